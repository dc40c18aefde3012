// The field animations on a manual clock: which frame each paint shows, how a play ends, how a
// play in the other direction continues, and plays too short to have a frame.
#include <effectcontrols/control_clock.h>
#include <effectcontrols/field_animations.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <vector>

namespace {

using AutoDopplerHelpers::CCircleSpreadAnimation;
using AutoDopplerHelpers::CLineStretchAnimation;

// Records the frame of every paint, then paints it as the real animation does.
template <class Base>
class Recording : public Base {
 public:
  using Base::Base;
  std::vector<int> frames;

 protected:
  void drawFrame(QPainter* painter, int frame) override {
    frames.push_back(frame);
    Base::drawFrame(painter, frame);
  }
};

class FieldAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    circle.setClock(&clock);
    line.setClock(&clock);
  }
  // One paint of the animation; answers the frame it showed, -1 for none.
  template <class A>
  int paint(A& animation) {
    QPainter p(&canvas);
    const size_t before = animation.frames.size();
    animation.draw(&p);
    return animation.frames.size() > before ? animation.frames.back() : -1;
  }

  effectcontrols::CManualControlClock clock;
  QWidget widget;
  QImage canvas{100, 100, QImage::Format_ARGB32};
  Recording<CCircleSpreadAnimation> circle{&widget, Qt::yellow, 1};
  Recording<CLineStretchAnimation> line{&widget, Qt::yellow, 1};
};

// Radius 1 (frame 0) at first, 46 (frame 45) at 150 ms, and then nothing: the play is over.
TEST_F(FieldAnimationTest, ACircleSpreadsFromRadiusOneToItsFullRadius) {
  circle.play(150, QPoint(50, 50), 46, false);
  EXPECT_TRUE(circle.isPlaying());
  EXPECT_EQ(paint(circle), 0);
  clock.advance(75);
  EXPECT_EQ(paint(circle), 22);
  clock.advance(75);
  EXPECT_EQ(paint(circle), 45);
  EXPECT_FALSE(circle.isPlaying());
  EXPECT_EQ(paint(circle), -1) << "an ended play paints nothing";
  clock.advance(10);
  EXPECT_EQ(clock.pending(), 0) << "no repaints are asked for once it ended";
}

TEST_F(FieldAnimationTest, PlayedInReverseFromTheEndItShrinksBackAndStops) {
  circle.play(150, QPoint(50, 50), 46, false);
  clock.advance(150);
  EXPECT_EQ(paint(circle), 45);
  circle.play(150, QPoint(50, 50), 46, true);
  EXPECT_EQ(paint(circle), 45) << "a new play in reverse starts at its end";
  clock.advance(150);
  EXPECT_EQ(paint(circle), 0);
  EXPECT_FALSE(circle.isPlaying());
}

// Reversed half way, the circle goes back from where it is, not from its end.
TEST_F(FieldAnimationTest, AReverseMidWayContinuesFromThePresentFrame) {
  circle.play(150, QPoint(50, 50), 46, false);
  clock.advance(60);
  const int reached = paint(circle);
  EXPECT_EQ(reached, 18);
  circle.play(150, QPoint(50, 50), 46, true);
  EXPECT_EQ(paint(circle), reached);
  clock.advance(30);
  EXPECT_EQ(paint(circle), 9);
  clock.advance(30);
  EXPECT_EQ(paint(circle), 0);
  EXPECT_FALSE(circle.isPlaying());
}

TEST_F(FieldAnimationTest, WhileIdleNothingIsPainted) {
  EXPECT_EQ(paint(circle), -1);
  EXPECT_EQ(paint(line), -1);
  EXPECT_THROW(circle.draw(nullptr), AutoDopplerHelpers::NullPointerException);
}

// A circle of radius 0 or a line under a pixel has no frame: the play ends at once, paints
// nothing and asks for no repaints; a play of one frame paints that frame once and ends.
TEST_F(FieldAnimationTest, PlaysTooShortForAFrameEndAtOnce) {
  circle.play(150, QPoint(50, 50), 0, false);
  EXPECT_FALSE(circle.isPlaying());
  EXPECT_EQ(paint(circle), -1);
  line.play(150, QPoint(10, 10), QPoint(10, 10), true);
  EXPECT_FALSE(line.isPlaying());
  EXPECT_EQ(paint(line), -1);
  EXPECT_EQ(clock.pending(), 0);

  line.play(150, QPoint(10, 10), QPoint(11, 10), false);
  EXPECT_EQ(line.frameCount(), 1);
  EXPECT_EQ(paint(line), 0);
  EXPECT_FALSE(line.isPlaying());
  EXPECT_EQ(paint(line), -1);
  // A play of no time shows its end at once: the last frame, or the first in reverse.
  circle.play(0, QPoint(50, 50), 10, false);
  EXPECT_EQ(paint(circle), 9);
  circle.play(0, QPoint(50, 50), 10, true);
  EXPECT_EQ(paint(circle), 0);
  EXPECT_FALSE(circle.isPlaying());
}

// The circle's first frame is of radius one, its last of the full radius.
TEST_F(FieldAnimationTest, TheCirclesFramesRunFromRadiusOne) {
  circle.play(150, QPoint(50, 50), 10, false);
  canvas.fill(Qt::transparent);
  (void)paint(circle);
  EXPECT_NE(qAlpha(canvas.pixel(51, 50)), 0) << "radius one";
  EXPECT_EQ(qAlpha(canvas.pixel(50, 50)), 0) << "not a point";
}

// The line grows from its first point; its last frame is the whole line.
TEST_F(FieldAnimationTest, ALineStretchesToItsEndPoint) {
  line.play(150, QPoint(10, 20), QPoint(70, 20), false);
  EXPECT_EQ(line.frameCount(), 60);
  canvas.fill(Qt::black);
  EXPECT_EQ(paint(line), 0);
  EXPECT_EQ(canvas.pixelColor(10, 20), QColor(Qt::yellow));
  EXPECT_NE(canvas.pixelColor(40, 20), QColor(Qt::yellow)) << "frame 0 is a point";
  clock.advance(150);
  EXPECT_EQ(paint(line), 59);
  EXPECT_EQ(canvas.pixelColor(40, 20), QColor(Qt::yellow));
  EXPECT_EQ(canvas.pixelColor(70, 20), QColor(Qt::yellow));
  EXPECT_FALSE(line.isPlaying());
}

// While it plays the animation asks its widget for repaints on its clock.
TEST_F(FieldAnimationTest, ARunningPlayKeepsAskingForRepaints) {
  circle.play(150, QPoint(50, 50), 46, false);
  EXPECT_EQ(clock.pending(), 1);
  clock.advance(5);
  EXPECT_EQ(clock.pending(), 1) << "the request repeats every millisecond while it runs";
  clock.advance(145);
  (void)paint(circle);
  clock.advance(1);
  EXPECT_EQ(clock.pending(), 0);
}

// Each paint moves the play on by the time since the paint before.
TEST_F(FieldAnimationTest, EachPaintMovesOnByTheTimeSinceTheLast) {
  circle.play(150, QPoint(50, 50), 46, false);
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) {
    clock.advance(30);
    frames.push_back(paint(circle));
  }
  EXPECT_EQ(frames, (std::vector<int>{9, 18, 27, 36, 45}));
}

// A play handed to another clock goes on from where it was, timed by the new clock alone; the
// old clock's repaint requests stop.
TEST_F(FieldAnimationTest, AnotherClockTakesThePlayOnFromItsOwnTime) {
  circle.play(150, QPoint(50, 50), 46, false);
  clock.advance(60);
  EXPECT_EQ(paint(circle), 18);
  effectcontrols::CManualControlClock later;
  later.advance(5000);
  circle.setClock(&later);
  EXPECT_EQ(paint(circle), 18) << "no time passed on the new clock";
  later.advance(30);
  EXPECT_EQ(paint(circle), 27);
  clock.advance(5);
  EXPECT_EQ(clock.pending(), 0) << "the old clock's requests stopped";
  EXPECT_EQ(later.pending(), 1);
  circle.setClock(&clock);
}

// A play started again after an ended one, before the ended one's last request fell due, keeps
// one chain of requests.
TEST_F(FieldAnimationTest, APlayStartedAgainKeepsOneChainOfRepaintRequests) {
  circle.play(0, QPoint(50, 50), 10, false);
  EXPECT_EQ(paint(circle), 9);
  ASSERT_FALSE(circle.isPlaying());
  circle.play(150, QPoint(50, 50), 46, false);
  EXPECT_EQ(clock.pending(), 2) << "the ended play's request not due yet";
  clock.advance(5);
  EXPECT_EQ(clock.pending(), 1);
}

// A widget that paints the circle and counts its paints.
class CirclePainter : public QWidget {
 public:
  explicit CirclePainter(effectcontrols::IControlClock* clock) : circle(this, Qt::yellow, 1) {
    circle.setClock(clock);
    resize(100, 100);
  }
  CCircleSpreadAnimation circle;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    ++paints;
    QPainter p(this);
    circle.draw(&p);
  }
};

// The paint that shows the last frame asks for one more, which paints the still picture over it.
TEST_F(FieldAnimationTest, TheLastFrameIsPaintedOverOnceMore) {
  CirclePainter w(&clock);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.circle.play(150, QPoint(50, 50), 46, false);
  clock.advance(150);
  QCoreApplication::processEvents();
  ASSERT_FALSE(w.circle.isPlaying()) << "the last frame painted";
  const int paints = w.paints;
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.paints > paints; }, 2000));
  EXPECT_FALSE(w.circle.isPlaying());
}

}  // namespace
