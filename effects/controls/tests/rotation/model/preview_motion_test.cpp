// The preview's motion: how a frame moves each phase in each play-back mode, the once mode's
// cycle, the frame a paint shows, and the buffer's series.
#include "preview_motion.h"
#include "rotation_tables.h"

#include <gtest/gtest.h>

namespace {

using namespace frot;

// A motion standing still everywhere but for the quantity q at speed s in mode m.
TFrotPreviewMotion moving(Quantity q, int s, int m) {
  TFrotPreviewMotion motion;
  motion.speed = {0, 0, 0, 0};
  motion.speed[q] = s;
  motion.playMode[q] = m;
  (void)motion.evaluateOnceMode();
  return motion;
}

TEST(PreviewMotion, ValueForms) {
  EXPECT_EQ(previewRadiusFromValue(0), 1);
  EXPECT_EQ(previewRadiusFromValue(62), 63);
  EXPECT_EQ(previewRadiusFromValue(-4), 1);
  EXPECT_EQ(previewOffsetFromValue(0), -63);
  EXPECT_EQ(previewOffsetFromValue(63), 0);
  EXPECT_EQ(previewOffsetFromValue(200), 63);
  EXPECT_EQ(previewSpeedFromValue(64), 0);
  EXPECT_EQ(previewSpeedFromValue(0), -192);
  EXPECT_EQ(previewSpeedFromValue(127), 189);
}

struct AdvanceCase {
  Quantity q;
  int speed;
  int mode;
  int from;
  int to;
  bool forwardsAfter;
};

TEST(PreviewMotion, AdvanceOneFrame) {
  const AdvanceCase cases[] = {
      {kDegreeQ, 189, kPlayLoop, 3599, 188, true},
      {kDegreeQ, -192, kPlayLoop, 0, 3408, true},
      {kDegreeQ, 189, kPlayOnce, 3500, 3600, true},   // once: stops at 3600 (degree 0)
      {kDegreeQ, -189, kPlayOnce, 100, 0, true},
      {kDegreeQ, 189, 7, 3500, 3600, true},           // an unknown mode plays once
      {kRadiusQ, 189, kPlayOnce, 3500, 3599, true},   // the others stop at 3599
      {kRadiusQ, 189, kPlayLoop, 3500, 89, true},
      {kRatioQ, 189, kPlayGoReturn, 3500, 3599, false},
      {kOffsetQ, -30, kPlayGoReturn, 10, 0, false},
      {kOffsetQ, -30, kPlayOnce, 10, 0, true},
  };
  for (const AdvanceCase& c : cases) {
    TFrotPreviewMotion motion = moving(c.q, c.speed, c.mode);
    motion.setPhase(c.q, c.from);
    motion.advance();
    EXPECT_EQ(motion.phase(c.q), c.to) << c.q << " speed " << c.speed << " mode " << c.mode;
    EXPECT_EQ(motion.forwards(c.q), c.forwardsAfter) << c.q << " speed " << c.speed;
  }
}

// A travel that went and turned comes back on the next frames.
TEST(PreviewMotion, GoAndReturnComesBackAfterItsTurn) {
  TFrotPreviewMotion motion = moving(kRatioQ, 189, kPlayGoReturn);
  motion.setPhase(kRatioQ, 3500);
  motion.advance();
  ASSERT_EQ(motion.phase(kRatioQ), 3599);
  ASSERT_FALSE(motion.forwards(kRatioQ));
  motion.advance();
  EXPECT_EQ(motion.phase(kRatioQ), 3599 - 189);
  EXPECT_FALSE(motion.forwards(kRatioQ));
}

// Go and return: the degree holds at 3600 for |10 x step / speed| frames, then comes back; at
// the bottom it turns at once and restarts from step x 10.
TEST(PreviewMotion, DegreeGoAndReturnDwell) {
  TFrotPreviewMotion motion = moving(kDegreeQ, 3, kPlayGoReturn);
  motion.setDegreeStep(1);
  motion.setPhase(kDegreeQ, 3598);
  motion.advance();  // 3601: over the top, holds for 10 / 3 = 3 frames
  EXPECT_EQ(motion.phase(kDegreeQ), 3600);
  EXPECT_FALSE(motion.forwards(kDegreeQ));
  EXPECT_EQ(motion.dwell(), 3);
  for (int held = 0; held < 3; ++held) {
    motion.advance();
    EXPECT_EQ(motion.phase(kDegreeQ), 3600) << held;
  }
  EXPECT_EQ(motion.dwell(), 0);
  motion.advance();
  EXPECT_EQ(motion.phase(kDegreeQ), 3597);

  motion.setPhase(kDegreeQ, 2);
  motion.advance();  // below 0: turns and restarts from 10
  EXPECT_EQ(motion.phase(kDegreeQ), 10);
  EXPECT_TRUE(motion.forwards(kDegreeQ));

  // Faster than 10 x step a frame: no hold at all.
  TFrotPreviewMotion fast = moving(kDegreeQ, 30, kPlayGoReturn);
  fast.setPhase(kDegreeQ, 3590);
  fast.advance();
  EXPECT_EQ(fast.dwell(), 0);
  fast.advance();
  EXPECT_EQ(fast.phase(kDegreeQ), 3570);
}

// A standing degree in go-and-return mode at its top phase has nothing to hold for: it turns
// without a dwell (instead of dividing by its speed of 0).
TEST(PreviewMotion, StandingDegreeAtTheTopHoldsNothing) {
  TFrotPreviewMotion motion = moving(kDegreeQ, 0, kPlayGoReturn);
  motion.setPhase(kDegreeQ, 3600);
  motion.advance();
  EXPECT_EQ(motion.phase(kDegreeQ), 3600);
  EXPECT_EQ(motion.dwell(), 0);
  EXPECT_EQ(motion.tick(), kPreviewFrameMs);
}

TEST(PreviewMotion, StartsInOnceModeWithAnEmptyCycle) {
  TFrotPreviewMotion motion;
  EXPECT_TRUE(motion.onceMode());  // degree speed 20, played once
  EXPECT_EQ(motion.cycleLength(), 0);
  EXPECT_EQ(motion.cycleCounter(), 0);
  EXPECT_EQ(motion.slowestSpeed(), 0);
  EXPECT_EQ(motion.degreeStep(), 1);
  EXPECT_EQ(motion.radius, 1);
  for (int tick = 0; tick < 5; ++tick) {
    EXPECT_EQ(motion.tick(), kPreviewPauseMs) << tick;  // every tick ends a cycle at once
    EXPECT_EQ(motion.frame().degree, 0) << tick;
    EXPECT_EQ(motion.phase(kDegreeQ), 0) << tick;
  }
}

struct CycleCase {
  std::array<int, kQuantities> speed;
  std::array<int, kQuantities> mode;
  int step;
  bool once;
  int length;
};

TEST(PreviewMotion, OnceModeCycleLength) {
  const CycleCase cases[] = {
      // Degree alone at 20, once: 3600 / 20, plus 10 / 20 + 1 for the degree.
      {{0, 0, 0, 20}, {0, 0, 0, 0}, 1, true, 181},
      {{0, 0, 0, 20}, {0, 0, 0, 0}, 45, true, 180 + 450 / 20 + 1},
      // Radius at -192 once and degree at 60 looping (counts half): 3600 / 30.
      {{-192, 0, 0, 60}, {0, 0, 0, 2}, 1, true, 120},
      // A standing quantity takes no part.
      {{0, 0, 9, 0}, {0, 0, 0, 0}, 1, true, 400},
      {{0, 0, 0, 0}, {0, 0, 0, 0}, 1, false, 0},
      // Nothing plays once: once mode off.
      {{30, 30, 30, 30}, {1, 2, 1, 2}, 1, false, 0},
  };
  for (const CycleCase& c : cases) {
    TFrotPreviewMotion motion;
    motion.speed = c.speed;
    motion.playMode = c.mode;
    motion.setDegreeStep(c.step);
    EXPECT_EQ(motion.evaluateOnceMode(), c.once);
    EXPECT_EQ(motion.onceMode(), c.once);
    if (c.once) {
      EXPECT_EQ(motion.cycleLength(), c.length) << c.speed[0] << "," << c.speed[3];
    }
  }
}

// A once cycle of the degree: the phases run, the end frame shows the end of the travel for the
// pause, and the next cycle starts from the beginning.
TEST(PreviewMotion, OnceCycleEndsOnItsLastFrameAndPauses) {
  TFrotPreviewMotion motion = moving(kDegreeQ, 189, kPlayOnce);
  ASSERT_TRUE(motion.evaluateOnceMode());
  const int length = motion.cycleLength();  // 19 + 0 + 1
  ASSERT_EQ(length, 20);
  int ticks = 0;
  while (motion.tick() == kPreviewFrameMs) ++ticks;
  EXPECT_EQ(ticks, length);
  EXPECT_EQ(motion.frame().degree, 0);  // phase 3600
  EXPECT_EQ(motion.phase(kDegreeQ), 0);
  EXPECT_EQ(motion.cycleCounter(), length);

  // Played backwards once, it starts at 3600 and ends at 0.
  TFrotPreviewMotion back = moving(kDegreeQ, -189, kPlayOnce);
  ASSERT_TRUE(back.evaluateOnceMode());
  EXPECT_EQ(back.phase(kDegreeQ), 3600);
  back.tick();
  EXPECT_EQ(back.phase(kDegreeQ), 3411);
}

TEST(PreviewMotion, StandingStillShowsTheCurrentValues) {
  TFrotPreviewMotion motion = moving(kDegreeQ, 0, kPlayOnce);
  motion.degree = 120;
  motion.radius = 63;
  motion.ratioRow = 4;
  motion.offsetX = 30;
  motion.offsetY = 30;
  motion.key1 = {10, 0, -63, -63};
  motion.key2 = {50, 18, 63, 63};
  motion.rebuildBuffer();
  EXPECT_FALSE(motion.evaluateOnceMode());
  EXPECT_EQ(motion.tick(), kPreviewFrameMs);
  const PreviewFrame f = motion.frame();
  EXPECT_EQ(f.degree, 120);
  EXPECT_EQ(f.radius, 41);  // 63 x 41 / 63
  EXPECT_FLOAT_EQ(float(f.ratioX), 0.5f);
  EXPECT_FLOAT_EQ(float(f.ratioY), 1.0f);
  EXPECT_EQ(f.offsetX, 19);   // trunc(30 x 0.65)
  EXPECT_EQ(f.offsetY, -19);  // screen downwards

  // Constant linear velocity turns the stored degree through the travel table.
  motion.rotationMode = 1;
  motion.degree = 30;
  motion.updateFrame();
  EXPECT_EQ(motion.frame().degree, aTblCLV[4][30]);
}

TEST(PreviewMotion, DegreeStepQuantisesAndNeverDividesByZero) {
  TFrotPreviewMotion motion = moving(kDegreeQ, 3, kPlayLoop);
  motion.setDegreeStep(45);
  motion.setPhase(kDegreeQ, 449);
  EXPECT_EQ(motion.computeFrame().degree, 0);
  motion.setPhase(kDegreeQ, 450);
  EXPECT_EQ(motion.computeFrame().degree, 45);
  for (int step : {0, -3}) {
    motion.setDegreeStep(step);
    EXPECT_EQ(motion.degreeStep(), 1) << step;
    motion.setPhase(kDegreeQ, 1234);
    EXPECT_EQ(motion.computeFrame().degree, 123) << step;
  }
}

TEST(PreviewMotion, BufferSeries) {
  TFrotPreviewMotion motion;
  motion.key1 = {1, 0, -40, 20};
  motion.key2 = {63, 18, 40, -20};
  motion.rebuildBuffer();
  EXPECT_EQ(motion.radiusAt(0), 1);
  EXPECT_EQ(motion.radiusAt(3599), 63);
  EXPECT_EQ(motion.radiusAt(1800), 62 * 1800 / 3599 + 1);
  EXPECT_FLOAT_EQ(float(motion.ratioXAt(0)), 0.1f);
  EXPECT_FLOAT_EQ(float(motion.ratioYAt(3599)), 0.1f);
  EXPECT_EQ(motion.offsetXAt(0), -40);
  EXPECT_EQ(motion.offsetXAt(3599), 40);
  EXPECT_EQ(motion.offsetYAt(3599), -20);

  // The circle path passes both keys around their midpoint, starting at key 1.
  motion.offsetPath = 1;
  EXPECT_NEAR(motion.offsetXAt(0), -40, 1);
  EXPECT_NEAR(motion.offsetYAt(0), 20, 1);
  EXPECT_NEAR(motion.offsetXAt(1800), 40, 1);
  EXPECT_NEAR(motion.offsetYAt(1800), -20, 1);

  // Two equal keys on the circle path: a fixed offset.
  motion.key2 = motion.key1;
  motion.rebuildBuffer();
  for (int i : {0, 900, 2700, 3599}) {
    EXPECT_EQ(motion.offsetXAt(i), -40) << i;
    EXPECT_EQ(motion.offsetYAt(i), 20) << i;
  }
}

// The circle through two opposite corners leaves the field: the frame keeps the centre inside.
TEST(PreviewMotion, OffsetsClampedInTheFrame) {
  TFrotPreviewMotion motion = moving(kOffsetQ, 30, kPlayLoop);
  motion.offsetPath = 1;
  motion.key1 = {1, 9, 63, 63};
  motion.key2 = {1, 9, -63, -63};
  motion.rebuildBuffer();
  ASSERT_GT(motion.offsetXAt(450), 63);
  motion.setPhase(kOffsetQ, 450);
  EXPECT_EQ(motion.computeFrame().offsetX, 41);  // 63 x 41 / 63
  EXPECT_EQ(motion.computeFrame().offsetY, 0);
  ASSERT_LT(motion.offsetYAt(1350), -63);
  motion.setPhase(kOffsetQ, 1350);
  EXPECT_EQ(motion.computeFrame().offsetX, 0);
  EXPECT_EQ(motion.computeFrame().offsetY, 41);  // downwards on screen
}

TEST(PreviewMotion, LinearVelocityDegreeSeries) {
  TFrotPreviewMotion motion;
  motion.rotationMode = 1;
  motion.ratioRow = 0;
  motion.rebuildBuffer();
  EXPECT_EQ(motion.degreeAt(300), aTblCLV[0][30]);
  EXPECT_EQ(motion.degreeAt(3000), DegreeConvert(0, 300, aTblCLV));
  motion.ratioRow = 19;  // no such row: unconverted
  motion.rebuildBuffer();
  EXPECT_EQ(motion.degreeAt(300), 30);
}

// A reversed single play starts at the end of its travel; a reversed loop starts at its start.
TEST(PreviewMotion, ReversedPlaysStartWhereTheyRun) {
  TFrotPreviewMotion m;
  m.speed = {-30, -30, -30, -20};
  m.playMode = {kPlayOnce, kPlayOnce, kPlayOnce, kPlayLoop};
  ASSERT_TRUE(m.evaluateOnceMode());
  EXPECT_EQ(m.phase(kRadiusQ), kPreviewPhases - 1);
  EXPECT_EQ(m.phase(kRatioQ), kPreviewPhases - 1);
  EXPECT_EQ(m.phase(kOffsetQ), kPreviewPhases - 1);
  EXPECT_EQ(m.phase(kDegreeQ), 0);
  m.playMode[kDegreeQ] = kPlayOnce;
  ASSERT_TRUE(m.evaluateOnceMode());
  EXPECT_EQ(m.phase(kDegreeQ), kPreviewPhases);
  // A looping phase that lands exactly on the end of the buffer wraps to its start.
  TFrotPreviewMotion loop = moving(kRadiusQ, 10, kPlayLoop);
  loop.setPhase(kRadiusQ, kPreviewPhases - 10);
  loop.advance();
  EXPECT_EQ(loop.phase(kRadiusQ), 0);
}

// The pause that ends a once cycle shows each slowest quantity at the end of its travel: a
// single play where it ran to, a loop (at half its speed) at the end of the buffer.
TEST(PreviewMotion, CyclePauseShowsTheEndOfTheSlowestTravel) {
  const struct {
    int radiusSpeed, offsetSpeed, offsetMode;
    int radiusPixels, offsetPixels;
  } cases[] = {
      {30, 60, kPlayLoop, 32, 39},   // the loop counts at half speed, as slow as the radius
      {-30, -60, kPlayLoop, 6, 39},  // reversed: the radius at its start, the loop still at its end
  };
  for (auto c : cases) {
    TFrotPreviewMotion m;
    m.key1 = {10, 9, 0, 0};
    m.key2 = {50, 9, 60, 0};
    m.rebuildBuffer();
    m.speed = {c.radiusSpeed, 0, c.offsetSpeed, 0};
    m.playMode = {kPlayOnce, kPlayOnce, c.offsetMode, kPlayOnce};
    ASSERT_TRUE(m.evaluateOnceMode());
    ASSERT_EQ(m.slowestSpeed(), 30);
    int wait = 0;
    for (int i = 0; i < 1000 && wait != kPreviewPauseMs; ++i) wait = m.tick();
    ASSERT_EQ(wait, kPreviewPauseMs) << c.radiusSpeed;
    EXPECT_EQ(m.frame().radius, c.radiusPixels) << c.radiusSpeed;
    EXPECT_EQ(m.frame().offsetX, c.offsetPixels) << c.radiusSpeed;
  }
}

TEST(PreviewMotion, StillFrameScalesAndRowsOutsideTheTable) {
  TFrotPreviewMotion m;
  m.speed = {0, 0, 0, 0};
  m.radius = 30;  // 19.52 pixels: cut, not rounded
  m.updateFrame();
  EXPECT_EQ(m.frame().radius, 19);
  // A ratio row past the table takes the buffer's ratio.
  m.key1.ratioRow = m.key2.ratioRow = 4;
  m.ratioRow = kRatioRows;
  m.rebuildBuffer();
  m.updateFrame();
  EXPECT_DOUBLE_EQ(m.frame().ratioX, double(0.5f));
  EXPECT_DOUBLE_EQ(m.frame().ratioY, 1.0);
}

}  // namespace
