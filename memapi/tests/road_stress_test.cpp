// The parameter road under load: the console link stores values on its thread and a worker edits
// through the module's road, while the GUI thread binds, registers, unregisters and destroys
// observers and runs their deliveries. Run in the sanitizer stage; at the end every observer
// that is still bound shows the model's value.
#include "road_fixture.h"

#include <memapi/notifiers.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using roadtest::CountingObserver;
using roadtest::key;

class RoadStressTest : public roadtest::RoadFixture {};

constexpr int kChannels = 16;
constexpr int kRounds = 400;
constexpr int kMinimumWrites = 2000;

TEST_F(RoadStressTest, TheConsoleAndAWorkerWriteWhileTheGuiThreadRebindsObservers) {
  std::atomic<bool> stop{false};
  std::atomic<int> consoleWrites{0}, moduleWrites{0};

  // The console link: whole messages parsed under the model lock, values stored unmarked.
  std::thread link([&] {
    std::mt19937 random(1);
    while (!stop) {
      QMutexLocker message(&api->modelLock());
      const int channel = int(random() % kChannels);
      (void)api->setIndParamAndDirty(mem::kInputFader, mem::kFader, ~channel,
                                     long(random() % 1024), api->dirtyAllWOmdFlags());
      (void)api->setIndParamAndDirty(mem::kInputChannelOn, 0, ~channel, long(random() % 2),
                                     api->dirtyAllWOmdFlags());
      ++consoleWrites;
    }
  });
  // A worker that edits through the module's road (an automation, an undo from elsewhere).
  std::thread editor([&] {
    std::mt19937 random(2);
    while (!stop) {
      (void)api->setIndParam(mem::kInputFader, mem::kFader, int(random() % kChannels),
                             long(random() % 1024), api->dirtyAllFlags(), kPostToConsole);
      ++moduleWrites;
    }
  });

  std::mt19937 random(3);
  std::vector<std::unique_ptr<CSimpleNotifier>> notifiers;
  std::vector<std::unique_ptr<CountingObserver>> counters;
  int delivered = 0;
  // The GUI thread goes on until both writers have done their share as well.
  const auto busy = [&](int round) {
    return round < kRounds || consoleWrites < kMinimumWrites || moduleWrites < kMinimumWrites;
  };
  for (int round = 0; busy(round); ++round) {
    const int channel = int(random() % kChannels);
    auto n = std::make_unique<CSimpleNotifier>();
    n->setNamedAddress(round % 2 ? QStringLiteral("FEkInputFader/kFader")
                                 : QStringLiteral("FEkInputChannelOn"));
    n->assignServer(api.get(), channel);
    notifiers.push_back(std::move(n));
    auto c = std::make_unique<CountingObserver>();
    api->registerObserver(c.get(), key(mem::kInputFader, mem::kFader, channel));
    counters.push_back(std::move(c));

    if (notifiers.size() > 24) {
      // Rebind one, let one go without unregistering (its connections end with it), and
      // unregister a counter before it goes.
      notifiers[random() % notifiers.size()]->assignServer(api.get(), int(random() % kChannels));
      notifiers.erase(notifiers.begin() + long(random() % notifiers.size()));
      const size_t gone = random() % counters.size();
      CountingObserver* counter = counters[gone].get();
      for (int ch = 0; ch < kChannels; ++ch)
        api->unregisterObserver(counter, key(mem::kInputFader, mem::kFader, ch));
      EXPECT_EQ(counter->calls, counter->onGuiThread) << "every delivery on the GUI thread";
      delivered += counter->calls;
      counters.erase(counters.begin() + long(gone));
    }
    hubtest::runPosted();
  }
  stop = true;
  link.join();
  editor.join();
  settle();
  settle();

  EXPECT_GT(consoleWrites, 0);
  EXPECT_GT(moduleWrites, 0);
  for (const auto& n : notifiers) {
    ASSERT_TRUE(n->memAPIReady());
    n->reloadMemoryAPIValues();
    EXPECT_EQ(n->getValue(), api->getIndParam(static_cast<unsigned long>(n->globalIndex()),
                                              static_cast<unsigned long>(n->param()),
                                              n->channel(), 0));
  }
  for (const auto& c : counters) {
    EXPECT_EQ(c->calls, c->onGuiThread) << "every delivery on the GUI thread";
    delivered += c->calls;
  }
  EXPECT_GT(delivered, 0);
  EXPECT_GT(transport->count(), 0u) << "the module's writes were sent";
}

TEST_F(RoadStressTest, EveryChangeOfAWorkerReachesTheObserversInTheEnd) {
  // Whatever the interleaving, the last value stored is the one every observer shows.
  std::vector<std::unique_ptr<CSimpleNotifier>> notifiers;
  for (int channel = 0; channel < kChannels; ++channel) {
    auto n = std::make_unique<CSimpleNotifier>();
    n->setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
    n->assignServer(api.get(), channel);
    n->reloadMemoryAPIValues();
    notifiers.push_back(std::move(n));
  }
  std::atomic<bool> done{false};
  std::thread link([&] {
    for (int i = 0; i < 2000; ++i)
      (void)api->setIndParamAndDirty(mem::kInputFader, mem::kFader, ~(i % kChannels),
                                     (i * 37) % 1024, api->dirtyAllWOmdFlags());
    done = true;
  });
  // The GUI thread delivers while the link stores.
  while (!done) hubtest::runPosted();
  link.join();
  settle();
  for (int channel = 0; channel < kChannels; ++channel) {
    // The cache holds what the last delivery showed: no re-read here.
    QSignalSpy shown(notifiers[size_t(channel)].get(), &CSimpleNotifier::valueChanged);
    notifiers[size_t(channel)]->triggerValueChanged();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toInt(), api->getIndParam(mem::kInputFader, mem::kFader, channel, 0))
        << channel;
  }
}

}  // namespace
