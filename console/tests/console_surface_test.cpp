// Changes on the console's own surface: what it sends, and an editor model that follows it
// through the codec.
#include "console_fixture.h"

#include <memory/automix_library.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/param_ids.h>
#include <memory/scene_memory.h>

#include <algorithm>
#include <string>

namespace console::testing {
namespace {

Bytes tail(const Bytes& m, size_t from) {
  return Bytes(m.begin() + long(from), m.end());
}

TEST(ConsoleSurface, AParameterAndWhatItsProcsChanged) {
  CollectingConsole c;
  // Channel on of stereo input 32 follows to its pair partner 33.
  const int32_t off = c.element(mem::kInputChannelOn).GetIndParam(32, 0) ? 0 : 1;
  EXPECT_EQ(c.sim.setParam(mem::kInputChannelOn, 0, 32, off), mem::kOk);
  const auto sent = c.take();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], *memapi::buildParamChangeMsg(0, mem::kInputChannelOn, 0, 32, off));
  EXPECT_EQ(sent[1], *memapi::buildParamChangeMsg(0, mem::kInputChannelOn, 0, 33, off));
  // The same value again is no change and sends nothing.
  EXPECT_EQ(c.sim.setParam(mem::kInputChannelOn, 0, 32, off), mem::kUnchanged);
  EXPECT_TRUE(c.take().empty());
  EXPECT_EQ(c.sim.setParam(mem::kInputChannelOn, 0, 99, 1), mem::kOutOfRange);
  EXPECT_TRUE(c.take().empty());
}

// The solo kind's proc stores the kind itself and refuses the write: the console sends the kind
// it holds then, first and once, like a change it made, and the solos it moved after it.
TEST(ConsoleSurface, AValueItsProcStoredGoesOutFirstAndOnce) {
  CollectingConsole c;
  ASSERT_EQ(c.sim.setParam(mem::kSetupSoloChOn, mem::kSoloChOn, 3, 1), mem::kOk);  // input 4 soloed
  (void)c.take();
  const auto kind = [&] {
    return c.element(mem::kBackupSolo).GetIndParam(0, mem::kSoloInOutGlobal);
  };
  // Input channel, input group, output group, output channel.
  for (const int32_t k : {0, 3, 4, 1}) {
    if (kind() == k) continue;
    (void)c.sim.setParam(mem::kBackupSolo, mem::kSoloInOutGlobal, 0, k);
    ASSERT_EQ(kind(), k);
    const auto sent = c.take();
    const auto change =
        *memapi::buildParamChangeMsg(0, mem::kBackupSolo, mem::kSoloInOutGlobal, 0, k);
    ASSERT_FALSE(sent.empty()) << k;
    EXPECT_EQ(sent[0], change) << k;
    EXPECT_EQ(std::count(sent.begin(), sent.end(), change), 1) << k;
  }
}

TEST(ConsoleSurface, KeySelectAndWindowCommands) {
  CollectingConsole c;
  EXPECT_EQ(c.sim.setParam(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0, 12), mem::kOk);
  auto sent = c.take();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x04, 0x09, 0x18, 0x00, 0x00, 0x00, 0x00,
                            0x0C, 0xF7}));
  // The window-command element goes out as type 5, which the editor never sends.
  EXPECT_EQ(c.sim.setParam(mem::kWexlWindow, mem::kWexlWinMeter, 0, 1), mem::kOk);
  sent = c.take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x05, 0x01, 0x07, 0x00, 0x00, 0x00, 0x00,
                            0x01, 0xF7}));
}

TEST(ConsoleSurface, LibraryFunctionsOfTheConsole) {
  CollectingConsole c;
  EXPECT_EQ(c.sim.store(0, 5), mem::kOk);
  EXPECT_EQ(c.take(),
            (std::vector<Bytes>{*memapi::buildFunctionRequest(0, 0, 0, 0, 5, memapi::kFuncStore)}));
  // A store for a group of slots names the channel 0x3FFF.
  EXPECT_EQ(c.sim.store(0, 6, 0, 0, true), mem::kOk);
  EXPECT_EQ(c.take(), (std::vector<Bytes>{{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x10, 0x20, 0x00, 0x05,
                                           0x7F, 0x7F, 0xF7}}));
  EXPECT_EQ(c.sim.recall(0, 5), mem::kOk);
  EXPECT_EQ(
      c.take(),
      (std::vector<Bytes>{*memapi::buildFunctionRequest(0, 0, 0, 0, 5, memapi::kFuncRecall)}));

  EXPECT_EQ(c.sim.setTitle(0, 5, "Act 2"), mem::kOk);
  auto sent = c.take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(tail(sent[0], 5), (Bytes{0x10, 0x40, 0x00, 0x04, 'A', 'c', 't', ' ', '2', ' ', ' ',
                                     ' ',  ' ',  ' ',  ' ',  ' ', ' ', ' ', ' ', ' ', 0xF7}));
  EXPECT_EQ(c.sim.setProtect(0, 5, true), mem::kOk);
  EXPECT_EQ(c.take(), (std::vector<Bytes>{{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x14, 0x00, 0x00, 0x04,
                                           0x00, 0x01, 0xF7}}));
  // A protected scene cannot be titled: nothing is sent.
  EXPECT_EQ(c.sim.setTitle(0, 5, "Act 3"), mem::kProtected);
  EXPECT_TRUE(c.take().empty());

  // Scene 5 moved to slot 9; the indexes travel as they are.
  EXPECT_EQ(c.sim.reorderScenes(5, 9), mem::kOk);
  EXPECT_EQ(c.take(), (std::vector<Bytes>{{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x14, 0x40, 0x00, 0x05,
                                           0x00, 0x09, 0xF7}}));
  EXPECT_TRUE(c.sim.memory().GetSceneMemory()->HasValidData(9));

  // An empty slot cannot be recalled: nothing is sent.
  EXPECT_NE(c.sim.recall(4, 60), mem::kOk);
  EXPECT_TRUE(c.take().empty());
}

TEST(ConsoleSurface, AnUnsolicitedDump) {
  CollectingConsole c;
  EXPECT_TRUE(c.sim.sendBulkDump('Q', 1));
  mem::CLibraryBase& eq = *c.sim.memory().GetLibrary(4);
  Bytes preset(eq.GetDataSize());
  ASSERT_EQ(eq.GetData(1, preset.data(), uint32_t(preset.size())), mem::kOk);
  EXPECT_EQ(c.take(), memapi::buildBulkDumps(0, 'Q', 0, preset));
  EXPECT_FALSE(c.sim.sendBulkDump('Z', 1));
}

// The editor's direction until its receiver exists: a model of its own that stores the
// console's changes through the codec, as the receiver will.
TEST(ConsoleSurface, AnEditorModelFollowsTheConsole) {
  CollectingConsole c;
  mem::CMixerMemory editor;
  resetEditorModel(editor);
  ASSERT_TRUE(differences(editor, c.sim.memory()).empty());

  const int32_t off = c.element(mem::kInputChannelOn).GetIndParam(32, 0) ? 0 : 1;
  EXPECT_EQ(c.sim.setParam(mem::kInputChannelOn, 0, 32, off), mem::kOk);
  EXPECT_EQ(c.sim.setParam(mem::kInputChannelPan, 0, 7, 21), mem::kOk);
  EXPECT_EQ(c.sim.setParam(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0, 40), mem::kOk);
  for (const auto& m : c.take()) EXPECT_TRUE(editorApply(editor, m.data(), m.size()));
  EXPECT_EQ(differences(editor, c.sim.memory()), std::vector<std::string>{});
  EXPECT_EQ(editor.GetElement(mem::kInputChannelOn)->GetIndParam(33, 0), off);
}

}  // namespace
}  // namespace console::testing

namespace console::testing {
namespace {

// The values of the one parameter change a console answered or sent, element and parameter
// included; empty when it sent something else.
struct Report {
  int global = -1;
  int param = -1;
  std::vector<int32_t> values;
};
Report reportOf(const std::vector<memapi::SysexMessage>& sent) {
  if (sent.size() != 1) return {};
  const auto parsed = memapi::parseSysex(sent[0].data(), sent[0].size(), 0);
  const auto* change = parsed ? std::get_if<memapi::ParamChangeMsg>(&*parsed) : nullptr;
  if (!change) return {};
  Report r{change->global, change->address.param, {}};
  for (size_t i = 0; i < change->valueCount(); ++i) r.values.push_back(change->value(i));
  return r;
}

// What the editor asks a console for when it goes online, and the rest of the automix report,
// answered as an idle console answers: no automix playing, an empty automix memory, the rate of
// its word-clock source (the internal 48 kHz after the reset).
TEST(ConsoleSurface, AtStartTheConsoleReportsItselfIdle) {
  CollectingConsole c;
  ASSERT_EQ(c.element(mem::kSetupDIOParam).GetIndParam(0, mem::kDIOWcMaster), 1)
      << "the reset's word clock";
  const struct {
    int global;
    int param;
    int32_t value;
  } cases[] = {
      {mem::kAutomixInfo, mem::kAutomixSeqStatus, CConsoleSim::kAutomixStopped},
      {mem::kAutomixInfo, mem::kAutomixCurrentSize, 0},
      {mem::kAutomixInfo, mem::kAutomixFreeSize, CConsoleSim::kAutomixCapacity},
      {mem::kAutomixInfo, mem::kAutomixTotalSize, CConsoleSim::kAutomixCapacity},
      {mem::kBackupCurrentFs, mem::kCurrentFs, 1},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(c.receive(*memapi::buildParamRequestMsg(0, k.global, unsigned(k.param), 0)),
              CConsoleSim::Received::kAnswered)
        << k.global << "/" << k.param;
    const Report r = reportOf(c.take());
    EXPECT_EQ(r.global, k.global);
    EXPECT_EQ(r.param, k.param);
    EXPECT_EQ(r.values, std::vector<int32_t>{k.value}) << k.global << "/" << k.param;
  }
  EXPECT_FALSE(c.sim.automixPlaying());
  // The report is the automix's, at channel 0 alone: another channel answers what the memory
  // holds there.
  for (const int param : {mem::kAutomixSeqStatus, mem::kAutomixFreeSize, mem::kAutomixTotalSize}) {
    ASSERT_EQ(c.receive(*memapi::buildParamRequestMsg(0, mem::kAutomixInfo, unsigned(param), 1)),
              CConsoleSim::Received::kAnswered)
        << param;
    EXPECT_EQ(reportOf(c.take()).values,
              std::vector<int32_t>{c.element(mem::kAutomixInfo).GetIndParam(1, uint32_t(param))})
        << param;
  }
}


TEST(ConsoleSurface, AutomixPlaybackStartsAndStopsAndTheEditorIsTold) {
  CollectingConsole c;
  EXPECT_EQ(c.sim.setAutomixPlayback(false), mem::kUnchanged) << "stopped already";
  EXPECT_TRUE(c.take().empty());
  for (const bool playing : {true, false}) {
    EXPECT_EQ(c.sim.setAutomixPlayback(playing), mem::kOk);
    EXPECT_EQ(c.sim.automixPlaying(), playing);
    const Report r = reportOf(c.take());
    EXPECT_EQ(r.global, int(mem::kAutomixInfo));
    EXPECT_EQ(r.param, int(mem::kAutomixSeqStatus));
    EXPECT_EQ(r.values, std::vector<int32_t>{playing ? 0 : CConsoleSim::kAutomixStopped});
    // A request afterwards answers the same.
    ASSERT_EQ(c.receive(*memapi::buildParamRequestMsg(0, mem::kAutomixInfo,
                                                      mem::kAutomixSeqStatus, 0)),
              CConsoleSim::Received::kAnswered);
    EXPECT_EQ(reportOf(c.take()).values, r.values);
  }
}

}  // namespace
}  // namespace console::testing

namespace console::testing {
namespace {

// A change on the surface sends that change and the procs' follow-ups only: values marked
// before (by the power-on reset, or by whoever filled a memory the console runs over) go nowhere.
TEST(ConsoleSurface, OnlyTheChangeGoesOut) {
  CollectingConsole own;
  EXPECT_EQ(own.sim.setParam(mem::kInputChannelPan, 0, 5, 12), mem::kOk);
  EXPECT_EQ(own.take(), (std::vector<Bytes>{
                            *memapi::buildParamChangeMsg(0, mem::kInputChannelPan, 0, 5, 12)}));

  mem::CMixerMemory memory;
  resetEditorModel(memory);
  ASSERT_EQ(memory.GetElement(mem::kInputFader)->SetIndParamAndDirty(3, mem::kFader, 500,
                                                                      mem::kDirtyAll),
            mem::kOk);
  std::vector<memapi::SysexMessage> sent;
  CConsoleSim shared(memory, [&](memapi::SysexMessage m) { sent.push_back(std::move(m)); });
  EXPECT_EQ(shared.setParam(mem::kInputChannelPan, 0, 6, -12), mem::kOk);
  EXPECT_EQ(sent, (std::vector<Bytes>{
                      *memapi::buildParamChangeMsg(0, mem::kInputChannelPan, 0, 6, -12)}));
}

TEST(ConsoleSurface, ALongTitleIsCut) {
  CollectingConsole c;
  ASSERT_EQ(c.sim.store(0, 3), mem::kOk);
  (void)c.take();
  // A title longer than a slot's is cut to its 16 characters, however long it is.
  const struct {
    std::string title;
    const char* kept;
  } cases[] = {{"Sixteen letters!", "Sixteen letters!"},
               {"Seventeen letters", "Seventeen letter"},
               {"A title far too long for it", "A title far too "},
               {std::string(4096, 'x'), "xxxxxxxxxxxxxxxx"}};
  for (const auto& k : cases) {
    EXPECT_EQ(c.sim.setTitle(0, 3, k.title), mem::kOk) << k.kept;
    memapi::FunctionExtra extra;
    const std::string cut = k.kept;
    std::copy(cut.begin(), cut.end(), extra.title.begin());
    EXPECT_EQ(c.take(), (std::vector<Bytes>{*memapi::buildFunctionRequest(
                            0, 0, 0, 0, 3, memapi::kFuncTitle, extra)}))
        << k.kept;
  }
}

TEST(ConsoleSurface, RefusedFunctionsAreNotTold) {
  CollectingConsole c;
  EXPECT_NE(c.sim.store(4, 1), mem::kOk) << "a preset slot";
  EXPECT_NE(c.sim.reorderScenes(3, 150), mem::kOk) << "past the last scene";
  EXPECT_NE(c.sim.setProtect(4, 300, true), mem::kOk);
  EXPECT_TRUE(c.take().empty());
  // The wire has no parameter or channel 127 of its own (0x7F names them all).
  for (uint32_t g = 0; g < c.sim.memory().GetNumElements(); ++g) {
    const mem::CElement* e = c.sim.memory().GetElement(g);
    if (!e || e->GetNumChannels() <= 127 || e->GetNumParams() == 0) continue;
    (void)c.sim.setParam(int(g), 0, 127, e->GetIndParam(127, 0) == 0 ? 1 : 0);
    for (const auto& m : c.take()) {
      const auto parsed = memapi::parseSysex(m, 0);
      const auto* change = parsed ? std::get_if<memapi::ParamChangeMsg>(&*parsed) : nullptr;
      if (change && change->global == int(g)) {
        EXPECT_NE(change->address.channel, 0x7F) << g;
      }
    }
  }
}

TEST(ConsoleSurface, RequestsOfNothingAndPairs) {
  CollectingConsole c;
  // Every channel of an element that has none: nothing to answer.
  int asked = 0;
  for (uint32_t g = 0; g < c.sim.memory().GetNumElements() && asked == 0; ++g) {
    const mem::CElement* e = c.sim.memory().GetElement(g);
    if (!e || e->GetNumChannels() != 0 || e->GetNumParams() == 0) continue;
    const auto request = memapi::buildParamRequestMsg(0, int(g), 0, 0x7F);
    if (!request) continue;
    EXPECT_EQ(c.receive(*request), CConsoleSim::Received::kRefused) << g;
    ++asked;
  }
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(c.take().empty());

  // A pair copy goes from the first channel named to the second.
  mem::CElement& eq = c.element(mem::kInputEQ);
  ASSERT_EQ(eq.SetIndParam(8, mem::kEQHiG, 60, mem::kDirtyAll), mem::kOk);
  ASSERT_EQ(eq.SetIndParam(9, mem::kEQHiG, -60, mem::kDirtyAll), mem::kOk);
  EXPECT_EQ(c.receive(*memapi::buildPairMessage(0, mem::kInputPair, 8, 9, 0)),
            CConsoleSim::Received::kApplied);
  EXPECT_EQ(eq.GetIndParam(9, mem::kEQHiG), 60);
  EXPECT_EQ(eq.GetIndParam(8, mem::kEQHiG), 60);
}

}  // namespace
}  // namespace console::testing
