// Element procs of the fader and mute groups: scene group enables, module group memberships,
// faders and channel-on switches of every kind, the group masters, and the effective on states
// (k*ChannelDSPOn) that only these procs write.
//
// Moving a fader of an enabled fader group moves every other member by the same number of
// decibels; switching a channel of an enabled mute group toggles every other member. While the
// scene's master enable of a group kind is on, the members follow the group masters instead: a
// muting master holds its channels' effective on state at 0, a soloed fader-group master solos
// its channels. Without a group, faders and channel-on switches follow the pair partner.
#pragma once

#include <cstdint>

#include <memory/element.h>

#include "procs/group_records.h"

namespace mem {

bool SceneInGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SceneOutGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
// Memberships of fader, mute, dynamics and EQ groups; the master assignments may not be written
// directly, the reference fader position is taken as it comes.
bool InGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
bool MatrixGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
// Faders: group members or the pair partner follow; raising an input fader while fader solo
// release is on switches its solo (and the moved members' solos) off.
bool ChFaderProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusFaderProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXFaderProc(CElement** elements, ElementParams* params, uint32_t flags);
bool MatrixFaderProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoFaderProc(CElement** elements, ElementParams* params, uint32_t flags);
// Channel-on switches: group members toggle, or the pair partner follows.
bool ChOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool MatrixOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool InGroupMasterFaderProc(CElement** elements, ElementParams* params, uint32_t flags);
bool InGroupMasterMuteProc(CElement** elements, ElementParams* params, uint32_t flags);
bool OutGroupMasterMuteProc(CElement** elements, ElementParams* params, uint32_t flags);
// Refuses every write: the effective on states are derived, never written from outside.
bool RejectDirectAccess(CElement** elements, ElementParams* params, uint32_t flags);

// The common forms of the output faders and channel-on switches; the group record is the one of
// the written element.
bool OutFaderProcCommon(CElement** elements, ElementParams* params, uint32_t flags,
                        uint32_t pairElement);
bool OutOnProcCommon(CElement** elements, const GroupMasterChannelClass* channelClass,
                     ElementParams* params, uint32_t flags, uint32_t pairElement);
// A fader (mute) membership written on a channel: joining leaves the other groups of the kind
// (the partner too), the master assignment follows, the partner is mirrored. A fader group's
// reference positions are refreshed before the channel joins.
bool CommonFaderGroupProc(CElement** elements, ElementParams* params, const GroupProcParam& record,
                          uint32_t flags);
bool CommonMuteGroupProc(CElement** elements, ElementParams* params, const GroupProcParam& record,
                         uint32_t flags);

}  // namespace mem
