// The vintage EQ model: its parameter rules, its response against the signal path it runs, and
// the edges of its response.
#include "veq_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

namespace {

constexpr double kFs = 44100.0;

// The graph's initial parameter set, in model parameter order.
void applyInit(CVEQ& eq) {
  const float init[] = {0, 0, 0, 2, 1, 0, 100, 1, 0, 1, 200, 1, 0, 1, 400, 1, 0, 1, 800,
                        1, 0, 1, 1600, 2, 1, 0, 3200, 0, 0, 307.4f, 10.53f, 0.029f,
                        -1.32f, 1.84f, 0, 0, 44100};
  for (long n = 0; n < 37; ++n) eq.setParameter(n, init[n]);
}

// Puts the model in the analog path with the given parameters of every band.
struct Band {
  float sw, gain, q, freq;
};

void setBands(CVEQ& eq, short firstType, short lastType, const std::array<Band, 6>& b) {
  eq.setParameter(CVEQ::kMode, 1);
  eq.setParameter(CVEQ::kFirstType, firstType);
  eq.setParameter(CVEQ::kLastType, lastType);
  eq.setParameter(4, b[0].sw);
  eq.setParameter(5, b[0].gain);
  eq.setParameter(6, b[0].freq);
  for (long k = 0; k < 4; ++k) {
    eq.setParameter(7 + 4 * k, b[k + 1].sw);
    eq.setParameter(8 + 4 * k, b[k + 1].gain);
    eq.setParameter(9 + 4 * k, b[k + 1].q);
    eq.setParameter(10 + 4 * k, b[k + 1].freq);
  }
  eq.setParameter(24, b[5].sw);
  eq.setParameter(25, b[5].gain);
  eq.setParameter(26, b[5].freq);
}

TEST(CVEQTest, AnImpulseThroughTheAnalogPathHasTheSpectrumThatFilterPowerAnswers) {
  std::mt19937 random(20261227);
  std::uniform_real_distribution<float> gain(-18.0f, 18.0f);
  std::uniform_real_distribution<float> logQ(std::log(0.5f), std::log(16.0f));
  std::uniform_int_distribution<int> step(10, 130);
  std::uniform_int_distribution<int> type(0, 3);
  std::bernoulli_distribution on(0.8);
  for (int setting = 0; setting < 3; ++setting) {
    CVEQ eq;
    std::array<Band, 6> bands{};
    for (auto& b : bands)
      b = {on(random) ? 1.0f : 0.0f, gain(random), std::exp(logQ(random)),
           static_cast<float>(std::pow(10.0, 1.2 + step(random) / 40.0))};
    setBands(eq, static_cast<short>(type(random)), static_cast<short>(type(random)), bands);

    constexpr long kFrames = 1 << 16;
    std::vector<float> inL(kFrames, 0.0f), inR(kFrames, 0.0f), outL(kFrames), outR(kFrames);
    inL[0] = 1.0f;
    float* in[] = {inL.data(), inR.data()};
    float* out[] = {outL.data(), outR.data()};
    eq.DoProcess(in, out, kFrames);

    for (int i = 0; i < 24; ++i) {
      const double f = 20.0 * std::pow(1000.0, i / 23.0);  // 20 Hz to 20 kHz
      std::complex<double> h;
      const double w = 2.0 * M_PI * f / kFs;
      for (long n = 0; n < kFrames; ++n)
        h += static_cast<double>(outL[static_cast<std::size_t>(n)]) *
             std::polar(1.0, -w * static_cast<double>(n));
      EXPECT_NEAR(10.0 * std::log10(std::norm(h)), eq.filterPower(f, 0), 0.01)
          << "setting " << setting << " at " << f << " Hz";
    }
  }
}

TEST(CVEQTest, APeakingBandGivesItsGainAtItsCentre) {
  for (const float g : {-18.0f, -6.5f, 3.0f, 18.0f})
    for (const float f : {100.0f, 630.95734f, 2000.0f}) {
      CVEQ eq;
      applyInit(eq);
      eq.setParameter(CVEQ::kBand2Gain, g);
      eq.setParameter(CVEQ::kBand2Q, 2.0f);
      eq.setParameter(CVEQ::kBand2Freq, f);
      EXPECT_NEAR(eq.filterPower(f, 2), g, 1e-6) << g << " dB at " << f;
      EXPECT_NEAR(eq.filterPower(f, 0), g, 1e-6) << g << " dB at " << f;
    }
}

TEST(CVEQTest, ShelvesReachTheirGainAtOneEndAndNothingAtTheOther) {
  CVEQ eq;
  applyInit(eq);
  eq.setParameter(CVEQ::kBand1Gain, 12.0f);
  eq.setParameter(CVEQ::kBand1Freq, 20.0f);
  eq.setParameter(CVEQ::kBand6Gain, -9.0f);
  eq.setParameter(CVEQ::kBand6Freq, 20000.0f);
  EXPECT_NEAR(eq.filterPower(0.01, 1), 12.0, 0.01);
  EXPECT_NEAR(eq.filterPower(kFs / 2, 1), 0.0, 0.01);
  EXPECT_NEAR(eq.filterPower(0.01, 6), 0.0, 0.01);
  EXPECT_NEAR(eq.filterPower(kFs / 2, 6), -9.0, 0.1);
}

TEST(CVEQTest, TheResponseIsTakenAtMostAtFortyEightHundredthsOfTheSamplingRate) {
  CVEQ eq;
  eq.setSampleRate(48000.0);
  applyInit(eq);
  eq.setParameter(CVEQ::kBand6Gain, 6.0f);
  eq.setParameter(CVEQ::kBand6Freq, 10000.0f);
  EXPECT_EQ(eq.filterPower(30000.0, 6), eq.filterPower(23040.0, 6));
  EXPECT_EQ(eq.filterPower(30000.0, 0), eq.filterPower(23040.0, 0));
  EXPECT_NE(eq.filterPower(20000.0, 6), eq.filterPower(23040.0, 6));
}

TEST(CVEQTest, BandsMeetInOneQuotientOfTheBoostsOverTheCutsNotASumOfCurves) {
  CVEQ eq;
  applyInit(eq);
  // A cut and a boost of the same size, centre and Q: their terms go to the divisor and the
  // dividend and cancel.
  eq.setParameter(CVEQ::kBand2Gain, -6.0f);
  eq.setParameter(CVEQ::kBand2Freq, 1000.0f);
  eq.setParameter(12, 6.0f);     // band 3 gain
  eq.setParameter(14, 1000.0f);  // band 3 frequency
  for (const double f : {300.0, 1000.0, 2500.0}) EXPECT_NEAR(eq.filterPower(f, 0), 0.0, 1e-9) << f;
  // Two boosts add their band-passes in one sum: 20 log10(1 + 2a) at the centre, not twice 6 dB.
  eq.setParameter(CVEQ::kBand2Gain, 6.0f);
  const double a = std::pow(10.0, 6.0 / 20.0) - 1.0;
  EXPECT_NEAR(eq.filterPower(1000.0, 0), 20.0 * std::log10(1.0 + 2.0 * a), 1e-6);
  EXPECT_NEAR(eq.filterPower(1000.0, 2) + eq.filterPower(1000.0, 3), 12.0, 1e-6);
  // A switched-off band keeps its own curve but leaves the whole one.
  const double band3 = eq.filterPower(700.0, 3);
  eq.setParameter(11, 0.0f);  // band 3 off
  EXPECT_EQ(eq.filterPower(700.0, 3), band3);
  EXPECT_NEAR(eq.filterPower(1000.0, 0), 6.0, 1e-6);
}

TEST(CVEQTest, TheCommandSetsTheBandsFlatOrResetsThem) {
  CVEQ eq;
  applyInit(eq);
  eq.setParameter(CVEQ::kFirstType, 0);  // high-pass
  eq.setParameter(CVEQ::kLastType, 0);   // low-pass
  eq.setParameter(CVEQ::kBand6Sw, 0);
  eq.setParameter(CVEQ::kBand2Gain, 5.0f);
  eq.setParameter(CVEQ::kBand2Freq, 5000.0f);
  eq.setParameter(CVEQ::kInputLevel, 6.0f);
  eq.setParameter(CVEQ::kClassAShelfGain, 4.0f);
  eq.setParameter(CVEQ::kCommand, 2.0f);
  EXPECT_EQ(eq.firstType(), 2);  // band 1 on: a flat low shelf
  EXPECT_EQ(eq.lastType(), 0);   // band 6 off: its type stays
  EXPECT_EQ(eq.GetEqLevValue(2), 0.0);
  EXPECT_EQ(eq.GetEqFreqValue(2), 5000.0);
  EXPECT_NE(eq.inputGain(), 1.0);

  for (const float command : {0.0f, 1.0f}) {
    eq.setParameter(CVEQ::kBand6Sw, 0);
    eq.setParameter(CVEQ::kBand2Gain, 5.0f);
    eq.setParameter(CVEQ::kBand2Q, 8.0f);
    eq.setParameter(CVEQ::kLastType, 1);
    eq.setParameter(CVEQ::kInputLevel, 6.0f);
    eq.setParameter(CVEQ::kCommand, command);
    const double freqs[] = {100, 200, 400, 800, 1600, 3200};
    for (short b = 1; b <= 6; ++b) {
      EXPECT_EQ(eq.GetEqSwValue(b), 1) << b;
      EXPECT_EQ(eq.GetEqLevValue(b), 0.0) << b;
      EXPECT_EQ(eq.GetEqFreqValue(b), freqs[b - 1]) << b;
    }
    EXPECT_EQ(eq.GetEqQValue(2), 1.0);
    EXPECT_EQ(eq.firstType(), 2);
    EXPECT_EQ(eq.lastType(), 2);
    EXPECT_EQ(eq.inputGain(), 1.0);
    EXPECT_EQ(eq.outputGain(), 1.0);
    EXPECT_EQ(eq.stage(0).shelfGain(), 4.0);  // the class-A settings stay
    EXPECT_NEAR(eq.filterPower(1234.0, 0), 0.0, 1e-9);
  }
}

TEST(CVEQTest, LevelsSwitchesAndTheNumbersItIgnores) {
  CVEQ eq;
  applyInit(eq);
  eq.setParameter(CVEQ::kInputLevel, -100.0f);
  EXPECT_EQ(eq.inputGain(), 0.0);
  eq.setParameter(CVEQ::kInputLevel, -99.9f);
  EXPECT_NEAR(eq.inputGain(), std::pow(10.0, -4.995), 1e-9);
  eq.setParameter(CVEQ::kOutputLevel, -100.0f);
  EXPECT_EQ(eq.outputGain(), 0.0);
  eq.setParameter(CVEQ::kClassAOutGain, 20.0f);
  EXPECT_NEAR(eq.classAOutGain(), 10.0, 1e-5);

  CVEQ other;
  applyInit(other);
  other.setParameter(CVEQ::kSampleRate, 96000.0f);
  other.setParameter(40, 5.0f);
  other.setParameter(-1, 5.0f);
  EXPECT_EQ(other.sampleRate(), kFs);
  CVEQ reference;
  applyInit(reference);
  EXPECT_EQ(other.filterPower(440.0, 0), reference.filterPower(440.0, 0));

  for (const short band : {short{7}, short{-1}, short{0}}) {
    EXPECT_EQ(eq.filterPower(1000.0, band), band == 0 ? eq.filterPower(1000.0, 0) : 0.0);
    EXPECT_EQ(eq.GetEqSwValue(band), -1);
    EXPECT_EQ(eq.GetEqFreqValue(band), -1.0);
    EXPECT_EQ(eq.GetEqLevValue(band), -1.0);
    EXPECT_EQ(eq.GetEqQValue(band), -1.0);
  }
  EXPECT_EQ(eq.GetEqQValue(1), -1.0);
  EXPECT_EQ(eq.GetEqQValue(6), -1.0);
  EXPECT_EQ(eq.GetEqQValue(5), 1.0);
}

TEST(CVEQTest, ModeZeroConfiguresTheClassAStagesFromTheStoredSettings) {
  CVEQ eq;
  eq.setParameter(CVEQ::kSqMix, 0.05f);
  eq.setParameter(CVEQ::kTapeSw, 1.0f);
  eq.setParameter(CVEQ::kClassAShelfGain, 7.0f);
  eq.setSampleRate(96000.0);
  eq.setParameter(CVEQ::kMode, 0.0f);
  for (int c = 0; c < 2; ++c) {
    EXPECT_FLOAT_EQ(static_cast<float>(eq.stage(c).sqMix()), 0.05f);
    EXPECT_EQ(eq.stage(c).tapeSw(), 1);
    EXPECT_EQ(eq.stage(c).shelfGain(), 7.0);
    EXPECT_EQ(eq.stage(c).sampleRate(), 96000.0);
  }
}

TEST(CVEQTest, ABlockOfNoFramesOpensNoMeterBlock) {
  CVEQ eq;
  applyInit(eq);
  float* none[] = {nullptr, nullptr};
  eq.DoProcess(none, none, 0);
  EXPECT_EQ(eq.vu(0).vu(), 0.0);
  EXPECT_FALSE(std::isnan(eq.vu(1).vu()));
}

TEST(CVEQTest, PeakToDisplayPosition) {
  EXPECT_EQ(CVEQ::_peak2db(0.001), 0.0);
  EXPECT_EQ(CVEQ::_peak2db(-1.0), 0.0);
  EXPECT_NEAR(CVEQ::_peak2db(0.5), (20.0 * std::log10(0.5) / 3.01029995664 + 10.501) / 11.0,
              1e-7);
  EXPECT_NEAR(CVEQ::_peak2db(0.5), 0.7728, 1e-4);
  EXPECT_EQ(CVEQ::_peak2db(1.0), 1.0);
  EXPECT_EQ(CVEQ::_peak2db(5.0), 1.0);
  EXPECT_EQ(CVEQ::_peak2db(0.0011), 0.0);  // below the scale's first step
}

}  // namespace
