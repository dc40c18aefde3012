// The effect model's start-up and recall fix-ups: unit availability, the tempo base, the
// "FREEZE" sample bounds, the "PELLIX" limits, the "RASKEL" make-up values and the surround
// relations, each for its own type only and without marking the scene as edited.
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "effect_console.h"
#include "effects/effect_hooks.h"
#include "effects/effect_surround.h"

namespace mem::testing {
namespace {

// Calls the fix-up functions directly on a test console, with no library recall in between. The
// tests load an effect type into a unit, write its parameter words, choose a sampling rate where
// the outcome depends on it, run a fix-up on the element array and read the words back. A fix-up
// acts on a unit only if the loaded type is its own, so several tests also run it on a foreign
// type. The last test watches the scene's edit flag and the mask that suppresses it, both shared
// by the whole console.
constexpr int kFreeze = 41, kPellix = 56, kRaskel = 57, kRoomEr = 62, kAutoDoppler = 63;
constexpr int kFldRotation = 64, kReverbHall = 0;

class EffectFixups : public EffectConsole {
 public:
  int32_t Utility(int unit) { return El(fx::kEffect).GetIndParam(unit, fx::kEffectUtility); }
  bool SceneEdited() { return El(kBackupMemoryScene).GetIndParam(0, kMemSceneEditFlag) != 0; }
  // Setting up a test can itself mark the scene, so the flag is cleared just before the calls
  // under test; a later true then comes from them alone.
  void ClearSceneEdited() {
    El(kBackupMemoryScene).SetIndParamCoreComp(0, kMemSceneEditFlag, 0, false);
  }
};
using RememberingFixups = RememberingConsole;

TEST_F(EffectFixups, UnitsUsableAtTheSamplingRate) {
  struct Rate {
    int fs;
    int32_t utility[4];
  };
  // The rates run on one console without a reset, so the 88.2 kHz row also shows units 2 and 3
  // being switched off after 48 kHz had them on.
  const Rate rates[] = {{kFs44k1, {1, 1, 1, 1}},
                        {kFs48k, {1, 1, 1, 1}},
                        {kFs88k2, {1, 1, 0, 0}},
                        {kFs96k, {1, 1, 0, 0}}};
  for (const Rate& r : rates) {
    SetFs(r.fs);
    fx_setAllocAndUtility(array.data());
    for (int unit = 0; unit < 4; ++unit) EXPECT_EQ(Utility(unit), r.utility[unit]) << r.fs;
  }
}

// START and END are first cut to the ceiling of the rate, 131000 at 48 kHz or 262000 at 88.2 kHz;
// LOOP is then held between the two, whichever is lower. At 88.2 kHz, 300000/100/50 becomes
// 262000/100/100: LOOP rises to END, the lower bound here.
TEST_F(EffectFixups, FreezeSampleBounds) {
  struct Clip {
    int fs;
    int32_t start, end, loop;
    int32_t startAfter, endAfter, loopAfter;
  };
  const Clip cases[] = {
      {kFs48k, 200000, 150000, 100000, 131000, 131000, 131000},
      {kFs48k, 1000, 5000, 9000, 1000, 5000, 5000},
      {kFs44k1, 1000, 5000, 500, 1000, 5000, 1000},
      {kFs96k, 200000, 150000, 100000, 200000, 150000, 150000},
      {kFs88k2, 300000, 100, 50, 262000, 100, 100},
  };
  for (const Clip& c : cases) {
    SetFs(c.fs);
    Load(1, kFreeze);
    // A bound fills two words, high half first, so words 5, 7 and 9 are the starts of the pairs.
    SetTwo(1, 5, c.start);
    SetTwo(1, 7, c.end);
    SetTwo(1, 9, c.loop);
    fx_frzClipSample(array.data(), 1);
    EXPECT_EQ(Two(1, 5), c.startAfter) << c.start << " " << c.end << " " << c.loop;
    EXPECT_EQ(Two(1, 7), c.endAfter);
    EXPECT_EQ(Two(1, 9), c.loopAfter);
  }
  // Another type keeps its words.
  Load(1, kReverbHall);
  SetTwo(1, 5, 200000);
  fx_frzClipSample(array.data(), 1);
  EXPECT_EQ(Two(1, 5), 200000);
}

TEST_F(EffectFixups, PellixFrequencyLimits) {
  Load(2, kPellix);
  for (int w : {1, 5, 9, 13, 17, 21}) SetWord(2, w, 130);
  SetWord(2, 2, 130);  // a gain, not a frequency
  // The 96 kHz pass has to come first: once 44.1 kHz has cut 130 to 124, nothing would be left to
  // show that the higher rate keeps it.
  SetFs(kFs96k);
  fx_clipEQFreqValue(array.data(), 2);
  EXPECT_EQ(Word(2, 13), 130);
  SetFs(kFs44k1);
  fx_clipEQFreqValue(array.data(), 2);
  for (int w : {1, 5, 9, 13, 17, 21}) EXPECT_EQ(Word(2, w), 124) << w;
  EXPECT_EQ(Word(2, 2), 130);
  // The rate is still 44.1 kHz, so only the unit's type keeps this 130 from being cut.
  Load(3, kFreeze);
  SetWord(3, 1, 130);
  fx_clipEQFreqValue(array.data(), 3);
  EXPECT_EQ(Word(3, 1), 130);
}

// Word 11 takes the level in word 1 and word 12 the sum of words 1 and 5: 700 + 300 = 1000. With
// make-up on, raising REC LVL to 900 leaves 1000 - 900 = 100 for word 5.
TEST_F(EffectFixups, RaskelRemembersItsLevels) {
  Load(0, kRaskel);
  SetWord(0, 1, 700);
  SetWord(0, 5, 300);
  fx_InitRaskelRelatePrm(array.data(), 0);
  EXPECT_EQ(Word(0, 11), 700);
  EXPECT_EQ(Word(0, 12), 1000);
  // The engine's make-up rule now holds the sum.
  SetWord(0, 10, 1);
  fx.SetParam(0, 4, 900, kDirtyAll);  // REC LVL
  EXPECT_EQ(Word(0, 5), 100);
}

TEST_F(EffectFixups, TempoBaseCopiesTheUnit) {
  Load(3, 7);
  SetTwo(3, 0, 20000);
  El(fx::kEffect).SetIndParamCoreComp(3, fx::kEffectBPM, 90, false);
  // Clears the flags left by loading, so the dirty bits checked below can come only from the tempo
  // base call.
  El(fx::kBackupEffect).ResetAllParamDirty(kDirtyAll);
  EXPECT_EQ(fx_InitTempoPrmBase(array.data(), 3), kOk);
  EXPECT_EQ(El(fx::kBackupEffect).GetIndParam(3, fx::kEffectTempoBasePrm1), 1);
  // 20000 is 1 * 16384 + 3616, so the copied pair reads 1 and 3616.
  EXPECT_EQ(El(fx::kBackupEffect).GetIndParam(3, fx::kEffectTempoBasePrm1 + 1), 20000 - 16384);
  EXPECT_EQ(El(fx::kBackupEffect).GetIndParam(3, fx::kEffectTempoBaseBPM), 90);
  EXPECT_TRUE(Dirty(fx::kBackupEffect, 3, fx::kEffectTempoBaseBPM, kDirtyDisplayBit));
  EXPECT_FALSE(Dirty(fx::kBackupEffect, 3, fx::kEffectTempoBaseBPM, kDirtySendBit))
      << "the base is the editor's own: never sent";
}

// The element of the remembered relations has no channels on this console: the fix-ups of the
// surround types change nothing anywhere in the memory, the unit's own words included.
TEST_F(EffectFixups, SurroundRelationsStoreNothingOnThisConsole) {
  ASSERT_EQ(El(fx::kEffectAdditional).GetNumChannels(), 0u);
  Load(0, kRoomEr);
  SetWord(0, fxsurr::kErxKey2Frm, 50);
  Load(1, kAutoDoppler);
  SetWord(1, fxsurr::kAdopTransit + 1, 600);
  SetWord(1, fxsurr::kAdopEnd + 1, 900);
  // Taken after the setup writes, so any difference between the snapshots comes from the fix-ups.
  const auto before = Pools();
  for (int unit : {0, 1}) {
    fx_InitErxRelatePrm(array.data(), unit);
    fx_InitAdopRelatePrm(array.data(), unit);
    fx_InitIsspAutomation(array.data(), unit);
  }
  const auto after = Pools();
  for (size_t pool = 0; pool < before.size(); ++pool)
    EXPECT_TRUE(after[pool] == before[pool]) << "pool " << pool;
}

TEST_F(RememberingFixups, SurroundRelationsOfTheirTypes) {
  Load(0, kRoomEr);
  SetWord(0, fxsurr::kErxKey2Frm, 50);
  fx_InitErxRelatePrm(array.data(), 0);
  // Runs after the Erx fix-up, so finding 50 still in the first remembered word shows that this
  // call left it alone.
  fx_InitAdopRelatePrm(array.data(), 0);  // not "AUTO DOPPLER": nothing
  fx_InitIsspAutomation(array.data(), 0);
  EXPECT_EQ(Remembered(0, fxsurr::kRememberedFirst), 50);
  EXPECT_EQ(Remembered(0, fxsurr::kRememberedSecond), 0);
  EXPECT_EQ(Remembered(0, fxsurr::kRememberedMark), 1);

  Load(1, kAutoDoppler);
  SetWord(1, fxsurr::kAdopStart, fxsurr::kTriggerBit | 1);  // start 16384, with its trigger
  SetWord(1, fxsurr::kAdopTransit, 1);
  // Transit is 16384 + 600 = 16984 and end is 2 * 16384 = 32768. The remembered 600 and 16384
  // equal their distances from the start at 16384, once the trigger bit is left out of the start's
  // high word.
  SetWord(1, fxsurr::kAdopTransit + 1, 600);
  SetWord(1, fxsurr::kAdopEnd, 2);
  fx_InitAdopRelatePrm(array.data(), 1);
  EXPECT_EQ(Remembered(1, fxsurr::kRememberedFirst), 600);
  EXPECT_EQ(Remembered(1, fxsurr::kRememberedSecond), 16384);

  Load(2, kFldRotation);
  fx_InitIsspAutomation(array.data(), 2);
  EXPECT_EQ(Remembered(2, fxsurr::kRememberedMark), 1);
  Load(3, kReverbHall);
  fx_InitIsspAutomation(array.data(), 3);
  EXPECT_EQ(Remembered(3, fxsurr::kRememberedMark), 0);
}

TEST_F(EffectFixups, FixupsNeverMarkTheSceneEdited) {
  Load(0, kFreeze);
  Load(1, kPellix);
  Load(2, kRaskel);
  SetTwo(0, 5, 200000);
  SetWord(1, 1, 130);
  SetWord(2, 1, 500);
  SetFs(kFs48k);
  ClearSceneEdited();
  fx_setAllocAndUtility(array.data());
  fx_frzClipSample(array.data(), 0);
  fx_clipEQFreqValue(array.data(), 1);
  fx_InitRaskelRelatePrm(array.data(), 2);
  EXPECT_EQ(Two(0, 5), 131000);
  EXPECT_EQ(Word(1, 1), 124);
  EXPECT_EQ(Word(2, 12), 500);
  EXPECT_FALSE(SceneEdited());
  // The mask was off before the fix-ups, so it must be off again; left on, it would hide later
  // user edits.
  EXPECT_FALSE(m.GetEditFlagMask()) << "the mask is back as it was";
  // A write outside the fix-ups does mark it.
  El(fx::kEffect).SetIndParamAndDirty(2, fx::kEffectParam1 + 3, 7, kDirtyAll);
  EXPECT_TRUE(SceneEdited());

  // With the mask already on, the freeze clip leaves it on.
  SetTwo(0, 5, 200000);
  // The direct write above has marked the scene, so the flag must be cleared again before the
  // masked case can prove anything.
  ClearSceneEdited();
  m.SetEditFlagMask(true);
  fx_frzClipSample(array.data(), 0);
  EXPECT_EQ(Two(0, 5), 131000);
  EXPECT_TRUE(m.GetEditFlagMask()) << "the clip does not switch off a mask it did not set";
  m.SetEditFlagMask(false);
  EXPECT_FALSE(SceneEdited());
}

}  // namespace
}  // namespace mem::testing
