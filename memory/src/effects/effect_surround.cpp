// The rules of the surround effect types and their special positions 94-131: automation keys,
// times and modes, and the parameters beyond the types' visible words.
//
// The remembered relations live in kEffectAdditional. On this console that element has no
// channels: its reads give 0 and its writes store nothing, so every rule that compares with a
// remembered value sees 0.
#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include <memory/effect_disp.h>
#include <memory/effect_types.h>
#include <memory/element.h>

#include "effects/effect_disp_words.h"
#include "effects/effect_layout.h"
#include "effects/effect_surround.h"
#include "effects/effect_tempo.h"
#include "effects/effect_text.h"

namespace mem {

using namespace fxdisp;
using namespace fxsurr;

namespace {

// Parameter words carry 14 bits of value, so the two top bits are dropped on reading.
int32_t raw(const FX_PRM& prm, int word) {
  return prm.prm[word] & 0x3FFF;
}

// Saturates instead of wrapping: -5 is stored as 0 and 20000 as 16383. The whole word is replaced,
// so bits above the value are lost; words that carry the trigger bit go through setTime.
void setRaw(FX_PRM& prm, int word, int32_t value) {
  prm.prm[word] = static_cast<uint16_t>(std::clamp(value, 0, 0x3FFF));
}

// A 27-bit time from its two halves (the trigger bit of a start time left out).
int32_t timeAt(const FX_PRM& prm, int word) {
  // The high half counts 13 bits and the low half 14. The trigger is bit 13 of the high word and
  // lands on bit 27, which the mask removes: high 0x2001 with low 5 reads as 16389.
  return ((static_cast<int32_t>(prm.prm[word]) << 14) | (prm.prm[word + 1] & 0x3FFF)) & kTimeMask;
}

// keepBits names the bits of the old high word that survive. The start time passes kTriggerBit, so
// moving it does not drop the trigger; the other times pass 0. The clamp runs in 64 bits before
// narrowing, so a negative result of time arithmetic becomes 0.
void setTime(FX_PRM& prm, int word, int64_t time, uint16_t keepBits) {
  const int32_t t = static_cast<int32_t>(std::clamp<int64_t>(time, 0, kTimeMask));
  prm.prm[word] = static_cast<uint16_t>(((t >> 14) & 0x1FFF) | (prm.prm[word] & keepBits));
  prm.prm[word + 1] = static_cast<uint16_t>(t & 0x3FFF);
}

// DIV F, DIV R and F/R LINK at first, first + 1, first + 2: while linked, a change of either
// divergence sets both, and switching the link on copies DIV F to DIV R.
void divergenceLink(FX_PRM& prm, int offset, int first) {
  if (offset < first || offset > first + 2 || prm.prm[first + 2] != 1) return;
  if (offset == first + 1)
    prm.prm[first] = prm.prm[first + 1];
  else
    prm.prm[first + 1] = prm.prm[first];
}

// The room's extent on the side that ASPECT narrows: the half width w around the centre 63.
int aspectHalfWidth(int aspect) {
  // The distance is mirrored so that both sides of the square room share one formula. It is at
  // least 10, so the division below cannot meet zero. Aspect 30 gives d 10 and w 63, the full
  // range; aspects 20 and 40 both give d 20 and w 28.
  const int d = aspect > 29 ? aspect - 20 : 40 - aspect;
  return ((((10240 / d) * 280 - 28735) >> 11) + 1) >> 1;
}

}  // namespace

// --- "ROOM ER"

int CEffectDisp::UpdateErxDispPrmData(int unit, int offset, FX_PRM* prm) {
  if (!prm || prm->type != kTypeRoomEr) return kFxSuccess;
  const uint32_t ch = static_cast<uint32_t>(unit);

  // Restores KEY1FRM <= KEY2FRM <= length after an edit of one of them. The remembered KEY2FRM
  // tells which one moved: if it is unchanged, the other value did. With 30 remembered, keys 50
  // and 30 become 50 and 50. With 0 remembered, a nonzero KEY2FRM counts as the moved one, so the
  // same keys become 30 and 30.
  if (offset >= kErxFrmLen && offset <= kErxKey2Frm) {
    int32_t length = raw(*prm, kErxFrmLen);
    int32_t key1 = raw(*prm, kErxKey1Frm);
    int32_t key2 = raw(*prm, kErxKey2Frm);
    const int32_t remembered = Read(fx::kEffectAdditional, ch, kRememberedFirst);
    if (key1 > key2) {
      if (key2 == remembered)
        key2 = key1;  // KEY1FRM moved past KEY2FRM: KEY2FRM follows
      else
        key1 = key2;  // KEY2FRM moved below KEY1FRM
    }
    // Tested after the keys are ordered, because KEY2FRM may just have been raised. With length
    // 100, 80 remembered and KEY1FRM set to 120, KEY2FRM becomes 120, no longer equals the
    // remembered 80, and so takes the length to 120 as well.
    if (key2 > length) {
      if (key2 != remembered) {
        length = key2;  // KEY2FRM moved past the length: the length follows
      } else {
        key2 = length;  // the length was shortened
        key1 = std::min(key1, length);
      }
    }
    setRaw(*prm, kErxFrmLen, length);
    setRaw(*prm, kErxKey1Frm, key1);
    setRaw(*prm, kErxKey2Frm, key2);
    // Stores the final KEY2FRM, after all limits, as the reference for the next edit.
    Write(fx::kEffectAdditional, ch, kRememberedFirst, key2, kDirtyAll);
  }

  switch (offset) {
    case kErxSrcLR:
    case kErxSrcFR:
    case kErxLisLR:
    case kErxLisFR:
    case kErxAspect:
    case kErxSrcMode:
    case kErxLisMode: {
      // The positions are limited into the room for the directions only; the stored positions
      // stay as they are.
      const int w = aspectHalfWidth(raw(*prm, kErxAspect));
      // Only one axis loses range. Aspect 40 limits LR to 35-91 and leaves FR at 0-126; aspect 20
      // limits FR to 35-91 and leaves LR whole.
      const bool wide = raw(*prm, kErxAspect) > 29;
      const int lrLow = wide ? 63 - w : 0, lrHigh = wide ? 63 + w : 126;
      const int frLow = wide ? 0 : 63 - w, frHigh = wide ? 126 : 63 + w;
      const int srcLR = std::clamp(raw(*prm, kErxSrcLR), lrLow, lrHigh);
      const int srcFR = std::clamp(raw(*prm, kErxSrcFR), frLow, frHigh);
      const int lisLR = std::clamp(raw(*prm, kErxLisLR), lrLow, lrHigh);
      const int lisFR = std::clamp(raw(*prm, kErxLisFR), frLow, frHigh);
      // Two equal positions have no direction between them, so the stored directions are then left
      // alone. The test uses the limited positions, since two different stored positions can be
      // limited to the same point.
      const bool apart = srcLR != lisLR || srcFR != lisFR;
      // A direction towards the front is stored as 180 and shown as 0.
      if (apart && raw(*prm, kErxSrcMode) == kFacing)
        setRaw(*prm, kErxSrcDir, (630 - issp_Atan2(lisFR - srcFR, lisLR - srcLR)) % 360);
      // The same calculation with the roles swapped, so the listener faces the source. 630 is 270
      // plus a full turn, which keeps the left side of the % positive. An angle of 0 is stored as
      // 270 and an angle of 180 as 90.
      if (apart && raw(*prm, kErxLisMode) == kFacing)
        setRaw(*prm, kErxLisDir, (630 - issp_Atan2(srcFR - lisFR, srcLR - lisLR)) % 360);
      break;
    }
    default:
      break;
  }

  divergenceLink(*prm, offset, kErxDivF);
  return kFxSuccess;
}

// --- "AUTO DOPPLER"

int CEffectDisp::UpdateAdopDispPrmData(int unit, int offset, FX_PRM* prm) {
  if (!prm || prm->type != kTypeAutoDoppler) return kFxSuccess;
  const uint32_t ch = static_cast<uint32_t>(unit);
  // Has to run before the queries below: it writes the remembered distances with kDirtyAll, and
  // those queries ask whether either of them carries a mark.
  if (offset >= kAdopStart && offset <= kAdopEnd + 1) issp_setAdopTime(unit, offset, prm);
  if (offset == kAdopStart || offset == kAdopStart + 1) {
    // Both queries clear their mark.
    const int first = GetAddressDirty(fx::kEffectAdditional, ch, kRememberedFirst, 1, 1);
    // Fetched into its own variable and not inside the ||, where a set first mark would skip this
    // call and leave the second mark standing.
    const int second = GetAddressDirty(fx::kEffectAdditional, ch, kRememberedSecond, 1, 1);
    if (first || second) issp_setAdopPos(prm);
  }
  switch (offset) {
    case kAdopSpeed:
    case kAdopInflLR:
    case kAdopInflFR:
    case kAdopAngle:
    case kAdopCurve:
      issp_setAdopPos(prm);
      break;
    default:
      if (offset >= kAdopTransit && offset <= kAdopEnd + 1) issp_setAdopPos(prm);
      break;
  }
  divergenceLink(*prm, offset, kAdopDivF);
  return kFxSuccess;
}

// Keeps the three times consistent after an edit at offset: the start is limited first, then the
// end and the transit relative to it. Times count 1/600 s. The remembered values are the distances
// of transit and end from the start, and they let both move along when the start changes.
int CEffectDisp::issp_setAdopTime(int unit, int offset, FX_PRM* prm) {
  if (!prm) return kFxNotAvailable;
  const uint32_t ch = static_cast<uint32_t>(unit);
  const int frames = Read(fx::kSetupTimeReference, 0, fx::kTimeRefFrames);
  // Counts of 1/600 s per frame: 25 at 24 fps (code 5) and at 25 fps (code 4), else 20.
  const int64_t f = frames == 4 || frames == 5 ? 25 : 20;
  const auto lastFrameBefore = [f](int64_t limit) { return limit - f; };

  int64_t start = timeAt(*prm, kAdopStart);
  int64_t transit = timeAt(*prm, kAdopTransit);
  int64_t end = timeAt(*prm, kAdopEnd);
  const int64_t toTransit = Read(fx::kEffectAdditional, ch, kRememberedFirst);
  const int64_t toEnd = Read(fx::kEffectAdditional, ch, kRememberedSecond);

  int64_t transitLow, transitHigh;
  // 51120000 is 23:40:00. With 20 counts per frame the start is held at 51119980. The transit
  // limits below are 23:20:00 and 24:00:00 less one frame, which is again 20 minutes either side
  // of the held start.
  if (start > 51119999) {
    // Beyond 23:39:59 the start is held at its last frame.
    start = lastFrameBefore(51120000);
    transitLow = lastFrameBefore(50400000);
    transitHigh = lastFrameBefore(51840000);
  } else {
    transitLow = start - 720000;  // 20 minutes either side
    transitHigh = start + 720000;
  }
  // With distances of 1200 and 6000 remembered, a start of 600000 puts transit at 601200 and end
  // at 606000. With both distances read as 0, transit and end land on the start itself. The limits
  // below still apply to the moved times.
  if (offset == kAdopStart || offset == kAdopStart + 1) {
    transit = start + toTransit;  // transit and end move with the start
    end = start + toEnd;
  }
  // The end never precedes the start. For a start of 600000 and 20 counts per frame, it is held
  // within 600000 to 671980.
  end = std::max(end, start);
  end = std::min(end, start - f + 72000);  // within two minutes less one frame of the start
  if (end > 51191999) end = lastFrameBefore(51192000);
  transit = std::max(std::min(transit, transitHigh), transitLow);
  // Unlike the end, the transit may lie before the start. A start in the first 20 minutes makes
  // the lower limit negative, so the transit is stopped at 0.
  if (transit < 0) transit = 0;
  if (transit > 51839999) transit = lastFrameBefore(51840000);

  // Skipped when both distances are unchanged, so that an edit which moves nothing relative to the
  // start raises no mark for UpdateAdopDispPrmData.
  if (transit - start != toTransit || end - start != toEnd) {
    Write(fx::kEffectAdditional, ch, kRememberedFirst, static_cast<int32_t>(transit - start),
          kDirtyAll);
    Write(fx::kEffectAdditional, ch, kRememberedSecond, static_cast<int32_t>(end - start),
          kDirtyAll);
  }
  setTime(*prm, kAdopStart, start, kTriggerBit);
  setTime(*prm, kAdopTransit, transit, 0);
  setTime(*prm, kAdopEnd, end, 0);
  return kFxSuccess;
}

// Finds the point of the path closest to the listener and stores it in the two transit point
// words. The listener is turned into the frame of the path, the closest t is solved there, and the
// point is turned back. Returns 0, or -1 with the words unchanged. At angle 180 on a straight path
// with ox 10 and oy 5, x0 is -10, so t is -10 and the point is (0, 5).
int CEffectDisp::issp_setAdopPos(FX_PRM* prm) {
  if (!prm) return -1;
  const double ox = raw(*prm, kAdopInflLR) - kAdopCentre;
  const double oy = raw(*prm, kAdopInflFR) - kAdopCentre;
  const double alpha = (180.0 - raw(*prm, kAdopAngle)) / 180.0 * std::numbers::pi;
  const int curve = raw(*prm, kAdopCurve);
  // The two formulas mirror each other about 64: curves 56 and 72 give the same bend, 2^-8 / 200,
  // with opposite signs, and every 8 steps further out double it. At kAdopStraightCurve c stays 0.
  double c = 0;
  if (curve < kAdopStraightCurve) c = -std::pow(2.0, (-8.0 - curve) / 8.0) / 200.0;
  if (curve > kAdopStraightCurve) c = std::pow(2.0, (curve - 136.0) / 8.0) / 200.0;
  const double cosA = std::cos(alpha), sinA = std::sin(alpha);

  // The listener in the frame of the path, which is the parabola (t, c t^2).
  const double x0 = -ox * cosA - oy * sinA;
  const double y0 = ox * sinA - oy * cosA;

  // On a straight path the closest point is the foot of the perpendicular, at t = x0. This case
  // has to bypass the cubic, whose coefficients divide by c squared.
  double t = x0;
  if (c != 0) {
    // The point of the path nearest the listener: a root of t^3 + p t + q = 0.
    const double p = (1 - 2 * c * y0) / (2 * c * c);
    // Comes from setting the derivative of (t - x0)^2 + (c t^2 - y0)^2 to zero, which gives 2 c^2
    // t^3 + (1 - 2 c y0) t - x0 = 0, then dividing by 2 c^2.
    const double q = -x0 / (2 * c * c);
    // The sign of d selects the form of Cardano's solution. For a positive d there is one real
    // root, reached with real cube roots. For a negative d there are three, each the sum of two
    // conjugate complex numbers, and the closest has to be picked.
    const double d = q * q / 4 + p * p * p / 27;
    if (d >= 0) {
      t = issp_lcuberoot(-q / 2 + std::sqrt(d)) - issp_lcuberoot(std::sqrt(d) + q / 2);
    } else {
      using C = std::complex<double>;
      const C u = std::pow(C(-q / 2, std::sqrt(-d)), 1.0 / 3.0);
      const C v = std::pow(C(-q / 2, -std::sqrt(-d)), 1.0 / 3.0);
      const C w(-0.5, std::sqrt(3.0) / 2);
      const C roots[3] = {w * u + w * w * v, w * w * u + w * v, u + v};
      if (!adopNearestRoot(roots, c, x0, y0, &t)) return -1;
    }
  }

  // The console computes the point in single precision.
  const float tf = static_cast<float>(t);
  const float ct2 = static_cast<float>(c * t * t);
  const float px = static_cast<float>(tf * cosA - ct2 * sinA + ox);
  const float py = static_cast<float>(oy + tf * sinA + ct2 * cosA);
  const float wx = px + static_cast<float>(kAdopPointOffset);
  const float wy = py + static_cast<float>(kAdopPointOffset);
  // Limited before the conversion, because converting a float that does not fit the integer type
  // is undefined. The conversion drops the fraction, so 12.9 is stored as 12.
  setRaw(*prm, kAdopTransitPoint, static_cast<int32_t>(std::clamp(wx, 0.0f, 16383.0f)));
  setRaw(*prm, kAdopTransitPoint + 1, static_cast<int32_t>(std::clamp(wy, 0.0f, 16383.0f)));
  return 0;
}

bool fxsurr::adopNearestRoot(const std::complex<double> (&roots)[3], double c, double x0, double y0,
                             double* t) {
  // Holds squared distances from the listener to the point at each root, so the tolerance of 1.0
  // below applies to squares. Rounding leaves real roots with a tiny imaginary part, which is why
  // the test allows 1e-10 instead of asking for zero.
  double dist[3];
  bool any = false;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(roots[i].imag()) < 1e-10) {
      const double r = roots[i].real();
      dist[i] = (c * r * r - y0) * (c * r * r - y0) + (r - x0) * (r - x0);
      any = true;
    } else {
      // Not a real root: never chosen.
      dist[i] = std::numeric_limits<double>::infinity();
    }
  }
  // Without a real root *t is not written, and issp_setAdopPos gives up before it stores anything.
  if (!any) return false;
  const double r1 = roots[0].real(), r2 = roots[1].real(), r3 = roots[2].real();
  // The tolerance works between the third root and one of the others. With distances 4.0, 9.0 and
  // 4.5, roots -3 and 5 in first and third place count as equal and -3 is taken. When the choice
  // is left to the first two roots, the smaller distance decides, and a tie takes the second.
  const double d1 = dist[0], d2 = dist[1], d3 = dist[2];
  // The nearest root; distances within 1.0 count as equal and then the smaller root wins.
  if (d1 - d3 >= 1.0 && d2 - d3 >= 1.0)
    *t = r3;
  else if (std::abs(d3 - d1) < 1.0 && d2 - d3 >= 1.0)
    *t = r3 < r1 ? r3 : r1;
  else if (d1 - d3 >= 1.0 && std::abs(d3 - d2) < 1.0)
    *t = r3 < r2 ? r3 : r2;
  else
    *t = d1 < d2 ? r1 : r2;
  return true;
}

// Halley's iteration on the absolute value, with the sign put back at the end. It starts at the
// larger of the value and 1, which is never below the root. For 8 the steps run 8, 4.09, 2.38 and
// on towards 2. Far above the root each step roughly halves r, so even the largest double finishes
// well within the loop limit.
double CEffectDisp::issp_cuberoot(double x) {
  if (x == 0 || !std::isfinite(x)) return x;
  const double a = std::abs(x);
  double r = std::max(a, 1.0);
  // From above, each step lowers r towards the root; the last one that still lowers it stands.
  for (int i = 0; i < 4096; ++i) {
    const double r2 = r * r, r3 = r2 * r;
    // Far above the root of a large value r^3 overflows; the same step divided through by r^2
    // does not.
    const double next =
        std::isfinite(r3) ? r + (a - r3) / (2 * r2 + a / r) : r + (a / r2 - r) / (2 + a / r2 / r);
    if (!(next < r)) break;
    r = next;
  }
  return x < 0 ? -r : r;
}

// Adds one Newton step to the result of issp_cuberoot. Zero has to return early, since the step
// divides by r squared. The formula holds for negative values too, as r carries the sign of x.
double CEffectDisp::issp_lcuberoot(double x) {
  if (x == 0 || !std::isfinite(x)) return x;
  const double r = issp_cuberoot(x);
  return (x / (r * r) + 2 * r) / 3;
}

// Angle of the vector (b, a) in whole degrees, with a along the sine axis. Each octant divides the
// smaller magnitude by the larger, so the table index stays within 0-128 and the divisor is never
// zero: a 3 with b 6 reads entry 64. The quotient is formed in 64 bits, so 128 * num cannot
// overflow. Two zeros give 180.
int CEffectDisp::issp_Atan2(int a, int b) {
  const auto T = [](int64_t num, int64_t den) {
    return static_cast<int>(aAtanTbl[std::clamp<int64_t>(128 * num / den, 0, 128)]);
  };
  const int64_t A = a, B = b;
  if (A == 0) return B > 0 ? 0 : 180;
  if (A > 0 && B >= 0) return A < B ? T(A, B) : 90 - T(B, A);
  // Just below the positive b axis the table gives 360, which is the angle 0.
  if (A < 0 && B >= 0) return B <= -A ? 270 + T(B, -A) : (360 - T(-A, B)) % 360;
  if (A < 0 && B < 0) return A >= B ? 180 + T(-A, -B) : 270 - T(-B, -A);
  return A >= -B ? 90 + T(-B, A) : 180 - T(A, -B);
}

// --- "FLD ROTATION"

int CEffectDisp::UpdateFrotDispPrmData(int unit, int offset, FX_PRM* prm) {
  (void)unit;
  if (!prm || prm->type != kTypeFldRotation) return kFxSuccess;
  if (offset == kFrotDegree || offset == kFrotDegStep) {
    // The degree snaps to the nearest multiple of the step, 360 wrapping to 0.
    const int s = aStepTbl[std::min(raw(*prm, kFrotDegStep), kFxDegreeStepCount - 1)];
    // Adding half a step before the division rounds to the nearest multiple. With a step of 10,
    // 347 becomes 352 and then 350, while 356 becomes 362 less a full turn only after the 5 is
    // added: 361, then 1, then 0.
    setRaw(*prm, kFrotDegree, ((raw(*prm, kFrotDegree) + s / 2) % 360) / s * s);
  }
  divergenceLink(*prm, offset, kFrotDivF);
  return kFxSuccess;
}

// --- Special positions 94-131

namespace {

// A word without a control row has maximum 0, so a setter that clamps with this result can store
// only 0 there.
int rowMaxOf(int type, int word) {
  const FX_PRMCTL* row = fx_controlRow(fx_layoutEntry(type, word));
  return row ? row->max : 0;
}

int pbModeWord(int type) {
  return type == kTypeRoomEr ? kErxPbMode : kAdopPbMode;
}

}  // namespace

// Like the other queries here, hands a position outside its own group to OpenSub as -1 and returns
// any nonzero code from it unchanged. Zero means go on; it is not kFxSuccess.
int CEffectDisp::GetIsspMapData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask) {
  const bool map = position >= kFxPosIsspMapErx && position <= kFxPosIsspMapFrot;
  if (const int r = OpenSub(unit, type, map ? position : -1, info, mask, nullptr)) return r;
  return kFxSuccess;
}

int CEffectDisp::GetAutoStatusData(int unit, int type, int position, FX_PRMINFO* info,
                                   uint32_t mask) {
  const bool key = position >= kFxPosAutoRtz && position <= kFxPosAutoPlay;
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, key ? position : -1, info, mask, &a)) return r;
  // RTZ, STOP and PLAY of AUTO STA.
  static constexpr int32_t kStatus[] = {2, 0, 1};
  // The three keys show one stored status, so at most one of them reads 1. A stored 1 lights PLAY
  // and leaves RTZ and STOP at 0.
  if (mask & kFxInfoValue)
    info->value = Read(a.element, a.channel, a.param) == kStatus[position - kFxPosAutoRtz] ? 1 : 0;
  if (mask & kFxInfoMax) info->max = 1;
  return kFxSuccess;
}

int CEffectDisp::GetAutoTrigData(int unit, int type, int position, FX_PRMINFO* info,
                                 uint32_t mask) {
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, position == kFxPosAutoTrig ? position : -1, info, mask, &a))
    return r;
  // The trigger shares its word with the high half of the start time, so only bit 13 is taken.
  if (mask & kFxInfoValue) info->value = (Read(a.element, a.channel, a.param) >> 13) & 1;
  if (mask & kFxInfoMax) info->max = 1;
  return kFxSuccess;
}

int CEffectDisp::GetAutoPBModeData(int unit, int type, int position, FX_PRMINFO* info,
                                   uint32_t mask) {
  FxSubAddress a;
  if (const int r =
          OpenSub(unit, type, position == kFxPosAutoPBMode ? position : -1, info, mask, &a))
    return r;
  if (mask & kFxInfoMax) info->max = rowMaxOf(type, pbModeWord(type));
  return kFxSuccess;
}

int CEffectDisp::GetAutoSetKeyData(int unit, int type, int position, FX_PRMINFO* info,
                                   uint32_t mask) {
  const bool key = position >= kFxPosAutoSetKeyFirst && position <= kFxPosAutoSetKeyLast;
  if (const int r = OpenSub(unit, type, key ? position : -1, info, mask, nullptr)) return r;
  return kFxSuccess;
}

int CEffectDisp::GetAutoAutomuteData(int unit, int type, int position, FX_PRMINFO* info,
                                     uint32_t mask) {
  FxSubAddress a;
  if (const int r =
          OpenSub(unit, type, position == kFxPosAutoAutomute ? position : -1, info, mask, &a))
    return r;
  if (mask & kFxInfoMax) info->max = rowMaxOf(type, kAdopAutomute);
  return kFxSuccess;
}

int CEffectDisp::GetAutoTimeData(int unit, int type, int position, FX_PRMINFO* info,
                                 uint32_t mask) {
  const bool time = position >= kFxPosAutoTimeErx && position <= kFxPosAutoTimeEnd;
  if (const int r = OpenSub(unit, type, time ? position : -1, info, mask, nullptr)) return r;
  // Both types show all four positions, but each has the times of its own automation only:
  // "ROOM ER" its start (103), "AUTO DOPPLER" start, transit and end (104-106).
  const bool own = position == kFxPosAutoTimeErx ? type == kTypeRoomEr : type == kTypeAutoDoppler;
  // Rejected only when a value or maximum is asked for; a request for other fields succeeds with
  // what OpenSub provided.
  if ((mask & (kFxInfoValue | kFxInfoMax)) && !own) return kFxNotAvailable;
  FX_PRM prm;
  SetPrmBuf(unit, &prm);
  // Each time takes two words, so the three positions step by 2 from kAdopStart: 105 reads the
  // words at kAdopStart + 2. This relies on start, transit and end lying next to each other in
  // that order.
  const int word = position == kFxPosAutoTimeErx
                       ? kErxStartTime
                       : kAdopStart + 2 * (position - kFxPosAutoTimeStart);
  if (mask & kFxInfoValue) info->value = timeAt(prm, word);
  if (mask & kFxInfoMax) info->max = kTimeMask;
  return kFxSuccess;
}

int CEffectDisp::GetFrotRotModeData(int unit, int type, int position, FX_PRMINFO* info,
                                    uint32_t mask) {
  const bool mode = position == kFxPosFrotRotMode0 || position == kFxPosFrotRotMode1;
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, mode ? position : -1, info, mask, &a)) return r;
  if (mask & kFxInfoValue)
    info->value = Read(a.element, a.channel, a.param) == position - kFxPosFrotRotMode0 ? 1 : 0;
  if (mask & kFxInfoMax) info->max = 1;
  return kFxSuccess;
}

int CEffectDisp::GetErxHiddenParamData(int unit, int type, int position, FX_PRMINFO* info,
                                       uint32_t mask) {
  const bool hidden = position >= kFxPosErxHiddenFirst && position <= kFxPosErxHiddenLast;
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, hidden ? position : -1, info, mask, &a)) return r;
  return kFxSuccess;
}

int CEffectDisp::GetAdopHiddenParamData(int unit, int type, int position, FX_PRMINFO* info,
                                        uint32_t mask) {
  const bool hidden = position >= kFxPosAdopHiddenFirst && position <= kFxPosAdopHiddenLast;
  FxSubAddress a;
  if (const int r = OpenSub(unit, type, hidden ? position : -1, info, mask, &a)) return r;
  return kFxSuccess;
}

int CEffectDisp::GetFrotHiddenParamData(int unit, int type, int position, FX_PRMINFO* info,
                                        uint32_t mask) {
  FxSubAddress a;
  if (const int r =
          OpenSub(unit, type, position == kFxPosFrotHidden ? position : -1, info, mask, &a))
    return r;
  return kFxSuccess;
}

int CEffectDisp::SetAutoStatusData(int unit, int position, int32_t value, uint32_t flags) {
  // Checked here because SubAddress takes any special position: without the test, this setter
  // could write an address that belongs to another key group.
  if (position < kFxPosAutoRtz || position > kFxPosAutoPlay) return kFxNotAvailable;
  FxSubAddress a;
  if (!SubAddress(unit, position, &a.element, &a.channel, &a.param)) return kFxTypeOutOfRange;
  // Only pressing a key (value 1) moves the automation.
  if (value != 1) return kFxNotAvailable;
  // Must match the table in GetAutoStatusData, or a pressed key would not read back as 1.
  static constexpr int32_t kStatus[] = {2, 0, 1};
  return Write(a.element, a.channel, a.param, kStatus[position - kFxPosAutoRtz], flags);
}

int CEffectDisp::SetAutoTrigData(int unit, int position, int32_t value, uint32_t flags) {
  if (position != kFxPosAutoTrig) return kFxNotAvailable;
  FxSubAddress a;
  if (!SubAddress(unit, position, &a.element, &a.channel, &a.param)) return kFxTypeOutOfRange;
  const int32_t old = Read(a.element, a.channel, a.param);
  // Replaces bit 13 alone, because the remaining bits belong to the start time. Only the lowest
  // bit of value counts, so 2 clears the trigger.
  return Write(a.element, a.channel, a.param, (old & ~int32_t{kTriggerBit}) | ((value & 1) << 13),
               flags);
}

int CEffectDisp::SetAutoPBModeData(int unit, int position, int32_t value, uint32_t flags) {
  if (position != kFxPosAutoPBMode) return kFxNotAvailable;
  FxSubAddress a;
  if (!SubAddress(unit, position, &a.element, &a.channel, &a.param)) return kFxTypeOutOfRange;
  // The limit depends on the unit's current type, as "ROOM ER" keeps its playback mode in a
  // different word from "AUTO DOPPLER".
  const int type = UnitType(unit);
  return Write(a.element, a.channel, a.param,
               std::clamp(value, 0, rowMaxOf(type, pbModeWord(type))), flags);
}

int CEffectDisp::SetAutoAutomuteData(int unit, int position, int32_t value, uint32_t flags) {
  if (position != kFxPosAutoAutomute) return kFxNotAvailable;
  FxSubAddress a;
  if (!SubAddress(unit, position, &a.element, &a.channel, &a.param)) return kFxTypeOutOfRange;
  return Write(a.element, a.channel, a.param,
               std::clamp(value, 0, rowMaxOf(kTypeAutoDoppler, kAdopAutomute)), flags);
}

// "ROOM ER" has a single time, written straight to its two words. An "AUTO DOPPLER" time is
// changed in a buffer first, so that the other times and the transit point are adjusted before
// everything is written back.
int CEffectDisp::SetAutoTimeData(int unit, int position, int32_t value, uint32_t flags) {
  if (position < kFxPosAutoTimeErx || position > kFxPosAutoTimeEnd) return kFxNotAvailable;
  const int type = UnitType(unit);
  if (!specialExists(type, position)) return kFxTypeOutOfRange;
  const int32_t t = std::clamp(value, 0, kTimeMask);
  const uint32_t ch = static_cast<uint32_t>(unit);
  if (position == kFxPosAutoTimeErx) {
    if (type != kTypeRoomEr) return kFxNotAvailable;
    const uint32_t high = fx::kEffectParam1 + kErxStartTime;
    const int32_t old = Read(fx::kEffect, ch, high);
    const int r = Write(fx::kEffect, ch, high, ((t >> 14) & 0x1FFF) | (old & kTriggerBit), flags);
    // Written even if the high half failed; the first failure is the one returned. A time of 20000
    // is stored as 1 and 3616.
    const int r2 = Write(fx::kEffect, ch, high + 1, t & 0x3FFF, flags);
    return r == kFxSuccess ? r2 : r;
  }
  if (type != kTypeAutoDoppler) return kFxNotAvailable;
  FX_PRM prm;
  SetPrmBuf(unit, &prm);
  const int word = kAdopStart + 2 * (position - kFxPosAutoTimeStart);
  setTime(prm, word, t, word == kAdopStart ? kTriggerBit : 0);
  // Needs the new time already in the buffer, and word as the offset, since that is how
  // issp_setAdopTime knows whether the start moved and has to carry the others along.
  UpdateAdopDispPrmData(unit, word, &prm);
  return UpdateMemory(unit, &prm, flags);
}

// Releasing a key selects the opposite mode: value 0 at 107 stores mode 1, and value 0 at 108
// stores mode 0.
int CEffectDisp::SetFrotRotModeData(int unit, int position, int32_t value, uint32_t flags) {
  if (position != kFxPosFrotRotMode0 && position != kFxPosFrotRotMode1) return kFxNotAvailable;
  FxSubAddress a;
  if (!SubAddress(unit, position, &a.element, &a.channel, &a.param)) return kFxTypeOutOfRange;
  // The two keys of one switch: 107 pressed selects mode 0, 108 pressed mode 1.
  const int32_t mode = position == kFxPosFrotRotMode0 ? (value == 0 ? 1 : 0) : (value >= 1 ? 1 : 0);
  return Write(a.element, a.channel, a.param, mode, flags);
}

int CEffectDisp::SetErxHiddenParamData(int unit, int position, int32_t value, uint32_t flags) {
  if (position < kFxPosErxHiddenFirst || position > kFxPosErxHiddenLast) return kFxNotAvailable;
  FxSubAddress a;
  if (!SubAddress(unit, position, &a.element, &a.channel, &a.param)) return kFxTypeOutOfRange;
  return Write(a.element, a.channel, a.param, value, flags);
}

int CEffectDisp::SetAdopHiddenParamData(int unit, int position, int32_t value, uint32_t flags) {
  if (position < kFxPosAdopHiddenFirst || position > kFxPosAdopHiddenLast) return kFxNotAvailable;
  FxSubAddress a;
  if (!SubAddress(unit, position, &a.element, &a.channel, &a.param)) return kFxTypeOutOfRange;
  return Write(a.element, a.channel, a.param, value, flags);
}

int CEffectDisp::SetFrotHiddenParamData(int unit, int position, int32_t value, uint32_t flags) {
  if (position != kFxPosFrotHidden) return kFxNotAvailable;
  FxSubAddress a;
  if (!SubAddress(unit, position, &a.element, &a.channel, &a.param)) return kFxTypeOutOfRange;
  return Write(a.element, a.channel, a.param, value, flags);
}

// --- Dirty operations of the automation keys

namespace {

// The position range of each key group and the types that have it.
struct AutoKey {
  // Both ends of the range are included.
  int first, last;
  bool (*hasType)(int type);
};
// Relies on the three surround types having consecutive numbers.
bool allSurround(int type) {
  return type >= kTypeRoomEr && type <= kTypeFldRotation;
}
bool erxOrAdop(int type) {
  return type == kTypeRoomEr || type == kTypeAutoDoppler;
}
constexpr AutoKey kStatusKeys{kFxPosAutoRtz, kFxPosAutoPlay, allSurround};
constexpr AutoKey kTrigKey{kFxPosAutoTrig, kFxPosAutoTrig, erxOrAdop};
constexpr AutoKey kPbModeKey{kFxPosAutoPBMode, kFxPosAutoPBMode, erxOrAdop};

}  // namespace

// Resolves a key for the dirty operations below; key is 0 for status, 1 for trigger and 2 for
// playback mode. Returns 0 with *a filled, or an error code. The type is tested first, so a unit
// of the wrong type gives kFxTypeOutOfRange whatever the position.
int CEffectDisp::AutoKeyAddress(int unit, int position, int key, FxSubAddress* a) const {
  const AutoKey& k = key == 0 ? kStatusKeys : key == 1 ? kTrigKey : kPbModeKey;
  if (!k.hasType(UnitType(unit))) return kFxTypeOutOfRange;
  if (position < k.first || position > k.last) return kFxNotAvailable;
  if (!SubAddress(unit, position, &a->element, &a->channel, &a->param)) return kFxNotAvailable;
  return 0;
}

// Errors and the dirty result share one return value, so a nonzero result alone does not prove
// that a mark was set.
int CEffectDisp::GetAutoStatusDataParamDirty(int unit, int position, uint32_t mask, int clear) {
  FxSubAddress a;
  if (const int r = AutoKeyAddress(unit, position, 0, &a)) return r;
  return GetAddressDirty(a.element, a.channel, a.param, mask, clear);
}

int CEffectDisp::GetAutoTrigDataParamDirty(int unit, int position, uint32_t mask, int clear) {
  FxSubAddress a;
  if (const int r = AutoKeyAddress(unit, position, 1, &a)) return r;
  return GetAddressDirty(a.element, a.channel, a.param, mask, clear);
}

int CEffectDisp::GetAutoPBModeDataParamDirty(int unit, int position, uint32_t mask, int clear) {
  FxSubAddress a;
  if (const int r = AutoKeyAddress(unit, position, 2, &a)) return r;
  return GetAddressDirty(a.element, a.channel, a.param, mask, clear);
}

int CEffectDisp::SetAutoStatusDataParamDirty(int unit, int position, uint32_t flags) {
  FxSubAddress a;
  if (const int r = AutoKeyAddress(unit, position, 0, &a)) return r;
  return SetAddressDirty(a.element, a.channel, a.param, flags, true);
}

int CEffectDisp::SetAutoTrigDataParamDirty(int unit, int position, uint32_t flags) {
  FxSubAddress a;
  if (const int r = AutoKeyAddress(unit, position, 1, &a)) return r;
  return SetAddressDirty(a.element, a.channel, a.param, flags, true);
}

int CEffectDisp::SetAutoPBModeDataParamDirty(int unit, int position, uint32_t flags) {
  FxSubAddress a;
  if (const int r = AutoKeyAddress(unit, position, 2, &a)) return r;
  return SetAddressDirty(a.element, a.channel, a.param, flags, true);
}

// Differs from the Set version only in the last argument, where false removes the marks named by
// flags.
int CEffectDisp::ResetAutoStatusDataParamDirty(int unit, int position, uint32_t flags) {
  FxSubAddress a;
  if (const int r = AutoKeyAddress(unit, position, 0, &a)) return r;
  return SetAddressDirty(a.element, a.channel, a.param, flags, false);
}

int CEffectDisp::ResetAutoTrigDataParamDirty(int unit, int position, uint32_t flags) {
  FxSubAddress a;
  if (const int r = AutoKeyAddress(unit, position, 1, &a)) return r;
  return SetAddressDirty(a.element, a.channel, a.param, flags, false);
}

int CEffectDisp::ResetAutoPBModeDataParamDirty(int unit, int position, uint32_t flags) {
  FxSubAddress a;
  if (const int r = AutoKeyAddress(unit, position, 2, &a)) return r;
  return SetAddressDirty(a.element, a.channel, a.param, flags, false);
}

}  // namespace mem
