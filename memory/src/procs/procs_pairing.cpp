/*
 * These procs run on a write that is still pending in the ElementParams record: true lets it
 * through, false refuses it, and a proc may first rewrite the record's value. Most of them ask the
 * pair flag of the channel's kind and then store a matching value on the partner, either the same
 * value or one moved by the same or the opposite amount. The pair switches maintain that flag on
 * both channels, which is what lets the other procs look at the written channel alone. Side
 * effects such as cleared compressor links or reset sends are stored from here with the write's
 * own flags.
 */
#include "procs/procs_pairing.h"

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "procs/proc_access.h"

#include <algorithm>

namespace mem {
namespace {

using proc::Read;
using proc::Store;

constexpr uint32_t kNumInputChannels = 40;
constexpr uint32_t kFirstStereoInput = 32;
constexpr uint32_t kAUXSendParams = 3;       // On, Pre, Level per AUX in kInputAUX
constexpr int32_t kFixedSendLevel = 823;     // the nominal level of a fixed AUX send
constexpr uint32_t kRoutingPreference = 46;  // stereo inputs' routing follows the pair
constexpr uint32_t kAUXTypeFixed = 1;

bool IsPaired(CElement** elements, uint32_t pairElement, uint32_t channel) {
  return Read(elements, pairElement, channel, kPair) != 0;
}

// The write's own element, parameter and value on the partner channel.
void Mirror(CElement** elements, const ElementParams* r, uint32_t flags) {
  // Flipping the lowest bit gives the partner from either side: 6 gives 7 and 7 gives 6. This
  // relies on pairs starting at even channels.
  Store(elements, *r->element, *r->channel ^ 1u, *r->param, *r->value, flags);
}

// Clears the lowest bit, so 4 and 5 both give 4 and the pair callbacks get the same channel
// whichever side was written.
uint32_t EvenChannel(uint32_t channel) {
  return channel & ~1u;
}

// Moves the written parameter and the partner's by the same amount: the amount is cut so that
// the partner stays inside the parameter's limits; the record is redirected to the channel's
// value moved by that amount. Refuses when nothing can move.
bool LinkRelative(CElement** elements, ElementParams* r, uint32_t flags) {
  CElement* e = elements[*r->element];
  const uint32_t c = *r->channel, p = *r->param;
  const int32_t current = e->GetIndParam(c, p);
  const int32_t partner = e->GetIndParam(c ^ 1u, p);
  const int32_t min = e->GetIndParamMin(p), max = e->GetIndParamMax(p);
  int32_t delta = *r->value - current;
  // With limits 0 to 100, a channel at 50, its partner at 95 and a write of 60, the move of 10 is
  // cut to 5: the record becomes 55 and the partner 100, still 45 apart.
  if (delta < 0 && partner + delta < min) {
    delta = min - partner;
  } else if (delta >= 0 && partner + delta > max) {
    delta = max - partner;
  }
  *r->value = current + delta;
  // Also reached when the written value equals the current one. The partner is left untouched.
  if (delta == 0) return false;
  Store(elements, *r->element, c ^ 1u, p, partner + delta, flags);
  return true;
}

// Pre switch off on every input's send to `aux`; a fixed send is off at the nominal level, a
// variable send on at level 0.
void ResetSendsTo(CElement** elements, uint32_t aux, int32_t type, uint32_t flags) {
  // Each AUX takes three consecutive parameters, so AUX 2 has On at 6, Pre at 7 and Level at 8.
  const uint32_t on = kAUXSendParams * aux, pre = on + 1, level = on + 2;
  const bool fixed = static_cast<uint32_t>(type) == kAUXTypeFixed;
  for (uint32_t c = 0; c < kNumInputChannels; ++c) {
    Store(elements, kInputAUX, c, pre, 0, flags);
    if (fixed) {
      Store(elements, kInputAUX, c, on, 0, flags);
      Store(elements, kInputAUX, c, level, kFixedSendLevel, flags);
    } else {
      // The level goes to 0 before the switch goes on, so a send that was off does not come on at
      // its old level between the two stores.
      Store(elements, kInputAUX, c, level, 0, flags);
      Store(elements, kInputAUX, c, on, 1, flags);
    }
  }
}

// How many AUX sends (from AUX 1 on) may carry the surround pair flag in a surround mode.
uint32_t SurroundPairAUXCount(int32_t surroundMode) {
  // The result is compared with a zero-based AUX number: mode 2 gives 6, so AUX 5 may carry the
  // flag and AUX 6 may not. SurrModeProc clears the flag from 4 and 6 upwards in modes 1 and 2, so
  // the limits in both places must change together.
  switch (surroundMode) {
    case 1:
      return 4;
    case 2:
      return 6;
    case 3:
      return 8;
    default:
      return 0;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Common forms

bool ModulePairProcCommon(CElement** elements, ElementParams* params, uint32_t pairElement,
                          uint32_t flags) {
  // The written channel's own flag is enough, because the pair switch procs mirror kPair to both
  // channels.
  if (IsPaired(elements, pairElement, *params->channel)) Mirror(elements, params, flags);
  return true;
}

bool ChAttProcCommon(CElement** elements, ElementParams* params, uint32_t flags,
                     uint32_t pairElement) {
  if (*params->param != kAtt) return true;
  // During a recall each value is taken as it comes; linking here would also shift the partner by
  // the difference from the old value.
  if (elements[*params->element]->GetRecalling()) return true;
  if (!IsPaired(elements, pairElement, *params->channel)) return true;
  return LinkRelative(elements, params, flags);
}

bool ChDelayProcCommon(CElement** elements, ElementParams* params, uint32_t flags,
                       uint32_t pairElement) {
  // The inputs have their own time parameter; every other element that uses this form is read with
  // the output one.
  const uint32_t timeParam = *params->element == kInputDelay ? kInDelayTime : kOutDelayTime;
  if (*params->param != timeParam) return true;
  if (elements[*params->element]->GetRecalling()) return true;
  if (Read(elements, kSceneDelayMode, 0, kDelayMode) == 0) return true;
  if (!IsPaired(elements, pairElement, *params->channel)) return true;
  return LinkRelative(elements, params, flags);
}

bool BalanceProcCommon(CElement** elements, ElementParams* params, uint32_t flags) {
  CElement* e = elements[*params->element];
  const uint32_t c = *params->channel, p = *params->param;
  const int32_t current = e->GetIndParam(c, p);
  const int32_t partner = e->GetIndParam(c ^ 1u, p);
  const int32_t min = e->GetIndParamMin(p), max = e->GetIndParamMax(p);
  // A value beyond the limits moves as far as the limit: the differences below stay in range.
  *params->value = std::clamp(*params->value, min, max);
  int32_t delta = *params->value - current;
  // The partner moves the other way, so a move down is limited by the partner's maximum. With
  // limits -10 to 10, a channel at 0, its partner at 8 and a write of -5, the partner would reach
  // 13; the move is cut to -2, giving -2 and 10.
  if (delta < 0 && partner - delta > max) {
    delta = partner - max;
  } else if (delta >= 0 && partner - delta < min) {
    delta = partner - min;
  }
  *params->value = current + delta;
  // The sum of the two balances stays constant, 8 in the example above. Unlike LinkRelative, a
  // move cut to nothing is still accepted, and the partner is stored again at its present value.
  Store(elements, *params->element, c ^ 1u, p, partner - delta, flags);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Plain mirrors

bool PairModeProc(CElement** /*elements*/, ElementParams* params, uint32_t /*flags*/) {
  return *params->value == 0;
}

bool ChPairProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return ModulePairProcCommon(elements, params, kInputPair, flags);
}

bool BusPairProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return ModulePairProcCommon(elements, params, kBusPair, flags);
}

bool BusInsertProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return ModulePairProcCommon(elements, params, kBusPair, flags);
}

bool AUXModulePairProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return ModulePairProcCommon(elements, params, kAUXPair, flags);
}

bool StereoPairProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return ModulePairProcCommon(elements, params, kStereoPair, flags);
}

bool MatrixPairProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return false;
}

bool BusToStereoProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (*params->param != kBusToStereoOn && *params->param != kBusToStereoLevel) return true;
  return ModulePairProcCommon(elements, params, kBusPair, flags);
}

bool BusToMatrixProc(CElement** elements, ElementParams* params, uint32_t flags) {
  // One proc serves three source elements, so the written element decides which pair flag is
  // asked.
  switch (*params->element) {
    case kBusToMatrix:
      return ModulePairProcCommon(elements, params, kBusPair, flags);
    case kAUXToMatrix:
      return ModulePairProcCommon(elements, params, kAUXPair, flags);
    case kStereoToMatrix:
      return ModulePairProcCommon(elements, params, kStereoPair, flags);
    default:
      return true;
  }
}

// ---------------------------------------------------------------------------------------------
// Pair switches

bool PairProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t element = *params->element, c = *params->channel;
  // The inserts are mirrored without asking any pair flag; parameters above kInsertLocInsert stay
  // per channel.
  if (element == kStereoInsert || element == kMatrixInsert) {
    if (*params->param <= kInsertLocInsert) Mirror(elements, params, flags);
    return true;
  }
  if (*params->param != kPair) return true;
  if (element == kBusPair) {
    // Only buses have extra work here. Unpairing drops the compressor link on both channels, since
    // a link left on either side would outlive the pair.
    if (*params->value == 0) {
      Store(elements, kBusComp, c, kCompLink, 0, flags);
      Store(elements, kBusComp, c ^ 1u, kCompLink, 0, flags);
    } else {
      // This runs before the partner's flag is stored, so on a fresh pairing the callback cannot
      // rely on reading the pair as on.
      elements[element]->BusPairCallback(EvenChannel(c));
    }
  }
  Mirror(elements, params, flags);
  return true;
}

bool InputPairProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (*params->param != kPair) return true;
  const uint32_t c = *params->channel;
  // Refuses a write of 1 as well as 0, so neither the callback nor the mirror runs for channels 32
  // to 39.
  if (c >= kFirstStereoInput) return false;  // the stereo inputs stay paired
  if (*params->value != 0) {
    elements[kInputPair]->ChPairCallback(EvenChannel(c));
  } else {
    // Gate and compressor links are stored per channel, so both sides have to be cleared whichever
    // one was written.
    Store(elements, kInputGate, c, kGateLink, 0, flags);
    Store(elements, kInputGate, c ^ 1u, kGateLink, 0, flags);
    Store(elements, kInputComp, c, kCompLink, 0, flags);
    Store(elements, kInputComp, c ^ 1u, kCompLink, 0, flags);
  }
  Mirror(elements, params, flags);
  return true;
}

bool AUXPairProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t c = *params->channel;
  if (*params->param == kPairFS) {
    // In surround mode 0 the count is 0, so every write of the flag is refused here, clearing it
    // included; SurrModeProc clears it by storing directly.
    if (c >= SurroundPairAUXCount(Read(elements, kSceneSurroundMode, 0, kSurroundMode))) {
      return false;
    }
    Mirror(elements, params, flags);
    return true;
  }
  if (*params->param != kPair) return true;
  // While the surround flag is set the pair switch is locked in both directions. A recall is
  // exempt, so it can write the switch whatever the flag holds at that moment.
  if (!elements[kAUXPair]->GetRecalling() && Read(elements, kAUXPair, c, kPairFS) == 1) {
    return false;
  }
  const int32_t value = *params->value;
  if (value == 0) {
    Store(elements, kAUXComp, c, kCompLink, 0, flags);
    Store(elements, kAUXComp, c ^ 1u, kCompLink, 0, flags);
  }
  // Both AUX of a pair share one pan parameter: 4 and 5 give 2.
  const uint32_t panPair = c / 2;
  // ChPanProc copies channel pans to the AUX pans only while the AUX pair is on, so the copies can
  // be out of date by the time the switch is written. They are brought level here for all inputs,
  // on unpairing too.
  if (Read(elements, kScenePanLink, 0, panPair) == 1) {
    for (uint32_t in = 0; in < kNumInputChannels; ++in) {
      Store(elements, kInputAUXPan, in, panPair, Read(elements, kInputChannelPan, in, kChannelPan),
            flags);
    }
  }
  Mirror(elements, params, flags);
  // Here the callback comes after the mirror, so the partner's flag is already stored, unlike in
  // PairProc and InputPairProc.
  if (value == 1) elements[kAUXPair]->AUXPairCallback(EvenChannel(c));
  return true;
}

bool AUXTypeProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t aux = *params->channel;
  const int32_t type = *params->value;
  // The new type is passed along because kAUXType still holds the old one while this proc runs.
  ResetSendsTo(elements, aux, type, flags);
  if (IsPaired(elements, kAUXPair, aux)) {
    Mirror(elements, params, flags);
    ResetSendsTo(elements, aux ^ 1u, type, flags);
  }
  return true;
}

bool ChPairAUXProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t c = *params->channel, p = *params->param;
  // Parameter 7 belongs to AUX 2, and 7 % 3 = 1 makes it the Pre switch.
  const uint32_t aux = p / kAUXSendParams;
  if (static_cast<uint32_t>(Read(elements, kAUXType, aux, kAUXTypeIndex)) == kAUXTypeFixed) {
    if (p % kAUXSendParams != 0) return false;  // a fixed send has no Pre switch and no Level
    // The On switch of a fixed send follows the pair only for stereo inputs. Mono inputs keep it
    // per channel even when paired, and the AUX pair is not followed either.
    if (c >= kFirstStereoInput) return ModulePairProcCommon(elements, params, kInputPair, flags);
    return true;
  }
  const bool inputPaired = IsPaired(elements, kInputPair, c);
  if (inputPaired) Mirror(elements, params, flags);
  if (IsPaired(elements, kAUXPair, aux)) {
    // The same parameter of the neighbouring AUX: 7 (Pre of AUX 2) leads to 10 (Pre of AUX 3), and
    // 10 leads back to 7.
    const uint32_t other = (aux & 1u) ? p - kAUXSendParams : p + kAUXSendParams;
    Store(elements, kInputAUX, c, other, *params->value, flags);
    // With both the inputs and the AUX paired, one write reaches four sends; this is the one that
    // neither the mirror nor the store above covers.
    if (inputPaired) Store(elements, kInputAUX, c ^ 1u, other, *params->value, flags);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Relative links

bool InputAttenuatorProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return ChAttProcCommon(elements, params, flags, kInputPair);
}

bool BusAttenuatorProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return ChAttProcCommon(elements, params, flags, kBusPair);
}

bool AUXAttenuatorProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return ChAttProcCommon(elements, params, flags, kAUXPair);
}

bool ChDelayProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return ChDelayProcCommon(elements, params, flags, kInputPair);
}

bool BusDelayProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return ChDelayProcCommon(elements, params, flags, kBusPair);
}

bool AUXDelayProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return ChDelayProcCommon(elements, params, flags, kAUXPair);
}

bool MatrixDelayProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return ChDelayProcCommon(elements, params, flags, kMatrixPair);
}

bool StereoDelayProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return ChDelayProcCommon(elements, params, flags, kStereoPair);
}

bool StereoBalanceProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return BalanceProcCommon(elements, params, flags);
}

bool MatrixBalanceProc(CElement** elements, ElementParams* params, uint32_t flags) {
  return BalanceProcCommon(elements, params, flags);
}

// ---------------------------------------------------------------------------------------------
// Routing

bool InputRoutingProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t c = *params->channel, p = *params->param;
  const bool stereoInput = c >= kFirstStereoInput;
  if (p == kRoutingDirect) return !stereoInput;  // the stereo inputs have no direct out
  if (p == kRoutingStereo && !stereoInput) {
    // Mono inputs share the stereo assignment only when the preference is 1, and not during a
    // scene recall, which may bring different values for the two channels.
    const bool followsPair = !elements[kInputRouting]->GetSceneRecalling() &&
                             Read(elements, kSetupPreference, kRoutingPreference, kPreference) == 1;
    if (!followsPair) return true;
    return ModulePairProcCommon(elements, params, kInputPair, flags);
  }
  // Mono inputs keep their bus assignments separate even when paired. A stereo input's
  // kRoutingStereo write also arrives here, without the preference being asked.
  if (p > kRoutingBus8 || !stereoInput) return true;
  return ModulePairProcCommon(elements, params, kInputPair, flags);
}

}  // namespace mem
