// The mixer memory's steps on its libraries (the scene memory is library 0).
#include <memory/mixer_memory.h>

namespace mem {

// Creates the 11 libraries in type order, each initialised right after it is created: the
// scene memory (told the edit-buffer base), the channel, gate, compressor, EQ, effect, input
// patch and output patch libraries, and plain libraries for types 5, 9 and 10; then the
// library count is 11. Until the libraries exist the count stays 0.
void CMixerMemory::CreateLibraries() {}

void CMixerMemory::DeleteLibraries() {}

// The scene memory's library parameter of slot 0, marked with the library marks (25).
void CMixerMemory::MarkSceneLibraryParam() {}

// Every slot of every library cleared (all dirty flags), then its undo initialised.
void CMixerMemory::ClearLibrarySlots() {}

// The library parameter of slot 0 of the scene memory and the two patch libraries, marked
// with the library marks (25).
void CMixerMemory::MarkFactoryLibrariesDirty() {}

}  // namespace mem
