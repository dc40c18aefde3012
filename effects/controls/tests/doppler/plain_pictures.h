// Plain pictures for the trajectory field: a dark key border around one colour per frame, so that
// every colour found in the field's picture names the picture it came from.
#pragma once

#include <effectcontrols/auto_doppler_field.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <vector>

namespace dopplertest {

// One frame of colour c inside a border of the key colour the heuristic mask takes away.
inline QImage keyedFrame(QSize size, QColor c) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter(&image).fillRect(QRect(QPoint(1, 1), size - QSize(2, 2)), c);
  return image;
}

// Frames stacked top to bottom.
inline QPixmap strip(QSize frame, const std::vector<QColor>& colours) {
  QImage image(frame.width(), frame.height() * int(colours.size()), QImage::Format_RGB32);
  QPainter p(&image);
  for (size_t i = 0; i < colours.size(); ++i)
    p.drawImage(0, frame.height() * int(i), keyedFrame(frame, colours[i]));
  p.end();
  return QPixmap::fromImage(image);
}

inline const QColor kStartColour(250, 0, 0), kEndColour(0, 250, 0), kTransitColour(0, 0, 250),
    kSourceColour(250, 0, 250);
// The handles' two looks.
inline const QColor kPressedHandleColour(Qt::darkYellow), kHandleColour(Qt::darkCyan);
inline QColor patternColour(int i) { return QColor(10 * i + 5, 40, 40); }

inline QPixmap plainPicture(const QString& name) {
  const QSize point(11, 11), handle(10, 10);
  if (name == CAutoDopplerField::ImageFileName_Background) {
    QImage image(247, 239 * 11, QImage::Format_RGB32);
    QPainter p(&image);
    for (int i = 0; i < 11; ++i) p.fillRect(0, 239 * i, 247, 239, patternColour(i));
    p.end();
    return QPixmap::fromImage(image);
  }
  if (name == CAutoDopplerField::ImageFileName_StartPoint) return strip(point, {kStartColour});
  if (name == CAutoDopplerField::ImageFileName_EndPoint) return strip(point, {kEndColour});
  if (name == CAutoDopplerField::ImageFileName_TransitPoint) return strip(point, {kTransitColour});
  if (name == CAutoDopplerField::ImageFileName_SoundSource) return strip(point, {kSourceColour});
  if (name == CAutoDopplerField::ImageFileName_Listner) return strip(point, {Qt::white, Qt::gray});
  if (name == CAutoDopplerField::ImageFileName_Unit)
    return strip(CAutoDopplerField::UnitPixmapPatternSize, std::vector<QColor>(7, Qt::white));
  return strip(handle, {kPressedHandleColour, kHandleColour});  // the three handles
}

}  // namespace dopplertest
