// The wall graph's lines and handle, and where a mark button shows a position.
#include "mark_geometry.h"
#include "wall_geometry.h"

#include <gtest/gtest.h>

namespace {

using roomgeo::GeoPoint;

struct WallCase {
  int h, w;
  GeoPoint plateauStart, plateauEnd, slopeEnd;
};

// The plateau at 107 - h from x 7 to w + 7, then 1.5 pixels down per pixel, cut at x 108.
TEST(WallShape, PlateauAndSlope) {
  const WallCase cases[] = {
      {0, 0, {7, 107}, {7, 107}, {7, 107}},
      {30, 40, {7, 77}, {47, 77}, {67, 107}},
      {30, 90, {7, 77}, {97, 77}, {108, 93}},
      {15, 95, {7, 92}, {102, 92}, {108, 101}},  // the slope's foot would lie past x 108
      {50, 101, {7, 57}, {108, 57}, {108, 57}},
      {100, 0, {7, 7}, {7, 7}, {73, 107}},
  };
  for (const WallCase& c : cases) {
    const roomgeo::WallShape shape = roomgeo::wallShape(c.h, c.w);
    EXPECT_EQ(shape.plateauStart, c.plateauStart) << c.h << "/" << c.w;
    EXPECT_EQ(shape.plateauEnd, c.plateauEnd) << c.h << "/" << c.w;
    EXPECT_EQ(shape.slopeEnd, c.slopeEnd) << c.h << "/" << c.w;
  }
}

// The handle is drawn at (w + 3, 103 - h); a press counts 1 pixel right and 3 down of it:
// x w + 4 .. w + 12, y 106 - h .. 114 - h.
TEST(WallShape, HandleHitBox) {
  const int h = 30, w = 40;
  EXPECT_EQ(roomgeo::wallShape(h, w).handle, (roomgeo::GeoRect{43, 73, 9, 9}));
  EXPECT_FALSE(roomgeo::wallHandleHit({w + 3, 103 - h}, h, w)) << "the drawn top-left pixel";
  EXPECT_TRUE(roomgeo::wallHandleHit({w + 4, 106 - h}, h, w));
  EXPECT_TRUE(roomgeo::wallHandleHit({w + 12, 114 - h}, h, w));
  EXPECT_FALSE(roomgeo::wallHandleHit({w + 13, 110 - h}, h, w));
  EXPECT_FALSE(roomgeo::wallHandleHit({w + 8, 115 - h}, h, w));
}

struct DotCase {
  int lr, fr;
  bool pressed;
  GeoPoint dot;
};

// Left front at the top left, right rear at the bottom right; pressed, one pixel lower.
TEST(MarkDot, PositionsOnTheMap) {
  const DotCase cases[] = {
      {0, 126, false, {4, 4}},   {126, 0, false, {18, 18}}, {63, 63, false, {11, 11}},
      {0, 126, true, {4, 5}},    {126, 0, true, {18, 19}},  {63, 63, true, {11, 12}},
  };
  for (const DotCase& c : cases)
    EXPECT_EQ(roomgeo::markDot(c.lr, c.fr, c.pressed), c.dot) << c.lr << "/" << c.fr;
}

}  // namespace
