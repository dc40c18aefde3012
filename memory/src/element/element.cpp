/*
 * Holds the values of one element as big-endian blocks, one block per parameter with a slot per
 * channel, and carries out the reads, writes and change tracking on them. A checked write passes
 * range check, edit flag, clamp and compare, then the optional proc, which may redirect it, and
 * ends in the raw store and the dirty marks. The raw paths skip the early steps and trust their
 * caller for limits. Bitmap 0 tracks changes per channel and group and the other bitmaps per
 * channel and parameter, with a summary word that must agree with them after each change. The
 * mixer memory supplies the pools, the switches that steer writes and the array through which
 * elements reach each other.
 */
#include <memory/element.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include "formats/mem_util.h"

namespace mem {
namespace {

// For the sized kinds, the kind without its sign flag is the width in bytes, so S16 and U16 both
// give 2. The bit kind has to be handled before the result is used as a width.
uint32_t WidthOf(uint32_t kind) {
  return kind & ~kParamKindSigned;
}

// Blocks are big-endian whatever the host: the bytes 01 02 read as 258. A width other than 1 or 2
// reads four bytes, so callers pass only 1, 2 or 4.
uint32_t LoadBE(const uint8_t* p, uint32_t width) {
  switch (width) {
    case 1:
      return p[0];
    case 2:
      return mem_GetBE16(p);
    default:
      return mem_GetBE32(p);
  }
}

// The counterpart of LoadBE, which keeps the low bytes of v and drops the rest.
void StoreBE(uint8_t* p, uint32_t width, uint32_t v) {
  switch (width) {
    case 1:
      p[0] = static_cast<uint8_t>(v);
      break;
    case 2:
      mem_PutBE16(p, static_cast<uint16_t>(v));
      break;
    default:
      mem_PutBE32(p, v);
      break;
  }
}

// The value of `channel` in a parameter block, sign-extended for the signed kinds.
int32_t LoadValue(const uint8_t* block, uint32_t kind, uint32_t channel) {
  // Switches are packed eight channels to a byte, lowest bit first: channel 10 is bit 2 of byte 1.
  if (kind == kParamKindBit) return (block[channel >> 3] >> (channel & 7)) & 1;
  switch (kind) {
    case kParamKindU8:
      return block[channel];
    case kParamKindS8:
      return static_cast<int8_t>(block[channel]);
    case kParamKindU16:
      // The cast decides the sign: the bytes FF FE give 65534 here and -2 for the signed kind
      // below.
      return static_cast<int32_t>(LoadBE(block + 2 * channel, 2));
    case kParamKindS16:
      return static_cast<int16_t>(LoadBE(block + 2 * channel, 2));
    case kParamKindU32:
    case kParamKindS32:
      // Both 32-bit kinds come back as int32_t, so an unsigned value above 0x7FFFFFFF appears
      // negative. ReadInRange therefore leaves U32 out of its limit test.
      return static_cast<int32_t>(LoadBE(block + 4 * channel, 4));
    default:
      return 0;
  }
}

// Stores `value` as the kind keeps it (a bit for any nonzero value, the low bytes otherwise);
// false when the stored representation already equals it.
bool StoreValue(uint8_t* block, uint32_t kind, uint32_t channel, int32_t value, bool compare) {
  const uint32_t v = static_cast<uint32_t>(value);
  if (kind == kParamKindBit) {
    uint8_t& byte = block[channel >> 3];
    const uint8_t bit = static_cast<uint8_t>(1u << (channel & 7));
    const uint8_t next =
        value != 0 ? static_cast<uint8_t>(byte | bit) : static_cast<uint8_t>(byte & ~bit);
    // Without compare the byte is written and true returned even when the bit already has this
    // state.
    if (compare && next == byte) return false;
    byte = next;
    return true;
  }
  const uint32_t width = WidthOf(kind);
  if (width != 1 && width != 2 && width != 4) return false;
  uint8_t* at = block + width * channel;
  // The mask cuts the value to its stored width before comparing: -1 in a 16-bit slot becomes
  // 0xFFFF and matches the stored FF FF. Width 4 has its own case because shifting a 32-bit one by
  // 32 is undefined.
  const uint32_t mask = width == 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1;
  if (compare && LoadBE(at, width) == (v & mask)) return false;
  StoreBE(at, width, v);
  return true;
}

// The bitmaps number their bits from the lowest bit of byte 0 upward; SetBit, ClearBit and the
// word scan in TakeDirtyCells depend on the same order.
bool BitSet(const uint8_t* map, uint32_t bit) {
  return (map[bit >> 3] >> (bit & 7)) & 1;
}
void SetBit(uint8_t* map, uint32_t bit) {
  map[bit >> 3] |= static_cast<uint8_t>(1u << (bit & 7));
}
void ClearBit(uint8_t* map, uint32_t bit) {
  map[bit >> 3] &= static_cast<uint8_t>(~(1u << (bit & 7)));
}
// The mask must not be zero, since the result would be 32 and index past the bitmaps. Callers test
// the mask or loop while it is nonzero.
uint32_t LowestBit(uint32_t mask) {
  return static_cast<uint32_t>(std::countr_zero(mask));
}

// The buffer needs nine bytes: eight spaces and the terminating zero.
void WriteBlankName(char* buffer) {
  std::memset(buffer, ' ', 8);
  buffer[8] = '\0';
}

// Parameters whose writes never mark the current scene as edited: [first, last] per element.
struct ExemptRange {
  uint32_t element;
  uint32_t first;
  uint32_t last;
};
// The constructor copies the matching row into the element and a later match replaces an earlier
// one, so an element can have one range here. A range of 0 to 0xFFFF exempts the whole element.
constexpr ExemptRange kSceneEditExempt[] = {
    {kSceneTitle, 0, 0xFFFF},
    {kSceneReserved, 0, 0xFFFF},
    {kSceneCheckSum, 0, 0xFFFF},
    {kSceneInputGroup, kInGroupLevelIndex, kInGroupLevelIndex},
    {kInputGroup, kInGroupLevel, kInGroupLevel},
    {kSceneOutputGroup, kOutGroupLevel, kOutGroupLevel},
    {kBusOutGroup, kBusGroupLevel, kBusGroupLevel},
    {kAUXOutGroup, kBusGroupLevel, kBusGroupLevel},
    {kMatrixOutGroup, kBusGroupLevel, kBusGroupLevel},
    {kStereoOutGroup, kBusGroupLevel, kBusGroupLevel},
    {kGEQ, kGEQFlat, kGEQFlat},
    {kEffect, kEffectTitle1, kEffectTitle16},
    {kOstral, kOstralPort, kOstralPort},
    {kRemote, kRemoteTarget, kRemoteTarget},
};

// Name elements whose equal characters are written again while their auto-copy switch is on,
// so that the name procs copy them.
struct NameAutoCopy {
  // The switch is read on channel 0 of kSetupNameAutoCopy, not on the name element itself.
  uint32_t element;
  uint32_t autoCopyParam;
};
constexpr NameAutoCopy kNameAutoCopy[] = {
    {kInputChannelName, kChNameInputAutoCopy},    {kStereoInChannelName, kChNameInputAutoCopy},
    {kBusModuleName, kChNameOutputAutoCopy},      {kAUXModuleName, kChNameOutputAutoCopy},
    {kMatrixModuleName, kChNameOutputAutoCopy},   {kStereoOutModuleName, kChNameOutputAutoCopy},
    {kSetupPortNameAD, kNameInputAutoCopy},       {kSetupPortNameSlotIn, kNameInputAutoCopy},
    {kSetupPortNameD2TrIn, kNameInputAutoCopy},   {kSetupPortNameA2Tr, kNameInputAutoCopy},
    {kSetupPortNameSlotOut, kNameOutputAutoCopy}, {kSetupPortNameOmniOut, kNameOutputAutoCopy},
    {kSetupPortNameD2TrOut, kNameOutputAutoCopy},
};

// GEQLimits tests the gains as one range, so the parameter numbers from the first to the last gain
// have to stay consecutive.
constexpr uint32_t kGEQFirstGain = kGEQGain1;
constexpr uint32_t kGEQLastGain = kGEQGain31;

// For these elements SetIndParamAmx hands parameter 0 to the registered handler instead of storing
// it directly.
bool IsChannelOnElement(uint32_t element) {
  return element == kInputChannelOn || element == kBusChannelOn || element == kAUXChannelOn ||
         element == kMatrixChannelOn || element == kStereoChannelOn;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

CElement::CElement(const ElementDesc& desc, CMixerMemory& mixer, uint32_t globalIndex)
    : mixer_(&mixer),
      elements_(mixer.GetElementArray()),
      paramTable_(mixer.GetParamTable() ? mixer.GetParamTable() : gParamDesc),
      desc_(desc),
      number_(globalIndex),
      required_(desc.flags() & kElemFlagRequireMask),
      channels_(desc.numChannels()),
      params_(desc.numParams()),
      groups_(desc.numGroups()),
      automix_((desc.flags() & kElemFlagPlayBuffer) != 0),
      scene_(desc.memoryKind() == 0),
      hasEditFlags_((desc.flags() & kElemFlagEditFlags) != 0) {
  // The pool functions take the memory kind shifted to its place in the flags, while kPoolCapacity
  // is indexed by the plain number.
  const uint32_t kind = desc.memoryKind() << kElemFlagKindShift;
  valueBase_ = mixer.GetPoolBase(kind);
  valueCapacity_ = CMixerMemory::kPoolCapacity[desc.memoryKind()];
  uint8_t* const playBase = mixer.GetPoolBase(kMemoryKindPlayBuffer);
  const uint32_t playCapacity = CMixerMemory::kPoolCapacity[kMemoryKindPlayBuffer >> 28];

  // One 32-bit location per parameter: an offset into the value pool, or kHeapBlock with an index
  // into heapBlocks_. Offsets rather than pointers let TableOffset report where a value lies
  // within the pool.
  storageTable_ =
      static_cast<uint8_t*>(mixer.AllocateMemory(params_, kAllocWords32, kMemoryKindElementTables));
  if (automix_) {
    playTable_ = static_cast<uint8_t*>(
        mixer.AllocateMemory(params_, kAllocWords32, kMemoryKindElementTables));
  }

  uint32_t firstStart = 0, lastEnd = 0;
  bool firstInPool = false, lastInPool = false;
  // Blocks are requested in parameter order. The bit runs and allocatedBytes_ below depend on
  // neighbouring parameters being neighbours in the pool.
  for (uint32_t p = 0; p < params_; ++p) {
    const uint32_t pkind = Desc(p).kind;
    uint32_t count = channels_;
    uint32_t width = kAllocBytes;
    if (pkind == kParamKindBit) {
      // Rounded up to whole bytes: 56 channels take 7 bytes, 57 take 8.
      count = (channels_ + 7) / 8;
    } else if (WidthOf(pkind) == 2) {
      width = kAllocWords16;
    } else if (WidthOf(pkind) == 4) {
      width = kAllocWords32;
    }
    auto* block = static_cast<uint8_t*>(mixer.AllocateMemory(count, width, kind));
    const uint32_t loc = Locate(block, valueBase_, valueCapacity_);
    std::memcpy(storageTable_ + 4 * p, &loc, 4);
    const bool inPool = (loc & kHeapBlock) == 0;
    if (p == 0) {
      firstStart = loc;
      firstInPool = inPool;
    }
    if (p + 1 == params_) {
      lastEnd = loc + GetIndParamBlockSize(p);
      lastInPool = inPool;
    }
    if (automix_) {
      auto* play = static_cast<uint8_t*>(mixer.AllocateMemory(count, width, kMemoryKindPlayBuffer));
      const uint32_t ploc = Locate(play, playBase, playCapacity);
      std::memcpy(playTable_ + 4 * p, &ploc, 4);
    }
  }
  // The size is the distance from the start of the first block to the end of the last, so gaps
  // between blocks count. It has a meaning only if both lie in the pool, because a heap location
  // is an index and not an offset.
  if (params_ > 0 && firstInPool && lastInPool) allocatedBytes_ = lastEnd - firstStart;

  if (channels_ > 0) {
    // One bit per channel and column, rounded up: 56 channels with 3 parameters need 168 bits, or
    // 21 bytes.
    groupBitmapBytes_ = (channels_ * groups_ + 7) / 8;
    paramBitmapBytes_ = (channels_ * params_ + 7) / 8;
  }
  bitmapMask_ = desc.flags() & kElemFlagDirtyMask;
  // Bit n of the mask stands for bitmap n, and a bitmap is allocated only if the descriptor asks
  // for it. Its pointer may be used only for those numbers.
  for (uint32_t n = 0; n < kNumBitmaps; ++n) {
    if (!(bitmapMask_ & (1u << n))) continue;
    const uint32_t bytes = BitmapBytes(n);
    bitmaps_[n] =
        static_cast<uint8_t*>(mixer.AllocateMemory(bytes, kAllocBytes, kMemoryKindBitmaps));
    std::memset(bitmaps_[n], 0, bytes);
  }
  if (hasEditFlags_) {
    editFlags_ = static_cast<uint8_t*>(
        mixer.AllocateMemory(paramBitmapBytes_, kAllocBytes, kMemoryKindBitmaps));
    std::memset(editFlags_, 0, paramBitmapBytes_);
  }

  // Runs of bit switches whose blocks follow each other in the pool and whose limits hold both
  // values, so that no read substitutes the default (GetIndParamBits).
  bitRun_.assign(params_, 0);
  // Walked from the last parameter down, because each count extends that of its successor: three
  // adjacent switches get 3, 2 and 1. The count is one byte, so a parameter in front of a run of
  // 255 starts again at 1 instead of wrapping to 0.
  for (uint32_t p = params_; p-- > 0;) {
    const ParamDesc& d = Desc(p);
    if (d.kind != kParamKindBit || d.min > 0 || d.max < 1) continue;
    const uint32_t loc = Location(storageTable_, p);
    // A heap location is no pool offset, so adjacency cannot be derived from it. The count stays 0
    // and the parameter is read singly.
    if (loc & kHeapBlock) continue;
    bitRun_[p] = 1;
    if (p + 1 < params_ && bitRun_[p + 1] > 0 && bitRun_[p + 1] < 255 &&
        Location(storageTable_, p + 1) == loc + GetIndParamBlockSize(p)) {
      bitRun_[p] = static_cast<uint8_t>(bitRun_[p + 1] + 1);
    }
  }

  // The largest group sets how many values a caller of GetParamsInGroup must provide room for.
  for (uint32_t g = 0; g < groups_; ++g) {
    uint32_t n = 0;
    for (uint32_t p = 0; p < params_; ++p) n += desc_.paramGroup(p) == g;
    maxParamsInGroup_ = std::max(maxParamsInGroup_, n);
  }

  for (const ExemptRange& r : kSceneEditExempt) {
    if (r.element == number_) {
      exemptFirst_ = r.first;
      exemptLast_ = r.last;
    }
  }
  // A negative nameAutoCopyParam_ means that the element has no auto-copy switch.
  for (const NameAutoCopy& n : kNameAutoCopy) {
    if (n.element == number_) nameAutoCopyParam_ = static_cast<int32_t>(n.autoCopyParam);
  }
}

// The pools give their storage back only with the mixer memory itself.
CElement::~CElement() {
  // The three callbacks are held by the mixer and shared by its elements, so destroying one
  // element removes them for the others too. The mixer must still exist at this point.
  mixer_->SetChPairCallbackProc(nullptr);
  mixer_->SetBusPairCallbackProc(nullptr);
  mixer_->SetAUXPairCallbackProc(nullptr);
}

// Tells a pool block from a heap block by its address alone. The heap list only grows, which keeps
// the indices already written to the location tables valid.
uint32_t CElement::Locate(uint8_t* block, uint8_t* poolBase, uint32_t poolCapacity) {
  if (block >= poolBase && block <= poolBase + poolCapacity) {
    return static_cast<uint32_t>(block - poolBase);
  }
  heapBlocks_.push_back(block);
  return kHeapBlock | static_cast<uint32_t>(heapBlocks_.size() - 1);
}

// ---------------------------------------------------------------------------------------------
// Descriptor and records

int CElement::GetElementName(char* buffer) const {
  WriteBlankName(buffer);
  return kOk;
}

// The declared limit, without regard to channel. For a GEQ gain the overload with a channel gives
// the limit that writes really use.
int32_t CElement::GetIndParamMin(uint32_t param) const {
  return param < params_ ? Desc(param).min : 0;
}

int32_t CElement::GetIndParamMax(uint32_t param) const {
  return param < params_ ? Desc(param).max : 0;
}

// Gives the limits that ClampAndCompare applies at this moment. The channel is not checked: for a
// GEQ gain an unknown channel gets the limits of the default limit type.
int32_t CElement::GetIndParamMin(uint32_t param, uint32_t channel) const {
  if (param >= params_) return 0;
  int32_t min, max;
  Limits(channel, param, Desc(param), min, max);
  return min;
}

int32_t CElement::GetIndParamMax(uint32_t param, uint32_t channel) const {
  if (param >= params_) return 0;
  int32_t min, max;
  Limits(channel, param, Desc(param), min, max);
  return max;
}

int32_t CElement::GetIndParamDefault(uint32_t param) const {
  return param < params_ ? Desc(param).def : 0;
}

int CElement::GetIndParamDescIndex(uint32_t param) const {
  return param < params_ ? static_cast<int>(desc_.paramDescIndex(param)) : kOutOfRange;
}

uint32_t CElement::GetIndParamSize(uint32_t param) const {
  return param < params_ ? WidthOf(Desc(param).kind) : 0;
}

uint32_t CElement::GetIndParamKind(uint32_t param) const {
  return param < params_ ? Desc(param).kind : 0;
}

// An unknown parameter leaves the buffer as it was.
int CElement::GetIndParamName(uint32_t param, char* buffer) const {
  if (param >= params_) return kOutOfRange;
  WriteBlankName(buffer);
  return kOk;
}

// An unknown parameter gives 0, which is also a valid group number, so the caller has to check the
// range itself.
uint32_t CElement::GetIndParamGroup(uint32_t param) const {
  return param < params_ ? desc_.paramGroup(param) : 0;
}

uint32_t CElement::GetIndParamBlockSize(uint32_t param) const {
  if (param >= params_) return 0;
  const uint32_t kind = Desc(param).kind;
  return kind == kParamKindBit ? (channels_ + 7) / 8 : channels_ * WidthOf(kind);
}

// ---------------------------------------------------------------------------------------------
// Reading and writing

// The raw store for a channel and parameter in range (SetIndParamCoreComp).
inline int CElement::StoreInRange(uint32_t channel, uint32_t param, int32_t value, bool compare) {
  // Limits, edit flags and procs are not looked at here; callers that need them apply them first.
  // The read-only test comes before the store, so a refused write changes no byte.
  if (IsReadOnly()) return kReadOnly;
  if (!StoreValue(Block(param), Desc(param).kind, channel, value, compare)) {
    // Without compare, false means only that the kind has no storable width. Nothing was written
    // and the scene is not marked as edited.
    return compare ? kUnchanged : kOk;
  }
  // Reached only after a store. With compare, an equal value has already returned and does not
  // count as an edit.
  if (scene_ && !GetEditFlagMask() && !IsSceneEditExempt(param)) MarkSceneEdited();
  return kOk;
}

// The dirty marks for a channel and parameter in range (SetIndParamDirtyCore).
inline void CElement::MarkDirtyInRange(uint32_t channel, uint32_t param, uint32_t mask) {
  // Works on the bitmaps that remain of the mask, and asks neither the required flags nor the
  // dirty marking switch. Those tests belong to the callers.
  uint32_t kept = KeptBitmaps(mask);
  if (kept & 1) {
    // A group number beyond the declared groups has no bit in the group bitmap.
    const uint32_t group = desc_.paramGroup(param);
    if (group < groups_)
      SetBit(bitmaps_[0], channel * groups_ + group);
    else
      kept &= ~1u;
  }
  // Cells are numbered channel by channel: with 10 parameters, channel 2 and parameter 3 give bit
  // 23.
  const uint32_t bit = channel * params_ + param;
  for (uint32_t rest = kept & ~1u; rest; rest &= rest - 1) SetBit(bitmaps_[LowestBit(rest)], bit);
  // A summary bit says that its bitmap has at least one bit set, which lets GetElementDirty answer
  // without a scan.
  dirtySummary_ |= kept;
  if (kept) mixer_->NoteMarkedElement(number_);
}

// Kept out of the way of the reads: only preference 42 asks.
[[gnu::cold, gnu::noinline]] bool CElement::PreferenceReadsOff(uint32_t channel,
                                                               uint32_t param) const {
  // While the touch-sense selection is on, preference 42 reads as off.
  if (channel != 42 || param != kPreference) return false;
  // Without a touch-sense element the stored preference applies.
  const CElement* touch = Other(kTouchSenseSel);
  return touch && touch->GetIndParam(0, kTouchSenseSelMask) == 1;
}

inline int32_t CElement::ReadInRange(uint32_t channel, uint32_t param, const ParamDesc& d) const {
  // Comes before the load, so the override also holds in raw read mode.
  if (number_ == kSetupPreference && PreferenceReadsOff(channel, param)) [[unlikely]]
    return 0;
  const int32_t v = LoadValue(Block(param), d.kind, channel);
  // Raw read mode shows what is really stored, even outside the limits. U32 skips the test because
  // its large values look negative here.
  if (d.kind == kParamKindU32 || mixer_->GetRawRead()) return v;
  // The test uses the declared limits, not those of the GEQ limit type, so a gain stored under a
  // wider type still reads as stored. Anything beyond the declared limits reads as the default but
  // stays in memory unchanged.
  if (v > d.max || v < d.min) return d.def;
  return v;
}

int32_t CElement::GetIndParam(uint32_t channel, uint32_t param) const {
  if (param >= params_) return 0;
  const ParamDesc& d = Desc(param);
  // An unknown channel gives the parameter's default, whereas an unknown parameter gives 0.
  if (channel >= channels_) return d.def;
  return ReadInRange(channel, param, d);
}

// Bit i of the result is the switch of parameter first + i. The result has 32 bits, so count must
// not exceed 32; parameters past the end are cut off.
uint32_t CElement::GetIndParamBits(uint32_t channel, uint32_t first, uint32_t count) const {
  uint32_t bits = 0;
  if (first >= params_) return 0;
  count = std::min(count, params_ - first);
  // The preference element takes the slow way because one of its values may be overridden on
  // reading, which the stored bits do not show.
  if (channel < channels_ && number_ != kSetupPreference && bitRun_[first] >= count) {
    // Switches whose blocks lie back to back and that store only values inside their limits:
    // one bit of each block, at the stride of a block.
    const uint8_t* at = Block(first) + (channel >> 3);
    // With 56 channels, channel 10 is bit 2 of the second byte of a block, and the same switch of
    // the next parameter lies 7 bytes further on.
    const uint32_t shift = channel & 7;
    const uint32_t stride = (channels_ + 7) / 8;
#pragma GCC unroll 8
    for (uint32_t i = 0; i < count; ++i, at += stride) bits |= ((*at >> shift) & 1u) << i;
    return bits;
  }
  // Any nonzero value counts as on, and an unknown channel contributes the defaults.
  for (uint32_t i = 0; i < count; ++i) bits |= uint32_t{GetIndParam(channel, first + i) != 0} << i;
  return bits;
}

bool CElement::RewritesEqualName(uint32_t param) const {
  // Only parameters 0 to 7 are name characters here; others are skipped when equal, as in any
  // element.
  if (nameAutoCopyParam_ < 0 || param > 7) return false;
  const CElement* autoCopy = Other(kSetupNameAutoCopy);
  return autoCopy && autoCopy->GetIndParam(0, static_cast<uint32_t>(nameAutoCopyParam_)) == 1;
}

void CElement::GEQLimits(uint32_t channel, uint32_t param, int32_t& min, int32_t& max) const {
  // The GEQ gains follow the limit type of their channel; a recall may bring any gain.
  if (param < kGEQFirstGain || param > kGEQLastGain) return;
  // This range covers all the types below, -240 from type 3 and 150 from the default type. A
  // recalled gain is therefore not cut by whichever limit type is in force when it arrives.
  if (GetRecalling()) {
    min = -240;
    max = 150;
    return;
  }
  // Reading the type does not lead back here, since GetIndParam tests only declared limits. With
  // type 2, a written gain of 100 becomes 60.
  switch (GetIndParam(channel, kGEQLimitType)) {
    case 1:
      min = -120;
      max = 120;
      break;
    case 2:
      min = -60;
      max = 60;
      break;
    case 3:
      min = -240;
      max = 0;
      break;
    default:
      min = -150;
      max = 150;
      break;
  }
}

inline void CElement::Limits(uint32_t channel, uint32_t param, const ParamDesc& d, int32_t& min,
                             int32_t& max) const {
  // Starts from the declared limits, which GEQLimits leaves alone for parameters other than gains.
  min = d.min;
  max = d.max;
  if (number_ == kGEQ) [[unlikely]]
    GEQLimits(channel, param, min, max);
}

inline int CElement::ClampAndCompare(uint32_t channel, uint32_t param, const ParamDesc& d,
                                     int32_t current, int32_t& value, bool nameRewrite) const {
  // U32 values are neither clamped nor compared, so an equal write still reaches the proc and the
  // store.
  if (d.kind == kParamKindU32) return kOk;
  int32_t min, max;
  Limits(channel, param, d, min, max);
  if (value > max) {
    // A value beyond a limit counts as unchanged if the limit is already in place. With a maximum
    // of 100, writing 120 over 100 gives kUnchanged, and over 90 it continues as 100 through the
    // reference parameter.
    if (current == max) return kUnchanged;
    value = max;
  } else if (value < min) {
    if (current == min) return kUnchanged;
    value = min;
  } else if (current == value && !(nameRewrite && RewritesEqualName(param))) {
    return kUnchanged;
  }
  return kOk;
}

// Hands the write to the proc when procs run; stores what the proc left in the record. A proc
// that refuses may have stored a new value itself (`current` is the value before the write):
// `storedByProc` tells the caller.
inline int CElement::StoreThroughProc(uint32_t channel, uint32_t param, int32_t value,
                                      uint32_t flags, bool markDirty, int32_t current,
                                      bool* storedByProc) {
  CElement* target = this;
  // Without a proc, or with group pairing switched off, the write goes straight to this element.
  if (proc_ && GetGroupPairEnable()) {
    // The proc receives pointers to these copies and may change each of them, sending the write to
    // another element, channel, parameter or value.
    uint32_t e = number_, c = channel, p = param;
    int32_t v = value;
    ElementParams record{&e, &c, &p, &v};
    if (!proc_(elements_, &record, flags)) {
      // Reading the value again shows whether the refusing proc stored one itself; the result code
      // is kUnchanged in both cases.
      if (storedByProc) *storedByProc = GetIndParam(channel, param) != current;
      return kUnchanged;
    }
    target = Other(e);
    if (!target) return kOutOfRange;
    channel = c;
    param = p;
    value = v;
  }
  // Checked again because the proc may have changed the destination. The value is not clamped a
  // second time, so a proc has to leave one that suits its target.
  if (!target->InRange(channel, param)) return kOutOfRange;
  // Stores without comparing, since the caller has already done so and a repeated name character
  // must not be turned away as equal.
  const int result = target->StoreInRange(channel, param, value, false);
  if (result != kOk) return result;
  // The marks go to the element that was really written. They need both the caller's consent and
  // the mixer's switch, which SetIndParamAndDirty turns on.
  if (markDirty && mixer_->GetDirtyMarking()) target->MarkDirtyInRange(channel, param, flags);
  return kOk;
}

inline int CElement::CheckedWrite(uint32_t channel, uint32_t param, int32_t value, uint32_t flags,
                                  bool& storedByProc) {
  if (!InRange(channel, param)) return kOutOfRange;
  // A set edit flag blocks the cell for ordinary writes, while a recall passes it.
  if (editFlags_ && !GetRecalling() && BitSet(editFlags_, channel * params_ + param)) {
    return kEditFlagIsSet;
  }
  const ParamDesc& d = Desc(param);
  // Taken before the proc runs, as the reference for both the comparison and the test whether a
  // refusing proc stored something.
  const int32_t current = ReadInRange(channel, param, d);
  if (ClampAndCompare(channel, param, d, current, value, true) != kOk) return kUnchanged;
  // The object has to live until the return, so that the flags are in force while the proc and the
  // store run.
  const auto writing = mixer_->TakeCurrentFlags(flags);
  return StoreThroughProc(channel, param, value, flags, true, current, &storedByProc);
}

int CElement::SetIndParam(uint32_t channel, uint32_t param, int32_t value, uint32_t flags) {
  bool storedByProc = false;
  const int result = CheckedWrite(channel, param, value, flags, storedByProc);
  // Set after each write, even a refused one, so that no answer from an earlier or nested write
  // remains.
  mixer_->SetStoredByProc(storedByProc);
  return result;
}

// The switch comes back as it was rather than off, so that a marked write made inside a proc of
// a marked write leaves the outer write marking its own value.
int CElement::SetIndParamAndDirty(uint32_t channel, uint32_t param, int32_t value, uint32_t flags) {
  const auto marking = mixer_->TakeSwitch(CMixerMemory::kSwitchDirtyMarking, true);
  return SetIndParam(channel, param, value, flags);
}

// Applies range and limits but neither edit flags nor dirty marks, and treats an equal name
// character as unchanged.
int CElement::SetIndParamAmx(uint32_t channel, uint32_t param, int32_t value) {
  if (!InRange(channel, param)) return kOutOfRange;
  if (ClampAndCompare(channel, param, Desc(param), GetIndParam(channel, param), value, false) !=
      kOk) {
    return kUnchanged;
  }
  if (param == 0 && IsChannelOnElement(number_)) {
    // A registered handler receives the clamped value and takes over the write; nothing is stored
    // here and kOk is returned whatever it does.
    if (AmxChannelOnProc handler = mixer_->GetAmxChannelOnProc()) {
      handler(elements_, number_, channel, value, kDirtyAmxChannelOn);
      return kOk;
    }
    return SetIndParamCoreComp(channel, param, value, false);
  }
  // These knob values still pass through the proc, but with flags of 0 and without dirty marks.
  if (number_ == kPlugin && param >= kPluginKnobData1 && param <= kPluginKnobData4) {
    return StoreThroughProc(channel, param, value, 0, false, 0, nullptr);
  }
  return SetIndParamCoreComp(channel, param, value, false);
}

// Checks only the range: no clamping, no proc and no marks. With compare, an equal value gives
// kUnchanged.
int CElement::SetIndParamCoreComp(uint32_t channel, uint32_t param, int32_t value, bool compare) {
  if (!InRange(channel, param)) return kOutOfRange;
  return StoreInRange(channel, param, value, compare);
}

void CElement::MarkSceneEdited() const {
  CElement* memory = Other(kBackupMemoryScene);
  // The compare makes this cheap to call on each edit: only the change of the flag to 1 is marked,
  // and later calls end at the store.
  if (memory && memory->InRange(0, kMemSceneEditFlag) &&
      memory->StoreInRange(0, kMemSceneEditFlag, 1, true) == kOk) {
    memory->MarkDirtyInRange(0, kMemSceneEditFlag, kDirtySceneEditMark);
  }
}

// Writes another element without running its proc or clamping the value, so the caller must pass
// one within the limits. The dirty marks do not depend on the mixer's marking switch.
int CElement::SetRelatedParam(uint32_t element, uint32_t channel, uint32_t param, int32_t value,
                              uint32_t flags) {
  CElement* target = Other(element);
  if (!target || !target->InRange(channel, param)) return kOutOfRange;
  const int result = target->SetIndParamCoreComp(channel, param, value, true);
  // An equal value returns here as kUnchanged and leaves no mark.
  if (result != kOk) return result;
  target->SetIndParamDirtyCore(channel, param, flags);
  return kOk;
}

// Asks the proc without storing anything here. What it changes in the record is lost on return and
// only its verdict counts; an element without a proc accepts.
bool CElement::ExecGroupProc(uint32_t channel, uint32_t param, int32_t value, uint32_t flags) {
  if (!proc_) return true;
  uint32_t e = number_, c = channel, p = param;
  int32_t v = value;
  ElementParams record{&e, &c, &p, &v};
  return proc_(elements_, &record, flags);
}

// ---------------------------------------------------------------------------------------------
// Blocks and groups

int CElement::GetIndParamBlock(uint32_t param, uint32_t size, void* buffer) const {
  if (param >= params_ || channels_ == 0) return kOutOfRange;
  const uint32_t need = GetIndParamBlockSize(param);
  if (need > size) return kDestinationTooSmall;
  const uint32_t kind = Desc(param).kind;
  auto* out = static_cast<uint8_t*>(buffer);
  // Switches are copied packed as stored, eight channels to a byte, without replacing values by
  // the default.
  if (kind == kParamKindBit) {
    std::memcpy(out, Block(param), need);
    return kOk;
  }
  const uint32_t width = WidthOf(kind);
  // The other kinds go through GetIndParam, so values beyond the limits arrive as defaults. They
  // are written in host byte order, unlike the stored block, and with memcpy because the buffer
  // may be unaligned.
  for (uint32_t c = 0; c < channels_; ++c) {
    const int32_t v = GetIndParam(c, param);
    if (width == 1) {
      out[c] = static_cast<uint8_t>(v);
    } else if (width == 2) {
      const auto w = static_cast<uint16_t>(v);
      std::memcpy(out + 2 * c, &w, 2);
    } else {
      const auto w = static_cast<uint32_t>(v);
      std::memcpy(out + 4 * c, &w, 4);
    }
  }
  return kOk;
}

int CElement::CopyIndParamBlock(uint32_t srcElement, uint32_t srcParam, uint32_t dstElement,
                                uint32_t dstParam) {
  const CElement* src = Other(srcElement);
  CElement* dst = Other(dstElement);
  // The bytes are copied raw, so both blocks must have the same kind and channel count; otherwise
  // lengths or meaning would differ.
  if (!src || !dst || src->channels_ == 0 || srcParam >= src->params_ || dstParam >= dst->params_ ||
      src->channels_ != dst->channels_ || src->Desc(srcParam).kind != dst->Desc(dstParam).kind) {
    return kNotAvailable;
  }
  // Source and destination may be the same block, which memmove allows. Neither procs nor dirty
  // marks follow, so the caller has to announce the change.
  std::memmove(dst->Block(dstParam), src->Block(srcParam), src->GetIndParamBlockSize(srcParam));
  return kOk;
}

int CElement::GetParamsInGroup(uint32_t group, uint32_t channel, uint32_t& first,
                               int32_t* values) const {
  if (group >= groups_) {
    // The buffer must hold maxParamsInGroup_ + 1 entries, the count included. All are zeroed here,
    // while first keeps its old value.
    std::fill(values, values + maxParamsInGroup_ + 1, 0);
    return kOutOfRange;
  }
  int32_t n = 0;
  for (uint32_t p = 0; p < params_; ++p) {
    if (desc_.paramGroup(p) != group) continue;
    // The values need not come from consecutive parameters: a group of parameters 4 and 6 gives
    // first = 4 and the list 2, value of 4, value of 6. An empty group leaves first untouched.
    if (n == 0) first = p;
    values[1 + n++] = GetIndParam(channel, p);
  }
  values[0] = n;
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Dirty bits

void CElement::UpdateSummary(uint32_t bitmap) {
  // A full scan is needed after clearing a bit, because another cell of the same bitmap may still
  // be dirty.
  const uint8_t* map = bitmaps_[bitmap];
  const uint32_t bytes = BitmapBytes(bitmap);
  const bool any = std::any_of(map, map + bytes, [](uint8_t b) { return b != 0; });
  if (any) {
    dirtySummary_ |= 1u << bitmap;
  } else {
    dirtySummary_ &= ~(1u << bitmap);
  }
}

int CElement::SetIndParamDirty(uint32_t channel, uint32_t param, uint32_t mask) {
  if (mask == 0 || !InRange(channel, param)) return kOutOfRange;
  // A mask without any of the element's required flags is no error; it simply marks nothing.
  if (!(mask & required_)) return kOk;
  // A cell locked by the automix loses its mark in bitmap 1 but keeps those in the other bitmaps.
  // During a recall the lock is ignored.
  if (!GetRecalling() && IsLockedByAutomix(channel, param)) mask &= ~2u;
  return SetIndParamDirtyCore(channel, param, mask);
}

// Differs from SetIndParamDirty in that the automix lock does not hold back the mark in bitmap 1.
int CElement::SetIndParamDirtyAmx(uint32_t channel, uint32_t param, uint32_t mask) {
  if (mask == 0 || !InRange(channel, param)) return kOutOfRange;
  if (!(mask & required_)) return kOk;
  return SetIndParamDirtyCore(channel, param, mask);
}

int CElement::SetIndParamDirtyCore(uint32_t channel, uint32_t param, uint32_t mask) {
  if (!InRange(channel, param)) return kOutOfRange;
  MarkDirtyInRange(channel, param, mask);
  return kOk;
}

int CElement::GetIndParamDirty(uint32_t channel, uint32_t param, uint32_t mask, bool clear) {
  if (mask == 0 || !InRange(channel, param) || !(mask & required_)) return 0;
  const uint32_t kept = KeptBitmaps(mask);
  if (!kept) return 0;
  // Only the lowest bitmap named by the mask is asked, so a caller should name one bitmap at a
  // time.
  const uint32_t n = LowestBit(kept);
  if (n == 0 && desc_.paramGroup(param) >= groups_) return 0;
  const uint32_t bit = BitNumber(n, channel, param);
  if (!BitSet(bitmaps_[n], bit)) return 0;
  // In bitmap 0 the bit belongs to the whole group, so clearing it for one parameter clears it for
  // the others of that group on this channel.
  if (clear) {
    ClearBit(bitmaps_[n], bit);
    UpdateSummary(n);
  }
  return 1;
}

// Reports and clears the dirty cells of the lowest bitmap in the mask. New cells are appended, and
// entries already in the vector stay in place.
int CElement::TakeDirtyCells(uint32_t mask, std::vector<DirtyCell>& cells) {
  if (mask == 0 || channels_ == 0 || !(mask & required_)) return kOk;
  const uint32_t kept = KeptBitmaps(mask);
  if (!kept) return kOk;
  const uint32_t n = LowestBit(kept);
  // The group bitmap has one bit per channel and group; a scan in parameter order meets it at
  // the group's first parameter. A group no parameter carries keeps its bit.
  std::vector<int32_t> groupFirst;
  if (n == 0) {
    groupFirst.assign(groups_, -1);
    for (uint32_t p = 0; p < params_; ++p) {
      const uint32_t g = desc_.paramGroup(p);
      if (g < groups_ && groupFirst[g] < 0) groupFirst[g] = static_cast<int32_t>(p);
    }
  }
  const uint32_t columns = n == 0 ? groups_ : params_;
  uint8_t* map = bitmaps_[n];
  const uint32_t bytes = BitmapBytes(n);
  const size_t from = cells.size();
  // Scans eight bytes at a time so that empty stretches cost one test each. The last chunk may be
  // shorter, and its missing bytes stay zero.
  for (uint32_t at = 0; at < bytes; at += 8) {
    const uint32_t chunk = std::min(8u, bytes - at);
    uint64_t word = 0;
    // Bit k of the word is bit k of the map only on a little-endian host, which the position
    // computed below relies on.
    std::memcpy(&word, map + at, chunk);
    if (word == 0) continue;
    // The loop uses up rest, while left keeps the bits that could not be reported, so these
    // survive the write back.
    uint64_t left = word;
    for (uint64_t rest = word; rest; rest &= rest - 1) {
      const uint32_t offset = static_cast<uint32_t>(std::countr_zero(rest));
      const uint32_t bit = at * 8 + offset;
      // Reverses the numbering of the marks: with 10 columns, bit 23 is channel 2, column 3.
      const uint32_t channel = bit / columns, column = bit % columns;
      if (channel >= channels_) continue;
      if (n == 0 && groupFirst[column] < 0) continue;
      cells.push_back({n == 0 ? static_cast<uint32_t>(groupFirst[column]) : column, channel});
      left &= ~(uint64_t{1} << offset);
    }
    std::memcpy(map + at, &left, chunk);
  }
  // If nothing was taken, no bit was cleared and the summary still holds.
  if (cells.size() == from) return kOk;
  UpdateSummary(n);
  // The bitmap yields cells channel by channel; callers get them by parameter and then by channel.
  // Only the part added here is sorted.
  std::sort(cells.begin() + static_cast<std::ptrdiff_t>(from), cells.end(),
            [](const DirtyCell& a, const DirtyCell& b) {
              return a.param != b.param ? a.param < b.param : a.channel < b.channel;
            });
  return kOk;
}

int CElement::ResetIndParamDirty(uint32_t channel, uint32_t param, uint32_t mask) {
  if (mask == 0 || !InRange(channel, param)) return kOutOfRange;
  if (!(mask & required_)) return kOk;
  // Clears the cell in each bitmap of the mask, whereas GetIndParamDirty looks at the lowest one
  // only.
  for (uint32_t kept = KeptBitmaps(mask); kept; kept &= kept - 1) {
    const uint32_t n = LowestBit(kept);
    // A parameter without a valid group has no bit in bitmap 0, but its bits in the other bitmaps
    // must still be cleared.
    if (n == 0 && desc_.paramGroup(param) >= groups_) continue;
    ClearBit(bitmaps_[n], BitNumber(n, channel, param));
    UpdateSummary(n);
  }
  return kOk;
}

int CElement::ResetAllParamDirty(uint32_t mask) {
  if (mask == 0 || channels_ == 0) return kOutOfRange;
  if (!(mask & required_)) return kOk;
  for (uint32_t kept = KeptBitmaps(mask); kept; kept &= kept - 1) {
    const uint32_t n = LowestBit(kept);
    std::memset(bitmaps_[n], 0, BitmapBytes(n));
    // The whole bitmap is zero now, so the summary bit can go without a scan.
    dirtySummary_ &= ~(1u << n);
  }
  return kOk;
}

void CElement::SetElementDirty(uint32_t mask) {
  if (channels_ == 0) return;
  for (uint32_t kept = KeptBitmaps(mask); kept; kept &= kept - 1) {
    const uint32_t n = LowestBit(kept);
    const uint32_t bytes = BitmapBytes(n);
    const uint32_t bits = channels_ * (n == 0 ? groups_ : params_);
    // An element without groups has an empty group bitmap. Its summary bit must stay off, since
    // there would be no cell behind it.
    if (bytes == 0) continue;
    std::memset(bitmaps_[n], 0xFF, bytes);
    // Trims the bits past the last cell: 3 channels with 5 parameters make 15 bits, so the second
    // byte becomes 0x7F. Otherwise those bits would keep the summary set after the real cells are
    // cleared.
    if (bits % 8) bitmaps_[n][bytes - 1] = static_cast<uint8_t>((1u << (bits % 8)) - 1);
    dirtySummary_ |= 1u << n;
    mixer_->NoteMarkedElement(number_);
  }
}

int CElement::SetAllParamDirty(uint32_t mask) {
  if (mask == 0) return kOutOfRange;
  // SetElementDirty does not look at the required flags, so they are tested here.
  if (!(mask & required_)) return kOk;
  SetElementDirty(mask);
  return kOk;
}

int CElement::GetElementDirty(uint32_t mask) const {
  if (channels_ == 0) return 0;
  const uint32_t kept = KeptBitmaps(mask);
  if (!kept) return 0;
  // Answers from the summary for the lowest bitmap of the mask, which is why each change to a
  // bitmap has to update that word.
  return (dirtySummary_ >> LowestBit(kept)) & 1;
}

// ---------------------------------------------------------------------------------------------
// Automix edit flags and play buffer

int CElement::SetIndEditFlag(uint32_t channel, uint32_t param, bool on) {
  if (!InRange(channel, param)) return kOutOfRange;
  // An element without edit flags accepts the call and stores nothing.
  if (!editFlags_) return kOk;
  const uint32_t bit = channel * params_ + param;
  if (on) {
    SetBit(editFlags_, bit);
  } else {
    ClearBit(editFlags_, bit);
  }
  return kOk;
}

int CElement::GetIndEditFlag(uint32_t channel, uint32_t param) const {
  // A cell out of range reports its flag as set, while an element without flags reports it as
  // clear.
  if (!InRange(channel, param)) return 1;
  if (!editFlags_) return 0;
  return BitSet(editFlags_, channel * params_ + param) ? 1 : 0;
}

int CElement::SetIndPlayBuffer(uint32_t channel, uint32_t param, int32_t value) {
  if (!automix_ || !InRange(channel, param)) return kOutOfRange;
  // Uses the same limits as the element's own values but compares with the play buffer. No proc
  // runs and nothing is marked.
  if (ClampAndCompare(channel, param, Desc(param), GetIndPlayBuffer(channel, param), value,
                      false) != kOk) {
    return kUnchanged;
  }
  StoreValue(PlayBlock(param), Desc(param).kind, channel, value, false);
  return kOk;
}

int32_t CElement::GetIndPlayBuffer(uint32_t channel, uint32_t param) const {
  if (!automix_ || !InRange(channel, param)) return 0;
  // Returns the stored value as it is: unlike GetIndParam, it puts no default in place of a value
  // beyond the limits.
  return LoadValue(PlayBlock(param), Desc(param).kind, channel);
}

int CElement::SyncPlayBufferWithScene() {
  if (!scene_ || !automix_ || channels_ == 0) return kOutOfRange;
  for (uint32_t p = 0; p < params_; ++p) {
    // Both blocks have the same size and byte order, so a raw copy is enough. Values beyond the
    // limits are copied as well.
    std::memcpy(PlayBlock(p), Block(p), GetIndParamBlockSize(p));
  }
  return kOk;
}

int CElement::SyncPlayBufferWithScene(uint32_t channel) {
  if (!scene_ || !automix_ || channel >= channels_) return kOutOfRange;
  // One channel cannot be copied by block, since switches share bytes with other channels. Going
  // through the read and the clamped write also turns values beyond the limits into defaults.
  for (uint32_t p = 0; p < params_; ++p) SetIndPlayBuffer(channel, p, GetIndParam(channel, p));
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Addresses

uint8_t* CElement::GetIndParamAddress(uint32_t param) const {
  // Points at big-endian storage. Access through it bypasses the limits, and a write leaves no
  // dirty mark.
  return param < params_ ? Block(param) : nullptr;
}

// Where one channel's value lies within its parameter's block, its width (0 for a bit) and bit.
uint32_t CElement::ValueOffset(uint32_t channel, uint32_t param, uint32_t& size,
                               uint32_t& bit) const {
  // Sets only the output that applies, so callers zero size and bit first. Channel 13 lies at
  // offset 26 in a 16-bit block, and at byte 1, bit 5 in a switch block.
  const uint32_t kind = Desc(param).kind;
  if (kind == kParamKindBit) {
    bit = channel % 8;
    return channel / 8;
  }
  size = WidthOf(kind);
  return channel * size;
}

int CElement::GetIndParamAddress(uint32_t channel, uint32_t param, uint8_t*& address,
                                 uint32_t& size, uint32_t& bit) const {
  // The outputs are cleared before the range check, so a failed call leaves a null address and
  // zeros.
  address = nullptr;
  size = bit = 0;
  if (!InRange(channel, param)) return kOutOfRange;
  address = LiveBlock(param) + ValueOffset(channel, param, size, bit);
  return kOk;
}

int CElement::TableOffset(const uint8_t* table, uint32_t channel, uint32_t param, uint32_t& offset,
                          uint32_t& size, uint32_t& bit) const {
  offset = size = bit = 0;
  if (!InRange(channel, param)) return kOutOfRange;
  const uint32_t loc = Location(table, param);
  if (loc & kHeapBlock) return kOutOfRange;  // a heap block lies outside the pool
  // The offset counts from the start of the pool, not from the element's first block.
  offset = loc + ValueOffset(channel, param, size, bit);
  return kOk;
}

int CElement::GetIndSceneParamAddressOffset(uint32_t channel, uint32_t param, uint32_t& offset,
                                            uint32_t& size, uint32_t& bit) const {
  if (!scene_) {
    // TableOffset is not reached on this path, so the outputs are cleared here.
    offset = size = bit = 0;
    return kOutOfRange;
  }
  return TableOffset(storageTable_, channel, param, offset, size, bit);
}

int CElement::GetIndPlayBufferAddressOffset(uint32_t channel, uint32_t param, uint32_t& offset,
                                            uint32_t& size, uint32_t& bit) const {
  // Tested before playTable_ is touched, because only elements with a play buffer have one.
  if (!scene_ || !automix_) {
    offset = size = bit = 0;
    return kOutOfRange;
  }
  return TableOffset(playTable_, channel, param, offset, size, bit);
}

void CElement::CallPairCallback(PairCallbackProc proc, uint32_t channel) const {
  // The callback takes a 16-bit channel, so higher bits are dropped. A null callback or a disabled
  // switch makes the call do nothing.
  if (proc && mixer_->GetElmCallbackEnable()) proc(static_cast<uint16_t>(channel));
}

}  // namespace mem
