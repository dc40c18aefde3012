// The pitch graph's curve over a computed movement: the transit marker, the flat line where there
// is no pitch to show, and the doppler shift of a source passing by.
#include "pitch_curve.h"
#include "trajectory_geometry.h"

#include <gtest/gtest.h>

namespace {

using AutoDopplerHelpers::PositionQueue;

constexpr long kSecond = 600;
constexpr int kMid = 32;  // (78 - 13) / 2

// A source passing 20 m east of the listener, southwards, at 100 km/h, 30 frames per second.
struct Pass {
  atdp::Movement movement;
  PositionQueue queue;
  atdp::PitchInput pitch;

  Pass(long before, long after, int framesSetting = 0) {
    movement.trajectory = {90, 64, {200, 0}};
    movement.speed = 100;
    movement.framesSetting = framesSetting;
    movement.transitTime = 20 * kSecond;
    movement.startTime = movement.transitTime - before;
    movement.endTime = movement.transitTime + after;
    movement.transitPoint = {200, 0};
    (void)atdp::calcPoints(movement, queue);
    pitch.trajectory = movement.trajectory;
    pitch.speed = movement.speed;
    pitch.framesSetting = movement.framesSetting;
    pitch.startTime = movement.startTime;
    pitch.transitTime = movement.transitTime;
    pitch.endTime = movement.endTime;
  }
  atdp::PitchCurve curve() const { return atdp::calculatePitch(pitch, queue); }
};

bool flat(const atdp::PitchCurve& c) {
  for (int v : c.values)
    if (v != kMid) return false;
  return c.values.size() == 103u;
}

TEST(PitchCurve, TheMarkerStandsAtTheTransitsShareOfTheMovement) {
  const struct {
    long before, after;
    int marker;
  } cases[] = {{5 * kSecond, 5 * kSecond, 51},  {2 * kSecond, 8 * kSecond, 20},
               {0, 10 * kSecond, 0},            {10 * kSecond, 0, 103},
               {-1 * kSecond, 5 * kSecond, -1}, {5 * kSecond, -1 * kSecond, -1},
               {0, 0, -1}};
  for (auto c : cases) {
    const Pass pass(c.before, c.after);
    EXPECT_EQ(pass.curve().marker, c.marker) << c.before << " / " << c.after;
  }
}

// A source coming closer sounds higher (the curve above the middle), one going away lower.
TEST(PitchCurve, ThePitchFallsAsTheSourcePasses) {
  const Pass pass(10 * kSecond, 10 * kSecond);
  const atdp::PitchCurve c = pass.curve();
  ASSERT_EQ(c.values.size(), 103u);
  EXPECT_LT(c.values[0], kMid);
  EXPECT_GT(c.values[102], kMid);
  for (size_t x = 1; x < c.values.size(); ++x)
    EXPECT_GE(c.values[x], c.values[x - 1]) << "column " << x;
  // 100 km/h against 340 m/s, far from the listener: about a tenth of an octave either way.
  EXPECT_NEAR(c.values[0], kMid - 4, 1);
  EXPECT_NEAR(c.values[102], kMid + 4, 1);
}

TEST(PitchCurve, FlatWhereThereIsNoPitchToShow) {
  {
    Pass off(5 * kSecond, 5 * kSecond);
    off.pitch.doppler = false;
    const atdp::PitchCurve c = off.curve();
    EXPECT_TRUE(flat(c));
    EXPECT_EQ(c.marker, 51) << "the marker stays";
  }
  {
    const Pass same(0, 0);
    EXPECT_TRUE(flat(same.curve())) << "start equal to end";
  }
  {
    Pass stale(5 * kSecond, 5 * kSecond);
    stale.pitch.endTime += 2 * kSecond;  // the field not recomputed yet
    EXPECT_TRUE(flat(stale.curve())) << "a queue shorter than the movement";
  }
  {
    Pass none(5 * kSecond, 5 * kSecond);
    none.queue.clear();
    EXPECT_TRUE(flat(none.curve())) << "no queue at all";
  }
}

// Every frame rate counts the frames of its own ticks; a queue holding just the movement's frames
// is enough.
TEST(PitchCurve, EachFrameRateCountsItsOwnFrames) {
  for (int setting : {0, 4, 5}) {
    const Pass pass(5 * kSecond, 5 * kSecond, setting);
    EXPECT_FALSE(flat(pass.curve())) << "setting " << setting;
  }
  Pass exact(5 * kSecond, 5 * kSecond);
  exact.queue.pop_back();  // 300 frames of 20 ticks in ten seconds
  EXPECT_FALSE(flat(exact.curve()));
  // 245 frames: short of the 250 frames of 24 ticks, enough for the 240 frames of 25 ticks.
  Pass ticks24(5 * kSecond, 5 * kSecond, 4);
  ASSERT_GE(ticks24.queue.size(), 245u);
  ticks24.queue.resize(245);
  EXPECT_TRUE(flat(ticks24.curve()));
  ticks24.pitch.framesSetting = 5;
  EXPECT_FALSE(flat(ticks24.curve()));
}

// Whole hours count: a movement of an hour and ten seconds needs every one of its frames.
TEST(PitchCurve, TheDurationCountsWholeHours) {
  Pass pass(0, 10 * kSecond);
  pass.pitch.endTime += 3600 * kSecond;  // the queue holds ten seconds only
  EXPECT_TRUE(flat(pass.curve()));
}

}  // namespace
