// Solo: the four kinds with stacking and restore, exclusive solo, pair extension, fader solo
// release, the solo reset, the global solo selection and the removal of group masters from the
// user assignable layers.
#include <gtest/gtest.h>

#include "procs/procs_solo.h"
#include "procs/solo_kinds.h"
#include "procs_fixture.h"

namespace mem {
namespace {

constexpr uint32_t kBit0 = 1u << 0, kBit4 = 1u << 4, kBit6 = 1u << 6;

class Solo : public ProcsTest {
 protected:
  CElement** Elements() { return m.GetElementArray(); }
  int SoloInput(uint32_t c, int32_t on) { return Write(kSetupSoloChOn, c, kSoloChOn, on); }
  int SoloOutput(uint32_t c, int32_t on) { return Write(kSetupSoloMasterOn, c, kSoloMasterOn, on); }
  int32_t Backup(uint32_t param) { return Get(kBackupSolo, 0, param); }
  void Pair(uint32_t pairElement, uint32_t even) {
    Put(pairElement, even, kPair, 1);
    Put(pairElement, even + 1, kPair, 1);
  }
};

TEST_F(Solo, TheSoloFunctionOffRefusesEverySolo) {
  EXPECT_EQ(SoloInput(3, 1), kOk);
  EXPECT_EQ(Write(kSetupSolo, 0, kSoloSolo, 0), kOk);  // switching it off resets the solos
  EXPECT_EQ(Get(kSetupSoloChOn, 3, kSoloChOn), 0);
  EXPECT_EQ(Backup(kSoloLocal), 0);

  const struct {
    uint32_t element, channel, param;
  } solos[] = {{kSetupSoloChOn, 3, kSoloChOn},
               {kSetupSoloMasterOn, 2, kSoloMasterOn},
               {kSetupGroupSoloChOn, 1, kSoloChOn},
               {kSetupGroupSoloMasterOn, 0, kSoloMasterOn}};
  for (const auto& s : solos) {
    EXPECT_EQ(Write(s.element, s.channel, s.param, 1), kUnchanged) << s.element;
    EXPECT_EQ(Get(s.element, s.channel, s.param), 0) << s.element;
  }

  // Switching it back on resets nothing: the global selection stays.
  Put(kBackupSolo, 0, kSoloInOutGlobal, 3);
  EXPECT_EQ(Write(kSetupSolo, 0, kSoloSolo, 1), kOk);
  EXPECT_EQ(Backup(kSoloInOutGlobal), 3);
}

TEST_F(Solo, AnInputSoloStacksTheOutputSolosAndTheOutputKindRestoresThem) {
  EXPECT_EQ(SoloOutput(2, 1), kOk);
  EXPECT_EQ(SoloOutput(9, 1), kOk);
  EXPECT_EQ(SoloOutput(15, 1), kOk);  // the last output solo
  EXPECT_EQ(Backup(kSoloInOutLocal), 1);
  EXPECT_EQ(Backup(kSoloLocal), 1);
  // The stack and total switches written directly are plain values: no solo switches.
  EXPECT_EQ(Write(kSetupSoloMasterOn, 4, kSoloMasterOnBK, 1), kOk);
  EXPECT_EQ(Write(kSetupGroupSoloMasterOn, 1, kSoloMasterOnBK, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 4, kSoloMasterOn), 0);
  EXPECT_EQ(Get(kSetupGroupSoloMasterOn, 1, kSoloMasterOn), 0);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 2, kSoloMasterOn), 1);
  Put(kSetupSoloMasterOn, 4, kSoloMasterOnBK, 0);
  Put(kSetupGroupSoloMasterOn, 1, kSoloMasterOnBK, 0);

  EXPECT_EQ(SoloInput(3, 1), kOk);
  for (uint32_t c : {2u, 9u, 15u}) {
    EXPECT_EQ(Get(kSetupSoloMasterOn, c, kSoloMasterOnBK), 1) << c;
    EXPECT_EQ(Get(kSetupSoloMasterOn, c, kSoloMasterOn), 0) << c;
    EXPECT_EQ(Get(kSetupSoloMasterOn, c, kSoloMasterTotalOn), 0) << c;
  }
  EXPECT_EQ(Get(kSetupSoloChOn, 3, kSoloChTotalOn), 1);
  EXPECT_EQ(Backup(kSoloInOutLocal), 0);

  // Selecting the input kind while it is active changes no solo.
  EXPECT_EQ(Write(kBackupSolo, 0, kSoloInOutGlobal, 0), kUnchanged);
  EXPECT_EQ(Backup(kSoloInOutGlobal), 0);
  EXPECT_EQ(Get(kSetupSoloChOn, 3, kSoloChOn), 1);

  // The stacked output solos keep the solo active.
  EXPECT_EQ(SoloInput(3, 0), kOk);
  EXPECT_EQ(Backup(kSoloInOutLocal), 2);
  EXPECT_EQ(Backup(kSoloLocal), 1);

  EXPECT_EQ(Write(kBackupSolo, 0, kSoloInOutGlobal, 1), kUnchanged);
  EXPECT_TRUE(El(kBackupSolo).WasStoredByProc());
  EXPECT_EQ(Backup(kSoloInOutGlobal), 1);
  for (uint32_t c : {2u, 9u, 15u}) {
    EXPECT_EQ(Get(kSetupSoloMasterOn, c, kSoloMasterOn), 1) << c;
    EXPECT_EQ(Get(kSetupSoloMasterOn, c, kSoloMasterTotalOn), 1) << c;
    EXPECT_EQ(Get(kSetupSoloMasterOn, c, kSoloMasterOnBK), 0) << c;
  }
  EXPECT_EQ(Get(kSetupSoloMasterOn, 3, kSoloMasterOn), 0);
  EXPECT_EQ(Backup(kSoloInOutLocal), 1);
  EXPECT_EQ(Backup(kSoloLocal), 1);

  // The last output solo going off empties the stack as well.
  Put(kSetupSoloMasterOn, 5, kSoloMasterOnBK, 1);
  for (uint32_t c : {2u, 9u, 15u}) EXPECT_EQ(SoloOutput(c, 0), kOk) << c;
  EXPECT_EQ(Get(kSetupSoloMasterOn, 5, kSoloMasterOnBK), 0);
}

// What follows an input solo that stacked the output solos and went off again: selecting an
// output kind brings back whatever was stacked, of the channels or the group masters; selecting
// an input kind keeps the stack; a new output channel solo starts afresh and drops the stack of
// the output channels.
TEST_F(Solo, TheOutputStackComesBackOnlyThroughTheGlobalSelectionOfAnOutputKind) {
  constexpr uint32_t kBus = 3, kAUX = 1, kGroup = 1;
  Put(kBusOutGroup, kBus, kOutMasterFaderAsgn, kGroup + 1);
  Put(kAUXOutGroup, kAUX, kOutMasterFaderAsgn, kGroup + 1);
  struct Case {
    const char* name;
    bool groupStacked;  // an output group master's solo stacked, else output channel 2's
    int32_t selection;  // the global selection written, -1 for an output solo of channel 5
    bool restored;
    bool inputStillOn = false;  // the input solo that stacked them is still on
  };
  const Case cases[] = {
      {"channel stack, output channels selected", false, kSoloKindOutputChannel, true},
      {"group stack, output groups selected", true, kSoloKindOutputGroup, true},
      {"group stack, input channels selected", true, kSoloKindInputChannel, false},
      {"group stack, input groups selected", true, kSoloKindInputGroup, false},
      {"channel stack, input channels selected", false, kSoloKindInputChannel, false},
      {"channel stack, a new output solo", false, -1, false},
      {"group stack, a new output solo", true, -1, false},
      // Leaving a soloed input for an output kind drops the stack instead.
      {"input on, output channels selected", false, kSoloKindOutputChannel, false, true},
      {"input on, output groups selected", true, kSoloKindOutputGroup, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoloSelProc(Elements(), kDirtyAll);  // every solo off
    Put(kBackupSolo, 0, kSoloInOutGlobal,
        c.selection == kSoloKindInputChannel ? kSoloKindInputGroup : kSoloKindInputChannel);
    const uint32_t element = c.groupStacked ? kSetupGroupSoloMasterOn : kSetupSoloMasterOn;
    const uint32_t stacked = c.groupStacked ? kGroup : 2;
    ASSERT_EQ(Write(element, stacked, kSoloMasterOn, 1), kOk);
    ASSERT_EQ(SoloInput(0, 1), kOk);
    if (!c.inputStillOn) {
      ASSERT_EQ(SoloInput(0, 0), kOk);
      ASSERT_EQ(Backup(kSoloInOutLocal), kSoloKindAllOff);
    }
    ASSERT_EQ(Get(element, stacked, kSoloMasterOnBK), 1);

    if (c.selection >= 0) {
      EXPECT_EQ(Write(kBackupSolo, 0, kSoloInOutGlobal, c.selection), kUnchanged);
      EXPECT_EQ(Backup(kSoloInOutGlobal), c.selection);
    } else {
      EXPECT_EQ(SoloOutput(5, 1), kOk);
      EXPECT_EQ(Get(kSetupSoloMasterOn, 5, kSoloMasterOn), 1);
    }
    EXPECT_EQ(Get(element, stacked, kSoloMasterOn), c.restored ? 1 : 0);
    if (c.groupStacked) {
      EXPECT_EQ(Get(kSetupSoloMasterOn, kBus, kSoloMasterTotalOn), c.restored ? 1 : 0);
      EXPECT_EQ(Get(kSetupSoloMasterOn, 8 + kAUX, kSoloMasterTotalOn), c.restored ? 1 : 0);
    } else {
      EXPECT_EQ(Get(kSetupSoloMasterOn, stacked, kSoloMasterTotalOn), c.restored ? 1 : 0);
    }
    // An input selection leaves the stack for later; an output kind entered clears its own
    // kind's stack.
    const bool kept = c.selection == kSoloKindInputChannel || c.selection == kSoloKindInputGroup ||
                      (c.groupStacked && c.selection < 0);
    EXPECT_EQ(Get(element, stacked, kSoloMasterOnBK), kept ? 1 : 0);
    if (kept) {
      EXPECT_EQ(Backup(kSoloLocal), 1);
    }
    if (c.inputStillOn) {
      EXPECT_EQ(Get(kSetupSoloChOn, 0, kSoloChOn), 0);
      EXPECT_EQ(Backup(kSoloInOutLocal), kSoloKindAllOff);
    }
  }

  // An input group solo stacks the output solos as an input solo does, and the stack then keeps
  // the solo active after it.
  SoloSelProc(Elements(), kDirtyAll);
  ASSERT_EQ(SoloOutput(2, 1), kOk);
  ASSERT_EQ(Write(kSetupGroupSoloChOn, 3, kSoloChOn, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 2, kSoloMasterOnBK), 1);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 2, kSoloMasterOn), 0);
  ASSERT_EQ(Write(kSetupGroupSoloChOn, 3, kSoloChOn, 0), kOk);
  EXPECT_EQ(Backup(kSoloLocal), 1);

  // Between the two output kinds nothing is stacked; the stack of the kind left stays as it was.
  SoloSelProc(Elements(), kDirtyAll);
  ASSERT_EQ(SoloOutput(2, 1), kOk);
  ASSERT_EQ(Write(kSetupGroupSoloMasterOn, kGroup, kSoloMasterOn, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 2, kSoloMasterOn), 0);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 2, kSoloMasterOnBK), 0);
  // An output solo going off leaves the solo active only for an input kind's stack: the stack
  // of the other output kind does not hold it.
  SoloSelProc(Elements(), kDirtyAll);
  Put(kSetupGroupSoloMasterOn, 2, kSoloMasterOnBK, 1);
  ASSERT_EQ(SoloOutput(3, 1), kOk);
  ASSERT_EQ(SoloOutput(3, 0), kOk);
  EXPECT_EQ(Backup(kSoloLocal), 0);
}

// A setter whose own solo is refused (it already holds the value) leaves the totals alone,
// whatever set them: a total can be on through a group master while the own solo is off.
TEST_F(Solo, ARefusedOwnSoloLeavesTheTotals) {
  CElement** elements = Elements();
  Put(kSetupSoloChOn, 7, kSoloChTotalOn, 1);
  EXPECT_EQ(SetChannelSolo(elements, &InputChannelSolo, 7, 0, kDirtyAll), kUnchanged);
  EXPECT_EQ(Get(kSetupSoloChOn, 7, kSoloChTotalOn), 1);
  Put(kSetupSoloMasterOn, 9, kSoloMasterTotalOn, 1);
  EXPECT_EQ(SetChannelSolo(elements, &OutputChannelSolo, 9, 0, kDirtyAll), kUnchanged);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 9, kSoloMasterTotalOn), 1);
  EXPECT_EQ(SetChannelSolo(elements, &OutputChannelSolo, 9, 1, kDirtyAll), kOk);
  EXPECT_EQ(SetChannelSolo(elements, &OutputChannelSolo, 9, 0, kDirtyAll), kOk);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 9, kSoloMasterTotalOn), 0);

  Put(kInputGroup, 4, kInMasterFaderAsgn, 3);
  Put(kSetupSoloChOn, 4, kSoloChTotalOn, 1);
  EXPECT_EQ(SetInGrpSolo(elements, &InputGroupSolo, 2, 0, kDirtyAll), kUnchanged);
  EXPECT_EQ(Get(kSetupSoloChOn, 4, kSoloChTotalOn), 1);
  Put(kBusOutGroup, 6, kOutMasterFaderAsgn, 1);
  Put(kSetupSoloMasterOn, 6, kSoloMasterTotalOn, 1);
  EXPECT_EQ(SetOutGrpSolo(elements, &OutputGroupSolo, 0, 0, kDirtyAll), kUnchanged);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 6, kSoloMasterTotalOn), 1);
}

TEST_F(Solo, ExclusiveSoloAndPairs) {
  EXPECT_EQ(SoloInput(2, 1), kOk);
  EXPECT_EQ(SoloInput(5, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 2, kSoloChOn), 1);  // not exclusive: both on
  // One of them off: the other keeps the kind active.
  EXPECT_EQ(SoloInput(2, 0), kOk);
  EXPECT_EQ(Backup(kSoloInOutLocal), kSoloKindInputChannel);
  EXPECT_EQ(Backup(kSoloLocal), 1);
  EXPECT_EQ(SoloInput(2, 1), kOk);

  EXPECT_EQ(Write(kSetupSolo, 0, kSoloSel, 1), kOk);  // the mode change resets the solos
  EXPECT_EQ(Get(kSetupSoloChOn, 5, kSoloChOn), 0);
  EXPECT_EQ(SoloInput(2, 1), kOk);
  EXPECT_EQ(SoloInput(5, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 2, kSoloChOn), 0);
  EXPECT_EQ(Get(kSetupSoloChOn, 2, kSoloChTotalOn), 0);
  EXPECT_EQ(Get(kSetupSoloChOn, 5, kSoloChOn), 1);
  // An exclusive solo during a pair copy leaves the others.
  m.SetPairCopying(true);
  EXPECT_EQ(SoloInput(8, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 5, kSoloChOn), 1);
  m.SetPairCopying(false);
  EXPECT_EQ(Write(kSetupSolo, 0, kSoloSel, 0), kOk);

  Pair(kInputPair, 0);  // the first channel follows its partner too
  EXPECT_EQ(SoloInput(1, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 0, kSoloChOn), 1);
  EXPECT_EQ(SoloInput(1, 0), kOk);
  Pair(kInputPair, 6);
  EXPECT_EQ(SoloInput(6, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 7, kSoloChOn), 1);
  EXPECT_EQ(Get(kSetupSoloChOn, 7, kSoloChTotalOn), 1);
  EXPECT_EQ(SoloInput(7, 0), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 6, kSoloChOn), 0);
  m.SetSoloPairEnable(false);
  EXPECT_EQ(SoloInput(6, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 7, kSoloChOn), 0);
  m.SetSoloPairEnable(true);

  // Outputs: buses pair in channels 0-7, AUX in 8-15, up to the last bus and from the first AUX.
  Pair(kBusPair, 2);
  Pair(kAUXPair, 4);
  EXPECT_EQ(SoloOutput(3, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 2, kSoloMasterOn), 1);
  EXPECT_EQ(SoloOutput(12, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 13, kSoloMasterOn), 1);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 4, kSoloMasterOn), 0);
  Pair(kBusPair, 6);
  Pair(kAUXPair, 0);
  EXPECT_EQ(SoloOutput(7, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 6, kSoloMasterOn), 1);
  EXPECT_EQ(SoloOutput(8, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 9, kSoloMasterOn), 1);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 10, kSoloMasterOn), 0);
}

TEST_F(Solo, FaderSoloRelease) {
  EXPECT_EQ(SoloInput(3, 1), kOk);
  EXPECT_EQ(Write(kSetupSolo, 0, kSoloFaderRelease, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 3, kSoloChOn), 0);  // switching it on resets the solos
  EXPECT_TRUE(mem_FaderSoloReleaseEnable(Elements()));
  Put(kInputFader, 4, kFader, 100);
  EXPECT_EQ(SoloInput(4, 1), kUnchanged);
  Put(kInputFader, 4, kFader, 0);
  EXPECT_EQ(SoloInput(4, 1), kOk);
  EXPECT_EQ(Write(kInputFader, 4, kFader, 50), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 4, kSoloChOn), 0);
  EXPECT_EQ(Backup(kSoloLocal), 0);
  // A fader going to the bottom keeps its solo.
  Put(kSetupSoloChOn, 6, kSoloChOn, 1);
  Put(kInputFader, 6, kFader, 100);
  EXPECT_EQ(Write(kInputFader, 6, kFader, 0), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 6, kSoloChOn), 1);
  Put(kSetupSoloChOn, 6, kSoloChOn, 0);

  // A paired input needs both faders down.
  Pair(kInputPair, 10);
  Put(kInputFader, 11, kFader, 1);
  EXPECT_EQ(SoloInput(10, 1), kUnchanged);

  // The members a fader group moves up are released too.
  Put(kInputGroup, 1, kInGroupFader1, 1);
  Put(kInputGroup, 1, kInGroupLevel, 823);
  Put(kInputGroup, 5, kInGroupFader1, 1);
  Put(kInputGroup, 5, kInGroupLevel, 600);
  EXPECT_EQ(SoloInput(1, 1), kOk);
  EXPECT_EQ(SoloInput(5, 1), kOk);
  EXPECT_EQ(Write(kInputFader, 1, kFader, 900), kOk);
  EXPECT_GT(Get(kInputFader, 5, kFader), 0);
  EXPECT_EQ(Get(kSetupSoloChOn, 1, kSoloChOn), 0);
  EXPECT_EQ(Get(kSetupSoloChOn, 5, kSoloChOn), 0);

  // Input fader-group masters follow their master fader.
  Put(kInFaderGrpMaster, 2, kFader, 10);
  EXPECT_EQ(Write(kSetupGroupSoloChOn, 2, kSoloChOn, 1), kUnchanged);
  Put(kInFaderGrpMaster, 2, kFader, 0);
  EXPECT_EQ(Write(kSetupGroupSoloChOn, 2, kSoloChOn, 1), kOk);
  EXPECT_EQ(Backup(kSoloInOutLocal), 3);
  EXPECT_EQ(Write(kInFaderGrpMaster, 2, kFader, 30), kOk);
  EXPECT_EQ(Get(kSetupGroupSoloChOn, 2, kSoloChOn), 0);

  // Only switching a solo on asks for the fader down: one goes off whatever its fader.
  const struct {
    uint32_t solo, fader, channel;
  } upFaders[] = {{kSetupSoloChOn, kInputFader, 12}, {kSetupGroupSoloChOn, kInFaderGrpMaster, 4}};
  for (const auto& u : upFaders) {
    Put(u.fader, u.channel, kFader, 0);
    ASSERT_EQ(Write(u.solo, u.channel, kSoloChOn, 1), kOk) << u.solo;
    Put(u.fader, u.channel, kFader, 200);
    EXPECT_EQ(Write(u.solo, u.channel, kSoloChOn, 0), kOk) << u.solo;
    EXPECT_EQ(Get(u.solo, u.channel, kSoloChOn), 0) << u.solo;
  }

  // A member the group takes to the bottom keeps its solo, as does the fader moved there.
  Put(kSetupSoloChOn, 1, kSoloChOn, 1);
  Put(kSetupSoloChOn, 5, kSoloChOn, 1);
  EXPECT_EQ(Write(kInputFader, 1, kFader, 0), kOk);
  EXPECT_EQ(Get(kInputFader, 5, kFader), 0);
  EXPECT_EQ(Get(kSetupSoloChOn, 1, kSoloChOn), 1);
  EXPECT_EQ(Get(kSetupSoloChOn, 5, kSoloChOn), 1);
  // A master fader moved to the bottom keeps the master's solo.
  Put(kInFaderGrpMaster, 5, kFader, 30);
  Put(kSetupGroupSoloChOn, 5, kSoloChOn, 1);
  EXPECT_EQ(Write(kInFaderGrpMaster, 5, kFader, 0), kOk);
  EXPECT_EQ(Get(kSetupGroupSoloChOn, 5, kSoloChOn), 1);
  // A released master solo is marked; one that was off already is not.
  Put(kSetupGroupSoloChOn, 6, kSoloChOn, 1);
  ClearDirty();
  EXPECT_EQ(Write(kInFaderGrpMaster, 6, kFader, 30), kOk);
  EXPECT_EQ(Get(kSetupGroupSoloChOn, 6, kSoloChOn), 0);
  EXPECT_TRUE(Dirty(kSetupGroupSoloChOn, 6, kSoloChOn));
  ClearDirty();
  EXPECT_EQ(Write(kInFaderGrpMaster, 7, kFader, 30), kOk);
  EXPECT_FALSE(Dirty(kSetupGroupSoloChOn, 7, kSoloChOn));

  // The solo status turns the release off, and the release cannot be turned on under it.
  EXPECT_EQ(Write(kSetupSolo, 0, kSoloStatus, 1), kOk);
  EXPECT_EQ(Get(kSetupSolo, 0, kSoloFaderRelease), 0);
  EXPECT_FALSE(mem_FaderSoloReleaseEnable(Elements()));
  EXPECT_EQ(Write(kSetupSolo, 0, kSoloFaderRelease, 1), kUnchanged);
  // Without the release a master fader leaving the bottom keeps the master's solo.
  Put(kSetupGroupSoloChOn, 3, kSoloChOn, 1);
  EXPECT_EQ(Write(kInFaderGrpMaster, 3, kFader, 40), kOk);
  EXPECT_EQ(Get(kSetupGroupSoloChOn, 3, kSoloChOn), 1);
  m.SetRecalling(true);
  EXPECT_EQ(Write(kSetupSolo, 0, kSoloFaderRelease, 1), kOk);
  m.SetRecalling(false);
  // Recalled on under the solo status, the release still does not act.
  EXPECT_FALSE(mem_FaderSoloReleaseEnable(Elements()));
}

// Up to the last channel of each kind assigned to the master.
TEST_F(Solo, GroupMasterSolosReachTheirAssignedChannels) {
  const uint32_t lastInput = El(kInputGroup).GetNumChannels() - 1;
  ASSERT_LT(lastInput, El(kSetupSoloChOn).GetNumChannels());
  Put(kInputGroup, 7, kInMasterFaderAsgn, 3);
  Put(kInputGroup, lastInput, kInMasterFaderAsgn, 3);
  EXPECT_EQ(Write(kSetupGroupSoloChOn, 2, kSoloChOn, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 7, kSoloChTotalOn), 1);
  EXPECT_EQ(Get(kSetupSoloChOn, lastInput, kSoloChTotalOn), 1);
  EXPECT_EQ(Get(kSetupSoloChOn, 7, kSoloChOn), 0);
  EXPECT_EQ(Get(kSetupSoloChOn, 6, kSoloChTotalOn), 0);

  Put(kBusOutGroup, 3, kOutMasterFaderAsgn, 1);
  Put(kAUXOutGroup, 1, kOutMasterFaderAsgn, 1);
  Put(kBusOutGroup, 7, kOutMasterFaderAsgn, 1);  // the last bus and the last AUX
  Put(kAUXOutGroup, 7, kOutMasterFaderAsgn, 1);
  EXPECT_EQ(Write(kSetupGroupSoloMasterOn, 0, kSoloMasterOn, 1), kOk);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 3, kSoloMasterTotalOn), 1);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 9, kSoloMasterTotalOn), 1);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 7, kSoloMasterTotalOn), 1);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 15, kSoloMasterTotalOn), 1);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 1, kSoloMasterTotalOn), 0);
  // Leaving the input group kind cleared its solos.
  EXPECT_EQ(Get(kSetupGroupSoloChOn, 2, kSoloChOn), 0);
  EXPECT_EQ(Get(kSetupSoloChOn, 7, kSoloChTotalOn), 0);
  EXPECT_EQ(Backup(kSoloInOutLocal), 4);
}

TEST_F(Solo, TheGlobalSelectionIsStoredByItsProc) {
  EXPECT_EQ(Write(kBackupSolo, 0, kSoloInOutGlobal, 4), kUnchanged);
  EXPECT_TRUE(El(kBackupSolo).WasStoredByProc());
  EXPECT_EQ(Backup(kSoloInOutGlobal), 4);
  EXPECT_EQ(Backup(kSoloInOutGlobalBK), 4);

  EXPECT_EQ(Write(kBackupSolo, 0, kSoloInOutGlobal, 2), kUnchanged);  // all off is no selection
  EXPECT_FALSE(El(kBackupSolo).WasStoredByProc());
  EXPECT_EQ(Backup(kSoloInOutGlobal), 4);
  EXPECT_EQ(Write(kBackupSolo, 0, kSoloInOutGlobalBK, 1), kUnchanged);
  EXPECT_EQ(Backup(kSoloInOutGlobalBK), 4);

  // A change between channel and group solo of one side is stored without bit 0; bit 6 never.
  const struct {
    int32_t kind;
    bool bit0;
  } changes[] = {{1, false}, {0, true}, {3, false}, {1, true}};
  for (const auto& c : changes) {
    ClearDirty();
    EXPECT_EQ(Write(kBackupSolo, 0, kSoloInOutGlobal, c.kind), kUnchanged);
    EXPECT_EQ(Backup(kSoloInOutGlobal), c.kind);
    EXPECT_EQ(Dirty(kBackupSolo, 0, kSoloInOutGlobal, kBit0), c.bit0) << c.kind;
    EXPECT_TRUE(Dirty(kBackupSolo, 0, kSoloInOutGlobal, kBit4)) << c.kind;
    EXPECT_FALSE(Dirty(kBackupSolo, 0, kSoloInOutGlobal, kBit6)) << c.kind;
  }
  EXPECT_EQ(Backup(kSoloInOutGlobalBK), 1);
}

TEST_F(Solo, TheSoloResetClearsEverySoloAndTheGlobalState) {
  EXPECT_EQ(SoloOutput(4, 1), kOk);
  EXPECT_EQ(SoloInput(0, 1), kOk);  // stacks output 4
  Put(kBackupSolo, 0, kSoloGlobal, 1);
  Put(kBackupSolo, 0, kSoloInOutGlobal, 3);
  Put(kSetupGroupSoloMasterOn, 3, kSoloMasterOnBK, 1);  // the last output group master
  Put(kSetupGroupSoloChOn, 7, kSoloChOn, 1);             // the last input group master
  ClearDirty();
  // A mode change written without bit 6: the reset marks nothing with it.
  EXPECT_EQ(Write(kSetupSolo, 0, kSoloSel, 1, kDirtyAll & ~kBit6), kOk);
  EXPECT_EQ(Get(kSetupSoloChOn, 0, kSoloChOn), 0);
  EXPECT_EQ(Get(kSetupSoloMasterOn, 4, kSoloMasterOnBK), 0);
  EXPECT_EQ(Get(kSetupGroupSoloMasterOn, 3, kSoloMasterOnBK), 0);
  EXPECT_EQ(Get(kSetupGroupSoloChOn, 7, kSoloChOn), 0);
  // The local state is marked without the bit that asks for the solo state's follow-ups.
  EXPECT_FALSE(Dirty(kBackupSolo, 0, kSoloLocal, kBit6));
  EXPECT_FALSE(Dirty(kBackupSolo, 0, kSoloInOutLocal, kBit6));
  EXPECT_EQ(Backup(kSoloLocal), 0);
  EXPECT_EQ(Backup(kSoloGlobal), 0);
  EXPECT_EQ(Backup(kSoloInOutLocal), 2);
  EXPECT_EQ(Backup(kSoloInOutGlobal), 1);
  EXPECT_EQ(Backup(kSoloInOutGlobalBK), 1);
  EXPECT_TRUE(Dirty(kBackupSolo, 0, kSoloLocal, kBit4));
  EXPECT_TRUE(Dirty(kBackupSolo, 0, kSoloInOutLocal, kBit0));
}

// The reset marks the local state it changed, also when the write that asked for it marks
// nothing; a state already at its reset value is not marked.
TEST_F(Solo, TheSoloResetMarksTheLocalStateItChanged) {
  ASSERT_EQ(SoloInput(4, 1), kOk);
  ASSERT_EQ(Backup(kSoloLocal), 1);
  ASSERT_EQ(Backup(kSoloInOutLocal), kSoloKindInputChannel);
  ClearDirty();
  ASSERT_FALSE(m.GetDirtyMarking());
  EXPECT_EQ(El(kSetupSolo).SetIndParam(0, kSoloSel, 1, kDirtyAll), kOk);
  EXPECT_EQ(Backup(kSoloLocal), 0);
  EXPECT_TRUE(Dirty(kBackupSolo, 0, kSoloLocal, kBit4));
  EXPECT_TRUE(Dirty(kBackupSolo, 0, kSoloInOutLocal, kBit0));
  ClearDirty();
  EXPECT_EQ(El(kSetupSolo).SetIndParam(0, kSoloSel, 0, kDirtyAll), kOk);
  EXPECT_FALSE(Dirty(kBackupSolo, 0, kSoloLocal, kBit4));
  EXPECT_FALSE(Dirty(kBackupSolo, 0, kSoloInOutLocal, kBit0));
}

TEST_F(Solo, RemovingAGroupMasterFromTheLastLayerSlotSwitchesItsSoloOff) {
  CElement** elements = Elements();
  // Input fader-group master 2 (127) on the last slot of layer 3, and on another slot of another
  // layer or of the same layer: the solo stays while any other slot holds the master.
  const struct {
    uint32_t layer, slot;
  } others[] = {{0, 4}, {3, 2}, {3, 14}, {0, 15}, {1, 15}, {3, 0}};
  for (const auto& o : others) {
    SCOPED_TRACE(testing::Message() << "also on layer " << o.layer << " slot " << o.slot);
    Put(kUserAssignableLayer, 3, 15, 127);
    Put(kUserAssignableLayer, o.layer, o.slot, 127);
    EXPECT_EQ(Write(kSetupGroupSoloChOn, 2, kSoloChOn, 1), kOk);
    RemoveGroupMasterAssign(elements, 3, 15, kDirtyAll, true);
    EXPECT_EQ(Get(kSetupGroupSoloChOn, 2, kSoloChOn), 1);  // still on another slot
    RemoveGroupMasterAssign(elements, 3, 15, kDirtyAll, false);
    EXPECT_EQ(Get(kSetupGroupSoloChOn, 2, kSoloChOn), 0);
    Put(kUserAssignableLayer, o.layer, o.slot, 0);
  }

  // An output master whose solo is only stacked: the stack goes, and with it the solo.
  Put(kUserAssignableLayer, 1, 0, 134);  // output fader-group master 1
  EXPECT_EQ(Write(kSetupGroupSoloMasterOn, 1, kSoloMasterOn, 1), kOk);
  EXPECT_EQ(SoloInput(0, 1), kOk);
  EXPECT_EQ(SoloInput(0, 0), kOk);
  ASSERT_EQ(Get(kSetupGroupSoloMasterOn, 1, kSoloMasterOnBK), 1);
  ASSERT_EQ(Backup(kSoloLocal), 1);
  RemoveGroupMasterAssign(elements, 1, 0, kDirtyAll, true);
  EXPECT_EQ(Get(kSetupGroupSoloMasterOn, 1, kSoloMasterOnBK), 0);
  EXPECT_EQ(Backup(kSoloLocal), 0);

  // An output master whose solo was not stacked: switching it off leaves the solo active while
  // another output master is soloed.
  SoloSelProc(elements, kDirtyAll);
  Put(kUserAssignableLayer, 1, 0, 134);
  ASSERT_EQ(Write(kSetupGroupSoloMasterOn, 1, kSoloMasterOn, 1), kOk);
  ASSERT_EQ(Write(kSetupGroupSoloMasterOn, 2, kSoloMasterOn, 1), kOk);
  RemoveGroupMasterAssign(elements, 1, 0, kDirtyAll, true);
  EXPECT_EQ(Get(kSetupGroupSoloMasterOn, 1, kSoloMasterOn), 0);
  EXPECT_EQ(Get(kSetupGroupSoloMasterOn, 2, kSoloMasterOn), 1);
  EXPECT_EQ(Backup(kSoloLocal), 1);
  SoloSelProc(elements, kDirtyAll);

  // The solo stays active while an input solo, an input group solo or another stacked output
  // solo is left.
  const struct {
    const char* name;
    uint32_t element, channel, param;
  } holders[] = {{"input channel", kSetupSoloChOn, 5, kSoloChOn},
                 {"input group", kSetupGroupSoloChOn, 6, kSoloChOn},
                 {"stacked output channel", kSetupSoloMasterOn, 15, kSoloMasterOnBK},
                 {"stacked output group", kSetupGroupSoloMasterOn, 3, kSoloMasterOnBK}};
  for (const auto& h : holders) {
    SCOPED_TRACE(h.name);
    Put(kUserAssignableLayer, 1, 0, 134);
    Put(kSetupGroupSoloMasterOn, 1, kSoloMasterOnBK, 1);
    Put(h.element, h.channel, h.param, 1);
    Put(kBackupSolo, 0, kSoloLocal, 1);
    RemoveGroupMasterAssign(elements, 1, 0, kDirtyAll, true);
    EXPECT_EQ(Get(kSetupGroupSoloMasterOn, 1, kSoloMasterOnBK), 0);
    EXPECT_EQ(Backup(kSoloLocal), 1);
    Put(h.element, h.channel, h.param, 0);
  }

  // Slot values 125-132 name input masters 0-7 and 133-136 output masters 0-3; the values
  // around them, and a slot beyond the layers, name none.
  const struct {
    uint32_t layer, slot;
    int32_t value;
    uint32_t element, master;  // the master switched off, element 0 for none
  } values[] = {
      {2, 2, 125, kSetupGroupSoloChOn, 0},     {2, 2, 132, kSetupGroupSoloChOn, 7},
      {2, 2, 133, kSetupGroupSoloMasterOn, 0}, {2, 2, 136, kSetupGroupSoloMasterOn, 3},
      {2, 2, 124, 0, 0},                       {2, 2, 137, 0, 0},
      {2, 2, 0, 0, 0},                         {9, 99, 0, 0, 0},
  };
  for (const auto& v : values) {
    SCOPED_TRACE(testing::Message() << "layer " << v.layer << " value " << v.value);
    for (uint32_t g = 0; g < 8; ++g) Put(kSetupGroupSoloChOn, g, kSoloChOn, 1);
    for (uint32_t g = 0; g < 4; ++g) Put(kSetupGroupSoloMasterOn, g, kSoloMasterOn, 1);
    if (v.layer < 4) Put(kUserAssignableLayer, v.layer, v.slot, v.value);
    RemoveGroupMasterAssign(elements, v.layer, v.slot, kDirtyAll, false);
    for (uint32_t e : {kSetupGroupSoloChOn, kSetupGroupSoloMasterOn}) {
      for (uint32_t g = 0; g < El(e).GetNumChannels(); ++g) {
        EXPECT_EQ(Get(e, g, 0), e == v.element && g == v.master ? 0 : 1)
            << "element " << e << " master " << g;
      }
    }
  }
}

// A paired input's solo safe goes to its partner as well, marked like the write; an unpaired
// input's stays its own.
TEST_F(Solo, SoloSafeIsMirroredToThePairPartner) {
  Pair(kInputPair, 6);
  const struct {
    uint32_t channel, partner;
    int32_t value;
    bool mirrored;
  } cases[] = {{6, 7, 1, true}, {7, 6, 1, true}, {6, 7, 0, true}, {8, 9, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "input " << c.channel << " := " << c.value);
    Put(kSetupSoloChOn, c.channel, kSoloChSafe, 1 - c.value);
    Put(kSetupSoloChOn, c.partner, kSoloChSafe, 1 - c.value);
    ClearDirty();
    EXPECT_EQ(Write(kSetupSoloChOn, c.channel, kSoloChSafe, c.value), kOk);
    EXPECT_EQ(Get(kSetupSoloChOn, c.channel, kSoloChSafe), c.value);
    EXPECT_EQ(Get(kSetupSoloChOn, c.partner, kSoloChSafe), c.mirrored ? c.value : 1 - c.value);
    EXPECT_EQ(Dirty(kSetupSoloChOn, c.partner, kSoloChSafe), c.mirrored);
    EXPECT_EQ(Get(kSetupSoloChOn, c.partner, kSoloChOn), 0);
  }
}

}  // namespace
}  // namespace mem
