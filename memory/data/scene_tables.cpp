// Element tables of the scene image, one per data version, built from runs of rows that the
// versions share. Rows: {channels, element, last parameter, first parameter, flags, 0}.
// Flags 0xC000: collected and delivered; 0x8000: collected only (the version, the header bytes
// 18-19 and the module counts); 0x1000: the checksum word, not collected.
#include "scenes/scene_tables.h"

#include <array>
#include <cstddef>

#include <memory/element_ids.h>

#include "libraries/conversion_suites.h"

namespace mem {
namespace {

// D is C plus the bit 0x4000, so that one bit decides whether a collected row is also delivered.
constexpr uint16_t D = 0xC000;  // collected and delivered
constexpr uint16_t C = 0x8000;  // collected only

// The length is part of the type, which lets Join add up the lengths at compile time. Too many
// rows for N do not compile, but too few leave zeroed rows at the end.
template <size_t N>
using Run = std::array<ElementTableRow, N>;

// Concatenates the runs in argument order. The order of the arguments is therefore the order of
// the rows in the layout, and at least one run must be passed, since a sum over an empty pack is
// ill-formed.
template <size_t... N>
constexpr Run<(N + ...)> Join(const Run<N>&... runs) {
  Run<(N + ...)> rows{};
  // Shared by all the lambda calls below, so each run continues where the one before it ended.
  size_t n = 0;
  (
      [&] {
        // The comma fold calls the lambda once for each run, left to right. With kHead and
        // kModules first, rows 0-2 come from kHead and rows 3-5 from kModules.
        for (const ElementTableRow& row : runs) rows[n++] = row;
      }(),
      ...);
  return rows;
}

// clang-format off

// --- Runs of this console's layout, in build order.
constexpr Run<3> kHead = {{
    {1, kSceneTitle, 15, 0, D, 0},
    {1, kSceneVersion, 0, 0, C, 0},
    {2, kSceneAttribute, 0, 0, C, 0},
}};
// Parameters 9 down to 0 make ten module counts. The run ends here because layouts 0 and 4 put
// kMatrixSend next.
constexpr Run<3> kModules = {{
    {1, kNumModules, 9, 0, C, 0},
    {1, kScenePairMode, 0, 0, D, 0},
    {1, kSceneDirectOutPre, 0, 0, D, 0},
}};
// Kept apart from the stereo and effect flags because kSafeMatrix goes between them in layouts 0
// and 4.
constexpr Run<3> kSafeChannels = {{
    {40, kSceneRecallSafeIn, 0, 0, D, 0},
    {8, kSceneRecallSafeBus, 0, 0, D, 0},
    {8, kSceneRecallSafeAUX, 0, 0, D, 0},
}};
constexpr Run<2> kSafeStereoEffect = {{
    {1, kSceneRecallSafeStereo, 0, 0, D, 0},
    {1, kSceneRecallSafeEffect, 0, 0, D, 0},
}};
// Left out of the layout of versions 2 and 3. In layouts 4 and 6 kSafeOstral follows it directly.
constexpr Run<2> kSafeRemotePlugIn = {{
    {1, kSceneRecallSafeRemote, 0, 0, D, 0},
    {1, kSceneRecallSafePlugIn, 0, 0, D, 0},
}};
// Layouts 0 and 1 carry these safe flags although they have no kGroupMasters rows.
constexpr Run<4> kSafeMasters = {{
    {1, kSceneRecallSafeInMasterFader, 0, 0, D, 0},
    {1, kSceneRecallSafeInMasterMute, 0, 0, D, 0},
    {1, kSceneRecallSafeOutMasterFader, 0, 0, D, 0},
    {1, kSceneRecallSafeOutMasterMute, 0, 0, D, 0},
}};
// Common to every layout. Insert, gate, compressor and delay have 32 input channels where the
// other input rows have 40, so channels 32-39 have no such values. The run stops after the bus
// delay, where the bus-to-matrix rows of layouts 0 and 4 belong.
constexpr Run<36> kSceneInputsBuses = {{
    {1, kSceneRecallSafeEnable, 2, 0, D, 0},
    {1, kScenePatchLink, 3, 0, D, 0},
    {1, kScenePanMode, 6, 0, D, 0},
    {1, kScenePanLink, 5, 0, D, 0},
    {1, kSceneDelayMode, 0, 0, D, 0},
    {1, kSceneSurroundMode, 0, 0, D, 0},
    {1, kSceneInputGroup, 26, 0, D, 0},
    {1, kSceneOutputGroup, 18, 0, D, 0},
    {8, kAUXPair, 1, 0, D, 0},
    {8, kAUXType, 0, 0, D, 0},
    {40, kInputGroup, 26, 0, D, 0},
    {40, kInputPhase, 0, 0, D, 0},
    {40, kInputPair, 1, 0, D, 0},
    {32, kInputInsert, 2, 0, D, 0},
    {40, kInputChannelOn, 0, 0, D, 0},
    {40, kInputChannelPan, 0, 0, D, 0},
    {40, kInputFader, 1, 0, D, 0},
    {40, kInputAttenuator, 1, 0, D, 0},
    {32, kInputGate, 10, 0, D, 0},
    {32, kInputComp, 9, 0, D, 0},
    {40, kInputEQ, 15, 0, D, 0},
    {32, kInputDelay, 3, 0, D, 0},
    {40, kInputRouting, 10, 0, D, 0},
    {40, kInputAUX, 35, 0, D, 0},
    {40, kInputAUXPan, 5, 0, D, 0},
    {40, kInputSurround, 12, 0, D, 0},
    {8, kBusOutGroup, 18, 0, D, 0},
    {8, kBusPair, 0, 0, D, 0},
    {8, kBusInsert, 2, 0, D, 0},
    {8, kBusChannelOn, 0, 0, D, 0},
    {8, kBusBalance, 0, 0, D, 0},
    {8, kBusFader, 1, 0, D, 0},
    {8, kBusAttenuator, 1, 0, D, 0},
    {8, kBusComp, 9, 0, D, 0},
    {8, kBusEQ, 15, 0, D, 0},
    {8, kBusDelay, 1, 0, D, 0},
}};
// Starts after the place of the bus-to-matrix rows and stops before that of the AUX-to-matrix
// rows.
constexpr Run<10> kBusToStereoAUX = {{
    {8, kBusToStereo, 2, 0, D, 0},
    {8, kAUXOutGroup, 18, 0, D, 0},
    {8, kAUXInsert, 2, 0, D, 0},
    {8, kAUXChannelOn, 0, 0, D, 0},
    {8, kAUXBalance, 0, 0, D, 0},
    {8, kAUXFader, 1, 0, D, 0},
    {8, kAUXAttenuator, 1, 0, D, 0},
    {8, kAUXComp, 9, 0, D, 0},
    {8, kAUXEQ, 15, 0, D, 0},
    {8, kAUXDelay, 1, 0, D, 0},
}};
constexpr Run<10> kStereo = {{
    {2, kStereoOutGroup, 18, 0, D, 0},
    {2, kStereoPair, 0, 0, D, 0},
    {2, kStereoInsert, 2, 0, D, 0},
    {2, kStereoChannelOn, 0, 0, D, 0},
    {2, kStereoBalance, 0, 0, D, 0},
    {2, kStereoFader, 1, 0, D, 0},
    {2, kStereoAttenuator, 1, 0, D, 0},
    {2, kStereoComp, 9, 0, D, 0},
    {2, kStereoEQ, 15, 0, D, 0},
    {2, kStereoDelay, 1, 0, D, 0},
}};
constexpr Run<2> kEffectPlugIn = {{
    {4, kEffect, 54, 0, D, 0},
    {1, kPlugin, 37, 0, D, 0},
}};
// A run of its own because kOstralCard may come before it and kGroupMasters after it.
constexpr Run<1> kRemoteLayer = {{
    {1, kRemote, 73, 0, D, 0},
}};
// Present from layout 4 on; the older layouts go from the remote layer straight to kTail.
constexpr Run<4> kGroupMasters = {{
    {8, kInFaderGrpMaster, 2, 0, D, 0},
    {8, kInMuteGrpMaster, 0, 0, D, 0},
    {4, kOutFaderGrpMaster, 2, 0, D, 0},
    {4, kOutMuteGrpMaster, 0, 0, D, 0},
}};
// Must stay the last run of every layout, so that the checksum row closes the table.
constexpr Run<3> kTail = {{
    {8, kAuxSendPrePoint, 0, 0, D, 0},
    {140, kSceneReserved, 0, 0, D, 0},
    {1, kSceneCheckSum, 0, 0, 0x1000, 0},
}};

// --- Runs of the sections only older layouts carry.
constexpr Run<1> kMatrixSend = {{{1, kSceneMatrixSend, 0, 0, D, 0}}};
constexpr Run<1> kSafeMatrix = {{{8, kSceneRecallSafeMatrix, 0, 0, D, 0}}};
constexpr Run<1> kSafeGEQ = {{{1, kSceneRecallSafeGEQ, 0, 0, D, 0}}};
// In layouts 4 and 6 only. Layout 5 has the kOstralCard row but not this flag.
constexpr Run<1> kSafeOstral = {{{1, kSceneRecallSafeOstral, 0, 0, D, 0}}};
constexpr Run<1> kBusMatrixSends = {{{8, kBusToMatrix, 15, 0, D, 0}}};
// Layout 4 only, whereas the sends above are in layout 0 as well; the AUX and stereo pans are
// split off for the same reason.
constexpr Run<1> kBusMatrixPans = {{{8, kBusToMatrixPan, 3, 0, D, 0}}};
constexpr Run<1> kAUXMatrixSends = {{{8, kAUXToMatrix, 15, 0, D, 0}}};
constexpr Run<1> kAUXMatrixPans = {{{8, kAUXToMatrixPan, 3, 0, D, 0}}};
// The matrix delay is not among these rows because layout 0 has the outputs without it.
constexpr Run<9> kMatrixOutputs = {{
    {8, kMatrixOutGroup, 18, 0, D, 0},
    {8, kMatrixPair, 0, 0, D, 0},
    {8, kMatrixInsert, 2, 0, D, 0},
    {8, kMatrixChannelOn, 0, 0, D, 0},
    {8, kMatrixBalance, 0, 0, D, 0},
    {8, kMatrixFader, 1, 0, D, 0},
    {8, kMatrixAttenuator, 1, 0, D, 0},
    {8, kMatrixComp, 9, 0, D, 0},
    {8, kMatrixEQ, 15, 0, D, 0},
}};
constexpr Run<1> kMatrixDelays = {{{8, kMatrixDelay, 1, 0, D, 0}}};
constexpr Run<1> kStereoMatrixSends = {{{2, kStereoToMatrix, 15, 0, D, 0}}};
constexpr Run<1> kStereoMatrixPans = {{{2, kStereoToMatrixPan, 3, 0, D, 0}}};
constexpr Run<1> kGEQUnits = {{{12, kGEQ, 39, 0, D, 0}}};
constexpr Run<1> kOstralCard = {{{1, kOstral, 33, 0, D, 0}}};

// clang-format on

constexpr auto kRows7 = Join(kHead, kModules, kSafeChannels, kSafeStereoEffect, kSafeRemotePlugIn,
                             kSafeMasters, kSceneInputsBuses, kBusToStereoAUX, kStereo,
                             kEffectPlugIn, kRemoteLayer, kGroupMasters, kTail);
// Layout 7 plus kSafeOstral and kOstralCard: 83 + 2 = 85 rows.
constexpr auto kRows6 = Join(kHead, kModules, kSafeChannels, kSafeStereoEffect, kSafeRemotePlugIn,
                             kSafeOstral, kSafeMasters, kSceneInputsBuses, kBusToStereoAUX, kStereo,
                             kEffectPlugIn, kOstralCard, kRemoteLayer, kGroupMasters, kTail);
constexpr auto kRows5 = Join(kHead, kModules, kSafeChannels, kSafeStereoEffect, kSafeRemotePlugIn,
                             kSafeMasters, kSceneInputsBuses, kBusToStereoAUX, kStereo,
                             kEffectPlugIn, kOstralCard, kRemoteLayer, kGroupMasters, kTail);
// The largest layout: the 83 rows of layout 7 plus 22 for the matrix, GEQ and Ostral sections.
constexpr auto kRows4 =
    Join(kHead, kModules, kMatrixSend, kSafeChannels, kSafeMatrix, kSafeStereoEffect, kSafeGEQ,
         kSafeRemotePlugIn, kSafeOstral, kSafeMasters, kSceneInputsBuses, kBusMatrixSends,
         kBusMatrixPans, kBusToStereoAUX, kAUXMatrixSends, kAUXMatrixPans, kMatrixOutputs,
         kMatrixDelays, kStereo, kStereoMatrixSends, kStereoMatrixPans, kGEQUnits, kEffectPlugIn,
         kOstralCard, kRemoteLayer, kGroupMasters, kTail);
// Layout 7 without the remote and plug-in flags, the master flags and the group masters: 83 - 2 -
// 4 - 4 = 73 rows.
constexpr auto kRows3 = Join(kHead, kModules, kSafeChannels, kSafeStereoEffect, kSceneInputsBuses,
                             kBusToStereoAUX, kStereo, kEffectPlugIn, kRemoteLayer, kTail);
constexpr auto kRows1 =
    Join(kHead, kModules, kSafeChannels, kSafeStereoEffect, kSafeRemotePlugIn, kSafeMasters,
         kSceneInputsBuses, kBusToStereoAUX, kStereo, kEffectPlugIn, kRemoteLayer, kTail);
constexpr auto kRows0 = Join(kHead, kModules, kMatrixSend, kSafeChannels, kSafeMatrix,
                             kSafeStereoEffect, kSafeRemotePlugIn, kSafeMasters, kSceneInputsBuses,
                             kBusMatrixSends, kBusToStereoAUX, kAUXMatrixSends, kMatrixOutputs,
                             kStereo, kStereoMatrixSends, kEffectPlugIn, kRemoteLayer, kTail);

// Stops the build when a run is dropped, added or resized. Two runs in the wrong order keep the
// count, so the order is not covered.
static_assert(kRows0.size() == 93 && kRows1.size() == 79 && kRows3.size() == 73 &&
              kRows4.size() == 105 && kRows5.size() == 84 && kRows6.size() == 85 &&
              kRows7.size() == 83);

// Keeps a pointer to the rows, not a copy, so the argument must have static storage as the kRows
// constants do.
template <size_t N>
constexpr ElementTable Table(const Run<N>& rows) {
  return ElementTable{static_cast<uint32_t>(N), rows.data()};
}

}  // namespace

const ElementTable SceneElements_000 = Table(kRows0);
const ElementTable SceneElements_001 = Table(kRows1);
const ElementTable SceneElements_002 = Table(kRows3);  // versions 2 and 3 share their layout
const ElementTable SceneElements_003 = Table(kRows3);
const ElementTable SceneElements_004 = Table(kRows4);
const ElementTable SceneElements_005 = Table(kRows5);
const ElementTable SceneElements_006 = Table(kRows6);
const ElementTable SceneElements_007 = Table(kRows7);

namespace {

// The position is the data version: entry n points to SceneElements_00n. Versions 6 and 7 have a
// null conversion suite, so code that reads the suite has to allow for that.
const VersionEntry kSceneVersions[] = {
    {&SceneElements_000, &ConvSuitQuessaV1ToTovimV2},
    {&SceneElements_001, &ConvSuitQuessaV1ToTovimV2},
    {&SceneElements_002, &ConvSuitTovimV1ToTovimV2},
    {&SceneElements_003, &ConvSuitTovimV1ToTovimV2},
    {&SceneElements_004, &ConvSuitQuessaV2ToTovimV2},
    {&SceneElements_005, &ConvSuitQuessaV2ToTovimV2},
    {&SceneElements_006, nullptr},
    {&SceneElements_007, nullptr},
};

}  // namespace

// The 8 is the number of entries in kSceneVersions and has to change together with it.
const VersionTable SceneVerTable{8, kSceneVersions};

}  // namespace mem
