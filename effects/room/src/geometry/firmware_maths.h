// The console's own integer angle and length arithmetic, reproduced bit for bit so that the
// editor shows the directions and distances the console computes.
#pragma once

#include <array>
#include <cstdint>

namespace roomgeo {

// atan(i / 128) in whole degrees, rounded, for i = 0 .. 128 (data/atan_table.inc).
extern const std::array<std::uint8_t, 129> aAtanTbl;

// The whole-degree angle of the vector (u, v), measured from the +v axis towards the +u axis,
// from the table with truncating divisions: (0, v) is 0 for v > 0 and 180 otherwise ((0, 0) is
// 180). The answer lies in 0 .. 360: a few vectors just short of the +v axis on the -u side
// answer 360 rather than 0 (for example (-1, 200)), as the console's does. Called as
// getDegFirmware(dy, dx) it is the mathematical angle of (dx, dy), counter-clockwise from +x.
int getDegFirmware(int u, int v);

// The console's integer square root of a^2 + b^2 in 32-bit arithmetic: the normalised sum, five
// terms of the series of sqrt(1 - x), one Newton correction, the shift back (and 1/sqrt(2) for
// an odd shift). 16 bits wide; between one below the true root's floor and its ceiling:
// (3, 4) gives 5, (126, 126) 178, (4, 10) 11, (2, 0) 1.
int getLengthFirmware(int a, int b);

}  // namespace roomgeo
