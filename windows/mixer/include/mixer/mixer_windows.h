// The window classes of the mixer windows' folder, made known to the memory API's window
// commands: the mixer window ("MainMixerLayerWindow") opens in place of its stand-in from then
// on, from the Windows menu, the console's window commands, the saved window list and as the
// default window of an empty session alike.
#pragma once

namespace mixerwindow {

// Registers this folder's window classes with the memory API's window commands. GUI thread,
// before any of their windows opens; a second call registers the same constructors again.
void registerWindows();

}  // namespace mixerwindow
