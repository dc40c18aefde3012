// The field rotation editor's value texts: what a typed text selects, what each value reads.
#include "frot_values.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace frotvalues;

// The tests take the editor's value texts in both directions: setup functions turn a typed text
// into a value, lookup functions turn a value into its text. Tables of cases cover the edges of
// each, and the ratios are also sent through both and back. A refused text or value must leave the
// output argument as it was.
struct TypedCase {
  bool (*setup)(QString&, int&);
  const char* typed;
  bool taken;
  int value;
};

TEST(FrotValues, TypedTextsSelectTheLargestEntryNotAboveThem) {
  // "5.7" gives step index 2 because index 3 stands for 6. Numbers below the first entry give 0
  // and numbers above the last give the last index. A distance is not held to its table: "7.9"
  // loses its fraction, and a huge number stops at 1000000000.
  const TypedCase cases[] = {
      {degStepSetupFunc, "7", true, 3},        {degStepSetupFunc, "6", true, 3},
      {degStepSetupFunc, "0.5", true, 0},      {degStepSetupFunc, "-20", true, 0},
      {degStepSetupFunc, "500", true, 10},     {degStepSetupFunc, "45.9", true, 7},
      {degStepSetupFunc, "5.7", true, 2},
      {degStepSetupFunc, "abc", false, -1},    {degStepSetupFunc, "", false, -1},
      {degStepSetupFunc, " 30 ", true, 6},     {degStepSetupFunc, "-", true, 0},
      {degStepSetupFunc, "99999999999999999999", true, 10},
      {rratioSetupFunc, "1.3", true, 11},      {rratioSetupFunc, "0.05", true, 0},
      {rratioSetupFunc, "20", true, 18},       {rratioSetupFunc, "1.11", true, 10},
      {rratioSetupFunc, "10", true, 18},       {rratioSetupFunc, "0.999", true, 8},
      {rratioSetupFunc, "9999", true, 18},    {rratioSetupFunc, "x1", false, -1},
      {distanceSetupFunc, "off", true, 0},     {distanceSetupFunc, "O", true, 0},
      {distanceSetupFunc, "7.9", true, 7},     {distanceSetupFunc, "12", true, 12},
      {distanceSetupFunc, "ten", false, -1},   {distanceSetupFunc, "99999999999999999999", true, 1000000000},
  };
  for (const TypedCase& c : cases) {
    QString typed = QString::fromLatin1(c.typed);
    // No accepted case yields -1, so finding it afterwards shows that a refused text left the
    // value alone.
    int value = -1;
    EXPECT_EQ(c.setup(typed, value), c.taken) << c.typed;
    EXPECT_EQ(value, c.value) << c.typed;
  }
}

TEST(FrotValues, EveryRatioReadsBackAsItsOwnIndex) {
  for (int i = 0; i < kRratioCount; ++i) {
    QString text;
    ASSERT_TRUE(rratioLookupFunc(text, i));
    int back = -1;
    ASSERT_TRUE(rratioSetupFunc(text, back)) << text.toStdString();
    EXPECT_EQ(back, i) << text.toStdString();
    // Choosing the largest entry not above a typed number relies on the ratios rising strictly.
    // Index 0 has no entry before it to compare with.
    if (i > 0) {
      EXPECT_GT(std::atof(rratioTable[i]), std::atof(rratioTable[i - 1]));
    }
  }
}

TEST(FrotValues, LookupsReadTheirTablesAndRefuseValuesOutsideThem) {
  struct Case {
    bool (*lookup)(QString&, int);
    int value;
    const char* text;  // null: refused, the text left as it was
  };
  // Speeds read as the value less 64, with a plus sign above zero: 127 gives "+63", 64 gives "0",
  // 0 gives "-64".
  const Case cases[] = {
      {degStepLookupFunc, 0, "1"},     {degStepLookupFunc, 10, "120"}, {degStepLookupFunc, 11, nullptr},
      {degStepLookupFunc, -1, nullptr}, {distanceLookupFunc, 0, "OFF"}, {distanceLookupFunc, 10, "10"},
      {distanceLookupFunc, 11, nullptr}, {rratioLookupFunc, 18, "10.0"}, {rratioLookupFunc, 19, nullptr},
      {speedLookupFunc, 64, "0"},      {speedLookupFunc, 0, "-64"},    {speedLookupFunc, 127, "+63"},
      {speedLookupFunc, 65, "+1"},
  };
  for (const Case& c : cases) {
    QString text = QStringLiteral("before");
    EXPECT_EQ(c.lookup(text, c.value), c.text != nullptr) << c.value;
    EXPECT_EQ(text, c.text ? QLatin1String(c.text) : QLatin1String("before")) << c.value;
  }
}

// A page step is not a fixed multiple of the step: 6 goes with 60, but 120 with 240. An index
// outside 0 to 10 gives a step of 0.
TEST(FrotValues, StepsAndPageStepsByIndex) {
  EXPECT_EQ(degreeStep(3), 6);
  EXPECT_EQ(degreePageStep(3), 60);
  EXPECT_EQ(degreeStep(10), 120);
  EXPECT_EQ(degreePageStep(10), 240);
  EXPECT_EQ(degreeStep(11), 0);
  EXPECT_EQ(degreeStep(-1), 0);
}

}  // namespace
