/*
 * Holds the drawing helpers and the rules that turn a spec's options and name into colour, state
 * and caption. For state and caption an explicit value comes first and the name is the fallback,
 * which assumes a four-character extension. The painting helpers save and restore the painter, so
 * the caller's pen, brush, font and hints survive a call.
 */
#include "style.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRegularExpression>

namespace style {

quint32 nameHash(const QString& name) {
  quint32 h = 2166136261u;  // FNV-1a: the same on every run and machine
  for (QChar c : name) {
    // Mixes in whole UTF-16 units; the multiplication wraps modulo 2^32, as unsigned arithmetic
    // does.
    h ^= c.unicode();
    h *= 16777619u;
  }
  return h;
}

QColor accent(const ImageSpec& s, const QColor& fallback) {
  static const QHash<QString, QColor> named = {
      {QStringLiteral("red"), QColor(255, 60, 50)},
      {QStringLiteral("green"), QColor(70, 235, 90)},
      {QStringLiteral("yellow"), QColor(255, 220, 60)},
      {QStringLiteral("orange"), QColor(255, 150, 40)},
      {QStringLiteral("blue"), QColor(70, 150, 255)},
      {QStringLiteral("white"), QColor(240, 244, 250)},
      {QStringLiteral("grey"), QColor(150, 156, 166)},
      {QStringLiteral("purple"), QColor(190, 100, 255)},
      {QStringLiteral("cyan"), QColor(0, 204, 255)},
      {QStringLiteral("ivory"), QColor(220, 221, 215)},
  };
  // A colour name that is not listed gives the fallback, just as a missing option does.
  return named.value(s.option(QStringLiteral("color")), fallback);
}

QString stateOf(const ImageSpec& s) {
  // track shares the look of down; any other given state is passed on unchecked.
  if (!s.state.isEmpty())
    return s.state == QLatin1String("track") ? QStringLiteral("down") : s.state;
  QString n = s.name;
  n.chop(4);  // ".png"
  // The suffix has to go first because it hides the ending: mute_down_big.png becomes mute_down
  // and gives down.
  n.remove(QRegularExpression(QStringLiteral("(_big|_2)$")));
  const QString l = n.toLower();
  if (l.endsWith(QLatin1String("_dis")) || l.endsWith(QLatin1String("disabled")))
    return QStringLiteral("dis");
  if (l.endsWith(QLatin1String("down")) || l.endsWith(QLatin1String("down1")) ||
      l.endsWith(QLatin1String("down2")) || l.endsWith(QLatin1String("track")) ||
      l.endsWith(QLatin1String("tracking")) || l.endsWith(QLatin1String("push")))
    return QStringLiteral("down");
  if (l.endsWith(QLatin1String("off"))) return QStringLiteral("off");
  if (l.endsWith(QLatin1String("on")) || l.endsWith(QLatin1String("ongray")))
    return QStringLiteral("on");
  return QStringLiteral("off");
}

QString caption(const ImageSpec& s) {
  QString t = s.option(QStringLiteral("text"));
  // A comma marks a list, which is captionList's business, so the caption then comes from the
  // name.
  if (!t.isEmpty() && !t.contains(QLatin1Char(',')))
    return t.replace(QLatin1Char('_'), QLatin1Char(' '));
  QString n = s.name;
  n.chop(4);
  // 12_SoloOn.png loses its extension, its leading number and its state ending in turn, and
  // becomes SOLO.
  n.remove(QRegularExpression(QStringLiteral("^\\d+_")));
  n.remove(QRegularExpression(QStringLiteral("(Off|On|Down|track|_OFF|_ON|_TRACKING)$")));
  n.replace(QLatin1Char('_'), QLatin1Char(' '));
  return n.toUpper();
}

QStringList captionList(const ImageSpec& s) {
  QStringList out;
  // Empty items are dropped, so "A,,B_C" gives the two captions A and B C.
  for (QString t : s.option(QStringLiteral("text")).split(QLatin1Char(','), Qt::SkipEmptyParts))
    out.append(t.replace(QLatin1Char('_'), QLatin1Char(' ')));
  return out;
}

int lastNumber(const QString& name) {
  // The lookahead rejects digits that have another digit anywhere after them: Knob12_3.png gives
  // 3, not 12.
  static const QRegularExpression rx(QStringLiteral("(\\d+)(?!.*\\d)"));
  const auto m = rx.match(name);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QFont captionFont(double px, bool bold) {
  QFont f(QStringLiteral("DejaVu Sans Condensed"));
  f.setStyleHint(QFont::SansSerif);
  // Rounds to the nearest whole pixel with a floor of 4, so 5.5 becomes 6.
  f.setPixelSize(qMax(4, int(px + 0.5)));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QFont monoFont(double px, bool bold) {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::Monospace);
  f.setPixelSize(qMax(4, int(px + 0.5)));
  f.setBold(bold);
  return f;
}

void fitText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, double maxPx,
             bool bold, int flags) {
  if (text.isEmpty() || r.width() < 2 || r.height() < 2) return;
  double px = qMin(maxPx, r.height());
  QFont f = captionFont(px, bold);
  // Steps down by half a pixel until the width fits. Starting from 12, the last try is 5.5, which
  // captionFont rounds to 6; text still too wide is drawn at that size.
  while (px > 5) {
    f = captionFont(px, bold);
    if (QFontMetricsF(f).horizontalAdvance(text) <= r.width()) break;
    px -= 0.5;
  }
  p.save();
  p.setFont(f);
  p.setPen(colour);
  p.drawText(r, flags, text);
  p.restore();
}

QColor dim(const QColor& c, double factor) {
  // Scales the three colour channels and leaves alpha alone. A factor from 0 to 1 keeps them in
  // range.
  return QColor::fromRgbF(float(c.redF() * factor), float(c.greenF() * factor),
                          float(c.blueF() * factor), c.alphaF());
}

QColor grey(const QColor& c) {
  // rgb() carries no alpha, so the result takes it from c directly.
  const int g = qGray(c.rgb());
  return QColor(g, g, g, c.alpha());
}

void bevel(QPainter& p, const QRectF& r, const QColor& base, bool sunk, double radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  // A raised face runs from light at the top to dark at the bottom; a sunk one reverses this, as
  // if lit from above.
  g.setColorAt(0, sunk ? base.darker(130) : base.lighter(135));
  g.setColorAt(0.5, base);
  g.setColorAt(1, sunk ? base.lighter(115) : base.darker(150));
  p.setBrush(g);
  p.setPen(QPen(base.darker(220), 1));
  // The half-pixel inset centres the 1-pixel outline on whole pixels and keeps it inside r.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  // The edge line inside the outline is left out when either side is 6 pixels or less.
  if (r.height() > 6 && r.width() > 6) {
    p.setPen(QPen(sunk ? base.darker(160) : base.lighter(160), 1));
    p.drawLine(QPointF(r.left() + 1.5, r.top() + 1.5), QPointF(r.right() - 1.5, r.top() + 1.5));
  }
  p.restore();
}

void panelFace(QPainter& p, const QRectF& r, const QColor& base, quint32 seed) {
  p.save();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, base.lighter(118));
  g.setColorAt(1, base.darker(125));
  p.fillRect(r, g);
  // Fine horizontal brushing, the same for the same name.
  quint32 x = seed | 1u;
  for (int y = int(r.top()); y < int(r.bottom()); y += 2) {
    // A xorshift generator: a state of zero would stay zero for good, which is why the lowest bit
    // of the seed is forced on.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Gives an alpha of 0 to 13 out of 255, so the white lines stay faint.
    const int a = int(x % 14);
    p.setPen(QColor(255, 255, 255, a));
    p.drawLine(QPointF(r.left(), y + 0.5), QPointF(r.right(), y + 0.5));
  }
  p.setPen(QPen(base.lighter(150), 1));
  p.drawLine(r.topLeft() + QPointF(0.5, 0.5), r.topRight() + QPointF(-0.5, 0.5));
  p.drawLine(r.topLeft() + QPointF(0.5, 0.5), r.bottomLeft() + QPointF(0.5, -0.5));
  // Drawn after the light edges, so the dark ones take the corners they share.
  p.setPen(QPen(base.darker(200), 1));
  p.drawLine(r.bottomLeft() + QPointF(0.5, -0.5), r.bottomRight() + QPointF(-0.5, -0.5));
  p.drawLine(r.topRight() + QPointF(-0.5, 0.5), r.bottomRight() + QPointF(-0.5, -0.5));
  p.restore();
}

void screw(QPainter& p, const QPointF& c, double radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // The centre is shifted up and left to place the highlight there.
  QRadialGradient g(c - QPointF(radius / 3, radius / 3), radius * 1.4);
  g.setColorAt(0, QColor(200, 204, 212));
  g.setColorAt(1, QColor(70, 74, 84));
  p.setBrush(g);
  p.setPen(QPen(QColor(20, 22, 28), 0.8));
  p.drawEllipse(c, radius, radius);
  p.setPen(QPen(QColor(40, 42, 50), 1.0));
  p.drawLine(c + QPointF(-radius * 0.6, radius * 0.3), c + QPointF(radius * 0.6, -radius * 0.3));
  p.restore();
}

void lamp(QPainter& p, const QPointF& c, double radius, const QColor& colour, bool lit) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // The halo goes under the disc and reaches 2.2 times the radius: a lit lamp of radius 5 needs 11
  // pixels of room on each side.
  if (lit) {
    QRadialGradient halo(c, radius * 2.2);
    QColor h = colour;
    h.setAlpha(110);
    halo.setColorAt(0, h);
    h.setAlpha(0);
    halo.setColorAt(1, h);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, radius * 2.2, radius * 2.2);
  }
  QRadialGradient g(c - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
  // Unlit, a channel of 255 drops to about 71, so the lamp keeps its hue.
  const QColor body = lit ? colour : dim(colour, 0.28);
  g.setColorAt(0, lit ? colour.lighter(170) : body.lighter(140));
  g.setColorAt(0.6, body);
  g.setColorAt(1, body.darker(170));
  p.setBrush(g);
  p.setPen(QPen(QColor(10, 10, 12), 0.8));
  p.drawEllipse(c, radius, radius);
  p.restore();
}

}  // namespace style
