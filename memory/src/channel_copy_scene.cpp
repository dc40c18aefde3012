// Copy from and paste into a stored scene.
#include <memory/channel_copy.h>

#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>

namespace mem {

// Without a scene memory no stored scene holds data.
int CChCopy::CopyFromScene(uint16_t scene, uint16_t /*module*/, uint16_t /*moduleChannel*/) {
  CLibraryBase* scenes = GetMixerMemory().GetLibrary(0);
  if (!scenes || !scenes->HasValidData(scene)) return kNotAvailable;
  return kNotAvailable;
}

int CChCopy::PasteToScene(uint16_t scene, uint16_t /*module*/, uint16_t /*moduleChannel*/) {
  CLibraryBase* scenes = GetMixerMemory().GetLibrary(0);
  if (!scenes || !scenes->HasValidData(scene)) return kNotAvailable;
  return kNotAvailable;
}

}  // namespace mem
