// The model of the room position view: what it mirrors of the effect unit's parameters, and
// everything it derives from them (displayed and stored positions, pixels, the room, arrows,
// visibility), the selection, the guide and drag-start bookkeeping, the drawing order, and the
// targets of the three moves. Plain C++: the view (CRoomERPositionView) reads the parameters,
// hands them here, and writes the targets back through the memory API.
//
// Five points can be shown and moved: the source, the listener (the two heads) and the
// trajectory's start, key 1 and key 2. Arrays per point have five entries in that order, arrays
// per head two, arrays per arrow three (source, listener, start).
#pragma once

#include "auto_direction.h"
#include "plane.h"
#include "room_mapping.h"

#include <array>
#include <optional>
#include <vector>

namespace roomgeo {

// What the user can hit and drag in the view.
enum ViewObject : int {
  ViewSource = 0,
  ViewListener = 1,
  ViewStart = 2,
  ViewKey1 = 3,
  ViewKey2 = 4,
  ViewRoomCorner = 5,
  ViewTrajectoryHandle = 6,
  // A head dragged by its stored (unclamped) position: pressed there, or after the drag's
  // first write.
  ViewSourceRaw = 7,
  ViewListenerRaw = 8,
  ViewSourceArrow = 9,
  ViewListenerArrow = 10,
  ViewStartArrow = 11,
  // Nothing; as the argument of the guide and start-point operations: every object.
  ViewNone = 12,
};

// The fade of a guide indicator (its level runs 0 .. 16).
enum FadeState : int { FadeIn = 0, FadeOut = 1, Shown = 2, Hidden = 3 };

inline constexpr int kPointCount = 5;
inline constexpr int kHeadCount = 2;
inline constexpr int kArrowCount = 3;
inline constexpr int kOrderCount = 7;
inline constexpr int kPackFactor = 127;  // a trajectory position is packed as X * 127 + Y

// Parameter indices of element kEffect: "FEkEffect/kEffectParamN" is parameter N + 15.
inline constexpr int effectParamIndex(int address) { return address + 15; }
inline constexpr int kSourceXParam = effectParamIndex(1);
inline constexpr int kSourceYParam = effectParamIndex(2);
inline constexpr int kSourceDegParam = effectParamIndex(3);
inline constexpr int kListenerXParam = effectParamIndex(5);
inline constexpr int kListenerYParam = effectParamIndex(6);
inline constexpr int kListenerDegParam = effectParamIndex(7);
inline constexpr int kAspectParam = effectParamIndex(10);
inline constexpr int kStartDegParam = effectParamIndex(18);
inline constexpr int kStartPosParam = effectParamIndex(30);  // key 1, key 2 follow

// The parameter values the view reads, by field.
struct MirrorParams {
  int sourceX = 63;
  int sourceY = 63;
  int sourceDeg = 0;
  int directivity = 0;
  int listenerX = 63;
  int listenerY = 63;
  int listenerDeg = 0;
  int scale = 0;
  int aspect = kSquareAspect;
  int sourceDirMode = 0;
  int listenerDirMode = 0;
  int startDeg = 0;
  int assign = 0;
  int playback = 0;
  int key1Time = 0;
  int key2Time = 0;
  int smooth = 0;
  int startPos = 0;
  int key1Pos = 0;
  int key2Pos = 0;
  int surroundMode = 0;  // element 19 (kSceneSurroundMode), parameter 0, channel 0
};

// One mirrored effect parameter: its address number ("FEkEffect/kEffectParamN") and field.
struct MirrorField {
  int address;
  int MirrorParams::*field;
};
// The twenty effect parameters, in address order.
extern const std::array<MirrorField, 20> kMirrorFields;

// A point's new position in units, as a move computes it.
struct PointTarget {
  int point;
  int x;
  int y;
  friend bool operator==(const PointTarget&, const PointTarget&) = default;
};

// The positions of the five points, as the view compares them between two reads: the heads by
// their stored positions, the trajectory points by their unpacked ones.
struct PointPositions {
  std::array<int, kPointCount> x{};
  std::array<int, kPointCount> y{};
};

// The centre of the guide lines and circles, in pixels and units.
struct GuideCentre {
  int pixX = kCentrePixel;
  int pixY = kCentrePixel;
  int X = kCentreUnit;
  int Y = kCentreUnit;
};

// The mirror is the model's MirrorParams base: sourceDeg, aspect, assign ... as last read.
class RoomPositionModel : public MirrorParams {
 public:
  enum class MoveKind { kSimple, kGuideLine, kGuideCircle };

  RoomPositionModel();

  // ---- Reading the parameters --------------------------------------------------------------
  // Takes the values read: the mirror, the points' positions (each limited to at most 126), the
  // trajectory unpacked (X = packed / 127, Y = packed % 127, not limited), the stored head
  // positions.
  void takeParams(const MirrorParams& params);
  // The automatic direction of head 0 (source) or 1 (listener), then its position remembered:
  // a head in forward mode is turned towards its travel unless consoleTurns (the memory API is
  // online and the console answers, so the console turns it). Answers the new direction, which
  // the mirror already holds, when it turned.
  std::optional<int> turnHead(int head, bool consoleTurns);
  // Everything derived from the mirror: grid pitch, room, heads held inside the room, pixels,
  // the trajectory's visibility (hidden points are deselected), the arrows; valuesValid.
  void deriveGeometry();
  PointPositions positions() const;
  // After a read that was not the view's own: every point that moved and is not the one being
  // dragged gets its guide entry and drag start anew; the guide snapshot follows; no press is
  // remembered.
  void followChanges(const PointPositions& before);
  // Whether the object of the dragged arrow moved against before.
  bool arrowObjectMoved(const PointPositions& before) const;

  // ---- Selection, guide, drag start, drawing order -----------------------------------------
  void setSelected(int point, bool on);
  // The guide centre from the selection, and the guide entry of o (every selected point for
  // ViewNone); false, with no guide points, when nothing is selected.
  bool setGuidePoint(ViewObject o);
  void setGuideShrinkFromExtend();
  // The drag start of o (every selected point for ViewNone), the dragged handle's start and the
  // pointer's angle about the guide centre (degrees clockwise from straight up).
  void setStartPoint(ViewObject o);
  // o to the front (index 0) or the back (index 6) of zOrder, the others keeping their order;
  // false, changing nothing, for an object the order does not hold.
  bool forwardViewObjectOrder(ViewObject o);
  bool behindViewObjectOrder(ViewObject o);
  // Whether the head that the trajectory moves is in forward mode (the start arrow is shown).
  bool trajectoryHeadForward() const;
  // The positions a mark stores of the selection, in point order: the heads' stored positions,
  // the trajectory points' unpacked ones.
  std::vector<GeoPoint> selectedMarkPoints() const;

  // ---- Moves ---------------------------------------------------------------------------------
  // The targets of the selected points moved from their drag start by (dX, dY) units, the
  // deltas limited point by point so that every point stays in 0 .. 126.
  std::vector<PointTarget> planMoveSimple(int dX, int dY) const;
  // The targets of the points turned by deg degrees (clockwise on the screen) about the guide
  // centre, on top of the turn since the drag start (angleNow - angleStart); the turn stops
  // before the first whole degree that would put a point outside 0 .. 126. step: the degrees
  // achieved, 0 .. deg.
  struct CirclePlan {
    std::vector<PointTarget> targets;
    int step = 0;
  };
  CirclePlan planMoveCircle(int deg) const;
  // angleNow after a circle move of step degrees, -180 .. 179.
  void advanceAngle(int step);
  // The targets of the points at ratio times their start distance from the guide centre; a
  // negative ratio passes through the centre for a single point only (several points stop at
  // it); a ratio that would take a point outside 0 .. 126 is reduced for all of them.
  std::vector<PointTarget> planMoveLine(float ratio) const;
  // Where the line move at ratio would put a moving point by itself, before a reduction for the
  // points that would leave 0 .. 126 (it may lie outside); several points stop at the centre.
  GeoPoint lineTarget(int point, float ratio) const;
  // After a move that wrote: a head pressed at its displayed position is dragged by its stored
  // one from now on (for the guide moves, the guide is taken anew first when the two differ).
  void endMove(MoveKind kind);

  // The stored unit and pixel position of a point (the heads' stored positions).
  GeoPoint storedUnit(int point) const;
  GeoPoint storedPixel(int point) const;

  // ---- Derived -------------------------------------------------------------------------------
  std::array<int, kPointCount> posX{};  // displayed positions, units
  std::array<int, kPointCount> posY{};
  std::array<int, kHeadCount> rawX{};  // the heads as stored (limited to at most 126)
  std::array<int, kHeadCount> rawY{};
  std::array<int, kPointCount> pixX{};
  std::array<int, kPointCount> pixY{};
  std::array<int, kHeadCount> rawPixX{};
  std::array<int, kHeadCount> rawPixY{};
  GeoRect fieldRect = kFieldRect;
  GeoRect roomRect{};
  int roomHalfX = kCentreUnit;
  int roomHalfY = kCentreUnit;
  float gridPitch = 0.0f;
  std::array<bool, kPointCount> visible{true, true, false, false, false};
  std::array<bool, kPointCount> selected{};
  int selectedCount = 0;
  std::array<bool, kPointCount> candidate{};
  std::array<bool, kHeadCount> ghostHover{};
  std::array<ViewObject, kOrderCount> zOrder{ViewSource,     ViewListener,   ViewStart,
                                             ViewKey1,       ViewKey2,       ViewRoomCorner,
                                             ViewTrajectoryHandle};
  ViewObject activeObject = ViewNone;
  ViewObject pressedObject = ViewNone;
  // The arrow triangles of source, listener and start; all (0, 0) while an arrow is not shown.
  std::array<std::array<GeoPoint, 3>, kArrowCount> arrow{};
  GuideCentre guideCentre;
  int guideCount = 0;
  std::array<int, kPointCount> guidePixX{};
  std::array<int, kPointCount> guidePixY{};
  std::array<int, kPointCount> guideX{};
  std::array<int, kPointCount> guideY{};
  int guideSnapshotCount = 0;
  std::array<int, kPointCount> guideSnapshotPixX{};
  std::array<int, kPointCount> guideSnapshotPixY{};
  std::array<int, kPointCount> guideSnapshotX{};
  std::array<int, kPointCount> guideSnapshotY{};
  std::array<int, kPointCount> startPixX{};
  std::array<int, kPointCount> startPixY{};
  std::array<int, kPointCount> startX{};
  std::array<int, kPointCount> startY{};
  GeoPoint handleStart{};
  int angleStart = 0;
  int angleNow = 0;
  std::array<HeadHistory, kHeadCount> history{};
  std::array<GeoPoint, 3> trajectoryHandle{};
  int handleCount = 0;
  int handleIndex = 0;
  int cornerSignX = 1;
  int cornerSignY = 1;
  bool valuesValid = false;

  // ---- Interaction state the model needs (set by the view's pointer handling) ----------------
  GeoPoint pointerPos{};
  std::array<FadeState, kArrowCount> arrowGuideState{Hidden, Hidden, Hidden};
  std::array<int, kArrowCount> arrowGuideLevel{};
  FadeState lineGuideState = Hidden;
  int lineGuideLevel = 0;
  FadeState circleGuideState = Hidden;
  int circleGuideLevel = 0;
  FadeState cornerGuideState = Hidden;
  int cornerGuideLevel = 0;

 private:
  // A moving point's line from the guide centre through its drag start: its length in pixels and
  // direction.
  struct LineRay {
    float length;
    float sinA;
    float cosA;
  };
  LineRay lineRay(int p) const;
  // The units of the point at d pixels (signed) from the centre along a ray.
  GeoPoint lineUnitsAt(const LineRay& ray, float d) const;
  // Whether point is the object being dragged (a head also when dragged by its stored
  // position).
  bool isDragged(int point) const;
  // The unit and pixel position of a point for the guide and the drag start: a head's stored
  // one unless it is the active object itself.
  GeoPoint trackedUnit(int point) const;
  GeoPoint trackedPixel(int point) const;
  // The selected points whose drag start is not the guide centre.
  std::vector<int> movingPoints() const;
};

}  // namespace roomgeo
