// The console's integer arctangent and square root, against their definitions and the values
// the console gives.
#include "firmware_maths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using roomgeo::aAtanTbl;
using roomgeo::getDegFirmware;
using roomgeo::getLengthFirmware;

TEST(AtanTable, IsTheRoundedArctangentOfEachStep) {
  for (size_t i = 0; i < aAtanTbl.size(); ++i) {
    const double deg = std::atan(static_cast<double>(i) / 128.0) * 180.0 / std::numbers::pi;
    EXPECT_EQ(aAtanTbl[i], std::lround(deg)) << "entry " << i;
  }
}

struct DegCase {
  int u, v, deg;
};

// The values the console gives, including the one vector just left of +v that it answers 360.
TEST(DegFirmware, KnownValues) {
  const DegCase cases[] = {{0, 0, 180}, {1, 0, 90},    {0, -1, 180},   {-1, 1, 315},
                           {0, 5, 0},   {5, 5, 45},    {5, -5, 135},   {-5, -5, 225},
                           {-5, 0, 270}, {-1, 200, 360}};
  for (const DegCase& c : cases)
    EXPECT_EQ(getDegFirmware(c.u, c.v), c.deg) << "(" << c.u << ", " << c.v << ")";
}

// Every vector of the range lies within one degree of the true angle from +v towards +u
// (360 counting as 0), and the answer never leaves 0 .. 360.
TEST(DegFirmware, WithinOneDegreeOfTheTrueAngle) {
  for (int u = -200; u <= 200; ++u) {
    for (int v = -200; v <= 200; ++v) {
      if (u == 0 && v == 0) continue;
      const int deg = getDegFirmware(u, v);
      ASSERT_GE(deg, 0);
      ASSERT_LE(deg, 360);
      double exact = std::atan2(u, v) * 180.0 / std::numbers::pi;
      if (exact < 0) exact += 360.0;
      double off = std::fabs(deg - exact);
      off = std::min(off, 360.0 - off);
      ASSERT_LE(off, 1.0) << "(" << u << ", " << v << ") gives " << deg << ", not " << exact;
    }
  }
}

struct LengthCase {
  int a, b, length;
};

TEST(LengthFirmware, KnownValues) {
  const LengthCase cases[] = {{3, 4, 5},     {5, 12, 13}, {100, 0, 100}, {126, 126, 178},
                              {2, 0, 1},     {1, 1, 1},   {358, 0, 358}, {0, 0, 0},
                              {1, 0, 1},     {-3, 4, 5}};
  for (const LengthCase& c : cases)
    EXPECT_EQ(getLengthFirmware(c.a, c.b), c.length) << "(" << c.a << ", " << c.b << ")";
}

// The root lies between one below the true root's floor and its ceiling: the series rounds up
// where the root's fraction is large ((4, 10) gives 11 for 10.77) and loses one for some exact
// squares ((0, 2) gives 1).
TEST(LengthFirmware, WithinOneOfTheTrueRoot) {
  for (int a = 0; a <= 400; ++a) {
    for (int b = 0; b <= 400; ++b) {
      const double root = std::sqrt(double(a * a + b * b));
      const int length = getLengthFirmware(a, b);
      ASSERT_GE(length, static_cast<int>(std::floor(root)) - 1) << "(" << a << ", " << b << ")";
      ASSERT_LE(length, static_cast<int>(std::ceil(root))) << "(" << a << ", " << b << ")";
    }
  }
  EXPECT_EQ(getLengthFirmware(4, 10), 11);
  EXPECT_EQ(getLengthFirmware(0, 2), 1);
}

}  // namespace
