// Speed of the element store: a single-parameter write with dirty marking, a read, and the time
// to build the whole memory.
#include <benchmark/benchmark.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

namespace {

using namespace mem;

// A changed value every time: the write clamps, compares, stores, marks the scene edited and
// sets the dirty bits.
void BM_SetIndParamAndDirty(benchmark::State& state) {
  CMixerMemory m;
  m.Initialize();
  CElement& fader = *m.GetElement(kInputFader);
  int32_t value = 0;
  uint32_t channel = 0;
  for (auto _ : state) {
    value = (value + 7) & 1023;
    channel = (channel + 1) % 40;
    benchmark::DoNotOptimize(fader.SetIndParamAndDirty(channel, kFader, value, kDirtyAllButSend));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIndParamAndDirty);

void BM_SetIndParamAndDirtySigned16(benchmark::State& state) {
  CMixerMemory m;
  m.Initialize();
  CElement& eq = *m.GetElement(kInputEQ);
  int32_t value = -180;
  for (auto _ : state) {
    value = value >= 180 ? -180 : value + 1;
    benchmark::DoNotOptimize(eq.SetIndParamAndDirty(9, kEQHiMidG, value, kDirtyAll));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIndParamAndDirtySigned16);

void BM_GetIndParam(benchmark::State& state) {
  CMixerMemory m;
  m.Initialize();
  CElement& fader = *m.GetElement(kInputFader);
  for (uint32_t c = 0; c < 40; ++c) fader.SetIndParam(c, kFader, static_cast<int32_t>(c * 25), 0);
  uint32_t channel = 0;
  for (auto _ : state) {
    channel = (channel + 1) % 40;
    benchmark::DoNotOptimize(fader.GetIndParam(channel, kFader));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIndParam);

void BM_GetIndParamBit(benchmark::State& state) {
  CMixerMemory m;
  m.Initialize();
  CElement& pref = *m.GetElement(kSetupPreference);
  uint32_t channel = 0;
  for (auto _ : state) {
    channel = (channel + 1) % 47;
    benchmark::DoNotOptimize(pref.GetIndParam(channel, kPreference));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIndParamBit);

// Construction of the memory object and the creation of all 416 elements.
void BM_ConstructMemory(benchmark::State& state) {
  for (auto _ : state) {
    CMixerMemory m;
    benchmark::DoNotOptimize(m.Initialize());
  }
}
BENCHMARK(BM_ConstructMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
