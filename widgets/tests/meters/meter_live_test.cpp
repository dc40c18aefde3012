// A row of 64 segment meters against the simulated console: bound by their named addresses,
// they subscribe through the memory API, the console's meter stream keeps every one of them
// moving, and each is drawn at most once per 100 ms refresh. Only the requests' renewal and the
// console's time-out are shortened; the refresh runs at the module's own rate.
#include "meter_fixture.h"

#include <widgets/meter.h>

#include <console/console_link.h>

#include <QElapsedTimer>
#include <QHBoxLayout>

#include <chrono>
#include <set>

namespace {

using namespace std::chrono_literals;
using metertest::runPosted;

class TLinkTransport : public TMIDIProxyInOut {
 public:
  explicit TLinkTransport(console::CConsoleLink& link) : m_link(link) {}
  bool write(int length, const void* bytes) override {
    return length > 0 && m_link.write(static_cast<const uint8_t*>(bytes), size_t(length));
  }

 private:
  console::CConsoleLink& m_link;
};

class MeterRowTest : public metertest::GuiFixture {
 protected:
  static constexpr int kRefresh = 100;  // the module's
  static constexpr int kRun = 3200;     // longer than the slowest level's low half-cycle

  void SetUp() override {
    saved = TMemAPIBasic::durations();
    TMemAPIBasic::TDurations quick = saved;
    quick.meterRenewal = 150;
    TMemAPIBasic::setDurations(quick);
    console::CConsoleSim::Timing timing;
    timing.pingInterval = console::SimDuration::zero();
    timing.meterInterval = 20ms;
    timing.meterTimeout = 600ms;
    link =
        std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(), timing);
    api = std::make_unique<metertest::TMeterTestAPI>();
    api->assignTransport(new TLinkTransport(*link));
    link->setReceiver([this](const uint8_t* b, size_t n) { (void)api->read(int(n), b); });
  }
  void TearDown() override {
    row.reset();
    link->setReceiver({});
    api.reset();
    link.reset();
    runPosted();
    TMemAPIBasic::setDurations(saved);
  }

  // 40 input level meters and 24 gate-reduction meters, side by side in one window.
  void openRow() {
    row = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(row.get());
    layout->setSpacing(1);
    for (int i = 0; i < 64; ++i) {
      auto* meter = new CMeter(row.get());
      const bool reduction = i >= 40;
      meter->setReductionMode(reduction);
      meter->setMeterImage(metertest::solid(8, 120));
      meter->setNamedAddress(reduction ? QStringLiteral("FEkMeterInputRaw/kMeterGateGR")
                                       : QStringLiteral("FEkMeterInputRaw/kMeterChannel"));
      layout->addWidget(meter);
      meters.push_back(meter);
    }
    row->show();
    for (int i = 0; i < 64; ++i) controltest::bindControls(*api, meters[size_t(i)], i % 40);
  }

  TMemAPIBasic::TDurations saved;
  std::unique_ptr<console::CConsoleLink> link;
  std::unique_ptr<metertest::TMeterTestAPI> api;
  std::unique_ptr<QWidget> row;
  std::vector<CMeter*> meters;
};

TEST_F(MeterRowTest, KeepsMovingAtTheRefreshRate) {
  openRow();
  ASSERT_EQ(api->meterUsers(), 64);
  std::vector<int> rendersBefore;
  for (CMeter* m : meters) rendersBefore.push_back(m->renderCount());
  std::vector<std::set<int>> seen(meters.size());
  QElapsedTimer clock;
  clock.start();
  controltest::runUntil(
      [&] {
        for (size_t i = 0; i < meters.size(); ++i) seen[i].insert(meters[i]->value());
        return false;
      },
      kRun);
  const qint64 ran = clock.elapsed();
  for (size_t i = 0; i < meters.size(); ++i) {
    const int renders = meters[i]->renderCount() - rendersBefore[i];
    // A reduction meter shows the lowest reading of each refresh, mostly the deepest.
    const size_t moves = meters[i]->reductionMode() ? 2 : 3;
    EXPECT_GE(seen[i].size(), moves) << "meter " << i << " does not move";
    EXPECT_GE(renders, int(moves) - 1) << "meter " << i;
    EXPECT_LE(renders, ran / kRefresh + 2) << "meter " << i << ": more than once a refresh";
  }
  row.reset();
  EXPECT_EQ(api->meterUsers(), 0) << "the closed window's meters let go";
}

}  // namespace
