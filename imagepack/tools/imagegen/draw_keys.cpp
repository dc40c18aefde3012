// Keys, lamps and switches: everything a user presses or reads as on or off.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QtMath>

#include "render.h"
#include "style.h"

using namespace style;

namespace {

// The caption of a numbered key ("CS_Routing3On.png" is key 3).
QString keyCaption(const ImageSpec& s) {
  // With the "number" option the caption comes from the file name: the last run of digits, after
  // the "text" option if there is one. "CS_Routing3On.png" gives "3", and with text "AUX" it gives
  // "AUX3". A name without digits leaves just the prefix, or nothing. Without the option the
  // ordinary caption is used.
  if (s.has(QStringLiteral("number"))) {
    const QString prefix = s.option(QStringLiteral("text"));
    QRegularExpression rx(QStringLiteral("(\\d+)"));
    auto it = rx.globalMatch(s.name);
    // Each match overwrites the one before, so a digit earlier in the name, such as a strip or
    // page number, does not reach the key.
    QString last;
    while (it.hasNext()) last = it.next().captured(1);
    return prefix.isEmpty() ? last : prefix + last;
  }
  return caption(s);
}

// A console key: a moulded cap on a dark bezel; "on" lights the cap in its colour.
void keyCap(QPainter& p, const QRectF& r, const QString& text, const QString& state,
            const QColor& colour) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(r, QColor(16, 18, 24));  // bezel
  // The three flags test one string, so at most one is true. Any other value draws the plain grey
  // key that is up and unlit.
  const bool down = state == QLatin1String("down");
  const bool on = state == QLatin1String("on");
  const bool dis = state == QLatin1String("dis");
  // Keys under 12 high get a half-pixel bezel, so that more of the height is left for the cap: a
  // key 10 high keeps a cap of 9 instead of 8.
  const double inset = r.height() >= 12 ? 1.0 : 0.5;
  QRectF cap = r.adjusted(inset, inset, -inset, -inset);
  // The text is fitted into this same rectangle further down, so moving the cap here moves its
  // caption with it.
  if (down) cap.translate(0, 0.5);
  QColor base = on ? colour.darker(115) : QColor(74, 80, 94);
  if (down) base = on ? colour.darker(160) : QColor(52, 56, 66);
  // The disabled grey is set last and so replaces whatever colour was chosen above; the ink below
  // follows the same order.
  if (dis) base = QColor(62, 64, 70);
  QLinearGradient g(cap.topLeft(), cap.bottomLeft());
  g.setColorAt(0, down ? base.darker(120) : base.lighter(down ? 100 : 150));
  g.setColorAt(0.45, base);
  g.setColorAt(1, base.darker(down ? 110 : 160));
  p.setBrush(g);
  p.setPen(QPen(on ? colour.darker(200) : QColor(8, 9, 12), 0.8));
  // The corner radius follows the shorter side, so long flat keys and square ones look equally
  // rounded. A cap 16 high gets a radius of about 2.9.
  const double rad = qMin(cap.height(), cap.width()) * 0.18;
  p.drawRoundedRect(cap, rad, rad);
  // The glow is painted after the cap and before the text, so it brightens the cap without washing
  // out the caption. Both stops use the same lightened colour and only the alpha falls, from 150
  // to 0. On a cap of 40 by 16 the radius is 24, so at the left and right edges, 20 from the
  // centre, an alpha of about 25 is left.
  if (on) {  // light spilling through the cap
    QRadialGradient glow(cap.center(), qMax(cap.width(), cap.height()) * 0.6);
    QColor c = colour.lighter(140);
    c.setAlpha(150);
    glow.setColorAt(0, c);
    c.setAlpha(0);
    glow.setColorAt(1, c);
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(cap, rad, rad);
  }
  QColor ink = on ? QColor(20, 20, 24) : QColor(214, 222, 236);
  // A lit cap normally takes dark ink, but a dark key colour would swallow it, so colours with a
  // grey value under 110 take near-white ink. Amber (255, 170, 60) has grey 182 and keeps dark
  // ink; a blue of (40, 60, 200) has grey 75 and gets the light one.
  if (on && qGray(colour.rgb()) < 110) ink = QColor(245, 248, 255);
  if (down && !on) ink = QColor(170, 178, 192);
  if (dis) ink = QColor(110, 112, 120);
  fitText(p, cap.adjusted(1, 0, -1, 0), text, ink, cap.height() * 0.78);
  p.restore();
}

}  // namespace

namespace draw {

// Draws a whole picture as one key with keyCap, which does all the painting. The frame number is
// ignored, so the look comes from the spec's state alone; amber is passed to accent as the
// fallback colour.
void button(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  keyCap(p, QRectF(QPointF(0, 0), size), keyCaption(s), stateOf(s),
         accent(s, QColor(255, 170, 60)));
}

// The effect editors' image keys: a metal key with a small lamp; frame 0 off, the middle frame
// pressed, the last frame on (two frames: normal and pressed).
void pushkey(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  // Maps the short code in a picture's name to the word or symbol on its key. The table is built
  // once, on the first call, and shared by every later picture and frame. A code that is not
  // listed shows up on the key as its own capitals, so a new key needs an entry only when its code
  // is not a fit caption.
  static const QHash<QString, QString> words = {{"ply", QString::fromUtf8("\u25B6")},
                                                {"stp", QString::fromUtf8("\u25A0")},
                                                {"rwd", QString::fromUtf8("\u25C0\u25C0")},
                                                {"fwd", QString::fromUtf8("\u2192")},
                                                {"fbk", QString::fromUtf8("\u21C4")},
                                                {"lop", QString::fromUtf8("\u21BB")},
                                                {"lnk", "LINK"},
                                                {"sto", "STORE"},
                                                {"dly", "DELAY"},
                                                {"smt", "SMOOTH"},
                                                {"tct", "TRIG"},
                                                {"tcs", "S"},
                                                {"tce", "E"},
                                                {"tc1", "1"},
                                                {"tc2", "2"},
                                                {"cav", "CAV"},
                                                {"clv", "CLV"},
                                                {"edt", "EDIT"},
                                                {"ky1", "KEY1"},
                                                {"ky2", "KEY2"},
                                                {"spv", "VIEW"},
                                                {"fit", "FIT"},
                                                {"man", "MAN"},
                                                {"lis", "LIS"},
                                                {"src", "SRC"},
                                                {"off", "OFF"},
                                                {"omn", "OMNI"},
                                                {"wid", "WIDE"},
                                                {"nar", "NARR"},
                                                {"ccle", QString::fromUtf8("\u25CB")},
                                                {"pth", "PATH"},
                                                {"mon", QString::fromUtf8("\u25CF")}};
  QString stem = s.name;
  // Drops the four characters of the ".png" ending, so that the last part between underscores is a
  // bare code that can be looked up.
  stem.chop(4);
  QStringList parts = stem.split(QLatin1Char('_'));
  // A trailing "dis" marks the look and not the key, so it is removed before the lookup:
  // "a_ply_dis" is looked up as "ply". If "dis" was the whole stem the list is now empty, which
  // the next lines allow for.
  if (!parts.isEmpty() && parts.last() == QLatin1String("dis")) parts.removeLast();
  QString key = parts.isEmpty() ? QString() : parts.last();
  QString text = words.value(key);
  // When the last part is no known code, the part before it is tried, so a name may end in a
  // variant suffix: "a_lop_b" still finds the symbol for "lop". Only if both fail is the last part
  // itself shown in capitals.
  if (text.isEmpty() && parts.size() >= 2) text = words.value(parts[parts.size() - 2]);
  if (text.isEmpty()) text = key.toUpper();
  QString state = stateOf(s);
  // A state given in the spec holds for every frame. Only without one does the frame number
  // decide: of three frames, 0 is off, 1 down and 2 on; of four, both 1 and 2 are down. A single
  // frame stays off.
  if (s.state.isEmpty()) {
    state = QStringLiteral("off");
    if (s.frames == 2 && frame == 1) state = QStringLiteral("down");
    if (s.frames >= 3 && frame == s.frames - 1) state = QStringLiteral("on");
    if (s.frames >= 3 && frame > 0 && frame < s.frames - 1) state = QStringLiteral("down");
  }
  const QRectF r(QPointF(0, 0), size);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(r, QColor(22, 24, 30));
  QRectF cap = r.adjusted(1, 1, -1, -1);
  // The lamp and the caption are placed relative to the cap, so this one shift moves the whole key
  // face when it is pressed.
  if (state == QLatin1String("down")) cap.translate(0, 1);
  QLinearGradient g(cap.topLeft(), cap.bottomLeft());
  const bool dis = state == QLatin1String("dis");
  const QColor metal = dis ? QColor(70, 72, 78) : QColor(120, 128, 142);
  g.setColorAt(0, metal.lighter(state == QLatin1String("down") ? 100 : 150));
  g.setColorAt(1, metal.darker(170));
  p.setBrush(g);
  p.setPen(QPen(QColor(10, 10, 14), 0.8));
  p.drawRoundedRect(cap, 2, 2);
  const QColor lampColour = accent(s, QColor(120, 255, 140));
  const bool lit = state == QLatin1String("on");
  // The lamp's radius is 12% of the shorter side but at least 1.5, so that it stays visible on
  // tiny keys.
  const double lr = qMax(1.5, qMin(size.width(), size.height()) * 0.12);
  // Keys clearly wider than high put the lamp at the left and the text beside it; the others put
  // the lamp on top and the text below. At 18 high the change comes at a width of 23.4, so a key
  // of 24 by 18 counts as wide.
  if (size.width() > size.height() * 1.3) {
    lamp(p, QPointF(cap.left() + lr + 2, cap.center().y()), lr, lampColour, lit);
    fitText(p, cap.adjusted(lr * 2 + 3, 0, -1, 0), text,
            dis ? QColor(120, 120, 126) : QColor(20, 22, 28), cap.height() * 0.72);
  } else {
    lamp(p, QPointF(cap.center().x(), cap.top() + lr + 1.5), lr, lampColour, lit);
    fitText(p, cap.adjusted(1, lr * 2 + 1, -1, -1), text,
            dis ? QColor(120, 120, 126) : QColor(20, 22, 28), cap.height() * 0.5);
  }
  p.restore();
}

// The room editor's position mark keys: a dark map screen (x and y 3 .. 19, where the editor
// draws the mark's points) with the key's number behind the points, and a lamp strip at the
// right. Frames: 0 unlit, 1 lit and pressed, 2 lit, 3 unlit and pressed; pressed moves the face
// one pixel down, as the points move.
void markkey(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  const bool lit = frame == 1 || frame == 2;
  const bool down = frame == 1 || frame == 3;
  QString stem = s.name;
  stem.chop(4);
  const QString key = stem.section(QLatin1Char('_'), -1);
  // The number is what follows the two leading letters of the last name part, so "mk3" gives "3".
  // The tenth key has a letter instead of a digit and needs its own case.
  const QString number = key == QLatin1String("mkx") ? QStringLiteral("10") : key.mid(2);
  const QRectF r(QPointF(0, 0), size);
  p.save();
  p.fillRect(r, QColor(16, 18, 24));
  QRectF cap = r.adjusted(1, 1, -1, -1);
  if (down) cap.translate(0, 1);
  QLinearGradient g(cap.topLeft(), cap.bottomLeft());
  const QColor metal = down ? QColor(96, 102, 116) : QColor(120, 128, 142);
  g.setColorAt(0, metal.lighter(140));
  g.setColorAt(1, metal.darker(150));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(cap);
  // The map and the lamp strip sit at fixed pixels and do not scale with the picture, because the
  // editor draws its points at fixed places too. Starting at 3 and 17 wide, the map covers pixels
  // 3 to 19; pressed, it moves from row 3 to row 4 like the cap.
  const QRectF map(3, down ? 4 : 3, 17, 17);
  // Antialiasing is off for the map and its outline so that their edges fall on whole pixels; it
  // comes back on for the number.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(map, lit ? QColor(38, 104, 150) : QColor(18, 22, 30));
  p.setPen(QColor(8, 9, 12));
  p.setBrush(Qt::NoBrush);
  // The rectangle grows by one pixel to the left and top only, since a one-pixel pen draws the
  // right and bottom lines just past the rectangle. The outline so runs at 2 and 20 and leaves the
  // map's own pixels free.
  p.drawRect(map.adjusted(-1, -1, 0, 0));
  p.setRenderHint(QPainter::Antialiasing, true);
  fitText(p, map, number, lit ? QColor(80, 140, 186) : QColor(58, 66, 82), map.height() * 0.8);
  const QRectF strip(21, down ? 5 : 4, 2, 15);
  p.fillRect(strip, lit ? QColor(255, 176, 64) : QColor(70, 54, 40));
  p.restore();
}

// Draws an indicator in one of three shapes: a flat bar, a lamp with its caption below, or a lone
// centred lamp. Lit or dark and the colour come partly from the state and accent and partly from
// words in the picture's name.
void led(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  // Lower-case "red" or "yellow" in the name lights the lamp whatever the state says. The test is
  // case-sensitive: "Yellow" with a capital sets the colour below but does not light it.
  const bool lit = stateOf(s) == QLatin1String("on") || s.name.contains(QLatin1String("red")) ||
                   s.name.contains(QLatin1String("yellow"));
  QColor c = accent(s, QColor(255, 70, 50));
  if (s.name.contains(QLatin1String("Yellow")) || s.name.contains(QLatin1String("yellow")))
    c = QColor(255, 220, 60);
  // This comes after the yellow test so that "Black" and "none" win: they put the colour back to
  // red and, below, force the lamp dark, even when the state is on.
  if (s.name.contains(QLatin1String("Black")) || s.name.contains(QLatin1String("none")))
    c = QColor(255, 70, 50);
  const bool on =
      (s.name.contains(QLatin1String("Black")) || s.name.contains(QLatin1String("none"))) ? false
                                                                                          : lit;
  p.fillRect(r, QColor(26, 29, 37));
  // A lamp under 7 high has no room for a round lens, so it becomes a bar filling the picture, as
  // do those marked dir=h. This path returns early and shows no caption.
  if (s.option(QStringLiteral("dir")) == QLatin1String("h") || size.height() < 7) {
    bevel(p, r, on ? c : dim(c, 0.3), !on, 1);
    return;
  }
  const QString text = caption(s);
  if (size.width() > 18 && !text.isEmpty()) {
    // The lamp takes the top and the text the rest. At 20 high the radius is 4, so the lamp covers
    // rows 2 to 10 and the text starts at 11.
    const double lr = size.height() * 0.2;
    lamp(p, QPointF(size.width() / 2, lr + 2), lr, c, on);
    fitText(p, QRectF(0, lr * 2 + 3, size.width(), size.height() - lr * 2 - 3), text,
            on ? QColor(230, 236, 246) : QColor(120, 128, 142), size.height() * 0.35);
  } else {
    lamp(p, QPointF(size.width() / 2, size.height() / 2), qMin(size.width(), size.height()) * 0.36,
         c, on);
  }
}

// Draws a round key in a fixed dark socket. The cap's centre moves with the state while the socket
// stays in the middle, and that offset is what shows the press.
void roundkey(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(40, 36, 32));
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor c = accent(s);
  const QString st = stateOf(s);
  // A name ending in "Down2.png" is a second, deeper pressed picture: the cap sinks 1.2 instead of
  // 0.6 and is lit, while the first pressed picture stays dim.
  const bool deep = s.name.endsWith(QLatin1String("Down2.png"));
  const QPointF centre =
      r.center() + QPointF(0, st == QLatin1String("down") ? (deep ? 1.2 : 0.6) : 0);
  const double rad = qMin(size.width(), size.height()) * 0.44;
  p.setBrush(QColor(12, 12, 14));
  p.setPen(Qt::NoPen);
  p.drawEllipse(r.center(), rad + 1, rad + 1);
  const bool lit = st == QLatin1String("on") || (st == QLatin1String("down") && deep);
  // The highlight sits a third of the radius up and to the left of the cap's own centre, so it
  // travels with the cap when it sinks.
  QRadialGradient g(centre - QPointF(rad / 3, rad / 3), rad * 1.6);
  const QColor body = lit ? c : dim(c, 0.45);
  g.setColorAt(0, body.lighter(160));
  g.setColorAt(0.7, body);
  g.setColorAt(1, body.darker(180));
  p.setBrush(g);
  p.setPen(QPen(body.darker(240), 0.8));
  p.drawEllipse(centre, rad, rad);
}

// A bat-lever toggle on a plate; frames run from off (lever down) to on (lever up).
void lever(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  // The hash depends only on the name, so every frame of one picture passes the same value to
  // panelFace.
  panelFace(p, r, QColor(46, 48, 56), nameHash(s.name));
  p.setRenderHint(QPainter::Antialiasing, true);
  double t;  // 0 off .. 1 on
  if (s.frames > 1) {
    // Spreads the frames evenly over the throw: three frames give 0, 0.5 and 1. The check for more
    // than one frame also keeps the division from being by zero; a single picture takes its
    // position from the state, with "down" as the middle.
    t = double(frame) / (s.frames - 1);
  } else {
    const QString st = stateOf(s);
    t = st == QLatin1String("on") ? 1.0 : st == QLatin1String("down") ? 0.5 : 0.0;
  }
  const bool horizontal = s.option(QStringLiteral("dir")) == QLatin1String("h");
  const QString text = s.option(QStringLiteral("text"));
  QRectF area = r;
  if (!text.isEmpty() && size.height() > 30) {
    fitText(p, QRectF(0, 1, size.width(), size.height() * 0.2), text, kCaption, 9);
    // The caption takes the top fifth and the lever is laid out in what remains. At 50 high the
    // area runs from 10 to 50 with its centre at 30 and a span of 13.6, so the tip of an upright
    // lever goes from 43.6 when off to 16.4 when on.
    area = r.adjusted(0, size.height() * 0.2, 0, 0);
  }
  const QPointF c = area.center();
  const double span = horizontal ? area.width() * 0.34 : area.height() * 0.34;
  const double nut = qMin(area.width(), area.height()) * 0.22;
  screw(p, c, nut);
  // Screen y grows downwards, so the upright lever uses 1 - 2t to have "on" at the top, while the
  // horizontal one uses 2t - 1 to have "on" at the right.
  const QPointF tip = horizontal ? QPointF(c.x() + (t * 2 - 1) * span, c.y())
                                 : QPointF(c.x(), c.y() + (1 - t * 2) * span);
  p.setPen(QPen(QColor(225, 228, 235), qMax(2.0, nut * 0.7), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, tip);
  p.setBrush(QColor(240, 242, 246));
  p.setPen(QPen(QColor(60, 62, 70), 0.8));
  p.drawEllipse(tip, nut * 0.55, nut * 0.55);
  // The lamp appears only when the spec names a colour, and it lights only at the end of the
  // throw; a middle frame at 0.5 keeps it dark.
  if (s.has(QStringLiteral("color")))
    lamp(p, QPointF(area.right() - 4, area.top() + 4), 2.5, accent(s), t > 0.99);
}

// A stomp switch seen from above, on an effect's bypass. Its strips are the frames of an on/off
// button with reverse on (on, pressed while off, off, pressed while on), and the button is on
// while the effect is bypassed: 0 bypassed (lamp dark), 1 pressed while the effect works (lamp
// lit, half down), 2 the effect works (lamp lit), 3 pressed while bypassed (half down). A single
// picture is the switch up, its lamp dark.
void footswitch(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  panelFace(p, r, QColor(70, 40, 30), nameHash(s.name));
  p.setRenderHint(QPainter::Antialiasing, true);
  const double w = size.width();
  const bool single = s.frames < 2;
  // Pressing and lighting are separate: frames 1 and 3 move the pad by 2, frames 1 and 2 light the
  // lamp. Frame 1 therefore does both and frame 0 neither.
  const double press = !single && (frame == 1 || frame == 3) ? 2 : 0;
  const bool lit = !single && (frame == 1 || frame == 2);
  lamp(p, QPointF(w / 2, size.height() * 0.12), w * 0.09, QColor(255, 60, 40), lit);
  const QRectF pad(w * 0.18, size.height() * 0.35 + press, w * 0.64, size.height() * 0.5);
  // The dark copy, two pixels lower, must be drawn first so that only its lower edge shows under
  // the pad. It is derived from the pad and so sinks with it.
  bevel(p, pad.translated(0, 2), QColor(20, 20, 22), true, 4);
  bevel(p, pad, QColor(160, 164, 172), false, 4);
  p.setPen(QPen(QColor(90, 92, 100), 1));
  // Grip ribs every 4 pixels, kept clear of the pad's rounded ends. A pad 40 high gets nine, at 4
  // to 36 below its top.
  for (double y = pad.top() + 4; y < pad.bottom() - 3; y += 4)
    p.drawLine(QPointF(pad.left() + 3, y), QPointF(pad.right() - 3, y));
}

// A round step button split in halves (or quadrants): frame 0 plain, frame k highlights part k.
void circlekey(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(30, 33, 41));
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF c = r.center();
  const double rad = qMin(size.width(), size.height()) * 0.46;
  const bool quad = s.has(QStringLiteral("quad"));
  const int parts = quad ? 4 : 2;
  for (int k = 0; k < parts; ++k) {
    QPainterPath path;
    path.moveTo(c);
    // Qt counts arc angles in degrees anticlockwise from three o'clock. The halves start at 0 and
    // -180, which makes part 0 the upper and part 1 the lower half. The quarters start at 45, 135,
    // 225 and 315, so they are centred on top, left, bottom and right in that order.
    const double start = quad ? 45 + 90 * k : 90 * (1 - 2 * k) - 90;
    path.arcTo(QRectF(c.x() - rad, c.y() - rad, 2 * rad, 2 * rad), start, 360.0 / parts);
    path.closeSubpath();
    // Parts count from 0 and highlights from 1, so frame 0 matches no part and leaves the button
    // plain. On a split button frame 1 lights the minus half and frame 2 the plus half.
    const bool lit = frame == k + 1;
    p.setBrush(lit ? QColor(110, 190, 255) : QColor(96, 104, 120));
    p.setPen(QPen(QColor(16, 18, 22), 1));
    p.drawPath(path);
  }
  p.setPen(QPen(QColor(235, 240, 248), 1.2));
  const double a = rad * 0.45;
  // The marks are drawn after all the parts so that no part's fill covers them. Quarters get a
  // short tick each, between 55% and 85% of the radius; halves get their signs centred at half the
  // radius.
  if (quad) {
    p.drawLine(c + QPointF(0, -rad * 0.85), c + QPointF(0, -rad * 0.55));
    p.drawLine(c + QPointF(0, rad * 0.85), c + QPointF(0, rad * 0.55));
    p.drawLine(c + QPointF(-rad * 0.85, 0), c + QPointF(-rad * 0.55, 0));
    p.drawLine(c + QPointF(rad * 0.85, 0), c + QPointF(rad * 0.55, 0));
  } else {
    p.drawLine(c + QPointF(-a, -rad * 0.5), c + QPointF(a, -rad * 0.5));  // minus above
    p.drawLine(c + QPointF(-a, rad * 0.5), c + QPointF(a, rad * 0.5));    // plus below
    p.drawLine(c + QPointF(0, rad * 0.5 - a), c + QPointF(0, rad * 0.5 + a));
  }
}

// Draws a small flat lamp whose colour is read from the name alone; a name with neither colour
// word gives the dark lamp.
void gatelamp(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(10, 10, 12));
  const QRectF l = r.adjusted(1, 1, -1, -1);
  const QColor g(60, 240, 80), red(255, 50, 40);
  // The double name must be tested first, because it also contains "Green" and would otherwise end
  // up as the plain green lamp. The two halves meet at the centre, red on the left.
  if (s.name.contains(QLatin1String("RedGreen"))) {
    p.fillRect(QRectF(l.left(), l.top(), l.width() / 2, l.height()), red);
    p.fillRect(QRectF(l.center().x(), l.top(), l.width() / 2, l.height()), g);
  } else if (s.name.contains(QLatin1String("Green"))) {
    p.fillRect(l, g);
  } else if (s.name.contains(QLatin1String("Red"))) {
    p.fillRect(l, red);
  } else {
    p.fillRect(l, QColor(50, 40, 40));
  }
}

// Draws a small square mark from two independent words in the name: "orange" chooses the colour,
// with green otherwise, and "solid" chooses a filled mark over an outline.
void sendmark(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(30, 34, 42));
  const QColor c =
      s.name.contains(QLatin1String("orange")) ? QColor(255, 150, 40) : QColor(70, 235, 90);
  if (s.name.contains(QLatin1String("solid"))) {
    p.fillRect(r.adjusted(0.5, 0.5, -0.5, -0.5), c);
  } else {
    p.setPen(QPen(c, 1));
    p.drawRect(r.adjusted(0.5, 0.5, -1.5, -1.5));
  }
}

// The automix status lamp: a word in the status's colour.
void autostatus(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  struct Status {
    const char* word;
    QColor colour;
  };
  // The order of the entries is the meaning of the number in the file name, which counts from 1,
  // so entries must not be reordered or inserted without renaming the pictures.
  static const Status states[] = {{"", QColor(60, 64, 72)},        {"SAFE", QColor(120, 200, 255)},
                                  {"REC", QColor(255, 60, 50)},    {"PLAY", QColor(70, 235, 90)},
                                  {"READY", QColor(255, 150, 40)}, {"TOUCH", QColor(255, 220, 60)},
                                  {"AUTO", QColor(190, 100, 255)}, {"WRITE", QColor(255, 90, 160)}};
  int k = lastNumber(s.name) - 1;
  // Clamping keeps the index inside the eight entries whatever the name holds: 3 gives index 2,
  // "REC"; 0 gives the first entry; 12 gives the last, "WRITE".
  k = qBound(0, k, 7);
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(14, 16, 20));
  const Status& st = states[k];
  // The first status is the idle look: a thin frame and a grey "AUTO" without a coloured ground,
  // so it cannot be mistaken for the violet "AUTO" of the seventh.
  if (k == 0) {
    p.setPen(QPen(QColor(60, 64, 72), 1));
    p.drawRect(r.adjusted(0.5, 0.5, -1.5, -1.5));
    fitText(p, r, QStringLiteral("AUTO"), QColor(80, 86, 96), size.height() * 0.8);
    return;
  }
  QColor bg = dim(st.colour, 0.35);
  p.fillRect(r.adjusted(0.5, 0.5, -0.5, -0.5), bg);
  fitText(p, r, QString::fromLatin1(st.word), st.colour.lighter(130), size.height() * 0.85);
}

// Draws a plate with two lamps side by side, each above its word from the caption list. A shorter
// list gives fewer lamps, and words after the second are ignored.
void ledpanel(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  panelFace(p, r, QColor(60, 44, 34), nameHash(s.name));
  const QStringList words = captionList(s);
  const bool on = stateOf(s) == QLatin1String("on");
  for (int i = 0; i < 2 && i < words.size(); ++i) {
    const double x = size.width() * (0.25 + 0.5 * i);
    // Exactly one of the two positions is lit: the left when the state is on, the right in any
    // other state.
    const bool lit = (i == 0) == on;
    lamp(p, QPointF(x, size.height() * 0.32), size.height() * 0.16,
         i == 0 ? QColor(255, 70, 40) : QColor(255, 200, 60), lit);
    fitText(p,
            QRectF(x - size.width() * 0.25, size.height() * 0.58, size.width() * 0.5,
                   size.height() * 0.38),
            words[i], QColor(236, 226, 206), 8);
  }
}

// Keyboard mode indicators, named after the key that holds the mode (Shift, Ctrl, Alt): the
// word lit while its mode is on, readable while the pointer is over the view that shows it, dim
// while the pointer is elsewhere.
void indicator(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  static const QHash<QString, QString> words = {
      {"sft", "SHIFT"}, {"cmd", "CTRL"}, {"opt", "ALT"}, {"alt", "ALT"}, {"ctr", "CTRL"}};
  QString stem = s.name;
  stem.chop(4);
  // The last part of the name selects the word; an unknown one falls back to the whole stem in
  // capitals, not just to its last part.
  const QString word = words.value(stem.section(QLatin1Char('_'), -1), stem.toUpper());
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(14, 18, 22));
  // Frame 0 is the mode on, frame 1 the pointer over the view, and any later frame the dim look.
  // The border takes a dimmed form of the same colour, so it follows the word.
  const QColor c = frame == 0   ? QColor(255, 220, 90)
                   : frame == 1 ? QColor(110, 196, 168)
                                : QColor(60, 70, 76);
  p.setPen(QPen(dim(c, 0.7), 1));
  p.drawRect(r.adjusted(0.5, 0.5, -1.5, -1.5));
  fitText(p, r.adjusted(2, 0, -2, 0), word, c, size.height() * 0.8);
}

// The reverb editors' parameter menu button: a round key over a dark ground with a mark, off
// (the panel closed: pointing down, to open it) or on (open: pointing up, lit in its colour).
void menuknob(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(26, 30, 38));
  p.setRenderHint(QPainter::Antialiasing, true);
  const bool on = stateOf(s) == QLatin1String("on");
  const QColor c = on ? accent(s) : QColor(150, 160, 178);
  // The disc is the largest that fits with a margin of one pixel, centred, so a picture that is
  // not square still gets a round key.
  const double d = qMin(size.width(), size.height()) - 2;
  const QRectF disc(r.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
  QRadialGradient g(disc.center() - QPointF(2, 2), d);
  g.setColorAt(0, c.lighter(140));
  g.setColorAt(1, c.darker(200));
  p.setBrush(g);
  p.setPen(QPen(QColor(10, 10, 14), 0.8));
  p.drawEllipse(disc);
  QPolygonF tri;
  const QPointF m = disc.center();
  const double a = d * 0.22;
  // The triangle's size follows the disc: with a disc of 20, a is 4.4, so the base is 8.8 wide.
  // The two forms mirror each other about the centre line.
  if (on)
    tri << m + QPointF(-a, a * 0.5) << m + QPointF(a, a * 0.5) << m + QPointF(0, -a * 0.7);
  else
    tri << m + QPointF(-a, -a * 0.5) << m + QPointF(a, -a * 0.5) << m + QPointF(0, a * 0.7);
  p.setBrush(QColor(16, 18, 24));
  p.setPen(Qt::NoPen);
  p.drawPolygon(tri);
}

// The reverb graph's knobs: a small bright knob, the rest of the frame fully transparent.
void knob(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size) {
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF c(size.width() / 2, size.height() / 2);
  const double rad = qMin(size.width(), size.height()) * 0.42;
  QColor body = QColor(200, 210, 228);
  if (frame == 1) body = QColor(120, 210, 255);
  if (frame == 2) body = QColor(255, 200, 80);
  // The shadow is painted first and slightly to the lower right, and it fades to full
  // transparency, so the knob blends into whatever graph lies behind it.
  QRadialGradient shadow(c + QPointF(0.8, 1.2), rad * 1.25);
  shadow.setColorAt(0, QColor(0, 0, 0, 120));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(c + QPointF(0.8, 1.2), rad * 1.25, rad * 1.25);
  QRadialGradient g(c - QPointF(rad / 3, rad / 3), rad * 1.5);
  g.setColorAt(0, body.lighter(130));
  g.setColorAt(1, body.darker(190));
  p.setBrush(g);
  p.setPen(QPen(QColor(20, 24, 30, 230), 0.8));
  p.drawEllipse(c, rad, rad);
  p.setPen(QPen(QColor(30, 34, 44), 1.2));
  // The pointer's angle comes from the name, so it differs between knobs but is the same in all
  // frames of one. The remainder 0 to 239 becomes -120 to 119 degrees, with 0 straight up. The
  // conversion to double comes before the subtraction because the hash is unsigned and would wrap
  // below zero.
  const double a = qDegreesToRadians(double(nameHash(s.name) % 240) - 120);
  p.drawLine(c, c + QPointF(qSin(a), -qCos(a)) * rad * 0.8);
}

// Draws a shiny ball filling the picture, in the spec's accent colour. The gradient's centre lies
// up and to the left, going from white through the light colour at a quarter of the radius to a
// dark rim, which gives the round look.
void ball(QPainter& p, const ImageSpec& s, int, const QSizeF& size) {
  const QRectF r(QPointF(0, 0), size);
  p.fillRect(r, QColor(22, 25, 32));
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor c = accent(s);
  QRadialGradient g(r.center() - QPointF(size.width() * 0.15, size.height() * 0.15),
                    size.width() * 0.6);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(0.25, c.lighter(120));
  g.setColorAt(1, c.darker(220));
  p.setBrush(g);
  p.setPen(QPen(c.darker(300), 0.6));
  p.drawEllipse(r.adjusted(0.8, 0.8, -0.8, -0.8));
}

}  // namespace draw
