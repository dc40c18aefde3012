#include <dynamics/dynamics_windows.h>

#include "veq_form.h"

#include <memapi/editor_windows.h>

namespace dynamics {

void registerWindows() {
  memapi::registerEditorWindow("VeqHelper", [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
    return new VeqHelper(parent, nullptr, flags);
  });
}

}  // namespace dynamics
