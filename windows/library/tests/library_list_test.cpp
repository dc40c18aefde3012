// The library lists: the messages of operation results, the target check of store and recall,
// renaming a row in place, the scene's patch link pop-up, the keys, and the file list as a
// document that refuses foreign files and fails a save it cannot write.
#include "window/library_list.h"
#include "window_fixture.h"

#include "window/lib_title_edit.h"
#include "window/library_messages.h"
#include "window/library_panel.h"

#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <widgets/popup.h>
#include <widgets/popup_item.h>

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace librarytest;
using namespace librarywindow;

using LibraryList = WindowFixture;

constexpr unsigned long kScene = 0;

// Every result of a library operation that fails shows a message: the codes with a text of their
// own show it, every other failure the general one; success and positive results show none.
TEST(LibraryMessages, EveryFailedResultHasAMessage) {
  struct Case {
    int result;
    bool storing;
    int message;
  };
  const Case cases[] = {
      {0, false, kNoLibMessage},
      {1, false, kNoLibMessage},
      {mem::kNoData, true, kMsgNothingToStore},
      {mem::kNoData, false, kMsgEmpty},
      {mem::kNotEnoughMemory, false, kMsgNoMemory},
      {-13, false, kMsgEffectUnavailable},
      {mem::kEffectNotAvailable, false, kMsgEffectUnavailable},
      {mem::kProtected, true, kMsgProtected},
      {mem::kDifferentKind, false, kMsgDifferentKind},
      {mem::kReadOnly, false, kMsgReadOnly},
      {mem::kOutOfRange, false, kMsgOperationFailed},
      {mem::kInvalidCheckSum, false, kMsgOperationFailed},
      {mem::kNotAvailable, true, kMsgOperationFailed},
      {mem::kWrongDataSize, false, kMsgOperationFailed},
      {mem::kWrongVersion, false, kMsgOperationFailed},
      {mem::kEffectIncompatible, false, kMsgOperationFailed},
  };
  for (const Case& c : cases)
    EXPECT_EQ(libErrMessageOf(c.result, c.storing), c.message)
        << c.result << (c.storing ? " storing" : "");
  EXPECT_EQ(libErrMessage(kMsgReadOnlyOrProtected), QStringLiteral("Read only  or  Protected."));
  EXPECT_EQ(libErrMessage(kMsgOperationFailed),
            QStringLiteral("An error occurred by this library operation."));
  EXPECT_TRUE(libErrMessage(kNumLibMessages).isEmpty());
  EXPECT_TRUE(libErrMessage(-1).isEmpty());
}

// A recall of a file entry the console refuses is no longer silent.
// The rows a move wrote are selected, cut at the last row; the selected rows are read in row
// order, whatever order they were picked in.
TEST(LibraryListRows, TheSelectionIsTheWrittenRowsInRowOrder) {
  CLibraryList list(nullptr, "rows");
  list.setRowNumber(10);
  list.updateSelection(8, 5);
  EXPECT_EQ(list.selectedRows(), (QVector<int>{8, 9}));
  EXPECT_EQ(list.currentRow(), 9);
  list.setCurrentRow(2, QItemSelectionModel::NoUpdate);
  list.updateSelection(10, 1);
  EXPECT_TRUE(list.selectedRows().isEmpty()) << "no row past the last";
  EXPECT_EQ(list.currentRow(), 2) << "a selection past the last row moves nothing";
  list.selectionModel()->select(list.model()->index(5, 0), QItemSelectionModel::Select);
  list.selectionModel()->select(list.model()->index(2, 0), QItemSelectionModel::Select);
  EXPECT_EQ(list.selectedRows(), (QVector<int>{2, 5}));
}

// Rows made anew start with the first row clicked; a list made empty has no clicked row.
TEST(LibraryListRows, ANewRowCountResetsTheClickedRow) {
  CLibraryList list(nullptr, "rows");
  list.setRowNumber(10);
  EXPECT_EQ(list.clickedRow(), 0);
  list.item(5)->setSelected(true);
  list.setRowNumber(10);
  EXPECT_TRUE(list.item(5)->isSelected()) << "the same number keeps the rows";
  list.setRowNumber(0);
  EXPECT_EQ(list.clickedRow(), -1);
  EXPECT_EQ(list.count(), 0);
}

// A press on a row released below the last row forgets the row clicked before.
TEST(LibraryListRows, AReleaseBelowTheRowsForgetsTheClickedRow) {
  QWidget box;
  box.resize(300, 400);
  CLibraryList list(&box, "rows");
  list.setGeometry(0, 0, 300, 400);
  list.setRowNumber(3);
  box.show();
  QApplication::processEvents();
  const QPoint row1 = list.visualItemRect(list.item(1)).center();
  const QPoint below(row1.x(), list.visualItemRect(list.item(2)).bottom() + 40);
  ASSERT_LT(below.y(), list.viewport()->height());
  sendMouse(list.viewport(), QEvent::MouseButtonPress, row1, Qt::LeftButton, Qt::LeftButton);
  sendMouse(list.viewport(), QEvent::MouseButtonRelease, row1, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(list.clickedRow(), 1);
  sendMouse(list.viewport(), QEvent::MouseButtonPress, row1, Qt::LeftButton, Qt::LeftButton);
  sendMouse(list.viewport(), QEvent::MouseButtonRelease, below, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(list.clickedRow(), -1);
}

// The console list leaves the category of the file it is given alone on a kind switch.
TEST(LibraryListDocument, TheConsoleListLeavesTheFilesCategory) {
  LibraryDiskData document;
  document.setCurrentDisk(0);
  CLibraryList console(nullptr, "console");
  console.setRowNumber(10);
  console.setFileData(&document);
  QSignalSpy names(&console, &CLibraryList::titleChange);
  console.setLibTitles(4);
  EXPECT_EQ(document.getCurrentId(), 0);
  EXPECT_EQ(names.count(), 0);
}

// The list's operator works through the memory API the list was given last; an entry it
// changes on the current row updates the protect key.
TEST_F(LibraryList, TheOperatorFollowsTheListsMemoryAPIAndItsChanges) {
  CLibraryList alone(nullptr, "alone");
  alone.setRowNumber(10);
  alone.setLibTitles(4);
  ASSERT_NE(alone.libOperator(), nullptr);
  alone.setMemAPI(api.get());
  EXPECT_EQ(alone.libOperator()->memAPI(), api.get());

  Library& w = open(kSceneTab);
  presetFileEntry(w, 2, records().record(0, "Changed"));
  select(fileList(), {2});
  QSignalSpy protect(&fileList(), &CLibraryList::protectChanged);
  ASSERT_EQ(fileList().libOperator()->setProtect(2, true), 0);
  EXPECT_GE(protect.count(), 1);
}

// The file list's operator reads the document the list was given last; a tab switch sets the
// extension its chooser offers.
TEST_F(LibraryList, TheFileListFollowsItsDocumentAndItsKind) {
  Library& w = open(kSceneTab);
  LibraryDiskData other;
  other.setCurrentDisk(0);
  const Bytes record = records().record(0, "Other");
  ASSERT_TRUE(other.setItemData(2, record.data(), uint32_t(record.size())));
  fileList().setFileData(&other);
  EXPECT_EQ(trimmed(fileList().lib_GetTitle(2)), "Other");
  fileList().setFileData(w.document());
  EXPECT_NE(trimmed(fileList().lib_GetTitle(2)), "Other");

  EXPECT_NE(CLibraryList::extensionOf(0), CLibraryList::extensionOf(3));
  for (const auto& [tab, kind] : {std::pair{int(kCompTab), 3}, std::pair{int(kSceneTab), 0}}) {
    w.changeTab(tab);
    EXPECT_EQ(fileList().defaultExt(), QLatin1Char('.') + CLibraryList::extensionOf(kind)) << kind;
  }
}

// An anchored panel keeps its right and bottom margins to its parent from where it stands; a
// panel without anchor keeps its size. Only the focused list's panel reports the protect state.
TEST(LibraryPanelPlace, AnAnchoredPanelFollowsItsParent) {
  QWidget parent;
  parent.resize(500, 400);
  CLibraryPanel anchored(&parent, "anchored");
  CLibraryPanel loose(&parent, "loose");
  anchored.move(30, 20);
  loose.move(30, 20);
  loose.resize(100, 100);
  anchored.setAnchorMarginRight(10);
  anchored.setAnchorMarginBottom(16);
  anchored.setAnchor(true);
  EXPECT_EQ(anchored.size(), QSize(500 - 30 - 10, 400 - 20 - 16)) << "fitted at once";
  parent.show();
  QApplication::processEvents();
  EXPECT_EQ(anchored.size(), QSize(500 - 30 - 10, 400 - 20 - 16));
  parent.resize(600, 300);
  QApplication::processEvents();
  EXPECT_EQ(anchored.size(), QSize(600 - 30 - 10, 300 - 20 - 16));
  EXPECT_EQ(loose.size(), QSize(100, 100)) << "without anchor the panel keeps its size";

  QSignalSpy protect(&anchored, &CLibraryPanel::updateProtectControl);
  anchored.list()->clearFocus();
  anchored.reloadProtectStatus();
  EXPECT_EQ(protect.count(), 0) << "the list has no focus";

  // The list's focus goes on to the window; only the left button presses the panel.
  QSignalSpy focus(&anchored, &CLibraryPanel::getFocus);
  Q_EMIT anchored.list()->getFocus(true);
  ASSERT_EQ(focus.count(), 1);
  EXPECT_TRUE(focus.at(0).at(0).toBool());
  QSignalSpy pressed(&anchored, &CLibraryPanel::mousePressed);
  sendMouse(&anchored, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(pressed.count(), 0);
  sendMouse(&anchored, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(pressed.count(), 1);
}

TEST_F(LibraryList, ARefusedRecallFromTheFileSaysSo) {
  Library& w = open(kSceneTab);
  Bytes broken = records().record(0, "Broken");
  broken[16] = 0x7F;  // a scene version the console does not know
  presetFileEntry(w, 4, broken);
  select(fileList(), {4});
  w.btnRecallClick();
  EXPECT_EQ(asked(), std::vector<std::string>{"An error occurred by this library operation."});
  EXPECT_EQ(prompter->questions().back().kind, TPrompter::Kind::Critical);
}

// Gate data lives only on input channels; compressor data on buses too.
TEST_F(LibraryList, TheGateAndCompressorTabsCheckTheSelectedChannel) {
  Library& w = open(kGateTab);
  api->setCurrentChannel(50);  // bus 3
  runPosted();
  select(consoleList(), {10});
  w.btnStoreClick();
  EXPECT_EQ(asked(), std::vector<std::string>{"This channel has no Gate data."});
  EXPECT_TRUE(held(11).empty());
  w.changeTab(kCompTab);
  select(consoleList(), {40});  // the presets before are read-only
  w.btnStoreClick();
  EXPECT_TRUE(asked().empty());
  EXPECT_FALSE(held(41).empty()) << "a bus has compressor data";
  // The first input without a compressor has none, the one before has.
  const int comps = api->getNumChannels(mem::kInputComp);
  if (comps < 40) {
    api->setCurrentChannel(comps);
    runPosted();
    select(consoleList(), {41});
    w.btnStoreClick();
    EXPECT_EQ(asked(), std::vector<std::string>{"This channel has no Comp data."});
    api->setCurrentChannel(comps - 1);
    runPosted();
    w.btnStoreClick();
    EXPECT_TRUE(asked().empty());
  }
  api->setCurrentChannel(3);
  runPosted();
  w.changeTab(kGateTab);
  select(consoleList(), {10});
  w.btnStoreClick();
  EXPECT_TRUE(asked().empty());
  EXPECT_FALSE(held(11).empty());
}

// A second, separate click on the only selected normal row opens the title editor; Return
// stores the text padded to 16, Escape keeps the title, a click elsewhere stores it.
TEST_F(LibraryList, ASecondClickRenamesTheRow) {
  for (unsigned short n : {3, 4, 5}) preset(kScene, n, records().record(0, label("Scene ", n)));
  {
    QMutexLocker guard(&api->modelLock());
    ASSERT_EQ(scene().SetProtect(5, true, 8191), 0);
  }
  open(kSceneTab);
  CLibraryList& list = consoleList();
  CLibTitleEdit* editor = list.titleEditor();
  const QPoint row2 = rowCentre(list, 2) + QPoint(-60, 0);
  list.setFocus();
  click(list, row2);
  EXPECT_FALSE(list.titleEditing()) << "the first click selects";
  click(list, row2);
  ASSERT_TRUE(list.titleEditing());
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->text(), QStringLiteral("Scene 3"));
  EXPECT_EQ(editor->pos(), QPoint(rowPlace(list, 2).left() + list.indexWidth() + 2,
                                  rowPlace(list, 2).top() + 2));
  editor->setText(QStringLiteral("ABCDE"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(editor, &enter);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_TRUE(list.hasFocus()) << "the list keeps the focus after a title";
  EXPECT_EQ(list.lib_GetTitle(2), QStringLiteral("ABCDE           "));
  EXPECT_EQ(titleOf(held(3)), "ABCDE           ");
  // A row's text set as the list box sets it is its entry's title.
  list.item(3)->setText(QStringLiteral("Boxed"));
  EXPECT_EQ(trimmed(list.lib_GetTitle(3)), "Boxed");
  EXPECT_EQ(titleOf(held(4)), "Boxed           ");
  // A title the library refuses says so and changes nothing.
  const QString preset = list.lib_GetTitle(0);
  list.lib_SetTitle(0, QStringLiteral("Mine"));
  EXPECT_EQ(asked(), std::vector<std::string>{"Read only."});
  EXPECT_EQ(list.lib_GetTitle(0), preset);

  click(list, row2);
  ASSERT_TRUE(list.titleEditing());
  editor->setText(QStringLiteral("Gone"));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(editor, &escape);
  EXPECT_FALSE(list.titleEditing());
  EXPECT_EQ(trimmed(list.lib_GetTitle(2)), "ABCDE");

  // The window's press elsewhere commits the edit.
  click(list, row2);
  ASSERT_TRUE(list.titleEditing());
  editor->setText(QStringLiteral("Kept and more than sixteen"));
  EXPECT_EQ(editor->text(), QStringLiteral("Kept and more th")) << "a title holds 16 characters";
  editor->setText(QStringLiteral("Kept"));
  window->mousePressed_bridge();
  EXPECT_FALSE(list.titleEditing());
  EXPECT_EQ(trimmed(list.lib_GetTitle(2)), "Kept");

  // Not with Shift or Control, nor on a protected or empty row.
  struct Case {
    int row;
    Qt::KeyboardModifiers modifiers;
  };
  for (const Case& c : {Case{3, Qt::ControlModifier}, Case{3, Qt::ShiftModifier}, Case{4, {}}, Case{20, {}}}) {
    const QPoint at = rowCentre(list, c.row) + QPoint(-60, 0);
    click(list, rowCentre(list, 30));
    click(list, at);
    click(list, at, c.modifiers);
    EXPECT_FALSE(list.titleEditing()) << "row " << c.row << " modifiers " << int(c.modifiers);
  }
  // Nor with Control held as the system reports it, though the click itself carries none.
  {
    const QPoint at = rowCentre(list, 3) + QPoint(-60, 0);
    click(list, rowCentre(list, 30));
    click(list, at);
    QWindow* handle = list.window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    QTest::keyPress(handle, Qt::Key_Control, Qt::ControlModifier);
    click(list, at);
    QTest::keyRelease(handle, Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(list.titleEditing()) << "Control held on the keyboard";
  }
  // Nor on a release whose press the list did not see, nor on a row past the last.
  click(list, rowCentre(list, 30));
  click(list, row2);
  sendMouse(list.viewport(), QEvent::MouseButtonRelease, row2, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(list.titleEditing()) << "a release alone";
  list.enterTitleEdit(list.count());
  EXPECT_FALSE(list.titleEditing()) << "no row past the last";
  // Nor on one of several selected rows.
  click(list, rowCentre(list, 30));
  click(list, row2);
  list.item(3)->setSelected(true);
  click(list, row2);
  EXPECT_FALSE(list.titleEditing()) << "one of two selected rows";

  // Nor during the automix playback, which says so.
  click(list, rowCentre(list, 30));
  click(list, row2);
  asked();
  consolePresent();
  api->setAutomixRunning(true);
  click(list, row2);
  EXPECT_FALSE(list.titleEditing()) << "the console is busy";
  EXPECT_EQ(asked().size(), 1u);
}

// The scene list's link columns: a click there opens the link pop-up on a normal row, and what
// is picked is stored; on a protected row it says so and opens nothing.
TEST_F(LibraryList, TheLinkColumnsOpenThePatchPopup) {
  for (unsigned short n : {3, 4}) preset(kScene, n, records().record(0, label("Scene ", n)));
  {
    QMutexLocker guard(&api->modelLock());
    ASSERT_EQ(scene().SetProtect(4, true, 8191), 0);
  }
  open(kSceneTab);
  CLibraryList& list = consoleList();
  list.setFocus();
  const int y = rowCentre(list, 3).y();
  sendMouse(list.viewport(), QEvent::MouseButtonPress, QPoint(320, y), Qt::LeftButton,
            Qt::LeftButton);
  EXPECT_EQ(asked(), std::vector<std::string>{"Protected."});
  EXPECT_FALSE(list.patchPopup()->isVisible());
  sendMouse(list.viewport(), QEvent::MouseButtonPress, QPoint(320, rowCentre(list, 0).y()),
            Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(asked(), std::vector<std::string>{"Read only."}) << "the read-only first scene";
  EXPECT_FALSE(list.patchPopup()->isVisible());

  const int y2 = rowCentre(list, 2).y();
  sendMouse(list.viewport(), QEvent::MouseButtonPress, QPoint(320, y2), Qt::LeftButton,
            Qt::LeftButton);
  ASSERT_TRUE(list.patchPopup()->isVisible());
  EXPECT_EQ(list.patchPopup()->x(), 309) << "the output link";
  list.patchPopup()->setSelection(4);  // "3"
  EXPECT_EQ(list.getPatchLinkOut(2), 4);
  // Opened again, each column's pop-up shows its own link.
  ASSERT_EQ(list.libOperator()->setPatchLinkIn(3, 7), 0);
  sendMouse(list.viewport(), QEvent::MouseButtonPress, QPoint(320, y2), Qt::LeftButton,
            Qt::LeftButton);
  const int outShown = list.patchPopup()->currentPosition();
  sendMouse(list.viewport(), QEvent::MouseButtonPress, QPoint(270, y2), Qt::LeftButton,
            Qt::LeftButton);
  EXPECT_NE(list.patchPopup()->currentPosition(), outShown) << "the input link is another";
  sendMouse(list.viewport(), QEvent::MouseButtonPress, QPoint(270, y2), Qt::LeftButton,
            Qt::LeftButton);
  EXPECT_EQ(list.patchPopup()->x(), 259) << "the input link";
  list.patchPopup()->setSelection(1);  // "0"
  EXPECT_EQ(list.getPatchLinkIn(2), 1);
  EXPECT_TRUE(asked().empty());
  // The input column ends at its last pixel; the output column starts after it.
  for (const auto& [x, popupX] : {std::pair{CLibraryList::kOutputLinkColumn, 259},
                                  std::pair{CLibraryList::kOutputLinkColumn + 1, 309},
                                  std::pair{CLibraryList::kInputLinkColumn + 1, 259}}) {
    list.patchPopup()->hide();
    sendMouse(list.viewport(), QEvent::MouseButtonPress, QPoint(x, y2), Qt::LeftButton,
              Qt::LeftButton);
    EXPECT_TRUE(list.patchPopup()->isVisible()) << x;
    EXPECT_EQ(list.patchPopup()->x(), popupX) << x;
  }
  // A press beside the rows of a short list leaves no row to take a link.
  consoleList().setRowNumber(5);
  doc().flushUndos();
  const QPoint beside(270, rowPlace(list, 4).bottom() + 20);
  ASSERT_LT(beside.y(), list.viewport()->height());
  sendMouse(list.viewport(), QEvent::MouseButtonPress, beside, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(list.clickedRow(), -1);
  list.patchSelected(3);
  EXPECT_FALSE(doc().hasUndo()) << "no link set";
  // The pop-up closing hides it.
  Q_EMIT list.patchPopup()->closePopup();
  EXPECT_TRUE(list.patchPopup()->isHidden());
}

// Without link columns a second click anywhere on the row renames it.
TEST_F(LibraryList, WithoutLinksTheWholeRowRenames) {
  preset(4, 60, records().record(4, "Sixty"));
  open(kEqTab);
  CLibraryList& list = consoleList();
  list.setFocus();
  const QPoint right(300, rowCentre(list, 59).y());
  click(list, right);
  click(list, right);
  EXPECT_TRUE(list.titleEditing());
}

// In the title editor Tab and Shift+Tab go forward and back, and so does the back tab key.
TEST(LibraryTitleEditor, TheBackTabGoesBack) {
  CLibTitleEdit editor(nullptr, "title");
  QSignalSpy tabs(&editor, &CLibTitleEdit::tabPressed);
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool back;
  };
  // (The last key leaves the keyboard's state without modifiers, as the other tests expect.)
  for (const Case& c : {Case{Qt::Key_Tab, Qt::ShiftModifier, true}, Case{Qt::Key_Tab, {}, false},
                        Case{Qt::Key_Backtab, {}, true}}) {
    tabs.clear();
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
    QApplication::sendEvent(&editor, &press);
    ASSERT_EQ(tabs.count(), 1) << c.key;
    EXPECT_EQ(tabs.at(0).at(0).toBool(), c.back) << c.key;
  }
}

// A store that arrives while the list's message about the previous store is open is dropped.
TEST_F(LibraryList, AStoreWhileTheListsMessageIsOpenIsDropped) {
  auto hooked = std::make_unique<InterruptingPrompter>();
  InterruptingPrompter* questions = hooked.get();
  api->setPrompter(std::move(hooked));
  prompter = questions;
  open(kEffectTab);
  CLibraryList& file = fileList();
  ASSERT_GT(file.rowNumber(), 72) << "rows beyond the file's effect entries";
  select(file, {80});
  questions->whileOpen = [&] { file.lib_Store(0); };
  file.lib_Store(0);
  EXPECT_EQ(asked(), std::vector<std::string>{"An error occurred by this library operation."})
      << "one store, one message";
}

TEST_F(LibraryList, TabLeftAndRightGoToThePartner) {
  open(kSceneTab);
  for (int key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Right, Qt::Key_Left}) {
    consoleList().setFocus();
    runPosted();
    ASSERT_TRUE(consoleList().hasFocus());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&consoleList(), &press);
    EXPECT_TRUE(fileList().hasFocus()) << key;
  }
}

// The file list as a document: a file of this category loads and names the file; a foreign
// file is refused with its reason and leaves the list's file and name as they were.
TEST_F(LibraryList, AFileOfAnotherKindIsRefusedWithItsReason) {
  Library& w = open(kSceneTab);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  const QString scenes = write(QStringLiteral("GOOD.WQM"), fileOf(0, {{2, records().record(0, "Good")}}));
  prompter->answerFile(scenes);
  fileList().openBtnClick();
  EXPECT_TRUE(asked().empty());
  EXPECT_EQ(trimmed(fileList().lib_GetTitle(2)), "Good");
  EXPECT_EQ(w.widgetAs<QLabel>("textLabel1_7")->text(), QStringLiteral(" GOOD.WQM"));
  EXPECT_EQ(fileList().fileName(), scenes);

  struct Case {
    const char* name;
    QByteArray bytes;
    std::string reason;
  };
  const Case cases[] = {
      {"CHANNEL.WQM", fileOf(1, {{0, records().record(1, "Channel")}}),
       "The file is a library file of another kind."},
      {"TEXT.WQM", QByteArray("not a library file at all"), "The file is not a library file."},
      // An empty file is refused by the document before the library looks at it.
      {"EMPTY.WQM", QByteArray(), "The file is empty."},
  };
  for (const Case& c : cases) {
    const QString path = write(QLatin1String(c.name), c.bytes);
    prompter->answerFile(path);
    fileList().openBtnClick();
    EXPECT_EQ(asked(), std::vector<std::string>{"Could not open '" + path.toStdString() +
                                                "' for reading: " + c.reason})
        << c.name;
    EXPECT_EQ(fileList().fileName(), scenes) << c.name << ": the name stays";
    EXPECT_EQ(w.widgetAs<QLabel>("textLabel1_7")->text(), QStringLiteral(" GOOD.WQM"));
    EXPECT_EQ(trimmed(fileList().lib_GetTitle(2)), "Good") << "the entries stay";
  }
}

// A save whose stream cannot take the file fails, and the list stays changed.
TEST_F(LibraryList, ASaveThatCannotWriteTheFileFails) {
  Library& w = open(kSceneTab);
  presetFileEntry(w, 1, records().record(0, "Unsaved"));
  QByteArray bytes;
  QBuffer full(&bytes);
  full.open(QIODevice::ReadOnly);  // takes no byte
  QDataStream stream(&full);
  EXPECT_NE(fileList().saveViaStream(stream, 0), 0);
  QBuffer fine(&bytes);
  fine.open(QIODevice::WriteOnly);
  QDataStream good(&fine);
  EXPECT_EQ(fileList().saveViaStream(good, 0), 0);
  EXPECT_GT(bytes.size(), 24);
}

}  // namespace
