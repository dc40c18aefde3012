// The console link's threads against each other: the console's traffic parsed on the link's
// thread while the GUI thread edits and reads the model, and senders writing while the
// transport is replaced.
#include "link_fixture.h"

#include <memapi/sysex_messages.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

namespace {

using linktest::Bytes;
using linktest::LinkAPI;

using LinkStressTest = hubtest::HubFixture;

TEST_F(LinkStressTest, ConsoleTrafficWhileTheGuiThreadEdits) {
  linktest::EditorAndConsole pair;
  LinkAPI& api = *pair.api;
  std::atomic<bool> stop{false};
  std::thread surface([&] {
    std::mt19937 rng(3);
    for (int i = 0; !stop; ++i) {
      pair.link.withConsole([&](console::CConsoleSim& c) {
        (void)c.setParam(mem::kInputFader, mem::kFader, int(rng() % 32), int32_t(rng() % 1024));
        if (i % 16 == 0) (void)c.sendBulkDump('H', 256 + int(rng() % 40));
        if (i % 32 == 0) (void)c.store(memapi::kLibEQ, uint16_t(41 + rng() % 10), 0, 1);
      });
      if (i % 8 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  std::mt19937 rng(4);
  long sum = 0;
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; clock.elapsed() < 300; ++i) {
    // The editor's own channels (32-39) and the console's (0-31) cross in the same element.
    (void)api.setIndParam(mem::kInputFader, mem::kFader, 32 + int(rng() % 8), long(rng() % 1024),
                          api.dirtyAllFlags(), kPostToConsole);
    sum += api.getIndParam(mem::kInputFader, mem::kFader, int(rng() % 40), 0);
    if (i % 100 == 0) hubtest::runPosted();
  }
  stop = true;
  surface.join();
  EXPECT_GT(pair.link.counts(console::CConsoleLink::Direction::kToEditor).delivered, 500u);
  pair.link.settle();
  hubtest::runPosted();
  // After the traffic both models agree on the console's channels.
  for (int c = 0; c < 32; ++c) {
    const int32_t theirs = pair.link.withConsole([c](console::CConsoleSim& s) {
      return s.memory().GetElement(mem::kInputFader)->GetIndParam(uint32_t(c), mem::kFader);
    });
    EXPECT_EQ(api.value(mem::kInputFader, mem::kFader, c), theirs) << c;
  }
  EXPECT_GE(sum, 0);
}

// A transport that knows whether it is still alive when written to.
class CountingTransport : public TMIDIProxyInOut {
 public:
  explicit CountingTransport(std::atomic<int>& writes) : m_writes(writes) {}
  ~CountingTransport() override { m_alive = false; }
  bool write(int, const void*) override {
    EXPECT_TRUE(m_alive);
    std::this_thread::yield();  // a slow write, so that replacements meet it midway
    ++m_writes;
    return true;
  }

 private:
  std::atomic<int>& m_writes;
  std::atomic<bool> m_alive{true};
};

TEST_F(LinkStressTest, SendersKeepTheTransportTheyWriteTo) {
  LinkAPI api;
  std::atomic<int> writes{0};
  std::atomic<bool> stop{false};
  std::vector<std::thread> senders;
  for (int t = 0; t < 3; ++t) {
    senders.emplace_back([&] {
      while (!stop) api.postParamRequestMIDImsg(mem::kInputFader, mem::kFader, 1);
    });
  }
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; clock.elapsed() < 200 || writes < 1000; ++i) {
    api.assignTransport(i % 5 == 4 ? nullptr : new CountingTransport(writes));
    std::this_thread::yield();
  }
  stop = true;
  for (auto& s : senders) s.join();
  EXPECT_GT(writes.load(), 0);
}

}  // namespace
