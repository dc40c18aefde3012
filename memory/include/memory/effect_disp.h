// The effect parameter engine: the parameters of the four effect units by (unit, display position)
// instead of by element address, with everything that must happen around a change: the range of
// the control row, values of two parameter words, the linked parameters of particular types,
// tempo synchronisation, the relations of the surround types and the dirty marking that later
// sends the change to the console. It also answers what a window needs to show a position: value,
// range, name, text, element address, whether the position exists for the loaded type, the kind
// of control and the factory default.
//
// The engine keeps nothing but the element array of the console memory: every operation reads the
// unit's parameters afresh, so a recall, a bulk load or a console change takes effect at the next
// call. Callers hold the memory API's model lock around every call.
//
// Units are 0-3 and positions 0-131: 0-31 are the type's own parameters in page order, 64-131 the
// common and special controls. Results are bit-coded (FxResult): bit 0 set is success (the text
// bits of the parameter texts may come with it); 2 a unit whose type is above 67, a unit outside
// 0-3 or a special position the loaded type lacks; 4 a position that is not served; 8 a wrong
// position for SetSwtEQAlgoTypeData; 16 a write that the element store refused.
#pragma once

#include <cstdint>

#include <memory/effect_types.h>

namespace mem {

class CElement;
class CLibraryBase;
class FxElementWrites;
struct FxDispEnv;

// Request flags of FX_PRMINFO: each fills one field.
enum FxInfoFlag : uint32_t {
  kFxInfoValue = 0x001,     // current value, two-word values composed
  kFxInfoMax = 0x002,       // maximum
  kFxInfoMin = 0x004,       // minimum: 0, or 25 for the tempo
  kFxInfoName = 0x008,      // eight-character name
  kFxInfoText = 0x010,      // eight-character display text
  kFxInfoElement = 0x020,   // element of the address
  kFxInfoChannel = 0x040,   // channel of the address: the unit, or 0 for the joystick control
  kFxInfoParam = 0x080,     // parameter of the address
  kFxInfoExists = 0x100,    // whether the position exists for the loaded type
  kFxInfoKind = 0x200,      // control kind (FxControlKind)
  kFxInfoType = 0x400,      // effect type loaded in the unit
  kFxInfoResult = 0x800,    // the result of GetParam
  kFxInfoDefault = 0x1000,  // factory default value
  kFxInfoAll = 0x1FFF,
};

// What a position is on the effect pages.
enum FxControlKind : uint32_t {
  kFxCtlValue = 0,       // a plain value
  kFxCtlTapTempo = 1,    // tap-tempo key
  kFxCtlFreezePlay = 2,  // freeze play key
  kFxCtlFreezeRec = 3,   // freeze record key
  kFxCtlRevPosPad = 4,   // the position, early-reflection and reverb pads of "REVERB 5.1"
  kFxCtlRevErPad = 5,
  kFxCtlRevRevPad = 6,
  kFxCtlPanReset = 7,       // auto-pan reset key
  kFxCtlBandGRMeter = 8,    // gain-reduction meter of the three-band dynamics types
  kFxCtlSingleGRMeter = 9,  // gain-reduction meter of the single-channel compressors
  kFxCtlDualGRMeter = 10,   // gain-reduction meter of the dual compressors
  kFxCtlEqFlat = 11,        // flat key of "PELLIX"
  kFxCtlEqCurve = 12,       // response curve of "PELLIX"
};

// The special positions.
enum FxSpecialPosition : int {
  kFxPosFirstSpecial = 64,
  kFxPosMixBal = 64,
  kFxPosBypass = 65,
  kFxPosBpm = 66,
  kFxPosMidiClk = 67,
  kFxPosTapTempo = 68,
  kFxPosFreezePlay = 69,
  kFxPosFreezeRec = 70,
  kFxPosFreezeProgress = 71,
  kFxPosRevJoyCtrl = 72,
  kFxPosRevPanFirst = 73,  // 73-78
  kFxPosRevPanLast = 78,
  kFxPosPanTrigger = 79,
  kFxPosPanReset = 80,
  kFxPosDynSoloLow = 81,  // 81-83
  kFxPosDynSoloHigh = 83,
  kFxPosGRMeter = 84,
  kFxPosGRSelect = 85,
  kFxPosEqFlat = 86,
  kFxPosEqClean = 87,
  kFxPosEqDrive = 88,
  kFxPosEqCurve = 89,
  kFxPosStGRMeter = 90,
  kFxPosDualGRMeter = 91,
  kFxPosTimecode = 92,
  kFxPosJoyStickCtrl = 93,
  kFxPosAutoRtz = 94,  // 94-96: RTZ, STOP, PLAY
  kFxPosAutoStop = 95,
  kFxPosAutoPlay = 96,
  kFxPosAutoTrig = 97,
  kFxPosAutoPBMode = 98,
  kFxPosAutoSetKeyFirst = 99,  // 99-101
  kFxPosAutoSetKeyLast = 101,
  kFxPosAutoAutomute = 102,
  kFxPosAutoTimeErx = 103,
  kFxPosAutoTimeStart = 104,  // 104-106: start, transit, end
  kFxPosAutoTimeTransit = 105,
  kFxPosAutoTimeEnd = 106,
  kFxPosFrotRotMode0 = 107,
  kFxPosFrotRotMode1 = 108,
  kFxPosIsspMapErx = 109,  // 109-111
  kFxPosIsspMapFrot = 111,
  kFxPosErxHiddenFirst = 112,  // 112-116: parameters 43-47
  kFxPosErxHiddenLast = 116,
  kFxPosAdopHiddenFirst = 117,  // 117-130: parameters 32-45
  kFxPosAdopHiddenLast = 130,
  kFxPosFrotHidden = 131,
  kFxPosLast = 131,
};

// What a window asks about a position. Only the fields of the requested flags are written.
struct FX_PRMINFO {
  int32_t value = 0;
  int32_t max = 0;
  int32_t min = 0;
  char name[kFxTextSize] = {};
  char text[kFxTextSize] = {};
  uint32_t element = 0;
  uint32_t channel = 0;
  uint32_t param = 0;
  uint8_t exists = 0;
  uint32_t kind = 0;
  uint8_t type = 0;
  uint32_t result = 0;
  int32_t defaultValue = 0;
};

class CEffectDisp {
 public:
  CEffectDisp() = default;
  virtual ~CEffectDisp();
  CEffectDisp(const CEffectDisp&) = delete;
  CEffectDisp& operator=(const CEffectDisp&) = delete;

  // Keeps the element array (global element index). Answers 1.
  virtual int Initialize(CElement** elements);

  // --- By display position: positions above 63 go to the Sub, the others to the Main variant.
  // With kFxInfoResult in the mask the result is also stored in the record.
  virtual int GetParam(int unit, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int SetParam(int unit, int position, int32_t value, uint32_t flags);
  // A relative change: the current value plus delta. Positions 0-63 add to the displayed value
  // (a two-word value moves in its composed value); 64-67, 72, 79, 81-83 and 85 add to the
  // element value of their address; other positions answer 4.
  virtual int SetParam2(int unit, int position, int32_t delta, uint32_t flags);
  // A switch: state 1 turns a current 0 into 1, state 0 a current 1 into 0; anything else writes
  // the current value back. Positions 0-63, 65, 67, 72, 79, 81-83 and 85.
  virtual int SetParam3(int unit, int position, int state, uint32_t flags);
  // 1 when any of the position's parameters has a dirty bit of the mask (cleared when clear is
  // nonzero), else 0. The Set and Reset variants answer 1, or 16 on an element error.
  virtual int GetParamDirty(int unit, int position, uint32_t mask, int clear);
  virtual int SetParamDirty(int unit, int position, uint32_t flags);
  virtual int ResetParamDirty(int unit, int position, uint32_t flags);
  // Writes a buffer back to kEffect of the unit: each visible word that changed is marked dirty
  // with flags, with the other word of a two-word value; then the words beyond the visible count
  // that some types keep (band solos, remembered make-up values, automation times and transit
  // point). 1, or 16 when a write was refused (the earlier writes stay).
  virtual int UpdateMemory(int unit, FX_PRM* prm, uint32_t flags);
  // The tempo base of the unit taken afresh from its effect.
  virtual int InitTempoPrmBase(int unit);

  virtual int GetMainParam(int unit, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetSubParam(int unit, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int SetMainParam(int unit, int position, int32_t value, uint32_t flags);
  virtual int SetSubParam(int unit, int position, int32_t value, uint32_t flags);
  virtual int GetMainParamDirty(int unit, int position, uint32_t mask, int clear);
  virtual int GetSubParamDirty(int unit, int position, uint32_t mask, int clear);
  virtual int SetMainParamDirty(int unit, int position, uint32_t flags);
  virtual int SetSubParamDirty(int unit, int position, uint32_t flags);
  virtual int ResetMainParamDirty(int unit, int position, uint32_t flags);
  virtual int ResetSubParamDirty(int unit, int position, uint32_t flags);
  // Whether any of the "PELLIX" parameters 16-39 has a dirty bit of the mask; 2 for another type.
  virtual int GetSwtEQParamDirty(int unit, int type, uint32_t mask, int clear);

  // --- The special positions 64-93. Each stores the type for kFxInfoType; for a type without
  // the position it sets exists = 0 and answers 1 when the mask asks for existence, else 2.
  // index is the position, or 0-2 for the freeze keys and the band solos.
  virtual int GetMixBalData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetBypassData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetBPMData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetMIDIClkData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetTapData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetFreezeData(int unit, int type, int index, FX_PRMINFO* info, uint32_t mask);
  virtual int GetRevCtrlData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetRevPanData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetPanTrgData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetPanResetData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetDynSoloData(int unit, int type, int index, FX_PRMINFO* info, uint32_t mask);
  virtual int GetGRMetData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetStGRMetData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetDualGRMetData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetGRSelData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetSwtEQFlatData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetSwtEQAlgoTypeData(int unit, int type, int position, FX_PRMINFO* info,
                                   uint32_t mask);
  virtual int GetSwtEQCurveData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  // The tempo of position 66: the requested tempo limited by the tempo rules, with the delays
  // and frequencies that follow it; 2 for a type without tempo controls.
  virtual int SetBPMData(int unit, int position, int32_t bpm, uint32_t flags);
  virtual int SetDynSoloData(int unit, int index, int32_t value, uint32_t flags);
  virtual int SetSwtEQAlgoTypeData(int unit, int position, int32_t value, uint32_t flags);

  // --- The surround positions 92-131 ("ROOM ER", "AUTO DOPPLER", "FLD ROTATION").
  virtual int GetIsspMapData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetTimecodeData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetJoyStickCtrlData(int unit, int type, int position, FX_PRMINFO* info,
                                  uint32_t mask);
  virtual int GetAutoStatusData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetAutoTrigData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetAutoPBModeData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetAutoSetKeyData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetAutoAutomuteData(int unit, int type, int position, FX_PRMINFO* info,
                                  uint32_t mask);
  virtual int GetAutoTimeData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetFrotRotModeData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask);
  virtual int GetErxHiddenParamData(int unit, int type, int position, FX_PRMINFO* info,
                                    uint32_t mask);
  virtual int GetAdopHiddenParamData(int unit, int type, int position, FX_PRMINFO* info,
                                     uint32_t mask);
  virtual int GetFrotHiddenParamData(int unit, int type, int position, FX_PRMINFO* info,
                                     uint32_t mask);
  virtual int SetJoyStickCtrlData(int unit, int position, int32_t value, uint32_t flags);
  virtual int SetAutoStatusData(int unit, int position, int32_t value, uint32_t flags);
  virtual int SetAutoTrigData(int unit, int position, int32_t value, uint32_t flags);
  virtual int SetAutoPBModeData(int unit, int position, int32_t value, uint32_t flags);
  virtual int SetAutoAutomuteData(int unit, int position, int32_t value, uint32_t flags);
  virtual int SetAutoTimeData(int unit, int position, int32_t value, uint32_t flags);
  virtual int SetFrotRotModeData(int unit, int position, int32_t value, uint32_t flags);
  virtual int SetErxHiddenParamData(int unit, int position, int32_t value, uint32_t flags);
  virtual int SetAdopHiddenParamData(int unit, int position, int32_t value, uint32_t flags);
  virtual int SetFrotHiddenParamData(int unit, int position, int32_t value, uint32_t flags);
  // The dirty operations of the automation status (94-96), trigger (97) and playback mode (98):
  // 2 for a type without them, 4 for another position.
  virtual int GetAutoStatusDataParamDirty(int unit, int position, uint32_t mask, int clear);
  virtual int GetAutoTrigDataParamDirty(int unit, int position, uint32_t mask, int clear);
  virtual int GetAutoPBModeDataParamDirty(int unit, int position, uint32_t mask, int clear);
  virtual int SetAutoStatusDataParamDirty(int unit, int position, uint32_t flags);
  virtual int SetAutoTrigDataParamDirty(int unit, int position, uint32_t flags);
  virtual int SetAutoPBModeDataParamDirty(int unit, int position, uint32_t flags);
  virtual int ResetAutoStatusDataParamDirty(int unit, int position, uint32_t flags);
  virtual int ResetAutoTrigDataParamDirty(int unit, int position, uint32_t flags);
  virtual int ResetAutoPBModeDataParamDirty(int unit, int position, uint32_t flags);

  // --- The parameter buffer and its rules
  // Fills the buffer from kEffect of the unit. Answers 1.
  virtual int SetPrmBuf(int unit, FX_PRM* prm);
  // The parameter texts of an address offset (not a display position), at the console's
  // sampling rate and time-code frame rate.
  virtual int GetDispPrmName(int type, int offset, FxDispText name);
  virtual int GetDispPrmData(int offset, const FX_PRM* prm, FxDispText text);
  virtual int GetDispPrmMax(int type, int offset, int32_t* max);
  virtual int GetDispPrmValue(int offset, const FX_PRM* prm, int32_t* value);
  // The rules of one main parameter change, applied to the buffer: the value limited to its row
  // (negative values to 0), tempo, the "FREEZE" loop bounds, crossovers, thresholds, the reverb
  // time refresh of the branded reverbs, the "TRESK" stereo link, the "RASKEL" make-up, the
  // "PELLIX" frequency limits and the surround rules. 1 (also for an unchanged value), 2 for a
  // type above 67, 4 for an offset outside the type's parameters.
  virtual int UpdateDispPrmData(int unit, int offset, int32_t value, FX_PRM* prm);
  // The tempo operations on the buffer; their tempo-base writes go to the console memory.
  virtual int SyncStart(int unit, FX_PRM* prm);
  virtual int CheckTempoPrm(int unit, int offset, int32_t value, FX_PRM* prm);
  virtual int UpdateTempoData(int unit, int32_t bpm, FX_PRM* prm);
  // The surround rules after a main parameter of their type changed; nothing for another type.
  // Answer 1.
  virtual int UpdateErxDispPrmData(int unit, int offset, FX_PRM* prm);
  virtual int UpdateAdopDispPrmData(int unit, int offset, FX_PRM* prm);
  virtual int UpdateFrotDispPrmData(int unit, int offset, FX_PRM* prm);
  // The angle in whole degrees 0-359 of the vector (b, a), from the positive b axis towards the
  // positive a axis, by the console's arctangent table.
  virtual int issp_Atan2(int a, int b);
  // The start, transit and end times of "AUTO DOPPLER" after a change at offset (16-21).
  virtual int issp_setAdopTime(int unit, int offset, FX_PRM* prm);
  // The transit point of "AUTO DOPPLER" (words 26-27): 0, or -1 when no real solution was found
  // and the buffer was left alone.
  virtual int issp_setAdopPos(FX_PRM* prm);
  virtual double issp_cuberoot(double x);
  virtual double issp_lcuberoot(double x);
  // The first factory preset of the type: 1 and the preset's 88 bytes, or 2 and null for a type
  // without one.
  virtual int GetDefaultTblIndex(int type, const uint8_t** row);

  CElement** GetElementArray() const { return elements_; }

 private:
  // The loaded type of a unit; 255 for a unit outside 0-3 or before Initialize.
  int UnitType(int unit) const;
  FxDispEnv DispEnv() const;
  int32_t Read(uint32_t element, uint32_t channel, uint32_t param) const;
  // SetIndParamAndDirty with the result rules of the engine: 0, kUnchanged and kEditFlagIsSet are
  // success (1), anything else 16.
  int Write(uint32_t element, uint32_t channel, uint32_t param, int32_t value, uint32_t flags);
  void ApplyWrites(const FxElementWrites& writes);
  // The element address of a special position that has one for the loaded type (false for the
  // others).
  bool SubAddress(int unit, int position, uint32_t* element, uint32_t* channel,
                  uint32_t* param) const;
  // The start of every Get...Data operation: stores the type, answers exists = 0 and 1 (or 2
  // without kFxInfoExists) for a type without the position, else fills existence and kind and,
  // with an address wanted, the address and the value, range and default of its parameter, and
  // answers 0.
  struct FxSubAddress {
    uint32_t element = 0, channel = 0, param = 0;
  };
  int OpenSub(int unit, int type, int position, FX_PRMINFO*& info, uint32_t mask,
              FxSubAddress* address) const;
  // The record an operation fills: the caller's, or the engine's scratch record when the caller
  // passed none (it wants the result only). The one place a missing record is replaced; OpenSub
  // does it for every special position.
  FX_PRMINFO* Record(FX_PRMINFO* info) const { return info ? info : &scratch_; }
  // The parameter of an automation key group (0 status, 1 trigger, 2 playback mode): 0 and the
  // address, 2 for a type without the group, 4 for a position outside it.
  int AutoKeyAddress(int unit, int position, int key, FxSubAddress* a) const;
  // The value SetParam2 and SetParam3 start from: the displayed value of a main position, or the
  // element value of a special position's address. 0, or the answer when there is none.
  int StartValue(int unit, int position, int32_t* value);
  // The ON/OFF switches among the special positions: name, value, range and "ON" / "OFF".
  int GetSwitchData(int unit, int type, int position, FX_PRMINFO* info, uint32_t mask,
                    const char* name);
  // Sets (or resets) the dirty bits of a main position's parameters.
  int MarkMainParamDirty(int unit, int position, uint32_t flags, bool set);
  int GetAddressDirty(uint32_t element, uint32_t channel, uint32_t param, uint32_t mask, int clear);
  int SetAddressDirty(uint32_t element, uint32_t channel, uint32_t param, uint32_t flags, bool set);

  CElement** elements_ = nullptr;
  mutable FX_PRMINFO scratch_;
};

// Creates the engine, stores it in the slot and initialises it with the element array; answers
// what Initialize answers. The caller deletes the previous engine first.
int fx_displibInit(CEffectDisp** slot, CElement** elements);

// Start-up of the effect model, run by every reset to factory defaults after the mixer memory was
// reset: unit availability, the tempo base of every unit, the "RASKEL" make-up values, the
// surround relations of unit 0, and the two recall procedures registered on the scene memory
// (library 0) and the effect library (library 6) that bring the derived values of the units back
// in line after a recall. Start-up leaves "FREEZE" and "PELLIX" values as they are. Answers the
// result of the last registration (1), or 0 without the libraries.
int fx_comnInit(CElement** elements, CLibraryBase** libraries);

// --- Queries of the effect model over the console memory (global element index), as the windows
// ask them: each reads the unit's type and utility flag, the surround mode and the sampling rate
// itself. A type above 67 answers kFxTypeOutOfRange (2) and writes nothing, and so does a unit
// outside 0-3.

// The name of a unit's type for menus and titles: the first 12 characters of the type name, or
// "Not Work !! " when the unit's utility flag is 0; text holds 13 characters. Returns 1.
[[nodiscard]] int fx_getTypeName2(CElement** elements, int unit, char* text);
// "%dIN/%dOUT" of the type's channel counts in the console's surround mode, cut at 8 characters;
// text holds 9 characters. Returns 1.
[[nodiscard]] int fx_getIOType(CElement** elements, int type, char* text);
// The input and output channels of the unit's type (every channel kFxNoChannel while the unit's
// utility flag is 0). Returns 2, writing nothing, for a surround or multichannel type, whose
// channels follow the surround mode; else 1.
[[nodiscard]] int fx_getFxChInfo(CElement** elements, int unit, FX_CHN* channels);
// Whether the type may be loaded into the unit at the console's sampling rate: kOk (0);
// kEffectNotAvailable when the unit cannot load the type or an argument is out of range;
// kEffectIncompatible when the unit is not available at that rate.
[[nodiscard]] int fx_chkRclValidity(int unit, int type, int firstType, int secondType,
                                    CElement** elements);
// 0 when the type can be loaded into a single unit; 1 when an argument is out of range or the type
// cannot be loaded into a unit by itself on this console.
[[nodiscard]] int fx_chkHugeFxType(int unit, int type, CElement** elements);
// Display position -> element address (fx_cnvDispToAdrOfs), element address -> display positions
// (fx_cnvAdrToDispPos), by type alone: the two ways of naming an effect parameter.
// fx_cnvDispToAdrOfs answers kFxPosBound (1) and the address when the position shows a
// parameter; kFxPosControl (256) for a key, meter or pad without a parameter of its own;
// kFxPosAbsent (0) when the type has no such position; 2 for a type above 67 (address untouched).
// For 0 and 256 the address is kFxReservedAdr.
[[nodiscard]] int fx_cnvDispToAdrOfs(int type, int position, FX_MEMAPI_ADR* adr);
// fx_cnvAdrToDispPos answers 1 when at least one position exists, 0 otherwise (both positions
// kFxNoPos), 2 for a type above 67 (positions untouched).
[[nodiscard]] int fx_cnvAdrToDispPos(int type, const FX_MEMAPI_ADR* adr, FX_ADR2POS* pos);
// The effect confirmation query: a recall never has to sacrifice a neighbouring unit on this
// console. Returns 1 and writes nothing.
int fx_getConf(int a, int b, int c, int d, char* text);
// fx_cnvDispToAdrOfs, and when it answers 1 and part is given, how the position's value lies:
// 1 when it occupies this parameter and the next, or the position is the first of two showing one
// value; -1 when it is the second of two positions of one value; 0 otherwise.
[[nodiscard]] int cnvFxDispToAdrOfs(int type, int position, FX_MEMAPI_ADR* adr, int* part);
// "FREEZE" in the unit: START, END and LOOP limited to the samples of the current sampling rate,
// LOOP kept between START and END; nothing for another type.
void fx_frzClipSample(CElement** elements, int unit);

}  // namespace mem
