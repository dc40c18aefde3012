// Panels and backgrounds: windows, strip sections, meter pages, graphs and surround fields.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "render.h"
#include "style.h"

using namespace style;

namespace {

// A recessed group box with a caption in the top-left corner.
void groupBox(QPainter& p, const QRectF& r, const QString& title, const QColor& base) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(base.darker(190), 1));
  p.setBrush(base.darker(125));
  p.drawRoundedRect(r, 4, 4);
  p.setPen(QPen(base.lighter(140), 1));
  p.drawLine(QPointF(r.left() + 4, r.bottom() + 0.5), QPointF(r.right() - 4, r.bottom() + 0.5));
  if (!title.isEmpty() && r.height() > 20) {
    fitText(p, QRectF(r.left() + 6, r.top() + 2, r.width() - 12, 11), title, kCaption, 9, true,
            Qt::AlignLeft | Qt::AlignVCenter);
  }
  p.restore();
}

// The speaker positions of a surround layout, angles in degrees (0 front, clockwise).
QList<QPair<QString, double>> layoutOf(const QString& name) {
  if (name.contains(QLatin1String("St")) || name.contains(QLatin1String("STEREO")))
    return {{"L", -30}, {"R", 30}};
  if (name.contains(QLatin1String("_31"))) return {{"L", -30}, {"C", 0}, {"R", 30}, {"S", 180}};
  if (name.contains(QLatin1String("_61")))
    return {{"L", -30}, {"C", 0}, {"R", 30}, {"Ls", -110}, {"Rs", 110}, {"Bs", 180}};
  return {{"L", -30}, {"C", 0}, {"R", 30}, {"Ls", -110}, {"Rs", 110}};
}

void speakerMark(QPainter& p, const QPointF& c, double size, double angle, const QString& label) {
  p.save();
  p.translate(c);
  p.rotate(angle);
  QPolygonF cone;
  cone << QPointF(-size * 0.35, -size * 0.3) << QPointF(size * 0.35, -size * 0.3)
       << QPointF(size * 0.6, -size * 0.75) << QPointF(-size * 0.6, -size * 0.75);
  p.setBrush(QColor(190, 200, 216));
  p.setPen(QPen(QColor(20, 24, 30), 0.8));
  p.drawRect(QRectF(-size * 0.35, -size * 0.3, size * 0.7, size * 0.6));
  p.drawPolygon(cone);
  p.restore();
  if (!label.isEmpty())
    fitText(p, QRectF(c.x() - size, c.y() + size * 0.45, size * 2, size * 0.9), label, kCaption,
            size * 0.8);
}

void surroundField(QPainter& p, const QRectF& r, const QString& name, bool speakers) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF c = r.center();
  const double rad = qMin(r.width(), r.height()) * 0.42;
  QRadialGradient g(c, rad * 1.2);
  g.setColorAt(0, QColor(40, 58, 84));
  g.setColorAt(1, QColor(14, 18, 28));
  p.setBrush(g);
  p.setPen(QPen(QColor(90, 120, 160), 1));
  p.drawEllipse(c, rad, rad);
  p.setPen(QPen(QColor(70, 90, 120), 0.8, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, rad * 0.66, rad * 0.66);
  p.drawEllipse(c, rad * 0.33, rad * 0.33);
  p.drawLine(QPointF(c.x() - rad, c.y()), QPointF(c.x() + rad, c.y()));
  p.drawLine(QPointF(c.x(), c.y() - rad), QPointF(c.x(), c.y() + rad));
  if (speakers) {
    const double s = qMax(6.0, rad * 0.11);
    for (const auto& sp : layoutOf(name)) {
      const double a = qDegreesToRadians(sp.second);
      speakerMark(p, c + QPointF(qSin(a), -qCos(a)) * (rad + s * 0.2), s, sp.second,
                  rad > 60 ? sp.first : QString());
    }
  }
  p.restore();
}

}  // namespace

namespace draw {

// Backgrounds carry no marks of controls (wells, slots, scales, lamps): a window whose
// controls want such marks draws them itself at the places its form gives (README, Artwork).

void panel(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  const quint32 h = nameHash(s.name);
  panelFace(p, r, kPanel, h);
  // A panel of several frames (one a mode) has one caption a frame.
  const QStringList titles = captionList(s);
  const QString title = !s.has(QStringLiteral("text")) ? QString()
                        : s.frames > 1 && titles.size() > 1 ? titles.value(frame)
                                                            : caption(s);
  if (size.height() >= 30 && size.width() >= 60) {
    const QRectF box = r.adjusted(4, 4, -4, -4);
    groupBox(p, box, QString(), kPanel);
    if (!title.isEmpty()) {
      // The caption band holds the 12-pixel type displays the sections show at its right end.
      const double band = qMin(16.0, box.height() * 0.3);
      QLinearGradient g(box.topLeft(), box.topLeft() + QPointF(0, band));
      g.setColorAt(0, QColor(92, 106, 136));
      g.setColorAt(1, QColor(60, 70, 92));
      p.fillRect(QRectF(box.left() + 1, box.top() + 1, box.width() - 2, band), g);
      fitText(p, QRectF(box.left() + 6, box.top() + 1, box.width() - 12, band), title,
              QColor(236, 242, 252), band * 0.8, true, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (size.width() > 120 && size.height() > 60) {
      const double sr = 2.5;
      screw(p, QPointF(9, size.height() - 9), sr);
      screw(p, QPointF(size.width() - 9, size.height() - 9), sr);
    }
  } else if (!title.isEmpty()) {
    fitText(p, r.adjusted(3, 1, -3, -1), title, kCaption, qMin(10.0, size.height() * 0.7));
  }
}

// An editor window: brushed face, title band and recessed groups laid out from the name.
void window(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  const quint32 h = nameHash(s.name);
  const QColor base =
      s.name.startsWith(QLatin1String("Rask")) || s.name.startsWith(QLatin1String("SSComp"))
          ? QColor(62, 54, 48)
          : kWindow.darker(125);
  panelFace(p, r, base, h);
  const double band = qMin(18.0, size.height() * 0.14);
  QLinearGradient g(0, 0, 0, band);
  g.setColorAt(0, base.darker(170));
  g.setColorAt(1, base.darker(230));
  p.fillRect(QRectF(0, 0, size.width(), band), g);
  // title=right: the title at the band's right end, where a window shows something of its own on
  // the band's left part.
  const bool right = s.option(QStringLiteral("title")) == QLatin1String("right");
  const QRectF title = right ? QRectF(size.width() * 0.4, 0, size.width() * 0.6 - 8, band)
                             : QRectF(8, 0, size.width() * 0.6, band);
  fitText(p, title, caption(s), QColor(230, 236, 246), band * 0.7, true,
          (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  if (size.width() > 100 && size.height() > 60) {
    screw(p, QPointF(6, band + 6), 3);
    screw(p, QPointF(size.width() - 6, band + 6), 3);
    screw(p, QPointF(6, size.height() - 6), 3);
    screw(p, QPointF(size.width() - 6, size.height() - 6), 3);
  }
}

// One section of a mixer channel strip (CS_, Input, Bus, AUX, Remote, StIn + the section's stem,
// or a fader section), tinted by the strip's kind, with captions only where the strip's form puts
// no control: the channel number's dark field, and on the input strips (CS_, Input, StIn), which
// have a source pop-up and AUX sends, the source caption above the pop-up, the AUX caption and
// the number of each send beside its bar. The keys, pop-ups, meters and curves of the other
// sections fill them and carry their own names; the other strips have no source and no sends.
void section(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  // The strip's kind leads the name (a fader section's follows "Fader").
  const QString kind = s.name.startsWith(QLatin1String("Fader")) ? s.name.mid(5) : s.name;
  QColor base(52, 60, 78);
  if (kind.startsWith(QLatin1String("Bus"))) base = QColor(48, 66, 58);
  if (kind.startsWith(QLatin1String("AUX"))) base = QColor(72, 58, 44);
  if (kind.startsWith(QLatin1String("Remote"))) base = QColor(62, 50, 76);
  if (kind.startsWith(QLatin1String("StIn"))) base = QColor(40, 66, 72);
  if (kind.startsWith(QLatin1String("MasterGroup"))) base = QColor(70, 66, 50);
  if (kind.startsWith(QLatin1String("CS_"))) base = QColor(58, 62, 70);
  if (size.height() <= 2) {
    p.fillRect(r, base.lighter(190));
    return;
  }
  panelFace(p, r, base, nameHash(s.name));
  const QString text = s.has(QStringLiteral("text")) ? caption(s) : QString();
  const QString n = s.name;
  const bool inputStrip = n.startsWith(QLatin1String("CS_")) ||
                          n.startsWith(QLatin1String("Input")) ||
                          n.startsWith(QLatin1String("StIn"));
  if (n.contains(QLatin1String("CHID"))) {
    p.fillRect(r.adjusted(3, 1.5, -3, -1.5), QColor(10, 20, 22));
  } else if (!inputStrip) {
    return;
  } else if (n.contains(QLatin1String("AUXtxt"))) {
    fitText(p, r.adjusted(1, 0, -1, 0), text, kCaption, size.height() * 0.85);
  } else if (n.contains(QLatin1String("Source"))) {
    fitText(p, QRectF(1, 0.5, size.width() - 2, 9), text, kCaption, 7.5);
  } else if (n.contains(QLatin1String("AUX0"))) {
    // The number of each send in the switch zone left of its bar (the strip's CCompositeAux: from
    // x 10, one bar every 7 rows from row 1, 6 rows high).
    const int first = n.contains(QLatin1String("AUX01"))   ? 1
                      : n.contains(QLatin1String("AUX02")) ? 5
                                                           : 9;
    for (int i = 0; i < 4; ++i) {
      const QRectF row(0, 1 + 7 * i, 10, 6);
      if (row.bottom() > size.height()) break;
      fitText(p, row, QString::number(first + i), kCaption, 6);
    }
  }
}

// The stereo master panel: its face and caption, under the layer keys, meters and fader.
void master(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  panelFace(p, r, QColor(54, 60, 76), nameHash(s.name));
  const double w = size.width();
  const QString model = s.option(QStringLiteral("text"));
  fitText(p, QRectF(2, 2, w - 4, 12),
          model.isEmpty() ? QStringLiteral("MASTER") : QStringLiteral("MASTER ") + model, kCaption,
          9);
}

// A meter window page: its face and title, under the meters.
void meterpage(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  panelFace(p, r, QColor(40, 46, 60), nameHash(s.name));
  fitText(p, QRectF(8, 2, size.width() - 16, 14), caption(s), kCaption, 10, true,
          Qt::AlignLeft | Qt::AlignVCenter);
}

void meterset(QPainter& p, const ImageSpec&, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(16, 18, 24));
}

// The meter window's tab strip; the page named by "sel" is in front.
void tabs(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, kWindow);
  panelFace(p, QRectF(0, 0, size.width(), 24), kWindow.darker(120), nameHash(s.name));
  fitText(p, QRectF(8, 2, size.width() - 16, 20), QStringLiteral("METER"), QColor(230, 236, 246),
          13, true, Qt::AlignLeft | Qt::AlignVCenter);
  const QStringList names = captionList(s);
  const int sel = s.option(QStringLiteral("sel")).toInt();
  const QRectF area(18, 27, 384, 13);
  const double w = area.width() / qMax<qsizetype>(1, names.size());
  p.setRenderHint(QPainter::Antialiasing, true);
  for (int i = 0; i < names.size(); ++i) {
    QRectF t(area.left() + i * w + 1, area.top() - (i == sel ? 1 : 0), w - 2,
             area.height() + (i == sel ? 1 : 0));
    p.setBrush(i == sel ? QColor(150, 176, 220) : QColor(52, 60, 76));
    p.setPen(QPen(QColor(16, 18, 24), 1));
    p.drawRoundedRect(t, 3, 3);
    fitText(p, t, names[i], i == sel ? QColor(16, 20, 30) : QColor(176, 188, 208), 9);
  }
}

// The effect patching page: its face and title, under the units' selectors.
void patchbay(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  panelFace(p, r, QColor(44, 50, 64), nameHash(s.name));
  fitText(p, QRectF(8, 4, size.width() - 16, 16), QStringLiteral("EFFECT PATCH"),
          QColor(230, 236, 246), 12, true, Qt::AlignLeft | Qt::AlignVCenter);
}

void about(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(30, 40, 64));
  g.setColorAt(1, QColor(10, 12, 20));
  p.fillRect(r, g);
  // A row of faders as the console's silhouette.
  for (int i = 0; i < 16; ++i) {
    const double x = 30 + i * (size.width() - 60) / 16;
    p.fillRect(QRectF(x, size.height() * 0.45, 3, size.height() * 0.4), QColor(6, 6, 10));
    const double y = size.height() * (0.5 + 0.3 * ((nameHash(s.name) >> i) & 7) / 7.0);
    bevel(p, QRectF(x - 5, y, 13, 8), QColor(160, 166, 178));
  }
  fitText(p, QRectF(0, 20, size.width(), 50), QStringLiteral("SORVIK EDITOR"),
          QColor(235, 240, 250), 34);
  fitText(p, QRectF(0, 70, size.width(), 20), QStringLiteral("digital mixing console"),
          QColor(150, 170, 200), 14, false);
}

// A curve or response graph: grid lines over a dark screen.
void graph(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(10, 14, 20));
  const bool grid = s.has(QStringLiteral("grid"));
  const int zoom = grid ? lastNumber(s.name) : 1;
  const int vlines = grid ? 4 + zoom * 2 : qMax(3, int(size.width() / 20));
  const int hlines = qMax(2, int(size.height() / (grid ? 20 : 14)));
  p.setPen(QPen(QColor(36, 52, 70), 1));
  for (int i = 1; i < vlines; ++i) {
    const double x =
        grid ? size.width() * i / vlines : size.width() * qLn(1 + 9.0 * i / vlines) / qLn(10);
    p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, size.height()));
  }
  for (int i = 1; i < hlines; ++i) {
    const double y = size.height() * i / hlines;
    p.setPen(QPen(i == hlines / 2 ? QColor(60, 84, 110) : QColor(36, 52, 70), 1));
    p.drawLine(QPointF(0, y + 0.5), QPointF(size.width(), y + 0.5));
  }
  p.setPen(QPen(QColor(70, 90, 116), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  if (size.width() > 150) {
    const QString text = grid ? QStringLiteral("ZOOM %1").arg(zoom) : caption(s);
    fitText(p, QRectF(6, 3, size.width() / 2, 12), text, QColor(90, 120, 150), 9, true,
            Qt::AlignLeft | Qt::AlignVCenter);
  }
}

// The surround editor's pictures: the pad ("pad": the field the position moves on, filling the
// pad) and the window's panel of each surround mode (its face and the mode's caption; the pad,
// the speaker keys and their labels are the window's own widgets).
void surround(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  if (s.has(QStringLiteral("pad"))) {
    p.fillRect(r, QColor(20, 24, 32));
    surroundField(p, r.adjusted(2, 2, -2, -2), s.name, false);
    return;
  }
  panelFace(p, r, QColor(36, 42, 56), nameHash(s.name));
  const QString mode = s.name.contains(QLatin1String("_31"))   ? QStringLiteral("3-1")
                       : s.name.contains(QLatin1String("_51")) ? QStringLiteral("5.1")
                       : s.name.contains(QLatin1String("_61")) ? QStringLiteral("6.1")
                                                               : QStringLiteral("STEREO");
  fitText(p, QRectF(8, 4, 120, 14), mode, kCaption, 11, true, Qt::AlignLeft | Qt::AlignVCenter);
}

void surroundsmall(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(20, 24, 32));
  surroundField(p, r, s.name, size.width() >= 40);
}

// The puck: a lamp on black, which the pad ORs onto its field (black leaves the field as it is).
void surroundpuck(QPainter& p, const ImageSpec&, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(0, 0, 0));
  p.setRenderHint(QPainter::Antialiasing, true);
  const double rad = qMax(2.0, qMin(size.width(), size.height()) * 0.22);
  lamp(p, r.center(), rad, QColor(255, 210, 60), true);
}

// The trajectory field: a floor grid with distance rings; "speakers" draws one speaker layout per
// frame (the console's surround modes); "haze" draws no marks at all (the widget draws its own
// grid) but a haze around the listener in the middle that thickens from frame to frame.
void field(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(12, 16, 24));
  if (s.has(QStringLiteral("haze"))) {
    const double k = s.frames > 1 ? double(frame) / (s.frames - 1) : 0.0;
    QRadialGradient g(r.center(), qMax(size.width(), size.height()) * (0.75 - 0.35 * k));
    g.setColorAt(0, QColor(12, 16, 24));
    g.setColorAt(1, QColor(12 + int(30 * k), 16 + int(26 * k), 24 + int(44 * k)));
    p.fillRect(r, g);
    return;
  }
  p.setPen(QPen(QColor(28, 38, 52), 1));
  for (double x = 0; x < size.width(); x += 16)
    p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, size.height()));
  for (double y = 0; y < size.height(); y += 16)
    p.drawLine(QPointF(0, y + 0.5), QPointF(size.width(), y + 0.5));
  if (s.has(QStringLiteral("speakers"))) {
    static const char* modes[] = {"_51", "_31", "_51", "_61", "St", "_51"};
    surroundField(p, r.adjusted(10, 10, -10, -10), QString::fromLatin1(modes[frame % 6]), true);
  } else {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(60, 80, 110), 1, Qt::DashLine));
    for (int i = 1; i <= 3; ++i)
      p.drawEllipse(r.center(), size.width() * 0.15 * i, size.height() * 0.15 * i);
  }
}

// One half of the tape deck: reels and tape path on the left, heads and transport on the right.
void tape(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  panelFace(p, r, QColor(70, 66, 60), nameHash(s.name));
  p.setRenderHint(QPainter::Antialiasing, true);
  const bool left = s.option(QStringLiteral("side")) == QLatin1String("left");
  const bool rec = stateOf(s) == QLatin1String("on");
  QString model = s.name.mid(4);
  model = model.left(model.indexOf(QLatin1Char('_')));
  auto reel = [&p](const QPointF& c, double rad) {
    p.setBrush(QColor(30, 30, 34));
    p.setPen(QPen(QColor(8, 8, 10), 1));
    p.drawEllipse(c, rad, rad);
    p.setBrush(QColor(150, 112, 70));
    p.drawEllipse(c, rad * 0.72, rad * 0.72);
    p.setBrush(QColor(190, 194, 202));
    p.drawEllipse(c, rad * 0.3, rad * 0.3);
    for (int k = 0; k < 3; ++k) {
      p.save();
      p.translate(c);
      p.rotate(k * 120);
      p.setBrush(QColor(30, 30, 34));
      p.drawEllipse(QPointF(0, -rad * 0.5), rad * 0.12, rad * 0.12);
      p.restore();
    }
  };
  if (left) {
    const double rad = size.height() * 0.36;
    reel(QPointF(size.width() * 0.27, size.height() * 0.45), rad);
    reel(QPointF(size.width() * 0.73, size.height() * 0.45), rad);
    fitText(p, QRectF(8, size.height() - 18, size.width() - 16, 14), model.toUpper(),
            QColor(236, 228, 210), 11, true, Qt::AlignLeft | Qt::AlignVCenter);
  } else {
    bevel(p,
          QRectF(size.width() * 0.2, size.height() * 0.3, size.width() * 0.6, size.height() * 0.25),
          QColor(150, 154, 162));
    for (int k = 0; k < 3; ++k)
      p.fillRect(
          QRectF(size.width() * (0.28 + 0.16 * k), size.height() * 0.33, 6, size.height() * 0.19),
          QColor(40, 40, 46));
    lamp(p, QPointF(size.width() * 0.8, size.height() * 0.78), 5, QColor(255, 40, 30), rec);
    fitText(p, QRectF(size.width() * 0.5, size.height() * 0.84, size.width() * 0.45, 12),
            QStringLiteral("REC"), QColor(236, 228, 210), 9);
  }
}

}  // namespace draw
