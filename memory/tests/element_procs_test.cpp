// The proc framework: which element runs which proc, the order of events of a checked write
// that meets a proc, nested writes, the report of a value stored by a refusing proc, the
// power-on hook and the model's hooks.
#include <gtest/gtest.h>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include <memory/effect_types.h>

#include "procs/element_procs.h"
#include "procs/mem_hooks.h"
#include "procs/procs_backup.h"
#include "procs/procs_dynamics.h"
#include "procs/procs_groups.h"
#include "procs/procs_pairing.h"
#include "procs/procs_pan.h"
#include "procs/procs_patch.h"
#include "procs/procs_setup.h"
#include "procs/procs_solo.h"
#include "procs_fixture.h"

namespace mem {
namespace {

// The lists point at backing arrays that the compiler creates. They outlive start-up because
// kBindings is a brace-initialised array at namespace scope, so their lifetime is that of the
// array. A Binding built from a temporary list and kept elsewhere would be left pointing at freed
// storage.
struct Binding {
  GroupProc proc;
  std::initializer_list<uint32_t> elements;
};

// The binding, written the other way round: per proc, the elements that run it.
const Binding kBindings[] = {
    {PairModeProc, {kScenePairMode}},
    {ChPairProc,
     {kSceneRecallSafeIn, kInputInsert, kGlobalRecallSafeIn, kGlobalInputFadeTime, kGlobalPasteIn}},
    {BusPairProc, {kSceneRecallSafeBus, kGlobalRecallSafeBus, kGlobalBusFadeTime, kGlobalPasteBus}},
    {AUXModulePairProc,
     {kSceneRecallSafeAUX, kAUXInsert, kAuxSendPrePoint, kGlobalRecallSafeAUX, kGlobalAUXFadeTime,
      kGlobalPasteAUX}},
    {StereoPairProc, {kStereoAttenuator, kGlobalStereoFadeTime}},
    {MatrixPairProc, {kMatrixAttenuator, kGlobalMatrixFadeTime}},
    {BusInsertProc, {kBusInsert}},
    {InputPairProc, {kInputPair}},
    {PairProc, {kBusPair, kMatrixPair, kMatrixInsert, kStereoPair, kStereoInsert}},
    {AUXPairProc, {kAUXPair}},
    {AUXTypeProc, {kAUXType}},
    {ChPairAUXProc, {kInputAUX}},
    {BusToStereoProc, {kBusToStereo}},
    {InputAttenuatorProc, {kInputAttenuator}},
    {BusAttenuatorProc, {kBusAttenuator}},
    {AUXAttenuatorProc, {kAUXAttenuator}},
    {InputRoutingProc, {kInputRouting}},
    {ChDelayProc, {kInputDelay}},
    {BusDelayProc, {kBusDelay}},
    {AUXDelayProc, {kAUXDelay}},
    {MatrixDelayProc, {kMatrixDelay}},
    {StereoDelayProc, {kStereoDelay}},
    {StereoBalanceProc, {kStereoBalance}},
    {MatrixBalanceProc, {kMatrixBalance}},
    {BusToMatrixProc, {kBusToMatrix, kAUXToMatrix, kStereoToMatrix}},
    {SceneInGroupProc, {kSceneInputGroup}},
    {SceneOutGroupProc, {kSceneOutputGroup}},
    {InGroupProc, {kInputGroup}},
    {BusGroupProc, {kBusOutGroup}},
    {AUXGroupProc, {kAUXOutGroup}},
    {MatrixGroupProc, {kMatrixOutGroup}},
    {StereoGroupProc, {kStereoOutGroup}},
    {ChFaderProc, {kInputFader}},
    {BusFaderProc, {kBusFader}},
    {AUXFaderProc, {kAUXFader}},
    {MatrixFaderProc, {kMatrixFader}},
    {StereoFaderProc, {kStereoFader}},
    {ChOnProc, {kInputChannelOn}},
    {BusOnProc, {kBusChannelOn}},
    {AUXOnProc, {kAUXChannelOn}},
    {MatrixOnProc, {kMatrixChannelOn}},
    {StereoOnProc, {kStereoChannelOn}},
    {InGroupMasterFaderProc, {kInFaderGrpMaster}},
    {InGroupMasterMuteProc, {kInMuteGrpMaster}},
    {OutGroupMasterMuteProc, {kOutMuteGrpMaster}},
    {RejectDirectAccess,
     {kInputChannelDSPOn, kBusChannelDSPOn, kAUXChannelDSPOn, kMatrixChannelDSPOn,
      kStereoChannelDSPOn}},
    {ChGateProc, {kInputGate}},
    {ChCompProc, {kInputComp}},
    {BusCompProc, {kBusComp}},
    {AUXCompProc, {kAUXComp}},
    {MatrixCompProc, {kMatrixComp}},
    {StereoCompProc, {kStereoComp}},
    {ChEQProc, {kInputEQ}},
    {BusEQProc, {kBusEQ}},
    {AUXEQProc, {kAUXEQ}},
    {MatrixEQProc, {kMatrixEQ}},
    {StereoEQProc, {kStereoEQ}},
    {SetupSolo, {kSetupSolo}},
    {SetupSoloChOnProc, {kSetupSoloChOn}},
    {SetupSoloMasterOnProc, {kSetupSoloMasterOn}},
    {SetupSoloInGroupOnProc, {kSetupGroupSoloChOn}},
    {SetupSoloOutGroupOnProc, {kSetupGroupSoloMasterOn}},
    {SoloInOutGlobalProc, {kBackupSolo}},
    {PanModeProc, {kScenePanMode}},
    {PanLinkProc, {kScenePanLink}},
    {SurrModeProc, {kSceneSurroundMode}},
    {ChPanProc, {kInputChannelPan}},
    {ChPanLinkProc, {kInputAUXPan}},
    {InputSurroundProc, {kInputSurround}},
    {SurrBusAssignProc, {kSetupSurrBusAssign}},
    {SetupSurrMonitorProc, {kSetupSurrMonitor}},
    {SetupSurrMoniBusProc, {kSetupSurrMoniBus}},
    {SetupSurrMoniPatchProc, {kSetupSurrMonitorPatch}},
    {InputPatchProc,
     {kChannelInput, kChannelInsertInput, kBusInsertInput, kAUXInsertInput, kStereoInsertInput}},
    {DataLimitProc, {kEffectInput}},
    {SlotOutProc, {kSlotOutput}},
    {OmniOutProc, {kOmniOutput}},
    {DirectOutProc, {kDirectOut}},
    {D2TrOutProc, {kDigital2trOut}},
    {GEQInsertProc, {kGEQInsertion}},
    {CascadeInProc, {kBusCascadeInput, kAUXCascadeInput, kStereoCascadeInput, kSoloCascadeInput}},
    {ChNameCopyProc, {kInputChannelName}},
    {StereoInNameCopyProc, {kStereoInChannelName}},
    {BusNameCopyProc, {kBusModuleName}},
    {AUXNameCopyProc, {kAUXModuleName}},
    {MatrixNameCopyProc, {kMatrixModuleName}},
    {StereoNameCopyProc, {kStereoOutModuleName}},
    {ADNameCopyProc, {kSetupPortNameAD}},
    {SlotInNameCopyProc, {kSetupPortNameSlotIn}},
    {D2TrInNameCopyProc, {kSetupPortNameD2TrIn}},
    {A2TrNameCopyProc, {kSetupPortNameA2Tr}},
    {SlotOutNameCopyProc, {kSetupPortNameSlotOut}},
    {OmniOutNameCopyProc, {kSetupPortNameOmniOut}},
    {D2TrOutNameCopyProc, {kSetupPortNameD2TrOut}},
    {SceneRecallSafeEnableProc, {kSceneRecallSafeEnable, kGlobalRecallSafeEnable}},
    {GlobalPasteProc, {kGlobalPasteEnable}},
    {SetupPluginUDTPortProc, {kSetupPluginUDTPort}},
    {SetupMachineConfigProc, {kSetupMachineConfig}},
    {SetupRemoteProc, {kSetupRemote}},
    {PreferenceProc, {kSetupPreference}},
    {SetupOstralProc, {kSetupOstral}},
    {SetRemoteTerminalProc, {kSetupRemoteFunc}},
    {SetupMachineControlProc, {kSetupMachineControl}},
    {SetupExtraPreferenceProc, {kSetupRemoteFreeChAss}},
    {SetupDIOParamProc, {kSetupDIOParam}},
    {SetupAutomixProc, {kSetupAutomixSetup}},
    {SetModeToHostProc, {kSetupToHostSerial}},
    {SetupMIDIRxProc, {kSetupMIDIRx}},
    {SetupMIDITxProc, {kSetupMIDITx}},
    {SetupMIDIThruPortProc, {kSetupMIDIThruPort}},
    {SetupProToolsPortProc, {kSetupProToolsPort}},
    {SetupQuorvelPortProc, {kSetupQuorvelPort}},
    {SetupTimeReferenceProc, {kSetupTimeReference}},
    {UserAssignableLayerProc, {kUserAssignableLayer}},
    {SetupMIDICasLinkProc, {kSetupMIDICasLink}},
    {EsamSetupProc, {kEsamSetup}},
    {EsamMachineProc, {kEsamMachine}},
    {GEQProc, {kGEQ}},
    {EffectProc, {kEffect}},
    {PluginProc, {kPlugin}},
    {PluginKnobMinMaxProc, {kSetupPluginUDFKnob}},
    {BackupLCDProc, {kBackupLCD}},
    {BackupLCDPageProc, {kBackupLCDPage}},
    {BackupLCDCursorProc, {kBackupLCDCursorPos}},
    {BackupKeySelectProc, {kBackupKeySelect}},
    {BackupMemoryEfLibraryProc, {kBackupMemoryEfLibrary}},
    {BackupMonitorProc, {kBackupMonitor}},
    {BackupOscSettingProc, {kBackupOscSetting}},
    {BackupEffectProc, {kBackupEffect}},
    {OutPortTrimInitProc, {kOutPortTrimParam}},
    {RejectCommAccessForFirm, {kAutomixInfo}},
};

// Turns the table round into a map from element to proc and then walks the whole range of element
// numbers. An element outside the table that has gained a proc therefore fails just as one with
// the wrong proc does.
TEST_F(ProcsTest, EveryBoundElementRunsItsNamedProcAndNoOtherElementHasOne) {
  std::map<uint32_t, GroupProc> expected;
  for (const Binding& b : kBindings) {
    for (uint32_t e : b.elements) {
      // emplace keeps the first proc when the key exists and answers false, so an element listed
      // under two procs is reported here instead of the later row silently winning.
      EXPECT_TRUE(expected.emplace(e, b.proc).second) << "element " << e << " listed twice";
    }
  }
  // The number of elements summed over the rows of kBindings. Binding a further element means
  // adding it to the table and raising this count.
  EXPECT_EQ(expected.size(), 163u);
  for (uint32_t e = 0; e < kNumElementDesc; ++e) {
    const auto it = expected.find(e);
    // An element missing from the map has to answer a null proc, which is the state in which a
    // checked write is accepted without consulting one.
    EXPECT_EQ(El(e).GetGroupProcPtr(), it == expected.end() ? nullptr : it->second)
        << "element " << e;
  }
}

// Looks at the production table itself, where the test above looks at the elements after binding.
// A row with a bad element number, a null proc or a repeated element could be hidden once the
// pointers have been handed out.
TEST(GroupProcTable, HoldsOneRowPerBoundElement) {
  ASSERT_EQ(groupProcTable.count, kNumGroupProcs);
  std::set<uint32_t> seen;
  for (const GroupProcRow& row : groupProcTable.rows) {
    EXPECT_LT(row.element, kNumElementDesc);
    EXPECT_NE(row.proc, nullptr) << "element " << row.element;
    EXPECT_TRUE(seen.insert(row.element).second) << "element " << row.element << " bound twice";
  }
}

// --- Order of events, on the input attenuators of a pair (each write moves the partner by the
// same amount).

class AttenuatorPair : public ProcsTest {
 protected:
  // Both halves carry the pair flag. The values leave the partner 70 below its maximum of 120,
  // which lets the tests see a move both in full and cut short.
  void SetUp() override {
    ProcsTest::SetUp();
    Put(kInputPair, 0, kPair, 1);
    Put(kInputPair, 1, kPair, 1);
    Put(kInputAttenuator, 0, kAtt, -100);
    Put(kInputAttenuator, 1, kAtt, 50);
  }
  int32_t First() { return Get(kInputAttenuator, 0, kAtt); }
  int32_t Partner() { return Get(kInputAttenuator, 1, kAtt); }
};

// A proc has side effects on other channels, so the refusals for an equal value, a number out of
// range and an automix lock must come first. The partner's value is the witness: it moves as soon
// as the proc runs.
TEST_F(AttenuatorPair, WritesRefusedBeforeTheProcNeverReachIt) {
  EXPECT_EQ(Write(kInputAttenuator, 0, kAtt, -100), kUnchanged);  // unchanged
  // Parameter 2 lies past the element's two parameters, so the write ends before the value 5 is
  // looked at.
  EXPECT_EQ(Write(kInputAttenuator, 0, 2, 5), kOutOfRange);
  EXPECT_EQ(First(), -100);
  EXPECT_EQ(Partner(), 50);  // the proc would have moved it

  // The stereo balances move in opposite directions, unless the automix holds the write.
  Put(kStereoBalance, 0, kBalance, 10);
  Put(kStereoBalance, 1, kBalance, -10);
  // The lock is on channel 0 alone. The write to that channel is refused as a whole, so the
  // unlocked channel 1 keeps its -10 as well.
  El(kStereoBalance).SetIndEditFlag(0, kBalance, true);
  EXPECT_EQ(Write(kStereoBalance, 0, kBalance, 20), kEditFlagIsSet);
  EXPECT_EQ(Get(kStereoBalance, 1, kBalance), -10);
  // Recalling lifts the lock, so the same write now gets through to the proc. Channel 0 goes from
  // 10 to 20, a move of +10, and channel 1 takes the opposite move from -10 to -20.
  m.SetRecalling(true);
  EXPECT_EQ(Write(kStereoBalance, 0, kBalance, 20), kOk);
  EXPECT_EQ(Get(kStereoBalance, 1, kBalance), -20);
}

TEST_F(AttenuatorPair, RedirectedValueIsStoredAndRefusalAnswersUnchanged) {
  // Raising by 80 would push the partner past 120: both move by 70.
  EXPECT_EQ(Write(kInputAttenuator, 0, kAtt, -20), kOk);
  EXPECT_EQ(First(), -30);
  EXPECT_EQ(Partner(), 120);
  // The proc moves the partner itself, so the partner needs its own mark; otherwise whoever
  // follows the marks would learn of half the change.
  EXPECT_TRUE(Dirty(kInputAttenuator, 0, kAtt));
  EXPECT_TRUE(Dirty(kInputAttenuator, 1, kAtt));
  // The partner is at its maximum: nothing can move, the write is refused.
  EXPECT_EQ(Write(kInputAttenuator, 0, kAtt, 0), kUnchanged);
  // kUnchanged has two meanings after a proc has run: nothing was stored, or the proc stored the
  // value itself and then refused. This query tells them apart, and here nothing was stored.
  EXPECT_FALSE(El(kInputAttenuator).WasStoredByProc());
  EXPECT_EQ(First(), -30);
  EXPECT_EQ(Partner(), 120);
}

// With the switch off the proc is skipped, so the first channel moves by 80 and the partner stays
// at 50. Once it is on again the proc works from the stored value: -20 to -10 is +10, so the
// partner goes to 60 and the earlier 80 is not made up.
TEST_F(AttenuatorPair, WithTheGroupPairSwitchOffWritesAreStoredUnchanged) {
  m.SetGroupPairEnable(false);  // a value from the console
  EXPECT_EQ(Write(kInputAttenuator, 0, kAtt, -20), kOk);
  EXPECT_EQ(First(), -20);
  EXPECT_EQ(Partner(), 50);
  m.SetGroupPairEnable(true);
  EXPECT_EQ(Write(kInputAttenuator, 0, kAtt, -10), kOk);
  EXPECT_EQ(Partner(), 60);
}

// --- Nested writes and the current flags

struct FlagLog {
  // The memory's current flags as the proc reads them on either side of its nested write.
  // Assigning {} to the log brings back these initial values.
  uint32_t before = 0, after = 0;
  int16_t nested = 1;
};
// A proc is a plain function with a fixed signature and cannot carry state of its own, so it
// reports through this global. A test has to reset it before it triggers the proc.
FlagLog gFlagLog;

// A proc that makes a full write to the first input attenuator before it accepts.
bool NestingProc(CElement** elements, ElementParams* r, uint32_t flags) {
  // The request holds pointers, so the element number is read through one. A proc can also write
  // through them to change what the outer write stores.
  gFlagLog.before = elements[*r->element]->GetRelatedDirtyFlag();
  // Goes through the target's checks and the target's own proc, unlike SetRelatedParam, which
  // stores directly. The result is kept so that the test can see the nested write was accepted.
  gFlagLog.nested = SetIndParamFromGroupProc(elements, kInputAttenuator, 0, kAtt, -40, flags);
  gFlagLog.after = elements[*r->element]->GetRelatedDirtyFlag();
  return true;
}

TEST_F(AttenuatorPair, NestedWriteRunsTheTargetsProcMarksItAndResetsTheCurrentFlags) {
  gFlagLog = {};
  // Replaces the proc that Initialize bound to the fader, so the moves seen below come from
  // NestingProc and the attenuator's own proc.
  El(kInputFader).SetGroupProcPtr(NestingProc);
  // A plain checked write does not mark; the nested write marks anyway.
  EXPECT_EQ(El(kInputFader).SetIndParam(5, kFader, 300, kDirtyAllButSend), kOk);
  EXPECT_EQ(gFlagLog.before, kDirtyAllButSend);
  // The nested write leaves the current flags at kDirtyAll instead of putting back those of the
  // outer write. A proc that needs the outer flags after a nested write must use its flags
  // argument, not GetRelatedDirtyFlag.
  EXPECT_EQ(gFlagLog.after, kDirtyAll);
  EXPECT_EQ(gFlagLog.nested, kOk);
  EXPECT_EQ(m.GetCurrentFlags(), kDirtyAll);
  EXPECT_EQ(First(), -40);
  // The first attenuator went from -100 to -40, a move of +60, and 50 + 60 = 110 stays below the
  // maximum of 120, so nothing was cut.
  EXPECT_EQ(Partner(), 110);  // the attenuator's own proc ran
  EXPECT_TRUE(Dirty(kInputAttenuator, 0, kAtt));
  EXPECT_FALSE(Dirty(kInputAttenuator, 0, kAtt, kDirtySendBit));  // the outer flags, without 32
  EXPECT_FALSE(Dirty(kInputFader, 5, kFader));
  EXPECT_EQ(Get(kInputFader, 5, kFader), 300);

  // The attenuator already holds -40, so the repeat ends at the equality check. The next call uses
  // the first number past the last element, which has to be refused before it can index the array.
  EXPECT_EQ(SetIndParamFromGroupProc(m.GetElementArray(), kInputAttenuator, 0, kAtt, -40, 1),
            kUnchanged);
  EXPECT_EQ(SetIndParamFromGroupProc(m.GetElementArray(), kNumElementDesc, 0, 0, 1, 1),
            kOutOfRange);
}

// A marked write inside the proc of a marked write leaves the outer write marking its value.
bool MarkedNestingProc(CElement** elements, ElementParams*, uint32_t flags) {
  elements[kInputGate]->SetIndParamAndDirty(0, kGateThreshold, -100, flags);
  return true;
}

// Marking is a state of the memory that SetIndParamAndDirty switches on for the length of a write.
// If the inner write simply switched it off at its end, the outer value would be stored without a
// mark. The last check shows that it is off once the outermost write is done.
TEST_F(ProcsTest, MarkedWriteNestedInAProcKeepsTheOuterWriteMarking) {
  El(kInputFader).SetGroupProcPtr(MarkedNestingProc);
  EXPECT_EQ(Write(kInputFader, 2, kFader, 700), kOk);
  EXPECT_TRUE(Dirty(kInputGate, 0, kGateThreshold));
  EXPECT_TRUE(Dirty(kInputFader, 2, kFader));
  EXPECT_FALSE(m.GetDirtyMarking());
}

// --- A proc that stores the value itself and then refuses

bool StoreThenRefuse(CElement** elements, ElementParams* r, uint32_t flags) {
  // SetRelatedParam takes the target's number as an argument, so it makes no difference on which
  // element it is called, and element 0 serves as a handle.
  elements[0]->SetRelatedParam(*r->element, *r->channel, *r->param, *r->value, flags);
  // Refusing after the store keeps the write from storing the value a second time. The price is
  // that the caller sees kUnchanged, which is why the stored-by-proc report exists.
  return false;
}

TEST_F(ProcsTest, ValueStoredByARefusingProcIsReportedToTheCaller) {
  El(kInputFader).SetGroupProcPtr(StoreThenRefuse);
  EXPECT_EQ(Write(kInputFader, 3, kFader, 640, kDirtyAllButSend), kUnchanged);
  EXPECT_EQ(Get(kInputFader, 3, kFader), 640);
  // The element and the memory give the same report. It describes the latest checked write, so a
  // caller has to read it before it makes another one.
  EXPECT_TRUE(El(kInputFader).WasStoredByProc());
  EXPECT_TRUE(m.GetStoredByProc());
  EXPECT_TRUE(Dirty(kInputFader, 3, kFader));

  // Every later checked write answers for itself.
  EXPECT_EQ(Write(kInputGate, 0, kGateThreshold, -10), kOk);
  EXPECT_FALSE(m.GetStoredByProc());
  EXPECT_EQ(Write(kInputFader, 3, kFader, 640), kUnchanged);  // unchanged before the proc
  // The value equals the stored 640, so the proc is not reached, yet the report still has to be
  // cleared. Without that, the earlier true would be taken for this write.
  EXPECT_FALSE(m.GetStoredByProc());
  EXPECT_EQ(Write(kScenePairMode, 0, kPairMode, 1), kUnchanged);  // refused without a store
  EXPECT_FALSE(m.GetStoredByProc());
}

// An outer write that stores normally is not reported because a nested write was.
bool NestedStoreThenRefuse(CElement** elements, ElementParams*, uint32_t flags) {
  // In the test below the fader's proc is StoreThenRefuse, so this inner write does store by proc,
  // while the gate's own proc goes on to accept.
  elements[kInputFader]->SetIndParam(9, kFader, 100, flags);
  return true;
}

// The gate's value is stored in the normal way after its proc accepts, so the answer must be false
// even though the fader write inside it would have answered true on its own.
TEST_F(ProcsTest, StoredByProcReportsTheOutermostWrite) {
  El(kInputFader).SetGroupProcPtr(StoreThenRefuse);
  El(kInputGate).SetGroupProcPtr(NestedStoreThenRefuse);
  EXPECT_EQ(Write(kInputGate, 1, kGateThreshold, -30), kOk);
  EXPECT_EQ(Get(kInputFader, 9, kFader), 100);
  EXPECT_FALSE(m.GetStoredByProc());
}

// --- The power-on hook and the model's hooks

TEST(PowerOnHook, MarksTheSurroundMonitorLevel) {
  CMixerMemory m;
  ASSERT_EQ(m.Initialize(), kOk);
  CElement& monitor = *m.GetElement(kBackupMonitor);
  // Mask 1 asks the group bitmap, so the mark covers the group of the level. The talkback
  // parameter answers 0 because its group is a different one, and the display bitmap is not
  // touched.
  EXPECT_EQ(monitor.GetIndParamDirty(0, kMonitorSurrLevel, 1, false), 1);
  EXPECT_EQ(monitor.GetIndParamDirty(0, kMonitorTalkBack, 1, false), 0);
  EXPECT_EQ(monitor.GetIndParamDirty(0, kMonitorSurrLevel, kDirtyDisplayBit, false), 0);
}

TEST(ProcBinding, ProcsStayOffUntilInitializeHasBoundThem) {
  CMixerMemory fresh;
  // A new memory has its proc switch off, and Initialize turns it on together with the bindings.
  // Code that writes before Initialize gets no pairing or grouping.
  EXPECT_FALSE(fresh.GetGroupPairEnable());
  ASSERT_EQ(fresh.Initialize(), kOk);
  EXPECT_TRUE(fresh.GetGroupPairEnable());
  EXPECT_EQ(fresh.GetElement(kInputPair)->GetGroupProcPtr(), &InputPairProc);
}

// The hooks read the sampling rate from the memory at the time of the call. Slot 3 with type 0 is
// accepted at 48k and incompatible at 96k, with nothing changed but the stored rate.
TEST_F(ProcsTest, EffectTypeHooksAskTheLoadCheckWithTheMemorysState) {
  CElement** e = m.GetElementArray();
  Put(kBackupCurrentFs, 0, kCurrentFs, kFs48k);
  EXPECT_EQ(mem_FxTypeValidity(0, 0, e), kOk);
  EXPECT_EQ(mem_FxTypeValidity(2, 41, e), kEffectNotAvailable);
  EXPECT_EQ(mem_FxTypeValidity(3, 0, e), kOk);
  Put(kBackupCurrentFs, 0, kCurrentFs, kFs96k);
  EXPECT_EQ(mem_FxTypeValidity(3, 0, e), kEffectIncompatible);

  // The first argument selects the entry to be judged. Entry 2 holds 41 and is not available,
  // entry 3 holds 0 and is accepted at 48k. The numbers 4 and -1 lie outside the four entries and
  // must be refused without reading the array.
  const int32_t types[4] = {0, 0, 41, 0};
  EXPECT_EQ(mem_FxTypeCombiValidity(3, types, e), kEffectIncompatible);
  Put(kBackupCurrentFs, 0, kCurrentFs, kFs48k);
  EXPECT_EQ(mem_FxTypeCombiValidity(2, types, e), kEffectNotAvailable);
  EXPECT_EQ(mem_FxTypeCombiValidity(3, types, e), kOk);
  EXPECT_EQ(mem_FxTypeCombiValidity(4, types, e), kEffectNotAvailable);
  EXPECT_EQ(mem_FxTypeCombiValidity(-1, types, e), kEffectNotAvailable);
}

TEST(ModelHooks, NoTouchedFaderLeavesTheOutputsAlone) {
  // Three different start values, so that an output that is cleared, or written into the wrong
  // variable, shows up. A caller may rely on its variables being intact when the answer is
  // kNotAvailable.
  uint32_t element = 7, channel = 8, param = 9;
  EXPECT_EQ(mem_GetTouchParam(0, &element, &channel, &param), kNotAvailable);
  EXPECT_EQ(element, 7u);
  EXPECT_EQ(channel, 8u);
  EXPECT_EQ(param, 9u);
}

}  // namespace
}  // namespace mem
