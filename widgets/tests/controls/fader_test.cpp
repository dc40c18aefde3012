// The slider engine and the fader: reversed travel, the fader law, the wheel accumulator, what a
// click does beside and on the thumb, the double click, keys and the value texts.
#include <testsupport/control_fixture.h>

#include <widgets/fader.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QSignalSpy>

namespace {

using namespace controltest;

constexpr const char* kCapImage = "4320_CH_23-2.png";  // 22 x 38
// The fader of every kind of strip, the remote layer's on 58-73.
constexpr const char* kStripFaderAddress =
    "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;"
    "60FE#kRemote/kRemoteFader1;08FEkInFaderGrpMaster/kFader;04FEkOutFaderGrpMaster/kFader";
// A send level: a fader parameter without a fader law.
constexpr const char* kSendAddress = "FEkInputAUX/kAUX1Level";

// A vertical fader with the channel cap, 152 pixels tall: 114 pixels of travel.
std::unique_ptr<CFader> makeFader(const char* address = nullptr) {
  // Without an address the fader stays unbound, and a test can give it a range and value by hand.
  // With one, it still needs bindControls() before it follows the memory.
  auto fader = std::make_unique<CFader>();
  fader->setThumbImage(widgets::loadControlPixmap(QString::fromLatin1(kCapImage)));
  fader->resize(22, 152);
  if (address) fader->setNamedAddress(QString::fromLatin1(address));
  return fader;
}

// Where the range control puts value over span pixels.
int travel(int minimum, int maximum, int value, int span) {
  // Expected positions come from the range control itself, so they carry its rounding of 1024
  // levels onto 114 pixels and not a second version of it.
  TRangeControl range(minimum, maximum, 1, 10, minimum);
  return range.positionFromValue(value, span);
}

TEST(FaderFlip, EachRangeReversesItsOwnWay) {
  struct Case {
    int minimum, maximum, value, shown;
  };
  // Every row fits minimum + maximum - value: 0 + 1023 - 100 = 923, -100 + 0 + 30 = -70, -63 + 63
  // - 20 = -20. That sum is also why applying it twice gives the value back.
  const Case cases[] = {
      {0, 1023, 0, 1023},    {0, 1023, 100, 923}, {0, 1023, 1023, 0},
      {-100, 0, 0, -100},    {-100, 0, -30, -70}, {-100, 0, -100, 0},
      {-63, 63, 20, -20},    {-63, 63, -63, 63},
  };
  for (const Case& c : cases) {
    CFader fader;
    fader.setRange(c.minimum, c.maximum);
    EXPECT_EQ(fader.applyFlipedTransformation(c.value), c.value) << "not reversed";
    fader.setFlipValues(true);
    EXPECT_EQ(fader.applyFlipedTransformation(c.value), c.shown) << c.minimum << ".." << c.maximum;
    EXPECT_EQ(fader.applyFlipedTransformation(c.shown), c.value) << "its own inverse";
  }
}

TEST(FaderEngine, UntilItsFirstRefreshAFaderHoldsTheUnsetRange) {
  CFader fader;
  EXPECT_EQ(fader.minValue(), CFader::kUnsetMinimum);
  EXPECT_EQ(fader.maxValue(), CFader::kUnsetMaximum);
  // The value starts at the unset minimum, so a caller that reads it before the first refresh gets
  // a placeholder and not a level.
  EXPECT_EQ(fader.value(), CFader::kUnsetMinimum);
  EXPECT_EQ(fader.pageStep(), 10);
  EXPECT_EQ(fader.orientation(), Qt::Vertical);
  EXPECT_EQ(fader.focusPolicy(), Qt::ClickFocus);
  const auto capped = makeFader();
  EXPECT_EQ(capped->sizeHint(), QSize(22, 152)) << "the cap, four times along the travel";
  // The travel is the height less the cap: 152 - 38 = 114.
  EXPECT_EQ(capped->available(), 114);
}

// The wheel's owner and accumulator are static and shared by all sliders. Turning the wheel over
// another slider has to hand them over, or a part of a turn left by the first would move the
// second.
TEST(FaderEngine, OneWheelNotchMovesByTheLargerStepAndAnotherFaderStartsAfresh) {
  const auto a = makeFader();
  const auto b = makeFader();
  for (CFader* f : {a.get(), b.get()}) {
    f->setRange(0, 100);
    // The larger step is 10, so one notch of 120 takes 50 to 40, and the two notches back take 40
    // to 60.
    f->setSteps(1, 10);
    f->setValue(50);
  }
  wheel(a.get(), 120);
  EXPECT_EQ(a->value(), 40) << "an upward turn moves a vertical slider toward its top";
  EXPECT_EQ(CSlider::wheelOwner(), a.get());
  wheel(a.get(), -240);
  EXPECT_EQ(a->value(), 60);
  wheel(b.get(), 120);
  EXPECT_EQ(CSlider::wheelOwner(), b.get()) << "the accumulator moved to b";
  // A whole notch is used up completely and leaves nothing for the next turn.
  EXPECT_EQ(CSlider::wheelAccumulator(), 0.0f);
  EXPECT_EQ(b->value(), 40);
  EXPECT_EQ(a->value(), 60);
  // A turn across the slider's direction, outside it, is not the slider's.
  wheel(b.get(), 120, Qt::Horizontal, QPoint(-5, -5));
  EXPECT_EQ(b->value(), 40);
}

TEST(FaderEngine, KeysStepAlongTheTravel) {
  const auto fader = makeFader();
  fader->setRange(0, 100);
  fader->setValue(50);
  struct Case {
    int key;
    int want;
  };
  // Each case starts from the value the one before it left, with 50 at the start. Up lowers the
  // value because the minimum lies at the top of the travel. The last row shows that a key without
  // a meaning here changes nothing.
  const Case cases[] = {{Qt::Key_Up, 49},       {Qt::Key_Down, 50}, {Qt::Key_PageUp, 40},
                        {Qt::Key_PageDown, 50}, {Qt::Key_Home, 0},  {Qt::Key_End, 100},
                        {Qt::Key_A, 100}};
  for (const Case& c : cases) {
    QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
    QApplication::sendEvent(fader.get(), &key);
    EXPECT_EQ(fader->value(), c.want) << c.key;
  }
}

class FaderTest : public ControlFixture {};

TEST_F(FaderTest, AReversedFaderShowsTheStoredValueAtTheOppositeEnd) {
  const auto fader = makeFader(kSendAddress);
  fader->setFlipValues(true);
  editorStores(mem::kInputAUX, mem::kAUX1Level, 2, 100);
  bindControls(*api, fader.get(), 2);
  // The stored 100 is shown as 1023 - 100 = 923, so value() gives the reversed number and not the
  // stored one.
  EXPECT_EQ(fader->value(), 923);
  EXPECT_EQ(fader->sliderStart(), travel(0, 1023, 923, 114));
  editorStores(mem::kInputAUX, mem::kAUX1Level, 2, 1023);
  settle();
  EXPECT_EQ(fader->sliderStart(), 0) << "full level at the top";
}

// A stored level passes three steps to its place: the fader law makes it linear, the reversal
// takes that from 1023, and the range control turns the result into pixels. The drag below runs
// the same steps backward.
TEST_F(FaderTest, TheThumbTravelsInTheFaderLawsLinearPositions) {
  const auto fader = makeFader("FEkInputFader/kFader");
  fader->setFlipValues(true);
  bindControls(*api, fader.get(), 1);
  for (long v : {823L, 512L, 37L}) {
    consoleStores(mem::kInputFader, mem::kFader, 1, v);
    settle();
    const long linear = api->FaderConvertNonLinearToLinear(mem::kInputFader, mem::kFader, v);
    // The law is applied before the reversal. The other way round it would be given the level of
    // the opposite end and the cap would stand elsewhere.
    EXPECT_EQ(fader->sliderStart(), travel(0, 1023, int(1023 - linear), 114)) << v;
  }
  // Dragging the cap stores the level of the travel position it stops at.
  const QPoint grip = fader->sliderRect().center();
  press(fader.get(), grip);
  move(fader.get(), grip + QPoint(0, -30));
  release(fader.get(), grip + QPoint(0, -30));
  // The position is read from the fader after the release, not worked out from the 30 pixels, so
  // the expected level also holds if the cap stops at an end of its travel.
  const int position = fader->sliderStart();
  TRangeControl range(0, 1023, 1, 10, 0);
  const long want = api->FaderConvertLinearToNonLinear(
      mem::kInputFader, mem::kFader, 1023 - range.valueFromPosition(position, 114));
  ASSERT_TRUE(transport->waitForCount(1, 3000));
  EXPECT_EQ(stored(mem::kInputFader, mem::kFader, 1), want);
}

// 114 pixels stand for 1024 levels, about nine to a pixel. Turning the cap's position back into a
// level would replace 601 with a neighbour, so a click that moves nothing must not write at all.
TEST_F(FaderTest, AClickOnTheCapThatDoesNotMoveItKeepsALevelBetweenTheLawsSteps) {
  const auto fader = makeFader("FEkInputFader/kFader");
  fader->setFlipValues(true);
  bindControls(*api, fader.get(), 1);
  consoleStores(mem::kInputFader, mem::kFader, 1, 601);
  settle();
  QSignalSpy pressed(fader.get(), &CSlider::sliderPressed);
  QSignalSpy released(fader.get(), &CSlider::sliderReleased);
  const QPoint grip = fader->sliderRect().center();
  press(fader.get(), grip);
  release(fader.get(), grip);
  settle();
  // Both signals are still sent, so receivers learn of the click although no value changes.
  EXPECT_EQ(pressed.count(), 1);
  EXPECT_EQ(released.count(), 1);
  EXPECT_EQ(stored(mem::kInputFader, mem::kFader, 1), 601);
  EXPECT_EQ(transport->count(), 0u);
}

TEST_F(FaderTest, ALeftClickBesideTheCapDoesNothingAndAMiddleClickCentresAndDrags) {
  const auto fader = makeFader(kSendAddress);
  editorStores(mem::kInputAUX, mem::kAUX1Level, 0, 0);
  bindControls(*api, fader.get(), 0);
  // With the cap at the top it covers the first 38 pixels, so the clicks at 120 and 80 below land
  // beside it.
  ASSERT_EQ(fader->sliderStart(), 0);
  settle();
  // Traffic from the binding is dropped here, so the wait further down can be met only by what the
  // clicks send.
  transport->clear();
  QSignalSpy begin(fader.get(), &CSlider::alternativeDisplayBegin);
  QSignalSpy end(fader.get(), &CSlider::alternativeDisplayEnd);

  press(fader.get(), QPoint(11, 120));
  move(fader.get(), QPoint(11, 130));
  release(fader.get(), QPoint(11, 130));
  EXPECT_EQ(fader->sliderStart(), 0);
  EXPECT_EQ(fader->state(), CSlider::Idle);
  EXPECT_EQ(stored(mem::kInputAUX, mem::kAUX1Level, 0), 0) << "no paging";
  // Even a click without effect on the value opens and closes the alternative display once. A
  // begin without its end would leave the display held.
  EXPECT_EQ(begin.count(), 1);
  EXPECT_EQ(end.count(), 1);

  press(fader.get(), QPoint(11, 80), Qt::MiddleButton);
  // The cap is 38 pixels tall, so its middle lies 19 below its start: a click at 80 puts the start
  // at 61, and the move to 90 takes it to 71.
  EXPECT_EQ(fader->sliderStart(), 80 - 19) << "the cap's middle under the pointer";
  EXPECT_EQ(fader->state(), CSlider::Dragging);
  move(fader.get(), QPoint(11, 90), Qt::MiddleButton);
  EXPECT_EQ(fader->sliderStart(), 90 - 19);
  release(fader.get(), QPoint(11, 90), Qt::MiddleButton);
  EXPECT_EQ(fader->state(), CSlider::Idle);
  const int want = TRangeControl(0, 1023, 1, 10, 0).valueFromPosition(71, 114);
  EXPECT_EQ(fader->value(), want);
  ASSERT_TRUE(transport->waitForCount(1, 3000));
  settle();
  EXPECT_EQ(stored(mem::kInputAUX, mem::kAUX1Level, 0), want);
}

TEST_F(FaderTest, ADoubleClickIsNoSecondPress) {
  const auto fader = makeFader(kSendAddress);
  bindControls(*api, fader.get(), 0);
  QSignalSpy pressed(fader.get(), &CSlider::sliderPressed);
  const QPoint grip = fader->sliderRect().center();
  press(fader.get(), grip);
  release(fader.get(), grip);
  // Qt delivers a double click in place of the second press, so the fader gets a move and a
  // release here with no press of its own before them.
  doubleClick(fader.get(), grip);
  move(fader.get(), grip + QPoint(0, 40));
  release(fader.get(), grip + QPoint(0, 40));
  EXPECT_EQ(pressed.count(), 1);
  // Had a drag begun, the move of 40 pixels would have carried the cap down from the top.
  EXPECT_EQ(fader->sliderStart(), 0) << "no drag began at the double click";
  EXPECT_EQ(fader->state(), CSlider::Idle);
}

TEST_F(FaderTest, TheRemoteLayersFadersShowTheirValueAsANumber) {
  struct Case {
    int w;
    int global;
    int param;
    int channel;
    long value;
  };
  // An input fader has one parameter and a memory channel per strip, so w and channel agree. The
  // remote faders are parameters of their own on channel 0: channel 73 is 73 - 58 = 15 after the
  // first.
  const Case cases[] = {
      {5, mem::kInputFader, mem::kFader, 5, 700},
      {58, mem::kRemote, mem::kRemoteFader1, 0, 201},
      {73, mem::kRemote, mem::kRemoteFader1 + 15, 0, 12},
  };
  for (const Case& c : cases) {
    const auto fader = makeFader(kStripFaderAddress);
    QSignalSpy texts(fader.get(), &CFader::textualValueChange);
    // The value is stored before the binding, so the last text the spy holds belongs to it. Each
    // case makes a new fader, and no text is carried over from the one before.
    editorStores(c.global, c.param, c.channel, c.value);
    bindControls(*api, fader.get(), c.w);
    ASSERT_FALSE(texts.isEmpty()) << c.w;
    QString want = QString::number(c.value);
    // Below the remote layer the plain number is replaced by the console's own text, which has to
    // end in dB. From there on the number itself is expected.
    if (c.w < CFader::kFirstRemoteChannel) {
      QPixmap image;
      (void)api->getDisplayStringForValue(c.w, fader->tableId(), want, image, int(c.value), 0);
      EXPECT_TRUE(want.endsWith(QStringLiteral("dB"))) << want;
    }
    EXPECT_EQ(texts.last().at(0).toString(), want) << c.w;
  }
}

}  // namespace
