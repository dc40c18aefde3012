// Tempo synchronisation of the effect delays and modulation speeds. Each type with tempo controls
// has a SYNC word and, for every delay time or modulation frequency, a note word. While SYNC is
// on, choosing a note sets its delay or frequency from the unit's tempo, setting a delay or
// frequency moves its note to the note that fits, and a new tempo rescales every delay and
// frequency from the tempo base: a copy of the unit's words and tempo as they were at the last
// edit (kBackupEffect 11-43), so that tempo changes never accumulate rounding.
//
// Units: tempo in whole beats per minute (25-300); 48 ticks to the beat, a note value is a count
// of ticks; delay words in tenths of a millisecond; a modulation frequency word w is
// (w + 1) x 0.05 Hz.
//
// The arithmetic is integer with truncating division, carried out in 64 bits: a two-word base
// value (up to 268435455) times a tempo times 10 does not fit 32 bits. Results are held within
// 32 bits afterwards and are identical to 32-bit arithmetic wherever that does not overflow. A
// divisor that is not positive gives 0 instead of a division.
//
// The engine operations work on the parameter buffer they are given. Where they must change the
// tempo base, they append the element writes to a list that the caller carries out on the
// console memory (all to kBackupEffect, channel = unit, with SetIndParamAndDirty).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <memory/effect_types.h>
#include <memory/element_table.h>

namespace mem {

inline constexpr int kFxNoteCount = 16;

// Note index -> ticks.
extern const uint16_t noteCvtTbl[kFxNoteCount];

// Tempo layout (FX_TYPE::tempoType) and address offset -> relation kind x 256 + related word.
extern const uint16_t fx_prmAdrTempo[kFxTempoLayoutCount][kFxPrmWords];

// Relation kinds of fx_prmAdrTempo.
enum FxTempoRelation : int {
  kTempoNone = 0,
  kTempoDelay = 1,          // a one-word delay; related: its delay note
  kTempoDelayHigh = 2,      // the high word of a two-word delay; related: its delay note
  kTempoDelayLow = 3,       // the low word of a two-word delay; no action of its own
  kTempoDelayNote = 4,      // a delay note; related: its one-word delay
  kTempoDelayNoteWide = 5,  // a delay note; related: the high word of its two-word delay
  kTempoMod = 6,            // a one-word modulation frequency; related: its modulation note
  kTempoModHigh = 7,        // the high word of a two-word modulation frequency
  kTempoModLow = 8,         // the low word of a two-word modulation frequency; no action
  kTempoModNote = 9,        // a modulation note; related: its one-word frequency
  kTempoModNoteWide = 10,   // a modulation note; related: the high word of its two-word frequency
};

inline constexpr int kFxBpmMin = 25;
inline constexpr int kFxBpmMax = 300;
inline constexpr int kFxBpmDefault = 120;

// The relation of an address offset of a type: kind and related word; kind kTempoNone for a type
// without tempo layout or an offset outside 0-31.
struct FxTempoLink {
  int kind = kTempoNone;
  int related = 0;
};
FxTempoLink fx_tempoLink(int type, int offset);

// Conversions.
int32_t noteToDelay(int note, int bpm);                          // delay of a delay note
int dlyToNote(int32_t delay, int bpm);                           // delay note of a delay
int modToNote(int32_t word, int bpm);                            // modulation note of a word
int32_t noteToMod(int note, int bpm);                            // word of a modulation note
int32_t bpmToDelay(int newBpm, int baseBpm, int32_t baseDelay);  // base delay at a new tempo
int32_t bpmToMod(int newBpm, int baseBpm, int32_t baseWord);     // base word at a new tempo
int32_t compareDly(std::span<const int32_t> values);             // the largest, 0 for none
// The tempo at which a delay scaled from the base reaches delayMax.
int32_t dlyMaxToBpm(int32_t delayMax, int baseBpm, int32_t delay);
// The tempo at which a frequency word scaled from the base reaches wordMax.
int32_t freqMaxToBpm(int32_t wordMax, int baseBpm, int32_t word);

// Mode 0: the requested tempo value, limited so that the longest delay and the fastest frequency
// of the buffer's words (which belong to baseBpm) stay within their rows. Mode 1: the delay note
// value, limited to the notes whose delay fits the delay rows at the buffer's tempo. Any other
// mode, or a type without tempo layout: value.
int checkTempoRange(int mode, const FX_PRM& buffer, int value, int baseBpm);

// One write of the console memory that a tempo operation asks for.
struct FxElementWrite {
  uint32_t element;
  uint32_t channel;
  uint32_t param;
  int32_t value;
  uint32_t flags;
};

// The writes of one operation, in order; room for every word of the base and its tempo.
class FxElementWrites {
 public:
  static constexpr int kCapacity = kFxPrmWords + 1;

  void add(const FxElementWrite& write) {
    if (count_ < kCapacity) items_[count_++] = write;
  }
  void clear() { count_ = 0; }
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const FxElementWrite& operator[](int i) const { return items_[i]; }
  const FxElementWrite* begin() const { return items_.data(); }
  const FxElementWrite* end() const { return items_.data() + count_; }

 private:
  std::array<FxElementWrite, kCapacity> items_{};
  int count_ = 0;
};

// The tempo base of a unit as read from kBackupEffect: parameters 11-42 and 43.
struct FxTempoBase {
  uint16_t prm[kFxPrmWords];
  uint16_t bpm;
};

// Before the SYNC word of the buffer's type changes (either way): sets every note of the buffer
// from its delay or frequency at the buffer's tempo, and appends the base writes of those delay
// and frequency words and of the tempo. 1, or 2 for a type without tempo layout (nothing done).
int SyncStart(int unit, FX_PRM* buffer, FxElementWrites& baseWrites);

// A change of any other word of a type with tempo layout (offset = the first word of a two-word
// value): applies the word's relation to the buffer and appends the base writes of every word and
// the tempo. baseBpm is kEffectTempoBaseBPM of the unit. Returns the value to store: value, or
// for a delay note the note limited to the delays that fit. A word without relation returns value
// at once and changes nothing.
int CheckTempoPrm(int unit, int offset, int value, FX_PRM* buffer, int baseBpm,
                  FxElementWrites& baseWrites);

// A tempo change to bpm: limits the tempo (25-300, then to what the base delays and frequencies
// allow) and, with SYNC on, rescales the delay and frequency words from the base. Stores the
// resulting tempo in the buffer. 1, or 2 for a type without tempo layout (nothing changed).
int UpdateTempoData(int bpm, FX_PRM* buffer, const FxTempoBase& base);

// The tempo base of a unit taken afresh from its effect: kEffect parameters 16-47 (buffer words
// 0-31) and kEffectBPM, appended as writes of kBackupEffect 11-43 with every dirty bit but the
// send bit (kDirtyAllButSend).
void fx_InitTempoPrmBase(int unit, const FX_PRM& effect, FxElementWrites& baseWrites);

}  // namespace mem
