// The vintage phaser's editor online: its controls bound to the unit, and the colour knob's look
// following the mode and the stage, from the console as from the user, from the moment the
// window opens.
#include "phaser_fixture.h"

#include "vintage_phaser.h"

#include <effectcontrols/dial_high_precision.h>
#include <effectcontrols/dial_switch.h>
#include <effectcontrols/indicator.h>
#include <effectcontrols/on_off_button_images.h>
#include <effectcontrols/toggle_control_images.h>

#include <widgets/param_control.h>

namespace phasertest {
namespace {

constexpr int kMode = effectParam(6);
constexpr int kStage = effectParam(7);
constexpr int kColour = effectParam(5);

class VintagePhaserEditor : public PhaserFixture {
 protected:
  VintagePhaser* openOnUnit(int unit) {
    consoleLoads(unit, kVintageType);
    return open<VintagePhaser>(unit);
  }
  static bool samePicture(const QPixmap& a, const char* name) {
    return a.toImage() == widgets::loadControlPixmap(QLatin1String(name)).toImage();
  }
  // The look's three pictures, by name: those of the enabled look, or of the disabled one.
  static void expectLook(VintagePhaser& w, bool enabled) {
    auto* dial = w.widgetAs<CDialHighPrecision>("cDialHighPrecision_COLOR");
    auto* indicator = w.widgetAs<CIndicator>("cIndicator_COLOR");
    const int look = enabled ? 1 : 0;
    EXPECT_EQ(dial->imageList(), QLatin1String(VintagePhaser::kColorLookImages[look]));
    EXPECT_TRUE(samePicture(indicator->palette().brush(QPalette::Window).texture(),
                            VintagePhaser::kColorLookImages[2 + look]))
        << "the indicator's background";
    EXPECT_TRUE(samePicture(indicator->fontImage(), VintagePhaser::kColorLookImages[4 + look]))
        << "the indicator's font";
    EXPECT_TRUE(indicator->isEnabled());
    EXPECT_EQ(w.IsEnableColorDial(), enabled);
  }
};

TEST_F(VintagePhaserEditor, EveryControlIsBoundToItsParameterOfTheUnit) {
  VintagePhaser* w = openOnUnit(1);
  ASSERT_NE(w, nullptr);
  expectBound(*w,
              {{"cDialSwitch_SPEED", effectParam(1)},
               {"cDialHighPrecision_MANUAL", effectParam(2)},
               {"cDialHighPrecision1_DEPTH", effectParam(3)},
               {"cDialHighPrecision_FEEDBACK", effectParam(4)},
               {"cDialHighPrecision_COLOR", effectParam(5)},
               {"cToggleControlImages_MODE", effectParam(6)},
               {"cDialHighPrecision_STAGE", effectParam(7)},
               {"cOnOffButtonImages_FOOT", mem::kEffectBypass}},
              1);
}

// Each indicator shows its own knob's value: the speed from the speed table, the others 0-10.
TEST_F(VintagePhaserEditor, EachIndicatorReadsItsKnobsTable) {
  VintagePhaser* w = openOnUnit(0);
  ASSERT_NE(w, nullptr);
  expectIndicatorTexts(*w,
                       {{"cIndicator_SPEED", 1, "0.100"}, {"cIndicator_MANUAL", 2, " 0.04"},
                        {"cIndicator_DEPTH", 3, " 0.04"}, {"cIndicator_FEEDBACK", 4, " 0.04"},
                        {"cIndicator_COLOR", 5, " 0.04"}},
                       0);
}

// The mode alone changes the look, the stage left where it is; a window opened on a usable
// combination shows the usable look.
TEST_F(VintagePhaserEditor, TheModeAloneChangesTheLookAndTheLoadedStateSetsIt) {
  VintagePhaser* w = openOnUnit(0);
  ASSERT_NE(w, nullptr);
  consoleSets(mem::kEffect, kStage, 0, 1);
  consoleSets(mem::kEffect, kMode, 0, 1);
  expectLook(*w, true);
  consoleSets(mem::kEffect, kMode, 0, 0);
  expectLook(*w, false);

  consoleLoads(2, kVintageType);
  consoleSets(mem::kEffect, kMode, 2, 0);
  consoleSets(mem::kEffect, kStage, 2, 3);
  VintagePhaser* other = open<VintagePhaser>(2);
  ASSERT_NE(other, nullptr);
  expectLook(*other, true);
}

TEST_F(VintagePhaserEditor, TheColourLookFollowsModeAndStage) {
  // mode off: stage 3 alone; mode on: stages 1 and 2.
  const bool enabled[2][4] = {{false, false, false, true}, {false, true, true, false}};
  VintagePhaser* w = openOnUnit(0);
  ASSERT_NE(w, nullptr);
  for (int mode = 0; mode < 2; ++mode) {
    for (int stage = 0; stage < 4; ++stage) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", stage " << stage);
      consoleSets(mem::kEffect, kMode, 0, mode);
      consoleSets(mem::kEffect, kStage, 0, stage);
      ASSERT_EQ(w->widgetAs<CToggleControlImages>("cToggleControlImages_MODE")->getState(),
                mode == 1);
      ASSERT_EQ(w->widgetAs<CDialHighPrecision>("cDialHighPrecision_STAGE")->value(), stage);
      expectLook(*w, enabled[mode][stage]);
    }
  }
}

TEST_F(VintagePhaserEditor, AWindowOpenedOnModeOffAndStageZeroShowsTheDisabledLook) {
  VintagePhaser* w = openOnUnit(2);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(stored(mem::kEffect, kMode, 2), 0);
  ASSERT_EQ(stored(mem::kEffect, kStage, 2), 0);
  expectLook(*w, false);
}

TEST_F(VintagePhaserEditor, AStageChangedOnTheConsoleFlipsTheLookAndTheKnobWorksInEither) {
  VintagePhaser* w = openOnUnit(3);
  ASSERT_NE(w, nullptr);
  expectLook(*w, false);
  consoleSets(mem::kEffect, kStage, 3, 3);
  expectLook(*w, true);

  // The stage knob's scopes set the stage from the user's side.
  auto* stage = w->widgetAs<CDialHighPrecision>("cDialHighPrecision_STAGE");
  const QPoint scope2 = QPoint(37, 201) + QPoint(4, 4) - stage->pos();
  controltest::press(stage, scope2);
  controltest::release(stage, scope2);
  EXPECT_EQ(stored(mem::kEffect, kStage, 3), 1);
  expectLook(*w, false);

  auto* colour = w->widgetAs<CDialHighPrecision>("cDialHighPrecision_COLOR");
  const long before = stored(mem::kEffect, kColour, 3);
  controltest::wheel(colour, 120);
  EXPECT_EQ(stored(mem::kEffect, kColour, 3), before + 1) << "disabled in look only";
  EXPECT_TRUE(controltest::runUntil(
      [&] { return consoleValue(mem::kEffect, kColour, 3) == before + 1; }));
}

TEST_F(VintagePhaserEditor, SpeedAndFootSwitchFollowTheConsole) {
  VintagePhaser* w = openOnUnit(1);
  ASSERT_NE(w, nullptr);
  auto* indicator = w->widgetAs<CIndicator>("cIndicator_SPEED");
  consoleSets(mem::kEffect, effectParam(1), 1, 126);
  EXPECT_EQ(indicator->valueText(), QStringLiteral("1.000"));
  consoleSets(mem::kEffect, effectParam(1), 1, 0);
  EXPECT_TRUE(indicator->showsPicture());
  EXPECT_TRUE(w->widgetAs<CDialSwitch>("cDialSwitch_SPEED")->isOff());

  auto* foot = w->widgetAs<COnOffButtonImages>("cOnOffButtonImages_FOOT");
  ASSERT_FALSE(foot->isOn());
  consoleSets(mem::kEffect, mem::kEffectBypass, 1, 1);
  EXPECT_TRUE(foot->isOn());
  EXPECT_EQ(foot->imageIndex(), 0) << "reversed: the bypass shows the first picture";
  // A click on the pedal (no delay) switches the bypass off again.
  controltest::press(foot, QPoint(20, 80));
  controltest::release(foot, QPoint(20, 80));
  pump();
  EXPECT_FALSE(foot->isOn());
  EXPECT_TRUE(controltest::runUntil(
      [&] { return consoleValue(mem::kEffect, mem::kEffectBypass, 1) == 0; }));
}

}  // namespace
}  // namespace phasertest
