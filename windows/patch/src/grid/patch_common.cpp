/*
 * Turns line and band numbers into pixel edges, and pixels back into line numbers. The hit tests
 * search the edges that cellRight and cellBottom compute, so drawing and clicking agree while both
 * use these methods. Nothing is cached: a changed size or count shows in the next call.
 */
#include "patch_common.h"

#include <algorithm>

int CPatchCommon::cellLeft(int i) const {
  if (i == 0) return 0;
  // With 13-pixel cells, column 2 starts at 1 + 26 + 2 = 29, two pixels after column 1 ends at 27.
  return (i + 1) / 2 + i * cellSize + 2 * (i / 2);
}

int CPatchCommon::cellRight(int i) const {
  if (i == 0) return cellSize;
  return (i + 1) / 2 + (i + 1) * cellSize + 2 * (i / 2);
}

int CPatchCommon::cellTop(int j) const {
  return j * cellSize + 2 * ((j % 4) + 5 * (j / 4));
}

int CPatchCommon::cellBottom(int j) const {
  return (j + 1) * cellSize + 2 * ((j % 4) + 5 * (j / 4));
}

int CPatchCommon::colTitleTop(int band) const {
  switch (band) {
    case 0: return 2;
    case 1: return cellSize + 4;
    case 2: return 2 * cellSize + 6;
    default: return 0;
  }
}

int CPatchCommon::colTitleBottom(int band) const {
  switch (band) {
    case 0: return cellSize + 2;
    case 1: return 2 * cellSize + 4;
    case 2: return colTitleHeight + 2 * cellSize + 6;
    default: return 0;
  }
}

int CPatchCommon::rowTitleLeft(int column) const {
  switch (column) {
    case 0: return 1;
    case 1: return rowTitle1Width + 2;
    default: return 0;
  }
}

int CPatchCommon::rowTitleRight(int column) const {
  switch (column) {
    case 0: return rowTitle1Width + 1;
    case 1: return rowTitle1Width + rowTitle2Width + 2;
    default: return 0;
  }
}

int CPatchCommon::matrixWidth() const {
  const int n = colCount;
  if (n == 1) return cellSize;
  return n / 2 + n * cellSize + 2 * ((n - 1) / 2);
}

int CPatchCommon::pixelToIndexX(int x) const {
  // A pixel on a grid line counts for the next column: with 13-pixel cells, x = 13 gives 1.
  for (int i = 0; i < colCount; ++i)
    if (cellRight(i) > x) return i;
  return colCount;
}

int CPatchCommon::pixelToIndexY(int y) const {
  for (int j = 0; j < rowCount; ++j)
    if (cellBottom(j) > y) return j;
  return rowCount;
}

bool CPatchCommon::isEnablePatch(int column, int row) const {
  // The list stores the row first, the reverse of the argument order.
  return std::find(disabledCells.begin(), disabledCells.end(), std::make_pair(row, column)) ==
         disabledCells.end();
}
