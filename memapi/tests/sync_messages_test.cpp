// What a synchronisation writes to the console, in order: a full run's prologue, slot-0 fetches,
// entries and epilogue; entries split into blocks, up to the largest; the progress a run shows;
// selective and partial runs.
#include "sync_fixture.h"

#include "bulk/bulk_job_lists.h"

#include <memapi/sysex.h>
#include <memapi/sysex_parse.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <numeric>
#include <set>
#include <utility>

namespace {

using namespace synctest;

using SyncMessagesTest = hubtest::HubFixture;

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The entry a message names ("dump m 2 0/0" and "clear m 2" name m 2).
std::pair<char, int> entryOf(const std::string& d) {
  const size_t a = d.find(' ');
  return {d[a + 1], std::stoi(d.substr(a + 3))};
}

// The progress dialog shows "Done" once its bar is full: no report but a run's last reaches the
// total.
void expectFullOnlyAtTheEnd(const TRecordingProgress& progress) {
  for (size_t k = 0; k + 1 < progress.reports.size(); ++k)
    EXPECT_LT(progress.reports[k].progress, progress.reports[k].total) << "report " << k;
}

TEST_F(SyncMessagesTest, AFullSyncToTheConsoleFetchesSlotZeroFirstAndSendsNoChannelSettings) {
  const TShortDurations durations;
  EditorOnCable editor;
  fillEditor(*editor.api, 3, 100);
  ASSERT_EQ(editor.api->sync(false, true, nullptr, nullptr), memapi::kResultOk);
  const std::vector<std::string> sent = describeAll(editor.transport->messages());

  // Prologue: parameter requests only, then the slot-0 fetches of every library in order.
  size_t at = 0;
  while (at < sent.size() && sent[at] == "request") ++at;
  EXPECT_GT(at, 40u);
  const std::vector<std::string> slotZero = {"bulk m 8192", "bulk Q 8192", "bulk G 8192",
                                             "bulk Y 8192", "bulk H 8192", "bulk E 8192",
                                             "bulk R 8192", "bulk O 8192"};
  ASSERT_GE(sent.size(), at + slotZero.size());
  EXPECT_EQ(std::vector<std::string>(sent.begin() + long(at), sent.begin() + long(at + 8)),
            slotZero);
  at += slotZero.size();

  // Epilogue: parameter changes, then the closing request, which the console must answer.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "request");
  // It asks for the sampling rate.
  const Bytes closing = editor.transport->messages().back();
  const auto asked = memapi::parseSysex(closing, closing[2] & 0x0F);
  ASSERT_TRUE(asked && std::holds_alternative<memapi::ParamRequestMsg>(*asked));
  const auto& rate = std::get<memapi::ParamRequestMsg>(*asked);
  EXPECT_EQ(rate.global, int(mem::kBackupCurrentFs));
  EXPECT_EQ(rate.address.param, mem::kCurrentFs);
  size_t end = sent.size() - 1;
  while (end > at && sent[end - 1] == "change") --end;
  EXPECT_EQ(sent.size() - 1 - end, memapi::s_getSetJobList.size());

  // Between them: the entries of every category, nothing else asked of the console, and never
  // an entry of a range that only a selective synchronisation reaches.
  std::map<char, std::vector<int>> entries;
  std::vector<std::string> order;
  for (size_t k = at; k < end; ++k) {
    const std::string& d = sent[k];
    ASSERT_FALSE(startsWith(d, "bulk") || d == "request" || d == "change") << k << ": " << d;
    if (startsWith(d, "index table")) {
      order.push_back(d);
      continue;
    }
    const auto [letter, index] = entryOf(d);
    const memapi::BulkCategory* category = memapi::findBulkCategory(letter);
    ASSERT_NE(category, nullptr) << d;
    const memapi::TIndexRange* range = memapi::rangeOf(*category, index);
    ASSERT_NE(range, nullptr) << d;
    EXPECT_FALSE(range->flags & memapi::kRangeSelectiveOnly) << d;
    if (startsWith(d, "dump") || startsWith(d, "clear")) {
      if (entries[letter].empty() || entries[letter].back() != index)
        entries[letter].push_back(index);
      if (order.empty() || order.back() != std::string(1, letter)) order.push_back({letter});
    }
    // A scene slot is unprotected just before its dump or clear; the current scene has no
    // protect to lift.
    if (letter == 'm' && index < 256 && !startsWith(d, "protect")) {
      EXPECT_EQ(sent[k - 1], "protect m " + std::to_string(index)) << d;
    }
    if (startsWith(d, "protect")) {
      EXPECT_LT(index, 256) << d;
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"S", "index table m", "m", "Q", "G", "Y", "H", "E",
                                             "R", "O", "L", "V", "U", "P", "C", "N"}));
  std::vector<int> scenes;
  for (int i = 2; i <= 200; ++i)
    if (i != 101) scenes.push_back(i);
  scenes.push_back(256);
  EXPECT_EQ(entries['m'], scenes) << "scene 2 to 100, 102 to 200, then the current scene";
  EXPECT_EQ(entries['R'].back(), 256) << "the current input patch";
  EXPECT_EQ(entries['H'].size(), 127u) << "the library slots, no channel's settings";
  EXPECT_EQ(entries['L'], (std::vector<int>{0, 1, 2, 3}));
}

// The console is given its pause after the scene index table and after every unprotect and
// clear of a full run, before the next message.
TEST_F(SyncMessagesTest, AFullSyncToTheConsolePausesAfterTheIndexTableAndTheLibraryFunctions) {
  const TShortDurations durations;
  constexpr int kPauseUs = 5000;
  TMemAPIBasic::TDurations d = TMemAPIBasic::durations();
  d.bulkRequestPauseUs = kPauseUs;
  TMemAPIBasic::setDurations(d);  // the short durations put the old ones back
  EditorOnCable editor;
  fillEditor(*editor.api, 3, 100);
  ASSERT_EQ(editor.api->sync(false, true, nullptr, nullptr), memapi::kResultOk);
  const auto written = editor.transport->written();
  std::set<std::string> paused;
  for (size_t k = 0; k + 1 < written.size(); ++k) {
    const std::string what = describe(written[k].bytes);
    if (what != "index table m" && !startsWith(what, "protect") && !startsWith(what, "clear"))
      continue;
    EXPECT_GE(written[k + 1].at - written[k].at, std::chrono::microseconds(kPauseUs)) << what;
    paused.insert(what == "index table m" ? what : what.substr(0, what.find(' ')));
  }
  EXPECT_EQ(paused, (std::set<std::string>{"clear", "index table m", "protect"}));
}

// A full run shows each of its steps once, one after the other: the prologue's and epilogue's
// parameters, every entry and every block of a multi-block one, the closing request of a run to
// the console, and the end; only the end fills the bar.
TEST_F(SyncMessagesTest, AFullRunShowsEveryStepOnceAndFillsTheBarOnlyAtTheEnd) {
  const TShortDurations durations;
  for (const bool fromConsole : {false, true}) {
    SCOPED_TRACE(fromConsole ? "from the console" : "to the console");
    EditorOnCable editor;
    fillEditor(*editor.api, 3, 7000);
    fillConsole(editor.link, 4, 7000);
    TRecordingProgress progress;
    ASSERT_EQ(editor.api->sync(fromConsole, true, &progress, nullptr), memapi::kResultOk);
    ASSERT_GT(progress.reports.size(), 1u);
    const int total = progress.reports.back().total;
    EXPECT_EQ(progress.reports.back().progress, total);
    expectFullOnlyAtTheEnd(progress);
    std::vector<int> shown;
    for (const auto& report : progress.reports) shown.push_back(report.progress);
    std::vector<int> steps(static_cast<size_t>(total));
    std::iota(steps.begin(), steps.end(), 1);
    EXPECT_EQ(shown, steps);
  }
}

// The largest entry is the one of as many blocks as a dump's header can number (the plug-in card
// data: 16,384 blocks); one byte more is refused before anything is sent, and the run fails.
TEST_F(SyncMessagesTest, TheLargestCardEntryGoesAndOneByteMoreFailsTheRun) {
  const TShortDurations durations;
  constexpr size_t kLargest = size_t{16384} * memapi::kBulkBlockBytes;
  struct Case {
    size_t bytes;
    long result;
    std::vector<std::string> sent;
  };
  // The largest entry is stopped after its first block, which shows that it was taken.
  const Case cases[] = {{kLargest, memapi::kResultCancelled, {"dump N 0 0/16383"}},
                        {kLargest + 1, memapi::kResultFailure, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EditorOnCable editor;
    {
      QMutexLocker guard(&editor.api->modelLock());
      editor.api->pluginEffectCardData() = QByteArray(qsizetype(c.bytes), '\x11');
    }
    editor.transport->setHook([&](const Bytes& m) {
      if (isBulkDump(m)) editor.api->terminateBulkTask(memapi::kResultCancelled);
    });
    auto* selection = new TSyncSelection;
    (*selection)[QChar('N')][0] = true;
    EXPECT_EQ(editor.api->sync(false, true, nullptr, selection), c.result);
    EXPECT_EQ(describeAll(editor.transport->messages()), c.sent);
  }
}

// A selection counts the entries it marks, not those it names unmarked.
TEST_F(SyncMessagesTest, TheProgressOfASelectionCountsItsMarkedEntriesOnly) {
  const TShortDurations durations;
  EditorOnCable editor;
  fillEditor(*editor.api, 5, 100);
  for (bool fromConsole : {true, false}) {
    int totals[2] = {0, 0};
    for (int withUnmarked = 0; withUnmarked < 2; ++withUnmarked) {
      auto* selection = new TSyncSelection;
      (*selection)[QChar('Q')][41] = true;
      if (withUnmarked) {
        (*selection)[QChar('Q')][42] = false;
        (*selection)[QChar('G')][5] = false;
      }
      TRecordingProgress progress;
      ASSERT_EQ(editor.api->sync(fromConsole, true, &progress, selection), memapi::kResultOk);
      ASSERT_FALSE(progress.reports.empty());
      EXPECT_EQ(progress.reports.back().progress, progress.reports.back().total);
      totals[withUnmarked] = progress.reports.back().total;
    }
    EXPECT_EQ(totals[1], totals[0]) << (fromConsole ? "from the console" : "to the console");
  }
}

TEST_F(SyncMessagesTest, A7000ByteEntryGoesAsThreeBlocksAndRaisesTheTotalByThree) {
  const TShortDurations durations;
  EditorOnCable editor;
  fillEditor(*editor.api, 5, 7000);
  TRecordingProgress progress;
  auto* selection = new TSyncSelection;
  (*selection)[QChar('N')][0] = true;
  ASSERT_EQ(editor.api->sync(false, true, &progress, selection), memapi::kResultOk);
  const std::vector<Bytes> sent = editor.transport->messages();
  EXPECT_EQ(describeAll(sent),
            (std::vector<std::string>{"dump N 0 0/2", "dump N 0 1/2", "dump N 0 2/2"}));
  std::vector<size_t> sizes;
  for (const Bytes& m : sent)
    sizes.push_back(std::get<memapi::BulkDumpMsg>(*parse(m)).decodedSize());
  EXPECT_EQ(sizes, (std::vector<size_t>{3072, 3072, 856}));
  ASSERT_FALSE(progress.reports.empty());
  // One entry, one final step, three blocks.
  EXPECT_EQ(progress.reports.back().total, 5);
  EXPECT_EQ(progress.reports.back().progress, 5);
  // Every step shows: the entry, its three blocks, the end.
  std::set<int> values;
  for (const auto& report : progress.reports) values.insert(report.progress);
  EXPECT_EQ(values, (std::set<int>{1, 2, 3, 4, 5}));
  editor.link.settle();
  EXPECT_EQ(consoleEntry(editor.link, 'N', 0), editorEntry(*editor.api, 'N', 0));
}

// An entry fetched in several blocks raises the total by its blocks (7000 bytes: three) as its
// first block arrives, so that the bar is not full before the end; one of a single block is the
// entry's own step alone.
TEST_F(SyncMessagesTest, AnEntryFetchedInBlocksRaisesTheTotalByThem) {
  const TShortDurations durations;
  for (const auto& [bytes, total] : {std::pair<size_t, int>{7000, 5}, {100, 2}}) {
    SCOPED_TRACE(bytes);
    EditorOnCable editor;
    fillConsole(editor.link, 5, bytes);
    TRecordingProgress progress;
    auto* selection = new TSyncSelection;
    (*selection)[QChar('N')][0] = true;
    ASSERT_EQ(editor.api->sync(true, true, &progress, selection), memapi::kResultOk);
    ASSERT_FALSE(progress.reports.empty());
    EXPECT_EQ(progress.reports.back().total, total);
    EXPECT_EQ(progress.reports.back().progress, total);
    expectFullOnlyAtTheEnd(progress);
    EXPECT_EQ(editorEntry(*editor.api, 'N', 0).size(), bytes);
  }
}

// The console's pause after a dump block begins when the block has left the wire: on a cable of
// a set rate the next block follows no sooner than the block's wire time and the pause together.
TEST_F(SyncMessagesTest, ThePauseAfterADumpBlockBeginsWhenTheBlockHasLeftTheWire) {
  const TShortDurations durations;
  EditorOnCable editor;
  fillEditor(*editor.api, 5, 7000);
  constexpr unsigned kRate = 100'000;  // bytes per second: about 35 ms for a block
  constexpr int kPauseMs = 5;
  editor.link.setWireRate(kRate);
  editor.api->setSysexInterval(kPauseMs);
  auto* selection = new TSyncSelection;
  (*selection)[QChar('N')][0] = true;
  ASSERT_EQ(editor.api->sync(false, true, nullptr, selection), memapi::kResultOk);
  const auto written = editor.transport->written();
  ASSERT_EQ(written.size(), 3u);
  for (size_t k = 0; k + 1 < written.size(); ++k) {
    const auto wire = std::chrono::microseconds(written[k].bytes.size() * 1'000'000 / kRate);
    EXPECT_GE(written[k + 1].at - written[k].at, wire + std::chrono::milliseconds(kPauseMs))
        << "block " << k;
  }
  editor.link.settle();
  EXPECT_EQ(consoleEntry(editor.link, 'N', 0), editorEntry(*editor.api, 'N', 0));
}

TEST_F(SyncMessagesTest, ASelectionOfOneEntryIsOneMessageWithoutPrologue) {
  struct Case {
    bool fromConsole;
    char letter;
    int index;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {true, 'Q', 41, {"bulk Q 41"}},
      // A channel's settings: a range that a full synchronisation skips.
      {false, 'H', 260, {"dump H 260 0/0"}},
      {true, 'H', 260, {"bulk H 260"}},
      // An entry outside every range, and a letter without a category: nothing.
      {true, 'Q', 20, {}},
      {true, 'a', 3, {}},
  };
  const TShortDurations durations;
  EditorOnCable editor;
  for (const Case& c : cases) {
    editor.transport->clear();
    auto* selection = new TSyncSelection;
    (*selection)[QChar(c.letter)][c.index] = true;
    (*selection)[QChar(c.letter)][c.index + 1] = false;
    EXPECT_EQ(editor.api->sync(c.fromConsole, true, nullptr, selection), memapi::kResultOk);
    EXPECT_EQ(describeAll(editor.transport->messages()), c.sent) << c.letter << c.index;
  }
}

TEST_F(SyncMessagesTest, APartialSyncFetchesTheCurrentSettingsAndCollectionsOnly) {
  const TShortDurations durations;
  EditorOnCable editor;
  ASSERT_EQ(editor.api->sync(true, false, nullptr, nullptr), memapi::kResultOk);
  std::vector<std::string> fetched;
  for (const std::string& d : describeAll(editor.transport->messages()))
    if (d != "request") fetched.push_back(d);
  EXPECT_EQ(fetched, (std::vector<std::string>{
                         "bulk S 256", "bulk m 256", "bulk R 256", "bulk O 256", "bulk L 0",
                         "bulk L 1", "bulk L 2", "bulk L 3", "bulk V 0", "bulk V 1", "bulk V 2",
                         "bulk V 3", "bulk V 4", "bulk V 5", "bulk V 6", "bulk V 7", "bulk U 0",
                         "bulk U 1", "bulk U 2", "bulk U 3", "bulk P 256", "bulk C 256",
                         "bulk N 0"}));
}

}  // namespace
