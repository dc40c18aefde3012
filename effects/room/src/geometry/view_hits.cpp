/*
 * Pointer hits and rectangle contacts are decided here with truncated pixel distances and line
 * crossings. The queries on the model read an object's drawn pixel, and for the source and
 * listener their stored pixel too, then pass it to the plain geometric tests. Except for
 * withinObject, they leave the model alone. That one may change the drawing order, so asking it
 * twice about the same click can give two answers.
 */
#include "view_hits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace roomgeo {

namespace {

constexpr int kTowardsOther = 2;  // a head's direction mode that faces the other head

size_t at(int i) { return static_cast<size_t>(i); }

// Corners in order around the rectangle, so that each entry and the next, wrapping at the end,
// form an edge; containsArrow relies on this.
std::array<GeoPoint, 4> corners(const GeoRect& r) {
  return {GeoPoint{r.left(), r.top()}, GeoPoint{r.right(), r.top()},
          GeoPoint{r.right(), r.bottom()}, GeoPoint{r.left(), r.bottom()}};
}

GeoPoint drawnPixel(const RoomPositionModel& m, int p) { return {m.pixX[at(p)], m.pixY[at(p)]}; }

}  // namespace

// Truncation widens the reach: an offset of (7, 3) is 7.6 pixels long, counts as 7 and still hits
// at kPointReach.
int pixelDistance(GeoPoint a, GeoPoint b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

bool containsObject(const GeoRect& r, GeoPoint p) {
  if (r.isEmpty()) return false;
  const GeoPoint left{p.x - kPointReach, p.y}, right{p.x + kPointReach, p.y};
  const GeoPoint up{p.x, p.y - kPointReach}, down{p.x, p.y + kPointReach};
  for (GeoPoint end : {left, right, up, down})
    if (r.contains(end)) return true;
  const GeoPoint topLeft{r.left(), r.top()}, bottomRight{r.right(), r.bottom()};
  // Both ends of an arm may lie outside while its middle runs through a narrow rectangle; the
  // diagonal catches that.
  if (isCross(left, right, topLeft, bottomRight) || isCross(up, down, topLeft, bottomRight))
    return true;
  // Covers corners lying between the arms: one at offset (5, 5) is 7.07 pixels away and counts,
  // though neither arm reaches it.
  const std::array<GeoPoint, 4> c = corners(r);
  return std::any_of(c.begin(), c.end(),
                     [&](GeoPoint q) { return pixelDistance(q, p) <= kPointReach; });
}

bool containsArrow(const GeoRect& r, GeoPoint p, int deg) {
  if (r.isEmpty()) return false;
  const std::array<GeoPoint, 3> t = arrowTriangle(p, deg);
  if (std::any_of(t.begin(), t.end(), [&](GeoPoint q) { return r.contains(q); })) return true;
  const std::array<GeoPoint, 4> c = corners(r);
  for (size_t i = 0; i < t.size(); ++i)
    for (size_t k = 0; k < c.size(); ++k)
      if (isCross(t[i], t[(i + 1) % t.size()], c[k], c[(k + 1) % c.size()])) return true;
  return false;
}

// Turns the pointer's offset so that the arrow points along +y. The half width there falls from 4
// at y = 10 to 0 at y = 21.
bool onArrow(GeoPoint pointer, GeoPoint p, int direction) {
  const GeoPoint r = getRotatePoint(static_cast<float>(pointer.x - p.x),
                                    static_cast<float>(pointer.y - p.y), 180 - direction);
  return r.y >= 10 && r.y <= 21 && std::abs(r.x) <= static_cast<int>((21 - r.y) / 2.75);
}

bool onHandle(GeoPoint pointer, GeoPoint centre) {
  return std::abs(pointer.x - centre.x) <= kHandleHalf &&
         std::abs(pointer.y - centre.y) <= kHandleHalf;
}

bool arrowShown(const RoomPositionModel& m, int arrow) {
  switch (arrow) {
    case 0: return m.directivity != 0;
    case 1: return true;
    case 2: return m.visible[ViewStart] && m.trajectoryHeadForward();
    default: return false;
  }
}

// Narrower than arrowShown: a head set to face the other one may still have its arrow drawn, but
// it cannot be turned by hand.
bool arrowActive(const RoomPositionModel& m, int arrow) {
  switch (arrow) {
    case 0: return m.directivity != 0 && m.sourceDirMode != kTowardsOther;
    case 1: return m.listenerDirMode != kTowardsOther;
    case 2: return arrowShown(m, 2);
    default: return false;
  }
}

GeoPoint arrowObject(const RoomPositionModel& m, int arrow) {
  return drawnPixel(m, arrow == 2 ? ViewStart : arrow);
}

int arrowDeg(const RoomPositionModel& m, int arrow) {
  return arrow == 0 ? m.sourceDeg : arrow == 1 ? m.listenerDeg : m.startDeg;
}

// Numbered row by row, unlike corners(). Where handles overlap in a small room, the lowest number
// wins.
int cornerAt(const RoomPositionModel& m, GeoPoint pointer) {
  const GeoRect& r = m.roomRect;
  const GeoPoint c[4] = {{r.left(), r.top()}, {r.right(), r.top()}, {r.left(), r.bottom()},
                         {r.right(), r.bottom()}};
  for (int i = 0; i < 4; ++i)
    if (onHandle(pointer, c[i])) return i;
  return -1;
}

int handleAt(const RoomPositionModel& m, GeoPoint pointer) {
  for (int i = 0; i < m.handleCount; ++i)
    if (onHandle(pointer, m.trajectoryHandle[at(i)])) return i;
  return -1;
}

bool withinObject(RoomPositionModel& m, ViewObject o, GeoPoint pointer, bool movedSincePress) {
  if (o < ViewSource || o > ViewKey2 || !m.visible[at(o)]) return false;
  // Stands for no rival: a hit needs d <= 7, so 400 can neither refuse one nor equal d below.
  int nearest = 400;
  for (ViewObject other : m.zOrder) {
    if (other == o || other > ViewKey2 || !m.visible[at(other)]) continue;
    nearest = std::min(nearest, pixelDistance(pointer, drawnPixel(m, other)));
    if (other <= ViewListener)
      nearest = std::min(nearest, pixelDistance(pointer, m.storedPixel(other)));
  }
  int d = pixelDistance(pointer, drawnPixel(m, o));
  bool hit = d <= nearest && d <= kPointReach;
  if (!hit && o <= ViewListener) {
    d = pixelDistance(pointer, m.storedPixel(o));
    hit = d <= nearest && d <= kPointReach;
  }
  if (!hit) return false;
  // d equals nearest only if another visible point is exactly as near. Refusing the hit here lets
  // that point take the click; with movedSincePress set, the order stays as it is.
  if (!movedSincePress && m.selected[at(o)] && m.zOrder[0] == o && d == nearest) {
    m.behindViewObjectOrder(o);
    return false;
  }
  return true;
}

bool pointTouches(const RoomPositionModel& m, int p, const GeoRect& r) {
  if (!m.visible[at(p)]) return false;
  if (containsObject(r, drawnPixel(m, p))) return true;
  if (p <= ViewListener && containsObject(r, m.storedPixel(p))) return true;
  // Keys yield -1, which must be ruled out before the arrow queries, since arrowDeg answers other
  // numbers with the start's direction.
  const int arrow = arrowOfPoint(p);
  return arrow >= 0 && arrowShown(m, arrow) && containsArrow(r, arrowObject(m, arrow),
                                                              arrowDeg(m, arrow));
}

}  // namespace roomgeo
