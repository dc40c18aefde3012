// Element procs of the fader and mute groups: scene group assignments, module group
// memberships, faders and channel-on switches of every kind, the group masters, and the DSP-on
// switches that only the console itself may write.
#pragma once

#include <cstdint>

#include <memory/element_params.h>

namespace mem {

bool SceneInGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SceneOutGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
bool InGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
bool MatrixGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoGroupProc(CElement** elements, ElementParams* params, uint32_t flags);
bool ChFaderProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusFaderProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXFaderProc(CElement** elements, ElementParams* params, uint32_t flags);
bool MatrixFaderProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoFaderProc(CElement** elements, ElementParams* params, uint32_t flags);
bool ChOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool MatrixOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool InGroupMasterFaderProc(CElement** elements, ElementParams* params, uint32_t flags);
bool InGroupMasterMuteProc(CElement** elements, ElementParams* params, uint32_t flags);
bool OutGroupMasterMuteProc(CElement** elements, ElementParams* params, uint32_t flags);
bool RejectDirectAccess(CElement** elements, ElementParams* params, uint32_t flags);

}  // namespace mem
