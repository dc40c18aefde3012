// TMemAPI: the limits and defaults of a parameter as the controls see them, with the rules the
// console applies beyond the element's own records: the graphic EQ's gain range by its limit
// type, the effect engine's ranges and defaults, the compressor knee of the first two types, the
// meter adjustment, the defaults held by factory presets and the alternative defaults.
#include <memapi/mem_api.h>

#include <memapi/mem_api_basic_state.h>

#include <memory/effect_disp.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <QMutexLocker>

#include <array>
#include <cstdlib>

namespace {

// The alternative default of a parameter: the value a Ctrl-Shift click restores.
struct TAltDefault {
  int global;
  int param;
  long value;
};

// 0 dB on the fader law that ends at +10 dB.
constexpr long kUnityFader = 823;

// clang-format off
// The input fader, the twelve AUX send levels of the inputs and the eight matrix send levels of
// the buses, the AUX and the stereo out all restore unity gain.
constexpr std::array<TAltDefault, 37> altDefaultForMemAPI = {{
    {mem::kInputFader, mem::kFader, kUnityFader},
    {mem::kInputAUX,  2, kUnityFader}, {mem::kInputAUX,  5, kUnityFader},
    {mem::kInputAUX,  8, kUnityFader}, {mem::kInputAUX, 11, kUnityFader},
    {mem::kInputAUX, 14, kUnityFader}, {mem::kInputAUX, 17, kUnityFader},
    {mem::kInputAUX, 20, kUnityFader}, {mem::kInputAUX, 23, kUnityFader},
    {mem::kInputAUX, 26, kUnityFader}, {mem::kInputAUX, 29, kUnityFader},
    {mem::kInputAUX, 32, kUnityFader}, {mem::kInputAUX, 35, kUnityFader},
    {mem::kBusToMatrix,  1, kUnityFader}, {mem::kBusToMatrix,  3, kUnityFader},
    {mem::kBusToMatrix,  5, kUnityFader}, {mem::kBusToMatrix,  7, kUnityFader},
    {mem::kBusToMatrix,  9, kUnityFader}, {mem::kBusToMatrix, 11, kUnityFader},
    {mem::kBusToMatrix, 13, kUnityFader}, {mem::kBusToMatrix, 15, kUnityFader},
    {mem::kAUXToMatrix,  1, kUnityFader}, {mem::kAUXToMatrix,  3, kUnityFader},
    {mem::kAUXToMatrix,  5, kUnityFader}, {mem::kAUXToMatrix,  7, kUnityFader},
    {mem::kAUXToMatrix,  9, kUnityFader}, {mem::kAUXToMatrix, 11, kUnityFader},
    {mem::kAUXToMatrix, 13, kUnityFader}, {mem::kAUXToMatrix, 15, kUnityFader},
    {mem::kStereoToMatrix,  1, kUnityFader}, {mem::kStereoToMatrix,  3, kUnityFader},
    {mem::kStereoToMatrix,  5, kUnityFader}, {mem::kStereoToMatrix,  7, kUnityFader},
    {mem::kStereoToMatrix,  9, kUnityFader}, {mem::kStereoToMatrix, 11, kUnityFader},
    {mem::kStereoToMatrix, 13, kUnityFader}, {mem::kStereoToMatrix, 15, kUnityFader},
}};

// The gain range of the graphic EQ by kGEQLimitType 0-3.
struct TGainRange {
  long min;
  long max;
};
constexpr std::array<TGainRange, 4> kGEQGainRange = {{
    {-150, 150}, {-120, 120}, {-60, 60}, {-240, 0},
}};
// clang-format on

// The knee of the first two compressor types reaches 5 at most.
constexpr long kSoftKneeMax = 5;
constexpr long kEffectVUAdjustMax = 20;

uint32_t magnitude(int channel) {
  return static_cast<uint32_t>(std::abs(channel));
}

bool isCompressor(unsigned long global) {
  return global == mem::kInputComp || global == mem::kBusComp || global == mem::kAUXComp ||
         global == mem::kMatrixComp || global == mem::kStereoComp;
}

bool isGEQGain(unsigned long global, unsigned long param) {
  return global == mem::kGEQ && param >= mem::kGEQGain1 && param <= mem::kGEQGain31;
}

// The factory preset slots the defaults are taken from.
constexpr uint16_t kFirstPreset = 1;
constexpr unsigned kSceneLibrary = 0;
constexpr unsigned kGateLibrary = 2;
constexpr unsigned kCompLibrary = 3;

}  // namespace

long TMemAPI::storedValue(unsigned long global, unsigned long param, int channel) const {
  mem::CElement* e = element(global);
  return e ? e->GetIndParam(magnitude(channel), static_cast<uint32_t>(param)) : 0;
}

long TMemAPI::getIndParamMin(unsigned long global, unsigned long param, int channel) const {
  QMutexLocker guard(&m_d->m_modelLock);
  mem::CElement* e = element(global);
  if (!e) return 0;
  const uint32_t c = magnitude(channel);
  if (global == mem::kGEQ) {
    if (!isGEQGain(global, param)) return 0;
    const long type = storedValue(global, mem::kGEQLimitType, int(c));
    return type >= 0 && type < long(kGEQGainRange.size()) ? kGEQGainRange[size_t(type)].min : 0;
  }
  if (global == mem::kEffect) {
    mem::FX_PRMINFO info;
    return getFxParam(info, global, param, int(c), mem::kFxInfoMin) ? info.min : 0;
  }
  return e->GetIndParamMin(static_cast<uint32_t>(param), c);
}

long TMemAPI::getIndParamMax(unsigned long global, unsigned long param, int channel) const {
  QMutexLocker guard(&m_d->m_modelLock);
  mem::CElement* e = element(global);
  if (!e) return 0;
  const uint32_t c = magnitude(channel);
  const auto own = static_cast<long>(e->GetIndParamMax(static_cast<uint32_t>(param)));
  if (isGEQGain(global, param)) {
    const long type = storedValue(global, mem::kGEQLimitType, int(c));
    return type >= 0 && type < long(kGEQGainRange.size()) ? kGEQGainRange[size_t(type)].max : own;
  }
  if (global == mem::kGEQ) return own;
  if (global == mem::kEffect) {
    mem::FX_PRMINFO info;
    return getFxParam(info, global, param, int(c), mem::kFxInfoMax) ? info.max : own;
  }
  if (global == mem::kBackupEffect && param == mem::kEffectVUAdjust) return kEffectVUAdjustMax;
  if (isCompressor(global) && param == mem::kCompKnee) {
    const long type = storedValue(global, mem::kCompType, int(c));
    if (type == 0 || type == 1) return kSoftKneeMax;
  }
  return e->GetIndParamMax(static_cast<uint32_t>(param), c);
}

long TMemAPI::getIndParamDefault(unsigned long global, unsigned long param, int channel) const {
  QMutexLocker guard(&m_d->m_modelLock);
  mem::CElement* e = element(global);
  if (!e) return 0;
  long value = e->GetIndParamDefault(static_cast<uint32_t>(param));
  if (global == mem::kEffect) {
    mem::FX_PRMINFO info;
    if (getFxParam(info, global, param, int(magnitude(channel)), mem::kFxInfoDefault))
      value = info.defaultValue;
    return value;
  }
  long preset = 0;
  if (getIndParamDefaultFromPreset(global, param, channel, &preset)) value = preset;
  return value;
}

bool TMemAPI::getIndParamAltDefault(unsigned long global, unsigned long param, int,
                                    long* value) const {
  for (const TAltDefault& row : altDefaultForMemAPI) {
    if (static_cast<unsigned long>(row.global) == global &&
        static_cast<unsigned long>(row.param) == param) {
      if (value) *value = row.value;
      return true;
    }
  }
  if (value) *value = 0;
  return false;
}

bool TMemAPI::getIndParamDefaultFromPreset(unsigned long global, unsigned long param, int channel,
                                           long* value) const {
  if (value) *value = 0;
  QMutexLocker guard(&m_d->m_modelLock);
  if (!m_mixer) return false;
  const uint32_t c = magnitude(channel);
  unsigned library;
  uint16_t slot = kFirstPreset;
  uint32_t presetChannel = 0;
  if (global == mem::kInputChannelPan || global == mem::kStereoToMatrixPan) {
    library = kSceneLibrary;
    presetChannel = c;
  } else if (global == mem::kInputGate) {
    library = kGateLibrary;
    if (storedValue(global, mem::kGateType, int(c)) == 1) slot = kFirstPreset + 1;
  } else if (isCompressor(global)) {
    library = kCompLibrary;
    const long type = storedValue(global, mem::kCompType, int(c));
    if (type >= 1 && type <= 3) slot = static_cast<uint16_t>(kFirstPreset + type);
  } else {
    return false;
  }
  mem::CLibraryBase* lib = m_mixer->GetLibrary(library);
  if (!lib) return false;
  int32_t extracted = 0;
  if (lib->ExtractIndParam(slot, static_cast<uint32_t>(global), static_cast<uint32_t>(param),
                           presetChannel, extracted) != 0)
    return false;
  if (value) *value = extracted;
  return true;
}
