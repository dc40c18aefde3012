// The observer registry, the coalesced deliveries of the observer proxies, and the notifiers:
// the plain, range and window-command forms and the memory API's own.
#include "road_fixture.h"

#include "core/observer_proxy.h"

#include <memapi/notifiers.h>
#include <memapi/param_info.h>

#include <QBuffer>
#include <QDataStream>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

namespace {

using roadtest::CountingObserver;
using roadtest::key;

// Follows a change from the model to whoever watches it. The registry maps a key of element,
// parameter and channel to a proxy, the proxy gathers activations and calls the observers
// connected to it, and a notifier binds itself to a named address and turns the calls into Qt
// signals. Activations made off the GUI thread wait in its event queue unless the proxy is
// synchronous, so the tests make their changes, let the queue run, and only then count calls. The
// later tests cover values written back through notifiers and what is left once termination has
// begun.
class ObserversTest : public roadtest::RoadFixture {};

// Counts the deliveries posted to an object.
class PostedCounter : public QObject {
 public:
  // Sees an event as it is handed to the watched object, so the count is of deliveries that
  // arrive. Returning false lets the event go on to the proxy, without which no observer would be
  // told.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == TObserverProxy::kEventType) ++posted;
    return false;
  }
  int posted = 0;
};

// A delivery posted from another thread and overtaken by a direct one tells the observers once.
TEST_F(ObserversTest, APostedDeliveryOvertakenByADirectOneTellsOnce) {
  TObserverProxy proxy(false);
  CountingObserver observer;
  proxy.connectObserver(&observer);
  // Joining first leaves the worker's delivery waiting in the queue when the direct activation
  // below comes, which is the order under test.
  std::thread([&] { proxy.activate(nullptr); }).join();
  EXPECT_EQ(observer.calls, 0);
  proxy.activate(nullptr);
  EXPECT_EQ(observer.calls, 1);
  // The queued delivery runs only now and finds its change already told, so the count stays at 1.
  hubtest::runPosted();
  EXPECT_EQ(observer.calls, 1);
}

TEST_F(ObserversTest, RegistrationConnectsEachTimeAndUnregisteringLeavesTheProxy) {
  const unsigned long k = key(mem::kInputFader, mem::kFader, 12);
  CountingObserver twice;
  api->registerObserver(&twice, k);
  TObserverProxy* proxy = api->findObserver(k);
  ASSERT_NE(proxy, nullptr);
  auto* ignored = new TObserverProxy(false);
  api->registerObserver(&twice, k, ignored);  // the key has a proxy: the given one stays ours
  EXPECT_EQ(api->findObserver(k), proxy);
  // The same observer registered twice holds two connections, so the one activation below calls it
  // twice.
  EXPECT_EQ(proxy->observerCount(), 2);
  delete ignored;

  proxy->activate(nullptr);  // on the GUI thread: delivered at once, to each connection
  EXPECT_EQ(twice.calls, 2);

  // One call removes both connections of this observer: the count goes from 2 to 0, and the
  // activation that follows leaves the calls at 2.
  api->unregisterObserver(&twice, k);
  EXPECT_EQ(api->findObserver(k), proxy) << "proxies stay registered without observers";
  EXPECT_EQ(proxy->observerCount(), 0);
  proxy->activate(nullptr);
  EXPECT_EQ(twice.calls, 2);
  // Looking up a key does not make a proxy for it; channel 13 was never registered.
  EXPECT_EQ(api->findObserver(key(mem::kInputFader, mem::kFader, 13)), nullptr);
}

TEST_F(ObserversTest, TheMeterProxyLeavesTheRegistryButLivesOn) {
  // This proxy lives on the stack, so unregistering may take it out of the registry but must not
  // delete it.
  TObserverProxy meter(false);
  CountingObserver widget;
  api->registerObserver(&widget, memapi::kMeterObserverKey, &meter);
  EXPECT_EQ(api->findObserver(memapi::kMeterObserverKey), &meter);
  // The meter key differs from the fader key of the test above: its proxy leaves the registry when
  // its one observer unregisters.
  api->unregisterObserver(&widget, memapi::kMeterObserverKey);
  EXPECT_EQ(api->findObserver(memapi::kMeterObserverKey), nullptr);
  meter.activate(nullptr);  // still alive, and no longer connected
  EXPECT_EQ(widget.calls, 0);

  // A proxy the registry made itself for the key is the registry's, and goes with it.
  api->registerObserver(&widget, memapi::kMeterObserverKey);
  // A QPointer turns null when its object is destroyed, so the deletion can be checked without
  // touching freed memory.
  QPointer<TObserverProxy> made(api->findObserver(memapi::kMeterObserverKey));
  ASSERT_FALSE(made.isNull());
  api->unregisterObserver(&widget, memapi::kMeterObserverKey);
  EXPECT_EQ(api->findObserver(memapi::kMeterObserverKey), nullptr);
  EXPECT_TRUE(made.isNull());
  // And the model's proxy given again afterwards still only leaves.
  api->registerObserver(&widget, memapi::kMeterObserverKey, &meter);
  // The key had a proxy of the registry's own just before. If that ownership still counted for the
  // key, this call would delete a stack object.
  api->unregisterObserver(&widget, memapi::kMeterObserverKey);
  meter.activate(nullptr);
}

TEST_F(ObserversTest, AQObjectObserverGoneIsNoLongerCalled) {
  const unsigned long k = key(mem::kInputFader, mem::kFader, 14);
  auto* notifier = new CSimpleNotifier;
  api->registerObserver(notifier, k);
  // Deleted without being unregistered: the connection must end with the object, while the proxy
  // stays registered with no observers.
  delete notifier;
  TObserverProxy* proxy = api->findObserver(k);
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->observerCount(), 0);
  proxy->activate(nullptr);  // nothing reaches the dead notifier
}

TEST_F(ObserversTest, TwoChangesFromAWorkerBeforeTheGuiThreadRunsAreDeliveredOnce) {
  const unsigned long k = key(mem::kInputFader, mem::kFader, 3);
  CountingObserver first, second;
  api->registerObserver(&first, k);
  api->registerObserver(&second, k);
  TObserverProxy* proxy = api->findObserver(k);
  PostedCounter posted;
  // Installed before the worker starts, so that no delivery escapes the count.
  proxy->installEventFilter(&posted);
  int triggers = 0;
  // Counts the proxy's own signal, to tell one delivery reaching two observers from two
  // deliveries.
  QObject::connect(proxy, &TObserverProxy::trigger, [&](const UINT8*, int, UInt32) { ++triggers; });

  std::thread worker([&] {
    (void)api->setIndParam(mem::kInputFader, mem::kFader, 3, 600, api->dirtyAllFlags(),
                           kPostToConsole);
    (void)api->setIndParam(mem::kInputFader, mem::kFader, 3, 601, api->dirtyAllFlags(),
                           kPostToConsole);
  });
  // The GUI thread is blocked here until both writes are done, so it cannot handle the first
  // change before the second is made.
  worker.join();
  ASSERT_TRUE(transport->waitForCount(2, 2000)) << "both values are sent";
  EXPECT_EQ(first.calls, 0) << "nothing delivered off the GUI thread";
  settle();
  // Coalescing applies to the observers only: 600 and 601 go out as two messages, yet one event
  // and one trigger serve both observers.
  EXPECT_EQ(posted.posted, 1);
  EXPECT_EQ(triggers, 1);
  for (CountingObserver* o : {&first, &second}) {
    EXPECT_EQ(o->calls, 1);
    EXPECT_EQ(o->onGuiThread, 1);
  }
}

TEST_F(ObserversTest, ASynchronousProxyDeliversOnTheChangingThread) {
  const unsigned long k = key(mem::kInputFader, mem::kFader, 4);
  CountingObserver observer;
  // No proxy is given, so the registry makes one, and the last argument makes it synchronous.
  api->registerObserver(&observer, k, nullptr, true);
  ASSERT_TRUE(api->findObserver(k)->synchronous());
  // The complement of the channel marks a value as coming from the console: ~4 is -5. Channel 0
  // can be marked too, as ~0 is -1.
  std::thread worker([&] {
    (void)api->setIndParamAndDirty(mem::kInputFader, mem::kFader, ~4, 333,
                                   api->dirtyAllWOmdFlags());
    // Checked on the worker right after the write, which shows that the observer ran inside that
    // call. An observer of such a proxy must therefore cope with running off the GUI thread.
    EXPECT_EQ(observer.calls, 1) << "before the worker goes on";
  });
  worker.join();
  EXPECT_EQ(observer.onGuiThread, 0);
}

TEST_F(ObserversTest, ARangeNotifierRegistersEachOfItsChannels) {
  CSimpleNotifierRange range(nullptr, nullptr, 3);
  range.setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
  // The FE address takes its channel from here: start 8 with a range of 3 gives channels 8, 9 and
  // 10, and leaves 7 and 11 without a proxy.
  range.assignServer(api.get(), 8);
  ASSERT_TRUE(range.memAPIReady());
  for (int c : {10, 9, 8})
    EXPECT_EQ(api->findObserver(key(mem::kInputFader, mem::kFader, c))->observerCount(), 1) << c;
  for (int c : {7, 11}) EXPECT_EQ(api->findObserver(key(mem::kInputFader, mem::kFader, c)), nullptr);

  QSignalSpy values(&range, &CSimpleNotifier::valueChanged);
  (void)api->setIndParam(mem::kInputFader, mem::kFader, 10, 111, api->dirtyAllFlags(),
                         kPostToConsole);
  settle();
  EXPECT_EQ(values.count(), 1);
  // Disconnecting removes the range from its three proxies but leaves them in the registry, so the
  // lookups below still find them, with a count of 0.
  range.disconnectMemAPI();
  EXPECT_FALSE(range.isBound());
  for (int c : {10, 9, 8})
    EXPECT_EQ(api->findObserver(key(mem::kInputFader, mem::kFader, c))->observerCount(), 0) << c;
}

TEST_F(ObserversTest, ANotifierShowsTheModelWritesWhatItIsSetToAndCopiesAndPastesRecords) {
  CSimpleNotifier n;
  n.setNamedAddress(QStringLiteral("02kInputFader/kFader"));
  n.assignServer(api.get(), 0);
  // The first value is taken before the spy is attached, so that it cannot add to the count.
  n.reloadMemoryAPIValues();
  QSignalSpy values(&n, &CSimpleNotifier::valueChanged);

  n.setValue(400);  // a window sets it: written through the road
  EXPECT_EQ(api->getIndParam(mem::kInputFader, mem::kFader, 2, 0), 400);
  n.setValue(400);
  EXPECT_EQ(values.count(), 1) << "the same value again: nothing";
  settle();
  EXPECT_EQ(values.count(), 1) << "the model's report of its own write changes nothing";
  EXPECT_TRUE(transport->waitForCount(1, 2000));

  // Copy writes a record of its parameter; a paste of another parameter's record is ignored.
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  QDataStream out(&buffer);
  n.copyParameters(out, 0);
  // One record takes 12 bytes. The copy leaves the buffer at position 12, so the two records
  // written next follow it.
  EXPECT_EQ(buffer.size(), 12);
  TParamInfo other;
  other.element = mem::kInputFader;
  other.param = 1;
  other.type = 1;
  other.value = 77;
  TParamInfo same = other;
  same.param = mem::kFader;
  same.value = 99;
  for (const TParamInfo& record : {other, same}) TParamInfoWriter(record, &out);
  // The buffer has one position for reading and writing, so it must go back to the start before
  // anything is read.
  buffer.seek(0);
  QDataStream in(&buffer);
  (void)TParamInfoReader(&in);  // the copy
  // A paste consumes one record whether it fits or not. This one reads the record of parameter 1
  // and keeps 400, so the next paste reads the fader's 99.
  n.pasteParameters(in, 0);
  EXPECT_EQ(n.getValue(), 400);
  n.pasteParameters(in, 0);
  EXPECT_EQ(n.getValue(), 99);
  EXPECT_EQ(api->getIndParam(mem::kInputFader, mem::kFader, 2, 0), 99);
  n.pasteParameters(in, 0);  // the stream is empty: nothing pasted
  EXPECT_EQ(n.getValue(), 99);

  n.reset2defaults(0);
  EXPECT_EQ(api->getIndParam(mem::kInputFader, mem::kFader, 2, 0),
            api->getIndParamDefault(mem::kInputFader, mem::kFader, 2));
}

// A notifier held from its updates (while it is bound or refreshed) shows a value without
// writing it into the model.
TEST_F(ObserversTest, ANotifierHeldFromItsUpdatesWritesNothing) {
  CSimpleNotifier n;
  n.setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
  n.assignServer(api.get(), 3);
  const long before = api->getIndParam(mem::kInputFader, mem::kFader, 3, 0);
  QSignalSpy shown(&n, &CSimpleNotifier::valueChanged);
  {
    // The hold lasts until the end of this scope: the notifier shows before + 5 while the model
    // keeps its old value.
    const TMemProxy::TUpdateBlock held(n);
    n.setValue(int(before) + 5);
  }
  ASSERT_EQ(shown.count(), 1);
  EXPECT_EQ(shown.at(0).at(0).toInt(), before + 5);
  EXPECT_EQ(api->getIndParam(mem::kInputFader, mem::kFader, 3, 0), before);
  // Another value than the one shown is needed here, since setting the same value again does
  // nothing.
  n.setValue(int(before) + 6);
  EXPECT_EQ(api->getIndParam(mem::kInputFader, mem::kFader, 3, 0), before + 6);
}

TEST_F(ObserversTest, AWindowCommandNotifierReportsEveryCommandAndWritesSilently) {
  CWexlnNotifier wexln(nullptr);
  wexln.setNamedAddress(QStringLiteral("00kWexlWindow"));
  wexln.assignServer(api.get(), 0);
  QSignalSpy commands(&wexln, &CSimpleNotifier::valueChanged);
  QSignalSpy objects(&wexln, &CSimpleNotifier::valueChangedObj);
  // The command is repeated with the value the model already holds, so the reports counted below
  // cannot come from a changed value.
  const long held = api->getIndParam(mem::kWexlWindow, 0, 0, 0);
  for (int i = 0; i < 2; ++i) {
    std::thread link([&] {
      (void)api->setIndParamAndDirty(mem::kWexlWindow, 0, ~0, held, api->dirtyAllWOmdFlags());
    });
    link.join();
    // Run between the two commands, because changes waiting together would be delivered as one.
    settle();
  }
  EXPECT_EQ(commands.count(), 2) << "the same command twice acts twice";
  for (const int action : {TMemProxyBasic::kDefault, TMemProxyBasic::kCopy, TMemProxyBasic::kPaste})
    wexln.process(nullptr, action, 0);
  EXPECT_EQ(commands.count(), 2) << "only a refresh is a command";
  wexln.setValue(int(held) + 1);
  EXPECT_EQ(api->getIndParam(mem::kWexlWindow, 0, 0, 0), held + 1);
  EXPECT_EQ(objects.count(), 0);
}

TEST_F(ObserversTest, ANotifierCreatedWithoutAChannelWaitsForOne) {
  QObject window;
  // An FE address names no channel itself and -1 gives none, so the notifier stays unbound without
  // a value. The window is its parent and deletes it.
  CSimpleNotifier* n = CSimpleNotifier::Create(*api, &window, QStringLiteral("FEkInputFader/kFader"),
                                               -1, nullptr);
  EXPECT_EQ(n->parent(), &window);
  EXPECT_FALSE(n->isBound());
  EXPECT_EQ(n->getValue(), CSimpleNotifier::kNoValue);
}

TEST_F(ObserversTest, TheMemoryAPIsOwnNotifiersFollowLayerRateAndTheModesThatEndTheUndoHistory) {
  CSimpleNotifier* layers = api->layerNotifier();
  ASSERT_NE(layers, nullptr);
  EXPECT_EQ(layers, api->layerNotifier());
  EXPECT_EQ(layers->namedAddress(), "00kBackupKeySelect/kKeySelectLayer");
  EXPECT_TRUE(layers->memAPIReady());
  QSignalSpy layer(layers, &CSimpleNotifier::valueChanged);
  (void)api->setIndParamAndDirty(mem::kBackupKeySelect, mem::kKeySelectLayer, ~0, 2,
                                 api->dirtyAllWOmdFlags());
  settle();
  ASSERT_EQ(layer.count(), 1);
  EXPECT_EQ(layer.at(0).at(0).toInt(), 2);
  EXPECT_EQ(api->internalLayer(), 2) << "the memory API follows the console's layer";

  CSimpleNotifier* rate = api->fsNotifier();
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->namedAddress(), "00kBackupCurrentFs/kCurrentFs");
  const QList<CSimpleNotifier*> own = api->findChildren<CSimpleNotifier*>();
  QStringList addresses;
  for (CSimpleNotifier* n : own) {
    addresses << n->namedAddress();
    EXPECT_TRUE(n->memAPIReady()) << n->namedAddress().toStdString();
  }
  for (const char* a : {"00kSceneSurroundMode/kSurroundMode", "00kScenePairMode/kPairMode",
                        "00kScenePanMode/kPanModeAUX0102", "00kScenePanMode/kPanModeAUX1112",
                        "00kScenePanMode/kPanModeChannel", "00kSceneDelayMode/kDelayMode"})
    EXPECT_TRUE(addresses.contains(QString::fromLatin1(a))) << a;
  // Twelve is one layer notifier, one rate notifier and ten others, six of which are looked up by
  // address above. Another notifier among the API's children changes this number.
  EXPECT_EQ(own.size(), 12) << "layer, rate and ten that end the undo history";
  // An alert of the rate the model has already ends nothing: the history stays.
  auto* entry = new QBuffer;
  entry->setData("x");
  (void)api->pushUndoObject(entry, true, true, false);
  // Raises an alert for the rate without writing a new one.
  api->trigerMemAPITask(mem::kBackupCurrentFs, mem::kCurrentFs, 0);
  settle();
  EXPECT_EQ(api->undoData()->size(), 1u);

  // From here on the API no longer hands out its two notifiers, and a registration is dropped
  // without an error, so callers get null from the lookup.
  api->requestTermination();
  EXPECT_EQ(api->layerNotifier(), nullptr);
  EXPECT_EQ(api->fsNotifier(), nullptr);
  CountingObserver late;
  api->registerObserver(&late, key(mem::kInputFader, 0, 0));
  EXPECT_EQ(api->findObserver(key(mem::kInputFader, 0, 0)), nullptr);
}

}  // namespace
