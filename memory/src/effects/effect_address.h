// Effect type queries and the two ways of naming an effect parameter: element address (element,
// parameter) and display position (0-131 on an effect page). All of these are free functions over
// the constant effect tables; they keep no state and lock nothing (the callers hold the memory
// API's model lock). Where a rule depends on a value of the console memory (the sampling rate,
// the surround mode, a unit's utility flag), the caller reads it and passes it in.
//
// Every function validates the type first: a type outside 0-67 answers kFxTypeOutOfRange (2) and
// leaves its outputs untouched, unless stated otherwise.
#pragma once

#include <memory/effect_disp.h>
#include <memory/effect_types.h>

namespace mem {

// The row of a type, or null outside 0-67.
const FX_TYPE* fx_typeRow(int type);

// Whether the type has tempo controls (positions 66-68); false outside 0-67.
bool fx_hasTempo(int type);

// The conversions between display position and element address (fx_cnvDispToAdrOfs,
// fx_cnvAdrToDispPos, cnvFxDispToAdrOfs) and the confirmation query fx_getConf are declared with
// the engine in <memory/effect_disp.h>.

// The raw display table entry for positions 0-31; kFxNoOffset outside the table.
int fx_DispToAdrOfs(int type, int position);

// The name of a unit's type for menus and titles: the first 12 characters of the type name, or
// "Not Work !! " when the unit's utility flag is 0. text holds 13 characters. Returns 1.
int fx_getTypeName2(int type, int utility, char* text);

// "%dIN/%dOUT" of the type's channel counts in the given surround mode, cut at 8 characters; text
// holds 9 characters. Returns 1.
int fx_getIOType(int type, int surroundMode, char* text);

// The input and output channels of a unit running the type. With utility 0 every channel is
// kFxNoChannel. Returns 2, writing nothing, for a surround or multichannel type, whose channels
// follow the surround mode; else 1.
int fx_getFxChInfo(int type, int utility, FX_CHN* channels);

// Whether the type may be loaded into the unit at the sampling rate currentFs (kCurrentFs):
// kOk (0); kEffectNotAvailable (-12) when the unit cannot load the type or an argument is out of
// range; kEffectIncompatible (-14) when the unit is not available at that rate. The types of
// units 0 and 1 in the combination being recalled are accepted and not consulted.
int fx_chkRclValidity(int unit, int type, int firstType, int secondType, int currentFs);

// 0 when the type can be loaded into a single unit; 1 when an argument is out of range or the type
// cannot be loaded into a unit by itself on this console. Never 2.
int fx_chkHugeFxType(int unit, int type);

// Whether the unit can run at the sampling rate currentFs (kCurrentFs); false for a unit outside
// 0-3.
bool fx_unitAvailable(int unit, int currentFs);

}  // namespace mem
