// What follows a scene delivered into the live memory, beyond the delivered values: the states
// derived from the group assignments, the linked AUX pans and their marks, the surround mode
// and the fader solo release; and that none of it follows a delivery into a stored scene.
#include "procs/solo_kinds.h"
#include "scene_fixture.h"

namespace mem {
namespace {

class SceneFollowUps : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_EQ(scene->Recall(0, 0, 1, kDirtyAll), kOk);
  }
  void Core(uint32_t element, uint32_t channel, uint32_t param, int32_t value) {
    ASSERT_EQ(El(element).SetIndParamCoreComp(channel, param, value, false), kOk)
        << "element " << element << " channel " << channel << " param " << param;
  }
  void ResetDirty() {
    for (uint32_t e = 0; e < kNumElementDesc; ++e) El(e).ResetAllParamDirty(kDirtyAll);
  }
  bool Marked(uint32_t element, uint32_t channel, uint32_t param, uint32_t bit) {
    return El(element).GetIndParamDirty(channel, param, bit, false) == 1;
  }
};

// Without group masters every channel's group reference is its own fader again and every
// derived switch (the DSP's channel on, the solo total) is the channel's own switch: whatever
// stood there before the recall, on the first and on the last channel of every kind.
TEST_F(SceneFollowUps, DerivedGroupStatesAreRebuiltForEveryKindAndChannel) {
  struct Case {
    const char* what;
    uint32_t element, param;  // the derived value
    uint32_t source, sourceParam;  // what it is rebuilt from
    int32_t stale;
  };
  const Case cases[] = {
      {"input fader group reference", kInputGroup, kInGroupLevel, kInputFader, kFader, 123},
      {"bus fader group reference", kBusOutGroup, kBusGroupLevel, kBusFader, kFader, 123},
      {"stereo fader group reference", kStereoOutGroup, kBusGroupLevel, kStereoFader, kFader, 123},
      {"input channel on", kInputChannelDSPOn, 0, kInputChannelOn, kChannelOn, -1},
      {"bus channel on", kBusChannelDSPOn, 0, kBusChannelOn, kChannelOn, -1},
      {"stereo channel on", kStereoChannelDSPOn, 0, kStereoChannelOn, kChannelOn, -1},
      {"input solo total", kSetupSoloChOn, kSoloChTotalOn, kSetupSoloChOn, kSoloChOn, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t last = El(c.element).GetNumChannels() - 1;
    for (uint32_t channel : {0u, last}) {
      Core(c.source, channel, c.sourceParam, c.stale < 0 ? 1 : 700);
    }
    ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
    for (uint32_t channel : {0u, last}) {
      const int32_t source = Get(c.source, channel, c.sourceParam);
      Core(c.element, channel, c.param, c.stale < 0 ? 1 - source : c.stale);
    }
    ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
    for (uint32_t channel : {0u, last}) {
      EXPECT_EQ(Get(c.element, channel, c.param), Get(c.source, channel, c.sourceParam))
          << "channel " << channel;
    }
  }
}

// The AUX pans of a linked pair take the channel pans; only the channels whose AUX pan changed
// that way are marked.
TEST_F(SceneFollowUps, LinkedAUXPansThatChangeAreMarked) {
  for (uint32_t c = 0; c < 40; ++c) {
    Core(kInputChannelPan, c, kChannelPan, static_cast<int32_t>(c) - 20);
    Core(kInputAUXPan, c, 0, 5);
  }
  Core(kScenePanLink, 0, kPanLinkAUX0102, 1);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  ResetDirty();
  // The same scene again: no value is delivered, the link alone moves the AUX pans.
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  for (uint32_t c = 0; c < 40; ++c) {
    EXPECT_EQ(Get(kInputAUXPan, c, 0), static_cast<int32_t>(c) - 20) << c;
    EXPECT_EQ(Marked(kInputAUXPan, c, 0, kDirtyDisplayBit), c != 25) << c;
  }
}

// The surround mode's own work (leaving the surround modes releases the pan link key) is done
// when a recall changes the mode, and only then.
TEST_F(SceneFollowUps, TheSurroundModeWorkFollowsAChangeOfMode) {
  ASSERT_EQ(Get(kScenePanMode, 0, kPanModeChannel), 0);
  ASSERT_EQ(Get(kSceneSurroundMode, 0, kSurroundMode), 0);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);  // stereo
  Core(kSceneSurroundMode, 0, kSurroundMode, 1);
  ASSERT_EQ(scene->Store(0, 0, 3, kDirtyAll), kOk);  // a surround mode

  Core(kBackupKeySelect, 0, kKeySelectPanLink, 1);
  ASSERT_EQ(scene->Recall(0, 0, 3, kDirtyAll), kOk);
  EXPECT_EQ(Get(kBackupKeySelect, 0, kKeySelectPanLink), 1) << "the mode stayed";
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Get(kSceneSurroundMode, 0, kSurroundMode), 0);
  EXPECT_EQ(Get(kBackupKeySelect, 0, kKeySelectPanLink), 0) << "back to stereo";
  Core(kBackupKeySelect, 0, kKeySelectPanLink, 1);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Get(kBackupKeySelect, 0, kKeySelectPanLink), 1) << "stereo stayed";
}

// With the fader solo release on, the solo of every input whose fader is up goes, up to the
// last input, and so does the solo of every input group whose master is up, up to the last
// group; solos of faders and masters that are down stay.
TEST_F(SceneFollowUps, TheFaderSoloReleaseGoesToTheLastInputAndGroup) {
  for (uint32_t c : {0u, 20u, 39u}) Core(kInputFader, c, kFader, c == 20 ? 0 : 500);
  for (uint32_t g : {0u, 3u, 7u}) Core(kInFaderGrpMaster, g, 0, g == 3 ? 0 : 500);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  Core(kSetupSolo, 0, kSoloFaderRelease, 1);
  Core(kSetupSolo, 0, kSoloStatus, 0);
  for (uint32_t c : {0u, 20u, 39u}) Core(kSetupSoloChOn, c, kSoloChOn, 1);
  for (uint32_t g : {0u, 3u, 7u}) Core(kSetupGroupSoloChOn, g, 0, 1);
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  for (uint32_t c : {0u, 20u, 39u}) {
    EXPECT_EQ(Get(kSetupSoloChOn, c, kSoloChOn), c == 20 ? 1 : 0) << "input " << c;
  }
  for (uint32_t g : {0u, 3u, 7u}) {
    EXPECT_EQ(Get(kSetupGroupSoloChOn, g, 0), g == 3 ? 1 : 0) << "group " << g;
  }
}

// The solo state a release leaves behind is marked as a release's, not as a move of its own.
TEST_F(SceneFollowUps, TheSoloStateAfterAReleaseCarriesTheReleaseMark) {
  Core(kInputFader, 39, kFader, 500);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  Core(kInputFader, 39, kFader, 0);
  Edit(kSetupSoloChOn, 39, kSoloChOn, 1);
  ASSERT_NE(Get(kBackupSolo, 0, kSoloInOutLocal), kSoloKindAllOff);
  Core(kSetupSolo, 0, kSoloFaderRelease, 1);
  Core(kSetupSolo, 0, kSoloStatus, 0);
  ResetDirty();
  ASSERT_EQ(scene->Recall(0, 0, 2, kDirtyAll), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 39, kSoloChOn), 0);
  EXPECT_EQ(Get(kBackupSolo, 0, kSoloInOutLocal), kSoloKindAllOff);
  EXPECT_TRUE(Marked(kBackupSolo, 0, kSoloInOutLocal, 1u << 6));
}

// A scene of an older layout is delivered through the procs, value by value: a pair it holds
// ends with equal values on both sides, however the older scene had them.
TEST_F(SceneFollowUps, AConvertedSceneIsDeliveredThroughTheProcs) {
  Bytes v5 = OldImage(5, "Second Release  ");
  Put(v5, kInputPair, kPair, 0, 1);
  Put(v5, kInputPair, kPair, 1, 1);
  Put(v5, kInputFader, kFader, 0, 700);
  Put(v5, kInputFader, kFader, 1, 100);
  Put(v5, kInputEQ, kEQLowG, 0, 20);
  ASSERT_EQ(SetBlock(9, MakeBlock(v5)), kOk);
  ASSERT_EQ(scene->Recall(0, 0, 9, kDirtyAll), kOk);
  EXPECT_EQ(Get(kInputPair, 0, kPair), 1);
  EXPECT_EQ(Get(kInputFader, 0, kFader), Get(kInputFader, 1, kFader));
  EXPECT_EQ(Get(kInputEQ, 0, kEQLowG), Get(kInputEQ, 1, kEQLowG));
}

// A scene delivered into a buffer of the caller's leaves the live links, the pan link key and
// the solos alone.
TEST_F(SceneFollowUps, ADeliveryIntoABufferHasNoLiveFollowUps) {
  Core(kScenePanMode, 0, kPanModeChannel, 1);
  Core(kInputFader, 3, kFader, 500);
  ASSERT_EQ(scene->Store(0, 0, 2, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetInPatch(2, 5, kDirtyAll), kOk);
  ASSERT_EQ(scene->SetOutPatch(2, 6, kDirtyAll), kOk);
  Core(kScenePanMode, 0, kPanModeChannel, 0);
  Core(kBackupKeySelect, 0, kKeySelectPanLink, 1);
  Core(kSetupSolo, 0, kSoloFaderRelease, 1);
  Core(kSetupSolo, 0, kSoloStatus, 0);
  Core(kSetupSoloChOn, 3, kSoloChOn, 1);
  const Bytes live = Live();
  Bytes buffer(m.GetEditBufferBase(), m.GetEditBufferBase() + dataSize);
  ASSERT_EQ(scene->RecallToBuffer(0, 0, 2, buffer.data()), kOk);
  EXPECT_EQ(scene->GetCurrentInPatch(), 0);
  EXPECT_EQ(scene->GetCurrentOutPatch(), 0);
  EXPECT_EQ(Live(), live);
  EXPECT_EQ(Get(kBackupKeySelect, 0, kKeySelectPanLink), 1);
  EXPECT_EQ(Get(kSetupSoloChOn, 3, kSoloChOn), 1);
}

}  // namespace
}  // namespace mem
