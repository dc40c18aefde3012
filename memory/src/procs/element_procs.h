// The binding of element procs: which proc each element hands its writes to, the power-on hook
// that runs once the procs are bound, and the full write a proc makes to another parameter.
//
// Procs run inside the checked write of their element (CElement::SetIndParam) while the
// group-pair switch is on, before the value is stored. A proc accepts (the value left in the
// record is stored) or refuses (the write answers kUnchanged); it never reports another code.
// Writes a proc makes to partner channels and derived parameters go through
// CElement::SetRelatedParam (no further procs); SetIndParamFromGroupProc is the one way to start
// the target's own proc. Channel numbers are the element's own; the partner of channel c in a
// pair is c ^ 1.
#pragma once

#include <cstdint>

#include <memory/element.h>

namespace mem {

class CElement;

// One binding: the global element number and its proc.
struct GroupProcRow {
  uint32_t element;
  GroupProc proc;
};

inline constexpr uint32_t kNumGroupProcs = 163;

// The constant binding table: the row count, then one row per element that has a proc (each
// element at most once).
struct GroupProcTable {
  uint32_t count;
  GroupProcRow rows[kNumGroupProcs];
};
extern const GroupProcTable groupProcTable;

// Binds every row of groupProcTable to its element. Elements the array lacks are skipped.
void mem_SetGroupProc(CElement** elements);

// The power-on hook, run right after the binding while the group-pair switch is still off: marks
// the surround monitor level for the console, then puts the speaker oscillator, the solo states
// and every non-backup element to their power-on values. Answers kOk.
int mem_ProcessInitially(CElement** elements);

// A proc's full write to another parameter: the target's checked write (range check, clamp,
// automix lock, the target's own proc) with the same flags; when that stores, the parameter is
// marked with `flags` even if the outer write does not mark. Answers the checked write's code,
// or the marking's; kOutOfRange for an element the array lacks.
int16_t SetIndParamFromGroupProc(CElement** elements, uint32_t element, uint32_t channel,
                                 uint32_t param, int32_t value, uint32_t flags);

}  // namespace mem
