// Element procs that keep stereo pairs consistent: the common mirror to the partner channel,
// the pair switches themselves, the AUX send and AUX type rules, and the relative links of
// attenuators, delay times and the stereo output balance.
//
// A pair is two adjacent channels of one kind: inputs 0/1 … 30/31 (the stereo inputs 32-39 are
// pairs by construction), buses 0/1 … 6/7, AUX 0/1 … 6/7 and the two stereo outputs. The pair
// state is parameter 0 (kPair) of the kind's pair element. To mirror a write is to store the same
// element, parameter and value on the partner channel with CElement::SetRelatedParam and the
// write's own flags.
#pragma once

#include <cstdint>

#include <memory/element.h>

namespace mem {

// Mirrors the write when the record's channel is paired in `pairElement`; accepts in every case.
bool ModulePairProcCommon(CElement** elements, ElementParams* params, uint32_t pairElement,
                          uint32_t flags);
// Keeps the attenuators (parameter kAtt) of a pair at a constant offset: the write and the
// partner move by the same amount, cut so that the partner stays inside its limits; a write that
// cannot move at all is refused. Other parameters, recalls and unpaired channels pass.
bool ChAttProcCommon(CElement** elements, ElementParams* params, uint32_t flags,
                     uint32_t pairElement);
// The same link on the delay time, while the scene's delay mode links delays.
bool ChDelayProcCommon(CElement** elements, ElementParams* params, uint32_t flags,
                       uint32_t pairElement);
// Moves the balances of a pair of outputs in opposite directions, paired or not.
bool BalanceProcCommon(CElement** elements, ElementParams* params, uint32_t flags);

// kScenePairMode: only 0 is accepted.
bool PairModeProc(CElement** elements, ElementParams* params, uint32_t flags);
// The plain mirrors of the inputs, buses, AUX and stereo outputs.
bool ChPairProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusPairProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusInsertProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXModulePairProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoPairProc(CElement** elements, ElementParams* params, uint32_t flags);
// The matrix has no channels in this console: every write is refused.
bool MatrixPairProc(CElement** elements, ElementParams* params, uint32_t flags);
// kBusToStereo: on switch and level follow the pair, the pan stays per bus.
bool BusToStereoProc(CElement** elements, ElementParams* params, uint32_t flags);
// The to-matrix sends of buses, AUX and stereo outputs follow their pair.
bool BusToMatrixProc(CElement** elements, ElementParams* params, uint32_t flags);

// Pair switches of buses, matrix and stereo outputs, and the stereo and matrix inserts.
bool PairProc(CElement** elements, ElementParams* params, uint32_t flags);
// kInputPair: the stereo inputs stay paired; unpairing clears the gate and compressor links.
bool InputPairProc(CElement** elements, ElementParams* params, uint32_t flags);
// kAUXPair: the pair switch and the surround pair flag kPairFS.
bool AUXPairProc(CElement** elements, ElementParams* params, uint32_t flags);
// kAUXType: a type change resets every input's send to that AUX (and to its partner).
bool AUXTypeProc(CElement** elements, ElementParams* params, uint32_t flags);
// kInputAUX: the sends follow the input pair and the AUX pair; fixed sends refuse Pre and Level.
bool ChPairAUXProc(CElement** elements, ElementParams* params, uint32_t flags);

bool InputAttenuatorProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusAttenuatorProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXAttenuatorProc(CElement** elements, ElementParams* params, uint32_t flags);
bool ChDelayProc(CElement** elements, ElementParams* params, uint32_t flags);
bool BusDelayProc(CElement** elements, ElementParams* params, uint32_t flags);
bool AUXDelayProc(CElement** elements, ElementParams* params, uint32_t flags);
bool MatrixDelayProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoDelayProc(CElement** elements, ElementParams* params, uint32_t flags);
bool StereoBalanceProc(CElement** elements, ElementParams* params, uint32_t flags);
bool MatrixBalanceProc(CElement** elements, ElementParams* params, uint32_t flags);
// kInputRouting: the stereo inputs share their routing; the direct out is per mono input.
bool InputRoutingProc(CElement** elements, ElementParams* params, uint32_t flags);

}  // namespace mem
