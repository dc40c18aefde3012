// The base of everything a user saves to a file and opens from one: the memory API (session and
// console files) and the library window's lists (library files). It keeps the dirty and saved
// state, the document's file name and the registered file kinds (extension with its dot, and a
// description; entry 0 is the default), and runs the file dialogs around the owner's stream
// operations. Results: 0, kResultAborted (cancelled), kResultFailure, or the owner's own code.
//
// A file is saved whole or not at all: the new content goes to a temporary file beside it that
// replaces the old file only once it is complete. A file is read whole and checked
// (checkViaStream) before the open document is erased, so a damaged or foreign file leaves the
// open document as it was. Every stream is pinned to the documents' stream form
// (<memapi/document_stream.h>). The dialogs run on the GUI thread; their questions and file
// choosers go through dialogPrompter().
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

class QDataStream;
class QWidget;
class TPrompter;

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
  [[nodiscard]] virtual long save(QWidget* parent, int kind);
  [[nodiscard]] virtual long load(QWidget* parent, int kind);
  [[nodiscard]] virtual long saveAs(QWidget* parent, int kind);
  virtual bool documentDirty() const { return (m_flags & kDirty) != 0; }
  virtual bool documentSaved() const { return (m_flags & kSaved) != 0; }
  [[nodiscard]] virtual long saveViaStream(QDataStream& stream, int mode) = 0;
  [[nodiscard]] virtual long loadViaStream(QDataStream& stream, int mode) = 0;
  virtual void eraseCurrentDocument() = 0;
  virtual void updateDocumentStatus(QString& name) = 0;
  virtual QString hostAppName() const = 0;
  // Reads what loadViaStream would read and answers whether it would load it (0) or refuse it,
  // with the reason a user is told (empty: the file is damaged or of another kind); changes
  // nothing. The base accepts everything.
  [[nodiscard]] virtual long checkViaStream(QDataStream& stream, int mode, QString& reason);
  // The message boxes and file choosers of the dialogs; the base shows real ones.
  virtual TPrompter& dialogPrompter() const;
  // Around every box and chooser the dialogs show (an owner may hold back work meanwhile).
  virtual void enterModalDialog() const {}
  virtual void leaveModalDialog() const {}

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

  // The file dialogs' filter text: "description( *ext)" per kind, joined by ";;".
  QString prompt() const;
  // Replaces the extension of name (what follows a last "." behind the last "/") by the first
  // registered extension the filter contains (case-insensitive), or the default; answers the
  // index of the extension put on.
  int appendExt(QString& name, const QString& filter) const;
  // The caption of the dialogs' message boxes: the title of parent's window, or moduleName(),
  // with the suffix of kind (" - Library", " - Scene", ...).
  QString makeDialogCaption(QWidget* parent, int kind) const;
  // When a file of that name exists, asks whether to overwrite it; true when the way is free.
  // The file itself is only replaced once the new one is complete.
  bool removeFile(const QString& name, QWidget* parent, int kind);
  // Offers to save a dirty document: 0 when the way is free, kResultAborted when the user
  // cancelled; with mustDecide there is no Cancel and a failed save asks again.
  [[nodiscard]] long discardCurrentDocument(QWidget* parent, int kind, bool mustDecide);
  // A header "a;version;b;name": at least four fields and a version of the same major number.
  bool checkFileFormat(const float& version, const QVariant& header) const;
  // A header of at least four fields whose fourth is name.
  bool checkFileFormat(const QString& name, const QVariant& header) const;
  // The caption suffix of a kind; empty for 0 and for a kind without one.
  static QString kindSuffix(int kind);

 protected:
  // Writes the document into the file name with the extension of filter; the result of the
  // owner's stream operation, kResultFailure when the file cannot be written.
  [[nodiscard]] long writeDocument(QString& name, QWidget* parent, int kind);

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
