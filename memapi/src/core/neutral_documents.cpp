// Operations of the session document, the file dialogs, the saved preferences and the UI state
// that are not built yet. They answer their neutral result: nothing is written or read
// (kResultFailure), no dialog is shown, a dirty document is never discarded, no window record
// exists.
#include <memapi/mem_api.h>

#include "core/ui_state.h"

// ---- The memory API's document --------------------------------------------------------------

long TMemAPIBasic::saveViaStream(QDataStream&, int) {
  return memapi::kResultFailure;
}

long TMemAPIBasic::loadViaStream(QDataStream&, int) {
  return memapi::kResultFailure;
}

void TMemAPIBasic::eraseCurrentDocument() {}

void TMemAPIBasic::newSession() {}

long TMemAPI::saveViaStream(QDataStream&, int) {
  return memapi::kResultFailure;
}

long TMemAPI::loadViaStream(QDataStream&, int) {
  return memapi::kResultFailure;
}

bool TMemAPIBasic::triggerSavedUILoading() {
  return false;
}

bool TMemAPIBasic::reopenSavedEditorWindows() {
  return false;
}

long TMemAPIBasic::saveLoadUIstate(QDataStream&, bool, bool) {
  return memapi::kResultFailure;
}

int TMemAPIBasic::updateUIState() {
  return 0;
}

void TMemAPIBasic::doNewSession() {}

void TMemAPIBasic::openSession() {}

void TMemAPIBasic::saveSession() {}

void TMemAPIBasic::saveSessionAs() {}

void TMemAPIBasic::redrawLibList() {}

// ---- File dialogs ---------------------------------------------------------------------------

namespace NS_Utilities {

long TDocuSaveLoad::save(QWidget*, int) {
  return memapi::kResultFailure;
}

long TDocuSaveLoad::load(QWidget*, int) {
  return memapi::kResultFailure;
}

long TDocuSaveLoad::saveAs(QWidget*, int) {
  return memapi::kResultFailure;
}

QString TDocuSaveLoad::prompt() const {
  return {};
}

int TDocuSaveLoad::appendExt(QString&, const QString&) const {
  return 0;
}

QString TDocuSaveLoad::makeDialogCaption(QWidget*, int) const {
  return moduleName();
}

bool TDocuSaveLoad::removeFile(const QString&, QWidget*, int) {
  return false;
}

long TDocuSaveLoad::discardCurrentDocument(QWidget*, int, bool) {
  return documentDirty() ? memapi::kResultAborted : memapi::kResultOk;
}

bool TDocuSaveLoad::checkFileFormat(const float&, const QVariant&) const {
  return false;
}

bool TDocuSaveLoad::checkFileFormat(const QString&, const QVariant&) const {
  return false;
}

}  // namespace NS_Utilities

// ---- Saved preferences and UI state -----------------------------------------------------------

long TSystemPreferences::saveViaStream(QDataStream&, bool) {
  return memapi::kResultFailure;
}

long TSystemPreferences::loadViaStream(QDataStream&, bool) {
  return memapi::kResultFailure;
}

bool TEditorUIState::initUIState() {
  return false;
}

void TEditorUIState::updateUIState() {}

long TEditorUIState::saveViaStream(QDataStream&) {
  return memapi::kResultFailure;
}

long TEditorUIState::loadViaStream(QDataStream&) {
  return memapi::kResultFailure;
}

long TEditorUIState::copyStream(QDataStream&, QDataStream&) const {
  return 0;
}

bool TEditorUIState::isEmpty() const {
  return true;
}

void TEditorUIState::openEditorWindows() {}

void TEditorUIState::openPendingEditorWindows() {}
