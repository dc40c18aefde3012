// What a user sees of the mixer window: it passes the window-look check (every picture at its
// widget's size, every text inside its place, every child inside its parent) on each layer, in
// stereo and in surround, with the strips' sections hidden and shown.
#include "mixer_fixture.h"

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

}  // namespace
}  // namespace mixertest
