// The document base: the registered file kinds, the file dialogs, the overwrite and save-changes
// questions, and the calling order of the owner's stream operations.
#include <memapi/docu_save_load.h>

#include <memapi/document_stream.h>
#include <memapi/mem_api_types.h>
#include <memapi/module_utilities.h>
#include <memapi/prompter.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QWidget>

#include <cmath>
#include <cstdint>

namespace NS_Utilities {

namespace {

// The caption suffix of each dialog kind.
constexpr const char* kKindLibStr[] = {
    "",
    " - Library",
    " - Scene",
    " - Channel",
    " - Gate",
    " - Compressor",
    " - Equalizer",
    " - GEQ",
    " - Effect",
    " - Input Patch",
    " - Output Patch",
    " - Bus To Stereo",
    " - Surround Monitor",
    " - Automix",
};

QString text(const char* source) {
  return QCoreApplication::translate("TDocuSaveLoad", source);
}

// A box or chooser on the screen: the owner knows for its duration.
class TModalScope {
 public:
  explicit TModalScope(const TDocuSaveLoad& owner) : m_owner(owner) { m_owner.enterModalDialog(); }
  ~TModalScope() { m_owner.leaveModalDialog(); }
  TModalScope(const TModalScope&) = delete;
  TModalScope& operator=(const TModalScope&) = delete;

 private:
  const TDocuSaveLoad& m_owner;
};

// Results of the host boundary are 32-bit codes; the failures are the negative ones.
bool isFailureCode(long result) {
  return static_cast<std::int32_t>(result) < 0;
}

// Puts the extension of the filter's kind on name and answers the kind. A name that already ends
// in that extension keeps its own spelling of it: file names differ by case here.
int withKindExtension(const TDocuSaveLoad& document, QString& name, const QString& filter) {
  QString target = name;
  const int index = document.appendExt(target, filter);
  if (!name.endsWith(document.extensions().value(index), Qt::CaseInsensitive)) name = target;
  return index;
}

// Writes all of bytes. A write the system cuts short (a full disk) is followed by one for the
// rest, whose failure carries the system's reason: the short write itself reports none.
bool writeWhole(QFileDevice& file, const QByteArray& bytes) {
  qint64 written = 0;
  while (written < bytes.size()) {
    const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
    if (n <= 0) return false;
    written += n;
  }
  return true;
}

}  // namespace

TDocuSaveLoad::~TDocuSaveLoad() = default;

void TDocuSaveLoad::RegisterExtension(const QString& ext, const QString& description) {
  m_extensions.append(ext);
  m_descriptions.append(description);
}

void TDocuSaveLoad::ReplaceExtension(int index, const QString& ext) {
  if (index >= 0 && index < m_extensions.size()) m_extensions[index] = ext;
}

long TDocuSaveLoad::checkViaStream(QDataStream&, int, QString&) {
  return memapi::kResultOk;
}

TPrompter& TDocuSaveLoad::dialogPrompter() const {
  static TMessageBoxPrompter boxes;
  return boxes;
}

QString TDocuSaveLoad::kindSuffix(int kind) {
  constexpr int count = int(sizeof(kKindLibStr) / sizeof(kKindLibStr[0]));
  if (kind < 1 || kind >= count) return QString();
  return QString::fromLatin1(kKindLibStr[kind]);
}

QString TDocuSaveLoad::prompt() const {
  QStringList entries;
  for (qsizetype i = 0; i < m_extensions.size(); ++i)
    entries.append(m_descriptions.value(i) + QStringLiteral("( *") + m_extensions[i] +
                   QStringLiteral(")"));
  return entries.join(QStringLiteral(";;"));
}

int TDocuSaveLoad::appendExt(QString& name, const QString& filter) const {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot >= 0 && dot > name.lastIndexOf(QLatin1Char('/'))) name.truncate(dot);
  if (!filter.isNull()) {
    for (qsizetype i = 0; i < m_extensions.size(); ++i) {
      if (filter.contains(m_extensions[i], Qt::CaseInsensitive)) {
        name += m_extensions[i];
        return int(i);
      }
    }
  }
  name += defaultExt();
  return 0;
}

QString TDocuSaveLoad::makeDialogCaption(QWidget* parent, int kind) const {
  QString caption;
  if (parent) caption = parent->window()->windowTitle().remove(QStringLiteral("[*]"));
  if (caption.isEmpty()) caption = moduleName();
  return caption + kindSuffix(kind);
}

bool TDocuSaveLoad::removeFile(const QString& name, QWidget* parent, int kind) {
  if (!QFileInfo::exists(name)) return true;
  TModalScope modal(*this);
  const int answer = dialogPrompter().message(
      parent, TPrompter::Kind::Question, makeDialogCaption(parent, kind),
      text("A file called %1 already exists. Do you want to overwrite it?").arg(name),
      {text("&Yes"), text("&No")}, 0, 1);
  return answer == 0;
}

long TDocuSaveLoad::save(QWidget* parent, int kind) {
  if (documentSaved()) {
    QString name = fileName();
    return writeDocument(name, parent, kind);
  }
  QString proposed = fileName().isNull() ? QStringLiteral("Untitled") : fileName();
  appendExt(proposed, m_selectedFilter);
  if (parent) parent->activateWindow();
  QString chosen;
  {
    TModalScope modal(*this);
    chosen = dialogPrompter().chooseFile(TPrompter::FileDialog::Save,
                                         text("Choose a filename to save under"), proposed,
                                         prompt(), &m_selectedFilter);
  }
  if (chosen.isEmpty()) return memapi::kResultAborted;
  withKindExtension(*this, chosen, m_selectedFilter);
  if (!removeFile(chosen, parent, kind)) {
    TModalScope modal(*this);
    dialogPrompter().message(parent, TPrompter::Kind::Critical, makeDialogCaption(parent, kind),
                             text("Document \"%1\" not saved.").arg(chosen));
    return memapi::kResultAborted;
  }
  return writeDocument(chosen, parent, kind);
}

long TDocuSaveLoad::writeDocument(QString& name, QWidget* parent, int kind) {
  if (name.isEmpty()) return memapi::kResultFailure;
  const int index = withKindExtension(*this, name, m_selectedFilter);

  // The new content goes to a temporary file beside the old one and replaces it only when it
  // was written whole.
  QSaveFile file(name);
  // Unbuffered: the document goes straight to the file, and a failed write keeps the system's
  // reason.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    TModalScope modal(*this);
    dialogPrompter().message(
        parent, TPrompter::Kind::Critical, makeDialogCaption(parent, kind),
        text("Could not open '%1' for writing: %2").arg(name, file.errorString()));
    return memapi::kResultFailure;
  }
  // The document is written to memory first and then to the file in one piece, each step
  // checked: a short write or a failed flush (a full disk) must not pass for a saved file.
  QByteArray bytes;
  long result;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    memapi::pinDocumentStream(stream);
    result = saveViaStream(stream, index);
    if (result == memapi::kResultOk && stream.status() != QDataStream::Ok)
      result = memapi::kResultFailure;
  }
  // The system's reason goes with the message (a full disk says so); it is taken before the
  // temporary file is dropped, which has a reason of its own.
  QString cause;
  if (result == memapi::kResultOk && (!writeWhole(file, bytes) || !file.commit())) {
    result = memapi::kResultFailure;
    cause = file.errorString();
  }
  if (result != memapi::kResultOk) {
    file.cancelWriting();
    setDocumentDirty(true);
    setDocumentSaved(false);
    QString message = text("Document \"%1\" not saved.").arg(name);
    if (!cause.isEmpty()) message += QStringLiteral("\n\n") + cause;
    TModalScope modal(*this);
    dialogPrompter().message(parent, TPrompter::Kind::Critical, makeDialogCaption(parent, kind),
                             message);
    return result;
  }
  QString stored = name;
  updateDocumentStatus(stored);
  return memapi::kResultOk;
}

long TDocuSaveLoad::saveAs(QWidget* parent, int kind) {
  const bool wasSaved = documentSaved();
  setDocumentSaved(false);
  const long result = save(parent, kind);
  if (isFailureCode(result)) setDocumentSaved(wasSaved);
  return result;
}

long TDocuSaveLoad::load(QWidget* parent, int kind) {
  const bool wasDirty = documentDirty();
  long result = discardCurrentDocument(parent, kind, false);
  if (result != memapi::kResultOk) return result;
  if (parent) parent->activateWindow();
  QString filter = m_selectedFilter;
  QString chosen;
  {
    TModalScope modal(*this);
    const QString folder = fileName().isEmpty() ? QString() : QFileInfo(fileName()).path();
    chosen = dialogPrompter().chooseFile(
        TPrompter::FileDialog::Open, text("Choose a document to load"), folder, prompt(), &filter);
  }
  if (chosen.isEmpty()) {
    setDocumentDirty(wasDirty && !documentSaved());
    return memapi::kResultAborted;
  }
  // The chosen filter says the kind of document; the file is opened under the name chosen.
  QString probe = chosen;
  const int index = appendExt(probe, filter);

  const auto refuse = [&](const QString& reason) {
    TModalScope modal(*this);
    dialogPrompter().message(parent, TPrompter::Kind::Critical, makeDialogCaption(parent, kind),
                             text("Could not open '%1' for reading: %2").arg(chosen, reason));
    setDocumentDirty(wasDirty);
  };
  QFile file(chosen);
  if (!file.open(QIODevice::ReadOnly)) {
    refuse(file.errorString());
    return memapi::kResultAborted;
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    refuse(file.errorString());
    return memapi::kResultAborted;
  }
  file.close();
  if (bytes.isEmpty()) {
    refuse(text("The file is empty."));
    return memapi::kResultFailure;
  }

  // The whole file is checked before the open document goes.
  QString reason;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    memapi::pinDocumentStream(stream);
    result = checkViaStream(stream, index, reason);
  }
  if (result != memapi::kResultOk) {
    refuse(reason.isEmpty() ? text("The file is damaged or is not a document of this kind.")
                            : reason);
    return result;
  }

  eraseCurrentDocument();
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    memapi::pinDocumentStream(stream);
    result = loadViaStream(stream, index);
  }
  m_selectedFilter = filter;
  QString stored = chosen;
  updateDocumentStatus(stored);
  if (result != memapi::kResultOk) {
    setDocumentDirty(true);
    setDocumentSaved(false);
  }
  return result;
}

long TDocuSaveLoad::discardCurrentDocument(QWidget* parent, int kind, bool mustDecide) {
  if (!cancelPopupWidgets()) return memapi::kResultAborted;
  if (!documentDirty()) return memapi::kResultOk;
  QString question = text("Save changes");
  if (!fileName().isEmpty()) question += text(" to ") + fileName();
  question += QStringLiteral("?");
  const QString caption = makeDialogCaption(parent, kind);
  QStringList buttons = {text("&Yes"), text("&No")};
  if (!mustDecide) buttons.append(text("&Cancel"));
  const int escape = mustDecide ? 1 : 2;
  long result;
  do {
    int answer;
    {
      TModalScope modal(*this);
      answer = dialogPrompter().message(parent, TPrompter::Kind::Question, caption, question,
                                        buttons, 0, escape);
    }
    switch (answer) {
      case 0:
        result = save(parent, 0);
        break;
      case 1:
        setDocumentDirty(false);
        setDocumentSaved(false);
        result = memapi::kResultOk;
        break;
      case 2:
        result = memapi::kResultAborted;
        break;
      default:
        result = memapi::kResultOk;
        break;
    }
  } while (mustDecide && result != memapi::kResultOk);
  return result;
}

bool TDocuSaveLoad::checkFileFormat(const float& version, const QVariant& header) const {
  const QStringList fields = header.toString().split(QLatin1Char(';'));
  if (fields.size() < 4) return false;
  bool isNumber = false;
  const float v = fields[1].toFloat(&isNumber);
  return isNumber && std::floor(v) == std::floor(version);
}

bool TDocuSaveLoad::checkFileFormat(const QString& name, const QVariant& header) const {
  const QStringList fields = header.toString().split(QLatin1Char(';'));
  return fields.size() >= 4 && fields[3] == name;
}

}  // namespace NS_Utilities
