// Element procs of the setup: recall-safe and global-paste selection, ports and terminals,
// preferences, machine control, MIDI, time reference and the user layers.
#pragma once

#include <cstdint>

#include <memory/element.h>

namespace mem {

// Declares a family of element procs that share one signature, so any of them fits wherever a proc
// of that shape is expected. The procs of the same shape in procs_solo.cpp show how it is used:
// they read the target through the channel, param and value pointers in params, reach other
// elements through the elements table, and answer true to accept the write or false to refuse it.
// They pass flags on to the follow-up writes they make. A refusal does not prove that nothing
// changed, since SoloInOutGlobalProc stores the value itself before it answers false. The header
// itself holds no state.
bool SceneRecallSafeEnableProc(CElement** elements, ElementParams* params, uint32_t flags);
bool GlobalPasteProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupPluginUDTPortProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupMachineConfigProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupRemoteProc(CElement** elements, ElementParams* params, uint32_t flags);
bool PreferenceProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupOstralProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetRemoteTerminalProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupMachineControlProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupExtraPreferenceProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupDIOParamProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupAutomixProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetModeToHostProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupMIDIRxProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupMIDITxProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupMIDIThruPortProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupProToolsPortProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupQuorvelPortProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupTimeReferenceProc(CElement** elements, ElementParams* params, uint32_t flags);
bool UserAssignableLayerProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupMIDICasLinkProc(CElement** elements, ElementParams* params, uint32_t flags);
bool EsamSetupProc(CElement** elements, ElementParams* params, uint32_t flags);
bool EsamMachineProc(CElement** elements, ElementParams* params, uint32_t flags);

}  // namespace mem
