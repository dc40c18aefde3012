// The generic effect editor's rebuild for a new effect type, on the GUI thread, as the type
// notifier starts it: every dial group shown or hidden, labelled and rebound, the special panels,
// the title, the meters. The goal is under 30 ms a rebuild.
//  - BM_TypeChangeRebuild/0: between the two types with most parameters (the vintage EQ model,
//    26 slots, and "M.BAND DYNA.", 24 slots, with their special panels), every rebuild a change;
//  - BM_TypeChangeRebuild/1: between "PHASER" (12 slots, a tempo) and the vintage EQ model.
#include "generic_editor.h"

#include <effectunit/unit_windows.h>

#include <memapi/mem_api.h>
#include <memapi/mem_api_task.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <guiserver/app_server.h>
#include <imagepack/image_server.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMutexLocker>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

TMemAPI* s_api = nullptr;
genericEditor* s_editor = nullptr;

constexpr int kUnit = 0;

// The unit's type as a recall stores it, without telling anyone.
void storeType(int type) {
  QMutexLocker guard(&s_api->modelLock());
  (void)s_api->mixerMemory()->GetElement(mem::kEffect)->SetIndParamCoreComp(
      kUnit, mem::kEffectType, type, false);
}

void BM_TypeChangeRebuild(benchmark::State& state) {
  const int types[2][2] = {{56, 49}, {15, 56}};
  const int* pair = types[state.range(0)];
  int i = 0;
  for (auto _ : state) {
    storeType(pair[i++ & 1]);
    s_editor->handle_effectTypeChanged(0);
  }
  state.counters["rebuilds"] = double(state.iterations());
}
BENCHMARK(BM_TypeChangeRebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  CAppServer* server = CAppServer::Instance();
  (void)CImageServer::Instance();
  effectunit::registerWindows();
  std::unique_ptr<TMemAPIBasic> api(MemAPIBasicInstance(nullptr));
  s_api = static_cast<TMemAPI*>(api.get());
  while (!s_api->memApiTask()) {
    QCoreApplication::processEvents();
    QThread::msleep(1);
  }
  {
    auto page = std::make_unique<QMainWindow>();
    auto* area = new QMdiArea(page.get());
    page->setCentralWidget(area);
    page->show();
    s_api->assignContext(area);
    s_editor = qobject_cast<genericEditor*>(s_api->editor_generic_helper(-1, -1));
    if (!s_editor) return 1;
    QCoreApplication::processEvents();
    benchmark::RunSpecifiedBenchmarks();
    page.reset();
  }
  QCoreApplication::processEvents();
  api.reset();
  server->release();
  benchmark::Shutdown();
  return 0;
}
