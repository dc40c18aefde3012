// The reverb graph at its largest range (50 s) over its grid, with the Large_Hall preset: a full
// repaint after a change that marks every layer (the zoom), so that the three band envelopes
// (280 level lookups each), the reverb-time curve and the filter curve (90 points each) are
// recomputed before the bands, curves and knobs are drawn; and a repaint with nothing to
// recompute, as while a knob's text changes. The goal for the full repaint is under 8 ms.
#include <reverbgraph/reverb_graph.h>

#include <guiserver/app_server.h>
#include <imagepack/image_server.h>
#include <memapi/module_utilities.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

CReverbGraph* s_graph = nullptr;

void BM_FullRepaintAtTheLargestRange(benchmark::State& state) {
  QImage frame(s_graph->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    s_graph->setZoom(7);
    s_graph->setZoom(8);
    s_graph->render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_FullRepaintAtTheLargestRange)->Unit(benchmark::kMillisecond);

void BM_RepaintWithNothingToRecompute(benchmark::State& state) {
  QImage frame(s_graph->size(), QImage::Format_ARGB32_Premultiplied);
  s_graph->setZoom(8);
  s_graph->updateData();
  for (auto _ : state) {
    s_graph->render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_RepaintWithNothingToRecompute)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  CAppServer* server = CAppServer::Instance();
  CImageServer* images = CImageServer::Instance();
  (void)server;
  (void)images;
  // The graph frame of an editor: the grid of the 50 s range as the palette background.
  QWidget frame;
  frame.resize(CReverbGraph::kWidth, CReverbGraph::kHeight);
  const QString prefix = QStringLiteral("images/");
  QPalette shades = frame.palette();
  shades.setBrush(QPalette::Window,
                  QBrush(NS_Utilities::loadPixmap(QStringLiteral("ReverbGrid9.png"), &prefix)));
  frame.setPalette(shades);
  frame.setFont(QFont(QStringLiteral("Meridane Dot Font 1"), 8));
  auto* graph = new CReverbGraph(&frame, "largeHallReverbGraph");
  graph->resize(frame.size());
  s_graph = graph;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
