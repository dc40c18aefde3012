// The mixer memory's steps on the scene memory.
#include <memory/mixer_memory.h>

#include <memory/element_params.h>
#include <memory/library.h>
#include <memory/library_types.h>

#include "scene_patch_links.h"

namespace mem {

// The scene file system and the scene index table made new and empty.
void CMixerMemory::InitializeSceneFiles() {}

// The edit buffer stored into scene 1 with write protection lifted for the store (module 0,
// channel 0, all dirty flags).
void CMixerMemory::StoreFactoryScene() {
  CLibraryBase* scene = libraries_[kLibraryScene];
  if (!scene) return;
  scene->ForceWriteEnable(true);
  scene->Store(0, 0, 1, kDirtyAll);
  scene->ForceWriteEnable(false);
}

// Input patch 0 and output patch 0 made the scene memory's current patches.
void CMixerMemory::SelectFactoryPatches() {
  mem_SetSceneCurrentInPatch(*this, 0);
  mem_SetSceneCurrentOutPatch(*this, 0);
}

}  // namespace mem
