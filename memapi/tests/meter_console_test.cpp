// Meters against the simulated console: the requests of a meter window's widgets keep the
// console sending and the meters moving, the renewals come before the console forgets a group,
// and the console stops after a meter stop or when the requests cease. Durations are shortened
// in proportion; everything else runs as in the module.
#include "meter_fixture.h"

#include <console/console_link.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <set>

namespace {

using metertest::TMeterWidget;
using namespace std::chrono_literals;

// The memory API's transport over the link, keeping when each meter request went out.
class TLinkTransport : public TMIDIProxyInOut {
 public:
  explicit TLinkTransport(console::CConsoleLink& link) : m_link(link) { m_clock.start(); }
  bool write(int length, const void* bytes) override {
    const auto* b = static_cast<const uint8_t*>(bytes);
    {
      QMutexLocker guard(&m_mutex);
      if (length == 12 && b[5] == memapi::kTypeMeter && b[6] != 0x7F) {
        const uint32_t key =
            uint32_t(b[6]) << 24 | uint32_t(b[7]) << 16 | uint32_t(b[8]) << 8 | b[10];
        m_requests[key].push_back(m_clock.elapsed());
      }
      if (length == 12 && b[5] == memapi::kTypeMeter && b[6] == 0x7F) ++m_stops;
    }
    return length > 0 && m_link.write(b, size_t(length));
  }
  std::map<uint32_t, std::vector<qint64>> requests() const {
    QMutexLocker guard(&m_mutex);
    return m_requests;
  }
  int stops() const {
    QMutexLocker guard(&m_mutex);
    return m_stops;
  }

 private:
  console::CConsoleLink& m_link;
  QElapsedTimer m_clock;
  mutable QMutex m_mutex;
  std::map<uint32_t, std::vector<qint64>> m_requests;
  int m_stops = 0;
};

// A meter widget that also keeps when each record came.
class TTimedWidget : public TMeterWidget {
 public:
  TTimedWidget(TMemAPI& api, unsigned long global, unsigned long param, int channel,
               const QElapsedTimer& clock)
      : TMeterWidget(api, global, param, channel), m_clock(clock) {}
  void process(const UINT8* data, int action, UInt32 extra) override {
    TMeterWidget::process(data, action, extra);
    times.push_back(m_clock.elapsed());
  }
  std::vector<qint64> times;

 private:
  const QElapsedTimer& m_clock;
};

constexpr int kRenewal = 100;  // ms, the module's 8 s
constexpr auto kConsoleTimeout = 500ms;
constexpr int kRefresh = 20;

class MeterConsoleTest : public hubtest::HubFixture {
 protected:
  void SetUp() override {
    saved = TMemAPIBasic::durations();
    TMemAPIBasic::TDurations quick = saved;
    quick.meterRenewal = kRenewal;
    quick.meterRefresh = kRefresh;
    TMemAPIBasic::setDurations(quick);
    console::CConsoleSim::Timing timing;
    timing.pingInterval = console::SimDuration::zero();
    timing.meterInterval = 10ms;
    timing.meterTimeout = kConsoleTimeout;
    link =
        std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(), timing);
    api = std::make_unique<hubtest::TestMemAPI>();
    transport = new TLinkTransport(*link);
    api->assignTransport(transport);
    link->setReceiver([this](const uint8_t* b, size_t n) {
      if (n > 5 && b[5] == memapi::kTypeMeter) ++meterMessages;
      (void)api->read(int(n), b);
    });
    clock.start();
  }
  void TearDown() override {
    widgets.clear();
    link->setReceiver({});
    api.reset();
    link.reset();
    TMemAPIBasic::setDurations(saved);
    hubtest::HubFixture::TearDown();
  }

  // A meter window's worth of meters: every input, bus, AUX and stereo level.
  void openMeterWindow() {
    const auto add = [&](unsigned long global, int channels) {
      for (int c = 0; c < channels; ++c) {
        widgets.push_back(std::make_unique<TTimedWidget>(*api, global, 0, c, clock));
        widgets.back()->subscribe();
      }
    };
    add(mem::kMeterInputRaw, 40);
    add(mem::kMeterBusRaw, 8);
    add(mem::kMeterAUXRaw, 8);
    add(mem::kMeterStereoRaw, 2);
  }
  size_t consoleGroups() {
    return link->withConsole([](console::CConsoleSim& c) { return c.meterGroups().size(); });
  }
  void runFor(int ms) {
    hubtest::runUntil([] { return false; }, ms);
  }

  TMemAPIBasic::TDurations saved;
  std::unique_ptr<console::CConsoleLink> link;
  std::unique_ptr<hubtest::TestMemAPI> api;
  TLinkTransport* transport = nullptr;  // the memory API's
  std::atomic<int> meterMessages{0};
  QElapsedTimer clock;
  std::vector<std::unique_ptr<TTimedWidget>> widgets;
};

TEST_F(MeterConsoleTest, AMeterWindowsRequestsKeepItsMetersMoving) {
  openMeterWindow();
  // Three of the console's time-outs, over many renewals.
  runFor(3 * int(kConsoleTimeout.count()));
  EXPECT_EQ(consoleGroups(), 6u);
  const qint64 end = clock.elapsed();
  for (const auto& w : widgets) {
    ASSERT_GE(w->times.size(), 2u);
    // Deliveries never paused for as long as the console would need to forget a group, and the
    // last one is recent.
    qint64 gap = 0;
    for (size_t i = 1; i < w->times.size(); ++i) gap = std::max(gap, w->times[i] - w->times[i - 1]);
    EXPECT_LT(gap, kConsoleTimeout.count());
    EXPECT_LT(end - w->times.back(), kConsoleTimeout.count());
    std::set<std::pair<int, int>> levels;
    for (const auto& r : w->records) levels.insert({r[0], r[1]});
    EXPECT_GE(levels.size(), 3u) << "the meter does not move";
  }
  // Every group was asked for again before the console would forget it.
  const auto requests = transport->requests();
  EXPECT_EQ(requests.size(), 6u);
  for (const auto& [key, times] : requests) {
    EXPECT_GE(times.size(), 3u) << std::hex << key;
    for (size_t i = 1; i < times.size(); ++i)
      EXPECT_LT(times[i] - times[i - 1], kConsoleTimeout.count()) << std::hex << key;
  }
}

TEST_F(MeterConsoleTest, TheConsoleStopsAfterAStopOrWhenTheRequestsCease) {
  openMeterWindow();
  EXPECT_TRUE(hubtest::runUntil([&] { return consoleGroups() == 6; }));
  // The meter switch sends the stop; the console ends every group at once.
  api->setMeterOn(false);
  link->settle();
  EXPECT_EQ(consoleGroups(), 0u);
  EXPECT_EQ(transport->stops(), 1);
  runFor(30);
  const int afterStop = meterMessages;
  runFor(2 * kRenewal);
  EXPECT_EQ(meterMessages, afterStop);
  EXPECT_EQ(consoleGroups(), 0u);  // no renewal while switched off

  api->setMeterOn(true);
  EXPECT_TRUE(hubtest::runUntil([&] { return consoleGroups() == 6 && meterMessages > afterStop; }));
  // The last widget leaving sends nothing: the console stops on its own once the requests cease.
  widgets.clear();
  EXPECT_EQ(transport->stops(), 1);
  EXPECT_TRUE(
      hubtest::runUntil([&] { return consoleGroups() == 0; }, 4 * int(kConsoleTimeout.count())));
  runFor(30);
  const int afterSilence = meterMessages;
  runFor(50);
  EXPECT_EQ(meterMessages, afterSilence);
}

}  // namespace
