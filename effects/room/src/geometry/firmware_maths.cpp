/*
 * Computes a vector's angle and length in integers: the angle by folding it into one table octant,
 * the length by normalising the squared sum and undoing that shift on its root.
 */
#include "firmware_maths.h"

namespace roomgeo {

const std::array<std::uint8_t, 129> aAtanTbl = {
#include "atan_table.inc"
};

int getDegFirmware(int u, int v) {
  const auto T = [](int i) { return static_cast<int>(aAtanTbl[static_cast<unsigned>(i)]); };
  if (u == 0) return v <= 0 ? 180 : 0;
  // With u = 0 settled above, the smaller magnitude is divided by a nonzero larger one, so the
  // index stays in 0 .. 128: (3, 4) reads entry 96.
  if (v >= 0) {
    if (u > 0) return u < v ? T(128 * u / v) : 90 - T(128 * v / u);
    return v <= -u ? T(128 * v / -u) + 270 : 360 - T(128 * -u / v);
  }
  if (u > 0) return u >= -v ? T(128 * -v / u) + 90 : 180 - T(128 * u / -v);
  return u >= v ? T(128 * -u / -v) + 180 : 270 - T(128 * -v / -u);
}

int getLengthFirmware(int a, int b) {
  const auto ua = static_cast<std::uint32_t>(a);
  const auto ub = static_cast<std::uint32_t>(b);
  std::uint32_t s = ua * ua + ub * ub;
  // A zero sum would never reach the top bit, and the loop below would not end.
  if (s <= 1) return static_cast<int>(s);
  int n = 0;
  while ((s & 0x80000000u) == 0) {
    s <<= 1;
    ++n;
  }
  const std::uint32_t t = ~(s >> 16) & 0xFFFFu;
  const std::uint32_t q1 = t >> 1;
  const std::uint32_t q2 = (q1 * t) >> 18;
  const std::uint32_t q3 = ((q2 & 0xFFFFu) * t) >> 17;
  const std::uint32_t q4 = ((((q3 & 0xFFFFu) * t) >> 16) * 5) >> 3;
  const std::uint32_t q5 = ((((q4 & 0xFFFFu) * t) >> 16) * 45875) >> 16;
  const std::uint32_t r = ~(q1 + q2 + q3 + q4 + q5) & 0xFFFFu;
  // One Newton step: the error s - r^2 in the top half, as a signed 16-bit value, halved.
  const auto error = static_cast<std::int16_t>(static_cast<std::uint16_t>((s - r * r) >> 16));
  const std::uint32_t corrected = (r + static_cast<std::uint32_t>(error >> 1)) & 0xFFFFu;
  // Half the shift comes off the root: (3, 4) has n = 27, so 57926 >> 13 is 7, which the odd step
  // turns into 5.
  std::uint32_t result = corrected >> (n / 2);
  if (n % 2 != 0) result = (result * 46341 + 32768) >> 16;
  return static_cast<int>(result & 0xFFFFu);
}

}  // namespace roomgeo
