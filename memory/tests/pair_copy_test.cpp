// Pair copies (making a new pair agree, by copy or by reset) and link copies of compressors and
// EQs joining a link group.
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "procs/pair_tables.h"
#include "procs_fixture.h"

namespace mem {
namespace {

class PairCopyTest : public ProcsTest {
 protected:
  int Copy(uint32_t pairElement, uint32_t source, uint32_t target, bool reset,
           uint32_t flags = kDirtyAll) {
    return El(kSceneTitle).PairCopy(pairElement, source, target, reset, flags);
  }
  // Every value of the memory kinds an element may keep, to show that nothing changed.
  std::vector<uint8_t> Snapshot() {
    std::vector<uint8_t> bytes;
    for (uint32_t kind : {kMemoryKindSceneEdit, kMemoryKindInPatch, kMemoryKindOutPatch,
                          kMemoryKindSetup, kMemoryKindBackup, kMemoryKindNonBackup}) {
      const uint8_t* base = m.GetPoolBase(kind);
      bytes.insert(bytes.end(), base, base + m.GetMemorySize(kind));
    }
    return bytes;
  }
};

TEST(PairTables, RowsNameExistingParameters) {
  CMixerMemory m;
  ASSERT_EQ(m.Initialize(), kOk);
  struct Table {
    const uint16_t* rows;
    uint16_t count;
  };
  const Table tables[] = {
      {ChPairTbl, kChPairRows}, {BusPairTbl, kBusPairRows}, {AUXPairTbl, kAUXPairRows}};
  for (const Table& t : tables) {
    ASSERT_EQ(t.rows[0], t.count);
    for (uint16_t i = 0; i < t.count; ++i) {
      const uint16_t* row = t.rows + 1 + kPairTableRowWords * i;
      SCOPED_TRACE(testing::Message() << "row " << i << " element " << row[0]);
      ASSERT_LT(row[0], kNumElementDesc);
      EXPECT_LE(row[1], row[2]);
      EXPECT_LT(row[2], m.GetElement(row[0])->GetNumParams());
      EXPECT_LE(row[3], kPairCopyChecked);
    }
  }
}

TEST_F(PairCopyTest, ResetPansTheInputPairHardLeftAndRightWhicheverIsTheSource) {
  for (uint32_t source : {5u, 4u}) {
    SCOPED_TRACE(source);
    Put(kInputChannelPan, 4, kChannelPan, 10);
    Put(kInputChannelPan, 5, kChannelPan, -10);
    Put(kInputEQ, source, kEQLowG, 40);
    Put(kInputEQ, source ^ 1u, kEQLowG, -40);
    for (uint32_t c : {4u, 5u}) {
      Put(kInputGate, c, kGateLink, 0);
      Put(kInputComp, c, kCompLink, 0);
    }
    ASSERT_EQ(Copy(kInputPair, source, source ^ 1u, true), kOk);
    EXPECT_EQ(Get(kInputChannelPan, 4, kChannelPan), -63);
    EXPECT_EQ(Get(kInputChannelPan, 5, kChannelPan), 63);
    for (uint32_t c : {4u, 5u}) {
      EXPECT_EQ(Get(kInputEQ, c, kEQLowG), El(kInputEQ).GetIndParamDefault(kEQLowG));
      EXPECT_EQ(Get(kInputGate, c, kGateLink), 1);
      EXPECT_EQ(Get(kInputComp, c, kCompLink), 1);
    }
    EXPECT_FALSE(m.GetPairCopying());
  }
}

TEST_F(PairCopyTest, CopyTakesTheSourcesSettingsAndTheSendOnSwitchesOfVariableAUXOnly) {
  Put(kAUXType, 1, kAUXTypeIndex, 1);  // AUX 2 fixed
  Put(kInputAUX, 6, kAUX1On, 1);
  Put(kInputAUX, 6, kAUX1Pre, 1);
  Put(kInputAUX, 6, kAUX1Level, 700);
  Put(kInputAUX, 6, kAUX2On, 1);
  Put(kInputAUX, 7, kAUX2On, 0);
  Put(kInputAUX, 7, kAUX1On, 0);
  Put(kInputAUX, 6, kAUX2Level, 823);
  Put(kInputComp, 6, kCompRatio, 5);
  Put(kInputFader, 6, kFader, 650);
  Put(kInputChannelPan, 7, kChannelPan, 12);
  ClearDirty();

  ASSERT_EQ(Copy(kInputPair, 6, 7, false, kDirtyAllButSend), kOk);
  EXPECT_EQ(Get(kInputAUX, 7, kAUX1On), 1);
  EXPECT_EQ(Get(kInputAUX, 7, kAUX1Pre), 1);
  EXPECT_EQ(Get(kInputAUX, 7, kAUX1Level), 700);
  EXPECT_EQ(Get(kInputAUX, 7, kAUX2On), 0);  // fixed AUX: the target's switch stays
  EXPECT_EQ(Get(kInputAUX, 7, kAUX2Level), 823);
  EXPECT_EQ(Get(kInputComp, 7, kCompRatio), 5);
  EXPECT_EQ(Get(kInputFader, 7, kFader), 650);
  EXPECT_EQ(Get(kInputChannelPan, 7, kChannelPan), 12);  // pans only move on a reset
  EXPECT_EQ(Get(kInputComp, 6, kCompLink), 1);
  EXPECT_EQ(Get(kInputGate, 7, kGateLink), 1);
  // Every write is marked with the given flags.
  EXPECT_TRUE(Dirty(kInputAUX, 7, kAUX1Level));
  EXPECT_TRUE(Dirty(kInputFader, 7, kFader));
  EXPECT_FALSE(Dirty(kInputFader, 7, kFader, kDirtySendBit));
  EXPECT_FALSE(Dirty(kInputFader, 6, kFader));  // the source is not written
}

TEST_F(PairCopyTest, ResetOfAFixedAUXSwitchesTheSendsOffAndPansLinkedAUXPairs) {
  Put(kAUXType, 1, kAUXTypeIndex, 1);
  Put(kInputAUX, 2, kAUX2On, 1);
  Put(kInputAUX, 3, kAUX2On, 1);
  // AUX 1 is variable: its on switches of both halves go back to the default.
  const int32_t onDefault = El(kInputAUX).GetIndParamDefault(kAUX1On);
  Put(kInputAUX, 2, kAUX1On, 1 - onDefault);
  Put(kInputAUX, 3, kAUX1On, 1 - onDefault);
  Put(kAUXPair, 2, kPair, 1);
  Put(kAUXPair, 3, kPair, 1);
  Put(kScenePanLink, 0, kPanLinkAUX0304, 1);
  ASSERT_EQ(Copy(kInputPair, 3, 2, true), kOk);
  EXPECT_EQ(Get(kInputAUX, 2, kAUX2On), 0);
  EXPECT_EQ(Get(kInputAUX, 3, kAUX2On), 0);
  EXPECT_EQ(Get(kInputAUX, 2, kAUX1On), onDefault);
  EXPECT_EQ(Get(kInputAUX, 3, kAUX1On), onDefault);
  EXPECT_EQ(Get(kInputAUXPan, 2, kAUX0304Pan), -63);  // AUX 3 (even) on the even channel
  EXPECT_EQ(Get(kInputAUXPan, 3, kAUX0304Pan), 63);   // AUX 4 (odd) on the odd channel
  EXPECT_EQ(Get(kInputAUXPan, 2, kAUX0102Pan), 0);    // AUX 1/2 not paired
}

TEST_F(PairCopyTest, RoutingOfANewInputPairFollowsTheSourceWithPreference46) {
  Put(kInputRouting, 8, kRoutingStereo, 1);
  ASSERT_EQ(Copy(kInputPair, 8, 9, false), kOk);
  EXPECT_EQ(Get(kInputRouting, 9, kRoutingStereo), 0);
  Put(kSetupPreference, 46, kPreference, 1);
  ASSERT_EQ(Copy(kInputPair, 8, 9, false), kOk);
  EXPECT_EQ(Get(kInputRouting, 9, kRoutingStereo), 1);
}

// A proc on a checked row of the table sees the pair-copying switch on.
bool gSawPairCopying = false;
bool RecordPairCopying(CElement** elements, ElementParams* r, uint32_t) {
  gSawPairCopying = elements[*r->element]->GetPairCopying();
  return true;
}

TEST_F(PairCopyTest, CheckedRowsRunTheirProcsWhileThePairCopyingSwitchIsOn) {
  gSawPairCopying = false;
  El(kBusOutGroup).SetGroupProcPtr(RecordPairCopying);
  Put(kBusOutGroup, 2, kBusGroupFader3, 1);
  ASSERT_EQ(Copy(kBusPair, 2, 3, false), kOk);
  EXPECT_TRUE(gSawPairCopying);
  EXPECT_FALSE(m.GetPairCopying());
  EXPECT_EQ(Get(kBusOutGroup, 3, kBusGroupFader3), 1);
  EXPECT_TRUE(Dirty(kBusOutGroup, 3, kBusGroupFader3));
}

TEST_F(PairCopyTest, APlainCopyLeavesTheBalancesOfBusAndAUXPairs) {
  Put(kBusBalance, 2, kBalance, 7);
  Put(kBusBalance, 3, kBalance, -9);
  Put(kAUXBalance, 6, kBalance, 11);
  Put(kAUXBalance, 7, kBalance, -13);
  ASSERT_EQ(Copy(kBusPair, 2, 3, false), kOk);
  ASSERT_EQ(Copy(kAUXPair, 6, 7, false), kOk);
  EXPECT_EQ(Get(kBusBalance, 2, kBalance), 7);
  EXPECT_EQ(Get(kBusBalance, 3, kBalance), -9);
  EXPECT_EQ(Get(kAUXBalance, 6, kBalance), 11);
  EXPECT_EQ(Get(kAUXBalance, 7, kBalance), -13);
}

TEST_F(PairCopyTest, BusPairResetSpreadsTheBalancesAndLinksTheCompressors) {
  Put(kBusEQ, 4, kEQHiG, 30);
  ASSERT_EQ(Copy(kBusPair, 5, 4, true), kOk);
  EXPECT_EQ(Get(kBusBalance, 4, kBalance), El(kBusBalance).GetIndParamMin(kBalance));
  EXPECT_EQ(Get(kBusBalance, 5, kBalance), El(kBusBalance).GetIndParamMax(kBalance));
  EXPECT_EQ(Get(kBusEQ, 4, kEQHiG), El(kBusEQ).GetIndParamDefault(kEQHiG));
  EXPECT_EQ(Get(kBusComp, 4, kCompLink), 1);
  EXPECT_EQ(Get(kBusComp, 5, kCompLink), 1);
}

TEST_F(PairCopyTest, AUXPairCopiesTheSendsOfEveryInputAndTheSoloMaster) {
  Put(kAUXType, 5, kAUXTypeIndex, 1);  // target fixed, source variable
  Put(kInputAUX, 0, kAUX6Level, 823);
  Put(kInputAUX, 1, kAUX6Level, 500);
  Put(kInputAUX, 0, kAUX5Level, 823);
  Put(kInputAUX, 39, kAUX6Level, 823);  // the last input too
  Put(kInputAUX, 39, kAUX5Level, 823);
  Put(kInputAUX, 38, kAUX5On, 1);
  Put(kInputAUX, 38, kAUX5Level, 333);
  Put(kInputAUXPan, 38, kAUX0506Pan, 20);
  Put(kSetupSoloMasterOn, 8 + 4, 0, 1);
  Put(kAUXFader, 4, kFader, 900);
  ClearDirty();

  ASSERT_EQ(Copy(kAUXPair, 4, 5, false, kDirtyAllButSend), kOk);
  EXPECT_EQ(Get(kAUXType, 5, kAUXTypeIndex), 0);
  EXPECT_EQ(Get(kAUXFader, 5, kFader), 900);
  EXPECT_EQ(Get(kInputAUX, 38, kAUX6On), 1);
  EXPECT_EQ(Get(kInputAUX, 38, kAUX6Level), 333);
  EXPECT_EQ(Get(kInputAUX, 0, kAUX6Level), 823);
  // The target's sends left at the fixed level are sent again, with every flag.
  EXPECT_TRUE(Dirty(kInputAUX, 0, kAUX6Level, kDirtySendBit));
  EXPECT_TRUE(Dirty(kInputAUX, 39, kAUX6Level, kDirtySendBit));
  EXPECT_FALSE(Dirty(kInputAUX, 1, kAUX6Level, kDirtySendBit));
  EXPECT_EQ(Get(kInputAUXPan, 38, kAUX0506Pan), 0);  // pan link off: centred
  EXPECT_EQ(Get(kAUXPair, 4, kPair), 1);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 8 + 5, 0), 1);
  EXPECT_EQ(Get(kAUXComp, 4, kCompLink), 1);
  EXPECT_EQ(Get(kAUXComp, 5, kCompLink), 1);
}

TEST_F(PairCopyTest, AUXPairResetCentresUnpairedInputsAndSpreadsPairedOnes) {
  Put(kInputPair, 10, kPair, 1);
  Put(kInputPair, 11, kPair, 1);
  Put(kScenePanLink, 0, kPanLinkAUX0102, 1);
  Put(kInputAUX, 12, kAUX2Level, 400);
  Put(kInputAUX, 12, kAUX1Level, 300);  // the target AUX's sends are reset as well
  Put(kInputAUX, 39, kAUX1Pre, 1 - El(kInputAUX).GetIndParamDefault(kAUX1Pre));
  Put(kInputAUXPan, 12, kAUX0102Pan, 30);
  Put(kSetupSoloMasterOn, 8 + 1, 0, 1);
  Put(kSetupSoloMasterOn, 8 + 0, 0, 1);
  // With the solo-pair switch off, so that the source's solo going off does not take the new
  // partner's with it.
  m.SetSoloPairEnable(false);
  ASSERT_EQ(Copy(kAUXPair, 1, 0, true), kOk);
  m.SetSoloPairEnable(true);
  EXPECT_EQ(Get(kScenePanLink, 0, kPanLinkAUX0102), 0);
  EXPECT_EQ(Get(kInputAUX, 12, kAUX2Level), El(kInputAUX).GetIndParamDefault(kAUX2Level));
  EXPECT_EQ(Get(kInputAUX, 12, kAUX1Level), El(kInputAUX).GetIndParamDefault(kAUX1Level));
  EXPECT_EQ(Get(kInputAUX, 39, kAUX1Pre), El(kInputAUX).GetIndParamDefault(kAUX1Pre));
  EXPECT_EQ(Get(kInputAUXPan, 10, kAUX0102Pan), -63);
  EXPECT_EQ(Get(kInputAUXPan, 11, kAUX0102Pan), 63);
  EXPECT_EQ(Get(kInputAUXPan, 12, kAUX0102Pan), 0);
  // The solo of both AUX goes back to its default, the target's as well as the source's.
  EXPECT_EQ(Get(kSetupSoloMasterOn, 8 + 1, 0), El(kSetupSoloMasterOn).GetIndParamDefault(0));
  EXPECT_EQ(Get(kSetupSoloMasterOn, 8 + 0, 0), El(kSetupSoloMasterOn).GetIndParamDefault(0));
  EXPECT_EQ(Get(kSetupSoloMasterOn, 8 + 2, 0), 0);
  EXPECT_EQ(Get(kAUXBalance, 0, kBalance), El(kAUXBalance).GetIndParamMin(kBalance));
  EXPECT_EQ(Get(kAUXBalance, 1, kBalance), El(kAUXBalance).GetIndParamMax(kBalance));
}

TEST_F(PairCopyTest, StereoAndMatrixPairsOnlyMoveBalancesOnAReset) {
  Put(kStereoBalance, 0, kBalance, 5);
  const std::vector<uint8_t> before = Snapshot();
  EXPECT_EQ(Copy(kMatrixPair, 0, 1, false), kOk);
  EXPECT_EQ(Copy(kMatrixPair, 0, 1, true), kOk);  // no matrix channels
  EXPECT_EQ(Copy(kStereoPair, 0, 1, false), kOk);
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_EQ(Copy(kStereoPair, 1, 0, true), kOk);
  EXPECT_EQ(Get(kStereoBalance, 0, kBalance), -63);
  EXPECT_EQ(Get(kStereoBalance, 1, kBalance), 63);
}

TEST_F(PairCopyTest, AnotherElementIsRefusedAndChangesNothing) {
  Put(kInputFader, 0, kFader, 100);
  const std::vector<uint8_t> before = Snapshot();
  for (uint32_t element :
       {uint32_t{kInputFader}, uint32_t{kInputGroup}, uint32_t{kSceneTitle}, kNumElementDesc}) {
    EXPECT_EQ(Copy(element, 0, 1, false), kOutOfRange) << element;
    EXPECT_FALSE(m.GetPairCopying());
  }
  EXPECT_TRUE(Snapshot() == before);
}

// --- Link copies

TEST_F(PairCopyTest, InputDynamicsAndEQTakeTheFirstOtherMembersSettings) {
  // Input 9 joins dynamics link group 2, of which inputs 3 and 20 are members.
  Put(kInputGroup, 3, kInGroupDynamics3, 1);
  Put(kInputGroup, 20, kInGroupDynamics3, 1);
  Put(kInputGroup, 9, kInGroupDynamics3, 1);
  Put(kInputComp, 3, kCompRatio, 7);
  Put(kInputComp, 3, kCompLocComp, 1);
  Put(kInputComp, 20, kCompRatio, 2);
  ClearDirty();
  EXPECT_EQ(El(kSceneTitle).LinkCopy(kInputComp, 9, 2, kDirtySendBit), kOk);
  EXPECT_EQ(Get(kInputComp, 9, kCompRatio), 7);
  EXPECT_EQ(Get(kInputComp, 9, kCompLocComp), 1);  // inputs link their location too
  EXPECT_TRUE(Dirty(kInputComp, 9, kCompRatio, kDirtySendBit));

  // The last input with a compressor is a member like any other.
  Put(kInputGroup, 31, kInGroupDynamics2, 1);
  Put(kInputGroup, 5, kInGroupDynamics2, 1);
  Put(kInputComp, 31, kCompRatio, 4);
  const int32_t threshold = El(kInputComp).GetIndParamMin(kCompThreshold);
  Put(kInputComp, 31, kCompThreshold, threshold);
  EXPECT_EQ(El(kSceneTitle).LinkCopy(kInputComp, 5, 1, kDirtyAll), kOk);
  EXPECT_EQ(Get(kInputComp, 5, kCompRatio), 4);
  EXPECT_EQ(Get(kInputComp, 5, kCompThreshold), threshold);  // the last linked parameter too

  // The channel joining is passed over even where it comes first.
  Put(kInputGroup, 2, kInGroupDynamics4, 1);
  Put(kInputGroup, 25, kInGroupDynamics4, 1);
  Put(kInputComp, 25, kCompRatio, 8);
  EXPECT_EQ(El(kSceneTitle).LinkCopy(kInputComp, 2, 3, kDirtyAll), kOk);
  EXPECT_EQ(Get(kInputComp, 2, kCompRatio), 8);

  // The stereo inputs have EQ links too.
  Put(kInputGroup, 36, kInGroupEQ1, 1);
  Put(kInputEQ, 36, kEQLowF, 50);
  Put(kInputEQ, 36, kEQOn, 1 - Get(kInputEQ, 0, kEQOn));
  EXPECT_EQ(El(kSceneTitle).LinkCopy(kInputEQ, 0, 0, 0), kOk);
  EXPECT_EQ(Get(kInputEQ, 0, kEQLowF), 50);
  EXPECT_EQ(Get(kInputEQ, 0, kEQOn), Get(kInputEQ, 36, kEQOn));
  EXPECT_FALSE(Dirty(kInputEQ, 0, kEQLowF, kDirtySendBit));  // mask 0: no extra mark
}

TEST_F(PairCopyTest, GroupWithoutAnotherMemberChangesNothing) {
  Put(kInputGroup, 4, kInGroupDynamics1, 1);  // only the channel itself
  Put(kInputComp, 4, kCompRatio, 3);
  const std::vector<uint8_t> before = Snapshot();
  EXPECT_EQ(El(kSceneTitle).LinkCopy(kInputComp, 4, 0, kDirtyAll), kOk);
  EXPECT_EQ(El(kSceneTitle).LinkCopy(kBusEQ, 1, 3, kDirtyAll), kOk);
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_EQ(El(kSceneTitle).LinkCopy(kInputComp, 4, 4, kDirtyAll), kOutOfRange);
  EXPECT_EQ(El(kSceneTitle).LinkCopy(kInputGate, 4, 0, kDirtyAll), kOutOfRange);
  EXPECT_EQ(El(kSceneTitle).LinkCopy(kNumElementDesc, 4, 0, kDirtyAll), kOutOfRange);
}

TEST_F(PairCopyTest, OutputLinksRunThroughTheCombinedOutputNumbering) {
  // Bus compressor 3 and stereo compressor 1 are in dynamics link group 1.
  Put(kBusOutGroup, 3, kBusGroupDynamics2, 1);
  Put(kStereoOutGroup, 1, kBusGroupDynamics2, 1);
  for (uint32_t p = kCompOn; p <= kCompThreshold; ++p) {
    if (p != kCompLink) Put(kStereoComp, 1, p, 1);
  }
  Put(kStereoComp, 1, kCompRatio, 6);
  Put(kStereoComp, 1, kCompLocComp, 1);
  EXPECT_EQ(El(kSceneTitle).LinkCopy(kBusComp, 3, 1, kDirtyAll), kOk);
  EXPECT_EQ(Get(kBusComp, 3, kCompRatio), 6);
  EXPECT_EQ(Get(kBusComp, 3, kCompOn), 1);
  EXPECT_EQ(Get(kBusComp, 3, kCompThreshold), 1);
  EXPECT_EQ(Get(kBusComp, 3, kCompLocComp), 0);  // the location switch is not linked

  // The stereo compressor joining takes the bus's settings: the bus comes first.
  Put(kBusComp, 3, kCompRatio, 9);
  EXPECT_EQ(El(kSceneTitle).LinkCopy(kStereoComp, 1, 1, kDirtyAll), kOk);
  EXPECT_EQ(Get(kStereoComp, 1, kCompRatio), 9);

  // An AUX EQ joining EQ group 3 of which the stereo output 0 is a member.
  Put(kStereoOutGroup, 0, kBusGroupEQ4, 1);
  Put(kStereoEQ, 0, kEQMode, 1);
  Put(kStereoEQ, 0, kEQHiF, 100);
  EXPECT_EQ(El(kSceneTitle).LinkCopy(kAUXEQ, 6, 3, kDirtyAll), kOk);
  EXPECT_EQ(Get(kAUXEQ, 6, kEQMode), 1);
  EXPECT_EQ(Get(kAUXEQ, 6, kEQHiF), 100);
}

}  // namespace
}  // namespace mem
