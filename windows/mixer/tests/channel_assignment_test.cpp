// Which channel a strip shows at its position of a layer, the coalesced rebinding, and the double
// click that opens the selected-channel window.
#include "mixer_fixture.h"

#include <memapi/editor_windows.h>

#include <widgets/fader.h>
#include <widgets/label_display.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>
#include <widgets/text_slider.h>

#include <QPointer>

namespace mixertest {
namespace {

using ChannelTable = StripFixture;
using Rebinding = MixerFixture;

// The model as a case needs it: the pair mode, the ST IN sides, the remote layer's target and
// user-assignable bank 0 with the channel assigned to positions 0-5.
struct Model {
  int pairMode = 0;
  int stIn2Right = 0;
  int target = 0;
  int assigned[6] = {0, 0, 0, 0, 0, 0};
};

struct ChannelCase {
  const char* what;
  Model model;
  int layer;
  int position;
  bool pair;
  int channel;
};

TEST_F(ChannelTable, PositionsOfTheLayersShowTheirChannels) {
  const Model plain;
  Model stIn2R;
  stIn2R.stIn2Right = 1;
  Model assigning;
  assigning.target = ChannelStrip::kTargetUserAssignable;
  const int values[6] = {1, 97, 105, 122, 125, 50};
  for (int i = 0; i < 6; ++i) assigning.assigned[i] = values[i];
  Model assigningR = assigning;
  assigningR.stIn2Right = 1;
  // The last value of each kind: input 32, bus 8, AUX 8, ST IN 4, output master T.
  Model assigningLast;
  assigningLast.target = ChannelStrip::kTargetUserAssignable;
  const int lastValues[6] = {32, 104, 112, 124, 136, 0};
  for (int i = 0; i < 6; ++i) assigningLast.assigned[i] = lastValues[i];
  Model userDefined = assigning;
  userDefined.target = ChannelStrip::kTargetUserDefined;
  const ChannelCase cases[] = {
      {"layer 0", plain, 0, 3, false, 3},
      {"layer 0 paired", plain, 0, 3, true, 6},
      {"layer 0 paired, last", plain, 0, 15, true, 30},
      {"layer 1", plain, 1, 0, false, 16},
      {"layer 1 paired", plain, 1, 0, true, 1},
      {"layer 1 paired, last", plain, 1, 15, true, 31},
      {"AUX 8", plain, 2, 7, false, 47},
      {"bus 1", plain, 2, 8, false, 48},
      {"bus 8", plain, 2, 15, false, 55},
      {"ST IN 2 left", plain, 2, 17, false, 34},
      {"ST IN 2 right", stIn2R, 2, 17, false, 35},
      {"ST IN 1 on layer 0", stIn2R, 0, 16, true, 32},
      {"remote", plain, 3, 4, false, 62},
      {"assigned CH1", assigning, 3, 0, false, 0},
      {"assigned bus 1", assigning, 3, 1, false, 48},
      {"assigned AUX 1", assigning, 3, 2, false, 40},
      {"assigned ST IN 2", assigning, 3, 3, false, 34},
      {"assigned ST IN 2 right", assigningR, 3, 3, false, 35},
      {"assigned fader-group master A", assigning, 3, 4, false, 74},
      {"assigned nothing (50)", assigning, 3, 5, false, 63},
      {"assigned nothing (0)", assigning, 3, 6, false, 64},
      {"assigned CH32", assigningLast, 3, 0, false, 31},
      {"assigned bus 8", assigningLast, 3, 1, false, 55},
      {"assigned AUX 8", assigningLast, 3, 2, false, 47},
      {"assigned ST IN 4", assigningLast, 3, 3, false, 38},
      {"assigned output master T", assigningLast, 3, 4, false, 85},
      {"user-defined layer", userDefined, 3, 0, false, 58},
      {"unknown layer", plain, 7, 3, false, 0},
      {"unknown layer, ST IN position", plain, 15, 19, false, 38},
  };
  for (const ChannelCase& c : cases) {
    sceneStores(mem::kScenePairMode, mem::kPairMode, 0, c.model.pairMode);
    sceneStores(mem::kBackupKeySelect, mem::kKeySelectSelStIn2, 0, c.model.stIn2Right);
    sceneStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, c.model.target);
    sceneStores(mem::kSetupUserAssignLayer, mem::kSetupUserAssignBank, 0, 0);
    for (int i = 0; i < 6; ++i)
      sceneStores(mem::kUserAssignableLayer, mem::kAssignedChannel1 + i, 0, c.model.assigned[i]);
    EXPECT_EQ(own->posChannelGet(c.layer, c.position, c.pair), c.channel) << c.what;
  }
}

// A layer change closes a patch grid left open on the strip: its cells are the old channel's.
TEST_F(ChannelTable, ALayerChangeClosesAnOpenPatchGrid) {
  ChannelStrip& s = show(0, 3);
  for (const char* name : {"sourcePopup", "sourcePopup_2"}) {
    auto* popup = s.widgetAs<CPopup>(name);
    ASSERT_NE(popup, nullptr) << name;
    popup->dynamicPopup();
    QPointer<CPopupItem> grid = popup->popupItem();
    ASSERT_TRUE(grid && grid->isVisible()) << name;
    s.layerChanged(s.layer() == 1 ? 2 : 1);
    EXPECT_TRUE(!grid || !grid->isVisible()) << name;
  }
}

// The delay reads in milliseconds at the console's sample rate: a new rate shows the same
// samples anew.
TEST_F(ChannelTable, TheDelayIsShownAnewAtANewSampleRate) {
  ASSERT_EQ(stored(mem::kBackupCurrentFs, mem::kCurrentFs, 0), 1) << "48 kHz after the reset";
  sceneStores(mem::kInputDelay, mem::kInDelayTime, 3, 960);
  ChannelStrip& s = show(0, 3);
  auto* delay = s.widgetAs<CTextSlider>("delayTextSlider");
  ASSERT_NE(delay, nullptr);
  EXPECT_EQ(delay->valueText(), QStringLiteral("20.0ms"));
  consoleStores(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 0);  // 44.1 kHz
  settle();
  EXPECT_EQ(delay->valueText(), QStringLiteral("21.8ms"));
}

// The rebinding applies the pair mode on layers 0 and 1 only.
TEST_F(ChannelTable, TheRebindingTakesThePairModeOfTheModel) {
  // (The model's procs keep the pair mode at 0; a scene can bring another.)
  sceneStores(mem::kScenePairMode, mem::kPairMode, 0, 1);
  EXPECT_EQ(show(0, 3).channel(), 6);
  EXPECT_TRUE(own->pairMode());
  EXPECT_EQ(show(2, 3).channel(), 43);
  EXPECT_FALSE(own->pairMode());
}

// Each remote notifier's report rebinds the strip once per new value, and only while the remote
// target is the one it serves; the same value again changes nothing. The four report the same
// number in turn: each keeps its own last value.
TEST_F(ChannelTable, EachRemoteReportRebindsOncePerNewValue) {
  sceneStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, ChannelStrip::kTargetUserAssignable);
  ChannelStrip& s = show(3, 0);
  ASSERT_NE(s.userAssignable(), nullptr);
  // The layer the strip shows already asks for nothing.
  s.layerChanged(3);
  EXPECT_FALSE(s.rebindingPending());
  using Handler = void (ChannelStrip::*)(int);
  const struct {
    const char* what;
    Handler report;
    int value;
    int rebindings;
  } steps[] = {
      {"bank", &ChannelStrip::handle_SetupUserAssignLayer, 2, 1},
      {"bank again", &ChannelStrip::handle_SetupUserAssignLayer, 2, 0},
      {"assigned channel", &ChannelStrip::handle_UserAssignableLayer, 2, 1},
      {"assigned channel again", &ChannelStrip::handle_UserAssignableLayer, 2, 0},
      {"user-defined bank, another target", &ChannelStrip::handle_SetupUserDefineLayer, 2, 0},
      {"target user-defined", &ChannelStrip::handle_setupRemote, ChannelStrip::kTargetUserDefined, 1},
      {"target again", &ChannelStrip::handle_setupRemote, ChannelStrip::kTargetUserDefined, 0},
      {"user-defined bank", &ChannelStrip::handle_SetupUserDefineLayer, 3, 1},
      {"user-defined bank again", &ChannelStrip::handle_SetupUserDefineLayer, 3, 0},
      {"bank, another target", &ChannelStrip::handle_SetupUserAssignLayer, 1, 0},
      {"assigned channel, another target", &ChannelStrip::handle_UserAssignableLayer, 1, 0},
  };
  for (const auto& step : steps) {
    const int before = s.rebindingCount();
    // The handlers read the target from its notifier: the model holds the new one first.
    if (step.report == &ChannelStrip::handle_setupRemote)
      sceneStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, step.value);
    (s.*step.report)(step.value);
    runPosted();
    EXPECT_EQ(s.rebindingCount(), before + step.rebindings) << step.what;
  }
}

TEST_F(Rebinding, ABurstOfLayerChangesRebindsOnceOnTheLast) {
  MainMixerLayerWindow& w = openMain(0);
  std::vector<int> before;
  for (ChannelStrip* s : strips(w)) before.push_back(s->rebindingCount());
  for (int i = 0; i < 10; ++i) w.setLayer(i % 2 == 0 ? 1 : 2);
  for (ChannelStrip* s : strips(w)) EXPECT_TRUE(s->rebindingPending());
  runPosted();
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(strip(w, i).rebindingCount(), before[size_t(i)] + 1) << i;
    EXPECT_FALSE(strip(w, i).rebindingPending());
  }
  EXPECT_EQ(strip(w, 0).channel(), 40);
  EXPECT_EQ(strip(w, 15).channel(), 55);
}

TEST_F(Rebinding, AStripGoneBeforeItsRebindingRunsIsLeftAlone) {
  MainMixerLayerWindow& w = openMain(0);
  QPointer<ChannelStrip> gone = &strip(w, 5);
  w.setLayer(2);
  ASSERT_TRUE(gone->rebindingPending());
  delete gone.data();
  runPosted();
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(strip(w, 6).channel(), 46);
}

TEST_F(Rebinding, AnStInKeyRebindsOnlyTheStripOfThatStereoInput) {
  MainMixerLayerWindow& w = openMain(0);
  std::vector<int> before;
  for (ChannelStrip* s : strips(w)) before.push_back(s->rebindingCount());
  consoleStores(mem::kBackupKeySelect, mem::kKeySelectSelStIn1, 0, 1);
  settle();
  runPosted();
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(strip(w, i).rebindingCount(), before[size_t(i)] + (i == 16 ? 1 : 0)) << i;
  EXPECT_EQ(strip(w, 16).channel(), 33);
  EXPECT_EQ(strip(w, 17).channel(), 34);
  EXPECT_EQ(strip(w, 16).widgetAs<CLabelDisplay>("chIndex_display")->text(),
            QStringLiteral("ST1R"));
  // The last stereo input follows its own key.
  consoleStores(mem::kBackupKeySelect, mem::kKeySelectSelStIn4, 0, 1);
  settle();
  runPosted();
  EXPECT_EQ(strip(w, 19).channel(), 39);
  EXPECT_EQ(strip(w, 18).channel(), 36);
  consoleStores(mem::kBackupKeySelect, mem::kKeySelectSelStIn4, 0, 0);
  settle();
  runPosted();
  EXPECT_EQ(strip(w, 19).channel(), 38) << "back on its left side";
}

// The pair mode rebinds the strips of layers 0 and 1; the master layer has no pairs.
TEST_F(Rebinding, ThePairModeRebindsOnlyTheInputLayers) {
  for (int layer : {0, 2}) {
    MainMixerLayerWindow& w = openMain(layer);
    const int before = strip(w, 3).rebindingCount();
    // (The console's procs keep the pair mode at 0: a scene brings it, its notifier reports.)
    sceneStores(mem::kScenePairMode, mem::kPairMode, 0, 1);
    for (ChannelStrip* s : strips(w)) s->handle_pairModeNotifier(1);
    runPosted();
    EXPECT_EQ(strip(w, 3).rebindingCount(), before + (layer == 2 ? 0 : 1)) << "layer " << layer;
    EXPECT_EQ(strip(w, 3).channel(), layer == 2 ? 43 : 6) << "layer " << layer;
    closeWindow(&w);
  }
}

// The remote layer's notifiers: a new target rebinds the strips, and the user-assignable map
// follows the bank and the assignment while the target is 5.
TEST_F(Rebinding, TheRemoteLayerFollowsItsTargetAndAssignments) {
  MainMixerLayerWindow& w = openMain(3);
  EXPECT_EQ(strip(w, 0).channel(), 58);
  ASSERT_NE(strip(w, 0).userAssignable(), nullptr);
  consoleStores(mem::kUserAssignableLayer, mem::kAssignedChannel1, 1, 98);  // bank 1: bus 2
  consoleStores(mem::kSetupUserAssignLayer, mem::kSetupUserAssignBank, 0, 1);
  consoleStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, ChannelStrip::kTargetUserAssignable);
  settle();
  runPosted();
  EXPECT_EQ(strip(w, 0).remoteTarget(), ChannelStrip::kTargetUserAssignable);
  EXPECT_EQ(strip(w, 0).channel(), 49);
  EXPECT_EQ(strip(w, 1).channel(), 59) << "nothing assigned";
  consoleStores(mem::kUserAssignableLayer, mem::kAssignedChannel2, 1, 3);
  settle();
  runPosted();
  EXPECT_EQ(strip(w, 1).channel(), 2);
  // Back on layer 1 the remote notifiers go.
  w.setLayer(1);
  runPosted();
  EXPECT_EQ(strip(w, 0).userAssignable(), nullptr);
  EXPECT_EQ(strip(w, 0).channel(), 16);
}

TEST_F(Rebinding, ADoubleClickOpensTheSelectedChannelWindowForChannelsUpTo57) {
  MainMixerLayerWindow& w = openMain(2);
  const auto openSelectedChannels = [this] {
    int n = 0;
    for (QMdiSubWindow* sub : area->subWindowList())
      if (memapi::isEditorOfClass(sub->widget(), "SelectedChannel")) ++n;
    return n;
  };
  controltest::doubleClick(&strip(w, 9), QPoint(2, 2));  // bus 2
  runPosted();
  EXPECT_EQ(openSelectedChannels(), 1);
  EXPECT_EQ(api->currentChannel(), 49);
  // The channel index label opens it too.
  QWidget* index = strip(w, 3).widget(QStringLiteral("chIndex_display"));
  controltest::doubleClick(index, QPoint(2, 2));
  runPosted();
  EXPECT_EQ(api->currentChannel(), 43);

  // Remote and fader-group master strips open nothing.
  w.setLayer(3);
  runPosted();
  controltest::doubleClick(&strip(w, 0), QPoint(2, 2));
  runPosted();
  EXPECT_EQ(api->currentChannel(), 43);
  consoleStores(mem::kUserAssignableLayer, mem::kAssignedChannel1, 0, 125);
  consoleStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, ChannelStrip::kTargetUserAssignable);
  settle();
  runPosted();
  ASSERT_EQ(strip(w, 0).channel(), 74);
  controltest::doubleClick(&strip(w, 0), QPoint(2, 2));
  controltest::doubleClick(strip(w, 0).widget(QStringLiteral("chIndex_display")), QPoint(2, 2));
  runPosted();
  EXPECT_EQ(api->currentChannel(), 43);
  EXPECT_EQ(openSelectedChannels(), 1);
}

}  // namespace
}  // namespace mixertest
