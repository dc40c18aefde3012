/*
 * Every sample passes through feed(), which adds one envelope value to the running sum and raises
 * the block's peak candidate; completeBlock() turns these into the mean and the followed peak. A
 * block ends when the object's own countdown or the caller's remaining count reaches 0. Both ways
 * of counting share the sum and the block peak, so interleaving them on one object mixes their
 * blocks.
 */
#include "vu_meter.h"

#include <cmath>

MyVuMater::MyVuMater(double fc, double fs) : sampleRate_(fs) {
  first_.setDcfLPF(fc, fs);
  second_.setDcfLPF(fc, fs);
}

void MyVuMater::setSampleRate(double fs) {
  sampleRate_ = fs;
  first_.setCoefLPF(1, 2.0, fs);
  second_.setCoefLPF(1, 2.0, fs);
}

void MyVuMater::setSampleframes(long n) {
  if (n < 1) n = 0;
  countdown_ = n;
  blockLength_ = n;
  sum_ = 0.0;
  blockPeak_ = 0.0;
}

void MyVuMater::feed(double x) {
  const double s = first_.cal(second_.cal(x * x));
  sum_ += std::sqrt(s);
  const double c = x < -1.0 ? -x : x;
  if (c > blockPeak_) blockPeak_ = c;
}

void MyVuMater::completeBlock(long length) {
  blockMean_ = sum_ / static_cast<double>(length);
  rise_ = 1.0;
  fall_ = 0.08;
  // A peak of 0.5 meeting a block peak of 1.0 becomes 1.0 at once; a peak of 1.0 meeting 0.5 falls
  // only to 0.96.
  const double k = peak_ < blockPeak_ ? rise_ : fall_;
  peak_ += k * (blockPeak_ - peak_);
  heldPeak_ = peak_;
}

void MyVuMater::setValue(double x) {
  feed(x);
  if (countdown_ <= 0) return;  // no block open
  if (--countdown_ == 0) completeBlock(blockLength_);
}

void MyVuMater::setValue(double x, long remaining) {
  if (latched_ == 0) {
    latched_ = remaining < 1 ? 0 : remaining;
    sum_ = 0.0;
    blockPeak_ = 0.0;
  }
  feed(x);
  if (latched_ == 0) return;  // no block open
  if (remaining == 0) {
    completeBlock(latched_);
    latched_ = 0;
  }
}

double MyVuMater::peakDCF(double x) {
  rise_ = 1.0;
  fall_ = 0.08;
  const double k = peak_ < x ? rise_ : fall_;
  peak_ += k * (x - peak_);
  return peak_;
}

void MyVuMater::clearVu() {
  first_.clearDelay();
  second_.clearDelay();
  peak_ = 0.0;
}

void MyVuMater::setVuDelay() {
  first_.setDelay(1.0);
  second_.setDelay(1.0);
}
