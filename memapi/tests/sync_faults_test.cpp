// A synchronisation over a cable that fails: a silent console, damaged or late dumps, refused
// writes, a stop during a wait, between steps or in the epilogue, a second synchronisation
// meanwhile, and the memory API destroyed under a running one. Each ends with its code, and an
// entry that did not arrive whole leaves the editor's copy as it was.
#include "sync_fixture.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>

namespace {

using namespace synctest;

using SyncFaultsTest = hubtest::HubFixture;

TSyncSelection* one(char letter, int index) {
  auto* selection = new TSyncSelection;
  (*selection)[QChar(letter)][index] = true;
  return selection;
}

TEST_F(SyncFaultsTest, ASilentConsoleTimesOutAndTheEntryStaysAsItWas) {
  const TShortDurations durations(200);
  EditorOnCable editor;
  fillEditor(*editor.api, 7, 100);
  fillConsole(editor.link, 8, 300);
  const Bytes before = editorEntry(*editor.api, 'Q', 41);
  ASSERT_NE(before, consoleEntry(editor.link, 'Q', 41));
  editor.link.setSilent(true);

  TRecordingProgress progress;
  EXPECT_EQ(editor.api->sync(true, true, &progress, one('Q', 41)), memapi::kResultNoReply);
  EXPECT_EQ(progress.aborts, std::vector<long>{memapi::kResultNoReply});
  EXPECT_EQ(editorEntry(*editor.api, 'Q', 41), before);
  // A full run ends at the prologue's first request, asked twice, and tells the host.
  TRecordingProgress full;
  editor.transport->clear();
  EXPECT_EQ(editor.api->sync(true, true, &full, nullptr), memapi::kResultNoReply);
  EXPECT_EQ(full.aborts, std::vector<long>{memapi::kResultNoReply});
  EXPECT_EQ(describeAll(editor.transport->messages()),
            (std::vector<std::string>{"request", "request"}));
  EXPECT_EQ(editorEntry(*editor.api, 'Q', 41), before);
}

TEST_F(SyncFaultsTest, ADumpThatDoesNotArriveWholeIsRefusedAndReported) {
  using Link = console::CConsoleLink;
  const auto dumps = [](std::span<const uint8_t> m) { return isBulkDump(Bytes(m.begin(), m.end())); };
  struct Case {
    const char* fault;
    Link::Faults faults;
    long result;
  };
  Link::Faults dropped, corrupted, truncated;
  dropped.dropEvery = 2;
  corrupted.corruptEvery = 3;
  truncated.truncateEvery = 2;
  truncated.truncateTo = 40;
  const Case cases[] = {
      {"the second block dropped", dropped, memapi::kResultNoReply},
      {"the last block's checksum damaged", corrupted, memapi::kResultNoReply},
      {"the second block cut short", truncated, memapi::kResultNoReply},
      {"none", {}, memapi::kResultOk},
  };
  const TShortDurations durations(200);
  for (Case c : cases) {
    EditorOnCable editor;
    fillEditor(*editor.api, 7, 100);
    fillConsole(editor.link, 8, 7000);
    const Bytes before = editorEntry(*editor.api, 'N', 0);
    c.faults.selects = dumps;
    editor.link.setFaults(Link::Direction::kToEditor, c.faults);
    TRecordingProgress progress;
    EXPECT_EQ(editor.api->sync(true, true, &progress, one('N', 0)), c.result) << c.fault;
    editor.link.settle();
    if (c.result == memapi::kResultOk) {
      EXPECT_EQ(editorEntry(*editor.api, 'N', 0), consoleEntry(editor.link, 'N', 0));
    } else {
      EXPECT_EQ(editorEntry(*editor.api, 'N', 0), before) << c.fault;
      EXPECT_EQ(progress.aborts, std::vector<long>{c.result}) << c.fault;
    }
  }
}

TEST_F(SyncFaultsTest, BlocksOfAnEntryThatArriveAfterItsTimeOutAreNotTaken) {
  const TShortDurations durations(200);
  struct Case {
    int stallMs;
    long result;
  };
  for (const Case c : {Case{600, memapi::kResultNoReply}, Case{50, memapi::kResultOk}}) {
    EditorOnCable editor;
    fillEditor(*editor.api, 7, 100);
    fillConsole(editor.link, 8, 7000);
    const Bytes before = editorEntry(*editor.api, 'N', 0);
    editor.link.stallBulkDump(1, std::chrono::milliseconds(c.stallMs));
    EXPECT_EQ(editor.api->sync(true, true, nullptr, one('N', 0)), c.result) << c.stallMs;
    // The rest of the dump comes after the stall.
    std::this_thread::sleep_for(std::chrono::milliseconds(c.stallMs + 100));
    editor.link.settle();
    EXPECT_EQ(editorEntry(*editor.api, 'N', 0),
              c.result == memapi::kResultOk ? consoleEntry(editor.link, 'N', 0) : before)
        << c.stallMs;
  }
}

TEST_F(SyncFaultsTest, ARefusedWriteEndsTheRunWithAFailure) {
  const TShortDurations durations(60000);
  EditorOnCable editor;
  fillEditor(*editor.api, 7, 100);
  editor.transport->setAccepting(false);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(editor.api->sync(true, true, nullptr, nullptr), memapi::kResultFailure);
  EXPECT_EQ(editor.api->sync(false, true, nullptr, one('N', 0)), memapi::kResultFailure);
  EXPECT_EQ(editor.api->sync(false, true, nullptr, one('m', 2)), memapi::kResultFailure);
  EXPECT_LT(clock.elapsed(), 10000) << "no reply was waited for";
  EXPECT_EQ(editor.transport->messages().size(), 3u) << "each run ends at its first write";

  // An empty scene slot is unprotected and then cleared: a refused unprotect ends it there.
  EditorOnCable empty;
  empty.transport->setAccepting(false);
  EXPECT_EQ(empty.api->sync(false, true, nullptr, one('m', 5)), memapi::kResultFailure);
  EXPECT_EQ(describeAll(empty.transport->messages()), std::vector<std::string>{"protect m 5"});
}

TEST_F(SyncFaultsTest, ACancelDuringAWaitEndsItAtOnceWithoutEpilogue) {
  const TShortDurations durations(60000);
  struct Case {
    const char* when;
    bool inTheWrite;  // the cancel comes while the request is being written
  };
  for (const Case c : {Case{"while waiting", false}, Case{"inside the request's write", true}}) {
    EditorOnCable editor;
    editor.link.setSilent(true);
    std::atomic<bool> cancelled{false};
    if (c.inTheWrite)
      editor.transport->setHook([&](const Bytes&) {
        if (!cancelled.exchange(true)) editor.api->terminateBulkTask(memapi::kResultCancelled);
      });
    TRecordingProgress progress;
    QElapsedTimer clock;
    clock.start();
    auto run = std::async(std::launch::async,
                          [&] { return editor.api->sync(true, true, &progress, nullptr); });
    ASSERT_TRUE(editor.transport->waitFor([](const Bytes&) { return true; })) << c.when;
    if (!c.inTheWrite) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      editor.api->terminateBulkTask(memapi::kResultCancelled);
    }
    EXPECT_EQ(run.get(), memapi::kResultCancelled) << c.when;
    EXPECT_LT(clock.elapsed(), 20000) << c.when;
    EXPECT_EQ(editor.transport->messages().size(), 1u) << c.when << ": nothing after the cancel";
    EXPECT_EQ(progress.aborts, std::vector<long>{memapi::kResultCancelled})
        << c.when << ": told once";
    EXPECT_FALSE(editor.api->bulkTaskRunning());
  }
}

// A stop between steps ends the run with its code; a stop without a code (a host's abort may
// give none) is a cancel, never a success.
TEST_F(SyncFaultsTest, AStopBetweenStepsIsNoSuccess) {
  const TShortDurations durations;
  struct Case {
    long code;
    long result;
  };
  const Case cases[] = {{memapi::kResultCancelled, memapi::kResultCancelled},
                        {0, memapi::kResultCancelled},
                        {memapi::kResultNoReply, memapi::kResultNoReply}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EditorOnCable editor;
    fillEditor(*editor.api, 7, 7000);
    editor.api->setSysexInterval(300);
    // The stop comes after the first block, while the thread pauses before the next.
    std::promise<void> firstBlock;
    std::atomic<bool> seen{false};
    editor.transport->setHook([&](const Bytes& m) {
      if (isBulkDump(m) && !seen.exchange(true)) firstBlock.set_value();
    });
    auto stop = std::async(std::launch::async, [&] {
      firstBlock.get_future().wait();
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      editor.api->terminateBulkTask(c.code);
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(editor.api->sync(false, true, nullptr, one('N', 0)), c.result);
    stop.get();
    EXPECT_LT(clock.elapsed(), 280) << "the pause ends with the stop";
    EXPECT_EQ(describeAll(editor.transport->messages()),
              std::vector<std::string>{"dump N 0 0/2"});
  }
}

// A cancel while the epilogue goes out ends it at the next parameter, without the closing
// request.
TEST_F(SyncFaultsTest, ACancelDuringTheEpilogueSendsNoMoreOfIt) {
  const TShortDurations durations;
  EditorOnCable editor;
  std::atomic<bool> once{false};
  editor.transport->setHook([&](const Bytes& m) {
    if (describe(m) == "change" && !once.exchange(true))
      editor.api->terminateBulkTask(memapi::kResultCancelled);
  });
  EXPECT_EQ(editor.api->sync(false, true, nullptr, nullptr), memapi::kResultCancelled);
  const std::vector<std::string> sent = describeAll(editor.transport->messages());
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "change"), 1);
  EXPECT_EQ(sent.back(), "change") << "no closing request";
}

TEST_F(SyncFaultsTest, ASecondSyncWaitsForTheFirst) {
  const TShortDurations durations(300);
  EditorOnCable editor;
  editor.link.setSilent(true);
  Clock::time_point firstEnded;
  auto first = std::async(std::launch::async, [&] {
    const long result = editor.api->sync(true, true, nullptr, one('Q', 41));
    firstEnded = Clock::now();
    return result;
  });
  ASSERT_TRUE(editor.transport->waitFor([](const Bytes&) { return true; }));
  auto second = std::async(std::launch::async,
                           [&] { return editor.api->sync(true, true, nullptr, one('Q', 42)); });
  EXPECT_EQ(first.get(), memapi::kResultNoReply);
  EXPECT_EQ(second.get(), memapi::kResultNoReply);
  // Each request is sent twice (once more when no answer came); the second run's first only
  // once the first run's last wait has run out.
  const auto written = editor.transport->written();
  ASSERT_EQ(written.size(), 4u);
  EXPECT_EQ(describe(written[0].bytes), "bulk Q 41");
  EXPECT_EQ(describe(written[1].bytes), "bulk Q 41");
  EXPECT_EQ(describe(written[2].bytes), "bulk Q 42");
  EXPECT_EQ(describe(written[3].bytes), "bulk Q 42");
  EXPECT_GE(written[2].at - written[1].at, std::chrono::milliseconds(300));
  EXPECT_LE(written[1].at, firstEnded);
}

// Once the memory API's termination has begun, no run begins: it is cancelled, not refused for
// the transport the termination let go.
TEST_F(SyncFaultsTest, NoRunBeginsOnceTerminationHasBegun) {
  const TShortDurations durations;
  EditorOnCable editor;
  editor.api->requestTermination();
  EXPECT_EQ(editor.api->sync(true, true, nullptr, nullptr), memapi::kResultCancelled);
  EXPECT_FALSE(editor.api->bulkTaskRunning());
}

// Without a link to the console no run begins, in either direction: nothing is asked of the
// progress handler, and the model stays as it was.
TEST_F(SyncFaultsTest, WithoutALinkNoRunBegins) {
  const TShortDurations durations;
  hubtest::TestMemAPI api;
  ASSERT_EQ(api.transport(), nullptr);
  for (bool fromConsole : {true, false}) {
    TRecordingProgress progress;
    EXPECT_EQ(api.sync(fromConsole, true, &progress, nullptr), memapi::kResultUnexpected);
    EXPECT_TRUE(progress.reports.empty());
    EXPECT_TRUE(progress.aborts.empty());
    EXPECT_FALSE(api.bulkTaskRunning());
  }
}

TEST_F(SyncFaultsTest, DestroyingTheMemoryAPIDuringASyncEndsItPromptly) {
  const TShortDurations durations(60000);
  EditorOnCable editor;
  fillEditor(*editor.api, 7, 100);
  editor.link.setSilent(true);
  auto run = std::async(std::launch::async,
                        [&] { return editor.api->sync(true, true, nullptr, nullptr); });
  ASSERT_TRUE(editor.transport->waitFor([](const Bytes&) { return true; }));
  editor.link.setReceiver({});
  QElapsedTimer clock;
  clock.start();
  editor.api.reset();
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_EQ(run.get(), memapi::kResultCancelled);
}

}  // namespace
