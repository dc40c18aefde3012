// The registration of the mixer windows with the memory API's window commands.
#include <mixer/mixer_windows.h>

#include "main_mixer_layer_window.h"
#include "sorvik_meter_window.h"
#include "stereo_tool.h"

#include <memapi/editor_windows.h>

namespace mixerwindow {

// Pairs each window name with a factory, so nothing is built here: a window comes into being when
// its factory is called with a parent and flags. Each factory passes a null object name.
void registerWindows() {
  memapi::registerEditorWindow("MainMixerLayerWindow",
                               [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
                                 return new MainMixerLayerWindow(parent, nullptr, flags);
                               });
  // Registers the helper and not SorvikMeterWindow itself, because the helper is the class that
  // implements IPersistPrivateData and so can save and restore the current tab.
  memapi::registerEditorWindow("MeterWindowHelper",
                               [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
                                 return new MeterWindowHelper(parent, nullptr, flags);
                               });
  memapi::registerEditorWindow("StereoTool",
                               [](QWidget* parent, Qt::WindowFlags flags) -> QWidget* {
                                 return new StereoTool(parent, nullptr, flags);
                               });
}

}  // namespace mixerwindow
