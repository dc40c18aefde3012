// A synchronisation over a cable that loses messages: a request whose answer does not come is
// sent once more, a second loss fails the run, and a run that fails or is cancelled leaves the
// editor's model as it was before the run (nothing of it sent to the console); a full run to the
// console ends with a request the console must answer, so that a console gone midway, or a lost
// last answer, is a failure the host hears of; a recall that succeeds empties the undo history.
// Every wait is shortened.
#include "sync_fixture.h"

#include "core/model_snapshot.h"

#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <QBuffer>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace synctest;
using Link = console::CConsoleLink;

using SyncRecoveryTest = hubtest::HubFixture;

// A snapshot put back: its values return and are shown as changed where they changed only, and
// the plug-in card data return too.
TEST_F(SyncRecoveryTest, ASnapshotPutBackShowsWhatItChanged) {
  hubtest::TestMemAPI api;
  api.pluginEffectCardData() = "card";
  const long old = api.getIndParam(mem::kInputFader, mem::kFader, 5, 0);
  TModelSnapshot before(api);
  ASSERT_EQ(api.setIndParam(mem::kInputFader, mem::kFader, 5, old + 300, api.dirtyAllFlags(),
                            kPostNone),
            0);
  api.pluginEffectCardData() = "other";
  // The marks of the change are taken, as the change dispatch takes them.
  (void)api.getIndParamDirty(mem::kInputFader, mem::kFader, 5, api.lcdFlags(), 1);
  ASSERT_TRUE(before.restore());
  EXPECT_EQ(api.getIndParam(mem::kInputFader, mem::kFader, 5, 0), old);
  EXPECT_EQ(api.pluginEffectCardData(), "card");
  EXPECT_TRUE(api.getIndParamDirty(mem::kInputFader, mem::kFader, 5, api.lcdFlags(), 0));
  EXPECT_FALSE(api.getIndParamDirty(mem::kInputFader, mem::kFader, 6, api.lcdFlags(), 0));
}

// A model that can no longer take the snapshot (it has grown since) is left as it is.
TEST_F(SyncRecoveryTest, ASnapshotTheModelCanNoLongerTakeChangesNothing) {
  hubtest::TestMemAPI api;
  api.pluginEffectCardData() = "card";
  const long old = api.getIndParam(mem::kInputFader, mem::kFader, 5, 0);
  TModelSnapshot before(api);
  ASSERT_EQ(
      api.setIndParam(mem::kInputFader, mem::kFader, 5, old + 300, api.dirtyAllFlags(), kPostNone),
      0);
  api.pluginEffectCardData() = "other";
  api.setDocumentDirty(true);
  mem::CMixerMemory& mixer = *api.mixerMemory();
  ASSERT_NE(mixer.AllocateMemoryCommon(mem::CMixerMemory::kPoolCapacity[0], mem::kAllocBytes, 0),
            nullptr);
  EXPECT_FALSE(before.restore());
  EXPECT_EQ(api.getIndParam(mem::kInputFader, mem::kFader, 5, 0), old + 300);
  EXPECT_EQ(api.pluginEffectCardData(), "other");
  EXPECT_TRUE(api.documentDirty());
}

// Every value of every element and every entry a document carries: the editor's model.
Bytes modelImage(LinkAPI& api) {
  Bytes image;
  {
    QMutexLocker guard(&api.modelLock());
    const mem::CMixerMemory& mixer = *api.mixerMemory();
    for (uint32_t e = 0; e < mixer.GetNumElements(); ++e) {
      const mem::CElement* element = mixer.GetElement(e);
      for (uint32_t p = 0; p < element->GetNumParams(); ++p)
        for (uint32_t c = 0; c < element->GetNumChannels(); ++c) {
          const int32_t v = element->GetIndParam(c, p);
          for (int shift = 24; shift >= 0; shift -= 8) image.push_back(uint8_t(v >> shift));
        }
    }
  }
  forEachDocumentEntry([&](char letter, int i) {
    const Bytes entry = editorEntry(api, letter, i);
    image.push_back(uint8_t(entry.size() >> 8));
    image.push_back(uint8_t(entry.size()));
    image.insert(image.end(), entry.begin(), entry.end());
  });
  const QByteArray card = api.pluginEffectCardData();
  image.insert(image.end(), card.begin(), card.end());
  return image;
}

// The console's messages that a fault strikes: those of a kind (and entry), the first `count`
// of them only (0: all).
Link::Faults dropping(std::function<bool(const memapi::ParsedSysex&)> kind, int count) {
  Link::Faults faults;
  faults.dropEvery = 1;
  auto left = std::make_shared<std::atomic<int>>(count);
  faults.selects = [kind = std::move(kind), left, count](std::span<const uint8_t> m) {
    const auto parsed = memapi::parseSysex(m, 0);
    if (!parsed || !kind(*parsed)) return false;
    return count == 0 || left->fetch_sub(1) > 0;
  };
  return faults;
}

bool dumpOf(const memapi::ParsedSysex& m, char letter, int index) {
  const auto* dump = std::get_if<memapi::BulkDumpMsg>(&m);
  return dump && dump->category == letter && dump->index == index;
}
bool changeOf(const memapi::ParsedSysex& m, int global) {
  const auto* change = std::get_if<memapi::ParamChangeMsg>(&m);
  return change && change->global == global;
}

int timesWritten(const std::vector<std::string>& sent, const std::string& what) {
  return int(std::count(sent.begin(), sent.end(), what));
}

// The editor filled, its document clean and nothing of the filling marked.
void fillAtRest(LinkAPI& api, unsigned seed) {
  fillEditor(api, seed, 100);
  QMutexLocker guard(&api.modelLock());
  for (int g = 0; g < api.getNumElements(); ++g)
    (void)api.element(g).ResetAllParamDirty(uint32_t(api.dirtyAllFlags()));
  api.InitDocument();
}

TEST_F(SyncRecoveryTest, OneLostAnswerIsAskedForOnceMoreAndTheRecallSucceeds) {
  struct Case {
    const char* lost;
    std::function<bool(const memapi::ParsedSysex&)> kind;
    std::string request;  // the request sent twice
  };
  const Case cases[] = {
      {"the dump of an EQ slot", [](const auto& m) { return dumpOf(m, 'Q', 41); }, "bulk Q 41"},
      {"the dump of the current scene", [](const auto& m) { return dumpOf(m, 'm', 256); },
       "bulk m 256"},
      {"the scene index table",
       [](const auto& m) { return std::holds_alternative<memapi::IndexTableMsg>(m); },
       "index table request m"},
      {"a reply of the prologue", [](const auto& m) { return changeOf(m, mem::kSetupMIDIRx); },
       "request"},
  };
  const TShortDurations durations(200);
  for (const Case& c : cases) {
    EditorOnCable editor;
    fillEditor(*editor.api, 7, 100);
    fillConsole(editor.link, 8, 100);
    editor.link.setFaults(Link::Direction::kToEditor, dropping(c.kind, 1));
    TRecordingProgress progress;
    EXPECT_EQ(editor.api->sync(true, true, &progress, nullptr), memapi::kResultOk) << c.lost;
    EXPECT_TRUE(progress.aborts.empty()) << c.lost;
    EXPECT_EQ(editor.link.counts(Link::Direction::kToEditor).lost, 1u) << c.lost;
    const std::vector<std::string> sent = describeAll(editor.transport->messages());
    if (c.request != "request") {
      EXPECT_EQ(timesWritten(sent, c.request), 2) << c.lost;
    }
    EXPECT_EQ(editorEntry(*editor.api, 'Q', 41), consoleEntry(editor.link, 'Q', 41)) << c.lost;
    EXPECT_EQ(editorEntry(*editor.api, 'm', 256), consoleEntry(editor.link, 'm', 256)) << c.lost;
  }
}

// A failed or cancelled recall from the console leaves the model as it was: the entries fetched
// before the failure are the editor's again, the undo history stays, and nothing goes to the
// console for it.
TEST_F(SyncRecoveryTest, AFailedOrCancelledRecallLeavesTheModelAsItWas) {
  struct Case {
    const char* what;
    bool cancel;
    long result;
  };
  const Case cases[] = {
      {"two answers to one request lost", false, memapi::kResultNoReply},
      {"cancelled midway", true, memapi::kResultCancelled},
  };
  const TShortDurations durations(200);
  for (const Case& c : cases) {
    EditorOnCable editor;
    fillAtRest(*editor.api, 7);
    fillConsole(editor.link, 8, 100);
    ASSERT_EQ(editor.api->pushUndoObject(new QBuffer, true, true, false), 1) << c.what;
    const Bytes before = modelImage(*editor.api);
    ASSERT_NE(editorEntry(*editor.api, 'm', 2), consoleEntry(editor.link, 'm', 2));
    // The scenes, the EQ slots and more come first; the gate library's first slot ends it.
    std::atomic<bool> once{false};
    if (c.cancel) {
      editor.transport->setHook([&](const Bytes& m) {
        if (describe(m) == "bulk G 5" && !once.exchange(true))
          editor.api->terminateBulkTask(memapi::kResultCancelled);
      });
    } else {
      editor.link.setFaults(Link::Direction::kToEditor,
                            dropping([](const auto& m) { return dumpOf(m, 'G', 5); }, 0));
    }
    TRecordingProgress progress;
    EXPECT_EQ(editor.api->syncPcWithConsole(true, &progress, nullptr), c.result) << c.what;
    const size_t written = editor.transport->messages().size();
    if (!c.cancel) {
      EXPECT_EQ(progress.aborts, std::vector<long>{c.result}) << c.what;
    }
    EXPECT_EQ(modelImage(*editor.api), before) << c.what;
    EXPECT_FALSE(editor.api->documentDirty()) << c.what;
    hubtest::runPosted();
    EXPECT_EQ(editor.api->undoData()->size(), 1u) << c.what << ": the undo history stays";
    // The windows are told of the values put back; the console hears nothing of it.
    EXPECT_FALSE(editor.api->anythingToSend()) << c.what;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(editor.transport->messages().size(), written) << c.what;

    // The same recall without the fault succeeds and takes everything.
    editor.transport->setHook({});
    editor.link.setFaults(Link::Direction::kToEditor, {});
    EXPECT_EQ(editor.api->syncPcWithConsole(true, nullptr, nullptr), memapi::kResultOk);
    EXPECT_EQ(editorEntry(*editor.api, 'm', 2), consoleEntry(editor.link, 'm', 2)) << c.what;
    hubtest::runPosted();
    EXPECT_TRUE(editor.api->undoData()->empty()) << c.what;
  }
}

// A recall that succeeds leaves a model the undo history was not made on: the history goes, also
// when nothing the recall brought (the sampling rate among it) differs from the editor's.
TEST_F(SyncRecoveryTest, ASuccessfulRecallEmptiesTheUndoHistory) {
  const TShortDurations durations;
  for (TSyncSelection* selection : {static_cast<TSyncSelection*>(nullptr), new TSyncSelection}) {
    SCOPED_TRACE(selection ? "one entry" : "everything");
    if (selection) (*selection)[QChar('Q')][41] = true;
    EditorOnCable editor;
    hubtest::runPosted();
    ASSERT_EQ(editor.api->pushUndoObject(new QBuffer, true, true, false), 1);
    EXPECT_EQ(editor.api->syncPcWithConsole(true, nullptr, selection), memapi::kResultOk);
    hubtest::runPosted();
    EXPECT_TRUE(editor.api->undoData()->empty());
  }
}

TEST_F(SyncRecoveryTest, DataToConsoleFailsWhenTheConsoleDoesNotAnswerAtItsEnd) {
  struct Case {
    const char* what;
    bool goneMidway;
    bool closingAnswerLost;
    long result;
  };
  const Case cases[] = {
      {"the console answers", false, false, memapi::kResultOk},
      {"the console gone midway", true, false, memapi::kResultNoReply},
      {"the closing answer lost", false, true, memapi::kResultNoReply},
  };
  const TShortDurations durations(200);
  for (const Case& c : cases) {
    EditorOnCable editor;
    fillAtRest(*editor.api, 7);
    const Bytes before = modelImage(*editor.api);
    std::atomic<int> dumps{0};
    auto epilogue = std::make_shared<std::atomic<bool>>(false);
    editor.transport->setHook([&, epilogue](const Bytes& m) {
      if (c.goneMidway && isBulkDump(m) && ++dumps == 100) editor.link.setPresent(false);
      if (describe(m) == "change") *epilogue = true;
    });
    // The closing request asks for the sampling rate, as the prologue did first: only the
    // answers after the epilogue began are lost.
    if (c.closingAnswerLost)
      editor.link.setFaults(
          Link::Direction::kToEditor,
          dropping(
              [epilogue](const auto& m) { return *epilogue && changeOf(m, mem::kBackupCurrentFs); },
              0));
    TRecordingProgress progress;
    EXPECT_EQ(editor.api->syncConsoleWithPc(true, &progress, nullptr), c.result) << c.what;
    const std::vector<std::string> sent = describeAll(editor.transport->messages());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "request") << c.what << ": the run ends with a question";
    if (c.result == memapi::kResultOk) {
      EXPECT_TRUE(progress.aborts.empty());
      EXPECT_EQ(progress.reports.back().progress, progress.reports.back().total);
      editor.link.settle();
      EXPECT_EQ(consoleEntry(editor.link, 'm', 2), editorEntry(*editor.api, 'm', 2));
    } else {
      EXPECT_EQ(progress.aborts, std::vector<long>{c.result}) << c.what;
      EXPECT_EQ(timesWritten(std::vector<std::string>(sent.end() - 2, sent.end()), "request"), 2)
          << c.what << ": the closing request was sent once more";
      // What the prologue read from the console is taken back with the rest of the run.
      EXPECT_EQ(modelImage(*editor.api), before) << c.what;
    }
    editor.transport->setHook({});
  }
}

// Each request of the prologue, the epilogue and the entries fails the run through the same
// path: the host's progress handler hears of it.
TEST_F(SyncRecoveryTest, AFailedOpeningOrClosingRequestIsToldToTheHost) {
  struct Case {
    const char* what;
    std::function<bool(const memapi::ParsedSysex&)> kind;
  };
  const Case cases[] = {
      {"the prologue's first answer",
       [](const auto& m) { return changeOf(m, mem::kBackupCurrentFs); }},
      {"the epilogue's last answer",
       [](const auto& m) {
         return changeOf(m, mem::kBackupMemoryScene) &&
                std::get<memapi::ParamChangeMsg>(m).address.param == 2;
       }},
  };
  const TShortDurations durations(200);
  for (const Case& c : cases) {
    EditorOnCable editor;
    editor.link.setFaults(Link::Direction::kToEditor, dropping(c.kind, 0));
    TRecordingProgress progress;
    EXPECT_EQ(editor.api->sync(true, true, &progress, nullptr), memapi::kResultNoReply) << c.what;
    EXPECT_EQ(progress.aborts, std::vector<long>{memapi::kResultNoReply}) << c.what;
  }
}

// An index table that the editor cannot take answers its request at once, with a failure.
TEST_F(SyncRecoveryTest, ARefusedIndexTableFailsTheRecallAtOnce) {
  const TShortDurations durations(3000);
  EditorOnCable editor;
  Link::Faults cut;
  cut.truncateEvery = 1;
  cut.truncateTo = 40;
  cut.selects = [](std::span<const uint8_t> m) {
    const auto p = memapi::parseSysex(m, 0);
    return p && std::holds_alternative<memapi::IndexTableMsg>(*p);
  };
  editor.link.setFaults(Link::Direction::kToEditor, cut);
  TRecordingProgress progress;
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(editor.api->sync(true, true, &progress, nullptr), memapi::kResultFailure);
  EXPECT_LT(clock.elapsed(), 2500) << "no wait for a time-out";
  EXPECT_EQ(progress.aborts, std::vector<long>{static_cast<std::int32_t>(memapi::kResultFailure)});
}

}  // namespace
