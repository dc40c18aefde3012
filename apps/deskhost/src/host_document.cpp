/*
 * Moves the module's session between its IPersistStream and a file, with a byte array in memory
 * between the two. A save collects the whole session first and only then touches the disk; a load
 * reads the whole file before the module is given anything. Both answer with a text for the user,
 * where empty means success.
 */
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
  // A short read still delivers what there is: with 10 bytes left, a request for 16 copies 10,
  // sets count to 10 and gives S_FALSE.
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
  // Unbuffered, each write goes to the file at once; one that the system cuts short (a full
  // disk) is followed by one for the rest, whose failure carries the system's reason.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  const QByteArray& bytes = stream.bytes();
  for (qint64 written = 0; written < bytes.size();) {
    const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
    // Zero counts as a failure too, since a write that makes no progress would keep the loop
    // running for good.
    if (n <= 0) {
      // Taken before the temporary file goes: dropping it leaves a reason of its own.
      const QString why = file.errorString();
      file.cancelWriting();
      return why;
    }
    written += n;
  }
  // QSaveFile writes to a temporary file and renames it here, so until this succeeds the old file
  // at path stays as it was.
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
  // readAll has no failure result of its own; the file's error state tells a broken read from a
  // short file.
  if (file.error() != QFileDevice::NoError) return file.errorString();
  CMemoryStream stream(bytes);
  if (persist.Load(&stream) != S_OK) return QObject::tr("The file holds no session of the editor.");
  return {};
}

}  // namespace deskhost
