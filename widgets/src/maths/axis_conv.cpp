#include "widgets/axis_conv.h"

#include <cmath>
#include <limits>

namespace widgets {
namespace {

float toFloat(long v) {
  return static_cast<float>(v);
}

// Where along a value axis v lies, 0 at its start and 1 at its end; 0 on an axis of no span.
float fraction(float v, float origin, float span) {
  return span != 0.0f ? (v - origin) / span : 0.0f;
}

// Truncates toward zero; a result beyond the range of long is held at its end, and one that is
// not a number gives 0.
long truncate(float v) {
  using Limits = std::numeric_limits<long>;
  constexpr float kEnd = -static_cast<float>(Limits::min());  // 2^63, the first float past max()
  if (std::isnan(v)) return 0;
  if (v >= kEnd) return Limits::max();
  if (v < -kEnd) return Limits::min();
  return static_cast<long>(v);
}

}  // namespace

void AxisConv::setValues(long x0, long y0, long x1, long y1) {
  spanX_ = toFloat(x1) - toFloat(x0);
  x0_ = toFloat(x0);
  spanY_ = toFloat(y1) - toFloat(y0);
  y0_ = toFloat(y0);
}

void AxisConv::SetAxisY(long x0, long y0, long x1, long y1, long X0, long Y0, long X1, long Y1,
                        long h) {
  setValues(x0, y0, x1, y1);
  originX_ = toFloat(X0);
  originY_ = toFloat(Y0);
  stepXu_ = toFloat(X1) - toFloat(X0);
  stepYu_ = toFloat(Y1) - toFloat(Y0);
  stepYv_ = toFloat(h);
}

void AxisConv::SetAxisX(long x0, long y0, long x1, long y1, long X0, long Y0, long X1, long Y1,
                        long w) {
  setValues(x0, y0, x1, y1);
  originX_ = toFloat(X0);
  originY_ = toFloat(Y0);
  stepXv_ = toFloat(X1) - toFloat(X0);
  stepYv_ = toFloat(Y1) - toFloat(Y0);
  stepXu_ = toFloat(w);
}

void AxisConv::GetPoint(long* x, long* y) const {
  const float u = fraction(toFloat(*x), x0_, spanX_);
  const float v = fraction(toFloat(*y), y0_, spanY_);
  *x = truncate(originX_ + u * stepXu_ + v * stepXv_);
  *y = truncate(originY_ + v * stepYv_ + u * stepYu_);
}

}  // namespace widgets
