/*
 * Converts between stored parameter words and the numbers of the trajectory code, keeping no state
 * that changes. Curve steps and curvatures map through one logarithmic scale in both directions.
 * Numbers are clamped before they are cast to a long or used as an index into the speed table.
 */
#include "atdp_params.h"

#include <effectcontrols/atdp_mem_proxy.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace AutoDopplerHelpers {

const double CATDPMemProxy::SpeedRange[128] = {
#include "speed_range.inc"
};

}  // namespace AutoDopplerHelpers

namespace atdp {

static_assert(sizeof(AutoDopplerHelpers::CATDPMemProxy::SpeedRange) / sizeof(double) ==
              kSpeedSteps);

long truncSaturated(double x) {
  if (std::isnan(x)) return 0;
  // The largest doubles that still fit a long either way.
  constexpr double kHigh = 9.2e18;
  return static_cast<long>(std::clamp(x, -kHigh, kHigh));
}

double speedOfStep(long step) {
  return AutoDopplerHelpers::CATDPMemProxy::SpeedRange[std::clamp(step, 0L, long{kSpeedSteps - 1})];
}

// Eight steps double the curvature, and the two sides mirror each other around 64: step 127 gives
// 2^(-9/8) / 200, about 0.0023, and step 1 the same with a minus sign.
double curveOfStep(int step) {
  if (step == kStraightCurve) return 0.0;
  if (step > kStraightCurve) return std::pow(2.0, (step - 136) / 8.0) / 200.0;
  return -std::pow(2.0, (-8 - step) / 8.0) / 200.0;
}

long stepOfCurve(double c) {
  const double x = 200.0 * c;
  const auto log2 = [](double v) { return std::log10(v) / std::log10(2.0); };
  if (x > 0) return truncSaturated(8.0 * log2(x) + 136.0);
  if (x < 0) return truncSaturated(-8.0 * log2(-x) - 8.0);
  return kStraightCurve;
}

long packTime(long high, long low) {
  return (high & kTimeHalfMask) << kTimeHalfShift | (low & kTimeHalfMask);
}

TimeHalves splitTime(long time) {
  return {(time >> kTimeHalfShift) & kTimeHalfMask, time & kTimeHalfMask};
}

double transitCoordinate(long stored, int axis) {
  const double v = static_cast<double>(stored) - kTransitPointOffset;
  const double fallback = axis == 0 ? kTransitMemAPIDefault.x : kTransitMemAPIDefault.y;
  if (v == fallback) return axis == 0 ? kTransitDefault.x : kTransitDefault.y;
  return v;
}

}  // namespace atdp
