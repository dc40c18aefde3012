// Queries and header changes of stored scenes at their edges: the last slot and link, files
// shorter than a header or a block, scenes that cannot be expanded, the initial data; the marks
// the scene memory leaves on its element and the recall mark the procs see.
#include <memory/mixer_memory.h>

#include "scene_fixture.h"

namespace mem {
namespace {

std::vector<uint32_t> kinds;
void RecordKind(uint32_t kind, CallbackParams /*params*/) {
  kinds.push_back(kind);
}
CMixerMemory* sMixer = nullptr;
int sSeenRecalling = -1;
int NoteSceneRecalling(CElement** /*elements*/, uint32_t /*element*/, uint32_t /*param*/,
                       uint32_t /*channel*/, int32_t /*value*/, uint32_t /*flags*/) {
  sSeenRecalling = sMixer->GetSceneRecalling() ? 1 : 0;
  return 1;
}

class SceneHeaders : public SceneTest {
 protected:
  void TearDown() override { scene->SetLibraryCallbackProc(kLibCallbackAlways, nullptr); }
  void WriteFile(uint16_t file, const Bytes& bytes) {
    ASSERT_EQ(scene->WriteIfSpaceAvailable(file, static_cast<uint32_t>(bytes.size()),
                                           bytes.data()),
              kOk);
  }
  std::string StoredTitle(uint16_t file) {
    const Bytes bytes = FileBytes(file);
    return bytes.size() < 16 ? std::string() : std::string(bytes.begin(), bytes.begin() + 16);
  }
  bool EditMarked() {
    return El(kBackupMemoryScene).GetIndParamDirty(0, kMemSceneEditFlag, kDirtyDisplayBit, false) ==
           1;
  }
};

// The last scene slot is a scene like the others: its bulk data is its own file, a sort moves
// its raw entry like any other, and the last patch link is kept on both sides.
TEST_F(SceneHeaders, TheLastSlotAndTheLastLinkAreKept) {
  SetPreference(17, 1);
  Edit(kInputFader, 0, kFader, 100);
  ASSERT_EQ(scene->Store(0, 0, 100, kDirtyAll), kOk);
  Edit(kInputFader, 0, kFader, 200);
  ASSERT_EQ(scene->Store(0, 0, 99, kDirtyAll), kOk);
  ASSERT_EQ(SetBlock(200, Block(99)), kOk);  // the last shadow unlike its scene
  EXPECT_EQ(Block(100), FileBytes(100));
  EXPECT_EQ(Block(200), FileBytes(200));
  ASSERT_NE(FileBytes(100), FileBytes(200));

  ASSERT_EQ(scene->SetInPatch(100, CSceneMemory::kMaxPatchLink, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetOutPatch(100, CSceneMemory::kMaxPatchLink, kDirtyAll), kOk);
  uint8_t link = 0;
  EXPECT_EQ(scene->GetInPatch(100, link), kOk);
  EXPECT_EQ(link, CSceneMemory::kMaxPatchLink);
  EXPECT_EQ(scene->GetOutPatch(100, link), kOk);
  EXPECT_EQ(link, CSceneMemory::kMaxPatchLink);

  const Bytes last = Block(100);
  ASSERT_EQ(scene->SortScene(100, 50, kDirtyAll), kOk);
  EXPECT_EQ(scene->GetRawLib(50), 100);
  EXPECT_EQ(Block(50), last);
  EXPECT_EQ(Block(100), FileBytes(scene->GetRawLib(100))) << "the entry moved to the last slot";
  int32_t value = 0;
  EXPECT_EQ(scene->ExtractIndParam(50, kInputFader, kFader, 0, value), kOk);
  EXPECT_EQ(value, 100);
  bool converted = false;
  Bytes image(scene->GetWorkSize());
  EXPECT_EQ(scene->GetDataWithExpand(201, image.data(), converted), kOutOfRange);
}

// Files too short for a header or a block are refused by the header queries and changes, which
// leave them as they are; a scene that does not expand gives no values.
TEST_F(SceneHeaders, ShortAndDamagedFilesAreRefused) {
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  const Bytes block = Block(2);
  const Bytes header19(block.begin(), block.begin() + 19), block21(block.begin(), block.begin() + 21);
  WriteFile(5, header19);
  uint8_t link = 7;
  EXPECT_EQ(scene->GetInPatch(5, link), kNotAvailable);
  EXPECT_EQ(link, 0);
  WriteFile(5, block21);
  EXPECT_EQ(scene->SetTitle(5, "Mine", kDirtyAll), kNotAvailable);
  EXPECT_EQ(FileBytes(5), block21);

  Bytes damaged = block;
  damaged.resize(60);
  Seal(damaged);
  WriteFile(6, damaged);
  int32_t value = 0;
  EXPECT_EQ(scene->ExtractIndParam(6, kInputFader, kFader, 0, value), kWrongDataSize);

  // A checksum word alone reads as itself.
  const uint8_t word[2] = {0x12, 0x34};
  uint16_t expected = 0;
  std::memcpy(&expected, word, 2);
  EXPECT_EQ(scene->GetCheckSumBuf(word, 2), expected);
}

// A new title goes to the shadow of the scene too in scene auto mode, and becomes the current
// title only for the last recalled scene.
TEST_F(SceneHeaders, ANewTitleReachesTheShadowAndOnlyTheLastScenesCurrentTitle) {
  SetPreference(17, 1);
  ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);  // the last scene
  ASSERT_EQ(scene->SetTitle(2, "Verse", kDirtyAll), kOk);
  EXPECT_EQ(StoredTitle(102), "Verse           ");
  EXPECT_EQ(FileBytes(102), FileBytes(2));
  ASSERT_EQ(scene->SetTitle(3, "Chorus", kDirtyAll), kOk);
  char live[kTitleBufferSize];
  (void)scene->GetCurrentTitle(live);
  EXPECT_EQ(std::string(live), "Verse           ");
}

// The initial data cannot be protected, defaulted or changed: each refusal says so and
// announces nothing.
TEST_F(SceneHeaders, TheInitialDataRefusesProtectionAndDefaults) {
  const Bytes initial = Block(1);
  ASSERT_EQ(scene->SetLibraryCallbackProc(kLibCallbackAlways, RecordKind), 1);
  kinds.clear();
  EXPECT_EQ(scene->SetProtect(1, true, kDirtyAll), kReadOnly);
  EXPECT_EQ(scene->SetLibAttribute(1, 1), kReadOnly);
  EXPECT_EQ(scene->SetDefault(1), kReadOnly);
  EXPECT_EQ(scene->GetProtect(1), 0);
  EXPECT_EQ(Block(1), initial);
  EXPECT_TRUE(kinds.empty());
}

// A protect change whose header cannot be rewritten (a block of whole sectors and no free byte
// left: a rewrite must leave one) answers the error and announces nothing.
TEST_F(SceneHeaders, AProtectChangeThatCannotBeWrittenIsNotAnnounced) {
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  Bytes sector = Block(2);
  sector.insert(sector.end() - 2, 512 - sector.size(), 0);
  Seal(sector);
  ASSERT_EQ(SetBlock(2, sector), kOk);
  WriteOwnFile(scene->GetFileSystem().FreeMem() - 512);
  ASSERT_EQ(scene->FreeMemExceptUndo(), 0u);
  ASSERT_EQ(scene->SetLibraryCallbackProc(kLibCallbackAlways, RecordKind), 1);
  kinds.clear();
  EXPECT_EQ(scene->SetProtect(2, true, kDirtyAll), kFileNoRoom);
  EXPECT_EQ(scene->GetProtect(2), 0);
  EXPECT_EQ(Block(2), sector);
  EXPECT_TRUE(kinds.empty());
}

// A slot set to its default holds the default values under the initial data's title.
TEST_F(SceneHeaders, ADefaultSceneHasTheInitialTitle) {
  Edit(kInputFader, 0, kFader, 300);
  ASSERT_EQ(scene->Store(0, 0, 5, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetTitle(5, "Mine", kDirtyAll), kOk);
  ASSERT_EQ(scene->SetDefault(5), kOk);
  EXPECT_EQ(StoredTitle(5), "Initial Data    ");
  int32_t value = -1;
  EXPECT_EQ(scene->ExtractIndParam(5, kInputFader, kFader, 0, value), kOk);
  EXPECT_EQ(value, El(kInputFader).GetIndParamDefault(kFader));
}

// Conversions start from scene 00 only when it is of the current version; an older scene 00
// gives the defaults instead.
TEST_F(SceneHeaders, AnOlderScene00IsNoStartForAConversion) {
  Bytes old = OldImage(5, "Older Initial   ");
  Put(old, kInputFader, kFader, 0, 700);
  WriteFile(1, MakeBlock(old));
  Bytes start(dataSize), defaults(scene->GetWorkSize());
  ASSERT_EQ(scene->GetInitialData(start.data(), dataSize, 0), kOk);
  EXPECT_EQ(mem_GetBE16(&start[16]), CSceneMemory::kCurrentVersion);
  ASSERT_EQ(scene->SetDefault(5), kOk);
  bool converted = false;
  ASSERT_EQ(scene->GetDataWithExpand(5, defaults.data(), converted), kOk);
  EXPECT_TRUE(std::equal(start.begin() + 20, start.end() - 2, defaults.begin() + 20));
}

// The edit flag's changes are marked for the display, whoever makes them: a store, and new data
// for the last recalled scene, also when the new block has the old length, or holds the same
// stream at another length.
TEST_F(SceneHeaders, EditFlagChangesAreMarked) {
  Edit(kInputFader, 0, kFader, 300);
  ASSERT_TRUE(Memory(kMemSceneEditFlag) == 1);
  El(kBackupMemoryScene).ResetAllParamDirty(kDirtyAll);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 0);
  EXPECT_TRUE(EditMarked());

  // A block of the same length with another value: the fader moved by one.
  const Bytes stored = Block(2);
  Bytes other;
  for (int32_t fader = 301; fader < 400 && other.empty(); ++fader) {
    Edit(kInputFader, 0, kFader, fader);
    const Bytes live = Live();
    Bytes image(live.begin(), live.end());
    image.resize(dataSize);
    Bytes block(scene->GetWorkSize());
    const uint32_t length = scene->CompressToBuffer(image.data(), block.data());
    block.resize(length);
    if (length == stored.size()) other = block;
  }
  ASSERT_FALSE(other.empty()) << "no fader value compresses to the same length";
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(Memory(kMemSceneEditFlag), 0);
  El(kBackupMemoryScene).ResetAllParamDirty(kDirtyAll);
  ASSERT_EQ(SetBlock(2, other), kOk);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 1);
  EXPECT_TRUE(EditMarked());

  // The stored stream with two more bytes before the checksum, then the plain block again.
  Bytes longer = stored;
  longer.insert(longer.end() - 2, {0, 0});
  Seal(longer);
  ASSERT_EQ(SetBlock(2, longer), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(Memory(kMemSceneEditFlag), 0);
  ASSERT_EQ(SetBlock(2, stored), kOk);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 1);
}

// While a scene is delivered the mixer memory says a scene recall is going on.
TEST_F(SceneHeaders, ADeliveryRunsUnderTheSceneRecallMark) {
  Edit(kInputFader, 0, kFader, 300);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  const Bytes block = Block(2);
  Edit(kInputFader, 0, kFader, 100);
  sMixer = &m;
  sSeenRecalling = -1;
  scene->SetDeliverFilter(NoteSceneRecalling);
  ASSERT_EQ(scene->DeliverParamsExpandFromBuffer(0, 0, kDirtyAll, block.data(),
                                                 static_cast<uint32_t>(block.size()), false),
            kOk);
  scene->SetDeliverFilter(nullptr);
  EXPECT_EQ(sSeenRecalling, 1);
  EXPECT_FALSE(m.GetSceneRecalling());
}

}  // namespace
}  // namespace mem
