// The curves the EQ response graph draws on a full repaint: 512 points of the whole response and
// of each band alone, from 20 Hz to 20 kHz on a logarithmic axis.
#include <benchmark/benchmark.h>

#include <dynamics/veq_graph.h>
#include <guiserver/app_server.h>
#include <imagepack/image_server.h>
#include <memapi/module_utilities.h>

#include <QApplication>
#include <QImage>

#include <cmath>

#include "veq_model.h"

namespace {

void BM_ResponseOverTheGraphWidth(benchmark::State& state) {
  CVEQ eq;
  const float settings[][2] = {{5, 4},    {6, 120},  {8, -6},   {9, 2},    {10, 300},
                               {12, 9},   {13, 0.7f}, {14, 1200}, {16, -12}, {17, 8},
                               {18, 4000}, {20, 3},  {21, 1},   {22, 9000}, {25, -5},
                               {26, 12000}, {0, 1}};
  for (const auto& s : settings) eq.setParameter(static_cast<long>(s[0]), s[1]);
  constexpr int kPoints = 512;
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < kPoints; ++i) {
      const double f = 20.0 * std::pow(1000.0, i / double(kPoints - 1));
      for (short band = 0; band <= 6; ++band) sum += eq.filterPower(f, band);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPoints * 7);
}
BENCHMARK(BM_ResponseOverTheGraphWidth)->Unit(benchmark::kMicrosecond);

// The graph unbound, on its background, with the initial set's six bands on: seven curves of
// 473 columns, the scales and the handles.
void BM_GraphRepaint(benchmark::State& state) {
  CVEQGraph graph(nullptr, "VEQGraphBG");
  const QString prefix = QStringLiteral("images/");
  graph.setPixmap(NS_Utilities::loadPixmap(QStringLiteral("VEQGraphbackground.png"), &prefix));
  graph.resize(512, 179);
  QImage frame(graph.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    graph.render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_GraphRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  CAppServer* server = CAppServer::Instance();
  CImageServer* images = CImageServer::Instance();
  (void)server;
  (void)images;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
