/*
 * Calls the registration function of seven window folders in a row. A plain static flag, set
 * before the first of them runs, makes later calls return at once, so all calls belong on one
 * thread.
 */
#include "components/module_windows.h"

#include <channel/channel_windows.h>
#include <dynamics/dynamics_windows.h>
#include <effectunit/unit_windows.h>
#include <library/library_windows.h>
#include <mixer/mixer_windows.h>
#include <modulation/modulation_windows.h>
#include <patch/patch_windows.h>

void registerModuleWindows() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // One line per window folder.
  channelwindow::registerWindows();
  librarywindow::registerWindows();
  mixerwindow::registerWindows();
  patchwindow::registerWindows();
  effectunit::registerWindows();
  modulation::registerWindows();
  dynamics::registerWindows();
}
