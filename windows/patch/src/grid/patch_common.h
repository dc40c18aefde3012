// CPatchCommon: the geometry and the shared state of one patch grid, held by the grid and read
// by its three canvases: the cell size and title sizes, the line counts, the line cursor, the
// signal direction, the disabled cells and the console's two pairing modes.
//
// Geometry. Columns come in pairs (one pixel of grid line after an even column, two after an odd
// one), rows in groups of four (two pixels after each row, four after every fourth). Every
// division truncates toward zero. Plain data, GUI thread only.
#pragma once

#include <utility>
#include <vector>

class CPatchMatrix;

enum class ConnectDirection : int { RowToCol = 0, ColToRow = 1, OneToOne = 2 };

class CPatchCommon {
 public:
  static constexpr int kDefaultCellSize = 13;
  static constexpr int kDefaultColTitleHeight = 100;
  static constexpr int kDefaultRowTitle1Width = 60;
  static constexpr int kDefaultRowTitle2Width = 100;

  explicit CPatchCommon(CPatchMatrix* grid) : owner(grid) {}

  int cellLeft(int i) const;
  int cellRight(int i) const;
  int cellTop(int j) const;
  int cellBottom(int j) const;
  int colTitleTop(int band) const;
  int colTitleBottom(int band) const;
  int rowTitleLeft(int column) const;
  int rowTitleRight(int column) const;
  int titleHeight() const { return colTitleHeight + 2 * cellSize + 8; }
  int titleWidth() const { return rowTitle1Width + rowTitle2Width + 4; }
  int matrixWidth() const;
  int matrixHeight() const { return cellBottom(rowCount - 1); }
  // The first column (row) whose right (bottom) edge lies beyond the pixel; the count when none.
  int pixelToIndexX(int x) const;
  int pixelToIndexY(int y) const;
  bool isEnablePatch(int column, int row) const;

  // Whether the destinations run along the rows (ColToRow, OneToOne) or the columns (RowToCol).
  bool destinationsAreRows() const { return direction != ConnectDirection::RowToCol; }

  CPatchMatrix* owner;
  int cellSize = kDefaultCellSize;
  int colTitleHeight = kDefaultColTitleHeight;
  int rowTitle1Width = kDefaultRowTitle1Width;
  int rowTitle2Width = kDefaultRowTitle2Width;
  int colCount = 0;
  int rowCount = 0;
  int colCursor = 0;
  int rowCursor = 0;
  int savedColCursor = 0;
  ConnectDirection direction = ConnectDirection::RowToCol;
  std::vector<std::pair<int, int>> disabledCells;  // (row, column)
  int pairMode0 = 0;
  int pairMode1 = 0;
};
