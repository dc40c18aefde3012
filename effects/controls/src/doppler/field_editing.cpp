// The trajectory field's editing: handle hit tests, the hover animations, the drags and the arrow
// keys while a handle is held.
#include <effectcontrols/auto_doppler_field.h>

#include "field_geometry.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <stdexcept>

namespace {

void requireEvent(const QEvent* e) {
  if (!e) throw AutoDopplerHelpers::NullPointerException();
}

bool isCurveHandle(CAutoDopplerField::HandleType t) {
  return t == CAutoDopplerField::HandleCurve0 || t == CAutoDopplerField::HandleCurve1;
}

}  // namespace

QPoint CAutoDopplerField::deviceVertex() const { return logicalToDevice(getOffsetPoint()); }

// Handle positions come from m_geo, so they are as fresh as the last geometry calculation.
// HandleNone has no position and throws, so callers must rule it out first.
QPoint CAutoDopplerField::handleDevicePoint(HandleType type) const {
  switch (type) {
    case HandleCurve0:
      return logicalToDevice(m_geo->curveHandles[0]);
    case HandleCurve1:
      return logicalToDevice(m_geo->curveHandles[1]);
    case HandleOffset:
      return deviceVertex();
    case HandleRotation:
      return logicalToDevice(m_geo->angleHandle);
    default:
      throw std::invalid_argument("Invalid Handle Type.");
  }
}

// Centres the unpressed image on the handle's point: a 9 pixel wide image at x 100 covers 96 to
// 104. Without an image the rectangle is empty and contains no point, so that handle cannot be
// picked.
QRect CAutoDopplerField::getHandleDeviceRect(HandleType type) const {
  const QPoint p = handleDevicePoint(type);
  const QPixmap* pm = findHandlePixmap(type, false);
  const QSize size = pm ? pm->size() : QSize(0, 0);
  return {p.x() - size.width() / 2, p.y() - size.height() / 2, size.width(), size.height()};
}

// Where handles overlap the first in the list wins, so a curve handle is picked before the offset
// or rotation handle. The order decides what a press drags.
CAutoDopplerField::HandleType CAutoDopplerField::getHandleTypeFromPos(const QPoint& pos) const {
  const QPoint p = pos + MacOffset;
  if (!DAreaRect.contains(p)) return HandleNone;
  for (HandleType t : {HandleCurve0, HandleCurve1, HandleOffset, HandleRotation})
    if (getHandleDeviceRect(t).contains(p)) return t;
  return HandleNone;
}

// ---- Hover animations ----------------------------------------------------------------------------

void CAutoDopplerField::playGuideLines(bool grow) {
  const QPoint v = deviceVertex();
  m_guideLine1.play(CurveHandleGuideLineAnimationPlayTime, v, handleDevicePoint(HandleCurve0),
                    !grow);
  m_guideLine2.play(CurveHandleGuideLineAnimationPlayTime, v, handleDevicePoint(HandleCurve1),
                    !grow);
}

void CAutoDopplerField::playAngleCircle(bool grow) {
  m_angleCircle.play(AngleHandleGuideCircleAnimationPlayTime, deviceVertex(),
                     AngleHandleGuideCircleRadius, !grow);
}

void CAutoDopplerField::playCurveCircle(bool grow) {
  m_curveCircle.play(CurveHandleGuideCircleAnimationPlayTime, deviceVertex(),
                     CurveHandleGuideCircleRadius, !grow);
}

// While a drag runs the hovered handle is frozen, which keeps the held handle highlighted even
// when the pointer gets ahead of it. Otherwise the old and new handle are compared, so resting on
// one handle does not restart its animation on every mouse move.
void CAutoDopplerField::HandleAction(const QPoint& pos) {
  if (m_dragging) return;
  const HandleType old = m_hoveredHandle;
  m_hoveredHandle = getHandleTypeFromPos(pos);
  if (old != HandleNone) {
    // Leaving a handle for none shrinks its highlight; a move from one handle straight onto
    // another starts nothing.
    if (m_hoveredHandle != HandleNone) return;
    if (isCurveHandle(old)) playGuideLines(false);
    else if (old == HandleRotation) playAngleCircle(false);
    return;
  }
  if (isCurveHandle(m_hoveredHandle)) playGuideLines(true);
  else if (m_hoveredHandle == HandleRotation) playAngleCircle(true);
}

void CAutoDopplerField::enterField() {
  if (m_mouseInside) return;
  m_mouseInside = true;
  playCurveCircle(true);
}

void CAutoDopplerField::enterEvent(QEnterEvent* e) {
  requireEvent(e);
  enterField();
}

void CAutoDopplerField::leaveEvent(QEvent* e) {
  requireEvent(e);
  // The drag flag and the pressed handle are left alone, so a held handle stays held when the
  // pointer leaves the field.
  if (!m_mouseInside) return;
  m_hoveredHandle = HandleNone;
  m_mouseInside = false;
  playCurveCircle(false);
}

// ---- The pointer ---------------------------------------------------------------------------------

void CAutoDopplerField::mousePressEvent(QMouseEvent* e) {
  requireEvent(e);
  if (!m_mouseInside) enterField();
  if (e->button() == Qt::LeftButton) {
    // Set even when the press hits no handle: moves then change no parameter, and hover effects
    // rest until the release.
    m_dragging = true;
    m_lastMousePos = e->pos();
    m_pressedHandle = getHandleTypeFromPos(e->pos());
    if (m_pressedHandle != m_hoveredHandle) {
      if (isCurveHandle(m_pressedHandle)) playGuideLines(true);
      else if (m_pressedHandle == HandleRotation) playAngleCircle(true);
    }
    m_hoveredHandle = m_pressedHandle;
  }
  repaintScreen();
}

void CAutoDopplerField::dragTo(const QPoint& pos) {
  const Vector2d l = deviceToLogical(pos);
  atdp::Trajectory tr;
  tr.angle = getAngle();
  tr.curveStep = getCurve();
  tr.offset = getOffsetPoint();
  switch (m_pressedHandle) {
    case HandleOffset:
      setOffsetPoint(l);
      break;
    case HandleCurve0:
    case HandleCurve1: {
      // A curvature the drag leaves as it was keeps the stored step: written back through the
      // logarithm it could come out one step lower.
      const double c = atdp::curveDragCurvature(l, tr, visibleWidth());
      if (c != tr.curvature()) setRevCurve(c);
      break;
    }
    case HandleRotation: {
      // The stored angle runs from -180 to 179: due south is -180, as the arrow keys wrap it
      // (180 would be stored as 360, which the model holds at 359, a degree off).
      double angle = atdp::rotationDragAngle(l, tr);
      if (angle >= 180.0) angle -= 360.0;
      setAngle(angle);
      break;
    }
    default:
      break;
  }
  calcFieldArea();
}

void CAutoDopplerField::mouseMoveEvent(QMouseEvent* e) {
  requireEvent(e);
  m_lastMousePos = e->pos();
  m_mouseInside = true;
  // Once an arrow key moved the held handle, the pointer waits for the release.
  if (m_keyMoved) return;
  if (m_dragging) dragTo(e->pos());
  HandleAction(e->pos());
  repaintScreen();
}

void CAutoDopplerField::mouseReleaseEvent(QMouseEvent* e) {
  requireEvent(e);
  m_lastMousePos = e->pos();
  m_mouseInside = rect().contains(e->pos());
  m_dragging = false;
  m_pressedHandle = HandleNone;
  m_keyMoved = false;
  // Tested afresh, since a drag or the arrow keys may have left the handle away from the pointer.
  // If nothing lies under it, the highlight kept through the drag shrinks now.
  const HandleType under = getHandleTypeFromPos(e->pos());
  if (under == HandleNone) {
    if (isCurveHandle(m_hoveredHandle)) playGuideLines(false);
    else if (m_hoveredHandle == HandleRotation) playAngleCircle(false);
  }
  m_hoveredHandle = under;
  repaintScreen();
}

// ---- Keys ----------------------------------------------------------------------------------------

void CAutoDopplerField::moveHeldHandle(int key) {
  switch (m_pressedHandle) {
    case HandleCurve0:
    case HandleCurve1:
      if (key == Qt::Key_Up) setCurve(getCurve() + 1);
      else if (key == Qt::Key_Down) setCurve(getCurve() - 1);
      break;
    case HandleOffset:
      if (key == Qt::Key_Up) setOffset_Y(getOffset_Y() + KeyOffsetStep);
      else if (key == Qt::Key_Down) setOffset_Y(getOffset_Y() - KeyOffsetStep);
      else if (key == Qt::Key_Right) setOffset_X(getOffset_X() + KeyOffsetStep);
      else if (key == Qt::Key_Left) setOffset_X(getOffset_X() - KeyOffsetStep);
      break;
    case HandleRotation:
      // Any key but Right and Up turns back, so this relies on keyPressEvent passing arrow keys
      // only. The angle wraps: 179 + 1 becomes -180, and -180 - 1 becomes 179.
      setAngle(atdp::nudgedAngle(getAngle(), key == Qt::Key_Right || key == Qt::Key_Up ? 1 : -1));
      break;
    default:
      break;
  }
}

// Keys edit only while a drag is running; otherwise they go to the base class. During a drag other
// keys are consumed without changing a parameter.
void CAutoDopplerField::keyPressEvent(QKeyEvent* e) {
  requireEvent(e);
  if (!m_dragging) {
    QWidget::keyPressEvent(e);
    return;
  }
  const int key = e->key();
  if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
    // From here mouse moves are ignored until the release, or the next one would pull the handle
    // back to the pointer.
    m_keyMoved = true;
    moveHeldHandle(key);
  }
  calcFieldArea();
  repaintScreen();
}

void CAutoDopplerField::keyReleaseEvent(QKeyEvent* e) { requireEvent(e); }
