// Operations of the meters, the undo history and the clipboard snapshots that are not built
// yet. They answer their neutral result: meters off and without tables, nothing recorded,
// nothing undone; an entry handed over is taken and freed.
#include <memapi/mem_api.h>

#include <QBuffer>

bool TMemAPI::isMeterOn() {
  return false;
}

void TMemAPI::setMeterOn(bool) {}

const quint16* TMemAPI::meterTable(int, int& maxIndex) const {
  maxIndex = 0;
  return nullptr;
}

void TMemAPI::reqMeterData(bool, TMemProxyBasic*, unsigned long, unsigned long, int) {}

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
