/*
 * Ties six window names to functions that each build one editor with new, so an editor can be made
 * from its name alone. Each function passes on the parent and window flags it is given and leaves
 * the object name null.
 */
#include <dynamics/dynamics_windows.h>

#include "grenl160.h"
#include "raskel.h"
#include "sscomp.h"
#include "veq_form.h"

#include <memapi/editor_windows.h>

namespace dynamics {

void registerWindows() {
  memapi::registerEditorWindow("SSComp", [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
    return new SSComp(parent, nullptr, flags);
  });
  memapi::registerEditorWindow("SSCompSingle", [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
    return new SSCompSingle(parent, nullptr, flags);
  });
  memapi::registerEditorWindow("GRENL160", [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
    return new GRENL160(parent, nullptr, flags);
  });
  memapi::registerEditorWindow("GRENL160s", [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
    return new GRENL160s(parent, nullptr, flags);
  });
  memapi::registerEditorWindow("Raskel", [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
    return new Raskel(parent, nullptr, flags);
  });
  // VeqHelper is registered rather than VeQ, because only the subclass saves and restores the
  // fold.
  memapi::registerEditorWindow("VeqHelper", [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
    return new VeqHelper(parent, nullptr, flags);
  });
}

}  // namespace dynamics
