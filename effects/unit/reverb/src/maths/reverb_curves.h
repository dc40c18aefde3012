// The measured energy envelopes of the three branded reverbs: an attack that rises linearly
// from silence (length in samples at 44.1 kHz, amplitude gained per sample) into release
// segments of 4000 samples each (start amplitude, natural-log decay per sample). The attack ends
// at the first segment's start amplitude. Constant tables in data/reverb_curves.cpp.
#pragma once

#include <array>
#include <cstdint>

struct AttackCurve {
  std::int32_t length;  // samples
  double slope;         // amplitude per sample
};

struct ReleaseCurve {
  std::int32_t start;  // amplitude
  double rate;         // natural-log decay per sample
};

inline constexpr int kReleaseSegmentSamples = 4000;

extern const AttackCurve _HallAttackCurve;
extern const std::array<ReleaseCurve, 19> _HallReleaseCurve;
extern const AttackCurve _RoomAttackCurve;
extern const std::array<ReleaseCurve, 5> _RoomReleaseCurve;
extern const AttackCurve _PlateAttackCurve;
extern const std::array<ReleaseCurve, 23> _PlateReleaseCurve;
