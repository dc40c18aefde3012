/*
 * Turns pointer positions and key presses into the amounts the model's moves take: unit deltas, an
 * aspect, a distance ratio or a turn in degrees. Nothing is stored here. The key functions read
 * the model's guide centre and drag start, so setGuidePoint and setStartPoint must have run before
 * them.
 */
#include "view_drags.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace roomgeo {

namespace {

constexpr int kCornerDeadZone = 10;
constexpr int kMaxAspect = 60;
// The half-unit steps a key press along a guide line tries before it gives up: more than the
// longest line across the field has.
constexpr int kMaxLineKeySteps = 400;

size_t at(int i) { return static_cast<size_t>(i); }

// trunc(d * 127 / 255 + 127.5) - 127, the product and the quotient in single precision.
int toUnits(int d) {
  const float q = static_cast<float>(d) * 127.0f / 255.0f;
  // Adding 127 before truncating makes negative distances round like positive ones: -2 pixels
  // gives 126.504, so 126 - 127 = -1.
  return static_cast<int>(std::trunc(static_cast<double>(q) + 127.5)) - 127;
}

int sign(int v) { return (v > 0) - (v < 0); }

bool inUnits(GeoPoint u) { return u.x >= 0 && u.x <= kMaxUnit && u.y >= 0 && u.y <= kMaxUnit; }

}  // namespace

GeoPoint simpleDragDelta(GeoPoint pointer, GeoPoint origin) {
  return {toUnits(pointer.x - origin.x), toUnits(origin.y - pointer.y)};
}

std::optional<int> cornerAspect(GeoPoint pointer, int signX, int signY) {
  const int a = (pointer.x - kCentrePixel) * signX;
  const int b = (pointer.y - kCentrePixel) * signY;
  // Also rejects a pointer beyond the centre, and keeps both divisors below above 10.
  if (a <= kCornerDeadZone || b <= kCornerDeadZone) return std::nullopt;
  int aspect = 0;
  // Inverts roomShape, whose sides differ by a factor of away * 0.1 + 1. With b three times a the
  // aspect is 30 + 20 = 50, and 20 away from square gives 3 again.
  if (a <= b)
    aspect = static_cast<int>(static_cast<float>(b) / static_cast<float>(a) * 10 + 0.5f) + 20;
  else
    aspect = 40 - static_cast<int>(static_cast<float>(a) / static_cast<float>(b) * 10 + 0.5f);
  return std::clamp(aspect, 0, kMaxAspect);
}

// Projects the pointer onto the start's direction, so sideways movement has no effect and the far
// side is negative. From (50, 0), a pointer at (25, 40) gives 0.5. The start's length is the
// divisor and must not be 0.
float lineDragRatio(GeoPoint start, GeoPoint now) {
  const double ex = start.x, ey = start.y, cx = now.x, cy = now.y;
  return static_cast<float>(std::cos(std::atan2(ex, -ey) - std::atan2(cx, -cy)) *
                            std::sqrt(cx * cx + cy * cy) / std::sqrt(ex * ex + ey * ey));
}

int circleDragTurn(GeoPoint now, int angleNow) {
  const double a = std::atan2(static_cast<double>(now.x), static_cast<double>(-now.y));
  const int angle = static_cast<int>(std::trunc(a * 180.0 / std::numbers::pi + 0.5));
  // Takes the short way round: from 170 to -170 is 20, not -340.
  return ((angle - angleNow) + 540) % 360 - 180;
}

int lineKeyWay(int sx, int sy, bool horizontal, bool positive) {
  // The result is relative to the centre: with sx -20 the positive horizontal key gives -1, and 0
  // means the start is level with it.
  const int along = horizontal ? sx : sy;
  return positive ? sign(along) : -sign(along);
}

std::optional<float> lineKeyRatio(const RoomPositionModel& m, int point, bool away) {
  const GuideCentre& c = m.guideCentre;
  const int sx = m.startX[at(point)] - c.X, sy = m.startY[at(point)] - c.Y;
  if (sx == 0 && sy == 0) return std::nullopt;
  const GeoPoint present = m.storedUnit(point);
  const int cx = present.x - c.X, cy = present.y - c.Y;
  // 1 on the start's side of the centre, -1 once past it, 0 at the centre.
  int side = 0;
  if (sx != 0 && cx != 0)
    side = sign(sx) == sign(cx) ? 1 : -1;
  else if (sy != 0 && cy != 0)
    side = sign(sy) == sign(cy) ? 1 : -1;
  const double startLength = std::sqrt(double(sx) * sx + double(sy) * sy);
  const double way = away ? 1.0 : -1.0;
  double dist = std::trunc(side * std::sqrt(double(cx) * cx + double(cy) * cy));
  dist = std::trunc(dist + way);
  const bool several = m.guideCount > 1;
  for (int step = 0; step < kMaxLineKeySteps; ++step) {
    const auto ratio = static_cast<float>(dist / startLength);
    // Several points never pass through the centre: one at it goes no further.
    if (several && ratio < 0) return std::nullopt;
    const GeoPoint target = m.lineTarget(point, ratio);
    if (!inUnits(target)) return std::nullopt;
    // A small step can round to the same unit, so the distance grows by halves until the point
    // really moves.
    if (target != present) return ratio;
    dist += way * 0.5;
  }
  return std::nullopt;
}

std::optional<int> circleKeyStep(const RoomPositionModel& m, int point) {
  const GeoPoint present = m.storedUnit(point);
  const double dx = present.x - m.guideCentre.X, dy = present.y - m.guideCentre.Y;
  const int r = static_cast<int>(std::sqrt(dx * dx + dy * dy));
  if (r < 1) return std::nullopt;
  // About two units of arc, at least one degree: radius 10 gives 11.46, so 11.
  const double step = std::max(1.0, 360.0 / (r * std::numbers::pi));
  return static_cast<int>(std::trunc(step + 0.5));
}

}  // namespace roomgeo
