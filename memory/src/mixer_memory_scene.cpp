// The mixer memory's steps on the scene memory.
#include <memory/mixer_memory.h>

namespace mem {

// The scene file system and the scene index table made new and empty.
void CMixerMemory::InitializeSceneFiles() {}

// The edit buffer stored into scene 1 with write protection lifted for the store (module 0,
// channel 0, all dirty flags).
void CMixerMemory::StoreFactoryScene() {}

// Input patch 0 and output patch 0 made the scene memory's current patches.
void CMixerMemory::SelectFactoryPatches() {}

}  // namespace mem
