// The vintage EQ's scaling between memory values and model values, against formulas written
// independently of the laws' code.
#include "veq_param.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::unique_ptr<VEQParam> forModelParam(int modelParam, int memMax) {
  const auto& row = paramRanges.at(static_cast<std::size_t>(modelParam));
  return VEQParam::createParam(row.kind, 0, memMax, row.min, row.max);
}

TEST(VEQParamTest, GainsFollowTheLinearLawAndSomeComeBackOneStepLow) {
  const auto gain = forModelParam(5, 360);
  ASSERT_NE(gain, nullptr);
  std::vector<int> low;
  for (int m = 0; m <= 360; ++m) {
    const float e = gain->toEffect(m);
    EXPECT_NEAR(e, -18.0 + 0.1 * m, 4e-6) << m;
    const int back = gain->toMem(e);
    ASSERT_TRUE(back == m || back == m - 1) << m << " came back as " << back;
    if (back != m) low.push_back(m);
  }
  EXPECT_EQ(low.size(), 51u);
  ASSERT_GE(low.size(), 5u);
  EXPECT_EQ(std::vector<int>(low.begin(), low.begin() + 5), (std::vector<int>{3, 4, 8, 9, 13}));
  EXPECT_EQ(gain->toEffect(0), -18.0f);
  EXPECT_EQ(gain->toEffect(180), 0.0f);
  EXPECT_EQ(gain->toEffect(360), 18.0f);
  EXPECT_FLOAT_EQ(gain->toEffect(179), -0.1000004f);
  // Beyond the range nothing is clamped.
  EXPECT_EQ(gain->toMem(19.0f), 370);
  EXPECT_EQ(gain->toMem(-19.0f), -10);
}

TEST(VEQParamTest, QDoublesEveryTwelveStepsAndTheKnownStepsComeBackOneLower) {
  const auto q = forModelParam(9, 60);
  ASSERT_NE(q, nullptr);
  std::vector<int> low;
  for (int m = 0; m <= 60; ++m) {
    const float e = q->toEffect(m);
    EXPECT_NEAR(e, 0.5 * std::pow(2.0, m / 12.0), 1e-6 * e) << m;
    const int back = q->toMem(e);
    ASSERT_TRUE(back == m || back == m - 1) << m << " came back as " << back;
    if (back != m) low.push_back(m);
  }
  EXPECT_EQ(low, (std::vector<int>{2, 3, 5, 6, 10, 11, 15, 18, 45}));
  EXPECT_EQ(q->toEffect(12), 1.0f);
}

TEST(VEQParamTest, FrequencyStepsAreFortyPerDecadeAndAFrequencyFindsTheStepAtOrAboveIt) {
  const auto freq = forModelParam(6, 136);
  ASSERT_NE(freq, nullptr);
  for (int k = 0; k <= 136; ++k) {
    const double expected = std::pow(10.0, 1.2 + k / 40.0);
    EXPECT_NEAR(eq_freq_tbl[static_cast<std::size_t>(k)], expected, expected * 1e-14) << k;
    EXPECT_EQ(freq->toEffect(k), static_cast<float>(expected)) << k;
    // A step's own frequency, rounded to float, finds its step, or the next when rounding
    // took it above the step.
    const double step = eq_freq_tbl[static_cast<std::size_t>(k)];
    const float asFloat = static_cast<float>(step);
    const int found = static_cast<double>(asFloat) <= step ? k : std::min(k + 1, 136);
    EXPECT_EQ(freq->toMem(asFloat), found) << k;
  }
  EXPECT_EQ(eq_freq_tbl[32], 100.0);
  EXPECT_EQ(eq_freq_tbl[72], 1000.0);
  EXPECT_EQ(eq_freq_tbl[112], 10000.0);
  struct Case {
    float hz;
    int step;
  };
  for (const Case c : {Case{1000.0f, 72}, Case{1001.0f, 73}, Case{10.0f, 0}, Case{50000.0f, 136}})
    EXPECT_EQ(freq->toMem(c.hz), c.step) << c.hz;
}

TEST(VEQParamTest, AStepOutsideTheTableIsHeldAtItsEnds) {
  const auto freq = VEQParam::createParam(VEQParam::kFreqTable, 0, 136, 16.0f, 20000.0f);
  EXPECT_EQ(freq->toEffect(-1), static_cast<float>(eq_freq_tbl[0]));
  EXPECT_EQ(freq->toEffect(137), static_cast<float>(eq_freq_tbl[136]));
  EXPECT_EQ(freq->toEffect(100000), static_cast<float>(eq_freq_tbl[136]));
}

TEST(VEQParamTest, AnEmptyRangeOrAValueWithoutALogarithmGivesTheMinimum) {
  // The memory API reports an empty range for a unit that holds no such parameter.
  const auto linear = VEQParam::createParam(VEQParam::kLinear, 5, 5, -18.0f, 18.0f);
  EXPECT_EQ(linear->toEffect(5), -18.0f);
  EXPECT_EQ(linear->toEffect(9), -18.0f);
  const auto flatLinear = VEQParam::createParam(VEQParam::kLinear, 0, 360, 3.0f, 3.0f);
  EXPECT_EQ(flatLinear->toMem(3.0f), 0);
  const auto log = VEQParam::createParam(VEQParam::kLog, 0, 0, 0.5f, 16.0f);
  EXPECT_EQ(log->toEffect(0), 0.5f);
  const auto q = VEQParam::createParam(VEQParam::kLog, 0, 60, 0.5f, 16.0f);
  EXPECT_EQ(q->toMem(0.0f), 0);
  EXPECT_EQ(q->toMem(-1.0f), 0);
  const auto badLog = VEQParam::createParam(VEQParam::kLog, 0, 60, 0.0f, 16.0f);
  EXPECT_EQ(badLog->toEffect(30), 0.0f);
  EXPECT_EQ(badLog->toMem(4.0f), 0);
  const auto flatLog = VEQParam::createParam(VEQParam::kLog, 0, 60, 2.0f, 2.0f);
  EXPECT_EQ(flatLog->toMem(2.0f), 0);
  EXPECT_EQ(flatLog->toEffect(30), 2.0f);
}

TEST(VEQParamTest, SwitchesTypesAndTheKindsOfTheMap) {
  const auto sw = forModelParam(4, 1);
  EXPECT_EQ(sw->toMem(0.99f), 0);
  EXPECT_EQ(sw->toMem(1.0f), 1);
  const auto type = forModelParam(3, 3);
  EXPECT_EQ(type->toEffect(3), 3.0f);
  EXPECT_EQ(type->toMem(2.7f), 2);
  EXPECT_EQ(VEQParam::createParam(4, 0, 1, 0.0f, 1.0f), nullptr);
  EXPECT_EQ(VEQParam::createParam(-1, 0, 1, 0.0f, 1.0f), nullptr);
  for (int i = 0; i < 26; ++i) {
    const int t = memAPI2Effect(i);
    ASSERT_GE(t, 2) << i;
    EXPECT_NE(VEQParam::createParam(paramRanges.at(static_cast<std::size_t>(t)).kind, 0, 1, 0, 1),
              nullptr)
        << t;
    EXPECT_EQ(effect2MemAPI(t), i);
  }
  EXPECT_EQ(memAPI2Effect(-1), -1);
  EXPECT_EQ(memAPI2Effect(26), -1);
  EXPECT_EQ(effect2MemAPI(0), -1);
  EXPECT_EQ(effect2MemAPI(1), -1);
  EXPECT_EQ(effect2MemAPI(28), -1);
}

}  // namespace
