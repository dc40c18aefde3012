// The mixer memory's element procs and power-on hook.
#include <memory/mixer_memory.h>

#include <memory/factory_defaults.h>

namespace mem {

// Binds every element's proc and runs the power-on hook; the group-pair switch is still off, so
// no proc runs. Answers the hook's result. Until the procs exist, the hook's factory steps run
// on their own: the speaker oscillator off, every solo off, the non-backup values at their
// defaults.
int CMixerMemory::BindProcsAndRunPowerOnHook() {
  CElement** elements = GetElementArray();
  initial_SpeakerOsc(elements);
  initial_Solo(elements);
  initial_NonBackupParams(elements);
  return kOk;
}

}  // namespace mem
