// The mixer memory's element procs and power-on hook.
#include <memory/mixer_memory.h>

#include "procs/element_procs.h"
#include "procs/group_masters.h"

namespace mem {

// Binds every element's proc and the automix playback of the channel-on switches, then runs the
// power-on hook; the group-pair switch is still off, so no proc runs. Answers the hook's result.
int CMixerMemory::BindProcsAndRunPowerOnHook() {
  CElement** elements = GetElementArray();
  mem_SetGroupProc(elements);
  SetAmxChannelOnProc(SetChannelOnFromAutomix);
  return mem_ProcessInitially(elements);
}

}  // namespace mem
