/*
 * Converts between knob values and angles, and picks frames for the stepped switch, without
 * holding any state. Angles go through normalise, and the arc's ends go through TArc::mirrored, so
 * the same linear interpolation serves both directions of rotation. The switch functions
 * interpolate over a range shortened by arcSteps and shifted by firstStep when the off value sits
 * at one end. Angles turned into values are rounded by nearest and left unbounded for the caller.
 */
#include "dial_angles.h"

#include <algorithm>
#include <cmath>

namespace dialangles {

const double kDegreesToRadians = kPi / 180.0;
const double kRadiansToDegrees = 180.0 / kPi;

namespace {

// A value of the arc far outside any range still converts to an integer.
constexpr double kValueLimit = 1e18;

double normalise(double x, double half) {
  // For 190 degrees n is trunc(370 / 360) = 1 and the result is -170.
  const double s = x > 0 ? 1.0 : -1.0;
  const double n = std::trunc((x + s * half) / (2 * half));
  const double r = x - 2 * half * n;
  return r == -half ? half : r;
}

long long nearest(double x) {
  // NaN is caught first, because std::clamp lets it through and converting it to an integer is
  // undefined.
  if (std::isnan(x)) return 0;
  return static_cast<long long>(std::trunc(std::clamp(x + 0.5, -kValueLimit, kValueLimit)));
}

}  // namespace

double normaliseDegrees(double d) {
  return normalise(d, 180.0);
}

double normaliseRadians(double r) {
  return normalise(r, kPi);
}

double radians(double d) {
  return normaliseRadians(d * kDegreesToRadians);
}

double degrees(double r) {
  return normaliseDegrees(r * kRadiansToDegrees);
}

double TArc::mirrored(double d) const {
  // Counter-clockwise, the default ends -135 and 135 become -45 and 45.
  return clockwise ? d : normaliseDegrees(180.0 - d);
}

double angleOfValue(long long v, long long minimum, long long maximum, const TArc& arc) {
  const double from = arc.mirroredMin();
  if (maximum <= minimum) return normaliseDegrees(from);
  // On the default arc, 75 of 0 to 100 gives -135 + 75 * 270 / 100 = 67.5.
  return normaliseDegrees(from + static_cast<double>(v - minimum) * (arc.mirroredMax() - from) /
                                     static_cast<double>(maximum - minimum));
}

long long valueOfAngle(double a, long long minimum, long long maximum, const TArc& arc) {
  const double from = arc.mirroredMin();
  const double length = arc.mirroredMax() - from;
  if (maximum <= minimum || length == 0) return minimum;
  // On the default arc and 0 to 100, angle 0 gives 50, while 180 lies past the end and gives 117.
  return minimum + nearest((a - from) * static_cast<double>(maximum - minimum) / length);
}

EOffEnd offEnd(long long offValue, long long minimum, long long maximum) {
  if (offValue == minimum) return EOffEnd::kAtMinimum;
  if (offValue == maximum) return EOffEnd::kAtMaximum;
  return EOffEnd::kNone;
}

namespace {

// The steps of the arc and the value of its first step.
long long arcSteps(long long minimum, long long maximum, EOffEnd off) {
  // For 0 to 10 with off at 0, the arc runs from 1 to 10 in 9 steps.
  return off == EOffEnd::kNone ? maximum - minimum : maximum - minimum - 1;
}
long long firstStep(long long minimum, EOffEnd off) {
  return off == EOffEnd::kAtMinimum ? minimum + 1 : minimum;
}

}  // namespace

long long switchValueOfAngle(double a, long long minimum, long long maximum, EOffEnd off,
                             const TArc& arc) {
  const double from = arc.mirroredMin();
  const double length = arc.mirroredMax() - from;
  const long long steps = arcSteps(minimum, maximum, off);
  if (length == 0 || steps <= 0) return firstStep(minimum, off);
  return firstStep(minimum, off) + nearest(static_cast<double>(steps) * (a - from) / length);
}

double switchAngleOfValue(long long v, long long minimum, long long maximum, EOffEnd off,
                          const TArc& arc) {
  const double from = arc.mirroredMin();
  const long long steps = arcSteps(minimum, maximum, off);
  if (steps <= 0) return from;
  // The off value falls outside the arc: for 0 to 10 with off at 0, 1 gives -135 and 0 gives -165.
  return from + static_cast<double>(v - firstStep(minimum, off)) * (arc.mirroredMax() - from) /
                    static_cast<double>(steps);
}

int switchFrameIndex(long long v, long long minimum, long long maximum, EOffEnd off, int count,
                     int minIndex) {
  // Also keeps the division by count - minIndex below from meeting zero.
  if (count <= minIndex) return 0;
  const long long steps = arcSteps(minimum, maximum, off);
  if (steps <= 0) return std::max(0, minIndex);
  const float perFrame = static_cast<float>(steps) / static_cast<float>(count - minIndex);
  const float index =
      std::trunc(static_cast<float>(v - firstStep(minimum, off)) / perFrame) + static_cast<float>(minIndex);
  // The clamp holds the top value on the last frame: 8 steps over 5 frames with minIndex 1 make 2
  // steps a frame, so the eighth step computes 5 and becomes 4.
  return static_cast<int>(std::clamp(index, static_cast<float>(std::max(0, minIndex)),
                                     static_cast<float>(count - 1)));
}

}  // namespace dialangles
