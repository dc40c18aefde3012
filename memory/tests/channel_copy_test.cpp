// The channel copy and the global copy at work on a console memory after the power-on reset:
// the server-channel mapping, the kind check, what a paste writes under the paste preferences,
// the copy buffer's life, the paste callbacks and the global copy's undo store.
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

#include <memory/channel_copy.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/section_library.h>

#include "libraries/library_tables.h"
#include "procs_fixture.h"
#include "scenes/recall_safe.h"

namespace mem {
namespace {

// Every value of the model, element by element, channel by channel, parameter by parameter.
struct ModelValue {
  // The three indices name one value of the model. Two snapshots are compared by position, so
  // these indices serve to report and filter differences, not to match entries.
  uint32_t element, channel, param;
  int32_t value;
};

// Fixture for the copy tests. It inherits the mixer memory and the Get, Put, El and Dirty helpers,
// and adds two tools the tests lean on: whole-model snapshots, which show unwanted writes as well
// as wanted ones, and switches for the paste preferences.
class ChannelCopy : public ProcsTest {
 protected:
  void SetUp() override {
    ProcsTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so Copy() can dereference the
    // pointer without a check of its own.
    ASSERT_NE(m.GetChCopy(), nullptr);
    // The log is static and outlives the fixture object, so calls recorded by an earlier test
    // would otherwise still be in it.
    pasted.clear();
  }
  // Asks the memory for the pointer on each call instead of keeping it, because m.Initialize()
  // makes the copy object again and a stored pointer would go stale.
  CChCopy& Copy() { return *m.GetChCopy(); }
  // The preference number takes the channel place of the element; the parameter is the same for
  // all of them.
  void SetPref(uint32_t preference, int32_t value) {
    Put(kSetupPreference, preference, kPreference, value);
  }
  // Only the listed paste groups, "paste everything" off.
  void PasteOnly(std::initializer_list<uint32_t> groups) {
    // Relies on the paste preferences being numbered in one run from kCopyPrefPasteAll to
    // kCopyPrefEQ. A paste preference numbered outside that run would keep its old state here.
    for (uint32_t p = kCopyPrefPasteAll; p <= kCopyPrefEQ; ++p) SetPref(p, 0);
    for (uint32_t p : groups) SetPref(p, 1);
  }
  // Reads the model in a fixed order: element ascending, then channel, then parameter. Two
  // snapshots of the same memory therefore hold the same value at the same index, and lists drawn
  // from them come out in that order too.
  std::vector<ModelValue> Snapshot() {
    std::vector<ModelValue> all;
    for (uint32_t e = 0; e < kNumElementDesc; ++e) {
      const CElement& el = El(e);
      for (uint32_t c = 0; c < el.GetNumChannels(); ++c) {
        for (uint32_t p = 0; p < el.GetNumParams(); ++p) all.push_back({e, c, p, Get(e, c, p)});
      }
    }
    return all;
  }
  // What changed between two snapshots.
  static std::vector<ModelValue> Changes(const std::vector<ModelValue>& before,
                                         const std::vector<ModelValue>& after) {
    std::vector<ModelValue> changed;
    // Entries are matched by index alone, which holds as long as both snapshots come from the same
    // memory layout. The entry returned is the later one, so its value is the new value.
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
      if (before[i].value != after[i].value) changed.push_back(after[i]);
    }
    return changed;
  }
  // Gives every parameter of the input elements on `source` a value other than the one the
  // same parameter holds on `target`; the surround links stay as they are, which would carry a
  // paste over to the target's partner. The AUX sends are paired, so that their pans count, and
  // the live scene is left unedited.
  void MakeInputDiffer(uint32_t source, uint32_t target) {
    // Walks the input elements as one run of ids, so an element placed between the two ends is
    // included without being named here.
    for (uint32_t e = kInputPhase; e <= kInputGroup; ++e) {
      CElement& el = El(e);
      for (uint32_t p = 0; p < el.GetNumParams(); ++p) {
        if (e == kInputSurround &&
            (p == kSurroundLink || p == kSurroundPattLink || p == kSurroundDivLink)) {
          continue;
        }
        const int32_t there = Get(e, target, p);
        // Takes the largest value unless the target already holds it, and then the smallest. For a
        // switch from 0 to 1, a target at 1 gives the source 0 and a target at 0 gives it 1. A
        // parameter whose two limits coincide cannot be made to differ.
        const int32_t other =
            there == el.GetIndParamMax(p) ? el.GetIndParamMin(p) : el.GetIndParamMax(p);
        Put(e, source, p, other);
      }
    }
    for (uint32_t aux = 0; aux < 8; ++aux) Put(kAUXPair, aux, kPair, 1);
    // With a pan link set, the paste filter holds back the AUX pan of that pair under "paste
    // everything", and the pans would not reach the target. All six links are therefore cleared.
    for (uint32_t p = 0; p < 6; ++p) Put(kScenePanLink, 0, p, 0);
    // Comes last, after the writes above. With the mark at 0 before a snapshot, the edit caused by
    // a paste shows up as a change of its own.
    Put(kBackupMemoryScene, 0, kMemSceneEditFlag, 0);
  }

  // One recorded paste callback. The kind is the number the lambda was registered under, which
  // makes the order of the calls visible.
  struct PasteCall {
    int kind;
    uint16_t module, channel;
    uint8_t flag;
  };
  // Static because the registered lambdas capture nothing and so have no fixture object through
  // which to reach a member.
  static inline std::vector<PasteCall> pasted;
};

// The paste filter, one value at a time: the preferences set (all others clear), the pan links
// of AUX 1-2 and 7-8 set, and what the filter answers.
TEST_F(ChannelCopy, PasteFilterFollowsThePastePreferences) {
  struct Case {
    // The preferences set to 1 for the row. An empty list stands for a console with nothing
    // selected.
    std::vector<uint32_t> prefs;
    uint32_t element, param;
    int pasted;
  };
  // The AUX pan rows show how the preferences combine. The linked pan 1-2 answers 0 under "paste
  // everything", 1 under send level alone, and 0 again once send level and pan are both set. The
  // unlinked pan 5-6 answers 1 even with both set.
  const Case cases[] = {
      // Paste everything: what a channel-library recall writes.
      {{kCopyPrefPasteAll}, kInputFader, kFader, 1},
      {{kCopyPrefPasteAll}, kInputGate, kGateThreshold, 1},
      {{kCopyPrefPasteAll}, kInputGate, kGateLink, 0},
      {{kCopyPrefPasteAll}, kInputGate, kGateKeyCh, 0},
      {{kCopyPrefPasteAll}, kBusComp, kCompLink, 0},
      {{kCopyPrefPasteAll}, kInputAUXPan, kAUX0102Pan, 0},  // linked
      {{kCopyPrefPasteAll}, kInputAUXPan, kAUX0304Pan, 1},
      // Nothing selected: nothing pasted.
      {{}, kInputFader, kFader, 0},
      {{}, kInputEQ, kEQLowG, 0},
      {{kCopyPrefFader, kCopyPrefChannelOn, kCopyPrefPan, kCopyPrefSurround, kCopyPrefSendLevel,
        kCopyPrefSendOn, kCopyPrefEQ},
       kInputGate,
       kGateThreshold,
       0},
      {{kCopyPrefFader, kCopyPrefChannelOn, kCopyPrefPan, kCopyPrefSurround, kCopyPrefSendLevel,
        kCopyPrefSendOn, kCopyPrefEQ},
       kInputRouting,
       kRoutingBus1,
       0},
      // Fader level, not the fade time.
      {{kCopyPrefFader}, kInputFader, kFader, 1},
      {{kCopyPrefFader}, kInputFader, kFadeTime, 0},
      {{kCopyPrefFader}, kBusFader, kFader, 1},
      {{kCopyPrefFader}, kMatrixFader, kFader, 1},
      {{kCopyPrefFader}, kStereoFader, kFader, 1},
      {{kCopyPrefFader}, kInputChannelOn, kChannelOn, 0},
      {{kCopyPrefChannelOn}, kAUXChannelOn, kChannelOn, 1},
      {{kCopyPrefChannelOn}, kStereoChannelOn, kChannelOn, 1},
      {{kCopyPrefPan}, kInputChannelPan, kChannelPan, 1},
      {{kCopyPrefPan}, kBusBalance, kBalance, 1},
      {{kCopyPrefPan}, kStereoBalance, kBalance, 1},
      {{kCopyPrefPan}, kInputAUXPan, kAUX0304Pan, 0},
      {{kCopyPrefSurround}, kInputSurround, kSurroundDivRear, 1},
      {{kCopyPrefSurround}, kInputChannelPan, kChannelPan, 0},
      // Send levels: pre and level of the AUX sends, matrix send levels and pans, AUX pans.
      {{kCopyPrefSendLevel}, kInputAUX, kAUX1Pre, 1},
      {{kCopyPrefSendLevel}, kInputAUX, kAUX12Level, 1},
      {{kCopyPrefSendLevel}, kInputAUX, kAUX1On, 0},
      {{kCopyPrefSendLevel}, kInputAUX, kAUX12On, 0},
      {{kCopyPrefSendLevel}, kBusToMatrix, kBusToMatrix1Level, 1},
      {{kCopyPrefSendLevel}, kBusToMatrix, kBusToMatrix8Level, 1},
      {{kCopyPrefSendLevel}, kAUXToMatrix, kBusToMatrix1On, 0},
      {{kCopyPrefSendLevel}, kStereoToMatrixPan, 0, 1},
      {{kCopyPrefSendLevel}, kBusToMatrixPan, kBusToMatrixPan0708, 1},
      {{kCopyPrefSendLevel}, kInputAUXPan, kAUX0102Pan, 1},  // linked, but the pan stays
      {{kCopyPrefSendLevel, kCopyPrefPan}, kInputAUXPan, kAUX0102Pan, 0},
      {{kCopyPrefSendLevel, kCopyPrefPan}, kInputAUXPan, kAUX0708Pan, 0},
      {{kCopyPrefSendLevel, kCopyPrefPan}, kInputAUXPan, kAUX0506Pan, 1},
      // Send on switches.
      {{kCopyPrefSendOn}, kInputAUX, kAUX1On, 1},
      {{kCopyPrefSendOn}, kInputAUX, kAUX12On, 1},
      {{kCopyPrefSendOn}, kInputAUX, kAUX12Level, 0},
      {{kCopyPrefSendOn}, kStereoToMatrix, kBusToMatrix8On, 1},
      {{kCopyPrefSendOn}, kAUXToMatrix, kBusToMatrix1On, 1},
      {{kCopyPrefSendOn}, kBusToMatrix, kBusToMatrix1Level, 0},
      {{kCopyPrefSendOn}, kBusToMatrix, kBusToMatrix8Level, 0},
      {{kCopyPrefSendOn}, kBusToMatrixPan, 0, 0},
      {{kCopyPrefSendOn}, kInputAUXPan, kAUX0304Pan, 0},
      {{kCopyPrefEQ}, kInputEQ, kEQOn, 1},
      {{kCopyPrefEQ}, kMatrixEQ, kEQLowG, 1},
      {{kCopyPrefEQ}, kStereoEQ, kEQMode, 1},
      {{kCopyPrefEQ}, kInputComp, kCompRatio, 0},
  };
  // Set once for the whole table: PasteOnly and SetPref touch just the preferences, so both links
  // hold through each row.
  Put(kScenePanLink, 0, kPanLinkAUX0102, 1);
  Put(kScenePanLink, 0, kPanLinkAUX0708, 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // Starts each row from cleared preferences. Without this the rows would add up, and "paste
    // everything", which is on after the reset, would hide the single groups.
    PasteOnly({});
    for (uint32_t pref : c.prefs) SetPref(pref, 1);
    // Calls the filter directly, without a copy or a paste. The arguments 3 and 0 are the same for
    // each row, so the answers differ through the preferences, the element and the parameter
    // alone.
    EXPECT_EQ(mem_CopyFilter(m.GetElementArray(), c.element, c.param, 3, 0, kDirtyAll), c.pasted)
        << "case " << i;
  }
}

// The server numbers run through the modules without gaps: 0-39 inputs, 40-47 AUX, 48-55 buses,
// 56-57 the stereo sides. Number 47 is thus AUX 7, as 47 - 40 = 7. The rows take both ends of each
// range and the first number past the last.
TEST_F(ChannelCopy, ServerChannelsMapToTheirModules) {
  struct Case {
    uint32_t channel;
    int result;
    uint16_t module, moduleChannel;
  };
  const Case cases[] = {
      {0, kOk, kModuleInput, 0},   {39, kOk, kModuleInput, 39},     {40, kOk, kModuleAUX, 0},
      {47, kOk, kModuleAUX, 7},    {48, kOk, kModuleBus, 0},        {55, kOk, kModuleBus, 7},
      {56, kOk, kModuleStereo, 0}, {57, kOk, kModuleStereo, 1},     {58, kOutOfRange, 0, 0},
      {85, kOutOfRange, 0, 0},     {0xFFFFFFFF, kOutOfRange, 0, 0},
  };
  for (const Case& c : cases) {
    uint16_t module = 0, moduleChannel = 0;
    EXPECT_EQ(Copy().GetModuleCh(c.channel, module, moduleChannel), c.result) << c.channel;
    // For a refused number just the result code is compared; the zeros in those rows are fillers,
    // not promised outputs.
    if (c.result != kOk) continue;
    EXPECT_EQ(module, c.module) << c.channel;
    EXPECT_EQ(moduleChannel, c.moduleChannel) << c.channel;
  }
}

TEST_F(ChannelCopy, TheBufferIsOneChannelLibraryEntryFromTheWorkPool) {
  const CLibraryBase& library = *m.GetLibrary(kLibraryChannel);
  // A copy is held in the form of a channel library entry, so the buffer has to be as large as one
  // entry of that library.
  EXPECT_EQ(Copy().GetCopyBufferSize(), library.GetDataSize());
  const uint8_t* pool = m.GetPoolBase(kMemoryKindWork);
  const uint8_t* buffer = Copy().GetCopyBuffer();
  ASSERT_NE(buffer, nullptr);
  EXPECT_GE(buffer, pool);
  // The end pointer is one past the buffer, so it may equal the end of the pool when the buffer is
  // the last thing in it.
  EXPECT_LE(buffer + Copy().GetCopyBufferSize(), pool + m.GetMemorySize(kMemoryKindWork));
  EXPECT_EQ(Copy().GetPasteFilter(), &mem_CopyFilter);
  EXPECT_EQ(Copy().GetLibraryIndex(), kLibraryChannel);
  uint16_t module = 9;
  EXPECT_TRUE(Copy().IsEmpty(module));
  EXPECT_FALSE(Copy().HasValidData());
}

TEST_F(ChannelCopy, ChannelAbove57IsRefusedForCopyAndPaste) {
  // A good copy comes first, so that the refused paste below is refused for its target and not for
  // an empty buffer.
  ASSERT_EQ(Copy().ChannelCopy(3, false), kOk);
  const auto before = Snapshot();
  // 58 is the first number past the second stereo side. The refusal writes nothing and keeps the
  // buffer, so the user could still paste elsewhere.
  EXPECT_EQ(Copy().ChannelPaste(58, false, kDirtyAll), kOutOfRange);
  EXPECT_TRUE(Changes(before, Snapshot()).empty());
  EXPECT_TRUE(Copy().HasValidData());
  EXPECT_EQ(Copy().ChannelCopy(58, false), kOutOfRange);
  // A failed copy leaves nothing to paste.
  EXPECT_FALSE(Copy().HasValidData());
  // The target 10 is a valid input here, so the answer comes from the emptied buffer. The earlier
  // copy of channel 3 is not brought back by the failed one.
  EXPECT_EQ(Copy().ChannelPaste(10, false, kDirtyAll), kNotAvailable);
  EXPECT_TRUE(Changes(before, Snapshot()).empty());
}

TEST_F(ChannelCopy, PasteIntoAnotherKindOfChannelIsRefused) {
  Put(kInputFader, 2, kFader, 600);
  ASSERT_EQ(Copy().ChannelCopy(2, false), kOk);
  uint16_t module = 9;
  EXPECT_FALSE(Copy().IsEmpty(module));
  EXPECT_EQ(module, kModuleInput);
  const auto before = Snapshot();
  // Takes AUX, bus and both stereo channels against a copied input. Six refusals in a row must
  // neither write a value nor use up the buffer, which the paste into input 9 below then shows.
  for (uint32_t target : {40u, 48u, 49u, 55u, 56u, 57u}) {
    EXPECT_EQ(Copy().ChannelPaste(target, false, kDirtyAll), kDifferentKind) << target;
  }
  EXPECT_TRUE(Changes(before, Snapshot()).empty());
  EXPECT_EQ(Copy().ChannelPaste(9, false, kDirtyAll), kOk);
  EXPECT_EQ(Get(kInputFader, 9, kFader), 600);
}

TEST_F(ChannelCopy, NothingCopiedNothingPasted) {
  const auto before = Snapshot();
  // Paste() takes its target from the selected channel, while ChannelPaste names it. Both have to
  // check for an empty buffer before they write.
  EXPECT_EQ(Copy().Paste(), kNotAvailable);
  EXPECT_EQ(Copy().ChannelPaste(4, false, kDirtyAll), kNotAvailable);
  EXPECT_TRUE(Changes(before, Snapshot()).empty());
}

// "Paste everything": every setting the channel library recalls, never the pairing, the gate
// link and keys or the compressor link.
TEST_F(ChannelCopy, PasteEverythingWritesWhatTheChannelLibraryRecalls) {
  ASSERT_EQ(Get(kSetupPreference, kCopyPrefPasteAll, kPreference), 1);  // the factory choice
  // Must come before the copy, since the buffer is filled from channel 2 at the moment of copying.
  MakeInputDiffer(2, 9);
  ASSERT_EQ(Copy().ChannelCopy(2, false), kOk);
  const auto before = Snapshot();
  ASSERT_EQ(Copy().ChannelPaste(9, false, kDirtyAll), kOk);

  // MakeInputDiffer went over these parameters on the source as well, so one of them written by
  // mistake would show as a changed value on channel 9.
  const std::vector<std::pair<uint32_t, uint32_t>> kept = {
      {kInputPair, kPair},      {kInputPair, kPairMS},     {kInputGate, kGateLink},
      {kInputGate, kGateKeyIn}, {kInputGate, kGateKeyAUX}, {kInputGate, kGateKeyCh},
      {kInputComp, kCompLink},
  };
  auto isKept = [&](uint32_t e, uint32_t p) {
    for (auto [ke, kp] : kept) {
      if (ke == e && kp == p) return true;
    }
    return false;
  };
  // Walks the earlier snapshot and reads the present value beside it, which checks the kept
  // parameters against the target's own past rather than against a fixed number.
  for (const ModelValue& v : before) {
    if (v.channel != 9 || v.element < kInputPhase || v.element > kInputGroup) continue;
    const int32_t now = Get(v.element, 9, v.param);
    if (isKept(v.element, v.param)) {
      EXPECT_EQ(now, v.value) << "kept " << v.element << "/" << v.param;
    }
  }
  // What was pasted equals the source wherever the library holds it.
  const struct {
    uint32_t element, param;
  } pastedValues[] = {
      {kInputFader, kFader},
      {kInputChannelOn, kChannelOn},
      {kInputChannelPan, kChannelPan},
      {kInputEQ, kEQLowG},
      {kInputEQ, kEQOn},
      {kInputAUX, kAUX1Level},
      {kInputAUX, kAUX12On},
      {kInputAUXPan, kAUX0102Pan},
      {kInputGate, kGateThreshold},
      {kInputComp, kCompRatio},
      {kInputDelay, kInDelayTime},
      {kInputPhase, kPhase},
      {kInputSurround, kSurroundX},
  };
  // Compares the two live channels after the paste. As they were made to differ beforehand,
  // equality here has to come from the paste.
  for (auto v : pastedValues) {
    EXPECT_EQ(Get(v.element, 9, v.param), Get(v.element, 2, v.param))
        << "pasted " << v.element << "/" << v.param;
  }
  // Only channel 9 and what its paste sets off (group levels, the edit mark) changed.
  for (const ModelValue& v : Changes(before, Snapshot())) {
    const bool input = v.element >= kInputPhase && v.element <= kInputGroup;
    if (input) {
      EXPECT_EQ(v.channel, 9u) << v.element << "/" << v.param;
    }
  }
}

TEST_F(ChannelCopy, FaderPreferenceAloneWritesOnlyTheFader) {
  MakeInputDiffer(2, 9);
  PasteOnly({kCopyPrefFader});
  ASSERT_EQ(Copy().ChannelCopy(2, false), kOk);
  const auto before = Snapshot();
  ASSERT_EQ(Copy().ChannelPaste(9, false, kDirtyAll), kOk);
  const auto changed = Changes(before, Snapshot());
  // Two changes and no more: the fader and the edit mark. Their places in the list follow from the
  // snapshot order, where the input fader's element id comes before that of the scene memory.
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[0].element, kInputFader);
  EXPECT_EQ(changed[0].channel, 9u);
  EXPECT_EQ(changed[0].param, kFader);
  EXPECT_EQ(changed[0].value, Get(kInputFader, 2, kFader));
  // The live scene is now edited.
  EXPECT_EQ(changed[1].element, kBackupMemoryScene);
  EXPECT_EQ(changed[1].param, kMemSceneEditFlag);
}

// Each paste group alone, on the inputs: exactly the parameters of its group change.
TEST_F(ChannelCopy, EachPasteGroupWritesItsOwnParameters) {
  struct Group {
    uint32_t preference;
    std::vector<std::pair<uint32_t, uint32_t>> params;  // input element, parameter
  };
  std::vector<std::pair<uint32_t, uint32_t>> sendLevels, sendOn, surround, eq;
  // The AUX send parameters come in threes, with the on switch first. Parameters 0, 3 and 6 go to
  // the send-on list; 1, 2, 4 and 5 go to the send levels.
  for (uint32_t p = 0; p < El(kInputAUX).GetNumParams(); ++p) {
    (p % 3 == 0 ? sendOn : sendLevels).push_back({kInputAUX, p});
  }
  // This console has AUX 1-8: the pans of sends 9-12 have no send pair to pan.
  for (uint32_t p = kAUX0102Pan; p <= kAUX0708Pan; ++p) sendLevels.push_back({kInputAUXPan, p});
  for (uint32_t p = 0; p < El(kInputSurround).GetNumParams(); ++p) {
    // The links were left equal on both channels.
    if (p == kSurroundLink || p == kSurroundPattLink || p == kSurroundDivLink) continue;
    surround.push_back({kInputSurround, p});
  }
  for (uint32_t p = 0; p < El(kInputEQ).GetNumParams(); ++p) eq.push_back({kInputEQ, p});
  // The lists are compared with what a snapshot yields, element by element and in order. Each must
  // therefore be sorted by element id and then by parameter, as with the on switch before the DSP
  // switch.
  const Group groups[] = {
      {kCopyPrefFader, {{kInputFader, kFader}}},
      // The channel's DSP follows its on switch.
      {kCopyPrefChannelOn, {{kInputChannelOn, kChannelOn}, {kInputChannelDSPOn, 0}}},
      {kCopyPrefPan, {{kInputChannelPan, kChannelPan}}},
      {kCopyPrefSurround, surround},
      {kCopyPrefSendLevel, sendLevels},
      {kCopyPrefSendOn, sendOn},
      {kCopyPrefEQ, eq},
  };
  MakeInputDiffer(2, 9);
  // Taken after the two channels were made to differ. This is the state each group starts from, so
  // the groups do not see each other's pastes.
  const auto original = Snapshot();
  for (const Group& g : groups) {
    // Back to the same start for every group.
    for (const ModelValue& v : original) {
      // Writes back just what differs, which spares the rest of the model needless writes and
      // their side effects.
      if (Get(v.element, v.channel, v.param) != v.value) {
        Put(v.element, v.channel, v.param, v.value);
      }
    }
    // Has to follow the restoring loop, because the snapshot covers the preferences too and the
    // loop would put back the ones saved at the start.
    PasteOnly({g.preference});
    ASSERT_EQ(Copy().ChannelCopy(2, false), kOk);
    // Taken afresh after restoring and copying, so that anything those steps left behind is not
    // counted as the work of the paste.
    const auto before = Snapshot();
    ASSERT_EQ(Copy().ChannelPaste(9, false, kDirtyAll), kOk) << g.preference;
    std::vector<std::pair<uint32_t, uint32_t>> seen;
    for (const ModelValue& v : Changes(before, Snapshot())) {
      if (v.element == kBackupMemoryScene) continue;
      EXPECT_EQ(v.channel, 9u) << g.preference << ": " << v.element << "/" << v.param;
      seen.push_back({v.element, v.param});
    }
    // Compares whole lists, so a parameter missing from the paste fails as well as one too many.
    EXPECT_EQ(seen, g.params) << "preference " << g.preference;
  }
}

// Copy() and Paste() take their channel from the key selection at the time of the call. Moving the
// selection from 5 to 12 between them makes 5 the source and 12 the target.
TEST_F(ChannelCopy, CopyAndPasteFollowTheSelectedChannel) {
  Put(kInputFader, 5, kFader, 444);
  Put(kBackupKeySelect, 0, kKeySelectSelCh, 5);
  ASSERT_EQ(Copy().Copy(), kOk);
  Put(kBackupKeySelect, 0, kKeySelectSelCh, 12);
  ASSERT_EQ(Copy().Paste(), kOk);
  EXPECT_EQ(Get(kInputFader, 12, kFader), 444);
  // Server channel 57 is a stereo side while the buffer still holds an input, so the kind check
  // applies to the selected channel as well.
  Put(kBackupKeySelect, 0, kKeySelectSelCh, 57);
  EXPECT_EQ(Copy().Paste(), kDifferentKind);
}

// A pasted fader lands like a recalled one: the other members of its fader group stay where they
// are and the group takes its references again.
TEST_F(ChannelCopy, APastedFaderLeavesTheRestOfItsGroup) {
  // The group works here because the scene has fader group 1 switched on after the reset. Should
  // that default change, the levels checked below would rest on nothing.
  ASSERT_EQ(Get(kSceneInputGroup, 0, kInFaderGroup1), 1);
  // Both members start with the fader and the group reference at 500, so any change seen later
  // comes from the paste.
  for (uint32_t c : {9u, 10u}) {
    Put(kInputGroup, c, kInGroupFader1, 1);
    Put(kInputFader, c, kFader, 500);
    Put(kInputGroup, c, kInGroupLevel, 500);
  }
  Put(kInputFader, 2, kFader, 800);
  ASSERT_EQ(Copy().ChannelCopy(2, false), kOk);
  // Only the fader, so that the group assignment stays.
  PasteOnly({kCopyPrefFader});
  // The preferences were narrowed after the copy, which works because the filter is asked at paste
  // time. Channel 9 goes from 500 to 800; the step of 300 is not handed on to channel 10, and each
  // reference ends at its own fader: 800 and 500.
  ASSERT_EQ(Copy().ChannelPaste(9, false, kDirtyAll), kOk);
  EXPECT_EQ(Get(kInputFader, 9, kFader), 800);
  EXPECT_EQ(Get(kInputFader, 10, kFader), 500);
  EXPECT_EQ(Get(kInputGroup, 9, kInGroupLevel), 800);
  EXPECT_EQ(Get(kInputGroup, 10, kInGroupLevel), 500);
}

TEST_F(ChannelCopy, AStereoSideCopiesIntoTheOtherSide) {
  Put(kStereoFader, 0, kFader, 700);
  // 56 and 57 are channels 0 and 1 of the same module, so the kind check lets a side be pasted
  // into its partner.
  ASSERT_EQ(Copy().ChannelCopy(56, false), kOk);
  ASSERT_EQ(Copy().ChannelPaste(57, false, kDirtyAll), kOk);
  EXPECT_EQ(Get(kStereoFader, 1, kFader), 700);
}

// A paste carries the caller's flags, and leaves the channel library's own deliver filter and the
// recalling mark as they were.
TEST_F(ChannelCopy, PastedValuesCarryTheCallersDirtyFlags) {
  // Static, so that the captureless lambda below can count in it. It is set to 0 separately
  // because a static is initialised once, even if the test runs again in the same process.
  static int consulted = 0;
  consulted = 0;
  const DeliverFilterProc own = [](CElement**, uint32_t, uint32_t, uint32_t, int32_t, uint32_t) {
    ++consulted;
    return 1;
  };
  CLibraryBase& library = *m.GetLibrary(kLibraryChannel);
  library.SetDeliverFilter(own);
  Put(kAUXFader, 1, kFader, 321);
  ASSERT_EQ(Copy().ChannelCopy(41, false), kOk);
  // Clears the marks left by the Put and the copy, so that the bits checked below come from the
  // paste. Server channels 41 and 44 are AUX 1 and AUX 4.
  ClearDirty();
  ASSERT_EQ(Copy().ChannelPaste(44, false, kDirtyAllButSend), kOk);
  EXPECT_EQ(Get(kAUXFader, 4, kFader), 321);
  EXPECT_TRUE(Dirty(kAUXFader, 4, kFader, kDirtyDisplayBit));
  EXPECT_FALSE(Dirty(kAUXFader, 4, kFader, kDirtySendBit));
  EXPECT_EQ(consulted, 0);  // the paste filter decided
  EXPECT_EQ(library.GetDeliverFilter(), own);
  EXPECT_FALSE(m.GetRecalling());
  library.SetDeliverFilter(nullptr);
}

TEST_F(ChannelCopy, PasteCallbacksRunInOrderAfterAPasteIntoTheCurrentSettings) {
  // Kinds 0 and 3 lie on either side of the accepted 1 and 2 and are refused with 0; an accepted
  // registration answers 1.
  EXPECT_EQ(Copy().SetPasteCallbackProc(0, nullptr), 0);
  EXPECT_EQ(Copy().SetPasteCallbackProc(3, nullptr), 0);
  // Kind 2 is registered before kind 1 on purpose. The calls still arrive as 1, 2, so their order
  // follows the kind and not the registration.
  ASSERT_EQ(Copy().SetPasteCallbackProc(2,
                                        [](uint16_t module, uint16_t channel, uint8_t flag) {
                                          pasted.push_back({2, module, channel, flag});
                                        }),
            1);
  ASSERT_EQ(Copy().SetPasteCallbackProc(1,
                                        [](uint16_t module, uint16_t channel, uint8_t flag) {
                                          pasted.push_back({1, module, channel, flag});
                                        }),
            1);
  Put(kBusFader, 1, kFader, 100);
  ASSERT_EQ(Copy().ChannelCopy(49, false), kOk);
  // Server channel 53 is bus 5, and the callbacks receive that module and module channel, not the
  // server number.
  ASSERT_EQ(Copy().ChannelPaste(53, false, kDirtyAll), kOk);
  ASSERT_EQ(pasted.size(), 2u);
  EXPECT_EQ(pasted[0].kind, 1);
  EXPECT_EQ(pasted[1].kind, 2);
  for (const PasteCall& call : pasted) {
    EXPECT_EQ(call.module, kModuleBus);
    EXPECT_EQ(call.channel, 5);
    EXPECT_EQ(call.flag, 0);
  }
  pasted.clear();
  // The buffer holds a bus and channel 2 is an input. A refused paste must stay silent, or
  // listeners would react to a change that did not happen.
  EXPECT_EQ(Copy().ChannelPaste(2, false, kDirtyAll), kDifferentKind);
  EXPECT_TRUE(pasted.empty());
  Copy().SetPasteCallbackProc(1, nullptr);
  Copy().SetPasteCallbackProc(2, nullptr);
}

TEST_F(ChannelCopy, TheMixerMemoryMakesBothCopiesAgainOnEveryInitialize) {
  // The counts are taken before the second Initialize. Equal counts afterwards mean that the old
  // objects were released as the new ones were made.
  const int copies = CChCopy::sNumAllocatedForClass;
  const int globals = CGlobalCopy::sNumAllocatedForClass;
  ASSERT_EQ(Copy().ChannelCopy(1, false), kOk);
  ASSERT_EQ(m.Initialize(), kOk);
  EXPECT_EQ(CChCopy::sNumAllocatedForClass, copies);
  EXPECT_EQ(CGlobalCopy::sNumAllocatedForClass, globals);
  ASSERT_NE(m.GetChCopy(), nullptr);
  ASSERT_NE(m.GetGlobalCopy(), nullptr);
  // The copy of channel 1 belonged to the former object, so the new one starts with nothing to
  // paste.
  EXPECT_FALSE(m.GetChCopy()->HasValidData());
  EXPECT_EQ(m.GetGlobalCopy()->GetLibraryIndex(), kLibraryScene);
  EXPECT_EQ(m.GetGlobalCopy()->GetPasteFilter(), &mem_GlobalPasteFilter);
}

TEST_F(ChannelCopy, TheGlobalCopyPastesNothingAndEmptiesItsUndoStore) {
  CGlobalCopy& global = *m.GetGlobalCopy();
  EXPECT_EQ(global.Paste(), kNotAvailable);
  EXPECT_FALSE(global.SourceIsScene());
  EXPECT_TRUE(global.DstIsScene());
  // Starts at a value other than 0, so that the 0 read afterwards is known to have been written by
  // IsEmpty even though there is nothing in the copy.
  uint16_t module = 7;
  EXPECT_TRUE(global.IsEmpty(module));
  EXPECT_EQ(module, 0);

  const uint8_t data[4] = {1, 2, 3, 4};
  EXPECT_EQ(global.PushUndo(3, nullptr, 4), kOutOfRange);
  EXPECT_EQ(global.PushUndo(3, data, 0), kOutOfRange);
  // Fills the store to its last slot. The push after the loop finds no room and is refused without
  // changing the number in use.
  for (uint32_t i = 0; i < CGlobalCopy::kNumUndo; ++i) {
    ASSERT_EQ(global.PushUndo(static_cast<uint16_t>(i + 2), data, sizeof data), kOk) << i;
  }
  EXPECT_EQ(global.PushUndo(30, data, sizeof data), kNotEnoughMemory);
  EXPECT_EQ(global.GetNumUndoInUse(), CGlobalCopy::kNumUndo);
  // Clears through the mixer memory and not through the object, which shows that the memory
  // reaches the same undo store.
  m.ClearGlobalPasteUndo();
  EXPECT_EQ(global.GetNumUndoInUse(), 0u);
}

// Uses a memory of its own instead of the fixture, since the copy is built by hand on a library
// that can give it no buffer. Each call then has to answer kNotAvailable before it touches the
// missing buffer.
TEST(ChannelCopyAlone, WithoutALibraryThereIsNoBuffer) {
  CMixerMemory m;
  ASSERT_EQ(m.Initialize(), kOk);
  CChCopy copy(m, 5, mem_CopyFilter);  // a plain library without entries
  EXPECT_EQ(copy.Initialize(), kNotAvailable);
  EXPECT_EQ(copy.GetCopyBuffer(), nullptr);
  EXPECT_EQ(copy.ChannelCopy(0, false), kNotAvailable);
  EXPECT_EQ(copy.ChannelPaste(0, false, kDirtyAll), kNotAvailable);
  EXPECT_EQ(copy.PasteCore(0, 0, kDirtyAll), kNotAvailable);
  // A library number with no library behind it must give the same answer as a library without
  // entries.
  CChCopy beyond(m, 40, mem_CopyFilter);
  EXPECT_EQ(beyond.Initialize(), kNotAvailable);
}

}  // namespace
}  // namespace mem
