// The effect parameter engine: dispatch by display position, the main positions 0-63, the write
// back of a parameter buffer, the dirty operations of the main positions and the forwarding of
// the text and tempo operations.
#include <memory/effect_disp.h>

#include <algorithm>
#include <cstring>

#include <memory/effect_types.h>
#include <memory/element.h>

#include "effects/effect_address.h"
#include "effects/effect_disp_words.h"
#include "effects/effect_layout.h"
#include "effects/effect_presets.h"
#include "effects/effect_tempo.h"
#include "effects/effect_text.h"
#include "formats/mem_util.h"

namespace mem {

CEffectDisp::~CEffectDisp() = default;

// The caller receives the new object through slot and owns it; whatever pointer slot held before
// is overwritten, so it must not be the only one to a live object.
int fx_displibInit(CEffectDisp** slot, CElement** elements) {
  if (!slot) return kFxTypeOutOfRange;
  *slot = new CEffectDisp();
  return (*slot)->Initialize(elements);
}

int CEffectDisp::Initialize(CElement** elements) {
  // Only the pointer is kept, so the array must outlive this object. A null array is accepted:
  // reads then answer 0, writes are refused and UnitType answers 255.
  elements_ = elements;
  return kFxSuccess;
}

// --- Element access

int CEffectDisp::UnitType(int unit) const {
  // 255 lies beyond the last type, so the callers' single test against kFxTypeCount also catches a
  // bad unit and a missing element.
  if (!elements_ || unit < 0 || unit >= kFxUnitCount || !elements_[fx::kEffect]) return 255;
  return elements_[fx::kEffect]->GetIndParam(static_cast<uint32_t>(unit), fx::kEffectType);
}

// Built anew for each text, maximum and value, so these follow the current sampling rate and time
// reference without anything to invalidate.
FxDispEnv CEffectDisp::DispEnv() const {
  FxDispEnv env;
  env.currentFs = Read(fx::kBackupCurrentFs, 0, fx::kCurrentFs);
  env.timeRefFrames = Read(fx::kSetupTimeReference, 0, fx::kTimeRefFrames);
  return env;
}

// A missing element reads as 0, which cannot be told from a stored 0; callers that must know the
// difference check UnitType first.
int32_t CEffectDisp::Read(uint32_t element, uint32_t channel, uint32_t param) const {
  if (!elements_ || element >= kNumElementDesc || !elements_[element]) return 0;
  return elements_[element]->GetIndParam(channel, param);
}

int CEffectDisp::Write(uint32_t element, uint32_t channel, uint32_t param, int32_t value,
                       uint32_t flags) {
  if (!elements_ || element >= kNumElementDesc || !elements_[element]) return kFxWriteRefused;
  const int r = elements_[element]->SetIndParamAndDirty(channel, param, value, flags);
  // The element's many result codes are reduced to two; fxdisp::writeOk decides which of them
  // count as written.
  return fxdisp::writeOk(r) ? kFxSuccess : kFxWriteRefused;
}

void CEffectDisp::ApplyWrites(const FxElementWrites& writes) {
  // The tempo base is bookkeeping of the editor: a refused write is not reported.
  for (const FxElementWrite& w : writes) Write(w.element, w.channel, w.param, w.value, w.flags);
}

// --- Dispatch by position

int CEffectDisp::GetParam(int unit, int position, FX_PRMINFO* info, uint32_t mask) {
  info = Record(info);
  const int result = position > 63 ? GetSubParam(unit, position, info, mask)
                                   : GetMainParam(unit, position, info, mask);
  // Stored after either branch, so the record carries the result code of a failed query too.
  if (mask & kFxInfoResult) info->result = static_cast<uint32_t>(result);
  return result;
}

// Position 64 is the first special one. Negative positions take the main path, where
// fx_DispToAdrOfs turns them into kFxNoOffset.
int CEffectDisp::SetParam(int unit, int position, int32_t value, uint32_t flags) {
  return position > 63 ? SetSubParam(unit, position, value, flags)
                       : SetMainParam(unit, position, value, flags);
}

namespace {

// The special positions that SetParam2 moves by their element value, and those that SetParam3
// switches.
bool relativeSubPosition(int position) {
  // A position without a row in the table is not relative, so SetParam2 refuses it.
  const fxdisp::SpecialPosition* row = fxdisp::specialPosition(position);
  return row && row->relative;
}

bool switchSubPosition(int position) {
  const fxdisp::SpecialPosition* row = fxdisp::specialPosition(position);
  return row && row->toggles;
}

}  // namespace

// Fetches the value that SetParam2 and SetParam3 start from. Unlike its neighbours it answers 0
// for success, so that any other answer can be returned by the caller as an error. For main
// positions the value is the display value, the same scale that SetParam expects, and not the raw
// word.
int CEffectDisp::StartValue(int unit, int position, int32_t* value) {
  const int type = UnitType(unit);
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  if (position >= 0 && position <= 63) {
    const int offset = fx_DispToAdrOfs(type, position);
    if (offset >= fx_type[type].prmNum) return kFxNotAvailable;
    FX_PRM prm;
    SetPrmBuf(unit, &prm);
    const int r = GetDispPrmValue(offset, &prm, value);
    // Success is one bit of the result and other bits may accompany it, so the bit is tested
    // instead of comparing the whole code.
    return r & kFxSuccess ? 0 : r;
  }
  uint32_t element, channel, param;
  if (!SubAddress(unit, position, &element, &channel, &param)) return kFxNotAvailable;
  *value = Read(element, channel, param);
  return 0;
}

// Turns a relative step into an absolute write: with a current value of 10 and a delta of -3,
// SetParam is given 7. The special positions are filtered first, because only some of them can be
// moved this way.
int CEffectDisp::SetParam2(int unit, int position, int32_t delta, uint32_t flags) {
  if (position > 63 && !relativeSubPosition(position)) return kFxNotAvailable;
  int32_t current = 0;
  if (const int r = StartValue(unit, position, &current)) return r;
  // A plain + could overflow, which is undefined for signed integers in C++.
  return SetParam(unit, position, fxdisp::saturatedAdd(current, delta), flags);
}

int CEffectDisp::SetParam3(int unit, int position, int state, uint32_t flags) {
  if (position > 63 && !switchSubPosition(position)) return kFxNotAvailable;
  int32_t current = 0;
  if (const int r = StartValue(unit, position, &current)) return r;
  int32_t value = current;
  // Both tests look at current, not value, so the second cannot undo the first. Only 0 to 1 and 1
  // to 0 are switched; a current value of 5, or a state other than 0 and 1, sends the current
  // value back through SetParam unchanged.
  if (current == 0 && state == 1) value = 1;
  if (current == 1 && state == 0) value = 0;
  return SetParam(unit, position, value, flags);
}

int CEffectDisp::GetParamDirty(int unit, int position, uint32_t mask, int clear) {
  return position > 63 ? GetSubParamDirty(unit, position, mask, clear)
                       : GetMainParamDirty(unit, position, mask, clear);
}

int CEffectDisp::SetParamDirty(int unit, int position, uint32_t flags) {
  return position > 63 ? SetSubParamDirty(unit, position, flags)
                       : SetMainParamDirty(unit, position, flags);
}

int CEffectDisp::ResetParamDirty(int unit, int position, uint32_t flags) {
  return position > 63 ? ResetSubParamDirty(unit, position, flags)
                       : ResetMainParamDirty(unit, position, flags);
}

// --- Main positions

int CEffectDisp::GetMainParam(int unit, int position, FX_PRMINFO* info, uint32_t mask) {
  info = Record(info);
  const int type = UnitType(unit);
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  // Filled before the position is looked up, so the type is reported even when the position turns
  // out to be unavailable.
  if (mask & kFxInfoType) info->type = static_cast<uint8_t>(type);

  const int offset = fx_DispToAdrOfs(type, position);
  // Two cases meet here: a position the type does not use and an offset beyond its visible
  // parameters. Only the first, when kFxInfoExists is asked for, is a successful answer with
  // exists 0; the second is kFxNotAvailable.
  if (offset >= fx_type[type].prmNum) {
    if (offset == kFxNoOffset && (mask & kFxInfoExists)) {
      info->exists = 0;
      return kFxSuccess;
    }
    return kFxNotAvailable;
  }

  FX_PRM prm;
  // One copy of the unit's words serves both value and text, so the two describe the same state.
  SetPrmBuf(unit, &prm);
  int result = kFxSuccess;
  if (mask & kFxInfoValue) {
    const int r = GetDispPrmValue(offset, &prm, &info->value);
    // A failing step returns at once, leaving the fields already filled as they are and the later
    // ones untouched. Extra bits of a successful step are gathered in result: a step answering 3
    // makes the final answer 3 as well.
    if (!(r & kFxSuccess)) return r;
    result |= r;
  }
  if (mask & kFxInfoMax) {
    const int r = GetDispPrmMax(type, offset, &info->max);
    if (!(r & kFxSuccess)) return r;
    result |= r;
  }
  if (mask & kFxInfoName) {
    std::memset(info->name, 0, sizeof info->name);
    const int r = GetDispPrmName(type, offset, info->name);
    if (!(r & kFxSuccess)) return r;
    result |= r;
  }
  if (mask & kFxInfoText) {
    std::memset(info->text, 0, sizeof info->text);
    const int r = GetDispPrmData(offset, &prm, info->text);
    if (!(r & kFxSuccess)) return r;
    result |= r;
  }
  // Display values count up from 0, so only the maximum depends on the type and offset.
  if (mask & kFxInfoMin) info->min = 0;
  if (mask & kFxInfoElement) info->element = fx::kEffect;
  if (mask & kFxInfoChannel) info->channel = static_cast<uint32_t>(unit);
  // Names only the position's own word, even when its value takes two; fxdisp::mainParams gives
  // the full span.
  if (mask & kFxInfoParam) info->param = static_cast<uint32_t>(fx::kEffectParam1 + offset);
  if (mask & kFxInfoExists) info->exists = 1;
  if (mask & kFxInfoKind) info->kind = kFxCtlValue;

  if (mask & kFxInfoDefault) {
    const uint8_t* preset = nullptr;
    const int found = GetDefaultTblIndex(type, &preset);
    if (found != kFxSuccess) return found;
    // The factory row is unpacked into the same buffer form as the live words, so that one
    // conversion yields both value and default on the same scale.
    FX_PRM defaults = fxdisp::presetBuffer(preset);
    const int r = GetDispPrmValue(offset, &defaults, &info->defaultValue);
    result |= r;
  }
  return result;
}

// Works by read, change and write back: all words of the unit are copied, UpdateDispPrmData
// changes the copy, and UpdateMemory stores it. Going through the whole buffer lets one display
// value alter more than one word. If the change fails, UpdateMemory is not reached.
int CEffectDisp::SetMainParam(int unit, int position, int32_t value, uint32_t flags) {
  const int type = UnitType(unit);
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  const int offset = fx_DispToAdrOfs(type, position);
  if (offset >= fx_type[type].prmNum) return kFxNotAvailable;
  FX_PRM prm;
  SetPrmBuf(unit, &prm);
  const int r = UpdateDispPrmData(unit, offset, value, &prm);
  if (!(r & kFxSuccess)) return r;
  return UpdateMemory(unit, &prm, flags);
}

// The parameters of a main position: its own and, for a value of two words, the other one.
// False when the position has no parameter for the loaded type.
bool fxdisp::mainParams(int type, int position, uint32_t* first, int* count) {
  const int offset = fx_DispToAdrOfs(type, position);
  // The type tests must come before the table access. The lookup above tolerates a bad type, but
  // fx_type does not.
  if (type < 0 || type >= kFxTypeCount || offset >= fx_type[type].prmNum) return false;
  FxPrmSpan span;
  // Without a known span the position is treated as a single word. With one, span.first rather
  // than offset is the start, as the position may belong to either word.
  if (fx_prmSpan(type, offset, &span) != kFxSuccess) {
    *first = fx::kEffectParam1 + offset;
    *count = 1;
    return true;
  }
  *first = fx::kEffectParam1 + span.first;
  *count = span.words;
  return true;
}

int CEffectDisp::GetMainParamDirty(int unit, int position, uint32_t mask, int clear) {
  const int type = UnitType(unit);
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  uint32_t first;
  int count;
  if (!fxdisp::mainParams(type, position, &first, &count)) return kFxNotAvailable;
  int dirty = 0;
  // The loop does not stop at the first dirty word: with clear set, each word of the value must be
  // cleared, or the position would still look dirty on the next call.
  for (int i = 0; i < count; ++i)
    dirty |= GetAddressDirty(fx::kEffect, static_cast<uint32_t>(unit), first + i, mask, clear);
  return dirty;
}

int CEffectDisp::SetMainParamDirty(int unit, int position, uint32_t flags) {
  return MarkMainParamDirty(unit, position, flags, true);
}

int CEffectDisp::ResetMainParamDirty(int unit, int position, uint32_t flags) {
  return MarkMainParamDirty(unit, position, flags, false);
}

int CEffectDisp::MarkMainParamDirty(int unit, int position, uint32_t flags, bool set) {
  const int type = UnitType(unit);
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  uint32_t first;
  int count;
  if (!fxdisp::mainParams(type, position, &first, &count)) return kFxNotAvailable;
  int result = kFxSuccess;
  // A refusal does not stop the loop, so the other word is still marked or reset; one refusal is
  // enough to change the answer.
  for (int i = 0; i < count; ++i)
    if (SetAddressDirty(fx::kEffect, static_cast<uint32_t>(unit), first + i, flags, set) !=
        kFxSuccess)
      result = kFxWriteRefused;
  return result;
}

// Folds the element's answer to 0 or 1: a negative code or a missing element counts as not dirty.
// The element number must be below kNumElementDesc, as it is not checked here.
int CEffectDisp::GetAddressDirty(uint32_t element, uint32_t channel, uint32_t param, uint32_t mask,
                                 int clear) {
  if (!elements_ || !elements_[element]) return 0;
  return elements_[element]->GetIndParamDirty(channel, param, mask, clear != 0) > 0 ? 1 : 0;
}

int CEffectDisp::SetAddressDirty(uint32_t element, uint32_t channel, uint32_t param, uint32_t flags,
                                 bool set) {
  if (!elements_ || !elements_[element]) return kFxWriteRefused;
  CElement* e = elements_[element];
  const int r = set ? e->SetIndParamDirty(channel, param, flags)
                    : e->ResetIndParamDirty(channel, param, flags);
  // Any answer that is not negative counts as done.
  return r < 0 ? kFxWriteRefused : kFxSuccess;
}

// --- The buffer

int CEffectDisp::SetPrmBuf(int unit, FX_PRM* prm) {
  if (!prm) return kFxNotAvailable;
  const uint32_t ch = static_cast<uint32_t>(unit);
  // Words are cut to the width of the buffer's fields. With the element missing, the reads give
  // zeros and the buffer looks like type 0, so callers test the unit's type before relying on it.
  for (int i = 0; i < kFxPrmWords; ++i)
    prm->prm[i] = static_cast<uint16_t>(Read(fx::kEffect, ch, fx::kEffectParam1 + i));
  prm->type = static_cast<uint8_t>(Read(fx::kEffect, ch, fx::kEffectType));
  prm->bypass = static_cast<uint8_t>(Read(fx::kEffect, ch, fx::kEffectBypass));
  prm->bpm = static_cast<uint16_t>(Read(fx::kEffect, ch, fx::kEffectBPM));
  prm->mix = static_cast<uint8_t>(Read(fx::kEffect, ch, fx::kEffectMix));
  prm->utility = static_cast<uint8_t>(Read(fx::kEffect, ch, fx::kEffectUtility));
  return kFxSuccess;
}

// Stores the parameter words of the buffer, as many as its type shows plus the kept ones below.
// The type is taken from the buffer, not from the unit, and the buffer's type, mix, BPM and bypass
// are not written back.
int CEffectDisp::UpdateMemory(int unit, FX_PRM* prm, uint32_t flags) {
  if (!prm) return kFxNotAvailable;
  const int type = prm->type;
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  if (!elements_ || unit < 0 || unit >= kFxUnitCount || !elements_[fx::kEffect])
    return kFxWriteRefused;
  CElement* effect = elements_[fx::kEffect];
  const uint32_t ch = static_cast<uint32_t>(unit);
  int result = kFxSuccess;

  const int count = fx_type[type].prmNum;
  for (int i = 0; i < count; ++i) {
    const uint32_t param = fx::kEffectParam1 + i;
    // The element's procs see every flag; the caller's flags mark what changed.
    const int r = effect->SetIndParam(ch, param, prm->prm[i], kDirtyAll);
    // Only words that really changed get the caller's flags. An unchanged word or one held by the
    // edit flag is no failure.
    if (r == kOk) {
      effect->SetIndParamDirty(ch, param, flags);
      const uint16_t entry = fx_layoutEntry(type, i);
      const FX_PRMCTL* row = fx_controlRow(entry);
      // A two-word value is marked on both words, even if only one changed. An entry with no row
      // of its own, or the sample row, is taken as the second word and marks the one before; a row
      // whose maximum exceeds one word marks the one after. If word 5 has such a row and word 6
      // has none, a change in word 6 alone marks 5 and 6.
      if ((entry == kFxNoRow || entry == kFxSampleRow) && i > 0)
        effect->SetIndParamDirty(ch, param - 1, flags);
      else if (row && entry != kFxSampleRow && row->max > kFxOneWordMax && i + 1 < kFxPrmWords)
        effect->SetIndParamDirty(ch, param + 1, flags);
    } else if (r != kUnchanged && r != kEditFlagIsSet) {
      // The remaining words are still written after a refusal, so this answer can mean a partly
      // stored buffer.
      result = kFxWriteRefused;
    }
  }

  // The words beyond the visible count that these types keep in step with the visible ones.
  for (const fxdisp::WordRange& range : fxdisp::keptWords(type))
    for (int i = range.first; i <= range.last; ++i)
      if (Write(fx::kEffect, ch, fx::kEffectParam1 + i, prm->prm[i], flags) != kFxSuccess)
        result = kFxWriteRefused;
  return result;
}

int CEffectDisp::InitTempoPrmBase(int unit) {
  if (!elements_ || unit < 0 || unit >= kFxUnitCount) return kFxTypeOutOfRange;
  FX_PRM prm;
  SetPrmBuf(unit, &prm);
  FxElementWrites writes;
  // The free function has no access to the elements; it lists the writes it wants, and they are
  // carried out here.
  mem::fx_InitTempoPrmBase(unit, prm, writes);
  int result = kFxSuccess;
  for (const FxElementWrite& w : writes)
    result = Write(w.element, w.channel, w.param, w.value, w.flags);
  return result;
}

// --- Texts and tempo

int CEffectDisp::GetDispPrmName(int type, int offset, FxDispText name) {
  // The mem:: prefix is needed: inside the class the plain name would find this method first.
  return mem::GetDispPrmName(type, offset, name);
}

int CEffectDisp::GetDispPrmData(int offset, const FX_PRM* prm, FxDispText text) {
  if (!prm) return kFxNotAvailable;
  return mem::GetDispPrmData(offset, *prm, text, DispEnv());
}

int CEffectDisp::GetDispPrmMax(int type, int offset, int32_t* max) {
  return mem::GetDispPrmMax(type, offset, max, DispEnv());
}

int CEffectDisp::GetDispPrmValue(int offset, const FX_PRM* prm, int32_t* value) {
  if (!prm) return kFxNotAvailable;
  return mem::GetDispPrmValue(offset, *prm, value, DispEnv());
}

// The listed writes are applied whatever the answer is. Changes made to prm itself stay in the
// buffer until UpdateMemory stores them.
int CEffectDisp::SyncStart(int unit, FX_PRM* prm) {
  if (!prm) return kFxNotAvailable;
  FxElementWrites writes;
  const int r = mem::SyncStart(unit, prm, writes);
  ApplyWrites(writes);
  return r;
}

// Without a buffer the value comes back as it was given. The base tempo is read here because the
// free function cannot reach the elements.
int CEffectDisp::CheckTempoPrm(int unit, int offset, int32_t value, FX_PRM* prm) {
  if (!prm) return value;
  FxElementWrites writes;
  const int baseBpm = Read(fx::kBackupEffect, static_cast<uint32_t>(unit), fx::kEffectTempoBaseBPM);
  const int r = mem::CheckTempoPrm(unit, offset, value, prm, baseBpm, writes);
  ApplyWrites(writes);
  return r;
}

// Collects the unit's tempo base, the 32 base words and the BPM that goes with them, from the
// backup element and leaves the calculation to the free function. No element is written here; the
// outcome is in prm.
int CEffectDisp::UpdateTempoData(int unit, int32_t bpm, FX_PRM* prm) {
  if (!prm) return kFxNotAvailable;
  FxTempoBase base;
  const uint32_t ch = static_cast<uint32_t>(unit);
  for (int i = 0; i < kFxPrmWords; ++i)
    base.prm[i] = static_cast<uint16_t>(Read(fx::kBackupEffect, ch, fx::kEffectTempoBasePrm1 + i));
  base.bpm = static_cast<uint16_t>(Read(fx::kBackupEffect, ch, fx::kEffectTempoBaseBPM));
  return mem::UpdateTempoData(bpm, prm, base);
}

// --- Factory defaults

int CEffectDisp::GetDefaultTblIndex(int type, const uint8_t** row) {
  for (const auto& preset : EffDefault) {
    // The type is stored in the row itself, so the table may be in any order and need not cover
    // each type; the first match wins. A type without a row answers kFxTypeOutOfRange with a null
    // row.
    if (preset[kEffEntryType] == type) {
      if (row) *row = preset;
      return kFxSuccess;
    }
  }
  if (row) *row = nullptr;
  return kFxTypeOutOfRange;
}

// Unpacks a factory row. Its words are big-endian pairs of bytes, so word 3 starts 6 bytes after
// kEffEntryParams. The tempo is not taken from the row but set to kFxBpmDefault, and the fields
// not named here, such as bypass and utility, stay 0.
FX_PRM fxdisp::presetBuffer(const uint8_t* preset) {
  FX_PRM prm{};
  for (int i = 0; i < kFxPrmWords; ++i) prm.prm[i] = mem_GetBE16(preset + kEffEntryParams + 2 * i);
  prm.mix = preset[kEffEntryMix];
  prm.type = preset[kEffEntryType];
  prm.bpm = kFxBpmDefault;
  return prm;
}

}  // namespace mem
