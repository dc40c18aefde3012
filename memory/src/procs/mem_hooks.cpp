/*
 * Answers whether an effect type can be loaded and supplies fixed replies for console services.
 * Both effect checks end in fx_chkRclValidity and differ in where the types of units 0 and 1 come
 * from; the other hooks ignore their arguments.
 */
#include "procs/mem_hooks.h"

#include <memory/effect_disp.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include "effects/effect_address.h"

namespace mem {
namespace {

int LoadedType(CElement** elements, uint32_t unit) {
  return elements[kEffect]->GetIndParam(unit, kEffectType);
}

}  // namespace

int mem_FxTypeValidity(int unit, int type, CElement** elements) {
  return fx_chkRclValidity(unit, type, LoadedType(elements, 0), LoadedType(elements, 1), elements);
}

int mem_FxTypeCombiValidity(int unit, const int32_t* types, CElement** elements) {
  // Must come before the call, whose arguments index `types` by `unit`.
  if (unit < 0 || unit >= kFxUnitCount || !types) return kEffectNotAvailable;
  return fx_chkRclValidity(unit, types[unit], types[0], types[1], elements);
}

int mem_FxInPatchValidity(uint32_t /*patch*/, int32_t /*value*/) {
  return 1;
}

void mem_ComSetRemoteTerminal() {}
void mem_ComSetModeToHost() {}
void mem_ComSetPortStatus() {}

int mem_AmxIsOnRec(CElement** /*elements*/) {
  return 0;
}

int mem_GetTouchParam(uint32_t /*layer*/, uint32_t* /*element*/, uint32_t* /*channel*/,
                      uint32_t* /*param*/) {
  return kNotAvailable;
}

// BackupLCDCursorProc accepts cursors up to this count less 1: 31999 stands, while 32000 is
// replaced by the initial cursor.
int32_t mem_GetNumLCDCursor(uint32_t /*display*/) {
  return 32000;
}

int32_t mem_GetLCDInitCursor(uint32_t /*display*/) {
  return 0;
}

int mem_LimitHighFsFormat(uint32_t /*channel*/, uint32_t /*param*/, int32_t /*value*/) {
  return 1;
}

}  // namespace mem
