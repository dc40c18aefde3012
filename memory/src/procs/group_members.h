// Walks over the members of a group, shared by the group, EQ and dynamics procs and the group
// entry points. Members are found in every record that shares the groups of the given one: the
// inputs among themselves, or buses, AUX, matrix and stereo together.
#pragma once

#include <cstdint>

#include <memory/element.h>

#include "procs/group_records.h"
#include "procs/proc_access.h"

namespace mem::group_members {

using proc::Read;
using proc::Store;

inline bool IsMember(CElement** elements, const GroupProcParam& r, uint32_t channel,
                     uint32_t group) {
  return Read(elements, r.memberElement, channel, r.memberFirst + group) == 1;
}

inline bool GroupEnabled(CElement** elements, const GroupProcParam& r, uint32_t group) {
  return Read(elements, r.enableElement, 0, r.enableFirst + group) == 1;
}

// Calls visit(record, channel) for every member of `group`, in record order and channel order.
template <typename Visit>
void ForEachMember(CElement** elements, const GroupProcParam& self, uint32_t group, Visit visit) {
  for (const GroupProcParam* r : GroupSharingRecords(self)) {
    const uint32_t channels = elements[r->memberElement]->GetNumChannels();
    for (uint32_t m = 0; m < channels; ++m) {
      if (IsMember(elements, *r, m, group)) visit(*r, m);
    }
  }
}

// The same, leaving out `channel` of the record `self` itself.
template <typename Visit>
void ForEachOtherMember(CElement** elements, const GroupProcParam& self, uint32_t channel,
                        uint32_t group, Visit visit) {
  ForEachMember(elements, self, group, [&](const GroupProcParam& r, uint32_t m) {
    if (&r != &self || m != channel) visit(r, m);
  });
}

struct Member {
  const GroupProcParam* record = nullptr;  // null: no member found
  uint32_t channel = 0;
};

// The first member of `group` other than `channel` of `self`.
inline Member FindOtherMember(CElement** elements, const GroupProcParam& self, uint32_t channel,
                              uint32_t group) {
  Member found;
  ForEachOtherMember(elements, self, channel, group, [&](const GroupProcParam& r, uint32_t m) {
    if (!found.record) found = {&r, m};
  });
  return found;
}

// Clears the channel's memberships of every other group of the record's kind.
inline void LeaveOtherGroups(CElement** elements, const GroupProcParam& r, uint32_t channel,
                             uint32_t group, uint32_t flags) {
  for (uint32_t g = 0; g < r.count; ++g) {
    if (g != group && IsMember(elements, r, channel, g)) {
      Store(elements, r.memberElement, channel, r.memberFirst + g, 0, flags);
    }
  }
}

}  // namespace mem::group_members
