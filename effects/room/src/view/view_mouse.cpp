// The position view under the pointer: what a press hits, what a drag moves, what a release
// selects, the hover feedback and the pointer's entry and exit.
#include "position_view.h"

#include "fades.h"
#include "view_drags.h"
#include "view_hits.h"

#include <QMouseEvent>

#include <cmath>

namespace {

using roomgeo::GeoPoint;
using roomgeo::GeoRect;

// The pointer position used throughout is the event position less this offset.
constexpr QPoint kPointerOffset(1, 3);

size_t at(int i) { return static_cast<size_t>(i); }

// Relies on the points standing first in the enumeration, with ViewKey2 as the last of them.
bool isPoint(roomgeo::ViewObject o) { return o <= roomgeo::ViewKey2; }
// The two Raw values are what pressPoint makes active when the pointer took hold of the stored
// position instead of the drawn one; they drag like any other point.
bool isDraggedPoint(roomgeo::ViewObject o) {
  return isPoint(o) || o == roomgeo::ViewSourceRaw || o == roomgeo::ViewListenerRaw;
}
bool isArrow(roomgeo::ViewObject o) {
  return o >= roomgeo::ViewSourceArrow && o <= roomgeo::ViewStartArrow;
}

// Both corner pixels belong to the result, hence the + 1: from (7, 5) to (3, 5) gives x 3, width
// 5, height 1, and two equal points give a single pixel.
GeoRect spanned(GeoPoint a, GeoPoint b) {
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.x, b.x) - left + 1, std::max(a.y, b.y) - top + 1};
}

GeoRect intersected(const GeoRect& a, const GeoRect& b) {
  const int left = std::max(a.left(), b.left()), top = std::max(a.top(), b.top());
  const int right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
  // The edges are inclusive, so rectangles sharing one column still overlap with width 1; an empty
  // rectangle comes back when they are fully apart.
  if (right < left || bottom < top) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

// ---- Bookkeeping -----------------------------------------------------------------------------

void CRoomERPositionView::takeMouse(const QMouseEvent& e) {
  // Runs first in the press, move and release handlers, because mouseEnter and the hit tests read
  // the position and modifiers stored here. Qt reports the Command key as ControlModifier on
  // macOS.
  const QPoint pos = e.position().toPoint() - kPointerOffset;
  m_model.pointerPos = {pos.x(), pos.y()};
  const Qt::KeyboardModifiers mods = e.modifiers();
  m_ui.shiftHeld = mods.testFlag(Qt::ShiftModifier);
  m_ui.commandHeld = mods.testFlag(Qt::ControlModifier);
  m_ui.optionHeld = mods.testFlag(Qt::AltModifier);
}

void CRoomERPositionView::fade(roomgeo::FadeState& state, bool in) {
  if (in ? roomgeo::fadeIn(state) : roomgeo::fadeOut(state)) startDrawTimer();
}

// Unlike fade, this starts again from level 0 whatever the state was, so a guide already on show
// grows anew when a newly pressed point changes what it passes through.
void CRoomERPositionView::restartFadeIn(roomgeo::FadeState& state, int& level) {
  state = roomgeo::FadeIn;
  level = 0;
  startDrawTimer();
}

bool CRoomERPositionView::withinObject(ViewObject o) {
  return roomgeo::withinObject(m_model, o, m_model.pointerPos, m_ui.movedSincePress);
}

bool CRoomERPositionView::containsObject(QRect r, int x, int y) {
  return roomgeo::containsObject({r.x(), r.y(), r.width(), r.height()}, {x, y});
}

bool CRoomERPositionView::containsArrow(QRect r, int x, int y, int deg) {
  return roomgeo::containsArrow({r.x(), r.y(), r.width(), r.height()}, {x, y}, deg);
}

// Passing ViewNone keeps no point. The result tells whether a selection really went, which callers
// use to decide on a repaint; the guide points are reset in that case alone, and the guides fade
// out once nothing is left selected.
bool CRoomERPositionView::releaseViewObjectSelect(ViewObject keep) {
  bool changed = false;
  for (int p = 0; p < roomgeo::kPointCount; ++p) {
    if (p == keep || !m_model.selected[at(p)]) continue;
    m_model.setSelected(p, false);
    changed = true;
  }
  if (!changed) return false;
  setGuidePoint(ViewNone);
  if (m_model.selectedCount == 0) {
    fade(m_model.lineGuideState, false);
    fade(m_model.circleGuideState, false);
  }
  return true;
}

// ---- Entry and exit ----------------------------------------------------------------------------

void CRoomERPositionView::mouseEnter() {
  // Modifier keys may have changed while the keyboard belonged to someone else, so the modes are
  // brought into line with the keys held now through the same handlers as real key events. At most
  // one branch runs per call, and ending a mode whose key is up comes before starting another.
  if (m_ui.lineMode && !m_ui.commandHeld) {
    (void)releaseFunctionalKey(Qt::Key_Control);
  } else if (m_ui.circleMode && !m_ui.optionHeld) {
    (void)releaseFunctionalKey(Qt::Key_Alt);
  } else if (!m_ui.lineMode && !m_ui.circleMode) {
    if (m_ui.commandHeld)
      (void)pressFunctionalKey(Qt::Key_Control);
    else if (m_ui.optionHeld)
      (void)pressFunctionalKey(Qt::Key_Alt);
  }
  // Shift is looked at just when neither Control nor Alt is held, so it does not disturb the line
  // and circle modes.
  if (!m_ui.commandHeld && !m_ui.optionHeld) {
    if (m_ui.shiftHeld)
      (void)pressFunctionalKey(Qt::Key_Shift);
    else
      (void)releaseFunctionalKey(Qt::Key_Shift);
  }
  if (m_model.selectedCount > 0) {
    if (m_ui.lineMode) fade(m_model.lineGuideState, true);
    if (m_ui.circleMode) fade(m_model.circleGuideState, true);
  }
  // This method runs on every press, move and release, so the flag limits the grab to the first
  // event after an entry. The focus is noted before the keyboard is grabbed.
  if (!m_ui.pointerInside) {
    m_ui.pointerInside = true;
    update();
    m_ui.keyAccepted = hasFocus();
    grabKeyboard();
  }
}

void CRoomERPositionView::mouseLeave() {
  roomgeo::RoomPositionModel& m = m_model;
  // The guide of an arrow being dragged stays, as does the corner guide below, because a drag may
  // carry the pointer out of the view with the button still down.
  for (int i = 0; i < roomgeo::kArrowCount; ++i)
    if (m.activeObject != ViewSourceArrow + i) fade(m.arrowGuideState[at(i)], false);
  fade(m.lineGuideState, false);
  fade(m.circleGuideState, false);
  if (m.activeObject != ViewRoomCorner) fade(m.cornerGuideState, false);
  // Pairs with the grab in mouseEnter: the keyboard is released once per entry, however often this
  // is called.
  if (!m_ui.pointerInside) return;
  m_ui.pointerInside = false;
  update();
  releaseKeyboard();
}

void CRoomERPositionView::leaveEvent(QEvent*) { mouseLeave(); }

// Walks the drawing order from front to back, with hit remembering that something nearer already
// has the pointer. The loop does not stop at the first hit, since the guides of everything behind
// must still be faded out. The result covers the ghost and handle hover; guide changes are
// repainted by the fade timer.
bool CRoomERPositionView::mouseMoveNoDrag() {
  roomgeo::RoomPositionModel& m = m_model;
  const GeoPoint pointer = m.pointerPos;
  const auto ghostBefore = m.ghostHover;
  const bool handleBefore = m_ui.handleHover;
  bool hit = false;
  for (ViewObject o : m.zOrder) {
    if (o == ViewRoomCorner) {
      const bool on = !hit && roomgeo::cornerAt(m, pointer) >= 0;
      fade(m.cornerGuideState, on);
      hit |= on;
    } else if (o == ViewTrajectoryHandle) {
      m_ui.handleHover = !hit && roomgeo::handleAt(m, pointer) >= 0;
      hit |= m_ui.handleHover;
    } else if (m.visible[at(o)]) {
      const GeoPoint drawn{m.pixX[at(o)], m.pixY[at(o)]};
      const bool onDrawn = roomgeo::pixelDistance(pointer, drawn) <= roomgeo::kPointReach;
      if (o <= ViewListener) {
        const bool onStored =
            roomgeo::pixelDistance(pointer, m.storedPixel(o)) <= roomgeo::kPointReach;
        // The ghost is judged before this point adds to hit, so its own drawn image does not
        // suppress it. The arrow below is judged afterwards, so a pointer on the point itself does
        // not light the point's arrow.
        m.ghostHover[at(o)] = !hit && onStored;
        hit |= onStored;
      }
      hit |= onDrawn;
      const int arrow = roomgeo::arrowOfPoint(o);
      if (arrow >= 0 && roomgeo::arrowActive(m, arrow)) {
        const bool on = !hit && roomgeo::onArrow(pointer, drawn, roomgeo::arrowDeg(m, arrow));
        fade(m.arrowGuideState[at(arrow)], on);
        hit |= on;
      }
    }
  }
  return m.ghostHover != ghostBefore || m_ui.handleHover != handleBefore;
}

// ---- Press -------------------------------------------------------------------------------------

void CRoomERPositionView::mousePressEvent(QMouseEvent* e) {
  takeMouse(*e);
  mouseEnter();
  // A press while something is already being dragged changes nothing beyond the pointer state.
  if (e->button() != Qt::LeftButton || m_model.activeObject != ViewNone) return;
  const ViewObject hit = pressObjects();
  m_model.pressedObject = hit;
  bool deselected = false;
  if (hit == ViewNone) {
    // A press on empty ground anchors the rubber band, and clears the selection unless add mode is
    // to extend it.
    m_ui.dragOrigin = m_model.pointerPos;
    if (!m_ui.addMode) deselected = releaseViewObjectSelect(ViewNone);
  }
  if (hit != ViewNone || deselected) update();
  // Cleared after pressObjects, whose withinObject calls still read the value left by the events
  // before this press.
  m_ui.movedSincePress = false;
}

CRoomERPositionView::ViewObject CRoomERPositionView::pressObjects() {
  roomgeo::RoomPositionModel& m = m_model;
  const GeoPoint pointer = m.pointerPos;
  const auto order = m.zOrder;
  // Objects are tried from front to back, and the first one hit takes the press.
  for (ViewObject o : order) {
    if (o == ViewRoomCorner) {
      if (roomgeo::cornerAt(m, pointer) < 0) continue;
      m.activeObject = ViewRoomCorner;
      m_ui.keyMoved = false;
      fade(m.cornerGuideState, true);
      // The signs record which side of the centre was grabbed, and dragRoomHandle passes them on
      // for the whole drag: a press to the left of and above the centre gives -1 and -1.
      m.cornerSignX = sign(pointer.x - roomgeo::kCentrePixel);
      m.cornerSignY = sign(pointer.y - roomgeo::kCentrePixel);
      (void)releaseViewObjectSelect(ViewNone);
      (void)forwardViewObjectOrder(ViewRoomCorner);
      return o;
    }
    if (o == ViewTrajectoryHandle) {
      const int index = roomgeo::handleAt(m, pointer);
      if (index < 0) continue;
      pressTrajectoryHandle(index);
      return o;
    }
    if (withinObject(o)) {
      pressPoint(o);
      return o;
    }
    const int arrow = roomgeo::arrowOfPoint(o);
    if (arrow >= 0 && m.visible[at(o)] && roomgeo::arrowActive(m, arrow) &&
        roomgeo::onArrow(pointer, {m.pixX[at(o)], m.pixY[at(o)]}, roomgeo::arrowDeg(m, arrow))) {
      // Needs the arrow objects to follow one another in the order of the arrow indices; the
      // release subtracts ViewSourceArrow to get the index back. The method returns the arrow's
      // point, so pressedObject and activeObject differ here.
      m.activeObject = static_cast<ViewObject>(ViewSourceArrow + arrow);
      fade(m.arrowGuideState[at(arrow)], true);
      (void)releaseViewObjectSelect(ViewNone);
      (void)forwardViewObjectOrder(o);
      return o;
    }
  }
  return ViewNone;
}

void CRoomERPositionView::pressPoint(ViewObject o) {
  roomgeo::RoomPositionModel& m = m_model;
  const GeoPoint drawn{m.pixX[at(o)], m.pixY[at(o)]};
  ViewObject pressed = o;
  // withinObject has already reported a hit, so a pointer out of reach of the drawn place must be
  // on the stored one, and the Raw object is dragged instead.
  if (o <= ViewListener && roomgeo::pixelDistance(m.pointerPos, drawn) > roomgeo::kPointReach)
    pressed = o == ViewSource ? ViewSourceRaw : ViewListenerRaw;
  // 0 drags freely, 1 along the guide lines and 2 round the guide circles; dragObject branches on
  // the value.
  const int guideMode = m_ui.lineMode ? 1 : m_ui.circleMode ? 2 : 0;
  // An unselected point is selected and becomes the one dragged. A selected point keeps the whole
  // selection, so that the group can be dragged together. In add mode a selected point is
  // deselected instead, and activeObject stays ViewNone, so no drag follows.
  if (!m.selected[at(o)]) {
    m.activeObject = pressed;
    m.setSelected(o, true);
    if (!m_ui.addMode) (void)releaseViewObjectSelect(o);
    if (m_ui.lineMode && setGuidePoint(o)) restartFadeIn(m.lineGuideState, m.lineGuideLevel);
    if (m_ui.circleMode && setGuidePoint(o))
      restartFadeIn(m.circleGuideState, m.circleGuideLevel);
  } else if (!m_ui.addMode) {
    m.activeObject = pressed;
  } else {
    m.setSelected(o, false);
    if (guideMode != 0) {
      setGuidePoint(ViewNone);
      setStartPoint(ViewNone);
    }
  }
  m_ui.dragMode = guideMode;
  // The start points and the origin are set together once the selection has settled, because
  // guided drags add the pointer's travel since the origin to the start position.
  setStartPoint(ViewNone);
  m_ui.dragOrigin = m.pointerPos;
  (void)forwardViewObjectOrder(o);
}

void CRoomERPositionView::pressTrajectoryHandle(int index) {
  roomgeo::RoomPositionModel& m = m_model;
  m.handleIndex = index;
  m.activeObject = ViewTrajectoryHandle;
  m_ui.keyMoved = false;
  (void)releaseViewObjectSelect(ViewNone);
  // The handle moves the trajectory as a whole, so its visible points become the selection, after
  // the earlier one has been dropped.
  for (int p = ViewStart; p <= ViewKey2; ++p)
    if (m.visible[at(p)]) m.setSelected(p, true);
  m_ui.dragMode = m_ui.lineMode ? 1 : m_ui.circleMode ? 2 : 0;
  if (m_ui.dragMode != 0 && setGuidePoint(ViewNone)) {
    roomgeo::FadeState& guide = m_ui.lineMode ? m.lineGuideState : m.circleGuideState;
    // A guide already shown or growing is left as it is; one that is hidden or going away is
    // brought back.
    if (guide == roomgeo::Hidden || guide == roomgeo::FadeOut) {
      setGuideShrinkFromExtend();
      fade(guide, true);
    }
  }
  setStartPoint(ViewNone);
  m_ui.dragOrigin = m.pointerPos;
  for (ViewObject key : {ViewKey2, ViewKey1})
    if (m.visible[at(key)]) (void)forwardViewObjectOrder(key);
  (void)forwardViewObjectOrder(ViewStart);
  (void)forwardViewObjectOrder(ViewTrajectoryHandle);
}

// ---- Move --------------------------------------------------------------------------------------

void CRoomERPositionView::mouseMoveEvent(QMouseEvent* e) {
  const GeoPoint before = m_model.pointerPos;
  takeMouse(*e);
  mouseEnter();
  bool changed = false;
  // An event that leaves the rounded position unchanged counts as hovering even with the button
  // down, so it moves no object.
  if (m_model.pointerPos == before || !(e->buttons() & Qt::LeftButton)) {
    changed = mouseMoveNoDrag();
  } else {
    // keyMoved makes the corner and the handle ignore the pointer until pressing one of them
    // clears it.
    const ViewObject active = m_model.activeObject;
    if (isDraggedPoint(active))
      changed = dragObject();
    else if (active == ViewRoomCorner)
      changed = !m_ui.keyMoved && dragRoomHandle();
    else if (active == ViewTrajectoryHandle)
      changed = !m_ui.keyMoved && dragObject();
    else if (isArrow(active))
      changed = dragArrow();
    else if (active == ViewNone && m_model.pressedObject == ViewNone)
      changed = dragBackground();
  }
  if (changed) update();
  m_ui.movedSincePress = true;
}

bool CRoomERPositionView::dragObject() {
  switch (m_ui.dragMode) {
    case 0: return dragObjectSimple();
    case 1: return dragObjectGuideLine();
    case 2: return dragObjectGuideCircle();
    default: return false;
  }
}

bool CRoomERPositionView::dragObjectSimple() {
  const GeoPoint d = roomgeo::simpleDragDelta(m_model.pointerPos, m_ui.dragOrigin);
  return moveObjectSimple(d.x, d.y);
}

// Returns where the grabbed object stood at the start of the drag, relative to the guide centre.
// It may also switch a drag of the source or listener over to its Raw object, so it is more than a
// getter.
GeoPoint CRoomERPositionView::guideDragStart() {
  roomgeo::RoomPositionModel& m = m_model;
  const ViewObject active = m.activeObject;
  const GeoPoint centre{m.guideCentre.pixX, m.guideCentre.pixY};
  GeoPoint start = m.handleStart;
  if (active == ViewSourceRaw || active == ViewListenerRaw) {
    const int head = active == ViewSourceRaw ? ViewSource : ViewListener;
    start = {m.startPixX[at(head)], m.startPixY[at(head)]};
  } else if (isPoint(active)) {
    start = {m.startPixX[at(active)], m.startPixY[at(active)]};
  }
  const GeoPoint offset = start - centre;
  if (active == ViewSource || active == ViewListener) {
    const auto h = at(active);
    // Where the two positions differ, the start and guide points are taken anew and the Raw object
    // becomes active. The offset was worked out above, before setStartPoint could change its
    // basis. With a Raw object active, this block is not entered again during the drag.
    if (m.posX[h] != m.rawX[h] || m.posY[h] != m.rawY[h]) {
      setStartPoint(ViewNone);
      setGuidePoint(ViewNone);
      const roomgeo::FadeState guide =
          m_ui.dragMode == 1 ? m.lineGuideState : m.circleGuideState;
      if (guide == roomgeo::Shown) setGuideShrinkFromExtend();
      m.activeObject = active == ViewSource ? ViewSourceRaw : ViewListenerRaw;
    }
  }
  return offset;
}

bool CRoomERPositionView::dragObjectGuideLine() {
  const GeoPoint start = guideDragStart();
  // Too near the centre a start gives no steady direction or ratio to drag by: 9 pixels straight
  // to one side is refused, 10 is accepted.
  if (roomgeo::pixelDistance(start, {0, 0}) < 10) return false;
  const GeoPoint now = start + (m_model.pointerPos - m_ui.dragOrigin);
  return moveObjectGuideLine(roomgeo::lineDragRatio(start, now));
}

bool CRoomERPositionView::dragObjectGuideCircle() {
  const GeoPoint start = guideDragStart();
  if (roomgeo::pixelDistance(start, {0, 0}) < 10) return false;
  const GeoPoint now = start + (m_model.pointerPos - m_ui.dragOrigin);
  return moveObjectGuideCircle(roomgeo::circleDragTurn(now, m_model.angleNow));
}

bool CRoomERPositionView::dragRoomHandle() {
  const std::optional<int> aspect =
      roomgeo::cornerAspect(m_model.pointerPos, m_model.cornerSignX, m_model.cornerSignY);
  // Without an aspect for this pointer position nothing is written, and the drag step reports no
  // change.
  return aspect && writeAspect(*aspect);
}

bool CRoomERPositionView::dragBackground() {
  roomgeo::RoomPositionModel& m = m_model;
  // The band is cut to the field. The points it touches become candidates, which drawPoint shows
  // like selected ones, but the selection itself waits for the release.
  const GeoRect band = intersected(spanned(m_ui.dragOrigin, m.pointerPos), m.fieldRect);
  for (int p = 0; p < roomgeo::kPointCount; ++p)
    m.candidate[at(p)] = roomgeo::pointTouches(m, p, band);
  if (band == m_ui.rubberRect) return false;
  m_ui.rubberRect = band;
  return true;
}

// ---- Release -----------------------------------------------------------------------------------

void CRoomERPositionView::mouseReleaseEvent(QMouseEvent* e) {
  roomgeo::RoomPositionModel& m = m_model;
  const GeoPoint before = m.pointerPos;
  takeMouse(*e);
  mouseEnter();
  if (e->button() != Qt::LeftButton) return;
  const bool moved = m.pointerPos != before;
  const ViewObject active = m.activeObject;
  if (isDraggedPoint(active)) {
    // The last step is applied while activeObject is still set, since the drag reads it. The point
    // stays selected after the release, and a repaint is asked for when the step changed
    // something.
    const bool wrote = moved && dragObject();
    m.activeObject = ViewNone;
    if (wrote) update();
    return;
  }
  if (active == ViewRoomCorner) {
    if (roomgeo::cornerAt(m, m.pointerPos) < 0) fade(m.cornerGuideState, false);
    if (!m_ui.keyMoved && moved) (void)dragRoomHandle();
  } else if (active == ViewTrajectoryHandle) {
    if (!m_ui.keyMoved && moved) (void)dragObject();
    (void)releaseViewObjectSelect(ViewNone);
    // The trajectory's temporary selection has just been dropped; the hover goes too unless the
    // pointer is still on the handle that was grabbed.
    if (roomgeo::handleAt(m, m.pointerPos) != m.handleIndex) m_ui.handleHover = false;
  } else if (isArrow(active)) {
    const int arrow = active - ViewSourceArrow;
    if (!roomgeo::onArrow(m.pointerPos, roomgeo::arrowObject(m, arrow),
                          roomgeo::arrowDeg(m, arrow)))
      fade(m.arrowGuideState[at(arrow)], false);
    if (moved) (void)dragArrow();
  } else if (m.pressedObject == ViewNone) {
    // Reached when the press hit nothing. A point deselected in add mode also leaves activeObject
    // at ViewNone, but pressedObject then holds that point and keeps the release out of here.
    releaseBackground(moved);
  }
  m.activeObject = ViewNone;
  update();
}

void CRoomERPositionView::releaseBackground(bool moved) {
  roomgeo::RoomPositionModel& m = m_model;
  if (moved) (void)dragBackground();
  bool added = false;
  // Candidates join the existing selection, and each flag is cleared whether or not it was used,
  // so the next band starts from none.
  for (int p = ViewKey2; p >= ViewSource; --p) {
    if (m.candidate[at(p)] && !m.selected[at(p)]) {
      m.setSelected(p, true);
      (void)forwardViewObjectOrder(static_cast<ViewObject>(p));
      added = true;
    }
    m.candidate[at(p)] = false;
  }
  if (added) {
    setStartPoint(ViewNone);
    if (setGuidePoint(ViewNone)) {
      roomgeo::FadeState* guide = m_ui.lineMode     ? &m.lineGuideState
                                  : m_ui.circleMode ? &m.circleGuideState
                                                    : nullptr;
      if (guide && (*guide == roomgeo::Hidden || *guide == roomgeo::FadeOut)) fade(*guide, true);
    }
  }
  // An empty rectangle stops the band from being drawn.
  m_ui.rubberRect = {};
}
