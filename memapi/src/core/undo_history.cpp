// TMemAPIBasic: the undo history of the parameter edits made on screen. An entry is a buffer of
// parameter records (TParamInfo, twelve bytes each on a data stream) holding the values some
// parameters had before an edit, in the order they are applied back.
#include <memapi/mem_api_basic.h>

#include <memapi/mem_api_basic_state.h>
#include <memapi/mem_proxy.h>
#include <memapi/param_info.h>

#include "core/gui_thread.h"

#include <guiserver/marshall_event.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QBuffer>
#include <QDataStream>

#include <utility>
#include <vector>

namespace {

constexpr QDataStream::Version kUndoStreamVersion = QDataStream::Qt_6_4;

void killUndo_bridge(QObject* target) {
  if (auto* api = qobject_cast<TMemAPIBasic*>(target)) api->killUndo();
}

// A new entry open for writing, with its stream's records written by fill.
template <class Fill>
QBuffer* makeEntry(Fill&& fill) {
  auto* entry = new QBuffer;
  entry->open(QIODevice::WriteOnly);
  {
    QDataStream stream(entry);
    stream.setVersion(kUndoStreamVersion);
    fill(stream);
  }
  entry->close();
  return entry;
}

// The records of an entry, up to the first that its bytes do not hold whole.
std::vector<TParamInfo> recordsOf(const QByteArray& bytes) {
  std::vector<TParamInfo> records;
  QDataStream stream(bytes);
  stream.setVersion(kUndoStreamVersion);
  TParamInfoReader record(nullptr);
  while (record.read(stream)) records.push_back(record);
  return records;
}

}  // namespace

QBuffer* TMemAPIBasic::save4undo(TMemProxy* proxy, unsigned long flags) {
  return makeEntry([&](QDataStream& stream) {
    if (proxy) proxy->copyParameters(stream, flags);
  });
}

QBuffer* TMemAPIBasic::save4undo(TMemProxy** proxies, int count, unsigned long flags) {
  return makeEntry([&](QDataStream& stream) {
    for (int i = 0; proxies && i < count && proxies[i]; ++i)
      proxies[i]->copyParameters(stream, flags);
  });
}

int TMemAPIBasic::pushUndoObject(std::unique_ptr<QBuffer> entry, bool toUndo, bool flushRedo,
                                 bool notify) {
  return pushUndoObject(entry.release(), toUndo, flushRedo, notify);
}

int TMemAPIBasic::pushUndoObject(QBuffer* entry, bool toUndo, bool flushRedo, bool notify) {
  std::unique_ptr<QBuffer> filed(entry);
  if (!filed) return 0;
  if (flushRedo) {
    m_d->m_redoStack.clear();
    Q_EMIT undoStackFlushRedo();
  }
  TUndoStack& target = toUndo ? m_d->m_undoStack : m_d->m_redoStack;
  int result = 1;
  // A control pressed again without a change files the same bytes: they take the old place.
  if (toUndo && !m_d->m_undoStack.empty() && m_d->m_undoStack.back()->data() == filed->data()) {
    m_d->m_undoStack.pop_back();
    result = 0;
  }
  target.push_back(std::move(filed));
  if (toUndo) Q_EMIT undoStackChange(true, notify);
  if (target.size() > kMaxUndoEntries) {
    target.erase(target.begin());
    Q_EMIT undoStackRebuild();
  }
  updateUndoItems();
  return result;
}

void TMemAPIBasic::performUndoRedo(bool undo) {
  TUndoStack& source = undo ? m_d->m_undoStack : m_d->m_redoStack;
  if (source.empty()) return;
  const std::unique_ptr<QBuffer> entry = std::move(source.back());
  source.pop_back();
  // Records of an element the model does not have are left out: nothing could apply them.
  std::vector<std::pair<int, TParamInfo>> records;
  for (const TParamInfo& record : recordsOf(entry->data())) {
    const int global = translateElementIndex(record.type, record.element);
    if (global >= 0) records.emplace_back(global, record);
  }
  // The values the entry replaces go on the other stack, without emptying the redo stack.
  QBuffer* counter = makeEntry([&](QDataStream& stream) {
    for (const auto& [global, record] : records) {
      TParamInfo now = record;
      now.value = static_cast<int32_t>(
          getIndParam(static_cast<unsigned long>(global), record.param, record.channel, 0));
      (void)TParamInfoWriter(now, &stream);
    }
  });
  (void)pushUndoObject(counter, !undo, false, true);
  if (undo) Q_EMIT undoStackChange(false, false);
  // A refused write leaves its parameter as it is; the other records still apply.
  for (const auto& [global, record] : records) {
    (void)setIndParam(global, record.param, record.channel, record.value, dirtyAllFlags(),
                      kPostToConsole);
    if (global == mem::kBackupKeySelect && record.param == mem::kKeySelectSelCh)
      emitChannelChanged();
  }
}

void TMemAPIBasic::killUndo() {
  if (!mainThreadRunning()) {
    // The stacks are the GUI thread's: the call goes there, once for a burst. While the memory
    // API goes away nothing is posted; the stacks go with it.
    if (terminating() || m_d->m_killUndoPending.exchange(true)) return;
    if (!memapi::postToGuiThread(new TMarshallEvent(this, killUndo_bridge)))
      m_d->m_killUndoPending = false;
    return;
  }
  m_d->m_killUndoPending = false;
  m_d->m_undoStack.clear();
  m_d->m_redoStack.clear();
  updateUndoItems();
  Q_EMIT undoStackRebuild();
}

TUndoStack* TMemAPIBasic::undoData() {
  return &m_d->m_undoStack;
}

TUndoStack* TMemAPIBasic::redoData() {
  return &m_d->m_redoStack;
}
