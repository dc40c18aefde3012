// The fader laws, their 256-step scales, the converter tables and the value converters.
#include <array>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include <memory/fader_law.h>
#include <memory/result_codes.h>

#include "libraries/mem_convert.h"

namespace mem {
namespace {

// Checks how fader positions, 0 to 1023, and coarse steps, 0 to 255, translate into each other
// through a level in hundredths of a decibel. Each of the two laws, 10 dB and 0 dB, has a level
// table for positions, one for steps, and an up and a down table that join them by nearest level.
// The tests pin the levels first, then derive the expected up and down tables from them by brute
// force, so a changed level can also make the converter checks fail. The converter functions
// return a result code and hand back the value through a reference.
struct LevelCase {
  uint32_t index;
  int16_t level;
};

TEST(FaderLaw, LevelsAtTheBreakpointsAndBetween) {
  // Position 0 holds the smallest int16_t as its level instead of continuing the curve. Between
  // breakpoints the level climbs evenly: from 423 to 823 it gains 2000 over 400 positions, or 5
  // each, and at that same rate 1022 lies 5 below the top.
  const LevelCase p10[] = {{0, -32768},  {1, -13800}, {2, -13500}, {15, -9600},
                           {16, -9500},  {33, -7800}, {34, -7780}, {223, -4000},
                           {423, -2000}, {823, 0},    {1022, 995}, {1023, 1000}};
  for (auto c : p10) EXPECT_EQ(fad_p10dB[c.index], c.level) << "10 dB position " << c.index;
  const LevelCase p00[] = {{0, -32768},  {1, -13800},  {2, -13600}, {3, -13400},
                           {35, -10200}, {36, -10150}, {83, -7800}, {223, -5000},
                           {423, -3000}, {823, -1000}, {1023, 0}};
  for (auto c : p00) EXPECT_EQ(fad_p00dB[c.index], c.level) << "0 dB position " << c.index;
}

TEST(FaderLaw, LawsRiseStrictlyAboveTheBottom) {
  // The strict rise matters to the nearest-level search: with distinct levels, at most two
  // positions can be equally near. The bound keeps p + 1 inside the table.
  for (uint32_t p = 1; p + 1 < kNumFaderPositions; ++p) {
    EXPECT_LT(fad_p10dB[p], fad_p10dB[p + 1]) << p;
    EXPECT_LT(fad_p00dB[p], fad_p00dB[p + 1]) << p;
  }
}

TEST(FaderLaw, StepLevelsRoundToHundredthsWithAHalfDownwards) {
  // Steps 0 and 1 share the bottom level, so the curve proper begins at step 2. The exact half at
  // step 210 tells this rounding from std::lround, which would turn 62.5 into 63.
  const LevelCase s10[] = {{0, -32768}, {1, -32768}, {2, -9600},
                           {3, -9000},  {4, -8500},  {12, -4917},  // -4916.67
                           {209, 42},                              // 41.67
                           {210, 62},  // 62.5 exactly: the half goes down
                           {207, 0},    {255, 1000}};
  for (auto c : s10) EXPECT_EQ(FaderStepLevel10dB[c.index], c.level) << "10 dB step " << c.index;
  const LevelCase s00[] = {{1, -32768}, {2, -13000},  {3, -12000},  {4, -11722},  // -11722.2
                           {5, -11444}, {105, -3000}, {203, -1000}, {254, -23},   // -22.7
                           {255, 0}};
  for (auto c : s00) EXPECT_EQ(FaderStepLevel00dB[c.index], c.level) << "0 dB step " << c.index;
}

struct ConvCase {
  int32_t in;
  int32_t out;
};

TEST(FaderLaw, ConverterEdgeValues) {
  // Expected values follow from equal levels: step 207 and position 823 both stand for level 0 in
  // the 10 dB law, so each converts to the other.
  const struct {
    const char* name;
    int (*convert)(int32_t, int32_t&);
    std::vector<ConvCase> cases;
  } suites[] = {
      {"up 10 dB",
       mem_upConvertFader10dB,
       {{0, 0}, {1, 0}, {2, 15}, {3, 21}, {207, 823}, {255, 1023}}},
      {"up 0 dB", mem_upConvertFader00dB, {{2, 7}, {3, 17}, {105, 423}, {203, 823}, {255, 1023}}},
      {"down 10 dB", mem_downConvertFader10dB, {{0, 1}, {1, 2}, {823, 207}, {1023, 255}}},
      {"down 0 dB", mem_downConvertFader00dB, {{0, 1}, {423, 105}, {1023, 255}}},
  };
  for (const auto& suite : suites) {
    for (ConvCase c : suite.cases) {
      // No conversion yields -99, so a converter that reports success without writing its result
      // is caught.
      int32_t out = -99;
      EXPECT_EQ(suite.convert(c.in, out), kOk) << suite.name << " " << c.in;
      EXPECT_EQ(out, c.out) << suite.name << " " << c.in;
    }
  }
}

TEST(FaderLaw, ConvertersRefuseValuesOutsideTheirTable) {
  // The first value of each row is the first index past that converter's table. 1023 is a valid
  // position, but not a valid step.
  const struct {
    int (*convert)(int32_t, int32_t&);
    int32_t bad[3];
  } suites[] = {
      {mem_upConvertFader10dB, {256, -1, 1023}},
      {mem_upConvertFader00dB, {256, -1, INT32_MIN}},
      {mem_downConvertFader10dB, {1024, -1, INT32_MAX}},
      {mem_downConvertFader00dB, {1024, -1, 4096}},
  };
  for (const auto& suite : suites) {
    for (int32_t value : suite.bad) {
      int32_t out = 1234;
      EXPECT_EQ(suite.convert(value, out), kOutOfRange) << value;
      // A refused value must leave the output as it was, so a caller keeps what it had.
      EXPECT_EQ(out, 1234) << value;
    }
  }
}

// The choice rule checked by brute force: the up table picks the position nearest to the
// step's level, the down table the step nearest to the position's level; ties go to the higher.
template <size_t From, size_t To, typename Out>
void ExpectNearest(const std::array<Out, From>& table, const std::array<int16_t, From>& fromLevels,
                   const std::array<int16_t, To>& toLevels, size_t fromFirst, size_t toFirst,
                   const char* name) {
  for (size_t i = fromFirst; i < From; ++i) {
    size_t best = toFirst;
    for (size_t j = toFirst; j < To; ++j) {
      // Accepting equality lets the later candidate win: for a level of 15 between 10 and 20, both
      // are 5 away and the higher index stays. The int16_t levels are promoted to int, so 1000
      // minus -32768 gives 33768 without overflow.
      if (std::abs(toLevels[j] - fromLevels[i]) <= std::abs(toLevels[best] - fromLevels[i])) {
        best = j;
      }
    }
    EXPECT_EQ(table[i], best) << name << " " << i;
  }
}

TEST(FaderLaw, TablesPickTheNearestLevelAndTheHigherOfTwo) {
  // The up tables are searched from step 2 because step 1 is a special case: it maps to position
  // 0, while this search, which leaves position 0 out, would give 1.
  ExpectNearest(UpConvertFader10dB, FaderStepLevel10dB, fad_p10dB, 2, 1, "up 10 dB");
  ExpectNearest(UpConvertFader00dB, FaderStepLevel00dB, fad_p00dB, 2, 1, "up 0 dB");
  ExpectNearest(DownConvertFader10dB, fad_p10dB, FaderStepLevel10dB, 1, 2, "down 10 dB");
  ExpectNearest(DownConvertFader00dB, fad_p00dB, FaderStepLevel00dB, 1, 2, "down 0 dB");
  EXPECT_EQ(UpConvertFader10dB[0], 0);
  EXPECT_EQ(UpConvertFader10dB[1], 0);
  EXPECT_EQ(UpConvertFader00dB[1], 0);
  // Position 0 goes to step 1, and the search above starts at step 2, so no position converts to
  // step 0.
  EXPECT_EQ(DownConvertFader00dB[0], 1);
}

TEST(FaderLaw, UpTablesRiseAndDownUndoesUp) {
  const struct {
    const std::array<uint16_t, kNumFaderSteps>& up;
    const std::array<uint8_t, kNumFaderPositions>& down;
  } pairs[] = {{UpConvertFader10dB, DownConvertFader10dB},
               {UpConvertFader00dB, DownConvertFader00dB}};
  for (const auto& pair : pairs) {
    EXPECT_EQ(pair.up[0], 0);
    EXPECT_EQ(pair.up[255], 1023);
    // Starts at 1 because steps 0 and 1 both map to position 0.
    for (uint32_t s = 1; s + 1 < kNumFaderSteps; ++s) EXPECT_LT(pair.up[s], pair.up[s + 1]) << s;
    // Step 0 does not survive the round trip: it goes up to position 0 and comes down as step 1.
    // The opposite trip cannot hold in general, since 1,024 positions share 256 steps.
    for (uint32_t s = 2; s < kNumFaderSteps; ++s) EXPECT_EQ(pair.down[pair.up[s]], s) << s;
  }
}

TEST(ValueConverters, PlugInTargetAndPassThrough) {
  // Target 2 becomes 0, while the other values listed stay as they are, so 0 and 2 cannot be told
  // apart afterwards.
  const ConvCase plugIn[] = {{2, 0}, {0, 0}, {1, 1}, {3, 3}, {255, 255}};
  for (ConvCase c : plugIn) {
    int32_t out = -1;
    EXPECT_EQ(convertPlugInTarget(c.in, out), kOk);
    EXPECT_EQ(out, c.out) << c.in;
  }
  // A negative number and one above 16 bits show that the value passes through at full width.
  for (int32_t value : {0, 2, -5, 70000}) {
    int32_t out = -1;
    EXPECT_EQ(noNeedToConvert(value, out), kOk);
    EXPECT_EQ(out, value);
  }
  // Every converter of the conversion suites has the one shape.
  const ConvertProc procs[] = {noNeedToConvert, convertPlugInTarget, mem_upConvertFader10dB,
                               mem_upConvertFader00dB};
  int32_t out = 0;
  EXPECT_EQ(procs[2](207, out), kOk);
  EXPECT_EQ(out, 823);
}

TEST(ValueConverters, IndStringIsEightBlanksWhateverTheIndex) {
  for (uint32_t index : {0u, 1u, 415u, 0xFFFFFFFFu}) {
    // Eight blanks and the terminator fill nine bytes; the tenth is a guard that must keep its
    // 'x'. The filling also exposes a missing terminator, because the string would then run on
    // into an 'x'.
    char buffer[10];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(GetIndString(index, buffer), kOk);
    EXPECT_STREQ(buffer, "        ");
    EXPECT_EQ(buffer[9], 'x');
  }
}

}  // namespace
}  // namespace mem
