// Host documents: a file that holds the module's session as its IPersistStream gives it (a
// 4-byte big-endian length, then the session document). Saved whole or not at all; read whole,
// and refused when it is larger than the module takes, before the module sees a byte.
//
// Threads: the GUI thread.
#pragma once

#include <platform/module_interfaces.h>

#include <QByteArray>
#include <QString>

namespace deskhost {

// The largest host document: the module's largest session and its length.
inline constexpr qint64 kMaxHostDocument = 16 * 1024 * 1024 + 4;

// An IStream over bytes in memory, reading from the start and writing at the end.
class CMemoryStream final : public IStream {
 public:
  explicit CMemoryStream(QByteArray bytes = {}) : m_bytes(std::move(bytes)) {}
  HRESULT QueryInterface(REFIID iid, LPVOID* out) override;
  ULONG AddRef() override { return ++m_refs; }
  ULONG Release() override { return --m_refs; }  // lives on the caller's stack
  HRESULT Read(void* buffer, ULONG length, ULONG* count) override;
  HRESULT Write(const void* data, ULONG length, ULONG* count) override;
  const QByteArray& bytes() const { return m_bytes; }

 private:
  QByteArray m_bytes;
  qsizetype m_read = 0;
  ULONG m_refs = 1;
};

// Writes the module's session to path; an empty text on success, else what went wrong. The
// module counts its session as saved from then on either way: a caller whose file failed keeps
// the session's unsaved state itself.
QString saveHostDocument(IPersistStream& persist, const QString& path);
// What the editor's own file at path is, by its name's extension in any case ("an editor
// session", "a console file"); empty for any other file. The editor opens those itself.
QString editorFileKind(const QString& path);

// Reads path into the module's session; an empty text on success, else what went wrong (the
// module's session is then as it was).
QString loadHostDocument(IPersistStream& persist, const QString& path);

}  // namespace deskhost
