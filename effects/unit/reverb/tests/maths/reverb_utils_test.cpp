// The scales and texts of the reverb parameters.
#include "reverb_utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

using U = ReverbUtils;

TEST(ReverbUtils, ActualReverbTimeScalesTheTableByTheRoomSize) {
  struct Case {
    short type, roomSize, index;
    float seconds;
  };
  // The 3.5 % steps compound: thirty steps below the hall's base give 2.9 * 0.965^30 = 0.9959,
  // hence 0.996, where a linear 30 * 3.5 % would go below zero. The product is rounded, not cut,
  // to milliseconds: 2.7985 becomes 2.799.
  const Case cases[] = {
      {0, 30, 26, 2.9f},    // each type at its base room size: the table value
      {1, 19, 2, 0.5f},     //
      {2, 15, 25, 2.8f},    //
      {0, 29, 26, 2.799f},  // 2.9 * 0.965 in whole milliseconds
      {0, 31, 26, 3.002f},  // 2.9 * 1.035
      {0, 0, 26, 0.996f},   // thirty steps smaller
      {2, 14, 25, 2.702f},  // the plate one step smaller: 2.8 * 0.965
      {7, 0, 26, 2.9f},     // an unknown type is not scaled
      {0, 30, -4, 0.3f},    // the index is held to the table
      {0, 30, 300, 30.0f},  //
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(U::GetActualReverbTime(c.type, c.roomSize, c.index), c.seconds)
        << "type " << c.type << " room " << c.roomSize << " index " << c.index;
}

TEST(ReverbUtils, FrequenciesGoToTheNearestEntryByRatio) {
  struct Case {
    float hz;
    short index;
  };
  // These inputs sit beside the switching points. Between the entries 20 and 22 Hz the switch lies
  // at sqrt(20 * 22) = 20.98 Hz, so 20.9 gives 0 and 21.0 gives 1. A linear comparison would see a
  // tie at 21 and answer 0.
  const Case cases[] = {
      {20.0f, 0},  {5.0f, 0},     {21.0f, 1},  // 21/22 is greater than 20/21
      {20.9f, 0},  {30000.0f, 60}, {1000.0f, 34}, {1049.0f, 35}, {1048.0f, 34},
  };
  for (const Case& c : cases) EXPECT_EQ(U::ConvDisptoVesk_Freq(c.hz), c.index) << c.hz << " Hz";
  // An entry must find its own index, so a knob set from a displayed frequency keeps its value.
  // This also needs the table to hold no two equal neighbours.
  for (short i = 0; i <= 60; ++i)
    EXPECT_EQ(U::ConvDisptoVesk_Freq(_FilterCutoffTable[std::size_t(i)]), i) << "entry " << i;

  // The nearest index is found first and then held to the parameter's own range: 20 kHz is entry
  // 60, but the high-pass stops at 52, and 10 Hz is entry 0, but the low frequency starts at 1.
  EXPECT_EQ(U::ConvDisptoVesk_HPF(20000.0f), 52.0f);
  EXPECT_EQ(U::ConvDisptoVesk_LPF(100.0f), 34.0f);
  EXPECT_EQ(U::ConvDisptoVesk_LowFreq(10.0f), 1.0f);
  EXPECT_EQ(U::ConvDisptoVesk_LowFreq(20000.0f), 59.0f);
  // In this direction the parameter is held before the lookup, so 60 reads entry 52 for the
  // high-pass and -3 reads entry 1 for the low frequency.
  EXPECT_EQ(U::ConvVesktoDisp_HPF(60.0f), 8000.0f);
  EXPECT_EQ(U::ConvVesktoDisp_LPF(0.0f), 1000.0f);
  EXPECT_EQ(U::ConvVesktoDisp_LowFreq(-3.0f), 22.0f);
  EXPECT_EQ(U::ConvVesktoDisp_LowFreq(60.0f), 18000.0f);
}

TEST(ReverbUtils, InitialDelayCountsWholeMilliseconds) {
  struct Case {
    float ms, tenths;
  };
  const Case toTenths[] = {{12.9f, 120},    {0.05f, 0},      {0.5f, 0},   {1.0f, 10},
                           {122.5f, 1220},  {125.0f, 1250},  {200.0f, 1250}, {-3.0f, 0}};
  for (const Case& c : toTenths) EXPECT_EQ(U::ConvDisptoVesk_InitDly(c.ms), c.tenths) << c.ms;
  // The same struct read the other way: tenths is now the input and ms the expected result. This
  // direction keeps fractions, so the two are not inverses: 5 tenths give 0.5 ms, which the table
  // above turns back into 0.
  const Case toMs[] = {{20.0f, 200}, {0.0f, -5}, {125.0f, 2000}, {0.5f, 5}};
  for (const Case& c : toMs) EXPECT_FLOAT_EQ(U::ConvVesktoDisp_InitDly(c.tenths), c.ms) << c.tenths;
}

TEST(ReverbUtils, LogarithmicAxisMapsBothWays) {
  EXPECT_EQ(U::Log2Pos(20.0f, 20.0f, 20000.0f, 39, 129), 39);
  // The quotient is truncated, so the top of the axis reaches 129 only if the float rate does not
  // come out slightly too large; otherwise the answer would be 128.
  EXPECT_EQ(U::Log2Pos(20000.0f, 20.0f, 20000.0f, 39, 129), 129);
  // ln(5) / ln(1000) * 90 = 20.97, cut to 20, gives 39 + 20 = 59; rounding would give 60.
  EXPECT_EQ(U::Log2Pos(100.0f, 20.0f, 20000.0f, 39, 129), 59);
  EXPECT_FLOAT_EQ(U::Pos2Log(39, 20.0f, 20000.0f, 39, 129), 20.0f);
  EXPECT_NEAR(U::Pos2Log(129, 20.0f, 20000.0f, 39, 129), 20000.0f, 1.0f);
  for (float f : _FilterCutoffTable) {
    // A reversed axis is the mirror of the forward one, so that a diagonal track stays diagonal.
    const long forward = U::Log2Pos(f, 20.0f, 20000.0f, 36, 126) - 36;
    // This holds because truncation goes toward zero on both sides: 100 Hz is 20 positions from
    // either start, 105 on the reversed axis. Rounding down would turn -20.97 into -21 and shift
    // the mirror by one.
    EXPECT_EQ(U::Log2Pos(f, 20.0f, 20000.0f, 125, 35), 125 - forward) << f;
    // Back from the position: at most one position's worth (7.7 %) below the frequency.
    const float back = U::Pos2Log(forward, 20.0f, 20000.0f, 0, 90);
    // The small factor allows for float error where a frequency falls exactly on a position. The
    // lower bound below is just wider than one position, a factor of 1000^(1/90) = 1.0798.
    EXPECT_LE(back, f * 1.0001f) << f;
    EXPECT_GT(back, f / 1.08f) << f;
  }
}

TEST(ReverbUtils, LinearAxisRoundsHalvesAwayFromZero) {
  EXPECT_EQ(U::Float2Pos(0.5f, 0.0f, 1.0f, 0, 1), 1);
  // Positions are not held to p0..p1: a value below lo lands before the axis.
  EXPECT_EQ(U::Float2Pos(-0.5f, 0.0f, 1.0f, 0, 1), -1);
  EXPECT_EQ(U::Float2Pos(250.0f, 0.0f, 500.0f, 36, 316), 176);
  EXPECT_FLOAT_EQ(U::Pos2Float(176, 0.0f, 500.0f, 36, 316), 250.0f);
  // An axis without a span answers an end, never an undefined conversion.
  EXPECT_EQ(U::Float2Pos(1.0f, 2.0f, 2.0f, 0, 10), std::numeric_limits<long>::min());
}

TEST(ReverbUtils, TenthsConversions) {
  // 124.6 becomes 125, is clamped to 100 and read as tenths. The zeros for lo and hi would force
  // the result to 0 if they were used.
  EXPECT_FLOAT_EQ(U::ConvVesktoDispLog(124.6f, 0.0f, 0.0f, 0, 100), 10.0f);
  EXPECT_FLOAT_EQ(U::ConvVesktoDispLog(55.4f, 0.0f, 0.0f, 0, 100), 5.5f);
  EXPECT_FLOAT_EQ(U::ConvVesktoDispLog(55.6f, 0.0f, 0.0f, 0, 100), 5.6f) << "to the nearest";
  // The fraction is lost before the scaling: 5.9 becomes 5 and then 50, not 59. In the next case
  // 30 is held to 10, giving 100, and nmax cuts that to 80.
  EXPECT_FLOAT_EQ(U::ConvDisptoVeskExp(5.9f, 1.0f, 10.0f, 0, 100), 50.0f);
  EXPECT_FLOAT_EQ(U::ConvDisptoVeskExp(30.0f, 1.0f, 10.0f, 0, 80), 80.0f);
}

// Toward zero, and held to the 64-bit range at its ends; not a number gives 0.
TEST(ReverbUtils, TruncateHoldsToTheRange) {
  using L = std::numeric_limits<std::int64_t>;
  // One above the largest int64, which a double cannot represent, so a bound check must already
  // hold this value itself. Its negative is exactly the smallest int64.
  const double end = 9223372036854775808.0;  // 2^63
  struct Case {
    double v;
    std::int64_t want;
  };
  const Case cases[] = {{2.9, 2},      {-2.9, -2},     {end, L::max()}, {1.0e30, L::max()},
                        {-end, L::min()}, {-1.0e30, L::min()},
                        {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_EQ(U::truncate(c.v), c.want) << c.v;
}

using Formatter = void (*)(float, char*, std::size_t);

// The buffer must stay a local array, since sizeof of a pointer would pass the wrong size. The
// returned string is a copy that ends at the formatter's NUL.
std::string text(Formatter f, float v) {
  char buffer[U::kTextSize];
  f(v, buffer, sizeof buffer);
  return buffer;
}

TEST(ReverbUtils, FormattersWriteTheKnobTexts) {
  struct Case {
    const char* formatter;
    Formatter f;
    float v;
    const char* text;
  };
  // The mix texts agree with (v - 1) * 100 / 126, truncated: 32 gives 24.6 and shows 24, 64 gives
  // exactly 50, and 127 gives 100. The leading spaces are part of the expected texts and pad the
  // number's width.
  const Case cases[] = {
      {"RevTime", U::Float2RevTimeStr, 0.5f, "500ms"},
      {"RevTime", U::Float2RevTimeStr, 0.05f, " 50ms"},
      {"RevTime", U::Float2RevTimeStr, 1.0f, "1.00 s"},
      {"RevTime", U::Float2RevTimeStr, 2.9f, "2.90 s"},
      {"RevTime", U::Float2RevTimeStr, 10.0f, "10.0 s"},
      {"RevTime", U::Float2RevTimeStr, 12.0f, "12.0 s"},
      {"InitDly", U::Float2InitDlyStr, 5.0f, "0.500ms"},
      {"InitDly", U::Float2InitDlyStr, 10.0f, "1.00ms"},
      {"InitDly", U::Float2InitDlyStr, 14.6f, "1.50ms"},  // to the nearest tenth
      {"InitDly", U::Float2InitDlyStr, 15.0f, "1.50ms"},
      {"InitDly", U::Float2InitDlyStr, 100.0f, "10.0ms"},
      {"InitDly", U::Float2InitDlyStr, 200.0f, "20.0ms"},
      {"InitDly", U::Float2InitDlyStr, 5000.0f, "125.0ms"},
      {"HPF", U::Float2HPFStr, 0.0f, "  20Hz"},
      {"HPF", U::Float2HPFStr, 34.0f, "1.0kHz"},
      {"HPF", U::Float2HPFStr, 54.0f, "8.0kHz"},  // held to 52
      {"LPF", U::Float2LPFStr, 60.0f, " 20kHz"},
      {"LPF", U::Float2LPFStr, 54.0f, " 10kHz"},
      {"LPF", U::Float2LPFStr, 53.0f, "9.0kHz"},
      {"LPF", U::Float2LPFStr, 0.0f, "1.0kHz"},  // held to 34
      {"LowFreq", U::Float2LowFreqStr, 32.0f, " 800Hz"},
      {"Ratio", U::Float2RatioStr, 7.0f, "0.7"},
      {"Ratio", U::Float2RatioStr, 14.0f, "1.4"},
      {"Short", U::Float2StrShort, 31.9f, "31"},
      {"Mix", U::Float2MixStr, 1.0f, "  0"},
      {"Mix", U::Float2MixStr, 32.0f, " 24"},
      {"Mix", U::Float2MixStr, 64.0f, " 50"},
      {"Mix", U::Float2MixStr, 127.0f, "100"},
      {"Type", U::Float2TypeStr, 1.0f, "Room"},
      {"Type", U::Float2TypeStr, 2.0f, "Plate"},
      {"Type", U::Float2TypeStr, 0.0f, "Hall"},
      {"Type", U::Float2TypeStr, 9.0f, "Hall"},
      {"Apf", U::Float2ApfStr, 1250.0f, "0.250"},
      {"ApfD", U::Float2ApfDStr, 1234.0f, "12.34ms"},
      {"ApfD", U::Float2ApfDStr, 1234.6f, "12.35ms"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.f, c.v), c.text) << c.formatter << " " << c.v;
}

TEST(ReverbUtils, FormattersStayInsideTheirBuffer) {
  // A new formatter must be added to this list by hand to be covered by both loops. The first loop
  // counts in int because a short could not pass its own maximum to end it.
  const Formatter all[] = {U::Float2RevTimeStr, U::Float2InitDlyStr, U::Float2HPFStr,
                           U::Float2LPFStr,     U::Float2LowFreqStr, U::Float2RatioStr,
                           U::Float2StrShort,   U::Float2MixStr,     U::Float2TypeStr,
                           U::Float2ApfStr,     U::Float2ApfDStr};
  // Every 16-bit argument gives at most nine characters.
  for (Formatter f : all)
    for (int v = std::numeric_limits<short>::min(); v <= std::numeric_limits<short>::max(); ++v)
      ASSERT_LE(text(f, float(v)).size(), 9u) << v;
  // A short buffer gets the text's start, a buffer of no size nothing; nothing past either.
  for (Formatter f : all) {
    char buffer[8];
    // The filler shows any stray write, and it makes strlen run past 3 if the terminator is
    // missing from the first four bytes.
    std::memset(buffer, '#', sizeof buffer);
    f(12345.0f, buffer, 4);
    EXPECT_LE(std::strlen(buffer), 3u);
    EXPECT_EQ(buffer[4], '#');
    // Byte 5 still holds the filler, so even a lone terminator written for size 0 would show.
    f(12345.0f, buffer + 5, 0);
    EXPECT_EQ(buffer[5], '#');
  }
  // A huge float is cut, not written past the buffer.
  char big[U::kTextSize];
  // In seconds this number needs some thirty digits, so the text fills the buffer: 15 characters
  // and the NUL.
  U::Float2RevTimeStr(1.0e30f, big, sizeof big);
  EXPECT_EQ(std::strlen(big), U::kTextSize - 1);
}

}  // namespace
