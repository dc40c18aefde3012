// The server in a process without an application object: it makes its own and pumps it from the
// host's main event loop.
#include <guiserver/app_server.h>
#include <guiserver/application.h>
#include <guiserver/marshall_event.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Plays the host's part: no test here runs Qt's own loop, so posted events, timers and deferred
// deletes wait until the platform loop runs for this long.
void pump(std::chrono::milliseconds ms = 5ms) {
  platform::RunEventLoopFor(platform::GetMainEventLoop(), ms);
}

}  // namespace

// Needs a process that starts without an application object. The tests share one process state, so
// each ends by releasing its server, which leaves none for the next.
TEST(OwnApplication, ServerCreatesPluginApplicationWithPump) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  CAppServer* server = CAppServer::Instance();
  ASSERT_NE(server, nullptr);
  EXPECT_EQ(CAppServer::CurrentInstance(), server);
  // The cast gives null both for a missing application and for one of another class, so the
  // assertion below covers the two cases.
  auto* app = qobject_cast<CApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(server->app(), app);
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_PluginApplication));
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
  EXPECT_FALSE(QGuiApplication::desktopSettingsAware());
  EXPECT_EQ(server->guiThread(), QThread::currentThreadId());
  // The one timer on the host's loop belongs to the server: the count is back at 0 once the
  // release below has run.
  EXPECT_EQ(platform::InstalledTimerCount(platform::GetMainEventLoop()), 1);
  server->release();
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(platform::InstalledTimerCount(platform::GetMainEventLoop()), 0);
}

// Follows the usage count through 2, 1 and 0: the application survives the first release and goes
// with the second.
TEST(OwnApplication, LastReleaseDeletesTheApplication) {
  CAppServer* first = CAppServer::Instance();
  CAppServer* second = CAppServer::Instance();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->usageCount(), 2);
  first->release();
  EXPECT_EQ(second->usageCount(), 1);
  EXPECT_NE(QCoreApplication::instance(), nullptr);
  second->release();
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(CAppServer::CurrentInstance(), nullptr);
  EXPECT_EQ(CAppServer::MS(), nullptr);

  // A later Instance builds a new server with a new application object.
  CAppServer* again = CAppServer::Instance();
  EXPECT_EQ(again->usageCount(), 1);
  EXPECT_NE(qobject_cast<CApplication*>(QCoreApplication::instance()), nullptr);
  again->release();
}

TEST(OwnApplication, PumpDeliversPostedCallsTimersAndDeferredDeletes) {
  CAppServer* server = CAppServer::Instance();
  // Static storage lets the lambdas use it without a capture. The reset below keeps a repeated run
  // from seeing the previous run's thread.
  static std::atomic<Qt::HANDLE> ranOn{nullptr};
  ranOn = nullptr;
  std::thread worker([] {
    QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(nullptr, [](QObject*) {
                                  ranOn = QThread::currentThreadId();
                                }));
  });
  // After the join the event is certainly queued, so a null value below means it is waiting, not
  // that it was never posted.
  worker.join();
  EXPECT_EQ(ranOn.load(), nullptr) << "nothing runs before the pump";

  bool fired = false;
  QTimer::singleShot(1, [&] { fired = true; });
  // QPointer turns null when its object is destroyed, so the deletion can be checked without
  // touching freed memory.
  QPointer<QObject> doomed = new QObject;
  doomed->deleteLater();

  // Long enough for the 1 ms timer to fall due within the same run that handles the posted call
  // and the deferred delete.
  pump(20ms);
  EXPECT_EQ(ranOn.load(), server->guiThread()) << "the call runs on the GUI thread";
  EXPECT_TRUE(fired);
  EXPECT_TRUE(doomed.isNull());
  server->release();
}

TEST(OwnApplication, BusyCursorsPopAtTheNextDelivery) {
  CAppServer* server = CAppServer::Instance();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // Qt stacks override cursors: with 3 pushes, a single pop would leave 2 wait cursors and the
  // last check would fail.
  for (int i = 0; i < 3; ++i) CAppServer::PrepareForBusyAction(nullptr);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  pump(3ms);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "three pushes, three pops";
  server->release();
}

TEST(OwnApplication, HostEventFilterPassesHostClassesAndClosesPopupsForMenus) {
  CAppServer* server = CAppServer::Instance();
  auto* app = qobject_cast<CApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);

  // Starts as true so that the check below also fails if the host handler never runs.
  bool popupOpenWhenHostCalled = true;
  int hostCalls = 0;
  platform::OSStatus hostAnswer = platform::kNoErr;
  // Captures by reference, so the table further down can change the answer and reset the count
  // without building a new chain.
  platform::EventHandlerCall chain{[&](platform::EventRef) {
    ++hostCalls;
    popupOpenWhenHostCalled = QApplication::activePopupWidget() != nullptr;
    return hostAnswer;
  }};

  QMenu menu;
  menu.addAction("Mute");
  menu.popup(QPoint(10, 10));
  pump(3ms);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);

  const platform::HostEvent menuEvent{platform::kEventClassMenu, 1};
  EXPECT_TRUE(app->macEventFilter(&chain, &menuEvent));
  EXPECT_EQ(hostCalls, 1);
  EXPECT_FALSE(popupOpenWhenHostCalled) << "pop-ups close before the host sees the menu event";

  struct Case {
    platform::EventClass cls;
    platform::OSStatus hostAnswer;
    bool filtered;
    int hostCalls;
  };
  // The host classes call the chain once, and its answer decides: Command with kNoErr is filtered,
  // with eventNotHandledErr it is not. Keyboard, mouse and window events return false with 0
  // calls, so the chain is never asked.
  const Case cases[] = {
      {platform::kEventClassApplication, platform::kNoErr, true, 1},
      {platform::kEventClassAppearance, platform::kNoErr, true, 1},
      {platform::kEventClassCommand, platform::kNoErr, true, 1},
      {platform::kEventClassAppleEvent, platform::kNoErr, true, 1},
      {platform::kEventClassHostInternal, platform::kNoErr, true, 1},
      {platform::kEventClassCommand, platform::eventNotHandledErr, false, 1},
      {platform::kEventClassKeyboard, platform::kNoErr, false, 0},
      {platform::kEventClassMouse, platform::kNoErr, false, 0},
      {platform::kEventClassWindow, platform::kNoErr, false, 0},
  };
  for (const Case& c : cases) {
    hostCalls = 0;
    hostAnswer = c.hostAnswer;
    const platform::HostEvent e{c.cls, 0};
    EXPECT_EQ(app->macEventFilter(&chain, &e), c.filtered) << std::hex << c.cls;
    EXPECT_EQ(hostCalls, c.hostCalls) << std::hex << c.cls;
  }
  server->release();
}

// A pop-up that will not close stops the closing: the menu event still reaches the host.
class StubbornMenu : public QMenu {
 protected:
  // Ignoring the close event makes QWidget::close() fail and leaves the menu visible.
  void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

TEST(OwnApplication, AMenuEventPassesAPopupThatRefusesToClose) {
  CAppServer* server = CAppServer::Instance();
  auto* app = qobject_cast<CApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  int hostCalls = 0;
  platform::EventHandlerCall chain{[&](platform::EventRef) {
    ++hostCalls;
    return platform::kNoErr;
  }};
  {
    // The enclosing block destroys the menu before server->release() deletes the application.
    StubbornMenu menu;
    menu.addAction("Solo");
    menu.popup(QPoint(10, 10));
    pump(3ms);
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    const platform::HostEvent menuEvent{platform::kEventClassMenu, 1};
    // A filter that kept closing until no pop-up was left would never return here.
    EXPECT_TRUE(app->macEventFilter(&chain, &menuEvent));
    EXPECT_EQ(hostCalls, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), &menu) << "the stubborn pop-up stays open";
  }
  pump(3ms);
  server->release();
}
