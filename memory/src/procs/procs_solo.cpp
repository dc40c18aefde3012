/*
 * Checks each solo write and carries out its consequences. The four switch procs filter by
 * parameter and fader position, then hand over to SoloOnCommonProc, which moves the desk from the
 * active kind to the new one and stores the solo with its pair partner. The shared state sits in
 * kBackupSolo: kSoloInOutLocal holds the active kind, kSoloLocal whether a solo is active or
 * stacked, and kSoloInOutGlobal the selected kind. Changes of solo mode go through SoloSelProc,
 * which resets all of it. The per-kind differences come from the SoloAtrbtTable records.
 */
#include "procs/procs_solo.h"

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include "procs/element_procs.h"
#include "procs/proc_access.h"
#include "procs/procs_pairing.h"

namespace mem {
namespace {

using proc::Read;
using proc::Store;

constexpr uint32_t kNoFollowUpBit = 1u << 6;  // cleared on the solo state's own follow-up writes
constexpr uint32_t kSoloResetMarks = kDirtyAll & ~kNoFollowUpBit;  // 8127
constexpr uint32_t kNumBusSolos = 8;             // kSetupSoloMasterOn: buses 0-7, then AUX 8-15
constexpr int32_t kFirstInputMasterSlot = 125;   // 125-132: input fader-group masters 0-7
constexpr int32_t kFirstOutputMasterSlot = 133;  // 133-136: output fader-group masters 0-3
constexpr int32_t kLastOutputMasterSlot = 136;

int32_t BackupSolo(CElement** elements, uint32_t param) {
  return Read(elements, kBackupSolo, 0, param);
}

void SetBackupSolo(CElement** elements, uint32_t param, int32_t value, uint32_t flags) {
  Store(elements, kBackupSolo, 0, param, value, flags);
}

// The channel's pair partner in the solo element's numbering, -1 without one. Group masters
// have no partner.
int SoloPartner(CElement** elements, const SoloAtrbtTable& record, uint32_t channel) {
  // With solo pairing off, even a paired channel is soloed alone.
  if (!elements[kSetupSolo]->GetSoloPairEnable()) return -1;
  bool paired = false;
  if (record.kind == kSoloKindInputChannel) {
    paired = Read(elements, kInputPair, channel, kPair) != 0;
  } else if (record.kind == kSoloKindOutputChannel) {
    // The pair elements count buses and AUX separately, so solo 10 looks up AUX pair 2.
    paired = channel < kNumBusSolos ? Read(elements, kBusPair, channel, kPair) != 0
                                    : Read(elements, kAUXPair, channel - kNumBusSolos, kPair) != 0;
  }
  // Flipping the lowest bit swaps the even and odd member, 4 with 5. It also works on AUX solos
  // because their offset of 8 is even: 10 gives 11, still an AUX.
  return paired ? static_cast<int>(channel ^ 1u) : -1;
}

void SetWithPartner(CElement** elements, const SoloAtrbtTable& record, uint32_t channel,
                    int partner, int32_t value, uint32_t flags) {
  // Going through the record's setter keeps the total solos in step with the switches, for the
  // partner as well.
  record.setter(elements, &record, channel, value, flags);
  if (partner >= 0) record.setter(elements, &record, static_cast<uint32_t>(partner), value, flags);
}

// The kinds of one side of the desk: input channel and group solo, or output channel and group
// solo. Changing between the two of one side is no change of the listening point.
bool SameSideChange(int32_t from, int32_t to) {
  // 0 to 3 and 3 to 0 answer true, 0 to 1 answers false. Equal kinds answer false too.
  return (from == kSoloKindInputChannel && to == kSoloKindInputGroup) ||
         (from == kSoloKindInputGroup && to == kSoloKindInputChannel) ||
         (from == kSoloKindOutputChannel && to == kSoloKindOutputGroup) ||
         (from == kSoloKindOutputGroup && to == kSoloKindOutputChannel);
}

bool FaderUp(CElement** elements, uint32_t element, uint32_t channel) {
  return Read(elements, element, channel, kFader) > 0;
}

}  // namespace

// The status has to be tested as well, because SetupSolo lets a recall store the release while the
// status is 1.
bool mem_FaderSoloReleaseEnable(CElement** elements) {
  return Read(elements, kSetupSolo, 0, kSoloFaderRelease) == 1 &&
         Read(elements, kSetupSolo, 0, kSoloStatus) == 0;
}

// ---------------------------------------------------------------------------------------------
// Solo switches

bool SoloOnCommonProc(CElement** elements, ElementParams* params, const SoloAtrbtTable& record,
                      uint32_t flags) {
  // This refuses switching off as well as on. SetupSolo clears the solos when the function is
  // turned off, so none is left waiting for a switch-off.
  if (Read(elements, kSetupSolo, 0, kSoloSolo) == 0) return false;
  const uint32_t c = *params->channel;
  const int partner = SoloPartner(elements, record, c);
  if (*params->value == 0) {
    // The partner goes off before the test below, otherwise its solo would make the kind look
    // still active.
    SetWithPartner(elements, record, c, partner, 0, flags);
    // Only the last solo of the kind to go off changes the global state. Example: bus 2 is soloed,
    // then input 5, which stacks bus 2. Switching input 5 off sets kSoloInOutLocal to 2 (all off)
    // but leaves kSoloLocal at 1, because bus 2 is still stacked and can be restored by
    // SoloInOutGlobalProc.
    if (SoloIsAllOff(elements, record.element, record.onParam)) {
      if (record.output) ClearSoloStack(elements, record, flags);
      SetBackupSolo(elements, kSoloInOutLocal, kSoloKindAllOff, flags);
      // Output solos stacked under an input solo keep the solo active.
      SetBackupSolo(elements, kSoloLocal, record.input && SoloStackHolds(elements) ? 1 : 0, flags);
    }
    return true;
  }
  const int32_t active = BackupSolo(elements, kSoloInOutLocal);
  if (active == static_cast<int32_t>(record.kind)) {
    // An exclusive solo: the last one wins.
    if (Read(elements, kSetupSolo, 0, kSoloSel) == 1 && !elements[kSetupSolo]->GetPairCopying()) {
      ClearAllSolo(elements, record, flags);
    }
  } else {
    // Reached from all off as well as from another kind. The former kind's solos are cleared here,
    // so an exclusive solo needs no extra clear. Without restore, an output solo pressed from all
    // off drops the stack of its own kind instead of bringing it back.
    SoloSwitchInOutMode(elements, SoloAtrbtOfKind(active), record, flags, false);
    SetBackupSolo(elements, kSoloInOutLocal, static_cast<int32_t>(record.kind), flags);
    SetBackupSolo(elements, kSoloLocal, 1, flags);
  }
  SetWithPartner(elements, record, c, partner, 1, flags);
  return true;
}

bool SetupSoloChOnProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t c = *params->channel;
  switch (*params->param) {
    case kSoloChSafe:
      return ModulePairProcCommon(elements, params, kInputPair, flags);
    case kSoloChOn:
      // With fader solo release on, only a channel whose faders are down can be soloed.
      if (*params->value == 1 && mem_FaderSoloReleaseEnable(elements)) {
        // Only switching on is checked, so a solo can be switched off at any fader position.
        if (FaderUp(elements, kInputFader, c)) return false;
        // The partner's fader counts whenever the inputs are paired, whether or not solo pairing
        // is on. Channel 7 looks at the fader of 6.
        if (Read(elements, kInputPair, c, kPair) != 0 && FaderUp(elements, kInputFader, c ^ 1u)) {
          return false;
        }
      }
      return SoloOnCommonProc(elements, params, InputChannelSolo, flags);
    default:
      return true;
  }
}

bool SetupSoloMasterOnProc(CElement** elements, ElementParams* params, uint32_t flags) {
  // Writes to the total and stacked parameters are accepted here without side effects; only the
  // switch itself runs the solo logic.
  if (*params->param != kSoloMasterOn) return true;
  return SoloOnCommonProc(elements, params, OutputChannelSolo, flags);
}

bool SetupSoloInGroupOnProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (*params->param != kSoloChOn) return true;
  // A group master has no pair partner, so its own fader alone decides.
  if (*params->value == 1 && mem_FaderSoloReleaseEnable(elements) &&
      FaderUp(elements, kInFaderGrpMaster, *params->channel)) {
    return false;
  }
  return SoloOnCommonProc(elements, params, InputGroupSolo, flags);
}

bool SetupSoloOutGroupOnProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (*params->param != kSoloMasterOn) return true;
  return SoloOnCommonProc(elements, params, OutputGroupSolo, flags);
}

// ---------------------------------------------------------------------------------------------
// Solo mode and global state

void SoloSelProc(CElement** elements, uint32_t flags) {
  // Each kind is cleared, not just the active one, and the stacks of both output kinds with them.
  // A stacked solo left behind would make SoloStackHolds report an active solo after the reset.
  ClearAllSolo(elements, InputChannelSolo, flags);
  ClearAllSolo(elements, OutputChannelSolo, flags);
  ClearSoloStack(elements, OutputChannelSolo, flags);
  ClearAllSolo(elements, InputGroupSolo, flags);
  ClearAllSolo(elements, OutputGroupSolo, flags);
  ClearSoloStack(elements, OutputGroupSolo, flags);
  CElement* backup = elements[kBackupSolo];
  const uint32_t outer = backup->GetRelatedDirtyFlag();
  auto writeMarked = [&](uint32_t param, int32_t value) {
    // The marks are set only after a successful write. They replace the caller's flags for these
    // two values: each bit of kDirtyAll except bit 6.
    if (backup->SetIndParam(0, param, value, outer) == kOk) {
      backup->SetIndParamDirty(0, param, kSoloResetMarks);
    }
  };
  writeMarked(kSoloLocal, 0);
  SetBackupSolo(elements, kSoloGlobal, 0, flags);
  writeMarked(kSoloInOutLocal, kSoloKindAllOff);
  // The selection starts at the output channels, and so does its remembered output kind, while the
  // active kind is all off.
  SetBackupSolo(elements, kSoloInOutGlobal, kSoloKindOutputChannel, flags);
  SetBackupSolo(elements, kSoloInOutGlobalBK, kSoloKindOutputChannel, flags);
}

bool SetupSolo(CElement** elements, ElementParams* params, uint32_t flags) {
  const int32_t value = *params->value;
  switch (*params->param) {
    case kSoloSolo:
      if (value == 0) SoloSelProc(elements, flags);
      return true;
    case kSoloSel:
      // Changing between exclusive and additive solo resets in both directions, so several solos
      // from before cannot survive into exclusive mode.
      SoloSelProc(elements, flags);
      return true;
    case kSoloStatus:
      // The status and the fader release exclude each other: switching the status on drops the
      // release, and the next case refuses the release while the status is on.
      if (value == 1) Store(elements, kSetupSolo, 0, kSoloFaderRelease, 0, flags);
      return true;
    case kSoloFaderRelease:
      if (!elements[kSetupSolo]->GetRecalling() &&
          Read(elements, kSetupSolo, 0, kSoloStatus) == 1) {
        return false;
      }
      // Solos made before the release was on may sit on channels with raised faders, which
      // SetupSoloChOnProc would now refuse, so they are dropped.
      if (value == 1) SoloSelProc(elements, flags);
      return true;
    default:
      return true;
  }
}

bool SoloInOutGlobalProc(CElement** elements, ElementParams* params, uint32_t flags) {
  // The remembered output kind cannot be written from outside; it follows the selection made
  // below.
  if (*params->param == kSoloInOutGlobalBK) return false;
  if (*params->param != kSoloInOutGlobal) return true;
  const int32_t kind = *params->value;
  // All off is a result of switching solos off, not something that can be selected.
  if (kind == kSoloKindAllOff) return false;
  // Read before the new selection is stored, because SameSideChange needs both values.
  const int32_t old = BackupSolo(elements, kSoloInOutGlobal);
  const uint32_t f = flags & ~kNoFollowUpBit;
  if (kind == kSoloKindOutputChannel || kind == kSoloKindOutputGroup) {
    SetBackupSolo(elements, kSoloInOutGlobalBK, kind, f);  // the last selected output kind
  }
  // Without an active or stacked solo only the selection changes. With one, the desk moves to the
  // new kind at once. Example: bus 2 is stacked and the active kind is 2 (all off); selecting 1
  // restores bus 2, so the active kind becomes 1 and kSoloLocal stays 1.
  if (BackupSolo(elements, kSoloLocal) != 0) {
    const SoloAtrbtTable& from = SoloAtrbtOfKind(BackupSolo(elements, kSoloInOutLocal));
    const SoloAtrbtTable& to = SoloAtrbtOfKind(kind);
    SoloSwitchInOutMode(elements, from, to, flags, true);
    // Nothing was restored or carried over to the new kind, so the desk is at all off. A stack
    // left on the other output kind still counts as a solo.
    if (SoloIsAllOff(elements, to.element, to.onParam)) {
      SetBackupSolo(elements, kSoloInOutLocal, kSoloKindAllOff, f);
      SetBackupSolo(elements, kSoloLocal, SoloStackHolds(elements) ? 1 : 0, f);
    } else {
      SetBackupSolo(elements, kSoloInOutLocal, static_cast<int32_t>(to.kind), f);
      SetBackupSolo(elements, kSoloLocal, 1, f);
    }
  }
  uint32_t storeFlags = f;
  // Bit 0 of the flags is dropped for a change within one side, such as 0 to 3, and kept for 0 to
  // 1.
  if (SameSideChange(old, kind)) storeFlags &= ~1u;
  // The proc stores the selection itself and refuses the write; the framework reports the write
  // as stored by the proc (CElement::WasStoredByProc), so the change still reaches the console.
  SetBackupSolo(elements, kSoloInOutGlobal, kind, storeFlags);
  return false;
}

// ---------------------------------------------------------------------------------------------
// User assignable layers

void RemoveGroupMasterAssign(CElement** elements, uint32_t layer, uint32_t slot, uint32_t flags,
                             bool checkOthers) {
  CElement* layers = elements[kUserAssignableLayer];
  // The slot must still hold the old assignment when this is called, since the master is worked
  // out from it: 127 is input master 2, 135 is output master 2.
  const int32_t value = layers->GetIndParam(layer, slot);
  const bool input = value >= kFirstInputMasterSlot && value < kFirstOutputMasterSlot;
  const bool output = value >= kFirstOutputMasterSlot && value <= kLastOutputMasterSlot;
  if (!input && !output) return;
  if (checkOthers) {
    for (uint32_t l = 0; l < layers->GetNumChannels(); ++l) {
      for (uint32_t s = 0; s < layers->GetNumParams(); ++s) {
        // The slot being cleared is left out of the search, as it would always match itself.
        if ((l != layer || s != slot) && layers->GetIndParam(l, s) == value) return;
      }
    }
  }
  if (input) {
    const auto master = static_cast<uint32_t>(value - kFirstInputMasterSlot);
    SetIndParamFromGroupProc(elements, kSetupGroupSoloChOn, master, kSoloChOn, 0, flags);
    return;
  }
  const auto master = static_cast<uint32_t>(value - kFirstOutputMasterSlot);
  SetIndParamFromGroupProc(elements, kSetupGroupSoloMasterOn, master, kSoloMasterOn, 0, flags);
  // The stacked solo goes as well, otherwise a later restore would solo a master that was taken
  // off the layer.
  if (Store(elements, kSetupGroupSoloMasterOn, master, kSoloMasterOnBK, 0, flags) != kOk) return;
  const bool soloLeft = SoloStackHolds(elements) ||
                        !SoloIsAllOff(elements, kSetupSoloChOn, kSoloChOn) ||
                        !SoloIsAllOff(elements, kSetupGroupSoloChOn, kSoloChOn);
  if (!soloLeft) SetBackupSolo(elements, kSoloLocal, 0, flags);
}

}  // namespace mem
