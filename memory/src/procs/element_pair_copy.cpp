// Pair copies and link copies of CElement: when two channels become a pair their settings are
// made to agree, and a compressor or EQ joining a link group takes the group's settings.
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "procs/pair_tables.h"

namespace mem {
namespace {

constexpr uint32_t kNumInputChannels = 40;
constexpr uint32_t kNumAUX = 8;
// Send parameters lie in threes, so parameter k of AUX a is 3 * a + k; the level (k = 2) of AUX 2
// is parameter 8.
constexpr uint32_t kAUXSendParams = 3;       // On, Pre, Level per AUX in kInputAUX
constexpr uint32_t kSoloMasterAUXBase = 8;   // kSetupSoloMasterOn: buses 0-7, then AUX
constexpr uint32_t kRoutingPreference = 46;  // the routing of a new input pair follows the source
constexpr int32_t kFixedSendLevel = 823;     // the nominal level of a fixed AUX send
constexpr uint32_t kAUXTypeFixed = 1;
constexpr uint32_t kNumLinkGroups = 4;

// The four kinds of outputs in the order of the combined output numbering.
struct OutputKind {
  uint32_t comp, eq, outGroup;
};
// LinkCopy takes an entry's index as the kind and adds up channel counts in this order, so
// reordering the entries changes which group member is found first.
constexpr OutputKind kOutputKinds[] = {
    {kBusComp, kBusEQ, kBusOutGroup},
    {kAUXComp, kAUXEQ, kAUXOutGroup},
    {kMatrixComp, kMatrixEQ, kMatrixOutGroup},
    {kStereoComp, kStereoEQ, kStereoOutGroup},
};

}  // namespace

// Walks a table whose first word is the row count. Each row then gives an element, its first and
// last parameter (both included) and the way of writing. A row whose element does not exist is
// skipped and the others still run.
void CElement::PairCopyCore(const uint16_t* table, uint32_t source, uint32_t target, bool reset,
                            uint32_t flags) {
  const uint16_t rows = table[0];
  for (uint16_t i = 0; i < rows; ++i) {
    const uint16_t* row = table + 1 + kPairTableRowWords * i;
    CElement* e = Other(row[0]);
    if (!e) continue;
    // Checked rows write through the element's own SetIndParamAndDirty; the others go through
    // SetRelatedParam, which takes the element number as well.
    const bool checked = row[3] == kPairCopyChecked;
    auto write = [&](uint32_t channel, uint32_t p, int32_t v) {
      if (checked) {
        e->SetIndParamAndDirty(channel, p, v, flags);
      } else {
        e->SetRelatedParam(row[0], channel, p, v, flags);
      }
    };
    for (uint32_t p = row[1]; p <= row[2]; ++p) {
      // A reset overwrites both channels with the default, the source included. Without it the
      // source is only read.
      if (reset) {
        const int32_t v = e->GetIndParamDefault(p);
        write(source, p, v);
        write(target, p, v);
      } else {
        write(target, p, e->GetIndParam(source, p));
      }
    }
  }
}

// Makes two AUX buses agree across the sends of each input channel, then settles the pan that the
// two share. With reset the sends of both go to their defaults; otherwise the source's three
// parameters per channel are copied to the target.
void CElement::PairCopyChAUX(uint32_t source, uint32_t target, bool reset, uint32_t flags) {
  CElement* sends = Other(kInputAUX);
  CElement* auxPan = Other(kInputAUXPan);
  CElement* inputPair = Other(kInputPair);
  CElement* panLink = Other(kScenePanLink);
  const uint32_t s = kAUXSendParams * source, t = kAUXSendParams * target;
  // One pan serves two neighbouring AUX buses, and the sum makes the result independent of which
  // one is the source: AUX 2 and 3 give 5 / 4 = 1, AUX 6 and 7 give 13 / 4 = 3.
  const uint32_t panPair = (source + target) / 4;

  SetRelatedParam(kAUXPair, source, kPair, 1, flags);
  const uint32_t channels = sends->GetNumChannels();
  if (reset) {
    SetRelatedParam(kScenePanLink, 0, panPair, 0, flags);
    for (uint32_t c = 0; c < channels; ++c) {
      for (uint32_t k = 0; k < kAUXSendParams; ++k) {
        const int32_t def = sends->GetIndParamDefault(k);
        SetRelatedParam(kInputAUX, c, s + k, def, flags);
        SetRelatedParam(kInputAUX, c, t + k, def, flags);
      }
      // After a reset an unpaired input is panned to 0, while a paired one is spread: minimum on
      // the even channel, maximum on the odd one.
      int32_t pan = 0;
      if (inputPair->GetIndParam(c, kPair) == 1) {
        pan = (c & 1u) ? auxPan->GetIndParamMax(panPair) : auxPan->GetIndParamMin(panPair);
      }
      SetRelatedParam(kInputAUXPan, c, panPair, pan, flags);
    }
    return;
  }
  for (uint32_t c = 0; c < channels; ++c) {
    for (uint32_t k = 0; k < kAUXSendParams; ++k) {
      SetRelatedParam(kInputAUX, c, t + k, sends->GetIndParam(c, s + k), flags);
    }
    // Without reset the pan goes to 0 only where the pan link is off; with the link on, the
    // existing pan is kept.
    if (panLink->GetIndParam(0, panPair) == 0) SetRelatedParam(kInputAUXPan, c, panPair, 0, flags);
  }
}

// Makes the two channels of a new pair agree, by copying source to target or, with reset, by
// returning both to defaults. An element that is not one of the five pair elements is refused
// before anything is written.
int CElement::PairCopy(uint32_t pairElement, uint32_t source, uint32_t target, bool reset,
                       uint32_t flags) {
  if (pairElement != kInputPair && pairElement != kBusPair && pairElement != kAUXPair &&
      pairElement != kMatrixPair && pairElement != kStereoPair) {
    return kOutOfRange;
  }
  // Kept in a local until the function returns, so that the writes below run with the pair-copying
  // switch taken.
  const auto copying = mixer_->TakeSwitch(CMixerMemory::kSwitchPairCopying, true);
  // Clearing the lowest bit finds the pair from either side: source 5 gives even 4 and odd 5, and
  // so does source 4. The target is expected to be the other channel of that same pair.
  const uint32_t even = source & ~1u, odd = even + 1;
  // Hard left on the even channel, hard right on the odd one.
  auto spread = [&](uint32_t element, uint32_t p) {
    const CElement* e = Other(element);
    SetRelatedParam(element, even, p, e->GetIndParamMin(p), flags);
    SetRelatedParam(element, odd, p, e->GetIndParamMax(p), flags);
  };

  switch (pairElement) {
    case kInputPair: {
      PairCopyCore(ChPairTbl, source, target, reset, flags);
      const CElement* sends = Other(kInputAUX);
      const CElement* auxType = Other(kAUXType);
      for (uint32_t a = 0; a < kNumAUX; ++a) {
        const uint32_t on = kAUXSendParams * a;
        // This loop handles just the On switch of each send. For an AUX whose type is not 0, a
        // plain copy leaves On alone and a reset turns it off on both channels; for type 0 it is
        // copied or set to its default.
        if (auxType->GetIndParam(a, kAUXTypeIndex) != 0) {
          if (reset) {
            SetRelatedParam(kInputAUX, source, on, 0, flags);
            SetRelatedParam(kInputAUX, target, on, 0, flags);
          }
        } else if (reset) {
          SetRelatedParam(kInputAUX, source, on, sends->GetIndParamDefault(on), flags);
          SetRelatedParam(kInputAUX, target, on, sends->GetIndParamDefault(on), flags);
        } else {
          SetRelatedParam(kInputAUX, target, on, sends->GetIndParam(source, on), flags);
        }
      }
      if (reset) {
        spread(kInputChannelPan, kChannelPan);
        const CElement* auxPair = Other(kAUXPair);
        const CElement* panLink = Other(kScenePanLink);
        const CElement* auxPan = Other(kInputAUXPan);
        for (uint32_t a = 0; a < kNumAUX; ++a) {
          const uint32_t panPair = a / 2;
          // Pans are spread only for AUX buses that are paired and have their pan link on. The two
          // AUX of a pair share the work: for pan 1, the pass for AUX 2 sets the even channel and
          // the pass for AUX 3 the odd one.
          if (auxPair->GetIndParam(a, kPair) != 1 || panLink->GetIndParam(0, panPair) != 1) {
            continue;
          }
          if (a & 1u) {
            SetRelatedParam(kInputAUXPan, odd, panPair, auxPan->GetIndParamMax(panPair), flags);
          } else {
            SetRelatedParam(kInputAUXPan, even, panPair, auxPan->GetIndParamMin(panPair), flags);
          }
        }
      }
      // The gate and compressor links are switched on for both channels, with reset or without.
      SetRelatedParam(kInputGate, source, kGateLink, 1, flags);
      SetRelatedParam(kInputGate, target, kGateLink, 1, flags);
      SetRelatedParam(kInputComp, source, kCompLink, 1, flags);
      SetRelatedParam(kInputComp, target, kCompLink, 1, flags);
      // This runs after the table copy and also on a reset, so the target takes the stereo routing
      // that the source has by then.
      if (Other(kSetupPreference)->GetIndParam(kRoutingPreference, kPreference) == 1) {
        SetRelatedParam(kInputRouting, target, kRoutingStereo,
                        Other(kInputRouting)->GetIndParam(source, kRoutingStereo), flags);
      }
      break;
    }
    case kBusPair:
      PairCopyCore(BusPairTbl, source, target, reset, flags);
      if (reset) spread(kBusBalance, kBalance);
      SetRelatedParam(kBusComp, source, kCompLink, 1, flags);
      SetRelatedParam(kBusComp, target, kCompLink, 1, flags);
      break;
    case kAUXPair: {
      const CElement* auxType = Other(kAUXType);
      // This has to come before the copies: PairCopyChAUX overwrites the target's send levels, and
      // afterwards a level still at 823 could no longer be told apart.
      if (auxType->GetIndParam(source, kAUXTypeIndex) == 0 &&
          static_cast<uint32_t>(auxType->GetIndParam(target, kAUXTypeIndex)) == kAUXTypeFixed) {
        // The target turns from fixed to variable: its sends still at the fixed level are
        // marked, so that they are sent again even where the copy leaves them unchanged.
        CElement* sends = Other(kInputAUX);
        const uint32_t level = kAUXSendParams * target + 2;
        for (uint32_t c = 0; c < kNumInputChannels; ++c) {
          if (sends->GetIndParam(c, level) == kFixedSendLevel) {
            sends->SetIndParamDirty(c, level, kDirtyAll);
          }
        }
      }
      PairCopyCore(AUXPairTbl, source, target, reset, flags);
      PairCopyChAUX(source, target, reset, flags);
      CElement* soloMaster = Other(kSetupSoloMasterOn);
      if (reset) {
        const int32_t def = soloMaster->GetIndParamDefault(0);
        // AUX masters follow the eight buses in this element, so AUX 2 is channel 10.
        soloMaster->SetIndParamAndDirty(source + kSoloMasterAUXBase, 0, def, flags);
        soloMaster->SetIndParamAndDirty(target + kSoloMasterAUXBase, 0, def, flags);
        spread(kAUXBalance, kBalance);
      } else {
        soloMaster->SetIndParamAndDirty(target + kSoloMasterAUXBase, 0,
                                        soloMaster->GetIndParam(source + kSoloMasterAUXBase, 0),
                                        flags);
      }
      SetRelatedParam(kAUXComp, source, kCompLink, 1, flags);
      SetRelatedParam(kAUXComp, target, kCompLink, 1, flags);
      break;
    }
    // Matrix and stereo pairs have no table to copy, so without reset nothing is written for them
    // and the answer is still kOk.
    case kMatrixPair:
      if (reset) spread(kMatrixBalance, kBalance);
      break;
    case kStereoPair:
      if (reset) spread(kStereoBalance, kBalance);
      break;
    default:
      break;
  }
  return kOk;
}

// Copies parameters first..last of (srcElement, srcChannel) onto `channel` of the same kind of
// element, each with the checked write; a changed parameter is marked with `mask`.
void CElement::CopyLinkedParams(uint32_t srcElement, uint32_t srcChannel, uint32_t channel,
                                uint32_t first, uint32_t last, uint32_t mask) {
  const CElement* src = Other(srcElement);
  for (uint32_t p = first; p <= last; ++p) {
    // With a mask of 0 the values are copied without this extra mark.
    if (SetIndParam(channel, p, src->GetIndParam(srcChannel, p), kDirtyAll) == kOk && mask != 0) {
      SetIndParamDirty(channel, p, mask);
    }
  }
}

// Gives a channel joining a link group the settings of the first other member found, and stops
// there. If the group has no other member, nothing changes and the answer is still kOk. Input and
// output elements are searched separately, so an output does not take settings from an input.
int CElement::LinkCopy(uint32_t element, uint32_t channel, uint32_t linkGroup, uint32_t mask) {
  if (linkGroup >= kNumLinkGroups) return kOutOfRange;
  CElement* dest = Other(element);
  if (!dest) return kOutOfRange;

  if (element == kInputComp || element == kInputEQ) {
    const bool comp = element == kInputComp;
    // Membership switches of one sort are numbered in a row, so link group 2 of the EQ is
    // kInGroupEQ1 + 2.
    const uint32_t membership = (comp ? kInGroupDynamics1 : kInGroupEQ1) + linkGroup;
    // For the compressor only channels 0 to 31 are searched as a source, for the EQ all 40.
    const uint32_t candidates = comp ? 32 : kNumInputChannels;
    const CElement* groups = Other(kInputGroup);
    for (uint32_t c = 0; c < candidates; ++c) {
      if (c == channel || groups->GetIndParam(c, membership) == 0) continue;
      if (comp) {
        dest->CopyLinkedParams(element, c, channel, kCompLocComp, kCompThreshold, mask);
      } else {
        dest->CopyLinkedParams(element, c, channel, kEQMode, kEQOn, mask);
      }
      break;
    }
    return kOk;
  }

  // Outputs: buses, AUX, matrix and stereo numbered one after another.
  int kind = -1;
  bool comp = false;
  for (int k = 0; k < 4; ++k) {
    if (kOutputKinds[k].comp == element) comp = true;
    // Either element of an entry identifies the kind, while the compressor element also sets comp,
    // which later decides the membership switch and the parameter range.
    if (kOutputKinds[k].comp == element || kOutputKinds[k].eq == element) kind = k;
  }
  if (kind < 0) return kOutOfRange;
  const uint32_t membership = (comp ? kBusGroupDynamics1 : kBusGroupEQ1) + linkGroup;
  // Turns the channel into its place in the combined numbering by adding the channel counts of the
  // kinds before it. If there were 8 buses and 8 AUX, matrix channel 1 would be 8 + 8 + 1 = 17.
  uint32_t self = channel;
  for (int k = 0; k < kind; ++k) {
    self += Other(comp ? kOutputKinds[k].comp : kOutputKinds[k].eq)->GetNumChannels();
  }
  uint32_t position = 0;
  for (const OutputKind& k : kOutputKinds) {
    const uint32_t source = comp ? k.comp : k.eq;
    const uint32_t count = Other(source)->GetNumChannels();
    const CElement* groups = Other(k.outGroup);
    for (uint32_t c = 0; c < count; ++c, ++position) {
      // Comparing the combined position, not c, excludes just the joining channel itself; channel
      // 1 of another kind can still be the source. The position advances in the loop header, so
      // skipped channels are counted too.
      if (position == self || groups->GetIndParam(c, membership) == 0) continue;
      // The output compressor's location switch is not linked.
      if (comp) {
        dest->CopyLinkedParams(source, c, channel, kCompOn, kCompThreshold, mask);
      } else {
        // The source may be another kind of output than the destination, so an AUX can take its EQ
        // from a bus. This relies on the parameter numbers being the same across the four kinds.
        dest->CopyLinkedParams(source, c, channel, kEQMode, kEQOn, mask);
      }
      return kOk;
    }
  }
  return kOk;
}

}  // namespace mem
