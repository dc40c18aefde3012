/*
 * Does the geometry and pixmap work behind the curve widgets. A curve first passes the levels of a
 * segment through clipLevels(), converts them to pixels itself and hands the points to
 * plotSegment(). cachedFace() supplies the pixmap to draw on and runs the caller's paint function.
 */
#include "curve_plot.h"

#include <QBrush>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace widgets::curves {

namespace {

bool outside(int level) {
  return level < kLowestLevel || level > kHighestLevel;
}

int clamped(int level) {
  return std::clamp(level, kLowestLevel, kHighestLevel);
}

QPixmap textureOf(const QWidget& widget) {
  const QBrush brush = widget.palette().brush(widget.backgroundRole());
  return brush.style() == Qt::TexturePattern ? brush.texture() : QPixmap();
}

}  // namespace

bool clipLevels(int& a, int& b, bool& endsInStartColumn) {
  endsInStartColumn = false;
  // Two outside ends are dropped even when they lie on opposite sides, and a and b stay unchanged.
  // For 10 to 30 the result is 10 to 18 with the flag set.
  if (outside(a) && outside(b)) return false;
  a = clamped(a);
  if (outside(b)) {
    b = clamped(b);
    endsInStartColumn = true;
  }
  return true;
}

void plotSegment(QPainter& painter, QPoint a, QPoint b) {
  const int dx = b.x() - a.x();
  const int dy = b.y() - a.y();
  // From (0,0) to (4,2) the rows are 0, 0, 1, 1, 2. Equal points give zero steps, hence the test
  // before dividing.
  if (std::abs(dx) >= std::abs(dy)) {
    const int steps = std::abs(dx);
    const int dir = dx < 0 ? -1 : 1;
    for (int s = 0; s <= steps; ++s)
      painter.drawPoint(a.x() + dir * s, a.y() + (steps ? s * dy / steps : 0));
  } else {
    // At least 1 here, since dy is the longer extent.
    const int steps = std::abs(dy);
    const int dir = dy < 0 ? -1 : 1;
    for (int s = 0; s <= steps; ++s) painter.drawPoint(a.x() + s * dx / steps, a.y() + dir * s);
  }
}

QPixmap ownBackgroundImage(const QWidget& widget) {
  const QPixmap own = textureOf(widget);
  if (own.isNull()) return own;
  // A child takes its parent's palette unless it was given one: the window's artwork is not the
  // curve's background.
  if (const QWidget* parent = widget.parentWidget()) {
    const QPixmap inherited = textureOf(*parent);
    // Copies of one pixmap share their cacheKey(), so equality means the texture came from the
    // parent.
    if (!inherited.isNull() && inherited.cacheKey() == own.cacheKey()) return QPixmap();
  }
  return own;
}

QPixmap cachedFace(const QWidget& widget, const QString& key,
                   const std::function<void(QPainter&)>& paint) {
  QPixmap face;
  if (QPixmapCache::find(key, &face)) return face;
  face = QPixmap(widget.size());
  // A new pixmap has undefined content until it is filled.
  face.fill(Qt::transparent);
  QPainter painter(&face);
  painter.setFont(widget.font());
  paint(painter);
  return face;
}

}  // namespace widgets::curves
