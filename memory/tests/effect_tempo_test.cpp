// Tempo synchronisation: the note and tempo conversions, the tempo relation table and the four
// operations that keep delays, frequencies, notes and the tempo base consistent.
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include <memory/effect_types.h>

#include "effects/effect_layout.h"
#include "effects/effect_tempo.h"

namespace mem {
namespace {

constexpr int kMonoDelay = 7, kStereoDelay = 8, kDelayLcr = 10, kEcho = 11, kChorus = 12;
constexpr int kHqPitch = 18, kRingMod = 21, kDistDelay = 39, kPelmar = 65, kReverbHall = 0;

FX_PRM buffer(int type, int bpm, bool sync) {
  FX_PRM prm{};
  prm.type = static_cast<uint8_t>(type);
  prm.bpm = static_cast<uint16_t>(bpm);
  const int syncWord = fx_findLayoutRow(type, kFxSyncRow);
  if (syncWord >= 0) prm.prm[syncWord] = sync ? 1 : 0;
  return prm;
}

FxTempoBase baseOf(const FX_PRM& prm) {
  FxTempoBase base{};
  std::copy(std::begin(prm.prm), std::end(prm.prm), base.prm);
  base.bpm = prm.bpm;
  return base;
}

int32_t twoWords(const FX_PRM& prm, int word) {
  return fx_composeTwoWords(prm.prm[word], prm.prm[word + 1]);
}

void setTwoWords(FX_PRM& prm, int word, int32_t value) {
  prm.prm[word] = fx_highWord(value);
  prm.prm[word + 1] = fx_lowWord(value);
}

TEST(EffectTempo, Conversions) {
  EXPECT_EQ(noteToDelay(9, 120), 5000);  // a beat at 120 is 500.0 ms
  EXPECT_EQ(dlyToNote(5000, 120), 9);
  EXPECT_EQ(noteToMod(7, 120), 39);  // 2.00 Hz, one cycle per 48 ticks
  EXPECT_EQ(modToNote(39, 120), 7);
  EXPECT_EQ(bpmToDelay(60, 120, 5000), 10000);
  EXPECT_EQ(bpmToMod(60, 120, 39), 19);  // 1.00 Hz
  EXPECT_EQ(dlyMaxToBpm(27300, 120, 20000), 87);
  EXPECT_EQ(freqMaxToBpm(799, 120, 599), 160);
  EXPECT_EQ(noteToDelay(0, 120), 0);
  EXPECT_EQ(noteToDelay(14, 25), 192000);  // two whole notes at the slowest tempo
  EXPECT_EQ(noteToMod(12, 25), 0);         // the quotient 0 gives word 0, not -1
  EXPECT_EQ(bpmToMod(25, 300, 0), 0);
  for (int bpm : {25, 120, 300}) {
    EXPECT_EQ(dlyToNote(0, bpm), 0);
    EXPECT_EQ(modToNote(0, bpm), 12);
    EXPECT_EQ(dlyToNote(1, bpm), 1) << "any delay shorter than 7 ticks is note 1";
  }
  EXPECT_EQ(compareDly({}), 0);
  const int32_t delays[] = {300, 27300, 12};
  EXPECT_EQ(compareDly(delays), 27300);
}

// The delay note of t ticks is the largest note whose tick count is at most t + 1 (at least note
// 1); the modulation note the largest whose cycle is at most t + 1 ticks (at least note 0).
TEST(EffectTempo, NotesAreTheLargestThatFit) {
  for (int t = 0; t <= 500; ++t) {
    int delayNote = 1;
    for (int n = 1; n <= 14; ++n)
      if (noteCvtTbl[n] <= t + 1) delayNote = n;
    // At 125 bpm a delay of 100 tenths of a millisecond is one tick.
    EXPECT_EQ(dlyToNote(100 * t + 99, 125), delayNote) << t;

    int modNote = 0;
    for (int m = 0; m <= 12; ++m)
      if (noteCvtTbl[m + 2] <= t + 1) modNote = m;
    // At 250 bpm, word 1 is a cycle of 66 ticks; find a word for t where there is one.
    for (int word = 1; word <= 4000; ++word) {
      if (int64_t{250} * 960 / (word * 60) != t) continue;
      EXPECT_EQ(modToNote(word, 250), modNote) << t;
      break;
    }
  }
  // Every delay note survives the trip through its delay at every tempo.
  for (int bpm = kFxBpmMin; bpm <= kFxBpmMax; ++bpm)
    for (int n = 1; n <= 14; ++n) ASSERT_EQ(dlyToNote(noteToDelay(n, bpm), bpm), n) << bpm;
}

// Each relation of the table names words whose control rows fit it, and points back.
TEST(EffectTempo, RelationTableMatchesTheLayouts) {
  for (int type = 0; type < kFxTypeCount; ++type) {
    SCOPED_TRACE(testing::Message() << "type " << type);
    const FX_TYPE& row = fx_type[type];
    if (row.tempoType == kFxNoTempo) {
      EXPECT_EQ(fx_tempoLink(type, 0).kind, kTempoNone);
      continue;
    }
    ASSERT_LT(row.tempoType, kFxTempoLayoutCount);
    int relations = 0;
    for (int word = 0; word < kFxPrmWords; ++word) {
      const FxTempoLink link = fx_tempoLink(type, word);
      if (link.kind == kTempoNone) {
        EXPECT_EQ(fx_prmAdrTempo[row.tempoType][word] & 0xFF, row.tempoType <= 24 ? 0xFF : 0);
        // Every note word of the type is tied to its delay or frequency.
        FxPrmSpan span;
        if (word < row.prmNum && fx_prmSpan(type, word, &span) == kFxSuccess && !span.second) {
          EXPECT_NE(fx_prmCtl[span.valueRow].displayClass(), 4) << "word " << word;
        }
        continue;
      }
      ++relations;
      ASSERT_LT(word, row.prmNum) << "word " << word;
      const FxTempoLink back = fx_tempoLink(type, link.related);
      FxPrmSpan span;
      ASSERT_EQ(fx_prmSpan(type, word, &span), kFxSuccess) << word;
      const FX_PRMCTL& own = fx_prmCtl[span.valueRow];
      switch (link.kind) {
        case kTempoDelay:
        case kTempoDelayHigh:
          EXPECT_STREQ(own.unit, "ms") << word;
          EXPECT_EQ(own.twoWords(), link.kind == kTempoDelayHigh) << word;
          EXPECT_EQ(back.kind, link.kind == kTempoDelay ? kTempoDelayNote : kTempoDelayNoteWide);
          EXPECT_EQ(back.related, word);
          if (link.kind == kTempoDelayHigh) {
            EXPECT_EQ(fx_tempoLink(type, word + 1).kind, kTempoDelayLow);
            EXPECT_EQ(fx_tempoLink(type, word + 1).related, link.related);
          }
          break;
        case kTempoMod:
          EXPECT_EQ(own.kind, 8) << word;  // a frequency in steps of 0.05 Hz
          EXPECT_EQ(back.kind, kTempoModNote);
          EXPECT_EQ(back.related, word);
          break;
        case kTempoDelayNote:
        case kTempoDelayNoteWide:
          EXPECT_EQ(own.displayClass(), 4) << word;
          EXPECT_TRUE(own.max == 13 || own.max == 14) << word;
          break;
        case kTempoModNote:
          EXPECT_EQ(own.displayClass(), 4) << word;
          EXPECT_EQ(own.max, 12) << word;
          EXPECT_EQ(own.dispOffset, 2) << word;
          break;
        case kTempoDelayLow:
          EXPECT_TRUE(span.second) << word;
          break;
        default:
          ADD_FAILURE() << "kind " << link.kind << " at word " << word;
      }
    }
    EXPECT_EQ(relations > 0, type < kPelmar) << "only the phasers have no relations";
  }
  EXPECT_EQ(fx_tempoLink(kMonoDelay, 32).kind, kTempoNone);
  EXPECT_EQ(fx_tempoLink(kFxTypeCount, 0).kind, kTempoNone);
}

TEST(EffectTempo, TempoChangeIsLimitedByTheLongestDelay) {
  // "MONO DELAY" with a base delay of 2000.0 ms at 120: at 60 the delay would be 4000.0 ms, above
  // its row's 2730.0 ms, so the tempo stops at 87, where the delay is held at its maximum.
  FX_PRM prm = buffer(kMonoDelay, 120, true);
  setTwoWords(prm, 0, 20000);
  const FxTempoBase base = baseOf(prm);
  ASSERT_EQ(UpdateTempoData(60, &prm, base), kFxSuccess);
  EXPECT_EQ(prm.bpm, 87);
  EXPECT_EQ(twoWords(prm, 0), 27300);
  // A faster tempo shortens it, from the base.
  ASSERT_EQ(UpdateTempoData(240, &prm, base), kFxSuccess);
  EXPECT_EQ(prm.bpm, 240);
  EXPECT_EQ(twoWords(prm, 0), 10000);
}

TEST(EffectTempo, TempoChangeIsLimitedByTheFastestFrequency) {
  // "CHORUS" at 30 Hz (word 599) and 120: at 240 it would be 60 Hz, so the tempo stops at 160,
  // where the frequency reaches its maximum of 40 Hz.
  FX_PRM prm = buffer(kChorus, 120, true);
  prm.prm[0] = 599;
  const FxTempoBase base = baseOf(prm);
  ASSERT_EQ(UpdateTempoData(240, &prm, base), kFxSuccess);
  EXPECT_EQ(prm.bpm, 160);
  EXPECT_EQ(prm.prm[0], 799);
}

TEST(EffectTempo, RequestedTempoIsHeldWithin25And300) {
  for (auto [requested, held] : {std::pair{10, 25}, {24, 25}, {25, 25}, {300, 300}, {400, 300}}) {
    FX_PRM prm = buffer(kStereoDelay, 120, true);
    prm.prm[0] = 100;
    ASSERT_EQ(UpdateTempoData(requested, &prm, baseOf(prm)), kFxSuccess);
    EXPECT_EQ(prm.bpm, held) << requested;
  }
}

TEST(EffectTempo, WithSyncOffTheTempoIsStillLimitedButNoWordFollows) {
  FX_PRM prm = buffer(kMonoDelay, 120, false);
  setTwoWords(prm, 0, 20000);
  const FX_PRM before = prm;
  ASSERT_EQ(UpdateTempoData(60, &prm, baseOf(prm)), kFxSuccess);
  EXPECT_EQ(prm.bpm, 87);
  EXPECT_EQ(twoWords(prm, 0), 20000);
  EXPECT_TRUE(std::equal(std::begin(prm.prm), std::end(prm.prm), std::begin(before.prm)));
}

TEST(EffectTempo, TypesWithoutTempoLayoutAreLeftAlone) {
  FX_PRM prm = buffer(kReverbHall, 120, false);
  prm.prm[0] = 1234;
  const FX_PRM before = prm;
  FxElementWrites writes;
  EXPECT_EQ(UpdateTempoData(60, &prm, baseOf(prm)), kFxTypeOutOfRange);
  EXPECT_EQ(SyncStart(0, &prm, writes), kFxTypeOutOfRange);
  EXPECT_EQ(CheckTempoPrm(0, 0, 77, &prm, 120, writes), 77);
  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(std::memcmp(&prm, &before, sizeof prm), 0);
  prm.type = 200;
  EXPECT_EQ(UpdateTempoData(60, &prm, baseOf(prm)), kFxTypeOutOfRange);
  // The phasers have tempo controls and no relations: the tempo just follows.
  FX_PRM phaser = buffer(kPelmar, 120, false);
  phaser.prm[1] = 100;
  ASSERT_EQ(UpdateTempoData(75, &phaser, baseOf(phaser)), kFxSuccess);
  EXPECT_EQ(phaser.bpm, 75);
  EXPECT_EQ(phaser.prm[1], 100);
}

TEST(EffectTempo, DelayNoteIsLimitedToDelaysThatFit) {
  // "STEREO DELAY" at 60 (delays up to 1350.0 ms): NOTE L of two whole notes (4000.0 ms) becomes
  // a quarter note, and with SYNC on DELAY L follows it.
  FX_PRM prm = buffer(kStereoDelay, 60, true);
  FxElementWrites writes;
  EXPECT_EQ(CheckTempoPrm(2, 8, 13, &prm, 60, writes), 9);
  EXPECT_EQ(prm.prm[0], 10000);
  // The base takes the new delay, while the note word still holds the old note, which the
  // engine replaces afterwards.
  ASSERT_EQ(writes.size(), fx_type[kStereoDelay].prmNum + 1);
  EXPECT_EQ(writes[0].value, 10000);
  EXPECT_EQ(writes[8].value, 0);
  writes.clear();
  // With SYNC off the note is still limited, and the delay stays.
  prm = buffer(kStereoDelay, 60, false);
  prm.prm[0] = 1234;
  EXPECT_EQ(CheckTempoPrm(2, 8, 13, &prm, 60, writes), 9);
  EXPECT_EQ(prm.prm[0], 1234);
  // A note that fits is kept.
  EXPECT_EQ(CheckTempoPrm(2, 8, 7, &prm, 60, writes), 7);
}

TEST(EffectTempo, DelayChangeMovesItsNoteOnlyWithSync) {
  // "MONO DELAY": a two-word delay of 500.0 ms at 120 is a quarter note.
  FX_PRM prm = buffer(kMonoDelay, 120, true);
  FxElementWrites writes;
  EXPECT_EQ(CheckTempoPrm(1, 0, 5000, &prm, 120, writes), 5000);
  EXPECT_EQ(twoWords(prm, 0), 5000);
  EXPECT_EQ(prm.prm[7], 9);
  // The base: every word of the type as it now stands, then the tempo, each with every dirty
  // bit, on kBackupEffect of the unit.
  ASSERT_EQ(writes.size(), fx_type[kMonoDelay].prmNum + 1);
  for (int i = 0; i < writes.size(); ++i) {
    const FxElementWrite& w = writes[i];
    EXPECT_EQ(w.element, fx::kBackupEffect);
    EXPECT_EQ(w.channel, 1u);
    EXPECT_EQ(w.flags, kDirtyAll);
    if (i + 1 < writes.size()) {
      EXPECT_EQ(w.param, fx::kEffectTempoBasePrm1 + i);
      EXPECT_EQ(w.value, prm.prm[i]) << i;
    } else {
      EXPECT_EQ(w.param, fx::kEffectTempoBaseBPM);
      EXPECT_EQ(w.value, 120);
    }
  }
  EXPECT_EQ(writes[7].value, 9) << "the note that the delay moved";

  // With SYNC off the note stays, but the base is rewritten.
  prm = buffer(kMonoDelay, 120, false);
  prm.prm[7] = 3;
  writes.clear();
  EXPECT_EQ(CheckTempoPrm(1, 0, 5000, &prm, 120, writes), 5000);
  EXPECT_EQ(twoWords(prm, 0), 5000);
  EXPECT_EQ(prm.prm[7], 3);
  EXPECT_EQ(writes.size(), fx_type[kMonoDelay].prmNum + 1);
  EXPECT_EQ(writes[0].value, fx_highWord(5000));
  EXPECT_EQ(writes[1].value, fx_lowWord(5000));

  // A word without relation: the value at once, nothing written.
  writes.clear();
  const FX_PRM before = prm;
  EXPECT_EQ(CheckTempoPrm(1, 2, 50, &prm, 120, writes), 50);
  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(std::memcmp(&prm, &before, sizeof prm), 0);
  EXPECT_EQ(CheckTempoPrm(1, 40, 50, &prm, 120, writes), 50);
  EXPECT_TRUE(writes.empty());
}

TEST(EffectTempo, NotesSetTheirDelayOrFrequency) {
  struct Case {
    int type, bpm, noteWord, note;
    int delayWord, words;  // the word that follows and how many words it spans
    int32_t expected;
  };
  const Case cases[] = {
      {kMonoDelay, 120, 7, 9, 0, 2, 5000},    // a two-word delay
      {kDelayLcr, 120, 17, 11, 2, 2, 10000},  // DELAY C, a half note
      {kEcho, 90, 14, 6, 2, 1, 3333},         // a one-word delay
      {kHqPitch, 120, 6, 7, 2, 1, 3333},
      {kChorus, 120, 13, 7, 0, 1, 39},  // a modulation note: 2.00 Hz
      {kRingMod, 60, 6, 9, 3, 1, 9},    // NOTE FM: 96 ticks at 60 is 0.5 Hz
      {kDistDelay, 120, 13, 9, 5, 2, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " note " << c.note);
    FX_PRM prm = buffer(c.type, c.bpm, true);
    FxElementWrites writes;
    EXPECT_EQ(CheckTempoPrm(0, c.noteWord, c.note, &prm, c.bpm, writes), c.note);
    EXPECT_EQ(c.words == 2 ? twoWords(prm, c.delayWord) : prm.prm[c.delayWord], c.expected);
    // Without SYNC the delay or frequency stays.
    prm = buffer(c.type, c.bpm, false);
    EXPECT_EQ(CheckTempoPrm(0, c.noteWord, c.note, &prm, c.bpm, writes), c.note);
    EXPECT_EQ(prm.prm[c.delayWord], 0);
  }
}

// Over every type: a two-word delay or frequency is written whole, and a wide note sets both
// words of what it drives.
TEST(EffectTempo, TwoWordValuesAreWrittenWholeInEveryType) {
  for (int type = 0; type < kFxTypeCount; ++type) {
    for (int word = 0; word + 1 < kFxPrmWords; ++word) {
      const FxTempoLink link = fx_tempoLink(type, word);
      SCOPED_TRACE(testing::Message() << "type " << type << " word " << word);
      FxElementWrites writes;
      if (link.kind == kTempoDelayHigh || link.kind == kTempoModHigh) {
        FX_PRM prm = buffer(type, 120, false);
        CheckTempoPrm(0, word, 0x12345, &prm, 120, writes);
        EXPECT_EQ(twoWords(prm, word), 0x12345);
      } else if ((link.kind == kTempoModNoteWide || link.kind == kTempoDelayNoteWide) &&
                 link.related + 1 < kFxPrmWords) {
        FX_PRM prm = buffer(type, 120, true);
        const int note = CheckTempoPrm(0, word, 3, &prm, 120, writes);
        const int32_t driven = link.kind == kTempoModNoteWide ? noteToMod(note, 120)
                                                              : noteToDelay(note, 120);
        EXPECT_EQ(twoWords(prm, link.related), driven);
      }
    }
  }
}

// A base delay beyond its row (from outside) follows the tempo within the row.
TEST(EffectTempo, ADelayBaseBeyondItsRowStaysWithinItAtTheNewTempo) {
  FxPrmSpan span;
  ASSERT_EQ(fx_prmSpan(kEcho, 2, &span), kFxSuccess);
  const int32_t max = fx_prmCtl[span.valueRow].max;
  FX_PRM prm = buffer(kEcho, 120, true);
  FxTempoBase base = baseOf(prm);
  base.prm[2] = static_cast<uint16_t>(std::min<int32_t>(max + 100, 0x3FFF));
  ASSERT_GT(base.prm[2], max);
  ASSERT_EQ(UpdateTempoData(120, &prm, base), kFxSuccess);
  EXPECT_LE(prm.prm[2], max);
}

TEST(EffectTempo, SyncStartRecomputesEveryNote) {
  // "DELAY LCR" at 120: four two-word delays and their notes.
  FX_PRM prm = buffer(kDelayLcr, 120, false);
  const int32_t delays[] = {5000, 2500, 20000, 0};
  for (int i = 0; i < 4; ++i) setTwoWords(prm, 2 * i, delays[i]);
  for (int note = 16; note <= 19; ++note) prm.prm[note] = 1;
  FxElementWrites writes;
  ASSERT_EQ(SyncStart(3, &prm, writes), kFxSuccess);
  EXPECT_EQ(prm.prm[16], 9);   // a quarter note
  EXPECT_EQ(prm.prm[17], 6);   // an eighth
  EXPECT_EQ(prm.prm[18], 13);  // a whole note
  EXPECT_EQ(prm.prm[19], 0);   // no delay, no note
  // The base of the delay words (both halves) and the tempo; nothing else.
  ASSERT_EQ(writes.size(), 9);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(writes[i].param, fx::kEffectTempoBasePrm1 + i);
    EXPECT_EQ(writes[i].value, prm.prm[i]);
    EXPECT_EQ(writes[i].channel, 3u);
    EXPECT_EQ(writes[i].flags, kDirtyAll);
  }
  EXPECT_EQ(writes[8].param, fx::kEffectTempoBaseBPM);
  EXPECT_EQ(writes[8].value, 120);

  // "CHORUS": the modulation note follows the frequency; a stopped modulation is note 12.
  FX_PRM chorus = buffer(kChorus, 120, true);
  chorus.prm[0] = 39;
  writes.clear();
  ASSERT_EQ(SyncStart(0, &chorus, writes), kFxSuccess);
  EXPECT_EQ(chorus.prm[13], 7);
  chorus.prm[0] = 0;
  ASSERT_EQ(SyncStart(0, &chorus, writes), kFxSuccess);
  EXPECT_EQ(chorus.prm[13], 12);
}

// The tempo and note limits at the edges of their rows: a value that lands exactly on the top
// of its row still fits, the flag bits of a one-word delay are no part of it, and the words of
// the buffer stay where their row is shorter than the delay.
TEST(EffectTempo, LimitsAtTheTopOfTheirRows) {
  constexpr int kTempo = 0, kDelayNote = 1;
  struct Case {
    const char* what;
    int type, bpm, mode, value, baseBpm;
    std::vector<std::pair<int, uint16_t>> words;
    int expected;
  };
  const Case cases[] = {
      // "STEREO DELAY" (rows of 1350.0 ms): 12103 at 29 is 13499.6 at 26, rounded to the top.
      {"a delay rounded onto the top of its row", kStereoDelay, 29, kTempo, 26, 29, {{0, 12103}},
       26},
      {"a delay with its flag bits set", kStereoDelay, 120, kTempo, 120, 120,
       {{0, 0x4000 | 5000}}, 120},
      {"tempo zero", kStereoDelay, 120, kTempo, 0, 120, {{0, 5000}}, 0},
      // "CHORUS" (40 Hz, word 799): word 776 at 100 is word 799 at 103, exactly the top.
      {"a frequency onto the top of its row", kChorus, 100, kTempo, 103, 100, {{0, 776}}, 103},
      {"a frequency one past the top", kChorus, 100, kTempo, 104, 100, {{0, 776}}, 102},
      // A tempo the memory does not hold reads as 120: two whole notes do not fit 1350.0 ms.
      {"a note at a tempo out of range", kStereoDelay, 0, kDelayNote, 13, 120, {},
       dlyToNote(13500, 120)},
      {"a note at 400", kStereoDelay, 400, kDelayNote, 13, 120, {}, dlyToNote(13500, 120)},
      {"a note that fits at 120", kStereoDelay, 400, kDelayNote, 9, 120, {}, 9},
  };
  for (const Case& c : cases) {
    FX_PRM prm = buffer(c.type, c.bpm, true);
    for (auto [word, value] : c.words) prm.prm[word] = value;
    EXPECT_EQ(checkTempoRange(c.mode, prm, c.value, c.baseBpm), c.expected) << c.what;
  }
  EXPECT_EQ(bpmToDelay(80, 120, 5001), 7502);  // 750.15 ms rounded, not truncated
}

// The limits of a tempo change come from the base, not from the words as they stand.
TEST(EffectTempo, TempoLimitsComeFromTheBase) {
  // "MONO DELAY": a base of 1000.0 ms at 120 fits at 60; the words hold 2730.0 ms, which would
  // not.
  FX_PRM prm = buffer(kMonoDelay, 120, true);
  setTwoWords(prm, 0, 10000);
  const FxTempoBase base = baseOf(prm);
  setTwoWords(prm, 0, 27300);
  ASSERT_EQ(UpdateTempoData(60, &prm, base), kFxSuccess);
  EXPECT_EQ(prm.bpm, 60);
  EXPECT_EQ(twoWords(prm, 0), 20000);
}

// The flag bits of a one-word delay are kept out of its note, and a value written to the word
// keeps its fourteen bits only.
TEST(EffectTempo, FlagBitsOfADelayWord) {
  FX_PRM prm = buffer(kStereoDelay, 120, true);
  prm.prm[0] = 0x4000 | 5000;
  FxElementWrites writes;
  ASSERT_EQ(SyncStart(0, &prm, writes), kFxSuccess);
  EXPECT_EQ(prm.prm[8], 9);  // 500.0 ms at 120: a quarter note
  writes.clear();
  EXPECT_EQ(CheckTempoPrm(0, 1, 0x8000 | 2500, &prm, 120, writes), 0x8000 | 2500);
  EXPECT_EQ(prm.prm[1], 2500);
}

// The base is never rewritten by a tempo change, so any walk of tempo changes comes back exactly
// to the edited values at the base tempo.
TEST(EffectTempo, RandomTempoWalkReturnsToTheBase) {
  std::mt19937 random(20240501);
  struct Start {
    int type;
    std::vector<std::pair<int, int32_t>> values;  // word, value (two-word where the row says)
  };
  const Start starts[] = {
      {kMonoDelay, {{0, 12345}}},
      {kDelayLcr, {{0, 27300}, {2, 1}, {4, 9999}, {6, 20000}}},
      {kEcho, {{0, 13500}, {1, 77}, {2, 5000}, {3, 0}}},
      {kChorus, {{0, 799}}},
      {9, {{0, 27250}, {4, 0}}},  // "MOD.DELAY": a delay and a frequency
      {kDistDelay, {{5, 3000}, {9, 250}}},
  };
  for (const Start& s : starts) {
    for (int baseBpm : {25, 97, 120, 300}) {
      SCOPED_TRACE(testing::Message() << "type " << s.type << " base " << baseBpm);
      FX_PRM prm = buffer(s.type, baseBpm, true);
      for (auto [word, value] : s.values) {
        FxPrmSpan span;
        ASSERT_EQ(fx_prmSpan(s.type, word, &span), kFxSuccess);
        if (span.words == 2)
          setTwoWords(prm, word, value);
        else
          prm.prm[word] = static_cast<uint16_t>(value);
      }
      const FX_PRM edited = prm;
      const FxTempoBase base = baseOf(prm);
      std::uniform_int_distribution<int> tempo(0, 400);
      for (int step = 0; step < 200; ++step) {
        ASSERT_EQ(UpdateTempoData(tempo(random), &prm, base), kFxSuccess);
        ASSERT_GE(prm.bpm, kFxBpmMin);
        ASSERT_LE(prm.bpm, kFxBpmMax);
      }
      ASSERT_EQ(UpdateTempoData(baseBpm, &prm, base), kFxSuccess);
      EXPECT_EQ(prm.bpm, baseBpm);
      EXPECT_EQ(std::memcmp(&prm, &edited, sizeof prm), 0);
    }
  }
}

// A two-word base far beyond the rows (console data, a file) takes 64-bit arithmetic: the words
// stay within their rows, the tempo within 25-300, and nothing overflows.
TEST(EffectTempo, HugeTwoWordBase) {
  for (int requested : {25, 120, 300}) {
    SCOPED_TRACE(requested);
    FX_PRM prm = buffer(kDelayLcr, 120, true);
    for (int word = 0; word < 8; word += 2) setTwoWords(prm, word, 200000000);
    FxTempoBase base = baseOf(prm);
    ASSERT_EQ(UpdateTempoData(requested, &prm, base), kFxSuccess);
    EXPECT_EQ(prm.bpm, kFxBpmMax);
    for (int word = 0; word < 8; word += 2) EXPECT_EQ(twoWords(prm, word), 27300);
    // A huge frequency word (both halves set) limits the tempo from below.
    FX_PRM mod = buffer(9, 300, true);
    setTwoWords(mod, 0, 0);
    mod.prm[4] = 0xFFFF;
    ASSERT_EQ(UpdateTempoData(requested, &mod, baseOf(mod)), kFxSuccess);
    EXPECT_GE(mod.bpm, kFxBpmMin);
    EXPECT_LE(mod.prm[4], 799);
  }
  EXPECT_EQ(bpmToDelay(25, 300, 268435455), 2147483647) << "held within 32 bits";
  EXPECT_EQ(dlyToNote(268435455, 300), 14);
  EXPECT_EQ(dlyMaxToBpm(27300, 300, 268435455), 2949840);
  EXPECT_EQ(bpmToMod(300, 25, 268435455), 2147483647);
  EXPECT_EQ(freqMaxToBpm(268435455, 300, 0), 2147483647);
  // No division by a zero tempo or table entry.
  EXPECT_EQ(noteToDelay(9, 0), 0);
  EXPECT_EQ(noteToMod(13, 120), 0);
  EXPECT_EQ(noteToMod(-5, 120), 0);
  EXPECT_EQ(noteToDelay(16, 120), 0);
  EXPECT_EQ(bpmToDelay(0, 120, 100), 0);
  EXPECT_EQ(bpmToMod(120, 0, 100), 0);
  EXPECT_EQ(dlyMaxToBpm(0, 120, 100), 0);
  EXPECT_EQ(freqMaxToBpm(799, 120, -1), 0);
  // A tempo outside 25-300 in a buffer reads as the console memory reads it: 120.
  FX_PRM odd = buffer(kStereoDelay, 0, true);
  FxElementWrites writes;
  EXPECT_EQ(CheckTempoPrm(0, 8, 9, &odd, 0, writes), 9);
  EXPECT_EQ(odd.prm[0], 5000);
}

TEST(EffectTempo, InitialBaseIsTheWholeEffect) {
  FX_PRM prm = buffer(kEcho, 133, true);
  for (int i = 0; i < kFxPrmWords; ++i) prm.prm[i] = static_cast<uint16_t>(100 + i);
  FxElementWrites writes;
  fx_InitTempoPrmBase(2, prm, writes);
  ASSERT_EQ(writes.size(), kFxPrmWords + 1);
  for (int i = 0; i < kFxPrmWords; ++i) {
    EXPECT_EQ(writes[i].element, fx::kBackupEffect);
    EXPECT_EQ(writes[i].channel, 2u);
    EXPECT_EQ(writes[i].param, fx::kEffectTempoBasePrm1 + i);
    EXPECT_EQ(writes[i].value, 100 + i);
    EXPECT_EQ(writes[i].flags, kDirtyAllButSend) << "never sent";
  }
  EXPECT_EQ(writes[kFxPrmWords].param, fx::kEffectTempoBaseBPM);
  EXPECT_EQ(writes[kFxPrmWords].value, 133);
}

}  // namespace
}  // namespace mem
