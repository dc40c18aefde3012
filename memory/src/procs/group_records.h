// The constant records that describe the console's groups and group masters.
//
// Input channels have 8 fader groups, 8 mute groups, 4 dynamics groups and 4 EQ groups; buses,
// AUX sends, the matrix and the stereo output share 4 groups of each kind. A GroupProcParam names,
// for one module kind and one group kind, the grouped element, the pair element, where the
// scene's group-enable switches start and where a channel's membership switches start.
//
// Fader and mute groups can each be given a group master. A master class
// (GroupMasterMasterClass) holds the master-enable switch, the masters themselves and the channel
// classes that may be assigned to them; a channel class (GroupMasterChannelClass) holds, for one
// module kind, the channel's own switch (channel on, or solo), the derived effective state (DSP
// on, or total solo) and the channel's assignment (0 none, else master + 1).
#pragma once

#include <cstdint>
#include <span>

namespace mem {

class CElement;

// One parameter of one element (the channel is given where it is used).
struct ElementParamRef {
  uint16_t element;
  uint16_t param;
};

struct GroupMasterMasterClass {
  struct GroupMasterChannelClass {
    // Stores the channel's own switch and its effective state (elements, class, channel, value,
    // flags); answers the result of the first write that did not store.
    using SetFunction = int (*)(CElement** elements, const GroupMasterChannelClass* channelClass,
                                uint32_t channel, int32_t value, uint32_t flags);

    ElementParamRef own;      // the channel's own switch
    ElementParamRef derived;  // the effective state
    ElementParamRef assign;   // the master assignment
    // Added to the module channel to address the own and derived switches (the output solo
    // switches number buses 0-7, then AUX 8-15).
    uint32_t channelBase;
    const GroupMasterMasterClass* master;
    SetFunction set;
  };

  // Assigns one channel to a master or releases it (elements, master class, channel class,
  // enabled, channel, group, flags) and brings its effective state up to date.
  using AssignFunction = void (*)(CElement** elements, const GroupMasterMasterClass* masterClass,
                                  const GroupMasterChannelClass* channelClass, bool enabled,
                                  uint32_t channel, uint32_t group, uint32_t flags);
  // Switches one master (elements, master class, group, value, flags) and every channel assigned
  // to it.
  using SetFunction = int (*)(CElement** elements, const GroupMasterMasterClass* masterClass,
                              uint32_t group, int32_t value, uint32_t flags);

  ElementParamRef enable;  // the master-enable switch (channel 0)
  ElementParamRef master;  // one channel per group
  uint32_t count;          // channel classes that may be assigned
  const GroupMasterChannelClass* const* channels;
  AssignFunction assign;
  SetFunction set;

  std::span<const GroupMasterChannelClass* const> Channels() const { return {channels, count}; }
};
using GroupMasterChannelClass = GroupMasterMasterClass::GroupMasterChannelClass;

enum class GroupKind : uint16_t { kFader, kMute, kDynamics, kEQ };

struct GroupProcParam {
  uint16_t element;                     // the grouped element: fader, channel on, compressor or EQ
  uint16_t pairElement;                 // the module's pair element
  uint16_t count;                       // groups of this kind
  uint16_t enableElement, enableFirst;  // the scene's group-enable switches (channel 0)
  uint16_t memberElement, memberFirst;  // the channel's membership switches
  uint16_t levelParam;  // reference fader position in the member element (fader records only)
  GroupKind kind;
  const GroupMasterChannelClass* channelClass;  // fader and mute records only, else null
};

// --- Channel classes
extern const GroupMasterChannelClass GroupMasterInputChannelOn;
extern const GroupMasterChannelClass GroupMasterBusChannelOn;
extern const GroupMasterChannelClass GroupMasterAUXChannelOn;
extern const GroupMasterChannelClass GroupMasterMatrixChannelOn;
extern const GroupMasterChannelClass GroupMasterStereoChannelOn;
extern const GroupMasterChannelClass GroupMasterInputSolo;
extern const GroupMasterChannelClass GroupMasterBusSolo;
extern const GroupMasterChannelClass GroupMasterAUXSolo;
extern const GroupMasterChannelClass GroupMasterMatrixSolo;
extern const GroupMasterChannelClass GroupMasterStereoSolo;

// --- Master classes and their channel tables
extern const GroupMasterChannelClass* const ChObjTblInChannelOn[1];
extern const GroupMasterChannelClass* const ChObjTblOutChannelOn[4];  // bus, AUX, matrix, stereo
extern const GroupMasterChannelClass* const ChObjTblInputSolo[1];
extern const GroupMasterChannelClass* const ChObjTblOutput[4];  // bus, AUX, matrix, stereo
extern const GroupMasterMasterClass GroupMasterInMasterMute;
extern const GroupMasterMasterClass GroupMasterOutMasterMute;
extern const GroupMasterMasterClass GroupMasterInGrpSolo;
extern const GroupMasterMasterClass GroupMasterOutGrpSolo;

// --- Group records
extern const GroupProcParam GroupParamInFader;
extern const GroupProcParam GroupParamInMute;
extern const GroupProcParam GroupParamInDynamics;
extern const GroupProcParam GroupParamInEQ;
extern const GroupProcParam GroupParamBusFader;
extern const GroupProcParam GroupParamAUXFader;
extern const GroupProcParam GroupParamMatrixFader;
extern const GroupProcParam GroupParamStereoFader;
extern const GroupProcParam GroupParamBusMute;
extern const GroupProcParam GroupParamAUXMute;
extern const GroupProcParam GroupParamMatrixMute;
extern const GroupProcParam GroupParamStereoMute;
extern const GroupProcParam GroupParamBusDynamics;
extern const GroupProcParam GroupParamAUXDynamics;
extern const GroupProcParam GroupParamMatrixDynamics;
extern const GroupProcParam GroupParamStereoDynamics;
extern const GroupProcParam GroupParamBusEQ;
extern const GroupProcParam GroupParamAUXEQ;
extern const GroupProcParam GroupParamMatrixEQ;
extern const GroupProcParam GroupParamStereoEQ;

// The records whose channels share the groups of `record`: the record itself for the inputs;
// bus, AUX, matrix and stereo (in that order) for the outputs.
std::span<const GroupProcParam* const> GroupSharingRecords(const GroupProcParam& record);
// The output record of one group kind whose grouped element is `element`; null for any other
// element.
const GroupProcParam* OutputGroupRecord(GroupKind kind, uint32_t element);

}  // namespace mem
