/*
 * Moves parameter values between the live elements and packed blocks whose layout is described by
 * versioned element tables. InitializeCollection chooses the tables, works out the sizes and
 * allocates the shared work buffer; until it succeeds, bulk access, collecting and delivery answer
 * kNotAvailable. Collecting walks the current layout and ends with a checksum. SetData goes the
 * other way: ImportData checks the block, ConvertData rebuilds it if it has another version, and
 * delivery writes the values that differ from those held. Both directions use the same layout
 * walk, so offsets agree.
 */
#include <memory/collection.h>

#include <algorithm>
#include <cstring>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include "effects/effect_address.h"
#include "formats/mem_util.h"
#include "libraries/collection_layout.h"

namespace mem {
namespace {

// Clears bits 2, 5 and 6 of a flag word and keeps the rest: 0xFF becomes 0x9B.
constexpr uint32_t kFlagsLessDisplaySend = ~((1u << 2) | (1u << 5) | (1u << 6));
// The effect recall check's answer for a program that another unit's program rules out.
constexpr int kEffectRuledOut = -13;

// Where a scene element's values lie in a parameter image: from its first parameter's block to
// the end of its last. False for an element without channels or outside the scene.
bool SceneRange(const CElement& element, uint32_t& start, uint32_t& end) {
  const uint32_t params = element.GetNumParams();
  if (params == 0) return false;
  uint32_t size = 0, bit = 0, last = 0;
  if (element.GetIndSceneParamAddressOffset(0, 0, start, size, bit) != kOk) return false;
  if (element.GetIndSceneParamAddressOffset(0, params - 1, last, size, bit) != kOk) return false;
  // The offset found for the last parameter is only where its block begins, so the block's size is
  // added. With a start of 100, a last offset of 140 and a block of 8 bytes, the range is 100 to
  // 148.
  end = last + element.GetIndParamBlockSize(params - 1);
  // Callers use end - start as an unsigned length, which would become huge if end lay before
  // start.
  return end >= start;
}

// A value of a scene element in a parameter image laid out like the scene edit buffer.
bool ImageValuePlace(const CElement& element, uint32_t channel, uint32_t param, uint32_t& offset,
                     uint32_t& bit) {
  uint32_t size = 0;
  return element.GetIndSceneParamAddressOffset(channel, param, offset, size, bit) == kOk;
}

}  // namespace

// The stored sum takes the last two bytes of the block. It is copied out with memcpy because a
// block of odd size puts it at an odd address, where a direct 16-bit read is not allowed for.
// Blocks shorter than two bytes never pass.
bool mem_BlockCheckSumValid(const uint8_t* block, uint32_t size) {
  if (size < 2) return false;
  const uint16_t sum = mem_CalcCheckSum(block, size);
  uint16_t stored;
  std::memcpy(&stored, block + size - 2, 2);
  return sum == stored;
}

// Must be the last write to a block, since any later change makes the sum stale. It stores the sum
// in machine byte order, the same way mem_BlockCheckSumValid reads it, unlike the version field,
// which is big-endian.
void mem_SetBlockCheckSum(uint8_t* block, uint32_t size) {
  if (size < 2) return;
  const uint16_t sum = mem_CalcCheckSum(block, size);
  std::memcpy(block + size - 2, &sum, 2);
}

CCollectionBase::CCollectionBase(CMixerMemory& mixer) : mixer_(&mixer) {
  ++sNumAllocatedForClass;
}

// The collection buffer belongs to the mixer memory's work pool and goes with it.
CCollectionBase::~CCollectionBase() {
  // The pointer is null if no buffer was ever obtained, in which case there is nothing to give
  // back.
  if (buffer_) mixer_->DeallocateMemory(buffer_);
  --sNumAllocatedForClass;
}

int CCollectionBase::Initialize() {
  return kOk;
}

// Keeps a pointer to the table, so the table must outlive the collection. The steps depend on each
// other: the work size starts from the data size, and the allocation uses the work size.
// initialized_ is set last, so a failed allocation leaves the collection unusable. A missing
// current layout gives a data size of 0.
int CCollectionBase::InitializeCollection(const VersionTable& table, uint16_t current,
                                          uint16_t newest, uint16_t banks) {
  versionTable_ = &table;
  currentVersion_ = current;
  newestVersion_ = newest;
  banks_ = banks;
  const VersionEntry* layout = CurrentLayout();
  dataSize_ = layout ? CalcDataSize(*layout) : 0;
  workSize_ = CalcWorkSize();
  const int result = AllocateMemory();
  if (result != kOk) return result;
  initialized_ = true;
  return kOk;
}

CElement* CCollectionBase::Element(uint32_t global) const {
  return mixer_->GetElement(global);
}

CElement** CCollectionBase::Elements() const {
  return mixer_->GetElementArray();
}

// Returns null for a version newer than the collection accepts, one past the end of the table, or
// one whose entry has no element table. Callers turn that null into their own error code.
const VersionEntry* CCollectionBase::GetVersionLayout(uint16_t version) const {
  if (!versionTable_ || version > newestVersion_ || version >= versionTable_->numVersions) {
    return nullptr;
  }
  const VersionEntry& v = versionTable_->versions[version];
  return v.table ? &v : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Sizes and memory

uint32_t CCollectionBase::CalcDataSize(const VersionEntry& layout) const {
  // The size is what the layout walk returns, so the visitor has nothing to do but let it
  // continue. Sizing and access thus follow the same walk.
  if (!layout.table) return 0;
  return layout::ForEachParam(*mixer_, layout, [](const layout::Param&) { return true; });
}

// An older layout may be longer than the current one, and the buffer has to hold either. With a
// current size of 200 bytes and an older version of 260, the result is 260.
uint32_t CCollectionBase::CalcWorkSize() const {
  uint32_t size = dataSize_;
  if (!versionTable_) return size;
  for (uint32_t v = 0; v < versionTable_->numVersions && v <= newestVersion_; ++v) {
    if (versionTable_->versions[v].table) {
      size = std::max(size, CalcDataSize(versionTable_->versions[v]));
    }
  }
  return size;
}

int CCollectionBase::AllocateMemory() {
  // The pool is asked for 32-bit words, so the byte count is rounded up: 261 bytes give (261 + 3)
  // / 4 = 66 words, or 264 bytes.
  buffer_ = static_cast<uint8_t*>(
      mixer_->AllocateMemory((workSize_ + 3) / 4, kAllocWords32, kMemoryKindWork));
  return buffer_ ? kOk : kNotEnoughMemory;
}

// ---------------------------------------------------------------------------------------------
// Bulk data

int CCollectionBase::GetDataInfo(uint16_t bank, const uint8_t*& address, uint32_t& size) {
  // The outputs are cleared first, so a failed call leaves a null address and size 0. On success
  // the address is the shared work buffer itself, which the next import or GetDataInfo overwrites;
  // the caller should use or copy the data before then.
  address = nullptr;
  size = 0;
  if (!initialized_) return kNotAvailable;
  if (bank >= banks_) return kOutOfRange;
  const int result = CollectParamsToBuffer(0, bank, buffer_, true);
  if (result != kOk) return result;
  address = buffer_;
  size = dataSize_;
  return kOk;
}

// Collects straight into the caller's memory and leaves the work buffer alone. A larger buffer is
// accepted, but only the first dataSize_ bytes are written.
int CCollectionBase::GetData(uint16_t bank, void* buffer, uint32_t size) {
  if (!initialized_) return kNotAvailable;
  if (bank >= banks_ || !buffer || size < dataSize_) return kOutOfRange;
  return CollectParamsToBuffer(0, bank, static_cast<uint8_t*>(buffer), true);
}

int CCollectionBase::SetData(uint16_t bank, const void* data, uint32_t size, uint32_t flags,
                             bool /*force*/) {
  if (!initialized_) return kNotAvailable;
  if (bank >= banks_) return kOutOfRange;
  bool converted = false;
  const int imported = ImportData(data, size, buffer_, workSize_, bank, converted);
  if (imported != kOk) return imported;
  // Converted values must not take the direct write path. Forcing the group processing makes
  // delivery go through SetIndParam, and the object has to stay in scope until the delivery has
  // returned.
  const auto forced = TakeGroupProcForced(converted || forceGroupProc_);
  return DeliverParamsFromBuffer(0, bank, flags, buffer_);
}

// ---------------------------------------------------------------------------------------------
// One value in a block

const CCollectionBase::LayoutIndex& CCollectionBase::IndexOf(const VersionEntry& layout) const {
  // Layout indexes are cached by table and suite. The suite is part of the match because a
  // parameter's stored kind can depend on it. On a miss the slots are reused in turn, so a
  // returned reference is good only until later misses come round to its slot.
  for (const LayoutIndex& index : indexes_) {
    if (index.table == layout.table && index.suite == layout.suite) return index;
  }
  LayoutIndex& index = indexes_[nextIndex_];
  nextIndex_ = (nextIndex_ + 1) % indexes_.size();
  index.table = layout.table;
  index.suite = layout.suite;
  index.params.clear();
  uint32_t order = 0;
  layout::ForEachParam(*mixer_, layout, [&](const layout::Param& p) {
    index.params.push_back(
        {uint32_t{p.row->element} << 16 | p.param, order++, p.start, p.kind, p.row->channels});
    return true;
  });
  // Sorting by element and parameter allows a binary search; element 3 with parameter 5 has the
  // key 0x00030005. Equal keys keep the order of the walk through the order field, so the row
  // listed first is also tried first.
  std::sort(index.params.begin(), index.params.end(),
            [](const IndexedParam& a, const IndexedParam& b) {
              return a.key != b.key ? a.key < b.key : a.order < b.order;
            });
  return index;
}

int CCollectionBase::GetIndParamOffset(const VersionEntry& layout, uint32_t element, uint32_t param,
                                       uint32_t chIndex, uint32_t& offset, uint32_t& bit,
                                       uint32_t& count) const {
  offset = bit = count = 0;
  // Element and parameter each get 16 bits of the search key. A larger number would spill over and
  // could match another parameter.
  if (!layout.table || element > 0xFFFF || param > 0xFFFF) return kOutOfRange;
  const LayoutIndex& index = IndexOf(layout);
  const uint32_t key = element << 16 | param;
  auto it = std::lower_bound(index.params.begin(), index.params.end(), key,
                             [](const IndexedParam& p, uint32_t k) { return p.key < k; });
  for (; it != index.params.end() && it->key == key; ++it) {
    // A parameter can stand in several rows with different channel counts. For chIndex 2, a row
    // with 1 channel is passed over and a following one with 4 channels is used.
    if (chIndex >= it->channels) continue;
    const layout::Param p{nullptr, nullptr, param, it->kind, it->start};
    offset = layout::ValueOffset(p, chIndex, bit);
    count = layout::Width(it->kind);
    return kOk;
  }
  return kOutOfRange;
}

// Reads the version from the block itself, so a block in an older format is searched with its own
// layout. The kind likewise comes from that version's suite and not from the element's present
// format.
int CCollectionBase::LocateInBlock(uint32_t element, uint32_t param, uint32_t chIndex,
                                   const uint8_t* block, uint32_t& offset, uint32_t& bit,
                                   uint32_t& kind) const {
  if (!block) return kOutOfRange;
  uint16_t version = 0;
  GetVersionCore(block, version);
  const VersionEntry* layout = GetVersionLayout(version);
  if (!layout) return kWrongVersion;
  uint32_t width = 0;
  if (GetIndParamOffset(*layout, element, param, chIndex, offset, bit, width) != kOk) {
    return kOutOfRange;
  }
  kind = layout::KindOf(Element(element), param, layout->suite);
  return kOk;
}

int CCollectionBase::InsertIndParamToBuf(uint32_t element, uint32_t param, uint32_t chIndex,
                                         int32_t value, uint8_t* block) {
  uint32_t offset = 0, bit = 0, kind = 0;
  const int result = LocateInBlock(element, param, chIndex, block, offset, bit, kind);
  if (result != kOk) return result;
  // A value narrower than a byte can have width 0, so at least the one byte that holds it is
  // compared and written.
  const uint32_t width = std::max<uint32_t>(layout::Width(kind), 1);
  uint8_t probe[4];
  std::memcpy(probe, block + offset, width);
  // The value is stored into a small copy of the bytes first. This keeps neighbouring bits in a
  // shared byte and shows whether anything changes: equal bytes give kUnchanged and the block is
  // not written. The checksum is not updated here.
  layout::Store(probe, 0, bit, kind, value);
  if (std::memcmp(probe, block + offset, width) == 0) return kUnchanged;
  std::memcpy(block + offset, probe, width);
  return kOk;
}

int CCollectionBase::ExtractIndParamCore(uint32_t element, uint32_t param, uint32_t chIndex,
                                         int32_t& value, const uint8_t* block) {
  uint32_t offset = 0, bit = 0, kind = 0;
  const int result = LocateInBlock(element, param, chIndex, block, offset, bit, kind);
  // When the place cannot be found, value keeps what the caller put there.
  if (result == kOk) value = layout::Load(block, offset, bit, kind);
  return result;
}

void CCollectionBase::SetFlipBalanceCh(bool on) {
  mixer_->SetColFlipBalanceCh(on);
}

void CCollectionBase::SetRecalling(bool on) {
  mixer_->SetRecalling(on);
}

// Takes both switches at their present values and only then turns recalling on, so the scene
// switch keeps its state. The two members hold the switches for as long as the scope object lives.
CCollectionBase::RecallingScope::RecallingScope(CCollectionBase& owner)
    : recalling_(owner.GetMixerMemory().TakeSwitch(CMixerMemory::kSwitchRecalling,
                                                   owner.GetMixerMemory().GetRecalling())),
      sceneRecalling_(owner.GetMixerMemory().TakeSwitch(
          CMixerMemory::kSwitchSceneRecalling, owner.GetMixerMemory().GetSceneRecalling())) {
  owner.SetRecalling(true);
}

// ---------------------------------------------------------------------------------------------
// Collecting

int CCollectionBase::FillBlock(uint16_t unit, uint8_t* block, ValueSource source) {
  // The block must have room for dataSize_ bytes, because the whole of it is cleared before any
  // value is stored.
  const VersionEntry* layout = CurrentLayout();
  if (!layout) return kOutOfRange;
  std::memset(block, 0, dataSize_);
  layout::ForEachParam(*mixer_, *layout, [&](const layout::Param& p) {
    const ElementTableRow& row = *p.row;
    const bool collected = (row.flags & kRowCollected) != 0;
    const bool spaces = !collected && row.element == kSceneTitle && p.kind == kParamKindS8;
    // Rows that are neither collected, the title nor the version are passed over and stay zero
    // from the clearing above. They still take up their space, so the offsets of later rows hold.
    if (!collected && !spaces && row.element != kSceneVersion) return true;
    const CElement* e = p.element;
    for (uint32_t i = 0; i < row.channels; ++i) {
      int32_t value = 0;
      // The version and the title's spaces are settled before the element is looked at, so both
      // are written even where the element does not exist. Any other value of a missing element
      // becomes 0.
      if (row.element == kSceneVersion) {
        value = currentVersion_;
      } else if (spaces) {
        value = ' ';
      } else if (!e) {
        value = 0;
      } else if (source == ValueSource::kDefault) {
        value = e->GetIndParamDefault(p.param);
      } else {
        // Turns the unit and the position in the row into the element's own channel number. The
        // block offset further down uses the position i alone.
        const uint32_t channel = layout::RowChannel(row, unit, i);
        if (!sceneMode_) {
          // In scene mode the value is read with LoadStored, which needs a channel and parameter
          // inside the element's range. Outside it the element's default is stored instead.
          value = e->GetIndParam(channel, p.param);
        } else if (channel < e->GetNumChannels() && p.param < e->GetNumParams()) {
          value = layout::LoadStored(*e, channel, p.param);
        } else {
          value = e->GetIndParamDefault(p.param);
        }
      }
      uint32_t bit = 0;
      const uint32_t offset = layout::ValueOffset(p, i, bit);
      layout::Store(block, offset, bit, p.kind, value);
    }
    return true;
  });
  return kOk;
}

int CCollectionBase::CollectParamsCore(uint16_t unit, uint8_t* block) {
  if (!initialized_) return kNotAvailable;
  if (!block) return kOutOfRange;
  return FillBlock(unit, block, ValueSource::kCurrent);
}

int CCollectionBase::CollectParamsToBuffer(uint16_t /*module*/, uint16_t unit, uint8_t* block,
                                           bool withCheckSum) {
  const int result = CollectParamsCore(unit, block);
  // The sum is added only to a block that was filled completely, and only when the caller asked
  // for it.
  if (result == kOk && withCheckSum) mem_SetBlockCheckSum(block, dataSize_);
  return result;
}

// ---------------------------------------------------------------------------------------------
// Delivering

int CCollectionBase::DeliverParamsFromBuffer(uint16_t /*module*/, uint16_t unit, uint32_t flags,
                                             const uint8_t* block) {
  // Keeps the recalling switch on for the whole delivery; it has to be a named object, since a
  // temporary would end at once.
  const RecallingScope recalling(*this);
  return DeliverParamsWithEnableCore(unit, flags, true, block);
}

// Marks every deliverable value of the unit as changed without writing any. It follows the current
// layout because no block is read. Flags of 0 have nothing to mark and return kOk early.
int CCollectionBase::SetDirtyForElementTable(uint16_t unit, uint32_t flags) {
  if (!initialized_) return kNotAvailable;
  const VersionEntry* layout = CurrentLayout();
  if (!layout) return kOutOfRange;
  if (flags == 0) return kOk;
  const ElementTable& table = *layout->table;
  for (uint32_t r = 0; r < table.numRows; ++r) {
    const ElementTableRow& row = table.rows[r];
    if (!(row.flags & kRowDeliver)) continue;
    CElement* e = Element(row.element);
    if (!e) continue;
    for (uint32_t p = row.firstParam; p <= row.lastParam && p < e->GetNumParams(); ++p) {
      for (uint32_t i = 0; i < row.channels; ++i) {
        const uint32_t channel = layout::RowChannel(row, unit, i);
        if (channel < e->GetNumChannels()) e->SetIndParamDirty(channel, p, flags);
      }
    }
  }
  return kOk;
}

// Puts back the default module counts after a delivery has replaced them with counts read from a
// block, so those counts last no longer than that delivery.
void CCollectionBase::RestoreModuleNum() {
  moduleNum_ = kModuleNumDefault;
}

// Walks the layout of the block's own version and writes only values that differ from those held
// and pass the filter. With enable false no value is read and the unit is merely marked. In scene
// mode the block may be altered by DeliverPreProcess, so it must lie in writable memory although
// the parameter is const.
int CCollectionBase::DeliverParamsWithEnableCore(uint16_t unit, uint32_t flags, bool enable,
                                                 const uint8_t* block) {
  if (!initialized_) return kNotAvailable;
  if (!block) return kOutOfRange;
  if (!enable) return SetDirtyForElementTable(unit, flags);
  uint16_t version = 0;
  GetVersionCore(block, version);
  const VersionEntry* layout = GetVersionLayout(version);
  if (!layout) return kWrongVersion;

  CElement** elements = Elements();
  const uint8_t* sceneBase = mixer_->GetCurrentSceneBase();
  bool wroteDirect = false;
  bool preProcessed = false;
  const ElementTableRow* rowSeen = nullptr;
  bool skipRow = false;

  layout::ForEachParam(*mixer_, *layout, [&](const layout::Param& p) {
    const ElementTableRow& row = *p.row;
    CElement* e = p.element;
    if (!e) return true;
    // A change of row address marks the first parameter of a new row. The decision to skip is made
    // there once and holds for the row's remaining parameters.
    if (rowSeen != &row) {
      rowSeen = &row;
      skipRow = false;
      if (sceneMode_) {
        // The preparation runs once, when the walk first meets the AUX pair row. Rows further on
        // then see the links already delivered and the effect values already adjusted.
        if (row.element == kAUXPair && !preProcessed) {
          preProcessed = true;
          DeliverPreProcess(flags, enable, const_cast<uint8_t*>(block));
        }
        uint32_t start = 0, end = 0;
        if (SceneRange(*e, start, end) &&
            mem_Compare(block + start, sceneBase + start, end - start)) {
          skipRow = true;
        }
      }
    }
    const bool delivered = (row.flags & kRowDeliver) && !e->IsReadOnly() && !skipRow;
    // Module counts are taken from the block even where the row itself is not delivered, so such a
    // row must not leave the visitor here.
    const bool moduleCounts = row.element == kNumModules && (row.flags & kRowCollect);
    if (!delivered && !moduleCounts) return true;

    // Three things rule out the direct path: the collection does not use it, group processing is
    // forced, or the row asks for checking. Its values then go through SetIndParam.
    const bool direct = directWrite_ && !forceGroupProc_ && !(row.flags & kRowAlwaysChecked);
    const bool inElement = p.param < e->GetNumParams();
    // Where the element keeps this parameter now (the current scene base for a scene element).
    const uint8_t* stored = inElement ? e->GetIndParamAddress(p.param) : nullptr;
    const uint32_t storedKind = inElement ? e->GetIndParamKind(p.param) : 0;
    for (uint32_t i = 0; i < row.channels; ++i) {
      uint32_t bit = 0;
      const uint32_t offset = layout::ValueOffset(p, i, bit);
      const int32_t value = layout::Load(block, offset, bit, p.kind);
      if (moduleCounts && i == 0 && p.param < kNumModuleKinds) {
        moduleNum_[p.param] = static_cast<uint16_t>(value);
      }
      // A block may hold parameters or channels that the element does not have. They are skipped,
      // which also keeps the null stored address from being read.
      if (!delivered || !inElement) continue;
      const uint32_t channel = layout::RowChannel(row, unit, i);
      if (channel >= e->GetNumChannels()) continue;
      uint32_t storedBit = 0;
      const uint32_t at = layout::ElementValueOffset(storedKind, channel, storedBit);
      // The filter is asked only about values that would change something, and a result of 0
      // leaves the present value alone.
      if (value == layout::Load(stored, at, storedBit, storedKind)) continue;
      if (filter_ && !filter_(elements, row.element, p.param, channel, value, flags)) continue;
      if (direct) {
        if (e->SetIndParamCoreComp(channel, p.param, value, false) == kOk) {
          e->SetIndParamDirtyCore(channel, p.param, flags);
          wroteDirect = true;
        }
      } else if (e->SetIndParam(channel, p.param, value, flags) == kOk && flags != 0) {
        e->SetIndParamDirty(channel, p.param, flags);
      }
    }
    return true;
  });

  // Direct writes leave the scene edit flag to be set here, once after the walk instead of at each
  // value. Its own marking drops three of the caller's flag bits.
  if (sceneMode_ && wroteDirect) {
    CElement* memory = Element(kBackupMemoryScene);
    if (memory && memory->SetIndParamCoreComp(0, kMemSceneEditFlag, 1, false) == kOk) {
      memory->SetIndParamDirtyCore(0, kMemSceneEditFlag, flags & kFlagsLessDisplaySend);
    }
  }
  RestoreModuleNum();
  return kOk;
}

// Delivers one parameter over all channels of a scene element. The image is laid out like the
// scene, so the same offset serves both the image and the current scene base. The filter and the
// choice between direct and checked writing work as in the full delivery, but there is no row flag
// to consult.
int CCollectionBase::DeliverIndParam(uint32_t element, uint32_t param, uint32_t flags,
                                     const uint8_t* image) {
  CElement* e = Element(element);
  if (!e || !image || param >= e->GetNumParams() || !e->IsSceneElement()) return kOutOfRange;
  const uint8_t* sceneBase = mixer_->GetCurrentSceneBase();
  const uint32_t kind = e->GetIndParamKind(param);
  const bool direct = directWrite_ && !forceGroupProc_;
  for (uint32_t channel = 0; channel < e->GetNumChannels(); ++channel) {
    uint32_t offset = 0, bit = 0;
    if (!ImageValuePlace(*e, channel, param, offset, bit)) continue;
    const int32_t value = layout::Load(image, offset, bit, kind);
    if (value == layout::Load(sceneBase, offset, bit, kind)) continue;
    if (filter_ && !filter_(Elements(), element, param, channel, value, flags)) continue;
    if (direct) {
      if (e->SetIndParamCoreComp(channel, param, value, false) == kOk) {
        e->SetIndParamDirtyCore(channel, param, flags);
      }
    } else if (e->SetIndParam(channel, param, value, kDirtyAll) == kOk && flags != 0) {
      e->SetIndParamDirty(channel, param, flags);
    }
  }
  return kOk;
}

// Sends the pair and link settings ahead of the rest of the scene, then adapts the effect part of
// the image. It writes into the image, so the delivery that follows picks up the adapted values.
// Without an effect element only the first half is done and the result is still kOk.
int CCollectionBase::DeliverPreProcess(uint32_t flags, bool /*enable*/, uint8_t* image) {
  if (!image) return kOutOfRange;
  struct Link {
    uint32_t element, param;
  };
  static constexpr Link kLinks[] = {
      {kInputPair, kPair},     {kBusPair, kPair},       {kAUXPair, kPair},
      {kInputGate, kGateLink}, {kInputComp, kCompLink}, {kInputSurround, kSurroundLink},
      {kBusComp, kCompLink},   {kAUXComp, kCompLink},
  };
  for (const Link& l : kLinks) DeliverIndParam(l.element, l.param, flags, image);

  CElement* effect = Element(kEffect);
  const CElement* fs = Element(kBackupCurrentFs);
  if (!effect) return kOk;
  const int currentFs = fs ? fs->GetIndParam(0, kCurrentFs) : 0;
  constexpr int kUnits = 4;
  int types[kUnits] = {};
  // All four programs are read before any is checked, because the check for each unit also takes
  // the programs of units 0 and 1. A unit whose place is not found keeps type 0.
  for (int unit = 0; unit < kUnits; ++unit) {
    uint32_t offset = 0, bit = 0;
    if (ImageValuePlace(*effect, static_cast<uint32_t>(unit), kEffectType, offset, bit)) {
      types[unit] = layout::Load(image, offset, bit, effect->GetIndParamKind(kEffectType));
    }
  }
  const uint8_t* sceneBase = mixer_->GetCurrentSceneBase();
  for (int unit = 0; unit < kUnits; ++unit) {
    const uint32_t channel = static_cast<uint32_t>(unit);
    const int check = fx_chkRclValidity(unit, types[unit], types[0], types[1], currentFs);
    if (check == kEffectNotAvailable || check == kEffectRuledOut) {
      // The program cannot run in this unit: the unit keeps what it has.
      for (uint32_t p = 0; p < effect->GetNumParams(); ++p) {
        uint32_t offset = 0, bit = 0;
        if (!ImageValuePlace(*effect, channel, p, offset, bit)) continue;
        const uint32_t kind = effect->GetIndParamKind(p);
        // Copying the present scene values into the image makes the two equal for this unit, so
        // the later delivery finds nothing to change.
        layout::Store(image, offset, bit, kind, layout::Load(sceneBase, offset, bit, kind));
      }
      continue;
    }
    uint32_t offset = 0, bit = 0;
    if (ImageValuePlace(*effect, channel, kEffectUtility, offset, bit)) {
      // Units that passed the first check get 0 here if their program is incompatible and 1
      // otherwise, replacing whatever the image held.
      layout::Store(image, offset, bit, effect->GetIndParamKind(kEffectUtility),
                    check == kEffectIncompatible ? 0 : 1);
    }
  }
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Versions and import

int CCollectionBase::GetVersionCore(const uint8_t* block, uint16_t& version) const {
  // The field is big-endian: bytes 01 02 read as 0x0102, or 258. Nothing is checked here, so the
  // caller must know that the block covers its header.
  version = mem_GetBE16(block + kBlockVersionOffset);
  return kOk;
}

int CCollectionBase::ImportData(const void* data, uint32_t size, uint8_t* dest, uint32_t destSize,
                                uint16_t bank, bool& converted) {
  converted = false;
  if (!initialized_) return kNotAvailable;
  // The header must be complete before the version is read from it. The version then gives the
  // exact length, and only at that length is the checksum looked at.
  if (!data || size < kBlockHeaderSize) return kWrongDataSize;
  const auto* block = static_cast<const uint8_t*>(data);
  uint16_t version = 0;
  GetVersionCore(block, version);
  const VersionEntry* layout = GetVersionLayout(version);
  if (!layout) return kWrongVersion;
  if (size != CalcDataSize(*layout)) return kWrongDataSize;
  if (!mem_BlockCheckSumValid(block, size)) return kInvalidCheckSum;
  if (!dest || destSize < dataSize_) return kOutOfRange;
  if (version == currentVersion_) {
    std::memcpy(dest, block, size);
    return kOk;
  }
  // From here on dest is overwritten, so a failing conversion can leave it partly filled.
  // converted turns true only after success, and SetData then forces the checked path.
  std::memset(dest, 0, dataSize_);
  const int result = ConvertData(block, size, dest, destSize, bank);
  if (result != kOk) return result;
  converted = true;
  return kOk;
}

// Rebuilds an older block in the current layout. Each old value is looked up by element, parameter
// and channel position, so rows may have moved between versions. dest is filled before data is
// read, and the two must therefore not overlap.
int CCollectionBase::ConvertData(const uint8_t* data, uint32_t size, uint8_t* dest,
                                 uint32_t destSize, uint16_t bank) {
  if (!data || size < kBlockHeaderSize) return kWrongDataSize;
  uint16_t version = 0;
  GetVersionCore(data, version);
  const VersionEntry* old = GetVersionLayout(version);
  if (!old) return kWrongVersion;
  if (size < CalcDataSize(*old)) return kWrongDataSize;
  const VersionEntry* current = CurrentLayout();
  if (!current) return kOutOfRange;
  if (!dest || destSize < dataSize_) return kOutOfRange;
  // The bank's present values go in first, so a parameter that the old version lacks keeps its
  // present setting when the block is delivered.
  const int initial = GetInitialData(dest, dataSize_, bank);
  if (initial != kOk) return initial;

  layout::ForEachParam(*mixer_, *old, [&](const layout::Param& p) {
    if (!p.element) return true;
    const uint32_t element = p.row->element;
    uint32_t oldKind = 0;
    ConvertProc convert = nullptr;
    if (GetConvertInfo(element, p.param, version, oldKind, convert) != kOk) convert = nullptr;
    const uint32_t newKind = layout::KindOf(p.element, p.param, nullptr);
    for (uint32_t i = 0; i < p.row->channels; ++i) {
      uint32_t to = 0, toBit = 0, count = 0;
      // A parameter or channel that the current layout no longer has is dropped.
      if (GetIndParamOffset(*current, element, p.param, i, to, toBit, count) != kOk) continue;
      uint32_t fromBit = 0;
      const uint32_t from = layout::ValueOffset(p, i, fromBit);
      int32_t value = layout::Load(data, from, fromBit, p.kind);
      if (convert) {
        int32_t converted = 0;
        if (convert(value, converted) != 0) continue;  // the current value stays
        value = converted;
      }
      layout::Store(dest, to, toBit, newKind, value);
    }
    return true;
  });

  // The walk can copy the old version number along with the other values, so the current one is
  // written afterwards. The checksum follows, as it must cover this change too.
  mem_PutBE16(dest + kBlockVersionOffset, currentVersion_);
  mem_SetBlockCheckSum(dest, dataSize_);
  return kOk;
}

// Looks for a conversion listed for this parameter in the given version's suite. A result other
// than kOk leaves both outputs untouched, and ConvertData then carries the value over as it is.
int CCollectionBase::GetConvertInfo(uint32_t element, uint32_t param, uint16_t version,
                                    uint32_t& oldKind, ConvertProc& convert) const {
  const VersionEntry* layout = GetVersionLayout(version);
  if (!layout || !layout->suite) return kOutOfRange;
  for (uint32_t i = 0; i < layout->suite->numEntries; ++i) {
    const ConvSuiteEntry& e = layout->suite->entries[i];
    if (e.element == element && e.param == param) {
      oldKind = e.oldKind;
      convert = e.convert;
      return kOk;
    }
  }
  return kOutOfRange;
}

// The starting point for a conversion is the live state of the bank, not the defaults. The size
// must match exactly, because collecting writes dataSize_ bytes whatever the buffer holds.
int CCollectionBase::GetInitialData(uint8_t* buffer, uint32_t size, uint16_t bank) {
  if (!initialized_) return kNotAvailable;
  if (size != dataSize_) return kWrongDataSize;
  return CollectParamsCore(bank, buffer);
}

}  // namespace mem
