// The trajectory field's drawing sequence.
#include <effectcontrols/auto_doppler_field.h>

#include "field_geometry.h"

#include <memapi/mem_api_basic.h>

#include <widgets/param_control.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

void requirePainter(const QPainter* p) {
  if (!p) throw AutoDopplerHelpers::NullPointerException();
}

// In logical units, edges included and zoom ignored: (6400, 0) is inside, (6401, 0) is not.
bool insideArea(const atdp::Point& p) {
  return std::fabs(p.x) <= atdp::kAreaRect && std::fabs(p.y) <= atdp::kAreaRect;
}

// The time reference that runs no time code: the source is not shown moving.
constexpr int kTimeReferenceNone = 2;

}  // namespace

void CAutoDopplerField::repaintScreen() { update(); }

void CAutoDopplerField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  repaintScreenPrimitive(painter);
}

// The order is the stacking order: later layers cover earlier ones. Text and unit label come
// before the clip is set, so they can lie outside DAreaRect; everything after it is cut to that
// area.
void CAutoDopplerField::repaintScreenPrimitive(QPainter& painter) {
  // Over the parent's picture the field looks transparent.
  (void)widgets::paintParentBackground(painter, *this);
  drawText(&painter);
  drawUnit(&painter);
  drawBackground(&painter);
  painter.setClipRect(DAreaRect);
  drawListener(&painter);
  drawGrid(&painter);
  drawParabola(&painter);
  m_curveCircle.draw(&painter);
  m_angleCircle.draw(&painter);
  m_guideLine1.draw(&painter);
  m_guideLine2.draw(&painter);
  // The animations draw these shapes while they play; the fixed versions take over once they stop,
  // so nothing is drawn twice. m_guideLine1 answers for both lines, since they are started
  // together for the same time. The handles wait until the circle has finished growing or
  // shrinking.
  if (!m_curveCircle.isPlaying()) drawCurveHandleGuideCircle(&painter);
  if (!m_angleCircle.isPlaying()) drawAngleHandleGuideCircle(&painter);
  if (!m_guideLine1.isPlaying()) drawCurveHandleGuideLine(&painter);
  drawPoints(&painter);
  if (!m_curveCircle.isPlaying()) drawHandles(&painter);
}

void CAutoDopplerField::drawPixmap(QPainter* painter, const QPoint& p, const QPixmap& pm) const {
  requirePainter(painter);
  if (pm.isNull()) return;
  // The two standard image sizes have their own centres; other images use half their size, so an
  // 11 by 11 image is centred on its pixel (5, 5).
  QPoint centre(pm.width() / 2, pm.height() / 2);
  if (pm.size() == HandlePixmapPatternSize) centre = HandlePixmapCenter;
  else if (pm.size() == PointsPixmapPatternSize) centre = PointPixmapCenter;
  painter->drawPixmap(p - centre, pm);
}

QString CAutoDopplerField::angleText() const {
  // At distance 0 there is no direction to show: calcTransit leaves the angle as it was for a
  // transit exactly on the listener. Distances are truncated, so one below a whole unit shows
  // dashes too.
  if (m_geo->transit.distance == 0) return QStringLiteral("---");
  return QString::asprintf("%d", m_geo->transit.angle);
}

QString CAutoDopplerField::distanceText() const {
  // The distance is stored in tenths: 1234 shows as 123.4.
  const int d = m_geo->transit.distance;
  return QString::asprintf("%d.%01d", d / 10, d % 10);
}

void CAutoDopplerField::drawText(QPainter* painter) const {
  requirePainter(painter);
  QFont f = font();
  f.setPointSize(FontSize_Mac);
  painter->setFont(f);
  painter->setPen(TextColor);
  const QFontMetrics metrics(f);
  // Each text ends at its place, on one baseline.
  const auto endingAt = [&](const QString& text, const QPoint& end) {
    const int w = metrics.horizontalAdvance(text);
    // The box is exactly as wide as the text and its bottom lies one descent below end.y. With
    // ascent 10, descent 3 and end.y 100 it spans rows 91 to 103, which puts the baseline at 100.
    const QRect box(end.x() - w, end.y() - metrics.ascent() + 1, w, metrics.height());
    painter->drawText(box, Qt::AlignRight | Qt::AlignBottom, text);
  };
  endingAt(angleText(), TextLengthPos);
  endingAt(distanceText(), TextDegPos);
}

void CAutoDopplerField::drawUnit(QPainter* painter) const {
  requirePainter(painter);
  if (const QPixmap* label = findUnitPixmap(m_geo->zoom.grid))
    painter->drawPixmap(UnitPixmapDrawPos, *label);
}

int CAutoDopplerField::patternNo() const {
  // Absorption counts in whole tens and the slider's 0 to 100 adds 0 to 6, both cut down:
  // absorption 25 and slider 50 give 2 + 3 = 5. Only a full slider adds 6. The cap keeps the sum
  // within the last pattern.
  const int n = m_airAbsorption / 10 + static_cast<int>(6.0 * m_geo->zoom.slider / 100.0);
  return std::min(n, MaxPatternNo);
}

void CAutoDopplerField::drawBackground(QPainter* painter) const {
  requirePainter(painter);
  if (const QPixmap* pattern = findBGPixmap(patternNo()))
    painter->drawPixmap(DAreaRect.topLeft(), *pattern);
}

void CAutoDopplerField::drawListener(QPainter* painter) const {
  requirePainter(painter);
  if (const QPixmap* pm = findPointsPixmap(PointListener, m_mouseInside))
    drawPixmap(painter, logicalToDevice({0, 0}), *pm);
}

void CAutoDopplerField::drawGrid(QPainter* painter) const {
  requirePainter(painter);
  painter->setPen(QPen(GridColor, GridWidth, Qt::SolidLine));
  const double g = m_geo->zoom.grid;
  // A zero spacing would keep v at -edge and the loop would never end.
  if (!(g > 0)) return;
  const double edge = atdp::kAreaRect;
  for (int k = 0;; ++k) {
    // Counted from -edge by multiplication, so rounding errors do not add up from line to line.
    // With edge 6400 and spacing 1600 the lines lie at -6400, -4800 and so on up to 4800, without
    // 0.
    const double v = -edge + k * g;
    if (!(v < edge)) break;
    if (v == 0) continue;  // no line through the listener
    painter->drawLine(logicalToDevice({v, -edge}), logicalToDevice({v, edge}));
    painter->drawLine(logicalToDevice({-edge, v}), logicalToDevice({edge, v}));
  }
}

void CAutoDopplerField::drawParabola(QPainter* painter) const {
  requirePainter(painter);
  QColor colour = ParabolaColorOutside;
  if (m_dragging) {
    if (m_pressedHandle == HandleOffset) colour = DraggingParabolaColor;
  } else if (m_hoveredHandle == HandleOffset) {
    colour = SelectedColor;
  }
  QPen pen(colour, ParabolaWidth, Qt::SolidLine, Qt::RoundCap);
  painter->setPen(pen);
  // The stretch the source travels, from the start to the end point, is drawn lighter.
  const bool travelled = colour == ParabolaColorOutside;
  // calcParabolaPos inserts the start and end points into the polyline, so comparing pixels finds
  // them. The start is tested before the end: if both fall on one pixel, the lighter colour is
  // taken back at once.
  const QPoint start = logicalToDevice(getStartPoint());
  const QPoint end = logicalToDevice(getEndPoint());
  const std::vector<QPoint>& line = m_geo->polyline;
  const QRect own = rect();
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (travelled) {
      if (line[i] == start) {
        pen.setColor(ParabolaColor);
        painter->setPen(pen);
      }
      if (line[i] == end) {
        pen.setColor(ParabolaColorOutside);
        painter->setPen(pen);
      }
    }
    // The shift is for drawing only; the comparisons above need the unshifted pixels. Segments
    // with both ends outside the widget are skipped.
    const QPoint a = line[i] - MacPixOffset, b = line[i + 1] - MacPixOffset;
    if (own.contains(a) || own.contains(b)) painter->drawLine(a, b);
  }
}

void CAutoDopplerField::drawPoints(QPainter* painter) {
  requirePainter(painter);
  if (!m_memAPI) return;
  const auto at = [&](const QPixmap& pm, const Vector2d& p) {
    drawPixmap(painter, logicalToDevice(p), pm);
  };
  // Online the start, end and source are drawn wherever they lie and the clip cuts them; otherwise
  // start and end must be inside the area and the source is left out.
  if (m_memAPI->online() && m_memAPI->hardOnline() && getTimeReference() != kTimeReferenceNone) {
    if (m_geo->startValid) at(m_startImage, getStartPoint());
    at(m_transitImage, getTransitPoint());
    if (m_geo->endValid) at(m_endImage, getEndPoint());
    at(m_sourceImage, getSoundSourcePoint());
    return;
  }
  if (m_geo->startValid && insideArea(getStartPoint())) at(m_startImage, getStartPoint());
  at(m_transitImage, getTransitPoint());
  if (m_geo->endValid && insideArea(getEndPoint())) at(m_endImage, getEndPoint());
}

void CAutoDopplerField::drawHandles(QPainter* painter) const {
  requirePainter(painter);
  // A held handle stays visible when the pointer leaves the field.
  if (!m_mouseInside && m_pressedHandle == HandleNone) return;
  const bool pressedLook = m_dragging && m_pressedHandle != HandleNone;
  const auto handle = [&](HandleType type) {
    if (const QPixmap* pm = findHandlePixmap(type, pressedLook))
      drawPixmap(painter, handleDevicePoint(type), *pm);
  };
  // While a handle is held the others are hidden, except that the curve handles show as a pair.
  // With none held all four show.
  switch (m_pressedHandle) {
    case HandleCurve0:
    case HandleCurve1:
      handle(HandleCurve0);
      handle(HandleCurve1);
      break;
    case HandleOffset:
      handle(HandleOffset);
      break;
    case HandleRotation:
      handle(HandleRotation);
      break;
    default:
      for (HandleType t : {HandleCurve0, HandleCurve1, HandleOffset, HandleRotation}) handle(t);
      break;
  }
}

void CAutoDopplerField::drawCurveHandleGuideCircle(QPainter* painter) const {
  requirePainter(painter);
  if (!m_mouseInside || m_pressedHandle == HandleOffset) return;
  const QPoint v = deviceVertex();
  const bool curveHovered = m_hoveredHandle == HandleCurve0 || m_hoveredHandle == HandleCurve1;
  const int r = CurveHandleGuideCircleRadius;
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(curveHovered ? SelectedColor : CurveHandleGuideColor,
                       CurveHandleGuideLineWidth, Qt::SolidLine));
  painter->drawEllipse(v.x() - r, v.y() - r, 2 * r, 2 * r);
  // The axis, towards the side the parabola opens to.
  const double a = getAngle() * AutoDopplerHelpers::Pi / 180.0;
  // Angle 0 points up and 90 points right; the cosine is negated because device y grows downwards.
  QPoint axis(static_cast<int>(r * std::sin(a)), static_cast<int>(-r * std::cos(a)));
  if (getCurve() < atdp::kStraightCurve) axis = -axis;
  painter->setPen(QPen(CurveHandleGuideColor, CurveHandleGuideLineWidth, Qt::SolidLine));
  painter->drawLine(v, v + axis);
}

void CAutoDopplerField::drawAngleHandleGuideCircle(QPainter* painter) const {
  requirePainter(painter);
  if (m_hoveredHandle != HandleRotation) return;
  const QPoint v = deviceVertex();
  const int r = AngleHandleGuideCircleRadius;
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(SelectedColor, AngleHandleGuideLineWidth, Qt::SolidLine));
  painter->drawEllipse(v.x() - r, v.y() - r, 2 * r + 1, 2 * r + 1);
}

void CAutoDopplerField::drawCurveHandleGuideLine(QPainter* painter) const {
  requirePainter(painter);
  if (m_hoveredHandle != HandleCurve0 && m_hoveredHandle != HandleCurve1) return;
  const QPoint v = deviceVertex();
  painter->setPen(QPen(SelectedColor, CurveHandleGuideLineWidth, Qt::SolidLine));
  painter->drawLine(v, handleDevicePoint(HandleCurve0));
  painter->drawLine(v, handleDevicePoint(HandleCurve1));
}
