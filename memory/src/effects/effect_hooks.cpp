// The start-up of the effect model, its two recall procedures and the fix-ups that bring derived
// effect parameters back in line after whole units changed.
#include "effects/effect_hooks.h"

#include <algorithm>

#include <memory/effect_types.h>
#include <memory/element.h>
#include <memory/mixer_memory.h>

#include "effects/effect_disp_words.h"
#include "effects/effect_layout.h"
#include "effects/effect_surround.h"
#include "effects/effect_tempo.h"

namespace mem {

namespace {

using namespace fxdisp;

bool validUnit(CElement** elements, int unit) {
  return elements && elements[fx::kEffect] && unit >= 0 && unit < kFxUnitCount;
}

// An absent element reads as 0, which callers cannot tell from a stored 0.
int32_t read(CElement** elements, uint32_t element, uint32_t channel, uint32_t param) {
  return elements[element] ? elements[element]->GetIndParam(channel, param) : 0;
}

int write(CElement** elements, uint32_t element, uint32_t channel, uint32_t param, int32_t value,
          uint32_t flags = kDirtyAll) {
  if (!elements[element]) return kOutOfRange;
  return elements[element]->SetIndParamAndDirty(channel, param, value, flags);
}

int32_t effectParam(CElement** elements, int unit, int word) {
  return read(elements, fx::kEffect, static_cast<uint32_t>(unit), fx::kEffectParam1 + word);
}

void setEffectParam(CElement** elements, int unit, int word, int32_t value) {
  write(elements, fx::kEffect, static_cast<uint32_t>(unit), fx::kEffectParam1 + word, value);
}

bool unitHolds(CElement** elements, int unit, int type) {
  return validUnit(elements, unit) &&
         read(elements, fx::kEffect, static_cast<uint32_t>(unit), fx::kEffectType) == type;
}

// The edit-flag mask of the mixer memory on for a fix-up's writes, so that they never mark the
// scene as edited; it is back as it was on every way out. The caller has checked that the effect
// element is there.
ScopedSwitch<bool> EditFlagMaskOn(CElement** elements) {
  // The caller must hold the answer in a local for as long as it writes: dropped at once, it would
  // put the mask back before the first write.
  return elements[fx::kEffect]->GetMixerMemory().TakeSwitch(CMixerMemory::kSwitchEditFlagMask,
                                                            true);
}

int currentFs(CElement** elements) {
  return read(elements, fx::kBackupCurrentFs, 0, fx::kCurrentFs);
}

int32_t twoWords(CElement** elements, int unit, int word) {
  return fx_composeTwoWords(static_cast<uint16_t>(effectParam(elements, unit, word)),
                            static_cast<uint16_t>(effectParam(elements, unit, word + 1)));
}

void setTwoWords(CElement** elements, int unit, int word, int32_t value) {
  setEffectParam(elements, unit, word, fx_highWord(value));
  setEffectParam(elements, unit, word + 1, fx_lowWord(value));
}

}  // namespace

void fx_setAllocAndUtility(CElement** elements) {
  if (!elements || !elements[fx::kEffect]) return;
  const int fs = currentFs(elements);
  // The table has one row of unit assignments for each rate group: row 1 for 88.2 and 96 kHz, row
  // 0 for any other value.
  const uint8_t* row = fx_DspAsgnFeldra[fs == kFs88k2 || fs == kFs96k ? 1 : 0];
  const auto mask = EditFlagMaskOn(elements);
  for (int unit = 0; unit < kFxUnitCount; ++unit)
    write(elements, fx::kEffect, static_cast<uint32_t>(unit), fx::kEffectUtility,
          row[unit] < kFxUnitAbsent ? 1 : 0);
}

// Gathers the unit's words and tempo into a buffer, lets the overload turn them into a list of
// element writes, then performs the list in order. With an empty list the answer is kOk.
int fx_InitTempoPrmBase(CElement** elements, int unit) {
  if (!validUnit(elements, unit)) return kOutOfRange;
  FX_PRM prm{};
  for (int w = 0; w < kFxPrmWords; ++w)
    prm.prm[w] = static_cast<uint16_t>(effectParam(elements, unit, w));
  prm.bpm = static_cast<uint16_t>(
      read(elements, fx::kEffect, static_cast<uint32_t>(unit), fx::kEffectBPM));
  FxElementWrites writes;
  fx_InitTempoPrmBase(unit, prm, writes);
  int result = kOk;
  for (const FxElementWrite& w : writes)
    result = write(elements, w.element, w.channel, w.param, w.value, w.flags);
  return result;
}

void fx_frzClipSample(CElement** elements, int unit) {
  if (!unitHolds(elements, unit, kTypeFreeze)) return;
  // Values saved at a high rate may be recalled at a low one: at 48 kHz an END of 200000 becomes
  // 131000. All three are limited first, because LOOP has to fit between START and END as they
  // will be stored.
  const int32_t limit =
      (currentFs(elements) & 3) >= kFs88k2 ? kFreezeMaxHighRate : kFreezeMaxLowRate;
  const int32_t start = std::min(twoWords(elements, unit, kFreezeStart), limit);
  const int32_t end = std::min(twoWords(elements, unit, kFreezeEnd), limit);
  int32_t loop = std::min(twoWords(elements, unit, kFreezeLoop), limit);
  // START may lie after END: with 5000 and 2000, a LOOP of 6000 is pulled back to 5000.
  if (start < end)
    loop = std::min(std::max(loop, start), end);
  else
    loop = std::max(std::min(loop, start), end);
  const auto mask = EditFlagMaskOn(elements);
  setTwoWords(elements, unit, kFreezeStart, start);
  setTwoWords(elements, unit, kFreezeLoop, loop);
  setTwoWords(elements, unit, kFreezeEnd, end);
}

void fx_clipEQFreqValue(CElement** elements, int unit) {
  if (!unitHolds(elements, unit, kTypePellix)) return;
  const int32_t limit =
      highRate(currentFs(elements)) ? kPellixFreqMaxHighRate : kPellixFreqMaxLowRate;
  const auto mask = EditFlagMaskOn(elements);
  // This only ever lowers a frequency: at 48 kHz 130 becomes 124 and 100 stays, while at 96 kHz
  // 130 stays too.
  for (int word : kPellixFreqWords)
    setEffectParam(elements, unit, word, std::min(effectParam(elements, unit, word), limit));
}

// UpdateDispPrmData judges the next edit against these two words. If they still dated from before
// a recall, an edit of REPR LVL would look like one of REC LVL, and with make-up on REPR LVL would
// be overwritten from the old sum.
void fx_InitRaskelRelatePrm(CElement** elements, int unit) {
  if (!unitHolds(elements, unit, kTypeRaskel)) return;
  const int32_t rec = effectParam(elements, unit, kRaskelRecLvl);
  const int32_t repr = effectParam(elements, unit, kRaskelReprLvl);
  const auto mask = EditFlagMaskOn(elements);
  setEffectParam(elements, unit, kRaskelKeptSum, (rec + repr) & 0xFFFF);
  setEffectParam(elements, unit, kRaskelKeptRec, rec);
}

void fx_InitErxRelatePrm(CElement** elements, int unit) {
  if (!unitHolds(elements, unit, kTypeRoomEr)) return;
  const auto mask = EditFlagMaskOn(elements);
  write(elements, fx::kEffectAdditional, static_cast<uint32_t>(unit), fxsurr::kRememberedFirst,
        effectParam(elements, unit, fxsurr::kErxKey2Frm));
}

void fx_InitAdopRelatePrm(CElement** elements, int unit) {
  if (!unitHolds(elements, unit, kTypeAutoDoppler)) return;
  // Joins two 14-bit halves: a high word of 1 and a low word of 5 give 16384 + 5 = 16389 before
  // the mask is applied.
  const auto time = [&](int word) {
    return ((effectParam(elements, unit, word) << 14) | effectParam(elements, unit, word + 1)) &
           fxsurr::kTimeMask;
  };
  const int32_t start = time(fxsurr::kAdopStart);
  const int32_t transit = time(fxsurr::kAdopTransit);
  const int32_t end = time(fxsurr::kAdopEnd);
  const auto mask = EditFlagMaskOn(elements);
  const uint32_t ch = static_cast<uint32_t>(unit);
  // Both distances are measured from the start: start 1000, transit 3000 and end 4000 are
  // remembered as 2000 and 3000. A transit or end before the start gives a negative number.
  write(elements, fx::kEffectAdditional, ch, fxsurr::kRememberedFirst, transit - start);
  write(elements, fx::kEffectAdditional, ch, fxsurr::kRememberedSecond, end - start);
}

void fx_InitIsspAutomation(CElement** elements, int unit) {
  if (!validUnit(elements, unit)) return;
  const int type = read(elements, fx::kEffect, static_cast<uint32_t>(unit), fx::kEffectType);
  // The range test relies on the three surround types having consecutive numbers, 62 to 64, so
  // renumbering them would need a change here.
  if (type < kTypeRoomEr || type > kTypeFldRotation) return;
  const auto mask = EditFlagMaskOn(elements);
  write(elements, fx::kEffectAdditional, static_cast<uint32_t>(unit), fxsurr::kRememberedMark, 1);
}

// --- Start-up and recall

int fx_comnInit(CElement** elements, CLibraryBase** libraries) {
  // The type-specific calls check the unit's type themselves, so they are made here without a
  // test. Unlike a scene recall, start-up runs neither the sample clip nor the frequency clip.
  fx_setAllocAndUtility(elements);
  for (int unit = 0; unit < kFxUnitCount; ++unit) fx_InitTempoPrmBase(elements, unit);
  for (int unit = 0; unit < kFxUnitCount; ++unit) fx_InitRaskelRelatePrm(elements, unit);
  fx_InitErxRelatePrm(elements, 0);
  fx_InitAdopRelatePrm(elements, 0);
  fx_InitIsspAutomation(elements, 0);
  if (!libraries) return 0;
  // Holds the answer of the last registration made: the effect library's when both libraries are
  // present, and 0 when neither is.
  int result = 0;
  if (CLibraryBase* scene = libraries[kLibraryScene])
    result = scene->SetLibraryCallbackProc(kFxRecallCallbackKind, fx_ScnRecallCallBack);
  if (CLibraryBase* effect = libraries[kLibraryEffect])
    result = effect->SetLibraryCallbackProc(kFxRecallCallbackKind, fx_LibRecallCallBack);
  return result;
}

void fx_ScnRecallCallBack(uint32_t kind, CallbackParams params) {
  // The procedure is registered to run for every dispatch, so kinds other than a recall have to be
  // turned away before any unit is changed.
  if (kind != kLibCallbackRecall || !params.elements) return;
  CElement** elements = params.elements;
  for (int unit = 0; unit < kFxUnitCount; ++unit) fx_InitTempoPrmBase(elements, unit);
  fx_setAllocAndUtility(elements);
  // This pass and the other type-specific ones leave it to unitHolds to skip units of another
  // type, so a pass may change nothing.
  for (int unit = 0; unit < kFxUnitCount; ++unit) fx_frzClipSample(elements, unit);
  for (int unit = 0; unit < kFxUnitCount; ++unit) fx_InitRaskelRelatePrm(elements, unit);
  fx_InitErxRelatePrm(elements, 0);
  fx_InitAdopRelatePrm(elements, 0);
  fx_InitIsspAutomation(elements, 0);
  for (int unit = 0; unit < kFxUnitCount; ++unit) fx_clipEQFreqValue(elements, unit);
}

void fx_LibRecallCallBack(uint32_t kind, CallbackParams params) {
  if (kind != kLibCallbackRecall || !params.elements) return;
  CElement** elements = params.elements;
  const int unit = params.channel;
  // A negative unit would get past this test, but validUnit refuses it in each per-unit fix-up.
  // The utility flags, which cover all units, are brought up to date even then.
  if (unit >= kFxUnitCount) return;
  fx_InitTempoPrmBase(elements, unit);
  fx_setAllocAndUtility(elements);
  fx_frzClipSample(elements, unit);
  fx_InitRaskelRelatePrm(elements, unit);
  fx_InitErxRelatePrm(elements, unit);
  fx_InitAdopRelatePrm(elements, unit);
  fx_InitIsspAutomation(elements, unit);
  fx_clipEQFreqValue(elements, unit);
}

}  // namespace mem
