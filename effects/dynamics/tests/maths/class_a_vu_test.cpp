// The class-A stage's curves and the VU meter's ballistics.
#include <gtest/gtest.h>

#include <cmath>

#include "class_a_stage.h"
#include "vu_meter.h"

#include <widgets/filter.h>

namespace {

TEST(CNLClassATest, SaturationAndSquareLawCurves) {
  struct Case {
    double x, trSat;
  };
  for (const Case c : {Case{2, 1}, Case{1, 0.75}, Case{-1, -0.75}, Case{4, 1}, Case{-3, -1},
                       Case{0, 0}, Case{0.5, 1 - 0.75 * 0.75}, Case{-2, -1}})
    EXPECT_DOUBLE_EQ(CNLClassA::TrSat(c.x), c.trSat) << c.x;

  CNLClassA stage;
  stage.setSqMix(0.1);
  struct Sq {
    double x, y;
  };
  for (const Sq c : {Sq{0.5, 0.525}, Sq{-0.5, -0.525}, Sq{2, 2.3}, Sq{-2, -2.3}, Sq{0, 0},
                     Sq{1, 1.1}, Sq{-1, -1.1}})
    EXPECT_NEAR(stage.Square(c.x), c.y, 1e-12) << c.x;
  // Continuous, with the same slope, where the pieces meet.
  constexpr double e = 1e-7;
  for (const double at : {-2.0, -1.0, 1.0, 2.0}) {
    EXPECT_NEAR(CNLClassA::TrSat(at - e), CNLClassA::TrSat(at + e), 1e-6) << at;
    EXPECT_NEAR(stage.Square(at - e), stage.Square(at + e), 1e-6) << at;
  }
  for (const double at : {-1.0, 1.0})
    EXPECT_NEAR((stage.Square(at + e) - stage.Square(at)) / e,
                (stage.Square(at) - stage.Square(at - e)) / e, 1e-5)
        << at;
}

TEST(CNLClassATest, TheStagePassesTheSampleWithEverythingOffAndClipsSoftlyWithTheTape) {
  CNLClassA through;
  through.setTapeSw(1);
  through.setTrSw(1);
  for (const double x : {-3.0, -0.2, 0.0, 0.7, 10.0}) EXPECT_EQ(through.cal(x), x);

  CNLClassA tape;
  tape.setTrSw(1);
  EXPECT_DOUBLE_EQ(tape.cal(2.0), 1.0);
  EXPECT_DOUBLE_EQ(tape.cal(-2.0), -1.0);
  EXPECT_DOUBLE_EQ(tape.cal(10.0), 10.0 / 6.0);

  // The shelves around the clipper cut, then boost, by the same gain: with nothing between
  // them they cancel.
  CNLClassA shelved;
  shelved.setTapeSw(1);
  shelved.setTrSw(1);
  shelved.setLsvCoef(300.0, 8.0, 44100.0);
  for (int n = 0; n < 500; ++n) {
    const double x = 0.8 * std::sin(2.0 * M_PI * 150.0 * n / 44100.0);
    ASSERT_NEAR(shelved.cal(x), x, 1e-9) << n;
  }

  // Both: the clip, then the curve.
  CNLClassA both;
  EXPECT_DOUBLE_EQ(both.cal(2.0), CNLClassA::TrSat(1.0));
}

TEST(MyVuMaterTest, TheBlockMeanOfASteadyLevelFollowsTwoOnePoleLowPassesOfItsSquare) {
  constexpr double kFs = 48000.0;
  constexpr double kX = -0.6;
  constexpr long kBlock = 512;
  MyVuMater vu(kFs);
  const double a = 1.0 - std::exp(-2.0 * M_PI * 2.0 / kFs);
  double s1 = 0.0, s2 = 0.0;
  for (int block = 0; block < 400; ++block) {
    vu.setSampleframes(kBlock);
    double sum = 0.0;
    for (long i = 0; i < kBlock; ++i) {
      vu.setValue(kX);
      s2 = a * kX * kX + (1.0 - a) * s2;
      s1 = a * s2 + (1.0 - a) * s1;
      sum += std::sqrt(s1);
    }
    ASSERT_NEAR(vu.vu(), sum / kBlock, 1e-12) << block;
  }
  EXPECT_NEAR(vu.vu(), std::fabs(kX), 1e-3);
}

// A new sampling rate redesigns both smoothing filters as first-order low-passes at 2 Hz.
TEST(MyVuMaterTest, ANewSamplingRateRedesignsBothSmoothingFilters) {
  constexpr double kFs = 96000.0;
  MyVuMater vu;
  vu.setSampleRate(kFs);
  EXPECT_EQ(vu.sampleRate(), kFs);
  widgets::FILTER first, second;
  first.setCoefLPF(1, 2.0, kFs);
  second.setCoefLPF(1, 2.0, kFs);
  for (int block = 0; block < 20; ++block) {
    vu.setSampleframes(300);
    double sum = 0.0;
    for (int i = 0; i < 300; ++i) {
      const double x = 0.5 + 0.3 * std::sin(i * 0.01 + block);
      vu.setValue(x);
      sum += std::sqrt(first.cal(second.cal(x * x)));
    }
    ASSERT_NEAR(vu.vu(), sum / 300.0, 1e-12) << block;
  }
}

TEST(MyVuMaterTest, ThePeakRisesInOneBlockAndFallsByEightPercentPerBlock) {
  MyVuMater vu;
  auto block = [&vu](std::initializer_list<double> samples) {
    vu.setSampleframes(static_cast<long>(samples.size()));
    for (const double x : samples) vu.setValue(x);
  };
  block({0.1, 0.5, -0.3});
  EXPECT_EQ(vu.peak(), 0.5);
  EXPECT_EQ(vu.heldPeak(), 0.5);
  block({0.0, 0.0});
  EXPECT_NEAR(vu.peak(), 0.46, 1e-15);
  // The candidate is the sample itself (its magnitude only below -1): negative samples above -1
  // leave the block's peak at 0, as the console's meter reads them.
  block({-0.5, -0.5});
  EXPECT_EQ(vu.blockPeak(), 0.0);
  EXPECT_NEAR(vu.peak(), 0.46 * 0.92, 1e-15);
  block({-1.5});
  EXPECT_EQ(vu.peak(), 1.5);

  MyVuMater follower;
  follower.peakDCF(1.0);
  double expected = 1.0;
  for (int n = 1; n <= 20; ++n) {
    expected *= 0.92;
    EXPECT_NEAR(follower.peakDCF(0.0), expected, 1e-12) << n;
  }
  EXPECT_EQ(follower.heldPeak(), 0.0);
}

TEST(MyVuMaterTest, ACallerCountedBlockAndEmptyBlocks) {
  MyVuMater vu;
  for (long remaining = 3; remaining >= 0; --remaining) vu.setValue(0.8 - 0.1 * remaining, remaining);
  EXPECT_NEAR(vu.peak(), 0.8, 1e-15);
  EXPECT_GT(vu.vu(), 0.0);
  // A block latched from a remaining count of 3 takes the samples down to remaining 0: its mean
  // is the sum of those four over 3.
  MyVuMater counted;
  counted.setSampleframes(4);
  for (long remaining = 3; remaining >= 0; --remaining) counted.setValue(0.8 - 0.1 * remaining);
  EXPECT_NEAR(vu.vu(), counted.vu() * 4.0 / 3.0, 1e-15);
  const double mean = vu.vu();

  // No block of 0 samples: the samples move the envelope only; nothing is divided by zero.
  vu.setValue(0.9, 0);
  vu.setSampleframes(0);
  vu.setValue(0.95);
  vu.setValue(0.95);
  EXPECT_EQ(vu.vu(), mean);
  EXPECT_EQ(vu.peak(), 0.8);

  vu.clearVu();
  EXPECT_EQ(vu.peak(), 0.0);
  vu.setSampleframes(1);
  vu.setValue(0.0);
  EXPECT_EQ(vu.vu(), 0.0);  // cleared filters
  vu.setVuDelay();
  vu.setSampleframes(1);
  vu.setValue(0.0);
  EXPECT_GT(vu.vu(), 0.99);  // filters primed at 1
}

}  // namespace
