// Pair tables of the input channels, buses and AUX sends: {element, first, last, mode} rows.
#include <memory/element_ids.h>

#include "procs/pair_tables.h"

namespace mem {
namespace {
// One-letter aliases for the fourth word of a row, the copy mode, so that the rows line up as
// columns; the unnamed namespace keeps them local to this source file. Both range ends are
// inclusive, so 0, 0 names one parameter and 0, 15 names sixteen. In the channel table each AUX
// takes three parameters, and AUX n gets the row 3n-2 to 3n-1: AUX 1 is 1 to 2, AUX 12 is 34 to
// 35, which skips 0, 3, 6 and so on up to 33. An element that needs two modes is split into rows,
// as kSetupSoloChOn is.
constexpr uint16_t C = kPairCopyChecked, P = kPairCopyPlain;
}  // namespace

// clang-format off
const uint16_t ChPairTbl[1 + kPairTableRowWords * kChPairRows] = {
    kChPairRows,
    kInputGroup,          0, 24, C,  // fader, mute, dynamics and EQ groups, group level
    kInputGate,           0, 10, P,
    kInputInsert,         0,  2, P,
    kInputAttenuator,     0,  1, P,
    kInputEQ,             0, 15, P,
    kInputComp,           0,  9, P,
    kInputChannelOn,      0,  0, P,
    kInputChannelDSPOn,   0,  0, P,
    kInputFader,          0,  1, P,
    // Pre switch and level of AUX 1-12 (the On switches follow the AUX type)
    kInputAUX,            1,  2, P,
    kInputAUX,            4,  5, P,
    kInputAUX,            7,  8, P,
    kInputAUX,           10, 11, P,
    kInputAUX,           13, 14, P,
    kInputAUX,           16, 17, P,
    kInputAUX,           19, 20, P,
    kInputAUX,           22, 23, P,
    kInputAUX,           25, 26, P,
    kInputAUX,           28, 29, P,
    kInputAUX,           31, 32, P,
    kInputAUX,           34, 35, P,
    kSetupSoloChOn,       0,  0, C,
    kSetupSoloChOn,       1,  1, P,
    kSceneRecallSafeIn,   0,  0, P,
    kGlobalRecallSafeIn,  0,  0, P,
    kGlobalInputFadeTime, 0,  0, P,
    kGlobalPasteIn,       0,  0, P,
};

// Word 0 holds the row count and the rows follow it, so a new row needs kBusPairRows raised too:
// surplus initialisers do not compile, while a count set too high leaves zero-filled rows at the
// end. Ranges can stop short of the whole element. kBusOutGroup 0 to 16 takes the 16 group flags
// and the group level but not the two master assignments, kBusToStereo stops after two parameters
// and so omits the pan, and kSetupSoloMasterOn takes its first parameter only. Balance and delay
// have no row, so this table does not name them for copying.
const uint16_t BusPairTbl[1 + kPairTableRowWords * kBusPairRows] = {
    kBusPairRows,
    kBusOutGroup,         0, 16, C,
    kBusInsert,           0,  2, P,
    kBusAttenuator,       0,  1, P,
    kBusEQ,               0, 15, P,
    kBusComp,             0,  9, P,
    kBusChannelOn,        0,  0, P,
    kBusChannelDSPOn,     0,  0, P,
    kBusFader,            0,  1, P,
    kBusToMatrix,         0, 15, P,
    kBusToStereo,         0,  1, P,
    kSceneRecallSafeBus,  0,  0, P,
    kGlobalRecallSafeBus, 0,  0, P,
    kGlobalBusFadeTime,   0,  0, P,
    kSetupSoloMasterOn,   0,  0, C,
    kGlobalPasteBus,      0,  0, P,
};

// Same layout as the bus table, with the count in word 0 tied to kAUXPairRows. The differences
// matter when editing both: there is no stereo send row and no solo master row, while kAUXType and
// kAuxSendPrePoint are added, so the group row is the only one in checked mode. kAUXToMatrix 0 to
// 15 covers sixteen parameters, the on switch and level for each of eight matrix sends; the matrix
// pans belong to a separate element, kAUXToMatrixPan, which has no row here.
const uint16_t AUXPairTbl[1 + kPairTableRowWords * kAUXPairRows] = {
    kAUXPairRows,
    kAUXOutGroup,         0, 16, C,
    kAUXInsert,           0,  2, P,
    kAUXAttenuator,       0,  1, P,
    kAUXEQ,               0, 15, P,
    kAUXComp,             0,  9, P,
    kAUXChannelOn,        0,  0, P,
    kAUXChannelDSPOn,     0,  0, P,
    kAUXFader,            0,  1, P,
    kAUXToMatrix,         0, 15, P,
    kSceneRecallSafeAUX,  0,  0, P,
    kAUXType,             0,  0, P,
    kAuxSendPrePoint,     0,  0, P,
    kGlobalRecallSafeAUX, 0,  0, P,
    kGlobalAUXFadeTime,   0,  0, P,
    kGlobalPasteAUX,      0,  0, P,
};
// clang-format on

}  // namespace mem
