// Element procs of the solo: the solo mode, the channel, master and group solo switches, and the
// global solo state, with the solo operations the fader procs, the scene memory and the setup
// procs use.
//
// A solo can be exclusive (kSoloSel: the last one wins), extends to the pair partner while the
// solo-pair switch is on, and can be bound to the fader: with fader solo release on, a channel is
// soloed only while its fader is at the bottom, and raising the fader releases the solo.
#pragma once

#include <cstdint>

#include <memory/element.h>

#include "procs/solo_kinds.h"

namespace mem {

bool SetupSolo(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupSoloChOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupSoloMasterOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupSoloInGroupOnProc(CElement** elements, ElementParams* params, uint32_t flags);
bool SetupSoloOutGroupOnProc(CElement** elements, ElementParams* params, uint32_t flags);
// kBackupSolo: selecting a solo kind (kSoloInOutGlobal) switches the active kind; the value is
// stored by the proc, which then refuses the write, so the caller must look at
// CElement::WasStoredByProc to see the change.
bool SoloInOutGlobalProc(CElement** elements, ElementParams* params, uint32_t flags);

// The solo on switch of one kind: refuses while the solo function is off; switching on makes
// the kind the active one (or clears the others of the kind for an exclusive solo); the pair
// partner follows. Stores the value itself and accepts.
bool SoloOnCommonProc(CElement** elements, ElementParams* params, const SoloAtrbtTable& record,
                      uint32_t flags);
// The solo reset: every solo and stacked solo off, the global solo state back to its start.
void SoloSelProc(CElement** elements, uint32_t flags);

// Whether raising a fader releases its solo: kSoloFaderRelease on and kSoloStatus off.
bool mem_FaderSoloReleaseEnable(CElement** elements);
// Takes a fader-group master off a user assignable layer slot: the value the slot holds (125-132
// input masters 0-7, 133-136 output masters 0-3) has its master's solo switched off, unless
// `checkOthers` and another slot of any layer holds the same master. Other values: nothing.
void RemoveGroupMasterAssign(CElement** elements, uint32_t layer, uint32_t slot, uint32_t flags,
                             bool checkOthers);

}  // namespace mem
