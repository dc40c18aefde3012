// Tempo and delay conversion of the effect units.
#include <algorithm>
#include <climits>
#include <iterator>

#include <memory/effect_types.h>

#include "effects/effect_layout.h"
#include "effects/effect_tempo.h"

namespace mem {

namespace {

// Converts between note values, delay times and modulation speeds at a given tempo, and keeps them
// in step within a unit's parameter buffer. The relation table says what each word holds and which
// word it is paired with; the buffer operations switch on that relation and call the conversions.
// SyncStart and CheckTempoPrm append the edited words and tempo to a write list as the new base.
// The caller has to carry these writes out before the next tempo change, because UpdateTempoData
// scales from the base it is handed, not from the current words.
constexpr int kTicksPerBeat = 48;
constexpr int64_t kBeatTenthsMs = 600000;    // one minute in tenths of a millisecond
// 600000 tenths of a millisecond per minute divided by 48 ticks per beat gives 12500.
constexpr int64_t kTickDelayFactor = 12500;  // delay x bpm / 12500 = ticks
// 48 ticks per beat times the 20 steps of 0.05 Hz in one hertz; the 60 in the formula turns beats
// per minute into beats per second.
constexpr int64_t kModTickFactor = 960;      // bpm x 960 / (word x 60) = ticks of one cycle
constexpr int kModNoteFirst = 2;             // a modulation note m is noteCvtTbl[m + 2]
constexpr int kEmptyModNote = 12;            // the note of a stopped modulation (word 0)
constexpr int kModeTempo = 0;
constexpr int kModeDelayNote = 1;

int32_t clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// A tempo as the console memory reads it: outside 25-300 it is the default.
int storedTempo(int bpm) {
  // An out-of-range tempo does not go to the nearer limit: 0 reads as 120, not 25. This also keeps
  // the result usable as a divisor.
  return bpm < kFxBpmMin || bpm > kFxBpmMax ? kFxBpmDefault : bpm;
}

// Null for a type outside the table and for one whose layout number lies beyond the tempo layouts,
// so a returned row can index fx_prmAdrTempo directly.
const FX_TYPE* tempoType(int type) {
  if (type < 0 || type >= kFxTypeCount) return nullptr;
  const FX_TYPE& row = fx_type[type];
  if (row.tempoType >= kFxTempoLayoutCount) return nullptr;
  return &row;
}

// The maximum of a word's control row; false when the word has no row of its own.
bool rowMax(int type, int offset, int32_t* max) {
  FxPrmSpan span;
  // The second word of a two-word value is refused here, so callers that loop over the words
  // handle the pair once, at its high word.
  if (fx_prmSpan(type, offset, &span) != kFxSuccess || span.second) return false;
  *max = fx_prmCtl[span.valueRow].max;
  return true;
}

int32_t twoWords(const uint16_t* words, int i) {
  // The last word of the buffer has no partner, so it is read alone instead of reading past the
  // array.
  return i + 1 < kFxPrmWords ? fx_composeTwoWords(words[i], words[i + 1]) : words[i] & 0x3FFF;
}

void setTwoWords(uint16_t* words, int i, int32_t value) {
  words[i] = fx_highWord(value);
  if (i + 1 < kFxPrmWords) words[i + 1] = fx_lowWord(value);
}

bool wordIndex(int i) {
  return i >= 0 && i < kFxPrmWords;
}

int syncValue(const FX_PRM& buffer) {
  const int word = fx_findLayoutRow(buffer.type, kFxSyncRow);
  // A type without a SYNC word counts as having SYNC off.
  return word < 0 ? 0 : buffer.prm[word];
}

void addBase(FxElementWrites& writes, int unit, uint32_t param, int32_t value, uint32_t flags) {
  writes.add({fx::kBackupEffect, static_cast<uint32_t>(unit), param, value, flags});
}

}  // namespace

FxTempoLink fx_tempoLink(int type, int offset) {
  const FX_TYPE* row = tempoType(type);
  if (!row || !wordIndex(offset)) return {};
  const uint16_t entry = fx_prmAdrTempo[row->tempoType][offset];
  // The high byte is the relation kind and the low byte the related word: an entry of 1031 (4 x
  // 256 + 7) is a delay note whose delay is word 7.
  return {entry >> 8, entry & 0xFF};
}

int32_t noteToDelay(int note, int bpm) {
  if (note < 0 || note >= kFxNoteCount || bpm <= 0) return 0;
  // A note of 48 ticks at 120 gives 48 x 600000 / (120 x 48) = 5000, which is 500 ms.
  return clamp32(noteCvtTbl[note] * kBeatTenthsMs / (int64_t{bpm} * kTicksPerBeat));
}

int dlyToNote(int32_t delay, int bpm) {
  if (delay == 0) return 0;
  // The one tick of tolerance below makes up for truncation, so a delay made by noteToDelay finds
  // its note again. 48 ticks at 110 give a delay of 5454, which comes back as 5454 x 110 / 12500 =
  // 47 ticks; 47 is not below the limit of 47, so the result is still note 9.
  const int64_t t = int64_t{delay} * bpm / kTickDelayFactor;
  // The largest note whose tick count is at most t + 1, and at least note 1.
  static constexpr int64_t kBelow[] = {7, 11, 15, 17, 23, 31, 35, 47, 71, 95, 143, 191, 383};
  for (int i = 0; i < static_cast<int>(std::size(kBelow)); ++i)
    if (t < kBelow[i]) return i + 1;
  return 14;
}

int modToNote(int32_t word, int bpm) {
  // Word 0 must be caught first, since the word is a divisor below.
  if (word == 0) return kEmptyModNote;
  const int64_t t = int64_t{bpm} * kModTickFactor / (int64_t{word} * 60);
  // These are the limits of dlyToNote without its first two, because modulation notes start two
  // entries later in the note table. Word 40 at 120 gives 115200 / 2400 = 48 ticks, which is first
  // below 71, so note 7.
  static constexpr int64_t kBelow[] = {11, 15, 17, 23, 31, 35, 47, 71, 95, 143, 191};
  for (int i = 0; i < static_cast<int>(std::size(kBelow)); ++i)
    if (t < kBelow[i]) return i;
  return t >= 383 ? 12 : 11;
}

int32_t noteToMod(int note, int bpm) {
  const int64_t index = int64_t{note} + kModNoteFirst;  // any note, without overflow
  // The zero test guards the division against a table entry without ticks.
  if (index < 0 || index >= kFxNoteCount || noteCvtTbl[index] == 0) return 0;
  const int64_t q = int64_t{bpm} * kModTickFactor / (int64_t{noteCvtTbl[index]} * 60);
  // The word is one less than the number of 0.05 Hz steps: 48 ticks at 120 give 40 steps, so word
  // 39 (2 Hz). A quotient of 0 stays 0 instead of becoming -1.
  return q == 0 ? 0 : clamp32(q - 1);
}

int32_t bpmToDelay(int newBpm, int baseBpm, int32_t baseDelay) {
  if (newBpm <= 0) return 0;
  // The extra factor of 10 keeps one more digit so that adding 5 rounds to nearest: 5000 moved
  // from 120 to 90 gives 66666, then 66671 / 10 = 6667.
  return clamp32((int64_t{baseDelay} * baseBpm * 10 / newBpm + 5) / 10);
}

int32_t bpmToMod(int newBpm, int baseBpm, int32_t baseWord) {
  if (baseBpm <= 0) return 0;
  // Scaling applies to the frequency, which is word + 1, not to the word: 39 moved from 120 to 90
  // is 40 steps becoming 30, so word 29.
  const int64_t q = ((int64_t{baseWord} + 1) * newBpm * 10 / baseBpm + 5) / 10;
  return q == 0 ? 0 : clamp32(q - 1);
}

int32_t compareDly(std::span<const int32_t> values) {
  int32_t largest = 0;
  for (int32_t v : values) largest = std::max(largest, v);
  return largest;
}

int32_t dlyMaxToBpm(int32_t delayMax, int baseBpm, int32_t delay) {
  if (delayMax <= 0) return 0;
  // Truncation can leave the delay just above its maximum: 5000 at 120 with a maximum of 7000
  // gives 85, where the delay would be 7059. UpdateTempoData therefore still clamps each word to
  // its row.
  return clamp32(int64_t{baseBpm} * delay / delayMax);
}

int32_t freqMaxToBpm(int32_t wordMax, int baseBpm, int32_t word) {
  if (int64_t{word} + 1 <= 0) return 0;
  // Truncation rounds towards the slower tempo, which keeps the frequency within its maximum.
  return clamp32((int64_t{wordMax} + 1) * baseBpm / (int64_t{word} + 1));
}

int checkTempoRange(int mode, const FX_PRM& buffer, int value, int baseBpm) {
  const FX_TYPE* type = tempoType(buffer.type);
  if (!type) return value;

  // The delay and modulation words of the type; where there are several, the last one met sets
  // the limits.
  int32_t delays[kFxPrmWords];
  int delayCount = 0;
  // The limits start at the largest value, so a type without delays or without modulation words is
  // not restricted by them.
  int32_t dlyMax = INT32_MAX;
  int32_t modMax = INT32_MAX;
  int32_t modWord = 0;
  int modCount = 0;
  for (int i = 0; i < type->prmNum && i < kFxPrmWords; ++i) {
    int32_t max;
    if (!rowMax(buffer.type, i, &max)) continue;
    switch (fx_tempoLink(buffer.type, i).kind) {
      case kTempoDelay:
        delays[delayCount++] = buffer.prm[i] & 0x3FFF;
        dlyMax = max;
        break;
      case kTempoDelayHigh:
        delays[delayCount++] = twoWords(buffer.prm, i);
        dlyMax = max;
        ++i;
        break;
      case kTempoMod:
        modWord = buffer.prm[i] & 0x3FFF;
        modMax = max;
        ++modCount;
        break;
      case kTempoModHigh:
        modWord = twoWords(buffer.prm, i);
        modMax = max;
        ++modCount;
        ++i;
        break;
      default:
        break;
    }
  }
  const int32_t longest = compareDly(std::span<const int32_t>(delays, delayCount));

  if (mode == kModeTempo) {
    if (value <= 0 || baseBpm <= 0) return value;
    // The longest delay at the requested tempo; above its row, a faster tempo at which it fits.
    const int64_t t = (int64_t{baseBpm} * longest * 10 / value + 5) / 10;
    // The delay limit is tested first and returns without looking at the frequencies. With a
    // longest delay of 5000 at 120 and a row maximum of 8000, a request for 60 would need 10000,
    // so the result is 120 x 5000 / 8000 = 75.
    if (t > dlyMax) return delayCount == 0 ? value : dlyMaxToBpm(dlyMax, baseBpm, longest);
    // The fastest frequency at the requested tempo; above its row, a slower tempo.
    int64_t m = ((int64_t{value} * (int64_t{modWord} + 1) * 10) / baseBpm + 5) / 10;
    // Back from 0.05 Hz steps to a word, to compare with the row's maximum.
    if (m >= 1) --m;
    if (m <= modMax || modCount == 0) return value;
    return freqMaxToBpm(modMax, baseBpm, modWord);
  }
  if (mode == kModeDelayNote) {
    const int bpm = storedTempo(buffer.bpm);
    if (noteToDelay(value, bpm) <= dlyMax) return value;
    // A note that is too long is replaced by the one matching the longest delay allowed.
    return dlyToNote(dlyMax, bpm);
  }
  return value;
}

int SyncStart(int unit, FX_PRM* buffer, FxElementWrites& baseWrites) {
  const FX_TYPE* type = tempoType(buffer->type);
  if (!type) return kFxTypeOutOfRange;
  const int bpm = storedTempo(buffer->bpm);
  uint16_t* words = buffer->prm;
  for (int i = 0; i < type->prmNum && i < kFxPrmWords; ++i) {
    const FxTempoLink link = fx_tempoLink(buffer->type, i);
    // Words without a relation pass this test, as their related word is 0, and are then ignored by
    // the switch.
    if (!wordIndex(link.related)) continue;
    const uint32_t base = fx::kEffectTempoBasePrm1 + i;
    switch (link.kind) {
      case kTempoDelay:
        words[link.related] = static_cast<uint16_t>(dlyToNote(words[i] & 0x3FFF, bpm));
        addBase(baseWrites, unit, base, words[i], kDirtyAll);
        break;
      case kTempoMod:
        words[link.related] = static_cast<uint16_t>(modToNote(words[i] & 0x3FFF, bpm));
        addBase(baseWrites, unit, base, words[i], kDirtyAll);
        break;
      case kTempoDelayHigh:
      case kTempoModHigh: {
        const int32_t value = twoWords(words, i);
        words[link.related] = static_cast<uint16_t>(
            link.kind == kTempoDelayHigh ? dlyToNote(value, bpm) : modToNote(value, bpm));
        // Both halves are recorded separately, because the base mirrors the buffer word by word.
        addBase(baseWrites, unit, base, words[i], kDirtyAll);
        if (i + 1 < kFxPrmWords) addBase(baseWrites, unit, base + 1, words[i + 1], kDirtyAll);
        break;  // the low word that follows has no action of its own
      }
      default:
        break;
    }
  }
  // The tempo is recorded as it stands in the buffer; readers of the base apply the default to an
  // out-of-range one.
  addBase(baseWrites, unit, fx::kEffectTempoBaseBPM, buffer->bpm, kDirtyAll);
  return kFxSuccess;
}

int CheckTempoPrm(int unit, int offset, int value, FX_PRM* buffer, int baseBpm,
                  FxElementWrites& baseWrites) {
  const FX_TYPE* type = tempoType(buffer->type);
  if (!type || !wordIndex(offset)) return value;
  const FxTempoLink link = fx_tempoLink(buffer->type, offset);
  const int r = link.related;
  const bool sync = syncValue(*buffer) != 0;
  const int bpm = storedTempo(buffer->bpm);
  uint16_t* words = buffer->prm;
  const bool related = wordIndex(r);

  switch (link.kind) {
    case kTempoDelay:
    case kTempoDelayHigh:
    case kTempoMod:
    case kTempoModHigh: {
      // A delay or frequency: its note follows while SYNC is on.
      const bool delay = link.kind == kTempoDelay || link.kind == kTempoDelayHigh;
      if (sync && related)
        words[r] = static_cast<uint16_t>(delay ? dlyToNote(value, bpm) : modToNote(value, bpm));
      // The new delay or frequency is put into the buffer here, before the base is recorded below,
      // so the base already holds it.
      if (link.kind == kTempoDelayHigh || link.kind == kTempoModHigh)
        setTwoWords(words, offset, value);
      else
        words[offset] = static_cast<uint16_t>(value & 0x3FFF);
      break;
    }
    // Nothing is applied for a low word, but the base is still recorded, unlike for a word without
    // relation.
    case kTempoDelayLow:
    case kTempoModLow:
      break;
    case kTempoDelayNote:
    case kTempoDelayNoteWide: {
      // The note is limited before it is converted, so the delay written below comes from the same
      // note that is returned for storing.
      value = checkTempoRange(kModeDelayNote, *buffer, value, storedTempo(baseBpm));
      if (!sync || !related) break;
      const int32_t delay = noteToDelay(value, bpm);
      if (link.kind == kTempoDelayNote)
        words[r] = static_cast<uint16_t>(delay & 0x3FFF);
      else
        setTwoWords(words, r, delay);
      break;
    }
    case kTempoModNote:
    case kTempoModNoteWide: {
      // With SYNC off the paired frequency is left alone, yet the base is still recorded after the
      // switch.
      if (!sync || !related) break;
      const int32_t word = noteToMod(value, bpm);
      if (link.kind == kTempoModNote)
        words[r] = static_cast<uint16_t>(word & 0x3FFF);
      else
        setTwoWords(words, r, word);
      break;
    }
    default:
      return value;
  }

  // The tempo base: every word as it now stands (a note word still holds its old note, which no
  // tempo operation reads) and the tempo.
  for (int i = 0; i < type->prmNum && i < kFxPrmWords; ++i)
    addBase(baseWrites, unit, fx::kEffectTempoBasePrm1 + i, words[i], kDirtyAll);
  addBase(baseWrites, unit, fx::kEffectTempoBaseBPM, buffer->bpm, kDirtyAll);
  return value;
}

int UpdateTempoData(int bpm, FX_PRM* buffer, const FxTempoBase& base) {
  const FX_TYPE* type = tempoType(buffer->type);
  if (!type) return kFxTypeOutOfRange;
  bpm = std::clamp(bpm, kFxBpmMin, kFxBpmMax);
  const int baseBpm = storedTempo(base.bpm);

  FX_PRM based = *buffer;
  // The limits must be measured on the base words, since those are the ones that belong to
  // baseBpm; the buffer's own words may already have been scaled to another tempo.
  std::copy(std::begin(base.prm), std::end(base.prm), based.prm);
  // The limits can only move the tempo within 25-300 for words within their rows; a base out of
  // its rows must not carry the tempo outside either.
  const int newBpm =
      std::clamp(checkTempoRange(kModeTempo, based, bpm, baseBpm), kFxBpmMin, kFxBpmMax);

  const int syncWord = fx_findLayoutRow(buffer->type, kFxSyncRow);
  // With SYNC off the tempo is still limited and stored, but no word is rescaled. A type without a
  // SYNC word does not leave here and is rescaled.
  if (syncWord >= 0 && buffer->prm[syncWord] != 1) {
    buffer->bpm = static_cast<uint16_t>(newBpm);
    return kFxSuccess;
  }

  uint16_t* words = buffer->prm;
  for (int i = 0; i < type->prmNum && i < kFxPrmWords; ++i) {
    int32_t max;
    // A word without its own control row has no maximum to be held to and keeps its value.
    if (!rowMax(buffer->type, i, &max)) continue;
    const int kind = fx_tempoLink(buffer->type, i).kind;
    switch (kind) {
      case kTempoDelay:
        // Note words are left as they are: delay and note scale together with the tempo, so their
        // relation still holds.
        words[i] = static_cast<uint16_t>(
            std::clamp(bpmToDelay(newBpm, baseBpm, base.prm[i] & 0x3FFF), 0, max) & 0x3FFF);
        break;
      case kTempoMod:
        words[i] = static_cast<uint16_t>(
            std::clamp(bpmToMod(newBpm, baseBpm, base.prm[i] & 0x3FFF), 0, max) & 0x3FFF);
        break;
      case kTempoDelayHigh:
      case kTempoModHigh: {
        const int32_t from = twoWords(base.prm, i);
        const int32_t to = kind == kTempoDelayHigh ? bpmToDelay(newBpm, baseBpm, from)
                                                   : bpmToMod(newBpm, baseBpm, from);
        setTwoWords(words, i, std::clamp(to, 0, max));
        ++i;
        break;
      }
      default:
        break;
    }
  }
  buffer->bpm = static_cast<uint16_t>(newBpm);
  return kFxSuccess;
}

// Records all 32 words whatever the type uses. With the tempo that makes 33 writes, exactly the
// list's capacity, so the list must be empty on entry or the last writes are dropped.
void fx_InitTempoPrmBase(int unit, const FX_PRM& effect, FxElementWrites& baseWrites) {
  for (int i = 0; i < kFxPrmWords; ++i)
    addBase(baseWrites, unit, fx::kEffectTempoBasePrm1 + i, effect.prm[i], kDirtyAllButSend);
  addBase(baseWrites, unit, fx::kEffectTempoBaseBPM, effect.bpm, kDirtyAllButSend);
}

}  // namespace mem
