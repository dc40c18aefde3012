#include "host_document.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace deskhost {

HRESULT CMemoryStream::QueryInterface(REFIID iid, LPVOID* out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!IsEqualIID(iid, IID_IUnknown)) return E_NOINTERFACE;
  AddRef();
  *out = this;
  return S_OK;
}

HRESULT CMemoryStream::Read(void* buffer, ULONG length, ULONG* count) {
  if (!buffer && length > 0) return E_INVALIDARG;
  const qsizetype n = std::min<qsizetype>(length, m_bytes.size() - m_read);
  if (n > 0) std::memcpy(buffer, m_bytes.constData() + m_read, std::size_t(n));
  m_read += n;
  if (count) *count = ULONG(n);
  return n == qsizetype(length) ? S_OK : S_FALSE;
}

HRESULT CMemoryStream::Write(const void* data, ULONG length, ULONG* count) {
  if (!data && length > 0) return E_INVALIDARG;
  m_bytes.append(static_cast<const char*>(data), qsizetype(length));
  if (count) *count = length;
  return S_OK;
}

QString saveHostDocument(IPersistStream& persist, const QString& path) {
  CMemoryStream stream;
  if (persist.Save(&stream, true) != S_OK)
    return QObject::tr("The editor could not write its session.");
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(stream.bytes()) != stream.bytes().size()) {
    file.cancelWriting();
    return file.errorString();
  }
  if (!file.commit()) return file.errorString();
  return {};
}

QString editorFileKind(const QString& path) {
  const QString extension = QFileInfo(path).suffix();
  if (extension.compare(QLatin1String("jxe"), Qt::CaseInsensitive) == 0)
    return QObject::tr("an editor session");
  if (extension.compare(QLatin1String("vzx"), Qt::CaseInsensitive) == 0)
    return QObject::tr("a console file");
  return {};
}

QString loadHostDocument(IPersistStream& persist, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  if (file.size() > kMaxHostDocument) return QObject::tr("The file is too large for a session.");
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return file.errorString();
  CMemoryStream stream(bytes);
  if (persist.Load(&stream) != S_OK) return QObject::tr("The file holds no session of the editor.");
  return {};
}

}  // namespace deskhost
