// The marks the reverb editors write over their pictures: where each readout's caption goes, and
// the fader's slot and the captions beside the fader and the meters, pixel by pixel.
#include "reverb_marks.h"

#include <gtest/gtest.h>

#include <QImage>

namespace unittest {
namespace {

using reverbeditor::Caption;

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

QPixmap blank(int width, int height) {
  QPixmap p(width, height);
  p.fill(kBlack);
  return p;
}

// The columns of a rectangle of an image in which some pixel is not black.
QList<int> markedColumns(const QImage& image, const QRect& area) {
  QList<int> columns;
  const QRect r = area.intersected(image.rect());
  for (int x = r.left(); x <= r.right(); ++x)
    for (int y = r.top(); y <= r.bottom(); ++y)
      if (image.pixelColor(x, y) != kBlack) {
        columns << x;
        break;
      }
  return columns;
}

// Each caption runs from 4 pixels right of whatever lies left of its readout in the same row
// (the edge, or the readout before it) to 4 pixels left of the readout; readouts of other rows
// do not count, and places without a text get no caption.
TEST(ReverbMarks, ReadoutCaptionPlaces) {
  const QList<QRect> readouts = {QRect(100, 7, 42, 9), QRect(237, 7, 42, 9),
                                 QRect(300, 22, 42, 9), QRect(237, 37, 42, 9)};
  const QList<Caption> captions =
      reverbeditor::readoutCaptions(readouts, {QStringLiteral("A"), QStringLiteral("B"),
                                               QStringLiteral("C")});
  ASSERT_EQ(captions.size(), 3);
  const QRect expected[] = {
      QRect(4, 7, 92, 9),     // from the edge
      QRect(146, 7, 87, 9),   // from the readout before it: 142 + 4 up to 237 - 4
      QRect(4, 22, 292, 9),   // alone in its row: the readouts above and below do not count
  };
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(captions[i].place, expected[i]) << i;
    EXPECT_EQ(captions[i].text, QString(QChar(u'A' + i)));
  }
}

TEST(ReverbMarks, CaptionsAreWrittenInTheirPlaces) {
  const QRect place(10, 5, 60, 10);
  const QImage out = reverbeditor::withCaptions(blank(100, 20),
                                                {{QStringLiteral("MMM"), place}}, kWhite)
                         .toImage();
  const QList<int> columns = markedColumns(out, out.rect());
  ASSERT_FALSE(columns.isEmpty());
  EXPECT_GE(columns.front(), place.left());
  EXPECT_LE(columns.back(), place.right());
  EXPECT_GT(columns.back(), place.center().x()) << "right-aligned";
  EXPECT_TRUE(reverbeditor::withCaptions(QPixmap(), {{QStringLiteral("X"), place}}, kWhite)
                  .isNull());
}

// The slot runs under the thumb's centre from one end of its travel to the other, a dark band
// of three rows with a light row under it; "MIX" ends 4 pixels left of the fader and "OUTPUT" 4
// pixels left of the meters, each centred on its control's height.
TEST(ReverbMarks, FaderSlotAndCaptions) {
  QPixmap face(300, 120);
  face.fill(QColor(100, 100, 100));
  const QRect fader(150, 20, 100, 20);
  const int thumb = 10;
  const QRect meters(150, 80, 100, 10);
  const QImage out =
      reverbeditor::withFaderAndMeterMarks(face, fader, thumb, meters, kWhite).toImage();
  const int y = fader.center().y();
  const int first = fader.left() + thumb / 2 - 1, last = fader.right() - thumb / 2 + 1;
  for (int row : {y - 1, y, y + 1}) {
    EXPECT_EQ(out.pixelColor(first, row), QColor(8, 10, 14)) << row;
    EXPECT_EQ(out.pixelColor(last, row), QColor(8, 10, 14)) << row;
    EXPECT_EQ(out.pixelColor(first - 1, row), QColor(100, 100, 100)) << row;
    EXPECT_EQ(out.pixelColor(last + 1, row), QColor(100, 100, 100)) << row;
  }
  EXPECT_NE(out.pixelColor(first, y + 2), QColor(100, 100, 100)) << "the light row";
  EXPECT_EQ(out.pixelColor(first, y + 3), QColor(100, 100, 100));

  for (const QRect& control : {fader, meters}) {
    const auto marked = [&](const QRect& area) {
      QList<int> columns;
      for (int x = area.left(); x <= area.right(); ++x)
        for (int r = area.top(); r <= area.bottom(); ++r)
          if (out.pixelColor(x, r) != QColor(100, 100, 100)) {
            columns << x;
            break;
          }
      return columns;
    };
    const int mid = control.center().y();
    const QList<int> caption = marked(QRect(0, mid - 5, control.left(), 10));
    ASSERT_FALSE(caption.isEmpty()) << control.top();
    EXPECT_LT(caption.back(), control.left() - 4) << control.top();
    EXPECT_GE(caption.back(), control.left() - 8) << control.top() << ": right-aligned";
    EXPECT_TRUE(marked(QRect(0, mid - 20, control.left(), 10)).isEmpty()) << control.top();
  }
  EXPECT_TRUE(reverbeditor::withFaderAndMeterMarks(QPixmap(), fader, thumb, meters, kWhite)
                  .isNull());
}

}  // namespace
}  // namespace unittest
