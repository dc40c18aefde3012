// RevShape: the reverb graph's parameter set and the curves it draws from it: the energy
// envelope of one band over the time axis, the reverb time over frequency and the response of the
// two tone filters. It holds one RevLine per reverb type (hall, room, plate; the current one is
// the type's), the high-pass and low-pass filters and the high and low shelves whose gains at
// 100 Hz, 1 kHz and 10 kHz give the bands' reverb-time factors.
//
// Every setter clamps its value to the parameter's range and never fails; a new shape holds 0 in
// every parameter until the graph applies a complete set. Plain C++ on the graph's GUI thread.
#pragma once

#include "rev_line.h"

#include <widgets/filter.h>

#include <memory>

class RevShape {
 public:
  static constexpr int kBands = 3;
  static constexpr double kBandFrequency[kBands] = {100.0, 1000.0, 10000.0};

  RevShape();

  // Clamps to 0-2, selects the type's line and applies every stored parameter to it again.
  void SetReverbType(short v);
  void SetReverbTime_param(short v);
  void SetRoomSize(short v);
  void SetDecay(short v);
  void SetInitialDelay_param(short v);  // tenths of a millisecond
  void SetDiffusion(short v);
  void SetMix(short v);
  void SetHPF_param(short v);
  void SetLPF_param(short v);
  void SetHighRatio_param(short v);
  void SetLowRatio_param(short v);
  void SetLowFreq_param(short v);
  // The bands' reverb-time factors from the two shelves, into the current line.
  void SetRevTimeRatio();

  // The point-count levels of one band (0-2, held to that range) in dB of full scale, the tone
  // filters' gains at the band's frequency included.
  void GetEnvelopeLine(float* out, long band) const;
  void GetEnvelopeLine(long band, float* out) const { GetEnvelopeLine(out, band); }
  // n reverb times in ms (the initial delay added) and n filter levels in dB (never below -96),
  // at the frequencies 20 * 1000^(i / n) Hz.
  void GetReverbTimeCurve(float* out, long n) const;
  void GetFilterCurve(float* out, long n) const;
  // The decay knob's time position: on a point of the envelope line, at least three points past
  // the initial delay.
  float GetDecayEditNob() const;

  void setZoomRange(float ms) { zoomRange = ms; }
  void setPointCount(int n) { pointCount = n; }
  float zoomRangeMs() const { return zoomRange; }
  int points() const { return pointCount; }

  const RevLine& currentLine() const { return *current; }
  const RevLine& line(int type) const;
  short type() const { return revType; }
  short reverbTime() const { return revTime; }
  short initialDelay() const { return initDelay; }
  short diffusion() const { return diffuse; }
  short roomSize() const { return roomSz; }
  short decay() const { return decayTime; }
  short hpf() const { return hpfIndex; }
  short lpf() const { return lpfIndex; }
  short highRatio() const { return hiRatio; }
  short lowRatio() const { return loRatio; }
  short lowFreq() const { return loFreq; }
  short mix() const { return mixLevel; }
  float initialDelayMs() const { return initDelayMs; }
  float lowFreqHz() const { return lowFreqHertz; }

  static constexpr float kFloorDb = -96.0f;  // full scale to silence, as drawn

 private:
  RevLine& activeLine() { return *current; }
  // The shelf gain in dB of a ratio in tenths: -100 dB for a ratio of 0 or less.
  static double shelfGain(short tenths);
  void applyLowShelf();
  // The combined gain in dB of both shelves, of both tone filters, at f.
  double shelfPower(double f) const;
  double tonePower(double f) const;

  short revType = 0;
  short revTime = 0;
  short initDelay = 0;
  short diffuse = 0;
  short roomSz = 0;
  short decayTime = 0;
  short hpfIndex = 0;
  short lpfIndex = 0;
  short hiRatio = 0;
  short loRatio = 0;
  short loFreq = 0;
  short mixLevel = 0;
  float zoomRange = 800.0f;
  int pointCount = 1024;
  double samplingRate = 44100.0;
  float initDelayMs = 0.0f;
  float hpfHertz = 0.0f;
  float lpfHertz = 0.0f;
  float lowFreqHertz = 0.0f;
  std::unique_ptr<RevLine> hallLine;
  std::unique_ptr<RevLine> roomLine;
  std::unique_ptr<RevLine> plateLine;
  RevLine* current = nullptr;  // one of the three
  std::unique_ptr<widgets::FILTER> hpfFilter;
  std::unique_ptr<widgets::FILTER> lpfFilter;
  std::unique_ptr<widgets::FILTER> highShelf;
  std::unique_ptr<widgets::FILTER> lowShelf;
};
