#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "manifest_entry.h"

// The console editor's look, shared by every drawing routine: colours, captions, bevels, text.
namespace style {

// Panel and window colours.
inline const QColor kPanel(58, 66, 84);
inline const QColor kPanelDark(34, 39, 50);
inline const QColor kPanelLight(96, 108, 132);
inline const QColor kWindow(82, 93, 115);
inline const QColor kCaption(196, 214, 238);
inline const QColor kLcd(18, 30, 30);
inline const QColor kLcdText(120, 255, 200);
inline const QColor kKey(255, 0, 255);  // colour-key background of sprites

// A stable number from a name, for small per-image variations.
quint32 nameHash(const QString& name);

// The accent colour an image asks for ("color=" option), else fallback.
QColor accent(const ImageSpec& s, const QColor& fallback = QColor(90, 200, 255));

// off, on, down or dis: the spec's state, else read from the name's ending.
QString stateOf(const ImageSpec& s);

// The caption an image shows: its "text=" option (underscores as spaces), else made from name.
QString caption(const ImageSpec& s);
QStringList captionList(const ImageSpec& s);

// The last number in the name (0 when none).
int lastNumber(const QString& name);

// A font of pixel size px (bold when asked) from the caption face.
QFont captionFont(double px, bool bold = true);
QFont monoFont(double px, bool bold = true);

// Draws text centred in r, shrinking the font until it fits.
void fitText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, double maxPx,
             bool bold = true, int flags = Qt::AlignCenter);

// A raised (or sunk) bevelled rectangle filled with a vertical gradient around base.
void bevel(QPainter& p, const QRectF& r, const QColor& base, bool sunk = false,
           double radius = 1.5);

// Brushed-metal panel face with a fine border.
void panelFace(QPainter& p, const QRectF& r, const QColor& base, quint32 seed);

// A small screw head.
void screw(QPainter& p, const QPointF& c, double radius);

// A glowing lamp disc.
void lamp(QPainter& p, const QPointF& c, double radius, const QColor& colour, bool lit);

QColor dim(const QColor& c, double factor);
QColor grey(const QColor& c);

}  // namespace style
