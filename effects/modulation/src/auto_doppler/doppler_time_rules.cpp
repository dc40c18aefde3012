// The auto doppler's time rules: see doppler_time_rules.h.
#include "doppler_time_rules.h"

#include <algorithm>

namespace modulation::doppler_time {

namespace at = effectcontrols::automation_time;

// The flag is set after the clamp, because as part of the number it would be cut down to the
// latest start.
Ticks limitStart(Ticks typed, bool trigger, const FrameRate& rate) {
  Ticks t = std::clamp<Ticks>(typed, 0, at::latestDopplerStart(rate));
  if (trigger) t |= at::kTriggerFlag;
  return t;
}

// Distances are taken between masked starts, so switching the trigger alone moves nothing. Stored
// 6000, 9000, 12000 with a new start of 1200 gives 4200 and 7200.
StoredTimes moveStart(const StoredTimes& stored, Ticks newStart) {
  const Ticks s0 = stored.start & at::kTimeMask;
  const Ticks t = newStart & at::kTimeMask;
  StoredTimes moved;
  moved.start = newStart;
  moved.transit = std::clamp<Ticks>(stored.transit - s0 + t, 0, kLargestStored);
  moved.end = std::clamp<Ticks>(stored.end - s0 + t, 0, kLargestStored);
  return moved;
}

Ticks limitTransit(Ticks typed, Ticks shownStart) {
  const Ticks t =
      std::clamp(typed, shownStart - at::kTransitWindow, shownStart + at::kTransitWindow);
  // Near the beginning the window reaches below 0, so a second clamp is needed.
  return std::clamp<Ticks>(t, 0, kLargestStored);
}

Ticks limitEnd(Ticks typed, Ticks shownStart, const FrameRate& rate) {
  Ticks e = std::min(typed, at::latestDopplerEnd(rate));
  // Comes after the limit to the latest end, so the start shown wins if the two conflict.
  e = std::max(e, shownStart);
  e = std::min(e, shownStart + at::longestDopplerSpan(rate));
  return std::clamp<Ticks>(e, 0, kLargestStored);
}

// Strictly less here, while endRefreshes includes the limit: at exactly 72,000 ticks only a new
// end refreshes.
bool transitRefreshes(const StoredTimes& stored) {
  return stored.end - (stored.start & at::kTimeMask) < kRefreshSpan;
}

bool endRefreshes(const StoredTimes& stored) {
  return stored.end - (stored.start & at::kTimeMask) <= kRefreshSpan;
}

}  // namespace modulation::doppler_time
