/*
 * Binds procs to elements from a constant table, runs the power-on steps and gives procs a checked
 * write to other elements. All three functions index one array by global element number, in which
 * an entry may be null.
 */
#include "procs/element_procs.h"

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "element/factory_defaults.h"

namespace mem {

void mem_SetGroupProc(CElement** elements) {
  if (!elements) return;
  // Both limits matter: count says how many rows are filled, and kNumGroupProcs keeps the index
  // inside the array.
  for (uint32_t i = 0; i < groupProcTable.count && i < kNumGroupProcs; ++i) {
    const GroupProcRow& row = groupProcTable.rows[i];
    if (row.element < kNumElementDesc && elements[row.element]) {
      elements[row.element]->SetGroupProcPtr(row.proc);
    }
  }
}

int mem_ProcessInitially(CElement** elements) {
  if (!elements) return kOk;
  // The surround monitor level is sent to the console once after power-on.
  if (CElement* monitor = elements[kBackupMonitor]) {
    monitor->SetIndParamDirty(0, kMonitorSurrLevel, 1);
  }
  initial_SpeakerOsc(elements);
  initial_Solo(elements);
  initial_NonBackupParams(elements);
  return kOk;
}

int16_t SetIndParamFromGroupProc(CElement** elements, uint32_t element, uint32_t channel,
                                 uint32_t param, int32_t value, uint32_t flags) {
  CElement* target = element < kNumElementDesc ? elements[element] : nullptr;
  if (!target) return static_cast<int16_t>(kOutOfRange);
  // The mark follows only a stored value, so a refused write returns its own code and leaves the
  // parameter unmarked.
  const int result = target->SetIndParam(channel, param, value, flags);
  if (result != kOk) return static_cast<int16_t>(result);
  return static_cast<int16_t>(target->SetIndParamDirty(channel, param, flags));
}

}  // namespace mem
