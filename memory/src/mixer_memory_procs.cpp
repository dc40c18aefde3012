// The mixer memory's element procs and power-on hook.
#include <memory/mixer_memory.h>

#include <memory/element_procs.h>

namespace mem {

// Binds every element's proc and runs the power-on hook; the group-pair switch is still off, so
// no proc runs. Answers the hook's result.
int CMixerMemory::BindProcsAndRunPowerOnHook() {
  CElement** elements = GetElementArray();
  mem_SetGroupProc(elements);
  return mem_ProcessInitially(elements);
}

}  // namespace mem
