// The hand-driven clock the controls' timers run on in tests: timers fire in the order of their
// times, timers of one time in the order they were started, none whose context is gone.
#include <effectcontrols/control_clock.h>

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <string>

namespace {

using effectcontrols::CManualControlClock;

TEST(ManualControlClock, FiresByTimeThenByStartAtTheirOwnInstant) {
  CManualControlClock clock;
  QObject context;
  std::string fired;
  std::vector<std::int64_t> at;
  const auto timer = [&](int ms, char name) {
    clock.startTimer(&context, ms, [&, name] {
      fired += name;
      at.push_back(clock.now());
    });
  };
  timer(20, 'c');
  timer(10, 'a');
  timer(10, 'b');
  timer(30, 'd');
  clock.advance(29);
  EXPECT_EQ(fired, "abc");
  EXPECT_EQ(at, (std::vector<std::int64_t>{10, 10, 20}));
  EXPECT_EQ(clock.now(), 29);
  // A timer due exactly at the end of an advance fires within it.
  clock.advance(1);
  EXPECT_EQ(fired, "abcd");
  EXPECT_EQ(clock.pending(), 0);
}

TEST(ManualControlClock, ATimerStartedByATimerCountsFromItsInstant) {
  CManualControlClock clock;
  QObject context;
  std::int64_t second = -1;
  clock.startTimer(&context, 10, [&] {
    clock.startTimer(&context, 5, [&] { second = clock.now(); });
  });
  clock.advance(15);
  EXPECT_EQ(second, 15);
}

TEST(ManualControlClock, ATimerWhoseContextIsGoneDoesNotFire) {
  CManualControlClock clock;
  auto context = std::make_unique<QObject>();
  QObject other;
  int fired = 0;
  clock.startTimer(context.get(), 10, [&] { ++fired; });
  clock.startTimer(&other, 10, [&] { fired += 10; });
  context.reset();
  clock.advance(10);
  EXPECT_EQ(fired, 10);
  EXPECT_EQ(clock.pending(), 0);
}

}  // namespace
