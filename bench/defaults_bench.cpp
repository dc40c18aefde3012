// Speed of the factory reset: a power-on reset of a built memory (every parameter of every
// element written back to its default, then the factory values), and building plus resetting,
// as the memory API does when it starts.
#include <benchmark/benchmark.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

namespace {

using namespace mem;

uint32_t CountValues(CMixerMemory& m) {
  uint32_t values = 0;
  for (uint32_t e = 0; e < m.GetNumElements(); ++e) {
    values += m.GetElement(e)->GetNumParams() * m.GetElement(e)->GetNumChannels();
  }
  return values;
}

// A reset of a memory already in the factory state: the stored values equal their defaults
// apart from the cleared pools.
void BM_PowerOnReset(benchmark::State& state) {
  CMixerMemory m;
  m.Initialize();
  m.PowerOnReset();
  for (auto _ : state) {
    m.PowerOnReset();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * CountValues(m));
}
BENCHMARK(BM_PowerOnReset)->Unit(benchmark::kMicrosecond);

// A reset after a user's session changed values all over the memory.
void BM_PowerOnResetAfterEdits(benchmark::State& state) {
  CMixerMemory m;
  m.Initialize();
  m.PowerOnReset();
  for (auto _ : state) {
    state.PauseTiming();
    for (uint32_t c = 0; c < 40; ++c) {
      m.GetElement(kInputFader)->SetIndParam(c, kFader, 100 + static_cast<int32_t>(c), kDirtyAll);
      m.GetElement(kInputEQ)->SetIndParam(c, kEQHiMidG, 30, kDirtyAll);
    }
    m.GetElement(kSetupPGMChangeTable)->SetIndParam(5, kPGMChangeTable, 50, kDirtyAll);
    state.ResumeTiming();
    m.PowerOnReset();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * CountValues(m));
}
BENCHMARK(BM_PowerOnResetAfterEdits)->Unit(benchmark::kMicrosecond);

void BM_InitializeAndPowerOnReset(benchmark::State& state) {
  CMixerMemory m;
  for (auto _ : state) {
    m.Initialize();
    m.PowerOnReset();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_InitializeAndPowerOnReset)->Unit(benchmark::kMicrosecond);

}  // namespace
