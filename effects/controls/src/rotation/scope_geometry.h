// The field-rotation scope's arithmetic, in plain C++: the stored forms of the values, the
// ellipse and its handles, the point on an ellipse at a degree, the virtual speakers of each
// surround mode, and the targets of the handle drags. Pixels are the scope's (GraphCenter
// (158, 159), 1.3333333333333333 pixels per unit, y downwards); degrees 0 up, clockwise.
#pragma once

#include <array>
#include <vector>

namespace frot {

inline constexpr int kScopeCenterX = 158;
inline constexpr int kScopeCenterY = 159;
inline constexpr double kScopeScale = 1.3333333333333333;
inline constexpr double kFieldRadius = 147.0;   // the visible circle
inline constexpr double kSenseRadius = 149.0;   // the pointer is "in the field" below this
inline constexpr int kHandleSize = 11;
inline constexpr int kHandleCenter = 5;
inline constexpr int kHandleCount = 10;
inline constexpr int kSpeakerHalf = 12;          // the 25 x 25 speaker sprite, by its centre
inline constexpr int kRadiusMin = 1;
inline constexpr int kRadiusMax = 63;
inline constexpr int kOffsetValueMax = 126;

enum Handle : int {
  kHandleUpperRight = 0,
  kHandleUpperLeft = 1,
  kHandleLowerLeft = 2,
  kHandleLowerRight = 3,
  kHandleOffset = 4,
  kHandleRight = 5,
  kHandleLeft = 6,
  kHandleBottom = 7,
  kHandleTop = 8,
  kHandleDegree = 9,
};

struct IPoint {
  int x = 0;
  int y = 0;
  bool operator==(const IPoint&) const = default;
};
struct DPoint {
  double x = 0;
  double y = 0;
};

// Stored forms of the model's values.
int scopeRadiusFromValue(long value);  // value + 1 within 1..63
int scopeRatioFromValue(long value);   // within 0..18
int scopeOffsetFromValue(long value);  // value - 63 within -63..63

// The rotation ellipse: centre C and unrounded half-axes (at least 1).
struct ScopeEllipse {
  IPoint centre;
  double rx = 1;
  double ry = 1;
};
ScopeEllipse scopeEllipse(int radius, int ratioRow, int offsetX, int offsetY);

// The point on the ellipse of half-axes (rx, ry) at degree p, relative to its centre: x to the
// right, y upwards.
DPoint ellipsePoint(double rx, double ry, int p);

// The display angle of a degree: through aTblCLV in constant-linear-velocity mode.
int displayAngle(int degree, int rotationMode, int ratioRow);

// The top-left corners of handles 0..8 for the integer half-axes (handle 9 is placed by the
// degree, degreeHandlePosition).
std::array<IPoint, kHandleCount> handlePositions(IPoint centre, int rx, int ry);
IPoint degreeHandlePosition(IPoint centre, int rx, int ry, int theta);

// The surround mode's speaker layout: the first frame of its background pair in
// "frot_bak_fid.png" and the speakers' angles relative to the rotation degree.
struct SpeakerLayout {
  int backgroundFirst;
  const int* angles;
  int count;
};
SpeakerLayout speakerLayout(int surroundMode);

// One virtual speaker: its sprite frame (orientation, 0..359) and the sprite's top-left.
struct SpeakerPlace {
  int frame;
  IPoint topLeft;
};
std::vector<SpeakerPlace> speakerPlaces(const ScopeEllipse& ellipse, int surroundMode, int degree,
                                        int rotationMode, int ratioRow);

// ---- Drags ---------------------------------------------------------------------------------
// The radius value (0..62) a drag of a radius handle (0..3) by (dx, dy) pixels from the press
// gives: inwards or outwards by the quadrant of the motion, else current.
int radiusDragValue(int handle, int first, int current, int ratioRow, int dxPixels, int dyPixels);

// The ellipse a ratio drag gives: the drawn radius (1..63) and the ratio row.
struct RatioShape {
  int radius;
  int row;
};
// Horizontal (handles 5 and 6) or vertical (handles 7 and 8) drag of delta pixels along the axis
// (outwards positive), from the drawn radius r0 and the ratio row q0.
RatioShape ratioDragHorizontal(int r0, int q0, int delta);
RatioShape ratioDragVertical(int r0, int q0, int delta);

// The offset values (0..126) a drag of the centre by (dx, dy) pixels gives.
IPoint offsetDragValues(int firstX, int firstY, int dxPixels, int dyPixels);

// The degree (0..359) of the pointer around the centre, 0 up, clockwise; through aTblCAV in
// constant-linear-velocity mode; snapped to the nearest multiple of step.
int pointerDegree(IPoint pointer, IPoint centre);
int snapDegree(int degree, int step);

}  // namespace frot
