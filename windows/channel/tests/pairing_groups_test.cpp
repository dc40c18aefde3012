// The selected-channel window's pair indicators and the AUX pairs that follow surround, the undo
// step before a group key changes, the grey on key while solo mutes the channel, the library
// keys of an extra view, the channel name editor and the channel list of the pair mode.
#include "window_fixture.h"

#include <memapi/name_observer.h>
#include <memapi/param_info.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/name_editor.h>
#include <widgets/on_off_button.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>
#include <widgets/state_display.h>

#include <QBuffer>
#include <QDataStream>
#include <QLabel>

#include <cstdlib>
#include <vector>

namespace channeltest {
namespace {

// Answers as the scripted prompter does and notes whether the console's window commands were
// held back while each question was up.
class BlockWatchingPrompter : public TScriptedPrompter {
 public:
  // The api is borrowed, not owned: watchQuestions hands this prompter to the same api, which then
  // owns it.
  explicit BlockWatchingPrompter(const TMemAPIBasic& api) : m_api(api) {}
  // The flag is noted before the call is passed on, so it tells the state at the moment the
  // question arrives, not after it is answered.
  int message(QWidget* parent, Kind kind, const QString& caption, const QString& text,
              const QStringList& buttons, int defaultButton, int escapeButton) override {
    blockedDuringQuestions.push_back(m_api.wexlnCommandsBlocked());
    return TScriptedPrompter::message(parent, kind, caption, text, buttons, defaultButton,
                                      escapeButton);
  }
  int askPairing(QWidget* parent, const QString& caption, const QString& first,
                 const QString& second) override {
    blockedDuringQuestions.push_back(m_api.wexlnCommandsBlocked());
    return TScriptedPrompter::askPairing(parent, caption, first, second);
  }
  // Holds one entry per question, messages and pairing dialogs together, in the order they were
  // asked.
  std::vector<bool> blockedDuringQuestions;

 private:
  const TMemAPIBasic& m_api;
};

class PairingGroups : public WindowFixture {
 protected:
  // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. It stays
  // usable only as long as the api keeps this prompter, so a test must not set another one and go
  // on using it.
  BlockWatchingPrompter* watchQuestions() {
    auto owned = std::make_unique<BlockWatchingPrompter>(*api);
    BlockWatchingPrompter* p = owned.get();
    api->setPrompter(std::move(owned));
    return p;
  }
  // Needs an open window. The count is read before the change and has to rise by exactly one,
  // which tells that the delayed assignment is done. A failed ASSERT leaves only this helper, so
  // the calling test carries on.
  void switchTo(int channel) {
    const int before = window->assignmentCount();
    window->handleChannelChange(channel);
    ASSERT_TRUE(controltest::runUntil([&] { return window->assignmentCount() == before + 1; }));
  }
  // Decodes an undo entry into its parameter records, reading until the reader finds no further
  // one. The stream works on the entry's bytes rather than on the buffer as a device, so the
  // buffer's own read position does not move.
  static std::vector<TParamInfo> records(const QBuffer& entry) {
    std::vector<TParamInfo> out;
    QDataStream stream(entry.data());
    TParamInfoReader r(nullptr);
    while (r.read(stream)) out.push_back(r);
    return out;
  }
};

TEST_F(PairingGroups, AnAuxPairThatFollowsSurroundIsRefusedWithAMessage) {
  BlockWatchingPrompter* prompter = watchQuestions();
  sceneStores(mem::kAUXPair, mem::kPairFS, 4, 1);  // AUX 5-6 follow surround
  SelectedChannel& w = open(44);                   // AUX 5
  // Emitting the signal also tests its connection to the pairing slot; the later calls of
  // doPairing go straight to the slot.
  Q_EMIT w.widgetAs<StateDisplayWidget>("sc_pair_item")->clicked(44);
  ASSERT_EQ(prompter->questions().size(), 1u);
  EXPECT_EQ(prompter->questions()[0].kind, TPrompter::Kind::Critical);
  EXPECT_EQ(prompter->questions()[0].caption, api->componentName());
  EXPECT_EQ(prompter->questions()[0].text, QStringLiteral("AUX5 and AUX6 are Follow Surround."));
  EXPECT_TRUE(prompter->pairingQuestions().empty()) << "no pairing dialog";

  sceneStores(mem::kAUXPair, mem::kPairFS, 4, 0);
  w.doPairing(44);
  EXPECT_EQ(prompter->questions().size(), 1u);
  EXPECT_EQ(prompter->pairingQuestions().size(), 1u) << "the pairing dialog for channel 44";
  // One entry is from the refusal and one from the pairing dialog: window commands were blocked
  // during both.
  EXPECT_EQ(prompter->blockedDuringQuestions, (std::vector<bool>{true, true}));
  EXPECT_FALSE(api->wexlnCommandsBlocked()) << "the count comes down again";

  // AUX 6's message names the same pair.
  sceneStores(mem::kAUXPair, mem::kPairFS, 5, 1);
  switchTo(45);
  // AUX 5's flag was cleared above, so AUX 6's own flag is what causes the refusal. The text still
  // starts with the lower channel of the pair, whichever half the window stands on.
  w.doPairing(45);
  ASSERT_EQ(prompter->questions().size(), 2u);
  EXPECT_EQ(prompter->questions()[1].text, QStringLiteral("AUX5 and AUX6 are Follow Surround."));

  // Channels beyond the fader-group masters ask nothing.
  w.doPairing(72);
  // Both counts are unchanged from before the call, so neither a message nor a dialog came up.
  EXPECT_EQ(prompter->questions().size(), 2u);
  EXPECT_EQ(prompter->pairingQuestions().size(), 1u);
}

TEST_F(PairingGroups, AnInputNeverReadsAnAuxPairsFollowSurroundFlag) {
  BlockWatchingPrompter* prompter = watchQuestions();
  // The flag of the AUX with the input's local number.
  sceneStores(mem::kAUXPair, mem::kPairFS, 3, 1);
  // Input 3 and AUX 4 share the local number 3. A check that used the local number without looking
  // at the channel's kind would find the flag set and refuse the pairing.
  SelectedChannel& w = open(3);
  Q_EMIT w.widgetAs<StateDisplayWidget>("sc_pair_item01")->clicked(3);
  EXPECT_TRUE(prompter->questions().empty());
  EXPECT_EQ(prompter->pairingQuestions().size(), 1u);
}

// Switching a gate or compressor link clears the undo history.
TEST_F(PairingGroups, ALinkSwitchClearsTheUndoHistory) {
  SelectedChannel& w = open(3);
  w.show();
  for (const char* link : {"linkOnOffButton", "linkOnOffButton_2"}) {
    // A step is filed first, since an empty history could not show that the link key clears it.
    // The second pass needs this again because the first one emptied the history.
    w.pushUndo_InFaderGrp();
    ASSERT_GE(api->undoData()->size(), 1u) << link;
    Q_EMIT w.widgetAs<COnOffButton>(link)->clicked();
    EXPECT_EQ(api->undoData()->size(), 0u) << link;
  }
}

TEST_F(PairingGroups, AGroupKeyFilesOneUndoStepOfItsWholeRowBeforeItsWrite) {
  SelectedChannel& w = open(3);
  w.show();
  auto* key = w.widgetAs<COnOffButton>("radioC");
  ASSERT_EQ(stored(mem::kInputGroup, mem::kInGroupFader3, 3), 0);
  const QPoint centre = key->rect().center();
  // Only the press happens here. The step has to exist before the release, as the release is what
  // writes the parameter.
  controltest::press(key, centre);
  ASSERT_EQ(api->undoData()->size(), 1u);
  const std::vector<TParamInfo> step = records(*api->undoData()->back());
  ASSERT_EQ(step.size(), 8u);
  for (size_t i = 0; i < step.size(); ++i) {
    EXPECT_EQ(step[i].element, key->element()) << i;
    // The check relies on the eight fader group parameters having consecutive ids, starting at
    // kInGroupFader1.
    EXPECT_EQ(step[i].param, int(mem::kInGroupFader1 + i)) << i;
    EXPECT_EQ(step[i].channel, 3) << i;
    // The pressed key's own record holds 0 too: the step keeps the values from before the write,
    // which is what undo needs.
    EXPECT_EQ(step[i].value, 0) << i;
  }
  controltest::release(key, centre);
  settle();
  EXPECT_EQ(stored(mem::kInputGroup, mem::kInGroupFader3, 3), 1) << "then the key writes";
  EXPECT_EQ(api->undoData()->size(), 1u) << "the key files no step of its own";
  api->performUndoRedo(true);
  EXPECT_EQ(stored(mem::kInputGroup, mem::kInGroupFader3, 3), 0);
}

// Runs each slot on a channel of its kind and checks that the step holds that row's parameters and
// no others: eight keys for an input, four for a bus.
TEST_F(PairingGroups, EveryGroupRowIsOneStepOfItsOwnKeys) {
  struct Row {
    int channel;
    void (SelectedChannel::*slot)();
    size_t keys;
    int firstParam;
  };
  const Row rows[] = {
      {3, &SelectedChannel::pushUndo_InFaderGrp, 8, mem::kInGroupFader1},
      {3, &SelectedChannel::pushUndo_InMuteGrp, 8, mem::kInGroupMute1},
      {49, &SelectedChannel::pushUndo_OutFaderGrp, 4, mem::kBusGroupFader1},
      {49, &SelectedChannel::pushUndo_OutMuteGrp, 4, mem::kBusGroupMute1},
  };
  SelectedChannel& w = open(3);
  for (const Row& r : rows) {
    // switchTo waits for a new assignment, so it is called only when the channel really differs:
    // the first two rows stay on 3, the third moves to 49 and the fourth stays there.
    if (w.channel() != r.channel) switchTo(r.channel);
    api->killUndo();
    // Work still posted is run before the slot, so that the one step counted afterwards is the
    // slot's.
    controltest::runPosted();
    (w.*r.slot)();
    ASSERT_EQ(api->undoData()->size(), 1u) << r.keys;
    const std::vector<TParamInfo> step = records(*api->undoData()->back());
    ASSERT_EQ(step.size(), r.keys);
    for (size_t i = 0; i < step.size(); ++i)
      EXPECT_EQ(step[i].param, r.firstParam + int(i)) << r.channel << " key " << i;
  }
  // Without a memory API nothing is filed.
  SelectedChannel bare;
  bare.pushUndo_InFaderGrp();
  // The one step is still that of the last row; the window without an api added none.
  EXPECT_EQ(api->undoData()->size(), 1u);
}

struct SoloCase {
  int channel;
  // These are the values stored for a case: the channel's on state, whether solo is active, the
  // solo mode, whether the channel itself is soloed, and whether it is solo safe.
  int on, status, mode, total, safe;
  bool grey;
};

// The cases add up to one rule: the key is grey if the channel is off, or if it is an input, solo
// is active in mode 0 or 3, and the input is neither soloed nor safe.
TEST_F(PairingGroups, TheOnKeyTurnsGreyWhileSoloMutesTheChannel) {
  const SoloCase cases[] = {
      // An input that is neither soloed nor safe, solo active: grey in modes 0 and 3.
      {3, 1, 1, 0, 0, 0, true},   {3, 1, 1, 1, 0, 0, false}, {3, 1, 1, 2, 0, 0, false},
      {3, 1, 1, 3, 0, 0, true},
      // Soloed, safe, or solo not active: normal.
      {3, 1, 1, 0, 1, 0, false},  {3, 1, 1, 3, 0, 1, false}, {3, 1, 0, 0, 0, 0, false},
      // Off: grey, whatever solo does.
      {3, 0, 0, 1, 1, 1, true},
      // An output greys only when off.
      {49, 1, 1, 0, 0, 0, false}, {49, 0, 0, 1, 0, 0, true},
  };
  SelectedChannel& w = open(3);
  auto* on = w.widgetAs<COnOffButton>("onButton");
  auto* grey = w.widgetAs<COnOffButton>("onButton_Gray");
  for (const SoloCase& c : cases) {
    if (w.channel() != c.channel) switchTo(c.channel);
    // Works for the channels in the table, inputs and buses. A row for an AUX would land in the
    // bus branch with a negative number, 41 - 48 = -7, and needs a branch of its own.
    const bool input = c.channel < 40;
    if (input)
      sceneStores(mem::kInputChannelDSPOn, mem::kChannelOn, c.channel, c.on);
    else
      sceneStores(mem::kBusChannelDSPOn, mem::kChannelOn, c.channel - 48, c.on);
    sceneStores(mem::kSetupSolo, mem::kSoloStatus, 0, c.status);
    sceneStores(mem::kBackupSolo, mem::kSoloInOutGlobal, 0, c.mode);
    if (input) {
      sceneStores(mem::kSetupSoloChOn, mem::kSoloChTotalOn, c.channel, c.total);
      sceneStores(mem::kSetupSoloChOn, mem::kSoloChSafe, c.channel, c.safe);
    }
    // Called once after all the stores, so the keys are judged on the complete case and not on a
    // mix with the previous one.
    w.handle_soloStatusChanged();
    // Exactly one of the two keys may be showing. isHidden tells whether the widget itself was
    // hidden, whatever the state of its window.
    EXPECT_EQ(grey->isHidden(), !c.grey) << c.channel << " mode " << c.mode << " on " << c.on;
    EXPECT_EQ(on->isHidden(), c.grey) << c.channel << " mode " << c.mode << " on " << c.on;
  }
}

TEST_F(PairingGroups, TheConsolesSoloReachesTheOnKey) {
  SelectedChannel& w = open(3);
  auto* grey = w.widgetAs<COnOffButton>("onButton_Gray");
  EXPECT_FALSE(grey->isHidden()) << "input 3 is off";
  sceneStores(mem::kInputChannelDSPOn, mem::kChannelOn, 3, 1);
  sceneStores(mem::kBackupSolo, mem::kSoloInOutGlobal, 0, 0);
  w.handle_soloStatusChanged();
  ASSERT_TRUE(grey->isHidden()) << "input 3 on";
  // From here on the slot is not called by hand: the console's change alone has to reach the key.
  consoleStores(mem::kSetupSolo, mem::kSoloStatus, 0, 1);
  settle();
  EXPECT_FALSE(grey->isHidden()) << "solo on elsewhere mutes input 3";
  consoleStores(mem::kSetupSoloChOn, mem::kSoloChTotalOn, 3, 1);
  settle();
  EXPECT_TRUE(grey->isHidden()) << "input 3 soloed itself";
}

TEST_F(PairingGroups, AnExtraViewShowsTheLibraryKeysDisabled) {
  const char* const keys[] = {"cs_libraryButton", "gate_libraryButton", "comp_libraryButton",
                              "eq_libraryButton"};
  for (bool view : {true, false}) {
    SelectedChannel& w = open(3, view);
    for (const char* key : keys) {
      // Each library key has a twin whose name ends in Disable, and one of the two is hidden: the
      // key in an extra view, the twin in a normal window.
      EXPECT_EQ(w.widget(QLatin1String(key))->isHidden(), view) << key;
      EXPECT_EQ(w.widget(QLatin1String(key) + QStringLiteral("Disable"))->isHidden(), !view)
          << key;
    }
    close();
  }
}

TEST_F(PairingGroups, TheNameEditorWritesOnlyAnEditedName) {
  SelectedChannel& w = open(3);
  TNameObserver* names = w.nameObserver();
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->channel(), 3) << "bound with the first channel";
  auto* editor = w.widgetAs<CNameEditor>("customname_display");
  names->setName(false, QStringLiteral("Kick In"));
  settle();
  EXPECT_EQ(editor->text(), QStringLiteral("Kick In"));
  // The first argument tells the short name from the long one; with true the editor has to keep
  // its text.
  w.chName_bridge(true, QStringLiteral("KI"));
  EXPECT_EQ(editor->text(), QStringLiteral("Kick In")) << "short names are not shown";

  editor->setText(QStringLiteral("Snare"));
  // The mark stands for typing by the user. Without it the accept would write nothing, as the
  // second accept below shows.
  editor->setModified(true);
  Q_EMIT editor->acceptEdit();
  settle();
  EXPECT_EQ(stored(mem::kInputChannelName, mem::kChannelNameLong1, 3), 'S');
  // The name is stored one character per parameter, so the fifth one holds the last letter of
  // Snare.
  EXPECT_EQ(stored(mem::kInputChannelName, mem::kChannelNameLong5, 3), 'e');
  EXPECT_EQ(stored(mem::kInputChannelName, mem::kChannelNameLong1, 4), ' ') << "input 4 kept";

  // An accept without a modification writes nothing; an abort brings the console's name back.
  transport->clear();
  editor->setText(QStringLiteral("Other"));
  Q_EMIT editor->acceptEdit();
  settle();
  EXPECT_EQ(transport->count(), 0u);
  EXPECT_EQ(stored(mem::kInputChannelName, mem::kChannelNameLong1, 3), 'S');
  Q_EMIT editor->abortEdit();
  // The abort drops Other and shows the last name that was stored, not the first one, Kick In.
  EXPECT_EQ(editor->text(), QStringLiteral("Snare"));

  // The name follows the window to a bus.
  switchTo(49);
  // Bus channel 49 has local number 49 - 48 = 1, and the observer has to change its element along
  // with the number.
  EXPECT_EQ(names->channel(), 1);
  EXPECT_EQ(names->globalIndex(), int(mem::kBusModuleName));
}

TEST_F(PairingGroups, ThePairModesChooseTheChannelList) {
  struct PairCase {
    int mode0, table;
  };
  // The model keeps one pair mode; the second reads as no value, which counts as off.
  const PairCase cases[] = {{0, 50}, {1, 51}, {0, 50}};
  SelectedChannel& w = open(3);
  auto* selector = w.widgetAs<CPopup>("cPopup7");
  QStringList shown;
  for (const PairCase& c : cases) {
    sceneStores(mem::kScenePairMode, mem::kPairMode, 0, c.mode0);
    w.handle_pairModeChanged();
    // Only the size of the table id matters here, so its sign is dropped.
    EXPECT_EQ(std::abs(selector->tableId()), c.table) << c.mode0;
    // The button shows the channel's entry of the new list at once.
    EXPECT_EQ(selector->text(), selector->labelList().value(selector->currentPosition()))
        << c.mode0;
    shown.append(selector->text());
  }
  // The window stays on channel 3 throughout, so a different text can come only from the other
  // list. The third case goes back to mode 0 and has to bring the first text back.
  EXPECT_NE(shown[0], shown[1]) << shown.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(shown[0], shown[2]);
}

}  // namespace
}  // namespace channeltest
