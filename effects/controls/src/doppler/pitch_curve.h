// The pitch graph's curve, as a plain function: how the pitch heard at the listener changes over
// the movement, from the start time to the end time, one value per pixel column, and the column
// of the transit time.
//
// Each column takes the source position of its frame from the unit's position queue and the
// trajectory point one parameter unit behind it, and shows the doppler factor of that chord on
// a log2 scale (mid pixels per octave, higher pitch upwards: an approaching source lies above
// the middle). The speed of sound is 3400 logical units (0.1 m) per second. Doppler off, a start
// not before the end, or a queue shorter than the movement's frames (the field not recomputed
// yet) give a flat line through the middle.
#pragma once

#include "trajectory_geometry.h"

#include <vector>

namespace atdp {

inline constexpr int kPitchColumns = 103;
inline constexpr int kPitchAreaBottom = 64;  // the curve and the marker span y 0 .. 64
inline constexpr double kSpeedOfSound = 3400.0;

struct PitchInput {
  bool doppler = true;
  Trajectory trajectory;
  double speed = 0;       // km/h
  int framesSetting = 0;  // 4: 25 frames per second, 5: 24, any other 30
  long startTime = 0;
  long transitTime = 0;
  long endTime = 0;
  int width = kPitchColumns;
  int height = 78;
};

struct PitchCurve {
  int marker = -1;          // the transit's column, -1 for none
  std::vector<int> values;  // the curve's y in each column
};

PitchCurve calculatePitch(const PitchInput& input, const PositionQueue& queue);

}  // namespace atdp
