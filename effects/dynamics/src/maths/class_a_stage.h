// CNLClassA: the non-linear class-A stage of one channel of the vintage EQ model: a low-shelf
// de-emphasis, a soft clipper, the matching re-emphasis, a saturation curve and a square-law
// mix, one sample at a time. The EQ model owns one per channel and configures it. No locks; the
// owner's thread.
#pragma once

#include <widgets/filter.h>

class CNLClassA {
 public:
  CNLClassA() = default;

  // Low shelves of -g dB (before the clipper) and +g dB (after it), corner f.
  void setLsvCoef(double f, double g, double fs);
  void setSqMix(double m) { sqMix_ = m; }
  void setTapeSw(short s) { tapeSw_ = s; }
  void setTrSw(short s) { trSw_ = s; }
  void setNLSampleRate(double fs) { sampleRate_ = fs; }

  // Continuous, odd, reaching +-1 at +-2.
  [[nodiscard]] static double TrSat(double x);
  // x plus m times a square law, continuous with its slope at -1 and 1.
  [[nodiscard]] double Square(double x) const;
  // One sample through the stage.
  double cal(double x);

  [[nodiscard]] double sampleRate() const { return sampleRate_; }
  [[nodiscard]] double sqMix() const { return sqMix_; }
  [[nodiscard]] double shelfGain() const { return shelfGain_; }
  [[nodiscard]] short tapeSw() const { return tapeSw_; }
  [[nodiscard]] short trSw() const { return trSw_; }

 private:
  double sampleRate_ = 44100.0;  // kept for the owner; the stage's operations do not read it
  widgets::FILTER inShelf_;
  widgets::FILTER outShelf_;
  double sqMix_ = 0.0;
  double shelfGain_ = 0.0;  // dB
  short tapeSw_ = 0;        // 0: the soft clipper runs
  short trSw_ = 0;          // 0: the saturation curve runs
};
