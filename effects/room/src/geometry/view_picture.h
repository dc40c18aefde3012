// What the position view draws, computed in plain C++ from its model: the grid, the trajectory's
// segments and spline points, the distance and angle figures of the information bar, the place of
// a segment's distance label, and the loudspeakers around the listener. The view (CRoomERPosition
// View) only paints these.
#pragma once

#include "room_model.h"

#include <optional>
#include <vector>

namespace roomgeo {

// ---- Grid ------------------------------------------------------------------------------------
// One line of the grid: light inside the room, dark outside it.
struct GridLine {
  GeoPoint from;
  GeoPoint to;
  bool light;
  friend bool operator==(const GridLine&, const GridLine&) = default;
};
// One line per unit of room size either side of the centre, out to the field's edge (the centre
// lines are the centre cross's, not the grid's): vertical lines left or right of the room dark
// over the field's height; one inside it light between the room's edges and, when the room is
// less than the field high, dark above and below; a line on the room's edge only the dark parts.
// Horizontal lines the same with the axes exchanged.
std::vector<GridLine> gridLines(const GeoRect& room, float pitch);

// ---- Trajectory --------------------------------------------------------------------------------
// A segment of the drawn trajectory between two points, with the spline's neighbour points,
// whether it may be a spline, and whether its distance label is shown (beside the segment, away
// from labelOther, ViewNone when there is no third point).
struct TrajectorySegment {
  int from;
  int to;
  int prev;
  int next;
  bool curved;
  bool labelled;
  int labelOther;
};
// The segments the trajectory shows: start to key 2 or start to key 1, straight, when only one
// key is visible; start, key 1, key 2 (and back to start when it loops), splines when the
// trajectory is smooth, when both are; none while the trajectory is off. A label shows while one
// of its segment's ends is selected.
std::vector<TrajectorySegment> trajectorySegments(const RoomPositionModel& m);

// The points of one spline segment from `from` to `to` (Catmull-Rom through prev and next):
// n = trunc(length / 10) * 2 points, limited to 2 .. 50, at t = i / n; the segment is drawn as
// lines through them and on to `to`. handle: the point at i = n / 2.
struct SplineSegment {
  std::vector<GeoPoint> points;
  GeoPoint handle;
};
SplineSegment splineSegment(GeoPoint from, GeoPoint to, GeoPoint prev, GeoPoint next);

// ---- Figures ------------------------------------------------------------------------------------
// The distance of two unit positions in hundredths of the room-size unit, as the console computes
// it for the room scale: 126 units at scale 0 are 358 (3.58).
int roomDistance(int scale, GeoPoint a, GeoPoint b);
// The angle between the facing of an object at a looking in direction deg and the direction
// from a to b, -180 .. 179 (0: b straight ahead).
int relativeAngle(GeoPoint a, int deg, GeoPoint b);

// The information bar: the two points it compares (left and right tags), their distance and the
// angle each one's facing makes with the other (none for a key point, or when they coincide).
struct InfoBar {
  int left;
  int right;
  int distance;
  std::optional<int> leftAngle;
  std::optional<int> rightAngle;
};
InfoBar infoBar(const RoomPositionModel& m);

// Where the distance label of the segment a-b sits (its centre; the label covers 12 pixels either
// side and 5 above and below): beside the handle, on the side away from `other` (ViewNone: by the
// segment's direction), or on the other side when that one leaves the field or covers less of the
// points and arrows; then moved inside the field.
GeoPoint lengthLabelCentre(const RoomPositionModel& m, int a, int b, GeoPoint handle, int other);
inline constexpr int kLabelHalfWidth = 12;
inline constexpr int kLabelHalfHeight = 5;

// ---- Loudspeakers -------------------------------------------------------------------------------
// The directions of the loudspeakers around the listener relative to its own, by surround mode:
// 0, 30 and 330 always; 120 and 240 for stereo and 5-1, 180 for 3-1, 120, 180 and 240 for 6-1.
std::vector<int> speakerDirections(int surroundMode);

// A loudspeaker 2.5 units of room size from the listener at `at` in direction deg: a horn and a
// box (both four corners) at the grid's size, or, in a room too large to show them (grid pitch
// below 12.5 pixels), a round dot in the rectangle `dot`.
struct SpeakerShape {
  bool round;
  std::array<GeoPoint, 4> horn;
  std::array<GeoPoint, 4> box;
  GeoRect dot;
};
SpeakerShape speakerShape(GeoPoint at, int deg, float pitch);

}  // namespace roomgeo
