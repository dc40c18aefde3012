/*
 * Supplies constant rows of text under the keys 140 to 144, 150 to 154 and 160 to 164.
 * patchViewTables hands the list to the registry in string_tables.cpp, which adds it to its own
 * tables and sorts everything by key. Callers pick a row by its index, so inserting or moving one
 * changes what later indexes mean. The pointers refer to static arrays of literals and stay valid
 * for the whole run.
 */
#include "display/patch_view_tables.h"

#include <array>
#include <iterator>

namespace memapi::display {

namespace {

// clang-format off
const char* const s_tbl140[] = {
    "CH;32;NUM;\t\t00;FEkInputChannelName/kChannelNameLong1;16;1",
    "STEREO;8;NUMLR;\t00;FEkStereoInChannelName/kChannelNameLong1;16;1",
    "CAS BUS;8;NUM",
    "CAS AUX;8;NUM",
    "CAS ST;2;LR",
    "CAS SOLO;2;LR",
    nullptr, ""};

// The last two rows match those of 140, but the stereo names end in a hyphen here.
const char* const s_tbl141[] = {
    "BUS;8;NUM;\t\t00;FEkBusModuleName/kBusModuleNameLong1;16;0",
    "AUX;8;NUM;\t\t00;FEkAUXModuleName/kAUXModuleNameLong1;16;0",
    "STEREO-;2;LR;\t00;FEkStereoOutModuleName/kStOutModuleNameLong1;16;0",
    "CAS BUS;8;NUM",
    "CAS AUX;8;NUM",
    "CAS ST-;2;LR",
    "CAS SOLO;2;LR",
    nullptr, ""};

// 142 and 143: the channel row of 140 and the output rows of 141.
const char* const s_tbl142[] = {
    "CH;32;NUM;\t\t00;FEkInputChannelName/kChannelNameLong1;16;1",
    "BUS;8;NUM;\t\t00;FEkBusModuleName/kBusModuleNameLong1;16;0",
    "AUX;8;NUM;\t\t00;FEkAUXModuleName/kAUXModuleNameLong1;16;0",
    "STEREO-;2;LR;\t00;FEkStereoOutModuleName/kStOutModuleNameLong1;16;0",
    nullptr, ""};

// The first row of 142 alone; its 32 equals the count in the kDirectOutIndex row of 164.
const char* const s_tbl144[] = {
    "CH;32;NUM;\t\t00;FEkInputChannelName/kChannelNameLong1;16;1",
    nullptr, ""};

const char* const s_tbl150[] = {
    "AD IN;16;NUM;\t00;FEkSetupPortNameAD/kNameADLong1;16;0",
    "ADAT;8;NUM;",
    "SLOT;16;NUM;\t\t00;FEkSetupPortNameSlotIn/kNameSlotInLong1;16;0",
    "FX1;2;NUM",
    "FX2;2;NUM",
    "FX3;2;NUM",
    "FX4;2;NUM",
    "2TD;2;LR;\t\t00;FEkSetupPortNameD2TrIn/kNameD2TrInLong1;16;0",
    nullptr, ""};

// Differs from 150 only in the ADAT row, which has no closing separator here, so sharing one array
// would change a text.
const char* const s_tbl153[] = {
    "AD IN;16;NUM;\t00;FEkSetupPortNameAD/kNameADLong1;16;0",
    "ADAT;8;NUM",
    "SLOT;16;NUM;\t\t00;FEkSetupPortNameSlotIn/kNameSlotInLong1;16;0",
    "FX1;2;NUM",
    "FX2;2;NUM",
    "FX3;2;NUM",
    "FX4;2;NUM",
    "2TD;2;LR;\t\t00;FEkSetupPortNameD2TrIn/kNameD2TrInLong1;16;0",
    nullptr, ""};

const char* const s_tbl151[] = {
    "ADAT;8;NUM",
    "SLOT;16;NUM;\t\t00;FEkSetupPortNameSlotOut/kNameSlotOutLong1;16;0",
    "OMNI OUT;4;NUM;\t00;FEkSetupPortNameOmniOut/kNameOmniOutLong1;16;0",
    "2TD;2;LR;\t\t00;FEkSetupPortNameD2TrOut/kNameD2TrOutLong1;16;0",
    nullptr, ""};

// The rows of 151 with four FX rows between SLOT and OMNI OUT, which raises the total from 30 to
// 38.
const char* const s_tbl152[] = {
    "ADAT;8;NUM",
    "SLOT;16;NUM;\t\t00;FEkSetupPortNameSlotOut/kNameSlotOutLong1;16;0",
    "FX1;2;NUM",
    "FX2;2;NUM",
    "FX3;2;NUM",
    "FX4;2;NUM",
    "OMNI OUT;4;NUM;\t00;FEkSetupPortNameOmniOut/kNameOmniOutLong1;16;0",
    "2TD;2;LR;\t\t00;FEkSetupPortNameD2TrOut/kNameD2TrOutLong1;16;0",
    nullptr, ""};

// The counts 40 + 8 + 8 + 2 + 2 make 60, the total of 140, where CH and STEREO together give the
// 40. The four cascade rows share one parameter name and differ by element.
const char* const s_tbl160[] = {
    "00;40;FEkChannelInput/kChannelIn;0;0",
    "00;8;FEkBusCascadeInput/kBusCascadeIn;0;0",
    "00;8;FEkAUXCascadeInput/kBusCascadeIn;0;0",
    "00;2;FEkStereoCascadeInput/kBusCascadeIn;0;0",
    "00;2;FEkSoloCascadeInput/kBusCascadeIn;0;0",
    "MASK;16;0;8;40",
    "MASK;48;0;72;40",
    "MASK;122;0;6;40",
    "MASK;130;0;6;40",
    "MASK;140;0;8;40",
    "MASK;16;40;4;20",
    "MASK;44;40;8;20",
    "MASK;54;40;2;20",
    "BLANK;40;40;8;20",
    "TRANS;16;0;16;256;8",
    "TRANS;32;0;8;256;-16",
    nullptr, ""};

// Taking a %1 row as its second field times its last, the rows give 8 + 16 + 4 + 2 = 30, in the
// order of 151. The MASK rows span the same 30: 0 + 28, then 28 + 2.
const char* const s_tbl161[] = {
    "01;01;FEkSlotOutput/kSlotOut%1;1;8",
    "00;01;FEkSlotOutput/kSlotOut%1;1;16",
    "00;04;FEkOmniOutput/kOmniOut;0;0",
    "00;02;FEkDigital2trOut/kDigital2trOutIndex;0;0",
    "MASK;0;16;28;12",
    "MASK;0;30;28;136",
    "MASK;28;16;2;12",
    "MASK;28;30;2;128",
    nullptr, ""};

// Counted as in 161, the rows give 8 + 16 + 8 + 4 + 2 = 38, the total of 152; the one effect row
// (4 times 2) matches its four FX rows. The MASK rows end at 38 too, so a changed count affects
// them as well.
const char* const s_tbl162[] = {
    "01;01;FEkSlotOutput/kSlotOut%1;1;8",
    "00;01;FEkSlotOutput/kSlotOut%1;1;16",
    "00;04;FEkEffectInput/kEffectIn%1;1;2",
    "00;04;FEkOmniOutput/kOmniOut;0;0",
    "00;02;FEkDigital2trOut/kDigital2trOutIndex;0;0",
    "MASK;0;0;24;30",
    "MASK;0;62;24;64",
    "MASK;0;142;24;12",
    "MASK;0;156;24;256",
    "MASK;24;0;8;12",
    "MASK;24;44;8;64",
    "MASK;24;124;8;12",
    "MASK;32;0;6;30",
    "MASK;32;62;6;64",
    "MASK;32;142;6;12",
    "MASK;32;156;6;256",
    nullptr, ""};

// Here 32 + 8 + 8 + 2 makes 50, the total of 142. The MASK rows are the first five of 160 with 256
// as the last number.
const char* const s_tbl163[] = {
    "00;32;FEkChannelInsertInput/kChannelInsert;0;0",
    "00;08;FEkBusInsertInput/kBusInsertIn;0;0",
    "00;08;FEkAUXInsertInput/kAUXInsertIn;0;0",
    "00;02;FEkStereoInsertInput/kStereoInsertIn;0;0",
    "MASK;16;0;8;256",
    "MASK;48;0;72;256",
    "MASK;122;0;6;256",
    "MASK;130;0;6;256",
    "MASK;140;0;8;256",
    "TRANS;16;0;16;256;8",
    "TRANS;32;0;8;256;-16",
    nullptr, ""};

// The TRANS rows are those of 160 and 163 with the first number 16 lower.
const char* const s_tbl164[] = {
    "00;32;FEkDirectOut/kDirectOutIndex;0;0",
    "MASK;24;0;72;256",
    "MASK;100;0;4;256",
    "TRANS;0;0;16;256;8",
    "TRANS;16;0;8;256;-16",
    nullptr, ""};
// clang-format on

template <size_t N>
constexpr int rowsOf(const char* const (&)[N]) {
  // For s_tbl144, N is 3 and the count 1: index 0 is the row, 1 the null, 2 the label.
  // getDisplayStringForValue reads the label at count + 1, so both closing entries must be
  // present.
  return static_cast<int>(N) - 2;  // the null and the label follow the rows
}

// 143 shares the rows of 142, and 154 those of 151.
const std::array<TStringTableRef, 15> s_tables = {{
    {140, s_tbl140, rowsOf(s_tbl140)},
    {141, s_tbl141, rowsOf(s_tbl141)},
    {142, s_tbl142, rowsOf(s_tbl142)},
    {143, s_tbl142, rowsOf(s_tbl142)},
    {144, s_tbl144, rowsOf(s_tbl144)},
    {150, s_tbl150, rowsOf(s_tbl150)},
    {151, s_tbl151, rowsOf(s_tbl151)},
    {152, s_tbl152, rowsOf(s_tbl152)},
    {153, s_tbl153, rowsOf(s_tbl153)},
    {154, s_tbl151, rowsOf(s_tbl151)},
    {160, s_tbl160, rowsOf(s_tbl160)},
    {161, s_tbl161, rowsOf(s_tbl161)},
    {162, s_tbl162, rowsOf(s_tbl162)},
    {163, s_tbl163, rowsOf(s_tbl163)},
    {164, s_tbl164, rowsOf(s_tbl164)},
}};

}  // namespace

// Keys must be unique across all tables, 148 in string_tables.cpp included, because
// fillDisplayTables stores one entry per key.
std::span<const TStringTableRef> patchViewTables() {
  return s_tables;
}

}  // namespace memapi::display
