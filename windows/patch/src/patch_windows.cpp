// The registration of the patch editor and the dialogs with the memory API's window commands.
#include <patch/patch_windows.h>

#include "about_box.h"
#include "console_setup.h"
#include "pairing_dialog.h"
#include "patch_editor.h"
#include "synchronization.h"
#include "system_setup.h"

#include <memapi/editor_windows.h>

namespace patchwindow {

namespace {

// Gives the memory API one factory for each window class name; no window is built until a factory
// is called with its parent and window flags.
template <typename T>
void registerDialog(const char* windowClass) {
  memapi::registerEditorWindow(windowClass, [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
    return new T(parent, nullptr, false, flags);
  });
}

}  // namespace

void registerWindows() {
  // The editor is built without the false argument that registerDialog passes before the flags, so
  // it has a factory of its own.
  memapi::registerEditorWindow("PatchMatrixHelper",
                               [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
                                 return new PatchMatrixHelper(parent, nullptr, flags);
                               });
  registerDialog<SystemSetup>("SystemSetup");
  registerDialog<consoleSetup>("consoleSetup");
  registerDialog<synchronization>("synchronization");
  registerDialog<SelectedEffectUnit>("SelectedEffectUnit");
  registerDialog<About>("About");
}

}  // namespace patchwindow
