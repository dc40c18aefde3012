// The dual phaser's editor online: every control bound to its parameter of the unit, the
// indicators quiet on opening and showing the knobs' texts or the sync picture afterwards, a knob
// turned on screen reaching the console and a change on the console reaching the knob.
#include "phaser_fixture.h"

#include "dual_phaser.h"

#include <effectcontrols/control_clock.h>
#include <effectcontrols/dial_switch.h>
#include <effectcontrols/indicator.h>
#include <effectcontrols/toggle_control_images.h>

namespace phasertest {
namespace {

// The unit has to hold a dual phaser before its editor is opened, so openOnUnit loads the effect
// type on the console first and opens the window second. A null result is left for the calling
// test to check.
class DualPhaserEditor : public PhaserFixture {
 protected:
  DualPhaser* openOnUnit(int unit) {
    consoleLoads(unit, kDualType);
    return open<DualPhaser>(unit);
  }
};

TEST_F(DualPhaserEditor, EveryControlIsBoundToItsParameterOfTheUnit) {
  // A unit other than 0 is used so that a control still bound to the first unit would be noticed.
  DualPhaser* w = openOnUnit(3);
  ASSERT_NE(w, nullptr);
  expectBound(*w,
              {{"LFO1_RATE", effectParam(1)},
               {"LFO1_SHAPE", effectParam(2)},
               {"LFO2_RATE", effectParam(3)},
               {"LFO2_SHAPE", effectParam(4)},
               {"Phaser_A_DEPTH", effectParam(5)},
               {"Phaser_A_FEEDBACK", effectParam(6)},
               {"Phaser_A_ON_OFF", effectParam(7)},
               {"Phaser_B_DEPTH", effectParam(8)},
               {"Phaser_B_FEEDBACK", effectParam(9)},
               {"Phaser_B_ON_OFF", effectParam(10)},
               {"Phaser_B_SWEEP_LFO_LFO2", effectParam(11)},
               {"Phaser_B_SWEEP_NORM_REV", effectParam(12)},
               {"ModeDial", effectParam(13)}},
              3);
  for (const char* indicator :
       {"cIndicator_LFO1_RATE", "cIndicator_LFO2_RATE", "cIndicator_Phaser_A_DEPTH",
        "cIndicator_Phaser_B_DEPTH", "cIndicator_Phaser_A_FEEDBACK", "cIndicator_Phaser_B_FEEDBACK"})
    EXPECT_NE(w->widgetAs<CIndicator>(indicator), nullptr) << indicator;
}

TEST_F(DualPhaserEditor, IndicatorsStayQuietOnOpeningAndShowTheKnobsAfterwards) {
  DualPhaser* w = openOnUnit(0);
  ASSERT_NE(w, nullptr);
  // This has to run before the first console change, because any such change pops an indicator up.
  for (CIndicator* i : w->findChildren<CIndicator*>())
    EXPECT_FALSE(i->isVisible()) << i->objectName().toStdString() << " popped up on opening";

  auto* rate = w->widgetAs<CIndicator>("cIndicator_LFO1_RATE");
  // With a manual clock the display time passes only when the test advances it, so nothing here
  // waits in real time.
  effectcontrols::CManualControlClock clock;
  rate->setClock(&clock);
  consoleSets(mem::kEffect, effectParam(1), 0, 1);
  EXPECT_TRUE(rate->isVisible()) << "a change from the console pops the indicator up";
  EXPECT_FALSE(rate->showsPicture());
  EXPECT_EQ(rate->valueText(), QStringLiteral("0.067"));
  clock.advance(CIndicator::kDefaultDisplayTime);
  EXPECT_FALSE(rate->isVisible());

  // Position 0 of the rate is the sync position. The indicator draws a picture there, yet
  // valueText() still returns a text, so both are checked.
  consoleSets(mem::kEffect, effectParam(1), 0, 0);
  EXPECT_TRUE(rate->showsPicture()) << "the sync position shows the sync picture, not its text";
  EXPECT_EQ(rate->valueText(), QStringLiteral("SYNC ON"));
  consoleSets(mem::kEffect, effectParam(1), 0, 251);
  EXPECT_EQ(rate->valueText(), QStringLiteral("20.00"));

  auto* depth = w->widgetAs<CIndicator>("cIndicator_Phaser_B_DEPTH");
  consoleSets(mem::kEffect, effectParam(8), 0, 0);
  EXPECT_EQ(depth->valueText(), QStringLiteral(" 1.00"));
  EXPECT_FALSE(depth->showsPicture()) << "a depth indicator has no picture";
  // Past the table the indicator prints value / 25.
  depth->setValue(252);
  // The fallback has no offset: 252 / 25 = 10.08. The table differs, since it starts at 1.00 for
  // value 0 and shows 1.04 for value 1.
  EXPECT_EQ(depth->valueText(), QStringLiteral("10.08"));
}

// Each indicator shows its own knob's value from its own table.
TEST_F(DualPhaserEditor, EachIndicatorReadsItsKnobsTable) {
  DualPhaser* w = openOnUnit(0);
  ASSERT_NE(w, nullptr);
  // The two rates show different texts, 0.067 and 0.111, so a mix-up of their tables would be
  // noticed. The same holds between a depth, 1.04, and a feedback, 0.04.
  expectIndicatorTexts(*w,
                       {{"cIndicator_LFO1_RATE", 1, "0.067"}, {"cIndicator_LFO2_RATE", 3, "0.111"},
                        {"cIndicator_Phaser_A_DEPTH", 5, " 1.04"}, {"cIndicator_Phaser_A_FEEDBACK", 6, " 0.04"},
                        {"cIndicator_Phaser_B_DEPTH", 8, " 1.04"}, {"cIndicator_Phaser_B_FEEDBACK", 9, " 0.04"}},
                       0);
}

TEST_F(DualPhaserEditor, HoveringOrHoldingAKnobShowsItsIndicator) {
  DualPhaser* w = openOnUnit(1);
  ASSERT_NE(w, nullptr);
  auto* dial = w->widgetAs<CDialHighPrecision>("Phaser_A_FEEDBACK");
  auto* indicator = w->widgetAs<CIndicator>("cIndicator_Phaser_A_FEEDBACK");
  effectcontrols::CManualControlClock clock;
  indicator->setClock(&clock);
  // A move without a button is plain hovering. Leaving the knob hides the indicator at once,
  // without the clock being advanced, while a release keeps it up for the display time.
  controltest::move(dial, QPoint(30, 30), Qt::NoButton);
  EXPECT_TRUE(indicator->isVisible()) << "the pointer entered the knob";
  EXPECT_EQ(indicator->valueText(), QStringLiteral(" 2.40"));
  controltest::move(dial, QPoint(200, 200), Qt::NoButton);
  EXPECT_FALSE(indicator->isVisible()) << "and left it";

  controltest::press(dial, QPoint(30, 30));
  EXPECT_TRUE(indicator->isVisible()) << "the knob is held";
  controltest::release(dial, QPoint(30, 30));
  EXPECT_TRUE(indicator->isVisible());
  clock.advance(CIndicator::kDefaultDisplayTime);
  EXPECT_FALSE(indicator->isVisible()) << "gone 700 ms after the release";
}

TEST_F(DualPhaserEditor, KnobsAndSwitchesMoveTheConsoleAndTheConsoleMovesThem) {
  DualPhaser* w = openOnUnit(2);
  ASSERT_NE(w, nullptr);
  auto* depth = w->widgetAs<CDialHighPrecision>("Phaser_A_DEPTH");
  const int before = depth->value();
  // One wheel notch is 120 units and moves the knob by one step, so two notches give before + 2.
  controltest::wheel(depth, 120);
  controltest::wheel(depth, 120);
  EXPECT_EQ(depth->value(), before + 2);
  // The knob has its new value at once, but the console receives it later, so the test keeps
  // running until the value arrives there.
  EXPECT_TRUE(controltest::runUntil(
      [&] { return consoleValue(mem::kEffect, effectParam(5), 2) == before + 2; }));
  EXPECT_EQ(w->widgetAs<CIndicator>("cIndicator_Phaser_A_DEPTH")->value(), before + 2);

  // The mode knob's scopes: a click in scope k sets k - 1.
  auto* mode = w->widgetAs<CDialHighPrecision>("ModeDial");
  // The scope's corner (463, 135) is given in the coordinates of the dial's parent. Subtracting
  // the dial's position turns it into the dial's own coordinates, and the extra 3 pixels put the
  // click inside the scope. This is the third scope, hence the value 2.
  controltest::press(mode, QPoint(463, 135) + QPoint(3, 3) - mode->pos());
  controltest::release(mode, QPoint(463, 135) + QPoint(3, 3) - mode->pos());
  EXPECT_EQ(mode->value(), 2);
  EXPECT_TRUE(controltest::runUntil(
      [&] { return consoleValue(mem::kEffect, effectParam(13), 2) == 2; }));

  auto* on = w->widgetAs<CToggleControlImages>("Phaser_B_ON_OFF");
  // The switch must be off beforehand, otherwise the console's 1 would change nothing and the
  // check after it would prove nothing.
  ASSERT_FALSE(on->getState());
  consoleSets(mem::kEffect, effectParam(10), 2, 1);
  EXPECT_TRUE(on->getState());
  consoleSets(mem::kEffect, effectParam(3), 2, 0);
  auto* rate = w->widgetAs<CDialSwitch>("LFO2_RATE");
  EXPECT_TRUE(rate->isOff()) << "the rate knob stands at its sync position";
  EXPECT_EQ(rate->currentIndex(), 0);
}

}  // namespace
}  // namespace phasertest
