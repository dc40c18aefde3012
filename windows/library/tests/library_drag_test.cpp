// Rows dragged between and within the library lists: copies with their questions, the limit at
// the library's end, swaps, inserts, the drop mark and the auto-scroll, and drags that do not
// belong to the window.
#include "window_fixture.h"

#include <memory/automix_library.h>

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using namespace librarytest;

using LibraryDrag = WindowFixture;

constexpr unsigned long kScene = 0, kComp = 3;

// Console rows 10-12 onto file row 5 of the compressor tab, with the store question on: asked,
// then file rows 5-7 hold them and are the file list's selection.
TEST_F(LibraryDrag, ACopyAsksAndSelectsTheRowsWritten) {
  for (unsigned short n : {11, 12, 13}) preset(kComp, n + 30, records().record(3, label("Comp ", n)));
  Library& w = open(kCompTab);
  (void)w;
  setPreference(TSystemPreferences::kStoreConfirmation, true);
  select(consoleList(), {40, 41, 42});
  prompter->answer(0);
  dragTo(consoleList(), 41, fileList(), rowCentre(fileList(), 5));
  EXPECT_EQ(asked(), std::vector<std::string>{"Storing - Are you sure ?"});
  for (int k = 0; k < 3; ++k) EXPECT_EQ(fileHeld(5 + k), held(uint16_t(41 + k))) << k;
  EXPECT_EQ(fileList().selectedRows(), QVector<int>({5, 6, 7}));
  EXPECT_TRUE(consoleList().selectedRows().isEmpty());
  EXPECT_TRUE(fileList().hasFocus());

  // Declined: nothing written.
  select(consoleList(), {40});
  prompter->answer(1);
  dragTo(consoleList(), 40, fileList(), rowCentre(fileList(), 20));
  EXPECT_EQ(asked().size(), 1u);
  EXPECT_TRUE(fileHeld(20).empty());
  // The question closed without an answer: nothing written either.
  select(consoleList(), {40});
  prompter->answer(-1);
  dragTo(consoleList(), 40, fileList(), rowCentre(fileList(), 20));
  EXPECT_EQ(asked().size(), 1u);
  EXPECT_TRUE(fileHeld(20).empty());

  // Without the preference: copied without a question.
  setPreference(TSystemPreferences::kStoreConfirmation, false);
  select(consoleList(), {40});
  dragTo(consoleList(), 40, fileList(), rowCentre(fileList(), 20));
  EXPECT_TRUE(asked().empty());
  EXPECT_EQ(fileHeld(20), fileHeld(5));
  EXPECT_FALSE(fileHeld(20).empty());
}

// Five file rows onto the console's third-last row run past its end: asked, and Yes copies the
// first three without the store question; with a protected row among the last three, nothing.
TEST_F(LibraryDrag, ACopyPastTheEndIsCutAfterAsking) {
  Library& w = open(kSceneTab);
  for (int e = 0; e < 5; ++e) presetFileEntry(w, e, records().record(0, label("File ", e)));
  setPreference(TSystemPreferences::kStoreConfirmation, true);
  const int third = consoleList().rowNumber() - 3;
  select(fileList(), {0, 1, 2, 3, 4});
  prompter->answer(0);
  dragTo(fileList(), 0, consoleList(), rowCentre(consoleList(), third));
  EXPECT_EQ(asked(), std::vector<std::string>{"Too many rows are selected. - Storing anyway ?"});
  for (int k = 0; k < 3; ++k) EXPECT_EQ(held(uint16_t(third + 1 + k)), fileHeld(k)) << k;

  // With a protected row among the last three: nothing is written.
  const Bytes copied = held(uint16_t(third + 1));
  ASSERT_EQ(consoleList().libOperator()->setProtect(uint16_t(third + 2), true), 0);
  for (int e = 0; e < 5; ++e) presetFileEntry(w, e, records().record(0, label("Other ", e)));
  select(fileList(), {0, 1, 2, 3, 4});
  prompter->answer(0);
  dragTo(fileList(), 0, consoleList(), rowCentre(consoleList(), third));
  EXPECT_EQ(asked(), (std::vector<std::string>{"Too many rows are selected. - Storing anyway ?",
                                               "Read only  or  Protected."}));
  EXPECT_EQ(held(uint16_t(third + 1)), copied) << "nothing written";

  // No at the question writes nothing either.
  ASSERT_EQ(consoleList().libOperator()->setProtect(uint16_t(third + 2), false), 0);
  select(fileList(), {0, 1, 2, 3, 4});
  prompter->answer(1);
  dragTo(fileList(), 0, consoleList(), rowCentre(consoleList(), third));
  EXPECT_EQ(asked().size(), 1u);
  EXPECT_EQ(held(uint16_t(third + 1)), copied);
}

// Lists of the automix store over a file that keeps automix entries: a file entry too large for
// the console's room is not swapped in but said so, and a store with no current automix says
// there is nothing to store.
TEST_F(LibraryDrag, AutomixListsSayWhatDoesNotFitOrIsNotThere) {
  Library& w = open(kSceneTab);
  const int entries[] = {8}, ids[] = {11};
  LibraryDiskData automix(1, entries, ids);
  for (CLibraryList* list : {&fileList(), &consoleList()}) {
    list->setFileData(&automix);
    list->setLibTitles(11);
  }
  Bytes huge(mem::CAutomixLibrary::kLocalCapacity + 4096, 0);
  ASSERT_TRUE(automix.setItemData(2, huge.data(), uint32_t(huge.size())));
  automix.flushUndos();
  consoleIdle();
  select(fileList(), {2});
  dragTo(fileList(), 2, consoleList(), rowCentre(consoleList(), 4), Qt::ShiftModifier);
  EXPECT_EQ(asked(), std::vector<std::string>{"Insufficient memory capacity."});
  EXPECT_EQ(automix.getItem(2)->size(), huge.size()) << "nothing swapped";

  select(fileList(), {5});
  fileList().lib_Store(api->dirtyAllFlags());
  EXPECT_EQ(asked(), std::vector<std::string>{"No Data to be stored."});
  EXPECT_FALSE(automix.isValidItem(5));

  for (CLibraryList* list : {&fileList(), &consoleList()}) list->setFileData(w.document());
}

// Shift swaps one row with the row dropped on; two rows cannot swap, nor a protected console
// row with a file row.
TEST_F(LibraryDrag, ShiftSwapsOneRow) {
  const Bytes a = records().record(0, "Console A");
  preset(kScene, 4, a);
  preset(kScene, 5, records().record(0, "Console B"));
  {
    QMutexLocker guard(&api->modelLock());
    ASSERT_EQ(scene().SetProtect(5, true, 8191), 0);
  }
  Library& w = open(kSceneTab);
  const Bytes f = records().record(0, "File F");
  presetFileEntry(w, 2, f);
  presetFileEntry(w, 3, records().record(0, "File G"));

  select(fileList(), {2, 3});
  dragTo(fileList(), 2, consoleList(), rowCentre(consoleList(), 3), Qt::ShiftModifier);
  EXPECT_EQ(asked(), std::vector<std::string>{"Unsupported Operation : multiple selection swap."});

  select(fileList(), {2});
  dragTo(fileList(), 2, consoleList(), rowCentre(consoleList(), 4), Qt::ShiftModifier);
  EXPECT_EQ(asked(), std::vector<std::string>{"Protected."});

  setPreference(TSystemPreferences::kStoreConfirmation, true);
  select(fileList(), {2});
  // Shift seen while dragging counts at the drop too.
  dragTo(fileList(), 2, consoleList(), rowCentre(consoleList(), 3), Qt::ShiftModifier, {});
  EXPECT_TRUE(asked().empty()) << "a swap asks nothing, not even to store";
  EXPECT_EQ(held(4), f);
  EXPECT_EQ(fileHeld(2), a);

  // A row swapped with itself stays, and no undo step is made.
  doc().flushUndos();
  select(fileList(), {2});
  dragTo(fileList(), 2, fileList(), rowCentre(fileList(), 2), Qt::ShiftModifier);
  EXPECT_EQ(fileHeld(2), a);
  EXPECT_FALSE(doc().hasUndo());
}

// A copy inside one list takes that list's rows.
TEST_F(LibraryDrag, ACopyInsideOneListTakesItsOwnRows) {
  Library& w = open(kSceneTab);
  const Bytes r = records().record(0, "Own");
  presetFileEntry(w, 2, r);
  select(fileList(), {2});
  dragTo(fileList(), 2, fileList(), rowCentre(fileList(), 6));
  EXPECT_EQ(fileHeld(6), r);
  EXPECT_EQ(fileHeld(2), r);
}

// Within one list the top three pixels of a row insert before it, the bottom three before the
// next one: rows 3-4 dropped above row 8 land at 6-7; dropped above row 4 or 5, nothing moves.
TEST_F(LibraryDrag, AnInsertMovesTheBlockWithinTheList) {
  Library& w = open(kSceneTab);
  for (int e = 0; e < 10; ++e) presetFileEntry(w, e, records().record(0, label("Row ", e)));
  CLibraryList& list = fileList();
  const auto title = [&](int row) { return trimmed(list.lib_GetTitle(row)); };

  select(list, {3, 4});
  dragTo(list, 3, list, rowPlace(list, 8).topLeft() + QPoint(100, 1));
  EXPECT_TRUE(asked().empty());
  EXPECT_EQ(title(6), "Row 3");
  EXPECT_EQ(title(7), "Row 4");
  EXPECT_EQ(title(3), "Row 5");
  EXPECT_EQ(list.selectedRows(), QVector<int>({6, 7}));

  for (int target : {4, 5}) {
    select(list, {3, 4});
    dragTo(list, 3, list, rowPlace(list, target).topLeft() + QPoint(100, 0));
    EXPECT_EQ(title(3), "Row 5") << target;
    EXPECT_EQ(title(4), "Row 6") << target;
  }
  // The bottom pixels of row 1: before row 2.
  select(list, {6, 7});
  dragTo(list, 6, list, rowPlace(list, 1).bottomLeft() + QPoint(100, 0));
  EXPECT_EQ(title(2), "Row 3");
  EXPECT_EQ(title(3), "Row 4");

  // Dropped right behind itself or inside itself the block stays, and no undo step is made.
  doc().flushUndos();
  for (int target : {4, 5}) {
    select(list, {3, 4});
    dragTo(list, 3, list, rowPlace(list, target).topLeft() + QPoint(100, 0));
    EXPECT_EQ(title(3), "Row 4") << target;
    EXPECT_FALSE(doc().hasUndo()) << target;
  }

  // Separated rows do not insert.
  select(list, {0, 5});
  dragTo(list, 0, list, rowPlace(list, 8).topLeft() + QPoint(100, 1));
  EXPECT_EQ(asked(),
            std::vector<std::string>{"Unsupported Operation : Separated rows cannot be inserted."});
}

// The drop mark: the copy mark on the row under the pointer, the swap mark with Shift, the
// insert line in the top pixels of a row of the list dragged from, none on a read-only or (but
// for an insert) protected row; a drag of another window's lists is refused.
TEST_F(LibraryDrag, TheDropMarkFollowsThePointer) {
  preset(kScene, 7, records().record(0, "Protected"));
  Library& w = open(kSceneTab);
  (void)w;
  CLibraryList& list = consoleList();
  QPoint pointer;
  CLibraryList::setPointerSource([&] { return list.viewport()->mapToGlobal(pointer); });
  struct Case {
    bool fromItself;
    int row;
    int dy;  // from the row's top
    bool shown, insert;
    int markRow;
  };
  ASSERT_EQ(list.libOperator()->setProtect(7, true), 0);  // row 6
  const Case cases[] = {
      {false, 5, 5, true, false, 5},
      {true, 5, 5, true, false, 5},
      {true, 5, 0, true, true, 5},
      {true, 5, 2, true, true, 5},
      {true, 5, 3, true, false, 5},
      {false, 5, 0, true, false, 5},  // the other list's rows only copy
      {false, 5, list.rowHeight() - 1, true, false, 5},
      {true, 5, list.rowHeight() - 1, true, true, 6},
      {true, 5, list.rowHeight() - 3, true, true, 6},  // the foot band's first pixel
      {true, 5, list.rowHeight() - 4, true, false, 5},
      {false, 0, 5, false, false, 0},  // read-only
      {false, 6, 5, false, false, 6},  // protected
      {true, 6, 1, true, true, 6},     // an insert before a protected row
  };
  for (const Case& c : cases) {
    select(c.fromItself ? list : fileList(), {2});
    CLibraryList::setDragRunner([&](CLibraryList&, QDrag& drag) {
      pointer = rowPlace(list, c.row).topLeft() + QPoint(100, c.dy);
      QDragEnterEvent enter(pointer, Qt::CopyAction, drag.mimeData(), Qt::LeftButton, {});
      QApplication::sendEvent(list.viewport(), &enter);
      list.dragTimerTick();
      EXPECT_EQ(list.markShown(), c.shown) << c.row << "+" << c.dy;
      EXPECT_EQ(list.insertMark(), c.insert) << c.row << "+" << c.dy;
      EXPECT_EQ(list.markRow(), c.markRow) << c.row << "+" << c.dy;
      QDragLeaveEvent leave;
      QApplication::sendEvent(list.viewport(), &leave);
      EXPECT_FALSE(list.markShown());
    });
    CLibraryList& from = c.fromItself ? list : fileList();
    const QPoint start = rowCentre(from, 2);
    sendMouse(from.viewport(), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    sendMouse(from.viewport(), QEvent::MouseMove, start + QPoint(3, 0), Qt::NoButton,
              Qt::LeftButton);
    EXPECT_FALSE(CLibraryList::dragging()) << "the drag's end clears it";
  }

  // Another library window's list is no source for this one.
  Library other;
  CLibraryList& foreign = *other.consoleList();
  CLibraryList::setDragRunner([&](CLibraryList&, QDrag& drag) {
    QDragEnterEvent enter(QPoint(100, 20), Qt::CopyAction, drag.mimeData(), Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
  });
  other.postInitialize(*api);
  foreign.item(1)->setSelected(true);
  sendMouse(foreign.viewport(), QEvent::MouseButtonPress, QPoint(100, 5), Qt::LeftButton,
            Qt::LeftButton);
  sendMouse(foreign.viewport(), QEvent::MouseMove, QPoint(100, 12), Qt::NoButton, Qt::LeftButton);

  // A drag of the list's own rows counts only inside the list's box, and only while it runs.
  QMimeData text;
  text.setText(QString());
  CLibraryList::setDragRunner([&](CLibraryList&, QDrag&) {
    QDragEnterEvent outside(QPoint(-5, 20), Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &outside);
    EXPECT_FALSE(outside.isAccepted()) << "outside the box";
    QDragEnterEvent inside(QPoint(100, 20), Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &inside);
    EXPECT_TRUE(inside.isAccepted());
  });
  select(list, {2});
  sendMouse(list.viewport(), QEvent::MouseButtonPress, rowCentre(list, 2), Qt::LeftButton,
            Qt::LeftButton);
  sendMouse(list.viewport(), QEvent::MouseMove, rowCentre(list, 2) + QPoint(0, 5), Qt::NoButton,
            Qt::LeftButton);
  QDragEnterEvent after(QPoint(100, 20), Qt::CopyAction, &text, Qt::LeftButton, {});
  QApplication::sendEvent(list.viewport(), &after);
  EXPECT_FALSE(after.isAccepted()) << "the drag has ended";
}

// A press moved by up to the drag distance on either axis is no drag; one pixel more is.
TEST_F(LibraryDrag, ADragStartsBeyondTwoPixels) {
  open(kSceneTab);
  CLibraryList& list = consoleList();
  struct Case {
    QPoint move;
    bool drags;
  };
  const Case cases[] = {
      {{0, 2}, false}, {{2, 0}, false}, {{-2, -2}, false},
      {{0, 3}, true},  {{3, 0}, true},  {{0, -3}, true},
  };
  for (const Case& c : cases) {
    bool started = false;
    CLibraryList::setDragRunner([&](CLibraryList&, QDrag&) { started = true; });
    select(list, {4});
    const QPoint start = rowCentre(list, 4);
    sendMouse(list.viewport(), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    sendMouse(list.viewport(), QEvent::MouseMove, start + c.move, Qt::NoButton, Qt::LeftButton);
    sendMouse(list.viewport(), QEvent::MouseButtonRelease, start + c.move, Qt::LeftButton,
              Qt::NoButton);
    EXPECT_EQ(started, c.drags) << c.move.x() << "," << c.move.y();
  }
}

// Drops that do nothing and ask nothing: onto the rows themselves, beside the rows, and a copy
// the library refuses without a message of its own; an insert over a read-only entry says so.
TEST_F(LibraryDrag, DropsThatChangeNothing) {
  for (unsigned short n : {3, 4, 5}) preset(kScene, n, records().record(0, label("Scene ", n)));
  Library& w = open(kSceneTab);
  presetFileEntry(w, 2, records().record(0, "File"));
  setPreference(TSystemPreferences::kStoreConfirmation, true);
  CLibraryList& console = consoleList();
  const Bytes before = held(4);

  // Onto itself: no question, no change.
  select(console, {3});
  dragTo(console, 3, console, rowCentre(console, 3));
  EXPECT_TRUE(asked().empty());
  EXPECT_EQ(held(4), before);

  // An insert before the read-only first row is refused.
  select(console, {2, 3});
  dragTo(console, 2, console, rowPlace(console, 0).topLeft() + QPoint(100, 0));
  EXPECT_EQ(asked(), std::vector<std::string>{"Read only."});
  EXPECT_EQ(held(4), before) << "nothing moved";

  // Beside the rows of a list shorter than its box.
  w.filePanel()->setRowNumber(4);
  CLibraryList& file = fileList();
  const QPoint beside(100, rowPlace(file, 3).bottom() + 30);
  ASSERT_LT(beside.y(), file.viewport()->height());
  select(console, {3});
  dragTo(console, 3, file, beside);
  EXPECT_TRUE(asked().empty());
  for (int e = 0; e < 4; ++e) EXPECT_NE(fileHeld(e), before) << e;
}

// A drop that arrives while the list's store question is open is dropped, not carried out.
TEST_F(LibraryDrag, ADropWhileTheStoreQuestionIsOpenIsDropped) {
  auto hooked = std::make_unique<InterruptingPrompter>();
  InterruptingPrompter* questions = hooked.get();
  api->setPrompter(std::move(hooked));
  prompter = questions;
  preset(kScene, 4, records().record(0, "Console"));
  open(kSceneTab);
  setPreference(TSystemPreferences::kStoreConfirmation, true);
  CLibraryList& file = fileList();
  questions->whileOpen = [&] {
    QMimeData rows;
    rows.setText(QString());
    const QPoint at = rowCentre(file, 20);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &rows, Qt::LeftButton, {});
    QApplication::sendEvent(file.viewport(), &drop);
  };
  select(consoleList(), {3});
  prompter->answer(0);
  dragTo(consoleList(), 3, file, rowCentre(file, 5));
  EXPECT_EQ(asked(), std::vector<std::string>{"Storing - Are you sure ?"});
  EXPECT_FALSE(fileHeld(5).empty());
  EXPECT_TRUE(fileHeld(20).empty()) << "the second drop is dropped";
}

// Held below the list while a drag runs, the list scrolls a line at every tick.
TEST_F(LibraryDrag, AHeldDragScrollsTheList) {
  open(kSceneTab);
  CLibraryList& list = consoleList();
  QScrollBar* bar = list.verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  const QPoint below = list.mapToGlobal(QPoint(list.width() / 2, list.height() + 20));
  const QPoint above = list.mapToGlobal(QPoint(list.width() / 2, -20));
  QPoint pointer = below;
  CLibraryList::setPointerSource([&] { return pointer; });
  CLibraryList::setDragRunner([&](CLibraryList&, QDrag& drag) {
    QDragEnterEvent enter(QPoint(100, 20), Qt::CopyAction, drag.mimeData(), Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &enter);
    const int start = bar->value();
    for (int tick = 1; tick <= 3; ++tick) {
      list.dragTimerTick();
      EXPECT_EQ(bar->value(), start + tick * bar->singleStep());
    }
    pointer = list.mapToGlobal(QPoint(list.width() / 2, 0));
    list.dragTimerTick();
    EXPECT_EQ(bar->value(), start + 3 * bar->singleStep()) << "on the top line it stays";
    pointer = above;
    list.dragTimerTick();
    EXPECT_EQ(bar->value(), start + 2 * bar->singleStep());
  });
  select(list, {1});
  sendMouse(list.viewport(), QEvent::MouseButtonPress, rowCentre(list, 1), Qt::LeftButton,
            Qt::LeftButton);
  sendMouse(list.viewport(), QEvent::MouseMove, rowCentre(list, 1) + QPoint(0, 4), Qt::NoButton,
            Qt::LeftButton);
}

}  // namespace
