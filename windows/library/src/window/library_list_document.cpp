// The file list as a document: opened, saved and closed through the document dialogs, one
// category of the library file document at a time.
#include "window/library_list.h"

#include "disk/library_disk_data.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_types.h>

#include <QDataStream>

namespace {

// The document kind of a library kind: the dialogs' caption suffix (" - Scene" ...).
int dialogKind(int kind) {
  // Kind 0 gives 2, kind 3 gives 5.
  return kind + 2;
}

QString refusalReason(LibraryDiskReadResult::Refusal refusal) {
  using R = LibraryDiskReadResult::Refusal;
  switch (refusal) {
    case R::kNone:
      return QString();
    case R::kUnreadable:
      return CLibraryList::tr("The file is empty or cannot be read.");
    case R::kTooLarge:
      return CLibraryList::tr("The file is too large to be a library file.");
    case R::kNotALibraryFile:
      return CLibraryList::tr("The file is not a library file.");
    case R::kOtherCategory:
      return CLibraryList::tr("The file is a library file of another kind.");
    case R::kNothingUsable:
      return CLibraryList::tr("The file holds no entry of this library.");
  }
  // Reached only by a value outside the enumerators; it gives the same null text as kNone.
  return QString();
}

}  // namespace

QString CLibraryList::moduleName() const {
  return QStringLiteral("Sorvik");
}

QString CLibraryList::hostAppName() const {
  return QStringLiteral("Torvane Meridane");
}

void CLibraryList::openBtnClick() {
  (void)load(this, dialogKind(m_kind));
  // The result of load is ignored, so the rows are repainted after a cancelled or failed open too.
  viewport()->update();
}

void CLibraryList::saveBtnClick() {
  (void)save(this, dialogKind(m_kind));
}

void CLibraryList::saveasBtnClick() {
  (void)saveAs(this, dialogKind(m_kind));
}

void CLibraryList::closeBtnClick() {
  // True means the user cancelled or the save failed, and the document then stays open untouched.
  if (checkForFileAbort(false)) return;
  eraseCurrentDocument();
  // eraseCurrentDocument does not emit this signal itself, so it follows here.
  Q_EMIT protectChanged();
}

bool CLibraryList::checkForFileAbort(bool mustDecide) {
  if (m_internalMode || !m_api) return false;
  const TModal modal(*this);
  // Every result but kResultOk counts as an abort, which puts a cancelled question and a failed
  // save on the same path. The modal count stays raised until the dialog has returned.
  return discardCurrentDocument(this, dialogKind(m_kind), mustDecide) != memapi::kResultOk;
}

long CLibraryList::saveViaStream(QDataStream& stream, int mode) {
  // A mode other than 0, or a list without a document, writes nothing and still reports success.
  if (mode != 0 || !m_document) return memapi::kResultOk;
  // A file that could not be written whole is no saved file.
  return m_document->WriteCurrentDisk(stream) ? memapi::kResultOk : memapi::kResultFailure;
}

// Judges the stream through CheckCurrentDisk and leaves the reading to loadViaStream. The reason
// is filled in only on a refusal; on success the caller's text is left as it was.
long CLibraryList::checkViaStream(QDataStream& stream, int mode, QString& reason) {
  if (mode != 0 || !m_document) return memapi::kResultOk;
  const LibraryDiskReadResult checked = m_document->CheckCurrentDisk(stream);
  if (checked.accepted()) return memapi::kResultOk;
  reason = refusalReason(checked.refusal);
  return memapi::kResultFailure;
}

long CLibraryList::loadViaStream(QDataStream& stream, int mode) {
  long result = memapi::kResultOk;
  if (mode == 0 && m_document && !m_document->ReadCurrentDisk(stream).accepted())
    result = memapi::kResultFailure;
  // Repaint and signal also follow a failed read, so the view matches whatever the document then
  // holds.
  repaintRows();
  Q_EMIT protectChanged();
  return result;
}

void CLibraryList::eraseCurrentDocument() {
  if (!m_document) return;
  m_document->eraseCurrentDisk();
  // Cleared after the erase, so that a dirty mark set while erasing does not remain on the empty
  // document.
  setDocumentDirty(false);
  setFileName(QString());
  setDocumentSaved(false);
  // The name must be null, not merely empty, because documentSaved tests isNull. It is cleared
  // before titleChange, which reads the display name from the document.
  m_document->setCurrentFilename(QString());
  Q_EMIT titleChange(m_document->getCurrentDisplayName());
  repaintRows();
}

// Gives the list and the document the same name and marks the file as saved and unchanged.
void CLibraryList::updateDocumentStatus(QString& name) {
  setFileName(name);
  if (m_document) {
    m_document->setCurrentFilename(name);
    Q_EMIT titleChange(m_document->getCurrentDisplayName());
  }
  setDocumentSaved(true);
  setDocumentDirty(false);
}

bool CLibraryList::documentSaved() const {
  // Both the base class's flag and a document with a non-null name are needed, so a list without a
  // document is never saved.
  return TDocuSaveLoad::documentSaved() && m_document &&
         !m_document->getCurrentFilename().isNull();
}

// The argument is ignored: a change to any entry makes the whole file dirty.
void CLibraryList::dirtyDocument(int) {
  setDocumentDirty(true);
}
