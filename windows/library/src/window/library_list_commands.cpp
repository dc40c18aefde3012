// The library list's commands: store, recall, clear, protect and undo of the selected rows.
#include "window/library_list.h"

#include "disk/library_disk_data.h"

// Stores the current data once, into the lowest selected row, then copies that entry to the
// others. With rows 2, 3 and 5 selected in internal mode, convertID turns the list into 3, 4 and
// 6, and entry 3 is the source.
void CLibraryList::lib_Store(unsigned long) {
  if (!m_operator) return;
  QVector<int> numbers = selectedRows();
  if (numbers.isEmpty()) return;
  if (!checkRecallStoreTarget()) return;
  const TBusy busy(*this);
  if (!busy.taken()) return;
  m_operator->convertID(numbers);
  const int first = numbers.front();
  // One undo step restores every row of one store.
  m_operator->startUndoMacroForReplaceRawData(nullptr);
  short r = m_operator->storeLibrary(static_cast<unsigned short>(first));
  // The copies are made only after a successful store; otherwise its result goes straight to
  // showResult.
  if (r == 0 && numbers.size() > 1)
    r = m_operator->duplicateLibrary(m_operator.get(), first, numbers);
  // The macro is closed before the message box can open.
  m_operator->endUndoMacroForReplaceRawData(nullptr);
  showResult(r, true);
}

void CLibraryList::lib_Recall(unsigned short row, unsigned long flags) {
  if (!m_operator) return;
  if (!checkRecallStoreTarget()) return;
  const TBusy busy(*this);
  if (!busy.taken()) return;
  showResult(m_operator->recallLibrary(m_operator->convertID(row), flags), false);
}

void CLibraryList::lib_Clear() {
  if (!m_operator) return;
  const TBusy busy(*this);
  if (!busy.taken()) return;
  m_operator->startUndoMacroForReplaceRawData(nullptr);
  // The range is evaluated once, so the loop works on the rows selected at its start.
  for (int r : selectedRows()) lib_Clear(r);
  m_operator->endUndoMacroForReplaceRawData(nullptr);
}

void CLibraryList::lib_SetProtect(bool on) {
  if (!m_operator) return;
  const TBusy busy(*this);
  if (!busy.taken()) return;
  // The undo step is grouped by the document here, so without a document the rows change
  // ungrouped.
  if (m_document) m_document->startUndoMacro();
  for (int r : selectedRows()) lib_SetProtect(r, on);
  if (m_document) m_document->endUndoMacro();
}

void CLibraryList::lib_Undo() {
  if (!m_document || !m_document->hasUndo()) return;
  const TBusy busy(*this);
  if (!busy.taken()) return;
  m_document->UndoCurrentDisk();
}
