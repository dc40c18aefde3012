/*
 * Converts between parameter units and view pixels, and works out the room's outline, the grid
 * pitch and the arrow angles. The four conversions share one rounding helper, so a change to its
 * precision or rounding shifts both directions at once. No state is kept between calls.
 */
#include "room_mapping.h"

#include <cmath>
#include <numbers>

namespace roomgeo {

namespace {

// trunc(float(d) * a / b + offset) with the product and quotient in single precision and the
// sum in double precision.
int scaled(int d, float a, float b, double offset) {
  const float q = static_cast<float>(d) * a / b;
  // The offsets end in .5, so positive sums round to the nearest integer: unit 0 gives -126.496 +
  // 161.5 = 35.004, pixel 35.
  return static_cast<int>(std::trunc(static_cast<double>(q) + offset));
}

// One half extent of a shrunk room: ((((10240 / divisor) * 280 - 28735) >> 11) + 1) >> 1.
int halfExtent(int divisor) {
  // Divisor 40, used for aspects 0 and 60, gives 256 * 280 - 28735 = 42945, shifted to 20, then 21
  // >> 1 = 10.
  return ((((10240 / divisor) * 280 - 28735) >> 11) + 1) >> 1;
}

}  // namespace

int unitToPixelX(int x) { return scaled(x - kCentreUnit, 255.0f, 127.0f, 161.5); }
int unitToPixelY(int y) { return scaled(kCentreUnit - y, 255.0f, 127.0f, 161.5); }
int pixelToUnitX(int px) { return scaled(px - kCentrePixel, 127.0f, 255.0f, 63.5); }
int pixelToUnitY(int py) { return scaled(kCentrePixel - py, 127.0f, 255.0f, 63.5); }

RoomShape roomShape(int aspect) {
  RoomShape shape;
  shape.rect = kFieldRect;
  if (aspect == kSquareAspect) return shape;
  const int away = aspect < kSquareAspect ? kSquareAspect - aspect : aspect - kSquareAspect;
  const double extent = 281.0 / (away * 0.1 + 1.0);
  const int length = static_cast<int>(extent);
  // Aspect 0 is 30 away from square: extent 281 / 4 = 70.25, length 70, from 161 - 35 = 126.
  const int from = kCentrePixel - static_cast<int>(extent * 0.5);
  if (aspect < kSquareAspect) {
    shape.rect = GeoRect{kFieldRect.x, from, kFieldRect.w, length};
    shape.halfY = halfExtent(40 - aspect);
  } else {
    shape.rect = GeoRect{from, kFieldRect.y, length, kFieldRect.h};
    shape.halfX = halfExtent(aspect - 20);
  }
  return shape;
}

float gridPitchOf(int scale) {
  return static_cast<float>(281.0 / (scale * 0.1 + 4.0));
}

std::array<GeoPoint, 3> arrowTriangle(GeoPoint p, int deg) {
  return {p + getRotatePoint(0, 21, deg + 180), p + getRotatePoint(-3, 10, deg + 180),
          p + getRotatePoint(3, 10, deg + 180)};
}

int arrowDirection(GeoPoint object, GeoPoint pointer) {
  // A pointer straight left gives 90 degrees here, 270 after the offset, hence 90; a pointer
  // exactly on the object gives 180.
  const double a = std::atan2(static_cast<double>(object.x - pointer.x),
                              static_cast<double>(object.y - pointer.y));
  // Just right of straight below the formula reaches 360, which is 0.
  return floorMod(360 - static_cast<int>(std::trunc(a * 180.0 / std::numbers::pi + 180.5)), 360);
}

}  // namespace roomgeo
