/*
 * Turns the position model into lines, points, figures and rectangles ready for painting. Grid and
 * loudspeakers depend on plain sizes and angles, while the trajectory, information bar and labels
 * read positions and selection from the model. A trajectory segment carries the neighbour points
 * that splineSegment needs, and the spline's handle can in turn anchor lengthLabelCentre, which
 * asks pointTouches what a label would cover. Nothing here changes the model. Unit positions serve
 * distances and angles; pixel positions serve placement.
 */
#include "view_picture.h"

#include "firmware_maths.h"
#include "view_hits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace roomgeo {

namespace {

constexpr int kAssignSource = 0;
constexpr int kAssignListener = 2;
constexpr int kPlaybackLoop = 2;
constexpr int kFieldLow = 21;
constexpr int kFieldHigh = 301;
// Both end pixels count: 301 - 21 + 1.
constexpr int kFieldSize = 281;

size_t at(int i) { return static_cast<size_t>(i); }

GeoPoint unitsOf(const RoomPositionModel& m, int p) { return {m.posX[at(p)], m.posY[at(p)]}; }

int rounded(float v) { return static_cast<int>(std::trunc(v + 0.5f)); }

// The grid lines at pixel pos of one axis, the room spanning low .. high on it and acrossLow ..
// acrossHigh (roomLength long) on the other; point(pos, across) makes a line's end.
template <typename MakePoint>
void linesAt(std::vector<GridLine>& out, int pos, int low, int high, int roomLength,
             MakePoint point, int acrossLow, int acrossHigh) {
  if (pos < low || pos > high) {
    out.push_back({point(pos, kFieldLow), point(pos, kFieldHigh), false});
    return;
  }
  // On the room's edge no light line is added; inside, it stops one pixel short of the edges at
  // both ends.
  if (pos > low && pos < high)
    out.push_back({point(pos, acrossLow + 1), point(pos, acrossHigh - 1), true});
  // A room filling the field has no outside part: with acrossLow at 21 the dark piece would run
  // from 21 back to 20.
  if (roomLength < kFieldSize) {
    out.push_back({point(pos, kFieldLow), point(pos, acrossLow - 1), false});
    out.push_back({point(pos, acrossHigh + 1), point(pos, kFieldHigh), false});
  }
}

}  // namespace

std::vector<GridLine> gridLines(const GeoRect& room, float pitch) {
  std::vector<GridLine> lines;
  // Written as a negation so that NaN is refused along with zero and negative pitches; with a
  // pitch of 0 the loops below would never end.
  if (!(pitch > 0.0f)) return lines;
  const auto vertical = [](int pos, int across) { return GeoPoint{pos, across}; };
  const auto horizontal = [](int pos, int across) { return GeoPoint{across, pos}; };
  const auto both = [&](float position) {
    const int pos = rounded(position);
    linesAt(lines, pos, room.left(), room.right(), room.h, vertical, room.top(), room.bottom());
    linesAt(lines, pos, room.top(), room.bottom(), room.w, horizontal, room.left(), room.right());
  };
  const auto centre = static_cast<float>(kCentrePixel);
  // The position advances unrounded and is rounded per line, so a pitch of 12.5 steps by 12.5, 25,
  // 37.5 without the rounding adding up.
  for (float position = centre - pitch; position >= kFieldLow; position -= pitch) both(position);
  for (float position = centre + pitch; position <= kFieldHigh; position += pitch) both(position);
  return lines;
}

std::vector<TrajectorySegment> trajectorySegments(const RoomPositionModel& m) {
  std::vector<TrajectorySegment> segments;
  if (!m.visible[ViewStart]) return segments;
  const auto picked = [&](int a, int b) { return m.selected[at(a)] || m.selected[at(b)]; };
  const bool key1 = m.visible[ViewKey1], key2 = m.visible[ViewKey2];
  if (key1 != key2) {
    const int key = key1 ? ViewKey1 : ViewKey2;
    segments.push_back({ViewStart, key, ViewStart, key, false, picked(ViewStart, key), ViewNone});
  } else if (key1 && key2) {
    const bool curved = m.smooth != 0;
    const auto add = [&](int from, int to, int prev, int next, int other) {
      segments.push_back({from, to, prev, next, curved, picked(from, to), other});
    };
    if (m.playback == kPlaybackLoop) {
      // In a loop the third point comes both before and after every segment, so it serves as prev
      // and next alike.
      add(ViewStart, ViewKey1, ViewKey2, ViewKey2, ViewKey2);
      add(ViewKey1, ViewKey2, ViewStart, ViewStart, ViewStart);
      add(ViewKey2, ViewStart, ViewKey1, ViewKey1, ViewKey1);
    } else {
      // At an open end the missing neighbour is replaced by the segment's own far point. The
      // spline's tangent there, half of to - prev or of next - from, thus becomes zero.
      add(ViewStart, ViewKey1, ViewKey1, ViewKey2, ViewKey2);
      add(ViewKey1, ViewKey2, ViewStart, ViewKey1, ViewStart);
    }
  }
  return segments;
}

SplineSegment splineSegment(GeoPoint from, GeoPoint to, GeoPoint prev, GeoPoint next) {
  const float dx = static_cast<float>(to.x - from.x), dy = static_cast<float>(to.y - from.y);
  // Doubling after truncation keeps n even, and both limits are even, so i = n / 2 always occurs
  // and lies at t = 0.5. A length of 47 gives 8 points, one of 5 gives 2.
  const int n = std::clamp(static_cast<int>(std::sqrt(dx * dx + dy * dy) / 10.0f) * 2, 2, 50);
  SplineSegment segment;
  segment.points.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    // Catmull-Rom weights, which add up to 1 for every t; at t = 0 all the weight is on from, so
    // the first point is from itself.
    const float wPrev = -t * (t - 1) * (t - 1) / 2;
    const float wFrom = (3 * t * t - 2 * t - 2) * (t - 1) / 2;
    const float wTo = (-3 * t * t + 4 * t + 1) * t / 2;
    const float wNext = t * t * (t - 1) / 2;
    const float x = wPrev * prev.x + wFrom * from.x + wTo * to.x + wNext * next.x;
    const float y = wPrev * prev.y + wFrom * from.y + wTo * to.y + wNext * next.y;
    segment.points.push_back({rounded(x), rounded(y)});
    // Truncated where the points are rounded: x = 10.6 gives a point at 11 but a handle at 10.
    if (i == n / 2) segment.handle = {static_cast<int>(x), static_cast<int>(y)};
  }
  return segment;
}

// Fixed-point arithmetic: k is 182 at scale 0, so 126 units along one axis give (126 * 182 + 32)
// >> 6 = 358. Each axis is rounded before the length is taken, so reordering the steps can change
// the last digit.
int roomDistance(int scale, GeoPoint a, GeoPoint b) {
  const int k = (scale * 585 + 23400) >> 7;
  return getLengthFirmware((std::abs(a.x - b.x) * k + 32) >> 6, (std::abs(a.y - b.y) * k + 32) >> 6);
}

int relativeAngle(GeoPoint a, int deg, GeoPoint b) {
  const int theta = getDegFirmware(a.y - b.y, a.x - b.x);
  // The sum can be negative, hence floorMod: -20 becomes 340 and then 160, where % would leave
  // -200, outside the range.
  return floorMod(630 - deg - theta, 360) - 180;
}

InfoBar infoBar(const RoomPositionModel& m) {
  InfoBar bar{ViewListener, ViewSource, 0, {}, {}};
  // Replaces one end of the default listener and source pair, as assign selects; with other assign
  // values the default pair stays.
  const auto pairWith = [&](int point) {
    if (m.assign == kAssignSource) bar = {ViewListener, point, 0, {}, {}};
    if (m.assign == kAssignListener) bar = {point, ViewSource, 0, {}, {}};
  };
  if (m.activeObject == ViewStartArrow) {
    pairWith(ViewStart);
  } else if (m.selectedCount == 1) {
    // Starts after the heads, so a single selected source or listener keeps the default pair.
    for (int p = ViewStart; p <= ViewKey2; ++p)
      if (m.selected[at(p)]) pairWith(p);
  }
  // Must follow the pairing and precede the angles, which are left out when this distance is 0.
  bar.distance = roomDistance(m.scale, unitsOf(m, bar.left), unitsOf(m, bar.right));
  const auto angle = [&](int p, int q) -> std::optional<int> {
    if (p > ViewStart || bar.distance <= 0) return std::nullopt;
    const int deg = p == ViewSource ? m.sourceDeg : p == ViewListener ? m.listenerDeg : m.startDeg;
    return relativeAngle(unitsOf(m, p), deg, unitsOf(m, q));
  };
  bar.leftAngle = angle(bar.left, bar.right);
  bar.rightAngle = angle(bar.right, bar.left);
  return bar;
}

GeoPoint lengthLabelCentre(const RoomPositionModel& m, int a, int b, GeoPoint handle, int other) {
  const GeoPoint ua = unitsOf(m, a), ub = unitsOf(m, b);
  const int theta = getDegFirmware(ub.y - ua.y, ub.x - ua.x);
  const int d = (630 - theta) % 360 - 180;
  // Turning the offset from a to the third point by -d lines the segment up with the vertical
  // axis, so the sign of x tells on which side that point lies.
  const bool flip = other == ViewNone
                        ? d < 0
                        : getRotatePoint(static_cast<float>(m.pixX[at(other)] - m.pixX[at(a)]),
                                         static_cast<float>(m.pixY[at(other)] - m.pixY[at(a)]), -d)
                                  .x > 0;
  // Extra sideways room, as the label is wider than high: at d = 0 its centre sits 12 + 10 = 22
  // pixels beside the handle, at d = 90 it is moved 12 pixels vertically.
  const int e = getRotatePoint(10, 0, -d).x;
  const GeoPoint before = handle + getRotatePoint(-12, 0, d) - GeoPoint{e, 0};
  const GeoPoint after = handle + getRotatePoint(12, 0, d) + GeoPoint{e, 0};
  const GeoPoint first = flip ? before : after;
  const GeoPoint second = flip ? after : before;
  const auto box = [](GeoPoint c) {
    return GeoRect{c.x - kLabelHalfWidth, c.y - kLabelHalfHeight, 2 * kLabelHalfWidth + 1,
                   2 * kLabelHalfHeight + 1};
  };
  const auto inField = [&](GeoPoint c) {
    const GeoRect r = box(c);
    return m.fieldRect.contains({r.left(), r.top()}) && m.fieldRect.contains({r.right(), r.bottom()});
  };
  const auto covers = [&](GeoPoint c) {
    for (int p = 0; p < kPointCount; ++p)
      if (pointTouches(m, p, box(c))) return true;
    return false;
  };
  GeoPoint chosen = first;
  // The field takes precedence over covering. If both places cover something, the first is kept;
  // the second may itself leave the field, which the clamping below corrects.
  if (!inField(first))
    chosen = second;
  else if (covers(first) && !covers(second))
    chosen = second;
  const GeoRect& f = m.fieldRect;
  // std::clamp needs low <= high, so the field must be at least as large as the label.
  chosen.x = std::clamp(chosen.x, f.left() + kLabelHalfWidth, f.right() - kLabelHalfWidth);
  chosen.y = std::clamp(chosen.y, f.top() + kLabelHalfHeight, f.bottom() - kLabelHalfHeight);
  return chosen;
}

std::vector<int> speakerDirections(int surroundMode) {
  std::vector<int> directions{0, 30};
  switch (surroundMode) {
    case 0:
    case 2: directions.insert(directions.end(), {120, 240}); break;
    case 1: directions.push_back(180); break;
    case 3: directions.insert(directions.end(), {120, 180, 240}); break;
    default: break;
  }
  // Appended last to keep the directions ascending; an unlisted mode gives just 0, 30 and 330.
  directions.push_back(330);
  return directions;
}

SpeakerShape speakerShape(GeoPoint centre, int deg, float pitch) {
  // Shape sizes are given for a pitch of 50, where s is 1 and the horn starts 125 pixels out.
  const float s = pitch / 50.0f;
  const float r = -2.5f * pitch;
  const auto turned = [&](float fx, float fy) { return centre + getRotatePoint(fx, fy, deg); };
  SpeakerShape shape{};
  shape.round = s < 0.25f;
  if (!shape.round) {
    shape.horn = {turned(-13.25f * s, r), turned(13.25f * s, r), turned(5 * s, r - 8.5f * s),
                  turned(-5 * s, r - 8.5f * s)};
    shape.box = {turned(-5 * s, r - 9.5f * s), turned(5 * s, r - 9.5f * s),
                 turned(5 * s, r - 14.5f * s), turned(-5 * s, r - 14.5f * s)};
    return shape;
  }
  // Used twice: along the turned axis it pushes the dot outwards, then unturned it shifts the
  // rectangle's top left corner. At a pitch of 10 it is -1.6 and the dot is 4 pixels wide.
  const float c = -8 * s;
  const GeoPoint q = getRotatePoint(0, r + c, deg);
  const int size = static_cast<int>(20 * s);
  shape.dot = {static_cast<int>(std::trunc(c + centre.x + q.x + 0.5f)),
               static_cast<int>(std::trunc(centre.y + q.y + c + 0.5f)), size, size};
  return shape;
}

}  // namespace roomgeo
