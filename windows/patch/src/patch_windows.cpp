// The registration of the patch editor with the memory API's window commands.
#include <patch/patch_windows.h>

#include "patch_editor.h"

#include <memapi/editor_windows.h>

namespace patchwindow {

void registerWindows() {
  memapi::registerEditorWindow("PatchMatrixHelper",
                               [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
                                 return new PatchMatrixHelper(parent, nullptr, flags);
                               });
}

}  // namespace patchwindow
