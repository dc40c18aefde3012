// Pixmaps by name, scaled pixmaps with caching, and the pale look of a disabled window.
#include <memapi/module_utilities.h>

#include <imagepack/image_source.h>

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPixmapCache>
#include <QTransform>
#include <QWidget>

#include <algorithm>

namespace NS_Utilities {

// An embedded image wins over a file of the same name. The prefix is joined to the name as it
// stands, so a folder needs its trailing slash; if neither source loads, the pixmap is null.
QPixmap loadPixmap(const QString& name, const QString* prefix) {
  const QImage embedded = imagepack::imageFromSource(name);
  if (!embedded.isNull()) return QPixmap::fromImage(embedded);
  const QString folder = prefix ? *prefix : QString::fromLatin1(kDefaultImagePrefix);
  return QPixmap(folder + name);
}

void convertOnFly(QPixmap& out, const QPixmap& reference, const QPixmap& source,
                  const QString& key) {
  if (reference.width() == source.width() && reference.height() == source.height()) {
    out = source;
    return;
  }
  // The key alone identifies a cached result. It has to differ for each source and target size, or
  // an earlier scaling comes back for the wrong one.
  if (QPixmapCache::find(key, &out)) return;
  // A reference of zero width asks for the source's own size, which makes both ratios 1.
  const QSize target = reference.width() == 0 ? source.size() : reference.size();
  // An empty source would divide by zero below.
  if (source.width() == 0 || source.height() == 0) {
    out = source;
    return;
  }
  // The ratios in single precision, as the controls' artwork was scaled when it was drawn.
  const float sx = float(target.width()) / float(source.width());
  const float sy = float(target.height()) / float(source.height());
  out = source.transformed(QTransform::fromScale(double(sx), double(sy)));
  QPixmapCache::insert(key, out);
}

void createDisabledImage(QWidget* w, QPixmap* out) {
  if (!w || !out) return;
  QImage image = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      int h = 0, s = 0, v = 0;
      // Greys report hue -1, which fromHsv takes back unchanged.
      QColor(line[x]).getHsv(&h, &s, &v);
      // Removes 85% of the saturation and moves the brightness 65% of the way to white: s 210
      // becomes 210 - 178 = 32, v 100 becomes 100 + 100 = 200. The result is opaque.
      s = std::clamp(s - int(s * 0.85), 0, 255);
      v = std::clamp(v + int((255 - v) * 0.65), 0, 255);
      line[x] = QColor::fromHsv(h, s, v, 255).rgba();
    }
  }
  *out = QPixmap::fromImage(image);
}

void hideShowWidgets(bool disable, QWidget* w, bool remove) {
  if (!w) return;
  // The cover is found again by its object name, so no state is kept between calls.
  QWidget* cover =
      w->findChild<QWidget*>(QString::fromLatin1(kDisabledCoverName), Qt::FindDirectChildrenOnly);
  if (remove && cover) {
    delete cover;
    cover = nullptr;
  }
  const auto others = [w, &cover] {
    QList<QWidget*> list;
    // Child windows such as dialogs are left out; only widgets drawn inside w are hidden or shown.
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child != cover && !child->isWindow()) list.append(child);
    return list;
  };
  if (!disable && !remove) {
    if (cover) cover->hide();
    for (QWidget* child : others()) child->show();
  } else if (!disable) {
    w->show();
  } else if (!remove) {
    if (!cover) {
      cover = new QWidget(w);
      cover->setObjectName(QString::fromLatin1(kDisabledCoverName));
      cover->hide();
    } else if (cover->isVisibleTo(w)) {
      // The children are already hidden behind the cover; a new grab would picture the pale cover
      // and fade it again.
      return;
    }
    QPixmap pale;
    // The grab has to come before the children are hidden and the cover is shown, so that it
    // pictures the live contents.
    createDisabledImage(w, &pale);
    cover->setGeometry(0, 0, w->width(), w->height());
    QPalette palette = cover->palette();
    palette.setBrush(QPalette::Window, QBrush(pale));
    cover->setPalette(palette);
    cover->setAutoFillBackground(true);
    cover->show();
    cover->raise();
    for (QWidget* child : others()) child->hide();
  } else {
    // With both flags set w itself goes, but only once control returns to the event loop, so the
    // caller's pointer outlives this call.
    w->deleteLater();
  }
}

}  // namespace NS_Utilities
