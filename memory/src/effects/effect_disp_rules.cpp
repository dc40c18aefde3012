// The rules of one main parameter change: the value limited to its control row, then whatever
// the loaded type keeps in step with it.
#include <algorithm>
#include <array>

#include <memory/effect_disp.h>
#include <memory/effect_types.h>
#include <memory/element.h>

#include "effects/effect_address.h"
#include "effects/effect_disp_words.h"
#include "effects/effect_layout.h"
#include "effects/effect_tempo.h"
#include "effects/effect_text.h"

namespace mem {

using namespace fxdisp;

namespace {

int32_t twoWords(const FX_PRM& prm, int word) {
  return fx_composeTwoWords(prm.prm[word], prm.prm[word + 1]);
}

void setTwoWords(FX_PRM& prm, int word, int32_t value) {
  prm.prm[word] = fx_highWord(value);
  prm.prm[word + 1] = fx_lowWord(value);
}

// Only the low 14 bits are stored, so the value must already lie in 0 to 16383: 16384 would be
// stored as 0.
void setWord(FX_PRM& prm, int word, int32_t value) {
  prm.prm[word] = static_cast<uint16_t>(value & 0x3FFF);
}

// The crossover words of the band dynamics types: L-M and M-H.
bool crossoverWords(int type, int* lowMid) {
  // The M-H crossover is the word right after the one answered. On false lowMid is left unset, so
  // it may be read only after a true answer.
  switch (type) {
    case kTypeBandDyna:
      *lowMid = 20;
      return true;
    case kTypeComp51:
      *lowMid = 11;
      return true;
    case kTypeCompand51:
      *lowMid = 12;
      return true;
    default:
      return false;
  }
}

// "FREEZE": START, END and LOOP with the changed one at its new value, LOOP kept between the
// other two. Answers the resulting value of the changed one.
int32_t freezeBounds(FX_PRM& prm, uint16_t row, int32_t value, int currentFs) {
  int32_t start = twoWords(prm, kFreezeStart);
  int32_t end = twoWords(prm, kFreezeEnd);
  int32_t loop = twoWords(prm, kFreezeLoop);
  // Words set at a high rate can exceed the low-rate limit, so all three are cut before they are
  // compared. The new value was already limited by the caller.
  if (!highRate(currentFs)) {
    start = std::min(start, kFreezeMaxLowRate);
    end = std::min(end, kFreezeMaxLowRate);
    loop = std::min(loop, kFreezeMaxLowRate);
  }
  if (row == kFreezeStartRow) start = value;
  if (row == kFreezeEndRow) end = value;
  if (row == kFreezeLoopRow) loop = value;
  // START may lie after END, so LOOP is kept between them in either order: with START 5000, END
  // 2000 and LOOP 1000, the second branch gives max(min(1000, 5000), 2000) = 2000.
  if (start < end)
    loop = std::min(std::max(loop, start), end);
  else
    loop = std::max(std::min(loop, start), end);
  setTwoWords(prm, kFreezeStart, start);
  setTwoWords(prm, kFreezeEnd, end);
  setTwoWords(prm, kFreezeLoop, loop);
  // The caller writes this answer to the changed words once more, so a LOOP pulled inside the
  // bounds must be answered as stored, or that write would undo the limit.
  if (row == kFreezeStartRow) return start;
  if (row == kFreezeEndRow) return end;
  return loop;
}

constexpr WordRange kBandSolos[] = {{kBandSoloFirst, kBandSoloLast}};
constexpr WordRange kRaskelKept[] = {{kRaskelKeptRec, kRaskelKeptSum}};
// "AUTO DOPPLER": the start, transit and end times and the transit point.
constexpr WordRange kDopplerKept[] = {{16, 21}, {26, 27}};

}  // namespace

std::span<const WordRange> fxdisp::keptWords(int type) {
  switch (type) {
    case kTypeBandDyna:
      return kBandSolos;
    case kTypeRaskel:
      return kRaskelKept;
    case kTypeAutoDoppler:
      return kDopplerKept;
    default:
      return {};
  }
}

// Works in three stages: limit the value, adjust the words that depend on it while the buffer
// still holds the old one, then store it and apply the rules that read the new one.
int CEffectDisp::UpdateDispPrmData(int unit, int offset, int32_t value, FX_PRM* prm) {
  if (!prm) return kFxNotAvailable;
  const int type = prm->type;
  if (type >= kFxTypeCount) return kFxTypeOutOfRange;
  FxPrmSpan span;
  if (fx_prmSpan(type, offset, &span) != kFxSuccess) return kFxNotAvailable;
  // The change applies to the first word of its value, bounded by that word's row.
  offset = span.first;
  const uint16_t row = span.valueRow;
  const FX_PRMCTL& ctl = fx_prmCtl[row];
  const int currentFs = Read(fx::kBackupCurrentFs, 0, fx::kCurrentFs);

  const int32_t current = span.words == 2 ? twoWords(*prm, offset) : prm->prm[offset] & 0x3FFF;
  value = std::max(value, 0);
  if (type == kTypeFreeze && row >= kFreezeStartRow && row <= kFxSampleRow)
    value = std::min(value, highRate(currentFs) ? kFreezeMaxHighRate : kFreezeMaxLowRate);
  else
    value = std::min(value, ctl.max);
  // A value that equals the stored one after limiting ends here, before linked words are touched:
  // a request for 150 on a row with maximum 100 does nothing when 100 is already stored.
  if (value == current) return kFxSuccess;

  // Both tempo calls get the buffer before the new value is stored, and whatever CheckTempoPrm
  // answers replaces the requested value from here on.
  if (fx_hasTempo(type)) {
    if (row == kFxSyncRow)
      SyncStart(unit, prm);
    else
      value = CheckTempoPrm(unit, offset, value, prm);
  }

  if (type == kTypeFreeze &&
      (row == kFreezeStartRow || row == kFreezeEndRow || row == kFreezeLoopRow))
    value = freezeBounds(*prm, row, value, currentFs);

  int lowMid;
  if (crossoverWords(type, &lowMid) && (row == kLowMidXoverRow || row == kMidHighXoverRow)) {
    int32_t lm = prm->prm[lowMid] & 0x3FFF;
    int32_t mh = prm->prm[lowMid + 1] & 0x3FFF;
    // The edited crossover wins and pushes the other along: from L-M 30 and M-H 40, setting L-M to
    // 50 moves M-H to 50, while setting M-H to 20 moves L-M to 20.
    if (row == kLowMidXoverRow) {
      lm = value;
      if (mh <= lm) mh = lm;
    } else {
      mh = value;
      lm = std::min(lm, value);
    }
    setWord(*prm, lowMid, lm);
    setWord(*prm, lowMid + 1, mh);
  }

  if (type == kTypeBandDyna) {
    const int32_t cmp = prm->prm[kBandCmpThre] & 0x3FFF;
    const int32_t lim = prm->prm[kBandLimThre] & 0x3FFF;
    // Only the other threshold moves, to exactly 120 steps away: with the limiter at 100, a new
    // compressor threshold of 300 raises it to 180; with the compressor at 300, a new limiter
    // threshold of 100 lowers it to 220.
    if (row == kCmpThreRow && value >= lim + kThreGap)
      setWord(*prm, kBandLimThre, value - kThreGap);
    if (row == kLimThreRow && value + kThreGap <= cmp)
      setWord(*prm, kBandCmpThre, value + kThreGap);
  }

  if (span.words == 2)
    setTwoWords(*prm, offset, value);
  else
    setWord(*prm, offset, value);

  if (type >= kTypeZenthraHall && type <= kTypeZenthraPlate && offset == kZenthraRoomSize &&
      elements_ && elements_[fx::kEffect])
    elements_[fx::kEffect]->SetIndParamDirty(static_cast<uint32_t>(unit),
                                             fx::kEffectParam1 + kZenthraRevTime, kDirtyDisplayBit);

  if (type == kTypeTresk) {
    // Read after the store, so an edit that switches the link on already counts as linked and
    // copies words 0-4 over 6-10.
    const bool linked = prm->prm[kTreskLink] == 1;
    if (linked && offset < kTreskChannelWords) {
      prm->prm[offset + kTreskSecond] = prm->prm[offset];
      return kFxSuccess;
    }
    if (linked && offset >= kTreskSecond && offset < kTreskSecond + kTreskChannelWords)
      prm->prm[offset - kTreskSecond] = prm->prm[offset];
    if (offset == kTreskLink && linked)
      for (int i = 0; i < kTreskChannelWords; ++i) prm->prm[i + kTreskSecond] = prm->prm[i];
  }

  if (type == kTypeRaskel &&
      (offset == kRaskelRecLvl || offset == kRaskelReprLvl || offset == kRaskelMakeUp)) {
    const int32_t a = prm->prm[kRaskelRecLvl] & 0x3FFF;
    int32_t b = prm->prm[kRaskelReprLvl] & 0x3FFF;
    int32_t m = prm->prm[kRaskelMakeUp] & 0x3FFF;
    // This is REC LVL as it was last remembered, so a difference from the current one means that
    // REC LVL is the level just edited.
    const int32_t s = prm->prm[kRaskelKeptRec] & 0x3FFF;
    int32_t t = prm->prm[kRaskelKeptSum] & 0x3FFF;
    if (m == 1) {
      // With levels 300 and 200 and sum 500, raising REC LVL to 350 sets REPR LVL to 150. Setting
      // REPR LVL to 180 instead gives d = 200 with REC LVL unchanged, so make-up goes off and the
      // sum becomes 480.
      const int32_t d = std::clamp(t - a, 0, kRaskelLevelMax);
      if (d == b || a != s)
        b = d;  // make-up holds the sum: REPR LVL follows REC LVL
      else
        m = 0;  // REPR LVL was moved away from the make-up value
    }
    // Without make-up the sum follows the levels, so that switching make-up on keeps them.
    if (m == 0) t = a + b;
    setWord(*prm, kRaskelReprLvl, b);
    setWord(*prm, kRaskelMakeUp, m);
    setWord(*prm, kRaskelKeptRec, a);
    setWord(*prm, kRaskelKeptSum, t);
  }

  if (type == kTypePellix) {
    // An edit of HI TYPE counts too, so choosing type 2 or 3 lifts a stored frequency of 50 to 72.
    // The floor lies below both rate limits, so the cap that follows cannot undo it.
    if ((offset == kPellixHiType || offset == kPellixHiFreq) &&
        (prm->prm[kPellixHiType] == 2 || prm->prm[kPellixHiType] == 3))
      prm->prm[kPellixHiFreq] =
          std::max<uint16_t>(prm->prm[kPellixHiFreq], static_cast<uint16_t>(kPellixShelfMinFreq));
    const int limit = highRate(currentFs) ? kPellixFreqMaxHighRate : kPellixFreqMaxLowRate;
    for (int word : kPellixFreqWords)
      if (offset == word)
        prm->prm[word] = std::min<uint16_t>(prm->prm[word], static_cast<uint16_t>(limit));
  }

  if (type == kTypeRoomEr) UpdateErxDispPrmData(unit, offset, prm);
  if (type == kTypeAutoDoppler) UpdateAdopDispPrmData(unit, offset, prm);
  if (type == kTypeFldRotation) UpdateFrotDispPrmData(unit, offset, prm);
  return kFxSuccess;
}

}  // namespace mem
