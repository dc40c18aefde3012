// The special positions 64-93 of the effect pages (mix, bypass, tempo, freeze keys, the joystick
// and pads of "REVERB 5.1", the auto-pan keys, band solos, meters, the "PELLIX" keys) and the
// dispatch of every special position 64-131.
#include <algorithm>
#include <array>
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

// This is both the write limit of position 85 and the maximum GetGRSelData reports, so raising it
// also needs a further entry in the text table there.
constexpr int32_t kGRSelectLast = 3;  // L + R, LS+RS, C, LFE

bool inRange(int v, int first, int last) {
  return v >= first && v <= last;
}

// At most eight characters of a text into a field of nine, the rest zero.
void copyField(char (&field)[kFxTextSize], const char* text) {
  // Clearing first provides the terminator: the loop fills at most kFxTextSize - 1 characters, so
  // the last one stays zero. A name of exactly eight letters, such as "TAPTEMPO" or "PROGRESS",
  // still ends properly, and a short text leaves no remains of an older one.
  std::memset(field, 0, sizeof field);
  for (int i = 0; i < kFxTextSize - 1 && text[i]; ++i) field[i] = text[i];
}

// The mask is tested here, so getters can call this without a test of their own. The argument is
// still evaluated first, which is why the getters that format a number test kFxInfoText
// themselves.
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
  // A null name leaves the field as OpenSub prepared it, which is empty when the name was asked
  // for. The EQ curve and the timecode use this.
  if (name) putName(info, mask, name);
  if (mask & kFxInfoExists) info.exists = 1;
  if (mask & kFxInfoKind) info.kind = kind;
}

}  // namespace

// --- The table of the special positions

namespace {

using Row = SpecialPosition;
using D = CEffectDisp;
// A row with this element has no address: SubAddress refuses it, so the generic write and dirty
// operations do not apply to it.
constexpr uint32_t kNone = Row::kNoElement;

// These predicates capture nothing, so they convert to the plain function pointers the rows store,
// and the table stays a compile-time constant.
constexpr auto anyType = [](int) { return true; };
constexpr auto withTempo = [](int type) { return fx_hasTempo(type); };
constexpr auto freeze = [](int type) { return type == kTypeFreeze; };
constexpr auto reverb51 = [](int type) { return type == kTypeReverb51; };
constexpr auto autoPan51 = [](int type) { return type == kTypeAutoPan51; };
// The range test relies on the numbering of the types: whatever lies between kTypeBandDyna and
// kTypeCompand51 gets the solo keys and the band meter. A type inserted there joins them.
constexpr auto bandDynamics = [](int type) {
  return type >= kTypeBandDyna && type <= kTypeCompand51;
};
constexpr auto surroundComp = [](int type) {
  return type == kTypeComp51 || type == kTypeCompand51;
};
constexpr auto pellix = [](int type) { return type == kTypePellix; };
constexpr auto singleComp = [](int type) { return type == kTypeDruvans || type == kTypeTresks; };
constexpr auto dualComp = [](int type) { return type == kTypeDruvan || type == kTypeTresk; };
constexpr auto erxOrAdop = [](int type) { return type == kTypeRoomEr || type == kTypeAutoDoppler; };
// This also depends on consecutive type numbers, from kTypeRoomEr to kTypeFldRotation.
constexpr auto surround = [](int type) { return type >= kTypeRoomEr && type <= kTypeFldRotation; };
constexpr auto roomEr = [](int type) { return type == kTypeRoomEr; };
constexpr auto autoDoppler = [](int type) { return type == kTypeAutoDoppler; };
constexpr auto fldRotation = [](int type) { return type == kTypeFldRotation; };

// A position shown without an address, read by its operation and never written.
constexpr Row shown(int first, int last, bool (*exists)(int),
                    int (D::*get)(int, int, int, FX_PRMINFO*, uint32_t), bool byIndex = false) {
  // The initialiser is positional, so the values must follow the field order of SpecialPosition; a
  // field added in the middle shifts the rest here and in at(). The -1 is the write limit and
  // means no limit.
  return {first, last,    exists, kNone, false,   0,     0,    false,
          get,   nullptr, false,  -1,    byIndex, false, false};
}
// A position at an element address of the unit's channel (or channel 0).
constexpr Row at(int first, int last, bool (*exists)(int), uint32_t element, uint32_t param,
                 int (D::*get)(int, int, int, FX_PRMINFO*, uint32_t)) {
  // The parameter is given twice, once for general use and once for kTypeRoomEr, so a row that
  // does not call withParams has the same address for every type.
  return {first, last,    exists, element, false, param, param, false,
          get,   nullptr, false,  -1,      false, false, false};
}
// Replaces the address used for kTypeRoomEr alone. With perPosition, successive positions of the
// row take successive parameters; without it they share one.
constexpr Row withParams(Row r, uint32_t paramRoomEr, bool perPosition) {
  r.paramRoomEr = paramRoomEr;
  r.perPosition = perPosition;
  return r;
}
// With this flag the unit no longer selects the channel, so all units read and write one common
// value.
constexpr Row atChannel0(Row r) {
  r.atChannel0 = true;
  return r;
}
// SetSubParam tries this operation before the direct write, so a row with its own setter does not
// need written().
constexpr Row writtenBy(Row r, int (D::*set)(int, int, int32_t, uint32_t)) {
  r.set = set;
  return r;
}
// Permits a direct write to the row's address. A max of 0 or more makes SetSubParam clamp the
// value to 0..max; the default -1 passes the value on unchanged.
constexpr Row written(Row r, int32_t max = -1) {
  r.writeAddress = true;
  r.writeMax = max;
  return r;
}
// The row's get and set operations then receive 0, 1, 2 instead of the position, so they must add
// the first position again when they call OpenSub.
constexpr Row byIndex(Row r) {
  r.byIndex = true;
  return r;
}
// SetParam2 moves it by its element value; with toggles SetParam3 switches it too.
constexpr Row relative(Row r, bool toggles) {
  r.relative = true;
  r.toggles = toggles;
  return r;
}

// Turns a parameter word number into its address in the effect element, where word 0 lies at
// kEffectParam1.
constexpr uint32_t kEffectWord(int word) {
  return fx::kEffectParam1 + static_cast<uint32_t>(word);
}

// Rows must stay in ascending order without gaps. Some share an address: 87 and 88 both use the
// kPellixAlgo word, and 72 and 93 both use kKeySelectEffLink on channel 0, so writing one changes
// what the other shows. A row may also have a setter but no address, as 103-106 do; its writes
// work, but SubAddress fails for it.
constexpr Row kSpecialPositions[] = {
    relative(written(at(64, 64, anyType, fx::kEffect, fx::kEffectMix, &D::GetMixBalData)), false),
    relative(written(at(65, 65, anyType, fx::kEffect, fx::kEffectBypass, &D::GetBypassData)), true),
    relative(writtenBy(at(66, 66, withTempo, fx::kEffect, fx::kEffectBPM, &D::GetBPMData),
                       &D::SetBPMData),
             false),
    relative(written(at(67, 67, withTempo, fx::kBackupEffect, fx::kEffectMidiClkFlag,
                        &D::GetMIDIClkData)),
             true),
    shown(68, 68, withTempo, &D::GetTapData),
    byIndex(
        withParams(at(69, 71, freeze, fx::kBackupEffect, fx::kEffectPlayFlag, &D::GetFreezeData),
                   fx::kEffectPlayFlag, true)),
    relative(written(atChannel0(at(72, 72, reverb51, fx::kBackupKeySelect, fx::kKeySelectEffLink,
                                   &D::GetRevCtrlData))),
             true),
    shown(73, 78, reverb51, &D::GetRevPanData),
    relative(
        written(at(79, 79, autoPan51, fx::kBackupEffect, fx::kEffectPanTrig, &D::GetPanTrgData)),
        true),
    shown(80, 80, autoPan51, &D::GetPanResetData),
    relative(writtenBy(byIndex(withParams(at(81, 83, bandDynamics, fx::kEffect,
                                             kEffectWord(kBandSoloFirst), &D::GetDynSoloData),
                                          kEffectWord(kBandSoloFirst), true)),
                       &D::SetDynSoloData),
             true),
    shown(84, 84, bandDynamics, &D::GetGRMetData),
    relative(
        written(at(85, 85, surroundComp, fx::kBackupEffect, fx::kEffectGRSelect, &D::GetGRSelData),
                kGRSelectLast),
        true),
    shown(86, 86, pellix, &D::GetSwtEQFlatData),
    writtenBy(at(87, 88, pellix, fx::kEffect, kEffectWord(kPellixAlgo), &D::GetSwtEQAlgoTypeData),
              &D::SetSwtEQAlgoTypeData),
    shown(89, 89, pellix, &D::GetSwtEQCurveData),
    shown(90, 90, singleComp, &D::GetStGRMetData),
    shown(91, 91, dualComp, &D::GetDualGRMetData),
    shown(92, 92, erxOrAdop, &D::GetTimecodeData),
    writtenBy(atChannel0(at(93, 93, surround, fx::kBackupKeySelect, fx::kKeySelectEffLink,
                            &D::GetJoyStickCtrlData)),
              &D::SetJoyStickCtrlData),
    writtenBy(withParams(at(94, 96, surround, fx::kEffect, 24, &D::GetAutoStatusData), 32, false),
              &D::SetAutoStatusData),
    writtenBy(withParams(at(97, 97, erxOrAdop, fx::kEffect, 32, &D::GetAutoTrigData), 43, false),
              &D::SetAutoTrigData),
    writtenBy(withParams(at(98, 98, erxOrAdop, fx::kEffect, 26, &D::GetAutoPBModeData), 35, false),
              &D::SetAutoPBModeData),
    shown(99, 101, roomEr, &D::GetAutoSetKeyData),
    writtenBy(at(102, 102, autoDoppler, fx::kEffect, 25, &D::GetAutoAutomuteData),
              &D::SetAutoAutomuteData),
    writtenBy(shown(103, 106, erxOrAdop, &D::GetAutoTimeData), &D::SetAutoTimeData),
    writtenBy(at(107, 108, fldRotation, fx::kEffect, 45, &D::GetFrotRotModeData),
              &D::SetFrotRotModeData),
    shown(109, 109, roomEr, &D::GetIsspMapData),
    shown(110, 110, autoDoppler, &D::GetIsspMapData),
    shown(111, 111, fldRotation, &D::GetIsspMapData),
    writtenBy(
        withParams(at(112, 116, roomEr, fx::kEffect, 43, &D::GetErxHiddenParamData), 43, true),
        &D::SetErxHiddenParamData),
    writtenBy(withParams(at(117, 130, autoDoppler, fx::kEffect, 32, &D::GetAdopHiddenParamData), 32,
                         true),
              &D::SetAdopHiddenParamData),
    writtenBy(at(131, 131, fldRotation, fx::kEffect, 45, &D::GetFrotHiddenParamData),
              &D::SetFrotHiddenParamData),
};

// The row of every position 64-131, found once.
constexpr std::array<uint8_t, kFxPosLast - kFxPosFirstSpecial + 1> kRowOfPosition = [] {
  std::array<uint8_t, kFxPosLast - kFxPosFirstSpecial + 1> rows{};
  // The row index is held in a byte, so the table must stay below 256 rows. Position 70, for
  // example, fills slot 6 with index 5, the row of 69-71.
  for (uint8_t r = 0; r < std::size(kSpecialPositions); ++r)
    for (int p = kSpecialPositions[r].first; p <= kSpecialPositions[r].last; ++p)
      rows[p - kFxPosFirstSpecial] = r;
  return rows;
}();

// Every position 64-131 lies in exactly one row, in order.
constexpr bool RowsCoverThePositions() {
  // Holds the position the next row must start at. After the row 69-71 it is 72; a gap, an overlap
  // or a row with last below first ends the check with false.
  int next = kFxPosFirstSpecial;
  for (const Row& r : kSpecialPositions) {
    if (r.first != next || r.last < r.first) return false;
    next = r.last + 1;
  }
  return next == kFxPosLast + 1;
}
// Without this check a position left out of the table would keep the zero from the array's
// initialisation and silently act as row 0, the mix balance.
static_assert(RowsCoverThePositions());

}  // namespace

// Returns a pointer into the constant table, valid for the whole run and not to be freed, or null
// outside 64-131. A row says nothing yet about whether the current type has the position;
// specialExists answers that.
const SpecialPosition* fxdisp::specialPosition(int position) {
  if (!inRange(position, kFxPosFirstSpecial, kFxPosLast)) return nullptr;
  return &kSpecialPositions[kRowOfPosition[position - kFxPosFirstSpecial]];
}

// The type is checked before the predicate runs, because anyType accepts every number and would
// otherwise report mix and bypass for an invalid type.
bool fxdisp::specialExists(int type, int position) {
  if (type < 0 || type >= kFxTypeCount) return false;
  const SpecialPosition* row = specialPosition(position);
  return row && row->exists(type);
}

// These numbers repeat the parameters of the row 94-96 in the table, 24 in general and 32 for
// kTypeRoomEr, and must change together with them.
int fxdisp::autoStatusParam(int type) {
  return type == kTypeRoomEr ? 32 : 24;
}

// Finds the element address of a position for the type now loaded in the unit. The three outputs
// are written only when it returns true. For kTypeRoomEr, position 114 gives parameter 43 + 2 =
// 45, since its row starts at 112 and counts per position; position 95 gives 32, since its row
// does not.
bool CEffectDisp::SubAddress(int unit, int position, uint32_t* element, uint32_t* channel,
                             uint32_t* param) const {
  const int type = UnitType(unit);
  if (!specialExists(type, position)) return false;
  const SpecialPosition& row = *specialPosition(position);
  if (row.element == SpecialPosition::kNoElement) return false;
  *element = row.element;
  *channel = row.atChannel0 ? 0 : static_cast<uint32_t>(unit);
  *param = (type == kTypeRoomEr ? row.paramRoomEr : row.param) +
           (row.perPosition ? static_cast<uint32_t>(position - row.first) : 0);
  return true;
}

// Common start of the getters. A result of 0 means the general fields are filled and the caller
// goes on with its own; any other result is final and must be returned at once. The info pointer
// is a reference because the record chosen here replaces the caller's pointer.
int CEffectDisp::OpenSub(int unit, int type, int position, FX_PRMINFO*& info, uint32_t mask,
                         FxSubAddress* address) const {
  info = Record(info);
  // The type is recorded before the existence test, so the caller gets it even for a position the
  // type does not have.
  if (mask & kFxInfoType) info->type = static_cast<uint8_t>(type);
  // Name and text are cleared first: a position without them answers empty fields.
  if (mask & kFxInfoName) std::memset(info->name, 0, sizeof info->name);
  if (mask & kFxInfoText) std::memset(info->text, 0, sizeof info->text);
  // The address is collected in a local first, so the caller's structure stays untouched when the
  // position turns out not to exist.
  FxSubAddress a;
  // When the caller asks for an address, a row without one counts as missing. Getters of keys and
  // meters therefore pass null.
  if (!specialExists(type, position) ||
      (address && !SubAddress(unit, position, &a.element, &a.channel, &a.param))) {
    // If existence was asked for, a missing position is a valid answer: exists is 0 and the call
    // succeeds. Without that bit the same case is an error, so callers that probe must look at
    // exists as well as the result.
    if (mask & kFxInfoExists) {
      info->exists = 0;
      return kFxSuccess;
    }
    return kFxTypeOutOfRange;
  }
  if (mask & kFxInfoExists) info->exists = 1;
  // This is a default; getters of special controls overwrite it after this call.
  if (mask & kFxInfoKind) info->kind = kFxCtlValue;
  if (!address) return 0;
  *address = a;
  // Without an element the value, maximum and default are answered as 0 rather than failing the
  // call.
  const CElement* e = elements_ ? elements_[a.element] : nullptr;
  if (mask & kFxInfoValue) info->value = e ? e->GetIndParam(a.channel, a.param) : 0;
  if (mask & kFxInfoMax) info->max = e ? e->GetIndParamMax(a.param) : 0;
  // The tempo is the one address with a lower limit other than 0.
  if (mask & kFxInfoMin)
    info->min = a.element == fx::kEffect && a.param == fx::kEffectBPM ? kFxBpmMin : 0;
  if (mask & kFxInfoElement) info->element = a.element;
  if (mask & kFxInfoChannel) info->channel = a.channel;
  if (mask & kFxInfoParam) info->param = a.param;
  if (mask & kFxInfoDefault) info->defaultValue = e ? e->GetIndParamDefault(a.param) : 0;
  return 0;
}

// Shared by the switches whose record needs nothing beyond a name and ON or OFF; kind, range and
// default stay as OpenSub set them.
int CEffectDisp::GetSwitchData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask,
                               const char* name) {
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, position, info, mask, &a)) return r;
  putName(*info, mask, name);
  putOnOff(*info, mask, Read(a.element, a.channel, a.param));
  return kFxSuccess;
}

int CEffectDisp::GetMixBalData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, position, info, mask, &a)) return r;
  putName(*info, mask, "MIX BAL.");
  if (mask & kFxInfoText) {
    const int32_t v = Read(a.element, a.channel, a.param);
    char text[16];
    // The width of three keeps the number right-aligned: 5 becomes "  5%" and 100 becomes "100%".
    std::snprintf(text, sizeof text, "%3d%%", static_cast<int>(v));
    putText(*info, mask, text);
  }
  return kFxSuccess;
}

int CEffectDisp::GetBypassData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, position, info, mask, &a)) return r;
  putName(*info, mask, "BYPASS");
  putOnOff(*info, mask, Read(a.element, a.channel, a.param));
  return kFxSuccess;
}

int CEffectDisp::GetBPMData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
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
  // The row has no address, so passing one here would make OpenSub report the key as missing.
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, "TAPTEMPO", kFxCtlTapTempo);
  return kFxSuccess;
}

int CEffectDisp::GetFreezeData(int unit, int type, int index, FX_PRMINFO* info, uint32_t mask) {
  const int position = kFxPosFreezePlay + index;
  FxSubAddress a;
  // An index outside 0-2 is turned into position -1, which no row covers. OpenSub then gives the
  // usual answer for a missing position, and the name table below is not read out of bounds.
  if (const int r = OpenSub(unit, type, index >= 0 && index <= 2 ? position : -1, info, mask, &a))
    return r;
  static constexpr const char* kNames[] = {"PLAY", "REC", "PROGRESS"};
  putName(*info, mask, kNames[index]);
  // The progress entry has no ON or OFF text and keeps the kind kFxCtlValue. Its maximum depends
  // on the current sampling rate, 262143 at a high rate and 131071 otherwise, and replaces the one
  // OpenSub took from the element.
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
  const bool pad = inRange(position, kFxPosRevPanFirst, kFxPosRevPanLast);
  if (const int r = OpenSub(unit, type, pad ? position : -1, info, mask, nullptr)) return r;
  // The pads show the main positions 9, 10 (position), 12, 13 (early reflections) and 16, 17
  // (reverb) of the type.
  static constexpr int kMainPositions[] = {9, 10, 12, 13, 16, 17};
  static constexpr const char* kNames[] = {"POS", "POS", "ER", "ER", "REV", "REV"};
  static constexpr uint32_t kKinds[] = {kFxCtlRevPosPad, kFxCtlRevPosPad, kFxCtlRevErPad,
                                        kFxCtlRevErPad,  kFxCtlRevRevPad, kFxCtlRevRevPad};
  // One index serves all three tables. The fourth pad position has index 3, so it shows main
  // position 13 under the name "ER" with the kind kFxCtlRevErPad.
  const int i = position - kFxPosRevPanFirst;
  // Value, range, text and address are those of the main position.
  const uint32_t shown = mask & (kFxInfoValue | kFxInfoMax | kFxInfoMin | kFxInfoText |
                                 kFxInfoElement | kFxInfoChannel | kFxInfoParam);
  // Only the bits in shown are passed on. Name, kind and default are left out because the pad
  // supplies its own below.
  const int result = GetMainParam(unit, kMainPositions[i], info, shown);
  // Success is tested as a bit, not by equality, and the result is handed back whole at the end.
  if (!(result & kFxSuccess)) return result;
  putName(*info, mask, kNames[i]);
  if (mask & kFxInfoKind) info->kind = kKinds[i];
  if (mask & kFxInfoDefault) {
    // The default is stored by parameter address, so the main position is first converted to its
    // offset from kEffectParam1.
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
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, "RESET", kFxCtlPanReset);
  return kFxSuccess;
}

int CEffectDisp::GetDynSoloData(int unit, int type, int index, FX_PRMINFO* info, uint32_t mask) {
  const int position = kFxPosDynSoloLow + index;
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, index >= 0 && index <= 2 ? position : -1, info, mask, &a))
    return r;
  static constexpr const char* kNames[] = {"LOW", "MID", "HIGH"};
  putName(*info, mask, kNames[index]);
  // Replaces the element's own maximum and default, so the reported range ends at 1, the same cap
  // SetDynSoloData applies.
  if (mask & kFxInfoMax) info->max = 1;
  if (mask & kFxInfoDefault) info->defaultValue = 0;
  putOnOff(*info, mask, Read(a.element, a.channel, a.param));
  return kFxSuccess;
}

int CEffectDisp::GetGRMetData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  // Three meters carry the name "GR METER"; the kind is what tells the band, single and dual
  // versions apart.
  putControl(*info, mask, "GR METER", kFxCtlBandGRMeter);
  return kFxSuccess;
}

int CEffectDisp::GetStGRMetData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, "GR METER", kFxCtlSingleGRMeter);
  return kFxSuccess;
}

int CEffectDisp::GetDualGRMetData(int unit, int type, int position, FX_PRMINFO* info,
                                  uint32_t mask) {
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, "GR METER", kFxCtlDualGRMeter);
  return kFxSuccess;
}

int CEffectDisp::GetGRSelData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, position, info, mask, &a)) return r;
  putName(*info, mask, "GR SEL");
  if (mask & kFxInfoMax) info->max = kGRSelectLast;
  // The meter's channel pair: "L + R", "LS+RS", "  C  ", " LFE ".
  static constexpr const char* kTexts[] = {"L + R", "LS+RS", "  C  ", " LFE "};
  const int32_t v = Read(a.element, a.channel, a.param);
  // A stored value outside the four pairs gives an empty text instead of reading past the table.
  if (v >= 0 && v <= 3)
    putText(*info, mask, kTexts[v]);
  else
    putText(*info, mask, "");
  return kFxSuccess;
}

int CEffectDisp::GetSwtEQFlatData(int unit, int type, int position, FX_PRMINFO* info,
                                  uint32_t mask) {
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, "FLAT", kFxCtlEqFlat);
  return kFxSuccess;
}

int CEffectDisp::GetSwtEQAlgoTypeData(int unit, int type, int position, FX_PRMINFO* info,
                                      uint32_t mask) {
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, position, info, mask, &a)) return r;
  // Both keys read the same word, so their value is identical and only the name differs.
  putName(*info, mask, position == kFxPosEqClean ? "CLEAN" : "DRIVE");
  if (mask & kFxInfoMax) info->max = 1;
  if (mask & kFxInfoDefault) {
    // The default comes from the preset of the type. If no preset is found, the element's default
    // that OpenSub entered stays in place.
    const uint8_t* preset = nullptr;
    if (GetDefaultTblIndex(type, &preset) == kFxSuccess)
      info->defaultValue = presetBuffer(preset).prm[kPellixAlgo];
  }
  return kFxSuccess;
}

int CEffectDisp::GetSwtEQCurveData(int unit, int type, int position, FX_PRMINFO* info,
                                   uint32_t mask) {
  if (const int r = OpenSub(unit, type, position, info, mask, nullptr)) return r;
  putControl(*info, mask, nullptr, kFxCtlEqCurve);
  return kFxSuccess;
}

int CEffectDisp::GetTimecodeData(int unit, int type, int position, FX_PRMINFO* info,
                                 uint32_t mask) {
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
  const int type = UnitType(unit);
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  const SpecialPosition* row = specialPosition(position);
  if (!row) return kFxNotAvailable;
  // Whether the type has the position is not checked here; the getters find that out through
  // OpenSub, which can then answer an existence query with exists 0.
  return (this->*row->get)(unit, type, row->byIndex ? position - row->first : position, info, mask);
}

int CEffectDisp::SetSubParam(int unit, int position, int32_t value, uint32_t flags) {
  const int type = UnitType(unit);
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  FX_PRMINFO probe;
  // Asks the position's own getter for existence only. An absent position can still return success
  // here, so the exists flag is checked too before anything is written.
  const int found = GetSubParam(unit, position, &probe, kFxInfoExists);
  const SpecialPosition* row = specialPosition(position);
  if (!(found & kFxSuccess) || probe.exists != 1 || !row) return kFxNotAvailable;
  // The row's own setter comes first, then the direct write. A row with neither, such as the
  // freeze keys or the meters, is read-only even if it has an address.
  if (row->set)
    return (this->*row->set)(unit, row->byIndex ? position - row->first : position, value, flags);
  if (!row->writeAddress) return kFxNotAvailable;
  uint32_t element = 0, channel = 0, param = 0;
  if (!SubAddress(unit, position, &element, &channel, &param)) return kFxNotAvailable;
  // GR SEL shows one of four channel pairs; the element itself would keep up to 255.
  if (row->writeMax >= 0) value = std::clamp(value, 0, row->writeMax);
  return Write(element, channel, param, value, flags);
}

// A new tempo also changes parameters that depend on it, so the unit's parameters go through one
// buffer: it is filled, recalculated for the new tempo and written back, and then the tempo itself
// is stored.
int CEffectDisp::SetBPMData(int unit, int position, int32_t bpm, uint32_t flags) {
  (void)position;
  FX_PRM prm;
  SetPrmBuf(unit, &prm);
  const int r = UpdateTempoData(unit, bpm, &prm);
  // Leaving here keeps memory unchanged when the tempo cannot be applied.
  if (r != kFxSuccess) return r;
  const int written = UpdateMemory(unit, &prm, flags);
  // Stores the tempo as the buffer holds it after the update, not the argument. It is written even
  // if the parameters failed, but that earlier failure is the one returned.
  const int tempo = Write(fx::kEffect, static_cast<uint32_t>(unit), fx::kEffectBPM, prm.bpm, flags);
  return written == kFxSuccess ? tempo : written;
}

int CEffectDisp::SetDynSoloData(int unit, int index, int32_t value, uint32_t flags) {
  // The index is added straight to the parameter address below, so a value outside 0-2 would write
  // into a neighbouring parameter.
  if (index < 0 || index > 2) return kFxNotAvailable;
  return Write(fx::kEffect, static_cast<uint32_t>(unit),
               fx::kEffectParam1 + kBandSoloFirst + static_cast<uint32_t>(index),
               std::min(value, 1), flags);
}

int CEffectDisp::SetSwtEQAlgoTypeData(int unit, int position, int32_t value, uint32_t flags) {
  if (position != kFxPosEqClean && position != kFxPosEqDrive) return 8;
  // The position does not affect the write: CLEAN and DRIVE set the same word, and the value alone
  // selects the algorithm. Values above 1 are stored as 1.
  return Write(fx::kEffect, static_cast<uint32_t>(unit), fx::kEffectParam1 + kPellixAlgo,
               std::min(value, 1), flags);
}

int CEffectDisp::SetJoyStickCtrlData(int unit, int position, int32_t value, uint32_t flags) {
  (void)unit;
  (void)position;
  // The link flag is one value on channel 0, common to all units, so neither the unit nor the
  // position is needed.
  return Write(fx::kBackupKeySelect, 0, fx::kKeySelectEffLink, std::min(value, 1), flags);
}

// --- Dirty operations of the special positions

int CEffectDisp::GetSubParamDirty(int unit, int position, uint32_t mask, int clear) {
  const int type = UnitType(unit);
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  if (!specialExists(type, position)) return kFxNotAvailable;
  // The curve has no address and must be handled before SubAddress, which would refuse it. It
  // counts as changed when one of the parameters behind it has changed.
  if (position == kFxPosEqCurve) return GetSwtEQParamDirty(unit, type, mask, clear);
  // The automation positions have dirty operations of their own and must branch off before the
  // generic path, since their rows do have an address and would otherwise be treated as a single
  // parameter.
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
  // The last argument selects the direction: true marks the address as changed, and
  // ResetSubParamDirty passes false to clear it. The EQ curve has no branch in either, so both
  // answer kFxNotAvailable for it.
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
  // Combines the state of the first 24 parameter words. The loop does not stop at the first
  // change, so a call with clear reaches every word and not just those up to the first hit.
  for (uint32_t p = fx::kEffectParam1; p < fx::kEffectParam1 + 24; ++p)
    dirty |= GetAddressDirty(fx::kEffect, static_cast<uint32_t>(unit), p, mask, clear);
  return dirty;
}

}  // namespace mem
