// The window classes of the patch editor's folder, made known to the memory API's window
// commands: the patch editor ("PatchMatrixHelper") opens in place of its stand-in from then on,
// from the Windows menu, the console's window commands and the saved window list alike; the
// dialogs ("SystemSetup", "consoleSetup", "synchronization", "SelectedEffectUnit", "About") serve
// the memory API's setup, synchronisation, pairing and About commands.
#pragma once

namespace patchwindow {

// Registers this folder's window classes with the memory API's window commands. GUI thread,
// before any of their windows opens; a second call registers the same constructors again.
void registerWindows();

}  // namespace patchwindow
