// Scene auto mode: which copy a recall reads, when leaving a scene backs it up to its shadow,
// and how the edit flag after a recall from a shadow compares the shadow with the stored block.
#include "scene_fixture.h"

namespace mem {
namespace {

class SceneAutoMode : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
    SetPreference(17, 1);
    Edit(kInputFader, 0, kFader, 200);
    ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
    Edit(kInputFader, 0, kFader, 300);
    ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);
    primary = Block(2);
  }
  int32_t Fader() { return Get(kInputFader, 0, kFader); }
  // Scene 2's block with fader 1 at another value that compresses to the same length.
  Bytes SameLengthOther() {
    Bytes image = Expanded(2);
    image.resize(dataSize);
    for (int32_t value = 1; value < 400; ++value) {
      mem_PutBE16(&image[FaderOffset(1)], static_cast<uint16_t>(value));
      Bytes block(scene->GetWorkSize());
      const uint32_t length = scene->CompressToBuffer(image.data(), block.data());
      block.resize(length);
      if (block.size() == primary.size() && block != primary) return block;
    }
    ADD_FAILURE() << "no value compresses to the same length";
    return primary;
  }
  uint32_t FaderOffset(uint32_t channel) {
    uint32_t offset = 0, size = 0, bit = 0;
    EXPECT_EQ(El(kInputFader).GetIndSceneParamAddressOffset(channel, kFader, offset, size, bit),
              kOk);
    return offset;
  }
  // Recalls scene 3, then scene 2 from its shadow.
  void BackToScene2() {
    ASSERT_EQ(scene->Recall(0, 0, 3, kDirtyAll), kOk);
    ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  }

  Bytes primary;
};

// The edit flag after a recall from a shadow: a shadow equal to the stored block is no edit,
// even where only the primary is protected (its attribute and checksum are its own); a shadow of
// the same length with other bytes, or of another length, is.
TEST_F(SceneAutoMode, TheEditFlagComparesTheShadowWithTheStoredBlock) {
  ASSERT_EQ(FileBytes(102), primary);
  ASSERT_EQ(scene->SetProtect(2, true, kDirtyAll), kOk);
  ASSERT_NE(FileBytes(2), FileBytes(102));
  BackToScene2();
  EXPECT_EQ(Memory(kMemSceneEditFlag), 0) << "protected, shadow as stored";
  ASSERT_EQ(scene->SetProtect(2, false, kDirtyAll), kOk);

  const Bytes other = SameLengthOther();
  ASSERT_EQ(SetBlock(102, other), kOk);
  BackToScene2();
  EXPECT_EQ(Memory(kMemSceneEditFlag), 1) << "same length, other bytes";

  // The stored block followed by two more bytes: the same prefix, another length.
  Bytes longer = primary;
  longer.insert(longer.end(), {0, 0});
  Seal(longer);
  ASSERT_EQ(SetBlock(102, longer), kOk);
  BackToScene2();
  EXPECT_EQ(Fader(), 200);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 1) << "another length";
}

// The edit flag compares the blocks up to the checksum: a shadow differing from the stored block
// in one of the last two bytes before the checksum (bits the stream does not use, so the scene
// reads the same) is another block, whether or not the primary is protected.
TEST_F(SceneAutoMode, TheLastBytesBeforeTheChecksumAreCompared) {
  const size_t n = primary.size();
  for (bool protect : {false, true}) {
    for (size_t back : {size_t{4}, size_t{3}}) {
      SCOPED_TRACE(testing::Message() << (protect ? "protected" : "unprotected") << ", byte "
                                      << n - back);
      Bytes shadow = primary;
      shadow[n - back] ^= 1;
      Seal(shadow);
      ASSERT_EQ(SetBlock(102, shadow), kOk);
      ASSERT_EQ(Expanded(102), Expanded(2)) << "the same scene";
      ASSERT_EQ(scene->SetProtect(2, protect, kDirtyAll), kOk);
      BackToScene2();
      EXPECT_EQ(Memory(kMemSceneEditFlag), 1);
      ASSERT_EQ(scene->SetProtect(2, false, kDirtyAll), kOk);
    }
  }
}

// Recalling the edited scene again reads its stored block and leaves the edits in its shadow;
// recalled once more while it is not edited, the scene comes from its shadow. Leaving a scene
// that is not edited writes nothing to its shadow.
TEST_F(SceneAutoMode, ACleanLastSceneReadsItsShadowAndIsNotBackedUp) {
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  Edit(kInputFader, 1, kFader, 111);
  ASSERT_EQ(scene->Recall(0, 0, 3, kDirtyAll), kOk);  // the edits go to the shadow
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(Get(kInputFader, 1, kFader), 111);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);  // edited: the stored block
  ASSERT_EQ(Get(kInputFader, 1, kFader), 0);
  ASSERT_EQ(Memory(kMemSceneEditFlag), 0);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);  // not edited: the shadow
  EXPECT_EQ(Get(kInputFader, 1, kFader), 111);
  EXPECT_EQ(Memory(kMemSceneEditFlag), 1);

  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(Memory(kMemSceneEditFlag), 0);
  const Bytes shadow = FileBytes(102);
  ASSERT_NE(shadow, FileBytes(2));
  ASSERT_EQ(scene->Recall(0, 0, 3, kDirtyAll), kOk);
  EXPECT_EQ(FileBytes(102), shadow);
}

}  // namespace
}  // namespace mem
