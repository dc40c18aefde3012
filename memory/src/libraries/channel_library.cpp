/*
 * Keeps one library of channel settings for several kinds of module, each with its own version
 * table, presets and fader element. Since one object serves them all, nearly every operation first
 * checks the target and then calls SwitchElementTable, which leaves the chosen module's tables in
 * place for the calls that follow. Collecting stamps the module, channel and send pairing into the
 * entry's header. Recall and delivery compare that stamp with the target, mirror the balance where
 * the side changes, and finish by resetting the fader group.
 */
#include <cstring>
#include <iterator>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/section_library.h>

#include "formats/mem_util.h"
#include "libraries/library_tables.h"
#include "procs/mem_groups.h"

namespace mem {
namespace {

constexpr uint16_t kChLibVersion = 2;

// Indexed by module number, as are kModulePresets and kModuleFaders below. All three must list the
// modules in the same order, or a recall would pair one module's layout with another's presets or
// fader.
const VersionTable* const kModuleTables[kNumLibraryModules] = {
    &ChLibChVerTable, &ChLibBusVerTable, &ChLibAUXVerTable, &ChLibMatrixVerTable, &ChLibStVerTable,
};
const uint8_t* const kModulePresets[kNumLibraryModules] = {
    ChDefault.data(),     BusDefault.data(),    AUXDefault.data(),
    MatrixDefault.data(), StereoDefault.data(),
};

const uint32_t kModuleFaders[kNumLibraryModules] = {kInputFader, kBusFader, kAUXFader, kMatrixFader,
                                                    kStereoFader};

// The AUX sends whose pairing an entry records: the first of each send pair 1-2 to 11-12, from
// bit 7 down.
constexpr uint32_t kSendPairChannels[] = {0, 2, 4, 6, 8, 10};
constexpr uint32_t kPanLinkCount = 6;

bool IsCompElement(uint32_t element) {
  return element == kInputComp || element == kBusComp || element == kAUXComp ||
         element == kMatrixComp || element == kStereoComp;
}

}  // namespace

// Decides value by value during a delivery: 0 keeps the element's present value, 1 lets the new
// one through. Held back are the gate parameters from kGateLink to kGateKeyCh, the compressor
// link, and an AUX pan whose pan link is on. With param 3, for example, the pan is kept if scene
// pan link 3 is nonzero. Without an element array the pan is let through.
int mem_ChLibFilter(CElement** elements, uint32_t element, uint32_t param, uint32_t /*channel*/,
                    int32_t /*value*/, uint32_t /*flags*/) {
  if (element == kInputGate && param >= kGateLink && param <= kGateKeyCh) return 0;
  if (param == kCompLink && IsCompElement(element)) return 0;
  if (element == kInputAUXPan && param < kPanLinkCount) {
    const CElement* link = elements ? elements[kScenePanLink] : nullptr;
    if (link && link->GetIndParam(0, param) != 0) return 0;
  }
  return 1;
}

CChLibrary::CChLibrary(CMixerMemory& mixer) : CSectionLibrary(mixer) {
  Geometry g;
  g.slots = 130;
  g.presets = kChLibPresets;
  g.presetTable = ChDefault.data();
  g.keyElement = kInputPhase;
  g.readOnlyFirst = 0;
  g.readOnlyLast = 2;
  g.numberOfSlot1 = 0;
  g.memoryElement = kBackupMemoryChLibrary;
  g.titleElement = kBackupChLibraryTitle;
  SetGeometry(g);
  ++sNumAllocatedForClass;
}

CChLibrary::~CChLibrary() {
  --sNumAllocatedForClass;
}

// Sizes are worked out from the input module's table, so module_ starts as input to match. The
// bank count of 0 makes the base class's bulk calls refuse every bank, because their test is bank
// >= banks_.
int CChLibrary::Initialize() {
  SetDirectWrite(true);
  module_ = kModuleInput;
  return InitializeCollection(ChLibChVerTable, kChLibVersion, kChLibVersion, 0);
}

// ---------------------------------------------------------------------------------------------
// Tables and the recorded module

int CChLibrary::GetElementTable(uint16_t module, const VersionTable*& table) {
  table = nullptr;
  if (module >= kNumLibraryModules) return kOutOfRange;
  const VersionTable* t = kModuleTables[module];
  bool any = false;
  // A module whose versions all have a null table counts as out of range, just like a module
  // number that is too large.
  for (uint32_t v = 0; v < t->numVersions; ++v) any = any || t->versions[v].table != nullptr;
  if (!any) return kOutOfRange;
  table = t;
  return kOk;
}

// Nothing is changed until the lookup has succeeded, so a refused module leaves the earlier table,
// presets and module_ together. On success the switch outlasts the call, and later block lookups
// use the new layout.
int CChLibrary::SwitchElementTable(uint16_t module) {
  const VersionTable* table = nullptr;
  if (GetElementTable(module, table) != kOk) return kOutOfRange;
  SetVersionTable(table);
  SetPresetTable(kModulePresets[module]);
  module_ = module;
  return kOk;
}

int CChLibrary::CheckTarget(uint16_t module, uint16_t channel) {
  if (module >= kNumLibraryModules) return kOutOfRange;
  return channel < GetModuleNum(module) ? kOk : kOutOfRange;
}

// Tells a usable stamp from a bad one: -1 stands for a null entry or a module byte outside the
// known range. Callers comparing the result with a module number therefore refuse both cases in
// one test.
int CChLibrary::StoredModule(const uint8_t* entry) const {
  if (!entry || entry[kModuleOffset] >= kNumLibraryModules) return -1;
  return entry[kModuleOffset];
}

// Returns 0 both for a slot without an entry and for an entry stamped with module 0, so the caller
// must know that the slot is filled. GetChannel and GetSendPair by slot behave alike.
uint16_t CChLibrary::GetModule(uint16_t slot) {
  const uint8_t* entry = Entry(slot);
  return entry ? GetModule(entry) : 0;
}

uint16_t CChLibrary::GetChannel(uint16_t slot) {
  const uint8_t* entry = Entry(slot);
  return entry ? GetChannel(entry) : 0;
}

uint8_t CChLibrary::GetSendPair(uint16_t slot) {
  const uint8_t* entry = Entry(slot);
  return entry ? entry[kSendPairOffset] : 0;
}

uint16_t CChLibrary::GetModule(const uint8_t* entry) {
  return entry[kModuleOffset];
}

uint16_t CChLibrary::GetChannel(const uint8_t* entry) {
  return entry[kChannelOffset];
}

void CChLibrary::SetModule(uint16_t module, uint8_t* entry) {
  entry[kModuleOffset] = static_cast<uint8_t>(module);
}

void CChLibrary::SetChannel(uint16_t channel, uint8_t* entry) {
  entry[kChannelOffset] = static_cast<uint8_t>(channel);
}

// Records the live pairing, not anything held in the entry. The first pair sets 0x80 and the sixth
// 0x04, so with pairs 1-2 and 5-6 on the byte is 0x80 | 0x20 = 0xA0. The two lowest bits stay 0,
// as does the whole byte without a pair element.
void CChLibrary::SetSendPair(uint8_t* entry) {
  const CElement* pair = Element(kAUXPair);
  uint8_t bits = 0;
  for (uint32_t i = 0; i < std::size(kSendPairChannels); ++i) {
    if (pair && pair->GetIndParam(kSendPairChannels[i], kPair) != 0) {
      bits = static_cast<uint8_t>(bits | (0x80u >> i));
    }
  }
  entry[kSendPairOffset] = bits;
}

// ---------------------------------------------------------------------------------------------
// Collecting, delivering, recalling

int CChLibrary::CollectParamsToBuffer(uint16_t module, uint16_t unit, uint8_t* block,
                                      bool withCheckSum) {
  if (!block) return kOutOfRange;
  if (CheckTarget(module, unit) != kOk || SwitchElementTable(module) != kOk) return kOutOfRange;
  // Collecting clears the block, so the module, channel and send pair bytes can only be written
  // after it. The checksum comes last because it has to cover them.
  const int result = CollectParamsCore(unit, block);
  if (result != kOk) return result;
  SetModule(module, block);
  SetChannel(unit, block);
  SetSendPair(block);
  if (withCheckSum) SetCheckSumToBuffer(block, EntrySize());
  return kOk;
}

// Odd and even channels are the two sides. The exclusive-or leaves bit 0 set when the sides
// differ: an entry from channel 0 flips for channel 1 (0 ^ 1 = 1) but not for channel 2 (0 ^ 2 =
// 2).
bool CChLibrary::FlipsBalance(uint16_t module, uint16_t channel, const uint8_t* entry) {
  return (module == kModuleMatrix || module == kModuleStereo) && entry &&
         ((GetChannel(entry) ^ channel) & 1) != 0;
}

// The fader group that holds the channel takes its members' faders as their reference positions
// again: the input fader group for inputs, the output fader group of the module's fader for the
// others (no group: nothing).
void CChLibrary::ResetFaderGroup(uint16_t module, uint16_t channel, uint32_t flags) {
  CElement** elements = Elements();
  if (module == kModuleInput) {
    mem_ResetFaderGroupLevelInput(elements, mem_ChFaderFindGroup(elements, channel), flags);
    return;
  }
  // The fader table has no row for a module beyond the known ones, so this test must come before
  // the lookup.
  if (module >= kNumLibraryModules) return;
  const uint32_t fader = kModuleFaders[module];
  mem_ResetFaderGroupLevelOutput(elements, mem_OutFaderFindGroup(elements, fader, channel), flags);
}

int CChLibrary::DeliverParams(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) {
  if (CheckTarget(module, channel) != kOk || SwitchElementTable(module) != kOk) return kOutOfRange;
  int result = kOk;
  {
    // The switch object lives only to the closing brace, so the flip covers the delivery and is
    // over before the fader group is reset. DeliverParamsFromBuffer uses the same pattern.
    const auto flip = GetMixerMemory().TakeSwitch(CMixerMemory::kSwitchFlipBalance,
                                                  FlipsBalance(module, channel, Entry(slot)));
    result = DeliverParamsWithEnable(channel, slot, flags, true);
  }
  ResetFaderGroup(module, channel, flags);
  return result;
}

int CChLibrary::DeliverParamsFromBuffer(uint16_t module, uint16_t unit, uint32_t flags,
                                        const uint8_t* block) {
  if (!block) return kOutOfRange;
  if (CheckTarget(module, unit) != kOk) return kOutOfRange;
  // The stamp is compared before the tables are switched, so a block of another module leaves the
  // library's state alone.
  if (StoredModule(block) != module) return kDifferentKind;
  SwitchElementTable(module);
  int result = kOk;
  {
    const auto flip = GetMixerMemory().TakeSwitch(CMixerMemory::kSwitchFlipBalance,
                                                  FlipsBalance(module, unit, block));
    result = DeliverParamsWithEnableCore(unit, flags, true, block);
  }
  ResetFaderGroup(module, unit, flags);
  return result;
}

// A stereo-out entry recalled into the other side arrives with its balance mirrored: the block
// is delivered from a copy in the collection buffer with the balance negated.
int CChLibrary::DeliverParamsWithEnableCore(uint16_t unit, uint32_t flags, bool enable,
                                            const uint8_t* block) {
  if (!enable || !block || module_ != kModuleStereo || !GetMixerMemory().GetColFlipBalanceCh()) {
    return CSectionLibrary::DeliverParamsWithEnableCore(unit, flags, enable, block);
  }
  uint16_t version = 0;
  GetVersionCore(block, version);
  const VersionEntry* layout = GetVersionLayout(version);
  if (!layout) return kWrongVersion;
  const uint32_t size = CalcDataSize(*layout);
  // The caller's block is const, so the sign change needs a copy. The size is that of the block's
  // own version, which may differ from the current one, hence the check against the work size.
  // memmove allows for a block that partly overlaps the buffer; a block already at its start is
  // changed in place. A balance of 20 is delivered as -20.
  uint8_t* copy = GetCollectionBuffer();
  if (!copy || size > GetWorkSize()) return kOutOfRange;
  if (copy != block) std::memmove(copy, block, size);
  int32_t balance = 0;
  if (ExtractIndParamCore(kStereoBalance, kBalance, 0, balance, copy) == kOk) {
    InsertIndParamToBuf(kStereoBalance, kBalance, 0, -balance, copy);
  }
  return CSectionLibrary::DeliverParamsWithEnableCore(unit, flags, enable, copy);
}

// The tests run from general to specific, and each gives its own result code. A preset is exempt
// from the module comparison, since SwitchElementTable has just selected the preset table of the
// requested module. The filter object stays alive while the base class recall runs, so
// mem_ChLibFilter applies to that recall.
int CChLibrary::Recall(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  if (CheckTarget(module, channel) != kOk) return kOutOfRange;
  if (slot >= GetNumLibrary()) return kOutOfRange;
  if (SwitchElementTable(module) != kOk) return kOutOfRange;
  if (!HasValidData(slot)) return slot == 0 ? kNotAvailable : kInvalidCheckSum;
  if (!IsPreset(slot) && StoredModule(Entry(slot)) != module) return kDifferentKind;
  const auto filter = TakeDeliverFilter(mem_ChLibFilter);
  return CSectionLibrary::Recall(module, channel, slot, flags);
}

int CChLibrary::RecallFromBufferPreProc(uint16_t module, uint16_t channel, const uint8_t* buffer,
                                        uint32_t flags) {
  if (StoredModule(buffer) != module) return kDifferentKind;
  return CSectionLibrary::RecallFromBufferPreProc(module, channel, buffer, flags);
}

int CChLibrary::ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param, uint32_t chIndex,
                                int32_t& value) {
  if (!IsInitialized()) return kNotAvailable;
  if (slot >= GetNumLibrary()) return kOutOfRange;
  if (!HasValidData(slot)) return kInvalidCheckSum;
  // The layout follows the module stamped in the entry, not the one last used. The lookup
  // therefore also switches the library to that module, and the switch remains afterwards.
  const int module = StoredModule(Entry(slot));
  if (module < 0 || SwitchElementTable(static_cast<uint16_t>(module)) != kOk) {
    return kWrongVersion;
  }
  return ExtractIndParamCore(element, param, chIndex, value, Entry(slot));
}

// ---------------------------------------------------------------------------------------------
// Import and defaults

int CChLibrary::ImportData(const void* data, uint32_t size, uint8_t* dest, uint32_t destSize,
                           uint16_t bank, bool& converted) {
  converted = false;
  if (!IsInitialized()) return kNotAvailable;
  // The stamp bytes are read next, so the data must reach at least through the send pair byte
  // before any of them is touched.
  if (!data || size < kSendPairOffset + 1) return kWrongDataSize;
  const auto* block = static_cast<const uint8_t*>(data);
  const int module = StoredModule(block);
  if (module < 0) return kDifferentKind;
  if (SwitchElementTable(static_cast<uint16_t>(module)) != kOk) return kWrongVersion;
  uint16_t version = 0;
  GetVersionCore(block, version);
  if (!GetVersionLayout(version)) return kWrongVersion;
  // Every entry of a version is as long as that version's input entry.
  if (version >= ChLibChVerTable.numVersions) return kWrongVersion;
  const VersionEntry& input = ChLibChVerTable.versions[version];
  // The exact length is required before the checksum test, which reads its stored sum from the
  // last two bytes of that length.
  if (!input.table || size != CalcDataSize(input)) return kWrongDataSize;
  if (!mem_BlockCheckSumValid(block, size)) return kInvalidCheckSum;
  if (!dest || destSize < GetDataSize()) return kOutOfRange;
  // A block of the current version is copied unchanged and converted stays false. An older one is
  // rebuilt by ConvertData, and converted turns true only once that has succeeded.
  if (version == GetCurrentVersion()) {
    std::memcpy(dest, block, size);
    return kOk;
  }
  std::memset(dest, 0, GetDataSize());
  const int result = ConvertData(block, size, dest, destSize, bank);
  if (result != kOk) return result;
  converted = true;
  return kOk;
}

// The base class writes the defaults first; the stamp then marks the entry as input channel 0.
// Without it, StoredModule could not match the entry to a module on recall. The send pairing is
// the live one, not a default.
int CChLibrary::SetDefault(uint16_t slot) {
  const int result = CSectionLibrary::SetDefault(slot);
  if (result != kOk) return result;
  uint8_t* entry = WritableEntry(slot);
  if (!entry) return kNotAvailable;
  SetModule(kModuleInput, entry);
  SetChannel(0, entry);
  SetSendPair(entry);
  return kOk;
}

void CChLibrary::AutomixRecallNotify(uint16_t module, uint16_t channel, uint16_t slot) {
  if (module >= kNumLibraryModules) return;
  // The library identifiers are reached by adding the module number, so they must be consecutive
  // and in module order.
  NotifyAutomix(kAutomixInputLib + module, channel, kAutomixChLibLast, slot);
}

}  // namespace mem
