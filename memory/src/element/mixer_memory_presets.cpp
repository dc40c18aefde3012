// The mixer memory's factory recalls from the channel-section libraries.
#include <memory/element_table.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>

namespace mem {

// Effect presets 1, 2, 3 and 4 recalled into effect units 0, 1, 2 and 3 (module 0, flags 0),
// then the effect library's undo initialised.
void CMixerMemory::RecallFactoryEffects() {
  CLibraryBase* effects = libraries_[kLibraryEffect];
  if (!effects) return;
  for (uint16_t unit = 0; unit < 4; ++unit) {
    effects->Recall(0, unit, static_cast<uint16_t>(unit + 1), 0);
  }
  effects->InitUndo();
}

// Slot 1 of the input patch library, then of the output patch library, recalled (module 0,
// channel 0, library marks 25), each followed by its undo initialised.
void CMixerMemory::RecallFactoryPatches() {
  for (uint16_t type : {kLibraryInPatch, kLibraryOutPatch}) {
    CLibraryBase* patches = libraries_[type];
    if (!patches) continue;
    patches->Recall(0, 0, 1, kDirtyLibraryMarks);
    patches->InitUndo();
  }
}

}  // namespace mem
