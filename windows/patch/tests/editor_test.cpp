// The patch editor window opened through the memory API's window command: its form, its grids,
// the page buttons, the pairing state, repeated initialisation and a picture of every page.
#include "form_rows.h"
#include "matrix_canvas.h"
#include "patch_effect.h"
#include "patch_fixture.h"
#include "sw_guard.h"
#include "title_canvas.h"

#include <memapi/named_address.h>
#include <memapi/notifiers.h>
#include <memapi/persist_private_data.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/on_off_button.h>
#include <widgets/tab_widget.h>

#include <QDir>
#include <QStackedWidget>

namespace patchtest {
namespace {

using controltest::runPosted;

// Drives the patch editor as a user, the console or a recalled scene would, and reads the outcome
// from the model, the transport and the five grids. Tests of the opened window call open first,
// act through buttons, pages or the store helpers, and then let posted work run before they check.
// The fixture supplies the window, the memory API and the transport. Two tests of the form builder
// open no window and give PatchFormBuilder small row tables over a bare widget instead.
class PatchEditor : public PatchFixture {
 protected:
  // Tests compare this count before and after an action, so a second registration for the same
  // element, parameter and channel shows as a higher number.
  int observers(int element, int param, int channel) {
    return api->observerCount(memapi::buildUniqueKey(uint32_t(element), param, uint32_t(channel)));
  }
  // A failed ASSERT here leaves only this helper: the calling test is marked as failed but goes on
  // with its next line.
  void clickButton(const char* name) {
    auto* button = qobject_cast<COnOffButton*>(editor->widget(QLatin1String(name)));
    ASSERT_NE(button, nullptr) << name;
    button->click();
    runPosted();
  }
};

TEST_F(PatchEditor, TheFormIsBuiltWhole) {
  PatchMatrix& w = open();
  EXPECT_TRUE(w.buildProblems().isEmpty()) << w.buildProblems().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(memapi::isEditorOfClass(&w, "PatchMatrixHelper"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Patch Editor"));
  // Five titles and five grids do not match one to one: the INSERT page holds grids 3 and 4, and
  // the EFFECT page has none.
  EXPECT_EQ(w.tabWidget()->titleString(), QStringLiteral("INPUT;OUTPUT;INSERT;EFFECT;DIRECT OUT"));
  EXPECT_EQ(w.tabWidget()->tabWidth(), 114);
}

// Built directly rather than through the window command, so these are the form's own sizes. The
// minimum width equals the starting width, while the height may shrink from 642 to 497.
TEST_F(PatchEditor, AFreshWindowMeasures664By642) {
  PatchMatrix fresh;
  EXPECT_EQ(fresh.size(), QSize(664, 642));
  EXPECT_EQ(fresh.minimumSize(), QSize(664, 497));
  EXPECT_EQ(fresh.objectName(), QStringLiteral("PatchMatrix"));
}

TEST_F(PatchEditor, TheGridsTablesAndDirections) {
  open();
  // Grids 3 and 4 share row title table 142 and so both have 50 rows, which lets them follow each
  // other row by row. Grids 2 and 5 share column table 151 with its 30 columns.
  const struct {
    int n, rows, cols, cells;
    ConnectDirection direction;
    int rowCount, colCount;
  } cases[] = {{1, 140, 150, 160, ConnectDirection::ColToRow, 60, 50},
               {2, 141, 151, 161, ConnectDirection::RowToCol, 38, 30},
               {3, 142, 152, 162, ConnectDirection::RowToCol, 50, 38},
               {4, 142, 153, 163, ConnectDirection::ColToRow, 50, 50},
               {5, 144, 151, 164, ConnectDirection::OneToOne, 32, 30}};
  for (auto c : cases) {
    CPatchMatrix& g = grid(c.n);
    // The ids read negative once their tables were read.
    EXPECT_EQ(std::abs(g.rowTitlesTableId()), c.rows) << c.n;
    EXPECT_EQ(std::abs(g.colTitlesTableId()), c.cols) << c.n;
    EXPECT_EQ(std::abs(g.matrixTableId()), c.cells) << c.n;
    EXPECT_EQ(g.signalDirectionMode(), c.direction) << c.n;
    EXPECT_EQ(g.common().rowCount, c.rowCount) << c.n;
    EXPECT_EQ(g.common().colCount, c.colCount) << c.n;
    EXPECT_TRUE(g.isBound()) << c.n;
    EXPECT_EQ(g.focusPolicy(), Qt::ClickFocus) << c.n;
  }
  EXPECT_EQ(grid(4).common().colCursor, -1) << "the insert-input grid starts without a column";
  EXPECT_EQ(grid(3).vScrollBarSw(), CPatchMatrix::AlwaysOff);
  EXPECT_EQ(grid(4).rowTitle1Width(), 0);
  EXPECT_EQ(grid(2).outputPatch(), 2);
}

TEST_F(PatchEditor, TheInsertGridsFollowEachOther) {
  open();
  showPage(2);
  editor->resize(664, 400);
  runPosted();
  // The two directions use different offsets, 60 and then 30, so a position left over from the
  // first scroll cannot pass for the second.
  grid(4).setVScroll(60);
  runPosted();
  EXPECT_EQ(grid(3).matrixView()->contentsPos().y(), 60);
  grid(3).setVScroll(30);
  runPosted();
  EXPECT_EQ(grid(4).matrixView()->contentsPos().y(), 30);
  grid(3).matrixCanvas()->moveLineCursor(0, 5, true);
  EXPECT_EQ(grid(4).common().rowCursor, grid(3).common().rowCursor);
  EXPECT_EQ(grid(4).common().colCursor, -1);
  // Grid 4 gets a column of its own before its row moves, so the -1 expected in grid 3 shows that
  // the row is passed on and the column is not.
  grid(4).matrixCanvas()->moveToVLineCursor(3);
  grid(4).matrixCanvas()->moveLineCursor(0, 2, true);
  EXPECT_EQ(grid(3).common().rowCursor, grid(4).common().rowCursor);
  EXPECT_EQ(grid(3).common().colCursor, -1) << "the following grid shows a row only";
}

TEST_F(PatchEditor, AutoSetupAsksAndNoWritesNothing) {
  open();
  TScriptedPrompter* prompter = scriptPrompter();
  settle();
  // Whatever opening the window sent is settled and dropped first, so that the empty transport
  // below speaks for the two refused questions alone.
  transport->clear();
  // The answer has to be in place before the click, because the question comes up while the click
  // is handled. Here 1 declines and 0 accepts.
  prompter->answer(1);
  clickButton("autoSetupInputButton");
  prompter->answer(1);
  clickButton("autoSetupOutputButton");
  settle();
  EXPECT_TRUE(grid(2).hasFocus()) << "the output grid takes the focus";
  EXPECT_EQ(prompter->questions().size(), 2u);
  EXPECT_TRUE(transport->messages().empty()) << "nothing was sent";
  // The model is checked as well as the transport; the same channel is read again after the
  // accepted question, where it holds 41.
  EXPECT_EQ(stored(mem::kChannelInput, mem::kChannelIn, 16),
            api->getIndParamDefault(mem::kChannelInput, mem::kChannelIn, 16));
  prompter->answer(0);
  clickButton("autoSetupInputButton");
  EXPECT_EQ(stored(mem::kChannelInput, mem::kChannelIn, 32), 121);
  EXPECT_EQ(stored(mem::kChannelInput, mem::kChannelIn, 16), 41);
}

TEST_F(PatchEditor, EachAllClearButtonClearsItsOwnGrid) {
  open();
  editorStores(mem::kChannelInput, mem::kChannelIn, 0, 5);
  editorStores(mem::kSlotOutput, mem::kSlotOut1, 0, 7);
  settle();
  TScriptedPrompter* prompter = scriptPrompter();
  prompter->answer(0);
  clickButton("allClearOutputButton");
  // The output grid is cleared first while the input still holds 5, so a button wired to the wrong
  // grid would show up in one of these two values.
  EXPECT_EQ(stored(mem::kSlotOutput, mem::kSlotOut1, 0), 0);
  EXPECT_EQ(stored(mem::kChannelInput, mem::kChannelIn, 0), 5);
  prompter->answer(0);
  clickButton("allClearInputButton");
  EXPECT_EQ(stored(mem::kChannelInput, mem::kChannelIn, 0), 0);
}

TEST_F(PatchEditor, LibraryButtonsShowTheirPressedPictureWhenOn) {
  open();
  for (const char* name : {"cOnOffButton3", "cOnOffButton6", "io_open_outpatch_library"}) {
    auto* button = qobject_cast<COnOffButton*>(editor->widget(QLatin1String(name)));
    ASSERT_NE(button, nullptr) << name;
    // The pictures are compared as images because QPixmap has no comparison of contents, while
    // QImage compares pixel by pixel.
    EXPECT_EQ(button->onState().toImage(), button->trackingState().toImage()) << name;
    EXPECT_NE(button->onState().toImage(), button->offState().toImage()) << name;
  }
}

TEST_F(PatchEditor, APairingChangeReachesAllFiveGrids) {
  open();
  // With the first page in front the grids of the other pages are hidden, and the change has to
  // reach them all the same.
  showPage(0);
  // The pairing mode as a recalled scene brings it; its observers are told.
  sceneStores(mem::kScenePairMode, mem::kPairMode, 0, 1);
  // Storing the value as a scene does tells no observer, so the notification is set off by hand.
  api->trigerMemAPITask(mem::kScenePairMode, mem::kPairMode, 0);
  settle();
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(grid(n).common().pairMode0, 1) << n;
    EXPECT_EQ(grid(n).common().pairMode1, 0) << n;
  }
  // The hidden INSERT page's row strip numbers its channels in pair order.
  const MatrixTitleElement& ch = grid(3).rowTitleCanvas()->titles().front();
  EXPECT_EQ(lineLabel(api.get(), ch, 1, 1, 0, false), QStringLiteral("17"));
}

// The pairing the model holds when the window opens reaches every grid, and so does the one it
// holds when the window is initialised again.
TEST_F(PatchEditor, TheGridsTakeThePairingOfTheModelAtEveryInitialisation) {
  // Stored before the window exists, so the grids can only get this pairing by reading the model
  // while they are initialised.
  sceneStores(mem::kScenePairMode, mem::kPairMode, 0, 1);
  settle();
  open();
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(grid(n).common().pairMode0, 1) << n;
  sceneStores(mem::kScenePairMode, mem::kPairMode, 0, 0);  // no observer is told
  settle();
  // Initialises the open window again. As nobody was told of the change back to 0, the grids would
  // otherwise keep the 1 from opening.
  api->updatePatchEditor();
  runPosted();
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(grid(n).common().pairMode0, 0) << n;
}

// A setting the form's builder cannot apply is reported by its row, word for word.
TEST_F(PatchEditor, SettingsTheFormCannotApplyAreReported) {
  const patchform::FormRow rows[] = {
      {"two", "COnOffButton", "", 0, 0, 38, 14, "images=a.png/b.png"},
      {"four", "COnOffButton", "", 0, 0, 38, 14, "images=a.png/b.png/c.png/d.png"},
      {"three", "COnOffButton", "", 0, 0, 38, 14, "images=a.png/b.png/c.png"},
      {"font2", "QLabel", "", 0, 0, 10, 10, "font=2"},
      {"strong", "QLabel", "", 0, 0, 10, 10, "focus=strong"},
      {"bare", "QLabel", "", 0, 0, 10, 10, "scaledContents"},
      {"enum", "CPatchMatrix", "", 0, 0, 100, 100, "vScrollBarSw=Sometimes"},
  };
  QWidget form;
  patchform::PatchFormBuilder builder(form);
  builder.build(rows);
  // Row three is absent because images takes exactly three pictures; two and four are both
  // refused.
  EXPECT_EQ(builder.problems(),
            (QStringList{"two: images=a.png/b.png", "four: images=a.png/b.png/c.png/d.png",
                         "font2: font=2", "strong: focus=strong", "bare: scaledContents",
                         "enum: vScrollBarSw=Sometimes"}));
}

// What the settings the builder applies do to their widget.
TEST_F(PatchEditor, SettingsReachTheirWidgets) {
  const patchform::FormRow rows[] = {
      {"f1", "QLabel", "", 0, 0, 10, 10, "font=1"},
      {"f3", "QLabel", "", 0, 0, 10, 10, "font=3"},
      {"coloured", "COnOffButton", "", 0, 0, 38, 14, "fg=10,20,30 bg=200,210,220"},
      {"push", "COnOffButton", "", 0, 0, 38, 14, "pushbutton"},
  };
  QWidget form;
  patchform::PatchFormBuilder builder(form);
  builder.build(rows);
  EXPECT_TRUE(builder.problems().isEmpty()) << builder.problems().join(QLatin1Char('\n')).toStdString();
  EXPECT_NE(builder.widget(QStringLiteral("f1"))->font().family(),
            builder.widget(QStringLiteral("f3"))->font().family());
  const QPalette p = builder.widget(QStringLiteral("coloured"))->palette();
  EXPECT_EQ(p.color(QPalette::ButtonText), QColor(10, 20, 30));
  EXPECT_EQ(p.color(QPalette::Button), QColor(200, 210, 220));
  // The palette entry alone does not make Qt fill the widget's area before painting; this flag
  // does.
  EXPECT_TRUE(builder.widget(QStringLiteral("coloured"))->autoFillBackground());
  auto* push = qobject_cast<COnOffButton*>(builder.widget(QStringLiteral("push")));
  ASSERT_NE(push, nullptr);
  EXPECT_FALSE(push->isCheckable()) << "a push button is no toggle";
}

TEST_F(PatchEditor, RepeatedInitialisationRegistersOnce) {
  PatchMatrix& w = open();
  // The counts after the first opening are the baseline. If each initialisation registered once
  // more, the five below would raise them by 5.
  const int pairing = observers(mem::kScenePairMode, mem::kPairMode, 0);
  const int patch = observers(mem::kChannelInput, mem::kChannelIn, 4);
  const int fxIn = observers(mem::kEffectInput, mem::kEffectIn1, 2);
  const int notifiers = w.findChildren<CSimpleNotifier*>().size();
  for (int i = 0; i < 5; ++i) api->updatePatchEditor();
  runPosted();
  EXPECT_EQ(observers(mem::kScenePairMode, mem::kPairMode, 0), pairing);
  EXPECT_EQ(observers(mem::kChannelInput, mem::kChannelIn, 4), patch);
  EXPECT_EQ(observers(mem::kEffectInput, mem::kEffectIn1, 2), fxIn);
  EXPECT_EQ(w.findChildren<CSimpleNotifier*>().size(), notifiers);
}

TEST_F(PatchEditor, TheCurrentTabComesBackWithTheSession) {
  open();
  // The interface is reached by a cast across from the widget pointer, so the window class itself
  // has to implement it.
  auto* keeper = dynamic_cast<IPersistPrivateData*>(editor.data());
  ASSERT_NE(keeper, nullptr);
  showPage(3);
  QVariant saved;
  EXPECT_EQ(keeper->ppd_save(saved), 0);
  EXPECT_EQ(saved.toInt(), 3);
  // Leaves the saved page first; otherwise the stack would show index 3 even if loading did
  // nothing.
  showPage(0);
  keeper->ppd_load(saved);
  auto* stack = qobject_cast<QStackedWidget*>(editor->widget(QStringLiteral("widgetStack1")));
  EXPECT_EQ(stack->currentIndex(), 3);
}

TEST_F(PatchEditor, TheFocusGoesToThePagesGrid) {
  open();
  // Having no focus widget at all gives an empty name, which the effect page's check accepts too.
  const auto focused = [] {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  };
  showPage(1);
  EXPECT_EQ(focused(), QStringLiteral("cPatchMatrix2"));
  showPage(2);
  EXPECT_EQ(focused(), QStringLiteral("cPatchMatrix3"));
  showPage(3);  // the effect page has no grid of its own to take the focus
  EXPECT_FALSE(focused().startsWith(QLatin1String("cPatchMatrix")));
  showPage(4);
  EXPECT_EQ(focused(), QStringLiteral("cPatchMatrix5"));
}

TEST_F(PatchEditor, MaximisingFillsTheWorkspace) {
  open();
  auto* frame = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
  ASSERT_NE(frame, nullptr);
  frame->showMaximized();
  runPosted();
  EXPECT_FALSE(frame->isMaximized());
  // Maximising ends as an ordinary window that covers its parent from the top left corner, not as
  // Qt's maximised state, so both state and geometry are checked.
  EXPECT_EQ(frame->geometry(), QRect(QPoint(0, 0), frame->parentWidget()->size()));
}

TEST_F(PatchEditor, PageGuardsStayAnchored) {
  open();
  auto* guard = editor->findChild<CSwGuard*>(QStringLiteral("cSwGuard3"));
  ASSERT_NE(guard, nullptr);
  QWidget* page0 = guard->parentWidget();
  // QRect::right() is the last column inside the rectangle, hence the extra 1: with a page 600
  // wide and a right of 541, the gap is 600 - 541 - 1 = 58.
  EXPECT_EQ(page0->width() - guard->geometry().right() - 1, 58);
  editor->resize(900, 700);
  runPosted();
  EXPECT_EQ(page0->width() - guard->geometry().right() - 1, 58);
}

// One picture per page of the window, written for a look at full size.
TEST_F(PatchEditor, PicturesOfEveryPage) {
  open();
  consoleStores(mem::kChannelInput, mem::kChannelIn, 0, 4);
  consoleStores(mem::kChannelInput, mem::kChannelIn, 1, 42);
  consoleStores(mem::kChannelInput, mem::kChannelIn, 2, 121);
  consoleStores(mem::kSlotOutput, 0, 0, 1);
  consoleStores(mem::kDirectOut, 0, 0, 1);
  consoleStores(mem::kEffectInput, mem::kEffectIn1, 0, 2);
  settle();
  // Saving an image does not create missing folders, so the folder has to exist before the first
  // picture is written.
  QDir().mkpath(QStringLiteral(PATCH_EDITOR_PICTURES_DIR));
  // The names stand in page order, since the same index picks the page and its file name.
  const char* const names[] = {"input", "output", "insert", "effect", "direct_out"};
  for (int n = 0; n < 5; ++n) {
    showPage(n);
    const QImage shot = editor->grab().toImage();
    EXPECT_EQ(shot.size(), editor->size());
    EXPECT_TRUE(shot.save(QStringLiteral(PATCH_EDITOR_PICTURES_DIR "/patch_%1.png").arg(QLatin1String(names[n]))));
  }
}

}  // namespace
}  // namespace patchtest
