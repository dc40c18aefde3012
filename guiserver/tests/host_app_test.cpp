// The server in a host that has its own application object (made by the test main), and the
// marshalled calls it carries.
#include <guiserver/app_server.h>
#include <guiserver/application.h>
#include <guiserver/marshall_event.h>

#include <QApplication>
#include <QEventLoop>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Holds one use of the server for each test and drives delivery by hand, because the host's
// application object has no pump timer.
class Deliver : public ::testing::Test {
 protected:
  void SetUp() override { server = CAppServer::Instance(); }
  void TearDown() override {
    // Deliver before the release, so that calls a test left queued, cursor pops among them, do not
    // reach the next test.
    deliver();
    server->release();
  }
  static void deliver() {
    QCoreApplication::sendPostedEvents();
    // Deferred deletions need a call of their own: outside an event loop the plain call leaves
    // them queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Each post takes a new dispatcher, as one dispatcher serves a single event.
  static void post(TMarshallEvent* e) { QCoreApplication::postEvent(CAppServer::MS(), e); }

  CAppServer* server = nullptr;
};

// What the callbacks saw.
struct Seen {
  int calls = 0;
  QObject* target = nullptr;
  QObject* other = nullptr;
  long a = 0, b = 0, c = 0;
  QString text;
  Qt::HANDLE thread = nullptr;
};
// Global because the callbacks are plain function pointers and cannot capture; tests reset it
// before each round.
Seen seen;

void record(QObject* t) {
  ++seen.calls;
  seen.target = t;
  seen.thread = QThread::currentThreadId();
}

}  // namespace

TEST(HostApplication, ServerLeavesTheHostsApplicationAlone) {
  QCoreApplication* hostApp = QCoreApplication::instance();
  ASSERT_NE(hostApp, nullptr);
  CAppServer* a = CAppServer::Instance();
  CAppServer* b = CAppServer::Instance();
  // The first Instance() starts the count at 1 and the second adds a use.
  EXPECT_EQ(a->usageCount(), 2);
  EXPECT_EQ(qobject_cast<CApplication*>(hostApp), nullptr);
  EXPECT_EQ(a->app(), hostApp);
  // The server sets this attribute only when it creates the application object itself.
  EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_PluginApplication));
  EXPECT_EQ(platform::InstalledTimerCount(platform::GetMainEventLoop()), 0) << "no pump";
  b->release();
  a->release();
  // The count went from 2 to 1 to 0, and the last release cleared the singleton.
  EXPECT_EQ(CAppServer::CurrentInstance(), nullptr);
  EXPECT_EQ(QCoreApplication::instance(), hostApp);
}

TEST_F(Deliver, EverySignatureCarriesItsArguments) {
  QObject target, other;
  seen = {};
  post(new TMarshallEvent(&target, record));
  deliver();
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.target, &target);

  seen = {};
  post(new TMarshallEvent(
      &target, [](QObject* t, int a) { record(t), seen.a = a; }, -7));
  // The value is above the range of a 32-bit int, so a trip through the int member of the union
  // would not bring it back.
  post(new TMarshallEvent(
      &target, [](QObject* t, unsigned long a) { record(t), seen.b = long(a); }, 0xFFFFFFFFul));
  post(new TMarshallEvent(
      &target, [](QObject* t, QObject* o) { record(t), seen.other = o; }, &other));
  deliver();
  // Three events were queued before one delivery, each on its own dispatcher, so all three calls
  // count.
  EXPECT_EQ(seen.calls, 3);
  EXPECT_EQ(seen.a, -7);
  EXPECT_EQ(seen.b, 0xFFFFFFFFl);
  EXPECT_EQ(seen.other, &other);

  seen = {};
  post(new TMarshallEvent(
      &target,
      [](QObject* t, int a, int b, int c) { record(t), seen.a = a, seen.b = b, seen.c = c; }, 1, -2,
      3));
  post(new TMarshallEvent(
      &target, [](QObject* t, QString* s) { record(t), seen.text = *s; }, new QString("Scene 12")));
  deliver();
  EXPECT_EQ(seen.calls, 2);
  EXPECT_EQ(seen.a, 1);
  EXPECT_EQ(seen.b, -2);
  EXPECT_EQ(seen.c, 3);
  EXPECT_EQ(seen.text, "Scene 12");
}

TEST_F(Deliver, DeadTargetsAndSecondObjectsArriveAsNull) {
  seen = {};
  auto* target = new QObject;
  post(new TMarshallEvent(
      target, [](QObject* t, int a) { record(t), seen.a = a; }, 5));
  // The event is already queued here, so its guarded pointer has to turn null by itself; the
  // argument 5 is unaffected.
  delete target;
  deliver();
  EXPECT_EQ(seen.calls, 1) << "the callback runs even for a dead target";
  EXPECT_EQ(seen.target, nullptr);
  EXPECT_EQ(seen.a, 5);

  seen = {};
  QObject live;
  auto* other = new QObject;
  // Start from a non-null value, so that the null found below must have been written by the
  // callback.
  seen.other = &live;
  post(new TMarshallEvent(
      &live, [](QObject* t, QObject* o) { record(t), seen.other = o; }, other));
  delete other;
  deliver();
  EXPECT_EQ(seen.target, &live);
  EXPECT_EQ(seen.other, nullptr);
}

TEST_F(Deliver, StringBelongsToTheEventAndDiesWithIt) {
  // The string outlives the callback and goes with the event: LeakSanitizer checks the rest.
  static QString* given = nullptr;
  // Static, so that the lambda can reach it without a capture and still convert to a function
  // pointer.
  static bool aliveInCallback = false;
  auto* s = new QString("Hall A");
  post(new TMarshallEvent(
      nullptr,
      [](QObject*, QString* str) {
        given = str;
        aliveInCallback = (*str == "Hall A");
      },
      s));
  deliver();
  // Compares addresses only: the string was deleted with its event during deliver().
  EXPECT_EQ(given, s);
  EXPECT_TRUE(aliveInCallback);
}

TEST_F(Deliver, CallsFromOtherThreadsRunOnTheGuiThread) {
  seen = {};
  QObject target;
  // MS() runs on the worker here, so each of the ten dispatchers is created there and moved to the
  // GUI thread before its event is posted.
  std::thread([&] {
    for (int i = 0; i < 10; ++i) post(new TMarshallEvent(&target, record));
  }).join();
  // The worker has finished, yet nothing has run: the calls wait until the GUI thread delivers
  // them.
  EXPECT_EQ(seen.calls, 0);
  deliver();
  EXPECT_EQ(seen.calls, 10);
  EXPECT_EQ(seen.thread, server->guiThread());
  EXPECT_EQ(server->guiThread(), QThread::currentThreadId());
}

TEST_F(Deliver, DispatcherDiesWithItsFirstEventWhateverItsType) {
  QPointer<CMarshallDispatcher> d = CAppServer::MS();
  // QEvent::User is 1000, outside the marshalled range of 1256 to 1261, so process() is skipped
  // but the dispatcher still goes.
  QCoreApplication::postEvent(d, new QEvent(QEvent::User));
  deliver();
  EXPECT_TRUE(d.isNull());

  QPointer<CMarshallDispatcher> d2 = CAppServer::MS();
  seen = {};
  QCoreApplication::postEvent(d2, new TMarshallEvent(nullptr, record));
  deliver();
  EXPECT_TRUE(d2.isNull());
  EXPECT_EQ(seen.calls, 1);
}

TEST(NoServer, PostsAreDroppedAndNothingRuns) {
  // Holds only if every earlier test gave back its uses of the server.
  ASSERT_EQ(CAppServer::CurrentInstance(), nullptr);
  EXPECT_EQ(CAppServer::MS(), nullptr);
  seen = {};
  // With a null receiver, Qt logs a warning and deletes the event.
  QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(nullptr, record));
  // Returns before it pushes a cursor, as there would be no dispatcher to carry the matching pop.
  CAppServer::PrepareForBusyAction(nullptr);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(seen.calls, 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Deliver, BusyCursorsStackAndPopInOneDelivery) {
  // Each call pushes one cursor and queues one pop on a dispatcher of its own.
  for (int i = 0; i < 3; ++i) CAppServer::PrepareForBusyAction(nullptr);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  QGuiApplication::restoreOverrideCursor();
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "three were pushed";
  // Puts back the cursor just taken off, from 2 to 3 again, so that the three queued pops empty
  // the stack exactly.
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  deliver();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
