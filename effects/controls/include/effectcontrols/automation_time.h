// The time maths of the effects' time-code automation (the auto doppler's start, transit and end,
// the room effect's start, keys and end): times in ticks of 1/600 s stored in two 14-bit halves,
// bit 27 of a start the start-by-trigger flag, frame counts at the console's time reference frame
// rate, the split into hours, minutes, seconds and frames, and the limits. Plain C++, no toolkit.
//
// Totals are computed in 64 bits: the fields they come from accept any 16-bit value, so a total
// can lie far outside 32 bits (or below 0); callers limit the 64-bit total before storing it.
#pragma once

#include <cstdint>

namespace effectcontrols::automation_time {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 600;
// The start-by-trigger flag of a start value, and the time proper below it.
inline constexpr std::int64_t kTriggerFlag = 0x8000000;
inline constexpr std::int64_t kTimeMask = 0x7ffffff;
// A stored time is two parameters of 14 bits each: high × 2^14 + low.
inline constexpr int kHalfBits = 14;
inline constexpr std::int64_t kHalfMask = 0x3fff;

// The frame rate of the time reference's frame setting: 4 gives 25, 5 gives 24, any other 30
// frames per second; unit = ticks per frame, lastFrame = the highest frame number.
struct FrameRate {
  int fps;
  int unit;
  int lastFrame;
};
FrameRate frameRateOfSetting(int frameSetting);
// The rate of a frames-per-second figure (30 for anything but 25 and 24).
FrameRate frameRateOfFps(int fps);

// A time as the four fields show it (hours are not reduced modulo 24).
struct TimeFields {
  std::int64_t hours = 0;
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
  std::int64_t frames = 0;
  bool operator==(const TimeFields&) const = default;
};

// ((H × 60 + M) × 60 + S) × 600 + F × unit, in 64 bits; fields out of their natural range (75
// minutes, negative frames) are folded into the total.
Ticks ticksOf(const TimeFields& f, const FrameRate& rate);
// The fields of a tick count (t >= 0): F = (t mod 600) ÷ unit, seconds = t ÷ 600, ...
TimeFields fieldsOfTicks(Ticks t, const FrameRate& rate);

// Frame counts: fps × ((H × 60 + M) × 60 + S) + F, and back (n >= 0).
std::int64_t framesOf(const TimeFields& f, const FrameRate& rate);
TimeFields fieldsOfFrames(std::int64_t n, const FrameRate& rate);
// A delta of minutes, seconds and frames: (M × 60 + S) × fps + F.
std::int64_t deltaFramesOf(std::int64_t minutes, std::int64_t seconds, std::int64_t frames,
                           const FrameRate& rate);
// The frame a tick count falls in: fps × t ÷ 600, in 64 bits.
std::int64_t frameOfTicks(Ticks t, const FrameRate& rate);

// The stored halves of a value, and the value of two halves (each masked to 14 bits).
struct Halves {
  int high;
  int low;
};
Halves splitHalves(std::int64_t value);
std::int64_t joinHalves(std::int64_t high, std::int64_t low);

// The limits of the auto doppler's times.
// Latest start: 23:39:59 and the last frame.
Ticks latestDopplerStart(const FrameRate& rate);
// Latest end: 23:41:59 and the last frame but one.
Ticks latestDopplerEnd(const FrameRate& rate);
// Longest end − start: 1:59 and the last frame.
Ticks longestDopplerSpan(const FrameRate& rate);
// The transit stays within 20 minutes either side of the start.
inline constexpr Ticks kTransitWindow = 720000;
// The room effect's latest start: 23:59:59 and the last frame; anything above 51,839,999 ticks
// becomes it.
Ticks latestRoomStart(const FrameRate& rate);

// A total limited to lo … hi.
Ticks clampTicks(Ticks t, Ticks lo, Ticks hi);

// The console's packed time code (hours in the top byte, then minutes, seconds, frames), each
// byte read unsigned.
TimeFields unpackTimeCode(int packed);

}  // namespace effectcontrols::automation_time
