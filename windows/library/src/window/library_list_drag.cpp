// Rows dragged between the two lists of a library window and within one: starting the drag, the
// drop mark and auto-scroll timer, and what a drop means: a copy, a swap or an insert.
#include "window/library_list.h"

#include "window/library_messages.h"

#include <memapi/mem_api_basic.h>
#include <memapi/module_utilities.h>
#include <memapi/system_preferences.h>

#include <memory/result_codes.h>

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// How far the pointer moves with the button down before rows are dragged.
constexpr int kDragDistance = 2;
// The top and bottom pixels of a row in which a drop inserts.
constexpr int kInsertBand = 3;

// A local static is built on the first call, so the runner exists whenever it is first set or
// read. While it is empty, startRowDrag() runs the drag with QDrag::exec().
CLibraryList::TDragRunner& dragRunner() {
  static CLibraryList::TDragRunner runner;
  return runner;
}

CLibraryList::TPointerSource& pointerSource() {
  static CLibraryList::TPointerSource source;
  return source;
}

QPoint pointerPosition() {
  return pointerSource() ? pointerSource()() : QCursor::pos();
}

// Either source is enough: the modifiers carried by the event or the state the toolkit reports.
bool shiftHeld(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier) ||
         (NS_Utilities::modifierState() & NS_Utilities::kShiftButton);
}

}  // namespace

void CLibraryList::setDragRunner(TDragRunner runner) {
  dragRunner() = std::move(runner);
}

void CLibraryList::setPointerSource(TPointerSource source) {
  pointerSource() = std::move(source);
}

// ---- Starting ---------------------------------------------------------------------------------

void CLibraryList::mouseMoveEvent(QMouseEvent* e) {
  // The list box's own handling is not used: moving with the button down never extends the
  // selection.
  if (!m_dragArmed || !(e->buttons() & Qt::LeftButton)) return;
  const QPoint d = e->position().toPoint() - m_pressPosition;
  // Both axes must pass the limit test: a move of (2, 2) from the press starts nothing, a move of
  // (3, 0) starts the drag.
  if (std::abs(d.x()) <= kDragDistance && std::abs(d.y()) <= kDragDistance) return;
  startRowDrag();
}

void CLibraryList::startRowDrag() {
  // Disarmed before the drag runs, because exec() handles events until the drop and a further move
  // must not start a second drag.
  m_dragArmed = false;
  if (TMemAPIBasic* api = ::memAPI(this)) {
    const TMemAPIBasic::TModalDialog modal(*api);
    auto* rows = new QMimeData;
    // The drop handlers only ask whether there is text. The rows themselves are read from the
    // source list's selection at the drop.
    rows->setText(QString());
    QDrag drag(this);
    drag.setMimeData(rows);
    // Set for the length of the drag, so that qualifyingSource() can name the list when an event
    // has no source of its own.
    s_dragSource = this;
    if (dragRunner())
      dragRunner()(*this, drag);
    else
      drag.exec(Qt::CopyAction | Qt::MoveAction);
    s_dragSource = nullptr;
  }
  // Also reached after a cancelled drag, which brings no dropEvent(); the next timer tick then
  // removes a mark that is still shown.
  s_dragging = false;
  m_dragArmed = false;
}

// ---- Accepting ----------------------------------------------------------------------------------

CLibraryList* CLibraryList::qualifyingSource(const QDropEvent& e) const {
  QObject* source = e.source() ? e.source() : s_dragSource.data();
  auto* list = qobject_cast<CLibraryList*>(source);
  // Both lists of one library window share their panels' parent.
  if (!list || !list->parentWidget() || !parentWidget() ||
      list->parentWidget()->parentWidget() != parentWidget()->parentWidget())
    return nullptr;
  if (!viewport()->rect().contains(e.position().toPoint())) return nullptr;
  return list;
}

void CLibraryList::dragEnterEvent(QDragEnterEvent* e) {
  CLibraryList* source = qualifyingSource(*e);
  if (!source) {
    e->ignore();
    return;
  }
  // Only a drag within the same list can insert, and the timer tick reads this flag before it
  // tests the insert bands.
  m_dropSource = source == this;
  m_insert = false;
  s_dragging = true;
  if (e->mimeData()->hasText())
    e->acceptProposedAction();
  else
    e->ignore();
}

void CLibraryList::dragMoveEvent(QDragMoveEvent* e) {
  CLibraryList* source = qualifyingSource(*e);
  if (!source) {
    e->ignore();
    if (m_markShown) {
      m_markShown = false;
      repaintRow(0);
    }
    return;
  }
  m_dropSource = source == this;
  // Kept from the last move, so dropEvent() still swaps if Shift was held then but is not reported
  // with the drop.
  m_swap = shiftHeld(e->modifiers());
  repaintRow(m_markRow);
  if (e->mimeData()->hasText())
    e->acceptProposedAction();
  else
    e->ignore();
}

void CLibraryList::dragLeaveEvent(QDragLeaveEvent*) {
  eraseMark();
}

void CLibraryList::eraseMark() {
  m_dragArmed = false;
  m_markShown = false;
  repaintRows();
  // No row is -1, so the next tick sees a change and draws the mark again even over the same row.
  m_previousMarkRow = -1;
}

// ---- The drop mark --------------------------------------------------------------------------

void CLibraryList::dragTimerTick() {
  // The first tick after a drag clears what is left of the mark; later ticks find m_markShown
  // false and return at once.
  if (!s_dragging) {
    if (m_markShown) {
      m_markShown = false;
      repaintRow(count() - 1);
      repaintRows();
    }
    return;
  }
  const QPoint global = pointerPosition();
  const QPoint pos = viewport()->mapFromGlobal(global);
  const int r = rowAt(pos);
  if (r >= 0 && viewport()->rect().contains(pos)) {
    m_markRow = r;
    // A read-only row gets no mark, but its place is still recorded below.
    bool canShow = !lib_IsReadOnly(r);
    m_insert = false;
    if (m_dropSource) {
      const QRect place = rowRect(r);
      // For a row 20 pixels high with its top at 40, bottom() is 59: y 40 to 42 inserts before the
      // row, 57 to 59 after it, and 43 to 56 means a copy or swap. Below the last row the mark
      // becomes count().
      if (pos.y() < place.top() + kInsertBand) {
        m_insert = true;
      } else if (pos.y() >= place.bottom() - (kInsertBand - 1)) {
        m_insert = true;
        m_markRow = r + 1;
      }
    }
    // Protection refuses only a drop onto the row; an insert beside it may still be marked.
    if (!m_insert && lib_GetProtect(r)) canShow = false;
    // Repaints happen only when the place or the kind of mark changes, not on every tick.
    if (m_insert != m_previousInsert || m_markRow != m_previousMarkRow) {
      m_markShown = false;
      repaintRow(m_previousMarkRow);
      // An insert mark lies between two rows, so the row above is repainted as well.
      if (m_previousInsert) repaintRow(m_previousMarkRow - 1);
      if (canShow) {
        m_markShown = true;
        repaintRow(m_markRow);
        if (m_insert) repaintRow(m_markRow - 1);
      }
      m_previousInsert = m_insert;
      m_previousMarkRow = m_markRow;
    }
    m_hoveredRow = r;
  } else if (m_markShown) {
    repaintRow(m_previousMarkRow);
    repaintRow(m_previousMarkRow - 1);
    m_markShown = false;
    m_previousMarkRow = -1;
  }
  // Held above or below the list: it scrolls a line.
  QScrollBar* bar = verticalScrollBar();
  // In global coordinates, as the pointer is outside the list when it scrolls. Each tick moves the
  // bar one step, so the timer's interval sets the speed.
  const QRect area(mapToGlobal(QPoint(0, 0)), size());
  if (bar->isVisible() && global.x() > area.left() && global.x() < area.right()) {
    if (global.y() < area.top())
      bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (global.y() > area.bottom())
      bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
}

// ---- Dropping -------------------------------------------------------------------------------

void CLibraryList::dropEvent(QDropEvent* e) {
  CLibraryList* source = qualifyingSource(*e);
  m_dropSource = source == this;
  // The insert place is the one found by the last timer tick; the target of a copy or swap comes
  // from the drop's own position.
  const bool insert = m_insert;
  const int mark = m_markRow;
  const bool swap = m_swap || shiftHeld(e->modifiers());
  eraseMark();
  s_dragging = false;
  const int target = rowAt(e->position().toPoint());
  // A drop in the empty space under the last row does nothing, even if an insert was marked.
  if (!source || target < 0) return;
  e->acceptProposedAction();
  const TBusy busy(*this);
  if (!busy.taken()) return;
  if (insert && source == this)
    dropInsert(mark);
  else
    dropSwapCopy(source == this, target, swap);
}

void CLibraryList::dropInsert(int target) {
  if (!m_operator || !m_api || !m_api->actionPossible()) return;
  // The operator takes a first number and a count, which cannot describe a selection with gaps.
  if (!isContinuouslySelected()) {
    showLibErrMessage(librarywindow::kMsgSeparatedInsert);
    return;
  }
  const QVector<int> rows = selectedRows();
  if (rows.isEmpty()) return;
  const int first = rows.front(), n = int(rows.size());
  // The block would land where it is.
  if (first <= target && target <= first + n) return;
  const int from = m_operator->convertID(static_cast<unsigned short>(first));
  const int to = m_operator->convertID(static_cast<unsigned short>(target));
  if (m_operator->checkInsertLibrary(from, to, n) != 0) {
    showLibErrMessage(librarywindow::kMsgReadOnly);
    return;
  }
  showResult(m_operator->insertLibrary(from, to, n), false);
}

void CLibraryList::dropSwapCopy(bool fromItself, int target, bool swap) {
  // Rows from the other list are read through m_partner, not through the event's source.
  CLibraryList* sourceList = fromItself ? this : m_partner.data();
  if (!m_operator || !sourceList || !sourceList->libOperator() || !m_api ||
      !m_api->actionPossible())
    return;
  CLibOperatorBasic* source = sourceList->libOperator();
  const int dst = m_operator->convertID(static_cast<unsigned short>(target));
  const QVector<int> rows = sourceList->selectedRows();
  // Converted in place to library numbers; rows keeps the list positions, which are what target is
  // compared with.
  QVector<int> numbers = rows;
  source->convertID(numbers);

  short r = 0;
  if (swap) {
    if (rows.size() != 1) {
      showLibErrMessage(librarywindow::kMsgMultipleSwap);
      return;
    }
    if (fromItself && rows.front() == target) return;
    r = m_operator->checkSwapLibrary(source, numbers.front(), dst);
  } else {
    if (rows.isEmpty()) return;
    // Only the first row counts: rows 4 to 6 dropped on 4 do nothing, but dropped on 5 they go on
    // to the check.
    if (fromItself && rows.front() == target) return;
    r = m_operator->checkCopyLibrary(numbers, dst);
  }
  bool askStore = true;
  if (r == mem::kOutOfRange) {
    // The copy would run past the library's last number.
    if (!askYes(tr("Too many rows are selected. - Storing anyway ?"), true)) return;
    // The range check came back first, so read-only and protected targets are tested now, before
    // the numbers are cut to those that fit.
    r = m_operator->checkROnlyOrPro(numbers, dst);
    if (r == mem::kReadOnly || r == mem::kProtected) {
      showLibErrMessage(librarywindow::kMsgReadOnlyOrProtected);
      return;
    }
    m_operator->limitNumCopyLibrary(numbers, dst);
    // The user has just agreed to store, so the confirmation below is not asked as well.
    askStore = false;
    if (numbers.isEmpty()) return;
  }
  if (r == mem::kReadOnly || r == mem::kProtected || r == mem::kNotEnoughMemory) {
    showResult(r, false);
    return;
  }
  // Any other non-zero result of the check ends the drop without a message.
  if (r != 0) return;
  const bool confirm =
      m_api->preferences().getProperty(TSystemPreferences::kStoreConfirmation).toBool();
  if (!swap && askStore && confirm && !askYes(tr("Storing - Are you sure ?"), true))
    return;
  r = swap ? m_operator->swapLibrary(source, numbers.front(), dst)
           : m_operator->copyLibrary(source, numbers, dst);
  showResult(r, false);
}
