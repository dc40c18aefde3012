// The field rotation's shared tables: the ellipse of each radius-ratio row and the two quarter
// tables that turn a travel phase into a polar angle (constant linear velocity, aTblCLV) and a
// polar angle into a travel phase (aTblCAV), with DegreeConvert, which reads either over the
// whole circle by symmetry. Degrees are whole, 0 at the top, clockwise.
//
// A ratio row is 0..18: rows 0..8 are narrower than a circle, 9 is the circle, 10..18 flatter.
// ratioFactors answers the row's factors for any int, taking the nearest row for one outside
// 0..18, so that an unexpected parameter value never reads past the table.
#pragma once

namespace frot {

struct RatioFactors {
  float x;
  float y;
};

inline constexpr int kRatioRows = 19;
inline constexpr int kQuarterEntries = 91;

// (x factor, y factor) of each ratio row.
extern const RatioFactors aRcxRcyTbl[kRatioRows];

RatioFactors ratioFactors(int row);

}  // namespace frot

extern const unsigned short aTblCLV[frot::kRatioRows][frot::kQuarterEntries];
extern const unsigned short aTblCAV[frot::kRatioRows][frot::kQuarterEntries];

// degree (0..359) through the quarter table for the ratio row: the row's quarter mirrored into
// the other three. A row above 18 or a degree of 360 or more comes back unchanged; 360 comes
// back as 0.
unsigned short DegreeConvert(unsigned short row, unsigned short degree,
                             const unsigned short table[][frot::kQuarterEntries]);
