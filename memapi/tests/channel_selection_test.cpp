// The memory API's numbering operations over the console model: element records for the wire,
// the refusal of local numbers beyond their type, and the current channel with its stereo sides,
// remote layer and internal layer.
#include "hub_fixture.h"

#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using hubtest::TestMemAPI;

class ChannelSelectionTest : public hubtest::HubFixture {
 protected:
  // Reads one key select value back through the ordinary parameter access, so the tests see what a
  // selection stored in the model and not just what the API reports.
  long key(unsigned long param) const {
    return api.getIndParam(mem::kBackupKeySelect, param, 0, 0);
  }

  TestMemAPI api;
};

TEST_F(ChannelSelectionTest, ElementRecordsForTheWire) {
  struct Case {
    unsigned long global;
    bool found;
    int local, type;
  };
  // A local number is the global index less the first index of its type: type 3 starts at 128, so
  // 257 gives 129, and type 4 starts at 258, so 414 gives 156. Index 415 has no record.
  const Case cases[] = {{0, true, 0, 1},     {105, true, 0, 2},  {257, true, 129, 3},
                        {414, true, 156, 4}, {415, false, 0, 0}, {9999, false, 0, 0}};
  for (const auto& c : cases) {
    memapi::NS_LookupUtility::element_s e;
    // The record starts with values that no case expects, so a successful lookup has to write all
    // three fields and a refused one can be seen to leave the element alone.
    e.element = 77;
    e.param = 9;
    e.type = 9;
    EXPECT_EQ(api.getLibBaseInfo(c.global, 12, e), c.found) << c.global;
    if (c.found) {
      EXPECT_EQ(e.element, c.local) << c.global;
      EXPECT_EQ(e.type, c.type) << c.global;
      EXPECT_EQ(e.param, 12) << c.global;
    } else {
      EXPECT_EQ(e.element, 77) << "left as it was";
    }
  }
  // Serials from 74 on are shifted by 48, so 80 becomes 128. Input outside the range is clamped
  // first: -5 gives 0, and 200 counts as 85, which gives 133.
  EXPECT_EQ(api.translateChannel(80), 128);
  EXPECT_EQ(api.translateChannel(-5), 0);
  EXPECT_EQ(api.translateChannel(200), 133);
  int kind = 0, number = 0, layer = 0;
  EXPECT_EQ(api.new_layerPos2Channel(2, 9, &kind, &number), 49);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(number, 1);
  // Serial 35 is the right side of the second stereo input: (35 - 32) / 2 = 1, and 16 + 1 = 17.
  // The layer is -1 because positions 16 to 19 are the same on every layer.
  EXPECT_EQ(api.new_channel2LayerPos2(35, &kind, &layer), 17);
  EXPECT_EQ(layer, -1);
}

TEST_F(ChannelSelectionTest, ALocalNumberBeyondItsTypeWritesNothing) {
  struct Case {
    int type, local, global;
  };
  // The cases pair the last local number of a type with the first one refused. Type 2 covers 105
  // to 127, so local 22 is accepted and 23 is not.
  const Case cases[] = {{1, 104, 104}, {1, 105, -1},  {2, 22, 127}, {2, 23, -1}, {3, 129, 257},
                        {3, 130, -1},  {4, 156, 414}, {4, 157, -1}, {5, 0, 415}, {5, 1, -1},
                        {0, 0, -1},    {6, 0, -1},    {1, -1, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(api.translateElementIndex(c.type, c.local), c.global) << c.type << "/" << c.local;

  // Type 2 local 23 would have landed on type 3's first element, the input channel patch.
  const long patch = api.getIndParam(128, 0, 0, 0);
  // The value differs from the stored one, so a write that spilled over to 105 + 23 = 128 would
  // show in the next read.
  EXPECT_EQ(api.setIndParam(2, 23, 0, 0, patch + 1, api.dirtyAllFlags()), mem::kOutOfRange);
  EXPECT_EQ(api.getIndParam(128, 0, 0, 0), patch);
  EXPECT_FALSE(api.documentDirty());

  // Type 3 element 11 is the meter setup, global 139.
  const long before = api.getIndParam(mem::kSetupMeterSetup, mem::kMeterSetupPeakHold, 0, 0);
  // Writing 1 - before turns 0 into 1 or 1 into 0, so the write has to change the value whatever
  // the default is.
  EXPECT_EQ(api.setIndParam(3, 11, mem::kMeterSetupPeakHold, 0, 1 - before, api.dirtyAllFlags()),
            0);
  EXPECT_EQ(api.getIndParam(mem::kSetupMeterSetup, mem::kMeterSetupPeakHold, 0, 0), 1 - before);
}

TEST_F(ChannelSelectionTest, SelectingAChannelWritesTheKeysAndFollowsTheLayer) {
  QSignalSpy changed(&api, &TMemAPIBasic::channelChanged);
  api.setCurrentChannel(20);
  EXPECT_EQ(api.currentChannel(), 20);
  // Each of the first two layers holds 16 input channels, so channel 20 is on layer 1.
  EXPECT_EQ(api.internalLayer(), 1);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 20);
  EXPECT_TRUE(
      api.getIndParamDirty(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0, api.mdFlags(), 0))
      << "the selection is sent";
  EXPECT_FALSE(api.documentDirty()) << "the selection is not part of the document";

  api.setCurrentChannel(50);
  EXPECT_EQ(api.internalLayer(), 2) << "masters sit on layer 2";

  // Stereo input 1 right: the side key first, then the channel.
  api.setCurrentChannel(33);
  // Stereo sides count from 0 for left, and 33 is the odd half of the pair 32/33, so its side key
  // is 1.
  EXPECT_EQ(key(mem::kKeySelectSelStIn1), 1);
  EXPECT_EQ(api.currentChannel(), 33);
  // The channel already selected: only the side changes, no new signal.
  changed.clear();
  api.setCurrentChannel(33);
  api.setCurrentChannel(56);
  EXPECT_EQ(key(mem::kKeySelectSelStereo), 0);
  api.setCurrentChannel(57);
  EXPECT_EQ(key(mem::kKeySelectSelStereo), 1);
  // The signals counted since the clear are those for 56 and 57; selecting 33 again added none.
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(ChannelSelectionTest, ARemoteChannelSelectsWithinTheRemoteLayer) {
  api.setCurrentChannel(7);
  // The spy is created after channel 7 is selected, so that selection's signal is not counted.
  QSignalSpy changed(&api, &TMemAPIBasic::channelChanged);
  api.setCurrentChannel(60);
  // The remote layer starts at serial 58, so 60 is stored as 60 - 58 = 2. The key and the layer
  // change, while the current channel stays at 7.
  EXPECT_EQ(key(mem::kKeySelectSelRmt1), 2);
  EXPECT_EQ(api.internalLayer(), 3);
  EXPECT_EQ(api.currentChannel(), 7);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(ChannelSelectionTest, ChannelsWithoutASelectionAreIgnored) {
  api.setCurrentChannel(12);
  // Serials 74 to 85 have a kind of their own but cannot be selected here. 85 would be number 11
  // of that block, so a stray write to the second remote key would leave a nonzero value.
  for (int serial : {-1, 74, 85, 86, 1000}) {
    api.setCurrentChannel(serial);
    EXPECT_EQ(api.currentChannel(), 12) << serial;
    EXPECT_EQ(key(mem::kKeySelectSelRmt2), 0) << serial;
  }
}

TEST_F(ChannelSelectionTest, PreferenceTwoOffKeepsTheSelectionFromTheConsole) {
  QVariant off(0);
  (void)api.preferences().setProperty(TSystemPreferences::kSendChannelSelection, off);
  api.setCurrentChannel(9);
  EXPECT_EQ(api.currentChannel(), 9);
  // The dirty flags are kept per receiver: with the preference off the key is still written and
  // marked for the display, but not for sending.
  EXPECT_FALSE(
      api.getIndParamDirty(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0, api.mdFlags(), 0));
  EXPECT_TRUE(
      api.getIndParamDirty(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0, api.lcdFlags(), 0))
      << "still shown";
}

TEST_F(ChannelSelectionTest, TheSelectedEffectUnitIsTheConsolesUnlessAWindowNamesOne) {
  EXPECT_EQ(api.selectedEffectUnit(), 0);
  (void)api.setIndParam(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0, 2, api.dirtyAllFlags(),
                        kPostToConsole);
  EXPECT_EQ(api.selectedEffectUnit(), 2);
  struct Case {
    int override_, unit;
  };
  // Units run from 0 to 3, so an override of 7 is limited to 3. The -1 case comes last because it
  // hands the choice back to the console's value, which the check after the loop depends on.
  for (auto c : {Case{0, 0}, Case{3, 3}, Case{7, 3}, Case{-1, 2}}) {
    api.setEffectUnitOverride(c.override_);
    EXPECT_EQ(api.selectedEffectUnit(), c.unit) << c.override_;
  }
  // A console value past the last unit selects the last.
  (void)api.setIndParam(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0, 7, api.dirtyAllFlags(),
                        kPostToConsole);
  EXPECT_EQ(api.selectedEffectUnit(), 3);
}

// The current channel as a console would report it, for the stepping rules.
class ReportedChannelMemAPI : public TestMemAPI {
 public:
  int currentChannel() const override { return reported; }
  // Only records the request and leaves the reported channel alone, so each step is judged from
  // the current channel its case sets.
  void setCurrentChannel(int serial) const override { selected.push_back(serial); }
  int reported = 0;
  mutable std::vector<int> selected;
};

TEST_F(ChannelSelectionTest, StepsWrapAroundTheSelectableChannels) {
  ReportedChannelMemAPI stepping;
  struct Case {
    int current;
    bool next;
    int selected;
  };
  // Stepping runs over 0 to 73 and wraps at both ends. From -1 a step back gives 73, whereas -3
  // leads to 0 in either direction.
  const Case cases[] = {{73, true, 0}, {0, false, 73}, {5, true, 6},   {5, false, 4},
                        {-3, true, 0}, {-3, false, 0}, {57, true, 58}, {-1, false, 73}};
  for (const auto& c : cases) {
    stepping.reported = c.current;
    // One object serves all cases, so the list is emptied each time for the size check to prove
    // exactly one selection per step.
    stepping.selected.clear();
    c.next ? stepping.nextChannel() : stepping.prevChannel();
    ASSERT_EQ(stepping.selected.size(), 1u);
    EXPECT_EQ(stepping.selected[0], c.selected) << c.current << (c.next ? " next" : " prev");
  }
}

}  // namespace
