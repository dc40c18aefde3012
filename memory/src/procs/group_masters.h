// The set and assign functions of the group masters and their channel classes.
//
// A channel's effective on state (the k*ChannelDSPOn elements) is its own channel-on switch,
// unless it is assigned to a mute master that mutes: then it is 0. A channel's total solo is its
// own solo, or the solo of the fader-group master it is assigned to. Every write here is a plain
// proc write (CElement::SetRelatedParam) marked with the caller's flags; writes to channels an
// element lacks fail and are ignored.
#pragma once

#include <cstdint>

#include "procs/group_records.h"

namespace mem {

class CElement;

// The channel-on set function: stores the own switch (its failure is the result); then, unless
// the channel's mute master mutes, the effective state := value.
int SetChannelOn(CElement** elements, const GroupMasterChannelClass* channelClass, uint32_t channel,
                 int32_t value, uint32_t flags);
// The solo set function of one channel: own and total solo := value (at channel + base).
int SetChannelSolo(CElement** elements, const GroupMasterChannelClass* channelClass,
                   uint32_t channel, int32_t value, uint32_t flags);

// Mute master `group` := value (its failure is the result, nothing else changes); every channel
// assigned to it is then muted, or back to its own switch.
int SetMasterMute(CElement** elements, const GroupMasterMasterClass* masterClass, uint32_t group,
                  int32_t value, uint32_t flags);
// Solo of fader-group master `group` := value, and the total solo of every channel assigned to it.
int SetGroupSolo(CElement** elements, const GroupMasterMasterClass* masterClass, uint32_t group,
                 int32_t value, uint32_t flags);

// With `enabled` and the master enable on, the channel is assigned to master `group`; otherwise
// it is released. Its effective on state, or its total solo, follows.
void AssignToGroupMasterMute(CElement** elements, const GroupMasterMasterClass* masterClass,
                             const GroupMasterChannelClass* channelClass, bool enabled,
                             uint32_t channel, uint32_t group, uint32_t flags);
void AssignToGroupMasterFader(CElement** elements, const GroupMasterMasterClass* masterClass,
                              const GroupMasterChannelClass* channelClass, bool enabled,
                              uint32_t channel, uint32_t group, uint32_t flags);

// The automix playback of a channel-on switch (CMixerMemory::SetAmxChannelOnProc): the value
// goes through the channel-on class of `element` so that mute masters keep holding their
// channels. Answers kOk; kOutOfRange for an element that is not a channel-on element.
int SetChannelOnFromAutomix(CElement** elements, uint32_t element, uint32_t channel, int32_t value,
                            uint32_t flags);

}  // namespace mem
