#include "procs/procs_pan.h"

#include <algorithm>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "procs/proc_access.h"
#include "procs/surround_pattern.h"

namespace mem {
namespace {

using proc::EditFlagSet;
using proc::Read;
using proc::Recalling;
using proc::Store;

constexpr uint32_t kNumInputChannels = 40;
constexpr uint32_t kNumAUXPanPairs = 6;           // AUX pairs 1/2 … 11/12 of the pan parameters
constexpr uint32_t kNumAUXPanPairsInConsole = 4;  // this console has AUX 1-8
constexpr uint32_t kNumAUX = 8;
constexpr int32_t kPanModeGanged = 1;
constexpr int32_t kPanModeInverted = 2;
constexpr int32_t kSurrFullWidth = 63;

bool IsPaired(CElement** elements, uint32_t pairElement, uint32_t channel) {
  return Read(elements, pairElement, channel, kPair) != 0;
}

bool SurroundLinked(CElement** elements, uint32_t channel) {
  return Read(elements, kInputSurround, channel, kSurroundLink) == 1;
}

SurrParams ReadPosition(CElement** elements, uint32_t c) {
  auto get = [&](uint32_t param) {
    return static_cast<int8_t>(Read(elements, kInputSurround, c, param));
  };
  return SurrParams{get(kSurroundDirection), get(kSurroundPattLink), get(kSurroundX),
                    get(kSurroundY),         get(kSurroundWidth),    get(kSurroundDepth),
                    get(kSurroundOffsetX),   get(kSurroundOffsetY)};
}

void StoreSurround(CElement** elements, uint32_t c, uint32_t param, int32_t value, uint32_t flags) {
  Store(elements, kInputSurround, c, param, value, flags);
}

void StoreWidthDepthOffsets(CElement** elements, uint32_t c, const SurrParams& pos,
                            uint32_t flags) {
  StoreSurround(elements, c, kSurroundWidth, pos.width, flags);
  StoreSurround(elements, c, kSurroundDepth, pos.depth, flags);
  StoreSurround(elements, c, kSurroundOffsetX, pos.offsetX, flags);
  StoreSurround(elements, c, kSurroundOffsetY, pos.offsetY, flags);
}

// Gives the partner of channel c the mirror image of c's position `pos`; answers the partner's
// position.
SurrParams StorePartnerPosition(CElement** elements, uint32_t c, const SurrParams& pos,
                                uint32_t flags) {
  const SurrParams partner = SurrPartnerPosition(pos, c);
  const uint32_t p = c ^ 1u;
  StoreSurround(elements, p, kSurroundDirection, static_cast<uint8_t>(partner.direction), flags);
  StoreSurround(elements, p, kSurroundX, partner.x, flags);
  StoreSurround(elements, p, kSurroundY, partner.y, flags);
  StoreWidthDepthOffsets(elements, p, partner, flags);
  return partner;
}

// Whether the surround position of input c and the channel pans drive each other now: outside
// recalls, for the selected channel (or c's partner when the two are linked), in a surround
// mode, with the pan link on.
bool PanFollowsSurround(CElement** elements, const ElementParams* r, uint32_t c, bool linked) {
  if (Recalling(elements, r)) return false;
  const uint32_t selected =
      static_cast<uint32_t>(Read(elements, kBackupKeySelect, 0, kKeySelectSelCh));
  if (selected != c && !(linked && selected == (c ^ 1u))) return false;
  if (Read(elements, kSceneSurroundMode, 0, kSurroundMode) == 0) return false;
  return Read(elements, kBackupKeySelect, 0, kKeySelectPanLink) == 1;
}

bool EffectLinkOn(CElement** elements) {
  return Read(elements, kBackupKeySelect, 0, kKeySelectEffLink) != 0;
}

// A channel pan set from the surround position: the pan's checked write (its proc runs) with
// all flags, marked with the flags of the surround write when it stored.
void WritePanFromSurround(CElement** elements, uint32_t c, int32_t x, uint32_t flags) {
  CElement* pan = elements[kInputChannelPan];
  if (pan->SetIndParam(c, kChannelPan, x, kDirtyAll) == kOk) {
    pan->SetIndParamDirty(c, kChannelPan, flags);
  }
}

// Cuts a move so that the partner, moved by the same amount, stays inside min..max.
int32_t LimitByLinkParam(int32_t delta, int32_t partner, int32_t min, int32_t max) {
  if (delta > 0 && partner + delta > max) return max - partner;
  if (delta < 0 && partner + delta < min) return min - partner;
  return delta;
}

// The relative move of a pan pair: ganged pans move together, inverted pans in opposite
// directions, each cut so that the partner stays in range. Answers the move of the written
// channel; `partner` is moved in place.
int32_t RelativePanMove(int32_t mode, int32_t current, int32_t value, int32_t& partner, int32_t min,
                        int32_t max) {
  int32_t delta = std::clamp(value, min, max) - current;
  if (mode == kPanModeGanged) {
    delta = LimitByLinkParam(delta, partner, min, max);
    partner += delta;
  } else if (mode == kPanModeInverted) {
    delta = -LimitByLinkParam(-delta, partner, min, max);
    partner -= delta;
  }
  return delta;
}

// The input's pan copied to the pans of every AUX pair whose pan follows the channel pan.
void CopyChPanToAUXPan(CElement** elements, uint32_t c, int32_t pan, uint32_t flags) {
  for (uint32_t k = 0; k < kNumAUXPanPairsInConsole; ++k) {
    if (IsPaired(elements, kAUXPair, 2 * k) && Read(elements, kScenePanLink, 0, k) == 1) {
      Store(elements, kInputAUXPan, c, k, pan, flags);
    }
  }
}

// A new channel pan of the selected channel moves its surround X (and the linked partner's
// position and pan), unless the automix holds those parameters.
void SurroundFollowsPan(CElement** elements, const ElementParams* r, uint32_t c, int32_t pan,
                        uint32_t flags) {
  const bool linked = SurroundLinked(elements, c);
  if (!PanFollowsSurround(elements, r, c, linked) || EffectLinkOn(elements)) return;
  if (!EditFlagSet(elements, kInputSurround, c, kSurroundX)) {
    StoreSurround(elements, c, kSurroundX, pan, flags);
  }
  if (!linked) return;
  SurrParams partner{};
  SurroudXYSet(ReadPosition(elements, c), c, &partner);
  const uint32_t p = c ^ 1u;
  if (!EditFlagSet(elements, kInputSurround, p, kSurroundX)) {
    StoreSurround(elements, p, kSurroundX, partner.x, flags);
  }
  if (!EditFlagSet(elements, kInputChannelPan, p, kChannelPan)) {
    Store(elements, kInputChannelPan, p, kChannelPan, partner.x, flags);
  }
  if (!EditFlagSet(elements, kInputSurround, p, kSurroundY)) {
    StoreSurround(elements, p, kSurroundY, partner.y, flags);
  }
}

// X or Y of a surround position written.
bool SurrXYProc(CElement** elements, ElementParams* r, uint32_t flags) {
  const uint32_t c = *r->channel, param = *r->param;
  const int32_t v = *r->value;
  const bool linked = SurroundLinked(elements, c);
  SurrParams pos = ReadPosition(elements, c);
  (param == kSurroundX ? pos.x : pos.y) = static_cast<int8_t>(v);
  SurrParams partner = pos;
  if (linked) {
    SurroudXYSet(pos, c, &partner);
    StoreSurround(elements, c ^ 1u, kSurroundX, partner.x, flags);
    StoreSurround(elements, c ^ 1u, kSurroundY, partner.y, flags);
  }
  if (!PanFollowsSurround(elements, r, c, linked) || EffectLinkOn(elements)) return true;
  if (param == kSurroundX) {
    // The channel pan's own proc then carries the move on to the linked partner.
    if (!EditFlagSet(elements, kInputChannelPan, c, kChannelPan)) {
      WritePanFromSurround(elements, c, v, flags);
    }
  } else if (linked && !EditFlagSet(elements, kInputChannelPan, c ^ 1u, kChannelPan)) {
    WritePanFromSurround(elements, c ^ 1u, partner.x, flags);
  }
  return true;
}

// The whole partner position recomputed from c's after the link or the pattern changed, and the
// partner's pan following its new X.
void RelinkPartner(CElement** elements, const ElementParams* r, uint32_t c, const SurrParams& pos,
                   uint32_t flags) {
  const SurrParams partner = StorePartnerPosition(elements, c, pos, flags);
  if (PanFollowsSurround(elements, r, c, true)) {
    WritePanFromSurround(elements, c ^ 1u, partner.x, flags);
  }
}

// The buses a surround format assigns: 3.1 uses four, 5.1 six, 6.1 seven.
bool SurroundBusRange(uint32_t param, uint32_t& last) {
  switch (param) {
    case kSurr31BusAssign:
      last = 3;
      return true;
    case kSurr51BusAssign:
      last = 5;
      return true;
    case kSurr61BusAssign:
      last = 6;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool PanModeProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t written = *params->param;
  const int32_t mode = *params->value;
  auto linked = [&](uint32_t k) { return Read(elements, kScenePanLink, 0, k) == 1; };
  if (written == kPanModeChannel) {
    for (uint32_t k = 0; k < kNumAUXPanPairs; ++k) {
      if (linked(k)) Store(elements, kScenePanMode, 0, k, mode, flags);
    }
  } else {
    if (!linked(written)) return true;
    for (uint32_t k = 0; k < kNumAUXPanPairs; ++k) {
      if (k != written && linked(k)) Store(elements, kScenePanMode, 0, k, mode, flags);
    }
    Store(elements, kScenePanMode, 0, kPanModeChannel, mode, flags);
  }
  // Ganged and inverted pans cannot follow the surround panner.
  if (mode != 0 && Read(elements, kBackupKeySelect, 0, kKeySelectPanLink) == 1) {
    Store(elements, kBackupKeySelect, 0, kKeySelectPanLink, 0, flags);
  }
  return true;
}

bool PanLinkProc(CElement** elements, ElementParams* params, uint32_t flags) {
  if (*params->value != 1) return true;
  const uint32_t k = *params->param;
  Store(elements, kScenePanMode, 0, k, Read(elements, kScenePanMode, 0, kPanModeChannel), flags);
  for (uint32_t c = 0; c < kNumInputChannels; ++c) {
    Store(elements, kInputAUXPan, c, k, Read(elements, kInputChannelPan, c, kChannelPan), flags);
  }
  return true;
}

bool SurrModeProc(CElement** elements, ElementParams* params, uint32_t flags) {
  // AUX sends from this one on lose their surround pair flag in the new mode.
  uint32_t first;
  switch (*params->value) {
    case 0:
      Store(elements, kBackupKeySelect, 0, kKeySelectPanLink, 0, flags);
      first = 0;
      break;
    case 1:
      first = 4;
      break;
    case 2:
      first = 6;
      break;
    default:
      first = kNumAUX;
      break;
  }
  for (uint32_t a = first; a < kNumAUX; ++a) Store(elements, kAUXPair, a, kPairFS, 0, flags);
  return true;
}

bool ChPanProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t c = *params->channel, partner = c ^ 1u;
  const int32_t mode =
      IsPaired(elements, kInputPair, c) ? Read(elements, kScenePanMode, 0, kPanModeChannel) : 0;
  int32_t pan = *params->value;
  int32_t partnerPan = Read(elements, kInputChannelPan, partner, kChannelPan);
  const bool recalling = Recalling(elements, params);
  if (!recalling) {
    CElement* e = elements[kInputChannelPan];
    const int32_t current = e->GetIndParam(c, kChannelPan);
    const int32_t delta =
        RelativePanMove(mode, current, pan, partnerPan, e->GetIndParamMin(kChannelPan),
                        e->GetIndParamMax(kChannelPan));
    if (delta == 0) return false;
    pan = current + delta;
    *params->value = pan;
    SurroundFollowsPan(elements, params, c, pan, flags);
  }
  CopyChPanToAUXPan(elements, c, pan, flags);
  if (!recalling && (mode == kPanModeGanged || mode == kPanModeInverted)) {
    Store(elements, kInputChannelPan, partner, kChannelPan, partnerPan, flags);
    CopyChPanToAUXPan(elements, partner, partnerPan, flags);
  }
  return true;
}

bool ChPanLinkProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t k = *params->param, c = *params->channel;
  if (k >= kNumAUXPanPairs) return false;
  const uint32_t aux = 2 * k;
  if (Read(elements, kAUXPair, aux, kPairFS) != 0 || !IsPaired(elements, kAUXPair, aux)) {
    return false;
  }
  if (Read(elements, kScenePanLink, 0, k) == 1) {
    // The AUX pan follows the channel pan: the write moves the channel pan instead.
    *params->element = kInputChannelPan;
    *params->param = kChannelPan;
    if (!ChPanProc(elements, params, flags)) return false;
    elements[kInputChannelPan]->SetIndParamDirtyCore(c, kChannelPan, flags);
    return true;
  }
  if (Recalling(elements, params)) return true;
  const int32_t mode = IsPaired(elements, kInputPair, c) ? Read(elements, kScenePanMode, 0, k) : 0;
  CElement* e = elements[kInputAUXPan];
  const int32_t current = e->GetIndParam(c, k);
  int32_t partnerPan = e->GetIndParam(c ^ 1u, k);
  const int32_t delta = RelativePanMove(mode, current, *params->value, partnerPan,
                                        e->GetIndParamMin(k), e->GetIndParamMax(k));
  if (delta == 0) return false;
  *params->value = current + delta;
  if (mode == kPanModeGanged || mode == kPanModeInverted) {
    Store(elements, kInputAUXPan, c ^ 1u, k, partnerPan, flags);
  }
  return true;
}

bool InputSurroundProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t c = *params->channel, partner = c ^ 1u;
  const int32_t v = *params->value;
  const bool linked = SurroundLinked(elements, c);
  switch (*params->param) {
    case kSurroundDirection: {
      // A new direction starts from a full-size source at the centre; only the wide direction
      // (5) spreads to the other side.
      SurrParams pos = ReadPosition(elements, c);
      pos.direction = static_cast<int8_t>(v);
      pos.width = static_cast<int8_t>(v == kSurrDirectionWide ? -kSurrFullWidth : kSurrFullWidth);
      pos.depth = kSurrFullWidth;
      pos.offsetX = pos.offsetY = 0;
      StoreWidthDepthOffsets(elements, c, pos, flags);
      if (linked) {
        const SurrParams mirrored = SurrPartnerPosition(pos, c);
        StoreSurround(elements, partner, kSurroundDirection,
                      static_cast<uint8_t>(mirrored.direction), flags);
        StoreWidthDepthOffsets(elements, partner, mirrored, flags);
      }
      return true;
    }
    case kSurroundLink:
      StoreSurround(elements, partner, kSurroundLink, v, flags);
      if (v == 1) RelinkPartner(elements, params, c, ReadPosition(elements, c), flags);
      return true;
    case kSurroundPattLink:
      StoreSurround(elements, partner, kSurroundPattLink, v, flags);
      if (linked) {
        SurrParams pos = ReadPosition(elements, c);
        pos.pattLink = static_cast<int8_t>(v);
        RelinkPartner(elements, params, c, pos, flags);
      }
      return true;
    case kSurroundDiv:
    case kSurroundDivRear:
      if (Read(elements, kInputSurround, c, kSurroundDivLink) == 1) {
        const uint32_t other = *params->param == kSurroundDiv ? kSurroundDivRear : kSurroundDiv;
        StoreSurround(elements, c, other, v, flags);
      }
      return true;
    case kSurroundDivLink:
      if (v == 1) {
        StoreSurround(elements, c, kSurroundDivRear,
                      Read(elements, kInputSurround, c, kSurroundDiv), flags);
      }
      return true;
    case kSurroundX:
    case kSurroundY:
      return SurrXYProc(elements, params, flags);
    case kSurroundWidth:
    case kSurroundDepth:
    case kSurroundOffsetX:
    case kSurroundOffsetY: {
      SurrParams pos = ReadPosition(elements, c);
      // Only the wide direction takes a negative width, only the deep one a negative depth.
      if (*params->param == kSurroundWidth && v < 0 && pos.direction != kSurrDirectionWide) {
        *params->value = 0;
      } else if (*params->param == kSurroundDepth && v < 0 && pos.direction != kSurrDirectionDeep) {
        *params->value = 0;
      }
      const int8_t value = static_cast<int8_t>(*params->value);
      switch (*params->param) {
        case kSurroundWidth:
          pos.width = value;
          break;
        case kSurroundDepth:
          pos.depth = value;
          break;
        case kSurroundOffsetX:
          pos.offsetX = value;
          break;
        default:
          pos.offsetY = value;
          break;
      }
      if (linked) {
        SurrParams mirrored{};
        SurroudWDOffsetXYSet(pos, c, &mirrored);
        StoreWidthDepthOffsets(elements, partner, mirrored, flags);
      }
      return true;
    }
    default:  // the LFE level is not linked
      return true;
  }
}

bool SurrBusAssignProc(CElement** elements, ElementParams* params, uint32_t flags) {
  const uint32_t bus = *params->channel, param = *params->param;
  uint32_t last;
  if (!SurroundBusRange(param, last)) return true;
  if (bus > last) return false;
  // Each format's assignment stays a permutation: the bus that held the new value takes the
  // written bus's old one.
  const int32_t v = *params->value;
  for (uint32_t b = 0; b <= last; ++b) {
    if (b != bus && Read(elements, kSetupSurrBusAssign, b, param) == v) {
      Store(elements, kSetupSurrBusAssign, b, param,
            Read(elements, kSetupSurrBusAssign, bus, param), flags);
      return true;
    }
  }
  return false;
}

// The surround monitor elements have no channels in this console: every write to them ends in
// the range check, so their procs never run.

bool SetupSurrMonitorProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupSurrMoniBusProc(CElement** /*elements*/, ElementParams* /*params*/, uint32_t /*flags*/) {
  return true;
}

bool SetupSurrMoniPatchProc(CElement** /*elements*/, ElementParams* /*params*/,
                            uint32_t /*flags*/) {
  return true;
}

}  // namespace mem
