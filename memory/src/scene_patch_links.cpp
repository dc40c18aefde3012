/*
 * Packs two 7-bit patch numbers into bytes 18 and 19 of the edit buffer, keeping the neighbouring
 * bits; without a buffer nothing is written.
 */
#include "scene_patch_links.h"

#include <memory/mixer_memory.h>

namespace mem {
namespace {

constexpr uint32_t kLinkByte0 = 18;
constexpr uint32_t kLinkByte1 = 19;

}  // namespace

void mem_SetSceneCurrentInPatch(CMixerMemory& mixer, uint16_t patch) {
  uint8_t* header = mixer.GetEditBufferBase();
  if (!header) return;
  // Patch 5 puts 2 in the top six bits here and 1 in bit 7 of the next byte.
  header[kLinkByte0] = static_cast<uint8_t>((header[kLinkByte0] & 0x03) | ((patch >> 1) << 2));
  header[kLinkByte1] = static_cast<uint8_t>((header[kLinkByte1] & 0x7F) | ((patch & 1) << 7));
}

void mem_SetSceneCurrentOutPatch(CMixerMemory& mixer, uint16_t patch) {
  uint8_t* header = mixer.GetEditBufferBase();
  if (!header) return;
  header[kLinkByte1] = static_cast<uint8_t>((header[kLinkByte1] & 0x80) | (patch & 0x7F));
}

}  // namespace mem
