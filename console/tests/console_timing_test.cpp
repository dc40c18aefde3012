// The console's own work at exact instants: a meter group at exactly its time-out, a request
// right after a stop, time code over a day, and the manual clock the link runs on.
#include "console_fixture.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include <memory/element_ids.h>

namespace console::testing {
namespace {

using namespace std::chrono_literals;
using Received = CConsoleSim::Received;

// The levels of each meter data message the console sent since the last take (0-4,095 each).
std::vector<std::vector<int>> meterData(CollectingConsole& c) {
  std::vector<std::vector<int>> out;
  for (const auto& m : c.take()) {
    const auto parsed = memapi::parseSysex(m, 0);
    if (!parsed || !std::holds_alternative<memapi::MeterDataMsg>(*parsed)) continue;
    const auto& data = std::get<memapi::MeterDataMsg>(*parsed);
    std::vector<int> levels;
    for (size_t i = 0; i < data.readingCount(); ++i)
      levels.push_back(data.readings[2 * i] << 7 | data.readings[2 * i + 1]);
    out.push_back(levels);
  }
  return out;
}

// A request key as the wire carries it: type, group, first channel and channel count.
uint32_t rawKey(uint32_t type, uint32_t group, uint32_t first, uint32_t count) {
  return type << 24 | group << 16 | first << 8 | count;
}

TEST(ConsoleTiming, AMeterGroupLivesUntilExactlyItsTimeOut) {
  const uint32_t key = memapi::meterGroupKey(mem::kMeterInputRaw, 0, 0);
  {
    // The group's end is due one tick after its time-out, even when meters are due later.
    CollectingConsole slow;
    auto t = slow.sim.timing();
    t.meterInterval = 1h;
    slow.sim.setTiming(t);
    ASSERT_EQ(slow.receive(memapi::buildMeterRequest(0, key), kT0), Received::kApplied);
    slow.sim.tick(kT0);
    ASSERT_EQ(meterData(slow).size(), 1u);
    EXPECT_EQ(slow.sim.nextDue(), kT0 + t.meterTimeout + SimDuration(1));
  }
  CollectingConsole c;
  const SimDuration timeout = c.sim.timing().meterTimeout;
  ASSERT_EQ(c.receive(memapi::buildMeterRequest(0, key), kT0), Received::kApplied);
  c.sim.tick(kT0);
  ASSERT_EQ(meterData(c).size(), 1u);
  c.sim.tick(kT0 + timeout);
  EXPECT_EQ(meterData(c).size(), 1u) << "at exactly its time-out the group is still sent";
  EXPECT_EQ(c.sim.meterGroups().size(), 1u);
  c.sim.tick(kT0 + timeout + SimDuration(1));
  EXPECT_TRUE(meterData(c).empty());
  EXPECT_TRUE(c.sim.meterGroups().empty());
}

TEST(ConsoleTiming, ARequestRightAfterAStopIsSentAtOnce) {
  CollectingConsole c;
  const uint32_t key = memapi::meterGroupKey(mem::kMeterInputRaw, 0, 0);
  ASSERT_EQ(c.receive(memapi::buildMeterRequest(0, key), kT0), Received::kApplied);
  c.sim.tick(kT0);
  ASSERT_EQ(meterData(c).size(), 1u);
  ASSERT_EQ(c.receive(memapi::buildMeterStopRequest(0), kT0 + 10ms), Received::kApplied);
  ASSERT_EQ(c.receive(memapi::buildMeterRequest(0, key), kT0 + 20ms), Received::kApplied);
  EXPECT_EQ(c.sim.nextDue(), kT0 + 20ms);
  c.sim.tick(kT0 + 20ms);
  EXPECT_EQ(meterData(c).size(), 1u) << "not held to the meter instant of before the stop";
}

TEST(ConsoleTiming, MeterReadingsOfAGroup) {
  CollectingConsole c;
  struct Case {
    const char* what;
    uint32_t key;
    size_t readings;  // 0: no meter data at all
  };
  const Case cases[] = {
      {"a group of no channels", rawKey(0, 0, 0, 0), 0},
      {"one channel", rawKey(0, 0, 3, 1), 1},
      {"exactly the forty of a group", rawKey(0, 0, 0, 40), 40},
      {"more than a group holds", rawKey(0, 0, 0, 60), 40},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_EQ(c.receive(memapi::buildMeterRequest(0, k.key), kT0), Received::kApplied);
    c.sim.tick(kT0);
    const auto data = meterData(c);
    if (k.readings == 0) {
      EXPECT_TRUE(data.empty());
    } else {
      ASSERT_EQ(data.size(), 1u);
      EXPECT_EQ(data[0].size(), k.readings);
    }
    ASSERT_EQ(c.receive(memapi::buildMeterStopRequest(0), kT0), Received::kApplied);
  }
}

TEST(ConsoleTiming, MeterLevelsSpanTheScaleAndDifferFromChannelToChannel) {
  CollectingConsole c;
  ASSERT_EQ(c.receive(memapi::buildMeterRequest(0, rawKey(0, 0, 0, 8)), kT0), Received::kApplied);
  int highest = 0;
  bool channelsDiffer = false;
  for (int step = 0; step < 200; ++step) {
    c.sim.tick(kT0 + step * 50ms);
    for (const auto& levels : meterData(c)) {
      for (int level : levels) {
        EXPECT_LE(level, 4095);
        highest = std::max(highest, level);
        channelsDiffer = channelsDiffer || level != levels[0];
      }
    }
  }
  EXPECT_GT(highest, 3500) << "the top of the scale is reached";
  EXPECT_TRUE(channelsDiffer);
}

TEST(ConsoleTiming, IntervalsAreAtLeastAMillisecond) {
  CollectingConsole c;
  auto t = c.sim.timing();
  t.meterInterval = SimDuration::zero();
  t.timeCodeInterval = SimDuration::zero();
  c.sim.setTiming(t);
  EXPECT_EQ(c.sim.timing().meterInterval, 1ms);
  EXPECT_EQ(c.sim.timing().timeCodeInterval, 1ms);
}

TEST(ConsoleTiming, TimeCodeRunsFromItsFirstRequestAndWrapsAfterADay) {
  CollectingConsole c;
  ASSERT_EQ(c.receive(memapi::buildTimeCodeRequest(0, true), kT0), Received::kApplied);
  EXPECT_EQ(c.sim.nextDue(), kT0) << "the first frame is due at once";
  // A second request while it runs does not start it again.
  ASSERT_EQ(c.receive(memapi::buildTimeCodeRequest(0, true), kT0 + 10s), Received::kApplied);
  c.sim.tick(kT0 + 24h + 3661s);
  const auto sent = c.take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Bytes(sent[0].begin() + 7, sent[0].end()), (Bytes{1, 1, 1, 0, 0xF7}));
}

TEST(ConsoleTiming, TheManualClockMovesOnlyForwardAndWakesItsWaiters) {
  struct Waiter : ISimClock::IWaiter {
    int moved = 0;
    void timeMoved() override { ++moved; }
  };
  CManualClock clock;
  auto waiter = std::make_shared<Waiter>();
  clock.addWaiter(waiter);
  const SimTime start = clock.now();
  clock.advance(-5s);
  ASSERT_EQ(clock.now(), start);
  clock.advance(2s);
  ASSERT_EQ(clock.now(), start + 2s);
  EXPECT_EQ(waiter->moved, 2);

  // A deadline that has come does not wait for the clock to move.
  std::mutex m;
  std::condition_variable cv;
  std::unique_lock lock(m);
  clock.waitUntil(lock, cv, clock.now());
  clock.waitUntil(lock, cv, start);
  SUCCEED();
}

}  // namespace
}  // namespace console::testing
