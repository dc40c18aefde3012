// The parameter road, timed with the GUI thread running the toolkit's event loop as in deskhost:
//  - a write on the GUI thread (no control) to its parameter change message in the transport, on
//    elements of several sizes;
//  - a change received from the console (stored on the link's thread) to the bound control's
//    process on the GUI thread;
//  - writes per second through the whole road (write, observers, message) with 100 observers
//    registered, all on the written parameter or one on each of 100 parameters.
// Delays are reported as median and 99th percentile in microseconds.
#include <memapi/mem_api.h>
#include <memapi/mem_api_task.h>
#include <memapi/named_address.h>
#include <memapi/notifiers.h>

#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QApplication>
#include <QMutexLocker>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

TMemAPI* s_api = nullptr;
std::atomic<bool> s_done{false};

long long nowNs() {
  return Clock::now().time_since_epoch().count();
}

// A transport that stamps each message and counts them.
class TStampingTransport : public TMIDIProxyInOut {
 public:
  bool write(int, const void*) override {
    lastNs = nowNs();
    if (++written >= target) arrived.release();
    return true;
  }
  std::atomic<long long> lastNs{0};
  std::atomic<long> written{0};
  std::atomic<long> target{1};
  std::counting_semaphore<> arrived{0};
};
TStampingTransport* s_transport = nullptr;

// An observer that stamps its delivery on the GUI thread.
class TStampingObserver : public TMemProxyBasic {
 public:
  void assignServer(TMemAPIBasic* api, int) override { m_memAPI = api; }
  void process(const UINT8*, int, UInt32) override {
    processedNs = nowNs();
    processed.release();
  }
  std::atomic<long long> processedNs{0};
  std::binary_semaphore processed{0};
};

void report(benchmark::State& state, std::vector<double>& micros) {
  std::sort(micros.begin(), micros.end());
  if (micros.empty()) return;
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

std::atomic<long long> s_writeNs{0};

// The parameters the GUI-thread write goes to: elements of growing size, so that the figures show
// whether a write's cost follows the written element's cells.
struct TWrittenParam {
  unsigned long element;
  unsigned long param;
};
constexpr TWrittenParam kWrittenParams[] = {
    {mem::kInputFader, mem::kFader},
    {mem::kInputEQ, mem::kEQHiMidG},
    {mem::kInputAUX, mem::kAUX1Level},
};
const TWrittenParam* s_written = &kWrittenParams[0];

void writeOnGuiThread(QObject*, int value) {
  s_writeNs = nowNs();
  (void)s_api->setIndParam(1, s_written->element, s_written->param, 3, value,
                           s_api->dirtyAllFlags());
}

// A write on the GUI thread with no control bound (setIndParam as a window's code calls it) to
// its parameter change message in the transport; `cells` is the written element's
// parameters times channels.
void BM_GuiWriteToTransport(benchmark::State& state, const TWrittenParam* written) {
  s_written = written;
  std::vector<double> micros;
  int value = 100;
  for (auto _ : state) {
    value = value == 100 ? 120 : 100;
    s_transport->target = s_transport->written + 1;
    QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(nullptr, writeOnGuiThread, value));
    s_transport->arrived.acquire();
    const double us = double(s_transport->lastNs - s_writeNs) / 1000.0;
    state.SetIterationTime(us / 1e6);
    micros.push_back(us);
  }
  report(state, micros);
}

void registerGuiWrites() {
  for (const TWrittenParam& written : kWrittenParams) {
    const int cells = s_api->getNumParams(written.element) * s_api->getNumChannels(written.element);
    benchmark::RegisterBenchmark(
        ("BM_GuiWriteToTransport/cells:" + std::to_string(cells)).c_str(), BM_GuiWriteToTransport,
        &written)
        ->UseManualTime()
        ->Iterations(5000);
  }
}

void BM_ReceivedChangeToProcess(benchmark::State& state) {
  TStampingObserver observer;
  const unsigned long key = memapi::buildUniqueKey(mem::kInputFader, mem::kFader, 5);
  s_api->registerObserver(&observer, key);
  std::vector<double> micros;
  int value = 500;
  for (auto _ : state) {
    value = value == 500 ? 600 : 500;
    const long long received = nowNs();
    {
      // As the console link stores a parameter change: under the model lock, unmarked.
      QMutexLocker message(&s_api->modelLock());
      (void)s_api->setIndParamAndDirty(mem::kInputFader, mem::kFader, ~5, value,
                                       s_api->dirtyAllWOmdFlags());
    }
    observer.processed.acquire();
    const double us = double(observer.processedNs - received) / 1000.0;
    state.SetIterationTime(us / 1e6);
    micros.push_back(us);
  }
  s_api->unregisterObserver(&observer, key);
  report(state, micros);
}
BENCHMARK(BM_ReceivedChangeToProcess)->UseManualTime()->Iterations(5000);

// 100 notifiers, made, bound and destroyed on the GUI thread.
std::vector<std::unique_ptr<CSimpleNotifier>>* s_notifiers = nullptr;
constexpr int kObservers = 100;
constexpr int kBatch = 1000;

void makeNotifiers(QObject*, int spread) {
  s_notifiers = new std::vector<std::unique_ptr<CSimpleNotifier>>;
  for (int i = 0; i < kObservers; ++i) {
    auto n = std::make_unique<CSimpleNotifier>();
    // All on input 3's fader, or one on each of the faders and AUX levels of 100 places.
    const int channel = spread ? i % 40 : 3;
    n->setNamedAddress(spread && i >= 40 ? QStringLiteral("FEkInputAUX/kAUX%1Level").arg(i / 40)
                                         : QStringLiteral("FEkInputFader/kFader"));
    n->assignServer(s_api, channel);
    n->reloadMemoryAPIValues();
    s_notifiers->push_back(std::move(n));
  }
}

void dropNotifiers(QObject*) {
  for (auto& n : *s_notifiers) n->disconnectMemAPI();
  delete s_notifiers;
  s_notifiers = nullptr;
}

std::atomic<long long> s_batchStartNs{0};

void writeBatch(QObject*, int spread) {
  s_batchStartNs = nowNs();
  for (int i = 0; i < kBatch; ++i) {
    CSimpleNotifier& n = *(*s_notifiers)[size_t(spread ? i % kObservers : 0)];
    // A window writes through the notifier: the road, then every observer of the parameter.
    n.setValue(n.getValue() == 500 ? 600 : 500);
  }
}

void writesWithObservers(benchmark::State& state, int spread) {
  std::binary_semaphore made{0};
  QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(nullptr, makeNotifiers, spread));
  while (!s_notifiers) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  double seconds = 0;
  long writes = 0;
  for (auto _ : state) {
    s_transport->target = s_transport->written + kBatch;
    QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(nullptr, writeBatch, spread));
    s_transport->arrived.acquire();
    const double s = double(s_transport->lastNs - s_batchStartNs) / 1e9;
    state.SetIterationTime(s);
    seconds += s;
    writes += kBatch;
  }
  state.counters["writes_per_s"] = seconds > 0 ? double(writes) / seconds : 0;
  QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(nullptr, dropNotifiers));
  while (s_notifiers) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void BM_WritesWith100ObserversOnTheParameter(benchmark::State& state) {
  writesWithObservers(state, 0);
}
BENCHMARK(BM_WritesWith100ObserversOnTheParameter)->UseManualTime()->Iterations(20);

void BM_WritesWith100ObserversOn100Parameters(benchmark::State& state) {
  writesWithObservers(state, 1);
}
BENCHMARK(BM_WritesWith100ObserversOn100Parameters)->UseManualTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  CAppServer* server = CAppServer::Instance();
  std::unique_ptr<TMemAPIBasic> api(MemAPIBasicInstance(nullptr));
  s_api = static_cast<TMemAPI*>(api.get());
  s_transport = new TStampingTransport;
  s_api->assignTransport(s_transport);
  // The change dispatch is created by the GUI thread's first round.
  while (!s_api->memApiTask()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  registerGuiWrites();

  std::thread runner([] {
    benchmark::RunSpecifiedBenchmarks();
    s_done = true;
  });
  while (!s_done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  runner.join();
  api.reset();
  server->release();
  benchmark::Shutdown();
  return 0;
}
