// The position view's keys: the modifier modes (Shift adds to the selection, Ctrl drags along
// guide lines, Alt around guide circles), the arrow keys' nudges, and the event entry that lets
// the memory API's filter see the view's events (undo checkpoints and their grouping).
#include "position_view.h"

#include "fades.h"
#include "view_drags.h"
#include "view_hits.h"

#include <memapi/mem_api_basic.h>

#include <memory/mixer_memory.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>

#include <algorithm>

namespace {

using roomgeo::GeoPoint;

constexpr int kMaxAspect = 60;

size_t at(int i) { return static_cast<size_t>(i); }

bool isArrowKey(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

bool isModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt;
}

}  // namespace

// ---- Modes -------------------------------------------------------------------------------------

bool CRoomERPositionView::pressFunctionalKey(int key) {
  roomgeo::RoomPositionModel& m = m_model;
  if (key == Qt::Key_Shift) {
    // Shift yields to a mode already in force, whereas Ctrl and Alt below replace it; so at most
    // one mode is on.
    if (m_ui.addMode || m_ui.lineMode || m_ui.circleMode) return false;
    m_ui.addMode = true;
    setCursor(m_pixmaps.addCursor);
    return true;
  }
  if (key != Qt::Key_Control && key != Qt::Key_Alt) return false;
  const bool line = key == Qt::Key_Control;
  if (line ? m_ui.lineMode : m_ui.circleMode) return false;
  // Must be set before Shift is released: ending add mode resumes lastModeKey while Ctrl or Alt is
  // held. With Shift down and Ctrl pressed, the nested call thus enters line mode itself, and the
  // lines below repeat the same settings; a stale key could start circle mode instead.
  m_ui.lastModeKey = key;
  (void)releaseFunctionalKey(Qt::Key_Shift);
  (void)releaseFunctionalKey(line ? Qt::Key_Alt : Qt::Key_Control);
  (line ? m_ui.lineMode : m_ui.circleMode) = true;
  // Read after the releases above, since continueDrag may have dropped the active object there;
  // the mode is then 3 and not 1 or 2.
  m_ui.dragMode = m.activeObject == ViewNone ? 3 : line ? 1 : 2;
  if (setGuidePoint(ViewNone) && m_ui.pointerInside)
    fade(line ? m.lineGuideState : m.circleGuideState, true);
  setStartPoint(ViewNone);
  // The drag restarts here, so that travel made under the previous mode does not count in the new
  // one.
  m_ui.dragOrigin = m.pointerPos;
  return true;
}

// Runs both for a real key release and when pressFunctionalKey displaces a mode whose key may
// still be down; false means that the mode was not on. After a guide mode, the other guide key
// takes over before Shift does. Example: Ctrl down, then Shift (refused, but shiftHeld is set),
// then Ctrl up: line mode ends and add mode starts.
bool CRoomERPositionView::releaseFunctionalKey(int key) {
  roomgeo::RoomPositionModel& m = m_model;
  if (key == Qt::Key_Shift) {
    if (!m_ui.addMode) return false;
    m_ui.addMode = false;
    unsetCursor();
    if (m_ui.commandHeld || m_ui.optionHeld) (void)pressFunctionalKey(m_ui.lastModeKey);
    return true;
  }
  if (key != Qt::Key_Control && key != Qt::Key_Alt) return false;
  const bool line = key == Qt::Key_Control;
  if (!(line ? m_ui.lineMode : m_ui.circleMode)) return false;
  (line ? m_ui.lineMode : m_ui.circleMode) = false;
  m_ui.dragMode = 0;
  setGuidePoint(ViewNone);
  fade(line ? m.lineGuideState : m.circleGuideState, false);
  setStartPoint(ViewNone);
  m_ui.dragOrigin = m.pointerPos;
  // Noted first because continueDrag resets activeObject on a miss. A handle that slipped from
  // under the pointer takes the selection with it; a slipped point keeps it.
  const bool handlePressed = m.activeObject == ViewTrajectoryHandle;
  if (!continueDrag() && handlePressed) (void)releaseViewObjectSelect(ViewNone);
  const bool otherGuide = line ? m_ui.optionHeld : m_ui.commandHeld;
  if (otherGuide)
    (void)pressFunctionalKey(line ? Qt::Key_Alt : Qt::Key_Control);
  else if (m_ui.shiftHeld)
    (void)pressFunctionalKey(Qt::Key_Shift);
  return true;
}

// Tests the pressed object against the pointer and drops it on a miss. Room corners and direction
// arrows have no test here and stay active.
bool CRoomERPositionView::continueDrag() {
  roomgeo::RoomPositionModel& m = m_model;
  const GeoPoint pointer = m.pointerPos;
  const ViewObject active = m.activeObject;
  bool stays = true;
  if (active <= ViewKey2) {
    stays = roomgeo::pixelDistance(pointer, {m.pixX[at(active)], m.pixY[at(active)]}) <=
            roomgeo::kPointReach;
  } else if (active == ViewSourceRaw || active == ViewListenerRaw) {
    const int head = active == ViewSourceRaw ? ViewSource : ViewListener;
    // These heads were grabbed by their stored position, so the distance is taken to that and not
    // to the displayed pixel.
    stays = roomgeo::pixelDistance(pointer, m.storedPixel(head)) <= roomgeo::kPointReach;
  } else if (active == ViewTrajectoryHandle) {
    // Another handle under the pointer counts as a miss too: the index must be the one that was
    // pressed.
    stays = roomgeo::handleAt(m, pointer) == m.handleIndex;
    if (!stays) m_ui.handleHover = false;
  } else if (active == ViewNone) {
    stays = false;
  }
  if (!stays) m.activeObject = ViewNone;
  return stays;
}

// ---- Keys ----------------------------------------------------------------------------------------

void CRoomERPositionView::keyPressEvent(QKeyEvent* e) {
  const int key = e->key();
  if (isModifierKey(key)) {
    (key == Qt::Key_Shift ? m_ui.shiftHeld : key == Qt::Key_Control ? m_ui.commandHeld
                                                                    : m_ui.optionHeld) = true;
    if (pressFunctionalKey(key)) update();
  }
  // While keyAccepted is off, auto-repeats are ignored; a fresh press with the pointer inside
  // turns it on and lets the repeats that follow through.
  if (m_ui.pointerInside && (m_ui.keyAccepted || !e->isAutoRepeat())) {
    m_ui.keyAccepted = true;
    if (m_model.activeObject == ViewRoomCorner)
      nudgeCorner(key);
    else
      nudgeSelection(key);
  }
  // Set even when nothing moved: event() reads it to learn whether the filter has already
  // delivered this key, and would otherwise nudge a second time.
  m_ui.keyHandled = true;
}

void CRoomERPositionView::keyReleaseEvent(QKeyEvent* e) {
  const int key = e->key();
  if (!isModifierKey(key)) return;
  (key == Qt::Key_Shift ? m_ui.shiftHeld : key == Qt::Key_Control ? m_ui.commandHeld
                                                                  : m_ui.optionHeld) = false;
  if (releaseFunctionalKey(key)) update();
}

void CRoomERPositionView::nudgeCorner(int key) {
  int step = 0;
  if (key == Qt::Key_Up || key == Qt::Key_Right) step = 1;
  if (key == Qt::Key_Left || key == Qt::Key_Down) step = -1;
  if (step == 0) return;
  // The keys keep the aspect inside the range the corner drag has.
  (void)writeAspect(std::clamp(m_model.aspect + step, 0, kMaxAspect));
  // Set at the ends of the range as well: at aspect 60, Up gives 61, clamped back to 60, and
  // writeAspect writes nothing.
  m_ui.keyMoved = true;
}

void CRoomERPositionView::nudgeSelection(int key) {
  roomgeo::RoomPositionModel& m = m_model;
  if (!isArrowKey(key)) return;
  int point = -1;
  // The order runs from the front, so the first hit is the frontmost selected point. Testing o <=
  // ViewKey2 first keeps corners, handles and arrows from being used as an index into selected.
  for (ViewObject o : m.zOrder) {
    if (o <= ViewKey2 && m.selected[at(o)]) {
      point = o;
      break;
    }
  }
  if (point < 0) return;
  setFocus();
  const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
  const bool positive = key == Qt::Key_Up || key == Qt::Key_Right;
  if (m_ui.lineMode) {
    // The key is judged against the line from the guide centre to the point's start position; 0
    // means that it does not apply to this line, and then keyMoved stays as it was.
    const int way = roomgeo::lineKeyWay(m.startX[at(point)] - m.guideCentre.X,
                                        m.startY[at(point)] - m.guideCentre.Y, horizontal,
                                        positive);
    if (way == 0) return;
    if (const std::optional<float> ratio = roomgeo::lineKeyRatio(m, point, way > 0)) {
      (void)moveObjectGuideLine(*ratio);
      m_ui.keyMoved = true;
    }
  } else if (m_ui.circleMode) {
    // Up and Right turn by the step as given, Left and Down by its negative. Without a step
    // nothing turns, but keyMoved is still set.
    if (const std::optional<int> step = roomgeo::circleKeyStep(m, point))
      (void)moveObjectGuideCircle(positive ? *step : -*step);
    m_ui.keyMoved = true;
  } else {
    // moveObjectSimple takes the offset from the start position, not from the present one, so the
    // travel so far is included. With start x 40 and present x 43, Right passes 3 + 1 = 4 to reach
    // 44; passing 1 would throw the point back to 41.
    const GeoPoint present = m.storedUnit(point);
    int dx = present.x - m.startX[at(point)];
    int dy = present.y - m.startY[at(point)];
    (horizontal ? dx : dy) += positive ? 1 : -1;
    (void)moveObjectSimple(dx, dy);
    m_ui.keyMoved = true;
  }
}

// ---- The event entry -----------------------------------------------------------------------------

void CRoomERPositionView::runMemoryFilter(QEvent* e) {
  if (m_memAPI) (void)m_memAPI->eventFilter(this, e);
}

bool CRoomERPositionView::isWindowShortcut(const QKeyEvent& e) const {
  const QKeySequence pressed(e.keyCombination());
  const QWidget* top = window();
  if (!top) return false;
  // Only an exact match counts, so a shortcut made of several key strokes is not recognised by its
  // first one.
  const auto matches = [&](const QList<QKeySequence>& sequences) {
    for (const QKeySequence& s : sequences)
      if (!s.isEmpty() && s.matches(pressed) == QKeySequence::ExactMatch) return true;
    return false;
  };
  for (const QAction* a : top->findChildren<QAction*>())
    if (a->isEnabled() && matches(a->shortcuts())) return true;
  // A widget's actions() may belong to another parent, so the search among the children above can
  // miss them.
  for (const QAction* a : top->actions())
    if (a->isEnabled() && matches(a->shortcuts())) return true;
  for (const QShortcut* s : top->findChildren<QShortcut*>())
    if (s->isEnabled() && matches(s->keys())) return true;
  return false;
}

// The disabled-UI bit tells who is calling. It is normally set; this method clears it while the
// memory API's filter runs, so whatever the filter sends back to the view lands in the first
// branch, which never calls the filter again.
bool CRoomERPositionView::event(QEvent* e) {
  const QEvent::Type type = e->type();
  if (!disabledUI()) {
    // The memory API's filter hands the view a key it filters: the view takes it as its own.
    // Paints still happen (what a key moved is shown at once); everything else is refused.
    if (type == QEvent::KeyPress) {
      keyPressEvent(static_cast<QKeyEvent*>(e));
      return true;
    }
    if (type == QEvent::Paint) return QFrame::event(e);
    return false;
  }
  if (type == QEvent::ShortcutOverride) {
    // A key that the window's shortcuts take never reaches the view as a key press: it ends the
    // present undo group here, before its action runs (an undo, say), so that the next key on
    // the view starts a step of its own.
    if (m_memAPI && isWindowShortcut(*static_cast<QKeyEvent*>(e))) m_memAPI->newUndoAction();
    return QFrame::event(e);
  }
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(e);
    const bool guideKey = key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt;
    // Cleared before the filter runs, so that afterwards it tells whether the filter handed the
    // key to keyPressEvent.
    if (type == QEvent::KeyPress) m_ui.keyHandled = false;
    // Handling the key may move the focus or even delete the widget that had it; the QPointer is
    // then null and the test below is skipped.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    if (guideKey) {
      runMemoryFilter(e);
    } else {
      {
        mem::ScopedSwitch<bool> open(m_disabledUI, false);
        runMemoryFilter(e);
      }
      // Comes after the filter, so that a nudge it delivered still belongs to the group that ends
      // here.
      if (type == QEvent::KeyPress && m_memAPI && isWindowShortcut(*key)) m_memAPI->newUndoAction();
    }
    if (type == QEvent::KeyRelease) {
      keyReleaseEvent(key);
      return true;
    }
    if (!m_ui.keyHandled) keyPressEvent(key);
    // If the focus left its widget and did not come to the view, as nudgeSelection's setFocus
    // would make it, the view behaves as though the pointer had gone.
    if (focus && !focus->hasFocus() && !hasFocus()) mouseLeave();
    return true;
  }
  {
    // The filter goes before QFrame::event, so a press leaves its undo checkpoint before
    // mousePressEvent can change a parameter.
    mem::ScopedSwitch<bool> open(m_disabledUI, false);
    runMemoryFilter(e);
  }
  return QFrame::event(e);
}
