// The online state: the user's switch, the console's presence renewed by its ping, the effective
// state announced on every change with the two requests on going online, the pause between bulk
// blocks and the ownership of the transport.
#include "link_fixture.h"

#include <memapi/sysex_messages.h>

#include <memory/automix_library.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

using linktest::Bytes;
using linktest::LinkAPI;

// Durations of the memory API shortened for one test and set back after it.
class ScopedDurations {
 public:
  explicit ScopedDurations(int presence, int blink = 512) : m_old(TMemAPIBasic::durations()) {
    TMemAPIBasic::TDurations d = m_old;
    d.presenceTimeout = presence;
    d.blinkInterval = blink;
    TMemAPIBasic::setDurations(d);
  }
  ~ScopedDurations() { TMemAPIBasic::setDurations(m_old); }
  ScopedDurations(const ScopedDurations&) = delete;
  ScopedDurations& operator=(const ScopedDurations&) = delete;

 private:
  TMemAPIBasic::TDurations m_old;
};

class OnlineStateTest : public hubtest::HubFixture {
 protected:
  void SetUp() override {
    transport = new TCapturingTransport;
    api.assignTransport(transport);
  }
  void ping() { api.feed(memapi::buildConsolePing(0)); }
  // The effective states announced so far.
  std::vector<bool> announced() {
    std::vector<bool> out;
    for (const auto& args : *states) out.push_back(args.at(0).toBool());
    states->clear();
    return out;
  }
  // The two requests of going online: the automix status and the sampling rate.
  static std::vector<QByteArray> goingOnlineRequests() {
    std::vector<QByteArray> out;
    for (const auto& [element, param] : {std::pair{mem::kAutomixInfo, mem::kAutomixSeqStatus},
                                         std::pair{mem::kBackupCurrentFs, mem::kCurrentFs}}) {
      const Bytes m = memapi::buildParamRequestMsg(0, element, param, 0).value();
      out.emplace_back(reinterpret_cast<const char*>(m.data()), qsizetype(m.size()));
    }
    return out;
  }
  std::vector<QByteArray> sent() {
    auto out = transport->messages();
    transport->clear();
    return out;
  }

  ScopedDurations durations{400};
  LinkAPI api;
  TCapturingTransport* transport = nullptr;
  std::unique_ptr<QSignalSpy> states =
      std::make_unique<QSignalSpy>(&api, &TMemAPIBasic::onlineStateChanged);
};

TEST_F(OnlineStateTest, APingMakesTheConsolePresentAndTheTimerEndsIt) {
  QSignalSpy heard(&api, &TMemAPIBasic::mixerOnline);
  EXPECT_TRUE(api.online());
  EXPECT_FALSE(api.hardOnline());
  ping();
  EXPECT_TRUE(api.hardOnline());
  EXPECT_EQ(announced(), std::vector<bool>{true});
  EXPECT_EQ(sent(), goingOnlineRequests()) << "byte for byte, in this order";
  EXPECT_TRUE(api.autoMixLibrary()->IsOnLine());
  EXPECT_NE(api.blinkingTimer(), nullptr);

  // Pings well within the time renew the presence without another announcement.
  for (int i = 0; i < 6; ++i) {
    hubtest::runUntil([] { return false; }, 100);
    ping();
  }
  EXPECT_TRUE(api.hardOnline());
  EXPECT_TRUE(announced().empty());
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(heard.count(), 7);

  ASSERT_TRUE(hubtest::runUntil([&] { return !api.hardOnline(); }, 2000));
  EXPECT_EQ(announced(), std::vector<bool>{false});
  EXPECT_FALSE(api.autoMixLibrary()->IsOnLine());
  EXPECT_TRUE(sent().empty());
}

// Every change of the user's switch is announced with the effective state; only going online
// while the console is present sends the two requests.
TEST_F(OnlineStateTest, TheUsersSwitch) {
  QSignalSpy switched(&api, &TMemAPIBasic::onlineChanged);
  api.setOnline(true);  // no change: nothing
  EXPECT_EQ(switched.count(), 0);
  api.setOnline(false);
  api.setOnline(true);  // the console is absent
  EXPECT_EQ(announced(), (std::vector<bool>{false, false}));
  EXPECT_TRUE(sent().empty());

  ping();
  (void)announced();
  (void)sent();
  api.toggleOnlineState();
  EXPECT_FALSE(api.online());
  EXPECT_EQ(announced(), std::vector<bool>{false});
  EXPECT_TRUE(sent().empty());
  ping();  // heard while offline: present, still not online
  EXPECT_TRUE(announced().empty()) << "already present: no transition";
  api.setOnline(true);
  EXPECT_EQ(announced(), std::vector<bool>{true});
  EXPECT_EQ(sent(), goingOnlineRequests()) << "at once, without waiting for a ping";
  ASSERT_EQ(switched.count(), 4);
  EXPECT_EQ(switched.at(2).at(0).toBool(), false);
  EXPECT_EQ(switched.at(3).at(0).toBool(), true);
}

TEST_F(OnlineStateTest, APingFromAnotherThreadActsOnTheGuiThread) {
  QThread* actedOn = nullptr;
  QObject::connect(
      &api, &TMemAPIBasic::mixerOnline, &api, [&] { actedOn = QThread::currentThread(); },
      Qt::DirectConnection);
  std::thread midi([this] {
    for (int i = 0; i < 50; ++i) ping();
  });
  midi.join();
  ASSERT_TRUE(hubtest::runUntil([&] { return api.hardOnline(); }));
  hubtest::runPosted();
  EXPECT_EQ(actedOn, QThread::currentThread());
  EXPECT_EQ(announced(), std::vector<bool>{true});
  EXPECT_EQ(sent(), goingOnlineRequests()) << "fifty pings, one transition";
}

TEST_F(OnlineStateTest, AfterTerminationBeganAPingChangesNothing) {
  api.requestTermination();
  ping();
  EXPECT_FALSE(api.hardOnline());
  EXPECT_TRUE(announced().empty());
}

TEST_F(OnlineStateTest, TheBlinkTimerTogglesTheBlinkState) {
  ScopedDurations fast(400, 10);
  ping();
  QTimer* blink = api.blinkingTimer();
  ASSERT_NE(blink, nullptr);
  EXPECT_EQ(blink->interval(), 10);
  EXPECT_EQ(api.blinkingTimer(), blink) << "one timer";
  const bool first = api.blinkState();
  EXPECT_TRUE(hubtest::runUntil([&] { return api.blinkState() != first; }));
}

TEST_F(OnlineStateTest, TheIntervalBetweenBulkBlocks) {
  const struct {
    int value;
    int expected;
  } cases[] = {{300, 300}, {301, 300}, {-1, 300}, {0, 0}, {5, 5}};
  for (auto c : cases) {
    api.setSysexInterval(c.value);
    EXPECT_EQ(api.sysexInterval(), c.expected) << c.value;
  }
}

// The memory API owns its transport: a new one replaces and frees the old one.
TEST_F(OnlineStateTest, AssigningTheTransport) {
  struct Watched : TCapturingTransport {
    explicit Watched(int& gone) : m_gone(gone) {}
    ~Watched() override { ++m_gone; }
    int& m_gone;
  };
  int firstGone = 0, secondGone = 0;
  auto* first = new Watched(firstGone);
  api.assignTransport(first);
  api.assignTransport(first);
  EXPECT_EQ(firstGone, 0);
  EXPECT_EQ(api.transport().get(), first);
  api.assignTransport(new Watched(secondGone));
  EXPECT_EQ(firstGone, 1);
  api.assignTransport(nullptr);
  EXPECT_EQ(secondGone, 1);
  EXPECT_EQ(api.transport(), nullptr);
  ping();  // going online without a transport sends nothing, and fails nothing
  EXPECT_TRUE(api.hardOnline());
}

// The whole exchange with the simulated console: its pings keep the editor online, going online
// fetches the console's sampling rate, and a console that goes away is noticed after the
// presence time.
using ConsolePresenceTest = hubtest::HubFixture;

TEST_F(ConsolePresenceTest, PingsOfTheSimulatedConsole) {
  ScopedDurations shortPresence(500);
  console::CConsoleSim::Timing timing;
  timing.pingInterval = std::chrono::milliseconds(50);
  linktest::EditorAndConsole pair(timing);
  LinkAPI& api = *pair.api;
  QSignalSpy states(&api, &TMemAPIBasic::onlineStateChanged);
  pair.link.withConsole([](console::CConsoleSim& c) {
    return c.memory()
        .GetElement(mem::kBackupCurrentFs)
        ->SetIndParamAndDirty(0, mem::kCurrentFs, 2, 0);
  });
  ASSERT_NE(api.value(mem::kBackupCurrentFs, mem::kCurrentFs, 0), 2);
  ASSERT_TRUE(hubtest::runUntil([&] { return api.hardOnline(); }));
  ASSERT_TRUE(hubtest::runUntil([&] {
    return api.value(mem::kBackupCurrentFs, mem::kCurrentFs, 0) == 2;
  })) << "the console answered the request of going online";
  hubtest::runUntil([] { return false; }, 1000);  // two presence times of pings
  EXPECT_TRUE(api.hardOnline());
  EXPECT_EQ(states.count(), 1);

  pair.link.setPresent(false);
  ASSERT_TRUE(hubtest::runUntil([&] { return !api.hardOnline(); }, 3000));
  ASSERT_EQ(states.count(), 2);
  EXPECT_FALSE(states.at(1).at(0).toBool());
  pair.link.setPresent(true);
  ASSERT_TRUE(hubtest::runUntil([&] { return api.hardOnline(); }, 3000));
  EXPECT_EQ(states.count(), 3);
}

}  // namespace
