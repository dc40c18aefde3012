// The auto doppler's speed in km/h, m/s and mph: the texts, the nearest entry of a typed speed,
// and the round trip of every entry in every unit.
#include "doppler_speed_units.h"

#include <effectcontrols/atdp_mem_proxy.h>

#include <gtest/gtest.h>

namespace {

using modulation::kSpeedSteps;

// One row of the table that lets the tests put km/h, m/s and mph through the same checks. lookup
// writes the text of an entry, setup turns a typed text back into an entry, and both return false
// to refuse their input.
struct Unit {
  const char* name;
  bool (*lookup)(QString&, int);
  bool (*setup)(QString&, int&);
  // The round trip test takes this as the upper limit for the longest text of the unit. The last
  // entry fills it exactly in all three units: 1000, 277.78 and 621.4.
  int editLength;
};
// The order matters: the tests pick rows by index, with 0 for km/h, 1 for m/s and 2 for mph.
const Unit kUnits[] = {
    {"km/h", modulation::SPEEDLookupFuncKmH, modulation::SPEEDSetupFuncKmH, 4},
    {"m/s", modulation::SPEEDLookupFuncMSec, modulation::SPEEDSetupFuncMSec, 6},
    {"mph", modulation::SPEEDLookupFuncMph, modulation::SPEEDSetupFuncMph, 5},
};

}  // namespace

TEST(DopplerSpeedUnits, TextsOfAnEntry) {
  struct Case { int value; const char* kmh; const char* ms; const char* mph; };
  const Case cases[] = {{61, "100", "27.78", "62.1"}, {0, "3", "0.83", "1.9"},
                        {1, "4", "1.11", "2.5"},      {127, "1000", "277.78", "621.4"}};
  for (auto c : cases) {
    const char* expected[] = {c.kmh, c.ms, c.mph};
    for (int u = 0; u < 3; ++u) {
      QString text;
      ASSERT_TRUE(kUnits[u].lookup(text, c.value));
      EXPECT_EQ(text.toStdString(), expected[u]) << kUnits[u].name << " " << c.value;
    }
  }
  for (const Unit& u : kUnits) {
    // 127 is the last entry, so 128 is the first index past it. A refused lookup must leave the
    // text it was given as it was.
    for (int outside : {128, -1, 1000}) {
      QString text = QStringLiteral("kept");
      EXPECT_FALSE(u.lookup(text, outside)) << u.name;
      EXPECT_EQ(text, QStringLiteral("kept"));
    }
  }
}

TEST(DopplerSpeedUnits, TypedSpeedTakesTheNearestEntry) {
  struct Case { int unit; const char* typed; int value; };
  const Case cases[] = {
      {0, "101", 61},   {0, "101.5", 62}, {0, "100", 61}, {0, "0", 0},     {0, "-5", 0},
      {0, "5000", 127}, {1, "27.8", 61},  {1, "0.5", 0},  {1, "-5", 0},    {1, "5000", 127},
      {2, "62.1", 61},  {2, "0", 0},      {2, "5000", 127}, {0, " 3 ", 0}, {0, "975", 127},
  };
  for (auto c : cases) {
    QString typed = QLatin1String(c.typed);
    // No entry has the value -1, so a setup that returned true without writing a value would be
    // noticed.
    int value = -1;
    EXPECT_TRUE(kUnits[c.unit].setup(typed, value)) << c.typed;
    EXPECT_EQ(value, c.value) << kUnits[c.unit].name << " \"" << c.typed << "\"";
  }
  for (const Unit& u : kUnits) {
    for (const char* refused : {"", "abc", "12a", "1.2.3"}) {
      QString typed = QLatin1String(refused);
      int value = 42;
      EXPECT_FALSE(u.setup(typed, value)) << u.name << " \"" << refused << "\"";
      EXPECT_EQ(value, 42);
    }
  }
}

TEST(DopplerSpeedUnits, EveryEntryRoundTripsAndFitsItsEditor) {
  for (const Unit& u : kUnits) {
    int longest = 0;
    for (int i = 0; i < kSpeedSteps; ++i) {
      QString text;
      ASSERT_TRUE(u.lookup(text, i));
      longest = std::max(longest, int(text.size()));
      int value = -1;
      ASSERT_TRUE(u.setup(text, value));
      EXPECT_EQ(value, i) << u.name << " \"" << text.toStdString() << "\"";
    }
    EXPECT_LE(longest, u.editLength) << u.name;
  }
  // The texts are the proxy's speeds.
  for (int i = 0; i < kSpeedSteps; ++i)
    EXPECT_EQ(QString::fromLatin1(modulation::SPEEDValueTable[i]).toDouble(),
              AutoDopplerHelpers::CATDPMemProxy::SpeedRange[i]) << i;
}
