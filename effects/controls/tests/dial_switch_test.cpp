// The stepped switch bound to a live model: its off frame and the arc's frames, the steps
// through off, the drag onto the off angle and back, Shift released near the off angle, and an
// off value outside the range that never reaches the model.
#include "dial_angles.h"
#include "effect_fixture.h"

#include <testsupport/image_folder.h>

#include <effectcontrols/dial_switch.h>

#include <cmath>

namespace {

using namespace controltest;
using namespace effecttest;

constexpr int kUnit = 1;
// An effect parameter of 0..10 (the unit's default type).
const QString kStepsAddress = QStringLiteral("FEkEffect/kEffectParam5");
constexpr int kSteps = effectParam(5);

QPoint around(const QWidget& w, double degrees, double r) {
  const double a = degrees * dialangles::kPi / 180.0;
  return QPoint(w.width() / 2 + int(std::lround(r * std::sin(a))),
                w.height() / 2 - int(std::lround(r * std::cos(a))));
}

class DialSwitchTest : public EffectFixture {
 protected:
  // A switch of 12 frames on the parameter, off at offValue and -145 degrees, at value.
  std::unique_ptr<CDialSwitch> boundSwitch(long value, int offValue = 0) {
    auto knob = std::make_unique<CDialSwitch>();
    knob->setOffValue(offValue);
    knob->setPathPrefix(m_images.prefix());
    knob->setImageList(m_images.addSeries(QStringLiteral("sw"), 12, QSize(41, 41)));
    knob->resize(41, 41);
    knob->setNamedAddress(kStepsAddress);
    effectStores(kUnit, kSteps, value);
    api->assignServerChannel(knob.get(), kUnit);
    return knob;
  }

 private:
  ImageFolder m_images;
};

TEST(DialSwitchSettings, TheSwitchStartsOnWithItsOffPositionBeforeTheArc) {
  CDialSwitch knob;
  EXPECT_EQ(knob.offDegree(), -145.0);
  EXPECT_EQ(knob.offValue(), 0);
  EXPECT_EQ(knob.minIndex(), 4);
  EXPECT_EQ(knob.minValue(), 1);
  EXPECT_FALSE(knob.isOff());
  knob.setOffDegree(200);
  EXPECT_EQ(knob.offDegree(), -160.0);
}

TEST_F(DialSwitchTest, TheArcsStepsShowFromMinIndexAndOffShowsFrameZero) {
  const auto knob = boundSwitch(1);
  ASSERT_EQ(knob->minValue(), 0);
  ASSERT_EQ(knob->maxValue(), 10);
  EXPECT_EQ(knob->currentIndex(), 4);
  knob->setValue(10);
  EXPECT_EQ(knob->currentIndex(), 11);
  clearWrites();
  // A refresh to the off value switches off.
  consoleStores(mem::kEffect, kSteps, kUnit, 0);
  settle();
  EXPECT_TRUE(knob->isOff());
  EXPECT_EQ(knob->currentIndex(), 0);
  EXPECT_TRUE(writes().empty());
}

TEST_F(DialSwitchTest, StepsPassThroughOffBetweenTheArcAndTheOffAngle) {
  const auto knob = boundSwitch(1);
  QSignalSpy changed(knob.get(), &CDialSwitch::valueChanged);
  knob->subtractLine();
  EXPECT_TRUE(knob->isOff());
  EXPECT_EQ(knob->value(), 0);
  EXPECT_EQ(effectValue(kUnit, kSteps), 0);
  // Off again does nothing.
  changed.clear();
  knob->setValue(0);
  knob->subtractLine();
  EXPECT_TRUE(changed.isEmpty());
  knob->addLine();
  EXPECT_FALSE(knob->isOff());
  EXPECT_EQ(knob->value(), 1);
  EXPECT_EQ(effectValue(kUnit, kSteps), 1);
  knob->setValue(7);
  EXPECT_EQ(effectValue(kUnit, kSteps), 7);
  knob->addLine();
  EXPECT_EQ(knob->value(), 8) << "a step up on the arc stays on the arc";
  knob->setValue(7);
  // Off at the minimum: a value past the maximum is held there, not taken as off.
  knob->setValue(11);
  EXPECT_FALSE(knob->isOff());
  EXPECT_EQ(knob->value(), 10);

  // Off after the arc's end, at the maximum.
  knob->setOffDegree(145);
  knob->setOffValue(10);
  knob->setValue(9);
  knob->addLine();
  EXPECT_TRUE(knob->isOff());
  EXPECT_EQ(effectValue(kUnit, kSteps), 10);
  knob->subtractLine();
  EXPECT_EQ(knob->value(), 9);
}

// A page steps through off at the ends as a line does.
TEST_F(DialSwitchTest, APageStepsThroughOffAtTheEndsAsALineDoes) {
  const struct {
    long value;
    int offValue;
    double offDegree;
    bool up;
    bool off;
    int after;
  } cases[] = {
      {1, 0, -145, false, true, 0},   // the arc's first step, off before it
      {0, 0, -145, true, false, 1},   // off before the arc: up to its first step
      {9, 10, 145, true, true, 10},   // off after the arc, at the maximum
      {10, 11, 145, true, true, 11},  // off after the arc, above the range
  };
  for (const auto& c : cases) {
    for (bool page : {false, true}) {
      const auto knob = boundSwitch(c.value, c.offValue);
      knob->setOffDegree(c.offDegree);
      if (page)
        c.up ? knob->addPage() : knob->subtractPage();
      else
        c.up ? knob->addLine() : knob->subtractLine();
      EXPECT_EQ(knob->isOff(), c.off) << c.value << (page ? " page" : " line");
      EXPECT_EQ(knob->value(), c.after) << c.value << (page ? " page" : " line");
    }
  }
}

// An off angle at the arc's very end is no off zone beyond it: the drag to the end is the maximum.
TEST_F(DialSwitchTest, AnOffAngleOnTheArcsEndLeavesTheEndOn) {
  const auto knob = boundSwitch(9);
  knob->setOffDegree(135);
  press(knob.get(), around(*knob, 120, 20));
  for (double a = 130; a <= 170; a += 10) move(knob.get(), around(*knob, a, 400));
  EXPECT_FALSE(knob->isOff());
  EXPECT_EQ(knob->value(), 10);
  release(knob.get(), around(*knob, 170, 400));
}

TEST_F(DialSwitchTest, TheKnobHasToReachTheOffAngleAndSwitchesOnWhenTurnedBack) {
  const auto knob = boundSwitch(1);  // at -135 degrees
  press(knob.get(), around(*knob, -135, 20));
  move(knob.get(), around(*knob, -140, 400));
  EXPECT_FALSE(knob->isOff()) << "short of the off angle";
  move(knob.get(), around(*knob, -150, 400));
  EXPECT_TRUE(knob->isOff()) << "stopped on the off angle";
  EXPECT_EQ(effectValue(kUnit, kSteps), 0);
  move(knob.get(), around(*knob, -130, 400));
  EXPECT_FALSE(knob->isOff());
  EXPECT_EQ(knob->value(), 1);
  release(knob.get(), around(*knob, -130, 400));
  EXPECT_EQ(effectValue(kUnit, kSteps), 1);
}

TEST_F(DialSwitchTest, AnOffAngleBeyondTheArcIsReachedByTheDragToo) {
  const auto knob = boundSwitch(9, 10);  // the arc's last step, at 135 degrees
  knob->setOffDegree(145);
  ASSERT_FALSE(knob->isOff());
  press(knob.get(), around(*knob, 135, 20));
  move(knob.get(), around(*knob, 150, 400));
  EXPECT_TRUE(knob->isOff()) << "stopped on the off angle";
  move(knob.get(), around(*knob, 130, 400));
  EXPECT_FALSE(knob->isOff());
  EXPECT_EQ(knob->value(), 9);
  release(knob.get(), around(*knob, 130, 400));
}

TEST_F(DialSwitchTest, ReleasingShiftNearerTheOffAngleSwitchesOff) {
  const struct {
    double pointer;
    bool off;
  } cases[] = {{-141, true}, {-139, false}};
  for (auto c : cases) {
    const auto knob = boundSwitch(1);
    knob->setHighPrecision(true);
    press(knob.get(), around(*knob, -135, 20), Qt::LeftButton, Qt::ShiftModifier);
    sendMouse(knob.get(), QEvent::MouseMove, around(*knob, c.pointer, 400), Qt::NoButton,
              Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_FALSE(knob->isOff()) << "the fine drag moved the knob a quarter of the way";
    QKeyEvent shift(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(knob.get(), &shift);
    EXPECT_EQ(knob->isOff(), c.off) << c.pointer;
    EXPECT_EQ(knob->value(), c.off ? 0 : 1);
    release(knob.get(), around(*knob, c.pointer, 400));
  }
}

TEST_F(DialSwitchTest, AnOffValueOutsideTheRangeIsTheKnobsAlone) {
  const auto knob = boundSwitch(0, -1);
  ASSERT_FALSE(knob->isOff());
  QSignalSpy changed(knob.get(), &CDialSwitch::valueChanged);
  knob->subtractLine();
  EXPECT_TRUE(knob->isOff());
  EXPECT_EQ(knob->value(), -1);
  EXPECT_EQ(knob->currentIndex(), 0);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.last().at(0).toInt(), -1);
  EXPECT_TRUE(writes().empty()) << writes().front();
  EXPECT_EQ(effectValue(kUnit, kSteps), 0);
  knob->setValue(-1);
  EXPECT_EQ(changed.count(), 1) << "off again signals nothing";
  knob->addLine();
  EXPECT_FALSE(knob->isOff());
  EXPECT_EQ(knob->value(), 0);
  // Back on the value the range still held: told all the same.
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.last().at(0).toInt(), 0);
}

TEST_F(DialSwitchTest, AnOffValueAboveTheRangeIsTheKnobsAloneToo) {
  const auto knob = boundSwitch(10, 11);
  knob->setOffDegree(145);
  QSignalSpy changed(knob.get(), &CDialSwitch::valueChanged);
  knob->addLine();
  EXPECT_TRUE(knob->isOff());
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.last().at(0).toInt(), 11);
  EXPECT_TRUE(writes().empty()) << writes().front();
  EXPECT_EQ(effectValue(kUnit, kSteps), 10);
}

}  // namespace
