// One parameter element of the console memory: channels × parameters values in storage taken
// from the mixer memory's pools, with the element's dirty bitmaps, automix edit flags and
// automix play buffer. It is the only way the rest of the model reads or writes a console
// parameter. Reads substitute the default for stored values outside the limits; writes clamp to
// the limits, report an unchanged value, hand the write to the element's proc, refuse writes
// while the scene buffer is redirected, mark the current scene as edited and set dirty bits.
//
// Values are stored big-endian; a bit parameter keeps channel c in bit (c mod 8) of byte
// (c div 8). Results are the codes of <memory/result_codes.h>. Operations whose failure leaves
// their outputs unwritten are [[nodiscard]]; the per-value writes and the dirty-bit operations are
// not, because a refused write leaves the stored value as it was and procs and deliveries drop
// such answers by design. After a kUnchanged, WasStoredByProc tells whether the proc stored a new
// value all the same.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include <memory/element_table.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>

namespace mem {

// The write in progress, as an element proc sees it. Each field points at the writer's copy;
// a proc may store through any of them to redirect the write (another value, parameter,
// channel or element), which the write then stores.
struct ElementParams {
  uint32_t* element;  // global element number
  uint32_t* channel;
  uint32_t* param;
  int32_t* value;  // already clamped to the parameter's limits
};

// An element proc: element array, the write, its dirty flags; true accepts, false refuses.
using GroupProc = bool (*)(CElement** elements, ElementParams* params, uint32_t flags);

class CElement {
 public:
  // Takes the element's storage from the mixer memory's pools; the order in which elements are
  // created fixes where their values lie.
  CElement(const ElementDesc& desc, CMixerMemory& mixer, uint32_t globalIndex);
  ~CElement();
  CElement(const CElement&) = delete;
  CElement& operator=(const CElement&) = delete;

  // --- Descriptor
  uint32_t GetNumTotalElements() const { return mixer_->GetNumElements(); }
  uint32_t GetElementNumber() const { return number_; }
  // Names are not kept in the model: writes eight blanks and a terminator (9 bytes).
  [[nodiscard]] int GetElementName(char* buffer) const;
  uint32_t GetNumChannels() const { return channels_; }
  uint32_t GetNumGroups() const { return groups_; }
  uint32_t GetNumParams() const { return params_; }
  const ElementDesc& GetElementDesc() const { return desc_; }
  uint32_t GetFlagRequire() const { return required_; }
  bool IsSceneElement() const { return scene_; }
  bool IsNonBackup() const { return desc_.memoryKind() == (kMemoryKindNonBackup >> 28); }
  bool HasEditFlags() const { return hasEditFlags_; }
  bool HasPlayBuffer() const { return automix_; }

  // --- Parameter records; 0 (or -1 for the record index) for a parameter out of range.
  int32_t GetIndParamMin(uint32_t param) const;
  int32_t GetIndParamMax(uint32_t param) const;
  // The same, except that the GEQ gains follow the channel's GEQ limit type.
  int32_t GetIndParamMin(uint32_t param, uint32_t channel) const;
  int32_t GetIndParamMax(uint32_t param, uint32_t channel) const;
  int32_t GetIndParamDefault(uint32_t param) const;
  int GetIndParamDescIndex(uint32_t param) const;
  uint32_t GetIndParamSize(uint32_t param) const;  // bytes of one value, 0 for a bit
  uint32_t GetIndParamKind(uint32_t param) const;
  [[nodiscard]] int GetIndParamName(uint32_t param,
                                    char* buffer) const;  // kOutOfRange, or eight blanks
  uint32_t GetIndParamGroup(uint32_t param) const;
  uint32_t GetIndParamBlockSize(uint32_t param) const;  // bytes of all channels of one parameter
  uint32_t GetAllocatedBytesTotal() const { return allocatedBytes_; }
  uint32_t GetMaxParamsInGroup() const { return maxParamsInGroup_; }

  // --- Reading and writing
  // The stored value; the default for a channel out of range or a stored value out of limits
  // (unless the raw-read switch is on); 0 for a parameter out of range.
  int32_t GetIndParam(uint32_t channel, uint32_t param) const;
  // The values of `count` parameters from `first` on at one channel, as GetIndParam reads them:
  // bit i is set when parameter first + i reads nonzero (a row of switches, such as a channel's
  // group memberships, in one call). Parameters beyond the element read as 0.
  uint32_t GetIndParamBits(uint32_t channel, uint32_t first, uint32_t count) const;
  // The checked write: kOutOfRange, kEditFlagIsSet (locked by automix), kUnchanged (also when
  // clamped onto a bound already stored, or refused by the proc), kReadOnly; the proc runs while
  // the group-pair switch is on. Marks dirty only inside SetIndParamAndDirty.
  int SetIndParam(uint32_t channel, uint32_t param, int32_t value, uint32_t flags);
  int SetIndParamAndDirty(uint32_t channel, uint32_t param, int32_t value, uint32_t flags);
  // Automix playback: range check, clamp and unchanged test only; no lock and no dirty marks.
  int SetIndParamAmx(uint32_t channel, uint32_t param, int32_t value);
  // The raw store: no clamp, no proc, no dirty marks. With compare on, an equal stored value
  // answers kUnchanged. Marks the current scene as edited when a scene value is stored.
  int SetIndParamCoreComp(uint32_t channel, uint32_t param, int32_t value, bool compare);
  // A proc's plain write to any element of the array (compare on, no clamp, no proc), marked
  // with `flags` when it changed the value.
  int SetRelatedParam(uint32_t element, uint32_t channel, uint32_t param, int32_t value,
                      uint32_t flags);

  // --- Procs
  void SetGroupProcPtr(GroupProc proc) { proc_ = proc; }
  GroupProc GetGroupProcPtr() const { return proc_; }
  // Runs the proc on the given write without storing anything; true without a proc.
  bool ExecGroupProc(uint32_t channel, uint32_t param, int32_t value, uint32_t flags);
  // The dirty flags of the write in progress: kDirtyAll between writes and right after a nested
  // write (once spelt GetRelatedDIrtyFlag).
  uint32_t GetRelatedDirtyFlag() const { return mixer_->GetCurrentFlags(); }
  // Whether the last checked write that ended was refused by its proc after the proc had stored
  // a new value at the written place itself. Such a write answers kUnchanged although the value
  // changed, so whoever passes changes on to the console must look here.
  bool WasStoredByProc() const { return mixer_->GetStoredByProc(); }

  // --- Pair and link copies. They may run on any element: every element they touch is reached
  // by its global number.
  // Makes a new pair agree: the source's settings copied to the target, or with `reset` both
  // put to their defaults; pans and balances then go hard left and right and the dynamics links
  // on. `flags` marks every write. kOutOfRange for an element that is not a pair element.
  [[nodiscard]] int PairCopy(uint32_t pairElement, uint32_t source, uint32_t target, bool reset,
                             uint32_t flags);
  // Applies one pair table (ChPairTbl, BusPairTbl or AUXPairTbl) to the two channels.
  void PairCopyCore(const uint16_t* table, uint32_t source, uint32_t target, bool reset,
                    uint32_t flags);
  // The input channels' sends to a new pair of AUX sends.
  void PairCopyChAUX(uint32_t source, uint32_t target, bool reset, uint32_t flags);
  // Gives a compressor or EQ that joins link group `linkGroup` (0-3) the settings of the first
  // other member of the group; each parameter it changes is marked with `mask` (unless 0).
  // kOutOfRange for a group above 3 or another element.
  [[nodiscard]] int LinkCopy(uint32_t element, uint32_t channel, uint32_t linkGroup, uint32_t mask);

  // --- Blocks
  // All channels of one parameter: bits as stored, other kinds value by value in host order.
  // kOutOfRange or without channels, kDestinationTooSmall when `size` is too small.
  [[nodiscard]] int GetIndParamBlock(uint32_t param, uint32_t size, void* buffer) const;
  // Copies the raw block of one element's parameter onto another's (elements by global number):
  // kNotAvailable when the source has no channels, a parameter is out of range, or the channel
  // counts or kinds differ.
  [[nodiscard]] int CopyIndParamBlock(uint32_t srcElement, uint32_t srcParam, uint32_t dstElement,
                                      uint32_t dstParam);
  // The values of one group on a channel: values[0] := how many parameters carry the group,
  // then their values in parameter order (GetMaxParamsInGroup() + 1 words in all); `first` :=
  // the first of them. kOutOfRange (and values cleared) for a group out of range.
  [[nodiscard]] int GetParamsInGroup(uint32_t group, uint32_t channel, uint32_t& first,
                                     int32_t* values) const;

  // --- Dirty bits (13-bit masks; bit 0 per channel and group, bits 1-11 per channel and
  // parameter, only the bitmaps the element keeps)
  int SetIndParamDirty(uint32_t channel, uint32_t param, uint32_t mask);
  int SetIndParamDirtyAmx(uint32_t channel, uint32_t param, uint32_t mask);
  int SetIndParamDirtyCore(uint32_t channel, uint32_t param, uint32_t mask);
  int SetAllParamDirty(uint32_t mask);
  void SetElementDirty(uint32_t mask);
  // Tests the lowest bit of `mask` that the element keeps; optionally clears it.
  int GetIndParamDirty(uint32_t channel, uint32_t param, uint32_t mask, bool clear);
  int ResetIndParamDirty(uint32_t channel, uint32_t param, uint32_t mask);
  int ResetAllParamDirty(uint32_t mask);
  // Whether the bitmap of the lowest kept bit of `mask` holds a set bit.
  int GetElementDirty(uint32_t mask) const;
  // Takes every mark of the lowest kept bit of `mask` at once: what GetIndParamDirty(channel,
  // param, mask, true) would find over all parameters and channels, parameter by parameter and
  // channel by channel within one, appended to `cells` in that order and cleared. The cost
  // follows the marks, not the element's size. kOk, also when nothing was marked.
  struct DirtyCell {
    uint32_t param;
    uint32_t channel;
  };
  int TakeDirtyCells(uint32_t mask, std::vector<DirtyCell>& cells);

  // --- Automix edit flags and play buffer
  int SetIndEditFlag(uint32_t channel, uint32_t param, bool on);
  int GetIndEditFlag(uint32_t channel, uint32_t param) const;  // 1 out of range
  bool IsLockedByAutomix(uint32_t channel, uint32_t param) const {
    return GetIndEditFlag(channel, param) != 0;
  }
  int SetIndPlayBuffer(uint32_t channel, uint32_t param, int32_t value);
  int32_t GetIndPlayBuffer(uint32_t channel, uint32_t param) const;
  int SyncPlayBufferWithScene();
  int SyncPlayBufferWithScene(uint32_t channel);

  // --- Addresses
  // Start of the parameter's block where the element addresses it now (a scene element follows
  // a redirected scene base); null for a parameter out of range.
  uint8_t* GetIndParamAddress(uint32_t param) const;
  // Address of one value in the live block, its width (0 for a bit) and bit number.
  [[nodiscard]] int GetIndParamAddress(uint32_t channel, uint32_t param, uint8_t*& address,
                                       uint32_t& size, uint32_t& bit) const;
  // The same as an offset from the scene edit buffer (scene elements only) or from the start of
  // the play-buffer pool (scene elements with a play buffer only); once spelt ...AddessOffset.
  [[nodiscard]] int GetIndSceneParamAddressOffset(uint32_t channel, uint32_t param,
                                                  uint32_t& offset, uint32_t& size,
                                                  uint32_t& bit) const;
  [[nodiscard]] int GetIndPlayBufferAddressOffset(uint32_t channel, uint32_t param,
                                                  uint32_t& offset, uint32_t& size,
                                                  uint32_t& bit) const;
  uint8_t* GetSceneBaseAddress() const { return mixer_->GetEditBufferBase(); }
  uint8_t* GetPlayBufferBaseAddress() const { return mixer_->GetPlayBufferBase(); }
  // While the scene base is redirected, every element but the scene elements is read-only.
  bool IsReadOnly() const {
    return !scene_ && mixer_->GetCurrentSceneBase() != mixer_->GetEditBufferBase();
  }

  // --- Switches of the mixer memory
  void SetGroupPairEnable(bool on) { mixer_->SetGroupPairEnable(on); }
  bool GetGroupPairEnable() const { return mixer_->GetGroupPairEnable(); }
  void SetFaderGroupEnable(bool on) { mixer_->SetFaderGroupEnable(on); }
  bool GetFaderGroupEnable() const { return mixer_->GetFaderGroupEnable(); }
  void SetFaderPairEnable(bool on) { mixer_->SetFaderPairEnable(on); }
  bool GetFaderPairEnable() const { return mixer_->GetFaderPairEnable(); }
  void SetSoloPairEnable(bool on) { mixer_->SetSoloPairEnable(on); }
  bool GetSoloPairEnable() const { return mixer_->GetSoloPairEnable(); }
  bool GetRecalling() const { return mixer_->GetRecalling(); }
  bool GetSceneRecalling() const { return mixer_->GetSceneRecalling(); }
  bool GetPairCopying() const { return mixer_->GetPairCopying(); }
  void SetEditFlagMask(bool on) { mixer_->SetEditFlagMask(on); }
  bool GetEditFlagMask() const { return mixer_->GetEditFlagMask(); }
  void SetCallbackEnable(bool on) { mixer_->SetElmCallbackEnable(on); }
  int SetChPairCallbackProc(PairCallbackProc proc) { return mixer_->SetChPairCallbackProc(proc); }
  int SetBusPairCallbackProc(PairCallbackProc proc) { return mixer_->SetBusPairCallbackProc(proc); }
  int SetAUXPairCallbackProc(PairCallbackProc proc) { return mixer_->SetAUXPairCallbackProc(proc); }
  void ChPairCallback(uint32_t channel) const {
    CallPairCallback(mixer_->GetChPairCallbackProc(), channel);
  }
  void BusPairCallback(uint32_t channel) const {
    CallPairCallback(mixer_->GetBusPairCallbackProc(), channel);
  }
  void AUXPairCallback(uint32_t channel) const {
    CallPairCallback(mixer_->GetAUXPairCallbackProc(), channel);
  }
  CLibraryBase** GetLibrary() const { return mixer_->GetLibraryArray(); }
  CMixerMemory& GetMixerMemory() const { return *mixer_; }

 private:
  static constexpr uint32_t kNumBitmaps = 12;
  static constexpr uint32_t kHeapBlock = 0x80000000u;  // block location outside the pool

  const ParamDesc& Desc(uint32_t param) const { return paramTable_[desc_.paramDescIndex(param)]; }
  bool InRange(uint32_t channel, uint32_t param) const {
    return channel < channels_ && param < params_;
  }
  // Block of a parameter as the element addresses it now (scene elements follow the current
  // scene base), and the live block.
  uint8_t* Block(uint32_t param) const {
    const uint32_t loc = Location(storageTable_, param);
    if (loc & kHeapBlock) return heapBlocks_[loc & ~kHeapBlock];
    return (scene_ ? mixer_->GetCurrentSceneBase() : valueBase_) + loc;
  }
  uint8_t* LiveBlock(uint32_t param) const {
    const uint32_t loc = Location(storageTable_, param);
    return loc & kHeapBlock ? heapBlocks_[loc & ~kHeapBlock] : valueBase_ + loc;
  }
  uint8_t* PlayBlock(uint32_t param) const {
    const uint32_t loc = Location(playTable_, param);
    return loc & kHeapBlock ? heapBlocks_[loc & ~kHeapBlock] : mixer_->GetPlayBufferBase() + loc;
  }
  // The storage tables hold one 32-bit location per parameter: an offset into the pool, or
  // kHeapBlock | index into heapBlocks_.
  static uint32_t Location(const uint8_t* table, uint32_t param) {
    uint32_t loc;
    std::memcpy(&loc, table + 4 * param, 4);
    return loc;
  }
  uint32_t Locate(uint8_t* block, uint8_t* poolBase, uint32_t poolCapacity);
  // GetIndParam for a channel and parameter in range, `d` being the parameter's record.
  bool PreferenceReadsOff(uint32_t channel, uint32_t param) const;
  int32_t ReadInRange(uint32_t channel, uint32_t param, const ParamDesc& d) const;
  // The limits of a write: the record's, or the GEQ gain limits of the channel.
  void GEQLimits(uint32_t channel, uint32_t param, int32_t& min, int32_t& max) const;
  void Limits(uint32_t channel, uint32_t param, const ParamDesc& d, int32_t& min,
              int32_t& max) const;
  // The clamp and unchanged test of a checked write against `current`: kOk with `value` ready
  // to store, or kUnchanged.
  int ClampAndCompare(uint32_t channel, uint32_t param, const ParamDesc& d, int32_t current,
                      int32_t& value, bool nameRewrite) const;
  bool RewritesEqualName(uint32_t param) const;
  bool IsSceneEditExempt(uint32_t param) const {
    return param >= exemptFirst_ && param <= exemptLast_;
  }
  void MarkSceneEdited() const;
  int StoreInRange(uint32_t channel, uint32_t param, int32_t value, bool compare);
  void MarkDirtyInRange(uint32_t channel, uint32_t param, uint32_t mask);
  int CheckedWrite(uint32_t channel, uint32_t param, int32_t value, uint32_t flags,
                   bool& storedByProc);
  int StoreThroughProc(uint32_t channel, uint32_t param, int32_t value, uint32_t flags,
                       bool markDirty, int32_t current, bool* storedByProc);
  void CopyLinkedParams(uint32_t srcElement, uint32_t srcChannel, uint32_t channel, uint32_t first,
                        uint32_t last, uint32_t mask);
  uint32_t KeptBitmaps(uint32_t mask) const { return mask & bitmapMask_; }
  void UpdateSummary(uint32_t bitmap);
  uint32_t BitmapBytes(uint32_t bitmap) const {
    return bitmap == 0 ? groupBitmapBytes_ : paramBitmapBytes_;
  }
  uint32_t BitNumber(uint32_t bitmap, uint32_t channel, uint32_t param) const {
    return bitmap == 0 ? channel * groups_ + desc_.paramGroup(param) : channel * params_ + param;
  }
  void CallPairCallback(PairCallbackProc proc, uint32_t channel) const;
  uint32_t ValueOffset(uint32_t channel, uint32_t param, uint32_t& size, uint32_t& bit) const;
  int TableOffset(const uint8_t* table, uint32_t channel, uint32_t param, uint32_t& offset,
                  uint32_t& size, uint32_t& bit) const;
  CElement* Other(uint32_t global) const { return mixer_->GetElement(global); }

  CMixerMemory* mixer_;
  CElement** elements_;
  const ParamDesc* paramTable_;
  ElementDesc desc_;
  uint32_t number_;
  uint32_t required_;
  uint32_t channels_;
  uint32_t params_;
  uint32_t groups_;
  uint8_t* storageTable_ = nullptr;  // per parameter: u32 location of its block
  uint8_t* playTable_ = nullptr;     // per parameter: u32 location of its play buffer
  uint8_t* valueBase_;               // data start of the pool of the element's memory kind
  uint32_t valueCapacity_;
  std::vector<uint8_t*> heapBlocks_;  // blocks a full pool handed out from the heap
  // Per parameter: how many bit switches from it on lie back to back in the pool with limits
  // 0 to 1 (0 for any other parameter), at most 255.
  std::vector<uint8_t> bitRun_;
  uint32_t allocatedBytes_ = 0;
  uint32_t maxParamsInGroup_ = 0;
  uint32_t groupBitmapBytes_ = 0;
  uint32_t paramBitmapBytes_ = 0;
  uint32_t dirtySummary_ = 0;
  uint32_t bitmapMask_ = 0;  // dirty bits the element keeps a bitmap for
  uint8_t* bitmaps_[kNumBitmaps] = {};
  uint8_t* editFlags_ = nullptr;
  bool automix_;
  bool scene_;
  bool hasEditFlags_;
  GroupProc proc_ = nullptr;
  uint32_t exemptFirst_ = 1, exemptLast_ = 0;  // parameters that never mark the scene edited
  int32_t nameAutoCopyParam_ = -1;  // auto-copy switch that rewrites equal name characters
};

}  // namespace mem
