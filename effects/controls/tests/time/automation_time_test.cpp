// The automation time maths against the standard library's own clock arithmetic, at the three
// frame rates of the console's time reference.
#include <effectcontrols/automation_time.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>

namespace at = effectcontrols::automation_time;

namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 600>>;

// The tick count of four fields, by the standard library's durations.
std::int64_t chronoTicks(const at::TimeFields& f, const at::FrameRate& r) {
  const auto d = std::chrono::hours(f.hours) + std::chrono::minutes(f.minutes) +
                 std::chrono::seconds(f.seconds) + TickDuration(f.frames * (600 / r.fps));
  return std::chrono::duration_cast<TickDuration>(d).count();
}

// The fields of a tick count, by the standard library's split of a duration.
at::TimeFields chronoFields(std::int64_t t, const at::FrameRate& r) {
  const std::chrono::hh_mm_ss<TickDuration> hms{TickDuration(t)};
  // hh_mm_ss keeps its subseconds in decimal units: take them back in ticks.
  const auto sub = TickDuration(t) - std::chrono::floor<std::chrono::seconds>(TickDuration(t));
  const auto frames = sub.count() * r.fps / 600;
  return {hms.hours().count(), hms.minutes().count(), hms.seconds().count(), frames};
}

const int kSettings[] = {0, 4, 5};

}  // namespace

TEST(AutomationTime, FrameRateOfSetting) {
  struct Case { int setting, fps, unit, last; };
  const Case cases[] = {{0, 30, 20, 29}, {3, 30, 20, 29}, {4, 25, 24, 24},
                        {5, 24, 25, 23}, {6, 30, 20, 29}, {-1, 30, 20, 29}};
  for (auto c : cases) {
    const auto r = at::frameRateOfSetting(c.setting);
    EXPECT_EQ(r.fps, c.fps) << c.setting;
    EXPECT_EQ(r.unit, c.unit) << c.setting;
    EXPECT_EQ(r.lastFrame, c.last) << c.setting;
    EXPECT_EQ(at::frameRateOfFps(r.fps).unit, r.unit);
  }
}

TEST(AutomationTime, RandomTimesAgreeWithTheClockAndRoundTrip) {
  std::mt19937_64 rng(64);
  std::uniform_int_distribution<std::int64_t> ticks(0, at::kTimeMask);
  for (int s : kSettings) {
    const auto r = at::frameRateOfSetting(s);
    for (int i = 0; i < 20000; ++i) {
      const std::int64_t t = ticks(rng);
      const auto f = at::fieldsOfTicks(t, r);
      ASSERT_EQ(f, chronoFields(t, r)) << "fps " << r.fps << " t " << t;
      // Back to ticks: the start of the frame the time falls in.
      ASSERT_EQ(at::ticksOf(f, r), t - (t % 600) % r.unit) << "fps " << r.fps << " t " << t;
      // Frame counts round trip exactly.
      const std::int64_t n = t / r.unit;
      ASSERT_EQ(at::framesOf(at::fieldsOfFrames(n, r), r), n);
    }
  }
}

TEST(AutomationTime, TotalsOfExtremeFieldsDoNotWrap) {
  // The fields accept -32768..32767: totals go far beyond 32 bits either way.
  const at::TimeFields cases[] = {{32767, 32767, 32767, 32767},  {-32768, -32768, -32768, -32768},
                                  {994, 0, 0, 0},                {7158, 0, 0, 0},
                                  {32767, -32768, 32767, -32768}, {0, 0, 0, -1}};
  for (int s : kSettings) {
    const auto r = at::frameRateOfSetting(s);
    for (const auto& f : cases) {
      EXPECT_EQ(at::ticksOf(f, r), chronoTicks(f, r)) << f.hours << " h at " << r.fps;
      const std::int64_t frames =
          std::chrono::duration_cast<std::chrono::seconds>(std::chrono::hours(f.hours) +
                                                           std::chrono::minutes(f.minutes) +
                                                           std::chrono::seconds(f.seconds))
                  .count() * r.fps + f.frames;
      EXPECT_EQ(at::framesOf(f, r), frames);
    }
    EXPECT_GT(at::ticksOf({32767, 0, 0, 0}, r), std::int64_t(INT32_MAX));
    // The largest 27-bit start in frames, where 32 bits would overflow.
    EXPECT_EQ(at::frameOfTicks(at::kTimeMask, r), std::int64_t(at::kTimeMask) * r.fps / 600);
  }
}

TEST(AutomationTime, DopplerLimits) {
  struct Case { int setting; std::int64_t start, end, span; };
  const Case cases[] = {{0, 51119980, 51191960, 71980},
                        {4, 51119976, 51191952, 71976},
                        {5, 51119975, 51191950, 71975}};
  for (auto c : cases) {
    const auto r = at::frameRateOfSetting(c.setting);
    EXPECT_EQ(at::latestDopplerStart(r), c.start) << r.fps;
    EXPECT_EQ(at::latestDopplerEnd(r), c.end) << r.fps;
    EXPECT_EQ(at::longestDopplerSpan(r), c.span) << r.fps;
    EXPECT_EQ(at::fieldsOfTicks(c.start, r), (at::TimeFields{23, 39, 59, r.lastFrame}));
    EXPECT_EQ(at::fieldsOfTicks(c.end, r), (at::TimeFields{23, 41, 59, r.lastFrame - 1}));
    EXPECT_EQ(at::fieldsOfTicks(c.span, r), (at::TimeFields{0, 1, 59, r.lastFrame}));
  }
  EXPECT_EQ(at::kTransitWindow, chronoTicks({0, 20, 0, 0}, at::frameRateOfSetting(0)));
}

TEST(AutomationTime, RoomStartAndFrames) {
  const auto r30 = at::frameRateOfSetting(0);
  EXPECT_EQ(at::latestRoomStart(r30), 51839980);
  EXPECT_EQ(at::fieldsOfTicks(51839980, r30), (at::TimeFields{23, 59, 59, 29}));
  EXPECT_EQ(at::latestRoomStart(at::frameRateOfSetting(4)), 51839976);
  EXPECT_EQ(at::latestRoomStart(at::frameRateOfSetting(5)), 51839975);
  // A start of 6,000 ticks is frame 300; key 1 150 frames later shows 0:00:15:00; an end stored
  // as 599 (frames after the start, minus one) shows 0:00:30:00.
  EXPECT_EQ(at::frameOfTicks(6000, r30), 300);
  EXPECT_EQ(at::fieldsOfFrames(300 + 150, r30), (at::TimeFields{0, 0, 15, 0}));
  EXPECT_EQ(at::fieldsOfFrames(300 + 599 + 1, r30), (at::TimeFields{0, 0, 30, 0}));
  EXPECT_EQ(at::deltaFramesOf(0, 5, 0, r30), 150);
  // At 25 fps the same start is frame 250.
  EXPECT_EQ(at::frameOfTicks(6000, at::frameRateOfSetting(4)), 250);
}

TEST(AutomationTime, HalvesAndTimeCode) {
  for (std::int64_t v : {std::int64_t(0), std::int64_t(0x3fff), std::int64_t(0x4000),
                         std::int64_t(51119980), at::kTimeMask | at::kTriggerFlag}) {
    const auto h = at::splitHalves(v);
    EXPECT_LE(h.high, 0x3fff);
    EXPECT_LE(h.low, 0x3fff);
    EXPECT_EQ(at::joinHalves(h.high, h.low), v);
  }
  // Bytes from the highest: hours, minutes, seconds, frames, each unsigned.
  EXPECT_EQ(at::unpackTimeCode(0x01020304), (at::TimeFields{1, 2, 3, 4}));
  EXPECT_EQ(at::unpackTimeCode(int(0x81FF0A1D)), (at::TimeFields{129, 255, 10, 29}));
  EXPECT_EQ(at::clampTicks(-5, 0, 10), 0);
  EXPECT_EQ(at::clampTicks(15, 0, 10), 10);
  // A top below the bottom holds every time at the bottom.
  EXPECT_EQ(at::clampTicks(5, 10, 0), 10);
  EXPECT_EQ(at::clampTicks(-5, 10, 0), 10);
  // Each half keeps its own 14 bits: what lies above them is cut, not carried into the other.
  EXPECT_EQ(at::joinHalves(1, 0x4005), (std::int64_t(1) << 14) | 5);
  EXPECT_EQ(at::joinHalves(0, 0x4005), 5);
  EXPECT_EQ(at::joinHalves(0x4001, 2), (std::int64_t(1) << 14) | 2);
  EXPECT_EQ(at::splitHalves(std::int64_t(0x3) << 28).high, 0);
}
