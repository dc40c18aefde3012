// Turning offsets for an object's direction, and whether two segments cross.
#include "plane.h"

#include <gtest/gtest.h>

namespace {

using roomgeo::GeoPoint;

struct TurnCase {
  float fx, fy;
  int deg;
  GeoPoint turned;
};

// deg 0 gives (-fx, -fy); larger degrees turn clockwise on the screen; 21 pixels ahead of an
// object facing d is getRotatePoint(0, 21, d + 180), 22 ahead getRotatePoint(0, -22, d).
TEST(RotatePoint, TurnsClockwiseFromTheReversedOffset) {
  const TurnCase cases[] = {
      {3, 4, 0, {-3, -4}},          {0, 21, 0 + 180, {0, 21}},    // facing the rear: down
      {0, 21, 180 + 180, {0, -21}},                              // facing the front: up
      {0, 21, 90 + 180, {-21, 0}},                               // facing left
      {0, 21, 270 + 180, {21, 0}},                               // facing right
      {0, -22, 90, {-22, 0}},       {0, -22, 180, {0, -22}},
      {10, 0, 90, {0, -10}},        {-3, 10, 180, {-3, 10}},
      {0, 10, 45, {7, -7}},         {0, 0, 123, {0, 0}},
  };
  for (const TurnCase& c : cases)
    EXPECT_EQ(roomgeo::getRotatePoint(c.fx, c.fy, c.deg), c.turned)
        << "(" << c.fx << ", " << c.fy << ") by " << c.deg;
}

struct CrossCase {
  GeoPoint a, b, c, d;
  bool cross;
  const char* what;
};

TEST(IsCross, CrossingAndTouchingButNotOverlapping) {
  const CrossCase cases[] = {
      {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, "an X"},
      {{0, 0}, {10, 0}, {0, 5}, {10, 5}, false, "parallel"},
      {{0, 0}, {10, 0}, {5, 1}, {5, 9}, false, "short of the segment"},
      {{0, 0}, {10, 0}, {5, 0}, {5, 9}, true, "an end on the other segment"},
      {{0, 0}, {10, 0}, {5, -3}, {5, 0}, true, "touching from below"},
      {{0, 0}, {10, 0}, {5, 0}, {15, 0}, false, "collinear overlap"},
      {{0, 0}, {10, 0}, {0, 0}, {0, 10}, false, "a shared end"},
      {{0, 0}, {10, 10}, {20, 0}, {11, 9}, false, "on the line beyond the segment"},
  };
  for (const CrossCase& c : cases) {
    EXPECT_EQ(roomgeo::isCross(c.a, c.b, c.c, c.d), c.cross) << c.what;
    EXPECT_EQ(roomgeo::isCross(c.c, c.d, c.a, c.b), c.cross) << c.what << ", swapped";
  }
}

TEST(FloorMod, RemaindersAreNonNegative) {
  EXPECT_EQ(roomgeo::floorMod(-1, 360), 359);
  EXPECT_EQ(roomgeo::floorMod(-360, 360), 0);
  EXPECT_EQ(roomgeo::floorMod(360, 360), 0);
  EXPECT_EQ(roomgeo::floorMod(725, 360), 5);
}

}  // namespace
