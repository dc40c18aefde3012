// The patch editor's largest grid at work: a full repaint of the input-patch grid (cells with
// their balls, both title strips with the console's names, the corner box) and one hover step of
// the line cursor (the cell canvas drawn at once, the two titles toggled), the pointer walking
// every cell of the grid. The goal is a frame well under 16 ms.
#include "matrix_canvas.h"
#include "patch_editor.h"
#include "patch_matrix.h"

#include <guiserver/app_server.h>
#include <imagepack/image_server.h>
#include <memapi/mem_api.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMutexLocker>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

TMemAPIBasic* s_api = nullptr;
CPatchMatrix* s_grid = nullptr;

void BM_FullRepaintOfTheInputGrid(benchmark::State& state) {
  QImage frame(s_grid->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    s_grid->render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_FullRepaintOfTheInputGrid)->Unit(benchmark::kMillisecond);

void BM_HoverAcrossTheInputGrid(benchmark::State& state) {
  CMatrixCanvas* canvas = s_grid->matrixCanvas();
  const CPatchCommon& c = s_grid->common();
  int column = 0, row = 0;
  for (auto _ : state) {
    column = (column + 1) % c.colCount;
    if (column == 0) row = (row + 1) % c.rowCount;
    QCursor::setPos(canvas->mapToGlobal(QPoint((c.cellLeft(column) + c.cellRight(column)) / 2,
                                               (c.cellTop(row) + c.cellBottom(row)) / 2)));
    canvas->hoverTick();
  }
}
BENCHMARK(BM_HoverAcrossTheInputGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  CAppServer* server = CAppServer::Instance();
  CImageServer* images = CImageServer::Instance();
  std::unique_ptr<TMemAPIBasic> api(MemAPIBasicInstance(nullptr));
  s_api = api.get();
  {
    // Every channel named, every input patched, so that every title and line shows something.
    QMutexLocker guard(&api->modelLock());
    for (int ch = 0; ch < 40; ++ch) {
      (void)api->setIndParam(mem::kChannelInput, mem::kChannelIn, ch, 1 + ch % 50,
                             api->dirtyAllFlags(), EPostAction::kPostNone);
      for (int k = 0; k < 16; ++k)
        (void)api->setIndParam(mem::kInputChannelName, 4 + k, ch, 'A' + k,
                               api->dirtyAllFlags(), EPostAction::kPostNone);
    }
  }
  auto window = std::make_unique<PatchMatrix>();
  (void)api->assignServerChannel(window.get(), 0);
  window->postInitialize(*api);
  s_grid = window->grid(1);
  // The grid large enough to show all its cells.
  const CPatchCommon& c = s_grid->common();
  window->resize(c.titleWidth() + c.matrixWidth() + 60, c.titleHeight() + c.matrixHeight() + 120);
  window->show();
  s_grid->setAnchor(false);
  s_grid->resize(c.titleWidth() + c.matrixWidth() + 3, c.titleHeight() + c.matrixHeight() + 2);
  QCoreApplication::processEvents();
  benchmark::RunSpecifiedBenchmarks();
  window.reset();
  api.reset();
  images->release();
  server->release();
  benchmark::Shutdown();
  return 0;
}
