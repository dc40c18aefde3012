// Integrity of the constant effect tables: every index stays inside its table, the layouts agree
// with the type counts, and every value of two words is followed by its second word.
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include <memory/effect_types.h>

#include "effects/effect_layout.h"

namespace mem {
namespace {

// Follows the links between the constant tables: a type's prmTypeNum picks a layout group, the
// group's entries name control rows by parameter offset, and the display table maps each type's
// screen positions back to those offsets. Sweeps over whole tables check the rules that make each
// step a valid index for the next one. The SpotRows tests compare chosen rows with literal values,
// which catches a wrong value that still obeys the rules. The tests only read the tables and share
// no state, so their order does not matter.
constexpr int kStoredOnlyType = 61;  // "M.BAND COMP.": no positions and no layout

// Cuts the padding by keeping everything up to the last non-space: "REVERB HALL" ends at index 10,
// so 11 characters stay. For text of spaces only, find_last_not_of returns npos, npos + 1 wraps to
// 0 and the result is empty. The text must have at least length readable characters.
std::string trimmed(const char* text, size_t length) {
  std::string s(text, length);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

// Types of the same group get the same pointer, so a change to one group's layout affects each
// type that names it. The type must be below kFxTypeCount, as nothing is checked here.
const uint16_t* layoutOf(int type) {
  return fx_prmTypeNum[fx_type[type].prmTypeNum];
}

TEST(EffectTypeTable, RowsAreWellFormed) {
  std::set<int> tempoLayouts;
  int parameterTotal = 0;
  for (int type = 0; type < kFxTypeCount; ++type) {
    SCOPED_TRACE(type);
    const FX_TYPE& row = fx_type[type];
    // The terminator at index 16 bounds the strlen below, which in turn rules out an earlier
    // terminator inside the padding.
    EXPECT_EQ(row.name[16], '\0');
    EXPECT_EQ(std::strlen(row.name), 16u) << "name is space-padded to 16 characters";
    EXPECT_NE(row.name[0], ' ');
    EXPECT_LT(row.prmTypeNum, kFxLayoutGroupCount);
    EXPECT_GE(row.prmNum, 2);
    EXPECT_LE(row.prmNum, kFxPrmWords);
    if (row.tempoType != kFxNoTempo) {
      EXPECT_LT(row.tempoType, kFxTempoLayoutCount);
      tempoLayouts.insert(row.tempoType);
    }
    for (uint8_t code : {row.inType, row.outType}) {
      // Only the low four bits are limited: 0xD6 gives 6 and 0x18 gives 8. The high bits are left
      // open here, and SpotRows compares whole bytes.
      EXPECT_GE(code & 0x0F, 1);
      EXPECT_LE(code & 0x0F, 8);
    }
    const bool large = type == 43 || type == 44 || type == 50 || type == 51;
    EXPECT_EQ(row.attribute, large ? 4 : 1);
    parameterTotal += row.prmNum;
  }
  // The sum catches a changed prmNum that still lies within its limits. Adding or removing a
  // parameter means updating this total.
  EXPECT_EQ(parameterTotal, 896);
  // The set holds distinct layouts, each checked to be below the count, so an equal size means
  // that none is left out.
  EXPECT_EQ(tempoLayouts.size(), static_cast<size_t>(kFxTempoLayoutCount))
      << "every tempo layout serves some type";
}

TEST(EffectTypeTable, SpotRows) {
  struct Row {
    int type;
    const char* name;
    int group, count, tempo, in, out;
  };
  const Row rows[] = {
      {0, "REVERB HALL", 0, 14, kFxNoTempo, 0x11, 0x02},
      {7, "MONO DELAY", 3, 8, 0, 0x11, 0x02},
      {19, "DUAL PITCH", 15, 16, 12, 0x12, 0x02},
      {41, "FREEZE", 37, 15, kFxNoTempo, 0x11, 0x02},
      {44, "OCTA REVERB", 40, 10, kFxNoTempo, 0x18, 0x18},
      {58, "ZENTHRA HALL", 54, 10, kFxNoTempo, 0x02, 0x02},
      {60, "ZENTHRA PLATE", 54, 10, kFxNoTempo, 0x02, 0x02},
      {61, "M.BAND COMP.", 55, 16, kFxNoTempo, 0x02, 0x02},
      {62, "ROOM ER", 56, 27, kFxNoTempo, 0x11, 0xD6},
      {64, "FLD ROTATION", 58, 29, kFxNoTempo, 0xE7, 0xE7},
      {67, "DUAL PHASER", 61, 13, 27, 0x02, 0x02},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    const FX_TYPE& row = fx_type[r.type];
    EXPECT_EQ(trimmed(row.name, 16), r.name);
    EXPECT_EQ(row.prmTypeNum, r.group);
    EXPECT_EQ(row.prmNum, r.count);
    EXPECT_EQ(row.tempoType, r.tempo);
    EXPECT_EQ(row.inType, r.in);
    EXPECT_EQ(row.outType, r.out);
  }
}

TEST(EffectLayoutTable, EntriesAreRowsOrNone) {
  for (int group = 0; group < kFxLayoutGroupCount; ++group)
    for (int offset = 0; offset < kFxPrmWords; ++offset) {
      const uint16_t entry = fx_prmTypeNum[group][offset];
      // The marker is compared first because it is not a row number. Offsets past the type's
      // visible count are checked too.
      EXPECT_TRUE(entry == kFxNoRow || entry < kFxControlRowCount)
          << "group " << group << " offset " << offset << " entry " << entry;
    }
}

TEST(EffectLayoutTable, EveryGroupServesItsTypes) {
  std::set<int> used;
  for (int type = 0; type < kFxTypeCount; ++type) used.insert(fx_type[type].prmTypeNum);
  EXPECT_EQ(used.size(), static_cast<size_t>(kFxLayoutGroupCount));
  // The three branded reverbs share one group.
  EXPECT_EQ(fx_type[58].prmTypeNum, 54);
  EXPECT_EQ(fx_type[59].prmTypeNum, 54);
  EXPECT_EQ(fx_type[60].prmTypeNum, 54);
}

TEST(EffectLayoutTable, CountsMatchTheListedEntries) {
  for (int type = 0; type < kFxTypeCount; ++type) {
    SCOPED_TRACE(type);
    const uint16_t* layout = layoutOf(type);
    int listed = 0;
    // Keeps the end of the last listed entry, not the number of entries, so gaps left by second
    // words count: row, none, row gives 3.
    for (int offset = 0; offset < kFxPrmWords; ++offset)
      if (layout[offset] != kFxNoRow) listed = offset + 1;
    // This type has a prmNum of 16 but lists nothing, so the comparison below would fail for it.
    if (type == kStoredOnlyType) {
      EXPECT_EQ(listed, 0) << "every entry of the stored-only type is none";
      continue;
    }
    // A count that is too high fails both checks, one that is too low fails only the second, so
    // the messages tell the direction.
    EXPECT_LE(fx_type[type].prmNum, listed) << "a visible offset beyond the listed entries";
    EXPECT_EQ(fx_type[type].prmNum, listed) << "a listed entry beyond the visible count";
  }
}

// Checks the pairing from both sides: a second word looks back for a large value, and a large
// value looks ahead for its second word. Neither can then stand alone.
TEST(EffectLayoutTable, TwoWordValuesAreFollowedByTheirSecondWord) {
  for (int type = 0; type < kFxTypeCount; ++type) {
    SCOPED_TRACE(type);
    const uint16_t* layout = layoutOf(type);
    const int count = fx_type[type].prmNum;
    for (int offset = 0; offset < count; ++offset) {
      const uint16_t entry = layout[offset];
      if (entry == kFxNoRow || entry == kFxSampleRow) {
        if (type == kStoredOnlyType) continue;
        // A second word stands only behind the first word of a two-word value.
        ASSERT_GT(offset, 0);
        const uint16_t previous = layout[offset - 1];
        // Must stop the test, since previous is used as an index into fx_prmCtl below. It also
        // means that no value spans more than two words.
        ASSERT_NE(previous, kFxNoRow) << "offset " << offset;
        ASSERT_NE(previous, kFxSampleRow) << "offset " << offset;
        EXPECT_GT(fx_prmCtl[previous].max, kFxOneWordMax) << "offset " << offset;
        if (entry == kFxSampleRow) {
          EXPECT_EQ(type, 41) << "only FREEZE shows sample counts";
        }
        continue;
      }
      if (fx_prmCtl[entry].max > kFxOneWordMax) {
        // The second word has to lie within the visible count, which also keeps the read of the
        // next entry inside the layout.
        ASSERT_LT(offset + 1, count) << "offset " << offset;
        const uint16_t next = layout[offset + 1];
        EXPECT_TRUE(next == kFxNoRow || next == kFxSampleRow)
            << "offset " << offset << " row " << entry << " is followed by row " << next;
      }
    }
  }
}

TEST(EffectControlTable, RowsAreWellFormed) {
  // Control rows whose unit is a single space instead of two characters. A row whose unit changes
  // length must be added or removed here.
  const std::set<int> shortUnit = {219, 220, 226, 227, 233, 234, 248, 252, 256, 260, 264, 268, 290};
  for (int r = 0; r < kFxControlRowCount; ++r) {
    SCOPED_TRACE(r);
    const FX_PRMCTL& row = fx_prmCtl[r];
    EXPECT_EQ(std::strlen(row.name), 8u) << "name is space-padded to 8 characters";
    EXPECT_EQ(row.unit[2], '\0');
    if (shortUnit.count(r)) {
      EXPECT_STREQ(row.unit, " ") << "the switch's text ends one character early";
    } else {
      EXPECT_EQ(std::strlen(row.unit), 2u);
    }
    EXPECT_GT(row.max, 0);
    EXPECT_EQ(row.fieldWidth(), kFxFieldWidth);
    EXPECT_LE(row.decimalCount(), 3);
    // A display kind exactly where the class or the table flag needs one.
    EXPECT_EQ(row.hasTable(), row.kind != kFxNoKind);
    // Kind 0 is a real kind, used by REV TIME in row 0, so absence is tested against kFxNoKind and
    // not against zero.
    if (row.kind != kFxNoKind) {
      EXPECT_LE(row.kind, 95);
    }
    switch (row.displayClass()) {
      case 0:
        // Class 0 is the one class that may come with or without a table, and with one it is
        // limited to these three kinds.
        if (row.hasTable()) {
          EXPECT_TRUE(row.kind == 0 || row.kind == 49 || row.kind == 61);
        }
        break;
      case 1:
      case 4:
        EXPECT_FALSE(row.hasTable());
        break;
      case 2:
      case 3:
      case 5:
      case 6:
        EXPECT_TRUE(row.hasTable());
        break;
      default:
        ADD_FAILURE() << "class " << row.displayClass();
    }
    EXPECT_EQ(row.reserved[0], 0);
    EXPECT_EQ(row.reserved[1], 0);
  }
}

TEST(EffectControlTable, SpotRows) {
  struct Row {
    int row;
    const char* name;
    const char* unit;
    int max, offset, displayClass;
    bool table;
    int decimals, kind;
  };
  // Maxima are raw values before the decimals are applied: 27300 with one decimal and "ms" stands
  // for 2730.0 ms.
  const Row rows[] = {
      {0, "REV TIME", "s ", 83, 0, 0, true, 1, 0},
      {1, "INI.DLY ", "ms", 5000, 0, 0, false, 1, kFxNoKind},
      {19, "FB.GAIN ", "% ", 198, -99, 1, false, 0, kFxNoKind},
      {23, "R->L FBG", "% ", 198, -99, 1, false, 0, kFxNoKind},
      {24, "DELAY   ", "ms", 27300, 0, 0, false, 1, kFxNoKind},
      {52, "OSC FREQ", "Hz", 50000, 0, 0, false, 1, kFxNoKind},
      {142, "[SAMPLE]", "  ", 262000, 0, 0, false, 0, kFxNoKind},
      {164, "LOW GAIN", "dB", 1080, -960, 1, false, 1, kFxNoKind},
      {206, "REV TIME", "s ", 69, 0, 6, true, 2, 45},
      {219, "MAKE UP ", " ", 1, 0, 2, true, 0, 7},
      {245, "LO  TYPE", "  ", 3, 0, 2, true, 0, 54},
      {321, "SPEED   ", "/h", 127, 0, 2, true, 0, 70},
      {339, "DEG  SPD", "  ", 127, -64, 1, false, 0, kFxNoKind},
      {382, "IN MODE ", "  ", 3, 1, 0, false, 0, kFxNoKind},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    const FX_PRMCTL& row = fx_prmCtl[r.row];
    // Compared with the padding included, so " " in row 219 and "  " in row 245 count as different
    // units.
    EXPECT_STREQ(row.name, r.name);
    EXPECT_STREQ(row.unit, r.unit);
    EXPECT_EQ(row.max, r.max);
    EXPECT_EQ(row.dispOffset, r.offset);
    EXPECT_EQ(row.displayClass(), r.displayClass);
    EXPECT_EQ(row.hasTable(), r.table);
    EXPECT_EQ(row.decimalCount(), r.decimals);
    EXPECT_EQ(row.kind, r.kind);
  }
}

// Positions may be empty, and a visible offset without any position is not reported.
TEST(EffectDisplayTable, EntriesAreVisibleOffsetsShownOnce) {
  for (int type = 0; type < kFxTypeCount; ++type) {
    SCOPED_TRACE(type);
    std::set<int> seen;
    for (int pos = 0; pos < kFxPrmWords; ++pos) {
      const uint8_t offset = fxDispToAdrOfsTbl[type][pos];
      if (offset == kFxNoOffset) continue;
      EXPECT_LT(offset, fx_type[type].prmNum) << "position " << pos;
      // insert reports false for an offset already seen. The int conversion makes the message
      // print a number, as a uint8_t would be streamed as a character.
      EXPECT_TRUE(seen.insert(offset).second) << "offset " << int{offset} << " shown twice";
      // Only kFxNoRow is refused, so an entry of kFxSampleRow may have a position although it is a
      // second word.
      EXPECT_NE(fx_layoutEntry(type, offset), kFxNoRow) << "a second word has no position";
    }
    if (type == kStoredOnlyType) {
      EXPECT_TRUE(seen.empty());
    }
  }
}

}  // namespace
}  // namespace mem
