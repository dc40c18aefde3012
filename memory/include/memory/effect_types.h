// Records, constants and constant tables of the effect model: the console's four internal effect
// units, the 68 effect types they can run (the type table fx_type: name, input and output codes,
// layout), and the two ways of naming an effect parameter, by element address (element,
// parameter) and by display position (the place of a control on an effect page).
#pragma once

#include <cstdint>
#include <span>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

namespace mem {

inline constexpr int kFxTypeCount = 68;         // effect types 0-67
inline constexpr int kFxUnitCount = 4;          // effect units 0-3
inline constexpr int kFxPrmWords = 32;          // parameter words of a type, address offsets 0-31
inline constexpr int kFxLayoutGroupCount = 62;  // rows of fx_prmTypeNum
inline constexpr int kFxControlRowCount = 383;  // rows of fx_prmCtl
inline constexpr int kFxDispPosCount = 132;     // display positions 0-131
inline constexpr int kFxTempoLayoutCount = 28;  // rows of the tempo relation table
inline constexpr int kFxFieldWidth = 6;         // value field of a parameter text

inline constexpr uint8_t kFxNoOffset = 255;    // display position without a parameter word
inline constexpr uint8_t kFxNoPos = 255;       // address without a display position
inline constexpr uint8_t kFxNoTempo = 255;     // type without tempo controls
inline constexpr uint8_t kFxNoChannel = 255;   // unused slot of an FX_CHN
inline constexpr uint8_t kFxUnitAbsent = 255;  // unit not available at a sampling rate
inline constexpr uint16_t kFxNoRow = 65535;    // layout entry without a control row
inline constexpr uint16_t kFxSampleRow = 142;  // "[SAMPLE]": the preceding value again, in samples
inline constexpr uint16_t kFxSyncRow = 39;     // "SYNC": the tempo switch of a type
inline constexpr uint16_t kFxNoKind = 255;     // control row without a display kind

// A value whose maximum exceeds this occupies two parameter words as 14-bit halves, high first.
inline constexpr int32_t kFxOneWordMax = 16383;

// Bit-coded results of the effect model.
enum FxResult : int {
  kFxSuccess = 1,
  kFxTypeOutOfRange = 2,  // type above 67, or the type lacks the feature
  kFxNotAvailable = 4,    // position, offset or kind not present
  kFxWriteRefused = 16,   // the element store refused a write
};

// Results of the display position to address conversion.
enum FxPosResult : int {
  kFxPosAbsent = 0,     // the position does not exist for the type
  kFxPosBound = 1,      // the position shows a parameter
  kFxPosControl = 256,  // the position exists but has no parameter of its own (a key, a meter)
};

// Texts of the effect model: eight characters and a zero.
inline constexpr int kFxTextSize = 9;
using FxDispText = std::span<char, kFxTextSize>;

// Text results that ask the caller to show picture 0, 100 or 200 plus the value in place of a
// text (a note value, a ratio), or its own text for an infinite value.
inline constexpr int kFxPicture0 = 0x20;       // picture "value + 0": a delay note
inline constexpr int kFxPicture100 = 0x40;     // picture "value + 100": a modulation note
inline constexpr int kFxPicture200 = 0x80;     // picture "value + 200": a ratio
inline constexpr int kFxTextInfinite = 0x201;  // an infinite value; the caller shows its own text

// Element addresses that the effect model reads and writes. These mirror the element and parameter
// numbering of the console memory; they live here so that the effect tables stand on their own.
// The elements and parameters the effect model reads, by their names in the element tables.
namespace fx {
using ::mem::kSceneSurroundMode;
using ::mem::kEffect;
using ::mem::kSetupTimeReference;
using ::mem::kBackupKeySelect;
using ::mem::kBackupCurrentFs;
using ::mem::kBackupEffect;
using ::mem::kEffectAdditional;
using ::mem::kEffectTitle1;
using ::mem::kEffectParam1;
using ::mem::kEffectMix;
using ::mem::kEffectType;
using ::mem::kEffectBPM;
using ::mem::kEffectMode;
using ::mem::kEffectBypass;
using ::mem::kEffectUtility;
using ::mem::kEffectReserved;
using ::mem::kEffectMidiClkFlag;
using ::mem::kEffectTapFlag;
using ::mem::kEffectPlayFlag;
using ::mem::kEffectRecFlag;
using ::mem::kEffectRecTimer;
using ::mem::kEffectPanTrig;
using ::mem::kEffectGRSelect;
using ::mem::kEffectTempoBasePrm1;
using ::mem::kEffectTempoBaseBPM;
using ::mem::kKeySelectEffLink;
using ::mem::kCurrentFs;
using ::mem::kSurroundMode;
using ::mem::kTimeRefFrames;
}  // namespace fx

// Sampling rates as stored in kCurrentFs.
enum FxSamplingRate : int { kFs44k1 = 0, kFs48k = 1, kFs88k2 = 2, kFs96k = 3 };

// Surround modes as stored in kSurroundMode.
enum FxSurroundMode : int {
  kSurroundStereo = 0,
  kSurround3_1 = 1,
  kSurround5_1 = 2,
  kSurround6_1 = 3
};

// One row of the effect type table (23 bytes).
struct FX_TYPE {
  char name[17];       // type name, space-padded to 16 characters, and a zero
  uint8_t prmTypeNum;  // layout group: row of fx_prmTypeNum
  uint8_t prmNum;      // parameter count: address offsets 0 to prmNum-1 are visible
  uint8_t tempoType;   // row of the tempo relation table, kFxNoTempo for none
  uint8_t inType;      // input channel code
  uint8_t outType;     // output channel code
  uint8_t attribute;   // 4 for the four largest surround types, else 1; not interpreted
};
static_assert(sizeof(FX_TYPE) == 23);

// Channel codes of FX_TYPE::inType and outType: the low nibble is the channel count; bit 4 set
// numbers the channels "1" to "8", clear makes them a left/right pair; a high nibble of 0xE or
// 0xD makes the count follow the surround mode.
inline constexpr uint8_t kFxChNumbered = 0x10;
inline constexpr uint8_t kFxChSurroundFull = 0xE0;   // 4 in 3-1, 7 in 6.1, else 6
inline constexpr uint8_t kFxChSurroundNoLfe = 0xD0;  // 4 in 3-1, 6 in 6.1, else 5

// One control row: how a parameter is named, bounded and shown (24 bytes).
struct FX_PRMCTL {
  char name[9];        // 8 characters, space-padded, and a zero
  char unit[3];        // 2 characters and a zero
  int32_t max;         // maximum raw value; the minimum is always 0
  int16_t dispOffset;  // the number shown is raw value + dispOffset
  uint8_t format;      // bits 0-2 display class, bit 3 table flag, bits 4-7 field width
  uint8_t decimals;    // bits 0-3 number of decimals
  uint16_t kind;       // display kind 0-95, kFxNoKind when the class uses none
  uint8_t reserved[2] = {};

  constexpr int displayClass() const { return format & 7; }
  constexpr bool hasTable() const { return (format & 8) != 0; }
  constexpr int fieldWidth() const { return format >> 4; }
  constexpr int decimalCount() const { return decimals & 15; }
  constexpr bool twoWords() const { return max > kFxOneWordMax; }
};
static_assert(sizeof(FX_PRMCTL) == 24);

// Working copy of one unit's parameters.
struct FX_PRM {
  uint16_t prm[kFxPrmWords];  // kEffect parameters 16-47 (address offsets 0-31)
  uint8_t type;               // kEffectType
  uint8_t bypass;             // kEffectBypass
  uint8_t mix;                // kEffectMix
  uint8_t utility;            // kEffectUtility
  uint16_t bpm;               // kEffectBPM
};
static_assert(sizeof(FX_PRM) == 70);

// Element address of an effect parameter.
struct FX_MEMAPI_ADR {
  uint32_t element;  // global element index
  uint32_t param;    // parameter number
};

// The display positions of an address: first and second, kFxNoPos where there is none.
struct FX_ADR2POS {
  uint8_t first;
  uint8_t second;
};

// Channels of a unit: two input and two output slots; a channel of kFxNoChannel marks an unused
// slot; channels 0-7 are the numbered channels "1" to "8", 8 and 9 are "L" and "R".
struct FX_CHN {
  uint8_t inSlot[2];
  uint8_t inChannel[2];
  uint8_t outSlot[2];
  uint8_t outChannel[2];
};
static_assert(sizeof(FX_CHN) == 8);

// The reserved parameter that a position without a parameter is addressed to, so that a caller
// ignoring the result still names a harmless parameter.
inline constexpr FX_MEMAPI_ADR kFxReservedAdr{fx::kEffect, fx::kEffectReserved};

// --- The constant tables of the effect model. Each is defined once, as data, in memory/data/.

// Frequency and Q texts of the equalisers and filters. fx_eq_freq_str and fx_sreq_freq_str hold
// five characters and a zero; fx_q_str_tbl eight bytes, of which characters 1-6 are shown.
inline constexpr int kFxEqFreqCount = 137;
inline constexpr int kFxSrEqFreqCount = 61;
inline constexpr int kFxQCount = 41;
extern const char fx_eq_freq_str[kFxEqFreqCount][6];
extern const char fx_sreq_freq_str[kFxSrEqFreqCount][6];
extern const char fx_q_str_tbl[kFxQCount][8];

// Dynamics times by sampling rate. fx_FsToDim maps kCurrentFs 0-3 (44.1, 48, 88.2, 96 kHz) to a
// row; the six rows serve 32, 44.1, 48, 64, 88.2 and 96 kHz.
inline constexpr int kFxDynRateRows = 6;
inline constexpr int kFxDecaySteps = 160;
inline constexpr int kFxHoldSteps = 216;  // raw 0-51, 52-179, 180-215 from the three tables
extern const uint8_t fx_FsToDim[4];
extern const uint16_t fx_dyn_decay[kFxDynRateRows][kFxDecaySteps];  // milliseconds
extern const uint8_t fx_dyn_hld_dt[kFxDynRateRows][52];             // hundredths of a ms, raw 0-51
extern const uint16_t fx_dyn_hld_dt2[kFxDynRateRows][128];  // hundredths of a ms, raw 52-179
extern const uint16_t fx_dyn_hld_dt3[kFxDynRateRows][36];   // tenths of a ms, raw 180-215

// The effect types, indexed by type.
extern const FX_TYPE fx_type[kFxTypeCount];

// Display position 0-31 -> address offset, kFxNoOffset for an empty position; by type.
extern const uint8_t fxDispToAdrOfsTbl[kFxTypeCount][kFxPrmWords];

// Address offset 0-31 -> display position, kFxNoPos for none; by type.
extern const uint8_t fxAdrOfsToPosTbl[kFxTypeCount][kFxPrmWords];

// Unit availability: row 0 for 44.1 and 48 kHz, row 1 for 88.2 and 96 kHz; kFxUnitAbsent marks a
// unit that cannot run at that rate.
extern const uint8_t fx_DspAsgnFeldra[2][kFxUnitCount];

// Layout groups (FX_TYPE::prmTypeNum): address offset -> row of fx_prmCtl, kFxNoRow for none.
extern const uint16_t fx_prmTypeNum[kFxLayoutGroupCount][kFxPrmWords];

// The control rows of every effect parameter.
extern const FX_PRMCTL fx_prmCtl[kFxControlRowCount];

}  // namespace mem
