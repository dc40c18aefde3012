// The effect parameter engine: reading and writing by display position, the rules of a main
// parameter change, the write back of a buffer and the dirty marking, the special positions.
#include <cstring>
#include <limits>
#include <string>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "effect_console.h"
#include "effects/effect_address.h"
#include "effects/effect_presets.h"
#include "effects/effect_tempo.h"
#include "formats/mem_util.h"

namespace mem::testing {
namespace {

// Load() stores these type numbers raw, with no element proc to refuse a bad one, so each value
// must match the engine's own numbering. A wrong number would run a test against another type's
// positions and rules.
constexpr int kReverbHall = 0, kMonoDelay = 7, kStereoDelay = 8, kFreeze = 41, kReverb51 = 43;
constexpr int kAutoPan51 = 45, kBandDyna = 49, kComp51 = 50, kCompand51 = 51, kTresk = 54;
constexpr int kPellix = 56, kRaskel = 57, kZenthraHall = 58, kBandComp = 61, kRoomEr = 62;

using EffectEngine = EffectConsole;

// A position whose written value is not simply held at its range, and what it reads instead.
struct Exception {
  int type, position;
  int32_t afterMax;  // read back after SetParam(max + 1)
};

// Delay notes are limited to the notes whose delay fits the delay rows at the unit's tempo (120):
// the longest is note 13 (192 ticks, 4000.0 ms) where a 14 (8000.0 ms) would not fit. "PELLIX"
// frequencies stop at 124 at 48 kHz. "FREEZE" keeps LOOP between START and END (both 0 here).
// "TRESK" with the link off and "M.BAND DYNA." thresholds stay plain.
bool readsMax(int type, int offset, int32_t max, int32_t got, int32_t* expected) {
  // The result goes out through expected as well, because the caller prints it on a failure. Every
  // path therefore assigns it before returning. The argument offset is a parameter word, not a
  // display position.
  const FxTempoLink link = fx_tempoLink(type, offset);
  if (link.kind == kTempoDelayNote || link.kind == kTempoDelayNoteWide) {
    FX_PRM prm{};
    prm.type = static_cast<uint8_t>(type);
    // The tempo has to equal the one the unit runs at. Load() does not touch it, and the unit
    // shows 120 after set-up, so the note limit worked out here is the one the engine applies.
    prm.bpm = 120;
    *expected = checkTempoRange(1, prm, max, 120);
    return got == *expected;
  }
  // These are words 1, 5, 9, 13, 17 and 21, four apart. The caller never sets a sampling rate, so
  // the limit of 124 rests on the rate the console starts with.
  if (type == kPellix &&
      (offset == 1 || offset == 5 || offset == 9 || offset == 13 || offset == 17 || offset == 21)) {
    *expected = 124;
    return got == 124;
  }
  // Words 9 and 10 hold the two halves of LOOP. Load() left START and END at 0, so the window LOOP
  // may lie in is 0 to 0, and a write of max + 1 comes back as 0.
  if (type == kFreeze && (offset == 9 || offset == 10)) {
    *expected = 0;
    return got == 0;
  }
  *expected = max;
  return got == max;
}

TEST_F(EffectEngine, EveryVisiblePositionHoldsItsRange) {
  int checked = 0;
  for (int type = 0; type < kFxTypeCount; ++type) {
    for (int position = 0; position < kFxPrmWords; ++position) {
      // Loading again for each position puts every word back to 0. Without it, rules that tie
      // parameters together would carry the previous position's write into this one, and the
      // expected values would no longer hold.
      Load(0, type);
      FX_PRMINFO info;
      // Existence is asked along with the maximum so that an empty position still answers with
      // success and can be skipped. Asking for a value alone would give kFxNotAvailable there.
      ASSERT_TRUE(fx.GetParam(0, position, &info, kFxInfoExists | kFxInfoMax) & kFxSuccess);
      if (!info.exists) continue;
      const int offset = fx_DispToAdrOfs(type, position);
      const int32_t max = info.max;
      // A value out of range is not an error: the call returns kFxSuccess and the engine holds the
      // value. That is why the result and the value read back are checked separately, here for max
      // + 1 and below for -1.
      ASSERT_EQ(fx.SetParam(0, position, max + 1, kDirtyAll), kFxSuccess)
          << type << "/" << position;
      int32_t expected;
      const int32_t got = Value(0, position);
      EXPECT_TRUE(readsMax(type, offset, max, got, &expected))
          << "type " << type << " position " << position << " read " << got << " not " << expected;
      ASSERT_EQ(fx.SetParam(0, position, -1, kDirtyAll), kFxSuccess);
      EXPECT_EQ(Value(0, position), 0) << "type " << type << " position " << position;
      ++checked;
    }
  }
  // Empty positions are skipped without a failure, so a fault that reported every position as
  // empty would pass the loop unnoticed. The lower bound on the count catches that.
  EXPECT_GT(checked, 800);
}

TEST_F(EffectEngine, MainPositionRecord) {
  Load(1, kReverbHall);
  SetWord(1, 1, 23);  // REV TIME at position 0: 2.6 s
  FX_PRMINFO info;
  // The record is filled with values the engine would not give, -7 and runs of 'x', so a field
  // that GetParam leaves alone shows up in the checks below.
  info.value = info.max = info.min = info.defaultValue = -7;
  std::memset(info.name, 'x', sizeof info.name);
  std::memset(info.text, 'x', sizeof info.text);
  const int r = fx.GetParam(1, 0, &info, kFxInfoAll);
  EXPECT_EQ(r, kFxSuccess);
  EXPECT_EQ(info.value, 23);
  EXPECT_EQ(info.max, 83);
  EXPECT_EQ(info.min, 0);
  EXPECT_STREQ(info.name, "REV TIME");
  EXPECT_EQ(std::string(info.text, 8), std::string("   2.6s ", 8));
  EXPECT_EQ(info.element, fx::kEffect);
  EXPECT_EQ(info.channel, 1u);
  // Parameter words start at element parameter 16, and position 0 of this type shows word 1, so
  // the address is 16 + 1 = 17. The channel is the unit number.
  EXPECT_EQ(info.param, 17u);
  EXPECT_EQ(info.exists, 1);
  EXPECT_EQ(info.kind, kFxCtlValue);
  EXPECT_EQ(info.type, kReverbHall);
  EXPECT_EQ(info.result, 1u);
  // The factory default is the first preset of the type.
  EXPECT_EQ(info.defaultValue, mem_GetBE16(EffDefault[0] + kEffEntryParams + 2));

  // An empty position: existence answers 1 with exists = 0, anything else 4.
  EXPECT_EQ(fx.GetParam(1, 10, &info, kFxInfoExists), kFxSuccess);
  EXPECT_EQ(info.exists, 0);
  EXPECT_EQ(fx.GetParam(1, 10, &info, kFxInfoValue), kFxNotAvailable);
  EXPECT_EQ(fx.GetParam(1, 40, &info, kFxInfoExists), kFxSuccess);
  EXPECT_EQ(fx.SetParam(1, 10, 5, kDirtyAll), kFxNotAvailable);

  // A type without a factory preset fails the default after filling the rest.
  Load(2, kRoomEr);
  info.value = -1;
  EXPECT_EQ(fx.GetParam(2, 0, &info, kFxInfoValue | kFxInfoDefault), kFxTypeOutOfRange);
  EXPECT_EQ(info.value, 0);
  // "M.BAND COMP." has no positions at all.
  Load(2, kBandComp);
  EXPECT_EQ(fx.GetParam(2, 0, &info, kFxInfoValue), kFxNotAvailable);
}

TEST_F(EffectEngine, UnitsWithoutAType) {
  m.SetRawRead(true);
  El(fx::kEffect).SetIndParamCoreComp(3, fx::kEffectType, 68, false);
  FX_PRMINFO info;
  // With a type the engine does not know, main position 0 and special position 64 fail in the same
  // way. The type is judged before the position, even for a special position that ordinary types
  // have.
  EXPECT_EQ(fx.GetParam(3, 0, &info, kFxInfoAll), kFxTypeOutOfRange);
  EXPECT_EQ(fx.GetParam(3, 64, &info, kFxInfoAll), kFxTypeOutOfRange);
  EXPECT_EQ(fx.SetParam(3, 64, 5, kDirtyAll), kFxTypeOutOfRange);
  EXPECT_EQ(fx.GetParamDirty(3, 0, kDirtyAll, 0), kFxTypeOutOfRange);
  m.SetRawRead(false);
  // Units run from 0 to 3, so these are the nearest numbers outside on either side.
  for (int unit : {-1, 4}) {
    EXPECT_EQ(fx.GetParam(unit, 0, &info, kFxInfoValue), kFxTypeOutOfRange);
    EXPECT_EQ(fx.SetParam(unit, 64, 5, kDirtyAll), kFxTypeOutOfRange);
  }
  // An engine that was never given its element array answers with an error code instead of
  // reaching for an element.
  CEffectDisp idle;
  EXPECT_EQ(idle.GetParam(0, 0, &info, kFxInfoValue), kFxTypeOutOfRange);
}

TEST_F(EffectEngine, FreezeKeepsLoopBetweenStartAndEnd) {
  SetFs(kFs48k);
  Load(0, kFreeze);
  // END and LOOP are stored directly, past the engine, so no rule moves them before the write
  // under test. Word and position numbers differ here: words 5, 7 and 9 begin START, END and LOOP,
  // while position 6 is END, 7 is LOOP and 9 is the sample count of START.
  SetTwo(0, 7, 100000);                                         // END
  SetTwo(0, 9, 50000);                                          // LOOP
  ASSERT_EQ(fx.SetParam(0, 5, 200000, kDirtyAll), kFxSuccess);  // START
  // 200000 is first held at 131000, the limit at 48 kHz. START then lies above END, so the window
  // for LOOP is 100000 to 131000, and the stored 50000 moves up to its nearer end.
  EXPECT_EQ(Two(0, 5), 131000);
  EXPECT_EQ(Two(0, 9), 100000) << "LOOP between END and START";
  EXPECT_EQ(Two(0, 7), 100000);
  // The sample-count position of START writes the same value.
  ASSERT_EQ(fx.SetParam(0, 9, 20000, kDirtyAll), kFxSuccess);
  EXPECT_EQ(Two(0, 5), 20000);
  // With START back at 20000 the window is 20000 to 100000. LOOP already lies on its upper end and
  // does not return to the 50000 it had at first.
  EXPECT_EQ(Two(0, 9), 100000);
  ASSERT_EQ(fx.SetParam(0, 7, 5000, kDirtyAll), kFxSuccess);  // LOOP below START
  EXPECT_EQ(Two(0, 9), 20000);
  EXPECT_EQ(Value(0, 7), 20000) << "the position reads the value that was kept";
  // At 96 kHz the times reach 262000.
  SetFs(kFs96k);
  ASSERT_EQ(fx.SetParam(0, 6, 300000, kDirtyAll), kFxSuccess);  // END
  EXPECT_EQ(Two(0, 7), 262000);
}

TEST_F(EffectEngine, CrossoversDragEachOther) {
  // type, position of L-M, position of M-H, word of L-M
  struct Band {
    int type, lowMidPos, midHighPos, word;
  };
  for (const Band& b :
       {Band{kBandDyna, 12, 13, 20}, Band{kComp51, 12, 13, 11}, Band{kCompand51, 12, 13, 12}}) {
    // The checks below read words, while the writes go by position. Confirming the mapping first
    // keeps a changed layout from looking like a broken crossover rule.
    ASSERT_EQ(fx_DispToAdrOfs(b.type, b.lowMidPos), b.word);
    ASSERT_EQ(fx_DispToAdrOfs(b.type, b.midHighPos), b.word + 1);
    Load(0, b.type);
    SetWord(0, b.word, 40);
    SetWord(0, b.word + 1, 60);
    // Moving L-M from 40 to 70 passes M-H at 60, so M-H is pushed up to 70. Below, M-H goes to 30
    // and pulls L-M down from 40. The value just written wins, and the other one gives way.
    fx.SetParam(0, b.lowMidPos, 70, kDirtyAll);
    EXPECT_EQ(Word(0, b.word), 70) << b.type;
    EXPECT_EQ(Word(0, b.word + 1), 70) << b.type;
    SetWord(0, b.word, 40);
    SetWord(0, b.word + 1, 60);
    fx.SetParam(0, b.midHighPos, 30, kDirtyAll);
    EXPECT_EQ(Word(0, b.word), 30) << b.type;
    EXPECT_EQ(Word(0, b.word + 1), 30) << b.type;
    // Moves that keep the order leave the other alone.
    fx.SetParam(0, b.midHighPos, 50, kDirtyAll);
    EXPECT_EQ(Word(0, b.word), 30) << b.type;
  }
}

TEST_F(EffectEngine, BandDynamicsThresholds) {
  Load(0, kBandDyna);
  SetWord(0, 14, 100);                // LIM.THRE
  fx.SetParam(0, 4, 230, kDirtyAll);  // CMP.THRE (position 4 is word 8)
  EXPECT_EQ(Word(0, 8), 230);
  // The compressor threshold may stand at most 120 steps above the limiter's. 230 - 100 = 130 is
  // too far, so the limiter rises to 230 - 120 = 110. The written value stays and the partner
  // moves.
  EXPECT_EQ(Word(0, 14), 110);
  fx.SetParam(0, 4, 200, kDirtyAll);
  // 200 - 110 = 90 is within the 120 steps, and the limiter does not fall back to its earlier 100.
  EXPECT_EQ(Word(0, 14), 110) << "12 dB apart or less: the limiter stays";
  fx.SetParam(0, 20, 60, kDirtyAll);  // LIM.THRE (position 20 is word 14)
  EXPECT_EQ(Word(0, 14), 60);
  // The rule also works from the other side: 200 - 60 = 140 is too far, so the compressor comes
  // down to 60 + 120 = 180.
  EXPECT_EQ(Word(0, 8), 180);
}

TEST_F(EffectEngine, TreskStereoLink) {
  Load(0, kTresk);
  // Words 0 to 5 belong to channel 1 and words 6 to 11 to channel 2, so a linked partner is six
  // words away. Setting word 12 directly turns the link on without the copy that a write through
  // the engine makes.
  SetWord(0, 12, 1);                  // ST LINK on
  fx.SetParam(0, 0, 150, kDirtyAll);  // THRE. 1
  EXPECT_EQ(Word(0, 6), 150);
  fx.SetParam(0, 1, 120, kDirtyAll);  // position 1 is OUTPUT 1 (word 5)
  EXPECT_EQ(Word(0, 5), 120);
  EXPECT_EQ(Word(0, 11), 0) << "the outputs are never linked";
  fx.SetParam(0, 9, 10, kDirtyAll);  // position 9 is OUTPUT 2 (word 11)
  EXPECT_EQ(Word(0, 5), 120);
  fx.SetParam(0, 10, 80, kDirtyAll);  // position 10 is ATTACK 2 (word 8)
  // The link has no master channel: a write to word 8 of channel 2 reaches word 2 of channel 1.
  EXPECT_EQ(Word(0, 2), 80);
  // Switching the link on copies channel 1 to channel 2.
  Load(0, kTresk);
  for (int w = 0; w < 5; ++w) SetWord(0, w, 10 + w);
  fx.SetParam(0, 15, 1, kDirtyAll);  // ST LINK
  // Words 0 to 4, holding 10 to 14, arrive in words 6 to 10. The output level, the sixth word of a
  // channel, is left out of the copy just as it is left out of the link.
  for (int w = 0; w < 5; ++w) EXPECT_EQ(Word(0, w + 6), 10 + w);
  EXPECT_EQ(Word(0, 11), 0);
  // Without the link nothing follows.
  Load(0, kTresk);
  fx.SetParam(0, 0, 150, kDirtyAll);
  EXPECT_EQ(Word(0, 6), 0);
}

TEST_F(EffectEngine, RaskelMakeUp) {
  Load(0, kRaskel);
  // Positions: REC LVL 4 (word 1), REPR LVL 5 (word 5), MAKE UP 6 (word 10).
  fx.SetParam(0, 4, 500, kDirtyAll);
  fx.SetParam(0, 5, 500, kDirtyAll);
  // Word 12 keeps the sum of both levels, 500 + 500 = 1000, and word 11 keeps the last REC LVL.
  // The make-up steps below work from these two stored words.
  EXPECT_EQ(Word(0, 12), 1000) << "without make-up the sum follows the levels";
  fx.SetParam(0, 6, 1, kDirtyAll);
  EXPECT_EQ(Word(0, 10), 1) << "make-up switched on stays on";
  EXPECT_EQ(Word(0, 5), 500);
  fx.SetParam(0, 4, 700, kDirtyAll);
  // The sum stays 1000 while make-up is on, so REPR LVL becomes 1000 - 700 = 300.
  EXPECT_EQ(Word(0, 5), 300) << "REPR LVL follows to keep the sum";
  EXPECT_EQ(Word(0, 11), 700);
  EXPECT_EQ(Word(0, 10), 1);
  fx.SetParam(0, 4, 0, kDirtyAll);
  EXPECT_EQ(Word(0, 5), 1000);
  fx.SetParam(0, 4, 1140, kDirtyAll);
  // 1000 - 1140 = -140 is held at 0. The stored sum must not follow this limited result, because
  // the next step gets 1000 - 100 = 900 from it again.
  EXPECT_EQ(Word(0, 5), 0) << "the difference is limited at 0";
  fx.SetParam(0, 4, 100, kDirtyAll);
  EXPECT_EQ(Word(0, 5), 900);
  fx.SetParam(0, 5, 400, kDirtyAll);
  EXPECT_EQ(Word(0, 10), 0) << "moving REPR LVL by itself switches make-up off";
  EXPECT_EQ(Word(0, 5), 400);
  // With make-up off the sum is taken from the levels once more: 100 + 400 = 500.
  EXPECT_EQ(Word(0, 12), 500);
  // The remembered values reach the element although they lie beyond the visible words.
  EXPECT_EQ(Word(0, 11), 100);
}

TEST_F(EffectEngine, RaskelSumBeyondTheRangeIsLimited) {
  Load(0, kRaskel);
  // The words are stored directly to set up a large sum with make-up already on. REC LVL 300 would
  // need 2000 - 300 = 1700 from REPR LVL, which is held at its maximum of 1140.
  SetWord(0, 1, 200);
  SetWord(0, 5, 100);
  SetWord(0, 10, 1);
  SetWord(0, 11, 200);
  SetWord(0, 12, 2000);
  fx.SetParam(0, 4, 300, kDirtyAll);
  EXPECT_EQ(Word(0, 5), 1140);
}

TEST_F(EffectEngine, PellixFrequencies) {
  Load(0, kPellix);
  SetFs(kFs48k);
  // LO F is word 1 at position 17.
  fx.SetParam(0, 17, 130, kDirtyAll);
  // The limit depends on the sampling rate at the time of the write. The same 130 is held at 124
  // at 48 kHz and kept at 96 kHz, where the limit is 136.
  EXPECT_EQ(Word(0, 1), 124);
  SetFs(kFs96k);
  fx.SetParam(0, 17, 130, kDirtyAll);
  EXPECT_EQ(Word(0, 1), 130);
  fx.SetParam(0, 17, 140, kDirtyAll);
  EXPECT_EQ(Word(0, 1), 136);
  // A shelving HI TYPE (2 or 3; word 20, position 20) raises HI F (word 21) to 72, when either
  // is written.
  const struct {
    int type, position, value, hiFreqBefore, hiFreqAfter;
  } hiBand[] = {
      {1, 20, 2, 40, 72},  {1, 20, 3, 40, 72}, {0, 20, 3, 90, 90},
      {3, 21, 30, 80, 72}, {2, 21, 71, 80, 72}, {2, 21, 73, 80, 73},
      {2, 20, 1, 40, 40},  {1, 21, 30, 40, 30},  // a filter HI TYPE leaves HI F free
  };
  for (const auto& h : hiBand) {
    SCOPED_TRACE(::testing::Message() << "type " << h.type << " position " << h.position
                                    << " := " << h.value);
    // The starting state is stored directly, so the single write below is the one that brings in
    // the rule. In the first row HI TYPE goes from 1 to 2 and lifts HI F from 40 to 72. In the
    // fourth, HI TYPE is already 3 and a written 30 ends at 72, while 73 in the sixth row is kept.
    SetWord(0, 20, h.type);
    SetWord(0, 21, h.hiFreqBefore);
    fx.SetParam(0, h.position, h.value, kDirtyAll);
    EXPECT_EQ(Word(0, 21), h.hiFreqAfter);
  }
  // The last frequency word is limited like the first.
  SetFs(kFs44k1);
  // HI TYPE 1 keeps the shelving minimum out of this check, so 124 comes from the sampling rate
  // alone.
  SetWord(0, 20, 1);
  fx.SetParam(0, 21, 130, kDirtyAll);
  EXPECT_EQ(Word(0, 21), 124);
}

TEST_F(EffectEngine, RoomSizeRefreshesTheReverbTime) {
  Load(0, kZenthraHall);
  ClearDirty();
  fx.SetParam(0, 5, 20, kDirtyAll);  // ROOMSIZE
  // ROOMSIZE is a different parameter, yet the first word gets a display mark, since what is shown
  // for it depends on the room size. The marks are cleared before each write because they stay set
  // until something resets them.
  EXPECT_TRUE(Dirty(fx::kEffect, 0, fx::kEffectParam1, kDirtyDisplayBit));
  ClearDirty();
  fx.SetParam(0, 4, 3, kDirtyAll);  // DIFF.
  EXPECT_FALSE(Dirty(fx::kEffect, 0, fx::kEffectParam1, kDirtyDisplayBit));
}

TEST_F(EffectEngine, WriteBackMarksWhatChanged) {
  Load(0, kMonoDelay);
  ClearDirty();
  FX_PRM prm;
  // SetPrmBuf takes a copy of the unit and UpdateMemory writes back what differs from the element.
  // An untouched buffer therefore leaves no mark on any of the 32 parameter words, even when the
  // caller passes kDirtyAll.
  fx.SetPrmBuf(0, &prm);
  EXPECT_EQ(fx.UpdateMemory(0, &prm, kDirtyAll), kFxSuccess);
  for (uint32_t p = 16; p < 48; ++p) EXPECT_FALSE(Dirty(fx::kEffect, 0, p, kDirtyAll)) << p;
  // A new low half of the delay marks both halves with the caller's flags only.
  prm.prm[1] = 500;
  EXPECT_EQ(fx.UpdateMemory(0, &prm, kDirtySendBit), kFxSuccess);
  EXPECT_EQ(Word(0, 1), 500);
  EXPECT_TRUE(Dirty(fx::kEffect, 0, 16, kDirtySendBit));
  // The delay lies in words 0 and 1, which are parameters 16 and 17. Only the low half changed,
  // but the two form one value, so a receiver needs both marked.
  EXPECT_TRUE(Dirty(fx::kEffect, 0, 17, kDirtySendBit));
  EXPECT_FALSE(Dirty(fx::kEffect, 0, 17, kDirtyDisplayBit));
  EXPECT_FALSE(Dirty(fx::kEffect, 0, 18, kDirtySendBit));
  // The dirty query of the position sees both halves and clears them.
  EXPECT_EQ(fx.GetParamDirty(0, 0, kDirtySendBit, 1), 1);
  EXPECT_EQ(fx.GetParamDirty(0, 0, kDirtySendBit, 0), 0);
  EXPECT_EQ(fx.SetParamDirty(0, 0, kDirtyDisplayBit), kFxSuccess);
  EXPECT_TRUE(Dirty(fx::kEffect, 0, 16, kDirtyDisplayBit));
  EXPECT_TRUE(Dirty(fx::kEffect, 0, 17, kDirtyDisplayBit));
  EXPECT_EQ(fx.ResetParamDirty(0, 0, kDirtyDisplayBit), kFxSuccess);
  EXPECT_FALSE(Dirty(fx::kEffect, 0, 17, kDirtyDisplayBit));
  EXPECT_EQ(fx.GetParamDirty(0, 3, kDirtyAll, 0), kFxNotAvailable);  // an empty position
}

TEST_F(EffectEngine, FreezeSamplePositionsShareTheirTimesDirtyMarks) {
  Load(0, kFreeze);
  ClearDirty();
  // START (position 5) and its sample count (position 9) are parameters 21 and 22.
  EXPECT_EQ(fx.SetParamDirty(0, 9, kDirtyDisplayBit), kFxSuccess);
  EXPECT_TRUE(Dirty(fx::kEffect, 0, 21, kDirtyDisplayBit));
  EXPECT_TRUE(Dirty(fx::kEffect, 0, 22, kDirtyDisplayBit));
  EXPECT_FALSE(Dirty(fx::kEffect, 0, 20, kDirtyDisplayBit));
  // The query through position 5 clears the marks that were set through position 9, since both
  // positions lead to the same two parameters. A screen that polls both will see a change at
  // whichever it asks first.
  EXPECT_EQ(fx.GetParamDirty(0, 5, kDirtyDisplayBit, 1), 1);
  EXPECT_EQ(fx.GetParamDirty(0, 9, kDirtyDisplayBit, 0), 0);
}

TEST_F(EffectEngine, RelativeAndSwitchWrites) {
  Load(0, kMonoDelay);
  El(fx::kEffect).SetIndParamCoreComp(0, fx::kEffectMix, 100, false);
  EXPECT_EQ(fx.SetParam2(0, kFxPosMixBal, -5, kDirtyAll), kFxSuccess);
  EXPECT_EQ(El(fx::kEffect).GetIndParam(0, fx::kEffectMix), 95);
  // A two-word delay moves in its composed value.
  SetTwo(0, 0, 16383);
  EXPECT_EQ(fx.SetParam2(0, 0, 2, kDirtyAll), kFxSuccess);
  EXPECT_EQ(Two(0, 0), 16385);
  // 16385 - 20000 falls below the range and is held at 0, and the call still reports success.
  EXPECT_EQ(fx.SetParam2(0, 0, -20000, kDirtyAll), kFxSuccess);
  EXPECT_EQ(Two(0, 0), 0);
  // TAPTEMPO has no stored value that a relative step could start from.
  EXPECT_EQ(fx.SetParam2(0, kFxPosTapTempo, 1, kDirtyAll), kFxNotAvailable);

  struct SwitchCase {
    int32_t current, state, after;
  };
  for (const SwitchCase& c :
       {SwitchCase{0, 1, 1}, SwitchCase{1, 1, 1}, SwitchCase{1, 0, 0}, SwitchCase{0, 0, 0}}) {
    El(fx::kEffect).SetIndParamCoreComp(0, fx::kEffectBypass, c.current, false);
    // The third argument is the state to reach, not a request to toggle: 1 to 1 and 0 to 0 change
    // nothing and still succeed. A position that is not a switch, such as MIX BAL. below, is
    // refused.
    EXPECT_EQ(fx.SetParam3(0, kFxPosBypass, c.state, kDirtyAll), kFxSuccess);
    EXPECT_EQ(El(fx::kEffect).GetIndParam(0, fx::kEffectBypass), c.after)
        << c.current << " " << c.state;
  }
  EXPECT_EQ(fx.SetParam3(0, kFxPosMixBal, 1, kDirtyAll), kFxNotAvailable);
  // The SYNC switch of "MONO DELAY" (position 6 is word 6).
  EXPECT_EQ(fx.SetParam3(0, 6, 1, kDirtyAll), kFxSuccess);
  EXPECT_EQ(Word(0, 6), 1);
}

TEST_F(EffectEngine, RelativeWritesSaturateBeforeTheyAreHeld) {
  // A step of the 32-bit ends: current + delta would leave 32 bits, and wrapped it would land at
  // the other end of the range. It saturates, and the position's range then holds it.
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  Load(0, kMonoDelay);
  FX_PRMINFO info;
  ASSERT_TRUE(fx.GetParam(0, 0, &info, kFxInfoMax) & kFxSuccess);
  const int32_t delayMax = info.max;  // the two-word DELAY
  ASSERT_GT(delayMax, 16383);
  const int32_t mixMax = El(fx::kEffect).GetIndParamMax(fx::kEffectMix);
  struct Case {
    int position;
    int32_t start, delta, after;
  };
  // The rows with a step near kMax go past the 32-bit end; the smallest, 1 + 2147483647, is
  // already one too many. The kMin rows fit into 32 bits, as 1 + kMin is -2147483647, and test the
  // lower end instead. That end is kFxBpmMin for the tempo and 0 for the others.
  const Case cases[] = {
      {0, 1, kMax, delayMax},
      {0, delayMax - 1, kMax, delayMax},
      {0, delayMax, kMax - 1, delayMax},
      {0, 1, kMin, 0},
      {0, delayMax, kMin, 0},
      {kFxPosMixBal, 1, kMax, mixMax},
      {kFxPosMixBal, mixMax, kMax, mixMax},
      {kFxPosMixBal, mixMax, kMin, 0},
      {kFxPosBpm, 120, kMax, kFxBpmMax},
      {kFxPosBpm, kFxBpmMax, kMax, kFxBpmMax},
      {kFxPosBpm, kFxBpmMax, kMin, kFxBpmMin},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(fx.SetParam(0, c.position, c.start, kDirtyAll), kFxSuccess) << c.position;
    // Reading the start value back makes sure it was not itself limited, which would make the step
    // start from another value than the table says.
    ASSERT_EQ(Value(0, c.position), c.start) << c.position;
    EXPECT_EQ(fx.SetParam2(0, c.position, c.delta, kDirtyAll), kFxSuccess) << c.position;
    EXPECT_EQ(Value(0, c.position), c.after)
        << "position " << c.position << " from " << c.start << " by " << c.delta;
  }
}

// --- Special positions 64-93

struct SpecialCase {
  int position, type;
  const char* name;  // "" for none
  uint32_t kind;
  uint32_t element, channel, param;  // element 0: no address
};

TEST_F(EffectEngine, SpecialPositionsOfTheirTypes) {
  const uint32_t kE = fx::kEffect, kB = fx::kBackupEffect, kK = fx::kBackupKeySelect;
  // Addresses in kE from 16 up are parameter words, so 25 is word 9 and 42 is word 26, which CLEAN
  // and DRIVE share. The channel is 2 because the loop loads unit 2. JOY CTRL sits on channel 0
  // whichever unit asks.
  const SpecialCase cases[] = {
      {64, kReverbHall, "MIX BAL.", kFxCtlValue, kE, 2, 48},
      {65, kReverbHall, "BYPASS", kFxCtlValue, kE, 2, 52},
      {66, kMonoDelay, "BPM", kFxCtlValue, kE, 2, 50},
      {67, kMonoDelay, "MIDI CLK", kFxCtlValue, kB, 2, 0},
      {68, kMonoDelay, "TAPTEMPO", kFxCtlTapTempo, 0, 0, 0},
      {69, kFreeze, "PLAY", kFxCtlFreezePlay, kB, 2, 2},
      {70, kFreeze, "REC", kFxCtlFreezeRec, kB, 2, 3},
      {71, kFreeze, "PROGRESS", kFxCtlValue, kB, 2, 4},
      {72, kReverb51, "JOY CTRL", kFxCtlValue, kK, 0, 10},
      {73, kReverb51, "POS", kFxCtlRevPosPad, kE, 2, 25},
      {76, kReverb51, "ER", kFxCtlRevErPad, kE, 2, 29},
      {78, kReverb51, "REV", kFxCtlRevRevPad, kE, 2, 33},
      {79, kAutoPan51, "TRIGGER", kFxCtlValue, kB, 2, 5},
      {80, kAutoPan51, "RESET", kFxCtlPanReset, 0, 0, 0},
      {81, kBandDyna, "LOW", kFxCtlValue, kE, 2, 45},
      {83, kCompand51, "HIGH", kFxCtlValue, kE, 2, 47},
      {84, kComp51, "GR METER", kFxCtlBandGRMeter, 0, 0, 0},
      {85, kComp51, "GR SEL", kFxCtlValue, kB, 2, 6},
      {86, kPellix, "FLAT", kFxCtlEqFlat, 0, 0, 0},
      {87, kPellix, "CLEAN", kFxCtlValue, kE, 2, 42},
      {88, kPellix, "DRIVE", kFxCtlValue, kE, 2, 42},
      {89, kPellix, "", kFxCtlEqCurve, 0, 0, 0},
      {90, 53, "GR METER", kFxCtlSingleGRMeter, 0, 0, 0},
      {90, 55, "GR METER", kFxCtlSingleGRMeter, 0, 0, 0},
      {91, 52, "GR METER", kFxCtlDualGRMeter, 0, 0, 0},
      {91, kTresk, "GR METER", kFxCtlDualGRMeter, 0, 0, 0},
      {92, kRoomEr, "", kFxCtlValue, 0, 0, 0},
      {93, 64, "JOY CTRL", kFxCtlValue, kK, 0, 10},
  };
  for (const SpecialCase& c : cases) {
    Load(2, c.type);
    FX_PRMINFO info;
    const int r = fx.GetParam(2, c.position, &info, kFxInfoAll);
    EXPECT_TRUE(r & kFxSuccess) << c.position << " " << r;
    EXPECT_EQ(info.exists, 1) << c.position;
    EXPECT_STREQ(info.name, c.name) << c.position;
    EXPECT_EQ(info.kind, c.kind) << c.position;
    EXPECT_EQ(info.type, c.type) << c.position;
    if (c.element) {
      EXPECT_EQ(info.element, c.element) << c.position;
      EXPECT_EQ(info.channel, c.channel) << c.position;
      EXPECT_EQ(info.param, c.param) << c.position;
    }
    // Another type does not have the position.
    Load(2, kStereoDelay);
    // A delay type has the tempo positions 66 to 68 itself, so a reverb stands in as the other
    // type for those. Positions 64 and 65 are left out of this check since the other type has them
    // too.
    if (c.position >= 66 && c.position <= 68) Load(2, kReverbHall);
    if (c.position > 65) {
      EXPECT_EQ(fx.GetParam(2, c.position, &info, kFxInfoExists), kFxSuccess);
      EXPECT_EQ(info.exists, 0) << c.position;
      // A special position that the type lacks answers kFxTypeOutOfRange for its value, where an
      // empty main position answers kFxNotAvailable. The existence query succeeds in both cases,
      // with exists = 0.
      EXPECT_EQ(fx.GetParam(2, c.position, &info, kFxInfoValue), kFxTypeOutOfRange) << c.position;
    }
  }
  Load(0, kReverbHall);
  FX_PRMINFO info;
  EXPECT_EQ(fx.GetParam(0, 84, &info, kFxInfoExists), kFxSuccess);
  EXPECT_EQ(info.exists, 0);
  EXPECT_EQ(fx.GetParam(0, 84, &info, kFxInfoValue), kFxTypeOutOfRange);
  EXPECT_EQ(fx.GetParam(0, 132, &info, kFxInfoExists), kFxNotAvailable);
}

// Returning a string makes EXPECT_EQ compare the characters; two char arrays would be compared by
// address.
std::string text(const FX_PRMINFO& info) {
  return info.text;
}

TEST_F(EffectEngine, SpecialPositionTextsAndRanges) {
  Load(0, kFreeze);
  El(fx::kEffect).SetIndParamCoreComp(0, fx::kEffectMix, 95, false);
  FX_PRMINFO info;
  fx.GetParam(0, 64, &info, kFxInfoAll);
  EXPECT_EQ(text(info), " 95%");
  EXPECT_EQ(info.value, 95);
  EXPECT_EQ(info.max, 100);
  EXPECT_EQ(info.defaultValue, 100);
  fx.GetParam(0, 65, &info, kFxInfoText);
  EXPECT_EQ(text(info), "OFF");
  El(fx::kEffect).SetIndParamCoreComp(0, fx::kEffectBypass, 1, false);
  fx.GetParam(0, 65, &info, kFxInfoText);
  EXPECT_EQ(text(info), "ON");
  SetFs(kFs48k);
  fx.GetParam(0, 71, &info, kFxInfoMax | kFxInfoText);
  EXPECT_EQ(info.max, 0x1FFFF);
  EXPECT_EQ(text(info), "");
  SetFs(kFs88k2);
  fx.GetParam(0, 71, &info, kFxInfoMax);
  // The range of PROGRESS follows the sampling rate and doubles for the high rates, from 131071 at
  // 48 kHz to 262143 at 88.2 kHz, so a reader has to fetch it again after a change of rate.
  EXPECT_EQ(info.max, 0x3FFFF);

  Load(0, kMonoDelay);
  fx.GetParam(0, 66, &info, kFxInfoAll);
  EXPECT_EQ(text(info), "120");
  EXPECT_EQ(info.min, 25);
  EXPECT_EQ(info.max, 300);

  Load(0, kComp51);
  // The labels are padded to five characters, and the spaces are part of what is compared.
  const char* grSel[] = {"L + R", "LS+RS", "  C  ", " LFE "};
  for (int v = 0; v < 4; ++v) {
    El(fx::kBackupEffect).SetIndParamCoreComp(0, fx::kEffectGRSelect, v, false);
    fx.GetParam(0, 85, &info, kFxInfoText);
    EXPECT_EQ(text(info), grSel[v]);
  }
  Load(0, kBandDyna);
  fx.GetParam(0, 82, &info, kFxInfoMax | kFxInfoDefault | kFxInfoText);
  EXPECT_EQ(info.max, 1);
  EXPECT_EQ(info.defaultValue, 0);
  EXPECT_EQ(text(info), "OFF");

  // The pads of "REVERB 5.1" show main positions 9, 10, 12, 13, 16 and 17.
  Load(0, kReverb51);
  SetWord(0, 12, 40);
  // Pad position 75 is the third in the list and stands for main position 12. Its value, maximum
  // and text are compared with what that main position answers.
  fx.GetParam(0, 75, &info, kFxInfoValue | kFxInfoMax | kFxInfoText);
  FX_PRMINFO main;
  fx.GetParam(0, 12, &main, kFxInfoValue | kFxInfoMax | kFxInfoText);
  EXPECT_EQ(info.value, 40);
  EXPECT_EQ(info.max, main.max);
  EXPECT_EQ(std::string(info.text), std::string(main.text));
  EXPECT_EQ(fx.SetParam(0, 75, 3, kDirtyAll), kFxNotAvailable) << "the pads are not settable";
}

TEST_F(EffectEngine, SpecialPositionWrites) {
  Load(1, kComp51);
  EXPECT_EQ(fx.SetParam(1, 64, 150, kDirtyAll), kFxSuccess);
  EXPECT_EQ(El(fx::kEffect).GetIndParam(1, fx::kEffectMix), 100);
  EXPECT_EQ(fx.SetParam(1, 85, 2, kDirtyAll), kFxSuccess);
  EXPECT_EQ(El(fx::kBackupEffect).GetIndParam(1, fx::kEffectGRSelect), 2);
  EXPECT_EQ(fx.SetParam(1, 85, 9, kDirtyAll), kFxSuccess);
  // 9 is held at 3, the last of the four choices, and the write succeeds. Positions without a
  // settable value, like the meter below, give kFxNotAvailable instead.
  EXPECT_EQ(El(fx::kBackupEffect).GetIndParam(1, fx::kEffectGRSelect), 3) << "four pairs only";
  FX_PRMINFO sel;
  fx.GetParam(1, 85, &sel, kFxInfoMax);
  EXPECT_EQ(sel.max, 3);
  EXPECT_EQ(fx.SetParam(1, 82, 7, kDirtyAll), kFxSuccess);
  EXPECT_EQ(Word(1, 30), 1) << "band solos are switches";
  EXPECT_EQ(fx.SetParam(1, 84, 1, kDirtyAll), kFxNotAvailable) << "a meter";
  EXPECT_EQ(fx.SetParam(1, 66, 90, kDirtyAll), kFxNotAvailable) << "no tempo";

  Load(1, kPellix);
  EXPECT_EQ(fx.SetParam(1, 88, 5, kDirtyAll), kFxSuccess);
  // CLEAN and DRIVE are both stored in word 26, which takes 0 or 1, so a 5 written through DRIVE
  // ends as 1.
  EXPECT_EQ(Word(1, 26), 1);
  EXPECT_EQ(fx.SetSwtEQAlgoTypeData(1, 86, 1, kDirtyAll), 8);

  Load(1, kReverb51);
  EXPECT_EQ(fx.SetParam(1, 72, 1, kDirtyAll), kFxSuccess);
  EXPECT_EQ(El(fx::kBackupKeySelect).GetIndParam(0, fx::kKeySelectEffLink), 1)
      << "the joystick control lives on channel 0";
  Load(1, kRoomEr);
  EXPECT_EQ(fx.SetParam(1, 93, 9, kDirtyAll), kFxSuccess);
  EXPECT_EQ(El(fx::kBackupKeySelect).GetIndParam(0, fx::kKeySelectEffLink), 1);
  EXPECT_EQ(fx.SetParam3(1, 72, 0, kDirtyAll), kFxNotAvailable) << "only REVERB 5.1 has 72";

  // An automix-held parameter counts as written.
  Load(1, kAutoPan51);
  El(fx::kBackupEffect).SetIndEditFlag(1, fx::kEffectPanTrig, true);
  const int held = fx.SetParam(1, 79, 1, kDirtyAll);
  EXPECT_EQ(held, kFxSuccess);
}

TEST_F(EffectEngine, TempoPositionScalesFromTheBase) {
  Load(0, kMonoDelay);
  SetWord(0, 6, 1);        // SYNC on
  SetTwo(0, 0, 20000);     // DELAY
  fx.InitTempoPrmBase(0);  // base: the delay at 120
  EXPECT_EQ(fx.SetParam(0, 66, 60, kDirtyAll), kFxSuccess);
  // At 60 the delay would be 20000 * 120 / 60 = 40000, which is too long. 88 still gives 27272,
  // while 87 gives 27586, past the 27300 at which the delay is held, so the tempo stops there and
  // the requested 60 is not reached.
  EXPECT_EQ(El(fx::kEffect).GetIndParam(0, fx::kEffectBPM), 87);
  EXPECT_EQ(Two(0, 0), 27300);
  EXPECT_EQ(fx.SetParam(0, 66, 120, kDirtyAll), kFxSuccess);
  // Scaling the current delay would give 27300 * 87 / 120, about 19792. Working from the stored
  // base instead keeps limits and rounding from building up over several tempo changes.
  EXPECT_EQ(Two(0, 0), 20000) << "back at the base tempo the delay is restored";
  // Choosing a note with SYNC on sets the delay and rewrites the base.
  EXPECT_EQ(fx.SetParam(0, 7, 9, kDirtyAll), kFxSuccess);  // position 7 is NOTE (word 7)
  EXPECT_EQ(Word(0, 7), 9);
  EXPECT_EQ(Two(0, 0), 5000);
  // The second base word holds the low half of the delay. Had the base stayed at 20000, the next
  // tempo change would bring back the old delay and undo the note.
  EXPECT_EQ(El(fx::kBackupEffect).GetIndParam(0, fx::kEffectTempoBasePrm1 + 1), 5000);
  // Relative tempo changes go through the same rules.
  EXPECT_EQ(fx.SetParam2(0, 66, -60, kDirtyAll), kFxSuccess);
  EXPECT_EQ(El(fx::kEffect).GetIndParam(0, fx::kEffectBPM), 60);
  // From the new base, 5000 * 120 / 60 = 10000.
  EXPECT_EQ(Two(0, 0), 10000);
}

TEST_F(EffectEngine, SpecialPositionDirtyOperations) {
  Load(0, kFreeze);
  ClearDirty();
  EXPECT_EQ(fx.SetParamDirty(0, 64, kDirtyDisplayBit), kFxSuccess);
  EXPECT_TRUE(Dirty(fx::kEffect, 0, fx::kEffectMix, kDirtyDisplayBit));
  EXPECT_EQ(fx.GetParamDirty(0, 64, kDirtyDisplayBit, 1), 1);
  EXPECT_EQ(fx.GetParamDirty(0, 64, kDirtyDisplayBit, 0), 0);
  // The mark is set on the element itself, because position 70 can be queried and reset through
  // the engine but, as the refusal below shows, not marked through it.
  El(fx::kBackupEffect).SetIndParamDirty(0, fx::kEffectRecFlag, kDirtyDisplayBit);
  EXPECT_EQ(fx.GetParamDirty(0, 70, kDirtyDisplayBit, 0), 1);
  EXPECT_EQ(fx.ResetParamDirty(0, 70, kDirtyDisplayBit), kFxSuccess);
  EXPECT_EQ(fx.GetParamDirty(0, 70, kDirtyDisplayBit, 0), 0);
  EXPECT_EQ(fx.SetParamDirty(0, 70, kDirtyDisplayBit), kFxNotAvailable);
  EXPECT_EQ(fx.GetParamDirty(0, 68, kDirtyAll, 0), kFxNotAvailable) << "FREEZE has no tempo";

  Load(0, kPellix);
  ClearDirty();
  EXPECT_EQ(fx.GetParamDirty(0, 89, kDirtyDisplayBit, 0), 0);
  // The curve has no parameter of its own, so its dirty query gathers parameters 16 to 39, which
  // are words 0 to 23. 39 is the last one inside and 40, used further down, the first one outside.
  El(fx::kEffect).SetIndParamDirty(0, 39, kDirtyDisplayBit);
  EXPECT_EQ(fx.GetParamDirty(0, 89, kDirtyDisplayBit, 1), 1);
  EXPECT_EQ(fx.GetParamDirty(0, 89, kDirtyDisplayBit, 0), 0);
  El(fx::kEffect).SetIndParamDirty(0, 40, kDirtyDisplayBit);
  EXPECT_EQ(fx.GetParamDirty(0, 89, kDirtyDisplayBit, 0), 0) << "parameters 16-39 only";
  EXPECT_EQ(fx.SetParamDirty(0, 89, kDirtyDisplayBit), kFxNotAvailable);
  EXPECT_EQ(fx.SetParamDirty(0, 87, kDirtyDisplayBit), kFxSuccess);
  EXPECT_TRUE(Dirty(fx::kEffect, 0, 42, kDirtyDisplayBit));
}

TEST_F(EffectEngine, FactoryDefaultsComeFromThePresets) {
  const uint8_t* row = nullptr;
  EXPECT_EQ(fx.GetDefaultTblIndex(kPellix, &row), kFxSuccess);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row[kEffEntryType], kPellix);
  for (int type : {43, 44, 45, 46, 47, 48, 50, 51, 61, 62, 63, 64}) {
    // The pointer starts out valid so that the check for null proves the call clears it on
    // failure. A caller cannot go on with the row of an earlier type by mistake.
    row = EffDefault[0];
    EXPECT_EQ(fx.GetDefaultTblIndex(type, &row), kFxTypeOutOfRange) << type;
    EXPECT_EQ(row, nullptr);
  }
  // The CLEAN and DRIVE keys default to the preset's algorithm word.
  Load(0, kPellix);
  FX_PRMINFO info;
  fx.GetParam(0, 87, &info, kFxInfoDefault);
  fx.GetDefaultTblIndex(kPellix, &row);
  // Preset words are 16-bit and big-endian, so word 26 lies 2 * 26 = 52 bytes into the parameters
  // of the entry.
  EXPECT_EQ(info.defaultValue, mem_GetBE16(row + kEffEntryParams + 2 * 26));
}

}  // namespace
}  // namespace mem::testing
