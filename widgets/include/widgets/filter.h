// FILTER: an IIR filter of any order, a cascade of second-order sections followed, for an odd
// order, by one first-order section. It designs its coefficients (Butterworth high- and low-pass,
// first- and second-order shelves, one-pole DC filters), runs samples through the cascade and
// gives the magnitude response in dB. The reverb graph and the vintage EQ, VU and class-A stage
// models use it; it reports no errors, takes no locks and runs on its caller's thread.
//
// A design redone at the filter's current order keeps the state, so a parameter change while
// running does not reset the filter; only a change of order reallocates and clears it.
#pragma once

#include <vector>

namespace widgets {

class FILTER {
 public:
  // Order 2, every coefficient zero: the filter outputs 0 until it is designed.
  FILTER();

  // Frees the sections and sets the order: n/2 second-order sections (zero-filled) and a
  // first-order section when n is odd. The first-order coefficients and state are kept.
  void setOrder(long n);
  // Zeroes every coefficient and state value, the first-order section's included.
  void clear();
  // Zeroes every state value and keeps the coefficients.
  void clearDelay();
  // Sets every state value to v (primes a filter with a level).
  void setDelay(double v);

  // Runs x through the first evenOrder/2 sections (never more than the filter has), each
  // section's output being the next one's input, then through the first-order section when the
  // order is odd; returns the last output.
  double cal(long evenOrder, double x);
  double cal(double x) { return cal(even_, x); }

  // Designs. Frequencies in Hz, gains in dB. The shelves are of order 2 (a first-order shelf
  // lives in the first section with b2 = a2 = 0), the DC filters of order 1.
  void setCoefLOWS(double f, double gain, double fs) { setCoefLOWS_B(f, gain, fs); }
  void setCoefLOWS_2(double f, double gain, double fs) { setCoefLOWS_2B(f, gain, fs); }
  void setCoefHIGS(double f, double gain, double fs) { setCoefHIGS_B(f, gain, fs); }
  void setCoefHIGS_2(double f, double gain, double fs) { setCoefHIGS_2B(f, gain, fs); }
  void setCoefLOWS_A(double f, double gain, double fs);   // first order, boost's pole at f
  void setCoefLOWS_B(double f, double gain, double fs);   // first order, boost's zero at f
  void setCoefLOWS_2B(double f, double gain, double fs);  // second order
  void setCoefHIGS_B(double f, double gain, double fs);   // first order
  void setCoefHIGS_2B(double f, double gain, double fs);  // second order
  void setCoefHPF(long order, double f, double fs);       // Butterworth, -3 dB at f
  void setCoefLPF(long order, double f, double fs);       // Butterworth, -3 dB at f
  void setDcfLPF(double a);                               // y = a*x + (1 - a)*y[n-1]
  void setDcfLPF(double f, double fs);
  void setDcfHPF(double a);  // g = 1 - a/2: y = g*(x - x[n-1]) + g*y[n-1]
  void setDcfHPF(double f, double fs);

  // Magnitude response of the whole filter at f, in dB; -100 where it is 0.
  [[nodiscard]] double power(double f, double fs) const;

 private:
  // Per section: coefficients b0, b1, b2, a1, a2, and y = b0*x + b1*x[n-1] + b2*x[n-2] +
  // a1*y[n-1] + a2*y[n-2] (the feedback coefficients carry the sign with which they are added).
  static constexpr int kCoefs = 5;
  // Per section: state x[n-1], x[n-2], y[n-1], y[n-2].
  static constexpr int kStates = 4;

  void ensureOrder(long n);  // setOrder(n) and clear() only when the order differs
  void setSection(long section, double b0, double b1, double b2, double a1, double a2);
  void HpfCoefToZet(long section, double c, double d);
  void LpfCoefToZet(long section, double c, double d);
  [[nodiscard]] long sections() const { return static_cast<long>(coef_.size() / kCoefs); }

  std::vector<double> state_;  // kStates per section; empty when the even part is 0
  std::vector<double> coef_;   // kCoefs per section; empty when the even part is 0
  double x1_ = 0.0;            // first-order section: x[n-1], y[n-1]
  double y1_ = 0.0;
  double b0_ = 0.0;  // first-order section: y = b0*x + b1*x[n-1] + a1*y[n-1]
  double b1_ = 0.0;
  double a1_ = 0.0;
  long even_ = 0;  // 2 x the number of second-order sections
  long odd_ = 0;   // 1 when the first-order section runs
  long order_ = 0;
};

}  // namespace widgets
