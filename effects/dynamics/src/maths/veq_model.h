// CVEQ: the editor's model of the vintage six-band EQ effect. It holds the EQ's parameters as
// floating-point values, designs both channels' filters from them and answers the magnitude
// response in dB of the whole EQ or of one band at any frequency; it also carries the effect's
// per-sample path for two channels (an analog path and a class-A path), with input and output
// gain and a VU meter per channel.
//
// Band 1 is a high-pass or a low shelf, bands 2-5 are peaking bands, band 6 a low-pass or a high
// shelf; every band has a switch. A switched-off band is left out of the whole response and the
// signal path, but keeps its design (its own response is still answered).
//
// Used on its owner's thread (the response graph's, the GUI thread); no locks.
#pragma once

#include <array>
#include <complex>
#include <memory>

#include <widgets/filter.h>
#include <widgets/filter2peq.h>

#include "class_a_stage.h"
#include "vu_meter.h"

// The filters of one channel in signal order; points into the model's own objects.
struct CEqAll {
  widgets::FILTER* first = nullptr;
  std::array<widgets::FILTER2PEQ*, 4> peq{};  // bands 2-5
  widgets::FILTER* last = nullptr;
};

class CVEQ {
 public:
  // The model parameters, by number.
  enum Param {
    kMode = 0,
    kCommand = 1,  // 2 sets the bands flat, any other value resets them
    kInputLevel = 2,
    kFirstType = 3,
    kBand1Sw = 4, kBand1Gain = 5, kBand1Freq = 6,
    kBand2Sw = 7, kBand2Gain = 8, kBand2Q = 9, kBand2Freq = 10,
    kLastType = 23,
    kBand6Sw = 24, kBand6Gain = 25, kBand6Freq = 26,
    kOutputLevel = 27,
    kClassARouting = 28,
    kClassAShelfFreq = 29,
    kClassAShelfGain = 30,
    kSqMix = 31,
    kClassAInGain = 32,
    kClassAOutGain = 33,
    kTapeSw = 34,
    kTrSw = 35,
    kSampleRate = 36,  // listed for the parameter set; setParameter ignores it
    kParamCount = 37,
  };

  CVEQ();
  CVEQ(const CVEQ&) = delete;
  CVEQ& operator=(const CVEQ&) = delete;

  // Sets one model parameter and redesigns what depends on it; numbers outside 0-35 are ignored.
  void setParameter(long number, float value);
  // The model's and both class-A stages' sampling rate; designs nothing (the bands take it when
  // their parameters are next set).
  void setSampleRate(double fs);
  [[nodiscard]] double sampleRate() const { return fs_; }

  // The magnitude response in dB at f (held at 0.48 x the sampling rate): band 0 the whole EQ,
  // 1-6 one band alone; 0 for any other band.
  [[nodiscard]] double filterPower(double f, short band) const;

  void FirstEQSet(widgets::FILTER* filter, double f, double fs, double gain) const;
  void LastEQSet(widgets::FILTER* filter, double f, double fs, double gain) const;

  // Runs frames samples of two channels, in[0], in[1] to out[0], out[1]; the VU meters take each
  // output sample. Fewer than one frame does nothing.
  void DoProcess(float** in, float** out, long frames);
  double filterMainAnalog(double x, CEqAll* chain);
  double filterMainClassA(double x, CEqAll* chain, CNLClassA* stage);

  void suspend();
  void resume() {}

  // Band 1-6 (Q: 2-5); -1 (-1.0) for any other band.
  [[nodiscard]] short GetEqSwValue(short band) const;
  [[nodiscard]] double GetEqFreqValue(short band) const;
  [[nodiscard]] double GetEqLevValue(short band) const;
  [[nodiscard]] double GetEqQValue(short band) const;

  // A linear peak value as a 0-1 display position, about 3 dB a step.
  [[nodiscard]] static double _peak2db(double x);

  [[nodiscard]] short mode() const { return mode_; }
  [[nodiscard]] short firstType() const { return firstType_; }
  [[nodiscard]] short lastType() const { return lastType_; }
  [[nodiscard]] double inputGain() const { return inGain_; }
  [[nodiscard]] double outputGain() const { return outGain_; }
  [[nodiscard]] double classAInGain() const { return classAInGain_; }
  [[nodiscard]] double classAOutGain() const { return classAOutGain_; }
  [[nodiscard]] short classARouting() const { return classARouting_; }
  [[nodiscard]] const CNLClassA& stage(int channel) const { return stage_[channel & 1]; }
  [[nodiscard]] const MyVuMater& vu(int channel) const { return *vu_[channel & 1]; }

 private:
  void redesignBand(int band);  // 1-6
  void redesignAll();
  void configureStages();
  [[nodiscard]] double bandDepth(int band) const;  // bands 2-5: 10^(|gain|/20) - 1
  void peakNetworks(double y, CEqAll* chain, double& u, double& boost);

  double fs_ = 44100.0;
  short mode_ = 0;  // 0: the class-A path
  // Bands 1-6 at [0..5]; Q of bands 2-5 at [1..4].
  std::array<double, 6> gain_{0, 0, 0, 0, 0, 0};
  std::array<double, 6> freq_{100, 200, 400, 800, 1600, 3200};
  std::array<double, 6> q_{1, 1, 1, 1, 1, 1};
  std::array<short, 6> sw_{1, 1, 1, 1, 1, 1};
  double inGain_ = 1.0;
  double outGain_ = 1.0;
  short firstType_ = 2;
  short lastType_ = 2;
  std::array<widgets::FILTER, 2> first_;
  std::array<widgets::FILTER, 2> last_;
  std::array<std::array<widgets::FILTER2PEQ, 4>, 2> peq_;  // [channel][band - 2]
  std::array<CEqAll, 2> chain_;
  std::array<CNLClassA, 2> stage_;
  short classARouting_ = 0;
  double shelfFreq_ = 1000.0;
  double shelfGain_ = 0.0;
  double sqMix_ = 0.0;
  double classAInGain_ = 1.0;
  double classAOutGain_ = 1.0;
  short tapeSw_ = 0;
  short trSw_ = 0;
  std::array<std::unique_ptr<MyVuMater>, 2> vu_;
};
