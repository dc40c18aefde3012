// The marks a reverb editor writes over its pictures at the places its form gives its controls,
// so that they always sit where the controls are (the pictures themselves carry none): the
// readouts' captions on the parameter panel, the mix fader's slot and caption and the meters'
// caption on the window's face. The controls drawn over the face paint it under themselves, so
// the marks go into the face's picture itself.
//
// GUI thread (the captions are drawn with the window's dot font).
#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace reverbeditor {

// A caption right-aligned in its place.
struct Caption {
  QString text;
  QRect place;
};

// The caption of each readout: right-aligned up to 4 pixels left of it, from 4 pixels right of
// whatever lies left of it in its row (the panel's edge or the readout before it).
QList<Caption> readoutCaptions(const QList<QRect>& readouts, const QStringList& texts);

// The picture with the captions written on it in the window's dot font.
QPixmap withCaptions(const QPixmap& picture, const QList<Caption>& captions,
                     const QColor& colour);

// The face with the fader's slot along the travel of a thumb of thumbWidth in fader (a
// horizontal fader) and the captions "MIX" left of the fader and "OUTPUT" left of the meters.
QPixmap withFaderAndMeterMarks(const QPixmap& face, const QRect& fader, int thumbWidth,
                               const QRect& meters, const QColor& colour);

}  // namespace reverbeditor
