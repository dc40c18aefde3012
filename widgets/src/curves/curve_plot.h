// What the curve widgets share: their colours, the level window of the dynamics curves with its
// clipping, the pixel-by-pixel plotting of a segment, and the background image a form gives a
// curve through its palette.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRgb>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace widgets::curves {

inline constexpr QRgb curveOutline = qRgb(139, 183, 212);
inline constexpr QRgb curveFill = qRgb(50, 74, 113);

// The levels the dynamics curves show, in dB, on both axes.
inline constexpr int kLowestLevel = -72;
inline constexpr int kHighestLevel = 18;

// Clips a segment's end levels a (start) and b (end) to the level window: false when both lie
// outside (nothing is drawn); otherwise an outside a is clamped, and an outside b is clamped with
// endsInStartColumn set (the segment then runs straight up or down to the edge).
bool clipLevels(int& a, int& b, bool& endsInStartColumn);

// Plots a to b as single pixels, both ends included: one pixel per step along the axis with the
// larger extent (x when the extents are equal), toward the far end; the other coordinate is the
// start's plus trunc(step * its extent / the longer extent). The painter's pen colours them.
void plotSegment(QPainter& painter, QPoint a, QPoint b);

// The background image the widget's own palette gives it (a texture brush for its background
// role that it does not inherit from its parent); null when it has none.
QPixmap ownBackgroundImage(const QWidget& widget);

// A curve's face: the one the pixmap cache holds under key, or one drawn now by paint on a
// transparent pixmap of the widget's size in the widget's font.
QPixmap cachedFace(const QWidget& widget, const QString& key,
                   const std::function<void(QPainter&)>& paint);

}  // namespace widgets::curves
