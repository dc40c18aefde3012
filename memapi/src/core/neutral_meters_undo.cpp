// Operations of the undo history that are not built yet. They answer their neutral result:
// nothing recorded, nothing undone; an entry handed over is taken and freed.
#include <memapi/mem_api.h>

#include <QBuffer>

void TMemAPIBasic::killUndo() {}

int TMemAPIBasic::pushUndoObject(QBuffer* entry, bool, bool, bool) {
  delete entry;
  return 0;
}

void TMemAPIBasic::performUndoRedo(bool) {}

TUndoStack* TMemAPIBasic::undoData() {
  return &m_undoStack;
}

TUndoStack* TMemAPIBasic::redoData() {
  return &m_redoStack;
}

QBuffer* TMemAPIBasic::save4undo(TMemProxy*, unsigned long) {
  return nullptr;
}

QBuffer* TMemAPIBasic::save4undo(TMemProxy**, int, unsigned long) {
  return nullptr;
}
