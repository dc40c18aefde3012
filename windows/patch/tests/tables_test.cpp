// The patch grid tables as the memory API serves them, read through the grids' grammar: line
// totals of the title tables, the destinations of the cell tables, the worked value layout.
#include "cell_table.h"
#include "title_list.h"

#include <testsupport/control_fixture.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

namespace patchtest {
namespace {

class PatchTables : public controltest::ControlFixture {
 protected:
  MatrixTitleList titles(int id) {
    QStringList strings;
    createDynamicStringList(api.get(), id, strings);
    MatrixTitleList out;
    parseTitleStringList(api.get(), strings.join(QStringLiteral(";;")).split(QStringLiteral(";;"), Qt::SkipEmptyParts), out);
    return out;
  }
  TCellTable cells(int id) {
    QStringList strings;
    createDynamicStringList(api.get(), id, strings);
    TCellTable t;
    t.parse(strings, resolveAddress);
    return t;
  }
};

TEST_F(PatchTables, TitleLineTotals) {
  const struct {
    int id, lines;
  } cases[] = {{140, 60}, {141, 38}, {142, 50}, {143, 50}, {144, 32},
               {150, 50}, {151, 30}, {152, 38}, {153, 50}, {154, 30}};
  for (auto c : cases) EXPECT_EQ(lineCount(titles(c.id)), c.lines) << c.id;
}

TEST_F(PatchTables, SharedTablesServeTheSameStrings) {
  QStringList a, b;
  createDynamicStringList(api.get(), 142, a);
  createDynamicStringList(api.get(), 143, b);
  EXPECT_EQ(a, b);
  createDynamicStringList(api.get(), 151, a);
  createDynamicStringList(api.get(), 154, b);
  EXPECT_EQ(a, b);
  createDynamicStringList(api.get(), 150, a);
  EXPECT_EQ(a[1], QStringLiteral("ADAT;8;NUM;")) << "the trailing ';' is data";
  EXPECT_EQ(a[0], QStringLiteral("AD IN;16;NUM;\t00;FEkSetupPortNameAD/kNameADLong1;16;0"));
  EXPECT_EQ(a[2], QStringLiteral("SLOT;16;NUM;\t\t00;FEkSetupPortNameSlotIn/kNameSlotInLong1;16;0"));
}

// Each cell table's destinations match the title table along its destination axis.
TEST_F(PatchTables, DestinationCountsMatchTheTitles) {
  const struct {
    int cells, titles;
  } cases[] = {{160, 140}, {161, 151}, {162, 152}, {163, 142}, {163, 153}, {164, 144}};
  for (auto c : cases)
    EXPECT_EQ(cells(c.cells).destinationCount(), lineCount(titles(c.titles))) << c.cells;
}

TEST_F(PatchTables, DestinationsNameTheirParameters) {
  const struct {
    int table, d, element, param, channel;
  } cases[] = {
      {160, 0, mem::kChannelInput, mem::kChannelIn, 0},
      {160, 39, mem::kChannelInput, mem::kChannelIn, 39},
      {161, 0, mem::kSlotOutput, mem::kSlotOut1, 1},
      {161, 8, mem::kSlotOutput, mem::kSlotOut1, 0},
      {161, 23, mem::kSlotOutput, mem::kSlotOut1 + 15, 0},
      {162, 24, mem::kEffectInput, mem::kEffectIn1, 0},
      {162, 25, mem::kEffectInput, mem::kEffectIn2, 0},
      {162, 31, mem::kEffectInput, mem::kEffectIn2, 3},
      {163, 49, mem::kStereoInsertInput, 0, 1},
      {164, 31, mem::kDirectOut, 0, 31},
      {164, 32, -1, -1, 0},  // beyond the table
  };
  for (auto c : cases) {
    const TDestination t = cells(c.table).calculateRealIndex(c.d);
    EXPECT_EQ(t.element, c.element) << c.table << "/" << c.d;
    EXPECT_EQ(t.param, c.param) << c.table << "/" << c.d;
    EXPECT_EQ(t.channel, c.channel) << c.table << "/" << c.d;
  }
}

// The input patch of channel 1 (row 0 of table 160): values to cells and back.
TEST_F(PatchTables, InputPatchValueLayout) {
  const TCellTable t = cells(160);
  const struct {
    int value, cell;
  } cases[] = {{3, 3}, {30, 30}, {41, 17}, {120, 40}, {20, -1}, {-1, -1}, {149, 49}, {136, 44}};
  for (auto c : cases) EXPECT_EQ(t.valueToCell(0, c.value, false), c.cell) << c.value;
  EXPECT_EQ(t.cellToValue(0, 17, false), 41);
  // Every cell of the row maps to a value that maps back to it.
  for (int cell = 0; cell < 50; ++cell)
    EXPECT_EQ(t.valueToCell(0, t.cellToValue(0, cell, false), false), cell) << cell;
  // A cascade row: the FX columns are blanks, the 2TD columns follow them.
  EXPECT_EQ(t.valueToCell(45, 52, false), 48);
  EXPECT_EQ(t.cellToValue(45, 48, false), 52);
  EXPECT_EQ(t.valueToCell(45, 20, false), 24);
}

TEST_F(PatchTables, DirectOutAndInsertLayouts) {
  const TCellTable direct = cells(164);
  EXPECT_EQ(direct.valueToCell(0, 0, false), 8);
  EXPECT_EQ(direct.valueToCell(0, 16, false), 0);
  EXPECT_EQ(direct.valueToCell(0, 96, false), 24);
  EXPECT_EQ(direct.valueToCell(0, 105, false), 29);
  const TCellTable insertOut = cells(162);  // columns are the destinations: vertical
  EXPECT_EQ(insertOut.valueToCell(0, 30, true), 0);
  EXPECT_EQ(insertOut.valueToCell(0, 155, true), 49);
  EXPECT_EQ(insertOut.valueToCell(24, 12, true), 0);
  EXPECT_EQ(insertOut.valueToCell(24, 137, true), 49);
  EXPECT_EQ(insertOut.valueToCell(0, 12, true), -1);
}

// A mask on columns 3-4 of rows 1-2 and a blank cell at column 6 of the same rows: read with
// the rows as destinations, and with the columns as destinations (vertical).
TEST(PatchCellGrammar, RectanglesReachTheirLastLineOnBothAxes) {
  TCellTable t;
  t.parse({QStringLiteral("MASK;3;1;2;2"), QStringLiteral("BLANK;6;1;1;2")}, nullptr);
  const struct {
    bool vertical;
    int d, value, cell;
  } cases[] = {
      {false, 1, 3, -1}, {false, 1, 4, -1}, {false, 2, 4, -1},  // the last row and value masked
      {false, 2, 5, 3},  {false, 2, 8, 7},                      // after the mask, past the blank
      {false, 3, 4, 4},  {false, 0, 8, 8},                      // rows outside the rectangles
      {true, 4, 2, -1},  {true, 4, 1, -1}, {true, 3, 3, 1},     // columns 3-4, values 1-2
      {true, 5, 2, 2},
  };
  for (auto c : cases)
    EXPECT_EQ(t.valueToCell(c.d, c.value, c.vertical), c.cell)
        << c.vertical << " " << c.d << "/" << c.value;
}

// A segment's lines run through its parameters first, from the address's own parameter.
TEST(PatchCellGrammar, SegmentsCountParametersFromTheirFirst) {
  QStringList asked;
  TCellTable t;
  t.parse({QStringLiteral("2;3;E%1;5;1"), QStringLiteral("0;2;F%1;4;2")},
          [&](const QString& address, int& g, int& p) {
            asked << address;
            g = 9;
            p = address.startsWith(QLatin1Char('F')) ? 3 : 6;
            return true;
          });
  EXPECT_EQ(asked, QStringList({"E5", "F4"})) << "%1 becomes the parameter number";
  const struct {
    int d, param, channel;
  } cases[] = {{0, 6, 2}, {2, 6, 4}, {3, 3, 0}, {4, 4, 0}, {5, 3, 1}, {6, 4, 1}};
  for (auto c : cases) {
    const TDestination r = t.calculateRealIndex(c.d);
    EXPECT_EQ(r.element, 9) << c.d;
    EXPECT_EQ(r.param, c.param) << c.d;
    EXPECT_EQ(r.channel, c.channel) << c.d;
  }
}

TEST(PatchCellGrammar, EntriesWithTooFewFieldsAreSkipped) {
  TCellTable t;
  t.parse({QStringLiteral("MASK;1;0;2"), QStringLiteral("MASK;4;0;2;9"), QStringLiteral("BLANK;1;2"),
           QStringLiteral("TRANS;0;0;1;1"), QStringLiteral("00;2;x;y"), QStringLiteral(" 03 ;2; x ;zz;0")},
          [](const QString&, int& g, int& p) {
            g = 7;
            p = 1;
            return true;
          });
  ASSERT_EQ(t.masks().size(), 1u);
  EXPECT_EQ(t.masks()[0], QRect(4, 0, 2, 9));
  EXPECT_TRUE(t.blanks().empty());
  EXPECT_TRUE(t.translations().empty());
  ASSERT_EQ(t.segments().size(), 1u);
  EXPECT_EQ(t.segments()[0].channelStart, 3) << "white space around a number is ignored";
  EXPECT_EQ(t.segments()[0].count, 2);
  EXPECT_EQ(TCellTable::number(QStringLiteral("zz")), 0);
}

}  // namespace
}  // namespace patchtest
