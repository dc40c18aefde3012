// Automix data arrives compressed from the console's bulk dumps and from files, and index tables
// with it. This target hands arbitrary forms to the automix store's expansion, its current
// automix and its slots, and arbitrary tables to its index: each must answer its code, stay
// inside its buffers, and leave the store as it was when it refuses.
//
// Input: a selector byte, then either the whole form (selector bit 0 set) or, to keep inputs
// small, the block count and data size (u32 big-endian each) of a header the target signs, then
// the blocks. Selector bits 1-4 choose the slot; bit 5 tries the first 34 bytes as index table.
//
// Every input gets a store of its own (an empty one costs next to nothing), so that no input
// sees what an earlier one stored.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <memory/automix_library.h>
#include <memory/result_codes.h>

#include "formats/mem_util.h"

namespace {

using namespace mem;

constexpr uint32_t kHeader = CAutomixLibrary::kHeaderSize;
constexpr uint8_t kGuard = 0x5A;
constexpr uint32_t kGuardBytes = 32;

std::vector<uint8_t> Current(CAutomixLibrary& lib) {
  std::vector<uint8_t> out(lib.GetCurrentDataSize());
  if (!out.empty() && lib.GetCurrentData(out.data(), static_cast<uint32_t>(out.size())) != kOk) {
    std::abort();
  }
  return out;
}

std::vector<uint8_t> Slot(CAutomixLibrary& lib, uint16_t slot) {
  std::vector<uint8_t> out(lib.GetDataSize(slot));
  if (!out.empty() && lib.GetData(slot, out.data(), static_cast<uint32_t>(out.size())) != kOk) {
    std::abort();
  }
  return out;
}

std::vector<uint8_t> Form(const uint8_t* data, size_t size, bool whole) {
  if (whole) return std::vector<uint8_t>(data, data + size);
  std::vector<uint8_t> form(kHeader, 0);
  std::memcpy(form.data() + 4, "AmxFile ", 8);
  for (size_t i = 0; i < 4 && i < size; ++i) form[i] = data[i];
  for (size_t i = 4; i < 8 && i < size; ++i) form[32 + i] = data[i];
  if (size > 8) form.insert(form.end(), data + 8, data + size);
  return form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > (1u << 18)) return 0;
  const auto lib = std::make_unique<CAutomixLibrary>();
  const uint8_t selector = data[0];
  const std::vector<uint8_t> form = Form(data + 1, size - 1, (selector & 1) != 0);
  const auto formSize = static_cast<uint32_t>(form.size());
  const auto slot = static_cast<uint16_t>((selector >> 1) & 15);

  // Expansion into a destination of the size the header claims (bounded here), guarded. Only
  // the guard is filled: the destination of up to a megabyte is left as it comes.
  const uint64_t claimed = formSize >= 40 ? uint64_t{mem_GetBE32(&form[36])} + kHeader : 0;
  const auto room = static_cast<uint32_t>(claimed < (1u << 20) ? claimed : (1u << 20));
  const std::unique_ptr<uint8_t[]> out(new uint8_t[room + kGuardBytes]);
  std::memset(out.get() + room, kGuard, kGuardBytes);
  (void)lib->ExpandData(form.data(), formSize, out.get(), room);
  for (uint32_t i = room; i < room + kGuardBytes; ++i) {
    if (out[i] != kGuard) std::abort();  // written past the destination
  }

  // As the current automix: refused forms leave it; a taken one compresses and expands back.
  const std::vector<uint8_t> before = Current(*lib);
  if (lib->SetCurrentDataWithExpand(form.data(), formSize, false) != kOk) {
    if (Current(*lib) != before) std::abort();
  } else {
    const std::vector<uint8_t> now = Current(*lib);
    std::vector<uint8_t> packed(CAutomixLibrary::GetMaxCompressedSize(lib->GetCurrentDataSize()));
    uint32_t packedSize = 0;
    if (lib->GetCurrentDataWithCompress(packed.data(), static_cast<uint32_t>(packed.size()),
                                        packedSize) != kOk) {
      std::abort();
    }
    std::vector<uint8_t> back(now.size());
    if (lib->ExpandData(packed.data(), packedSize, back.data(),
                        static_cast<uint32_t>(back.size())) != kOk ||
        std::memcmp(back.data() + 4, now.data() + 4, now.size() - 4) != 0) {
      std::abort();
    }
  }

  // As a slot: a refused store leaves slot and current automix.
  const std::vector<uint8_t> stored = Slot(*lib, slot);
  const std::vector<uint8_t> current = Current(*lib);
  if (lib->Store(slot, form.data(), formSize) != kOk) {
    if (Slot(*lib, slot) != stored || Current(*lib) != current) std::abort();
  } else {
    (void)lib->Recall(slot);
  }

  // An index table from outside: taken only as a permutation that keeps slot 0.
  if ((selector & 0x20) && size - 1 >= CAutomixLibrary::kIndexTableSize) {
    std::vector<uint8_t> table(CAutomixLibrary::kIndexTableSize);
    (void)lib->GetLibIndexTable(table.data(), static_cast<uint32_t>(table.size()));
    if (lib->SetLibIndexTable(data + 1, CAutomixLibrary::kIndexTableSize) == kOk) {
      (void)lib->GetLibIndexTable(table.data(), static_cast<uint32_t>(table.size()));
      if (mem_GetBE16(table.data()) != 0) std::abort();
      bool seen[CAutomixLibrary::kNumSlots] = {};
      for (uint32_t i = 0; i < CAutomixLibrary::kNumSlots; ++i) {
        const uint16_t raw = mem_GetBE16(&table[2 * i]);
        if (raw >= CAutomixLibrary::kNumSlots || seen[raw]) std::abort();
        seen[raw] = true;
      }
    } else {
      std::vector<uint8_t> now(table.size());
      (void)lib->GetLibIndexTable(now.data(), static_cast<uint32_t>(now.size()));
      if (now != table) std::abort();
    }
    for (uint16_t s = 0; s < CAutomixLibrary::kNumSlots; ++s) {
      char title[17];
      (void)lib->GetTitle(s, title);
    }
  }
  return 0;
}
