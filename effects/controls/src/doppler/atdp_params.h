// The auto-doppler effect's parameters as the trajectory code reads them: the stored words of the
// unit's kEffect element and the numbers they stand for. Plain functions, no model.
//
// Offsets and angles are stored with an offset (3200, 3200 and 180); the curve is a step 0-127
// (64 straight) standing for the curvature c of P(t) (see trajectory_geometry.h); a time is two
// 14-bit halves of a 28-bit count of ticks (1/600 s), bit 27 of the start time the start-by-
// trigger flag; a stored transit coordinate of 0 reads as the default point (0, 50).
#pragma once

#include <effectcontrols/auto_doppler_helpers.h>

#include <cstdint>

namespace atdp {

using Point = AutoDopplerHelpers::Vector2<double>;

inline constexpr int kSpeedSteps = 128;
inline constexpr int kStraightCurve = 64;
inline constexpr long kTimeHalfMask = 0x3FFF;
inline constexpr int kTimeHalfShift = 14;
inline constexpr long kTimeMask = 0x7FFFFFF;      // the time, without the trigger flag
inline constexpr long kStartByTrigger = 0x8000000;  // bit 27 of the start time
inline constexpr double kOffsetOffset = 3200.0;
inline constexpr double kTransitPointOffset = 6400.0;
inline constexpr double kAngleOffset = 180.0;
// A stored transit coordinate of 0 (-6400 as read) stands for this point's coordinate.
inline constexpr Point kTransitMemAPIDefault{-6400.0, -6400.0};
inline constexpr Point kTransitDefault{0.0, 50.0};
// The automation states of the unit (kEffectParam9).
inline constexpr int kAutomationPlay = 1;
inline constexpr int kAutomationRtz = 2;

// x truncated toward zero, held within the range of a long (a NaN gives 0): every number the
// trajectory code turns into a stored value or a pixel goes through it.
long truncSaturated(double x);

// The speed of a speed step in km/h; a step outside 0-127 counts as the nearest one.
double speedOfStep(long step);

// The curvature of a curve step (64: 0; 65-127 and 0-63 on a logarithmic scale).
double curveOfStep(int step);
// The step of a curvature, truncated: a curvature read from a step gives back that step or,
// where the logarithm comes out a hair low, the step below.
long stepOfCurve(double c);

// The full time of its two stored halves, and the halves of a time.
long packTime(long high, long low);
struct TimeHalves {
  long high;
  long low;
};
TimeHalves splitTime(long time);

// A transit coordinate as stored, read with the default rule; axis 0 is x, 1 is y.
double transitCoordinate(long stored, int axis);

}  // namespace atdp
