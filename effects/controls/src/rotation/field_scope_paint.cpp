// The field scope's picture: the speaker layout, the ellipse with its handles and guides, the
// degree, the virtual speakers, the guide animations and the overlay outside the field.
#include <effectcontrols/circle_button.h>
#include <effectcontrols/field_animations.h>
#include <effectcontrols/frot_field_scope.h>
#include <effectcontrols/image_control.h>

#include "rotation_tables.h"
#include "scope_geometry.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

// Rounds towards zero, so -2.7 becomes -2, not -3.
int truncInt(double v) { return static_cast<int>(std::trunc(v)); }

const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
const QColor kGuideYellow(225, 225, 0);
const QColor kGuideDim(100, 110, 50);

QPoint toQPoint(frot::IPoint p) { return {p.x, p.y}; }

}  // namespace

void CFrotFieldScope::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The overlay is a picture of the parent's background at the widget's size, so it is made again
  // on each resize.
  rebuildOverlay();
}

void CFrotFieldScope::rebuildOverlay() {
  if (width() <= 0 || height() <= 0) {
    // A null overlay is skipped by drawScope.
    m_overlay = QPixmap();
    return;
  }
  QPixmap under(size());
  under.fill(Qt::transparent);
  {
    QPainter p(&under);
    (void)effectcontrols::TImageControl::paintParentTiled(p, *this);
  }
  // Opaque outside the field's circle, transparent inside.
  QImage image = under.toImage().convertToFormat(QImage::Format_ARGB32);
  // Squared distances are compared, which spares a square root for each pixel.
  const double limit = frot::kFieldRadius * frot::kFieldRadius;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const double dy = y - GraphCenter.y();
    for (int x = 0; x < image.width(); ++x) {
      const double dx = x - GraphCenter.x();
      if (dx * dx + dy * dy <= limit) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  m_overlay = QPixmap::fromImage(image);
}

void CFrotFieldScope::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawScope(p);
}

void CFrotFieldScope::drawScope(QPainter& p) {
  (void)effectcontrols::TImageControl::paintParentTiled(p, *this);
  // Without the memory API there are no values to show, so only the parent's background appears.
  if (!m_memAPI) return;

  // The speaker layout.
  const frot::SpeakerLayout layout = frot::speakerLayout(m_surrMode);
  // The background strip holds six frames, used in pairs: the first of a pair while the pointer is
  // in the field, the next one otherwise. A layout starting at 2 shows frame 2 or 3, and an index
  // past 5 draws nothing.
  const int index = layout.backgroundFirst + (m_inField ? 0 : 1);
  const int frameHeight = m_background.height() / 6;
  if (index < 6 && frameHeight > 0) {
    const QPoint at(GraphCenter.x() - m_background.width() / 2, GraphCenter.y() - frameHeight / 2);
    effectcontrols::TImageControl::drawStripFrame(p, m_background, 6, index, at);
  }

  // The rotation ellipse.
  const frot::ScopeEllipse e = frot::scopeEllipse(m_radius, m_ratio, m_offsetX, m_offsetY);
  // Kept in a member because the guide animations and the degree drag, which run between paints,
  // need the same centre.
  m_centre = toQPoint(e.centre);
  const QPoint c = m_centre;
  QColor ellipseColour(175, 170, 227);
  // Yellow marks a hover, over the radius button or the offset handle, and cyan marks a pressed
  // offset handle.
  if (m_radiusBtnHover || (m_hover[frot::kHandleOffset] && m_dragState == kDragNone && m_inField))
    ellipseColour = kYellow;
  else if (m_pressed[frot::kHandleOffset] && m_inField)
    ellipseColour = kCyan;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ellipseColour, 2, Qt::SolidLine));
  // The extra pixel makes the size odd, so the ellipse lies evenly around the centre: a radius of
  // 40 spans 81 pixels.
  p.drawEllipse(truncInt(c.x() - e.rx), truncInt(c.y() - e.ry), truncInt(2 * e.rx) + 1,
                truncInt(2 * e.ry) + 1);

  // This call also stores the handle places and guide ends that the pointer code uses afterwards.
  drawHandlesAndGuides(p, truncInt(e.rx), truncInt(e.ry));
  if (m_virtSpView) drawVirtualSpeakers(p, e.rx, e.ry);

  for (const auto& a : m_horizontal) a->draw(&p);
  for (const auto& a : m_vertical) a->draw(&p);
  for (const auto& a : m_diagonal) a->draw(&p);
  m_degreeAnimation->draw(&p);
  // Guides and animations run as far as the widget's edges. Drawing the overlay after them hides
  // whatever lies outside the field's circle.
  if (!m_overlay.isNull()) p.drawPixmap(0, 0, m_overlay);

  // The hover follows a handle that moved under a resting pointer.
  senseHandles();
}

void CFrotFieldScope::drawHandle(QPainter& p, HandleKind kind, QPoint at, bool highlighted) const {
  const QPixmap& image = m_handleImages[kind];
  // The strip has two frames, one above the other, so an image less than two pixels high has no
  // frame to draw.
  if (image.isNull() || image.height() / 2 <= 0) return;
  effectcontrols::TImageControl::drawStripFrame(p, image, 2, highlighted ? 0 : 1, at);
}

void CFrotFieldScope::drawHandlesAndGuides(QPainter& p, int rx, int ry) {
  const QPoint c = m_centre;
  const int w = width();
  const int h = height();
  p.setPen(QPen(kYellow, 1, Qt::SolidLine));
  const int theta = frot::displayAngle(m_degree, m_rotMode, m_ratio);

  const auto positions = frot::handlePositions({c.x(), c.y()}, rx, ry);
  // The degree handle, the last in the array, is left out here because its place depends on the
  // angle and is set further down.
  for (int i = 0; i < kHandleCount - 1; ++i) m_handlePos[i] = toQPoint(positions[i]);

  // Offset guides.
  if (m_offsetBtnHover) {
    p.setPen(QPen(m_offsetDirt == 1 ? kGuideYellow : kGuideDim, 1));
    // The two lines run from the ellipse centre to the axes of the graph centre, so their lengths
    // show the offsets in y and x.
    p.drawLine(c, QPoint(c.x(), GraphCenter.y()));
    p.setPen(QPen(m_offsetDirt == 2 ? kGuideYellow : kGuideDim, 1));
    p.drawLine(c, QPoint(GraphCenter.x(), c.y()));
    // The lines that follow use the current pen, so it goes back to a bright yellow.
    p.setPen(QPen(kGuideYellow, 1));
  }
  if (m_inField && (m_dragState == kDragNone || m_dragState == kDragOffset))
    drawHandle(p, kKindOffset, m_handlePos[frot::kHandleOffset], m_pressed[frot::kHandleOffset]);

  // Radius handles and their diagonals.
  m_diagonalEnds = {QPoint(w, c.y() - (w - c.x())), QPoint(0, c.y() - c.x()),
                    QPoint(0, c.y() + c.x()), QPoint(w, c.y() + (w - c.x()))};
  if (m_inField && (m_dragState == kDragNone || m_dragState == kDragRadius)) {
    const bool radiusHovered = m_hover[0] || m_hover[1] || m_hover[2] || m_hover[3];
    bool diagonalPlaying = false;
    for (const auto& a : m_diagonal) diagonalPlaying |= a->isPlaying();
    // While the animation is still drawing the diagonals, the finished lines are held back. During
    // a drag they are shown regardless.
    if ((radiusHovered || m_dragState == kDragRadius) &&
        (!diagonalPlaying || m_dragState == kDragRadius)) {
      // The ends lie at 45 degrees from the centre on the left and right edges. For width 200 and
      // centre (120, 100), the first line joins (200, 20) and (0, 220), passing through the
      // centre.
      p.drawLine(m_diagonalEnds[0], m_diagonalEnds[2]);
      p.drawLine(m_diagonalEnds[1], m_diagonalEnds[3]);
    }
    for (int i = 0; i < 4; ++i)
      drawHandle(p, kKindRadius, m_handlePos[i], m_dragState == kDragRadius);
  }

  // Horizontal ratio guide and handles.
  m_horizontalEnds = {QPoint(5, c.y()), QPoint(w, c.y())};
  // The guide ends are set whether or not a line is drawn now, because playGroup sends its
  // animations to them.
  m_verticalEnds = {QPoint(c.x(), 5), QPoint(c.x(), h)};
  if (((m_hover[5] || m_hover[6]) && m_dragState == kDragNone) || m_dragState == kDragRatioH ||
      m_ratioBtnHover) {
    // Hovering over the ratio button shows just the axis inside the ellipse; the handles show a
    // line across the widget.
    if (m_ratioBtnHover)
      p.drawLine(c.x() - rx, c.y(), c.x() + rx - 1, c.y());
    else if ((!m_horizontal[0]->isPlaying() && !m_horizontal[1]->isPlaying()) ||
             m_dragState == kDragRatioH)
      p.drawLine(m_horizontalEnds[0], m_horizontalEnds[1]);
  }
  if (m_inField && (m_dragState == kDragNone || m_dragState == kDragRatioH)) {
    for (int i : {5, 6}) drawHandle(p, kKindRatio, m_handlePos[i], m_dragState == kDragRatioH);
  }

  // Vertical ratio guide and handles.
  if (((m_hover[7] || m_hover[8]) && m_dragState == kDragNone) || m_dragState == kDragRatioV ||
      m_ratioBtnHover) {
    // Same choice as for the horizontal axis: the button gives the axis inside the ellipse, the
    // handles the long line.
    if (m_ratioBtnHover)
      p.drawLine(c.x(), c.y() - ry, c.x(), c.y() + ry - 1);
    else if ((!m_vertical[0]->isPlaying() && !m_vertical[1]->isPlaying()) ||
             m_dragState == kDragRatioV)
      p.drawLine(m_verticalEnds[0], m_verticalEnds[1]);
  }
  if (m_inField && (m_dragState == kDragNone || m_dragState == kDragRatioV)) {
    for (int i : {7, 8}) drawHandle(p, kKindRatio, m_handlePos[i], m_dragState == kDragRatioV);
  }

  // The degree handle's place, halfway to the ellipse.
  const frot::DPoint on = frot::ellipsePoint(rx, ry, theta);
  m_handlePos[frot::kHandleDegree] =
      toQPoint(frot::degreeHandlePosition({c.x(), c.y()}, rx, ry, theta));

  if (m_degreeBtnHover && m_editMode == 0) {
    // The angle guides: a ray to the degree, the reference line up, the arc between them.
    const double rad = theta * 3.14159265 / 180;
    // Angles run clockwise from the top, so 90 points 420 pixels to the right. At 270 the ray ends
    // at the widget's left edge instead.
    const QPoint end = theta == 270 ? QPoint(0, c.y())
                                    : QPoint(c.x() + truncInt(420 * std::sin(rad)),
                                             c.y() + truncInt(-420 * std::cos(rad)));
    p.drawLine(c, end);
    p.setPen(QPen(kGuideDim, 1));
    p.drawLine(c, QPoint(c.x(), 0));
    const int s = std::min(rx, ry);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right. The start
    // of 1424 is 89 degrees, almost straight up, and the negative span turns clockwise by theta.
    p.drawArc(c.x() - s / 2, c.y() - s / 2, s, s, 1424, -16 * theta);
  } else {
    drawDegreeLine(p, rx, ry, on.x, on.y);
  }

  // The degree handle and its orbit.
  if (m_inField && (m_dragState == kDragNone || m_dragState == kDragDegree) && m_editMode == 0) {
    if (m_hover[frot::kHandleDegree] || m_pressed[frot::kHandleDegree]) {
      p.setPen(QPen(kYellow, 1));
      // The orbit has half the ellipse's radii, since rx and ry serve as its full width and
      // height. It waits for the animation to finish unless the degree is being dragged.
      if (!(m_degreeAnimation->isPlaying() && m_dragState != kDragDegree))
        p.drawEllipse(c.x() - rx / 2, c.y() - ry / 2, rx, ry);
    }
    // The y part is subtracted because the ellipse point counts upwards while the screen counts
    // downwards.
    drawHandle(p, kKindDegree,
               QPoint(truncInt(c.x() + 0.5 * on.x - 5), truncInt(c.y() - 0.5 * on.y - 5 + 1.0)),
               m_pressed[frot::kHandleDegree]);
  }
  // playGroup grows the degree circle to this size, so the animation ends on the orbit drawn
  // above.
  m_degreeCircleSize = QSize(rx, ry);
}

void CFrotFieldScope::drawDegreeLine(QPainter& p, int rx, int ry, double xd, double yd) {
  QColor colour(174, 199, 255);
  if (m_hover[frot::kHandleOffset] && m_dragState == kDragNone && m_inField)
    colour = kYellow;
  else if (m_pressed[frot::kHandleOffset] && m_inField)
    colour = kCyan;
  p.setPen(QPen(colour, 2, Qt::SolidLine));
  const QPoint c = m_centre;
  // The radii are shortened by 1 so that the line stops just inside the outline. An ellipse too
  // small for that uses the point passed in.
  if (rx > 1 && ry > 1) {
    const int theta = frot::displayAngle(m_degree, m_rotMode, m_ratio);
    frot::DPoint q = frot::ellipsePoint(rx - 1, ry - 1, theta);
    if (m_degree == 180) q.y += 1.0;
    // The cases follow the stored degree, not the displayed angle. From 181 to 359 the line starts
    // at the centre's own column; otherwise both of its ends move one pixel to the left.
    if (m_degree >= 181 && m_degree <= 359)
      p.drawLine(c.x(), c.y() - 1, truncInt(c.x() + q.x), truncInt(c.y() - q.y));
    else
      p.drawLine(c.x() - 1, c.y() - 1, truncInt(c.x() + q.x - 1.0), truncInt(c.y() - q.y));
  } else {
    p.drawLine(c.x() - 1, c.y() - 1, truncInt(c.x() + xd - 1.0), truncInt(c.y() - yd));
  }
}

void CFrotFieldScope::drawVirtualSpeakers(QPainter& p, double rx, double ry) {
  const QPixmap& sprite = m_inField ? m_speakerActive : m_speakerInactive;
  // The sprite holds 360 frames one above the other, so a null or shorter image has no frame
  // height and nothing is drawn.
  if (sprite.height() / 360 <= 0) return;
  frot::ScopeEllipse e;
  e.centre = {m_centre.x(), m_centre.y()};
  // These are the exact radii, not the truncated ones used for the handles, so the speaker places
  // are worked out before any rounding.
  e.rx = rx;
  e.ry = ry;
  for (const frot::SpeakerPlace& s :
       frot::speakerPlaces(e, m_surrMode, m_degree, m_rotMode, m_ratio))
    effectcontrols::TImageControl::drawStripFrame(p, sprite, 360, s.frame, toQPoint(s.topLeft));
}
