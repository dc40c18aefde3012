// The circle keys: presses inside the diamond by half or quadrant, the frames they show, the
// pointer signals; the degree animation's frames.
#include "rotation_fixture.h"

#include <effectcontrols/circle_button.h>
#include <effectcontrols/control_clock.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

namespace {

using namespace rotationtest;
using controltest::move;
using controltest::press;
using controltest::release;

class CircleButtonTest : public RotationFixture {
 protected:
  std::unique_ptr<CCircleButton> button(int style, const char* image, int frames) {
    auto b = std::make_unique<CCircleButton>(nullptr, "circle");
    const QString prefix = QStringLiteral("images/");
    b->setnSubImages(frames);
    b->setImage(NS_Utilities::loadPixmap(QLatin1String(image), &prefix));
    b->setBtnStyle(style);
    b->setClickDelay(0);
    b->show();
    return b;
  }
  // The event position whose pointer point is p, and a whole click there.
  static QPoint at(QPoint p) { return p + QPoint(1, 3); }
  static void click(CCircleButton& b, QPoint p) {
    press(&b, at(p));
    release(&b, at(p));
    runUntil([&] { return !b.isClickPending(); }, 500);
  }
};

TEST_F(CircleButtonTest, HalvesAndQuadrants) {
  const struct {
    int style;
    QPoint p;
    int part;
  } cases[] = {{2, {12, 12}, 1}, {2, {12, 13}, 2}, {2, {12, 1}, 1},  {2, {12, 20}, 2},
               {4, {12, 2}, 1},  {4, {12, 20}, 2}, {4, {2, 12}, 3},  {4, {22, 12}, 4},
               {4, {20, 12}, 4}, {4, {17, 8}, 4},  {4, {15, 8}, 1}};
  for (auto c : cases) {
    auto b = button(c.style, c.style == 4 ? "frot_psw_ofs.png" : "frot_psw_rds.png",
                    c.style == 4 ? 5 : 3);
    QSignalSpy changed(b.get(), &CCircleButton::buttonChanged);
    press(b.get(), at(c.p));
    EXPECT_EQ(b->pressedPart(), c.part) << c.style << " (" << c.p.x() << ", " << c.p.y() << ")";
    EXPECT_EQ(b->imageIndex(), c.part) << "the part's frame while pressed";
    release(b.get(), at(c.p));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), c.part);
    EXPECT_TRUE(b->isOn());
  }
}

// A press in a corner of the square, outside the diamond, counts for nothing: no part, no toggle.
TEST_F(CircleButtonTest, CornersOutsideTheDiamond) {
  for (QPoint corner : {QPoint(1, 1), QPoint(22, 1), QPoint(1, 22), QPoint(22, 22)}) {
    auto b = button(4, "frot_psw_ofs.png", 5);
    QSignalSpy changed(b.get(), &CCircleButton::buttonChanged);
    click(*b, QPoint(12, 2));  // its click delay over: the next press counts
    ASSERT_TRUE(b->isOn());
    ASSERT_FALSE(b->isClickPending());
    click(*b, corner);
    EXPECT_EQ(b->pressedPart(), 0) << corner.x() << ", " << corner.y();
    EXPECT_TRUE(b->isOn()) << "not toggled";
    EXPECT_EQ(changed.count(), 1);
  }
}

TEST_F(CircleButtonTest, PointerSignals) {
  auto quad = button(4, "frot_psw_ofs.png", 5);
  QSignalSpy on(quad.get(), &CCircleButton::mouseOn);
  QSignalSpy axis(quad.get(), &CCircleButton::changeDirt);
  move(quad.get(), at(QPoint(1, 1)), Qt::NoButton);  // outside the circle
  EXPECT_EQ(on.count(), 0);
  EXPECT_EQ(axis.count(), 0);
  move(quad.get(), at(QPoint(12, 3)), Qt::NoButton);
  move(quad.get(), at(QPoint(20, 12)), Qt::NoButton);
  ASSERT_EQ(on.count(), 1);
  EXPECT_TRUE(on.at(0).at(0).toBool());
  ASSERT_EQ(axis.count(), 2);
  EXPECT_EQ(axis.at(0).at(0).toInt(), 1);  // top: vertical
  EXPECT_EQ(axis.at(1).at(0).toInt(), 2);  // right: horizontal
  move(quad.get(), at(QPoint(12, 20)), Qt::NoButton);
  ASSERT_EQ(axis.count(), 3);
  EXPECT_EQ(axis.at(2).at(0).toInt(), 1);  // bottom: vertical
  move(quad.get(), at(QPoint(23, 23)), Qt::NoButton);
  ASSERT_EQ(on.count(), 2);
  EXPECT_FALSE(on.at(1).at(0).toBool());
  // Leaving always says so, even from outside the circle.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(quad.get(), &leave);
  EXPECT_EQ(on.count(), 3);
  EXPECT_FALSE(on.at(2).at(0).toBool());

  // Halves name no axis.
  auto halves = button(2, "frot_psw_rds.png", 3);
  QSignalSpy noAxis(halves.get(), &CCircleButton::changeDirt);
  move(halves.get(), at(QPoint(12, 3)), Qt::NoButton);
  EXPECT_EQ(noAxis.count(), 0);
  EXPECT_TRUE(halves->pointerOn());
}

// Paints the animation's current frame into a fresh picture; answers the picture.
QImage frameOf(CCircleDegreeAnimation& animation) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  animation.draw(&p);
  return image;
}

// The width of the yellow drawn on row y.
int drawnWidth(const QImage& image, int y) {
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixel(x, y) != qRgb(0, 0, 0)) {
      if (first < 0) first = x;
      last = x;
    }
  }
  return first < 0 ? 0 : last - first;
}

TEST(CircleDegreeAnimation, GrowsFromAPointToItsSize) {
  QWidget owner;
  effectcontrols::CManualControlClock clock;
  CCircleDegreeAnimation animation(&owner, QColor(255, 255, 0));
  animation.setClock(&clock);
  animation.play(300, QPoint(20, 20), 4, 4, false);
  ASSERT_EQ(animation.frameCount(), 3);
  const int widths[] = {0, 2, 4};
  for (int k = 0; k < 3; ++k) {
    clock.advance(k == 0 ? 1 : 100);
    EXPECT_EQ(drawnWidth(frameOf(animation), 20), widths[k]) << "frame " << k;
  }
  EXPECT_FALSE(animation.isPlaying());

  // Too small to grow: drawn once at its full size, then done.
  animation.play(300, QPoint(20, 20), 2, 2, false);
  ASSERT_TRUE(animation.isPlaying());
  clock.advance(1);
  EXPECT_EQ(drawnWidth(frameOf(animation), 20), 2);
  EXPECT_FALSE(animation.isPlaying());
  // Smaller than a frame's growth still draws its one frame.
  animation.play(300, QPoint(20, 20), 1, 1, false);
  EXPECT_EQ(animation.frameCount(), 1);
  EXPECT_TRUE(animation.isPlaying());

  clock.advance(400);
  (void)frameOf(animation);

  // A tall circle grows about its point: at its full size it reaches 8 above and below it.
  animation.play(300, QPoint(20, 20), 8, 16, false);
  int top = 40, bottom = -1;
  for (int n = 0; n < 40 && animation.isPlaying(); ++n) {
    clock.advance(10);
    const QImage frame = frameOf(animation);
    for (int y = 0; y < frame.height(); ++y) {
      if (drawnWidth(frame, y) == 0 && frame.pixel(20, y) == qRgb(0, 0, 0)) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(top, 12);
  EXPECT_EQ(bottom, 28);
}

}  // namespace
