// What the position view draws and how its drags and keys count, computed from its model: the
// grid, the spline, the information bar's figures, the labels' places, the loudspeakers, the hit
// areas, the corner aspect and the key steps with their guards.
#include "firmware_maths.h"
#include "model_params.h"
#include "view_drags.h"
#include "view_hits.h"
#include "view_picture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace roomgeo;
using roomtest::pack;
using roomtest::read;

MirrorParams trajectory() { return roomtest::room(63, 63, 63, 63); }

// Aspect 0 (the room 281 x 70 at y 126), scale 0 (a pitch of 70.25 pixels): lines at 91 and
// 231 only; the vertical ones light inside the room and dark above and below it, the horizontal
// ones outside the room, dark across the field.
TEST(GridLines, OneLinePerUnitOfRoomSize) {
  const RoomShape wide = roomShape(0);
  ASSERT_EQ(wide.rect, (GeoRect{21, 126, 281, 70}));
  const std::vector<GridLine> expected = {
      {{91, 127}, {91, 194}, true},  {{91, 21}, {91, 125}, false}, {{91, 196}, {91, 301}, false},
      {{21, 91}, {301, 91}, false},  {{231, 127}, {231, 194}, true},
      {{231, 21}, {231, 125}, false}, {{231, 196}, {231, 301}, false},
      {{21, 231}, {301, 231}, false}};
  EXPECT_EQ(gridLines(wide.rect, gridPitchOf(0)), expected);

  // A square room at the largest scale: 30 lines each way, all light, none on the centre.
  const std::vector<GridLine> fine = gridLines(kFieldRect, gridPitchOf(260));
  EXPECT_EQ(fine.size(), 2u * 28u);
  EXPECT_TRUE(std::all_of(fine.begin(), fine.end(), [](const GridLine& l) { return l.light; }));
  EXPECT_TRUE(std::none_of(fine.begin(), fine.end(), [](const GridLine& l) {
    return l.from.x == kCentrePixel && l.to.x == kCentrePixel;
  }));

  // A deep room (aspect 40, x 91 .. 230): the line at 91 lies on the room's left edge and the
  // room is the field's height, so nothing is drawn there; the one at 231 lies outside it; the
  // horizontal lines are light across the room and dark beside it.
  const RoomShape deep = roomShape(40);
  ASSERT_EQ(deep.rect, (GeoRect{91, 21, 140, 281}));
  const std::vector<GridLine> deepLines = {
      {{92, 91}, {229, 91}, true},   {{21, 91}, {90, 91}, false},   {{231, 91}, {301, 91}, false},
      {{231, 21}, {231, 301}, false}, {{92, 231}, {229, 231}, true}, {{21, 231}, {90, 231}, false},
      {{231, 231}, {301, 231}, false}};
  EXPECT_EQ(gridLines(deep.rect, gridPitchOf(0)), deepLines);
}

// Which segments show: one straight one to the only key, two or (looping) three splines through
// both keys, none while the trajectory is off; labels beside a selected point's segments.
TEST(TrajectorySegments, ByKeysPlaybackAndSelection) {
  MirrorParams p = trajectory();
  p.smooth = 1;
  p.key1Time = 0;
  std::vector<TrajectorySegment> s = trajectorySegments(read(p));
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].to, ViewKey2);
  EXPECT_FALSE(s[0].curved) << "one key: straight however smooth";
  RoomPositionModel startPicked = read(p);
  startPicked.setSelected(ViewStart, true);
  EXPECT_TRUE(trajectorySegments(startPicked)[0].labelled) << "its start selected";

  p.key1Time = 10;
  p.smooth = 0;
  for (const TrajectorySegment& seg : trajectorySegments(read(p)))
    EXPECT_FALSE(seg.curved) << "not smooth: straight";
  p.smooth = 1;
  RoomPositionModel m = read(p);
  m.setSelected(ViewKey2, true);
  s = trajectorySegments(m);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_TRUE(s[0].curved);
  EXPECT_EQ((std::array<int, 2>{s[1].prev, s[1].next}), (std::array<int, 2>{ViewStart, ViewKey1}));
  EXPECT_FALSE(s[0].labelled);
  EXPECT_TRUE(s[1].labelled);
  EXPECT_EQ(s[1].labelOther, ViewStart);

  EXPECT_EQ((std::array<int, 2>{s[0].prev, s[0].next}), (std::array<int, 2>{ViewKey1, ViewKey2}));
  p.playback = 1;  // back and forth: no loop
  EXPECT_EQ(trajectorySegments(read(p)).size(), 2u);
  p.playback = 2;
  s = trajectorySegments(read(p));
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ((std::array<int, 2>{s[2].from, s[2].to}), (std::array<int, 2>{ViewKey2, ViewStart}));
  p.assign = 1;
  EXPECT_TRUE(trajectorySegments(read(p)).empty());
}

// n = trunc(length / 10) * 2, limited to 2 .. 50; the handle is point n / 2.
TEST(SplineSegment, PointsByLength) {
  struct Case {
    GeoPoint to;
    size_t points;
  };
  const Case cases[] = {{{25, 0}, 4}, {{600, 0}, 50}, {{5, 0}, 2}, {{30, 40}, 10}};
  for (const Case& c : cases) {
    const SplineSegment s = splineSegment({0, 0}, c.to, {0, 0}, c.to);
    EXPECT_EQ(s.points.size(), c.points) << c.to.x << "," << c.to.y;
    EXPECT_EQ(s.points.front(), (GeoPoint{0, 0})) << "t = 0 is the segment's start";
  }
  // Through prev and next on one line the curve stays on it; the handle lies half way.
  const SplineSegment straight = splineSegment({0, 0}, {100, 0}, {-100, 0}, {200, 0});
  for (GeoPoint pt : straight.points) EXPECT_EQ(pt.y, 0);
  EXPECT_EQ(straight.handle, (GeoPoint{50, 0}));
  // The handle truncates where the drawn point rounds: 12.5 is handle 12, point 13.
  const SplineSegment half = splineSegment({0, 0}, {25, 0}, {0, 0}, {25, 0});
  EXPECT_EQ(half.handle, (GeoPoint{12, 0}));
  EXPECT_EQ(half.points[2], (GeoPoint{13, 0}));
}

// The information bar compares the listener (left) and the source (right) unless one trajectory
// point alone is selected: then that point and the head the trajectory does not move.
TEST(InfoBar, DistanceAndAngles) {
  MirrorParams p = trajectory();
  p.sourceX = 0;
  p.listenerX = 126;
  p.listenerDeg = 90;  // facing left, at the source
  p.sourceDeg = 180;
  RoomPositionModel m = read(p);
  InfoBar bar = infoBar(m);
  EXPECT_EQ(bar.left, ViewListener);
  EXPECT_EQ(bar.right, ViewSource);
  EXPECT_EQ(bar.distance, 358);
  EXPECT_EQ(bar.leftAngle, 0);
  EXPECT_EQ(bar.rightAngle, 90) << "the source faces the front, the listener on its right";

  m.setSelected(ViewKey1, true);
  bar = infoBar(m);
  EXPECT_EQ(bar.right, ViewKey1);
  EXPECT_FALSE(bar.rightAngle) << "a key point has no direction";
  m.setSelected(ViewSource, true);
  EXPECT_EQ(infoBar(m).right, ViewSource) << "several selected";
  RoomPositionModel key2 = read(p);
  key2.setSelected(ViewKey2, true);
  EXPECT_EQ(infoBar(key2).right, ViewKey2);
  p.assign = 2;  // the listener's trajectory: its point against the source
  RoomPositionModel lis = read(p);
  lis.setSelected(ViewKey1, true);
  bar = infoBar(lis);
  EXPECT_EQ(bar.left, ViewKey1);
  EXPECT_EQ(bar.right, ViewSource);
  p.assign = 0;
  // A distance counts the same along X and Y.
  EXPECT_EQ(roomDistance(0, {0, 0}, {0, 1}), roomDistance(0, {0, 0}, {1, 0}));
  EXPECT_EQ(roomDistance(100, {0, 0}, {0, 3}), roomDistance(100, {0, 0}, {3, 0}));

  // Coinciding points have no angles.
  p.sourceX = p.listenerX;
  bar = infoBar(read(p));
  EXPECT_EQ(bar.distance, 0);
  EXPECT_FALSE(bar.leftAngle);
}

// (630 - deg - theta) taken non-negative modulo 360, less 180: theta 340 and deg 300 give 170.
TEST(InfoBar, RelativeAngleWrapsBelowZero) {
  const GeoPoint b{0, 47}, a{128, 0};
  ASSERT_EQ(getDegFirmware(a.y - b.y, a.x - b.x), 340);
  EXPECT_EQ(relativeAngle(a, 300, b), 170);
  EXPECT_EQ(relativeAngle(a, 0, b), 110);
}

// A label beside a handle near the field's edge is moved inside, its 25 x 11 box within
// (21, 21)-(301, 301); away from the third point it takes the other side.
TEST(LengthLabel, StaysInsideTheField) {
  MirrorParams p = trajectory();
  p.startPos = pack(0, 126);
  p.key1Pos = pack(126, 126);
  p.key2Time = 0;
  const RoomPositionModel m = read(p);
  const GeoPoint handle{161, 35};
  const GeoPoint c = lengthLabelCentre(m, ViewStart, ViewKey1, handle, ViewNone);
  EXPECT_GE(c.x - kLabelHalfWidth, 21);
  EXPECT_LE(c.x + kLabelHalfWidth, 301);
  EXPECT_GE(c.y - kLabelHalfHeight, 21);
  EXPECT_LE(c.y + kLabelHalfHeight, 301);

  // A horizontal segment in the middle: the label goes to the side away from the other point.
  p.startPos = pack(30, 63);
  p.key1Pos = pack(96, 63);
  p.key2Pos = pack(63, 20);
  const RoomPositionModel mid = read(p);
  const GeoPoint centre{161, 161};
  const GeoPoint above = lengthLabelCentre(mid, ViewStart, ViewKey1, centre, ViewKey2);
  EXPECT_LT(above.y, centre.y) << "key 2 lies below";
  p.key2Pos = pack(63, 110);
  const GeoPoint below = lengthLabelCentre(read(p), ViewStart, ViewKey1, centre, ViewKey2);
  EXPECT_GT(below.y, centre.y) << "key 2 lies above";
}

// Without a third point the label sits above a level segment, whichever way it runs; near the
// field's right edge it takes the side that stays inside, and where neither does it is moved in.
TEST(LengthLabel, SideWithoutAThirdPointAndAtTheEdge) {
  MirrorParams p = trajectory();
  p.sourceX = 10;
  p.sourceY = 10;
  p.listenerX = 116;
  p.listenerY = 10;
  p.key2Time = 0;
  p.startPos = pack(30, 63);
  p.key1Pos = pack(96, 63);
  const GeoPoint centre{161, 161};
  EXPECT_LT(lengthLabelCentre(read(p), ViewStart, ViewKey1, centre, ViewNone).y, centre.y);
  p.startPos = pack(96, 63);
  p.key1Pos = pack(30, 63);
  EXPECT_LT(lengthLabelCentre(read(p), ViewStart, ViewKey1, centre, ViewNone).y, centre.y);

  // Right and to the rear (theta 315): the label's first side is to the right of the handle,
  // which would leave the field; it goes to the left.
  p.startPos = pack(100, 60);
  p.key1Pos = pack(120, 40);
  const GeoPoint nearEdge{280, 200};
  EXPECT_LT(lengthLabelCentre(read(p), ViewStart, ViewKey1, nearEdge, ViewNone).x, nearEdge.x);

  // A level segment's label at the right edge: both sides leave the field; moved inside it.
  p.startPos = pack(30, 63);
  p.key1Pos = pack(96, 63);
  const GeoPoint c = lengthLabelCentre(read(p), ViewStart, ViewKey1, {300, 161}, ViewNone);
  EXPECT_EQ(c.x, 301 - kLabelHalfWidth);
  // Both sides above the field's top: moved down inside it.
  EXPECT_EQ(lengthLabelCentre(read(p), ViewStart, ViewKey1, {161, 10}, ViewNone).y,
            21 + kLabelHalfHeight);
  // A vertical segment upwards: the label left of the handle, 12 and 10 pixels out.
  p.startPos = pack(63, 20);
  p.key1Pos = pack(63, 100);
  EXPECT_EQ(lengthLabelCentre(read(p), ViewStart, ViewKey1, {200, 100}, ViewNone),
            (GeoPoint{178, 100}));
}

TEST(Loudspeakers, BySurroundMode) {
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {0, 30, 120, 240, 330}}, {1, {0, 30, 180, 330}},
      {2, {0, 30, 120, 240, 330}}, {3, {0, 30, 120, 180, 240, 330}},
      {5, {0, 30, 330}}};
  for (const auto& [mode, directions] : cases)
    EXPECT_EQ(speakerDirections(mode), directions) << "mode " << mode;
  // Horn and box while the grid is at least 12.5 pixels; a dot in larger rooms. Facing down
  // (0), the loudspeaker lies 2.5 units of room size below the listener.
  const SpeakerShape near = speakerShape({161, 161}, 0, gridPitchOf(100));
  EXPECT_FALSE(near.round);
  EXPECT_EQ(near.horn[0].y, 161 + 50);
  EXPECT_EQ(near.horn[1].y, near.horn[0].y);
  EXPECT_GT(near.horn[2].y, near.horn[0].y) << "the horn narrows away from the listener";
  EXPECT_EQ(near.horn[3].y, near.horn[2].y);
  EXPECT_GE(near.box[0].y, near.horn[2].y) << "the box behind the horn";
  EXPECT_GT(near.box[2].y, near.box[0].y);
  const SpeakerShape far = speakerShape({161, 161}, 0, gridPitchOf(260));
  EXPECT_TRUE(far.round);
  EXPECT_EQ(far.dot, (GeoRect{160, 185, 3, 3})) << "moved back by its radius";
  EXPECT_TRUE(speakerShape({161, 161}, 0, gridPitchOf(215)).round) << "a pitch of 11 pixels";
}

// The plus-shaped area of a point and the arrow triangle against rectangles.
TEST(HitAreas, PointsAndArrowsTouchingARectangle) {
  struct Case {
    GeoRect r;
    bool point;  // the point at (100, 100)
    bool arrow;  // its arrow, facing the front (tip at (100, 79))
  };
  const Case cases[] = {
      {{107, 90, 10, 20}, true, false},   // the right arm's end inside
      {{80, 80, 40, 40}, true, true},     // around it all
      {{95, 75, 10, 8}, false, true},     // the arrow's tip only
      {{104, 104, 5, 5}, true, false},    // a corner within 7 pixels
      {{110, 110, 20, 20}, false, false},  // a corner 14 pixels away
      {{0, 0, 0, 0}, false, false},       // an empty band
      {{60, 94, 81, 6}, true, false},     // the diagonal crossing the vertical arm only
      {{103, 90, 10, 10}, true, true},    // the arrow's base corner on the band's corner
      {{105, 105, 10, 10}, true, false},  // a corner 7.07 pixels away
      {{100, 100, 0, 0}, false, false},   // an empty band on the point itself
  };
  for (const Case& c : cases) {
    EXPECT_EQ(containsObject(c.r, {100, 100}), c.point) << c.r.x << "," << c.r.y;
    EXPECT_EQ(containsArrow(c.r, {100, 100}, 180), c.arrow) << c.r.x << "," << c.r.y;
  }
  // The arrow is hit 10 to 21 pixels ahead, within its half width there.
  EXPECT_TRUE(onArrow({100, 85}, {100, 100}, 180));
  EXPECT_FALSE(onArrow({100, 92}, {100, 100}, 180));
  EXPECT_FALSE(onArrow({104, 85}, {100, 100}, 180));
  EXPECT_TRUE(onArrow({104, 90}, {100, 100}, 180)) << "at the base: 4 pixels either side";
  EXPECT_FALSE(onArrow({105, 90}, {100, 100}, 180));
  EXPECT_EQ(pixelDistance({0, 0}, {2, 2}), 2) << "truncated";
  EXPECT_TRUE(onHandle({104, 96}, {100, 100}));
  EXPECT_FALSE(onHandle({105, 100}, {100, 100}));
  EXPECT_FALSE(onHandle({100, 95}, {100, 100}));
  EXPECT_EQ(pixelDistance({3, 0}, {0, 4}), 5);
  EXPECT_TRUE(onArrow({85, 100}, {100, 100}, 90));
}

TEST(Drags, PointerUnitsAndCornerAspect) {
  EXPECT_EQ(simpleDragDelta({163, 159}, {161, 161}), (GeoPoint{1, 1}));
  EXPECT_EQ(simpleDragDelta({161 + 255, 161}, {161, 161}), (GeoPoint{127, 0}));
  struct Case {
    GeoPoint pointer;
    int signX, signY;
    std::optional<int> aspect;
  };
  const Case cases[] = {
      {{301, 301}, 1, 1, 30}, {{301, 231}, 1, 1, 20}, {{231, 301}, 1, 1, 40},
      {{21, 21}, -1, -1, 30}, {{165, 301}, 1, 1, std::nullopt}, {{300, 172}, 1, 1, 0},
      {{172, 300}, 1, 1, 60}, {{100, 100}, 1, 1, std::nullopt}, {{261, 266}, 1, 1, 31},
      {{171, 301}, 1, 1, std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(cornerAspect(c.pointer, c.signX, c.signY), c.aspect)
        << c.pointer.x << "," << c.pointer.y;
}

// The drag of a guide line projects on the start direction; a circle drag turns towards the
// present offset.
TEST(Drags, GuideLineRatioAndCircleTurn) {
  EXPECT_FLOAT_EQ(lineDragRatio({0, -40}, {0, -80}), 2.0f);
  EXPECT_NEAR(lineDragRatio({0, -40}, {30, -40}), 1.0f, 1e-5);
  EXPECT_NEAR(lineDragRatio({0, -40}, {0, 40}), -1.0f, 1e-5);
  EXPECT_EQ(circleDragTurn({40, 0}, 0), 90);
  EXPECT_EQ(circleDragTurn({0, 40}, 90), 90);
  EXPECT_EQ(circleDragTurn({40, 40}, 170), -35) << "back by 35 degrees";
  EXPECT_EQ(circleDragTurn({10, -20}, 0), 27) << "26.57 degrees, rounded";
}

// The keys along a guide line and around a guide circle, and their guards: nothing turns about a
// point at the centre, several points stop at the centre, a point at the edge goes no further.
TEST(Keys, LineAndCircleSteps) {
  MirrorParams p = trajectory();
  RoomPositionModel m = read(p);
  m.setSelected(ViewKey1, true);
  m.setSelected(ViewStart, true);
  m.setGuidePoint(ViewNone);  // about the listener at (63, 63)
  m.setStartPoint(ViewNone);
  const std::optional<float> away = lineKeyRatio(m, ViewKey1, true);
  ASSERT_TRUE(away);
  EXPECT_NE(m.lineTarget(ViewKey1, *away), m.storedUnit(ViewKey1));
  EXPECT_GT(*away, 1.0f);
  EXPECT_EQ(circleKeyStep(m, ViewKey1), 3) << "r 33: 360 / (33 pi) = 3.47";

  // Key 1 moved to the centre while the drag started elsewhere.
  p.key1Pos = pack(63, 63);
  m.takeParams(p);
  m.deriveGeometry();
  EXPECT_FALSE(lineKeyRatio(m, ViewKey1, false)) << "several points: not through the centre";
  EXPECT_TRUE(lineKeyRatio(m, ViewKey1, true)) << "but away from it";
  EXPECT_FALSE(circleKeyStep(m, ViewKey1)) << "r 0: no turn";
  for (auto [key1, step] : {std::pair{pack(64, 63), 115}, {pack(63, 83), 6}, {pack(66, 65), 38}}) {
    p.key1Pos = key1;
    m.takeParams(p);
    m.deriveGeometry();
    EXPECT_EQ(circleKeyStep(m, ViewKey1), step) << "r 1: 115, r 20: 5.73 rounds to 6";
  }
  p.key1Pos = pack(63, 63);
  m.takeParams(p);
  m.deriveGeometry();

  // One point alone passes through the centre; at the field's edge it stops.
  m.setSelected(ViewStart, false);
  m.setGuidePoint(ViewNone);
  EXPECT_TRUE(lineKeyRatio(m, ViewKey1, false));
  p.key1Pos = pack(0, 0);
  p.listenerX = 126;
  p.listenerY = 126;
  m.takeParams(p);
  m.deriveGeometry();
  m.setGuidePoint(ViewNone);
  m.setStartPoint(ViewNone);
  EXPECT_FALSE(lineKeyRatio(m, ViewKey1, true)) << "the corner: nothing further away";
  EXPECT_TRUE(lineKeyRatio(m, ViewKey1, false));
  EXPECT_EQ(lineKeyWay(-5, 3, true, true), -1) << "Right with the start on the left: inwards";
  EXPECT_EQ(lineKeyWay(-5, 3, false, true), 1) << "Up with the start above: outwards";
  EXPECT_EQ(lineKeyWay(0, 3, true, false), 0) << "Left along a vertical line: nothing";
}

// A single point that has passed through the centre is stepped from where it is: away from
// the start's side means towards the centre.
TEST(Keys, ALinePointPastTheCentre) {
  MirrorParams p = trajectory();
  p.key1Pos = pack(93, 63);
  RoomPositionModel m = read(p);
  m.setSelected(ViewKey1, true);
  m.setGuidePoint(ViewNone);
  m.setStartPoint(ViewNone);
  p.key1Pos = pack(33, 63);
  m.takeParams(p);
  m.deriveGeometry();
  const std::optional<float> ratio = lineKeyRatio(m, ViewKey1, true);
  ASSERT_TRUE(ratio);
  const GeoPoint target = m.lineTarget(ViewKey1, *ratio);
  EXPECT_GT(target.x, 33);
  EXPECT_LT(target.x, 63);

  // On a vertical line, on the start's side: away is outwards.
  p.key1Pos = pack(63, 93);
  m.takeParams(p);
  m.deriveGeometry();
  m.setGuidePoint(ViewNone);
  m.setStartPoint(ViewNone);
  p.key1Pos = pack(63, 80);
  m.takeParams(p);
  m.deriveGeometry();
  const std::optional<float> out = lineKeyRatio(m, ViewKey1, true);
  ASSERT_TRUE(out);
  EXPECT_EQ(m.lineTarget(ViewKey1, *out).y, 81);
}

struct ArrowStateCase {
  int directivity, sourceMode, listenerMode, assign;
  std::array<bool, 3> shown, active;
};

// Which arrows are drawn and which can be turned: the source's when directional (turned only
// while not facing the listener), the listener's always (turned only while not facing the
// source), the start's when the trajectory's head moves forwards.
TEST(HitAreas, ArrowsShownAndActive) {
  const ArrowStateCase cases[] = {
      {0, 0, 0, 0, {false, true, false}, {false, true, false}},
      {1, 0, 0, 0, {true, true, false}, {true, true, false}},
      {1, 2, 2, 0, {true, true, false}, {false, false, false}},
      {0, 2, 0, 0, {false, true, false}, {false, true, false}},
      {1, 1, 0, 0, {true, true, true}, {true, true, true}},
      {1, 1, 0, 2, {true, true, false}, {true, true, false}},
      {0, 0, 1, 2, {false, true, true}, {false, true, true}},
      {0, 1, 1, 1, {false, true, false}, {false, true, false}},
      {0, 0, 2, 0, {false, true, false}, {false, false, false}},
  };
  for (const ArrowStateCase& c : cases) {
    MirrorParams p = trajectory();
    p.directivity = c.directivity;
    p.sourceDirMode = c.sourceMode;
    p.listenerDirMode = c.listenerMode;
    p.assign = c.assign;
    const RoomPositionModel m = read(p);
    for (int a = 0; a < 3; ++a) {
      EXPECT_EQ(arrowShown(m, a), c.shown[size_t(a)]) << "arrow " << a << " case " << c.directivity
                                                      << c.sourceMode << c.listenerMode << c.assign;
      EXPECT_EQ(arrowActive(m, a), c.active[size_t(a)]) << "arrow " << a << " case "
                                                        << c.directivity << c.sourceMode
                                                        << c.listenerMode << c.assign;
    }
  }
  MirrorParams p = trajectory();
  p.sourceDeg = 10;
  p.listenerDeg = 20;
  p.startDeg = 30;
  const RoomPositionModel m = read(p);
  EXPECT_EQ((std::array<int, 3>{arrowDeg(m, 0), arrowDeg(m, 1), arrowDeg(m, 2)}),
            (std::array<int, 3>{10, 20, 30}));
}

// A head is also hit, and also hides what lies behind it, at its stored position; a selected
// point not at the front is hit without walking the stack.
TEST(HitAreas, StoredHeadsAndTheStack) {
  MirrorParams p = trajectory();
  p.aspect = 40;       // the listener stored at X 126 is drawn at the wall, X 91
  p.listenerX = 126;
  p.key1Pos = pack(125, 63);
  RoomPositionModel m = read(p);
  ASSERT_EQ(m.storedPixel(ViewListener), (GeoPoint{287, 161}));
  ASSERT_EQ(m.pixX[ViewKey1], 285);
  const GeoPoint pointer{288, 161};
  EXPECT_TRUE(withinObject(m, ViewListener, pointer, false)) << "at its stored position";
  EXPECT_FALSE(withinObject(m, ViewKey1, pointer, false)) << "the stored listener is nearer";
  EXPECT_TRUE(pointTouches(m, ViewListener, GeoRect{280, 150, 15, 8}))
      << "a band over the stored position only";

  RoomPositionModel stack = read(trajectory());
  stack.setSelected(ViewListener, true);
  ASSERT_EQ(stack.zOrder[0], ViewSource);
  EXPECT_TRUE(withinObject(stack, ViewListener, {161, 161}, false));
  EXPECT_EQ(stack.zOrder[0], ViewSource) << "the order unchanged";
  // Start and key 1 on one place, key 1 selected behind the start: as near as the start, hit.
  MirrorParams keys = trajectory();
  keys.key1Pos = keys.startPos;
  RoomPositionModel same = read(keys);
  same.setSelected(ViewKey1, true);
  EXPECT_TRUE(withinObject(same, ViewKey1, {same.pixX[ViewStart], same.pixY[ViewStart]}, false));
  // The selected front point: hit after a move, walked to the back by a click.
  stack.setSelected(ViewSource, true);
  EXPECT_TRUE(withinObject(stack, ViewSource, {161, 161}, true));
  EXPECT_FALSE(withinObject(stack, ViewSource, {161, 161}, false));
  EXPECT_EQ(stack.zOrder[kOrderCount - 1], ViewSource);

  // A hidden point does not block: the trajectory off, the source 2 pixels from the pointer
  // where the start would lie.
  MirrorParams off = trajectory();
  off.assign = 1;
  off.sourceY = 95;
  const RoomPositionModel hidden = read(off);
  ASSERT_EQ(hidden.pixY[ViewSource], 97);
  RoomPositionModel h = hidden;
  EXPECT_TRUE(withinObject(h, ViewSource, {161, 95}, false));

  // Only the handles drawn last are hit; an arrow not shown touches nothing.
  RoomPositionModel handles = read(trajectory());
  handles.trajectoryHandle = {GeoPoint{100, 100}, GeoPoint{50, 50}, GeoPoint{60, 60}};
  handles.handleCount = 1;
  EXPECT_EQ(handleAt(handles, {100, 100}), 0);
  EXPECT_EQ(handleAt(handles, {50, 50}), -1);
  MirrorParams front = trajectory();
  front.sourceDeg = 180;
  const GeoRect overArrow{155, 138, 12, 4};
  EXPECT_FALSE(pointTouches(read(front), ViewSource, overArrow)) << "omnidirectional";
  front.directivity = 1;
  EXPECT_TRUE(pointTouches(read(front), ViewSource, overArrow));
}

}  // namespace
