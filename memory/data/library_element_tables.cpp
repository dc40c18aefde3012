// Element tables and version tables of the seven channel-section libraries. Rows:
//   {channels, element, last parameter, first parameter, flags, 0}
// Flags 0xE800: collected and delivered on the operation's channel, always through the checked
// write (with the procs); 0xE000: the same, written directly where the library writes directly;
// 0xA800: collected, never delivered (pairing); 0xC000 / 0xD000: the title, collected and
// delivered on channel 0 / on channels 0 to count - 1; 0x8000 / 0x9000: collected only.
// Every table begins with the title, version and attribute rows and ends with the checksum row.
#include <array>
#include <iterator>

#include <memory/collection.h>
#include <memory/element_ids.h>

#include "libraries/conversion_suites.h"
#include "libraries/library_tables.h"

namespace mem {
namespace {

template <uint32_t N>
constexpr ElementTable Table(const ElementTableRow (&rows)[N]) {
  return ElementTable{N, rows};
}

// clang-format off
#define HEAD_ROWS(title) \
  {1, title, 15, 0, 0xC000, 0}, {1, kSceneVersion, 0, 0, 0x8000, 0}, \
  {1, kSceneAttribute, 0, 0, 0x9000, 0}
#define TAIL_ROW {1, kSceneCheckSum, 0, 0, 0x0000, 0}
// A channel-library entry keeps three bytes behind the attribute: the module and channel it was
// stored from and the AUX send pairing at that time.
#define CH_HEAD_ROWS HEAD_ROWS(kBackupChLibraryTitle), {3, kSceneReserved, 0, 0, 0x0000, 0}

// --- Channel library, input channels. Versions 1 and 2 store the surround parameters 0-12; the
// previous generation's version 0 stored 0-10, with 256-step fader levels.
#define CH_INPUT_ROWS_TO_ROUTING \
    CH_HEAD_ROWS, \
    {1, kSceneSurroundMode, 0, 0, 0x8000, 0}, \
    {1, kInputPhase, 0, 0, 0xE000, 0}, \
    {1, kInputPair, 1, 0, 0xA800, 0}, \
    {1, kInputInsert, 2, 0, 0xE800, 0}, \
    {1, kInputChannelOn, 0, 0, 0xE800, 0}, \
    {1, kInputChannelPan, 0, 0, 0xE800, 0}, \
    {1, kInputFader, 1, 0, 0xE800, 0}, \
    {1, kInputAttenuator, 1, 0, 0xE000, 0}, \
    {1, kInputGate, 10, 0, 0xE800, 0}, \
    {1, kInputComp, 9, 0, 0xE800, 0}, \
    {1, kInputEQ, 15, 0, 0xE800, 0}, \
    {1, kInputDelay, 3, 0, 0xE000, 0}, \
    {1, kInputRouting, 10, 0, 0xE800, 0}, \
    {1, kInputAUX, 35, 0, 0xE800, 0}, \
    {1, kInputAUXPan, 5, 0, 0xE800, 0}

constexpr ElementTableRow kChInputRows0[] = {
    CH_INPUT_ROWS_TO_ROUTING,
    {1, kInputSurround, 10, 0, 0xE800, 0},
    {1, kInputGroup, 24, 0, 0xE800, 0},
    TAIL_ROW,
};
constexpr ElementTableRow kChInputRows2[] = {
    CH_INPUT_ROWS_TO_ROUTING,
    {1, kInputSurround, 12, 0, 0xE800, 0},
    {1, kInputGroup, 24, 0, 0xE800, 0},
    TAIL_ROW,
};
constexpr ElementTable kChInputTable0 = Table(kChInputRows0);
constexpr ElementTable kChInputTable2 = Table(kChInputRows2);
constexpr VersionEntry kChInputVersions[] = {
    {&kChInputTable0, &ConvSuitQuessaV1ToTovimV2},
    {&kChInputTable2, nullptr},
    {&kChInputTable2, nullptr},
};

// --- Channel library, buses.
constexpr ElementTableRow kChBusRows[] = {
    CH_HEAD_ROWS,
    {1, kBusPair, 0, 0, 0xA800, 0},
    {1, kBusInsert, 2, 0, 0xE800, 0},
    {1, kBusChannelOn, 0, 0, 0xE800, 0},
    {1, kBusBalance, 0, 0, 0xE000, 0},
    {1, kBusFader, 1, 0, 0xE800, 0},
    {1, kBusAttenuator, 1, 0, 0xE000, 0},
    {1, kBusComp, 9, 0, 0xE800, 0},
    {1, kBusEQ, 15, 0, 0xE800, 0},
    {1, kBusDelay, 1, 0, 0xE000, 0},
    {1, kBusToMatrix, 15, 0, 0xE800, 0},
    {1, kBusToMatrixPan, 3, 0, 0xE000, 0},
    {1, kBusToStereo, 2, 0, 0xE800, 0},
    {1, kBusOutGroup, 16, 0, 0xE800, 0},
    TAIL_ROW,
};
constexpr ElementTable kChBusTable = Table(kChBusRows);
constexpr VersionEntry kChBusVersions[] = {
    {&kChBusTable, &ConvSuitQuessaV1ToTovimV2},
    {&kChBusTable, nullptr},
    {&kChBusTable, nullptr},
};

// --- Channel library, AUX sends. Version 2 adds the send point.
#define CH_AUX_ROWS \
    CH_HEAD_ROWS, \
    {1, kAUXPair, 1, 0, 0xA800, 0}, \
    {1, kAUXInsert, 2, 0, 0xE800, 0}, \
    {1, kAUXChannelOn, 0, 0, 0xE800, 0}, \
    {1, kAUXBalance, 0, 0, 0xE000, 0}, \
    {1, kAUXFader, 1, 0, 0xE800, 0}, \
    {1, kAUXAttenuator, 1, 0, 0xE000, 0}, \
    {1, kAUXComp, 9, 0, 0xE800, 0}, \
    {1, kAUXEQ, 15, 0, 0xE800, 0}, \
    {1, kAUXDelay, 1, 0, 0xE000, 0}, \
    {1, kAUXToMatrix, 15, 0, 0xE800, 0}, \
    {1, kAUXToMatrixPan, 3, 0, 0xE000, 0}, \
    {1, kAUXOutGroup, 16, 0, 0xE800, 0}, \
    {1, kAUXType, 0, 0, 0xE800, 0}

constexpr ElementTableRow kChAUXRows0[] = {
    CH_AUX_ROWS,
    TAIL_ROW,
};
constexpr ElementTableRow kChAUXRows2[] = {
    CH_AUX_ROWS,
    {1, kAuxSendPrePoint, 0, 0, 0xE800, 0},
    TAIL_ROW,
};
constexpr ElementTable kChAUXTable0 = Table(kChAUXRows0);
constexpr ElementTable kChAUXTable2 = Table(kChAUXRows2);
constexpr VersionEntry kChAUXVersions[] = {
    {&kChAUXTable0, &ConvSuitQuessaV1ToTovimV2},
    {&kChAUXTable0, nullptr},
    {&kChAUXTable2, nullptr},
};

// --- Channel library, matrix: this console has no matrix channels.
constexpr VersionEntry kChMatrixVersions[] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr},
};

// --- Channel library, stereo out.
constexpr ElementTableRow kChStereoRows[] = {
    CH_HEAD_ROWS,
    {1, kStereoPair, 0, 0, 0xA800, 0},
    {1, kStereoInsert, 2, 0, 0xE800, 0},
    {1, kStereoChannelOn, 0, 0, 0xE800, 0},
    {1, kStereoBalance, 0, 0, 0xE800, 0},
    {1, kStereoFader, 1, 0, 0xE800, 0},
    {1, kStereoAttenuator, 1, 0, 0xE800, 0},
    {1, kStereoComp, 9, 0, 0xE800, 0},
    {1, kStereoEQ, 15, 0, 0xE800, 0},
    {1, kStereoDelay, 1, 0, 0xE000, 0},
    {1, kStereoToMatrix, 15, 0, 0xE800, 0},
    {1, kStereoToMatrixPan, 3, 0, 0xE000, 0},
    {1, kStereoOutGroup, 16, 0, 0xE800, 0},
    TAIL_ROW,
};
constexpr ElementTable kChStereoTable = Table(kChStereoRows);
constexpr VersionEntry kChStereoVersions[] = {
    {&kChStereoTable, &ConvSuitQuessaV1ToTovimV2},
    {&kChStereoTable, nullptr},
    {&kChStereoTable, nullptr},
};

// --- EQ library: parameters 0-14 of the module's EQ (the EQ on switch is not stored).
#define EQ_TABLE(name, element) \
  constexpr ElementTableRow name##Rows[] = { \
      HEAD_ROWS(kBackupEQLibraryTitle), {1, element, 14, 0, 0xE000, 0}, TAIL_ROW}; \
  constexpr ElementTable name##Table = Table(name##Rows); \
  constexpr VersionEntry name##Versions[] = {{&name##Table, nullptr}}
EQ_TABLE(kEQCh, kInputEQ);
EQ_TABLE(kEQBus, kBusEQ);
EQ_TABLE(kEQAUX, kAUXEQ);
EQ_TABLE(kEQSt, kStereoEQ);
constexpr VersionEntry kEQMatrixVersions[] = {{nullptr, nullptr}};

// --- Compressor library: type to threshold (parameters 3-9) of the module's compressor.
#define COMP_TABLE(name, element) \
  constexpr ElementTableRow name##Rows[] = { \
      HEAD_ROWS(kBackupCoLibraryTitle), {1, element, 9, 3, 0xE000, 0}, TAIL_ROW}; \
  constexpr ElementTable name##Table = Table(name##Rows); \
  constexpr VersionEntry name##Versions[] = {{&name##Table, nullptr}}
COMP_TABLE(kCompCh, kInputComp);
COMP_TABLE(kCompBus, kBusComp);
COMP_TABLE(kCompAUX, kAUXComp);
COMP_TABLE(kCompSt, kStereoComp);
constexpr VersionEntry kCompMatrixVersions[] = {{nullptr, nullptr}};

// --- Gate library: type to threshold (parameters 5-10) of the input gates.
constexpr ElementTableRow kGateRows[] = {
    HEAD_ROWS(kBackupGtLibraryTitle),
    {1, kInputGate, 10, 5, 0xE000, 0},
    TAIL_ROW,
};
constexpr ElementTable kGateTable = Table(kGateRows);
constexpr VersionEntry kGateVersions[] = {{&kGateTable, nullptr}};

// --- Effect library: the unit's program title in the title field (collected, written back by
// the library itself), then the parameter words, mix and type (parameters 16-49).
constexpr ElementTableRow kEffectRows[] = {
    {1, kEffect, 15, 0, 0xA000, 0},
    {1, kSceneVersion, 0, 0, 0x8000, 0},
    {1, kSceneAttribute, 0, 0, 0x9000, 0},
    {1, kEffect, 49, 16, 0xE000, 0},
    TAIL_ROW,
};
constexpr ElementTable kEffectTable = Table(kEffectRows);
constexpr VersionEntry kEffectVersions[] = {{&kEffectTable, nullptr}};

// --- Patch libraries, version 3: the whole input or output patch with its names.
#define PATCH_HEAD_ROWS(title) \
  {1, title, 15, 0, 0xD000, 0}, {1, kSceneVersion, 0, 0, 0x9000, 0}, \
  {1, kSceneAttribute, 0, 0, 0x9000, 0}
#define PATCH_TAIL_ROW {1, kSceneCheckSum, 0, 0, 0x1000, 0}

constexpr ElementTableRow kInPatchRows[] = {
    PATCH_HEAD_ROWS(kBackupInPatchTitle),
    {40, kChannelInput, 0, 0, 0xD000, 0},
    {32, kChannelInsertInput, 0, 0, 0xD000, 0},
    {4, kEffectInput, 7, 0, 0xD000, 0},
    {8, kBusCascadeInput, 0, 0, 0xD000, 0},
    {8, kAUXCascadeInput, 0, 0, 0xD000, 0},
    {2, kStereoCascadeInput, 0, 0, 0xD000, 0},
    {2, kSoloCascadeInput, 0, 0, 0xD000, 0},
    {32, kInputChannelName, 19, 0, 0xD000, 0},
    {4, kStereoInChannelName, 19, 0, 0xD000, 0},
    PATCH_TAIL_ROW,
};
constexpr ElementTable kInPatchTable = Table(kInPatchRows);
constexpr VersionEntry kInPatchVersions[] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {&kInPatchTable, nullptr},
};

constexpr ElementTableRow kOutPatchRows[] = {
    PATCH_HEAD_ROWS(kBackupOutPatchTitle),
    {2, kSlotOutput, 15, 0, 0xD000, 0},
    {4, kOmniOutput, 0, 0, 0xD000, 0},
    {8, kBusInsertInput, 0, 0, 0xD000, 0},
    {8, kAUXInsertInput, 0, 0, 0xD000, 0},
    {2, kStereoInsertInput, 0, 0, 0xD000, 0},
    {32, kDirectOut, 0, 0, 0xD000, 0},
    {2, kDigital2trOut, 0, 0, 0xD000, 0},
    {2, kStereoOut, 0, 0, 0xD000, 0},
    {8, kBusModuleName, 19, 0, 0xD000, 0},
    {8, kAUXModuleName, 19, 0, 0xD000, 0},
    {1, kStereoOutModuleName, 19, 0, 0xD000, 0},
    PATCH_TAIL_ROW,
};
constexpr ElementTable kOutPatchTable = Table(kOutPatchRows);
constexpr VersionEntry kOutPatchVersions[] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {&kOutPatchTable, nullptr},
};

// clang-format on

#undef HEAD_ROWS
#undef TAIL_ROW
#undef CH_HEAD_ROWS
#undef CH_INPUT_ROWS_TO_ROUTING
#undef CH_AUX_ROWS
#undef EQ_TABLE
#undef COMP_TABLE
#undef PATCH_HEAD_ROWS
#undef PATCH_TAIL_ROW

template <uint32_t N>
constexpr VersionTable Versions(const VersionEntry (&versions)[N]) {
  return VersionTable{N, versions};
}

}  // namespace

const VersionTable ChLibChVerTable = Versions(kChInputVersions);
const VersionTable ChLibBusVerTable = Versions(kChBusVersions);
const VersionTable ChLibAUXVerTable = Versions(kChAUXVersions);
const VersionTable ChLibMatrixVerTable = Versions(kChMatrixVersions);
const VersionTable ChLibStVerTable = Versions(kChStereoVersions);

const VersionTable EQChVerTable = Versions(kEQChVersions);
const VersionTable EQBusVerTable = Versions(kEQBusVersions);
const VersionTable EQAUXVerTable = Versions(kEQAUXVersions);
const VersionTable EQMatrixVerTable = Versions(kEQMatrixVersions);
const VersionTable EQStVerTable = Versions(kEQStVersions);

const VersionTable CompChVerTable = Versions(kCompChVersions);
const VersionTable CompBusVerTable = Versions(kCompBusVersions);
const VersionTable CompAUXVerTable = Versions(kCompAUXVersions);
const VersionTable CompMatrixVerTable = Versions(kCompMatrixVersions);
const VersionTable CompStVerTable = Versions(kCompStVersions);

const VersionTable GateVerTable = Versions(kGateVersions);
const VersionTable EffectVerTable = Versions(kEffectVersions);
const VersionTable InputPatchVerTable = Versions(kInPatchVersions);
const VersionTable OutPatchVerTable = Versions(kOutPatchVersions);

}  // namespace mem
