// Channel copy and paste with a stored scene while the scene memory browses it (its now number
// differs from its last): the copy reads the stored scene, the paste rewrites it and leaves the
// current settings alone; read-only, protected and empty scenes are refused; older layouts are
// expanded into a buffer of the work size; the global copy and its undo store.
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>

#include <memory/channel_copy.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include "scene_fixture.h"
#include "scenes/scene_tables.h"

namespace mem {
namespace {

class SceneCopy : public SceneTest {
 protected:
  CChCopy& Copy() { return *m.GetChCopy(); }
  CGlobalCopy& Global() { return *m.GetGlobalCopy(); }
  void Raw(uint32_t element, uint32_t channel, uint32_t param, int32_t value) {
    ASSERT_EQ(El(element).SetIndParamCoreComp(channel, param, value, false), kOk);
  }
  // The scene list shows `now` while `last` is the scene recalled or stored last.
  void Browse(uint16_t now, uint16_t last) {
    Raw(kBackupMemoryScene, 0, kMemSceneNow, now);
    Raw(kBackupMemoryScene, 0, kMemSceneLast, last);
  }
  void Select(uint32_t channel) { Raw(kBackupKeySelect, 0, kKeySelectSelCh, channel); }
  // Every value of every element other than the scene memory's own (kBackupMemoryScene).
  std::vector<int32_t> LiveValues() {
    std::vector<int32_t> values;
    for (uint32_t e = 0; e < kNumElementDesc; ++e) {
      if (e == kBackupMemoryScene) continue;
      const CElement& el = El(e);
      for (uint32_t c = 0; c < el.GetNumChannels(); ++c) {
        for (uint32_t p = 0; p < el.GetNumParams(); ++p) values.push_back(Get(e, c, p));
      }
    }
    return values;
  }
  int32_t Stored(uint16_t slot, uint32_t element, uint32_t param, uint32_t channel) {
    int32_t value = -1;
    EXPECT_EQ(scene->ExtractIndParam(slot, element, param, channel, value), kOk);
    return value;
  }
  // Where a scene element's value lies in the scene image.
  uint32_t Offset(uint32_t element, uint32_t channel, uint32_t param) {
    uint32_t offset = 0, size = 0, bit = 0;
    EXPECT_EQ(El(element).GetIndSceneParamAddressOffset(channel, param, offset, size, bit), kOk);
    return offset;
  }
};

TEST_F(SceneCopy, CopyReadsTheBrowsedSceneAndLeavesTheCurrentSettings) {
  Raw(kInputFader, 2, kFader, 600);
  Raw(kInputEQ, 2, kEQLowG, 50);
  ASSERT_EQ(scene->Store(0, 0, 5, kDirtyAll), kOk);
  Raw(kInputFader, 2, kFader, 100);
  Raw(kInputEQ, 2, kEQLowG, 10);
  Browse(5, 2);
  Select(2);
  const auto live = LiveValues();
  ASSERT_TRUE(Copy().SourceIsScene());
  ASSERT_EQ(Copy().Copy(), kOk);
  EXPECT_EQ(LiveValues(), live);
  EXPECT_EQ(m.GetCurrentSceneBase(), m.GetEditBufferBase());

  // Pasted into the current settings once the list is back on the last scene.
  Browse(2, 2);
  ASSERT_EQ(Copy().ChannelPaste(9, false, kDirtyAll), kOk);
  EXPECT_EQ(Get(kInputFader, 9, kFader), 600);
  EXPECT_EQ(Get(kInputEQ, 9, kEQLowG), 50);
}

TEST_F(SceneCopy, PasteRewritesTheBrowsedSceneOnly) {
  Raw(kInputFader, 9, kFader, 100);
  ASSERT_EQ(scene->Store(0, 0, 6, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetTitle(6, "Verse           ", kDirtyAll), kOk);
  Raw(kInputFader, 2, kFader, 800);
  ASSERT_EQ(Copy().ChannelCopy(2, false), kOk);
  const Bytes before = Expanded(6);
  Browse(6, 3);
  Select(9);
  Raw(kBackupMemoryScene, 0, kMemSceneEditFlag, 0);
  const auto live = LiveValues();
  ASSERT_TRUE(Copy().DstIsScene());
  ASSERT_EQ(Copy().Paste(), kOk);

  EXPECT_EQ(LiveValues(), live);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 0) << "the current scene was not edited";
  EXPECT_EQ(m.GetCurrentSceneBase(), m.GetEditBufferBase());
  EXPECT_EQ(Stored(6, kInputFader, kFader, 9), 800);
  // Nothing else of the scene moved: only the fader's bytes differ.
  const Bytes after = Expanded(6);
  ASSERT_EQ(after.size(), before.size());
  const uint32_t fader = Offset(kInputFader, 9, kFader);
  for (uint32_t i = 0; i < after.size(); ++i) {
    if (i == fader || i == fader + 1) continue;
    EXPECT_EQ(after[i], before[i]) << "byte " << i;
  }
  char title[kTitleBufferSize];
  ASSERT_EQ(scene->GetTitle(6, title), kOk);
  EXPECT_STREQ(title, "Verse           ");
}

TEST_F(SceneCopy, RefusedScenesStayAsTheyWere) {
  ASSERT_EQ(scene->Store(0, 0, 7, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetProtect(7, true, kDirtyAll), kOk);
  ASSERT_FALSE(scene->HasValidData(8));
  Raw(kInputFader, 2, kFader, 800);
  ASSERT_EQ(Copy().ChannelCopy(2, false), kOk);
  struct Case {
    uint16_t now;
    uint32_t channel;
    int result;
  };
  const Case cases[] = {
      {7, 4, kProtected},      // protected
      {1, 4, kReadOnly},       // scene 00, the initial data
      {8, 4, kNotAvailable},   // empty
      {7, 48, kDifferentKind}, // an input's settings for a bus: refused first
  };
  for (const Case& c : cases) {
    const Bytes block = Block(c.now);
    const auto live = LiveValues();
    Browse(c.now, 3);
    EXPECT_EQ(Copy().ChannelPaste(c.channel, true, kDirtyAll), c.result) << "scene " << c.now;
    EXPECT_EQ(Block(c.now), block) << "scene " << c.now;
    EXPECT_EQ(LiveValues(), live) << "scene " << c.now;
    EXPECT_EQ(m.GetCurrentSceneBase(), m.GetEditBufferBase());
    EXPECT_TRUE(Copy().HasValidData());
  }
  // Nothing to copy from an empty scene, nor from one that does not expand; the buffer is left
  // empty.
  Browse(8, 3);
  EXPECT_EQ(Copy().ChannelCopy(2, true), kNotAvailable);
  EXPECT_FALSE(Copy().HasValidData());
  ASSERT_EQ(Copy().ChannelCopy(2, false), kOk);
  Bytes damaged = Block(7);
  damaged.resize(60);
  Seal(damaged);
  ASSERT_EQ(scene->WriteIfSpaceAvailable(9, static_cast<uint32_t>(damaged.size()), damaged.data()),
            kOk);
  Browse(9, 3);
  EXPECT_EQ(Copy().ChannelCopy(2, true), kWrongDataSize);
  EXPECT_FALSE(Copy().HasValidData());
  EXPECT_EQ(m.GetCurrentSceneBase(), m.GetEditBufferBase());
}

// A scene of an older, larger layout expands to its own image before it is converted: the
// temporary image holds the work size (under AddressSanitizer a data-sized image overflows).
TEST_F(SceneCopy, AnOlderLargerSceneIsCopiedAndPastedThroughAWorkSizedImage) {
  Bytes v4 = OldImage(4, "Large Frame     ");
  Put(v4, kInputFader, kFader, 2, 700);
  Put(v4, kInputFader, kFader, 9, 300);
  ASSERT_EQ(SetBlock(12, MakeBlock(v4)), kOk);
  ASSERT_GT(scene->CalcDataSize(SceneVerTable.versions[4]), dataSize);
  Browse(12, 3);
  ASSERT_EQ(Copy().ChannelCopy(2, true), kOk);
  Browse(3, 3);
  ASSERT_EQ(Copy().ChannelPaste(5, false, kDirtyAll), kOk);
  EXPECT_EQ(Get(kInputFader, 5, kFader), 700);

  // Pasted back into the old scene, which is then stored in this console's layout.
  Browse(12, 3);
  ASSERT_EQ(Copy().ChannelPaste(9, true, kDirtyAll), kOk);
  uint16_t version = 0;
  ASSERT_EQ(scene->GetVersion(12, version), kOk);
  EXPECT_EQ(version, CSceneMemory::kCurrentVersion);
  EXPECT_EQ(Stored(12, kInputFader, kFader, 9), 700);
  EXPECT_EQ(Stored(12, kInputFader, kFader, 2), 700);
  char title[kTitleBufferSize];
  ASSERT_EQ(scene->GetTitle(12, title), kOk);
  EXPECT_STREQ(title, "Large Frame     ");
}

TEST_F(SceneCopy, APasteIntoASceneAndEveryChangeOfSceneDataEmptiesTheGlobalUndo) {
  const uint8_t data[2] = {1, 2};
  ASSERT_EQ(scene->Store(0, 0, 4, kDirtyAll), kOk);
  ASSERT_EQ(Copy().ChannelCopy(2, false), kOk);
  ASSERT_EQ(Global().PushUndo(4, data, sizeof data), kOk);
  Browse(1, 3);
  ASSERT_EQ(Copy().Paste(), kReadOnly);
  EXPECT_EQ(Global().GetNumUndoInUse(), 1u) << "a refused paste keeps it";
  Browse(4, 3);
  ASSERT_EQ(Copy().Paste(), kOk);
  EXPECT_EQ(Global().GetNumUndoInUse(), 0u);

  ASSERT_EQ(Global().PushUndo(4, data, sizeof data), kOk);
  ASSERT_EQ(scene->Store(0, 0, 9, kDirtyAll), kOk);
  EXPECT_EQ(Global().GetNumUndoInUse(), 0u) << "a store";
  ASSERT_EQ(Global().PushUndo(4, data, sizeof data), kOk);
  ASSERT_EQ(scene->SortScene(9, 2, kDirtyAll), kOk);
  EXPECT_EQ(Global().GetNumUndoInUse(), 0u) << "a sort";
  ASSERT_EQ(Global().PushUndo(4, data, sizeof data), kOk);
  const Bytes block = Block(2);
  ASSERT_EQ(scene->SetData(30, block.data(), static_cast<uint32_t>(block.size()), kDirtyAll, false),
            kOk);
  EXPECT_EQ(Global().GetNumUndoInUse(), 0u) << "a set of data";
}

TEST_F(SceneCopy, TheGlobalCopyHoldsTheCurrentScene) {
  ASSERT_EQ(Global().GetCopyBufferSize(), dataSize);
  uint16_t module = 5;
  EXPECT_TRUE(Global().IsEmpty(module));
  EXPECT_EQ(module, 0);
  Raw(kInputFader, 11, kFader, 432);
  Browse(7, 3);  // browsing does not matter: the source is always the current scene
  ASSERT_EQ(Global().Copy(), kOk);
  EXPECT_FALSE(Global().IsEmpty(module));
  Bytes expected(dataSize);
  ASSERT_EQ(scene->CollectParamsToBuffer(0, 0, expected.data(), true), kOk);
  EXPECT_EQ(Bytes(Global().GetCopyBuffer(), Global().GetCopyBuffer() + dataSize), expected);
  EXPECT_EQ(Global().Paste(), kNotAvailable);
}

}  // namespace
}  // namespace mem
