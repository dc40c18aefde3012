// The single phaser's editor online: its controls bound to the unit, the mode indicator showing
// the frame of the selected mode, the speed indicator its text, the sync picture or the number.
#include "phaser_fixture.h"

#include "pelmar.h"

#include <effectcontrols/dial_high_precision.h>
#include <effectcontrols/indicator.h>

#include <QImage>

namespace phasertest {
namespace {

constexpr int kMode = effectParam(1);
constexpr int kSpeed = effectParam(2);

class PelmarEditor : public PhaserFixture {
 protected:
  // The program is recalled before the window opens, so the editor finds its own effect type in
  // the unit. The result can be null, so each test asserts on it first.
  Pelmar* openOnUnit(int unit) {
    consoleLoads(unit, kPelmarType);
    return open<Pelmar>(unit);
  }
};

TEST_F(PelmarEditor, EveryControlIsBoundToItsParameterOfTheUnit) {
  Pelmar* w = openOnUnit(2);
  ASSERT_NE(w, nullptr);
  expectBound(*w,
              {{"cDialHighPrecision_MODE", kMode},
               {"cDialSwitch_SPEED", kSpeed},
               {"cOnOffButtonImages_Foot", mem::kEffectBypass}},
              2);
}

TEST_F(PelmarEditor, TheModeIndicatorShowsTheFrameOfTheMode) {
  Pelmar* w = openOnUnit(0);
  ASSERT_NE(w, nullptr);
  auto* indicator = w->widgetAs<CIndicator>("cIndicator_MODE");
  const QImage strip = indicator->image().toImage();
  // Four frames of 72 by 13 are stacked in one strip, so mode 2 is the part from y 26 to 38.
  ASSERT_EQ(strip.size(), QSize(72, 4 * 13));
  // The console sends nothing for a value it already holds. The loop therefore leaves the loaded
  // mode 1 until last, which makes every step a real change.
  ASSERT_EQ(stored(mem::kEffect, kMode, 0), 1);
  for (int mode : {0, 2, 3, 1}) {
    SCOPED_TRACE(mode);
    consoleSets(mem::kEffect, kMode, 0, mode);
    EXPECT_EQ(indicator->value(), mode);
    EXPECT_TRUE(indicator->showsPicture()) << "never a text";
    EXPECT_EQ(indicator->grab().toImage().convertToFormat(QImage::Format_RGB32),
              strip.copy(0, 13 * mode, 72, 13).convertToFormat(QImage::Format_RGB32));
  }
}

TEST_F(PelmarEditor, AClickInAScopeOfTheModeKnobSelectsThatMode) {
  Pelmar* w = openOnUnit(1);
  ASSERT_NE(w, nullptr);
  auto* dial = w->widgetAs<CDialHighPrecision>("cDialHighPrecision_MODE");
  // The scopes in the form: left of the knob's foot to right of it.
  const QPoint scopes[] = {{30, 70}, {45, 80}, {60, 80}, {80, 70}};
  // Going down from 3 makes each click change the mode, the first one from the factory's 1, and
  // leaves 0 as the last value for the wait below.
  for (int k = 3; k >= 0; --k) {
    // The scopes are in the form's coordinates, so the dial's position is taken off to get a point
    // inside the dial.
    controltest::press(dial, scopes[k] - dial->pos());
    controltest::release(dial, scopes[k] - dial->pos());
    EXPECT_EQ(stored(mem::kEffect, kMode, 1), k);
    EXPECT_EQ(w->widgetAs<CIndicator>("cIndicator_MODE")->value(), k);
  }
  // The editor's memory holds the new mode at once, while the console's copy comes over the link
  // and has to be waited for.
  EXPECT_TRUE(controltest::runUntil([&] { return consoleValue(mem::kEffect, kMode, 1) == 0; }));
}

TEST_F(PelmarEditor, TheSpeedIndicatorShowsTextSyncOrNumber) {
  Pelmar* w = openOnUnit(3);
  ASSERT_NE(w, nullptr);
  auto* indicator = w->widgetAs<CIndicator>("cIndicator_SPEED");
  const struct {
    int value;
    bool picture;
    const char* text;
  } cases[] = {
      {1, false, "0.100"}, {126, false, "1.000"}, {251, false, "10.00"}, {0, true, "SYNC ON"},
      // Past the table: value / 25 in "%5.2f".
      {252, false, "10.08"}, {-5, false, "-0.20"},
  };
  for (const auto& c : cases) {
    // Set on the indicator directly, past the knob and the memory, so that values outside the
    // table can be tried: 252 / 25 gives 10.08.
    indicator->setValue(c.value);
    EXPECT_EQ(indicator->showsPicture(), c.picture) << c.value;
    EXPECT_EQ(indicator->valueText(), QLatin1String(c.text)) << c.value;
  }
  consoleSets(mem::kEffect, kSpeed, 3, 126);
  EXPECT_EQ(indicator->valueText(), QStringLiteral("1.000")) << "fed by the speed knob";
}

}  // namespace
}  // namespace phasertest
