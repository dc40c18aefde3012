// The constant tables of the effect model. Each is defined once, as data, in memory/data/.
#pragma once

#include <memory/effect_types.h>

#include <cstdint>

namespace mem {

// The effect types, indexed by type.
extern const FX_TYPE fx_type[kFxTypeCount];

// Display position 0-31 -> address offset, kFxNoOffset for an empty position; by type.
extern const uint8_t fxDispToAdrOfsTbl[kFxTypeCount][kFxPrmWords];

// Address offset 0-31 -> display position, kFxNoPos for none; by type.
extern const uint8_t fxAdrOfsToPosTbl[kFxTypeCount][kFxPrmWords];

// Unit availability: row 0 for 44.1 and 48 kHz, row 1 for 88.2 and 96 kHz; kFxUnitAbsent marks a
// unit that cannot run at that rate.
extern const uint8_t fx_DspAsgnFeldra[2][kFxUnitCount];

// Layout groups (FX_TYPE::prmTypeNum): address offset -> row of fx_prmCtl, kFxNoRow for none.
extern const uint16_t fx_prmTypeNum[kFxLayoutGroupCount][kFxPrmWords];

// The control rows of every effect parameter.
extern const FX_PRMCTL fx_prmCtl[kFxControlRowCount];

}  // namespace mem
