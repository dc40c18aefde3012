// The dynamics laws the compressor curve draws: each law as a table of input to output levels,
// the knee deduction, and the compander that never rises above 0 dB.
#include "dynamics_laws.h"

#include <gtest/gtest.h>

namespace {

using namespace widgets::dynamics;

struct LawCase {
  int x;
  int expected;
};

TEST(DynamicsLaws, RatioOneIsTheIdentityWithoutKnee) {
  for (int x = -72; x <= 18; ++x) {
    EXPECT_EQ(compress(x, dratio[0], -20, 2 * 5), x) << x;
    EXPECT_EQ(expand(x, dratio[0], -20, 2 * 5), x) << x;
  }
}

TEST(DynamicsLaws, TheLimiterHoldsTheThresholdLessItsKnee) {
  // Ratio 15 (slope 0), threshold -20, knee 1: 2 dB off within 2 dB of the threshold.
  const LawCase cases[] = {{-40, -40}, {-23, -23}, {-22, -24}, {-21, -23}, {-20, -22},
                           {-19, -22}, {-18, -22}, {-17, -20}, {0, -20},   {18, -20}};
  for (auto c : cases) EXPECT_EQ(compress(c.x, dratio[15], -20, 2 * 1), c.expected) << c.x;
}

TEST(DynamicsLaws, TheKneeOfSetting5OnSlopeHalf) {
  // 3 dB at the threshold, 2 dB within 4 dB, 1 dB within 14 dB, nothing beyond.
  const int th = -30;
  const LawCase offsets[] = {{0, 3}, {1, 2}, {4, 2}, {5, 1}, {14, 1}, {15, 0}};
  for (auto c : offsets) {
    const int above = th + c.x;
    const int plain = static_cast<int>((above - th) * 0.5 + th);
    EXPECT_EQ(compress(above, dratio[5], th, 2 * 5), plain - c.expected) << "+" << c.x;
    EXPECT_EQ(compress(th - c.x, dratio[5], th, 2 * 5), th - c.x - c.expected)
        << "-" << c.x;
  }
}

TEST(DynamicsLaws, KneeTable) {
  const int expected[6][8] = {
      // d = 0, 2, 3, 5, 7, 11, 14, 15
      {0, 0, 0, 0, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0, 0, 0}, {2, 2, 2, 0, 0, 0, 0, 0},
      {4, 2, 2, 2, 0, 0, 0, 0}, {4, 4, 2, 2, 2, 0, 0, 0}, {6, 4, 4, 2, 2, 2, 2, 0},
  };
  const int distances[8] = {0, 2, 3, 5, 7, 11, 14, 15};
  for (int k = 0; k < 6; ++k) {
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(kneeDeduction(k, distances[i]), expected[k][i]) << k << " " << distances[i];
      EXPECT_EQ(kneeDeduction(k, -distances[i]), expected[k][i]) << "below";
    }
  }
  EXPECT_EQ(kneeDeduction(6, 0), 0);
  EXPECT_EQ(kneeDeduction(-1, 0), 0);
}

TEST(DynamicsLaws, TheExpanderBelowItsThreshold) {
  // Slope 0.5 (ratio 2): twice as far below; knee 0.
  const LawCase half[] = {{-10, -10}, {-20, -20}, {-21, -22}, {-30, -40}, {-45, -70}};
  for (auto c : half) EXPECT_EQ(expand(c.x, dratio[5], -20, 0), c.expected) << c.x;
  // Slope 0 is taken as 0.01, and 0.99 of the knee is deducted: knee 1 at the threshold takes
  // 1.98 dB, truncated to 1.
  EXPECT_EQ(expand(-21, dratio[15], -20, 0), -120);
  EXPECT_EQ(expand(-20, dratio[15], -20, 2 * 1), -21);
  EXPECT_EQ(expand(-10, dratio[15], -20, 0), -10);
}

TEST(DynamicsLaws, TheCompanderFallsBelowItsKneeAndNeverRisesAbove0) {
  // Threshold -20, slope 0.5, width 3 (knee 2), limit 6.
  const int th = -20, width = 3, limit = 6;
  for (int x = -72; x <= 18; ++x) {
    EXPECT_LE(expand_comp_limit(x, dratio[5], th, dratio[10], width, limit), 0) << x;
    EXPECT_LE(expand_comp_limit(x, dratio[5], th, dratio[3], width, limit), 0) << x;
  }
  // Below th - width (and away from the knee) the hard form falls 5 dB per input dB, the soft
  // form 1.5.
  const int e = th - width;
  const int hard0 = expand_comp_limit(e - 3, dratio[5], th, dratio[10], width, limit);
  const int hard1 = expand_comp_limit(e - 13, dratio[5], th, dratio[10], width, limit);
  EXPECT_EQ(hard0, -44);
  EXPECT_EQ(hard0 - hard1, 50);
  const int soft0 = expand_comp_limit(e - 3, dratio[5], th, dratio[3], width, limit);
  const int soft1 = expand_comp_limit(e - 13, dratio[5], th, dratio[3], width, limit);
  EXPECT_EQ(soft0, -33);
  EXPECT_EQ(soft0 - soft1, 15);
  // Between: the input less the limit, the compressor above the threshold with its 2 dB knee.
  EXPECT_EQ(expand_comp_limit(-40, dratio[5], th, dratio[10], 30, limit), -46);
  EXPECT_EQ(expand_comp_limit(-20, dratio[5], th, dratio[10], width, limit), -27);
  EXPECT_EQ(expand_comp_limit(-10, dratio[5], th, dratio[10], width, limit), -21);
}

TEST(DynamicsLaws, ARatioIndexOutsideTheTableTakesTheNearestEnd) {
  EXPECT_EQ(slopeOfRatio(-3), 1.0);
  EXPECT_EQ(slopeOfRatio(16), 0.0);
  EXPECT_EQ(slopeOfRatio(200), 0.0);
  EXPECT_EQ(slopeOfRatio(7), 0.333333333333333);
}

}  // namespace
