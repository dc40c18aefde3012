// The field scope's handles as real pointer and key sequences over a live model: sensing,
// presses, the drags of radius, ratio, offset and degree, the arrow keys, leaving.
#include "rotation_tables.h"
#include "scope_fixture.h"
#include "scope_geometry.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using namespace rotationtest;
using controltest::move;
using controltest::press;
using controltest::release;

using ScopeEditingTest = ScopeFixture;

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

// The drag moves the centre from where it stood, each axis from its own value; the centre drawn
// during the drag is the one written.
TEST_F(ScopeEditingTest, OffsetDragClamps) {
  const struct {
    int x0, y0;
    QPoint delta;
    int x, y;
  } cases[] = {{63, 63, {40, 40}, 93, 33},       // 30 units right and down
               {63, 63, {-120, -60}, 0, 108},    // beyond the left edge
               {63, 63, {100, -100}, 126, 126},  // beyond the upper right corner
               {63, 63, {-100, 100}, 0, 0},
               {30, 90, {4, -4}, 33, 93},        // 3 units right and up from apart values
               {0, 126, {-4, -4}, 0, 126}};      // at the upper left corner already: no write
  for (auto c : cases) {
    edit(7, c.x0);
    edit(8, c.y0);
    scope->repaint();
    const QPoint from = handleCentre(4);
    moveTo(from);
    ASSERT_TRUE(scope->hovered(4));
    press(scope, at(from));
    moveTo(from + c.delta, Qt::LeftButton);
    ASSERT_TRUE(scope->inField()) << "the drag goes on inside the field";
    EXPECT_EQ(param(7), c.x) << c.delta.x() << ", " << c.delta.y();
    EXPECT_EQ(param(8), c.y) << c.delta.x() << ", " << c.delta.y();
    EXPECT_EQ(scope->offsetX(), c.x - 63) << "drawn during the drag";
    EXPECT_EQ(scope->offsetY(), c.y - 63) << "drawn during the drag";
    release(scope, at(from + c.delta));
    settle();
    EXPECT_EQ(scope->offsetX(), c.x - 63);
    EXPECT_EQ(scope->offsetY(), c.y - 63);
  }
}

// Every radius handle pulls outwards along its own diagonal and inwards against it; along an
// axis it changes nothing. The radius drawn during the drag is the one written.
TEST_F(ScopeEditingTest, EachRadiusHandlePullsAlongItsDiagonal) {
  const QPoint outwards[] = {{16, -16}, {-16, -16}, {-16, 16}, {16, 16}};
  for (int h = 0; h < 4; ++h) {
    for (int sign : {1, -1, 0}) {
      edit(5, 29);
      scope->repaint();
      const QPoint from = handleCentre(h);
      moveTo(from);
      ASSERT_TRUE(scope->hovered(h)) << h;
      press(scope, at(from));
      const QPoint to = from + (sign ? sign * outwards[h] : QPoint(outwards[h].x(), 0));
      moveTo(to, Qt::LeftButton);
      ASSERT_TRUE(scope->inField());
      const long expected = sign > 0 ? 45 : sign < 0 ? 13 : 29;
      EXPECT_EQ(param(5), expected) << "handle " << h << ", sign " << sign;
      EXPECT_EQ(scope->radius(), param(5) + 1) << "drawn during the drag, handle " << h;
      release(scope, at(to));
      settle();
    }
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

// Hovering any handle but the centre's plays its group's guides: the diagonals for the radius
// handles, the horizontal or vertical line for a ratio pair, the circle for the degree.
TEST_F(ScopeEditingTest, EveryHandleButTheCentrePlaysItsGuides) {
  const QPoint blank(60, 250);
  for (int h = 0; h < CFrotFieldScope::kHandleCount; ++h) {
    moveTo(blank);
    endAnimations();
    ASSERT_FALSE(scope->guideAnimationPlaying()) << h;
    moveTo(handleCentre(h));
    ASSERT_TRUE(scope->hovered(h)) << h;
    EXPECT_EQ(scope->guideAnimationPlaying(), h != frot::kHandleOffset) << "handle " << h;
  }
}

// The pointer is in the field below the sense radius, 149 pixels from the centre.
TEST_F(ScopeEditingTest, TheFieldEndsAtTheSenseRadius) {
  const struct {
    QPoint p;
    bool in;
  } cases[] = {{{158 + 148, 159}, true},  {{158 + 149, 159}, false}, {{158 + 150, 159}, false},
               {{158, 159 - 148}, true},  {{158, 159 - 149}, false}, {{158 - 149, 159}, false},
               {{158 - 148, 159}, true}};
  for (auto c : cases) {
    moveTo(QPoint(158, 159) + (c.in ? QPoint(140, 0) : QPoint()));  // from the other side
    moveTo(c.p);
    EXPECT_EQ(scope->inField(), c.in) << c.p.x() << ", " << c.p.y();
  }
}

// A second press on a handle whose press was never released lets it go; a press on another
// handle takes over from it.
TEST_F(ScopeEditingTest, APressWithoutReleaseEndsTheHeldHandle) {
  // Held by the keys, the radius handle stays pressed while the pointer goes to a ratio handle;
  // the press there takes over.
  moveTo(handleCentre(0));
  press(scope, at(handleCentre(0)));
  key(Qt::Key_Up);
  scope->repaint();
  moveTo(handleCentre(5), Qt::LeftButton);
  ASSERT_TRUE(scope->hovered(5));
  ASSERT_TRUE(scope->pressed(0));
  press(scope, at(handleCentre(5)));
  EXPECT_FALSE(scope->pressed(0));
  EXPECT_TRUE(scope->pressed(5));
  EXPECT_EQ(scope->dragState(), CFrotFieldScope::kDragRatioH);
  release(scope, at(handleCentre(5)));
  settle();

  const QPoint on = handleCentre(5);
  moveTo(on);
  press(scope, at(on));
  ASSERT_TRUE(scope->pressed(5));
  press(scope, at(on));
  EXPECT_FALSE(scope->pressed(5));
}

// Released over its handle, a drag leaves the guides as they are; released away from it, the
// guides shrink back.
TEST_F(ScopeEditingTest, ReleaseAwayFromTheHandleShrinksItsGuides) {
  for (bool away : {false, true}) {
    const QPoint on = handleCentre(5);
    moveTo(on);
    endAnimations();
    press(scope, at(on));
    // Straight down: a horizontal ratio drag that changes nothing, the handle stays.
    const QPoint to = away ? on + QPoint(0, 30) : on;
    moveTo(to, Qt::LeftButton);
    ASSERT_EQ(scope->hovered(5), !away);
    ASSERT_FALSE(scope->guideAnimationPlaying());
    release(scope, at(to));
    EXPECT_EQ(scope->guideAnimationPlaying(), away) << (away ? "away" : "over");
    moveTo(QPoint(60, 250));
    endAnimations();
  }
}

// In the plain rotation mode the degree dragged to is the pointer's; in the other mode it goes
// through the ratio's velocity table.
TEST_F(ScopeEditingTest, DegreeDragInEachRotationMode) {
  const struct {
    int rotMode, ratio;
    double pointer;
  } cases[] = {{0, 2, 60.4},  {0, 15, 120.4}, {1, 2, 60.4},
               {1, 15, 120.4}, {0, 9, 200.4},  {1, 9, 200.4}};
  for (auto k : cases) {
    edit(1, 0);
    edit(6, k.ratio);
    edit(30, k.rotMode);
    ASSERT_EQ(scope->rotMode(), k.rotMode);
    scope->repaint();
    const QPoint c = scope->ellipseCentre();
    const double a = k.pointer * M_PI / 180;
    const QPoint to(c.x() + int(std::lround(100 * std::sin(a))),
                    c.y() - int(std::lround(100 * std::cos(a))));
    const QPoint from = handleCentre(9);
    moveTo(from);
    ASSERT_TRUE(scope->hovered(9));
    press(scope, at(from));
    moveTo(to, Qt::LeftButton);
    release(scope, at(to));
    settle();
    const int plain = static_cast<int>(k.pointer);
    const int expected =
        k.rotMode == 0 ? plain
                       : DegreeConvert(static_cast<unsigned short>(k.ratio),
                                       static_cast<unsigned short>(plain), aTblCAV);
    EXPECT_EQ(param(1), expected) << k.rotMode << " / " << k.ratio << " / " << k.pointer;
    if (k.ratio != 9 && k.rotMode != 0) {
      EXPECT_NE(expected, plain) << "an ellipse converts";
    }
  }
}

// N arrow presses along a ratio handle's axis give what a drag of N x 7 pixels the same way
// gives; the keys of the other axis do nothing.
TEST_F(ScopeEditingTest, RatioKeysStepAsThePointerWould) {
  const struct {
    int handle, key, presses;
    QPoint drag;
  } cases[] = {{5, Qt::Key_Right, 3, {21, 0}}, {5, Qt::Key_Left, 3, {-21, 0}},
               {6, Qt::Key_Left, 2, {-14, 0}}, {6, Qt::Key_Right, 2, {14, 0}},
               {7, Qt::Key_Down, 3, {0, 21}},  {7, Qt::Key_Up, 3, {0, -21}},
               {8, Qt::Key_Up, 2, {0, -14}},   {8, Qt::Key_Down, 2, {0, 14}},
               {5, Qt::Key_Up, 3, {0, 0}},     {6, Qt::Key_Down, 3, {0, 0}},
               {7, Qt::Key_Left, 3, {0, 0}},   {8, Qt::Key_Right, 3, {0, 0}}};
  const auto reset = [&] {
    edit(5, 40);
    edit(6, 7);
    scope->repaint();
  };
  for (auto k : cases) {
    reset();
    dragHandle(k.handle, k.drag);
    const std::pair<long, long> byPointer(param(5), param(6));
    reset();
    const QPoint from = handleCentre(k.handle);
    moveTo(from);
    press(scope, at(from));
    for (int n = 0; n < k.presses; ++n) key(k.key);
    release(scope, at(from));
    settle();
    EXPECT_EQ(std::make_pair(param(5), param(6)), byPointer)
        << "handle " << k.handle << ", key " << k.key;
    if (k.drag == QPoint()) {
      EXPECT_EQ(std::make_pair(param(5), param(6)), std::make_pair(40L, 7L)) << k.handle;
    }
  }
}

// The radius keys stop at the smallest and the largest radius; the offset keys at each edge.
TEST_F(ScopeEditingTest, TableKeysStopAtTheLimits) {
  const struct {
    int handle, param, stored, key;
    int drawn;  // radius or offset on its axis, right after the key
    long written;
  } cases[] = {{0, 5, 62, Qt::Key_Up, 63, 62},     {0, 5, 0, Qt::Key_Down, 1, 0},
               {0, 5, 29, Qt::Key_Up, 31, 30},     {4, 7, 0, Qt::Key_Left, -63, 0},
               {4, 7, 126, Qt::Key_Right, 63, 126}, {4, 8, 0, Qt::Key_Down, -63, 0},
               {4, 8, 126, Qt::Key_Up, 63, 126},    {4, 7, 1, Qt::Key_Left, -63, 0}};
  for (auto k : cases) {
    edit(5, 29);
    edit(7, 63);
    edit(8, 63);
    edit(k.param, k.stored);
    scope->repaint();
    const QPoint from = handleCentre(k.handle);
    moveTo(from);
    ASSERT_TRUE(scope->hovered(k.handle)) << k.param << "=" << k.stored;
    press(scope, at(from));
    key(k.key);
    const int drawn = k.param == 5 ? scope->radius() : k.param == 7 ? scope->offsetX()
                                                                    : scope->offsetY();
    EXPECT_EQ(drawn, k.drawn) << "parameter " << k.param << " from " << k.stored;
    release(scope, at(from));
    settle();
    EXPECT_EQ(param(k.param), k.written) << "parameter " << k.param << " from " << k.stored;
  }
}

// Right and Up turn the degree on by the step, Left and Down back, wrapped into 0..359; a step
// below 1 is 1.
TEST_F(ScopeEditingTest, DegreeKeysTurnByTheStep) {
  const struct {
    int key, step, from, written;
  } cases[] = {{Qt::Key_Right, 15, 10, 25}, {Qt::Key_Up, 15, 10, 25},
               {Qt::Key_Left, 15, 10, 355}, {Qt::Key_Down, 15, 10, 355},
               {Qt::Key_Up, 0, 359, 0},     {Qt::Key_Down, -4, 0, 359}};
  for (auto k : cases) {
    edit(1, k.from);
    scope->setDegreeStep(k.step);
    EXPECT_EQ(scope->degreeStep(), std::max(1, k.step));
    scope->repaint();
    const QPoint from = handleCentre(9);
    moveTo(from);
    ASSERT_TRUE(scope->hovered(9));
    press(scope, at(from));
    key(k.key);
    release(scope, at(from));
    settle();
    EXPECT_EQ(param(1), k.written) << k.key << " by " << k.step << " from " << k.from;
    EXPECT_EQ(scope->degree(), k.written);
  }
}

// A handle that moves under a resting pointer takes the hover at the next paint, and one that
// moves away from it loses it.
TEST_F(ScopeEditingTest, HoverFollowsAHandleThatMoves) {
  edit(5, 39);
  scope->repaint();
  const QPoint there = handleCentre(5);
  edit(5, 29);
  scope->repaint();
  moveTo(there);
  ASSERT_FALSE(scope->hovered(5));
  edit(5, 39);
  scope->repaint();
  EXPECT_TRUE(scope->hovered(5));
  edit(5, 29);
  scope->repaint();
  EXPECT_FALSE(scope->hovered(5));
}

// Once the keys turn the degree, a degree from elsewhere (another window, the console) shows at
// once during the drag.
TEST_F(ScopeEditingTest, ADegreeFromElsewhereShowsWhileTheKeysTurnIt) {
  PaintCounter counter;
  scope->installEventFilter(&counter);
  edit(1, 10);
  const QPoint from = handleCentre(9);
  moveTo(from);
  press(scope, at(from));
  key(Qt::Key_Right);
  runPosted();
  ASSERT_TRUE(scope->keyAdjusting());
  ASSERT_EQ(scope->degree(), 11);
  counter.paints = 0;
  edit(1, 100);
  runPosted();
  EXPECT_EQ(scope->degree(), 100);
  EXPECT_GE(counter.paints, 1);
  release(scope, at(from));
}

// While the effect runs, the data tick repaints only without a drag, and a change during a drag
// repaints at once.
TEST_F(ScopeEditingTest, RunningEffectDuringADrag) {
  PaintCounter counter;
  scope->installEventFilter(&counter);
  scope->setDataInterval(30000);
  edit(9, 1);
  ASSERT_TRUE(scope->dataTimer().isActive());
  const QPoint from = handleCentre(4);
  moveTo(from);
  press(scope, at(from));
  ASSERT_EQ(scope->dragState(), CFrotFieldScope::kDragOffset);
  runPosted();
  counter.paints = 0;
  QMetaObject::invokeMethod(scope, "getDataTimerSlot");
  runPosted();
  EXPECT_EQ(counter.paints, 0) << "no tick paint during the drag";
  edit(5, 40);
  runPosted();
  EXPECT_GE(counter.paints, 1) << "a change during the drag";
  release(scope, at(from));
}

}  // namespace
