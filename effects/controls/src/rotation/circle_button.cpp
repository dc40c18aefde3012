/*
 * Turns pointer events on a round button into the part pressed and the axis hovered, and draws an
 * ellipse that grows from a point. A press stores the part in m_part before the base class handles
 * it, and the click that follows reports that part through buttonChanged. Hover is tracked
 * separately in m_pointerOn. The animation keeps its centre and size from play, and drawFrame
 * scales them by the frame number.
 */
#include <effectcontrols/circle_button.h>

#include "circle_geometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// The pointer point of the circle keys' handlers.
QPoint pointerPoint(const QMouseEvent* event) { return event->position().toPoint() - QPoint(1, 3); }

}  // namespace

// ---- The button ---------------------------------------------------------------------------------

CCircleButton::CCircleButton(QWidget* parent, const char* name)
    : COnOffButtonImages("CCircleButton", parent, name) {
  // Without tracking, Qt sends move events only while a button is held, and the hover signals
  // would not follow a free pointer.
  setMouseTracking(true);
  connect(this, &QAbstractButton::clicked, this, &CCircleButton::handleMouseEnter);
  setToggleButton(true);
}

CCircleButton::~CCircleButton() = default;

void CCircleButton::handleMouseEnter() { Q_EMIT buttonChanged(m_part); }

void CCircleButton::mousePressEvent(QMouseEvent* event) {
  const QPoint p = pointerPoint(event);
  const int hw = width() / 2;
  const int hh = height() / 2;
  // A press outside the diamond does not reach the base class, so it starts no click and the
  // stored part is cleared.
  if (!frot::insideDiamond(p.x(), p.y(), hw, hh)) {
    m_part = frot::kPartNone;
    return;
  }
  m_part = frot::pressedPart(m_style, p.x(), p.y(), width(), height(), m_part);
  if (m_style == frot::kButtonHalves || m_style == frot::kButtonQuadrants) {
    // The image indices follow the part, so they are set before the base class handles the press.
    onIndex = m_part;
    pressedOnIndex = m_part;
    pressedOffIndex = m_part;
  }
  COnOffButtonImages::mousePressEvent(event);
}

void CCircleButton::mouseReleaseEvent(QMouseEvent* event) {
  COnOffButtonImages::mouseReleaseEvent(event);
}

void CCircleButton::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = pointerPoint(event);
  const int hw = width() / 2;
  const int hh = height() / 2;
  // Hover uses the circle, which is wider than the press diamond. On a 40 x 40 button, (32, 32)
  // lies 17 pixels from the centre and counts as hovered, but 12 + 12 = 24 exceeds 20, so a press
  // there is refused.
  const bool inside = frot::insideCircle(p.x(), p.y(), hw, hh);
  if (inside && !m_pointerOn) {
    m_pointerOn = true;
    Q_EMIT mouseOn(true);
  } else if (!inside && m_pointerOn) {
    m_pointerOn = false;
    Q_EMIT mouseOn(false);
  }
  if (m_pointerOn && m_style == frot::kButtonQuadrants) {
    const int part = frot::quadrantOfAngle(frot::buttonAngle(p.x(), p.y(), hw, hh));
    Q_EMIT changeDirt(part == frot::kPartUpper || part == frot::kPartLower ? frot::kAxisVertical
                                                                           : frot::kAxisHorizontal);
  }
  COnOffButtonImages::mouseMoveEvent(event);
}

void CCircleButton::leaveEvent(QEvent* event) {
  // mouseOn(false) is sent here even if the pointer had already left the circle.
  m_pointerOn = false;
  Q_EMIT mouseOn(false);
  COnOffButtonImages::leaveEvent(event);
}

// ---- The degree animation -----------------------------------------------------------------------

CCircleDegreeAnimation::CCircleDegreeAnimation(QWidget* parent, const QColor& colour)
    : CAnimation(parent), m_colour(colour) {}

CCircleDegreeAnimation::~CCircleDegreeAnimation() = default;

void CCircleDegreeAnimation::play(int ms, const QPoint& centre, int width, int height,
                                  bool reverse) {
  // The geometry is stored before the base class starts playing, because drawFrame reads it.
  m_centre = centre;
  m_width = width;
  m_height = height;
  // Too small to grow: one frame, drawn at the full size.
  CAnimation::play(ms, std::max(1, frot::degreeAnimationFrames(width, height)), reverse);
}

void CCircleDegreeAnimation::drawFrame(QPainter* painter, int frame) {
  painter->setPen(QPen(m_colour, 1, Qt::SolidLine));
  painter->setBrush(Qt::NoBrush);
  const frot::AnimSize s = frot::degreeAnimationSize(frame, frameCount(), m_width, m_height);
  painter->drawEllipse(m_centre.x() - s.width / 2, m_centre.y() - s.height / 2, s.width, s.height);
}
