// The position view driven by real event sequences: clicks through stacked points, the rubber
// band, dragging corners, arrows, points and the trajectory, the modifier modes in mid-drag, the
// arrow keys and their guards, and the undo steps the memory API's filter makes of them.
#include "view_fixture.h"

#include <QAction>
#include <QKeyEvent>

#include <cmath>

namespace roomtest {
namespace {

class ViewInteraction : public ViewFixture {
 protected:
  size_t undoSteps() const { return api->undoData()->size(); }
  GeoPoint sourceUnits() const { return {int(effectValue(16)), int(effectValue(17))}; }
};

// Source and listener at the same place, the source in front: clicking there without moving
// selects the source, then the one behind it, then the source again; nothing is written. A
// click on empty space deselects, with Shift it keeps the selection.
TEST_F(ViewInteraction, ClicksWalkThroughStackedPoints) {
  showView();
  const GeoPoint centre{161, 161};
  click(centre);
  EXPECT_EQ(selection(), (std::vector<int>{View::ViewSource}));
  click(centre);
  EXPECT_EQ(selection(), (std::vector<int>{View::ViewListener}));
  click(centre);
  EXPECT_EQ(selection(), (std::vector<int>{View::ViewSource}));
  EXPECT_EQ(sourceUnits(), (GeoPoint{63, 63}));
  EXPECT_EQ(effectValue(20), 63);

  click({250, 250}, Qt::ShiftModifier);
  EXPECT_EQ(selection(), (std::vector<int>{View::ViewSource}));
  click({250, 250});
  EXPECT_TRUE(selection().empty());
}

// With Shift a band from empty space selects what it touches, a source by its arrow alone
// included, and keeps what was selected.
TEST_F(ViewInteraction, AShiftRubberBandAddsWhatItTouches) {
  sceneEffect(19, 1);   // a directional source facing the front: its arrow up to y 140
  sceneEffect(20, 100);
  showView();
  click(pixel(View::ViewKey1));
  ASSERT_EQ(selection(), (std::vector<int>{View::ViewKey1}));
  press({150, 90}, Qt::ShiftModifier);
  dragTo({165, 120}, Qt::ShiftModifier);
  dragTo({172, 145}, Qt::ShiftModifier);
  EXPECT_FALSE(view->interaction().rubberRect.isEmpty());
  EXPECT_TRUE(model().candidate[View::ViewSource]);
  EXPECT_TRUE(model().candidate[View::ViewStart]);
  release({172, 145}, Qt::ShiftModifier);
  EXPECT_EQ(selection(), (std::vector<int>{View::ViewSource, View::ViewStart, View::ViewKey1}));
  EXPECT_TRUE(view->interaction().rubberRect.isEmpty());
  EXPECT_FALSE(model().candidate[View::ViewSource]);
}

// A square room's bottom right corner dragged to (301, 231) asks for aspect 20 (a = 140,
// b = 70): a wide room; the drag is one undo step.
TEST_F(ViewInteraction, DraggingARoomCorner) {
  showView();
  hover({250, 250});
  const size_t before = undoSteps();
  drag({301, 301}, {301, 231});
  EXPECT_EQ(effectValue(25), 20);
  EXPECT_EQ(model().roomRect, roomgeo::roomShape(20).rect);
  EXPECT_EQ(model().activeObject, View::ViewNone);
  EXPECT_EQ(undoSteps(), before + 1);
  api->performUndoRedo(true);
  EXPECT_EQ(effectValue(25), 30);
}

// The source's arrow turned by the pointer: straight above the source it faces the front (180),
// straight left of it 90.
TEST_F(ViewInteraction, DraggingADirectionArrow) {
  sceneEffect(19, 1);
  sceneEffect(18, 0);  // facing down: the arrow below the source
  sceneEffect(20, 100);
  showView();
  press({161, 176});
  ASSERT_EQ(model().activeObject, View::ViewSourceArrow);
  EXPECT_EQ(model().arrowGuideState[0], roomgeo::FadeIn);
  for (GeoPoint at : {GeoPoint{165, 150}, GeoPoint{161, 100}, GeoPoint{161, 60}}) dragTo(at);
  EXPECT_EQ(effectValue(18), 180);
  for (GeoPoint at : {GeoPoint{120, 100}, GeoPoint{80, 150}, GeoPoint{60, 161}}) dragTo(at);
  EXPECT_EQ(effectValue(18), 90);
  release({60, 161});
  EXPECT_EQ(model().activeObject, View::ViewNone);
  EXPECT_EQ(sourceUnits(), (GeoPoint{63, 63})) << "the source itself stays";
}

// A point dragged, a drag of many moves, is one undo step.
TEST_F(ViewInteraction, ADragIsOneUndoStep) {
  sceneEffect(20, 100);
  showView();
  const size_t before = undoSteps();
  drag({161, 161}, {201, 141});
  EXPECT_EQ(sourceUnits(), (GeoPoint{83, 73}));
  EXPECT_EQ(undoSteps(), before + 1);
  api->performUndoRedo(true);
  EXPECT_EQ(sourceUnits(), (GeoPoint{63, 63}));
}

// Pressing a trajectory handle selects the whole trajectory and drags it; the release lets it go.
TEST_F(ViewInteraction, DraggingTheTrajectoryByAHandle) {
  showView();
  hover({250, 250});
  view->repaint();
  ASSERT_EQ(model().handleCount, 2);
  const GeoPoint handle = model().trajectoryHandle[0];
  drag(handle, {handle.x + 20, handle.y});
  EXPECT_EQ(effectValue(45), pack(73, 96));
  EXPECT_EQ(effectValue(46), pack(44, 46));
  EXPECT_EQ(effectValue(47), pack(102, 46));
  EXPECT_TRUE(selection().empty());
  EXPECT_EQ(sourceUnits(), (GeoPoint{63, 63}));

  // A handle pressed, the trajectory moved by a key, the release over the other handle: the
  // pressed handle's hover ends there.
  view->repaint();
  const GeoPoint pressed = model().trajectoryHandle[0];
  hover(pressed);
  ASSERT_TRUE(view->interaction().handleHover);
  press(pressed);
  view->setFocus();
  key(Qt::Key_Right);
  view->repaint();
  const GeoPoint other = model().trajectoryHandle[1];
  dragTo(other);
  release(other);
  EXPECT_FALSE(view->interaction().handleHover);
}

// In simple mode every Right press moves each selected point one unit right, until one of them
// reaches 126; the presses are one undo step, a window shortcut starts the next.
TEST_F(ViewInteraction, ArrowKeysNudgeTheSelection) {
  showView();
  auto* shortcut = new QAction(form.get());
  shortcut->setShortcut(QKeySequence(Qt::Key_F5));
  form->addAction(shortcut);
  click(pixel(View::ViewStart));
  click(pixel(View::ViewKey2), Qt::ShiftModifier);
  hover({250, 250});
  view->setFocus();
  const size_t before = undoSteps();
  for (int n = 1; n <= 40; ++n) {
    key(Qt::Key_Right);
    const int moved = std::min(n, 126 - 92);
    ASSERT_EQ(effectValue(45), pack(63 + moved, 96)) << n;
    ASSERT_EQ(effectValue(47), pack(92 + moved, 46)) << n;
  }
  EXPECT_EQ(effectValue(46), pack(34, 46)) << "key 1 is not selected";
  EXPECT_LE(undoSteps(), before + 1) << "(a step equal to the one on top replaces it)";
  int triggered = 0;
  QObject::connect(shortcut, &QAction::triggered, [&] { ++triggered; });
  key(Qt::Key_F5);
  EXPECT_EQ(triggered, 1);
  key(Qt::Key_Left);
  EXPECT_EQ(effectValue(47), pack(125, 46));
  api->performUndoRedo(true);
  EXPECT_EQ(effectValue(47), pack(126, 46));
  api->performUndoRedo(true);
  EXPECT_EQ(effectValue(47), pack(92, 46));
}

// Alt pressed while the source is dragged turns the drag into a circle about the listener from
// the present position; released with the pointer on the source, the drag goes on simply;
// released 8 pixels away from it, the drag ends.
TEST_F(ViewInteraction, AltInMidDragSwitchesToTheCircle) {
  sceneEffect(17, 100);
  showView();
  ASSERT_EQ(pixel(View::ViewSource), (GeoPoint{161, 87}));
  press({161, 87});
  dragTo({161, 89});
  ASSERT_EQ(sourceUnits(), (GeoPoint{63, 99}));
  QTest::keyPress(view, Qt::Key_Alt, Qt::AltModifier);
  ASSERT_TRUE(view->interaction().circleMode);
  EXPECT_EQ(view->interaction().dragMode, 2);
  for (GeoPoint at : {GeoPoint{175, 90}, GeoPoint{188, 93}, GeoPoint{197, 99}})
    dragTo(at, Qt::AltModifier);
  const GeoPoint turned = sourceUnits();
  EXPECT_EQ(turned, (GeoPoint{81, 94})) << "30 degrees about the listener";
  const double radius = std::hypot(turned.x - 63, turned.y - 63);
  EXPECT_NEAR(radius, 36, 1);

  QTest::keyRelease(view, Qt::Key_Alt, Qt::NoModifier);
  EXPECT_FALSE(view->interaction().circleMode);
  ASSERT_NE(model().activeObject, View::ViewNone) << "the pointer is on the source";
  dragTo({207, 99});
  EXPECT_EQ(sourceUnits(), (GeoPoint{86, 94})) << "a simple drag, 5 units right";
  release({207, 99});

  press({207, 99});
  QTest::keyPress(view, Qt::Key_Alt, Qt::AltModifier);
  dragTo({213, 93}, Qt::AltModifier);
  EXPECT_EQ(sourceUnits(), (GeoPoint{86, 94})) << "straight out: no turn";
  QTest::keyRelease(view, Qt::Key_Alt, Qt::NoModifier);
  EXPECT_EQ(model().activeObject, View::ViewNone) << "8 pixels away: the drag ends";
  dragTo({230, 99});
  release({230, 99});
  EXPECT_EQ(sourceUnits(), (GeoPoint{86, 94}));
}

// Ctrl held, a point dragged across its guide line stays on it; dragged along, it moves along.
TEST_F(ViewInteraction, CtrlDragsAlongTheGuideLine) {
  sceneEffect(17, 100);
  showView();
  click({161, 87});
  hover({161, 87}, Qt::ControlModifier);
  ASSERT_TRUE(view->interaction().lineMode);
  press({161, 87}, Qt::ControlModifier);
  dragTo({181, 87}, Qt::ControlModifier);
  EXPECT_EQ(sourceUnits(), (GeoPoint{63, 100})) << "across the line: it stays";
  dragTo({181, 47}, Qt::ControlModifier);
  release({181, 47}, Qt::ControlModifier);
  EXPECT_EQ(sourceUnits().x, 63);
  EXPECT_EQ(sourceUnits().y, 120) << "40 pixels further out, 20 units";
}

// The keys' guards: a circle step about a point on the centre, several points along a guide
// line once one reaches the centre, the corner keys at the ends of the aspect's range.
TEST_F(ViewInteraction, TheKeysGuards) {
  showView();
  // The source on the listener, the circle's centre: Right turns nothing (and returns).
  click({161, 161});
  hover({250, 250}, Qt::AltModifier);
  ASSERT_TRUE(view->interaction().circleMode);
  key(Qt::Key_Right);
  EXPECT_EQ(sourceUnits(), (GeoPoint{63, 63}));
  EXPECT_EQ(effectValue(20), 63);

  // Start and key 1 along lines through the listener: Right takes key 1 (in front) inwards;
  // both stop at the centre and stay there.
  hover({250, 250});
  click(pixel(View::ViewStart));
  click(pixel(View::ViewKey1), Qt::ShiftModifier);
  hover({250, 250}, Qt::ControlModifier);
  ASSERT_TRUE(view->interaction().lineMode);
  for (int n = 0; n < 45; ++n) key(Qt::Key_Right);
  EXPECT_EQ(effectValue(46), pack(63, 63));
  EXPECT_EQ(effectValue(45), pack(63, 63));

  // The corner keys keep the aspect inside 0 .. 60 as the corner drag does.
  hover({250, 250});
  const std::pair<int, int> ends[] = {{60, Qt::Key_Up}, {0, Qt::Key_Down}};
  for (auto [aspect, k] : ends) {
    editEffect(25, aspect);
    const roomgeo::GeoRect room = model().roomRect;
    press({room.right(), room.bottom()});
    ASSERT_EQ(model().activeObject, View::ViewRoomCorner);
    key(k);
    EXPECT_EQ(effectValue(25), aspect);
    key(k == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(effectValue(25), aspect == 60 ? 59 : 1);
    release({room.right(), room.bottom()});
  }
}

// At most one modifier mode is on: Shift does not start add mode inside a guide mode, a guide
// key ends add mode; a guide mode with nothing pressed waits for a press (drag mode 3).
TEST_F(ViewInteraction, TheModifierModesExcludeEachOther) {
  showView();
  hover({250, 250}, Qt::ControlModifier);
  ASSERT_TRUE(view->interaction().lineMode);
  EXPECT_EQ(view->interaction().dragMode, 3) << "nothing pressed";
  QTest::keyPress(view, Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_FALSE(view->interaction().addMode) << "Shift inside line mode";
  QTest::keyRelease(view, Qt::Key_Shift, Qt::ControlModifier);
  QTest::keyRelease(view, Qt::Key_Control, Qt::NoModifier);
  ASSERT_FALSE(view->interaction().lineMode);

  hover({250, 250}, Qt::ShiftModifier);
  ASSERT_TRUE(view->interaction().addMode);
  QTest::keyPress(view, Qt::Key_Alt, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_TRUE(view->interaction().circleMode);
  EXPECT_FALSE(view->interaction().addMode) << "a guide key ends add mode";
  EXPECT_EQ(view->interaction().dragMode, 3);
}

// The pointer entering a view without the focus: auto-repeated keys are ignored until a key
// press that is not a repeat.
TEST_F(ViewInteraction, RepeatsAfterEntryWaitForAFreshPress) {
  sceneEffect(20, 100);
  showView();
  click({161, 161});
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(view, &leave);
  view->clearFocus();
  hover({250, 250});
  ASSERT_TRUE(view->interaction().pointerInside);
  const auto repeat = [&] {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(view, &e);
  };
  repeat();
  EXPECT_EQ(effectValue(16), 63);
  key(Qt::Key_Right);
  EXPECT_EQ(effectValue(16), 64);
  repeat();
  EXPECT_EQ(effectValue(16), 65);
  // Keys do nothing while the pointer is elsewhere.
  QApplication::sendEvent(view, &leave);
  key(Qt::Key_Right);
  EXPECT_EQ(effectValue(16), 65);
}

}  // namespace
}  // namespace roomtest
