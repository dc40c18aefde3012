// The threshold meter: the image it chooses from the online state, the section's state, the
// level and the bound its threshold picks, its notifiers, and its subscription.
#include "meter_fixture.h"

#include <widgets/threshold_meter.h>

#include <memapi/notifiers.h>

#include <cstdlib>

namespace {

using metertest::record;
using metertest::runPosted;

class ThresholdMeterTest : public metertest::MeterFixture {
 protected:
  // With table id 0 the bound is the threshold level itself, 3000 unless a test gives another.
  // State and threshold addresses are left out, so tests that don't set them drive the meter
  // through changeState() and changeThreshold().
  std::unique_ptr<CThresholdMeter> meter(int tableId = 0, int thresholdLevel = 3000) {
    auto m = std::make_unique<CThresholdMeter>();
    m->setMeterThresholdTableId(tableId);
    m->setThresholdLevel(thresholdLevel);
    m->setNamedAddress(QStringLiteral("FEkMeterInputRaw/kMeterGateOut"));
    return m;
  }
  void bind(CThresholdMeter& m, int channel) { controltest::bindControls(*api, &m, channel); }
  static void show(CThresholdMeter& m, int level) {
    const auto r = record(level);
    m.process(r.data(), 0, 0);
  }
  // The posted events have to run before a check, as the meter hears of the change through them.
  void setOnline(bool on) {
    api->setOnline(on);
    runPosted();
  }
};

// Offline or state 0 shows the inactive image at any level. Otherwise the level decides, with the
// bound itself on the upper side: 2999 is below and 3000 is not. A state of -1 counts as active,
// as it is not 0.
TEST_F(ThresholdMeterTest, ChoosesItsImageFromStateLevelAndThreshold) {
  struct Case {
    bool online;
    int state, level, image;
  };
  const Case cases[] = {
      {false, 1, 0, CThresholdMeter::kInactive},     {false, 1, 5000, CThresholdMeter::kInactive},
      {false, 0, 2999, CThresholdMeter::kInactive},  {true, 0, 2999, CThresholdMeter::kInactive},
      {true, 1, 2999, CThresholdMeter::kBelow},      {true, 1, 3000, CThresholdMeter::kAtOrAbove},
      {true, -1, 8191, CThresholdMeter::kAtOrAbove},
  };
  auto m = meter();
  bind(*m, 4);
  for (const Case& c : cases) {
    // The online state comes first and the level last, because an online change puts the level
    // back to 0 and would wipe out a reading shown before it.
    setOnline(c.online);
    m->changeState(c.state);
    show(*m, c.level);
    EXPECT_EQ(m->currentImage(), c.image)
        << "online " << c.online << " state " << c.state << " level " << c.level;
  }
}

// The sign of the threshold is dropped and the magnitude is the table index, held at the last
// entry: -30 and 30 both pick entry 30, and 20 past the end still picks the last.
TEST_F(ThresholdMeterTest, TheThresholdsMagnitudePicksTheTablesBoundUpToItsLast) {
  int count = 0;
  const quint16* table = api->meterTable(1, count);
  ASSERT_NE(table, nullptr);
  const int highest = count - 1;
  // Entry 30 must exist and not be the last, so that the cases for 30 and for the table's end
  // differ.
  ASSERT_GT(highest, 30);
  auto m = meter(1);
  bind(*m, 4);
  setOnline(true);
  m->changeState(1);
  struct Case {
    int threshold, entry;
  };
  // The last case has a magnitude that does not fit an int, so it must be handled without a plain
  // negation and still end at the last entry.
  const Case cases[] = {{0, 0},
                        {-30, 30},
                        {30, 30},
                        {-highest, highest},
                        {-(highest + 20), highest},
                        {std::numeric_limits<int>::min(), highest}};
  for (const Case& c : cases) {
    m->changeThreshold(c.threshold);
    EXPECT_EQ(m->currentBound(), table[c.entry]) << c.threshold;
    // One below the bound and the bound itself, to pin the exact point where the image changes.
    show(*m, table[c.entry] - 1);
    EXPECT_EQ(m->currentImage(), CThresholdMeter::kBelow) << c.threshold;
    show(*m, table[c.entry]);
    EXPECT_EQ(m->currentImage(), CThresholdMeter::kAtOrAbove) << c.threshold;
  }
  auto unknown = meter(4242, 1234);
  bind(*unknown, 4);
  unknown->changeThreshold(-30);
  EXPECT_EQ(unknown->currentBound(), 1234) << "without the table, the threshold level alone";
}

TEST_F(ThresholdMeterTest, ItsNotifiersFollowTheSectionsStateAndThreshold) {
  const int channel = 5;
  (void)api->setIndParam(mem::kInputGate, mem::kGateOn, channel, 1, api->dirtyAllFlags(),
                         EPostAction::kPostNone);
  // The model must hold 1 before the binding, so that the state expected right after it can come
  // from the model's current value.
  ASSERT_EQ(api->getIndParam(mem::kInputGate, mem::kGateOn, channel, 0), 1);
  auto m = meter(1);
  m->setStateNamedAddress(QStringLiteral("FEkInputGate/kGateOn"));
  m->setThresholdNamedAddress(QStringLiteral("FEkInputGate/kGateThreshold"));
  bind(*m, channel);
  ASSERT_NE(m->stateNotifier(), nullptr);
  ASSERT_NE(m->thresholdNotifier(), nullptr);
  EXPECT_EQ(m->state(), 1);
  // Five above the parameter's minimum, so the value is taken from the range the model gives and
  // not fixed here.
  const long threshold = api->getIndParamMin(mem::kInputGate, mem::kGateThreshold, channel) + 5;
  m->thresholdNotifier()->setValue(int(threshold));
  EXPECT_EQ(m->threshold(), threshold);
  m->stateNotifier()->setValue(0);
  EXPECT_EQ(m->state(), 0);
  // A new connection makes new notifiers; the old ones go.
  QPointer<CSimpleNotifier> old = m->stateNotifier();
  bind(*m, channel);
  EXPECT_NE(m->stateNotifier(), old);
  // Objects released with deleteLater() go when their DeferredDelete event is delivered; asking
  // for that type here does so without returning to an event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());
  EXPECT_NE(m->stateNotifier(), nullptr);
  m->disconnectMemAPI();
  EXPECT_EQ(m->stateNotifier(), nullptr);
  EXPECT_EQ(m->thresholdNotifier(), nullptr);
  EXPECT_FALSE(m->isOnline());
  EXPECT_EQ(m->currentImage(), CThresholdMeter::kInactive);
}

TEST_F(ThresholdMeterTest, ReadingsOfItsSubscriptionAndItsRelease) {
  // Online before the binding, so the meter gets no change to hear and must ask for the state when
  // it connects.
  setOnline(true);
  auto m = meter();
  bind(*m, 1);
  EXPECT_TRUE(m->isOnline()) << "takes the memory API's state at connection";
  EXPECT_EQ(meterUsers(), 1);
  // No state address is set, so the state is given by hand; with 0 the image would be inactive
  // whatever the level.
  m->changeState(1);
  // The second byte pair is channel 1: 0x20 * 128 = 4096, above the threshold level of 3000.
  feed(0, mem::kMeterGateOut, 0, {0, 0, 0x20, 0x00});  // channel 1: 4096
  refresh();
  EXPECT_EQ(m->level(), 4096);
  EXPECT_EQ(m->currentImage(), CThresholdMeter::kAtOrAbove);
  setOnline(false);
  EXPECT_EQ(m->level(), 0);
  EXPECT_EQ(m->currentImage(), CThresholdMeter::kInactive);
  m.reset();
  EXPECT_EQ(meterUsers(), 0);
}

TEST_F(ThresholdMeterTest, ImagesAndTheirChoice) {
  auto m = meter();
  EXPECT_EQ(m->focusPolicy(), Qt::ClickFocus);
  // The meter helper gives no images, so there is no index 2 to choose.
  m->setCurrentImage(2);
  EXPECT_EQ(m->currentImage(), CThresholdMeter::kInactive) << "no images: nothing to choose";
}

}  // namespace
