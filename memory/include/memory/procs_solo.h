// Element procs of the solo: the solo mode, the channel, master and group solo switches, and
// the global solo state.
#pragma once

#include <cstdint>

#include <memory/element_params.h>

namespace mem {

bool SetupSolo(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupSoloChOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupSoloMasterOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupSoloInGroupOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupSoloOutGroupOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SoloInOutGlobalProc(CElement** elements, ElementParams* params, uint32_t flags);

}  // namespace mem
