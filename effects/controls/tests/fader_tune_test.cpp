// The tune fader: two halves split at the centre value, each half of the strip and half of the
// track, the centre in the middle whatever the range on either side.
#include <testsupport/control_fixture.h>

#include <effectcontrols/fader_tune.h>

#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace controltest;

constexpr QSize kFrame(120, 16);

QRgb frameColour(int k) {
  return QColor::fromHsv((k * 7) % 360, 255, 100 + (k * 5) % 150).rgb();
}

// A horizontal fader 0..127, centre 61, on a strip of frames stacked top to bottom, with a thumb
// of 13 x 16 on a track of 13 + 2 x 60 pixels.
std::unique_ptr<CFaderTune> tuneFader(int frames) {
  auto fader = std::make_unique<CFaderTune>();
  fader->resize(kFrame);
  QPixmap strip(kFrame.width(), kFrame.height() * frames);
  QPainter p(&strip);
  for (int k = 0; k < frames; ++k)
    p.fillRect(QRect(QPoint(0, k * kFrame.height()), kFrame), QColor(frameColour(k)));
  p.end();
  fader->setThumbImage(strip);
  fader->setSlider(QRect(0, 0, 13, 16));
  fader->setSliderRange(QRect(0, 0, 13 + 120, 16));
  fader->setRange(0, 127);
  fader->setcenterPoint(61);
  return fader;
}

int shownFrame(CFaderTune& fader) {
  (void)fader.lookupPixmapInCache();
  return fader.currentFrame();
}

TEST(FaderTune, EachHalfTakesHalfOfTheStrip) {
  const auto fader = tuneFader(128);
  EXPECT_EQ(fader->orientation(), Qt::Horizontal);
  const struct {
    int value, frame;
  } cases[] = {{0, 0}, {30, 30}, {61, 63}, {62, 64}, {100, 100}, {127, 127}};
  for (auto c : cases) {
    fader->setValue(c.value);
    EXPECT_EQ(shownFrame(*fader), c.frame) << c.value;
    EXPECT_EQ(fader->lookupPixmapInCache().toImage().pixel(60, 8), frameColour(c.frame));
  }
  // An odd count: the centre and the value after it show the same frame.
  const auto odd = tuneFader(127);
  odd->setValue(61);
  EXPECT_EQ(shownFrame(*odd), 63);
  odd->setValue(62);
  EXPECT_EQ(shownFrame(*odd), 63);
}

TEST(FaderTune, TheCentreSitsInTheMiddleOfTheTrack) {
  const auto fader = tuneFader(32);
  ASSERT_EQ(fader->available(), 120);
  const struct {
    int value, position;
  } cases[] = {{0, 0}, {61, 60}, {62, 61}, {127, 120}};
  for (auto c : cases) {
    fader->setValue(c.value);
    EXPECT_EQ(fader->sliderStart(), c.position) << c.value;
  }
  // Dragged to either end of either half, the thumb gives the half's ends.
  const QPoint grip = fader->sliderRect().center();  // at 127
  press(fader.get(), grip);
  const struct {
    int position, value;
  } drags[] = {{60, 61}, {61, 62}, {0, 0}, {120, 127}, {30, 31}, {91, 95}};
  for (auto d : drags) {
    move(fader.get(), grip + QPoint(d.position - 120, 0));
    EXPECT_EQ(fader->value(), d.value) << "at " << d.position;
  }
  release(fader.get(), grip);
}

TEST(FaderTune, ItEmitsNoThumbPointAndDrawsNothingWithoutACentre) {
  const auto fader = tuneFader(32);
  QSignalSpy points(fader.get(), qOverload<const QPoint&>(&CFaderTune::sliderMoved));
  fader->setValue(90);
  EXPECT_TRUE(points.isEmpty());

  fader->setcenterPoint(0);
  fader->setValue(10);
  const QImage face = fader->lookupPixmapInCache().toImage();
  EXPECT_EQ(qAlpha(face.pixel(60, 8)), 0) << "the centre is not above the minimum";
}

// Halves that divide by nothing show an end of the strip.
TEST(FaderTune, AHalfOfOneValueShowsTheLastFrame) {
  const auto fader = tuneFader(32);
  fader->setRange(0, 62);
  fader->setValue(62);
  EXPECT_EQ(shownFrame(*fader), 31);
  EXPECT_EQ(fader->sliderStart(), fader->available());
  // A range below 0: its left half as any other, its frames counted from the minimum.
  fader->setRange(-10, 127);
  fader->setValue(-10);
  EXPECT_EQ(shownFrame(*fader), 0);
  EXPECT_EQ(fader->sliderStart(), 0);
  const struct {
    int value, frame;
  } left[] = {{25, 7}, {61, 15}};
  for (auto c : left) {
    fader->setValue(c.value);
    EXPECT_EQ(shownFrame(*fader), c.frame) << c.value;
  }
}

}  // namespace
