// The phaser editors' value texts: every lookup function over every value of its table and just
// past it, the formula tables against an independent printf of their formulas, the rate tables'
// shape.
#include "phaser_tables.h"

#include <QString>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace modulation {
namespace {

using Lookup = bool (*)(QString&, int);
// Put into the text before a lookup, so that a refused value can be seen to have left the caller's
// text alone.
constexpr char kUntouched[] = "untouched";

// The text a 5-wide lookup shows for a number printed with two decimals.
QString fiveWide(double v) {
  // "1.00" has four characters and gets a leading space, while "10.00" already has five and stays
  // as it is.
  const QString text = QString::asprintf("%.2f", v);
  return text.size() == 4 ? QLatin1Char(' ') + text : text;
}

// One lookup with the size of its table and a function that works out each text afresh, so a wrong
// table entry cannot confirm itself.
struct FormulaCase {
  const char* name;
  Lookup lookup;
  int size;
  QString (*expected)(int value);  // the text of each value in the table
};

// Runs in a straight line from 1 to 10: value 0 gives " 1.00", 125 gives " 5.50" and 250 gives
// "10.00".
QString depthText(int v) {
  return fiveWide(1 + 9.0 * v / 250);
}
QString zeroToTenText(int v) {
  return fiveWide(0.04 * v);
}
// Value 0 is the sync position and has no rate. From 1 on the rate is exponential, ten times
// higher every 125 steps: 1 gives 0.100, 126 gives 1.000 and 251 gives 10.00. Dropping to two
// decimals at 10 keeps the text five characters wide.
QString speedText(int v) {
  if (v == 0) return QStringLiteral("SYNC ON");
  const double hz = 0.1 * std::pow(10.0, 2.0 * (v - 1) / 250);
  return hz < 10 ? QString::asprintf("%.3f", hz) : QString::asprintf("%.2f", hz);
}

TEST(PhaserTables, FormulaTablesOverEveryValueAndPastTheirEnds) {
  const FormulaCase cases[] = {
      {"dual phaser depth", DepthLookupFunc, kLevelTableSize, depthText},
      {"dual phaser feedback", FeedbackLookupFunc, kLevelTableSize, zeroToTenText},
      {"vintage manual, depth, feedback, colour", Manual_Depth_Feedback_Color_LookupFunc,
       kLevelTableSize, zeroToTenText},
      {"vintage speed", Speed_LookupFunc, kRateTableSize, speedText},
      {"single phaser speed", SpeedLookupFunc, kRateTableSize, speedText},
  };
  for (const FormulaCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int v = 0; v < c.size; ++v) {
      QString text = QLatin1String(kUntouched);
      ASSERT_TRUE(c.lookup(text, v)) << v;
      EXPECT_EQ(text.toStdString(), c.expected(v).toStdString()) << "value " << v;
    }
    // The first index past the table is c.size itself. The two extremes of int show that the range
    // check holds far from the table too.
    for (int v : {-1, c.size, c.size + 1, INT_MIN, INT_MAX}) {
      QString text = QLatin1String(kUntouched);
      EXPECT_FALSE(c.lookup(text, v)) << v;
      EXPECT_EQ(text, QLatin1String(kUntouched)) << "the text stays as it was for " << v;
    }
  }
}

// Fixed texts, written out by hand, for the first and last values and the change from 9.817 to
// 10.00, independent of the formulas above.
TEST(PhaserTables, TheEdgesTheEditorsShow) {
  const struct {
    Lookup lookup;
    int value;
    const char* text;
  } cases[] = {
      {DepthLookupFunc, 0, " 1.00"},       {DepthLookupFunc, 250, "10.00"},
      {FeedbackLookupFunc, 1, " 0.04"},    {Lfo1RateLookupFunc, 0, "SYNC ON"},
      {Lfo1RateLookupFunc, 1, "0.067"},    {Lfo1RateLookupFunc, 251, "20.00"},
      {Lfo2RateLookupFunc, 1, "0.111"},    {Lfo2RateLookupFunc, 251, "20.00"},
      {Speed_LookupFunc, 126, "1.000"},    {Speed_LookupFunc, 250, "9.817"},
      {Speed_LookupFunc, 251, "10.00"},    {Manual_Depth_Feedback_Color_LookupFunc, 0, " 0.00"},
      {SpeedLookupFunc, 1, "0.100"},       {SpeedLookupFunc, 0, "SYNC ON"},
  };
  for (const auto& c : cases) {
    QString text;
    ASSERT_TRUE(c.lookup(text, c.value)) << c.text;
    EXPECT_EQ(text, QLatin1String(c.text));
  }
}

// The LFO tables are checked for their shape instead of against a formula: rising, evenly wide,
// and reaching 10 at a known index.
TEST(PhaserTables, RateTablesRiseFiveCharactersWideAndReachTenWhereTheyShould) {
  const struct {
    const char* name;
    Lookup lookup;
    const char* const* table;
    int firstAtTen;
  } cases[] = {
      {"LFO 1", Lfo1RateLookupFunc, kLfo1RateTexts, 206},
      {"LFO 2", Lfo2RateLookupFunc, kLfo2RateTexts, 202},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.table[0], "SYNC ON");
    double before = 0;
    int firstAtTen = -1;
    // Starts at 1 because entry 0 is the sync text, which is neither five characters long nor a
    // number.
    for (int v = 1; v < kRateTableSize; ++v) {
      const std::string entry = c.table[v];
      ASSERT_EQ(entry.size(), 5u) << v;
      const double hz = std::stod(entry);
      // Since before starts at 0, this also requires the first rate to be above zero. Two equal
      // neighbours fail.
      EXPECT_GT(hz, before) << "value " << v << " rises";
      // Three decimals below 10, two from 10 up.
      EXPECT_EQ(entry.find('.'), hz < 10 ? 1u : 2u) << entry;
      // Keeps the first index at 10 or above. It stays -1 if the table does not get there, which
      // then fails the comparison after the loop.
      if (hz >= 10 && firstAtTen < 0) firstAtTen = v;
      before = hz;
      QString text;
      ASSERT_TRUE(c.lookup(text, v));
      EXPECT_EQ(text.toStdString(), entry);
    }
    EXPECT_EQ(firstAtTen, c.firstAtTen);
    for (int v : {-1, kRateTableSize, INT_MIN}) {
      QString text = QLatin1String(kUntouched);
      EXPECT_FALSE(c.lookup(text, v)) << v;
      EXPECT_EQ(text, QLatin1String(kUntouched));
    }
  }
}

TEST(PhaserTables, TheTableReadersRefuseANullTableAndPadOnlyFourCharacters) {
  // One entry each of three, four, five and seven characters, so that padding by any rule other
  // than "exactly four" shows up.
  const char* const table[] = {"1.5", "2.00", "10.00", "SYNC ON"};
  for (auto reader : {GetDualPhaserTableValue, GetVintagePhaserTableValue}) {
    QString text = QLatin1String(kUntouched);
    EXPECT_FALSE(reader(text, 0, nullptr, 4));
    // Index 4 is the first one past a table of four. Both refusals use the same text, which is
    // checked once after them.
    EXPECT_FALSE(reader(text, 4, table, 4));
    EXPECT_EQ(text, QLatin1String(kUntouched));
    const char* expected[] = {"1.5", " 2.00", "10.00", "SYNC ON"};
    for (int v = 0; v < 4; ++v) {
      ASSERT_TRUE(reader(text, v, table, 4));
      EXPECT_EQ(text, QLatin1String(expected[v]));
    }
  }
}

}  // namespace
}  // namespace modulation
