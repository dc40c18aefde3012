// The partner's surround direction by pattern link (row) and the channel's direction (column).
#include "procs/surround_pattern.h"

namespace mem {

// clang-format off
const uint8_t DirectionTable[kNumSurrPatterns][kNumSurrDirections] = {
    {0, 1, 2, 3, 4, 5, 6},  // 0 same place
    {0, 1, 3, 2, 4, 5, 6},  // 1 front to back
    {0, 1, 3, 2, 4, 5, 6},  // 2 left to right
    {1, 0, 2, 3, 5, 4, 6},  // 3 across the diagonal
    {1, 0, 2, 3, 5, 4, 6},  // 4 across the other diagonal
    {0, 1, 2, 3, 4, 5, 6},  // 5 through the centre
    {1, 0, 3, 2, 5, 4, 6},  // 6 a quarter turn
    {1, 0, 3, 2, 5, 4, 6},  // 7 a quarter turn the other way
};
// clang-format on

}  // namespace mem
