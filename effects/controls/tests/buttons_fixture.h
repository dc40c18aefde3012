// Pieces of the image buttons' tests: strips of plainly coloured frames, the frame a control's
// face shows, and clicks that wait out the click delay.
#pragma once

#include "effect_fixture.h"

#include <testsupport/image_folder.h>

#include <effectcontrols/image_control.h>

#include <QImage>
#include <QPixmap>

namespace buttontest {

// frames frames of size stacked top to bottom, frame k filled with ImageFolder::colourOf(k).
inline QPixmap strip(int frames, QSize size = QSize(20, 10)) {
  QImage image(size.width(), size.height() * frames, QImage::Format_RGB32);
  for (int k = 0; k < frames; ++k)
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        image.setPixel(x, size.height() * k + y, controltest::ImageFolder::colourOf(k).rgb());
  return QPixmap::fromImage(image);
}

// The frame of a strip made by strip() that a face shows (-1: none of them).
inline int frameOf(const QPixmap& face, int frames) {
  if (face.isNull()) return -1;
  const QRgb centre = face.toImage().pixel(face.width() / 2, face.height() / 2);
  for (int k = 0; k < frames; ++k)
    if (qRgb(qRed(centre), qGreen(centre), qBlue(centre)) ==
        controltest::ImageFolder::colourOf(k).rgb())
      return k;
  return -1;
}

// The frame the control's face shows, rendered for its state now.
inline int shownFrame(const effectcontrols::TImageControl& control, int frames) {
  return frameOf(control.lookupPixmapInCache(), frames);
}

// The frame of the face the control has installed (what its next paint draws).
inline int installedFrame(const effectcontrols::TImageControl& control, int frames) {
  return frameOf(control.erasePixmap(), frames);
}

}  // namespace buttontest
