// The knob's angle model apart from the widget: normalisation, the mirrored arc, values to angles
// and back, the stepped switch's steps and frames, and the ranges that divide by nothing.
#include "dial_angles.h"

#include <effectcontrols/dial_high_precision.h>

#include <widgets/param_control.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace dialangles;

TEST(DialAngles, NormalisationKeepsEveryAngleInTheHalfOpenCircle) {
  const struct {
    double in, out;
  } cases[] = {{-180, 180}, {180, 180}, {190, -170}, {540, 180}, {-190, 170},
               {0, 0},      {359, -1},  {-540, 180}, {720, 0},   {135, 135}};
  for (auto c : cases) EXPECT_DOUBLE_EQ(normaliseDegrees(c.in), c.out) << c.in;
  EXPECT_DOUBLE_EQ(normaliseRadians(-kPi), kPi);
  EXPECT_DOUBLE_EQ(normaliseRadians(3 * kPi), kPi);
  EXPECT_NEAR(radians(190), -170 * kPi / 180, 1e-12);
  EXPECT_NEAR(degrees(1.5 * kPi), -90, 1e-12);
}

TEST(DialAngles, ACounterClockwiseArcIsTheClockwiseOneMirroredTopToBottom) {
  const TArc clockwise{-135, 135, true};
  const TArc mirrored{-135, 135, false};
  EXPECT_DOUBLE_EQ(clockwise.mirroredMin(), -135);
  EXPECT_DOUBLE_EQ(mirrored.mirroredMin(), -45);
  EXPECT_DOUBLE_EQ(mirrored.mirroredMax(), 45);
  EXPECT_DOUBLE_EQ(mirrored.mirrored(0), 180);
  EXPECT_DOUBLE_EQ(mirrored.mirrored(90), 90);
}

TEST(DialAngles, EveryValueComesBackFromItsAngle) {
  const struct {
    long long minimum, maximum;
    TArc arc;
  } ranges[] = {
      {0, 127, {-135, 135, true}},
      {-63, 63, {-150, 150, true}},
      {0, 10, {-145, 135, false}},
      {1, 5000, {-156, 150, true}},
      {0, 2, {-45, 45, true}},
      // The range a control holds before its first refresh: no overflow anywhere.
      {TParamControl::kUnsetMinimum, TParamControl::kUnsetMaximum, {-135, 135, true}},
  };
  for (const auto& r : ranges) {
    const long long step = std::max(1LL, (r.maximum - r.minimum) / 997);
    for (long long v = r.minimum; v <= r.maximum; v += step) {
      const double a = angleOfValue(v, r.minimum, r.maximum, r.arc);
      ASSERT_GT(a, -180.0);
      ASSERT_LE(a, 180.0);
      ASSERT_EQ(valueOfAngle(a, r.minimum, r.maximum, r.arc), v) << r.minimum << ".." << r.maximum;
    }
    EXPECT_DOUBLE_EQ(angleOfValue(r.minimum, r.minimum, r.maximum, r.arc), r.arc.mirroredMin());
    EXPECT_NEAR(angleOfValue(r.maximum, r.minimum, r.maximum, r.arc), r.arc.mirroredMax(), 1e-9);
  }
}

TEST(DialAngles, TheSwitchTakesNoArcStepForAnOffValueAtEitherEnd) {
  const TArc arc{-135, 135, true};
  // Off at the minimum of 0..10: the arc holds 1..10.
  EXPECT_EQ(switchValueOfAngle(-135, 0, 10, EOffEnd::kAtMinimum, arc), 1);
  EXPECT_EQ(switchValueOfAngle(135, 0, 10, EOffEnd::kAtMinimum, arc), 10);
  EXPECT_DOUBLE_EQ(switchAngleOfValue(1, 0, 10, EOffEnd::kAtMinimum, arc), -135);
  // Off at the maximum: the arc holds 0..9.
  EXPECT_EQ(switchValueOfAngle(135, 0, 10, EOffEnd::kAtMaximum, arc), 9);
  EXPECT_DOUBLE_EQ(switchAngleOfValue(9, 0, 10, EOffEnd::kAtMaximum, arc), 135);
  // Off inside the range: the plain arc.
  EXPECT_EQ(switchValueOfAngle(0, 0, 10, EOffEnd::kNone, arc), 5);
  EXPECT_EQ(offEnd(0, 0, 10), EOffEnd::kAtMinimum);
  EXPECT_EQ(offEnd(10, 0, 10), EOffEnd::kAtMaximum);
  EXPECT_EQ(offEnd(-1, 0, 10), EOffEnd::kNone);
}

TEST(DialAngles, TheSwitchsFramesStartAtMinIndex) {
  // 12 frames, the arc's from 4, range 0..10 with off at 0.
  const struct {
    long long v;
    int frame;
  } cases[] = {{1, 4}, {2, 4}, {3, 5}, {5, 7}, {9, 11}, {10, 11}};
  for (auto c : cases)
    EXPECT_EQ(switchFrameIndex(c.v, 0, 10, EOffEnd::kAtMinimum, 12, 4), c.frame) << c.v;
  EXPECT_EQ(switchFrameIndex(5, 0, 10, EOffEnd::kAtMinimum, 4, 4), 0) << "no frame for the arc";
}

// Ranges and arcs that divide by nothing: the value stays at its first step, the angle at the
// arc's start, the frame at the first (or last) one.
TEST(DialAngles, DegenerateRangesAndArcsDivideByNothing) {
  const TArc arc{-135, 135, true};
  const TArc point{30, 30, true};
  EXPECT_DOUBLE_EQ(angleOfValue(7, 7, 7, arc), -135) << "equal bounds";
  EXPECT_EQ(valueOfAngle(100, 7, 7, arc), 7) << "equal bounds";
  EXPECT_EQ(valueOfAngle(100, 0, 10, point), 0) << "an arc of no length";
  EXPECT_EQ(switchValueOfAngle(100, 0, 1, EOffEnd::kAtMinimum, arc), 1) << "one-step range";
  EXPECT_EQ(switchValueOfAngle(100, 0, 10, EOffEnd::kAtMinimum, point), 1) << "no arc";
  EXPECT_DOUBLE_EQ(switchAngleOfValue(1, 0, 1, EOffEnd::kAtMinimum, arc), -135);
  EXPECT_EQ(switchFrameIndex(1, 0, 1, EOffEnd::kAtMinimum, 12, 4), 4) << "one-step range";
  EXPECT_EQ(switchFrameIndex(3, 3, 3, EOffEnd::kNone, 12, 4), 4) << "equal bounds";
  EXPECT_EQ(switchFrameIndex(5, 0, 10, EOffEnd::kNone, 0, 4), 0) << "no frames";
}

}  // namespace
