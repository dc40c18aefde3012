// The current patch numbers of the live scene: the links in the header of the scene edit buffer
// (input link bits 6-1 in byte 18 bits 7-2 and its bit 0 in byte 19 bit 7; output link in byte
// 19 bits 6-0). The patch libraries set them after a store or a recall into the live parameters.
#pragma once

#include <cstdint>

namespace mem {

class CMixerMemory;

void mem_SetSceneCurrentInPatch(CMixerMemory& mixer, uint16_t patch);
void mem_SetSceneCurrentOutPatch(CMixerMemory& mixer, uint16_t patch);

}  // namespace mem
