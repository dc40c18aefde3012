// The window classes of the channel windows' folder, made known to the memory API's window
// commands: the selected-channel window ("SelectedChannel") and the surround editor
// ("SurroundEditor") open in place of their stand-ins from then on, from the Windows menu, the
// console's window commands and the saved window list alike.
#pragma once

namespace channelwindow {

// Registers this folder's window classes with the memory API's window commands. GUI thread,
// before any of their windows opens; a second call registers the same constructors again.
void registerWindows();

}  // namespace channelwindow
