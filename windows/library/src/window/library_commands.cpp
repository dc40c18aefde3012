// The library window's commands: STORE, RECALL, CLEAR, UNDO and PROTECT.
#include "window/library_window.h"

#include "window/library_list.h"
#include "window/library_panel.h"

#include <memapi/mem_api_basic.h>
#include <memapi/system_preferences.h>

#include <widgets/on_off_button.h>

#include <QMutexLocker>

namespace {

bool preference(const TMemAPIBasic& api, int id) {
  return api.preferences().getProperty(id).toBool();
}

}  // namespace

// Gives the list a command works on, or null when the command must stop: without a focused
// selection the user is told, while an action the API does not permit now ends silently. The title
// edit loses its focus before that second check, so this happens even when null is returned.
CLibraryList* Library::commandList() {
  CLibraryPanel* panel = nullptr;
  CLibraryList* list = nullptr;
  if (!isHasFocusSelect(&panel, &list)) {
    warn(tr("Library is not Selected."));
    return nullptr;
  }
  list->editFocusOut();
  return m_api->actionPossible() ? list : nullptr;
}

void Library::btnStoreClick() {
  if (!m_api) return;
  // Made before commandList and alive to the end of the function, so it spans the warning as well
  // as the question.
  const TMemAPIBasic::TModalDialog modal(*m_api);
  CLibraryList* list = commandList();
  if (!list) return;
  if (list->allOverwritableLibrary()) {
    if (preference(*m_api, TSystemPreferences::kStoreConfirmation) &&
        !askYes(tr("Storing. - Are you sure ?"), true))
      return;
    list->lib_Store(m_api->dirtyAllFlags());
  }
  wakeDispatch();
}

void Library::btnRecallClick() {
  if (!m_api) return;
  const TMemAPIBasic::TModalDialog modal(*m_api);
  CLibraryList* list = commandList();
  if (!list) return;
  // ensureSingleSelect lets an empty selection through; containsReadableLibrary refuses it, so
  // front() has a row to give. Row 4 with index origin 1 is asked about as No. 5, but lib_Recall
  // still gets 4.
  if (list->ensureSingleSelect() && list->containsReadableLibrary()) {
    const int row = list->selectedRows().front();
    if (preference(*m_api, TSystemPreferences::kRecallConfirmation) &&
        !askYes(tr("Recalling No. %1 - Are you sure ?").arg(row + list->indexOrigin()), false))
      return;
    list->lib_Recall(static_cast<unsigned short>(row), m_api->dirtyAllFlags());
  }
  wakeDispatch();
}

void Library::btnClearClick() {
  if (!m_api) return;
  const TMemAPIBasic::TModalDialog modal(*m_api);
  CLibraryList* list = commandList();
  if (!list) return;
  {
    // The whole clear is one change of the model.
    const QMutexLocker guard(&m_api->modelLock());
    if (list->allOverwritableLibrary() && list->containsReadableLibrary()) list->lib_Clear();
  }
  wakeDispatch();
}

void Library::btnUndoClick() {
  // Undo needs no selection, so it asks actionPossible itself instead of going through
  // commandList.
  if (!m_api || !m_api->actionPossible()) return;
  const TMemAPIBasic::TModalDialog modal(*m_api);
  if (CLibraryList* console = consoleList()) console->lib_Undo();
  updateList();
}

void Library::btnProtectClick() {
  if (!m_api) return;
  const TMemAPIBasic::TModalDialog modal(*m_api);
  CLibraryPanel* panel = nullptr;
  CLibraryList* focused = nullptr;
  // Without a selection the key springs back before it says so.
  if (!isHasFocusSelect(&panel, &focused))
    if (auto* protect = widgetAs<COnOffButton>("protect_button")) protect->setOn(!protect->isOn());
  CLibraryList* list = commandList();
  if (!list) return;
  // A mixed selection follows its first row that holds data: if that one is protected, the call
  // asks for protection off.
  if (list->containsReadableLibrary() && !list->containsReadOnlyLibrary())
    list->lib_SetProtect(!list->getProtectState());
}
