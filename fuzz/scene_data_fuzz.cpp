// Stored scene blocks arrive from the console's bulk dumps, session documents and library files.
// This target hands arbitrary bytes to the scene memory as a stored scene: SetData must answer
// its code and leave the slot and the undo data as they were when it refuses a block; a block it
// takes must come back byte for byte, expand inside a buffer of the work size and recall.
//
// Input: one selector byte, then the block. Selector bit 0 seals the block with a valid
// checksum, bit 1 writes the stated stream length of the block's version, so that the decoder and
// the conversions are reached; bit 2 sends the block to the undo slot instead; bit 3 also recalls
// a block it took, bit 4 hands the bytes to the recall of a library file's block as well.
//
// Every input starts from the same memory after its power-on reset, brought back rather than
// built again, so that no input sees what an earlier one stored or recalled.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <memory/mixer_memory.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include "formats/mem_util.h"
#include "scenes/scene_tables.h"

#include "prepared_memory.h"

namespace {

using namespace mem;

std::vector<uint8_t> File(CSceneMemory& scene, uint16_t file) {
  uint32_t length = 0;
  (void)scene.GetFileSystem().GetEOF(file, length, false);
  std::vector<uint8_t> bytes(length);
  if (length != 0 && scene.ReadFile(file, length, bytes.data()) != kOk) std::abort();
  return bytes;
}

constexpr uint8_t kGuard = 0x5A;
constexpr uint32_t kGuardBytes = 16;
constexpr uint16_t kSlot = 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* prepared =
      new fuzz_memory::PreparedMemory([](CMixerMemory& m) { m.PowerOnReset(); });
  CSceneMemory& scene = *prepared->Restore().GetSceneMemory();
  if (size < 1 || size > 2 * scene.GetDataSize() + 64) return 0;
  const uint8_t selector = data[0];
  std::vector<uint8_t> block(data + 1, data + size);
  const auto blockSize = static_cast<uint32_t>(block.size());
  if ((selector & 2) && blockSize >= 24) {
    const uint16_t version = mem_GetBE16(&block[16]) % SceneVerTable.numVersions;
    mem_PutBE16(&block[16], version);
    const uint32_t image = scene.CalcDataSize(SceneVerTable.versions[version]);
    mem_PutBE32(&block[20], image - 22);
  }
  if ((selector & 1) && blockSize >= 2) mem_SetBlockCheckSum(block.data(), blockSize);

  const uint16_t slot = (selector & 4) ? 0 : kSlot;
  const uint16_t file = slot == 0 ? CSceneMemory::kUndoFile : scene.GetRawLib(slot);
  const std::vector<uint8_t> stored = File(scene, file);
  const std::vector<uint8_t> undo = File(scene, CSceneMemory::kUndoFile);
  const int result = scene.SetData(slot, block.data(), blockSize, kDirtyAll, true);
  if (result != kOk) {
    if (File(scene, file) != stored || File(scene, CSceneMemory::kUndoFile) != undo) {
      std::abort();  // a refused block changed the stored scenes
    }
  } else {
    std::vector<uint8_t> out(blockSize + kGuardBytes, kGuard);
    if (slot != 0) {
      if (scene.GetData(slot, out.data(), blockSize) != kOk) std::abort();
      for (uint32_t i = 0; i < blockSize; ++i) {
        if (out[i] != block[i]) std::abort();  // the block did not come back as it went in
      }
    }
    const uint32_t work = scene.GetWorkSize();
    std::vector<uint8_t> image(work + kGuardBytes, kGuard);
    bool converted = false;
    if (scene.GetDataWithExpand(slot, image.data(), converted) != kOk) std::abort();
    for (uint32_t i = work; i < image.size(); ++i) {
      if (image[i] != kGuard) std::abort();  // expanded past the work size
    }
    if (mem_GetBE16(&image[16]) != CSceneMemory::kCurrentVersion) std::abort();
    if (!mem_BlockCheckSumValid(image.data(), scene.GetDataSize())) std::abort();
    if ((selector & 8) && scene.Recall(0, 0, slot, kDirtyAll) != kOk) std::abort();
  }
  if (selector & 16) {
    (void)scene.DeliverParamsExpandFromBuffer(0, 0, kDirtyAll, block.data(), blockSize,
                                              (selector & 32) != 0);
  }
  return 0;
}
