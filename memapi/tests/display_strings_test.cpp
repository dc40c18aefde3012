// The display strings: the string tables by display kind (their sizes, ends and labels), the
// kinds formatted by the memory API, the effect texts and pictures, the sampling rate the time
// tables follow, the fader laws of the fader controls and the one-touch patch set-ups.
#include "road_fixture.h"

#include <imagepack/image_server.h>

#include <memory/effect_disp.h>
#include <memory/element.h>
#include <memory/fader_law.h>
#include <memory/mixer_memory.h>

#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Reads texts in two ways: text() asks by display kind, while entries() and label() read the
// string tables directly, so table contents and formatting can be checked apart.
class DisplayTest : public roadtest::RoadFixture {
 protected:
  // The text starts as "unset", so a kind that shows nothing must actively clear it: an empty
  // expected string does not match a call that left the text alone. The call must also return 1.
  QString text(int kind, int value, int channel = 0, unsigned long flags = 0) {
    QString t = QStringLiteral("unset");
    QPixmap picture;
    EXPECT_EQ(api->getDisplayStringForValue(channel, kind, t, picture, value, flags), 1);
    return t;
  }
  // fs is an index, not a frequency: 0 is 44.1 kHz, 1 is 48, 2 is 88.2 and 3 is 96.
  void setRate(long fs) {
    ASSERT_EQ(api->mixerMemory()->GetElement(mem::kBackupCurrentFs)
                  ->SetIndParamCoreComp(0, mem::kCurrentFs, int32_t(fs), false),
              0);
  }
  // A table's entries as the memory API lists them.
  std::vector<std::string> entries(int key) {
    // maxStringIndex serves as a count here: the entries run from 0 to count - 1. An unknown key
    // gives an empty list.
    std::vector<std::string> all;
    const char* const* table = api->stringTable(key);
    if (!table) return all;
    for (int i = 0; i < api->maxStringIndex(key); ++i) all.emplace_back(table[i]);
    return all;
  }
  // The label lies at count + 1, so for table 8 with its 16 entries it is element 17. Without a
  // table the result is empty, just as it is for a table whose label is empty.
  std::string label(int key) {
    const char* const* table = api->stringTable(key);
    return table ? table[api->maxStringIndex(key) + 1] : "";
  }
};

TEST_F(DisplayTest, FormattedKindsAndTablesAsTheControlsShowThem) {
  setRate(1);  // 48 kHz, for the kinds in samples
  struct Case {
    int kind;
    int value;
    int channel;
    unsigned long flags;
    const char* shown;
  };
  // The rows trace the scalings: kind -1 is in tenths of a dB, so -15 shows -1.5dB; kind -7
  // divides samples by the rate, 96 / 48 kHz = 2.0ms; kind -6 turns a period into a frequency,
  // 48000 / 480 = 100.0. Kind 5 picks its law by channel, so 823 is 0.00dB on channel 3 and
  // -10.00dB on channel 48. A value outside a table shows the table's label: table 8 ends at 15,
  // so -1 and 16 both show Table 8.
  const Case cases[] = {
      {-1, -15, 0, 0, "-1.5dB"},     {-1, 60, 0, 0, "6.0dB"},
      {-2, 35, 0, 0, "35ms"},        {-3, 0, 0, 1, "HARD"},
      {-3, 4, 0, 1, "4"},            {-3, 0, 0, 0, "1dB"},
      {-4, -12, 0, 0, "-12dB"},      {-5, 3, 0, 0, "+3%"},
      {-5, 0, 0, 0, "0%"},           {-8, -2, 0, 0, "-2%"},
      {-6, 480, 0, 0, "100.0"},      {-7, 96, 0, 0, "2.0ms"},
      {-9, 123, 0, 0, "12.3"},       {-10, -7, 0, 0, "-7"},
      {5, 823, 3, 0, "0.00dB"},      {5, 823, 48, 0, "-10.00dB"},  // a master: table 15
      {5, 1023, 39, 0, "10.00dB"},   {5, 1023, 57, 0, "0.00dB"},
      {5, 1023, 58, 0, "10.00dB"},   {8, 5, 0, 0, "2:1"},
      {8, -1, 0, 0, "Table 8"},      {8, 16, 0, 0, "Table 8"},
      {8, 100000, 0, 0, "Table 8"},  {4, 63, 0, 0, "Center"},
      {4, 0, 0, 0, "L63"},           {4, 126, 0, 0, "R63"},
      {90, 0, 0, 0, "0.0dB"},        {90, 181, 0, 0, "Table 9"},
      {509, 823, 0, 0, "0.00dB"},    {91, 0, 0, 0, "-18.0dB"},
      {0, 1, 0, 0, ""},              {77, 3, 0, 0, ""},  // no such table
      {52, 0, 0, 0, ""},
      {4095, 1, 0, 0, ""},  // the last kind of the tables, no effect position
  };
  for (const Case& c : cases)
    EXPECT_EQ(text(c.kind, c.value, c.channel, c.flags), QString::fromLatin1(c.shown))
        << "kind " << c.kind << " value " << c.value << " channel " << c.channel;
}

TEST_F(DisplayTest, EveryTableHasItsSizeEndsAndLabel) {
  struct Case {
    int key;
    int count;
    const char* first;
    const char* last;
    const char* label;
  };
  // Tables 90 and 91 share the label of table 9. Table 91 has the same 361 entries' worth of
  // range, while 90 has 181, the part from 0.0dB up: 0.0dB sits at index 180 of table 9, and 361 -
  // 180 = 181. The rows with an empty label begin and end with semicolon-separated descriptions
  // instead of plain texts.
  const Case cases[] = {
      {4, 127, "L63", "R63", "Table 4"},
      {5, 1024, "-INF", "10.00dB", "Table 5"},
      {15, 1024, "-INF", "0.00dB", "s_tbl15_2"},
      {508, 256, "-INF", "10.00dB", "Table 5 8bits"},
      {6441, 216, "0.02ms", "2.13 s", "s_tbl6_44_1"},
      {6480, 216, "0.02ms", "1.96s", "s_tbl6_48_0"},
      {6882, 216, "0.01ms", "1.06s", "s_tbl6_88_2"},
      {6960, 216, "0.01ms", "981ms", "s_tbl6_96_0"},
      {7441, 160, "6ms", "46.0s", "s_tbl7_44_1"},
      {7480, 160, "5ms", "42.3s", "s_tbl7_48_0"},
      {7882, 160, "3ms", "23.0s", "s_tbl7_88_2"},
      {7960, 160, "3ms", "21.1s", "s_tbl7_96_0"},
      {8, 16, "1:1", "INF:1", "Table 8"},
      {9, 361, "-18.0dB", "18.0dB", "Table 9"},
      {91, 361, "-18.0dB", "18.0dB", "Table 9"},
      {90, 181, "0.0dB", "18.0dB", "Table 9"},
      {11, 45, "10.0", "HPF", "Table 11"},
      {12, 128, "16.0Hz", "23.6kHz", "Table 12 "},
      {19, 179, "NONE", "AUX12", "Table 19"},
      {20, 155, "NONE", "FX8-2", "Table 20"},
      {23, 155, "NONE", "FX8-2", "Table 23"},
      {24, 111, "NONE", "2TD3R", "Table 24"},
      {2100, 251, "NONE", "FX8-2", "Table2100"},
      {2103, 251, "NONE", "FX8-2", "Table2103"},
      {50, 58, "CH1", "STEREO-R", "Table50"},
      {51, 58, "CH1", "STEREO-R", "Table51"},
      {37, 74, "CH1", "RMT-16", "Table37"},
      {38, 82, "CH1", "RMT1-16", "Table37"},
      {39, 8, "MTX1 L", "MTX4 R", "Table39"},
      {40, 12, "GrpA", "GrpT", "Table40"},
      {41, 12, "GroupA", "GroupT", "Table41"},
      {42, 8, "ST1L", "ST4R", "Table42"},
      {130, 40, "CH1", "ST IN 4R", "Table130"},
      {131, 40, "CH1", "ST IN 4R", "Table131"},
      {138, 56, "CH1", "CH56", "Table138"},
      {148, 28, "BUS 1", "CR R", "Table148"},
      {1000, 21, "Self", "AUX8", "Table 1000"},
      {1002, 17, "Self", "AUX8", "Table 1002"},
      {1012, 17, "Self", "AUX8", "Table 1012"},
      {140, 6, "CH;32;NUM;\t\t00;FEkInputChannelName/kChannelNameLong1;16;1", "CAS SOLO;2;LR", ""},
      {143, 4, "CH;32;NUM;\t\t00;FEkInputChannelName/kChannelNameLong1;16;1",
       "STEREO-;2;LR;\t00;FEkStereoOutModuleName/kStOutModuleNameLong1;16;0", ""},
      {152, 8, "ADAT;8;NUM", "2TD;2;LR;\t\t00;FEkSetupPortNameD2TrOut/kNameD2TrOutLong1;16;0", ""},
      {160, 16, "00;40;FEkChannelInput/kChannelIn;0;0", "TRANS;32;0;8;256;-16", ""},
      {164, 5, "00;32;FEkDirectOut/kDirectOutIndex;0;0", "TRANS;16;0;8;256;-16", ""},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> all = entries(c.key);
    // The size is asserted first because front() and back() on an empty list are undefined.
    ASSERT_EQ(int(all.size()), c.count) << c.key;
    EXPECT_EQ(all.front(), c.first) << c.key;
    EXPECT_EQ(all.back(), c.last) << c.key;
    EXPECT_EQ(label(c.key), c.label) << c.key;
  }
  EXPECT_EQ(api->stringTable(77), nullptr);
  EXPECT_EQ(api->maxStringIndex(77), 0);
}

TEST_F(DisplayTest, TheInnerEntriesTheConsoleNames) {
  struct Case {
    int key;
    int index;
    const char* shown;
  };
  // Tables 2100 and 2103 agree in size and ends, so the inner order has to be checked: index 2 is
  // CH25 in 2103, but CH17 in 2101 and CH2 in 2102. In table 508 both 0 and 1 show -INF, and the
  // levels start at 2.
  const Case cases[] = {
      {5, 1, "-138.0dB"},   {5, 2, "-135.0dB"},   {5, 823, "0.00dB"},  {15, 1, "-138.0dB"},
      {15, 2, "-136.0dB"},  {15, 3, "-134.0dB"},  {15, 1022, "-0.05dB"}, {508, 1, "-INF"},
      {508, 2, "-96.00dB"}, {508, 3, "-90.00dB"}, {508, 4, "-85.00dB"}, {508, 254, "9.79dB"},
      {6441, 1, "0.05ms"},  {6480, 1, "0.04ms"},  {6882, 1, "0.03ms"},  {6960, 1, "0.02ms"},
      {7441, 1, "12ms"},    {7480, 1, "11ms"},    {7882, 1, "6ms"},     {7960, 1, "6ms"},
      {9, 180, "0.0dB"},    {9, 179, "-0.1dB"},   {12, 4, "20.0Hz"},    {12, 5, "21.2Hz"},
      {12, 12, "31.5Hz"},   {12, 124, "20.0kHz"}, {12, 125, "21.2kHz"}, {12, 126, "22.4kHz"},
      {19, 1, "AD1"},       {19, 25, "S1-1"},     {19, 41, "ADAT1"},    {19, 49, "S2-9"},
      {19, 121, "FX1-1"},   {19, 137, "FX3-1"},   {19, 149, "2TD1L"},   {19, 155, "2TA1L"},
      {19, 159, "BUS1"},    {20, 13, "INSCH1"},   {20, 109, "INSBUS1"}, {20, 129, "INSMTX1L"},
      {20, 137, "INSSTL"},  {20, 139, "FX1-1"},   {20, 142, "FX2-2"},   {24, 17, "ADAT-1"},
      {24, 97, "OMNI1"},    {2100, 33, "STIN1L"}, {2100, 41, "CH41"},   {2100, 97, "INSCH1"},
      {2100, 223, "FX1-1"}, {2100, 231, "FX2-1"}, {2100, 239, "FX3-1"},
      {2101, 1, "CH1"},     {2101, 2, "CH17"},    {2101, 32, "CH32"},   {2101, 33, "STIN1L"},
      {2101, 98, "INSCH17"}, {2101, 49, "CH49"},  {2102, 49, "CH49"},   {2102, 50, "CH73"},
      {2102, 96, "CH96"},   {2102, 2, "CH2"},     {2102, 146, "INSCH73"}, {2103, 2, "CH25"},
      {2103, 50, "CH73"},   {2103, 98, "INSCH25"}, {51, 1, "CH17"},     {51, 33, "ST IN 1R"},
      {131, 30, "CH16"},    {37, 32, "ST1L"},     {37, 58, "RMT-1"},    {38, 48, "BUS1"},
      {40, 7, "GrpH"},      {40, 8, "GrpQ"},      {1001, 1, "CH13"},    {1001, 12, "CH24"},
      {1010, 1, "CH1"},     {1010, 2, "CH17"},    {1010, 12, "CH22"},   {1011, 1, "CH7"},
      {1011, 12, "CH28"},   {1012, 1, "CH13"},    {1012, 8, "CH32"},    {1012, 9, "AUX1"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> all = entries(c.key);
    ASSERT_LT(c.index, int(all.size())) << c.key;
    EXPECT_EQ(all[size_t(c.index)], c.shown) << c.key << "[" << c.index << "]";
  }
  // A fader level the console names between the ends.
  const std::vector<std::string> faders = entries(5);
  EXPECT_NE(std::find(faders.begin(), faders.end(), "-64.60dB"), faders.end());
}

// The time in milliseconds that a time text names.
double milliseconds(const std::string& text) {
  // atof stops at the unit, so "981ms" gives 981 and "2.13 s" gives 2130. The search is for "ms"
  // since a plain "s" occurs in both units.
  const double number = std::atof(text.c_str());
  return text.find("ms") != std::string::npos ? number : number * 1000;
}

// Neighbours are compared after conversion, so the change from ms to s does not look like a drop.
// Equal neighbours pass, since short steps can round to the same text.
TEST_F(DisplayTest, TimesGrowStepByStepAtEveryRate) {
  for (int key : {6441, 6480, 6882, 6960, 7441, 7480, 7882, 7960}) {
    const std::vector<std::string> all = entries(key);
    for (size_t i = 1; i < all.size(); ++i)
      EXPECT_LE(milliseconds(all[i - 1]), milliseconds(all[i]))
          << key << ": " << all[i - 1] << " then " << all[i];
  }
}

TEST_F(DisplayTest, TheTimeTablesFollowTheSamplingRate) {
  struct Case {
    long fs;
    double khz;
    int shortKey, longKey;
  };
  const Case cases[] = {{0, 44.1, 6441, 7441}, {1, 48.0, 6480, 7480}, {2, 88.2, 6882, 7882},
                        {3, 96.0, 6960, 7960}};
  for (const Case& c : cases) {
    setRate(c.fs);
    EXPECT_EQ(api->frequency(), c.khz) << c.fs;
    // Pointers are compared, not texts: keys 6 and 7 must hand out the very table of the current
    // rate. A pointer kept across a rate change would still show the old times.
    EXPECT_EQ(api->stringTable(6), api->stringTable(c.shortKey)) << c.fs;
    EXPECT_EQ(api->stringTable(7), api->stringTable(c.longKey)) << c.fs;
    EXPECT_EQ(api->maxStringIndex(6), 216);
    EXPECT_EQ(text(6, 0), QString::fromLatin1(api->stringTable(c.shortKey)[0]));
  }
  setRate(3);
  EXPECT_EQ(text(-7, 96), "1.0ms") << "96 samples at 96 kHz";
  EXPECT_EQ(text(6, 215), "981ms");
  // The last index is 215, so 216 is past the end and shows the label.
  EXPECT_EQ(text(6, 216), "s_tbl6_96_0");
}

// A known key replaces the list: after table 40 it holds that table's 12 entries and "kept" is no
// longer in front.
TEST_F(DisplayTest, ListingATableGoesThroughItsTexts) {
  QStringList list{"kept"};
  EXPECT_FALSE(api->stringTable(77, list)) << "no table: the list stays";
  EXPECT_EQ(list, QStringList{"kept"});
  ASSERT_TRUE(api->stringTable(40, list));
  EXPECT_EQ(list.size(), 12);
  EXPECT_EQ(list.front(), "GrpA");
}

TEST_F(DisplayTest, EffectValuesShowTheEnginesTextsAndPictures) {
  CImageServer* images = CImageServer::Instance();
  // Find a parameter of some effect type whose text is a picture of the second series.
  int unit = 0, pictureType = -1, picturePosition = -1;
  mem::CElement* effect = api->mixerMemory()->GetElement(mem::kEffect);
  // The break leaves just the inner loop; the outer condition then ends the search before another
  // type is set, so the unit keeps the type that was found, which the calls below rely on.
  for (int type = 0; type < 68 && pictureType < 0; ++type) {
    ASSERT_EQ(effect->SetIndParamCoreComp(uint32_t(unit), mem::kEffectType, type, false), 0);
    for (int position = 0; position < 32; ++position) {
      mem::FX_PRMINFO info;
      if (api->effectDisp()->GetParam(unit, position, &info, mem::kFxInfoAll) & mem::kFxPicture100) {
        pictureType = type;
        picturePosition = position;
        break;
      }
    }
  }
  ASSERT_GE(pictureType, 0) << "some type shows a note picture";
  QString t;
  QPixmap picture;
  // Value 7 in this series names picture 100 + 7, hence 107.png.
  api->getDisplayStringForEffectValue(unit, picturePosition, t, picture, 7);
  EXPECT_EQ(t, "107.png");
  EXPECT_FALSE(picture.isNull()) << "from the image library";
  // The same through the display kind of an effect position, on the selected unit.
  t.clear();
  // The text was cleared first, so a 107.png left from the call before cannot pass for a result.
  api->getDisplayStringForValue(-2, 4096 + picturePosition, t, picture, 7, 0);
  EXPECT_EQ(t, "107.png");
  // The kinds from -101 down name the positions from 0 up.
  t.clear();
  // Here the unit goes in as the channel; position 0 has the kind -101 and position 3 the kind
  // -104.
  api->getDisplayStringForValue(unit, -101 - picturePosition, t, picture, 7, 0);
  EXPECT_EQ(t, "107.png");

  // A position the engine does not serve.
  api->getDisplayStringForEffectValue(unit, 200, t, picture, 0);
  EXPECT_EQ(t, "INF");
  // By element address: a word without a position shows "None".
  api->getDisplayStringForEffectValue(mem::kEffect, mem::kEffectReserved, unit, t, picture, 0);
  EXPECT_EQ(t, "None");
  images->release();
}

// A display kind below -99 or above 4,095 names an effect position of the unit: -101 position 0,
// -102 position 1 and so on; 4,096 + position (only the low byte counts).
TEST_F(DisplayTest, EffectKindsNameTheirPositionFromBothEnds) {
  const int unit = 1;
  ASSERT_EQ(api->mixerMemory()->GetElement(mem::kEffect)
                ->SetIndParamCoreComp(uint32_t(unit), mem::kEffectType, 0, false),
            0);
  QPixmap picture;
  const auto atPosition = [&](int position, int value) {
    QString t;
    api->getDisplayStringForEffectValue(unit, position, t, picture, value);
    return t;
  };
  const int value = 5;
  std::vector<QString> shown;
  for (int position = 0; position < 16; ++position) {
    shown.push_back(atPosition(position, value));
    EXPECT_EQ(text(-101 - position, value, unit), shown.back()) << "position " << position;
    EXPECT_EQ(text(4096 + position, value, unit), shown.back()) << "position " << position;
    // 0x3F00 has a low byte of zero, so 0x3F05 names position 5 just as 0x1005, which is 4096 + 5,
    // does.
    EXPECT_EQ(text(0x3F00 + position, value, unit), shown.back()) << "position " << position;
  }
  // adjacent_find with not_equal_to looks for the first two neighbours that differ. If all
  // positions gave the same text, the comparisons above would pass whatever position was used.
  ASSERT_NE(std::adjacent_find(shown.begin(), shown.end(), std::not_equal_to<>()), shown.end())
      << "neighbouring positions show different texts";
}

// Looks for the first type where position 66 is not hidden, checks that one and returns; FAIL is
// reached only when all 68 types hide it.
TEST_F(DisplayTest, TheEffectTempoIsShownInBPM) {
  mem::CElement* effect = api->mixerMemory()->GetElement(mem::kEffect);
  for (int type = 0; type < 68; ++type) {
    ASSERT_EQ(effect->SetIndParamCoreComp(1, mem::kEffectType, type, false), 0);
    if (api->isHiddenFxParam(1, 66)) continue;
    QString t;
    QPixmap picture;
    api->getDisplayStringForEffectValue(1, 66, t, picture, 0);
    EXPECT_TRUE(t.endsWith(" BPM")) << t.toStdString();
    // simplified() trims and collapses white space, so equality means the text has no padding and
    // no double spaces.
    EXPECT_EQ(t, t.simplified());
    return;
  }
  FAIL() << "no type with a tempo";
}

// Stored values and linear travel both run from 0 to 1023, and the ends must map to themselves
// whatever the law does between them.
TEST_F(DisplayTest, FaderLawsBetweenStoredAndLinearTravel) {
  EXPECT_EQ(api->FaderConvertNonLinearToLinear(mem::kInputFader, 0, 0), 0);
  EXPECT_EQ(api->FaderConvertLinearToNonLinear(mem::kInputFader, 0, 0), 0);
  EXPECT_EQ(api->FaderConvertLinearToNonLinear(mem::kBusFader, 0, 1023), 1023);
  EXPECT_EQ(api->FaderConvertNonLinearToLinear(mem::kBusFader, 0, 1023), 1023);
  for (short element : {short(mem::kInputFader), short(mem::kStereoFader)})
    EXPECT_EQ(api->FaderConvertLinearToNonLinear(element, 0, 1023), 1023) << element;
  // Values between the ends, since a law would leave 0 and 1023 alone too. Element number 90 and
  // the phase element pass them through unchanged.
  for (long v : {1L, 500L, 1022L}) {
    EXPECT_EQ(api->FaderConvertNonLinearToLinear(90, 0, v), v);
    EXPECT_EQ(api->FaderConvertLinearToNonLinear(90, 0, v), v);
    EXPECT_EQ(api->FaderConvertNonLinearToLinear(mem::kInputPhase, 0, v), v) << "no law";
  }
  // Unity gain of the +10 dB law: its step times four, and back to the step's position.
  const long linear = api->FaderConvertNonLinearToLinear(mem::kInputFader, 0, 823);
  EXPECT_EQ(linear, long{mem::DownConvertFader10dB[823]} * 4);
  // Converting back goes by the step, not the stored value: 1024 stored values share far fewer
  // steps, so the expected result is the step's position in the table and need not be 823.
  EXPECT_EQ(api->FaderConvertLinearToNonLinear(mem::kInputFader, 0, linear),
            mem::UpConvertFader10dB[mem::DownConvertFader10dB[823]]);
  // The travel is monotonic over both laws.
  for (short element : {short(mem::kInputFader), short(mem::kStereoFader)}) {
    long previous = 0;
    for (long v = 0; v <= 1023; ++v) {
      const long l = api->FaderConvertNonLinearToLinear(element, 0, v);
      EXPECT_GE(l, previous) << element << " at " << v;
      EXPECT_LE(l, 1023);
      previous = l;
    }
  }
}

TEST_F(DisplayTest, ThePatchSetUpsSendEveryChange) {
  api->inPatchAutoSetup();
  const long expected[] = {1, 16, 41, 48, 25, 32, 121, 122, 129, 130, 137, 140};
  const int channels[] = {0, 15, 16, 23, 24, 31, 32, 33, 34, 35, 36, 39};
  // The samples are the ends of runs: channels 0 and 15 hold 1 and 16, channels 16 and 23 hold 41
  // and 48, channels 24 and 31 hold 25 and 32. The loop counts channels alone, so expected must
  // stay the same length.
  for (size_t i = 0; i < std::size(channels); ++i)
    EXPECT_EQ(api->getIndParam(mem::kChannelInput, 0, channels[i], 0), expected[i]) << channels[i];
  api->outPatchAutoSetup();
  EXPECT_EQ(api->getIndParam(mem::kSlotOutput, 9, 1, 0), 2);
  EXPECT_EQ(api->getIndParam(mem::kOmniOutput, 0, 3, 0), 12);
  EXPECT_EQ(api->getIndParam(mem::kDigital2trOut, 0, 1, 0), 30);
  // Settling first lets the pending sends finish; after that messages must have gone out and none
  // of the 40 input channels may still be marked dirty.
  settle();
  EXPECT_GT(transport->count(), 0u);
  for (int c = 0; c < 40; ++c)
    EXPECT_FALSE(api->getIndParamDirty(mem::kChannelInput, 0, c, api->mdFlags(), 0)) << c;
}

}  // namespace
