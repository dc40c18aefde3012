// Collection blocks arrive from the console's bulk dumps, session documents and files. This
// target hands arbitrary bytes to every collection's import and delivery: each must answer its
// code, stay inside its buffers, and leave the destination untouched when it refuses a block.
//
// Input: one selector byte, then the block. Selector bits 0-2 choose the collection (modulo
// six), bit 3 seals the block with a valid checksum (so that the size, version and conversion
// paths are reached), bits 4-6 choose the bank.
//
// Every input starts from the same memory and collections, brought back rather than built
// again, so that no input sees a block an earlier one stored.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <memory/collection.h>
#include <memory/collections.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>

#include "prepared_memory.h"
#include "formats/mem_util.h"

namespace {

using namespace mem;

struct Model {
  Model() {
    CMixerMemory& mixer = prepared.memory();
    collections.push_back(std::make_unique<CProgramCollection>(mixer));
    collections.push_back(std::make_unique<CControlCollection>(mixer));
    collections.push_back(std::make_unique<CUdefKeyCollection>(mixer));
    collections.push_back(std::make_unique<CAsgnLayerCollection>(mixer));
    collections.push_back(std::make_unique<CUdefLayerCollection>(mixer));
    collections.push_back(std::make_unique<CSetupCollection>(mixer));
    for (auto& c : collections) {
      c->Initialize();
      prepared.Watch(*c);
    }
    prepared.KeepAsPrepared();
  }
  fuzz_memory::PreparedMemory prepared;
  std::vector<std::unique_ptr<CCollectionBase>> collections;
};

constexpr uint8_t kGuard = 0x5A;
constexpr uint32_t kGuardBytes = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Model* model = new Model();
  model->prepared.Restore();
  if (size < 1 || size > (1u << 16)) return 0;
  const uint8_t selector = data[0];
  CCollectionBase& c = *model->collections[(selector & 7) % model->collections.size()];
  const auto bank = static_cast<uint16_t>((selector >> 4) & 7);
  std::vector<uint8_t> block(data + 1, data + size);
  const auto blockSize = static_cast<uint32_t>(block.size());
  if ((selector & 8) && blockSize >= 2) mem_SetBlockCheckSum(block.data(), blockSize);

  const uint32_t work = c.GetWorkSize();
  std::vector<uint8_t> dest(work + kGuardBytes, kGuard);
  bool converted = false;
  const int result = c.ImportData(block.data(), blockSize, dest.data(), work, bank, converted);
  if (result != kOk) {
    for (uint8_t b : dest) {
      if (b != kGuard) std::abort();  // a refused block changed the destination
    }
  } else {
    for (uint32_t i = work; i < dest.size(); ++i) {
      if (dest[i] != kGuard) std::abort();  // written past the destination
    }
    if (mem_GetBE16(&dest[kBlockVersionOffset]) != c.GetCurrentVersion()) std::abort();
    if (!mem_BlockCheckSumValid(dest.data(), c.GetDataSize())) std::abort();
  }
  (void)c.SetData(bank, block.data(), blockSize, kDirtyAll, true);
  return 0;
}
