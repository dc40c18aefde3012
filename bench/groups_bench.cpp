// Speed of the writes whose procs reach a whole group: a fader that moves every other input of
// its fader group along the fader law, a channel-on switch that toggles a full mute group, an EQ
// write shared by a full EQ group, and a solo that stacks every output solo.
#include <benchmark/benchmark.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

namespace {

using namespace mem;

constexpr uint32_t kInputs = 40;

void Raw(CMixerMemory& m, uint32_t element, uint32_t channel, uint32_t param, int32_t value) {
  m.GetElement(element)->SetIndParamCoreComp(channel, param, value, false);
}

// Every input in input fader group 0, with references spread over the law.
void BM_FaderGroupMove(benchmark::State& state) {
  CMixerMemory m;
  m.Initialize();
  m.PowerOnReset();
  for (uint32_t c = 0; c < kInputs; ++c) {
    Raw(m, kInputGroup, c, kInGroupFader1, 1);
    Raw(m, kInputGroup, c, kInGroupLevel, static_cast<int32_t>(200 + 20 * c));
  }
  CElement& fader = *m.GetElement(kInputFader);
  int32_t value = 300;
  for (auto _ : state) {
    value = value >= 1000 ? 300 : value + 7;
    benchmark::DoNotOptimize(fader.SetIndParamAndDirty(0, kFader, value, kDirtyAllButSend));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FaderGroupMove);

// Every input in enabled input mute group 0: each switch toggles the 39 others.
void BM_MuteGroupToggle(benchmark::State& state) {
  CMixerMemory m;
  m.Initialize();
  m.PowerOnReset();
  Raw(m, kSceneInputGroup, 0, kInMuteGroup1, 1);
  for (uint32_t c = 0; c < kInputs; ++c) Raw(m, kInputGroup, c, kInGroupMute1, 1);
  CElement& on = *m.GetElement(kInputChannelOn);
  int32_t value = 0;
  for (auto _ : state) {
    value ^= 1;
    benchmark::DoNotOptimize(on.SetIndParamAndDirty(0, kChannelOn, value, kDirtyAllButSend));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MuteGroupToggle);

// Every input in enabled EQ group 0: each write reaches the 39 others with their hints.
void BM_EQGroupWrite(benchmark::State& state) {
  CMixerMemory m;
  m.Initialize();
  m.PowerOnReset();
  Raw(m, kSceneInputGroup, 0, kInEQGroup1, 1);
  for (uint32_t c = 0; c < kInputs; ++c) Raw(m, kInputGroup, c, kInGroupEQ1, 1);
  CElement& eq = *m.GetElement(kInputEQ);
  int32_t value = 0;
  for (auto _ : state) {
    value = value >= 180 ? -180 : value + 1;
    benchmark::DoNotOptimize(eq.SetIndParamAndDirty(0, kEQLowMidG, value, kDirtyAllButSend));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EQGroupWrite);

// An input solo over 16 output solos and back: the outputs are stacked, then restored by
// selecting the output kind again.
void BM_SoloStackAndRestore(benchmark::State& state) {
  CMixerMemory m;
  m.Initialize();
  m.PowerOnReset();
  CElement& inputs = *m.GetElement(kSetupSoloChOn);
  CElement& outputs = *m.GetElement(kSetupSoloMasterOn);
  CElement& global = *m.GetElement(kBackupSolo);
  for (uint32_t c = 0; c < 16; ++c) outputs.SetIndParamAndDirty(c, kSoloMasterOn, 1, kDirtyAll);
  for (auto _ : state) {
    inputs.SetIndParamAndDirty(3, kSoloChOn, 1, kDirtyAllButSend);
    global.SetIndParamAndDirty(0, kSoloInOutGlobal, 0, kDirtyAllButSend);
    inputs.SetIndParamAndDirty(3, kSoloChOn, 0, kDirtyAllButSend);
    global.SetIndParamAndDirty(0, kSoloInOutGlobal, 1, kDirtyAllButSend);
    benchmark::DoNotOptimize(outputs.GetIndParam(15, kSoloMasterOn));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SoloStackAndRestore);

}  // namespace
