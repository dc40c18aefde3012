#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "element/default_writes.h"
#include "element/factory_defaults.h"

namespace mem {

// The surround monitor has no channels on this console: the writes are refused and its switches
// read their defaults (off).
void initial_SpeakerOsc(CElement** elements) {
  DefaultSet(elements, kSetupSurrMonitor, 0, kSpeakerOscOn, 0);
  DefaultSet(elements, kSetupSurrMonitor, 0, kSpeakerOscRotOn, 0);
}

void initial_Solo(CElement** elements) {
  for (uint32_t c = 0; c < 40; ++c) {
    DefaultSet(elements, kSetupSoloChOn, c, kSoloChOn, 0);
    DefaultSet(elements, kSetupSoloChOn, c, kSoloChTotalOn, 0);
  }
  for (uint32_t c = 0; c < 16; ++c) {
    for (uint32_t p = kSoloMasterOn; p <= kSoloMasterTotalOn; ++p) {
      DefaultSet(elements, kSetupSoloMasterOn, c, p, 0);
    }
  }
  for (uint32_t c = 0; c < 8; ++c) DefaultSet(elements, kSetupGroupSoloChOn, c, 0, 0);
  for (uint32_t c = 0; c < 4; ++c) {
    DefaultSet(elements, kSetupGroupSoloMasterOn, c, 0, 0);
    DefaultSet(elements, kSetupGroupSoloMasterOn, c, 1, 0);
  }
  // The solo state and the solo setup have their one channel: with every solo off no solo is
  // active.
  DefaultSet(elements, kBackupSolo, 0, kSoloLocal, 0);
  DefaultSet(elements, kSetupSolo, 0, kSoloInOut, 1);
  DefaultSet(elements, kSetupSurrMonitor, 0, kMonitorBusSolo, 0);
}

void initial_SetDefaultElement(CElement** elements, uint32_t element) {
  CElement* e = elements[element];
  if (!e) return;
  for (uint32_t p = 0; p < e->GetNumParams(); ++p) {
    const int32_t value = e->GetIndParamDefault(p);
    for (uint32_t c = 0; c < e->GetNumChannels(); ++c) e->SetIndParam(c, p, value, kDirtyAll);
  }
}

void initial_NonBackupParams(CElement** elements) {
  CElement* first = elements[0];
  if (!first) return;
  for (uint32_t i = 0; i < first->GetNumTotalElements(); ++i) {
    if (elements[i] && elements[i]->IsNonBackup()) initial_SetDefaultElement(elements, i);
  }
}

}  // namespace mem
