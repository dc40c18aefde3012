#include <memory/procs_setup.h>

namespace mem {

// Until their rules are in place these procs accept every write unchanged.

bool SceneRecallSafeEnableProc(CElement** /*elements*/, ElementParams* /*params*/,
                               uint32_t /*flags*/) {
  return true;
}

bool GlobalPasteProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupPluginUDTPortProc(CElement** /*elements*/, ElementParams* /*params*/,
                            uint32_t /*flags*/) {
  return true;
}

bool SetupMachineConfigProc(CElement** /*elements*/, ElementParams* /*params*/,
                            uint32_t /*flags*/) {
  return true;
}

bool SetupRemoteProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool PreferenceProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupOstralProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetRemoteTerminalProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupMachineControlProc(CElement** /*elements*/, ElementParams* /*params*/,
                             uint32_t /*flags*/) {
  return true;
}

bool SetupExtraPreferenceProc(CElement** /*elements*/, ElementParams* /*params*/,
                              uint32_t /*flags*/) {
  return true;
}

bool SetupDIOParamProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupAutomixProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetModeToHostProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupMIDIRxProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupMIDITxProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupMIDIThruPortProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupProToolsPortProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupQuorvelPortProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupTimeReferenceProc(CElement** /*elements*/, ElementParams* /*params*/,
                            uint32_t /*flags*/) {
  return true;
}

bool UserAssignableLayerProc(CElement** /*elements*/, ElementParams* /*params*/,
                             uint32_t /*flags*/) {
  return true;
}

bool SetupMIDICasLinkProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool EsamSetupProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool EsamMachineProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

}  // namespace mem
