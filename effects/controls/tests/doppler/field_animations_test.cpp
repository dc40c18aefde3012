// The field animations on a manual clock: which frame each paint shows, how a play ends, how a
// play in the other direction continues, and plays too short to have a frame.
#include <effectcontrols/control_clock.h>
#include <effectcontrols/field_animations.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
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

}  // namespace
