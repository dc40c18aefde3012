/*
 * Converts reverb parameters between their stored values, display units, axis positions and text,
 * and computes the reverb time that the envelope line and the graph build on. Parameter values
 * often arrive as floats; truncate and truncate16 turn them into integers, and clamps hold table
 * indexes to their range before a lookup. The functions keep no state of their own and read the
 * shared cutoff and reverb-time tables. Text goes into a caller's buffer of a given size, and a
 * size of 0 leaves it untouched.
 */
#include "reverb_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The room size at which each type's tabled reverb times hold, and the scaling per step away
// from it.
constexpr short kBaseRoomSize[] = {30, 19, 15};
// The envelope line repeats these factors and the base sizes for its inverse mappings; change them
// together.
constexpr double kSmallerRoomFactor = 0.965;
constexpr double kLargerRoomFactor = 1.035;

template <typename T>
T clampTo(T v, T lo, T hi) {
  return std::min(std::max(v, lo), hi);
}

short clampShort(std::int64_t v, short lo, short hi) {
  return static_cast<short>(clampTo<std::int64_t>(v, lo, hi));
}

// The table entry of a frequency parameter, the value held to lo..hi.
float tableFrequency(float v, short lo, short hi) {
  // A fractional value reads the entry below it: 12.9 uses entry 12.
  return _FilterCutoffTable[static_cast<std::size_t>(
      clampTo<short>(ReverbUtils::truncate16(v), lo, hi))];
}

// Picks the unit by size: 800 Hz prints as " 800Hz", 2500 as "2.5kHz" and 12500 as " 12kHz", the
// last with its fraction dropped.
void frequencyText(float v, short lo, short hi, char* out, std::size_t size) {
  if (size == 0) return;
  const float f = tableFrequency(v, lo, hi);
  if (f < 1000.0f)
    std::snprintf(out, size, "%4dHz", static_cast<int>(ReverbUtils::truncate(f)));
  else if (f < 10000.0f)
    std::snprintf(out, size, "%3.1fkHz", static_cast<double>(f / 1000.0f));
  else
    std::snprintf(out, size, "%3dkHz", static_cast<int>(ReverbUtils::truncate(f / 1000.0f)));
}

// The step of a logarithmic axis per position, held as a float as the graph's drawing holds it.
float logStep(float lo, float hi, long p0, long p1) {
  return static_cast<float>(std::log(static_cast<double>(hi / lo)) / static_cast<double>(p1 - p0));
}

}  // namespace

// Casting a double outside the 64-bit range, or a NaN, is undefined in C++, so those cases are
// answered before the cast: NaN gives 0 and the rest saturate.
std::int64_t ReverbUtils::truncate(double v) {
  using Limits = std::numeric_limits<std::int64_t>;
  constexpr double kEnd = 9223372036854775808.0;  // 2^63, the first double past max()
  if (std::isnan(v)) return 0;
  if (v >= kEnd) return Limits::max();
  // -2^63 itself fits the type, so the comparison is strict and that value goes on to the cast.
  if (v < -kEnd) return Limits::min();
  return static_cast<std::int64_t>(v);
}

// Keeps the low 16 bits instead of saturating: 65537 gives 1 and 40000 gives -25536. Going through
// unsigned types makes the reduction a plain modulo.
short ReverbUtils::truncate16(double v) {
  return static_cast<short>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(truncate(v))));
}

long ReverbUtils::Float2Pos(float v, float lo, float hi, long p0, long p1) {
  const float pos =
      (v - lo) / (hi - lo) * static_cast<float>(p1 - p0) + static_cast<float>(p0);
  // Rounds to the nearest position, halves away from zero, whereas Log2Pos drops the fraction.
  return static_cast<long>(truncate(std::round(static_cast<double>(pos))));
}

float ReverbUtils::Pos2Float(long p, float lo, float hi, long p0, long p1) {
  return lo + static_cast<float>(p - p0) / static_cast<float>(p1 - p0) * (hi - lo);
}

long ReverbUtils::Log2Pos(float v, float lo, float hi, long p0, long p1) {
  const float s = logStep(lo, hi, p0, p1);
  // On an axis from 20 to 20000 over positions 0 to 300, the value 300 lies at about 117.6 and
  // gives 117; Pos2Log turns 117 back into about 295.8.
  const double q = std::log(static_cast<double>(v / lo)) / static_cast<double>(s);
  return static_cast<long>(truncate(static_cast<double>(p0) + std::trunc(q)));
}

float ReverbUtils::Pos2Log(long p, float lo, float hi, long p0, long p1) {
  const float s = logStep(lo, hi, p0, p1);
  return lo * std::exp(s * static_cast<float>(p - p0));
}

// Rounds to a whole step, clamps and divides by ten: 7.6 becomes 8 and then 0.8, if the limits
// allow 8. The two unnamed arguments have no effect on the result.
float ReverbUtils::ConvVesktoDispLog(float v, float, float, short nmin, short nmax) {
  return static_cast<float>(clampTo<short>(truncate16(v + 0.5), nmin, nmax)) / 10.0f;
}

float ReverbUtils::ConvDisptoVeskExp(float v, float lo, float hi, short nmin, short nmax) {
  // The fraction goes before the scaling by ten, so 3.7 becomes 3 and then 30, ahead of the final
  // clamp.
  const short whole = truncate16(clampTo(v, lo, hi));
  return static_cast<float>(clampShort(truncate(whole * 10 + 0.5), nmin, nmax));
}

float ReverbUtils::ConvVesktoDisp_HPF(float v) {
  return tableFrequency(v, kHpfMin, kHpfMax);
}

float ReverbUtils::ConvVesktoDisp_LPF(float v) {
  return tableFrequency(v, kLpfMin, kLpfMax);
}

float ReverbUtils::ConvVesktoDisp_LowFreq(float v) {
  return tableFrequency(v, kLowFreqMin, kLowFreqMax);
}

// Finds the first entry not below hz, then picks the nearer neighbour; this needs an ascending
// table. The negated comparison lets a NaN run to the end and give kFreqMax.
short ReverbUtils::ConvDisptoVesk_Freq(float hz) {
  std::size_t i = 0;
  while (i < _FilterCutoffTable.size() && !(_FilterCutoffTable[i] >= hz)) ++i;
  if (i == 0) return 0;
  if (i == _FilterCutoffTable.size()) return kFreqMax;
  // hz lies nearer to the upper entry on a logarithmic scale when its ratio to it is the larger.
  const bool upper = hz / _FilterCutoffTable[i] > _FilterCutoffTable[i - 1] / hz;
  return static_cast<short>(upper ? i : i - 1);
}

float ReverbUtils::ConvDisptoVesk_HPF(float hz) {
  return clampTo<short>(ConvDisptoVesk_Freq(hz), kHpfMin, kHpfMax);
}

float ReverbUtils::ConvDisptoVesk_LPF(float hz) {
  return clampTo<short>(ConvDisptoVesk_Freq(hz), kLpfMin, kLpfMax);
}

float ReverbUtils::ConvDisptoVesk_LowFreq(float hz) {
  return clampTo<short>(ConvDisptoVesk_Freq(hz), kLowFreqMin, kLowFreqMax);
}

float ReverbUtils::ConvVesktoDisp_InitDly(float v) {
  return static_cast<float>(clampTo<short>(truncate16(v + 0.5), 0, kInitDlyMax)) / 10.0f;
}

// Works in whole milliseconds: 12.7 ms becomes 12 and then 120 tenths, ahead of the final clamp. A
// NaN fails both comparisons and ends as 0 through truncate.
float ReverbUtils::ConvDisptoVesk_InitDly(float ms) {
  std::int64_t whole = 0;  // whole milliseconds
  if (ms < 0.1f)
    whole = 0;
  else if (ms > 125.0f)
    whole = 125;
  else
    whole = truncate(ms);
  return static_cast<float>(clampShort(truncate(static_cast<double>(whole) * 10 + 0.5), 0,
                                       kInitDlyMax));
}

float ReverbUtils::GetActualReverbTime(short type, short roomSize, short rtIndex) {
  // Positive for a room smaller than the type's base size. An unknown type gets 0, which leaves
  // the tabled time unscaled.
  const short d =
      type >= 0 && type <= 2 ? static_cast<short>(kBaseRoomSize[type] - roomSize) : short(0);
  const float table =
      _ReverbTimeTable[static_cast<std::size_t>(clampTo<short>(rtIndex, 0, kReverbTimeMax))];
  const double t = d > 0 ? table * std::pow(kSmallerRoomFactor, d)
                         : table * std::pow(kLargerRoomFactor, -d);
  const float ms = static_cast<float>(t) * 1000.0f;
  // Rounds to whole milliseconds and returns seconds. For a hall of size 28 and a tabled 2 s, 2 *
  // 0.965^2 is 1862.45 ms, so the result is 1.862.
  return static_cast<float>(static_cast<double>(truncate(ms + 0.5)) * 0.001);
}

// Precision falls as the time grows: 0.5 prints as "500ms", 2.5 as "2.50 s" and 12.5 as "12.5 s".
void ReverbUtils::Float2RevTimeStr(float sec, char* out, std::size_t size) {
  if (size == 0) return;
  if (sec < 1.0f)
    std::snprintf(out, size, "%3dms", truncate16(sec * 1000.0f));
  else if (sec < 10.0f)
    std::snprintf(out, size, "%4.2f s", static_cast<double>(sec));
  else
    std::snprintf(out, size, "%4.1f s", static_cast<double>(sec));
}

void ReverbUtils::Float2InitDlyStr(float v, char* out, std::size_t size) {
  if (size == 0) return;
  // Rounds to whole tenths of a millisecond as ConvVesktoDisp_InitDly does, so 5 prints as
  // "0.500ms" and 25 as "2.50ms".
  const auto tenths = clampTo<std::int64_t>(truncate(v + 0.5), 0, kInitDlyMax);
  const double ms = static_cast<double>(static_cast<float>(tenths) / 10.0f);
  if (ms < 1.0)
    std::snprintf(out, size, "%1.3fms", ms);
  else if (ms < 10.0)
    std::snprintf(out, size, "%2.2fms", ms);
  else
    std::snprintf(out, size, "%3.1fms", ms);
}

void ReverbUtils::Float2HPFStr(float v, char* out, std::size_t size) {
  frequencyText(v, kHpfMin, kHpfMax, out, size);
}

void ReverbUtils::Float2LPFStr(float v, char* out, std::size_t size) {
  frequencyText(v, kLpfMin, kLpfMax, out, size);
}

void ReverbUtils::Float2LowFreqStr(float v, char* out, std::size_t size) {
  frequencyText(v, kLowFreqMin, kLowFreqMax, out, size);
}

void ReverbUtils::Float2RatioStr(float v, char* out, std::size_t size) {
  if (size == 0) return;
  std::snprintf(out, size, "%.1f", static_cast<double>(truncate16(v) / 10.0f));
}

void ReverbUtils::Float2StrShort(float v, char* out, std::size_t size) {
  if (size == 0) return;
  std::snprintf(out, size, "%d", truncate16(v));
}

void ReverbUtils::Float2MixStr(float v, char* out, std::size_t size) {
  if (size == 0) return;
  // Maps 1 to 0 percent, 64 to 50 and 127 to 100. The fraction is dropped when printing, so 100
  // gives 78.57 and prints as 78.
  const float percent = static_cast<float>(truncate16(v) - 64) / 63.0f * 50.0f + 50.0f;
  std::snprintf(out, size, "%3d", static_cast<int>(truncate(percent)));
}

void ReverbUtils::Float2TypeStr(float v, char* out, std::size_t size) {
  if (size == 0) return;
  const short t = truncate16(v);
  // Any value other than 1 or 2 reads as Hall.
  std::snprintf(out, size, "%s", t == 1 ? "Room" : t == 2 ? "Plate" : "Hall");
}

void ReverbUtils::Float2ApfStr(float v, char* out, std::size_t size) {
  if (size == 0) return;
  // The stored value is offset by 1000 and counts thousandths: 0 prints as -1.000, 1000 as 0.000
  // and 1500 as 0.500.
  std::snprintf(out, size, "%.3f", static_cast<double>((truncate16(v) - 1000) / 1000.0f));
}

void ReverbUtils::Float2ApfDStr(float v, char* out, std::size_t size) {
  if (size == 0) return;
  // The stored value counts hundredths of a millisecond and is rounded first: 1234 prints as
  // "12.34ms".
  std::snprintf(out, size, "%.2fms", static_cast<double>(truncate16(v + 0.5) / 100.0f));
}
