// The mixer window opened by the memory API's window commands over a live model: its row of
// strips, the layer it follows or keeps, its saved state word and the sound mode.
#include "mixer_fixture.h"

#include <memapi/editor_windows.h>
#include <memapi/system_preferences.h>

#include <widgets/dial.h>

#include <QScrollArea>
#include <QSignalSpy>

#include <numeric>

namespace mixertest {
namespace {

using MixerWindow = MixerFixture;

std::vector<int> run(int first, int count) {
  std::vector<int> v(static_cast<size_t>(count));
  std::iota(v.begin(), v.end(), first);
  return v;
}

std::vector<int> layerChannels(int layer) {
  std::vector<int> v = run(layer == 2 ? 40 : layer == 3 ? 58 : 16 * layer, 16);
  for (int k = 0; k < 4; ++k) v.push_back(32 + 2 * k);
  return v;
}

TEST_F(MixerWindow, TwentyStripsOfTheConsolesLayer) {
  MainMixerLayerWindow& w = openMain(1);
  EXPECT_TRUE(memapi::isEditorOfClass(&w, "MainMixerLayerWindow"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Layer"));
  MixerChannelGroup* group = w.group();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->objectName(), QStringLiteral("ChGroup Unique Name"));
  EXPECT_EQ(group->parentWidget()->objectName(), QStringLiteral("Main Group"));
  EXPECT_EQ(w.widget(), group->parentWidget());
  EXPECT_EQ(group->strips().size(), 20);
  EXPECT_EQ(group->GetNumLayers(), 10);
  EXPECT_EQ(group->GetLayerName(8), QStringLiteral("AUX1_4"));
  EXPECT_EQ(w.currentLayer(), 1);
  EXPECT_EQ(channels(w), layerChannels(1));
  // The row is 20 strips wide and as high as the strips' sections; the view fits it.
  EXPECT_EQ(group->size(), QSize(20 * 37, 610));
  EXPECT_EQ(w.maximumSize(), QSize(20 * 37 + 4, 614));
  EXPECT_EQ(w.size(), w.maximumSize());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(strip(w, i).x(), 37 * i) << i;
  // Its frame in the workspace follows its size.
  auto* frame = qobject_cast<QMdiSubWindow*>(w.parentWidget());
  ASSERT_NE(frame, nullptr);
  w.resize(400, 300);
  EXPECT_EQ(frame->size(), w.size().grownBy(frame->contentsMargins()));
  // Opening binds each strip once: the notifiers' first reports change nothing.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(strip(w, i).rebindingCount(), 1) << i;
  // A second set-up builds nothing more.
  w.postInitialize(*api);
  runPosted();
  EXPECT_EQ(w.findChildren<ChannelStrip*>().size(), 20);
  EXPECT_EQ(w.findChildren<MixerChannelGroup*>().size(), 1);
}

TEST_F(MixerWindow, TheMainWindowFollowsAndDrivesTheConsolesLayer) {
  MainMixerLayerWindow& w = openMain(0);
  EXPECT_FALSE(w.property("layerId").isValid()) << "the main window saves no layer";
  EXPECT_EQ(w.property("currentLayer"), QVariant(0));
  consoleLayer(2);
  settle();
  runPosted();
  EXPECT_EQ(w.currentLayer(), 2);
  EXPECT_EQ(channels(w), layerChannels(2));
  // A layer chosen in the window goes to the console.
  transport->clear();
  w.setLayer(3);
  runPosted();
  EXPECT_EQ(stored(mem::kBackupKeySelect, mem::kKeySelectLayer, 0), 3);
  settle();
  EXPECT_FALSE(transport->messages().empty()) << "the layer is sent";
  EXPECT_EQ(channels(w), layerChannels(3));
}

TEST_F(MixerWindow, SetLayerWithTheCurrentLayerDoesNothing) {
  MainMixerLayerWindow& w = openMain(2);
  QSignalSpy changes(&w, &MainMixerLayerWindow::layerChanged);
  w.setLayer(2);
  EXPECT_EQ(changes.count(), 0);
  w.setLayer(1);
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(MixerWindow, AnAdditionalViewKeepsItsOwnLayer) {
  MainMixerLayerWindow& main = openMain(0);
  MainMixerLayerWindow& view = openView(2);
  EXPECT_NE(&main, &view);
  EXPECT_TRUE(view.isSlave());
  EXPECT_EQ(view.property("layerId"), QVariant(2));
  EXPECT_EQ(channels(view), layerChannels(2));
  consoleLayer(1);
  settle();
  runPosted();
  EXPECT_EQ(main.currentLayer(), 1);
  EXPECT_EQ(view.currentLayer(), 2);
  EXPECT_EQ(channels(view), layerChannels(2));
  // Its own layer changes stay with it.
  view.setLayer(0);
  runPosted();
  EXPECT_EQ(stored(mem::kBackupKeySelect, mem::kKeySelectLayer, 0), 1);
  EXPECT_EQ(channels(view), layerChannels(0));
}

TEST_F(MixerWindow, TheStateWordHoldsHiddenSectionsAndTheLayer) {
  MainMixerLayerWindow& w = openMain(0);
  ASSERT_EQ(w.ppd_load(QVariant(0x03000005u)), 0);
  runPosted();
  EXPECT_EQ(w.currentLayer(), 3);
  for (ChannelStrip* s : strips(w)) {
    EXPECT_TRUE(s->isLayerHidden(0)) << "Source";
    EXPECT_FALSE(s->isLayerHidden(1));
    EXPECT_TRUE(s->isLayerHidden(2)) << "Phase";
    EXPECT_TRUE(s->widget(QStringLiteral("Source"))->isHidden());
  }
  QVariant saved;
  ASSERT_EQ(w.ppd_save(saved), 0);
  EXPECT_EQ(saved.toUInt(), 0x03000005u);
  EXPECT_EQ(w.group()->height(), 610 - 21 - 10);
  // The group reports, and the window saves, the sections of its first strip.
  strip(w, 0).setState(0x4);
  for (int i = 1; i < 20; ++i) strip(w, i).setState(0x8);
  EXPECT_FALSE(w.group()->getLayerVisible(2));
  EXPECT_TRUE(w.group()->getLayerVisible(3));
  ASSERT_EQ(w.ppd_save(saved), 0);
  EXPECT_EQ(saved.toUInt(), 0x03000004u);
  // Bits above the sections' never reach the layer's.
  for (ChannelStrip* s : strips(w)) s->setState(0x30000004u);
  ASSERT_EQ(w.ppd_save(saved), 0);
  EXPECT_EQ(saved.toUInt(), 0x03000004u);
  // A word of layer 4, one past the last, brings the sections and no layer.
  ASSERT_EQ(w.ppd_load(QVariant(0x04000001u)), 0);
  runPosted();
  EXPECT_EQ(w.currentLayer(), 3);
  EXPECT_TRUE(strip(w, 0).isLayerHidden(0));
}

// A view that never got a layer saves layer 15; that word brings no layer back, and the main
// window does not send it to the console.
TEST_F(MixerWindow, ALayerOutsideTheFourIsNotLoaded) {
  MainMixerLayerWindow loose;
  loose.setSlaveWindow(true);
  loose.postInitialize(*api);
  QVariant never;
  ASSERT_EQ(loose.ppd_save(never), 0);
  EXPECT_EQ(never.toUInt(), 0x0F000000u);

  MainMixerLayerWindow& w = openMain(1);
  transport->clear();
  ASSERT_EQ(w.ppd_load(never), 0);
  runPosted();
  settle();
  EXPECT_EQ(w.currentLayer(), 1);
  EXPECT_EQ(stored(mem::kBackupKeySelect, mem::kKeySelectLayer, 0), 1);
  EXPECT_TRUE(transport->messages().empty());
  EXPECT_EQ(channels(w), layerChannels(1));
  // A word that is no number loads nothing either.
  EXPECT_EQ(w.ppd_load(QVariant()), 0);
  EXPECT_EQ(w.currentLayer(), 1);
}

TEST_F(MixerWindow, TheSurroundModeShowsThePannerOnTheInputs) {
  MainMixerLayerWindow& w = openMain(0);
  ChannelStrip& input = strip(w, 2);
  EXPECT_FALSE(input.widget(QStringLiteral("pan"))->isHidden());
  EXPECT_TRUE(input.widget(QStringLiteral("surroundFrame"))->isHidden());
  QSignalSpy modes(api.get(), &TMemAPIBasic::surroundModeChanged);
  api->setSoundMode(kSoundSurround);
  ASSERT_EQ(modes.count(), 1);
  for (ChannelStrip* s : strips(w)) {
    EXPECT_TRUE(s->surroundModeActive()) << s->channel();
    EXPECT_TRUE(s->widget(QStringLiteral("pan"))->isHidden()) << s->channel();
    EXPECT_FALSE(s->widget(QStringLiteral("surroundFrame"))->isHidden()) << s->channel();
  }
  // The scene's surround mode 1 (3-1) has no LFE; 5.1 has.
  EXPECT_TRUE(input.widget(QStringLiteral("layer_surroundLFE"))->isHidden());
  consoleStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 1);
  settle();
  EXPECT_FALSE(input.widget(QStringLiteral("surroundFrame"))->isHidden());
  EXPECT_TRUE(input.widget(QStringLiteral("layer_surroundLFE"))->isHidden());
  consoleStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 2);
  settle();
  EXPECT_FALSE(input.widget(QStringLiteral("layer_surroundLFE"))->isHidden());
  api->setSoundMode(kSoundSurround);
  EXPECT_EQ(modes.count(), 1) << "the same mode again does nothing";
  // The master layer has neither pan nor panner.
  w.setLayer(2);
  runPosted();
  ChannelStrip& aux = strip(w, 3);
  ASSERT_EQ(aux.channel(), 43);
  EXPECT_TRUE(aux.widget(QStringLiteral("pan"))->isHidden());
  EXPECT_TRUE(aux.widget(QStringLiteral("surroundFrame"))->isHidden());
  api->setSoundMode(kSoundStereo);
  EXPECT_FALSE(strip(w, 16).widget(QStringLiteral("pan"))->isHidden()) << "a stereo input";
}

TEST_F(MixerWindow, TheViewMenuTogglesASectionInEveryStrip) {
  MainMixerLayerWindow& w = openMain(0);
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w.parentWidget()));
  api->changeLayer(8);  // AUX1_4
  for (ChannelStrip* s : strips(w)) EXPECT_TRUE(s->isLayerHidden(8));
  api->changeLayer(9);  // AUX5_8: with both hidden the AUX caption goes too
  EXPECT_EQ(w.group()->height(), 610 - 32 - 32 - 10);
  EXPECT_TRUE(strip(w, 0).widget(QStringLiteral("AuxTxt"))->isHidden());
  api->changeLayer(8);
  EXPECT_FALSE(strip(w, 0).isLayerHidden(8));
  EXPECT_EQ(w.group()->height(), 610 - 32);
}

}  // namespace
}  // namespace mixertest
