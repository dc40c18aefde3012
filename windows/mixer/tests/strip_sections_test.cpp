// The strip's hideable sections and their layout, and the display rules after a rebinding: the
// controls each kind of channel shows, the solo display and the meter columns.
#include "mixer_fixture.h"

#include <widgets/meter.h>

namespace mixertest {
namespace {

using Sections = StripFixture;
using DisplayRules = StripFixture;

// Gives the section's top edge relative to its parent widget.
int yOf(ChannelStrip& s, const char* section) {
  return s.widget(QLatin1String(section))->y();
}

// The strip has its type but no memory API, which is enough for the section model. The order of
// the names matters to the tests below as well: section n is bit n of the state word that setState
// takes.
TEST(StripSections, TheSectionModelOfAMixerStrip) {
  ChannelStrip s;
  s.setStripType(ChannelStrip::kMixerStripType);
  EXPECT_EQ(s.getNumLayers(), 10);
  const char* const names[] = {"Source", "Routing", "Phase", "Insert", "Gate",
                               "Comp",   "EQ",      "Delay", "AUX1_4", "AUX5_8"};
  for (int n = 0; n < 10; ++n) EXPECT_EQ(s.GetLayerName(n), QLatin1String(names[n])) << n;
  // An index past either end gives a null string, not merely an empty one.
  EXPECT_TRUE(s.GetLayerName(10).isNull());
  EXPECT_TRUE(s.GetLayerName(-1).isNull());
  EXPECT_FALSE(s.isLayerHidden(10));
  s.setUILayer(nullptr, true);
  EXPECT_EQ(s.getNumLayers(), 10) << "a null section is ignored";
}

TEST(StripSections, HiddenSectionsCloseUp) {
  ChannelStrip s;
  s.setStripType(ChannelStrip::kMixerStripType);
  s.updateLayers();
  EXPECT_EQ(s.sectionsHeight(), 610);
  // Both positions are taken with all sections shown, as the base for the shifts below.
  const int phase = yOf(s, "Phase");
  const int fader = yOf(s, "Fader");
  // The part from the fader section down takes the last 291 of the 610 pixels, so it starts at 319
  // here and moves up with whatever is hidden above it.
  EXPECT_EQ(fader, 610 - 291);

  // Bit 0 hides the first section: what lies below moves up by its 21 pixels, and Routing takes
  // the top place at y 1.
  s.setState(0x1);  // Source
  EXPECT_EQ(yOf(s, "Phase"), phase - 21);
  EXPECT_EQ(yOf(s, "Fader"), fader - 21);
  EXPECT_EQ(yOf(s, "Routing"), 1);
  EXPECT_TRUE(s.widget(QStringLiteral("Source"))->isHidden());

  // Both AUX sections hidden take the AUX caption with them: 10 + 32 + 32 pixels.
  s.setState(0x300);
  EXPECT_EQ(s.sectionsHeight(), 610 - 74);
  EXPECT_TRUE(s.widget(QStringLiteral("AuxTxt"))->isHidden());
  // A state word replaces the former one, so the section hidden by 0x1 is back under 0x300.
  EXPECT_FALSE(s.widget(QStringLiteral("Source"))->isHidden());
  // With bit 8 alone one AUX section is left, so the caption stays and just 32 pixels go.
  s.setState(0x100);
  EXPECT_EQ(s.sectionsHeight(), 610 - 32);
  EXPECT_FALSE(s.widget(QStringLiteral("AuxTxt"))->isHidden());
}

// Counts layout passes: setState skips a state already in force, Hide changes the bit alone, and
// collapseLayer changes the bit and lays out.
TEST(StripSections, TheSameStateLaysOutOnceAndHideAloneNotAtAll) {
  ChannelStrip s;
  s.setStripType(ChannelStrip::kMixerStripType);
  const int before = s.layoutCount();
  s.setState(0x4);
  s.setState(0x4);
  EXPECT_EQ(s.layoutCount(), before + 1);
  // Bit 0 added to 0x4 gives 0x5; the sections keep their places until a call that lays out.
  s.Hide(0, true);
  EXPECT_EQ(s.getState(), 0x5u);
  EXPECT_EQ(s.layoutCount(), before + 1);
  // Passing false shows section 0 again: 0x5 without bit 0 is 0x4, and this time the layout runs.
  s.collapseLayer(0, false);
  EXPECT_EQ(s.getState(), 0x4u);
  EXPECT_EQ(s.layoutCount(), before + 2);
  s.collapseLayer(0, false);
  EXPECT_EQ(s.getState(), 0x4u) << "showing a shown section keeps it shown";
}

// One row of the display table. A name in shown must exist in the strip; a name in hidden may be
// absent, which counts as hidden.
struct ShownCase {
  const char* what;
  int layer;
  int position;
  std::vector<const char*> shown;
  std::vector<const char*> hidden;
};

// The rows run on one strip in turn, so each also checks that nothing is left over from the kind
// before: the AUX row must hide display_common and pan, which the stereo input row before it had
// shown.
TEST_F(DisplayRules, EachKindOfChannelShowsItsControls) {
  const ShownCase cases[] = {
      {"mono input",
       0,
       3,
       {"display_common", "gateButton", "cThresholdMeter2", "compButton", "delayTextSlider",
        "chnlDirectButton", "sourcePopup_2", "select", "solo", "fader", "meter", "sourcePopup",
        "phaseButton", "pan"},
       {"surroundFrame"}},
      {"stereo input",
       0,
       17,
       {"display_common", "select", "fader", "meter", "stInMeterRight", "sourcePopup", "pan"},
       {"chnlDirectButton", "sourcePopup_2", "insertButton", "gateButton", "cThresholdMeter2",
        "routingTextSlider", "compButton", "cCompCurve1", "delayButton", "delayTextSlider"}},
      {"first stereo input",
       0,
       16,
       {"display_common", "select", "fader", "meter", "stInMeterRight", "pan"},
       {"chnlDirectButton", "sourcePopup_2", "insertButton", "gateButton", "compButton",
        "delayButton"}},
      {"last stereo input",
       1,
       19,
       {"display_common", "select", "fader", "meter", "stInMeterRight", "pan"},
       {"chnlDirectButton", "gateButton", "compButton", "delayTextSlider"}},
      {"AUX",
       2,
       2,
       {"compButton", "eqButton", "insertButton", "select", "fader", "meter"},
       {"display_common", "gateButton", "phaseButton", "sourcePopup", "pan", "surroundFrame"}},
      {"last remote, no target",
       3,
       15,
       {},
       {"meter", "solo", "select", "fader", "on", "onGray"}},
      {"remote, no target",
       3,
       0,
       {},
       {"meter", "solo", "select", "fader", "fader_display", "on", "onGray", "w_auto"}},
  };
  for (const ShownCase& c : cases) {
    ChannelStrip& s = show(c.layer, c.position);
    for (const char* name : c.shown) {
      QWidget* w = s.widget(QLatin1String(name));
      // Stops the test on a missing name, since the next check calls through the pointer.
      ASSERT_NE(w, nullptr) << c.what << ": " << name;
      // isHidden tells whether the widget itself was hidden, unlike isVisible, so the check does
      // not depend on the window being on screen.
      EXPECT_FALSE(w->isHidden()) << c.what << ": " << name;
    }
    for (const char* name : c.hidden) {
      QWidget* w = s.widget(QLatin1String(name));
      if (w) {
        EXPECT_TRUE(w->isHidden()) << c.what << ": " << name;
      }
    }
  }
}

// The normal and the grey on key for an input: the grey one while another channel's solo
// silences it.
TEST_F(DisplayRules, TheSoloDisplayChoosesTheOnKey) {
  struct SoloCase {
    int channelOn, status, mode, soloed, safe;
    bool grey;
  };
  // With the channel on, grey needs status 1, mode 0 or 3, and a channel that is neither soloed
  // nor safe; the second to sixth rows change one of these at a time. The last row is grey for
  // another reason: the channel itself is off, although status is 0 and it is both soloed and
  // safe.
  const SoloCase cases[] = {
      {1, 1, 0, 0, 0, true},  {1, 1, 0, 1, 0, false}, {1, 1, 0, 0, 1, false}, {1, 1, 3, 0, 0, true},
      {1, 1, 1, 0, 0, false}, {1, 0, 0, 0, 0, false}, {0, 0, 1, 1, 1, true},
  };
  // The strip stays bound through the whole loop, so the keys have to follow the stores without
  // another show.
  ChannelStrip& s = show(0, 4);
  ASSERT_EQ(s.channel(), 4);
  for (const SoloCase& c : cases) {
    // The channel's effective on state follows its on switch.
    consoleStores(mem::kInputChannelOn, mem::kChannelOn, 4, c.channelOn);
    consoleStores(mem::kSetupSolo, mem::kSoloStatus, 0, c.status);
    consoleStores(mem::kBackupSolo, mem::kSoloInOutGlobal, 0, c.mode);
    consoleStores(mem::kSetupSoloChOn, mem::kSoloChTotalOn, 4, c.soloed);
    consoleStores(mem::kSetupSoloChOn, mem::kSoloChSafe, 4, c.safe);
    settle();
    // The two keys share one decision: exactly one of them is hidden in each row.
    EXPECT_EQ(s.widget(QStringLiteral("onGray"))->isHidden(), !c.grey)
        << c.channelOn << c.status << c.mode << c.soloed << c.safe;
    EXPECT_EQ(s.widget(QStringLiteral("on"))->isHidden(), c.grey)
        << c.channelOn << c.status << c.mode << c.soloed << c.safe;
  }
}

TEST_F(DisplayRules, TheLastStereoInputsRightSideIsAStereoInput) {
  // Stored before show, so that the strip binds to the right side, 38 + 1 = 39, and not to the
  // even channel that the position gives by default.
  sceneStores(mem::kBackupKeySelect, mem::kKeySelectSelStIn4, 0, 1);
  ChannelStrip& s = show(1, 19);
  ASSERT_EQ(s.channel(), 39);
  EXPECT_FALSE(s.widget(QStringLiteral("display_common"))->isHidden());
  EXPECT_FALSE(s.widget(QStringLiteral("pan"))->isHidden());
  for (const char* name : {"chnlDirectButton", "gateButton", "compButton", "delayButton"})
    EXPECT_TRUE(s.widget(QLatin1String(name))->isHidden()) << name;
}

// A stereo input is silenced by another channel's solo as a mono input is.
TEST_F(DisplayRules, AStereoInputFollowsTheSoloState) {
  ChannelStrip& s = show(0, 16);
  ASSERT_EQ(s.channel(), 32);
  consoleStores(mem::kInputChannelOn, mem::kChannelOn, 32, 1);
  consoleStores(mem::kBackupSolo, mem::kSoloInOutGlobal, 0, 0);
  // Status 1 comes first and 0 second, so the grey key has to appear and then go again.
  for (int status : {1, 0}) {
    consoleStores(mem::kSetupSolo, mem::kSoloStatus, 0, status);
    settle();
    EXPECT_EQ(s.widget(QStringLiteral("onGray"))->isHidden(), status == 0) << status;
  }
}

// An output greys its on key while it is off, whatever the solo state.
TEST_F(DisplayRules, AnOutputGreysItsOnKeyWhileOff) {
  ChannelStrip& s = show(2, 2);
  ASSERT_EQ(s.channel(), 42);
  // The solo is in force throughout, yet the keys have to follow the on switch alone.
  consoleStores(mem::kSetupSolo, mem::kSoloStatus, 0, 1);
  for (int on : {0, 1, 0}) {
    // Output switches are numbered within their kind: channel 42 is AUX channel 42 − 40 = 2.
    consoleStores(mem::kAUXChannelOn, mem::kChannelOn, 2, on);
    settle();
    EXPECT_EQ(s.widget(QStringLiteral("onGray"))->isHidden(), on != 0) << on;
    EXPECT_EQ(s.widget(QStringLiteral("on"))->isHidden(), on == 0) << on;
  }
}

// Takes one strip from a stereo input through the remote layer to a mono input, so the second
// column has to be made, hidden or shown, and removed again.
TEST_F(DisplayRules, AStereoInputHasTwoMeterColumns) {
  ChannelStrip& s = show(0, 18);
  ASSERT_EQ(s.channel(), 36);
  auto* left = s.widgetAs<CMeter>("meter");
  CMeter* right = s.stInMeterRight();
  ASSERT_NE(right, nullptr);
  // Each column is 2 pixels wide with one pixel free between them: 31 and 32, then 34 and 35.
  EXPECT_EQ(left->geometry(), QRect(31, 106, 2, 168));
  EXPECT_EQ(right->geometry(), QRect(34, 106, 2, 168));
  EXPECT_EQ(left->chMode(), CMeter::evenCh);
  EXPECT_EQ(right->chMode(), CMeter::oddCh);
  // Both columns share one address, so the even and odd channel modes are what tells the two sides
  // apart.
  EXPECT_EQ(right->namedAddress(), left->namedAddress());
  EXPECT_TRUE(right->isBound());
  // Each meter's picture has to match the widget's present size, also after the columns got their
  // geometry.
  for (CMeter* m : {left, right}) EXPECT_EQ(m->meterImage().size(), m->size());
  // A remote strip assigned a stereo input shows both columns: the meter it had was hidden.
  consoleStores(mem::kUserAssignableLayer, mem::kAssignedChannel4, 0, 122);
  settle();
  ChannelStrip& remote = show(3, 3);
  // Until the target is user-assignable, position 3 is the plain remote channel 58 + 3 = 61 and
  // the stored assignment has no effect on it.
  ASSERT_EQ(remote.channel(), 61);
  EXPECT_TRUE(remote.widget(QStringLiteral("meter"))->isHidden());
  consoleStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, ChannelStrip::kTargetUserAssignable);
  settle();
  runPosted();
  // The target change alone rebinds the strip: the assigned value 122 resolves to channel 34, the
  // left side of the second stereo input.
  ASSERT_EQ(remote.channel(), 34);
  ASSERT_NE(remote.stInMeterRight(), nullptr);
  EXPECT_FALSE(remote.widget(QStringLiteral("meter"))->isHidden());
  EXPECT_FALSE(remote.stInMeterRight()->isHidden());
  // The same strip on a mono channel: one column again where the form has it.
  show(0, 2);
  // s and remote are the same strip, so the second column made for channel 34 must be gone. left
  // is still used, because the main meter widget is kept through each rebinding.
  EXPECT_EQ(s.stInMeterRight(), nullptr);
  EXPECT_EQ(left->geometry(), s.meterRect());
  EXPECT_EQ(left->chMode(), CMeter::anyCh);
  EXPECT_EQ(left->meterImage().size(), left->size());
}

}  // namespace
}  // namespace mixertest
