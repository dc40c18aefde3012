// The image toggle control: its drag regions, the switching and tracking animations, the switch
// that writes at either end of a drag, turnover order, the sensitive rectangle, and the push
// button with and without its output state.
#include "buttons_fixture.h"

#include <effectcontrols/toggle_control_images.h>

#include <QElapsedTimer>
#include <QTest>

namespace {

using namespace buttontest;
using namespace controltest;
using namespace effecttest;

constexpr int kUnit = 0;
const QString kBypassAddress = QStringLiteral("FEkEffect/kEffectBypass");  // 0..1
const QString kModeAddress = QStringLiteral("FEkEffect/kEffectParam5");    // 0..10
constexpr int kMode = effectParam(5);

using Mode = CToggleControlImages::operMode;

struct RegionCase {
  Mode mode;
  int frames;
  int categories;
  bool reverse;
  QRect effective;
  QPoint at;
  int region;
};

TEST(ToggleControlRegions, TheRegionOfAPointAlongTheSwitchsAxis) {
  const QRect none;
  const QRect inner(QPoint(5, 5), QPoint(24, 24));  // 20 pixels each way
  const QRect tall(QPoint(5, 2), QPoint(14, 28));   // 10 across, 27 along a vertical switch
  const Mode h = CToggleControlImages::HorizontalSwitch;
  const Mode v = CToggleControlImages::VerticalSwitch;
  const RegionCase cases[] = {
      {h, 3, 1, false, none, {0, 5}, 0},
      {h, 3, 1, false, none, {9, 5}, 0},
      {h, 3, 1, false, none, {10, 5}, 1},
      {h, 3, 1, false, none, {19, 5}, 1},
      {h, 3, 1, false, none, {20, 5}, 2},
      {h, 3, 1, false, none, {29, 5}, 2},
      {h, 3, 1, false, none, {45, 5}, 2},
      {h, 3, 1, false, none, {-4, 5}, 0},
      {h, 2, 1, false, none, {14, 5}, 0},
      {h, 2, 1, false, none, {15, 5}, 1},
      {v, 3, 1, false, none, {5, 0}, 2},
      {v, 3, 1, false, none, {5, 29}, 0},
      {v, 3, 1, false, none, {5, -3}, 2},
      {h, 3, 1, true, none, {0, 5}, 2},
      {h, 3, 1, true, none, {29, 5}, 0},
      {v, 3, 1, true, none, {5, 0}, 0},
      {h, 3, 1, false, inner, {5, 5}, 0},
      {h, 3, 1, false, inner, {10, 5}, 0},
      {h, 3, 1, false, inner, {12, 5}, 1},
      {h, 3, 1, false, inner, {24, 5}, 2},
      {v, 3, 1, false, inner, {5, 5}, 2},
      {v, 3, 1, false, inner, {5, 24}, 0},
      {v, 3, 1, false, inner, {5, 7}, 2},
      // A vertical switch's regions cut its height, not its width.
      {v, 3, 1, false, tall, {8, 10}, 2},
      {v, 3, 1, false, tall, {8, 11}, 1},
      {v, 3, 1, false, tall, {8, 20}, 0},
      // Two categories of three frames: a reversed region stays within its category.
      {h, 6, 2, true, none, {0, 5}, 2},
      {h, 6, 2, true, none, {29, 5}, 0},
      {h, 6, 2, false, none, {29, 5}, 2},
  };
  for (const RegionCase& c : cases) {
    CToggleControlImages control;
    control.setOperation(c.mode);
    control.setnSubImages(c.frames);
    control.setnImageCategories(c.categories);
    control.setSWReverse(c.reverse);
    control.setEffective(c.effective);
    control.setImage(strip(c.frames, QSize(30, 30)));
    ASSERT_EQ(control.size(), QSize(30, 30));
    EXPECT_EQ(control.clickedRegion(c.at), c.region)
        << (c.mode == v ? "vertical " : "horizontal ") << c.frames << "/" << c.categories
        << (c.reverse ? " reversed" : "") << " at " << c.at.x() << "," << c.at.y();
  }
}

// The regions split the switch's whole length, its last pixel included.
TEST(ToggleControlRegions, RegionsOfALengthThatDoesNotDivideEvenly) {
  CToggleControlImages control;
  control.setOperation(CToggleControlImages::HorizontalSwitch);
  control.setnSubImages(3);
  control.setImage(strip(3, QSize(32, 12)));
  ASSERT_EQ(control.width(), 32);
  const struct {
    int x, region;
  } cases[] = {{9, 0}, {10, 1}, {20, 1}, {21, 2}, {31, 2}};
  for (auto c : cases) EXPECT_EQ(control.clickedRegion({c.x, 5}), c.region) << "at " << c.x;
}

// The frames a drag passes are those of the category the control shows.
TEST(ToggleControlRegions, ADragShowsTheFramesOfTheCategoryInUse) {
  CToggleControlImages control;
  control.setnSubImages(6);
  control.setnImageCategories(2);
  control.setImage(strip(6, QSize(30, 12)));
  control.setCurrentImage(1);
  EXPECT_EQ(control.shownFrame(), 3);
  press(&control, {2, 5});
  move(&control, {15, 5});
  EXPECT_EQ(control.shownFrame(), 4);
  move(&control, {28, 5});
  EXPECT_TRUE(control.getState());
  EXPECT_EQ(control.shownFrame(), 5);
  release(&control, {28, 5});
}

// A switch clicked at its far end runs to the other state, a frame a tick, through the frames of
// the category it shows.
TEST(ToggleControlAnimation, TwoFramesSwitchAfterOneTickAndThreeAfterTwo) {
  const struct {
    int frames, categories, category;
  } cases[] = {{2, 1, 0}, {3, 1, 0}, {6, 2, 1}, {8, 2, 1}};
  for (auto c : cases) {
    CToggleControlImages control;
    control.setnSubImages(c.frames);
    control.setnImageCategories(c.categories);
    control.setImage(strip(c.frames, QSize(30, 12)));
    control.setCurrentImage(c.category);
    control.setFrameDelay(60 * 60 * 1000);  // the test ticks
    const int per = c.frames / c.categories;
    const int first = per * c.category;
    QSignalSpy changed(&control, &CToggleControlImages::stateChanged);
    press(&control, {29, 5});
    release(&control, {29, 5});
    ASSERT_TRUE(control.animating());
    int ticks = 0;
    while (!control.getState() && ticks < 10) {
      control.animProc();
      ++ticks;
      if (!control.getState()) {
        EXPECT_EQ(control.shownFrame(), first + ticks) << "the frames between";
      }
    }
    EXPECT_EQ(ticks, per - 1) << c.frames << " frames";
    EXPECT_FALSE(control.animating());
    EXPECT_EQ(control.shownFrame(), first + per - 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.last().at(0).toBool());
  }
  // On the toolkit's timer.
  CToggleControlImages control;
  control.setImage(strip(2, QSize(30, 12)));
  control.setFrameDelay(1);
  press(&control, {29, 5});
  release(&control, {29, 5});
  EXPECT_TRUE(runUntil([&] { return control.getState(); }));
}

// A switch of one frame a category shows no travel, but still switches both ways.
TEST(ToggleControlAnimation, ASwitchOfOneFrameSwitchesOnAndOff) {
  for (Mode mode : {CToggleControlImages::Simple, CToggleControlImages::HorizontalSwitch}) {
    CToggleControlImages control;
    control.setOperation(mode);
    control.setnSubImages(2);
    control.setnImageCategories(2);
    control.setImage(strip(2, QSize(30, 12)));
    control.setFrameDelay(60 * 60 * 1000);
    ASSERT_EQ(control.framesPerCategory(), 1);
    for (bool to : {true, false}) {
      press(&control, {5, 5});
      release(&control, {5, 5});
      for (int tick = 0; tick < 4 && control.animating(); ++tick) control.animProc();
      EXPECT_FALSE(control.animating());
      EXPECT_EQ(control.getState(), to) << "mode " << mode;
    }
  }
}

// Clicks while the switch runs neither restart nor hold back its animation.
TEST(ToggleControlAnimation, ClicksDuringTheAnimationDoNotHoldItBack) {
  CToggleControlImages control;
  control.setOperation(CToggleControlImages::Simple);
  control.setnSubImages(3);
  control.setImage(strip(3, QSize(30, 12)));
  control.setFrameDelay(100);
  press(&control, {5, 5});
  release(&control, {5, 5});
  ASSERT_TRUE(control.animating());
  // A click every 10 ms: the running animation's ticks still come every 100 ms.
  QElapsedTimer clock;
  clock.start();
  while (!control.getState() && clock.elapsed() < 5000) {
    press(&control, {5, 5});
    release(&control, {5, 5});
    QTest::qWait(10);
  }
  EXPECT_TRUE(control.getState());
}

// The press animation of a tracking button runs to the tracking frame, held within the category,
// and writes there; the button stays off until the model reports the value.
TEST(ToggleControlAnimation, TheTrackingAnimationEndsOnTheTrackingFrameOfTheCategory) {
  const struct {
    int index;
    int ticks;
    int frame;
  } cases[] = {{1, 1, 1}, {2, 2, 2}, {7, 2, 2}, {-3, 1, 0}};
  for (auto c : cases) {
    CToggleControlImages control;
    control.setOperation(CToggleControlImages::Simple2);
    control.setnSubImages(3);
    control.setImage(strip(3, QSize(30, 12)));
    control.setTrackingStateIndex(c.index);
    control.setFrameDelay(60 * 60 * 1000);
    press(&control, {5, 5});
    ASSERT_TRUE(control.trackingAnimating());
    int ticks = 0;
    while (control.trackingAnimating() && ticks < 10) {
      control.animProcToTrackingState();
      ++ticks;
      EXPECT_GE(control.shownFrame(), 0) << "index " << c.index;
      EXPECT_LE(control.shownFrame(), 2) << "index " << c.index;
    }
    EXPECT_EQ(ticks, c.ticks) << "index " << c.index;
    EXPECT_EQ(control.shownFrame(), c.frame) << "index " << c.index;
    EXPECT_FALSE(control.getState()) << "off until the model reports it";
  }
  // Only the tracking button is set under tracking.
  for (Mode mode : {CToggleControlImages::HorizontalSwitch, CToggleControlImages::Simple,
                    CToggleControlImages::Push}) {
    CToggleControlImages control;
    control.setOperation(mode);
    control.setState(true);
    control.setStateUnderTracking(false);
    EXPECT_TRUE(control.getState()) << "mode " << mode;
  }
}

// A simple button hands its tracking picture to the label at the press.
TEST(ToggleControlAnimation, ASimpleButtonTakesItsTrackingPictureAtThePress) {
  CToggleControlImages control;
  control.setOperation(CToggleControlImages::Simple);
  control.setImage(strip(2, QSize(30, 12)));
  QPixmap tracking(30, 12);
  tracking.fill(QColor(200, 30, 30));
  control.setTrackingState(tracking);
  EXPECT_TRUE(control.pixmap().isNull());
  press(&control, {5, 5});
  EXPECT_EQ(control.pixmap().toImage(), tracking.toImage());
  release(&control, {5, 5});
}

class ToggleControlTest : public EffectFixture {
 protected:
  std::unique_ptr<CToggleControlImages> bound(
      const QString& address, int frames,
      const std::function<void(CToggleControlImages&)>& configure = {}) {
    auto control = std::make_unique<CToggleControlImages>();
    control->setnSubImages(frames);
    control->setImage(strip(frames, QSize(30, 12)));
    control->setFrameDelay(1);
    if (configure) configure(*control);
    control->setNamedAddress(address);
    api->assignServerChannel(control.get(), kUnit);
    settle();
    clearWrites();
    return control;
  }
  long bypass() const { return effectValue(kUnit, mem::kEffectBypass); }
};

TEST_F(ToggleControlTest, ADragToTheOnEndWritesBeforeTheRelease) {
  effectStores(kUnit, mem::kEffectBypass, 0);
  auto control = bound(kBypassAddress, 3);
  press(control.get(), {2, 5});
  move(control.get(), {15, 5});
  EXPECT_EQ(control->shownFrame(), 1);
  EXPECT_TRUE(writes().empty());
  move(control.get(), {28, 5});
  EXPECT_TRUE(control->getState());
  EXPECT_EQ(bypass(), 1) << "written at the end, the button still held";
  release(control.get(), {28, 5});
  EXPECT_FALSE(control->animating()) << "nothing left to switch";
  // Let go, the switch no longer follows the pointer.
  EXPECT_FALSE(control->isTracking());
  move(control.get(), {2, 5}, Qt::NoButton);
  EXPECT_TRUE(control->getState());
  EXPECT_EQ(bypass(), 1);
  // Back to the middle and let go there: it runs on to the other state.
  press(control.get(), {28, 5});
  move(control.get(), {15, 5});
  release(control.get(), {15, 5});
  EXPECT_TRUE(runUntil([&] { return !control->getState(); }));
  EXPECT_EQ(bypass(), 0);
}

TEST_F(ToggleControlTest, AnOutputStateIsThePushButtonsAloneASwitchStillWrites) {
  effectStores(kUnit, mem::kEffectBypass, 0);
  auto control = bound(kBypassAddress, 3, [](CToggleControlImages& c) {
    c.setMemLinkMode(CToggleControlImages::OutState);
  });
  press(control.get(), {2, 5});
  move(control.get(), {28, 5});
  EXPECT_TRUE(control->getState());
  EXPECT_EQ(bypass(), 1);
  release(control.get(), {28, 5});
}

TEST_F(ToggleControlTest, ARefreshShowsTheModelAndNeverWrites) {
  effectStores(kUnit, mem::kEffectBypass, 0);
  auto control = bound(kBypassAddress, 2);
  consoleStores(mem::kEffect, mem::kEffectBypass, kUnit, 1);
  settle();
  EXPECT_TRUE(control->getState());
  EXPECT_EQ(control->shownFrame(), 1);
  control->reloadMemoryAPIValues();
  EXPECT_TRUE(writes().empty()) << writes().front();

  // On a parameter of more than two values the switch's own 1 differs from what the model holds:
  // shown on, but still not written.
  effectStores(kUnit, effectParam(6), 40);
  auto wide = bound(QStringLiteral("FEkEffect/kEffectParam6"), 2);
  EXPECT_TRUE(wide->getState());
  consoleStores(mem::kEffect, effectParam(6), kUnit, 0);
  settle();
  consoleStores(mem::kEffect, effectParam(6), kUnit, 55);
  settle();
  EXPECT_TRUE(wide->getState());
  EXPECT_EQ(effectValue(kUnit, effectParam(6)), 55);
  EXPECT_TRUE(writes().empty()) << writes().front();
}

TEST_F(ToggleControlTest, TurnoverOrderStoresTheInverseOfTheVisualState) {
  effectStores(kUnit, mem::kEffectBypass, 1);
  auto control =
      bound(kBypassAddress, 2, [](CToggleControlImages& c) { c.setTurnoverOrder(true); });
  EXPECT_FALSE(control->getState()) << "1 shows the off picture";
  EXPECT_EQ(control->shownFrame(), 0);
  QSignalSpy changed(control.get(), &CToggleControlImages::stateChanged);
  control->toggleState();
  EXPECT_TRUE(control->getState());
  EXPECT_EQ(bypass(), 0);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_FALSE(changed.last().at(0).toBool()) << "the parameter's sense";
}

TEST_F(ToggleControlTest, APressOutsideTheSensitiveRectangleNeitherTracksNorSwitches) {
  effectStores(kUnit, mem::kEffectBypass, 0);
  auto control = bound(kBypassAddress, 3, [](CToggleControlImages& c) {
    c.setEffective(QRect(QPoint(10, 0), QPoint(29, 11)));
  });
  QSignalSpy pressed(control.get(), &CToggleControlImages::pressed);
  press(control.get(), {3, 5});
  EXPECT_FALSE(control->isTracking());
  EXPECT_EQ(pressed.count(), 0);
  move(control.get(), {29, 5});
  release(control.get(), {29, 5});
  EXPECT_FALSE(control->animating());
  EXPECT_FALSE(control->getState());
  EXPECT_TRUE(writes().empty());
  // After a drag let go between the ends (which runs on to on), a press outside and its release
  // switch nothing, though the last region is still the one between.
  press(control.get(), {20, 5});
  release(control.get(), {20, 5});
  ASSERT_TRUE(runUntil([&] { return control->getState(); }));
  ASSERT_EQ(control->lastRegion(), 1);
  press(control.get(), {3, 5});
  release(control.get(), {3, 5});
  EXPECT_FALSE(control->animating());
  settle();
  EXPECT_TRUE(control->getState());
  EXPECT_EQ(bypass(), 1);
}

TEST_F(ToggleControlTest, APushButtonIsOnWhileHeld) {
  effectStores(kUnit, mem::kEffectBypass, 0);
  auto control = bound(kBypassAddress, 2,
                       [](CToggleControlImages& c) { c.setOperation(CToggleControlImages::Push); });
  QSignalSpy pushed(control.get(), &CToggleControlImages::pushed);
  QSignalSpy changed(control.get(), &CToggleControlImages::stateChanged);
  press(control.get(), {5, 5});
  EXPECT_TRUE(control->getState());
  EXPECT_EQ(bypass(), 1);
  release(control.get(), {5, 5});
  EXPECT_FALSE(control->getState());
  EXPECT_EQ(bypass(), 0);
  EXPECT_EQ(pushed.count(), 1);
  EXPECT_EQ(changed.count(), 0) << "a push button sends no state";
  press(control.get(), {5, 5});
  release(control.get(), {50, 5});
  EXPECT_EQ(pushed.count(), 1) << "released outside: no push";
}

TEST_F(ToggleControlTest, APushButtonStepsItsOutputStateAtEveryRelease) {
  effectStores(kUnit, kMode, 0);
  auto control = bound(kModeAddress, 2, [](CToggleControlImages& c) {
    c.setOperation(CToggleControlImages::Push);
    c.setMemLinkMode(CToggleControlImages::OutState);
    c.setOutStateNum(3);
  });
  std::vector<long> written;
  for (int i = 0; i < 4; ++i) {
    press(control.get(), {5, 5});
    release(control.get(), {5, 5});
    written.push_back(effectValue(kUnit, kMode));
  }
  EXPECT_EQ(written, (std::vector<long>{1, 2, 0, 1}));
  // The model's value becomes the output state, within the states.
  consoleStores(mem::kEffect, kMode, kUnit, 2);
  settle();
  EXPECT_EQ(control->currentOutState(), 2);
  clearWrites();
  consoleStores(mem::kEffect, kMode, kUnit, 8);
  settle();
  EXPECT_EQ(control->currentOutState(), 2);
  EXPECT_TRUE(writes().empty()) << "a refresh writes nothing back";
}

TEST_F(ToggleControlTest, ATrackingButtonWritesOneWhileHeldAndZeroWhenItIsBack) {
  effectStores(kUnit, mem::kEffectBypass, 0);
  auto control = bound(kBypassAddress, 3, [](CToggleControlImages& c) {
    c.setOperation(CToggleControlImages::Simple2);
    c.setTrackingStateIndex(2);
  });
  QSignalSpy pushed(control.get(), &CToggleControlImages::pushed);
  press(control.get(), {5, 5});
  EXPECT_EQ(pushed.count(), 1);
  EXPECT_TRUE(control->trackingAnimating());
  ASSERT_TRUE(runUntil([&] { return bypass() == 1; }));
  settle();
  EXPECT_TRUE(control->getState()) << "on once the model reports it";
  release(control.get(), {5, 5});
  ASSERT_TRUE(runUntil([&] { return !control->getState(); }));
  EXPECT_EQ(bypass(), 0);
}

}  // namespace
