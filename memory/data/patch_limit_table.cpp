// The source codes each patch destination refuses.
#include <memory/element_ids.h>

#include "procs/patch_codes.h"

namespace mem {

// clang-format off
const PatchLimit kPatchLimitTable[kNumPatchLimits] = {
    // Channel inputs and insert returns
    {kChannelInput,        0, 5, {{17, 24}, {49, 120}, {123, 128}, {131, 136}, {141, 148}}},
    {kChannelInsertInput,  0, 5, {{17, 24}, {49, 120}, {123, 128}, {131, 136}, {141, 148}}},
    {kBusInsertInput,      0, 5, {{17, 24}, {49, 120}, {123, 128}, {131, 136}, {141, 148}}},
    {kAUXInsertInput,      0, 5, {{17, 24}, {49, 120}, {123, 128}, {131, 136}, {141, 148}}},
    {kStereoInsertInput,   0, 5, {{17, 24}, {49, 120}, {123, 128}, {131, 136}, {141, 148}}},
    // Effect inputs
    {kEffectInput,         7, 3, {{9, 12}, {45, 108}, {125, 136}}},
    // Output ports
    {kSlotOutput,         15, 4, {{17, 28}, {63, 126}, {143, 154}, {157, 166}}},
    {kOmniOutput,          0, 4, {{17, 28}, {63, 126}, {143, 154}, {157, 166}}},
    {kDigital2trOut,       0, 4, {{17, 28}, {63, 126}, {143, 154}, {157, 158}}},
    // Direct-out ports
    {kDirectOut,           0, 3, {{25, 96}, {101, 104}, {107, 110}}},
    // Cascade inputs
    {kBusCascadeInput,     0, 2, {{17, 20}, {45, 52}}},
    {kAUXCascadeInput,     0, 2, {{17, 20}, {45, 52}}},
    {kStereoCascadeInput,  0, 2, {{17, 20}, {45, 52}}},
    {kSoloCascadeInput,    0, 2, {{17, 20}, {45, 52}}},
};
// clang-format on

}  // namespace mem
