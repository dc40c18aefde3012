/*
 * Draws a labelled grid of pictures into one image, showing film strips as a sample of their
 * frames. The caller first reads the strip layouts from a tab-separated table, then passes them
 * with the picture names to the sheet builder. That loads each picture by name, looks up its
 * layout under the same name, and has the strip cut into frames before scaling it into its cell.
 * Nothing is kept between calls.
 */
#include "contact_sheet.h"

#include <QFile>
#include <QPainter>
#include <QTextStream>

#include <imagepack/image_source.h>

namespace {

constexpr int kCellWidth = 200;
constexpr int kCellHeight = 150;
constexpr int kLabelHeight = 24;
constexpr int kMaxFrames = 8;

// The picture to show for one image: up to eight frames of a strip, evenly spread over it, side
// by side (or one under the other when the frames are wide), else the image itself.
QImage preview(const QImage& image, const FrameLayout& f) {
  if (f.frames <= 1 || f.layout == '-') return image;
  const int fw = f.layout == 'h' ? image.width() / f.frames : image.width();
  const int fh = f.layout == 'v' ? image.height() / f.frames : image.height();
  const int shown = qMin(f.frames, kMaxFrames);
  const bool across = fw <= fh;  // wide frames are shown one under the other
  // The 2 pixels lie only between frames: eight frames of 20x20 give 20 * 8 + 2 * 7 = 174 across.
  // They stay transparent, so the backing painted on the sheet shows through as dividers.
  QImage out(across ? fw * shown + 2 * (shown - 1) : fw, across ? fh : fh * shown + 2 * (shown - 1),
             QImage::Format_ARGB32);
  out.fill(QColor(255, 255, 255, 0));
  QPainter p(&out);
  for (int i = 0; i < shown; ++i) {
    // Integer steps that include both the first and last frame: 20 frames give 0, 2, 5, 8, 10, 13,
    // 16, 19.
    const int frame = shown == 1 ? 0 : i * (f.frames - 1) / (shown - 1);
    const QRect src = f.layout == 'v' ? QRect(0, frame * fh, fw, fh) : QRect(frame * fw, 0, fw, fh);
    p.drawImage(across ? QPoint(i * (fw + 2), 0) : QPoint(0, i * (fh + 2)), image, src);
  }
  return out;
}

}  // namespace

QHash<QString, FrameLayout> readFrameLayouts(const QString& tsv_path) {
  QHash<QString, FrameLayout> layouts;
  QFile file(tsv_path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return layouts;
  QTextStream in(&file);
  // Columns are found by their header names, so their order is free and extra ones do no harm; if
  // one of the three is absent, the result is empty.
  const QStringList header = in.readLine().split(QLatin1Char('\t'));
  const qsizetype cName = header.indexOf(QStringLiteral("name"));
  const qsizetype cFrames = header.indexOf(QStringLiteral("frames"));
  const qsizetype cLayout = header.indexOf(QStringLiteral("layout"));
  if (cName < 0 || cFrames < 0 || cLayout < 0) return layouts;
  while (!in.atEnd()) {
    const QStringList f = in.readLine().split(QLatin1Char('\t'));
    if (f.size() != header.size()) continue;
    FrameLayout l;
    // Text that is no number converts to 0 and so counts as one frame.
    l.frames = qMax(1, f[cFrames].toInt());
    l.layout = f[cLayout].isEmpty() ? '-' : f[cLayout].at(0).toLatin1();
    // A repeated name keeps its last row.
    layouts.insert(f[cName], l);
  }
  return layouts;
}

QImage makeContactSheet(const QStringList& names, const QHash<QString, FrameLayout>& layouts,
                        int columns) {
  columns = qMax(1, columns);
  // Rounds up, so 10 names in 4 columns take 3 rows; without names one blank row remains.
  const int rows = int((names.size() + columns - 1) / columns);
  QImage sheet(columns * kCellWidth, qMax(1, rows) * (kCellHeight + kLabelHeight),
               QImage::Format_RGB32);
  sheet.fill(QColor(200, 202, 206));
  QPainter p(&sheet);
  QFont font(QStringLiteral("DejaVu Sans Condensed"));
  font.setPixelSize(10);
  p.setFont(font);
  for (int i = 0; i < names.size(); ++i) {
    const QRect cell((i % columns) * kCellWidth, (i / columns) * (kCellHeight + kLabelHeight),
                     kCellWidth, kCellHeight + kLabelHeight);
    const QRect area = cell.adjusted(6, 6, -6, -kLabelHeight);
    const QImage image = imagepack::imageFromSource(names[i]);
    if (image.isNull()) {
      p.setPen(QPen(Qt::red, 2));
      p.drawLine(area.topLeft(), area.bottomRight());
      p.drawLine(area.topRight(), area.bottomLeft());
    } else {
      const QImage shown = preview(image, layouts.value(names[i]));
      QSize size = shown.size();
      if (size.width() > area.width() || size.height() > area.height()) {
        size.scale(area.size(), Qt::KeepAspectRatio);
      } else if (size.width() * 2 <= area.width() && size.height() * 2 <= area.height()) {
        // Whole factors only: 32x32 in the 188x144 area grows by min(5, 4) to 128x128.
        size *= qMin(area.width() / size.width(), area.height() / size.height());  // small: enlarge
        size = size.boundedTo(area.size());
      }
      // A very thin picture can scale to 0 pixels, 1000x2 to 188x0 for instance; the minimum of 1
      // keeps it visible.
      const QRect target(area.center().x() - size.width() / 2,
                         area.center().y() - size.height() / 2, qMax(1, size.width()),
                         qMax(1, size.height()));
      p.fillRect(target.adjusted(-1, -1, 1, 1), QColor(120, 120, 124));
      p.drawImage(target, shown);
    }
    // Replaces the red pen a failed load leaves behind; such a cell is still labelled, with size
    // 0×0.
    p.setPen(QColor(20, 20, 24));
    const QString label =
        QStringLiteral("%1  %2×%3").arg(names[i]).arg(image.width()).arg(image.height());
    p.drawText(QRect(cell.left() + 2, cell.bottom() - kLabelHeight + 2, cell.width() - 4,
                     kLabelHeight - 4),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere,
               p.fontMetrics().elidedText(label, Qt::ElideMiddle, (cell.width() - 4) * 2));
  }
  return sheet;
}
