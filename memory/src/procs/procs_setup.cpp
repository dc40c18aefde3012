#include "procs/procs_setup.h"

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include "procs/mem_hooks.h"
#include "procs/proc_access.h"
#include "procs/procs_solo.h"

namespace mem {
namespace {

using proc::Read;
using proc::Recalling;
using proc::Store;
using proc::StoreRecord;

// A port or terminal setting changes only in a recall or through a write that carries both the
// console flag (bit 2) and the send flag (bit 5); the editor's own writes lack bit 5.
constexpr uint32_t kPortWriteFlags = (1u << 2) | (1u << 5);

constexpr uint32_t kNumLayers = 4;
constexpr uint32_t kNumLayerSlots = 16;
constexpr int32_t kPluginCard = 9;  // slot card that carries the plug-in controls

// Remote targets whose terminal or layer masters the remote setup looks after.
constexpr int32_t kRemoteTargetWithTerminal = 1;
constexpr int32_t kRemoteTargetUserLayers = 5;

// Terminals of a machine configuration and the time references they select.
constexpr int32_t kTerminalNone = 0;
constexpr int32_t kTerminalSerial = 1;
constexpr int32_t kTerminalUSB = 2;
constexpr int32_t kTerminalSlot = 3;
constexpr int32_t kTimeRefOff = 0;
constexpr int32_t kTimeRefSerial = 3;
constexpr int32_t kTimeRefUSB = 4;
constexpr int32_t kTimeRefSlot = 6;
constexpr int32_t kTimeRefAutomixOffset = 2;  // the reference that keeps its own automix offset

constexpr uint32_t kFirstLockedMachineTime = kMachineInTimeHour;
constexpr uint32_t kLastLockedMachineTime = kMachineOutTimeFrame;

// Preferences: 23 is on exactly while none of 24-30 is; 17 is the scene auto mode, which keeps a
// shadow of every scene and needs the room for it.
constexpr uint32_t kPrefSceneAutoMode = 17;
constexpr uint32_t kPrefChoiceNone = 23;
constexpr uint32_t kPrefChoiceFirst = 24;
constexpr uint32_t kPrefChoiceLast = 30;
constexpr int kSceneAutoModeMinFreeRatio = 50;

constexpr int32_t kGlobalPasteMaxRange = 9;  // at most 10 destination scenes

bool PortWriteAllowed(CElement** elements, const ElementParams* params, uint32_t flags) {
  return Recalling(elements, params) || (flags & kPortWriteFlags) == kPortWriteFlags;
}

// Stores the write itself and tells the console link that a port setting changed; accepts, so
// the write stores the same value again.
bool SetPortStatusProc(CElement** elements, ElementParams* params, uint32_t flags) {
  StoreRecord(elements, params, flags);
  mem_ComSetPortStatus();
  return true;
}

bool GuardedPortWrite(CElement** elements, ElementParams* params, uint32_t flags) {
  if (!PortWriteAllowed(elements, params, flags)) return false;
  return SetPortStatusProc(elements, params, flags);
}

// Terminal and port number (parameters 0 and 1) guarded, the rest free.
bool TerminalAndPortProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (*params->param > 1) return true;
  return GuardedPortWrite(elements, params, flags);
}

// A mode switch and an individual-mode mask kept exclusive: the mode is 1 exactly when the mask
// is 0.
bool ModeAndMask(CElement** elements, ElementParams* params, uint32_t modeParam, uint32_t maskParam,
                 uint32_t flags) {
  const uint32_t element = *params->element, p = *params->param;
  const int32_t v = *params->value;
  if (p == modeParam) {
    if (v == 1) {
      Store(elements, element, 0, maskParam, 0, flags);
      return true;
    }
    return Read(elements, element, 0, maskParam) != 0;
  }
  if (p == maskParam) Store(elements, element, 0, modeParam, v == 0 ? 1 : 0, flags);
  return true;
}

void SetPreference(CElement** elements, uint32_t channel, int32_t value, uint32_t flags) {
  Store(elements, kSetupPreference, channel, kPreference, value, flags);
}

bool AnyChoiceOnBesides(CElement** elements, uint32_t channel) {
  for (uint32_t c = kPrefChoiceFirst; c <= kPrefChoiceLast; ++c) {
    if (c != channel && Read(elements, kSetupPreference, c, kPreference) == 1) return true;
  }
  return false;
}

}  // namespace

bool SceneRecallSafeEnableProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (Recalling(elements, params)) return true;
  return ModeAndMask(elements, params, kRecallSafeMode, kRecallSafeIndMode, flags);
}

bool GlobalPasteProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const int32_t v = *params->value;
  switch (*params->param) {
    case kGlobalPasteDstMin: {
      // The range follows its first scene: never inverted, never wider than ten scenes.
      const int32_t max = Read(elements, kGlobalPasteEnable, 0, kGlobalPasteDstMax);
      if (max < v) {
        Store(elements, kGlobalPasteEnable, 0, kGlobalPasteDstMax, v, flags);
      } else if (int64_t{max} - v > kGlobalPasteMaxRange) {
        Store(elements, kGlobalPasteEnable, 0, kGlobalPasteDstMax, v + kGlobalPasteMaxRange, flags);
      }
      return true;
    }
    case kGlobalPasteDstMax: {
      const int32_t min = Read(elements, kGlobalPasteEnable, 0, kGlobalPasteDstMin);
      if (v < min) {
        Store(elements, kGlobalPasteEnable, 0, kGlobalPasteDstMin, v, flags);
      } else if (int64_t{v} - min > kGlobalPasteMaxRange) {
        Store(elements, kGlobalPasteEnable, 0, kGlobalPasteDstMin, v - kGlobalPasteMaxRange, flags);
      }
      return true;
    }
    default:
      return ModeAndMask(elements, params, kGlobalPasteMode, kGlobalPasteIndMode, flags);
  }
}

bool SetupPluginUDTPortProc(CElement** elements, ElementParams* params, uint32_t flags) {
  switch (*params->param) {
    case kPluginPortTerminal:
    case kPluginPortPortNum:
      return GuardedPortWrite(elements, params, flags);
    case kPluginPortTarget:
      if (Read(elements, kBackupDIOSlot, *params->channel, kSlotCardID) == kPluginCard) {
        *params->value = 1;
      }
      Store(elements, kSetupPluginUDTPort, 0, kPluginPortTerminal, 0, flags);
      return SetPortStatusProc(elements, params, flags);
    default:
      return true;
  }
}

bool SetupMachineConfigProc(CElement** elements, ElementParams* params, uint32_t flags) {
  switch (*params->param) {
    case kMachineConfigType:
      return SetPortStatusProc(elements, params, flags);
    case kMachineConfigPortTerminal:
    case kMachineConfigPortPortNum:
      break;
    default:
      return true;
  }
  if (!PortWriteAllowed(elements, params, flags)) return false;
  // The machine's terminal chooses the time reference; its port number follows into the
  // reference's port of that terminal.
  const int32_t v = *params->value;
  auto setTimeRef = [&](uint32_t param, int32_t value) {
    Store(elements, kSetupTimeReference, 0, param, value, flags);
  };
  if (*params->param == kMachineConfigPortTerminal) {
    const int32_t port = Read(elements, kSetupMachineConfig, 0, kMachineConfigPortPortNum);
    switch (v) {
      case kTerminalNone:
        setTimeRef(kTimeReference, kTimeRefOff);
        break;
      case kTerminalSerial:
        setTimeRef(kTimeReference, kTimeRefSerial);
        break;
      case kTerminalUSB:
        setTimeRef(kTimeReference, kTimeRefUSB);
        setTimeRef(kTimeRefUSBPortNum, port);
        break;
      case kTerminalSlot:
        setTimeRef(kTimeReference, kTimeRefSlot);
        setTimeRef(kTimeRefSlotPortNum, port);
        break;
      default:
        break;
    }
  } else {
    const int32_t terminal = Read(elements, kSetupMachineConfig, 0, kMachineConfigPortTerminal);
    if (terminal == kTerminalUSB) setTimeRef(kTimeRefUSBPortNum, v);
    if (terminal == kTerminalSlot) setTimeRef(kTimeRefSlotPortNum, v);
  }
  return SetPortStatusProc(elements, params, flags);
}

bool SetupRemoteProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const int32_t v = *params->value;
  switch (*params->param) {
    case kSetupRemoteTarget: {
      const int32_t old = Read(elements, kSetupRemote, 0, kSetupRemoteTarget);
      if (old == kRemoteTargetWithTerminal) {
        Store(elements, kSetupRemote, 0, kSetupRemoteTerminal, 0, flags);
      }
      if (old == kRemoteTargetUserLayers) {
        // The layer masters lose their solo with the remote that reached them.
        for (uint32_t layer = 0; layer < kNumLayers; ++layer) {
          for (uint32_t slot = 0; slot < kNumLayerSlots; ++slot) {
            RemoveGroupMasterAssign(elements, layer, slot, flags, false);
          }
        }
      }
      Store(elements, kRemote, 0, kRemoteTarget, v, flags);
      return SetPortStatusProc(elements, params, flags);
    }
    case kSetupRemoteBank:
      Store(elements, kRemote, 0, kRemoteBank, v, flags);
      return true;
    case kSetupRemoteOnLearn:
    case kSetupRemoteFdLearn:
    case kSetupRemoteEncLearn:
      // One learn function at a time.
      if (v == 1) {
        for (uint32_t p = kSetupRemoteOnLearn; p <= kSetupRemoteEncLearn; ++p) {
          if (p != *params->param) Store(elements, kSetupRemote, 0, p, 0, flags);
        }
      }
      return true;
    case kSetupRemoteTerminal:
    case kSetupRemotePortNum:
      return GuardedPortWrite(elements, params, flags);
    default:
      return true;
  }
}

bool PreferenceProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t channel = *params->channel;
  const bool on = *params->value != 0;
  if (channel == kPrefChoiceNone) {
    if (!on) return false;  // goes off only when one of the choices comes on
    for (uint32_t c = kPrefChoiceFirst; c <= kPrefChoiceLast; ++c) {
      SetPreference(elements, c, 0, flags);
    }
    return true;
  }
  CSceneMemoryServices& scenes =
      elements[kSetupPreference]->GetMixerMemory().GetSceneMemoryServices();
  if (on) {
    if (channel >= kPrefChoiceFirst && channel <= kPrefChoiceLast) {
      SetPreference(elements, kPrefChoiceNone, 0, flags);
    } else if (channel == kPrefSceneAutoMode) {
      // Without room for the shadows the mode cannot come on: the write changes nothing and
      // says so.
      if (scenes.FreeMemRatio() < kSceneAutoModeMinFreeRatio) return false;
      scenes.CopySceneShadow(0);
    }
    return true;
  }
  if (!AnyChoiceOnBesides(elements, channel)) SetPreference(elements, kPrefChoiceNone, 1, flags);
  if (channel == kPrefSceneAutoMode) scenes.FreeShadow();
  return true;
}

bool SetupExtraPreferenceProc(CElement** elements, ElementParams* params, uint32_t flags) {
  switch (*params->param) {
    case kRemoteFreeChAssign1:
      for (uint32_t p = kMonitorCrMoni; p <= kMonitorCrAssign2; ++p) {
        Store(elements, kBackupMonitor, 0, p, 0, flags);
      }
      break;
    case kRemoteFreeChAssign2:
      Store(elements, kBackupMonitor, 0, kMonitorSelSurr, 0, flags);
      break;
    default:
      break;
  }
  return true;
}

bool SetRemoteTerminalProc(CElement** elements, ElementParams* params, uint32_t flags) {
  StoreRecord(elements, params, flags);
  mem_ComSetRemoteTerminal();
  return true;
}

bool SetModeToHostProc(CElement** elements, ElementParams* params, uint32_t flags) {
  StoreRecord(elements, params, flags);
  mem_ComSetModeToHost();
  return true;
}

bool SetupMachineControlProc(CElement** /*elements*/, ElementParams* params, uint32_t /*flags*/) {
  // The in and out times are set on the console only.
  return *params->param < kFirstLockedMachineTime || *params->param > kLastLockedMachineTime;
}

bool SetupDIOParamProc(CElement** /*elements*/, ElementParams* params, uint32_t /*flags*/) {
  const uint32_t p = *params->param;
  const int32_t v = *params->value;
  if (p == kDIOWcMaster) return v != 5 && v != 7 && v != 8;  // word clock sources not offered
  if (p >= kDIOHighFsFormInSL1 && p <= kDIOHighFsFormOutSL6) {
    return mem_LimitHighFsFormat(*params->channel, p, v) != 0;
  }
  return true;
}

bool SetupMIDIRxProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return TerminalAndPortProc(elements, params, flags);
}

bool SetupMIDITxProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return TerminalAndPortProc(elements, params, flags);
}

bool SetupMIDIThruPortProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return TerminalAndPortProc(elements, params, flags);
}

bool SetupProToolsPortProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (*params->param == kMIDIProToolsTerminal && *params->value == 1) return false;
  return TerminalAndPortProc(elements, params, flags);
}

bool SetupQuorvelPortProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return TerminalAndPortProc(elements, params, flags);
}

bool SetupTimeReferenceProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t p = *params->param;
  if (p > kTimeRefSlotPortNum) return true;
  if (p != kTimeReference || Recalling(elements, params)) {
    return GuardedPortWrite(elements, params, flags);
  }
  if (!PortWriteAllowed(elements, params, flags)) return false;
  const int32_t old = Read(elements, kSetupTimeReference, 0, kTimeReference);
  // Entering or leaving that reference drops the automix offsets (elements without channels in
  // this console, so nothing changes here).
  if (old == kTimeRefAutomixOffset || *params->value == kTimeRefAutomixOffset) {
    Store(elements, kSetupAutomixSetup, 0, kAutomixOffset, 0, flags);
    Store(elements, kAutomixEdit, 0, kEditCpToTime, 0, flags);
  }
  return SetPortStatusProc(elements, params, flags);
}

bool UserAssignableLayerProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t layer = *params->channel, slot = *params->param;
  const int32_t v = *params->value;
  if ((v >= 33 && v <= 96) || (v >= 113 && v <= 120)) return false;  // not offered on a layer
  if (v != 0) {
    // A channel or master appears once per layer.
    for (uint32_t s = 0; s < kNumLayerSlots; ++s) {
      if (s != slot && Read(elements, kUserAssignableLayer, layer, s) == v) {
        Store(elements, kUserAssignableLayer, layer, s, 0, flags);
        break;
      }
    }
  }
  RemoveGroupMasterAssign(elements, layer, slot, flags, true);
  return true;
}

bool SetupMIDICasLinkProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

// The procs below are bound to elements that have no channels in this console: every write to
// them ends in the range check, so they never run.

bool SetupOstralProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (*params->param == kSetupOstralPort) {
    Store(elements, kOstral, *params->channel, kOstralPort, *params->value, flags);
  }
  return true;
}

bool SetupAutomixProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool EsamSetupProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool EsamMachineProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

}  // namespace mem
