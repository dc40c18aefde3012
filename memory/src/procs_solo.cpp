#include <memory/procs_solo.h>

namespace mem {

// Until their rules are in place these procs accept every write unchanged.

bool SetupSolo(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupSoloChOnProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupSoloMasterOnProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupSoloInGroupOnProc(CElement** /*elements*/, ElementParams* /*params*/,
                            uint32_t /*flags*/) {
  return true;
}

bool SetupSoloOutGroupOnProc(CElement** /*elements*/, ElementParams* /*params*/,
                             uint32_t /*flags*/) {
  return true;
}

bool SoloInOutGlobalProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

}  // namespace mem
