// Speed of the effect parameter engine as the effect editors use it: a refresh asks for the full
// record of every position of a unit; a knob turn writes one position with its rules and the
// write back; an "AUTO DOPPLER" path change solves for its transit point.
#include <benchmark/benchmark.h>

#include <memory/effect_disp.h>
#include <memory/element.h>
#include <memory/mixer_memory.h>

#include "effects/effect_surround.h"

namespace {

using namespace mem;

struct Console {
  Console() {
    m.Initialize();
    fx.Initialize(m.GetElementArray());
  }
  void load(int unit, int type) {
    m.GetElement(fx::kEffect)->SetIndParamCoreComp(unit, fx::kEffectType, type, false);
  }
  CMixerMemory m;
  CEffectDisp fx;
};

// The whole record (value, range, name, text, address, existence, kind, default) of positions
// 0-131 of a "DELAY LCR" unit.
void BM_GetParamEveryPosition(benchmark::State& state) {
  Console c;
  c.load(0, 10);
  int64_t positions = 0;
  for (auto _ : state) {
    for (int p = 0; p <= kFxPosLast; ++p) {
      FX_PRMINFO info;
      benchmark::DoNotOptimize(c.fx.GetParam(0, p, &info, kFxInfoAll));
      benchmark::ClobberMemory();
    }
    positions += kFxPosLast + 1;
  }
  state.SetItemsProcessed(positions);
}
BENCHMARK(BM_GetParamEveryPosition);

// A delay knob of "MONO DELAY" with SYNC on: the value, its note, the tempo base and the write
// back with dirty marks.
void BM_SetParamTempoDelay(benchmark::State& state) {
  Console c;
  c.load(0, 7);
  c.fx.SetParam(0, 6, 1, kDirtyAll);  // SYNC
  int32_t v = 0;
  for (auto _ : state) {
    v = (v + 997) % 27300;
    benchmark::DoNotOptimize(c.fx.SetParam(0, 0, v, kDirtyAll));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetParamTempoDelay);

// An ANGLE change of a curved "AUTO DOPPLER" path: the nearest point by the cubic.
void BM_SetParamDopplerAngle(benchmark::State& state) {
  Console c;
  c.load(0, 63);
  c.fx.SetParam(0, fxsurr::kAdopCurve, 90, kDirtyAll);
  c.fx.SetParam(0, fxsurr::kAdopInflLR, 4100, kDirtyAll);
  int32_t angle = 0;
  for (auto _ : state) {
    angle = (angle + 7) % 360;
    benchmark::DoNotOptimize(c.fx.SetParam(0, fxsurr::kAdopAngle, angle, kDirtyAll));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetParamDopplerAngle);

}  // namespace
