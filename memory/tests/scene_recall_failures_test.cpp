// Scene operations that are refused or cannot write their files: the answer they give and what
// they leave (the live memory, the undo data, the memory element, the callbacks); and what a
// recall starts besides its delivery (the scene fade, recall safe for a library block).
#include <memory/mixer_memory.h>

#include "scene_fixture.h"

namespace mem {
namespace {

std::vector<uint32_t> kinds;
void RecordKind(uint32_t kind, CallbackParams /*params*/) {
  kinds.push_back(kind);
}
std::vector<uint32_t> fades;
void RecordFade(uint32_t flags) {
  fades.push_back(flags);
}

struct MemoryState {
  int32_t now, last, edit, undoKind, undoNumber;
  bool operator==(const MemoryState&) const = default;
};

class SceneFailures : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
    ASSERT_EQ(scene->SetLibraryCallbackProc(kLibCallbackAlways, RecordKind), 1);
  }
  void TearDown() override {
    scene->SetLibraryCallbackProc(kLibCallbackAlways, nullptr);
    for (uint32_t i = 0; i < CSceneMemory::kNumFadeCallbacks; ++i) {
      (void)scene->SetFadeTimeCallbackProc(i, nullptr);
    }
  }
  MemoryState State() {
    return {Memory(kMemSceneNow), Memory(kMemSceneLast), Memory(kMemSceneEditFlag),
            Memory(kMemSceneUndoKind), Memory(kMemSceneUndoNum)};
  }
  // Scenes 2 and 3 stored, scene 2 recalled and edited: a live memory unlike any scene.
  void TwoScenesAndAnEdit() {
    Edit(kInputFader, 0, kFader, 10);
    ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
    Edit(kInputFader, 0, kFader, 20);
    ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);
    ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
    Edit(kInputFader, 0, kFader, 30);
  }
  void WriteFile(uint16_t file, const Bytes& bytes) {
    ASSERT_EQ(scene->WriteIfSpaceAvailable(file, static_cast<uint32_t>(bytes.size()),
                                           bytes.data()),
              kOk);
  }
};

// Each of these is refused before anything is delivered or written. A refused undo has named
// the undo slot as the one operated on; the others are refused before naming any.
TEST_F(SceneFailures, RefusedRecallsStoresAndDeliveriesChangeNothing) {
  TwoScenesAndAnEdit();
  // Scene 3's file cut short (its checksum right), and an undo file of the right size whose
  // version is unknown (its links unlike the live ones).
  Bytes damaged = Block(3);
  damaged.resize(60);
  Seal(damaged);
  WriteFile(3, damaged);
  Bytes undo = Undo();
  mem_PutBE16(&undo[16], 0x77);
  scene->SetInPatchToBuffer(undo.data(), 9);
  scene->SetOutPatchToBuffer(undo.data(), 9);
  El(kBusOutGroup).SetIndParamCoreComp(0, kBusGroupLevel, 123, false);  // a stale reference
  Seal(undo);
  WriteFile(CSceneMemory::kUndoFile, undo);

  struct Case {
    const char* what;
    std::function<int()> run;
    int result;
    int32_t now;  // -1: as it was
  };
  const Case cases[] = {
      {"recall of an empty slot", [&] { return scene->Recall(0, 0, 30, kDirtyAll); },
       kInvalidCheckSum, -1},
      {"recall of the slot past the last", [&] { return scene->Recall(0, 0, 101, kDirtyAll); },
       kInvalidCheckSum, -1},
      {"store past the last slot", [&] { return scene->Store(0, 0, 101, kDirtyAll); },
       kOutOfRange, -1},
      {"undo of an unknown version", [&] { return scene->Recall(0, 0, 0, kDirtyAll); },
       kWrongVersion, 0},
      {"delivery past the last raw entry",
       [&] { return scene->DeliverParams(0, 0, 101, kDirtyAll); }, kOutOfRange, -1},
      {"delivery of an empty entry", [&] { return scene->DeliverParams(0, 0, 30, kDirtyAll); },
       kInvalidCheckSum, -1},
      {"delivery of a damaged entry", [&] { return scene->DeliverParams(0, 0, 3, kDirtyAll); },
       kWrongDataSize, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes live = Live(), before = Undo();
    MemoryState state = State();
    kinds.clear();
    EXPECT_EQ(c.run(), c.result);
    if (c.now >= 0) state.now = c.now;
    EXPECT_EQ(Live(), live);
    EXPECT_EQ(Undo(), before);
    EXPECT_EQ(State(), state);
    EXPECT_TRUE(kinds.empty());
  }
  // An undo file of another size than an image is refused the same way.
  undo.resize(dataSize - 2);
  WriteFile(CSceneMemory::kUndoFile, undo);
  const Bytes live = Live();
  EXPECT_EQ(scene->Recall(0, 0, 0, kDirtyAll), kWrongDataSize);
  EXPECT_EQ(Live(), live);
}

// The file a store or a clear must rewrite is held: the operation answers the error, the slot
// keeps its scene, the live scene stays edited and nothing is announced.
TEST_F(SceneFailures, AStoreOrClearThatCannotWriteTheSlotAnswersTheError) {
  TwoScenesAndAnEdit();
  const Bytes stored = Block(2);
  const MemoryState state = State();
  kinds.clear();
  {
    CMemFileOpen holder(scene->GetFileSystem(), CSceneMemory::kUndoFile, CMemFile::kRead);
    ASSERT_EQ(holder.result(), kOk);
    EXPECT_EQ(scene->Store(0, 0, 0, kDirtyAll), kFileAlreadyOpened);
  }
  EXPECT_EQ(State().last, state.last);
  EXPECT_EQ(State().edit, 1);
  EXPECT_TRUE(kinds.empty());
  {
    CMemFileOpen holder(scene->GetFileSystem(), 2, CMemFile::kRead);
    ASSERT_EQ(holder.result(), kOk);
    EXPECT_NE(scene->Clear(2, kDirtyAll), kOk);
  }
  EXPECT_TRUE(scene->HasValidData(2));
  EXPECT_EQ(Block(2), stored);
  EXPECT_TRUE(kinds.empty());
}

// A recall whose undo data cannot be replaced still recalls, and leaves the undo information
// naming what the undo data holds.
TEST_F(SceneFailures, ARecallThatCannotWriteItsUndoKeepsTheUndoInformation) {
  TwoScenesAndAnEdit();
  const Bytes undo = Undo();
  const MemoryState state = State();
  kinds.clear();
  {
    CMemFileOpen holder(scene->GetFileSystem(), CSceneMemory::kUndoFile, CMemFile::kRead);
    ASSERT_EQ(holder.result(), kOk);
    EXPECT_EQ(scene->Recall(0, 0, 3, kDirtyAll), kOk);
  }
  EXPECT_EQ(Get(kInputFader, 0, kFader), 20);
  EXPECT_EQ(Undo(), undo);
  EXPECT_EQ(State().undoKind, state.undoKind);
  EXPECT_EQ(State().undoNumber, state.undoNumber);
  EXPECT_EQ(kinds, std::vector<uint32_t>{kLibCallbackRecall});
}

// In scene auto mode clearing a scene clears its shadow too.
TEST_F(SceneFailures, ClearingInAutoModeClearsTheShadow) {
  SetPreference(17, 1);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_FALSE(FileBytes(102).empty());
  ASSERT_EQ(scene->Clear(2, kDirtyAll), kOk);
  EXPECT_TRUE(FileBytes(102).empty());
  EXPECT_FALSE(scene->HasValidData(102));
}

// Every recall into the live memory starts the scene fade through each callback with the
// recall's flags; a refused recall starts none. There are four callbacks.
TEST_F(SceneFailures, ARecallStartsTheSceneFade) {
  EXPECT_EQ(scene->SetFadeTimeCallbackProc(3, RecordFade), kOk);
  EXPECT_EQ(scene->SetFadeTimeCallbackProc(CSceneMemory::kNumFadeCallbacks, RecordFade),
            kOutOfRange);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  fades.clear();
  ASSERT_EQ(scene->Recall(0, 0, 2, 0x15), kOk);
  EXPECT_EQ(fades, std::vector<uint32_t>{0x15});
  fades.clear();
  const Bytes block = Block(2);
  ASSERT_EQ(scene->DeliverParamsExpandFromBuffer(0, 0, 0x16, block.data(),
                                                 static_cast<uint32_t>(block.size()), true),
            kOk);
  EXPECT_EQ(fades, std::vector<uint32_t>{0x16});
  fades.clear();
  EXPECT_EQ(scene->Recall(0, 0, 30, kDirtyAll), kInvalidCheckSum);
  EXPECT_TRUE(fades.empty());
}

// A library block recalled with undo passes recall safe as a stored scene does; without undo it
// is delivered whole.
TEST_F(SceneFailures, ALibraryBlockWithUndoPassesRecallSafe) {
  Edit(kInputFader, 6, kFader, 600);
  Edit(kInputFader, 7, kFader, 700);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  const Bytes block = Block(2);
  SetPreference(43, 1);
  El(kGlobalRecallSafeEnable).SetIndParamCoreComp(0, kRecallSafeEnable, 1, false);
  El(kGlobalRecallSafeEnable).SetIndParamCoreComp(0, kRecallSafeMode, 1, false);
  El(kGlobalRecallSafeIn).SetIndParamCoreComp(6, 0, 1, false);
  for (bool withUndo : {true, false}) {
    SCOPED_TRACE(withUndo ? "with undo" : "without undo");
    El(kInputFader).SetIndParamCoreComp(6, kFader, 100, false);
    El(kInputFader).SetIndParamCoreComp(7, kFader, 100, false);
    ASSERT_EQ(scene->DeliverParamsExpandFromBuffer(0, 0, kDirtyAll, block.data(),
                                                   static_cast<uint32_t>(block.size()), withUndo),
              kOk);
    EXPECT_EQ(Get(kInputFader, 6, kFader), withUndo ? 100 : 600);
    EXPECT_EQ(Get(kInputFader, 7, kFader), 700);
  }
}

}  // namespace
}  // namespace mem
