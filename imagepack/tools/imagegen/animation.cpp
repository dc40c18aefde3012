#include "animation.h"

#include <QColor>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QSaveFile>

#include <cmath>
#include <utility>

namespace {

void put16(QByteArray& out, int v) {
  out.append(char(v & 0xFF));
  out.append(char(v >> 8 & 0xFF));
}

// LZW at a code size of 8 that never grows past 9 bits: every pixel is a literal code, and a
// clear code comes before the table would need a tenth bit. Bits go least significant first, in
// sub-blocks of at most 255 bytes.
QByteArray lzwLiterals(const QImage& indexed) {
  constexpr int kClear = 256, kEnd = 257, kRun = 250;
  QByteArray packed;
  quint32 bits = 0;
  int count = 0;
  const auto put = [&](int code) {
    bits |= quint32(code) << count;
    count += 9;
    while (count >= 8) {
      packed.append(char(bits & 0xFF));
      bits >>= 8;
      count -= 8;
    }
  };
  int run = 0;
  put(kClear);
  for (int y = 0; y < indexed.height(); ++y) {
    const uchar* line = indexed.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x) {
      if (run == kRun) {
        put(kClear);
        run = 0;
      }
      put(line[x]);
      ++run;
    }
  }
  put(kEnd);
  if (count > 0) packed.append(char(bits & 0xFF));
  QByteArray out;
  out.append(char(8));
  for (qsizetype at = 0; at < packed.size(); at += 255) {
    const QByteArray block = packed.mid(at, 255);
    out.append(char(block.size()));
    out.append(block);
  }
  out.append(char(0));
  return out;
}

}  // namespace

QByteArray encodeGif(const QList<QImage>& frames, int delayMs) {
  if (frames.isEmpty()) return {};
  const QSize size = frames.front().size();
  // One palette for all frames, taken from the first (the frames share their colours).
  const QImage first = frames.front().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  QList<QRgb> palette = first.colorTable();
  palette.resize(256, qRgb(0, 0, 0));
  QByteArray out("GIF89a");
  put16(out, size.width());
  put16(out, size.height());
  out.append(char(0xF7));  // a global table of 256 colours, 8 bits a primary
  out.append(char(0));
  out.append(char(0));
  for (QRgb c : palette) {
    out.append(char(qRed(c)));
    out.append(char(qGreen(c)));
    out.append(char(qBlue(c)));
  }
  out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);  // loop for ever
  for (const QImage& frame : frames) {
    const QImage indexed = frame.convertToFormat(QImage::Format_RGB32)
                               .convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    out.append("\x21\xF9\x04\x00", 4);
    put16(out, (delayMs + 5) / 10);
    out.append(char(0));
    out.append(char(0));
    out.append(char(0x2C));
    put16(out, 0);
    put16(out, 0);
    put16(out, size.width());
    put16(out, size.height());
    out.append(char(0));
    out.append(lzwLiterals(indexed));
  }
  out.append(char(0x3B));
  return out;
}

namespace {

// The tape strip: the tape running right to left between two guide rollers, its oxide streaks
// moving one step a frame; old tape brown and dull, new tape dark and glossy.
QImage tapeFrame(int frame, int frames, bool fresh) {
  const QSize size(530, 37);
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(24, 22, 22));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF band(0, 12, size.width(), 13);
  QLinearGradient sheen(band.topLeft(), band.bottomLeft());
  const QColor base = fresh ? QColor(52, 40, 34) : QColor(110, 70, 38);
  sheen.setColorAt(0, base.lighter(fresh ? 160 : 125));
  sheen.setColorAt(0.5, base);
  sheen.setColorAt(1, base.darker(140));
  p.fillRect(band, sheen);
  const double pitch = 24.0;
  const double shift = pitch * frame / frames;
  p.setPen(QPen(base.lighter(fresh ? 190 : 140), 1.0));
  for (double x = -pitch + shift; x < size.width() + pitch; x += pitch)
    p.drawLine(QPointF(x, band.top() + 2), QPointF(x + 6, band.bottom() - 2));
  for (const double cx : {18.0, 512.0}) {
    p.setPen(QPen(QColor(10, 10, 10), 1.0));
    p.setBrush(QColor(170, 170, 176));
    p.drawEllipse(QPointF(cx, 18.5), 12, 12);
    p.setBrush(QColor(60, 60, 66));
    p.drawEllipse(QPointF(cx, 18.5), 4, 4);
    const double a = 6.2832 * frame / frames;
    p.setPen(QPen(QColor(40, 40, 44), 2.0));
    p.drawLine(QPointF(cx, 18.5), QPointF(cx + 9 * std::cos(a), 18.5 - 9 * std::sin(a)));
  }
  return image;
}

}  // namespace

bool writeAnimations(const QString& folder, QString* error) {
  constexpr int kFrames = 12, kDelayMs = 80;
  if (!QDir().mkpath(folder)) {
    *error = QStringLiteral("cannot make %1").arg(folder);
    return false;
  }
  for (const auto& [name, fresh] : {std::pair{"tapeAnimOld.gif", false}, std::pair{"tapeAnimNew.gif", true}}) {
    QList<QImage> frames;
    for (int f = 0; f < kFrames; ++f) frames << tapeFrame(f, kFrames, fresh);
    QSaveFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(encodeGif(frames, kDelayMs)) < 0 || !file.commit()) {
      *error = QStringLiteral("cannot write %1").arg(file.fileName());
      return false;
    }
  }
  return true;
}
