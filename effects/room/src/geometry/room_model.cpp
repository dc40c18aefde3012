/*
 * Turns the parameter values read into what the view shows and plans the drags made on it. A read
 * runs takeParams, then turnHead for the heads, then deriveGeometry, because each step uses what
 * the one before stored. Heads exist twice, as stored (raw) and as held inside the room (pos), and
 * which one counts depends on activeObject. Moves start from setGuidePoint, which picks the
 * centre, and setStartPoint, which freezes the drag start; the plan functions then compute targets
 * from that start without changing the model.
 */
#include "room_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace roomgeo {

// surroundMode has no row because it belongs to another element. The array size is fixed at 20, so
// a row removed without lowering it leaves an entry with a null member pointer.
const std::array<MirrorField, 20> kMirrorFields = {{
    {1, &MirrorParams::sourceX},
    {2, &MirrorParams::sourceY},
    {3, &MirrorParams::sourceDeg},
    {4, &MirrorParams::directivity},
    {5, &MirrorParams::listenerX},
    {6, &MirrorParams::listenerY},
    {7, &MirrorParams::listenerDeg},
    {9, &MirrorParams::scale},
    {10, &MirrorParams::aspect},
    {13, &MirrorParams::sourceDirMode},
    {14, &MirrorParams::listenerDirMode},
    {18, &MirrorParams::startDeg},
    {19, &MirrorParams::assign},
    {20, &MirrorParams::playback},
    {22, &MirrorParams::key1Time},
    {23, &MirrorParams::key2Time},
    {24, &MirrorParams::smooth},
    {30, &MirrorParams::startPos},
    {31, &MirrorParams::key1Pos},
    {32, &MirrorParams::key2Pos},
}};

namespace {

constexpr int kForwardMode = 1;
constexpr int kAssignSource = 0;
// Off lies between the two heads' values, so assign is neither a truth value nor a head index.
constexpr int kAssignOff = 1;
constexpr int kAssignListener = 2;

bool inUnits(int x, int y) { return x >= 0 && x <= kMaxUnit && y >= 0 && y <= kMaxUnit; }

size_t at(int i) { return static_cast<size_t>(i); }

}  // namespace

RoomPositionModel::RoomPositionModel() = default;

// ---- Reading the parameters ------------------------------------------------------------------

void RoomPositionModel::takeParams(const MirrorParams& params) {
  // Replaces only the MirrorParams base; selection, guide and drag state survive a read.
  static_cast<MirrorParams&>(*this) = params;
  posX[0] = std::min(params.sourceX, kMaxUnit);
  posY[0] = std::min(params.sourceY, kMaxUnit);
  posX[1] = std::min(params.listenerX, kMaxUnit);
  posY[1] = std::min(params.listenerY, kMaxUnit);
  const int packed[3] = {params.startPos, params.key1Pos, params.key2Pos};
  for (int i = 0; i < 3; ++i) {
    // For example, 8064 unpacks to X 63 and Y 63, as 63 * 127 + 63 = 8064.
    posX[at(2 + i)] = packed[i] / kPackFactor;
    posY[at(2 + i)] = packed[i] % kPackFactor;
  }
  // The stored positions are kept apart because deriveGeometry overwrites the heads' posX and posY
  // with values clamped to the room.
  for (int h = 0; h < kHeadCount; ++h) {
    rawX[at(h)] = posX[at(h)];
    rawY[at(h)] = posY[at(h)];
  }
}

std::optional<int> RoomPositionModel::turnHead(int head, bool consoleTurns) {
  HeadHistory& past = history[at(head)];
  // A reference into the mirror, so a turn is already in place when deriveGeometry builds the
  // arrows.
  int& direction = head == 0 ? sourceDeg : listenerDeg;
  const int mode = head == 0 ? sourceDirMode : listenerDirMode;
  const int x = rawX[at(head)], y = rawY[at(head)];
  std::optional<int> turned;
  if (!consoleTurns && mode == kForwardMode) turned = autoDirection(past, x, y, direction);
  if (turned) direction = *turned;
  // Remembered after autoDirection has run, so that the history it gets does not yet hold this
  // position. It is also remembered when no turn was tried, which keeps the history current for a
  // later change of mode.
  past.remember(x, y);
  return turned;
}

void RoomPositionModel::deriveGeometry() {
  gridPitch = gridPitchOf(scale);
  const RoomShape room = roomShape(aspect);
  roomRect = room.rect;
  roomHalfX = room.halfX;
  roomHalfY = room.halfY;
  for (int h = 0; h < kHeadCount; ++h) {
    // Clamping starts from the raw position each time, so a head pushed in by a narrow room
    // returns when the room widens. Aspect 0 has a Y half extent of 10 and holds the heads in Y 53
    // .. 73. Trajectory points are not clamped.
    posX[at(h)] = std::clamp(rawX[at(h)], kCentreUnit - roomHalfX, kCentreUnit + roomHalfX);
    posY[at(h)] = std::clamp(rawY[at(h)], kCentreUnit - roomHalfY, kCentreUnit + roomHalfY);
    rawPixX[at(h)] = unitToPixelX(rawX[at(h)]);
    rawPixY[at(h)] = unitToPixelY(rawY[at(h)]);
  }
  for (int p = 0; p < kPointCount; ++p) {
    pixX[at(p)] = unitToPixelX(posX[at(p)]);
    pixY[at(p)] = unitToPixelY(posY[at(p)]);
  }
  const bool trajectory = assign != kAssignOff;
  visible[ViewStart] = trajectory;
  visible[ViewKey1] = trajectory && key1Time != 0;
  // Key 2 shows when its time differs from key 1's: times 0 and 40 show key 2 alone, 40 and 40 key
  // 1 alone, 0 and 0 neither.
  visible[ViewKey2] = trajectory && (key1Time == 0 ? key2Time != 0 : key2Time != key1Time);
  // Goes through setSelected so that selectedCount stays right.
  for (int p = ViewStart; p <= ViewKey2; ++p)
    if (!visible[at(p)]) setSelected(p, false);

  // Cleared first, since an arrow that is not set below must read as all (0, 0).
  arrow = {};
  const auto pixel = [this](int p) { return GeoPoint{pixX[at(p)], pixY[at(p)]}; };
  if (directivity != 0) arrow[0] = arrowTriangle(pixel(ViewSource), sourceDeg);
  arrow[1] = arrowTriangle(pixel(ViewListener), listenerDeg);
  if (visible[ViewStart] && trajectoryHeadForward())
    arrow[2] = arrowTriangle(pixel(ViewStart), startDeg);
  valuesValid = true;
}

PointPositions RoomPositionModel::positions() const {
  PointPositions now;
  for (int p = 0; p < kPointCount; ++p) {
    // Compares stored positions, so a head that only shifts on screen because the room shrank does
    // not count as moved.
    const GeoPoint u = storedUnit(p);
    now.x[at(p)] = u.x;
    now.y[at(p)] = u.y;
  }
  return now;
}

void RoomPositionModel::followChanges(const PointPositions& before) {
  const PointPositions now = positions();
  for (int p = 0; p < kPointCount; ++p) {
    if (isDragged(p)) continue;
    if (now.x[at(p)] == before.x[at(p)] && now.y[at(p)] == before.y[at(p)]) continue;
    // Called for unselected points too, because a head that moved may be the guide centre. It must
    // come before setStartPoint, which measures the pointer's angle about that centre.
    setGuidePoint(static_cast<ViewObject>(p));
    setStartPoint(static_cast<ViewObject>(p));
  }
  setGuideShrinkFromExtend();
  pressedObject = ViewNone;
}

bool RoomPositionModel::arrowObjectMoved(const PointPositions& before) const {
  if (activeObject < ViewSourceArrow || activeObject > ViewStartArrow) return false;
  // Relies on the arrow enumerators being consecutive and in point order: ViewListenerArrow, 10,
  // minus 9 gives point 1.
  const int p = activeObject == ViewStartArrow ? ViewStart : activeObject - ViewSourceArrow;
  const PointPositions now = positions();
  return now.x[at(p)] != before.x[at(p)] || now.y[at(p)] != before.y[at(p)];
}

// ---- Selection, guide, drag start, drawing order -----------------------------------------------

void RoomPositionModel::setSelected(int point, bool on) {
  // Ignoring repeats and objects that are not points keeps selectedCount equal to the number of
  // true entries.
  if (point < 0 || point >= kPointCount || selected[at(point)] == on) return;
  selected[at(point)] = on;
  selectedCount += on ? 1 : -1;
}

bool RoomPositionModel::isDragged(int point) const {
  return activeObject == point || (point == ViewSource && activeObject == ViewSourceRaw) ||
         (point == ViewListener && activeObject == ViewListenerRaw);
}

GeoPoint RoomPositionModel::storedUnit(int point) const {
  if (point < kHeadCount) return {rawX[at(point)], rawY[at(point)]};
  return {posX[at(point)], posY[at(point)]};
}

GeoPoint RoomPositionModel::storedPixel(int point) const {
  if (point < kHeadCount) return {rawPixX[at(point)], rawPixY[at(point)]};
  return {pixX[at(point)], pixY[at(point)]};
}

GeoPoint RoomPositionModel::trackedUnit(int point) const {
  // While a head is dragged by its displayed position the clamped value is used; once activeObject
  // is ViewSourceRaw or ViewListenerRaw this falls through to the stored one.
  return activeObject == point ? GeoPoint{posX[at(point)], posY[at(point)]} : storedUnit(point);
}

GeoPoint RoomPositionModel::trackedPixel(int point) const {
  return activeObject == point ? GeoPoint{pixX[at(point)], pixY[at(point)]} : storedPixel(point);
}

// A selected trajectory point counts as the head it is assigned to. If only one head takes part,
// the centre is the other head; if both do, it is the room's centre. With nothing selected the old
// centre is left in place and only the count drops to 0.
bool RoomPositionModel::setGuidePoint(ViewObject o) {
  if (selectedCount < 1) {
    guideCount = 0;
    return false;
  }
  enum class Centre { kRoom, kSource, kListener };
  const bool source = selected[ViewSource];
  const bool listener = selected[ViewListener];
  const bool trajectory = selected[ViewStart] || selected[ViewKey1] || selected[ViewKey2];
  Centre centre = Centre::kRoom;
  if (!source && !listener) {
    if (trajectory && assign == kAssignSource) centre = Centre::kListener;
    if (trajectory && assign == kAssignListener) centre = Centre::kSource;
  } else if (!source && listener) {
    centre = trajectory && assign == kAssignSource ? Centre::kRoom : Centre::kSource;
  } else if (source && !listener) {
    centre = trajectory && assign == kAssignListener ? Centre::kRoom : Centre::kListener;
  }
  guideCentre = GuideCentre{};
  if (centre != Centre::kRoom) {
    const auto h = at(centre == Centre::kSource ? ViewSource : ViewListener);
    // The stored position is used, so the centre can lie outside the drawn room.
    guideCentre = GuideCentre{rawPixX[h], rawPixY[h], rawX[h], rawY[h]};
  }
  int n = 0;
  for (int p = 0; p < kPointCount; ++p) {
    if (!selected[at(p)]) continue;
    if (o == ViewNone || o == p) {
      const GeoPoint u = trackedUnit(p), px = trackedPixel(p);
      guidePixX[at(n)] = px.x;
      guidePixY[at(n)] = px.y;
      guideX[at(n)] = u.x;
      guideY[at(n)] = u.y;
    }
    // Entries are packed in point order, so n advances past selected points that are not
    // rewritten. With source and key 1 selected, refreshing key 1 writes entry 1 and leaves entry
    // 0 alone. A change of the selection shifts the entries and needs ViewNone.
    ++n;
  }
  guideCount = n;
  return true;
}

// Copies by value, so later calls of setGuidePoint leave the snapshot as it was.
void RoomPositionModel::setGuideShrinkFromExtend() {
  guideSnapshotCount = guideCount;
  guideSnapshotPixX = guidePixX;
  guideSnapshotPixY = guidePixY;
  guideSnapshotX = guideX;
  guideSnapshotY = guideY;
}

void RoomPositionModel::setStartPoint(ViewObject o) {
  for (int p = 0; p < kPointCount; ++p) {
    if (!selected[at(p)] || (o != ViewNone && o != p)) continue;
    const GeoPoint u = trackedUnit(p), px = trackedPixel(p);
    startPixX[at(p)] = px.x;
    startPixY[at(p)] = px.y;
    startX[at(p)] = u.x;
    startY[at(p)] = u.y;
  }
  if (activeObject == ViewTrajectoryHandle && handleIndex >= 0 && handleIndex < 3)
    handleStart = trajectoryHandle[at(handleIndex)];
  const double a = std::atan2(static_cast<double>(pointerPos.x - guideCentre.pixX),
                              static_cast<double>(guideCentre.pixY - pointerPos.y));
  // Truncation rounds negative angles towards zero, so a pointer straight left gives -89, not -90.
  // circleDragTurn uses the same expression, so a pointer that has not moved yields a turn of 0.
  // Setting both angles alike makes the turn since the start 0.
  angleStart = angleNow = static_cast<int>(std::trunc(a * 180.0 / std::numbers::pi + 0.5));
}

bool RoomPositionModel::forwardViewObjectOrder(ViewObject o) {
  const auto it = std::find(zOrder.begin(), zOrder.end(), o);
  if (it == zOrder.end()) return false;
  // Rotating the range up to o lifts it to the front: 0, 1, 2, 3 with o = 2 becomes 2, 0, 1, 3.
  std::rotate(zOrder.begin(), it, it + 1);
  return true;
}

bool RoomPositionModel::behindViewObjectOrder(ViewObject o) {
  const auto it = std::find(zOrder.begin(), zOrder.end(), o);
  if (it == zOrder.end()) return false;
  std::rotate(it, it + 1, zOrder.end());
  return true;
}

bool RoomPositionModel::trajectoryHeadForward() const {
  return (assign == kAssignSource && sourceDirMode == kForwardMode) ||
         (assign == kAssignListener && listenerDirMode == kForwardMode);
}

std::vector<GeoPoint> RoomPositionModel::selectedMarkPoints() const {
  std::vector<GeoPoint> points;
  for (int p = 0; p < kPointCount; ++p)
    if (selected[at(p)]) points.push_back(storedUnit(p));
  return points;
}

// ---- Moves -------------------------------------------------------------------------------------

std::vector<PointTarget> RoomPositionModel::planMoveSimple(int dX, int dY) const {
  for (int p = 0; p < kPointCount; ++p) {
    if (!selected[at(p)]) continue;
    // All points share one delta, so the tightest limit wins and their spacing is kept. Starts at
    // X 10 and 100 with dX 40 end at 36 and 126, since the second allows only 26.
    dX = std::clamp(dX, -startX[at(p)], kMaxUnit - startX[at(p)]);
    dY = std::clamp(dY, -startY[at(p)], kMaxUnit - startY[at(p)]);
  }
  std::vector<PointTarget> targets;
  for (int p = 0; p < kPointCount; ++p)
    if (selected[at(p)]) targets.push_back({p, startX[at(p)] + dX, startY[at(p)] + dY});
  return targets;
}

std::vector<int> RoomPositionModel::movingPoints() const {
  std::vector<int> points;
  // A point on the centre has no direction to move in, and its ray length of 0 would be a divisor
  // in planMoveLine.
  for (int p = 0; p < kPointCount; ++p)
    if (selected[at(p)] && (startX[at(p)] != guideCentre.X || startY[at(p)] != guideCentre.Y))
      points.push_back(p);
  return points;
}

// Targets are computed from the drag start rather than the last position, so rounding to units
// does not build up over a drag. The caller needs the returned step because it can be smaller than
// deg.
RoomPositionModel::CirclePlan RoomPositionModel::planMoveCircle(int deg) const {
  CirclePlan plan;
  if (deg == 0) return plan;
  const std::vector<int> moving = movingPoints();
  const auto turned = [&](int p, int a) {
    const GeoPoint r = getRotatePoint(static_cast<float>(startX[at(p)] - guideCentre.X),
                                      static_cast<float>(guideCentre.Y - startY[at(p)]), a);
    return PointTarget{p, guideCentre.X - r.x, guideCentre.Y + r.y};
  };
  const int base = angleNow - angleStart;
  const int way = deg > 0 ? 1 : -1;
  // Goes degree by degree so that a turn cannot jump across a stretch outside the range. If the
  // third degree of 90 would leave it, step is 2; if the first would, step is 0 and the targets
  // stay at the present turn. With no moving points the loop runs through to deg.
  while (plan.step != deg) {
    const int next = plan.step + way;
    const bool inside = std::all_of(moving.begin(), moving.end(), [&](int p) {
      const PointTarget t = turned(p, base + next);
      return inUnits(t.x, t.y);
    });
    if (!inside) break;
    plan.step = next;
  }
  for (int p : moving) plan.targets.push_back(turned(p, base + plan.step));
  return plan;
}

void RoomPositionModel::advanceAngle(int step) {
  // Wraps across straight down: 170 + 20 gives 730, modulo 360 is 10, minus 180 is -170. It takes
  // the step achieved, since planMoveCircle adds the next turn to this angle.
  angleNow = floorMod(angleNow + step + 540, 360) - 180;
}

RoomPositionModel::LineRay RoomPositionModel::lineRay(int p) const {
  const auto ex = static_cast<float>(startPixX[at(p)] - guideCentre.pixX);
  const auto ey = static_cast<float>(startPixY[at(p)] - guideCentre.pixY);
  // The angle is measured from straight down, so sine goes with x and cosine with y. A start 30
  // right and 40 below the centre has length 50, sinA 0.6 and cosA 0.8.
  const float a = std::atan2(ex, ey);
  return LineRay{std::sqrt(ex * ex + ey * ey), std::sin(a), std::cos(a)};
}

GeoPoint RoomPositionModel::lineUnitsAt(const LineRay& ray, float d) const {
  const auto cx = static_cast<float>(guideCentre.pixX);
  const auto cy = static_cast<float>(guideCentre.pixY);
  // Rounds to a whole pixel before converting to units. A unit is about two pixels, so nearby
  // distances can give the same unit.
  const int px = static_cast<int>(std::trunc(cx + d * ray.sinA + 0.5f));
  const int py = static_cast<int>(std::trunc(cy + d * ray.cosA + 0.5f));
  return GeoPoint{pixelToUnitX(px), pixelToUnitY(py)};
}

GeoPoint RoomPositionModel::lineTarget(int point, float ratio) const {
  // The same limit as in planMoveLine, so that a key press searching with this function sees the
  // target the move will produce. It reads guideCount, so setGuidePoint must have run.
  if (guideCount > 1 && ratio < 0) ratio = 0;
  const LineRay ray = lineRay(point);
  return lineUnitsAt(ray, ratio * ray.length);
}

std::vector<PointTarget> RoomPositionModel::planMoveLine(float ratio) const {
  if (guideCount > 1 && ratio < 0) ratio = 0;
  const std::vector<int> moving = movingPoints();
  const auto inside = [](GeoPoint u) { return inUnits(u.x, u.y); };
  // The farthest distance reached from the centre, 1.5 pixels and on in half pixels, comes
  // well before the longest line across the field.
  constexpr float kFarthest = 1000.0f;
  // The ratio is shared, and each later point is tested with the value already reduced, so the
  // points keep their proportions.
  for (int p : moving) {
    const LineRay ray = lineRay(p);
    if (inside(lineUnitsAt(ray, ratio * ray.length))) continue;
    const float way = ratio < 0 ? -1.0f : 1.0f;
    // Walks outwards with the same rounding as the final targets until the first distance outside.
    // With a ray of 100 pixels that leaves at 120.5, the ratio becomes 120 / 100 = 1.2, and a
    // second point 50 pixels from the centre lands at 60.
    for (float d = 1.5f; d < kFarthest; d += 0.5f) {
      if (inside(lineUnitsAt(ray, way * d))) continue;
      ratio = way * std::max(d - 0.5f, 1.0f) / ray.length;
      break;
    }
  }
  std::vector<PointTarget> targets;
  for (int p : moving) {
    const LineRay ray = lineRay(p);
    const GeoPoint u = lineUnitsAt(ray, ratio * ray.length);
    targets.push_back({p, u.x, u.y});
  }
  return targets;
}

void RoomPositionModel::endMove(MoveKind kind) {
  // Does nothing for other objects, nor on a second call in the same drag, when the head is
  // already dragged by its stored position.
  if (activeObject != ViewSource && activeObject != ViewListener) return;
  const auto h = at(activeObject);
  if (kind != MoveKind::kSimple && (posX[h] != rawX[h] || posY[h] != rawY[h])) {
    // Must run before activeObject changes below: trackedUnit still answers the displayed position
    // here, which is where the head was pressed.
    setGuidePoint(ViewNone);
    const FadeState guide = kind == MoveKind::kGuideLine ? lineGuideState : circleGuideState;
    // The snapshot is renewed only while the guide is fully shown; during a fade it keeps its
    // earlier contents.
    if (guide == Shown) setGuideShrinkFromExtend();
  }
  activeObject = activeObject == ViewSource ? ViewSourceRaw : ViewListenerRaw;
}

}  // namespace roomgeo
