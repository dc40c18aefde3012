// Parameter descriptor records: kind, minimum, maximum, default, name id. Parameters of one
// element with the same kind and limits share a record (the twelve AUX send levels, the 31 GEQ
// gains). The name id is the record's own index; names are never looked up from it.
#include <memory/element_table.h>

namespace mem {
namespace {
// Short names for the value kinds, the first field of each record, which tells how wide the
// parameter is and whether it is signed; the limits and default after it must fit that kind. For
// example, record 63 is a signed 16-bit value from -540 to 0 that starts at -260. A default
// belongs to the record, so parameters can share one only if their defaults match too: records 43
// and 44 are both 0 to 1 switches of kSceneInputGroup, but start at 1 and 0. Inserting a record in
// the middle shifts the index, and so the name id, of each one after it.
constexpr uint32_t kB = kParamKindBit, kU8 = kParamKindU8, kU16 = kParamKindU16,
                   kU32 = kParamKindU32, kS8 = kParamKindS8, kS16 = kParamKindS16,
                   kS32 = kParamKindS32;
// The largest unsigned 32-bit value does not fit in an int32_t, and narrowing such a constant
// inside braces is an error, so the same 32 bits are written as -1. Records 567, 660 and 669 use
// it as their maximum. Read as a signed number it lies below their minimum of 0, so an ordinary
// signed range check would reject every value, 0 included; code that handles kU32 parameters must
// not clamp or test against this limit unless it first converts it to unsigned.
constexpr int32_t kU32Max = -1;  // 0xFFFFFFFF, never compared
}  // namespace

// clang-format off
const ParamDesc gParamDesc[kNumParamDesc] = {
    /*   0 */ {kS8, 32, 122, 73, 0, 0},  // kSceneTitle.kTitle1
    /*   1 */ {kS8, 32, 122, 110, 1, 0},  // kSceneTitle.kTitle2
    /*   2 */ {kS8, 32, 122, 105, 2, 0},  // kSceneTitle.kTitle3
    /*   3 */ {kS8, 32, 122, 116, 3, 0},  // kSceneTitle.kTitle4
    /*   4 */ {kS8, 32, 122, 105, 4, 0},  // kSceneTitle.kTitle5
    /*   5 */ {kS8, 32, 122, 97, 5, 0},  // kSceneTitle.kTitle6
    /*   6 */ {kS8, 32, 122, 108, 6, 0},  // kSceneTitle.kTitle7
    /*   7 */ {kS8, 32, 122, 32, 7, 0},  // kSceneTitle.kTitle8
    /*   8 */ {kS8, 32, 122, 68, 8, 0},  // kSceneTitle.kTitle9
    /*   9 */ {kS8, 32, 122, 97, 9, 0},  // kSceneTitle.kTitle10
    /*  10 */ {kS8, 32, 122, 116, 10, 0},  // kSceneTitle.kTitle11
    /*  11 */ {kS8, 32, 122, 97, 11, 0},  // kSceneTitle.kTitle12
    /*  12 */ {kS8, 32, 122, 32, 12, 0},  // kSceneTitle.kTitle13
    /*  13 */ {kS8, 32, 122, 32, 13, 0},  // kSceneTitle.kTitle14
    /*  14 */ {kS8, 32, 122, 32, 14, 0},  // kSceneTitle.kTitle15
    /*  15 */ {kS8, 32, 122, 32, 15, 0},  // kSceneTitle.kTitle16
    /*  16 */ {kU16, 7, 7, 7, 16, 0},  // kSceneVersion.kVersion
    /*  17 */ {kU8, 0, 2, 0, 17, 0},  // kSceneAttribute.kAttribute
    /*  18 */ {kU16, 40, 40, 40, 18, 0},  // kNumModules.kInputModuleNum
    /*  19 */ {kU16, 8, 8, 8, 19, 0},  // kNumModules.kBusModuleNum, kNumModules.kAUXModuleNum
    /*  20 */ {kU16, 0, 0, 0, 20, 0},  // kNumModules.kMatrixModuleNum, kNumModules.kGEQModuleNum, kNumModules.kOstralModuleNum
    /*  21 */ {kU16, 2, 2, 2, 21, 0},  // kNumModules.kStereoModuleNum
    /*  22 */ {kU16, 4, 4, 4, 22, 0},  // kNumModules.kEffectModuleNum
    /*  23 */ {kU16, 1, 1, 1, 23, 0},  // kNumModules.kPlugInModuleNum, kNumModules.kRemoteModuleNum
    /*  24 */ {kB, 0, 1, 0, 24, 0},  // kScenePairMode.kPairMode
    /*  25 */ {kU8, 0, 255, 0, 25, 0},  // kSceneDirectOutPre.kDirectOutPre
    /*  26 */ {kB, 0, 1, 0, 26, 0},  // kSceneMatrixSend.kMatrixSendPre
    /*  27 */ {kB, 0, 1, 0, 27, 0},  // kSceneRecallSafeIn.kRecallSafeIndex
    /*  28 */ {kB, 0, 1, 0, 28, 0},  // kSceneRecallSafeBus.kRecallSafeIndex
    /*  29 */ {kB, 0, 1, 0, 29, 0},  // kSceneRecallSafeAUX.kRecallSafeIndex
    /*  30 */ {kB, 0, 1, 0, 30, 0},  // kSceneRecallSafeMatrix.kRecallSafeIndex
    /*  31 */ {kB, 0, 1, 0, 31, 0},  // kSceneRecallSafeStereo.kRecallSafeIndex
    /*  32 */ {kB, 0, 1, 0, 32, 0},  // kSceneRecallSafeEffect.kRecallSafeIndex
    /*  33 */ {kB, 0, 1, 0, 33, 0},  // kSceneRecallSafeGEQ.kRecallSafeIndex
    /*  34 */ {kB, 0, 1, 0, 34, 0},  // kSceneRecallSafeEnable.kRecallSafeEnable
    /*  35 */ {kB, 0, 1, 1, 35, 0},  // kSceneRecallSafeEnable.kRecallSafeMode
    /*  36 */ {kS32, 0, 1023, 0, 36, 0},  // kSceneRecallSafeEnable.kRecallSafeIndMode
    /*  37 */ {kB, 0, 1, 0, 37, 0},  // kScenePatchLink.kInPatchLinkOn, kScenePatchLink.kOutPatchLinkOn
    /*  38 */ {kU8, 0, 255, 0, 38, 0},  // kScenePatchLink.kInPatchLinkNo, kScenePatchLink.kOutPatchLinkNo
    /*  39 */ {kU8, 0, 2, 0, 39, 0},  // kScenePanMode.kPanModeAUX0102…kPanModeChannel (7)
    /*  40 */ {kB, 0, 1, 0, 40, 0},  // kScenePanLink.kPanLinkAUX0102…kPanLinkAUX1112 (6)
    /*  41 */ {kB, 0, 1, 0, 41, 0},  // kSceneDelayMode.kDelayMode
    /*  42 */ {kU8, 0, 3, 0, 42, 0},  // kSceneSurroundMode.kSurroundMode
    /*  43 */ {kB, 0, 1, 1, 43, 0},  // kSceneInputGroup.kInFaderGroup1…kInFaderGroup8 (8)
    /*  44 */ {kB, 0, 1, 0, 44, 0},  // kSceneInputGroup.kInMuteGroup1…kInMuteGrpMasterEnable (18)
    /*  45 */ {kU16, 0, 1023, 0, 45, 0},  // kSceneInputGroup.kInGroupLevelIndex
    /*  46 */ {kB, 0, 1, 0, 46, 0},  // kSceneOutputGroup.kOutFaderGroup1…kOutMuteGrpMasterEnable (18)
    /*  47 */ {kU16, 0, 1023, 0, 47, 0},  // kSceneOutputGroup.kOutGroupLevel
    /*  48 */ {kB, 0, 1, 0, 48, 0},  // kInputPhase.kPhase
    /*  49 */ {kB, 0, 1, 0, 49, 0},  // kInputPair.kPair
    /*  50 */ {kB, 0, 0, 0, 50, 0},  // kInputPair.kPairMS
    /*  51 */ {kB, 0, 1, 0, 51, 0},  // kInputInsert.kInsertOn, kInputInsert.kInsertLocInsertFirst
    /*  52 */ {kU8, 0, 255, 0, 52, 0},  // kInputInsert.kInsertLocInsert
    /*  53 */ {kB, 0, 1, 0, 53, 0},  // kInputChannelOn.kChannelOn
    /*  54 */ {kS8, -63, 63, 0, 54, 0},  // kInputChannelPan.kChannelPan
    /*  55 */ {kU16, 0, 1023, 0, 55, 0},  // kInputFader.kFader
    /*  56 */ {kU16, 0, 300, 0, 56, 0},  // kInputFader.kFadeTime
    /*  57 */ {kS16, -960, 120, 0, 57, 0},  // kInputAttenuator.kAtt
    /*  58 */ {kS8, -128, 127, 0, 58, 0},  // kInputAttenuator.kAttBitShift
    /*  59 */ {kB, 0, 1, 0, 59, 0},  // kInputGate.kGateOn, kInputGate.kGateLink, kInputGate.kGateType
    /*  60 */ {kU8, 0, 255, 0, 60, 0},  // kInputGate.kGateKeyIn…kGateDecay (5)
    /*  61 */ {kU8, 0, 11, 0, 61, 0},  // kInputGate.kGateKeyCh
    /*  62 */ {kS8, -128, 127, 0, 62, 0},  // kInputGate.kGateRange
    /*  63 */ {kS16, -540, 0, -260, 63, 0},  // kInputGate.kGateThreshold
    /*  64 */ {kU8, 0, 255, 0, 64, 0},  // kInputComp.kCompLocComp…kCompGain (4)
    /*  65 */ {kB, 0, 1, 0, 65, 0},  // kInputComp.kCompOn, kInputComp.kCompLink
    /*  66 */ {kU8, 0, 3, 0, 66, 0},  // kInputComp.kCompType
    /*  67 */ {kU8, 0, 15, 0, 67, 0},  // kInputComp.kCompRatio
    /*  68 */ {kU8, 0, 89, 0, 68, 0},  // kInputComp.kCompKnee
    /*  69 */ {kS16, -32768, 32767, 0, 69, 0},  // kInputComp.kCompThreshold
    /*  70 */ {kB, 0, 1, 0, 70, 0},  // kInputEQ.kEQMode…kEQOn (4)
    /*  71 */ {kU8, 0, 44, 41, 71, 0},  // kInputEQ.kEQLowQ
    /*  72 */ {kU8, 5, 124, 36, 72, 0},  // kInputEQ.kEQLowF
    /*  73 */ {kS16, -180, 180, 0, 73, 0},  // kInputEQ.kEQLowG…kEQHiG (4)
    /*  74 */ {kU8, 0, 255, 0, 74, 0},  // kInputEQ.kEQLowMidQ, kInputEQ.kEQHiMidQ
    /*  75 */ {kU8, 5, 124, 5, 75, 0},  // kInputEQ.kEQLowMidF, kInputEQ.kEQHiMidF, kInputEQ.kEQHiF
    /*  76 */ {kU8, 0, 43, 0, 76, 0},  // kInputEQ.kEQHiQ
    /*  77 */ {kB, 0, 1, 0, 77, 0},  // kInputDelay.kInDelayOn
    /*  78 */ {kS8, -128, 127, 0, 78, 0},  // kInputDelay.kInDelayMix, kInputDelay.kInDelayFBGain
    /*  79 */ {kU16, 0, 43400, 0, 79, 0},  // kInputDelay.kInDelayTime
    /*  80 */ {kB, 0, 1, 0, 80, 0},  // kInputRouting.kRoutingStereo…kRoutingBus8 (11)
    /*  81 */ {kB, 0, 1, 1, 81, 0},  // kInputAUX.kAUX1On…kAUX12On (12)
    /*  82 */ {kB, 0, 1, 0, 82, 0},  // kInputAUX.kAUX1Pre…kAUX12Pre (12)
    /*  83 */ {kU16, 0, 1023, 0, 83, 0},  // kInputAUX.kAUX1Level…kAUX12Level (12)
    /*  84 */ {kS8, -63, 63, 0, 84, 0},  // kInputAUXPan.kAUX0102Pan…kAUX1112Pan (6)
    /*  85 */ {kU8, 0, 6, 0, 85, 0},  // kInputSurround.kSurroundDirection
    /*  86 */ {kB, 0, 1, 0, 86, 0},  // kInputSurround.kSurroundLink, kInputSurround.kSurroundDivLink
    /*  87 */ {kU8, 0, 7, 0, 87, 0},  // kInputSurround.kSurroundPattLink
    /*  88 */ {kU8, 0, 255, 0, 88, 0},  // kInputSurround.kSurroundLFE, kInputSurround.kSurroundDiv, kInputSurround.kSurroundDivRear
    /*  89 */ {kS8, -63, 63, 0, 89, 0},  // kInputSurround.kSurroundX…kSurroundOffsetY (6)
    /*  90 */ {kB, 0, 1, 0, 90, 0},  // kInputGroup.kInGroupFader1…kInGroupEQ4 (24)
    /*  91 */ {kU16, 0, 1023, 0, 91, 0},  // kInputGroup.kInGroupLevel
    /*  92 */ {kU8, 0, 8, 0, 92, 0},  // kInputGroup.kInMasterFaderAsgn, kInputGroup.kInMasterMuteAsgn
    /*  93 */ {kB, 0, 1, 0, 93, 0},  // kBusPair.kPair
    /*  94 */ {kB, 0, 1, 0, 94, 0},  // kBusInsert.kInsertOn, kBusInsert.kInsertLocInsertFirst
    /*  95 */ {kU8, 0, 255, 0, 95, 0},  // kBusInsert.kInsertLocInsert
    /*  96 */ {kB, 0, 1, 0, 96, 0},  // kBusChannelOn.kChannelOn
    /*  97 */ {kS8, -63, 63, 0, 97, 0},  // kBusBalance.kBalance
    /*  98 */ {kU16, 0, 1023, 1023, 98, 0},  // kBusFader.kFader
    /*  99 */ {kU16, 0, 300, 0, 99, 0},  // kBusFader.kFadeTime
    /* 100 */ {kS16, -960, 120, 0, 100, 0},  // kBusAttenuator.kAtt
    /* 101 */ {kS8, -128, 127, 0, 101, 0},  // kBusAttenuator.kAttBitShift
    /* 102 */ {kU8, 0, 255, 0, 102, 0},  // kBusComp.kCompLocComp…kCompGain (4)
    /* 103 */ {kB, 0, 1, 0, 103, 0},  // kBusComp.kCompOn, kBusComp.kCompLink
    /* 104 */ {kU8, 0, 3, 0, 104, 0},  // kBusComp.kCompType
    /* 105 */ {kU8, 0, 15, 0, 105, 0},  // kBusComp.kCompRatio
    /* 106 */ {kU8, 0, 89, 0, 106, 0},  // kBusComp.kCompKnee
    /* 107 */ {kS16, -32768, 32767, 0, 107, 0},  // kBusComp.kCompThreshold
    /* 108 */ {kB, 0, 1, 0, 108, 0},  // kBusEQ.kEQMode…kEQOn (4)
    /* 109 */ {kU8, 0, 44, 41, 109, 0},  // kBusEQ.kEQLowQ
    /* 110 */ {kU8, 5, 124, 36, 110, 0},  // kBusEQ.kEQLowF
    /* 111 */ {kS16, -180, 180, 0, 111, 0},  // kBusEQ.kEQLowG…kEQHiG (4)
    /* 112 */ {kU8, 0, 255, 0, 112, 0},  // kBusEQ.kEQLowMidQ, kBusEQ.kEQHiMidQ
    /* 113 */ {kU8, 5, 124, 5, 113, 0},  // kBusEQ.kEQLowMidF, kBusEQ.kEQHiMidF, kBusEQ.kEQHiF
    /* 114 */ {kU8, 0, 43, 0, 114, 0},  // kBusEQ.kEQHiQ
    /* 115 */ {kB, 0, 1, 0, 115, 0},  // kBusDelay.kOutDelayOn
    /* 116 */ {kU16, 0, 65535, 0, 116, 0},  // kBusDelay.kOutDelayTime
    /* 117 */ {kB, 0, 1, 0, 117, 0},  // kBusToMatrix.kBusToMatrix1On…kBusToMatrix8On (8)
    /* 118 */ {kU16, 0, 1023, 0, 118, 0},  // kBusToMatrix.kBusToMatrix1Level…kBusToMatrix8Level (8)
    /* 119 */ {kS8, -128, 127, 0, 119, 0},  // kBusToMatrixPan.kBusToMatrixPan0102…kBusToMatrixPan0708 (4)
    /* 120 */ {kB, 0, 1, 0, 120, 0},  // kBusToStereo.kBusToStereoOn
    /* 121 */ {kU16, 0, 1023, 0, 121, 0},  // kBusToStereo.kBusToStereoLevel
    /* 122 */ {kS8, -128, 127, 0, 122, 0},  // kBusToStereo.kBusToStereoPan
    /* 123 */ {kB, 0, 1, 0, 123, 0},  // kBusOutGroup.kBusGroupFader1…kBusGroupEQ4 (16)
    /* 124 */ {kU16, 0, 1023, 0, 124, 0},  // kBusOutGroup.kBusGroupLevel
    /* 125 */ {kU8, 0, 4, 0, 125, 0},  // kBusOutGroup.kOutMasterFaderAsgn, kBusOutGroup.kOutMasterMuteAsgn
    /* 126 */ {kB, 0, 1, 0, 126, 0},  // kAUXPair.kPair, kAUXPair.kPairFS
    /* 127 */ {kB, 0, 1, 0, 127, 0},  // kAUXInsert.kInsertOn, kAUXInsert.kInsertLocInsertFirst
    /* 128 */ {kU8, 0, 255, 0, 128, 0},  // kAUXInsert.kInsertLocInsert
    /* 129 */ {kB, 0, 1, 0, 129, 0},  // kAUXChannelOn.kChannelOn
    /* 130 */ {kB, 0, 1, 0, 130, 0},  // kAUXType.kAUXTypeIndex
    /* 131 */ {kS8, -63, 63, 0, 131, 0},  // kAUXBalance.kBalance
    /* 132 */ {kU16, 0, 1023, 1023, 132, 0},  // kAUXFader.kFader
    /* 133 */ {kU16, 0, 300, 0, 133, 0},  // kAUXFader.kFadeTime
    /* 134 */ {kS16, -960, 120, 0, 134, 0},  // kAUXAttenuator.kAtt
    /* 135 */ {kS8, -128, 127, 0, 135, 0},  // kAUXAttenuator.kAttBitShift
    /* 136 */ {kU8, 0, 255, 0, 136, 0},  // kAUXComp.kCompLocComp…kCompGain (4)
    /* 137 */ {kB, 0, 1, 0, 137, 0},  // kAUXComp.kCompOn, kAUXComp.kCompLink
    /* 138 */ {kU8, 0, 3, 0, 138, 0},  // kAUXComp.kCompType
    /* 139 */ {kU8, 0, 15, 0, 139, 0},  // kAUXComp.kCompRatio
    /* 140 */ {kU8, 0, 89, 0, 140, 0},  // kAUXComp.kCompKnee
    /* 141 */ {kS16, -32768, 32767, 0, 141, 0},  // kAUXComp.kCompThreshold
    /* 142 */ {kB, 0, 1, 0, 142, 0},  // kAUXEQ.kEQMode…kEQOn (4)
    /* 143 */ {kU8, 0, 44, 41, 143, 0},  // kAUXEQ.kEQLowQ
    /* 144 */ {kU8, 5, 124, 36, 144, 0},  // kAUXEQ.kEQLowF
    /* 145 */ {kS16, -180, 180, 0, 145, 0},  // kAUXEQ.kEQLowG…kEQHiG (4)
    /* 146 */ {kU8, 0, 255, 0, 146, 0},  // kAUXEQ.kEQLowMidQ, kAUXEQ.kEQHiMidQ
    /* 147 */ {kU8, 5, 124, 5, 147, 0},  // kAUXEQ.kEQLowMidF, kAUXEQ.kEQHiMidF, kAUXEQ.kEQHiF
    /* 148 */ {kU8, 0, 43, 0, 148, 0},  // kAUXEQ.kEQHiQ
    /* 149 */ {kB, 0, 1, 0, 149, 0},  // kAUXDelay.kOutDelayOn
    /* 150 */ {kU16, 0, 65535, 0, 150, 0},  // kAUXDelay.kOutDelayTime
    /* 151 */ {kB, 0, 1, 0, 151, 0},  // kAUXToMatrix.kBusToMatrix1On…kBusToMatrix8On (8)
    /* 152 */ {kU16, 0, 1023, 0, 152, 0},  // kAUXToMatrix.kBusToMatrix1Level…kBusToMatrix8Level (8)
    /* 153 */ {kS8, -128, 127, 0, 153, 0},  // kAUXToMatrixPan.kBusToMatrixPan0102…kBusToMatrixPan0708 (4)
    /* 154 */ {kB, 0, 1, 0, 154, 0},  // kAUXOutGroup.kBusGroupFader1…kBusGroupEQ4 (16)
    /* 155 */ {kU16, 0, 1023, 0, 155, 0},  // kAUXOutGroup.kBusGroupLevel
    /* 156 */ {kU8, 0, 4, 0, 156, 0},  // kAUXOutGroup.kOutMasterFaderAsgn, kAUXOutGroup.kOutMasterMuteAsgn
    /* 157 */ {kB, 0, 1, 0, 157, 0},  // kMatrixPair.kPair
    /* 158 */ {kB, 0, 1, 0, 158, 0},  // kMatrixInsert.kInsertOn, kMatrixInsert.kInsertLocInsertFirst
    /* 159 */ {kU8, 0, 255, 0, 159, 0},  // kMatrixInsert.kInsertLocInsert
    /* 160 */ {kB, 0, 1, 0, 160, 0},  // kMatrixChannelOn.kChannelOn
    /* 161 */ {kS8, -63, 63, 0, 161, 0},  // kMatrixBalance.kBalance
    /* 162 */ {kU16, 0, 1023, 0, 162, 0},  // kMatrixFader.kFader
    /* 163 */ {kU16, 0, 300, 0, 163, 0},  // kMatrixFader.kFadeTime
    /* 164 */ {kS16, -960, 120, 0, 164, 0},  // kMatrixAttenuator.kAtt
    /* 165 */ {kS8, -128, 127, 0, 165, 0},  // kMatrixAttenuator.kAttBitShift
    /* 166 */ {kU8, 0, 255, 0, 166, 0},  // kMatrixComp.kCompLocComp…kCompGain (4)
    /* 167 */ {kB, 0, 1, 0, 167, 0},  // kMatrixComp.kCompOn, kMatrixComp.kCompLink
    /* 168 */ {kU8, 0, 3, 0, 168, 0},  // kMatrixComp.kCompType
    /* 169 */ {kU8, 0, 15, 0, 169, 0},  // kMatrixComp.kCompRatio
    /* 170 */ {kU8, 0, 89, 0, 170, 0},  // kMatrixComp.kCompKnee
    /* 171 */ {kS16, -32768, 32767, 0, 171, 0},  // kMatrixComp.kCompThreshold
    /* 172 */ {kB, 0, 1, 0, 172, 0},  // kMatrixEQ.kEQMode…kEQOn (4)
    /* 173 */ {kU8, 0, 44, 41, 173, 0},  // kMatrixEQ.kEQLowQ
    /* 174 */ {kU8, 5, 124, 36, 174, 0},  // kMatrixEQ.kEQLowF
    /* 175 */ {kS16, -180, 180, 0, 175, 0},  // kMatrixEQ.kEQLowG…kEQHiG (4)
    /* 176 */ {kU8, 0, 255, 0, 176, 0},  // kMatrixEQ.kEQLowMidQ, kMatrixEQ.kEQHiMidQ
    /* 177 */ {kU8, 5, 124, 5, 177, 0},  // kMatrixEQ.kEQLowMidF, kMatrixEQ.kEQHiMidF, kMatrixEQ.kEQHiF
    /* 178 */ {kU8, 0, 43, 0, 178, 0},  // kMatrixEQ.kEQHiQ
    /* 179 */ {kB, 0, 1, 0, 179, 0},  // kMatrixDelay.kOutDelayOn
    /* 180 */ {kU16, 0, 65535, 0, 180, 0},  // kMatrixDelay.kOutDelayTime
    /* 181 */ {kB, 0, 1, 0, 181, 0},  // kMatrixOutGroup.kBusGroupFader1…kBusGroupEQ4 (16)
    /* 182 */ {kU16, 0, 1023, 0, 182, 0},  // kMatrixOutGroup.kBusGroupLevel
    /* 183 */ {kU8, 0, 4, 0, 183, 0},  // kMatrixOutGroup.kOutMasterFaderAsgn, kMatrixOutGroup.kOutMasterMuteAsgn
    /* 184 */ {kB, 0, 1, 0, 184, 0},  // kStereoPair.kPair
    /* 185 */ {kB, 0, 1, 0, 185, 0},  // kStereoInsert.kInsertOn, kStereoInsert.kInsertLocInsertFirst
    /* 186 */ {kU8, 0, 255, 0, 186, 0},  // kStereoInsert.kInsertLocInsert
    /* 187 */ {kB, 0, 1, 0, 187, 0},  // kStereoChannelOn.kChannelOn
    /* 188 */ {kS8, -63, 63, 0, 188, 0},  // kStereoBalance.kBalance
    /* 189 */ {kU16, 0, 1023, 0, 189, 0},  // kStereoFader.kFader
    /* 190 */ {kU16, 0, 300, 0, 190, 0},  // kStereoFader.kFadeTime
    /* 191 */ {kS16, -960, 120, 0, 191, 0},  // kStereoAttenuator.kAtt
    /* 192 */ {kS8, -128, 127, 0, 192, 0},  // kStereoAttenuator.kAttBitShift
    /* 193 */ {kU8, 0, 255, 0, 193, 0},  // kStereoComp.kCompLocComp…kCompGain (4)
    /* 194 */ {kB, 0, 1, 0, 194, 0},  // kStereoComp.kCompOn, kStereoComp.kCompLink
    /* 195 */ {kU8, 0, 3, 0, 195, 0},  // kStereoComp.kCompType
    /* 196 */ {kU8, 0, 15, 0, 196, 0},  // kStereoComp.kCompRatio
    /* 197 */ {kU8, 0, 89, 0, 197, 0},  // kStereoComp.kCompKnee
    /* 198 */ {kS16, -32768, 32767, 0, 198, 0},  // kStereoComp.kCompThreshold
    /* 199 */ {kB, 0, 1, 0, 199, 0},  // kStereoEQ.kEQMode…kEQOn (4)
    /* 200 */ {kU8, 0, 44, 41, 200, 0},  // kStereoEQ.kEQLowQ
    /* 201 */ {kU8, 5, 124, 36, 201, 0},  // kStereoEQ.kEQLowF
    /* 202 */ {kS16, -180, 180, 0, 202, 0},  // kStereoEQ.kEQLowG…kEQHiG (4)
    /* 203 */ {kU8, 0, 255, 0, 203, 0},  // kStereoEQ.kEQLowMidQ, kStereoEQ.kEQHiMidQ
    /* 204 */ {kU8, 5, 124, 5, 204, 0},  // kStereoEQ.kEQLowMidF, kStereoEQ.kEQHiMidF, kStereoEQ.kEQHiF
    /* 205 */ {kU8, 0, 43, 0, 205, 0},  // kStereoEQ.kEQHiQ
    /* 206 */ {kB, 0, 1, 0, 206, 0},  // kStereoDelay.kOutDelayOn
    /* 207 */ {kU16, 0, 65535, 0, 207, 0},  // kStereoDelay.kOutDelayTime
    /* 208 */ {kB, 0, 1, 0, 208, 0},  // kStereoToMatrix.kBusToMatrix1On…kBusToMatrix8On (8)
    /* 209 */ {kU16, 0, 1023, 0, 209, 0},  // kStereoToMatrix.kBusToMatrix1Level…kBusToMatrix8Level (8)
    /* 210 */ {kS8, -128, 127, 0, 210, 0},  // kStereoToMatrixPan.kBusToMatrixPan0102…kBusToMatrixPan0708 (4)
    /* 211 */ {kB, 0, 1, 0, 211, 0},  // kStereoOutGroup.kBusGroupFader1…kBusGroupEQ4 (16)
    /* 212 */ {kU16, 0, 1023, 0, 212, 0},  // kStereoOutGroup.kBusGroupLevel
    /* 213 */ {kU8, 0, 4, 0, 213, 0},  // kStereoOutGroup.kOutMasterFaderAsgn, kStereoOutGroup.kOutMasterMuteAsgn
    /* 214 */ {kB, 0, 1, 0, 214, 0},  // kGEQ.kGEQOn…kGEQNotch1On (4)
    /* 215 */ {kU8, 0, 255, 0, 215, 0},  // kGEQ.kGEQLinkType…kGEQReserved (5)
    /* 216 */ {kS16, -240, 150, 0, 216, 0},  // kGEQ.kGEQGain1…kGEQGain31 (31)
    /* 217 */ {kS8, 32, 122, 82, 217, 0},  // kEffect.kEffectTitle1
    /* 218 */ {kS8, 32, 122, 101, 218, 0},  // kEffect.kEffectTitle2
    /* 219 */ {kS8, 32, 122, 118, 219, 0},  // kEffect.kEffectTitle3
    /* 220 */ {kS8, 32, 122, 101, 220, 0},  // kEffect.kEffectTitle4
    /* 221 */ {kS8, 32, 122, 114, 221, 0},  // kEffect.kEffectTitle5
    /* 222 */ {kS8, 32, 122, 98, 222, 0},  // kEffect.kEffectTitle6
    /* 223 */ {kS8, 32, 122, 32, 223, 0},  // kEffect.kEffectTitle7
    /* 224 */ {kS8, 32, 122, 72, 224, 0},  // kEffect.kEffectTitle8
    /* 225 */ {kS8, 32, 122, 97, 225, 0},  // kEffect.kEffectTitle9
    /* 226 */ {kS8, 32, 122, 108, 226, 0},  // kEffect.kEffectTitle10
    /* 227 */ {kS8, 32, 122, 108, 227, 0},  // kEffect.kEffectTitle11
    /* 228 */ {kS8, 32, 122, 32, 228, 0},  // kEffect.kEffectTitle12
    /* 229 */ {kS8, 32, 122, 32, 229, 0},  // kEffect.kEffectTitle13
    /* 230 */ {kS8, 32, 122, 32, 230, 0},  // kEffect.kEffectTitle14
    /* 231 */ {kS8, 32, 122, 32, 231, 0},  // kEffect.kEffectTitle15
    /* 232 */ {kS8, 32, 122, 32, 232, 0},  // kEffect.kEffectTitle16
    /* 233 */ {kU16, 0, 16383, 0, 233, 0},  // kEffect.kEffectParam1…kEffectParam32 (32)
    /* 234 */ {kU8, 0, 100, 100, 234, 0},  // kEffect.kEffectMix
    /* 235 */ {kU8, 0, 67, 0, 235, 0},  // kEffect.kEffectType
    /* 236 */ {kU16, 25, 300, 120, 236, 0},  // kEffect.kEffectBPM
    /* 237 */ {kU8, 0, 255, 0, 237, 0},  // kEffect.kEffectMode, kEffect.kEffectReserved
    /* 238 */ {kB, 0, 1, 0, 238, 0},  // kEffect.kEffectBypass
    /* 239 */ {kU8, 0, 1, 0, 239, 0},  // kEffect.kEffectUtility
    /* 240 */ {kU8, 0, 255, 0, 240, 0},  // kPlugin.kPluginMakerID…kPluginReserved (4)
    /* 241 */ {kU8, 0, 1, 0, 241, 0},  // kPlugin.kPluginTarget
    /* 242 */ {kU8, 0, 7, 0, 242, 0},  // kPlugin.kPluginBank
    /* 243 */ {kS16, -32768, 32767, 0, 243, 0},  // kPlugin.kPluginKnobData1…kPluginKnobData32 (32)
    /* 244 */ {kU8, 0, 255, 0, 244, 0},  // kOstral.kOstralPort…kHADevice (10)
    /* 245 */ {kB, 0, 1, 0, 245, 0},  // kOstral.kOstralPhantom1…kOstralHPFOn8 (16)
    /* 246 */ {kS16, -32768, 32767, 0, 246, 0},  // kOstral.kOstralGain1…kOstralGain8 (8)
    /* 247 */ {kB, 0, 1, 0, 247, 0},  // kRemote.kRemoteChannelOn1…kRemoteChannelOn24 (24)
    /* 248 */ {kU8, 0, 255, 0, 248, 0},  // kRemote.kRemoteFader1…kRemoteBank (50)
    /* 249 */ {kU16, 0, 1023, 0, 249, 0},  // kInFaderGrpMaster.kFader
    /* 250 */ {kU16, 0, 300, 0, 250, 0},  // kInFaderGrpMaster.kFadeTime
    /* 251 */ {kB, 0, 1, 0, 251, 0},  // kInFaderGrpMaster.kMasterOn
    /* 252 */ {kB, 0, 1, 0, 252, 0},  // kInMuteGrpMaster.kMasterMute
    /* 253 */ {kU16, 0, 1023, 0, 253, 0},  // kOutFaderGrpMaster.kFader
    /* 254 */ {kU16, 0, 300, 0, 254, 0},  // kOutFaderGrpMaster.kFadeTime
    /* 255 */ {kB, 0, 1, 0, 255, 0},  // kOutFaderGrpMaster.kMasterOn
    /* 256 */ {kB, 0, 1, 0, 256, 0},  // kOutMuteGrpMaster.kMasterMute
    /* 257 */ {kU8, 0, 255, 0, 257, 0},  // kAuxSendPrePoint.kPrePoint
    /* 258 */ {kB, 0, 1, 0, 258, 0},  // kSceneRecallSafeRemote.kRecallSafeIndex
    /* 259 */ {kB, 0, 1, 0, 259, 0},  // kSceneRecallSafePlugIn.kRecallSafeIndex
    /* 260 */ {kB, 0, 1, 0, 260, 0},  // kSceneRecallSafeOstral.kRecallSafeIndex
    /* 261 */ {kB, 0, 1, 0, 261, 0},  // kSceneRecallSafeInMasterFader.kRecallSafeIndex
    /* 262 */ {kB, 0, 1, 0, 262, 0},  // kSceneRecallSafeInMasterMute.kRecallSafeIndex
    /* 263 */ {kB, 0, 1, 0, 263, 0},  // kSceneRecallSafeOutMasterFader.kRecallSafeIndex
    /* 264 */ {kB, 0, 1, 0, 264, 0},  // kSceneRecallSafeOutMasterMute.kRecallSafeIndex
    /* 265 */ {kU8, 0, 255, 0, 265, 0},  // kSceneReserved.kSceneReservedIndex
    /* 266 */ {kU16, 0, 65535, 0, 266, 0},  // kSceneCheckSum.kSceneCheckSumIndex
    /* 267 */ {kU16, 0, 65535, 0, 267, 0},  // kChannelInput.kChannelIn
    /* 268 */ {kU16, 0, 65535, 0, 268, 0},  // kChannelInsertInput.kChannelInsert
    /* 269 */ {kU16, 0, 65535, 0, 269, 0},  // kEffectInput.kEffectIn1…kEffectIn8 (8)
    /* 270 */ {kS8, 32, 122, 32, 270, 0},  // kInputChannelName.kChannelNameShort1…kChannelNameShort4 (4)
    /* 271 */ {kS8, 0, 127, 32, 271, 0},  // kInputChannelName.kChannelNameLong1…kChannelNameLong16 (16)
    /* 272 */ {kU16, 0, 65535, 0, 272, 0},  // kSlotOutput.kSlotOut1…kSlotOut16 (16)
    /* 273 */ {kU16, 0, 65535, 0, 273, 0},  // kOmniOutput.kOmniOut
    /* 274 */ {kU16, 0, 65535, 0, 274, 0},  // kBusInsertInput.kBusInsertIn
    /* 275 */ {kU16, 0, 65535, 0, 275, 0},  // kAUXInsertInput.kAUXInsertIn
    /* 276 */ {kU16, 0, 65535, 0, 276, 0},  // kMatrixInsertInput.kMatrixInsertIn
    /* 277 */ {kU16, 0, 65535, 0, 277, 0},  // kStereoInsertInput.kStereoInsertIn
    /* 278 */ {kU16, 0, 65535, 0, 278, 0},  // kDirectOut.kDirectOutIndex
    /* 279 */ {kU16, 0, 65535, 0, 279, 0},  // kDigital2trOut.kDigital2trOutIndex
    /* 280 */ {kU16, 0, 65535, 0, 280, 0},  // kStereoOut.kStereoOutIndex
    /* 281 */ {kU16, 0, 65535, 0, 281, 0},  // kGEQInsertion.kGEQInsert
    /* 282 */ {kS8, 32, 122, 32, 282, 0},  // kBusModuleName.kBusModuleNameShort1…kBusModuleNameShort4 (4)
    /* 283 */ {kS8, 0, 127, 32, 283, 0},  // kBusModuleName.kBusModuleNameLong1…kBusModuleNameLong16 (16)
    /* 284 */ {kS8, 32, 122, 32, 284, 0},  // kAUXModuleName.kAUXModuleNameShort1…kAUXModuleNameShort4 (4)
    /* 285 */ {kS8, 0, 127, 32, 285, 0},  // kAUXModuleName.kAUXModuleNameLong1…kAUXModuleNameLong16 (16)
    /* 286 */ {kS8, 32, 122, 32, 286, 0},  // kMatrixModuleName.kMatrixModuleNameShort1…kMatrixModuleNameShort4 (4)
    /* 287 */ {kS8, 0, 127, 32, 287, 0},  // kMatrixModuleName.kMatrixModuleNameLong1…kMatrixModuleNameLong16 (16)
    /* 288 */ {kS8, 32, 122, 32, 288, 0},  // kStereoOutModuleName.kStOutModuleNameShort1…kStOutModuleNameShort4 (4)
    /* 289 */ {kS8, 0, 127, 32, 289, 0},  // kStereoOutModuleName.kStOutModuleNameLong1…kStOutModuleNameLong16 (16)
    /* 290 */ {kU16, 0, 65535, 0, 290, 0},  // kBusCascadeInput.kBusCascadeIn
    /* 291 */ {kU16, 0, 65535, 0, 291, 0},  // kAUXCascadeInput.kBusCascadeIn
    /* 292 */ {kU16, 0, 65535, 0, 292, 0},  // kStereoCascadeInput.kBusCascadeIn
    /* 293 */ {kU16, 0, 65535, 0, 293, 0},  // kSoloCascadeInput.kBusCascadeIn
    /* 294 */ {kS8, 32, 122, 32, 294, 0},  // kStereoInChannelName.kChannelNameShort1…kChannelNameShort4 (4)
    /* 295 */ {kS8, 0, 127, 32, 295, 0},  // kStereoInChannelName.kChannelNameLong1…kChannelNameLong16 (16)
    /* 296 */ {kB, 0, 1, 0, 296, 0},  // kSetupPreference.kPreference
    /* 297 */ {kU8, 0, 255, 0, 297, 0},  // kSetupDelayFunc.kDelayFuncUnit, kSetupDelayFunc.kDelayFuncNote
    /* 298 */ {kU16, 0, 65535, 0, 298, 0},  // kSetupDelayFunc.kDelayFuncTempo
    /* 299 */ {kU16, 0, 65535, 0, 299, 0},  // kSetupGPIFunc.kGPIFunc
    /* 300 */ {kU8, 0, 255, 0, 300, 0},  // kSetupGPIFunc.kGPILogic
    /* 301 */ {kU8, 0, 255, 0, 301, 0},  // kSetupEncoderFunc.kEncoderFunc
    /* 302 */ {kU8, 0, 255, 0, 302, 0},  // kSetupUserDefine.kUserDefineBankCh1…kUserDefineBankMem16 (32)
    /* 303 */ {kS8, 32, 122, 32, 303, 0},  // kSetupUserDefine.kUserDefineBankName1…kUserDefineBankName16 (16)
    /* 304 */ {kU8, 0, 255, 0, 304, 0},  // kSetupUserDefineBank.kUserDefineBankSel
    /* 305 */ {kU8, 0, 255, 0, 305, 0},  // kSetupOstral.kSetupOstralPort
    /* 306 */ {kB, 0, 1, 0, 306, 0},  // kSetupOstral.kSetupOstralPhantom1…kSetupOstralPortValidity (9)
    /* 307 */ {kB, 0, 1, 0, 307, 0},  // kSetupRemoteFunc.kRemoteFunction
    /* 308 */ {kB, 0, 1, 0, 308, 0},  // kSetupTalkback.kTalkbackADOn, kSetupTalkback.kTalkbackNeverLatch
    /* 309 */ {kU8, 0, 255, 0, 309, 0},  // kSetupTalkback.kTalkbackADCh
    /* 310 */ {kS8, -128, 127, 0, 310, 0},  // kSetupTalkback.kTalkbackDimmLevel
    /* 311 */ {kB, 0, 1, 0, 311, 0},  // kSetupTalkbackSlot.kTalkbackSlot1…kTalkbackSlot16 (16)
    /* 312 */ {kB, 0, 1, 0, 312, 0},  // kSetupTalkbackOmni.kTalkbackOmni1…kTalkbackOmni16 (16)
    /* 313 */ {kU8, 0, 255, 0, 313, 0},  // kSetupMeterSetup.kMeterSetupInpPoint…kMeterSetupModeMaster (5)
    /* 314 */ {kB, 0, 1, 0, 314, 0},  // kSetupMeterSetup.kMeterSetupCRMeterMB…kMeterSetupPeakHold (4)
    /* 315 */ {kU8, 0, 255, 0, 315, 0},  // kSetupMachineControl.kMachineLocTime1Hour…kMachineRollBackBeat (50)
    /* 316 */ {kS32, 0, 786431, 0, 316, 0},  // kSetupMachineControl.kMachineLocClock1…kMachineRtzClock (11)
    /* 317 */ {kU8, 0, 255, 0, 317, 0},  // kAutomixCopyBank.kCopyBankNo
    /* 318 */ {kS32, -2147483648, 2147483647, 0, 318, 0},  // kAutomixCopyBank.kCopyBankInTime1…kCopyBankOutClock8 (32)
    /* 319 */ {kU8, 0, 255, 0, 319, 0},  // kAutomixEditBank.kEditBankNo…kEditBankTime8Frame (33)
    /* 320 */ {kS32, -2147483648, 2147483647, 0, 320, 0},  // kAutomixEditBank.kEditBankClock1…kEditBankClock8 (8)
    /* 321 */ {kB, 0, 1, 0, 321, 0},  // kSetupArmingGroup.kArmingGrouptr1…kArmingGrouptr24 (24)
    /* 322 */ {kU8, 1, 1, 1, 322, 0},  // kSetupMachineConfig.kMachineConfigType
    /* 323 */ {kU8, 0, 255, 0, 323, 0},  // kSetupMachineConfig.kMachineConfigID, kSetupMachineConfig.kMachineConfigMaxTrack
    /* 324 */ {kB, 0, 1, 0, 324, 0},  // kSetupMachineConfig.kMachineConfigTransport, kSetupMachineConfig.kMachineConfigChase, kSetupMachineConfig.kMachineConfigMTR
    /* 325 */ {kU8, 0, 3, 0, 325, 0},  // kSetupMachineConfig.kMachineConfigPortTerminal
    /* 326 */ {kU8, 0, 7, 0, 326, 0},  // kSetupMachineConfig.kMachineConfigPortPortNum
    /* 327 */ {kU8, 0, 255, 0, 327, 0},  // kSetupTrackConfig.kTrackConfigMachine, kSetupTrackConfig.kTrackConfigTrack
    /* 328 */ {kU8, 0, 255, 0, 328, 0},  // kSetupMasterConfig.kMasterConfigMachine, kSetupMasterConfig.kMasterConfigTrack
    /* 329 */ {kU8, 0, 4, 0, 329, 0},  // kSetupPluginUDTPort.kPluginPortTerminal
    /* 330 */ {kU8, 0, 7, 0, 330, 0},  // kSetupPluginUDTPort.kPluginPortPortNum
    /* 331 */ {kU8, 0, 1, 0, 331, 0},  // kSetupPluginUDTPort.kPluginPortTarget
    /* 332 */ {kB, 0, 1, 0, 332, 0},  // kSetupPluginUDTPort.kPluginLearn, kSetupPluginUDTPort.kPluginRemoteEnable
    /* 333 */ {kU8, 0, 255, 0, 333, 0},  // kSetupPluginUDTPort.kPluginRemoteBank
    /* 334 */ {kS8, 32, 122, 32, 334, 0},  // kSetupPluginUDFTitle.kPluginTitle1…kPluginTitle16 (16)
    /* 335 */ {kS8, 32, 122, 32, 335, 0},  // kSetupPluginUDFKnob.kPluginKnobName1…kPluginKnobName16 (16)
    /* 336 */ {kS16, -32768, 32767, 0, 336, 0},  // kSetupPluginUDFKnob.kPluginKnobMin, kSetupPluginUDFKnob.kPluginKnobMax
    /* 337 */ {kU16, 0, 65535, 0, 337, 0},  // kSetupPluginUDFKnob.kPluginKnobDataForm1…kPluginKnobDataForm16 (16)
    /* 338 */ {kU8, 0, 255, 0, 338, 0},  // kSetupPluginUDFKnob.kPluginKnobValForm
    /* 339 */ {kU8, 0, 6, 1, 339, 0},  // kSetupRemote.kSetupRemoteTarget
    /* 340 */ {kU8, 0, 3, 0, 340, 0},  // kSetupRemote.kSetupRemoteBank, kSetupRemote.kSetupRemoteTerminal
    /* 341 */ {kB, 0, 1, 0, 341, 0},  // kSetupRemote.kSetupRemoteSwLatch…kSetupRemoteEncLearn (5)
    /* 342 */ {kU8, 0, 7, 0, 342, 0},  // kSetupRemote.kSetupRemotePortNum
    /* 343 */ {kS8, 32, 122, 32, 343, 0},  // kSetupRemoteUDFBank.kRemoteUDFBTitle1…kRemoteUDFBTitle16 (16)
    /* 344 */ {kB, 0, 1, 0, 344, 0},  // kSetupRemoteUDFBank.kRemoteSwOnLatch
    /* 345 */ {kS8, 32, 122, 32, 345, 0},  // kSetupRemoteUDFBCName.kRemoteCNameShort1…kRemoteCNameLong16 (20)
    /* 346 */ {kU16, 0, 65535, 0, 346, 0},  // kSetupRemoteUDFBDForm.kRemoteDFormOnFormat1…kRemoteDFormEncFormat16 (48)
    /* 347 */ {kU8, 0, 1, 0, 347, 0},  // kSetupRemoteFreeChAss.kRemoteFreeChAssign1, kSetupRemoteFreeChAss.kRemoteFreeChAssign2
    /* 348 */ {kU8, 0, 255, 0, 348, 0},  // kSetupRemoteFreeChAss.kRemoteFreeChAssign3…kRemoteFreeChAssign24 (22)
    /* 349 */ {kS8, 32, 122, 32, 349, 0},  // kSetupPortNameAD.kNameADShort1…kNameADLong16 (20)
    /* 350 */ {kS8, 32, 122, 32, 350, 0},  // kSetupPortNameSlotIn.kNameSlotInShort1…kNameSlotInLong16 (20)
    /* 351 */ {kS8, 32, 122, 32, 351, 0},  // kSetupPortNameD2TrIn.kNameD2TrInShort1…kNameD2TrInLong16 (20)
    /* 352 */ {kS8, 32, 122, 32, 352, 0},  // kSetupPortNameA2Tr.kNameA2TrShort1…kNameA2TrLong16 (20)
    /* 353 */ {kS8, 32, 122, 32, 353, 0},  // kSetupPortNameSlotOut.kNameSlotOutShort1…kNameSlotOutLong16 (20)
    /* 354 */ {kS8, 32, 122, 32, 354, 0},  // kSetupPortNameOmniOut.kNameOmniOutShort1…kNameOmniOutLong16 (20)
    /* 355 */ {kS8, 32, 122, 32, 355, 0},  // kSetupPortNameD2TrOut.kNameD2TrOutShort1…kNameD2TrOutLong16 (20)
    /* 356 */ {kU8, 0, 20, 1, 356, 0},  // kSetupDIOParam.kDIOWcMaster
    /* 357 */ {kB, 0, 1, 0, 357, 0},  // kSetupDIOParam.kDIOSRC2TrD1In…kDIOSL6SRC78Bt (33)
    /* 358 */ {kU8, 0, 2, 0, 358, 0},  // kSetupDIOParam.kDIOHighFsFormInSL1…kDIOHighFsFormOutSL6 (12)
    /* 359 */ {kU8, 0, 255, 0, 359, 0},  // kSetupDIOParam.kDIOSL1SRC12Fs…kDIOSL6SRC78Fs (24)
    /* 360 */ {kU8, 0, 255, 0, 360, 0},  // kSetupDIODitherSlot.kDitherBit0102…kDitherBit1516 (8)
    /* 361 */ {kU8, 0, 255, 0, 361, 0},  // kSetupDIODitherD2Tr.kDitherTr1, kSetupDIODitherD2Tr.kDitherTr2, kSetupDIODitherD2Tr.kDitherTr3
    /* 362 */ {kB, 0, 1, 0, 362, 0},  // kSetupDIOCascade.kDIOCascadeBus1…kDIOCascadeMaster (25)
    /* 363 */ {kU8, 0, 255, 0, 363, 0},  // kSetupDIOCascade.kDIOCascadeAttBus1…kDIOCascadeAttStereo (22)
    /* 364 */ {kU8, 0, 255, 0, 364, 0},  // kSetupDIOTASCAM.kDIOTASCAM
    /* 365 */ {kB, 0, 1, 0, 365, 0},  // kSoloSafeInput.kSoloSafeInputIndex
    /* 366 */ {kB, 0, 1, 0, 366, 0},  // kSoloSafeBus.kSoloSafeBusIndex
    /* 367 */ {kB, 0, 1, 0, 367, 0},  // kSoloSafeAUX.kSoloSafeAUXIndex
    /* 368 */ {kB, 0, 1, 0, 368, 0},  // kSoloSafeMatrix.kSoloSafeMatrixIndex
    /* 369 */ {kB, 0, 1, 0, 369, 0},  // kSoloSafeStereo.kSoloSafeStereoIndex
    /* 370 */ {kB, 0, 1, 1, 370, 0},  // kSetupSolo.kSoloSolo
    /* 371 */ {kB, 0, 1, 0, 371, 0},  // kSetupSolo.kSoloSel…kSoloFaderRelease (6)
    /* 372 */ {kU8, 0, 255, 0, 372, 0},  // kSetupSolo.kSoloDimmLevel
    /* 373 */ {kS8, -128, 127, 0, 373, 0},  // kSetupSolo.kSoloSoloLevel
    /* 374 */ {kB, 0, 0, 0, 374, 0},  // kSetupSolo.kSoloAUXLink
    /* 375 */ {kB, 0, 1, 0, 375, 0},  // kSetupSoloChOn.kSoloChOn, kSetupSoloChOn.kSoloChSafe, kSetupSoloChOn.kSoloChTotalOn
    /* 376 */ {kB, 0, 1, 0, 376, 0},  // kSetupSoloMasterOn.kSoloMasterOn, kSetupSoloMasterOn.kSoloMasterOnBK, kSetupSoloMasterOn.kSoloMasterTotalOn
    /* 377 */ {kU8, 0, 255, 0, 377, 0},  // kSetupSurrMonitor.kMonitorMatrix…kBassManageHPF3 (10)
    /* 378 */ {kS8, -128, 127, 0, 378, 0},  // kSetupSurrMonitor.kMonitorMatrix1ATT1…kBassManageATT2 (30)
    /* 379 */ {kB, 0, 1, 0, 379, 0},  // kSetupSurrMonitor.kBassManageOn…kSnapToSPL85 (10)
    /* 380 */ {kB, 0, 1, 0, 380, 0},  // kSetupSurrMoniAssign.kMonitorAssign1, kSetupSurrMoniAssign.kMonitorAssign2
    /* 381 */ {kS16, -32768, 32767, 0, 381, 0},  // kSetupSurrMoniBus.kSurrMonitorAtt
    /* 382 */ {kU16, 0, 65535, 0, 382, 0},  // kSetupSurrMoniBus.kSurrMonitorDly
    /* 383 */ {kB, 0, 1, 0, 383, 0},  // kSetupSurrMoniBus.kMonitorBusOn…kSpeakerOscBusBK (4)
    /* 384 */ {kU8, 0, 255, 0, 384, 0},  // kSetupSurrMonitorPatch.kSurrMonitorPatchCh1…kSurr61MonitorPatchCh8 (32)
    /* 385 */ {kS8, -128, 127, 0, 385, 0},  // kSetupSurrMonitorPatch.kSurrMonitorAttInput
    /* 386 */ {kB, 0, 1, 0, 386, 0},  // kMuteSafeInput.kMuteSafeInputIndex
    /* 387 */ {kB, 0, 1, 0, 387, 0},  // kMuteSafeBus.kMuteSafeBusIndex
    /* 388 */ {kB, 0, 1, 0, 388, 0},  // kMuteSafeAUX.kMuteSafeAUXIndex
    /* 389 */ {kB, 0, 1, 0, 389, 0},  // kMuteSafeMatrix.kMuteSafeMatrixIndex
    /* 390 */ {kB, 0, 1, 0, 390, 0},  // kMuteSafeStereo.kMuteSafeStereoIndex
    /* 391 */ {kU8, 0, 255, 0, 391, 0},  // kSetupAutomixSetup.kAutomixTimRef…kAutomixInsertTimeLink (10)
    /* 392 */ {kB, 0, 1, 0, 392, 0},  // kSetupAutomixSetup.kAutomixMotorOff…kAutomixSurr (14)
    /* 393 */ {kU16, 0, 65535, 0, 393, 0},  // kSetupAutomixSetup.kAutomixTimReturn
    /* 394 */ {kS32, -2147483648, 2147483647, 0, 394, 0},  // kSetupAutomixSetup.kAutomixGen, kSetupAutomixSetup.kAutomixOffset
    /* 395 */ {kB, 0, 1, 0, 395, 0},  // kAutomixEditInput.kEditInput
    /* 396 */ {kB, 0, 1, 0, 396, 0},  // kAutomixEditBus.kEditBus
    /* 397 */ {kB, 0, 1, 0, 397, 0},  // kAutomixEditAUX.kEditAUX
    /* 398 */ {kB, 0, 1, 0, 398, 0},  // kAutomixEditMatrix.kEditMatrix
    /* 399 */ {kB, 0, 1, 0, 399, 0},  // kAutomixEditStereo.kEditStereo
    /* 400 */ {kB, 0, 1, 0, 400, 0},  // kAutomixEditEffect.kEditEff
    /* 401 */ {kB, 0, 1, 0, 401, 0},  // kAutomixEditPlugIn.kEditPlug
    /* 402 */ {kB, 0, 1, 0, 402, 0},  // kAutomixEditRemote.kEditRemo
    /* 403 */ {kB, 0, 1, 0, 403, 0},  // kAutomixEditParameter.kEditFader…kEditEffLib8 (56)
    /* 404 */ {kS32, -2147483648, 2147483647, 0, 404, 0},  // kAutomixEdit.kEditInTime, kAutomixEdit.kEditOutTime, kAutomixEdit.kEditCpToTime
    /* 405 */ {kU8, 0, 255, 0, 405, 0},  // kAutomixEdit.kEditTrim…kEditEQType (7)
    /* 406 */ {kS16, -32768, 32767, 0, 406, 0},  // kAutomixEdit.kEditTrimIn, kAutomixEdit.kEditTrimOut
    /* 407 */ {kB, 0, 1, 0, 407, 0},  // kAutomixEdit.kEditStatus, kAutomixEdit.kEditSelectedCh
    /* 408 */ {kB, 0, 1, 0, 408, 0},  // kAutomixSafeInput.kSafeInput
    /* 409 */ {kB, 0, 1, 0, 409, 0},  // kAutomixSafeBus.kSafeBus
    /* 410 */ {kB, 0, 1, 0, 410, 0},  // kAutomixSafeAUX.kSafeAUX
    /* 411 */ {kB, 0, 1, 0, 411, 0},  // kAutomixSafeMatrix.kSafeMatrix
    /* 412 */ {kB, 0, 1, 0, 412, 0},  // kAutomixSafeStereo.kSafeStereo
    /* 413 */ {kB, 0, 1, 0, 413, 0},  // kAutomixSafeEffect.kSafeEffect
    /* 414 */ {kB, 0, 1, 0, 414, 0},  // kAutomixSafePlugIn.kSafePlugIn
    /* 415 */ {kB, 0, 1, 0, 415, 0},  // kAutomixSafeRemote.kSafeRemote
    /* 416 */ {kB, 0, 1, 1, 416, 0},  // kSetupNameAutoCopy.kNameInputAutoCopy…kChNameOutputAutoCopy (4)
    /* 417 */ {kU8, 0, 255, 0, 417, 0},  // kSetupToHostSerial.kToHostSerial
    /* 418 */ {kU8, 0, 3, 0, 418, 0},  // kSetupMIDIRx.kMIDIRxTerminal
    /* 419 */ {kU8, 0, 7, 0, 419, 0},  // kSetupMIDIRx.kMIDIRxPortNum
    /* 420 */ {kU8, 0, 15, 0, 420, 0},  // kSetupMIDIRx.kMIDIRxMidiCh
    /* 421 */ {kU8, 0, 3, 0, 421, 0},  // kSetupMIDITx.kMIDITxTerminal
    /* 422 */ {kU8, 0, 7, 0, 422, 0},  // kSetupMIDITx.kMIDITxPortNum
    /* 423 */ {kU8, 0, 15, 0, 423, 0},  // kSetupMIDITx.kMIDITxMidiCh
    /* 424 */ {kU8, 0, 255, 0, 424, 0},  // kSetupMIDIThruPort.kMIDIThruTerminal, kSetupMIDIThruPort.kMIDIThruPortNum
    /* 425 */ {kU8, 0, 3, 0, 425, 0},  // kSetupProToolsPort.kMIDIProToolsTerminal
    /* 426 */ {kU8, 0, 6, 0, 426, 0},  // kSetupProToolsPort.kMIDIProToolsPortNum
    /* 427 */ {kU8, 0, 255, 0, 427, 0},  // kSetupQuorvelPort.kMIDIQuorvelTerminal, kSetupQuorvelPort.kMIDIQuorvelPortNum, kSetupQuorvelPort.kMIDIQuorvelID
    /* 428 */ {kU8, 0, 7, 1, 428, 0},  // kSetupTimeReference.kTimeReference
    /* 429 */ {kU8, 0, 7, 0, 429, 0},  // kSetupTimeReference.kTimeRefUSBPortNum, kSetupTimeReference.kTimeRefSerialPortNum, kSetupTimeReference.kTimeRefSlotPortNum
    /* 430 */ {kU8, 0, 5, 0, 430, 0},  // kSetupTimeReference.kTimeRefFrames
    /* 431 */ {kU16, 0, 65535, 0, 431, 0},  // kSetupTimeSignature.kTimeSignatureBar
    /* 432 */ {kU8, 0, 255, 0, 432, 0},  // kSetupTimeSignature.kTimeSignatureTime
    /* 433 */ {kB, 0, 1, 0, 433, 0},  // kSetupMIDITxEnable.kTxEnablePgmChange…kTxEnableOthers (6)
    /* 434 */ {kU8, 0, 255, 0, 434, 0},  // kSetupMIDITxEnable.kTxBulkInterval
    /* 435 */ {kB, 0, 1, 0, 435, 0},  // kSetupMIDIRxEnable.kRxEnablePgmChange…kRxEnableOthers (6)
    /* 436 */ {kB, 0, 1, 0, 436, 0},  // kSetupMIDIOmniEnable.kOmniEnablePgmChange…kOmniEnableOthers (6)
    /* 437 */ {kB, 0, 1, 0, 437, 0},  // kSetupMIDIEchoEnable.kEchoEnablePgmChange…kEchoEnableOthers (6)
    /* 438 */ {kB, 0, 1, 0, 438, 0},  // kSetupMIDIControl.kMIDIControlMode
    /* 439 */ {kU8, 0, 100, 0, 439, 0},  // kSetupPGMChangeTable.kPGMChangeTable
    /* 440 */ {kU8, 0, 255, 0, 440, 0},  // kSetupCntrlChangeTable.kCntrlChangeTable0_1…kCntrlChangeTableF_3 (48)
    /* 441 */ {kU8, 0, 3, 0, 441, 0},  // kSetupSurrBusAssign.kSurr31BusAssign
    /* 442 */ {kU8, 0, 5, 0, 442, 0},  // kSetupSurrBusAssign.kSurr51BusAssign
    /* 443 */ {kU8, 0, 6, 0, 443, 0},  // kSetupSurrBusAssign.kSurr61BusAssign
    /* 444 */ {kU16, 0, 65535, 0, 444, 0},  // kSetupGPIInFunc.kGPIFunc
    /* 445 */ {kU8, 0, 255, 0, 445, 0},  // kSetupGPIInFunc.kGPILogic
    /* 446 */ {kB, 0, 1, 0, 446, 0},  // kSetupMIDISetup.kFaderResolution
    /* 447 */ {kU16, 0, 136, 0, 447, 0},  // kUserAssignableLayer.kAssignedChannel1…kAssignedChannel16 (16)
    /* 448 */ {kU8, 0, 255, 0, 448, 0},  // kSetupUserAssignLayer.kSetupUserAssignBank
    /* 449 */ {kU8, 0, 255, 0, 449, 0},  // kSetupMIDICasLink.kMIDICasLinkTerminal, kSetupMIDICasLink.kMIDICasLinkPort
    /* 450 */ {kB, 0, 1, 0, 450, 0},  // kSetupSurrLRtoSTOut.kSurrLRtoST
    /* 451 */ {kS8, -128, 127, 0, 451, 0},  // kOutPortAttLevel.kOutPortLevel
    /* 452 */ {kB, 0, 1, 0, 452, 0},  // kGlobalRecallSafeIn.kRecallSafeIndex
    /* 453 */ {kB, 0, 1, 0, 453, 0},  // kGlobalRecallSafeBus.kRecallSafeIndex
    /* 454 */ {kB, 0, 1, 0, 454, 0},  // kGlobalRecallSafeAUX.kRecallSafeIndex
    /* 455 */ {kB, 0, 1, 0, 455, 0},  // kGlobalRecallSafeMatrix.kRecallSafeIndex
    /* 456 */ {kB, 0, 1, 0, 456, 0},  // kGlobalRecallSafeStereo.kRecallSafeIndex
    /* 457 */ {kB, 0, 1, 0, 457, 0},  // kGlobalRecallSafeEffect.kRecallSafeIndex
    /* 458 */ {kB, 0, 1, 0, 458, 0},  // kGlobalRecallSafeGEQ.kRecallSafeIndex
    /* 459 */ {kB, 0, 1, 0, 459, 0},  // kGlobalRecallSafeEnable.kRecallSafeEnable
    /* 460 */ {kB, 0, 1, 1, 460, 0},  // kGlobalRecallSafeEnable.kRecallSafeMode
    /* 461 */ {kS32, 0, 1023, 0, 461, 0},  // kGlobalRecallSafeEnable.kRecallSafeIndMode
    /* 462 */ {kU16, 0, 65535, 0, 462, 0},  // kGlobalInputFadeTime.kFadeTimeIndex
    /* 463 */ {kU16, 0, 65535, 0, 463, 0},  // kGlobalBusFadeTime.kFadeTimeIndex
    /* 464 */ {kU16, 0, 65535, 0, 464, 0},  // kGlobalAUXFadeTime.kFadeTimeIndex
    /* 465 */ {kU16, 0, 65535, 0, 465, 0},  // kGlobalMatrixFadeTime.kFadeTimeIndex
    /* 466 */ {kU16, 0, 65535, 0, 466, 0},  // kGlobalStereoFadeTime.kFadeTimeIndex
    /* 467 */ {kU16, 0, 65535, 0, 467, 0},  // kGlobalInGroupFadeTime.kFadeTimeIndex
    /* 468 */ {kU16, 0, 65535, 0, 468, 0},  // kGlobalOutGroupFadeTime.kFadeTimeIndex
    /* 469 */ {kB, 0, 1, 0, 469, 0},  // kAutomixEditInputGroup.kEditGroup
    /* 470 */ {kB, 0, 1, 0, 470, 0},  // kAutomixEditOutputGroup.kEditGroup
    /* 471 */ {kB, 0, 1, 0, 471, 0},  // kAutomixSafeInputGroup.kSafeGroup
    /* 472 */ {kB, 0, 1, 0, 472, 0},  // kAutomixSafeOutputGroup.kSafeGroup
    /* 473 */ {kB, 0, 1, 0, 473, 0},  // kSetupGroupSoloChOn.kSoloChOn
    /* 474 */ {kB, 0, 1, 0, 474, 0},  // kSetupGroupSoloMasterOn.kSoloMasterOn, kSetupGroupSoloMasterOn.kSoloMasterOnBK
    /* 475 */ {kB, 0, 1, 0, 475, 0},  // kGlobalRecallSafeRemote.kRecallSafeIndex
    /* 476 */ {kB, 0, 1, 0, 476, 0},  // kGlobalRecallSafePlugIn.kRecallSafeIndex
    /* 477 */ {kB, 0, 1, 0, 477, 0},  // kGlobalRecallSafeOstral.kRecallSafeIndex
    /* 478 */ {kB, 0, 1, 0, 478, 0},  // kGlobalRecallSafeInMasterFader.kRecallSafeIndex
    /* 479 */ {kB, 0, 1, 0, 479, 0},  // kGlobalRecallSafeInMasterMute.kRecallSafeIndex
    /* 480 */ {kB, 0, 1, 0, 480, 0},  // kGlobalRecallSafeOutMasterFader.kRecallSafeIndex
    /* 481 */ {kB, 0, 1, 0, 481, 0},  // kGlobalRecallSafeOutMasterMute.kRecallSafeIndex
    /* 482 */ {kS8, -128, 127, 0, 482, 0},  // kEsamSetup.kRecMachine
    /* 483 */ {kB, 0, 1, 0, 483, 0},  // kEsamSetup.kMotorOn, kEsamSetup.kAutoPreRead
    /* 484 */ {kU8, 0, 255, 0, 484, 0},  // kEsamSetup.kParity
    /* 485 */ {kS8, -128, 127, 0, 485, 0},  // kEsamMachine.kMachineAss
    /* 486 */ {kU16, 0, 65535, 0, 486, 0},  // kSetupCheckSum.kSetupCheckSumIndex
    /* 487 */ {kU8, 0, 28, 1, 487, 0},  // kBackupLCD.kLCDNo
    /* 488 */ {kU8, 0, 255, 0, 488, 0},  // kBackupLCD.kLCDLastNo…kLCDPageFlag (5)
    /* 489 */ {kU8, 0, 15, 0, 489, 0},  // kBackupLCDPage.kLCDPage
    /* 490 */ {kU16, 0, 65535, 0, 490, 0},  // kBackupLCDCursorPos.kLCDCp
    /* 491 */ {kU8, 0, 255, 0, 491, 0},  // kBackupGEQCursorPos.kCursorPosGEQ
    /* 492 */ {kU8, 0, 255, 0, 492, 0},  // kBackupEffectCursorPos.kCursorPosEffect
    /* 493 */ {kU8, 0, 255, 0, 493, 0},  // kBackupPluginCursorPos.kCursorPosPlugin
    /* 494 */ {kS8, -128, 127, 0, 494, 0},  // kBackupLCDHistory.kLCDCHistoryNo
    /* 495 */ {kU8, 0, 255, 0, 495, 0},  // kBackupLCDHistory.kLCDCHistoryPage
    /* 496 */ {kU8, 0, 255, 0, 496, 0},  // kBackupSurrLCDPage.kSurrLCDPage
    /* 497 */ {kU8, 0, 255, 0, 497, 0},  // kBackupKeySelect.kKeySelectEncMode…kKeySelectGrpFader (16)
    /* 498 */ {kB, 0, 1, 0, 498, 0},  // kBackupKeySelect.kKeySelectFaderMode…kKeySelectSelStIn4 (26)
    /* 499 */ {kU8, 0, 3, 0, 499, 0},  // kBackupKeySelect.kKeySelectLayer
    /* 500 */ {kU8, 0, 57, 0, 500, 0},  // kBackupKeySelect.kKeySelectSelCh
    /* 501 */ {kU8, 0, 100, 1, 501, 0},  // kBackupMemoryScene.kMemSceneNow, kBackupMemoryScene.kMemSceneLast
    /* 502 */ {kB, 0, 1, 0, 502, 0},  // kBackupMemoryScene.kMemSceneEditFlag, kBackupMemoryScene.kMemSceneUndoStatus
    /* 503 */ {kU8, 0, 255, 0, 503, 0},  // kBackupMemoryScene.kMemSceneUndoKind, kBackupMemoryScene.kMemSceneUndoNum
    /* 504 */ {kU8, 0, 255, 0, 504, 0},  // kBackupMemoryInPatch.kMemInPatchNow…kMemInPatchUndoNum (4)
    /* 505 */ {kB, 0, 1, 0, 505, 0},  // kBackupMemoryInPatch.kMemInPatchEditFlag, kBackupMemoryInPatch.kMemInPatchUndoStatus
    /* 506 */ {kU8, 0, 255, 0, 506, 0},  // kBackupMemoryOutPatch.kMemOutPatchNow…kMemOutPatchUndoNum (4)
    /* 507 */ {kB, 0, 1, 0, 507, 0},  // kBackupMemoryOutPatch.kMemOutPatchEditFlag, kBackupMemoryOutPatch.kMemOutPatchUndoStatus
    /* 508 */ {kU8, 0, 255, 0, 508, 0},  // kBackupMemoryChLibrary.kMemChLibNow…kMemChLibUndoNum (4)
    /* 509 */ {kB, 0, 1, 0, 509, 0},  // kBackupMemoryChLibrary.kMemChLibEditFlag, kBackupMemoryChLibrary.kMemChLibUndoStatus
    /* 510 */ {kU8, 0, 255, 0, 510, 0},  // kBackupMemoryEQLibrary.kMemEQLibNow…kMemEQLibUndoNum (4)
    /* 511 */ {kB, 0, 1, 0, 511, 0},  // kBackupMemoryEQLibrary.kMemEQLibEditFlag, kBackupMemoryEQLibrary.kMemEQLibUndoStatus
    /* 512 */ {kU8, 0, 255, 0, 512, 0},  // kBackupMemoryGtLibrary.kMemGtLibNow…kMemGtLibUndoNum (4)
    /* 513 */ {kB, 0, 1, 0, 513, 0},  // kBackupMemoryGtLibrary.kMemGtLibEditFlag, kBackupMemoryGtLibrary.kMemGtLibUndoStatus
    /* 514 */ {kU8, 0, 255, 0, 514, 0},  // kBackupMemoryCoLibrary.kMemCoLibNow…kMemCoLibUndoNum (4)
    /* 515 */ {kB, 0, 1, 0, 515, 0},  // kBackupMemoryCoLibrary.kMemCoLibEditFlag, kBackupMemoryCoLibrary.kMemCoLibUndoStatus
    /* 516 */ {kU8, 0, 255, 0, 516, 0},  // kBackupMemoryEfLibrary.kMemEfLibNow…kMemEfLibUndoNum (4)
    /* 517 */ {kB, 0, 1, 0, 517, 0},  // kBackupMemoryEfLibrary.kMemEfLibEditFlag, kBackupMemoryEfLibrary.kMemEfLibUndoStatus
    /* 518 */ {kU8, 0, 255, 0, 518, 0},  // kBackupMemoryGEQLibrary.kMemGEQLibNow…kMemGEQLibUndoNum (4)
    /* 519 */ {kB, 0, 1, 0, 519, 0},  // kBackupMemoryGEQLibrary.kMemGEQLibEditFlag, kBackupMemoryGEQLibrary.kMemGEQLibUndoStatus
    /* 520 */ {kU8, 0, 255, 0, 520, 0},  // kBackupMemoryB2SLibrary.kMemB2SLibNow…kMemB2SLibUndoNum (4)
    /* 521 */ {kB, 0, 1, 0, 521, 0},  // kBackupMemoryB2SLibrary.kMemB2SLibEditFlag, kBackupMemoryB2SLibrary.kMemB2SLibUndoStatus
    /* 522 */ {kU8, 0, 255, 0, 522, 0},  // kBackupMemoryMonLibrary.kMemMonLibNow…kMemMonLibUndoNum (4)
    /* 523 */ {kB, 0, 1, 0, 523, 0},  // kBackupMemoryMonLibrary.kMemMonLibEditFlag, kBackupMemoryMonLibrary.kMemMonLibUndoStatus
    /* 524 */ {kB, 0, 1, 1, 524, 0},  // kBackupMonitor.kMonitorStdStOut
    /* 525 */ {kB, 0, 1, 0, 525, 0},  // kBackupMonitor.kMonitorStdCr…kMonitorStdAUX12Bak (17)
    /* 526 */ {kU8, 0, 255, 0, 526, 0},  // kBackupMonitor.kMonitorAssign1L…kMonitorSelSurr (5)
    /* 527 */ {kU8, 0, 5, 0, 527, 0},  // kBackupMonitor.kMonitorCrMoni
    /* 528 */ {kS8, -128, 127, 0, 528, 0},  // kBackupMonitor.kMonitorCrDimLevel, kBackupMonitor.kMonitorTrimLevel
    /* 529 */ {kU8, 0, 127, 0, 529, 0},  // kBackupMonitor.kMonitorSurrLevel
    /* 530 */ {kB, 0, 1, 0, 530, 0},  // kBackupOscAsignAUX.kOscAsignAUX
    /* 531 */ {kB, 0, 1, 0, 531, 0},  // kBackupOscAsignMatrix.kOscAsignMatrix
    /* 532 */ {kB, 0, 1, 0, 532, 0},  // kBackupOscAsignBus.kOscAsignBus
    /* 533 */ {kB, 0, 1, 0, 533, 0},  // kBackupOscAsignStereo.kOscAsignStereo
    /* 534 */ {kB, 0, 1, 0, 534, 0},  // kBackupOscSetting.kOscSettingOn
    /* 535 */ {kU8, 0, 255, 0, 535, 0},  // kBackupOscSetting.kOscSettingForm
    /* 536 */ {kS8, -128, 127, 0, 536, 0},  // kBackupOscSetting.kOscSettingLevel
    /* 537 */ {kU8, 0, 255, 0, 537, 0},  // kBackupAutomix.kAutomixMem, kBackupAutomix.kAutomixChr
    /* 538 */ {kU8, 0, 255, 0, 538, 0},  // kBackupCascade.kCascadeID, kBackupCascade.kCascadeDelay, kBackupCascade.kCascadeOutDelay
    /* 539 */ {kB, 0, 1, 0, 539, 0},  // kBackupFadCalibFlag.kFadCalibFlag
    /* 540 */ {kU8, 0, 255, 0, 540, 0},  // kBackupFadCalibFdRank.kFadCalibFdRank
    /* 541 */ {kU8, 0, 255, 0, 541, 0},  // kBackupDIOSlot.kSlotCardID…kSlotCategory1516 (27)
    /* 542 */ {kB, 0, 1, 0, 542, 0},  // kBackupDIOSlot.kSlotEmphasis0102…kSlotChChoiceSw (41)
    /* 543 */ {kU8, 0, 255, 0, 543, 0},  // kBackupIntClock.kInternalStatus
    /* 544 */ {kU8, 0, 255, 0, 544, 0},  // kBackupWCIn.kWCInStatus
    /* 545 */ {kU8, 0, 255, 0, 545, 0},  // kBackupCascadeIn.kCascadeInStatus
    /* 546 */ {kU8, 0, 255, 1, 546, 0},  // kBackupD2TrIn.kD2TrInStatus
    /* 547 */ {kU8, 0, 255, 0, 547, 0},  // kBackupD2TrIn.kD2TrInFs…kD2TrInMeasuredFs (5)
    /* 548 */ {kB, 0, 1, 0, 548, 0},  // kBackupD2TrIn.kD2TrInEmphasisFlg, kBackupD2TrIn.kD2TrInCategoryFlg, kBackupD2TrIn.kD2TrInCopyFlg
    /* 549 */ {kU8, 0, 3, 0, 549, 0},  // kBackupCurrentFs.kCurrentFs
    /* 550 */ {kB, 0, 1, 0, 550, 0},  // kBackupCurrentFs.kLockStatus
    /* 551 */ {kU8, 0, 255, 0, 551, 0},  // kBackupBLUKCategory.kBLUKCategory…kUAssLayerBankSelection (15)
    /* 552 */ {kU16, 0, 65535, 0, 552, 0},  // kBackupBLUKCategory.kSceneSelection…kSurrMonLibSelection (5)
    /* 553 */ {kB, 0, 1, 0, 553, 0},  // kBackupTrackArm.kTrackArmTr1…kTrackArmTr32 (32)
    /* 554 */ {kB, 0, 1, 0, 554, 0},  // kBackupMachine.kMachineLocSwitch1…kMachineScrub (29)
    /* 555 */ {kB, 0, 1, 0, 555, 0},  // kBackupTrackMaster.kTrackMaster
    /* 556 */ {kB, 0, 1, 0, 556, 0},  // kBackupLocateMaster.kLocateMaster
    /* 557 */ {kB, 0, 1, 0, 557, 0},  // kHuiChannel.kHuiChannelTouch…kHuiChannelRecRdy (7)
    /* 558 */ {kU8, 0, 255, 0, 558, 0},  // kHuiChannel.kHuiChannelAuto
    /* 559 */ {kU16, 0, 65535, 0, 559, 0},  // kHuiChannel.kHuiChannelFader…kHuiChannelMeterR (4)
    /* 560 */ {kS8, -128, 127, 0, 560, 0},  // kHuiChannel.kHuiChannelName1…kHuiChannelName4 (4)
    /* 561 */ {kB, 0, 1, 0, 561, 0},  // kHuiPanel.kHuiCtrlClutch…kTrivoraTransRehearsal (137)
    /* 562 */ {kU8, 0, 255, 0, 562, 0},  // kHuiPanel.kHuiCursorMode, kHuiPanel.kHuiSelectMode, kHuiPanel.kHuiPrmWheelMode
    /* 563 */ {kS8, -128, 127, 0, 563, 0},  // kHuiDisplay.kHuiDispAssignName1…kTrivorPlugIn3Title6 (102)
    /* 564 */ {kU16, 0, 65535, 0, 564, 0},  // kHuiDisplay.kHuiDispDSPKnob1…kHuiDispDSPKnob4 (4)
    /* 565 */ {kU8, 0, 255, 0, 565, 0},  // kHuiDisplay.kHuiTimeCounter1…kHuiTimeCounter8 (8)
    /* 566 */ {kB, 0, 1, 0, 566, 0},  // kBackupEffect.kEffectMidiClkFlag…kEffectMeterPos (9)
    /* 567 */ {kU32, 0, kU32Max, 0, 567, 0},  // kBackupEffect.kEffectRecTimer
    /* 568 */ {kU8, 0, 255, 0, 568, 0},  // kBackupEffect.kEffectGRSelect…kEffectVUAdjust (4)
    /* 569 */ {kU16, 0, 65535, 0, 569, 0},  // kBackupEffect.kEffectTempoBasePrm1…kEffectTempoBaseBPM (33)
    /* 570 */ {kU8, 0, 255, 0, 570, 0},  // kBackupEffectKnobLine.kEffectKnobLine, kBackupEffectKnobLine.kPluginKnobSelect
    /* 571 */ {kS8, -128, 127, 0, 571, 0},  // kBackupJoyStick.kJoyStickX, kBackupJoyStick.kJoyStickY
    /* 572 */ {kB, 0, 1, 0, 572, 0},  // kBackupSolo.kSoloLocal, kBackupSolo.kSoloGlobal
    /* 573 */ {kU8, 0, 4, 2, 573, 0},  // kBackupSolo.kSoloInOutLocal
    /* 574 */ {kU8, 0, 4, 1, 574, 0},  // kBackupSolo.kSoloInOutGlobal, kBackupSolo.kSoloInOutGlobalBK
    /* 575 */ {kS8, 32, 122, 32, 575, 0},  // kBackupInPatchTitle.kTitle1…kTitle16 (16)
    /* 576 */ {kS8, 32, 122, 32, 576, 0},  // kBackupOutPatchTitle.kTitle1…kTitle16 (16)
    /* 577 */ {kS8, 32, 122, 32, 577, 0},  // kBackupChLibraryTitle.kTitle1…kTitle16 (16)
    /* 578 */ {kS8, 32, 122, 32, 578, 0},  // kBackupEQLibraryTitle.kTitle1…kTitle16 (16)
    /* 579 */ {kS8, 32, 122, 32, 579, 0},  // kBackupGtLibraryTitle.kTitle1…kTitle16 (16)
    /* 580 */ {kS8, 32, 122, 32, 580, 0},  // kBackupCoLibraryTitle.kTitle1…kTitle16 (16)
    /* 581 */ {kS8, 32, 122, 32, 581, 0},  // kBackupEfLibraryTitle.kTitle1…kTitle16 (16)
    /* 582 */ {kS8, 32, 122, 32, 582, 0},  // kBackupGEQLibraryTitle.kTitle1…kTitle16 (16)
    /* 583 */ {kS8, 32, 122, 32, 583, 0},  // kBackupB2SLibraryTitle.kTitle1…kTitle16 (16)
    /* 584 */ {kS8, 32, 122, 32, 584, 0},  // kBackupMonLibraryTitle.kTitle1…kTitle16 (16)
    /* 585 */ {kU8, 0, 255, 0, 585, 0},  // kBackupPanelPrefs.kBrightness, kBackupPanelPrefs.kTouchSensitivity
    /* 586 */ {kU8, 0, 255, 0, 586, 0},  // kAutomixScene.kAutomixSceneLast
    /* 587 */ {kU8, 0, 255, 0, 587, 0},  // kAutomixInPatchLib.kAutomixInPatchLast
    /* 588 */ {kU8, 0, 255, 0, 588, 0},  // kAutomixOutPatchLib.kAutomixOutPatchLast
    /* 589 */ {kU8, 0, 255, 0, 589, 0},  // kAutomixInputLib.kAutomixChLibLast…kAutomixCoLibLast (4)
    /* 590 */ {kU8, 0, 255, 0, 590, 0},  // kAutomixBusLib.kAutomixChLibLast…kAutomixCoLibLast (4)
    /* 591 */ {kU8, 0, 255, 0, 591, 0},  // kAutomixAUXLib.kAutomixChLibLast…kAutomixCoLibLast (4)
    /* 592 */ {kU8, 0, 255, 0, 592, 0},  // kAutomixMatrixLib.kAutomixChLibLast…kAutomixCoLibLast (4)
    /* 593 */ {kU8, 0, 255, 0, 593, 0},  // kAutomixStereoLib.kAutomixChLibLast…kAutomixCoLibLast (4)
    /* 594 */ {kU8, 0, 255, 0, 594, 0},  // kAutomixEffectLib.kAutomixEfLibLast
    /* 595 */ {kU8, 0, 255, 0, 595, 0},  // kAutomixGEQLib.kAutomixGEQLibLast
    /* 596 */ {kU8, 0, 255, 0, 596, 0},  // kAutomixB2SLib.kAutomixB2SLibLast
    /* 597 */ {kU8, 0, 255, 0, 597, 0},  // kAutomixMonLib.kAutomixMonLibLast
    /* 598 */ {kU8, 0, 33, 0, 598, 0},  // kOutPortTrimParam.kOutPortTrimSel
    /* 599 */ {kB, 0, 1, 0, 599, 0},  // kOutPortTrimParam.kOutPortTrimInit
    /* 600 */ {kS8, -100, 100, 0, 600, 0},  // kOutPortTrimLevel.kOutPortLevel
    /* 601 */ {kB, 0, 1, 0, 601, 0},  // kBackupSurroundFast.kSurroundFast
    /* 602 */ {kU8, 0, 4, 0, 602, 0},  // kBackupDimmBack.kDimmBack
    /* 603 */ {kU8, 0, 255, 0, 603, 0},  // kEQBand.kEQBandIndex
    /* 604 */ {kS8, -128, 127, 0, 604, 0},  // kSetupMachineDaw.kMachineDaw
    /* 605 */ {kS8, 48, 57, 48, 605, 0},  // kOperationLock.kOpeLockPassword1…kOpeLockPassword4 (4)
    /* 606 */ {kU8, 0, 255, 0, 606, 0},  // kOperationLock.kOpeLockStatus
    /* 607 */ {kB, 0, 1, 0, 607, 0},  // kOperationLock.kLockSafeChFader…kLockSafeAuxSelect (12)
    /* 608 */ {kU8, 0, 255, 0, 608, 0},  // kBackupLCDGeneral.kCCTargetChannel…kSlotChoiceSw (6)
    /* 609 */ {kU8, 0, 255, 0, 609, 0},  // kInputAutoStatus.kAutoStatus
    /* 610 */ {kU8, 0, 255, 0, 610, 0},  // kBusAutoStatus.kAutoStatus
    /* 611 */ {kU8, 0, 255, 0, 611, 0},  // kAUXAutoStatus.kAutoStatus
    /* 612 */ {kU8, 0, 255, 0, 612, 0},  // kMatrixAutoStatus.kAutoStatus
    /* 613 */ {kU8, 0, 255, 0, 613, 0},  // kStereoAutoStatus.kAutoStatus
    /* 614 */ {kU8, 0, 255, 0, 614, 0},  // kRemoteAutoStatus.kRemoteAutoStatus1…kRemoteAutoStatus24 (24)
    /* 615 */ {kU16, 0, 65535, 0, 615, 0},  // kAutomixInfo.kAutomixSeqStatus
    /* 616 */ {kS32, -2147483648, 2147483647, 0, 616, 0},  // kAutomixInfo.kAutomixCurrentSize, kAutomixInfo.kAutomixFreeSize, kAutomixInfo.kAutomixTotalSize
    /* 617 */ {kU8, 0, 255, 0, 617, 0},  // kInGrpMasterAutoStatus.kAutoStatus
    /* 618 */ {kU8, 0, 255, 0, 618, 0},  // kOutGrpMasterAutoStatus.kAutoStatus
    /* 619 */ {kB, 0, 1, 0, 619, 0},  // element 346.parameter 0
    /* 620 */ {kB, 0, 1, 0, 620, 0},  // kInputChannelDSPOn.kChannelOn
    /* 621 */ {kB, 0, 1, 0, 621, 0},  // kBusChannelDSPOn.kChannelOn
    /* 622 */ {kB, 0, 1, 0, 622, 0},  // kAUXChannelDSPOn.kChannelOn
    /* 623 */ {kB, 0, 1, 0, 623, 0},  // kMatrixChannelDSPOn.kChannelOn
    /* 624 */ {kB, 0, 1, 0, 624, 0},  // kStereoChannelDSPOn.kChannelOn
    /* 625 */ {kB, 0, 1, 0, 625, 0},  // kGlobalPasteIn.kGlobalPasteIndex
    /* 626 */ {kB, 0, 1, 0, 626, 0},  // kGlobalPasteBus.kGlobalPasteIndex
    /* 627 */ {kB, 0, 1, 0, 627, 0},  // kGlobalPasteAUX.kGlobalPasteIndex
    /* 628 */ {kB, 0, 1, 0, 628, 0},  // kGlobalPasteMatrix.kGlobalPasteIndex
    /* 629 */ {kB, 0, 1, 0, 629, 0},  // kGlobalPasteStereo.kGlobalPasteIndex
    /* 630 */ {kB, 0, 1, 0, 630, 0},  // kGlobalPasteEffect.kGlobalPasteIndex
    /* 631 */ {kB, 0, 1, 0, 631, 0},  // kGlobalPasteGEQ.kGlobalPasteIndex
    /* 632 */ {kB, 0, 1, 0, 632, 0},  // kGlobalPasteRemote.kGlobalPasteIndex
    /* 633 */ {kB, 0, 1, 0, 633, 0},  // kGlobalPastePlugIn.kGlobalPasteIndex
    /* 634 */ {kB, 0, 1, 0, 634, 0},  // kGlobalPasteOstral.kGlobalPasteIndex
    /* 635 */ {kB, 0, 1, 0, 635, 0},  // kGlobalPasteInMasterFader.kGlobalPasteIndex
    /* 636 */ {kB, 0, 1, 0, 636, 0},  // kGlobalPasteInMasterMute.kGlobalPasteIndex
    /* 637 */ {kB, 0, 1, 0, 637, 0},  // kGlobalPasteOutMasterFader.kGlobalPasteIndex
    /* 638 */ {kB, 0, 1, 0, 638, 0},  // kGlobalPasteOutMasterMute.kGlobalPasteIndex
    /* 639 */ {kB, 0, 1, 1, 639, 0},  // kGlobalPasteEnable.kGlobalPasteMode
    /* 640 */ {kS32, 0, 1023, 0, 640, 0},  // kGlobalPasteEnable.kGlobalPasteIndMode
    /* 641 */ {kU8, 2, 100, 2, 641, 0},  // kGlobalPasteEnable.kGlobalPasteDstMin, kGlobalPasteEnable.kGlobalPasteDstMax
    /* 642 */ {kS32, -2147483648, 2147483647, 0, 642, 0},  // kEffectAdditional.kEffectAddParam1…kEffectAddParam4 (4)
    /* 643 */ {kB, 0, 1, 0, 643, 0},  // kCardFiler.kCardFilerEnable
    /* 644 */ {kB, 0, 1, 0, 644, 0},  // kTouchSenseSel.kTouchSenseSelMask
    /* 645 */ {kU16, 0, 65535, 0, 645, 0},  // kMeterInputRaw.kMeterChannel…kMeterGateGR (6)
    /* 646 */ {kU16, 0, 65535, 0, 646, 0},  // kMeterInput12P.kMeterChannel…kMeterGateGR (6)
    /* 647 */ {kU8, 0, 255, 0, 647, 0},  // kMeterInput12H.kMeterChannelH…kMeterGateOutH (4)
    /* 648 */ {kU16, 0, 65535, 0, 648, 0},  // kMeterBusRaw.kMeterChannel…kMeterCompGR (4)
    /* 649 */ {kU16, 0, 65535, 0, 649, 0},  // kMeterBus12P.kMeterChannel…kMeterCompGR (4)
    /* 650 */ {kU8, 0, 255, 0, 650, 0},  // kMeterBus12H.kMeterChannelH, kMeterBus12H.kMeterEQOutH, kMeterBus12H.kMeterCompOutH
    /* 651 */ {kU16, 0, 65535, 0, 651, 0},  // kMeterAUXRaw.kMeterChannel…kMeterCompGR (4)
    /* 652 */ {kU16, 0, 65535, 0, 652, 0},  // kMeterAUX12P.kMeterChannel…kMeterCompGR (4)
    /* 653 */ {kU8, 0, 255, 0, 653, 0},  // kMeterAUX12H.kMeterChannelH, kMeterAUX12H.kMeterEQOutH, kMeterAUX12H.kMeterCompOutH
    /* 654 */ {kU16, 0, 65535, 0, 654, 0},  // kMeterMatrixRaw.kMeterChannel…kMeterCompGR (4)
    /* 655 */ {kU16, 0, 65535, 0, 655, 0},  // kMeterMatrix12P.kMeterChannel…kMeterCompGR (4)
    /* 656 */ {kU8, 0, 255, 0, 656, 0},  // kMeterMatrix12H.kMeterChannelH, kMeterMatrix12H.kMeterEQOutH, kMeterMatrix12H.kMeterCompOutH
    /* 657 */ {kU16, 0, 65535, 0, 657, 0},  // kMeterStereoRaw.kMeterChannel…kMeterCompGR (4)
    /* 658 */ {kU16, 0, 65535, 0, 658, 0},  // kMeterStereo12P.kMeterChannel…kMeterCompGR (4)
    /* 659 */ {kU8, 0, 255, 0, 659, 0},  // kMeterStereo12H.kMeterChannelH, kMeterStereo12H.kMeterEQOutH, kMeterStereo12H.kMeterCompOutH
    /* 660 */ {kU32, 0, kU32Max, 0, 660, 0},  // kMeterStereo32P.kMeterChannel…kMeterCompGR (4)
    /* 661 */ {kU8, 0, 255, 0, 661, 0},  // kMeterStereo32H.kMeterChannelH, kMeterStereo32H.kMeterEQOutH, kMeterStereo32H.kMeterCompOutH
    /* 662 */ {kU16, 0, 65535, 0, 662, 0},  // kMeterEffectRaw.kMeterOut1…kMeterVU8 (32)
    /* 663 */ {kU16, 0, 65535, 0, 663, 0},  // kMeterEffect12P.kMeterOut1…kMeterVU8 (32)
    /* 664 */ {kU8, 0, 255, 0, 664, 0},  // kMeterEffect12H.kMeterOut1…parameter 15 (16)
    /* 665 */ {kU16, 0, 65535, 0, 665, 0},  // kMeterGEQRaw.kMeterInput, kMeterGEQRaw.kMeterOutput
    /* 666 */ {kU16, 0, 65535, 0, 666, 0},  // kMeterGEQ12P.kMeterInput, kMeterGEQ12P.kMeterOutput
    /* 667 */ {kU8, 0, 255, 0, 667, 0},  // kMeterGEQ12H.kMeterInput, kMeterGEQ12H.kMeterOutput
    /* 668 */ {kU16, 0, 65535, 0, 668, 0},  // kMeterCRRaw.kMeterCR
    /* 669 */ {kU32, 0, kU32Max, 0, 669, 0},  // kMeterCR32P.kMeterCR
    /* 670 */ {kU8, 0, 255, 0, 670, 0},  // kMeterCR32H.kMeterCR
    /* 671 */ {kU16, 0, 65535, 0, 671, 0},  // kMeterMonitorRaw.kMeterSurr
    /* 672 */ {kU16, 0, 65535, 0, 672, 0},  // kMeterMonitor12P.kMeterCR
    /* 673 */ {kU8, 0, 255, 0, 673, 0},  // kMeterMonitor12H.kMeterCR
    /* 674 */ {kU16, 0, 65535, 0, 674, 0},  // kMeterOscRaw.kMeterOsc
    /* 675 */ {kU16, 0, 65535, 0, 675, 0},  // kMeterOsc12P.kMeterOsc
    /* 676 */ {kU8, 0, 255, 0, 676, 0},  // kMeterOsc12H.kMeterOsc
    /* 677 */ {kB, 0, 1, 0, 677, 0},  // kFaderTouchSens.kFaderTouch
    /* 678 */ {kB, 0, 1, 0, 678, 0},  // kDawOpPhase.kDawPhaseOn
    /* 679 */ {kB, 0, 1, 0, 679, 0},  // kDawOpInsert.kDawInsertOn
    /* 680 */ {kB, 0, 1, 0, 680, 0},  // kDawOpDelay.kDawDelayOn
    /* 681 */ {kS8, -128, 127, 0, 681, 0},  // kDawOpDelay.kDawDelayTime, kDawOpDelay.kDawDelayFBGain, kDawOpDelay.kDawDelayMixBalance
    /* 682 */ {kB, 0, 1, 0, 682, 0},  // kDawOpRouting.kDawRoutingBus1…kDawRoutingFollowPan (35)
    /* 683 */ {kB, 0, 1, 0, 683, 0},  // kDawOpGate.kDawGateOn
    /* 684 */ {kS8, -128, 127, 0, 684, 0},  // kDawOpGate.kDawGateThreshold…kDawGateHold (5)
    /* 685 */ {kB, 0, 1, 0, 685, 0},  // kDawOpComp.kDawCompOn
    /* 686 */ {kS8, -128, 127, 0, 686, 0},  // kDawOpComp.kDawCompThreshold…kDawCompGain (5)
    /* 687 */ {kS8, -128, 127, 0, 687, 0},  // kDawOpAtt.kDawAtt
    /* 688 */ {kB, 0, 1, 0, 688, 0},  // kDawOpAllEq.kDawAllEqOn
    /* 689 */ {kB, 0, 1, 0, 689, 0},  // kDawOpEq.kDawEqOn
    /* 690 */ {kS8, -128, 127, 0, 690, 0},  // kDawOpEq.kDawEqQ, kDawOpEq.kDawEqF, kDawOpEq.kDawEqG
    /* 691 */ {kU8, 0, 255, 0, 691, 0},  // kDawOpEq.kDawEqQDisp1…kDawEqGDispScale (12)
    /* 692 */ {kB, 0, 1, 0, 692, 0},  // kDawOpSend.kDawSendOn, kDawOpSend.kDawSendPrePost
    /* 693 */ {kS8, -128, 127, 0, 693, 0},  // kDawOpSend.kDawSendLevel
    /* 694 */ {kS8, -128, 127, 0, 694, 0},  // kDawOpPanSurround.kDawPan, kDawOpPanSurround.kDawSurroundX, kDawOpPanSurround.kDawSurroundY
    /* 695 */ {kB, 0, 1, 0, 695, 0},  // kDawOpPanSurround.kDawPanSurL…kDawPanSurEffect (4)
    /* 696 */ {kB, 0, 1, 0, 696, 0},  // kMCSPanner.kMcsS1…kMcsTakeOver (10)
    /* 697 */ {kU8, 0, 2, 0, 697, 0},  // kWexlWindow.kWexlWinSelCh…kWexlWinMasterSection (10)
    /* 698 */ {kB, 0, 0, 0, 698, 0},  // kWexlWindow.kWexlWinClose, kWexlWindow.kWexlWinCloseAll
};
// clang-format on

}  // namespace mem
