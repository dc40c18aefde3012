// The auto doppler's time rules: what the editor stores when the user types, captures or resets
// a start, transit or end time. Plain functions over the stored tick values (the start with its
// start-by-trigger flag) and the 64-bit totals of the fields; the editor's slots read the fields
// and the model, call these and write what they answer.
#pragma once

#include <effectcontrols/automation_time.h>

#include <cstdint>

namespace modulation::doppler_time {

using effectcontrols::automation_time::FrameRate;
using effectcontrols::automation_time::Ticks;

// The three stored values; start carries the trigger flag in bit 27.
struct StoredTimes {
  Ticks start = 0;
  Ticks transit = 0;
  Ticks end = 0;
  bool operator==(const StoredTimes&) const = default;
};

// The largest value two 14-bit halves hold: nothing larger is written (it would wrap).
inline constexpr Ticks kLargestStored = 0xfffffff;

// A start typed or captured: limited to 0 … the latest start, then the trigger flag set when on.
Ticks limitStart(Ticks typed, bool trigger, const FrameRate& rate);
// A new start (flag included, as limitStart answers): transit and end keep their distance from
// the old start, neither below 0.
StoredTimes moveStart(const StoredTimes& stored, Ticks newStart);
// A transit within 20 minutes either side of the start shown (s), not below 0.
Ticks limitTransit(Ticks typed, Ticks shownStart);
// An end not after the latest end, not before the start shown, at most the longest span after
// it, not below 0.
Ticks limitEnd(Ticks typed, Ticks shownStart, const FrameRate& rate);

// The defaults: start 0 (the flag kept), transit 5 s and end 10 s after the start.
inline constexpr Ticks kDefaultTransitOffset = 3000;
inline constexpr Ticks kDefaultEndOffset = 6000;

// Whether the trajectory field and pitch graph follow a new transit (the span under 72,000 ticks)
// or a new end (the span at most 72,000 ticks).
inline constexpr Ticks kRefreshSpan = 72000;
bool transitRefreshes(const StoredTimes& stored);
bool endRefreshes(const StoredTimes& stored);

}  // namespace modulation::doppler_time
