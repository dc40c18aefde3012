// An effect unit's words, type and tempo reach the console memory from console messages, bulk
// dumps and files, unchecked against the rules of their type. This target loads arbitrary words
// into a unit and drives the effect parameter engine with arbitrary positions and values: every
// operation must answer a result code, keep each text within its nine bytes with a zero at the
// end, and leave every parameter within the element store's limits. Every input starts from the
// same freshly initialised memory, brought back rather than built again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <memory/effect_disp.h>
#include <memory/element.h>
#include <memory/mixer_memory.h>

#include "prepared_memory.h"
#include "effects/effect_hooks.h"

namespace {

using namespace mem;

void check(bool condition) {
  if (!condition) std::abort();
}

int32_t read32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

// Layout: type, sampling rate, frame-rate code, tempo (2 bytes), 32 words (64 bytes), then
// operations of 7 bytes: code, position, value (4 bytes), flags.
constexpr size_t kHeader = 5 + 64;
constexpr size_t kOp = 7;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeader) return 0;
  static auto* prepared = new fuzz_memory::PreparedMemory();
  CMixerMemory& m = prepared->Restore();
  CElement** elements = m.GetElementArray();
  CElement* effect = elements[fx::kEffect];
  const int unit = data[0] & 3;
  // Mostly the 68 types; the raw store keeps anything, which reads back as the default.
  effect->SetIndParamCoreComp(unit, fx::kEffectType, data[0] >> 2 < 68 ? data[0] >> 2 : data[0],
                              false);
  elements[fx::kBackupCurrentFs]->SetIndParamCoreComp(0, fx::kCurrentFs, data[1] % 5, false);
  elements[fx::kSetupTimeReference]->SetIndParamCoreComp(0, fx::kTimeRefFrames, data[2] % 8, false);
  effect->SetIndParamCoreComp(unit, fx::kEffectBPM, data[3] | data[4] << 8, false);
  for (int w = 0; w < kFxPrmWords; ++w)
    effect->SetIndParamCoreComp(unit, fx::kEffectParam1 + w,
                                data[5 + 2 * w] | (data[6 + 2 * w] & 0x3F) << 8, false);
  fx_InitTempoPrmBase(elements, unit);

  CEffectDisp fx;
  fx.Initialize(elements);
  for (size_t at = kHeader; at + kOp <= size; at += kOp) {
    const uint8_t* op = data + at;
    const int position = op[1] < 140 ? op[1] : static_cast<int8_t>(op[1]);
    const int32_t value = read32(op + 2);
    const uint32_t flags = (static_cast<uint32_t>(op[6]) << 5 | op[6]) & kDirtyAll;
    switch (op[0] % 10) {
      case 0:
      case 1:
        fx.SetParam(unit, position, value, flags);
        break;
      case 2:
        fx.SetParam2(unit, position, value, flags);
        break;
      case 3:
        fx.SetParam3(unit, position, value & 1, flags);
        break;
      case 4: {
        FX_PRMINFO info;
        const int r = fx.GetParam(unit, position, &info, kFxInfoAll);
        if (r & kFxSuccess) {
          check(info.name[8] == '\0');
          check(info.text[8] == '\0');
        }
        break;
      }
      case 5:
        fx.GetParamDirty(unit, position, flags, op[6] & 1);
        break;
      case 6:
        fx.SetParamDirty(unit, position, flags);
        fx.ResetParamDirty(unit, position, flags);
        break;
      case 7:
        fx.issp_Atan2(static_cast<int16_t>(value), static_cast<int16_t>(value >> 16));
        break;
      case 8:
        fx_frzClipSample(elements, unit);
        fx_clipEQFreqValue(elements, unit);
        fx_InitRaskelRelatePrm(elements, unit);
        fx_InitAdopRelatePrm(elements, unit);
        break;
      default: {
        FX_PRM prm;
        fx.SetPrmBuf(unit, &prm);
        fx.UpdateDispPrmData(unit, position & 31, value, &prm);
        fx.UpdateMemory(unit, &prm, flags);
        break;
      }
    }
  }
  // Whatever happened, every value the engine writes reads within its limits (the type and the
  // tempo were stored raw from the input).
  m.SetRawRead(true);
  for (uint32_t p = fx::kEffectParam1; p <= fx::kEffectUtility; ++p) {
    if (p == fx::kEffectType || p == fx::kEffectBPM) continue;
    const int32_t v = effect->GetIndParam(unit, p);
    check(v >= effect->GetIndParamMin(p) && v <= effect->GetIndParamMax(p));
  }
  return 0;
}
