// The deferred fetches: library slots that the console stored by itself (a group store), and
// selections queued while a synchronisation ran, fetched later by one selective synchronisation
// each. The stack of selections and the timer are guarded by the extern-store mutex; the timer
// lives in the GUI thread.
#include <memapi/mem_api.h>

#include <memapi/mem_api_basic_state.h>

#include "core/gui_thread.h"

#include <guiserver/marshall_event.h>

#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

void TMemAPI::pushSelectiveGroupElement(int library, unsigned short slot) {
  if (terminating()) return;
  {
    QMutexLocker guard(&m_externMutex);
    const QChar letter = QLatin1Char(getBulkCategoryID(library));
    if (!m_externStack.empty()) {
      // A burst of stores gathers in the selection on top of the stack.
      (*m_externStack.back())[letter][slot] = true;
    } else {
      auto selection = std::make_unique<TSyncSelection>();
      (*selection)[letter][slot] = true;
      pushSelectiveDesc(std::move(selection));
      return;
    }
  }
  // Every store of the burst restarts the timer: the fetch comes after the last one.
  memapi::postToGuiThread(new TMarshallEvent(this, &TMemAPI::ExternStoreRestartTimer));
}

void TMemAPIBasic::pushSelectiveDesc(std::unique_ptr<TSyncSelection> selection) {
  pushSelectiveDesc(selection.release());
}

void TMemAPI::pushSelectiveDesc(TSyncSelection* selection) {
  if (!selection) return;
  std::unique_ptr<TSyncSelection> owned(selection);
  if (terminating()) return;
  {
    QMutexLocker guard(&m_externMutex);
    m_externStack.push_back(std::move(owned));
  }
  memapi::postToGuiThread(new TMarshallEvent(this, &TMemAPI::ExternStoreRestartTimer));
}

void TMemAPI::ExternStoreRestartTimer(QObject* target) {
  auto* api = qobject_cast<TMemAPI*>(target);
  if (!api || api->terminating()) return;
  QMutexLocker guard(&api->m_externMutex);
  if (api->m_externTimer) api->m_externTimer->start(durations().externStoreDelay);
}

void TMemAPI::externStoreProcess() {
  std::unique_ptr<TSyncSelection> selection;
  bool more = false;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    QMutexLocker externGuard(&m_externMutex);
    if (m_externStack.empty()) return;
    if (bulkTaskRunning() || m_d->m_syncWorker) {
      // Fetched once the synchronisation under way has ended.
      m_externTimer->start(durations().externStoreDelay);
      return;
    }
    selection = std::move(m_externStack.back());
    m_externStack.pop_back();
    more = !m_externStack.empty();
  }
  if (terminating()) return;
  // The synchronisation runs the GUI thread's events meanwhile: the memory API may go with them.
  const QPointer<TMemAPI> self(this);
  (void)selectiveSync(false, std::move(selection));
  if (!self || terminating()) return;
  ForceRecursiveUpdate(*this, nullptr);
  // One selection per expiry; the next one follows after the delay.
  if (more) ExternStoreRestartTimer(this);
}
