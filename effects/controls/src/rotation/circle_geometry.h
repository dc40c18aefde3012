// The circle button's and the degree animation's arithmetic, in plain C++.
//
// A circle button of w x h pixels reads the pointer at (x - 1, y - 3) of the event; hw = w / 2,
// hh = h / 2. A press counts inside the diamond |hw - x| + |hh - y| <= hw; style 2 splits it into
// halves (1 upper, the middle row included; 2 lower), style 4 into quadrants (1 top, 3 left,
// 2 bottom, 4 right), each limit angle belonging to the quadrant that ends there counting
// counter-clockwise from the right. The degree animation grows an ellipse from a point to its full
// size over max(trunc(w / 1.33), trunc(h / 1.33)) frames.
#pragma once

namespace frot {

inline constexpr int kButtonHalves = 2;
inline constexpr int kButtonQuadrants = 4;

enum ButtonPart : int {
  kPartNone = 0,
  kPartUpper = 1,
  kPartLower = 2,
  kPartLeft = 3,
  kPartRight = 4
};
enum PointerAxis : int { kAxisVertical = 1, kAxisHorizontal = 2 };

// The pointer's angle around (hw, hh), 0 .. 6.2831853, counter-clockwise from the right.
double buttonAngle(int x, int y, int hw, int hh);
// The quadrant of an angle (kPartUpper, kPartLeft, kPartLower or kPartRight).
int quadrantOfAngle(double a);
bool insideDiamond(int x, int y, int hw, int hh);
bool insideCircle(int x, int y, int hw, int hh);
// The part a press at (x, y) (pointer point) takes: kPartNone outside the diamond; previous for
// a style without parts.
int pressedPart(int style, int x, int y, int width, int height, int previous);

// ---- Degree animation --------------------------------------------------------------------
int degreeAnimationFrames(int width, int height);
struct AnimSize {
  int width;
  int height;
};
// The ellipse's size at frame of frames; with fewer than 2 frames, the full size.
AnimSize degreeAnimationSize(int frame, int frames, int width, int height);

}  // namespace frot
