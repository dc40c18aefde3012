// The cell table of a patch grid: which console parameter each destination line is, and how a
// destination's stored source maps to the cell that shows it.
//
// A table is a list of strings, each split at ";" (empty fields dropped; numbers decimal, white
// space ignored, anything else 0):
//   "MASK;x;y;w;h"           values with no cell on the destinations covered
//   "BLANK;x;y;w;h"          cells with no value: disabled, and skipped by the positions
//   "TRANS;x;y;w;h;offset"   positions inside the rectangle move by offset along the value axis
//   "start;count;address;P;K" a segment of destinations: channels start … start + count − 1 of
//                            the address's element, K parameters each from P ("%1" in the
//                            address becomes P), or the address's own parameter when K < 1
// Entries with too few fields are skipped. Rectangles are in grid lines, x along the columns;
// the destination axis is the rows unless the value axis runs along them (vertical).
//
// A value is the stored parameter minus 1 (−1: no source); a position is a value with the masked
// values taken out; a cell is a line of the value axis. Plain data, any thread.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One destination segment.
struct MatrixCanvasElement {
  int count = 0;
  int channelStart = 0;
  int channelCount = 0;
  int element = -1;  // global element index
  int paramStart = 0;
  int paramCount = 1;
};

struct MatrixCanvasOffset {
  QRect rect;
  int offset = 0;
};

// The parameter a destination line stands for; element −1 for a line outside every segment.
struct TDestination {
  int element = -1;
  int param = -1;
  int channel = 0;
};

class TCellTable {
 public:
  // Resolves a named address to (global element, parameter); false when it names none.
  using Resolver = std::function<bool(const QString& address, int& global, int& param)>;

  // Empties the table and reads entries; a segment whose address does not resolve keeps its
  // lines but names element −1.
  void parse(const QStringList& entries, const Resolver& resolve);
  void clear();

  TDestination calculateRealIndex(int d) const;
  // The number of destination lines the segments give.
  int destinationCount() const;

  int val2pos(int d, int value, bool vertical) const;
  int pos2val(int d, int position, bool vertical) const;
  int adjustPosition(int d, int p, bool vertical, bool toCell) const;
  // The cell of a value (−1: none) and the value of a cell.
  int valueToCell(int d, int value, bool vertical) const;
  int cellToValue(int d, int cell, bool vertical) const;

  const std::vector<MatrixCanvasElement>& segments() const { return m_segments; }
  const std::vector<QRect>& masks() const { return m_masks; }
  const std::vector<QRect>& blanks() const { return m_blanks; }
  const std::vector<MatrixCanvasOffset>& translations() const { return m_translations; }

  // A number field as the grammar reads it.
  static int number(const QString& field);

 private:
  std::vector<MatrixCanvasElement> m_segments;
  std::vector<QRect> m_masks;
  std::vector<QRect> m_blanks;
  std::vector<MatrixCanvasOffset> m_translations;
};
