#include "widgets/filter2peq.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace widgets {
namespace {

constexpr double kPi = 3.141592653589793;
using Complex = std::complex<double>;

// The analogue band-pass d*s / (s^2 + d*s + 1) that the band is the bilinear image of, with s = j
// at the band's frequency fc: its value at probe.
Complex prototypeBandPass(double probe, double fc, double fs, double d) {
  const Complex s(0.0, std::tan(kPi * probe / fs) / std::tan(kPi * fc / fs));
  return d * s / (s * s + d * s + 1.0);
}

TEST(Filter2Peq, FreshBandIsUndesignedAndSilent) {
  const FILTER2PEQ band;
  EXPECT_EQ(band.order(), 2);
  EXPECT_EQ(band.mode(), FILTER2PEQ::kNotDesigned);
  EXPECT_EQ(band.k(), 0.0);
  EXPECT_EQ(band.kb(), 0.0);
  EXPECT_EQ(band.cal_boost(1.0), 0.0);
  EXPECT_EQ(band.cal_cut(), 0.0);
  EXPECT_EQ(band.response_bpf(1000.0, 48000.0), Complex(0.0, 0.0));
}

TEST(Filter2Peq, GainPicksTheModeAndTheFactorK) {
  struct Case {
    double gain;
    int mode;
    double k;
  };
  const Case cases[] = {
      {-6.0, FILTER2PEQ::kCut, std::pow(10.0, 0.3) - 1.0},
      {0.0, FILTER2PEQ::kFlat, 0.0},
      {1e-9, FILTER2PEQ::kBoost, std::pow(10.0, 1e-9 / 20.0) - 1.0},
      {12.0, FILTER2PEQ::kBoost, std::pow(10.0, 0.6) - 1.0},
  };
  for (const Case& c : cases) {
    FILTER2PEQ band;
    band.setCoefBPF_C(1000.0, 48000.0, 2.0, c.gain);
    EXPECT_EQ(band.mode(), c.mode) << c.gain;
    EXPECT_DOUBLE_EQ(band.k(), c.k) << c.gain;
    // k*b with b the band-pass's input coefficient K*d/(1 + K*d + K^2), here d = 1/Q.
    const double K = std::tan(kPi * 1000.0 / 48000.0);
    EXPECT_DOUBLE_EQ(band.kb(), c.k * (K * 0.5 / (1.0 + K * 0.5 + K * K))) << c.gain;
  }
}

// The band-width factor d (1/effective Q) by sampling rate, frequency and Q: the row of the
// sampling rate, its frequency threshold, the correction while it is at most 1, the clamp to 10.
TEST(Filter2Peq, BandWidthFollowsTheRowOfTheSamplingRate) {
  struct Case {
    double f, fs, Q, d;
  };
  const Case cases[] = {
      {2000.0, 44100.0, 64.0, 1.0 / 64.0},             // at the threshold: Q as it is
      {2001.0, 44100.0, 64.0, 0.015974166036841504},   // above it: correction 0.978142
      {2001.0, 44100.0, 2.0, 0.5},                     // correction 1.129 above 1: Q as it is
      {10000.0, 44100.0, 2.0, 0.6726487562724496},     // correction 0.74333
      {10000.0, 47999.0, 2.0, 0.6726487562724496},     // still the first row
      {10000.0, 48000.0, 2.0, 0.6059651206476555},     // second row
      {3000.0, 48000.0, 4.0, 0.25},                    // correction 1.091
      {12000.0, 48000.0, 4.0, 0.3464331245496368},     // correction 0.72164
      {4000.0, 88199.0, 128.0, 0.008287102351680757},  // second row: threshold 2000
      {4000.0, 88200.0, 128.0, 1.0 / 128.0},           // third row: threshold 4000
      {4001.0, 88200.0, 128.0, 0.008017298852616527},  // correction 0.974455
      {20000.0, 88200.0, 1.0, 1.24616803329761},       // correction 0.80246
      {20000.0, 95999.0, 1.0, 1.24616803329761},       // still the third row
      {20000.0, 96000.0, 1.0, 1.227732010656714},      // fourth row
      {4001.0, 96000.0, 1.0, 1.0},                     // correction 1.135
      {30000.0, 96000.0, 8.0, 0.23035105500783204},    // correction 0.54265
      {20000.0, 44100.0, 0.3, 9.689565758569392},      // effective Q 0.1032: not yet clamped
      {20000.0, 44100.0, 0.2, 10.0},                   // effective Q 0.0723: clamped
  };
  for (const Case& c : cases) {
    FILTER2PEQ band;
    band.setCoefBPF_C(c.f, c.fs, c.Q, 6.0);
    for (double probe : {0.1 * c.f, 0.7 * c.f, c.f, 0.45 * c.fs}) {
      const Complex got = band.response_bpf(probe, c.fs);
      const Complex expected = prototypeBandPass(probe, c.f, c.fs, c.d);
      EXPECT_NEAR(std::abs(got - expected), 0.0, 1e-9)
          << c.f << " Hz, fs " << c.fs << ", Q " << c.Q << ", probe " << probe;
    }
  }
}

TEST(Filter2Peq, BoostPeaksAtItsGainAndCutIsItsNegative) {
  for (double fs : {44100.0, 48000.0, 96000.0}) {
    for (double f : {60.0, 1000.0}) {  // below the threshold: no band-width correction
      for (double gain : {1.5, 6.0, 18.0}) {
        FILTER2PEQ band;
        band.setCoefBPF_C(f, fs, 1.4, gain);
        EXPECT_NEAR(band.power_boost(f, fs, band.k()), gain, 1e-9) << f << " " << gain;
        for (double k : {band.k(), 0.3, 7.0}) {
          for (double probe = 5.0; probe < fs / 2.0; probe *= 1.1) {
            ASSERT_NEAR(band.power_cut(probe, fs, k), -band.power_boost(probe, fs, k), 1e-9)
                << f << " Hz, k " << k << ", probe " << probe;
          }
        }
      }
    }
  }
}

// The boost path x + k*cal_boost(x) followed by the cut loop solved with cal_cut and k*b gives back
// the input sample for sample: the cut is the exact inverse of the boost in time as in frequency.
TEST(Filter2Peq, CutLoopUndoesTheBoostPath) {
  FILTER2PEQ boost, cut;
  boost.setCoefBPF_C(1200.0, 48000.0, 0.8, 9.0);
  cut.setCoefBPF_C(1200.0, 48000.0, 0.8, -9.0);
  ASSERT_EQ(cut.mode(), FILTER2PEQ::kCut);
  for (int n = 0; n < 2000; ++n) {
    const double x = (n == 0) + std::sin(0.05 * n) + 0.3 * std::cos(2.2 * n);
    const double boosted = x + boost.k() * boost.cal_boost(x);
    boost.dlyupdate_bpf(x);
    const double y = (boosted - cut.k() * cut.cal_cut()) / (1.0 + cut.kb());
    cut.dlyupdate_bpf(y);
    ASSERT_NEAR(y, x, 1e-12) << n;
  }
}

// A sine run through the boost path comes out scaled and shifted by 1 + k*BP at its frequency,
// the value that response_bpf and power_boost draw.
TEST(Filter2Peq, RunningBandMatchesItsResponse) {
  const double fs = 48000.0;
  for (double probe : {1000.0, 3000.0, 250.0}) {  // 48, 16 and 192 samples a period
    FILTER2PEQ band;
    band.setCoefBPF_C(1000.0, fs, 2.0, 10.0);
    const double w = 2.0 * kPi * probe / fs;
    const int settle = 48000, periods = 4800;
    Complex sum(0.0, 0.0);
    for (int n = 0; n < settle + periods; ++n) {
      const double x = std::cos(w * n);
      const double y = x + band.k() * band.cal_boost(x);
      band.dlyupdate_bpf(x);
      if (n >= settle) sum += y * std::polar(2.0 / periods, -w * (n - settle));
    }
    const Complex expected = 1.0 + band.k() * band.response_bpf(probe, fs);
    EXPECT_NEAR(std::abs(sum - expected), 0.0, 1e-9) << probe;
    EXPECT_NEAR(20.0 * std::log10(std::abs(sum)), band.power_boost(probe, fs, band.k()), 1e-8)
        << probe;
  }
}

TEST(Filter2Peq, CopyTakesTheDesignButNotTheState) {
  FILTER2PEQ source;
  source.setCoefBPF_C(500.0, 44100.0, 3.0, -4.0);
  for (int n = 0; n < 10; ++n) source.dlyupdate_bpf(n == 0 ? 1.0 : 0.0);
  ASSERT_NE(source.cal_cut(), 0.0);

  FILTER2PEQ copy;
  copy.setCoefByCopy(&source);
  EXPECT_EQ(copy.order(), source.order());
  EXPECT_EQ(copy.mode(), FILTER2PEQ::kCut);
  EXPECT_EQ(copy.k(), source.k());
  EXPECT_EQ(copy.kb(), source.kb());
  EXPECT_EQ(copy.response_bpf(700.0, 44100.0), source.response_bpf(700.0, 44100.0));
  EXPECT_EQ(copy.cal_cut(), 0.0);  // its own, still empty, state
}

}  // namespace
}  // namespace widgets
