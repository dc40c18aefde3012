// The curves the EQ response graph draws on a full repaint: 512 points of the whole response and
// of each band alone, from 20 Hz to 20 kHz on a logarithmic axis.
#include <benchmark/benchmark.h>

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

}  // namespace
