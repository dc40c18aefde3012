// The field scope's pointer and keys: handle sensing with its guide animations, the drags of
// radius, ratio, offset and degree, and the arrow keys during a drag.
#include <effectcontrols/circle_button.h>
#include <effectcontrols/field_animations.h>
#include <effectcontrols/frot_field_scope.h>

#include "rotation_tables.h"
#include "scope_geometry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// The pointer point of the scope's handlers.
QPoint pointerPoint(const QMouseEvent* event) { return event->position().toPoint() - QPoint(1, 3); }

// One arrow key press on the ratio counts as moving the pointer this many pixels from the press
// point.
constexpr int kRatioKeyPixels = 7;
constexpr int kRatioKeySteps = 29;

}  // namespace

// ---- Hover -----------------------------------------------------------------------------------

void CFrotFieldScope::playGroup(int handle, bool reverse) {
  // Guides do not animate during a drag, so a caller that ends a drag must clear m_dragState
  // before calling this.
  if (m_dragState != kDragNone) return;
  const int ms = kGuideAnimationMs;
  // Any handle of a group plays the whole group. The centre and end points are those left by the
  // last paint, and the offset handle matches no branch, so it has no animation.
  if (handle >= 0 && handle <= 3) {
    for (int i = 0; i < 4; ++i) m_diagonal[i]->play(ms, m_centre, m_diagonalEnds[i], reverse);
  } else if (handle == 5 || handle == 6) {
    for (int i = 0; i < 2; ++i) m_horizontal[i]->play(ms, m_centre, m_horizontalEnds[i], reverse);
  } else if (handle == 7 || handle == 8) {
    for (int i = 0; i < 2; ++i) m_vertical[i]->play(ms, m_centre, m_verticalEnds[i], reverse);
  } else if (handle == frot::kHandleDegree && m_editMode == 0) {
    m_degreeAnimation->play(ms, m_centre, m_degreeCircleSize.width(), m_degreeCircleSize.height(),
                            reverse);
  }
}

// Hit tests m_pointer against the handle places stored by the last paint. Where handles overlap,
// the lowest index wins, so at most one hover flag is set after a full pass. Animations start only
// when a flag changes, which lets both mouse moves and paints call this repeatedly.
void CFrotFieldScope::senseHandles() {
  if (!m_inField) return;
  bool found = false;
  for (int i = 0; i < kHandleCount; ++i) {
    const bool contains = QRect(m_handlePos[i], HandleSize).contains(m_pointer);
    if (contains && !found) {
      if (!m_hover[i]) {
        m_hover[i] = true;
        playGroup(i, false);
        update();
      }
      found = true;
    } else if (contains) {
      m_hover[i] = false;  // a handle below the one found: silently
    } else if (m_hover[i]) {
      m_hover[i] = false;
      playGroup(i, true);
      update();
    }
  }
}

// ---- Pointer ---------------------------------------------------------------------------------

void CFrotFieldScope::mouseMoveEvent(QMouseEvent* event) {
  // Stored first, because senseHandles and the drag methods read the pointer from this member.
  m_pointer = pointerPoint(event);
  const double dx = m_pointer.x() - GraphCenter.x();
  const double dy = m_pointer.y() - GraphCenter.y();
  const bool inField = std::sqrt(dx * dx + dy * dy) < frot::kSenseRadius;
  // The background frame and the handles depend on m_inField, so crossing the limit needs a
  // repaint.
  if (inField != m_inField) {
    m_inField = inField;
    update();
  }
  senseHandles();
  // Once an arrow key has taken over a drag, pointer moves no longer change the value until the
  // button is released. Otherwise a small movement would overwrite the key's result.
  if (!m_keyAdjusting && m_inField) {
    switch (m_dragState) {
      case kDragRadius:
        (void)dragRadius();
        break;
      case kDragRatioH:
      case kDragRatioV:
        (void)dragRatio(static_cast<DragState>(m_dragState), m_pointer);
        break;
      case kDragOffset:
        (void)dragOffset();
        break;
      case kDragDegree:
        (void)dragDegree();
        break;
      default:
        break;
    }
  }
  QWidget::mouseMoveEvent(event);
}

void CFrotFieldScope::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint pointer = pointerPoint(event);
  for (int i = 0; i < kHandleCount; ++i) {
    // The handle is chosen by the hover flags, not by testing the press point again.
    if (m_hover[i] && !m_pressed[i]) {
      m_pressed[i] = true;
      // The press point and the stored values at the press are the base of the drag. The radius,
      // ratio and offset drags work out each result from them and the total distance moved, so
      // rounding does not add up over many moves.
      m_pressPoint = pointer;
      if (i <= frot::kHandleLowerRight) {
        m_dragState = kDragRadius;
        m_first = static_cast<int>(readQuantity(kQRadius));
      } else if (i == frot::kHandleOffset) {
        m_dragState = kDragOffset;
        m_first = static_cast<int>(readQuantity(kQOffsetX));
        m_second = static_cast<int>(readQuantity(kQOffsetY));
      } else if (i <= frot::kHandleTop) {
        m_dragState = i <= frot::kHandleLeft ? kDragRatioH : kDragRatioV;
        m_first = static_cast<int>(readQuantity(kQRadius));
        m_second = static_cast<int>(readQuantity(kQRatio));
      } else if (m_editMode == 0) {
        m_dragState = kDragDegree;
        m_first = static_cast<int>(readQuantity(kQDegree));
      }
      update();
    } else if (m_pressed[i]) {
      m_pressed[i] = false;
      update();
    }
  }
}

void CFrotFieldScope::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  for (int i = 0; i < kHandleCount; ++i) {
    if (!m_pressed[i]) continue;
    m_pressed[i] = false;
    m_keyAdjusting = false;
    m_workCount = 0;
    m_commitCount = 0;
    // Cleared before playGroup, which returns at once during a drag.
    m_dragState = kDragNone;
    // The guides shrink back only if the pointer is no longer on the handle; while it still
    // hovers, they stay.
    if (!m_hover[i] && (i != frot::kHandleDegree || m_editMode == 0)) playGroup(i, true);
    update();
  }
}

void CFrotFieldScope::leaveEvent(QEvent* event) {
  m_inField = false;
  // The flags are dropped without the reverse animations that senseHandles would play.
  m_hover.fill(false);
  m_pressed.fill(false);
  update();
  QWidget::leaveEvent(event);
}

// ---- Drags -----------------------------------------------------------------------------------

bool CFrotFieldScope::dragRadius() {
  int handle = -1;
  for (int i = 0; i < 4 && handle < 0; ++i)
    if (m_pressed[i]) handle = i;
  const int value = frot::radiusDragValue(handle, m_first, static_cast<int>(readQuantity(kQRadius)),
                                          m_ratio, m_pointer.x() - m_pressPoint.x(),
                                          m_pointer.y() - m_pressPoint.y());
  // The radius is shown as the stored value plus 1, so a stored 40 is drawn as 41.
  m_radius = value + 1;
  // repaint draws the new shape at once, before the write. If the value then comes back unchanged,
  // storeValue finds it equal and asks for no second repaint.
  repaint();
  writeQuantity(kQRadius, value);
  return true;
}

bool CFrotFieldScope::dragRatio(DragState state, QPoint pointer) {
  // The drag starts from the radius as drawn (the stored value + 1).
  const int r0 = m_first + 1;
  frot::RatioShape shape{};
  if (state == kDragRatioH) {
    int delta = pointer.x() - m_pressPoint.x();
    // The left handle mirrors the right one. Dragging it 10 pixels to the left gives -10, which
    // becomes 10, so an outward movement is positive on both sides. The vertical branch does the
    // same for top and bottom.
    if (!m_pressed[frot::kHandleRight]) delta = -delta;
    shape = frot::ratioDragHorizontal(r0, m_second, delta);
  } else {
    int delta = pointer.y() - m_pressPoint.y();
    if (!m_pressed[frot::kHandleBottom]) delta = -delta;
    shape = frot::ratioDragVertical(r0, m_second, delta);
  }
  m_radius = shape.radius;
  m_ratio = shape.row;
  repaint();
  bool wrote = false;
  // Each parameter is written only if it differs from what is stored. The result tells
  // handleRatioKey whether its step had any effect.
  if (readQuantity(kQRadius) != m_radius - 1) {
    writeQuantity(kQRadius, m_radius - 1);
    wrote = true;
  }
  if (readQuantity(kQRatio) != m_ratio) {
    writeQuantity(kQRatio, m_ratio);
    wrote = true;
  }
  return wrote;
}

bool CFrotFieldScope::dragOffset() {
  const frot::IPoint v = frot::offsetDragValues(m_first, m_second, m_pointer.x() - m_pressPoint.x(),
                                                m_pointer.y() - m_pressPoint.y());
  // Offsets are stored with 63 as the middle, so a stored 73 is drawn as 10 and a stored 53 as
  // -10.
  m_offsetX = v.x - 63;
  m_offsetY = v.y - 63;
  repaint();
  writeQuantity(kQOffsetX, v.x);
  writeQuantity(kQOffsetY, v.y);
  return true;
}

bool CFrotFieldScope::dragDegree() {
  if (m_editMode != 0) return false;
  // The degree comes from the pointer's direction around the ellipse centre, not from the distance
  // moved since the press.
  int degree = frot::pointerDegree({m_pointer.x(), m_pointer.y()}, {m_centre.x(), m_centre.y()});
  // With a rotation mode other than 0 the angle on screen depends on the ratio, so it is converted
  // before snapping. The step then applies to the degree that is stored.
  if (m_rotMode != 0)
    degree = DegreeConvert(static_cast<unsigned short>(m_ratio),
                           static_cast<unsigned short>(degree), aTblCAV);
  degree = frot::snapDegree(degree, m_degreeStep);
  m_degree = degree;
  repaint();
  writeQuantity(kQDegree, degree);
  return true;
}

// ---- Keys ------------------------------------------------------------------------------------

bool CFrotFieldScope::handleRatioKey(int key) {
  const bool horizontal =
      m_dragState == kDragRatioH && (key == Qt::Key_Left || key == Qt::Key_Right);
  const bool vertical = m_dragState == kDragRatioV && (key == Qt::Key_Up || key == Qt::Key_Down);
  if (!horizontal && !vertical) return false;
  if (key != m_lastArrowKey) {
    // A change of key resumes from the last step that wrote something. If step 3 was the last to
    // have an effect and the count has run on to 6, the opposite key starts from 3 and goes to 2,
    // a shift of 14 pixels.
    m_workCount = m_commitCount;
    m_lastArrowKey = key;
  }
  if (m_workCount < -kRatioKeySteps || m_workCount > kRatioKeySteps) return false;
  m_workCount += key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1;
  const QPoint shift = horizontal ? QPoint(kRatioKeyPixels * m_workCount, 0)
                                  : QPoint(0, kRatioKeyPixels * m_workCount);
  // The key imitates a pointer moved from the press point, so keys and mouse share one
  // calculation.
  if (dragRatio(static_cast<DragState>(m_dragState), m_pressPoint + shift))
    m_commitCount = m_workCount;
  m_keyAdjusting = true;
  return true;
}

bool CFrotFieldScope::handleTableKey(int key) {
  switch (m_dragState) {
    case kDragRadius:
      if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
      // The limits apply to the radius as shown, and the parameter gets that value less 1.
      m_radius = std::clamp(m_radius + (key == Qt::Key_Up ? 1 : -1), frot::kRadiusMin,
                            frot::kRadiusMax);
      // Set before the write, so that the notification gets past storeValue although m_radius
      // already holds the new value.
      m_keyAdjusting = true;
      writeQuantity(kQRadius, m_radius - 1);
      return true;
    case kDragOffset:
      if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // The range -63 .. 63 becomes 0 .. 126 when 63 is added for the write.
        m_offsetX = std::clamp(m_offsetX + (key == Qt::Key_Right ? 1 : -1), -63, 63);
        m_keyAdjusting = true;
        writeQuantity(kQOffsetX, m_offsetX + 63);
        return true;
      }
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        m_offsetY = std::clamp(m_offsetY + (key == Qt::Key_Up ? 1 : -1), -63, 63);
        m_keyAdjusting = true;
        writeQuantity(kQOffsetY, m_offsetY + 63);
        return true;
      }
      return false;
    case kDragDegree: {
      if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
      const int step = key == Qt::Key_Right || key == Qt::Key_Up ? m_degreeStep : -m_degreeStep;
      m_keyAdjusting = true;
      // Wraps at both ends: degree 0 with step -5 gives -5, then 355. m_degree itself is not
      // changed here; setDegree updates it when the parameter's notification arrives.
      if (m_editMode == 0) writeQuantity(kQDegree, ((m_degree + step) % 360 + 360) % 360);
      return true;
    }
    default:
      return false;
  }
}

void CFrotFieldScope::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Each handler returns false for a key that its drag does not use, and such a key goes on to
  // QWidget.
  if (handleRatioKey(key) || handleTableKey(key)) {
    update();
    return;
  }
  QWidget::keyPressEvent(event);
}
