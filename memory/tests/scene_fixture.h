// A console memory after the power-on reset with its scene memory, and the means to look at
// stored scenes byte by byte: live and undo images, stored blocks, blocks of older layouts built
// independently of the scene memory's own coder.
#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <vector>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/lh5.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include "formats/mem_util.h"
#include "scenes/scene_tables.h"

namespace mem {

using Bytes = std::vector<uint8_t>;

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(m.Initialize(), kOk);
    m.PowerOnReset();
    scene = m.GetSceneMemory();
    ASSERT_NE(scene, nullptr);
    dataSize = scene->GetDataSize();
  }

  CElement& El(uint32_t element) { return *m.GetElement(element); }
  int32_t Get(uint32_t element, uint32_t channel, uint32_t param) {
    return El(element).GetIndParam(channel, param);
  }
  // An edit on the console surface: the checked write, marked.
  void Edit(uint32_t element, uint32_t channel, uint32_t param, int32_t value) {
    ASSERT_EQ(El(element).SetIndParamAndDirty(channel, param, value, kDirtyAll), kOk)
        << "element " << element << " channel " << channel << " param " << param;
  }
  int32_t Memory(uint32_t param) { return Get(kBackupMemoryScene, 0, param); }
  void SetPreference(uint32_t channel, int32_t value) {
    El(kSetupPreference).SetIndParamCoreComp(channel, kPreference, value, false);
  }

  // The live image without its checksum word.
  Bytes Live() { return Bytes(m.GetEditBufferBase(), m.GetEditBufferBase() + dataSize - 2); }
  Bytes FileBytes(uint16_t file) {
    uint32_t length = 0;
    (void)scene->GetFileSystem().GetEOF(file, length, false);
    Bytes bytes(length);
    if (length != 0) {
      EXPECT_EQ(scene->ReadFile(file, length, bytes.data()), kOk);
    }
    return bytes;
  }
  Bytes Undo() { return FileBytes(CSceneMemory::kUndoFile); }
  // The undo image without its checksum word.
  Bytes UndoImage() {
    Bytes undo = Undo();
    if (undo.size() >= 2) undo.resize(undo.size() - 2);
    return undo;
  }
  Bytes Block(uint16_t slot) {
    const uint8_t* address = nullptr;
    uint32_t size = 0;
    if (scene->GetDataInfo(slot, address, size) != kOk) return {};
    return Bytes(address, address + size);
  }
  // The slot expanded, without its checksum word.
  Bytes Expanded(uint16_t slot, bool* converted = nullptr) {
    Bytes image(scene->GetWorkSize());
    bool c = false;
    EXPECT_EQ(scene->GetDataWithExpand(slot, image.data(), c), kOk) << "slot " << slot;
    if (converted) *converted = c;
    image.resize(dataSize - 2);
    return image;
  }
  int SetBlock(uint16_t slot, const Bytes& block, bool force = false) {
    return scene->SetData(slot, block.data(), static_cast<uint32_t>(block.size()), kDirtyAll,
                          force);
  }

  // A stored block made the way the format says, with the test's own framing around the coder.
  static Bytes MakeBlock(const Bytes& image) {
    Bytes block(20 + image.size() + image.size() / 8 + 64);
    std::memcpy(block.data(), image.data(), 20);
    const uint32_t stream = mem_Lh5Comp(image.data() + 20, static_cast<uint32_t>(image.size() - 22),
                                        &block[20], static_cast<uint32_t>(block.size() - 22));
    EXPECT_GT(stream, 0u);
    uint32_t total = stream + 22;
    if (stream % 2) {
      block[20 + stream] = 0;
      ++total;
    }
    block.resize(total);
    Seal(block);
    return block;
  }
  static void Seal(Bytes& block) {
    mem_SetBlockCheckSum(block.data(), static_cast<uint32_t>(block.size()));
  }
  // An image of an older layout: the title, the version, then the values put in place.
  Bytes OldImage(uint16_t version, const char* title) {
    Bytes image(scene->CalcDataSize(SceneVerTable.versions[version]));
    std::memcpy(image.data(), title, 16);
    mem_PutBE16(&image[16], version);
    return image;
  }
  void Put(Bytes& image, uint32_t element, uint32_t param, uint32_t channel, int32_t value) {
    const int result = scene->InsertIndParamToBuf(element, param, channel, value, image.data());
    ASSERT_TRUE(result == kOk || result == kUnchanged)
        << "element " << element << " param " << param << ": " << result;
  }

  // A file of the test's own of `length` bytes, written past the scene memory's reserve.
  void WriteOwnFile(uint32_t length) {
    CMemFile& fs = scene->GetFileSystem();
    CMemFileOpen filler(fs, 150, CMemFile::kWrite);
    ASSERT_EQ(filler.result(), kOk);
    Bytes bytes(length, 0x22);
    uint32_t written = length;
    ASSERT_EQ(fs.Write(150, written, bytes.data()), kOk);
  }
  // Live input EQs, faders and pans whose values do not repeat: a scene that takes several
  // sectors.
  void ScrambleInputs(uint32_t seed) {
    for (uint32_t element : {kInputEQ, kInputFader, kInputChannelPan}) {
      CElement& e = El(element);
      for (uint32_t c = 0; c < e.GetNumChannels(); ++c) {
        for (uint32_t p = 0; p < e.GetNumParams(); ++p) {
          seed = seed * 1103515245u + 12345u;
          const int32_t min = e.GetIndParamMin(p), span = e.GetIndParamMax(p) - min + 1;
          e.SetIndParam(c, p, min + static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(span)),
                        kDirtyAll);
        }
      }
    }
  }

  CMixerMemory m;
  CSceneMemory* scene = nullptr;
  uint32_t dataSize = 0;
};

}  // namespace mem
