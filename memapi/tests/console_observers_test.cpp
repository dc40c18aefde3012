// What the console sends reaches the controls that show it: a change from the MIDI thread is
// delivered to its observers on the GUI thread, and nothing goes back; window commands
// reach their observers even when repeated; time code goes to the proxy registered for it,
// whole, on the thread that read it, and meter data to the meters in use.
#include "link_fixture.h"
#include "road_fixture.h"

#include "meter_fixture.h"

#include <memapi/sysex_messages.h>

#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace {

using linktest::Bytes;
using roadtest::CountingObserver;
using roadtest::key;

// An observer that keeps the bytes it is handed, up to the F7, and the thread it ran on.
class KeepingObserver : public TMemProxyBasic {
 public:
  void assignServer(TMemAPIBasic* api, int) override { m_memAPI = api; }
  void process(const UINT8* data, int, UInt32) override {
    std::lock_guard lock(mutex);
    thread = std::this_thread::get_id();
    Bytes message;
    for (size_t i = 0; data && i < 64; ++i) {
      message.push_back(data[i]);
      if (data[i] == memapi::kSysexEnd) break;
    }
    received.push_back(message);
  }
  std::vector<Bytes> taken() {
    std::lock_guard lock(mutex);
    return received;
  }
  std::mutex mutex;
  std::vector<Bytes> received;
  std::thread::id thread;
};

class ConsoleObserversTest : public roadtest::RoadFixture {
 protected:
  void feed(const Bytes& m) { (void)api->read(int(m.size()), m.data()); }
  // As the host's MIDI input delivers: on a thread of its own.
  void feedFromMidiThread(const std::vector<Bytes>& messages) {
    std::thread midi([&] {
      for (const auto& m : messages) feed(m);
    });
    midi.join();
  }
};

TEST_F(ConsoleObserversTest, AConsoleChangeReachesEachObserverOnTheGuiThread) {
  CountingObserver a, b, other;
  api->registerObserver(&a, key(mem::kInputFader, mem::kFader, 3));
  api->registerObserver(&b, key(mem::kInputFader, mem::kFader, 3));
  api->registerObserver(&other, key(mem::kInputFader, mem::kFader, 4));
  feedFromMidiThread(
      {memapi::buildParamChangeMsg(0, mem::kInputFader, mem::kFader, 3, 611).value()});
  ASSERT_TRUE(hubtest::runUntil([&] { return a.calls >= 1 && b.calls >= 1; }));
  settle();
  // Told at once and again by the dispatch's scan of the mark: a delivery still on its way
  // takes both, one that was delivered meanwhile is repeated.
  EXPECT_LE(a.calls, 2);
  EXPECT_EQ(a.onGuiThread, a.calls);
  EXPECT_EQ(b.onGuiThread, b.calls);
  EXPECT_EQ(other.calls, 0);
  EXPECT_EQ(transport->count(), 0u) << "nothing is echoed";
  api->unregisterObserver(&a, key(mem::kInputFader, mem::kFader, 3));
  api->unregisterObserver(&b, key(mem::kInputFader, mem::kFader, 3));
  api->unregisterObserver(&other, key(mem::kInputFader, mem::kFader, 4));
}

TEST_F(ConsoleObserversTest, ARecallFromTheConsoleReachesTheRecalledControls) {
  linktest::CollectingConsole console;
  ASSERT_EQ(console.sim.setParam(mem::kInputEQ, mem::kEQHiG, 2, -60), mem::kOk);
  ASSERT_EQ(console.sim.store(memapi::kLibEQ, 41, 0, 2), mem::kOk);
  ASSERT_EQ(console.sim.recall(memapi::kLibEQ, 41, 0, 7), mem::kOk);
  CountingObserver gain;
  api->registerObserver(&gain, key(mem::kInputEQ, mem::kEQHiG, 7));
  std::vector<Bytes> messages;
  for (auto& m : console.take()) messages.push_back(std::move(m));
  feedFromMidiThread(messages);
  ASSERT_TRUE(hubtest::runUntil([&] { return gain.calls >= 1; }));
  settle();
  EXPECT_EQ(api->getIndParam(mem::kInputEQ, mem::kEQHiG, 7, 0), -60);
  EXPECT_EQ(transport->count(), 0u) << "nothing is echoed";
  api->unregisterObserver(&gain, key(mem::kInputEQ, mem::kEQHiG, 7));
}

// A window command the console repeats must act again.
TEST_F(ConsoleObserversTest, ARepeatedWindowCommandReachesItsObserversAgain) {
  CountingObserver window;
  api->registerObserver(&window, key(mem::kWexlWindow, mem::kWexlWinLibrary, 0));
  const int32_t one[] = {1};
  const Bytes command = memapi::buildParamChange(
      0, {memapi::kGroupData, 5, 0, uint8_t(mem::kWexlWinLibrary), 0}, one);
  feed(command);
  hubtest::runPosted();
  feed(command);
  ASSERT_TRUE(hubtest::runUntil([&] { return window.calls >= 2; }));
  api->unregisterObserver(&window, key(mem::kWexlWindow, mem::kWexlWinLibrary, 0));
}

TEST_F(ConsoleObserversTest, TimeCodeGoesToItsReceiverOnTheReadingThread) {
  KeepingObserver clock;
  api->reqTimeCodeCounter(true, &clock);
  const Bytes start = memapi::buildTimeCodeRequest(0, true);
  const std::vector<QByteArray> sent = transport->messages();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Bytes(sent[0].begin(), sent[0].end()), start);
  const Bytes code = memapi::buildTimeCodeData(0, {0, 1, 2, 3, 4});
  std::thread::id midiThread;
  std::thread midi([&] {
    midiThread = std::this_thread::get_id();
    feed(code);
  });
  midi.join();
  ASSERT_EQ(clock.taken(), std::vector<Bytes>{code}) << "the whole message, at once";
  EXPECT_EQ(clock.thread, midiThread);

  api->reqTimeCodeCounter(false, &clock);
  feed(code);
  EXPECT_EQ(clock.taken().size(), 1u);
}

TEST_F(ConsoleObserversTest, MeterDataReachTheMetersInUseOnTheReadingThread) {
  metertest::TMeterWidget ch18(*api, mem::kMeterInputRaw, mem::kMeterCompOut, 18);
  ch18.subscribe();
  TMeterObserverProxy* meters = api->m_meterProxy.get();
  meters->updateMeter();  // a new meter starts at rest
  ch18.records.clear();
  Bytes readings(32, 0x11);
  readings[4] = 0x22;  // channel 18, the third of the block from 16
  const Bytes inputs = memapi::buildMeterData(0, 0, mem::kMeterCompOut, 16, readings);
  const Bytes beyond = memapi::buildMeterData(0, 0, 127, 0, readings);  // past the last slot
  feedFromMidiThread({inputs, beyond});
  meters->updateMeter();
  EXPECT_EQ(ch18.records, (std::vector<metertest::TRecord>{{0x22, 0x11, 0, 0}}));
  // Offline the receiver drops them.
  api->setOnline(false);
  ch18.records.clear();
  feedFromMidiThread({inputs});
  meters->updateMeter();
  for (const auto& r : ch18.records) EXPECT_EQ(r, (metertest::TRecord{0, 0, 0, 0}));
}

}  // namespace
