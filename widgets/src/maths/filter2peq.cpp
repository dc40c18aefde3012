#include "widgets/filter2peq.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>

namespace widgets {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSilentDb = -100.0;

// The band-width correction above a frequency threshold, one row per range of sampling rates:
// the effective Q is Q * (c0 - s*log2(Q) - m*f) while that factor stays at or below 1.
struct BandWidthRow {
  double fsBelow;    // the row serves sampling rates below this (the last row all the rest)
  double threshold;  // at or below this frequency the band keeps Q as it is
  double c0;
  double s;
  double m;
};
constexpr BandWidthRow kBandWidthRows[] = {
    //  fs below  threshold  c0       s        m
    {48000.0, 2000.0, 1.25513, 0.0301, 4.817e-5},
    {88200.0, 2000.0, 1.25686, 0.02143, 4.103e-5},
    {96000.0, 4000.0, 1.29486, 0.0317, 2.462e-5},
    {std::numeric_limits<double>::infinity(), 4000.0, 1.21531, 0.02382, 2.004e-5},
};
constexpr double kMinEffectiveQ = 0.1;  // at or below it the band-width factor is held at 10
constexpr double kMaxBandWidth = 10.0;

const BandWidthRow& bandWidthRow(double fs) {
  for (const BandWidthRow& row : kBandWidthRows) {
    if (fs < row.fsBelow) return row;
  }
  return kBandWidthRows[std::size(kBandWidthRows) - 1];
}

// The reciprocal of the effective Q.
double bandWidth(double f, double fs, double Q) {
  const BandWidthRow& row = bandWidthRow(fs);
  if (f <= row.threshold) return 1.0 / Q;
  const double c = row.c0 - row.s * (std::log(Q) / std::log(2.0)) - row.m * f;
  if (c > 1.0) return 1.0 / Q;
  const double q = Q * c;
  return q > kMinEffectiveQ ? 1.0 / q : kMaxBandWidth;
}

}  // namespace

FILTER2PEQ::FILTER2PEQ() {
  _setOrder(2);
}

void FILTER2PEQ::_setOrder(long) {
  order_ = 2;
  coef_.fill(0.0);
  state_.fill(0.0);
}

void FILTER2PEQ::setCoefBPF_C(double f, double fs, double Q, double gain) {
  mode_ = gain < 0.0 ? kCut : gain > 0.0 ? kBoost : kFlat;
  const double d = bandWidth(f, fs, Q);
  k_ = std::pow(10.0, std::fabs(gain) / 20.0) - 1.0;
  const double K = std::tan(kPi * f / fs);
  const double K2 = K * K;
  const double D = 1.0 + K * d + K2;
  coef_[kA1] = 2.0 * (K2 - 1.0) / D;
  coef_[kA2] = (1.0 - K * d + K2) / D;
  coef_[kB] = K * d / D;
  kb_ = k_ * coef_[kB];
}

void FILTER2PEQ::setCoefByCopy(const FILTER2PEQ* other) {
  order_ = other->order_;
  mode_ = other->mode_;
  k_ = other->k_;
  kb_ = other->kb_;
  coef_ = other->coef_;
}

double FILTER2PEQ::cal_boost(double x) const {
  if (order_ == 0) return x;
  return coef_[kB] * x - state_[kW2] - coef_[kA1] * state_[kY1] - coef_[kA2] * state_[kY2];
}

double FILTER2PEQ::cal_cut() const {
  if (order_ == 0) return 0.0;
  return -state_[kW2] - coef_[kA1] * state_[kY1] - coef_[kA2] * state_[kY2];
}

void FILTER2PEQ::dlyupdate_bpf(double x) {
  const double w = coef_[kB] * x;
  const double y = w - state_[kW2] - coef_[kA1] * state_[kY1] - coef_[kA2] * state_[kY2];
  state_[kY2] = state_[kY1];
  state_[kY1] = y;
  state_[kW2] = state_[kW1];
  state_[kW1] = w;
}

std::complex<double> FILTER2PEQ::response_bpf(double f, double fs) const {
  if (order_ == 0) return {1.0, 0.0};
  const double w = kTwoPi * f / fs;
  const std::complex<double> z1(std::cos(w), -std::sin(w));
  const std::complex<double> z2 = z1 * z1;
  return coef_[kB] * (1.0 - z2) / (1.0 + coef_[kA1] * z1 + coef_[kA2] * z2);
}

double FILTER2PEQ::power_boost(double f, double fs, double k) const {
  if (order_ == 0) return kSilentDb;
  const double p = std::norm(1.0 + k * response_bpf(f, fs));
  return p > 0.0 ? 10.0 * std::log10(p) : kSilentDb;
}

double FILTER2PEQ::power_cut(double f, double fs, double k) const {
  if (order_ == 0) return kSilentDb;
  const std::complex<double> h = 1.0 + k * response_bpf(f, fs);
  const double p = std::norm(h);
  if (!(p > 0.0)) return kSilentDb;
  const double q = std::norm(std::conj(h) / p);
  return q > 0.0 ? 10.0 * std::log10(q) : kSilentDb;
}

}  // namespace widgets
