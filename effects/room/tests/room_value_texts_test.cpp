// The aspect and low-pass texts of the room editor's fields, both ways.
#include "room_value_texts.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using room::AspectLookupFunc;
using room::AspectSetupFunc;
using room::LPFLookupFunc;
using room::LPFSetupFunc;

// A stored value paired with its text. The lookup tests go from value to text, the entry tests
// from text to value.
struct TextCase {
  int value;
  const char* text;
};

TEST(RoomValueTexts, AspectTexts) {
  // 30 is the square room, and each step away from it adds 0.1 to the larger side: 20 is ten steps
  // below, so 1/2.0, and 60 is thirty above, so 4.0/1.
  const TextCase cases[] = {{0, "1/4.0"}, {20, "1/2.0"}, {29, "1/1.1"},
                            {30, "1/1"},  {31, "1.1/1"}, {60, "4.0/1"}};
  for (auto c : cases) {
    // Text already present must be replaced, not added to.
    QString text = QStringLiteral("old");
    EXPECT_TRUE(AspectLookupFunc(text, c.value));
    EXPECT_EQ(text, QLatin1String(c.text)) << c.value;
  }
}

// What the user types gives the stored value, before the field limits it to 0 .. 60.
TEST(RoomValueTexts, AspectEntries) {
  // A bare number counts as a ratio to 1, so 0.5 equals 1/2. Results may leave the field's range:
  // 1/5 is forty steps below 30, giving -10. 1.25/1 falls at 32.5 and must give 32.
  const TextCase cases[] = {{30, "1/1"},    {40, "2"},       {20, "0.5"},  {20, "1/2"},
                            {40, "2/1"},    {25, "1 / 1.5"}, {-10, "1/5"}, {80, "6/1"},
                            {32, "1.25/1"}, {2, "1/3.8"},    {3, "1/3.7"}, {28, "1/1.2"}};
  for (auto c : cases) {
    QString typed = QLatin1String(c.text);
    int value = 999;
    EXPECT_TRUE(AspectSetupFunc(typed, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  // Both sides must be present and above zero; a refused entry leaves the caller's value as it
  // was.
  for (const char* refused : {"1/0", "0/1", "-1/2", "/2", "abc", "1/", "0", "-2", ""}) {
    QString typed = QLatin1String(refused);
    int value = 7;
    EXPECT_FALSE(AspectSetupFunc(typed, value)) << refused;
    EXPECT_EQ(value, 7) << refused;
  }
}

// Confirming a field unchanged changes nothing: every shown text reads back as its value.
TEST(RoomValueTexts, EveryTextReadsBackAsItsValue) {
  for (int v = 0; v <= 60; ++v) {
    QString text;
    ASSERT_TRUE(AspectLookupFunc(text, v));
    int back = -1;
    EXPECT_TRUE(AspectSetupFunc(text, back)) << text.toStdString();
    EXPECT_EQ(back, v) << text.toStdString();
  }
  // The texts are rounded, so two neighbouring values sharing one text would fail here: only one
  // of them could read back.
  for (int v = 0; v < room::kLPFValueCount; ++v) {
    QString text;
    ASSERT_TRUE(LPFLookupFunc(text, v));
    int back = -1;
    EXPECT_TRUE(LPFSetupFunc(text, back)) << text.toStdString();
    EXPECT_EQ(back, v) << text.toStdString();
  }
}

TEST(RoomValueTexts, LowPassTexts) {
  // Forty steps make a factor of ten: 12, 52 and 92 read 100, 1.00k and 10.0k. The value after
  // 16.0k is THRU, not a frequency.
  const TextCase cases[] = {{0, "50.0"},   {12, "100"},    {52, "1.00k"},
                            {92, "10.0k"}, {100, "16.0k"}, {101, "THRU"}};
  for (auto c : cases) {
    QString text;
    EXPECT_TRUE(LPFLookupFunc(text, c.value));
    EXPECT_EQ(text, QLatin1String(c.text)) << c.value;
  }
  for (int outside : {-1, 102}) {
    QString text = QStringLiteral("kept");
    EXPECT_FALSE(LPFLookupFunc(text, outside));
    EXPECT_EQ(text, QStringLiteral("kept"));
  }
}

// The nearest entry, halfway going up; THRU only by its letter.
TEST(RoomValueTexts, LowPassEntries) {
  // 15500 is halfway between entries 99 and 100 and goes up, while 15499 stays at 99. Numbers
  // beyond either end stop at 0 or 100, so 20000 does not become THRU.
  const TextCase cases[] = {{101, "THRU"},  {101, "thru"},  {101, "T"},    {101, "Tone"},
                            {52, "1k"},     {52, "1K"},     {52, "1000"},  {53, "1.03k"},
                            {1, "51.5"},    {0, "51"},      {0, "-20"},    {99, "15499"},
                            {100, "15500"}, {100, "20000"}, {100, "16.0k"}};
  for (auto c : cases) {
    QString typed = QLatin1String(c.text);
    int value = -1;
    EXPECT_TRUE(LPFSetupFunc(typed, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  for (const char* refused : {"k", "", "abc", "1.k", "x1k"}) {
    QString typed = QLatin1String(refused);
    int value = 7;
    EXPECT_FALSE(LPFSetupFunc(typed, value)) << refused;
    EXPECT_EQ(value, 7) << refused;
  }
}

}  // namespace
