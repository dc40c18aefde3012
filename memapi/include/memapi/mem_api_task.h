// The change dispatch: a thread of its own that takes the marks of the elements that were marked,
// tells the observers of every changed parameter and sends what carries the send mark. It sleeps until
// woken; whoever changes the model wakes it (TMemAPIBasic::notifyTaskObject, or wake() directly
// after a bulk store). The memory API creates it on first use and owns it.
//
// Threads: run() on the task's thread; wake(), requestTermination() and processSingleElement()
// from any thread. Every message goes out from the task's thread, which holds no lock while it
// writes: processSingleElement() on another thread (whose caller may hold the model lock) takes
// the marks and tells the observers at once, and queues the messages for the task to send.
#pragma once

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <vector>

class TMemAPIBasic;

class MemAPITask : public QThread, public TMemProxyBasic {
  Q_OBJECT
 public:
  explicit MemAPITask(TMemAPIBasic* server);
  ~MemAPITask() override;

  // Sets the stop and wake flags and wakes the task; its loop ends at the next test.
  void requestTermination();
  // Sets the wake flag and wakes the task for another scan.
  void wake();
  bool stopRequested() const;

  void assignServer(TMemAPIBasic* api, int channel) override;
  void process(const UINT8* data, int action, UInt32 extra) override;

  // Tells the observers of every changed parameter of one element and sends the marked ones;
  // each mark is taken (tested and cleared under the model lock) by one caller only.
  void processSingleElement(int global);
  // The same; answers whether the observers of (param, channel) of the element were told.
  bool processSingleElement(int global, int param, int channel);
  // Activates the observer proxy of one key unless notifications are blocked; answers whether a
  // proxy is registered under the key.
  bool alertProxy(int global, int param, int channel);

  // Scans completed since the start (two passes over the marked elements make one scan).
  int scanCount() const;

 protected:
  void run() override;

 private:
  // A parameter change message found on another thread, sent by the task.
  struct TQueuedChange {
    int global, param, channel;
    long value;
  };
  // Sends the queued changes in the order they were found; on the task's thread.
  void sendQueued();
  void send(TMemAPIBasic* server, const TQueuedChange& change);
  // The memory API, or null once the task is being ended.
  TMemAPIBasic* activeServer() const;
  // Activates the proxies of one element's changed cells (unless notifications are blocked),
  // under one model lock off the GUI thread; answers whether (watchParam, watchChannel) was
  // among the cells.
  bool alertProxies(TMemAPIBasic* server, int global,
                    const std::vector<TMemAPIBasic::TMarkedCell>& cells, int watchParam,
                    int watchChannel);

  mutable QMutex m_mutex;  // guards the flags and the queue
  QWaitCondition m_condition;
  bool m_stop = false;
  bool m_wakePending = false;
  int m_scans = 0;
  std::vector<TQueuedChange> m_queue;
};
