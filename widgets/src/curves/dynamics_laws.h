// The static laws of the console's dynamics processors, as the compressor curve draws them: input
// and output levels in whole dB, every result truncated toward zero.
#pragma once

namespace widgets::dynamics {

// The slope above the threshold for each ratio index 0 to 15: the reciprocals of the ratios 1,
// 1.15, 1.3, 1.5, 1.7, 2, 2.5, 3, 3.5, 4, 5, 6, 8, 10, 20 and infinity, with the digits the
// console uses.
inline constexpr int kRatioCount = 16;
extern const double dratio[kRatioCount];
// The slope of a ratio index; an index outside 0 to 15 takes the nearest end.
double slopeOfRatio(int ratio);

// The knee deduction in dB for knee setting k at distance d = |x - threshold| dB from the
// threshold; nothing for a k outside 0 to 5 and beyond 14 dB.
int kneeDeduction(int k, int d);

// Compressor: the input below th, (x - th) * r + th above, minus (1 - r) times the knee
// deduction of knee setting kneeCode >> 1 (none at slope 1).
int compress(int x, double r, int th, unsigned short kneeCode);
// Expander: the input at and above th, (x - th) / r + th below (slope 0 taken as 0.01), minus
// (1 - r) times the knee deduction (0.99 for slope 0; none at slope 1).
int expand(int x, double r, int th, unsigned short kneeCode);
// Compander: the compressor with a fixed 2 dB knee within 4 dB of th, limited to limit below 0
// dB, falling by 1/r2 - 1 dB more per dB below th - width.
int expand_comp_limit(int x, double r, int th, double r2, int width, int limit);

}  // namespace widgets::dynamics
