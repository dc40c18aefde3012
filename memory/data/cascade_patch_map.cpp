// A physical input's code in the cascade patch and in the input patch.
#include "procs/patch_codes.h"

namespace mem {

const CascadePatchRange kCascadeToInputPatch[kNumCascadePatchRanges] = {
    {1, 16, 0},    // inputs 1-16
    {21, 44, 4},   // input-patch codes 25-48
    {53, 54, 96},  // input-patch codes 149-150
};

}  // namespace mem
