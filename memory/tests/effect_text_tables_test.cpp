// The tables behind the effect texts, checked against the rules they follow and against the
// control rows that read them.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include <memory/effect_types.h>

#include "effects/effect_text_tables.h"

namespace mem {
namespace {

// Takes six characters whatever they are, so blanks count and a zero inside the field makes a
// comparison fail instead of shortening the text.
std::string entry(const char (*table)[kFxTextEntry], int i) {
  return std::string(table[i], 6);
}

// The kinds served by a text table and by a number table; all others are formatted.
TEST(EffectTextTables, KindSources) {
  // Kind 70 (the doppler speeds) is a rule-built text table like the pan positions.
  const std::set<int> textKinds = {6,  7,  9,  16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                   26, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 47,
                                   50, 52, 53, 54, 55, 57, 59, 64, 65, 66, 67, 68, 70,
                                   74, 75, 76, 77, 78, 79, 80, 81, 90, 94, 95};
  const std::set<int> numberKinds = {0, 49, 61};
  // Each kind falls into exactly one branch, so moving a kind to another source means changing
  // these sets as well as fxPrmTable.
  for (int kind = 0; kind < kFxKindCount; ++kind) {
    const FxKindResource& r = fxPrmTable[kind];
    if (textKinds.count(kind)) {
      EXPECT_EQ(r.source, FxKindSource::kTextTable) << kind;
      // ASSERT ends the test here, because the loop below dereferences the pointer.
      ASSERT_NE(r.texts, nullptr) << kind;
      for (int i = 0; i < r.count; ++i) EXPECT_EQ(r.texts[i][6], '\0') << kind << "/" << i;
    } else if (numberKinds.count(kind)) {
      EXPECT_EQ(r.source, FxKindSource::kNumberTable) << kind;
      EXPECT_NE(r.numbers, nullptr) << kind;
    } else if (kind == 45) {
      EXPECT_EQ(r.source, FxKindSource::kBufferRule);
    } else {
      EXPECT_EQ(r.source, FxKindSource::kFormatter) << kind;
    }
    // A count of zero must mean that there is neither a text nor a number table. The next test
    // relies on this when it skips kinds by their count alone.
    EXPECT_EQ(r.count == 0, r.texts == nullptr && r.numbers == nullptr) << kind;
  }
}

// Every control row reads its kind's table only within the table.
TEST(EffectTextTables, EveryRowStaysInsideItsTable) {
  for (int i = 0; i < kFxControlRowCount; ++i) {
    const FX_PRMCTL& row = fx_prmCtl[i];
    // The kind is compared with kFxKindCount before it indexes fxPrmTable; a row whose kind lies
    // past the table is skipped, not read.
    if (row.kind >= kFxKindCount || row.displayClass() == 5) continue;
    const FxKindResource& r = fxPrmTable[row.kind];
    if (r.count == 0) continue;
    EXPECT_GE(row.dispOffset, 0) << "row " << i;
    // Raw values run from 0 to max and are shifted by dispOffset, so the highest index read is
    // their sum. An offset of 6 with a maximum of 3 reads up to entry 9 and needs at least ten
    // entries.
    EXPECT_LE(row.dispOffset + row.max, r.count - 1) << "row " << i << " kind " << row.kind;
  }
}

// The blanks are part of each expected text: values are right-aligned in the six-character field.
TEST(EffectTextTables, GivenTexts) {
  EXPECT_EQ(entry(ratiostr, 15), "  oo:1");
  EXPECT_EQ(entry(ampstr, 3), "MIDBST");
  EXPECT_EQ(entry(srcstr3, 7), "INPUT6");
  EXPECT_EQ(entry(frRratioStr, 0), "  0.10");
  EXPECT_EQ(entry(frRratioStr, 9), "  1.00");
  EXPECT_EQ(entry(frRratioStr, 18), "  10.0");
  EXPECT_EQ(entry(frDistanceStr, 10), "    10");
  EXPECT_EQ(entry(frDegstepStr, 7), "    45");
  EXPECT_EQ(entry(stgstr, 7), "    16");
}

TEST(EffectTextTables, RuleBuiltTexts) {
  // Pan positions: 63 to the one side, the centre at 63, 63 to the other side.
  struct Pan {
    const char (*table)[kFxTextEntry];
    char low, high;
  };
  for (const Pan& p : {Pan{panstrLR, 'L', 'R'}, Pan{panstrFR, 'F', 'R'}, Pan{panstrRF, 'R', 'F'}}) {
    for (int i = 0; i < 127; ++i) {
      // Entry 0 gives the low letter and 63, entry 62 the low letter and 1, entry 64 the high
      // letter and 1, and entry 126 the high letter and 63. Shorter texts are padded on the left
      // to six characters; CENTER already fills the field.
      std::string e = i < 63    ? p.low + std::to_string(63 - i)
                      : i == 63 ? "CENTER"
                                : p.high + std::to_string(i - 63);
      EXPECT_EQ(entry(p.table, i), std::string(6 - e.size(), ' ') + e) << p.low << i;
    }
  }

  // Trigger notes: off, C1 to C6, all.
  const char* names[] = {"C ", "C#", "D ", "D#", "E ", "F ", "F#", "G ", "G#", "A ", "A#", "B "};
  EXPECT_EQ(entry(miditrg, 0), "   OFF");
  EXPECT_EQ(entry(miditrg, 62), "   ALL");
  // Entry 0 is OFF, so note n sits at n + 1. Note 1 gives "C#1" at entry 2, and note 60 gives "C
  // 6" at entry 61, just before ALL. The two-character names keep every text at six characters.
  for (int n = 0; n < 61; ++n)
    EXPECT_EQ(entry(miditrg, n + 1), std::string("   ") + names[n % 12] + char('1' + n / 12)) << n;

  // Speeds: 128 increasing numbers in four characters with "km".
  int previous = 0;
  for (int i = 0; i < 128; ++i) {
    const std::string e = entry(adSpeedStr, i);
    // Checked before the number is parsed: the digits take the first four places and the unit the
    // last two.
    ASSERT_EQ(e.substr(4), "km") << i;
    const int speed = std::atoi(e.substr(0, 4).c_str());
    EXPECT_GT(speed, previous) << i;
    previous = speed;
  }
  EXPECT_EQ(entry(adSpeedStr, 0), "   3km");
  // With the strict rise above, 3 at entry 0 and 30 at entry 27 leave room for one sequence only:
  // 27 steps cover 27 km, so every whole number between them must be present.
  EXPECT_EQ(entry(adSpeedStr, 27), "  30km");
  EXPECT_EQ(entry(adSpeedStr, 28), "  32km");
  EXPECT_EQ(entry(adSpeedStr, 58), "  93km");
  EXPECT_EQ(entry(adSpeedStr, 127), "1000km");
  // These speeds must occur somewhere in the table; their index is left open.
  for (int speed : {97, 100, 167, 170, 175, 180, 190, 300, 330, 370, 770, 800, 850, 950}) {
    char e[8];
    std::snprintf(e, sizeof e, "%4dkm", speed);
    bool found = false;
    for (int i = 0; i < 128; ++i) found = found || entry(adSpeedStr, i) == e;
    EXPECT_TRUE(found) << speed;
  }

  // Aspect ratios 1/4.0 ... 1/1 ... 4.0/1.
  EXPECT_EQ(entry(exAspectStr, 0), " 1/4.0");
  // Entries 29 to 31 guard the change of form around 1/1: the number moves from the right of the
  // slash to the left.
  EXPECT_EQ(entry(exAspectStr, 29), " 1/1.1");
  EXPECT_EQ(entry(exAspectStr, 30), "   1/1");
  EXPECT_EQ(entry(exAspectStr, 31), " 1.1/1");
  EXPECT_EQ(entry(exAspectStr, 60), " 4.0/1");

  // Q values 0.5 x 2^(k/12), two decimals.
  for (int k = 0; k < 61; ++k) {
    // The tolerance is half of the last printed decimal, 0.005, plus a little for floating point.
    // Twelve steps double the value, so k = 12 gives 1.00 and k = 60 gives 0.5 x 32 = 16.00.
    const double q = std::atof(entry(swteq_qstr, k).c_str());
    EXPECT_NEAR(q, 0.5 * std::pow(2.0, k / 12.0), 0.0051) << k;
  }
  EXPECT_EQ(entry(swteq_qstr, 12), "  1.00");
  EXPECT_EQ(entry(swteq_qstr, 60), " 16.00");
}

// Reads a five-character frequency field. atof stops at the blank or the 'k', and the last
// character then decides the scale: " 100 " gives 100 and "1.00k" gives 1000.
double hertz(const char* five) {
  const std::string s(five, 5);
  const double v = std::atof(s.c_str());
  return s.back() == 'k' ? v * 1000 : v;
}

TEST(EffectTextTables, FrequencyTexts) {
  // R40 from 16 Hz to 40 kHz: 40 steps to the decade (16 Hz is step 8 above 10 Hz), within the
  // rounding of the series.
  for (int i = 0; i < kFxEqFreqCount; ++i) {
    const std::string s(fx_eq_freq_str[i], 5);
    const double f = hertz(fx_eq_freq_str[i]);
    // Neighbouring steps differ by about 5.9 %, so a tolerance of 1.3 % still tells them apart.
    // Entry 0 shows 16.0 against an exact 15.85, a ratio of about 1.0095.
    EXPECT_NEAR(f / (10.0 * std::pow(10.0, (i + 8) / 40.0)), 1.0, 0.013) << i << " " << s;
    // "16.0 ", " 100 ", "1.00k", "10.0k": a trailing blank below 1 kHz.
    EXPECT_EQ(s[4], f < 1000 ? ' ' : 'k') << s;
    // Only numbers with two digits before the point have it in the third place, as in "16.0 " and
    // "10.0k".
    if (f < 100 || f >= 10000) {
      EXPECT_EQ(s[2], '.') << s;
    }
    EXPECT_EQ(fx_eq_freq_str[i][5], '\0');
  }
  EXPECT_STREQ(fx_eq_freq_str[0], "16.0 ");
  EXPECT_STREQ(fx_eq_freq_str[5], "21.2 ");
  EXPECT_STREQ(fx_eq_freq_str[32], " 100 ");
  EXPECT_STREQ(fx_eq_freq_str[33], " 106 ");
  EXPECT_STREQ(fx_eq_freq_str[72], "1.00k");
  EXPECT_STREQ(fx_eq_freq_str[112], "10.0k");
  EXPECT_STREQ(fx_eq_freq_str[136], "40.0k");

  double previous = 0;
  for (int i = 0; i < kFxSrEqFreqCount; ++i) {
    EXPECT_GT(hertz(fx_sreq_freq_str[i]), previous) << i;
    previous = hertz(fx_sreq_freq_str[i]);
  }
  EXPECT_STREQ(fx_sreq_freq_str[60], "20.0k");

  // The Q values fall as the index rises, so the comparison starts from a number above all of
  // them.
  previous = 1e9;
  for (int i = 0; i < kFxQCount; ++i) {
    EXPECT_EQ(fx_q_str_tbl[i][0], ' ');
    // Character 0 is a separate leading blank; the six-character value starts at 1.
    const double q = std::atof(fx_q_str_tbl[i] + 1);
    EXPECT_LT(q, previous) << i;
    previous = q;
  }
  EXPECT_EQ(std::string(fx_q_str_tbl[0] + 1, 6), "  10.0");
  EXPECT_EQ(std::string(fx_q_str_tbl[40] + 1, 6), "  0.10");
}

// Times of a table as milliseconds, where the unit of the entries changes at a raw value.
std::vector<double> milliseconds(const uint16_t* table, int count, int switchAt, double below,
                                 double from) {
  // Dividing by the right unit on each side of switchAt makes entries comparable: 9811 in
  // thousandths followed by 1000 in hundredths is a rise from 9.811 to 10.00, although the raw
  // number drops. A switchAt of 0 applies the second divisor to the whole table.
  std::vector<double> ms;
  for (int i = 0; i < count; ++i) ms.push_back(table[i] / (i < switchAt ? below : from));
  return ms;
}

// The rise is strict, so a repeated value fails too. Lists with fewer than two values pass.
void expectIncreasing(const std::vector<double>& values, const char* name) {
  for (size_t i = 1; i < values.size(); ++i)
    EXPECT_LT(values[i - 1], values[i]) << name << " at " << i;
}

TEST(EffectTextTables, NumberTables) {
  // Reverb time: 0.3 to 5.0 s by 0.1, to 10 s by 0.5, to 20 s by 1, to 95 s by 5, then 99 s.
  std::vector<int> rev;
  // The entries are tenths of a second. The runs give 48 + 10 + 10 + 15 + 1 = 84 entries, so the
  // last index is 83; comparing whole vectors checks the length as well.
  for (int t = 3; t <= 50; ++t) rev.push_back(t);
  for (int t = 55; t <= 100; t += 5) rev.push_back(t);
  for (int t = 110; t <= 200; t += 10) rev.push_back(t);
  for (int t = 250; t <= 950; t += 50) rev.push_back(t);
  rev.push_back(990);
  EXPECT_EQ(std::vector<int>(std::begin(revtim), std::end(revtim)), rev);

  // First and last entries and the unit switches of the formats.
  EXPECT_EQ(fx_sscmpLvlStr[0], 1800);
  EXPECT_EQ(fx_sscmpLvlStr[200], 0);
  // The helper serves decibels here: entries 0 to 4 are tenths and the rest hundredths. The table
  // stores magnitudes without their sign, so they are negated below to make the levels rise from
  // -180.0.
  std::vector<double> level = milliseconds(fx_sscmpLvlStr, 200, 5, 10, 100);
  for (double& l : level) l = -l;
  expectIncreasing(level, "fx_sscmpLvlStr");

  EXPECT_EQ(fx_sscmpAtckTimeStr[0], 22);
  EXPECT_EQ(fx_sscmpAtckTimeStr[200], 5040);
  expectIncreasing(milliseconds(fx_sscmpAtckTimeStr, 201, 105, 1000, 100), "fx_sscmpAtckTimeStr");
  // The last entry in thousandths must stay below 10.000, since the next one already counts in
  // hundredths.
  EXPECT_LT(fx_sscmpAtckTimeStr[104], 10000);

  EXPECT_EQ(fx_sscmpRlsTimeStr[0], 1088);
  EXPECT_EQ(fx_sscmpRlsTimeStr[200], 54422);
  expectIncreasing(milliseconds(fx_sscmpRlsTimeStr, 201, 0, 1, 100), "fx_sscmpRlsTimeStr");

  EXPECT_EQ(fx_grnqAtkTimeStr[0], 10);
  EXPECT_EQ(fx_grnqAtkTimeStr[283], 8000);
  expectIncreasing(milliseconds(fx_grnqAtkTimeStr, 284, 214, 1000, 100), "fx_grnqAtkTimeStr");

  EXPECT_EQ(fx_grnqRlsTimeStr[0], 62);
  EXPECT_EQ(fx_grnqRlsTimeStr[300], 9990);
  expectIncreasing(milliseconds(fx_grnqRlsTimeStr, 301, 0, 1, 10), "fx_grnqRlsTimeStr");

  // Ratios: 1.00-9.50 in hundredths, 10.0-90.0 in tenths, then whole ratios and infinity.
  for (int i = 0; i < 86; ++i) EXPECT_EQ(fx_grnqRatioStr[i], 100 + 10 * i);
  EXPECT_EQ(fx_grnqRatioStr[86], 100);
  EXPECT_EQ(fx_grnqRatioStr[114], 900);
  const uint16_t whole[] = {100, 150, 200, 300, 500, 3000};
  // Entries 115 to 120 use a third unit, whole numbers, which is why the rise below is checked for
  // the first 115 only. The final 3000 stands for infinity.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(fx_grnqRatioStr[115 + i], whole[i]);
  expectIncreasing(milliseconds(fx_grnqRatioStr, 115, 86, 100, 10), "fx_grnqRatioStr");

  // Speeds: 0 for tempo sync, then increasing from the first speed to the last.
  struct Speed {
    const uint16_t* table;
    int first, last;
  };
  for (const Speed& s : {Speed{fx_PelmarSpdStr, 100, 10000}, Speed{fx_VPhaSpdStr, 100, 10000},
                         Speed{fx_DPhaRate1Str, 67, 20000}, Speed{fx_DPhaRate2Str, 111, 20000}}) {
    EXPECT_EQ(s.table[0], 0);
    EXPECT_EQ(s.table[1], s.first);
    EXPECT_EQ(s.table[kFxSpeedTableSize - 1], s.last);
    // The check starts behind the sync entry, so an index in a failure message is one lower than
    // the index in the table.
    expectIncreasing(milliseconds(s.table + 1, kFxSpeedTableSize - 1, 0, 1, 1), "speed");
  }
  for (int i = 0; i < kFxStep4TableSize; ++i) {
    EXPECT_EQ(fx_VPhaManuStr[i], 4 * i);
    EXPECT_EQ(fx_DPhaFBStr[i], 4 * i);
  }
  EXPECT_EQ(fx_DPhaDepStr[0], 100);
  EXPECT_EQ(fx_DPhaDepStr[250], 1000);
  expectIncreasing(milliseconds(fx_DPhaDepStr, kFxStep4TableSize, 0, 1, 1), "fx_DPhaDepStr");
}

TEST(EffectTextTables, DynamicsTimesByRate) {
  // The order must match the rows of the tables, which fx_FsToDim selects by rate code.
  const int rates[kFxDynRateRows] = {32000, 44100, 48000, 64000, 88200, 96000};
  EXPECT_EQ(fx_FsToDim[kFs44k1], 1);
  EXPECT_EQ(fx_FsToDim[kFs48k], 2);
  EXPECT_EQ(fx_FsToDim[kFs88k2], 4);
  EXPECT_EQ(fx_FsToDim[kFs96k], 5);

  // The 48 kHz row.
  const uint16_t* decay = fx_dyn_decay[2];
  EXPECT_EQ(decay[0], 5);
  EXPECT_EQ(decay[1], 11);
  EXPECT_EQ(decay[2], 16);
  EXPECT_EQ(decay[kFxDecaySteps - 1], 42320);
  EXPECT_EQ(fx_dyn_hld_dt[2][0], 2);
  EXPECT_EQ(fx_dyn_hld_dt[2][1], 4);
  EXPECT_EQ(fx_dyn_hld_dt[2][2], 6);
  EXPECT_EQ(fx_dyn_hld_dt[2][51], 160);
  EXPECT_EQ(fx_dyn_hld_dt2[2][0], 169);
  EXPECT_EQ(fx_dyn_hld_dt3[2][0], 4266);

  for (int r = 0; r < kFxDynRateRows; ++r) {
    SCOPED_TRACE(rates[r]);
    // Every row is the 48 kHz row scaled inversely with the rate.
    const auto scaled = [&](int at48) { return std::lround(at48 * 48000.0 / rates[r]); };
    // Collects the 52 + 128 + 36 = 216 hold times of one rate in index order, so that the joins
    // between the tables are checked too.
    std::vector<double> hold;
    for (int i = 0; i < kFxDecaySteps; ++i) EXPECT_EQ(fx_dyn_decay[r][i], scaled(decay[i])) << i;
    for (int i = 0; i < 52; ++i) {
      EXPECT_EQ(fx_dyn_hld_dt[r][i], scaled(fx_dyn_hld_dt[2][i])) << i;
      hold.push_back(fx_dyn_hld_dt[r][i]);
    }
    for (int i = 0; i < 128; ++i) {
      EXPECT_EQ(fx_dyn_hld_dt2[r][i], scaled(fx_dyn_hld_dt2[2][i])) << i;
      hold.push_back(fx_dyn_hld_dt2[r][i]);
    }
    for (int i = 0; i < 36; ++i) {
      EXPECT_EQ(fx_dyn_hld_dt3[r][i], scaled(fx_dyn_hld_dt3[2][i])) << i;
      // The third table counts in units ten times as large, so 4266 becomes 42660 in the unit of
      // the other two. The comparison below allows equal neighbours because scaling to a higher
      // rate can round two close values to the same number.
      hold.push_back(fx_dyn_hld_dt3[r][i] * 10.0);
    }
    // Hold times rise across the three tables.
    for (size_t i = 1; i < hold.size(); ++i) EXPECT_LE(hold[i - 1], hold[i]) << i;
  }
  // The strict rise is required only of the 48 kHz row, before any scaling and rounding.
  for (int i = 1; i < kFxDecaySteps; ++i) EXPECT_LT(decay[i - 1], decay[i]) << i;
}

// The index is the number itself, right-aligned in three characters up to 255.
TEST(EffectTextTables, DigitTexts) {
  EXPECT_STREQ(fx_DEC_D.text[0], "  0");
  EXPECT_STREQ(fx_DEC_D.text[7], "  7");
  EXPECT_STREQ(fx_DEC_D.text[42], " 42");
  EXPECT_STREQ(fx_DEC_D.text[255], "255");
}

}  // namespace
}  // namespace mem
