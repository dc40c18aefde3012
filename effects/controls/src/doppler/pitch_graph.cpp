/*
 * Draws the pitch graph: a curve of the pitch heard at the listener over the movement and a marker
 * line with a small tag at the transit time. calculatePitch reads the control values and the
 * unit's position queue, passes them to atdp::calculatePitch and keeps the resulting curve and
 * marker column. Painting uses only those kept results, so a changed parameter or queue shows
 * after calculatePitch has run again. The background is a piece of the parent's texture, copied
 * once and then reused.
 */
#include <effectcontrols/pitch_graph.h>

#include "pitch_curve.h"

#include <widgets/param_control.h>

#include <QBitmap>
#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <algorithm>

const QPoint CPitchGraph::BackgroundPos(536, 66);
const QPoint CPitchGraph::LabelKeyPixel(0, 5);
const QColor CPitchGraph::MarkerColor(215, 225, 245);
const QColor CPitchGraph::CurveColor(108, 13, 107);

namespace {

// The tag's rows and columns shown under the marker, and where it starts against the marker.
constexpr int kLabelRows = 9;
constexpr int kLabelColumns = 7;
// Three columns left of the marker, so the tag's 7 columns are centred on it.
constexpr QPoint kLabelOffset(-3, 67);

// A mask that hides every pixel of the key pixel's colour (none when the key lies outside).
QBitmap colourKeyMask(const QPixmap& pm, QPoint key) {
  const QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  QImage mask(image.size(), QImage::Format_MonoLSB);
  mask.setColor(0, QColor(Qt::color0).rgb());
  mask.setColor(1, QColor(Qt::color1).rgb());
  // Without a valid key every mask bit is 1 and the image stays fully opaque.
  const bool keyed = image.valid(key);
  const QRgb colour = keyed ? image.pixel(key) : 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      mask.setPixel(x, y, keyed && image.pixel(x, y) == colour ? 0 : 1);
  return QBitmap::fromImage(mask);
}

}  // namespace

CPitchGraph::CPitchGraph(QWidget* parent, const char* name)
    : QWidget(parent), m_curve(atdp::kPitchColumns, 0) {
  if (name) setObjectName(QString::fromLatin1(name));
  setMouseTracking(true);
  m_label = widgets::loadControlPixmap(QString::fromLatin1(ImageFileName_Transit),
                                       QString::fromLatin1(ImagePrefix));
  if (!m_label.isNull()) m_label.setMask(colourKeyMask(m_label, LabelKeyPixel));
  takeBackground();
}

CPitchGraph::~CPitchGraph() = default;

void CPitchGraph::takeBackground() {
  const QWidget* parent = parentWidget();
  if (!parent) return;
  const QBrush brush = parent->palette().brush(parent->backgroundRole());
  // m_background stays null while the parent has no texture; painting then tries again, so a
  // palette set after construction is still picked up.
  if (brush.style() != Qt::TexturePattern || brush.texture().isNull()) return;
  m_background = brush.texture().copy(QRect(BackgroundPos, QSize(kWidth, kHeight)));
}

void CPitchGraph::connectMemAPI() {}

void CPitchGraph::process(const UINT8*, int, UInt32) {}

void CPitchGraph::calculatePitch() {
  m_doppler = isEnabledAutoDoppler();
  atdp::PitchInput input;
  input.doppler = m_doppler;
  input.trajectory.angle = getAngle();
  input.trajectory.curveStep = getCurve();
  input.trajectory.offset = getOffsetPoint();
  input.speed = getSpeed();
  input.framesSetting = getTimeRefFrames();
  input.startTime = getStartTime();
  input.transitTime = getTransitTime();
  input.endTime = getEndTime();
  input.width = width();
  input.height = height();
  const int unit = effectUnit();
  // A negative unit gets this empty queue, for which the curve is flat through the middle: (78 -
  // 13) / 2 = 32 at height 78.
  static const AutoDopplerHelpers::PositionQueue kNoQueue;
  const atdp::PitchCurve curve = atdp::calculatePitch(
      input, unit >= 0 ? AutoDopplerHelpers::getSoundSourcePosBuffer(unit) : kNoQueue);
  m_marker = curve.marker;
  m_curve = curve.values;
  repaint();
}

void CPitchGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  repaintScreenPrimitive(painter);
}

void CPitchGraph::repaintScreenPrimitive(QPainter& painter) {
  if (m_background.isNull()) takeBackground();
  painter.drawPixmap(0, 0, m_background);
  const int m = m_marker;
  if (m > -1) {
    if (!m_label.isNull()) {
      // The tag is cut at the graph's right edge: at marker 100 it starts at 97, and 103 + 3 - 100
      // = 6 columns reach 102, the last one.
      const int columns = m + 4 > atdp::kPitchColumns ? atdp::kPitchColumns + 3 - m : kLabelColumns;
      painter.drawPixmap(QPoint(m, 0) + kLabelOffset, m_label,
                         QRect(0, 0, std::min(columns, kLabelColumns), kLabelRows));
    }
    painter.setPen(QPen(MarkerColor, 0, Qt::SolidLine));
    painter.drawLine(m, 0, m, atdp::kPitchAreaBottom);
  }
  painter.setPen(QPen(CurveColor, 0, Qt::SolidLine));
  const int bottom = atdp::kPitchAreaBottom;
  for (size_t x = 0; x + 1 < m_curve.size() && x + 1 < atdp::kPitchColumns; ++x) {
    int a = m_curve[x], b = m_curve[x + 1];
    // A segment wholly beyond one edge is skipped; one that crosses is clamped, so -10 to 20 is
    // drawn from 0 to 20. Without the skip, far values would draw a false line along the edge.
    if ((a > bottom + 1 && b > bottom + 1) || (a < 0 && b < 0)) continue;
    a = std::clamp(a, 0, bottom);
    b = std::clamp(b, 0, bottom);
    painter.drawLine(static_cast<int>(x), a, static_cast<int>(x) + 1, b);
  }
}
