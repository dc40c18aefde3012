// The effects' automation time maths: see <effectcontrols/automation_time.h>.
#include <effectcontrols/automation_time.h>

#include <algorithm>

namespace effectcontrols::automation_time {

// Converts automation times between hour, minute, second and frame fields, ticks, packed codes and
// frame counts, and gives the limits of starts, ends and spans. The conversions that depend on the
// rate take a row chosen here, where frames per second times ticks per frame is 600 (30 x 20, 25 x
// 24, 24 x 25), so a frame is a whole number of ticks at all three rates. Settings other than 4
// and 5 get the 30 fps row.
FrameRate frameRateOfSetting(int frameSetting) {
  switch (frameSetting) {
    case 4:
      return {25, 24, 24};
    case 5:
      return {24, 25, 23};
    default:
      return {30, 20, 29};
  }
}

FrameRate frameRateOfFps(int fps) {
  return frameRateOfSetting(fps == 25 ? 4 : fps == 24 ? 5 : 0);
}

Ticks ticksOf(const TimeFields& f, const FrameRate& rate) {
  return ((f.hours * 60 + f.minutes) * 60 + f.seconds) * kTicksPerSecond + f.frames * rate.unit;
}

namespace {

TimeFields splitSeconds(std::int64_t seconds, std::int64_t frames) {
  TimeFields f;
  f.frames = frames;
  f.seconds = seconds % 60;
  f.minutes = (seconds / 60) % 60;
  f.hours = seconds / 3600;
  return f;
}

}  // namespace

TimeFields fieldsOfTicks(Ticks t, const FrameRate& rate) {
  return splitSeconds(t / kTicksPerSecond, (t % kTicksPerSecond) / rate.unit);
}

std::int64_t framesOf(const TimeFields& f, const FrameRate& rate) {
  return rate.fps * ((f.hours * 60 + f.minutes) * 60 + f.seconds) + f.frames;
}

TimeFields fieldsOfFrames(std::int64_t n, const FrameRate& rate) {
  return splitSeconds(n / rate.fps, n % rate.fps);
}

std::int64_t deltaFramesOf(std::int64_t minutes, std::int64_t seconds, std::int64_t frames,
                           const FrameRate& rate) {
  return (minutes * 60 + seconds) * rate.fps + frames;
}

// Multiplies before dividing, so the part of a second still yields frames; a started frame is
// dropped.
std::int64_t frameOfTicks(Ticks t, const FrameRate& rate) {
  return rate.fps * t / kTicksPerSecond;
}

Halves splitHalves(std::int64_t value) {
  return {int((value >> kHalfBits) & kHalfMask), int(value & kHalfMask)};
}

std::int64_t joinHalves(std::int64_t high, std::int64_t low) {
  return ((high & kHalfMask) << kHalfBits) | (low & kHalfMask);
}

Ticks latestDopplerStart(const FrameRate& rate) {
  return 51119400 + Ticks(rate.lastFrame) * rate.unit;
}

// Equals the latest start plus the longest span: at 30 fps (51119400 + 580) + (71400 + 580) is
// 51191960, as is 51191400 + 28 * 20. The three constants must change together.
Ticks latestDopplerEnd(const FrameRate& rate) {
  return 51191400 + Ticks(rate.lastFrame - 1) * rate.unit;
}

Ticks longestDopplerSpan(const FrameRate& rate) {
  return 71400 + Ticks(rate.lastFrame) * rate.unit;
}

Ticks latestRoomStart(const FrameRate& rate) {
  return 51840000 - kTicksPerSecond / rate.fps;
}

// std::clamp needs lo <= hi, so a reversed range collapses to the single value lo.
Ticks clampTicks(Ticks t, Ticks lo, Ticks hi) {
  return std::clamp(t, lo, std::max(lo, hi));
}

TimeFields unpackTimeCode(int packed) {
  const auto u = std::uint32_t(packed);
  TimeFields f;
  f.hours = (u >> 24) & 0xff;
  f.minutes = (u >> 16) & 0xff;
  f.seconds = (u >> 8) & 0xff;
  f.frames = u & 0xff;
  return f;
}

}  // namespace effectcontrols::automation_time
