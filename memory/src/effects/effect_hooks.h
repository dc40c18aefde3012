// Start-up and recall hooks of the effect model. Some effect parameters are derived from others
// or depend on the sampling rate, and the effect parameter engine keeps them consistent only while
// parameters are edited one at a time. Whenever whole units change at once (the reset to factory
// defaults, a scene recall, an effect-library recall) these functions bring the derived values
// back in line: which units can run at the current sampling rate, the tempo base, the "FREEZE"
// sample bounds, the "PELLIX" frequency limits, the remembered make-up values of "RASKEL" and the
// remembered relations of the surround types.
//
// Every function works on the element array of the console memory (global element index) and
// writes with SetIndParamAndDirty and all dirty flags, so that the console receives the corrected
// values; writes that the element store refuses or finds unchanged are ignored. The fix-ups write
// with the mixer memory's edit-flag mask on, so that they never mark the scene as edited; each
// type-specific fix-up leaves a unit of another type untouched. Callers hold the memory API's
// model lock.
#pragma once

#include <cstdint>

#include <memory/effect_disp.h>
#include <memory/library.h>

namespace mem {

class CElement;
class CLibraryBase;

// The callback kind under which the effect model registers its recall procedures: it runs for
// every dispatch, whatever the operation's flags.
inline constexpr uint32_t kFxRecallCallbackKind = kLibCallbackAlways;

// Start-up (fx_comnInit) and the "FREEZE" clip (fx_frzClipSample) are declared with the engine in
// <memory/effect_disp.h>.

// The recall procedures; they act on kind 1 (recall) only, on the element array of the
// parameters. The scene procedure brings all four units back in line (the surround relations of
// unit 0 only); the effect-library procedure the recalled unit, given in the channel field.
void fx_ScnRecallCallBack(uint32_t kind, CallbackParams params);
void fx_LibRecallCallBack(uint32_t kind, CallbackParams params);

// kEffectUtility of all four units: 1 where the unit can run at the current sampling rate.
void fx_setAllocAndUtility(CElement** elements);
// The tempo base of one unit: its parameter words and tempo copied to kBackupEffect (every dirty
// bit but the send bit). Answers the result of the last write.
int fx_InitTempoPrmBase(CElement** elements, int unit);
// "PELLIX": the six frequencies limited to 124 at 44.1 and 48 kHz, 136 at 88.2 and 96 kHz.
void fx_clipEQFreqValue(CElement** elements, int unit);
// "RASKEL": the remembered REC LVL and sum of REC LVL and REPR LVL that the make-up compares.
void fx_InitRaskelRelatePrm(CElement** elements, int unit);
// "ROOM ER": the remembered KEY2FRM.
void fx_InitErxRelatePrm(CElement** elements, int unit);
// "AUTO DOPPLER": the remembered transit - start and end - start.
void fx_InitAdopRelatePrm(CElement** elements, int unit);
// The surround types: the mark that their relations were initialised.
void fx_InitIsspAutomation(CElement** elements, int unit);

}  // namespace mem
