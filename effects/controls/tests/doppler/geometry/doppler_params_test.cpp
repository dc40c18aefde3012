// The auto-doppler parameters as the trajectory code reads them: speeds, curvature, times,
// transit point and the rounding of the drawings.
#include "atdp_params.h"

#include <effectcontrols/atdp_mem_proxy.h>
#include <effectcontrols/auto_doppler_helpers.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using AutoDopplerHelpers::CATDPMemProxy;

TEST(DopplerParams, SpeedRangeRisesFromThreeToAThousand) {
  const struct {
    int step;
    double kmh;
  } cases[] = {{0, 3}, {27, 30}, {28, 32}, {57, 90}, {58, 93}, {61, 100}, {127, 1000}};
  for (auto c : cases) EXPECT_EQ(atdp::speedOfStep(c.step), c.kmh) << "step " << c.step;
  // Strictly rising, so no two steps share a speed; the loop starts at 1 because each entry is
  // compared with the one before it.
  for (int step = 1; step < atdp::kSpeedSteps; ++step)
    EXPECT_LT(CATDPMemProxy::SpeedRange[step - 1], CATDPMemProxy::SpeedRange[step]) << step;
  EXPECT_EQ(atdp::speedOfStep(-5), 3) << "a step outside the table reads as the nearest";
  EXPECT_EQ(atdp::speedOfStep(500), 1000);
}

TEST(DopplerParams, CurvatureOfTheCurveSteps) {
  // Step 64 is straight, and its neighbours 63 and 65 bend equally in opposite directions. The
  // ends differ, as 64 steps lie below the middle and only 63 above.
  const struct {
    int step;
    double c;
  } cases[] = {{64, 0.0}, {65, 1.06495e-5}, {127, 2.29251e-3}, {63, -1.06495e-5}, {0, -2.5e-3}};
  for (auto c : cases) {
    // The straight step must give exactly zero, while the others may differ by a thousandth
    // because the expected values are rounded.
    const double tolerance = c.c == 0 ? 0.0 : std::fabs(c.c) * 1e-3;
    EXPECT_NEAR(atdp::curveOfStep(c.step), c.c, tolerance) << "step " << c.step;
  }
  EXPECT_EQ(atdp::stepOfCurve(0.0), 64);
}

// The step written back for a step's curvature is the step or, truncated, the one below.
TEST(DopplerParams, CurvatureRoundTripLosesAtMostOneStep) {
  int exact = 0;
  for (int step = 0; step <= 127; ++step) {
    const long back = atdp::stepOfCurve(atdp::curveOfStep(step));
    EXPECT_TRUE(back == step || back == step - 1) << "step " << step << " came back " << back;
    exact += back == step;
  }
  EXPECT_GT(exact, 64) << "most steps come back whole";
}

TEST(DopplerParams, TimesArePackedInTwoFourteenBitHalves) {
  // The flag 0x8000000 is bit 27 of the whole, hence bit 27 - 14 = 13 of the high half; 3000 is
  // below 16384 and fits the low half.
  const atdp::TimeHalves halves = atdp::splitTime(0x8000000 | 3000);
  EXPECT_EQ(halves.low, 3000);
  EXPECT_EQ(halves.high, 0x2000) << "the trigger flag is bit 13 of the high half";
  EXPECT_EQ(atdp::packTime(halves.high, halves.low), 0x8000000 | 3000);
  // Bit 14 of each argument is dropped, leaving 0x3FFF twice: 28 set bits.
  EXPECT_EQ(atdp::packTime(0x7FFF, 0x7FFF), 0xFFFFFFF) << "each half keeps its 14 bits";
  EXPECT_EQ(atdp::splitTime(0x30000000L | 0x8000000 | 3000).high, 0x2000)
      << "bits above the 28 are no part of either half";
}

TEST(DopplerParams, AStoredZeroTransitCoordinateReadsAsTheDefaultPoint) {
  // Other stored values are offset by 6400, so 100 reads as 100 - 6400 = -6300. A stored 0 gives 0
  // or 50 by axis, never -6400.
  const struct {
    long stored;
    int axis;
    double read;
  } cases[] = {{0, 0, 0.0}, {0, 1, 50.0}, {100, 0, -6300.0}, {100, 1, -6300.0},
               {6400, 0, 0.0}, {6400, 1, 0.0}, {12800, 1, 6400.0}};
  for (auto c : cases)
    EXPECT_EQ(atdp::transitCoordinate(c.stored, c.axis), c.read)
        << "stored " << c.stored << " axis " << c.axis;
}

TEST(DopplerParams, RoundTakesAnExactHalfDown) {
  // The results match ceil(x - 0.5), so -0.5 goes to -1, not 0.
  const struct {
    double x, rounded;
  } cases[] = {{0.5, 0}, {1.5, 1}, {1.5000001, 2}, {2.4, 2}, {-0.5, -1}, {-0.4, 0}, {-1.6, -2}};
  for (auto c : cases) EXPECT_EQ(AutoDopplerHelpers::round(c.x), c.rounded) << c.x;
}

TEST(DopplerParams, TruncationStaysInsideALong) {
  EXPECT_EQ(atdp::truncSaturated(3199.9), 3199);
  EXPECT_EQ(atdp::truncSaturated(-0.9), 0);
  EXPECT_EQ(atdp::truncSaturated(std::nan("")), 0);
  // Converting an out-of-range double to long is undefined in C++; only the sign is checked here,
  // since the width of long varies by platform.
  EXPECT_GT(atdp::truncSaturated(INFINITY), 0);
  EXPECT_LT(atdp::truncSaturated(-1e300), 0);
}

}  // namespace
