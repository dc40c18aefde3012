// Parameter numbers by name. A parameter is numbered from 0 within its element; elements that
// share a layout share the names (kFader is parameter 0 of every fader element). Names listed
// past an element's parameter count (kSetupOstralHADevice, kTalkbackStdMon, ...) address
// parameters the element does not have; writes through them are refused as out of range.
#pragma once

#include <cstdint>

namespace mem {

// clang-format off
enum ParamId : uint32_t {
  // kSceneTitle
  kTitle1 = 0, kTitle2 = 1, kTitle3 = 2, kTitle4 = 3, kTitle5 = 4, kTitle6 = 5, kTitle7 = 6,
  // Each name is one ahead of its number: kTitle8 is parameter 7, so the title parameter with
  // suffix n is kTitle1 + (n - 1). That sum has type uint32_t, not ParamId, because an unscoped
  // enum turns into its underlying type in arithmetic. It needs a static_cast wherever a ParamId
  // is expected.
  kTitle8 = 7, kTitle9 = 8, kTitle10 = 9, kTitle11 = 10, kTitle12 = 11, kTitle13 = 12,
  // The last title number is suffix minus one again, kTitle16 = 15, so a loop over the title runs
  // i from 0 to 15 and adds i to kTitle1. Using the suffix itself as the number would skip kTitle1
  // and step one past the end.
  kTitle14 = 13, kTitle15 = 14, kTitle16 = 15,
  // kSceneVersion
  kVersion = 0,
  // kSceneAttribute
  kAttribute = 0,
  // kNumModules
  kInputModuleNum = 0, kBusModuleNum = 1, kAUXModuleNum = 2, kMatrixModuleNum = 3,
  // Values repeat from element to element: kInputModuleNum, kVersion, kAttribute and kTitle1 are
  // all 0. A ParamId therefore says nothing without its element, and the compiler accepts a name
  // from the wrong group without complaint. For the same reason a switch over ParamId cannot hold
  // two names with the same value as separate cases.
  kStereoModuleNum = 4, kGEQModuleNum = 5, kEffectModuleNum = 6, kPlugInModuleNum = 7,
  // Every number is written out instead of being left to count up from the name before it. A name
  // added in the middle therefore shifts none of the later ones, but it has to be given its own
  // number.
  kRemoteModuleNum = 8, kOstralModuleNum = 9,
  // kScenePairMode
  kPairMode = 0,
  // kSceneDirectOutPre
  kDirectOutPre = 0,
  // kSceneMatrixSend
  kMatrixSendPre = 0,
  // kSceneRecallSafeIn
  kRecallSafeIndex = 0,
  // kSceneRecallSafeEnable
  kRecallSafeEnable = 0, kRecallSafeMode = 1, kRecallSafeIndMode = 2,
  // kScenePatchLink
  kInPatchLinkOn = 0, kOutPatchLinkOn = 1, kInPatchLinkNo = 2, kOutPatchLinkNo = 3,
  // kScenePanMode
  kPanModeAUX0102 = 0, kPanModeAUX0304 = 1, kPanModeAUX0506 = 2, kPanModeAUX0708 = 3,
  // The AUX names go by pairs, and AUX a belongs to number (a - 1) / 2 in integer division: AUX 9
  // and AUX 10 both give 4, which is kPanModeAUX0910. kPanModeChannel = 6 follows the six pairs
  // directly, so a loop meant for AUX pairs has to stop after 5.
  kPanModeAUX0910 = 4, kPanModeAUX1112 = 5, kPanModeChannel = 6,
  // kScenePanLink
  kPanLinkAUX0102 = 0, kPanLinkAUX0304 = 1, kPanLinkAUX0506 = 2, kPanLinkAUX0708 = 3,
  // The six AUX pairs have the same numbers here as under kScenePanMode, so one pair index serves
  // both elements. The difference is at the end: there is no name for 6 here, where kScenePanMode
  // has kPanModeChannel.
  kPanLinkAUX0910 = 4, kPanLinkAUX1112 = 5,
  // kSceneDelayMode
  kDelayMode = 0,
  // kSceneSurroundMode
  kSurroundMode = 0,
  // kSceneInputGroup
  kInFaderGroup1 = 0, kInFaderGroup2 = 1, kInFaderGroup3 = 2, kInFaderGroup4 = 3,
  // Fader groups take 0 to 7 and mute groups 8 to 15, eight of each, so mute group g is 7 + g:
  // kInMuteGroup1 is 8. The two runs touch, and counting one past kInFaderGroup8 lands on a mute
  // group.
  kInFaderGroup5 = 4, kInFaderGroup6 = 5, kInFaderGroup7 = 6, kInFaderGroup8 = 7, kInMuteGroup1 = 8,
  kInMuteGroup2 = 9, kInMuteGroup3 = 10, kInMuteGroup4 = 11, kInMuteGroup5 = 12, kInMuteGroup6 = 13,
  // From here a run is four long, not eight: dynamics group g is 15 + g and EQ group g is 19 + g,
  // which makes kInDynamicsGroup3 = 18 and kInEQGroup3 = 22. A loop bound of eight taken from the
  // fader or mute groups would run from dynamics straight into EQ.
  kInMuteGroup7 = 14, kInMuteGroup8 = 15, kInDynamicsGroup1 = 16, kInDynamicsGroup2 = 17,
  kInDynamicsGroup3 = 18, kInDynamicsGroup4 = 19, kInEQGroup1 = 20, kInEQGroup2 = 21,
  kInEQGroup3 = 22, kInEQGroup4 = 23, kInGroupLevelIndex = 24, kInFaderGrpMasterEnable = 25,
  // Numbers 24 to 26 follow the group runs and stand alone. They line up with kInGroupLevel,
  // kInMasterFaderAsgn and kInMasterMuteAsgn under kInputGroup, which uses the same numbering from
  // 0 to 26. The names differ because unscoped enumerators share the namespace and cannot be
  // declared twice.
  kInMuteGrpMasterEnable = 26,
  // kSceneOutputGroup
  kOutFaderGroup1 = 0, kOutFaderGroup2 = 1, kOutFaderGroup3 = 2, kOutFaderGroup4 = 3,
  // On the output side each kind has four groups, so one formula covers them: 4 * kind + (g - 1),
  // with kind 0 for fader, 1 for mute, 2 for dynamics and 3 for EQ. kOutEQGroup3 is 4 * 3 + 2 =
  // 14. The formula does not carry over to the input groups, whose fader and mute runs are eight
  // long.
  kOutMuteGroup1 = 4, kOutMuteGroup2 = 5, kOutMuteGroup3 = 6, kOutMuteGroup4 = 7,
  kOutDynamicsGroup1 = 8, kOutDynamicsGroup2 = 9, kOutDynamicsGroup3 = 10, kOutDynamicsGroup4 = 11,
  kOutEQGroup1 = 12, kOutEQGroup2 = 13, kOutEQGroup3 = 14, kOutEQGroup4 = 15, kOutGroupLevel = 16,
  // The two master enables come after kOutGroupLevel = 16. On the input side the level is 24 and
  // the enables 25 and 26, so code that handles both sides needs a separate base for each and
  // cannot reuse one number.
  kOutFaderGrpMasterEnable = 17, kOutMuteGrpMasterEnable = 18,
  // kInputPhase
  kPhase = 0,
  // kInputPair
  kPair = 0, kPairMS = 1,
  // kInputInsert
  kInsertOn = 0, kInsertLocInsertFirst = 1, kInsertLocInsert = 2,
  // kInputChannelOn
  kChannelOn = 0,
  // kInputChannelPan
  kChannelPan = 0,
  // kInputFader
  kFader = 0, kFadeTime = 1,
  // kInputAttenuator
  kAtt = 0, kAttBitShift = 1,
  // kInputGate
  kGateOn = 0, kGateLink = 1, kGateKeyIn = 2, kGateKeyAUX = 3, kGateKeyCh = 4, kGateType = 5,
  // The threshold comes last in the gate, at 10, and attack, range, hold and decay are 6 to 9. The
  // kDawOpGate names order the same terms differently, with the threshold at 1, so a gate value
  // has to be matched by name and not by number when it passes between the two.
  kGateAttack = 6, kGateRange = 7, kGateHold = 8, kGateDecay = 9, kGateThreshold = 10,
  // kInputComp
  kCompLocComp = 0, kCompOn = 1, kCompLink = 2, kCompType = 3, kCompAttack = 4, kCompRelease = 5,
  // Compressor numbers do not line up with gate numbers. kCompOn is 1 because kCompLocComp takes
  // 0, while kGateOn is 0, and the threshold is 9 here against 10 in the gate. Shared dynamics
  // code needs a name for each case.
  kCompRatio = 6, kCompGain = 7, kCompKnee = 8, kCompThreshold = 9,
  // kInputEQ
  kEQMode = 0, kEQLowQ = 1, kEQLowF = 2, kEQLowG = 3, kEQHPFOn = 4, kEQLowMidQ = 5, kEQLowMidF = 6,
  // Each band has its Q, F and G next to each other in that order, but the bands are not evenly
  // spaced. Low starts at 1 and low-mid at 5, because kEQHPFOn sits between them at 4; high-mid
  // then starts at 8 and high at 11. Stepping by three from kEQLowQ would hit kEQHPFOn instead of
  // kEQLowMidQ, so take each band's start by name.
  kEQLowMidG = 7, kEQHiMidQ = 8, kEQHiMidF = 9, kEQHiMidG = 10, kEQHiQ = 11, kEQHiF = 12,
  // kEQLPFOn follows the high band at 14, and kEQOn is the highest number, 15. An "on" name is not
  // reliably number 0: here 0 is kEQMode.
  kEQHiG = 13, kEQLPFOn = 14, kEQOn = 15,
  // kInputDelay
  kInDelayOn = 0, kInDelayMix = 1, kInDelayFBGain = 2, kInDelayTime = 3,
  // kInputRouting
  kRoutingStereo = 0, kRoutingPan = 1, kRoutingDirect = 2, kRoutingBus1 = 3, kRoutingBus2 = 4,
  // Bus b is number b + 2, because stereo, pan and direct take 0 to 2: kRoutingBus5 is 7. The
  // kDawOpRouting names start the buses at 0 and put stereo after them, so a routing number cannot
  // be copied from one group to the other.
  kRoutingBus3 = 5, kRoutingBus4 = 6, kRoutingBus5 = 7, kRoutingBus6 = 8, kRoutingBus7 = 9,
  kRoutingBus8 = 10,
  // kInputAUX
  kAUX1On = 0, kAUX1Pre = 1, kAUX1Level = 2, kAUX2On = 3, kAUX2Pre = 4, kAUX2Level = 5, kAUX3On = 6,
  // Each AUX send has three numbers in a row: on, pre and level. Send a starts at 3 * (a - 1). For
  // AUX 5 that gives kAUX5On = 12, kAUX5Pre = 13 and kAUX5Level = 14.
  kAUX3Pre = 7, kAUX3Level = 8, kAUX4On = 9, kAUX4Pre = 10, kAUX4Level = 11, kAUX5On = 12,
  kAUX5Pre = 13, kAUX5Level = 14, kAUX6On = 15, kAUX6Pre = 16, kAUX6Level = 17, kAUX7On = 18,
  kAUX7Pre = 19, kAUX7Level = 20, kAUX8On = 21, kAUX8Pre = 22, kAUX8Level = 23, kAUX9On = 24,
  kAUX9Pre = 25, kAUX9Level = 26, kAUX10On = 27, kAUX10Pre = 28, kAUX10Level = 29, kAUX11On = 30,
  // The last send checks the stride of three: 3 * 11 = 33 is kAUX12On and 33 + 2 = 35 is
  // kAUX12Level. A loop over one kind, such as the levels, starts at kAUX1Level = 2 and steps by
  // 3, not by 1.
  kAUX11Pre = 31, kAUX11Level = 32, kAUX12On = 33, kAUX12Pre = 34, kAUX12Level = 35,
  // kInputAUXPan
  kAUX0102Pan = 0, kAUX0304Pan = 1, kAUX0506Pan = 2, kAUX0708Pan = 3, kAUX0910Pan = 4,
  // Pan goes by AUX pair, not by send, so AUX 11 and AUX 12 share number 5. To get from a send's
  // on, pre or level number n to its pan, divide by 6: kAUX11On = 30 and kAUX12Level = 35 both
  // give 5.
  kAUX1112Pan = 5,
  // kInputSurround
  kSurroundDirection = 0, kSurroundLink = 1, kSurroundPattLink = 2, kSurroundLFE = 3,
  // X and Y are neighbours here and again as offsets, at 5 and 6 and at 9 and 10, so an offset is
  // its coordinate plus 4. Width and depth stand between the two pairs at 7 and 8.
  kSurroundDiv = 4, kSurroundX = 5, kSurroundY = 6, kSurroundWidth = 7, kSurroundDepth = 8,
  // kSurroundDivLink and kSurroundDivRear, at 11 and 12, stand apart from kSurroundDiv at 4.
  // Reading onward from kSurroundDiv gives kSurroundX, not another Div value.
  kSurroundOffsetX = 9, kSurroundOffsetY = 10, kSurroundDivLink = 11, kSurroundDivRear = 12,
  // kInputGroup
  kInGroupFader1 = 0, kInGroupFader2 = 1, kInGroupFader3 = 2, kInGroupFader4 = 3,
  // The numbers are those of kSceneInputGroup, name for name: kInGroupFader5 and kInFaderGroup5
  // are both 4. An offset worked out for a group in one element is therefore good in the other,
  // provided the element itself is chosen correctly.
  kInGroupFader5 = 4, kInGroupFader6 = 5, kInGroupFader7 = 6, kInGroupFader8 = 7, kInGroupMute1 = 8,
  kInGroupMute2 = 9, kInGroupMute3 = 10, kInGroupMute4 = 11, kInGroupMute5 = 12, kInGroupMute6 = 13,
  kInGroupMute7 = 14, kInGroupMute8 = 15, kInGroupDynamics1 = 16, kInGroupDynamics2 = 17,
  // Dynamics and EQ have four groups each, 16 to 19 and 20 to 23, against eight for fader and
  // mute. Group 5 and above exist just for those first two kinds; 15 + 5 = 20 would already be
  // kInGroupEQ1.
  kInGroupDynamics3 = 18, kInGroupDynamics4 = 19, kInGroupEQ1 = 20, kInGroupEQ2 = 21,
  kInGroupEQ3 = 22, kInGroupEQ4 = 23, kInGroupLevel = 24, kInMasterFaderAsgn = 25,
  kInMasterMuteAsgn = 26,
  // kBusBalance
  kBalance = 0,
  // kBusDelay
  kOutDelayOn = 0, kOutDelayTime = 1,
  // kBusToMatrix
  kBusToMatrix1On = 0, kBusToMatrix1Level = 1, kBusToMatrix2On = 2, kBusToMatrix2Level = 3,
  // On and level alternate, so matrix m has its on at 2 * (m - 1) and its level one higher:
  // kBusToMatrix5On is 8 and kBusToMatrix5Level is 9. The stride is two because, unlike the AUX
  // sends, there is no pre value between them.
  kBusToMatrix3On = 4, kBusToMatrix3Level = 5, kBusToMatrix4On = 6, kBusToMatrix4Level = 7,
  kBusToMatrix5On = 8, kBusToMatrix5Level = 9, kBusToMatrix6On = 10, kBusToMatrix6Level = 11,
  // The sends end at 15, the level of matrix 8. Even numbers are on switches and odd ones levels
  // throughout the group, so a number's kind follows from its lowest bit and its matrix from n / 2
  // + 1: 13 is the level of matrix 7.
  kBusToMatrix7On = 12, kBusToMatrix7Level = 13, kBusToMatrix8On = 14, kBusToMatrix8Level = 15,
  // kBusToMatrixPan
  kBusToMatrixPan0102 = 0, kBusToMatrixPan0304 = 1, kBusToMatrixPan0506 = 2,
  // Pan is kept per pair of matrices. Matrix m uses (m - 1) / 2, so 7 and 8 both use number 3.
  // From a number n under kBusToMatrix the pair is n / 4: kBusToMatrix8On = 14 gives 3.
  kBusToMatrixPan0708 = 3,
  // kBusToStereo
  kBusToStereoOn = 0, kBusToStereoLevel = 1, kBusToStereoPan = 2,
  // kBusOutGroup
  kBusGroupFader1 = 0, kBusGroupFader2 = 1, kBusGroupFader3 = 2, kBusGroupFader4 = 3,
  // The runs of four match kSceneOutputGroup number for number: kBusGroupMute1 and kOutMuteGroup1
  // are both 4. The input groups cannot be used in the same way, since 4 is a fader group there.
  kBusGroupMute1 = 4, kBusGroupMute2 = 5, kBusGroupMute3 = 6, kBusGroupMute4 = 7,
  kBusGroupDynamics1 = 8, kBusGroupDynamics2 = 9, kBusGroupDynamics3 = 10, kBusGroupDynamics4 = 11,
  kBusGroupEQ1 = 12, kBusGroupEQ2 = 13, kBusGroupEQ3 = 14, kBusGroupEQ4 = 15, kBusGroupLevel = 16,
  // These two follow kBusGroupLevel = 16 and share 17 and 18 with kOutFaderGrpMasterEnable and
  // kOutMuteGrpMasterEnable. They are separate names for separate elements, and the equal values
  // do not make them the same parameter.
  kOutMasterFaderAsgn = 17, kOutMasterMuteAsgn = 18,
  // kAUXPair
  kPairFS = 1,
  // kAUXType
  kAUXTypeIndex = 0,
  // kGEQ
  kGEQOn = 0, kGEQLinkOn = 1, kGEQLinkType = 2, kGEQFlat = 3, kGEQGain1 = 4, kGEQGain2 = 5,
  // Gain n is number n + 3, since on, link, link type and flat take 0 to 3: kGEQGain8 is 11. With
  // a band index counted from 0 it is kGEQGain1 + index, which reaches kGEQGain31 = 34 at index
  // 30.
  kGEQGain3 = 6, kGEQGain4 = 7, kGEQGain5 = 8, kGEQGain6 = 9, kGEQGain7 = 10, kGEQGain8 = 11,
  kGEQGain9 = 12, kGEQGain10 = 13, kGEQGain11 = 14, kGEQGain12 = 15, kGEQGain13 = 16,
  kGEQGain14 = 17, kGEQGain15 = 18, kGEQGain16 = 19, kGEQGain17 = 20, kGEQGain18 = 21,
  kGEQGain19 = 22, kGEQGain20 = 23, kGEQGain21 = 24, kGEQGain22 = 25, kGEQGain23 = 26,
  kGEQGain24 = 27, kGEQGain25 = 28, kGEQGain26 = 29, kGEQGain27 = 30, kGEQGain28 = 31,
  // kGEQLimitType follows the last gain directly. A gain loop that runs 32 times instead of 31
  // would therefore write a gain into the limit type at 35, which is a named parameter and not a
  // gap.
  kGEQGain29 = 32, kGEQGain30 = 33, kGEQGain31 = 34, kGEQLimitType = 35, kGEQNotch1On = 36,
  // The notch frequency and Q follow kGEQNotch1On = 36 in the order on, frequency, Q. kGEQReserved
  // = 39 is the highest name in the group and keeps that number taken.
  kGEQNotch1Freq = 37, kGEQNotch1Q = 38, kGEQReserved = 39,
  // kEffect
  kEffectTitle1 = 0, kEffectTitle2 = 1, kEffectTitle3 = 2, kEffectTitle4 = 3, kEffectTitle5 = 4,
  // An effect starts with sixteen title numbers laid out like kSceneTitle, so title position n is
  // n - 1 in both. The effect's own parameters come after them and start at 16, not 0.
  kEffectTitle6 = 5, kEffectTitle7 = 6, kEffectTitle8 = 7, kEffectTitle9 = 8, kEffectTitle10 = 9,
  kEffectTitle11 = 10, kEffectTitle12 = 11, kEffectTitle13 = 12, kEffectTitle14 = 13,
  kEffectTitle15 = 14, kEffectTitle16 = 15, kEffectParam1 = 16, kEffectParam2 = 17,
  // Effect parameter n is n + 15: kEffectParam3 is 18. To turn a number back into a parameter
  // index counted from 0, subtract kEffectParam1, which is 16.
  kEffectParam3 = 18, kEffectParam4 = 19, kEffectParam5 = 20, kEffectParam6 = 21,
  kEffectParam7 = 22, kEffectParam8 = 23, kEffectParam9 = 24, kEffectParam10 = 25,
  kEffectParam11 = 26, kEffectParam12 = 27, kEffectParam13 = 28, kEffectParam14 = 29,
  kEffectParam15 = 30, kEffectParam16 = 31, kEffectParam17 = 32, kEffectParam18 = 33,
  kEffectParam19 = 34, kEffectParam20 = 35, kEffectParam21 = 36, kEffectParam22 = 37,
  kEffectParam23 = 38, kEffectParam24 = 39, kEffectParam25 = 40, kEffectParam26 = 41,
  kEffectParam27 = 42, kEffectParam28 = 43, kEffectParam29 = 44, kEffectParam30 = 45,
  // Parameter 32 is number 47 and kEffectMix follows at 48, so a loop over the parameters has to
  // stop before kEffectMix. The values from 48 on belong to the effect as a whole and keep their
  // places whatever kEffectType holds.
  kEffectParam31 = 46, kEffectParam32 = 47, kEffectMix = 48, kEffectType = 49, kEffectBPM = 50,
  // The group's names end at kEffectReserved = 54. The kBackupEffect element has further values
  // about effects under names that also start with kEffect, and these are numbered from 0 again;
  // kEffectBPM = 50 and kEffectTempoBaseBPM = 43 are not interchangeable.
  kEffectMode = 51, kEffectBypass = 52, kEffectUtility = 53, kEffectReserved = 54,
  // kPlugin
  kPluginMakerID = 0, kPluginProductID = 1, kPluginVersionID = 2, kPluginTarget = 3,
  // Knob n is n + 4, because the three IDs, the target and the bank take 0 to 4: kPluginKnobData3
  // is 7. Knob 32 is then 36, and kPluginReserved = 37 follows it.
  kPluginBank = 4, kPluginKnobData1 = 5, kPluginKnobData2 = 6, kPluginKnobData3 = 7,
  kPluginKnobData4 = 8, kPluginKnobData5 = 9, kPluginKnobData6 = 10, kPluginKnobData7 = 11,
  kPluginKnobData8 = 12, kPluginKnobData9 = 13, kPluginKnobData10 = 14, kPluginKnobData11 = 15,
  kPluginKnobData12 = 16, kPluginKnobData13 = 17, kPluginKnobData14 = 18, kPluginKnobData15 = 19,
  kPluginKnobData16 = 20, kPluginKnobData17 = 21, kPluginKnobData18 = 22, kPluginKnobData19 = 23,
  kPluginKnobData20 = 24, kPluginKnobData21 = 25, kPluginKnobData22 = 26, kPluginKnobData23 = 27,
  kPluginKnobData24 = 28, kPluginKnobData25 = 29, kPluginKnobData26 = 30, kPluginKnobData27 = 31,
  kPluginKnobData28 = 32, kPluginKnobData29 = 33, kPluginKnobData30 = 34, kPluginKnobData31 = 35,
  // kPluginReserved sits right after the knob data. Counting knobs from 0, the last valid index is
  // 31: 5 + 31 = 36, while index 32 would reach the reserved number.
  kPluginKnobData32 = 36, kPluginReserved = 37,
  // kOstral
  kOstralPort = 0, kOstralPhantom1 = 1, kOstralPhantom2 = 2, kOstralPhantom3 = 3,
  // With the port at 0, phantom n is simply number n. Each later run of eight adds 8: gain n is 8
  // + n, HPFOn n is 16 + n and HPFF n is 24 + n. For input 5 that gives 5, 13, 21 and 29.
  kOstralPhantom4 = 4, kOstralPhantom5 = 5, kOstralPhantom6 = 6, kOstralPhantom7 = 7,
  kOstralPhantom8 = 8, kOstralGain1 = 9, kOstralGain2 = 10, kOstralGain3 = 11, kOstralGain4 = 12,
  kOstralGain5 = 13, kOstralGain6 = 14, kOstralGain7 = 15, kOstralGain8 = 16, kOstralHPFOn1 = 17,
  // The values are grouped by kind and not by input, so moving on by 1 goes to the next input and
  // moving on by 8 goes to the same input's next kind. kOstralHPFOn2 = 18 plus 8 is kOstralHPFF2 =
  // 26.
  kOstralHPFOn2 = 18, kOstralHPFOn3 = 19, kOstralHPFOn4 = 20, kOstralHPFOn5 = 21,
  kOstralHPFOn6 = 22, kOstralHPFOn7 = 23, kOstralHPFOn8 = 24, kOstralHPFF1 = 25, kOstralHPFF2 = 26,
  kOstralHPFF3 = 27, kOstralHPFF4 = 28, kOstralHPFF5 = 29, kOstralHPFF6 = 30, kOstralHPFF7 = 31,
  // Input 8 closes the last run at 32, and kHADevice comes after it at 33. The setup element has
  // its own name for this, kSetupOstralHADevice, with the number 10, so the two must not be
  // swapped.
  kOstralHPFF8 = 32, kHADevice = 33,
  // kRemote
  kRemoteChannelOn1 = 0, kRemoteChannelOn2 = 1, kRemoteChannelOn3 = 2, kRemoteChannelOn4 = 3,
  // There are three runs of 24: channel on from 0, faders from 24 and encoders from 48. Channel c
  // counted from 1 is c - 1, c + 23 and c + 47, so channel 10 uses 9, 33 and 57.
  kRemoteChannelOn5 = 4, kRemoteChannelOn6 = 5, kRemoteChannelOn7 = 6, kRemoteChannelOn8 = 7,
  kRemoteChannelOn9 = 8, kRemoteChannelOn10 = 9, kRemoteChannelOn11 = 10, kRemoteChannelOn12 = 11,
  kRemoteChannelOn13 = 12, kRemoteChannelOn14 = 13, kRemoteChannelOn15 = 14,
  kRemoteChannelOn16 = 15, kRemoteChannelOn17 = 16, kRemoteChannelOn18 = 17,
  kRemoteChannelOn19 = 18, kRemoteChannelOn20 = 19, kRemoteChannelOn21 = 20,
  // kRemoteChannelOn24 = 23 is followed at once by kRemoteFader1 = 24. A channel index has to stay
  // below 24 before it is added to a run's first name, or the write ends up in the next run.
  kRemoteChannelOn22 = 21, kRemoteChannelOn23 = 22, kRemoteChannelOn24 = 23, kRemoteFader1 = 24,
  kRemoteFader2 = 25, kRemoteFader3 = 26, kRemoteFader4 = 27, kRemoteFader5 = 28,
  kRemoteFader6 = 29, kRemoteFader7 = 30, kRemoteFader8 = 31, kRemoteFader9 = 32,
  kRemoteFader10 = 33, kRemoteFader11 = 34, kRemoteFader12 = 35, kRemoteFader13 = 36,
  kRemoteFader14 = 37, kRemoteFader15 = 38, kRemoteFader16 = 39, kRemoteFader17 = 40,
  kRemoteFader18 = 41, kRemoteFader19 = 42, kRemoteFader20 = 43, kRemoteFader21 = 44,
  kRemoteFader22 = 45, kRemoteFader23 = 46, kRemoteFader24 = 47, kRemoteEncoder1 = 48,
  kRemoteEncoder2 = 49, kRemoteEncoder3 = 50, kRemoteEncoder4 = 51, kRemoteEncoder5 = 52,
  kRemoteEncoder6 = 53, kRemoteEncoder7 = 54, kRemoteEncoder8 = 55, kRemoteEncoder9 = 56,
  kRemoteEncoder10 = 57, kRemoteEncoder11 = 58, kRemoteEncoder12 = 59, kRemoteEncoder13 = 60,
  kRemoteEncoder14 = 61, kRemoteEncoder15 = 62, kRemoteEncoder16 = 63, kRemoteEncoder17 = 64,
  kRemoteEncoder18 = 65, kRemoteEncoder19 = 66, kRemoteEncoder20 = 67, kRemoteEncoder21 = 68,
  kRemoteEncoder22 = 69, kRemoteEncoder23 = 70, kRemoteEncoder24 = 71, kRemoteTarget = 72,
  // kRemoteTarget and kRemoteBank close the group at 72 and 73, after 3 * 24 = 72 per-channel
  // values. Under kSetupRemote the target and bank are 0 and 1, so those names need the setup
  // element.
  kRemoteBank = 73,
  // kInFaderGrpMaster
  kMasterOn = 2,
  // kInMuteGrpMaster
  kMasterMute = 0,
  // kAuxSendPrePoint
  kPrePoint = 0,
  // kSceneReserved
  kSceneReservedIndex = 0,
  // kSceneCheckSum
  kSceneCheckSumIndex = 0,
  // kChannelInput
  kChannelIn = 0,
  // kChannelInsertInput
  kChannelInsert = 0,
  // kEffectInput
  kEffectIn1 = 0, kEffectIn2 = 1, kEffectIn3 = 2, kEffectIn4 = 3, kEffectIn5 = 4, kEffectIn6 = 5,
  // Effect input n is n - 1, ending at kEffectIn8 = 7. These numbers say which input of an effect
  // is meant; which effect it is has to come from outside this enum.
  kEffectIn7 = 6, kEffectIn8 = 7,
  // kInputChannelName
  kChannelNameShort1 = 0, kChannelNameShort2 = 1, kChannelNameShort3 = 2, kChannelNameShort4 = 3,
  // A name is stored as four short parts at 0 to 3 followed by sixteen long parts at 4 to 19.
  // Short part n is n - 1 and long part n is n + 3, so kChannelNameLong4 is 7. Nothing separates
  // the two, and a fifth short part would overwrite kChannelNameLong1.
  kChannelNameLong1 = 4, kChannelNameLong2 = 5, kChannelNameLong3 = 6, kChannelNameLong4 = 7,
  kChannelNameLong5 = 8, kChannelNameLong6 = 9, kChannelNameLong7 = 10, kChannelNameLong8 = 11,
  kChannelNameLong9 = 12, kChannelNameLong10 = 13, kChannelNameLong11 = 14, kChannelNameLong12 = 15,
  kChannelNameLong13 = 16, kChannelNameLong14 = 17, kChannelNameLong15 = 18,
  // The long name ends at 19, which makes 4 + 16 = 20 numbers per name. The module, port and
  // remote channel names further down follow the same split, so code that takes a start offset and
  // a length can serve them all.
  kChannelNameLong16 = 19,
  // kSlotOutput
  kSlotOut1 = 0, kSlotOut2 = 1, kSlotOut3 = 2, kSlotOut4 = 3, kSlotOut5 = 4, kSlotOut6 = 5,
  // The sixteen slot outputs are numbered from 0, so kSlotOut8 is 7. The slot itself is not part
  // of the number.
  kSlotOut7 = 6, kSlotOut8 = 7, kSlotOut9 = 8, kSlotOut10 = 9, kSlotOut11 = 10, kSlotOut12 = 11,
  kSlotOut13 = 12, kSlotOut14 = 13, kSlotOut15 = 14, kSlotOut16 = 15,
  // kOmniOutput
  kOmniOut = 0,
  // kBusInsertInput
  kBusInsertIn = 0,
  // kAUXInsertInput
  kAUXInsertIn = 0,
  // kMatrixInsertInput
  kMatrixInsertIn = 0,
  // kStereoInsertInput
  kStereoInsertIn = 0,
  // kDirectOut
  kDirectOutIndex = 0,
  // kDigital2trOut
  kDigital2trOutIndex = 0,
  // kStereoOut
  kStereoOutIndex = 0,
  // kGEQInsertion
  kGEQInsert = 0,
  // kBusModuleName
  kBusModuleNameShort1 = 0, kBusModuleNameShort2 = 1, kBusModuleNameShort3 = 2,
  // Bus names use the channel name split: short parts 0 to 3, long parts from 4.
  // kBusModuleNameLong6 is 6 + 3 = 9, the same value as kChannelNameLong6.
  kBusModuleNameShort4 = 3, kBusModuleNameLong1 = 4, kBusModuleNameLong2 = 5,
  kBusModuleNameLong3 = 6, kBusModuleNameLong4 = 7, kBusModuleNameLong5 = 8,
  kBusModuleNameLong6 = 9, kBusModuleNameLong7 = 10, kBusModuleNameLong8 = 11,
  kBusModuleNameLong9 = 12, kBusModuleNameLong10 = 13, kBusModuleNameLong11 = 14,
  kBusModuleNameLong12 = 15, kBusModuleNameLong13 = 16, kBusModuleNameLong14 = 17,
  kBusModuleNameLong15 = 18, kBusModuleNameLong16 = 19,
  // kAUXModuleName
  kAUXModuleNameShort1 = 0, kAUXModuleNameShort2 = 1, kAUXModuleNameShort3 = 2,
  // An AUX name has the same twenty numbers as a bus name. What separates kAUXModuleNameShort4
  // from kBusModuleNameShort4 is the element it is used with, since both are 3.
  kAUXModuleNameShort4 = 3, kAUXModuleNameLong1 = 4, kAUXModuleNameLong2 = 5,
  kAUXModuleNameLong3 = 6, kAUXModuleNameLong4 = 7, kAUXModuleNameLong5 = 8,
  kAUXModuleNameLong6 = 9, kAUXModuleNameLong7 = 10, kAUXModuleNameLong8 = 11,
  kAUXModuleNameLong9 = 12, kAUXModuleNameLong10 = 13, kAUXModuleNameLong11 = 14,
  kAUXModuleNameLong12 = 15, kAUXModuleNameLong13 = 16, kAUXModuleNameLong14 = 17,
  kAUXModuleNameLong15 = 18, kAUXModuleNameLong16 = 19,
  // kMatrixModuleName
  kMatrixModuleNameShort1 = 0, kMatrixModuleNameShort2 = 1, kMatrixModuleNameShort3 = 2,
  // Matrix names again start the long form at 4, directly after kMatrixModuleNameShort4 = 3.
  // Changing the length of the short form would move the long parts in this layout and would have
  // to be done in the other name groups that shared code treats alike.
  kMatrixModuleNameShort4 = 3, kMatrixModuleNameLong1 = 4, kMatrixModuleNameLong2 = 5,
  kMatrixModuleNameLong3 = 6, kMatrixModuleNameLong4 = 7, kMatrixModuleNameLong5 = 8,
  kMatrixModuleNameLong6 = 9, kMatrixModuleNameLong7 = 10, kMatrixModuleNameLong8 = 11,
  kMatrixModuleNameLong9 = 12, kMatrixModuleNameLong10 = 13, kMatrixModuleNameLong11 = 14,
  kMatrixModuleNameLong12 = 15, kMatrixModuleNameLong13 = 16, kMatrixModuleNameLong14 = 17,
  kMatrixModuleNameLong15 = 18, kMatrixModuleNameLong16 = 19,
  // kStereoOutModuleName
  kStOutModuleNameShort1 = 0, kStOutModuleNameShort2 = 1, kStOutModuleNameShort3 = 2,
  // The stereo output's names also run 0 to 3 and 4 to 19, with the prefix cut to kStOut. A long
  // part counted from 0 is kStOutModuleNameLong1 + index, up to 4 + 15 = 19.
  kStOutModuleNameShort4 = 3, kStOutModuleNameLong1 = 4, kStOutModuleNameLong2 = 5,
  kStOutModuleNameLong3 = 6, kStOutModuleNameLong4 = 7, kStOutModuleNameLong5 = 8,
  kStOutModuleNameLong6 = 9, kStOutModuleNameLong7 = 10, kStOutModuleNameLong8 = 11,
  kStOutModuleNameLong9 = 12, kStOutModuleNameLong10 = 13, kStOutModuleNameLong11 = 14,
  kStOutModuleNameLong12 = 15, kStOutModuleNameLong13 = 16, kStOutModuleNameLong14 = 17,
  kStOutModuleNameLong15 = 18, kStOutModuleNameLong16 = 19,
  // kBusCascadeInput
  kBusCascadeIn = 0,
  // kSetupPreference
  kPreference = 0,
  // kSetupDelayFunc
  kDelayFuncUnit = 0, kDelayFuncNote = 1, kDelayFuncTempo = 2,
  // kSetupGPIFunc
  kGPIFunc = 0, kGPILogic = 1,
  // kSetupEncoderFunc
  kEncoderFunc = 0,
  // kSetupUserDefine
  kUserDefineBankCh1 = 0, kUserDefineBankCh2 = 1, kUserDefineBankCh3 = 2, kUserDefineBankCh4 = 3,
  // A user-defined key n has its values in three separate runs of sixteen: channel at n - 1,
  // memory at n + 15 and name at n + 31. Key 5 uses 4, 20 and 36, so the values of one key are 16
  // apart and not next to each other.
  kUserDefineBankCh5 = 4, kUserDefineBankCh6 = 5, kUserDefineBankCh7 = 6, kUserDefineBankCh8 = 7,
  kUserDefineBankCh9 = 8, kUserDefineBankCh10 = 9, kUserDefineBankCh11 = 10,
  kUserDefineBankCh12 = 11, kUserDefineBankCh13 = 12, kUserDefineBankCh14 = 13,
  // The memory run starts at 16, straight after kUserDefineBankCh16 = 15. An index past 15 on the
  // channel run would change the memory value of a low-numbered key.
  kUserDefineBankCh15 = 14, kUserDefineBankCh16 = 15, kUserDefineBankMem1 = 16,
  kUserDefineBankMem2 = 17, kUserDefineBankMem3 = 18, kUserDefineBankMem4 = 19,
  kUserDefineBankMem5 = 20, kUserDefineBankMem6 = 21, kUserDefineBankMem7 = 22,
  kUserDefineBankMem8 = 23, kUserDefineBankMem9 = 24, kUserDefineBankMem10 = 25,
  kUserDefineBankMem11 = 26, kUserDefineBankMem12 = 27, kUserDefineBankMem13 = 28,
  kUserDefineBankMem14 = 29, kUserDefineBankMem15 = 30, kUserDefineBankMem16 = 31,
  // The last run starts at 2 * 16 = 32 and ends at 47. Unlike the module and port names,
  // kUserDefineBankName1 to 16 have no split into short and long parts; the suffix is just the
  // position in the run.
  kUserDefineBankName1 = 32, kUserDefineBankName2 = 33, kUserDefineBankName3 = 34,
  kUserDefineBankName4 = 35, kUserDefineBankName5 = 36, kUserDefineBankName6 = 37,
  kUserDefineBankName7 = 38, kUserDefineBankName8 = 39, kUserDefineBankName9 = 40,
  kUserDefineBankName10 = 41, kUserDefineBankName11 = 42, kUserDefineBankName12 = 43,
  kUserDefineBankName13 = 44, kUserDefineBankName14 = 45, kUserDefineBankName15 = 46,
  kUserDefineBankName16 = 47,
  // kSetupUserDefineBank
  kUserDefineBankSel = 0,
  // kSetupOstral
  kSetupOstralPort = 0, kSetupOstralPhantom1 = 1, kSetupOstralPhantom2 = 2,
  // The port and the eight phantom values have the same numbers as under kOstral, so phantom n is
  // number n in both elements.
  kSetupOstralPhantom3 = 3, kSetupOstralPhantom4 = 4, kSetupOstralPhantom5 = 5,
  kSetupOstralPhantom6 = 6, kSetupOstralPhantom7 = 7, kSetupOstralPhantom8 = 8,
  // This is where the setup layout leaves the kOstral one: 9 is kSetupOstralPortValidity here but
  // kOstralGain1 there. Code that copies by number between the two may cover 0 to 8 and no more.
  kSetupOstralPortValidity = 9, kSetupOstralHADevice = 10,
  // kSetupRemoteFunc
  kRemoteFunction = 0,
  // kSetupTalkback
  kTalkbackADOn = 0, kTalkbackADCh = 1, kTalkbackNeverLatch = 2, kTalkbackDimmLevel = 3,
  kTalkbackStdMon = 4,
  // kSetupTalkbackSlot
  kTalkbackSlot1 = 0, kTalkbackSlot2 = 1, kTalkbackSlot3 = 2, kTalkbackSlot4 = 3,
  // Talkback slot channel n is n - 1, from 0 up to kTalkbackSlot16 = 15. The sixteen omni names
  // that follow repeat these numbers for their own element.
  kTalkbackSlot5 = 4, kTalkbackSlot6 = 5, kTalkbackSlot7 = 6, kTalkbackSlot8 = 7,
  kTalkbackSlot9 = 8, kTalkbackSlot10 = 9, kTalkbackSlot11 = 10, kTalkbackSlot12 = 11,
  kTalkbackSlot13 = 12, kTalkbackSlot14 = 13, kTalkbackSlot15 = 14, kTalkbackSlot16 = 15,
  // kSetupTalkbackOmni
  kTalkbackOmni1 = 0, kTalkbackOmni2 = 1, kTalkbackOmni3 = 2, kTalkbackOmni4 = 3,
  // kTalkbackOmni5 is 4, just like kTalkbackSlot5. The value alone does not show whether a slot or
  // an omni output is meant, so the element has to be passed along with it.
  kTalkbackOmni5 = 4, kTalkbackOmni6 = 5, kTalkbackOmni7 = 6, kTalkbackOmni8 = 7,
  kTalkbackOmni9 = 8, kTalkbackOmni10 = 9, kTalkbackOmni11 = 10, kTalkbackOmni12 = 11,
  kTalkbackOmni13 = 12, kTalkbackOmni14 = 13, kTalkbackOmni15 = 14, kTalkbackOmni16 = 15,
  // kSetupMeterSetup
  kMeterSetupInpPoint = 0, kMeterSetupOutPoint = 1, kMeterSetupLayerSwMB = 2,
  // Names such as kMeterSetupPeakHold and kMeterSetupFastFall belong to the setup of the meters.
  // The level readings use the kMeter names near the end of the enum, which start again from 0 in
  // their own elements.
  kMeterSetupCRMeterMB = 3, kMeterSetupFollowLayer = 4, kMeterSetupFastFall = 5,
  kMeterSetupPeakHold = 6, kMeterSetupModeInput = 7, kMeterSetupModeMaster = 8,
  // kSetupMachineControl
  kMachineLocTime1Hour = 0, kMachineLocTime1Minute = 1, kMachineLocTime1Second = 2,
  // Each time takes four numbers in the order hour, minute, second, frame, so locate time n starts
  // at 4 * (n - 1). Locate time 3 begins at 8 and its frame is 8 + 3 = 11.
  kMachineLocTime1Frame = 3, kMachineLocTime2Hour = 4, kMachineLocTime2Minute = 5,
  kMachineLocTime2Second = 6, kMachineLocTime2Frame = 7, kMachineLocTime3Hour = 8,
  kMachineLocTime3Minute = 9, kMachineLocTime3Second = 10, kMachineLocTime3Frame = 11,
  kMachineLocTime4Hour = 12, kMachineLocTime4Minute = 13, kMachineLocTime4Second = 14,
  kMachineLocTime4Frame = 15, kMachineLocTime5Hour = 16, kMachineLocTime5Minute = 17,
  kMachineLocTime5Second = 18, kMachineLocTime5Frame = 19, kMachineLocTime6Hour = 20,
  kMachineLocTime6Minute = 21, kMachineLocTime6Second = 22, kMachineLocTime6Frame = 23,
  kMachineLocTime7Hour = 24, kMachineLocTime7Minute = 25, kMachineLocTime7Second = 26,
  kMachineLocTime7Frame = 27, kMachineLocTime8Hour = 28, kMachineLocTime8Minute = 29,
  // The in, out and return-to-zero times continue the steps of four at 32, 36 and 40. Together
  // with the eight locate times that makes eleven times in a row, and time t counted from 0 starts
  // at 4 * t: t = 9 is the out time at 36.
  kMachineLocTime8Second = 30, kMachineLocTime8Frame = 31, kMachineInTimeHour = 32,
  kMachineInTimeMinute = 33, kMachineInTimeSecond = 34, kMachineInTimeFrame = 35,
  kMachineOutTimeHour = 36, kMachineOutTimeMinute = 37, kMachineOutTimeSecond = 38,
  kMachineOutTimeFrame = 39, kMachineRtzTimeHour = 40, kMachineRtzTimeMinute = 41,
  kMachineRtzTimeSecond = 42, kMachineRtzTimeFrame = 43, kMachinePreRollTime = 44,
  // From 47 on the same eleven points appear as clocks with one number each, in the same order.
  // Point t counted from 0 is 4 * t as a time and 47 + t as a clock: for the in point, t = 8, that
  // gives 32 and 55.
  kMachinePostRollTime = 45, kMachineRollBackTime = 46, kMachineLocClock1 = 47,
  kMachineLocClock2 = 48, kMachineLocClock3 = 49, kMachineLocClock4 = 50, kMachineLocClock5 = 51,
  kMachineLocClock6 = 52, kMachineLocClock7 = 53, kMachineLocClock8 = 54, kMachineInClock = 55,
  // The three roll values appear twice, as times at 44 to 46 and as beats at 58 to 60, in the
  // order pre, post, back. A beat is its time plus 14: kMachineRollBackTime = 46 gives
  // kMachineRollBackBeat = 60.
  kMachineOutClock = 56, kMachineRtzClock = 57, kMachinePreRollBeat = 58, kMachinePostRollBeat = 59,
  kMachineRollBackBeat = 60,
  // kAutomixCopyBank
  kCopyBankNo = 0, kCopyBankInTime1 = 1, kCopyBankInTime2 = 2, kCopyBankInTime3 = 3,
  // With the bank number at 0, in time n is n. The next runs each add 8: out time n is 8 + n, in
  // clock n is 16 + n and out clock n is 24 + n. Entry 4 uses 4, 12, 20 and 28.
  kCopyBankInTime4 = 4, kCopyBankInTime5 = 5, kCopyBankInTime6 = 6, kCopyBankInTime7 = 7,
  kCopyBankInTime8 = 8, kCopyBankOutTime1 = 9, kCopyBankOutTime2 = 10, kCopyBankOutTime3 = 11,
  kCopyBankOutTime4 = 12, kCopyBankOutTime5 = 13, kCopyBankOutTime6 = 14, kCopyBankOutTime7 = 15,
  kCopyBankOutTime8 = 16, kCopyBankInClock1 = 17, kCopyBankInClock2 = 18, kCopyBankInClock3 = 19,
  kCopyBankInClock4 = 20, kCopyBankInClock5 = 21, kCopyBankInClock6 = 22, kCopyBankInClock7 = 23,
  // A time takes a single number in the copy bank, while the edit bank spreads a time over hour,
  // minute, second and frame. The two layouts therefore agree on the bank number at 0 and on
  // little else; 5 is an in time here and an hour there.
  kCopyBankInClock8 = 24, kCopyBankOutClock1 = 25, kCopyBankOutClock2 = 26, kCopyBankOutClock3 = 27,
  kCopyBankOutClock4 = 28, kCopyBankOutClock5 = 29, kCopyBankOutClock6 = 30,
  kCopyBankOutClock7 = 31, kCopyBankOutClock8 = 32,
  // kAutomixEditBank
  kEditBankNo = 0, kEditBankTime1Hour = 1, kEditBankTime1Minute = 2, kEditBankTime1Second = 3,
  // Time n covers 4 * n - 3 up to 4 * n, since the bank number holds 0. Time 2 has its hour at 5
  // and its frame at 8. The machine locate times have no such leading entry and start one lower.
  kEditBankTime1Frame = 4, kEditBankTime2Hour = 5, kEditBankTime2Minute = 6,
  kEditBankTime2Second = 7, kEditBankTime2Frame = 8, kEditBankTime3Hour = 9,
  kEditBankTime3Minute = 10, kEditBankTime3Second = 11, kEditBankTime3Frame = 12,
  kEditBankTime4Hour = 13, kEditBankTime4Minute = 14, kEditBankTime4Second = 15,
  kEditBankTime4Frame = 16, kEditBankTime5Hour = 17, kEditBankTime5Minute = 18,
  kEditBankTime5Second = 19, kEditBankTime5Frame = 20, kEditBankTime6Hour = 21,
  kEditBankTime6Minute = 22, kEditBankTime6Second = 23, kEditBankTime6Frame = 24,
  kEditBankTime7Hour = 25, kEditBankTime7Minute = 26, kEditBankTime7Second = 27,
  kEditBankTime7Frame = 28, kEditBankTime8Hour = 29, kEditBankTime8Minute = 30,
  // The eight times end at 4 * 8 = 32, and clock n follows as 32 + n, so kEditBankClock3 is 35.
  // Number 33 is the first that is a clock and not part of a time.
  kEditBankTime8Second = 31, kEditBankTime8Frame = 32, kEditBankClock1 = 33, kEditBankClock2 = 34,
  kEditBankClock3 = 35, kEditBankClock4 = 36, kEditBankClock5 = 37, kEditBankClock6 = 38,
  kEditBankClock7 = 39, kEditBankClock8 = 40,
  // kSetupArmingGroup
  kArmingGrouptr1 = 0, kArmingGrouptr2 = 1, kArmingGrouptr3 = 2, kArmingGrouptr4 = 3,
  // Arming groups cover 24 tracks, with track t at t - 1. The kBackupTrackArm names go up to 32,
  // so an index that is valid there can be too high here.
  kArmingGrouptr5 = 4, kArmingGrouptr6 = 5, kArmingGrouptr7 = 6, kArmingGrouptr8 = 7,
  kArmingGrouptr9 = 8, kArmingGrouptr10 = 9, kArmingGrouptr11 = 10, kArmingGrouptr12 = 11,
  kArmingGrouptr13 = 12, kArmingGrouptr14 = 13, kArmingGrouptr15 = 14, kArmingGrouptr16 = 15,
  kArmingGrouptr17 = 16, kArmingGrouptr18 = 17, kArmingGrouptr19 = 18, kArmingGrouptr20 = 19,
  kArmingGrouptr21 = 20, kArmingGrouptr22 = 21, kArmingGrouptr23 = 22, kArmingGrouptr24 = 23,
  // kSetupMachineConfig
  kMachineConfigType = 0, kMachineConfigID = 1, kMachineConfigMaxTrack = 2,
  // Where a terminal and a port number appear together, the port number follows the terminal
  // directly: 5 and 6 here, 0 and 1 under kSetupPluginUDTPort, 7 and 8 under kSetupRemote. The
  // starting number differs, so it has to be taken from the group's own terminal name.
  kMachineConfigTransport = 3, kMachineConfigChase = 4, kMachineConfigPortTerminal = 5,
  kMachineConfigPortPortNum = 6, kMachineConfigMTR = 7,
  // kSetupTrackConfig
  kTrackConfigMachine = 0, kTrackConfigTrack = 1,
  // kSetupMasterConfig
  kMasterConfigMachine = 0, kMasterConfigTrack = 1,
  // kSetupPluginUDTPort
  kPluginPortTerminal = 0, kPluginPortPortNum = 1, kPluginPortTarget = 2, kPluginLearn = 3,
  // kPluginRemoteBank = 5 is a setup value of this element. It differs from kPluginBank, which is
  // 4 under kPlugin; 4 means kPluginRemoteEnable here.
  kPluginRemoteEnable = 4, kPluginRemoteBank = 5,
  // kSetupPluginUDFTitle
  kPluginTitle1 = 0, kPluginTitle2 = 1, kPluginTitle3 = 2, kPluginTitle4 = 3, kPluginTitle5 = 4,
  // The sixteen title numbers run 0 to 15 as in kSceneTitle. They are the same values as the first
  // sixteen under kEffect, but there further parameters follow.
  kPluginTitle6 = 5, kPluginTitle7 = 6, kPluginTitle8 = 7, kPluginTitle9 = 8, kPluginTitle10 = 9,
  kPluginTitle11 = 10, kPluginTitle12 = 11, kPluginTitle13 = 12, kPluginTitle14 = 13,
  kPluginTitle15 = 14, kPluginTitle16 = 15,
  // kSetupPluginUDFKnob
  kPluginKnobName1 = 0, kPluginKnobName2 = 1, kPluginKnobName3 = 2, kPluginKnobName4 = 3,
  // The knob's sixteen name positions come first, n - 1 for position n. They describe one knob;
  // which knob it is does not show in the number.
  kPluginKnobName5 = 4, kPluginKnobName6 = 5, kPluginKnobName7 = 6, kPluginKnobName8 = 7,
  kPluginKnobName9 = 8, kPluginKnobName10 = 9, kPluginKnobName11 = 10, kPluginKnobName12 = 11,
  kPluginKnobName13 = 12, kPluginKnobName14 = 13, kPluginKnobName15 = 14, kPluginKnobName16 = 15,
  // Minimum and maximum stand between the name and the data format, so format position n is n +
  // 17: kPluginKnobDataForm2 is 19. Adding 16 as if the runs touched would start on
  // kPluginKnobMax.
  kPluginKnobMin = 16, kPluginKnobMax = 17, kPluginKnobDataForm1 = 18, kPluginKnobDataForm2 = 19,
  kPluginKnobDataForm3 = 20, kPluginKnobDataForm4 = 21, kPluginKnobDataForm5 = 22,
  kPluginKnobDataForm6 = 23, kPluginKnobDataForm7 = 24, kPluginKnobDataForm8 = 25,
  kPluginKnobDataForm9 = 26, kPluginKnobDataForm10 = 27, kPluginKnobDataForm11 = 28,
  kPluginKnobDataForm12 = 29, kPluginKnobDataForm13 = 30, kPluginKnobDataForm14 = 31,
  // Format position 16 is 16 + 17 = 33, and kPluginKnobValForm = 34 closes the group. It is one
  // value of its own and not a seventeenth format position.
  kPluginKnobDataForm15 = 32, kPluginKnobDataForm16 = 33, kPluginKnobValForm = 34,
  // kSetupRemote
  kSetupRemoteTarget = 0, kSetupRemoteBank = 1, kSetupRemoteSwLatch = 2, kSetupRemoteEnable = 3,
  // Three learn values stand in a row at 4 to 6 in the order on, fader, encoder. That is the order
  // in which kRemote lays out its runs and kSetupRemoteUDFBDForm its formats, so a kind index 0 to
  // 2 can be added to kSetupRemoteOnLearn.
  kSetupRemoteOnLearn = 4, kSetupRemoteFdLearn = 5, kSetupRemoteEncLearn = 6,
  kSetupRemoteTerminal = 7, kSetupRemotePortNum = 8,
  // kSetupRemoteUDFBank
  kRemoteUDFBTitle1 = 0, kRemoteUDFBTitle2 = 1, kRemoteUDFBTitle3 = 2, kRemoteUDFBTitle4 = 3,
  kRemoteUDFBTitle5 = 4, kRemoteUDFBTitle6 = 5, kRemoteUDFBTitle7 = 6, kRemoteUDFBTitle8 = 7,
  kRemoteUDFBTitle9 = 8, kRemoteUDFBTitle10 = 9, kRemoteUDFBTitle11 = 10, kRemoteUDFBTitle12 = 11,
  kRemoteUDFBTitle13 = 12, kRemoteUDFBTitle14 = 13, kRemoteUDFBTitle15 = 14,
  // kRemoteSwOnLatch = 16 follows the sixteen title positions directly. A title loop that includes
  // 16 would write into the latch setting.
  kRemoteUDFBTitle16 = 15, kRemoteSwOnLatch = 16,
  // kSetupRemoteUDFBCName
  kRemoteCNameShort1 = 0, kRemoteCNameShort2 = 1, kRemoteCNameShort3 = 2, kRemoteCNameShort4 = 3,
  // A remote channel's name is split like the other names, four short and sixteen long parts, so
  // long part n is n + 3 and the last is kRemoteCNameLong16 = 19.
  kRemoteCNameLong1 = 4, kRemoteCNameLong2 = 5, kRemoteCNameLong3 = 6, kRemoteCNameLong4 = 7,
  kRemoteCNameLong5 = 8, kRemoteCNameLong6 = 9, kRemoteCNameLong7 = 10, kRemoteCNameLong8 = 11,
  kRemoteCNameLong9 = 12, kRemoteCNameLong10 = 13, kRemoteCNameLong11 = 14, kRemoteCNameLong12 = 15,
  kRemoteCNameLong13 = 16, kRemoteCNameLong14 = 17, kRemoteCNameLong15 = 18,
  kRemoteCNameLong16 = 19,
  // kSetupRemoteUDFBDForm
  kRemoteDFormOnFormat1 = 0, kRemoteDFormOnFormat2 = 1, kRemoteDFormOnFormat3 = 2,
  // Three runs of sixteen format positions follow each other: on at 0, fader at 16 and encoder at
  // 32. Position p of kind k, with p from 1 and k from 0, is 16 * k + p - 1; encoder position 4 is
  // 32 + 3 = 35.
  kRemoteDFormOnFormat4 = 3, kRemoteDFormOnFormat5 = 4, kRemoteDFormOnFormat6 = 5,
  kRemoteDFormOnFormat7 = 6, kRemoteDFormOnFormat8 = 7, kRemoteDFormOnFormat9 = 8,
  kRemoteDFormOnFormat10 = 9, kRemoteDFormOnFormat11 = 10, kRemoteDFormOnFormat12 = 11,
  kRemoteDFormOnFormat13 = 12, kRemoteDFormOnFormat14 = 13, kRemoteDFormOnFormat15 = 14,
  kRemoteDFormOnFormat16 = 15, kRemoteDFormFadFormat1 = 16, kRemoteDFormFadFormat2 = 17,
  kRemoteDFormFadFormat3 = 18, kRemoteDFormFadFormat4 = 19, kRemoteDFormFadFormat5 = 20,
  kRemoteDFormFadFormat6 = 21, kRemoteDFormFadFormat7 = 22, kRemoteDFormFadFormat8 = 23,
  kRemoteDFormFadFormat9 = 24, kRemoteDFormFadFormat10 = 25, kRemoteDFormFadFormat11 = 26,
  kRemoteDFormFadFormat12 = 27, kRemoteDFormFadFormat13 = 28, kRemoteDFormFadFormat14 = 29,
  kRemoteDFormFadFormat15 = 30, kRemoteDFormFadFormat16 = 31, kRemoteDFormEncFormat1 = 32,
  // The suffix counts positions within one format and not channels. The step between kinds is
  // therefore 16 here, while kRemote, which counts 24 channels, steps by 24. Using one step for
  // the other group picks the wrong kind.
  kRemoteDFormEncFormat2 = 33, kRemoteDFormEncFormat3 = 34, kRemoteDFormEncFormat4 = 35,
  kRemoteDFormEncFormat5 = 36, kRemoteDFormEncFormat6 = 37, kRemoteDFormEncFormat7 = 38,
  kRemoteDFormEncFormat8 = 39, kRemoteDFormEncFormat9 = 40, kRemoteDFormEncFormat10 = 41,
  kRemoteDFormEncFormat11 = 42, kRemoteDFormEncFormat12 = 43, kRemoteDFormEncFormat13 = 44,
  kRemoteDFormEncFormat14 = 45, kRemoteDFormEncFormat15 = 46, kRemoteDFormEncFormat16 = 47,
  // kSetupRemoteFreeChAss
  kRemoteFreeChAssign1 = 0, kRemoteFreeChAssign2 = 1, kRemoteFreeChAssign3 = 2,
  // The free assignment has one number for each of 24 channels, channel c at c - 1. The range
  // matches kRemoteChannelOn1 to 24, so the same channel index from 0 to 23 fits both.
  kRemoteFreeChAssign4 = 3, kRemoteFreeChAssign5 = 4, kRemoteFreeChAssign6 = 5,
  kRemoteFreeChAssign7 = 6, kRemoteFreeChAssign8 = 7, kRemoteFreeChAssign9 = 8,
  kRemoteFreeChAssign10 = 9, kRemoteFreeChAssign11 = 10, kRemoteFreeChAssign12 = 11,
  kRemoteFreeChAssign13 = 12, kRemoteFreeChAssign14 = 13, kRemoteFreeChAssign15 = 14,
  kRemoteFreeChAssign16 = 15, kRemoteFreeChAssign17 = 16, kRemoteFreeChAssign18 = 17,
  kRemoteFreeChAssign19 = 18, kRemoteFreeChAssign20 = 19, kRemoteFreeChAssign21 = 20,
  kRemoteFreeChAssign22 = 21, kRemoteFreeChAssign23 = 22, kRemoteFreeChAssign24 = 23,
  // kSetupPortNameAD
  kNameADShort1 = 0, kNameADShort2 = 1, kNameADShort3 = 2, kNameADShort4 = 3, kNameADLong1 = 4,
  // AD port names start the run of port name groups, and each of them has short parts at 0 to 3
  // and long parts at 4 to 19. kNameADLong2 is 2 + 3 = 5.
  kNameADLong2 = 5, kNameADLong3 = 6, kNameADLong4 = 7, kNameADLong5 = 8, kNameADLong6 = 9,
  kNameADLong7 = 10, kNameADLong8 = 11, kNameADLong9 = 12, kNameADLong10 = 13, kNameADLong11 = 14,
  kNameADLong12 = 15, kNameADLong13 = 16, kNameADLong14 = 17, kNameADLong15 = 18,
  kNameADLong16 = 19,
  // kSetupPortNameSlotIn
  kNameSlotInShort1 = 0, kNameSlotInShort2 = 1, kNameSlotInShort3 = 2, kNameSlotInShort4 = 3,
  // The number gives a position inside one slot input's name. It does not say which input the name
  // belongs to, because it starts at 0 again for each name.
  kNameSlotInLong1 = 4, kNameSlotInLong2 = 5, kNameSlotInLong3 = 6, kNameSlotInLong4 = 7,
  kNameSlotInLong5 = 8, kNameSlotInLong6 = 9, kNameSlotInLong7 = 10, kNameSlotInLong8 = 11,
  kNameSlotInLong9 = 12, kNameSlotInLong10 = 13, kNameSlotInLong11 = 14, kNameSlotInLong12 = 15,
  kNameSlotInLong13 = 16, kNameSlotInLong14 = 17, kNameSlotInLong15 = 18, kNameSlotInLong16 = 19,
  // kSetupPortNameD2TrIn
  kNameD2TrInShort1 = 0, kNameD2TrInShort2 = 1, kNameD2TrInShort3 = 2, kNameD2TrInShort4 = 3,
  // kNameD2TrInLong1 is 4 like the first long part of the other port names. kNameD2TrIn and
  // kNameD2TrOut differ by a few letters and have equal values, so a mix-up compiles and shows up
  // only as a name stored in the wrong element.
  kNameD2TrInLong1 = 4, kNameD2TrInLong2 = 5, kNameD2TrInLong3 = 6, kNameD2TrInLong4 = 7,
  kNameD2TrInLong5 = 8, kNameD2TrInLong6 = 9, kNameD2TrInLong7 = 10, kNameD2TrInLong8 = 11,
  kNameD2TrInLong9 = 12, kNameD2TrInLong10 = 13, kNameD2TrInLong11 = 14, kNameD2TrInLong12 = 15,
  kNameD2TrInLong13 = 16, kNameD2TrInLong14 = 17, kNameD2TrInLong15 = 18, kNameD2TrInLong16 = 19,
  // kSetupPortNameA2Tr
  kNameA2TrShort1 = 0, kNameA2TrShort2 = 1, kNameA2TrShort3 = 2, kNameA2TrShort4 = 3,
  // Long part n is n + 3 here as well, so kNameA2TrLong8 is 11. A new port name group should keep
  // this split if it is to work with code that relies on the common offsets 0 and 4.
  kNameA2TrLong1 = 4, kNameA2TrLong2 = 5, kNameA2TrLong3 = 6, kNameA2TrLong4 = 7,
  kNameA2TrLong5 = 8, kNameA2TrLong6 = 9, kNameA2TrLong7 = 10, kNameA2TrLong8 = 11,
  kNameA2TrLong9 = 12, kNameA2TrLong10 = 13, kNameA2TrLong11 = 14, kNameA2TrLong12 = 15,
  kNameA2TrLong13 = 16, kNameA2TrLong14 = 17, kNameA2TrLong15 = 18, kNameA2TrLong16 = 19,
  // kSetupPortNameSlotOut
  kNameSlotOutShort1 = 0, kNameSlotOutShort2 = 1, kNameSlotOutShort3 = 2, kNameSlotOutShort4 = 3,
  // Slot output names mirror the slot input names, number for number. A position found for one
  // direction, such as 12 for long part 9, is valid for the other.
  kNameSlotOutLong1 = 4, kNameSlotOutLong2 = 5, kNameSlotOutLong3 = 6, kNameSlotOutLong4 = 7,
  kNameSlotOutLong5 = 8, kNameSlotOutLong6 = 9, kNameSlotOutLong7 = 10, kNameSlotOutLong8 = 11,
  kNameSlotOutLong9 = 12, kNameSlotOutLong10 = 13, kNameSlotOutLong11 = 14, kNameSlotOutLong12 = 15,
  kNameSlotOutLong13 = 16, kNameSlotOutLong14 = 17, kNameSlotOutLong15 = 18,
  kNameSlotOutLong16 = 19,
  // kSetupPortNameOmniOut
  kNameOmniOutShort1 = 0, kNameOmniOutShort2 = 1, kNameOmniOutShort3 = 2, kNameOmniOutShort4 = 3,
  // The sixteen long parts of an omni output's name start at 4 and end at 19, and the sum 4 + 16
  // gives the first number past the name, 20.
  kNameOmniOutLong1 = 4, kNameOmniOutLong2 = 5, kNameOmniOutLong3 = 6, kNameOmniOutLong4 = 7,
  kNameOmniOutLong5 = 8, kNameOmniOutLong6 = 9, kNameOmniOutLong7 = 10, kNameOmniOutLong8 = 11,
  kNameOmniOutLong9 = 12, kNameOmniOutLong10 = 13, kNameOmniOutLong11 = 14, kNameOmniOutLong12 = 15,
  kNameOmniOutLong13 = 16, kNameOmniOutLong14 = 17, kNameOmniOutLong15 = 18,
  kNameOmniOutLong16 = 19,
  // kSetupPortNameD2TrOut
  kNameD2TrOutShort1 = 0, kNameD2TrOutShort2 = 1, kNameD2TrOutShort3 = 2, kNameD2TrOutShort4 = 3,
  // This is the last of the port name groups with the 4 and 16 split. kNameD2TrOutLong16 = 19 is
  // its highest number; the kSetupDIOParam names after it use a different layout from the start.
  kNameD2TrOutLong1 = 4, kNameD2TrOutLong2 = 5, kNameD2TrOutLong3 = 6, kNameD2TrOutLong4 = 7,
  kNameD2TrOutLong5 = 8, kNameD2TrOutLong6 = 9, kNameD2TrOutLong7 = 10, kNameD2TrOutLong8 = 11,
  kNameD2TrOutLong9 = 12, kNameD2TrOutLong10 = 13, kNameD2TrOutLong11 = 14, kNameD2TrOutLong12 = 15,
  kNameD2TrOutLong13 = 16, kNameD2TrOutLong14 = 17, kNameD2TrOutLong15 = 18,
  kNameD2TrOutLong16 = 19,
  // kSetupDIOParam
  kDIOWcMaster = 0, kDIOSRC2TrD1In = 1, kDIOSRC2TrD2In = 2, kDIOSRC2TrD3In = 3, kDIOSRC2TrD1Out = 4,
  // The three 2TR ports appear as runs of three: SRC in at 1 to 3, SRC out at 4 to 6 and Fs out at
  // 7 to 9. Port d is therefore d, 3 + d and 6 + d. There is no Fs name for the inputs.
  kDIOSRC2TrD2Out = 5, kDIOSRC2TrD3Out = 6, kDIOFs2TrD1Out = 7, kDIOFs2TrD2Out = 8,
  kDIOFs2TrD3Out = 9, kDIOHighFsFormInSL1 = 10, kDIOHighFsFormInSL2 = 11, kDIOHighFsFormInSL3 = 12,
  // High-Fs formats have one number per slot, six for input and then six for output. Slot s is 9 +
  // s going in and 15 + s going out, so slot 4 uses 13 and 19.
  kDIOHighFsFormInSL4 = 13, kDIOHighFsFormInSL5 = 14, kDIOHighFsFormInSL6 = 15,
  kDIOHighFsFormOutSL1 = 16, kDIOHighFsFormOutSL2 = 17, kDIOHighFsFormOutSL3 = 18,
  kDIOHighFsFormOutSL4 = 19, kDIOHighFsFormOutSL5 = 20, kDIOHighFsFormOutSL6 = 21,
  // Each slot has four channel pairs, so slot s and pair p, with p from 0 to 3, is 22 + 4 * (s -
  // 1) + p. Slot 3, channels 5 and 6, has p = 2 and gives 22 + 8 + 2 = 32, which is
  // kDIOSL3SRC56Bt.
  kDIOSL1SRC12Bt = 22, kDIOSL1SRC34Bt = 23, kDIOSL1SRC56Bt = 24, kDIOSL1SRC78Bt = 25,
  kDIOSL2SRC12Bt = 26, kDIOSL2SRC34Bt = 27, kDIOSL2SRC56Bt = 28, kDIOSL2SRC78Bt = 29,
  kDIOSL3SRC12Bt = 30, kDIOSL3SRC34Bt = 31, kDIOSL3SRC56Bt = 32, kDIOSL3SRC78Bt = 33,
  kDIOSL4SRC12Bt = 34, kDIOSL4SRC34Bt = 35, kDIOSL4SRC56Bt = 36, kDIOSL4SRC78Bt = 37,
  kDIOSL5SRC12Bt = 38, kDIOSL5SRC34Bt = 39, kDIOSL5SRC56Bt = 40, kDIOSL5SRC78Bt = 41,
  kDIOSL6SRC12Bt = 42, kDIOSL6SRC34Bt = 43, kDIOSL6SRC56Bt = 44, kDIOSL6SRC78Bt = 45,
  // The Fs run repeats the order of the Bt run 24 numbers later, because 6 slots times 4 pairs is
  // 24. kDIOSL2SRC34Bt = 27 becomes kDIOSL2SRC34Fs = 51.
  kDIOSL1SRC12Fs = 46, kDIOSL1SRC34Fs = 47, kDIOSL1SRC56Fs = 48, kDIOSL1SRC78Fs = 49,
  kDIOSL2SRC12Fs = 50, kDIOSL2SRC34Fs = 51, kDIOSL2SRC56Fs = 52, kDIOSL2SRC78Fs = 53,
  kDIOSL3SRC12Fs = 54, kDIOSL3SRC34Fs = 55, kDIOSL3SRC56Fs = 56, kDIOSL3SRC78Fs = 57,
  kDIOSL4SRC12Fs = 58, kDIOSL4SRC34Fs = 59, kDIOSL4SRC56Fs = 60, kDIOSL4SRC78Fs = 61,
  kDIOSL5SRC12Fs = 62, kDIOSL5SRC34Fs = 63, kDIOSL5SRC56Fs = 64, kDIOSL5SRC78Fs = 65,
  // Slot 6 and pair 3 confirm the end of the run: 46 + 4 * 5 + 3 = 69. A fifth pair does not
  // exist, and p = 4 would silently select the next slot's first pair.
  kDIOSL6SRC12Fs = 66, kDIOSL6SRC34Fs = 67, kDIOSL6SRC56Fs = 68, kDIOSL6SRC78Fs = 69,
  // kSetupDIODitherSlot
  kDitherBit0102 = 0, kDitherBit0304 = 1, kDitherBit0506 = 2, kDitherBit0708 = 3,
  // Dither goes by channel pair: channel c uses (c - 1) / 2, so 13 and 14 both use 6. There are
  // eight pairs here, while the SRC values of a slot stop at four.
  kDitherBit0910 = 4, kDitherBit1112 = 5, kDitherBit1314 = 6, kDitherBit1516 = 7,
  // kSetupDIODitherD2Tr
  kDitherTr1 = 0, kDitherTr2 = 1, kDitherTr3 = 2,
  // kSetupDIOCascade
  kDIOCascadeBus1 = 0, kDIOCascadeBus2 = 1, kDIOCascadeBus3 = 2, kDIOCascadeBus4 = 3,
  // Buses, AUXes, solo and stereo stand in one sequence: bus b is b - 1, AUX a is 7 + a, solo is
  // 20 and stereo 21. That makes 8 + 12 + 2 = 22 entries.
  kDIOCascadeBus5 = 4, kDIOCascadeBus6 = 5, kDIOCascadeBus7 = 6, kDIOCascadeBus8 = 7,
  kDIOCascadeAUX1 = 8, kDIOCascadeAUX2 = 9, kDIOCascadeAUX3 = 10, kDIOCascadeAUX4 = 11,
  kDIOCascadeAUX5 = 12, kDIOCascadeAUX6 = 13, kDIOCascadeAUX7 = 14, kDIOCascadeAUX8 = 15,
  kDIOCascadeAUX9 = 16, kDIOCascadeAUX10 = 17, kDIOCascadeAUX11 = 18, kDIOCascadeAUX12 = 19,
  // The attenuator run has the same 22 entries in the same order, so an attenuator is its entry
  // plus 22. kDIOCascadeAUX9 = 16 gives kDIOCascadeAttAUX9 = 38, and kDIOCascadeSolo = 20 gives
  // kDIOCascadeAttSolo = 42.
  kDIOCascadeSolo = 20, kDIOCascadeStereo = 21, kDIOCascadeAttBus1 = 22, kDIOCascadeAttBus2 = 23,
  kDIOCascadeAttBus3 = 24, kDIOCascadeAttBus4 = 25, kDIOCascadeAttBus5 = 26,
  kDIOCascadeAttBus6 = 27, kDIOCascadeAttBus7 = 28, kDIOCascadeAttBus8 = 29,
  kDIOCascadeAttAUX1 = 30, kDIOCascadeAttAUX2 = 31, kDIOCascadeAttAUX3 = 32,
  kDIOCascadeAttAUX4 = 33, kDIOCascadeAttAUX5 = 34, kDIOCascadeAttAUX6 = 35,
  kDIOCascadeAttAUX7 = 36, kDIOCascadeAttAUX8 = 37, kDIOCascadeAttAUX9 = 38,
  kDIOCascadeAttAUX10 = 39, kDIOCascadeAttAUX11 = 40, kDIOCascadeAttAUX12 = 41,
  kDIOCascadeAttSolo = 42, kDIOCascadeAttStereo = 43, kDIOCascadehlvnMode = 44,
  // From 44 on the values are single settings and no longer belong to the bus order. Adding 22 to
  // kDIOCascadeStereo = 21 gives 43, the last number for which the offset works.
  kDIOCascadeMode = 45, kDIOCascadeMaster = 46,
  // kSetupDIOTASCAM
  kDIOTASCAM = 0,
  // kSoloSafeInput
  kSoloSafeInputIndex = 0,
  // kSoloSafeBus
  kSoloSafeBusIndex = 0,
  // kSoloSafeAUX
  kSoloSafeAUXIndex = 0,
  // kSoloSafeMatrix
  kSoloSafeMatrixIndex = 0,
  // kSoloSafeStereo
  kSoloSafeStereoIndex = 0,
  // kSetupSolo
  kSoloSolo = 0, kSoloSel = 1, kSoloListen = 2, kSoloDimmLevel = 3, kSoloSoloLevel = 4,
  // Several solo names exist more than once in different elements. kSoloInOut = 6 belongs to
  // kSetupSolo, while kSoloInOutLocal and kSoloInOutGlobal are 2 and 3 under kBackupSolo.
  kSoloStatus = 5, kSoloInOut = 6, kSoloFollowPan = 7, kSoloAUXLink = 8, kSoloFaderRelease = 9,
  // kSetupSoloChOn
  kSoloChOn = 0, kSoloChSafe = 1, kSoloChTotalOn = 2,
  // kSetupSoloMasterOn
  kSoloMasterOn = 0, kSoloMasterOnBK = 1, kSoloMasterTotalOn = 2,
  // kSetupSurrMonitor
  kMonitorMatrix = 0, kMonitorMatrix1ATT1 = 1, kMonitorMatrix1ATT2 = 2, kMonitorMatrix1ATT3 = 3,
  // The matrices have different numbers of ATT values, so there is no fixed step from one to the
  // next. Matrix 2 has five, at 4 to 8, matrix 3 has three, at 9 to 11, and matrix 4 has one, at
  // 12. Take the start of each matrix by name.
  kMonitorMatrix2ATT1 = 4, kMonitorMatrix2ATT2 = 5, kMonitorMatrix2ATT3 = 6,
  kMonitorMatrix2ATT4 = 7, kMonitorMatrix2ATT5 = 8, kMonitorMatrix3ATT1 = 9,
  kMonitorMatrix3ATT2 = 10, kMonitorMatrix3ATT3 = 11, kMonitorMatrix4ATT1 = 12,
  // The ATT values are interrupted here. Numbers 13 to 29 hold bass management, monitor and
  // speaker oscillator settings, and matrices 5 to 8 continue after them. A loop from
  // kMonitorMatrix1ATT1 upward would run into kBassManagePattern at 13.
  kBassManagePattern = 13, kBassManageOn = 14, kBassManageHPF = 15, kBassManageLPF1 = 16,
  kBassManageLPF2 = 17, kBassManageATT = 18, kBassManageAMP = 19, kSurrMonitorAttBusOn = 20,
  kSurrMonitorDlyBusOn = 21, kMonitorBusSolo = 22, kMonitorSurrToCr = 23, kSurrMonitorSPL85 = 24,
  kMonitorSurrSPL85Level = 25, kSpeakerOscOn = 26, kSpeakerOscRotOn = 27, kSpeakerOscLFEPhase = 28,
  // kMonitorMatrix1ATT4 is 30, far from the other three values of matrix 1 at 1 to 3.
  // kMonitorMatrix1ATT1 + 3 is 4, which is kMonitorMatrix2ATT1, so the fourth value has to be
  // reached by its own name.
  kSpeakerOscSel = 29, kMonitorMatrix1ATT4 = 30, kMonitorMatrix5ATT1 = 31, kMonitorMatrix5ATT2 = 32,
  kMonitorMatrix6ATT1 = 33, kMonitorMatrix6ATT2 = 34, kMonitorMatrix7ATT1 = 35,
  kMonitorMatrix7ATT2 = 36, kMonitorMatrix7ATT3 = 37, kMonitorMatrix7ATT4 = 38,
  kMonitorMatrix7ATT5 = 39, kMonitorMatrix8ATT1 = 40, kMonitorMatrix8ATT2 = 41,
  kMonitorMatrix8ATT3 = 42, kMonitorMatrix8ATT4 = 43, kMonitorMatrix8ATT5 = 44,
  // The bass management values are split as well: kBassManageHPF is 15 but HPF2 and HPF3 are 46
  // and 47, and kBassManageATT is 18 but ATT2 is 48. The number after kBassManageHPF is
  // kBassManageLPF1, not a second HPF.
  kMonitorMatrix8ATT6 = 45, kBassManageHPF2 = 46, kBassManageHPF3 = 47, kBassManageATT2 = 48,
  kSnapToSPL85 = 49,
  // kSetupSurrMoniAssign
  kMonitorAssign1 = 0, kMonitorAssign2 = 1,
  // kSetupSurrMoniBus
  kSurrMonitorAtt = 0, kSurrMonitorDly = 1, kMonitorBusOn = 2, kMonitorBusOnBK = 3,
  // As with kMonitorBusOn and kMonitorBusOnBK at 2 and 3, the BK name is one above its partner.
  // The same spacing holds for kSoloMasterOn and kSoloMasterOnBK at 0 and 1.
  kSpeakerOscBus = 4, kSpeakerOscBusBK = 5,
  // kSetupSurrMonitorPatch
  kSurrMonitorPatchCh1 = 0, kSurrMonitorPatchCh2 = 1, kSurrMonitorPatchCh3 = 2,
  // The first run has channel n at n - 1, but kSurrMonitorAttInput at 8 pushes the later runs up
  // by one. Channel n is then 8 + n, 16 + n and 24 + n in the St, 31 and 61 runs.
  kSurrMonitorPatchCh4 = 3, kSurrMonitorPatchCh5 = 4, kSurrMonitorPatchCh6 = 5,
  kSurrMonitorPatchCh7 = 6, kSurrMonitorPatchCh8 = 7, kSurrMonitorAttInput = 8,
  kSurrStMonitorPatchCh1 = 9, kSurrStMonitorPatchCh2 = 10, kSurrStMonitorPatchCh3 = 11,
  kSurrStMonitorPatchCh4 = 12, kSurrStMonitorPatchCh5 = 13, kSurrStMonitorPatchCh6 = 14,
  // Channel 3 shows the uneven start: 2 in the first run, then 11, 19 and 27. The later three runs
  // are 8 apart, but the first step is 9, so the base must come from each run's first name and not
  // from a multiple of 8.
  kSurrStMonitorPatchCh7 = 15, kSurrStMonitorPatchCh8 = 16, kSurr31MonitorPatchCh1 = 17,
  kSurr31MonitorPatchCh2 = 18, kSurr31MonitorPatchCh3 = 19, kSurr31MonitorPatchCh4 = 20,
  kSurr31MonitorPatchCh5 = 21, kSurr31MonitorPatchCh6 = 22, kSurr31MonitorPatchCh7 = 23,
  kSurr31MonitorPatchCh8 = 24, kSurr61MonitorPatchCh1 = 25, kSurr61MonitorPatchCh2 = 26,
  kSurr61MonitorPatchCh3 = 27, kSurr61MonitorPatchCh4 = 28, kSurr61MonitorPatchCh5 = 29,
  kSurr61MonitorPatchCh6 = 30, kSurr61MonitorPatchCh7 = 31, kSurr61MonitorPatchCh8 = 32,
  // kMuteSafeInput
  kMuteSafeInputIndex = 0,
  // kMuteSafeBus
  kMuteSafeBusIndex = 0,
  // kMuteSafeAUX
  kMuteSafeAUXIndex = 0,
  // kMuteSafeMatrix
  kMuteSafeMatrixIndex = 0,
  // kMuteSafeStereo
  kMuteSafeStereoIndex = 0,
  // kSetupAutomixSetup
  kAutomixTimRef = 0, kAutomixMotorOff = 1, kAutomixTimReturn = 2, kAutomixGen = 3,
  // These names configure automix as a whole. kAutomixMem, kAutomixSeqStatus and others share the
  // prefix but belong to other elements, where their numbers start again from 0.
  kAutomixOffset = 4, kAutomixAmixEnable = 5, kAutomixWriteToEnd = 6, kAutomixFdReturn = 7,
  kAutomixRelative = 8, kAutomixTouchOut = 9, kAutomixTouchIn = 10, kAutomixFader = 11,
  kAutomixChOn = 12, kAutomixPan = 13, kAutomixEQ = 14, kAutomixAUX = 15, kAutomixAUXOn = 16,
  kAutomixEffect = 17, kAutomixSurr = 18, kAutomixAccuracy = 19, kAutomixSyncDropSMPTE = 20,
  // Drop, lock and jump each have an SMPTE value followed by its MTC value, so the MTC number is
  // one higher and odd: 20 and 21, 22 and 23, 24 and 25. The next number, 26, is not part of that
  // pattern.
  kAutomixSyncDropMTC = 21, kAutomixSyncLockSMPTE = 22, kAutomixSyncLockMTC = 23,
  kAutomixSyncJumpSMPTE = 24, kAutomixSyncJumpMTC = 25, kAutomixInsertTimeLink = 26,
  // kAutomixEditInput
  kEditInput = 0,
  // kAutomixEditBus
  kEditBus = 0,
  // kAutomixEditAUX
  kEditAUX = 0,
  // kAutomixEditMatrix
  kEditMatrix = 0,
  // kAutomixEditStereo
  kEditStereo = 0,
  // kAutomixEditEffect
  kEditEff = 0,
  // kAutomixEditPlugIn
  kEditPlug = 0,
  // kAutomixEditRemote
  kEditRemo = 0,
  // kAutomixEditParameter
  kEditFader = 0, kEditChOn = 1, kEditPan = 2, kEditSurr = 3, kEditEQ = 4, kEditEffect = 5,
  // AUX n is 6 + n, and its on value is 12 higher at 18 + n: kEditAUX4 is 10 and kEditAUX4On is
  // 22. Level and on are separate runs here, not alternating as under kInputAUX.
  kEditPlugIn = 6, kEditAUX1 = 7, kEditAUX2 = 8, kEditAUX3 = 9, kEditAUX4 = 10, kEditAUX5 = 11,
  kEditAUX6 = 12, kEditAUX7 = 13, kEditAUX8 = 14, kEditAUX9 = 15, kEditAUX10 = 16, kEditAUX11 = 17,
  kEditAUX12 = 18, kEditAUX1On = 19, kEditAUX2On = 20, kEditAUX3On = 21, kEditAUX4On = 22,
  kEditAUX5On = 23, kEditAUX6On = 24, kEditAUX7On = 25, kEditAUX8On = 26, kEditAUX9On = 27,
  // The matrices follow the AUX pattern with four entries: matrix m is 30 + m and its on value 34
  // + m. The step from value to on is 4 here and 12 for the AUXes, so each run needs its own
  // offset.
  kEditAUX10On = 28, kEditAUX11On = 29, kEditAUX12On = 30, kEditMtrx1 = 31, kEditMtrx2 = 32,
  kEditMtrx3 = 33, kEditMtrx4 = 34, kEditMtrx1On = 35, kEditMtrx2On = 36, kEditMtrx3On = 37,
  kEditMtrx4On = 38, kEditRemote = 39, kEditScene = 40, kEditPatch = 41, kEditEQLib = 42,
  kEditGateLib = 43, kEditCompLib = 44, kEditEffLib = 45, kEditGEQLib = 46, kEditChLib = 47,
  // Effect library n is 47 + n, from 48 to 55. These are separate numbers from kEditEffLib = 45,
  // and subtracting kEditEffLib1 is what gives the effect index from 0.
  kEditEffLib1 = 48, kEditEffLib2 = 49, kEditEffLib3 = 50, kEditEffLib4 = 51, kEditEffLib5 = 52,
  kEditEffLib6 = 53, kEditEffLib7 = 54, kEditEffLib8 = 55,
  // kAutomixEdit
  kEditInTime = 0, kEditOutTime = 1, kEditTrim = 2, kEditTrimIn = 3, kEditTrimOut = 4,
  // The trim values keep the order in, out at 3 and 4, after kEditTrim itself at 2. The in and out
  // times at 0 and 1 use the same order.
  kEditMemNo = 5, kEditType = 6, kEditStatus = 7, kEditCpToTime = 8, kEditCpToCh = 9,
  kEditSelectedCh = 10, kEditEventType = 11, kEditSurrType = 12, kEditEQType = 13,
  // kAutomixSafeInput
  kSafeInput = 0,
  // kAutomixSafeBus
  kSafeBus = 0,
  // kAutomixSafeAUX
  kSafeAUX = 0,
  // kAutomixSafeMatrix
  kSafeMatrix = 0,
  // kAutomixSafeStereo
  kSafeStereo = 0,
  // kAutomixSafeEffect
  kSafeEffect = 0,
  // kAutomixSafePlugIn
  kSafePlugIn = 0,
  // kAutomixSafeRemote
  kSafeRemote = 0,
  // kSetupNameAutoCopy
  kNameInputAutoCopy = 0, kNameOutputAutoCopy = 1, kChNameInputAutoCopy = 2,
  // Input comes before output in both pairs, so the output number is the odd one: 1 for
  // kNameOutputAutoCopy and 3 for kChNameOutputAutoCopy.
  kChNameOutputAutoCopy = 3,
  // kSetupToHostSerial
  kToHostSerial = 0,
  // kSetupMIDIRx
  kMIDIRxTerminal = 0, kMIDIRxPortNum = 1, kMIDIRxMidiCh = 2,
  // kSetupMIDITx
  kMIDITxTerminal = 0, kMIDITxPortNum = 1, kMIDITxMidiCh = 2,
  // kSetupMIDIThruPort
  kMIDIThruTerminal = 0, kMIDIThruPortNum = 1,
  // kSetupProToolsPort
  kMIDIProToolsTerminal = 0, kMIDIProToolsPortNum = 1,
  // kSetupQuorvelPort
  kMIDIQuorvelTerminal = 0, kMIDIQuorvelPortNum = 1, kMIDIQuorvelID = 2,
  // kSetupTimeReference
  kTimeReference = 0, kTimeRefUSBPortNum = 1, kTimeRefSerialPortNum = 2, kTimeRefSlotPortNum = 3,
  // The frames value comes after one port number for each of USB, serial and slot, at 1 to 3.
  // Those three are stored separately, so they can hold different values at the same time.
  kTimeRefFrames = 4,
  // kSetupTimeSignature
  kTimeSignatureBar = 0, kTimeSignatureTime = 1,
  // kSetupMIDITxEnable
  kTxEnablePgmChange = 0, kTxEnableCtlChange = 1, kTxEnablePrmChange = 2, kTxEnableBulk = 3,
  // The message kinds have one order in the Tx, Rx, omni and echo enables: program change 0,
  // control change 1, parameter change 2, bulk 3, MTC 4 and others 5. Tx alone goes on to 6 with
  // kTxBulkInterval, so a loop shared by the four has to stop at 5.
  kTxEnableMTC = 4, kTxEnableOthers = 5, kTxBulkInterval = 6,
  // kSetupMIDIRxEnable
  kRxEnablePgmChange = 0, kRxEnableCtlChange = 1, kRxEnablePrmChange = 2, kRxEnableBulk = 3,
  // A message kind index found for Tx works here too: bulk is 3 in both. Keeping the order equal
  // across the four groups is what makes that possible, so a new kind would have to take the same
  // number in each of them.
  kRxEnableMTC = 4, kRxEnableOthers = 5,
  // kSetupMIDIOmniEnable
  kOmniEnablePgmChange = 0, kOmniEnableCtlChange = 1, kOmniEnablePrmChange = 2, kOmniEnableBulk = 3,
  kOmniEnableMTC = 4, kOmniEnableOthers = 5,
  // kSetupMIDIEchoEnable
  kEchoEnablePgmChange = 0, kEchoEnableCtlChange = 1, kEchoEnablePrmChange = 2, kEchoEnableBulk = 3,
  // kEchoEnableOthers = 5 ends the echo group as kRxEnableOthers and kOmniEnableOthers end theirs.
  // Number 6 has no name in these three groups.
  kEchoEnableMTC = 4, kEchoEnableOthers = 5,
  // kSetupMIDIControl
  kMIDIControlMode = 0,
  // kSetupPGMChangeTable
  kPGMChangeTable = 0,
  // kSetupCntrlChangeTable
  kCntrlChangeTable0_1 = 0, kCntrlChangeTable0_2 = 1, kCntrlChangeTable0_3 = 2,
  // The names are a table of 16 rows and 3 columns stored row by row. The character before the
  // underscore is the row as a hex digit and the one after it the column from 1, so the number is
  // 3 * row + column - 1. Row 2, column 3 is 6 + 2 = 8.
  kCntrlChangeTable1_1 = 3, kCntrlChangeTable1_2 = 4, kCntrlChangeTable1_3 = 5,
  kCntrlChangeTable2_1 = 6, kCntrlChangeTable2_2 = 7, kCntrlChangeTable2_3 = 8,
  kCntrlChangeTable3_1 = 9, kCntrlChangeTable3_2 = 10, kCntrlChangeTable3_3 = 11,
  kCntrlChangeTable4_1 = 12, kCntrlChangeTable4_2 = 13, kCntrlChangeTable4_3 = 14,
  kCntrlChangeTable5_1 = 15, kCntrlChangeTable5_2 = 16, kCntrlChangeTable5_3 = 17,
  kCntrlChangeTable6_1 = 18, kCntrlChangeTable6_2 = 19, kCntrlChangeTable6_3 = 20,
  kCntrlChangeTable7_1 = 21, kCntrlChangeTable7_2 = 22, kCntrlChangeTable7_3 = 23,
  kCntrlChangeTable8_1 = 24, kCntrlChangeTable8_2 = 25, kCntrlChangeTable8_3 = 26,
  kCntrlChangeTable9_1 = 27, kCntrlChangeTable9_2 = 28, kCntrlChangeTable9_3 = 29,
  // Row A counts as 10, which gives 3 * 10 = 30 for its first column. Reading the rows as decimal
  // digits would stop at row 9 and leave 30 to 47 out.
  kCntrlChangeTableA_1 = 30, kCntrlChangeTableA_2 = 31, kCntrlChangeTableA_3 = 32,
  kCntrlChangeTableB_1 = 33, kCntrlChangeTableB_2 = 34, kCntrlChangeTableB_3 = 35,
  kCntrlChangeTableC_1 = 36, kCntrlChangeTableC_2 = 37, kCntrlChangeTableC_3 = 38,
  kCntrlChangeTableD_1 = 39, kCntrlChangeTableD_2 = 40, kCntrlChangeTableD_3 = 41,
  kCntrlChangeTableE_1 = 42, kCntrlChangeTableE_2 = 43, kCntrlChangeTableE_3 = 44,
  // Row F, column 3 is 3 * 15 + 2 = 47, so the table takes 48 numbers in total. Going back, number
  // n is row n / 3 and column n % 3 + 1.
  kCntrlChangeTableF_1 = 45, kCntrlChangeTableF_2 = 46, kCntrlChangeTableF_3 = 47,
  // kSetupSurrBusAssign
  kSurr31BusAssign = 0, kSurr51BusAssign = 1, kSurr61BusAssign = 2,
  // kSetupMIDISetup
  kFaderResolution = 0,
  // kUserAssignableLayer
  kAssignedChannel1 = 0, kAssignedChannel2 = 1, kAssignedChannel3 = 2, kAssignedChannel4 = 3,
  // A layer holds 24 assigned channels, and position n is n - 1. The number is the position on the
  // layer; the channel assigned to it is the value stored there.
  kAssignedChannel5 = 4, kAssignedChannel6 = 5, kAssignedChannel7 = 6, kAssignedChannel8 = 7,
  kAssignedChannel9 = 8, kAssignedChannel10 = 9, kAssignedChannel11 = 10, kAssignedChannel12 = 11,
  kAssignedChannel13 = 12, kAssignedChannel14 = 13, kAssignedChannel15 = 14,
  kAssignedChannel16 = 15, kAssignedChannel17 = 16, kAssignedChannel18 = 17,
  kAssignedChannel19 = 18, kAssignedChannel20 = 19, kAssignedChannel21 = 20,
  kAssignedChannel22 = 21, kAssignedChannel23 = 22, kAssignedChannel24 = 23,
  // kSetupUserAssignLayer
  kSetupUserAssignBank = 0,
  // kSetupMIDICasLink
  kMIDICasLinkTerminal = 0, kMIDICasLinkPort = 1,
  // kSetupSurrLRtoSTOut
  kSurrLRtoST = 0,
  // kOutPortAttLevel
  kOutPortLevel = 0,
  // kGlobalInputFadeTime
  kFadeTimeIndex = 0,
  // kAutomixEditInputGroup
  kEditGroup = 0,
  // kAutomixSafeInputGroup
  kSafeGroup = 0,
  // kEsamSetup
  kRecMachine = 0, kMotorOn = 1, kParity = 2, kAutoPreRead = 3,
  // kEsamMachine
  kMachineAss = 0,
  // kSetupCheckSum
  kSetupCheckSumIndex = 0,
  // kBackupLCD
  kLCDNo = 0, kLCDLastNo = 1, kLCDLastPage = 2, kLCDRedraw = 3, kLCDTab = 4, kLCDPageFlag = 5,
  // kBackupLCDPage
  kLCDPage = 0,
  // kBackupLCDCursorPos
  kLCDCp = 0,
  // kBackupGEQCursorPos
  kCursorPosGEQ = 0,
  // kBackupEffectCursorPos
  kCursorPosEffect = 0,
  // kBackupPluginCursorPos
  kCursorPosPlugin = 0,
  // kBackupLCDHistory
  kLCDCHistoryNo = 0, kLCDCHistoryPage = 1,
  // kBackupSurrLCDPage
  kSurrLCDPage = 0,
  // kBackupKeySelect
  kKeySelectEncMode = 0, kKeySelectFaderMode = 1, kKeySelectAUX = 2, kKeySelectMtrx = 3,
  // This group mixes modes, units and selections in one list. The unit names have neighbouring
  // numbers, 5 for effect, 6 for GEQ and 7 for plug-in, while kKeySelectEff at 4 is a separate
  // entry.
  kKeySelectEff = 4, kKeySelectEffUnit = 5, kKeySelectGEQUnit = 6, kKeySelectPlgInUnit = 7,
  kKeySelectGrab = 8, kKeySelectPanLink = 9, kKeySelectEffLink = 10, kKeySelectPanLR = 11,
  kKeySelectDynBank = 12, kKeySelectAUXBank = 13, kKeySelectFbMix = 14, kKeySelectFqLow = 15,
  kKeySelectFqLoM = 16, kKeySelectFqHiM = 17, kKeySelectFqHigh = 18, kKeySelectForward = 19,
  kKeySelectBack = 20, kKeySelectScrub = 21, kKeySelectShuttle = 22, kKeySelectLayer = 23,
  // The selected-channel entry is 24, and the selection entries after it form small runs: remote r
  // is 24 + r and matrix m is 28 + m, so remote 2 is 26 and matrix 2 is 30.
  kKeySelectSelCh = 24, kKeySelectSelRmt1 = 25, kKeySelectSelRmt2 = 26, kKeySelectSelRmt3 = 27,
  kKeySelectSelRmt4 = 28, kKeySelectSelMtrx1 = 29, kKeySelectSelMtrx2 = 30, kKeySelectSelMtrx3 = 31,
  kKeySelectSelMtrx4 = 32, kKeySelectSelStereo = 33, kKeySelectGrabFlag = 34,
  kKeySelectGrabSize = 35, kKeySelectSelKeyFunc = 36, kKeySelectSelStIn = 37,
  // Stereo input n is 37 + n, after the general kKeySelectSelStIn at 37. Adding a zero-based index
  // to kKeySelectSelStIn instead of kKeySelectSelStIn1 would be off by one and reach the general
  // entry for index 0.
  kKeySelectSelStIn1 = 38, kKeySelectSelStIn2 = 39, kKeySelectSelStIn3 = 40,
  kKeySelectSelStIn4 = 41, kKeySelectGEQFader = 42, kKeySelectGrpFader = 43,
  // kBackupMemoryScene
  kMemSceneNow = 0, kMemSceneLast = 1, kMemSceneEditFlag = 2, kMemSceneUndoStatus = 3,
  // Scenes, patches and libraries share this six-number layout: now 0, last 1, edit flag 2, undo
  // status 3, undo kind 4 and undo number 5. Code can therefore treat the memories alike and vary
  // just the element.
  kMemSceneUndoKind = 4, kMemSceneUndoNum = 5,
  // kBackupMemoryInPatch
  kMemInPatchNow = 0, kMemInPatchLast = 1, kMemInPatchEditFlag = 2, kMemInPatchUndoStatus = 3,
  kMemInPatchUndoKind = 4, kMemInPatchUndoNum = 5,
  // kBackupMemoryOutPatch
  kMemOutPatchNow = 0, kMemOutPatchLast = 1, kMemOutPatchEditFlag = 2, kMemOutPatchUndoStatus = 3,
  // The output patch keeps the common order, so kMemOutPatchUndoNum is 5 as in the scene and input
  // patch groups. The three undo values are always the neighbours 3, 4 and 5.
  kMemOutPatchUndoKind = 4, kMemOutPatchUndoNum = 5,
  // kBackupMemoryChLibrary
  kMemChLibNow = 0, kMemChLibLast = 1, kMemChLibEditFlag = 2, kMemChLibUndoStatus = 3,
  kMemChLibUndoKind = 4, kMemChLibUndoNum = 5,
  // kBackupMemoryEQLibrary
  kMemEQLibNow = 0, kMemEQLibLast = 1, kMemEQLibEditFlag = 2, kMemEQLibUndoStatus = 3,
  kMemEQLibUndoKind = 4, kMemEQLibUndoNum = 5,
  // kBackupMemoryGtLibrary
  kMemGtLibNow = 0, kMemGtLibLast = 1, kMemGtLibEditFlag = 2, kMemGtLibUndoStatus = 3,
  // The gate library fits the pattern as well. If one memory's layout were changed on its own,
  // code that uses one memory's numbers for another would read, for example, an undo kind as an
  // undo number.
  kMemGtLibUndoKind = 4, kMemGtLibUndoNum = 5,
  // kBackupMemoryCoLibrary
  kMemCoLibNow = 0, kMemCoLibLast = 1, kMemCoLibEditFlag = 2, kMemCoLibUndoStatus = 3,
  kMemCoLibUndoKind = 4, kMemCoLibUndoNum = 5,
  // kBackupMemoryEfLibrary
  kMemEfLibNow = 0, kMemEfLibLast = 1, kMemEfLibEditFlag = 2, kMemEfLibUndoStatus = 3,
  kMemEfLibUndoKind = 4, kMemEfLibUndoNum = 5,
  // kBackupMemoryGEQLibrary
  kMemGEQLibNow = 0, kMemGEQLibLast = 1, kMemGEQLibEditFlag = 2, kMemGEQLibUndoStatus = 3,
  kMemGEQLibUndoKind = 4, kMemGEQLibUndoNum = 5,
  // kBackupMemoryB2SLibrary
  kMemB2SLibNow = 0, kMemB2SLibLast = 1, kMemB2SLibEditFlag = 2, kMemB2SLibUndoStatus = 3,
  kMemB2SLibUndoKind = 4, kMemB2SLibUndoNum = 5,
  // kBackupMemoryMonLibrary
  kMemMonLibNow = 0, kMemMonLibLast = 1, kMemMonLibEditFlag = 2, kMemMonLibUndoStatus = 3,
  // This is the last group with the shared six numbers. The kAutomixScene and related library
  // elements further down keep just "last" values, and those start at 0 instead of 1.
  kMemMonLibUndoKind = 4, kMemMonLibUndoNum = 5,
  // kBackupMonitor
  kMonitorStdStOut = 0, kMonitorStdCr = 1, kMonitorStdAUX11 = 2, kMonitorStdAUX12 = 3,
  // The assign values are ordered left, right for assign 1 and then for assign 2. Side s of assign
  // a, with s = 0 for left, is 4 + 2 * (a - 1) + s, so kMonitorAssign2L is 6.
  kMonitorAssign1L = 4, kMonitorAssign1R = 5, kMonitorAssign2L = 6, kMonitorAssign2R = 7,
  kMonitorCrMoni = 8, kMonitorCrStereo = 9, kMonitorCrAssign1 = 10, kMonitorCrAssign2 = 11,
  kMonitorCrMono = 12, kMonitorCrDim = 13, kMonitorCrDimLevel = 14, kMonitorCrSmall = 15,
  kMonitorSelSurr = 16, kMonitorTalkBack = 17, kMonitorSlate = 18, kMonitorSurrLevel = 19,
  kMonitorSoloInterrupt = 20, kMonitorTrimLevel = 21, kMonitor2TrFlip1 = 22, kMonitor2TrFlip2 = 23,
  // The Bak values are not a fixed distance from their originals, because kMonitorStdCr = 1 has no
  // Bak name. kMonitorStdStOut is 0 and its Bak 24, but kMonitorStdAUX11 is 2 and its Bak 25. Pair
  // them by name.
  kMonitorStdStOutBak = 24, kMonitorStdAUX11Bak = 25, kMonitorStdAUX12Bak = 26,
  // kBackupOscAsignAUX
  kOscAsignAUX = 0,
  // kBackupOscAsignMatrix
  kOscAsignMatrix = 0,
  // kBackupOscAsignBus
  kOscAsignBus = 0,
  // kBackupOscAsignStereo
  kOscAsignStereo = 0,
  // kBackupOscSetting
  kOscSettingOn = 0, kOscSettingForm = 1, kOscSettingLevel = 2,
  // kBackupAutomix
  kAutomixMem = 0, kAutomixChr = 1,
  // kBackupCascade
  kCascadeID = 0, kCascadeDelay = 1, kCascadeOutDelay = 2,
  // kBackupFadCalibFlag
  kFadCalibFlag = 0,
  // kBackupFadCalibFdRank
  kFadCalibFdRank = 0,
  // kBackupDIOSlot
  kSlotCardID = 0, kSlotNumInput = 1, kSlotNumOutput = 2, kSlotStatus0102 = 3, kSlotStatus0304 = 4,
  // After the card ID and the two counts come runs of eight channel pairs. Kind k and pair p, both
  // from 0, are at 3 + 8 * k + p: category is kind 3, and channels 11 and 12 are pair 5, which
  // gives 3 + 24 + 5 = 32, kSlotCategory1112.
  kSlotStatus0506 = 5, kSlotStatus0708 = 6, kSlotStatus0910 = 7, kSlotStatus1112 = 8,
  kSlotStatus1314 = 9, kSlotStatus1516 = 10, kSlotFs0102 = 11, kSlotFs0304 = 12, kSlotFs0506 = 13,
  kSlotFs0708 = 14, kSlotFs0910 = 15, kSlotFs1112 = 16, kSlotFs1314 = 17, kSlotFs1516 = 18,
  kSlotEmphasis0102 = 19, kSlotEmphasis0304 = 20, kSlotEmphasis0506 = 21, kSlotEmphasis0708 = 22,
  kSlotEmphasis0910 = 23, kSlotEmphasis1112 = 24, kSlotEmphasis1314 = 25, kSlotEmphasis1516 = 26,
  kSlotCategory0102 = 27, kSlotCategory0304 = 28, kSlotCategory0506 = 29, kSlotCategory0708 = 30,
  kSlotCategory0910 = 31, kSlotCategory1112 = 32, kSlotCategory1314 = 33, kSlotCategory1516 = 34,
  kSlotCopy0102 = 35, kSlotCopy0304 = 36, kSlotCopy0506 = 37, kSlotCopy0708 = 38,
  kSlotCopy0910 = 39, kSlotCopy1112 = 40, kSlotCopy1314 = 41, kSlotCopy1516 = 42,
  // The Flg runs repeat emphasis, category and copy 24 numbers later: kSlotCopy0304 = 36 has its
  // flag at 60. Status and Fs have no flags, and adding 24 to a status number such as 3 would give
  // 27, a category value.
  kSlotEmphasis0102Flg = 43, kSlotEmphasis0304Flg = 44, kSlotEmphasis0506Flg = 45,
  kSlotEmphasis0708Flg = 46, kSlotEmphasis0910Flg = 47, kSlotEmphasis1112Flg = 48,
  kSlotEmphasis1314Flg = 49, kSlotEmphasis1516Flg = 50, kSlotCategory0102Flg = 51,
  kSlotCategory0304Flg = 52, kSlotCategory0506Flg = 53, kSlotCategory0708Flg = 54,
  kSlotCategory0910Flg = 55, kSlotCategory1112Flg = 56, kSlotCategory1314Flg = 57,
  kSlotCategory1516Flg = 58, kSlotCopy0102Flg = 59, kSlotCopy0304Flg = 60, kSlotCopy0506Flg = 61,
  kSlotCopy0708Flg = 62, kSlotCopy0910Flg = 63, kSlotCopy1112Flg = 64, kSlotCopy1314Flg = 65,
  // kSlotChChoiceSw follows the eight runs at 3 + 8 * 8 = 67. It is one value for the element and
  // does not repeat per channel pair.
  kSlotCopy1516Flg = 66, kSlotChChoiceSw = 67,
  // kBackupIntClock
  kInternalStatus = 0,
  // kBackupWCIn
  kWCInStatus = 0,
  // kBackupCascadeIn
  kCascadeInStatus = 0,
  // kBackupD2TrIn
  kD2TrInStatus = 0, kD2TrInFs = 1, kD2TrInEmphasis = 2, kD2TrInCategory = 3, kD2TrInCopy = 4,
  // Emphasis, category and copy at 2 to 4 have their flags at 6 to 8, so the offset is 4. It is
  // not 3, because kD2TrInMeasuredFs stands between the two runs at 5, and it is not the 24 used
  // for the slots.
  kD2TrInMeasuredFs = 5, kD2TrInEmphasisFlg = 6, kD2TrInCategoryFlg = 7, kD2TrInCopyFlg = 8,
  // kBackupCurrentFs
  kCurrentFs = 0, kLockStatus = 1,
  // kBackupBLUKCategory
  kBLUKCategory = 0, kSceneSelection = 1, kAutomixSelection = 2, kBULKLibraryType = 3,
  // The library selections run from 4 to 13 without a gap, starting with kEQLibSelection. Their
  // order is not the order of the kBackupMemory groups above, so a library index has to be
  // translated and not added.
  kEQLibSelection = 4, kGateLibSelection = 5, kCompLibSelection = 6, kChLibSelection = 7,
  kEffectLibSelection = 8, kBus2StLibSelection = 9, kGEQLibSelection = 10,
  kInPatchLibSelection = 11, kOutPatchLibSelection = 12, kSurrMonLibSelection = 13,
  kBULKBankType = 14, kLayerBankSelection = 15, kPluginBankSelection = 16, kKeyBankSelection = 17,
  kPluginSelection = 18, kUAssLayerBankSelection = 19,
  // kBackupTrackArm
  kTrackArmTr1 = 0, kTrackArmTr2 = 1, kTrackArmTr3 = 2, kTrackArmTr4 = 3, kTrackArmTr5 = 4,
  // Track t is t - 1, up to kTrackArmTr32 = 31. There is one parameter per track and no packing of
  // several tracks into one value.
  kTrackArmTr6 = 5, kTrackArmTr7 = 6, kTrackArmTr8 = 7, kTrackArmTr9 = 8, kTrackArmTr10 = 9,
  kTrackArmTr11 = 10, kTrackArmTr12 = 11, kTrackArmTr13 = 12, kTrackArmTr14 = 13,
  kTrackArmTr15 = 14, kTrackArmTr16 = 15, kTrackArmTr17 = 16, kTrackArmTr18 = 17,
  kTrackArmTr19 = 18, kTrackArmTr20 = 19, kTrackArmTr21 = 20, kTrackArmTr22 = 21,
  kTrackArmTr23 = 22, kTrackArmTr24 = 23, kTrackArmTr25 = 24, kTrackArmTr26 = 25,
  kTrackArmTr27 = 26, kTrackArmTr28 = 27, kTrackArmTr29 = 28, kTrackArmTr30 = 29,
  kTrackArmTr31 = 30, kTrackArmTr32 = 31,
  // kBackupMachine
  kMachineLocSwitch1 = 0, kMachineLocSwitch2 = 1, kMachineLocSwitch3 = 2, kMachineLocSwitch4 = 3,
  // Locate switch n is n - 1 for 1 to 10, which is two more than the eight locate times under
  // kSetupMachineControl. An index from the switches has to be checked before it is used for a
  // time: 4 * 8 = 32 is already kMachineInTimeHour.
  kMachineLocSwitch5 = 4, kMachineLocSwitch6 = 5, kMachineLocSwitch7 = 6, kMachineLocSwitch8 = 7,
  kMachineLocSwitch9 = 8, kMachineLocSwitch10 = 9, kMachineRTZ = 10, kMachineLocSwitchPre = 11,
  kMachineLocSwitchPost = 12, kMachineLocSwitchIn = 13, kMachineLocSwitchOut = 14,
  kMachineRollback = 15, kMachineREW = 16, kMachineFF = 17, kMachineStop = 18, kMachinePlay = 19,
  kMachineRec = 20, kMachineAudition = 21, kMachineQuickPunch = 22, kMachineLoop = 23,
  kMachineOnline = 24, kMachineRehearsal = 25, kMachineSet = 26, kMachineShuttle = 27,
  kMachineScrub = 28,
  // kBackupTrackMaster
  kTrackMaster = 0,
  // kBackupLocateMaster
  kLocateMaster = 0,
  // kHuiChannel
  kHuiChannelTouch = 0, kHuiChannelSelect = 1, kHuiChannelMute = 2, kHuiChannelSolo = 3,
  // Most of the first numbers are one value each, but the name takes four, with part n at 8 + n:
  // kHuiChannelName3 is 11. kHuiChannelVPod follows directly at 13.
  kHuiChannelAuto = 4, kHuiChannelVSel = 5, kHuiChannelInsert = 6, kHuiChannelRecRdy = 7,
  kHuiChannelFader = 8, kHuiChannelName1 = 9, kHuiChannelName2 = 10, kHuiChannelName3 = 11,
  kHuiChannelName4 = 12, kHuiChannelVPod = 13, kHuiChannelMeterL = 14, kHuiChannelMeterR = 15,
  // Indicator n is 15 + n, so the five indicators take 16 to 20, straight after the right-hand
  // meter at 15.
  kTrivoraChIndicator1 = 16, kTrivoraChIndicator2 = 17, kTrivoraChIndicator3 = 18,
  kTrivoraChIndicator4 = 19, kTrivoraChIndicator5 = 20,
  // kHuiPanel
  kHuiCtrlClutch = 0, kHuiShiftAdd = 1, kHuiEditMode = 2, kHuiUndo = 3, kHuiAltFine = 4,
  kHuiOptionAll = 5, kHuiEditTool = 6, kHuiSave = 7, kHuiMix = 8, kHuiEdit = 9, kHuiTransport = 10,
  kHuiMemLoc = 11, kHuiStatus = 12, kHuiAlt = 13, kHuiChannelDec = 14, kHuiChannelInc = 15,
  kHuiBankDec = 16, kHuiBankInc = 17, kHuiVPodOutput = 18, kHuiVPodInput = 19, kHuiVPodPan = 20,
  // Sends A to E are consecutive from 21, so a send index from 0 can be added to kHuiVPodSendA.
  // The largest valid index is 4; 5 would select kHuiSelectAssign at 26.
  kHuiVPodSendA = 21, kHuiVPodSendB = 22, kHuiVPodSendC = 23, kHuiVPodSendD = 24,
  kHuiVPodSendE = 25, kHuiSelectAssign = 26, kHuiDefault = 27, kHuiSuspendAll = 28, kHuiShift = 29,
  kHuiVSelSendMute = 30, kHuiInsertBypassAll = 31, kHuiRecRdyAll = 32, kHuiCursorDown = 33,
  kHuiCursorLeft = 34, kHuiCursorMode = 35, kHuiCursorRight = 36, kHuiCursorUp = 37, kHuiScrub = 38,
  kHuiShuttle = 39, kHuiTalkback = 40, kHuiRewind = 41, kHuiFastFWD = 42, kHuiStop = 43,
  kHuiPlay = 44, kHuiRecord = 45, kHuiRTZ = 46, kHuiEnd = 47, kHuiOnline = 48, kHuiLoop = 49,
  kHuiQuickPunch = 50, kHuiAudition = 51, kHuiPre = 52, kHuiIn = 53, kHuiOut = 54, kHuiPost = 55,
  // The digit keys are not in numeric order: 0, 1, 4, 2, 5 are followed by the dot and then 3 and
  // 6. kHuiNumerics0 + digit is wrong from digit 2 on, since 56 + 2 = 58 is kHuiNumerics4. A
  // lookup by name is needed to go from digit to number.
  kHuiNumerics0 = 56, kHuiNumerics1 = 57, kHuiNumerics4 = 58, kHuiNumerics2 = 59,
  kHuiNumerics5 = 60, kHuiNumericsDot = 61, kHuiNumerics3 = 62, kHuiNumerics6 = 63,
  kHuiNumericsEnter = 64, kHuiNumericsPlus = 65, kHuiNumerics7 = 66, kHuiNumerics8 = 67,
  kHuiNumerics9 = 68, kHuiNumericsMinus = 69, kHuiNumericsCLR = 70, kHuiNumericsEqual = 71,
  kHuiNumericsDev = 72, kHuiNumericsMul = 73, kHuiTimeCode = 74, kHuiFeet = 75, kHuiBeats = 76,
  kHuiRudeSoloLight = 77, kHuiAutoPlugin = 78, kHuiAutoPan = 79, kHuiAutoFader = 80,
  kHuiAutoSendMute = 81, kHuiAutoSend = 82, kHuiAutoMute = 83, kHuiAutoTrim = 84,
  kHuiAutoLatch = 85, kHuiAutoRead = 86, kHuiAutoOff = 87, kHuiAutoWrite = 88, kHuiAutoTouch = 89,
  kHuiStatusPhase = 90, kHuiStatusMonitor = 91, kHuiStatusAuto = 92, kHuiGroupSuspend = 93,
  kHuiGroupCreate = 94, kHuiStatusGroup = 95, kHuiEditPaste = 96, kHuiEditCut = 97,
  kHuiEditCapture = 98, kHuiEditDelete = 99, kHuiEditCopy = 100, kHuiEditSeparate = 101,
  // Function key n is 101 + n, from kHuiF1 = 102 to 109. Key 8 has the longer name kHuiF8Esc but
  // still takes its regular place in the run.
  kHuiF1 = 102, kHuiF2 = 103, kHuiF3 = 104, kHuiF4 = 105, kHuiF5 = 106, kHuiF6 = 107, kHuiF7 = 108,
  kHuiF8Esc = 109, kHuiDSPInsert = 110, kHuiDSPAssign = 111, kHuiDSPSelect1 = 112,
  kHuiDSPSelect2 = 113, kHuiDSPSelect3 = 114, kHuiDSPSelect4 = 115, kHuiDSPBypass = 116,
  kHuiDSPCompare = 117, kHuiSelectMode = 118, kHuiPrmWheelMode = 119, kTrivoraAdvanceVersion = 120,
  // AUX names start at 6 here, with AUX a at 115 + a: kTrivoraAUX9 is 124. There are no
  // kTrivoraAUX1 to 5 names, and 115 + 5 = 120 is kTrivoraAdvanceVersion.
  kTrivoraAUX6 = 121, kTrivoraAUX7 = 122, kTrivoraAUX8 = 123, kTrivoraAUX9 = 124,
  kTrivoraAUX10 = 125, kTrivoraAUX11 = 126, kTrivoraAUX12 = 127, kTrivoraEncAsgn4 = 128,
  kTrivoraIntEffect = 129, kTrivoraPlugIns = 130, kTrivoraChInsert = 131,
  kTrivoraEffectPlugIn1 = 132, kTrivoraEffectPlugIn2 = 133, kTrivoraEffectPlugIn3 = 134,
  kTrivoraEffectPlugIn4 = 135, kTrivoraAmxSurround = 136, kTrivoraTransSet = 137,
  kTrivoraTransRollBack = 138, kTrivoraTransRehearsal = 139,
  // kHuiDisplay
  kHuiDispAssignName1 = 0, kHuiDispAssignName2 = 1, kHuiDispAssignName3 = 2,
  // The display text is divided into blocks that follow each other. DSP edit position n is 3 + n
  // after the four assign name positions, so position 1 is 4 and position 20 is 23.
  kHuiDispAssignName4 = 3, kHuiDispDSPEdit1 = 4, kHuiDispDSPEdit2 = 5, kHuiDispDSPEdit3 = 6,
  kHuiDispDSPEdit4 = 7, kHuiDispDSPEdit5 = 8, kHuiDispDSPEdit6 = 9, kHuiDispDSPEdit7 = 10,
  kHuiDispDSPEdit8 = 11, kHuiDispDSPEdit9 = 12, kHuiDispDSPEdit10 = 13, kHuiDispDSPEdit11 = 14,
  kHuiDispDSPEdit12 = 15, kHuiDispDSPEdit13 = 16, kHuiDispDSPEdit14 = 17, kHuiDispDSPEdit15 = 18,
  kHuiDispDSPEdit16 = 19, kHuiDispDSPEdit17 = 20, kHuiDispDSPEdit18 = 21, kHuiDispDSPEdit19 = 22,
  kHuiDispDSPEdit20 = 23, kHuiDispDSPEdit21 = 24, kHuiDispDSPEdit22 = 25, kHuiDispDSPEdit23 = 26,
  kHuiDispDSPEdit24 = 27, kHuiDispDSPEdit25 = 28, kHuiDispDSPEdit26 = 29, kHuiDispDSPEdit27 = 30,
  kHuiDispDSPEdit28 = 31, kHuiDispDSPEdit29 = 32, kHuiDispDSPEdit30 = 33, kHuiDispDSPEdit31 = 34,
  kHuiDispDSPEdit32 = 35, kHuiDispDSPEdit33 = 36, kHuiDispDSPEdit34 = 37, kHuiDispDSPEdit35 = 38,
  kHuiDispDSPEdit36 = 39, kHuiDispDSPEdit37 = 40, kHuiDispDSPEdit38 = 41, kHuiDispDSPEdit39 = 42,
  kHuiDispDSPEdit40 = 43, kHuiDispDSPEdit41 = 44, kHuiDispDSPEdit42 = 45, kHuiDispDSPEdit43 = 46,
  kHuiDispDSPEdit44 = 47, kHuiDispDSPEdit45 = 48, kHuiDispDSPEdit46 = 49, kHuiDispDSPEdit47 = 50,
  kHuiDispDSPEdit48 = 51, kHuiDispDSPEdit49 = 52, kHuiDispDSPEdit50 = 53, kHuiDispDSPEdit51 = 54,
  kHuiDispDSPEdit52 = 55, kHuiDispDSPEdit53 = 56, kHuiDispDSPEdit54 = 57, kHuiDispDSPEdit55 = 58,
  kHuiDispDSPEdit56 = 59, kHuiDispDSPEdit57 = 60, kHuiDispDSPEdit58 = 61, kHuiDispDSPEdit59 = 62,
  kHuiDispDSPEdit60 = 63, kHuiDispDSPEdit61 = 64, kHuiDispDSPEdit62 = 65, kHuiDispDSPEdit63 = 66,
  kHuiDispDSPEdit64 = 67, kHuiDispDSPEdit65 = 68, kHuiDispDSPEdit66 = 69, kHuiDispDSPEdit67 = 70,
  kHuiDispDSPEdit68 = 71, kHuiDispDSPEdit69 = 72, kHuiDispDSPEdit70 = 73, kHuiDispDSPEdit71 = 74,
  kHuiDispDSPEdit72 = 75, kHuiDispDSPEdit73 = 76, kHuiDispDSPEdit74 = 77, kHuiDispDSPEdit75 = 78,
  kHuiDispDSPEdit76 = 79, kHuiDispDSPEdit77 = 80, kHuiDispDSPEdit78 = 81, kHuiDispDSPEdit79 = 82,
  // DSP edit ends at 3 + 80 = 83. The four knob values then take 83 + n and the eight time counter
  // positions 87 + n, so kHuiTimeCounter1 is 88.
  kHuiDispDSPEdit80 = 83, kHuiDispDSPKnob1 = 84, kHuiDispDSPKnob2 = 85, kHuiDispDSPKnob3 = 86,
  kHuiDispDSPKnob4 = 87, kHuiTimeCounter1 = 88, kHuiTimeCounter2 = 89, kHuiTimeCounter3 = 90,
  kHuiTimeCounter4 = 91, kHuiTimeCounter5 = 92, kHuiTimeCounter6 = 93, kHuiTimeCounter7 = 94,
  // Each plug-in title has six positions, so position t of plug-in p is 96 + 6 * (p - 1) + (t -
  // 1). Plug-in 2, position 4 is 96 + 6 + 3 = 105, and the last, plug-in 3, position 6, is 113.
  kHuiTimeCounter8 = 95, kTrivorPlugIn1Title1 = 96, kTrivorPlugIn1Title2 = 97,
  kTrivorPlugIn1Title3 = 98, kTrivorPlugIn1Title4 = 99, kTrivorPlugIn1Title5 = 100,
  kTrivorPlugIn1Title6 = 101, kTrivorPlugIn2Title1 = 102, kTrivorPlugIn2Title2 = 103,
  kTrivorPlugIn2Title3 = 104, kTrivorPlugIn2Title4 = 105, kTrivorPlugIn2Title5 = 106,
  kTrivorPlugIn2Title6 = 107, kTrivorPlugIn3Title1 = 108, kTrivorPlugIn3Title2 = 109,
  kTrivorPlugIn3Title3 = 110, kTrivorPlugIn3Title4 = 111, kTrivorPlugIn3Title5 = 112,
  kTrivorPlugIn3Title6 = 113,
  // kBackupEffect
  kEffectMidiClkFlag = 0, kEffectTapFlag = 1, kEffectPlayFlag = 2, kEffectRecFlag = 3,
  kEffectRecTimer = 4, kEffectPanTrig = 5, kEffectGRSelect = 6, kEffectSoloLow = 7,
  // Tempo base n is 10 + n. The matching effect parameter under kEffect is n + 15, so going from
  // that number to this one means subtracting 5: kEffectParam4 = 19 belongs with
  // kEffectTempoBasePrm4 = 14.
  kEffectSoloMid = 8, kEffectSoloHigh = 9, kEffectMeterPos = 10, kEffectTempoBasePrm1 = 11,
  kEffectTempoBasePrm2 = 12, kEffectTempoBasePrm3 = 13, kEffectTempoBasePrm4 = 14,
  kEffectTempoBasePrm5 = 15, kEffectTempoBasePrm6 = 16, kEffectTempoBasePrm7 = 17,
  kEffectTempoBasePrm8 = 18, kEffectTempoBasePrm9 = 19, kEffectTempoBasePrm10 = 20,
  kEffectTempoBasePrm11 = 21, kEffectTempoBasePrm12 = 22, kEffectTempoBasePrm13 = 23,
  kEffectTempoBasePrm14 = 24, kEffectTempoBasePrm15 = 25, kEffectTempoBasePrm16 = 26,
  kEffectTempoBasePrm17 = 27, kEffectTempoBasePrm18 = 28, kEffectTempoBasePrm19 = 29,
  kEffectTempoBasePrm20 = 30, kEffectTempoBasePrm21 = 31, kEffectTempoBasePrm22 = 32,
  kEffectTempoBasePrm23 = 33, kEffectTempoBasePrm24 = 34, kEffectTempoBasePrm25 = 35,
  kEffectTempoBasePrm26 = 36, kEffectTempoBasePrm27 = 37, kEffectTempoBasePrm28 = 38,
  kEffectTempoBasePrm29 = 39, kEffectTempoBasePrm30 = 40, kEffectTempoBasePrm31 = 41,
  // The tempo base run ends at 10 + 32 = 42, as many entries as there are effect parameters, and
  // kEffectTempoBaseBPM follows at 43. The equal length lets one index from 0 to 31 serve both
  // runs.
  kEffectTempoBasePrm32 = 42, kEffectTempoBaseBPM = 43, kEffectFollowSurr = 44, kEffectVUType = 45,
  kEffectVUAdjust = 46,
  // kBackupEffectKnobLine
  kEffectKnobLine = 0, kPluginKnobSelect = 1,
  // kBackupJoyStick
  kJoyStickX = 0, kJoyStickY = 1,
  // kBackupSolo
  kSoloLocal = 0, kSoloGlobal = 1, kSoloInOutLocal = 2, kSoloInOutGlobal = 3,
  // kSoloInOutGlobalBK is one above kSoloInOutGlobal = 3. kSoloGlobal = 1 and the local values
  // have no BK name.
  kSoloInOutGlobalBK = 4,
  // kBackupPanelPrefs
  kBrightness = 0, kTouchSensitivity = 1,
  // kAutomixScene
  kAutomixSceneLast = 0,
  // kAutomixInPatchLib
  kAutomixInPatchLast = 0,
  // kAutomixOutPatchLib
  kAutomixOutPatchLast = 0,
  // kAutomixInputLib
  kAutomixChLibLast = 0, kAutomixEQLibLast = 1, kAutomixGtLibLast = 2, kAutomixCoLibLast = 3,
  // kAutomixEffectLib
  kAutomixEfLibLast = 0,
  // kAutomixGEQLib
  kAutomixGEQLibLast = 0,
  // kAutomixB2SLib
  kAutomixB2SLibLast = 0,
  // kAutomixMonLib
  kAutomixMonLibLast = 0,
  // kOutPortTrimParam
  kOutPortTrimSel = 0, kOutPortTrimInit = 1,
  // kBackupSurroundFast
  kSurroundFast = 0,
  // kBackupDimmBack
  kDimmBack = 0,
  // kEQBand
  kEQBandIndex = 0,
  // kSetupMachineDaw
  kMachineDaw = 0,
  // kOperationLock
  kOpeLockPassword1 = 0, kOpeLockPassword2 = 1, kOpeLockPassword3 = 2, kOpeLockPassword4 = 3,
  // The four password numbers are 0 to 3, as many as kOperationLockCodeLength, so character i
  // counted from 0 is kOpeLockPassword1 + i. The status follows at 4, and a loop with one step too
  // many would write a character into it.
  kOpeLockStatus = 4, kLockSafeChFader = 5, kLockSafeChOn = 6, kLockSafeChSolo = 7,
  kLockSafeChSel = 8, kLockSafeSceneMemory = 9, kLockSafeSelectedCh = 10, kLockSafeFaderMode = 11,
  kLockSafeLayer = 12, kLockSafeUserDefKey = 13, kLockSafeChEncoder = 14, kLockSafeEncoderMode = 15,
  kLockSafeAuxSelect = 16, kLockSafeEffectPlugin = 17, kLockSafeMonitor = 18,
  // The LockSafe names fill 5 to 21 without a gap, seventeen in all, one parameter each. A number
  // n in that range has the index n - kLockSafeChFader, which gives 16 for kLockSafeAutomix.
  kLockSafeMachineControl = 19, kLockSafeMatrixSelect = 20, kLockSafeAutomix = 21,
  // kBackupLCDGeneral
  kCCTargetChannel = 0, kControlChangeSel = 1, kProgramChangeSel = 2, kProToolsTabSel = 3,
  // kSlotChoiceSw belongs to this element and is 5. kSlotChChoiceSw under kBackupDIOSlot differs
  // by two letters and is 67, so the wrong one compiles but addresses something else.
  kOutputAttPortSel = 4, kSlotChoiceSw = 5,
  // kInputAutoStatus
  kAutoStatus = 0,
  // kRemoteAutoStatus
  kRemoteAutoStatus1 = 0, kRemoteAutoStatus2 = 1, kRemoteAutoStatus3 = 2, kRemoteAutoStatus4 = 3,
  // One status per remote channel, with channel c at c - 1. The 24 entries match the channels
  // under kRemote, so kRemoteAutoStatus9 and kRemoteChannelOn9 are both 8.
  kRemoteAutoStatus5 = 4, kRemoteAutoStatus6 = 5, kRemoteAutoStatus7 = 6, kRemoteAutoStatus8 = 7,
  kRemoteAutoStatus9 = 8, kRemoteAutoStatus10 = 9, kRemoteAutoStatus11 = 10,
  kRemoteAutoStatus12 = 11, kRemoteAutoStatus13 = 12, kRemoteAutoStatus14 = 13,
  kRemoteAutoStatus15 = 14, kRemoteAutoStatus16 = 15, kRemoteAutoStatus17 = 16,
  kRemoteAutoStatus18 = 17, kRemoteAutoStatus19 = 18, kRemoteAutoStatus20 = 19,
  kRemoteAutoStatus21 = 20, kRemoteAutoStatus22 = 21, kRemoteAutoStatus23 = 22,
  kRemoteAutoStatus24 = 23,
  // kAutomixInfo
  kAutomixSeqStatus = 0, kAutomixCurrentSize = 1, kAutomixFreeSize = 2, kAutomixTotalSize = 3,
  // kGlobalPasteIn
  kGlobalPasteIndex = 0,
  // kGlobalPasteEnable
  kGlobalPasteMode = 0, kGlobalPasteIndMode = 1, kGlobalPasteDstMin = 2, kGlobalPasteDstMax = 3,
  // kEffectAdditional
  kEffectAddParam1 = 0, kEffectAddParam2 = 1, kEffectAddParam3 = 2, kEffectAddParam4 = 3,
  // kCardFiler
  kCardFilerEnable = 0,
  // kTouchSenseSel
  kTouchSenseSelMask = 0,
  // kMeterInputRaw
  kMeterChannel = 0, kMeterEQOut = 1, kMeterCompOut = 2, kMeterCompGR = 3, kMeterGateOut = 4,
  // The raw input meter has GR values next to the compressor and gate outputs, which puts
  // kMeterGateOut at 4. The kMeterInput12H names have no GR, so kMeterGateOutH is 3 there, a
  // number that means kMeterCompGR here. Numbers past 2 cannot be shared.
  kMeterGateGR = 5,
  // kMeterInput12H
  kMeterChannelH = 0, kMeterEQOutH = 1, kMeterCompOutH = 2, kMeterGateOutH = 3,
  // kMeterEffectRaw
  kMeterOut1 = 0, kMeterOut2 = 1, kMeterOut3 = 2, kMeterOut4 = 3, kMeterOut5 = 4, kMeterOut6 = 5,
  // Four runs of eight: output n is n - 1, input n is 7 + n, GR n is 15 + n and VU n is 23 + n.
  // Channel 6 uses 5, 13, 21 and 29, so the same channel is 8 apart from kind to kind.
  kMeterOut7 = 6, kMeterOut8 = 7, kMeterIn1 = 8, kMeterIn2 = 9, kMeterIn3 = 10, kMeterIn4 = 11,
  kMeterIn5 = 12, kMeterIn6 = 13, kMeterIn7 = 14, kMeterIn8 = 15, kMeterGR1 = 16, kMeterGR2 = 17,
  kMeterGR3 = 18, kMeterGR4 = 19, kMeterGR5 = 20, kMeterGR6 = 21, kMeterGR7 = 22, kMeterGR8 = 23,
  kMeterVU1 = 24, kMeterVU2 = 25, kMeterVU3 = 26, kMeterVU4 = 27, kMeterVU5 = 28, kMeterVU6 = 29,
  kMeterVU7 = 30, kMeterVU8 = 31,
  // kMeterGEQRaw
  kMeterInput = 0, kMeterOutput = 1,
  // kMeterCRRaw
  kMeterCR = 0,
  // kMeterMonitorRaw
  kMeterSurr = 0,
  // kMeterOscRaw
  kMeterOsc = 0,
  // kFaderTouchSens
  kFaderTouch = 0,
  // kDawOpPhase
  kDawPhaseOn = 0,
  // kDawOpInsert
  kDawInsertOn = 0,
  // kDawOpDelay
  kDawDelayOn = 0, kDawDelayTime = 1, kDawDelayFBGain = 2, kDawDelayMixBalance = 3,
  // kDawOpRouting
  kDawRoutingBus1 = 0, kDawRoutingBus2 = 1, kDawRoutingBus3 = 2, kDawRoutingBus4 = 3,
  // Bus b is b - 1, and the 32 buses start at 0. Under kInputRouting there are 8 buses, and bus b
  // is b + 2, so bus 5 is 4 here and 7 there.
  kDawRoutingBus5 = 4, kDawRoutingBus6 = 5, kDawRoutingBus7 = 6, kDawRoutingBus8 = 7,
  kDawRoutingBus9 = 8, kDawRoutingBus10 = 9, kDawRoutingBus11 = 10, kDawRoutingBus12 = 11,
  kDawRoutingBus13 = 12, kDawRoutingBus14 = 13, kDawRoutingBus15 = 14, kDawRoutingBus16 = 15,
  kDawRoutingBus17 = 16, kDawRoutingBus18 = 17, kDawRoutingBus19 = 18, kDawRoutingBus20 = 19,
  kDawRoutingBus21 = 20, kDawRoutingBus22 = 21, kDawRoutingBus23 = 22, kDawRoutingBus24 = 23,
  kDawRoutingBus25 = 24, kDawRoutingBus26 = 25, kDawRoutingBus27 = 26, kDawRoutingBus28 = 27,
  kDawRoutingBus29 = 28, kDawRoutingBus30 = 29, kDawRoutingBus31 = 30, kDawRoutingBus32 = 31,
  // Stereo, direct out and follow pan come after the 32 buses, at 32 to 34. In kInputRouting the
  // corresponding three come before the buses and in the order stereo, pan, direct, so both place
  // and order differ.
  kDawRoutingStereo = 32, kDawRoutingDirectOut = 33, kDawRoutingFollowPan = 34,
  // kDawOpGate
  kDawGateOn = 0, kDawGateThreshold = 1, kDawGateRange = 2, kDawGateAttack = 3, kDawGateDecay = 4,
  // The order is threshold, range, attack, decay, hold at 1 to 5. kInputGate has attack, range,
  // hold, decay, threshold at 6 to 10, so no single offset converts one into the other.
  kDawGateHold = 5,
  // kDawOpComp
  kDawCompOn = 0, kDawCompThreshold = 1, kDawCompRatio = 2, kDawCompAttack = 3, kDawCompRelease = 4,
  // Compressor and gate agree here on 0 for on, 1 for threshold and 3 for attack, but not on the
  // rest: 2 is the ratio here and the range in the gate, and 5 is the gain here and the hold
  // there.
  kDawCompGain = 5,
  // kDawOpAtt
  kDawAtt = 0,
  // kDawOpAllEq
  kDawAllEqOn = 0,
  // kDawOpEq
  kDawEqOn = 0, kDawEqQ = 1, kDawEqQDisp1 = 2, kDawEqQDisp2 = 3, kDawEqQDisp3 = 4,
  // Q, F and G each take five numbers: the value, three display parts and a scale. They start at
  // 1, 6 and 11, so display part d of quantity q, counted from 0, is 1 + 5 * q + d; the second
  // display part of F is 1 + 5 + 2 = 8.
  kDawEqQDispScale = 5, kDawEqF = 6, kDawEqFDisp1 = 7, kDawEqFDisp2 = 8, kDawEqFDisp3 = 9,
  kDawEqFDispScale = 10, kDawEqG = 11, kDawEqGDisp1 = 12, kDawEqGDisp2 = 13, kDawEqGDisp3 = 14,
  kDawEqGDispScale = 15,
  // kDawOpSend
  kDawSendOn = 0, kDawSendPrePost = 1, kDawSendLevel = 2,
  // kDawOpPanSurround
  kDawPan = 0, kDawSurroundX = 1, kDawSurroundY = 2, kDawPanSurL = 3, kDawPanSurR = 4,
  // kDawPanSurLink and kDawPanSurEffect follow the left and right values at 3 and 4. The X and Y
  // coordinates are 1 and 2 here, not the 5 and 6 they have under kInputSurround.
  kDawPanSurLink = 5, kDawPanSurEffect = 6,
  // kMCSPanner
  kMcsS1 = 0, kMcsS2 = 1, kMcsS3 = 2, kMcsS4 = 3, kMcsS5 = 4, kMcsS6 = 5, kMcsS7 = 6, kMcsS8 = 7,
  // kMcsSelect follows the eight numbered entries, where kMcsS1 + i covers i from 0 to 7. An index
  // of 8 would reach kMcsSelect instead of failing.
  kMcsSelect = 8, kMcsTakeOver = 9,
  // kWexlWindow
  kWexlWinSelCh = 0, kWexlWinLibrary = 1, kWexlWinPatch = 2, kWexlWinSurround = 3, kWexlWinTime = 4,
  // The names for single windows run from 0 to 9. kWexlWinClose and kWexlWinCloseAll at 10 and 11
  // share the prefix but name closing, so a loop over the windows has to end at
  // kWexlWinMasterSection.
  kWexlWinEffect = 5, kWexlWinGEQ = 6, kWexlWinMeter = 7, kWexlWinLayer = 8,
  kWexlWinMasterSection = 9, kWexlWinClose = 10, kWexlWinCloseAll = 11,
};
// clang-format on

}  // namespace mem
