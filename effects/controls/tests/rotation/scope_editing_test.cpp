// The field scope's handles as real pointer and key sequences over a live model: sensing,
// presses, the drags of radius, ratio, offset and degree, the arrow keys, leaving.
#include "rotation_fixture.h"
#include "scope_geometry.h"

#include <effectcontrols/control_clock.h>
#include <effectcontrols/frot_field_scope.h>

#include <QKeyEvent>

#include <cmath>

namespace {

using namespace rotationtest;
using controltest::move;
using controltest::press;
using controltest::release;

class ScopeEditingTest : public RotationFixture {
 protected:
  void SetUp() override {
    RotationFixture::SetUp();
    window = panel(QSize(400, 400));
    scope = new CFrotFieldScope(window.get(), "fieldScope");
    scope->setGeometry(0, 0, 317, 318);
    scope->setAnimationClock(&clock);
    bind(window.get());
    window->show();
    runPosted();
    scope->repaint();  // the handles' places
  }
  void TearDown() override {
    window.reset();
    RotationFixture::TearDown();
  }

  // The event position whose pointer point is p.
  static QPoint at(QPoint p) { return p + QPoint(1, 3); }
  QPoint handleCentre(int h) const {
    return scope->handlePosition(h) + CFrotFieldScope::HandleCenter;
  }
  void moveTo(QPoint p, Qt::MouseButtons buttons = Qt::NoButton) {
    move(scope, at(p), buttons);
    scope->repaint();
  }
  // Hover handle h, press it, move the pointer by delta, release; the writes settle.
  void dragHandle(int h, QPoint delta) {
    const QPoint from = handleCentre(h);
    moveTo(from);
    ASSERT_TRUE(scope->hovered(h)) << h;
    press(scope, at(from));
    moveTo(from + delta, Qt::LeftButton);
    release(scope, at(from + delta));
    settle();
  }
  void key(int k) {
    QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(scope, &event);
  }

  effectcontrols::CManualControlClock clock;
  std::unique_ptr<QWidget> window;
  CFrotFieldScope* scope = nullptr;
};

TEST_F(ScopeEditingTest, SensingFollowsThePointerInsideTheField) {
  moveTo(handleCentre(5));
  EXPECT_TRUE(scope->inField());
  EXPECT_TRUE(scope->hovered(5));
  EXPECT_TRUE(scope->guideAnimationPlaying());
  // Out of the field circle, but still over the widget: the hover flags stay as they were.
  moveTo(QPoint(3, 3));
  EXPECT_FALSE(scope->inField());
  EXPECT_TRUE(scope->hovered(5));
  // Leaving the widget clears hover and pressed flags.
  moveTo(handleCentre(4));
  press(scope, at(handleCentre(4)));
  ASSERT_TRUE(scope->pressed(4));
  ASSERT_EQ(scope->dragState(), CFrotFieldScope::kDragOffset);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(scope, &leave);
  for (int h = 0; h < CFrotFieldScope::kHandleCount; ++h) {
    EXPECT_FALSE(scope->hovered(h)) << h;
    EXPECT_FALSE(scope->pressed(h)) << h;
  }
  EXPECT_EQ(scope->dragState(), CFrotFieldScope::kDragOffset);  // left to the release
}

// Hovering a handle plays its group's guide animations for 200 ms, only while nothing is dragged;
// the degree circle only in the current values' edit mode.
TEST_F(ScopeEditingTest, GuideAnimationsPlayOnlyWithoutADrag) {
  scope->setEditMode(1);
  scope->repaint();
  moveTo(handleCentre(9));
  ASSERT_TRUE(scope->hovered(9));
  EXPECT_FALSE(scope->guideAnimationPlaying());
  moveTo(QPoint(60, 250));
  scope->setEditMode(0);
  scope->repaint();
  moveTo(handleCentre(9));
  ASSERT_TRUE(scope->hovered(9));
  EXPECT_TRUE(scope->guideAnimationPlaying());
  clock.advance(CFrotFieldScope::kGuideAnimationMs + 1);
  scope->repaint();
  EXPECT_FALSE(scope->guideAnimationPlaying());

  // Dragging the radius across a ratio handle: hovered, but no animation.
  moveTo(handleCentre(3));
  clock.advance(CFrotFieldScope::kGuideAnimationMs + 1);
  scope->repaint();
  ASSERT_FALSE(scope->guideAnimationPlaying());
  press(scope, at(handleCentre(3)));
  const QPoint right = handleCentre(5);
  moveTo(right, Qt::LeftButton);
  EXPECT_TRUE(scope->hovered(5));
  EXPECT_FALSE(scope->guideAnimationPlaying());
  release(scope, at(right));
}

// A tiny ellipse stacks all handles on its centre: the lowest-numbered one under the pointer
// wins, the others lose their hover silently.
TEST_F(ScopeEditingTest, LowestHandleWinsOnATinyEllipse) {
  edit(5, 0);
  scope->repaint();
  moveTo(handleCentre(1));
  EXPECT_TRUE(scope->hovered(0));
  for (int h = 1; h < CFrotFieldScope::kHandleCount; ++h) EXPECT_FALSE(scope->hovered(h)) << h;
  press(scope, at(handleCentre(1)));
  EXPECT_TRUE(scope->pressed(0));
  EXPECT_EQ(scope->dragState(), CFrotFieldScope::kDragRadius);
}

TEST_F(ScopeEditingTest, PressesThatStartNoDrag) {
  // The right button is ignored.
  moveTo(handleCentre(5));
  press(scope, at(handleCentre(5)), Qt::RightButton);
  EXPECT_FALSE(scope->pressed(5));
  EXPECT_EQ(scope->dragState(), CFrotFieldScope::kDragNone);
  // No handle hovered: nothing pressed, nothing written.
  moveTo(QPoint(60, 250));
  transport->clear();
  press(scope, at(QPoint(60, 250)));
  for (int h = 0; h < CFrotFieldScope::kHandleCount; ++h) EXPECT_FALSE(scope->pressed(h)) << h;
  EXPECT_EQ(scope->dragState(), CFrotFieldScope::kDragNone);
  // The degree handle in a key's edit mode only marks itself pressed.
  scope->setEditMode(1);
  scope->repaint();
  moveTo(handleCentre(9));
  press(scope, at(handleCentre(9)));
  EXPECT_TRUE(scope->pressed(9));
  EXPECT_EQ(scope->dragState(), CFrotFieldScope::kDragNone);
}

TEST_F(ScopeEditingTest, RadiusDrag) {
  // Handle 0 (upper right) further out by 30 units each way: 30 + 42.
  dragHandle(0, QPoint(40, -40));
  EXPECT_EQ(param(5), 62);  // 29 + 42, limited to 62
  edit(5, 29);
  scope->repaint();
  dragHandle(0, QPoint(-16, 16));  // 12 units each way inwards: 29 - 16
  EXPECT_EQ(param(5), 13);
  EXPECT_EQ(scope->radius(), 14);
  // Straight along an axis: the radius stays.
  edit(5, 29);
  scope->repaint();
  dragHandle(2, QPoint(0, 30));
  EXPECT_EQ(param(5), 29);
  EXPECT_EQ(scope->dragState(), CFrotFieldScope::kDragNone);
}

// The ratio drag starts from the radius as drawn: a press and a move that goes nowhere changes
// neither radius nor ratio, however small the ellipse.
TEST_F(ScopeEditingTest, RatioDragFromTheDrawnRadius) {
  for (int stored : {12, 29}) {
    edit(5, stored);
    scope->repaint();
    transport->clear();
    for (int h : {5, 8}) {
      dragHandle(h, QPoint(0, 0));
      EXPECT_EQ(param(5), stored) << "handle " << h;
      EXPECT_EQ(param(6), 9) << "handle " << h;
    }
    EXPECT_EQ(transport->count(), 0u) << "nothing sent, radius " << stored;
  }
  // Handle 5 pulled 20 pixels right: a flatter ellipse, the height kept.
  dragHandle(5, QPoint(20, 0));
  EXPECT_EQ(param(6), 12);
  EXPECT_EQ(param(5), 41);
  EXPECT_EQ(scope->radius(), 42);
  EXPECT_EQ(scope->ratioRow(), 12);
}

// Each ratio handle pulls outwards: the left one leftwards as the right one rightwards, the top
// one upwards as the bottom one downwards.
TEST_F(ScopeEditingTest, EachRatioHandlePullsOutwards) {
  const auto from = [&](int h, QPoint delta) {
    edit(5, 29);
    edit(6, 9);
    scope->repaint();
    dragHandle(h, delta);
    return std::pair<long, long>(param(5), param(6));
  };
  EXPECT_EQ(from(6, QPoint(-20, 0)), from(5, QPoint(20, 0)));
  const auto down = from(7, QPoint(0, 20));
  EXPECT_LT(down.second, 9) << "a taller ellipse";
  EXPECT_EQ(from(8, QPoint(0, -20)), down);
}

TEST_F(ScopeEditingTest, OffsetDragClamps) {
  const struct {
    QPoint delta;
    int x, y;
  } cases[] = {{{40, 40}, 93, 33},       // 30 units right and down
               {{-120, -60}, 0, 108},    // beyond the left edge
               {{100, -100}, 126, 126},  // beyond the upper right corner
               {{-100, 100}, 0, 0}};
  for (auto c : cases) {
    edit(7, 63);
    edit(8, 63);
    scope->repaint();
    dragHandle(4, c.delta);
    EXPECT_EQ(param(7), c.x) << c.delta.x() << ", " << c.delta.y();
    EXPECT_EQ(param(8), c.y) << c.delta.x() << ", " << c.delta.y();
    EXPECT_EQ(scope->offsetX(), c.x - 63);
    EXPECT_EQ(scope->offsetY(), c.y - 63);
  }
}

TEST_F(ScopeEditingTest, DegreeDragSnapsToTheStep) {
  const QPoint c = scope->ellipseCentre();
  auto pointAt = [&](double degrees) {
    const double a = degrees * M_PI / 180;
    return QPoint(c.x() + int(std::lround(100 * std::sin(a))),
                  c.y() - int(std::lround(100 * std::cos(a))));
  };
  const struct {
    int step;
    double pointer;
    int written;
  } cases[] = {{1, 0, 0},     {1, 90, 90},    {1, 200.4, 200},
               {45, 22.5, 0}, {45, 23.5, 45}, {45, 337, 315},
               {0, 200.4, 200}};  // a step of 0 is a step of one
  for (auto k : cases) {
    edit(1, 0);
    scope->setDegreeStep(k.step);
    scope->repaint();
    const QPoint from = handleCentre(9);
    moveTo(from);
    ASSERT_TRUE(scope->hovered(9));
    press(scope, at(from));
    ASSERT_EQ(scope->dragState(), CFrotFieldScope::kDragDegree);
    moveTo(pointAt(k.pointer), Qt::LeftButton);
    release(scope, at(pointAt(k.pointer)));
    settle();
    EXPECT_EQ(scope->degree(), k.written) << k.step << " / " << k.pointer;
    EXPECT_EQ(param(1), k.written) << k.step << " / " << k.pointer;
  }
}

TEST_F(ScopeEditingTest, ArrowKeysDuringADrag) {
  // Radius: Up and Down, within 1..63; the pointer no longer drags once a key adjusted.
  const QPoint from = handleCentre(0);
  moveTo(from);
  press(scope, at(from));
  key(Qt::Key_Up);
  key(Qt::Key_Up);
  EXPECT_TRUE(scope->keyAdjusting());
  moveTo(from + QPoint(30, -30), Qt::LeftButton);
  release(scope, at(from));
  settle();
  EXPECT_EQ(param(5), 31);
  EXPECT_FALSE(scope->keyAdjusting());

  // Offset: Left and Right move x, Up and Down y.
  moveTo(handleCentre(4));
  press(scope, at(handleCentre(4)));
  key(Qt::Key_Left);
  key(Qt::Key_Up);
  key(Qt::Key_Up);
  release(scope, at(handleCentre(4)));
  settle();
  EXPECT_EQ(param(7), 62);
  EXPECT_EQ(param(8), 65);

  // Degree: by the step, wrapped into 0..359; other keys are not taken.
  edit(1, 10);
  scope->setDegreeStep(15);
  scope->repaint();
  moveTo(handleCentre(9));
  press(scope, at(handleCentre(9)));
  key(Qt::Key_Down);
  settle();
  EXPECT_EQ(param(1), 355);
  key(Qt::Key_Right);
  settle();
  EXPECT_EQ(param(1), 10);
  key(Qt::Key_A);
  release(scope, at(handleCentre(9)));
  settle();
  EXPECT_EQ(param(1), 10);
}

// The ratio keys step 7 pixels a press from the press point, at most 30 presses one way.
TEST_F(ScopeEditingTest, RatioKeyStepsStopAfterThirtyPresses) {
  edit(5, 62);
  edit(6, 0);  // narrow: far to go towards flat
  scope->repaint();
  const QPoint from = handleCentre(5);
  moveTo(from);
  press(scope, at(from));
  ASSERT_EQ(scope->dragState(), CFrotFieldScope::kDragRatioH);
  for (int n = 0; n < 40; ++n) key(Qt::Key_Right);
  EXPECT_EQ(scope->workingSteps(), 30);
  EXPECT_LE(scope->committedSteps(), 30);
  EXPECT_GT(scope->committedSteps(), 0);
  const int row = scope->ratioRow();
  EXPECT_GT(row, 0);
  // Back the other way: the count restarts from the committed count.
  const int committed = scope->committedSteps();
  key(Qt::Key_Left);
  EXPECT_EQ(scope->workingSteps(), committed - 1);
  // Keys of the other axis are not ratio steps here.
  key(Qt::Key_Up);
  release(scope, at(from));
  settle();
  EXPECT_EQ(scope->workingSteps(), 0);
  EXPECT_EQ(scope->committedSteps(), 0);
  EXPECT_EQ(param(6), scope->ratioRow());
}

}  // namespace
