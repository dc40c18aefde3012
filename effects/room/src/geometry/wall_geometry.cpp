/*
 * Computes the wall graph's outline and its drag handle; the hit test reuses the drawn handle's
 * rectangle, so the two move together.
 */
#include "wall_geometry.h"

namespace roomgeo {

namespace {

constexpr int kLeft = 7;
constexpr int kBase = 107;
constexpr int kRight = 108;
constexpr int kLastWidth = kRight - kLeft;  // 101
constexpr int kHandleSize = 9;

}  // namespace

WallShape wallShape(int h, int w) {
  WallShape shape;
  shape.plateauStart = {kLeft, kBase - h};
  shape.plateauEnd = {w + kLeft, kBase - h};
  // With h = 100 and w = 50 the slope would need 116.7 pixels, so it is cut at (108, 83).
  if (w + h / 1.5 > kLastWidth)
    shape.slopeEnd = {kRight, kBase - h + static_cast<int>((kLastWidth - w) * 1.5)};
  else
    shape.slopeEnd = {w + kLeft + static_cast<int>(h / 1.5), kBase};
  shape.handle = {w + 3, 103 - h, kHandleSize, kHandleSize};
  return shape;
}

bool wallHandleHit(GeoPoint pos, int h, int w) {
  return wallShape(h, w).handle.contains(pos - GeoPoint{1, 3});
}

}  // namespace roomgeo
