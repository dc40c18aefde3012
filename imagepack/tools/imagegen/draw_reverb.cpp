// The reverb graph's pictures: its grid (the oblique box with its time, level and frequency
// lines, one picture per zoom range) and its knobs (a caption tab with a pointer where the knob's
// value lies); and the pictures of the three reverb editors around it: the window's face, the
// parameter panel's tab and the panel in its three looks (rolled up, rolling, open).
//
// The grid follows the graph's geometry: time runs 280 px to the right along the front bottom
// edge (x 39 to 319), 60 dB of level 84 px up (y 293 to 209), frequency into the depth along
// (+90, -90), logarithmically from 20 Hz at the front to 20 kHz at the back.
#include <QLinearGradient>
#include <QPolygon>
#include <QPolygonF>
#include <QtMath>

#include "render.h"
#include "style.h"

using namespace style;

namespace {

constexpr int kLeft = 39, kFloor = 293, kTop = 209, kLength = 280, kDepth = 90, kLevel = 84;
// The zoom ranges (ms) and the spacing of their time lines.
constexpr int kRangeMs[] = {500, 1000, 2000, 3000, 4000, 5000, 10000, 25000, 50000};
constexpr int kTickMs[] = {100, 200, 500, 500, 1000, 1000, 2000, 5000, 10000};
constexpr int kGridHz[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};

const QColor kGround(14, 18, 26);
const QColor kFloorFace(20, 28, 40);
const QColor kLeftFace(17, 24, 35);
const QColor kBackFace(15, 21, 31);
const QColor kGridLine(36, 50, 68);
const QColor kBandLine(48, 66, 88);
const QColor kEdge(84, 104, 132);
const QColor kScale(112, 138, 168);

// The depth of a frequency: 0 at 20 Hz, 90 at 20 kHz.
int depthOf(double hz) {
  return int(qLn(hz / 20.0) / qLn(1000.0) * kDepth + 1e-6);
}

// The accent of an editor's pictures, by the reverb its name holds.
QColor kindAccent(const QString& name) {
  if (name.contains(QLatin1String("Room"))) return QColor(0, 204, 255);
  if (name.contains(QLatin1String("Plate"))) return QColor(255, 64, 48);
  return QColor(220, 221, 215);
}

QString kindWord(const QString& name) {
  if (name.contains(QLatin1String("Room"))) return QStringLiteral("ROOM");
  if (name.contains(QLatin1String("Plate"))) return QStringLiteral("PLATE");
  return QStringLiteral("HALL");
}

QString timeText(int ms) {
  if (ms == 0) return QStringLiteral("0");
  if (ms < 1000) return QStringLiteral("%1ms").arg(ms);
  return QStringLiteral("%1s").arg(ms / 1000.0);
}

void line(QPainter& p, int x0, int y0, int x1, int y1) {
  p.drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x1 + 0.5, y1 + 0.5));
}

}  // namespace

namespace draw {

void reverbgrid(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  p.fillRect(QRectF(QPointF(0, 0), size), kGround);
  const int zoom = qBound(0, lastNumber(s.name) - 1, 8);
  const QPoint f0(kLeft, kFloor), f1(kLeft + kDepth, kFloor - kDepth),
      f2(kLeft + kDepth + kLength, kFloor - kDepth), f3(kLeft + kLength, kFloor);
  const QPoint up(0, -kLevel);
  p.setPen(Qt::NoPen);
  p.setBrush(kBackFace);
  p.drawPolygon(QPolygon({f1, f2, f2 + up, f1 + up}));
  p.setBrush(kLeftFace);
  p.drawPolygon(QPolygon({f0, f1, f1 + up, f0 + up}));
  p.setBrush(kFloorFace);
  p.drawPolygon(QPolygon({f0, f1, f2, f3}));

  // Frequency lines: along the floor and up the left face; the bands' own a little brighter.
  for (int hz : kGridHz) {
    const int o = depthOf(hz);
    p.setPen(QPen(hz == 100 || hz == 1000 || hz == 10000 ? kBandLine : kGridLine, 1));
    line(p, kLeft + o, kFloor - o, kLeft + kLength + o, kFloor - o);
    line(p, kLeft + o, kFloor - o, kLeft + o, kTop - o);
  }
  // Level lines every 10 dB across the left and the back face.
  p.setPen(QPen(kGridLine, 1));
  for (int db = 10; db < 60; db += 10) {
    const int y = kFloor - db * kLevel / 60;
    line(p, kLeft, y, kLeft + kDepth, y - kDepth);
    line(p, kLeft + kDepth, y - kDepth, kLeft + kDepth + kLength, y - kDepth);
  }
  // Time lines across the floor and up the back face.
  const int range = kRangeMs[zoom], tick = kTickMs[zoom];
  for (int t = tick; t < range; t += tick) {
    const int x = kLeft + int(double(t) / range * kLength + 0.5);
    line(p, x, kFloor, x + kDepth, kFloor - kDepth);
    line(p, x + kDepth, kFloor - kDepth, x + kDepth, kTop - kDepth);
  }
  // The box's edges.
  p.setPen(QPen(kEdge, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygon({f3, f0, f0 + up, f1 + up, f2 + up, f2, f3}));
  p.drawPolyline(QPolygon({f0, f1, f2}));
  p.drawLine(f1, f1 + up);

  // The scales: time under the front edge, level left of the front face, frequency above the
  // left face.
  for (int t = 0; t <= range; t += tick) {
    const int x = kLeft + int(double(t) / range * kLength + 0.5);
    fitText(p, QRectF(x - 16, kFloor + 3, 32, 9), timeText(t), kScale, 8, false);
  }
  for (int db = 0; db <= 60; db += 20) {
    const int y = kFloor - (60 - db) * kLevel / 60;
    fitText(p, QRectF(2, y - 4, kLeft - 5, 9), db == 0 ? QStringLiteral("0dB")
                                                      : QStringLiteral("-%1").arg(db),
            kScale, 8, false, Qt::AlignRight | Qt::AlignVCenter);
  }
  for (int hz : {100, 1000, 10000}) {
    const int o = depthOf(hz);
    const QString text = hz < 1000 ? QString::number(hz) : QStringLiteral("%1k").arg(hz / 1000);
    fitText(p, QRectF(kLeft + o - 22, kTop - o - 10, 20, 9), text, kScale, 8, false,
            Qt::AlignRight | Qt::AlignVCenter);
  }
}

// A knob: a tab with its caption and a pointer. point=up or down: an arrow head at the top or
// the bottom of column at=N, the tab beside it; point=corner: a notch in the tab's top-left
// corner. The frame's last row stays empty (the graph draws one row less than a frame).
// Frames: normal, pressed (the edit colour), disabled (grey).
void graphknob(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  const int w = int(size.width()), h = int(size.height()) - 1;
  const QString point = s.option(QStringLiteral("point"), QStringLiteral("up"));
  const int at = s.option(QStringLiteral("at"), QStringLiteral("3")).toInt();
  QColor body(40, 50, 66), edge(118, 138, 168), text(214, 224, 240), mark(232, 238, 248);
  if (frame == 1) {
    body = QColor(52, 64, 30);
    edge = text = mark = QColor(204, 255, 0);
  } else if (frame == 2) {
    body = QColor(34, 38, 44);
    edge = mark = QColor(76, 82, 90);
    text = QColor(106, 116, 121);
  }
  QRect tab(0, 0, w, h);
  if (point != QLatin1String("corner")) {
    // The pointer's column, an arrow head at one end and a stem to the other.
    const bool top = point == QLatin1String("up");
    p.setPen(QPen(mark, 1));
    line(p, at, 0, at, h - 1);
    for (int r = 0; r < 3; ++r) {
      const int y = top ? r + 1 : h - 2 - r;
      line(p, at - r - 1, y, at + r + 1, y);
    }
    tab = at < w / 2 ? QRect(at + 5, 0, w - at - 5, h) : QRect(0, 0, at - 4, h);
  }
  p.setPen(QPen(edge, 1));
  p.setBrush(body);
  p.drawRect(QRectF(tab).adjusted(0.5, 0.5, -0.5, -0.5));
  if (point == QLatin1String("corner")) {
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(5, 0), QPoint(0, 5)}));
  }
  fitText(p, QRectF(tab).adjusted(1, 0, -1, 0), caption(s), text, 8, true);
}

// A reverb editor's face: brushed metal tinted by the reverb, its name in the top-left corner
// (left of the parameter tab, above the graph). Everything else is the window's: the graph, the
// panel, the fader and the meters cover the rest, and the window writes their captions.
void reverbwindow(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  const QColor accent = kindAccent(s.name);
  // The face: a dark grey with a sixth of the accent in it.
  const QColor face((46 * 5 + accent.red()) / 6, (50 * 5 + accent.green()) / 6,
                    (58 * 5 + accent.blue()) / 6);
  panelFace(p, r, face, nameHash(s.name));
  fitText(p, QRectF(10, 5, 78, 20), QStringLiteral("ZENTHRA"), QColor(236, 240, 246), 15, true,
          Qt::AlignLeft | Qt::AlignVCenter);
  fitText(p, QRectF(92, 5, 110, 20), kindWord(s.name), accent, 15, true,
          Qt::AlignLeft | Qt::AlignVCenter);
}

// The parameter panel's tab above the graph: the graph's ground with the panel's caption after a
// mark, closed (off: pointing right) or open (on: pointing down).
void reverbtab(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  p.fillRect(QRectF(QPointF(0, 0), size), kGround);
  const QColor accent = kindAccent(s.name);
  const bool open = stateOf(s) == QLatin1String("on");
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(accent);
  const double cy = size.height() / 2 + 1, x = 9;
  if (open)
    p.drawPolygon(QPolygonF({QPointF(x - 4, cy - 2.5), QPointF(x + 4, cy - 2.5), QPointF(x, cy + 3)}));
  else
    p.drawPolygon(QPolygonF({QPointF(x - 2.5, cy - 4), QPointF(x + 3, cy), QPointF(x - 2.5, cy + 4)}));
  p.restore();
  fitText(p, QRectF(18, 4, size.width() - 24, size.height() - 6), caption(s), accent, 11, true,
          Qt::AlignLeft | Qt::AlignVCenter);
}

// The parameter panel. off: rolled up, the graph's own ground, so that the graph shows as if
// nothing lay over it; down: the blind rolling, slats and its lower edge (the panel draws the
// bottom of this picture first); on: the open panel's face, a frame line, no captions.
void reverbpanel(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  const QString state = stateOf(s);
  if (state == QLatin1String("off")) {
    p.fillRect(r, kGround);
    return;
  }
  const QColor accent = kindAccent(s.name);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(34, 40, 54));
  g.setColorAt(1, QColor(24, 29, 40));
  p.fillRect(r, g);
  if (state == QLatin1String("down")) {
    p.setPen(QPen(QColor(44, 52, 68), 1));
    for (int y = 5; y < int(size.height()) - 4; y += 6) line(p, 0, y, int(size.width()) - 1, y);
    p.fillRect(QRectF(0, size.height() - 3, size.width(), 3), accent.darker(160));
    p.setPen(QPen(accent, 1));
    line(p, 0, int(size.height()) - 3, int(size.width()) - 1, int(size.height()) - 3);
    return;
  }
  p.setPen(QPen(kEdge, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace draw
