// The setup procs: recall-safe and global-paste selections, the port and terminal guard, the
// machine configuration and time reference, refused values, the preferences (with the scene
// memory's room for scene auto mode) and the user-assignable layers.
#include <gtest/gtest.h>

#include <vector>

#include <memory/mixer_memory.h>

#include "procs_fixture.h"

namespace mem {
namespace {

constexpr uint32_t kConsoleFlags = 4 | 32;  // what a port write must carry outside a recall

class SetupProcs : public ProcsTest {
 protected:
  int32_t Pref(uint32_t c) { return Get(kSetupPreference, c, kPreference); }
};

// A scene memory with a given amount of free room that records the shadow calls.
class FakeSceneMemory final : public CSceneMemoryServices {
 public:
  int FreeMemRatio() override { return ratio; }
  int CopySceneShadow(int back) override {
    copies.push_back(back);
    return 0;
  }
  int FreeShadow() override {
    ++frees;
    return 0;
  }
  int ratio = 100;
  std::vector<int> copies;
  int frees = 0;
};

TEST_F(SetupProcs, PortAndTerminalSettingsNeedTheConsoleFlagsOrARecall) {
  struct Case {
    uint32_t element, param;
    int32_t value;
  };
  const Case guarded[] = {
      {kSetupMIDIRx, kMIDIRxTerminal, 2},
      {kSetupMIDIRx, kMIDIRxPortNum, 3},
      {kSetupMIDITx, kMIDITxTerminal, 1},
      {kSetupMIDITx, kMIDITxPortNum, 7},
      {kSetupMIDIThruPort, kMIDIThruTerminal, 2},
      {kSetupMIDIThruPort, kMIDIThruPortNum, 4},
      {kSetupQuorvelPort, kMIDIQuorvelTerminal, 3},
      {kSetupQuorvelPort, kMIDIQuorvelPortNum, 1},
      {kSetupProToolsPort, kMIDIProToolsTerminal, 2},
      {kSetupProToolsPort, kMIDIProToolsPortNum, 6},
      {kSetupProToolsPort, kMIDIProToolsPortNum, 1},  // 1 is refused for the terminal only
      {kSetupPluginUDTPort, kPluginPortTerminal, 4},
      {kSetupPluginUDTPort, kPluginPortPortNum, 5},
      {kSetupRemote, kSetupRemoteTerminal, 3},
      {kSetupRemote, kSetupRemotePortNum, 2},
      {kSetupMachineConfig, kMachineConfigPortTerminal, 1},
      {kSetupMachineConfig, kMachineConfigPortPortNum, 3},
      {kSetupTimeReference, kTimeReference, 5},
      {kSetupTimeReference, kTimeRefUSBPortNum, 2},
      {kSetupTimeReference, kTimeRefSerialPortNum, 6},
      {kSetupTimeReference, kTimeRefSlotPortNum, 1},
  };
  for (const Case& c : guarded) {
    SCOPED_TRACE(testing::Message() << "element " << c.element << " param " << c.param);
    const int32_t before = Get(c.element, 0, c.param);
    // An ordinary editor write carries every flag but the send flag.
    EXPECT_EQ(Write(c.element, 0, c.param, c.value, kDirtyAllButSend), kUnchanged);
    EXPECT_EQ(Write(c.element, 0, c.param, c.value, 32), kUnchanged);
    EXPECT_EQ(Get(c.element, 0, c.param), before);
    EXPECT_EQ(Write(c.element, 0, c.param, c.value, kConsoleFlags), kOk);
    EXPECT_EQ(Get(c.element, 0, c.param), c.value);
    Put(c.element, 0, c.param, before);
    m.SetRecalling(true);
    EXPECT_EQ(Write(c.element, 0, c.param, c.value, kDirtyAllButSend), kOk);
    m.SetRecalling(false);
    EXPECT_EQ(Get(c.element, 0, c.param), c.value);
  }
  // The other parameters of these elements are free.
  const Case free[] = {
      {kSetupMIDIRx, kMIDIRxMidiCh, 9},           {kSetupQuorvelPort, kMIDIQuorvelID, 3},
      {kSetupPluginUDTPort, kPluginLearn, 1},     {kSetupRemote, kSetupRemoteSwLatch, 1},
      {kSetupMachineConfig, kMachineConfigID, 4}, {kSetupTimeReference, kTimeRefFrames, 3},
      {kSetupToHostSerial, kToHostSerial, 1},     {kSetupRemoteFunc, kRemoteFunction, 1},
      {kSetupMIDICasLink, kMIDICasLinkPort, 1},
  };
  for (const Case& c : free) {
    EXPECT_EQ(Write(c.element, 0, c.param, c.value, kDirtyAllButSend), kOk)
        << "element " << c.element << " param " << c.param;
    EXPECT_EQ(Get(c.element, 0, c.param), c.value);
  }
  // Pro Tools cannot use terminal 1, even from the console.
  EXPECT_EQ(Write(kSetupProToolsPort, 0, kMIDIProToolsTerminal, 1, kConsoleFlags), kUnchanged);
}

TEST_F(SetupProcs, PluginPortTargetFollowsTheSlotCard) {
  Put(kSetupPluginUDTPort, 0, kPluginPortTerminal, 3);
  EXPECT_EQ(Write(kSetupPluginUDTPort, 0, kPluginPortTarget, 1, kDirtyAllButSend), kOk);
  EXPECT_EQ(Get(kSetupPluginUDTPort, 0, kPluginPortTarget), 1);
  EXPECT_EQ(Get(kSetupPluginUDTPort, 0, kPluginPortTerminal), 0);
  // With the plug-in card in the slot the target is the card, whatever is written.
  Put(kBackupDIOSlot, 0, kSlotCardID, 9);
  Put(kSetupPluginUDTPort, 0, kPluginPortTerminal, 3);
  EXPECT_EQ(Write(kSetupPluginUDTPort, 0, kPluginPortTarget, 0), kOk);
  EXPECT_EQ(Get(kSetupPluginUDTPort, 0, kPluginPortTarget), 1);
  EXPECT_EQ(Get(kSetupPluginUDTPort, 0, kPluginPortTerminal), 0);
}

TEST_F(SetupProcs, MachineTerminalChoosesTheTimeReference) {
  struct Case {
    int32_t terminal, timeReference;
    uint32_t portParam;  // the reference's port that takes the machine's port number, or 0
  };
  const Case cases[] = {
      {2, 4, kTimeRefUSBPortNum}, {3, 6, kTimeRefSlotPortNum}, {1, 3, 0}, {0, 0, 0}};
  Put(kSetupMachineConfig, 0, kMachineConfigPortPortNum, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "terminal " << c.terminal);
    Put(kSetupTimeReference, 0, kTimeRefUSBPortNum, 0);
    Put(kSetupTimeReference, 0, kTimeRefSlotPortNum, 0);
    Put(kSetupMachineConfig, 0, kMachineConfigPortTerminal, c.terminal == 0 ? 1 : 0);
    EXPECT_EQ(Write(kSetupMachineConfig, 0, kMachineConfigPortTerminal, c.terminal, kConsoleFlags),
              kOk);
    EXPECT_EQ(Get(kSetupTimeReference, 0, kTimeReference), c.timeReference);
    EXPECT_EQ(Get(kSetupTimeReference, 0, kTimeRefUSBPortNum),
              c.portParam == kTimeRefUSBPortNum ? 5 : 0);
    EXPECT_EQ(Get(kSetupTimeReference, 0, kTimeRefSlotPortNum),
              c.portParam == kTimeRefSlotPortNum ? 5 : 0);
  }
  // A new port number follows into the port of the terminal in use.
  Put(kSetupMachineConfig, 0, kMachineConfigPortTerminal, 3);
  EXPECT_EQ(Write(kSetupMachineConfig, 0, kMachineConfigPortPortNum, 2, kConsoleFlags), kOk);
  EXPECT_EQ(Get(kSetupTimeReference, 0, kTimeRefSlotPortNum), 2);
  EXPECT_EQ(Get(kSetupTimeReference, 0, kTimeRefUSBPortNum), 0);
  Put(kSetupMachineConfig, 0, kMachineConfigPortTerminal, 2);
  EXPECT_EQ(Write(kSetupMachineConfig, 0, kMachineConfigPortPortNum, 4, kConsoleFlags), kOk);
  EXPECT_EQ(Get(kSetupTimeReference, 0, kTimeRefUSBPortNum), 4);
  EXPECT_EQ(Get(kSetupTimeReference, 0, kTimeRefSlotPortNum), 2);
  Put(kSetupMachineConfig, 0, kMachineConfigPortTerminal, 1);
  EXPECT_EQ(Write(kSetupMachineConfig, 0, kMachineConfigPortPortNum, 6, kConsoleFlags), kOk);
  EXPECT_EQ(Get(kSetupTimeReference, 0, kTimeRefSlotPortNum), 2);
}

// The remote function, the host mode and the port settings are stored by their own procs,
// marked with the write's flags, before the console services hear of them: a write that marks
// nothing itself still leaves them marked. A parameter without such a proc stays unmarked.
TEST_F(SetupProcs, TerminalAndPortSettingsAreStoredAndMarkedByTheirProcs) {
  const struct {
    uint32_t element, param;
    int32_t value;
    bool marked;
  } cases[] = {
      {kSetupRemoteFunc, kRemoteFunction, 1, true},
      {kSetupToHostSerial, kToHostSerial, 1, true},
      {kSetupMIDIRx, kMIDIRxTerminal, 2, true},
      {kSetupRemote, kSetupRemoteTarget, 3, true},
      {kSetupMachineConfig, kMachineConfigPortTerminal, 1, true},
      {kSetupMachineConfig, kMachineConfigPortPortNum, 3, true},
      {kSetupMachineConfig, kMachineConfigID, 4, false},
      {kSetupMIDIRx, kMIDIRxMidiCh, 9, false},
  };
  ASSERT_FALSE(m.GetDirtyMarking());
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "element " << c.element << " param " << c.param);
    ClearDirty();
    EXPECT_EQ(El(c.element).SetIndParam(0, c.param, c.value, kConsoleFlags), kOk);
    EXPECT_EQ(Get(c.element, 0, c.param), c.value);
    EXPECT_EQ(Dirty(c.element, 0, c.param, kDirtySendBit), c.marked);
  }
}

TEST_F(SetupProcs, RemoteSetup) {
  // Leaving target 1 drops its terminal; the remote layer keeps copies of target and bank.
  Put(kSetupRemote, 0, kSetupRemoteTarget, 1);
  Put(kSetupRemote, 0, kSetupRemoteTerminal, 2);
  EXPECT_EQ(Write(kSetupRemote, 0, kSetupRemoteTarget, 3, kDirtyAllButSend), kOk);
  EXPECT_EQ(Get(kSetupRemote, 0, kSetupRemoteTerminal), 0);
  EXPECT_EQ(Get(kRemote, 0, kRemoteTarget), 3);
  EXPECT_EQ(Write(kSetupRemote, 0, kSetupRemoteBank, 2), kOk);
  EXPECT_EQ(Get(kRemote, 0, kRemoteBank), 2);
  // One learn function at a time.
  EXPECT_EQ(Write(kSetupRemote, 0, kSetupRemoteOnLearn, 1), kOk);
  EXPECT_EQ(Write(kSetupRemote, 0, kSetupRemoteEncLearn, 1), kOk);
  EXPECT_EQ(Get(kSetupRemote, 0, kSetupRemoteOnLearn), 0);
  EXPECT_EQ(Write(kSetupRemote, 0, kSetupRemoteFdLearn, 1), kOk);
  EXPECT_EQ(Get(kSetupRemote, 0, kSetupRemoteEncLearn), 0);
  EXPECT_EQ(Write(kSetupRemote, 0, kSetupRemoteFdLearn, 0), kOk);
}

TEST_F(SetupProcs, LeavingTheLayerRemoteSwitchesOffTheLayerMastersSolo) {
  Put(kUserAssignableLayer, 0, 3, 127);  // input fader-group master 2
  Put(kUserAssignableLayer, 1, 7, 127);  // on a second slot as well
  Put(kUserAssignableLayer, 2, 0, 134);  // output fader-group master 1
  Put(kUserAssignableLayer, 3, 15, 133);  // output fader-group master 0, on the last slot
  Put(kSetupGroupSoloMasterOn, 0, kSoloMasterOn, 1);
  Put(kSetupGroupSoloChOn, 2, kSoloChOn, 1);
  Put(kSetupGroupSoloChOn, 5, kSoloChOn, 1);  // not on a layer
  Put(kSetupGroupSoloMasterOn, 1, kSoloMasterOn, 1);
  Put(kSetupGroupSoloMasterOn, 1, kSoloMasterOnBK, 1);
  Put(kSetupRemote, 0, kSetupRemoteTarget, 5);
  EXPECT_EQ(Write(kSetupRemote, 0, kSetupRemoteTarget, 0), kOk);
  EXPECT_EQ(Get(kSetupGroupSoloChOn, 2, kSoloChOn), 0);
  EXPECT_EQ(Get(kSetupGroupSoloChOn, 5, kSoloChOn), 1);
  EXPECT_EQ(Get(kSetupGroupSoloMasterOn, 1, kSoloMasterOn), 0);
  EXPECT_EQ(Get(kSetupGroupSoloMasterOn, 1, kSoloMasterOnBK), 0);
  EXPECT_EQ(Get(kSetupGroupSoloMasterOn, 0, kSoloMasterOn), 0);
}

TEST_F(SetupProcs, RefusedValues) {
  struct Case {
    uint32_t element, param;
    int32_t value;
    bool accepted;
  };
  const Case cases[] = {
      {kSetupDIOParam, kDIOWcMaster, 7, false},
      {kSetupDIOParam, kDIOWcMaster, 5, false},
      {kSetupDIOParam, kDIOWcMaster, 8, false},
      {kSetupDIOParam, kDIOWcMaster, 6, true},
      {kSetupDIOParam, kDIOWcMaster, 4, true},
      {kSetupDIOParam, kDIOWcMaster, 9, true},
      {kSetupDIOParam, kDIOHighFsFormInSL3, 2, true},
      {kSetupMachineControl, kMachineLocTime8Frame, 3, true},
      {kSetupMachineControl, kMachineInTimeHour, 3, false},
      {kSetupMachineControl, kMachineOutTimeFrame, 3, false},
      {kSetupMachineControl, kMachineRtzTimeHour, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "element " << c.element << " param " << c.param << " value " << c.value);
    const int32_t before = Get(c.element, 0, c.param);
    EXPECT_EQ(Write(c.element, 0, c.param, c.value), c.accepted ? kOk : kUnchanged);
    EXPECT_EQ(Get(c.element, 0, c.param), c.accepted ? c.value : before);
  }
}

TEST_F(SetupProcs, ModeAndMaskStayExclusive) {
  struct Selection {
    uint32_t element, mode, mask;
  };
  const Selection selections[] = {
      {kSceneRecallSafeEnable, kRecallSafeMode, kRecallSafeIndMode},
      {kGlobalRecallSafeEnable, kRecallSafeMode, kRecallSafeIndMode},
      {kGlobalPasteEnable, kGlobalPasteMode, kGlobalPasteIndMode},
  };
  for (const Selection& s : selections) {
    SCOPED_TRACE(testing::Message() << "element " << s.element);
    ASSERT_EQ(Get(s.element, 0, s.mode), 1);
    ASSERT_EQ(Get(s.element, 0, s.mask), 0);
    EXPECT_EQ(Write(s.element, 0, s.mode, 0), kUnchanged);
    EXPECT_EQ(Write(s.element, 0, s.mask, 5), kOk);
    EXPECT_EQ(Get(s.element, 0, s.mode), 0);
    EXPECT_EQ(Write(s.element, 0, s.mask, 0), kOk);
    EXPECT_EQ(Get(s.element, 0, s.mode), 1);
    EXPECT_EQ(Write(s.element, 0, s.mask, 12), kOk);
    EXPECT_EQ(Write(s.element, 0, s.mode, 1), kOk);
    EXPECT_EQ(Get(s.element, 0, s.mask), 0);
    Put(s.element, 0, s.mask, 12);
    EXPECT_EQ(Write(s.element, 0, s.mode, 0), kOk);  // a mask in place: the mode may go off
    EXPECT_EQ(Get(s.element, 0, s.mask), 12);
    Put(s.element, 0, s.mode, 1);
    Put(s.element, 0, s.mask, 0);
  }
  // A recall stores the recall-safe selection as it comes; the paste selection keeps its rule.
  m.SetRecalling(true);
  EXPECT_EQ(Write(kSceneRecallSafeEnable, 0, kRecallSafeMode, 0), kOk);
  EXPECT_EQ(Write(kGlobalPasteEnable, 0, kGlobalPasteMode, 0), kUnchanged);
  m.SetRecalling(false);
}

TEST_F(SetupProcs, PasteRangeIsOrderedAndAtMostTenScenes) {
  struct Case {
    int32_t min, max;
    uint32_t param;
    int32_t value, wantMin, wantMax;
  };
  const Case cases[] = {
      {2, 50, kGlobalPasteDstMin, 20, 20, 29},  {20, 25, kGlobalPasteDstMin, 30, 30, 30},
      {20, 25, kGlobalPasteDstMin, 16, 16, 25}, {20, 25, kGlobalPasteDstMax, 10, 10, 10},
      {20, 25, kGlobalPasteDstMax, 60, 51, 60}, {20, 25, kGlobalPasteDstMax, 29, 20, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "range " << c.min << "-" << c.max << " param " << c.param << " := " << c.value);
    Put(kGlobalPasteEnable, 0, kGlobalPasteDstMin, c.min);
    Put(kGlobalPasteEnable, 0, kGlobalPasteDstMax, c.max);
    EXPECT_EQ(Write(kGlobalPasteEnable, 0, c.param, c.value), kOk);
    EXPECT_EQ(Get(kGlobalPasteEnable, 0, kGlobalPasteDstMin), c.wantMin);
    EXPECT_EQ(Get(kGlobalPasteEnable, 0, kGlobalPasteDstMax), c.wantMax);
  }
}

TEST_F(SetupProcs, Preference23IsOnExactlyWhileNoneOf24To30Is) {
  ASSERT_EQ(Pref(23), 1);
  // One after the other: the first and the last of the choices 24-30, and the channels beside.
  const struct {
    uint32_t channel;
    int32_t value, pref23;
  } steps[] = {{24, 1, 0}, {24, 0, 1}, {30, 1, 0}, {25, 1, 0}, {25, 0, 0}, {24, 1, 0},
               {30, 0, 0}, {24, 0, 1}, {22, 1, 1}, {22, 0, 1}, {31, 0, 1}, {31, 1, 1}};
  for (const auto& st : steps) {
    EXPECT_EQ(Write(kSetupPreference, st.channel, kPreference, st.value), kOk)
        << st.channel << " := " << st.value;
    EXPECT_EQ(Pref(23), st.pref23) << st.channel << " := " << st.value;
  }
  EXPECT_EQ(Write(kSetupPreference, 25, kPreference, 1), kOk);
  EXPECT_EQ(Pref(23), 0);
  EXPECT_EQ(Write(kSetupPreference, 28, kPreference, 1), kOk);  // several may be on together
  EXPECT_EQ(Write(kSetupPreference, 25, kPreference, 0), kOk);
  EXPECT_EQ(Pref(23), 0);
  EXPECT_EQ(Write(kSetupPreference, 28, kPreference, 0), kOk);
  EXPECT_EQ(Pref(23), 1);
  EXPECT_EQ(Write(kSetupPreference, 23, kPreference, 0), kUnchanged);
  EXPECT_EQ(Pref(23), 1);
  // Switching 23 on switches every one of 24-30 off.
  Put(kSetupPreference, 23, kPreference, 0);
  Put(kSetupPreference, 24, kPreference, 1);
  Put(kSetupPreference, 30, kPreference, 1);
  EXPECT_EQ(Write(kSetupPreference, 23, kPreference, 1), kOk);
  for (uint32_t c = 24; c <= 30; ++c) EXPECT_EQ(Pref(c), 0) << c;
  // Other preferences are plain switches.
  EXPECT_EQ(Write(kSetupPreference, 5, kPreference, 1), kOk);
  EXPECT_EQ(Write(kSetupPreference, 5, kPreference, 0), kOk);
  EXPECT_EQ(Pref(23), 1);
}

TEST_F(SetupProcs, SceneAutoModeNeedsRoomForTheShadows) {
  FakeSceneMemory scenes;
  m.SetSceneMemoryServices(&scenes);
  // At 49 percent free the mode stays off and the write says so.
  scenes.ratio = 49;
  EXPECT_EQ(Write(kSetupPreference, 17, kPreference, 1), kUnchanged);
  EXPECT_EQ(Pref(17), 0);
  EXPECT_TRUE(scenes.copies.empty());
  EXPECT_FALSE(Dirty(kSetupPreference, 17, kPreference));
  // At 50 every stored scene is copied to its shadow.
  scenes.ratio = 50;
  EXPECT_EQ(Write(kSetupPreference, 17, kPreference, 1), kOk);
  EXPECT_EQ(Pref(17), 1);
  EXPECT_EQ(scenes.copies, std::vector<int>{0});
  EXPECT_EQ(Write(kSetupPreference, 17, kPreference, 0), kOk);
  EXPECT_EQ(scenes.frees, 1);
  m.SetSceneMemoryServices(nullptr);
  // With no scene memory registered an empty one answers: all of it free.
  EXPECT_EQ(Write(kSetupPreference, 17, kPreference, 1), kOk);
  EXPECT_EQ(scenes.copies.size(), 1u);
}

TEST_F(SetupProcs, FreeChannelAssignmentsResetTheMonitorSelections) {
  Put(kBackupMonitor, 0, kMonitorCrMoni, 3);
  Put(kBackupMonitor, 0, kMonitorCrAssign2, 1);
  Put(kBackupMonitor, 0, kMonitorSelSurr, 1);
  EXPECT_EQ(Write(kSetupRemoteFreeChAss, 0, kRemoteFreeChAssign1, 1), kOk);
  EXPECT_EQ(Get(kBackupMonitor, 0, kMonitorCrMoni), 0);
  EXPECT_EQ(Get(kBackupMonitor, 0, kMonitorCrAssign2), 0);
  EXPECT_EQ(Get(kBackupMonitor, 0, kMonitorSelSurr), 1);
  EXPECT_EQ(Write(kSetupRemoteFreeChAss, 0, kRemoteFreeChAssign2, 1), kOk);
  EXPECT_EQ(Get(kBackupMonitor, 0, kMonitorSelSurr), 0);
}

TEST_F(SetupProcs, UserAssignableLayerSlots) {
  struct Case {
    int32_t value;
    bool accepted;
  };
  const Case cases[] = {{32, true},  {33, false},  {40, false},  {96, false}, {97, true},
                        {112, true}, {113, false}, {120, false}, {121, true}, {136, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(Write(kUserAssignableLayer, 1, 0, c.value), c.accepted ? kOk : kUnchanged) << c.value;
  }
  // A channel or master appears once per layer; other layers may hold it too.
  Put(kUserAssignableLayer, 0, 7, 125);
  Put(kUserAssignableLayer, 0, 9, 125);
  Put(kUserAssignableLayer, 1, 2, 125);
  EXPECT_EQ(Write(kUserAssignableLayer, 0, 3, 125), kOk);
  EXPECT_EQ(Get(kUserAssignableLayer, 0, 7), 0);
  EXPECT_EQ(Get(kUserAssignableLayer, 0, 9), 125);  // only the first one
  EXPECT_EQ(Get(kUserAssignableLayer, 1, 2), 125);
  Put(kUserAssignableLayer, 2, 15, 7);  // on the last slot
  EXPECT_EQ(Write(kUserAssignableLayer, 2, 4, 7), kOk);
  EXPECT_EQ(Get(kUserAssignableLayer, 2, 15), 0);
}

TEST_F(SetupProcs, TheLastSlotOfAMasterSwitchesItsSoloOff) {
  Put(kUserAssignableLayer, 0, 2, 127);  // input fader-group master 2
  Put(kUserAssignableLayer, 3, 5, 127);
  Put(kSetupGroupSoloChOn, 2, kSoloChOn, 1);
  EXPECT_EQ(Write(kUserAssignableLayer, 0, 2, 5), kOk);
  EXPECT_EQ(Get(kSetupGroupSoloChOn, 2, kSoloChOn), 1);  // still on layer 3
  EXPECT_EQ(Write(kUserAssignableLayer, 3, 5, 0), kOk);
  EXPECT_EQ(Get(kSetupGroupSoloChOn, 2, kSoloChOn), 0);
  // An output master also loses its stacked solo; with no solo left the solo indication goes.
  Put(kUserAssignableLayer, 1, 0, 136);
  Put(kSetupGroupSoloMasterOn, 3, kSoloMasterOn, 1);
  Put(kSetupGroupSoloMasterOn, 3, kSoloMasterOnBK, 1);
  Put(kBackupSolo, 0, kSoloLocal, 1);
  EXPECT_EQ(Write(kUserAssignableLayer, 1, 0, 133), kOk);
  EXPECT_EQ(Get(kSetupGroupSoloMasterOn, 3, kSoloMasterOn), 0);
  EXPECT_EQ(Get(kSetupGroupSoloMasterOn, 3, kSoloMasterOnBK), 0);
  EXPECT_EQ(Get(kBackupSolo, 0, kSoloLocal), 0);
}

// The paste range at the ends of the 32-bit values: its proc run on them unchecked
// (ExecGroupProc) compares without overflow; a checked write brings them into the range first,
// which stays ordered and at most ten scenes wide.
TEST_F(SetupProcs, PasteRangeAtTheEndsOfTheValues) {
  const struct {
    uint32_t param;
    int32_t value;
  } cases[] = {{kGlobalPasteDstMin, INT32_MIN},
               {kGlobalPasteDstMin, INT32_MAX},
               {kGlobalPasteDstMax, INT32_MIN},
               {kGlobalPasteDstMax, INT32_MAX}};
  CElement& paste = El(kGlobalPasteEnable);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "param " << c.param << " := " << c.value);
    Put(kGlobalPasteEnable, 0, kGlobalPasteDstMin, 20);
    Put(kGlobalPasteEnable, 0, kGlobalPasteDstMax, 25);
    EXPECT_TRUE(paste.ExecGroupProc(0, c.param, c.value, kDirtyAll));
    EXPECT_EQ(Get(kGlobalPasteEnable, 0, c.param), c.param == kGlobalPasteDstMin ? 20 : 25);

    Put(kGlobalPasteEnable, 0, kGlobalPasteDstMin, 20);
    Put(kGlobalPasteEnable, 0, kGlobalPasteDstMax, 25);
    EXPECT_EQ(Write(kGlobalPasteEnable, 0, c.param, c.value), kOk);
    const int32_t min = Get(kGlobalPasteEnable, 0, kGlobalPasteDstMin);
    const int32_t max = Get(kGlobalPasteEnable, 0, kGlobalPasteDstMax);
    EXPECT_EQ(Get(kGlobalPasteEnable, 0, c.param),
              c.value < 0 ? paste.GetIndParamMin(c.param) : paste.GetIndParamMax(c.param));
    EXPECT_LE(min, max);
    EXPECT_LE(max - min, 9);
  }
}

}  // namespace
}  // namespace mem
