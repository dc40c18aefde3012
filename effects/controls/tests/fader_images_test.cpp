// The picture fader: the frame a value shows, the flip, the fine drag, the buttons and the press
// count, wheel and keys, and bound to a live model its refresh, defaults and texts.
#include "effect_fixture.h"

#include <effectcontrols/fader_images.h>

#include <QMutexLocker>
#include <QPainter>
#include <QStyle>

#include <atomic>
#include <thread>

namespace {

using namespace controltest;
using namespace effecttest;

constexpr int kUnit = 2;
// Effect parameters of 0..100 and of 0..83 with its default at 23 (the unit's default type).
const QString kLevelAddress = QStringLiteral("FEkEffect/kEffectParam6");
constexpr int kLevel = effectParam(6);
const QString kTimeAddress = QStringLiteral("FEkEffect/kEffectParam2");
constexpr int kTime = effectParam(2);

QRgb frameColour(int k) {
  return QColor::fromHsv((k * 7) % 360, 200 + k % 50, 100 + (k * 3) % 150).rgb();
}

// A film strip of count frames of size, side by side (vertical faders) or stacked.
QPixmap filmStrip(int count, QSize size, Qt::Orientation orientation) {
  const bool vertical = orientation == Qt::Vertical;
  QPixmap strip(vertical ? size.width() * count : size.width(),
                vertical ? size.height() : size.height() * count);
  QPainter p(&strip);
  for (int k = 0; k < count; ++k)
    p.fillRect(vertical ? QRect(QPoint(k * size.width(), 0), size)
                        : QRect(QPoint(0, k * size.height()), size),
               QColor(frameColour(k)));
  return strip;
}

QRgb faceColour(CFaderImages& fader) {
  return fader.lookupPixmapInCache().toImage().pixel(fader.width() / 2, fader.height() / 2);
}

// A vertical fader of 13 x 159 with the default thumb (13 x 17): 142 pixels of travel.
std::unique_ptr<CFaderImages> verticalFader(int frames = 128) {
  auto fader = std::make_unique<CFaderImages>();
  fader->resize(13, 159);
  fader->setSliderRange(QRect(0, 0, 13, 159));
  fader->setThumbImage(filmStrip(frames, fader->size(), Qt::Vertical));
  return fader;
}

TEST(FaderImagesSettings, TheDefaultsOfTheToolkitsSlider) {
  CFaderImages fader;
  EXPECT_EQ(fader.minValue(), 0);
  EXPECT_EQ(fader.maxValue(), 99);
  EXPECT_EQ(fader.lineStep(), 1);
  EXPECT_EQ(fader.pageStep(), 10);
  EXPECT_EQ(fader.orientation(), Qt::Vertical);
  EXPECT_EQ(fader.tableId(), 5);
  EXPECT_EQ(fader.slider(), QRect(0, 0, 13, 17));
  EXPECT_TRUE(fader.isHighPrecision());
  EXPECT_EQ(fader.focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(fader.stateCounter(), 0);
}

TEST(FaderImagesSettings, TheValueChoosesItsFrameAndAVerticalFadersMaximumIsAtTheTop) {
  const auto fader = verticalFader();
  fader->setRange(0, 127);
  ASSERT_EQ(fader->available(), 142);
  const struct {
    int value, frame, thumb;
  } cases[] = {{0, 0, 142}, {64, 64, 142 - 72}, {127, 127, 0}, {1, 1, 141}};
  for (auto c : cases) {
    fader->setValue(c.value);
    EXPECT_EQ(faceColour(*fader), frameColour(c.frame)) << c.value;
    EXPECT_EQ(fader->currentFrame(), c.frame);
    EXPECT_EQ(fader->sliderStart(), c.thumb) << c.value;
    EXPECT_EQ(fader->sliderRect(), QRect(0, c.thumb, 13, 17)) << c.value;
  }
  EXPECT_EQ(fader->sizeHint(), QSize(13, 17 * 4));
  // A range that does not start at 0 takes its frames from its minimum.
  fader->setRange(-63, 64);
  const struct {
    int value, frame;
  } shifted[] = {{-63, 0}, {1, 64}, {64, 127}};
  for (auto c : shifted) {
    fader->setValue(c.value);
    EXPECT_EQ(faceColour(*fader), frameColour(c.frame)) << c.value;
  }
  // A track shorter than the thumb has no travel.
  fader->setSliderRange(QRect(0, 0, 13, 10));
  EXPECT_EQ(fader->available(), 0);
  // A horizontal strip stacks its frames.
  CFaderImages across;
  across.setOrientation(Qt::Horizontal);
  across.resize(120, 16);
  across.setSliderRange(QRect(0, 0, 120, 16));
  across.setThumbImage(filmStrip(32, across.size(), Qt::Horizontal));
  across.setRange(0, 100);
  across.setValue(100);
  EXPECT_EQ(faceColour(across), frameColour(31));
  EXPECT_EQ(across.sliderStart(), across.available()) << "the maximum at the right";
  across.setValue(50);
  EXPECT_EQ(faceColour(across), frameColour(15)) << "31 frames' share of the value";
}

// Ranges and strips that divide by nothing show the first frame.
TEST(FaderImagesSettings, EmptyRangesAndStripsShowTheFirstFrame) {
  const struct {
    int minimum, maximum, value, frames, width;
  } cases[] = {{5, 5, 5, 128, 13}, {0, 127, 127, 1, 13}, {0, 127, 127, 0, 13},
               {0, 127, 127, 128, 0}};
  for (auto c : cases) {
    CFaderImages fader;
    fader.resize(c.width, 159);
    fader.setThumbImage(c.frames > 0 ? filmStrip(c.frames, QSize(13, 159), Qt::Vertical)
                                     : QPixmap(5, 159));
    fader.setRange(c.minimum, c.maximum);
    fader.setValue(c.value);
    (void)fader.lookupPixmapInCache();
    EXPECT_EQ(fader.currentFrame(), 0) << c.frames << " frames, width " << c.width;
  }
}

TEST(FaderImagesSettings, FlippedValuesMirrorInsideTheRange) {
  const struct {
    int minimum, maximum, value, flipped;
  } cases[] = {{0, 127, 0, 127},   {0, 127, 100, 27}, {-63, 63, 20, -20},
               {-100, 0, -30, -70}, {-20, 100, 0, 80}, {-20, 100, -20, 100},
               {10, 20, 12, 18}};
  for (auto c : cases) {
    CFaderImages fader;
    fader.setRange(c.minimum, c.maximum);
    EXPECT_EQ(fader.applyFlipedTransformation(c.value), c.value) << "not flipped";
    fader.setFlipValues(true);
    EXPECT_EQ(fader.applyFlipedTransformation(c.value), c.flipped)
        << c.minimum << ".." << c.maximum;
    EXPECT_EQ(fader.applyFlipedTransformation(c.flipped), c.value) << "its own inverse";
  }
}

// A thumb rectangle of no width is no thumb: the toolkit's takes its place, and the pointer grabs
// it.
TEST(FaderImagesSettings, AThumbRectangleOfNoWidthLeavesTheToolkitsThumb) {
  const auto fader = verticalFader();
  fader->setRange(0, 127);
  fader->setValue(64);
  fader->setSlider(QRect(0, 0, 0, 17));
  const QRect thumb = fader->sliderRect();
  ASSERT_FALSE(thumb.isEmpty());
  press(fader.get(), thumb.center());
  EXPECT_TRUE(fader->dragging());
  release(fader.get(), thumb.center());
}

TEST(FaderImagesPointer, AShiftDragStepsAQuarterOfAValuePerPixelEveryMove) {
  const auto fader = verticalFader();
  fader->setRange(0, 127);
  fader->setValue(64);
  const QPoint grip = fader->sliderRect().center();
  press(fader.get(), grip);
  auto shiftMove = [&](int y) {
    sendMouse(fader.get(), QEvent::MouseMove, QPoint(grip.x(), y), Qt::NoButton, Qt::LeftButton,
              Qt::ShiftModifier);
  };
  shiftMove(grip.y() - 1);  // the fine drag begins here
  ASSERT_TRUE(fader->fineDragActive());
  // 127 / 142 x 0.25 = 0.224 a move, however far it goes.
  for (int i = 2; i <= 5; ++i) {
    shiftMove(grip.y() - i * 20);
    EXPECT_EQ(fader->value(), 64) << "move " << i - 1;
  }
  shiftMove(grip.y() - 120);
  EXPECT_EQ(fader->value(), 65) << "the fifth";
  shiftMove(grip.y() - 119);
  EXPECT_EQ(fader->value(), 64) << "down again";
  shiftMove(30);
  // Releasing Shift while held: the value goes where the pointer holds the thumb.
  QKeyEvent shift(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  QApplication::sendEvent(fader.get(), &shift);
  EXPECT_FALSE(fader->fineDragActive());
  const int grabOffset = grip.y() - 70;  // the thumb stood at 70 for 64
  EXPECT_EQ(fader->value(),
            127 - TRangeControl(0, 127, 1, 10, 0).valueFromPosition(30 - grabOffset, 142));
  release(fader.get(), QPoint(grip.x(), 30));
  // After the release Shift moves nothing.
  const int left = fader->value();
  sendMouse(fader.get(), QEvent::MouseMove, QPoint(grip.x(), 10), Qt::NoButton, Qt::NoButton,
            Qt::ShiftModifier);
  sendMouse(fader.get(), QEvent::MouseMove, QPoint(grip.x(), 5), Qt::NoButton, Qt::NoButton,
            Qt::ShiftModifier);
  EXPECT_EQ(fader->value(), left);
  EXPECT_FALSE(fader->fineDragActive());
}

// A fine drag holds its fraction inside the range and drops it at the end; Shift without a press
// on the thumb drags nothing.
TEST(FaderImagesPointer, AFineDragKeepsItsFractionInsideTheRangeAndDropsItAtTheEnd) {
  const auto fader = verticalFader();
  fader->setRange(0, 127);
  fader->setValue(0);
  QPoint grip = fader->sliderRect().center();
  press(fader.get(), grip);
  int y = grip.y();
  auto shiftMove = [&](int dy) {
    y += dy;
    sendMouse(fader.get(), QEvent::MouseMove, QPoint(grip.x(), y), Qt::NoButton, Qt::LeftButton,
              Qt::ShiftModifier);
  };
  shiftMove(1);  // the fine drag begins at 0
  for (int i = 0; i < 6; ++i) shiftMove(1);  // below the minimum: held at it
  ASSERT_TRUE(fader->fineDragActive());
  for (int i = 0; i < 7; ++i) shiftMove(-1);  // 7 x 0.224 = 1.57 above the minimum
  EXPECT_EQ(fader->value(), 1);
  sendMouse(fader.get(), QEvent::MouseButtonRelease, QPoint(grip.x(), y), Qt::LeftButton,
            Qt::NoButton, Qt::ShiftModifier);
  EXPECT_EQ(fader->value(), 1) << "the fraction dropped, not rounded";

  // Held on the track beside the thumb, after a press on the thumb was let go.
  const auto idle = verticalFader();
  idle->setRange(0, 127);
  idle->setValue(64);
  grip = idle->sliderRect().center();
  press(idle.get(), grip);
  release(idle.get(), grip);
  const QPoint track(grip.x(), idle->sliderRect().bottom() + 20);
  press(idle.get(), track);
  const int held = idle->value();
  for (int dy = 1; dy <= 12; ++dy)
    sendMouse(idle.get(), QEvent::MouseMove, track - QPoint(0, dy), Qt::NoButton,
              Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_FALSE(idle->fineDragActive());
  EXPECT_EQ(idle->value(), held);
  release(idle.get(), track);
}

// Drags over ranges and tracks that divide by nothing change nothing.
TEST(FaderImagesPointer, DragsWithoutTravelOrRangeChangeNothing) {
  const struct {
    int minimum, maximum, track;
  } cases[] = {{0, 127, 17}, {0, 127, 0}, {9, 9, 159}};
  for (auto c : cases) {
    const auto fader = verticalFader();
    fader->setSliderRange(QRect(0, 0, 13, c.track));
    fader->setRange(c.minimum, c.maximum);
    fader->setValue(c.maximum);
    const QPoint grip = fader->sliderRect().center();
    press(fader.get(), grip);
    for (int dy : {-1, -30, 40}) {
      sendMouse(fader.get(), QEvent::MouseMove, grip + QPoint(0, dy), Qt::NoButton,
                Qt::LeftButton, Qt::ShiftModifier);
      move(fader.get(), grip + QPoint(0, dy));
    }
    release(fader.get(), grip);
    EXPECT_EQ(fader->value(), c.maximum) << "track " << c.track;
  }
}

TEST(FaderImagesPointer, RightPressesDoNothingAndEveryCountedPressIsReleased) {
  const auto fader = verticalFader();
  fader->setRange(0, 127);
  fader->setValue(0);
  QSignalSpy begin(fader.get(), &CSlider::alternativeDisplayBegin);
  press(fader.get(), QPoint(6, 60), Qt::RightButton);
  EXPECT_TRUE(begin.isEmpty());
  EXPECT_EQ(fader->stateCounter(), 0);
  release(fader.get(), QPoint(6, 60), Qt::RightButton);
  EXPECT_EQ(fader->stateCounter(), 0) << "a release whose press counted nothing";

  // The value at a thumb position (the style may snap the thumb to it).
  const TRangeControl travel(0, 127, 1, 10, 0);
  auto valueAt = [&](int position) { return 127 - travel.valueFromPosition(position, 142); };
  press(fader.get(), QPoint(6, 60), Qt::MiddleButton);
  EXPECT_EQ(fader->stateCounter(), 1);
  EXPECT_EQ(fader->value(), valueAt(60 - 17 / 2)) << "the thumb's middle under the pointer";
  EXPECT_NEAR(fader->sliderStart(), 60 - 17 / 2, 1);
  EXPECT_TRUE(fader->dragging());
  move(fader.get(), QPoint(6, 70), Qt::MiddleButton);
  EXPECT_EQ(fader->value(), valueAt(70 - 8));
  release(fader.get(), QPoint(6, 70), Qt::MiddleButton);
  EXPECT_EQ(fader->stateCounter(), 0);
  EXPECT_FALSE(fader->dragging());
  EXPECT_EQ(fader->value(), valueAt(70 - 8));

  // A left press beside the thumb starts nothing, but counts while held.
  const int held = fader->value();
  press(fader.get(), QPoint(6, 150));
  EXPECT_EQ(fader->stateCounter(), 1);
  move(fader.get(), QPoint(6, 155));
  release(fader.get(), QPoint(6, 155));
  EXPECT_EQ(fader->value(), held);
  EXPECT_EQ(fader->stateCounter(), 0);
  // A second press of a button still held counts once; its release takes it back.
  press(fader.get(), QPoint(6, 150));
  press(fader.get(), QPoint(6, 150));
  EXPECT_EQ(fader->stateCounter(), 1);
  release(fader.get(), QPoint(6, 150));
  EXPECT_EQ(fader->stateCounter(), 0);
}

TEST(FaderImagesPointer, AClickOnTheThumbKeepsAValueBetweenItsPixels) {
  const auto fader = verticalFader();
  fader->setRange(0, 1000);
  fader->setValue(333);
  QSignalSpy released(fader.get(), &CSlider::sliderReleased);
  const QPoint grip = fader->sliderRect().center();
  press(fader.get(), grip);
  release(fader.get(), grip);
  EXPECT_EQ(fader->value(), 333);
  EXPECT_EQ(released.count(), 1);
}

TEST(FaderImagesPointer, HoveringTheThumbIsTold) {
  const auto fader = verticalFader();
  fader->setRange(0, 127);
  fader->setValue(127);  // thumb at the top
  fader->setMouseTracking(true);
  QSignalSpy entered(fader.get(), &CFaderImages::mouseEnter);
  QSignalSpy left(fader.get(), &CFaderImages::mouseLeave);
  move(fader.get(), QPoint(6, 5), Qt::NoButton);
  move(fader.get(), QPoint(6, 8), Qt::NoButton);
  EXPECT_EQ(entered.count(), 1);
  move(fader.get(), QPoint(6, 100), Qt::NoButton);
  EXPECT_EQ(left.count(), 1);
}

TEST(FaderImagesKeys, OneNotchIsOneValueAndKeysStepAlongTheFader) {
  const auto a = verticalFader();
  const auto b = verticalFader();
  for (CFaderImages* f : {a.get(), b.get()}) {
    f->setRange(0, 127);
    f->setSteps(5, 20);
    f->setValue(50);
  }
  wheel(a.get(), 120);
  EXPECT_EQ(a->value(), 51) << "one value, whatever the steps";
  wheel(a.get(), 60);
  EXPECT_EQ(a->value(), 51) << "a smaller turn is dropped";
  wheel(a.get(), -360);
  EXPECT_EQ(a->value(), 48);
  wheel(b.get(), 120);
  EXPECT_EQ(CFaderImages::wheelOwner(), b.get());
  EXPECT_EQ(CFaderImages::wheelAccumulator(), 0.0f);
  wheel(b.get(), 120, Qt::Horizontal, QPoint(-5, -5));
  EXPECT_EQ(b->value(), 51) << "a turn across the fader, outside it";
  wheel(b.get(), 120, Qt::Horizontal, QPoint(6, 60));
  EXPECT_EQ(b->value(), 52) << "a turn across the fader, over it";

  const struct {
    int key, value;
  } keys[] = {{Qt::Key_Up, 53},  {Qt::Key_Down, 48},     {Qt::Key_PageUp, 68},
              {Qt::Key_PageDown, 48}, {Qt::Key_End, 127}, {Qt::Key_Home, 0}};
  a->setValue(48);
  for (auto k : keys) {
    QKeyEvent key(QEvent::KeyPress, k.key, Qt::NoModifier);
    QApplication::sendEvent(a.get(), &key);
    EXPECT_EQ(a->value(), k.value) << k.key;
  }
  const bool sloppy = a->style()->styleHint(QStyle::SH_Slider_SloppyKeyEvents, nullptr, a.get());
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(a.get(), &right);
  EXPECT_EQ(a->value(), sloppy ? 5 : 0) << "an arrow across a vertical fader";
  EXPECT_TRUE(right.isAccepted()) << "swallowed either way";
}

class FaderImagesTest : public EffectFixture {
 protected:
  // A vertical fader with one pixel of travel for each of the 1,024 fader positions, on address,
  // flipped or not, bound on server channel w.
  std::unique_ptr<CFaderImages> tallFader(const QString& address, bool flip, int w) {
    auto fader = std::make_unique<CFaderImages>();
    fader->resize(13, 1023 + 17);
    fader->setSliderRange(QRect(0, 0, 13, 1023 + 17));
    fader->setThumbImage(filmStrip(8, fader->size(), Qt::Vertical));
    fader->setFlipValues(flip);
    fader->setNamedAddress(address);
    api->assignServerChannel(fader.get(), w);
    settle();
    return fader;
  }
  // Drags the fader's thumb by dy pixels, runs held while the button is still down, lets go.
  static void drag(CFaderImages& fader, int dy, const std::function<void()>& held) {
    const QPoint grip = fader.sliderRect().center();
    press(&fader, grip);
    move(&fader, grip + QPoint(0, dy));
    held();
    release(&fader, grip + QPoint(0, dy));
  }
};

// Flipped, a fader is the plain one upside down, through the fader law of its parameter too: its
// thumb stands at the mirror of the plain one's, and a drag the other way stores the same value.
TEST_F(FaderImagesTest, AFlippedFaderIsThePlainOneUpsideDownLawAndAll) {
  struct Case {
    const char* name;
    QString address;
    int w;
    int global, param, channel;
    long value;
  };
  const Case cases[] = {
      {"no law", kTimeAddress, kUnit, mem::kEffect, kTime, kUnit, 30},
      {"+10 dB law", QStringLiteral("FEkInputFader/kFader"), 3, mem::kInputFader, mem::kFader, 3,
       200},
      {"0 dB law", QStringLiteral("FEkInputFader;08FEkBusFader"), 41, mem::kBusFader, mem::kFader,
       1, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editorStores(c.global, c.param, c.channel, c.value);
    settle();
    const auto plain = tallFader(c.address, false, c.w);
    const auto flipped = tallFader(c.address, true, c.w);
    ASSERT_TRUE(plain->isBound() && flipped->isBound());
    const int travel = plain->available();
    ASSERT_EQ(travel, 1023);
    EXPECT_NEAR(flipped->sliderStart(), travel - plain->sliderStart(), 1);
    auto now = [&] { return stored(c.global, c.param, c.channel); };
    long heldByPlain = 0;
    drag(*plain, 100, [&] { heldByPlain = now(); });
    const long byPlain = now();
    ASSERT_NE(byPlain, c.value) << "the drag moved the value";
    editorStores(c.global, c.param, c.channel, c.value);
    settle();
    ASSERT_NEAR(flipped->sliderStart(), travel - plain->sliderStart(), 101);
    drag(*flipped, -100, [&] { EXPECT_EQ(now(), heldByPlain) << "while held"; });
    EXPECT_EQ(now(), byPlain);
  }
}

TEST_F(FaderImagesTest, ARefreshFollowsTheModelFlippedAndWritesNothing) {
  const auto fader = verticalFader(32);
  fader->setFlipValues(true);
  fader->setNamedAddress(kTimeAddress);
  effectStores(kUnit, kTime, 30);
  QSignalSpy texts(fader.get(), &CFaderImages::textualValueChange);
  api->assignServerChannel(fader.get(), kUnit);
  ASSERT_EQ(fader->maxValue(), 83);
  EXPECT_EQ(fader->value(), 53);
  EXPECT_FALSE(texts.isEmpty()) << "the first refresh emits the text";
  consoleStores(mem::kEffect, kTime, kUnit, 80);
  settle();
  EXPECT_EQ(fader->value(), 3);
  EXPECT_TRUE(writes().empty()) << writes().front();

  // A default shows flipped and stores the default itself.
  const long fallback = api->getIndParamDefault(mem::kEffect, kTime, kUnit);
  ASSERT_EQ(fallback, 23);
  fader->process(nullptr, TMemProxyBasic::kDefault, 0);
  EXPECT_EQ(fader->value(), 60);
  EXPECT_EQ(effectValue(kUnit, kTime), 23);

  // Moving the fader stores the mirror of its value.
  fader->setValue(25);
  EXPECT_EQ(effectValue(kUnit, kTime), 58);

  // Let go of, the fader acts on nothing the model asks any more.
  fader->disconnectMemAPI();
  clearWrites();
  consoleStores(mem::kEffect, kTime, kUnit, 10);
  settle();
  fader->process(nullptr, TMemProxyBasic::kRefresh, 0);
  EXPECT_EQ(fader->value(), 25);
  fader->process(nullptr, TMemProxyBasic::kDefault, 0);
  EXPECT_EQ(fader->value(), 25);
  EXPECT_TRUE(writes().empty()) << writes().front();
}

TEST_F(FaderImagesTest, WhileHeldTheEditorGetsTheValuesText) {
  const auto fader = verticalFader(32);
  fader->setNamedAddress(kLevelAddress);
  effectStores(kUnit, kLevel, 40);
  api->assignServerChannel(fader.get(), kUnit);
  QSignalSpy begin(fader.get(), &CSlider::alternativeDisplayBegin);
  QSignalSpy end(fader.get(), &CSlider::alternativeDisplayEnd);
  QSignalSpy texts(fader.get(), &CFaderImages::textualValueChange);
  QSignalSpy points(fader.get(), qOverload<const QPoint&>(&CFaderImages::sliderMoved));
  const QPoint grip = fader->sliderRect().center();
  press(fader.get(), grip);
  EXPECT_EQ(begin.count(), 1);
  ASSERT_EQ(texts.count(), 1) << "at once";
  QString text;
  QPixmap image;
  (void)api->getDisplayStringForValue(kUnit, fader->tableId(), text, image, 40, 0);
  EXPECT_EQ(lastText(texts), text);
  move(fader.get(), grip + QPoint(0, -30));
  release(fader.get(), grip + QPoint(0, -30));
  EXPECT_EQ(end.count(), 1);
  EXPECT_GT(effectValue(kUnit, kLevel), 40);
  ASSERT_FALSE(points.isEmpty());
  EXPECT_EQ(points.last().at(0).toPoint(), QPoint(0, fader->sliderStart()));
}

// A remote strip's fader tells its value as a number, the others the value's text; either is
// what the model holds after the write.
TEST_F(FaderImagesTest, TheTextIsTheRemoteStripsNumberOrTheStoredValuesText) {
  const QString address = QStringLiteral(
      "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;"
      "60FE#kRemote/kRemoteFader1;08FEkInFaderGrpMaster/kFader;04FEkOutFaderGrpMaster/kFader");
  struct Case {
    int w;
    int global, param, channel;
    long value;
  };
  const Case cases[] = {
      {5, mem::kInputFader, mem::kFader, 5, 700},
      {58, mem::kRemote, mem::kRemoteFader1, 0, 201},
      {73, mem::kRemote, mem::kRemoteFader1 + 15, 0, 12},
  };
  for (const Case& c : cases) {
    auto fader = verticalFader(32);
    fader->setNamedAddress(address);
    QSignalSpy texts(fader.get(), &CFaderImages::textualValueChange);
    editorStores(c.global, c.param, c.channel, c.value);
    api->assignServerChannel(fader.get(), c.w);
    ASSERT_FALSE(texts.isEmpty()) << c.w;
    QString want = QString::number(c.value);
    if (c.w < CFaderImages::kFirstRemoteChannel) {
      QPixmap image;
      (void)api->getDisplayStringForValue(c.w, fader->tableId(), want, image, int(c.value), 0);
    }
    EXPECT_EQ(lastText(texts), want) << c.w;
  }

  // A paired attenuator moves less than asked when its partner would pass its end: the text is
  // that of the value stored.
  editorStores(mem::kInputAttenuator, mem::kAtt, 0, -100);
  editorStores(mem::kInputAttenuator, mem::kAtt, 1, 50);
  editorStores(mem::kInputPair, mem::kPair, 0, 1);
  editorStores(mem::kInputPair, mem::kPair, 1, 1);
  auto att = verticalFader(32);
  att->setNamedAddress(QStringLiteral("FEkInputAttenuator/kAtt"));
  att->setTableId(-1);  // tenths of a dB
  api->assignServerChannel(att.get(), 0);
  settle();
  QSignalSpy texts(att.get(), &CFaderImages::textualValueChange);
  att->setValue(-20);
  ASSERT_EQ(stored(mem::kInputAttenuator, mem::kAtt, 0), -30);
  QString asked;
  QString held;
  QPixmap image;
  (void)api->getDisplayStringForValue(0, att->tableId(), asked, image, -20, 0);
  (void)api->getDisplayStringForValue(0, att->tableId(), held, image, -30, 0);
  ASSERT_NE(asked, held);
  EXPECT_EQ(lastText(texts), held);
}

// The console's changes arrive on the link's thread while the user drags: the fader is told on
// that thread, posts, and ends showing what the model holds.
TEST_F(FaderImagesTest, TheConsoleChangesTheParameterWhileTheUserDrags) {
  const auto fader = verticalFader(32);
  fader->setNamedAddress(kLevelAddress);
  effectStores(kUnit, kLevel, 50);
  api->assignServerChannel(fader.get(), kUnit);
  std::atomic<bool> done{false};
  std::thread link([&] {
    for (int i = 0; i < 400; ++i) {
      QMutexLocker guard(&api->modelLock());
      (void)api->setIndParamAndDirty(mem::kEffect, kLevel, ~kUnit, i % 101,
                                     api->dirtyAllWOmdFlags());
    }
    done = true;
  });
  press(fader.get(), fader->sliderRect().center());
  for (int i = 0; !done || i < 60; ++i) {
    move(fader.get(), QPoint(6, 10 + (i * 7) % 140));
    runPosted();
  }
  release(fader.get(), QPoint(6, 80));
  link.join();
  settle();
  EXPECT_EQ(fader->value(), effectValue(kUnit, kLevel));
}

}  // namespace
