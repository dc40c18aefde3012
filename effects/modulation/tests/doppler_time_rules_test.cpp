// The auto doppler's time rules: limits, moving the start, the refresh boundary.
#include "doppler_time_rules.h"

#include <gtest/gtest.h>

namespace at = effectcontrols::automation_time;
namespace dt = modulation::doppler_time;

namespace {

const at::FrameRate k30 = at::frameRateOfSetting(0);
const at::FrameRate k25 = at::frameRateOfSetting(4);
const at::FrameRate k24 = at::frameRateOfSetting(5);

at::Ticks secs(int s) {
  return at::Ticks(s) * 600;
}

}  // namespace

TEST(DopplerTimeRules, StartIsLimitedWithoutWrapping) {
  struct Case { at::TimeFields typed; at::FrameRate rate; at::Ticks stored; };
  const Case cases[] = {
      {{23, 59, 59, 29}, k30, 51119980},
      {{23, 59, 59, 24}, k25, 51119976},
      {{23, 59, 59, 23}, k24, 51119975},
      {{0, 0, 10, 0}, k30, 6000},
      {{0, 75, 0, 0}, k30, secs(75 * 60)},
      // Beyond 32 bits: 32767 hours would wrap to a "valid" time in 32-bit arithmetic.
      {{32767, 32767, 32767, 32767}, k30, 51119980},
      {{7158, 0, 0, 0}, k30, 51119980},
      {{-32768, 0, 0, 0}, k30, 0},
      {{0, 0, 0, -1}, k30, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dt::limitStart(at::ticksOf(c.typed, c.rate), false, c.rate), c.stored)
        << c.typed.hours << ":" << c.typed.minutes << " at " << c.rate.fps;
  EXPECT_EQ(at::fieldsOfTicks(51119980, k30), (at::TimeFields{23, 39, 59, 29}));
}

TEST(DopplerTimeRules, TriggerIsBit27AndNeverSpills) {
  EXPECT_EQ(dt::limitStart(6000, true, k30), 6000 | at::kTriggerFlag);
  // A captured time code of 63 hours and more lies beyond 27 bits: limited to the latest start,
  // the flag untouched.
  const at::Ticks captured = at::ticksOf({63, 0, 0, 0}, k30);
  EXPECT_GT(captured, at::kTimeMask);
  EXPECT_EQ(dt::limitStart(captured, false, k30), 51119980);
  EXPECT_EQ(dt::limitStart(at::ticksOf({255, 255, 255, 255}, k30), true, k30),
            51119980 | at::kTriggerFlag);
}

TEST(DopplerTimeRules, MovingTheStartMovesTransitAndEnd) {
  dt::StoredTimes t{secs(10), secs(15), secs(20)};
  t = dt::moveStart(t, dt::limitStart(secs(30), false, k30));
  EXPECT_EQ(t, (dt::StoredTimes{secs(30), secs(35), secs(40)}));
  t = dt::moveStart(t, dt::limitStart(secs(5), false, k30));
  EXPECT_EQ(t, (dt::StoredTimes{secs(5), secs(10), secs(15)}));
  // Neither goes below 0: a capture at 0:00:00:00 with the transit a second before the start.
  t = dt::moveStart({secs(2), secs(1), secs(12)}, dt::limitStart(0, false, k30));
  EXPECT_EQ(t, (dt::StoredTimes{0, 0, secs(10)}));
  // The trigger flag of either start does not count as time.
  t = dt::moveStart({secs(2) | at::kTriggerFlag, secs(3), secs(4)},
                    dt::limitStart(secs(4), true, k30));
  EXPECT_EQ(t, (dt::StoredTimes{secs(4) | at::kTriggerFlag, secs(5), secs(6)}));
  // A stored value near the top of the 28 bits is not wrapped by the move.
  t = dt::moveStart({0, dt::kLargestStored, 0}, secs(100));
  EXPECT_EQ(t.transit, dt::kLargestStored);
}

TEST(DopplerTimeRules, TransitAndEndLimits) {
  const at::Ticks s = secs(10);
  EXPECT_EQ(dt::limitTransit(s + secs(25 * 60), s), s + 720000);
  EXPECT_EQ(dt::limitTransit(s - secs(25 * 60), s + 900000), s + 900000 - 720000);
  EXPECT_EQ(dt::limitTransit(-secs(5), s), 0);
  EXPECT_EQ(dt::limitTransit(secs(12), s), secs(12));
  struct Case { at::Ticks typed; at::FrameRate rate; at::Ticks stored; };
  const Case ends[] = {{s + secs(180), k30, s + 71980}, {s + secs(180), k25, s + 71976},
                       {s + secs(180), k24, s + 71975}, {s - secs(1), k30, s},
                       {s + secs(30), k30, s + secs(30)}};
  for (const auto& c : ends) EXPECT_EQ(dt::limitEnd(c.typed, s, c.rate), c.stored) << c.typed;
  // The latest end wins over a start typed later still.
  EXPECT_EQ(dt::limitEnd(at::ticksOf({30000, 0, 0, 0}, k30), 51119980, k30), 51191960);
  // Also when the start shown lies past the latest start: the end stops at the latest end.
  EXPECT_EQ(dt::limitEnd(at::ticksOf({30000, 0, 0, 0}, k30), 51150000, k30), 51191960);
  // Nothing above the largest value the two halves hold is written.
  EXPECT_EQ(dt::limitTransit(0xfffffff + 500, 0xfffffff - 100), 0xfffffff);
  EXPECT_EQ(dt::limitTransit(0xfffffff, 0xfffffff), 0xfffffff);
}

TEST(DopplerTimeRules, RefreshBoundaryAt72000Ticks) {
  const dt::StoredTimes exact{secs(1), secs(2), secs(1) + 72000};
  EXPECT_FALSE(dt::transitRefreshes(exact));
  EXPECT_TRUE(dt::endRefreshes(exact));
  const dt::StoredTimes under{secs(1) | at::kTriggerFlag, secs(2), secs(1) + 71999};
  EXPECT_TRUE(dt::transitRefreshes(under));
  EXPECT_TRUE(dt::endRefreshes(under));
  const dt::StoredTimes over{secs(1), secs(2), secs(1) + 72001};
  EXPECT_FALSE(dt::endRefreshes(over));
  // The trigger flag is no part of the span.
  const dt::StoredTimes flaggedOver{secs(1) | at::kTriggerFlag, secs(2), secs(1) + 72001};
  EXPECT_FALSE(dt::transitRefreshes(flaggedOver));
  EXPECT_FALSE(dt::endRefreshes(flaggedOver));
}
