// A full synchronisation in each direction between the editor and a filled simulated console,
// over the console link at a multiple of the MIDI wire rate with the pauses scaled by the same
// factor (the pause after each dump block, and after each index table, protect-off and clear
// request). One iteration is one whole synchronisation, from sync() until the console has taken
// the last byte.
//
// Reported: the bytes and dump blocks on the wire, the prescribed time (the bytes at the wire
// rate plus the pauses the synchronisation must make; a pause begins when the message before it
// has left the wire, so the two add up) and the measured time over it, the
// editor's CPU time per megabyte on the wire (the process's CPU time less what the link's thread
// spends outside the editor's receiver), and the time the same synchronisation would take at the
// real wire rate and pauses. --wire-factor=N chooses the multiple (100 by default).
#include <memapi/mem_api.h>
#include <memapi/sysex_parse.h>
#include <memapi/transport.h>

#include <console/console_fill.h>
#include <console/console_link.h>

#include <memory/mixer_memory.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QMutexLocker>

#include <benchmark/benchmark.h>

#include <pthread.h>
#include <sys/prctl.h>
#include <time.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The multiple of the wire rate (--wire-factor=N, default 100); the pauses shrink by it.
unsigned g_factor = 100;
double wireRate() {
  return 3125.0 * g_factor;  // bytes/s
}
int blockPauseMs() {
  return 200 / int(g_factor);
}
int requestPauseUs() {
  return 10000 / int(g_factor);
}
constexpr size_t kCardBytes = 7000;

double cpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// What crossed the cable in one synchronisation.
struct Traffic {
  std::atomic<uint64_t> toConsole{0}, toEditor{0};
  std::atomic<uint64_t> blocksSent{0}, blocksReceived{0};  // dump blocks
  std::atomic<uint64_t> pausedRequests{0};  // index tables, protect-off and clear requests
  std::atomic<double> readCpu{0};           // the editor's receiver on the link's thread
  std::atomic<bool> haveLinkClock{false};
  clockid_t linkClock{};
};

bool isDump(const uint8_t* b, size_t n) {
  return n > 4 && (b[2] & 0x70) == memapi::kClassBulkDump && b[3] == memapi::kModelBulk;
}

// The editor's messages of its last fetch from the console, in order: the peer's script.
std::vector<memapi::SysexMessage> g_fetchScript;

class CountingTransport : public TMIDIProxyInOut {
 public:
  CountingTransport(console::CConsoleLink& link, Traffic& traffic,
                    std::vector<memapi::SysexMessage>* record)
      : m_link(link), m_traffic(traffic), m_record(record) {}
  bool write(int length, const void* bytes) override {
    const auto* b = static_cast<const uint8_t*>(bytes);
    const auto n = static_cast<size_t>(length);
    m_traffic.toConsole += n;
    if (m_record) m_record->emplace_back(b, b + n);
    if (isDump(b, n)) {
      ++m_traffic.blocksSent;
    } else if (const auto p = memapi::parseSysex(b, n, 0)) {
      if (std::holds_alternative<memapi::IndexTableMsg>(*p) ||
          std::holds_alternative<memapi::LibraryFunctionMsg>(*p))
        ++m_traffic.pausedRequests;
    }
    return m_link.write(b, n);
  }
  unsigned wireBytesPerSecond() const override { return m_link.wireRate(); }

 private:
  console::CConsoleLink& m_link;
  Traffic& m_traffic;
  std::vector<memapi::SysexMessage>* m_record;
};

struct Figures {
  double bytes = 0, blocks = 0, measured = 0, prescribed = 0, editorCpu = 0;
  Figures& operator+=(const Figures& o) {
    bytes += o.bytes;
    blocks += o.blocks;
    measured += o.measured;
    prescribed += o.prescribed;
    editorCpu += o.editorCpu;
    return *this;
  }
};
std::map<std::string, Figures> g_figures;

// The mean of the runs, kept for the summary and shown as the benchmark's counters.
void publish(benchmark::State& state, const std::string& name, const Figures& sum, int runs) {
  if (runs == 0) return;
  Figures f = sum;
  for (double* v : {&f.bytes, &f.blocks, &f.measured, &f.prescribed, &f.editorCpu}) *v /= runs;
  g_figures[name] = f;
  state.counters["bytes"] = f.bytes;
  if (f.blocks > 0) state.counters["blocks"] = f.blocks;
  state.counters["ratio"] = f.measured / f.prescribed;
  if (f.editorCpu > 0) state.counters["cpu_ms_per_MB"] = f.editorCpu * 1e3 / (f.bytes / 1e6);
}

// A quiet console at the far end of a cable of the benchmark's rate.
std::unique_ptr<console::CConsoleLink> makeLink() {
  console::CConsoleSim::Timing timing;
  timing.pingInterval = console::SimDuration::zero();
  auto link =
      std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(), timing);
  link->setWireRate(unsigned(wireRate()));
  return link;
}

void fillConsole(console::CConsoleLink& link) {
  link.withConsole([](console::CConsoleSim& c) {
    (void)console::fillMemory(c.memory(), 11);
    c.pluginCardData() = console::filledCardData(kCardBytes, 11);
  });
}

void BM_FullSync(benchmark::State& state, bool fromConsole) {
  TMemAPIBasic::TDurations durations = TMemAPIBasic::durations();
  durations.bulkRequestPauseUs = requestPauseUs();
  TMemAPIBasic::setDurations(durations);
  Figures sum;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Traffic traffic;
    auto link = makeLink();
    auto api = std::make_unique<TMemAPI>(nullptr);
    api->setSysexInterval(blockPauseMs());
    std::vector<memapi::SysexMessage> script;
    api->assignTransport(new CountingTransport(*link, traffic, fromConsole ? &script : nullptr));
    link->setReceiver([&](const uint8_t* b, size_t n) {
      if (!traffic.haveLinkClock.exchange(true))
        pthread_getcpuclockid(pthread_self(), &traffic.linkClock);
      traffic.toEditor += n;
      if (isDump(b, n)) ++traffic.blocksReceived;
      const double before = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
      api->read(int(n), b);
      traffic.readCpu = traffic.readCpu + (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before);
    });
    if (fromConsole) {
      fillConsole(*link);
    } else {
      QMutexLocker guard(&api->modelLock());
      (void)console::fillMemory(*api->mixerMemory(), 11);
      const auto card = console::filledCardData(kCardBytes, 11);
      api->pluginEffectCardData() =
          QByteArray(reinterpret_cast<const char*>(card.data()), qsizetype(card.size()));
    }
    link->settle();
    const double cpuBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    const long result = api->sync(fromConsole, true, nullptr, nullptr);
    link->settle();
    const double measured =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    state.PauseTiming();
    const double linkCpu = traffic.haveLinkClock ? cpuSeconds(traffic.linkClock) : 0;
    const double processCpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;
    if (result != memapi::kResultOk) {
      state.SkipWithError("the synchronisation failed");
      break;
    }
    const double bytes = double(traffic.toConsole + traffic.toEditor);
    const double pauses = double(traffic.blocksSent) * blockPauseMs() * 1e-3 +
                          double(traffic.pausedRequests) * requestPauseUs() * 1e-6;
    // The link thread's CPU since its start is nearly all this run's (it idles before).
    sum += {bytes, double(traffic.blocksSent + traffic.blocksReceived), measured,
            bytes / wireRate() + pauses, processCpu - linkCpu + traffic.readCpu};
    ++runs;
    if (fromConsole) g_fetchScript = std::move(script);
    link->setReceiver({});
    api.reset();
    link.reset();
    state.ResumeTiming();
  }
  publish(state, fromConsole ? "console to editor" : "editor to console", sum, runs);
}

// The peer of the fetch: the editor's own requests replayed as they were written, each awaited
// until the console's answer is whole, with nothing done with the answers. What it takes beyond
// the wire is the link's and the console's; the editor's fetch beyond the peer's is the editor's.
bool awaitsAnswer(const memapi::SysexMessage& m) {
  const auto p = memapi::parseSysex(m, 0);
  return p && (std::holds_alternative<memapi::BulkRequestMsg>(*p) ||
               std::holds_alternative<memapi::ParamRequestMsg>(*p) ||
               std::holds_alternative<memapi::IndexTableRequestMsg>(*p));
}
bool endsAnAnswer(const uint8_t* b, size_t n) {
  const auto p = memapi::parseSysex(b, n, 0);
  if (!p) return false;
  if (const auto* dump = std::get_if<memapi::BulkDumpMsg>(&*p)) return dump->block == dump->lastBlock;
  return std::holds_alternative<memapi::ParamChangeMsg>(*p) ||
         std::holds_alternative<memapi::IndexTableMsg>(*p);
}

void BM_PeerFetch(benchmark::State& state) {
  if (g_fetchScript.empty()) {
    state.SkipWithError("no fetch of the editor's to replay");
    return;
  }
  Figures sum;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto link = makeLink();
    fillConsole(*link);
    std::mutex mutex;
    std::condition_variable answered;
    uint64_t answers = 0, bytes = 0;
    link->setReceiver([&](const uint8_t* b, size_t n) {
      const bool ends = endsAnAnswer(b, n);
      std::lock_guard lock(mutex);
      bytes += n;
      if (ends) ++answers;
      answered.notify_all();
    });
    link->settle();
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    bool timedOut = false;
    for (const memapi::SysexMessage& m : g_fetchScript) {
      std::unique_lock lock(mutex);
      const uint64_t before = answers;
      bytes += m.size();
      lock.unlock();
      (void)link->write(m);
      if (!awaitsAnswer(m)) continue;
      lock.lock();
      if (!answered.wait_for(lock, std::chrono::seconds(5), [&] { return answers > before; })) {
        timedOut = true;
        break;
      }
    }
    link->settle();
    const double measured =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    if (timedOut) {
      state.SkipWithError("the console did not answer the peer");
      break;
    }
    sum += {double(bytes), 0, measured, double(bytes) / wireRate(), 0};
    ++runs;
    link->setReceiver({});
    link.reset();
    state.ResumeTiming();
  }
  publish(state, "the peer's fetch", sum, runs);
}

BENCHMARK_CAPTURE(BM_FullSync, ConsoleToEditor, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_FullSync, EditorToConsole, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_PeerFetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // Threads made from here on wake at their deadlines, not up to 50 µs later: the link's
  // delivery times are then those of the wire.
  prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--wire-factor=", 0) == 0) {
      g_factor = unsigned(std::max(1, std::atoi(arg.c_str() + 14)));
      for (int k = i; k + 1 < argc; ++k) argv[k] = argv[k + 1];
      --argc;
      --i;
    }
  }
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  const auto editor = g_figures.find("console to editor");
  const auto peer = g_figures.find("the peer's fetch");
  if (editor != g_figures.end() && peer != g_figures.end())
    std::printf("the editor's fetch over the peer's: %.4f (%.1f ms more)\n",
                editor->second.measured / peer->second.measured,
                (editor->second.measured - peer->second.measured) * 1e3);
  for (const auto& [name, f] : g_figures) {
    if (name == "the peer's fetch") {
      std::printf("%s: %.0f bytes; measured %.3f s against the wire's %.3f s: ratio %.4f\n",
                  name.c_str(), f.bytes, f.measured, f.prescribed, f.measured / f.prescribed);
      continue;
    }
    // At the real rate the bytes take factor times as long and so do the pauses.
    const double real = f.prescribed * g_factor;
    std::printf(
        "%s: %.0f bytes, %.0f dump blocks; measured %.3f s against the prescribed %.3f s at %u x "
        "the wire rate: ratio %.4f; editor CPU %.1f ms per MB on the wire; prescribed at the real "
        "wire rate %.1f s (the ratio's bound: %.1f s)\n",
        name.c_str(), f.bytes, f.blocks, f.measured, f.prescribed, g_factor,
        f.measured / f.prescribed, f.editorCpu * 1e3 / (f.bytes / 1e6), real,
        real * f.measured / f.prescribed);
  }
  benchmark::Shutdown();
  return 0;
}
