// Where the pointer hits the position view's objects, in pixels (the pointer against the drawn
// positions), and whether an object's picture touches a rectangle (the rubber band, a distance
// label). Plain C++ over the view's model.
#pragma once

#include "room_model.h"

namespace roomgeo {

// A point is hit within this many pixels (truncated distance) of its position.
inline constexpr int kPointReach = 7;
// A room corner or trajectory handle is hit inside the 9 x 9 square about it.
inline constexpr int kHandleHalf = 4;

// The Euclidean distance of two pixels, truncated.
int pixelDistance(GeoPoint a, GeoPoint b);

// Whether the plus-shaped hit area of a point at p (arms 7 pixels long) touches r: an arm's end
// inside r, an arm crossing r's diagonal from top left to bottom right, or a corner of r within
// 7 pixels of p.
bool containsObject(const GeoRect& r, GeoPoint p);
// Whether the arrow of an object at p facing deg touches r: a corner of the triangle inside r, or
// one of its edges crossing one of r's.
bool containsArrow(const GeoRect& r, GeoPoint p, int deg);

// Whether the pointer lies on the arrow of an object at p facing direction: 10 to 21 pixels
// ahead, within the triangle's half width there.
bool onArrow(GeoPoint pointer, GeoPoint p, int direction);
// Whether the pointer lies in the 9 x 9 square about centre.
bool onHandle(GeoPoint pointer, GeoPoint centre);

// Whether the arrow of source (0), listener (1) or start (2) can be hit and turned: the source's
// when it is directional and not turned towards the listener, the listener's when it is not
// turned towards the source, the start's when the trajectory's head moves forwards.
bool arrowActive(const RoomPositionModel& m, int arrow);
// Whether the arrow of source, listener or start is drawn (and so covers what lies under it).
bool arrowShown(const RoomPositionModel& m, int arrow);
// The drawn position and the direction of an arrow's object.
GeoPoint arrowObject(const RoomPositionModel& m, int arrow);
int arrowDeg(const RoomPositionModel& m, int arrow);
// The arrow of point p (source 0, listener 1, start 2); -1 for the keys.
inline int arrowOfPoint(int p) { return p <= ViewStart ? p : -1; }

// The room corner under the pointer, 0 .. 3 (top left, top right, bottom left, bottom right);
// -1 for none.
int cornerAt(const RoomPositionModel& m, GeoPoint pointer);
// The trajectory handle under the pointer, 0 .. handleCount - 1; -1 for none.
int handleAt(const RoomPositionModel& m, GeoPoint pointer);

// Whether the pointer hits point o: o is visible and the pointer lies within 7 pixels of its drawn
// position, or of a head's stored position, and no other visible point lies nearer. Clicking a
// stack of points without moving walks through it: when o is selected, at the front and another
// point is just as near, o goes to the back of the drawing order and is not hit.
bool withinObject(RoomPositionModel& m, ViewObject o, GeoPoint pointer, bool movedSincePress);

// Whether point p's picture (its drawn position, a head's stored one too, and its arrow where
// shown) touches r.
bool pointTouches(const RoomPositionModel& m, int p, const GeoRect& r);

}  // namespace roomgeo
