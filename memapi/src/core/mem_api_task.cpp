// The change-dispatch task: its thread loop, and how the memory API creates, wakes and stops it.
#include <memapi/mem_api_task.h>

#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_basic_state.h>

#include "core/gui_thread.h"

#include <guiserver/marshall_event.h>

#include <QMutexLocker>

MemAPITask::MemAPITask(TMemAPIBasic* server) {
  assignServer(server, 0);
}

MemAPITask::~MemAPITask() {
  // The owner joins the thread first; a task destroyed running would be a fault of the owner.
  requestTermination();
  wait();
}

void MemAPITask::assignServer(TMemAPIBasic* api, int) {
  QMutexLocker guard(&m_mutex);
  m_memAPI = api;
  m_condition.wakeAll();
}

void MemAPITask::process(const UINT8*, int, UInt32) {}

void MemAPITask::requestTermination() {
  QMutexLocker guard(&m_mutex);
  m_stop = true;
  m_wakePending = true;
  m_condition.wakeAll();
}

void MemAPITask::wake() {
  QMutexLocker guard(&m_mutex);
  m_wakePending = true;
  m_condition.wakeAll();
}

bool MemAPITask::stopRequested() const {
  QMutexLocker guard(&m_mutex);
  return m_stop;
}

int MemAPITask::scanCount() const {
  QMutexLocker guard(&m_mutex);
  return m_scans;
}

void MemAPITask::run() {
  TMemAPIBasic* server;
  {
    QMutexLocker guard(&m_mutex);
    while (!m_memAPI && !m_stop) m_condition.wait(&m_mutex);
    m_wakePending = false;
    if (m_stop) return;
    server = m_memAPI;
  }
  std::vector<int> marked;
  for (;;) {
    // What other threads found goes first, in the order they found it.
    sendQueued();
    // Twice: the second pass picks up what element procs changed during the first. Each pass
    // visits only the elements marked since the last one.
    for (int pass = 0; pass < 2; ++pass) {
      marked.clear();
      server->takeMarkedElements(marked);
      for (const int global : marked) {
        if (stopRequested()) return;
        processSingleElement(global);
      }
    }
    sendQueued();
    QMutexLocker guard(&m_mutex);
    ++m_scans;
    // The flag is tested under the mutex the waker takes, so a wake between test and wait is
    // not lost.
    while (!m_wakePending && !m_stop) m_condition.wait(&m_mutex);
    m_wakePending = false;
    if (m_stop) return;
  }
}

// ---- The memory API's side ------------------------------------------------------------------

void notifyTaskObject_bridge(QObject* target, int global) {
  if (auto* api = qobject_cast<TMemAPIBasic*>(target)) api->createTaskAndProcess(global);
}

void TMemAPIBasic::notifyTaskObject(int global, bool direct) {
  (void)dispatchElement(global, direct, -1, -1);
}

bool TMemAPIBasic::dispatchElement(int global, bool direct, int param, int channel) {
  std::shared_ptr<MemAPITask> task;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    if (terminating()) return false;
    if (!m_d->m_task) {
      if (!direct) {
        memapi::postToGuiThread(new TMarshallEvent(this, notifyTaskObject_bridge, global));
        return false;
      }
      m_d->m_task = std::make_shared<MemAPITask>(this);
      m_d->m_task->start();
    }
    task = m_d->m_task;
  }
  // The observers are told without this lock (a caller may still hold it).
  const bool told = global >= 0 && task->processSingleElement(global, param, channel);
  task->wake();
  return told;
}

void TMemAPIBasic::createTaskAndProcess(int global) {
  (void)dispatchElement(global, true, -1, -1);
}

MemAPITask* TMemAPIBasic::memApiTask() const {
  QMutexLocker guard(&m_d->m_modelLock);
  return m_d->m_task.get();
}

std::shared_ptr<MemAPITask> TMemAPIBasic::memApiTaskRef() const {
  QMutexLocker guard(&m_d->m_modelLock);
  return m_d->m_task;
}

void TMemAPIBasic::terminateMemApiTaskObject() {
  std::shared_ptr<MemAPITask> task;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    task = std::move(m_d->m_task);
  }
  if (!task) return;
  // Joined outside the model lock: the task's scan takes that lock.
  task->requestTermination();
  task->wait();
}
