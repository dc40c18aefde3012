// CRoomERPositionMark: the ten position marks of the room editors, one store for the whole
// module (m_positionMark): every room editor of every effect unit sees the same marks, from the
// module's load to its unload. They are neither sent to the console nor saved.
//
// A mark (0 .. 9, labelled 1 .. 10 on its button) holds up to five room positions (left-right,
// front-rear, each 0 .. 126, 126 the front). Every change emits markChanged(mark); a mark
// number outside 0 .. 9 changes nothing but still emits. GUI thread only, without a lock.
#pragma once

#include "mark_geometry.h"

#include <QObject>

#include <array>

class CRoomERPositionMark : public QObject {
  Q_OBJECT
 public:
  CRoomERPositionMark() = default;

  // The number of points of mark m; 0 for another m.
  int getMarkCount(int m) const;
  // A coordinate of point k of mark m; -1 for a mark outside 0 .. 9 or a point the mark does
  // not hold.
  int getMarkLR(int m, int k) const;
  int getMarkFR(int m, int k) const;
  // Empties mark m, then emits markChanged(m).
  void clearMark(int m);
  // Appends a point to mark m unless it holds five already, then emits markChanged(m).
  void setMark(int m, int lr, int fr);

 Q_SIGNALS:
  void markChanged(int mark);

 private:
  // Whether mark m exists and holds a point k.
  bool holds(int m, int k) const;

  std::array<int, roomgeo::kMarkCount> markCount{};
  std::array<std::array<int, roomgeo::kMarkPoints>, roomgeo::kMarkCount> markLR{};
  std::array<std::array<int, roomgeo::kMarkPoints>, roomgeo::kMarkCount> markFR{};
};

// The module's one mark store.
extern CRoomERPositionMark m_positionMark;
