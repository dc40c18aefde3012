// Pair copies and link copies take channel numbers from the console's pairing messages, and
// every checked write runs its element's proc. This target mixes writes through the procs, raw
// stores that set up pairs and link groups, pair copies and link copies with arbitrary numbers:
// each must stay inside the storage, and after each operation the model's switches must be back
// in their resting state. Every input starts from the same freshly initialised memory, brought
// back rather than built again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>

#include "element_ops.h"
#include "prepared_memory.h"

namespace {

using namespace mem;
using namespace element_ops;

// The elements whose procs and copies this target is about, first; any element after them.
constexpr uint32_t kFocus[] = {
    kInputPair,   kBusPair,           kAUXPair,         kStereoPair,    kMatrixPair,
    kAUXType,     kInputAUX,          kInputAttenuator, kBusAttenuator, kAUXAttenuator,
    kInputDelay,  kStereoDelay,       kStereoBalance,   kInputRouting,  kStereoInsert,
    kBusToStereo, kSceneSurroundMode, kSceneDelayMode,  kScenePanLink,  kInputGroup,
    kBusOutGroup, kStereoOutGroup,    kInputComp,       kBusComp,       kStereoEQ,
};
constexpr uint32_t kNumFocus = sizeof(kFocus) / sizeof(kFocus[0]);

uint32_t PickElement(uint16_t raw) {
  return raw < 0x8000 ? kFocus[raw % kNumFocus] : raw % 420u;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* prepared = new fuzz_memory::PreparedMemory();
  CMixerMemory& m = prepared->Restore();

  for (size_t at = 0; at + kOpSize <= size; at += kOpSize) {
    const Op op = Decode(data + at);
    const uint32_t element = PickElement(op.element);
    const auto [e, ch, p, mask] = Aim(m, element, op);
    switch (op.code % 6) {
      case 0:
        e->SetIndParamAndDirty(ch, p, op.value, mask);
        break;
      case 1:
        e->SetIndParamCoreComp(ch, p, op.value, false);
        break;
      case 2:
        (void)m.GetElement(0)->PairCopy(element, op.channel & 0xFF, op.param & 0xFF, op.extra & 1,
                                        mask);
        break;
      case 3:
        (void)m.GetElement(0)->LinkCopy(element, ch, op.extra & 7, mask);
        break;
      case 4: {
        // The value as every caller hands it to a proc: within the parameter's limits (0 for a
        // parameter beyond the element's), since a checked write clamps first and the scene
        // memory passes a recalled mode. The procs' arithmetic relies on it.
        const int32_t value =
            std::max(e->GetIndParamMin(p, ch), std::min(op.value, e->GetIndParamMax(p, ch)));
        e->ExecGroupProc(ch, p, value, mask);
        break;
      }
      default:
        m.SetRecalling(op.extra & 1);
        m.SetSceneRecalling(op.extra & 2);
        m.SetGroupPairEnable(op.extra & 4);
        break;
    }
    if (m.GetPairCopying() || m.GetDirtyMarking() || m.GetCurrentFlags() != kDirtyAll) abort();
  }
  return 0;
}
