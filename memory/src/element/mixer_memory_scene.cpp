// The mixer memory's steps on the scene memory.
#include <memory/element_table.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>

namespace mem {

CSceneMemory* CMixerMemory::GetSceneMemory() const {
  return dynamic_cast<CSceneMemory*>(libraries_[kLibraryScene]);
}

// The scene file system formatted and the scene index table set to identity.
void CMixerMemory::InitializeSceneFiles() {
  CSceneMemory* scene = GetSceneMemory();
  if (!scene) return;
  scene->FileInitialize();
  scene->LibIndexTableInitialize();
}

// The edit buffer stored into scene 1 with write protection lifted for the store (module 0,
// channel 0, all dirty flags).
void CMixerMemory::StoreFactoryScene() {
  CLibraryBase* scene = libraries_[kLibraryScene];
  if (!scene) return;
  scene->ForceWriteEnable(true);
  scene->Store(0, 0, 1, kDirtyAll);
  scene->ForceWriteEnable(false);
}

// The live scene links no input and no output patch.
void CMixerMemory::SelectFactoryPatches() {
  CSceneMemory* scene = GetSceneMemory();
  if (!scene) return;
  scene->SetCurrentInPatch(0);
  scene->SetCurrentOutPatch(0);
}

}  // namespace mem
