// The synchronisations the module starts itself, on the GUI thread: the re-synchronisation
// dialog and its warnings, the progress dialog with its coalesced reports and its cancel, the
// queueing of a synchronisation asked for while one runs, the deferred fetch of group stores,
// one channel's settings, and the memory API destroyed while its progress dialog runs.
#include "sync_fixture.h"

#include "bulk/bulk_task_thread.h"
#include "sync/progress_handler.h"
#include "sync/sync_failure.h"

#include <guiserver/marshall_event.h>

#include <memapi/editor_windows.h>
#include <memapi/notifiers.h>
#include <memapi/prompter.h>

#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <utility>

namespace {

using namespace synctest;

using SyncFlowTest = hubtest::HubFixture;

TScriptedPrompter& scriptedPrompter(TMemAPIBasic& api) {
  auto prompter = std::make_unique<TScriptedPrompter>();
  TScriptedPrompter& out = *prompter;
  api.setPrompter(std::move(prompter));
  return out;
}

TSyncSelection* one(char letter, int index) {
  auto* selection = new TSyncSelection;
  (*selection)[QChar(letter)][index] = true;
  return selection;
}

std::vector<unsigned short> utf16(const char* text) {
  std::vector<unsigned short> out;
  for (const char* c = text; *c; ++c) out.push_back(static_cast<unsigned char>(*c));
  out.push_back(0);
  return out;
}

// Counts the calls marshalled to the GUI thread that are delivered while it lives.
class TCallCounter : public QObject {
 public:
  TCallCounter() { QCoreApplication::instance()->installEventFilter(this); }
  ~TCallCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (TMarshallEvent::isMarshallType(e->type())) ++count;
    return false;
  }
  int count = 0;
};

TEST_F(SyncFlowTest, ProgressFromTheWorkerShowsOnlyTheLatestReport) {
  hubtest::TestMemAPI api;
  PrivateIMPClientProgressHandler dialog(&api, nullptr);
  auto* bar = dialog.findChild<QProgressBar*>();
  ASSERT_NE(bar, nullptr);
  QSignalSpy shown(bar, &QProgressBar::valueChanged);
  auto* button = dialog.findChild<QPushButton*>();
  ASSERT_NE(button, nullptr);
  hubtest::runPosted();
  std::thread([&] {
    auto text = utf16("EQ Library");
    for (int p : {10, 20, 30}) (void)dialog.MPProgress(nullptr, p, 100, text.data());
  }).join();
  EXPECT_EQ(dialog.lastProgress(), PrivateIMPClientProgressHandler::kNoProgress);
  // The reports waiting for the GUI thread are one call there, not one each.
  TCallCounter calls;
  hubtest::runPosted();
  EXPECT_EQ(calls.count, 1);
  EXPECT_EQ(shown.count(), 1);
  EXPECT_EQ(dialog.value(), 30);
  EXPECT_EQ(dialog.maximum(), 100);
  EXPECT_EQ(dialog.labelText(), "EQ Library");
  EXPECT_EQ(button->text(), "Cancel") << "done only at the total";

  // A report of the progress already shown changes neither the bar nor the total.
  (void)dialog.MPProgress(nullptr, 30, 200, nullptr);
  EXPECT_EQ(shown.count(), 1);
  EXPECT_EQ(dialog.maximum(), 100);

  // A report past its total moves nothing.
  (void)dialog.MPProgress(nullptr, 150, 80, nullptr);
  EXPECT_EQ(dialog.lastProgress(), 30);
  EXPECT_EQ(dialog.maximum(), 100);

  (void)dialog.MPProgress(nullptr, 100, 100, nullptr);
  EXPECT_EQ(button->text(), "Done");
}

// A cancelled dialog stays as it was: a report still on its way moves nothing, and a run that
// reports to it, also one begun after the cancel, is stopped.
TEST_F(SyncFlowTest, ACancelledDialogMovesNoMoreAndStopsTheRunThatReportsToIt) {
  const TShortDurations durations(60000);
  EditorOnCable editor;
  editor.link.setSilent(true);
  PrivateIMPClientProgressHandler dialog(editor.api.get(), nullptr);
  (void)dialog.MPProgress(nullptr, 10, 100, nullptr);
  auto* cancel = dialog.findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  const int valueAfterCancel = dialog.value();
  auto running = std::async(std::launch::async,
                            [&] { return editor.api->sync(true, true, nullptr, nullptr); });
  ASSERT_TRUE(editor.transport->waitFor([](const Bytes&) { return true; }));
  (void)dialog.MPProgress(nullptr, 50, 100, nullptr);
  EXPECT_EQ(dialog.lastProgress(), 10);
  EXPECT_EQ(dialog.value(), valueAfterCancel);
  const bool stopped = running.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  EXPECT_TRUE(stopped) << "the run goes on after a report to the cancelled dialog";
  if (!stopped) editor.api->terminateBulkTask(memapi::kResultCancelled);
  EXPECT_EQ(running.get(), memapi::kResultCancelled);
}

// The bulk receiver reports under the model lock. While the modal dialog moves its bar it runs
// the GUI thread's events, one of which takes the model lock: a report waiting meanwhile must
// not keep that lock from it.
TEST_F(SyncFlowTest, AReportUnderTheModelLockDoesNotWaitForTheDialogMovingItsBar) {
  hubtest::TestMemAPI api;
  PrivateIMPClientProgressHandler dialog(&api, nullptr);
  dialog.setMinimumDuration(0);
  dialog.setValue(0);
  (void)dialog.MPProgress(nullptr, 5, 100, nullptr);  // shows the dialog
  std::thread reporter;
  bool modelLockTaken = false;
  QTimer::singleShot(0, &dialog, [&] {
    std::promise<void> holding;
    reporter = std::thread([&] {
      QMutexLocker model(&api.modelLock());
      holding.set_value();
      (void)dialog.MPProgress(nullptr, 20, 100, nullptr);
    });
    holding.get_future().wait();
    modelLockTaken = api.modelLock().tryLock(5000);
    if (modelLockTaken) api.modelLock().unlock();
  });
  (void)dialog.MPProgress(nullptr, 10, 100, nullptr);
  ASSERT_TRUE(reporter.joinable()) << "the dialog ran no events while it moved";
  if (reporter.joinable()) reporter.join();
  EXPECT_TRUE(modelLockTaken);
  hubtest::runPosted();
  EXPECT_EQ(dialog.value(), 20);
}

TEST_F(SyncFlowTest, TheBulkThreadCountsItsStepsAndReportsThemWithTheStatusText) {
  hubtest::TestMemAPI api;
  TRecordingProgress progress;
  TBulkTaskThread bulk(nullptr, true, *api.libMapper(false), api, &progress, true);
  bulk.incProgressTotal(4);
  bulk.incProgressValue(1);
  bulk.setProgressText(QString(TBulkTaskThread::kMaxProgressText, QLatin1Char('x')));
  bulk.incProgressValue(2);
  EXPECT_EQ(bulk.progressTotal(), 4);
  EXPECT_EQ(bulk.progressValue(), 3);
  bulk.setProgressText(QString(TBulkTaskThread::kMaxProgressText + 1, QLatin1Char('x')));
  bulk.updateTimer();
  ASSERT_EQ(progress.reports.size(), 3u);
  EXPECT_EQ(progress.reports[0].text, "") << "no text";
  EXPECT_EQ(progress.reports[1].text.size(), TBulkTaskThread::kMaxProgressText);
  EXPECT_EQ(progress.reports[2].text, "") << "a text too long for the handler";
  EXPECT_EQ(progress.reports[1].progress, 3);
  EXPECT_EQ(progress.reports[1].total, 4);
  // A cancelled run reports nothing more.
  EXPECT_TRUE(bulk.terminate(memapi::kResultCancelled));
  EXPECT_FALSE(bulk.terminate(memapi::kResultNoReply)) << "the first stop stays";
  bulk.incProgressValue(1);
  EXPECT_EQ(progress.reports.size(), 3u);
}

// The first error of a run is the one it ends with; a stop for an error counts as stopped.
TEST_F(SyncFlowTest, TheBulkThreadKeepsItsFirstError) {
  hubtest::TestMemAPI api;
  TRecordingProgress progress;
  TBulkTaskThread bulk(nullptr, true, *api.libMapper(false), api, &progress, true);
  EXPECT_FALSE(bulk.stopped());
  bulk.setError(0);
  EXPECT_EQ(bulk.error(), 0);
  bulk.incProgressValue(1);
  EXPECT_EQ(progress.reports.size(), 1u);
  bulk.setError(memapi::kResultNoReply);
  bulk.setError(memapi::kResultFailure);
  EXPECT_EQ(bulk.error(), memapi::kResultNoReply);
  EXPECT_TRUE(bulk.stopped());
  // A run that failed reports no more progress.
  bulk.incProgressValue(1);
  EXPECT_EQ(progress.reports.size(), 1u);
}

// A patch editor that counts how often it is filled anew.
class CountingPatchEditor : public QWidget, public IEditorWindow {
 public:
  void postInitialize(TMemAPIBasic&) override { ++filled; }
  int filled = 0;
};

TEST_F(SyncFlowTest, TheResynchronisationDialogRunsTheChosenSyncAndWarnsWhenItFails) {
  struct Case {
    const char* what;
    bool accepted;
    int direction;
    bool silent;
    std::vector<std::string> warnings;
    bool cancelled = false;  // the progress dialog's cancel pressed once the first request went
  };
  const std::string cables = "Synchronization failed.\n\nPlease ensure that your cables are "
                             "connected.";
  const Case cases[] = {
      {"console to PC", true, 0, false, {}},         {"PC to console", true, 1, false, {}},
      {"a silent console", true, 0, true, {cables}}, {"the dialog cancelled", false, 0, false, {}},
      {"no direction chosen", true, -1, false, {}},  {"the run cancelled", true, 0, true, {}, true},
  };
  for (const Case& c : cases) {
    const TShortDurations durations(c.cancelled ? 60000 : 200);
    EditorOnCable editor;
    editor.link.setSilent(c.silent);
    CountingPatchEditor patch;
    editor.api->m_patchEditor = &patch;
    TScriptedPrompter& prompter = scriptedPrompter(*editor.api);
    prompter.answerSynchronization({c.accepted, c.direction, false});
    if (c.cancelled) {
      prompter.onProgress([&](QProgressDialog& dialog) {
        ASSERT_TRUE(editor.transport->waitFor([](const Bytes&) { return true; }));
        if (auto* cancel = dialog.findChild<QPushButton*>()) cancel->click();
      });
    }
    editor.api->askUser2sync();
    // The patch editor shows what a synchronisation brought, and only then.
    EXPECT_EQ(patch.filled, c.accepted && c.direction >= 0 && !c.silent ? 1 : 0) << c.what;
    ASSERT_EQ(prompter.syncQuestions().size(), 1u) << c.what;
    EXPECT_EQ(prompter.syncQuestions()[0], editor.api->componentName() + " - Synchronization");
    std::vector<std::string> warnings;
    for (const auto& q : prompter.questions()) {
      EXPECT_EQ(q.caption, editor.api->componentName() + " - Synchronization");
      warnings.push_back(q.text.toStdString());
    }
    EXPECT_EQ(warnings, c.warnings) << c.what;
    const bool ran = c.accepted && c.direction >= 0;
    EXPECT_EQ(prompter.progressRuns(), ran ? 1 : 0) << c.what;
    EXPECT_EQ(editor.transport->messages().empty(), !ran) << c.what;
    // Only PC to console sends the editor's entries.
    const std::vector<Bytes> sent = editor.transport->messages();
    EXPECT_EQ(std::any_of(sent.begin(), sent.end(), isBulkDump), ran && c.direction == 1)
        << c.what;
    EXPECT_EQ(editor.api->syncDialogCount(), 0) << c.what;
    EXPECT_EQ(editor.api->modalDialogCount(), 0) << c.what;
  }
}

// What the re-synchronisation tells the user after each result: nothing for success or a
// cancel, the automix text when the console lacks automix memory, else the cables text.
TEST_F(SyncFlowTest, EachResultGivesItsWarning) {
  const QString cables = "Synchronization failed.\n\nPlease ensure that your cables are connected.";
  const QString automix =
      "Synchronization failed.\n\nNot enough Automix memory is available on the console.\n"
      "Please clear some Automix data in the Library window and try again.";
  const struct {
    long result;
    QString text;
  } cases[] = {{memapi::kResultOk, {}},           {memapi::kResultCancelled, {}},
               {mem::kNotEnoughMemory, automix},  {memapi::kResultFailure, cables},
               {memapi::kResultNoReply, cables},  {memapi::kResultUnexpected, cables},
               {-1, cables}};
  for (const auto& c : cases)
    EXPECT_EQ(memapi::syncFailureText(c.result), c.text) << c.result;
}

// A prompter whose synchronisation dialog asks for the dialog again while it is open.
class ReenteringPrompter : public TScriptedPrompter {
 public:
  explicit ReenteringPrompter(TMemAPIBasic& api) : m_api(api) {}
  SyncChoice askSynchronization(QWidget* parent, const QString& caption) override {
    if (syncQuestions().empty()) m_api.askUser2sync();
    return TScriptedPrompter::askSynchronization(parent, caption);
  }

 private:
  TMemAPIBasic& m_api;
};

TEST_F(SyncFlowTest, ASecondDialogWhileTheFirstIsOpenDoesNothing) {
  hubtest::TestMemAPI api;
  auto prompter = std::make_unique<ReenteringPrompter>(api);
  ReenteringPrompter& questions = *prompter;
  api.setPrompter(std::move(prompter));
  api.askUser2sync();
  EXPECT_EQ(questions.syncQuestions().size(), 1u);
  EXPECT_EQ(api.syncDialogCount(), 0);
}

TEST_F(SyncFlowTest, TheProgressDialogsCancelEndsTheSyncWith1223) {
  const TShortDurations durations(60000);
  EditorOnCable editor;
  editor.link.setSilent(true);
  TScriptedPrompter& prompter = scriptedPrompter(*editor.api);
  prompter.onProgress([](QProgressDialog& dialog) {
    QTimer::singleShot(50, &dialog, [&dialog] {
      if (auto* cancel = dialog.findChild<QPushButton*>()) cancel->click();
    });
  });
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(editor.api->spawnSyncJob(false, true, nullptr), memapi::kResultCancelled);
  EXPECT_LT(clock.elapsed(), 20000);
  EXPECT_FALSE(editor.api->bulkTaskRunning());
}

TEST_F(SyncFlowTest, ASyncAskedForWhileOneRunsIsQueuedAsAFetch) {
  const TShortDurations durations(60000);
  EditorOnCable editor;
  editor.link.setSilent(true);
  auto running = std::async(std::launch::async,
                            [&] { return editor.api->sync(true, true, nullptr, nullptr); });
  ASSERT_TRUE(editor.transport->waitFor([](const Bytes&) { return true; }));
  TScriptedPrompter& prompter = scriptedPrompter(*editor.api);
  EXPECT_EQ(editor.api->spawnSyncJob(false, true, one('Q', 41)), memapi::kResultFailure);
  EXPECT_EQ(editor.api->m_externStack.size(), 1u);
  // A transfer to the console is not turned into a fetch.
  EXPECT_EQ(editor.api->spawnSyncJob(true, true, one('H', 260)), memapi::kResultFailure);
  EXPECT_EQ(editor.api->m_externStack.size(), 1u);
  EXPECT_EQ(prompter.progressRuns(), 0);
  editor.api->terminateBulkTask(memapi::kResultCancelled);
  EXPECT_EQ(running.get(), memapi::kResultCancelled);
}

// The dialog's synchronisation lasts until its dialog has closed: a fetch asked for after the
// run itself ended, while the dialog is still up, is queued too.
TEST_F(SyncFlowTest, ASyncAskedForWhileTheDialogsRunEndsIsQueuedAsAFetch) {
  const TShortDurations durations(5000, 60000);
  EditorOnCable editor;
  TScriptedPrompter& prompter = scriptedPrompter(*editor.api);
  long second = 0;
  bool asked = false;
  prompter.onProgress([&](QProgressDialog&) {
    if (std::exchange(asked, true)) return;
    ASSERT_TRUE(editor.transport->waitFor(isBulkRequest));
    for (int i = 0; i < 500 && editor.api->bulkTaskRunning(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(editor.api->bulkTaskRunning());
    second = editor.api->spawnSyncJob(false, true, one('Q', 42));
  });
  EXPECT_EQ(editor.api->spawnSyncJob(false, true, one('Q', 41)), memapi::kResultOk);
  EXPECT_EQ(second, memapi::kResultFailure);
  EXPECT_EQ(prompter.progressRuns(), 1);
  ASSERT_EQ(editor.api->m_externStack.size(), 1u);
  EXPECT_TRUE(editor.api->m_externStack.back()->value(QChar('Q')).value(42));
}

// The user's cancel stands even where it came as the run itself ended: the synchronisation is
// reported cancelled.
TEST_F(SyncFlowTest, ACancelPressedAsTheRunEndsReportsTheSyncCancelled) {
  const TShortDurations durations(5000, 60000);
  EditorOnCable editor;
  TScriptedPrompter& prompter = scriptedPrompter(*editor.api);
  prompter.onProgress([&](QProgressDialog& dialog) {
    ASSERT_TRUE(editor.transport->waitFor(isBulkRequest));
    for (int i = 0; i < 500 && editor.api->bulkTaskRunning(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(editor.api->bulkTaskRunning());
    if (auto* cancel = dialog.findChild<QPushButton*>()) cancel->click();
  });
  EXPECT_EQ(editor.api->spawnSyncJob(false, true, one('Q', 41)), memapi::kResultCancelled);
  EXPECT_EQ(prompter.progressRuns(), 1);
}

// A send to the console that failed puts the windows back to the model as the run found it; one
// that succeeded changed nothing of the model and leaves the windows alone.
TEST_F(SyncFlowTest, OnlyAFailedSendRefreshesTheWindows) {
  const TShortDurations durations(200);
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "failed" : "sent");
    EditorOnCable editor;
    QMainWindow page;
    auto* area = new QMdiArea;
    page.setCentralWidget(area);
    editor.api->assignContext(area);
    auto* window = new QWidget;
    area->addSubWindow(window);
    page.show();
    CSimpleNotifier* fader = CSimpleNotifier::Create(*editor.api, window,
                                                     QStringLiteral("FEkInputFader/kFader"), 2,
                                                     nullptr);
    hubtest::runPosted();
    QSignalSpy shown(fader, &CSimpleNotifier::valueChanged);
    // The model changed underneath, with nothing told.
    const long now = editor.api->getIndParam(mem::kInputFader, mem::kFader, 2, 0);
    ASSERT_EQ(editor.api->mixerMemory()->GetElement(mem::kInputFader)
                  ->SetIndParamCoreComp(2, mem::kFader, int32_t(now + 7), false),
              0);
    editor.transport->setAccepting(!fails);
    EXPECT_EQ(editor.api->syncConsoleWithPc(true, nullptr, one('Q', 41)),
              fails ? memapi::kResultFailure : memapi::kResultOk);
    hubtest::runPosted();
    EXPECT_EQ(shown.count(), fails ? 1 : 0);
    editor.api->assignContext(nullptr);
  }
}

// Once termination has begun, nothing more is queued for a fetch, and no synchronisation begins.
TEST_F(SyncFlowTest, NoSelectionIsQueuedNorASyncBegunOnceTerminationHasBegun) {
  hubtest::TestMemAPI api;
  TScriptedPrompter& prompter = scriptedPrompter(api);
  api.requestTermination();
  api.pushSelectiveDesc(one('Q', 41));
  EXPECT_TRUE(api.m_externStack.empty());
  EXPECT_EQ(api.spawnSyncJob(false, true, one('Q', 41)), memapi::kResultCancelled);
  EXPECT_EQ(prompter.progressRuns(), 0);
  EXPECT_TRUE(api.m_externStack.empty());
  // Nor does a group store join the selection queued before.
  hubtest::TestMemAPI queued;
  queued.pushSelectiveDesc(one('Q', 41));
  queued.requestTermination();
  queued.pushSelectiveGroupElement(memapi::kLibEQ, 50);
  ASSERT_EQ(queued.m_externStack.size(), 1u);
  EXPECT_FALSE(queued.m_externStack.back()->value(QChar('Q')).contains(50));
}

// A group store gathers into the newest queued selection, which is fetched first.
TEST_F(SyncFlowTest, AGroupStoreGathersIntoTheNewestQueuedSelection) {
  const TShortDurations durations(5000, 60000);
  hubtest::TestMemAPI api;
  api.pushSelectiveDesc(one('Q', 41));
  api.pushSelectiveDesc(one('Q', 42));
  api.pushSelectiveGroupElement(memapi::kLibEQ, 50);
  ASSERT_EQ(api.m_externStack.size(), 2u);
  EXPECT_TRUE(api.m_externStack.back()->value(QChar('Q')).value(50));
  EXPECT_TRUE(api.m_externStack.back()->value(QChar('Q')).value(42));
  EXPECT_FALSE(api.m_externStack.front()->value(QChar('Q')).value(50));
}

TEST_F(SyncFlowTest, TheNewestQueuedSelectionIsFetchedFirstAndTheOlderStays) {
  const TShortDurations durations(5000, 60000);
  EditorOnCable editor;
  editor.api->pushSelectiveDesc(one('Q', 41));
  editor.api->pushSelectiveDesc(one('Q', 42));
  hubtest::runPosted();
  editor.api->m_externTimer->stop();
  editor.api->externStoreProcess();
  EXPECT_TRUE(editor.api->m_externTimer->isActive()) << "the older one follows after the delay";
  std::vector<std::string> fetched;
  for (const std::string& d : describeAll(editor.transport->messages()))
    if (d.rfind("bulk", 0) == 0) fetched.push_back(d);
  EXPECT_EQ(fetched, std::vector<std::string>{"bulk Q 42"});
  ASSERT_EQ(editor.api->m_externStack.size(), 1u);
  EXPECT_TRUE(editor.api->m_externStack.back()->value(QChar('Q')).value(41));
}

TEST_F(SyncFlowTest, GroupStoresWithinTheDelayAreFetchedOnceAfterTheLast) {
  const int delay = 300;
  const TShortDurations durations(5000, delay);
  EditorOnCable editor;
  TScriptedPrompter& prompter = scriptedPrompter(*editor.api);
  Clock::time_point lastStore;
  for (int slot : {41, 42, 43}) {
    editor.link.withConsole([&](console::CConsoleSim& c) {
      (void)c.setParam(mem::kInputEQ, mem::kEQHiG, 2, -slot);
      EXPECT_EQ(c.store(memapi::kLibEQ, uint16_t(slot), 0, 2, true), mem::kOk);
    });
    lastStore = Clock::now();
    hubtest::runUntil([] { return false; }, 100);
  }
  const auto fetched = [&] {
    std::vector<std::string> out;
    for (const std::string& d : describeAll(editor.transport->messages()))
      if (d.rfind("bulk", 0) == 0) out.push_back(d);
    return out;
  };
  ASSERT_TRUE(hubtest::runUntil([&] { return fetched().size() >= 3; }, 5000));
  hubtest::runUntil([] { return false; }, 100);
  EXPECT_EQ(fetched(), (std::vector<std::string>{"bulk Q 41", "bulk Q 42", "bulk Q 43"}));
  EXPECT_EQ(prompter.progressRuns(), 1) << "one synchronisation";
  for (const auto& w : editor.transport->written()) {
    if (describe(w.bytes) == "bulk Q 41") {
      EXPECT_GE(w.at - lastStore, std::chrono::milliseconds(delay * 9 / 10));
    }
  }
  editor.link.settle();
  for (int slot : {41, 42, 43})
    EXPECT_EQ(editorEntry(*editor.api, 'Q', slot), consoleEntry(editor.link, 'Q', slot)) << slot;
}

TEST_F(SyncFlowTest, OneChannelsSettingsTravelAsOneEntry) {
  struct Case {
    int library;
    unsigned short module, channel;
    bool second;
    int index;
  };
  const Case cases[] = {
      {1, 0, 4, false, 260},  {1, 4, 1, false, 769},  {1, 2, 3, true, 8707},
      {3, 9, 5, false, 261},  {6, 0, 2, true, 8450},  {0, 0, 0, false, 256},
      {0, 0, 0, true, 8448},  {7, 3, 3, false, 256},  {11, 0, 5, true, 256},
      {5, 0, 7, false, 263},  {5, 0, 7, true, 8455},  {4, 2, 3, false, 515},
      {4, 1, 0, true, 8576},  {4, 5, 1, false, 257},
  };
  hubtest::TestMemAPI api;
  for (const Case& c : cases)
    EXPECT_EQ(api.getIndexForCurrentDataBulk(c.library, c.module, c.channel, c.second), c.index)
        << c.library << " " << c.module << " " << c.channel << " " << c.second;

  const TShortDurations durations;
  EditorOnCable editor;
  EXPECT_EQ(editor.api->syncCurrentData(true, 1, 0, 4, false), memapi::kResultOk);
  EXPECT_EQ(describeAll(editor.transport->messages()),
            std::vector<std::string>{"dump H 260 0/0"});
}

TEST_F(SyncFlowTest, OffTheGuiThreadASyncRunsWithoutADialog) {
  const TShortDurations durations;
  EditorOnCable editor;
  fillConsole(editor.link, 4, 100);
  TScriptedPrompter& prompter = scriptedPrompter(*editor.api);
  auto run = std::async(std::launch::async,
                        [&] { return editor.api->selectiveSync(false, one('Q', 41)); });
  EXPECT_EQ(run.get(), memapi::kResultOk);
  EXPECT_EQ(prompter.progressRuns(), 0);
  editor.link.settle();
  EXPECT_EQ(editorEntry(*editor.api, 'Q', 41), consoleEntry(editor.link, 'Q', 41));
  EXPECT_FALSE(editorEntry(*editor.api, 'Q', 41).empty()) << "fetched, not sent";
  EXPECT_EQ(describeAll(editor.transport->messages()), std::vector<std::string>{"bulk Q 41"});
}

// A channel pasted while the console is there goes to it as one dump of the channel's settings.
TEST_F(SyncFlowTest, APastedChannelGoesToTheConsoleAsOneDump) {
  const TShortDurations durations;
  EditorOnCable editor;
  (void)scriptedPrompter(*editor.api);
  editor.api->setOnline(true);
  editor.api->m_hardOnline = true;  // the console is there
  ASSERT_EQ(editor.api->copyChannel(2), 0);
  editor.transport->clear();
  ASSERT_EQ(editor.api->pasteChannel(5), 0);
  EXPECT_EQ(describeAll(editor.transport->messages()), std::vector<std::string>{"dump H 261 0/0"});
}

TEST_F(SyncFlowTest, DestroyingTheMemoryAPIWhileItsProgressDialogRunsEndsTheSync) {
  const TShortDurations durations(60000);
  EditorOnCable editor;
  editor.link.setSilent(true);
  TScriptedPrompter& prompter = scriptedPrompter(*editor.api);
  prompter.onProgress([&editor](QProgressDialog&) {
    QTimer::singleShot(50, [&editor] {
      editor.link.setReceiver({});
      editor.api.reset();
    });
  });
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(editor.api->spawnSyncJob(false, true, nullptr), memapi::kResultCancelled);
  EXPECT_EQ(editor.api, nullptr);
  EXPECT_LT(clock.elapsed(), 20000);
  hubtest::runPosted();
}

}  // namespace
