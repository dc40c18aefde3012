/*
 * Turns an offset by way of its polar form, and tests two segments for crossing by the signs of
 * cross products.
 */
#include "plane.h"

#include <cmath>
#include <numbers>

namespace roomgeo {

GeoPoint getRotatePoint(float fx, float fy, int deg) {
  const float alpha = static_cast<float>(360 - deg) * std::numbers::pi_v<float> / 180.0f +
                      std::atan2(-fx, -fy);
  const float r = std::sqrt(fx * fx + fy * fy);
  return {static_cast<int>(std::round(std::sin(alpha) * r)),
          static_cast<int>(std::round(r * std::cos(alpha)))};
}

namespace {

// Multiplying as doubles keeps large coordinates from overflowing int.
double cross(GeoPoint u, GeoPoint v) {
  return static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x;
}

}  // namespace

bool isCross(GeoPoint a, GeoPoint b, GeoPoint c, GeoPoint d) {
  const double p1 = cross(b - a, c - a);
  const double p2 = cross(b - a, d - a);
  const double p3 = cross(d - c, b - c);
  const double p4 = cross(d - c, a - c);
  const double sideAB = p1 * p2;
  const double sideCD = p3 * p4;
  // Ends on opposite sides give a negative product: (0, 0)-(4, 4) against (0, 4)-(4, 0) gives -256
  // for both.
  if (sideAB > 1e-6 || sideCD > 1e-6) return false;
  return !(sideAB == 0.0 && sideCD == 0.0);
}

}  // namespace roomgeo
