// The mixer window online: the editor at one end of the cable, the simulated console at the
// other. Pictures of the window on layer 0 (in stereo and in surround), the master layer and the
// remote layer are written to the build folder, to be looked at.
#include "live_fixture.h"

#include <widgets/fader.h>
#include <widgets/meter.h>

#include <set>

namespace mixertest {
namespace {

void saveLayerPicture(MainMixerLayerWindow& w, const char* name) {
  const QImage image = LiveMixer::savePicture(w, name);
  EXPECT_GE(image.width(), 20 * 37);
  EXPECT_GE(image.height(), 610);
}

TEST_F(LiveMixer, AFaderMovedOnScreenReachesTheConsoleAndBack) {
  MainMixerLayerWindow& w = openOnline(0);
  auto* fader = strip(w, 3).widgetAs<CFader>("fader");
  ASSERT_NE(fader, nullptr);
  ASSERT_FALSE(fader->isHidden());
  const int32_t neighbour = consoleValue(mem::kInputFader, mem::kFader, 4);
  controltest::wheel(fader, 120);
  controltest::wheel(fader, 120);
  const long edited = stored(mem::kInputFader, mem::kFader, 3);
  ASSERT_NE(edited, 0);
  ASSERT_TRUE(runUntil([&] { return consoleValue(mem::kInputFader, mem::kFader, 3) == edited; }))
      << consoleValue(mem::kInputFader, mem::kFader, 3) << " on the console, " << edited;
  EXPECT_EQ(consoleValue(mem::kInputFader, mem::kFader, 4), neighbour)
      << "only the strip's channel";

  // The console's fader moves the strip's.
  const int shown = fader->value();
  link->withConsole([](console::CConsoleSim& c) {
    EXPECT_EQ(c.setParam(mem::kInputFader, mem::kFader, 3, 300), 0);
  });
  link->settle();
  ASSERT_TRUE(runUntil([&] { return fader->value() != shown; }));
  EXPECT_EQ(stored(mem::kInputFader, mem::kFader, 3), 300);
}

TEST_F(LiveMixer, TheConsolesLayerKeyRebindsTheStrips) {
  MainMixerLayerWindow& w = openOnline(0);
  pressLayerKey(2);
  ASSERT_TRUE(runUntil([&] { return w.currentLayer() == 2 && strip(w, 0).channel() == 40; }));
  runPosted();
  EXPECT_EQ(strip(w, 15).channel(), 55);
  auto* fader = strip(w, 9).widgetAs<CFader>("fader");
  EXPECT_EQ(fader->globalIndex(), int(mem::kBusFader));
  EXPECT_EQ(fader->channel(), 1);
  // And the window's own layer choice reaches the console.
  w.setLayer(1);
  ASSERT_TRUE(
      runUntil([&] { return consoleValue(mem::kBackupKeySelect, mem::kKeySelectLayer, 0) == 1; }));
}

TEST_F(LiveMixer, MetersMoveWhileOnline) {
  MainMixerLayerWindow& w = openOnline(0);
  QWidget* frame = w.parentWidget();
  frame->show();
  std::vector<CMeter*> meters;
  for (ChannelStrip* s : strips(w)) {
    meters.push_back(s->widgetAs<CMeter>("meter"));
    if (s->stInMeterRight()) meters.push_back(s->stInMeterRight());
  }
  ASSERT_EQ(meters.size(), 24u) << "16 mono strips, 4 stereo strips with two columns";
  std::vector<std::set<int>> seen(meters.size());
  runUntil(
      [&] {
        for (size_t i = 0; i < meters.size(); ++i) seen[i].insert(meters[i]->value());
        return false;
      },
      2500);
  for (size_t i = 0; i < meters.size(); ++i)
    EXPECT_GE(seen[i].size(), 3u) << "meter " << i << " on channel " << meters[i]->meterChannel();
  EXPECT_EQ(meters[16]->meterChannel(), 32);
  EXPECT_EQ(meters[17]->meterChannel(), 33);
}

TEST_F(LiveMixer, PicturesOfTheLayers) {
  MainMixerLayerWindow& w = openOnline(0);
  runUntil([] { return false; }, 300);  // the meters show a level
  saveLayerPicture(w, "mixer_layer0.png");
  // In surround (5.1) the input strips show the panner and the LFE level in place of the pan.
  link->withConsole([](console::CConsoleSim& c) {
    EXPECT_EQ(c.setParam(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 2), 0);
  });
  link->settle();
  api->setSoundMode(kSoundSurround);
  ASSERT_TRUE(runUntil([&] {
    return !strip(w, 0).widget(QStringLiteral("layer_surroundLFE"))->isHidden();
  }));
  saveLayerPicture(w, "mixer_layer0_surround.png");
  api->setSoundMode(kSoundStereo);
  pressLayerKey(2);
  ASSERT_TRUE(runUntil([&] { return strip(w, 0).channel() == 40; }));
  runPosted();
  saveLayerPicture(w, "mixer_master_layer.png");
  pressLayerKey(3);
  ASSERT_TRUE(runUntil([&] { return strip(w, 0).channel() == 58; }));
  runPosted();
  saveLayerPicture(w, "mixer_remote_layer.png");
}

}  // namespace
}  // namespace mixertest
