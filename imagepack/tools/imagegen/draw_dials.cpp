// Dials, faders and meters: the controls whose picture follows a value.
#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "render.h"
#include "style.h"

using namespace style;

namespace {

// Reads the travel as "from,to" in dial degrees. A lone number fills both ends, so "30" gives 30
// and 30, which the callers take as a dial without travel. The ends aren't sorted: to may be
// smaller than from for a scale that runs anticlockwise. Text that isn't a number counts as 0.
void arcOption(const ImageSpec& s, double* from, double* to) {
  const QStringList a =
      s.option(QStringLiteral("arc"), QStringLiteral("-150,150")).split(QLatin1Char(','));
  *from = a.value(0).toDouble();
  *to = a.value(1, a.value(0)).toDouble();
}

// Angles here are 0 at the top and grow clockwise. Since y grows downwards on the canvas, the
// cosine is subtracted: 0 degrees lands straight above c, 90 degrees at c + (radius, 0).
QPointF polar(const QPointF& c, double radius, double degrees) {
  const double a = qDegreesToRadians(degrees);
  return c + QPointF(qSin(a) * radius, -qCos(a) * radius);
}

// One dial picture with its pointer at angle (degrees, 0 up, clockwise).
void dialFace(QPainter& p, const ImageSpec& s, const QSizeF& size, double angle, double from,
              double to) {
  const QRectF r(QPointF(0, 0), size);
  const bool big = s.has(QStringLiteral("big"));
  const bool dis = stateOf(s) == QLatin1String("dis");
  p.fillRect(r, big ? QColor(44, 40, 38) : QColor(36, 41, 53));
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF c(size.width() / 2, size.height() / 2 + (size.height() > size.width() ? 1 : 0));
  // The radius follows the shorter side, so the scale fits the cell whichever way it is stretched;
  // all other sizes of the knob derive from it.
  const double outer = qMin(size.width(), size.height()) / 2 - 0.5;
  const double knobR = outer * (big ? 0.74 : 0.64);
  QColor ac = accent(s, QColor(90, 200, 255));
  if (dis) ac = grey(ac).darker(140);
  // Scale: ticks around the travel (either way round), a value arc from the rest point to the
  // pointer.
  const int ticks = big ? 11 : 7;
  p.setPen(QPen(QColor(150, 160, 176), big ? 1.2 : 0.9));
  // Equal ends mean there is no travel to show: ticks and value arc are both left out, and only
  // the knob and its pointer are drawn.
  if (to != from) {
    for (int i = 0; i < ticks; ++i) {
      // Dividing by ticks - 1 puts a tick on both ends. With the default arc and 7 ticks they
      // stand 50 degrees apart: -150, -100 and so on up to 150.
      const double a = from + (to - from) * i / (ticks - 1);
      p.drawLine(polar(c, outer - 0.5, a), polar(c, knobR + (big ? 2.5 : 1.5), a));
    }
    const bool pan = s.has(QStringLiteral("pan"));
    // A pan dial rests in the middle of its travel, so its arc grows to either side; other dials
    // grow from the start.
    const double rest = pan ? (from + to) / 2 : from;
    const double rad = knobR + (big ? 1.6 : 1.0);
    QPen arcPen(ac, big ? 2.0 : 1.4);
    arcPen.setCapStyle(Qt::FlatCap);
    p.setPen(arcPen);
    p.setBrush(Qt::NoBrush);
    const QRectF box(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad);
    // drawArc counts anticlockwise from three o'clock in sixteenths of a degree, hence the 90 -
    // rest, the negated span and the factor 16. From -150 to a pointer at 0: a0 is 240, span is
    // -150, passed as 3840 and -2400.
    const double a0 = 90 - rest, span = -(angle - rest);
    // At the rest point, or within half a degree of it, no arc is drawn.
    if (qAbs(span) > 0.5) p.drawArc(box, int(a0 * 16), int(span * 16));
  }
  // Knob: a skirt, a knurled cap and the pointer line.
  QRadialGradient skirt(c, knobR * 1.05);
  skirt.setColorAt(0, QColor(20, 20, 24));
  skirt.setColorAt(1, QColor(8, 8, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(skirt);
  p.drawEllipse(c, knobR, knobR);
  const double cap = knobR * (big ? 0.86 : 0.82);
  // The conical gradient also starts at three o'clock and turns anticlockwise, so -angle + 90 ties
  // its start to the pointer and the knurling turns with the knob from frame to frame.
  QConicalGradient knurl(c, -angle + 90);
  const QColor metal = big ? QColor(170, 170, 176) : QColor(92, 100, 116);
  // Nine stops alternate light and dark. Both 0 and 8 are even and so light, which closes the
  // circle without a visible seam; an odd number of steps would leave one.
  for (int i = 0; i <= 8; ++i)
    knurl.setColorAt(i / 8.0, (i % 2) ? metal.darker(135) : metal.lighter(135));
  p.setBrush(knurl);
  p.setPen(QPen(QColor(6, 6, 8), 0.8));
  p.drawEllipse(c, cap, cap);
  // The highlight sits up and to the left at every angle: the light stays put while the knurling
  // beneath it turns.
  QRadialGradient top(c - QPointF(cap * 0.3, cap * 0.35), cap * 1.1);
  top.setColorAt(0, metal.lighter(big ? 150 : 170));
  top.setColorAt(1, metal.darker(big ? 130 : 160));
  p.setBrush(top);
  p.setPen(Qt::NoPen);
  p.drawEllipse(c, cap * 0.78, cap * 0.78);
  QPen pointer(dis ? QColor(140, 140, 146) : (big ? QColor(20, 20, 24) : QColor(245, 248, 255)),
               qMax(1.2, cap * 0.18), Qt::SolidLine, Qt::RoundCap);
  p.setPen(pointer);
  p.drawLine(polar(c, cap * 0.25, angle), polar(c, cap * 0.92, angle));
  // Small dials get a dot of the accent colour on the pointer's tip, drawn last so that it covers
  // the line's end; the round cap makes the single point a disc.
  if (!big) {
    p.setPen(QPen(ac, qMax(1.0, cap * 0.12), Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(polar(c, cap * 0.92, angle));
  }
}

// A film-strip fader: a track and the cap at position t (0..1).
void sliderFrame(QPainter& p, const QSizeF& size, double t, bool horizontal) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(30, 34, 42));
  p.setRenderHint(QPainter::Antialiasing, true);
  if (horizontal) {
    const double cy = size.height() / 2;
    p.fillRect(QRectF(3, cy - 1.5, size.width() - 6, 3), QColor(8, 8, 10));
    p.setPen(QPen(QColor(110, 120, 136), 0.8));
    // Eleven marks from end to end, the ones at 0, 5 and 10 slightly longer.
    for (int i = 0; i <= 10; ++i) {
      const double x = 3 + (size.width() - 6) * i / 10;
      p.drawLine(QPointF(x, 1), QPointF(x, i % 5 ? 2.5 : 3.5));
    }
    const double capW = qMax(6.0, size.height() * 0.7);
    // The travel is the track less the cap's own width, so the cap stays within the 3-pixel
    // margins for t from 0 to 1. In a 100 x 20 frame the cap is 14 wide and x runs from 3 to 83,
    // its right edge ending at 97.
    const double x = 3 + (size.width() - 6 - capW) * t;
    QRectF cap(x, 1, capW, size.height() - 2);
    bevel(p, cap, QColor(170, 176, 188), false, 1.5);
    p.setPen(QPen(QColor(255, 150, 40), 1.2));
    p.drawLine(QPointF(cap.center().x(), cap.top() + 1.5),
               QPointF(cap.center().x(), cap.bottom() - 1.5));
  } else {
    const double cx = size.width() / 2;
    p.fillRect(QRectF(cx - 1.5, 3, 3, size.height() - 6), QColor(8, 8, 10));
    const double capH = qMax(8.0, size.width() * 0.45);
    // y grows downwards, so 1 - t puts the cap at the bottom for t = 0 and at the top for t = 1.
    const double y = 3 + (size.height() - 6 - capH) * (1 - t);
    QRectF cap(2, y, size.width() - 4, capH);
    bevel(p, cap, QColor(170, 176, 188), false, 1.5);
    p.setPen(QPen(QColor(255, 150, 40), 1.2));
    p.drawLine(QPointF(cap.left() + 2, cap.center().y()),
               QPointF(cap.right() - 2, cap.center().y()));
  }
}

// Lit segments of a bar meter: green, then yellow, then red towards the top (or right).
QColor segmentColour(double pos, bool reduction) {
  // For gain reduction pos is measured from the end where the lighting starts, so the deeper half
  // is the red one.
  if (reduction) return pos < 0.5 ? QColor(255, 150, 40) : QColor(255, 60, 40);
  if (pos > 0.85) return QColor(255, 50, 40);
  if (pos > 0.65) return QColor(255, 210, 50);
  return QColor(60, 235, 80);
}

// Segments count from the left or the bottom. There must be at least one, as the length is divided
// by their number; the callers clamp it.
void bar(QPainter& p, const QSizeF& size, int litSegments, int segments, bool reduction,
         bool horizontal) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(8, 9, 11));
  const double length = horizontal ? size.width() : size.height();
  const double step = length / segments;
  for (int i = 0; i < segments; ++i) {
    const double pos = (i + 0.5) / segments;
    // A reduction bar fills from the far end backwards: with 10 segments and 3 lit, those are 7, 8
    // and 9. The colour position is mirrored below for the same reason.
    const bool lit = reduction ? (segments - 1 - i) < litSegments : i < litSegments;
    QColor c = segmentColour(reduction ? 1 - pos : pos, reduction);
    // Unlit segments keep their hue, only dimmed, so the scale's zones can be seen on a dark meter
    // too.
    if (!lit) c = dim(c, 0.22);
    // Segments of 3 pixels or less touch, since a gap would take too much of them.
    const double gap = step > 3 ? 1 : 0;
    if (horizontal) {
      p.fillRect(QRectF(i * step, 0.5, step - gap, size.height() - 1), c);
    } else {
      p.fillRect(QRectF(0.5, size.height() - (i + 1) * step, size.width() - 1, step - gap), c);
    }
  }
}

}  // namespace

namespace draw {

// A dial strip: its frames spread over the arc, first to last. A stepped switch's strip
// (off=DEG first=N) shows its off position in frame 0, at the off angle, and the arc in frames N
// onwards; the frames between, which the switch never shows, stand at the arc's start.
// A knob in several skins side by side (skins=N: one column per look of the window, the frame
// holds all N): each column drawn as one knob in its own accent colour.
void dialSkins(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  static const char* const kSkinColours[] = {"red", "orange", "white", "blue", "green", "yellow"};
  // An empty or unreadable count becomes 0, and qMax turns it into one column, which also keeps
  // the cell width from dividing by zero.
  const int skins = qMax(1, s.option(QStringLiteral("skins")).toInt());
  const QSizeF cell(size.width() / skins, size.height());
  for (int k = 0; k < skins; ++k) {
    ImageSpec skin = s;
    // dial() comes straight back here while this option is set, so removing it from the copy is
    // what ends the recursion.
    skin.options.remove(QStringLiteral("skins"));
    skin.options.insert(QStringLiteral("color"), QLatin1String(kSkinColours[k % 6]));
    p.save();
    p.translate(cell.width() * k, 0);
    // The clip keeps each column from painting into its neighbour; save and restore undo it
    // together with the shift before the next one.
    p.setClipRect(QRectF(QPointF(0, 0), cell));
    dial(p, skin, frame, cell);
    p.restore();
  }
}

void dial(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  if (s.has(QStringLiteral("skins"))) {
    dialSkins(p, s, frame, size);
    return;
  }
  double from, to;
  arcOption(s, &from, &to);
  if (s.has(QStringLiteral("off"))) {
    const double off = s.option(QStringLiteral("off")).toDouble();
    const int first = s.option(QStringLiteral("first"), QStringLiteral("1")).toInt();
    // The number of steps between frame first and the last frame. With 8 frames and first=2 it is
    // 5: frame 0 stands at off, frame 1 at from, frame 2 also at from and frame 7 at to. If only
    // one frame is left for the arc, it stands at from.
    const int steps = s.frames - 1 - first;
    double angle = off;
    if (frame >= first) angle = from + (to - from) * (steps > 0 ? double(frame - first) / steps : 0.0);
    else if (frame > 0) angle = from;
    dialFace(p, s, size, angle, from, to);
    return;
  }
  const double t = s.frames > 1 ? double(frame) / (s.frames - 1) : 0.0;
  dialFace(p, s, size, from + (to - from) * t, from, to);
}

// One picture of a dial drawn as separate images: the position is the name's last number.
void dialframe(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  double from, to;
  arcOption(s, &from, &to);
  const int k = lastNumber(s.name);
  // Numbers 1 to 31 span the arc, so 16 gives 0.5; numbers outside are held at the ends.
  const double t = to > from ? qBound(0.0, (k - 1) / 30.0, 1.0) : 0.0;
  // An arc with equal ends fixes the pointer at that angle, but the face is given the full -150 to
  // 150 travel so that it still gets its ticks and value arc.
  dialFace(p, s, size, from + (to - from) * t, from == to ? -150 : from, from == to ? 150 : to);
}

// A moving-coil meter with its needle at the frame's position; "off" shows the unlit face.
void vu(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  const bool off = stateOf(s) == QLatin1String("off") && s.state == QLatin1String("off");
  p.fillRect(r, QColor(20, 18, 16));
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF face = r.adjusted(2, 2, -2, -2);
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  g.setColorAt(0, off ? QColor(120, 110, 84) : QColor(255, 236, 170));
  g.setColorAt(1, off ? QColor(90, 82, 62) : QColor(230, 196, 110));
  p.setBrush(g);
  p.setPen(QPen(QColor(0, 0, 0), 1));
  p.drawRoundedRect(face, 2, 2);
  // The pivot lies below the face, so the needle swings in a flat curve and its lower part is
  // hidden. For a face 40 high the pivot is 14 under the edge.
  const QPointF pivot(face.center().x(), face.bottom() + face.height() * 0.35);
  const double radius = face.height() * 1.05;
  const bool reduction = s.option(QStringLiteral("color")) == QLatin1String("red");
  const double from = -45, to = 45;
  const QColor ink = off ? QColor(50, 44, 34) : QColor(30, 26, 20);
  for (int i = 0; i <= 10; ++i) {
    const double a = from + (to - from) * i / 10;
    // Marks stand 9 degrees apart. The red arc below matches these marks: 18 degrees cover marks 0
    // to 2, and from + 63 is mark 7, from where 27 degrees reach the right end.
    const bool redZone = reduction ? i <= 2 : i >= 7;
    p.setPen(QPen(redZone ? QColor(200, 30, 20) : ink, i % 5 ? 0.8 : 1.4));
    p.drawLine(polar(pivot, radius * 0.82, a), polar(pivot, radius * (i % 5 ? 0.88 : 0.92), a));
  }
  QPen zone(QColor(200, 30, 20), 2.0);
  zone.setCapStyle(Qt::FlatCap);
  p.setPen(zone);
  const double zr = radius * 0.8;
  const QRectF zbox(pivot.x() - zr, pivot.y() - zr, 2 * zr, 2 * zr);
  if (reduction) {
    p.drawArc(zbox, int((90 - from) * 16), int(-18 * 16));
  } else {
    p.drawArc(zbox, int((90 - (from + 63)) * 16), int(-27 * 16));
  }
  fitText(
      p,
      QRectF(face.left(), face.bottom() - face.height() * 0.42, face.width(), face.height() * 0.3),
      reduction ? QStringLiteral("GR") : QStringLiteral("VU"), ink, face.height() * 0.26);
  const double t = s.frames > 1 ? double(frame) / (s.frames - 1) : 0.0;
  // A reduction meter rests at the right and its needle falls to the left as the frame number
  // grows, towards its red zone.
  const double a = reduction ? to - (to - from) * t : from + (to - from) * t;
  p.save();
  // Without the clip the needle would be drawn over the frame below the face, down to the pivot.
  p.setClipRect(face);
  p.setPen(QPen(off ? QColor(40, 36, 30) : QColor(20, 16, 14), 1.1));
  p.drawLine(pivot, polar(pivot, radius * 0.95, a));
  p.restore();
}

void hslider(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  // A strip with a single frame has no position to show, so its cap stands in the middle.
  sliderFrame(p, size, s.frames > 1 ? double(frame) / (s.frames - 1) : 0.5, true);
}

void vslider(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  sliderFrame(p, size, s.frames > 1 ? double(frame) / (s.frames - 1) : 0.5, false);
}

// A fader cap: grooved grip with a white index line.
void fader(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(16, 18, 22));
  const bool coloured = s.has(QStringLiteral("color"));
  const QColor body = coloured ? accent(s).darker(140) : QColor(150, 156, 168);
  bevel(p, r.adjusted(0, 0, 0, 0), body, false, qMin(size.width(), size.height()) * 0.15);
  if (s.option(QStringLiteral("dir")) == QLatin1String("h") && size.width() >= 6) {
    // The cap of a horizontal fader: grooves across its travel, the index line upright.
    p.setPen(QPen(body.darker(170), 1));
    // About one groove per 4 pixels, spaced to leave equal room at both edges: a cap 20 wide has
    // 5. The index line comes afterwards so that it lies over them.
    const int grooves = qMax(1, int(size.width() / 4));
    for (int i = 1; i <= grooves; ++i) {
      const double x = size.width() * i / (grooves + 1);
      p.drawLine(QPointF(x, 2), QPointF(x, size.height() - 2));
    }
    p.setPen(QPen(QColor(250, 250, 250), 1.4));
    p.drawLine(QPointF(size.width() / 2, 1.5), QPointF(size.width() / 2, size.height() - 1.5));
  } else if (size.height() >= 8 && size.width() >= 6) {
    p.setPen(QPen(body.darker(170), 1));
    const int grooves = qMax(1, int(size.height() / 5));
    for (int i = 1; i <= grooves; ++i) {
      const double y = size.height() * i / (grooves + 1);
      p.drawLine(QPointF(2, y), QPointF(size.width() - 2, y));
    }
    p.setPen(QPen(QColor(250, 250, 250), 1.4));
    p.drawLine(QPointF(1.5, size.height() / 2), QPointF(size.width() - 1.5, size.height() / 2));
  }
}

// A fader's section: the slot, dB scale marks and the strip kind below.
void fscale(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  panelFace(p, r, QColor(46, 52, 66), nameHash(s.name));
  // Pictures taller than 200 keep 22 pixels free at the bottom for the caption.
  const double top = 8, bottom = size.height() - (size.height() > 200 ? 22 : 8);
  // Wide pictures move the slot right of the centre, which leaves room for the numbers on its
  // left.
  const double slotX = size.width() * (size.width() > 40 ? 0.62 : 0.5);
  p.fillRect(QRectF(slotX - 1.5, top - 2, 3, bottom - top + 4), QColor(6, 6, 8));
  static const struct {
    double pos;
    const char* text;
  } marks[] = {{0.00, "10"}, {0.12, "5"},  {0.25, "0"},  {0.37, "5"},  {0.49, "10"},
               {0.62, "20"}, {0.74, "30"}, {0.85, "40"}, {0.93, "60"}, {1.00, "\u221e"}};
  const bool zeroTop = s.name.contains(QLatin1String("Scale0"));
  p.setRenderHint(QPainter::Antialiasing, true);
  for (const auto& m : marks) {
    double pos = m.pos;
    // A scale with 0 at the top drops the marks above it and stretches the rest over the full
    // height: 0.25 becomes 0, 0.49 becomes 0.32 and 1 stays 1.
    if (zeroTop) pos = qMax(0.0, (m.pos - 0.25) / 0.75);
    if (zeroTop && m.pos < 0.25) continue;
    const double y = top + (bottom - top) * pos;
    const bool zero = QLatin1String(m.text) == QLatin1String("0") && m.pos == 0.25;
    p.setPen(QPen(zero ? QColor(255, 200, 80) : QColor(170, 180, 198), zero ? 1.2 : 0.8));
    p.drawLine(QPointF(slotX - 5, y), QPointF(slotX - 2.5, y));
    p.drawLine(QPointF(slotX + 2.5, y), QPointF(slotX + 5, y));
    if (size.width() > 30)
      fitText(p, QRectF(0, y - 4, slotX - 6, 8), QString::fromUtf8(m.text), QColor(170, 180, 198),
              7, false, Qt::AlignRight | Qt::AlignVCenter);
  }
  const QString text = caption(s);
  if (size.height() > 200 && !s.option(QStringLiteral("text")).isEmpty())
    fitText(p, QRectF(1, bottom + 4, size.width() - 2, 14), text, kCaption, 9);
}

void meter(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const bool horizontal =
      s.option(QStringLiteral("dir")) == QLatin1String("h") || size.width() > size.height();
  const double length = horizontal ? size.width() : size.height();
  // Same count as in meterbg(), so that lit and unlit pictures of one size have matching segment
  // edges; change both together. A length of 90 gives 30 segments, 150 gives 37, and very short
  // meters still get 4.
  const int segments = qMax(4, int(length / (length > 120 ? 4 : 3)));
  bar(p, size, segments, segments, s.option(QStringLiteral("color")) == QLatin1String("red"),
      horizontal);
}

void meterbg(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const bool horizontal =
      s.option(QStringLiteral("dir")) == QLatin1String("h") || size.width() > size.height();
  const double length = horizontal ? size.width() : size.height();
  const int segments = qMax(4, int(length / (length > 120 ? 4 : 3)));
  bar(p, size, 0, segments, false, horizontal);
}

// One frame per reading: frame k lights k of the strip's steps.
void segbar(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  const bool horizontal = size.width() > size.height();
  const bool reduction = s.name.contains(QLatin1String("GR"));
  // One segment fewer than frames, because frame 0 is the dark bar: 13 frames make 12 segments,
  // and the last frame lights them all. qMax covers a strip of one frame.
  bar(p, size, frame, qMax(1, s.frames - 1), reduction, horizontal);
}

}  // namespace draw
