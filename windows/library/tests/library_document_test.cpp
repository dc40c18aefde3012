// The library file document: its entries and placeholders, the categories and their file names,
// and the one-step undo stack with its macros.
#include "disk/library_categories.h"
#include "disk/library_disk_data.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The explicit count keeps zero bytes in the result, which a plain C string conversion would cut
// off. Nothing checks the range, so from + count must stay within item.size().
std::string bytesOf(const LibItemData& item, uint32_t from, uint32_t count) {
  return std::string(reinterpret_cast<const char*>(item.data()) + from, count);
}

TEST(LibItemData, AnEmptyEntryHoldsAPlaceholderThatReadsAsNoData) {
  const LibItemData plain;
  EXPECT_FALSE(plain.isValid());
  ASSERT_EQ(plain.size(), 17u);
  // The text is 16 characters and the entry also holds its closing zero, hence 17. The length is
  // passed to std::string because the constructor without it would stop at that zero and compare
  // 16 bytes.
  EXPECT_EQ(bytesOf(plain, 0, 17), std::string("[   No Data!   ]\0", 17));

  const LibItemData automix(true);
  EXPECT_TRUE(automix.isAutomix());
  ASSERT_EQ(automix.size(), 1024u);
  // In the automix placeholder the same text starts at byte 40 and fills bytes 40 to 55, so its
  // closing zero is byte 56.
  EXPECT_EQ(bytesOf(automix, 40, 16), "[   No Data!   ]");
  EXPECT_EQ(automix.data()[56], 0);

  // The pointer is valid here and the count alone is zero, so it is the count that decides whether
  // an entry is empty.
  const LibItemData none("abcd", 0);
  EXPECT_FALSE(none.isValid()) << "no bytes make an empty entry";
  EXPECT_EQ(none.size(), 17u);
}

TEST(LibItemData, CopiesAreDeepAndKeepTheKind) {
  LibItemData item("abcd", 4);
  EXPECT_TRUE(item.isValid());
  LibItemData copy(item);
  // Writing through the copy exposes a shared buffer: the original would then read "xbcd".
  copy.data()[0] = 'x';
  EXPECT_EQ(bytesOf(item, 0, 4), "abcd");
  const std::unique_ptr<LibItemData> clone = item.clone();
  EXPECT_EQ(bytesOf(*clone, 0, 4), "abcd");

  LibItemData automix(true);
  automix.setData("abcd", 4);
  LibItemData assigned;
  assigned.init(automix);
  EXPECT_TRUE(assigned.isAutomix());
  // Clearing drops the content but not the kind taken over by init, so the size falls back to 1024
  // and not to the 17 of a plain entry.
  assigned.setData(nullptr, 0);
  EXPECT_FALSE(assigned.isValid());
  EXPECT_EQ(assigned.size(), 1024u) << "an emptied automix entry gets the automix placeholder";
}

TEST(LibraryDisk, TheDisplayNameIsTheFileNameAfterItsLastSlash) {
  LibraryDisk disk(0);
  EXPECT_EQ(disk.displayName(), "No File");
  EXPECT_EQ(disk.libCatId(), 0x10);
  disk.setFileName(QStringLiteral("/home/user/shows/Opening.WQM"));
  EXPECT_EQ(disk.displayName(), "Opening.WQM");
  disk.setFileName(QStringLiteral("Closing.WQM"));
  EXPECT_EQ(disk.displayName(), "Closing.WQM");
  // "No File" is made up for display and is not stored: the file name itself stays null, so
  // callers can still tell that no file is set.
  disk.setFileName(QString());
  EXPECT_EQ(disk.displayName(), "No File");
  EXPECT_TRUE(disk.fileName().isNull());
}

TEST(LibraryDiskData, TheWindowsDocumentHasTheTenCategoriesInOrder) {
  LibraryDiskData document;
  ASSERT_EQ(document.categoryCount(), 10);
  for (int k = 0; k < 10; ++k) {
    const librarywindow::TLibraryCategory& c = librarywindow::kLibraryCategories[size_t(k)];
    EXPECT_EQ(document.category(k)->id(), c.id);
    EXPECT_EQ(int(document.category(k)->entries().size()), c.entries);
    EXPECT_EQ(document.category(k)->libCatId(), c.dataType);
  }
  EXPECT_EQ(document.category(10), nullptr) << "none past the last";
  EXPECT_EQ(document.category(-1), nullptr);
  EXPECT_EQ(document.getCurrentId(), 0) << "the first category is current";
  EXPECT_EQ(document.getCurrentNumReadOnly(), 1);
  document.setCurrentDisk(3);
  EXPECT_EQ(document.getCurrentNumReadOnly(), 37);
  EXPECT_EQ(document.getItemCount(), 92);
  document.setCurrentDisk(99);
  EXPECT_EQ(document.getCurrentId(), 3) << "an unknown id keeps the category";
  // setCurrentDisk takes a category id, not a position: 11 is accepted here although positions end
  // at 9.
  document.setCurrentDisk(11);
  EXPECT_TRUE(document.getItem(0) == nullptr) << "the automix category has no entries";
}

TEST(LibraryDiskData, TheEntriesOfTheAutomixCategoryAreAutomixPlaceholders) {
  // The two arrays run in parallel: category k gets entries[k] entries and the id ids[k]. With two
  // entries in each category, index 1 is the last one in both.
  const int entries[] = {2, 2}, ids[] = {1, 11};
  LibraryDiskData document(2, entries, ids);
  document.setCurrentDisk(11);
  ASSERT_NE(document.getItem(1), nullptr);
  EXPECT_TRUE(document.getItem(1)->isAutomix());
  EXPECT_EQ(document.getItemSize(1), 1024u);
  document.setCurrentDisk(1);
  EXPECT_FALSE(document.getItem(1)->isAutomix());
  EXPECT_EQ(document.getItemSize(1), 17u);
}

TEST(LibraryDiskData, AnIndexOutsideTheCategoryReadsEmptyAndChangesNothing) {
  LibraryDiskData document;
  QSignalSpy changed(&document, &LibraryDiskData::dataChanged);
  for (int i : {-1, 99, 1000}) {
    EXPECT_EQ(document.getItem(i), nullptr);
    EXPECT_EQ(document.getItemData(i), nullptr);
    EXPECT_EQ(document.getItemSize(i), 0u);
    EXPECT_FALSE(document.isValidItem(i));
    EXPECT_FALSE(document.setItemData(i, "abc", 3));
    EXPECT_EQ(document.getRawItemDataForWrite(i), nullptr);
  }
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(document.hasUndo());
}

TEST(LibraryDiskData, ChangesOfAnEntryAreSignalledAndRecorded) {
  LibraryDiskData document;
  QSignalSpy changed(&document, &LibraryDiskData::dataChanged);
  ASSERT_TRUE(document.setItemData(4, "abcd", 4));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 4);
  // Storing through a raw pointer cannot emit a signal, so the call itself records the undo step
  // and signals, before the caller has changed a byte. A slot that reads the entry during the
  // signal still sees the old content.
  uint8_t* bytes = document.getRawItemDataForWrite(4);
  ASSERT_NE(bytes, nullptr);
  bytes[0] = 'x';
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(document.undoCount(), 2u);
  // Despite its name, popUndo leaves the object on the stack: the count is 2 before this call and
  // still 2 at the end of the test.
  EXPECT_EQ(document.popUndo()->name(), "Ext_setDataUndo");
  EXPECT_EQ(document.getRawItemDataForWrite(5), nullptr) << "an empty entry has nothing to change";

  document.eraseCurrentDisk();
  EXPECT_FALSE(document.isValidItem(4));
  EXPECT_EQ(changed.count(), 2) << "erasing is not signalled";
  EXPECT_EQ(document.undoCount(), 2u) << "nor recorded";
}

// An undo object that runs a function and says which it was.
class ProbeUndo : public undoObject {
 public:
  // The log is held by reference, so it must exist whenever the probe runs. The base class gets
  // the fixed name "Probe"; the name that tells probes apart is kept here.
  ProbeUndo(std::vector<std::string>& log, std::string name, std::function<void()> action = {})
      : undoObject("Probe"), m_log(log), m_name(std::move(name)), m_action(std::move(action)) {}
  void execute() override {
    if (m_action) m_action();
    m_log.push_back(m_name);  // after the action: the object must still be alive
  }

 private:
  std::vector<std::string>& m_log;
  std::string m_name;
  std::function<void()> m_action;
};

TEST(LibraryDiskData, TheStackKeepsTheTwoNewestObjects) {
  LibraryDiskData document;
  std::vector<std::string> log;
  for (const char* name : {"first", "second", "third"})
    document.pushUndo(std::make_unique<ProbeUndo>(log, name));
  // The stack has room for two objects, so pushing "third" drops "first" without running it.
  ASSERT_EQ(document.undoCount(), 2u);
  document.UndoCurrentDisk();
  // Running an object does not take it off the stack. Without this flush the next undo would find
  // an object to run and the log would get a second line.
  document.flushUndos();
  document.UndoCurrentDisk();
  EXPECT_EQ(log, std::vector<std::string>{"third"})
      << "the newest runs; an empty stack does nothing";
  EXPECT_FALSE(document.hasUndo());
}

TEST(LibraryDiskData, UndoTogglesBetweenTheTwoStates) {
  LibraryDiskData document;
  ASSERT_TRUE(document.setItemData(2, "new", 3));
  const auto content = [&] {
    // Validity is checked first because an empty entry still has placeholder bytes, which would
    // otherwise be read as content.
    return document.isValidItem(2) ? bytesOf(*document.getItem(2), 0, 3) : std::string("empty");
  };
  std::vector<std::string> states;
  for (int i = 0; i < 3; ++i) {
    document.UndoCurrentDisk();
    states.push_back(content());
  }
  EXPECT_EQ(states, (std::vector<std::string>{"empty", "new", "empty"}));
  // Undoing writes the entry again, and that write records its own reverse step on top of the one
  // just run. The next undo therefore runs the reverse, and the limit of two keeps the stack from
  // growing.
  EXPECT_EQ(document.undoCount(), 2u);
}

TEST(LibraryDiskData, MacrosMakeOneStepAndNest) {
  LibraryDiskData document;
  std::vector<std::string> log;
  document.pushUndo(std::make_unique<ProbeUndo>(log, "before"));

  document.startUndoMacro();
  document.endUndoMacro();
  EXPECT_EQ(document.undoCount(), 1u) << "a macro that collected nothing leaves the stack";

  document.startUndoMacro();
  document.pushUndo(std::make_unique<ProbeUndo>(log, "a"));
  document.startUndoMacro();  // a bracket inside the open one
  document.pushUndo(std::make_unique<ProbeUndo>(log, "b"));
  document.endUndoMacro();
  // Closing the inner bracket must not finish the macro, or "c" would become a separate step and
  // the count below would be 3, cut to 2, with the wrong object on top.
  EXPECT_TRUE(document.isUndoMacroOpen());
  document.pushUndo(std::make_unique<ProbeUndo>(log, "c"));
  document.endUndoMacro();
  EXPECT_FALSE(document.isUndoMacroOpen());
  ASSERT_EQ(document.undoCount(), 2u);
  EXPECT_EQ(document.popUndo()->name(), "MacroUndo");
  document.UndoCurrentDisk();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"})) << "one step, children in order";
  document.endUndoMacro();  // a close without an open macro does nothing
  EXPECT_EQ(document.undoCount(), 2u);
}

TEST(LibraryDiskData, WhatAnOperationRecordedCanBeTakenOutOfTheOpenMacro) {
  LibraryDiskData document;
  std::vector<std::string> log;
  document.startUndoMacro();
  document.pushUndo(std::make_unique<ProbeUndo>(log, "kept"));
  // The mark is the number of objects collected so far, here 1. Discarding since 1 removes
  // "dropped" at index 1 and keeps "kept" at index 0.
  const size_t mark = document.undoMacroSize();
  document.pushUndo(std::make_unique<ProbeUndo>(log, "dropped"));
  document.discardUndoSince(mark);
  document.endUndoMacro();
  document.UndoCurrentDisk();
  EXPECT_EQ(log, std::vector<std::string>{"kept"});

  // The macro that was just undone is still on the stack and would make the hasUndo check below
  // fail.
  document.flushUndos();
  document.startUndoMacro();
  document.pushUndo(std::make_unique<ProbeUndo>(log, "dropped"));
  document.discardUndoSince(0);
  document.endUndoMacro();
  EXPECT_FALSE(document.hasUndo()) << "a macro left empty goes";
}

// A probe that also notes when it goes.
class MortalProbe : public ProbeUndo {
 public:
  // The name is copied to the base and moved afterwards into this class. The base is built first,
  // so moving it there would leave nothing for the destructor to report.
  MortalProbe(std::vector<std::string>& log, std::string name, std::function<void()> action = {})
      : ProbeUndo(log, name, std::move(action)), m_log(log), m_name(std::move(name)) {}
  // The destructor writes to the log, so unlike a plain probe this one needs the log to be alive
  // when it is destroyed.
  ~MortalProbe() override { m_log.push_back("gone " + m_name); }

 private:
  std::vector<std::string>& m_log;
  std::string m_name;
};

TEST(LibraryDiskData, AnObjectPushedOffTheStackWhileItRunsFinishesItsRun) {
  LibraryDiskData document;
  std::vector<std::string> log;
  // The two pushes fill both places and push the running object out, then the flush clears them
  // unrun. The probe reads its name after this action, so the document must keep it alive until
  // execute returns.
  document.pushUndo(std::make_unique<ProbeUndo>(log, "running", [&] {
    document.pushUndo(std::make_unique<ProbeUndo>(log, "one"));
    document.pushUndo(std::make_unique<ProbeUndo>(log, "two"));
    document.flushUndos();
  }));
  document.UndoCurrentDisk();
  EXPECT_EQ(log, std::vector<std::string>{"running"});
  EXPECT_FALSE(document.hasUndo());

  // An undo asked for while one runs does nothing.
  int nested = 0;
  std::vector<std::string> once;
  document.pushUndo(std::make_unique<ProbeUndo>(once, "outer", [&] {
    // The counter ends the recursion should nested undos ever run: the log would then hold "outer"
    // three times instead of looping forever.
    if (++nested < 3) document.UndoCurrentDisk();
  }));
  document.UndoCurrentDisk();
  EXPECT_EQ(once, std::vector<std::string>{"outer"});
  document.flushUndos();

  // The running object goes only after its run, the others at once.
  std::vector<std::string> lives;
  document.pushUndo(std::make_unique<MortalProbe>(lives, "running", [&] {
    document.pushUndo(std::make_unique<MortalProbe>(lives, "other"));
    document.flushUndos();
  }));
  document.UndoCurrentDisk();
  ASSERT_GE(lives.size(), 2u);
  // The flush destroys "other" during the action, before "running" logs its own run. The
  // comparison stops after two lines because the running object adds its own "gone" line later.
  EXPECT_EQ(std::vector<std::string>(lives.begin(), lives.begin() + 2),
            (std::vector<std::string>{"gone other", "running"}));
}

TEST(LibraryDiskData, ChangingTheCategoryEmptiesTheUndoStack) {
  LibraryDiskData document;
  ASSERT_TRUE(document.setItemData(0, "abc", 3));
  // The entry written above put a step on the stack, so finding it empty afterwards shows that
  // this call cleared it.
  document.setCurrentDisk(document.getCurrentId());
  EXPECT_FALSE(document.hasUndo()) << "even the category's own id";
  document.setCurrentFilename(QStringLiteral("/tmp/a.WQM"));
  EXPECT_EQ(document.getCurrentDisplayName(), "a.WQM");
  document.setCurrentDisk(1);
  EXPECT_TRUE(document.getCurrentFilename().isNull()) << "each category keeps its own file";
  EXPECT_EQ(document.getCurrentDisplayName(), "No File");
}

}  // namespace
