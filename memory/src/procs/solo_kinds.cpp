/*
 * Describes each solo kind by a constant record and carries out the operations on a whole kind
 * through it. Callers pick a record, directly or by number with SoloAtrbtOfKind, and its setter
 * writes the switch and then the total solos that depend on it. SoloSwitchInOutMode joins the
 * pieces: it stacks, clears and restores in an order that matters. The code keeps no variables of
 * its own; the solos and their stacked copies live in the elements.
 */
#include "procs/solo_kinds.h"

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include "procs/proc_access.h"

namespace mem {
namespace {

using proc::Read;
using proc::Store;

constexpr uint32_t kNumBusSolos = 8;  // kSetupSoloMasterOn: buses 0-7, then AUX 8-15

uint32_t Channels(CElement** elements, uint32_t element) {
  // The all-off kind has no entry in the table, so its number must not be used as an index.
  // Answering 0 makes the loops over a kind do nothing.
  return element == kNoSoloElement ? 0 : elements[element]->GetNumChannels();
}

// Total solo := value for every channel of a module assigned to fader-group master `group`.
void SetAssignedTotals(CElement** elements, uint32_t groupElement, uint32_t soloBase,
                       uint32_t group, int32_t value, uint32_t flags) {
  // Any element other than kInputGroup is treated as an output, so bus and AUX groups share the
  // same parameters.
  const uint32_t assignParam =
      groupElement == kInputGroup ? kInMasterFaderAsgn : kOutMasterFaderAsgn;
  const uint32_t soloElement = groupElement == kInputGroup ? kSetupSoloChOn : kSetupSoloMasterOn;
  const uint32_t totalParam = groupElement == kInputGroup ? kSoloChTotalOn : kSoloMasterTotalOn;
  const uint32_t channels = Channels(elements, groupElement);
  for (uint32_t c = 0; c < channels; ++c) {
    // Assignments count from 1: group 2 matches the stored value 3, and a stored 0 matches no
    // group.
    if (Read(elements, groupElement, c, assignParam) == static_cast<int32_t>(group + 1)) {
      // soloBase shifts the module's channel into solo numbering: AUX 3 with base 8 is solo 11.
      Store(elements, soloElement, soloBase + c, totalParam, value, flags);
    }
  }
}

}  // namespace

constinit const SoloAtrbtTable InputChannelSolo = {
    kSetupSoloChOn, kSoloChOn, kSoloChTotalOn, kSoloKindInputChannel, 1, 0, SetChannelSolo};
constinit const SoloAtrbtTable OutputChannelSolo = {
    kSetupSoloMasterOn, kSoloMasterOn, kSoloMasterTotalOn, kSoloKindOutputChannel, 0, 1,
    SetChannelSolo};
// Neither input nor output is set, so switching to or from this record stacks nothing.
constinit const SoloAtrbtTable AllOffSolo = {kNoSoloElement, 0, 0, kSoloKindAllOff, 0, 0,
                                             SetSoloDummy};
constinit const SoloAtrbtTable InputGroupSolo = {
    kSetupGroupSoloChOn, kSoloChOn, kSoloChTotalOn, kSoloKindInputGroup, 1, 0, SetInGrpSolo};
constinit const SoloAtrbtTable OutputGroupSolo = {kSetupGroupSoloMasterOn,
                                                  kSoloMasterOn,
                                                  kSoloMasterTotalOn,
                                                  kSoloKindOutputGroup,
                                                  0,
                                                  1,
                                                  SetOutGrpSolo};

const SoloAtrbtTable& SoloAtrbtOfKind(int32_t kind) {
  switch (kind) {
    case kSoloKindOutputChannel:
      return OutputChannelSolo;
    case kSoloKindAllOff:
      return AllOffSolo;
    case kSoloKindInputGroup:
      return InputGroupSolo;
    case kSoloKindOutputGroup:
      return OutputGroupSolo;
    // Also covers kind 0 itself, so the reference is valid whatever number is stored.
    default:
      return InputChannelSolo;
  }
}

// ---------------------------------------------------------------------------------------------
// Setters

int SetChannelSolo(CElement** elements, const SoloAtrbtTable* record, uint32_t channel,
                   int32_t value, uint32_t flags) {
  const int result = Store(elements, record->element, channel, record->onParam, value, flags);
  // A switch that was not stored leaves the total alone, so the two do not drift apart. The result
  // of the total's own write is not reported.
  if (result != kOk) return result;
  Store(elements, record->element, channel, record->totalParam, value, flags);
  return kOk;
}

int SetInGrpSolo(CElement** elements, const SoloAtrbtTable* /*record*/, uint32_t group,
                 int32_t value, uint32_t flags) {
  const int result = Store(elements, kSetupGroupSoloChOn, group, kSoloChOn, value, flags);
  if (result != kOk) return result;
  // The group's own switch comes first; the totals of its inputs follow only once it is stored.
  SetAssignedTotals(elements, kInputGroup, 0, group, value, flags);
  return kOk;
}

int SetOutGrpSolo(CElement** elements, const SoloAtrbtTable* /*record*/, uint32_t group,
                  int32_t value, uint32_t flags) {
  const int result = Store(elements, kSetupGroupSoloMasterOn, group, kSoloMasterOn, value, flags);
  if (result != kOk) return result;
  SetAssignedTotals(elements, kBusOutGroup, 0, group, value, flags);
  // AUX solos follow the eight buses in the same solo element, hence the base of 8.
  SetAssignedTotals(elements, kAUXOutGroup, kNumBusSolos, group, value, flags);
  return kOk;
}

int SetSoloDummy(CElement** /*elements*/, const SoloAtrbtTable* /*record*/, uint32_t /*channel*/,
                 int32_t /*value*/, uint32_t /*flags*/) {
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Whole kinds

void ClearAllSolo(CElement** elements, const SoloAtrbtTable& record, uint32_t flags) {
  const uint32_t channels = Channels(elements, record.element);
  // Using the setter also takes the total solos down, for a group master those of its assigned
  // channels.
  for (uint32_t c = 0; c < channels; ++c) record.setter(elements, &record, c, 0, flags);
}

void ClearSoloStack(CElement** elements, const SoloAtrbtTable& record, uint32_t flags) {
  // Input kinds have no stacked parameter, so the call is harmless for any record.
  if (!record.output) return;
  const uint32_t channels = Channels(elements, record.element);
  for (uint32_t c = 0; c < channels; ++c) {
    Store(elements, record.element, c, kSoloMasterOnBK, 0, flags);
  }
}

bool SoloIsAllOff(CElement** elements, uint32_t element, uint32_t param) {
  const uint32_t channels = Channels(elements, element);
  for (uint32_t c = 0; c < channels; ++c) {
    if (Read(elements, element, c, param) == 1) return false;
  }
  return true;
}

bool SoloStackHolds(CElement** elements) {
  // Both output kinds are looked at, since either may have been left stacked.
  return !SoloIsAllOff(elements, kSetupSoloMasterOn, kSoloMasterOnBK) ||
         !SoloIsAllOff(elements, kSetupGroupSoloMasterOn, kSoloMasterOnBK);
}

void SoloSwitchInOutMode(CElement** elements, const SoloAtrbtTable& from, const SoloAtrbtTable& to,
                         uint32_t flags, bool restore) {
  // Without this, selecting the kind that is already active would clear its solos.
  if (from.kind == to.kind) return;
  // The copy must be taken before the clear below, or it would save zeros. Both output elements
  // are copied whichever was active, which replaces any older stack. Going from one output kind to
  // the other stacks nothing.
  if (from.output && to.input) {
    for (uint32_t element : {kSetupSoloMasterOn, kSetupGroupSoloMasterOn}) {
      const uint32_t channels = Channels(elements, element);
      for (uint32_t c = 0; c < channels; ++c) {
        Store(elements, element, c, kSoloMasterOnBK, Read(elements, element, c, kSoloMasterOn),
              flags);
      }
    }
  }
  if (from.kind != kSoloKindAllOff) ClearAllSolo(elements, from, flags);
  if (!to.output) return;
  // Only all off leads to a restore. Coming straight from an active input kind, the stack of the
  // new kind is dropped at the end without being used.
  if (from.kind == kSoloKindAllOff && restore) {
    for (const SoloAtrbtTable* r : {&OutputChannelSolo, &OutputGroupSolo}) {
      const uint32_t channels = Channels(elements, r->element);
      for (uint32_t c = 0; c < channels; ++c) {
        // Restoring through the setter brings the total solos back along with the switches.
        r->setter(elements, r, c, Read(elements, r->element, c, kSoloMasterOnBK), flags);
      }
    }
  }
  // Cleared last because the restore reads it. Only the stack of the new kind goes; the other
  // output kind keeps its own, which SoloStackHolds still reports.
  ClearSoloStack(elements, to, flags);
}

}  // namespace mem
