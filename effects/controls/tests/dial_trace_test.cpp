// The knob's drag apart from the widget: it follows the pointer's movement around the centre,
// stops exactly on a limit, ignores a jump, turns finer by the magnification, grabs the pointer
// from the opposite side, and mirrors for a counter-clockwise knob.
#include "dial_angles.h"
#include "dial_trace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace dialangles;

constexpr TPoint kCentre{1000, 1000};
// Far out, so that the whole pixels the trace works in keep the angles within a tenth of a degree.
constexpr double kRadius = 800;
constexpr double kNear = 0.1;

TPoint at(double degrees, double radius = kRadius) {
  const double a = degrees * kPi / 180;
  return {kCentre.x + radius * std::sin(a), kCentre.y - radius * std::cos(a)};
}

TAngleTrace::TStart startAt(double knob, double pointer) {
  TAngleTrace::TStart s;
  s.centre = kCentre;
  s.lower = radians(-135);
  s.upper = radians(135);
  s.knob = radians(knob);
  s.pointer = at(pointer);
  return s;
}

TEST(DialTrace, AnglesOfPointsRunClockwiseFromTwelveOClock) {
  const struct {
    TPoint p;
    double degrees;
  } cases[] = {{{0, -1}, 0}, {{1, 0}, 90}, {{0, 1}, 180}, {{-1, 0}, -90}, {{1, -1}, 45}};
  for (auto c : cases) {
    double a = 0;
    ASSERT_TRUE(angleOf(c.p, {0, 0}, &a));
    EXPECT_NEAR(a * 180 / kPi, c.degrees, 1e-12);
  }
  double a = 0;
  EXPECT_FALSE(angleOf({3, 4}, {3, 4}, &a)) << "the centre has no angle";
}

TEST(DialTrace, TheKnobFollowsTheMovementNotThePointersAngle) {
  TAngleTrace trace;
  // Grabbed 60 degrees beside the knob's pointer: moving 30 degrees turns it 30 degrees.
  ASSERT_NEAR(trace.start(startAt(0, 60)), 0, 1e-12);
  EXPECT_NEAR(trace.trace(at(90), false, 0.25), 30, kNear);
  EXPECT_NEAR(trace.trace(at(100), false, 0.25), 40, kNear);
}

TEST(DialTrace, ADragPastALimitStopsExactlyOnItAndWaits) {
  TAngleTrace trace;
  trace.start(startAt(0, 0));
  double knob = 0;
  for (double p = -10; p >= -130; p -= 10) knob = trace.trace(at(p), false, 0.25);
  EXPECT_NEAR(knob, -130, kNear);
  // The step that passes the limit ends on it, exactly.
  EXPECT_DOUBLE_EQ(trace.trace(at(-142), false, 0.25), degrees(radians(-135)));
  // On round the bottom and up the other side: the knob does not jump to the other end.
  for (double p = -150; p >= -300; p -= 10)
    EXPECT_DOUBLE_EQ(trace.trace(at(p), false, 0.25), degrees(radians(-135))) << p;
}

TEST(DialTrace, ADragPastTheUpperLimitStopsOnItToo) {
  TAngleTrace trace;
  trace.start(startAt(0, 0));
  double knob = 0;
  for (double p = 10; p <= 130; p += 10) knob = trace.trace(at(p), false, 0.25);
  EXPECT_NEAR(knob, 130, kNear);
  EXPECT_DOUBLE_EQ(trace.trace(at(142), false, 0.25), degrees(radians(135)));
  for (double p = 150; p <= 300; p += 10)
    EXPECT_DOUBLE_EQ(trace.trace(at(p), false, 0.25), degrees(radians(135))) << p;
}

// Pressed beyond the stopped knob, the pointer circles away from the arc and comes back: it never
// passed the knob, so the knob stays on its limit all the way.
TEST(DialTrace, APointerCirclingAwayFromAStoppedKnobAndBackLeavesIt) {
  TAngleTrace trace;
  trace.start(startAt(-135, -150));
  const double limit = degrees(radians(-135));
  for (double p = -160; p >= -390; p -= 10)
    EXPECT_DOUBLE_EQ(trace.trace(at(p), false, 0.25), limit) << "away " << p;
  for (double p = -380; p <= -150; p += 10)
    EXPECT_DOUBLE_EQ(trace.trace(at(p), false, 0.25), limit) << "back " << p;
}

TEST(DialTrace, ASweepOfMoreThanThreeEighthsOfATurnIsNoMovement) {
  TAngleTrace trace;
  trace.start(startAt(0, 0));
  EXPECT_NEAR(trace.trace(at(140), false, 0.25), 0, 1e-12) << "a jump";
  TAngleTrace near;
  near.start(startAt(0, 0));
  EXPECT_NEAR(near.trace(at(130), false, 0.25), 130, kNear) << "a long but possible move";
}

TEST(DialTrace, AFineDragTurnsByTheMagnification) {
  TAngleTrace trace;
  trace.start(startAt(20, 20));
  EXPECT_NEAR(trace.trace(at(60), true, 0.25), 30, kNear) << "40 degrees of pointer, 10 of knob";
  EXPECT_NEAR(trace.trace(at(20), true, 0.5), 10, kNear);
}

TEST(DialTrace, APressOppositeThePointerGrabsItThroughTheCentre) {
  TAngleTrace::TStart s = startAt(30, 210);
  s.opposite = true;
  TAngleTrace trace;
  trace.start(s);
  EXPECT_TRUE(trace.grabbedOpposite());
  // The pointer moves on the far side; the knob turns with its reflection.
  EXPECT_NEAR(trace.trace(at(230), false, 0.25), 50, kNear);

  // Across the bottom the distance of the angles is what counts.
  TAngleTrace::TStart bottom = startAt(-175, 10);
  bottom.lower = radians(-180);
  bottom.opposite = true;
  TAngleTrace acrossBottom;
  acrossBottom.start(bottom);
  EXPECT_TRUE(acrossBottom.grabbedOpposite());
  // Too far from the opposite point: a plain grab.
  TAngleTrace::TStart beside = startAt(30, 160);
  beside.opposite = true;
  TAngleTrace plain;
  plain.start(beside);
  EXPECT_FALSE(plain.grabbedOpposite());
}

TEST(DialTrace, ACounterClockwiseKnobTracesItsPointerMirrored) {
  TAngleTrace::TStart s = startAt(0, 180);
  s.clockwise = false;
  TAngleTrace trace;
  trace.start(s);
  // On screen the pointer moves from the bottom towards the right; mirrored, from the top.
  EXPECT_NEAR(trace.trace(at(170), false, 0.25), 10, kNear);
}

TEST(DialTrace, ReanchoringPutsTheKnobBackUnderThePointerAsGrabbed) {
  TAngleTrace trace;
  trace.start(startAt(0, 30));
  trace.trace(at(40), true, 0.25);
  trace.trace(at(70), true, 0.25);
  EXPECT_NEAR(trace.knobDegrees(), 10, kNear);
  ASSERT_TRUE(trace.reanchor());
  EXPECT_NEAR(trace.knobDegrees(), 40, kNear) << "the press held the knob 30 degrees behind";
}

TEST(DialTrace, SegmentsCrossWhereTheyMeet) {
  TPoint x;
  ASSERT_TRUE(segmentCrossing({0, 0}, {10, 10}, {0, 10}, {10, 0}, &x));
  EXPECT_NEAR(x.x, 5, 1e-12);
  EXPECT_NEAR(x.y, 5, 1e-12);
  EXPECT_FALSE(segmentCrossing({0, 0}, {1, 1}, {5, 0}, {6, 0}, &x));
  EXPECT_FALSE(segmentCrossing({0, 0}, {1, 0}, {0, 1}, {1, 1}, &x)) << "parallel";
  // A segment that starts on the other crosses it at its start.
  ASSERT_TRUE(segmentCrossing({5, 5}, {5, 10}, {0, 5}, {10, 5}, &x));
  EXPECT_NEAR(x.x, 5, 1e-12);
  EXPECT_NEAR(x.y, 5, 1e-12);
}

}  // namespace
