#pragma once

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include "manifest_entry.h"

// Draws frame number frame of image s into a frame of the given size at the painter's origin.
using DrawFn = void (*)(QPainter& p, const ImageSpec& s, int frame, const QSizeF& size);

// The drawing routine of a kind; null for an unknown kind.
DrawFn drawerFor(const QString& kind);

// The whole image: every frame drawn in its place, the colour key or the alpha channel applied;
// Format_ARGB32 (alpha 255 everywhere unless the image uses alpha). Null for an unknown kind.
QImage renderImage(const ImageSpec& s);

// The drawing routines, one family per file.
namespace draw {
// Keys, lamps and switches (draw_keys.cpp).
void button(QPainter&, const ImageSpec&, int, const QSizeF&);
void pushkey(QPainter&, const ImageSpec&, int, const QSizeF&);
void markkey(QPainter&, const ImageSpec&, int, const QSizeF&);
void led(QPainter&, const ImageSpec&, int, const QSizeF&);
void roundkey(QPainter&, const ImageSpec&, int, const QSizeF&);
void lever(QPainter&, const ImageSpec&, int, const QSizeF&);
void footswitch(QPainter&, const ImageSpec&, int, const QSizeF&);
void circlekey(QPainter&, const ImageSpec&, int, const QSizeF&);
void gatelamp(QPainter&, const ImageSpec&, int, const QSizeF&);
void sendmark(QPainter&, const ImageSpec&, int, const QSizeF&);
void autostatus(QPainter&, const ImageSpec&, int, const QSizeF&);
void ledpanel(QPainter&, const ImageSpec&, int, const QSizeF&);
void indicator(QPainter&, const ImageSpec&, int, const QSizeF&);
void menuknob(QPainter&, const ImageSpec&, int, const QSizeF&);
void knob(QPainter&, const ImageSpec&, int, const QSizeF&);
void ball(QPainter&, const ImageSpec&, int, const QSizeF&);
// Dials, faders and meters (draw_dials.cpp).
void dial(QPainter&, const ImageSpec&, int, const QSizeF&);
void dialframe(QPainter&, const ImageSpec&, int, const QSizeF&);
void vu(QPainter&, const ImageSpec&, int, const QSizeF&);
void hslider(QPainter&, const ImageSpec&, int, const QSizeF&);
void vslider(QPainter&, const ImageSpec&, int, const QSizeF&);
void fader(QPainter&, const ImageSpec&, int, const QSizeF&);
void fscale(QPainter&, const ImageSpec&, int, const QSizeF&);
void meter(QPainter&, const ImageSpec&, int, const QSizeF&);
void meterbg(QPainter&, const ImageSpec&, int, const QSizeF&);
void segbar(QPainter&, const ImageSpec&, int, const QSizeF&);
// Panels and backgrounds (draw_panels.cpp).
void panel(QPainter&, const ImageSpec&, int, const QSizeF&);
void window(QPainter&, const ImageSpec&, int, const QSizeF&);
void section(QPainter&, const ImageSpec&, int, const QSizeF&);
void master(QPainter&, const ImageSpec&, int, const QSizeF&);
void meterpage(QPainter&, const ImageSpec&, int, const QSizeF&);
void meterset(QPainter&, const ImageSpec&, int, const QSizeF&);
void tabs(QPainter&, const ImageSpec&, int, const QSizeF&);
void patchbay(QPainter&, const ImageSpec&, int, const QSizeF&);
void about(QPainter&, const ImageSpec&, int, const QSizeF&);
void graph(QPainter&, const ImageSpec&, int, const QSizeF&);
void surround(QPainter&, const ImageSpec&, int, const QSizeF&);
void surroundsmall(QPainter&, const ImageSpec&, int, const QSizeF&);
void surroundpuck(QPainter&, const ImageSpec&, int, const QSizeF&);
void field(QPainter&, const ImageSpec&, int, const QSizeF&);
void tape(QPainter&, const ImageSpec&, int, const QSizeF&);
// The reverb graph's grid and knobs, the reverb editors' face, tab and panel (draw_reverb.cpp).
void reverbgrid(QPainter&, const ImageSpec&, int, const QSizeF&);
void graphknob(QPainter&, const ImageSpec&, int, const QSizeF&);
void reverbwindow(QPainter&, const ImageSpec&, int, const QSizeF&);
void reverbtab(QPainter&, const ImageSpec&, int, const QSizeF&);
void reverbpanel(QPainter&, const ImageSpec&, int, const QSizeF&);
// Text, glyphs and sprites (draw_glyphs.cpp).
void font(QPainter&, const ImageSpec&, int, const QSizeF&);
void digits(QPainter&, const ImageSpec&, int, const QSizeF&);
void label(QPainter&, const ImageSpec&, int, const QSizeF&);
void lcd(QPainter&, const ImageSpec&, int, const QSizeF&);
void nametag(QPainter&, const ImageSpec&, int, const QSizeF&);
void combo(QPainter&, const ImageSpec&, int, const QSizeF&);
void menu(QPainter&, const ImageSpec&, int, const QSizeF&);
void pict(QPainter&, const ImageSpec&, int, const QSizeF&);
void icon(QPainter&, const ImageSpec&, int, const QSizeF&);
void appicon(QPainter&, const ImageSpec&, int, const QSizeF&);
void cursor(QPainter&, const ImageSpec&, int, const QSizeF&);
void point(QPainter&, const ImageSpec&, int, const QSizeF&);
void handle(QPainter&, const ImageSpec&, int, const QSizeF&);
// The pitch graph's transit tag (draw_glyphs.cpp).
void caret(QPainter&, const ImageSpec&, int, const QSizeF&);
// The vintage EQ graph's band handles (draw_band_pointers.cpp).
void bandpointer(QPainter&, const ImageSpec&, int, const QSizeF&);
void speaker(QPainter&, const ImageSpec&, int, const QSizeF&);
void speakericon(QPainter&, const ImageSpec&, int, const QSizeF&);
// The library window's row and drop marks (draw_glyphs.cpp).
void libmark(QPainter&, const ImageSpec&, int, const QSizeF&);
}  // namespace draw
