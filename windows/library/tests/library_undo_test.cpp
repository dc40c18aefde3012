// The library window's one-step undo across both sides: every change records its inverse, one
// undo restores, the next redoes; a store to several rows and a move are one step each.
#include "library_fixture.h"

#include "disk/record_rules.h"
#include "operators/lib_operator_file.h"
#include "undo/library_undo.h"

#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <vector>

namespace {

using namespace librarytest;

constexpr unsigned long kScene = 0, kChannel = 1, kEQ = 4;

using LibraryUndo = LibraryFixture;

TEST_F(LibraryUndo, AStoreOverAnEntryTogglesBetweenTheOldAndTheStoredData) {
  use(kScene);
  // The entry is filled first so that the store below overwrites data instead of filling an empty
  // entry. Its bytes are read back through slot, so each later comparison is between contents as
  // the library holds them.
  preset(kScene, 5, records().record(0, "Old scene"));
  const Bytes old = slot(kScene, 5);
  ASSERT_EQ(storeRows({4}), 0);  // row 4 is scene number 5
  const Bytes stored = slot(kScene, 5);
  // If the store wrote the same bytes as before, the old and stored states could not be told
  // apart, and the sequence checked below would prove nothing.
  ASSERT_NE(stored, old);
  std::vector<Bytes> states;
  for (int i = 0; i < 3; ++i) {
    document.UndoCurrentDisk();
    states.push_back(slot(kScene, 5));
  }
  EXPECT_EQ(states, (std::vector<Bytes>{old, stored, old}));
}

// The entry a store filled is emptied again by its undo, even when it has been protected since.
TEST_F(LibraryUndo, AStoreOntoAnEmptyEntryIsUndoneEvenWhenProtected) {
  use(kEQ);
  ASSERT_EQ(storeRows({59}), 0);  // row 59 is EQ number 60
  ASSERT_FALSE(slot(kEQ, 60).empty());
  {
    // The protect is set on the library itself, under the model lock, and not through consoleOp.
    // The operator's setProtect records a step of its own, and the undo below would then take back
    // the protect instead of the store.
    QMutexLocker guard(&api->modelLock());
    ASSERT_EQ(library(kEQ).SetProtect(60, true, 8191), 0);
  }
  document.UndoCurrentDisk();
  EXPECT_TRUE(slot(kEQ, 60).empty());
}

TEST_F(LibraryUndo, AStoreToSeveralRowsIsOneStep) {
  use(kEQ);
  // Only the middle one of the three entries holds data, so the single step has to carry both
  // kinds of inverse: put back the old bytes for 50, clear 49 and 51.
  preset(kEQ, 50, records().record(int(kEQ), "Held"));
  const Bytes held = slot(kEQ, 50);
  ASSERT_EQ(storeRows({48, 49, 50}), 0);  // numbers 49, 50, 51
  const Bytes stored = slot(kEQ, 49);
  EXPECT_EQ(slot(kEQ, 50), stored);
  EXPECT_EQ(slot(kEQ, 51), stored);
  ASSERT_EQ(document.undoCount(), 1u);
  document.UndoCurrentDisk();
  EXPECT_TRUE(slot(kEQ, 49).empty()) << "an entry that was empty is cleared again";
  EXPECT_EQ(slot(kEQ, 50), held);
  EXPECT_TRUE(slot(kEQ, 51).empty());
  // The second undo runs the inverse recorded by the first, so all three entries must be filled
  // again together, including the two that had just been cleared.
  document.UndoCurrentDisk();
  for (unsigned short n : {49, 50, 51}) EXPECT_EQ(slot(kEQ, n), stored) << n;
}

TEST_F(LibraryUndo, ProtectOnSeveralRowsInOneMacroIsOneStep) {
  use(kChannel);
  for (unsigned short n : {3, 4, 5}) preset(kChannel, n, records().record(int(kChannel), "Row"));
  // The three setProtect calls have to lie between the start and the end of the macro. As separate
  // steps, one undo would reach the last row only, and flags would read true, true, false.
  document.startUndoMacro();
  for (unsigned short n : {3, 4, 5}) ASSERT_EQ(consoleOp->setProtect(n, true), 0);
  document.endUndoMacro();
  const auto flags = [&] {
    return std::array<bool, 3>{consoleOp->getProtect(3), consoleOp->getProtect(4),
                               consoleOp->getProtect(5)};
  };
  EXPECT_EQ(flags(), (std::array<bool, 3>{true, true, true}));
  document.UndoCurrentDisk();
  EXPECT_EQ(flags(), (std::array<bool, 3>{false, false, false}));
  document.UndoCurrentDisk();
  EXPECT_EQ(flags(), (std::array<bool, 3>{true, true, true}));
}

TEST_F(LibraryUndo, TitleChangesToggleOnBothSides) {
  struct Case {
    const char* what;
    unsigned long kind;
    bool file;
  };
  const Case cases[] = {{"a console EQ entry", kEQ, false},
                        {"a file EQ entry", kEQ, true},
                        {"a file scene", kScene, true}};
  for (const Case& c : cases) {
    use(c.kind);
    // The cases share one document, so each starts by erasing the current disk, once use has
    // chosen the category. A file entry left by an earlier case can then not affect the next one.
    document.eraseCurrentDisk();
    CLibOperatorBasic& op = c.file ? *fileOp : *consoleOp;
    const unsigned short no = c.file ? 2 : 60;
    if (c.file) {
      presetFile(no, records().record(int(c.kind), "Old"));
    } else {
      preset(c.kind, no, records().record(int(c.kind), "Old"));
    }
    // The spy is created after the preset, so the signal counted for a file entry comes from
    // setTitle alone and not from filling the entry.
    QSignalSpy dirty(&document, &LibraryDiskData::dataChanged);
    ASSERT_EQ(op.setTitle(no, QStringLiteral("New")), 0) << c.what;
    if (c.file) {
      EXPECT_EQ(dirty.count(), 1) << c.what << ": the file is unsaved";
    }
    std::vector<std::string> titles;
    for (int i = 0; i < 2; ++i) {
      document.UndoCurrentDisk();
      // Titles are padded with spaces to their fixed size, so they are trimmed before the
      // comparison. The first pass reads "Old", the second, which redoes the change, "New".
      titles.push_back(trimmed(op.getTitle(no)));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Old", "New"})) << c.what;
    if (c.file) {
      const Bytes entry = fileEntry(no);
      // A title is part of the record's bytes, so undoing and redoing it must leave an entry that
      // still passes as a record of its kind, for the compressed scene as well as for the EQ.
      EXPECT_TRUE(librarywindow::isLibraryRecord(int(c.kind), entry.data(), uint32_t(entry.size())))
          << c.what;
    }
  }
}

// Each link's undo puts back that link alone.
TEST_F(LibraryUndo, PatchLinkChangesAreUndoneLinkByLink) {
  use(kScene);
  preset(kScene, 4, records().record(0, "Linked"));
  ASSERT_EQ(consoleOp->setPatchLinkIn(4, 2), 0);
  ASSERT_EQ(consoleOp->setPatchLinkOut(4, 9), 0);
  // The links set so far are only the starting point. Dropping their steps leaves the later change
  // as the one that the next undo takes back.
  document.flushUndos();
  const unsigned char in = consoleOp->getPatchLinkIn(4), out = consoleOp->getPatchLinkOut(4);
  // With equal values, an undo that wrote one link's value into the other would go unnoticed.
  ASSERT_NE(in, out);
  ASSERT_EQ(consoleOp->setPatchLinkIn(4, 5), 0);
  ASSERT_EQ(consoleOp->getPatchLinkIn(4), 5);
  document.UndoCurrentDisk();
  EXPECT_EQ(consoleOp->getPatchLinkIn(4), in);
  EXPECT_EQ(consoleOp->getPatchLinkOut(4), out);

  // The undo above has left its own inverse, which would set the in link to 5 again. The next undo
  // must take this newer change instead, which the unchanged in link confirms.
  ASSERT_EQ(consoleOp->setPatchLinkOut(4, 6), 0);
  ASSERT_EQ(consoleOp->getPatchLinkOut(4), 6);
  document.UndoCurrentDisk();
  EXPECT_EQ(consoleOp->getPatchLinkOut(4), out);
  EXPECT_EQ(consoleOp->getPatchLinkIn(4), in);
}

TEST_F(LibraryUndo, ASwapBetweenTheSidesIsOneStep) {
  use(kChannel);
  preset(kChannel, 4, records().record(int(kChannel), "Console"));
  presetFile(0, records().record(int(kChannel), "File"));
  const Bytes console = slot(kChannel, 4), file = fileEntry(0);
  // Entry 4 belongs to the console operator passed in, entry 0 to the file operator the call is
  // made on. Both sides change, so the one step must restore both.
  ASSERT_EQ(fileOp->swapLibrary(consoleOp.get(), 4, 0), 0);
  EXPECT_EQ(slot(kChannel, 4), file);
  EXPECT_EQ(fileEntry(0), console);
  ASSERT_EQ(document.undoCount(), 1u);
  document.UndoCurrentDisk();
  EXPECT_EQ(slot(kChannel, 4), console);
  EXPECT_EQ(fileEntry(0), file);
  document.UndoCurrentDisk();
  EXPECT_EQ(slot(kChannel, 4), file);
  EXPECT_EQ(fileEntry(0), console);
}

TEST_F(LibraryUndo, ARecallIsUndoneThroughTheLibrarysUndoSlot) {
  use(kEQ);
  const CLibOperatorBasic::TTargetModule channel5 = CLibOperatorBasic::makeTarget(0, 5);
  const auto gain = [&] { return api->getIndParam(mem::kInputEQ, mem::kEQLowMidG, 5, 0); };
  const long low = api->getIndParamMin(mem::kInputEQ, mem::kEQLowMidG, 5);
  const auto setGain = [&](long v) {
    (void)api->setIndParam(mem::kInputEQ, mem::kEQLowMidG, 5, v, api->dirtyAllWOmdFlags(),
                           kPostNone);
  };
  setGain(low + 3);
  ASSERT_EQ(consoleOp->storeLibraryFromModule(channel5, 60), 0);
  setGain(low + 7);
  // The store into entry 60 recorded a step too; it is dropped so that the recall is the step
  // looked at and undone below.
  document.flushUndos();
  ASSERT_EQ(consoleOp->recallLibraryToModule(channel5, 60, api->dirtyAllWOmdFlags()), 0);
  EXPECT_EQ(gain(), low + 3);
  ASSERT_EQ(document.popUndo()->name(), "Recall");
  // A window showing the gain is told the restored value.
  CSimpleNotifier shown;
  shown.setNamedAddress(QStringLiteral("FEkInputEQ/kEQLowMidG"));
  shown.assignServer(api.get(), 5);
  ASSERT_TRUE(shown.memAPIReady());
  // Notifications still pending from binding the notifier are delivered before the spy exists, so
  // that what it records comes from the undo.
  runPosted();
  QSignalSpy told(&shown, &CSimpleNotifier::valueChanged);
  document.UndoCurrentDisk();
  EXPECT_EQ(gain(), low + 7) << "the settings the recall replaced";
  ASSERT_TRUE(testsupport::pumpUntil([&] { return !told.isEmpty(); }, std::chrono::seconds(5)))
      << "the window was not told";
  EXPECT_EQ(told.last().at(0).toLongLong(), low + 7);
  document.UndoCurrentDisk();
  EXPECT_EQ(gain(), low + 3);
}

// A file operator that cannot read its entries.
class UnreadableOperator : public CLibOperatorFileGen {
 public:
  UnreadableOperator() : CLibOperatorFileGen(nullptr, 4) {}
  // Only reading fails: hasValidData is not overridden, so the entry still counts as present. The
  // undo object has to tell this failure from an empty entry.
  short getLibData(unsigned short, void*, unsigned long) override { return mem::kWrongDataSize; }
};

// An entry's undo puts it back even when it was protected since.
TEST_F(LibraryUndo, AnEntrysUndoPutsItBackThroughItsProtect) {
  use(kChannel);
  const Bytes old = records().record(int(kChannel), "Old");
  preset(kChannel, 4, old);
  const Bytes before = slot(kChannel, 4);
  // The undo object takes the entry's contents when it is built, so it must exist before the new
  // data is written.
  InternalUndoObject undo(consoleOp.get(), 4);
  const Bytes other = records().record(int(kChannel), "New");
  ASSERT_EQ(consoleOp->setLibData(4, other.data(), other.size(), false), 0);
  ASSERT_EQ(consoleOp->setProtect(4, true), 0);
  undo.execute();
  EXPECT_EQ(trimmed(consoleOp->getTitle(4)), "Old");
}

// The undo of an entry that could not be read when the step was taken leaves the entry alone.
TEST_F(LibraryUndo, AnEntryThatCouldNotBeReadIsNotClearedByItsUndo) {
  LibraryDiskData eqs;
  eqs.setCurrentDisk(int(kEQ));
  const Bytes entry = records().record(int(kEQ), "Kept");
  ASSERT_TRUE(eqs.setItemData(2, entry.data(), uint32_t(entry.size())));
  UnreadableOperator op;
  op.setMemAPI(api.get());
  op.setDiskData(&eqs);
  ASSERT_TRUE(op.hasValidData(2));
  // The read fails here, so nothing is saved. Treating that as "the entry was empty" would make
  // execute clear entry 2.
  InternalUndoObject undo(&op, 2);
  undo.execute();
  EXPECT_TRUE(eqs.isValidItem(2));
  EXPECT_EQ(Bytes(eqs.getItem(2)->data(), eqs.getItem(2)->data() + eqs.getItem(2)->size()), entry);
}

// An operator whose index table can change its size.
class TableOperator : public CLibOperatorFileGen {
 public:
  TableOperator() : CLibOperatorFileGen(nullptr, 0) {}
  unsigned long getLibIndexTableSize() override { return table.size(); }
  void getLibIndexTable(unsigned char* out) override { std::copy(table.begin(), table.end(), out); }
  void setLibIndexTable(const unsigned char* in) override {
    // The pointer carries no length, so the current table's size decides how much is read. With 4
    // saved bytes and a table grown to 6, this would read 2 bytes past the saved copy, hence the
    // size check tested below.
    table.assign(in, in + table.size());
    ++sets;
  }
  std::vector<unsigned char> table;
  int sets = 0;
};

TEST_F(LibraryUndo, AnIndexTableIsPutBackOnlyWhileItHasTheSavedSize) {
  TableOperator op;
  op.table = {0, 1, 0, 2};
  InternalLibTableUndoObject same(&op);
  op.table = {0, 2, 0, 1};
  same.execute();
  EXPECT_EQ(op.table, (std::vector<unsigned char>{0, 1, 0, 2}));

  InternalLibTableUndoObject smaller(&op);
  op.table = {0, 1, 0, 2, 0, 3};
  smaller.execute();
  // The count is still 1 from the first execute, so the 4 saved bytes were not applied to the
  // table of 6.
  EXPECT_EQ(op.sets, 1) << "a table of another size is not applied";

  TableOperator empty;
  InternalLibTableUndoObject nothing(&empty);
  nothing.execute();
  EXPECT_EQ(empty.sets, 0) << "an operator without a table has none to put back";

  auto gone = std::make_unique<TableOperator>();
  gone->table = {0, 1};
  InternalLibTableUndoObject orphan(gone.get());
  gone.reset();
  orphan.execute();  // an operator that went does nothing
}

}  // namespace
