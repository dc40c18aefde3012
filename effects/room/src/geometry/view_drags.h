// The pointer's and the keys' arithmetic of the position view's drags, in plain C++: a pointer
// displacement in parameter units, the room aspect of a dragged corner, the ratio of a guide-line
// drag, the turn of a guide-circle drag, and the steps of the arrow keys along a guide line or
// around a guide circle.
#pragma once

#include "room_model.h"

#include <optional>

namespace roomgeo {

// The pixel displacement pointer - origin in parameter units, rounded, y reversed (up is +).
GeoPoint simpleDragDelta(GeoPoint pointer, GeoPoint origin);

// The aspect a room corner dragged to the pointer asks for, 0 .. 60 (30 for a square offset from
// the centre, 20 twice as far out horizontally, 40 vertically); signX, signY: the grabbed
// corner's quadrant. None within 10 pixels of the centre lines on the corner's side.
std::optional<int> cornerAspect(GeoPoint pointer, int signX, int signY);

// A guide-line drag: start, the dragged object's drag start minus the guide centre (pixels);
// now, its present offset. The projection of now on the start direction as a ratio of the start
// distance.
float lineDragRatio(GeoPoint start, GeoPoint now);
// A guide-circle drag: the turn, -180 .. 179 degrees clockwise, from angleNow to the direction
// of the present offset now about the guide centre.
int circleDragTurn(GeoPoint now, int angleNow);

// The arrow keys along a guide line: the ratio that moves the model's frontmost selected point
// one unit away from (away) or towards the guide centre, from its present position; none when
// the point lies at the centre, the key does not run along its line, or no further unit lies
// inside 0 .. 126 (several points stop at the centre, a single one passes it). Positions that
// round to the present one are stepped over half a unit at a time, a bounded number of times.
std::optional<float> lineKeyRatio(const RoomPositionModel& m, int point, bool away);
// Which way an arrow key runs along the line of a point whose drag start lies at (sx, sy) from
// the guide centre (units, y up): +1 away from the centre, -1 towards it, 0 not along the line.
// horizontal: Left or Right; positive: Up or Right.
int lineKeyWay(int sx, int sy, bool horizontal, bool positive);
// The arrow keys around a guide circle: the whole degrees of about two units of arc at the
// point's present distance r from the centre, at least 1; none when r is below 1 unit (the point
// lies at the centre, nothing turns).
std::optional<int> circleKeyStep(const RoomPositionModel& m, int point);

}  // namespace roomgeo
