/*
 * Designs digital filters and runs samples through them as a cascade of second-order sections,
 * followed by a first-order stage when the order is odd. The design methods turn a frequency, and
 * for shelves a gain in dB, into coefficients; cal then filters one sample per call and keeps the
 * delay history. Feedback coefficients are stored ready to be added, so cal adds them while power,
 * which computes the response in dB without touching the history, subtracts them. A design must
 * come before cal, since the constructor leaves the sections at zero, which gives silence.
 */
#include "widgets/filter.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace widgets {
namespace {

constexpr double kPi = std::numbers::pi;           // 3.141592653589793
constexpr double kTwoPi = 2.0 * std::numbers::pi;  // 6.283185307179586
constexpr double kSqrt2 = std::numbers::sqrt2;     // 1.4142135623730951
constexpr double kSilentDb = -100.0;               // what power() gives for a zero response

// The bilinear transform's pre-warped frequency: the analogue prototype's corner lands on f.
double warp(double f, double fs) {
  // f has to stay below fs / 2, beyond which the tangent turns negative. At f = fs / 4 the result
  // is tan(pi / 4) = 1.
  return std::tan(kPi * f / fs);
}

// The angle of section k's pole pair in a Butterworth filter of order n.
double butterworthAngle(long n, long k) {
  // For k below n / 2 the angle lies between 90 and 180 degrees, so its cosine is negative and
  // callers negate it to get positive damping. Order 2 gives 135 degrees and -2 cos = 1.414; order
  // 4 gives 112.5 and 157.5 degrees, hence 0.765 and 1.848.
  return static_cast<double>(n + 1 + 2 * k) * kPi / static_cast<double>(2 * n);
}

double dcfCoefficient(double f, double fs) {
  return 1.0 - std::exp(-kTwoPi * f / fs);
}

}  // namespace

FILTER::FILTER() {
  setOrder(2);
}

// Drops coefficients and history even when n is the current order, but leaves the first-order
// stage's values alone; ensureOrder clears those. Order 5 gives two sections plus the first-order
// stage.
void FILTER::setOrder(long n) {
  order_ = n;
  even_ = 2 * (n / 2);
  odd_ = n % 2;
  coef_.clear();
  state_.clear();
  if (even_ > 0) {
    coef_.assign(static_cast<size_t>(kCoefs * (n / 2)), 0.0);
    state_.assign(static_cast<size_t>(kStates * (n / 2)), 0.0);
  }
}

void FILTER::clear() {
  std::fill(coef_.begin(), coef_.end(), 0.0);
  std::fill(state_.begin(), state_.end(), 0.0);
  b0_ = b1_ = a1_ = 0.0;
  x1_ = y1_ = 0.0;
}

void FILTER::clearDelay() {
  setDelay(0.0);
}

// Presets the history as if input and output had long stood at v. For sections with unity gain at
// DC, such as the low-pass ones, a constant input v then passes without a transient.
void FILTER::setDelay(double v) {
  std::fill(state_.begin(), state_.end(), v);
  x1_ = y1_ = v;
}

double FILTER::cal(long evenOrder, double x) {
  // A smaller evenOrder skips the later sections, whose history then stands still; the first-order
  // stage of an odd filter runs regardless.
  const long n = std::min(evenOrder / 2, sections());
  for (long i = 0; i < n; ++i) {
    const double* c = &coef_[static_cast<size_t>(i * kCoefs)];
    double* s = &state_[static_cast<size_t>(i * kStates)];
    const double y = c[0] * x + c[1] * s[0] + c[2] * s[1] + c[3] * s[2] + c[4] * s[3];
    // The older value must move first, or both input delays would hold x. s[0] and s[1] are past
    // inputs, s[2] and s[3] past outputs.
    s[1] = s[0];
    s[0] = x;
    s[3] = s[2];
    s[2] = y;
    x = y;
  }
  if (odd_ == 1) {
    const double y = b0_ * x + b1_ * x1_ + a1_ * y1_;
    x1_ = x;
    y1_ = y;
    x = y;
  }
  return x;
}

// An unchanged order keeps the history, so coefficients can be altered while a signal is running.
void FILTER::ensureOrder(long n) {
  if (order_ != n) {
    setOrder(n);
    clear();
  }
}

// The section must already exist, so the design methods call ensureOrder first.
void FILTER::setSection(long section, double b0, double b1, double b2, double a1, double a2) {
  double* c = &coef_[static_cast<size_t>(section * kCoefs)];
  c[0] = b0;
  c[1] = b1;
  c[2] = b2;
  c[3] = a1;
  c[4] = a2;
}

// A first-order shelf kept in a second-order section with b2 and a2 at zero. With K = 1 and A = 2,
// b0 = 4/3, b1 = 0 and a1 = 1/3: the gain is 2 at DC and 1 at fs / 2.
void FILTER::setCoefLOWS_B(double f, double gain, double fs) {
  ensureOrder(2);
  const double K = warp(f, fs);
  const double A = std::pow(10.0, gain / 20.0);  // the sign kept: a cut has A below 1
  if (gain >= 0.0) {
    const double D = A + K;
    setSection(0, A * (K + 1.0) / D, -A * (1.0 - K) / D, 0.0, (A - K) / D, 0.0);
  } else {
    const double D = K + 1.0;
    setSection(0, (A * K + 1.0) / D, -(1.0 - A * K) / D, 0.0, (1.0 - K) / D, 0.0);
  }
}

void FILTER::setCoefLOWS_A(double f, double gain, double fs) {
  ensureOrder(2);
  const double K = warp(f, fs);
  const double A = std::pow(10.0, std::fabs(gain) / 20.0);
  if (gain >= 0.0) {
    const double D = K + 1.0;
    setSection(0, (A * K + 1.0) / D, -(1.0 - A * K) / D, 0.0, (1.0 - K) / D, 0.0);
  } else {
    // A is at least 1 here, so the cut swaps the boost's numerator and denominator and exactly
    // undoes a boost of the same size.
    const double D = A * K + 1.0;
    setSection(0, (K + 1.0) / D, -(1.0 - K) / D, 0.0, (1.0 - A * K) / D, 0.0);
  }
}

void FILTER::setCoefHIGS_B(double f, double gain, double fs) {
  ensureOrder(2);
  const double K = warp(f, fs);
  const double A = std::pow(10.0, std::fabs(gain) / 20.0);
  if (gain >= 0.0) {
    const double D = A * K + 1.0;
    setSection(0, A * (K + 1.0) / D, -A * (1.0 - K) / D, 0.0, (1.0 - A * K) / D, 0.0);
  } else {
    const double D = K + 1.0;
    setSection(0, (A * K + 1.0) / (A * D), -(1.0 - A * K) / (A * D), 0.0, (1.0 - K) / D, 0.0);
  }
}

void FILTER::setCoefLOWS_2B(double f, double gain, double fs) {
  ensureOrder(2);
  const double K = warp(f, fs);
  const double A = std::pow(10.0, std::fabs(gain) / 20.0);
  const double r = std::sqrt(A);
  const double t = kSqrt2 * K;
  const double K2 = K * K;
  const double D1 = t + 1.0 + K2;
  const double D2 = t / r + 1.0 + K2 / A;
  if (gain >= 0.0) {
    setSection(0, D1 / D2, -2.0 * (1.0 - K2) / D2, (K2 + 1.0 - t) / D2, 2.0 * (1.0 - K2 / A) / D2,
               (t / r - 1.0 - K2 / A) / D2);
  } else {
    setSection(0, D2 / D1, -2.0 * (1.0 - K2 / A) / D1, (K2 / A + 1.0 - t / r) / D1,
               2.0 * (1.0 - K2) / D1, (t - 1.0 - K2) / D1);
  }
}

void FILTER::setCoefHIGS_2B(double f, double gain, double fs) {
  ensureOrder(2);
  const double K = warp(f, fs);
  const double A = std::pow(10.0, std::fabs(gain) / 20.0);
  const double r = std::sqrt(A);
  const double K2 = K * K;
  const double AK2 = A * K2;
  if (gain >= 0.0) {
    const double D = kSqrt2 * r * K + 1.0 + AK2;
    setSection(0, A * (kSqrt2 * K + 1.0 + K2) / D, -2.0 * A * (1.0 - K2) / D,
               A * (K2 + 1.0 - kSqrt2 * K) / D, 2.0 * (1.0 - AK2) / D,
               (kSqrt2 * r * K - 1.0 - AK2) / D);
  } else {
    const double D = kSqrt2 * K + 1.0 + K2;
    const double AD = A * D;
    setSection(0, (kSqrt2 * r * K + 1.0 + AK2) / AD, -2.0 * (1.0 - AK2) / AD,
               (AK2 + 1.0 - kSqrt2 * r * K) / AD, 2.0 * (1.0 - K2) / D,
               (kSqrt2 * K - 1.0 - K2) / D);
  }
}

void FILTER::HpfCoefToZet(long section, double c, double d) {
  const double D = c + 1.0 + d;
  setSection(section, 1.0 / D, -2.0 / D, 1.0 / D, 2.0 * (1.0 - d) / D, -(d + 1.0 - c) / D);
}

// The factor d = K * K in the numerator makes the DC gain exactly 1, as the denominator there sums
// to 4d / D.
void FILTER::LpfCoefToZet(long section, double c, double d) {
  const double D = c + 1.0 + d;
  setSection(section, d * (1.0 / D), d * (2.0 / D), d * (1.0 / D), 2.0 * (1.0 - d) / D,
             -(d + 1.0 - c) / D);
}

void FILTER::setCoefHPF(long order, double f, double fs) {
  ensureOrder(order);
  const double K = warp(f, fs);
  for (long k = 0; k < order / 2; ++k) {
    HpfCoefToZet(k, -2.0 * std::cos(butterworthAngle(order, k)) * K, K * K);
  }
  if (odd_ == 1) {
    b0_ = 1.0 / (K + 1.0);
    b1_ = -1.0 / (K + 1.0);
    a1_ = (1.0 - K) / (K + 1.0);
  }
}

void FILTER::setCoefLPF(long order, double f, double fs) {
  ensureOrder(order);
  const double K = warp(f, fs);
  for (long k = 0; k < order / 2; ++k) {
    LpfCoefToZet(k, -2.0 * std::cos(butterworthAngle(order, k)) * K, K * K);
  }
  if (odd_ == 1) {
    b0_ = b1_ = K / (K + 1.0);
    a1_ = (1.0 - K) / (K + 1.0);
  }
}

void FILTER::setDcfLPF(double a) {
  ensureOrder(1);
  b0_ = a;
  b1_ = 0.0;
  a1_ = 1.0 - a;
}

void FILTER::setDcfLPF(double f, double fs) {
  setDcfLPF(dcfCoefficient(f, fs));
}

void FILTER::setDcfHPF(double a) {
  ensureOrder(1);
  const double g = 1.0 - a / 2.0;
  b0_ = g;
  b1_ = -g;
  a1_ = g;  // the feedback is g, not 1 - a
}

void FILTER::setDcfHPF(double f, double fs) {
  setDcfHPF(dcfCoefficient(f, fs));
}

double FILTER::power(double f, double fs) const {
  const double w = kTwoPi * f / fs;
  const std::complex<double> z1(std::cos(w), -std::sin(w));
  const std::complex<double> z2 = z1 * z1;
  std::complex<double> h(1.0, 0.0);
  for (long i = 0; i < sections(); ++i) {
    const double* c = &coef_[static_cast<size_t>(i * kCoefs)];
    h *= (c[0] + c[1] * z1 + c[2] * z2) / (1.0 - c[3] * z1 - c[4] * z2);
  }
  if (odd_ == 1) h *= (b0_ + b1_ * z1) / (1.0 - a1_ * z1);
  const double p = std::norm(h);
  // An exact zero, such as a high-pass at f = 0, would give minus infinity. The constant is no
  // floor: a tiny nonzero response can come out below it.
  return p > 0.0 ? 10.0 * std::log10(p) : kSilentDb;
}

}  // namespace widgets
