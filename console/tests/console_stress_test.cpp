// The link's thread against the callers': editors writing from several threads, the console's
// surface changed and its model read meanwhile, knobs turned, meters and pings running. Nothing
// may touch the console's model at the same time (the sanitizer stage runs this), and every
// change arrives.
#include <console/console_link.h>

#include "console_fixture.h"

#include <atomic>
#include <thread>

#include <memory/element_ids.h>

namespace console::testing {
namespace {

using namespace std::chrono_literals;

TEST(ConsoleStress, EditorsSurfaceAndLinkAtOnce) {
  CConsoleSim::Timing timing;
  timing.pingInterval = 1ms;
  timing.meterInterval = 1ms;
  CConsoleLink link(std::make_shared<CSteadyClock>(), timing);
  std::atomic<int> changes{0}, others{0};
  link.setReceiver([&](const uint8_t* b, size_t n) {
    const auto parsed = memapi::parseSysex(b, n, 0);
    ASSERT_TRUE(parsed);
    if (std::holds_alternative<memapi::ParamChangeMsg>(*parsed))
      ++changes;
    else
      ++others;
  });

  constexpr int kEditors = 4, kWrites = 2000;
  std::atomic<bool> done{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kEditors; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kWrites; ++i) {
        const int32_t v = (i % 101) - 50;
        ASSERT_TRUE(link.write(*memapi::buildParamChangeMsg(0, mem::kInputChannelPan, 0, t, v)));
        if (i % 50 == 0) {
          ASSERT_TRUE(link.write(*memapi::buildParamRequestMsg(0, mem::kInputChannelPan, 0, 0x7F)));
          ASSERT_TRUE(link.write(
              memapi::buildMeterRequest(0, memapi::meterGroupKey(mem::kMeterInputRaw, 0, 0))));
          ASSERT_TRUE(link.write(memapi::buildBulkRequestMsg(0, 'C', 256)));
        }
      }
    });
  }
  std::thread surface([&] {
    for (int i = 0; !done; ++i) {
      link.withConsole([&](CConsoleSim& c) {
        (void)c.setParam(mem::kInputChannelPan, 0, 20 + i % 8, (i % 61) - 30);
        // The whole model read in one piece.
        int64_t sum = 0;
        const mem::CElement* pan = c.memory().GetElement(mem::kInputChannelPan);
        for (uint32_t ch = 0; ch < pan->GetNumChannels(); ++ch) sum += pan->GetIndParam(ch, 0);
        (void)sum;
      });
      link.setSilent(i % 7 == 3);
      std::this_thread::yield();
    }
    link.setSilent(false);
  });

  for (auto& t : threads) t.join();
  done = true;
  surface.join();
  link.settle();

  for (int t = 0; t < kEditors; ++t) {
    const int32_t last = ((kWrites - 1) % 101) - 50;
    EXPECT_EQ(link.withConsole([&](CConsoleSim& c) {
      return c.memory().GetElement(mem::kInputChannelPan)->GetIndParam(uint32_t(t), 0);
    }),
              last)
        << t;
  }
  const auto toConsole = link.counts(CConsoleLink::Direction::kToConsole);
  EXPECT_EQ(toConsole.sent, toConsole.delivered);
  EXPECT_EQ(toConsole.sent, uint64_t(kEditors) * (kWrites + 3 * (kWrites / 50)));
  EXPECT_GT(changes.load(), 0);
  EXPECT_GT(others.load(), 0);
}

}  // namespace
}  // namespace console::testing
