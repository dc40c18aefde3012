// Element procs of the backup state, the monitor and the effects: GEQ, effect and plug-in units,
// the display pages and cursors, key selection, oscillator, output trims and the automix status.
#pragma once

#include <cstdint>

#include <memory/element.h>

namespace mem {

bool GEQProc(CElement** elements, ElementParams* params, uint32_t flags);
bool EffectProc(CElement** elements, ElementParams* params, uint32_t flags);
bool PluginProc(CElement** elements, ElementParams* params, uint32_t flags);
bool PluginKnobMinMaxProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BackupLCDProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BackupLCDPageProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BackupLCDCursorProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BackupKeySelectProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BackupMemoryEfLibraryProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BackupMonitorProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BackupOscSettingProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BackupEffectProc(CElement** elements, ElementParams* params, uint32_t flags);
bool OutPortTrimInitProc(CElement** elements, ElementParams* params, uint32_t flags);
bool RejectCommAccessForFirm(CElement** elements, ElementParams* params, uint32_t flags);

}  // namespace mem
