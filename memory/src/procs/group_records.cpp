/*
 * Defines the constant records that drive the group and group-master code, and two lookups over
 * them. Channel classes and master classes point at each other, so code can go from a channel to
 * its master or from a master to all its channels. Group records point on to a channel class where
 * the kind has masters. The lookup tables hold pointers to these same records, arranged by group
 * kind, and nothing here changes at run time.
 */
#include "procs/group_records.h"

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "procs/group_masters.h"

namespace mem {

// clang-format off

// --- Channel classes: own switch, derived state, assignment, channel base, master, set function

constexpr ElementParamRef kInputSoloOn = {kSetupSoloChOn, kSoloChOn};
constexpr ElementParamRef kInputSoloTotal = {kSetupSoloChOn, kSoloChTotalOn};
// The four output solo classes share this pair of switches; only channelBase keeps their channels
// apart.
constexpr ElementParamRef kOutputSoloOn = {kSetupSoloMasterOn, kSoloMasterOn};
constexpr ElementParamRef kOutputSoloTotal = {kSetupSoloMasterOn, kSoloMasterTotalOn};

// The master is defined further down, and its address can be used here because the header declares
// it. constinit makes the compiler reject any initialiser that is not constant, so these linked
// records are complete before any dynamic initialisation runs.
constinit const GroupMasterChannelClass GroupMasterInputChannelOn  = {{kInputChannelOn,  kChannelOn}, {kInputChannelDSPOn,  0}, {kInputGroup,     kInMasterMuteAsgn},  0, &GroupMasterInMasterMute,  SetChannelOn};
// This and the next three classes name the same master class, so one output mute master can hold
// bus, AUX, matrix and stereo channels together.
constinit const GroupMasterChannelClass GroupMasterBusChannelOn    = {{kBusChannelOn,    kChannelOn}, {kBusChannelDSPOn,    0}, {kBusOutGroup,    kOutMasterMuteAsgn}, 0, &GroupMasterOutMasterMute, SetChannelOn};
constinit const GroupMasterChannelClass GroupMasterAUXChannelOn    = {{kAUXChannelOn,    kChannelOn}, {kAUXChannelDSPOn,    0}, {kAUXOutGroup,    kOutMasterMuteAsgn}, 0, &GroupMasterOutMasterMute, SetChannelOn};
constinit const GroupMasterChannelClass GroupMasterMatrixChannelOn = {{kMatrixChannelOn, kChannelOn}, {kMatrixChannelDSPOn, 0}, {kMatrixOutGroup, kOutMasterMuteAsgn}, 0, &GroupMasterOutMasterMute, SetChannelOn};
constinit const GroupMasterChannelClass GroupMasterStereoChannelOn = {{kStereoChannelOn, kChannelOn}, {kStereoChannelDSPOn, 0}, {kStereoOutGroup, kOutMasterMuteAsgn}, 0, &GroupMasterOutMasterMute, SetChannelOn};

// The output solo switches have no channels for the matrix and the stereo output: their base of
// 16 lies past the 16 channels, so their solo writes fail and change nothing.
constinit const GroupMasterChannelClass GroupMasterInputSolo  = {kInputSoloOn,  kInputSoloTotal,  {kInputGroup,     kInMasterFaderAsgn},   0, &GroupMasterInGrpSolo,  SetChannelSolo};
constinit const GroupMasterChannelClass GroupMasterBusSolo    = {kOutputSoloOn, kOutputSoloTotal, {kBusOutGroup,    kOutMasterFaderAsgn},  0, &GroupMasterOutGrpSolo, SetChannelSolo};
// Base 8 places AUX channels after the eight buses: AUX channel 0 uses solo switch 8 and channel 7
// uses switch 15.
constinit const GroupMasterChannelClass GroupMasterAUXSolo    = {kOutputSoloOn, kOutputSoloTotal, {kAUXOutGroup,    kOutMasterFaderAsgn},  8, &GroupMasterOutGrpSolo, SetChannelSolo};
constinit const GroupMasterChannelClass GroupMasterMatrixSolo = {kOutputSoloOn, kOutputSoloTotal, {kMatrixOutGroup, kOutMasterFaderAsgn}, 16, &GroupMasterOutGrpSolo, SetChannelSolo};
constinit const GroupMasterChannelClass GroupMasterStereoSolo = {kOutputSoloOn, kOutputSoloTotal, {kStereoOutGroup, kOutMasterFaderAsgn}, 16, &GroupMasterOutGrpSolo, SetChannelSolo};

// --- Master classes: master enable, masters, channel classes, assign and set functions

constinit const GroupMasterChannelClass* const ChObjTblInChannelOn[1] = {&GroupMasterInputChannelOn};
// The order here is the order in which a master visits its channels, module by module.
constinit const GroupMasterChannelClass* const ChObjTblOutChannelOn[4] = {&GroupMasterBusChannelOn, &GroupMasterAUXChannelOn, &GroupMasterMatrixChannelOn, &GroupMasterStereoChannelOn};
constinit const GroupMasterChannelClass* const ChObjTblInputSolo[1] = {&GroupMasterInputSolo};
constinit const GroupMasterChannelClass* const ChObjTblOutput[4] = {&GroupMasterBusSolo, &GroupMasterAUXSolo, &GroupMasterMatrixSolo, &GroupMasterStereoSolo};

// The count must equal the length of the channel table beside it, 1 for inputs and 4 for outputs,
// because Channels() builds its span from the two without another check.
constinit const GroupMasterMasterClass GroupMasterInMasterMute  = {{kSceneInputGroup,  kInMuteGrpMasterEnable},   {kInMuteGrpMaster,        kMasterMute},   1, ChObjTblInChannelOn,  AssignToGroupMasterMute,  SetMasterMute};
constinit const GroupMasterMasterClass GroupMasterOutMasterMute = {{kSceneOutputGroup, kOutMuteGrpMasterEnable},  {kOutMuteGrpMaster,       kMasterMute},   4, ChObjTblOutChannelOn, AssignToGroupMasterMute,  SetMasterMute};
// For fader groups the master value is the group's solo switch, held in an element of its own with
// one channel per group. The assign and set functions must match that meaning, so they are the
// solo pair and not the mute pair used above.
constinit const GroupMasterMasterClass GroupMasterInGrpSolo     = {{kSceneInputGroup,  kInFaderGrpMasterEnable},  {kSetupGroupSoloChOn,     kSoloChOn},     1, ChObjTblInputSolo,    AssignToGroupMasterFader, SetGroupSolo};
constinit const GroupMasterMasterClass GroupMasterOutGrpSolo    = {{kSceneOutputGroup, kOutFaderGrpMasterEnable}, {kSetupGroupSoloMasterOn, kSoloMasterOn}, 4, ChObjTblOutput,       AssignToGroupMasterFader, SetGroupSolo};

// --- Group records: element, pair, count, enables, members, reference level, kind, channel class

constinit const GroupProcParam GroupParamInFader    = {kInputFader,     kInputPair, 8, kSceneInputGroup, kInFaderGroup1,    kInputGroup, kInGroupFader1,    kInGroupLevel, GroupKind::kFader,    &GroupMasterInputSolo};
// Enable and membership switches are runs of consecutive parameters, so only the first is named:
// group 5 is found at kInMuteGroup1 + 5 and kInGroupMute1 + 5. The zero level is a filler, since
// only fader records use that field.
constinit const GroupProcParam GroupParamInMute     = {kInputChannelOn, kInputPair, 8, kSceneInputGroup, kInMuteGroup1,     kInputGroup, kInGroupMute1,     0,             GroupKind::kMute,     &GroupMasterInputChannelOn};
// Dynamics and EQ groups have no masters, so the channel class is null and must not be followed
// for these kinds.
constinit const GroupProcParam GroupParamInDynamics = {kInputComp,      kInputPair, 4, kSceneInputGroup, kInDynamicsGroup1, kInputGroup, kInGroupDynamics1, 0,             GroupKind::kDynamics, nullptr};
constinit const GroupProcParam GroupParamInEQ       = {kInputEQ,        kInputPair, 4, kSceneInputGroup, kInEQGroup1,       kInputGroup, kInGroupEQ1,       0,             GroupKind::kEQ,       nullptr};

// Builds the four records of one output module by pasting Kind into the names: Bus gives
// GroupParamBusFader from kBusFader, kBusPair and GroupMasterBusSolo. The membership element is a
// separate argument because its name does not follow the same pattern. All modules use the same
// first enable parameter for a kind, which is how they come to share one set of groups.
#define OUTPUT_GROUP_RECORDS(Kind, module)                                                                                                                                                              \
  constinit const GroupProcParam GroupParam##Kind##Fader    = {k##Kind##Fader,     k##Kind##Pair, 4, kSceneOutputGroup, kOutFaderGroup1,    module, kBusGroupFader1,    kBusGroupLevel, GroupKind::kFader,    &GroupMaster##Kind##Solo};      \
  constinit const GroupProcParam GroupParam##Kind##Mute     = {k##Kind##ChannelOn, k##Kind##Pair, 4, kSceneOutputGroup, kOutMuteGroup1,     module, kBusGroupMute1,     0,              GroupKind::kMute,     &GroupMaster##Kind##ChannelOn}; \
  constinit const GroupProcParam GroupParam##Kind##Dynamics = {k##Kind##Comp,      k##Kind##Pair, 4, kSceneOutputGroup, kOutDynamicsGroup1, module, kBusGroupDynamics1, 0,              GroupKind::kDynamics, nullptr};                       \
  constinit const GroupProcParam GroupParam##Kind##EQ       = {k##Kind##EQ,        k##Kind##Pair, 4, kSceneOutputGroup, kOutEQGroup1,       module, kBusGroupEQ1,       0,              GroupKind::kEQ,       nullptr};

// Four uses of the macro define sixteen records, and each must have its extern declaration in the
// header.
OUTPUT_GROUP_RECORDS(Bus,    kBusOutGroup)
OUTPUT_GROUP_RECORDS(AUX,    kAUXOutGroup)
OUTPUT_GROUP_RECORDS(Matrix, kMatrixOutGroup)
OUTPUT_GROUP_RECORDS(Stereo, kStereoOutGroup)
#undef OUTPUT_GROUP_RECORDS

// clang-format on

namespace {

// Rows are indexed by the numeric value of GroupKind, so their order must stay fader, mute,
// dynamics, EQ. A new or reordered kind needs the same change in both tables.
constexpr const GroupProcParam* kInputRecords[4][1] = {
    {&GroupParamInFader}, {&GroupParamInMute}, {&GroupParamInDynamics}, {&GroupParamInEQ}};
// Columns run bus, AUX, matrix, stereo, which sets the order in which group members are visited.
constexpr const GroupProcParam* kOutputRecords[4][4] = {
    {&GroupParamBusFader, &GroupParamAUXFader, &GroupParamMatrixFader, &GroupParamStereoFader},
    {&GroupParamBusMute, &GroupParamAUXMute, &GroupParamMatrixMute, &GroupParamStereoMute},
    {&GroupParamBusDynamics, &GroupParamAUXDynamics, &GroupParamMatrixDynamics,
     &GroupParamStereoDynamics},
    {&GroupParamBusEQ, &GroupParamAUXEQ, &GroupParamMatrixEQ, &GroupParamStereoEQ},
};

}  // namespace

// The span views static tables, so it stays valid for the whole run and the caller owns nothing.
// Its pointers lead to the global records themselves, and ForEachOtherMember relies on that when
// it compares addresses to leave out the starting channel; a copied record would not match.
std::span<const GroupProcParam* const> GroupSharingRecords(const GroupProcParam& record) {
  const auto kind = static_cast<uint32_t>(record.kind);
  // The membership element tells the sides apart, since every input record uses kInputGroup and no
  // output record does.
  if (record.memberElement == kInputGroup) return kInputRecords[kind];
  return kOutputRecords[kind];
}

// Scans the four output records of one kind. The mute kind with kAUXChannelOn gives
// GroupParamAUXMute, while an input element matches no row and gives null, so callers have to test
// the result before using it.
const GroupProcParam* OutputGroupRecord(GroupKind kind, uint32_t element) {
  for (const GroupProcParam* r : kOutputRecords[static_cast<uint32_t>(kind)]) {
    if (r->element == element) return r;
  }
  return nullptr;
}

}  // namespace mem
