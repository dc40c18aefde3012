// Scene mode: a table of every scene element in build order is laid out like the scene edit
// buffer, and a parameter image is delivered row by row where it differs, with the pairing
// settings first and the effect units checked.
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <vector>

#include <memory/collection.h>
#include <memory/effect_types.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/element_table.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include "formats/mem_util.h"
#include "scenes/scene_tables.h"

namespace mem {
namespace {

// Every scene element, all channels and parameters, delivered (0xC000: channels 0 to count - 1).
std::vector<ElementTableRow> SceneRows(const CMixerMemory& m) {
  std::vector<ElementTableRow> rows;
  for (uint32_t global : ElemSeqTable) {
    const CElement* e = m.GetElement(global);
    if (!e->IsSceneElement() || e->GetNumParams() == 0) continue;
    const uint16_t flags = global == kSceneVersion ? 0x8000 : 0xC000;
    rows.push_back({static_cast<uint16_t>(e->GetNumChannels()), static_cast<uint16_t>(global),
                    static_cast<uint16_t>(e->GetNumParams() - 1), 0, flags, 0});
  }
  return rows;
}

class SceneCollection : public CCollectionBase {
 public:
  SceneCollection(CMixerMemory& m, const VersionTable& t) : CCollectionBase(m), table_(t) {}
  int Initialize() override {
    SetSceneMode(true);
    SetDirectWrite(true);
    return InitializeCollection(table_, 7, 7, 1);  // the scene layout's version
  }

 private:
  const VersionTable& table_;
};

class SceneMode : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(m.Initialize(), kOk);
    m.PowerOnReset();
    rows = SceneRows(m);
    table = {static_cast<uint32_t>(rows.size()), rows.data()};
    versions[7] = {&table, nullptr};
    ASSERT_EQ(scene.Initialize(), kOk);
    image.assign(m.GetEditBufferBase(), m.GetEditBufferBase() + scene.GetDataSize());
    for (uint32_t e = 0; e < kNumElementDesc; ++e) m.GetElement(e)->ResetAllParamDirty(kDirtyAll);
    m.GetElement(kBackupMemoryScene)->SetIndParamCoreComp(0, kMemSceneEditFlag, 0, false);
  }
  // Where a value of a scene element lies in the image.
  uint32_t At(uint32_t element, uint32_t channel, uint32_t param) {
    uint32_t offset = 0, size = 0, bit = 0;
    EXPECT_EQ(
        m.GetElement(element)->GetIndSceneParamAddressOffset(channel, param, offset, size, bit),
        kOk);
    return offset;
  }
  void PutImage16(uint32_t element, uint32_t channel, uint32_t param, uint16_t v) {
    mem_PutBE16(&image[At(element, channel, param)], v);
  }

  CMixerMemory m;
  std::vector<ElementTableRow> rows;
  ElementTable table{};
  VersionEntry versions[8]{};
  VersionTable versionTable{8, versions};
  SceneCollection scene{m, versionTable};
  std::vector<uint8_t> image;
};

TEST_F(SceneMode, TableOfTheSceneElementsIsTheEditBuffer) {
  EXPECT_EQ(scene.GetDataSize(), m.GetMemorySize(kMemoryKindSceneEdit));
  const VersionEntry& layout = *scene.GetVersionLayout(7);
  for (const ElementTableRow& row : rows) {
    const CElement* e = m.GetElement(row.element);
    for (uint32_t p = 0; p <= row.lastParam; ++p) {
      for (uint32_t c = 0; c < row.channels; ++c) {
        uint32_t offset = 0, bit = 0, width = 0, expected = 0, size = 0, expectedBit = 0;
        ASSERT_EQ(scene.GetIndParamOffset(layout, row.element, p, c, offset, bit, width), kOk);
        ASSERT_EQ(e->GetIndSceneParamAddressOffset(c, p, expected, size, expectedBit), kOk);
        ASSERT_EQ(offset, expected) << "element " << row.element << " param " << p;
        ASSERT_EQ(bit, expectedBit) << "element " << row.element << " param " << p;
      }
    }
  }
  // Collected raw, the edit buffer comes out as it is, checksum word aside.
  std::vector<uint8_t> block(scene.GetDataSize());
  ASSERT_EQ(scene.CollectParamsCore(0, block.data()), kOk);
  EXPECT_EQ(std::memcmp(block.data(), m.GetEditBufferBase(), block.size() - 2), 0);
}

TEST_F(SceneMode, DeliversOnlyWhatDiffersAndMarksTheSceneEdited) {
  // The first delivery settles the effect units' utility flags, which the check recomputes.
  ASSERT_EQ(scene.DeliverParamsWithEnableCore(0, kDirtyAll, true, image.data()), kOk);
  for (uint32_t e = 0; e < kNumElementDesc; ++e) m.GetElement(e)->ResetAllParamDirty(kDirtyAll);
  m.GetElement(kBackupMemoryScene)->SetIndParamCoreComp(0, kMemSceneEditFlag, 0, false);
  image.assign(m.GetEditBufferBase(), m.GetEditBufferBase() + scene.GetDataSize());

  ASSERT_EQ(scene.DeliverParamsWithEnableCore(0, kDirtyAll, true, image.data()), kOk);
  for (uint32_t e = 0; e < kNumElementDesc; ++e) {
    EXPECT_EQ(m.GetElement(e)->GetElementDirty(1u << 3), 0) << e;
  }
  EXPECT_EQ(m.GetElement(kBackupMemoryScene)->GetIndParam(0, kMemSceneEditFlag), 0);

  PutImage16(kInputFader, 5, kFader, 700);
  ASSERT_EQ(scene.DeliverParamsWithEnableCore(0, kDirtyAll, true, image.data()), kOk);
  EXPECT_EQ(m.GetElement(kInputFader)->GetIndParam(5, kFader), 700);
  EXPECT_EQ(m.GetElement(kInputFader)->GetIndParamDirty(5, kFader, 1u << 3, false), 1);
  EXPECT_EQ(m.GetElement(kInputFader)->GetIndParamDirty(4, kFader, 1u << 3, false), 0);
  EXPECT_EQ(m.GetElement(kBusFader)->GetElementDirty(1u << 3), 0);
  EXPECT_EQ(m.GetElement(kBackupMemoryScene)->GetIndParam(0, kMemSceneEditFlag), 1);
  // The edit flag is marked for the display and the editor, not to be sent (bits 2, 5 and 6).
  CElement& memory = *m.GetElement(kBackupMemoryScene);
  for (uint32_t bit : {3u, 4u}) {
    EXPECT_EQ(memory.GetIndParamDirty(0, kMemSceneEditFlag, 1u << bit, false), 1) << bit;
  }
  for (uint32_t bit : {2u, 5u, 6u}) {
    EXPECT_EQ(memory.GetIndParamDirty(0, kMemSceneEditFlag, 1u << bit, false), 0) << bit;
  }

  // The last value of an element (its last parameter on its last channel) counts as a change.
  CElement& eq = *m.GetElement(kInputEQ);
  const uint32_t last = eq.GetNumParams() - 1, channel = eq.GetNumChannels() - 1;
  const int32_t before = eq.GetIndParam(channel, last);
  image.assign(m.GetEditBufferBase(), m.GetEditBufferBase() + scene.GetDataSize());
  eq.SetIndParamCoreComp(channel, last, before == 0 ? 1 : 0, false);
  std::vector<uint8_t> changed(m.GetEditBufferBase(), m.GetEditBufferBase() + scene.GetDataSize());
  eq.SetIndParamCoreComp(channel, last, before, false);
  ASSERT_EQ(scene.DeliverParamsWithEnableCore(0, kDirtyAll, true, changed.data()), kOk);
  EXPECT_EQ(eq.GetIndParam(channel, last), before == 0 ? 1 : 0);
}

// With the group procs forced (a converted scene) every value goes through the checked write
// and its procs: a fader of a fader group moves the group's other faders with it.
TEST_F(SceneMode, ForcedGroupProcsWriteThroughTheProcs) {
  ASSERT_EQ(scene.DeliverParamsWithEnableCore(0, kDirtyAll, true, image.data()), kOk);
  CElement& fader = *m.GetElement(kInputFader);
  CElement& group = *m.GetElement(kInputGroup);
  for (uint32_t ch : {4u, 5u}) {
    group.SetIndParamCoreComp(ch, kInGroupFader1, 1, false);
    fader.SetIndParamCoreComp(ch, kFader, 500, false);
  }
  for (bool forced : {false, true}) {
    SCOPED_TRACE(forced ? "forced" : "direct");
    fader.SetIndParamCoreComp(4, kFader, 500, false);
    fader.SetIndParamCoreComp(5, kFader, 500, false);
    image.assign(m.GetEditBufferBase(), m.GetEditBufferBase() + scene.GetDataSize());
    PutImage16(kInputFader, 5, kFader, 700);
    const auto take = scene.TakeGroupProcForced(forced);
    ASSERT_EQ(scene.DeliverParamsWithEnableCore(0, kDirtyAll, true, image.data()), kOk);
    EXPECT_EQ(fader.GetIndParam(5, kFader), 700);
    EXPECT_EQ(fader.GetIndParam(4, kFader), forced ? 700 : 500);
  }
}

// The module counts a delivery reads hold for that delivery only.
TEST_F(SceneMode, ModuleCountsHoldForOneDelivery) {
  for (uint32_t kind = 0; kind < 3; ++kind) {
    const uint16_t count = scene.GetModuleNum(kind);
    PutImage16(kNumModules, 0, kind, static_cast<uint16_t>(count + 1));
    ASSERT_EQ(scene.DeliverParamsWithEnableCore(0, kDirtyAll, true, image.data()), kOk);
    EXPECT_EQ(scene.GetModuleNum(kind), count) << kind;
  }
}

// Every link of a pair or of a channel's dynamics and surround is delivered ahead of the rest.
TEST_F(SceneMode, EveryLinkIsDeliveredFirst) {
  const struct {
    uint32_t element, param, channel;
  } links[] = {
      {kInputPair, kPair, 6},           {kBusPair, kPair, 2},      {kAUXPair, kPair, 4},
      {kInputGate, kGateLink, 3},       {kInputComp, kCompLink, 3}, {kInputSurround, kSurroundLink, 5},
      {kBusComp, kCompLink, 1},         {kAUXComp, kCompLink, 1},
  };
  for (const auto& l : links) {
    SCOPED_TRACE(testing::Message() << "element " << l.element);
    CElement& e = *m.GetElement(l.element);
    const int32_t before = e.GetIndParam(l.channel, l.param);
    ASSERT_EQ(e.SetIndParamCoreComp(l.channel, l.param, before == 0 ? 1 : 0, false), kOk);
    std::vector<uint8_t> linked(m.GetEditBufferBase(),
                                m.GetEditBufferBase() + scene.GetDataSize());
    ASSERT_EQ(e.SetIndParamCoreComp(l.channel, l.param, before, false), kOk);
    ASSERT_EQ(scene.DeliverPreProcess(kDirtyAll, true, linked.data()), kOk);
    EXPECT_EQ(e.GetIndParam(l.channel, l.param), before == 0 ? 1 : 0);
  }
}

TEST_F(SceneMode, PairingSettingsComeFirst) {
  image[At(kInputPair, 6, kPair)] |= 1u << (6 % 8);
  ASSERT_EQ(scene.DeliverIndParam(kInputPair, kPair, kDirtyAll, image.data()), kOk);
  EXPECT_EQ(m.GetElement(kInputPair)->GetIndParam(6, kPair), 1);
  EXPECT_EQ(m.GetElement(kInputPair)->GetIndParamDirty(6, kPair, 1u << 3, false), 1);
  EXPECT_EQ(scene.DeliverIndParam(kSetupPreference, 0, kDirtyAll, image.data()), kOutOfRange);
}

// A program that cannot run in its unit keeps the unit's current program; the others get their
// utility flag from the check (0 for a unit not available at the sampling rate).
TEST_F(SceneMode, EffectUnitsAreCheckedBeforeDelivery) {
  CElement* effect = m.GetElement(kEffect);
  const int32_t unit2Param = effect->GetIndParam(2, fx::kEffectParam1);
  image[At(kEffect, 2, fx::kEffectType)] = 62;  // not loadable into unit 2
  PutImage16(kEffect, 2, fx::kEffectParam1, static_cast<uint16_t>(unit2Param + 1));
  image[At(kEffect, 0, fx::kEffectUtility)] = 0;
  m.GetElement(kBackupCurrentFs)->SetIndParam(0, fx::kCurrentFs, kFs96k, 0);

  ASSERT_EQ(scene.DeliverPreProcess(kDirtyAll, true, image.data()), kOk);
  EXPECT_EQ(image[At(kEffect, 2, fx::kEffectType)], effect->GetIndParam(2, fx::kEffectType));
  EXPECT_EQ(mem_GetBE16(&image[At(kEffect, 2, fx::kEffectParam1)]), unit2Param);
  EXPECT_EQ(image[At(kEffect, 0, fx::kEffectUtility)], 1);
  EXPECT_EQ(image[At(kEffect, 3, fx::kEffectUtility)], 0);  // unit 3 does not run at 96 kHz
}


// In the scene's own layout the pairing settings are in place before the first row a pair proc
// reads them for: with the group procs forced, a scene that parts two paired inputs gives each
// the group it holds, where the old pairing would have made the second's the first's.
TEST(SceneModeLayout, ThePairingIsInPlaceBeforeTheRowsThatFollowIt) {
  CMixerMemory m;
  ASSERT_EQ(m.Initialize(), kOk);
  m.PowerOnReset();
  SceneCollection scene(m, SceneVerTable);
  ASSERT_EQ(scene.Initialize(), kOk);
  CElement& pair = *m.GetElement(kInputPair);
  CElement& group = *m.GetElement(kInputGroup);
  const auto set = [&](int32_t paired, int32_t group1, int32_t group2) {
    for (uint32_t c : {0u, 1u}) ASSERT_EQ(pair.SetIndParamCoreComp(c, kPair, paired, false), kOk);
    ASSERT_EQ(group.SetIndParamCoreComp(0, 0, group1, false), kOk);
    ASSERT_EQ(group.SetIndParamCoreComp(1, 0, group2, false), kOk);
  };
  set(0, 1, 0);  // the scene: inputs 1 and 2 apart, input 1 alone in the first group
  const std::vector<uint8_t> image(m.GetEditBufferBase(),
                                   m.GetEditBufferBase() + scene.GetDataSize());
  set(1, 0, 0);  // now: paired, in no group
  {
    const auto forced = scene.TakeGroupProcForced(true);
    ASSERT_EQ(scene.DeliverParamsWithEnableCore(0, kDirtyAll, true, image.data()), kOk);
  }
  EXPECT_EQ(pair.GetIndParam(0, kPair), 0);
  EXPECT_EQ(group.GetIndParam(0, 0), 1);
  EXPECT_EQ(group.GetIndParam(1, 0), 0);
}

// A row may span more channels than its element has (a console with fewer of them): the
// channels past the element are stored as the parameter's default.
TEST(SceneModeRows, ChannelsPastTheElementAreStoredAsTheDefault) {
  CMixerMemory m;
  ASSERT_EQ(m.Initialize(), kOk);
  m.PowerOnReset();
  CElement& eq = *m.GetElement(kStereoEQ);
  ASSERT_EQ(eq.GetNumChannels(), 2u);
  for (uint32_t p = 0; p < eq.GetNumParams(); ++p) {
    for (uint32_t c = 0; c < 2; ++c) eq.SetIndParamCoreComp(c, p, 1, false);
  }
  const ElementTableRow rows[] = {{3, kStereoEQ, kEQLowQ, kEQLowQ, 0xC000, 0}};
  const ElementTable table{1, rows};
  VersionEntry versions[8]{};
  versions[7] = {&table, nullptr};
  const VersionTable versionTable{8, versions};
  SceneCollection scene(m, versionTable);
  ASSERT_EQ(scene.Initialize(), kOk);
  std::vector<uint8_t> block(scene.GetDataSize());
  ASSERT_EQ(scene.CollectParamsCore(0, block.data()), kOk);
  EXPECT_EQ(block[0], 1);
  EXPECT_EQ(block[1], 1);
  EXPECT_EQ(block[2], eq.GetIndParamDefault(kEQLowQ));
}
}  // namespace
}  // namespace mem
