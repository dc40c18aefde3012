/*
 * Converts between stored parameter values, scope pixels and whole degrees. One group of functions
 * places the ellipse, its handles and the speakers; the other turns mouse drags back into values.
 * Nothing is kept between calls: a drag is worked out from the values at its start and the
 * distance moved. Points relative to the centre have y upwards, so y is subtracted when they
 * become screen positions.
 */
#include "scope_geometry.h"

#include "rotation_tables.h"

#include <algorithm>
#include <cmath>

namespace frot {

namespace {

// Clockwise offsets in degrees, added to the field's degree in speakerPlaces. The count given in
// speakerLayout has to match the length of its array.
constexpr int kAngles31[] = {330, 30, 0, 180};
constexpr int kAngles51[] = {330, 30, 240, 120, 0};
constexpr int kAngles61[] = {330, 30, 240, 120, 0, 180};
constexpr double kPi = 3.14159265;

int truncInt(double v) { return static_cast<int>(std::trunc(v)); }

unsigned short us(int v) { return static_cast<unsigned short>(v); }

}  // namespace

int scopeRadiusFromValue(long value) {
  return static_cast<int>(std::clamp(value + 1, long(kRadiusMin), long(kRadiusMax)));
}

int scopeRatioFromValue(long value) {
  return static_cast<int>(std::clamp(value, 0L, long(kRatioRows - 1)));
}

int scopeOffsetFromValue(long value) {
  return static_cast<int>(std::clamp(value - 63, -63L, 63L));
}

ScopeEllipse scopeEllipse(int radius, int ratioRow, int offsetX, int offsetY) {
  const RatioFactors f = ratioFactors(ratioRow);
  ScopeEllipse e;
  e.centre = {kScopeCenterX + truncInt(offsetX * kScopeScale),
              kScopeCenterY - truncInt(offsetY * kScopeScale)};
  e.rx = std::max(1.0, f.x * radius * kScopeScale + 0.5);
  e.ry = std::max(1.0, f.y * radius * kScopeScale + 0.5);
  return e;
}

// Finds where the ray at p degrees, clockwise from the top, meets the ellipse. With rx 20, ry 10
// and p 45 the tangent is 1, so y = 200 / sqrt(400 + 100), about 8.94, and x is the same. The
// quadrant tests expect p within 0..359.
DPoint ellipsePoint(double rx, double ry, int p) {
  const double t = std::tan(p * kPi / 180);
  double yd = rx * ry / std::sqrt(rx * rx + t * t * ry * ry);
  int q = p;
  if (p >= 91 && p <= 269) {
    yd = -yd;
    q = p - 180;
  }
  double xd;
  // At 90 and 270 the tangent is huge and yd nearly 0, so x is set directly instead of from their
  // product.
  if (p == 90)
    xd = rx;
  else if (p == 270)
    xd = -rx;
  else
    xd = yd * std::tan(q * kPi / 180);
  return {xd, yd};
}

int displayAngle(int degree, int rotationMode, int ratioRow) {
  return rotationMode != 0 ? DegreeConvert(us(ratioRow), us(degree), aTblCLV) : degree;
}

std::array<IPoint, kHandleCount> handlePositions(IPoint c, int rx, int ry) {
  // The distance along each axis to the outline's diagonal points: rx 30 and ry 40 give 1200 / 50
  // = 24. The two cannot both be 0. The first four handles run upper right, upper left, lower
  // left, lower right, an order radiusDragValue relies on.
  const int d = truncInt(rx * ry / std::sqrt(double(rx) * rx + double(ry) * ry));
  const IPoint centres[kHandleCount - 1] = {
      {c.x + d, c.y - d}, {c.x - d, c.y - d}, {c.x - d, c.y + d}, {c.x + d, c.y + d}, c,
      {c.x + rx, c.y},    {c.x - rx, c.y},    {c.x, c.y + ry},    {c.x, c.y - ry},
  };
  // The last entry stays zero here; degreeHandlePosition works out a place from the angle.
  std::array<IPoint, kHandleCount> out{};
  for (int i = 0; i < kHandleCount - 1; ++i)
    out[i] = {centres[i].x - kHandleCenter, centres[i].y - kHandleCenter};
  return out;
}

IPoint degreeHandlePosition(IPoint c, int rx, int ry, int theta) {
  // Half of the point's distance puts the handle midway between the centre and the outline.
  const DPoint p = ellipsePoint(rx, ry, theta);
  return {truncInt(c.x + 0.5 * p.x - 5), truncInt(c.y - 0.5 * p.y - 5)};
}

SpeakerLayout speakerLayout(int surroundMode) {
  switch (surroundMode) {
    case 0:
    case 2:
      return {2, kAngles51, 5};
    case 3:
      return {4, kAngles61, 6};
    default:
      return {0, kAngles31, 4};
  }
}

std::vector<SpeakerPlace> speakerPlaces(const ScopeEllipse& e, int surroundMode, int degree,
                                        int rotationMode, int ratioRow) {
  const SpeakerLayout layout = speakerLayout(surroundMode);
  std::vector<SpeakerPlace> out;
  for (int k = 0; k < layout.count; ++k) {
    int angle = degree + layout.angles[k];
    // One subtraction is enough for a degree within 0..359, since the largest offset is 330: 90 +
    // 330 = 420 becomes 60, and its orientation is 240.
    if (angle >= 360) angle -= 360;
    const int place = displayAngle(angle, rotationMode, ratioRow);
    const DPoint p = ellipsePoint(e.rx + 9, e.ry + 9, place);
    int orientation = angle >= 180 ? angle - 180 : angle + 180;
    orientation = displayAngle(orientation, rotationMode, ratioRow);
    // A skipped speaker leaves no gap, so an index in the result need not be an index in the
    // layout.
    if (orientation < 0 || orientation >= 360) continue;
    out.push_back({orientation, {truncInt(e.centre.x + p.x - kSpeakerHalf),
                                 truncInt(e.centre.y - p.y - kSpeakerHalf)}});
  }
  return out;
}

// Works on the stored value, which is one less than the radius. The result is first plus or minus
// n, so the pixels have to be the whole distance since first was taken.
int radiusDragValue(int handle, int first, int current, int ratioRow, int dxPixels,
                    int dyPixels) {
  const RatioFactors f = ratioFactors(ratioRow);
  const int dx = truncInt(dxPixels / kScopeScale);
  const int dy = truncInt(dyPixels / kScopeScale);
  const double a = f.x;
  const double b = f.y;
  // The radius of the ellipse of this shape that passes through (dx, dy): on the circle row, 3 and
  // -4 units give 5, and handle 0 then answers first + 5.
  const int n = truncInt(std::sqrt(dx * dx / (a * a) + dy * dy / (b * b)));
  // Per handle: the signs of (dx, dy) that move inwards; the opposite signs move outwards.
  static constexpr int kInwards[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  auto sign = [](int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
  int value = current;
  // A drag along one axis only, or with signs that fit neither direction, keeps the current value.
  if (handle >= 0 && handle < 4) {
    const int sx = sign(dx);
    const int sy = sign(dy);
    if (sx == kInwards[handle][0] && sy == kInwards[handle][1])
      value = first - n;
    else if (sx == -kInwards[handle][0] && sy == -kInwards[handle][1])
      value = first + n;
  }
  return std::clamp(value, 0, kRadiusMax - 1);
}

namespace {

// Whole units of a length that is a whole number in exact arithmetic but may come out a hair
// below it through the single-precision factors (a radius of 10 must not read as 9).
double wholeUnits(double v) { return std::trunc(v + 1e-4); }

// The row whose ellipse, with the fixed half-axis, comes nearest to the wanted other half-axis.
// fixedIsY: the vertical half-axis stays (horizontal drag).
RatioShape searchRow(double fixedAxis, double wanted, bool fixedIsY) {
  double best = 294;
  int bestRow = 0;
  for (int row = 0; row < kRatioRows; ++row) {
    const RatioFactors f = aRcxRcyTbl[row];
    const double fixedFactor = fixedIsY ? f.y : f.x;
    const double otherFactor = fixedIsY ? f.x : f.y;
    const int n = static_cast<int>(wholeUnits(fixedAxis / fixedFactor / kScopeScale));
    if (n < 1 || n > 63) continue;
    // The error is cut to whole pixels and the test below is strict, so among rows equally near
    // the first one wins. If no row qualifies, row 0 stays chosen.
    const double error =
        std::fabs(std::trunc(wholeUnits(otherFactor * fixedAxis / fixedFactor) - wanted));
    if (error < best) {
      best = error;
      bestRow = row;
    }
  }
  const RatioFactors f = aRcxRcyTbl[bestRow];
  const int radius =
      static_cast<int>(wholeUnits(fixedAxis / (fixedIsY ? f.y : f.x) / kScopeScale));
  return {std::clamp(radius, kRadiusMin, kRadiusMax), bestRow};
}

}  // namespace

RatioShape ratioDragHorizontal(int r0, int q0, int delta) {
  const RatioFactors f = ratioFactors(q0);
  const double ax = f.x * r0 * kScopeScale;
  const double ay = f.y * r0 * kScopeScale;
  double t = std::max(1.0, ax + delta);
  // The table's factors reach from one tenth to ten times the other axis, so the wanted width is
  // held to that: with ay 50, a t of 1 is 2 percent and becomes 5.
  if (t / ay * 100 < 10) t = ay * 0.1;
  if (t / ay * 100 > 1000) t = ay * 10;
  return searchRow(ay, t, true);
}

RatioShape ratioDragVertical(int r0, int q0, int delta) {
  const RatioFactors f = ratioFactors(q0);
  const double ax = f.x * r0 * kScopeScale;
  const double ay = f.y * r0 * kScopeScale;
  double t = std::max(1.0, ay + delta);
  // Here the wanted axis is the divisor, so a low percentage means too tall: ax 20 and t 300 give
  // under 7 percent, and t becomes 200.
  if (ax / t * 100 < 10) t = ax / 0.1;
  if (ax / t * 100 > 1000) t = ax / 10.0;
  return searchRow(ax, t, false);
}

IPoint offsetDragValues(int firstX, int firstY, int dxPixels, int dyPixels) {
  const int dx = truncInt(dxPixels / kScopeScale);
  const int dy = truncInt(dyPixels / kScopeScale);
  // Moving down the screen lowers the stored y value, hence the minus.
  return {std::clamp(firstX + dx, 0, kOffsetValueMax), std::clamp(firstY - dy, 0, kOffsetValueMax)};
}

int pointerDegree(IPoint pointer, IPoint centre) {
  // The whole degree the pointer has passed, clockwise from the top. The angle is taken with the
  // full-precision turn and a margin far below a degree, so that a pointer exactly on an axis
  // reads that axis's degree (0, 90, 180, 270), not the degree before it.
  constexpr double kFullPi = 3.14159265358979323846;
  double a = std::atan2(-double(pointer.y - centre.y), double(pointer.x - centre.x));
  if (a < 0) a += 2 * kFullPi;
  // Turns an anticlockwise angle from the right into a clockwise one from the top: right is 0 and
  // gives 450 % 360 = 90, straight up gives 360 and so 0. A pointer on the centre itself reads 90.
  int degree = static_cast<int>(std::floor(a * -180 / kFullPi + 360 + 90 + 1e-9)) % 360;
  if (degree < 0) degree += 360;
  return degree;
}

int snapDegree(int degree, int step) {
  const int s = std::max(1, step);
  const int r = degree % s;
  // Rounds to the nearest multiple, with an exact half going up. With step 15, 352 goes to 345,
  // while 353 goes to 360, which the last line turns into 0.
  const int snapped = 2 * r < s ? degree - r : degree - r + s;
  return snapped % 360;
}

}  // namespace frot
