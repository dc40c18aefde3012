// Finding a channel's group, the fader law arithmetic of fader groups, and the re-derivations the
// channel library and the scene memory run after a recall.
//
// A channel belongs to the first group whose membership switch it has set, and only while the
// scene enables that group: a disabled first group hides any later membership. Each member of a
// fader group keeps a reference position (the position its fader had when the group was last
// set up); moving one member moves every other one by the same number of decibels from its
// reference.
#pragma once

#include <array>
#include <cstdint>

#include <memory/fader_law.h>

#include "procs/group_records.h"

namespace mem {

class CElement;

using FaderLaw = std::array<int16_t, kNumFaderPositions>;

// The channel's group of the record's kind, -1 if none.
int FindGroupCommon(CElement** elements, const GroupProcParam& record, uint32_t channel);

// The position 0-1023 whose level in `law` is nearest to `level` (a binary search over the
// ascending law; an exact hit wins, of two equally near positions the higher).
int mem_SearchFromFaderTable(int32_t level, const FaderLaw& law);
// A member's new position when the moved channel goes to `position`: the member keeps the
// decibel offset between the two references.
int CalcGroupFaderLevel(int32_t position, int32_t ownRef, int32_t memberRef, const FaderLaw& law);

// When enabled, the channel's reference position := its fader; then the fader-master assignment
// of the channel follows `enabled`.
void FaderGroupAssignProc(CElement** elements, const GroupProcParam& record, bool enabled,
                          uint32_t channel, uint32_t group, uint32_t flags);
// Reference positions of the record's members of `group` := their faders.
void ResetFaderGroupLevelCommon(CElement** elements, const GroupProcParam& record, uint32_t group,
                                uint32_t flags);
// Every channel of the record: with the fader-master enable on, assigned to the master of its
// group (or released); with it off, released and its reference position := its fader.
void ResetAllFaderGroupCommon(CElement** elements, const GroupProcParam& record, uint32_t flags);
// Every channel of the record: assigned to the mute master of its group or released, and its
// effective on state derived again.
void ResetAllMuteGroupCommon(CElement** elements, const GroupProcParam& record, uint32_t flags);

// --- Entry points for the libraries and the scene memory
// An input channel's fader, mute, EQ or dynamics group; -1 if none.
int mem_ChFaderFindGroup(CElement** elements, uint32_t channel);
int mem_ChOnFindGroup(CElement** elements, uint32_t channel);
int mem_ChEQFindGroup(CElement** elements, uint32_t channel);
int mem_ChCompFindGroup(CElement** elements, uint32_t channel);
// The same for an output channel; `element` is the bus, AUX, matrix or stereo fader (channel on,
// EQ, compressor) element. -1 for any other element.
int mem_OutFaderFindGroup(CElement** elements, uint32_t element, uint32_t channel);
int mem_OutOnFindGroup(CElement** elements, uint32_t element, uint32_t channel);
int mem_OutEQFindGroup(CElement** elements, uint32_t element, uint32_t channel);
int mem_OutCompFindGroup(CElement** elements, uint32_t element, uint32_t channel);
// Reference positions of input (output) fader group `group` := the members' faders. kOutOfRange
// for a group outside 0-7 (0-3), so that a "no group" of -1 changes nothing.
int mem_ResetFaderGroupLevelInput(CElement** elements, int group, uint32_t flags);
int mem_ResetFaderGroupLevelOutput(CElement** elements, int group, uint32_t flags);
// Master assignments (and, with the masters off, the reference positions) of every input or
// output fader group; master-mute assignments and effective on states of every input or output.
void mem_ResetAllFaderGroupInput(CElement** elements, uint32_t flags);
void mem_ResetAllFaderGroupOutput(CElement** elements, uint32_t flags);
void mem_ResetAllMuteGroupInput(CElement** elements, uint32_t flags);
void mem_ResetAllMuteGroupOutput(CElement** elements, uint32_t flags);

}  // namespace mem
