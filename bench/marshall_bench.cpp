// Delay from posting a marshalled call on a worker thread to its run on an idle GUI thread.
//
// By default the GUI server makes its own application object and the GUI thread drives the
// host's main event loop, so the 1 ms pump carries the call (a module inside a host that is not
// built on the toolkit). With --qt-loop a host application object runs the toolkit's own event
// loop instead (the way deskhost runs). The benchmark's name says which loop carried the call:
// /host_pump (whose 1 ms timer the figures then show) or /toolkit_loop. Reported: median and 99th
// percentile in microseconds.
#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>

#include <QApplication>
#include <QThread>

#include <platform/event_loop.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <semaphore>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::binary_semaphore s_ran{0};
std::atomic<long long> s_ranAtNs{0};
std::atomic<bool> s_done{false};

void ran(QObject*) {
  s_ranAtNs = Clock::now().time_since_epoch().count();
  s_ran.release();
}

void BM_PostToIdleGuiThread(benchmark::State& state) {
  std::vector<double> micros;
  for (auto _ : state) {
    const auto posted = Clock::now();
    QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(nullptr, ran));
    s_ran.acquire();
    const auto delay = std::chrono::duration<double, std::micro>(Clock::duration(s_ranAtNs.load()) -
                                                                 posted.time_since_epoch());
    state.SetIterationTime(delay.count() / 1e6);
    micros.push_back(delay.count());
  }
  std::sort(micros.begin(), micros.end());
  if (!micros.empty()) {
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool qtLoop = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--qt-loop") == 0) qtLoop = true;
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark(qtLoop ? "BM_PostToIdleGuiThread/toolkit_loop"
                                      : "BM_PostToIdleGuiThread/host_pump",
                               BM_PostToIdleGuiThread)
      ->UseManualTime()
      ->Iterations(2000);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  std::unique_ptr<QApplication> hostApp;
  if (qtLoop) hostApp = std::make_unique<QApplication>(argc, argv);
  CAppServer* server = CAppServer::Instance();

  std::thread worker([] {
    benchmark::RunSpecifiedBenchmarks();
    s_done = true;
  });
  if (qtLoop) {
    while (!s_done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  } else {
    while (!s_done)
      platform::RunEventLoopFor(platform::GetMainEventLoop(), std::chrono::milliseconds(50));
  }
  worker.join();
  benchmark::Shutdown();
  server->release();
  return 0;
}
