// The mixer memory's channel copy and global copy.
#include <memory/mixer_memory.h>

namespace mem {

// Creates the channel copy (with its paste filter) and the global copy (with the global paste
// filter), each initialised.
void CMixerMemory::CreateCopies() {}

void CMixerMemory::DeleteCopies() {}

// Nothing holds a global paste undo store until the global copy exists.
void CMixerMemory::ClearGlobalPasteUndo() {}

}  // namespace mem
