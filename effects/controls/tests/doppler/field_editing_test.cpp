// Editing on the trajectory field with real event sequences over a bound field: which handle the
// pointer finds, the hover animations, the curve and rotation drags, and the arrow keys while a
// handle is held.
#include "doppler_fixture.h"

#include "atdp_params.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace dopplertest {
namespace {

using Field = CAutoDopplerField;

class FieldEditingTest : public FieldFixture {
 protected:
  void key(int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(field.get(), &e);
  }
};

// At zoom factor 8 the vertex sits at the listener (144, 142): the curve handles 46 pixels west
// and east on the straight path, the rotation handle 23 pixels north on the axis.
TEST_F(FieldEditingTest, ThePointerFindsTheHandleUnderIt) {
  EXPECT_EQ(device({0, 0}), QPoint(144, 142));
  const struct {
    QPoint device;  // where the hit test looks
    Field::HandleType handle;
  } cases[] = {{{144, 142}, Field::HandleOffset},  {{148, 146}, Field::HandleOffset},
               {{139, 137}, Field::HandleOffset},  {{149, 142}, Field::HandleNone},
               {{98, 142}, Field::HandleCurve0},   {{190, 142}, Field::HandleCurve1},
               {{144, 119}, Field::HandleRotation}, {{144, 128}, Field::HandleNone},
               {{10, 10}, Field::HandleNone}};
  for (auto c : cases)
    EXPECT_EQ(field->getHandleTypeFromPos(pointerOn(c.device)), c.handle)
        << c.device.x() << ", " << c.device.y();
  EXPECT_EQ(field->getHandleDeviceRect(Field::HandleOffset), QRect(139, 137, 10, 10));
  EXPECT_EQ(device(field->curveHandlePoint(0)), QPoint(98, 142));
  EXPECT_EQ(device(field->curveHandlePoint(1)), QPoint(190, 142));

  // A handle on the area's edge is found only inside the area.
  field->setZoom(100);
  store({{5, 3100}});
  field->calcFieldArea();
  ASSERT_EQ(device(field->getOffsetPoint()), QPoint(21, 142));
  EXPECT_EQ(field->getHandleTypeFromPos(pointerOn({22, 142})), Field::HandleOffset);
  EXPECT_EQ(field->getHandleTypeFromPos(pointerOn({18, 142})), Field::HandleNone);
}

// Entering spreads the curve guide circle; onto a curve handle both guide lines grow, off it
// they shrink; the rotation handle has its circle; leaving shrinks the curve circle.
TEST_F(FieldEditingTest, HoveringPlaysTheGuideAnimations) {
  enter();
  EXPECT_TRUE(field->isMouseInside());
  EXPECT_TRUE(field->curveGuideCircleAnimation().isPlaying());
  EXPECT_FALSE(field->curveGuideCircleAnimation().reverse());
  finishAnimations();
  enter();
  EXPECT_FALSE(field->curveGuideCircleAnimation().isPlaying()) << "entering again replays nothing";

  move(on(Field::HandleCurve0));
  EXPECT_EQ(field->hoveredHandle(), Field::HandleCurve0);
  for (int i : {0, 1}) {
    EXPECT_TRUE(field->guideLineAnimation(i).isPlaying());
    EXPECT_FALSE(field->guideLineAnimation(i).reverse());
  }
  EXPECT_EQ(field->guideLineAnimation(1).to(), (AutoDopplerHelpers::Vector2<int>{190, 142}));
  finishAnimations();
  move(on(Field::HandleOffset));
  EXPECT_FALSE(field->guideLineAnimation(0).isPlaying()) << "handle to handle starts nothing";
  move(pointerOn({60, 60}));
  EXPECT_FALSE(field->guideLineAnimation(0).isPlaying()) << "the offset handle has none";
  move(on(Field::HandleCurve1));
  finishAnimations();
  move(pointerOn({60, 60}));
  EXPECT_TRUE(field->guideLineAnimation(0).isPlaying());
  EXPECT_TRUE(field->guideLineAnimation(0).reverse());
  finishAnimations();

  move(on(Field::HandleRotation));
  EXPECT_TRUE(field->angleGuideCircleAnimation().isPlaying());
  finishAnimations();
  leave();
  EXPECT_FALSE(field->isMouseInside());
  EXPECT_EQ(field->hoveredHandle(), Field::HandleNone);
  EXPECT_TRUE(field->curveGuideCircleAnimation().reverse());
}

// Another button than the left one only brings the pointer in.
TEST_F(FieldEditingTest, APressWithAnotherButtonPressesNothing) {
  press(on(Field::HandleOffset), Qt::RightButton);
  EXPECT_TRUE(field->isMouseInside());
  EXPECT_TRUE(field->curveGuideCircleAnimation().isPlaying());
  EXPECT_FALSE(field->isDragging());
  EXPECT_EQ(field->pressedHandle(), Field::HandleNone);
}

TEST_F(FieldEditingTest, DraggingTheOffsetHandleMovesTheVertex) {
  press(on(Field::HandleOffset));
  move(QPoint(190, 142));
  release(QPoint(190, 142));
  const Field::Vector2d moved = field->deviceToLogical(QPoint(190, 142));
  EXPECT_EQ(param(5), long(moved.x + 3200));
  EXPECT_EQ(param(6), long(moved.y + 3200));
  EXPECT_NEAR(device(field->getOffsetPoint()).x(), 190, 1) << "stored truncated";
  EXPECT_FALSE(field->isDragging());
  // The field was computed again around the moved vertex.
  const QPoint vertex = device(field->getOffsetPoint());
  EXPECT_EQ(device(field->curveHandlePoint(0)), vertex - QPoint(46, 0));
  EXPECT_EQ(device(field->curveHandlePoint(1)), vertex + QPoint(46, 0));
  const std::vector<QPoint> line = field->parabolaPolyline();
  field->calcParabolaPos();
  EXPECT_EQ(field->parabolaPolyline(), line) << "the curve of the moved vertex, and no other";
}

// Over a curve handle (either) the guide lines grow, over the rotation handle its circle. While
// a handle is held its highlight stays whatever the pointer passes; a press on the hovered handle
// starts nothing again; a release off the handles shrinks the highlight, one on the handle keeps
// it.
TEST_F(FieldEditingTest, TheHighlightOfAHandleFollowsHoverPressAndRelease) {
  const QPoint away = pointerOn({60, 60});
  for (Field::HandleType t : {Field::HandleCurve0, Field::HandleCurve1, Field::HandleRotation}) {
    usePlainPictures();
    const AutoDopplerHelpers::CAnimation& highlight =
        t == Field::HandleRotation
            ? static_cast<const AutoDopplerHelpers::CAnimation&>(field->angleGuideCircleAnimation())
            : field->guideLineAnimation(0);
    enter();
    finishAnimations();
    move(on(t));
    EXPECT_TRUE(highlight.isPlaying() && !highlight.reverse()) << t;
    finishAnimations();
    move(away);
    EXPECT_TRUE(highlight.isPlaying() && highlight.reverse()) << t << ": off the handle";
    finishAnimations();

    move(on(t));
    finishAnimations();
    press(on(t));
    EXPECT_FALSE(highlight.isPlaying()) << t << ": pressed where hovered";
    move(away);
    EXPECT_EQ(field->hoveredHandle(), t) << t << ": dragged away";
    EXPECT_FALSE(highlight.isPlaying()) << t << ": dragged away";
    release(away);
    ASSERT_EQ(field->getHandleTypeFromPos(away), Field::HandleNone);
    EXPECT_EQ(field->hoveredHandle(), Field::HandleNone);
    EXPECT_TRUE(highlight.isPlaying() && highlight.reverse()) << t << ": released away";
    finishAnimations();

    press(on(t));
    EXPECT_TRUE(highlight.isPlaying() && !highlight.reverse()) << t << ": pressed, not hovered";
    finishAnimations();
    release(on(t));
    EXPECT_EQ(field->hoveredHandle(), t);
    EXPECT_FALSE(highlight.isPlaying()) << t << ": released on the handle";
  }
}

// A zoom moves the handles under a still pointer: the hover is found again.
TEST_F(FieldEditingTest, AZoomFindsTheHandleUnderThePointerAgain) {
  store({{5, 3300}});  // the vertex 10 m east
  field->calcFieldArea();
  move(on(Field::HandleOffset));
  ASSERT_EQ(field->hoveredHandle(), Field::HandleOffset);
  field->setZoom(0);
  EXPECT_EQ(field->hoveredHandle(), Field::HandleNone);
}

// Onto the axis no parabola of the vertex passes: the curve stays as stored (also a step whose
// curvature would come back a step lower); onto the tangent it becomes straight; elsewhere the
// parabola bends through the pointer.
TEST_F(FieldEditingTest, CurveDragsBendTheParabolaThroughThePointer) {
  const struct {
    long step;
    QPoint to;
    long written;
  } cases[] = {{80, {144, 100}, 80}, {34, {144, 100}, 34}, {34, {144, 185}, 34},
               {80, {100, 142}, 64}, {30, {190, 144}, 64}};
  for (auto c : cases) {
    store({{8, c.step}});
    field->calcFieldArea();
    press(on(Field::HandleCurve1));
    ASSERT_EQ(field->pressedHandle(), Field::HandleCurve1);
    move(c.to);
    release(c.to);
    EXPECT_EQ(param(8), c.written) << "step " << c.step << " to " << c.to.x() << ", " << c.to.y();
  }
  // Through a point 30 m east and 20 m north of the vertex: c = v / u².
  store({{8, 64}});
  field->calcFieldArea();
  press(on(Field::HandleCurve1));
  const QPoint to = device({300, 200});
  move(to);
  const Field::Vector2d l = field->deviceToLogical(to);
  EXPECT_EQ(param(8), atdp::stepOfCurve(l.y / (l.x * l.x)));
  EXPECT_GT(param(8), 64) << "opening north";
}

// Straight below the vertex (the same logical x), the axis turns south: -180 degrees (stored 0,
// the wrap of 180) for a parabola opening along its axis, 0 (stored 180) for one opening the
// other way.
TEST_F(FieldEditingTest, RotationBelowTheVertexTurnsTheAxisSouth) {
  // At the smallest area (factor 64) the left edge of the field is exactly 10 m west.
  field->setZoom(100);
  // Each starts turned 20 degrees, so that its rotation handle lies inside the field.
  const struct {
    long step;
    long before;
    long stored;
  } cases[] = {{64, 200, 0}, {63, 160, 180}};
  for (auto c : cases) {
    store({{5, 3100}, {6, 3200}, {7, c.before}, {8, c.step}});
    field->calcFieldArea();
    ASSERT_EQ(device(field->getOffsetPoint()), QPoint(21, 142));
    // On the handle's own point: its rectangle's centre lies left of the field.
    press(pointerOn(device(field->angleHandlePoint())));
    ASSERT_EQ(field->pressedHandle(), Field::HandleRotation) << "step " << c.step;
    move(QPoint(21, 200));
    release(QPoint(21, 200));
    EXPECT_EQ(param(7), c.stored) << "step " << c.step;
  }
}

// While a handle is held the arrow keys move it; the pointer is then ignored until the release.
TEST_F(FieldEditingTest, ArrowKeysMoveTheHeldHandle) {
  store({{7, 359}});  // 179 degrees
  field->calcFieldArea();
  press(on(Field::HandleRotation));
  key(Qt::Key_Up);
  EXPECT_EQ(param(7), 0) << "179 turns to -180";
  key(Qt::Key_Down);
  EXPECT_EQ(param(7), 359) << "-180 turns to 179";
  key(Qt::Key_Left);
  EXPECT_EQ(param(7), 358);
  EXPECT_TRUE(field->isKeyMoved());
  move(QPoint(200, 200));
  EXPECT_EQ(param(7), 358) << "the pointer waits for the release";
  release(QPoint(200, 200));
  EXPECT_FALSE(field->isKeyMoved());

  press(on(Field::HandleOffset));
  for (int k : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left,
                Qt::Key_Left, Qt::Key_Space})
    key(k);
  release(on(Field::HandleOffset));
  EXPECT_EQ(param(5), 3190);
  EXPECT_EQ(param(6), 3220);

  store({{8, 70}});
  field->calcFieldArea();
  press(on(Field::HandleCurve0));
  key(Qt::Key_Up);
  key(Qt::Key_Up);
  key(Qt::Key_Down);
  key(Qt::Key_Right);
  release(on(Field::HandleCurve0));
  EXPECT_EQ(param(8), 71);

  // Without a held handle keys write nothing and go on to the window.
  clearWrites();
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QCoreApplication::sendEvent(field.get(), &up);
  EXPECT_FALSE(up.isAccepted());
  EXPECT_FALSE(field->isKeyMoved());
  EXPECT_TRUE(writes().empty());
}

}  // namespace
}  // namespace dopplertest
