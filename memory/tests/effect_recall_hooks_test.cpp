// The effect model's recall procedures, run by the real recalls of the mixer memory: the scene
// memory (library 0) recalling stored scenes, all four units at once, and the effect library
// (library 6) recalling one unit's program, user programs and factory programs. fx_comnInit
// registers the procedures on both after the power-on reset, as the start-up does.
#include <algorithm>
#include <vector>

#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/scene_memory.h>
#include <memory/section_library.h>

#include "effect_console.h"
#include "effects/effect_hooks.h"
#include "effects/effect_presets.h"
#include "effects/effect_surround.h"

namespace mem::testing {
namespace {

constexpr int kMonoDelay = 7, kFreeze = 41, kPellix = 56, kRaskel = 57, kRoomEr = 62;

// The preset slot of a type's factory program.
uint16_t presetSlot(int type) {
  for (int i = 0; i < kEffDefaultCount; ++i)
    if (EffDefault[i][kEffEntryType] == type) return static_cast<uint16_t>(i + 1);
  return 0;
}

template <class Console>
class Recalls : public StartedConsole<Console> {
 public:
  void SetUp() override {
    StartedConsole<Console>::SetUp();
    scenes = this->m.GetSceneMemory();
    effects = dynamic_cast<CEffectLibrary*>(this->m.GetLibrary(kLibraryEffect));
    ASSERT_NE(scenes, nullptr);
    ASSERT_NE(effects, nullptr);
  }
  int32_t Utility(int unit) { return this->El(fx::kEffect).GetIndParam(unit, fx::kEffectUtility); }
  void SetUtility(int unit, int32_t on) {
    this->El(fx::kEffect).SetIndParamCoreComp(unit, fx::kEffectUtility, on, false);
  }
  int32_t Type(int unit) { return this->El(fx::kEffect).GetIndParam(unit, fx::kEffectType); }
  int32_t TempoBase(int unit, int word) {
    return this->El(fx::kBackupEffect).GetIndParam(unit, fx::kEffectTempoBasePrm1 + word);
  }

  CSceneMemory* scenes = nullptr;
  CEffectLibrary* effects = nullptr;
};
using EffectRecall = Recalls<EffectConsole>;
using RememberingRecall = Recalls<RememberingConsole>;

TEST_F(EffectRecall, StartUpRegistersOnSceneAndEffectLibraries) {
  EXPECT_EQ(scenes->GetLibraryCallbackProc(kFxRecallCallbackKind), &fx_ScnRecallCallBack);
  EXPECT_EQ(effects->GetLibraryCallbackProc(kFxRecallCallbackKind), &fx_LibRecallCallBack);
  for (uint32_t type = 0; type < m.GetNumLibraries(); ++type) {
    if (type == kLibraryScene || type == kLibraryEffect) continue;
    EXPECT_EQ(m.GetLibrary(type)->GetLibraryCallbackProc(kFxRecallCallbackKind), nullptr) << type;
  }
  // Start-up sets the units for the rate and takes the tempo base; FREEZE and PELLIX values stay
  // as they are.
  CLibraryBase* none[CMixerMemory::kNumLibraries] = {};
  SetFs(kFs96k);
  Load(1, kFreeze);
  SetTwo(1, 5, 200000);
  Load(0, kPellix);
  SetWord(0, 13, 130);
  Load(3, kMonoDelay);
  SetTwo(3, 0, 20000);
  EXPECT_EQ(fx_comnInit(m.GetElementArray(), none), 0) << "no libraries to register on";
  EXPECT_EQ(Utility(2), 0);
  EXPECT_EQ(Utility(1), 1);
  EXPECT_EQ(TempoBase(3, 1), 20000 - 16384);
  SetFs(kFs48k);
  EXPECT_EQ(fx_comnInit(m.GetElementArray(), m.GetLibraryArray()), 1);
  EXPECT_EQ(Utility(2), 1);
  EXPECT_EQ(Two(1, 5), 200000) << "start-up clips no FREEZE bounds";
  EXPECT_EQ(Word(0, 13), 130) << "nor PELLIX frequencies, which 48 kHz limits to 124";
  EXPECT_EQ(TempoBase(0, 13), 130);
}

TEST_F(EffectRecall, EffectLibraryRecallFixesTheRecalledUnit) {
  SetFs(kFs48k);
  // A program stored with bounds beyond this rate, as one stored at 96 kHz.
  Load(1, kFreeze);
  SetTwo(1, 5, 200000);
  SetTwo(1, 7, 150000);
  SetTwo(1, 9, 100000);
  SetWord(1, 1, 700);
  ASSERT_EQ(effects->Store(0, 1, 60, kDirtyAll), kOk);
  Load(1, kMonoDelay);
  ASSERT_EQ(effects->Recall(0, 1, 60, kDirtyAll), kOk);
  EXPECT_EQ(Type(1), kFreeze);
  EXPECT_EQ(Two(1, 5), 131000);
  EXPECT_EQ(Two(1, 7), 131000);
  EXPECT_EQ(Two(1, 9), 131000);
  EXPECT_EQ(TempoBase(1, 1), 700) << "the tempo base follows the recalled program";
  int32_t high = 0, low = 0;
  ASSERT_EQ(effects->ExtractIndParam(60, fx::kEffect, fx::kEffectParam1 + 5, 0, high), kOk);
  ASSERT_EQ(effects->ExtractIndParam(60, fx::kEffect, fx::kEffectParam1 + 6, 0, low), kOk);
  EXPECT_EQ(fx_composeTwoWords(static_cast<uint16_t>(high), static_cast<uint16_t>(low)), 200000)
      << "the stored program keeps its bounds";

  Load(1, kFreeze);
  SetTwo(1, 5, 1000);
  SetTwo(1, 7, 5000);
  SetTwo(1, 9, 9000);
  ASSERT_EQ(effects->Store(0, 1, 61, kDirtyAll), kOk);
  SetTwo(1, 5, 200000);
  SetTwo(1, 7, 150000);
  SetTwo(1, 9, 100000);
  ASSERT_EQ(effects->Recall(0, 1, 61, kDirtyAll), kOk);
  EXPECT_EQ(Two(1, 5), 1000);
  EXPECT_EQ(Two(1, 9), 5000);
  // The undo slot is a recall too: the unit's state before the last recall comes back fixed.
  ASSERT_EQ(effects->Recall(0, 1, 0, kDirtyAll), kOk);
  EXPECT_EQ(Two(1, 5), 131000);
  EXPECT_EQ(Two(1, 9), 131000);

  // PELLIX at 44.1 kHz is limited, at 96 kHz kept.
  Load(2, kPellix);
  SetWord(2, 13, 130);
  ASSERT_EQ(effects->Store(0, 2, 62, kDirtyAll), kOk);
  SetFs(kFs44k1);
  ASSERT_EQ(effects->Recall(0, 2, 62, kDirtyAll), kOk);
  EXPECT_EQ(Word(2, 13), 124);
  SetFs(kFs96k);
  ASSERT_EQ(effects->Recall(0, 2, 62, kDirtyAll), kOk);
  EXPECT_EQ(Word(2, 13), 130);
  EXPECT_EQ(Utility(2), 0) << "unit 2 cannot run at 96 kHz";
  EXPECT_EQ(Utility(3), 0);
  EXPECT_EQ(Utility(0), 1);
}

TEST_F(EffectRecall, RaskelRecallTakesTheMakeUp) {
  // A user program whose remembered words are stale, as one stored by another editor.
  Load(3, kRaskel);
  SetWord(3, 1, 400);
  SetWord(3, 5, 100);
  ASSERT_EQ(effects->Store(0, 3, 80, kDirtyAll), kOk);
  ASSERT_EQ(effects->Recall(0, 3, 80, kDirtyAll), kOk);
  EXPECT_EQ(Word(3, 11), 400);
  EXPECT_EQ(Word(3, 12), 500);

  // The factory program, with make-up on: the engine keeps the remembered sum.
  ASSERT_NE(presetSlot(kRaskel), 0);
  ASSERT_EQ(effects->Recall(0, 0, presetSlot(kRaskel), kDirtyAll), kOk);
  EXPECT_EQ(Type(0), kRaskel);
  EXPECT_EQ(Word(0, 11), Word(0, 1));
  EXPECT_EQ(Word(0, 12), Word(0, 1) + Word(0, 5));
  fx.SetParam(0, 6, 1, kDirtyAll);
  const int32_t sum = Word(0, 12);
  fx.SetParam(0, 4, Word(0, 1) - 100, kDirtyAll);
  EXPECT_EQ(Word(0, 1) + Word(0, 5), sum);
}

TEST_F(EffectRecall, FactoryFreezeProgramIsFixedForTheRate) {
  ASSERT_NE(presetSlot(kFreeze), 0);
  SetFs(kFs96k);
  ASSERT_EQ(effects->Recall(0, 1, presetSlot(kFreeze), kDirtyAll), kOk);
  ASSERT_EQ(Type(1), kFreeze);
  const int32_t start = Two(1, 5), end = Two(1, 7), loop = Two(1, 9);
  EXPECT_LE(std::min(start, end), loop);
  EXPECT_LE(loop, std::max(start, end));
  EXPECT_EQ(TempoBase(1, 1), Word(1, 1));
  EXPECT_EQ(Utility(1), 1);
  EXPECT_EQ(Utility(2), 0);
}

TEST_F(EffectRecall, OtherOperationsRunNoFixup) {
  // PELLIX in unit 2 with a frequency beyond 44.1 kHz's limit, and unit 2 marked usable against
  // 96 kHz: a fix-up run would change either.
  Load(2, kPellix);
  SetWord(2, 13, 130);
  SetFs(kFs96k);
  SetUtility(2, 1);
  const auto unchanged = [&](const char* what) {
    EXPECT_EQ(Word(2, 13), 130) << what;
    EXPECT_EQ(Utility(2), 1) << what;
  };
  std::vector<uint8_t> program(effects->GetDataSize());
  ASSERT_EQ(effects->Store(0, 2, 70, kDirtyAll), kOk);  // kind 0
  unchanged("effect store");
  SetFs(kFs44k1);
  ASSERT_EQ(effects->Store(0, 2, 71, kDirtyAll), kOk);
  ASSERT_EQ(effects->SetTitle(70, "Stored at 96k   ", kDirtyAll), kOk);  // kind 3
  ASSERT_EQ(effects->SetProtect(70, true, kDirtyAll), kOk);              // kind 5
  ASSERT_EQ(effects->GetData(70, program.data(), static_cast<uint32_t>(program.size())), kOk);
  ASSERT_EQ(
      effects->SetData(72, program.data(), static_cast<uint32_t>(program.size()), kDirtyAll, false),
      kOk);                                       // kind 8
  ASSERT_EQ(effects->Clear(71, kDirtyAll), kOk);  // kind 2
  ASSERT_EQ(effects->CopyLibrary(72, 73), kOk);
  unchanged("effect library operations");

  ASSERT_EQ(scenes->Store(0, 0, 2, kDirtyAll), kOk);  // kind 0
  ASSERT_EQ(scenes->Store(0, 0, 3, kDirtyAll), kOk);
  ASSERT_EQ(scenes->SetTitle(2, "Pellix scene", kDirtyAll), kOk);  // kind 3
  ASSERT_EQ(scenes->SetInPatch(3, 1, kDirtyAll), kOk);             // kind 7
  ASSERT_EQ(scenes->SetProtect(2, true, kDirtyAll), kOk);          // kind 5
  ASSERT_EQ(scenes->SortScene(2, 3, kDirtyAll), kOk);              // kind 4
  const uint8_t* address = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(scenes->GetDataInfo(2, address, size), kOk);
  const std::vector<uint8_t> block(address, address + size);
  ASSERT_EQ(scenes->SetData(4, block.data(), size, kDirtyAll, false), kOk);  // kind 8
  ASSERT_EQ(scenes->Clear(4, kDirtyAll), kOk);                               // kind 2
  unchanged("scene memory operations");
  // The same program recalled does run them.
  ASSERT_EQ(effects->Recall(0, 2, 70, kDirtyAll), kOk);
  EXPECT_EQ(Word(2, 13), 124);
}

TEST_F(EffectRecall, OtherCallbackKindsChangeNothing) {
  // Kinds that no operation of the two libraries hands the effect model's procedures with
  // an effect unit's values changed: kind 1 comes with the recall only.
  Load(2, kPellix);
  SetWord(2, 13, 130);
  SetFs(kFs44k1);
  for (uint32_t kind : {0u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 0x2000000u}) {
    fx_LibRecallCallBack(kind, CallbackParams{m.GetElementArray(), kDirtyAll, 70, 0, 2, 0});
    fx_ScnRecallCallBack(kind, CallbackParams{m.GetElementArray(), kDirtyAll, 1, 0, 0, 0});
    EXPECT_EQ(Word(2, 13), 130) << kind;
  }
}

TEST_F(EffectRecall, EffectRecallOfAUnitBeyondTheFourChangesNothing) {
  // The library refuses such a recall before its procedures run, so the procedure is called
  // directly here, with the channel field a caller could hand it. Every unit holds a PELLIX
  // frequency beyond 44.1 kHz's limit and unit 2 is marked unusable, which at 44.1 kHz it is not:
  // a fix-up of any unit, or of the units' use, would change them.
  SetFs(kFs44k1);
  for (int unit = 0; unit < kFxUnitCount; ++unit) {
    Load(unit, kPellix);
    SetWord(unit, 13, 130);
  }
  SetUtility(2, 0);
  EXPECT_EQ(effects->Recall(0, kFxUnitCount, 70, kDirtyAll), kOutOfRange);
  for (uint16_t channel : {uint16_t{4}, uint16_t{5}, uint16_t{0xFFFF}}) {
    fx_LibRecallCallBack(kLibCallbackRecall,
                         CallbackParams{m.GetElementArray(), kDirtyAll, 70, 0, channel, 0});
    for (int unit = 0; unit < kFxUnitCount; ++unit)
      EXPECT_EQ(Word(unit, 13), 130) << channel << " unit " << unit;
    EXPECT_EQ(Utility(2), 0) << channel;
  }
  // The same call for unit 2 fixes that unit only.
  fx_LibRecallCallBack(kLibCallbackRecall,
                       CallbackParams{m.GetElementArray(), kDirtyAll, 70, 0, 2, 0});
  EXPECT_EQ(Word(2, 13), 124);
  EXPECT_EQ(Utility(2), 1);
  EXPECT_EQ(Word(1, 13), 130);
  EXPECT_EQ(Word(3, 13), 130);
}

TEST_F(EffectRecall, SceneRecallFixesEveryUnit) {
  SetFs(kFs48k);
  Load(0, kFreeze);
  SetTwo(0, 5, 200000);
  Load(3, kPellix);
  SetWord(3, 1, 130);
  Load(2, kRaskel);
  SetWord(2, 1, 400);
  SetWord(2, 5, 100);
  ASSERT_EQ(scenes->Store(0, 0, 3, kDirtyAll), kOk);
  SetFs(kFs88k2);
  ASSERT_EQ(scenes->Recall(0, 0, 3, kDirtyAll), kOk);
  EXPECT_EQ(Two(0, 5), 200000) << "88.2 kHz allows 262000";
  EXPECT_EQ(Word(3, 1), 130);
  EXPECT_EQ(Utility(3), 0);
  EXPECT_EQ(Word(2, 12), 500);
  EXPECT_EQ(Word(2, 11), 400);
  SetFs(kFs48k);
  ASSERT_EQ(scenes->Recall(0, 0, 3, kDirtyAll), kOk);
  EXPECT_EQ(Two(0, 5), 131000);
  EXPECT_EQ(Word(3, 1), 124);
  EXPECT_EQ(Utility(3), 1);
  EXPECT_FALSE(scenes->IsSceneDirty()) << "the fix-ups do not edit the recalled scene";
  // The scene's undo is a recall of the scene memory too: the state recalled at 88.2 kHz.
  SetFs(kFs96k);
  ASSERT_EQ(scenes->Recall(0, 0, 0, kDirtyAll), kOk);
  EXPECT_EQ(Two(0, 5), 200000);
  EXPECT_EQ(Word(3, 1), 130);
  EXPECT_EQ(Utility(3), 0);
  EXPECT_EQ(Utility(1), 1);
}

TEST_F(RememberingRecall, SurroundFixupsOfASceneRecallRunForUnitZeroOnly) {
  // "ROOM ER" in unit 2 through a scene recall: the surround relations belong to unit 0.
  Load(2, kRoomEr);
  SetWord(2, fxsurr::kErxKey2Frm, 77);
  ASSERT_EQ(scenes->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scenes->Recall(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(Type(2), kRoomEr);
  EXPECT_EQ(Remembered(2, fxsurr::kRememberedFirst), 0);
  EXPECT_EQ(Remembered(2, fxsurr::kRememberedMark), 0);
  // No effect-library recall reaches the surround fix-ups: the library neither stores nor
  // recalls a surround program, whichever way it came into a slot.
  EXPECT_EQ(effects->Store(0, 2, 90, kDirtyAll), kEffectNotAvailable);
  std::vector<uint8_t> program(effects->GetDataSize());
  ASSERT_EQ(effects->GetCurrentData(0, 2, program.data(), static_cast<uint32_t>(program.size())),
            kOk);
  ASSERT_EQ(
      effects->SetData(90, program.data(), static_cast<uint32_t>(program.size()), kDirtyAll, false),
      kOk);
  Load(2, kMonoDelay);
  EXPECT_EQ(effects->Recall(0, 2, 90, kDirtyAll), kEffectNotAvailable);
  EXPECT_EQ(Type(2), kMonoDelay);
  EXPECT_EQ(Remembered(2, fxsurr::kRememberedMark), 0);
  // In unit 0 the scene recall takes them.
  Load(0, kRoomEr);
  SetWord(0, fxsurr::kErxKey2Frm, 33);
  ASSERT_EQ(scenes->Store(0, 0, 4, kDirtyAll), kOk);
  ASSERT_EQ(scenes->Recall(0, 0, 4, kDirtyAll), kOk);
  EXPECT_EQ(Remembered(0, fxsurr::kRememberedFirst), 33);
  EXPECT_EQ(Remembered(0, fxsurr::kRememberedMark), 1);
  EXPECT_EQ(Remembered(2, fxsurr::kRememberedMark), 0);
}

// The relations have nowhere to go on this console: the recall leaves every unit's effect
// parameters as they were stored.
TEST_F(EffectRecall, SurroundFixupsStoreNothingOnThisConsole) {
  ASSERT_EQ(El(fx::kEffectAdditional).GetNumChannels(), 0u);
  Load(0, kRoomEr);
  SetWord(0, fxsurr::kErxKey2Frm, 77);
  const std::vector<int32_t> stored = Values(fx::kEffect);
  ASSERT_EQ(scenes->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scenes->Recall(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(Type(0), kRoomEr);
  EXPECT_EQ(Values(fx::kEffect), stored);
}

}  // namespace
}  // namespace mem::testing
