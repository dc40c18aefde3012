// The special positions 64-93 of the effect pages (mix, bypass, tempo, freeze keys, the joystick
// and pads of "REVERB 5.1", the auto-pan keys, band solos, meters, the "PELLIX" keys) and the
// dispatch of every special position 64-131.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include <memory/effect_disp.h>
#include <memory/effect_types.h>
#include <memory/element.h>

#include "effects/effect_address.h"
#include "effects/effect_disp_words.h"
#include "effects/effect_tempo.h"
#include "effects/effect_text.h"

namespace mem {

using namespace fxdisp;

namespace {

constexpr int32_t kGRSelectLast = 3;  // L + R, LS+RS, C, LFE

bool inRange(int v, int first, int last) {
  return v >= first && v <= last;
}

// At most eight characters of a text into a field of nine, the rest zero.
void copyField(char (&field)[kFxTextSize], const char* text) {
  std::memset(field, 0, sizeof field);
  for (int i = 0; i < kFxTextSize - 1 && text[i]; ++i) field[i] = text[i];
}

void putText(FX_PRMINFO& info, uint32_t mask, const char* text) {
  if (mask & kFxInfoText) copyField(info.text, text);
}

void putName(FX_PRMINFO& info, uint32_t mask, const char* name) {
  if (mask & kFxInfoName) copyField(info.name, name);
}

// The text of a switch: "ON" for 1, "OFF" for anything else.
void putOnOff(FX_PRMINFO& info, uint32_t mask, int32_t value) {
  putText(info, mask, value == 1 ? "ON" : "OFF");
}

// A position that is a key, meter or pad without a parameter: name, existence and kind.
void putControl(FX_PRMINFO& info, uint32_t mask, const char* name, uint32_t kind) {
  if (name) putName(info, mask, name);
  if (mask & kFxInfoExists) info.exists = 1;
  if (mask & kFxInfoKind) info.kind = kind;
}

}  // namespace

bool fxdisp::specialExists(int type, int position) {
  if (type < 0 || type >= kFxTypeCount) return false;
  switch (position) {
    case kFxPosMixBal:
    case kFxPosBypass:
      return true;
    case kFxPosBpm:
    case kFxPosMidiClk:
    case kFxPosTapTempo:
      return fx_hasTempo(type);
    case 69:
    case 70:
    case 71:
      return type == kTypeFreeze;
    case kFxPosPanTrigger:
    case kFxPosPanReset:
      return type == kTypeAutoPan51;
    case kFxPosGRSelect:
      return type == kTypeComp51 || type == kTypeCompand51;
    case kFxPosStGRMeter:
      return type == kTypeDruvans || type == kTypeTresks;
    case kFxPosDualGRMeter:
      return type == kTypeDruvan || type == kTypeTresk;
    case kFxPosTimecode:
      return type == kTypeRoomEr || type == kTypeAutoDoppler;
    case kFxPosJoyStickCtrl:
    case kFxPosAutoRtz:
    case kFxPosAutoStop:
    case kFxPosAutoPlay:
      return type >= kTypeRoomEr && type <= kTypeFldRotation;
    case kFxPosAutoTrig:
    case kFxPosAutoPBMode:
      return type == kTypeRoomEr || type == kTypeAutoDoppler;
    case kFxPosAutoAutomute:
      return type == kTypeAutoDoppler;
    case kFxPosFrotRotMode0:
    case kFxPosFrotRotMode1:
    case kFxPosFrotHidden:
      return type == kTypeFldRotation;
    case 109:
      return type == kTypeRoomEr;
    case 110:
      return type == kTypeAutoDoppler;
    case 111:
      return type == kTypeFldRotation;
    default:
      break;
  }
  if (inRange(position, kFxPosRevJoyCtrl, kFxPosRevPanLast)) return type == kTypeReverb51;
  if (inRange(position, kFxPosDynSoloLow, kFxPosGRMeter))
    return type >= kTypeBandDyna && type <= kTypeCompand51;
  if (inRange(position, kFxPosEqFlat, kFxPosEqCurve)) return type == kTypePellix;
  if (inRange(position, kFxPosAutoSetKeyFirst, kFxPosAutoSetKeyLast)) return type == kTypeRoomEr;
  if (inRange(position, kFxPosAutoTimeErx, kFxPosAutoTimeEnd))
    return type == kTypeRoomEr || type == kTypeAutoDoppler;
  if (inRange(position, kFxPosErxHiddenFirst, kFxPosErxHiddenLast)) return type == kTypeRoomEr;
  if (inRange(position, kFxPosAdopHiddenFirst, kFxPosAdopHiddenLast))
    return type == kTypeAutoDoppler;
  return false;
}

int fxdisp::autoStatusParam(int type) {
  return type == kTypeRoomEr ? 32 : 24;
}

bool CEffectDisp::SubAddress(int unit, int position, uint32_t* element, uint32_t* channel,
                             uint32_t* param) const {
  const int type = UnitType(unit);
  if (!specialExists(type, position)) return false;
  const uint32_t ch = static_cast<uint32_t>(unit);
  auto set = [&](uint32_t e, uint32_t c, uint32_t p) {
    *element = e;
    *channel = c;
    *param = p;
    return true;
  };
  switch (position) {
    case kFxPosMixBal:
      return set(fx::kEffect, ch, fx::kEffectMix);
    case kFxPosBypass:
      return set(fx::kEffect, ch, fx::kEffectBypass);
    case kFxPosBpm:
      return set(fx::kEffect, ch, fx::kEffectBPM);
    case kFxPosMidiClk:
      return set(fx::kBackupEffect, ch, fx::kEffectMidiClkFlag);
    case 69:
    case 70:
    case 71:
      return set(fx::kBackupEffect, ch, fx::kEffectPlayFlag + (position - 69));
    case kFxPosRevJoyCtrl:
    case kFxPosJoyStickCtrl:
      return set(fx::kBackupKeySelect, 0, fx::kKeySelectEffLink);
    case kFxPosPanTrigger:
      return set(fx::kBackupEffect, ch, fx::kEffectPanTrig);
    case 81:
    case 82:
    case 83:
      return set(fx::kEffect, ch, fx::kEffectParam1 + kBandSoloFirst + (position - 81));
    case kFxPosGRSelect:
      return set(fx::kBackupEffect, ch, fx::kEffectGRSelect);
    case kFxPosEqClean:
    case kFxPosEqDrive:
      return set(fx::kEffect, ch, fx::kEffectParam1 + kPellixAlgo);
    case kFxPosAutoRtz:
    case kFxPosAutoStop:
    case kFxPosAutoPlay:
      return set(fx::kEffect, ch, static_cast<uint32_t>(autoStatusParam(type)));
    case kFxPosAutoTrig:
      return set(fx::kEffect, ch, type == kTypeRoomEr ? 43u : 32u);
    case kFxPosAutoPBMode:
      return set(fx::kEffect, ch, type == kTypeRoomEr ? 35u : 26u);
    case kFxPosAutoAutomute:
      return set(fx::kEffect, ch, 25);
    case kFxPosFrotRotMode0:
    case kFxPosFrotRotMode1:
    case kFxPosFrotHidden:
      return set(fx::kEffect, ch, 45);
    default:
      break;
  }
  if (inRange(position, kFxPosErxHiddenFirst, kFxPosErxHiddenLast))
    return set(fx::kEffect, ch, 43 + static_cast<uint32_t>(position - kFxPosErxHiddenFirst));
  if (inRange(position, kFxPosAdopHiddenFirst, kFxPosAdopHiddenLast))
    return set(fx::kEffect, ch, 32 + static_cast<uint32_t>(position - kFxPosAdopHiddenFirst));
  return false;
}

int CEffectDisp::OpenSub(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask,
                         FxSubAddress* address) const {
  if (mask & kFxInfoType) info->type = static_cast<uint8_t>(type);
  // Name and text are cleared first: a position without them answers empty fields.
  if (mask & kFxInfoName) std::memset(info->name, 0, sizeof info->name);
  if (mask & kFxInfoText) std::memset(info->text, 0, sizeof info->text);
  FxSubAddress a;
  if (!specialExists(type, position) ||
      (address && !SubAddress(unit, position, &a.element, &a.channel, &a.param))) {
    if (mask & kFxInfoExists) {
      info->exists = 0;
      return kFxSuccess;
    }
    return kFxTypeOutOfRange;
  }
  if (mask & kFxInfoExists) info->exists = 1;
  if (mask & kFxInfoKind) info->kind = kFxCtlValue;
  if (!address) return 0;
  *address = a;
  const CElement* e = elements_ ? elements_[a.element] : nullptr;
  if (mask & kFxInfoValue) info->value = e ? e->GetIndParam(a.channel, a.param) : 0;
  if (mask & kFxInfoMax) info->max = e ? e->GetIndParamMax(a.param) : 0;
  if (mask & kFxInfoMin)
    info->min = a.element == fx::kEffect && a.param == fx::kEffectBPM ? kFxBpmMin : 0;
  if (mask & kFxInfoElement) info->element = a.element;
  if (mask & kFxInfoChannel) info->channel = a.channel;
  if (mask & kFxInfoParam) info->param = a.param;
  if (mask & kFxInfoDefault) info->defaultValue = e ? e->GetIndParamDefault(a.param) : 0;
  return 0;
}

int CEffectDisp::GetSwitchData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask,
                               const char* name) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, position, info, mask, &a)) return r;
  putName(*info, mask, name);
  putOnOff(*info, mask, Read(a.element, a.channel, a.param));
  return kFxSuccess;
}

int CEffectDisp::GetMixBalData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, position, info, mask, &a)) return r;
  putName(*info, mask, "MIX BAL.");
  if (mask & kFxInfoText) {
    const int32_t v = Read(a.element, a.channel, a.param);
    char text[16];
    std::snprintf(text, sizeof text, "%3d%%", static_cast<int>(v));
    putText(*info, mask, text);
  }
  return kFxSuccess;
}

int CEffectDisp::GetBypassData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, position, info, mask, &a)) return r;
  putName(*info, mask, "BYPASS");
  putOnOff(*info, mask, Read(a.element, a.channel, a.param));
  return kFxSuccess;
}

int CEffectDisp::GetBPMData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, position, info, mask, &a)) return r;
  putName(*info, mask, "BPM");
  if (mask & kFxInfoText) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", static_cast<int>(Read(a.element, a.channel, a.param)));
    putText(*info, mask, text);
  }
  return kFxSuccess;
}

int CEffectDisp::GetMIDIClkData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  return GetSwitchData(unit, type, position, info, mask, "MIDI CLK");
}

int CEffectDisp::GetTapData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, "TAPTEMPO", kFxCtlTapTempo);
  return kFxSuccess;
}

int CEffectDisp::GetFreezeData(int unit, int type, int index, FX_PRMINFO* info, uint32_t mask) {
  const int position = kFxPosFreezePlay + index;
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, index >= 0 && index <= 2 ? position : -1, info, mask, &a))
    return r;
  static constexpr const char* kNames[] = {"PLAY", "REC", "PROGRESS"};
  putName(*info, mask, kNames[index]);
  if (index == 2) {
    if (mask & kFxInfoMax)
      info->max = highRate(Read(fx::kBackupCurrentFs, 0, fx::kCurrentFs)) ? 0x3FFFF : 0x1FFFF;
  } else {
    putOnOff(*info, mask, Read(a.element, a.channel, a.param));
    if (mask & kFxInfoKind) info->kind = index == 0 ? kFxCtlFreezePlay : kFxCtlFreezeRec;
  }
  return kFxSuccess;
}

int CEffectDisp::GetRevCtrlData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  return GetSwitchData(unit, type, position, info, mask, "JOY CTRL");
}

int CEffectDisp::GetRevPanData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  const bool pad = inRange(position, kFxPosRevPanFirst, kFxPosRevPanLast);
  if (const int r = OpenSub(unit, type, pad ? position : -1, info, mask, nullptr)) return r;
  // The pads show the main positions 9, 10 (position), 12, 13 (early reflections) and 16, 17
  // (reverb) of the type.
  static constexpr int kMainPositions[] = {9, 10, 12, 13, 16, 17};
  static constexpr const char* kNames[] = {"POS", "POS", "ER", "ER", "REV", "REV"};
  static constexpr uint32_t kKinds[] = {kFxCtlRevPosPad, kFxCtlRevPosPad, kFxCtlRevErPad,
                                        kFxCtlRevErPad,  kFxCtlRevRevPad, kFxCtlRevRevPad};
  const int i = position - kFxPosRevPanFirst;
  // Value, range, text and address are those of the main position.
  const uint32_t shown = mask & (kFxInfoValue | kFxInfoMax | kFxInfoMin | kFxInfoText |
                                 kFxInfoElement | kFxInfoChannel | kFxInfoParam);
  const int result = GetMainParam(unit, kMainPositions[i], info, shown);
  if (!(result & kFxSuccess)) return result;
  putName(*info, mask, kNames[i]);
  if (mask & kFxInfoKind) info->kind = kKinds[i];
  if (mask & kFxInfoDefault) {
    const int offset = fx_DispToAdrOfs(type, kMainPositions[i]);
    info->defaultValue = elements_[fx::kEffect]->GetIndParamDefault(fx::kEffectParam1 + offset);
  }
  return result;
}

int CEffectDisp::GetPanTrgData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  return GetSwitchData(unit, type, position, info, mask, "TRIGGER");
}

int CEffectDisp::GetPanResetData(int unit, int type, int position, FX_PRMINFO* info,
                                 uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, "RESET", kFxCtlPanReset);
  return kFxSuccess;
}

int CEffectDisp::GetDynSoloData(int unit, int type, int index, FX_PRMINFO* info, uint32_t mask) {
  const int position = kFxPosDynSoloLow + index;
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, index >= 0 && index <= 2 ? position : -1, info, mask, &a))
    return r;
  static constexpr const char* kNames[] = {"LOW", "MID", "HIGH"};
  putName(*info, mask, kNames[index]);
  if (mask & kFxInfoMax) info->max = 1;
  if (mask & kFxInfoDefault) info->defaultValue = 0;
  putOnOff(*info, mask, Read(a.element, a.channel, a.param));
  return kFxSuccess;
}

int CEffectDisp::GetGRMetData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, "GR METER", kFxCtlBandGRMeter);
  return kFxSuccess;
}

int CEffectDisp::GetStGRMetData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, "GR METER", kFxCtlSingleGRMeter);
  return kFxSuccess;
}

int CEffectDisp::GetDualGRMetData(int unit, int type, int position, FX_PRMINFO* info,
                                  uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, "GR METER", kFxCtlDualGRMeter);
  return kFxSuccess;
}

int CEffectDisp::GetGRSelData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, position, info, mask, &a)) return r;
  putName(*info, mask, "GR SEL");
  if (mask & kFxInfoMax) info->max = kGRSelectLast;
  // The meter's channel pair: "L + R", "LS+RS", "  C  ", " LFE ".
  static constexpr const char* kTexts[] = {"L + R", "LS+RS", "  C  ", " LFE "};
  const int32_t v = Read(a.element, a.channel, a.param);
  if (v >= 0 && v <= 3)
    putText(*info, mask, kTexts[v]);
  else
    putText(*info, mask, "");
  return kFxSuccess;
}

int CEffectDisp::GetSwtEQFlatData(int unit, int type, int position, FX_PRMINFO* info,
                                  uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, "FLAT", kFxCtlEqFlat);
  return kFxSuccess;
}

int CEffectDisp::GetSwtEQAlgoTypeData(int unit, int type, int position, FX_PRMINFO* info,
                                      uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, position, info, mask, &a)) return r;
  putName(*info, mask, position == kFxPosEqClean ? "CLEAN" : "DRIVE");
  if (mask & kFxInfoMax) info->max = 1;
  if (mask & kFxInfoDefault) {
    const uint8_t* preset = nullptr;
    if (GetDefaultTblIndex(type, &preset) == kFxSuccess)
      info->defaultValue = presetBuffer(preset).prm[kPellixAlgo];
  }
  return kFxSuccess;
}

int CEffectDisp::GetSwtEQCurveData(int unit, int type, int position, FX_PRMINFO* info,
                                   uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, nullptr, kFxCtlEqCurve);
  return kFxSuccess;
}

int CEffectDisp::GetTimecodeData(int unit, int type, int position, FX_PRMINFO* info,
                                 uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, nullptr, kFxCtlValue);
  return kFxSuccess;
}

int CEffectDisp::GetJoyStickCtrlData(int unit, int type, int position, FX_PRMINFO* info,
                                     uint32_t mask) {
  return GetSwitchData(unit, type, position, info, mask, "JOY CTRL");
}

// --- Dispatch

int CEffectDisp::GetSubParam(int unit, int position, FX_PRMINFO* info, uint32_t mask) {
  FX_PRMINFO scratch;
  if (!info) info = &scratch;
  const int type = UnitType(unit);
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  if (!inRange(position, kFxPosFirstSpecial, kFxPosLast)) return kFxNotAvailable;
  switch (position) {
    case kFxPosMixBal:
      return GetMixBalData(unit, type, position, info, mask);
    case kFxPosBypass:
      return GetBypassData(unit, type, position, info, mask);
    case kFxPosBpm:
      return GetBPMData(unit, type, position, info, mask);
    case kFxPosMidiClk:
      return GetMIDIClkData(unit, type, position, info, mask);
    case kFxPosTapTempo:
      return GetTapData(unit, type, position, info, mask);
    case 69:
    case 70:
    case 71:
      return GetFreezeData(unit, type, position - kFxPosFreezePlay, info, mask);
    case kFxPosRevJoyCtrl:
      return GetRevCtrlData(unit, type, position, info, mask);
    case kFxPosPanTrigger:
      return GetPanTrgData(unit, type, position, info, mask);
    case kFxPosPanReset:
      return GetPanResetData(unit, type, position, info, mask);
    case 81:
    case 82:
    case 83:
      return GetDynSoloData(unit, type, position - kFxPosDynSoloLow, info, mask);
    case kFxPosGRMeter:
      return GetGRMetData(unit, type, position, info, mask);
    case kFxPosGRSelect:
      return GetGRSelData(unit, type, position, info, mask);
    case kFxPosEqFlat:
      return GetSwtEQFlatData(unit, type, position, info, mask);
    case kFxPosEqClean:
    case kFxPosEqDrive:
      return GetSwtEQAlgoTypeData(unit, type, position, info, mask);
    case kFxPosEqCurve:
      return GetSwtEQCurveData(unit, type, position, info, mask);
    case kFxPosStGRMeter:
      return GetStGRMetData(unit, type, position, info, mask);
    case kFxPosDualGRMeter:
      return GetDualGRMetData(unit, type, position, info, mask);
    case kFxPosTimecode:
      return GetTimecodeData(unit, type, position, info, mask);
    case kFxPosJoyStickCtrl:
      return GetJoyStickCtrlData(unit, type, position, info, mask);
    case kFxPosAutoRtz:
    case kFxPosAutoStop:
    case kFxPosAutoPlay:
      return GetAutoStatusData(unit, type, position, info, mask);
    case kFxPosAutoTrig:
      return GetAutoTrigData(unit, type, position, info, mask);
    case kFxPosAutoPBMode:
      return GetAutoPBModeData(unit, type, position, info, mask);
    case kFxPosAutoAutomute:
      return GetAutoAutomuteData(unit, type, position, info, mask);
    case kFxPosFrotRotMode0:
    case kFxPosFrotRotMode1:
      return GetFrotRotModeData(unit, type, position, info, mask);
    case kFxPosFrotHidden:
      return GetFrotHiddenParamData(unit, type, position, info, mask);
    default:
      break;
  }
  if (inRange(position, kFxPosRevPanFirst, kFxPosRevPanLast))
    return GetRevPanData(unit, type, position, info, mask);
  if (inRange(position, kFxPosAutoSetKeyFirst, kFxPosAutoSetKeyLast))
    return GetAutoSetKeyData(unit, type, position, info, mask);
  if (inRange(position, kFxPosAutoTimeErx, kFxPosAutoTimeEnd))
    return GetAutoTimeData(unit, type, position, info, mask);
  if (inRange(position, kFxPosIsspMapErx, kFxPosIsspMapFrot))
    return GetIsspMapData(unit, type, position, info, mask);
  if (inRange(position, kFxPosErxHiddenFirst, kFxPosErxHiddenLast))
    return GetErxHiddenParamData(unit, type, position, info, mask);
  return GetAdopHiddenParamData(unit, type, position, info, mask);
}

int CEffectDisp::SetSubParam(int unit, int position, int32_t value, uint32_t flags) {
  const int type = UnitType(unit);
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  FX_PRMINFO probe;
  const int found = GetSubParam(unit, position, &probe, kFxInfoExists);
  if (!(found & kFxSuccess) || probe.exists != 1 ||
      !inRange(position, kFxPosFirstSpecial, kFxPosLast))
    return kFxNotAvailable;
  const uint32_t ch = static_cast<uint32_t>(unit);
  switch (position) {
    case kFxPosMixBal:
      return Write(fx::kEffect, ch, fx::kEffectMix, value, flags);
    case kFxPosBypass:
      return Write(fx::kEffect, ch, fx::kEffectBypass, value, flags);
    case kFxPosMidiClk:
      return Write(fx::kBackupEffect, ch, fx::kEffectMidiClkFlag, value, flags);
    case kFxPosRevJoyCtrl:
      return Write(fx::kBackupKeySelect, 0, fx::kKeySelectEffLink, value, flags);
    case kFxPosPanTrigger:
      return Write(fx::kBackupEffect, ch, fx::kEffectPanTrig, value, flags);
    case kFxPosGRSelect:
      // The meter shows one of four channel pairs; the element itself would keep up to 255.
      return Write(fx::kBackupEffect, ch, fx::kEffectGRSelect, std::clamp(value, 0, kGRSelectLast),
                   flags);
    case kFxPosBpm:
      return SetBPMData(unit, position, value, flags);
    case 81:
    case 82:
    case 83:
      return SetDynSoloData(unit, position - kFxPosDynSoloLow, value, flags);
    case kFxPosEqClean:
    case kFxPosEqDrive:
      return SetSwtEQAlgoTypeData(unit, position, value, flags);
    case kFxPosJoyStickCtrl:
      return SetJoyStickCtrlData(unit, position, value, flags);
    case kFxPosAutoRtz:
    case kFxPosAutoStop:
    case kFxPosAutoPlay:
      return SetAutoStatusData(unit, position, value, flags);
    case kFxPosAutoTrig:
      return SetAutoTrigData(unit, position, value, flags);
    case kFxPosAutoPBMode:
      return SetAutoPBModeData(unit, position, value, flags);
    case kFxPosAutoAutomute:
      return SetAutoAutomuteData(unit, position, value, flags);
    case kFxPosFrotRotMode0:
    case kFxPosFrotRotMode1:
      return SetFrotRotModeData(unit, position, value, flags);
    case kFxPosFrotHidden:
      return SetFrotHiddenParamData(unit, position, value, flags);
    default:
      break;
  }
  if (inRange(position, kFxPosAutoTimeErx, kFxPosAutoTimeEnd))
    return SetAutoTimeData(unit, position, value, flags);
  if (inRange(position, kFxPosErxHiddenFirst, kFxPosErxHiddenLast))
    return SetErxHiddenParamData(unit, position, value, flags);
  if (inRange(position, kFxPosAdopHiddenFirst, kFxPosAdopHiddenLast))
    return SetAdopHiddenParamData(unit, position, value, flags);
  return kFxNotAvailable;
}

int CEffectDisp::SetBPMData(int unit, int position, int32_t bpm, uint32_t flags) {
  (void)position;
  FX_PRM prm;
  SetPrmBuf(unit, &prm);
  const int r = UpdateTempoData(unit, bpm, &prm);
  if (r != kFxSuccess) return r;
  const int written = UpdateMemory(unit, &prm, flags);
  const int tempo = Write(fx::kEffect, static_cast<uint32_t>(unit), fx::kEffectBPM, prm.bpm, flags);
  return written == kFxSuccess ? tempo : written;
}

int CEffectDisp::SetDynSoloData(int unit, int index, int32_t value, uint32_t flags) {
  if (index < 0 || index > 2) return kFxNotAvailable;
  return Write(fx::kEffect, static_cast<uint32_t>(unit),
               fx::kEffectParam1 + kBandSoloFirst + static_cast<uint32_t>(index),
               std::min(value, 1), flags);
}

int CEffectDisp::SetSwtEQAlgoTypeData(int unit, int position, int32_t value, uint32_t flags) {
  if (position != kFxPosEqClean && position != kFxPosEqDrive) return 8;
  return Write(fx::kEffect, static_cast<uint32_t>(unit), fx::kEffectParam1 + kPellixAlgo,
               std::min(value, 1), flags);
}

int CEffectDisp::SetJoyStickCtrlData(int unit, int position, int32_t value, uint32_t flags) {
  (void)unit;
  (void)position;
  return Write(fx::kBackupKeySelect, 0, fx::kKeySelectEffLink, std::min(value, 1), flags);
}

// --- Dirty operations of the special positions

int CEffectDisp::GetSubParamDirty(int unit, int position, uint32_t mask, int clear) {
  const int type = UnitType(unit);
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  if (!specialExists(type, position)) return kFxNotAvailable;
  if (position == kFxPosEqCurve) return GetSwtEQParamDirty(unit, type, mask, clear);
  if (inRange(position, kFxPosAutoRtz, kFxPosAutoPlay))
    return GetAutoStatusDataParamDirty(unit, position, mask, clear);
  if (position == kFxPosAutoTrig) return GetAutoTrigDataParamDirty(unit, position, mask, clear);
  if (position == kFxPosAutoPBMode) return GetAutoPBModeDataParamDirty(unit, position, mask, clear);
  FxSubAddress a;
  if (!SubAddress(unit, position, &a.element, &a.channel, &a.param)) return kFxNotAvailable;
  return GetAddressDirty(a.element, a.channel, a.param, mask, clear);
}

int CEffectDisp::SetSubParamDirty(int unit, int position, uint32_t flags) {
  const int type = UnitType(unit);
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  if (!specialExists(type, position)) return kFxNotAvailable;
  if (inRange(position, kFxPosAutoRtz, kFxPosAutoPlay))
    return SetAutoStatusDataParamDirty(unit, position, flags);
  if (position == kFxPosAutoTrig) return SetAutoTrigDataParamDirty(unit, position, flags);
  if (position == kFxPosAutoPBMode) return SetAutoPBModeDataParamDirty(unit, position, flags);
  // The freeze keys and the meter's progress are only queried and reset.
  if (inRange(position, kFxPosFreezePlay, kFxPosFreezeProgress)) return kFxNotAvailable;
  FxSubAddress a;
  if (!SubAddress(unit, position, &a.element, &a.channel, &a.param)) return kFxNotAvailable;
  return SetAddressDirty(a.element, a.channel, a.param, flags, true);
}

int CEffectDisp::ResetSubParamDirty(int unit, int position, uint32_t flags) {
  const int type = UnitType(unit);
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  if (!specialExists(type, position)) return kFxNotAvailable;
  if (inRange(position, kFxPosAutoRtz, kFxPosAutoPlay))
    return ResetAutoStatusDataParamDirty(unit, position, flags);
  if (position == kFxPosAutoTrig) return ResetAutoTrigDataParamDirty(unit, position, flags);
  if (position == kFxPosAutoPBMode) return ResetAutoPBModeDataParamDirty(unit, position, flags);
  FxSubAddress a;
  if (!SubAddress(unit, position, &a.element, &a.channel, &a.param)) return kFxNotAvailable;
  return SetAddressDirty(a.element, a.channel, a.param, flags, false);
}

int CEffectDisp::GetSwtEQParamDirty(int unit, int type, uint32_t mask, int clear) {
  if (type != kTypePellix) return kFxTypeOutOfRange;
  int dirty = 0;
  for (uint32_t p = fx::kEffectParam1; p < fx::kEffectParam1 + 24; ++p)
    dirty |= GetAddressDirty(fx::kEffect, static_cast<uint32_t>(unit), p, mask, clear);
  return dirty;
}

}  // namespace mem
