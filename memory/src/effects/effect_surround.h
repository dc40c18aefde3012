// The surround effect types: "ROOM ER" (a source and a listener in a room), "AUTO DOPPLER" (a
// source passing the listener on a curved path) and "FLD ROTATION" (a rotating field). Their
// parameter words, the tables of their rules and the remembered relations they keep in
// kEffectAdditional. The rules themselves are operations of the effect parameter engine
// (CEffectDisp::UpdateErxDispPrmData, UpdateAdopDispPrmData, UpdateFrotDispPrmData).
//
// Coordinates: L/R positions run 0 (L63) to 126 (R63), F/R positions 0 (R63) to 126 (F63), 63
// the centre; the "AUTO DOPPLER" influence point 0-6400 with 3200 the centre, in tenths of a metre.
// Directions are stored 0-359 and shown minus 180. Times are 27-bit counts of 1/600 second in two
// 14-bit halves, high half first; the high half of a start time carries the trigger in bit 13.
#pragma once

#include <complex>
#include <cstdint>

namespace mem {

inline constexpr int kFxAtanTableSize = 129;
inline constexpr int kFxDegreeStepCount = 11;

// Entry k: atan(k / 128) in whole degrees, rounded (0 ... 45).
extern const uint8_t aAtanTbl[kFxAtanTableSize];
// The degree steps of "FLD ROTATION", by DEG STEP.
extern const uint16_t aStepTbl[kFxDegreeStepCount];

namespace fxsurr {

// "ROOM ER" words.
inline constexpr int kErxSrcLR = 0, kErxSrcFR = 1, kErxSrcDir = 2;
inline constexpr int kErxLisLR = 4, kErxLisFR = 5, kErxLisDir = 6;
inline constexpr int kErxAspect = 9, kErxSrcMode = 12, kErxLisMode = 13;
inline constexpr int kErxAutoSta = 16, kErxPbMode = 19;
inline constexpr int kErxFrmLen = 20, kErxKey1Frm = 21, kErxKey2Frm = 22;
inline constexpr int kErxDivF = 24;
inline constexpr int kErxStartTime = 27;  // 27-28
inline constexpr int kFacing = 2;         // SRC MODE / LIS MODE: faces the other

// "AUTO DOPPLER" words.
inline constexpr int kAdopSpeed = 0, kAdopInflLR = 4, kAdopInflFR = 5, kAdopAngle = 6;
inline constexpr int kAdopCurve = 7, kAdopAutoSta = 8, kAdopAutomute = 9, kAdopPbMode = 10;
inline constexpr int kAdopDivF = 12;
inline constexpr int kAdopStart = 16, kAdopTransit = 18, kAdopEnd = 20;  // two words each
inline constexpr int kAdopTransitPoint = 26;                             // x 26, y 27
inline constexpr int kAdopCentre = 3200;
inline constexpr int kAdopPointOffset = 6400;
inline constexpr int kAdopStraightCurve = 64;

// "FLD ROTATION" words.
inline constexpr int kFrotDegree = 0, kFrotDegStep = 1, kFrotDivF = 26;
inline constexpr int kFrotRotMode = 29;

// A time's 27 bits, and the trigger flag of a start time's high half.
inline constexpr int32_t kTimeMask = 0x7FFFFFF;
inline constexpr uint16_t kTriggerBit = 0x2000;

// The remembered relations in kEffectAdditional (channel = unit): the last KEY2FRM of "ROOM ER"
// or transit - start of "AUTO DOPPLER"; end - start; the mark that they were initialised.
inline constexpr uint32_t kRememberedFirst = 0, kRememberedSecond = 1, kRememberedMark = 2;

// The transit point's root when the cubic of the nearest point has three roots: of the candidates
// the one whose point of the path (t, c t^2) lies nearest (x0, y0), squared distances within 1.0
// counting as equal and then the smaller root winning. A candidate whose imaginary part is 1e-10
// or more is no point of the path and never chosen; false, and *t untouched, when none is real.
bool adopNearestRoot(const std::complex<double> (&roots)[3], double c, double x0, double y0,
                     double* t);

}  // namespace fxsurr
}  // namespace mem
