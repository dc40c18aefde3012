// The console's bulk traffic: entries read for bulk requests and stored from dumps, by the
// category table the editor synchronises by; index tables.
#include <console/console_sim.h>

#include <memapi/bulk_categories.h>
#include <memapi/sysex_messages.h>
#include <memapi/sysex_parse.h>
#include <memory/automix_library.h>
#include <memory/collection.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>

#include "console_model.h"

namespace console {

using Received = CConsoleSim::Received;
using memapi::BulkAccessorKind;

namespace {

// Slot i of a library as it stands; empty without valid data.
std::vector<uint8_t> slotData(mem::CLibraryBase& lib, uint16_t slot) {
  const uint8_t* address = nullptr;
  uint32_t size = 0;
  // GetDataInfo is asked only for the size, which can differ from slot to slot; the bytes
  // themselves come through GetData into a buffer of exactly that size. A failure at either step
  // reads as an empty slot.
  if (!lib.HasValidData(slot) || lib.GetDataInfo(slot, address, size) != mem::kOk) return {};
  std::vector<uint8_t> data(size);
  if (lib.GetData(slot, data.data(), size) != mem::kOk) return {};
  return data;
}

// Slot 0 has an index of its own in the bulk numbering, kSlotZeroEntry, which maps back to 0 here;
// other indexes are the slot number itself, narrowed to 16 bits.
uint16_t slotOf(int index) {
  return static_cast<uint16_t>(index == memapi::kSlotZeroEntry ? 0 : index);
}

}  // namespace

// Reads through the accessor that the category table names. An empty result stands alike for an
// empty slot, an unknown category, an index out of range and a failed read, so callers can't tell
// these apart.
std::vector<uint8_t> CConsoleSim::entryData(char category, int index) {
  // Automix is handled before the table lookup because its slots live in automix_, not in the
  // libraries that memory_ hands out.
  if (category == memapi::kAutomixLetter) {
    const auto slot = static_cast<uint16_t>(index);
    if (index >= mem::CAutomixLibrary::kNumSlots || !automix_->HasValidData(slot)) return {};
    std::vector<uint8_t> data(automix_->GetDataSize(slot));
    if (automix_->GetData(slot, data.data(), static_cast<uint32_t>(data.size())) != mem::kOk)
      return {};
    return data;
  }
  const memapi::BulkCategory* cat = memapi::findBulkCategory(category);
  if (!cat || index < 0) return {};
  // One index carries either a stored slot or a piece of the current data. Module and channel
  // matter for current data; a collection uses module alone, as its bank number.
  const bool current = memapi::isCurrentData(*cat, index);
  const auto module = static_cast<uint16_t>(memapi::normalizeEntry(*cat, index));
  const auto channel = static_cast<uint16_t>(memapi::subIndexOf(*cat, index));
  const auto number = static_cast<uint32_t>(cat->libraryNumber);
  switch (cat->accessor) {
    case BulkAccessorKind::kLibrary: {
      mem::CLibraryBase* lib = memory_->GetLibrary(number);
      if (!lib) return {};
      if (!current) return slotData(*lib, slotOf(index));
      std::vector<uint8_t> data(lib->GetDataSize());
      if (lib->GetCurrentData(module, channel, data.data(), static_cast<uint32_t>(data.size())) !=
          mem::kOk)
        return {};
      return data;
    }
    case BulkAccessorKind::kSceneMemory: {
      mem::CSceneMemory* scene = memory_->GetSceneMemory();
      if (!current) return slotData(*scene, slotOf(index));
      // The buffer starts at the full work size because the compressed length is known only once
      // the parameters are collected; the returned length then cuts it down to the bytes in use.
      std::vector<uint8_t> block(scene->GetWorkSize());
      block.resize(scene->CollectParamsCompressToBuffer(block.data()));
      return block;
    }
    case BulkAccessorKind::kCollection: {
      mem::CCollectionBase* col = memory_->GetCollection(number);
      if (!col || module >= col->GetNumBanks()) return {};
      std::vector<uint8_t> data(col->GetDataSize());
      if (col->GetData(module, data.data(), static_cast<uint32_t>(data.size())) != mem::kOk)
        return {};
      return data;
    }
    case BulkAccessorKind::kPluginCard:
      // The card is a single entry, so an index other than 0 has no data.
      return index == 0 ? pluginCard_ : std::vector<uint8_t>{};
  }
  return {};
}

// Results of the model's setters are dropped: a store that the model turns down leaves no trace
// for the caller.
void CConsoleSim::storeEntry(char category, int index, const std::vector<uint8_t>& data) {
  const uint32_t flags = kConsoleApplyFlags;
  const auto size = static_cast<uint32_t>(data.size());
  if (category == memapi::kAutomixLetter) {
    const auto slot = static_cast<uint16_t>(index);
    if (data.empty()) {
      // Protection is lifted first, and the slot is cleared only if that succeeded. A slot without
      // valid data is left alone, its protection included.
      if (automix_->HasValidData(slot) && automix_->SetProtect(slot, false) == mem::kOk)
        (void)automix_->Clear(slot);
    } else {
      (void)automix_->SetData(slot, data.data(), size, false, true);
    }
    return;
  }
  const memapi::BulkCategory* cat = memapi::findBulkCategory(category);
  if (!cat || index < 0) return;
  const bool current = memapi::isCurrentData(*cat, index);
  const auto module = static_cast<uint16_t>(memapi::normalizeEntry(*cat, index));
  const auto channel = static_cast<uint16_t>(memapi::subIndexOf(*cat, index));
  const auto number = static_cast<uint32_t>(cat->libraryNumber);
  switch (cat->accessor) {
    case BulkAccessorKind::kLibrary:
    case BulkAccessorKind::kSceneMemory: {
      // Scene memory is used through its library base here, so storing and clearing slots share
      // one path; only current scene data needs a call of its own, further down.
      mem::CLibraryBase* lib = cat->accessor == BulkAccessorKind::kSceneMemory
                                   ? memory_->GetSceneMemory()
                                   : memory_->GetLibrary(number);
      if (!lib) return;
      if (data.empty()) {
        // An empty entry: a stored slot is cleared, current data stay.
        const uint16_t slot = slotOf(index);
        if (!current && lib->HasValidData(slot) && lib->SetProtect(slot, false, flags) == mem::kOk)
          (void)lib->Clear(slot, flags);
      } else if (!current) {
        (void)lib->SetData(slotOf(index), data.data(), size, flags, true);
      } else if (cat->accessor == BulkAccessorKind::kSceneMemory) {
        (void)memory_->GetSceneMemory()->DeliverParamsExpandFromBuffer(module, channel, flags,
                                                                       data.data(), size, false);
      } else {
        (void)lib->SetCurrentData(module, channel, flags, data.data(), size, false);
      }
      return;
    }
    case BulkAccessorKind::kCollection: {
      mem::CCollectionBase* col = memory_->GetCollection(number);
      // Unlike a library slot, a bank can't be emptied by a dump: an empty entry is ignored, as is
      // a bank number past the end.
      if (col && !data.empty() && module < col->GetNumBanks())
        (void)col->SetData(module, data.data(), size, flags, true);
      return;
    }
    case BulkAccessorKind::kPluginCard:
      // The card is replaced whole, so an empty entry empties it.
      if (index == 0) pluginCard_ = data;
      return;
  }
}

void CConsoleSim::sendEntry(char category, int wireIndex, int index) {
  // The index picks the data while wireIndex is what the messages carry. With at most 3,072 source
  // bytes a block, an entry of 7,000 bytes goes out as three messages of 3,072, 3,072 and 856
  // source bytes, in order.
  for (auto& m : memapi::buildBulkDumps(device_, category, wireIndex, entryData(category, index)))
    send(std::move(m));
}

// True means that the category is known, not that the entry held data: an empty entry is sent as
// well.
bool CConsoleSim::sendBulkDump(char category, int index) {
  if (!memapi::findBulkDumpFacts(category)) return false;
  sendEntry(category, memapi::bulkWireIndex(category, index), index);
  return true;
}

Received CConsoleSim::applyBulkDump(const memapi::BulkDumpMsg& m) {
  if (!memapi::findBulkDumpFacts(m.category)) return Received::kRefused;
  // Each category has its own assembly, created on its first dump, so blocks of different
  // categories may interleave without mixing.
  memapi::CBulkAssembly& assembly = assemblies_[m.category];
  switch (assembly.add(m)) {
    case memapi::CBulkAssembly::Step::kIgnored:
      return Received::kRefused;
    case memapi::CBulkAssembly::Step::kPending:
      // A block that doesn't complete its entry already counts as applied, though the memory
      // changes only with the last one.
      return Received::kApplied;
    case memapi::CBulkAssembly::Step::kComplete:
      break;
  }
  // The entry is copied out before the reset, so that the assembly is ready for the next dump and
  // the data outlives it.
  const std::vector<uint8_t> entry(assembly.entry().begin(), assembly.entry().end());
  assembly.reset();
  storeEntry(m.category, m.index, entry);
  return Received::kApplied;
}

Received CConsoleSim::applyIndexTable(const memapi::IndexTableMsg& m) {
  std::vector<uint8_t> table;
  memapi::decodeIndexTable(m, table);
  if (m.lib == memapi::kLibScene) {
    mem::CSceneMemory* scene = memory_->GetSceneMemory();
    // The scene setter gets a bare pointer and no length, so this check is what keeps it from
    // reading past a short table.
    if (table.size() != scene->GetLibIndexTableSize()) return Received::kRefused;
    (void)scene->SetLibIndexTable(table.data());
  } else if (m.lib == memapi::kLibAutomix) {
    if (table.size() != automix_->GetLibIndexTableSize()) return Received::kRefused;
    (void)automix_->SetLibIndexTable(table.data(), static_cast<uint32_t>(table.size()));
  } else {
    return Received::kRefused;  // a library without a table
  }
  return Received::kApplied;
}

Received CConsoleSim::answerIndexTableRequest(const memapi::IndexTableRequestMsg& m) {
  std::vector<uint8_t> table;
  if (m.lib == memapi::kLibScene) {
    mem::CSceneMemory* scene = memory_->GetSceneMemory();
    // The table must have its full size before the call, since GetLibIndexTable writes through the
    // pointer without being told the length.
    table.resize(scene->GetLibIndexTableSize());
    scene->GetLibIndexTable(table.data());
  } else {
    table.resize(automix_->GetLibIndexTableSize());
    if (automix_->GetLibIndexTable(table.data(), static_cast<uint32_t>(table.size())) != mem::kOk)
      return Received::kRefused;
  }
  if (auto msg = memapi::buildSetLibIndexTable(device_, m.lib, table)) send(std::move(*msg));
  return Received::kAnswered;
}

}  // namespace console
