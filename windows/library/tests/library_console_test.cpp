// What the library operators send the simulated console: single changes as one library
// function, written entries as one bulk job, a recall from the file as one current-data
// transfer, moves inside the scene list as the index table alone; nothing at all while the
// console is away, and the console ends up holding what the editor holds.
#include "library_fixture.h"

#include "disk/record_rules.h"

#include <memapi/notifiers.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/smt_decoder.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace librarytest;

// The library kinds, which are also the second number in the sent messages: "function 1000 4 60"
// is the recall of EQ slot 60.
constexpr unsigned long kScene = 0, kChannel = 1, kEQ = 4;

using LibraryConsole = LibraryFixture;

TEST_F(LibraryConsole, ARecallIsSentAsTheRecallAndAnEmptySlotTakesNoProtect) {
  use(kEQ);
  const Bytes stored = records().record(int(kEQ), "Stored");
  // The editor and the simulated console start with the same entry, so a function that names only
  // the slot means the same on both.
  preset(kEQ, 60, stored);
  presetConsole(kEQ, 60, stored);
  consolePresent();
  ASSERT_EQ(consoleOp->recallLibrary(60, api->dirtyAllFlags()), 0);
  EXPECT_EQ(sent(), std::vector<std::string>{"function 1000 4 60"});
  transport->clear();
  // The recall may have left an undo step; without it, the last check speaks for the refused
  // protect alone.
  document.flushUndos();
  // The result is 0 although nothing changes, so the test also looks at the messages, the protect
  // state and the undo.
  EXPECT_EQ(consoleOp->setProtect(61, true), 0);
  EXPECT_TRUE(sent().empty()) << "an empty slot takes no protect";
  EXPECT_FALSE(consoleOp->getProtect(61));
  EXPECT_FALSE(document.hasUndo()) << "nothing recorded for the empty slot";
}

// A recall, and current data set from the file, replace what the console's edit history would
// undo: the history is emptied.
TEST_F(LibraryConsole, ARecallOrNewCurrentDataEmptiesTheEditHistory) {
  use(kEQ);
  const Bytes stored = records().record(int(kEQ), "Stored");
  preset(kEQ, 60, stored);
  // Tells save4undo() which parameter to remember: the fader of channel 4, which the edits below
  // change.
  CSimpleNotifier fader;
  fader.setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
  fader.assignServer(api.get(), 4);
  // One edit that can be undone. The old value is saved before the new one is set, or the undo
  // would hold the changed value.
  const auto edit = [&] {
    const long before = api->getIndParam(mem::kInputFader, mem::kFader, 4, 0);
    ASSERT_EQ(api->pushUndoObject(api->save4undo(&fader, 0), true, true, false), 1);
    ASSERT_EQ(api->setIndParam(mem::kInputFader, mem::kFader, 4, before + 10,
                               api->dirtyAllFlags(), kPostNone),
              0);
  };
  // Tries an undo and returns the fader. With an emptied history it stays at the edited value;
  // with a step left it would drop back by 10.
  const auto undoneTo = [&] {
    runPosted();
    api->performUndoRedo(true);
    return api->getIndParam(mem::kInputFader, mem::kFader, 4, 0);
  };
  edit();
  // Read before the recall: this is the value that has to survive the attempted undo.
  long edited = api->getIndParam(mem::kInputFader, mem::kFader, 4, 0);
  ASSERT_EQ(consoleOp->recallLibrary(60, api->dirtyAllFlags()), 0);
  EXPECT_EQ(undoneTo(), edited) << "the recall emptied the history";
  // So does a recall of every other kind.
  for (const auto& [kind, no] : {std::pair{kChannel, 10}, std::pair{3ul, 50}, std::pair{2ul, 50}}) {
    use(kind);
    preset(kind, uint16_t(no), records().record(int(kind), "Stored"));
    edit();
    edited = api->getIndParam(mem::kInputFader, mem::kFader, 4, 0);
    ASSERT_EQ(consoleOp->recallLibrary(uint16_t(no), api->dirtyAllFlags()), 0) << kind;
    EXPECT_EQ(undoneTo(), edited) << "kind " << kind << ": the recall emptied the history";
  }
  // The loop leaves the operators on its last kind, and the data used next is an EQ record.
  use(kEQ);

  edit();
  edited = api->getIndParam(mem::kInputFader, mem::kFader, 4, 0);
  // Removes the undo steps of the recalls above, so that the last check sees only what setting the
  // current data adds.
  document.flushUndos();
  ASSERT_EQ(consoleOp->setCurrentData(consoleOp->targetModule(), stored.data(), stored.size(),
                                      api->dirtyAllFlags(), false),
            0);
  EXPECT_EQ(undoneTo(), edited) << "new current data emptied the history";
  EXPECT_FALSE(document.hasUndo()) << "current data set without its undo step";
}

TEST_F(LibraryConsole, ClearingSendsTheClearAndAnEmptyNumberSendsNothing) {
  use(kEQ);
  const Bytes stored = records().record(int(kEQ), "Stored");
  preset(kEQ, 60, stored);
  presetConsole(kEQ, 60, stored);
  consolePresent();
  // Clearing an empty slot succeeds without doing anything: no message and no undo step.
  EXPECT_EQ(consoleOp->clearLibrary(61, false), 0);
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(document.hasUndo()) << "nothing recorded";

  ASSERT_EQ(consoleOp->clearLibrary(60, false), 0);
  EXPECT_EQ(sent(), std::vector<std::string>{"function 1060 4 60"});
  // No bytes for the slot means that the console holds nothing there.
  EXPECT_TRUE(consoleSlot(kEQ, 60).empty());
}

// A protected scene cleared by force: the console is told it lost its protect first, since it
// clears only an unprotected slot.
TEST_F(LibraryConsole, AProtectedSceneClearedByForceLosesItsProtectFirst) {
  use(kScene);
  const Bytes stored = records().record(0, "Kept");
  preset(kScene, 12, stored);
  presetConsole(kScene, 12, stored);
  consolePresent();
  // The message names the slot and not the new state, so protecting and unprotecting look alike
  // here; the second 1400 below is the protect being taken off.
  ASSERT_EQ(consoleOp->setProtect(12, true), 0);
  EXPECT_EQ(sent(), std::vector<std::string>{"function 1400 0 12"});
  transport->clear();
  ASSERT_EQ(consoleOp->clearLibrary(12, true), 0);
  // The order is the point: with the clear sent first, the console would still see a protected
  // slot and keep the scene.
  EXPECT_EQ(sent(), (std::vector<std::string>{"function 1400 0 12", "function 1060 0 12"}));
  EXPECT_TRUE(consoleSlot(kScene, 12).empty());
}

// A scene's links, a new scene order and a scene that does not fit the buffer.
TEST_F(LibraryConsole, SceneLinksAndOrderReachTheConsoleAndTheDocument) {
  use(kScene);
  const Bytes stored = records().record(0, "Linked");
  // Two scenes side by side, so that there is an order to change.
  for (unsigned short n : {3, 4}) {
    preset(kScene, n, stored);
    presetConsole(kScene, n, stored);
  }
  consolePresent();
  ASSERT_EQ(consoleOp->setPatchLinkOut(3, 5), 0);
  EXPECT_EQ(sent(), std::vector<std::string>{"function 1420 0 3"});
  transport->clear();

  // The link change above may have marked the document already; cleared, the mark must come from
  // the new order.
  api->setDocumentDirty(false);
  std::vector<unsigned char> table(consoleOp->getLibIndexTableSize());
  consoleOp->getLibIndexTable(table.data());
  // Entries are two bytes wide, so both bytes move: entry 3 in bytes 6 and 7 changes places with
  // entry 4 in bytes 8 and 9.
  std::swap(table[6], table[8]);
  std::swap(table[7], table[9]);
  consoleOp->setLibIndexTable(table.data());
  EXPECT_TRUE(api->documentDirty());

  // Ten bytes cannot hold a scene, so the call must fail and set the length from 99 to 0.
  Bytes small(10);
  unsigned long written = 99;
  EXPECT_NE(consoleOp->getCurrentData(consoleOp->targetModule(), small.data(), small.size(), &written), 0);
  EXPECT_EQ(written, 0u);
}

TEST_F(LibraryConsole, SwappingScenesInTheListSendsOnlyTheIndexTable) {
  use(kScene);
  for (unsigned short n : {3, 7}) {
    const Bytes block = records().record(0, label("Scene ", n));
    preset(kScene, n, block);
    presetConsole(kScene, n, block);
  }
  consolePresent();
  // In place before the swap, since a spy records only what is emitted after it is made.
  QSignalSpy changed(consoleOp.get(), &CLibOperatorBasic::libraryChanged);
  ASSERT_EQ(consoleOp->swapLibrary(consoleOp.get(), 3, 7), 0);
  EXPECT_EQ(sent(), std::vector<std::string>{"index table 0"});
  // A set, so a row reported more than once does no harm; only which rows were reported counts.
  std::set<int> rows;
  for (const QList<QVariant>& args : changed) rows.insert(args.at(0).toInt());
  // Rows count from 0 and this list starts at number 1, so numbers 3 and 7 are rows 2 and 6.
  EXPECT_EQ(rows, (std::set<int>{2, 6})) << "both rows redrawn";
  EXPECT_EQ(trimmed(consoleOp->getTitle(3)), "Scene 7");
  // The scenes themselves were not sent, so equal slots show that the console rearranged its own
  // copies by the table.
  EXPECT_EQ(consoleSlot(kScene, 3), slot(kScene, 3)) << "the console follows the table";
  EXPECT_EQ(consoleSlot(kScene, 7), slot(kScene, 7));

  transport->clear();
  // The undo of an order is an order too: again one index table and no scene data.
  document.UndoCurrentDisk();
  EXPECT_EQ(sent(), std::vector<std::string>{"index table 0"});
  EXPECT_EQ(trimmed(consoleOp->getTitle(3)), "Scene 3");
  EXPECT_EQ(consoleSlot(kScene, 3), slot(kScene, 3));

  // Inside a bulk change a new order is not sent at once.
  transport->clear();
  // The present order is written back unchanged; the test is about when it is sent, not about what
  // changes.
  std::vector<unsigned char> table(consoleOp->getLibIndexTableSize());
  consoleOp->getLibIndexTable(table.data());
  consoleOp->replaceRawDataPre();
  consoleOp->setLibIndexTable(table.data());
  EXPECT_TRUE(sent().empty());
  consoleOp->replaceRawDataPost(true);
}

TEST_F(LibraryConsole, StoringTwoRowsSendsOneStoreAndOneBulkJob) {
  use(kEQ);
  consolePresent();
  // Rows count from 0, so rows 48 and 49 are numbers 49 and 50.
  ASSERT_EQ(storeRows({48, 49}), 0);  // numbers 49 and 50
  const std::vector<std::string> messages = sent();
  // Has to stop the test when the list is empty, because front() is read next.
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.front(), "function 1020 4 49") << "the first number: the console stores it";
  // The remaining messages must all belong to slot 50; a match at position 0 means that the text
  // begins so.
  for (size_t i = 1; i < messages.size(); ++i)
    EXPECT_EQ(messages[i].rfind("dump Q 50", 0), 0u) << messages[i];
  EXPECT_EQ(prompter->progressRuns(), 1) << "one bulk job";
  // The console stores slot 49 from its own current data, so it is only required to be filled;
  // slot 50 was transferred and must match byte for byte.
  EXPECT_FALSE(consoleSlot(kEQ, 49).empty());
  EXPECT_EQ(consoleSlot(kEQ, 50), slot(kEQ, 50));

  // Its undo empties both slots as one bulk job too, and undoing that stores both again as one.
  const Bytes stored49 = slot(kEQ, 49), stored50 = slot(kEQ, 50);
  // Both contents were copied first, because the undo empties the slots they are compared with
  // after the redo.
  transport->clear();
  document.UndoCurrentDisk();
  EXPECT_EQ(prompter->progressRuns(), 2) << "one bulk job for the undo";
  EXPECT_TRUE(consoleSlot(kEQ, 49).empty());
  EXPECT_TRUE(consoleSlot(kEQ, 50).empty());
  // A second call undoes the undo and so works as a redo. The progress count runs on through the
  // test: 1 for the store, 2 for the undo, 3 for the redo.
  document.UndoCurrentDisk();
  EXPECT_EQ(prompter->progressRuns(), 3) << "one bulk job for the redo";
  EXPECT_EQ(consoleSlot(kEQ, 49), stored49);
  EXPECT_EQ(consoleSlot(kEQ, 50), stored50);
}

// Inside a bulk change, even a nested one, a clear sends nothing at once: the slots written go
// as one bulk job when the outermost change ends, and a change that wrote nothing sends nothing.
TEST_F(LibraryConsole, ABulkChangeSendsItsSlotsOnceAtItsOutermostEnd) {
  use(kEQ);
  const Bytes stored = records().record(int(kEQ), "Stored");
  preset(kEQ, 60, stored);
  presetConsole(kEQ, 60, stored);
  consolePresent();
  consoleOp->replaceRawDataPre();
  consoleOp->replaceRawDataPost(true);
  EXPECT_TRUE(sent().empty()) << "nothing written, nothing sent";

  // Two begins need two ends. The clear falls inside both, so the first end must hold it back and
  // the second send it.
  consoleOp->replaceRawDataPre();
  consoleOp->replaceRawDataPre();
  ASSERT_EQ(consoleOp->clearLibrary(60, false), 0);
  consoleOp->replaceRawDataPost(true);
  EXPECT_TRUE(sent().empty()) << "the inner end sends nothing";
  EXPECT_EQ(prompter->progressRuns(), 0);
  consoleOp->replaceRawDataPost(true);
  EXPECT_FALSE(sent().empty());
  EXPECT_EQ(prompter->progressRuns(), 1) << "one bulk job";
  EXPECT_TRUE(consoleSlot(kEQ, 60).empty());
}

TEST_F(LibraryConsole, MovesWhileTheConsoleIsAwayChangeTheEditorAndSendNothing) {
  use(kChannel);
  // The console has not been made present yet, so only the editor's slots change.
  for (unsigned short n : {3, 4, 5})
    preset(kChannel, n, records().record(int(kChannel), label("Ch ", n)));
  QVector<int> three{3, 4, 5};
  // Slots 3, 4 and 5 go to the places from 10 on, that is to 10, 11 and 12, and the originals
  // stay.
  ASSERT_EQ(consoleOp->copyLibrary(consoleOp.get(), three, 10), 0);
  for (unsigned short k = 0; k < 3; ++k)
    EXPECT_EQ(slot(kChannel, uint16_t(10 + k)), slot(kChannel, uint16_t(3 + k)));
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(prompter->progressRuns(), 0);

  // The user's offline switch holds the jobs back even with the console there.
  consolePresent();
  // Here the console is there and only the switch stops the sending. The transport is emptied
  // after the switch, so that messages from the console's arrival do not count.
  api->setOnline(false);
  transport->clear();
  ASSERT_EQ(consoleOp->insertLibrary(3, 6, 1), 0);
  EXPECT_TRUE(sent().empty());
}

// A new title of an EQ entry reaches the windows that show the EQ library's title.
TEST_F(LibraryConsole, ANewTitleReachesTheWindowsShowingIt) {
  use(kEQ);
  preset(kEQ, 60, records().record(int(kEQ), "Old"));
  CSimpleNotifier first;
  // Follows the first letter of the shown title. "Old" and "New" differ in it, so the change is
  // visible to this one parameter.
  first.setNamedAddress(QStringLiteral("FEkBackupEQLibraryTitle/kTitle1"));
  first.assignServer(api.get(), 0);
  ASSERT_TRUE(first.memAPIReady());
  // Delivers what is already posted before the spy exists, so that a first report of the old value
  // is not taken for the change.
  runPosted();
  QSignalSpy told(&first, &CSimpleNotifier::valueChanged);
  ASSERT_EQ(consoleOp->setTitle(60, QStringLiteral("New")), 0);
  // The value arrives through the event loop and not within setTitle(), so the test waits for it,
  // five seconds at most.
  ASSERT_TRUE(testsupport::pumpUntil([&] { return !told.isEmpty(); }, std::chrono::seconds(5)))
      << "the window was not told";
  EXPECT_EQ(told.last().at(0).toInt(), int('N'));
}

TEST_F(LibraryConsole, ATitleChangeIsSentOnceTheEditorHoldsIt) {
  use(kScene);
  const Bytes block = records().record(0, "Scene 10");
  preset(kScene, 10, block);
  presetConsole(kScene, 10, block);
  consolePresent();
  std::vector<std::string> titlesWhenSent;
  // Runs as each message goes out and reads the editor's title at that moment. If the message left
  // before the title was set, it would record "Scene 10".
  transport->setHook([&](const Bytes& m) {
    if (describe(m).rfind("function 1040", 0) == 0)
      titlesWhenSent.push_back(trimmed(consoleOp->getTitle(10)));
  });
  ASSERT_EQ(consoleOp->setTitle(10, QStringLiteral("Encore")), 0);
  // The hook refers to locals of this test and so must not outlive it.
  transport->setHook({});
  EXPECT_EQ(sent(), std::vector<std::string>{"function 1040 0 10"});
  EXPECT_EQ(titlesWhenSent, std::vector<std::string>{"Encore"});
  // Read from the console's own memory, which shows that the title arrived and not just the
  // message.
  char title[mem::kTitleBufferSize] = {};
  link->withConsole(
      [&](console::CConsoleSim& c) { (void)c.memory().GetSceneMemory()->GetTitle(10, title); });
  EXPECT_EQ(trimmed(QString::fromLatin1(title)), "Encore");
}

TEST_F(LibraryConsole, ARecallFromTheFileReachesTheConsoleAsOneTransfer) {
  use(kEQ);
  const CLibOperatorBasic::TTargetModule channel5 = CLibOperatorBasic::makeTarget(0, 5);
  // The gains are set relative to the parameter's minimum, so the test depends on no absolute
  // range.
  const long low = api->getIndParamMin(mem::kInputEQ, mem::kEQLowMidG, 5);
  const auto setGain = [&](long v) {
    (void)api->setIndParam(mem::kInputEQ, mem::kEQLowMidG, 5, v, api->dirtyAllWOmdFlags(),
                           kPostNone);
  };
  setGain(low + 5);
  // File entry 0 now holds the gain low + 5. The gain then moves to low + 9, so only a recall that
  // works brings back low + 5.
  ASSERT_EQ(fileOp->storeLibraryFromModule(channel5, 0), 0);
  EXPECT_TRUE(document.isValidItem(0));
  EXPECT_EQ(document.getItemSize(0), library(kEQ).GetDataSize());
  setGain(low + 9);
  consolePresent();

  ASSERT_EQ(fileOp->recallLibraryToModule(channel5, 0, api->dirtyAllFlags()), 0);
  EXPECT_EQ(api->getIndParam(mem::kInputEQ, mem::kEQLowMidG, 5, 0), low + 5);
  const std::vector<std::string> messages = sent();
  ASSERT_FALSE(messages.empty());
  // Every message has to be part of the data transfer; a recall function would be wrong, as the
  // console does not have the file's entry.
  for (const std::string& m : messages) EXPECT_EQ(m.rfind("dump Q", 0), 0u) << m;
  // Lets the console finish taking in the transfer before its memory is read.
  link->settle();
  const int32_t consoleGain = link->withConsole([](console::CConsoleSim& c) {
    return c.memory().GetElement(mem::kInputEQ)->GetIndParam(5, mem::kEQLowMidG);
  });
  EXPECT_EQ(consoleGain, low + 5);
  EXPECT_EQ(document.popUndo()->name(), "Recall") << "the partner records the undo";
}

// A scene recalled from the file reaches the console too.
TEST_F(LibraryConsole, ASceneRecalledFromTheFileReachesTheConsole) {
  use(kScene);
  const auto setFader = [&](long v) {
    (void)api->setIndParam(mem::kInputFader, mem::kFader, 5, v, api->dirtyAllWOmdFlags(),
                           kPostNone);
  };
  // 300 goes into the file entry and 100 replaces it in the editor, so finding 300 on both sides
  // proves the recall.
  setFader(300);
  ASSERT_EQ(fileOp->storeLibrary(0), 0);
  setFader(100);
  consolePresent();
  ASSERT_EQ(fileOp->recallLibrary(0, api->dirtyAllFlags()), 0);
  EXPECT_EQ(api->getIndParam(mem::kInputFader, mem::kFader, 5, 0), 300);
  EXPECT_FALSE(sent().empty());
  link->settle();
  const int32_t consoleFader = link->withConsole([](console::CConsoleSim& c) {
    return c.memory().GetElement(mem::kInputFader)->GetIndParam(5, mem::kFader);
  });
  EXPECT_EQ(consoleFader, 300);
}

// A recall from the file while the console is away changes the editor and sends nothing; a
// refused bulk change sends nothing either.
TEST_F(LibraryConsole, NothingIsSentToAnAbsentConsoleNorForARefusedBulkChange) {
  use(kEQ);
  const CLibOperatorBasic::TTargetModule channel5 = CLibOperatorBasic::makeTarget(0, 5);
  ASSERT_EQ(fileOp->storeLibraryFromModule(channel5, 0), 0);
  // The console has not been made present yet: the recall succeeds in the editor and the transport
  // stays empty.
  ASSERT_EQ(fileOp->recallLibraryToModule(channel5, 0, api->dirtyAllFlags()), 0);
  EXPECT_TRUE(sent().empty());

  const Bytes stored = records().record(int(kEQ), "Stored");
  preset(kEQ, 60, stored);
  presetConsole(kEQ, 60, stored);
  consolePresent();
  consoleOp->replaceRawDataPre();
  ASSERT_EQ(consoleOp->clearLibrary(60, false), 0);
  // Ending with false gives up the sending: the console keeps its slot 60 although the editor's
  // was cleared.
  consoleOp->replaceRawDataPost(false);
  EXPECT_TRUE(sent().empty()) << "a refused bulk change";
  EXPECT_FALSE(consoleSlot(kEQ, 60).empty());

  // Slots written before a nested change began go with the outermost end.
  preset(kEQ, 61, stored);
  presetConsole(kEQ, 61, stored);
  consoleOp->replaceRawDataPre();
  // Cleared between the outer and the inner begin; the inner pair must not make the outer change
  // forget it.
  ASSERT_EQ(consoleOp->clearLibrary(61, false), 0);
  consoleOp->replaceRawDataPre();
  consoleOp->replaceRawDataPost(true);
  consoleOp->replaceRawDataPost(true);
  EXPECT_FALSE(sent().empty());
  EXPECT_TRUE(consoleSlot(kEQ, 61).empty());
}

// A swap between the sides is undone as one bulk job that reaches the console.
TEST_F(LibraryConsole, ASwapBetweenTheSidesIsUndoneAsOneBulkJob) {
  use(kChannel);
  const Bytes console = records().record(int(kChannel), "Console");
  preset(kChannel, 4, console);
  presetConsole(kChannel, 4, console);
  presetFile(0, records().record(int(kChannel), "File"));
  consolePresent();
  // The arguments are the partner, its number and the own number: console slot 4 against file
  // entry 0.
  ASSERT_EQ(fileOp->swapLibrary(consoleOp.get(), 4, 0), 0);
  link->settle();
  EXPECT_EQ(consoleSlot(kChannel, 4), slot(kChannel, 4));
  // The swap may have run a bulk job of its own, so the undo is counted from here.
  const int runs = prompter->progressRuns();
  document.UndoCurrentDisk();
  link->settle();
  EXPECT_EQ(trimmed(consoleOp->getTitle(4)), "Console");
  EXPECT_EQ(consoleSlot(kChannel, 4), slot(kChannel, 4)) << "the console has the slot back";
  EXPECT_EQ(prompter->progressRuns(), runs + 1) << "one bulk job";
}

TEST_F(LibraryConsole, RecallingAnEmptyFileEntryChangesNothing) {
  use(kEQ);
  consolePresent();
  const long before = api->getIndParam(mem::kInputEQ, mem::kEQLowMidG, 0, 0);
  // Recalling an empty entry is an error, unlike clearing or protecting an empty slot, which
  // report success.
  EXPECT_EQ(fileOp->recallLibrary(3, api->dirtyAllFlags()), mem::kNoData);
  EXPECT_EQ(api->getIndParam(mem::kInputEQ, mem::kEQLowMidG, 0, 0), before);
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(document.hasUndo());
}

TEST_F(LibraryConsole, AFileScenesOutputLinkReachesTheSavedFileWithItsChecksum) {
  use(kScene);
  presetFile(2, records().record(0, "Linked"));
  ASSERT_EQ(fileOp->setPatchLinkOut(2, 17), 0);
  EXPECT_EQ(fileOp->getPatchLinkOut(2), 17);
  EXPECT_EQ(fileOp->getPatchLinkIn(2), 0);
  // The link is checked in the encoded file and not only through the operator, so a change that
  // missed the record's bytes would show.
  const std::vector<uint8_t> file = document.encodeData();
  mem::CSmtDataDecoder decoder;
  ASSERT_TRUE(decoder.Start(768, file.data(), uint32_t(file.size())));
  uint16_t type = 0, number = 0;
  uint32_t length = 0;
  const uint8_t* record = decoder.GetData(type, number, length);
  ASSERT_NE(record, nullptr);
  // File entries count from 0 and the scene category's records from 1, so entry 2 is record number
  // 3.
  EXPECT_EQ(number, 3) << "entry 2 of the scenes";
  // The low seven bits of byte 19 hold the output link; the mask leaves the top bit out of the
  // comparison.
  EXPECT_EQ(record[19] & 0x7F, 17);
  EXPECT_TRUE(librarywindow::isLibraryRecord(0, record, length)) << "its checksum renewed";
  document.UndoCurrentDisk();
  EXPECT_EQ(fileOp->getPatchLinkOut(2), 0);
}

}  // namespace
