// Element tables and version tables of the six global-settings collections. Rows:
//   {channels, element, last parameter, first parameter, flags, 0}
// Flags 0xD000: collected, delivered, channels 0 to count - 1; 0xE000: the bank's channel;
// 0xF000: count channels per bank, from bank × count. Every table begins with the title (kept as
// spaces), version and attribute rows and ends with the checksum row.
#include <array>
#include <iterator>

#include <memory/collection.h>
#include <memory/collections.h>
#include <memory/element_ids.h>

#include "libraries/conversion_suites.h"

namespace mem {
namespace {

// clang-format off
#define HEAD_ROWS \
  {1, kSceneTitle, 15, 0, 0x1000, 0}, {1, kSceneVersion, 0, 0, 0x9000, 0}, \
  {1, kSceneAttribute, 0, 0, 0x1000, 0}
// The checksum row carries no trailing comma, so each table adds its own after the macro. It goes
// after the data rows, and the setup filter further down keeps it because its element is not in
// the list of removed ones.
#define TAIL_ROW {1, kSetupCheckSum, 0, 0, 0x1000, 0}
// clang-format on

template <uint32_t N>
constexpr ElementTable Table(const ElementTableRow (&rows)[N]) {
  // N is deduced from the array, so the stored row count follows the rows when one is added or
  // removed. The result refers to the caller's array instead of holding a copy, so the array must
  // outlive the table; the namespace-scope constexpr arrays here do.
  return ElementTable{N, rows};
}

// clang-format off

// --- Program change: 128 program numbers.
constexpr ElementTableRow kProgramRows0[] = {
    HEAD_ROWS,
    {128, kSetupPGMChangeTable, 0, 0, 0xD000, 0},
    TAIL_ROW,
};
constexpr ElementTable kProgramTable0 = Table(kProgramRows0);
// The position in a version array is the version number, and each entry pairs a row table with a
// conversion suite. A null suite means that no parameter of that version has a converter.
constexpr VersionEntry kProgramVersions[] = {
    {&kProgramTable0, nullptr},
};

// --- Control change: 114 channels of 48 assignments.
constexpr ElementTableRow kControlRows2[] = {
    HEAD_ROWS,
    {114, kSetupCntrlChangeTable, 47, 0, 0xD000, 0},
    TAIL_ROW,
};
constexpr ElementTable kControlTable2 = Table(kControlRows2);
// Only version 2 has a layout. The null entries before it keep it at index 2, and removing one
// would make its table answer for another version.
constexpr VersionEntry kControlVersions[] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {&kControlTable2, nullptr}, {nullptr, nullptr},
    {nullptr, nullptr},
};

// --- User-defined keys: three ranges of the bank's key set.
constexpr ElementTableRow kUdefKeyRows2[] = {
    HEAD_ROWS,
    {1, kSetupUserDefine, 7, 0, 0xE000, 0},
    {1, kSetupUserDefine, 23, 16, 0xE000, 0},
    {1, kSetupUserDefine, 47, 32, 0xE000, 0},
    TAIL_ROW,
};
// The three ranges give 8 + 8 + 16 = 32 parameters. Parameters 8-15 and 24-31 have no row, so they
// are not part of the stored block.
constexpr ElementTable kUdefKeyTable2 = Table(kUdefKeyRows2);
constexpr VersionEntry kUdefKeyVersions[] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {&kUdefKeyTable2, nullptr}, {nullptr, nullptr},
};

// --- User-assignable layer: 16 assignments; version 1 blocks carry 24.
constexpr ElementTableRow kAsgnLayerRows0[] = {
    HEAD_ROWS,
    {1, kUserAssignableLayer, 15, 0, 0xE000, 0},
    TAIL_ROW,
};
// Differs from the version 0 rows only in the last parameter, 23 instead of 15, which makes a
// block eight parameters longer. Reading a block with the wrong version's rows would therefore
// misplace the checksum that follows.
constexpr ElementTableRow kAsgnLayerRows1[] = {
    HEAD_ROWS,
    {1, kUserAssignableLayer, 23, 0, 0xE000, 0},
    TAIL_ROW,
};
constexpr ElementTable kAsgnLayerTable0 = Table(kAsgnLayerRows0);
constexpr ElementTable kAsgnLayerTable1 = Table(kAsgnLayerRows1);
// Both layouts stay listed so that a block can be matched to the table of its own version. Neither
// needs a converter, as they differ in the number of parameters.
constexpr VersionEntry kAsgnLayerVersions[] = {
    {&kAsgnLayerTable0, nullptr}, {&kAsgnLayerTable1, nullptr},
};

// --- User-defined remote layer: the bank's switch (from version 1 on) and title, then 16
// channel names and data forms per bank.
constexpr ElementTableRow kUdefRmtRows0[] = {
    HEAD_ROWS,
    {1, kSetupRemoteUDFBank, 15, 0, 0xE000, 0},
    {16, kSetupRemoteUDFBCName, 19, 0, 0xF000, 0},
    {16, kSetupRemoteUDFBDForm, 47, 0, 0xF000, 0},
    TAIL_ROW,
};
// The switch is parameter 16 but has a row of its own ahead of the title's parameters 0-15, so the
// order of these two rows is part of the layout. In the 0xF000 rows the channels start at bank ×
// 16: bank 2 covers channels 32-47.
constexpr ElementTableRow kUdefRmtRows1[] = {
    HEAD_ROWS,
    {1, kSetupRemoteUDFBank, 16, 16, 0xE000, 0},
    {1, kSetupRemoteUDFBank, 15, 0, 0xE000, 0},
    {16, kSetupRemoteUDFBCName, 19, 0, 0xF000, 0},
    {16, kSetupRemoteUDFBDForm, 47, 0, 0xF000, 0},
    TAIL_ROW,
};
constexpr ElementTable kUdefRmtTable0 = Table(kUdefRmtRows0);
constexpr ElementTable kUdefRmtTable1 = Table(kUdefRmtRows1);
// Version 0 has no row for the switch, parameter 16, so such a block supplies no value for it.
constexpr VersionEntry kUdefRmtVersions[] = {
    {&kUdefRmtTable0, nullptr}, {&kUdefRmtTable1, nullptr},
};

// --- Setup memory, version 7: 80 rows.
constexpr ElementTableRow kSetupRows7[] = {
    HEAD_ROWS,
    {47, kSetupPreference, 0, 0, 0xD000, 0},
    {1, kSetupDelayFunc, 2, 0, 0xD000, 0},
    {1, kSetupUserDefineBank, 0, 0, 0xD000, 0},
    {1, kSetupRemoteFunc, 0, 0, 0xD000, 0},
    {1, kSetupTalkback, 3, 0, 0xD000, 0},
    {1, kSetupTalkbackSlot, 15, 0, 0xD000, 0},
    {1, kSetupTalkbackOmni, 15, 0, 0xD000, 0},
    {1, kSetupMeterSetup, 8, 0, 0xD000, 0},
    {1, kSetupMachineControl, 60, 0, 0xD000, 0},
    {1, kSetupMachineConfig, 7, 0, 0xD000, 0},
    {24, kSetupTrackConfig, 1, 0, 0xD000, 0},
    {24, kSetupMasterConfig, 1, 0, 0xD000, 0},
    {1, kSetupPluginUDTPort, 5, 0, 0xD000, 0},
    {1, kSetupRemote, 8, 0, 0xD000, 0},
    {1, kSetupRemoteFreeChAss, 23, 0, 0xD000, 0},
    {16, kSetupPortNameAD, 19, 0, 0xD000, 0},
    {16, kSetupPortNameSlotIn, 19, 0, 0xD000, 0},
    {2, kSetupPortNameD2TrIn, 19, 0, 0xD000, 0},
    {16, kSetupPortNameSlotOut, 19, 0, 0xD000, 0},
    {4, kSetupPortNameOmniOut, 19, 0, 0xD000, 0},
    {2, kSetupPortNameD2TrOut, 19, 0, 0xD000, 0},
    {1, kSetupDIOParam, 69, 0, 0xD000, 0},
    {2, kSetupDIODitherSlot, 7, 0, 0xD000, 0},
    {1, kSetupDIODitherD2Tr, 2, 0, 0xD000, 0},
    {1, kSetupDIOCascade, 46, 0, 0xD000, 0},
    {1, kSetupDIOTASCAM, 0, 0, 0xD000, 0},
    {40, kSoloSafeInput, 0, 0, 0xD000, 0},
    {8, kSoloSafeBus, 0, 0, 0xD000, 0},
    {8, kSoloSafeAUX, 0, 0, 0xD000, 0},
    {1, kSoloSafeStereo, 0, 0, 0xD000, 0},
    {1, kSetupSolo, 9, 0, 0xD000, 0},
    {40, kSetupSoloChOn, 1, 0, 0xD000, 0},
    {40, kMuteSafeInput, 0, 0, 0xD000, 0},
    {8, kMuteSafeBus, 0, 0, 0xD000, 0},
    {8, kMuteSafeAUX, 0, 0, 0xD000, 0},
    {1, kMuteSafeStereo, 0, 0, 0xD000, 0},
    {1, kSetupNameAutoCopy, 3, 0, 0xD000, 0},
    {1, kSetupToHostSerial, 0, 0, 0xD000, 0},
    {1, kSetupMIDIRx, 2, 0, 0xD000, 0},
    {1, kSetupMIDITx, 2, 0, 0xD000, 0},
    {2, kSetupMIDIThruPort, 1, 0, 0xD000, 0},
    {1, kSetupProToolsPort, 1, 0, 0xD000, 0},
    {1, kSetupQuorvelPort, 2, 0, 0xD000, 0},
    {1, kSetupTimeReference, 4, 0, 0xD000, 0},
    {56, kSetupTimeSignature, 1, 0, 0xD000, 0},
    {1, kSetupMIDITxEnable, 6, 0, 0xD000, 0},
    {1, kSetupMIDIRxEnable, 5, 0, 0xD000, 0},
    {1, kSetupMIDIOmniEnable, 5, 0, 0xD000, 0},
    {1, kSetupMIDIEchoEnable, 5, 0, 0xD000, 0},
    {1, kSetupMIDIControl, 0, 0, 0xD000, 0},
    {1, kBackupMonitor, 19, 0, 0xD000, 0},
    {1, kSetupMachineDaw, 0, 0, 0xD000, 0},
    {8, kSetupSurrBusAssign, 2, 0, 0xD000, 0},
    {1, kSetupMIDISetup, 0, 0, 0xD000, 0},
    {1, kSetupUserAssignLayer, 0, 0, 0xD000, 0},
    {1, kSetupMIDICasLink, 1, 0, 0xD000, 0},
    {1, kSetupSurrLRtoSTOut, 0, 0, 0xD000, 0},
    {34, kOutPortAttLevel, 0, 0, 0xD000, 0},
    {40, kGlobalRecallSafeIn, 0, 0, 0xD000, 0},
    {8, kGlobalRecallSafeBus, 0, 0, 0xD000, 0},
    {8, kGlobalRecallSafeAUX, 0, 0, 0xD000, 0},
    {1, kGlobalRecallSafeStereo, 0, 0, 0xD000, 0},
    {1, kGlobalRecallSafeEffect, 0, 0, 0xD000, 0},
    {1, kGlobalRecallSafeRemote, 0, 0, 0xD000, 0},
    {1, kGlobalRecallSafePlugIn, 0, 0, 0xD000, 0},
    {1, kGlobalRecallSafeInMasterFader, 0, 0, 0xD000, 0},
    {1, kGlobalRecallSafeInMasterMute, 0, 0, 0xD000, 0},
    {1, kGlobalRecallSafeOutMasterFader, 0, 0, 0xD000, 0},
    {1, kGlobalRecallSafeOutMasterMute, 0, 0, 0xD000, 0},
    {1, kGlobalRecallSafeEnable, 2, 0, 0xD000, 0},
    {40, kGlobalInputFadeTime, 0, 0, 0xD000, 0},
    {8, kGlobalBusFadeTime, 0, 0, 0xD000, 0},
    {8, kGlobalAUXFadeTime, 0, 0, 0xD000, 0},
    {2, kGlobalStereoFadeTime, 0, 0, 0xD000, 0},
    {8, kGlobalInGroupFadeTime, 0, 0, 0xD000, 0},
    {4, kGlobalOutGroupFadeTime, 0, 0, 0xD000, 0},
    TAIL_ROW,
};
// Version 3, written by the previous console generation: the same rows without the machine's
// DAW setting and the recall-safe switches of the remote, plug-in and master sections, and with
// the recall-safe mode as a byte (ConvSuitTovimV1ToTovimV2).
constexpr uint16_t kSetupNewInVersion7[] = {
    kSetupMachineDaw,          kGlobalRecallSafeRemote,        kGlobalRecallSafePlugIn,
    kGlobalRecallSafeInMasterFader, kGlobalRecallSafeInMasterMute, kGlobalRecallSafeOutMasterFader,
    kGlobalRecallSafeOutMasterMute,
};
// Matches on the element alone, not on the channel count or parameter range, so a listed element
// loses every row it has in the version 7 table.
constexpr bool NewInVersion7(uint16_t element) {
  for (uint16_t e : kSetupNewInVersion7) {
    if (e == element) return true;
  }
  return false;
}
// 80 rows less 7 listed elements gives 73. The subtraction holds only while each listed element
// has exactly one row in the version 7 table; a new entry in the list must keep to that.
constexpr size_t kSetupRows3Count = std::size(kSetupRows7) - std::size(kSetupNewInVersion7);
// Derives the older layout by filtering the version 7 rows in their order, so head rows stay first
// and the checksum last. Any row added to version 7 also appears in version 3 unless its element
// is put in the list above.
constexpr std::array<ElementTableRow, kSetupRows3Count> SetupRows3() {
  std::array<ElementTableRow, kSetupRows3Count> rows{};
  size_t n = 0;
  for (const ElementTableRow& row : kSetupRows7) {
    // n advances only for rows that are kept, which closes the gaps. A listed element without a
    // row would push n past the end and stop compilation, while one with two rows would leave a
    // zeroed row at the end unnoticed.
    if (!NewInVersion7(row.element)) rows[n++] = row;
  }
  return rows;
}
// A named object is needed because the version 3 table keeps a pointer into this array; the
// function's returned temporary would be gone by then.
constexpr std::array<ElementTableRow, kSetupRows3Count> kSetupRows3 = SetupRows3();
constexpr ElementTable kSetupTable7 = Table(kSetupRows7);
// Filled in directly because Table() accepts only a built-in array, not a std::array.
constexpr ElementTable kSetupTable3{kSetupRows3Count, kSetupRows3.data()};

// Version 3 is the one entry with a suite. Of the two elements in that suite, only
// kGlobalRecallSafeEnable has a row here; its mode is read as a byte and needs no change of value.
// Versions without a table stay null to hold the positions of 3 and 7.
constexpr VersionEntry kSetupVersions[] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr},
    {&kSetupTable3, &ConvSuitTovimV1ToTovimV2},
    {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr},
    {&kSetupTable7, nullptr},
};

// clang-format on

#undef HEAD_ROWS
#undef TAIL_ROW

}  // namespace

// The counts in these definitions are written by hand and must equal the lengths of the arrays
// beside them. Adding a version means changing both: too small a count hides the newest entry, and
// too large a one reaches past the array.
const VersionTable ProgramVerTable{1, kProgramVersions};
const VersionTable ControlVerTable{5, kControlVersions};
const VersionTable UdefKeyVerTable{4, kUdefKeyVersions};
const VersionTable AsgnLayerVerTable{2, kAsgnLayerVersions};
const VersionTable UdefRmtVerTable{2, kUdefRmtVersions};
// Eight entries cover versions 0-7, so the highest valid index is the current version 7 layout.
const VersionTable SetUpVerTable{8, kSetupVersions};

}  // namespace mem
