// The vintage EQ's scaling between memory values and model values, against formulas written
// independently of the laws' code.
#include "veq_param.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// These tests run parameter laws in both directions, memory step to model value and back, and
// compare the results with formulas, pinned numbers or the table's own entries. Most laws are
// built through this helper, which takes the kind and the model bounds from the parameter's
// paramRanges row, so a wrong row fails here as surely as wrong arithmetic. The caller supplies
// only the top memory step, and the bottom is 0; tests needing another range or a degenerate one
// call createParam directly. The last two tests also check the index maps that link memory order
// to model order.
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
    // The way back truncates, so a float that lands just under its step yields m - 1. Any larger
    // drift stops the test here.
    ASSERT_TRUE(back == m || back == m - 1) << m << " came back as " << back;
    if (back != m) low.push_back(m);
  }
  // The count and the first few steps pin the float arithmetic itself: rounding to nearest in
  // toMem, or computing in another precision, could keep every value within tolerance and still
  // change which steps slip.
  EXPECT_EQ(low.size(), 51u);
  // Guards begin() + 5 below, which would run past the end of a shorter list.
  ASSERT_GE(low.size(), 5u);
  EXPECT_EQ(std::vector<int>(low.begin(), low.begin() + 5), (std::vector<int>{3, 4, 8, 9, 13}));
  EXPECT_EQ(gain->toEffect(0), -18.0f);
  EXPECT_EQ(gain->toEffect(180), 0.0f);
  EXPECT_EQ(gain->toEffect(360), 18.0f);
  // Not exactly -0.1: the residue comes from float rounding at magnitudes near 18, and the
  // comparison is tight enough to tell the two apart.
  EXPECT_FLOAT_EQ(gain->toEffect(179), -0.1000004f);
  // Beyond the range nothing is clamped.
  EXPECT_EQ(gain->toMem(19.0f), 370);
  // (-19 + 18) * 10 gives -10, so a caller can receive a negative step and must not assume the
  // result lies in the memory range.
  EXPECT_EQ(gain->toMem(-19.0f), -10);
}

TEST(VEQParamTest, QDoublesEveryTwelveStepsAndTheKnownStepsComeBackOneLower) {
  const auto q = forModelParam(9, 60);
  ASSERT_NE(q, nullptr);
  std::vector<int> low;
  for (int m = 0; m <= 60; ++m) {
    const float e = q->toEffect(m);
    // The tolerance scales with the value, because Q grows from 0.5 to 16 over the 60 steps. Step
    // 24, for example, is 0.5 * 2^2 = 2.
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
    // Step 32 is 10^(1.2 + 0.8) = 100 Hz, and 40 steps later the value is ten times that.
    EXPECT_NEAR(eq_freq_tbl[static_cast<std::size_t>(k)], expected, expected * 1e-14) << k;
    EXPECT_EQ(freq->toEffect(k), static_cast<float>(expected)) << k;
    // A step's own frequency, rounded to float, finds its step, or the next when rounding
    // took it above the step.
    const double step = eq_freq_tbl[static_cast<std::size_t>(k)];
    const float asFloat = static_cast<float>(step);
    // The comparison is made in double, since in float the two sides would be equal. The last step
    // has no successor, hence the cap at 136.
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
  // 1001 Hz lies just past step 72 and takes 73, not the nearest step; frequencies below or above
  // the table end at 0 or 136.
  for (const Case c : {Case{1000.0f, 72}, Case{1001.0f, 73}, Case{10.0f, 0}, Case{50000.0f, 136}})
    EXPECT_EQ(freq->toMem(c.hz), c.step) << c.hz;
}

TEST(VEQParamTest, AStepOutsideTheTableIsHeldAtItsEnds) {
  const auto freq = VEQParam::createParam(VEQParam::kFreqTable, 0, 136, 16.0f, 20000.0f);
  EXPECT_EQ(freq->toEffect(-1), static_cast<float>(eq_freq_tbl[0]));
  // The table's last entry is about 39811 Hz, so the 20000 passed as the maximum does not limit
  // this law.
  EXPECT_EQ(freq->toEffect(137), static_cast<float>(eq_freq_tbl[136]));
  EXPECT_EQ(freq->toEffect(100000), static_cast<float>(eq_freq_tbl[136]));
}

TEST(VEQParamTest, AnEmptyRangeOrAValueWithoutALogarithmGivesTheMinimum) {
  // The memory API reports an empty range for a unit that holds no such parameter.
  const auto linear = VEQParam::createParam(VEQParam::kLinear, 5, 5, -18.0f, 18.0f);
  // An empty memory range would make the step size a division by zero, so every step gives the
  // model minimum, even one outside the range.
  EXPECT_EQ(linear->toEffect(5), -18.0f);
  EXPECT_EQ(linear->toEffect(9), -18.0f);
  const auto flatLinear = VEQParam::createParam(VEQParam::kLinear, 0, 360, 3.0f, 3.0f);
  // Here the model range is the zero divisor, and the way back gives the memory minimum.
  EXPECT_EQ(flatLinear->toMem(3.0f), 0);
  const auto log = VEQParam::createParam(VEQParam::kLog, 0, 0, 0.5f, 16.0f);
  EXPECT_EQ(log->toEffect(0), 0.5f);
  const auto q = VEQParam::createParam(VEQParam::kLog, 0, 60, 0.5f, 16.0f);
  EXPECT_EQ(q->toMem(0.0f), 0);
  EXPECT_EQ(q->toMem(-1.0f), 0);
  // A ratio to a minimum of 0 has no usable logarithm, so both directions fall back to their
  // minimum.
  const auto badLog = VEQParam::createParam(VEQParam::kLog, 0, 60, 0.0f, 16.0f);
  EXPECT_EQ(badLog->toEffect(30), 0.0f);
  EXPECT_EQ(badLog->toMem(4.0f), 0);
  const auto flatLog = VEQParam::createParam(VEQParam::kLog, 0, 60, 2.0f, 2.0f);
  EXPECT_EQ(flatLog->toMem(2.0f), 0);
  EXPECT_EQ(flatLog->toEffect(30), 2.0f);
}

// A unit can report a memory range that does not start at 0: both laws count from its minimum.
TEST(VEQParamTest, AMemoryRangeAboveZeroIsCountedFromItsMinimum) {
  const auto gain = VEQParam::createParam(VEQParam::kLinear, 10, 370, -18.0f, 18.0f);
  EXPECT_EQ(gain->toEffect(10), -18.0f);
  // (190 - 10) / 360 is half the range, which is 0 dB.
  EXPECT_EQ(gain->toEffect(190), 0.0f);
  EXPECT_EQ(gain->toEffect(370), 18.0f);
  EXPECT_EQ(gain->toMem(0.0f), 190);
  EXPECT_EQ(gain->toMem(-18.0f), 10);
  const auto q = VEQParam::createParam(VEQParam::kLog, 4, 64, 0.5f, 16.0f);
  EXPECT_EQ(q->toEffect(4), 0.5f);
  // 16 - 4 = 12 steps, one doubling of 0.5.
  EXPECT_FLOAT_EQ(q->toEffect(16), 1.0f);
  EXPECT_EQ(q->toMem(0.5f), 4);
  EXPECT_EQ(q->toMem(16.0f), 64);
}

// Which model parameter each knob of the editor feeds (effect parameter n is index n - 1), and
// the range and law of each: frequencies step through the table, Qs double every 12 steps,
// gains and levels are linear over +-18 dB, the filter types are the memory value itself.
TEST(VEQParamTest, EveryEffectParameterFeedsItsModelParameterOnItsLaw) {
  enum Law { kGain, kQ, kFreq, kSwitch, kType };
  struct Row {
    int effectParam;
    int modelParam;
    Law law;
  };
  // Each row holds the effect parameter counted from 1, the model parameter it feeds and the
  // expected law. The pairs do not follow model order, so they are written out.
  const Row rows[] = {
      {1, 3, kType},    {2, 6, kFreq},    {3, 5, kGain},    {4, 4, kSwitch},  {5, 9, kQ},
      {6, 10, kFreq},   {7, 8, kGain},    {8, 7, kSwitch},  {9, 13, kQ},      {10, 14, kFreq},
      {11, 12, kGain},  {12, 11, kSwitch}, {13, 17, kQ},    {14, 18, kFreq},  {15, 16, kGain},
      {16, 15, kSwitch}, {17, 21, kQ},    {18, 22, kFreq},  {19, 20, kGain},  {20, 19, kSwitch},
      {21, 23, kType},  {22, 26, kFreq},  {23, 25, kGain},  {24, 24, kSwitch}, {25, 2, kGain},
      {26, 27, kGain}};
  for (const Row& r : rows) {
    EXPECT_EQ(memAPI2Effect(r.effectParam - 1), r.modelParam) << r.effectParam;
    switch (r.law) {
      case kGain: {
        const auto p = forModelParam(r.modelParam, 360);
        EXPECT_EQ(p->toEffect(0), -18.0f) << r.modelParam;
        EXPECT_EQ(p->toEffect(360), 18.0f) << r.modelParam;
        break;
      }
      case kQ: {
        const auto p = forModelParam(r.modelParam, 60);
        EXPECT_EQ(p->toEffect(12), 1.0f) << r.modelParam;
        EXPECT_FLOAT_EQ(p->toEffect(60), 16.0f) << r.modelParam;
        break;
      }
      case kFreq: {
        const auto p = forModelParam(r.modelParam, 136);
        EXPECT_EQ(p->toEffect(72), 1000.0f) << r.modelParam;
        // An exact step alone would not show the direction of the search; 1001 Hz must move up to
        // 73.
        EXPECT_EQ(p->toMem(1001.0f), 73) << r.modelParam;
        break;
      }
      case kSwitch: {
        const auto p = forModelParam(r.modelParam, 1);
        EXPECT_EQ(p->toEffect(1), 1.0f) << r.modelParam;
        break;
      }
      case kType: {
        const auto p = forModelParam(r.modelParam, 1);
        // The range given is 0 to 1, yet 3 passes through unchanged: this law ignores the memory
        // range.
        EXPECT_EQ(p->toEffect(3), 3.0f) << r.modelParam;
        EXPECT_EQ(p->toMem(2.0f), 2) << r.modelParam;
        break;
      }
    }
  }
}

TEST(VEQParamTest, SwitchesTypesAndTheKindsOfTheMap) {
  const auto sw = forModelParam(4, 1);
  EXPECT_EQ(sw->toMem(0.99f), 0);
  EXPECT_EQ(sw->toMem(1.0f), 1);
  const auto type = forModelParam(3, 3);
  EXPECT_EQ(type->toEffect(3), 3.0f);
  EXPECT_EQ(type->toMem(2.7f), 2);
  // A value that is not a number is memory value 0, on every law that truncates.
  EXPECT_EQ(type->toMem(std::nanf("")), 0);
  EXPECT_EQ(sw->toMem(std::nanf("")), 0);
  // An unknown kind yields a null pointer instead of a default law.
  EXPECT_EQ(VEQParam::createParam(4, 0, 1, 0.0f, 1.0f), nullptr);
  EXPECT_EQ(VEQParam::createParam(-1, 0, 1, 0.0f, 1.0f), nullptr);
  for (int i = 0; i < 26; ++i) {
    const int t = memAPI2Effect(i);
    // Also stops a -1 from being cast to a huge index for paramRanges.at below.
    ASSERT_GE(t, 2) << i;
    EXPECT_NE(VEQParam::createParam(paramRanges.at(static_cast<std::size_t>(t)).kind, 0, 1, 0, 1),
              nullptr)
        << t;
    // The round trip shows that no two memory indices share a model parameter.
    EXPECT_EQ(effect2MemAPI(t), i);
  }
  EXPECT_EQ(memAPI2Effect(-1), -1);
  EXPECT_EQ(memAPI2Effect(26), -1);
  // Model parameters 0 and 1 have no memory index, and 27 is the highest that has one.
  EXPECT_EQ(effect2MemAPI(0), -1);
  EXPECT_EQ(effect2MemAPI(1), -1);
  EXPECT_EQ(effect2MemAPI(28), -1);
}

}  // namespace
