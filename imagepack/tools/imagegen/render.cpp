/*
 * Turns one ImageSpec into a finished image. renderImage looks up the routine for the spec's kind,
 * runs it once per frame with the painter moved and clipped to that frame, and then settles
 * transparency: the colour key first, else the alpha channel, else an opaque result. Frame offsets
 * are worked out both there and in applyColourKey, and the two must agree.
 */
#include "render.h"

#include <QHash>

#include "style.h"

DrawFn drawerFor(const QString& kind) {
  // Built once, on the first call. The lookup is case-sensitive, and a kind without an entry here
  // renders as a null image even if its routine exists.
  static const QHash<QString, DrawFn> table = {
      {"button", draw::button},
      {"pushkey", draw::pushkey},
      {"markkey", draw::markkey},
      {"led", draw::led},
      {"roundkey", draw::roundkey},
      {"lever", draw::lever},
      {"footswitch", draw::footswitch},
      {"circlekey", draw::circlekey},
      {"gatelamp", draw::gatelamp},
      {"sendmark", draw::sendmark},
      {"autostatus", draw::autostatus},
      {"ledpanel", draw::ledpanel},
      {"indicator", draw::indicator},
      {"menuknob", draw::menuknob},
      {"knob", draw::knob},
      {"ball", draw::ball},
      {"dial", draw::dial},
      {"dialframe", draw::dialframe},
      {"vu", draw::vu},
      {"hslider", draw::hslider},
      {"vslider", draw::vslider},
      {"fader", draw::fader},
      {"fscale", draw::fscale},
      {"meter", draw::meter},
      {"meterbg", draw::meterbg},
      {"segbar", draw::segbar},
      {"panel", draw::panel},
      {"window", draw::window},
      {"section", draw::section},
      {"master", draw::master},
      {"meterpage", draw::meterpage},
      {"meterset", draw::meterset},
      {"tabs", draw::tabs},
      {"patchbay", draw::patchbay},
      {"about", draw::about},
      {"graph", draw::graph},
      {"surround", draw::surround},
      {"surroundsmall", draw::surroundsmall},
      {"surroundpuck", draw::surroundpuck},
      {"field", draw::field},
      {"tape", draw::tape},
      {"reverbgrid", draw::reverbgrid},
      {"graphknob", draw::graphknob},
      {"reverbwindow", draw::reverbwindow},
      {"reverbtab", draw::reverbtab},
      {"reverbpanel", draw::reverbpanel},
      {"font", draw::font},
      {"digits", draw::digits},
      {"label", draw::label},
      {"lcd", draw::lcd},
      {"nametag", draw::nametag},
      {"combo", draw::combo},
      {"menu", draw::menu},
      {"pict", draw::pict},
      {"icon", draw::icon},
      {"appicon", draw::appicon},
      {"cursor", draw::cursor},
      {"point", draw::point},
      {"handle", draw::handle},
      {"caret", draw::caret},
      {"bandpointer", draw::bandpointer},
      {"speaker", draw::speaker},
      {"speakericon", draw::speakericon},
      {"libmark", draw::libmark},
  };
  return table.value(kind, nullptr);
}

namespace {

// Sprites are shown through a colour key: every pixel of the key pixel's colour is transparent,
// every other pixel opaque. The sprite is drawn on a transparent ground and then flattened: solid
// enough pixels keep their colour (never exactly the key), the rest become the key colour.
void applyColourKey(QImage* image, const ImageSpec& s) {
  // The option holds x,y; a missing part counts as 0.
  const QStringList xy = s.option(QStringLiteral("key")).split(QLatin1Char(','));
  const int kx = xy.value(0).toInt(), ky = xy.value(1).toInt();
  const QRgb key = style::kKey.rgb();
  // Plain ARGB32 is needed because premultiplied channels are already scaled by alpha: a
  // half-transparent red would otherwise be kept as a dark red.
  QImage flat = image->convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < flat.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(flat.scanLine(y));
    for (int x = 0; x < flat.width(); ++x) {
      const QRgb px = line[x];
      if (qAlpha(px) < 128) {
        line[x] = key;
      } else {
        QRgb solid = qRgb(qRed(px), qGreen(px), qBlue(px));
        // One step off in red and blue keeps artwork of this very colour from turning transparent.
        if (solid == key) solid = qRgb(254, 0, 254);
        line[x] = solid;
      }
    }
  }
  // The widgets read the key colour at one pixel of the image, and in each frame at that offset
  // (but for a frame drawn solid, which is shown without a mask).
  const int solid = s.has(QStringLiteral("solid")) ? s.option(QStringLiteral("solid")).toInt() : -1;
  for (int f = 0; f < s.frames; ++f) {
    // Without the option, solid is -1 and matches no frame.
    if (f == solid) continue;
    const int ox = s.layout == 'h' ? f * s.frameWidth : 0;
    const int oy = s.layout == 'v' ? f * s.frameHeight : 0;
    // The modulo turns an image position into an offset within a frame: with stacked frames 20
    // pixels high and ky = 25 the offset is 5, so frame 2 gets its key pixel at y = 45.
    const int px = ox + kx % s.frameWidth, py = oy + ky % s.frameHeight;
    if (px < flat.width() && py < flat.height()) flat.setPixel(px, py, key);
  }
  // Sets the stated position itself, even when it lies in the frame the loop left out.
  if (kx < flat.width() && ky < flat.height()) flat.setPixel(kx, ky, key);
  *image = flat;
}

}  // namespace

QImage renderImage(const ImageSpec& s) {
  const DrawFn fn = drawerFor(s.kind);
  if (fn == nullptr) return {};
  const bool keyed = s.has(QStringLiteral("key"));
  QImage image(s.width, s.height, QImage::Format_ARGB32_Premultiplied);
  // A keyed image starts transparent too, since applyColourKey decides by alpha which pixels
  // become the key.
  image.fill((s.alpha || keyed) ? Qt::transparent : Qt::black);
  {
    // The enclosing block ends the painter before the image is converted.
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (int f = 0; f < s.frames; ++f) {
      p.save();
      const int ox = s.layout == 'h' ? f * s.frameWidth : 0;
      const int oy = s.layout == 'v' ? f * s.frameHeight : 0;
      p.translate(ox, oy);
      // Set after the translation, so the clip is in frame coordinates and keeps a routine out of
      // the neighbouring frames. The restore below drops both, so offsets do not add up.
      p.setClipRect(0, 0, s.frameWidth, s.frameHeight);
      fn(p, s, f, QSizeF(s.frameWidth, s.frameHeight));
      p.restore();
    }
  }
  if (keyed) {
    applyColourKey(&image, s);
    return image;
  }
  if (s.alpha) return image.convertToFormat(QImage::Format_ARGB32);
  // Passing through RGB32 discards alpha, which leaves an opaque image in the same format as the
  // other paths.
  return image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
}
