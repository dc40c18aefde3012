// The effect model's recall procedures, run by real recalls of the library base: a library laid
// out as the effect library (one unit's program per entry, the factory programs as presets) and a
// library holding all four units, as a scene does. fx_comnInit registers the procedures on them.
#include "effect_console.h"

#include <memory/collection_table.h>
#include <memory/effect_hooks.h>
#include <memory/effect_presets.h>
#include <memory/effect_surround.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/library_types.h>
#include <memory/param_ids.h>

#include <iterator>

namespace mem::testing {
namespace {

constexpr int kMonoDelay = 7, kFreeze = 41, kPellix = 56, kRaskel = 57, kRoomEr = 62;

// One unit's program: the unit's title, version, attribute, kEffect 16-49 of the unit, checksum;
// 88 bytes, the layout of the factory programs.
constexpr ElementTableRow kUnitRows[] = {
    {1, kEffect, 15, 0, kRowCollected | kRowChannelsFromUnit, 0},
    {1, kSceneVersion, 0, 0, kRowCollect, 0},
    {1, kSceneAttribute, 0, 0, 0x9000, 0},
    {1, kEffect, 49, 16, kRowCollected | kRowChannelsFromUnit, 0},
    {1, kSceneCheckSum, 0, 0, 0x1000, 0},
};
constexpr ElementTable kUnitTable{std::size(kUnitRows), kUnitRows};
constexpr VersionEntry kUnitVersions[] = {{&kUnitTable, nullptr}};
constexpr VersionTable kUnitVerTable{1, kUnitVersions};

// All four units at once.
constexpr ElementTableRow kSceneRows[] = {
    {1, kSceneTitle, 15, 0, kRowCollected, 0}, {1, kSceneVersion, 0, 0, kRowCollect, 0},
    {1, kSceneAttribute, 0, 0, 0x9000, 0},     {4, kEffect, 53, 16, kRowCollected, 0},
    {1, kSceneCheckSum, 0, 0, 0x1000, 0},
};
constexpr ElementTable kSceneTable{std::size(kSceneRows), kSceneRows};
constexpr VersionEntry kSceneVersions[] = {{&kSceneTable, nullptr}};
constexpr VersionTable kSceneVerTable{1, kSceneVersions};

class UnitLibrary : public CLibraryBase {
 public:
  explicit UnitLibrary(CMixerMemory& m) : CLibraryBase(m) {
    Geometry g;
    g.slots = 129;
    g.presets = kEffDefaultCount;
    g.extraBlocks = 3;
    g.presetTable = &EffDefault[0][0];
    g.keyElement = kEffect;
    g.readOnlyLast = kEffDefaultCount;
    g.numberOfSlot1 = 1;
    SetGeometry(g);
  }
  int Initialize() override { return InitializeCollection(kUnitVerTable, 0, 0, 0); }
};

class FourUnitLibrary : public CLibraryBase {
 public:
  explicit FourUnitLibrary(CMixerMemory& m) : CLibraryBase(m) {
    Geometry g;
    g.slots = 8;
    g.readOnlyLast = 0;
    SetGeometry(g);
  }
  int Initialize() override { return InitializeCollection(kSceneVerTable, 0, 0, 0); }
};

// The preset slot of a type's factory program.
uint16_t presetSlot(int type) {
  for (int i = 0; i < kEffDefaultCount; ++i)
    if (EffDefault[i][kEffEntryType] == type) return static_cast<uint16_t>(i + 1);
  return 0;
}

template <class Console>
class Recalls : public Console {
 public:
  void SetUp() override {
    Console::SetUp();
    effects = std::make_unique<UnitLibrary>(this->m);
    scenes = std::make_unique<FourUnitLibrary>(this->m);
    ASSERT_EQ(effects->Initialize(), kOk);
    ASSERT_EQ(scenes->Initialize(), kOk);
    libraries[kLibraryScene] = scenes.get();
    libraries[kLibraryEffect] = effects.get();
    ASSERT_EQ(fx_comnInit(this->m.GetElementArray(), libraries), 1);
  }
  int32_t Utility(int unit) { return this->El(fx::kEffect).GetIndParam(unit, fx::kEffectUtility); }
  int32_t TempoBase(int unit, int word) {
    return this->El(fx::kBackupEffect).GetIndParam(unit, fx::kEffectTempoBasePrm1 + word);
  }

  std::unique_ptr<UnitLibrary> effects;
  std::unique_ptr<FourUnitLibrary> scenes;
  CLibraryBase* libraries[CMixerMemory::kNumLibraries] = {};
};
using EffectRecall = Recalls<EffectConsole>;
using RememberingRecall = Recalls<RememberingConsole>;

TEST_F(EffectRecall, StartUpRegistersOnSceneAndEffectLibraries) {
  // Start-up set the units for the rate and took the tempo base; FREEZE values stay as they are.
  CLibraryBase* none[CMixerMemory::kNumLibraries] = {};
  SetFs(kFs96k);
  Load(1, kFreeze);
  SetTwo(1, 5, 200000);
  Load(3, kMonoDelay);
  SetTwo(3, 0, 20000);
  EXPECT_EQ(fx_comnInit(m.GetElementArray(), none), 0) << "no libraries to register on";
  EXPECT_EQ(Utility(2), 0);
  EXPECT_EQ(Utility(1), 1);
  EXPECT_EQ(TempoBase(3, 1), 20000 - 16384);
  SetFs(kFs48k);
  fx_comnInit(m.GetElementArray(), libraries);
  EXPECT_EQ(Utility(2), 1);
  EXPECT_EQ(Two(1, 5), 200000) << "start-up clips no FREEZE bounds";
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
  EXPECT_EQ(El(fx::kEffect).GetIndParam(1, fx::kEffectType), kFreeze);
  EXPECT_EQ(Two(1, 5), 131000);
  EXPECT_EQ(Two(1, 7), 131000);
  EXPECT_EQ(Two(1, 9), 131000);
  EXPECT_EQ(TempoBase(1, 1), 700) << "the tempo base follows the recalled program";

  Load(1, kFreeze);
  SetTwo(1, 5, 1000);
  SetTwo(1, 7, 5000);
  SetTwo(1, 9, 9000);
  ASSERT_EQ(effects->Store(0, 1, 61, kDirtyAll), kOk);
  ASSERT_EQ(effects->Recall(0, 1, 61, kDirtyAll), kOk);
  EXPECT_EQ(Two(1, 9), 5000);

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
  EXPECT_EQ(Utility(0), 1);
}

TEST_F(EffectRecall, FactoryProgramRecallTakesTheRaskelMakeUp) {
  ASSERT_EQ(effects->Recall(0, 0, presetSlot(kRaskel), kDirtyAll), kOk);
  EXPECT_EQ(El(fx::kEffect).GetIndParam(0, fx::kEffectType), kRaskel);
  EXPECT_EQ(Word(0, 11), Word(0, 1));
  EXPECT_EQ(Word(0, 12), Word(0, 1) + Word(0, 5));
  // With make-up on, the engine keeps the remembered sum.
  fx.SetParam(0, 6, 1, kDirtyAll);
  const int32_t sum = Word(0, 12);
  fx.SetParam(0, 4, Word(0, 1) - 100, kDirtyAll);
  EXPECT_EQ(Word(0, 1) + Word(0, 5), sum);
}

TEST_F(EffectRecall, OtherCallbackKindsChangeNothing) {
  Load(2, kPellix);
  SetWord(2, 13, 130);
  SetFs(kFs96k);
  ASSERT_EQ(Utility(2), 1);
  ASSERT_EQ(effects->Store(0, 2, 70, kDirtyAll), kOk);                   // kind 0
  ASSERT_EQ(effects->SetTitle(70, "Stored at 96k   ", kDirtyAll), kOk);  // kind 3
  ASSERT_EQ(effects->SetProtect(70, true, kDirtyAll), kOk);              // kind 5
  ASSERT_EQ(effects->Clear(71, kDirtyAll), kInvalidCheckSum);
  EXPECT_EQ(Utility(2), 1);
  SetFs(kFs44k1);
  fx_LibRecallCallBack(kLibCallbackStore,
                       CallbackParams{m.GetElementArray(), kDirtyAll, 70, 0, 2, 0});
  fx_ScnRecallCallBack(kLibCallbackSetData,
                       CallbackParams{m.GetElementArray(), kDirtyAll, 1, 0, 0, 0});
  EXPECT_EQ(Word(2, 13), 130);
  EXPECT_EQ(Utility(2), 1);
}

TEST_F(EffectRecall, FourUnitRecallFixesEveryUnit) {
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
  SetFs(kFs48k);
  ASSERT_EQ(scenes->Recall(0, 0, 3, kDirtyAll), kOk);
  EXPECT_EQ(Two(0, 5), 131000);
  EXPECT_EQ(Word(3, 1), 124);
  EXPECT_EQ(Utility(3), 1);
}

TEST_F(RememberingRecall, SurroundFixupsRunForTheRecalledUnitOnlyFromTheEffectLibrary) {
  // "ROOM ER" in unit 2 through the four-unit recall: the surround relations belong to unit 0.
  Load(2, kRoomEr);
  SetWord(2, fxsurr::kErxKey2Frm, 77);
  ASSERT_EQ(scenes->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scenes->Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Remembered(2, fxsurr::kRememberedFirst), 0);
  EXPECT_EQ(Remembered(2, fxsurr::kRememberedMark), 0);
  // The same program through the effect library into unit 2.
  ASSERT_EQ(effects->Store(0, 2, 90, kDirtyAll), kOk);
  ASSERT_EQ(effects->Recall(0, 2, 90, kDirtyAll), kOk);
  EXPECT_EQ(Remembered(2, fxsurr::kRememberedFirst), 77);
  EXPECT_EQ(Remembered(2, fxsurr::kRememberedMark), 1);
  // In unit 0 the four-unit recall takes them too.
  Load(0, kRoomEr);
  SetWord(0, fxsurr::kErxKey2Frm, 33);
  ASSERT_EQ(scenes->Store(0, 0, 4, kDirtyAll), kOk);
  ASSERT_EQ(scenes->Recall(0, 0, 4, kDirtyAll), kOk);
  EXPECT_EQ(Remembered(0, fxsurr::kRememberedFirst), 33);
}

TEST_F(EffectRecall, SurroundFixupsStoreNothingOnThisConsole) {
  Load(2, kRoomEr);
  SetWord(2, fxsurr::kErxKey2Frm, 77);
  ASSERT_EQ(effects->Store(0, 2, 90, kDirtyAll), kOk);
  ASSERT_EQ(effects->Recall(0, 2, 90, kDirtyAll), kOk);
  for (uint32_t p = 0; p < 4; ++p) EXPECT_EQ(El(fx::kEffectAdditional).GetIndParam(2, p), 0);
}

}  // namespace
}  // namespace mem::testing
