// The vintage EQ model: its parameter rules, its response against the signal path it runs, and
// the edges of its response.
#include "veq_model.h"

#include <widgets/filter.h>
#include <widgets/filter2peq.h>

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

constexpr std::array<Band, 6> kAllOff = {Band{0, 0, 1, 100}, Band{0, 0, 1, 200}, Band{0, 0, 1, 400},
                                         Band{0, 0, 1, 800}, Band{0, 0, 1, 1600}, Band{0, 0, 1, 3200}};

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

  // The other way round: band 1 off keeps its type, band 6 on becomes a flat high shelf.
  eq.setParameter(CVEQ::kFirstType, 0);
  eq.setParameter(CVEQ::kLastType, 0);
  eq.setParameter(CVEQ::kBand1Sw, 0);
  eq.setParameter(CVEQ::kBand6Sw, 1);
  eq.setParameter(CVEQ::kCommand, 2.0f);
  EXPECT_EQ(eq.firstType(), 0);
  EXPECT_EQ(eq.lastType(), 2);
  eq.setParameter(CVEQ::kBand1Sw, 1);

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

  // (A response that is not flat, so that a band taken for the whole EQ would show.)
  eq.setParameter(CVEQ::kBand2Gain, 6.0f);
  eq.setParameter(CVEQ::kBand2Freq, 1000.0f);
  ASSERT_NEAR(eq.filterPower(1000.0, 0), 6.0, 1e-6);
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

// The first and last filters are the filter library's designs of their types: a Butterworth
// pass of order 2, a one-pole DC filter, or a shelf of the first or second order whose corner is
// moved a decade (or half a decade) in the pre-warped frequency domain, up for the low shelves
// and down for the high ones. Any type above 3 is the second-order shelf.
TEST(CVEQTest, TheFirstAndLastFiltersAreTheDesignsOfTheirTypes) {
  const auto warp = [](double f, double factor) {
    return kFs / M_PI * std::atan(factor * std::tan(M_PI * f / kFs));
  };
  const auto expectDesigns = [&](const CVEQ& eq, short type, double f1, double g1, double f6,
                                 double g6) {
    widgets::FILTER first, last;
    switch (type) {
      case 0:
        first.setCoefHPF(2, f1, kFs);
        last.setCoefLPF(2, f6, kFs);
        break;
      case 1:
        first.setDcfHPF(f1, kFs);
        last.setDcfLPF(f6, kFs);
        break;
      case 2:
        first.setCoefLOWS(warp(f1, 10.0), g1, kFs);
        last.setCoefHIGS(warp(f6, 0.1), g6, kFs);
        break;
      default:
        first.setCoefLOWS_2(warp(f1, std::sqrt(10.0)), g1, kFs);
        last.setCoefHIGS_2(warp(f6, 1.0 / std::sqrt(10.0)), g6, kFs);
        break;
    }
    for (const double f : {25.0, 180.0, 700.0, 3000.0, 12000.0}) {
      EXPECT_NEAR(eq.filterPower(f, 1), first.power(f, kFs), 1e-9) << "type " << type << " at " << f;
      EXPECT_NEAR(eq.filterPower(f, 6), last.power(f, kFs), 1e-9) << "type " << type << " at " << f;
    }
  };
  for (const short type : {short{0}, short{1}, short{2}, short{3}, short{5}}) {
    CVEQ eq;
    applyInit(eq);
    eq.setParameter(CVEQ::kBand1Freq, 250.0f);
    eq.setParameter(CVEQ::kBand1Gain, 9.0f);
    eq.setParameter(CVEQ::kBand6Freq, 4000.0f);
    eq.setParameter(CVEQ::kBand6Gain, -7.0f);
    // A new type redesigns its own band with the band's values.
    eq.setParameter(CVEQ::kFirstType, type);
    eq.setParameter(CVEQ::kLastType, type);
    expectDesigns(eq, type, 250.0, 9.0, 4000.0, -7.0);
    // A new frequency or gain redesigns the band at once.
    eq.setParameter(CVEQ::kBand1Freq, 500.0f);
    eq.setParameter(CVEQ::kBand6Freq, 2000.0f);
    eq.setParameter(CVEQ::kBand6Gain, 5.0f);
    expectDesigns(eq, type, 500.0, 9.0, 2000.0, 5.0);
  }
}

// Each of the peaking bands 2-5 is its section's design from its own switch, gain, Q and
// frequency (parameters 7-22, four a band), whichever band is set last.
TEST(CVEQTest, EveryPeakingBandIsTheSectionOfItsOwnSettings) {
  struct Peak {
    float gain, q, freq;
  };
  const Peak peaks[] = {{6.0f, 2.0f, 300.0f}, {-9.0f, 0.7f, 900.0f}, {4.0f, 5.0f, 2500.0f},
                        {-12.0f, 1.3f, 7000.0f}};
  CVEQ eq;
  applyInit(eq);
  for (long k = 0; k < 4; ++k) {
    eq.setParameter(8 + 4 * k, peaks[k].gain);
    eq.setParameter(9 + 4 * k, peaks[k].q);
    eq.setParameter(10 + 4 * k, peaks[k].freq);
  }
  for (short band = 2; band <= 5; ++band) {
    const Peak& p = peaks[band - 2];
    widgets::FILTER2PEQ section;
    section.setCoefBPF_C(p.freq, kFs, p.q, p.gain);
    const double a = std::pow(10.0, std::fabs(p.gain) / 20.0) - 1.0;
    for (const double f : {100.0, 0.8 * p.freq, double{p.freq}, 1.3 * p.freq, 15000.0}) {
      const double expected = p.gain >= 0 ? section.power_boost(f, kFs, a) : section.power_cut(f, kFs, a);
      EXPECT_NEAR(eq.filterPower(f, band), expected, 1e-9) << "band " << band << " at " << f;
    }
    EXPECT_NEAR(eq.GetEqQValue(band), p.q, 1e-6) << band;
  }
  // A band's switch takes it out of the whole response and puts it back.
  for (short band = 2; band <= 5; ++band) {
    CVEQ one;
    applyInit(one);
    const long sw = 7 + 4 * (band - 2);
    one.setParameter(sw + 1, 8.0f);
    one.setParameter(sw + 3, 1000.0f);
    EXPECT_NEAR(one.filterPower(1000.0, 0), 8.0, 1e-6) << band;
    one.setParameter(sw, 0.0f);
    EXPECT_EQ(one.GetEqSwValue(band), 0) << band;
    EXPECT_NEAR(one.filterPower(1000.0, 0), 0.0, 1e-9) << band;
    one.setParameter(sw, 1.0f);
    EXPECT_NEAR(one.filterPower(1000.0, 0), 8.0, 1e-6) << band;
  }
}

// The magnitude in dB of a channel's impulse response at f.
double spectrumDb(const std::vector<float>& out, double f) {
  std::complex<double> h;
  const double w = 2.0 * M_PI * f / kFs;
  for (std::size_t n = 0; n < out.size(); ++n)
    h += static_cast<double>(out[n]) * std::polar(1.0, -w * static_cast<double>(n));
  return 10.0 * std::log10(std::norm(h));
}

// Both channels' impulse responses (an impulse on each input).
std::array<std::vector<float>, 2> impulseResponses(CVEQ& eq) {
  constexpr long kFrames = 1 << 15;
  std::vector<float> inL(kFrames, 0.0f), inR(kFrames, 0.0f);
  std::array<std::vector<float>, 2> out{std::vector<float>(kFrames), std::vector<float>(kFrames)};
  inL[0] = 1.0f;
  inR[0] = 1.0f;
  float* in[] = {inL.data(), inR.data()};
  float* outs[] = {out[0].data(), out[1].data()};
  eq.DoProcess(in, outs, kFrames);
  return out;
}

// The class-A stage at rest (no tape, no transformer, no square law, no shelf) passes the
// signal: the class-A path then has the analog path's spectrum on both channels, scaled by the
// class-A gains: over the whole signal (routing 1), or over the boosts only (routing 0).
TEST(CVEQTest, TheClassAPathWithItsStageAtRestScalesTheEqByItsGains) {
  // Switched-off bands of both signs, so that a band that is off but still acts shows.
  const std::array<Band, 6> bands = {Band{1, 6, 1, 120},     Band{1, 9, 2, 400},
                                     Band{0, 12, 1.5f, 900}, Band{0, -10, 3, 2500},
                                     Band{1, -8, 0.7f, 5000}, Band{1, -5, 1, 9000}};
  const auto configure = [](CVEQ& eq, const std::array<Band, 6>& b, float mode, float routing,
                             float inDb, float outDb) {
    setBands(eq, 2, 3, b);
    eq.setParameter(CVEQ::kTapeSw, 1);
    eq.setParameter(CVEQ::kTrSw, 1);
    eq.setParameter(CVEQ::kSqMix, 0);
    eq.setParameter(CVEQ::kClassAShelfGain, 0);
    eq.setParameter(CVEQ::kClassARouting, routing);
    eq.setParameter(CVEQ::kClassAInGain, inDb);
    eq.setParameter(CVEQ::kClassAOutGain, outDb);
    eq.setParameter(CVEQ::kMode, mode);
  };
  struct Case {
    float mode, routing, inDb, outDb;
    double gainDb;  // over the whole EQ
  };
  for (const Case c : {Case{1, 0, 6, -10, 0}, Case{0, 1, 6, -10, -4}, Case{0, 1, 0, 0, 0}}) {
    CVEQ eq;
    configure(eq, bands, c.mode, c.routing, c.inDb, c.outDb);
    const auto out = impulseResponses(eq);
    for (const double f : {60.0, 120.0, 400.0, 900.0, 2500.0, 5000.0, 9000.0, 16000.0})
      for (int ch = 0; ch < 2; ++ch)
        EXPECT_NEAR(spectrumDb(out[static_cast<std::size_t>(ch)], f), eq.filterPower(f, 0) + c.gainDb, 0.01)
            << "mode " << c.mode << " routing " << c.routing << " channel " << ch << " at " << f;
  }

  // Routing 0 scales the boosts alone by the product G of the gains: a boost of depth a acts as
  // one of depth G a, which the analog path shows as a gain of 20 log10(1 + G a).
  std::array<Band, 6> boosts = bands;
  for (auto& b : boosts) b.gain = std::fabs(b.gain);
  CVEQ classA;
  configure(classA, boosts, 0, 0, 12, -6);  // G = 2
  std::array<Band, 6> scaled = boosts;
  for (std::size_t k = 1; k <= 4; ++k)
    scaled[k].gain = static_cast<float>(
        20.0 * std::log10(1.0 + 2.0 * (std::pow(10.0, boosts[k].gain / 20.0) - 1.0)));
  CVEQ analog;
  setBands(analog, 2, 3, scaled);
  const auto out = impulseResponses(classA);
  for (const double f : {120.0, 400.0, 900.0, 2500.0, 5000.0, 9000.0})
    for (int ch = 0; ch < 2; ++ch)
      EXPECT_NEAR(spectrumDb(out[static_cast<std::size_t>(ch)], f), analog.filterPower(f, 0), 0.02)
          << "channel " << ch << " at " << f;
}

// With every band off and unity class-A gains, the class-A path is the stage the settings
// describe: shelf, tape, transformer and square law as set, and designed at the sampling rate
// the model had when it entered mode 0.
TEST(CVEQTest, TheClassAPathRunsTheStageItsSettingsDescribe) {
  struct Case {
    short tape, transformer;
    double fs;
  };
  for (const Case c : {Case{0, 1, kFs}, Case{1, 0, kFs}, Case{0, 0, 96000.0}}) {
    CVEQ eq;
    setBands(eq, 2, 2, kAllOff);
    eq.setParameter(CVEQ::kMode, 0);
    eq.setParameter(CVEQ::kClassARouting, 1);
    // (The gain first: a new corner alone must reach the stages too.)
    eq.setParameter(CVEQ::kClassAShelfGain, 8.0f);
    eq.setParameter(CVEQ::kClassAShelfFreq, 300.0f);
    eq.setParameter(CVEQ::kSqMix, 0.05f);
    eq.setParameter(CVEQ::kTapeSw, c.tape);
    eq.setParameter(CVEQ::kTrSw, c.transformer);
    if (c.fs != kFs) {
      eq.setSampleRate(c.fs);
      eq.setParameter(CVEQ::kMode, 0);
    }
    CNLClassA reference;
    reference.setLsvCoef(300.0, 8.0, c.fs);
    reference.setSqMix(0.05f);
    reference.setTapeSw(c.tape);
    reference.setTrSw(c.transformer);

    constexpr long kFrames = 2000;
    std::vector<float> in(kFrames), outL(kFrames), outR(kFrames);
    for (long n = 0; n < kFrames; ++n)
      in[static_cast<std::size_t>(n)] = static_cast<float>(1.5 * std::sin(2.0 * M_PI * 200.0 * n / c.fs));
    float* ins[] = {in.data(), in.data()};
    float* outs[] = {outL.data(), outR.data()};
    eq.DoProcess(ins, outs, kFrames);
    for (std::size_t n = 0; n < static_cast<std::size_t>(kFrames); ++n) {
      const auto expected = static_cast<float>(reference.cal(static_cast<double>(in[n])));
      ASSERT_NEAR(outL[n], expected, 1e-6) << "tape " << c.tape << " transformer " << c.transformer << " at " << n;
      ASSERT_NEAR(outR[n], expected, 1e-6) << n;
    }
  }
}

// A switched-off band keeps its design but not the signal: switched on again, it starts from
// rest rather than ringing with what passed while it was off.
TEST(CVEQTest, ABandSwitchedOffKeepsNoMemoryOfTheSignal) {
  CVEQ eq;
  setBands(eq, 2, 2, {Band{0, 0, 1, 100}, Band{0, 12, 4, 1000}, Band{0, 0, 1, 100},
                      Band{0, 0, 1, 100}, Band{0, 0, 1, 100}, Band{0, 0, 1, 100}});
  std::mt19937 random(7);
  std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
  constexpr long kFrames = 1000;
  std::vector<float> in(kFrames), out(kFrames), other(kFrames);
  for (auto& x : in) x = noise(random);
  float* ins[] = {in.data(), in.data()};
  float* outs[] = {out.data(), other.data()};
  eq.DoProcess(ins, outs, kFrames);
  eq.setParameter(CVEQ::kBand2Sw, 1);
  std::fill(in.begin(), in.end(), 0.0f);
  eq.DoProcess(ins, outs, kFrames);
  for (std::size_t n = 0; n < 50; ++n) ASSERT_NEAR(out[n], 0.0f, 1e-12) << n;
}

// The path's levels: the input gain before the EQ, the output gain after it; each channel's
// output sample goes to its own VU meter, in a block the length of the call, one frame included.
TEST(CVEQTest, LevelsScaleThePathAndEachChannelFeedsItsOwnMeter) {
  CVEQ eq;
  setBands(eq, 2, 2, kAllOff);
  eq.setParameter(CVEQ::kInputLevel, 6.0f);
  eq.setParameter(CVEQ::kOutputLevel, -18.0f);
  const double gain = std::pow(10.0, 6.0 / 20.0) * std::pow(10.0, -18.0 / 20.0);
  float left = 0.5f, right = -0.25f, outL = 0.0f, outR = 0.0f;
  float* in[] = {&left, &right};
  float* out[] = {&outL, &outR};
  eq.DoProcess(in, out, 1);
  EXPECT_NEAR(outL, 0.5 * gain, 1e-7);
  EXPECT_NEAR(outR, -0.25 * gain, 1e-7);

  EXPECT_NEAR(eq.vu(0).heldPeak(), 0.5 * gain, 1e-7) << "a block of one frame";

  CVEQ fresh;
  setBands(fresh, 2, 2, kAllOff);
  fresh.setParameter(CVEQ::kInputLevel, 6.0f);
  fresh.setParameter(CVEQ::kOutputLevel, -18.0f);
  constexpr long kFrames = 256;
  std::vector<float> inL(kFrames, 0.0f), inR(kFrames, 0.8f), oL(kFrames), oR(kFrames);
  float* ins[] = {inL.data(), inR.data()};
  float* outs[] = {oL.data(), oR.data()};
  fresh.DoProcess(ins, outs, kFrames);
  EXPECT_GT(fresh.vu(1).vu(), 0.0);
  EXPECT_NEAR(fresh.vu(1).heldPeak(), 0.8 * gain, 1e-6);
  EXPECT_NEAR(fresh.vu(0).heldPeak(), 0.0, 1e-6) << "the silent channel's meter";
  EXPECT_NEAR(fresh.vu(0).vu(), 0.0, 1e-6);
  // Suspended, both meters drop their peaks.
  fresh.suspend();
  EXPECT_EQ(fresh.vu(0).peak(), 0.0);
  EXPECT_EQ(fresh.vu(1).peak(), 0.0);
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
