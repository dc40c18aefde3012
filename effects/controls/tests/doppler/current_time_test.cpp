// The console time-code follower: its request, the codes it emits, and its repeated requests on
// a manual clock over the capturing transport; then against the simulated console, whose time
// code arrives on the link's own thread, and a reading thread racing the GUI thread.
#include "effect_fixture.h"

#include <effectcontrols/control_clock.h>
#include <effectcontrols/current_time.h>

#include <console/console_link.h>
#include <console/console_sim.h>

#include <memapi/sysex_messages.h>

#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <array>
#include <atomic>
#include <thread>

namespace {

using controltest::runPosted;
using controltest::runUntil;
using Bytes = std::vector<uint8_t>;

const Bytes kRequestOn = {0xF0, 0x43, 0x30, 0x3E, 0x0D, 0x22, 0x00, 0xF7};

// The memory API's transport over the cable to the simulated console.
class LinkTransport : public TMIDIProxyInOut {
 public:
  explicit LinkTransport(console::CConsoleLink& link) : m_link(link) {}
  bool write(int length, const void* bytes) override {
    return length > 0 && m_link.write(static_cast<const uint8_t*>(bytes), size_t(length));
  }

 private:
  console::CConsoleLink& m_link;
};

class CurrentTimeTest : public effecttest::EffectFixture {
 protected:
  void TearDown() override {
    follower.reset();
    runPosted();
    if (link) {
      link->settle();
      link->setReceiver({});
      link->settle();
    }
    effecttest::EffectFixture::TearDown();
    link.reset();
  }
  void make() {
    follower.reset(CCurrentTime::Create(*api, nullptr, nullptr));
    follower->setClock(&clock);
    spy = std::make_unique<QSignalSpy>(follower.get(), SIGNAL(valueChanged(int)));
  }
  // The console's time-code message, as the link delivers it.
  void receive(const std::array<uint8_t, 5>& code) {
    const memapi::SysexMessage m = memapi::buildTimeCodeData(0, code);
    (void)api->read(int(m.size()), m.data());
    runPosted();
  }
  // The time-code requests sent since the last call.
  int requests() {
    int n = 0;
    for (const QByteArray& m : transport->messages())
      n += Bytes(m.begin(), m.end()) == kRequestOn;
    transport->clear();
    return n;
  }
  std::vector<int> emitted() const {
    std::vector<int> values;
    for (const QList<QVariant>& args : *spy) values.push_back(args.at(0).toInt());
    return values;
  }

  effectcontrols::CManualControlClock clock;
  std::unique_ptr<console::CConsoleLink> link;  // the cable to the simulated console, if any
  std::unique_ptr<CCurrentTime> follower;
  std::unique_ptr<QSignalSpy> spy;
};

TEST_F(CurrentTimeTest, ItAsksForTheCounterAtOnceAndSendsNothingWhenItGoes) {
  make();
  const std::vector<QByteArray> sent = transport->messages();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Bytes(sent[0].begin(), sent[0].end()), kRequestOn);
  transport->clear();
  follower.reset();
  runPosted();
  EXPECT_EQ(transport->count(), 0u);
}

// A change is emitted once, packed; a set flag byte reads as 0.
TEST_F(CurrentTimeTest, EachNewCodeIsEmittedOnce) {
  make();
  receive({0, 1, 2, 3, 4});
  receive({0, 1, 2, 3, 4});
  receive({0, 1, 2, 3, 5});
  receive({1, 1, 2, 3, 5});
  receive({1, 1, 2, 3, 5});
  EXPECT_EQ(emitted(), (std::vector<int>{0x01020304, 0x01020305, 0}));
  EXPECT_EQ(CCurrentTime::packTimeCode({0, 23, 59, 59, 29}), 23 << 24 | 59 << 16 | 59 << 8 | 29);
}

// The receiver's slot hears every new code; bytes of any action but a refresh are no code.
TEST_F(CurrentTimeTest, TheReceiversSlotHearsEachCodeAndOtherActionsAreNoCode) {
  // The follower is the receiver's child, as the editors make it.
  auto receiver = std::make_unique<QTimer>();
  receiver->setSingleShot(true);
  receiver->setInterval(1000000);
  follower.reset(CCurrentTime::Create(*api, receiver.get(), SLOT(start())));
  follower->setClock(&clock);
  spy = std::make_unique<QSignalSpy>(follower.get(), SIGNAL(valueChanged(int)));
  receive({0, 1, 2, 3, 4});
  EXPECT_TRUE(receiver->isActive());
  std::vector<uint8_t> bytes(64, 7);
  follower->process(bytes.data(), CCurrentTime::kCopy, 0);
  runPosted();
  EXPECT_EQ(emitted(), (std::vector<int>{0x01020304}));
  spy.reset();
  (void)follower.release();
  receiver.reset();
  runPosted();
}

// A new clock measures the renewal from its own time.
TEST_F(CurrentTimeTest, ANewClockMeasuresTheRenewalFromItsOwnTime) {
  make();
  effectcontrols::CManualControlClock later;
  later.advance(20000);
  follower->setClock(&later);
  (void)requests();
  receive({0, 0, 0, 1, 0});
  EXPECT_EQ(requests(), 0) << "no renewal at once";
}

// A tick without a message asks again; a tick after one does not.
TEST_F(CurrentTimeTest, SilenceForATickBringsANewRequest) {
  make();
  (void)requests();
  clock.advance(1000);
  EXPECT_EQ(requests(), 1);
  receive({0, 0, 0, 1, 0});
  clock.advance(1000);
  EXPECT_EQ(requests(), 0);
  clock.advance(1000);
  EXPECT_EQ(requests(), 1);
}

// A clock given again replaces the tick: a silent tick brings one request, not one a clock.
TEST_F(CurrentTimeTest, AClockGivenAgainKeepsOneTick) {
  make();
  follower->setClock(&clock);
  (void)requests();
  clock.advance(1000);
  EXPECT_EQ(requests(), 1);
  clock.advance(1000);
  EXPECT_EQ(requests(), 1);
}

// Codes every half second for ten seconds: one renewal, after more than eight seconds.
TEST_F(CurrentTimeTest, AStreamOfCodesRenewsTheRequestEveryEightSeconds) {
  make();
  (void)requests();
  int renewedAt = -1, count = 0;
  for (int t = 500; t <= 10000; t += 500) {
    clock.advance(500);
    receive({0, 0, 0, uint8_t(t / 1000), uint8_t(t % 1000 / 100)});
    const int n = requests();
    if (n > 0 && renewedAt < 0) renewedAt = t;
    count += n;
  }
  EXPECT_EQ(count, 1);
  EXPECT_EQ(renewedAt, 8500);
}

// The bytes come in on a thread of their own while the GUI thread takes them: every code is
// emitted on the GUI thread, and the last one is what the follower holds.
TEST_F(CurrentTimeTest, CodesFromAReadingThreadAreEmittedOnTheGuiThread) {
  make();
  std::atomic<int> offGui{0};
  QObject::connect(follower.get(), &CSimpleNotifier::valueChanged, follower.get(), [&](int) {
    if (QThread::currentThread() != follower->thread()) ++offGui;
  }, Qt::DirectConnection);
  std::atomic<bool> done{false};
  std::thread midi([&] {
    for (int i = 1; i <= 3000; ++i) {
      const memapi::SysexMessage m =
          memapi::buildTimeCodeData(0, {0, 0, uint8_t(i / 1800), uint8_t(i / 30 % 60), uint8_t(i % 30)});
      (void)api->read(int(m.size()), m.data());
    }
    done = true;
  });
  while (!done) runPosted();
  midi.join();
  ASSERT_TRUE(runUntil([&] {
    return follower->lastTimeCode() == CCurrentTime::TimeCodeBytes{0, 0, 1, 40, 0};
  }));
  EXPECT_EQ(offGui, 0);
  EXPECT_FALSE(spy->isEmpty());
  EXPECT_EQ(spy->last().at(0).toInt(), CCurrentTime::packTimeCode({0, 0, 1, 40, 0}));
}

// The console's time code, started by the follower's request, reaches its receiver.
TEST_F(CurrentTimeTest, TheConsolesTimeCodeReachesTheFollower) {
  console::CConsoleSim::Timing timing;
  timing.pingInterval = console::SimDuration::zero();
  link =
      std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(), timing);
  api->assignTransport(new LinkTransport(*link));
  link->setReceiver([this](const uint8_t* b, size_t n) { (void)api->read(int(n), b); });
  follower.reset(CCurrentTime::Create(*api, nullptr, nullptr));
  spy = std::make_unique<QSignalSpy>(follower.get(), SIGNAL(valueChanged(int)));
  EXPECT_TRUE(runUntil([&] { return spy->size() >= 3; }, 5000)) << "frames keep coming";
  link->withConsole([](console::CConsoleSim& c) { EXPECT_TRUE(c.timeCodeRunning()); });
}

}  // namespace
