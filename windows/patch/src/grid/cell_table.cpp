/*
 * Maps destination lines to console parameters, and stored values to grid cells and back, from a
 * table of strings. parse fills the segments and rectangles, and the lookups then only read them.
 * A value reaches its cell in two steps: val2pos closes the gaps left by masked values, then
 * adjustPosition opens gaps for blanks and applies a translation. cellToValue undoes these steps
 * in reverse order. A rectangle acts only on the destinations it covers, so two lines of one grid
 * can map differently.
 */
#include "cell_table.h"

namespace {

constexpr int kRectFields = 5;
constexpr int kTransFields = 6;
constexpr int kSegmentFields = 5;

// The range of a rectangle on the destination axis and on the value axis.
struct Axes {
  int destFirst, destLast, valueFirst, valueLast, length;
};

// Both ends of a range are inclusive: the rectangle 8;0;4;2, not vertical, covers destinations 0
// to 1 and values 8 to 11, with length 4.
Axes axesOf(const QRect& r, bool vertical) {
  // vertical: the value axis runs along the rows (y), the destinations are columns (x).
  if (vertical) return {r.x(), r.x() + r.width() - 1, r.y(), r.y() + r.height() - 1, r.height()};
  return {r.y(), r.y() + r.height() - 1, r.x(), r.x() + r.width() - 1, r.width()};
}

bool covers(const Axes& a, int d) {
  return d >= a.destFirst && d <= a.destLast;
}

QRect rectOf(const QStringList& f) {
  return QRect(TCellTable::number(f[1]), TCellTable::number(f[2]), TCellTable::number(f[3]),
               TCellTable::number(f[4]));
}

}  // namespace

int TCellTable::number(const QString& field) {
  bool ok = false;
  const int v = field.trimmed().toInt(&ok, 10);
  return ok ? v : 0;
}

void TCellTable::clear() {
  m_segments.clear();
  m_masks.clear();
  m_blanks.clear();
  m_translations.clear();
}

void TCellTable::parse(const QStringList& entries, const Resolver& resolve) {
  clear();
  for (const QString& entry : entries) {
    const QStringList f = entry.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (f.isEmpty()) continue;
    const QString kind = f[0];
    if (kind == QLatin1String("MASK") || kind == QLatin1String("BLANK")) {
      if (f.size() < kRectFields) continue;
      (kind == QLatin1String("MASK") ? m_masks : m_blanks).push_back(rectOf(f));
    } else if (kind == QLatin1String("TRANS")) {
      if (f.size() < kTransFields) continue;
      m_translations.push_back({rectOf(f), number(f[5])});
    } else {
      if (f.size() < kSegmentFields) continue;
      MatrixCanvasElement s;
      s.channelStart = number(f[0]);
      s.channelCount = number(f[1]);
      const int p = number(f[3]);
      const int k = number(f[4]);
      QString address = f[2];
      if (k >= 1) address.replace(QLatin1String("%1"), QString::number(p));
      int global = -1, param = -1;
      // A failing resolver may have set one of the outputs, so both are reset. The segment is
      // still added, which keeps the line numbers of later segments in place.
      if (!resolve || !resolve(address, global, param)) global = param = -1;
      s.element = global;
      s.paramStart = param;
      s.paramCount = k >= 1 ? k : 1;
      s.count = s.paramCount * s.channelCount;
      m_segments.push_back(s);
    }
  }
}

int TCellTable::destinationCount() const {
  int n = 0;
  for (const MatrixCanvasElement& s : m_segments) n += s.count;
  return n;
}

TDestination TCellTable::calculateRealIndex(int d) const {
  int base = 0;
  for (const MatrixCanvasElement& s : m_segments) {
    if (d >= base && d < base + s.count) {
      const int k = s.paramCount > 0 ? s.paramCount : 1;
      return {s.element, (d - base) % k + s.paramStart, (d - base) / k + s.channelStart};
    }
    base += s.count;
  }
  return {};
}

// With values 8 to 11 masked, value 9 has no position and value 14 becomes position 10.
int TCellTable::val2pos(int d, int value, bool vertical) const {
  int sum = 0;
  for (const QRect& m : m_masks) {
    const Axes a = axesOf(m, vertical);
    if (!covers(a, d)) continue;
    if (value >= a.valueFirst && value <= a.valueLast) return -1;
    if (value > a.valueLast) sum += a.length;
  }
  const int p = value - sum;
  return p < -1 ? -1 : p;
}

int TCellTable::pos2val(int d, int position, bool vertical) const {
  for (const QRect& m : m_masks) {
    const Axes a = axesOf(m, vertical);
    // The test sees the position as moved by earlier masks, so this undoes val2pos only when the
    // masks over a destination are listed in ascending order: with 8 to 11 masked, position 10
    // returns to 14.
    if (covers(a, d) && position >= a.valueFirst) position += a.length;
  }
  return position;
}

int TCellTable::adjustPosition(int d, int p, bool vertical, bool toCell) const {
  if (toCell) {
    for (const QRect& b : m_blanks) {
      const Axes a = axesOf(b, vertical);
      if (covers(a, d) && p >= a.valueFirst) p += a.length;
    }
    for (const MatrixCanvasOffset& t : m_translations) {
      const Axes a = axesOf(t.rect, vertical);
      if (covers(a, d) && p >= a.valueFirst && p <= a.valueLast) return p + t.offset;
    }
    return p;
  }
  for (const MatrixCanvasOffset& t : m_translations) {
    const Axes a = axesOf(t.rect, vertical);
    if (covers(a, d) && p >= a.valueFirst + t.offset && p <= a.valueLast + t.offset) {
      p -= t.offset;
      break;
    }
  }
  int skipped = 0;
  for (const QRect& b : m_blanks) {
    const Axes a = axesOf(b, vertical);
    // Here p is still a cell, so blanks are compared with it unshifted: with cells 4 and 5 blank,
    // position 4 goes to cell 6, and cell 6 returns to 4.
    if (covers(a, d) && a.valueFirst <= p) skipped += a.length;
  }
  return p - skipped;
}

int TCellTable::valueToCell(int d, int value, bool vertical) const {
  const int p = val2pos(d, value, vertical);
  if (p < 0) return -1;
  return adjustPosition(d, p, vertical, true);
}

int TCellTable::cellToValue(int d, int cell, bool vertical) const {
  return pos2val(d, adjustPosition(d, cell, vertical, false), vertical);
}
