// The base of everything a user saves to a file and opens from one: the memory API (session and
// console files) and the library window's lists (library files). It keeps the dirty and saved
// state, the document's file name and the registered file kinds (extension with its dot, and a
// description; entry 0 is the default), and runs the file dialogs around the owner's stream
// operations. Results: 0, kResultAborted (cancelled), kResultFailure, or the owner's own code.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

class QDataStream;
class QWidget;

namespace NS_Utilities {

class TDocuSaveLoad {
 public:
  enum Flag : std::uint8_t { kDirty = 0x01, kSaved = 0x02 };

  TDocuSaveLoad() = default;
  virtual ~TDocuSaveLoad();
  TDocuSaveLoad(const TDocuSaveLoad&) = delete;
  TDocuSaveLoad& operator=(const TDocuSaveLoad&) = delete;

  virtual QString moduleName() const = 0;
  virtual void newSession() = 0;
  // The dialogs; kind selects the caption's suffix (" - Library", " - Scene", ...).
  virtual long save(QWidget* parent, int kind);
  virtual long load(QWidget* parent, int kind);
  virtual long saveAs(QWidget* parent, int kind);
  virtual bool documentDirty() const { return (m_flags & kDirty) != 0; }
  virtual bool documentSaved() const { return (m_flags & kSaved) != 0; }
  virtual long saveViaStream(QDataStream& stream, int mode) = 0;
  virtual long loadViaStream(QDataStream& stream, int mode) = 0;
  virtual void eraseCurrentDocument() = 0;
  virtual void updateDocumentStatus(QString& name) = 0;
  virtual QString hostAppName() const = 0;

  void setDocumentDirty(bool on) { setFlag(kDirty, on); }
  void setDocumentSaved(bool on) { setFlag(kSaved, on); }
  std::uint8_t documentFlags() const { return m_flags; }

  const QString& fileName() const { return m_fileName; }
  void setFileName(const QString& name) { m_fileName = name; }

  void RegisterExtension(const QString& ext, const QString& description);
  void ReplaceExtension(int index, const QString& ext);
  QString defaultExt() const { return m_extensions.isEmpty() ? QString() : m_extensions.first(); }
  const QStringList& extensions() const { return m_extensions; }
  const QStringList& descriptions() const { return m_descriptions; }

  QString prompt() const;
  int appendExt(QString& name, const QString& filter) const;
  QString makeDialogCaption(QWidget* parent, int kind) const;
  bool removeFile(const QString& name, QWidget* parent, int kind);
  long discardCurrentDocument(QWidget* parent, int kind, bool mustDecide);
  bool checkFileFormat(const float& version, const QVariant& header) const;
  bool checkFileFormat(const QString& name, const QVariant& header) const;

 protected:
  QString m_selectedFilter;  // the filter the user last chose in a file dialog
  QString m_spare1, m_spare2;

 private:
  void setFlag(Flag f, bool on) {
    m_flags = static_cast<std::uint8_t>(on ? (m_flags | f) : (m_flags & ~f));
  }

  std::uint8_t m_flags = 0;
  QString m_fileName;
  QStringList m_extensions;
  QStringList m_descriptions;
};

}  // namespace NS_Utilities
