/*
 * Turns numbered parameters into filter designs for two channels and uses them in two ways:
 * filterPower reads them as a curve in dB, DoProcess runs audio through them. setParameter stores
 * a value and redesigns what hangs on it. Both channels get the same designs, which is why the
 * response is read from channel 0 alone. The peaking bands work in parallel, cuts as feedback and
 * boosts as feedforward, and the response sums them the same way. Nothing is locked, so parameter
 * changes and processing must not overlap.
 */
#include "veq_model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr double kPi = 3.141592653589793;

// Toward zero into a 16-bit integer, held at its ends; a value that is not a number gives 0.
short truncate16(float v) {
  // Tested first because both comparisons below fail for NaN and the cast would then be undefined.
  // 40000 gives 32767 and -3.9 gives -3.
  if (std::isnan(v)) return 0;
  if (v >= static_cast<float>(std::numeric_limits<short>::max()))
    return std::numeric_limits<short>::max();
  if (v <= static_cast<float>(std::numeric_limits<short>::min()))
    return std::numeric_limits<short>::min();
  return static_cast<short>(v);
}

// dB to a linear factor; exactly -100 dB is silence.
double dbToFactor(float v) {
  // The formula alone would give 0.00001 at -100 dB, so true silence needs this exact match.
  if (v == -100.0f) return 0.0;
  return std::pow(10.0, static_cast<double>(v) / 20.0);
}

// The path's dither: far below any level the path can carry, one value per sample.
double ditherNoise() { return (std::rand() - 16384) * 1e-16 * 1e-07; }

// Scales a corner by factor in the tangent domain, which keeps a corner below half the sampling
// rate below it. 1000 Hz at 44100 with factor 10 lands near 8700 Hz, not 10000.
double warp(double f, double fs, double factor) {
  return fs / kPi * std::atan(factor * std::tan(kPi * f / fs));
}

}  // namespace

// chain_ holds pointers into this object's own arrays, so the object must stay where it was built.
// The rate is set before the meters because they are constructed with fs_. No band is designed
// here; setting kMode or kCommand designs all six.
CVEQ::CVEQ() {
  for (int c = 0; c < 2; ++c) {
    chain_[c].first = &first_[c];
    for (int k = 0; k < 4; ++k) chain_[c].peq[k] = &peq_[c][k];
    chain_[c].last = &last_[c];
  }
  setSampleRate(44100.0);
  for (auto& meter : vu_) meter = std::make_unique<MyVuMater>(fs_);
}

// Setting kMode afterwards rebuilds all six bands at the new rate and, when the mode is 0, the
// class-A shelves too.
void CVEQ::setSampleRate(double fs) {
  fs_ = fs;
  for (auto& s : stage_) s.setNLSampleRate(fs);
}

// Types 0 and 1 ignore the gain. The shelves move their corner up, by a factor of 10 for type 2
// and the square root of 10 for the rest.
void CVEQ::FirstEQSet(widgets::FILTER* filter, double f, double fs, double gain) const {
  switch (firstType_) {
    case 0: filter->setCoefHPF(2, f, fs); break;
    case 1: filter->setDcfHPF(f, fs); break;
    case 2: filter->setCoefLOWS(warp(f, fs, 10.0), gain, fs); break;
    default: filter->setCoefLOWS_2(warp(f, fs, 3.1622776601683795), gain, fs); break;
  }
}

// Mirrors FirstEQSet: the high shelves move their corner down by the reciprocal factors.
void CVEQ::LastEQSet(widgets::FILTER* filter, double f, double fs, double gain) const {
  switch (lastType_) {
    case 0: filter->setCoefLPF(2, f, fs); break;
    case 1: filter->setDcfLPF(f, fs); break;
    case 2: filter->setCoefHIGS(warp(f, fs, 0.1), gain, fs); break;
    default: filter->setCoefHIGS_2(warp(f, fs, 0.31622776601683794), gain, fs); break;
  }
}

void CVEQ::redesignBand(int band) {
  if (band == 1) {
    for (auto& f : first_) FirstEQSet(&f, freq_[0], fs_, gain_[0]);
  } else if (band == 6) {
    for (auto& f : last_) LastEQSet(&f, freq_[5], fs_, gain_[5]);
  } else if (band >= 2 && band <= 5) {
    const auto i = static_cast<std::size_t>(band - 1);
    // Only channel 0 is computed; channel 1 takes over its design, so the two cannot drift apart.
    peq_[0][i - 1].setCoefBPF_C(freq_[i], fs_, q_[i], gain_[i]);
    peq_[1][i - 1].setCoefByCopy(&peq_[0][i - 1]);
  }
}

void CVEQ::redesignAll() {
  for (int band = 1; band <= 6; ++band) redesignBand(band);
}

void CVEQ::configureStages() {
  for (auto& s : stage_) s.setLsvCoef(shelfFreq_, shelfGain_, fs_);
}

void CVEQ::setParameter(long number, float value) {
  const double v = value;
  switch (number) {
    case kMode:
      mode_ = truncate16(value);
      redesignAll();
      // Mode 0 uses the class-A stages, so all their settings are pushed again on entry.
      if (mode_ == 0) {
        for (auto& s : stage_) {
          s.setLsvCoef(shelfFreq_, shelfGain_, fs_);
          s.setSqMix(sqMix_);
          s.setTapeSw(tapeSw_);
          s.setTrSw(trSw_);
        }
      }
      return;
    case kCommand:
      // A pass filter is not flat even at 0 dB, so an end band that is switched on becomes a type
      // 2 shelf. One that is off keeps its type, and frequencies, Qs and switches stay.
      if (value == 2.0f) {
        gain_.fill(0.0);
        if (sw_[0] == 1) firstType_ = 2;
        if (sw_[5] == 1) lastType_ = 2;
      } else {
        // The reset restores levels, switches and bands but leaves the mode and the class-A
        // settings alone.
        inGain_ = 1.0;
        outGain_ = 1.0;
        sw_.fill(1);
        gain_.fill(0.0);
        freq_ = {100, 200, 400, 800, 1600, 3200};
        q_.fill(1.0);
        firstType_ = 2;
        lastType_ = 2;
      }
      redesignAll();
      return;
    case kInputLevel: inGain_ = dbToFactor(value); return;
    case kOutputLevel: outGain_ = dbToFactor(value); return;
    case kClassAInGain: classAInGain_ = dbToFactor(value); return;
    case kClassAOutGain: classAOutGain_ = dbToFactor(value); return;
    case kFirstType:
      firstType_ = truncate16(value);
      redesignBand(1);
      return;
    case kLastType:
      lastType_ = truncate16(value);
      redesignBand(6);
      return;
    // Switches need no redesign: the audio path and the response read sw_ on each call.
    case kBand1Sw: sw_[0] = truncate16(value); return;
    case kBand1Gain: gain_[0] = v; redesignBand(1); return;
    case kBand1Freq: freq_[0] = v; redesignBand(1); return;
    case kBand6Sw: sw_[5] = truncate16(value); return;
    case kBand6Gain: gain_[5] = v; redesignBand(6); return;
    case kBand6Freq: freq_[5] = v; redesignBand(6); return;
    case kClassARouting: classARouting_ = truncate16(value); return;
    case kClassAShelfFreq:
      shelfFreq_ = v;
      configureStages();
      return;
    case kClassAShelfGain:
      shelfGain_ = v;
      configureStages();
      return;
    case kSqMix:
      sqMix_ = v;
      for (auto& s : stage_) s.setSqMix(sqMix_);
      return;
    case kTapeSw:
      tapeSw_ = truncate16(value);
      for (auto& s : stage_) s.setTapeSw(tapeSw_);
      return;
    case kTrSw:
      trSw_ = truncate16(value);
      for (auto& s : stage_) s.setTrSw(trSw_);
      return;
    default: break;
  }
  // The peaking bands 2-5: switch, gain, Q, frequency from parameter 7 on, four per band.
  if (number >= kBand2Sw && number < kLastType) {
    // Parameter 14 gives (14 - 7) / 4 = 1, so band 3, and remainder 3, so its frequency, kept at
    // index 2.
    const long band = 2 + (number - kBand2Sw) / 4;
    const auto i = static_cast<std::size_t>(band - 1);
    switch ((number - kBand2Sw) % 4) {
      case 0: sw_[i] = truncate16(value); return;
      case 1: gain_[i] = v; break;
      case 2: q_[i] = v; break;
      default: freq_[i] = v; break;
    }
    redesignBand(static_cast<int>(band));
  }
}

// The amount of band-pass signal to add to the direct signal: 6 dB gives 1.995 - 1 = 0.995. The
// sign is dropped because callers choose boost or cut themselves.
double CVEQ::bandDepth(int band) const {
  return std::pow(10.0, std::fabs(gain_[static_cast<std::size_t>(band - 1)]) / 20.0) - 1.0;
}

double CVEQ::filterPower(double f, short band) const {
  // Stays below half the sampling rate; at 44100 the limit is 21168 Hz.
  const double fl = std::min(0.48 * fs_, f);
  if (band == 1) return first_[0].power(fl, fs_);
  if (band == 6) return last_[0].power(fl, fs_);
  if (band >= 2 && band <= 5) {
    const auto& section = peq_[0][static_cast<std::size_t>(band - 2)];
    const double a = bandDepth(band);
    return gain_[static_cast<std::size_t>(band - 1)] >= 0.0 ? section.power_boost(fl, fs_, a)
                                                            : section.power_cut(fl, fs_, a);
  }
  if (band != 0) return 0.0;

  double p = 0.0;
  if (sw_[0] != 0) p += first_[0].power(fl, fs_);
  if (sw_[5] != 0) p += last_[0].power(fl, fs_);
  // The peaking bands overlap, so their complex responses are added before the magnitude is taken;
  // adding dB per band would not match the audio path. Where h is 1, a lone 6 dB boost gives 1 +
  // 0.995 = 1.995, which comes back as 6 dB.
  std::complex<double> boost(1.0, 0.0);
  std::complex<double> cut(1.0, 0.0);
  for (int b = 2; b <= 5; ++b) {
    if (sw_[static_cast<std::size_t>(b - 1)] == 0) continue;
    const std::complex<double> h = peq_[0][static_cast<std::size_t>(b - 2)].response_bpf(fl, fs_);
    if (gain_[static_cast<std::size_t>(b - 1)] >= 0.0)
      boost += bandDepth(b) * h;
    else
      cut += bandDepth(b) * h;
  }
  const double m2 = std::norm(boost / cut);
  // Catches zero and NaN, for which the logarithm has no finite result, and puts a floor of -100
  // dB under the peaking part.
  if (!(m2 > 0.0)) return -100.0 + p;
  return 10.0 * std::log10(m2) + p;
}

// Runs the four peaking bands on one sample. u is the signal after the cuts, boost the sum of the
// boosted bands, and the caller decides how to join them.
void CVEQ::peakNetworks(double y, CEqAll* chain, double& u, double& boost) {
  double cutSum = 0.0;
  double denominator = 1.0;
  for (std::size_t k = 0; k < 4; ++k) {
    const widgets::FILTER2PEQ* s = chain->peq[k];
    if (sw_[k + 1] == 0 || s->mode() != widgets::FILTER2PEQ::kCut) continue;
    cutSum += s->cal_cut() * s->k();
    denominator += s->kb();
  }
  // A cut feeds back a part of u itself, so the loop is solved for u instead of being delayed by a
  // sample. With no cuts the divisor is 1 and u equals y.
  u = (y - cutSum) / denominator;
  boost = 0.0;
  for (std::size_t k = 0; k < 4; ++k) {
    const widgets::FILTER2PEQ* s = chain->peq[k];
    if (sw_[k + 1] == 0 || s->mode() != widgets::FILTER2PEQ::kBoost) continue;
    boost += s->cal_boost(u) * s->k();
  }
  // Delays advance only after both sums have used the old state, and boosts and cuts take the same
  // u. A band that is off keeps its delays frozen.
  for (std::size_t k = 0; k < 4; ++k)
    if (sw_[k + 1] != 0) chain->peq[k]->dlyupdate_bpf(u);
}

double CVEQ::filterMainAnalog(double x, CEqAll* chain) {
  double y = x;
  if (sw_[0] != 0) y = chain->first->cal(y);
  double u = 0.0;
  double boost = 0.0;
  peakNetworks(y, chain, u, boost);
  const double z = u + boost;
  return sw_[5] != 0 ? chain->last->cal(z) : z;
}

// Unlike the analog path, the last filter runs before the peaking bands, so the non-linear stage
// comes after all filtering.
double CVEQ::filterMainClassA(double x, CEqAll* chain, CNLClassA* stage) {
  double y = x;
  if (sw_[0] != 0) y = chain->first->cal(y);
  if (sw_[5] != 0) y = chain->last->cal(y);
  double u = 0.0;
  double boost = 0.0;
  peakNetworks(y, chain, u, boost);
  // Routing 0 sends only the boosted part through the stage and lets u bypass it; any other value
  // sends the whole sum through.
  if (classARouting_ == 0)
    return u + classAOutGain_ * stage->cal(boost * classAInGain_ + ditherNoise());
  return classAOutGain_ * stage->cal((u + boost) * classAInGain_);
}

void CVEQ::DoProcess(float** in, float** out, long frames) {
  if (frames < 1) return;
  for (auto& meter : vu_) meter->setSampleframes(frames);
  for (long i = 0; i < frames; ++i) {
    const double n = ditherNoise();
    for (int c = 0; c < 2; ++c) {
      // Each input sample is read before its output is written, so a channel may be processed in
      // place. Both channels share the noise value n.
      const double x = static_cast<double>(in[c][i]) * inGain_ + n;
      const double y = mode_ == 0 ? filterMainClassA(x, &chain_[c], &stage_[c])
                                  : filterMainAnalog(x, &chain_[c]);
      const double o = y * outGain_;
      vu_[c]->setValue(o);
      out[c][i] = static_cast<float>(o);
    }
  }
}

// Clears the meters only; filter delays carry over to the next block.
void CVEQ::suspend() {
  for (auto& meter : vu_) meter->clearVu();
}

short CVEQ::GetEqSwValue(short band) const {
  if (band < 1 || band > 6) return -1;
  return sw_[static_cast<std::size_t>(band - 1)];
}

double CVEQ::GetEqFreqValue(short band) const {
  if (band < 1 || band > 6) return -1.0;
  return freq_[static_cast<std::size_t>(band - 1)];
}

double CVEQ::GetEqLevValue(short band) const {
  if (band < 1 || band > 6) return -1.0;
  return gain_[static_cast<std::size_t>(band - 1)];
}

double CVEQ::GetEqQValue(short band) const {
  if (band < 2 || band > 5) return -1.0;
  return q_[static_cast<std::size_t>(band - 1)];
}

double CVEQ::_peak2db(double x) {
  // Written as a negated test so that NaN also gives 0.
  if (!(x > 0.001)) return 0.0;
  if (x >= 1.0) return 1.0;
  // A step is 3.01 dB and there are 11: 0.5 is -6.02 dB, so (-2 + 10.501) / 11 = 0.773. Levels
  // below about -31.6 dB fall to 0 on the next line.
  const auto v = static_cast<float>((20.0 * std::log10(x) / 3.01029995664 + 10.5 + 0.001) / 11.0);
  if (!(v > 0.0f)) return 0.0;
  return std::min(static_cast<double>(v), 1.0);
}
