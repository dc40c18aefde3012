/*
 * Turns one table record into an image that owns its pixels, and answers a null image as soon as a
 * check on the record, its length field or its uncompressed size fails.
 */
#include "image_decode.h"

#include <QByteArray>
#include <QList>

namespace imagepack {

QImage decodeEmbedImage(const EmbedImage& record) {
  if (record.data == nullptr || record.width < 1 || record.height < 1 ||
      (record.depth != 32 && record.depth != 8) || record.compressed < 4) {
    return {};
  }
  // Rows are padded to whole 32-bit words: at depth 8 a width of 5 gives (40 + 31) / 32 = 2 words,
  // so 8 bytes a line.
  const qsizetype line = ((qsizetype(record.width) * record.depth + 31) / 32) * 4;
  const qsizetype expected = line * record.height;
  // The length field must promise exactly the scan lines before anything is uncompressed.
  const unsigned char* d = record.data;
  const quint32 promised =
      (quint32(d[0]) << 24) | (quint32(d[1]) << 16) | (quint32(d[2]) << 8) | quint32(d[3]);
  if (qsizetype(promised) != expected) return {};
  const QByteArray pixels = qUncompress(d, qsizetype(record.compressed));
  if (pixels.size() != expected) return {};

  const auto* bits = reinterpret_cast<const uchar*>(pixels.constData());
  if (record.depth == 8) {
    // An 8-bit index reaches at most 256 entries, so a longer colour table is refused like a
    // missing one.
    if (record.numColors < 1 || record.numColors > 256 || record.colorTable == nullptr) return {};
    QImage view(bits, record.width, record.height, line, QImage::Format_Indexed8);
    view.setColorTable(QList<QRgb>(record.colorTable, record.colorTable + record.numColors));
    return view.copy();  // owns its pixels; the uncompressed bytes go away with this frame
  }
  const QImage view(bits, record.width, record.height, line,
                    record.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  return view.copy();
}

}  // namespace imagepack
