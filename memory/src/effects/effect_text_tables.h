// The constant tables behind the effect parameter texts, defined once as data in memory/data/.
// Text tables hold six characters and a zero per entry and are indexed by display offset + raw
// value; number tables hold the number that a display kind prints with its own decimals.
#pragma once

#include <cstdint>

#include <memory/effect_types.h>

namespace mem {

inline constexpr int kFxKindCount = 96;  // display kinds 0-95
inline constexpr int kFxTextEntry = 7;   // six characters and a zero

// Where the text of a display kind comes from.
enum class FxKindSource : uint8_t {
  kFormatter,    // formatted by fxPrmFunc, possibly from the numbers below
  kTextTable,    // an entry of texts copied into characters 0-5
  kNumberTable,  // a number of numbers printed by display class 0 (table flag set)
  kBufferRule,   // formatted by fxPrmFunc2 from a value of the parameter buffer
};

// The resource of one display kind.
struct FxKindResource {
  FxKindSource source;
  const char (*texts)[kFxTextEntry];  // kTextTable
  const uint16_t* numbers;            // kNumberTable, and the formatters that print a table
  uint16_t count;                     // entries of texts or numbers; 0 when there are none
};

// Per display kind, the table or formatter that serves it.
extern const FxKindResource fxPrmTable[kFxKindCount];

// Text tables, by display kind.
extern const char erstr[8][kFxTextEntry];             // 6
extern const char eff_onoff[2][kFxTextEntry];         // 7
extern const char eff_wave[3][kFxTextEntry];          // 9
extern const char stgstr[8][kFxTextEntry];            // 16
extern const char dirstr1[5][kFxTextEntry];           // 17
extern const char dirstr2[2][kFxTextEntry];           // 18
extern const char panstrLR[127][kFxTextEntry];        // 19
extern const char rotstr[2][kFxTextEntry];            // 20
extern const char spdstr[2][kFxTextEntry];            // 21
extern const char srcstr1[2][kFxTextEntry];           // 22
extern const char srcstr2[2][kFxTextEntry];           // 23
extern const char filtstr[3][kFxTextEntry];           // 24
extern const char dststr[5][kFxTextEntry];            // 25
extern const char ampstr[10][kFxTextEntry];           // 26
extern const char recmd[2][kFxTextEntry];             // 29
extern const char plymd[3][kFxTextEntry];             // 30
extern const char miditrg[63][kFxTextEntry];          // 31
extern const char revtype[4][kFxTextEntry];           // 32
extern const char panstrFR[127][kFxTextEntry];        // 33
extern const char joystick[3][kFxTextEntry];          // 34
extern const char srcstr3[9][kFxTextEntry];           // 35
extern const char ratiostr[16][kFxTextEntry];         // 36
extern const char keystr[4][kFxTextEntry];            // 37
extern const char slopestr[2][kFxTextEntry];          // 38
extern const char cmpdstr[2][kFxTextEntry];           // 40
extern const char fx_sscmpRatioStr[5][kFxTextEntry];  // 47
extern const char deckstr[4][kFxTextEntry];           // 50
extern const char tpspeedstr[2][kFxTextEntry];        // 52
extern const char tpkindstr[2][kFxTextEntry];         // 53
extern const char swteq_typestr1[4][kFxTextEntry];    // 54
extern const char swteq_typestr2[4][kFxTextEntry];    // 55
extern const char swteq_qstr[61][kFxTextEntry];       // 57
extern const char fx_grnqKneeStr[3][kFxTextEntry];    // 59
extern const char exAspectStr[61][kFxTextEntry];      // 64
extern const char exDctypeStr[3][kFxTextEntry];       // 65
extern const char exSrcmodeStr[3][kFxTextEntry];      // 66
extern const char exLismodeStr[3][kFxTextEntry];      // 67
extern const char exPosctrlStr[3][kFxTextEntry];      // 68
extern const char adSpeedStr[128][kFxTextEntry];      // 70
extern const char frDegstepStr[11][kFxTextEntry];     // 74
extern const char frRratioStr[19][kFxTextEntry];      // 75
extern const char frDistanceStr[11][kFxTextEntry];    // 76
extern const char frOfsipStr[2][kFxTextEntry];        // 77
extern const char panstrRF[127][kFxTextEntry];        // 78
extern const char autostaStr[3][kFxTextEntry];        // 79
extern const char pbmode1Str[3][kFxTextEntry];        // 80
extern const char pbmode2Str[2][kFxTextEntry];        // 81
extern const char fx_DPhaShpStr[2][kFxTextEntry];     // 90
extern const char fx_DPhaSwpStr[2][kFxTextEntry];     // 94
extern const char fx_DPhaSyncStr[2][kFxTextEntry];    // 95

// The frequency and Q texts and the dynamics times by sampling rate, which the memory API shows
// too, are declared in <memory/effect_types.h>.

// Number tables.
inline constexpr int kFxSpeedTableSize = 252;  // entry 0 is tempo sync
inline constexpr int kFxStep4TableSize = 251;
extern const uint16_t revtim[84];                           // 0, 45: tenths of a second
extern const uint16_t fx_sscmpLvlStr[201];                  // 46
extern const uint16_t fx_sscmpAtckTimeStr[201];             // 48
extern const uint16_t fx_sscmpRlsTimeStr[201];              // 49
extern const uint16_t fx_grnqAtkTimeStr[284];               // 60
extern const uint16_t fx_grnqRlsTimeStr[301];               // 61
extern const uint16_t fx_grnqRatioStr[121];                 // 62; 3000 is infinite
extern const uint16_t fx_PelmarSpdStr[kFxSpeedTableSize];   // 82
extern const uint16_t (&fx_VPhaSpdStr)[kFxSpeedTableSize];  // 83
extern const uint16_t fx_VPhaManuStr[kFxStep4TableSize];    // 84
extern const uint16_t (&fx_VPhaDepStr)[kFxStep4TableSize];  // 85
extern const uint16_t (&fx_VPhaFBStr)[kFxStep4TableSize];   // 86
extern const uint16_t (&fx_VPhaClrStr)[kFxStep4TableSize];  // 87
extern const uint16_t fx_DPhaRate1Str[kFxSpeedTableSize];   // 89
extern const uint16_t fx_DPhaRate2Str[kFxSpeedTableSize];   // 91
extern const uint16_t fx_DPhaDepStr[kFxStep4TableSize];     // 92
extern const uint16_t (&fx_DPhaFBStr)[kFxStep4TableSize];   // 93

// "%3d" of 0-255, four bytes an entry: the digits of the hold and decay fields.
struct FxDecimalDigits {
  char text[256][4];
};
extern const FxDecimalDigits fx_DEC_D;

}  // namespace mem
