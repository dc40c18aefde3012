// Points, rectangles and the two plane routines of the room view's integer geometry, in plain
// C++ (no toolkit types): the view converts at its edge. Pixel coordinates grow to the right and
// downwards; a rectangle is its top-left corner and its size, its right and bottom edges being
// x + w - 1 and y + h - 1 as the toolkit counts them.
#pragma once

namespace roomgeo {

struct GeoPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const GeoPoint&, const GeoPoint&) = default;
  friend GeoPoint operator+(GeoPoint a, GeoPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend GeoPoint operator-(GeoPoint a, GeoPoint b) { return {a.x - b.x, a.y - b.y}; }
};

struct GeoRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int left() const { return x; }
  int top() const { return y; }
  int right() const { return x + w - 1; }
  int bottom() const { return y + h - 1; }
  bool isEmpty() const { return w <= 0 || h <= 0; }
  bool contains(GeoPoint p) const {
    return !isEmpty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
  }
  friend bool operator==(const GeoRect&, const GeoRect&) = default;
};

// The remainder of a by m (m > 0) taken non-negative: 0 .. m - 1 also for a negative a.
inline int floorMod(int a, int m) {
  const int r = a % m;
  return r < 0 ? r + m : r;
}

// The offset (fx, fy) turned for an object direction of deg degrees, in single precision:
// alpha = (360 - deg) * pi / 180 + atan2(-fx, -fy), r = |(fx, fy)|, the result
// (sin(alpha) * r, r * cos(alpha)) with each coordinate rounded half away from zero. deg 0 gives
// (-fx, -fy); a larger deg turns the result clockwise on the screen.
GeoPoint getRotatePoint(float fx, float fy, int deg);

// Whether the segments a-b and c-d cross. The four cross products are taken as doubles; the
// segments do not cross when c and d lie strictly on one side of a-b, or a and b strictly on one
// side of c-d (a product of the two above 1e-6). A segment end on the other segment counts as a
// crossing, unless both products are exactly 0 (collinear segments, or segments sharing an end).
bool isCross(GeoPoint a, GeoPoint b, GeoPoint c, GeoPoint d);

}  // namespace roomgeo
