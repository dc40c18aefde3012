/*
 * Translates between display positions and element addresses of effect parameters, and answers
 * which effect types a unit can run. The forward and backward conversions look up the first 32
 * positions in tables and treat the special positions from 64 up case by case, so a new special
 * position with an address has to be added to both. cnvFxDispToAdrOfs runs one conversion after
 * the other to find out how a position shares its address. The queries near the end come in pairs:
 * one form takes plain values, its overload reads those values from the element array and
 * forwards. No state is kept between calls.
 */
#include "effects/effect_address.h"

#include <cstdio>
#include <cstring>

#include <memory/effect_disp.h>
#include <memory/effect_types.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

namespace mem {
namespace {

// Types arrive as signed int, so a negative one has to be refused here before it is used to index
// a table.
constexpr bool validType(int type) {
  return type >= 0 && type < kFxTypeCount;
}

// Special display positions of the common and type-specific controls.
enum SpecialPos : int {
  kPosMix = 64,
  kPosBypass = 65,
  kPosBpm = 66,
  kPosMidiClock = 67,
  kPosTapTempo = 68,
  kPosFreezePlay = 69,
  kPosFreezeProgress = 71,
  kPosRevJoystick = 72,
  kPosRevPadFirst = 73,
  kPosRevPadLast = 78,
  kPosPanTrigger = 79,
  kPosPanReset = 80,
  kPosSoloLow = 81,
  kPosSoloHigh = 83,
  kPosGrMeter = 84,
  kPosGrSelect = 85,
  kPosEqFlat = 86,
  kPosEqClean = 87,
  kPosEqDrive = 88,
  kPosEqCurve = 89,
  kPosStGrMeter = 90,
  kPosDualGrMeter = 91,
};

// Effect types with controls of their own.
enum SpecialType : int {
  kTypeFreeze = 41,
  kTypeReverb51 = 43,
  kTypeAutoPan51 = 45,
  kTypeMultibandDyna = 49,
  kTypeComp51 = 50,
  kTypeCompand51 = 51,
  kTypeDruvan = 52,
  kTypeDruvanS = 53,
  kTypeTresk = 54,
  kTypeTreskS = 55,
  kTypePellix = 56,
};

// The parameter words 16-47 of the band solos of the multiband dynamics.
constexpr uint32_t kSoloLowParam = 45;
// Positions 87 and 88 both resolve to this one parameter, so the way back from the address cannot
// tell them apart by itself.
constexpr uint32_t kEqAlgoParam = 42;

// Second display position of the two-word times of "FREEZE": START, END and LOOP (positions
// 5-7) are shown again as sample counts at positions 9-11.
constexpr int kFreezeSampleShift = 4;

// Relies on the three types being numbered in a row (49, 50, 51).
bool isMultiband(int type) {
  return type >= kTypeMultibandDyna && type <= kTypeCompand51;
}

// A null adr is allowed: the caller then only wants the result code.
void setAdr(FX_MEMAPI_ADR* adr, uint32_t element, uint32_t param) {
  if (adr) *adr = FX_MEMAPI_ADR{element, param};
}

// Channel count of a channel code in a surround mode.
int channelCount(uint8_t code, int surroundMode) {
  // Only the two surround codes depend on the mode; any other code carries its count in the low
  // four bits. A mode that is neither 3-1 nor 6.1 counts as 6 channels, or 5 without the LFE,
  // while 3-1 gives 4 for both codes.
  switch (code & 0xF0) {
    case kFxChSurroundFull:
      return surroundMode == kSurround3_1 ? 4 : surroundMode == kSurround6_1 ? 7 : 6;
    case kFxChSurroundNoLfe:
      return surroundMode == kSurround3_1 ? 4 : surroundMode == kSurround6_1 ? 6 : 5;
    default:
      return code & 0x0F;
  }
}

bool isMultichannelCode(uint8_t code) {
  // The counts 4, 6 and 7 are compared with the whole byte, so they match only when the high four
  // bits are clear.
  const int high = code & 0xF0;
  return high == kFxChSurroundFull || high == kFxChSurroundNoLfe || code == 4 || code == 6 ||
         code == 7;
}

// The row of fx_DspAsgnFeldra that serves a sampling rate.
int availabilityRow(int currentFs) {
  // Any rate value other than these two selects row 0, an unknown one included.
  return currentFs == kFs88k2 || currentFs == kFs96k ? 1 : 0;
}

// Loadability of a type by one unit.
enum class Loadable { kAnyUnit, kUnits0And1, kNever };

// Type 49 stays loadable on any unit although isMultiband groups it with 50 and 51, which never
// are; the two groupings must not be merged.
Loadable loadability(int type) {
  if (type == 18 || type == kTypeFreeze) return Loadable::kUnits0And1;  // "HQ.PITCH", "FREEZE"
  if ((type >= 43 && type <= 48) || type == kTypeComp51 || type == kTypeCompand51 ||
      (type >= 61 && type <= 64))
    return Loadable::kNever;
  return Loadable::kAnyUnit;
}

}  // namespace

const FX_TYPE* fx_typeRow(int type) {
  return validType(type) ? &fx_type[type] : nullptr;
}

// The range test has to stand first, as it keeps the table from being indexed with a bad type.
bool fx_hasTempo(int type) {
  return validType(type) && fx_type[type].tempoType != kFxNoTempo;
}

// Gives one of three answers for a valid type: bound (adr names a real parameter), control (the
// position exists for this type but has no parameter behind it) or absent. The last two store the
// reserved address, so adr is overwritten in all three cases.
int fx_cnvDispToAdrOfs(int type, int position, FX_MEMAPI_ADR* adr) {
  if (!validType(type)) return kFxTypeOutOfRange;

  auto bound = [adr](uint32_t element, uint32_t param) {
    setAdr(adr, element, param);
    return int{kFxPosBound};
  };
  auto control = [adr] {
    setAdr(adr, kFxReservedAdr.element, kFxReservedAdr.param);
    return int{kFxPosControl};
  };
  auto absent = [adr] {
    setAdr(adr, kFxReservedAdr.element, kFxReservedAdr.param);
    return int{kFxPosAbsent};
  };

  if (position >= 0 && position < kFxPrmWords) {
    // The entry counts from kEffectParam1, not from parameter 0; an entry of 3 means kEffectParam1
    // + 3. kFxNoOffset marks a position the type does not use.
    const uint8_t offset = fxDispToAdrOfsTbl[type][position];
    if (offset == kFxNoOffset) return absent();
    return bound(fx::kEffect, fx::kEffectParam1 + offset);
  }
  const bool tempo = fx_hasTempo(type);
  switch (position) {
    case kPosMix:
      return bound(fx::kEffect, fx::kEffectMix);
    case kPosBypass:
      return bound(fx::kEffect, fx::kEffectBypass);
    case kPosBpm:
      return tempo ? bound(fx::kEffect, fx::kEffectBPM) : absent();
    // This flag lives in the backup element, unlike the BPM beside it, so callers must use the
    // returned element and not assume kEffect.
    case kPosMidiClock:
      return tempo ? bound(fx::kBackupEffect, fx::kEffectMidiClkFlag) : absent();
    case kPosTapTempo:
      return tempo ? control() : absent();
    case kPosRevJoystick:
      // Read and written on channel 0, not on the unit.
      return type == kTypeReverb51 ? bound(fx::kBackupKeySelect, fx::kKeySelectEffLink) : absent();
    case kPosPanTrigger:
      return type == kTypeAutoPan51 ? bound(fx::kBackupEffect, fx::kEffectPanTrig) : absent();
    case kPosPanReset:
      return type == kTypeAutoPan51 ? control() : absent();
    case kPosGrMeter:
      return isMultiband(type) ? control() : absent();
    case kPosGrSelect:
      return type == kTypeComp51 || type == kTypeCompand51
                 ? bound(fx::kBackupEffect, fx::kEffectGRSelect)
                 : absent();
    case kPosEqFlat:
    case kPosEqCurve:
      return type == kTypePellix ? control() : absent();
    case kPosEqClean:
    case kPosEqDrive:
      return type == kTypePellix ? bound(fx::kEffect, kEqAlgoParam) : absent();
    case kPosStGrMeter:
      return type == kTypeDruvanS || type == kTypeTreskS ? control() : absent();
    case kPosDualGrMeter:
      return type == kTypeDruvan || type == kTypeTresk ? control() : absent();
    default:
      break;
  }
  // The runs of neighbouring positions are tested after the switch; positions 69 to 71 all belong
  // to type 41.
  if (position >= kPosFreezePlay && position <= kPosFreezeProgress)
    return type == kTypeFreeze ? control() : absent();
  if (position >= kPosRevPadFirst && position <= kPosRevPadLast)
    return type == kTypeReverb51 ? control() : absent();
  if (position >= kPosSoloLow && position <= kPosSoloHigh) {
    if (!isMultiband(type)) return absent();
    // Positions 81, 82 and 83 become parameters 45, 46 and 47.
    return bound(fx::kEffect, kSoloLowParam + static_cast<uint32_t>(position - kPosSoloLow));
  }
  // Positions 32 to 63, negative ones and those above 91 end here.
  return absent();
}

// Answers 1 when at least one position was found, else 0. A null adr counts as an address without
// a position, and pos may be null when only the answer matters. Positions that fx_cnvDispToAdrOfs
// reports as control have no address and so cannot come back from here.
int fx_cnvAdrToDispPos(int type, const FX_MEMAPI_ADR* adr, FX_ADR2POS* pos) {
  if (!validType(type)) return kFxTypeOutOfRange;
  uint8_t first = kFxNoPos;
  uint8_t second = kFxNoPos;
  if (adr) {
    const uint32_t element = adr->element;
    const uint32_t param = adr->param;
    if (element == fx::kEffect) {
      if (param >= fx::kEffectParam1 && param < fx::kEffectParam1 + kFxPrmWords) {
        // The inverse table is indexed by the offset from kEffectParam1; the range test above
        // keeps that offset within 0 to 31.
        first = fxAdrOfsToPosTbl[type][param - fx::kEffectParam1];
        if (type == kTypeFreeze && first >= 5 && first <= 7)
          second = static_cast<uint8_t>(first + kFreezeSampleShift);
      } else if (param == fx::kEffectMix) {
        first = kPosMix;
      } else if (param == fx::kEffectBypass) {
        first = kPosBypass;
      } else if (param == fx::kEffectBPM && fx_hasTempo(type)) {
        first = kPosBpm;
      }
    } else if (element == fx::kBackupEffect) {
      // The type conditions mirror those of fx_cnvDispToAdrOfs: an address is given a position
      // only for a type that shows the control.
      if (param == fx::kEffectMidiClkFlag && fx_hasTempo(type)) {
        first = kPosMidiClock;
      } else if (param == fx::kEffectPanTrig && type == kTypeAutoPan51) {
        first = kPosPanTrigger;
      } else if (param == fx::kEffectGRSelect && (type == kTypeComp51 || type == kTypeCompand51)) {
        first = kPosGrSelect;
      }
    } else if (element == fx::kBackupKeySelect && param == fx::kKeySelectEffLink &&
               type == kTypeReverb51) {
      first = kPosRevJoystick;
    }
  }
  if (pos) *pos = FX_ADR2POS{first, second};
  return first != kFxNoPos || second != kFxNoPos ? 1 : 0;
}

// Adds to the plain conversion how the position relates to its address. part becomes 1 for the
// first of two positions or for a two-word value, -1 for the second position and 0 for anything
// else; it is left untouched unless the position is bound.
int cnvFxDispToAdrOfs(int type, int position, FX_MEMAPI_ADR* adr, int* part) {
  FX_MEMAPI_ADR local{};
  // The way back needs the address even when the caller passed no adr, hence the local one.
  FX_MEMAPI_ADR* target = adr ? adr : &local;
  const int result = fx_cnvDispToAdrOfs(type, position, target);
  if (result != kFxPosBound || !part) return result;

  // An address without a position leaves kFxNoPos in both fields.
  FX_ADR2POS back{kFxNoPos, kFxNoPos};
  (void)fx_cnvAdrToDispPos(type, target, &back);
  // Two positions share one address: for type 41, position 5 gives 1 and position 9 gives -1.
  if (back.second != kFxNoPos) {
    *part = position == back.first ? 1 : position == back.second ? -1 : 0;
    return result;
  }
  // A value that occupies this parameter and the next one leads back to the same position from
  // both of them.
  const FX_MEMAPI_ADR next{target->element, target->param + 1};
  // If parameters p and p + 1 both lead to position 12, the value takes two words and part is 1;
  // if p + 1 leads elsewhere or nowhere, part is 0.
  FX_ADR2POS nextBack{kFxNoPos, kFxNoPos};
  (void)fx_cnvAdrToDispPos(type, &next, &nextBack);
  *part = back.first != kFxNoPos && nextBack.first == back.first ? 1 : 0;
  return result;
}

// Bad arguments answer the same marker as an unused table entry, so callers need only one test.
int fx_DispToAdrOfs(int type, int position) {
  if (!validType(type) || position < 0 || position >= kFxPrmWords) return kFxNoOffset;
  return fxDispToAdrOfsTbl[type][position];
}

int fx_getTypeName2(int type, int utility, char* text) {
  if (!validType(type)) return kFxTypeOutOfRange;
  constexpr int kLength = 12;
  if (utility == 0)
    std::memcpy(text, "Not Work !! ", kLength);
  else
    std::memcpy(text, fx_type[type].name, kLength);
  // The copies above take exactly 12 bytes and bring no terminator with them.
  text[kLength] = '\0';
  return kFxSuccess;
}

int fx_getIOType(int type, int surroundMode, char* text) {
  if (!validType(type)) return kFxTypeOutOfRange;
  constexpr size_t kLength = 8;
  // Wide enough for the uncut text: "2IN/2OUT" is exactly 8 characters, but "15IN/15OUT" would be
  // 10 and is cut only afterwards.
  char buffer[32] = {};
  std::snprintf(buffer, sizeof buffer, "%dIN/%dOUT",
                channelCount(fx_type[type].inType, surroundMode),
                channelCount(fx_type[type].outType, surroundMode));
  buffer[kLength] = '\0';
  std::memcpy(text, buffer, kLength + 1);
  return kFxSuccess;
}

int fx_getFxChInfo(int type, int utility, FX_CHN* channels) {
  if (!validType(type)) return kFxTypeOutOfRange;
  const FX_TYPE& row = fx_type[type];
  // Answered before the multichannel test, so with utility 0 a surround type also succeeds, with
  // slots 0 and 1 and no channels.
  if (utility == 0) {
    *channels = FX_CHN{{0, 1}, {kFxNoChannel, kFxNoChannel}, {0, 1}, {kFxNoChannel, kFxNoChannel}};
    return kFxSuccess;
  }
  if (isMultichannelCode(row.inType) || isMultichannelCode(row.outType)) return kFxTypeOutOfRange;
  // A slot beyond the code's count has no channel. Numbered codes start at channel 0, the others
  // at 8: an unnumbered count of 1 gives 8 for slot 0 and no channel for slot 1.
  auto channel = [](uint8_t code, int slot) -> uint8_t {
    if (slot >= (code & 0x0F)) return kFxNoChannel;
    return static_cast<uint8_t>((code & kFxChNumbered) ? slot : slot + 8);
  };
  for (int slot = 0; slot < 2; ++slot) {
    channels->inSlot[slot] = static_cast<uint8_t>(slot);
    channels->inChannel[slot] = channel(row.inType, slot);
    channels->outSlot[slot] = static_cast<uint8_t>(slot);
    channels->outChannel[slot] = channel(row.outType, slot);
  }
  return kFxSuccess;
}

int fx_getConf(int, int, int, int, char*) {
  return kFxSuccess;
}

bool fx_unitAvailable(int unit, int currentFs) {
  if (unit < 0 || unit >= kFxUnitCount) return false;
  return fx_DspAsgnFeldra[availabilityRow(currentFs)][unit] != kFxUnitAbsent;
}

int fx_chkRclValidity(int unit, int type, int /*firstType*/, int /*secondType*/, int currentFs) {
  if (unit < 0 || unit >= kFxUnitCount || !validType(type)) return kEffectNotAvailable;
  // The type is judged before the rate, so type 41 on unit 2 answers kEffectNotAvailable at any
  // rate; kEffectIncompatible means that only the rate stands in the way.
  switch (loadability(type)) {
    case Loadable::kNever:
      return kEffectNotAvailable;
    case Loadable::kUnits0And1:
      if (unit >= 2) return kEffectNotAvailable;
      break;
    case Loadable::kAnyUnit:
      break;
  }
  return fx_unitAvailable(unit, currentFs) ? kOk : kEffectIncompatible;
}

// Types restricted to units 0 and 1 answer 0 here even for units 2 and 3, so this does not replace
// fx_chkRclValidity.
int fx_chkHugeFxType(int unit, int type) {
  if (unit < 0 || unit >= kFxUnitCount || !validType(type)) return 1;
  return loadability(type) == Loadable::kNever ? 1 : 0;
}

// --- The type queries over the console memory: the unit's type and utility flag, the surround
// mode and the sampling rate read from the elements, then the value forms above.

namespace {

bool validUnit(int unit) {
  return unit >= 0 && unit < kFxUnitCount;
}

// The unit must have passed validUnit, since the cast would turn a negative one into a huge
// channel. The element array is used without a null test.
int32_t unitParam(CElement** elements, int unit, uint32_t param) {
  return elements[kEffect]->GetIndParam(static_cast<uint32_t>(unit), param);
}

}  // namespace

int fx_getTypeName2(CElement** elements, int unit, char* text) {
  if (!validUnit(unit)) return kFxTypeOutOfRange;
  return fx_getTypeName2(unitParam(elements, unit, kEffectType),
                         unitParam(elements, unit, kEffectUtility), text);
}

// Takes a type, not a unit as its neighbours do; the surround mode is read from channel 0.
int fx_getIOType(CElement** elements, int type, char* text) {
  return fx_getIOType(type, elements[kSceneSurroundMode]->GetIndParam(0, kSurroundMode), text);
}

int fx_getFxChInfo(CElement** elements, int unit, FX_CHN* channels) {
  if (!validUnit(unit)) return kFxTypeOutOfRange;
  return fx_getFxChInfo(unitParam(elements, unit, kEffectType),
                        unitParam(elements, unit, kEffectUtility), channels);
}

// The rate is read before unit and type are checked, so elements must be valid even for arguments
// that will be refused.
int fx_chkRclValidity(int unit, int type, int firstType, int secondType, CElement** elements) {
  return fx_chkRclValidity(unit, type, firstType, secondType,
                           elements[kBackupCurrentFs]->GetIndParam(0, kCurrentFs));
}

int fx_chkHugeFxType(int unit, int type, CElement** /*elements*/) {
  return fx_chkHugeFxType(unit, type);
}

}  // namespace mem
