// CDialHighPrecision: press, drag and release around the centre, the click areas, the companion's
// click, hover, the wheel, the keys and the steps.
#include <effectcontrols/dial_high_precision.h>

#include "dial_angles.h"
#include "dial_trace.h"

#include <widgets/dial_maths.h>

#include <memapi/mem_api_basic.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

// One wheel notch.
constexpr int kWheelNotch = 120;

dialangles::TPoint toPoint(const QPointF& p) {
  return {p.x(), p.y()};
}

}  // namespace

QPointF CDialHighPrecision::rotationCentre() const {
  // The centre is in global coordinates because the trace is fed with the pointer's global
  // position.
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  if (m_effective.isValid()) {
    const QRect& e = m_effective;
    // QRect's right is the last column inside, hence the + 1: left 10 and right 49 give 10 + 40 /
    // 2 = 30.
    return origin + QPoint(e.left() + (e.right() - e.left() + 1) / 2,
                           e.top() + (e.bottom() - e.top() + 1) / 2);
  }
  return origin + QPoint(width() / 2, height() / 2);
}

bool CDialHighPrecision::insideSensitiveArea(const QPoint& pos) const {
  return m_effective.isValid() ? m_effective.contains(pos) : rect().contains(pos);
}

void CDialHighPrecision::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // The click areas count only when all of them are valid; one invalid area turns the whole set
  // off.
  const bool scopesOn =
      std::all_of(m_scopes.begin(), m_scopes.end(), [](const QRect& r) { return r.isValid(); });
  if (event->button() == Qt::LeftButton && scopesOn) {
    // The click areas are given in the parent's coordinates.
    for (int i = 0; i < static_cast<int>(m_scopes.size()); ++i) {
      if (m_scopes[static_cast<size_t>(i)].translated(-this->pos()).contains(pos)) {
        // The area's index is the value itself, and no drag begins.
        setValue(i);
        return;
      }
    }
  }
  // Control-presses belong to the default reset of the memory API's filter.
  if (m_pressedInside || event->button() != Qt::LeftButton ||
      (event->modifiers() & Qt::ControlModifier))
    return;
  if (!insideSensitiveArea(pos)) return;
  // m_pressedInside means pressed but not yet moved, and is cleared by the first move or the
  // release. m_dragging lasts until the release.
  m_pressedInside = true;
  m_dragging = true;
  m_shift = (event->modifiers() & Qt::ShiftModifier) != 0;
  // The press only fixes the starting angles of the trace; the value does not change before the
  // pointer moves.
  const dialangles::TArc arc{m_arcMin, m_arcMax, m_clockwise};
  (void)mousePressMoveStart(event, arc.mirroredMin(), arc.mirroredMax(), false);
  Q_EMIT dialPressed();
}

double CDialHighPrecision::mousePressMoveStart(QMouseEvent* event, double first, double second,
                                               bool absolute) {
  const dialangles::TArc arc{m_arcMin, m_arcMax, m_clockwise};
  const long long range = static_cast<long long>(maxValue()) - minValue();
  // The knob's present angle, from which the drag goes on: 25 of 0 to 100 on an arc from -135 to
  // 135 gives -67.5. An empty range would divide by zero and takes the start of the arc.
  const double knob =
      range > 0 ? static_cast<double>(static_cast<long long>(value()) - minValue()) *
                          (second - first) / static_cast<double>(range) +
                      arc.mirroredMin()
                : arc.mirroredMin();
  return startTrace(event, first, second, knob, absolute);
}

double CDialHighPrecision::startTrace(QMouseEvent* event, double lower, double upper, double knob,
                                      bool absolute) {
  dialangles::TAngleTrace::TStart start;
  start.centre = toPoint(rotationCentre());
  // The trace works in radians, while the callers and the arc use degrees.
  start.lower = dialangles::radians(lower);
  start.upper = dialangles::radians(upper);
  start.knob = dialangles::radians(knob);
  start.pointer = toPoint(event->globalPosition());
  start.clockwise = m_clockwise;
  start.opposite = m_opposite;
  start.absolute = absolute;
  return m_trace->start(start);
}

double CDialHighPrecision::mousePressMoveTrace(QMouseEvent* event) {
  // Fine movement needs both the m_highPrecision setting and Shift held.
  return m_trace->trace(toPoint(event->globalPosition()), m_highPrecision && m_shift,
                        m_magnification);
}

void CDialHighPrecision::mouseMoveEvent(QMouseEvent* event) {
  // Read again on every move, so Shift can be pressed or let go during a drag.
  m_shift = (event->modifiers() & Qt::ShiftModifier) != 0;
  if (m_pressedInside) {
    // The first move turns the press into a drag: mousePressEventInternal starts the tracking,
    // then the same event goes on as an ordinary move. Clearing the flag also keeps the release
    // from counting as a click.
    m_pressedInside = false;
    mousePressEventInternal(event);
  }
  mouseMoveEventInternal(event);
  if (hasMouseTracking()) {
    const bool inside = insideSensitiveArea(event->position().toPoint());
    // The signals are sent only when the pointer crosses the edge of the sensitive area, not on
    // each move.
    if (inside != m_hover) {
      m_hover = inside;
      if (inside)
        Q_EMIT mouseEnter();
      else
        Q_EMIT mouseLeave();
    }
  }
}

void CDialHighPrecision::mousePressEventInternal(QMouseEvent* event) {
  // The button may have been let go before this move arrived.
  if (!(event->buttons() & Qt::LeftButton)) return;
  m_tracking = true;
  setValue(bound(valueOfAngle(mousePressMoveTrace(event))));
  Q_EMIT dialPressed();
}

void CDialHighPrecision::mouseMoveEventInternal(QMouseEvent* event) {
  if (!m_tracking || !(event->buttons() & Qt::LeftButton)) return;
  // The angle may lie past the ends of the arc, where valueOfAngle gives a value outside the
  // range, so it is bounded here.
  setValue(bound(valueOfAngle(mousePressMoveTrace(event))));
  Q_EMIT dialMoved(value());
}

void CDialHighPrecision::mouseReleaseEvent(QMouseEvent* event) {
  if (m_pressedInside) {
    // A click without movement switches the companion on or off.
    m_pressedInside = false;
    // The companion's change comes back through handle_changeAltNamedValue, which renews the text.
    if (m_companion) m_companion->setValue(m_companion->getValue() == 0 ? 1 : 0);
    Q_EMIT dialReleased();
  } else {
    mouseReleaseEventInternal(event);
  }
  m_dragging = false;
}

void CDialHighPrecision::mouseReleaseEventInternal(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_tracking = false;
  Q_EMIT dialReleased();
}

void CDialHighPrecision::keyReleaseEvent(QKeyEvent* event) {
  // m_shift holds the modifier of the last press or move, so this runs only when the drag was in
  // its fine mode.
  if (event->key() == Qt::Key_Shift && m_highPrecision && m_dragging && m_shift) {
    // Back from the fine drag: the knob goes under the pointer as it was grabbed.
    m_shift = false;
    if (m_trace->reanchor()) setValue(bound(valueOfAngle(m_trace->knobDegrees())));
  }
  TImageWidget::keyReleaseEvent(event);
}

void CDialHighPrecision::leaveEvent(QEvent* event) {
  // The pointer can leave without a last move outside the area, so the hover is ended here as
  // well.
  if (hasMouseTracking() && m_hover) {
    m_hover = false;
    Q_EMIT mouseLeave();
  }
  TImageWidget::leaveEvent(event);
}

void CDialHighPrecision::wheelEvent(QWheelEvent* event) {
  const QPoint angle = event->angleDelta();
  // Sideways movement counts only when there is no vertical one.
  const int delta = angle.y() != 0 ? angle.y() : angle.x();
  // A delta of 240 moves the value by 2 and -120 by -1, whatever the line step; anything short of
  // a full notch is cut to 0.
  setValue(bound(static_cast<long long>(value()) + delta / kWheelNotch));
  event->accept();
}

void CDialHighPrecision::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
      subtractLine();
      break;
    case Qt::Key_Right:
    case Qt::Key_Up:
      addLine();
      break;
    case Qt::Key_PageUp:
      addPage();
      break;
    case Qt::Key_PageDown:
      subtractPage();
      break;
    // The toolkit dial's own keys.
    case Qt::Key_Home:
      setValue(minValue());
      break;
    case Qt::Key_End:
      setValue(maxValue());
      break;
    default:
      // Other keys go to the base class and are not accepted here.
      TImageWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void CDialHighPrecision::stepBy(int step) {
  // Added in 64 bits, so a step near the limits of int cannot overflow before bound brings it into
  // range.
  long long next = static_cast<long long>(value()) + step;
  if (m_tableId == kDelaySamplesTable) {
    // The steps of this table depend on the sampling frequency, which only the memory API
    // supplies, so without it the knob stays put.
    if (!m_memAPI) return;
    next = dialmaths::addTimeScaleSample(value(), step, m_memAPI->frequency());
  }
  setValue(bound(next));
}

void CDialHighPrecision::addLine() {
  stepBy(lineStep());
}

void CDialHighPrecision::subtractLine() {
  stepBy(-lineStep());
}

void CDialHighPrecision::addPage() {
  stepBy(pageStep());
}

void CDialHighPrecision::subtractPage() {
  stepBy(-pageStep());
}
