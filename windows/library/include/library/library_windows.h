// The library window, made known to the memory API's window commands: "LibraryHelper" opens in
// place of its stand-in from then on, for window identifiers 1 to 10 (the scene, channel, gate,
// compressor, EQ, input patch, output patch and effect tabs; the GEQ and automix commands open
// it on the tab it shows), from the Windows menu, the console's window commands and the saved
// window list alike; the session keeps its tab.
#pragma once

namespace librarywindow {

// Registers the library window with the memory API's window commands. GUI thread, before any
// of its windows opens; a second call registers the same constructor again.
void registerWindows();

}  // namespace librarywindow
