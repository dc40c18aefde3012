// The library list under the user's hands: keys, focus, presses and releases, the title editor
// and the patch link pop-up.
#include "window/library_list.h"

#include "window/lib_title_edit.h"
#include "window/library_panel.h"

#include <memapi/mem_api_basic.h>
#include <memapi/module_utilities.h>

#include <widgets/popup.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int kOutputPopupX = 309;
constexpr int kInputPopupX = 259;
// Compared with the parent's object name in paintEvent(), so a panel with another name never
// reports from there.
constexpr char kConsolePanelName[] = "librarypanel_right";

}  // namespace

// ---- Keys and focus -------------------------------------------------------------------------

bool CLibraryList::event(QEvent* e) {
  // Tab goes to the partner list, before the focus chain takes it.
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    // Handled in event() because QWidget moves the focus on Tab before keyPressEvent() is called.
    // The key is consumed even without a partner.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      if (m_partner) m_partner->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return QListWidget::event(e);
}

void CLibraryList::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (m_partner) m_partner->setFocus(Qt::TabFocusReason);
      return;
    // Swallowed, so the list widget's own handling of Space never changes the selection.
    case Qt::Key_Space:
      return;
    default:
      QListWidget::keyPressEvent(e);
  }
}

void CLibraryList::focusInEvent(QFocusEvent* e) {
  Q_EMIT getFocus(true);
  QListWidget::focusInEvent(e);
  viewport()->update();
}

void CLibraryList::focusOutEvent(QFocusEvent* e) {
  Q_EMIT getFocus(false);
  QListWidget::focusOutEvent(e);
  viewport()->update();
}

// Painting also reports: each repaint of the focused console list sends the protect state again,
// so a change that redraws the list reaches the button without a signal of its own.
void CLibraryList::paintEvent(QPaintEvent* e) {
  QListWidget::paintEvent(e);
  // The window's PROTECT button follows the console list's first selected row.
  const QVector<int> rows = selectedRows();
  if (rows.isEmpty() || !hasFocus() || !parentWidget() ||
      parentWidget()->objectName() != QLatin1String(kConsolePanelName))
    return;
  if (auto* panel = qobject_cast<CLibraryPanel*>(parentWidget()))
    panel->emitUpdateProtectControl(getItemType(rows.front()) == kItemProtected);
}

void CLibraryList::resizeEvent(QResizeEvent* e) {
  QListWidget::resizeEvent(e);
  // The editor's width is derived from the viewport's, so it has to follow each resize.
  sizeTitleEditor();
  viewport()->update();
}

// ---- Presses and releases ---------------------------------------------------------------------

bool CLibraryList::shiftOrControl(Qt::KeyboardModifiers modifiers) const {
  const int state = NS_Utilities::modifierState();
  return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) != 0 ||
         (state & (NS_Utilities::kShiftButton | NS_Utilities::kControlButton)) != 0;
}

void CLibraryList::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    QListWidget::mousePressEvent(e);
    return;
  }
  const QPoint pos = e->position().toPoint();
  // mouseMoveEvent() measures the drag distance from this position, and a release counts as a
  // click only while the flag is set.
  m_dragArmed = true;
  m_pressPosition = pos;
  if (m_patchLinkShow) {
    const int r = rowAt(pos);
    m_clickedRow = r;
    // With the link columns shown, a press below the rows stops here, so the base class does not
    // see it and the selection stays.
    if (r < 0) return;
    if (pos.x() > kInputLinkColumn && isEnableChange(r)) {
      // Remembered with m_clickedRow, because patchSelected() runs later and has only the chosen
      // index to go by.
      m_linkColumnIn = pos.x() <= kOutputLinkColumn;
      const int link = m_linkColumnIn ? getPatchLinkIn(r) : getPatchLinkOut(r);
      m_patchPopup->move(m_linkColumnIn ? kInputPopupX : kOutputPopupX, rowRect(r).top() + 2);
      m_patchPopup->resize(m_patchPopup->width(), rowHeight());
      m_patchPopup->setSelectText(link);
      m_patchPopup->show();
      m_patchPopup->raise();
      m_patchPopup->dynamicPopup();
      // For the output column the release step runs at once. The position is in the link columns,
      // so it cannot open the title editor.
      if (!m_linkColumnIn) releaseHandling(pos, e->modifiers());
    }
  }
  QListWidget::mousePressEvent(e);
}

void CLibraryList::mouseReleaseEvent(QMouseEvent* e) {
  // After a double click the flag is already off, so its last release goes straight to the base
  // class and renames nothing.
  if (e->button() != Qt::LeftButton || !m_dragArmed) {
    QListWidget::mouseReleaseEvent(e);
    return;
  }
  m_dragArmed = false;
  s_dragging = false;
  const QPoint pos = e->position().toPoint();
  if (rowAt(pos) < 0) {
    m_clickedRow = -1;
    return;
  }
  releaseHandling(pos, e->modifiers());
  QListWidget::mouseReleaseEvent(e);
}

// The first click on row 4 finds another m_previousClickRow and only stores 4; the next release
// there finds 4 and opens the editor. Shift, Control, a multiple selection, a row that is not
// normal or a click in the link columns prevents it.
void CLibraryList::releaseHandling(const QPoint& pos, Qt::KeyboardModifiers modifiers) {
  const int r = rowAt(pos);
  m_clickedRow = r;
  if (r < 0) return;
  const bool inLinks = m_patchLinkShow && pos.x() > kInputLinkColumn;
  // A second, separate click on the only selected normal row renames it.
  if (numSelected() == 1 && !inLinks && r == m_previousClickRow && !shiftOrControl(modifiers) &&
      getItemType(r) == kItemNormal)
    enterTitleEdit(r);
  // A row that the click left unselected is not remembered, so renaming needs two clicks again.
  m_previousClickRow = item(r) && item(r)->isSelected() ? r : -1;
}

void CLibraryList::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    m_dragArmed = false;
    s_dragging = false;
  }
  QListWidget::mouseDoubleClickEvent(e);
}

// ---- The title editor ---------------------------------------------------------------------------

void CLibraryList::sizeTitleEditor() {
  if (!m_titleEdit) return;
  // With a viewport of 200 and an index column of 30 the editor is 168 wide; a very narrow list
  // gives 0 rather than a negative width.
  m_titleEdit->resize(std::max(0, viewport()->width() - m_indexWidth - 2),
                      QFontMetrics(m_titleEdit->font()).lineSpacing());
}

void CLibraryList::enterTitleEdit(int r) {
  if (!m_api || !m_api->actionPossible() || r < 0 || r >= count()) return;
  const QRect place = rowRect(r);
  // editCREnter() stores the text into this row, whatever row is current by then.
  m_clickedRow = r;
  sizeTitleEditor();
  m_titleEdit->move(place.left() + m_indexWidth + 2, place.top() + 2);
  // Set before the editor gets the focus, since editCREnter() and editFocusOut() do nothing
  // without it.
  m_editing = true;
  m_titleEdit->show();
  m_titleEdit->setText(lib_GetTitle(r));
  m_titleEdit->selectAll();
  m_titleEdit->setFocus(Qt::OtherFocusReason);
}

void CLibraryList::editCREnter() {
  if (!m_editing) return;
  // Read before hide(), which takes the focus away. Only an editor that had it gives it back to
  // the list, so a click elsewhere keeps the focus there.
  const bool hadFocus = m_titleEdit->hasFocus();
  // Hidden first: the focus loss that hiding causes stores nothing more.
  m_editing = false;
  const int r = m_clickedRow;
  const QString text = m_titleEdit->text();
  m_titleEdit->hide();
  // The list may have become shorter while the editor was open, so the row is tested again.
  if (r >= 0 && r < count() && currentRow() >= 0) lib_SetTitle(r, text);
  repaintRow(r);
  if (hadFocus) setFocus(Qt::OtherFocusReason);
}

// Losing the focus drops the typed text: unlike editCREnter(), nothing here calls lib_SetTitle().
void CLibraryList::editFocusOut() {
  if (!m_editing) return;
  m_editing = false;
  const bool hadFocus = m_titleEdit->hasFocus();
  m_titleEdit->hide();
  if (hadFocus) setFocus(Qt::OtherFocusReason);
}

// ---- The patch link pop-up ----------------------------------------------------------------------

void CLibraryList::patchSelected(int index) {
  // Row and column are those of the press that opened the pop-up; without a clicked row the choice
  // is dropped.
  if (m_clickedRow < 0) return;
  if (m_linkColumnIn)
    setPatchLinkIn(m_clickedRow, index);
  else
    setPatchLinkOut(m_clickedRow, index);
  repaintRow(m_clickedRow);
}

void CLibraryList::closedPatchPopup() {
  if (!m_patchPopup->isHidden()) m_patchPopup->hide();
}
