// ReverbUtils: the scales of the branded reverbs' parameters, shared by the shape model, the
// graph and its knobs. Three kinds of number meet here: the parameter value as the graph keeps
// it (an index into one of the two tables, or a count of tenths), the physical value (seconds,
// milliseconds, hertz) and a screen position along a linear or logarithmic axis. The text
// formatters write the short value texts of the knobs.
//
// Pure computation on the arguments and the two tables: no state, no allocation, no locks; any
// thread. Every conversion of a float to an integer truncates toward zero and holds values past
// the integer's range at its ends (a value that is not a number gives 0), so no argument leads to
// an undefined conversion. "Truncated to 16 bits" takes that integer as a signed 16-bit value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The reverb times in seconds, by the reverb-time parameter 0-69.
extern const std::array<float, 70> _ReverbTimeTable;
// The filter frequencies in Hz, by the frequency parameters 0-60 (20 Hz to 20 kHz).
extern const std::array<float, 61> _FilterCutoffTable;

class ReverbUtils {
 public:
  // The ranges of the parameters that index the tables or count tenths.
  static constexpr short kReverbTimeMax = 69;
  static constexpr short kHpfMin = 0, kHpfMax = 52;
  static constexpr short kLpfMin = 34, kLpfMax = 60;
  static constexpr short kLowFreqMin = 1, kLowFreqMax = 59;
  static constexpr short kFreqMax = 60;
  static constexpr short kInitDlyMax = 1250;  // tenths of a millisecond
  // The buffer size every caller of a text formatter provides; no text is longer.
  static constexpr std::size_t kTextSize = 16;

  // Linear axis: value lo at position p0, hi at p1. Float2Pos rounds halves away from zero.
  static long Float2Pos(float v, float lo, float hi, long p0, long p1);
  static float Pos2Float(long p, float lo, float hi, long p0, long p1);
  // Logarithmic axis: p0 + ln(v / lo) / s, s = ln(hi / lo) / (p1 - p0) held as a float; the
  // quotient is truncated, so a reversed axis (p1 < p0) mirrors the forward one exactly.
  static long Log2Pos(float v, float lo, float hi, long p0, long p1);
  static float Pos2Log(long p, float lo, float hi, long p0, long p1);

  // (v + 0.5) truncated to 16 bits, clamped to nmin..nmax, in tenths (lo and hi take no part).
  static float ConvVesktoDispLog(float v, float lo, float hi, short nmin, short nmax);
  // v clamped to lo..hi and truncated to 16 bits, then (that * 10 + 0.5) truncated and clamped
  // to nmin..nmax.
  static float ConvDisptoVeskExp(float v, float lo, float hi, short nmin, short nmax);

  // The table frequency of a parameter value, the value clamped to the parameter's range.
  static float ConvVesktoDisp_HPF(float v);
  static float ConvVesktoDisp_LPF(float v);
  static float ConvVesktoDisp_LowFreq(float v);
  // The index of the table entry nearest to hz on a logarithmic scale: 0 at or below 20 Hz, 60
  // above 20 kHz; a tie goes to the lower entry.
  static short ConvDisptoVesk_Freq(float hz);
  static float ConvDisptoVesk_HPF(float hz);
  static float ConvDisptoVesk_LPF(float hz);
  static float ConvDisptoVesk_LowFreq(float hz);

  // Initial delay: tenths of a millisecond to milliseconds, and milliseconds to tenths counted
  // in whole milliseconds (below 0.1 ms gives 0, above 125 ms counts as 125).
  static float ConvVesktoDisp_InitDly(float v);
  static float ConvDisptoVesk_InitDly(float ms);

  // The reverb time in seconds, in whole milliseconds, of a table entry scaled by the room size:
  // 3.5 % per step away from the type's base room size (30 hall, 19 room, 15 plate; a type other
  // than 0-2 is not scaled). The index is held to 0-69.
  static float GetActualReverbTime(short type, short roomSize, short rtIndex);

  // The text formatters: each writes at most size bytes, NUL-terminated (nothing when size is
  // 0), cutting a longer text. Every text of a 16-bit argument fits kTextSize.
  static void Float2RevTimeStr(float sec, char* out, std::size_t size);
  static void Float2InitDlyStr(float v, char* out, std::size_t size);
  static void Float2HPFStr(float v, char* out, std::size_t size);
  static void Float2LPFStr(float v, char* out, std::size_t size);
  static void Float2LowFreqStr(float v, char* out, std::size_t size);
  static void Float2RatioStr(float v, char* out, std::size_t size);
  static void Float2StrShort(float v, char* out, std::size_t size);
  static void Float2MixStr(float v, char* out, std::size_t size);
  static void Float2TypeStr(float v, char* out, std::size_t size);
  static void Float2ApfStr(float v, char* out, std::size_t size);
  static void Float2ApfDStr(float v, char* out, std::size_t size);

  // Truncation toward zero, held at the ends of the range of int64 (not a number gives 0), and
  // the same taken as a signed 16-bit value.
  static std::int64_t truncate(double v);
  static short truncate16(double v);
};

// The signature of a text formatter, as the knobs hold it.
using ReverbTextFormatter = void (*)(float, char*, std::size_t);
