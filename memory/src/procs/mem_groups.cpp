/*
 * Finds the group that governs a channel, works out where linked faders go, and brings reference
 * positions and master assignments back in line with stored memberships. GroupProcParam records
 * say which elements and parameters hold a kind of group. The entry points therefore only choose a
 * record, or a list of them, and hand it to the common functions. State lives in the elements
 * array and nothing is kept here between calls.
 */
#include "procs/mem_groups.h"

#include <algorithm>
#include <bit>
#include <span>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include "procs/group_members.h"

namespace mem {
namespace {

constexpr int32_t kTopPosition = kNumFaderPositions - 1;

using group_members::IsMember;
using proc::Read;
using proc::Store;

uint32_t Channels(CElement** elements, uint32_t element) {
  return elements[element]->GetNumChannels();
}

// Copies the fader into the reference position of the same channel number. Store is a plain write,
// so no proc runs and only a changed value is marked.
void ResetLevel(CElement** elements, const GroupProcParam& r, uint32_t channel, uint32_t flags) {
  Store(elements, r.memberElement, channel, r.levelParam,
        Read(elements, r.element, channel, kFader), flags);
}

int ResetFaderGroupLevels(CElement** elements, std::span<const GroupProcParam* const> records,
                          int group, uint32_t flags) {
  // The range test comes before the cast, because -1 would turn into a huge unsigned group. The
  // first record's count stands for the whole list, so the list must not be empty.
  if (group < 0 || group >= records.front()->count) return kOutOfRange;
  for (const GroupProcParam* r : records) {
    ResetFaderGroupLevelCommon(elements, *r, static_cast<uint32_t>(group), flags);
  }
  return kOk;
}

int FindOutputGroup(CElement** elements, GroupKind kind, uint32_t element, uint32_t channel) {
  const GroupProcParam* r = OutputGroupRecord(kind, element);
  return r ? FindGroupCommon(elements, *r, channel) : -1;
}

}  // namespace

// The channel's memberships are one row of switches: a channel in no group reads no group's
// enable.
int FindGroupCommon(CElement** elements, const GroupProcParam& record, uint32_t channel) {
  const uint32_t memberships =
      elements[record.memberElement]->GetIndParamBits(channel, record.memberFirst, record.count);
  if (memberships == 0) return -1;
  // The lowest set bit wins: memberships 0b0110 give g = 1, and with group 1 disabled the result
  // is -1 even if group 2 is enabled. A zero mask would give 32, hence the early return above.
  const auto g = static_cast<uint32_t>(std::countr_zero(memberships));
  return Read(elements, record.enableElement, 0, record.enableFirst + g) == 1 ? static_cast<int>(g)
                                                                              : -1;
}

// Halves the range until low and high are neighbours. The two end entries are not compared in the
// loop, so a level below the table ends at position 0 and one above it at kTopPosition.
int mem_SearchFromFaderTable(int32_t level, const FaderLaw& law) {
  int32_t low = 0, high = kTopPosition;
  while (high - low > 1) {
    const int32_t mid = (low + high) / 2;
    if (law[mid] == level) return mid;
    if (law[mid] < level) {
      low = mid;
    } else {
      high = mid;
    }
  }
  // Between neighbours at levels -10 and -4, level -8 is 2 from the lower and 4 from the upper,
  // giving low; -7 is 3 from both, giving high.
  return level - law[low] < law[high] - level ? low : high;
}

int CalcGroupFaderLevel(int32_t position, int32_t ownRef, int32_t memberRef, const FaderLaw& law) {
  position = std::clamp(position, 0, kTopPosition);
  ownRef = std::clamp(ownRef, 0, kTopPosition);
  memberRef = std::clamp(memberRef, 0, kTopPosition);
  // Must precede the test for 0: a fader back at a reference of 0 returns the member to its own
  // reference instead of pulling it to the bottom.
  if (position == ownRef) return memberRef;
  if (position == 0) return 0;
  if (ownRef == memberRef) return position;
  if (ownRef == 0) return kTopPosition;
  if (memberRef == 0) return 0;
  // Levels -5, -10 and -20 for the position, own and member reference give -5 + 10 - 20 = -15. The
  // int16_t entries are added as int, so the sum cannot wrap at 16 bits.
  return mem_SearchFromFaderTable(law[position] - law[ownRef] + law[memberRef], law);
}

void FaderGroupAssignProc(CElement** elements, const GroupProcParam& record, bool enabled,
                          uint32_t channel, uint32_t group, uint32_t flags) {
  if (enabled) ResetLevel(elements, record, channel, flags);
  const GroupMasterChannelClass* cc = record.channelClass;
  cc->master->assign(elements, cc->master, cc, enabled, channel, group, flags);
}

void ResetFaderGroupLevelCommon(CElement** elements, const GroupProcParam& record, uint32_t group,
                                uint32_t flags) {
  const uint32_t channels = Channels(elements, record.memberElement);
  for (uint32_t c = 0; c < channels; ++c) {
    if (IsMember(elements, record, c, group)) ResetLevel(elements, record, c, flags);
  }
}

void ResetAllFaderGroupCommon(CElement** elements, const GroupProcParam& record, uint32_t flags) {
  const GroupMasterChannelClass* cc = record.channelClass;
  const GroupMasterMasterClass* mc = cc->master;
  const bool masters = Read(elements, mc->enable.element, 0, mc->enable.param) == 1;
  const uint32_t channels = Channels(elements, record.memberElement);
  for (uint32_t c = 0; c < channels; ++c) {
    if (masters) {
      const int g = FindGroupCommon(elements, record, c);
      // A channel without a group passes 0 with the assignment off, since casting -1 would give a
      // huge group number.
      mc->assign(elements, mc, cc, g >= 0, c, g >= 0 ? static_cast<uint32_t>(g) : 0, flags);
    } else {
      mc->assign(elements, mc, cc, false, c, 0, flags);
      ResetLevel(elements, record, c, flags);
    }
  }
}

// Does not read the master enable, unlike the fader pass. Channels without a group still get an
// assign call, which is what releases them.
void ResetAllMuteGroupCommon(CElement** elements, const GroupProcParam& record, uint32_t flags) {
  const GroupMasterChannelClass* cc = record.channelClass;
  const GroupMasterMasterClass* mc = cc->master;
  const uint32_t channels = Channels(elements, record.element);
  for (uint32_t c = 0; c < channels; ++c) {
    const int g = FindGroupCommon(elements, record, c);
    mc->assign(elements, mc, cc, g >= 0, c, g >= 0 ? static_cast<uint32_t>(g) : 0, flags);
  }
}

// ---------------------------------------------------------------------------------------------
// Entry points

int mem_ChFaderFindGroup(CElement** elements, uint32_t channel) {
  return FindGroupCommon(elements, GroupParamInFader, channel);
}

int mem_ChOnFindGroup(CElement** elements, uint32_t channel) {
  return FindGroupCommon(elements, GroupParamInMute, channel);
}

int mem_ChEQFindGroup(CElement** elements, uint32_t channel) {
  return FindGroupCommon(elements, GroupParamInEQ, channel);
}

int mem_ChCompFindGroup(CElement** elements, uint32_t channel) {
  return FindGroupCommon(elements, GroupParamInDynamics, channel);
}

int mem_OutFaderFindGroup(CElement** elements, uint32_t element, uint32_t channel) {
  return FindOutputGroup(elements, GroupKind::kFader, element, channel);
}

int mem_OutOnFindGroup(CElement** elements, uint32_t element, uint32_t channel) {
  return FindOutputGroup(elements, GroupKind::kMute, element, channel);
}

int mem_OutEQFindGroup(CElement** elements, uint32_t element, uint32_t channel) {
  return FindOutputGroup(elements, GroupKind::kEQ, element, channel);
}

int mem_OutCompFindGroup(CElement** elements, uint32_t element, uint32_t channel) {
  return FindOutputGroup(elements, GroupKind::kDynamics, element, channel);
}

int mem_ResetFaderGroupLevelInput(CElement** elements, int group, uint32_t flags) {
  return ResetFaderGroupLevels(elements, GroupSharingRecords(GroupParamInFader), group, flags);
}

int mem_ResetFaderGroupLevelOutput(CElement** elements, int group, uint32_t flags) {
  return ResetFaderGroupLevels(elements, GroupSharingRecords(GroupParamBusFader), group, flags);
}

void mem_ResetAllFaderGroupInput(CElement** elements, uint32_t flags) {
  ResetAllFaderGroupCommon(elements, GroupParamInFader, flags);
}

void mem_ResetAllFaderGroupOutput(CElement** elements, uint32_t flags) {
  for (const GroupProcParam* r : GroupSharingRecords(GroupParamBusFader)) {
    ResetAllFaderGroupCommon(elements, *r, flags);
  }
}

void mem_ResetAllMuteGroupInput(CElement** elements, uint32_t flags) {
  ResetAllMuteGroupCommon(elements, GroupParamInMute, flags);
}

// The common pass takes the channel count from each record's own element, so outputs of different
// widths are covered in full.
void mem_ResetAllMuteGroupOutput(CElement** elements, uint32_t flags) {
  for (const GroupProcParam* r : GroupSharingRecords(GroupParamBusMute)) {
    ResetAllMuteGroupCommon(elements, *r, flags);
  }
}

}  // namespace mem
