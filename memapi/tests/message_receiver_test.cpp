// The receiver of the console's messages: parameter changes through the preference filters into
// the model without the send mark and with the procs off, element-wide messages, messages that
// must change nothing, and the release of a request that waits for the value.
#include "link_fixture.h"

#include "link/reply_handler.h"

#include <memapi/sysex_messages.h>
#include <memapi/sysex_parse.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using linktest::Bytes;
using linktest::LinkAPI;
using memapi::buildParamChangeMsg;
using Prefs = TSystemPreferences;

using MessageReceiverTest = hubtest::HubFixture;

void setFlag(LinkAPI& api, Prefs::FlagBit bit, bool on) {
  const Prefs::Id id = bit == Prefs::kFlagFollowChannel ? Prefs::kFollowChannelSelection
                       : bit == Prefs::kFlagFollowLayer ? Prefs::kFollowLayerSelection
                                                        : Prefs::kWindowControlFromConsole;
  QVariant value(on);
  (void)api.preferences().setProperty(id, value);
  ASSERT_EQ(api.preferences().flag(bit), on);
}

Bytes change(int global, int param, int channel, int32_t value, uint8_t device = 0) {
  return buildParamChangeMsg(device, global, unsigned(param), channel, value).value();
}

// The console's window command: the one element of type 5, which the editor never sends.
Bytes windowCommand(int param, int32_t value) {
  const int32_t values[] = {value};
  return memapi::buildParamChange(0, {memapi::kGroupData, 5, 0, uint8_t(param), 0}, values);
}

// What each message does to one parameter: the value it is stored with, or the value it had.
TEST_F(MessageReceiverTest, ParameterChangesThroughThePreferenceFilters) {
  struct Case {
    const char* what;
    std::function<void(LinkAPI&)> setup;
    Bytes message;
    int global, param, channel;
    int32_t value;
    bool stored;
  };
  const auto none = [](LinkAPI&) {};
  Bytes earlyEnd = change(mem::kInputFader, mem::kFader, 3, 600);
  earlyEnd.insert(earlyEnd.end() - 3, 0xF7);
  const Case cases[] = {
      {"a fader", none, change(mem::kInputFader, 0, 3, 600), mem::kInputFader, 0, 3, 600, true},
      {"offline", [](LinkAPI& a) { a.setOnline(false); }, change(mem::kInputFader, 0, 3, 600),
       mem::kInputFader, 0, 3, 600, false},
      {"another device number", none, change(mem::kInputFader, 0, 3, 600, 5), mem::kInputFader, 0,
       3, 600, false},
      {"an F7 before the end", none, earlyEnd, mem::kInputFader, 0, 3, 600, false},
      {"channel selection, following", none,
       change(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0, 7), mem::kBackupKeySelect,
       mem::kKeySelectSelCh, 0, 7, true},
      {"channel selection, not following",
       [](LinkAPI& a) { setFlag(a, Prefs::kFlagFollowChannel, false); },
       change(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0, 7), mem::kBackupKeySelect,
       mem::kKeySelectSelCh, 0, 7, false},
      {"remote selection, not following",
       [](LinkAPI& a) { setFlag(a, Prefs::kFlagFollowChannel, false); },
       change(mem::kBackupKeySelect, mem::kKeySelectSelRmt4, 0, 3), mem::kBackupKeySelect,
       mem::kKeySelectSelRmt4, 0, 3, false},
      {"layer, following", none, change(mem::kBackupKeySelect, mem::kKeySelectLayer, 0, 2),
       mem::kBackupKeySelect, mem::kKeySelectLayer, 0, 2, true},
      {"layer, not following", [](LinkAPI& a) { setFlag(a, Prefs::kFlagFollowLayer, false); },
       change(mem::kBackupKeySelect, mem::kKeySelectLayer, 0, 2), mem::kBackupKeySelect,
       mem::kKeySelectLayer, 0, 2, false},
      {"layer while not following the channel",
       [](LinkAPI& a) { setFlag(a, Prefs::kFlagFollowChannel, false); },
       change(mem::kBackupKeySelect, mem::kKeySelectLayer, 0, 2), mem::kBackupKeySelect,
       mem::kKeySelectLayer, 0, 2, true},
      {"a window command", none, windowCommand(0, 1), mem::kWexlWindow, 0, 0, 1, true},
      {"a window command during a session command", [](LinkAPI& a) { a.m_sessionCommands = 1; },
       windowCommand(0, 1), mem::kWexlWindow, 0, 0, 1, false},
      {"a window command without window control",
       [](LinkAPI& a) { setFlag(a, Prefs::kFlagWindowControl, false); }, windowCommand(0, 1),
       mem::kWexlWindow, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LinkAPI api;
    c.setup(api);
    api.setDocumentDirty(false);
    const long before = api.value(c.global, c.param, c.channel);
    ASSERT_NE(before, c.value);
    api.feed(c.message);
    EXPECT_EQ(api.value(c.global, c.param, c.channel), c.stored ? c.value : before);
    // The window commands keep no marks: their observers are told at once.
    if (c.global != mem::kWexlWindow) {
      EXPECT_EQ(api.marked(c.global, c.param, c.channel, api.lcdFlags()), c.stored);
    }
    EXPECT_FALSE(api.anythingToSend()) << "nothing goes back to the console";
    if (c.global != mem::kBackupKeySelect && c.global != mem::kWexlWindow) {
      EXPECT_EQ(api.documentDirty(), c.stored);
    }
  }
}

// A read of no bytes, or of a negative length, takes nothing and answers the length it was given.
TEST_F(MessageReceiverTest, AReadOfNoOrANegativeLengthTakesNothing) {
  LinkAPI api;
  const Bytes m = change(mem::kInputFader, mem::kFader, 3, 700);
  ASSERT_NE(api.value(mem::kInputFader, mem::kFader, 3), 700);
  for (int length : {0, -1, -int(m.size())}) EXPECT_EQ(api.read(length, m.data()), length);
  EXPECT_NE(api.value(mem::kInputFader, mem::kFader, 3), 700);
  EXPECT_EQ(api.read(int(m.size()), m.data()), int(m.size()));
  EXPECT_EQ(api.value(mem::kInputFader, mem::kFader, 3), 700) << "the whole message is taken";
}

TEST_F(MessageReceiverTest, AConsoleValueEqualToTheStoredOneOrItsSampleRateLeavesTheDocumentUnchanged) {
  LinkAPI api;
  const long held = api.value(mem::kInputFader, 0, 3);
  api.setDocumentDirty(false);
  api.feed(change(mem::kInputFader, 0, 3, held));
  EXPECT_FALSE(api.documentDirty()) << "the console repeated what the session holds";
  api.feed(change(mem::kInputFader, 0, 3, held + 1));
  EXPECT_TRUE(api.documentDirty());
  EXPECT_EQ(api.value(mem::kInputFader, 0, 3), held + 1);

  // The console's sampling rate is taken, but it is no part of the session.
  api.setDocumentDirty(false);
  const long rate = api.value(mem::kBackupCurrentFs, mem::kCurrentFs, 0);
  api.feed(change(mem::kBackupCurrentFs, mem::kCurrentFs, 0, rate == 0 ? 2 : 0));
  EXPECT_EQ(api.value(mem::kBackupCurrentFs, mem::kCurrentFs, 0), rate == 0 ? 2 : 0);
  EXPECT_FALSE(api.documentDirty());
}

TEST_F(MessageReceiverTest, ElementWideValuesInParameterMajorOrder) {
  const int32_t values[] = {100, 200, 300};
  {
    SCOPED_TRACE("every channel of one parameter, the message ending after three");
    LinkAPI api;
    const long fourth = api.value(mem::kInputFader, 0, 3);
    api.feed(memapi::buildParamChange(0, {0x7F, 1, mem::kInputFader, 0, 0x7F}, values));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(api.value(mem::kInputFader, 0, c), values[c]);
    EXPECT_EQ(api.value(mem::kInputFader, 0, 3), fourth);
  }
  {
    SCOPED_TRACE("every parameter of one channel");
    LinkAPI api;
    const int32_t gate[] = {1, 0, 0};  // on, link, key in
    api.feed(memapi::buildParamChange(0, {0x7F, 1, mem::kInputGate, 0x7F, 5}, gate));
    EXPECT_EQ(api.value(mem::kInputGate, mem::kGateOn, 5), 1);
  }
  {
    SCOPED_TRACE("every parameter of every channel: nothing");
    LinkAPI api;
    const long before = api.value(mem::kInputFader, 0, 0);
    api.feed(memapi::buildParamChange(0, {0x7F, 1, mem::kInputFader, 0x7F, 0x7F}, values));
    EXPECT_EQ(api.value(mem::kInputFader, 0, 0), before);
    EXPECT_FALSE(api.documentDirty());
  }
}

TEST_F(MessageReceiverTest, AnElementBeyondItsTypeIsIgnored) {
  LinkAPI api;
  const int typeOneCount = mem::kWexlWindow;  // more than type 1 holds
  memapi::SysexMessage m =
      memapi::buildParamChange(0, {0x7F, 1, typeOneCount, 0, 0}, std::vector<int32_t>{1});
  api.feed(m);
  EXPECT_FALSE(api.documentDirty());
  for (int g = 0; g < api.getNumElements(); ++g)
    ASSERT_FALSE(api.element(g).GetElementDirty(uint32_t(api.dirtyAllFlags())) > 0) << g;
}

// The console links, pairs and groups by itself: its values are stored with the procs off. The
// one exception is the scene auto mode (preference channel 17).
TEST_F(MessageReceiverTest, ConsoleValuesBypassTheProcsButSceneAutoMode) {
  constexpr int kNone = 23, kFirstChoice = 24;
  {
    SCOPED_TRACE("a choice from the console leaves 'none' as it was");
    LinkAPI api;
    api.preset(mem::kSetupPreference, 0, kNone, 1);
    api.feed(change(mem::kSetupPreference, 0, kFirstChoice, 1));
    EXPECT_EQ(api.value(mem::kSetupPreference, 0, kFirstChoice), 1);
    EXPECT_EQ(api.value(mem::kSetupPreference, 0, kNone), 1);
    // The same choice from the editor runs the proc.
    api.preset(mem::kSetupPreference, 0, kFirstChoice, 0);
    (void)api.setIndParam(mem::kSetupPreference, 0, kFirstChoice, 1, api.dirtyAllFlags(),
                          kPostToConsole);
    EXPECT_EQ(api.value(mem::kSetupPreference, 0, kNone), 0);
  }
  for (int channel : {17, 18}) {
    SCOPED_TRACE(channel);
    LinkAPI api;
    api.preset(mem::kSetupPreference, 0, channel, 1);
    api.preset(mem::kSetupPreference, 0, kNone, 0);
    api.feed(change(mem::kSetupPreference, 0, channel, 0));
    EXPECT_EQ(api.value(mem::kSetupPreference, 0, channel), 0);
    // With no choice left on, the proc turns 'none' on: only for the scene auto mode.
    EXPECT_EQ(api.value(mem::kSetupPreference, 0, kNone), channel == 17 ? 1 : 0);
    EXPECT_TRUE(api.mixerMemory()->GetGroupPairEnable()) << "the procs are on again";
  }
}

// A request waits for the console's echo of the value; the echo releases it even when the
// preferences keep the value out of the model.
TEST_F(MessageReceiverTest, TheEchoReleasesTheRequestBeforeTheFilters) {
  LinkAPI api;
  setFlag(api, Prefs::kFlagFollowChannel, false);
  TParamChangeResponeHandler handler(&api, mem::kBackupKeySelect, mem::kKeySelectSelCh, 0,
                                     TParamChangeResponeHandler::kParamChange);
  std::thread console([&] {
    api.feed(change(mem::kBackupKeySelect, mem::kKeySelectSelCh + 1, 0, 7));  // another key
    api.feed(change(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0, 7));
  });
  EXPECT_EQ(handler.wait(nullptr, 0, 5000), memapi::kResultOk);
  console.join();
  EXPECT_NE(api.value(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0), 7);
}

}  // namespace
