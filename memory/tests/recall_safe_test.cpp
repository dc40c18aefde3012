// Recall safe and global paste: the classification table, the selection through mode, mask,
// class elements and pairing, and a scene recall that delivers through the filter.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

#include <memory/channel_copy.h>
#include <memory/collection.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/element_table.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include "scenes/recall_safe.h"

namespace mem {
namespace {

// Asks the recall and paste filters about single parameters and compares their answers with the
// switches that were set. The fixture holds one mixer memory, initialized and then reset before a
// test body runs. Put stores a setting or value in an element, and Deliver passes one parameter to
// the recall filter, which answers 1 to let the recalled value in and 0 to keep the present one.
// Most tests follow that path: set the switches, ask, compare. The scene test installs the same
// filter in a collection and checks the memory after a full delivery.
class RecallSafe : public ::testing::Test {
 public:
  // Public because the case table further down builds fixtures by hand and calls this itself.
  void SetUp() override {
    ASSERT_EQ(m.Initialize(), kOk);
    m.PowerOnReset();
  }
  // Dereferences without a check, so the id must name an existing element; GetElement can return
  // null.
  CElement& El(uint32_t element) { return *m.GetElement(element); }
  // A failed ASSERT leaves only Put, not the calling test, which runs on without the setting. The
  // streamed element, channel and parameter tell which call failed.
  void Put(uint32_t element, uint32_t channel, uint32_t param, int32_t value) {
    ASSERT_EQ(El(element).SetIndParamCoreComp(channel, param, value, false), kOk)
        << element << "/" << channel << "/" << param;
  }
  // Takes the channel before the parameter, while the filter wants the parameter before the
  // channel; the swap here is intended.
  int Deliver(uint32_t element, uint32_t channel, uint32_t param) {
    return mem_SceneRecallSafe(m.GetElementArray(), element, param, channel, 0, kDirtyAll);
  }
  CMixerMemory m;
};

// A plain TEST with its own memory: it needs only the element descriptions, so no reset is done.
TEST(RecallSafeTable, RowsCoverExistingParametersWithoutOverlap) {
  CMixerMemory m;
  ASSERT_EQ(m.Initialize(), kOk);
  for (uint32_t i = 0; i < kNumClassifiedScenePrm; ++i) {
    const ParamClassificationTable& a = classifiedScenePrmTable[i];
    const CElement* e = m.GetElement(a.element);
    ASSERT_NE(e, nullptr) << i;
    EXPECT_TRUE(e->IsSceneElement()) << i;
    EXPECT_LE(a.firstParam, a.lastParam) << i;
    // lastParam is inclusive, so a row ending at 23 needs an element with at least 24 parameters.
    EXPECT_LT(a.lastParam, e->GetNumParams()) << i;
    // The masked class number is used as an index into the class elements of a selection set, so
    // it must stay below the number of classes.
    EXPECT_LT(a.classInfo & kClassMask, kNumSceneParamClasses) << i;
    EXPECT_NE(a.pairCheck, nullptr) << i;
    for (uint32_t j = i + 1; j < kNumClassifiedScenePrm; ++j) {
      const ParamClassificationTable& b = classifiedScenePrmTable[j];
      if (a.element != b.element) continue;
      // Both ranges are inclusive. Rows 0-3 and 4-5 pass because 3 < 4; rows 0-3 and 3-5 fail,
      // since parameter 3 would match two rows and the lookup can return only one.
      EXPECT_TRUE(a.lastParam < b.firstParam || b.lastParam < a.firstParam)
          << "rows " << i << " and " << j;
    }
  }
  // Unclassified parameters.
  EXPECT_EQ(mem_FindParamClassification(kSceneTitle, 0), nullptr);
  // An element may be classified in part: the group assignments below this parameter have rows,
  // but 24 itself has none and the lookup gives null.
  EXPECT_EQ(mem_FindParamClassification(kInputGroup, 24), nullptr);
  EXPECT_EQ(mem_FindParamClassification(kInputSurround, 1), nullptr);
  EXPECT_EQ(mem_FindParamClassification(kInputGate, 1), nullptr);
  EXPECT_EQ(mem_FindParamClassification(kNumElementDesc, 0), nullptr);
  const ParamClassificationTable* send = mem_FindParamClassification(kInputAUX, 34);
  ASSERT_NE(send, nullptr);
  // The part number sits in the bits under kSelIndBitMask; the other selection bits must be masked
  // off before comparing.
  EXPECT_EQ(send->selection & kSelIndBitMask, kPartSend);
}

// Every row's last channel is selected by its class's switch alone: inputs, buses and AUX by
// their own channel's switch, the stereo sides by the one switch of the pair, the sections by
// channel 0; in individual mode without a part the channel kinds lose the selection and the
// sections keep it.
// Each pair check reads its own kind's pair switch, and the link switch of its own section.
TEST_F(RecallSafe, EachPairCheckReadsItsOwnPairAndLink) {
  struct Switch {
    uint32_t element, param;
  };
  // The answers lists below refer to these entries by position, so inserting or reordering one
  // means renumbering them.
  const Switch switches[] = {{kInputPair, kPair},          {kInputGate, kGateLink},
                             {kInputComp, kCompLink},      {kInputSurround, kSurroundLink},
                             {kBusPair, kPair},            {kBusComp, kCompLink},
                             {kAUXPair, kPair},            {kAUXComp, kCompLink}};
  struct Check {
    const char* name;
    bool (*check)(CElement**, uint32_t);
    std::vector<size_t> answers;  // the switches it answers to
  };
  // A check for a linked section answers to the pair switch or to its own link. The input gate
  // lists {0, 1}, so it must stay false when switch 2, the compressor link, is on.
  const Check checks[] = {
      {"default", checkPairDefault, {}},
      {"input", checkPairInput, {0}},
      {"input gate", checkPairInputGate, {0, 1}},
      {"input compressor", checkPairInputComp, {0, 2}},
      {"input surround", checkPairInputSurr, {0, 3}},
      {"bus", checkPairBus, {4}},
      {"bus compressor", checkPairBusComp, {4, 5}},
      {"AUX", checkPairAUX, {6}},
      {"AUX compressor", checkPairAUXComp, {6, 7}},
  };
  CElement** elements = m.GetElementArray();
  for (size_t s = 0; s < std::size(switches); ++s) {
    // Only channel 3 is switched on. Channel 2 stays off, which shows whether a check looks at the
    // channel it was given or at the partner.
    ASSERT_EQ(m.GetElement(switches[s].element)
                  ->SetIndParamCoreComp(3, switches[s].param, 1, false),
              kOk);
    for (const Check& c : checks) {
      const bool expected =
          std::find(c.answers.begin(), c.answers.end(), s) != c.answers.end();
      EXPECT_EQ(c.check(elements, 3), expected) << c.name << " with switch " << s;
      EXPECT_FALSE(c.check(elements, 2)) << c.name << " reads the partner's switch";
    }
    // Switched off again so that the next round has exactly one switch on and a true answer can
    // come from that one alone.
    ASSERT_EQ(m.GetElement(switches[s].element)
                  ->SetIndParamCoreComp(3, switches[s].param, 0, false),
              kOk);
  }
  // A paste without elements writes nothing.
  EXPECT_EQ(mem_CopyFilter(nullptr, kInputFader, kFader, 0, 0, kDirtyAll), 0);
}

TEST_F(RecallSafe, EveryRowIsSelectedByItsClassSwitch) {
  const TargetSelectParam& set = sceneRecallSafeTargetSelectPrm;
  CElement** elements = m.GetElementArray();
  // The memory is shared by all rows of the loop, so a switch left on by an earlier row could
  // select the next one.
  auto clearSwitches = [&] {
    for (uint16_t e : set.classElements) {
      for (uint32_t c = 0; c < El(e).GetNumChannels(); ++c) Put(e, c, set.classParam, 0);
    }
  };
  // An empty mask matters for the last check of each row, where individual mode must find no part
  // selected.
  Put(set.maskElement, 0, set.maskParam, 0);
  for (uint32_t i = 0; i < kNumClassifiedScenePrm; ++i) {
    const ParamClassificationTable& row = classifiedScenePrmTable[i];
    const uint32_t channels = El(row.element).GetNumChannels();
    // Without this, channels - 1 would wrap to the largest uint32_t and address a channel that
    // does not exist.
    if (channels == 0) continue;  // the matrix, the GEQ, the external converter
    SCOPED_TRACE(testing::Message() << "row " << i << " element " << row.element);
    const uint32_t cls = row.classInfo & kClassMask;
    const uint16_t classElement = set.classElements[cls];
    const uint32_t c = channels - 1;
    // Relies on the order of the class constants: channel kinds up to kClassAUX, then stereo, then
    // the sections. For a last channel of 3, an input class uses switch 3, a stereo class switch 1
    // (3 / 2), and a section switch 0.
    const uint32_t own = cls <= kClassAUX ? c : cls <= kClassStereo ? c / 2 : 0;
    clearSwitches();
    Put(set.modeElement, 0, set.modeParam, 1);
    EXPECT_FALSE(TableElementIsSelected(elements, set, row, c));
    // Switch 0 has no lower neighbour, and own - 1 would wrap.
    if (own > 0) {
      Put(classElement, own - 1, set.classParam, 1);
      EXPECT_FALSE(TableElementIsSelected(elements, set, row, c)) << "another channel's switch";
    }
    Put(classElement, own, set.classParam, 1);
    EXPECT_TRUE(TableElementIsSelected(elements, set, row, c));
    Put(set.modeElement, 0, set.modeParam, 0);
    // With mode 0 and mask 0 the class switch is still on, but only classes above kClassStereo
    // ignore mode and mask and stay selected.
    EXPECT_EQ(TableElementIsSelected(elements, set, row, c), cls > kClassStereo);
  }
}

// One case per row: the settings, then whether the recall delivers a value of a channel.
TEST_F(RecallSafe, SelectionByModeMaskClassPairAndChannel) {
  struct Case {
    const char* what;
    // Mode 1 covers all classified parameters of a safe channel; mode 0 covers only the parts
    // whose bits are set in mask.
    int32_t enable, mode, mask;
    bool global;  // setup preference 43
    std::function<void(RecallSafe&)> setup;
    uint32_t element, channel, param;
    int deliver;
  };
  auto safeInput3 = [](RecallSafe& t) { t.Put(kSceneRecallSafeIn, 3, 0, 1); };
  // Only channel 3 is safe, but both sides carry the pair switch, because a pair check reads the
  // switch of the channel being asked about.
  auto safe3Paired = [](RecallSafe& t) {
    t.Put(kSceneRecallSafeIn, 3, 0, 1);
    t.Put(kInputPair, 2, kPair, 1);
    t.Put(kInputPair, 3, kPair, 1);
  };
  auto nothing = [](RecallSafe&) {};
  // Part n is bit n - 1 of the mask: mask 1 means part 1, the fader, and the tenth part, routing,
  // is 1 << 9 = 512. A result of 0 means the present value is kept.
  const Case cases[] = {
      {"switched off", 0, 1, 0, false, safeInput3, kInputFader, 3, kFader, 1},
      {"all parameters of a safe channel", 1, 1, 0, false, safeInput3, kInputFader, 3, kFader, 0},
      {"its phase too", 1, 1, 0, false, safeInput3, kInputPhase, 3, 0, 0},
      {"the next channel", 1, 1, 0, false, safeInput3, kInputFader, 4, kFader, 1},
      {"the unpaired neighbour", 1, 1, 0, false, safeInput3, kInputFader, 2, kFader, 1},
      {"the paired neighbour", 1, 1, 0, false, safe3Paired, kInputEQ, 2, kEQLowG, 0},
      {"gate of the paired neighbour", 1, 1, 0, false, safe3Paired, kInputGate, 2, 10, 0},
      {"gate link makes a pair for the gate", 1, 1, 0, false,
       [](RecallSafe& t) {
         t.Put(kSceneRecallSafeIn, 3, 0, 1);
         // The link is set on channel 2, the channel being asked about. The gate check then treats
         // 2 and 3 as a pair, so the safe switch of 3 covers 2 as well.
         t.Put(kInputGate, 2, kGateLink, 1);
       },
       kInputGate, 2, 10, 0},
      {"... but not for the fader", 1, 1, 0, false,
       [](RecallSafe& t) {
         t.Put(kSceneRecallSafeIn, 3, 0, 1);
         // Same settings as the case before, but the fader's check reads only kInputPair, which is
         // off, so channel 2 is delivered.
         t.Put(kInputGate, 2, kGateLink, 1);
       },
       kInputFader, 2, kFader, 1},
      {"individual: fader part", 1, 0, 1, false, safeInput3, kInputFader, 3, kFader, 0},
      {"individual: fader-group assignment", 1, 0, 1, false, safeInput3, kInputGroup, 3, 5, 0},
      {"individual: EQ not in the mask", 1, 0, 1, false, safeInput3, kInputEQ, 3, kEQLowG, 1},
      {"individual: phase has no part", 1, 0, 1, false, safeInput3, kInputPhase, 3, 0, 1},
      {"individual: send levels", 1, 0, 1 << (kPartSend - 1), false, safeInput3, kInputAUX, 3, 2,
       0},
      {"individual: send on is another part", 1, 0, 1 << (kPartSend - 1), false, safeInput3,
       kInputAUX, 3, 0, 1},
      {"individual: routing, the tenth part", 1, 0, 1 << (kPartRouting - 1), false, safeInput3,
       kInputRouting, 3, 4, 0},
      {"bus fader of a safe bus", 1, 1, 0, false,
       [](RecallSafe& t) { t.Put(kSceneRecallSafeBus, 6, 0, 1); }, kBusFader, 6, kFader, 0},
      {"AUX send point of a safe AUX", 1, 1, 0, false,
       [](RecallSafe& t) { t.Put(kSceneRecallSafeAUX, 1, 0, 1); }, kAuxSendPrePoint, 1, 0, 0},
      {"stereo right side: the stereo element's channel 0", 1, 1, 0, false,
       [](RecallSafe& t) { t.Put(kSceneRecallSafeStereo, 0, 0, 1); }, kStereoFader, 1, kFader, 0},
      {"effect: mode and mask do not matter", 1, 0, 0, false,
       [](RecallSafe& t) { t.Put(kSceneRecallSafeEffect, 0, 0, 1); }, kEffect, 2, kEffectType, 0},
      {"effect not safe", 1, 1, 0, false, safeInput3, kEffect, 2, kEffectType, 1},
      {"remote", 1, 0, 0, false, [](RecallSafe& t) { t.Put(kSceneRecallSafeRemote, 0, 0, 1); },
       kRemote, 0, 10, 0},
      {"plug-in", 1, 0, 0, false, [](RecallSafe& t) { t.Put(kSceneRecallSafePlugIn, 0, 0, 1); },
       kPlugin, 0, 3, 0},
      {"input group master fader", 1, 0, 0, false,
       [](RecallSafe& t) { t.Put(kSceneRecallSafeInMasterFader, 0, 0, 1); }, kInFaderGrpMaster, 4,
       0, 0},
      {"its scene group level", 1, 0, 0, false,
       [](RecallSafe& t) { t.Put(kSceneRecallSafeInMasterFader, 0, 0, 1); }, kSceneInputGroup, 0,
       25, 0},
      {"output group master mute", 1, 0, 0, false,
       [](RecallSafe& t) { t.Put(kSceneRecallSafeOutMasterMute, 0, 0, 1); }, kOutMuteGrpMaster, 2,
       0, 0},
      {"unclassified title", 1, 1, 0, false, safeInput3, kSceneTitle, 0, 0, 1},
      {"unclassified group level", 1, 1, 0, false, safeInput3, kInputGroup, 3, 24, 1},
      {"global settings decide: scene's safe channel", 1, 1, 0, true, safeInput3, kInputFader, 3,
       kFader, 1},
      {"global settings decide: global safe channel", 1, 1, 0, true,
       [](RecallSafe& t) { t.Put(kGlobalRecallSafeIn, 3, 0, 1); }, kInputFader, 3, kFader, 0},
      {"nothing safe", 1, 1, 0, false, nothing, kInputFader, 3, kFader, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new fixture, so no setting leaks into the next. The empty TestBody is
    // needed because testing::Test declares it pure virtual.
    struct Fresh : RecallSafe {
      void TestBody() override {}
    } t;
    // The framework does not run this object, so its setup must be called by hand before any Put.
    t.SetUp();
    const uint32_t modeElement = c.global ? kGlobalRecallSafeEnable : kSceneRecallSafeEnable;
    t.Put(modeElement, 0, kRecallSafeEnable, c.enable);
    t.Put(modeElement, 0, kRecallSafeMode, c.mode);
    t.Put(modeElement, 0, kRecallSafeIndMode, c.mask);
    // Preference 43 picks which set of recall safe settings the filter reads. With 1, a channel
    // marked safe only in the scene set is still delivered.
    t.Put(kSetupPreference, 43, kPreference, c.global ? 1 : 0);
    c.setup(t);
    EXPECT_EQ(t.Deliver(c.element, c.channel, c.param), c.deliver);
  }
}

// A group assignment is kept equal across a pair, for the inputs, the buses and the AUX
// outputs alike; a channel without a partner leaves its neighbour alone.
TEST_F(RecallSafe, PairedGroupAssignmentsStayEqual) {
  struct Kind {
    const char* what;
    uint32_t group, pair, safe;
  };
  const Kind kinds[] = {{"inputs", kInputGroup, kInputPair, kSceneRecallSafeIn},
                        {"buses", kBusOutGroup, kBusPair, kSceneRecallSafeBus},
                        {"AUX outputs", kAUXOutGroup, kAUXPair, kSceneRecallSafeAUX}};
  // Only the enable is set; mode and mask stay as the reset left them.
  Put(kSceneRecallSafeEnable, 0, kRecallSafeEnable, 1);
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.what);
    Put(k.safe, 3, 0, 1);
    Put(k.pair, 2, kPair, 1);
    Put(k.pair, 3, kPair, 1);
    Put(k.group, 3, 1, 1);
    // The two sides start out different, 1 on the safe channel and 0 on its partner, so that a
    // copy between them is visible.
    Put(k.group, 2, 1, 0);
    // The unselected side of the pair takes the safe side's assignment.
    EXPECT_EQ(Deliver(k.group, 2, 1), 0);
    // The filter does more than answer: while refusing the recalled value it has written channel
    // 3's assignment into channel 2, turning 0 into 1.
    EXPECT_EQ(El(k.group).GetIndParam(2, 1), 1);
    // And the safe side hands its assignment to its partner.
    Put(k.group, 2, 2, 1);
    EXPECT_EQ(Deliver(k.group, 3, 2), 0);
    // Channel 3 never had assignment 2 set, so its 0 replaces the 1 just put on channel 2.
    EXPECT_EQ(El(k.group).GetIndParam(2, 2), 0);
    // Unpaired, the safe channel keeps its own and the neighbour is delivered as it comes.
    Put(k.pair, 2, kPair, 0);
    Put(k.pair, 3, kPair, 0);
    Put(k.group, 2, 2, 1);
    // Same question as before with the pair switches off: the safe channel is still kept, but
    // nothing is written to channel 2, which holds its 1.
    EXPECT_EQ(Deliver(k.group, 3, 2), 0);
    EXPECT_EQ(El(k.group).GetIndParam(2, 2), 1);
    EXPECT_EQ(Deliver(k.group, 2, 2), 1);
    Put(k.safe, 3, 0, 0);
  }
}

// A whole recall through the filter: a channel's values and its pair partner's stay, the next
// channel takes the recalled ones.
TEST_F(RecallSafe, ASceneRecallKeepsTheSafeChannelAndItsPartner) {
  std::vector<ElementTableRow> rows;
  for (uint32_t global : ElemSeqTable) {
    const CElement* e = m.GetElement(global);
    // Elements without parameters must be skipped, as the last parameter index below is the count
    // minus one.
    if (!e->IsSceneElement() || e->GetNumParams() == 0) continue;
    rows.push_back({static_cast<uint16_t>(e->GetNumChannels()), static_cast<uint16_t>(global),
                    static_cast<uint16_t>(e->GetNumParams() - 1), 0,
                    static_cast<uint16_t>(global == kSceneVersion ? 0x8000 : 0xC000), 0});
  }
  // Holds a pointer into rows, so rows must not grow or go away while the table is in use.
  const ElementTable table{static_cast<uint32_t>(rows.size()), rows.data()};
  VersionEntry versions[8] = {};
  // Only entry 7 gets a table, and the collection is initialized with 7, so the array needs eight
  // entries.
  versions[7] = {&table, nullptr};
  const VersionTable versionTable{8, versions};
  struct Scene : CCollectionBase {
    Scene(CMixerMemory& mixer, const VersionTable& t) : CCollectionBase(mixer), table_(t) {}
    int Initialize() override {
      SetSceneMode(true);
      SetDirectWrite(true);
      return InitializeCollection(table_, 7, 7, 1);
    }
    // A reference, not a copy: the version table has to outlive the scene.
    const VersionTable& table_;
  } scene(m, versionTable);
  ASSERT_EQ(scene.Initialize(), kOk);

  // The recall-safe settings are scene values too: the recalled scene carries the same.
  Put(kSceneRecallSafeEnable, 0, kRecallSafeEnable, 1);
  Put(kSceneRecallSafeIn, 3, 0, 1);
  Put(kInputPair, 2, kPair, 1);
  Put(kInputPair, 3, kPair, 1);
  // The size is asked for after Initialize has set up the collection from the table.
  std::vector<uint8_t> image(scene.GetDataSize());
  // Taken after the switches were set. An image collected earlier would carry them as off, and the
  // recall could then clear the protection it is being tested for.
  ASSERT_EQ(scene.CollectParamsCore(0, image.data()), kOk);
  for (uint32_t c = 0; c < 8; ++c) {
    // Changes the image only. The memory still holds 0, so 600 or 45 found there later must have
    // been delivered.
    ASSERT_EQ(scene.InsertIndParamToBuf(kInputFader, kFader, c, 600, image.data()), kOk);
    ASSERT_EQ(scene.InsertIndParamToBuf(kInputEQ, kEQLowG, c, 45, image.data()), kOk);
  }
  scene.SetDeliverFilter(mem_SceneRecallSafe);
  ASSERT_EQ(scene.DeliverParamsWithEnableCore(0, kDirtyAll, true, image.data()), kOk);
  for (uint32_t c = 0; c < 8; ++c) {
    // Channel 3 is kept by its own switch and channel 2 through the pair.
    const bool kept = c == 2 || c == 3;
    EXPECT_EQ(El(kInputFader).GetIndParam(c, kFader), kept ? 0 : 600) << c;
    EXPECT_EQ(El(kInputEQ).GetIndParam(c, kEQLowG), kept ? 0 : 45) << c;
  }
}

// The paste filter answers the opposite way to the recall filter: 1 for a selected parameter,
// which is written, and 0 for the rest.
TEST_F(RecallSafe, GlobalPasteWritesOnlyWhatIsSelected) {
  CElement** elements = m.GetElementArray();
  auto paste = [&](uint32_t element, uint32_t channel, uint32_t param) {
    return mem_GlobalPasteFilter(elements, element, param, channel, 0, kDirtyAll);
  };
  // Valid means that the settings select something to paste; with no switch on there is nothing.
  EXPECT_FALSE(mem_CheckPasteSettingValidity(elements));
  EXPECT_EQ(paste(kInputFader, 5, kFader), 0);
  Put(kGlobalPasteIn, 5, kGlobalPasteIndex, 1);
  EXPECT_TRUE(mem_CheckPasteSettingValidity(elements));  // all parameters (the factory mode)
  EXPECT_EQ(paste(kInputFader, 5, kFader), 1);
  EXPECT_EQ(paste(kInputFader, 6, kFader), 0);
  EXPECT_EQ(paste(kSceneTitle, 0, 3), 0);  // never pasted
  // Individual mode without a part selects nothing of the channels.
  Put(kGlobalPasteEnable, 0, kGlobalPasteMode, 0);
  EXPECT_FALSE(mem_CheckPasteSettingValidity(elements));
  Put(kGlobalPasteEnable, 0, kGlobalPasteIndMode, 1 << (kPartEQ - 1));
  EXPECT_TRUE(mem_CheckPasteSettingValidity(elements));
  EXPECT_EQ(paste(kInputEQ, 5, kEQLowF), 1);
  // Part of the group parameters belongs to the EQ part, so the same mask bit selects assignment
  // 21 while the fader below stays out.
  EXPECT_EQ(paste(kInputGroup, 5, 21), 1);
  EXPECT_EQ(paste(kInputFader, 5, kFader), 0);
  // A section alone.
  Put(kGlobalPasteIn, 5, kGlobalPasteIndex, 0);
  Put(kGlobalPasteEnable, 0, kGlobalPasteIndMode, 0);
  EXPECT_FALSE(mem_CheckPasteSettingValidity(elements));
  // A section needs neither mode nor mask: its switch alone makes the settings valid, even with an
  // empty mask.
  Put(kGlobalPastePlugIn, 0, kGlobalPasteIndex, 1);
  EXPECT_TRUE(mem_CheckPasteSettingValidity(elements));
  EXPECT_EQ(paste(kPlugin, 0, 10), 1);
  // Cleared because a selected section would make the settings valid whatever the dynamics checks
  // below find.
  Put(kGlobalPastePlugIn, 0, kGlobalPasteIndex, 0);
  // The dynamics alone, of an input without a compressor (the first 32 have one): nothing.
  Put(kGlobalPasteEnable, 0, kGlobalPasteIndMode, 1 << (kPartDynamics - 1));
  // Channels count from 0, so the inputs with a compressor are 0 to 31; 35 lies outside and 31 is
  // the last one inside.
  Put(kGlobalPasteIn, 35, kGlobalPasteIndex, 1);
  EXPECT_FALSE(mem_CheckPasteSettingValidity(elements));
  Put(kGlobalPasteIn, 31, kGlobalPasteIndex, 1);
  EXPECT_TRUE(mem_CheckPasteSettingValidity(elements));
}

}  // namespace
}  // namespace mem
