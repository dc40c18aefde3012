// The room editor's position view at work, bound to a live memory API and shown offscreen. The
// goal is a paint well under 4 ms.
//  - BM_FullRepaint: the whole picture of a room at scale 100 with its grid, a directional source,
//    the listener with the six loudspeakers of 6-1, a looping spline through start, key 1 and key
//    2 with its handles and labels, the guide lines of the line mode, the pointer over the view;
//  - BM_DragOfAHundredMoves: the source pressed, dragged over 100 pointer moves (each one written
//    to the model and painted at once) and released.
#include "position_view.h"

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
CRoomERPositionView* s_view = nullptr;

constexpr int kUnit = 1;
constexpr int kRoomEffectType = 0x3E;

constexpr int pack(int x, int y) { return x * 127 + y; }

// The unit's parameters as a recall stores them, without telling anyone.
void storeRoom() {
  QMutexLocker guard(&s_api->modelLock());
  mem::CElement* effect = s_api->mixerMemory()->GetElement(mem::kEffect);
  (void)effect->SetIndParamCoreComp(kUnit, mem::kEffectType, kRoomEffectType, false);
  const std::pair<int, int> values[] = {
      {16, 40},  {17, 96}, {18, 135}, {19, 1},  {20, 72},  {21, 48},  {22, 200},
      {24, 100}, {25, 36}, {28, 0},   {29, 0},  {33, 160}, {34, 0},   {35, 2},
      {37, 10},  {38, 20}, {39, 1},   {45, pack(30, 104)}, {46, pack(36, 28)},
      {47, pack(104, 70)}};
  for (auto [param, value] : values)
    (void)effect->SetIndParamCoreComp(kUnit, uint32_t(param), value, false);
  (void)s_api->mixerMemory()->GetElement(mem::kSceneSurroundMode)
      ->SetIndParamCoreComp(0, mem::kSurroundMode, 3, false);
}

void send(QEvent::Type type, QPoint pointer, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers mods = Qt::NoModifier) {
  const QPoint pos = pointer + QPoint(1, 3);
  QMouseEvent e(type, QPointF(pos), QPointF(s_view->mapToGlobal(pos)), button, held, mods);
  QApplication::sendEvent(s_view, &e);
}

void BM_FullRepaint(benchmark::State& state) {
  // The start point selected (its labels shown), the pointer inside, Ctrl held: the line guides.
  const roomgeo::RoomPositionModel& m = s_view->model();
  const QPoint start(m.pixX[roomgeo::ViewStart], m.pixY[roomgeo::ViewStart]);
  send(QEvent::MouseMove, QPoint(250, 250), Qt::NoButton, Qt::NoButton);
  send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
  send(QEvent::MouseMove, QPoint(250, 250), Qt::NoButton, Qt::NoButton, Qt::ControlModifier);
  QImage frame(s_view->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    s_view->render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
  send(QEvent::MouseMove, QPoint(250, 250), Qt::NoButton, Qt::NoButton);
  state.counters["paints"] = double(state.iterations());
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_DragOfAHundredMoves(benchmark::State& state) {
  for (auto _ : state) {
    const roomgeo::RoomPositionModel& m = s_view->model();
    const QPoint from(m.pixX[roomgeo::ViewSource], m.pixY[roomgeo::ViewSource]);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Fifty moves out and fifty back, each one unit of the room.
    for (int i = 1; i <= 100; ++i) {
      const int step = i <= 50 ? i : 100 - i;
      send(QEvent::MouseMove, from + QPoint(2 * step, step), Qt::NoButton, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
  }
  state.counters["moves"] = benchmark::Counter(100.0 * double(state.iterations()),
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DragOfAHundredMoves)->Unit(benchmark::kMillisecond);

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
  storeRoom();
  {
    auto view = std::make_unique<CRoomERPositionView>(nullptr, "RoomERPositionView");
    view->setFont(QFont(QStringLiteral("Meridane Dot Font 1"), 10));
    view->resize(CRoomERPositionView::kWidth, CRoomERPositionView::kHeight);
    (void)s_api->assignServerChannel(view.get(), kUnit);
    view->show();
    s_view = view.get();
    QCoreApplication::processEvents();
    if (!s_view->model().valuesValid) return 1;
    benchmark::RunSpecifiedBenchmarks();
  }
  QCoreApplication::processEvents();
  api.reset();
  server->release();
  benchmark::Shutdown();
  return 0;
}
