// The position view's presses, hovers and modifier modes in detail: which object a press takes
// and how, what the pointer's entry and exit do to the modes, the guides and the keyboard, and
// what the hover covers.
#include "view_fixture.h"
#include "view_hits.h"

#include <memapi/notifiers.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

namespace roomtest {
namespace {

class ViewPresses : public ViewFixture {
 protected:
  void leave() {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(view, &e);
  }
};

// A click on empty space deselects: the guide loses its points and the guides fade out.
TEST_F(ViewPresses, DeselectingEmptiesTheGuide) {
  showView();
  click(pixel(View::ViewStart));
  click(pixel(View::ViewKey1), Qt::ShiftModifier);
  hover({250, 250}, Qt::AltModifier);
  ASSERT_TRUE(view->interaction().circleMode);
  ASSERT_EQ(model().guideCount, 2);
  ASSERT_EQ(model().circleGuideState, roomgeo::FadeIn);
  click({250, 250}, Qt::AltModifier);
  EXPECT_TRUE(selection().empty());
  EXPECT_EQ(model().guideCount, 0);
  EXPECT_EQ(model().circleGuideState, roomgeo::FadeOut);
}

// Entering with both guide keys held keeps the circle mode that is on; entering with Alt held
// and a selection fades the circle guide in; the view takes the keyboard while the pointer is
// over it.
TEST_F(ViewPresses, EntryKeepsTheModeAndTakesTheKeyboard) {
  showView();
  click({161, 161});
  hover({250, 250}, Qt::AltModifier);
  ASSERT_TRUE(view->interaction().circleMode);
  EXPECT_EQ(QWidget::keyboardGrabber(), view);
  hover({250, 251}, Qt::AltModifier | Qt::ControlModifier);
  EXPECT_TRUE(view->interaction().circleMode);
  EXPECT_FALSE(view->interaction().lineMode);
  hover({250, 252});
  ASSERT_FALSE(view->interaction().circleMode);
  leave();
  EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
  settleFades();
  ASSERT_EQ(model().circleGuideState, roomgeo::Hidden);
  hover({250, 250}, Qt::AltModifier);
  EXPECT_EQ(model().circleGuideState, roomgeo::FadeIn) << "the selection's guide on entry";
  EXPECT_TRUE(view->interaction().pointerInside);
}

// A handle pressed in line mode while the line guide fades out (a click on empty space has
// just deselected its point) fades it in again.
TEST_F(ViewPresses, AHandlePressTakesAFadingGuideBack) {
  showView();
  click(pixel(View::ViewStart));
  hover({250, 250}, Qt::ControlModifier);
  ASSERT_TRUE(view->interaction().lineMode);
  settleFades();
  ASSERT_EQ(model().lineGuideState, roomgeo::Shown);
  const GeoPoint handle = model().trajectoryHandle[0];
  click({250, 250}, Qt::ControlModifier);
  ASSERT_TRUE(selection().empty());
  ASSERT_EQ(model().lineGuideState, roomgeo::FadeOut);
  press(handle, Qt::ControlModifier);
  ASSERT_EQ(model().activeObject, View::ViewTrajectoryHandle);
  EXPECT_EQ(model().lineGuideState, roomgeo::FadeIn);
  release(handle, Qt::ControlModifier);
}

// A key whose change moves the focus to another widget of the window (here a follower of the
// source's position takes it): the view lets the keyboard go as when the pointer leaves.
TEST_F(ViewPresses, AKeyThatMovesTheFocusAwayEndsTheHover) {
  showView();
  auto* other = new QLineEdit(form.get());
  other->setGeometry(0, 0, 10, 10);
  other->show();
  click({161, 161});
  hover({250, 250});
  view->setFocus();
  ASSERT_TRUE(view->hasFocus());
  ASSERT_EQ(QWidget::keyboardGrabber(), view);
  CSimpleNotifier* sourceX = CSimpleNotifier::Create(
      *api, form.get(), QStringLiteral("FEkEffect/kEffectParam1"), kUnit, nullptr);
  QObject::connect(sourceX, &CSimpleNotifier::valueChanged, other, [other] { other->setFocus(); });
  key(Qt::Key_Right);
  ASSERT_EQ(effectValue(16), 64);
  ASSERT_TRUE(other->hasFocus());
  EXPECT_FALSE(view->interaction().pointerInside);
  EXPECT_NE(QWidget::keyboardGrabber(), view);
}

// A guide key let go with Shift still held goes back to add mode.
TEST_F(ViewPresses, AddModeResumesAfterAGuideKey) {
  showView();
  hover({250, 250}, Qt::ShiftModifier | Qt::ControlModifier);
  ASSERT_TRUE(view->interaction().lineMode);
  ASSERT_FALSE(view->interaction().addMode);
  ASSERT_TRUE(view->interaction().shiftHeld);
  QKeyEvent letGo(QEvent::KeyRelease, Qt::Key_Control, Qt::ShiftModifier);
  QApplication::sendEvent(view, &letGo);
  EXPECT_FALSE(view->interaction().lineMode);
  EXPECT_TRUE(view->interaction().shiftHeld);
  EXPECT_TRUE(view->interaction().addMode);
  EXPECT_FALSE(view->continueDrag()) << "nothing pressed";
}

// Letting go of the guide key with the pointer away from the pressed point ends the drag but
// keeps the selection.
TEST_F(ViewPresses, AGuideKeyLetGoAwayFromThePointKeepsTheSelection) {
  sceneEffect(17, 100);
  showView();
  click({161, 87});
  hover({161, 87}, Qt::ControlModifier);
  press({161, 87}, Qt::ControlModifier);
  dragTo({181, 87}, Qt::ControlModifier);
  QTest::keyRelease(view, Qt::Key_Control, Qt::NoModifier);
  EXPECT_EQ(model().activeObject, View::ViewNone);
  EXPECT_EQ(selection(), (std::vector<int>{View::ViewSource}));
  dragTo({170, 120});
  EXPECT_TRUE(view->interaction().rubberRect.isEmpty()) << "no band after a press on a point";
  release({150, 170});
  EXPECT_EQ(selection(), (std::vector<int>{View::ViewSource})) << "no band after a press on a point";
}

// The listener dragged by its stored position goes on after a mode change while the pointer is
// on that position.
TEST_F(ViewPresses, AStoredHeadsDragContinuesAcrossAModeChange) {
  sceneEffect(25, 40);
  sceneEffect(20, 126);
  showView();
  const GeoPoint stored = model().storedPixel(View::ViewListener);
  ASSERT_EQ(stored, (GeoPoint{287, 161}));
  press(stored);
  ASSERT_EQ(model().activeObject, View::ViewListenerRaw);
  QTest::keyPress(view, Qt::Key_Control, Qt::ControlModifier);
  QTest::keyRelease(view, Qt::Key_Control, Qt::NoModifier);
  EXPECT_EQ(model().activeObject, View::ViewListenerRaw);
  release(stored);
}

// The room corner's keys: Right and Up widen, Left and Down narrow.
TEST_F(ViewPresses, CornerKeysInEachDirection) {
  showView();
  hover({250, 250});
  press({301, 301});
  ASSERT_EQ(model().activeObject, View::ViewRoomCorner);
  const std::pair<int, int> keys[] = {
      {Qt::Key_Right, 31}, {Qt::Key_Up, 32}, {Qt::Key_Left, 31}, {Qt::Key_Down, 30}};
  for (auto [k, aspect] : keys) {
    key(k);
    EXPECT_EQ(effectValue(25), aspect) << k;
  }
  release({301, 301});
}

// The arrow keys along a vertical guide line and around the circle: Up takes the source above
// the listener outwards, Down back; Right turns it clockwise on the screen.
TEST_F(ViewPresses, GuideKeysOnAVerticalLine) {
  sceneEffect(17, 100);
  showView();
  click({161, 87});
  hover({250, 250}, Qt::ControlModifier);
  ASSERT_TRUE(view->interaction().lineMode);
  key(Qt::Key_Up);
  EXPECT_EQ(effectValue(17), 101);
  key(Qt::Key_Down);
  EXPECT_EQ(effectValue(17), 100);
  key(Qt::Key_Left);
  EXPECT_EQ(effectValue(17), 100) << "across the line: nothing";
  hover({250, 250});
  hover({250, 250}, Qt::AltModifier);
  ASSERT_TRUE(view->interaction().circleMode);
  key(Qt::Key_Right);
  EXPECT_GT(effectValue(16), 63) << "clockwise: to the right";
}

// A disabled shortcut of the window does not end the keys' undo step: neither a disabled
// shortcut nor a disabled action, each followed by a nudge of its own (a key that ends the
// step would leave the next nudge a step of its own).
TEST_F(ViewPresses, ADisabledShortcutKeepsTheUndoStep) {
  showView();
  auto* disabled = new QShortcut(QKeySequence(Qt::Key_F6), form.get());
  disabled->setEnabled(false);
  auto* action = new QAction(form.get());
  action->setShortcut(QKeySequence(Qt::Key_F7));
  action->setEnabled(false);
  form->addAction(action);
  click({161, 161});
  hover({250, 250});
  view->setFocus();
  const size_t before = api->undoData()->size();
  key(Qt::Key_Right);
  key(Qt::Key_F6);
  key(Qt::Key_Right);
  key(Qt::Key_F7);
  key(Qt::Key_Right);
  EXPECT_EQ(effectValue(16), 66);
  EXPECT_LE(api->undoData()->size(), before + 1);
  api->performUndoRedo(true);
  EXPECT_EQ(effectValue(16), 63) << "one step undoes the three presses";
}

// The guide keys change no parameter and take no part in the keys' undo steps: a nudge after
// Ctrl or Alt, pressed once a step has ended, is a step of its own.
TEST_F(ViewPresses, GuideKeysLeaveTheNextNudgeItsOwnStep) {
  for (Qt::Key guide : {Qt::Key_Control, Qt::Key_Alt}) {
    const Qt::KeyboardModifier held =
        guide == Qt::Key_Control ? Qt::ControlModifier : Qt::AltModifier;
    sceneEffect(16, 63);
    showView();
    click({161, 161});
    hover({250, 250});
    view->setFocus();
    key(Qt::Key_Right);
    api->newUndoAction();
    QTest::keyPress(view, guide, held);
    QTest::keyRelease(view, guide, Qt::NoModifier);
    key(Qt::Key_Right);
    ASSERT_EQ(effectValue(16), 65) << guide;
    api->performUndoRedo(true);
    EXPECT_EQ(effectValue(16), 64) << "only the second nudge undone: " << guide;
    form.reset();
  }
}

// A rubber band covers both of its corners.
TEST_F(ViewPresses, TheRubberBandCoversItsCorners) {
  showView();
  press({100, 100});
  dragTo({104, 104});
  dragTo({110, 120});
  EXPECT_EQ(view->interaction().rubberRect, (roomgeo::GeoRect{100, 100, 11, 21}));
  release({110, 120});
}

// A corner press deselects; an arrow press takes its own arrow.
TEST_F(ViewPresses, CornerAndArrowPresses) {
  sceneEffect(20, 100);
  sceneEffect(22, 0);  // the listener faces down: its arrow below it
  showView();
  click({161, 161});
  ASSERT_FALSE(selection().empty());
  hover({250, 250});
  press({301, 301});
  EXPECT_TRUE(selection().empty());
  release({301, 301});
  const GeoPoint listener = pixel(View::ViewListener);
  press({listener.x, listener.y + 15});
  EXPECT_EQ(model().activeObject, View::ViewListenerArrow);
  release({listener.x, listener.y + 15});
}

// A head pressed 7 pixels from its drawn position is dragged by it; a selected head pressed at
// its stored position by the stored one.
TEST_F(ViewPresses, HowAHeadIsTaken) {
  sceneEffect(25, 40);
  sceneEffect(20, 126);
  sceneEffect(16, 40);
  showView();
  const GeoPoint source = pixel(View::ViewSource);
  press({source.x + 7, source.y});
  EXPECT_EQ(model().activeObject, View::ViewSource);
  release({source.x + 7, source.y});
  const GeoPoint stored = model().storedPixel(View::ViewListener);
  click(stored);
  ASSERT_TRUE(model().selected[View::ViewListener]);
  press(stored);
  EXPECT_EQ(model().activeObject, View::ViewListenerRaw);
  release(stored);
}

// A trajectory handle's press brings the handles, the start, key 1 and key 2 to the front in
// that order.
TEST_F(ViewPresses, AHandlePressOrdersTheTrajectory) {
  showView();
  hover({250, 250});
  view->repaint();
  ASSERT_GT(model().handleCount, 0);
  const GeoPoint handle = model().trajectoryHandle[0];
  view->model().pointerPos = {0, 0};
  ASSERT_FALSE(view->mouseMoveNoDrag());
  view->model().pointerPos = handle;
  EXPECT_TRUE(view->mouseMoveNoDrag()) << "the handle's hover asks for a repaint";
  EXPECT_TRUE(view->interaction().handleHover);
  press(handle);
  const auto& z = model().zOrder;
  EXPECT_EQ((std::array<roomgeo::ViewObject, 4>{z[0], z[1], z[2], z[3]}),
            (std::array<roomgeo::ViewObject, 4>{View::ViewTrajectoryHandle, View::ViewStart,
                                                View::ViewKey1, View::ViewKey2}));
  release(handle);
}

// Clicking a stack walks through it only while the pointer has not moved since the last press.
TEST_F(ViewPresses, AMoveBetweenClicksStopsTheWalk) {
  showView();
  click({161, 161});
  ASSERT_EQ(selection(), (std::vector<int>{View::ViewSource}));
  hover({250, 250});
  hover({161, 161});
  click({161, 161});
  EXPECT_EQ(selection(), (std::vector<int>{View::ViewSource}));
}

// A dragged corner keeps its guide when the pointer leaves; a point 7 pixels from the pointer
// covers the stored head behind it; an arrow over a room corner covers the corner.
TEST_F(ViewPresses, WhatTheHoverCovers) {
  showView();
  hover({250, 250});
  press({301, 301});
  ASSERT_EQ(model().cornerGuideState, roomgeo::FadeIn);
  leave();
  EXPECT_EQ(model().cornerGuideState, roomgeo::FadeIn);
  release({301, 301});
  form.reset();

  // Aspect 40: the source stored at X 126 is drawn at 217; the listener stored at X 94
  // (pixel 223) is drawn there too.
  sceneEffect(25, 40);
  sceneEffect(16, 126);
  sceneEffect(20, 94);
  showView();
  ASSERT_EQ(pixel(View::ViewSource), (GeoPoint{217, 161}));
  ASSERT_EQ(model().storedPixel(View::ViewListener), (GeoPoint{223, 161}));
  hover({224, 161});
  EXPECT_FALSE(model().ghostHover[View::ViewListener]) << "the source in front covers it";
  form.reset();

  // A wide room, a directional source at its left wall facing up and left: its arrow reaches
  // over the room's top left corner.
  sceneEffect(25, 0);
  sceneEffect(16, 0);
  sceneEffect(17, 73);
  sceneEffect(19, 1);
  sceneEffect(18, 135);
  showView();
  ASSERT_EQ(pixel(View::ViewSource), (GeoPoint{35, 141}));
  ASSERT_EQ(model().roomRect.top(), 126);
  hover({22, 128});
  EXPECT_EQ(model().arrowGuideState[0], roomgeo::FadeIn);
  EXPECT_EQ(model().cornerGuideState, roomgeo::Hidden);
}

// A circle drag of a head held inside the room takes the shown circle's guide and snapshot anew
// where the drag began.
TEST_F(ViewPresses, ACircleDragOfAHeldHeadRenewsTheSnapshot) {
  sceneEffect(25, 0);
  sceneEffect(17, 126);
  showView();
  const GeoPoint drawn = pixel(View::ViewSource);
  click(drawn);
  hover({250, 250}, Qt::AltModifier);
  settleFades();
  ASSERT_EQ(model().circleGuideState, roomgeo::Shown);
  ASSERT_EQ(model().guideSnapshotY[0], 126) << "by its stored position";
  press(drawn, Qt::AltModifier);
  dragTo({drawn.x + 4, drawn.y}, Qt::AltModifier);
  EXPECT_EQ(model().guideSnapshotY[0], 73) << "taken anew where the drag began";
  release({drawn.x + 4, drawn.y}, Qt::AltModifier);
}

// A guide drag of a head held inside the room along Y alone goes on by its stored position.
TEST_F(ViewPresses, AGuideDragOfAHeadHeldAlongY) {
  for (int head : {View::ViewSource, View::ViewListener}) {
    sceneEffect(25, 0);  // a wide room: Y held to 53 .. 73
    sceneEffect(head == View::ViewSource ? 17 : 21, 126);
    sceneEffect(head == View::ViewSource ? 21 : 17, 63);
    showView();
    const GeoPoint drawn = pixel(head);
    ASSERT_EQ(drawn, (GeoPoint{161, 141})) << head;
    hover({250, 250}, Qt::ControlModifier);
    press(drawn, Qt::ControlModifier);
    ASSERT_EQ(model().activeObject, head);
    dragTo({drawn.x, drawn.y - 4}, Qt::ControlModifier);
    EXPECT_EQ(model().activeObject, head == View::ViewSource ? View::ViewSourceRaw
                                                             : View::ViewListenerRaw);
    dragTo({drawn.x, drawn.y + 4}, Qt::ControlModifier);
    EXPECT_EQ(effectValue(head == View::ViewSource ? 16 : 20), 63) << "along its line";
    EXPECT_EQ(effectValue(head == View::ViewSource ? 17 : 21), 71)
        << "4 pixels in from where it was drawn: 16 pixels from the centre";
    release({drawn.x, drawn.y + 4}, Qt::ControlModifier);
    form.reset();
  }
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// A click on a head held inside the room writes nothing; a release at a new place turns a
// pressed arrow there; a release on the pressed corner keeps its guide.
TEST_F(ViewPresses, ReleasesWriteOnlyWhatMoved) {
  sceneEffect(25, 40);
  sceneEffect(20, 126);
  sceneEffect(19, 1);
  sceneEffect(18, 0);  // the source faces down: its arrow below it
  showView();
  click(pixel(View::ViewListener));
  EXPECT_EQ(effectValue(20), 126) << "a click does not move the held listener";
  press({161, 176});
  ASSERT_EQ(model().activeObject, View::ViewSourceArrow);
  release({100, 161});
  EXPECT_EQ(effectValue(18), 90) << "the release's own movement";
  // Pressed beside the arrow's axis, a move that does not move the pointer turns nothing.
  editEffect(18, 0);
  press({163, 176});
  ASSERT_EQ(model().activeObject, View::ViewSourceArrow);
  dragTo({163, 176});
  release({163, 176});
  EXPECT_EQ(effectValue(18), 0) << "the pointer never moved";
  hover({200, 200});
  const roomgeo::GeoRect room = model().roomRect;
  press({room.right(), room.bottom()});
  release({room.right(), room.bottom()});
  EXPECT_EQ(model().cornerGuideState, roomgeo::FadeIn) << "the pointer is still on the corner";
}

// The band is cut to the field, not the room; points it takes get their drag start, so a line
// key moves key 2 away from the listener.
TEST_F(ViewPresses, TheBandOutsideTheRoomAndItsDragStart) {
  sceneEffect(25, 40);  // the room x 91 .. 230
  showView();
  press({50, 100});
  dragTo({54, 104});
  dragTo({60, 110});
  EXPECT_EQ(view->interaction().rubberRect, (roomgeo::GeoRect{50, 100, 11, 11}));
  release({60, 110});
  form.reset();

  sceneEffect(25, 30);
  showView();
  const GeoPoint key2 = pixel(View::ViewKey2);
  hover({key2.x - 15, key2.y - 12}, Qt::ControlModifier);
  press({key2.x - 15, key2.y - 12}, Qt::ControlModifier);
  dragTo({key2.x - 5, key2.y}, Qt::ControlModifier);
  dragTo({key2.x + 5, key2.y + 8}, Qt::ControlModifier);
  release({key2.x + 5, key2.y + 8}, Qt::ControlModifier);
  ASSERT_EQ(selection(), (std::vector<int>{View::ViewKey2}));
  ASSERT_TRUE(view->interaction().lineMode);
  QTest::keyPress(view, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(effectValue(47), pack(93, 46)) << "a unit away from the listener along its line";
}

// The fades go on to their end: an arrow guide alone keeps the timer running; a circle guide
// growing in takes the live guide into its snapshot.
TEST_F(ViewPresses, FadesRunToTheirEnd) {
  sceneEffect(19, 1);
  sceneEffect(18, 0);
  sceneEffect(34, 1);
  showView();
  hover({161, 176});
  ASSERT_EQ(model().arrowGuideState[0], roomgeo::FadeIn);
  settleFades();
  EXPECT_EQ(model().arrowGuideState[0], roomgeo::Shown);
  form.reset();

  sceneEffect(34, 0);
  sceneEffect(19, 0);
  showView();
  click(pixel(View::ViewStart));
  click(pixel(View::ViewKey1), Qt::ShiftModifier);
  ASSERT_EQ(model().guideSnapshotCount, 0);
  hover({250, 250}, Qt::AltModifier);
  ASSERT_EQ(model().guideCount, 2);
  ASSERT_EQ(model().circleGuideState, roomgeo::FadeIn);
  view->repaint();
  EXPECT_EQ(model().guideSnapshotCount, 2);
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// A trajectory handle nudged by the keys is not dragged by the pointer until the next press.
TEST_F(ViewPresses, AHandleTheKeysMovedIsNotDragged) {
  showView();
  hover({250, 250});
  view->repaint();
  ASSERT_GT(model().handleCount, 0);
  const GeoPoint handle = model().trajectoryHandle[0];
  press(handle);
  key(Qt::Key_Right);
  ASSERT_EQ(effectValue(45), pack(64, 96));
  dragTo({handle.x + 4, handle.y});
  dragTo({handle.x + 8, handle.y});
  EXPECT_EQ(effectValue(45), pack(64, 96));
  release({handle.x + 8, handle.y});
  EXPECT_EQ(effectValue(45), pack(64, 96));
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// The guide keys: a second press of the key that is on changes nothing; a guide key pressed
// while the other is on ends it; let go, it fades its guide out and gives the other mode back
// while that key is still held; Ctrl is recorded as Ctrl.
TEST_F(ViewPresses, GuideKeysHandOverToEachOther) {
  showView();
  click({161, 161});
  hover({250, 250}, Qt::AltModifier);
  ASSERT_TRUE(view->interaction().circleMode);
  EXPECT_FALSE(view->pressFunctionalKey(Qt::Key_Alt)) << "on already";
  QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::AltModifier | Qt::ControlModifier);
  QApplication::sendEvent(view, &ctrl);
  EXPECT_TRUE(view->interaction().commandHeld);
  EXPECT_TRUE(view->interaction().lineMode);
  EXPECT_FALSE(view->interaction().circleMode);
  QKeyEvent letGo(QEvent::KeyRelease, Qt::Key_Control, Qt::AltModifier);
  QApplication::sendEvent(view, &letGo);
  EXPECT_FALSE(view->interaction().lineMode);
  EXPECT_TRUE(view->interaction().circleMode) << "Alt is still held";
  ASSERT_NE(model().circleGuideState, roomgeo::Hidden);
  QKeyEvent altGo(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(view, &altGo);
  EXPECT_EQ(model().circleGuideState, roomgeo::FadeOut);
  EXPECT_FALSE(view->interaction().optionHeld);
}

// A guide mode started with the pointer outside shows no guide.
TEST_F(ViewPresses, NoGuideWithThePointerOutside) {
  showView();
  click({161, 161});
  leave();
  ASSERT_FALSE(view->interaction().pointerInside);
  EXPECT_TRUE(view->pressFunctionalKey(Qt::Key_Control));
  EXPECT_EQ(model().lineGuideState, roomgeo::Hidden);
}

// Whether the pressed object is still under the pointer: key 2, a handle.
TEST_F(ViewPresses, ContinueDragAwayFromThePressedObject) {
  showView();
  hover({250, 250});
  const GeoPoint key2 = pixel(View::ViewKey2);
  press(key2);
  ASSERT_EQ(model().activeObject, View::ViewKey2);
  view->model().pointerPos = {key2.x + 20, key2.y};
  EXPECT_FALSE(view->continueDrag());
  release({key2.x + 20, key2.y});
  view->repaint();
  ASSERT_EQ(model().handleCount, 2);
  const GeoPoint first = model().trajectoryHandle[0], second = model().trajectoryHandle[1];
  press(first);
  ASSERT_EQ(model().activeObject, View::ViewTrajectoryHandle);
  view->model().pointerPos = second;
  EXPECT_FALSE(view->continueDrag()) << "another handle";
  release(first);
}

// A selected key 2 alone is nudged; the corner the keys moved is not dragged by the pointer.
TEST_F(ViewPresses, NudgesOfKey2AndOfTheCorner) {
  showView();
  click(pixel(View::ViewKey2));
  hover({250, 250});
  key(Qt::Key_Right);
  EXPECT_EQ(effectValue(47), pack(93, 46));
  press({301, 301});
  key(Qt::Key_Right);
  ASSERT_EQ(effectValue(25), 31);
  dragTo({301, 297});
  dragTo({301, 240});
  release({301, 240});
  EXPECT_EQ(effectValue(25), 31);
}

// A press during a drag changes nothing; an arrow press deselects; a fixed arrow shows no guide
// on hover; the pressed arrow's guide stays when the pointer leaves and fades when released
// away from it.
TEST_F(ViewPresses, PressesAndArrowsDuringADrag) {
  sceneEffect(19, 1);
  sceneEffect(18, 0);
  sceneEffect(20, 100);
  showView();
  click({161, 161});
  press({161, 161});
  press({250, 250});
  EXPECT_EQ(selection(), (std::vector<int>{View::ViewSource})) << "the second press ignored";
  release({161, 161});
  release({161, 161});
  hover({250, 250});
  press({161, 176});
  ASSERT_EQ(model().activeObject, View::ViewSourceArrow);
  EXPECT_TRUE(selection().empty());
  leave();
  EXPECT_EQ(model().arrowGuideState[0], roomgeo::FadeIn);
  release({60, 250});
  EXPECT_TRUE(model().arrowGuideState[0] == roomgeo::FadeOut ||
              model().arrowGuideState[0] == roomgeo::Hidden);
  form.reset();

  sceneEffect(28, 2);  // the source turned towards the listener: its arrow fixed
  showView();
  const QPoint ahead = QPoint(161, 161) + View::getRotatePoint(0, 15, model().sourceDeg + 180);
  hover({ahead.x(), ahead.y()});
  EXPECT_EQ(model().arrowGuideState[0], roomgeo::Hidden);
}

// Clicks walk through a stack after the pointer came to rest: a press clears the movement.
TEST_F(ViewPresses, APressClearsTheMovement) {
  showView();
  hover({250, 250});
  hover({161, 161});
  click({161, 161});
  ASSERT_EQ(selection(), (std::vector<int>{View::ViewSource}));
  click({161, 161});
  EXPECT_EQ(selection(), (std::vector<int>{View::ViewListener}));
}

// The bottom left corner dragged up to (21, 231) asks for a wide room, as the bottom right.
TEST_F(ViewPresses, TheBottomLeftCorner) {
  showView();
  hover({250, 250});
  drag({21, 301}, {21, 231});
  EXPECT_EQ(effectValue(25), 20);
}

// Circle mode restarts the circle guide for a newly pressed point; Shift-clicking a selected
// point deselects it; a line drag from near the centre moves nothing; a one-pixel band is a band.
TEST_F(ViewPresses, GuidesAddModeAndSmallDrags) {
  sceneEffect(46, pack(64, 63));  // key 1 a unit from the listener
  showView();
  hover({250, 250}, Qt::AltModifier);
  click(pixel(View::ViewStart), Qt::AltModifier);
  EXPECT_EQ(model().circleGuideState, roomgeo::FadeIn);
  EXPECT_EQ(model().lineGuideState, roomgeo::Hidden);
  hover({250, 250});
  click(pixel(View::ViewKey2), Qt::ShiftModifier);
  ASSERT_EQ(selection(), (std::vector<int>{View::ViewStart, View::ViewKey2}));
  click(pixel(View::ViewKey2), Qt::ShiftModifier);
  EXPECT_EQ(selection(), (std::vector<int>{View::ViewStart}));

  hover({250, 250}, Qt::ControlModifier);
  const GeoPoint key1 = pixel(View::ViewKey1);
  press(key1, Qt::ControlModifier);
  ASSERT_EQ(model().activeObject, View::ViewKey1);
  dragTo({key1.x + 4, key1.y}, Qt::ControlModifier);
  dragTo({key1.x + 8, key1.y}, Qt::ControlModifier);
  release({key1.x + 8, key1.y}, Qt::ControlModifier);
  EXPECT_EQ(effectValue(46), pack(64, 63));

  hover({250, 250});
  press({100, 100});
  dragTo({101, 100});
  dragTo({100, 100});
  EXPECT_EQ(view->interaction().rubberRect, (roomgeo::GeoRect{100, 100, 1, 1}));
  release({100, 100});
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// A point over a trajectory handle covers it; a change from outside during a corner drag leaves
// the drag's guide alone.
TEST_F(ViewPresses, HandlesUnderPointsAndOutsideChangesInADrag) {
  sceneEffect(16, 49);
  sceneEffect(17, 71);
  sceneEffect(20, 110);
  showView();
  hover({250, 250});
  view->repaint();
  const GeoPoint handle = model().trajectoryHandle[0];
  ASSERT_LE(roomgeo::pixelDistance(handle, pixel(View::ViewSource)), 2);
  hover(handle);
  EXPECT_FALSE(view->interaction().handleHover);
  hover({250, 250});
  press({301, 301});
  ASSERT_EQ(model().cornerGuideState, roomgeo::FadeIn);
  editEffect(25, 40);
  EXPECT_EQ(model().cornerGuideState, roomgeo::FadeIn);
  release({301, 301});
}

}  // namespace
}  // namespace roomtest
