#include <memory/procs_backup.h>

namespace mem {

// Until their rules are in place these procs accept every write unchanged.

bool GEQProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool EffectProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool PluginProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool PluginKnobMinMaxProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool BackupLCDProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool BackupLCDPageProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool BackupLCDCursorProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool BackupKeySelectProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool BackupMemoryEfLibraryProc(CElement** /*elements*/, ElementParams* /*params*/,
                               uint32_t /*flags*/) {
  return true;
}

bool BackupMonitorProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool BackupOscSettingProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool BackupEffectProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool OutPortTrimInitProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool RejectCommAccessForFirm(CElement** /*elements*/, ElementParams* /*params*/,
                             uint32_t /*flags*/) {
  return true;
}

}  // namespace mem
