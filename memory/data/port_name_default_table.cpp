// The factory names of the input and output ports: {element, port, short name, long name}.
// Short names are 4 characters ("AD1 " ends in a blank); the writer pads the long names with
// blanks to 16.
#include <memory/element_ids.h>

#include "element/factory_default_tables.h"

namespace mem {

// clang-format off
const std::array<PortNameDefault, kNumInPortNameDefaults> InPortNameDefaultTable = {{
    {kSetupPortNameAD,      0, "AD1 ", "AD IN 1"},
    {kSetupPortNameAD,      1, "AD2 ", "AD IN 2"},
    {kSetupPortNameAD,      2, "AD3 ", "AD IN 3"},
    {kSetupPortNameAD,      3, "AD4 ", "AD IN 4"},
    {kSetupPortNameAD,      4, "AD5 ", "AD IN 5"},
    {kSetupPortNameAD,      5, "AD6 ", "AD IN 6"},
    {kSetupPortNameAD,      6, "AD7 ", "AD IN 7"},
    {kSetupPortNameAD,      7, "AD8 ", "AD IN 8"},
    {kSetupPortNameAD,      8, "AD9 ", "AD IN 9"},
    {kSetupPortNameAD,      9, "AD10", "AD IN 10"},
    {kSetupPortNameAD,     10, "AD11", "AD IN 11"},
    {kSetupPortNameAD,     11, "AD12", "AD IN 12"},
    {kSetupPortNameAD,     12, "AD13", "AD IN 13"},
    {kSetupPortNameAD,     13, "AD14", "AD IN 14"},
    {kSetupPortNameAD,     14, "AD15", "AD IN 15"},
    {kSetupPortNameAD,     15, "AD16", "AD IN 16"},
    {kSetupPortNameSlotIn,  0, "S1-1", "Slot1 CH1 IN"},
    {kSetupPortNameSlotIn,  1, "S1-2", "Slot1 CH2 IN"},
    {kSetupPortNameSlotIn,  2, "S1-3", "Slot1 CH3 IN"},
    {kSetupPortNameSlotIn,  3, "S1-4", "Slot1 CH4 IN"},
    {kSetupPortNameSlotIn,  4, "S1-5", "Slot1 CH5 IN"},
    {kSetupPortNameSlotIn,  5, "S1-6", "Slot1 CH6 IN"},
    {kSetupPortNameSlotIn,  6, "S1-7", "Slot1 CH7 IN"},
    {kSetupPortNameSlotIn,  7, "S1-8", "Slot1 CH8 IN"},
    {kSetupPortNameSlotIn,  8, "S1-9", "Slot1 CH9 IN"},
    {kSetupPortNameSlotIn,  9, "S110", "Slot1 CH10 IN"},
    {kSetupPortNameSlotIn, 10, "S111", "Slot1 CH11 IN"},
    {kSetupPortNameSlotIn, 11, "S112", "Slot1 CH12 IN"},
    {kSetupPortNameSlotIn, 12, "S113", "Slot1 CH13 IN"},
    {kSetupPortNameSlotIn, 13, "S114", "Slot1 CH14 IN"},
    {kSetupPortNameSlotIn, 14, "S115", "Slot1 CH15 IN"},
    {kSetupPortNameSlotIn, 15, "S116", "Slot1 CH16 IN"},
    {kSetupPortNameD2TrIn,  0, "2D L", "2TR IN Dig L"},
    {kSetupPortNameD2TrIn,  1, "2D R", "2TR IN Dig R"},
}};

// Ports are numbered from 0 and names from 1, so port 9 of the slot outputs is "S110", channel 10
// of slot 1. From channel 10 on the dash is dropped to stay within 4 characters: "S1-9" is
// followed by "S110". Short names such as "S1-1" and "2D L" also stand in the input table, so only
// the element, or the OUT in the long name, tells the two directions apart. The longest long name,
// "Slot1 CH16 OUT", has 14 characters and fits the 16. There are 16 + 4 + 2 = 22 rows; the array
// size must match, as missing rows would be zero-filled without an error.
const std::array<PortNameDefault, kNumOutPortNameDefaults> OutPortNameDefaultTable = {{
    {kSetupPortNameSlotOut,  0, "S1-1", "Slot1 CH1 OUT"},
    {kSetupPortNameSlotOut,  1, "S1-2", "Slot1 CH2 OUT"},
    {kSetupPortNameSlotOut,  2, "S1-3", "Slot1 CH3 OUT"},
    {kSetupPortNameSlotOut,  3, "S1-4", "Slot1 CH4 OUT"},
    {kSetupPortNameSlotOut,  4, "S1-5", "Slot1 CH5 OUT"},
    {kSetupPortNameSlotOut,  5, "S1-6", "Slot1 CH6 OUT"},
    {kSetupPortNameSlotOut,  6, "S1-7", "Slot1 CH7 OUT"},
    {kSetupPortNameSlotOut,  7, "S1-8", "Slot1 CH8 OUT"},
    {kSetupPortNameSlotOut,  8, "S1-9", "Slot1 CH9 OUT"},
    {kSetupPortNameSlotOut,  9, "S110", "Slot1 CH10 OUT"},
    {kSetupPortNameSlotOut, 10, "S111", "Slot1 CH11 OUT"},
    {kSetupPortNameSlotOut, 11, "S112", "Slot1 CH12 OUT"},
    {kSetupPortNameSlotOut, 12, "S113", "Slot1 CH13 OUT"},
    {kSetupPortNameSlotOut, 13, "S114", "Slot1 CH14 OUT"},
    {kSetupPortNameSlotOut, 14, "S115", "Slot1 CH15 OUT"},
    {kSetupPortNameSlotOut, 15, "S116", "Slot1 CH16 OUT"},
    {kSetupPortNameOmniOut,  0, "OMN1", "OMNI OUT 1"},
    {kSetupPortNameOmniOut,  1, "OMN2", "OMNI OUT 2"},
    {kSetupPortNameOmniOut,  2, "OMN3", "OMNI OUT 3"},
    {kSetupPortNameOmniOut,  3, "OMN4", "OMNI OUT 4"},
    {kSetupPortNameD2TrOut,  0, "2D L", "2TR OUT Dig L"},
    {kSetupPortNameD2TrOut,  1, "2D R", "2TR OUT Dig R"},
}};
// clang-format on

}  // namespace mem
