// The scene memory's files at their limits: the room a rewrite may count on in a full memory,
// a write exactly at the free bytes, a file longer than the work buffer; the shadow copies and
// the bulk data of the undo slot when a file cannot be read or written.
#include <memory/mixer_memory.h>

#include "scene_fixture.h"

namespace mem {
namespace {

std::vector<uint32_t> kinds;
void RecordKind(uint32_t kind, CallbackParams /*params*/) {
  kinds.push_back(kind);
}

class SceneFiles : public SceneTest {
 protected:
  void TearDown() override { scene->SetLibraryCallbackProc(kLibCallbackAlways, nullptr); }
  // A scene that takes several sectors stored.
  void StoreALargeScene(uint16_t slot) {
    ScrambleInputs(77);
    ASSERT_EQ(scene->Store(0, 0, slot, kDirtyAll), kOk);
    ASSERT_GT(Block(slot).size(), 1024u);
  }
  // Fills all but less than a sector of what the scenes may take with a file of the test's own.
  void FillTheMemory() {
    WriteOwnFile(scene->FreeMemExceptUndo() / 512 * 512);
    ASSERT_LT(scene->FreeMemExceptUndo(), 512u);
  }
  void WriteFile(uint16_t file, const Bytes& bytes) {
    ASSERT_EQ(scene->WriteIfSpaceAvailable(file, static_cast<uint32_t>(bytes.size()),
                                           bytes.data()),
              kOk);
  }
};

// With the memory full, a scene of the same size still replaces itself: the room of the slot's
// own files counts (its shadow's too in scene auto mode), and the undo data has its reserve.
TEST_F(SceneFiles, AFullMemoryTakesARewriteOfTheSameSize) {
  struct Case {
    const char* what;
    bool autoMode;
    uint16_t slot;
  };
  for (const Case& c : {Case{"a scene", false, 2}, Case{"a scene and its shadow", true, 2},
                        Case{"a shadow alone", true, 102}}) {
    SCOPED_TRACE(c.what);
    m.PowerOnReset();
    SetPreference(17, c.autoMode ? 1 : 0);
    StoreALargeScene(2);
    FillTheMemory();
    const Bytes block = Block(c.slot);
    EXPECT_LT(scene->FreeMemExceptUndo(), block.size());
    EXPECT_EQ(SetBlock(c.slot, block), kOk);
    EXPECT_EQ(Block(c.slot), block);
    if (c.slot == 2) {
      // The store over it puts the previous scene into the undo data, out of its reserve.
      ASSERT_FALSE(scene->HasValidData(0));
      EXPECT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
      EXPECT_EQ(Block(2), block);
      EXPECT_TRUE(scene->HasValidData(0));
    }
  }
}

// A rewrite must leave at least one byte free: exactly the free bytes are refused.
TEST_F(SceneFiles, AWriteOfExactlyTheFreeBytesIsRefused) {
  const uint32_t free = scene->FreeMemExceptUndo();
  Bytes bytes(free, 0x5A);
  EXPECT_EQ(scene->WriteIfSpaceAvailable(5, free, bytes.data()), kFileNoRoom);
  EXPECT_TRUE(FileBytes(5).empty());
  EXPECT_EQ(scene->WriteIfSpaceAvailable(5, free - 1, bytes.data()), kOk);
  EXPECT_EQ(FileBytes(5).size(), free - 1);
}

// A file longer than the work buffer is never read into it: the bulk data, the expansion and
// a recall answer the error and deliver nothing.
TEST_F(SceneFiles, AFileLongerThanTheWorkBufferIsNotRead) {
  Bytes bytes(scene->GetWorkSize() + 1, 0x11);
  WriteFile(5, bytes);
  ASSERT_TRUE(scene->HasValidData(5));
  const uint8_t* address = nullptr;
  uint32_t size = 0;
  EXPECT_EQ(scene->GetDataInfo(5, address, size), kFileOutOfRange);
  EXPECT_EQ(size, 0u);
  Bytes image(scene->GetWorkSize());
  bool converted = false;
  EXPECT_EQ(scene->GetDataWithExpand(5, image.data(), converted), kFileOutOfRange);
  const Bytes live = Live();
  EXPECT_EQ(scene->Recall(0, 0, 5, kDirtyAll), kFileOutOfRange);
  EXPECT_EQ(Live(), live);
  // One byte less fits the buffer (it is no scene block, though).
  bytes.pop_back();
  WriteFile(5, bytes);
  EXPECT_EQ(scene->GetDataInfo(5, address, size), kOk);
  EXPECT_EQ(size, scene->GetWorkSize());
}

// Copies to and from the shadows stop at a file that cannot be read and say so; a shadow whose
// scene is empty is neither overwritten nor freed.
TEST_F(SceneFiles, ShadowCopiesStopAtAnUnreadableFileAndKeepShadowsOfEmptyScenes) {
  SetPreference(17, 1);
  Edit(kInputFader, 0, kFader, 300);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);
  ASSERT_EQ(SetBlock(105, Block(2)), kOk);  // a shadow of the empty scene 5
  ASSERT_FALSE(scene->HasValidData(5));
  Edit(kInputFader, 0, kFader, 400);
  ASSERT_EQ(scene->Store(0, 0, 4, kDirtyAll), kOk);
  const Bytes shadow4 = FileBytes(104);
  WriteFile(4, Bytes(scene->GetWorkSize() + 1, 0x11));  // scene 4 cannot be read whole
  EXPECT_EQ(scene->CopySceneShadow(0), kFileOutOfRange);
  EXPECT_EQ(FileBytes(104), shadow4);

  WriteFile(4, Block(3));
  ASSERT_EQ(scene->CopySceneShadow(0), kOk);
  EXPECT_EQ(FileBytes(104), Block(3));
  EXPECT_EQ(FileBytes(105), Block(2)) << "the shadow of an empty scene";
  ASSERT_EQ(scene->FreeShadow(), kOk);
  EXPECT_TRUE(FileBytes(102).empty());
  EXPECT_EQ(FileBytes(105), Block(2)) << "the shadow of an empty scene";
}

// The undo slot's bulk data: a block set there is expanded into the undo image and announced;
// when the undo file cannot be written the set answers the error and announces nothing. A
// block into an empty slot whose file is held is refused the same way.
TEST_F(SceneFiles, SetsIntoTheUndoSlotAndHeldFilesAnswerTheirResult) {
  Edit(kInputFader, 0, kFader, 300);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  const Bytes block = Block(2), image = Expanded(2);
  ASSERT_EQ(scene->SetLibraryCallbackProc(kLibCallbackAlways, RecordKind), 1);
  kinds.clear();
  ASSERT_EQ(SetBlock(0, block), kOk);
  EXPECT_EQ(UndoImage(), image);
  EXPECT_EQ(kinds, std::vector<uint32_t>{kLibCallbackSetData});

  Edit(kInputFader, 0, kFader, 400);
  ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);
  const Bytes undo = Undo();
  for (uint16_t slot : {uint16_t{0}, uint16_t{8}}) {
    SCOPED_TRACE(testing::Message() << "slot " << slot);
    kinds.clear();
    {
      CMemFileOpen holder(scene->GetFileSystem(), slot, CMemFile::kRead);
      ASSERT_EQ(holder.result(), kOk);
      EXPECT_EQ(SetBlock(slot, Block(3)), kFileAlreadyOpened);
    }
    EXPECT_EQ(Undo(), undo);
    EXPECT_TRUE(kinds.empty());
  }
  EXPECT_FALSE(scene->HasValidData(8));
}

// Data refused by the import leaves the live memory as it was.
TEST_F(SceneFiles, RefusedCurrentDataIsNotRecalled) {
  Edit(kInputFader, 0, kFader, 300);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  const Bytes block = Block(2);
  Edit(kInputFader, 0, kFader, 500);
  const Bytes live = Live(), undo = Undo();
  for (bool withUndo : {false, true}) {
    EXPECT_NE(scene->SetCurrentData(0, 0, kDirtyAll, block.data(), 10, withUndo), kOk);
    EXPECT_EQ(Live(), live);
    EXPECT_EQ(Undo(), undo);
  }
}

}  // namespace
}  // namespace mem
