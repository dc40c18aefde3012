// Units and pixels, the room of each aspect, the grid pitch and the arrows' directions.
#include "room_mapping.h"

#include <gtest/gtest.h>

namespace {

using roomgeo::GeoPoint;
using roomgeo::GeoRect;

TEST(UnitMapping, KnownPixels) {
  const int units[] = {0, 1, 63, 64, 126};
  const int pixels[] = {35, 37, 161, 163, 287};
  for (size_t i = 0; i < std::size(units); ++i) {
    EXPECT_EQ(roomgeo::unitToPixelX(units[i]), pixels[i]) << "X " << units[i];
    EXPECT_EQ(roomgeo::unitToPixelY(126 - units[i]), pixels[i]) << "Y " << 126 - units[i];
  }
}

TEST(UnitMapping, ThePixelOfEveryUnitMapsBack) {
  for (int u = 0; u <= roomgeo::kMaxUnit; ++u) {
    EXPECT_EQ(roomgeo::pixelToUnitX(roomgeo::unitToPixelX(u)), u) << "X " << u;
    EXPECT_EQ(roomgeo::pixelToUnitY(roomgeo::unitToPixelY(u)), u) << "Y " << u;
  }
}

struct RoomCase {
  int aspect;
  GeoRect rect;
  int halfX, halfY;
};

TEST(RoomShape, ByAspect) {
  const RoomCase cases[] = {
      {0, {21, 126, 281, 70}, 63, 10},  {20, {21, 91, 281, 140}, 63, 28},
      {29, {21, 34, 281, 255}, 63, 57}, {30, {21, 21, 281, 281}, 63, 63},
      {40, {91, 21, 140, 281}, 28, 63}, {60, {126, 21, 70, 281}, 10, 63},
  };
  for (const RoomCase& c : cases) {
    const roomgeo::RoomShape room = roomgeo::roomShape(c.aspect);
    EXPECT_EQ(room.rect, c.rect) << "aspect " << c.aspect;
    EXPECT_EQ(room.halfX, c.halfX) << "aspect " << c.aspect;
    EXPECT_EQ(room.halfY, c.halfY) << "aspect " << c.aspect;
  }
}

// Every aspect gives a room inside the field, centred on it, shrinking away from the square.
TEST(RoomShape, EveryAspectLiesInsideTheField) {
  for (int aspect = 0; aspect <= 60; ++aspect) {
    const roomgeo::RoomShape room = roomgeo::roomShape(aspect);
    EXPECT_GE(room.rect.left(), 21);
    EXPECT_GE(room.rect.top(), 21);
    EXPECT_LE(room.rect.right(), 301);
    EXPECT_LE(room.rect.bottom(), 301);
    EXPECT_GE(std::min(room.halfX, room.halfY), 10) << "aspect " << aspect;
    EXPECT_EQ(std::max(room.halfX, room.halfY), 63) << "aspect " << aspect;
  }
}

TEST(GridPitch, PixelsPerUnitOfRoomSize) {
  EXPECT_FLOAT_EQ(roomgeo::gridPitchOf(0), 70.25f);
  EXPECT_FLOAT_EQ(roomgeo::gridPitchOf(260), 281.0f / 30.0f);
}

struct ArrowCase {
  GeoPoint pointer;
  int direction;
  const char* where;
};

// The direction an object looks at the pointer, measured from facing down; just right of
// straight below the formula's 360 is 0, a direction the parameter can hold.
TEST(ArrowDirection, LooksAtThePointer) {
  const GeoPoint object{161, 161};
  const ArrowCase cases[] = {
      {{161, 200}, 0, "straight below"},  {{161, 100}, 180, "straight above"},
      {{100, 161}, 90, "straight left"},  {{200, 161}, 270, "straight right"},
      {{162, 300}, 0, "just right of straight below"},
      {{160, 300}, 0, "just left of straight below"},
      {{100, 100}, 135, "above left"},
  };
  for (const ArrowCase& c : cases)
    EXPECT_EQ(roomgeo::arrowDirection(object, c.pointer), c.direction) << c.where;
  for (int x = 0; x < 322; x += 7)
    for (int y = 0; y < 324; y += 7) {
      const int d = roomgeo::arrowDirection(object, {x, y});
      ASSERT_GE(d, 0);
      ASSERT_LE(d, 359) << "pointer (" << x << ", " << y << ")";
    }
}

// The arrow's tip lies 21 pixels ahead, its base 10 ahead and 6 wide.
TEST(ArrowTriangle, AheadOfTheObject) {
  const auto front = roomgeo::arrowTriangle({100, 100}, 180);
  EXPECT_EQ(front[0], (GeoPoint{100, 79}));
  EXPECT_EQ(front[1], (GeoPoint{103, 90}));
  EXPECT_EQ(front[2], (GeoPoint{97, 90}));
  const auto left = roomgeo::arrowTriangle({100, 100}, 90);
  EXPECT_EQ(left[0], (GeoPoint{79, 100}));
}

}  // namespace
