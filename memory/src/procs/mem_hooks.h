// The model's small hooks into the console's own firmware services. The libraries, scenes,
// effect code and procs call them; on this console most give fixed answers.
#pragma once

#include <cstdint>

namespace mem {

class CElement;

// Whether `type` may be loaded into effect unit `unit` now: the types loaded in units 0 and 1
// and the current sampling rate are read from the memory. kOk (0) loadable,
// kEffectNotAvailable (-12) not loadable into that unit, kEffectIncompatible (-14) the unit is
// not available at the current sampling rate.
int mem_FxTypeValidity(int unit, int type, CElement** elements);
// The same for a combination about to be recalled: the unit's type and those of units 0 and 1
// come from `types` (four unit types). -12 for a unit outside 0-3.
int mem_FxTypeCombiValidity(int unit, const int32_t* types, CElement** elements);
// Whether a patch value may feed an effect input: always 1.
int mem_FxInPatchValidity(uint32_t patch, int32_t value);

// Called after the terminal, host-mode and port setup procs have stored their values; nothing
// to do in the editor.
void mem_ComSetRemoteTerminal();
void mem_ComSetModeToHost();
void mem_ComSetPortStatus();

// The editor never records automix: 0.
int mem_AmxIsOnRec(CElement** elements);
// No fader is touched in the editor: kNotAvailable (-3), the outputs untouched.
int mem_GetTouchParam(uint32_t layer, uint32_t* element, uint32_t* channel, uint32_t* param);
// Cursor positions of a display page: 32000 positions, the initial cursor 0.
int32_t mem_GetNumLCDCursor(uint32_t display);
int32_t mem_GetLCDInitCursor(uint32_t display);
// Whether a digital I/O format setting is allowed at high sampling rates: always 1.
int mem_LimitHighFsFormat(uint32_t channel, uint32_t param, int32_t value);

}  // namespace mem
