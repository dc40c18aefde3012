/*
 * Computes output levels from input levels in whole dB, without any stored state. Each law first
 * follows its straight line, then subtracts a knee deduction looked up by distance from the
 * threshold. Results are not limited to the visible window; the drawing code clips them.
 */
#include "dynamics_laws.h"

#include <algorithm>
#include <cstdlib>

namespace widgets::dynamics {

// Positions matter: the ratio parameter is an index into this table, and CCompCurve also picks
// entries 10 and 3 by number.
const double dratio[kRatioCount] = {1.0,         0.869565217, 0.769230769,       0.666666666666666,
                                    0.588235294, 0.5,         0.4,               0.333333333333333,
                                    0.285714285, 0.25,        0.2,               0.166666666666666,
                                    0.125,       0.1,         0.05,              0.0};

namespace {

// Deduction by knee setting (rows 0 to 5) and distance band: d = 0, 1-2, 3-4, 5-6, 7-10, 11-14.
constexpr int kKnee[6][6] = {
    {0, 0, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0}, {2, 2, 2, 0, 0, 0},
    {4, 2, 2, 2, 0, 0}, {4, 4, 2, 2, 2, 0}, {6, 4, 4, 2, 2, 2},
};

int distanceBand(int d) {
  if (d == 0) return 0;
  if (d <= 2) return 1;
  if (d <= 4) return 2;
  if (d <= 6) return 3;
  if (d <= 10) return 4;
  if (d <= 14) return 5;
  return -1;
}

int truncated(double v) {
  return static_cast<int>(v);  // toward zero
}

}  // namespace

double slopeOfRatio(int ratio) {
  return dratio[std::clamp(ratio, 0, kRatioCount - 1)];
}

int kneeDeduction(int k, int d) {
  // Setting 3 at distance -5 uses band 3 and deducts 2. The band must be tested before indexing,
  // as it is -1 beyond 14 dB.
  const int band = distanceBand(std::abs(d));
  if (k < 0 || k > 5 || band < 0) return 0;
  return kKnee[k][band];
}

int compress(int x, double r, int th, unsigned short kneeCode) {
  const int k = kneeCode >> 1;
  const int m = r != 1.0 ? kneeDeduction(k, x - th) : 0;
  // Input -10, threshold -20, slope 0.5 and knee code 10 give y = -15; setting 5 deducts 0.5 * 2,
  // so the result is -16.
  const int y = x < th ? x : truncated((x - th) * r + th);
  return truncated(y - (1.0 - r) * m);
}

int expand(int x, double r, int th, unsigned short kneeCode) {
  double slope = r;
  double c = 1.0 - r;
  int m = 0;
  if (r == 1.0) {
    slope = 1.0;
    c = 0.0;
  } else {
    // Avoids a division by zero below: the output now falls 100 dB per dB under the threshold.
    if (r == 0.0) {
      slope = 0.01;
      c = 0.99;
    }
    m = kneeDeduction(kneeCode >> 1, x - th);
  }
  const int y = x >= th ? x : truncated((x - th) / slope + th);
  return truncated(y - c * m);
}

int expand_comp_limit(int x, double r, int th, double r2, int width, int limit) {
  const int m = r != 1.0 && std::abs(x - th) <= 4 ? 2 : 0;
  const int y = x < th ? x : truncated((x - th) * r + th);
  const int y1 = truncated(y - (1.0 - r) * m);
  // Shifts the curve by the limit and caps it at 0 dB.
  int y2 = std::min(y1 - limit, 0);
  const int e = th - width;
  // Threshold -20 and width 3 put e at -23. Input -33 with r2 = 0.2 lies 10 dB below and loses
  // another 10 * 4 = 40 dB. r2 must not be 0.
  if (x < e) y2 = truncated(y2 - (e - x) * (1.0 / r2 - 1.0));
  return y2;
}

}  // namespace widgets::dynamics
