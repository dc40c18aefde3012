// Speed of writes that run a pairing proc, and of the pair copies made when channels are paired.
#include <benchmark/benchmark.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

namespace {

using namespace mem;

void PairInputs(CMixerMemory& m, uint32_t even) {
  m.GetElement(kInputPair)->SetIndParamCoreComp(even, kPair, 1, false);
  m.GetElement(kInputPair)->SetIndParamCoreComp(even + 1, kPair, 1, false);
}

// A paired attenuator: the proc moves the partner by the same amount and redirects the write.
void BM_PairedAttenuatorWrite(benchmark::State& state) {
  CMixerMemory m;
  m.Initialize();
  PairInputs(m, 0);
  CElement& att = *m.GetElement(kInputAttenuator);
  int32_t value = -500;
  for (auto _ : state) {
    value = value >= -100 ? -500 : value + 1;
    benchmark::DoNotOptimize(att.SetIndParamAndDirty(0, kAtt, value, kDirtyAllButSend));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PairedAttenuatorWrite);

// A send level of a paired input to a paired variable AUX: four values change per write.
void BM_PairedAUXSendWrite(benchmark::State& state) {
  CMixerMemory m;
  m.Initialize();
  PairInputs(m, 2);
  m.GetElement(kAUXPair)->SetIndParamCoreComp(0, kPair, 1, false);
  m.GetElement(kAUXPair)->SetIndParamCoreComp(1, kPair, 1, false);
  CElement& sends = *m.GetElement(kInputAUX);
  int32_t value = 0;
  for (auto _ : state) {
    value = (value + 7) & 1023;
    benchmark::DoNotOptimize(sends.SetIndParamAndDirty(2, kAUX1Level, value, kDirtyAllButSend));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PairedAUXSendWrite);

// Pairing two inputs by copy and by reset, and two AUX sends (every input's sends).
void BM_PairCopy(benchmark::State& state, uint32_t pairElement, bool reset) {
  CMixerMemory m;
  m.Initialize();
  CElement& any = *m.GetElement(kSceneTitle);
  uint32_t source = 0;
  for (auto _ : state) {
    source ^= 1;
    benchmark::DoNotOptimize(any.PairCopy(pairElement, source, source ^ 1, reset, kDirtyAll));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_PairCopy, InputCopy, kInputPair, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PairCopy, InputReset, kInputPair, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PairCopy, AUXCopy, kAUXPair, false)->Unit(benchmark::kMicrosecond);

}  // namespace
