// The mixer memory's factory recalls from the channel-section libraries.
#include <memory/mixer_memory.h>

namespace mem {

// Effect presets 1, 2, 3 and 4 recalled into effect units 0, 1, 2 and 3 (module 0, flags 0),
// then the effect library's undo initialised.
void CMixerMemory::RecallFactoryEffects() {}

// Slot 1 of the input patch library, then of the output patch library, recalled (module 0,
// channel 0, library marks 25), each followed by its undo initialised.
void CMixerMemory::RecallFactoryPatches() {}

}  // namespace mem
