// The registration of the effect unit editors with the memory API's window commands.
#include <effectunit/unit_windows.h>

#include "generic_editor.h"
#include "reverb_windows.h"

#include <memapi/editor_windows.h>

namespace effectunit {

void registerWindows() {
  memapi::registerEditorWindow("genericEditor",
                               [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
                                 return new genericEditor(parent, nullptr, flags);
                               });
  reverbeditor::registerReverbEditors();
}

}  // namespace effectunit
