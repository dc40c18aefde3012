// The change dispatch of one element: its marks taken, the observers of every changed parameter
// told, and the marked values sent to the console from the task's thread.
#include <memapi/mem_api_task.h>

#include <memapi/mem_api_basic.h>
#include <memapi/named_address.h>

#include "core/observer_proxy.h"

#include <QMutexLocker>

#include <vector>

void MemAPITask::processSingleElement(int global) {
  (void)processSingleElement(global, -1, -1);
}

bool MemAPITask::processSingleElement(int global, int watchParam, int watchChannel) {
  TMemAPIBasic* server = activeServer();
  if (!server || global < 0) return false;
  // The marks are taken at once under the model lock, so that each one is found once, whichever
  // thread looks; the observers are told and the messages sent after it.
  std::vector<TMemAPIBasic::TMarkedCell> found;
  server->takeMarkedCells(static_cast<unsigned long>(global), server->lcdFlags(),
                          server->mdFlags(), found);
  if (found.empty()) return false;

  const bool told = alertProxies(server, global, found, watchParam, watchChannel);
  if (QThread::currentThread() == this) {
    for (const TMemAPIBasic::TMarkedCell& change : found) {
      if (change.send) send(server, {global, change.param, change.channel, change.value});
    }
    return told;
  }
  bool queued = false;
  {
    QMutexLocker guard(&m_mutex);
    for (const TMemAPIBasic::TMarkedCell& change : found) {
      if (!change.send) continue;
      m_queue.push_back({global, change.param, change.channel, change.value});
      queued = true;
    }
  }
  if (queued) wake();
  return told;
}

TMemAPIBasic* MemAPITask::activeServer() const {
  QMutexLocker guard(&m_mutex);
  return m_stop ? nullptr : m_memAPI;  // a task being ended tells nobody
}

bool MemAPITask::alertProxies(TMemAPIBasic* server, int global,
                              const std::vector<TMemAPIBasic::TMarkedCell>& cells, int watchParam,
                              int watchChannel) {
  // Off the GUI thread the lock is held while the proxies are activated: the registry frees its
  // proxies (at termination, on the GUI thread) only under that lock.
  QMutexLocker model(mainThreadRunning() ? nullptr : &server->modelLock());
  const bool blocked = server->blocked();
  bool told = false;
  for (const TMemAPIBasic::TMarkedCell& change : cells) {
    const unsigned long key = memapi::buildUniqueKey(static_cast<uint32_t>(global), change.param,
                                                     static_cast<uint32_t>(change.channel));
    if (TObserverProxy* proxy = server->findObserver(key); proxy && !blocked)
      proxy->activate(nullptr);
    if (change.param == watchParam && change.channel == watchChannel) told = true;
  }
  return told;
}

bool MemAPITask::alertProxy(int global, int param, int channel) {
  TMemAPIBasic* server = activeServer();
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
  TMemAPIBasic* server;
  {
    QMutexLocker guard(&m_mutex);
    batch.swap(m_queue);
    server = m_memAPI;
  }
  for (const TQueuedChange& change : batch) {
    if (stopRequested()) return;
    send(server, change);
  }
}

void MemAPITask::send(TMemAPIBasic* server, const TQueuedChange& change) {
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
