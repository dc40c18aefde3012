// The parameter words that the effect parameter engine's rules name, and small helpers shared by
// its sources. Private to the engine.
#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include <memory/effect_disp.h>
#include <memory/effect_types.h>
#include <memory/result_codes.h>

namespace mem::fxdisp {

// Effect types with rules of their own.
inline constexpr int kTypeFreeze = 41;
inline constexpr int kTypeReverb51 = 43;
inline constexpr int kTypeAutoPan51 = 45;
inline constexpr int kTypeBandDyna = 49;  // "M.BAND DYNA."
inline constexpr int kTypeComp51 = 50;
inline constexpr int kTypeCompand51 = 51;
inline constexpr int kTypeDruvan = 52;
inline constexpr int kTypeDruvans = 53;
inline constexpr int kTypeTresk = 54;
inline constexpr int kTypeTresks = 55;
inline constexpr int kTypePellix = 56;
inline constexpr int kTypeRaskel = 57;
inline constexpr int kTypeZenthraHall = 58;  // the branded reverbs 58-60
inline constexpr int kTypeZenthraPlate = 60;
inline constexpr int kTypeRoomEr = 62;
inline constexpr int kTypeAutoDoppler = 63;
inline constexpr int kTypeFldRotation = 64;

// "FREEZE": START, END and LOOP, each two words, in samples.
inline constexpr int kFreezeStart = 5, kFreezeEnd = 7, kFreezeLoop = 9;
inline constexpr uint16_t kFreezeStartRow = 139, kFreezeEndRow = 140, kFreezeLoopRow = 141;
inline constexpr int32_t kFreezeMaxLowRate = 131000;   // 44.1 and 48 kHz
inline constexpr int32_t kFreezeMaxHighRate = 262000;  // 88.2 and 96 kHz

// Crossovers of the band dynamics types.
inline constexpr uint16_t kLowMidXoverRow = 185, kMidHighXoverRow = 186;
// "M.BAND DYNA." thresholds: the compressor's never stays 12 dB (120 steps) above the limiter's.
inline constexpr uint16_t kCmpThreRow = 169, kLimThreRow = 170;
inline constexpr int kBandCmpThre = 8, kBandLimThre = 14;
inline constexpr int kThreGap = 120;
// The band solos that "M.BAND DYNA." keeps behind its visible words (parameters 45-47).
inline constexpr int kBandSoloFirst = 29, kBandSoloLast = 31;

// Branded reverbs: a new room size changes the text of the reverb time.
inline constexpr int kZenthraRoomSize = 5;
inline constexpr int kZenthraRevTime = 0;

// "TRESK": two channels of five linked words (0-4 and 6-10), the outputs 5 and 11 stay apart.
inline constexpr int kTreskLink = 12;
inline constexpr int kTreskChannelWords = 5;
inline constexpr int kTreskSecond = 6;

// "RASKEL" make-up: REC LVL, REPR LVL, MAKE UP and the remembered REC LVL and sum.
inline constexpr int kRaskelRecLvl = 1, kRaskelReprLvl = 5, kRaskelMakeUp = 10;
inline constexpr int kRaskelKeptRec = 11, kRaskelKeptSum = 12;
inline constexpr int32_t kRaskelLevelMax = 1140;

// "PELLIX": the six frequency words, HI TYPE and its frequency, the algorithm word.
inline constexpr int kPellixFreqWords[] = {1, 5, 9, 13, 17, 21};
inline constexpr int kPellixHiType = 20, kPellixHiFreq = 21, kPellixAlgo = 26;
inline constexpr int kPellixShelfMinFreq = 72;
inline constexpr int kPellixFreqMaxLowRate = 124, kPellixFreqMaxHighRate = 136;

// A write of the element store that the engine counts as done: written, unchanged, or held by
// the automix playback.
constexpr bool writeOk(int result) {
  return result == kOk || result == kUnchanged || result == kEditFlagIsSet;
}

constexpr int32_t saturatedAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

constexpr bool highRate(int currentFs) {
  return (currentFs & 2) != 0;
}

// Whether the loaded type has a special position (64-131).
bool specialExists(int type, int position);
// The AUTO STA parameter of the surround types: 32 for "ROOM ER", 24 for the other two.
int autoStatusParam(int type);

// The special positions 64-131, one row per run of positions that behave alike: which types
// have them, the element address they show (if any), the operations that read and write them,
// and whether the relative and switch writes (SetParam2, SetParam3) take them.
struct SpecialPosition {
  int first, last;
  bool (*exists)(int type);
  // The address: element kNoElement for none; the channel is the unit unless atChannel0; the
  // parameter is param (paramRoomEr for "ROOM ER") plus the position's distance from first
  // when perPosition.
  uint32_t element;
  bool atChannel0;
  uint32_t param, paramRoomEr;
  bool perPosition;
  // Reading: the Get...Data operation, called with the index within the row instead of the
  // position when byIndex.
  int (CEffectDisp::*get)(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  // Writing: a Set...Data operation (byIndex as for reading), a plain write of the address
  // (clamped to 0..writeMax when writeMax is not negative), or neither.
  int (CEffectDisp::*set)(int unit, int position, int32_t value, uint32_t flags);
  bool writeAddress;
  int32_t writeMax;
  bool byIndex;
  bool relative, toggles;
  static constexpr uint32_t kNoElement = 0xFFFFFFFF;
};
// The row of a position, or null outside 64-131.
const SpecialPosition* specialPosition(int position);

// A buffer holding a factory preset's words, mix and type (tempo 120).
FX_PRM presetBuffer(const uint8_t* preset);

// The parameters of a main position: its own and the other word of a two-word value.
bool mainParams(int type, int position, uint32_t* first, int* count);

// Words beyond a type's visible count that the engine writes back with the visible ones.
struct WordRange {
  int first;
  int last;
};
std::span<const WordRange> keptWords(int type);

}  // namespace mem::fxdisp
