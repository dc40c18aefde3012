// The reverb graph's layers and its painting: the band polygons, the two frequency curves, the
// knobs and the edit marker, drawn into an off-screen pixmap over the background image and
// copied to the widget in one step.
#include <reverbgraph/reverb_graph.h>

#include "graph_tables.h"
#include "rev_shape.h"

#include <reverbgraph/reverb_knob.h>

#include <widgets/axis_conv.h>

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace {

// The box's edges: the floor's front and back edges, the 0 dB line, the depth.
constexpr int kLeft = 39;
// The back edges are the front ones moved 90 pixels right and 90 up: 39 to 129, 293 to 203, 209 to
// 119. The literal 90 in DrawEditMarker is this same shift.
constexpr int kFloor = 293;
constexpr int kTop = 209;
constexpr int kBackLeft = 129;
constexpr int kBackFloor = 203;
constexpr int kBackTop = 119;
constexpr float kDbRange = 60.0f;
// Equals kFloor - kTop, so the 60 dB range fills the front height of the box.
constexpr float kDbPixels = 84.0f;

template <typename T>
T clampTo(T v, T lo, T hi) {
  return std::min(std::max(v, lo), hi);
}

// The height in pixels above a baseline of a level in dB: -60 dB and below on the baseline.
float levelHeight(float db) {
  // 0 dB gives 84 pixels and -30 dB gives 42. Levels above 0 dB are cut off at 84, so a curve
  // cannot rise out of the box.
  return clampTo(db + kDbRange, 0.0f, kDbRange) / kDbRange * kDbPixels;
}

QPen pen(const QColor& colour) {
  // Width 0 is a cosmetic pen in Qt: one pixel wide under any transform.
  return QPen(colour, 0, Qt::SolidLine);
}

// The 5 x 5 square of a marker, centred on (x, y).
void markerSquare(QPainter& painter, int x, int y) {
  // A QPainter outline covers one pixel more than the width it is given, so 4 draws 5 pixels.
  painter.drawRect(x - 2, y - 2, 4, 4);
}

}  // namespace

const std::array<QPoint, CReverbGraph::kPolygonPoints>& CReverbGraph::bandPolygon(int band) const {
  // An index out of range gives the nearest band. The points are those of the last rebuild, which
  // happens during painting.
  return m_polygons[std::size_t(clampTo(band, 0, kBands - 1))];
}

QLine CReverbGraph::baseline(int band) const {
  return m_baselines[std::size_t(clampTo(band, 0, kBands - 1))];
}

// ---- Layers ------------------------------------------------------------------------------------

void CReverbGraph::updateData() {
  // The layer value doubles as the band index, so kBand0 to kBand2 must stay equal to 0 to 2. Each
  // flag is cleared as it is read, and a clean layer keeps its old points.
  const Layer bands[] = {kBand2, kBand1, kBand0};
  for (Layer layer : bands)
    if (std::exchange(m_dirty[layer], false)) UpdateEnvelopePoints(static_cast<int>(layer));
  if (std::exchange(m_dirty[kReverbTimeLayer], false)) UpdateReverbTimePoints();
  if (std::exchange(m_dirty[kFilterLayer], false)) UpdateFilterPoints();
}

void CReverbGraph::UpdateEnvelopePoints(int band) {
  // m_envelope is scratch space shared by the bands, so its levels must be turned into points
  // before the next band is computed.
  m_shape->GetEnvelopeLine(band, m_envelope.data());
  const QLine& base = m_baselines[std::size_t(band)];
  auto& polygon = m_polygons[std::size_t(band)];
  polygon[0] = base.p1();
  for (int i = 0; i < kEnvelopePoints; ++i) {
    // Rows grow downwards, so the height is subtracted: -30 dB over a baseline at 293 gives 251.
    const auto y = static_cast<int>(static_cast<float>(base.y1()) -
                                    levelHeight(m_envelope[std::size_t(i)]));
    polygon[std::size_t(1 + i)] = QPoint(base.x1() + i, y);
  }
  // Ending on the baseline lets drawPolygon close the shape along it.
  polygon[kPolygonPoints - 1] = base.p2();
}

void CReverbGraph::UpdateReverbTimePoints() {
  m_shape->GetReverbTimeCurve(m_rtValues.data(), kCurvePoints);
  const float range = m_shape->zoomRangeMs();
  // Time along the floor, frequency into the depth.
  widgets::AxisConv axes;
  axes.SetAxisX(kLeft, kFloor, kLeft + kEnvelopePoints, kBackFloor, kLeft, kFloor, kBackLeft,
                kBackFloor, kEnvelopePoints);
  for (int i = 0; i < kCurvePoints; ++i) {
    const float x = kLeft + m_rtValues[std::size_t(i)] / range * kEnvelopePoints;
    // Times beyond the zoom range are pinned to the right edge, so the curve runs along it instead
    // of leaving the box.
    long px = clampTo(static_cast<long>(ReverbUtils::truncate(x)), long(kLeft),
                      long(kLeft + kEnvelopePoints));
    // The first curve point lies on the front edge and each later one a pixel further back.
    // GetPoint then changes both coordinates in place.
    long py = kFloor - i;
    axes.GetPoint(&px, &py);
    m_rtPoints[std::size_t(i)] = QPoint(int(px), int(py));
  }
}

void CReverbGraph::UpdateFilterPoints() {
  m_shape->GetFilterCurve(m_filterValues.data(), kCurvePoints);
  // The response stands on the left face of the box, 20 Hz at the front.
  widgets::AxisConv axes;
  axes.SetAxisY(kLeft, kFloor, kBackLeft, kTop, kLeft, kFloor, kBackLeft, kBackFloor,
                -static_cast<long>(kDbPixels));
  for (int i = 0; i < kCurvePoints; ++i) {
    const auto y = static_cast<int>(static_cast<float>(kFloor) -
                                    levelHeight(m_filterValues[std::size_t(i)]));
    // The point is first laid out flat, one column per curve point, and GetPoint then moves it
    // onto the slanted face.
    long px = kLeft + i;
    long py = clampTo(y, kTop, kFloor);
    axes.GetPoint(&px, &py);
    m_filterPoints[std::size_t(i)] = QPoint(int(px), int(py));
  }
}

// ---- Painting ----------------------------------------------------------------------------------

void CReverbGraph::paintEvent(QPaintEvent*) {
  QPixmap buffer(size());
  {
    // The inner block ends this painter before the pixmap is copied to the widget.
    QPainter painter(&buffer);
    painter.setFont(font());  // the knobs' texts in the editor's font
    const QPixmap background = palette().brush(backgroundRole()).texture();
    if (background.isNull() || background.size().isEmpty()) {
      buffer.fill(palette().color(backgroundRole()));
    } else {
      // Layers are rebuilt only when there is a background image, so without one the dirty flags
      // stay set for a later paint.
      updateData();
      painter.drawPixmap(0, 0, background);
      drawBands(painter);
      painter.setPen(pen(QColor(_kReverbTimeCurveColor)));
      painter.drawPolyline(m_rtPoints.data(), kCurvePoints);
      painter.setPen(pen(QColor(_kFilterCurveColor)));
      painter.drawPolyline(m_filterPoints.data(), kCurvePoints);
      drawKnobs(painter);
      DrawEditMarker(painter);
    }
  }
  QPainter(this).drawPixmap(0, 0, buffer);
}

void CReverbGraph::drawBands(QPainter& painter) const {
  const Gradient* fills[] = {&_kLPolyColor, &_kMPolyColor, &_kHPolyColor};
  // Band 0 is painted last and covers the others where they overlap. All fills come before the
  // outlines, so that no fill hides an outline.
  for (int band = kBands - 1; band >= 0; --band) {
    const QColor fill = m_fillColor[std::size_t(band)];
    painter.setPen(pen(fill));
    painter.setBrush(fill);
    painter.drawPolygon(m_polygons[std::size_t(band)].data(), kPolygonPoints);
  }
  // Without this the outline pass would fill the polygons again.
  painter.setBrush(Qt::NoBrush);
  // The outline, then hatching down to the baseline in every third column: each band its own.
  for (int band = kBands - 1; band >= 0; --band) {
    const auto& polygon = m_polygons[std::size_t(band)];
    painter.setPen(pen(m_lineColor[std::size_t(band)]));
    painter.drawPolygon(polygon.data(), kPolygonPoints);
    painter.setPen(pen(QColor((*fills[band])[10])));
    const int baseY = m_baselines[std::size_t(band)].y1();
    for (int i = 1; i <= kEnvelopePoints; ++i) {
      const QPoint& p = polygon[std::size_t(i)];
      // The remainder gives each band its own columns: 39 belongs to band 0, 40 to band 1 and 41
      // to band 2, so the hatchings do not overwrite one another.
      if (p.x() % 3 == band) painter.drawLine(p.x(), baseY, p.x(), p.y());
    }
  }
}

void CReverbGraph::drawKnobs(QPainter& painter) const {
  for (ReverbKnob* k : knobs()) {
    // DrawPrimitive draws from (0, 0), so the origin moves to the knob. The reset afterwards keeps
    // the shifts from adding up.
    painter.translate(k->knobRect().topLeft());
    k->DrawPrimitive(&painter);
    painter.resetTransform();
  }
}

void CReverbGraph::DrawEditMarker(QPainter& painter) const {
  // A knob sets this id when it is pressed and puts back -1 on release.
  if (m_editId < 0) return;
  const ReverbKnob* k = knob(m_editId);
  if (!k || !k->IsEnabled()) return;
  painter.setPen(pen(QColor(_kEditLineColor)));
  painter.setBrush(Qt::NoBrush);
  const QRect r = k->knobRect();
  const int l = r.left(), t = r.top(), b = r.bottom();
  // The marker's column is 3 pixels inside the knob. With l at 136, dx is 100, which is then added
  // to the left end of each baseline.
  const int dx = l + 3 - kLeft;  // the knob's place along the time axis
  // The points a marker reads, held to their arrays whatever the knob's artwork.
  const auto polygonAt = [&](int band, int i) {
    return m_polygons[std::size_t(band)][std::size_t(clampTo(i, 0, kPolygonPoints - 1))];
  };
  const auto filterAt = [&](int i) {
    return m_filterPoints[std::size_t(clampTo(i, 0, kCurvePoints - 1))];
  };
  switch (m_editId) {
    case 1:
    case 3:
    case 9: {
      painter.drawLine(l + 3, t, l + 3, kFloor);
      painter.drawLine(l + 3, kFloor, dx + kBackLeft, kBackFloor);
      for (int band = 0; band < kBands; ++band) {
        const QLine& base = m_baselines[std::size_t(band)];
        const int x = base.x1() + dx;
        const int y = polygonAt(band, dx).y();
        // The line stops at the lower edge of the marker square, two pixels below its centre.
        painter.drawLine(x, base.y1(), x, y + 2);
        markerSquare(painter, x, y);
      }
      break;
    }
    case 4: {
      const int y = filterAt(l + 3 - kLeft).y();
      painter.drawLine(l + 3, b, l + 3, y - 2);
      markerSquare(painter, l + 3, y);
      break;
    }
    case 5: {
      // This knob points with its right side, unlike the others, which point 3 pixels from the
      // left.
      const int x = r.right() - 5;
      const int y = filterAt(x - kLeft - 1).y();
      painter.drawLine(x, b, x, y - 2);
      markerSquare(painter, x, y);
      break;
    }
    case 6: {
      // Outlines a slice through the box at one time. The last point repeats the first, because a
      // polyline does not close itself.
      const QPoint slice[] = {{l + 3, t},
                              {l + 3, kFloor},
                              {dx + kBackLeft, kBackFloor},
                              {dx + kBackLeft, kBackTop},
                              {dx + kLeft, kTop},
                              {l + 3, t}};
      painter.drawPolyline(slice, 6);
      break;
    }
    case 7:
      painter.drawLine(l + 3, b, l + 3, kBackFloor - 2);
      markerSquare(painter, l + 3, kBackFloor);
      break;
    case 8:
      painter.drawLine(l + 3, b, l + 3, kBackFloor);
      // Follows the floor's slant to the front edge, so the marker stays at the same time.
      painter.drawLine(l + 3, kBackFloor, l + 3 - 90, kFloor);
      markerSquare(painter, l + 3 - 90, kFloor);
      break;
    case 12: {
      // This knob stands on the floor's right edge, so its distance from the front corner is its
      // depth. A depth of 11 reads curve point 10, which was laid out at row 283, the row of the
      // line drawn below.
      const int depth = l - (kLeft + kEnvelopePoints);
      const int x = m_rtPoints[std::size_t(clampTo(depth - 1, 0, kCurvePoints - 1))].x();
      painter.drawLine(l, t, l, kFloor + 1 - depth);
      painter.drawLine(l, kFloor + 1 - depth, x + 3, kFloor + 1 - depth);
      painter.drawRect(x - 1, kFloor - 1 - depth, 4, 4);
      break;
    }
    default:
      break;
  }
}
