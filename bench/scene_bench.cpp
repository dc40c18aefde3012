// Speed of a full scene through the scene memory: a store (the live image collected, compressed
// and written to its file, the replaced scene expanded into the undo data), a recall (the stored
// scene expanded and delivered where it differs, with every step after a delivery), and a recall
// of the scene already live, where every row is skipped. Each reports the median of its
// repetitions; the element-write benchmark (element_bench) times one parameter write beside it.
#include <benchmark/benchmark.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/scene_memory.h>

namespace {

using namespace mem;

constexpr uint32_t kInputs = 40;

// A console in use: every input moved away from its defaults, two scenes stored.
struct Console {
  Console() {
    m.Initialize();
    m.PowerOnReset();
    scene = m.GetSceneMemory();
    (void)scene->Recall(0, 0, 1, kDirtyAll);
    Vary(1);
    (void)scene->Store(0, 0, 2, kDirtyAll);
    Vary(2);
    (void)scene->Store(0, 0, 3, kDirtyAll);
  }
  void Vary(int32_t seed) {
    for (uint32_t c = 0; c < kInputs; ++c) {
      const auto v = static_cast<int32_t>(c) * 7 + seed * 31;
      m.GetElement(kInputFader)->SetIndParamAndDirty(c, kFader, 200 + v % 800, kDirtyAll);
      m.GetElement(kInputChannelPan)->SetIndParamAndDirty(c, kChannelPan, v % 120 - 60, kDirtyAll);
      m.GetElement(kInputEQ)->SetIndParamAndDirty(c, kEQHiMidG, v % 300 - 150, kDirtyAll);
      m.GetElement(kInputAUX)->SetIndParamAndDirty(c, 2, v % 1000, kDirtyAll);
    }
  }
  CMixerMemory m;
  CSceneMemory* scene = nullptr;
};

void BM_SceneStore(benchmark::State& state) {
  Console console;
  CElement& fader = *console.m.GetElement(kInputFader);
  int32_t value = 0;
  for (auto _ : state) {
    value = (value + 7) & 1023;
    fader.SetIndParamAndDirty(5, kFader, value, kDirtyAll);
    benchmark::DoNotOptimize(console.scene->Store(0, 0, 2, kDirtyAll));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SceneStore)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SceneRecall(benchmark::State& state) {
  Console console;
  uint16_t slot = 2;
  for (auto _ : state) {
    slot = slot == 2 ? 3 : 2;
    benchmark::DoNotOptimize(console.scene->Recall(0, 0, slot, kDirtyAll));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SceneRecall)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_SceneRecallUnchanged(benchmark::State& state) {
  Console console;
  (void)console.scene->Recall(0, 0, 2, kDirtyAll);
  for (auto _ : state) {
    benchmark::DoNotOptimize(console.scene->Recall(0, 0, 2, kDirtyAll));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SceneRecallUnchanged)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
