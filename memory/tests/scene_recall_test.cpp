// Storing, recalling, undoing and clearing scenes: the undo data each one leaves, the memory
// element's now, last, edit flag and undo information, what follows a recall into the live
// memory, scene auto mode's shadows, and what a failure leaves.
#include <functional>
#include <string>

#include <memory/mixer_memory.h>

#include "scene_fixture.h"

namespace mem {
namespace {

std::vector<uint32_t> kinds;
void RecordKind(uint32_t kind, CallbackParams /*params*/) {
  kinds.push_back(kind);
}
std::vector<uint16_t> protectStates;
void RecordProtect(uint32_t kind, CallbackParams params) {
  if (kind == kLibCallbackProtect) protectStates.push_back(params.module);
}

// The scene memory's element: now, last, edit flag, undo kind and undo number.
struct State {
  int32_t now, last, edit, undoKind, undoNumber;
  bool operator==(const State&) const = default;
};

void PrintTo(const State& s, std::ostream* os) {
  *os << "{now " << s.now << ", last " << s.last << ", edit " << s.edit << ", undo kind "
      << s.undoKind << ", undo number " << s.undoNumber << "}";
}

// A recall re-derives what follows from a scene (group references, the effect units' utility
// flags): the tests start from a memory that one recall of scene 00 has brought in line, as on a
// console in use.
class SceneRecall : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
  }
  State Now() {
    return {Memory(kMemSceneNow), Memory(kMemSceneLast), Memory(kMemSceneEditFlag),
            Memory(kMemSceneUndoKind), Memory(kMemSceneUndoNum)};
  }
  int32_t Fader(uint32_t channel) { return Get(kInputFader, channel, kFader); }
  // Puts a damaged block (its stream cut short, the checksum still right) into a slot's file.
  void Damage(uint16_t slot) {
    Bytes block = Block(slot);
    ASSERT_GT(block.size(), 60u);
    block.resize(60);
    Seal(block);
    ASSERT_EQ(scene->WriteIfSpaceAvailable(scene->GetRawLib(slot),
                                           static_cast<uint32_t>(block.size()), block.data()),
              kOk);
  }
};

TEST_F(SceneRecall, StoreRecallUndoClearStateTable) {
  struct Step {
    const char* what;
    std::function<int()> run;
    State after;
    int32_t fader3;
  };
  const Step steps[] = {
      {"edit",
       [&] { return El(kInputFader).SetIndParamAndDirty(3, kFader, 500, kDirtyAll); },
       {1, 1, 1, 1, 1},
       500},
      {"store 2", [&] { return scene->Store(0, 0, 2, kDirtyAll); }, {2, 2, 0, 0, 2}, 500},
      {"edit",
       [&] { return El(kInputFader).SetIndParamAndDirty(3, kFader, 600, kDirtyAll); },
       {2, 2, 1, 0, 2},
       600},
      {"store 3", [&] { return scene->Store(0, 0, 3, kDirtyAll); }, {3, 3, 0, 0, 3}, 600},
      {"recall 2", [&] { return scene->Recall(0, 0, 2, kDirtyAll); }, {2, 2, 0, 1, 3}, 500},
      // The scene before the recall comes back: scene 3 as stored, so not edited.
      {"undo", [&] { return scene->Recall(0, 0, 0, kDirtyAll); }, {0, 0, 0, 2, 0}, 600},
      {"undo again", [&] { return scene->Recall(0, 0, 0, kDirtyAll); }, {0, 0, 0, 2, 0}, 500},
      {"clear 3", [&] { return scene->Clear(3, kDirtyAll); }, {3, 0, 0, 3, 3}, 500},
      {"undo the clear", [&] { return scene->Recall(0, 0, 0, kDirtyAll); }, {0, 0, 0, 2, 0}, 600},
      {"recall 2", [&] { return scene->Recall(0, 0, 2, kDirtyAll); }, {2, 2, 0, 1, 0}, 500},
      {"edit",
       [&] { return El(kInputFader).SetIndParamAndDirty(3, kFader, 700, kDirtyAll); },
       {2, 2, 1, 1, 0},
       700},
      // Undoing the undo brings the edits back; the undo slot is the last scene now.
      {"undo", [&] { return scene->Recall(0, 0, 0, kDirtyAll); }, {0, 0, 0, 2, 0}, 600},
      {"undo again", [&] { return scene->Recall(0, 0, 0, kDirtyAll); }, {0, 0, 0, 2, 0}, 700},
  };
  for (const Step& step : steps) {
    ASSERT_EQ(step.run(), kOk) << step.what;
    EXPECT_EQ(Now(), step.after) << step.what;
    EXPECT_EQ(Fader(3), step.fader3) << step.what;
  }
  EXPECT_FALSE(scene->HasValidData(3)) << "undoing a clear brings the scene back live only";
}

// Byte for byte: the edits leave the faders alone, whose group references every delivery derives
// from them again.
TEST_F(SceneRecall, UndoTwiceIsTheIdentity) {
  Edit(kInputEQ, 2, kEQHiMidG, 30);
  Edit(kInputChannelPan, 5, kChannelPan, -20);
  ASSERT_EQ(scene->Store(0, 0, 5, kDirtyAll), kOk);
  Edit(kInputEQ, 2, kEQHiMidG, -30);
  Edit(kInputChannelOn, 7, 0, 1 - Get(kInputChannelOn, 7, 0));
  ASSERT_EQ(scene->Store(0, 0, 6, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 5, kDirtyAll), kOk);
  Edit(kInputEQ, 1, kEQHiMidG, 12);
  const Bytes live = Live(), undo = UndoImage();
  ASSERT_NE(live, undo);
  ASSERT_EQ(scene->Undo(0, 0, 0, kDirtyAll), kOk);
  EXPECT_EQ(Live(), undo);
  EXPECT_EQ(UndoImage(), live);
  ASSERT_EQ(scene->Undo(0, 0, 0, kDirtyAll), kOk);
  EXPECT_EQ(Live(), live);
  EXPECT_EQ(UndoImage(), undo);
}

TEST_F(SceneRecall, UndoWithoutUndoDataIsRefused) {
  m.PowerOnReset();
  ASSERT_FALSE(scene->HasValidData(0));
  const Bytes live = Live();
  EXPECT_EQ(scene->Recall(0, 0, 0, kDirtyAll), kNotAvailable);
  EXPECT_EQ(Live(), live);
}

TEST_F(SceneRecall, StoreLeavesTheSceneUneditedAndLast) {
  Edit(kInputFader, 4, kFader, 404);
  ASSERT_EQ(Memory(kMemSceneEditFlag), 1);
  ASSERT_EQ(scene->Store(0, 0, 9, kDirtyAll), kOk);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 0);
  EXPECT_EQ(Memory(kMemSceneLast), 9);
  EXPECT_EQ(Expanded(9), Live());
  // Storing over a scene puts the scene it replaces into the undo data.
  const Bytes first = Expanded(9);
  Edit(kInputFader, 4, kFader, 505);
  ASSERT_EQ(scene->Store(0, 0, 9, kDirtyAll), kOk);
  EXPECT_EQ(UndoImage(), first);
}

TEST_F(SceneRecall, StoreRefusesProtectedAndReadOnlySlots) {
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetProtect(2, true, kDirtyAll), kOk);
  const Bytes undo = Undo(), stored = Block(2);
  const State state = Now();
  Edit(kInputFader, 0, kFader, 77);
  EXPECT_EQ(scene->Store(0, 0, 2, kDirtyAll), kProtected);
  EXPECT_EQ(scene->Store(0, 0, 1, kDirtyAll), kReadOnly);
  EXPECT_EQ(scene->Store(0, 0, 101, kDirtyAll), kOutOfRange);
  EXPECT_EQ(Undo(), undo);
  EXPECT_EQ(Block(2), stored);
  EXPECT_EQ(Now().undoKind, state.undoKind);
  EXPECT_EQ(Now().undoNumber, state.undoNumber);
  // A protected scene still recalls.
  EXPECT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
}

TEST_F(SceneRecall, RecallOfTheInitialDataCanBringFadersToNominal) {
  Edit(kInputFader, 6, kFader, 100);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  SetPreference(15, 1);
  int32_t value = 0;
  EXPECT_EQ(scene->ExtractIndParam(1, kInputFader, kFader, 6, value), kOk);
  EXPECT_EQ(value, CSceneMemory::kNominalFader);
  Bytes buffer(m.GetEditBufferBase(), m.GetEditBufferBase() + dataSize);
  const Bytes live = Live();
  ASSERT_EQ(scene->RecallToBuffer(0, 0, 1, buffer.data()), kOk);
  EXPECT_EQ(Live(), live) << "a recall into a buffer leaves the live memory";
  for (uint32_t e = 0; e < kNumElementDesc; ++e) El(e).ResetAllParamDirty(kDirtyAll);
  ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
  for (uint32_t c = 0; c < 40; ++c) {
    EXPECT_EQ(Fader(c), CSceneMemory::kNominalFader) << c;
    EXPECT_EQ(El(kInputFader).GetIndParamDirty(c, kFader, kDirtyDisplayBit, false), 1) << c;
    uint32_t offset = 0, size = 0, bit = 0;
    ASSERT_EQ(El(kInputFader).GetIndSceneParamAddressOffset(c, kFader, offset, size, bit), kOk);
    EXPECT_EQ(mem_GetBE16(&buffer[offset]), CSceneMemory::kNominalFader) << c;
  }
  SetPreference(15, 0);
  ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
  EXPECT_EQ(Fader(6), 0);

  // A channel kept by recall safe keeps its fader too (the global selection, preference 43).
  Edit(kInputFader, 6, kFader, 100);
  SetPreference(15, 1);
  SetPreference(43, 1);
  El(kGlobalRecallSafeEnable).SetIndParamCoreComp(0, kRecallSafeEnable, 1, false);
  El(kGlobalRecallSafeEnable).SetIndParamCoreComp(0, kRecallSafeMode, 1, false);
  El(kGlobalRecallSafeIn).SetIndParamCoreComp(6, 0, 1, false);
  ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
  for (uint32_t c = 0; c < 40; ++c) {
    EXPECT_EQ(Fader(c), c == 6 ? 100 : CSceneMemory::kNominalFader) << c;
  }
}

TEST_F(SceneRecall, RecallIntoABufferDeliversOnlyThere) {
  Edit(kInputFader, 8, kFader, 808);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  Edit(kInputFader, 8, kFader, 10);
  const Bytes live = Live(), undo = Undo();
  Bytes buffer(m.GetEditBufferBase(), m.GetEditBufferBase() + dataSize);
  ASSERT_EQ(scene->RecallToBuffer(0, 0, 2, buffer.data()), kOk);
  uint32_t offset = 0, size = 0, bit = 0;
  ASSERT_EQ(El(kInputFader).GetIndSceneParamAddressOffset(8, kFader, offset, size, bit), kOk);
  EXPECT_EQ(mem_GetBE16(&buffer[offset]), 808);
  EXPECT_EQ(Live(), live);
  EXPECT_EQ(Undo(), undo);
  EXPECT_EQ(m.GetCurrentSceneBase(), m.GetEditBufferBase());
  EXPECT_EQ(scene->RecallToBuffer(0, 0, 0, buffer.data()), kOutOfRange);
  EXPECT_EQ(scene->RecallToBuffer(0, 0, 30, buffer.data()), kInvalidCheckSum);
  EXPECT_EQ(scene->RecallToBuffer(0, 0, 2, nullptr), kNotAvailable);
}

TEST_F(SceneRecall, LinkedAUXPansFollowTheChannelPans) {
  for (uint32_t c = 0; c < 40; ++c) {
    El(kInputChannelPan).SetIndParamCoreComp(c, kChannelPan, static_cast<int32_t>(c) - 20, false);
    El(kInputAUXPan).SetIndParamCoreComp(c, 0, 5, false);
    El(kInputAUXPan).SetIndParamCoreComp(c, 2, 7, false);
    El(kInputAUXPan).SetIndParamCoreComp(c, kAUX1112Pan, 9, false);
  }
  El(kScenePanLink).SetIndParamCoreComp(0, kPanLinkAUX0102, 1, false);
  El(kScenePanLink).SetIndParamCoreComp(0, kPanLinkAUX1112, 1, false);  // the last link
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  for (uint32_t c = 0; c < 40; ++c) {
    EXPECT_EQ(Get(kInputAUXPan, c, 0), static_cast<int32_t>(c) - 20) << c;
    EXPECT_EQ(Get(kInputAUXPan, c, 2), 7) << c << ": AUX 5-6 is not linked";
    EXPECT_EQ(Get(kInputAUXPan, c, kAUX1112Pan), static_cast<int32_t>(c) - 20) << c;
  }
}

// After a recall into the live memory the output fader groups take the recalled faders as their
// references, and a solo stays on while the fader solo release is off.
TEST_F(SceneRecall, ALiveRecallRefreshesOutputReferencesAndKeepsSolosWithoutTheRelease) {
  El(kSceneOutputGroup).SetIndParamCoreComp(0, kOutFaderGroup1, 1, false);
  El(kBusOutGroup).SetIndParamCoreComp(2, kBusGroupFader1, 1, false);
  El(kBusFader).SetIndParamCoreComp(2, kFader, 700, false);
  El(kBusOutGroup).SetIndParamCoreComp(2, kBusGroupLevel, 100, false);  // stored stale
  El(kInputFader).SetIndParamCoreComp(3, kFader, 600, false);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  El(kSetupSoloChOn).SetIndParamCoreComp(3, kSoloChOn, 1, false);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Get(kBusOutGroup, 2, kBusGroupLevel), 700);
  EXPECT_EQ(Get(kSetupSoloChOn, 3, kSoloChOn), 1);
  // With the release on, the solo of a fader that is up goes.
  El(kSetupSolo).SetIndParamCoreComp(0, kSoloFaderRelease, 1, false);
  El(kSetupSolo).SetIndParamCoreComp(0, kSoloStatus, 0, false);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 3, kSoloChOn), 0);
}

// A recall marks what it changed for the display only, and in a pan mode other than independent
// it releases the surround pan link key.
TEST_F(SceneRecall, ARecallMarksForTheDisplayAndReleasesThePanLinkKey) {
  Edit(kInputFader, 4, kFader, 500);
  El(kScenePanMode).SetIndParamCoreComp(0, kPanModeChannel, 1, false);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  El(kInputFader).SetIndParamCoreComp(4, kFader, 200, false);
  El(kBackupKeySelect).SetIndParamCoreComp(0, kKeySelectPanLink, 1, false);
  El(kInputFader).ResetAllParamDirty(kDirtyAll);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Fader(4), 500);
  EXPECT_EQ(El(kInputFader).GetIndParamDirty(4, kFader, kDirtyDisplayBit, false), 1);
  for (uint32_t bit : {1u, 2u, 5u, 6u, 7u, 9u}) {
    EXPECT_EQ(El(kInputFader).GetIndParamDirty(4, kFader, 1u << bit, false), 0) << "bit " << bit;
  }
  EXPECT_EQ(Get(kBackupKeySelect, 0, kKeySelectPanLink), 0);
}

// An undo back to the state after a recalled scene marks the scene edited only where more than
// group levels differ from it: the group references and master settings of every kind of group,
// from the first byte of their range to the last, are no edit. With the fader group masters on,
// a delivery keeps the references as they come.
TEST_F(SceneRecall, AnUndoMarksTheSceneEditedOnlyBeyondTheGroupLevels) {
  El(kSceneInputGroup).SetIndParamCoreComp(0, kInFaderGrpMasterEnable, 1, false);
  El(kSceneOutputGroup).SetIndParamCoreComp(0, kOutFaderGrpMasterEnable, 1, false);
  ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);
  ASSERT_EQ(scene->Store(0, 0, CSceneMemory::kLastSceneSlot, kDirtyAll), kOk);
  struct Case {
    const char* what;
    uint32_t element, channel, param;
    int32_t value, edited;
  };
  const Case cases[] = {
      {"a stereo group level", kStereoOutGroup, 1, kBusGroupLevel, 400, 0},
      {"an AUX group level", kAUXOutGroup, 5, kBusGroupLevel, 300, 0},
      {"a bus group level", kBusOutGroup, 0, kBusGroupLevel, 300, 0},
      {"the first input's group level", kInputGroup, 0, kInGroupLevel, 300, 0},
      {"the last input's group level", kInputGroup, 39, kInGroupLevel, 300, 0},
      {"the output mute master switch", kSceneOutputGroup, 0, kOutMuteGrpMasterEnable, 1, 0},
      {"the input mute master switch", kSceneInputGroup, 0, kInMuteGrpMasterEnable, 1, 0},
      {"an input fader", kInputFader, 7, kFader, 600, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t before = Get(c.element, c.channel, c.param);
    ASSERT_EQ(scene->Recall(0, 0, CSceneMemory::kLastSceneSlot, kDirtyAll), kOk);
    ASSERT_EQ(El(c.element).SetIndParamCoreComp(c.channel, c.param, c.value, false), kOk);
    ASSERT_EQ(scene->Recall(0, 0, 3, kDirtyAll), kOk);
    ASSERT_EQ(scene->Recall(0, 0, 0, kDirtyAll), kOk);  // undo: back to the last scene and the change
    ASSERT_EQ(Get(c.element, c.channel, c.param), c.value);
    EXPECT_EQ(Memory(kMemSceneEditFlag), c.edited);
    ASSERT_EQ(El(c.element).SetIndParamCoreComp(c.channel, c.param, before, false), kOk);
  }
}

// An undo of a store brings the scene stored over back live: nothing recalled is named, so the
// live scene is not edited.
TEST_F(SceneRecall, AnUndoOfAStoreIsNoEdit) {
  Edit(kInputFader, 2, kFader, 222);
  ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);
  Edit(kInputFader, 2, kFader, 333);
  ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);
  ASSERT_EQ(Now().undoKind, kUndoStore);
  ASSERT_EQ(scene->Recall(0, 0, 0, kDirtyAll), kOk);
  EXPECT_EQ(Fader(2), 222);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 0);
}

TEST_F(SceneRecall, ClearingAndUndoingBringsTheSceneBackLive) {
  Edit(kInputFader, 2, kFader, 321);
  ASSERT_EQ(scene->Store(0, 0, 4, kDirtyAll), kOk);
  const Bytes stored = Expanded(4);
  Edit(kInputFader, 2, kFader, 5);
  ASSERT_EQ(scene->Clear(4, kDirtyAll), kOk);
  EXPECT_FALSE(scene->HasValidData(4));
  EXPECT_EQ(UndoImage(), stored);
  EXPECT_EQ(scene->Clear(4, kDirtyAll), kInvalidCheckSum);
  ASSERT_EQ(scene->Recall(0, 0, 0, kDirtyAll), kOk);
  EXPECT_EQ(Fader(2), 321);
  EXPECT_FALSE(scene->HasValidData(4));
}

TEST_F(SceneRecall, CallbacksOfEachOperation) {
  ASSERT_EQ(scene->SetLibraryCallbackProc(kLibCallbackAlways, RecordKind), 1);
  struct Case {
    const char* what;
    std::function<int()> run;
    std::vector<uint32_t> kinds;
  };
  const Case cases[] = {
      {"store into an empty slot",
       [&] { return scene->Store(0, 0, 2, kDirtyAll); },
       {kLibCallbackStore}},
      {"store over a scene",
       [&] { return scene->Store(0, 0, 2, kDirtyAll); },
       {kLibCallbackChanged, kLibCallbackStore}},
      {"recall",
       [&] { return scene->Recall(0, 0, 2, kDirtyAll); },
       {kLibCallbackChanged, kLibCallbackRecall}},
      {"undo",
       [&] { return scene->Recall(0, 0, 0, kDirtyAll); },
       {kLibCallbackChanged, kLibCallbackRecall}},
      {"set data", [&] { return SetBlock(3, Block(2)); }, {kLibCallbackSetData}},
      {"clear", [&] { return scene->Clear(3, kDirtyAll); }, {kLibCallbackClear}},
      {"sort", [&] { return scene->SortScene(2, 4, kDirtyAll); }, {CSceneMemory::kCallbackSorted}},
      {"a block of a library file",
       [&] {
         const Bytes block = Block(1);
         return scene->DeliverParamsExpandFromBuffer(0, 0, kDirtyAll, block.data(),
                                                     static_cast<uint32_t>(block.size()), true);
       },
       {kLibCallbackChanged, kLibCallbackRecall}},
  };
  for (const Case& c : cases) {
    kinds.clear();
    ASSERT_EQ(c.run(), kOk) << c.what;
    EXPECT_EQ(kinds, c.kinds) << c.what;
  }
  m.SetLibCallbackEnable(false);
  kinds.clear();
  ASSERT_EQ(scene->Store(0, 0, 5, kDirtyAll), kOk);
  EXPECT_TRUE(kinds.empty());
  m.SetLibCallbackEnable(true);
  scene->SetLibraryCallbackProc(kLibCallbackAlways, nullptr);
}

TEST_F(SceneRecall, AProtectChangeTellsItsNewState) {
  ASSERT_EQ(scene->Store(0, 0, 4, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetLibraryCallbackProc(kLibCallbackAlways, RecordProtect), 1);
  protectStates.clear();
  ASSERT_EQ(scene->SetProtect(4, true, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetProtect(4, false, kDirtyAll), kOk);
  scene->SetLibraryCallbackProc(kLibCallbackAlways, nullptr);
  EXPECT_EQ(protectStates, (std::vector<uint16_t>{1, 0}));
}

TEST_F(SceneRecall, ABlockFromALibraryFileIsRecalledWithUndo) {
  Edit(kInputFader, 11, kFader, 911);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  const Bytes block = Block(2), scene2 = Live();
  Edit(kInputFader, 11, kFader, 12);
  const Bytes before = Live(), undo = Undo();
  for (uint32_t size : {21u, scene->GetWorkSize() + 1}) {
    Bytes bytes(size, 0);
    std::memcpy(bytes.data(), block.data(), std::min<size_t>(size, block.size()));
    EXPECT_EQ(scene->DeliverParamsExpandFromBuffer(0, 0, kDirtyAll, bytes.data(), size, true),
              kWrongDataSize)
        << size;
    EXPECT_EQ(Live(), before);
    EXPECT_EQ(Undo(), undo);
  }
  // A block of the right size whose checksum does not hold changes nothing either.
  Bytes spoiled = block;
  spoiled[spoiled.size() / 2] ^= 0x40;
  EXPECT_EQ(scene->DeliverParamsExpandFromBuffer(0, 0, kDirtyAll, spoiled.data(),
                                                 static_cast<uint32_t>(spoiled.size()), true),
            kInvalidCheckSum);
  EXPECT_EQ(Live(), before);
  EXPECT_EQ(Undo(), undo);
  ASSERT_EQ(scene->DeliverParamsExpandFromBuffer(0, 0, kDirtyAll, block.data(),
                                                 static_cast<uint32_t>(block.size()), true),
            kOk);
  EXPECT_EQ(Fader(11), 911);
  EXPECT_EQ(UndoImage(), before);
}

// A scene linked to an input patch recalls it; a scene without a link leaves the patch as it is.
TEST_F(SceneRecall, LinkedPatchesFollowTheRecall) {
  CLibraryBase& patches = *m.GetLibrary(kLibraryInPatch);
  const int32_t factory = Get(kChannelInput, 0, 0);
  const int32_t patched = factory == 7 ? 8 : 7;
  Edit(kChannelInput, 0, 0, patched);
  ASSERT_EQ(patches.Store(0, 0, 5, kDirtyAll), kOk);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetInPatch(2, 5, kDirtyAll), kOk);
  Edit(kChannelInput, 0, 0, factory);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Get(kChannelInput, 0, 0), patched);
  EXPECT_EQ(scene->GetCurrentInPatch(), 5);
  EXPECT_EQ(Get(kBackupMemoryInPatch, 0, kMemInPatchLast), 5);
  ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
  EXPECT_EQ(scene->GetCurrentInPatch(), 0);
  EXPECT_EQ(Get(kChannelInput, 0, 0), patched);
}

// --- Scene auto mode

TEST_F(SceneRecall, AutoModeKeepsTheEditedSceneAsItsShadow) {
  SetPreference(17, 1);
  Edit(kInputFader, 0, kFader, 200);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(FileBytes(102), FileBytes(2)) << "the store is mirrored";
  Edit(kInputFader, 0, kFader, 300);
  ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  Edit(kInputFader, 0, kFader, 250);
  ASSERT_EQ(Memory(kMemSceneEditFlag), 1);

  // Leaving the edited scene keeps the edits in its shadow.
  ASSERT_EQ(scene->Recall(0, 0, 3, kDirtyAll), kOk);
  EXPECT_EQ(Fader(0), 300);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 0);
  EXPECT_NE(FileBytes(102), FileBytes(2));
  // Coming back takes the shadow, which differs from the stored scene: edited.
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Fader(0), 250);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 1);
  // Recalling the edited scene again discards the edits.
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Fader(0), 200);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 0);
  // Without the auto-mode flag a recall reads the stored scene.
  Edit(kInputFader, 0, kFader, 260);
  ASSERT_EQ(scene->Recall(0, 0, 3, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll & ~CSceneMemory::kRecallAutoMode), kOk);
  EXPECT_EQ(Fader(0), 200);

  // A patch link set in the auto mode reaches the shadow as well.
  ASSERT_EQ(scene->SetInPatch(2, 3, kDirtyAll), kOk);
  EXPECT_EQ(scene->GetInPatchFromBuffer(FileBytes(102).data()), 3);
  // The initial data has no shadow: leaving it edited backs nothing up.
  ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
  Edit(kInputFader, 0, kFader, 270);
  ASSERT_EQ(Memory(kMemSceneEditFlag), 1);
  ASSERT_EQ(scene->Recall(0, 0, 3, kDirtyAll), kOk);
  EXPECT_TRUE(FileBytes(101).empty());
}

// A scene stored before the mode came on has no shadow yet: its recall reads the stored scene.
TEST_F(SceneRecall, AScenewithoutShadowRecallsItsStoredData) {
  Edit(kInputFader, 0, kFader, 400);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  Edit(kInputFader, 0, kFader, 40);
  SetPreference(17, 1);
  ASSERT_TRUE(FileBytes(102).empty());
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Fader(0), 400);
}

// --- What a failure leaves

// Mirroring a store to its shadow fails: the slot keeps its scene, which the undo data holds
// too, and the error is answered.
TEST_F(SceneRecall, AStoreWhoseShadowFailsKeepsTheSlotsScene) {
  SetPreference(17, 1);
  Edit(kInputFader, 0, kFader, 150);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  const Bytes stored = FileBytes(2), shadow = FileBytes(102), image = Expanded(2);
  const State state = Now();
  Edit(kInputFader, 0, kFader, 151);
  {
    CMemFileOpen holder(scene->GetFileSystem(), 102, CMemFile::kRead);
    ASSERT_EQ(holder.result(), kOk);
    EXPECT_EQ(scene->Store(0, 0, 2, kDirtyAll), kFileAlreadyOpened);
  }
  EXPECT_EQ(FileBytes(2), stored);
  EXPECT_EQ(FileBytes(102), shadow);
  EXPECT_EQ(UndoImage(), image);
  EXPECT_EQ(Now().last, state.last);
  EXPECT_EQ(Now().edit, 1);
  // Into an empty slot the same failure leaves it empty.
  {
    CMemFileOpen holder(scene->GetFileSystem(), 108, CMemFile::kRead);
    EXPECT_EQ(scene->Store(0, 0, 8, kDirtyAll), kFileAlreadyOpened);
  }
  EXPECT_FALSE(scene->HasValidData(8));
}

// A slot whose stored data cannot be expanded is cleared without touching the undo data.
TEST_F(SceneRecall, ClearingADamagedSceneLeavesTheUndoData) {
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  Damage(3);
  const Bytes undo = Undo();
  const State state = Now();
  EXPECT_EQ(scene->Clear(3, kDirtyAll), kOk);
  EXPECT_FALSE(scene->HasValidData(3));
  EXPECT_EQ(Undo(), undo);
  EXPECT_EQ(Now().undoKind, state.undoKind);
  EXPECT_EQ(Now().undoNumber, state.undoNumber);
}

// A recall that cannot read its scene delivers nothing and changes nothing else either.
TEST_F(SceneRecall, ARecallThatCannotReadItsSceneChangesNothing) {
  Edit(kInputFader, 0, kFader, 10);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  Edit(kInputFader, 0, kFader, 20);
  ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  Edit(kInputFader, 0, kFader, 30);
  Damage(3);
  const Bytes live = Live(), undo = Undo();
  const State state = Now();
  ASSERT_EQ(scene->SetLibraryCallbackProc(kLibCallbackAlways, RecordKind), 1);
  kinds.clear();
  EXPECT_EQ(scene->Recall(0, 0, 3, kDirtyAll), kWrongDataSize);
  EXPECT_EQ(Live(), live);
  EXPECT_EQ(Undo(), undo);
  EXPECT_EQ(Now().last, state.last);
  EXPECT_EQ(Now().edit, 1);
  EXPECT_EQ(Now().undoKind, state.undoKind);
  EXPECT_EQ(Now().undoNumber, state.undoNumber);
  EXPECT_TRUE(kinds.empty());
  EXPECT_FALSE(m.GetRecalling());
  EXPECT_FALSE(m.GetSceneRecalling());
  EXPECT_EQ(scene->GetDeliverFilter(), nullptr);
  scene->SetLibraryCallbackProc(kLibCallbackAlways, nullptr);
}

// --- The factory state

TEST_F(SceneRecall, ThePowerOnResetLeavesScene00AndNothingElse) {
  ASSERT_EQ(scene->Store(0, 0, 20, kDirtyAll), kOk);
  ASSERT_EQ(scene->SortScene(20, 30, kDirtyAll), kOk);
  m.PowerOnReset();
  EXPECT_TRUE(scene->HasValidData(1));
  for (uint16_t slot = 0; slot <= CSceneMemory::kLastShadowSlot; ++slot) {
    ASSERT_EQ(scene->HasValidData(slot), slot == 1) << slot;
  }
  for (uint16_t slot = 0; slot < CSceneMemory::kNumScene; ++slot) {
    ASSERT_EQ(scene->GetRawLib(slot), slot);
  }
  char title[kTitleBufferSize];
  ASSERT_EQ(scene->GetTitle(1, title), kOk);
  EXPECT_EQ(std::string(title), "Initial Data    ");
  EXPECT_EQ(Expanded(1), Live());
  EXPECT_EQ(Memory(kMemSceneNow), 1);
  EXPECT_EQ(Memory(kMemSceneLast), 1);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 0);
  EXPECT_EQ(scene->GetCurrentInPatch(), 0);
  EXPECT_EQ(scene->GetCurrentOutPatch(), 0);
  const uint32_t blockSectors = static_cast<uint32_t>((Block(1).size() + 511) / 512);
  EXPECT_EQ(scene->FreeMem(), 512u * (1026 - blockSectors));
}

// A store refused for lack of room changes neither the undo data nor the undo information, over a
// stored scene or into an empty slot.
TEST_F(SceneRecall, AStoreRefusedForRoomLeavesTheUndoData) {
  // Slot 2 holds a small scene (an image of zeros), smaller than the live one by over a sector.
  ASSERT_EQ(SetBlock(2, MakeBlock(OldImage(CSceneMemory::kCurrentVersion, "Small scene     "))),
            kOk);
  CMemFile& fs = scene->GetFileSystem();
  WriteOwnFile(fs.FreeMem() - 512);
  ScrambleInputs(2024);
  const Bytes undo = Undo();
  const State state = Now();
  ASSERT_EQ(scene->SetLibraryCallbackProc(kLibCallbackAlways, RecordKind), 1);
  for (uint16_t slot : {uint16_t{2}, uint16_t{3}}) {
    SCOPED_TRACE(testing::Message() << "slot " << slot);
    const Bytes stored = Block(slot);
    kinds.clear();
    EXPECT_EQ(scene->Store(0, 0, slot, kDirtyAll), kNotEnoughMemory);
    EXPECT_EQ(Block(slot), stored);
    EXPECT_EQ(Undo(), undo);
    EXPECT_EQ(Now().undoKind, state.undoKind);
    EXPECT_EQ(Now().undoNumber, state.undoNumber);
    EXPECT_EQ(Now().last, state.last);
    EXPECT_EQ(Now().edit, 1);
    EXPECT_TRUE(kinds.empty());
  }
  EXPECT_FALSE(scene->HasValidData(3));
  scene->SetLibraryCallbackProc(kLibCallbackAlways, nullptr);
}

// The undo data cannot be written: the clear stops with the scene kept and the undo data and
// information as they were. Once it can, the clear goes through.
TEST_F(SceneRecall, AClearWhoseUndoWriteFailsKeepsTheScene) {
  Edit(kInputFader, 0, kFader, 111);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
  const Bytes stored = Block(2), image = Expanded(2), undo = Undo();
  const State state = Now();
  ASSERT_EQ(scene->SetLibraryCallbackProc(kLibCallbackAlways, RecordKind), 1);
  kinds.clear();
  {
    CMemFileOpen holder(scene->GetFileSystem(), CSceneMemory::kUndoFile, CMemFile::kRead);
    ASSERT_EQ(holder.result(), kOk);
    EXPECT_EQ(scene->Clear(2, kDirtyAll), kFileAlreadyOpened);
  }
  EXPECT_TRUE(scene->HasValidData(2));
  EXPECT_EQ(Block(2), stored);
  EXPECT_EQ(Undo(), undo);
  EXPECT_EQ(Now().undoKind, state.undoKind);
  EXPECT_EQ(Now().undoNumber, state.undoNumber);
  EXPECT_TRUE(kinds.empty());

  EXPECT_EQ(scene->Clear(2, kDirtyAll), kOk);
  EXPECT_FALSE(scene->HasValidData(2));
  EXPECT_EQ(UndoImage(), image);
  EXPECT_EQ(Now().undoKind, kUndoClear);
  EXPECT_EQ(Now().undoNumber, 2);
  scene->SetLibraryCallbackProc(kLibCallbackAlways, nullptr);
}

// In scene auto mode a block set into a slot is mirrored to its shadow; when that fails the slot
// gets its previous block back (an empty slot stays empty) and nothing else changes.
TEST_F(SceneRecall, ASetDataWhoseShadowFailsPutsThePreviousBlockBack) {
  SetPreference(17, 1);
  Edit(kInputFader, 0, kFader, 150);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  Edit(kInputFader, 0, kFader, 250);
  ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(Memory(kMemSceneEditFlag), 0);
  const Bytes other = Block(3);
  ASSERT_EQ(scene->SetLibraryCallbackProc(kLibCallbackAlways, RecordKind), 1);
  for (uint16_t slot : {uint16_t{2}, uint16_t{8}}) {
    SCOPED_TRACE(testing::Message() << "slot " << slot);
    const Bytes stored = FileBytes(slot), shadow = FileBytes(slot + 100);
    kinds.clear();
    {
      CMemFileOpen holder(scene->GetFileSystem(), slot + 100, CMemFile::kRead);
      ASSERT_EQ(holder.result(), kOk);
      EXPECT_EQ(SetBlock(slot, other), kFileAlreadyOpened);
    }
    EXPECT_EQ(FileBytes(slot), stored);
    EXPECT_EQ(FileBytes(slot + 100), shadow);
    EXPECT_TRUE(kinds.empty());
    EXPECT_EQ(Memory(kMemSceneEditFlag), 0);
  }
  EXPECT_FALSE(scene->HasValidData(8));

  // With the shadow free the block goes to both; the recalled scene is now edited.
  EXPECT_EQ(SetBlock(2, other), kOk);
  EXPECT_EQ(FileBytes(2), other);
  EXPECT_EQ(FileBytes(102), other);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 1);
  scene->SetLibraryCallbackProc(kLibCallbackAlways, nullptr);
}

}  // namespace
}  // namespace mem
