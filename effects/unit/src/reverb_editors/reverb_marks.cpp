/*
 * Works out where captions go and paints them, with the fader's groove, into copies of the
 * pictures, leaving the caller's pictures unmarked. readoutCaptions only computes places from the
 * readouts' rectangles, and withCaptions then draws them; withFaderAndMeterMarks does both steps
 * for the face. A null picture comes back as it is, since it cannot be painted on.
 */
#include "reverb_marks.h"

#include "reverb_forms.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace reverbeditor {

namespace {

constexpr int kGap = 4;           // between a caption and its control
constexpr int kCaptionWidth = 58;  // of the captions beside the fader and the meters

QFont captionFont() {
  QFont font{QLatin1String(kFormFont)};
  font.setPointSize(kFormFontSize);
  return font;
}

}  // namespace

QList<Caption> readoutCaptions(const QList<QRect>& readouts, const QStringList& texts) {
  QList<Caption> captions;
  for (qsizetype i = 0; i < readouts.size() && i < texts.size(); ++i) {
    const QRect& r = readouts[i];
    int left = 0;
    // Finds the nearest readout to the left in the same row. For LowRatio at x 237 that is
    // RoomSize, x 100 to 141, so left is 142 and the caption runs from 146 to 232.
    for (const QRect& other : readouts)
      if (other.top() == r.top() && other.right() < r.left()) left = std::max(left, other.right() + 1);
    const int from = left + kGap;
    captions.append({texts[i], QRect(from, r.top(), r.left() - kGap - from, r.height())});
  }
  return captions;
}

QPixmap withCaptions(const QPixmap& picture, const QList<Caption>& captions,
                     const QColor& colour) {
  if (picture.isNull()) return picture;
  QPixmap out = picture.copy();
  QPainter p(&out);
  p.setFont(captionFont());
  p.setPen(colour);
  for (const Caption& c : captions)
    p.drawText(c.place, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, c.text);
  return out;
}

QPixmap withFaderAndMeterMarks(const QPixmap& face, const QRect& fader, int thumbWidth,
                               const QRect& meters, const QColor& colour) {
  if (face.isNull()) return face;
  QPixmap out = face.copy();
  QPainter p(&out);
  // The slot: a dark groove under the thumb's centre from one end of its travel to the other.
  const int half = thumbWidth / 2, y = fader.center().y();
  // The thumb's centre stays half a thumb away from either end. A fader at x 351, 140 wide, with a
  // 20 pixel thumb gets a slot from 360 to 481.
  const QRect slot(fader.left() + half - 1, y - 1, fader.width() - 2 * half + 2, 3);
  p.fillRect(slot, QColor(8, 10, 14));
  p.fillRect(QRect(slot.left(), slot.bottom() + 1, slot.width(), 1), QColor(255, 255, 255, 40));
  p.setFont(captionFont());
  p.setPen(colour);
  const auto caption = [&](const QRect& control, const QString& text) {
    p.drawText(QRect(control.left() - kGap - kCaptionWidth, control.center().y() - 5,
                     kCaptionWidth, 10),
               Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text);
  };
  caption(fader, QStringLiteral("MIX"));
  caption(meters, QStringLiteral("OUTPUT"));
  return out;
}

}  // namespace reverbeditor
