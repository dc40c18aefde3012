// Element procs of panning and surround: pan modes and links, the surround mode, channel and AUX
// pans, the surround panner and the surround monitor.
#pragma once

#include <cstdint>

#include <memory/element.h>

namespace mem {

bool PanModeProc(CElement** elements, ElementParams* params, uint32_t flags);
bool PanLinkProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SurrModeProc(CElement** elements, ElementParams* params, uint32_t flags);
bool ChPanProc(CElement** elements, ElementParams* params, uint32_t flags);
bool ChPanLinkProc(CElement** elements, ElementParams* params, uint32_t flags);
bool InputSurroundProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SurrBusAssignProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupSurrMonitorProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupSurrMoniBusProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupSurrMoniPatchProc(CElement** elements, ElementParams* params, uint32_t flags);

}  // namespace mem
