// AxisConv: the affine mapping from a graph's value coordinates to pixel coordinates. A value
// (x, y) becomes u, v in 0..1 across the value rectangle, and the pixel point is the pixel origin
// plus u and v times their pixel steps; each of u and v may move both X and Y, which draws skewed
// axes. The reverb graph sets it up with SetAxisY and SetAxisX before a batch of GetPoint calls.
// All arithmetic is in single precision; no errors, no locks, the caller's thread.
#pragma once

namespace widgets {

class AxisConv {
 public:
  // Every value zero: in particular the two cross steps (Y per u, X per v) stay zero unless a
  // SetAxis call sets them.
  AxisConv() = default;

  // Value rectangle (x0, y0)-(x1, y1); u runs along the pixel segment (X0, Y0)->(X1, Y1), v runs
  // straight down the pixels by h. The X step per v keeps its value.
  void SetAxisY(long x0, long y0, long x1, long y1, long X0, long Y0, long X1, long Y1, long h);
  // The same value rectangle; v runs along the pixel segment (X0, Y0)->(X1, Y1), u runs straight
  // across the pixels by w. The Y step per u keeps its value.
  void SetAxisX(long x0, long y0, long x1, long y1, long X0, long Y0, long X1, long Y1, long w);

  // Maps the value point (*x, *y) to its pixel point in place, both truncated toward zero. A
  // value axis of no span maps every value to the start of that axis.
  void GetPoint(long* x, long* y) const;

 private:
  void setValues(long x0, long y0, long x1, long y1);

  float spanX_ = 0.0f;  // x1 - x0
  float x0_ = 0.0f;
  float spanY_ = 0.0f;  // y1 - y0
  float y0_ = 0.0f;
  float stepXu_ = 0.0f;  // pixel step of X per unit u
  float originX_ = 0.0f;
  float stepYv_ = 0.0f;  // pixel step of Y per unit v
  float originY_ = 0.0f;
  float stepYu_ = 0.0f;  // pixel step of Y per unit u
  float stepXv_ = 0.0f;  // pixel step of X per unit v
};

}  // namespace widgets
