// Whole memories through the editor: a console's memory fetched into the editor and sent on to
// a second console leaves the two consoles equal on every entry the session document holds; an
// editor's memory sent to a console and fetched by a second editor leaves the two editors equal.
#include "sync_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace synctest;

using SyncRoundTripTest = hubtest::HubFixture;

// The entries where a and b differ, "category:index" each.
std::vector<std::string> differences(const std::function<Bytes(char, int)>& a,
                                     const std::function<Bytes(char, int)>& b) {
  std::vector<std::string> out;
  forEachDocumentEntry([&](char c, int i) {
    if (a(c, i) != b(c, i)) out.push_back(std::string(1, c) + ":" + std::to_string(i));
  });
  return out;
}

int filledEntries(const std::function<Bytes(char, int)>& a) {
  int n = 0;
  forEachDocumentEntry([&](char c, int i) { n += a(c, i).empty() ? 0 : 1; });
  return n;
}

TEST_F(SyncRoundTripTest, AConsoleFetchedAndSentOnLeavesAFreshConsoleEqualEntryByEntry) {
  const TShortDurations durations;
  EditorOnCable editor;
  fillConsole(editor.link, 17, 7000);
  const auto first = [&](char c, int i) { return consoleEntry(editor.link, c, i); };
  ASSERT_GT(filledEntries(first), 700);

  TRecordingProgress progress;
  ASSERT_EQ(editor.api->sync(true, true, &progress, nullptr), memapi::kResultOk);
  editor.link.settle();
  const auto inEditor = [&](char c, int i) { return editorEntry(*editor.api, c, i); };
  EXPECT_EQ(differences(first, inEditor), std::vector<std::string>{});
  EXPECT_FALSE(editor.api->anythingToSend()) << "what came from the console is not sent back";
  ASSERT_FALSE(progress.reports.empty());
  EXPECT_EQ(progress.reports.back().progress, progress.reports.back().total);
  // Every block of the entries of several blocks counts in the total: the bar never passes it.
  for (const auto& report : progress.reports) ASSERT_LE(report.progress, report.total);
  ASSERT_GE(progress.reports.size(), 2u);
  // Every step counted is taken before the end: the last but one report stands one short.
  const auto& beforeEnd = progress.reports[progress.reports.size() - 2];
  EXPECT_EQ(beforeEnd.progress, beforeEnd.total - 1);
  EXPECT_TRUE(progress.aborts.empty());

  console::CConsoleLink fresh(std::make_shared<console::CSteadyClock>(),
                              EditorOnCable::quietConsole());
  const auto second = [&](char c, int i) { return consoleEntry(fresh, c, i); };
  ASSERT_FALSE(differences(first, second).empty()) << "the second console starts out reset";
  editor.attach(fresh);
  ASSERT_EQ(editor.api->sync(false, true, nullptr, nullptr), memapi::kResultOk);
  fresh.settle();
  EXPECT_EQ(differences(first, second), std::vector<std::string>{});
  fresh.setReceiver({});
  editor.attach(editor.link);
}

TEST_F(SyncRoundTripTest, AnEditorSentToAConsoleAndFetchedLeavesASecondEditorEqual) {
  const TShortDurations durations;
  EditorOnCable source;
  fillEditor(*source.api, 29, 3100);
  const auto sent = [&](char c, int i) { return editorEntry(*source.api, c, i); };
  ASSERT_GT(filledEntries(sent), 700);
  ASSERT_EQ(source.api->sync(false, true, nullptr, nullptr), memapi::kResultOk);
  source.link.settle();
  const auto onConsole = [&](char c, int i) { return consoleEntry(source.link, c, i); };
  EXPECT_EQ(differences(sent, onConsole), std::vector<std::string>{});

  EditorOnCable reader;
  ASSERT_FALSE(differences(sent, [&](char c, int i) { return editorEntry(*reader.api, c, i); })
                   .empty());
  reader.attach(source.link);
  ASSERT_EQ(reader.api->sync(true, true, nullptr, nullptr), memapi::kResultOk);
  source.link.settle();
  EXPECT_EQ(differences(sent, [&](char c, int i) { return editorEntry(*reader.api, c, i); }),
            std::vector<std::string>{});
  source.attach(source.link);
}

}  // namespace
