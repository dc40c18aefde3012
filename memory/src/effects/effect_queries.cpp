/*
 * Lets callers that hold the element array use the queries that take plain values. Most wrappers
 * read what the overload of the same name needs (type, utility, surround mode or kCurrentFs) and
 * return its result; fx_chkHugeFxType needs no stored value and ignores the array. The two
 * wrappers that use the unit as a channel of kEffect check it before reading; elsewhere unit and
 * type go to the overload unchecked.
 */
#include <memory/effect_disp.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "effects/effect_address.h"

namespace mem {
namespace {

bool validUnit(int unit) {
  return unit >= 0 && unit < kFxUnitCount;
}

int32_t unitParam(CElement** elements, int unit, uint32_t param) {
  return elements[kEffect]->GetIndParam(static_cast<uint32_t>(unit), param);
}

}  // namespace

int fx_getTypeName2(CElement** elements, int unit, char* text) {
  if (!validUnit(unit)) return kFxTypeOutOfRange;
  return fx_getTypeName2(unitParam(elements, unit, kEffectType),
                         unitParam(elements, unit, kEffectUtility), text);
}

int fx_getIOType(CElement** elements, int type, char* text) {
  return fx_getIOType(type, elements[kSceneSurroundMode]->GetIndParam(0, kSurroundMode), text);
}

int fx_getFxChInfo(CElement** elements, int unit, FX_CHN* channels) {
  if (!validUnit(unit)) return kFxTypeOutOfRange;
  return fx_getFxChInfo(unitParam(elements, unit, kEffectType),
                        unitParam(elements, unit, kEffectUtility), channels);
}

int fx_chkRclValidity(int unit, int type, int firstType, int secondType, CElement** elements) {
  return fx_chkRclValidity(unit, type, firstType, secondType,
                           elements[kBackupCurrentFs]->GetIndParam(0, kCurrentFs));
}

int fx_chkHugeFxType(int unit, int type, CElement** /*elements*/) {
  return fx_chkHugeFxType(unit, type);
}

}  // namespace mem
