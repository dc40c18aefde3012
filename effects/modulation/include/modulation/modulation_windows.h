// The window classes of the modulation effect editors' folder, made known to the memory API's
// window commands: the dual phaser ("DualPhaser"), vintage phaser ("VintagePhaser") and single
// phaser ("Pelmar") editors open in place of their stand-ins from then on, from the console's
// window commands, the effect unit keys and the saved window list alike.
#pragma once

namespace modulation {

// Registers this folder's window classes with the memory API's window commands. GUI thread,
// before any of their windows opens; a second call registers the same constructors again.
void registerWindows();

}  // namespace modulation
