// The pop-up selector: its entries and value mapping, the grid's keys and place on the screen, the
// model followed and written, the questions that guard patch and surround mode changes, and the
// channel selector that drives the window's channel-follow widget.
#include <testsupport/control_fixture.h>

#include <widgets/hardware_widget.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>

#include <memapi/system_preferences.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QKeyEvent>
#include <QSignalSpy>

namespace {

using namespace controltest;

// A parameter with room for every position of the grids below.
constexpr const char* kWideAddress = "FEkInputDelay/kInDelayTime";

// Builds "E0;E1;E2" and so on, with the semicolon at which setLabels splits. The number is the
// entry's original index, so after a removal the text still tells which value is shown.
QString numberedLabels(int count) {
  QStringList labels;
  for (int i = 0; i < count; ++i) labels << QStringLiteral("E%1").arg(i);
  return labels.join(QLatin1Char(';'));
}

// sendEvent delivers before it returns and needs no keyboard focus, so a test can check the grid
// on the next line. The event may live on the stack because sendEvent does not take it over.
void sendKey(QWidget* w, int key) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

// Runs the deletions the grid scheduled for itself.
void runDeletions() {
  // Objects given to deleteLater are freed only when their DeferredDelete event is delivered.
  // Asking for that type with a null receiver delivers it for all objects of this thread, without
  // waiting for an event loop to return.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- Entries ---------------------------------------------------------------------------------

TEST(Popup, TwoRemappingsOfTheIdentityMoveTheRangesAsTheSelectedChannelWindowUsesThem) {
  CPopup popup;
  popup.setLabels(numberedLabels(26));
  // The arguments are the first position, the last position and the value the first one gets. With
  // no mapping made yet the call has nothing to change.
  popup.reMapping(9, 24, 1);
  EXPECT_FALSE(popup.hasMapping()) << "a remapping never makes the mapping";
  popup.removeMenuEntry(99);  // past the list: ignored before anything is made
  EXPECT_FALSE(popup.hasMapping());
  popup.removeMenuEntry(25);  // the identity mapping of the 25 entries left
  ASSERT_TRUE(popup.hasMapping());
  // Positions 9 to 24 now hold 1 to 16. The next call gives positions 1 to 8 the values 17 to 24,
  // so the two ranges have changed places and position 0 keeps 0.
  popup.reMapping(9, 24, 1);
  popup.reMapping(1, 8, 17);
  std::vector<int> want{0};
  for (int v = 17; v <= 24; ++v) want.push_back(v);
  for (int v = 1; v <= 16; ++v) want.push_back(v);
  EXPECT_EQ(popup.mapping(), want);
  EXPECT_EQ(popup.calculateValueFromIndex(1), 17);
  EXPECT_EQ(popup.calculateValueFromIndex(9), 1);
  // A position outside the 25 entries answers 0, whereas a value that no entry has answers -1,
  // because 0 is a real position.
  EXPECT_EQ(popup.calculateValueFromIndex(-1), 0);
  EXPECT_EQ(popup.calculateValueFromIndex(25), 0);
  EXPECT_EQ(popup.positionOfValue(24), 8);
  EXPECT_EQ(popup.positionOfValue(25), -1);
  popup.reMapping(5, 5, 0);  // from not below to: nothing
  EXPECT_EQ(popup.mapping(), want);
  // Without a mapping a position is its own value again, so 9 gives 9 where it gave 1 before.
  popup.mappingsDelete();
  EXPECT_EQ(popup.calculateValueFromIndex(9), 9);
}

// removeMenuEntry takes a position in the list as it stands. Working from the top down keeps the
// lower positions valid: 4 drops E, 2 drops C, and the values left are 0, 1 and 3.
TEST(Popup, RemovingEntriesFromTheTopShortensLabelsAndMappingTogether) {
  CPopup popup;
  popup.setLabels(QStringLiteral("A;;B;C;D;E"));
  EXPECT_EQ(popup.labels(), QStringLiteral("A;B;C;D;E")) << "empty entries are dropped";
  popup.removeMenuEntry(4);
  popup.removeMenuEntry(2);
  popup.removeMenuEntry(-1);
  popup.removeMenuEntry(4);  // past the shortened list
  EXPECT_EQ(popup.labels(), QStringLiteral("A;B;D"));
  EXPECT_EQ(popup.mapping(), (std::vector<int>{0, 1, 3}));
  // setSelectText takes a value, not a position: 3 is found at position 2, whose label is D.
  popup.setSelectText(3);
  EXPECT_EQ(popup.text(), QStringLiteral("D"));
  popup.setSelectText(2);  // removed: no position, label 0 shown
  EXPECT_EQ(popup.currentPosition(), -1);
  EXPECT_EQ(popup.text(), QStringLiteral("A"));
}

TEST(Popup, ADisabledButtonShowsDashesAndIgnoresSelectionsUntilEnabled) {
  CPopup popup;
  popup.setLabels(QStringLiteral("A;B;C"));
  QSignalSpy changes(&popup, qOverload<int>(&CPopup::selectionChanged));
  popup.setSelection(1);
  EXPECT_EQ(popup.text(), QStringLiteral("B"));
  popup.setEnabled(false);
  EXPECT_EQ(popup.text(), QStringLiteral("---"));
  // Selections made while disabled are dropped, not kept for later: enabling brings back B, not
  // the C asked for here.
  popup.setSelection(2);
  popup.setSelectText(0);
  EXPECT_EQ(popup.currentPosition(), 1);
  EXPECT_EQ(popup.text(), QStringLiteral("---"));
  popup.setEnabled(true);
  EXPECT_EQ(popup.text(), QStringLiteral("B"));
  popup.setSelection(1);  // unchanged
  popup.setSelection(3);  // past the end
  // The one signal comes from the first setSelection(1). Neither the disabled calls nor the
  // unchanged and out-of-range positions add another.
  EXPECT_EQ(changes.count(), 1);
}

// ---- The grid --------------------------------------------------------------------------------

TEST(PopupGrid, TheCellsSitRowByRowAndTheCurrentOneIsSelected) {
  QWidget window;
  auto* popup = new CPopup(&window);
  popup->setLabels(numberedLabels(30));
  popup->setColumnsCount(12);
  popup->setLabelSize(QSize(40, 18));
  popup->setSelection(13);
  popup->dynamicPopup();
  CPopupItem* grid = popup->popupItem();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->cellCount(), 30);
  // With 12 columns cell 13 is in the second row, second column, straight below cell 1: the same
  // x, and a y larger by the cell height of 18 plus the spacing.
  EXPECT_EQ(grid->cell(13)->pos().y(), grid->cell(1)->pos().y() + 18 + popup->cellSpacing());
  EXPECT_EQ(grid->cell(13)->pos().x(), grid->cell(1)->pos().x());
  EXPECT_EQ(grid->cell(29)->size(), QSize(40, 18));
  EXPECT_EQ(grid->cell(13)->currentPalette(), grid->cell(13)->selectedPalette());
  EXPECT_EQ(grid->cell(12)->currentPalette(), grid->cell(12)->normalPalette());
  EXPECT_EQ(grid->textToNo(QStringLiteral("E7")), 7);
  // An unknown text answers the cell count, here 30, which is one past the last cell, and not -1.
  EXPECT_EQ(grid->textToNo(QStringLiteral("none")), 30);
  // The console moves the selection while the grid is open.
  grid->updateSelected(2);
  EXPECT_EQ(grid->cell(13)->currentPalette(), grid->cell(13)->normalPalette());
  EXPECT_EQ(grid->cell(2)->currentPalette(), grid->cell(2)->selectedPalette());
  // A second opening replaces the first grid.
  QPointer<CPopupItem> first = grid;
  // The old grid must be gone as soon as this returns; no deferred deletions are run in between,
  // so a deleteLater would leave the QPointer set.
  popup->dynamicPopup();
  EXPECT_TRUE(first.isNull());
  EXPECT_NE(popup->popupItem(), nullptr);
}

TEST(PopupGrid, TheArrowKeysWrapAsTheGridIsLaidOut) {
  QWidget window;
  auto* popup = new CPopup(&window);
  popup->setLabels(numberedLabels(30));
  popup->setColumnsCount(12);
  popup->dynamicPopup();
  CPopupItem* grid = popup->popupItem();
  ASSERT_NE(grid, nullptr);
  struct Case {
    int from;
    int key;
    int to;
  };
  // The rows hold cells 0-11, 12-23 and 24-29. Down past the end goes to the column number plus
  // one: 20 is in column 8 and 32 does not exist, so 9; 23 in column 11 gives 12. Up from the
  // first row goes to the lowest cell of the column to the left: 1 gives 24 and 7 gives 18, while
  // 0 wraps to the last column, 23. Other keys leave the highlight alone.
  const Case cases[] = {
      {0, Qt::Key_Left, 29}, {29, Qt::Key_Right, 0}, {5, Qt::Key_Left, 4},  {5, Qt::Key_Right, 6},
      {5, Qt::Key_Down, 17}, {17, Qt::Key_Up, 5},    {20, Qt::Key_Down, 9}, {1, Qt::Key_Up, 24},
      {0, Qt::Key_Up, 23},   {7, Qt::Key_Up, 18},    {6, Qt::Key_Up, 29},   {23, Qt::Key_Down, 12},
      {29, Qt::Key_Down, 6}, {17, Qt::Key_Down, 29}, {18, Qt::Key_Down, 7}, {11, Qt::Key_Down, 23},
      {3, Qt::Key_A, 3},
  };
  for (const Case& c : cases) {
    grid->setHighlightedItem(grid->cell(c.from));
    sendKey(grid, c.key);
    EXPECT_EQ(grid->highlightedItem(), c.to) << c.from << " key " << c.key;
    EXPECT_EQ(grid->cell(c.to)->currentPalette(), grid->cell(c.to)->hoverPalette()) << c.from;
    // Where the key does not move the highlight, the cell is both old and new and has to keep its
    // hover palette.
    if (c.to != c.from) {
      EXPECT_NE(grid->cell(c.from)->currentPalette(), grid->cell(c.from)->hoverPalette())
          << c.from << ": the old highlight is given its palette back";
    }
  }
}

TEST(PopupGrid, ReturnPressesTheHighlightedCellOrTheSelectedOne) {
  QWidget window;
  auto* popup = new CPopup(&window);
  popup->setLabels(QStringLiteral("A;B;C;D"));
  popup->setSelection(1);
  QSignalSpy changes(popup, qOverload<int>(&CPopup::selectionChanged));
  popup->dynamicPopup();
  sendKey(popup->popupItem(), Qt::Key_Return);  // the selected cell: nothing changes
  runDeletions();
  EXPECT_EQ(popup->popupItem(), nullptr) << "a press closes and deletes the grid";
  EXPECT_EQ(changes.count(), 0);
  popup->dynamicPopup();
  CPopupItem* grid = popup->popupItem();
  // The highlight starts from the selected cell: 1, then 2, then 3. Enter on the keypad counts as
  // Return.
  sendKey(grid, Qt::Key_Right);
  sendKey(grid, Qt::Key_Right);
  sendKey(grid, Qt::Key_Enter);
  EXPECT_EQ(popup->currentPosition(), 3);
  EXPECT_EQ(popup->text(), QStringLiteral("D"));
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes[0][0].toInt(), 3);
}

// Escape and a press end differently: a press deletes the grid through a deferred deletion, Escape
// keeps the hidden object, and the next dynamicPopup removes it.
TEST(PopupGrid, EscapeOnlyHidesTheGridUntilTheNextOpening) {
  QWidget window;
  auto* popup = new CPopup(&window);
  popup->setLabels(QStringLiteral("A;B"));
  popup->dynamicPopup();
  QPointer<CPopupItem> grid = popup->popupItem();
  QSignalSpy closes(popup, &CPopup::closePopup);
  sendKey(grid, Qt::Key_Escape);
  runDeletions();
  ASSERT_FALSE(grid.isNull());
  EXPECT_FALSE(grid->isVisible());
  EXPECT_EQ(closes.count(), 1) << "closing releases the button";
  popup->dynamicPopup();
  EXPECT_TRUE(grid.isNull());
}

TEST(PopupGrid, AWindowPastTheScreensEdgesIsMovedInside) {
  const QRect screen(0, 22, 1280, 1002);  // inclusive edges 0..1279, 22..1023
  struct Case {
    QRect window;
    QPoint to;
  };
  // A 200 wide window ends at x 1279 when it starts at 1280 - 200 = 1080, and an 80 high one
  // starts at 1024 - 80 = 944. If the window does not fit, the left and top edges win: set against
  // the right edge, the 1400 wide one would start at -120, so it is put at 0.
  const Case cases[] = {
      {{100, 100, 200, 80}, {100, 100}},    // inside
      {{0, 22, 1280, 1002}, {0, 22}},       // exactly the screen
      {{1200, 100, 200, 80}, {1080, 100}},  // past the right edge
      {{-30, 100, 200, 80}, {0, 100}},      // past the left edge
      {{100, 1000, 200, 80}, {100, 944}},   // past the bottom
      {{100, 0, 200, 80}, {100, 22}},       // under the menu bar
      {{1250, 990, 200, 80}, {1080, 944}},  // past a corner
      {{-10, 5, 1400, 60}, {0, 22}},        // wider than the screen: the left edge on the screen's
      {{50, 900, 100, 1200}, {50, 22}},     // taller: the top edge on the screen's
  };
  for (const Case& c : cases)
    EXPECT_EQ(CPopupItem::adjustedPosition(c.window, screen), c.to)
        << c.window.x() << "," << c.window.y();
}

TEST(PopupGrid, HoverMovesTheHighlightAndGivesTheOldCellItsPaletteBack) {
  QWidget window;
  auto* popup = new CPopup(&window);
  popup->setLabels(QStringLiteral("A;B;C"));
  popup->setSelection(0);
  popup->dynamicPopup();
  CPopupItem* grid = popup->popupItem();
  // Cell 0 is also the selected cell, so when the highlight leaves it must return to the selected
  // palette, not to the normal one.
  grid->setHighlightedItem(grid->cell(0));
  EXPECT_EQ(grid->cell(0)->currentPalette(), grid->cell(0)->hoverPalette());
  grid->setHighlightedItem(grid->cell(2));
  EXPECT_EQ(grid->cell(0)->currentPalette(), grid->cell(0)->selectedPalette());
  EXPECT_EQ(grid->cell(2)->currentPalette(), grid->cell(2)->hoverPalette());
  EXPECT_EQ(grid->highlightedItem(), 2);
  // The palettes differ where a cell is drawn.
  const CPopupLabel* cell = grid->cell(1);
  EXPECT_NE(cell->hoverPalette().color(QPalette::Active, QPalette::Button),
            cell->normalPalette().color(QPalette::Active, QPalette::Button));
  // The selected button colour is derived from the palette's highlight colour; darker(200) halves
  // its brightness.
  EXPECT_EQ(cell->selectedPalette().color(QPalette::Active, QPalette::Button),
            cell->normalPalette().color(QPalette::Active, QPalette::Highlight).darker(200));
}

// ---- Bound to the model ----------------------------------------------------------------------

class PopupTest : public ControlFixture {
 protected:
  // The base SetUp comes first because the prompter and the bound widgets work with the fixture's
  // memory API.
  void SetUp() override {
    ControlFixture::SetUp();
    prompter = scriptPrompter();
    window = std::make_unique<QWidget>();
    hardware = new CHardwareWidget(window.get(), "HARDWARE");
    popup = new CPopup(window.get(), "popup");
  }
  void TearDown() override {
    // Deleting the window deletes the hardware widget and the pop-up with it, and thereby ends
    // their bindings. This has to happen before the fixture takes down the API they are bound to.
    window.reset();
    ControlFixture::TearDown();
  }

  // Binds the pop-up with count entries to the wide parameter of channel 0, standing on position.
  void bind(int count, int kind, int position) {
    // May be called again on the same button. The value is stored before binding, because
    // bindControls must already show it when it returns. A failed ASSERT here leaves only this
    // helper, not the calling test.
    popup->setLabels(numberedLabels(count));
    popup->popupKind = kind;
    popup->setNamedAddress(QString::fromLatin1(kWideAddress));
    setValue(position);
    bindControls(*api, window.get(), 0);
    ASSERT_EQ(popup->currentPosition(), position);
  }
  void setValue(long value) { sceneStores(mem::kInputDelay, mem::kInDelayTime, 0, value); }
  long value() const { return stored(mem::kInputDelay, mem::kInDelayTime, 0); }
  void setPatchConfirmation(bool on) {
    QVariant v(on ? 1 : 0);
    ASSERT_EQ(api->preferences().setProperty(TSystemPreferences::kPatchConfirmation, v), 0);
  }
  // A source patched as a scene brings it.
  void patch(int global, int param, int channel, int source) {
    sceneStores(global, param, channel, source);
  }
  // Opens the grid and presses the cell of position, answering a question with answer (0 Yes,
  // 1 No) when one comes; the grid is gone afterwards. prompter holds only this choice's
  // questions.
  void choose(int position, int answer = 1) {
    prompter = scriptPrompter();
    // The answer has to be ready before the click, since the question is asked while the click is
    // handled. The default is No, so an unexpected question keeps the old value and the caller's
    // check of the written value fails.
    prompter->answer(answer);
    popup->dynamicPopup();
    QPointer<CPopupItem> grid = popup->popupItem();
    ASSERT_NE(grid, nullptr);
    grid->cell(position)->click();
    // The pressed grid schedules its own deletion, whatever the answer was; running it here lets
    // the next line prove that the grid closed.
    runDeletions();
    EXPECT_TRUE(grid.isNull());
    settle();
  }
  TScriptedPrompter* prompter = nullptr;  // owned by the memory API
  std::unique_ptr<QWidget> window;
  CHardwareWidget* hardware = nullptr;  // children of window
  CPopup* popup = nullptr;
};

TEST_F(PopupTest, FollowsTheModelThroughItsMappingAndWritesAChoice) {
  bind(6, 0, 2);
  popup->removeMenuEntry(1);  // positions: values 0, 2, 3, 4, 5
  consoleStores(mem::kInputDelay, mem::kInDelayTime, 0, 4);
  settle();
  // Value 4 stands at position 3 now that the entry for value 1 is gone. When the console then
  // stores 1, the button stays at position 3 instead of falling back to label 0.
  EXPECT_EQ(popup->currentPosition(), 3);
  EXPECT_EQ(popup->text(), QStringLiteral("E4"));
  EXPECT_TRUE(transport->messages().empty()) << "a refresh writes nothing back";
  consoleStores(mem::kInputDelay, mem::kInDelayTime, 0, 1);  // no entry: nothing selected
  settle();
  EXPECT_EQ(popup->currentPosition(), 3);
  // Position 1 maps to value 2, so 2 is written and E2 is shown.
  choose(1);
  EXPECT_EQ(value(), 2);
  EXPECT_EQ(popup->text(), QStringLiteral("E2"));
  EXPECT_TRUE(prompter->questions().empty());
}

TEST_F(PopupTest, PressingTheCurrentCellWritesNothing) {
  // A press on the current cell has to end before any question or write, so the confirmation is
  // switched on and kinds with different treatment are tried. Messages are cleared after binding
  // so that only the choice counts.
  for (int kind : {0, 100, 1000}) {
    SCOPED_TRACE(kind);
    bind(4, kind, 2);
    setPatchConfirmation(true);
    transport->clear();
    QSignalSpy changes(popup, qOverload<int>(&CPopup::selectionChanged));
    choose(2);
    EXPECT_EQ(value(), 2);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(prompter->questions().empty());
    EXPECT_TRUE(transport->messages().empty());
  }
}

TEST_F(PopupTest, APatchChoiceAsksOnlyWithThePatchConfirmationOn) {
  struct Case {
    bool confirmation;
    int answer;
    long written;
    bool asked;
  };
  // Answer 1 is No. In the first row it is prepared but not used: 3 is written although a question
  // would have been refused. In the second row the refusal keeps 1.
  const Case cases[] = {{false, 1, 3, false}, {true, 1, 1, true}, {true, 0, 3, true}};
  for (const Case& c : cases) {
    bind(5, 250, 1);
    setPatchConfirmation(c.confirmation);
    choose(3, c.answer);
    EXPECT_EQ(value(), c.written) << c.confirmation << c.answer;
    ASSERT_EQ(prompter->questions().size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(prompter->questions().back().text, QStringLiteral("Change Patch?"));
    }
    EXPECT_EQ(api->modalDialogCount(), 0);
    setValue(1);
    settle();
  }
}

TEST_F(PopupTest, AnInsertOutChoiceNamesWhatIsPatchedAlready) {
  // The selector's value 3 (slot 2, output 3 counted from 1) carries BUS5, 4 (output 4) nothing.
  // The question reads the destination of the selector's own numbering, not checkInsOutPatch's
  // (where 3 would be slot 1, output 3).
  patch(mem::kSlotOutput, 2, 1, 5);
  patch(mem::kSlotOutput, 3, 1, 0);
  // Channels count from 0 here, so 11 appears as CH12 in the questions.
  consoleStores(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0, 11);  // the window's channel
  settle();
  struct Case {
    bool confirmation;
    int current;
    int chosen;
    int answer;
    const char* question;  // null: none asked
    long written;
  };
  // A question comes for any of three reasons: the confirmation is on, the destination already has
  // a source, or the selector leaves a patch of its own (current is not 0). The second and third
  // each add their sentence; with none of them, as in the first row, the choice is written at
  // once.
  const Case cases[] = {
      {false, 0, 4, 1, nullptr, 4},
      {false, 0, 3, 1, "Change Patch? CH12 Insert OUT : E3\nBUS5 Already Patched to E3.", 0},
      {false, 0, 3, 0, "Change Patch? CH12 Insert OUT : E3\nBUS5 Already Patched to E3.", 3},
      {true, 0, 4, 1, "Change Patch? CH12 Insert OUT : E4", 0},
      {false, 7, 4, 1,
       "Change Patch? CH12 Insert OUT : E4\n\nCancel the Existing CH12 Insert-Out Patch.", 7},
      {false, 7, 3, 0,
       "Change Patch? CH12 Insert OUT : E3\nBUS5 Already Patched to E3.\n\n"
       "Cancel the Existing CH12 Insert-Out Patch.",
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    // The choice is written to the delay parameter, so the slot patches stored above stay the same
    // for all rows.
    bind(30, CPopup::kInsertOutKind, c.current);
    setPatchConfirmation(c.confirmation);
    choose(c.chosen, c.answer);
    EXPECT_EQ(value(), c.written);
    if (c.question) {
      ASSERT_EQ(prompter->questions().size(), 1u);
      EXPECT_EQ(prompter->questions().back().text, QString::fromLatin1(c.question));
    } else {
      EXPECT_EQ(prompter->questions().size(), 0u);
    }
  }
}

TEST_F(PopupTest, AnEffectOutChoiceNamesTheEffectOutputAndTheSourceOfTheDestination) {
  // Channel input 5 (destination 5) takes AD3, channel inputs 4 and 6 nothing.
  patch(mem::kChannelInput, 0, 4, 3);
  patch(mem::kChannelInput, 0, 3, 0);
  patch(mem::kChannelInput, 0, 5, 0);
  struct Case {
    int kind;
    int current;
    int chosen;
    const char* question;
  };
  // The kind is 400 plus a number for the effect output: 0 is FX1-OUT1 and 13 is FX2-OUT4. The
  // first row meets a destination in use but has no patch to give up; the second has a free
  // destination but gives up its patch to 2.
  const Case cases[] = {
      {400 + 13, 0, 5, "Change Patch? FX2-OUT4 : E5\nAD3 Already Patched to E5."},
      {400 + 0, 2, 4, "Change Patch? FX1-OUT1 : E4\n\nCancel the Existing FX1-OUT1 Patch."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    bind(8, c.kind, c.current);
    setPatchConfirmation(false);
    choose(c.chosen, 1);
    EXPECT_EQ(value(), c.current) << "answered No";
    ASSERT_EQ(prompter->questions().size(), 1u);
    EXPECT_EQ(prompter->questions().back().text, QString::fromLatin1(c.question));
  }
  // Nothing patched to the destination and no patch of the output: applied at once.
  bind(8, 400, 0);
  // The confirmation is still off from the loop, and the default answer is No, so a written 6 also
  // shows that nothing was asked.
  choose(6);
  EXPECT_EQ(value(), 6);
  EXPECT_EQ(prompter->questions().size(), 0u);
}

TEST_F(PopupTest, ALabelWithPlaceholdersOrOfAnyLengthIsQuotedAsItIs) {
  patch(mem::kSlotOutput, 0, 1, 9);  // the selector's value 1, slot 2 output 1: AUX1
  // Holds both a QString::arg placeholder and a printf one. If the question were built by filling
  // in a text that already contains the label, these would be replaced or would swallow the next
  // argument.
  const QString longLabel = QString(300, QLatin1Char('x')) + QStringLiteral("%1%s");
  popup->setLabels(QStringLiteral("NONE;") + longLabel);
  popup->popupKind = CPopup::kInsertOutKind;
  popup->setNamedAddress(QString::fromLatin1(kWideAddress));
  setValue(0);
  bindControls(*api, window.get(), 0);
  choose(1, 1);
  ASSERT_EQ(prompter->questions().size(), 1u);
  // The expected text is joined with +, not with arg, so that the test itself leaves the
  // placeholders as they are.
  EXPECT_EQ(prompter->questions()[0].text,
            QStringLiteral("Change Patch? CH1 Insert OUT : ") + longLabel +
                QStringLiteral("\nAUX1 Already Patched to ") + longLabel + QStringLiteral("."));
}

TEST_F(PopupTest, ASurroundModeChangeIsAlwaysAsked) {
  for (bool confirmation : {false, true}) {
    for (int answer : {1, 0}) {
      bind(4, CPopup::kSurroundModeKind, 1);
      setPatchConfirmation(confirmation);
      choose(3, answer);
      // Answer 0 is Yes and writes 3; No keeps 1. The confirmation setting changes neither the
      // result nor the question, unlike for a patch choice.
      EXPECT_EQ(value(), answer == 0 ? 3 : 1) << confirmation << answer;
      ASSERT_EQ(prompter->questions().size(), 1u);
      EXPECT_EQ(prompter->questions().back().text, QStringLiteral("Change Surround Mode?"));
      EXPECT_EQ(api->modalDialogCount(), 0);
      setValue(1);
      settle();
    }
  }
}

TEST_F(PopupTest, AChannelSelectorMovesTheChannelFollowWidgetAndNotTheModel) {
  popup->setLabels(numberedLabels(58));
  popup->popupKind = CPopup::kChannelSelectorKind;
  bindControls(*api, window.get(), 0);
  // The pop-up has no address here: its position comes from the hardware widget, and a choice goes
  // back to that widget. The delay value read below stands for the model, which has to stay as it
  // is.
  popup->setHardwareProxy(hardware);
  hardware->changeChannel(4);
  runPosted();
  EXPECT_EQ(popup->currentPosition(), 4) << "the widget's channel is shown";
  const long before = value();
  choose(9);
  EXPECT_EQ(hardware->ownChannel(), 9);
  EXPECT_EQ(popup->currentPosition(), 9);
  EXPECT_EQ(popup->text(), QStringLiteral("E9"));
  EXPECT_EQ(value(), before);
  EXPECT_TRUE(prompter->questions().empty());
}

TEST_F(PopupTest, AReplacedHardwareProxyNoLongerMovesTheButton) {
  popup->setLabels(numberedLabels(58));
  auto* other = new CHardwareWidget(window.get(), "other");
  other->setSlave(true);  // an extra view: it does not follow the console's selection
  bindControls(*api, window.get(), 0);
  popup->setHardwareProxy(hardware);
  // A second proxy replaces the first, so from here on the button listens to one widget only. A
  // null proxy, further down, ends the following and leaves the last position, 8, on show.
  popup->setHardwareProxy(other);
  hardware->changeChannel(6);
  runPosted();
  EXPECT_NE(popup->currentPosition(), 6);
  other->changeChannel(8);
  runPosted();
  EXPECT_EQ(popup->currentPosition(), 8);
  popup->setHardwareProxy(nullptr);
  other->changeChannel(3);
  runPosted();
  EXPECT_EQ(popup->currentPosition(), 8);
}

TEST_F(PopupTest, ATableIsLoadedOnceAndAgainAfterANewTableId) {
  // The spy is made before the first setTableId so that it also catches the signal for the
  // positive id.
  QSignalSpy told(popup, &CPopup::updateTableId);
  popup->setTableId(CHardwareWidget::kRomNameTable);
  popup->setNamedAddress(QString::fromLatin1(kWideAddress));
  bindControls(*api, window.get(), 0);
  popup->setSelection(0);
  // The sign is the state: a positive id is a table still to be loaded, and loading turns it
  // negative. That is why the labels set by hand below survive a selection.
  EXPECT_EQ(popup->tableId(), -CHardwareWidget::kRomNameTable);
  ASSERT_FALSE(popup->labelList().isEmpty());
  const QStringList loaded = popup->labelList();
  popup->setLabels(QStringLiteral("X;Y"));
  popup->setSelection(1);
  EXPECT_EQ(popup->labels(), QStringLiteral("X;Y")) << "a loaded table is not loaded again";
  // Setting the positive id again asks for a new load, which the opening of the grid carries out;
  // the labels X and Y give way to the table's.
  popup->setTableId(CHardwareWidget::kRomNameTable);
  popup->dynamicPopup();
  EXPECT_EQ(popup->labelList(), loaded);
  ASSERT_GE(told.count(), 3);
  EXPECT_EQ(told[0][0].toInt(), CHardwareWidget::kRomNameTable) << "told before the load";
  EXPECT_EQ(told[1][0].toInt(), -CHardwareWidget::kRomNameTable);
}

}  // namespace
