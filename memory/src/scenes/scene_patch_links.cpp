/*
 * Forwards a patch number to the live scene's link setters, narrowed to its low eight bits;
 * without a scene memory the call does nothing.
 */
#include "scenes/scene_patch_links.h"

#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>

namespace mem {

void mem_SetSceneCurrentInPatch(CMixerMemory& mixer, uint16_t patch) {
  if (CSceneMemory* scene = mixer.GetSceneMemory()) {
    scene->SetCurrentInPatch(static_cast<uint8_t>(patch));
  }
}

void mem_SetSceneCurrentOutPatch(CMixerMemory& mixer, uint16_t patch) {
  if (CSceneMemory* scene = mixer.GetSceneMemory()) {
    scene->SetCurrentOutPatch(static_cast<uint8_t>(patch));
  }
}

}  // namespace mem
