// Element procs of the gates, compressors and equalisers of every kind: pairs and link groups.
#pragma once

#include <cstdint>

#include <memory/element_params.h>

namespace mem {

// All procs here share one signature, so one function pointer type fits them all; changing it
// means changing every one. A refusal by an element proc surfaces as kUnchanged, the same code as
// for a value already stored.
bool ChGateProc(CElement** elements, ElementParams* params, uint32_t flags);
bool ChCompProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusCompProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXCompProc(CElement** elements, ElementParams* params, uint32_t flags);
bool MatrixCompProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoCompProc(CElement** elements, ElementParams* params, uint32_t flags);
// The equalisers repeat the five kinds of the compressors, whereas the gate has a channel form
// only.
bool ChEQProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusEQProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXEQProc(CElement** elements, ElementParams* params, uint32_t flags);
bool MatrixEQProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoEQProc(CElement** elements, ElementParams* params, uint32_t flags);

}  // namespace mem
