#include "widgets/filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace widgets {
namespace {

constexpr double kPi = 3.141592653589793;
const double kMinus3dB = 10.0 * std::log10(0.5);  // -3.0103 dB

// Log-spaced frequencies from 10 Hz up to just below half the sampling rate.
std::vector<double> sweep(double fs, int points = 160) {
  std::vector<double> f;
  const double lo = std::log(10.0), hi = std::log(0.49 * fs);
  for (int i = 0; i < points; ++i) f.push_back(std::exp(lo + (hi - lo) * i / (points - 1)));
  return f;
}

// A short, varied input (no periodic pattern the filter could hide behind).
std::vector<double> signal(int n) {
  std::vector<double> x;
  for (int i = 0; i < n; ++i) x.push_back(std::sin(0.37 * i) + 0.5 * std::cos(1.91 * i) + (i == 0));
  return x;
}

// The shelves, with what their analogue prototypes (s normalised so that s = j at f) give at DC,
// at half the sampling rate and at f for a boost of A = 10^(g/20):
//   low shelves  A(1+s)/(1+As), (A+s)/(1+s), (s^2+sqrt2 s+1)/(s^2+sqrt2 s/sqrt A+1/A)
//   high shelves A(1+s)/(A+s),  A(s^2+sqrt2 s+1)/(s^2+sqrt2 sqrt(A) s+A)
// A cut of g is the inverse of the boost: every value in dB negated.
struct Shelf {
  const char* name;
  void (FILTER::*design)(double, double, double);
  bool low;           // the gain is at DC (else at half the sampling rate)
  bool cornerIsPole;  // |H(j)|^2 = (A^2+1)/2 (else 2A^2/(A^2+1))
};
const Shelf kShelves[] = {
    {"LOWS", &FILTER::setCoefLOWS, true, false},
    {"LOWS_A", &FILTER::setCoefLOWS_A, true, true},
    {"LOWS_B", &FILTER::setCoefLOWS_B, true, false},
    {"LOWS_2", &FILTER::setCoefLOWS_2, true, false},
    {"LOWS_2B", &FILTER::setCoefLOWS_2B, true, false},
    {"HIGS", &FILTER::setCoefHIGS, false, false},
    {"HIGS_B", &FILTER::setCoefHIGS_B, false, false},
    {"HIGS_2", &FILTER::setCoefHIGS_2, false, false},
    {"HIGS_2B", &FILTER::setCoefHIGS_2B, false, false},
};

FILTER designed(const Shelf& shelf, double f, double gain, double fs) {
  FILTER filter;
  (filter.*shelf.design)(f, gain, fs);
  return filter;
}

TEST(Filter, FreshFilterOutputsNothing) {
  FILTER filter;
  for (double x : {1.0, -3.5, 1e6}) EXPECT_EQ(filter.cal(x), 0.0);
  for (double f : {0.0, 1000.0, 20000.0}) EXPECT_EQ(filter.power(f, 48000.0), -100.0);
}

TEST(Filter, OrderZeroIsIdentity) {
  FILTER bySetOrder;
  bySetOrder.setOrder(0);
  FILTER byDesign;
  byDesign.setCoefLPF(0, 1000.0, 48000.0);
  for (FILTER* filter : {&bySetOrder, &byDesign}) {
    for (double x : {1.0, -3.5, 0.0, 1e6}) EXPECT_EQ(filter->cal(x), x);
    for (double f : sweep(48000.0, 20)) EXPECT_EQ(filter->power(f, 48000.0), 0.0) << f;
  }
}

TEST(Filter, ShelvesReachTheirGainsAtTheEndsAndTheCorner) {
  const double fs = 48000.0;
  for (const Shelf& shelf : kShelves) {
    for (double gain : {-18.0, -6.0, 3.0, 12.0}) {
      for (double f : {100.0, 1000.0, 8000.0}) {
        const FILTER filter = designed(shelf, f, gain, fs);
        const double A = std::pow(10.0, std::fabs(gain) / 20.0);
        const double corner = 10.0 * std::log10(shelf.cornerIsPole ? (A * A + 1.0) / 2.0
                                                                   : 2.0 * A * A / (A * A + 1.0));
        const std::string at =
            std::string(shelf.name) + " " + std::to_string(gain) + " dB at " + std::to_string(f);
        EXPECT_NEAR(filter.power(0.0, fs), shelf.low ? gain : 0.0, 1e-9) << at;
        EXPECT_NEAR(filter.power(fs / 2.0, fs), shelf.low ? 0.0 : gain, 1e-9) << at;
        EXPECT_NEAR(filter.power(f, fs), gain > 0.0 ? corner : -corner, 1e-9) << at;
      }
    }
  }
}

// In dB the cut's response is the negative of the boost's to within 1e-9 dB. A corner far below the
// sampling rate puts a second-order shelf's poles next to z = 1, where a double's rounding of the
// coefficients alone is worth a few 1e-9 dB: those corners are held to 1e-8 dB.
TEST(Filter, ShelfCutIsTheExactInverseOfItsBoost) {
  for (const Shelf& shelf : kShelves) {
    for (double fs : {44100.0, 48000.0, 96000.0}) {
      for (double f : {20.0, 100.0, 1000.0, 12000.0}) {
        const double tolerance = f >= fs / 500.0 ? 1e-9 : 1e-8;
        for (double gain : {0.25, 3.0, 9.5, 18.0, 24.0}) {
          const FILTER boost = designed(shelf, f, gain, fs);
          const FILTER cut = designed(shelf, f, -gain, fs);
          for (double probe : sweep(fs)) {
            ASSERT_NEAR(boost.power(probe, fs), -cut.power(probe, fs), tolerance)
                << shelf.name << " " << gain << " dB at " << f << " Hz, fs " << fs << ", probe "
                << probe;
          }
        }
      }
    }
  }
}

TEST(Filter, ShelvesAtZeroGainAreFlat) {
  for (const Shelf& shelf : kShelves) {
    for (double f : {40.0, 1000.0, 12000.0}) {
      const FILTER filter = designed(shelf, f, 0.0, 48000.0);
      for (double probe : sweep(48000.0)) {
        ASSERT_NEAR(filter.power(probe, 48000.0), 0.0, 1e-9) << shelf.name << " at " << probe;
      }
    }
  }
}

// A bilinear Butterworth of order n is exactly |H|^2 = 1/(1 + (W/Wc)^(2n)) (low-pass) or
// 1/(1 + (Wc/W)^(2n)) (high-pass) with W = tan(pi f/fs): -3.01 dB at its frequency, monotone, and
// wrong anywhere if one section's pole angle is.
TEST(Filter, ButterworthOfEveryOrderFollowsItsMagnitudeLaw) {
  for (long n = 1; n <= 9; ++n) {
    for (bool low : {true, false}) {
      for (double fs : {44100.0, 96000.0}) {
        for (double fc : {80.0, 2500.0, 15000.0}) {
          FILTER filter;
          if (low)
            filter.setCoefLPF(n, fc, fs);
          else
            filter.setCoefHPF(n, fc, fs);
          const std::string what = std::string(low ? "LPF" : "HPF") + " order " +
                                   std::to_string(n) + " at " + std::to_string(fc) + ", fs " +
                                   std::to_string(fs);
          EXPECT_NEAR(filter.power(fc, fs), kMinus3dB, 1e-9) << what;
          const double wc = std::tan(kPi * fc / fs);
          double previous = (low ? 1 : -1) * std::numeric_limits<double>::infinity();
          for (double f : sweep(fs)) {
            const double ratio = std::tan(kPi * f / fs) / wc;
            const double expected =
                -10.0 * std::log10(1.0 + std::pow(low ? ratio : 1.0 / ratio, 2.0 * n));
            const double db = filter.power(f, fs);
            ASSERT_NEAR(db, expected, 1e-6 + 1e-9 * std::fabs(expected)) << what << " at " << f;
            // Monotone, but for rounding where the response is flat at 0 dB (a corner far below
            // the sampling rate leaves a few 1e-11 dB of it).
            const double rise = low ? previous - db : db - previous;
            ASSERT_GT(rise, -1e-9) << what << " at " << f;
            previous = db;
          }
        }
      }
    }
  }
}

TEST(Filter, DcLowPassIsOnePoleWithUnityDcGain) {
  const double fs = 48000.0, f = 10.0;
  const double a = 1.0 - std::exp(-2.0 * kPi * f / fs);
  FILTER filter;  // order 2 until the DC design makes it order 1
  filter.setDcfLPF(f, fs);
  EXPECT_NEAR(filter.power(0.0, fs), 0.0, 1e-12);
  // Impulse response a, a(1-a), a(1-a)^2, ...
  for (int n = 0; n < 5; ++n) {
    EXPECT_NEAR(filter.cal(n == 0 ? 1.0 : 0.0), a * std::pow(1.0 - a, n), 1e-15) << n;
  }
}

TEST(Filter, DcHighPassFeedsBackItsGain) {
  const double fs = 48000.0, f = 20.0;
  const double g = 1.0 - (1.0 - std::exp(-2.0 * kPi * f / fs)) / 2.0;
  FILTER filter;
  filter.setDcfHPF(f, fs);
  EXPECT_EQ(filter.power(0.0, fs), -100.0);  // blocks DC completely
  EXPECT_NEAR(filter.power(fs / 2.0, fs), 20.0 * std::log10(2.0 * g / (1.0 + g)), 1e-12);
  // A unit step decays as g^(n+1): the feedback is g.
  for (int n = 0; n < 5; ++n) EXPECT_NEAR(filter.cal(1.0), std::pow(g, n + 1), 1e-15) << n;
}

// Designs applied one after the other to a running filter: the same order keeps the state (the
// output goes on as if nothing happened), a new order starts from zero.
TEST(Filter, RedesignKeepsTheStateUnlessTheOrderChanges) {
  const double fs = 48000.0;
  const std::vector<double> x = signal(64);
  FILTER running;
  running.setCoefLPF(4, 3000.0, fs);
  for (int i = 0; i < 32; ++i) running.cal(x[i]);

  FILTER untouched = running;
  running.setCoefLPF(4, 3000.0, fs);  // same design, same order
  for (int i = 32; i < 48; ++i) ASSERT_EQ(running.cal(x[i]), untouched.cal(x[i])) << i;

  FILTER kept = running;
  kept.setCoefHPF(4, 500.0, fs);  // another design of the same order: the state carries over
  FILTER fresh;
  fresh.setCoefHPF(4, 500.0, fs);
  EXPECT_NE(kept.cal(0.0), 0.0);
  EXPECT_NE(kept.cal(x[48]), fresh.cal(x[48]));

  FILTER reordered = running;
  reordered.setCoefLPF(3, 3000.0, fs);  // a new order: zero state
  FILTER fresh3;
  fresh3.setCoefLPF(3, 3000.0, fs);
  EXPECT_EQ(reordered.cal(0.0), 0.0);
  for (int i = 0; i < 16; ++i) ASSERT_EQ(reordered.cal(x[i]), fresh3.cal(x[i])) << i;

  // Order 3 to order 3 keeps the first-order section's state too.
  FILTER untouched3 = reordered;
  reordered.setCoefLPF(3, 3000.0, fs);
  for (int i = 16; i < 32; ++i) ASSERT_EQ(reordered.cal(x[i]), untouched3.cal(x[i])) << i;

  // A shelf is of order 2: after a 2nd-order low-pass it keeps the state, after order 3 it clears.
  FILTER shelfAfterLpf2;
  shelfAfterLpf2.setCoefLPF(2, 3000.0, fs);
  for (int i = 0; i < 8; ++i) shelfAfterLpf2.cal(x[i]);
  shelfAfterLpf2.setCoefLOWS(200.0, 6.0, fs);
  EXPECT_NE(shelfAfterLpf2.cal(0.0), 0.0);
  reordered.setCoefLOWS(200.0, 6.0, fs);
  EXPECT_EQ(reordered.cal(0.0), 0.0);
}

TEST(Filter, SetDelayPrimesAFilterOfUnityDcGainAtItsLevel) {
  FILTER lpf2, lpf3, dcf;
  lpf2.setCoefLPF(2, 1000.0, 48000.0);
  lpf3.setCoefLPF(3, 1000.0, 48000.0);
  dcf.setDcfLPF(2.0, 48000.0);
  for (FILTER* filter : {&lpf2, &lpf3, &dcf}) {
    for (double level : {0.7, -12.0}) {
      filter->setDelay(level);
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(filter->cal(level), level, 1e-12);
    }
  }
}

TEST(Filter, ClearDelayKeepsTheDesignAndClearForgetsIt) {
  const std::vector<double> x = signal(16);
  FILTER used, fresh;
  used.setCoefHPF(3, 700.0, 44100.0);
  fresh.setCoefHPF(3, 700.0, 44100.0);
  for (double v : x) used.cal(v);
  used.clearDelay();
  for (double v : x) ASSERT_EQ(used.cal(v), fresh.cal(v));

  used.clear();
  EXPECT_EQ(used.cal(1.0), 0.0);
  EXPECT_EQ(used.power(700.0, 44100.0), -100.0);
}

TEST(Filter, CalRunsOnlyTheSectionsItIsAskedForAndNoMoreThanThereAre) {
  const std::vector<double> x = signal(16);
  FILTER filter, reference;
  filter.setCoefLPF(4, 2000.0, 48000.0);
  reference.setCoefLPF(4, 2000.0, 48000.0);
  EXPECT_EQ(filter.cal(0, 0.25), 0.25);  // no section runs, and none advances
  for (double v : x) ASSERT_EQ(filter.cal(100, v), reference.cal(v));
}

}  // namespace
}  // namespace widgets
