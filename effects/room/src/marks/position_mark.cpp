/*
 * Keeps the points of each mark in fixed arrays beside a fill count; readers test mark and index
 * against that count, and writers adjust it before emitting markChanged, so listeners already see
 * the new state.
 */
#include "position_mark.h"

CRoomERPositionMark m_positionMark;

namespace {

bool validMark(int m) { return m >= 0 && m < roomgeo::kMarkCount; }
size_t at(int i) { return static_cast<size_t>(i); }

}  // namespace

bool CRoomERPositionMark::holds(int m, int k) const {
  return validMark(m) && k >= 0 && k < markCount[at(m)];
}

int CRoomERPositionMark::getMarkCount(int m) const {
  return validMark(m) ? markCount[at(m)] : 0;
}

int CRoomERPositionMark::getMarkLR(int m, int k) const {
  return holds(m, k) ? markLR[at(m)][at(k)] : -1;
}

int CRoomERPositionMark::getMarkFR(int m, int k) const {
  return holds(m, k) ? markFR[at(m)][at(k)] : -1;
}

void CRoomERPositionMark::clearMark(int m) {
  // Resets the count alone: the old coordinates stay in the arrays, hidden by holds() until
  // setMark overwrites them from index 0.
  if (validMark(m)) markCount[at(m)] = 0;
  Q_EMIT markChanged(m);
}

void CRoomERPositionMark::setMark(int m, int lr, int fr) {
  if (validMark(m) && markCount[at(m)] < roomgeo::kMarkPoints) {
    const size_t k = at(markCount[at(m)]++);
    markLR[at(m)][k] = lr;
    markFR[at(m)][k] = fr;
  }
  Q_EMIT markChanged(m);
}
