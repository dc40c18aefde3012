// The window classes of the effect unit editors' folder, made known to the memory API's window
// commands: the generic effect editor ("genericEditor") and the three reverb editors
// ("ReverbHallHelper", "ReverbRoomHelper", "ReverbPlateHelper") open in place of their stand-ins
// from then on, from the Windows menu, the console's window commands and the saved window list
// alike.
#pragma once

namespace effectunit {

// Registers this folder's window classes with the memory API's window commands. GUI thread,
// before any of their windows opens; a second call registers the same constructors again.
void registerWindows();

}  // namespace effectunit
