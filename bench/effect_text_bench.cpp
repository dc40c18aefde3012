// Speed of the effect parameter texts: an effect editor asks for the text of every visible
// parameter of its unit whenever it refreshes; and of a tempo change, which rescales every delay
// and frequency of a unit.
#include <benchmark/benchmark.h>
#include <vector>

#include <memory/effect_types.h>

#include "effects/effect_layout.h"
#include "effects/effect_tempo.h"
#include "effects/effect_text.h"

namespace {

using namespace mem;

// A buffer of the type with every word at half its row's range.
FX_PRM halfRange(int type) {
  FX_PRM prm{};
  prm.type = static_cast<uint8_t>(type);
  prm.bpm = 120;
  for (int offset = 0; offset < fx_type[type].prmNum; ++offset) {
    FxPrmSpan span;
    if (fx_prmSpan(type, offset, &span) != kFxSuccess || span.second) continue;
    const int32_t v = fx_prmCtl[span.valueRow].max / 2;
    if (span.words == 2) {
      prm.prm[offset] = fx_highWord(v);
      prm.prm[offset + 1] = fx_lowWord(v);
    } else {
      prm.prm[offset] = static_cast<uint16_t>(v);
    }
  }
  return prm;
}

// The texts of every visible parameter of all 68 types, one type per iteration in turn.
void BM_GetDispPrmDataAllTypes(benchmark::State& state) {
  std::vector<FX_PRM> buffers;
  for (int type = 0; type < kFxTypeCount; ++type) buffers.push_back(halfRange(type));
  const FxDispEnv env;
  int64_t texts = 0;
  size_t t = 0;
  for (auto _ : state) {
    const FX_PRM& prm = buffers[t];
    t = (t + 1) % buffers.size();
    for (int offset = 0; offset < fx_type[prm.type].prmNum; ++offset) {
      char text[kFxTextSize];
      benchmark::DoNotOptimize(GetDispPrmData(offset, prm, text, env));
      benchmark::ClobberMemory();
      ++texts;
    }
  }
  state.SetItemsProcessed(texts);
}
BENCHMARK(BM_GetDispPrmDataAllTypes);

// A tempo change of "DELAY LCR" (four two-word delays) with SYNC on.
void BM_UpdateTempoData(benchmark::State& state) {
  FX_PRM prm = halfRange(10);
  prm.prm[15] = 1;
  FxTempoBase base{};
  std::copy(std::begin(prm.prm), std::end(prm.prm), base.prm);
  base.bpm = 120;
  int bpm = 25;
  for (auto _ : state) {
    bpm = bpm == 300 ? 25 : bpm + 1;
    benchmark::DoNotOptimize(UpdateTempoData(bpm, &prm, base));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UpdateTempoData);

}  // namespace
