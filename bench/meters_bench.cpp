// The meter path, with the GUI thread running the toolkit's event loop as in deskhost:
//  - BM_StandInMetersFromTheConsole: 40 stand-in meters subscribed as a mixer view's layer 1-16
//    would subscribe its meters (16 input strips and 4 stereo-input strips, each with its level
//    meter and its gate-reduction meter, in 4 groups), with no window and no drawing, fed by the
//    simulated console over a cable at the MIDI wire rate and refreshed every 100 ms.
//    Reported per second of wall time: the CPU time of the meter path (the receiver with the
//    console's meter data on the link's thread, plus the whole GUI thread, which does nothing
//    else: the refresh timer, the elements' deliveries and the widgets' level search), its share
//    of one core, the deliveries to widgets, and the meter traffic on the link in both
//    directions as a share of the MIDI wire rate (3,125 bytes/s). The widgets stand in for the
//    meter widgets up to their drawing: they turn each record into a segment index as the
//    segment meter does.
//  - BM_PlaceMeterData: one meter data message of 16 readings through the receiver into
//    subscribed slots.
//  - BM_RefreshStandInMeters: one refresh of the 40 stand-in meters, every one with a new
//    reading.
//  - BM_MeterRowFromTheConsole: a shown window of 64 segment meters (40 input levels, 24 gate
//    reductions, 8 x 120 pixels each) bound by their named addresses and fed by the simulated
//    console; /0 with stand-ins that only search the level as the meter does, /1 with the
//    meters themselves. Reported per second: the GUI thread's CPU time, the meters' renders
//    and the paints that reached the screen; the difference of the two runs' GUI time is what
//    the meters' drawing costs.
//  - BM_MeterRender: one render of a vertical 120-pixel meter's face for a new segment.
//  - BM_MeterWindowAndMasterPanel: the meter window (76 meters on five pages, the Input CH page
//    shown) and the master panel (docked, its stereo meters shown) opened by their window
//    commands in a shown main window and fed by the simulated console. Reported per second of
//    wall time: the GUI thread's CPU time (the meter traffic's deliveries, the meters' renders,
//    the paints of the shown ones; the GUI thread does nothing else) as a share of one core,
//    against the goal of 2 % (goal_share, 1 = at the goal), the renders and the paints.
#include <widgets/meter.h>

#include <mixer/mixer_windows.h>

#include <memapi/mem_api.h>
#include <memapi/mem_proxy.h>
#include <memapi/sysex_messages.h>
#include <memapi/transport.h>

#include "meters/meter_observer_proxy.h"

#include <console/console_link.h>

#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QPixmap>
#include <QPointer>

#include <benchmark/benchmark.h>

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <semaphore>
#include <thread>
#include <vector>

namespace {

TMemAPI* s_api = nullptr;
clockid_t s_guiClock;

double cpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A meter widget up to its drawing: the level search of a vertical 12-segment meter.
class TBenchMeter : public QObject, public TMemProxyBasic {
 public:
  void assignServer(TMemAPIBasic* api, int) override { m_memAPI = api; }
  void process(const UINT8* record, int action, UInt32) override {
    if (!record || action != 0) return;
    static constexpr std::array<quint16, 12> kScale = {2052, 2563, 2819, 3074, 3329, 3436,
                                                       3585, 3691, 3840, 3946, 4095, 8191};
    const quint16 level = quint16(record[0] * 128 + record[1]);
    const auto index = int(std::upper_bound(kScale.begin(), kScale.end(), level) - kScale.begin());
    if (index != m_index) {
      m_index = index;
      ++redraws;
    }
    ++deliveries;
  }
  std::atomic<long> deliveries{0};
  long redraws = 0;

 private:
  int m_index = -1;
};

struct TMeterOf {
  unsigned long global, param;
  int channel;
};

// Layer 1-16: strips 0-15 show inputs 1-16, strips 16-19 the stereo inputs' left channels.
std::vector<TMeterOf> mixerViewMeters() {
  std::vector<TMeterOf> meters;
  std::vector<int> channels;
  for (int c = 0; c < 16; ++c) channels.push_back(c);
  for (int k = 0; k < 4; ++k) channels.push_back(32 + 2 * k);
  for (int c : channels) {
    meters.push_back({mem::kMeterInputRaw, mem::kMeterChannel, c});
    meters.push_back({mem::kMeterInputRaw, mem::kMeterGateGR, c});
  }
  return meters;
}

std::vector<std::unique_ptr<TBenchMeter>>* s_widgets = nullptr;

void openMixerView(QObject*) {
  s_widgets = new std::vector<std::unique_ptr<TBenchMeter>>;
  for (const TMeterOf& m : mixerViewMeters()) {
    s_widgets->push_back(std::make_unique<TBenchMeter>());
    s_api->reqMeterData(true, s_widgets->back().get(), m.global, m.param, m.channel);
  }
}

void closeMixerView(QObject*) {
  const std::vector<TMeterOf> meters = mixerViewMeters();
  for (size_t i = 0; i < meters.size(); ++i)
    s_api->reqMeterData(false, (*s_widgets)[i].get(), meters[i].global, meters[i].param,
                        meters[i].channel);
  delete s_widgets;
  s_widgets = nullptr;
}

void onGuiThread(void (*call)(QObject*)) {
  QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(nullptr, call));
}

long deliveries() {
  long n = 0;
  for (auto& w : *s_widgets) n += w->deliveries;
  return n;
}

// The memory API's transport over the link, counting what it sends.
class TLinkTransport : public TMIDIProxyInOut {
 public:
  explicit TLinkTransport(console::CConsoleLink& link) : m_link(link) {}
  bool write(int length, const void* bytes) override {
    sent += length;
    return length > 0 && m_link.write(static_cast<const uint8_t*>(bytes), size_t(length));
  }
  std::atomic<long> sent{0};

 private:
  console::CConsoleLink& m_link;
};

void BM_StandInMetersFromTheConsole(benchmark::State& state) {
  // A MIDI cable: the console's meter stream is what a cable can bring.
  console::CConsoleLink link;
  link.setWireRate(console::CConsoleLink::kMidiBytesPerSecond);
  auto* transport = new TLinkTransport(link);
  s_api->assignTransport(transport);
  std::atomic<long> received{0};
  std::atomic<long long> placingNs{0};
  link.setReceiver([&](const uint8_t* bytes, size_t length) {
    // The receiver with the meter data, timed on the link's thread.
    const double before = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    (void)s_api->read(int(length), bytes);
    placingNs += (long long)((cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before) * 1e9);
    received += long(length);
  });
  onGuiThread(openMixerView);
  while (!s_widgets) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // requests out, data flowing

  double wall = 0, gui = 0, placing = 0;
  long bytesIn = 0, bytesOut = 0, delivered = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double gui0 = cpuSeconds(s_guiClock);
    const long long placing0 = placingNs, in0 = received, out0 = transport->sent;
    const long delivered0 = deliveries();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    wall += s;
    gui += cpuSeconds(s_guiClock) - gui0;
    placing += double(placingNs - placing0) / 1e9;
    bytesIn += received - in0;
    bytesOut += transport->sent - out0;
    delivered += deliveries() - delivered0;
    state.SetIterationTime(s);
  }
  onGuiThread(closeMixerView);
  while (s_widgets) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  link.setReceiver({});
  s_api->assignTransport(nullptr);

  const double wire = console::CConsoleLink::kMidiBytesPerSecond;
  state.counters["cpu_us_per_s"] = (gui + placing) / wall * 1e6;
  state.counters["core_percent"] = (gui + placing) / wall * 100;
  state.counters["gui_us_per_s"] = gui / wall * 1e6;
  state.counters["receiver_us_per_s"] = placing / wall * 1e6;
  state.counters["deliveries_per_s"] = double(delivered) / wall;
  state.counters["console_bytes_per_s"] = double(bytesIn) / wall;
  state.counters["console_wire_share"] = double(bytesIn) / wall / wire;
  state.counters["editor_bytes_per_s"] = double(bytesOut) / wall;
  state.counters["editor_wire_share"] = double(bytesOut) / wall / wire;
}
// Ten seconds: the requests are renewed once in them.
BENCHMARK(BM_StandInMetersFromTheConsole)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kSecond);

// The 40 meters subscribed on the GUI thread, for the benchmarks that drive the proxy directly.
struct TSubscribed {
  TSubscribed() {
    onGuiThread(openMixerView);
    while (!s_widgets) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TSubscribed() {
    onGuiThread(closeMixerView);
    while (s_widgets) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

void BM_PlaceMeterData(benchmark::State& state) {
  const TSubscribed view;
  std::vector<uint8_t> readings(32);
  for (size_t i = 0; i < readings.size(); i += 2) readings[i] = uint8_t(i * 3);
  const memapi::SysexMessage m = memapi::buildMeterData(0, 0, mem::kMeterGateGR, 0, readings);
  for (auto _ : state) (void)s_api->read(int(m.size()), m.data());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlaceMeterData);

std::binary_semaphore s_refreshed{0};
std::atomic<long long> s_refreshNs{0};

void refreshOnGuiThread(QObject*) {
  // Every meter has a new reading, as after 100 ms of the console's data.
  for (uint8_t point : {uint8_t(0), uint8_t(5)}) {
    for (uint8_t first : {uint8_t(0), uint8_t(32)}) {
      std::vector<uint8_t> readings(first ? 16 : 32);
      for (size_t i = 0; i < readings.size(); i += 2) readings[i] = uint8_t(0x10 + (i & 0x3F));
      const auto m = memapi::buildMeterData(0, 0, point, first, readings);
      s_api->meterData(m.data(), m.size());
    }
  }
  const double before = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  if (auto* meters =
          dynamic_cast<TMeterObserverProxy*>(s_api->findObserver(memapi::kMeterObserverKey)))
    meters->updateMeter();
  s_refreshNs = (long long)((cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before) * 1e9);
  s_refreshed.release();
}

void BM_RefreshStandInMeters(benchmark::State& state) {
  const TSubscribed view;
  for (auto _ : state) {
    onGuiThread(refreshOnGuiThread);
    s_refreshed.acquire();
    state.SetIterationTime(double(s_refreshNs) / 1e9);
  }
  state.counters["meters"] = double(mixerViewMeters().size());
}
BENCHMARK(BM_RefreshStandInMeters)->UseManualTime()->Iterations(2000);

// ---- The segment meters themselves ------------------------------------------------------------

constexpr int kRowMeters = 64;

// Counts the paints a widget gets.
class TPaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  long paints = 0;
};

struct TMeterRow {
  std::unique_ptr<QWidget> window;
  std::vector<CMeter*> meters;
  std::vector<std::unique_ptr<TBenchMeter>> standIns;
  TPaintCounter counter;
};
TMeterRow* s_row = nullptr;
bool s_rowDrawn = false;

bool isReductionOfRow(int i) {
  return i >= 40;
}

void openMeterRow(QObject*) {
  auto* row = new TMeterRow;
  row->window = std::make_unique<QWidget>();
  auto* layout = new QHBoxLayout(row->window.get());
  layout->setSpacing(1);
  QPixmap lit(8, 120);
  lit.fill(Qt::green);
  for (int i = 0; i < kRowMeters; ++i) {
    const int channel = i % 40;
    const bool reduction = isReductionOfRow(i);
    if (!s_rowDrawn) {
      row->standIns.push_back(std::make_unique<TBenchMeter>());
      s_api->reqMeterData(true, row->standIns.back().get(), mem::kMeterInputRaw,
                          reduction ? mem::kMeterGateGR : mem::kMeterChannel, channel);
      continue;
    }
    auto* meter = new CMeter(row->window.get());
    meter->setReductionMode(reduction);
    meter->setMeterImage(lit);
    meter->setNamedAddress(reduction ? QStringLiteral("FEkMeterInputRaw/kMeterGateGR")
                                     : QStringLiteral("FEkMeterInputRaw/kMeterChannel"));
    meter->installEventFilter(&row->counter);
    layout->addWidget(meter);
    row->meters.push_back(meter);
  }
  row->window->show();
  for (int i = 0; i < int(row->meters.size()); ++i)
    row->meters[size_t(i)]->assignServer(s_api, i % 40);
  s_row = row;
}

void closeMeterRow(QObject*) {
  for (size_t i = 0; i < s_row->standIns.size(); ++i)
    s_api->reqMeterData(false, s_row->standIns[i].get(), mem::kMeterInputRaw,
                        isReductionOfRow(int(i)) ? mem::kMeterGateGR : mem::kMeterChannel,
                        int(i) % 40);
  delete s_row;
  s_row = nullptr;
}

// The row's renders and paints so far, counted on the GUI thread that makes them.
std::binary_semaphore s_counted{0};
std::atomic<long> s_rowRenders{0}, s_rowPaints{0};

void countRow(QObject*) {
  long n = 0;
  for (CMeter* m : s_row->meters) n += m->renderCount();
  for (auto& w : s_row->standIns) n += w->redraws;
  s_rowRenders = n;
  s_rowPaints = s_row->counter.paints;
  s_counted.release();
}

std::pair<long, long> rowCounts() {
  onGuiThread(countRow);
  s_counted.acquire();
  return {s_rowRenders.load(), s_rowPaints.load()};
}

// What the GUI thread spends while a shown set of meters is fed by the simulated console over a
// cable at the MIDI wire rate, per second of wall time: open and close run on the GUI thread, and so do the counts
// of the meters' renders and paints.
struct TGuiLoad {
  double wall = 0, gui = 0;
  long renders = 0, paints = 0;
  void report(benchmark::State& state) const {
    state.counters["gui_us_per_s"] = gui / wall * 1e6;
    state.counters["core_percent"] = gui / wall * 100;
    state.counters["renders_per_s"] = double(renders) / wall;
    state.counters["paints_per_s"] = double(paints) / wall;
  }
};

TGuiLoad feedFromTheConsole(benchmark::State& state, void (*open)(QObject*),
                            void (*close)(QObject*), bool (*isOpen)(),
                            std::pair<long, long> (*counts)()) {
  console::CConsoleLink link;
  link.setWireRate(console::CConsoleLink::kMidiBytesPerSecond);
  auto* transport = new TLinkTransport(link);
  s_api->assignTransport(transport);
  link.setReceiver(
      [&](const uint8_t* bytes, size_t length) { (void)s_api->read(int(length), bytes); });
  onGuiThread(open);
  while (!isOpen()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // requests out, data flowing

  TGuiLoad load;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double gui0 = cpuSeconds(s_guiClock);
    const auto [renders0, paints0] = counts();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    load.wall += s;
    load.gui += cpuSeconds(s_guiClock) - gui0;
    const auto [renders1, paints1] = counts();
    load.renders += renders1 - renders0;
    load.paints += paints1 - paints0;
    state.SetIterationTime(s);
  }
  onGuiThread(close);
  while (isOpen()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  link.setReceiver({});
  s_api->assignTransport(nullptr);
  return load;
}

void BM_MeterRowFromTheConsole(benchmark::State& state) {
  s_rowDrawn = state.range(0) != 0;
  feedFromTheConsole(
      state, openMeterRow, closeMeterRow, [] { return s_row != nullptr; }, rowCounts)
      .report(state);
}
BENCHMARK(BM_MeterRowFromTheConsole)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kSecond);

std::binary_semaphore s_rendered{0};
std::atomic<long long> s_renderNs{0};
constexpr int kRenders = 1000;

void renderOnGuiThread(QObject*) {
  CMeter meter;
  QPixmap lit(8, 120);
  lit.fill(Qt::green);
  meter.setMeterImage(lit);
  // Two readings in two segments, with the peak, turn by turn: every one renders.
  const UINT8 records[2][4] = {{0x18, 0x02, 0x1F, 0x7F}, {0x1E, 0x00, 0x1F, 0x7F}};
  const double before = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  for (int i = 0; i < kRenders; ++i) meter.process(records[i & 1], 0, 0);
  s_renderNs = (long long)((cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before) * 1e9);
  s_rendered.release();
}

void BM_MeterRender(benchmark::State& state) {
  for (auto _ : state) {
    onGuiThread(renderOnGuiThread);
    s_rendered.acquire();
    state.SetIterationTime(double(s_renderNs) / 1e9 / kRenders);
  }
}
BENCHMARK(BM_MeterRender)->UseManualTime()->Iterations(20);

// ---- The meter window and the master panel ------------------------------------------------------

constexpr double kWindowsGoalPercent = 2;

struct TMeterWindows {
  std::unique_ptr<QMainWindow> page;
  QPointer<QWidget> meters;
  QPointer<QWidget> master;
  std::vector<QPointer<CMeter>> shown;  // the meters of the page and the set a user sees
  TPaintCounter counter;
};
// Set and cleared on the GUI thread, awaited on the benchmark's.
std::atomic<TMeterWindows*> s_windows{nullptr};

void openMeterWindows(QObject*) {
  auto* w = new TMeterWindows;
  w->page = std::make_unique<QMainWindow>();
  auto* area = new QMdiArea(w->page.get());
  w->page->setCentralWidget(area);
  w->page->resize(1200, 800);
  w->page->show();
  mixerwindow::registerWindows();
  s_api->assignContext(area);
  w->meters = s_api->editor_meterWindow_helper(-1);
  w->master = s_api->editor_stereo_helper(-1);
  for (CMeter* m : w->page->findChildren<CMeter*>()) {
    m->installEventFilter(&w->counter);
    if (m->isVisible()) w->shown.emplace_back(m);
  }
  s_windows = w;
}

void closeMeterWindows(QObject*) {
  s_api->window_closeAllAlsoDelete(false, true);
  s_api->assignContext(nullptr);
  delete s_windows.exchange(nullptr);
}

std::binary_semaphore s_windowsCounted{0};
std::atomic<long> s_windowRenders{0}, s_windowPaints{0};
std::atomic<int> s_windowMeters{0}, s_windowMetersShown{0};

void countWindows(QObject*) {
  long n = 0;
  int meters = 0;
  TMeterWindows* w = s_windows;
  for (CMeter* m : w->page->findChildren<CMeter*>()) {
    n += m->renderCount();
    ++meters;
  }
  s_windowRenders = n;
  s_windowPaints = w->counter.paints;
  s_windowMeters = meters;
  s_windowMetersShown = int(w->shown.size());
  s_windowsCounted.release();
}

std::pair<long, long> windowCounts() {
  onGuiThread(countWindows);
  s_windowsCounted.acquire();
  return {s_windowRenders.load(), s_windowPaints.load()};
}

void BM_MeterWindowAndMasterPanel(benchmark::State& state) {
  const TGuiLoad load = feedFromTheConsole(
      state, openMeterWindows, closeMeterWindows, [] { return s_windows != nullptr; },
      windowCounts);
  load.report(state);
  state.counters["goal_share"] = load.gui / load.wall * 100 / kWindowsGoalPercent;
  state.counters["meters"] = s_windowMeters.load();
  state.counters["meters_shown"] = s_windowMetersShown.load();
}
// Ten seconds: the requests are renewed once in them.
BENCHMARK(BM_MeterWindowAndMasterPanel)->UseManualTime()->Iterations(10)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The meter row's window comes and goes; the loop runs until the benchmarks end.
  QApplication::setQuitOnLastWindowClosed(false);
  CAppServer* server = CAppServer::Instance();
  pthread_getcpuclockid(pthread_self(), &s_guiClock);
  std::unique_ptr<TMemAPIBasic> api(MemAPIBasicInstance(nullptr));
  s_api = static_cast<TMemAPI*>(api.get());

  // The GUI thread sleeps in its event loop between events, so its CPU time is what the
  // meters cost it.
  std::thread runner([&app] {
    benchmark::RunSpecifiedBenchmarks();
    QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
  });
  app.exec();
  runner.join();
  api.reset();
  server->release();
  benchmark::Shutdown();
  return 0;
}
