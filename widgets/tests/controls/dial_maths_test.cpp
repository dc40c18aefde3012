// The dial's arithmetic: the EQ Q tables, the image scales, the knob angle, the delay steps in
// tenths of a millisecond and the relative drag around the knob.
#include "dial_maths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using dialmaths::TEqTable;
using dialmaths::TKnobDrag;

int forward(const TEqTable& t, int value) {
  return dialmaths::translateValue(value, &t, 0);
}
int back(const TEqTable& t, int position) {
  return dialmaths::translateValue(position, &t, TEqTable::kForwardEntries);
}

TEST(EqTables, LowBandPutsItsLastQAtTheLeftEndAndTheRestOnePositionUp) {
  const TEqTable& low = dialmaths::lowEqTable();
  ASSERT_EQ(low.size, 91);
  for (int v = 0; v <= 43; ++v) EXPECT_EQ(forward(low, v), v + 1) << v;
  EXPECT_EQ(forward(low, 44), 0);
  EXPECT_EQ(back(low, 0), 44);
  for (int p = 1; p <= 45; ++p) EXPECT_EQ(back(low, p), p - 1) << p;
  // Every stored value comes back from its own position.
  for (int v = 0; v <= 44; ++v) EXPECT_EQ(back(low, forward(low, v)), v) << v;
}

TEST(EqTables, HighBandShowsItsTwoWidestQsAtOnePosition) {
  const TEqTable& high = dialmaths::highEqTable();
  ASSERT_EQ(high.size, 88);
  for (int v = 0; v <= 40; ++v) EXPECT_EQ(forward(high, v), v + 1) << v;
  EXPECT_EQ(forward(high, 41), 42);
  EXPECT_EQ(forward(high, 42), 42);
  EXPECT_EQ(forward(high, 43), 0);
  EXPECT_EQ(forward(high, 44), 45);
  EXPECT_EQ(back(high, 0), 43);
  for (int p = 1; p <= 41; ++p) EXPECT_EQ(back(high, p), p - 1) << p;
  EXPECT_EQ(back(high, 42), 42);
}

TEST(EqTables, AnIndexPastEitherHalfReadsTheEdgeOfThatHalf) {
  struct Case {
    const TEqTable* table;
    int value;
    int offset;
    int want;
  };
  const TEqTable* low = &dialmaths::lowEqTable();
  const TEqTable* high = &dialmaths::highEqTable();
  const Case cases[] = {
      {low, -7, 0, 1},     {low, 45, 0, 0},      {low, 1000, 0, 0},  // forward half: 0..44
      {low, -1, 45, 44},   {low, 46, 45, 44},    {low, 500, 45, 44},
      {high, -3, 0, 1},    {high, 60, 0, 45},
      {high, -1, 45, 43},  {high, 43, 45, 42},   {high, 90, 45, 42},  // back half: 43 entries
  };
  for (const Case& c : cases)
    EXPECT_EQ(dialmaths::translateValue(c.value, c.table, c.offset), c.want)
        << c.value << " + " << c.offset;
  EXPECT_EQ(dialmaths::translateValue(1234, nullptr, 45), 1234) << "no table: the value itself";
}

TEST(DialScale, TheAttenuatorScale) {
  struct Case {
    long long value;
    int want;
  };
  // The attenuator: -96.0 dB to +12.0 dB in tenths.
  const Case cases[] = {
      {-960, 0}, {-700, 6}, {-301, 15}, {-300, 15}, {-299, 15}, {-150, 20},
      {-1, 24},  {0, 24},   {19, 24},   {20, 25},   {119, 29},  {120, 30},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dialmaths::getAttKnobIndex(c.value, -960, 120), c.want) << c.value;
}

TEST(DialScale, NoRangeOrCountOfZeroDivides) {
  // A maximum below six: one value per image above 0 dB, never past the top image.
  EXPECT_EQ(dialmaths::getAttKnobIndex(1, -960, 4), 25);
  EXPECT_EQ(dialmaths::getAttKnobIndex(3, -960, 4), 27);
  EXPECT_EQ(dialmaths::getAttKnobIndex(4, -960, 4), 30);
  // A minimum at -30 dB leaves nothing below it.
  EXPECT_EQ(dialmaths::getAttKnobIndex(-400, -300, 120), 0);
  // A range of one value: the first image, the knob at its left end.
  EXPECT_EQ(dialmaths::imageIndex(7, 7, 7, 31), 0);
  EXPECT_EQ(dialmaths::knobAngle(7, 7, 7), -135.0);
  EXPECT_EQ(dialmaths::imageIndex(7, 0, 10, 0), -1) << "no images, nothing to show";
}

TEST(DialScale, ImageIndexSpreadsTheRangeOverTheImages) {
  struct Case {
    long long value;
    int want;
  };
  // Below the minimum the index truncates toward zero: -1 still shows the first image.
  const Case cases[] = {{0, 0}, {3, 0}, {4, 1}, {63, 15}, {124, 30}, {125, 30}, {-1, 0}, {-5, -1}};
  for (const Case& c : cases) EXPECT_EQ(dialmaths::imageIndex(c.value, 0, 124, 31), c.want) << c.value;
}

TEST(DialScale, KnobAngleAndValueAreInverse) {
  for (long long v : {-63LL, -20LL, 0LL, 17LL, 63LL}) {
    const double angle = dialmaths::knobAngle(v, -63, 63);
    EXPECT_GE(angle, -135.0);
    EXPECT_LE(angle, 135.0);
    EXPECT_EQ(dialmaths::valueFromAngle(angle, -63, 63), v);
  }
  EXPECT_EQ(dialmaths::knobAngle(0, -63, 63), 0.0) << "the middle points straight up";
}

TEST(DelaySteps, TenthsOfAMillisecondAtTheConsolesRate) {
  struct Case {
    long long samples;
    long long add;
    double kHz;
    long long want;
  };
  const Case cases[] = {
      {100, 1, 48.0, 105},     // (1000000 / 480 + 50) / 100 = 21 tenths, 22 * 48000 / 10000
      {100, -1, 48.0, 96},
      {4800, 10, 48.0, 4848},  // 100.0 ms + 1.0 ms
      {0, 1, 44.1, 4},
      {441, 1, 44.1, 445},
      {9600, -1, 96.0, 9590},
      {5, 1, 0.0, 5},          // no rate: no step
  };
  for (const Case& c : cases)
    EXPECT_EQ(dialmaths::addTimeScaleSample(c.samples, c.add, c.kHz), c.want)
        << c.samples << " + " << c.add << " at " << c.kHz;
}

// The pointer at clock angle degrees (0 up, clockwise) and radius r around centre.
TKnobDrag::Point onCircle(TKnobDrag::Point centre, double degrees, double r = 40) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {centre.x + r * std::sin(a), centre.y - r * std::cos(a)};
}

TEST(KnobDrag, TheKnobFollowsThePointersMovementNotItsAngle) {
  const TKnobDrag::Point c{200, 200};
  TKnobDrag drag;
  // Knob up, pointer taken at the right of the knob: 30 degrees clockwise turn the knob 30.
  drag.start(c, 0, onCircle(c, 90));
  for (int a = 95; a <= 120; a += 5) drag.trace(onCircle(c, a));
  EXPECT_NEAR(drag.angle(), 30, 1e-9);
  // Back the other way the pointer pulls the knob only once it has come round to the knob's
  // own direction: until then the knob stays.
  for (int a = 115; a >= 35; a -= 5) drag.trace(onCircle(c, a));
  EXPECT_NEAR(drag.angle(), 30, 1e-9);
  for (int a = 30; a >= -60; a -= 5) drag.trace(onCircle(c, a));
  EXPECT_NEAR(drag.angle(), -60, 5.0);
}

TEST(KnobDrag, ADragRoundTheBottomStopsAtTheLimit) {
  const TKnobDrag::Point c{200, 200};
  TKnobDrag drag;
  drag.start(c, 90, onCircle(c, 90));
  double highest = 90;
  // On clockwise past the bottom and up the left side: the knob stays at its end.
  for (int a = 100; a <= 330; a += 10) {
    const double angle = drag.trace(onCircle(c, a));
    EXPECT_GE(angle, highest - 1e-9) << "no jump back at " << a;
    highest = std::max(highest, angle);
  }
  EXPECT_EQ(drag.angle(), TKnobDrag::kUpperLimit);

  drag.start(c, -90, onCircle(c, -90));
  for (int a = -100; a >= -330; a -= 10) drag.trace(onCircle(c, a));
  EXPECT_EQ(drag.angle(), TKnobDrag::kLowerLimit);
}

}  // namespace
