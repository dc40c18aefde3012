// The surround effect rules: "ROOM ER" key frames and directions, "AUTO DOPPLER" times and
// transit point, "FLD ROTATION" degree steps, the divergence link, the arctangent and cube roots,
// and the special positions 94-131. Rules that compare with a remembered relation are shown on
// this console, where kEffectAdditional has no channels and reads 0, and on a console that
// remembers (RememberingConsole).
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include <memory/param_ids.h>

#include "effect_console.h"
#include "effects/effect_surround.h"

namespace mem::testing {
namespace {

constexpr int kRoomEr = 62, kAutoDoppler = 63, kFldRotation = 64, kReverbHall = 0;
using namespace fxsurr;

using SurroundRules = EffectConsole;
using RememberedRules = RememberingConsole;

// --- Arctangent and cube roots

TEST_F(SurroundRules, Atan2Cases) {
  EXPECT_EQ(fx.issp_Atan2(0, 0), 180);
  EXPECT_EQ(fx.issp_Atan2(0, 5), 0);
  EXPECT_EQ(fx.issp_Atan2(0, -5), 180);
  EXPECT_EQ(fx.issp_Atan2(1, 1), 45);
  EXPECT_EQ(fx.issp_Atan2(-1, 0), 270);
  EXPECT_EQ(fx.issp_Atan2(1, 0), 90);
  EXPECT_EQ(fx.issp_Atan2(-1, -1), 225);
  EXPECT_EQ(fx.issp_Atan2(1, -1), 135);
  EXPECT_EQ(fx.issp_Atan2(-1, 1), 315);
}

TEST_F(SurroundRules, Atan2StaysWithinTheTableStepOfTheTrueAngle) {
  // Over every octant the table's angle is the true one to within its step: the index is
  // truncated to 1/128 and the entry rounded to a whole degree, together less than 1 degree.
  int worst = 0;
  for (int a = -300; a <= 300; ++a) {
    for (int b = -300; b <= 300; ++b) {
      if (a == 0) continue;
      const int got = fx.issp_Atan2(a, b);
      ASSERT_GE(got, 0);
      ASSERT_LT(got, 360);
      double truth = std::atan2(a, b) * 180.0 / std::numbers::pi;
      if (truth < 0) truth += 360;
      double diff = std::abs(got - truth);
      diff = std::min(diff, 360 - diff);
      ASSERT_LE(diff, 1.0) << a << ", " << b << ": " << got << " vs " << truth;
      worst = std::max(worst, static_cast<int>(std::ceil(diff)));
    }
  }
  EXPECT_EQ(worst, 1);
}

TEST_F(SurroundRules, Atan2OfWideArguments) {
  // Arguments up to the 32-bit ends: 128 * a overflows 32 bits, and a = INT32_MIN has no 32-bit
  // negation. The axes are exact, the rest within the table step.
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const int32_t values[] = {kMin, kMin + 1, -1000000000, -16777217,  -129,     -1,  0,
                            1,    129,      16777217,    1000000000, kMax - 1, kMax};
  for (int32_t a : values) {
    for (int32_t b : values) {
      const int got = fx.issp_Atan2(a, b);
      ASSERT_GE(got, 0) << a << ", " << b;
      ASSERT_LT(got, 360) << a << ", " << b;
      if (a == 0) {
        EXPECT_EQ(got, b > 0 ? 0 : 180) << a << ", " << b;
        continue;
      }
      if (b == 0) {
        EXPECT_EQ(got, a > 0 ? 90 : 270) << a << ", " << b;
        continue;
      }
      double truth =
          std::atan2(static_cast<double>(a), static_cast<double>(b)) * 180.0 / std::numbers::pi;
      if (truth < 0) truth += 360;
      double diff = std::abs(got - truth);
      diff = std::min(diff, 360 - diff);
      EXPECT_LE(diff, 1.0) << a << ", " << b << ": " << got << " vs " << truth;
    }
  }
}

TEST_F(SurroundRules, AtanTableIsTheRoundedArctangent) {
  for (int k = 0; k < kFxAtanTableSize; ++k)
    EXPECT_EQ(aAtanTbl[k], std::lround(std::atan(k / 128.0) * 180.0 / std::numbers::pi)) << k;
}

TEST_F(SurroundRules, CubeRoots) {
  for (double x : {0.0, 1.0, -1.0, 8.0, -27.0, 0.001, 2.0, 1e6, -3.5e9, 7.7e13}) {
    EXPECT_NEAR(fx.issp_cuberoot(x), std::cbrt(x), 1e-6 * std::max(1.0, std::abs(std::cbrt(x))))
        << x;
    EXPECT_NEAR(fx.issp_lcuberoot(x), std::cbrt(x), 1e-9 * std::max(1.0, std::abs(std::cbrt(x))))
        << x;
  }
}

TEST_F(SurroundRules, CubeRootsOfExtremeAndNonFiniteValues) {
  // Far from 1 the search runs many steps; beyond about 1e102 the cube of its start overflows.
  constexpr double kHuge = std::numeric_limits<double>::max();
  constexpr double kTiny = std::numeric_limits<double>::min();
  for (double x : {kHuge, -kHuge, 1e200, -1e150, 1e103, 1e-300, kTiny, -kTiny}) {
    const double root = std::cbrt(x);
    EXPECT_NEAR(fx.issp_cuberoot(x), root, 1e-6 * std::abs(root)) << x;
    EXPECT_NEAR(fx.issp_lcuberoot(x), root, 1e-12 * std::abs(root)) << x;
  }
  // Values that have no finite root come back as they are.
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (double x : {kInf, -kInf}) {
    EXPECT_EQ(fx.issp_cuberoot(x), x);
    EXPECT_EQ(fx.issp_lcuberoot(x), x);
  }
  EXPECT_TRUE(std::isnan(fx.issp_cuberoot(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(fx.issp_lcuberoot(std::numeric_limits<double>::quiet_NaN())));
}

// --- "ROOM ER"

TEST_F(RememberedRules, RoomErKeyFramesFollowTheRememberedKey) {
  Load(0, kRoomEr);
  SetWord(0, kErxFrmLen, 100);
  SetWord(0, kErxKey1Frm, 10);
  SetWord(0, kErxKey2Frm, 50);
  Remember(0, kRememberedFirst, 50);
  // Positions equal offsets for "ROOM ER".
  fx.SetParam(0, kErxKey1Frm, 70, kDirtyAll);
  EXPECT_EQ(Word(0, kErxKey2Frm), 70) << "KEY2FRM follows KEY1FRM";
  EXPECT_EQ(Remembered(0, kRememberedFirst), 70);
  fx.SetParam(0, kErxKey2Frm, 120, kDirtyAll);
  EXPECT_EQ(Word(0, kErxFrmLen), 120) << "the length follows KEY2FRM";
  fx.SetParam(0, kErxFrmLen, 30, kDirtyAll);
  EXPECT_EQ(Word(0, kErxKey2Frm), 30);
  EXPECT_EQ(Word(0, kErxKey1Frm), 30);
  EXPECT_EQ(Word(0, kErxFrmLen), 30);
  // KEY2FRM moved below KEY1FRM pulls KEY1FRM down.
  fx.SetParam(0, kErxFrmLen, 200, kDirtyAll);
  fx.SetParam(0, kErxKey1Frm, 20, kDirtyAll);
  fx.SetParam(0, kErxKey2Frm, 10, kDirtyAll);
  EXPECT_EQ(Word(0, kErxKey1Frm), 10);
}

TEST_F(SurroundRules, RoomErKeyFramesOnThisConsole) {
  // The remembered KEY2FRM reads 0 here.
  const auto fresh = [&] {
    Load(0, kRoomEr);
    SetWord(0, kErxFrmLen, 100);
    SetWord(0, kErxKey1Frm, 10);
    SetWord(0, kErxKey2Frm, 50);
  };
  fresh();
  fx.SetParam(0, kErxKey1Frm, 70, kDirtyAll);
  EXPECT_EQ(Word(0, kErxKey1Frm), 50);
  EXPECT_EQ(Word(0, kErxKey2Frm), 50);
  fresh();
  fx.SetParam(0, kErxKey2Frm, 120, kDirtyAll);
  EXPECT_EQ(Word(0, kErxFrmLen), 120);
  fresh();
  fx.SetParam(0, kErxFrmLen, 30, kDirtyAll);
  EXPECT_EQ(Word(0, kErxFrmLen), 50);
  EXPECT_EQ(Word(0, kErxKey2Frm), 50);
}

TEST_F(SurroundRules, RoomErDirectionsFaceEachOther) {
  Load(0, kRoomEr);
  SetWord(0, kErxAspect, 30);
  SetWord(0, kErxSrcLR, 63);
  SetWord(0, kErxSrcFR, 40);
  SetWord(0, kErxLisLR, 63);
  SetWord(0, kErxSrcMode, 2);
  fx.SetParam(0, kErxLisFR, 80, kDirtyAll);
  EXPECT_EQ(Word(0, kErxSrcDir), 180) << "the source faces the front (shown 0)";
  EXPECT_EQ(Word(0, kErxLisDir), 0) << "LIS MODE manual: untouched";
  fx.SetParam(0, kErxLisMode, 2, kDirtyAll);
  EXPECT_EQ(Word(0, kErxLisDir), 0) << "the listener faces the rear";
  // A listener to the right of the source.
  fx.SetParam(0, kErxLisFR, 40, kDirtyAll);
  fx.SetParam(0, kErxLisLR, 100, kDirtyAll);
  EXPECT_EQ(Word(0, kErxSrcDir), 270);
  EXPECT_EQ(Word(0, kErxLisDir), 90);
  // Points that coincide leave the directions alone.
  SetWord(0, kErxSrcDir, 11);
  fx.SetParam(0, kErxSrcLR, 100, kDirtyAll);
  EXPECT_EQ(Word(0, kErxSrcDir), 11);
}

TEST_F(SurroundRules, RoomErAspectLimitsThePositionsForTheDirections) {
  Load(0, kRoomEr);
  SetWord(0, kErxSrcMode, 2);
  SetWord(0, kErxSrcFR, 63);
  SetWord(0, kErxLisLR, 73);
  SetWord(0, kErxLisFR, 63);
  SetWord(0, kErxAspect, 60);  // L/R limited to 53-73
  // A source at 100 counts as 73: it sits on the listener, so the direction stays.
  SetWord(0, kErxSrcDir, 11);
  fx.SetParam(0, kErxSrcLR, 100, kDirtyAll);
  EXPECT_EQ(Word(0, kErxSrcDir), 11);
  EXPECT_EQ(Word(0, kErxSrcLR), 100) << "the stored position stays";
  // At a square aspect the same source lies right of the listener and faces left.
  fx.SetParam(0, kErxAspect, 30, kDirtyAll);
  EXPECT_EQ(Word(0, kErxSrcDir), 90);
  // A narrow aspect limits F/R: 63 +- 10 at aspect 0.
  SetWord(0, kErxSrcLR, 63);
  SetWord(0, kErxLisLR, 63);
  SetWord(0, kErxLisFR, 73);
  SetWord(0, kErxSrcFR, 120);
  SetWord(0, kErxSrcDir, 11);
  fx.SetParam(0, kErxAspect, 0, kDirtyAll);
  EXPECT_EQ(Word(0, kErxSrcDir), 11) << "a source at F/R 120 counts as 73, on the listener";
  fx.SetParam(0, kErxAspect, 30, kDirtyAll);
  EXPECT_EQ(Word(0, kErxSrcDir), 0) << "in a square room it lies in front and faces the rear";
}

TEST_F(SurroundRules, DivergenceLinkOfAllThreeTypes) {
  struct Link {
    int type, divF;
  };
  for (const Link& l :
       {Link{kRoomEr, kErxDivF}, Link{kAutoDoppler, kAdopDivF}, Link{kFldRotation, kFrotDivF}}) {
    Load(0, l.type);
    // The positions of the three words: equal to the offsets but for "FLD ROTATION", whose page
    // has two empty places before them.
    const int posF = l.type == kFldRotation ? l.divF + 2 : l.divF;
    fx.SetParam(0, posF, 40, kDirtyAll);
    EXPECT_EQ(Word(0, l.divF + 1), 0) << l.type << ": no link, no copy";
    fx.SetParam(0, posF + 2, 1, kDirtyAll);
    EXPECT_EQ(Word(0, l.divF + 1), 40) << l.type << ": the link copies DIV F";
    fx.SetParam(0, posF + 1, 70, kDirtyAll);
    EXPECT_EQ(Word(0, l.divF), 70) << l.type;
    fx.SetParam(0, posF, 20, kDirtyAll);
    EXPECT_EQ(Word(0, l.divF + 1), 20) << l.type;
  }
}

// --- "AUTO DOPPLER"

int32_t timeAt(EffectConsole& c, int word) {
  return ((c.Word(0, word) << 14) | c.Word(0, word + 1)) & kTimeMask;
}

TEST_F(RememberedRules, DopplerTimesMoveWithTheStart) {
  Load(0, kAutoDoppler);
  Remember(0, kRememberedFirst, 3000);
  Remember(0, kRememberedSecond, 9000);
  ASSERT_EQ(fx.SetParam(0, kFxPosAutoTimeStart, 60000, kDirtyAll), kFxSuccess);
  EXPECT_EQ(timeAt(*this, kAdopStart), 60000);
  EXPECT_EQ(timeAt(*this, kAdopTransit), 63000);
  EXPECT_EQ(timeAt(*this, kAdopEnd), 69000);
  fx.SetParam(0, kFxPosAutoTimeStart, 66000, kDirtyAll);
  EXPECT_EQ(timeAt(*this, kAdopTransit), 69000);
  EXPECT_EQ(timeAt(*this, kAdopEnd), 75000);
  // A new end is remembered as its distance from the start.
  fx.SetParam(0, kFxPosAutoTimeEnd, 80000, kDirtyAll);
  EXPECT_EQ(Remembered(0, kRememberedSecond), 14000);
  EXPECT_EQ(Remembered(0, kRememberedFirst), 3000);
  FX_PRMINFO info;
  fx.GetParam(0, kFxPosAutoTimeEnd, &info, kFxInfoValue);
  EXPECT_EQ(info.value, 80000);
}

TEST_F(SurroundRules, DopplerTimesOnThisConsole) {
  Load(0, kAutoDoppler);
  SetFrames(0);  // 30 frames/s: 20 counts a frame
  fx.SetParam(0, kFxPosAutoTimeTransit, 3000, kDirtyAll);
  fx.SetParam(0, kFxPosAutoTimeEnd, 9000, kDirtyAll);
  EXPECT_EQ(timeAt(*this, kAdopEnd), 9000);
  // The distances read 0, so transit and end move onto the start.
  fx.SetParam(0, kFxPosAutoTimeStart, 6000, kDirtyAll);
  EXPECT_EQ(timeAt(*this, kAdopTransit), 6000);
  EXPECT_EQ(timeAt(*this, kAdopEnd), 6000);
  // An end more than two minutes less a frame after the start is pulled back.
  fx.SetParam(0, kFxPosAutoTimeEnd, 6000 + 100000, kDirtyAll);
  EXPECT_EQ(timeAt(*this, kAdopEnd), 6000 + 72000 - 20);
  SetFrames(4);  // 25 frames/s
  fx.SetParam(0, kFxPosAutoTimeEnd, 6000 + 100000, kDirtyAll);
  EXPECT_EQ(timeAt(*this, kAdopEnd), 6000 + 72000 - 25);
  // The transit stays within 20 minutes of the start, and never below 0.
  fx.SetParam(0, kFxPosAutoTimeTransit, 6000 + 800000, kDirtyAll);
  EXPECT_EQ(timeAt(*this, kAdopTransit), 6000 + 720000);
  fx.SetParam(0, kFxPosAutoTimeTransit, 0, kDirtyAll);
  EXPECT_EQ(timeAt(*this, kAdopTransit), 0);
  // A start beyond 23:39:59 is held at its last frame.
  SetFrames(0);
  fx.SetParam(0, kFxPosAutoTimeStart, 60000000, kDirtyAll);
  EXPECT_EQ(timeAt(*this, kAdopStart), 51119980);
  SetFrames(5);
  fx.SetParam(0, kFxPosAutoTimeStart, 60000000, kDirtyAll);
  EXPECT_EQ(timeAt(*this, kAdopStart), 51119975);
}

TEST_F(RememberedRules, DopplerTimesKeepTheirLimitsForAnyRememberedDistance) {
  // Remembered distances of any size, as a memory filled from elsewhere may hold: the start plus
  // such a distance leaves 32 bits, yet transit and end stay within their limits around the start,
  // the start within its last frame, and the distances are remembered anew.
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int32_t toTransit, toEnd, start;
    int32_t heldStart, transit, end;
  };
  // 30 frames/s: a frame is 20 counts.
  const Case cases[] = {
      {kMax, kMax, 60000, 60000, 60000 + 720000, 60000 + 72000 - 20},
      {kMin, kMin, 60000, 60000, 0, 60000},
      {kMax, kMin, 51000000, 51000000, 51000000 + 720000, 51000000},
      {kMin, kMax, 51000000, 51000000, 51000000 - 720000, 51000000 + 72000 - 20},
      {kMax, kMax, kMax, 51119980, 51839980, 51119980 + 72000 - 20},
      {kMin, kMin, kMax, 51119980, 50399980, 51119980},
  };
  for (const Case& c : cases) {
    Load(0, kAutoDoppler);
    SetFrames(0);
    Remember(0, kRememberedFirst, c.toTransit);
    Remember(0, kRememberedSecond, c.toEnd);
    ASSERT_EQ(Remembered(0, kRememberedFirst), c.toTransit);
    ASSERT_EQ(Remembered(0, kRememberedSecond), c.toEnd);
    ASSERT_EQ(fx.SetParam(0, kFxPosAutoTimeStart, c.start, kDirtyAll), kFxSuccess);
    EXPECT_EQ(timeAt(*this, kAdopStart), c.heldStart) << c.toTransit << " " << c.start;
    EXPECT_EQ(timeAt(*this, kAdopTransit), c.transit) << c.toTransit << " " << c.start;
    EXPECT_EQ(timeAt(*this, kAdopEnd), c.end) << c.toEnd << " " << c.start;
    EXPECT_EQ(Remembered(0, kRememberedFirst), c.transit - c.heldStart);
    EXPECT_EQ(Remembered(0, kRememberedSecond), c.end - c.heldStart);
  }
}

TEST_F(SurroundRules, DopplerStartKeepsItsTrigger) {
  Load(0, kAutoDoppler);
  ASSERT_EQ(fx.SetParam(0, kFxPosAutoTrig, 1, kDirtyAll), kFxSuccess);
  EXPECT_EQ(Word(0, kAdopStart) & kTriggerBit, kTriggerBit);
  fx.SetParam(0, kFxPosAutoTimeStart, 5 * 16384 + 7, kDirtyAll);
  EXPECT_EQ(Word(0, kAdopStart), kTriggerBit | 5);
  EXPECT_EQ(Word(0, kAdopStart + 1), 7);
  FX_PRMINFO info;
  fx.GetParam(0, kFxPosAutoTimeStart, &info, kFxInfoValue);
  EXPECT_EQ(info.value, 5 * 16384 + 7) << "the trigger is not part of the time";
  fx.GetParam(0, kFxPosAutoTrig, &info, kFxInfoValue);
  EXPECT_EQ(info.value, 1);
  fx.SetParam(0, kFxPosAutoTrig, 0, kDirtyAll);
  EXPECT_EQ(Word(0, kAdopStart), 5);
}

// The transit point as the console stores it.
struct Point {
  int x, y;
};
Point transitPoint(EffectConsole& c) {
  return {c.Word(0, kAdopTransitPoint), c.Word(0, kAdopTransitPoint + 1)};
}

TEST_F(SurroundRules, DopplerStraightPathMeetsThePerpendicular) {
  Load(0, kAutoDoppler);
  SetWord(0, kAdopCurve, 64);
  SetWord(0, kAdopInflLR, 3200 + 1000);
  SetWord(0, kAdopInflFR, 3200);
  // ANGLE 90: the path runs along the F/R axis through (1000, 0); the nearest point is there.
  fx.SetParam(0, kAdopAngle, 90, kDirtyAll);
  EXPECT_EQ(transitPoint(*this).x, 1000 + 6400);
  EXPECT_NEAR(transitPoint(*this).y, 6400, 1);
  // ANGLE 180: the path runs along L/R through (1000, 0); the nearest point is the centre.
  fx.SetParam(0, kAdopAngle, 180, kDirtyAll);
  EXPECT_NEAR(transitPoint(*this).x, 6400, 1);
  EXPECT_NEAR(transitPoint(*this).y, 6400, 1);
  // A slanted path through (1000, 500).
  SetWord(0, kAdopInflFR, 3200 + 500);
  fx.SetParam(0, kAdopAngle, 135, kDirtyAll);
  const double a = (180 - 135) / 180.0 * std::numbers::pi;
  const double t = -(1000 * std::cos(a) + 500 * std::sin(a));
  EXPECT_NEAR(transitPoint(*this).x, 6400 + 1000 + t * std::cos(a), 1);
  EXPECT_NEAR(transitPoint(*this).y, 6400 + 500 + t * std::sin(a), 1);
}

TEST_F(SurroundRules, DopplerCurvedPathFindsTheNearestPoint) {
  // For curved paths the stored point is the point of the parabola nearest the listener, found
  // here by a fine search along the path.
  Load(0, kAutoDoppler);
  int checked = 0;
  for (int curve : {0, 20, 50, 63, 65, 90, 128}) {
    for (int angle : {0, 45, 100, 180, 270}) {
      for (Point o : {Point{500, -300}, Point{-1200, 800}, Point{0, 2000}, Point{2500, 2500}}) {
        SetWord(0, kAdopCurve, curve);
        SetWord(0, kAdopInflLR, 3200 + o.x);
        SetWord(0, kAdopInflFR, 3200 + o.y);
        SetWord(0, kAdopAngle, (angle + 1) % 360);
        ASSERT_EQ(fx.SetParam(0, kAdopAngle, angle, kDirtyAll), kFxSuccess);
        const double c = curve < 64 ? -std::pow(2.0, (-8.0 - curve) / 8) / 200
                                    : std::pow(2.0, (curve - 136.0) / 8) / 200;
        const double al = (180 - angle) / 180.0 * std::numbers::pi;
        const auto at = [&](double t) {
          return std::pair{t * std::cos(al) - c * t * t * std::sin(al) + o.x,
                           o.y + t * std::sin(al) + c * t * t * std::cos(al)};
        };
        double best = 1e300, bx = 0, by = 0;
        for (double t = -20000; t <= 20000; t += 0.25) {
          auto [x, y] = at(t);
          const double d = x * x + y * y;
          if (d < best) best = d, bx = x, by = y;
        }
        const Point p = transitPoint(*this);
        if (bx + 6400 < 0 || by + 6400 < 0 || bx + 6400 > 16383 || by + 6400 > 16383) continue;
        const double got = std::hypot(p.x - 6400, p.y - 6400);
        EXPECT_NEAR(got, std::sqrt(best), 2.0)
            << "curve " << curve << " angle " << angle << " at " << o.x << "," << o.y;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 100);
}

TEST_F(SurroundRules, DopplerTransitPointStaysWithinItsWord) {
  // Influence points beyond 0-6400, as a bulk dump may carry them: the nearest point of the path
  // then lies outside the 14 bits of its word and is held at the edge.
  struct Case {
    int inflLR, inflFR, angle;
    int x, y;
  };
  const Case cases[] = {
      {16383, 3200, 90, 16383, 6400},    // along F/R through (13183, 0)
      {3200, 16383, 180, 6400, 16383},   // along L/R through (0, 13183)
      {3200, 16383, 135, 0, 12991},      // slanted: the foot at (-6591.5, 6591.5)
      {16383, 16383, 45, 16383, 16383},  // across the diagonal: the foot at (13183, 13183)
  };
  for (const Case& c : cases) {
    Load(0, kAutoDoppler);
    SetWord(0, kAdopCurve, 64);
    SetWord(0, kAdopInflLR, c.inflLR);
    SetWord(0, kAdopInflFR, c.inflFR);
    ASSERT_EQ(fx.SetParam(0, kAdopAngle, c.angle, kDirtyAll), kFxSuccess);
    EXPECT_NEAR(transitPoint(*this).x, c.x, 1) << c.inflLR << "," << c.inflFR << " " << c.angle;
    EXPECT_NEAR(transitPoint(*this).y, c.y, 1) << c.inflLR << "," << c.inflFR << " " << c.angle;
  }
}

TEST_F(SurroundRules, DopplerPathWithoutARealNearestPointLeavesThePoint) {
  // A CURVE word far beyond its row (from 8303 up) makes the curvature's square overflow: the
  // cubic of the nearest point has no real root, and the stored point stays as it was.
  Load(0, kAutoDoppler);
  SetWord(0, kAdopInflLR, 3200 + 500);
  SetWord(0, kAdopInflFR, 3200 - 300);
  SetWord(0, kAdopTransitPoint, 1234);
  SetWord(0, kAdopTransitPoint + 1, 4321);
  SetWord(0, kAdopCurve, 16383);
  FX_PRM prm;
  fx.SetPrmBuf(0, &prm);
  EXPECT_EQ(fx.issp_setAdopPos(&prm), -1);
  EXPECT_EQ(prm.prm[kAdopTransitPoint], 1234);
  EXPECT_EQ(prm.prm[kAdopTransitPoint + 1], 4321);
  ASSERT_EQ(fx.SetParam(0, kAdopAngle, 45, kDirtyAll), kFxSuccess);
  EXPECT_EQ(transitPoint(*this).x, 1234);
  EXPECT_EQ(transitPoint(*this).y, 4321);
}

TEST(DopplerNearestRoot, CandidatesThatAreNotRealAreNeverChosen) {
  // The listener at (0, 0) of a straight frame (c = 0): a candidate's squared distance is its
  // square. An imaginary part of 1e-10 or more makes a candidate no point of the path, however
  // near its real part lies.
  using C = std::complex<double>;
  struct Case {
    C roots[3];
    bool found;
    double t;
    const char* what;
  };
  const Case cases[] = {
      {{C(10, 0), C(-20, 0), C(30, 0)}, true, 10, "all real: the nearest"},
      {{C(1, 1e-3), C(10, 0), C(-20, 0)}, true, 10, "the nearest first not real"},
      {{C(10, 0), C(1, 0), C(0.5, -1e-3)}, true, 1, "the nearest third not real"},
      {{C(5, 1e-9), C(3, 2e-3), C(-7, 0)}, true, -7, "only the third real"},
      {{C(2, 1e-3), C(-8, 0), C(0.1, 1)}, true, -8, "only the second real"},
      {{C(-4, 0), C(3, 1e-4), C(1, 1e-4)}, true, -4, "only the first real"},
      {{C(3, 0), C(9, 0), C(-3.1, 1e-11)}, true, -3.1, "within 1.0: the smaller root"},
      {{C(1, 1e-3), C(2, -1e-3), C(3, 1e-2)}, false, 42, "none real"},
  };
  for (const Case& c : cases) {
    double t = 42;
    EXPECT_EQ(adopNearestRoot(c.roots, 0, 0, 0, &t), c.found) << c.what;
    EXPECT_EQ(t, c.t) << c.what;
  }
}

// --- "FLD ROTATION"

TEST_F(SurroundRules, FieldRotationDegreeSnapsToItsStep) {
  struct Snap {
    int degree, step, snapped;
  };
  // DEG STEP indexes 1, 2, 3, 6, 10, 20, 30, 45, 60, 90, 120.
  const Snap cases[] = {{44, 6, 30},    {359, 0, 359}, {350, 5, 0},   {44, 7, 45},
                        {100, 10, 120}, {59, 10, 0},   {60, 10, 120}, {15, 6, 30}};
  for (const Snap& c : cases) {
    Load(0, kFldRotation);
    SetWord(0, kFrotDegStep, c.step);
    fx.SetParam(0, kFrotDegree, c.degree, kDirtyAll);
    EXPECT_EQ(Word(0, kFrotDegree), c.snapped) << c.degree << " step " << aStepTbl[c.step];
  }
  // A new step snaps the degree as it stands.
  Load(0, kFldRotation);
  SetWord(0, kFrotDegree, 100);
  fx.SetParam(0, kFrotDegStep, 9, kDirtyAll);
  EXPECT_EQ(Word(0, kFrotDegree), 90);
}

// --- Special positions 94-131

TEST_F(SurroundRules, AutomationStatusKeys) {
  for (int type : {kRoomEr, kAutoDoppler, kFldRotation}) {
    Load(0, type);
    const uint32_t autoSta = type == kRoomEr ? 32 : 24;
    // RTZ, STOP, PLAY.
    const int32_t status[] = {2, 0, 1};
    for (int key = 0; key < 3; ++key) {
      ASSERT_EQ(fx.SetParam(0, kFxPosAutoRtz + key, 1, kDirtyAll), kFxSuccess) << type;
      EXPECT_EQ(El(fx::kEffect).GetIndParam(0, autoSta), status[key]);
      for (int other = 0; other < 3; ++other) {
        FX_PRMINFO info;
        fx.GetParam(0, kFxPosAutoRtz + other, &info, kFxInfoValue);
        EXPECT_EQ(info.value, other == key ? 1 : 0) << type << " " << key << " " << other;
      }
    }
    EXPECT_EQ(fx.SetParam(0, kFxPosAutoPlay, 0, kDirtyAll), kFxNotAvailable)
        << "only a press moves the automation";
    ClearDirty();
    EXPECT_EQ(fx.SetParamDirty(0, kFxPosAutoStop, kDirtyDisplayBit), kFxSuccess);
    EXPECT_EQ(fx.GetParamDirty(0, kFxPosAutoRtz, kDirtyDisplayBit, 0), 1);
    EXPECT_EQ(fx.ResetParamDirty(0, kFxPosAutoPlay, kDirtyDisplayBit), kFxSuccess);
    EXPECT_EQ(fx.GetParamDirty(0, kFxPosAutoRtz, kDirtyDisplayBit, 0), 0);
  }
  Load(0, kReverbHall);
  EXPECT_EQ(fx.GetAutoStatusDataParamDirty(0, kFxPosAutoRtz, kDirtyAll, 0), kFxTypeOutOfRange);
  Load(0, kRoomEr);
  EXPECT_EQ(fx.GetAutoStatusDataParamDirty(0, kFxPosAutoTrig, kDirtyAll, 0), kFxNotAvailable);
  Load(0, kFldRotation);
  EXPECT_EQ(fx.GetAutoTrigDataParamDirty(0, kFxPosAutoTrig, kDirtyAll, 0), kFxTypeOutOfRange);
}

TEST_F(SurroundRules, PlaybackModeTriggerAndAutomute) {
  Load(0, kRoomEr);
  FX_PRMINFO info;
  EXPECT_EQ(fx.SetParam(0, kFxPosAutoPBMode, 7, kDirtyAll), kFxSuccess);
  fx.GetParam(0, kFxPosAutoPBMode, &info, kFxInfoValue | kFxInfoMax | kFxInfoParam);
  EXPECT_EQ(info.value, 2) << "held at the row's maximum";
  EXPECT_EQ(info.max, 2);
  EXPECT_EQ(info.param, 35u);
  EXPECT_EQ(Word(0, kErxPbMode), 2);
  // The "ROOM ER" trigger is bit 13 of its start time's high half (parameter 43).
  SetWord(0, 27, 0x155);
  fx.SetParam(0, kFxPosAutoTrig, 3, kDirtyAll);
  EXPECT_EQ(Word(0, 27), 0x155 | kTriggerBit);
  Load(0, kAutoDoppler);
  fx.SetParam(0, kFxPosAutoPBMode, 1, kDirtyAll);
  EXPECT_EQ(Word(0, kAdopPbMode), 1);
  fx.SetParam(0, kFxPosAutoAutomute, 1, kDirtyAll);
  EXPECT_EQ(Word(0, kAdopAutomute), 1);
  Load(0, kRoomEr);
  EXPECT_EQ(fx.SetParam(0, kFxPosAutoAutomute, 1, kDirtyAll), kFxNotAvailable);
}

TEST_F(SurroundRules, EachTypeHasItsOwnAutomationTimes) {
  FX_PRMINFO info;
  Load(0, kRoomEr);
  for (int p = kFxPosAutoTimeErx; p <= kFxPosAutoTimeEnd; ++p) {
    EXPECT_EQ(fx.GetParam(0, p, &info, kFxInfoExists), kFxSuccess);
    EXPECT_EQ(info.exists, 1) << p;
  }
  EXPECT_EQ(fx.GetParam(0, kFxPosAutoTimeStart, &info, kFxInfoValue), kFxNotAvailable);
  EXPECT_EQ(fx.SetParam(0, kFxPosAutoTimeStart, 100, kDirtyAll), kFxNotAvailable);
  SetWord(0, 27, kTriggerBit);
  EXPECT_EQ(fx.SetParam(0, kFxPosAutoTimeErx, 3 * 16384 + 9, kDirtyAll), kFxSuccess);
  EXPECT_EQ(Word(0, 27), kTriggerBit | 3) << "the trigger is kept";
  EXPECT_EQ(Word(0, 28), 9);
  fx.GetParam(0, kFxPosAutoTimeErx, &info, kFxInfoValue);
  EXPECT_EQ(info.value, 3 * 16384 + 9);
  Load(0, kAutoDoppler);
  EXPECT_EQ(fx.GetParam(0, kFxPosAutoTimeErx, &info, kFxInfoValue), kFxNotAvailable);
  EXPECT_EQ(fx.GetParam(0, kFxPosAutoTimeErx, &info, kFxInfoExists), kFxSuccess);
  EXPECT_EQ(info.exists, 1);
  Load(0, kFldRotation);
  EXPECT_EQ(fx.GetParam(0, kFxPosAutoTimeStart, &info, kFxInfoExists), kFxSuccess);
  EXPECT_EQ(info.exists, 0);
}

TEST_F(SurroundRules, RotationModeKeys) {
  Load(0, kFldRotation);
  FX_PRMINFO info;
  fx.SetParam(0, kFxPosFrotRotMode1, 1, kDirtyAll);
  EXPECT_EQ(Word(0, kFrotRotMode), 1);
  fx.GetParam(0, kFxPosFrotRotMode0, &info, kFxInfoValue);
  EXPECT_EQ(info.value, 0);
  fx.GetParam(0, kFxPosFrotRotMode1, &info, kFxInfoValue);
  EXPECT_EQ(info.value, 1);
  fx.SetParam(0, kFxPosFrotRotMode0, 1, kDirtyAll);
  EXPECT_EQ(Word(0, kFrotRotMode), 0);
  fx.SetParam(0, kFxPosFrotRotMode0, 0, kDirtyAll);
  EXPECT_EQ(Word(0, kFrotRotMode), 1);
  fx.SetParam(0, kFxPosFrotRotMode1, 0, kDirtyAll);
  EXPECT_EQ(Word(0, kFrotRotMode), 0);
  // The same parameter through the hidden position.
  fx.SetParam(0, kFxPosFrotHidden, 1, kDirtyAll);
  fx.GetParam(0, kFxPosFrotHidden, &info, kFxInfoValue | kFxInfoParam);
  EXPECT_EQ(info.value, 1);
  EXPECT_EQ(info.param, 45u);
}

TEST_F(SurroundRules, HiddenParametersAndMapPositions) {
  struct Hidden {
    int type, first, last;
    uint32_t firstParam;
  };
  for (const Hidden& h : {Hidden{kRoomEr, kFxPosErxHiddenFirst, kFxPosErxHiddenLast, 43},
                          Hidden{kAutoDoppler, kFxPosAdopHiddenFirst, kFxPosAdopHiddenLast, 32}}) {
    Load(1, h.type);
    for (int p = h.first; p <= h.last; ++p) {
      const uint32_t param = h.firstParam + static_cast<uint32_t>(p - h.first);
      ASSERT_EQ(fx.SetParam(1, p, 1000 + p, kDirtyAll), kFxSuccess) << p;
      EXPECT_EQ(El(fx::kEffect).GetIndParam(1, param), 1000 + p);
      FX_PRMINFO info;
      fx.GetParam(1, p, &info, kFxInfoValue | kFxInfoParam | kFxInfoChannel);
      EXPECT_EQ(info.param, param);
      EXPECT_EQ(info.channel, 1u);
      ClearDirty();
      EXPECT_EQ(fx.SetParamDirty(1, p, kDirtyDisplayBit), kFxSuccess);
      EXPECT_TRUE(Dirty(fx::kEffect, 1, param, kDirtyDisplayBit));
    }
    // The other types' hidden positions are absent.
    const int other = h.type == kRoomEr ? kFxPosAdopHiddenFirst : kFxPosErxHiddenFirst;
    EXPECT_EQ(fx.SetParam(1, other, 5, kDirtyAll), kFxNotAvailable);
  }
  const int maps[] = {kRoomEr, kAutoDoppler, kFldRotation};
  for (int i = 0; i < 3; ++i) {
    Load(0, maps[i]);
    for (int p = kFxPosIsspMapErx; p <= kFxPosIsspMapFrot; ++p) {
      FX_PRMINFO info;
      EXPECT_EQ(fx.GetParam(0, p, &info, kFxInfoExists), kFxSuccess);
      EXPECT_EQ(info.exists, p - kFxPosIsspMapErx == i ? 1 : 0) << maps[i] << " " << p;
      EXPECT_EQ(fx.SetParam(0, p, 1, kDirtyAll), kFxNotAvailable);
    }
  }
  Load(0, kRoomEr);
  for (int p = kFxPosAutoSetKeyFirst; p <= kFxPosAutoSetKeyLast; ++p) {
    FX_PRMINFO info;
    EXPECT_EQ(fx.GetParam(0, p, &info, kFxInfoExists), kFxSuccess);
    EXPECT_EQ(info.exists, 1);
    EXPECT_EQ(fx.GetParamDirty(0, p, kDirtyAll, 0), kFxNotAvailable);
  }
}

}  // namespace
}  // namespace mem::testing
