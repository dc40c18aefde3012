// MyVuMater: the VU meter of one channel of the vintage EQ model. The envelope is the square of
// the signal through two first-order low-passes (2 Hz unless built otherwise), its square root,
// averaged over a block of samples; the peak rises to a block's largest sample at once and
// otherwise falls by 8 % of the difference per block. The peak candidate is the sample itself,
// or its magnitude only below -1, as the console's meter reads it. No locks; the owner's thread.
//
// A block has at least one sample: a block of 0 samples is never opened (the samples fed then
// move the envelope only), so no mean is ever taken over an empty block.
#pragma once

#include <widgets/filter.h>

class MyVuMater {
 public:
  MyVuMater() : MyVuMater(2.0, 44100.0) {}
  explicit MyVuMater(double fs) : MyVuMater(2.0, fs) {}
  MyVuMater(double fc, double fs);

  // Stores fs and redesigns both filters as first-order low-passes at 2 Hz of the cascade's own
  // design (not the one-pole design of the constructors).
  void setSampleRate(double fs);
  // Starts a block of n samples; n below 1 opens none.
  void setSampleframes(long n);
  // Feeds one sample of the block that setSampleframes opened.
  void setValue(double x);
  // Feeds one sample of a block whose countdown the caller keeps: the first call of a block
  // latches its length from remaining (below 1 opens none); remaining 0 completes it.
  void setValue(double x, long remaining);
  // One step of the peak follower towards x; the held peak is not updated.
  double peakDCF(double x);
  // Clears both filters' state and the peak.
  void clearVu();
  // Sets every state value of both filters to 1.
  void setVuDelay();

  [[nodiscard]] double sampleRate() const { return sampleRate_; }
  [[nodiscard]] double vu() const { return blockMean_; }
  [[nodiscard]] double peak() const { return peak_; }
  [[nodiscard]] double heldPeak() const { return heldPeak_; }
  [[nodiscard]] double blockPeak() const { return blockPeak_; }

 private:
  void feed(double x);
  void completeBlock(long length);

  double sampleRate_;
  double blockMean_ = 0.0;
  double sum_ = 0.0;
  long latched_ = 0;  // block length of the caller-counted variant; 0 while none is open
  long countdown_ = 0;
  long blockLength_ = 0;
  widgets::FILTER first_;
  widgets::FILTER second_;
  double heldPeak_ = 0.0;
  double blockPeak_ = 0.0;
  double peak_ = 0.0;
  double rise_ = 1.0;
  double fall_ = 0.08;
};
