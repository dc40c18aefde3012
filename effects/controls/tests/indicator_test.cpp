// The value indicator: its texts and pictures, the bitmap font, and when it shows and hides, on a
// manual clock.
#include <effectcontrols/control_clock.h>
#include <effectcontrols/indicator.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using effectcontrols::CManualControlClock;

// Hue steps by 37 degrees and 37 shares no factor with 360, so neighbouring frames differ clearly:
// frame 3 has hue 111. The result is opaque, which the exact pixel comparisons need.
QRgb colourOf(int i) {
  return QColor::fromHsv((i * 37) % 360, 255, 220).rgb();
}

// A strip of count frames of w x h, frame k filled with colourOf(k).
QPixmap strip(int count, int w, int h) {
  QPixmap image(w, h * count);
  QPainter p(&image);
  for (int k = 0; k < count; ++k) p.fillRect(QRect(0, k * h, w, h), QColor(colourOf(k)));
  return image;
}

// Reads the indicator's rendered face rather than the screen, so it works while the widget is
// hidden. RGB32 makes pixel() return full alpha, as colourOf() does.
QImage faceOf(const CIndicator& indicator) {
  return indicator.erasePixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

class IndicatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.resize(200, 100);
    // A Qt child counts as visible only while its parents are, so without this isVisible() would
    // stay false in every test.
    panel.show();
    indicator = new CIndicator(&panel);
    indicator->setGeometry(10, 10, 60, 20);
    indicator->setClock(&clock);
  }

  QWidget panel;
  // Owned by panel as its Qt child, so no test deletes it.
  CIndicator* indicator = nullptr;
  CManualControlClock clock;
};

TEST_F(IndicatorTest, TheTextIsTheFormattedValue) {
  const struct {
    int div, offset;
    const char* format;
    int value;
    const char* text;
  } cases[] = {{1, 0, "%0.0f", 12, "12"},    {10, 0, "%0.1f", 123, "12.3"},
               {0, 5, "%0.0f", 12, "17"},    {1, -10, "%+0.0f dB", 3, "-7 dB"},
               {4, 0, "%0.2f%", 3, "0.75%"}, {1, 0, "%0.0f %s", 8, "8 %s"}};
  // The value is divided by the divisor, or has the offset added: 123 / 10 gives 12.3, 3 - 10
  // gives -7. No case combines the two. A trailing % and an unknown %s come through as plain text.
  for (auto c : cases) {
    indicator->setValueDiv(c.div);
    indicator->setValueOffset(c.offset);
    indicator->setValueFormat(QString::fromLatin1(c.format));
    indicator->setValue(c.value);
    EXPECT_EQ(indicator->valueText(), QString::fromLatin1(c.text)) << c.format;
  }
  // A lookup that returns true supplies the text; one that returns false leaves the value to the
  // format.
  indicator->setLookupFunc([](QString& text, int value) {
    if (value != 99) return false;
    text = QStringLiteral("MAX");
    return true;
  });
  indicator->setValueFormat(QStringLiteral("%0.0f"));
  indicator->setValue(99);
  EXPECT_EQ(indicator->valueText(), QStringLiteral("MAX"));
  indicator->setValue(98);
  EXPECT_EQ(indicator->valueText(), QStringLiteral("98"));
}

TEST_F(IndicatorTest, AValueInsideThePicturesFramesShowsItsFrameCentred) {
  indicator->setImage(strip(5, 40, 10));
  indicator->setnSubImages(5);
  // Frames are numbered 0 to 4, so 5 is the first value past the strip and must fall back from the
  // picture.
  for (int v = 0; v <= 5; ++v) {
    indicator->setValue(v);
    EXPECT_EQ(indicator->showsPicture(), v < 5) << v;
  }
  indicator->setValue(3);
  const QImage face = faceOf(*indicator);
  // A 40 x 10 frame in the 60 x 20 widget leaves margins of 10 and 5, so it covers x 10 to 49 and
  // y 5 to 14.
  EXPECT_EQ(face.pixel(30, 10), colourOf(3)) << "frame 3 at (10, 5)";
  EXPECT_EQ(face.pixel(10, 5), colourOf(3));
  EXPECT_NE(face.pixel(5, 10), colourOf(3)) << "the background beside it";
  indicator->setValue(-1);
  EXPECT_FALSE(indicator->showsPicture());
}

TEST_F(IndicatorTest, EachCharacterTakesOneCellOfTheBitmapFont) {
  // Glyph k of "0123456789 .,=/*-+><" in colourOf(k), 6 x 9.
  indicator->setFontImage(strip(20, 6, 9));
  indicator->setFontOffset(QPoint(2, 3));
  indicator->setLookupFunc([](QString& text, int) {
    text = QStringLiteral("1x2");
    return true;
  });
  indicator->setValue(0);
  const QImage face = faceOf(*indicator);
  // Cells are 6 wide from (2, 3), and each sample is taken at (3, 4) inside its cell. The third
  // character's cell starts at x = 14, whether or not the second had a glyph.
  EXPECT_EQ(face.pixel(2 + 3, 3 + 4), colourOf(1));
  EXPECT_NE(face.pixel(2 + 6 + 3, 3 + 4), colourOf(2)) << "x is no glyph";
  EXPECT_EQ(face.pixel(2 + 12 + 3, 3 + 4), colourOf(2)) << "the cell after it";
}

// The text's offset moves it from the side it is aligned to.
TEST_F(IndicatorTest, ARightAlignedTextEndsItsOffsetFromTheRightEdge) {
  // Draws the same text with the given offset and returns the largest x whose pixel differs from
  // the corner pixel, taken as background; -1 means nothing was drawn.
  const auto rightmostInk = [&](int offset) {
    indicator->setFontOffsetRight(true);
    indicator->setFontOffset(QPoint(offset, 0));
    indicator->setValueFormat(QStringLiteral("%0.0f"));
    indicator->setValue(88);
    const QImage face = faceOf(*indicator);
    const QRgb ground = face.pixel(0, 0);
    int right = -1;
    for (int y = 0; y < face.height(); ++y)
      for (int x = 0; x < face.width(); ++x)
        if (face.pixel(x, y) != ground) right = std::max(right, x);
    return right;
  };
  const int flush = rightmostInk(0);
  ASSERT_GT(flush, 0);
  EXPECT_EQ(rightmostInk(10), flush - 10);
}

TEST_F(IndicatorTest, ItHidesTheDisplayTimeAfterTheLastOfAFewChanges) {
  EXPECT_FALSE(indicator->isVisible());
  indicator->setValue(1);
  EXPECT_TRUE(indicator->isVisible());
  clock.advance(100);
  indicator->setValue(2);
  // Each change holds the display with a time of its own: the first runs out at 700 ms, the
  // second, made at 100, at 800.
  EXPECT_EQ(indicator->displayCounter(), 2);
  clock.advance(600);  // the first change's time is over
  EXPECT_TRUE(indicator->isVisible());
  clock.advance(99);
  EXPECT_TRUE(indicator->isVisible());
  clock.advance(1);  // 700 ms after the second
  EXPECT_FALSE(indicator->isVisible());
  EXPECT_EQ(indicator->displayCounter(), 0);
  EXPECT_EQ(clock.pending(), 0);
}

TEST_F(IndicatorTest, TheFirstValueCanBeLeftOut) {
  indicator->setProperty("ignoreFirstSet", true);
  indicator->setValue(5);
  EXPECT_FALSE(indicator->isVisible());
  indicator->setValue(6);
  EXPECT_TRUE(indicator->isVisible());

  // Shown by a display mode, the first value is drawn but adds no time.
  CIndicator held(&panel);
  held.setClock(&clock);
  held.setIgnoreFirstSet(true);
  held.absDisplayBegin();
  held.setValue(42);
  EXPECT_EQ(held.valueText(), QStringLiteral("42"));
  // The one count is the display mode's; a time added by the value would make it 2.
  EXPECT_EQ(held.displayCounter(), 1);
}

// Without a clock of its own the indicator times its display with the toolkit's timers.
TEST_F(IndicatorTest, ClearingTheClockFallsBackToTheToolkitsTimers) {
  indicator->setClock(nullptr);
  indicator->setDisplayTime(5);
  indicator->setValue(5);
  indicator->setValue(6);
  EXPECT_TRUE(indicator->isVisible());
  // The manual clock no longer drives the hiding, so the event loop has to run for the real timer
  // to fire.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !indicator->isVisible(); }, 2000));
}

TEST_F(IndicatorTest, TheAbsoluteDisplayHoldsItUpUntilItEnds) {
  indicator->absDisplayBegin();
  EXPECT_TRUE(indicator->isVisible());
  indicator->absDisplayBegin();
  // A repeated begin is not counted, so the single end below is enough to hide it.
  EXPECT_EQ(indicator->displayCounter(), 1) << "once";
  indicator->setValue(3);
  clock.advance(5000);
  EXPECT_TRUE(indicator->isVisible()) << "the mode holds it up";
  indicator->absDisplayEnd();
  EXPECT_FALSE(indicator->isVisible()) << "hidden at once";
  // An end without a begin must not take the counter below 0.
  indicator->absDisplayEnd();
  EXPECT_EQ(indicator->displayCounter(), 0);
}

TEST_F(IndicatorTest, TheAlternativeDisplayHidesTheDisplayTimeAfterItEnds) {
  indicator->altDisplayBegin();
  indicator->setValue(5);
  EXPECT_EQ(indicator->displayCounter(), 1) << "a change while the mode holds it adds no time";
  indicator->absDisplayBegin();
  indicator->absDisplayEnd();
  EXPECT_TRUE(indicator->isVisible()) << "the other mode still holds it";
  // The display time starts here, not at the earlier change, so it hides 700 ms from this call.
  indicator->altDisplayEnd();
  clock.advance(699);
  EXPECT_TRUE(indicator->isVisible());
  clock.advance(1);
  EXPECT_FALSE(indicator->isVisible());
}

TEST_F(IndicatorTest, NothingShowsItWithoutAReason) {
  // With nothing holding the display, Qt's own ways of showing a widget have no effect.
  indicator->show();
  EXPECT_FALSE(indicator->isVisible());
  indicator->setVisible(true);
  EXPECT_FALSE(indicator->isVisible());
}

TEST_F(IndicatorTest, ADisabledIndicatorStoresAndDrawsButPopsNothingUp) {
  indicator->setEnabled(false);
  indicator->setValue(7);
  // While disabled, neither the value nor the mode starts a timer or shows it, yet the value is
  // kept for the text checked at the end.
  indicator->absDisplayBegin();
  EXPECT_FALSE(indicator->isVisible());
  EXPECT_EQ(clock.pending(), 0);
  indicator->setEnabled(true);
  indicator->absDisplayBegin();
  EXPECT_TRUE(indicator->isVisible());
  EXPECT_EQ(indicator->valueText(), QStringLiteral("7"));
}

TEST_F(IndicatorTest, ExposingItDrawsNothingAgain) {
  indicator->setValue(12);
  // Taken after the value is set, so that grabbing and repainting must reuse the face already
  // rendered.
  const int renderings = indicator->faceRenderings();
  (void)panel.grab();
  indicator->repaint();
  EXPECT_EQ(indicator->faceRenderings(), renderings);
  indicator->setValue(13);
  EXPECT_GT(indicator->faceRenderings(), renderings);
}

TEST_F(IndicatorTest, AChangeWhileItsWindowIsHiddenShowsWithTheWindow) {
  // The picture, the mode and the value are all set while the parent is hidden; the face must
  // still be frame 2 once it is shown.
  panel.hide();
  indicator->setImage(strip(4, 40, 10));
  indicator->setnSubImages(4);
  indicator->absDisplayBegin();
  indicator->setValue(2);
  panel.show();
  (void)panel.grab();
  EXPECT_EQ(faceOf(*indicator).pixel(30, 10), colourOf(2));
}

TEST_F(IndicatorTest, APositionIsTakenFromTheGeometrysOrigin) {
  // The offset is added to the (10, 10) given to setGeometry(), making (15, 8) with the size
  // unchanged. Offsets do not add up: (0, 0) returns to the origin.
  indicator->setPosition(QPoint(5, -2));
  EXPECT_EQ(indicator->geometry(), QRect(15, 8, 60, 20));
  indicator->setPosition(QPoint(0, 0));
  EXPECT_EQ(indicator->pos(), QPoint(10, 10));
}

}  // namespace
