#include "procs/procs_backup.h"

#include <algorithm>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include "procs/mem_hooks.h"
#include "procs/proc_access.h"

namespace mem {
namespace {

using proc::Read;
using proc::Recalling;
using proc::Store;

constexpr uint32_t kNumEffectUnits = 4;
constexpr uint32_t kNumAUXPanPairs = 6;
constexpr uint32_t kNumOutPortTrims = 34;
constexpr uint32_t kKnobsPerBank = 4;
constexpr int32_t kPluginCard = 9;       // slot card that carries the plug-in controls
constexpr uint32_t kMonitorAUXPair = 6;  // AUX pair whose two monitor sources go together
constexpr uint32_t kConsoleFlagBit = 1u << 2;
constexpr int32_t kSPL85SnapAbove = 125;

// The remote layer shows the remote target's own display; these targets keep it there.
constexpr int32_t kRemoteLayer = 3;
bool TargetHoldsDisplay(int32_t target) {
  return target == 2 || target == 3 || target == 4 || target == 6;
}

// The standard monitor sources and their saved copies.
struct MonitorSource {
  uint32_t param;
  uint32_t saved;
};
constexpr MonitorSource kMonitorSources[] = {{kMonitorStdStOut, kMonitorStdStOutBak},
                                             {kMonitorStdAUX11, kMonitorStdAUX11Bak},
                                             {kMonitorStdAUX12, kMonitorStdAUX12Bak}};

int32_t Monitor(CElement** elements, uint32_t param) {
  return Read(elements, kBackupMonitor, 0, param);
}

void SetMonitor(CElement** elements, uint32_t param, int32_t value, uint32_t flags) {
  Store(elements, kBackupMonitor, 0, param, value, flags);
}

void RestoreMonitorSources(CElement** elements, uint32_t flags) {
  for (const MonitorSource& s : kMonitorSources) {
    SetMonitor(elements, s.param, Monitor(elements, s.saved), flags);
  }
}

// The dim count goes through its own checked write, which keeps it within 0-4.
int32_t DimCount(CElement** elements) {
  return Read(elements, kBackupDimmBack, 0, kDimmBack);
}

void SetDimCount(CElement** elements, int32_t count) {
  elements[kBackupDimmBack]->SetIndParam(0, kDimmBack, count, kDirtyAll);
}

// Talkback and slate as stored before the write.
int32_t TalkbackAndSlate(CElement** elements) {
  return Monitor(elements, kMonitorTalkBack) + Monitor(elements, kMonitorSlate);
}

bool OscillatorOn(CElement** elements) {
  return Read(elements, kBackupOscSetting, 0, kOscSettingOn) == 1;
}

// Talkback, slate and the oscillator each keep the control-room dim on: the dim count says how
// many reasons hold it.
bool DimOnProc(CElement** elements, ElementParams* params, uint32_t flags, bool talkbackOrSlate) {
  const int32_t count = DimCount(elements);
  if (*params->value != 0) {
    SetDimCount(elements, count + 1);
    SetMonitor(elements, kMonitorCrDim, 1, flags);
  } else if (count == 1) {
    const int32_t rest = TalkbackAndSlate(elements) - (talkbackOrSlate ? 1 : 0);
    if (rest == 0) {
      SetDimCount(elements, 0);
      SetMonitor(elements, kMonitorCrDim, 0, flags);
    }
  } else if (count >= 2) {
    if (talkbackOrSlate || count > TalkbackAndSlate(elements)) SetDimCount(elements, count - 1);
  }
  return true;
}

// The dim switched by hand.
bool CrDimProc(CElement** elements, ElementParams* params) {
  const int32_t count = DimCount(elements), held = TalkbackAndSlate(elements);
  if (*params->value == 1) {
    if (OscillatorOn(elements)) {
      SetDimCount(elements, count + 2);
    } else if (held == 0) {
      SetDimCount(elements, 1);
    }
  } else if (held != 0) {
    // Talkback or slate keeps the dim on.
    *params->value = 1;
    if (OscillatorOn(elements)) SetDimCount(elements, held);
  } else {
    SetDimCount(elements, 0);
  }
  return true;
}

bool LCDNoChangeProc(CElement** elements) {
  const int32_t layer = Read(elements, kBackupKeySelect, 0, kKeySelectLayer);
  if (layer < kRemoteLayer) return true;
  const auto remote = static_cast<uint32_t>(layer - kRemoteLayer);
  return !TargetHoldsDisplay(Read(elements, kSetupRemote, remote, kSetupRemoteTarget));
}

// One parameter shared by the four effect units.
void CopyToOtherUnits(CElement** elements, const ElementParams* params, uint32_t flags) {
  for (uint32_t unit = 0; unit < kNumEffectUnits; ++unit) {
    if (unit != *params->channel) {
      Store(elements, *params->element, unit, *params->param, *params->value, flags);
    }
  }
}

// The range of a plug-in knob, whichever way round its limits are set.
struct KnobBounds {
  int32_t low;
  int32_t high;
};
KnobBounds PluginKnobBounds(CElement** elements, uint32_t knob, const uint32_t* param = nullptr,
                            int32_t value = 0) {
  int32_t a = Read(elements, kSetupPluginUDFKnob, knob, kPluginKnobMin);
  int32_t b = Read(elements, kSetupPluginUDFKnob, knob, kPluginKnobMax);
  if (param && *param == kPluginKnobMin) a = value;
  if (param && *param == kPluginKnobMax) b = value;
  return {std::min(a, b), std::max(a, b)};
}

int32_t Clamp(int32_t v, KnobBounds bounds) {
  return std::clamp(v, bounds.low, bounds.high);
}

}  // namespace

bool GEQProc(CElement** /*elements*/, ElementParams* params, uint32_t /*flags*/) {
  return *params->param == kGEQReserved;  // kGEQ has no channels here: never runs
}

bool EffectProc(CElement** elements, ElementParams* params, uint32_t /*flags*/) {
  if (*params->param != kEffectType || Recalling(elements, params)) return true;
  const int unit = static_cast<int>(*params->channel);
  return mem_FxTypeValidity(unit, *params->value, elements) != kEffectNotAvailable;
}

bool PluginProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t p = *params->param, c = *params->channel;
  const int32_t v = *params->value;
  if (p == kPluginTarget) {
    if (Read(elements, kBackupDIOSlot, c, kSlotCardID) == kPluginCard) {
      *params->value = 1;
      return true;
    }
    return v == 0;
  }
  if (p == kPluginBank) {
    // The knobs keep their values where the new bank's ranges allow.
    for (uint32_t k = 0; k < kKnobsPerBank; ++k) {
      const uint32_t data = kPluginKnobData1 + k;
      const int32_t stored = Read(elements, kPlugin, c, data);
      const int32_t clamped =
          Clamp(stored, PluginKnobBounds(elements, static_cast<uint32_t>(v) * kKnobsPerBank + k));
      if (clamped != stored) Store(elements, kPlugin, c, data, clamped, flags);
    }
    return true;
  }
  if (p >= kPluginKnobData1 && p <= kPluginKnobData4) {
    const auto bank = static_cast<uint32_t>(Read(elements, kPlugin, c, kPluginBank));
    *params->value =
        Clamp(v, PluginKnobBounds(elements, bank * kKnobsPerBank + (p - kPluginKnobData1)));
  }
  return true;
}

// kSetupPluginUDFKnob has no channels in this console; its proc never runs.
bool PluginKnobMinMaxProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t p = *params->param, knob = *params->channel;
  if (p != kPluginKnobMin && p != kPluginKnobMax) return true;
  if (knob / kKnobsPerBank != static_cast<uint32_t>(Read(elements, kPlugin, 0, kPluginBank))) {
    return true;
  }
  const uint32_t data = kPluginKnobData1 + knob % kKnobsPerBank;
  const int32_t stored = Read(elements, kPlugin, 0, data);
  const int32_t clamped = Clamp(stored, PluginKnobBounds(elements, knob, &p, *params->value));
  if (clamped != stored) Store(elements, kPlugin, 0, data, clamped, flags);
  return true;
}

bool BackupLCDProc(CElement** elements, ElementParams* params, uint32_t /*flags*/) {
  return *params->param != kLCDNo || LCDNoChangeProc(elements);
}

bool BackupLCDPageProc(CElement** elements, ElementParams* params, uint32_t /*flags*/) {
  return *params->param != kLCDPage || LCDNoChangeProc(elements);
}

bool BackupLCDCursorProc(CElement** /*elements*/, ElementParams* params, uint32_t /*flags*/) {
  const uint32_t page = *params->channel;
  if (*params->param == kLCDCp && *params->value > mem_GetNumLCDCursor(page) - 1) {
    *params->value = mem_GetLCDInitCursor(page);
  }
  return true;
}

bool BackupKeySelectProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const int32_t v = *params->value;
  switch (*params->param) {
    case kKeySelectPanLink:
      // The pan link and the effect link exclude each other; the pan link needs a surround mode
      // and plain (independent) pan modes.
      if (Read(elements, kBackupKeySelect, 0, kKeySelectEffLink) == 1) return false;
      if (v != 1) return true;
      if (Read(elements, kSceneSurroundMode, 0, kSurroundMode) == 0) return false;
      if (Read(elements, kScenePanMode, 0, kPanModeChannel) != 0) {
        Store(elements, kScenePanMode, 0, kPanModeChannel, 0, flags);
      }
      for (uint32_t k = 0; k < kNumAUXPanPairs; ++k) {
        if (Read(elements, kScenePanLink, 0, k) != 0)
          Store(elements, kScenePanMode, 0, k, 0, flags);
      }
      return true;
    case kKeySelectEffLink:
      if (v == 1) Store(elements, kBackupKeySelect, 0, kKeySelectPanLink, 0, flags);
      return true;
    case kKeySelectLayer:
      if (v == kRemoteLayer) {
        Store(elements, kBackupLCD, 0, kLCDNo, 1, flags);
        Store(elements, kBackupLCDPage, 1, kLCDPage, 6, flags);
      }
      return true;
    case kKeySelectSelCh:
      // Server channels 56 and 57 are the two stereo outputs.
      if (v == 56 || v == 57)
        Store(elements, kBackupKeySelect, 0, kKeySelectSelStereo, v - 56, flags);
      return true;
    default:
      return true;
  }
}

bool BackupMemoryEfLibraryProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t p = *params->param;
  if (p >= kMemEfLibUndoStatus && p <= kMemEfLibUndoNum) CopyToOtherUnits(elements, params, flags);
  return true;
}

bool BackupMonitorProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t p = *params->param;
  const int32_t v = *params->value;
  switch (p) {
    case kMonitorStdCr:
      // The control-room source replaces the standard sources while it is on; they come back
      // when it goes off.
      if (v == 1) {
        for (const MonitorSource& s : kMonitorSources) {
          SetMonitor(elements, s.saved, Monitor(elements, s.param), 0);
        }
        for (const MonitorSource& s : kMonitorSources) SetMonitor(elements, s.param, 0, flags);
      } else {
        RestoreMonitorSources(elements, flags);
      }
      return true;
    case kMonitorStdStOut:
    case kMonitorStdAUX11:
    case kMonitorStdAUX12:
      if (v == 1 && Monitor(elements, kMonitorStdCr) == 1) {
        SetMonitor(elements, kMonitorStdCr, 0, flags);
        RestoreMonitorSources(elements, flags);
      }
      if (p != kMonitorStdStOut && Read(elements, kAUXPair, kMonitorAUXPair, kPair) != 0) {
        SetMonitor(elements, p == kMonitorStdAUX11 ? kMonitorStdAUX12 : kMonitorStdAUX11, v, flags);
      }
      return true;
    case kMonitorCrMoni:
      if (v == 1 || v == 2) {
        const int32_t status =
            Read(elements, kBackupD2TrIn, static_cast<uint32_t>(v - 1), kD2TrInStatus);
        return (status & 3) == 3;  // a 2-track input locked and valid
      }
      return true;
    case kMonitorCrDim:
      return CrDimProc(elements, params);
    case kMonitorTalkBack:
    case kMonitorSlate:
      return DimOnProc(elements, params, flags, true);
    case kMonitorSurrLevel:
      if ((flags & kConsoleFlagBit) == 0) return false;
      if (Read(elements, kSetupSurrMonitor, 0, kSurrMonitorSPL85) == 1) {
        const int32_t level = Read(elements, kSetupSurrMonitor, 0, kMonitorSurrSPL85Level);
        const bool snap = v == level || (v > kSPL85SnapAbove && level > kSPL85SnapAbove);
        Store(elements, kSetupSurrMonitor, 0, kSnapToSPL85, snap ? 1 : 0, flags);
      }
      return true;
    default:
      return true;
  }
}

bool BackupOscSettingProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (*params->param != kOscSettingOn) return true;
  return DimOnProc(elements, params, flags, false);
}

bool BackupEffectProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (*params->param == kEffectMeterPos) CopyToOtherUnits(elements, params, flags);
  return true;
}

bool OutPortTrimInitProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (*params->param != kOutPortTrimInit || *params->value != 1) return true;
  // A trigger: every output trim back to 0, and the switch reads 0 again.
  for (uint32_t c = 0; c < kNumOutPortTrims; ++c) {
    Store(elements, kOutPortTrimLevel, c, kOutPortLevel, 0, flags);
  }
  *params->value = 0;
  return true;
}

// kAutomixInfo has no channels in this console; its proc never runs.
bool RejectCommAccessForFirm(CElement** /*elements*/, ElementParams* /*params*/,
                             uint32_t /*flags*/) {
  return true;
}

}  // namespace mem
