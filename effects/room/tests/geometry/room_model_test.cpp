// The position view's model: what it derives from the parameters, the guide centre, the drawing
// order and the targets of the three moves.
#include "model_params.h"
#include "room_model.h"

#include <gtest/gtest.h>

namespace {

using namespace roomgeo;
using roomtest::pack;
using roomtest::read;
using roomtest::room;

// A listener stored at X 126 in a deep room (aspect 40) is drawn at the wall, X 91 (pixel 217);
// its stored position keeps pixel 287. A wide room (aspect 0) holds Y in 53 .. 73.
TEST(RoomModel, HeadsAreHeldInsideTheRoom) {
  MirrorParams p = room(63, 63, 126, 63);
  p.aspect = 40;
  RoomPositionModel m = read(p);
  EXPECT_EQ(m.posX[ViewListener], 91);
  EXPECT_EQ(m.pixX[ViewListener], 217);
  EXPECT_EQ(m.rawX[ViewListener], 126);
  EXPECT_EQ(m.rawPixX[ViewListener], 287);
  EXPECT_EQ(m.roomRect, (GeoRect{91, 21, 140, 281}));

  p = room(63, 0, 63, 126);
  p.aspect = 0;
  m = read(p);
  EXPECT_EQ(m.posY[ViewSource], 53);
  EXPECT_EQ(m.posY[ViewListener], 73);
  EXPECT_EQ(m.roomRect, (GeoRect{21, 126, 281, 70}));
  EXPECT_TRUE(m.valuesValid);
}

// Stored positions are only limited to at most 126; trajectory positions are unpacked as
// stored, without a limit, and never held inside the room.
TEST(RoomModel, StoredAndTrajectoryPositions) {
  MirrorParams p = room(200, 130, 63, 63);
  p.startPos = 8097;
  p.key1Pos = 16383;
  p.aspect = 0;
  const RoomPositionModel m = read(p);
  EXPECT_EQ(m.rawX[ViewSource], 126);
  EXPECT_EQ(m.rawY[ViewSource], 126);
  EXPECT_EQ(m.posX[ViewStart], 63);
  EXPECT_EQ(m.posY[ViewStart], 96);
  EXPECT_EQ(m.posX[ViewKey1], 129);
  EXPECT_EQ(m.posY[ViewKey1], 0);
}

struct VisibilityCase {
  int assign, key1Time, key2Time;
  bool start, key1, key2;
};

TEST(RoomModel, TrajectoryVisibility) {
  const VisibilityCase cases[] = {
      {0, 10, 20, true, true, true},   {0, 0, 5, true, false, true},
      {0, 7, 7, true, true, false},    {2, 0, 0, true, false, false},
      {1, 10, 20, false, false, false},
  };
  for (const VisibilityCase& c : cases) {
    MirrorParams p = room(63, 63, 63, 63);
    p.assign = c.assign;
    p.key1Time = c.key1Time;
    p.key2Time = c.key2Time;
    RoomPositionModel m;
    for (int point = 0; point < kPointCount; ++point) m.setSelected(point, true);
    m.takeParams(p);
    m.deriveGeometry();
    EXPECT_EQ(m.visible[ViewStart], c.start) << c.assign << "/" << c.key1Time << "/" << c.key2Time;
    EXPECT_EQ(m.visible[ViewKey1], c.key1) << c.assign << "/" << c.key1Time << "/" << c.key2Time;
    EXPECT_EQ(m.visible[ViewKey2], c.key2) << c.assign << "/" << c.key1Time << "/" << c.key2Time;
    const int shown = 2 + int(c.start) + int(c.key1) + int(c.key2);
    EXPECT_EQ(m.selectedCount, shown) << "a hidden point is deselected";
    for (int point = ViewStart; point <= ViewKey2; ++point)
      EXPECT_EQ(m.selected[size_t(point)], m.visible[size_t(point)]);
  }
}

TEST(RoomModel, ArrowsFollowDirectivityAndForwardMode) {
  MirrorParams p = room(63, 63, 20, 20);
  RoomPositionModel m = read(p);
  EXPECT_EQ(m.arrow[0], (std::array<GeoPoint, 3>{})) << "omnidirectional: no source arrow";
  EXPECT_EQ(m.arrow[1], arrowTriangle({m.pixX[1], m.pixY[1]}, 0)) << "the listener always";
  EXPECT_EQ(m.arrow[2], (std::array<GeoPoint, 3>{})) << "manual mode: no start arrow";
  p.directivity = 1;
  p.sourceDeg = 90;
  p.sourceDirMode = 1;
  p.startDeg = 45;
  m = read(p);
  EXPECT_EQ(m.arrow[0], arrowTriangle({161, 161}, 90));
  EXPECT_EQ(m.arrow[2], arrowTriangle({m.pixX[2], m.pixY[2]}, 45));
}

struct CentreCase {
  bool source, listener, trajectory;
  int assign;
  GeoPoint centre;  // units
};

// The guide centre by the selection: the room's, or the other head's stored position.
TEST(RoomModel, GuideCentre) {
  const GeoPoint roomCentre{63, 63}, atSource{20, 30}, atListener{100, 110};
  const CentreCase cases[] = {
      {false, false, false, 0, roomCentre}, {false, false, true, 0, atListener},
      {false, false, true, 2, atSource},    {false, false, true, 1, roomCentre},
      {false, true, false, 0, atSource},    {false, true, true, 0, roomCentre},
      {false, true, true, 1, atSource},     {false, true, true, 2, atSource},
      {true, false, false, 2, atListener},  {true, false, true, 0, atListener},
      {true, false, true, 1, atListener},   {true, false, true, 2, roomCentre},
      {true, true, false, 0, roomCentre},   {true, true, true, 2, roomCentre},
  };
  for (const CentreCase& c : cases) {
    MirrorParams p = room(atSource.x, atSource.y, atListener.x, atListener.y);
    p.assign = c.assign;
    RoomPositionModel m = read(p);
    m.setSelected(ViewSource, c.source);
    m.setSelected(ViewListener, c.listener);
    if (c.trajectory) m.setSelected(ViewKey1, true);
    if (m.selectedCount == 0) {
      EXPECT_FALSE(m.setGuidePoint(ViewNone));
      EXPECT_EQ(m.guideCount, 0);
      continue;
    }
    ASSERT_TRUE(m.setGuidePoint(ViewNone));
    const GeoPoint centre{m.guideCentre.X, m.guideCentre.Y};
    EXPECT_EQ(centre, c.centre) << c.source << c.listener << c.trajectory << " assign " << c.assign;
    EXPECT_EQ((GeoPoint{m.guideCentre.pixX, m.guideCentre.pixY}),
              unitToPixel(c.centre.x, c.centre.y));
  }
  // A head held inside a deep room is the centre by its stored position.
  MirrorParams p = room(atSource.x, atSource.y, atListener.x, atListener.y);
  p.aspect = 40;
  p.assign = 2;
  RoomPositionModel m = read(p);
  ASSERT_NE(m.posX[ViewSource], atSource.x);
  m.setSelected(ViewKey1, true);
  ASSERT_TRUE(m.setGuidePoint(ViewNone));
  EXPECT_EQ((GeoPoint{m.guideCentre.X, m.guideCentre.Y}), atSource);
  EXPECT_EQ((GeoPoint{m.guideCentre.pixX, m.guideCentre.pixY}), unitToPixel(20, 30));
}

// One entry per selected point, in point order; only the named point's entry is renewed.
TEST(RoomModel, GuidePointsAreRenewedOnePointAtATime) {
  MirrorParams p = room(20, 30, 100, 110);
  p.aspect = 40;  // the source is drawn at X 35 while stored at 20
  RoomPositionModel m = read(p);
  m.setSelected(ViewSource, true);
  m.setSelected(ViewKey1, true);
  ASSERT_TRUE(m.setGuidePoint(ViewNone));
  EXPECT_EQ(m.guideCount, 2);
  EXPECT_EQ(m.guideX[0], 20) << "a head by its stored position";
  EXPECT_EQ(m.guideX[1], 34);
  EXPECT_EQ(m.guidePixX[0], unitToPixelX(20));
  EXPECT_EQ(m.guidePixX[1], unitToPixelX(34)) << "entries in selection order";
  EXPECT_EQ(m.guidePixY[1], unitToPixelY(46));

  p.sourceX = 25;
  p.key1Pos = pack(40, 46);
  m.takeParams(p);
  m.deriveGeometry();
  m.setGuidePoint(ViewKey1);
  EXPECT_EQ(m.guideX[0], 20) << "not renewed";
  EXPECT_EQ(m.guideX[1], 40);

  m.activeObject = ViewSource;
  m.setGuidePoint(ViewSource);
  EXPECT_EQ(m.guideX[0], 35) << "the dragged head by its displayed position";
  EXPECT_EQ(m.guidePixX[0], unitToPixelX(35));
}

TEST(RoomModel, DrawingOrder) {
  RoomPositionModel m;
  using Order = std::array<ViewObject, kOrderCount>;
  EXPECT_TRUE(m.forwardViewObjectOrder(ViewKey1));
  EXPECT_EQ(m.zOrder, (Order{ViewKey1, ViewSource, ViewListener, ViewStart, ViewKey2,
                             ViewRoomCorner, ViewTrajectoryHandle}));
  EXPECT_TRUE(m.behindViewObjectOrder(ViewListener));
  EXPECT_EQ(m.zOrder, (Order{ViewKey1, ViewSource, ViewStart, ViewKey2, ViewRoomCorner,
                             ViewTrajectoryHandle, ViewListener}));
  EXPECT_TRUE(m.forwardViewObjectOrder(ViewListener));
  EXPECT_TRUE(m.behindViewObjectOrder(ViewListener));
  EXPECT_EQ(m.zOrder[6], ViewListener);
  // An object the order does not hold changes nothing: the order keeps all seven objects.
  const Order before = m.zOrder;
  EXPECT_FALSE(m.forwardViewObjectOrder(ViewNone));
  EXPECT_FALSE(m.behindViewObjectOrder(ViewSourceArrow));
  EXPECT_EQ(m.zOrder, before);
}

// A model with the given points selected and their drag start taken.
RoomPositionModel dragging(const MirrorParams& p, std::initializer_list<int> points) {
  RoomPositionModel m = read(p);
  for (int point : points) m.setSelected(point, true);
  m.setGuidePoint(ViewNone);
  m.setStartPoint(ViewNone);
  return m;
}

// The deltas are limited point by point and carry over: the whole selection stops when one
// point reaches the edge.
TEST(RoomModel, SimpleMoveStopsTheSelectionAtTheEdge) {
  const RoomPositionModel m = dragging(room(120, 60, 10, 5), {ViewSource, ViewListener});
  EXPECT_EQ(m.planMoveSimple(10, -10),
            (std::vector<PointTarget>{{ViewSource, 126, 55}, {ViewListener, 16, 0}}));
  EXPECT_EQ(m.planMoveSimple(-20, 3),
            (std::vector<PointTarget>{{ViewSource, 110, 63}, {ViewListener, 0, 8}}));
}

// A source 40 units in front of the listener, turned 90 degrees about it, ends 40 units to its
// right.
TEST(RoomModel, CircleMoveAboutTheListener) {
  RoomPositionModel m = dragging(room(63, 80, 63, 40), {ViewSource});
  ASSERT_EQ(m.guideCentre.Y, 40);
  const RoomPositionModel::CirclePlan plan = m.planMoveCircle(90);
  EXPECT_EQ(plan.step, 90);
  EXPECT_EQ(plan.targets, (std::vector<PointTarget>{{ViewSource, 103, 40}}));
  // The next move turns on from there: another 90 puts it behind the listener.
  m.advanceAngle(plan.step);
  EXPECT_EQ(m.planMoveCircle(90).targets, (std::vector<PointTarget>{{ViewSource, 63, 0}}));
  EXPECT_EQ(m.planMoveCircle(0).targets.size(), 0u);
}

// Turning a source 50 units in front of a listener at X 100: at 32 degrees it reaches X 126;
// 33 degrees would put it at 127, so the move stops at 32.
TEST(RoomModel, CircleMoveStopsAtTheLastWholeDegreeInside) {
  RoomPositionModel m = dragging(room(100, 113, 100, 63), {ViewSource});
  const RoomPositionModel::CirclePlan plan = m.planMoveCircle(90);
  EXPECT_EQ(plan.step, 32);
  EXPECT_EQ(plan.targets, (std::vector<PointTarget>{{ViewSource, 126, 105}}));
  m.advanceAngle(plan.step);
  EXPECT_EQ(m.angleNow - m.angleStart, 32);
  EXPECT_EQ(m.planMoveCircle(-32).targets, (std::vector<PointTarget>{{ViewSource, 100, 113}}))
      << "turning back reaches the start";
}

// Several points stop at the centre on a negative ratio; a single point passes through it.
TEST(RoomModel, LineMoveWithANegativeRatio) {
  MirrorParams p = room(63, 100, 63, 63);
  p.key1Pos = pack(63, 80);
  const RoomPositionModel both = dragging(p, {ViewSource, ViewKey1});
  ASSERT_EQ(both.guideCount, 2);
  EXPECT_EQ(both.planMoveLine(-0.5f),
            (std::vector<PointTarget>{{ViewSource, 63, 63}, {ViewKey1, 63, 63}}));
  const RoomPositionModel one = dragging(p, {ViewSource});
  EXPECT_EQ(one.planMoveLine(-0.5f), (std::vector<PointTarget>{{ViewSource, 63, 45}}));
  EXPECT_EQ(one.planMoveLine(1.0f), (std::vector<PointTarget>{{ViewSource, 63, 100}}));
  // 0.504 of 74 pixels up from the centre: pixel 123.7, rounded to 124, unit 81.
  EXPECT_EQ(one.planMoveLine(0.504f), (std::vector<PointTarget>{{ViewSource, 63, 81}}));
  // Through the centre and past the rear edge: it stops at the edge on that side.
  EXPECT_EQ(one.planMoveLine(-3.0f), (std::vector<PointTarget>{{ViewSource, 63, 0}}));
  // Along X: 0.51 of 74 pixels right of the centre, pixel 198.7, rounded to 199, unit 82.
  const RoomPositionModel right = dragging(room(100, 63, 63, 63), {ViewSource});
  EXPECT_EQ(right.planMoveLine(0.51f), (std::vector<PointTarget>{{ViewSource, 82, 63}}));
}

// A ratio that would take a point beyond the edge is reduced to the last half pixel inside,
// and the reduced ratio holds for every point.
TEST(RoomModel, LineMoveReducesTheRatioAtTheEdge) {
  MirrorParams p = room(63, 100, 63, 63);
  p.key1Pos = pack(63, 80);
  const RoomPositionModel m = dragging(p, {ViewSource, ViewKey1});
  EXPECT_EQ(m.planMoveLine(3.0f),
            (std::vector<PointTarget>{{ViewSource, 63, 126}, {ViewKey1, 63, 92}}));
}

// After a move a head pressed at its displayed position is dragged by its stored one.
TEST(RoomModel, AMovedHeadIsDraggedByItsStoredPosition) {
  RoomPositionModel m = read(room(63, 63, 63, 63));
  m.activeObject = ViewListener;
  m.endMove(RoomPositionModel::MoveKind::kSimple);
  EXPECT_EQ(m.activeObject, ViewListenerRaw);
  m.activeObject = ViewKey1;
  m.endMove(RoomPositionModel::MoveKind::kGuideLine);
  EXPECT_EQ(m.activeObject, ViewKey1);
}

// A point moved from outside gets its drag start anew, unless it is the one being dragged.
TEST(RoomModel, FollowsChangesOfPointsNotDragged) {
  MirrorParams p = room(63, 63, 63, 63);
  RoomPositionModel m = dragging(p, {ViewSource, ViewKey1});
  m.activeObject = ViewSourceRaw;
  m.pressedObject = ViewKey1;
  const PointPositions before = m.positions();
  p.sourceX = 70;
  p.key1Pos = pack(50, 50);
  m.takeParams(p);
  m.deriveGeometry();
  m.followChanges(before);
  EXPECT_EQ(m.startX[ViewKey1], 50);
  EXPECT_EQ(m.startX[ViewSource], 63) << "the dragged head keeps its start";
  EXPECT_EQ(m.guideSnapshotCount, m.guideCount);
  EXPECT_EQ(m.guideSnapshotX, m.guideX);
  EXPECT_EQ(m.guideSnapshotY, m.guideY);
  EXPECT_EQ(m.guideSnapshotPixX, m.guidePixX);
  EXPECT_EQ(m.guideSnapshotPixY, m.guidePixY);
  EXPECT_EQ(m.pressedObject, ViewNone);

  // A move along Y alone is a move too.
  const PointPositions again = m.positions();
  p.key1Pos = pack(50, 60);
  m.takeParams(p);
  m.deriveGeometry();
  m.followChanges(again);
  EXPECT_EQ(m.startY[ViewKey1], 60);
}

// The listener dragged by its stored position keeps its start when it moves from outside.
TEST(RoomModel, TheListenerDraggedByItsStoredPositionKeepsItsStart) {
  MirrorParams p = room(63, 63, 63, 63);
  RoomPositionModel m = dragging(p, {ViewListener});
  m.activeObject = ViewListenerRaw;
  const PointPositions before = m.positions();
  p.listenerX = 80;
  m.takeParams(p);
  m.deriveGeometry();
  m.followChanges(before);
  EXPECT_EQ(m.startX[ViewListener], 63);
}

// A dragged arrow follows its own object: the start's arrow the start, not a key.
TEST(RoomModel, ADraggedArrowFollowsItsObject) {
  MirrorParams p = room(63, 63, 63, 63);
  RoomPositionModel m = read(p);
  m.activeObject = ViewStartArrow;
  PointPositions before = m.positions();
  p.startPos = pack(70, 96);
  m.takeParams(p);
  m.deriveGeometry();
  EXPECT_TRUE(m.arrowObjectMoved(before)) << "the start moved";
  before = m.positions();
  p.key1Pos = pack(40, 46);
  m.takeParams(p);
  m.deriveGeometry();
  EXPECT_FALSE(m.arrowObjectMoved(before)) << "only key 1 moved";
  m.activeObject = ViewListenerArrow;
  before = m.positions();
  p.listenerY = 70;
  m.takeParams(p);
  m.deriveGeometry();
  EXPECT_TRUE(m.arrowObjectMoved(before));
  m.activeObject = ViewKey1;
  EXPECT_FALSE(m.arrowObjectMoved(m.positions())) << "no arrow dragged";
}

// The drag start of the third trajectory handle.
TEST(RoomModel, TheDragStartOfEachTrajectoryHandle) {
  RoomPositionModel m = read(room(63, 63, 63, 63));
  m.trajectoryHandle = {GeoPoint{10, 11}, GeoPoint{20, 21}, GeoPoint{30, 31}};
  m.activeObject = ViewTrajectoryHandle;
  for (int i = 0; i < 3; ++i) {
    m.handleIndex = i;
    m.setStartPoint(ViewNone);
    EXPECT_EQ(m.handleStart, m.trajectoryHandle[size_t(i)]) << "handle " << i;
  }
}

// After a guide move of a head held inside the room, the snapshot is taken anew only while the
// move's own guide is shown.
TEST(RoomModel, AGuideMoveTakesTheSnapshotOfItsOwnShownGuide) {
  MirrorParams p = room(20, 63, 63, 63);
  p.aspect = 40;  // the source drawn at X 35, stored at 20
  for (auto kind : {RoomPositionModel::MoveKind::kGuideCircle,
                    RoomPositionModel::MoveKind::kGuideLine}) {
    for (bool shown : {true, false}) {
      RoomPositionModel m = dragging(p, {ViewSource});
      m.activeObject = ViewSource;
      const bool circle = kind == RoomPositionModel::MoveKind::kGuideCircle;
      (circle ? m.circleGuideState : m.lineGuideState) = shown ? Shown : FadeIn;
      (circle ? m.lineGuideState : m.circleGuideState) = shown ? Hidden : Shown;
      m.guideSnapshotCount = 0;
      m.endMove(kind);
      EXPECT_EQ(m.guideSnapshotCount, shown ? 1 : 0) << circle << shown;
      EXPECT_EQ(m.activeObject, ViewSourceRaw);
    }
  }
  // A simple move leaves the guide as it is.
  RoomPositionModel m = dragging(p, {ViewSource});
  m.activeObject = ViewSource;
  m.guideCount = 0;
  m.endMove(RoomPositionModel::MoveKind::kSimple);
  EXPECT_EQ(m.guideCount, 0);
  EXPECT_EQ(m.activeObject, ViewSourceRaw);
}

TEST(RoomModel, MarkPointsOfTheSelection) {
  MirrorParams p = room(20, 30, 126, 40);
  p.aspect = 40;
  RoomPositionModel m = read(p);
  EXPECT_TRUE(m.selectedMarkPoints().empty());
  m.setSelected(ViewKey2, true);
  m.setSelected(ViewListener, true);
  EXPECT_EQ(m.selectedMarkPoints(), (std::vector<GeoPoint>{{126, 40}, {92, 46}}))
      << "listener first, by its stored position";
}

}  // namespace
