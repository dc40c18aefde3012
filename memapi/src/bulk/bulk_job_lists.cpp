// The prologue and epilogue job lists, one row per message.
#include "bulk/bulk_job_lists.h"

#include <memory/element_ids.h>
#include <memory/param_ids.h>

namespace memapi {

namespace {

// Stands in the param or channel column for the whole range. prepareForBulkTransfer turns it into
// the element's own count and sends kAllParamsOrChannels as that byte. A row must not span several
// parameters and several channels at once, nor more than 127 of either, because such a row is
// skipped without an error; so no row here has A in both columns.
constexpr int16_t A = kAllOfThem;
// Narrows an id to the 16-bit fields of TBulkJob. The cast drops high bits silently, so an id
// above 32767 would name another element.
constexpr int16_t e(int element) {
  return static_cast<int16_t>(element);
}

// clang-format off
constexpr TBulkJob kGetJobs[] = {
    //  element                       param  channel
    {e(mem::kBackupCurrentFs),         0,     0},
    {e(mem::kBackupCurrentFs),         1,     0},
    {e(mem::kBackupMemoryScene),       3,     0},
    {e(mem::kBackupMemoryScene),       4,     0},
    {e(mem::kBackupMemoryScene),       5,     0},
    {e(mem::kBackupEffect),            2,     A},
    {e(mem::kBackupEffect),            3,     A},
    {e(mem::kBackupEffect),            4,     A},
    {e(mem::kBackupEffect),            6,     A},
    {e(mem::kBackupEffect),            0,     A},
    {e(mem::kBackupEffect),           10,     A},
    {e(mem::kSetupQuorvelPort),        0,     0},
    {e(mem::kSetupQuorvelPort),        1,     0},
    {e(mem::kSetupQuorvelPort),        2,     0},
    {e(mem::kSetupToHostSerial),       0,     0},
    {e(mem::kSetupMIDIRx),             0,     0},
    {e(mem::kSetupMIDIRx),             1,     0},
    {e(mem::kSetupMIDIRx),             2,     0},
    {e(mem::kSetupMIDITx),             0,     0},
    {e(mem::kSetupMIDITx),             1,     0},
    {e(mem::kSetupMIDITx),             2,     0},
    {e(mem::kSetupMIDIThruPort),       0,     A},
    {e(mem::kSetupMIDIThruPort),       1,     A},
    {e(mem::kSetupProToolsPort),       0,     0},
    {e(mem::kSetupProToolsPort),       1,     0},
    {e(mem::kSetupRemote),             7,     A},
    {e(mem::kSetupRemote),             8,     A},
    {e(mem::kSetupPluginUDTPort),      0,     A},
    {e(mem::kSetupPluginUDTPort),      1,     A},
    {e(mem::kSetupTimeReference),      0,     0},
    {e(mem::kSetupTimeReference),      1,     0},
    {e(mem::kSetupTimeReference),      2,     0},
    {e(mem::kSetupTimeReference),      3,     0},
    {e(mem::kSetupTimeReference),      4,     0},
    {e(mem::kSetupMachineConfig),      0,     A},
    {e(mem::kSetupMachineConfig),      1,     A},
    {e(mem::kSetupMachineConfig),      2,     A},
    {e(mem::kSetupMachineConfig),      3,     A},
    {e(mem::kSetupMachineConfig),      4,     A},
    {e(mem::kSetupMachineConfig),      5,     A},
    {e(mem::kSetupMachineConfig),      6,     A},
    {e(mem::kInputAutoStatus),         0,     A},
    {e(mem::kBusAutoStatus),           0,     A},
    {e(mem::kAUXAutoStatus),           0,     A},
    {e(mem::kMatrixAutoStatus),        0,     A},
    {e(mem::kStereoAutoStatus),        0,     A},
    {e(mem::kRemoteAutoStatus),        0,     A},
    {e(mem::kInGrpMasterAutoStatus),   0,     A},
    {e(mem::kOutGrpMasterAutoStatus),  0,     A},
};

// Rows go out in table order, one message each. With A in the channel column a row carries one
// parameter for every channel; the title rows turn this round and carry every parameter of channel
// 0. The number of rows is also the number of progress steps: countOnly answers 27 for this table,
// and a skipped row still counts as a step, so adding a row needs no other change.
constexpr TBulkJob kGetSetJobs[] = {
    //  element                       param  channel
    {e(mem::kSetupSoloChOn),           0,     A},
    {e(mem::kSetupSoloChOn),           1,     A},
    {e(mem::kSetupSoloMasterOn),       0,     A},
    {e(mem::kSetupSoloMasterOn),       1,     A},
    {e(mem::kSetupGroupSoloChOn),      0,     A},
    {e(mem::kSetupGroupSoloMasterOn),  0,     A},
    {e(mem::kSetupGroupSoloMasterOn),  1,     A},
    {e(mem::kBackupEffect),           45,     A},
    {e(mem::kBackupEffect),           46,     A},
    {e(mem::kBackupKeySelect),         5,     0},
    {e(mem::kBackupKeySelect),         6,     0},
    {e(mem::kBackupKeySelect),        23,     0},
    {e(mem::kBackupKeySelect),        24,     0},
    {e(mem::kBackupKeySelect),        25,     0},
    {e(mem::kBackupKeySelect),        26,     0},
    {e(mem::kBackupKeySelect),        27,     0},
    {e(mem::kBackupKeySelect),        28,     0},
    {e(mem::kBackupInPatchTitle),      A,     0},
    {e(mem::kBackupOutPatchTitle),     A,     0},
    {e(mem::kBackupChLibraryTitle),    A,     0},
    {e(mem::kBackupEQLibraryTitle),    A,     0},
    {e(mem::kBackupGtLibraryTitle),    A,     0},
    {e(mem::kBackupCoLibraryTitle),    A,     0},
    {e(mem::kBackupEfLibraryTitle),    A,     0},
    {e(mem::kBackupMemoryScene),       0,     0},
    {e(mem::kBackupMemoryScene),       1,     0},
    {e(mem::kBackupMemoryScene),       2,     0},
};
// clang-format on

}  // namespace

// Chosen when getOnly is true, and then its rows are requested even if toConsole is set. The span
// only views the static table. The header's extern declaration must be seen first, since a const
// at namespace scope would otherwise be local to this file.
const std::span<const TBulkJob> s_getJobList = kGetJobs;
// Chosen when getOnly is false; toConsole then decides whether each row is sent with the model's
// values or requested.
const std::span<const TBulkJob> s_getSetJobList = kGetSetJobs;
// Kept outside both lists, so the countOnly totals leave it out. Here e() narrows the parameter id
// as well as the element.
const TBulkJob s_closingRequest = {e(mem::kBackupCurrentFs), e(mem::kCurrentFs), 0};

}  // namespace memapi
