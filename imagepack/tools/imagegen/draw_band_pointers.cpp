// The vintage EQ graph's band handles: one small square per band in the band's colour, dim
// (frames 0-5, bands 1-6) and bright with a light rim while the band is dragged (frames 6-11).
#include "render.h"

namespace {

// Bright and dim colour of bands 1-6, as the graph draws their curves.
constexpr QRgb kBright[6] = {0xFF0000, 0xFF9800, 0xFFFF00, 0x00FF00, 0x00FFFF, 0xCC00FF};
constexpr QRgb kDim[6] = {0x78090B, 0x784E0C, 0x6C700D, 0x06700D, 0x067073, 0x6C088B};

}  // namespace

namespace draw {

void bandpointer(QPainter& p, const ImageSpec&, int frame, const QSizeF& size) {
  p.setRenderHint(QPainter::Antialiasing, false);
  const int band = frame % 6;
  const bool selected = frame >= 6;
  const QRectF whole(QPointF(0, 0), size);
  p.fillRect(whole, selected ? QColor(255, 255, 255) : QColor(kBright[band]));
  p.fillRect(whole.adjusted(1, 1, -1, -1), selected ? QColor(kBright[band]) : QColor(kDim[band]));
}

}  // namespace draw
