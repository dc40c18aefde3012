// The patch grid in the patch editor: clicks, keys, the question, the balls and the layout.
#include "matrix_canvas.h"
#include "patch_fixture.h"
#include "title_canvas.h"

#include <memapi/system_preferences.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <memapi/named_address.h>
#include <memapi/param_info.h>

#include <QBuffer>
#include <QDataStream>
#include <QKeyEvent>
#include <QScrollBar>

namespace patchtest {
namespace {

using controltest::press;
using controltest::release;
using controltest::runPosted;

class PatchGrid : public PatchFixture {
 protected:
  void SetUp() override {
    PatchFixture::SetUp();
    open();
  }
  CMatrixCanvas& canvas(int n) { return *grid(n).matrixCanvas(); }
  QPoint centre(int n, int column, int row) {
    const CPatchCommon& c = grid(n).common();
    return QPoint((c.cellLeft(column) + c.cellRight(column)) / 2,
                  (c.cellTop(row) + c.cellBottom(row)) / 2);
  }
  void click(int n, int column, int row, Qt::MouseButton button = Qt::LeftButton) {
    press(&canvas(n), centre(n, column, row), button);
    release(&canvas(n), centre(n, column, row), button);
    runPosted();
  }
  void key(QWidget* w, int k, bool autoRepeat = false) {
    QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(w, &down);
    runPosted();
  }
  long inputPatch(int channel) { return stored(mem::kChannelInput, mem::kChannelIn, channel); }
  void confirmPatches(bool on) {
    QVariant v(on ? 1 : 0);
    (void)api->preferences().setProperty(TSystemPreferences::kPatchConfirmation, v);
  }
};

TEST_F(PatchGrid, TheDefaultLayoutPlacesTheCellsBesideTheTitles) {
  CPatchMatrix& g = grid(1);
  EXPECT_EQ(g.matrixView()->pos(), QPoint(164, 134));
  EXPECT_EQ(g.common().rowCount, 60);
  EXPECT_EQ(g.common().colCount, 50);
  EXPECT_EQ(canvas(1).size(), QSize(g.common().matrixWidth(), g.common().matrixHeight()));
}

TEST_F(PatchGrid, AClickConnectsThroughTheCellTable) {
  click(1, 17, 0);  // row 0 is channel 1, column 17 ADAT 2
  EXPECT_EQ(inputPatch(0), 42);
  click(1, 40, 3);  // FX1, first column
  EXPECT_EQ(inputPatch(3), 121);
}

TEST_F(PatchGrid, ClickingTheBallDisconnectsAndAgainReconnects) {
  editorStores(mem::kChannelInput, mem::kChannelIn, 2, 31);  // value 30: cell 30
  settle();
  EXPECT_EQ(canvas(1).cellOfDestination(2), 30);
  click(1, 30, 2);
  EXPECT_EQ(inputPatch(2), 0);
  EXPECT_EQ(canvas(1).cellOfDestination(2), -1);
  click(1, 30, 2);
  EXPECT_EQ(inputPatch(2), 31);
  editorStores(mem::kChannelInput, mem::kChannelIn, 20, 31);
  settle();
  EXPECT_EQ(canvas(1).cellOfDestination(20), 30) << "read along the row, not down the column";
}

// With the question on, none of these even asks it.
TEST_F(PatchGrid, ClicksThatAreNoClicksChangeNothing) {
  confirmPatches(true);
  TScriptedPrompter* prompter = scriptPrompter();
  const long before = inputPatch(0);
  press(&canvas(1), centre(1, 3, 0));
  release(&canvas(1), centre(1, 4, 0));  // released on another cell
  press(&canvas(1), centre(1, 3, 0));
  release(&canvas(1), centre(1, 3, 1));  // in another row
  click(1, 3, 0, Qt::RightButton);
  // The cascade rows' FX columns are disabled cells: the corners of that block too.
  for (QPoint cell : {QPoint(44, 45), QPoint(40, 40), QPoint(47, 45), QPoint(44, 59), QPoint(47, 59)})
    click(1, cell.x(), cell.y());
  const QPoint beyond(canvas(1).width() - 1, canvas(1).height() - 1);
  press(&canvas(1), beyond + QPoint(5, 5));
  release(&canvas(1), beyond + QPoint(5, 5));  // no cell there
  // Below the last row of a column, and right of the last column of a row.
  for (QPoint at : {QPoint(centre(1, 3, 0).x(), beyond.y() + 3), QPoint(beyond.x() + 3, centre(1, 0, 2).y())}) {
    press(&canvas(1), at);
    release(&canvas(1), at);
  }
  runPosted();
  EXPECT_EQ(inputPatch(0), before);
  EXPECT_EQ(inputPatch(1), api->getIndParamDefault(mem::kChannelInput, mem::kChannelIn, 1));
  EXPECT_TRUE(prompter->questions().empty());
  for (int ch : {0, 5, 19})
    EXPECT_EQ(stored(mem::kBusCascadeInput, 0, ch), api->getIndParamDefault(mem::kBusCascadeInput, 0, ch)) << ch;
  for (int ch : {0, 19})
    EXPECT_EQ(stored(mem::kSoloCascadeInput, 0, ch), api->getIndParamDefault(mem::kSoloCascadeInput, 0, ch)) << ch;
}

// A key or a call on a cell that takes no connection.
TEST_F(PatchGrid, CellsOutsideOrDisabledTakeNoConnection) {
  grid(1).setFocus();
  runPosted();
  CPatchCommon& c = grid(1).common();
  c.colCursor = 47;
  c.rowCursor = 45;
  key(&grid(1), Qt::Key_Return);
  EXPECT_EQ(stored(mem::kBusCascadeInput, 0, 5), api->getIndParamDefault(mem::kBusCascadeInput, 0, 5));
  const long before = inputPatch(0);
  canvas(1).connectionChange(c.colCount, 0);
  canvas(1).connectionChange(-1, 0);
  EXPECT_EQ(inputPatch(0), before);
  // The output grid's destinations are its columns: a row past its last is no source.
  const long output = stored(mem::kSlotOutput, mem::kSlotOut1, 1);
  canvas(2).connectionChange(0, grid(2).common().rowCount);
  EXPECT_EQ(stored(mem::kSlotOutput, mem::kSlotOut1, 1), output);
}

TEST_F(PatchGrid, TheQuestionGuardsClicksAndKeys) {
  confirmPatches(true);
  TScriptedPrompter* prompter = scriptPrompter();
  prompter->answer(1);  // No
  click(1, 5, 0);
  EXPECT_EQ(inputPatch(0), api->getIndParamDefault(mem::kChannelInput, mem::kChannelIn, 0));
  ASSERT_EQ(prompter->questions().size(), 1u);
  EXPECT_EQ(prompter->questions()[0].text, QStringLiteral("Change Patch?"));
  EXPECT_EQ(prompter->questions()[0].caption, api->componentName());
  EXPECT_TRUE(canvas(1).timerEnabled()) << "tracking runs again after the question";
  prompter->answer(0);  // Yes
  click(1, 5, 0);
  EXPECT_EQ(inputPatch(0), 6);

  // A key answered No changes nothing but still gives the grid the focus.
  grid(2).setFocus();
  prompter->answer(1);
  grid(1).common().colCursor = 7;
  grid(1).common().rowCursor = 1;
  const long before = inputPatch(1);
  key(&grid(1), Qt::Key_Return);
  EXPECT_EQ(inputPatch(1), before);
  EXPECT_EQ(prompter->questions().size(), 3u);
  // Dismissed without an answer, the question says No.
  const long third = inputPatch(2);
  click(1, 8, 2);
  EXPECT_EQ(prompter->questions().size(), 4u);
  EXPECT_EQ(inputPatch(2), third);
}

// While a grid asks, neither it nor its partner follows the pointer.
TEST_F(PatchGrid, TrackingStopsInBothInsertGrids) {
  canvas(3).setTimerEnable(false);
  EXPECT_FALSE(canvas(3).timerEnabled());
  EXPECT_FALSE(canvas(4).timerEnabled());
  canvas(4).setTimerEnable(true);
  EXPECT_TRUE(canvas(3).timerEnabled());
  EXPECT_TRUE(canvas(4).timerEnabled());
}

// Focus leaving a grid keeps its column cursor for its return; a click into an unfocused grid
// comes back on the clicked column.
TEST_F(PatchGrid, TheColumnCursorComesBackWithTheFocus) {
  CPatchCommon& c = grid(1).common();
  grid(1).setFocus();
  runPosted();
  c.colCursor = 9;
  grid(2).setFocus();
  runPosted();
  grid(1).setFocus();
  runPosted();
  EXPECT_EQ(c.colCursor, 9);
  grid(2).setFocus();
  runPosted();
  click(1, 12, 3);
  EXPECT_TRUE(grid(1).hasFocus());
  EXPECT_EQ(c.colCursor, 12);
}

TEST_F(PatchGrid, ScrollBarModesReadBack) {
  CPatchMatrix& g = grid(2);
  for (auto mode : {CPatchMatrix::AlwaysOn, CPatchMatrix::AlwaysOff, CPatchMatrix::Auto}) {
    g.setVScrollBarSw(mode);
    g.setHScrollBarSw(mode);
    EXPECT_EQ(g.vScrollBarSw(), mode);
    EXPECT_EQ(g.hScrollBarSw(), mode);
  }
  g.setVScrollBarSw(CPatchMatrix::AlwaysOn);
  EXPECT_EQ(g.matrixView()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// What the memory API's copy takes from a cell: the destination's parameter, channel and source.
TEST_F(PatchGrid, ACopiedCellCarriesItsParameterChannelAndSource) {
  editorStores(mem::kChannelInput, mem::kChannelIn, 3, 31);
  settle();
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  QDataStream out(&buffer);
  grid(1).process(reinterpret_cast<const UINT8*>(&out), TMemProxyBasic::kCopy, 3u << 16);
  buffer.seek(0);
  QDataStream in(&buffer);
  const TParamInfoReader copy(&in);
  ASSERT_TRUE(copy.valid());
  EXPECT_EQ(copy.param, mem::kChannelIn);
  EXPECT_EQ(copy.channel, 3);
  EXPECT_EQ(copy.value, 31);
  EXPECT_EQ(inputPatch(3), 31) << "a copy changes nothing";
}

TEST_F(PatchGrid, AHeldReturnConnectsOnce) {
  grid(1).setFocus();
  runPosted();
  grid(1).common().colCursor = 9;
  grid(1).common().rowCursor = 4;
  key(&grid(1), Qt::Key_Return);
  EXPECT_EQ(inputPatch(4), 10);
  for (int i = 0; i < 3; ++i) key(&grid(1), Qt::Key_Return, true);
  EXPECT_EQ(inputPatch(4), 10) << "repeated key events do nothing";
  key(&grid(1), Qt::Key_Space);
  EXPECT_EQ(inputPatch(4), 0) << "a second press disconnects";
}

TEST_F(PatchGrid, ArrowsMoveTheCursorWithinTheGrid) {
  grid(1).setFocus();
  runPosted();
  CPatchCommon& c = grid(1).common();
  c.colCursor = 0;
  c.rowCursor = 0;
  int moves = 0;
  QObject::connect(&grid(1), &CPatchMatrix::lineCursorMoveSignal, [&](int) { ++moves; });
  key(&grid(1), Qt::Key_Left);
  key(&grid(1), Qt::Key_Up);
  EXPECT_EQ(c.colCursor, 0);
  EXPECT_EQ(c.rowCursor, 0);
  key(&grid(1), Qt::Key_Right);
  key(&grid(1), Qt::Key_Down);
  EXPECT_EQ(c.colCursor, 1);
  EXPECT_EQ(c.rowCursor, 1);
  EXPECT_EQ(moves, 4);
  EXPECT_TRUE(canvas(1).hoverLocked());
  for (int i = 0; i < 70; ++i) key(&grid(1), Qt::Key_Down);
  EXPECT_EQ(c.rowCursor, 59);
  c.colCursor = c.colCount - 1;
  key(&grid(1), Qt::Key_Right);
  EXPECT_EQ(c.colCursor, c.colCount - 1) << "the last column";
  EXPECT_GT(grid(1).matrixView()->verticalScrollBar()->value(), 0) << "the cursor is kept visible";
}

TEST_F(PatchGrid, TabTogglesOnlyBetweenTheInsertGrids) {
  showPage(2);
  grid(3).setFocus();
  runPosted();
  key(&grid(3), Qt::Key_Tab);
  EXPECT_TRUE(grid(4).hasFocus());
  key(&grid(4), Qt::Key_Tab);
  EXPECT_TRUE(grid(3).hasFocus());
  showPage(0);
  grid(1).setFocus();
  runPosted();
  key(&grid(1), Qt::Key_Tab);
  EXPECT_TRUE(grid(1).hasFocus()) << "Tab in another grid moves no focus";
}

TEST_F(PatchGrid, ClearPatchAlwaysAsksAndClearsTheTablesDestinations) {
  editorStores(mem::kChannelInput, mem::kChannelIn, 0, 5);
  editorStores(mem::kChannelInsertInput, 0, 0, 7);  // another grid's destination
  int lastParam = 0, lastChannel = 0;
  const int last = canvas(1).calculateRealIndex(grid(1).common().rowCount - 1, lastParam, lastChannel);
  ASSERT_GE(last, 0);
  editorStores(last, lastParam, lastChannel, 3);
  TScriptedPrompter* prompter = scriptPrompter();
  prompter->answer(1);
  grid(1).clearPatch();
  EXPECT_EQ(inputPatch(0), 5);
  prompter->answer(0);
  grid(1).clearPatch();
  EXPECT_EQ(prompter->questions().size(), 2u) << "asked with the preference off";
  for (int ch = 0; ch < 40; ++ch) EXPECT_EQ(inputPatch(ch), 0) << ch;
  EXPECT_EQ(stored(mem::kChannelInsertInput, 0, 0), 7);
  EXPECT_EQ(stored(last, lastParam, lastChannel), 0) << "the last row";
}

// A reset the memory API hands over while the grid holds its updates writes nothing.
TEST_F(PatchGrid, CommandsWriteNothingWhileUpdatesAreHeld) {
  editorStores(mem::kChannelInput, mem::kChannelIn, 3, 31);
  settle();
  {
    const TMemProxy::TUpdateBlock held(grid(1));
    grid(1).process(nullptr, TMemProxyBasic::kDefault, 3u << 16);
  }
  EXPECT_EQ(inputPatch(3), 31);
}

// Each cell table line is observed at binding and no longer after unbinding: the last channel of
// a segment and every parameter of a many-parameter one.
TEST_F(PatchGrid, EveryLineOfTheCellTableIsObserved) {
  const struct {
    int n, element, param, channel;
  } cases[] = {{1, mem::kChannelInput, mem::kChannelIn, 39},
               {2, mem::kSlotOutput, mem::kSlotOut1 + 15, 0},
               {2, mem::kSlotOutput, mem::kSlotOut1, 1}};
  const auto observers = [this](int element, int param, int channel) {
    return api->observerCount(memapi::buildUniqueKey(uint32_t(element), param, uint32_t(channel)));
  };
  std::vector<int> bound;
  for (auto c : cases) bound.push_back(observers(c.element, c.param, c.channel));
  canvas(1).disconnectMemAPI();
  canvas(2).disconnectMemAPI();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(observers(c.element, c.param, c.channel), bound[i] - 1) << c.n << "/" << c.param << "/" << c.channel;
  }
}

// The canvas takes a point (x, y): with rows as destinations the row is its y.
TEST_F(PatchGrid, PositionsAreAdjustedOnTheDestinationOfThePoint) {
  const TCellTable& rows = canvas(1).cellTable();  // rows are the destinations
  const TCellTable& columns = canvas(3).cellTable();  // columns are the destinations
  const struct {
    int destination, position;
  } cases[] = {{45, 20}, {45, 30}, {0, 20}};
  for (auto c : cases) {
    for (bool toCell : {true, false}) {
      EXPECT_EQ(canvas(1).adjustPosition(c.position, c.destination, false, toCell),
                rows.adjustPosition(c.destination, c.position, false, toCell))
          << c.destination << "/" << c.position;
      EXPECT_EQ(canvas(3).adjustPosition(c.destination, c.position, true, toCell),
                columns.adjustPosition(c.destination, c.position, true, toCell))
          << c.destination << "/" << c.position;
    }
  }
  // The cascade row moves a position past its blank cells; row 20 has none there.
  EXPECT_NE(rows.adjustPosition(45, 20, false, true), rows.adjustPosition(20, 45, false, true));
}

TEST_F(PatchGrid, AnchoredGridsKeepTheirMargins) {
  CPatchMatrix& g = grid(1);
  QWidget* parent = g.parentWidget();
  parent->resize(900, 700);
  runPosted();
  EXPECT_EQ(g.geometry().right() + 1, 900 - 1);
  EXPECT_EQ(g.geometry().bottom() + 1, 700 - 1);
  // Each margin keeps its own edge, at once.
  g.setAnchorMarginRight(7);
  g.setAnchorMarginBottom(4);
  EXPECT_EQ(g.geometry().right() + 1, 900 - 7);
  EXPECT_EQ(g.geometry().bottom() + 1, 700 - 4);
  g.setAnchor(false);
  const QSize kept = g.size();
  parent->resize(800, 600);
  EXPECT_EQ(g.size(), kept);
  // A resize leaves 3 pixels right and 2 below the cell area.
  g.resize(600, 500);
  EXPECT_EQ(g.matrixView()->size(), QSize(600 - 164 - 3, 500 - 134 - 2));
}

TEST_F(PatchGrid, ScrollingMovesTheTitleStrips) {
  CPatchMatrix& g = grid(1);
  g.parentWidget()->resize(500, 400);
  runPosted();
  g.setVScroll(40);
  g.setHScroll(30);
  runPosted();
  EXPECT_EQ(g.rowTitleCanvas()->y(), -40);
  EXPECT_EQ(g.colTitleCanvas()->x(), -30);
}

// What the cells show, read from the pixels of the canvas.
TEST_F(PatchGrid, PixelsShowGreyCellsAndBalls) {
  editorStores(mem::kChannelInput, mem::kChannelIn, 0, 4);  // value 3: cell 3
  settle();
  QImage shot = canvas(1).grab().toImage();
  const CPatchCommon& c = grid(1).common();
  // A disabled cell: grey, crossed by a black line from its top right to its bottom left.
  const QPoint grey(c.cellLeft(44) + 2, c.cellTop(45) + 2);
  EXPECT_EQ(QColor(shot.pixel(grey)), QColor(190, 190, 190));
  EXPECT_EQ(QColor(shot.pixel(c.cellRight(44) - 1, c.cellTop(45))), QColor(Qt::black));
  // The ball's blue at the cell's centre; an empty cell white.
  const QColor ball(shot.pixel(centre(1, 3, 0)));
  EXPECT_GT(ball.blue(), ball.red() + 40) << "a blue ball";
  EXPECT_EQ(QColor(shot.pixel(centre(1, 6, 10))), QColor(Qt::white));
}

TEST_F(PatchGrid, HoverMovesTheCursorUnlessTheKeyboardJustDid) {
  CMatrixCanvas& cells = canvas(1);
  const CPatchCommon& c = grid(1).common();
  QList<int> told;
  QObject::connect(&grid(1), &CPatchMatrix::lineCursorMoveSignal, [&](int row) { told << row; });
  QCursor::setPos(cells.mapToGlobal(centre(1, 6, 5)));
  cells.hoverTick();
  EXPECT_EQ(c.colCursor, 6);
  EXPECT_EQ(c.rowCursor, 5);
  EXPECT_EQ(told, QList<int>({5})) << "the partner grid is told the row";
  cells.moveLineCursor(1, 0, true);  // a key
  QCursor::setPos(cells.mapToGlobal(centre(1, 6, 5) + QPoint(2, 1)));
  cells.hoverTick();
  EXPECT_EQ(c.colCursor, 7) << "a movement of 2 pixels keeps the keyboard's cursor";
  QCursor::setPos(cells.mapToGlobal(centre(1, 2, 1)));
  cells.hoverTick();
  EXPECT_EQ(c.colCursor, 2);
  EXPECT_EQ(c.rowCursor, 1);
}

TEST_F(PatchGrid, HoverOnAHiddenPageMovesNothingAndTakesThePartnersFocus) {
  showPage(1);  // laid out once, then hidden
  showPage(0);
  CPatchCommon& hidden = grid(2).common();
  hidden.colCursor = 1;
  hidden.rowCursor = 1;
  QCursor::setPos(canvas(2).mapToGlobal(centre(2, 6, 5)));
  canvas(2).hoverTick();
  EXPECT_EQ(hidden.colCursor, 1);
  EXPECT_EQ(hidden.rowCursor, 1);
  showPage(2);
  grid(4).setFocus();
  runPosted();
  QCursor::setPos(canvas(3).mapToGlobal(centre(3, 4, 3)));
  canvas(3).hoverTick();
  runPosted();
  EXPECT_EQ(grid(3).common().colCursor, 4);
  EXPECT_TRUE(grid(3).hasFocus()) << "the pointer takes the focus from the partner grid";
}

TEST_F(PatchGrid, HoverBesideTheCellsOrDuringANameEditKeepsTheCursor) {
  CPatchMatrix& g = grid(1);
  g.parentWidget()->resize(1300, 1150);  // the view is larger than the cells
  runPosted();
  CMatrixCanvas& cells = canvas(1);
  const CPatchCommon& c = g.common();
  QCursor::setPos(cells.mapToGlobal(centre(1, 6, 5)));
  cells.hoverTick();
  ASSERT_EQ(c.colCursor, 6);
  const QPoint right(cells.width() + 4, centre(1, 6, 5).y());
  ASSERT_TRUE(g.matrixView()->viewport()->rect().contains(cells.mapTo(g.matrixView()->viewport(), right)));
  QCursor::setPos(cells.mapToGlobal(right));
  cells.hoverTick();
  EXPECT_EQ(c.colCursor, 6) << "no column right of the last";
  const QPoint below(centre(1, 6, 5).x(), cells.height() + 4);
  QCursor::setPos(cells.mapToGlobal(below));
  cells.hoverTick();
  EXPECT_EQ(c.rowCursor, 5) << "no row below the last";
  CRowTitleCanvas& rows = *g.rowTitleCanvas();
  controltest::press(&rows, QPoint(c.rowTitle1Width + 10, c.cellTop(2) + 3));
  ASSERT_TRUE(g.titleEditOpen());
  QCursor::setPos(cells.mapToGlobal(centre(1, 9, 7)));
  cells.hoverTick();
  EXPECT_EQ(c.colCursor, 6);
  EXPECT_EQ(c.rowCursor, 2) << "the edited row keeps the cursor";
}

}  // namespace
}  // namespace patchtest
