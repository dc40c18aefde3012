/*
 * Integer and angle arithmetic for hit testing a round button and sizing a growing ellipse. The
 * functions keep no state. pressedPart combines the diamond test with the angle and quadrant
 * functions, so a press and a hover agree on the quadrants.
 */
#include "circle_geometry.h"

#include "scope_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace frot {

namespace {
constexpr double kEighth = 0.7853981625;
constexpr double kTurn = 6.2831853;
}  // namespace

double buttonAngle(int x, int y, int hw, int hh) {
  // Screen y grows downwards, so it is negated to make angles run counter-clockwise. With hw = hh
  // = 20, the point (20, 10) gives a quarter turn, which is kPartUpper.
  double a = std::atan2(-double(y - hh), double(x - hw));
  if (a < 0) a += kTurn;
  return a;
}

int quadrantOfAngle(double a) {
  if (a > kEighth && a <= 3 * kEighth) return kPartUpper;
  if (a > 3 * kEighth && a <= 5 * kEighth) return kPartLeft;
  if (a > 5 * kEighth && a <= 7 * kEighth) return kPartLower;
  return kPartRight;
}

bool insideDiamond(int x, int y, int hw, int hh) {
  // Both axes are measured against hw, so the height moves the centre but not the reach.
  return std::abs(hw - x) + std::abs(hh - y) <= hw;
}

bool insideCircle(int x, int y, int hw, int hh) {
  return std::sqrt(double(hw - x) * (hw - x) + double(hh - y) * (hh - y)) <= hw;
}

int pressedPart(int style, int x, int y, int width, int height, int previous) {
  const int hw = width / 2;
  const int hh = height / 2;
  if (!insideDiamond(x, y, hw, hh)) return kPartNone;
  if (style == kButtonHalves) return y <= hh ? kPartUpper : kPartLower;
  if (style == kButtonQuadrants) return quadrantOfAngle(buttonAngle(x, y, hw, hh));
  return previous;
}

int degreeAnimationFrames(int width, int height) {
  return std::max(static_cast<int>(std::trunc(width / kScopeScale)),
                  static_cast<int>(std::trunc(height / kScopeScale)));
}

AnimSize degreeAnimationSize(int frame, int frames, int width, int height) {
  if (frames < 2) return {width, height};
  // With 75 frames and a size of 100 x 60, frame 0 is empty, frame 37 gives 50 x 30 and frame 74
  // the full size.
  const double f = double(frame) / double(frames - 1);
  return {static_cast<int>(std::trunc(width * f)), static_cast<int>(std::trunc(height * f))};
}

}  // namespace frot
