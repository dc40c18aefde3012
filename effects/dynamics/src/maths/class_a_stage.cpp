/*
 * Colours one sample at a time in cal, where a zero shelf gain skips both shelves together, so the
 * clipper then sees the input's lows at full level.
 */
#include "class_a_stage.h"

#include <cmath>

void CNLClassA::setLsvCoef(double f, double g, double fs) {
  shelfGain_ = g;
  inShelf_.setCoefLOWS(f, -g, fs);
  outShelf_.setCoefLOWS(f, g, fs);
}

double CNLClassA::TrSat(double x) {
  const double h = 0.5 * x;
  if (h > 1.0) return 1.0;
  if (h > 0.0) return 1.0 - (h - 1.0) * (h - 1.0);
  if (h > -1.0) return (h + 1.0) * (h + 1.0) - 1.0;
  return -1.0;
}

// With a mix of 0.1, an input of 2 gives 2 + 3 * 0.1 = 2.3; a mix of 0 returns x unchanged.
double CNLClassA::Square(double x) const {
  const double m = sqMix_;
  if (x == 0.0) return 0.0;
  if (m == 0.0) return x;
  if (x < -1.0) return x + (2.0 * x + 1.0) * m;
  if (x < 0.0) return x - x * x * m;
  if (x < 1.0) return x + x * x * m;
  return x + (2.0 * x - 1.0) * m;
}

double CNLClassA::cal(double x) {
  double y = x;
  if (shelfGain_ != 0.0) y = inShelf_.cal(y);
  if (tapeSw_ == 0) y = y / (std::fabs(y) * 0.5 + 1.0);
  if (shelfGain_ != 0.0) y = outShelf_.cal(y);
  if (trSw_ == 0) y = TrSat(y);
  return Square(y);
}
