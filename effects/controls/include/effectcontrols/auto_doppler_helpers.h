// The small types and helpers the auto-doppler controls share with the field-rotation controls:
// a plain point of two numbers, the value of pi every degree-radian conversion of these controls
// uses, the rounding they draw with, the error a drawing or event function raises for a null
// painter or event, and the per-unit queue of sound-source positions that the trajectory field
// fills and the field and the pitch graph read.
//
// The position queue of a unit holds the logical position of the source frame by frame from the
// start of its movement (entry k: k frames after the start). Queues are made on first request
// and live for the whole process; each has a revision that counts its refills, so that a reader
// that caches an entry knows when the queue under it changed.
//
// Threads: GUI thread only (the queues are not locked).
#pragma once

#include <QPoint>

#include <cstdint>
#include <deque>
#include <stdexcept>

namespace AutoDopplerHelpers {

template <class T>
struct Vector2 {
  T x{};
  T y{};
  bool operator==(const Vector2&) const = default;
};

template <class T>
Vector2<T> toVector2(const QPoint& p) {
  return {static_cast<T>(p.x()), static_cast<T>(p.y())};
}

// This value, not the full-precision constant: the console's trajectory arithmetic uses it.
inline constexpr double Pi = 3.14159265358979;

// floor(x), or ceil(x) when x lies more than half above it: an exact half rounds down.
double round(double x);

class NullPointerException : public std::logic_error {
 public:
  NullPointerException() : std::logic_error("a null pointer was used.") {}
};

using PositionQueue = std::deque<Vector2<double>>;

// The unit's queue, made empty on first request.
PositionQueue& getSoundSourcePosBuffer(int unit);
// How often the unit's queue was refilled; the filler calls soundSourcePosChanged after each.
std::uint64_t soundSourcePosRevision(int unit);
void soundSourcePosChanged(int unit);

}  // namespace AutoDopplerHelpers
