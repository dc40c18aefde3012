// What the curve tests share: reading a face's pixels and finding the curve in them.
#pragma once

#include "curve_plot.h"

#include <QColor>
#include <QImage>

#include <vector>

namespace curvetest {

inline bool isCurve(const QImage& image, int x, int y) {
  return QColor(image.pixel(x, y)).rgb() == QColor(widgets::curves::curveOutline).rgb();
}

// The rows of column x that hold the curve's colour.
inline std::vector<int> curveRows(const QImage& image, int x) {
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y)
    if (isCurve(image, x, y)) rows.push_back(y);
  return rows;
}

}  // namespace curvetest
