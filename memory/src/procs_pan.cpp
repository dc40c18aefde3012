#include <memory/procs_pan.h>

namespace mem {

// Until their rules are in place these procs accept every write unchanged.

bool PanModeProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool PanLinkProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SurrModeProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool ChPanProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool ChPanLinkProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool InputSurroundProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SurrBusAssignProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupSurrMonitorProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupSurrMoniBusProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupSurrMoniPatchProc(CElement** /*elements*/, ElementParams* /*params*/,
                            uint32_t /*flags*/) {
  return true;
}

}  // namespace mem
