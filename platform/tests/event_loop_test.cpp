/*
 * Runs timers on the main event loop for short real-time spans and counts their callbacks. Each
 * test installs timers that share one callback, lets the loop run, then checks the calls made and
 * the timers still installed. The loop is shared by the tests, so a timer left installed outlasts
 * its test.
 */
#include <platform/event_loop.h>

#include <gtest/gtest.h>

#include <thread>

using namespace platform;
using namespace std::chrono_literals;

namespace {

struct Counter {
  int calls = 0;
  EventLoopTimerRef removeOnCall = nullptr;
};

void count(EventLoopTimerRef, void* user) {
  auto* c = static_cast<Counter*>(user);
  ++c->calls;
  // Runs while the loop is still inside this timer's own callback, so removal must work from
  // there.
  if (c->removeOnCall) RemoveEventLoopTimer(c->removeOnCall);
}

}  // namespace

TEST(EventLoop, RepeatingTimerFiresUntilRemoved) {
  Counter c;
  EventLoopTimerRef t = nullptr;
  ASSERT_EQ(
      InstallEventLoopTimer(GetMainEventLoop(), 0, 0.001, NewEventLoopTimerUPP(count), &c, &t),
      kNoErr);
  EXPECT_EQ(InstalledTimerCount(GetMainEventLoop()), 1);
  RunEventLoopFor(GetMainEventLoop(), 30ms);
  // At 1 ms apart, 30 ms has room for about 30 calls; asking for 5 tolerates a slow machine.
  EXPECT_GE(c.calls, 5);
  EXPECT_EQ(RemoveEventLoopTimer(t), kNoErr);
  const int before = c.calls;
  RunEventLoopFor(GetMainEventLoop(), 5ms);
  EXPECT_EQ(c.calls, before);
  EXPECT_EQ(InstalledTimerCount(GetMainEventLoop()), 0);
  EXPECT_EQ(RemoveEventLoopTimer(t), kParamErr) << "a removed timer is gone";
}

TEST(EventLoop, OneShotAndDelayAndSelfRemoval) {
  Counter once, later, self;
  EventLoopTimerRef selfTimer = nullptr;
  InstallEventLoopTimer(GetMainEventLoop(), 0, 0, count, &once, nullptr);
  InstallEventLoopTimer(GetMainEventLoop(), 3600, 0, count, &later, nullptr);
  InstallEventLoopTimer(GetMainEventLoop(), 0, 0.001, count, &self, &selfTimer);
  // The reference exists only after the install, so it is stored before the loop first runs.
  self.removeOnCall = selfTimer;
  RunEventLoopFor(GetMainEventLoop(), 10ms);
  EXPECT_EQ(once.calls, 1);
  EXPECT_EQ(later.calls, 0);
  EXPECT_EQ(self.calls, 1);
  // Only the hour-long timer is left: the one-shot went after firing, the third removed itself.
  EXPECT_EQ(InstalledTimerCount(GetMainEventLoop()), 1);
}

TEST(EventLoop, RejectsBadArguments) {
  EXPECT_EQ(InstallEventLoopTimer(nullptr, 0, 1, count, nullptr, nullptr), kParamErr);
  EXPECT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 0, 1, nullptr, nullptr, nullptr), kParamErr);
  EXPECT_EQ(InstallEventLoopTimer(GetMainEventLoop(), -1, 1, count, nullptr, nullptr), kParamErr);
  EXPECT_EQ(RemoveEventLoopTimer(nullptr), kParamErr);
}
