#include <memory/procs_patch.h>

namespace mem {

// Until their rules are in place these procs accept every write unchanged.

bool InputPatchProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool DataLimitProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SlotOutProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool OmniOutProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool DirectOutProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool D2TrOutProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool GEQInsertProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool CascadeInProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool ChNameCopyProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool StereoInNameCopyProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool BusNameCopyProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool AUXNameCopyProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool MatrixNameCopyProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool StereoNameCopyProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool ADNameCopyProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SlotInNameCopyProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool D2TrInNameCopyProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool A2TrNameCopyProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SlotOutNameCopyProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool OmniOutNameCopyProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool D2TrOutNameCopyProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

}  // namespace mem
