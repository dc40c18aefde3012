// FILTER2PEQ: one peaking band built on a band-pass BP(z) = b*(1 - z^-2) / (1 + a1*z^-1 + a2*z^-2),
// boosting as 1 + k*BP and cutting as its exact inverse 1 / (1 + k*BP), with a band width that is
// corrected for the sampling rate, the frequency and Q. The vintage EQ model runs its peaking
// bands with it and the EQ curves draw them; no errors, no locks, the caller's thread.
//
// Running a cut band is a delay-free loop. Over the bands in mode kCut a caller solves, per sample,
//   y = (x - sum of k()*cal_cut()) / (1 + sum of kb()),
// then adds k()*cal_boost(y) for each band in mode kBoost, and advances every enabled band with
// dlyupdate_bpf(y). That is why cal_cut() leaves the input term out and the band keeps k*b.
#pragma once

#include <array>
#include <complex>

namespace widgets {

class FILTER2PEQ {
 public:
  // mode(): what the last design made of the band.
  static constexpr int kNotDesigned = 0;
  static constexpr int kCut = 1;
  static constexpr int kBoost = 2;
  static constexpr int kFlat = 3;

  // Order 2, mode kNotDesigned, k and k*b 0, coefficients and state zero.
  FILTER2PEQ();

  // Designs the band: centre f and sampling rate fs in Hz, gain in dB (its sign picks the mode,
  // its size k = 10^(|gain|/20) - 1).
  void setCoefBPF_C(double f, double fs, double Q, double gain);
  // Takes order, mode, k, k*b and the coefficients of other (not null); the state stays this
  // band's own.
  void setCoefByCopy(const FILTER2PEQ* other);

  // The band-pass output for input x from the current state, without advancing it; x itself
  // when the band is off (order 0).
  [[nodiscard]] double cal_boost(double x) const;
  // The same output without the input term; 0 when the band is off.
  [[nodiscard]] double cal_cut() const;
  // Advances the state by one sample with input x.
  void dlyupdate_bpf(double x);

  // BP at f; 1 when the band is off.
  [[nodiscard]] std::complex<double> response_bpf(double f, double fs) const;
  // 10*log10 |1 + k*BP|^2 at f in dB; -100 when the band is off or the response is 0.
  [[nodiscard]] double power_boost(double f, double fs, double k) const;
  // 10*log10 |1 / (1 + k*BP)|^2 at f in dB; -100 when the band is off or the response is 0.
  [[nodiscard]] double power_cut(double f, double fs, double k) const;

  [[nodiscard]] long order() const { return order_; }  // 2; 0 means off
  [[nodiscard]] int mode() const { return mode_; }
  [[nodiscard]] double k() const { return k_; }
  [[nodiscard]] double kb() const { return kb_; }

 private:
  void _setOrder(long);  // order 2, coefficients and state zero (the constructor's)

  enum { kY1, kY2, kW1, kW2 };  // state: band-pass output y[n-1], y[n-2]; w = b*x: w[n-1], w[n-2]
  enum { kA1, kA2, kB };        // coefficients

  std::array<double, 4> state_{};
  std::array<double, 3> coef_{};
  long order_ = 0;
  int mode_ = kNotDesigned;
  double k_ = 0.0;
  double kb_ = 0.0;
};

}  // namespace widgets
