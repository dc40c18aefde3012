// The UI state: recording the open windows, their records in the document, and reopening them.
#include "core/ui_state.h"

#include <memapi/document_stream.h>
#include <memapi/editor_windows.h>
#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_basic_state.h>
#include <memapi/persist_private_data.h>

#include "core/gui_thread.h"

#include <guiserver/marshall_event.h>

#include <QBuffer>
#include <QDataStream>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMutexLocker>
#include <QWidget>

namespace {

// The name of a window without one.
constexpr char kUnnamedWindow[] = "how bizare;0";

// The window property by window class; every other window answers effectUnitId.
struct PropertyRow {
  const char* windowClass;
  const char* property;
};
constexpr PropertyRow kWindowProperties[] = {
    {"MainMixerLayerWindow", "layerId"},
    {"SelectedChannel", "channelId"},
};
// Used for a window class that has no row in the table above.
constexpr char kDefaultProperty[] = "effectUnitId";

// The four fields must be read in the order writeRecord puts them out; the first that fails ends
// the read.
bool readRecord(QDataStream& s, TEditorUIState::Record& r) {
  return memapi::readDocumentVariant(s, r.identifier) &&
         memapi::readDocumentVariant(s, r.geometry) && memapi::readDocumentVariant(s, r.data) &&
         memapi::readDocumentVariant(s, r.property);
}

void writeRecord(QDataStream& s, const TEditorUIState::Record& r) {
  s << r.identifier << r.geometry << r.data << r.property;
}

// A widget that was never shown is hidden as well, but without the explicit mark, so it still
// counts as open.
bool explicitlyHidden(const QWidget* w) {
  return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Reads records from bytes up to the terminator (not included) or the end.
std::vector<TEditorUIState::Record> decode(const QByteArray& bytes) {
  std::vector<TEditorUIState::Record> out;
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  QDataStream s(&buffer);
  memapi::pinDocumentStream(s);
  while (!s.atEnd()) {
    TEditorUIState::Record r;
    // An invalid identifier marks the terminator. A damaged record also ends the list, and the
    // records before it are kept.
    if (!readRecord(s, r) || !r.identifier.isValid()) break;
    out.push_back(r);
  }
  return out;
}

void openPendingEditorWindows_bridge(QObject* target) {
  if (auto* state = qobject_cast<TEditorUIState*>(target)) state->openPendingEditorWindows();
}

}  // namespace

TEditorUIState::TEditorUIState() {
  initUIState();
}

// A default record has an invalid identifier, so the new buffer holds just the terminator and
// decodes to no windows. m_buffer is replaced only after the write succeeded.
bool TEditorUIState::initUIState() {
  QByteArray fresh;
  QBuffer buffer(&fresh);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QDataStream s(&buffer);
  memapi::pinDocumentStream(s);
  writeRecord(s, Record{});
  if (s.status() != QDataStream::Ok) return false;
  m_buffer = fresh;
  return true;
}

void TEditorUIState::updateUIState() {
  if (!m_api) return;
  QMutexLocker guard(&m_api->modelLock());
  // Windows still waiting to be reopened are dropped; an event already posted for them then finds
  // an empty list.
  m_pending.clear();
  QByteArray fresh;
  QBuffer buffer(&fresh);
  buffer.open(QIODevice::WriteOnly);
  QDataStream s(&buffer);
  memapi::pinDocumentStream(s);
  if (QMdiArea* area = m_api->workspace()) {
    // Stacking order puts the topmost window last, and reopening follows the same order.
    for (QMdiSubWindow* frame : area->subWindowList(QMdiArea::StackingOrder))
      if (frame->widget() && !explicitlyHidden(frame)) saveEditorWindowInfo(frame->widget(), s);
    // The stereo master panel is a dock window outside the workspace.
    for (QWidget* w : m_api->editorList()) {
      if (w && memapi::isEditorOfClass(w, "StereoTool")) {
        saveEditorWindowInfo(w, s);
        break;
      }
    }
  }
  // Written even when no window was recorded, since readers take it as the end of the list.
  writeRecord(s, Record{});
  m_buffer = fresh;
}

void TEditorUIState::saveEditorWindowInfo(QWidget* w, QDataStream& s) const {
  if (!w || explicitlyHidden(w)) return;
  Record r;
  QString name = w->objectName();
  if (name.isEmpty()) name = QString::fromLatin1(kUnnamedWindow);
  const qsizetype semicolon = name.indexOf(QLatin1Char(';'));
  // An object name ending in ";12" after its first semicolon gives "12". Without a semicolon the
  // identifier is an empty string, which is still a valid variant and so does not end the list; on
  // reopening it converts to 0.
  r.identifier = semicolon < 0 ? QString() : name.mid(semicolon + 1);
  const QWidget* frame = w->parentWidget() ? w->parentWidget() : w;
  QRect geometry(frame->pos(), frame->size());
  if (memapi::isEditorOfClass(w, "StereoTool")) {
    // Position and height come from the direct parent, but the width comes from the enclosing dock
    // window, if there is one.
    const QWidget* dock = w;
    while (dock && !qobject_cast<const QDockWidget*>(dock)) dock = dock->parentWidget();
    if (dock) geometry.setWidth(dock->width());
  }
  r.geometry = geometry;
  // A window without this interface leaves the data field invalid.
  if (auto* keeper = dynamic_cast<IPersistPrivateData*>(w)) keeper->ppd_save(r.data);
  r.property = saveEditorWindowInfoProperty(w);
  writeRecord(s, r);
}

QVariant TEditorUIState::saveEditorWindowInfoProperty(QWidget* w) const {
  if (!w) return QVariant();
  const char* property = kDefaultProperty;
  for (const PropertyRow& row : kWindowProperties)
    if (memapi::isEditorOfClass(w, row.windowClass)) property = row.property;
  return w->property(property);
}

// Writes the windows as last recorded, not as they are now, so updateUIState must run first to
// capture the current ones.
long TEditorUIState::saveViaStream(QDataStream& out) {
  if (!m_api) return memapi::kResultFailure;
  QMutexLocker guard(&m_api->modelLock());
  m_pending.clear();
  if (m_buffer.isEmpty() && !initUIState()) return memapi::kResultFailure;
  QBuffer buffer(&m_buffer);
  if (!buffer.open(QIODevice::ReadOnly)) return memapi::kResultFailure;
  QDataStream from(&buffer);
  memapi::pinDocumentStream(from);
  return copyStream(from, out);
}

long TEditorUIState::loadViaStream(QDataStream& in) {
  if (!m_api) return memapi::kResultFailure;
  QMutexLocker guard(&m_api->modelLock());
  m_pending.clear();
  QByteArray fresh;
  QBuffer buffer(&fresh);
  if (!buffer.open(QIODevice::WriteOnly)) return memapi::kResultFailure;
  QDataStream to(&buffer);
  memapi::pinDocumentStream(to);
  // Copying into a separate buffer first keeps the recorded windows when the stream turns out
  // damaged; the pending list is already cleared by then.
  if (copyStream(in, to) != memapi::kResultOk) return memapi::kResultFailure;
  m_buffer = fresh;
  return memapi::kResultOk;
}

// Copies record by record and stops right behind the terminator, leaving the source at whatever
// follows it in the document. Two windows mean three records copied. After a failure the target
// may hold part of the list.
long TEditorUIState::copyStream(QDataStream& from, QDataStream& to) const {
  for (;;) {
    if (!from.device() || from.atEnd()) break;
    Record r;
    if (!readRecord(from, r)) return memapi::kResultFailure;
    writeRecord(to, r);
    // Tested after writing, so the terminator itself is already in the copy.
    if (!r.identifier.isValid()) return to.status() == QDataStream::Ok ? 0 : memapi::kResultFailure;
  }
  // Records without their terminator: the copy gets one, so what follows it in a document is
  // never taken for a window.
  writeRecord(to, Record{});
  return to.status() == QDataStream::Ok ? memapi::kResultOk : memapi::kResultFailure;
}

bool TEditorUIState::isEmpty() const {
  if (!m_api) return true;
  QMutexLocker guard(&m_api->modelLock());
  if (m_buffer.isEmpty()) return true;
  return decode(m_buffer).empty();
}

// Puts the decoded records in m_pending and posts the opening to the GUI thread. If posting fails,
// they are opened directly, provided mainThreadRunning() holds; otherwise they stay pending.
void TEditorUIState::openEditorWindows() {
  if (!m_api) return;
  {
    QMutexLocker guard(&m_api->modelLock());
    m_pending.clear();
    for (const Record& r : decode(m_buffer)) m_pending.push_back(r);
  }
  if (!memapi::postToGuiThread(new TMarshallEvent(this, openPendingEditorWindows_bridge)) &&
      mainThreadRunning())
    openPendingEditorWindows();
}

void TEditorUIState::openPendingEditorWindows() {
  if (!m_api) return;
  std::deque<Record> records;
  {
    QMutexLocker guard(&m_api->modelLock());
    // Swapping the list out lets the windows open after this method has released the lock, and a
    // second event finds nothing to open twice. Without a workspace the records taken here are
    // discarded.
    records.swap(m_pending);
  }
  if (!m_api->workspace()) return;
  for (const Record& r : records) {
    const int id = r.identifier.toString().toInt();  // not a number: 0, which opens nothing
    const QRect geometry = r.geometry.toRect();
    // -1 stands for a record without a property; a valid value that is not a number becomes 0.
    const int property = r.property.isValid() ? r.property.toInt() : -1;
    QWidget* window = m_api->open_any_editor(static_cast<TMemAPIBasic::EEditorIdentifier>(id),
                                             &geometry, property);
    // The cast gives null for a null window as well, so an editor that did not open is skipped.
    if (auto* keeper = dynamic_cast<IPersistPrivateData*>(window)) keeper->ppd_load(r.data);
  }
}

QByteArray TEditorUIState::buffer() const {
  if (!m_api) return m_buffer;
  QMutexLocker guard(&m_api->modelLock());
  return m_buffer;
}

// Decodes a copy of the buffer, so the lock is held just for taking that copy.
std::vector<TEditorUIState::Record> TEditorUIState::records() const {
  return decode(buffer());
}

std::vector<TEditorUIState::Record> TEditorUIState::pending() const {
  if (!m_api) return {m_pending.begin(), m_pending.end()};
  QMutexLocker guard(&m_api->modelLock());
  return {m_pending.begin(), m_pending.end()};
}

// ---- The memory API's side --------------------------------------------------------------------

namespace {

void reopenSavedEditorWindows_bridge(QObject* target) {
  // The event may arrive during shutdown, so termination is checked when it runs, not when it is
  // posted.
  if (auto* api = qobject_cast<TMemAPIBasic*>(target))
    if (!api->terminating()) api->reopenSavedEditorWindows();
}

}  // namespace

int TMemAPIBasic::updateUIState() {
  // Without a workspace the recorder would replace its buffer with an empty list; skipping it
  // keeps the windows recorded earlier.
  if (workspace()) m_d->m_uiState->updateUIState();
  return 0;
}

// False means there are no recorded windows to reopen. True means reopening was requested, not
// that any window has opened.
bool TMemAPIBasic::triggerSavedUILoading() {
  if (m_d->m_uiState->isEmpty()) return false;
  if (!memapi::postToGuiThread(new TMarshallEvent(this, reopenSavedEditorWindows_bridge)) &&
      mainThreadRunning())
    reopenSavedEditorWindows();
  return true;
}

bool TMemAPIBasic::reopenSavedEditorWindows() {
  if (!workspace()) return false;
  // The current editors are closed before the recorded ones are queued, so the two sets do not
  // mix.
  closeAllEditors();
  m_d->m_uiState->openEditorWindows();
  return true;
}
