/*
 * Looks up the axis factors of a ratio row and extends a quarter-circle table to the whole circle.
 */
#include "rotation_tables.h"

#include <algorithm>

#include "rotation_tables.inc"

namespace frot {

const RatioFactors aRcxRcyTbl[kRatioRows] = {
    {0.1f, 1.0f}, {0.2f, 1.0f}, {0.3f, 1.0f}, {0.4f, 1.0f}, {0.5f, 1.0f}, {0.6f, 1.0f},
    {0.7f, 1.0f}, {0.8f, 1.0f}, {0.9f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.9f}, {1.0f, 0.8f},
    {1.0f, 0.7f}, {1.0f, 0.6f}, {1.0f, 0.5f}, {1.0f, 0.4f}, {1.0f, 0.3f}, {1.0f, 0.2f},
    {1.0f, 0.1f},
};

RatioFactors ratioFactors(int row) { return aRcxRcyTbl[std::clamp(row, 0, kRatioRows - 1)]; }

}  // namespace frot

unsigned short DegreeConvert(unsigned short row, unsigned short degree,
                             const unsigned short table[][frot::kQuarterEntries]) {
  if (row >= frot::kRatioRows) return degree;
  if (degree < 90) return table[row][degree];
  // Mirrored quarter: 120 reads entry 60 and takes it from 180. 90 reads entry 90, which is why a
  // row needs 91 entries.
  if (degree < 180) return static_cast<unsigned short>(180 - table[row][180 - degree]);
  if (degree < 270) return static_cast<unsigned short>(table[row][degree - 180] + 180);
  if (degree < 360) {
    const int r = 360 - table[row][360 - degree];
    // An entry of 0 would give 360, which is the same direction as 0 but outside 0..359.
    return static_cast<unsigned short>(r == 360 ? 0 : r);
  }
  return degree;
}
