// The field rotation controls at work, bound to a live memory API and shown offscreen. The goal
// is a scope paint well under the 45 ms of its data timer while the effect runs, and preview
// frames that cost next to nothing beside their paint.
//  - BM_ScopeRepaint: the whole scope of a 6.1 layout with six virtual speakers, a flat ellipse
//    off the centre in constant-linear-velocity mode, the pointer in the field over a ratio
//    handle, the angle guides shown;
//  - BM_PreviewFrame: one tick of the preview's frame chain with every quantity moving, and its
//    paint;
//  - BM_PreviewBufferRebuild: the 3600 entries rebuilt, as a key change does (circle path).
#include "preview_motion.h"

#include <effectcontrols/frot_field_scope.h>
#include <effectcontrols/frot_preview.h>

#include <memapi/mem_api.h>
#include <memapi/mem_api_task.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <guiserver/app_server.h>
#include <imagepack/image_server.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QThread>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace {

TMemAPI* s_api = nullptr;
CFrotFieldScope* s_scope = nullptr;
CFrotPreview* s_preview = nullptr;

constexpr int kUnit = 1;
constexpr int kFieldRotationType = 64;

// The unit's parameters as a recall stores them, without telling anyone.
void storeFieldRotation() {
  QMutexLocker guard(&s_api->modelLock());
  mem::CElement* effect = s_api->mixerMemory()->GetElement(mem::kEffect);
  (void)effect->SetIndParamCoreComp(kUnit, mem::kEffectType, kFieldRotationType, false);
  // kEffectParamN = value: degree 40, radius 45, ratio row 13, centre offset, every quantity
  // moving in a loop, the keys apart, the circle path, constant linear velocity.
  const std::pair<int, int> values[] = {
      {1, 40},  {2, 0},   {5, 44},  {6, 13},  {7, 80},  {8, 75},  {10, 80}, {11, 2},
      {12, 19}, {13, 49}, {14, 90}, {15, 2},  {16, 4},  {17, 14}, {18, 70}, {19, 1},
      {20, 30}, {21, 90}, {22, 75}, {23, 2},  {24, 100}, {25, 40}, {26, 1}, {30, 1}};
  for (auto [n, value] : values)
    (void)effect->SetIndParamCoreComp(kUnit, uint32_t(mem::kEffectParam1 + n - 1), value, false);
}

void BM_ScopeRepaint(benchmark::State& state) {
  s_scope->setSurrMode(3);
  s_scope->repaint();
  const QPoint handle = s_scope->handlePosition(5) + CFrotFieldScope::HandleCenter + QPoint(1, 3);
  QMouseEvent move(QEvent::MouseMove, QPointF(handle), QPointF(s_scope->mapToGlobal(handle)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(s_scope, &move);
  s_scope->mOverDegBtnSlot(true);
  QImage frame(s_scope->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    s_scope->render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
  state.counters["paints"] = double(state.iterations());
}
BENCHMARK(BM_ScopeRepaint)->Unit(benchmark::kMillisecond);

void BM_PreviewFrame(benchmark::State& state) {
  QImage frame(s_preview->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QMetaObject::invokeMethod(s_preview, "rateTimerSlot");
    s_preview->render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_PreviewFrame)->Unit(benchmark::kMicrosecond);

void BM_PreviewBufferRebuild(benchmark::State& state) {
  frot::TFrotPreviewMotion motion;
  motion.key1 = {10, 2, -40, 30};
  motion.key2 = {60, 16, 50, -20};
  motion.offsetPath = 1;
  motion.rotationMode = 1;
  for (auto _ : state) {
    motion.rebuildBuffer();
    benchmark::DoNotOptimize(motion.offsetXAt(1234));
  }
}
BENCHMARK(BM_PreviewBufferRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  CAppServer* server = CAppServer::Instance();
  (void)CImageServer::Instance();
  std::unique_ptr<TMemAPIBasic> api(MemAPIBasicInstance(nullptr));
  s_api = static_cast<TMemAPI*>(api.get());
  while (!s_api->memApiTask()) {
    QCoreApplication::processEvents();
    QThread::msleep(1);
  }
  storeFieldRotation();
  {
    auto scope = std::make_unique<CFrotFieldScope>(nullptr, "fieldScope");
    scope->resize(317, 318);
    auto preview = std::make_unique<CFrotPreview>(nullptr, "prevScope");
    preview->resize(113, 111);
    (void)s_api->assignServerChannel(scope.get(), kUnit);
    (void)s_api->assignServerChannel(preview.get(), kUnit);
    scope->show();
    preview->show();
    s_scope = scope.get();
    s_preview = preview.get();
    QCoreApplication::processEvents();
    if (s_scope->radius() != 45 || s_preview->motion().speed[frot::kOffsetQ] == 0) return 1;
    benchmark::RunSpecifiedBenchmarks();
  }
  QCoreApplication::processEvents();
  api.reset();
  server->release();
  benchmark::Shutdown();
  return 0;
}
