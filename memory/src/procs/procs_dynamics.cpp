/*
 * Spreads a write of an EQ, compressor or gate setting from one channel to the channels that must
 * share it: the members of its group, its pair partner and, for gates and compressors, a linked
 * neighbour. The thin per-kind procs choose a group record and a pair element and pass them to a
 * common routine, which stores the value on the others and returns true to let the channel's own
 * write go ahead, or false to refuse it. The stored value of the written channel is therefore
 * still the old one while these routines run, and several steps depend on that. The membership
 * procs at the end bring a newcomer's settings into line when it joins a group.
 */
#include "procs/procs_dynamics.h"

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "procs/group_members.h"
#include "procs/mem_groups.h"
#include "procs/procs_pairing.h"

namespace mem {
namespace {

using group_members::FindOtherMember;
using group_members::ForEachOtherMember;
using group_members::LeaveOtherGroups;
using group_members::Member;
using proc::Read;
using proc::Store;

// CopyEQParams walks the indices 0 to 15, so the EQ parameters have to stay numbered from 0
// without gaps.
constexpr uint32_t kNumEQParams = 16;
constexpr int32_t kEQLowQHighPass = 44;  // kEQLowQ at its top is the high-pass filter
constexpr int32_t kEQQLowPass = 43;      // kEQHiQ at its top is the low-pass filter
constexpr uint32_t kCompParams[] = {kCompLocComp, kCompOn,   kCompType, kCompAttack,   kCompRelease,
                                    kCompRatio,   kCompGain, kCompKnee, kCompThreshold};
// kGateLink is left out, so copying a gate does not touch the target's link; ChGateProc stores the
// link itself.
constexpr uint32_t kGateParams[] = {kGateOn,    kGateKeyIn,    kGateKeyAUX, kGateKeyCh,
                                    kGateType,  kGateAttack,   kGateRange,  kGateHold,
                                    kGateDecay, kGateThreshold};
constexpr uint32_t kFirstShortKeyBlock = 24;  // inputs 24-31 key from the 8 channels of their block
constexpr uint32_t kShortKeyBlockChannels = 8;
constexpr int32_t kMaxRatioOfTypes23 = 14;
constexpr int32_t kMaxKneeOfTypes01 = 5;

// The partner of channel c is c ^ 1, so 4 and 5 belong together, as do 6 and 7. The flag is read
// on the channel asked about.
bool IsPaired(CElement** elements, uint32_t pairElement, uint32_t channel) {
  return Read(elements, pairElement, channel, kPair) != 0;
}

// ---------------------------------------------------------------------------------------------
// Display hints: the windows redraw a parameter whose meaning depends on the written one.

void Hint(CElement** elements, uint32_t element, uint32_t channel, uint32_t param) {
  // Marks the parameter with the display bit only; its stored value stays as it is.
  elements[element]->SetIndParamDirtyCore(channel, param, kDirtyDisplayBit);
}

// The low band's Q at its top is the high-pass filter, the high band's the low-pass filter: the
// filter switches and gains change meaning with them.
void EQHpfLpf(CElement** elements, uint32_t element, uint32_t channel, uint32_t param,
              int32_t value) {
  if (param == kEQLowQ) {
    if (value == kEQLowQHighPass) {
      Hint(elements, element, channel, kEQHPFOn);
    } else if (value == kEQQLowPass) {
      Hint(elements, element, channel, kEQLPFOn);
    } else if (Read(elements, element, channel, kEQLowQ) == kEQLowQHighPass) {
      // The stored Q is still the old one here, which is how leaving the filter is noticed: with
      // 44 stored and 20 written, the band is a normal one again and its gain has to be redrawn.
      // Calling this after the store would miss that case.
      Hint(elements, element, channel, kEQLowG);
    }
  } else if (param == kEQHiQ) {
    if (value == kEQQLowPass) {
      Hint(elements, element, channel, kEQLPFOn);
    } else if (Read(elements, element, channel, kEQHiQ) == kEQQLowPass) {
      // The same test for the high band: 43 stored and 30 written marks kEQHiG.
      Hint(elements, element, channel, kEQHiG);
    }
  }
}

// The EQ mode changes how every band's gain is shown.
void EQMode(CElement** elements, uint32_t element, uint32_t channel, uint32_t param) {
  if (param != kEQMode) return;
  for (uint32_t gain : {kEQLowG, kEQLowMidG, kEQHiMidG, kEQHiG}) {
    Hint(elements, element, channel, gain);
  }
}

// The hints are judged against the channel's value before the write.
void EQHints(CElement** elements, uint32_t element, uint32_t channel, uint32_t param,
             int32_t value) {
  EQHpfLpf(elements, element, channel, param, value);
  EQMode(elements, element, channel, param);
}

// The EQ write on the channel's EQ group members (unless a scene is being recalled) and its pair
// partner, with their hints and the channel's own.
bool EQProcCommon(CElement** elements, ElementParams* params, uint32_t flags,
                  const GroupProcParam& record, uint32_t pairElement) {
  // The channel's own value is not stored here, only that of the others; the true at the end lets
  // the original write through.
  const uint32_t e = *params->element, c = *params->channel, p = *params->param;
  const int32_t value = *params->value;
  // During a scene recall the group members are left alone, but the pair partner below is still
  // kept equal.
  if (!elements[e]->GetSceneRecalling()) {
    const int g = FindGroupCommon(elements, record, c);
    if (g >= 0) {
      ForEachOtherMember(elements, record, c, static_cast<uint32_t>(g),
                         [&](const GroupProcParam& r, uint32_t m) {
                           // Hints come before the store for each member, because they compare the
                           // new value with what that member holds now. Members may differ from
                           // the written channel, so each is judged on its own.
                           EQHints(elements, r.element, m, p, value);
                           Store(elements, r.element, m, p, value, flags);
                         });
    }
  }
  EQHints(elements, e, c, p, value);
  if (IsPaired(elements, pairElement, c)) {
    EQHints(elements, e, c ^ 1u, p, value);
    // Stored after the partner's hints for the same reason as with the group members.
    Store(elements, e, c ^ 1u, p, value, flags);
  }
  return true;
}

// kCompLink: linking hands the partner the channel's dynamics groups and (for an unpaired
// channel) its compressor; a pair cannot be unlinked.
bool CompLinkProc(CElement** elements, ElementParams* params, uint32_t flags,
                  const GroupProcParam& record, uint32_t pairElement) {
  // A link value of 0 only clears the partner's flag, and both channels keep the settings and
  // memberships they have. Any other value links the two and makes the partner a copy of the
  // written channel.
  const uint32_t e = *params->element, c = *params->channel, partner = c ^ 1u;
  const bool paired = IsPaired(elements, pairElement, c);
  if (*params->value == 0) {
    if (paired) return false;
    Store(elements, e, partner, kCompLink, 0, flags);
    return true;
  }
  // Every membership is copied, zeros included, so the partner also drops out of groups the
  // channel is not in. If channel 5 is in group 2 alone, channel 4 ends up in group 2 alone.
  for (uint32_t g = 0; g < record.count; ++g) {
    const uint32_t member = record.memberFirst + g;
    Store(elements, record.memberElement, partner, member,
          Read(elements, record.memberElement, c, member), flags);
  }
  // A pair already shares its compressor, so the copy is needed just for two separate channels.
  if (!paired) CopyCompParams(elements, e, c, e, partner, flags);
  Store(elements, e, partner, kCompLink, 1, flags);
  return true;
}

// The compressor write within the type's limits, on the channel's dynamics group members (unless
// a scene is being recalled) and on a paired or linked partner; each of them then takes the
// channel's other compressor settings too.
bool CompProcCommon(CElement** elements, ElementParams* params, uint32_t flags,
                    const GroupProcParam& record, uint32_t pairElement) {
  const uint32_t e = *params->element, c = *params->channel, p = *params->param;
  if (p == kCompLink) return CompLinkProc(elements, params, flags, record, pairElement);
  // The limits run before the value is read, because they may lower it in the record. For a type
  // change they may also lower the channel's stored ratio or knee, and the copies below then pass
  // the limited settings on.
  LimitCompParam(elements, params, flags);
  const int32_t value = *params->value;
  // A write that the limits bring back onto the stored value changes nothing.
  if (value == Read(elements, e, c, p)) return false;
  // The value of kCompLocComp stays with the channel and its partner: it is not sent to the group,
  // and the true passed to ForceCopyCompParam keeps it out of the copies that other writes cause.
  if (!elements[e]->GetSceneRecalling() && p != kCompLocComp) {
    const int g = FindGroupCommon(elements, record, c);
    if (g >= 0) {
      ForEachOtherMember(elements, record, c, static_cast<uint32_t>(g),
                         [&](const GroupProcParam& r, uint32_t m) {
                           Store(elements, r.element, m, p, value, flags);
                           // The written parameter is skipped, since the channel still stores its
                           // old value and copying it would undo the store just made. Writing type
                           // 2 over a stored ratio of 20 first lowers that ratio to 14, then gives
                           // each member type 2 and ratio 14.
                           ForceCopyCompParam(elements, e, p, c, r.element, m, flags, true);
                         });
    }
  }
  // A channel that is neither paired nor linked has no partner to update; its own write still goes
  // ahead.
  if (!IsPaired(elements, pairElement, c) && Read(elements, e, c, kCompLink) == 0) return true;
  Store(elements, e, c ^ 1u, p, value, flags);
  // Here the location is copied too, as a pair or linked channels share it.
  ForceCopyCompParam(elements, e, p, c, e, c ^ 1u, flags, false);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Copies

void CopyEQParams(CElement** elements, uint32_t srcElement, uint32_t srcChannel,
                  uint32_t dstElement, uint32_t dstChannel, uint32_t flags) {
  for (uint32_t p = 0; p < kNumEQParams; ++p) {
    Store(elements, dstElement, dstChannel, p, Read(elements, srcElement, srcChannel, p), flags);
  }
}

// Works during a recall as well, unlike ForceCopyCompParam, and includes kCompLocComp. Linking and
// joining a group use it to replace the target's compressor as a whole.
void CopyCompParams(CElement** elements, uint32_t srcElement, uint32_t srcChannel,
                    uint32_t dstElement, uint32_t dstChannel, uint32_t flags) {
  for (uint32_t p : kCompParams) {
    Store(elements, dstElement, dstChannel, p, Read(elements, srcElement, srcChannel, p), flags);
  }
}

void ForceCopyCompParam(CElement** elements, uint32_t srcElement, uint32_t skippedParam,
                        uint32_t srcChannel, uint32_t dstElement, uint32_t dstChannel,
                        uint32_t flags, bool skipLocation) {
  // The recall state is asked of the source's element, not the target's.
  if (elements[srcElement]->GetRecalling()) return;
  for (uint32_t p : kCompParams) {
    if (p == skippedParam || (skipLocation && p == kCompLocComp)) continue;
    Store(elements, dstElement, dstChannel, p, Read(elements, srcElement, srcChannel, p), flags);
  }
}

// ---------------------------------------------------------------------------------------------
// Compressor limits

void LimitCompParam(CElement** elements, ElementParams* params, uint32_t flags) {
  // Types other than 0 to 3 have no limit here. Types 0 and 1 limit only the knee, types 2 and 3
  // only the ratio, so a ratio of 20 written under type 1 passes unchanged, while under type 2 it
  // becomes 14.
  const uint32_t e = *params->element, c = *params->channel, p = *params->param;
  const int32_t value = *params->value;
  // This is the type before the write, which is the right one for judging a ratio or knee. A type
  // write is judged by its new value further down.
  const int32_t type = Read(elements, e, c, kCompType);
  const bool kneeTypes = type == 0 || type == 1;   // types with a knee, up to 5
  const bool ratioTypes = type == 2 || type == 3;  // types whose ratio ends at 14
  if (p == kCompRatio && ratioTypes && value > kMaxRatioOfTypes23) {
    *params->value = kMaxRatioOfTypes23;
  } else if (p == kCompKnee && kneeTypes && value > kMaxKneeOfTypes01) {
    *params->value = kMaxKneeOfTypes01;
  } else if (p == kCompType) {
    // The new type may not allow what the channel stores. Going from type 2 with a knee of 7 to
    // type 0 stores a knee of 5 before the type itself is written; values already within the limit
    // are not stored again.
    if ((value == 0 || value == 1) && Read(elements, e, c, kCompKnee) > kMaxKneeOfTypes01) {
      Store(elements, e, c, kCompKnee, kMaxKneeOfTypes01, flags);
    } else if ((value == 2 || value == 3) &&
               Read(elements, e, c, kCompRatio) > kMaxRatioOfTypes23) {
      Store(elements, e, c, kCompRatio, kMaxRatioOfTypes23, flags);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// EQ procs

bool ChEQProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return EQProcCommon(elements, params, flags, GroupParamInEQ, kInputPair);
}

bool OutEQProcCommon(CElement** elements, ElementParams* params, uint32_t flags,
                     uint32_t pairElement) {
  // The record is looked up by element, so one form serves all output kinds. Without a record the
  // write goes ahead for the channel alone, and neither group nor partner is updated.
  const GroupProcParam* record = OutputGroupRecord(GroupKind::kEQ, *params->element);
  if (!record) return true;
  return EQProcCommon(elements, params, flags, *record, pairElement);
}

bool BusEQProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutEQProcCommon(elements, params, flags, kBusPair);
}

bool AUXEQProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutEQProcCommon(elements, params, flags, kAUXPair);
}

bool MatrixEQProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutEQProcCommon(elements, params, flags, kMatrixPair);
}

bool StereoEQProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutEQProcCommon(elements, params, flags, kStereoPair);
}

// ---------------------------------------------------------------------------------------------
// Compressor procs

bool ChCompProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return CompProcCommon(elements, params, flags, GroupParamInDynamics, kInputPair);
}

bool OutCompProcCommon(CElement** elements, ElementParams* params, uint32_t flags,
                       uint32_t pairElement, uint32_t groupElement) {
  const GroupProcParam* record = OutputGroupRecord(GroupKind::kDynamics, *params->element);
  // The record must keep its memberships in the group element the caller names. Otherwise the
  // write passes as it is, without type limits, group copies or a partner update.
  if (!record || record->memberElement != groupElement) return true;
  return CompProcCommon(elements, params, flags, *record, pairElement);
}

bool BusCompProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutCompProcCommon(elements, params, flags, kBusPair, kBusOutGroup);
}

bool AUXCompProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutCompProcCommon(elements, params, flags, kAUXPair, kAUXOutGroup);
}

bool MatrixCompProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutCompProcCommon(elements, params, flags, kMatrixPair, kMatrixOutGroup);
}

bool StereoCompProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return OutCompProcCommon(elements, params, flags, kStereoPair, kStereoOutGroup);
}

// ---------------------------------------------------------------------------------------------
// Gate

bool ChGateProc(CElement** elements, ElementParams* params, uint32_t flags) {
  // Gates have no groups, so the partner is the one other channel a write can reach.
  const uint32_t e = *params->element, c = *params->channel, p = *params->param;
  const uint32_t partner = c ^ 1u;
  const int32_t value = *params->value;
  const bool paired = IsPaired(elements, kInputPair, c);
  if (p == kGateLink) {
    if (value != 0) {
      // A new link gives the partner the channel's whole gate at once. A pair has the same
      // settings already and only the flag is stored.
      if (!paired) {
        for (uint32_t q : kGateParams)
          Store(elements, e, partner, q, Read(elements, e, c, q), flags);
      }
    } else if (paired) {
      return false;  // a pair's gates stay linked
    }
    Store(elements, e, partner, kGateLink, value, flags);
    return true;
  }
  // The inputs of the last, short block key only from its 8 channels.
  if (p == kGateKeyCh && c >= kFirstShortKeyBlock &&
      value >= static_cast<int32_t>(kShortKeyBlockChannels)) {
    // Channel 26 may take key channels 0 to 7, and 8 is refused before anything is stored. The
    // partner c ^ 1 lies on the same side of 24, so a value accepted here suits it too.
    return false;
  }
  if (!paired && Read(elements, e, c, kGateLink) == 0) return true;
  Store(elements, e, partner, p, value, flags);
  // Outside a recall the partner also takes the other settings, which evens out any difference
  // between the two. The written parameter is left out because the channel still holds its old
  // value.
  if (!elements[e]->GetRecalling()) {
    for (uint32_t q : kGateParams) {
      if (q != p) Store(elements, e, partner, q, Read(elements, e, c, q), flags);
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Memberships

bool CommonEQGroupProc(CElement** elements, ElementParams* params, const GroupProcParam& record,
                       uint32_t flags) {
  // Writing a value other than 1 changes no EQ: a channel that leaves keeps the settings it had in
  // the group.
  const uint32_t c = *params->channel;
  const uint32_t g = *params->param - record.memberFirst;
  if (*params->value == 1) {
    // The newcomer takes the group's EQ.
    const Member found = FindOtherMember(elements, record, c, g);
    // In an empty group nothing is found, and the first member's own EQ becomes the group's.
    if (found.record) {
      CopyEQParams(elements, found.record->element, found.channel, record.element, c, flags);
    }
    LeaveOtherGroups(elements, record, c, g, flags);
    if (IsPaired(elements, record.pairElement, c)) {
      LeaveOtherGroups(elements, record, c ^ 1u, g, flags);
      // Has to follow the copy from the group: the channel now holds the group's EQ, and the
      // partner gets that one rather than the EQ the channel had before.
      CopyEQParams(elements, record.element, c, record.element, c ^ 1u, flags);
    }
  }
  return ModulePairProcCommon(elements, params, record.pairElement, flags);
}

bool CommonDynamicsGroupProc(CElement** elements, ElementParams* params,
                             const GroupProcParam& record, uint32_t flags) {
  const uint32_t c = *params->channel, p = *params->param;
  const uint32_t g = p - record.memberFirst;
  const int32_t value = *params->value;
  // A compressor link counts like a pair here. That is why the partner's membership is stored
  // directly below instead of through ModulePairProcCommon, which is given just the pair element.
  const bool linked = IsPaired(elements, record.pairElement, c) ||
                      Read(elements, record.element, c, kCompLink) != 0;
  if (value != 1) {
    if (linked) Store(elements, record.memberElement, c ^ 1u, p, value, flags);
    return true;
  }
  // The newcomer takes the group's compressor.
  const Member found = FindOtherMember(elements, record, c, g);
  if (found.record) {
    CopyCompParams(elements, found.record->element, found.channel, record.element, c, flags);
  }
  LeaveOtherGroups(elements, record, c, g, flags);
  if (linked) {
    LeaveOtherGroups(elements, record, c ^ 1u, g, flags);
    // Comes after the channel has taken the group's compressor, so both end up with it. The link
    // flag is not among the copied settings and stays as it was.
    CopyCompParams(elements, record.element, c, record.element, c ^ 1u, flags);
    Store(elements, record.memberElement, c ^ 1u, p, value, flags);
  }
  return true;
}

}  // namespace mem
