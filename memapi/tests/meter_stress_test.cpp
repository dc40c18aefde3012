// The meters' threads against each other: meter data arriving on one thread, halts, resumes,
// renewals and refreshes from another (as a bulk synchronisation does), while the GUI thread
// subscribes and unsubscribes widgets, switches the meters and refreshes. Nothing may be lost
// from the counts, and every widget still subscribed gets its readings at the end.
#include "meter_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

namespace {

using metertest::meterData;
using metertest::TMeterWidget;

class MeterStressTest : public metertest::MeterFixture {};

TEST_F(MeterStressTest, MeterDataSwitchesAndSubscriptionsOnTheirOwnThreads) {
  std::vector<std::unique_ptr<TMeterWidget>> widgets;
  for (int c = 0; c < 40; ++c) {
    widgets.push_back(std::make_unique<TMeterWidget>(*api, mem::kMeterInputRaw, c % 6, c));
    widgets.back()->subscribe();
  }
  std::atomic<bool> stop{false};
  std::atomic<long> fed{0}, halts{0};

  std::thread midi([&] {
    uint8_t level = 0;
    while (!stop) {
      for (uint8_t point = 0; point < 6; ++point) {
        for (uint8_t block = 0; block < 3; ++block) {
          std::vector<uint8_t> readings(32, 0);
          for (size_t i = 0; i < readings.size(); i += 2) readings[i] = level;
          feed(meterData(0, point, uint8_t(16 * block), readings));
        }
      }
      level = uint8_t((level + 1) & 0x7F);
      ++fed;
    }
  });
  std::thread bulk([&] {
    while (!stop) {
      {
        TMeterObserverProxy::THalt syncing(proxy);
        proxy->updateMeter();  // posted: off the GUI thread
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      proxy->postMeterRequest();
      ++halts;
    }
  });

  std::mt19937 random(26);
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(400)) {
    TMeterWidget& w = *widgets[random() % widgets.size()];
    if (random() % 2)
      w.subscribe();
    else
      w.unsubscribe();
    if (random() % 50 == 0) {
      api->setMeterOn(false);
      api->setMeterOn(true);
    }
    refresh();
    hubtest::runPosted();
  }
  stop = true;
  midi.join();
  bulk.join();
  EXPECT_GT(fed, 10);
  EXPECT_GT(halts, 10);

  // The counts are those of the widgets still subscribed.
  for (auto& w : widgets) w->subscribe();
  EXPECT_EQ(proxy->haltCount(), 0);
  EXPECT_TRUE(proxy->active());
  EXPECT_EQ(proxy->users(), 40);
  int users = 0;
  for (int n : proxy->groups()) users += n;
  EXPECT_EQ(users, 40);
  EXPECT_EQ(proxy->groups().size(), 18);
  refresh();
  for (auto& w : widgets) w->records.clear();
  for (uint8_t point = 0; point < 6; ++point) {
    for (uint8_t block = 0; block < 3; ++block) {
      // The third block holds the eight channels 32-39: more readings would go on into the
      // next meter point.
      std::vector<uint8_t> readings;
      for (int c = 0; c < (block == 2 ? 8 : 16); ++c)
        readings.insert(readings.end(), {0x11, uint8_t(c)});
      feed(meterData(0, point, uint8_t(16 * block), readings));
    }
  }
  refresh();
  for (int c = 0; c < 40; ++c) {
    ASSERT_EQ(widgets[size_t(c)]->records.size(), 1u) << "channel " << c;
    EXPECT_EQ(widgets[size_t(c)]->records[0], (metertest::TRecord{0x11, uint8_t(c % 16), 0, 0}));
  }
  widgets.clear();
  EXPECT_EQ(proxy->users(), 0);
}

}  // namespace
