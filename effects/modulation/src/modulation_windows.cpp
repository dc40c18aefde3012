// The registration of the modulation effect editors with the memory API's window commands.
#include <modulation/modulation_windows.h>

#include "auto_doppler.h"
#include "dual_phaser.h"
#include "pelmar.h"
#include "vintage_phaser.h"

#include <memapi/editor_windows.h>

namespace modulation {

namespace {

template <typename Editor>
void registerEditor(const char* windowClass) {
  memapi::registerEditorWindow(windowClass,
                               [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
                                 return new Editor(parent, nullptr, flags);
                               });
}

}  // namespace

void registerWindows() {
  registerEditor<Pelmar>("Pelmar");
  registerEditor<VintagePhaser>("VintagePhaser");
  registerEditor<DualPhaser>("DualPhaser");
  registerEditor<AutoDoppler>("AutoDoppler");
}

}  // namespace modulation
