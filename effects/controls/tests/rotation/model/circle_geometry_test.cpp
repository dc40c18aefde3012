// The circle button's parts and the degree animation's frames.
#include "circle_geometry.h"

#include <gtest/gtest.h>

namespace {

using namespace frot;

// Each limit angle belongs to the quadrant that ends there, counting counter-clockwise from the
// right.
TEST(CircleButton, QuadrantsAtTheirLimits) {
  const double e = 0.7853981625;
  const struct {
    double a;
    int part;
  } cases[] = {{0.0, kPartRight},      {e, kPartRight},        {e + 1e-9, kPartUpper},
               {3 * e, kPartUpper},    {3 * e + 1e-9, kPartLeft}, {5 * e, kPartLeft},
               {5 * e + 1e-9, kPartLower}, {7 * e, kPartLower}, {7 * e + 1e-9, kPartRight},
               {6.2831853, kPartRight}};
  for (auto c : cases) EXPECT_EQ(quadrantOfAngle(c.a), c.part) << c.a;
}

TEST(CircleButton, PressedParts) {
  // A 24 x 24 button: centre (12, 12), the diamond reaches 12 pixels along the axes.
  const struct {
    int style, x, y, part;
  } cases[] = {
      {2, 12, 12, kPartUpper},  // the middle row counts as upper
      {2, 12, 13, kPartLower},  {2, 12, 0, kPartUpper},   {2, 12, 24, kPartLower},
      {4, 12, 2, kPartUpper},   {4, 12, 22, kPartLower},  {4, 2, 12, kPartLeft},
      {4, 22, 12, kPartRight},  {4, 12, 12, kPartRight},  // the centre: angle 0
      {2, 0, 0, kPartNone},     {4, 23, 1, kPartNone},    {2, 1, 23, kPartNone},
      {4, 24, 24, kPartNone},   {3, 12, 5, 7},           // no parts: the previous part stays
  };
  for (auto c : cases)
    EXPECT_EQ(pressedPart(c.style, c.x, c.y, 24, 24, 7), c.part)
        << "style " << c.style << " at (" << c.x << ", " << c.y << ")";
}

TEST(CircleButton, PointerInsideTheCircle) {
  EXPECT_TRUE(insideCircle(12, 0, 12, 12));
  EXPECT_TRUE(insideCircle(20, 20, 12, 12));  // sqrt(128) < 12
  EXPECT_FALSE(insideCircle(21, 21, 12, 12));
  EXPECT_FALSE(insideDiamond(20, 20, 12, 12));
}

TEST(DegreeAnimation, FramesGrowFromAPoint) {
  ASSERT_EQ(degreeAnimationFrames(4, 4), 3);
  const int sizes[] = {0, 2, 4};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(degreeAnimationSize(k, 3, 4, 4).width, sizes[k]) << k;
    EXPECT_EQ(degreeAnimationSize(k, 3, 4, 4).height, sizes[k]) << k;
  }
  EXPECT_EQ(degreeAnimationFrames(80, 40), 60);
  EXPECT_EQ(degreeAnimationFrames(40, 80), 60);
  EXPECT_EQ(degreeAnimationSize(59, 60, 80, 40).width, 80);
  EXPECT_EQ(degreeAnimationSize(59, 60, 80, 40).height, 40);
  // Under two frames there is no growth to show: the full size.
  for (int frames : {0, 1}) {
    EXPECT_EQ(degreeAnimationSize(0, frames, 2, 2).width, 2) << frames;
    EXPECT_EQ(degreeAnimationSize(0, frames, 2, 2).height, 2) << frames;
  }
  EXPECT_EQ(degreeAnimationFrames(2, 2), 1);
}

}  // namespace
