// Images on disk for the controls that load image lists by name: a temporary folder of plain
// coloured PNGs, used as the controls' pathPrefix.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace controltest {

class ImageFolder {
 public:
  // The prefix a control takes as pathPrefix.
  QString prefix() const { return m_dir.path() + QLatin1Char('/'); }

  // Writes name as an image of size filled with colour; answers the name.
  QString add(const QString& name, const QColor& colour, QSize size = QSize(16, 16)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(m_dir.filePath(name))) << name.toStdString();
    return name;
  }
  // count images "<stem>0.png" … of one size, each in its own colour (colourOf); answers the
  // image list.
  QString addSeries(const QString& stem, int count, QSize size = QSize(16, 16)) {
    QStringList names;
    for (int i = 0; i < count; ++i)
      names << add(stem + QString::number(i) + QStringLiteral(".png"), colourOf(i), size);
    return names.join(QLatin1Char(';'));
  }
  static QColor colourOf(int i) { return QColor(QColor::fromHsv((i * 37) % 360, 255, 200).rgb()); }

 private:
  QTemporaryDir m_dir;
};

}  // namespace controltest
