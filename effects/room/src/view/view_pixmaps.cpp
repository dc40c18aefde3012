/*
 * Fills the position view's set of pictures in one pass. Points and handles go through masked(),
 * which reads a picture with fetch() and lets the caller's routine hide its key colour, while mode
 * indicators and name tags are taken as they are. The stipple is computed, and the add pointer is
 * cut out of a loaded picture.
 */
#include "view_pixmaps.h"

#include <memapi/module_utilities.h>

#include <QBitmap>
#include <QImage>
#include <QPainter>

namespace {

QPixmap fetch(const char* name) {
  const QString prefix = QStringLiteral("images/");
  return NS_Utilities::loadPixmap(QLatin1String(name), &prefix);
}

QPixmap masked(const char* name, int keyX, int keyY, PositionViewPixmaps::MaskMaker mask) {
  QPixmap pm = fetch(name);
  // A null picture skips the mask routine; mask itself is not tested here, so load() needs a real
  // function.
  if (!pm.isNull()) pm.setMask(mask(pm, keyX, keyY));
  return pm;
}

// The rubber band's stipple: every other pixel, in a checkerboard, of the field's size.
QPixmap makeStipple() {
  constexpr int kFieldSize = 281;
  // The new image's pixels are undefined, so the transparent ones are written too: (0, 0) gets the
  // colour, (1, 0) alpha 0.
  QImage image(kFieldSize, kFieldSize, QImage::Format_ARGB32);
  const QRgb colour = qRgb(160, 160, 192);
  for (int y = 0; y < kFieldSize; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kFieldSize; ++x) line[x] = (x + y) % 2 == 0 ? colour : qRgba(0, 0, 0, 0);
  }
  return QPixmap::fromImage(image);
}

// The add mode's pointer: the picture at 32 x 32 with everything but its top left 17 x 17 part
// (the arrow) in the colour of (16, 0), which then becomes transparent; hot spot (0, 0).
QCursor makeAddCursor(PositionViewPixmaps::MaskMaker mask) {
  constexpr int kSize = 32;
  constexpr int kArrowEdge = 16;
  QPixmap pm = fetch("rmer_cur_arw_sft.png");
  if (pm.isNull()) return {};
  QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32).scaled(kSize, kSize);
  // Read after scaling, so the key is a colour the resized picture really holds.
  const QRgb key = image.pixel(kArrowEdge, 0);
  // Rows 0 to 16 are filled from x = 17, later rows from x = 0, so (16, 0) survives for the mask.
  for (int y = 0; y < kSize; ++y)
    for (int x = y <= kArrowEdge ? kArrowEdge + 1 : 0; x < kSize; ++x) image.setPixel(x, y, key);
  QPixmap shape = QPixmap::fromImage(image);
  shape.setMask(mask(shape, kArrowEdge, 0));
  return QCursor(shape, 0, 0);
}

}  // namespace

void PositionViewPixmaps::load(MaskMaker mask) {
  source = masked("rmer_pnt_src.png", 0, 0, mask);
  listener = masked("rmer_pnt_lis.png", 0, 0, mask);
  sourceGhost = masked("rmer_pnt_sgh.png", 0, 0, mask);
  listenerGhost = masked("rmer_pnt_lgh.png", 0, 0, mask);
  sourceKeys = {masked("rmer_pnt_sks.png", 0, 0, mask), masked("rmer_pnt_sk1.png", 0, 0, mask),
                masked("rmer_pnt_sk2.png", 0, 0, mask)};
  listenerKeys = {masked("rmer_pnt_lks.png", 0, 0, mask), masked("rmer_pnt_lk1.png", 0, 0, mask),
                  masked("rmer_pnt_lk2.png", 0, 0, mask)};
  // The key is read at (0, 9), the first pixel of the second stacked cell.
  roomHandle = masked("rmer_hnd_rom.png", 0, kHandleSize, mask);
  trajectoryHandle = masked("rmer_hnd_trj.png", 0, kHandleSize, mask);
  modes = {fetch("rmer_idc_sft.png"), fetch("rmer_idc_cmd.png"), fetch("rmer_idc_opt.png")};
  tagLeft = fetch("rmer_idc_name_l.png");
  tagRight = fetch("rmer_idc_name_r.png");
  stipple = makeStipple();
  addCursor = makeAddCursor(mask);
}
