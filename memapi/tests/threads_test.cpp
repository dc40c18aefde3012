// The memory API's threads and notification state: the change-dispatch task's sleep, wake and
// stop, the synchronisation worker, progress reports, the observer deliveries into the GUI
// thread, the notification counters, and teardown while threads wait.
#include "hub_fixture.h"

#include "bulk/bulk_task_thread.h"
#include "core/observer_proxy.h"
#include "core/sync_thread.h"

#include <memapi/mem_api_task.h>
#include <memapi/named_address.h>
#include <memapi/notifiers.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <utility>

namespace {

using hubtest::TestMemAPI;

using ThreadsTest = hubtest::HubFixture;

TEST_F(ThreadsTest, NotificationCounters) {
  TestMemAPI api;
  EXPECT_FALSE(api.blocked());
  api.suspendNotifications();
  api.suspendNotifications();
  api.resumeNotifications();
  EXPECT_TRUE(api.suspended());
  EXPECT_TRUE(api.blocked());
  EXPECT_FALSE(api.prohibited());
  api.resumeNotifications();
  EXPECT_FALSE(api.blocked());
  {
    TMemAPIBasic::TProhibited quiet(api);
    EXPECT_TRUE(api.prohibited());
    EXPECT_TRUE(api.blocked());
    EXPECT_FALSE(api.suspended());
  }
  EXPECT_FALSE(api.blocked());
  {
    TMemAPIBasic::TModalDialog box(api);
    EXPECT_TRUE(api.wexlnCommandsBlocked());
  }
  EXPECT_FALSE(api.wexlnCommandsBlocked());
}

TEST_F(ThreadsTest, AMemoryAPIMadeOnAnotherThreadLivesInTheGuiThread) {
  std::unique_ptr<TestMemAPI> api;
  std::thread maker([&] { api = std::make_unique<TestMemAPI>(); });
  maker.join();
  EXPECT_EQ(api->thread(), QThread::currentThread());
  EXPECT_EQ(api->m_externTimer->thread(), QThread::currentThread());
  ASSERT_TRUE(hubtest::runUntil([&] { return api->memApiTask() != nullptr; }));
  api.reset();
}

TEST_F(ThreadsTest, AWaitingTaskWakesForEachRequestAndEndsPromptlyWhenAsked) {
  TestMemAPI api;
  MemAPITask task(&api);
  task.start();
  ASSERT_TRUE(hubtest::runUntil([&] { return task.scanCount() >= 1; }));
  QThread::msleep(20);
  EXPECT_EQ(task.scanCount(), 1) << "asleep until woken";
  task.wake();
  ASSERT_TRUE(hubtest::runUntil([&] { return task.scanCount() >= 2; }));

  QElapsedTimer clock;
  clock.start();
  task.requestTermination();
  EXPECT_TRUE(task.wait(2000));
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_TRUE(task.isFinished());
}

TEST_F(ThreadsTest, ATaskMadeWithoutAMemoryAPIWaitsForOne) {
  TestMemAPI api;
  MemAPITask task(nullptr);
  task.start();
  hubtest::runUntil([] { return false; }, 50);
  EXPECT_EQ(task.scanCount(), 0);
  task.assignServer(&api, 0);
  EXPECT_TRUE(hubtest::runUntil([&] { return task.scanCount() >= 1; }));
  task.requestTermination();
  EXPECT_TRUE(task.wait(2000));
}

// A widget bound like a control, counting its reloads.
class CountingObserver : public QWidget, public TMemProxyBasic {
 public:
  void assignServer(TMemAPIBasic* api, int) override { m_memAPI = api; }
  void process(const UINT8*, int action, UInt32) override {
    ++reloads;
    lastAction = action;
    onGuiThread = mainThreadRunning();
  }
  int reloads = 0;
  int lastAction = -1;
  bool onGuiThread = false;
};

// A memory API that counts the changes handed to it for sending.
class SendCountingMemAPI : public TestMemAPI {
 public:
  long postParamChangeMIDImsg(unsigned long, unsigned long, int, long) const override {
    ++sent;
    if (onSend) onSend();
    return 0;
  }
  mutable std::atomic<int> sent{0};
  std::function<void()> onSend;
};

// Changes another thread found go out from the task; a stop asked for meanwhile ends the
// sending at the next change.
TEST_F(ThreadsTest, AStopEndsTheSendingOfQueuedChanges) {
  SendCountingMemAPI api;
  MemAPITask task(&api);
  api.onSend = [&task] { task.requestTermination(); };
  mem::CElement* fader = api.mixerMemory()->GetElement(mem::kInputFader);
  for (const uint32_t channel : {1u, 2u, 3u})
    (void)fader->SetIndParamDirty(channel, mem::kFader, uint32_t(api.lcdFlags() | api.mdFlags()));
  std::thread([&] { (void)task.processSingleElement(mem::kInputFader, -1, -1); }).join();
  EXPECT_EQ(api.sent, 0) << "queued for the task";
  task.start();
  EXPECT_TRUE(task.wait(2000));
  EXPECT_EQ(api.sent, 1);
}

// A scan looks twice: what a dispatch marked while the first look ran (as procs do) is
// dispatched in the same round, without another wake.
TEST_F(ThreadsTest, WhatTheFirstLookMarkedIsDispatchedInTheSameRound) {
  SendCountingMemAPI api;
  hubtest::runPosted();
  api.terminateMemApiTaskObject();  // the memory API's own task would look again
  CountingObserver later;
  api.registerObserver(&later, memapi::buildUniqueKey(mem::kInputChannelOn, 0, 2));
  mem::CElement* on = api.mixerMemory()->GetElement(mem::kInputChannelOn);
  api.onSend = [&] {
    if (api.sent == 1) (void)on->SetIndParamDirty(2, 0, uint32_t(api.lcdFlags()));
  };
  MemAPITask task(&api);
  (void)api.mixerMemory()
      ->GetElement(mem::kInputFader)
      ->SetIndParamDirty(1, mem::kFader, uint32_t(api.lcdFlags() | api.mdFlags()));
  task.start();
  EXPECT_TRUE(hubtest::runUntil([&] { return later.reloads > 0; }));
  task.requestTermination();
  EXPECT_TRUE(task.wait(2000));
}

TEST_F(ThreadsTest, TheMemoryAPIStopsItsTaskAndMakesNoNewOne) {
  TestMemAPI api;
  api.notifyTaskObject(-1, true);
  MemAPITask* task = api.memApiTask();
  ASSERT_NE(task, nullptr);
  EXPECT_TRUE(task->isRunning());
  api.terminateMemApiTaskObject();
  EXPECT_EQ(api.memApiTask(), nullptr);

  api.requestTermination();
  api.notifyTaskObject(-1, true);
  api.notifyTaskObject(-1, false);
  hubtest::runPosted();
  EXPECT_EQ(api.memApiTask(), nullptr);
}

// A task being ended, and any task while the memory API's notifications are blocked, tells no
// observer; the ended one takes no marks either, they stay for whoever looks next.
TEST_F(ThreadsTest, AnEndingTaskOrABlockedMemoryAPITellsNoObserver) {
  struct Case {
    const char* what;
    bool ended, blocked;
    int calls;
  };
  const Case cases[] = {
      {"running", false, false, 2}, {"being ended", true, false, 0}, {"blocked", false, true, 0}};
  for (const Case& c : cases) {
    TestMemAPI api;
    CountingObserver observer;
    const unsigned long key = memapi::buildUniqueKey(mem::kInputFader, mem::kFader, 4);
    api.registerObserver(&observer, key);
    MemAPITask task(&api);  // not started: its calls run on this thread
    if (c.ended) task.requestTermination();
    if (c.blocked) api.suspendNotifications();
    mem::CElement* fader = api.mixerMemory()->GetElement(mem::kInputFader);
    (void)fader->SetIndParamDirty(4, mem::kFader, uint32_t(api.lcdFlags()));
    EXPECT_EQ(task.alertProxy(mem::kInputFader, mem::kFader, 4), !c.ended) << c.what;
    EXPECT_EQ(task.processSingleElement(mem::kInputFader, mem::kFader, 4), !c.ended) << c.what;
    EXPECT_EQ(observer.reloads, c.calls) << c.what;
    EXPECT_EQ(api.getIndParamDirty(mem::kInputFader, mem::kFader, 4, api.lcdFlags(), 0), c.ended)
        << c.what;
    if (c.blocked) api.resumeNotifications();
    api.unregisterObserver(&observer, key);
  }
}

// An observer of a proxy that records the first two bytes of what it is told.
class RecordingObserver : public TMemProxyBasic {
 public:
  void assignServer(TMemAPIBasic*, int) override {}
  void process(const UINT8* data, int, UInt32) override {
    ++calls;
    if (data) bytes = {data[0], data[1]};
  }
  int calls = 0;
  std::pair<int, int> bytes{-1, -1};
};

// A delivery posted from another thread carries the first word of its data to the GUI thread;
// an observer disconnected hears no more, the others still do.
TEST_F(ThreadsTest, AProxysDeliveryCarriesItsFirstWordAndReachesTheObserversStillConnected) {
  TObserverProxy proxy(false);
  RecordingObserver first, second;
  proxy.connectObserver(&first);
  proxy.connectObserver(&second);
  const UINT8 data[2] = {0x34, 0x12};
  std::thread([&] { proxy.activate(data); }).join();
  EXPECT_EQ(first.calls, 0) << "posted";
  hubtest::runPosted();
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(first.bytes, (std::pair<int, int>{0x34, 0x12}));
  proxy.disconnectObserver(&first);
  EXPECT_EQ(proxy.observerCount(), 1);
  proxy.activate(data);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 2);
}

TEST_F(ThreadsTest, AnObserverReloadIsDeliveredOnceOnTheGuiThread) {
  TestMemAPI api;
  CountingObserver observer;
  std::thread worker([&] {
    api.postObserverEvent(&observer);
    api.postObserverEvent(&observer);  // covered by the one pending
  });
  worker.join();
  EXPECT_EQ(observer.eventPending(), 1);
  hubtest::runPosted();
  EXPECT_EQ(observer.reloads, 1);
  EXPECT_EQ(observer.lastAction, TMemProxyBasic::kRefresh);
  EXPECT_TRUE(observer.onGuiThread);
  EXPECT_EQ(observer.eventPending(), 0);
  api.postObserverEvent(&observer);
  hubtest::runPosted();
  EXPECT_EQ(observer.reloads, 2);
}

TEST_F(ThreadsTest, AnObserverDestroyedBeforeDeliveryIsNotReached) {
  TestMemAPI api;
  static int reloadsOfTheDead = 0;
  struct Doomed : CountingObserver {
    void process(const UINT8*, int, UInt32) override { ++reloadsOfTheDead; }
  };
  auto* doomed = new Doomed;
  api.postObserverEvent(doomed);
  delete doomed;
  hubtest::runPosted();
  EXPECT_EQ(reloadsOfTheDead, 0);

  // A reload still on its way when termination begins is delivered (the termination runs the
  // posted events) but reloads nothing from the model going away.
  CountingObserver waiting;
  api.postObserverEvent(&waiting);
  api.requestTermination();
  EXPECT_EQ(waiting.reloads, 0);
  EXPECT_EQ(waiting.eventPending(), 0);
  CountingObserver late;
  api.postObserverEvent(&late);
  hubtest::runPosted();
  EXPECT_EQ(late.reloads, 0);
  EXPECT_EQ(late.eventPending(), 0);
}

TEST_F(ThreadsTest, TerminationFreesTheObserverProxiesButNotTheModelsMeterProxy) {
  TObserverProxy meterProxy(false);  // owned by the console model, not by the registry
  TestMemAPI api;
  auto* plain = new TObserverProxy(false);
  QPointer<TObserverProxy> watch(plain);
  api.m_observers[27u << 20].reset(plain);
  api.registerObserver(nullptr, memapi::kMeterObserverKey, &meterProxy);
  api.requestTermination();
  EXPECT_TRUE(api.m_observers.empty());
  EXPECT_TRUE(watch.isNull());

  // Terminated once, the memory API runs no events of the loop again: the destructors call the
  // termination once more, when the object is only partly there.
  auto* later = new QObject;
  QPointer<QObject> pending(later);
  later->deleteLater();
  api.requestTermination();
  EXPECT_FALSE(pending.isNull()) << "a second termination ran the posted events";
  hubtest::runPosted();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pending.isNull());

  // A meter proxy the registry made itself goes with the registry.
  TestMemAPI other;
  other.registerObserver(nullptr, memapi::kMeterObserverKey, nullptr);
  QPointer<TObserverProxy> made(other.findObserver(memapi::kMeterObserverKey));
  ASSERT_FALSE(made.isNull());
  other.requestTermination();
  EXPECT_TRUE(made.isNull());
}

TEST_F(ThreadsTest, AProxyCoalescesChangesFromOtherThreadsIntoOneTrigger) {
  TObserverProxy proxy(false);
  std::vector<bool> onGui;
  QObject::connect(&proxy, &TObserverProxy::trigger,
                   [&](const UINT8*, int, UInt32) { onGui.push_back(mainThreadRunning()); });
  const UINT8 first[2] = {0x12, 0x34};
  std::thread worker([&] {
    proxy.activate(first);
    proxy.activate(nullptr);
  });
  worker.join();
  EXPECT_TRUE(proxy.pending());
  EXPECT_TRUE(onGui.empty());
  hubtest::runPosted();
  EXPECT_EQ(onGui, std::vector<bool>{true});
  EXPECT_FALSE(proxy.pending());

  TObserverProxy direct(true);
  std::atomic<bool> onWorker{false};
  QObject::connect(
      &direct, &TObserverProxy::trigger, &direct,
      [&](const UINT8*, int, UInt32) { onWorker = !mainThreadRunning(); }, Qt::DirectConnection);
  std::thread other([&] { direct.activate(nullptr); });
  other.join();
  EXPECT_TRUE(onWorker);
}

TEST_F(ThreadsTest, NotifierReadinessAndSignals) {
  struct Binding : CSimpleNotifier {
    void bind(int element, int channel, int param) {
      m_element = static_cast<std::int16_t>(element);
      m_channel = static_cast<std::int16_t>(channel);
      m_param = static_cast<std::int16_t>(param);
    }
  };
  Binding n;
  EXPECT_FALSE(n.memAPIReady());
  n.bind(5, 0, -1);
  EXPECT_FALSE(n.memAPIReady());
  n.bind(5, 0, 0);
  EXPECT_TRUE(n.memAPIReady());

  QSignalSpy value(&n, &CSimpleNotifier::valueChanged);
  QSignalSpy valueObj(&n, &CSimpleNotifier::valueChangedObj);
  EXPECT_EQ(n.getValue(), CSimpleNotifier::kNoValue) << "unbound: nothing read";
  n.setValue(4);
  n.setValue(4);
  EXPECT_EQ(value.count(), 1);
  n.triggerValueChanged();
  ASSERT_EQ(valueObj.count(), 2);
  EXPECT_EQ(valueObj.at(1).at(0).toInt(), 4);
  EXPECT_EQ(valueObj.at(1).at(1).value<CSimpleNotifier*>(), &n);

  CWexlnNotifier wexln(nullptr);
  QSignalSpy wexlnValue(&wexln, &CSimpleNotifier::valueChanged);
  EXPECT_EQ(wexln.objectName(), "Wexl Notifier Object");
  wexln.setValue(2);
  EXPECT_EQ(wexlnValue.count(), 0);
  EXPECT_EQ(wexln.getValue(), 2);
}

TEST_F(ThreadsTest, ProgressReportsCopyTheirText) {
  const unsigned short text[] = {'B', 'u', 'l', 'k', 0};
  TProgressParams withText(text, 3, 9);
  ASSERT_NE(withText.text(), nullptr);
  EXPECT_NE(withText.text(), text);
  EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(withText.text())), "Bulk");
  TProgressParams without(nullptr, 4, 10);
  EXPECT_EQ(without.text(), nullptr);
  EXPECT_EQ(without.progress(), 4);
  EXPECT_EQ(without.total(), 10);
}

// Records what the synchronisation worker hands over.
class RecordingSyncMemAPI : public TestMemAPI {
 public:
  long syncConsoleWithPc(bool all, IMPClientProgressHandler* h, TSyncSelection* s) override {
    record("pc to console", all, h, s);
    return 7;
  }
  long syncPcWithConsole(bool all, IMPClientProgressHandler* h, TSyncSelection* s) override {
    record("console to pc", all, h, s);
    return -15;
  }
  void record(const char* way, bool all, IMPClientProgressHandler* h, TSyncSelection* s) {
    direction = way;
    allLibraries = all;
    handler = h;
    delete s;
  }
  std::string direction;
  bool allLibraries = false;
  IMPClientProgressHandler* handler = nullptr;
};

TEST_F(ThreadsTest, TheSyncWorkerRunsOneDirectionAndDropsAVanishedProgressHandler) {
  RecordingSyncMemAPI api;
  auto* handler = reinterpret_cast<IMPClientProgressHandler*>(0x1000);
  {
    QObject dialog;
    TSimpleSyncThread toConsole(&api, true, true, &dialog, handler, new TSyncSelection);
    toConsole.start();
    toConsole.wait();
    EXPECT_EQ(toConsole.result(), 7);
    EXPECT_EQ(api.direction, "pc to console");
    EXPECT_TRUE(api.allLibraries);
    EXPECT_EQ(api.handler, handler);
  }
  auto* dialog = new QObject;
  TSimpleSyncThread fromConsole(&api, false, false, dialog, handler, nullptr);
  delete dialog;
  fromConsole.start();
  fromConsole.wait();
  EXPECT_EQ(fromConsole.result(), -15);
  EXPECT_EQ(api.direction, "console to pc");
  EXPECT_EQ(api.handler, nullptr);
}

// A transport that notes whether a bulk run was still alive when it was freed.
class WatchedTransport : public TCapturingTransport {
 public:
  explicit WatchedTransport(std::atomic<bool>& bulkRunning, std::atomic<bool>& violated)
      : m_running(bulkRunning), m_violated(violated) {}
  ~WatchedTransport() override {
    if (m_running) m_violated = true;
  }

 private:
  std::atomic<bool>& m_running;
  std::atomic<bool>& m_violated;
};

// A bulk run that keeps sending until it is asked to stop.
class SendingBulkTask : public TBulkTaskThread {
 public:
  SendingBulkTask(TMemAPI& api, std::atomic<bool>& running)
      : TBulkTaskThread(nullptr, false, *api.libMapper(false), api, nullptr, true),
        m_transportOf(api),
        m_running(running) {}

 protected:
  void run() override {
    m_running = true;
    const unsigned char ping[] = {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0xF7};
    while (!stopped()) {
      if (auto transport = m_transportOf.transport()) transport->write(sizeof ping, ping);
      QThread::msleep(1);
    }
    m_running = false;
  }

 private:
  TMemAPI& m_transportOf;
  std::atomic<bool>& m_running;
};

// A stop from outside: a cancel cancels without an error, another code becomes the error
// without cancelling; either asks for termination, and a run once stopped takes no second stop.
TEST_F(ThreadsTest, ABulkRunStopsAsCancelledOrWithTheErrorGiven) {
  TestMemAPI api;
  std::atomic<bool> running{false};
  SendingBulkTask cancelled(api, running);
  EXPECT_TRUE(cancelled.terminate(memapi::kResultCancelled));
  EXPECT_TRUE(cancelled.state() & TBulkTaskThread::kCancelled);
  EXPECT_TRUE(cancelled.state() & TBulkTaskThread::kTerminationRequested);
  EXPECT_EQ(cancelled.error(), 0);
  EXPECT_FALSE(cancelled.terminate(memapi::kResultFailure));
  EXPECT_EQ(cancelled.error(), 0);

  SendingBulkTask failed(api, running);
  EXPECT_TRUE(failed.terminate(memapi::kResultFailure));
  EXPECT_FALSE(failed.state() & TBulkTaskThread::kCancelled);
  EXPECT_TRUE(failed.state() & TBulkTaskThread::kTerminationRequested);
  EXPECT_EQ(failed.error(), memapi::kResultFailure);
  EXPECT_FALSE(failed.terminate(memapi::kResultCancelled));
  EXPECT_FALSE(failed.state() & TBulkTaskThread::kCancelled);
}

TEST_F(ThreadsTest, DestroyingTheMemoryAPIJoinsItsThreadsBeforeFreeingTheTransport) {
  std::atomic<bool> bulkRunning{false}, violated{false};
  auto api = std::make_unique<TestMemAPI>();
  api->assignTransport(new WatchedTransport(bulkRunning, violated));
  ASSERT_TRUE(hubtest::runUntil([&] { return api->memApiTask() != nullptr; }));
  api->m_bulkThread = std::make_unique<SendingBulkTask>(*api, bulkRunning);
  api->m_bulkThread->start();
  ASSERT_TRUE(hubtest::runUntil([&] { return bulkRunning.load(); }));
  api->m_externTimer->start(60000);

  QElapsedTimer clock;
  clock.start();
  api.reset();
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_FALSE(bulkRunning);
  EXPECT_FALSE(violated) << "the transport was freed under a running bulk thread";
}

}  // namespace
