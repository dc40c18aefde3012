// The moves every library operator carries out (insert, copy, duplicate, swap) with their checks,
// on the file side and between the two sides, and what a move that fails part-way leaves.
#include "library_fixture.h"

#include "disk/record_rules.h"
#include "operators/lib_operator_file.h"
#include "operators/title_text.h"

#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace librarytest;

// Runs the library operators of the console side and the file side and reads the outcome back as
// titles, raw bytes, result codes, signals and undo steps. A case picks a kind with use(), fills
// slots or file entries with titles that carry their number, and calls a move on the destination's
// operator, with the source's operator as an argument where there are two sides. The order of the
// titles then tells what went where. Refusals are checked by what must not have changed. Undo
// steps gather in the shared document, so cases that count them first clear what their preparation
// left.
constexpr unsigned long kChannel = 1, kEQ = 4;

class LibraryOperators : public LibraryFixture {
 protected:
  // File entries 0 .. count - 1 titled "E0", "E1" ...
  void fillFile(unsigned long kind, int count) {
    for (int i = 0; i < count; ++i) presetFile(i, records().record(int(kind), label("E", i)));
  }
  // Both ends are included, so 3 to 7 gives five titles. An entry without data reads as "-", which
  // no filled entry of these cases is called.
  std::vector<std::string> fileTitles(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i)
      out.push_back(fileOp->hasValidData(uint16_t(i)) ? trimmed(fileOp->getTitle(uint16_t(i)))
                                                      : "-");
    return out;
  }
  // The row is the signal's first argument. Being a set, it drops order and repeats: a row
  // announced twice counts once.
  static std::set<int> rows(const QSignalSpy& spy) {
    std::set<int> out;
    for (const QList<QVariant>& args : spy) out.insert(args.at(0).toInt());
    return out;
  }
};

TEST_F(LibraryOperators, TheTargetIsTheConsolesSelectedChannelOrUnit) {
  struct Case {
    unsigned long kind;
    long selectedChannel;
    uint16_t module, index;
  };
  // Within a range the index counts from the range's start: channel 50 lies in the one from 48 and
  // gives module 1, index 2; channel 43 lies in the one from 40 and gives module 2, index 3;
  // channel 57 gives module 4, index 1. Kinds 0 and 7 have a single target, whatever channel is
  // selected.
  const Case cases[] = {
      {kChannel, 5, 0, 5}, {kEQ, 39, 0, 39}, {2, 50, 1, 2}, {3, 43, 2, 3},
      {kEQ, 57, 4, 1},     {0, 5, 0, 0},     {7, 5, 0, 0},
      // The ends of each range: the last input, the first and last bus and AUX, the first
      // stereo out.
      {kChannel, 39, 0, 39}, {kChannel, 40, 2, 0}, {kChannel, 47, 2, 7}, {kChannel, 48, 1, 0},
      {kChannel, 55, 1, 7},  {kChannel, 56, 4, 0},
  };
  // Reads the value back so that a selection that was not taken is not mistaken for a wrong
  // target. The ASSERT leaves only this lambda; the case itself goes on.
  const auto select = [&](unsigned long param, long value) {
    (void)api->setIndParam(mem::kBackupKeySelect, int(param), 0, value, api->dirtyAllWOmdFlags(),
                           kPostNone);
    ASSERT_EQ(api->getIndParam(mem::kBackupKeySelect, param, 0, 0), value);
  };
  for (const Case& c : cases) {
    use(c.kind);
    select(mem::kKeySelectSelCh, c.selectedChannel);
    const CLibOperatorBasic::TTargetModule t = consoleOp->targetModule();
    EXPECT_EQ(CLibOperatorBasic::moduleOf(t), c.module) << c.kind << " at " << c.selectedChannel;
    EXPECT_EQ(CLibOperatorBasic::indexOf(t), c.index) << c.kind << " at " << c.selectedChannel;
  }
  use(6);
  // For this kind the unit comes from the override in the API and not from a selected channel; the
  // GEQ unit below comes from a key-select parameter again.
  api->setEffectUnitOverride(2);
  EXPECT_EQ(consoleOp->targetModule(), CLibOperatorBasic::makeTarget(0, 2)) << "the effect unit";
  use(5);
  select(mem::kKeySelectGEQUnit, 3);
  EXPECT_EQ(consoleOp->targetModule(), CLibOperatorBasic::makeTarget(0, 3)) << "the GEQ unit";
}

TEST_F(LibraryOperators, InsertPutsTheBlockBeforeTheTargetAndOneUndoPutsItBack) {
  // The target is a position counted before the move, and movedTo is where the block's first entry
  // ends up. Moving down, the block's own entries are gone from above the target: 8 - 2 = 6.
  // Moving up, it is the target itself, 3.
  struct Case {
    int from, count, to;
    std::vector<std::string> rows3to7;
    int movedTo;
  };
  const Case cases[] = {
      {3, 2, 8, {"E5", "E6", "E7", "E3", "E4"}, 6},  // down: 5-7 close up, the block lands at 6-7
      {6, 2, 3, {"E6", "E7", "E3", "E4", "E5"}, 3},  // up: 3-5 move to 5-7, the block at 3-4
  };
  use(kEQ);
  for (const Case& c : cases) {
    // Each case starts again from E0 to E9. The undo count of one below holds only if neither this
    // preparation nor the case before leaves a step behind.
    document.eraseCurrentDisk();
    fillFile(kEQ, 10);
    // The spies are set up after the filling, so they see the insert's signals alone.
    QSignalSpy moved(fileOp.get(), &CLibOperatorBasic::libraryMoved);
    QSignalSpy changed(fileOp.get(), &CLibOperatorBasic::libraryChanged);
    ASSERT_EQ(fileOp->insertLibrary(c.from, c.to, c.count), 0);
    EXPECT_EQ(fileTitles(3, 7), c.rows3to7);
    EXPECT_EQ(fileTitles(0, 2), (std::vector<std::string>{"E0", "E1", "E2"}));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), c.movedTo);
    EXPECT_EQ(moved.at(0).at(1).toInt(), c.count);
    // The range runs from the smaller of block start and target to the end of the other: 3 to 8 -
    // 1 going down, 3 to 6 + 2 - 1 going up, so 3 to 7 both times.
    EXPECT_EQ(rows(changed), (std::set<int>{3, 4, 5, 6, 7})) << "the rows redrawn";
    EXPECT_TRUE(fileOp->hasValidData(8)) << "the entry after the range stays";
    // Five entries were rewritten, but they make up a single step, and one undo restores them all.
    ASSERT_EQ(document.undoCount(), 1u);
    document.UndoCurrentDisk();
    EXPECT_EQ(fileTitles(3, 7), (std::vector<std::string>{"E3", "E4", "E5", "E6", "E7"}));
  }
}

// Inside the console list an insert rewrites the moved range only: a protected entry right
// after a block moved up, and a scene block moved down, take their places.
TEST_F(LibraryOperators, AnInsertRewritesOnlyTheMovedRange) {
  use(kChannel);
  for (unsigned short n = 3; n <= 7; ++n)
    preset(kChannel, n, records().record(int(kChannel), label("N", n)));
  // Protected only after the slots are filled, because the library refuses an unforced write to a
  // protected slot.
  ASSERT_EQ(consoleOp->setProtect(7, true), 0);
  const Bytes protectedEntry = slot(kChannel, 7);
  // Slots 5 and 6 go before 3, so 3 and 4 move to 5 and 6. The last slot written is 6, and the
  // protected 7 is just outside.
  EXPECT_EQ(consoleOp->insertLibrary(5, 3, 2), 0);
  EXPECT_EQ(trimmed(consoleOp->getTitle(3)), "N5");
  EXPECT_EQ(trimmed(consoleOp->getTitle(6)), "N4");
  EXPECT_EQ(slot(kChannel, 7), protectedEntry);

  use(0);
  for (unsigned short n = 3; n <= 9; ++n) preset(0, n, records().record(0, label("S", n)));
  // The way down: 5, 6 and 7 close up to 3 to 5 and the block lands on 6 and 7. Slot 8, the
  // target, is not part of the range.
  ASSERT_EQ(consoleOp->insertLibrary(3, 8, 2), 0);
  std::vector<std::string> titles;
  for (unsigned short n = 3; n <= 7; ++n) titles.push_back(trimmed(consoleOp->getTitle(n)));
  EXPECT_EQ(titles, (std::vector<std::string>{"S5", "S6", "S7", "S3", "S4"}));
}

TEST_F(LibraryOperators, InsertsAtTheEndsOfTheLibraryAreTaken) {
  struct Case {
    const char* what;
    int from, count, to;
  };
  // The file has 160 entries of this kind, 0 to 159. A block may end at 158 + 2 = 160, and 160 is
  // also a valid target, as it means behind the last entry. Dropping 3 and 4 before 5 changes no
  // order but is still accepted.
  const Case cases[] = {
      {"a block ending on the last entry", 158, 2, 0},
      {"a block moved behind the last entry", 0, 2, 160},
      {"a block dropped right behind itself", 3, 2, 5},
  };
  use(kEQ);
  fillFile(kEQ, 10);
  for (const Case& c : cases) {
    // The check and the move itself have to agree. The file is not refilled between the cases, as
    // only the codes matter here.
    EXPECT_EQ(fileOp->checkInsertLibrary(c.from, c.to, c.count), 0) << c.what;
    EXPECT_EQ(fileOp->insertLibrary(c.from, c.to, c.count), 0) << c.what;
  }
}

TEST_F(LibraryOperators, AnInsertThatMovesNothingSensibleIsRefusedBeforeAnyWrite) {
  struct Case {
    const char* what;
    bool console;
    int from, count, to;
    short code;
  };
  // Entries 3 to 5 cannot go before 4, which is one of them. 158 + 5 = 163 passes the end at 160,
  // and 161 is one past the last valid target. On the console, moving 41 and 42 before 40 would
  // rewrite 40 to 42.
  const Case cases[] = {
      {"a target inside the block", false, 3, 3, 4, mem::kOutOfRange},
      {"a block beyond the library", false, 158, 5, 0, mem::kOutOfRange},
      {"a target beyond the library", false, 0, 1, 161, mem::kOutOfRange},
      {"no entries", false, 3, 0, 8, mem::kOutOfRange},
      {"a console range that takes in a preset", true, 41, 2, 40, mem::kReadOnly},
  };
  use(kEQ);
  fillFile(kEQ, 10);
  for (const Case& c : cases) {
    CLibOperatorBasic& op = c.console ? *consoleOp : *fileOp;
    QSignalSpy moved(&op, &CLibOperatorBasic::libraryMoved);
    EXPECT_EQ(op.insertLibrary(c.from, c.to, c.count), c.code) << c.what;
    EXPECT_EQ(moved.count(), 0) << c.what;
  }
  EXPECT_EQ(fileTitles(0, 9).front(), "E0");
  // A refusal has to come before the undo step is opened, or the user would find a step that
  // undoes nothing.
  EXPECT_FALSE(document.hasUndo());
  EXPECT_TRUE(sent().empty());
}

TEST_F(LibraryOperators, ACopyBeyondTheLastNumberIsRefusedUntilItIsCutToFit) {
  const int entries[] = {100};
  const int ids[] = {int(kChannel)};
  // A document of its own with one category of 100 entries, so that the end of the library is
  // close at hand. The operator is given pointers to it and to the list side, so it is declared
  // after them and destroyed first.
  LibraryDiskData hundred(1, entries, ids);
  ListSide side;
  std::unique_ptr<CLibOperatorBasic> op = createLibOperator(&side, kChannel, true);
  op->setMemAPI(api.get());
  op->setDiskData(&hundred);
  for (int i = 0; i < 3; ++i) {
    const Bytes r = records().record(int(kChannel), label("C", i));
    ASSERT_TRUE(hundred.setItemData(i, r.data(), uint32_t(r.size())));
  }
  QVector<int> nos{0, 1, 2};
  // Three entries from 98 on would need 98, 99 and 100, and 99 is the last number.
  EXPECT_EQ(op->checkCopyLibrary(nos, 98), mem::kOutOfRange);
  // Shortens the caller's list in place, dropping from its end: two numbers fit at 98 and 99. The
  // copy is then called with that same list.
  op->limitNumCopyLibrary(nos, 98);
  ASSERT_EQ(nos, (QVector<int>{0, 1}));
  QSignalSpy moved(op.get(), &CLibOperatorBasic::libraryMoved);
  ASSERT_EQ(op->copyLibrary(op.get(), nos, 98), 0);
  EXPECT_EQ(trimmed(op->getTitle(98)), "C0");
  EXPECT_EQ(trimmed(op->getTitle(99)), "C1");
  // One signal for the whole copy, carrying the first number written and how many were.
  ASSERT_EQ(moved.count(), 1);
  EXPECT_EQ(moved.at(0).at(0).toInt(), 98);
  EXPECT_EQ(moved.at(0).at(1).toInt(), 2);
}

// A duplicate onto a read-only entry is refused before any write; a failed store is no change.
TEST_F(LibraryOperators, ADuplicateOntoAReadOnlyEntryWritesNothing) {
  use(kChannel);
  preset(kChannel, 50, records().record(int(kChannel), "Source"));
  ASSERT_TRUE(consoleOp->isReadOnly(1));
  // The preset does hold data, so the refusal is for being read-only and not for being empty.
  ASSERT_TRUE(consoleOp->hasValidData(1));
  // One refused target refuses the whole list: 60 has to stay empty as well.
  QVector<int> targets{1, 60};
  EXPECT_EQ(consoleOp->duplicateLibrary(consoleOp.get(), 50, targets), mem::kReadOnly);
  EXPECT_FALSE(consoleOp->hasValidData(60));

  QSignalSpy changed(consoleOp.get(), &CLibOperatorBasic::libraryChanged);
  // The code alone is not enough here: a row announced as changed after a failed store would be
  // redrawn for nothing.
  EXPECT_NE(consoleOp->storeLibrary(1), 0);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(LibraryOperators, DuplicatingAnEmptyEntryClearsEveryTarget) {
  use(kEQ);
  fillFile(kEQ, 4);
  // No data and size 0 empty the entry. Duplicating it then copies that emptiness to 1 and 3,
  // while 2, which is not a target, keeps its title.
  document.setItemData(0, nullptr, 0);
  QVector<int> targets{1, 3};
  ASSERT_EQ(fileOp->duplicateLibrary(fileOp.get(), 0, targets), 0);
  EXPECT_EQ(fileTitles(0, 3), (std::vector<std::string>{"-", "-", "E2", "-"}));
}

TEST_F(LibraryOperators, DuplicatingOntoAProtectedEntryIsRefusedButTheSourceMayBeProtected) {
  use(kEQ);
  fillFile(kEQ, 4);
  ASSERT_EQ(fileOp->setProtect(0, true), 0);
  ASSERT_EQ(fileOp->setProtect(3, true), 0);
  document.flushUndos();
  // Entry 1 is free and 3 is protected. E1 has to survive, so the targets are checked together
  // before the first write.
  QVector<int> ontoProtected{1, 3};
  EXPECT_EQ(fileOp->duplicateLibrary(fileOp.get(), 0, ontoProtected), mem::kProtected);
  EXPECT_EQ(fileTitles(0, 3), (std::vector<std::string>{"E0", "E1", "E2", "E3"}));
  // The source is in its own target list and is protected. It does not count as overwritten, so
  // the call succeeds and 1 and 2 take its content.
  QVector<int> withItself{0, 1, 2};
  EXPECT_EQ(fileOp->duplicateLibrary(fileOp.get(), 0, withItself), 0);
  EXPECT_EQ(fileTitles(0, 3), (std::vector<std::string>{"E0", "E0", "E0", "E3"}));
}

TEST_F(LibraryOperators, AnEmptyConsoleSlotCopiedOntoTheFileEmptiesTheEntry) {
  use(kChannel);
  fillFile(kChannel, 2);
  ASSERT_FALSE(consoleOp->hasValidData(10));
  QVector<int> numbers{10};
  // Called on the destination: the numbers are the source's, and the last argument is the first
  // entry to write. An empty source slot is no error; it takes the old E1 away.
  EXPECT_EQ(fileOp->copyLibrary(consoleOp.get(), numbers, 1), 0);
  EXPECT_EQ(fileTitles(0, 1), (std::vector<std::string>{"E0", "-"}));
  EXPECT_EQ(fileOp->getDataSize(1), 0u) << "an empty entry has no bytes";
}

TEST_F(LibraryOperators, AProtectedConsoleSlotIsClearedOrOverwrittenOnlyByForce) {
  use(kChannel);
  const Bytes stored = records().record(int(kChannel), "Stored");
  const Bytes other = records().record(int(kChannel), "Other");
  // Two slots, as the forced overwrite uses up the first and the forced clear needs one that is
  // still protected.
  preset(kChannel, 10, stored);
  preset(kChannel, 11, stored);
  ASSERT_EQ(consoleOp->setProtect(10, true), 0);
  ASSERT_EQ(consoleOp->setProtect(11, true), 0);
  // The last argument is the force flag. Without it both the clear and the write fail and the slot
  // keeps its content; with it both go through in spite of the protection.
  EXPECT_NE(consoleOp->clearLibrary(10, false), 0);
  EXPECT_TRUE(consoleOp->hasValidData(10)) << "a protected slot stays";
  EXPECT_NE(consoleOp->setLibData(10, other.data(), other.size(), false), 0);
  EXPECT_EQ(trimmed(consoleOp->getTitle(10)), "Stored");
  EXPECT_EQ(consoleOp->setLibData(10, other.data(), other.size(), true), 0);
  EXPECT_EQ(trimmed(consoleOp->getTitle(10)), "Other");
  EXPECT_EQ(consoleOp->clearLibrary(11, true), 0);
  EXPECT_FALSE(consoleOp->hasValidData(11));
}

// What the console side hands over of its current data: the length written only when it was
// read, a scene block that just fits the buffer, and no length for an empty scene slot.
TEST_F(LibraryOperators, TheConsolesCurrentDataIsHandedOverOnlyWhenItFits) {
  use(kEQ);
  Bytes small(4);
  // Starts at a value the call would not give, so that the 0 below is known to have been written
  // by the failed read.
  unsigned long written = 99;
  EXPECT_NE(consoleOp->getCurrentData(0, small.data(), small.size(), &written), 0);
  EXPECT_EQ(written, 0u) << "a failed read gives no length";

  use(0);
  EXPECT_EQ(consoleOp->getDataSize(50), 0u) << "an empty scene slot";
  Bytes work(scene().GetWorkSize());
  ASSERT_EQ(consoleOp->getCurrentData(0, work.data(), work.size(), &written), 0);
  const unsigned long length = written;
  ASSERT_GT(length, 0u);
  // Makes sure the next buffer really is tighter than the work size. A check against the work size
  // and not against the block's true length would turn it down.
  ASSERT_LT(length, work.size());
  Bytes exact(length);
  // Set back so that the length has to come from the second call.
  written = 0;
  EXPECT_EQ(consoleOp->getCurrentData(0, exact.data(), exact.size(), &written), 0);
  EXPECT_EQ(written, length);
  EXPECT_EQ(exact, Bytes(work.begin(), work.begin() + long(length)));
}

TEST_F(LibraryOperators, AConsoleChangeMakesTheDocumentUnsaved) {
  use(kEQ);
  preset(kEQ, 60, records().record(int(kEQ), "Stored"));
  // Filling the slot may have set the flag already; cleared here, it can only come from the change
  // under test. The same goes for the recall below.
  api->setDocumentDirty(false);
  ASSERT_EQ(consoleOp->setProtect(60, true), 0);
  EXPECT_TRUE(api->documentDirty());

  presetFile(0, records().record(int(kEQ), "Filed"));
  api->setDocumentDirty(false);
  // A recall changes the current data and not the file, yet it is the API's document that becomes
  // unsaved.
  ASSERT_EQ(fileOp->recallLibrary(0, api->dirtyAllFlags()), 0);
  EXPECT_TRUE(api->documentDirty()) << "a recall from the file";
}

TEST_F(LibraryOperators, AWrittenFileEntryIsShown) {
  use(kEQ);
  const Bytes r = records().record(int(kEQ), "Shown");
  QSignalSpy changed(fileOp.get(), &CLibOperatorBasic::libraryChanged);
  // A single write announces its own row; no move has to be wrapped around it.
  ASSERT_EQ(fileOp->setLibData(2, r.data(), r.size(), false), 0);
  EXPECT_EQ(rows(changed), (std::set<int>{2}));
}

TEST_F(LibraryOperators, SwapsWithAProtectedOrReadOnlyEntryAreRefused) {
  use(kChannel);
  preset(kChannel, 3, records().record(int(kChannel), "Protected"));
  preset(kChannel, 4, records().record(int(kChannel), "Console"));
  ASSERT_EQ(consoleOp->setProtect(3, true), 0);
  fillFile(kChannel, 2);
  ASSERT_EQ(fileOp->setProtect(1, true), 0);
  // Setting the protection leaves undo steps of its own. Without this, hasUndo() at the end would
  // not speak for the swaps alone.
  document.flushUndos();
  struct Case {
    const char* what;
    CLibOperatorBasic* destination;
    CLibOperatorBasic* source;
    int sourceNo, no;
    short code;
  };
  // The first operator is the one called, and the last number is its own; sourceNo belongs to the
  // second. Protection counts on either side when the entries would change sides, and a preset is
  // refused even inside its own list.
  const Case cases[] = {
      {"a protected console entry onto a file entry", fileOp.get(), consoleOp.get(), 3, 0,
       mem::kProtected},
      {"a protected file entry onto a console entry", consoleOp.get(), fileOp.get(), 1, 4,
       mem::kProtected},
      {"a console preset with a file entry", fileOp.get(), consoleOp.get(), 1, 0, mem::kReadOnly},
      {"a console preset within the console list", consoleOp.get(), consoleOp.get(), 1, 4,
       mem::kReadOnly},
  };
  const Bytes console3 = slot(kChannel, 3), console4 = slot(kChannel, 4);
  for (const Case& c : cases) {
    // The check on its own and the swap have to give the same code, so that a caller may ask first
    // and rely on the answer.
    EXPECT_EQ(c.destination->checkSwapLibrary(c.source, c.sourceNo, c.no), c.code) << c.what;
    EXPECT_EQ(c.destination->swapLibrary(c.source, c.sourceNo, c.no), c.code) << c.what;
  }
  EXPECT_EQ(slot(kChannel, 3), console3);
  EXPECT_EQ(slot(kChannel, 4), console4);
  EXPECT_EQ(fileTitles(0, 1), (std::vector<std::string>{"E0", "E1"}));
  EXPECT_FALSE(document.hasUndo());
  EXPECT_EQ(consoleOp->swapLibrary(nullptr, 3, 4), mem::kOutOfRange) << "no operator";
}

TEST_F(LibraryOperators, ProtectedScenesChangePlacesInsideTheConsoleList) {
  use(0);
  preset(0, 2, records().record(0, "Second"));
  preset(0, 3, records().record(0, "Third"));
  ASSERT_EQ(consoleOp->setProtect(2, true), 0);
  ASSERT_EQ(consoleOp->setProtect(3, true), 0);
  // Both slots are protected, but the scenes only change places within one list and nothing is
  // lost, so this is allowed, unlike a swap between console and file.
  ASSERT_EQ(consoleOp->swapLibrary(consoleOp.get(), 2, 3), 0);
  EXPECT_EQ(trimmed(consoleOp->getTitle(2)), "Third");
  EXPECT_EQ(trimmed(consoleOp->getTitle(3)), "Second");
  EXPECT_TRUE(consoleOp->getProtect(2));
}

// The second write of a swap fails (the file has no entry of that number): the first side gets
// its entry back and no undo step is left behind.
TEST_F(LibraryOperators, ASwapWhoseSecondWriteFailsPutsTheFirstSideBack) {
  use(kChannel);
  preset(kChannel, 4, records().record(int(kChannel), "Console"));
  const Bytes before = slot(kChannel, 4);
  // Without content the comparison at the end would hold for two empty slots and prove nothing.
  ASSERT_FALSE(before.empty());
  // Entries count from 0, so the item count is the first number past the end.
  const int beyond = document.getItemCount();
  // The code handed back is that of the write that failed, not of putting the first side back.
  EXPECT_EQ(fileOp->swapLibrary(consoleOp.get(), 4, beyond), mem::kOutOfRange);
  EXPECT_EQ(slot(kChannel, 4), before);
  EXPECT_FALSE(document.hasUndo()) << "the refused swap is no undo step";
}

// Inside the console list a protected entry may be moved by the check, but the library refuses
// to overwrite it: the insert says so.
TEST_F(LibraryOperators, AnInsertReportsAWriteTheLibraryRefused) {
  use(kChannel);
  for (unsigned short n = 3; n <= 6; ++n)
    preset(kChannel, n, records().record(int(kChannel), label("N", n)));
  // Set after the slots are filled. Moving 3 and 4 before 7 rewrites 3 to 6, so the protected 5
  // lies in the middle of the range.
  ASSERT_EQ(consoleOp->setProtect(5, true), 0);
  const Bytes protectedEntry = slot(kChannel, 5);
  QSignalSpy moved(consoleOp.get(), &CLibOperatorBasic::libraryMoved);
  EXPECT_EQ(consoleOp->insertLibrary(3, 7, 2), mem::kProtected);
  EXPECT_EQ(slot(kChannel, 5), protectedEntry);
  // The move did not complete, so no list may be told to follow the block to a new place.
  EXPECT_EQ(moved.count(), 0);
}

TEST_F(LibraryOperators, AChangeTheConsoleLibraryRefusesLeavesTheUndoStepInPlace) {
  use(kChannel);
  preset(kChannel, 3, records().record(int(kChannel), "Protected"));
  ASSERT_EQ(consoleOp->setProtect(3, true), 0);
  // Setting the protection left this step. popUndo() hands out the latest step without taking it
  // off: the loop below finds the same one each time, with the count still at 1.
  const undoObject* step = document.popUndo();
  ASSERT_NE(step, nullptr);
  struct Case {
    const char* what;
    std::function<short()> change;
    short code;
  };
  const Case cases[] = {
      {"a title on a protected entry", [&] { return consoleOp->setTitle(3, "New"); },
       mem::kProtected},
      {"a store onto a protected entry", [&] { return consoleOp->storeLibrary(3); },
       mem::kProtected},
      {"a store onto a preset", [&] { return consoleOp->storeLibrary(1); }, mem::kReadOnly},
      {"data onto a protected entry",
       [&] {
         const Bytes r = records().record(int(kChannel), "Other");
         return consoleOp->setLibData(3, r.data(), r.size(), false);
       },
       mem::kProtected},
      {"a clear of a preset", [&] { return consoleOp->clearLibrary(1, false); }, mem::kReadOnly},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.change(), c.code) << c.what;
    // Compares the pointer, so a step that was removed and replaced by an equal one would be
    // noticed too.
    EXPECT_EQ(document.popUndo(), step) << c.what;
    EXPECT_EQ(document.undoCount(), 1u) << c.what;
  }
}

TEST_F(LibraryOperators, FileEntriesBeyondTheCategoryTakeNoWrite) {
  use(6);  // effect: 72 file entries, while the window shows rows up to 128
  EXPECT_EQ(fileOp->getNumLibrary(), 72u);
  const Bytes r = records().record(6, "Effect");
  // The 72 entries are numbered 0 to 71, so 72 is the first one refused. Two entries copied to 71
  // would need 72 as well, which is why that copy is refused below.
  EXPECT_EQ(fileOp->setLibData(72, r.data(), r.size(), false), mem::kOutOfRange);
  EXPECT_EQ(fileOp->storeLibrary(80), mem::kOutOfRange);
  QVector<int> two{0, 1};
  EXPECT_EQ(fileOp->checkCopyLibrary(two, 71), mem::kOutOfRange) << "so the copy is cut to fit";
  EXPECT_FALSE(document.hasUndo());
}

TEST_F(LibraryOperators, FileEntriesAreReadAndChangedWithinTheirBytes) {
  use(kEQ);
  const Bytes original = records().record(int(kEQ), "Original");
  presetFile(0, original);

  // Twice the entry's size and filled with a marker, so that a write past the entry's end can be
  // seen.
  Bytes buffer(original.size() * 2, 0xAB);
  ASSERT_EQ(fileOp->getLibData(0, buffer.data(), buffer.size()), 0);
  EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + long(original.size())), original);
  EXPECT_EQ(buffer[original.size()], 0xAB) << "nothing beyond the entry";
  EXPECT_EQ(fileOp->getLibData(1, buffer.data(), buffer.size()), mem::kNoData);

  ASSERT_EQ(fileOp->setProtect(0, true), 0);
  EXPECT_TRUE(fileOp->getProtect(0));
  ASSERT_EQ(fileOp->setTitle(0, QStringLiteral("Renamed")), 0);
  EXPECT_EQ(trimmed(fileOp->getTitle(0)), "Renamed");
  const Bytes changed = fileEntry(0);
  EXPECT_TRUE(librarywindow::isLibraryRecord(int(kEQ), changed.data(), uint32_t(changed.size())))
      << "the checksum follows every change";
  // Byte 18 holds the attribute, and protecting sets its lowest bit only. From 19 on the entry has
  // to be untouched, except for the last two bytes, which are left out because the checksum
  // changes with the content.
  EXPECT_EQ(changed[18], original[18] | 1) << "only the protect bit of the attribute";
  EXPECT_TRUE(std::equal(original.begin() + 19, original.end() - 2, changed.begin() + 19));
  EXPECT_FALSE(fileOp->isReadOnly(0));
  // Clearing an entry that is already empty is reported and not passed over.
  EXPECT_EQ(fileOp->clearLibrary(5, false), mem::kNoData);
}

// A file operator whose library refuses the write of one number.
class RefusingOperator : public CLibOperatorFileGen {
 public:
  explicit RefusingOperator(unsigned long kind) : CLibOperatorFileGen(nullptr, kind) {}
  // Refuses one number, or every write once the allowance is used up. With writesLeft at 1 the
  // first write passes and brings it to 0, and the second is refused. At -1 it is never counted
  // down. The library's moves write through this virtual method, so a refusal here strikes in the
  // middle of a move.
  short setLibData(unsigned short no, const void* data, unsigned long size, bool force) override {
    if (no == refused || writesLeft == 0) return mem::kProtected;
    if (writesLeft > 0) --writesLeft;
    return CLibOperatorFileGen::setLibData(no, data, size, force);
  }
  // No entry number equals -1, as the numbers are unsigned and are widened to int for the
  // comparison.
  int refused = -1;
  int writesLeft = -1;  // any number
};

// A copy whose second write is refused reports it; what was written stays.
TEST_F(LibraryOperators, ACopyReportsAWriteTheLibraryRefused) {
  use(kEQ);
  fillFile(kEQ, 2);
  LibraryDiskData target;
  target.setCurrentDisk(int(kEQ));
  RefusingOperator op(kEQ);
  op.setMemAPI(api.get());
  op.setDiskData(&target);
  // Two entries copied to 5 are written to 5 and then 6, so the second write is the one refused.
  // Unlike a swap, a copy does not take the first one back.
  op.refused = 6;
  QVector<int> two{0, 1};
  EXPECT_EQ(op.copyLibrary(fileOp.get(), two, 5), mem::kProtected);
  EXPECT_TRUE(target.isValidItem(5));
  EXPECT_FALSE(target.isValidItem(6));
}

// A file entry's value is read from its own bytes and handed back; an empty console slot has
// the no-data title.
TEST_F(LibraryOperators, AFileEntrysValueIsHandedBack) {
  use(kEQ);
  const long low = api->getIndParamMin(mem::kInputEQ, mem::kEQLowMidG, 0);
  (void)api->setIndParam(mem::kInputEQ, mem::kEQLowMidG, 0, low + 4, api->dirtyAllWOmdFlags(),
                         kPostNone);
  // Stores the current settings of module 0, index 0, where the value was just set, as file entry
  // 3.
  ASSERT_EQ(fileOp->storeLibraryFromModule(CLibOperatorBasic::makeTarget(0, 0), 3), 0);
  long value = -1;
  ASSERT_EQ(fileOp->extractIndParam(&value, 3, mem::kInputEQ, mem::kEQLowMidG, 0), 0);
  EXPECT_EQ(value, low + 4);
  // A failed read gives 0, so the stored value must be another one for the two outcomes to be told
  // apart.
  EXPECT_NE(low + 4, 0);
  EXPECT_EQ(fileOp->extractIndParam(&value, 4, mem::kInputEQ, mem::kEQLowMidG, 0), mem::kNoData);
  // The variable still held the value of entry 3; a failed read overwrites it and does not leave
  // the old one standing.
  EXPECT_EQ(value, 0);
  Bytes longer = fileEntry(3);
  // Two bytes too many are enough: the size has to match exactly before a value is read out of the
  // entry.
  longer.resize(longer.size() + 2);
  presetFile(5, longer);
  EXPECT_EQ(fileOp->extractIndParam(&value, 5, mem::kInputEQ, mem::kEQLowMidG, 0),
            mem::kWrongDataSize)
      << "an entry of another size than its version's";
  // A buffer shorter than the entry takes what fits.
  const Bytes whole = fileEntry(3);
  Bytes part(whole.size(), 0xAB);
  // A short buffer is no error. Bytes 0 to 9 are filled, and the marker at 10 shows that the given
  // size was kept to.
  ASSERT_EQ(fileOp->getLibData(3, part.data(), 10), 0);
  EXPECT_EQ(part[10], 0xAB);
  EXPECT_TRUE(std::equal(part.begin(), part.begin() + 10, whole.begin()));

  // A console slot: an empty one has no value and no protect, nor has a number beyond the slots.
  EXPECT_EQ(consoleOp->extractIndParam(&value, 70, mem::kInputEQ, mem::kEQLowMidG, 0), mem::kNoData);
  // The library's count serves as the first number beyond it. Reading there gives a plain answer,
  // false here and the no-data title below, and no error.
  EXPECT_FALSE(consoleOp->getProtect(uint16_t(consoleOp->getNumLibrary())));

  EXPECT_EQ(consoleOp->getTitle(70), librarywindow::noDataTitle()) << "an empty slot";
  EXPECT_EQ(consoleOp->getTitle(uint16_t(consoleOp->getNumLibrary())), librarywindow::noDataTitle())
      << "a number beyond the slots";
}

// A title read back is its 16 bytes, whatever follows them.
TEST(LibraryTitles, ATitleIsReadAsItsSixteenBytes) {
  const char bytes[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Of the 26 letters the first 16 are taken, A to P, although no end mark follows them.
  EXPECT_EQ(librarywindow::titleFromBytes(bytes), QStringLiteral("ABCDEFGHIJKLMNOP"));
  // The end mark after five letters closes the title before its 16 bytes are up, so Junk is not
  // read.
  const char shorter[] = "Short\0Junk";
  EXPECT_EQ(librarywindow::titleFromBytes(shorter), QStringLiteral("Short"));
  // A title goes in as 16 bytes and its end, however long the text.
  const librarywindow::TTitleText in = librarywindow::titleText(QString::fromLatin1(bytes));
  EXPECT_EQ(std::string(in.data()), "ABCDEFGHIJKLMNOP");
  // The text has room for one character more than a title, and the end mark stands there even when
  // all 16 are used.
  EXPECT_EQ(in[mem::kBlockTitleSize], '\0');
}

// A swap whose second write fails and whose first side cannot be put back keeps its undo step:
// something stays changed.
TEST_F(LibraryOperators, AHalfSwapKeepsItsUndoStep) {
  use(kEQ);
  fillFile(kEQ, 2);
  RefusingOperator first(kEQ), second(kEQ);
  for (CLibOperatorBasic* o : {static_cast<CLibOperatorBasic*>(&first), static_cast<CLibOperatorBasic*>(&second)}) {
    o->setMemAPI(api.get());
    o->setDiskData(&document);
  }
  // The first side is written first and uses up its one write. The second side then refuses entry
  // 1, and putting the first side back would be a second write, which is refused too. The document
  // stays half changed, and the undo step is the way back.
  second.refused = 1;
  first.writesLeft = 1;
  EXPECT_NE(second.swapLibrary(&first, 0, 1), 0);
  EXPECT_TRUE(document.hasUndo());
}

TEST_F(LibraryOperators, AFileSceneIsReadExpanded) {
  use(0);
  preset(0, 5, records().record(0, "Stored"));
  QVector<int> one{5};
  // Takes scene 5 from the console into file entry 0, so that both operators can be asked for the
  // same value.
  ASSERT_EQ(fileOp->copyLibrary(consoleOp.get(), one, 0), 0);
  // A value of the stored scene, from the console's slot and from the file's copy of it.
  long fromConsole = -1, fromFile = -1;
  ASSERT_EQ(consoleOp->extractIndParam(&fromConsole, 5, mem::kInputFader, 0, 3), 0);
  ASSERT_EQ(fileOp->extractIndParam(&fromFile, 0, mem::kInputFader, 0, 3), 0);
  EXPECT_EQ(fromFile, fromConsole);
  EXPECT_EQ(fileOp->extractIndParam(&fromFile, 1, mem::kInputFader, 0, 3), mem::kNoData);
  // As with the other kinds, an empty entry sets the value to 0 besides reporting that there is no
  // data.
  EXPECT_EQ(fromFile, 0);
}

TEST_F(LibraryOperators, AnAutomixStoreWhoseFetchFailsStoresNothing) {
  const int entries[] = {2};
  const int ids[] = {11};
  // One category, id 11, with two entries. The document and the list sides are declared before the
  // operators that are given pointers to them.
  LibraryDiskData automixDocument(1, entries, ids);
  ListSide consoleList, fileList;
  std::unique_ptr<CLibOperatorBasic> console = createLibOperator(&consoleList, 11, false);
  std::unique_ptr<CLibOperatorBasic> file = createLibOperator(&fileList, 11, true);
  for (CLibOperatorBasic* op : {console.get(), file.get()}) {
    op->setMemAPI(api.get());
    op->setDiskData(&automixDocument);
  }
  // Links the file side to the console's operator, as the two sides of the window would be.
  fileList.partner = console.get();
  api->assignTransport(nullptr);  // the fetch cannot run
  // Storing automix data into the file needs a fetch from the console first. Without a transport
  // that fails, and its code is handed back before an entry is written or an undo step is left.
  EXPECT_EQ(file->storeLibrary(0), mem::kNotAvailable);
  EXPECT_FALSE(automixDocument.isValidItem(0));
  EXPECT_FALSE(automixDocument.hasUndo());
}

}  // namespace
