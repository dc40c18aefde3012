// The change dispatch of one element: its marks taken, the observers of every changed parameter
// told, and the marked values sent to the console from the task's thread.
#include <memapi/mem_api_task.h>

#include <memapi/mem_api_basic.h>
#include <memapi/named_address.h>

#include "core/observer_proxy.h"

#include <QMutexLocker>

#include <vector>

namespace {

// One changed parameter as the element's marks showed it.
struct TFoundChange {
  int param;
  int channel;
  bool send;
  long value;
};

}  // namespace

void MemAPITask::processSingleElement(int global) {
  (void)processSingleElement(global, -1, -1);
}

bool MemAPITask::processSingleElement(int global, int watchParam, int watchChannel) {
  TMemAPIBasic* server;
  {
    QMutexLocker guard(&m_mutex);
    if (m_stop) return false;
    server = m_memAPI;
  }
  if (!server || global < 0) return false;
  const unsigned long show = server->lcdFlags();
  const unsigned long sendMark = server->mdFlags();
  const auto g = static_cast<unsigned long>(global);

  // The marks are tested and cleared under the model lock, so that each one is found once,
  // whichever thread looks; the observers are told and the messages sent after it.
  std::vector<TFoundChange> found;
  {
    QMutexLocker model(&server->modelLock());
    if (!server->getElementDirty(g, show | sendMark)) return false;
    const int params = server->getNumParams(g);
    const int channels = server->getNumChannels(g);
    for (int p = 0; p < params; ++p) {
      for (int c = 0; c < channels; ++c) {
        if (stopRequested()) return false;
        const auto up = static_cast<unsigned long>(p);
        const bool send = server->getIndParamDirty(g, up, c, sendMark, 1);
        const bool shown = server->getIndParamDirty(g, up, c, show, 1);
        if (send || shown)
          found.push_back({p, c, send, send ? server->getIndParamDirectMemAPI(g, up, c, 0) : 0});
      }
    }
  }

  const bool onTaskThread = QThread::currentThread() == this;
  bool told = false;
  bool queued = false;
  for (const TFoundChange& change : found) {
    alertProxy(global, change.param, change.channel);
    if (change.param == watchParam && change.channel == watchChannel) told = true;
    if (!change.send) continue;
    const TQueuedChange message{global, change.param, change.channel, change.value};
    if (onTaskThread) {
      send(message);
    } else {
      QMutexLocker guard(&m_mutex);
      m_queue.push_back(message);
      queued = true;
    }
  }
  if (queued) wake();
  return told;
}

bool MemAPITask::alertProxy(int global, int param, int channel) {
  TMemAPIBasic* server;
  {
    QMutexLocker guard(&m_mutex);
    if (m_stop) return false;  // a task being ended tells nobody
    server = m_memAPI;
  }
  if (!server) return false;
  const unsigned long key = memapi::buildUniqueKey(static_cast<uint32_t>(global), param,
                                                   static_cast<uint32_t>(channel));
  // Off the GUI thread the lock is held while the proxy is activated: the registry frees its
  // proxies (at termination, on the GUI thread) only under that lock.
  QMutexLocker model(mainThreadRunning() ? nullptr : &server->modelLock());
  TObserverProxy* proxy = server->findObserver(key);
  if (proxy && !server->blocked()) proxy->activate(nullptr);
  return proxy != nullptr;
}

void MemAPITask::sendQueued() {
  std::vector<TQueuedChange> batch;
  {
    QMutexLocker guard(&m_mutex);
    batch.swap(m_queue);
  }
  for (const TQueuedChange& change : batch) {
    if (stopRequested()) return;
    send(change);
  }
}

void MemAPITask::send(const TQueuedChange& change) {
  TMemAPIBasic* server;
  {
    QMutexLocker guard(&m_mutex);
    server = m_memAPI;
  }
  if (server)
    (void)server->postParamChangeMIDImsg(static_cast<unsigned long>(change.global),
                                         static_cast<unsigned long>(change.param), change.channel,
                                         change.value);
}

// ---- The memory API's side ------------------------------------------------------------------

void TMemAPIBasic::trigerMemAPITask(int global, int param, int channel) {
  bool told = false;
  if (!terminating()) told = dispatchElement(global, false, param, channel);
  // The element's dispatch told the observers already when it found this parameter marked; a
  // write the element refused, or stored without a mark, is told here, so that a control shows
  // the model's value again.
  if (!told) alertThroughTask(global, param, channel);
}

void TMemAPIBasic::alertThroughTask(int global, int param, int channel) {
  if (const std::shared_ptr<MemAPITask> task = memApiTaskRef())
    task->alertProxy(global, param, channel);
}
