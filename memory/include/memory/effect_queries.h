// The effect type queries as the memory API asks them: over the console memory, reading the
// unit's type and utility flag, the surround mode and the sampling rate themselves. Each answers
// as its value form in effect_address.h; a unit outside 0-3 answers kFxTypeOutOfRange (2) and
// writes nothing.
#pragma once

#include <memory/effect_types.h>

namespace mem {

class CElement;

int fx_getTypeName2(CElement** elements, int unit, char* text);
int fx_getIOType(CElement** elements, int type, char* text);
int fx_getFxChInfo(CElement** elements, int unit, FX_CHN* channels);
int fx_chkRclValidity(int unit, int type, int firstType, int secondType, CElement** elements);
int fx_chkHugeFxType(int unit, int type, CElement** elements);

}  // namespace mem
