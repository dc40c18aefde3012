#include "pitch_curve.h"

#include <algorithm>
#include <cmath>

namespace atdp {

namespace {

// Ticks per frame of the pitch graph: every frame setting but 4 and 5 counts 30 frames.
int ticksPerFrame(int framesSetting) {
  if (framesSetting == 4) return 24;
  if (framesSetting == 5) return 25;
  return 20;
}

double length(const Point& p) { return std::sqrt(p.x * p.x + p.y * p.y); }

}  // namespace

PitchCurve calculatePitch(const PitchInput& input, const PositionQueue& queue) {
  PitchCurve out;
  const int columns = std::max(0, input.width);
  const double c = input.trajectory.curvature();
  const double a = input.trajectory.radians();
  const Point& o = input.trajectory.offset;
  const double v = input.speed * 1000.0 / 3600.0;  // m/s
  const long s = input.startTime & kTimeMask;
  const long t = input.transitTime & kTimeMask;
  const long e = input.endTime & kTimeMask;
  const long d = e - s;
  if (s <= t && t <= e && d > 0)
    out.marker = static_cast<int>(static_cast<double>(t - s) / static_cast<double>(d) * kPitchColumns);
  // The whole duration, hours included.
  const long frames = d / ticksPerFrame(input.framesSetting);
  const int mid = (input.height - 13) / 2;
  out.values.assign(static_cast<size_t>(columns), mid);
  if (!input.doppler || s >= e || queue.empty() || frames > static_cast<long>(queue.size()))
    return out;
  for (int x = 0; x < columns; ++x) {
    const auto i = static_cast<size_t>(static_cast<double>(frames) / columns * x);
    const Point& p = queue[std::min(i, queue.size() - 1)];
    const Point q = parabolaFunc(parameterOf(p, a, o) - 1.0, a, c, o);
    const double dr = length(p) - length(q);
    const double ds = std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y)) / (v * 10.0);
    const double ratio = (kSpeedOfSound - dr / ds) / kSpeedOfSound;
    const double y = mid - mid * (std::log10(ratio) / std::log10(2.0));
    // A chord of no length or no speed has no pitch to show: the middle.
    out.values[static_cast<size_t>(x)] =
        std::isfinite(y) ? static_cast<int>(std::clamp(y, -1e6, 1e6)) : mid;
  }
  return out;
}

}  // namespace atdp
