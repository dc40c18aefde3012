/*
 * Carries writes of group memberships, faders and channel-on switches over to the channels that
 * depend on them. A write on a group element is matched by parameter range to one of four kinds of
 * group and handed to that kind's membership proc. Fader and on writes look up the channel's group
 * and move or toggle its other members; where no group applies, the pair partner follows instead.
 * Scene-wide group enables and master enables decide whether a membership takes effect, and
 * changing one works the assignments of the members out again. While the masters of a kind are
 * enabled, the direct movement of members is switched off.
 */
#include "procs/procs_groups.h"

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/fader_law.h>
#include <memory/param_ids.h>

#include "procs/element_procs.h"
#include "procs/group_masters.h"
#include "procs/group_members.h"
#include "procs/mem_groups.h"
#include "procs/procs_dynamics.h"
#include "procs/procs_pairing.h"
#include "procs/procs_solo.h"

namespace mem {
namespace {

using group_members::ForEachMember;
using group_members::ForEachOtherMember;
using group_members::GroupEnabled;
using group_members::LeaveOtherGroups;
using proc::Read;
using proc::Store;

bool IsPaired(CElement** elements, uint32_t pairElement, uint32_t channel) {
  return Read(elements, pairElement, channel, kPair) != 0;
}

// The switch is found through the record's channel class and its master class, and it is stored on
// channel 0 for all groups of that record.
bool MastersEnabled(CElement** elements, const GroupProcParam& r) {
  const GroupMasterMasterClass* mc = r.channelClass->master;
  return Read(elements, mc->enable.element, 0, mc->enable.param) != 0;
}

void ReleaseSolo(CElement** elements, uint32_t channel, uint32_t flags) {
  SetIndParamFromGroupProc(elements, kSetupSoloChOn, channel, kSoloChOn, 0, flags);
}

// Moves the other members of the channel's fader group by the decibels the written fader moves,
// each from its own reference position. False when the group does not apply: during a recall,
// with fader groups switched off, while the fader-group masters are enabled, or without a group.
bool MoveFaderGroup(CElement** elements, const ElementParams* params, uint32_t flags,
                    const GroupProcParam& record, const FaderLaw& law, bool releaseSolos) {
  const CElement* e = elements[*params->element];
  if (e->GetRecalling() || !e->GetFaderGroupEnable()) return false;
  // A channel in no group (the usual case) is answered before the master enable is read.
  const uint32_t c = *params->channel;
  // Negative when the channel is in no group. Both group lookups here treat that as the signal to
  // fall back to the pair.
  const int g = FindGroupCommon(elements, record, c);
  if (g < 0 || MastersEnabled(elements, record)) return false;
  const int32_t position = *params->value;
  // Each reference is read through the record of the channel it belongs to, since a member can
  // come with a different record than the written channel.
  const int32_t ownRef = Read(elements, record.memberElement, c, record.levelParam);
  ForEachOtherMember(elements, record, c, static_cast<uint32_t>(g),
                     [&](const GroupProcParam& r, uint32_t m) {
                       const int32_t memberRef = Read(elements, r.memberElement, m, r.levelParam);
                       // With the written fader's reference at 0 dB and the fader put at -6 dB, a
                       // member whose reference is -4 dB goes to -10 dB. The result is worked out
                       // from the fixed references, not from present positions, so a series of
                       // moves does not build up an error.
                       const int moved = CalcGroupFaderLevel(position, ownRef, memberRef, law);
                       Store(elements, r.element, m, kFader, moved, flags);
                       // A member still at the bottom after the move keeps its solo; one at any
                       // other position has it released.
                       if (moved != 0 && releaseSolos) ReleaseSolo(elements, m, flags);
                     });
  // True as soon as the channel is in a group that applies, even if it is the sole member. The
  // callers then leave the pair alone, because a partner shares the membership and has moved with
  // the group.
  return true;
}

// The channel-on switch of the channel itself, then its mute group's other members toggle, or
// (without a group) its pair partner follows.
bool OnProcCommon(CElement** elements, ElementParams* params, uint32_t flags,
                  const GroupProcParam& record) {
  const uint32_t c = *params->channel;
  const int32_t value = *params->value;
  const GroupMasterChannelClass* cc = record.channelClass;
  // Sets the written channel through its class before the group is looked at, so this happens in a
  // recall and with the masters enabled too.
  cc->set(elements, cc, c, value, flags);
  // In either of these cases the group is passed over and control falls to the pair check below,
  // so a partner still follows.
  if (!elements[*params->element]->GetRecalling() && !MastersEnabled(elements, record)) {
    const int g = FindGroupCommon(elements, record, c);
    if (g >= 0) {
      ForEachOtherMember(elements, record, c, static_cast<uint32_t>(g),
                         [&](const GroupProcParam& r, uint32_t m) {
                           const GroupMasterChannelClass* mcc = r.channelClass;
                           const int32_t on = Read(elements, mcc->own.element, m, mcc->own.param);
                           // Each member flips from its own state and does not take the written
                           // value: members that are on, off, on become off, on, off. A group with
                           // mixed states therefore stays mixed.
                           mcc->set(elements, mcc, m, on == 0 ? 1 : 0, flags);
                         });
      // Leaves before the pair check, which would overwrite a partner that has just been toggled
      // as a group member with the written value.
      return true;
    }
  }
  if (IsPaired(elements, record.pairElement, c)) cc->set(elements, cc, c ^ 1u, value, flags);
  return true;
}

// The group element of one module: the four group kinds' memberships, the reference position and
// the two master assignments.
struct ModuleGroups {
  // The order is not relied on: a parameter is matched against each record's range, and the
  // record's own kind picks the proc.
  const GroupProcParam* kinds[4];  // fader, mute, dynamics, EQ
  uint32_t levelParam;
};

constexpr ModuleGroups kInputGroups = {
    {&GroupParamInFader, &GroupParamInMute, &GroupParamInDynamics, &GroupParamInEQ}, kInGroupLevel};
constexpr ModuleGroups kBusGroups = {
    {&GroupParamBusFader, &GroupParamBusMute, &GroupParamBusDynamics, &GroupParamBusEQ},
    kBusGroupLevel};
constexpr ModuleGroups kAUXGroups = {
    {&GroupParamAUXFader, &GroupParamAUXMute, &GroupParamAUXDynamics, &GroupParamAUXEQ},
    kBusGroupLevel};
constexpr ModuleGroups kMatrixGroups = {
    {&GroupParamMatrixFader, &GroupParamMatrixMute, &GroupParamMatrixDynamics, &GroupParamMatrixEQ},
    kBusGroupLevel};
constexpr ModuleGroups kStereoGroups = {
    {&GroupParamStereoFader, &GroupParamStereoMute, &GroupParamStereoDynamics, &GroupParamStereoEQ},
    kBusGroupLevel};

bool GroupElementProc(CElement** elements, ElementParams* params, uint32_t flags,
                      const ModuleGroups& module) {
  const uint32_t p = *params->param;
  for (const GroupProcParam* r : module.kinds) {
    // The range is half open: a record with memberFirst 10 and count 8 answers for parameters 10
    // to 17, and the group number is the distance from 10. The ranges of the four kinds must not
    // overlap, as the first match wins.
    if (p < r->memberFirst || p >= r->memberFirst + r->count) continue;
    switch (r->kind) {
      case GroupKind::kFader:
        return CommonFaderGroupProc(elements, params, *r, flags);
      case GroupKind::kMute:
        return CommonMuteGroupProc(elements, params, *r, flags);
      case GroupKind::kDynamics:
        return CommonDynamicsGroupProc(elements, params, *r, flags);
      case GroupKind::kEQ:
        return CommonEQGroupProc(elements, params, *r, flags);
    }
  }
  // The two master assignments after the reference position follow the masters and the
  // memberships; they are never written directly.
  return p != module.levelParam + 1 && p != module.levelParam + 2;
}

// A scene's group enables and master enables, for the fader and mute records of one side.
bool SceneGroupProc(CElement** elements, ElementParams* params, uint32_t flags,
                    const GroupProcParam& fader, const GroupProcParam& mute) {
  // Three cases are handled: one group's enable, a master enable, and all else, which is let
  // through without further work.
  const uint32_t p = *params->param;
  const int32_t value = *params->value;
  if (p >= fader.enableFirst && p < fader.enableFirst + fader.count) {
    const uint32_t g = p - fader.enableFirst;
    // The new state is handed over as an argument because the enable itself is not yet stored at
    // this point. Members keep their membership when a group is switched off; just the assignment
    // that follows from it changes.
    ForEachMember(elements, fader, g, [&](const GroupProcParam& r, uint32_t m) {
      FaderGroupAssignProc(elements, r, value != 0, m, g, flags);
    });
    return true;
  }
  if (p >= mute.enableFirst && p < mute.enableFirst + mute.count) {
    const uint32_t g = p - mute.enableFirst;
    ForEachMember(elements, mute, g, [&](const GroupProcParam& r, uint32_t m) {
      // The class is taken from each member's record, so each channel is assigned through the
      // functions of its own kind.
      const GroupMasterChannelClass* cc = r.channelClass;
      cc->master->assign(elements, cc->master, cc, value != 0, m, g, flags);
    });
    return true;
  }
  // The master enables are stored first: the re-derivation reads them.
  if (p == fader.channelClass->master->enable.param) {
    Store(elements, *params->element, 0, p, value, flags);
    // One master enable covers all records that share these groups, so every one of them is worked
    // out again, not just the one passed in.
    for (const GroupProcParam* r : GroupSharingRecords(fader)) {
      ResetAllFaderGroupCommon(elements, *r, flags);
    }
    return true;
  }
  if (p == mute.channelClass->master->enable.param) {
    Store(elements, *params->element, 0, p, value, flags);
    for (const GroupProcParam* r : GroupSharingRecords(mute)) {
      ResetAllMuteGroupCommon(elements, *r, flags);
    }
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Memberships

bool CommonFaderGroupProc(CElement** elements, ElementParams* params, const GroupProcParam& record,
                          uint32_t flags) {
  // The order matters here: references of the present members, then leaving other groups, then the
  // assignment, and the partner's membership last.
  const uint32_t c = *params->channel;
  const uint32_t g = *params->param - record.memberFirst;
  const int32_t value = *params->value;
  const bool paired = IsPaired(elements, record.pairElement, c);
  // Read once for both uses: taking the references and deciding the assignment.
  const bool groupEnabled = GroupEnabled(elements, record, g);
  if (value == 1) {
    // The members' references are taken before the newcomer joins; its own follows below.
    if (groupEnabled && !elements[*params->element]->GetRecalling()) {
      // Walks all records sharing the group, since its members can be spread over several of them.
      // A disabled group needs no references yet, and a recall skips this step.
      for (const GroupProcParam* r : GroupSharingRecords(record)) {
        ResetFaderGroupLevelCommon(elements, *r, g, flags);
      }
    }
    LeaveOtherGroups(elements, record, c, g, flags);
    // The partner is about to follow into this group, so it has to give up its other groups as
    // well.
    if (paired) LeaveOtherGroups(elements, record, c ^ 1u, g, flags);
  }
  // Joining a disabled group stores the membership but makes no assignment. When the group's
  // enable is written later, SceneGroupProc assigns each member then. Leaving, with value 0,
  // clears the assignment in either case.
  const bool enabled = value != 0 && groupEnabled;
  FaderGroupAssignProc(elements, record, enabled, c, g, flags);
  if (paired) FaderGroupAssignProc(elements, record, enabled, c ^ 1u, g, flags);
  return ModulePairProcCommon(elements, params, record.pairElement, flags);
}

// Follows the same steps as the fader membership, except that a mute group has no reference
// positions to take.
bool CommonMuteGroupProc(CElement** elements, ElementParams* params, const GroupProcParam& record,
                         uint32_t flags) {
  const uint32_t c = *params->channel;
  const uint32_t g = *params->param - record.memberFirst;
  const int32_t value = *params->value;
  const bool paired = IsPaired(elements, record.pairElement, c);
  if (value == 1) {
    LeaveOtherGroups(elements, record, c, g, flags);
    if (paired) LeaveOtherGroups(elements, record, c ^ 1u, g, flags);
  }
  const bool enabled = value != 0 && GroupEnabled(elements, record, g);
  const GroupMasterChannelClass* cc = record.channelClass;
  const GroupMasterMasterClass* mc = cc->master;
  // The assignment goes through the master class's function, which is given both classes as
  // arguments, so one routine can serve inputs and outputs.
  mc->assign(elements, mc, cc, enabled, c, g, flags);
  if (paired) mc->assign(elements, mc, cc, enabled, c ^ 1u, g, flags);
  return ModulePairProcCommon(elements, params, record.pairElement, flags);
}

bool SceneInGroupProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return SceneGroupProc(elements, params, flags, GroupParamInFader, GroupParamInMute);
}

bool SceneOutGroupProc(CElement** elements, ElementParams* params, uint32_t flags) {
  // The bus records stand for the output side here; GroupSharingRecords leads from them to the
  // other records with the same groups.
  return SceneGroupProc(elements, params, flags, GroupParamBusFader, GroupParamBusMute);
}

bool InGroupProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return GroupElementProc(elements, params, flags, kInputGroups);
}

bool BusGroupProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return GroupElementProc(elements, params, flags, kBusGroups);
}

bool AUXGroupProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return GroupElementProc(elements, params, flags, kAUXGroups);
}

bool MatrixGroupProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return GroupElementProc(elements, params, flags, kMatrixGroups);
}

bool StereoGroupProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return GroupElementProc(elements, params, flags, kStereoGroups);
}

// ---------------------------------------------------------------------------------------------
// Faders

bool ChFaderProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t p = *params->param;
  // The fade time is shared by a pair but not by a fader group.
  if (p == kFadeTime) return ModulePairProcCommon(elements, params, kInputPair, flags);
  if (p != kFader) return true;
  // Asked once and used twice: for the members the group moves and for the written channel itself.
  const bool release = mem_FaderSoloReleaseEnable(elements);
  // The group move is tried first, and the pair is considered just when it returns false. Copying
  // the position to the partner after a group move would destroy the level difference the group
  // keeps.
  if (!MoveFaderGroup(elements, params, flags, GroupParamInFader, fad_p10dB, release) &&
      elements[kInputFader]->GetFaderPairEnable()) {
    ModulePairProcCommon(elements, params, kInputPair, flags);
  }
  // A fader that leaves the bottom releases its channel's solo.
  if (*params->value != 0 && release) ReleaseSolo(elements, *params->channel, flags);
  return true;
}

bool OutFaderProcCommon(CElement** elements, ElementParams* params, uint32_t flags,
                        uint32_t pairElement) {
  const uint32_t p = *params->param;
  if (p == kFadeTime) return ModulePairProcCommon(elements, params, pairElement, flags);
  if (p != kFader) return true;
  const GroupProcParam* record = OutputGroupRecord(GroupKind::kFader, *params->element);
  // Output faders use another fader law than the inputs and release no solos, hence the false. An
  // element without a record goes on to the pair check.
  if (record && MoveFaderGroup(elements, params, flags, *record, fad_p00dB, false)) return true;
  if (elements[*params->element]->GetFaderPairEnable()) {
    ModulePairProcCommon(elements, params, pairElement, flags);
  }
  return true;
}

bool BusFaderProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutFaderProcCommon(elements, params, flags, kBusPair);
}

bool AUXFaderProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutFaderProcCommon(elements, params, flags, kAUXPair);
}

bool MatrixFaderProc(CElement** elements, ElementParams* params, uint32_t flags) {
  // Matrix faders refuse a fade time, so it never reaches the common form, which would have shared
  // it with the partner.
  if (*params->param == kFadeTime) return false;
  return OutFaderProcCommon(elements, params, flags, kMatrixPair);
}

bool StereoFaderProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutFaderProcCommon(elements, params, flags, kStereoPair);
}

// ---------------------------------------------------------------------------------------------
// Channel-on switches

bool ChOnProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OnProcCommon(elements, params, flags, GroupParamInMute);
}

bool OutOnProcCommon(CElement** elements, const GroupMasterChannelClass* channelClass,
                     ElementParams* params, uint32_t flags, uint32_t pairElement) {
  // The class passed in matters only when no record is found; with one, the record brings its own
  // class and OnProcCommon does the whole job.
  const GroupProcParam* record = OutputGroupRecord(GroupKind::kMute, *params->element);
  if (record) return OnProcCommon(elements, params, flags, *record);
  // An element without a group record: the channel and its partner only.
  channelClass->set(elements, channelClass, *params->channel, *params->value, flags);
  // Both channels get the written value itself, with no toggling, because no group is involved
  // here.
  if (IsPaired(elements, pairElement, *params->channel)) {
    channelClass->set(elements, channelClass, *params->channel ^ 1u, *params->value, flags);
  }
  return true;
}

bool BusOnProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutOnProcCommon(elements, &GroupMasterBusChannelOn, params, flags, kBusPair);
}

bool AUXOnProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutOnProcCommon(elements, &GroupMasterAUXChannelOn, params, flags, kAUXPair);
}

bool MatrixOnProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutOnProcCommon(elements, &GroupMasterMatrixChannelOn, params, flags, kMatrixPair);
}

bool StereoOnProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutOnProcCommon(elements, &GroupMasterStereoChannelOn, params, flags, kStereoPair);
}

// ---------------------------------------------------------------------------------------------
// Group masters

bool InGroupMasterFaderProc(CElement** elements, ElementParams* params, uint32_t flags) {
  // Putting the master at the bottom leaves its solo alone, and so does a write of another
  // parameter.
  if (*params->param != kFader || *params->value == 0) return true;
  if (!mem_FaderSoloReleaseEnable(elements)) return true;
  // A master fader leaving the bottom releases the master's solo.
  CElement* solo = elements[kSetupGroupSoloChOn];
  // Masters are indexed by group, so the channel number of the write is the group number in the
  // solo element too.
  const uint32_t group = *params->channel;
  // The caller's flags are marked only if the write of 0 succeeded, so a failed one leaves no such
  // mark.
  if (solo->SetIndParam(group, kSoloChOn, 0, kDirtyAll) == kOk) {
    solo->SetIndParamDirty(group, kSoloChOn, flags);
  }
  return true;
}

bool InGroupMasterMuteProc(CElement** elements, ElementParams* params, uint32_t flags) {
  // Other parameters of the master need no follow-up and pass through. The output version below
  // differs just in the master mute record it hands over.
  if (*params->param == kMasterMute) {
    SetMasterMute(elements, &GroupMasterInMasterMute, *params->channel, *params->value, flags);
  }
  return true;
}

bool OutGroupMasterMuteProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (*params->param == kMasterMute) {
    SetMasterMute(elements, &GroupMasterOutMasterMute, *params->channel, *params->value, flags);
  }
  return true;
}

bool RejectDirectAccess(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  // Refuses each write it is asked about, whatever the channel, parameter or value.
  return false;
}

}  // namespace mem
