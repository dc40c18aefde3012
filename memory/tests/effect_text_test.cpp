// Effect parameter texts: name, range, value and the exact eight-character text of an address
// offset, by display class and display kind.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include <memory/effect_types.h>

#include "effects/effect_layout.h"
#include "effects/effect_text.h"
#include "effects/effect_text_tables.h"

namespace mem {
namespace {

// The value raw at an offset of a type, in a buffer that is otherwise zero.
FX_PRM bufferWith(int type, int offset, int32_t raw) {
  FX_PRM prm{};
  prm.type = static_cast<uint8_t>(type);
  prm.bpm = 120;
  FxPrmSpan span;
  if (fx_prmSpan(type, offset, &span) == kFxSuccess && span.words == 2) {
    prm.prm[span.first] = fx_highWord(raw);
    prm.prm[span.first + 1] = fx_lowWord(raw);
  } else if (offset >= 0 && offset < kFxPrmWords) {
    prm.prm[offset] = static_cast<uint16_t>(raw);
  }
  return prm;
}

// The eight characters of a text, zeros shown as '~'.
std::string shown(const char* text) {
  std::string s(text, 8);
  for (char& c : s)
    if (c == '\0') c = '~';
  return s;
}

FxDispEnv at(int currentFs) {
  FxDispEnv env;
  env.currentFs = currentFs;
  return env;
}

struct TextCase {
  int type, offset;
  int32_t raw;
  int fs;            // kCurrentFs
  const char* text;  // eight characters, '~' for a zero
  int result;
};

// One row at least for every display kind that a control row uses, and for every display class.
TEST(EffectText, TextOfEveryKind) {
  const TextCase cases[] = {
      // Class 0 with the table flag, kind 0 ("REVERB HALL" REV TIME): tenths of a second.
      {0, 1, 0, kFs48k, "   0.3s ", 1},
      {0, 1, 83, kFs48k, "  99.0s ", 1},
      {0, 1, 200, kFs48k, "  99.0s ", 1},  // above the maximum: shown as the maximum
      // Class 0 plain: INI.DLY (one decimal), DENSITY (none, "% ").
      {0, 0, 1234, kFs48k, " 123.4ms", 1},
      {0, 0, 5, kFs48k, "   0.5ms", 1},
      {0, 5, 100, kFs48k, "   100% ", 1},
      // Class 1: a sign in character 0, apart from the digits (FB.GAIN, LOW GAIN).
      {7, 2, 0, kFs48k, "-   99% ", 1},
      {7, 2, 99, kFs48k, "     0% ", 1},
      {7, 2, 198, kFs48k, "+   99% ", 1},
      {49, 0, 0, kFs48k, "- 96.0dB", 1},
      {49, 0, 955, kFs48k, "-  0.5dB", 1},
      {49, 0, 1080, kFs48k, "+ 12.0dB", 1},
      // Class 4: note pictures; class 5: ratio pictures; class 7 has no text at all.
      {7, 7, 9, kFs48k, "~~~~~~~~", 0x21},    // delay note, 14 steps
      {8, 8, 9, kFs48k, "~~~~~~~~", 0x21},    // NOTE L, 13 steps
      {12, 13, 7, kFs48k, "~~~~~~~~", 0x41},  // modulation note, 12 steps
      {49, 5, 7, kFs48k, "~~~~~~~~", 0x81},   // EXP.RAT
      // 1 gate_lvl
      {0, 10, 0, kFs48k, "   OFF  ", 1},
      {0, 10, 30, kFs48k, "-   31dB", 1},
      {0, 10, 61, kFs48k, "     0dB", 1},
      // 2 eff_lpf, 3 eff_hpf: "Thru" covers the unit.
      {0, 7, 0, kFs48k, " 50.0 Hz", 1},
      {0, 7, 101, kFs48k, "  Thru  ", 1},
      {0, 6, 0, kFs48k, "  Thru  ", 1},
      {0, 6, 1, kFs48k, " 21.2 Hz", 1},
      {0, 6, 104, kFs48k, " 8.00kHz", 1},
      // 4 eff_hld: 0.02 ms at 48 kHz; 5 eff_dcy: 5 ms at 48 kHz.
      {0, 12, 0, kFs48k, " 0.02ms ", 1},
      {0, 12, 215, kFs48k, "  2.13s ", 1},
      {0, 13, 0, kFs48k, "    5ms ", 1},
      {0, 13, 159, kFs48k, "  42.3s ", 1},
      // 6 erstr (class 2 with display offset 6 for "GATE REVERB")
      {4, 0, 2, kFs48k, "Random  ", 1},
      {5, 0, 1, kFs48k, "Type-B  ", 1},
      // 7 eff_onoff
      {7, 6, 1, kFs48k, "    ON  ", 1},
      // 8 modfreq: steps of 0.05 Hz from 0.05 Hz
      {9, 4, 0, kFs48k, "  0.05Hz", 1},
      {9, 4, 799, kFs48k, " 40.00Hz", 1},
      // 9 eff_wave
      {16, 3, 2, kFs48k, "Square  ", 1},
      // 10 eff_eqf, 11 eff_eqg, 12 eff_eqq, 13 eff_lsf, 14 eff_hsf ("CHORUS")
      {12, 7, 0, kFs48k, "  100 Hz", 1},
      {12, 7, 76, kFs48k, " 8.00kHz", 1},
      {12, 6, 30, kFs48k, "+  3.0dB", 1},
      {12, 6, 24, kFs48k, "   0.0dB", 1},
      {12, 6, 0, kFs48k, "- 12.0dB", 1},
      {12, 9, 0, kFs48k, "  10.0  ", 1},
      {12, 9, 40, kFs48k, "  0.10  ", 1},
      {12, 5, 103, kFs48k, " 8.00kHz", 1},
      {12, 10, 100, kFs48k, " 16.0kHz", 1},
      // 15 modphase: steps of 5.625 degrees
      {15, 4, 1, kFs48k, "  5.63dg", 1},
      {15, 4, 63, kFs48k, "354.38dg", 1},
      // 16-26 text tables
      {15, 5, 7, kFs48k, "    16  ", 1},
      {16, 2, 4, kFs48k, "Turn R  ", 1},
      {25, 2, 1, kFs48k, "  DOWN  ", 1},
      {19, 3, 0, kFs48k, "   L63  ", 1},
      {19, 3, 63, kFs48k, "CENTER  ", 1},
      {19, 3, 126, kFs48k, "   R63  ", 1},
      {20, 0, 1, kFs48k, " START  ", 1},
      {20, 1, 1, kFs48k, "  FAST  ", 1},
      {21, 0, 1, kFs48k, "  SELF  ", 1},
      {25, 0, 1, kFs48k, "  MIDI  ", 1},
      {22, 3, 2, kFs48k, "   BPF  ", 1},
      {23, 0, 4, kFs48k, "CRUNCH  ", 1},
      {24, 0, 9, kFs48k, "  FLAT  ", 1},
      // 27 multifrq
      {40, 3, 0, kFs48k, " 28.0 Hz", 1},
      // 28 sampleToMsec: "FREEZE" START at each rate
      {41, 5, 131000, kFs48k, "2729.2ms", 1},
      {41, 5, 131000, kFs44k1, "2970.5ms", 1},
      {41, 5, 200000, kFs48k, "2729.2ms", 1},  // limited to 131000 at 48 kHz
      {41, 5, 200000, kFs96k, "2083.3ms", 1},
      {41, 5, 262000, kFs88k2, "2970.5ms", 1},
      // [SAMPLE]: the same value again, as a sample count
      {41, 6, 131000, kFs48k, "131000  ", 1},
      {41, 6, 262000, kFs96k, "262000  ", 1},
      {41, 6, 262000, kFs44k1, "131000  ", 1},
      // 29-38 text tables
      {41, 0, 1, kFs48k, " INPUT  ", 1},
      {41, 4, 1, kFs48k, "CONTI.  ", 1},
      {41, 14, 2, kFs48k, "   C#1  ", 1},
      {41, 14, 61, kFs48k, "   C 6  ", 1},
      {41, 14, 62, kFs48k, "   ALL  ", 1},
      {42, 1, 2, kFs48k, " Stage  ", 1},
      {43, 10, 0, kFs48k, "   F63  ", 1},
      {43, 11, 2, kFs48k, "INVERT  ", 1},
      {45, 0, 2, kFs48k, "INPUT1  ", 1},
      {49, 5, 15, kFs48k, "~~~~~~~~", 0x81},
      {50, 5, 15, kFs48k, "~~~~~~~~", 0x81},
      {49, 22, 1, kFs48k, "- 12dB  ", 1},
      {50, 14, 3, kFs48k, "   2+2  ", 1},
      // 39 xoverf, 40 cmpdstr, 41 ceiling
      {49, 20, 0, kFs48k, " 21.2 Hz", 1},
      {51, 9, 1, kFs48k, "  Hard  ", 1},
      {49, 23, 0, kFs48k, "-  6.0dB", 1},
      {49, 23, 60, kFs48k, "   0.0dB", 1},
      {49, 23, 61, kFs48k, "   OFF  ", 1},
      // 42-45 the branded reverbs ("ZENTHRA HALL", room size 0 in word 5)
      {58, 8, 0, kFs48k, "  Thru  ", 1},
      {58, 8, 52, kFs48k, " 8.00kHz", 1},
      {58, 9, 0, kFs48k, " 1.00kHz", 1},
      {58, 9, 26, kFs48k, "  Thru  ", 1},
      {58, 7, 0, kFs48k, " 22.0 Hz", 1},
      {58, 7, 58, kFs48k, " 18.0kHz", 1},
      {58, 0, 0, kFs48k, "  0.10s ", 1},
      // 46 level, 47 ratio, 48 attack, 49 release ("DRUVAN")
      {52, 0, 0, kFs48k, "-180.0dB", 1},
      {52, 0, 4, kFs48k, "-101.9dB", 1},
      {52, 0, 5, kFs48k, "-96.12dB", 1},
      {52, 0, 200, kFs48k, "     0dB", 1},
      {52, 1, 4, kFs48k, "  20:1  ", 1},
      {52, 2, 0, kFs48k, " 0.022ms", 1},
      {52, 2, 105, kFs48k, " 10.00ms", 1},
      {52, 2, 200, kFs48k, " 50.40ms", 1},
      {52, 3, 0, kFs48k, " 10.88ms", 1},
      {52, 3, 200, kFs48k, "544.22ms", 1},
      // 50-55 ("RASKEL", "PELLIX")
      {57, 0, 3, kFs48k, "Amer70  ", 1},
      {57, 3, 0, kFs48k, "- 1.00  ", 1},
      {57, 3, 20, kFs48k, "  0.00  ", 1},
      {57, 3, 21, kFs48k, "+ 0.05  ", 1},
      {57, 8, 1, kFs48k, "   30ips", 1},
      {57, 9, 1, kFs48k, "   New  ", 1},
      {56, 0, 3, kFs48k, " LSH-2  ", 1},
      {56, 20, 3, kFs48k, " HSH-2  ", 1},
      // 56 swteq_frq, 57 swteq_qstr (a class 3 row on a text table: the text ends at 6)
      {56, 1, 0, kFs48k, " 16.0 Hz", 1},
      {56, 1, 136, kFs48k, " 40.0kHz", 1},
      {56, 4, 12, kFs48k, "  1.00~~", 1},
      {56, 4, 60, kFs48k, " 16.00~~", 1},
      // The on/off switches of "PELLIX" end one character early.
      {56, 3, 1, kFs48k, "    ON ~", 1},
      // 58-63 ("TRESK")
      {54, 0, 0, kFs48k, "- 60.0dB", 1},
      {54, 0, 300, kFs48k, "   0.0dB", 1},
      {54, 1, 1, kFs48k, "MEDIUM  ", 1},
      {54, 2, 0, kFs48k, " 0.010ms", 1},
      {54, 2, 213, kFs48k, " 9.814ms", 1},
      {54, 2, 214, kFs48k, " 10.11ms", 1},
      {54, 2, 283, kFs48k, " 80.00ms", 1},
      {54, 3, 0, kFs48k, "   6.2ms", 1},
      {54, 3, 300, kFs48k, " 999.0ms", 1},
      {54, 4, 0, kFs48k, "  1.00  ", 1},
      {54, 4, 85, kFs48k, "  9.50  ", 1},
      {54, 4, 86, kFs48k, "  10.0  ", 1},
      {54, 4, 114, kFs48k, "  90.0  ", 1},
      {54, 4, 115, kFs48k, "   100  ", 1},
      {54, 4, 119, kFs48k, "   500  ", 1},
      {54, 4, 120, kFs48k, "~~~~~~~~", kFxTextInfinite},
      {54, 5, 0, kFs48k, "- 20.0dB", 1},
      {54, 5, 300, kFs48k, "  40.0dB", 1},
      {54, 12, 1, kFs48k, "    ON ~", 1},
      // 64-68 ("ROOM ER")
      {62, 9, 0, kFs48k, " 1/4.0  ", 1},
      {62, 9, 30, kFs48k, "   1/1  ", 1},
      {62, 9, 60, kFs48k, " 4.0/1  ", 1},
      {62, 3, 2, kFs48k, "NARROW  ", 1},
      {62, 12, 1, kFs48k, "FORWRD  ", 1},
      {62, 13, 2, kFs48k, "   SRC  ", 1},
      {62, 7, 2, kFs48k, "   LIS  ", 1},
      // 69 exTime: seconds.frames ("ROOM ER" KEY1FRM has no display offset)
      {62, 21, 95, kFs48k, "003.05  ", 1},
      {62, 21, 3599, kFs48k, "119.29  ", 1},
      // 70-73 ("AUTO DOPPLER")
      {63, 0, 0, kFs48k, "   3km/h", 1},
      {63, 0, 127, kFs48k, "1000km/h", 1},
      {63, 11, 0, kFs48k, "   0.1s ", 1},
      {63, 4, 3200, kFs48k, "CENTER  ", 1},
      {63, 4, 3195, kFs48k, "  L0.5m ", 1},
      {63, 4, 3100, kFs48k, " L10.0m ", 1},
      {63, 4, 6400, kFs48k, "R320.0m ", 1},
      {63, 5, 0, kFs48k, "R320.0m ", 1},
      {63, 5, 3299, kFs48k, "  F9.9m ", 1},
      {63, 10, 1, kFs48k, "GO&REV  ", 1},
      // 74-81 ("FLD ROTATION", "ROOM ER")
      {64, 1, 10, kFs48k, "   120dg", 1},
      {64, 5, 18, kFs48k, "  10.0  ", 1},
      {64, 2, 0, kFs48k, "   OFF  ", 1},
      {64, 25, 1, kFs48k, "CIRCLE  ", 1},
      {62, 1, 0, kFs48k, "   R63  ", 1},
      {62, 16, 2, kFs48k, "   RTZ  ", 1},
      {62, 19, 2, kFs48k, "  LOOP  ", 1},
      // 82-95 the phasers
      {65, 1, 0, kFs48k, "  SYNC  ", 1},
      {65, 1, 1, kFs48k, " 0.100Hz", 1},
      {65, 1, 251, kFs48k, "10.000Hz", 1},
      {66, 0, 0, kFs48k, "  SYNC  ", 1},
      {66, 1, 125, kFs48k, "  5.00  ", 1},
      {66, 6, 3, kFs48k, "    10  ", 1},
      {67, 0, 1, kFs48k, " 0.067Hz", 1},
      {67, 0, 251, kFs48k, "20.000Hz", 1},
      {67, 1, 1, kFs48k, "Square  ", 1},
      {67, 2, 0, kFs48k, "  SYNC  ", 1},
      {67, 2, 1, kFs48k, " 0.111Hz", 1},
      {67, 4, 0, kFs48k, "  1.00  ", 1},
      {67, 4, 250, kFs48k, " 10.00  ", 1},
      {67, 5, 250, kFs48k, " 10.00  ", 1},
      {67, 10, 1, kFs48k, "  LFO2  ", 1},
      {67, 11, 1, kFs48k, "   REV  ", 1},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " offset " << c.offset << " raw "
                                    << c.raw << " fs " << c.fs);
    const FX_PRM prm = bufferWith(c.type, c.offset, c.raw);
    char text[kFxTextSize];
    std::memset(text, '#', sizeof text);
    EXPECT_EQ(GetDispPrmData(c.offset, prm, text, at(c.fs)), c.result);
    EXPECT_EQ(shown(text), std::string(c.text, 8));
    EXPECT_EQ(text[8], '\0');
  }
}

// Kinds that no control row uses, and the edges of the formatters, through fxPrmFunc. A number
// wider than the six-character field (kind 88 of 1234567 and -1234567) is held at the widest
// that fits.
TEST(EffectText, FormatterEdges) {
  struct Case {
    int kind;
    int index;
    const char* text;
    int result;
  };
  const Case cases[] = {
      {85, 250, " 10.00dB", 1},      {86, 1, "  0.04dB", 1},  {87, 0, "  0.00dB", 1},
      {93, 125, "  5.00dB", 1},      {82, -1, "########", 4}, {84, 251, "########", 4},
      {0, 0, "########", 4},         {45, 0, "########", 4},  {49, 0, "########", 4},
      {61, 0, "########", 4},        {96, 0, "########", 4},  {19, 127, "########", 4},
      {6, -1, "########", 4},        {2, 117, "########", 4}, {4, 216, "########", 4},
      {5, 160, "########", 4},       {69, -1, "########", 4}, {88, 1234567, "999999dB", 1},
      {88, -1234567, "-99999dB", 1},
      // Past the kinds, a doppler influence and a time code beyond their fields, a negative bias.
      {kFxKindCount, 0, "########", 4}, {72, 3200 + 20000, "R999.9dB", 1},
      {73, 3200 - 20000, "R999.9dB", 1}, {69, 30 * 2000, "999.00dB", 1},
      {51, -3, "-   15dB", 1},
      // The Q table's end, and the attack step where the third decimal ends.
      {12, kFxQCount, "########", 4}, {48, 104, " 9.811dB", 1}, {48, 105, " 10.00dB", 1},
      // A doppler influence of a hundred takes the three-digit form.
      {72, 4199, " R99.9dB", 1}, {72, 4200, "R100.0dB", 1},
      // A text of a table ends at the unit.
      {6, 0, "S-Hall\0#", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " index " << c.index);
    FX_PRMCTL row{"TEST    ", "dB", 1000, 0, 0x63, 0, static_cast<uint16_t>(c.kind)};
    char text[kFxTextSize];
    std::memset(text, '#', sizeof text);
    EXPECT_EQ(fxPrmFunc(c.index, text, row, FxDispEnv{}), c.result);
    EXPECT_EQ(std::string(text, 8), std::string(c.text, 8));
  }
  // The frames of a time code at 25, 24 and 30 frames a second: raw 76 is 3 s and 1, 4 or 16.
  const struct {
    int frames;
    const char* text;
  } codes[] = {{4, "003.01"}, {5, "003.04"}, {0, "002.16"}};
  for (const auto& c : codes) {
    FX_PRMCTL row{"TEST    ", "dB", 1000, 0, 0x63, 0, 69};
    FxDispEnv env;
    env.timeRefFrames = c.frames;
    char text[kFxTextSize];
    ASSERT_EQ(fxPrmFunc(76, text, row, env), kFxSuccess);
    EXPECT_EQ(std::string(text, 6), c.text) << "frames " << c.frames;
  }
}

TEST(EffectText, DecimalInsertion) {
  struct Case {
    const char* before;
    int decimals;
    const char* after;
  };
  const Case cases[] = {
      {"     3", 1, "   0.3"}, {"   990", 1, "  99.0"}, {"    22", 3, " 0.022"},
      {"    22", 2, "  0.22"}, {"     5", 2, "  0.05"}, {" 10000", 3, "10.000"},
      {"  -120", 1, "  12.0"}, {"    -5", 1, "   0.5"}, {"    -5", 2, "  0.05"},
      {"  -120", 0, "   120"}, {"     0", 0, "     0"}, {"262000", 0, "262000"},
      {"  1800", 1, " 180.0"}, {" 54422", 2, "544.22"}, {"   -60", 1, "   6.0"},
      {"   12 ", 2, "  1.2 "},  // a last blank stays
  };
  for (const Case& c : cases) {
    char text[kFxTextSize] = {};
    std::memcpy(text, c.before, 6);
    y_decimal(6, c.decimals, text);
    EXPECT_EQ(std::string(text, 6), c.after) << "'" << c.before << "' with " << c.decimals;
  }
  // The field width bounds the change: nothing beyond it or beyond the buffer is touched.
  char wide[8] = {' ', ' ', '1', '2', '3', 'x', 'y', 'z'};
  y_decimal(5, 1, std::span<char>(wide, 8));
  EXPECT_EQ(std::string(wide, 8), " 12.3xyz");
  char small[3] = {'4', '-', '2'};
  y_decimal(6, 0, std::span<char>(small, 3));
  EXPECT_EQ(std::string(small, 3), "4 2");
}

TEST(EffectText, HoldAndDecayFollowTheSamplingRate) {
  struct Case {
    int fs, index;
    const char* hold;
  };
  // Each field form: hundredths, tenths and whole milliseconds, then seconds.
  const Case holds[] = {
      {kFs48k, 0, "0.02m"},   {kFs48k, 51, "1.60m"},  {kFs48k, 52, "1.69m"},
      {kFs48k, 180, " 426m"}, {kFs48k, 215, " 2.13"}, {kFs44k1, 0, "0.02m"},
      {kFs96k, 215, " 1.06"}, {kFs88k2, 51, "0.87m"}, {7, 0, "0.02m"},  // unknown rate: 48 kHz
  };
  for (const Case& c : holds) {
    char field[5];
    ASSERT_EQ(fx_setHold(field, c.index, at(c.fs)), kFxSuccess);
    EXPECT_EQ(std::string(field, 5), c.hold) << "fs " << c.fs << " raw " << c.index;
  }
  char field[5] = {'#', '#', '#', '#', '#'};
  EXPECT_EQ(fx_setHold(field, 216, at(kFs48k)), kFxNotAvailable);
  EXPECT_EQ(fx_setHold(field, -1, at(kFs48k)), kFxNotAvailable);
  EXPECT_EQ(std::string(field, 5), "#####");

  // The three decay forms: "456m", "4.56", "45.6"; digits are truncated.
  char decay[4];
  ASSERT_EQ(fx_setDecay(decay, 0, at(kFs48k)), kFxSuccess);
  EXPECT_EQ(std::string(decay, 4), "  5m");
  for (int raw = 0; raw < kFxDecaySteps; ++raw) {
    const int t = fx_dyn_decay[fx_FsToDim[kFs44k1]][raw];
    ASSERT_EQ(fx_setDecay(decay, raw, at(kFs44k1)), kFxSuccess);
    char expected[32];
    if (t <= 999)
      std::snprintf(expected, sizeof expected, "%3dm", t);
    else if (t <= 9999)
      std::snprintf(expected, sizeof expected, "%d.%02d", t / 1000, t / 10 % 100);
    else
      std::snprintf(expected, sizeof expected, "%2d.%d", t / 1000, t / 100 % 10);
    EXPECT_EQ(std::string(decay, 4), expected) << "raw " << raw << " = " << t << " ms";
  }
  EXPECT_EQ(fx_setDecay(decay, kFxDecaySteps, at(kFs48k)), kFxNotAvailable);
}

// Seconds with two decimals, right-aligned in the value field, and the unit "s ".
std::string secondsText(int hundredths) {
  char number[16];
  std::snprintf(number, sizeof number, "%d.%02d", hundredths / 100, hundredths % 100);
  return std::string(6 - std::strlen(number), ' ') + number + "s ";
}

TEST(EffectText, BrandedReverbTimeFollowsTheRoomSize) {
  const FX_PRMCTL& row = fx_prmCtl[206];
  for (int raw : {0, 20, 47, 69}) {
    SCOPED_TRACE(raw);
    char text[kFxTextSize] = {};
    FX_PRM prm = bufferWith(59, 0, raw);
    // "ZENTHRA ROOM" at its reference size 19: the table value itself.
    prm.prm[5] = 19;
    ASSERT_EQ(fx_sprevRT(raw, text, row, prm), kFxSuccess);
    EXPECT_EQ(std::string(text, 8), secondsText(revtim[raw] * 10));
    // One step smaller: 3.5 % shorter.
    prm.prm[5] = 18;
    ASSERT_EQ(fx_sprevRT(raw, text, row, prm), kFxSuccess);
    EXPECT_EQ(std::string(text, 8), secondsText(static_cast<int>(revtim[raw] * 0.965 * 10 + 0.5)));
  }
  // The room size is the low byte of word 5; the largest room of the plate still fits the field.
  FX_PRM prm = bufferWith(60, 0, 69);
  prm.prm[5] = 0x1C1C;
  char text[kFxTextSize] = {};
  EXPECT_EQ(GetDispPrmData(0, prm, text, FxDispEnv{}), kFxSuccess);
  EXPECT_EQ(std::string(text, 8), " 46.92s ");
  // Another type has no branded reverb time.
  prm.type = 0;
  EXPECT_EQ(fx_sprevRT(0, text, row, prm), kFxTypeOutOfRange);
  EXPECT_EQ(fxPrmFunc2(0, text, fx_prmCtl[0], prm, FxDispEnv{}), kFxNotAvailable);
  FX_PRMCTL other = row;
  other.kind = 46;  // only the reverb time of kind 45 depends on the buffer
  EXPECT_EQ(fxPrmFunc2(0, text, other, prm, FxDispEnv{}), kFxNotAvailable);
}

TEST(EffectText, NameMaximumAndValue) {
  char name[kFxTextSize];
  ASSERT_EQ(GetDispPrmName(0, 1, name), kFxSuccess);
  EXPECT_STREQ(name, "REV TIME");
  ASSERT_EQ(GetDispPrmName(7, 1, name), kFxSuccess);
  EXPECT_STREQ(name, "DELAY   ") << "the second word of a delay is named by its first";
  ASSERT_EQ(GetDispPrmName(41, 6, name), kFxSuccess);
  EXPECT_STREQ(name, "[SAMPLE]");

  struct MaxCase {
    int type, offset, fs;
    int32_t max;
  };
  const MaxCase maxima[] = {
      {7, 0, kFs48k, 27300},    {7, 1, kFs48k, 27300},    {7, 7, kFs48k, 14},
      {41, 5, kFs48k, 131000},  {41, 6, kFs44k1, 131000}, {41, 10, kFs48k, 131000},
      {41, 5, kFs88k2, 262000}, {41, 8, kFs96k, 262000},  {41, 11, kFs96k, 100},
      {21, 2, kFs48k, 50000},   {0, 1, kFs96k, 83},
  };
  for (const MaxCase& c : maxima) {
    int32_t max = -1;
    ASSERT_EQ(GetDispPrmMax(c.type, c.offset, &max, at(c.fs)), kFxSuccess);
    EXPECT_EQ(max, c.max) << "type " << c.type << " offset " << c.offset << " fs " << c.fs;
  }

  int32_t value = -1;
  FX_PRM prm = bufferWith(7, 0, 20000);
  ASSERT_EQ(GetDispPrmValue(0, prm, &value, FxDispEnv{}), kFxSuccess);
  EXPECT_EQ(value, 20000);
  ASSERT_EQ(GetDispPrmValue(1, prm, &value, FxDispEnv{}), kFxSuccess);
  EXPECT_EQ(value, 20000) << "the value ending at its second word";
  prm.prm[2] = 0xFFFF;
  ASSERT_EQ(GetDispPrmValue(2, prm, &value, FxDispEnv{}), kFxSuccess);
  EXPECT_EQ(value, 16383) << "14 bits of a word";
  prm = bufferWith(41, 7, 200000);
  ASSERT_EQ(GetDispPrmValue(8, prm, &value, at(kFs48k)), kFxSuccess);
  EXPECT_EQ(value, 131000);
  ASSERT_EQ(GetDispPrmValue(7, prm, &value, at(kFs96k)), kFxSuccess);
  EXPECT_EQ(value, 200000);
}

TEST(EffectText, FailuresWriteNothing) {
  char text[kFxTextSize];
  int32_t value = -7;
  const auto untouched = [&] { return std::string(text, kFxTextSize) == std::string(9, '#'); };
  struct Case {
    int type, offset, result;
  };
  const Case cases[] = {
      {68, 0, kFxTypeOutOfRange}, {255, 0, kFxTypeOutOfRange}, {0, 14, kFxNotAvailable},
      {0, -1, kFxNotAvailable},   {61, 0, kFxNotAvailable},    {61, 15, kFxNotAvailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " offset " << c.offset);
    std::memset(text, '#', sizeof text);
    FX_PRM prm = bufferWith(c.type, c.offset, 0);
    prm.type = static_cast<uint8_t>(c.type);
    EXPECT_EQ(GetDispPrmName(c.type, c.offset, text), c.result);
    EXPECT_EQ(GetDispPrmMax(c.type, c.offset, &value, FxDispEnv{}), c.result);
    EXPECT_EQ(GetDispPrmValue(c.offset, prm, &value, FxDispEnv{}), c.result);
    EXPECT_EQ(GetDispPrmData(c.offset, prm, text, FxDispEnv{}), c.result);
    EXPECT_TRUE(untouched());
    EXPECT_EQ(value, -7);
  }
}

// Every visible parameter of every type, over its whole range at every sampling rate, gives a
// text that fills its field: six value characters, the unit or a text that covers it, a zero.
TEST(EffectText, EveryValueOfEveryParameterFormats) {
  for (int fs = kFs44k1; fs <= kFs96k; ++fs) {
    for (int type = 0; type < kFxTypeCount; ++type) {
      for (int offset = 0; offset < fx_type[type].prmNum; ++offset) {
        FxPrmSpan span;
        if (fx_prmSpan(type, offset, &span) != kFxSuccess) continue;
        const FX_PRMCTL& row = fx_prmCtl[span.nameRow];
        const int32_t step = row.max > 20000 ? row.max / 997 : 1;
        for (int32_t raw = 0; raw <= row.max + 1; raw += step) {
          char text[kFxTextSize];
          std::memset(text, '#', sizeof text);
          const int result = GetDispPrmData(offset, bufferWith(type, offset, raw), text, at(fs));
          ASSERT_TRUE(result & kFxSuccess)
              << "type " << type << " offset " << offset << " raw " << raw << " -> " << result;
          ASSERT_EQ(text[8], '\0');
          const int cls = row.displayClass();
          if (cls == 4 || cls == 5 || cls == 7 || result == kFxTextInfinite) {
            ASSERT_EQ(std::string(text, 8), std::string(8, '\0')) << type << "/" << offset;
            continue;
          }
          for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(text[i] >= ' ' && text[i] <= '~')
                << "type " << type << " offset " << offset << " raw " << raw << ": " << shown(text);
          const bool tableText = fxPrmTable[row.kind < kFxKindCount ? row.kind : 0].source ==
                                     FxKindSource::kTextTable &&
                                 cls == 3;
          if (tableText) {
            ASSERT_EQ(text[6], '\0');
          } else if (std::memcmp(text + 6, row.unit, 2) != 0) {
            // "Thru", "OFF", "SYNC" and "CENTER" cover the unit with blanks.
            ASSERT_EQ(std::string(text + 6, 2), "  ") << type << "/" << offset << " " << raw;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace mem
