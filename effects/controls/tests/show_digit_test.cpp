// The digit display: right-aligned glyphs over the parent's background, at most one redraw per
// tick however often the value changes, and values it cannot show.
#include <effectcontrols/show_digit.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Size of one glyph in the test strip; the sampling positions and the expected edge columns are
// worked out from these two values.
constexpr int kGlyphWidth = 7;
constexpr int kGlyphHeight = 9;

// Hues 36 degrees apart, from 0 for digit 0 to 324 for digit 9, so a single pixel tells which
// glyph was drawn. Keep d within 0..9: 10 would give 360, outside the hue range.
QRgb digitColour(int d) {
  return QColor::fromHsv(d * 36, 255, 230).rgb();
}

// Ten glyphs stacked, glyph d filled with digitColour(d).
QPixmap digitStrip() {
  QPixmap image(kGlyphWidth, kGlyphHeight * 10);
  QPainter p(&image);
  for (int d = 0; d < 10; ++d)
    p.fillRect(QRect(0, d * kGlyphHeight, kGlyphWidth, kGlyphHeight), QColor(digitColour(d)));
  return image;
}

class ShowDigitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.resize(120, 60);
    // As large as the panel, so the brush does not repeat and a rectangle in panel coordinates
    // also addresses the artwork.
    artwork = QPixmap(panel.size());
    artwork.fill(QColor(20, 90, 40));
    QPalette palette = panel.palette();
    palette.setBrush(QPalette::Window, QBrush(artwork));
    panel.setPalette(palette);
    display = new CShowDigit(&panel);
    display->setGeometry(30, 20, 20, 13);
    display->setDigitImage(digitStrip());
    panel.show();
  }
  // The glyph shown at place (0 the rightmost), by its centre pixel.
  QRgb glyphAt(int place) const {
    // Reads the face as last rendered, so a new value shows here only after a tick. For place 0
    // the interval cancels out: in a display 20 wide, x = 20 - 7 + 3 = 16, the middle of columns
    // 13 to 19.
    const QImage face = display->erasePixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const int x = display->width() - (place + 1) * (kGlyphWidth + display->digitInterval()) +
                  display->digitInterval() + kGlyphWidth / 2;
    return face.pixel(x, 2 + kGlyphHeight / 2);
  }

  QWidget panel;
  QPixmap artwork;
  // Owned by the panel as its parent, hence not deleted here.
  CShowDigit* display = nullptr;
};

TEST_F(ShowDigitTest, TheLastDigitsShowRightAlignedWithLeadingZeros) {
  // 123 keeps only its last two digits, 7 gains a leading zero, and a negative value shows as 00,
  // not as its magnitude.
  const struct {
    int value;
    int tens, ones;
  } cases[] = {{7, 0, 7}, {123, 2, 3}, {40, 4, 0}, {-5, 0, 0}};
  for (auto c : cases) {
    display->setValue(c.value);
    display->timerUpdate();
    EXPECT_EQ(glyphAt(0), digitColour(c.ones)) << c.value;
    EXPECT_EQ(glyphAt(1), digitColour(c.tens)) << c.value;
  }
  // The rightmost glyph ends at the right edge; beside the glyphs the parent's artwork shows.
  const QImage face = display->erasePixmap().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(face.pixel(display->width() - 1, 5), digitColour(0));
  EXPECT_EQ(face.pixel(display->width() - kGlyphWidth - 1, 5), qRgb(20, 90, 40));
  EXPECT_EQ(face.pixel(2, 0), qRgb(20, 90, 40));
}

TEST_F(ShowDigitTest, ChangesBetweenTwoTicksCostOneRedrawAndTheSameValueNone) {
  // Settles any change left from the set-up, so that the count taken next is a steady base.
  display->timerUpdate();
  const int before = display->faceRenderings();
  for (int v = 10; v < 60; ++v) display->setValue(v);
  EXPECT_EQ(display->faceRenderings(), before) << "nothing drawn until the tick";
  display->timerUpdate();
  EXPECT_EQ(display->faceRenderings(), before + 1);
  EXPECT_EQ(glyphAt(0), digitColour(9));
  display->setValue(59);
  display->timerUpdate();
  EXPECT_EQ(display->faceRenderings(), before + 1);
  // The running timer draws a change by itself, at the interval last given.
  display->setUpdateInterval(60 * 60 * 1000);
  display->setValue(61);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 200) QCoreApplication::processEvents();
  EXPECT_TRUE(display->changePending()) << "an hour's interval";
  // The new interval must reach the timer already running; otherwise the change would stay pending
  // and the loop below would give up after 3 seconds.
  display->setUpdateInterval(5);
  clock.restart();
  while (display->changePending() && clock.elapsed() < 3000) QCoreApplication::processEvents();
  EXPECT_FALSE(display->changePending());
  EXPECT_EQ(glyphAt(0), digitColour(1));
}

TEST_F(ShowDigitTest, AResizedDisplayDrawsAFaceOfItsNewSize) {
  display->setValue(3);
  // Renders a face at the old size first, so the later check proves it was replaced.
  display->timerUpdate();
  ASSERT_EQ(display->erasePixmap().size(), QSize(20, 13));
  display->resize(34, 15);
  display->setValue(8);
  display->timerUpdate();
  EXPECT_EQ(display->erasePixmap().size(), QSize(34, 15));
  EXPECT_EQ(glyphAt(0), digitColour(8));
}

TEST_F(ShowDigitTest, WithoutADigitImageTheFontDrawsTheNumberRightAligned) {
  display->setDigitImage(QPixmap());
  display->setDigits(3);
  display->setValue(7);
  display->timerUpdate();
  // The expected face is painted with the display's own font and colour, since text pixels differ
  // between systems. Three digits are allowed, yet the font path shows a plain 7 without leading
  // zeros.
  QPixmap want(display->size());
  want.fill(Qt::transparent);
  {
    QPainter p(&want);
    p.drawPixmap(QPoint(0, 0), artwork, QRect(display->pos(), display->size()));
    p.setFont(display->font());
    p.setPen(display->palette().color(display->foregroundRole()));
    p.drawText(QRect(QPoint(0, 0), display->size()), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("7"));
  }
  EXPECT_EQ(display->erasePixmap().toImage().convertToFormat(QImage::Format_RGB32),
            want.toImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
