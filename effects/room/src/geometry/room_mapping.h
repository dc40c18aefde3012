// The room view's coordinate systems and the room's shape, as the console computes them.
//
// Parameter units: X (left-right) and Y (front-rear) are 0 .. 126, centre 63, Y growing towards
// the front (up on the screen). Pixels: the view's widget coordinates; the field, the largest
// room, is the square (21, 21)-(301, 301) about (161, 161), and a unit is 255/127 pixels, so
// X 0 .. 126 covers pixels 35 .. 287. Degrees: an object direction d is measured clockwise on
// the screen from facing down (0 faces the rear, 90 left, 180 the front, 270 right).
#pragma once

#include "plane.h"

#include <array>

namespace roomgeo {

inline constexpr int kCentreUnit = 63;
inline constexpr int kMaxUnit = 126;
inline constexpr int kCentrePixel = 161;
inline constexpr GeoRect kFieldRect{21, 21, 281, 281};
inline constexpr int kSquareAspect = 30;

// Units to pixels: trunc((X - 63) * 255 / 127 + 161.5), the product and the quotient in single
// precision, the sum in double precision; Y is reversed. The inverse, trunc((px - 161) * 127 /
// 255 + 63.5) with the same precisions, gives every unit 0 .. 126 back from its pixel.
int unitToPixelX(int x);
int unitToPixelY(int y);
int pixelToUnitX(int px);
int pixelToUnitY(int py);
inline GeoPoint unitToPixel(int x, int y) { return {unitToPixelX(x), unitToPixelY(y)}; }

// The room of an aspect (0 .. 60, 30 square): its rectangle in pixels (the full field along
// one axis, shrunk along the other) and its half extents in units (10 .. 63), by the console's
// two-stage integer formula. Aspects below 30 make the room wide, above 30 deep.
struct RoomShape {
  GeoRect rect;
  int halfX = 63;
  int halfY = 63;
};
RoomShape roomShape(int aspect);

// The pitch of the grid in pixels per unit of room size: 281 / (scale * 0.1 + 4), as a float
// (the room size runs 4.0 .. 30.0 for scale 0 .. 260).
float gridPitchOf(int scale);

// The direction arrow of an object at pixel p facing deg: its tip 21 pixels ahead and its 6
// pixel wide base 10 pixels ahead.
std::array<GeoPoint, 3> arrowTriangle(GeoPoint p, int deg);

// The direction, 0 .. 359, in which an object at pixel `object` looks at the pointer: 0 with the
// pointer straight below it, 180 straight above, 90 straight left.
int arrowDirection(GeoPoint object, GeoPoint pointer);

}  // namespace roomgeo
