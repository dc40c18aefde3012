// The mixer window over a live memory API, on the GUI thread as in deskhost:
//  - BM_OpenMixerWindow: the window command that opens the mixer window, from the call to the
//    window's first paint with all 20 strips bound to the console's layer (the deferred
//    rebindings included). Goal: under 100 ms.
//  - BM_LayerChange: a layer change of the open window until every one of its 20 strips has
//    rebound (new channel, addresses, names, bindings and values, display rules); the repaint
//    that follows is not counted. Goal: under 20 ms.
//  - BM_StripConstruction: one strip made from its form and initialised with the memory API
//    (made_ms: the construction alone).
// The first two report their time as a share of their goal (goal_share, 1 = at the goal); the
// window's opening also when the window was made (made_ms) and its strips bound (bound_ms).
#include <mixer/mixer_windows.h>

#include "channel_strip.h"
#include "main_mixer_layer_window.h"

#include <memapi/mem_api.h>

#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>
#include <imagepack/image_server.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double kOpenGoalMs = 100;
constexpr double kLayerChangeGoalMs = 20;

TMemAPIBasic* s_api = nullptr;
QMdiArea* s_area = nullptr;

// Counts the paints a widget gets.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

bool rebinding(MainMixerLayerWindow& w) {
  for (ChannelStrip* s : w.findChildren<ChannelStrip*>())
    if (s->rebindingPending()) return true;
  return false;
}

// Delivers the strips' deferred rebindings (the marshalled calls) until none is pending; false
// when they do not end within a second.
bool rebind(MainMixerLayerWindow& w) {
  QElapsedTimer clock;
  clock.start();
  while (rebinding(w)) {
    QCoreApplication::sendPostedEvents(nullptr, TMarshallEvent::TypeVoid);
    if (clock.elapsed() > 1000) return false;
  }
  return true;
}

// Runs the event loop until the strips are bound and, when a counter is given, it saw a paint;
// false after five seconds.
bool runUntilShown(MainMixerLayerWindow& w, const PaintCounter* painted) {
  QElapsedTimer clock;
  clock.start();
  do {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (clock.elapsed() > 5000) return false;
  } while (rebinding(w) || (painted && painted->paints == 0));
  return true;
}

void closeWindow(QWidget* w) {
  QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  delete (frame ? frame : w);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void BM_OpenMixerWindow(benchmark::State& state) {
  for (auto _ : state) {
    PaintCounter painted;
    QElapsedTimer clock;
    clock.start();
    auto* w = qobject_cast<MainMixerLayerWindow*>(s_api->editor_mixer_helper(-1, nullptr));
    if (!w) {
      state.SkipWithError("no mixer window");
      return;
    }
    const double madeMs = double(clock.nsecsElapsed()) / 1e6;
    rebind(*w);
    state.counters["bound_ms"] = double(clock.nsecsElapsed()) / 1e6;
    // The last strip's fader section: painted once the whole row is on screen.
    QWidget* last = w->findChild<ChannelStrip*>(QStringLiteral("ChannelStrip19"))
                        ->widget(QStringLiteral("Fader"));
    last->installEventFilter(&painted);
    if (!runUntilShown(*w, &painted)) {
      state.SkipWithError("the window was not painted");
      return;
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1e3);
    state.counters["goal_share"] = ms / kOpenGoalMs;
    state.counters["made_ms"] = madeMs;
    last->removeEventFilter(&painted);
    closeWindow(w);
  }
}
BENCHMARK(BM_OpenMixerWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_LayerChange(benchmark::State& state) {
  auto* w = qobject_cast<MainMixerLayerWindow*>(s_api->editor_mixer_helper(-1, nullptr));
  if (!w) {
    state.SkipWithError("no mixer window");
    return;
  }
  runUntilShown(*w, nullptr);
  int layer = w->currentLayer();
  double totalMs = 0;
  for (auto _ : state) {
    layer = layer == 0 ? 1 : 0;
    QElapsedTimer clock;
    clock.start();
    w->setLayer(layer);
    if (!rebind(*w)) {
      state.SkipWithError("the strips did not rebind");
      return;
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    totalMs += ms;
    state.SetIterationTime(ms / 1e3);
    // What follows the rebinding (the repaint, deferred reloads) runs outside the measure.
    state.PauseTiming();
    runUntilShown(*w, nullptr);
    state.ResumeTiming();
  }
  state.counters["goal_share"] = totalMs / double(state.iterations()) / kLayerChangeGoalMs;
  closeWindow(w);
}
void BM_StripConstruction(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    auto* s = new ChannelStrip;
    const double made = double(clock.nsecsElapsed()) / 1e6;
    s->setStripType(ChannelStrip::kMixerStripType);
    s->postInitialize(*s_api);
    state.counters["made_ms"] = made;
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    delete s;
  }
}
BENCHMARK(BM_StripConstruction)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LayerChange)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  CAppServer* server = CAppServer::Instance();
  CImageServer* images = CImageServer::Instance();
  std::unique_ptr<TMemAPIBasic> api(MemAPIBasicInstance(nullptr));
  s_api = api.get();
  mixerwindow::registerWindows();
  auto page = std::make_unique<QMainWindow>();
  s_area = new QMdiArea(page.get());
  page->setCentralWidget(s_area);
  page->resize(1600, 1000);
  page->show();
  api->assignContext(s_area);
  benchmark::RunSpecifiedBenchmarks();
  page.reset();
  api.reset();
  QCoreApplication::sendPostedEvents();
  images->release();
  server->release();
  benchmark::Shutdown();
  return 0;
}
