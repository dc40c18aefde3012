// The window classes of the mixer windows' folder, made known to the memory API's window
// commands: the mixer window ("MainMixerLayerWindow"), the meter window ("MeterWindowHelper")
// and the stereo master panel ("StereoTool", docked beside the workspace) open in place of their
// stand-ins from then on, from the Windows menu, the console's window commands and the saved
// window list alike (the mixer window also as the default window of an empty session).
#pragma once

namespace mixerwindow {

// Registers this folder's window classes with the memory API's window commands. GUI thread,
// before any of their windows opens; a second call registers the same constructors again.
void registerWindows();

}  // namespace mixerwindow
