// The dialog flows: pairing two neighbouring channels through the pairing dialog or the question
// that breaks a pair, the setup dialogs, the sound mode, the automix indicator in the host
// window's title and the coalesced channel-changed signal.
#include "window_fixture.h"

#include <memapi/editor_windows.h>
#include <memapi/notifiers.h>
#include <memapi/sysex_messages.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <QBuffer>
#include <QDialog>
#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

namespace {

// One address string listing five pair switches, for inputs, buses, AUXes, matrices and the stereo
// output. The compiler joins the two literals, so the semicolon that ends the first keeps the last
// switch separate.
const QString kPairSwitches = QStringLiteral(
    "FEkInputPair/kPair;08FEkBusPair/kPair;0CFEkAUXPair/kPair;08FEkMatrixPair/kPair;"
    "02FEkStereoPair/kPair");

// Runs each test with the pairing pause at zero. The durations are static in TMemAPIBasic and so
// outlive the test's own api, which is why they are saved before the change and put back
// afterwards.
class DialogFlowsTest : public windowtest::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    saved = TMemAPIBasic::durations();
    TMemAPIBasic::TDurations quick = saved;
    quick.pairingPause = 0;
    TMemAPIBasic::setDurations(quick);
  }
  void TearDown() override {
    TMemAPIBasic::setDurations(saved);
    WindowFixture::TearDown();
  }
  long fader(int channel) const { return api->getIndParam(mem::kInputFader, mem::kFader, channel, 0); }
  void setFader(int channel, long value) {
    ASSERT_EQ(api->setIndParam(mem::kInputFader, mem::kFader, channel, value,
                               api->dirtyAllWOmdFlags(), kPostNone),
              0);
  }
  // Reads the pair switch through a short-lived notifier: the address string is set first, then
  // the channel is chosen, and the value is 1 for a paired channel and 0 for an unpaired one.
  int paired(int channel) {
    CSimpleNotifier n(nullptr, nullptr);
    n.setNamedAddress(kPairSwitches);
    api->assignServerChannel(&n, channel);
    return n.getValue();
  }
  // The channel goes in twice, as the channel and as the value, because kinds 50 and 51 are name
  // tables indexed by the value.
  QString name(int channel, int kind) const {
    QString text;
    QPixmap picture;
    api->getDisplayStringForValue(channel, kind, text, picture, channel, 0);
    return text;
  }
  // An undo entry, so that a test sees whether the history was cleared.
  void fileUndo() {
    auto* entry = new QBuffer;
    entry->setData("x");
    (void)api->pushUndoObject(entry, true, true, false);
  }

  TMemAPIBasic::TDurations saved;
};

// "%2 -> %1" copies the right channel's settings to the left and pairs them; the history goes.
TEST_F(DialogFlowsTest, PairingCopiesTheChosenDirection) {
  setFader(4, 100);
  setFader(5, 600);
  ASSERT_EQ(paired(5), 0);
  // Without an entry here the closing check for an empty history could pass with nothing cleared.
  fileUndo();
  prompter->answerPairing(2);
  // The call starts from the right-hand channel, yet the question must name 4 before 5: the pair
  // begins at the even channel.
  api->doPairingDialog(5, page.get());
  ASSERT_EQ(prompter->pairingQuestions().size(), 1u);
  const auto& q = prompter->pairingQuestions()[0];
  EXPECT_EQ(q.first, name(4, 50));
  EXPECT_EQ(q.second, name(5, 50));
  EXPECT_FALSE(q.first.isEmpty());
  EXPECT_TRUE(q.caption.endsWith(" - Pairing..."));
  EXPECT_EQ(fader(4), 600) << "channel 5's settings on channel 4";
  EXPECT_EQ(paired(4), 1);
  EXPECT_EQ(paired(5), 1);
  EXPECT_TRUE(api->m_undoStack.empty());
}

// "Reset" pairs the two channels with the default settings on both.
TEST_F(DialogFlowsTest, PairingWithAReset) {
  // The default must differ from both 100 and 600, or the checks below could not tell a reset from
  // an untouched or copied fader.
  const long fallback = api->getIndParamDefault(mem::kInputFader, mem::kFader, 4);
  ASSERT_NE(fallback, 100);
  ASSERT_NE(fallback, 600);
  setFader(4, 100);
  setFader(5, 600);
  prompter->answerPairing(3);
  api->doPairingDialog(4, page.get());
  EXPECT_EQ(paired(4), 1);
  EXPECT_EQ(paired(5), 1);
  EXPECT_EQ(fader(4), fallback);
  EXPECT_EQ(fader(5), fallback);
}

// Five calls that must leave faders, pairing and history alone. The first two get as far as the
// question; the other three are turned down before it, as is the call from the worker, so two
// questions are counted.
TEST_F(DialogFlowsTest, PairingThatChangesNothing) {
  setFader(4, 100);
  setFader(5, 600);
  struct Case {
    const char* what;
    int channel;
    int answer;
  };
  const Case cases[] = {{"cancelled", 4, 0}, {"an unknown choice", 4, 7},
                        {"beyond the channels", 74, 1}, {"below them", -1, 1},
                        {"a channel without a pair switch", 60, 1}};
  for (const Case& c : cases) {
    fileUndo();
    const size_t entries = api->m_undoStack.size();
    prompter->answerPairing(c.answer);
    api->doPairingDialog(c.channel, page.get());
    EXPECT_EQ(fader(4), 100) << c.what;
    EXPECT_EQ(paired(4), 0) << c.what;
    EXPECT_EQ(api->m_undoStack.size(), entries) << c.what;
  }
  std::thread([&] { api->doPairingDialog(4, nullptr); }).join();
  EXPECT_EQ(prompter->pairingQuestions().size(), 2u)
      << "not from a worker, not beyond 0..73, not without a pair switch";
}

// While the inputs are paired the dialog names a pair of the second sixteen by its paired
// names.
TEST_F(DialogFlowsTest, PairedInputsAreNamedAsPairs) {
  mem::CElement* modes = api->mixerMemory()->GetElement(mem::kScenePairMode);
  ASSERT_EQ(modes->SetIndParamCoreComp(0, mem::kPairMode, 1, false), 0);
  // The two kinds must give different names for channel 20, otherwise the question would not show
  // which kind was used.
  ASSERT_NE(name(20, 51), name(20, 50));
  prompter->answerPairing(0);
  api->doPairingDialog(21, page.get());
  ASSERT_EQ(prompter->pairingQuestions().size(), 1u);
  EXPECT_EQ(prompter->pairingQuestions()[0].first, name(20, 51));
  EXPECT_EQ(prompter->pairingQuestions()[0].second, name(21, 51));
}

// A paired channel asks whether to break the pair, "No" being the default.
TEST_F(DialogFlowsTest, BreakingAPair) {
  prompter->answerPairing(1);
  api->doPairingDialog(6, page.get());
  ASSERT_EQ(paired(7), 1);
  // Answers are indexes into the button list, so 1 picks No and 0 picks Yes.
  prompter->answer(1);  // No
  api->doPairingDialog(7, page.get());
  ASSERT_EQ(prompter->questions().size(), 1u);
  EXPECT_EQ(prompter->questions()[0].buttons, (QStringList{"Yes", "No"}));
  EXPECT_TRUE(prompter->questions()[0].text.startsWith("Break Pair? ("));
  EXPECT_EQ(paired(6), 1);
  fileUndo();
  prompter->answer(0);  // Yes
  api->doPairingDialog(7, page.get());
  EXPECT_EQ(paired(6), 0);
  EXPECT_EQ(paired(7), 0);
  EXPECT_TRUE(api->m_undoStack.empty());
  EXPECT_EQ(prompter->pairingQuestions().size(), 1u) << "no pairing dialog for a break";
}

// The console set-up is recorded by the prompter; the system set-up runs a dialog from a
// registered factory, which counts its own execution. Both must leave the editor list empty.
TEST_F(DialogFlowsTest, TheSetupDialogs) {
  api->askUser2consoleSetup();
  EXPECT_EQ(prompter->dialogs(), (std::vector<QString>{"Sorvik;0"}));
  EXPECT_TRUE(api->m_editorList.isEmpty()) << "run and deleted";

  struct Setup : QDialog, ISystemSetupDialog {
    using QDialog::QDialog;
    void execute(IMIDIPortAccessor*) override { ++*runs; }
    int* runs = nullptr;
  };
  int runs = 0;
  memapi::registerEditorWindow("SystemSetup", [&runs](QWidget* parent, Qt::WindowFlags f) {
    auto* d = new Setup(parent, f);
    d->runs = &runs;
    return d;
  });
  api->askUser2systemSetup();
  // An empty factory replaces the lambda, which holds a reference to the local runs and must not
  // stay registered after this test.
  memapi::registerEditorWindow("SystemSetup", {});
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(api->m_editorList.isEmpty());
  EXPECT_FALSE(api->wexlnCommandsBlocked());
}

// Setting the mode already in force emits nothing, so two surround calls count as one change; the
// move to stereo makes the second.
TEST_F(DialogFlowsTest, TheSoundModeIsToldOncePerChange) {
  QSignalSpy changed(api.get(), &TMemAPIBasic::surroundModeChanged);
  QSignalSpy surround(api.get(), &TMemAPIBasic::surroundModeActivated);
  api->setSoundMode(kSoundSurround);
  api->setSoundMode(kSoundSurround);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(surround.count(), 1);
  api->setSoundMode(kSoundStereo);
  EXPECT_EQ(changed.count(), 2);
}

// The console reports its automix status (an element the model keeps no channel of): bit 0
// clear while playback runs. Without a report nothing is known to run.
TEST_F(DialogFlowsTest, TheAutomixIndicator) {
  const QString running = QStringLiteral("Host Page - [Automix Is Running]");
  // Feeds a status in as the console would send it, then has the title updated. Despite its name
  // the toggle call follows the last status and does not flip: calling it again leaves the title
  // as it was.
  const auto report = [&](int32_t status) {
    const auto message =
        memapi::buildParamChangeMsg(0, mem::kAutomixInfo, mem::kAutomixSeqStatus, 0, status)
            .value();
    api->read(int(message.size()), message.data());
    api->toggleAutomixOnOffState();
  };
  api->m_online = true;
  api->m_hardOnline = true;
  api->toggleAutomixOnOffState();
  EXPECT_EQ(page->windowTitle(), QStringLiteral("Host Page")) << "no report yet";
  EXPECT_TRUE(api->actionPossible());
  report(0);
  EXPECT_EQ(page->windowTitle(), running);
  EXPECT_FALSE(api->actionPossible()) << "refused during playback";
  api->toggleAutomixOnOffState();
  EXPECT_EQ(page->windowTitle(), running) << "added once";
  report(1);
  EXPECT_EQ(page->windowTitle(), QStringLiteral("Host Page"));
  // In two's complement -2 has bit 0 clear, so the bit alone would read as running; the sign has
  // to count as well.
  report(-2);
  EXPECT_EQ(page->windowTitle(), QStringLiteral("Host Page")) << "a negative status is no report";

  page->setWindowTitle(QString());
  report(0);
  EXPECT_TRUE(page->windowTitle().isEmpty()) << "an empty title stays empty";
}

TEST_F(DialogFlowsTest, ChannelChangesFromAWorkerGiveOneSignal) {
  api->setCurrentChannel(9);
  // Delivers whatever the channel change itself has queued before the spy is attached, so the
  // count covers the ten requests alone.
  hubtest::runPosted();
  QSignalSpy changed(api.get(), &TMemAPIBasic::channelChanged);
  std::thread([&] {
    for (int i = 0; i < 10; ++i) api->emitChannelChanged();
  }).join();
  EXPECT_EQ(changed.count(), 0) << "delivered on the GUI thread";
  hubtest::runPosted();
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 9);
  api->emitChannelChanged();
  hubtest::runPosted();
  EXPECT_EQ(changed.count(), 2) << "a later request is told again";
}

}  // namespace
