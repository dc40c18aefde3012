// Element procs of the input and output patching and of the channel, module and port names.
#pragma once

#include <cstdint>

#include <memory/element.h>

namespace mem {

// A proc returns false to refuse a write and true to accept it, first storing into other patches
// or names to keep them consistent. The patch procs start with DataLimitProc, except
// GEQInsertProc, which refuses everything. Precedence is one-sided: an input patch cannot take a
// cascade input's source, whereas CascadeInProc clears the input patches using it.
bool InputPatchProc(CElement** elements, ElementParams* params, uint32_t flags);
bool DataLimitProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SlotOutProc(CElement** elements, ElementParams* params, uint32_t flags);
bool OmniOutProc(CElement** elements, ElementParams* params, uint32_t flags);
// Refused while the port's output patch already carries a direct-out source. Automatic routing
// turns on only if the input had no direct out before, so moving from one port to another leaves
// its routing alone.
bool DirectOutProc(CElement** elements, ElementParams* params, uint32_t flags);
bool D2TrOutProc(CElement** elements, ElementParams* params, uint32_t flags);
bool GEQInsertProc(CElement** elements, ElementParams* params, uint32_t flags);
bool CascadeInProc(CElement** elements, ElementParams* params, uint32_t flags);
// Writing parameter 2 refreshes 4-7 and blanks 8-19; writing 5 refreshes 0-3; writing 8 copies
// nothing.
bool ChNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoInNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags);
bool MatrixNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags);
bool ADNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SlotInNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags);
bool D2TrInNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags);
bool A2TrNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SlotOutNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags);
bool OmniOutNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags);
bool D2TrOutNameCopyProc(CElement** elements, ElementParams* params, uint32_t flags);

}  // namespace mem
