// RevLine: one reverb type's measured energy envelope (a level in dB per millisecond) with the
// parameters that stretch it, and the mappings between parameter values and time positions of
// the graph's knobs.
//
// The time warp: real time 0 .. knee maps linearly onto the measured attack; beyond the knee each
// band (0 low at 100 Hz, 1 mid at 1 kHz, 2 high at 10 kHz) runs through the measured decay at its
// own speed. At the line's base values (those of the measurement) and a band ratio of 1 the warp
// is the identity. Times are in ms after the initial delay unless said otherwise; the knob
// positions are in ms from the start of the time axis, so they include the initial delay.
//
// Plain C++, no locks: the graph's GUI thread owns it. The level lookup never reads outside the
// level table; every inverse answers a value in its parameter's range for any time.
#pragma once

#include "reverb_curves.h"

#include <array>
#include <vector>

class RevLine {
 public:
  RevLine();

  // Stores the curves (not owned) and builds the level table.
  void SetEnvelope(const AttackCurve* attack, const ReleaseCurve* release, short count);
  // The measured level in dB at ms.
  float CalcEnvelope(long ms) const;
  void SetSamplingRate(float rate) { samplingRate = rate; }
  // Attack length = base attack length = attack samples in ms.
  void SetAtkMaxAdress();
  // Tail rate = the last segment's decay per ms.
  void SetReleaseRate();
  void SetBaseRevTime(short type, short roomSize, short rtIndex);
  void SetBaseDecayInit(short decay);
  // Derives the knee, the attack scale and the band slopes and offsets.
  void CalcRatio();

  // Store the value unclamped, then CalcRatio.
  void SetReverbTime(short v);
  void SetRoomSize(short v);
  void SetDecayTime(short v);
  void SetInitialDelay(float ms) { initialDelay = ms; }
  void SetHighRatio(short v) { highRatio = v; }
  void SetLowRatio(short v) { lowRatio = v; }
  // The reverb-time factor of one band frequency: 0 for 10 kHz, 1 for 1 kHz, 2 for 100 Hz.
  void SetBandRatio(int index, float ratio);

  // The level in dB at t of a band (0-2, held to that range).
  float GetEnvelope(short band, float t) const;

  // Knob positions on the time axis.
  float GetReverbTimeEditNob() const;
  float GetInitialDelayEditNob() const { return initialDelay; }
  float GetIRoomSizeEditNob() const;
  float GetDecayEditNob() const { return knee + initialDelay; }
  float GetHighRatioNob() const;
  float GetLowRatioNob() const;
  // Their inverses: the parameter value for a time position.
  short GetReverbTimeParam(float t) const;
  short GetInitialDelayParam(float t) const;
  short GetRoomSizeParam(float t) const;
  float GetRoomSizeParam_Float(float t) const;
  short GetDecayParam(float t) const;
  short GetHighRatioParam(float t) const;
  float GetHighRatioParam_Float(float t) const;
  short GetLowRatioParam(float t) const;
  float GetLowRatioParam_Float(float t) const;

  // The reverb time in ms of the line's type, room size and reverb-time index.
  float reverbTimeMs() const;

  int levelCount() const { return count; }
  const std::vector<float>& levels() const { return levelTable; }
  float attackLength() const { return atkMax; }
  float attackScale() const { return atkScale; }
  float bandSlope(int band) const { return slope[static_cast<std::size_t>(band)]; }
  float bandOffset(int band) const { return offset[static_cast<std::size_t>(band)]; }
  float kneeTime() const { return knee; }
  float tailRate() const { return releaseRate; }
  float initialDelayMs() const { return initialDelay; }
  short reverbTime() const { return revTime; }
  short roomSize() const { return roomSz; }
  short decay() const { return decayTime; }
  short highRatioValue() const { return highRatio; }
  short lowRatioValue() const { return lowRatio; }
  float baseReverbTime() const { return baseRevTime; }
  float baseDecayRatio() const { return baseDecayShare; }
  short type() const { return revType; }
  float bandRatio(int index) const { return ratio[static_cast<std::size_t>(index)]; }

  // ln(16) / 63: a decay step of 63 multiplies the knee by 16.
  static const float kDecayStep;
  // The slope of a band whose reverb-time factor is 0 (the band decays at once).
  static constexpr float kSilentBandSlope = 1.0e20f;

 private:
  // The room factor of GetActualReverbTime for the line's type at a room size.
  double roomFactor() const;
  short baseRoomSizeOfType() const;
  // The room size, unrounded, whose scaling of the base reverb time gives x ms.
  double roomSizeAt(double x) const;
  // The ratio in tenths whose share of the reverb time ends at t.
  float ratioAt(float t) const;

  int count = 0;                          // N: entries of the level table (ms covered)
  float atkMax = 0.0f;                    // attack length, ms
  const AttackCurve* atkCurve = nullptr;  // not owned
  const ReleaseCurve* relCurve = nullptr;
  short segmentCount = 0;
  std::vector<float> levelTable;
  float atkScale = 1.0f;  // table time per ms before the knee
  std::array<float, 3> slope{1.0f, 1.0f, 1.0f};   // table time per ms after the knee, by band
  std::array<float, 3> offset{0.0f, 0.0f, 0.0f};  // table time at t = 0 of the after-knee lines
  float knee = 0.0f;         // ms after the initial delay where the attack ends
  float releaseRate = 0.0f;  // natural-log decay per ms beyond the table's end
  float initialDelay = 0.0f;
  short revTime = 0;
  short roomSz = 0;
  short decayTime = 0;
  short highRatio = 0;
  short lowRatio = 0;
  float baseRevTime = 0.0f;  // ms: the reverb time of the measurement
  float baseAtkMax = 0.0f;
  float baseDecayShare = 0.0f;  // base attack length / base reverb time
  float samplingRate = 44100.0f;
  short revType = 0;
  short baseRevTimeIndex = 0;
  short baseRoomSize = 0;
  short baseDecay = 0;
  std::array<float, 3> ratio{1.0f, 1.0f, 1.0f};  // at 10 kHz, 1 kHz, 100 Hz
};
