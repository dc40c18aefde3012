// Text, glyph strips and sprites: fonts, digits, captions, markers and pointers.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QtMath>

#include "render.h"
#include "style.h"

using namespace style;

namespace {

// 5 x 7 dot-matrix glyphs of the indicators' letters, one row per byte (bit 4 = left column).
struct Glyph {
  char c;
  unsigned char rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
    {'.', {0, 0, 0, 0, 0, 0x0C, 0x0C}},
    {',', {0, 0, 0, 0, 0x0C, 0x04, 0x08}},
    {'=', {0, 0, 0x1F, 0, 0x1F, 0, 0}},
    {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
    {'*', {0, 0x04, 0x15, 0x0E, 0x15, 0x04, 0}},
    {'-', {0, 0, 0, 0x1F, 0, 0, 0}},
    {'+', {0, 0x04, 0x04, 0x1F, 0x04, 0x04, 0}},
    {'>', {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08}},
    {'<', {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02}},
};

void dotGlyph(QPainter& p, const QRectF& cell, char c, const QColor& on, const QColor& off) {
  const Glyph* g = nullptr;
  for (const Glyph& x : kGlyphs)
    if (x.c == c) g = &x;
  if (g == nullptr) return;
  // Whole pixels: dots of step pixels (with a gap once they are larger than two), the glyph
  // centred in the cell, so that a glyph of 5 x 7 dots stays whole in a frame of 6 x 9.
  const int step = qMax(1, int(qMin(cell.width() / 5, cell.height() / 7)));
  const int dot = step > 2 ? step - 1 : step;
  const int left = qRound(cell.center().x() - 5 * step / 2.0);
  const int top = qRound(cell.center().y() - 7 * step / 2.0);
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 5; ++col) {
      const bool lit = g->rows[row] & (0x10 >> col);
      if (!lit && !off.isValid()) continue;
      p.fillRect(QRect(left + col * step, top + row * step, dot, dot), lit ? on : off);
    }
  }
}

// A seven-segment digit in the rectangle.
void segmentDigit(QPainter& p, const QRectF& r, int digit, const QColor& on, const QColor& off) {
  static const unsigned char segs[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                         0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const double w = r.width(), h = r.height(), t = qMax(1.0, w * 0.16);
  const double x0 = r.left() + t * 0.6, x1 = r.right() - t * 0.6;
  const double y0 = r.top() + t * 0.5, y1 = r.center().y(), y2 = r.bottom() - t * 0.5;
  const QLineF lines[7] = {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x1, y2}, {x0, y2, x1, y2},
                           {x0, y1, x0, y2}, {x0, y0, x0, y1}, {x0, y1, x1, y1}};
  for (int i = 0; i < 7; ++i) {
    const bool lit = segs[digit % 10] & (1 << i);
    p.setPen(QPen(lit ? on : off, t, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(lines[i]);
  }
  Q_UNUSED(h);
}

// Paints the key colour where the sprite leaves the frame empty.
void keyBackground(QPainter& p, const QSizeF& size) {
  p.fillRect(QRectF(QPointF(0, 0), size), Qt::transparent);
}

}  // namespace

namespace draw {

// The indicators' bitmap font: the glyphs "0123456789 .,=/*-+><", one per frame.
void font(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  static const char letters[] = "0123456789 .,=/*-+><";
  const QRectF r(QPointF(0, 0), size);
  const bool dis = s.name.contains(QLatin1String("_dis"));
  const bool under = s.name.contains(QLatin1String("under"));
  p.fillRect(r, kLcd);
  const QColor on = dis ? QColor(70, 90, 84) : under ? QColor(255, 190, 80) : kLcdText;
  dotGlyph(p, r.adjusted(0.3, 0.5, -0.3, -0.5), letters[frame % 20], on, dim(on, 0.18));
}

void digits(QPainter& p, const ImageSpec&, int frame, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(8, 12, 10));
  segmentDigit(p, r.adjusted(1, 0.5, -1, -0.5), frame, QColor(255, 70, 50), QColor(44, 16, 14));
}

// A caption; a strip of several frames shows the captions of its text= list in turn.
void label(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(83, 94, 116));
  const bool dis = stateOf(s) == QLatin1String("dis");
  const QStringList captions = captionList(s);
  QString text = s.frames > 1 && captions.size() > 1 ? captions.value(frame % captions.size())
                                                      : caption(s);
  if (s.name.startsWith(QLatin1String("SC_")))
    text = s.name.contains(QLatin1String("knee")) ? "KNEE" : "WIDTH";
  if (s.name.contains(QLatin1String("GEgeq_2-"))) {
    static const char* bands[] = {"31", "63", "125", "250", "500", "1k", "",
                                  "",   "",   "2k",  "4k",  "8k",  "16k"};
    text = QString::fromLatin1(bands[qBound(1, lastNumber(s.name), 13) - 1]);
  }
  fitText(p, r.adjusted(1, 0, -1, 0), text, dis ? QColor(130, 136, 148) : kCaption,
          size.height() * 0.8);
}

void lcd(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(10, 10, 12));
  const bool dis = s.name.contains(QLatin1String("_dis"));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, dis ? QColor(30, 34, 34) : QColor(26, 46, 44));
  g.setColorAt(1, dis ? QColor(20, 22, 22) : kLcd);
  p.fillRect(r.adjusted(1, 1, -1, -1), g);
  const QStringList words = captionList(s);
  QString word = words.isEmpty() ? QString() : words.value(frame % words.size());
  if (words.size() == 1 && !s.has(QStringLiteral("centre"))) {
    // A unit after the value: right of unitx (where the indicator's text ends) when given.
    const double left = s.has(QStringLiteral("unitx")) ? s.option(QStringLiteral("unitx")).toDouble()
                                                       : size.width() * 0.62;
    fitText(p, QRectF(left, 1, size.width() - 1 - left, size.height() - 2), word,
            dis ? QColor(70, 90, 84) : QColor(90, 200, 160), size.height() * 0.6, true,
            Qt::AlignRight | Qt::AlignVCenter);
  } else if (!word.isEmpty()) {
    fitText(p, r.adjusted(3, 1, -3, -1), word, kLcdText, size.height() * 0.7);
  }
}

void nametag(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  static const QColor colours[] = {QColor(255, 150, 40), QColor(90, 200, 255),
                                   QColor(120, 235, 120), QColor(255, 220, 60),
                                   QColor(220, 130, 255)};
  const QColor c = colours[frame % 5];
  p.fillRect(r, QColor(20, 24, 30));
  p.fillRect(
      QRectF(s.name.contains(QLatin1String("_l")) ? 0 : size.width() - 4, 0, 4, size.height()), c);
  fitText(p, r.adjusted(6, 0, -6, 0), captionList(s).value(frame), c.lighter(120),
          size.height() * 0.55);
}

// Speed-unit items: each item has a highlighted row and the closed box's row.
void combo(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  const bool shown = frame % 2 == 1;
  p.fillRect(r, shown ? QColor(16, 20, 26) : QColor(60, 110, 170));
  const QString text = captionList(s).value(frame / 2);
  fitText(p, r.adjusted(2, 0, -9, 0), text, shown ? kLcdText : QColor(250, 252, 255),
          size.height() * 0.75, true, Qt::AlignLeft | Qt::AlignVCenter);
  QPolygonF tri;
  tri << QPointF(size.width() - 7, size.height() * 0.4)
      << QPointF(size.width() - 2, size.height() * 0.4)
      << QPointF(size.width() - 4.5, size.height() * 0.7);
  p.setBrush(QColor(180, 190, 206));
  p.setPen(Qt::NoPen);
  p.drawPolygon(tri);
}

void menu(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  bevel(p, r, QColor(40, 36, 32), true, 2);
  QString model = s.name.mid(QStringLiteral("RaskPDMenu").size());
  model.chop(4);
  model.replace(QRegularExpression(QStringLiteral("(\\d+)")), QStringLiteral(" \\1"));
  fitText(p, r.adjusted(3, 0, -10, 0), model.toUpper(), QColor(255, 200, 110), size.height() * 0.75,
          true, Qt::AlignLeft | Qt::AlignVCenter);
  QPolygonF tri;
  tri << QPointF(size.width() - 8, size.height() * 0.35)
      << QPointF(size.width() - 2, size.height() * 0.35)
      << QPointF(size.width() - 5, size.height() * 0.7);
  p.setBrush(QColor(220, 210, 190));
  p.setPen(Qt::NoPen);
  p.drawPolygon(tri);
}

// The picture of an effect parameter value: a small waveform or curve on an LCD.
void pict(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, kLcd);
  p.setRenderHint(QPainter::Antialiasing, true);
  const int n = lastNumber(s.name);
  const int kind = n % 100;
  const QColor ink = n >= 200 ? QColor(255, 190, 80) : n >= 100 ? QColor(120, 200, 255) : kLcdText;
  QPainterPath path;
  const double w = size.width() - 4, h = size.height() - 4;
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    double v = 0;
    switch (kind % 8) {
      case 0:
        v = qSin(t * 2 * M_PI * (1 + kind / 8));
        break;
      case 1:
        v = 1 - 4 * qAbs(std::fmod(t * 2, 1.0) - 0.5);
        break;
      case 2:
        v = std::fmod(t * 2, 1.0) < 0.5 ? 1 : -1;
        break;
      case 3:
        v = std::fmod(t * 2, 1.0) * 2 - 1;
        break;
      case 4:
        v = 1 - std::fmod(t * 2, 1.0) * 2;
        break;
      case 5:
        v = ((int(t * 8) * 7 + kind) % 5) / 2.0 - 1;
        break;
      case 6:
        v = 2 * qPow(t, 2.2) - 1;
        break;
      default:
        v = 1 - 2 * qPow(t, 0.45);
        break;
    }
    const QPointF pt(2 + w * t, 2 + h * (0.5 - 0.45 * v));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  p.setPen(QPen(ink, 1.1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

void icon(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(236, 238, 242));
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(70, 120, 200));
  g.setColorAt(1, QColor(20, 40, 90));
  p.setBrush(g);
  p.setPen(QPen(QColor(10, 20, 50), 1));
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), size.height() * 0.2, size.height() * 0.2);
  fitText(p, r.adjusted(3, 2, -3, -2), caption(s), QColor(250, 252, 255), size.height() * 0.5);
}

// The editor icon: a fader on a console tile with the model's letter.
void appicon(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(0, 0, 0));
  p.setRenderHint(QPainter::Antialiasing, true);
  const quint32 h = nameHash(s.name);
  const QColor tile = QColor::fromHsv(int(h % 360), 120, 170);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, tile.lighter(130));
  g.setColorAt(1, tile.darker(200));
  p.setBrush(g);
  p.setPen(QPen(QColor(0, 0, 0), 1));
  p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
  p.fillRect(QRectF(size.width() * 0.72, 5, 2, size.height() - 10), QColor(10, 10, 14));
  bevel(p, QRectF(size.width() * 0.6, size.height() * 0.35, size.width() * 0.26, 6),
        QColor(200, 204, 214));
  fitText(p, QRectF(3, 3, size.width() * 0.56, size.height() - 6), caption(s),
          QColor(255, 255, 255), size.height() * 0.7);
}

// The add-mode pointer: an arrow with a small plus, on the key colour.
void cursor(QPainter& p, const ImageSpec&, int, const QSizeF& size) {
  keyBackground(p, size);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPolygonF arrow;
  arrow << QPointF(1, 1) << QPointF(1, 14) << QPointF(4.5, 10.5) << QPointF(7, 15.5)
        << QPointF(9, 14.5) << QPointF(6.5, 9.5) << QPointF(11, 9.5);
  p.setBrush(QColor(250, 250, 250));
  p.setPen(QPen(QColor(0, 0, 0), 1));
  p.drawPolygon(arrow);
  p.fillRect(QRectF(8, 19, 8, 2), QColor(255, 255, 255));
  p.fillRect(QRectF(11, 16, 2, 8), QColor(255, 255, 255));
}

// A point of the position views (source, listener, key points); rows: normal, highlighted,
// selected, dragged, disabled.
void point(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  keyBackground(p, size);
  p.setRenderHint(QPainter::Antialiasing, true);
  QString stem = s.name;
  stem.chop(4);
  const QString id = stem.section(QLatin1Char('_'), -1);
  const bool listener = id.startsWith(QLatin1Char('l')) || id == QLatin1String("lis");
  QString letter = id == QLatin1String("src")                                    ? "S"
                   : id == QLatin1String("lis")                                  ? "L"
                   : id.endsWith(QLatin1Char('1'))                               ? "1"
                   : id.endsWith(QLatin1Char('2'))                               ? "2"
                   : id == QLatin1String("kys") || id.endsWith(QLatin1Char('s')) ? "S"
                   : id == QLatin1String("kye")                                  ? "E"
                   : id == QLatin1String("tst")                                  ? "T"
                                                                                 : "";
  if (id == QLatin1String("lgh") || id == QLatin1String("sgh")) letter = listener ? "L" : "S";
  QColor c = listener ? QColor(90, 200, 255) : QColor(255, 150, 40);
  // The trajectory field's points show their highlighted look in the upper frame.
  const int lit = s.name.startsWith(QLatin1String("atdp_")) ? 0 : 1;
  if (s.frames > 1 && frame == lit) c = c.lighter(140);
  if (frame == 2) c = QColor(255, 240, 120);
  if (frame == 4) c = QColor(120, 124, 132);
  const QPointF centre(size.width() / 2, size.height() / 2);
  const double rad = qMin(size.width(), size.height()) * 0.4;
  if (s.has(QStringLiteral("ghost"))) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 1.5, Qt::DotLine));
  } else {
    QRadialGradient g(centre - QPointF(rad / 3, rad / 3), rad * 1.5);
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c.darker(170));
    p.setBrush(g);
    p.setPen(QPen(frame == 3 ? QColor(255, 255, 255) : QColor(10, 10, 14), frame == 3 ? 1.6 : 1));
  }
  p.drawEllipse(centre, rad, rad);
  fitText(p, QRectF(0, 0, size.width(), size.height()), letter, QColor(10, 12, 16), rad * 1.3);
}

// A tag that points up at a marker line: a small arrowhead over a T, on the key colour.
void caret(QPainter& p, const ImageSpec&, int, const QSizeF& size) {
  keyBackground(p, size);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor c(215, 225, 245);
  const double w = size.width();
  const double mid = std::floor(w / 2);
  for (int row = 0; row < 4; ++row) p.fillRect(QRectF(mid - row, row, 2 * row + 1, 1), c);
  p.fillRect(QRectF(1, 5, w - 2, 1), c);
  p.fillRect(QRectF(mid, 6, 1, size.height() - 6), c);
}

// Drag handles of the scopes; "highlighted" and "normal" frames, on the key colour. The frame
// named by solid= fills its whole cell: a widget shows it without a mask.
void handle(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  keyBackground(p, size);
  if (s.has(QStringLiteral("solid")) && s.option(QStringLiteral("solid")).toInt() == frame) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(10, 10, 14));
    p.fillRect(QRectF(1, 1, size.width() - 2, size.height() - 2), QColor(120, 220, 255));
    return;
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  const bool first = frame == 0;
  const bool highlightFirst =
      s.name.startsWith(QLatin1String("frot_")) || s.name.startsWith(QLatin1String("atdp_"));
  const bool hi = s.frames > 1 && (first == highlightFirst);
  QColor c = hi ? QColor(255, 230, 90) : QColor(120, 220, 255);
  if (s.name.contains(QLatin1String("ofs"))) c = hi ? QColor(255, 230, 90) : QColor(255, 140, 60);
  const double w = size.width(), h = size.height();
  const QRectF body(1, 1, w - 3, h - 4);
  p.setBrush(c);
  p.setPen(QPen(QColor(10, 10, 14), 1));
  if (s.name.contains(QLatin1String("rad")) || s.name.contains(QLatin1String("rot"))) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawEllipse(body);
  } else {
    p.drawRect(body.adjusted(0, 0, -0.5, -0.5));
  }
}

// The virtual speaker sprite, turned by the frame's degree, on the key colour.
void speaker(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  keyBackground(p, size);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor c = accent(s, QColor(170, 190, 220));
  p.translate(size.width() / 2, size.height() / 2);
  p.rotate(frame);
  const double u = size.width() / 25.0;
  QPolygonF cone;
  cone << QPointF(-3.5 * u, -2 * u) << QPointF(3.5 * u, -2 * u) << QPointF(8 * u, -8 * u)
       << QPointF(-8 * u, -8 * u);
  p.setPen(QPen(QColor(10, 10, 14), 1));
  p.setBrush(c);
  p.drawRect(QRectF(-3.5 * u, -2 * u, 7 * u, 7 * u));
  p.setBrush(c.darker(130));
  p.drawPolygon(cone);
}

// The surround editor's speaker position keys: front or rear speaker, or an empty place.
void speakericon(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  const bool down = stateOf(s) == QLatin1String("down");
  p.fillRect(r, down ? QColor(60, 90, 130) : QColor(28, 32, 42));
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor c = down ? QColor(255, 220, 90) : QColor(170, 182, 200);
  const bool rear = s.has(QStringLiteral("rear"));
  const double cx = size.width() / 2, cy = size.height() / 2;
  if (s.has(QStringLiteral("none"))) {
    p.setPen(QPen(dim(c, 0.7), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(cx - 4, cy - 3, 8, 6));
    p.setPen(QPen(QColor(200, 70, 60), 1.2));
    p.drawLine(QPointF(cx - 5, cy + 4), QPointF(cx + 5, cy - 4));
    return;
  }
  QPolygonF cone;
  const double dir = rear ? 1 : -1;
  cone << QPointF(cx - 2.5, cy + dir * 1) << QPointF(cx + 2.5, cy + dir * 1)
       << QPointF(cx + 6, cy + dir * 5) << QPointF(cx - 6, cy + dir * 5);
  p.setPen(QPen(QColor(10, 10, 14), 0.8));
  p.setBrush(c);
  p.drawRect(QRectF(cx - 2.5, cy - (rear ? 4 : -1) + (rear ? 0 : -4), 5, 4));
  p.drawPolygon(cone);
}

// The library window's small marks, drawn dot by dot in the lists' colours: the copy and swap
// marks of a drop (on the list's base colour, which the list masks out by the border colour),
// the padlock and boxed R of a protected and a read-only row, and the panel's file-key guard
// bar (grey to black).
void libmark(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QColor ink(165, 207, 211), ground(29, 26, 43);
  const int w = int(size.width()), h = int(size.height());
  const QString shape = s.option(QStringLiteral("shape"));
  p.setRenderHint(QPainter::Antialiasing, false);
  const auto dot = [&](int x, int y) { p.fillRect(QRect(x, y, 1, 1), ink); };
  if (shape == QLatin1String("guard")) {
    for (int y = 0; y < h; ++y) {
      const int g = 150 - 150 * y / qMax(1, h - 1);
      p.fillRect(QRect(0, y, w, 1), QColor(g, g, g));
    }
    return;
  }
  p.fillRect(QRect(0, 0, w, h), ground);
  if (shape == QLatin1String("tri")) {
    // A triangle pointing right, one column shorter at each step, inside a one-dot border.
    const int rows = h - 2, half = rows / 2;
    for (int y = 0; y < rows; ++y) {
      const int len = (half + 1 - qAbs(y - half)) * (w - 2) / (half + 1);
      for (int x = 0; x < qMax(1, len); ++x) dot(1 + x, 1 + y);
    }
  } else if (shape == QLatin1String("cross")) {
    for (int k = 0; k < h - 2; ++k) {
      const int x = 1 + k * (w - 3) / qMax(1, h - 3);
      dot(x, 1 + k), dot(x + 1, 1 + k);
      dot(w - 2 - x, 1 + k), dot(w - 3 - x, 1 + k);
    }
  } else if (shape == QLatin1String("lock")) {
    // The shackle over the top rows, the body below with its keyhole left open.
    const int body = h / 2;
    for (int x = 3; x <= w - 4; ++x) dot(x, 0);
    for (int y = 1; y < body; ++y) dot(2, y), dot(w - 3, y);
    for (int y = body; y < h; ++y)
      for (int x = 1; x < w - 1; ++x)
        if (!(x == w / 2 && y > body && y < h - 1)) dot(x, y);
  } else if (shape == QLatin1String("ronly")) {
    for (int x = 0; x < w; ++x) dot(x, 0), dot(x, h - 1);
    for (int y = 0; y < h; ++y) dot(0, y), dot(w - 1, y);
    // R, 4 dots wide and as high as the box leaves inside one dot of margin.
    const int top = 2, bottom = h - 3, left = w / 2 - 2, mid = top + (bottom - top) / 2;
    for (int y = top; y <= bottom; ++y) dot(left, y);
    for (int x = left; x < left + 3; ++x) dot(x, top), dot(x, mid);
    for (int y = top + 1; y < mid; ++y) dot(left + 3, y);
    for (int y = mid + 1; y <= bottom; ++y) dot(left + 1 + (y - mid) * 2 / qMax(1, bottom - mid), y);
  }
}

}  // namespace draw
