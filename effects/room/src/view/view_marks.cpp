// The view's part in the position marks: storing the selection into the module's store, and
// which marks it shows (off, lit, or lit and highlighted).
#include "position_view.h"

#include "position_mark.h"

namespace {

// Every index passes through here before it reaches the flag arrays, so a mark outside 0 to
// kMarkCount - 1 reads as unlit and the light methods ignore it.
bool validMark(int m) { return m >= 0 && m < roomgeo::kMarkCount; }
size_t at(int m) { return static_cast<size_t>(m); }

}  // namespace

int CRoomERPositionView::getMarkCount(int m) const { return m_positionMark.getMarkCount(m); }
int CRoomERPositionView::getMarkLR(int m, int k) const { return m_positionMark.getMarkLR(m, k); }
int CRoomERPositionView::getMarkFR(int m, int k) const { return m_positionMark.getMarkFR(m, k); }

bool CRoomERPositionView::isMarkLit(int m) const { return validMark(m) && markLit[at(m)]; }

bool CRoomERPositionView::isMarkHighlighted(int m) const {
  return validMark(m) && markHighlighted[at(m)];
}

// clearMark runs before the loop even when no point is selected, so storing an empty selection
// still reaches the store.
void CRoomERPositionView::setMark(int m) {
  m_positionMark.clearMark(m);
  for (const roomgeo::GeoPoint& p : m_model.selectedMarkPoints()) m_positionMark.setMark(m, p.x, p.y);
}

void CRoomERPositionView::markChange(int m) {
  update();
  Q_EMIT markChanged(m);
}

void CRoomERPositionView::lightsOffMark(int m) {
  if (!validMark(m) || !markLit[at(m)]) return;
  markLit[at(m)] = false;
  markHighlighted[at(m)] = false;
  update();
}

// A mark already lit and plain is left alone without a repaint. A highlighted one passes the check
// and drops back to plain, so this call also ends a highlight.
void CRoomERPositionView::lightsOnMark(int m) {
  if (!validMark(m) || (markLit[at(m)] && !markHighlighted[at(m)])) return;
  markLit[at(m)] = true;
  markHighlighted[at(m)] = false;
  update();
}

void CRoomERPositionView::highlightMark(int m) {
  if (!validMark(m)) return;
  // Both flags are needed, because drawMarks skips a mark that is not lit before it looks at the
  // highlight.
  markLit[at(m)] = true;
  markHighlighted[at(m)] = true;
  update();
}
