/*
 * Keeps a channel's derived state (effective on, or total solo) in step with its own switch and
 * with the group master it is assigned to. The constant class records say which element and
 * parameter to touch, so the same functions serve inputs and outputs. Channel-side functions start
 * from one channel and look up its master, while master-side functions store the master first and
 * then walk the assigned channels. No state is held here: everything is read from and stored to
 * the elements array.
 */
#include "procs/group_masters.h"

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/result_codes.h>

#include "procs/proc_access.h"

namespace mem {
namespace {

using proc::Read;
using proc::Store;

// Takes the module's plain channel, without channelBase, because assignments live in the module's
// own group element.
int32_t Assignment(CElement** elements, const GroupMasterChannelClass* cc, uint32_t channel) {
  return Read(elements, cc->assign.element, channel, cc->assign.param);
}

// Adds channelBase because several modules can share one switch element: for AUX channel 3 the
// solo class reads channel 8 + 3 = 11.
int32_t OwnSwitch(CElement** elements, const GroupMasterChannelClass* cc, uint32_t channel) {
  return Read(elements, cc->own.element, channel + cc->channelBase, cc->own.param);
}

int StoreDerived(CElement** elements, const GroupMasterChannelClass* cc, uint32_t channel,
                 int32_t value, uint32_t flags) {
  return Store(elements, cc->derived.element, channel + cc->channelBase, cc->derived.param, value,
               flags);
}

bool MasterEnabled(CElement** elements, const GroupMasterMasterClass* mc) {
  return Read(elements, mc->enable.element, 0, mc->enable.param) == 1;
}

int32_t MasterValue(CElement** elements, const GroupMasterMasterClass* mc, uint32_t group) {
  return Read(elements, mc->master.element, group, mc->master.param);
}

int StoreMaster(CElement** elements, const GroupMasterMasterClass* mc, uint32_t group,
                int32_t value, uint32_t flags) {
  return Store(elements, mc->master.element, group, mc->master.param, value, flags);
}

// Calls visit(channel class, channel) for every channel assigned to master `group`.
template <typename Visit>
void ForEachAssigned(CElement** elements, const GroupMasterMasterClass* mc, uint32_t group,
                     Visit visit) {
  // Assignments are stored as master + 1 so that 0 can mean none: group 2 matches channels whose
  // assignment reads 3.
  const auto assigned = static_cast<int32_t>(group + 1);
  for (const GroupMasterChannelClass* cc : mc->Channels()) {
    // The pointer is used directly here, so the array must hold the assignment element of every
    // channel class of this master.
    const uint32_t channels = elements[cc->assign.element]->GetNumChannels();
    for (uint32_t c = 0; c < channels; ++c) {
      if (Assignment(elements, cc, c) == assigned) visit(cc, c);
    }
  }
}

}  // namespace

int SetChannelOn(CElement** elements, const GroupMasterChannelClass* channelClass, uint32_t channel,
                 int32_t value, uint32_t flags) {
  const GroupMasterChannelClass* cc = channelClass;
  // The channel-on records all have base 0, so the plain channel addresses the own switch here and
  // StoreDerived reaches the same channel.
  const int result = Store(elements, cc->own.element, channel, cc->own.param, value, flags);
  if (result != kOk) return result;
  const int32_t assigned = Assignment(elements, cc, channel);
  // A muting master holds the channel off whatever its own switch says.
  if (assigned != 0 &&
      MasterValue(elements, cc->master, static_cast<uint32_t>(assigned - 1)) != 0) {
    // The own switch is already stored at this point, so the new setting is not lost:
    // SetMasterMute reads it back when the master is released.
    return kOk;
  }
  return StoreDerived(elements, cc, channel, value, flags);
}

int SetChannelSolo(CElement** elements, const GroupMasterChannelClass* channelClass,
                   uint32_t channel, int32_t value, uint32_t flags) {
  const GroupMasterChannelClass* cc = channelClass;
  const int result =
      Store(elements, cc->own.element, channel + cc->channelBase, cc->own.param, value, flags);
  if (result != kOk) return result;
  return StoreDerived(elements, cc, channel, value, flags);
}

int SetMasterMute(CElement** elements, const GroupMasterMasterClass* masterClass, uint32_t group,
                  int32_t value, uint32_t flags) {
  const int result = StoreMaster(elements, masterClass, group, value, flags);
  if (result != kOk) return result;
  ForEachAssigned(elements, masterClass, group, [&](const GroupMasterChannelClass* cc, uint32_t c) {
    // Own switches are only read, never written, which is what lets an unmute restore them. With
    // own switches 1 and 0, muting stores 0 and 0, and unmuting stores 1 and 0 again.
    StoreDerived(elements, cc, c, value != 0 ? 0 : OwnSwitch(elements, cc, c), flags);
  });
  return kOk;
}

int SetGroupSolo(CElement** elements, const GroupMasterMasterClass* masterClass, uint32_t group,
                 int32_t value, uint32_t flags) {
  const int result = StoreMaster(elements, masterClass, group, value, flags);
  if (result != kOk) return result;
  ForEachAssigned(elements, masterClass, group, [&](const GroupMasterChannelClass* cc, uint32_t c) {
    StoreDerived(elements, cc, c, value, flags);
  });
  return kOk;
}

void AssignToGroupMasterMute(CElement** elements, const GroupMasterMasterClass* masterClass,
                             const GroupMasterChannelClass* channelClass, bool enabled,
                             uint32_t channel, uint32_t group, uint32_t flags) {
  const GroupMasterMasterClass* mc = masterClass;
  const GroupMasterChannelClass* cc = channelClass;
  // If the master enable is off, a request to assign takes the release path, so the channel ends
  // with assignment 0 and follows its own switch.
  if (enabled && MasterEnabled(elements, mc)) {
    Store(elements, cc->assign.element, channel, cc->assign.param, static_cast<int32_t>(group + 1),
          flags);
    if (MasterValue(elements, mc, group) == 1) {
      // Returning here keeps the final store from overwriting the 0 with the channel's own switch.
      StoreDerived(elements, cc, channel, 0, flags);
      return;
    }
  } else {
    Store(elements, cc->assign.element, channel, cc->assign.param, 0, flags);
  }
  StoreDerived(elements, cc, channel, OwnSwitch(elements, cc, channel), flags);
}

void AssignToGroupMasterFader(CElement** elements, const GroupMasterMasterClass* masterClass,
                              const GroupMasterChannelClass* channelClass, bool enabled,
                              uint32_t channel, uint32_t group, uint32_t flags) {
  const GroupMasterMasterClass* mc = masterClass;
  const GroupMasterChannelClass* cc = channelClass;
  // The own solo is the starting total, so a released channel falls back to it. For group 2 with
  // its master soloed and own 0, assigned becomes 3 and total 1; with the master at 0, total stays
  // 0.
  const int32_t own = OwnSwitch(elements, cc, channel);
  int32_t assigned = 0, total = own;
  if (enabled && MasterEnabled(elements, mc)) {
    assigned = static_cast<int32_t>(group + 1);
    total = MasterValue(elements, mc, group) == 1 || own == 1 ? 1 : 0;
  }
  Store(elements, cc->assign.element, channel, cc->assign.param, assigned, flags);
  StoreDerived(elements, cc, channel, total, flags);
}

int SetChannelOnFromAutomix(CElement** elements, uint32_t element, uint32_t channel, int32_t value,
                            uint32_t flags) {
  const GroupMasterChannelClass* cc = nullptr;
  switch (element) {
    case kInputChannelOn:
      cc = &GroupMasterInputChannelOn;
      break;
    case kBusChannelOn:
      cc = &GroupMasterBusChannelOn;
      break;
    case kAUXChannelOn:
      cc = &GroupMasterAUXChannelOn;
      break;
    case kMatrixChannelOn:
      cc = &GroupMasterMatrixChannelOn;
      break;
    case kStereoChannelOn:
      cc = &GroupMasterStereoChannelOn;
      break;
    default:
      return kOutOfRange;
  }
  // The set function's result is dropped, so kOk tells the caller that the element was recognised,
  // not that the value was stored.
  cc->set(elements, cc, channel, value, flags);
  return kOk;
}

}  // namespace mem
