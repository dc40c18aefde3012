// What a user sees of the mixer windows: they pass the window-look check (every picture at its
// widget's size, every text inside its place, every child inside its parent): the mixer window
// on each layer, in stereo and in surround, with the strips' sections hidden and shown; the
// meter window on each page in each meter mode; the master panel in each surround mode.
#include "mixer_fixture.h"

#include "sorvik_meter_window.h"
#include "stereo_tool.h"

#include <windowlook/window_look.h>

namespace mixertest {
namespace {

using MixerLook = MixerFixture;

TEST_F(MixerLook, TheWindowPassesTheLookCheckOnEveryLayer) {
  MainMixerLayerWindow& w = openMain(0);
  w.parentWidget()->show();
  // The remote layer with its strips assigned to channels of every kind.
  const int assigned[] = {3, 100, 108, 122, 128, 134};
  for (int i = 0; i < 6; ++i)
    sceneStores(mem::kUserAssignableLayer, mem::kAssignedChannel1 + i, 0, assigned[i]);
  const struct {
    const char* what;
    int layer;
    int remoteTarget;
    ESoundSelector sound;
    unsigned hidden;
  } states[] = {
      {"layer 1-16", 0, 0, kSoundStereo, 0},
      {"layer 17-32 in surround", 1, 0, kSoundSurround, 0},
      {"master layer, AUX sends hidden", 2, 0, kSoundStereo, 0x300},
      {"remote layer (DAW)", 3, 2, kSoundStereo, 0},
      {"remote layer, user-defined", 3, ChannelStrip::kTargetUserDefined, kSoundStereo, 0x1},
      {"remote layer, user-assignable", 3, ChannelStrip::kTargetUserAssignable, kSoundSurround, 0},
  };
  for (const auto& s : states) {
    consoleStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, s.remoteTarget);
    api->setSoundMode(s.sound);
    for (ChannelStrip* strip : strips(w)) strip->setState(s.hidden);
    w.setLayer(s.layer);
    settle();
    runPosted();
    const QList<windowlook::Finding> findings =
        windowlook::checkWindow(w, QString::fromLatin1(s.what));
    EXPECT_TRUE(findings.isEmpty()) << windowlook::report(findings).toStdString();
  }
}

TEST_F(MixerLook, TheMeterWindowPassesTheLookCheckOnEveryPage) {
  auto* w = qobject_cast<SorvikMeterWindow*>(api->editor_meterWindow_helper(-1));
  ASSERT_NE(w, nullptr);
  w->parentWidget()->show();
  for (int mode : {0, 1, 2}) {
    consoleStores(mem::kSetupMeterSetup, mem::kMeterSetupModeInput, 0, mode);
    consoleStores(mem::kSetupMeterSetup, mem::kMeterSetupModeMaster, 0, mode);
    settle();
    for (int tab = 0; tab < SorvikMeterWindow::kTabs; ++tab) {
      w->tabChanged(tab);
      runPosted();
      const QList<windowlook::Finding> findings = windowlook::checkWindow(
          *w, QStringLiteral("meter window, tab %1, mode %2").arg(tab).arg(mode));
      EXPECT_TRUE(findings.isEmpty()) << windowlook::report(findings).toStdString();
    }
  }
}

TEST_F(MixerLook, TheMasterPanelPassesTheLookCheckInEverySurroundMode) {
  auto* tool = qobject_cast<StereoTool*>(api->editor_stereo_helper(-1));
  ASSERT_NE(tool, nullptr);
  const struct {
    int mode;
    long scene, edited;
  } states[] = {{0, 1, 0}, {1, 6, 1}, {2, 100, 1}, {3, 0, 1}};
  for (const auto& s : states) {
    consoleStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, s.mode);
    consoleStores(mem::kBackupMemoryScene, mem::kMemSceneLast, 0, s.scene);
    consoleStores(mem::kBackupMemoryScene, mem::kMemSceneEditFlag, 0, s.edited);
    settle();
    const QList<windowlook::Finding> findings = windowlook::checkWindow(
        *tool, QStringLiteral("master panel, surround mode %1").arg(s.mode));
    EXPECT_TRUE(findings.isEmpty()) << windowlook::report(findings).toStdString();
  }
}

}  // namespace
}  // namespace mixertest
