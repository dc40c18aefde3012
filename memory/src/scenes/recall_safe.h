// Recall safe and global paste: which scene parameters a scene recall leaves alone and which a
// paste into a range of scenes writes. Both rest on one classification of the scene parameters
// (classifiedScenePrmTable: by channel kind or section, by the part of a channel an individual
// mode can select, and by how a channel is paired) and one selection routine, each with its own
// set of selection elements.
//
// A set (TargetSelectParam) names a mode (0: individual), a 32-bit mask of individual parts and
// one class element per class, whose value on the row's channel selects it. Rows of the five
// channel kinds follow the mode: in individual mode only those whose part is in the mask can be
// selected. The other rows (effect, GEQ, external converter, remote, plug-in, group masters) are
// selected by their class element's channel 0 alone.
#pragma once

#include <cstdint>

namespace mem {

class CElement;

// Whether a channel is paired with its neighbour (channel XOR 1) for a row's purpose.
using PairCheckProc = bool (*)(CElement** elements, uint32_t channel);

bool checkPairDefault(CElement** elements, uint32_t channel);    // never
bool checkPairInput(CElement** elements, uint32_t channel);      // kInputPair 0 not 0
bool checkPairInputGate(CElement** elements, uint32_t channel);  // paired, or the gate linked
bool checkPairInputComp(CElement** elements, uint32_t channel);  // paired, or the comp linked
bool checkPairInputSurr(CElement** elements, uint32_t channel);  // paired, or surround linked
bool checkPairBus(CElement** elements, uint32_t channel);
bool checkPairBusComp(CElement** elements, uint32_t channel);
bool checkPairAUX(CElement** elements, uint32_t channel);
bool checkPairAUXComp(CElement** elements, uint32_t channel);

// Selection byte of a row.
inline constexpr uint8_t kSelFollowsMode = 0x20;  // the row follows the mode switch
inline constexpr uint8_t kSelIndBitMask = 0x1F;   // individual part + 1; 0 none
// Class byte of a row: bits 3-0 the class, bits 7-4 how the channel is mapped.
inline constexpr uint8_t kClassMask = 0x0F;
inline constexpr uint8_t kMapChannel = 0;  // the channel itself
inline constexpr uint8_t kMapFirst = 1;    // channel 0
inline constexpr uint8_t kMapHalf = 2;     // the channel divided by 2

// Classes.
enum SceneParamClass : uint8_t {
  kClassInput = 0,
  kClassBus = 1,
  kClassAUX = 2,
  kClassMatrix = 3,
  kClassStereo = 4,
  kClassEffect = 5,
  kClassGEQ = 6,
  kClassOstral = 7,  // external converter
  kClassRemote = 8,
  kClassPlugIn = 9,
  kClassInMasterFader = 10,
  kClassInMasterMute = 11,
  kClassOutMasterFader = 12,
  kClassOutMasterMute = 13,
};
inline constexpr uint32_t kNumSceneParamClasses = 14;

// Parts of a channel an individual mode selects (mask bit = part - 1).
enum RecallSafePart : uint8_t {
  kPartNone = 0,
  kPartFader = 1,     // fader and fader-group assignment
  kPartOn = 2,        // channel on and mute-group assignment
  kPartPan = 3,       // pan or balance
  kPartEQ = 4,        // EQ and EQ-group assignment
  kPartDynamics = 5,  // dynamics and dynamics-group assignment
  kPartGate = 6,
  kPartSend = 7,    // send levels, pre switches and send pans
  kPartSendOn = 8,  // send on switches
  kPartDelay = 9,
  kPartRouting = 10,
};

// One row: the parameters first..last of one element.
struct ParamClassificationTable {
  uint16_t element;
  uint8_t firstParam;
  uint8_t lastParam;
  uint8_t selection;
  uint8_t classInfo;
  uint16_t reserved;
  PairCheckProc pairCheck;
};

inline constexpr uint32_t kNumClassifiedScenePrm = 161;
extern const ParamClassificationTable classifiedScenePrmTable[kNumClassifiedScenePrm];

struct TargetSelectParam {
  uint16_t modeElement;
  uint16_t modeParam;
  uint16_t maskElement;
  uint16_t maskParam;
  uint16_t classElements[kNumSceneParamClasses];
  uint16_t classParam;
};

extern const TargetSelectParam sceneRecallSafeTargetSelectPrm;
extern const TargetSelectParam globalRecallSafeTargetSelectPrm;
extern const TargetSelectParam globalCopyPasteTargetSelectParam;

// The row that classifies a parameter; null for an unclassified one.
const ParamClassificationTable* mem_FindParamClassification(uint32_t element, uint32_t param);

// Whether the set selects the row's parameters on the channel.
bool TableElementIsSelected(CElement** elements, const TargetSelectParam& set,
                            const ParamClassificationTable& row, uint32_t channel);

// The scene recall's deliver filter: 1 lets the recalled value through, 0 keeps the present one.
// The global recall-safe elements decide while setup preference 43 is on, else the scene's; with
// the set's enable off, or for an unclassified parameter, every value passes. A selected channel
// keeps its value, and so does an unselected one whose pair neighbour is selected; the group
// assignments of such a pair are made equal (the unselected side takes the selected side's).
int mem_SceneRecallSafe(CElement** elements, uint32_t element, uint32_t param, uint32_t channel,
                        int32_t value, uint32_t flags);

// The global paste's filter: 1 for a parameter the global paste settings select, 0 otherwise
// (unclassified parameters are never pasted).
int mem_GlobalPasteFilter(CElement** elements, uint32_t element, uint32_t param, uint32_t channel,
                          int32_t value, uint32_t flags);

// Whether the global paste settings select any parameter of any channel.
bool mem_CheckPasteSettingValidity(CElement** elements);

}  // namespace mem
