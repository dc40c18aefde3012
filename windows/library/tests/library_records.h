// Well-formed library records of every category, made by a console memory model of the test's
// own: the current data of channel 0 (unit 0) of a fixed-size library, or the live scene in its
// stored, compressed form, each with a title of the test's choosing.
#pragma once

#include "disk/library_categories.h"

#include <memory/collection.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace librarytest {

using Bytes = std::vector<uint8_t>;

class RecordMaker {
 public:
  RecordMaker() : m_mixer(std::make_unique<mem::CMixerMemory>()) { (void)m_mixer->Initialize(); }

  // One record of category id titled title (16 characters at most).
  Bytes record(int id, const std::string& title) const {
    mem::CLibraryBase* lib = m_mixer->GetLibrary(uint32_t(id));
    if (!lib) throw std::invalid_argument("no library of that id");
    std::string text = title;
    text.resize(mem::kBlockTitleSize, ' ');
    if (id == mem::kLibraryScene) {
      auto* scene = static_cast<mem::CSceneMemory*>(lib);
      Bytes block(scene->GetWorkSize());
      block.resize(scene->CollectParamsCompressToBuffer(block.data()));
      scene->SetTitleToCompressedBuffer(block.data(), uint32_t(block.size()), text.c_str());
      return block;
    }
    Bytes entry(lib->GetDataSize());
    if (lib->GetCurrentData(0, 0, entry.data(), uint32_t(entry.size())) != mem::kOk)
      throw std::runtime_error("no current data");
    lib->SetTitleToBuffer(entry.data(), text.c_str());
    mem::mem_SetBlockCheckSum(entry.data(), uint32_t(entry.size()));
    return entry;
  }

  mem::CMixerMemory& memory() const { return *m_mixer; }

 private:
  std::unique_ptr<mem::CMixerMemory> m_mixer;
};

inline const RecordMaker& records() {
  static const RecordMaker maker;
  return maker;
}

// A title such as "E3" (formatted: a concatenation of literals and numbers trips a false
// overlap warning of the compiler at -O3).
inline std::string label(const char* prefix, int n) {
  char text[24];
  std::snprintf(text, sizeof text, "%s%d", prefix, n);
  return text;
}

// The 16 title bytes of a record.
inline std::string titleOf(const Bytes& record) {
  return std::string(record.begin(), record.begin() + mem::kBlockTitleSize);
}

}  // namespace librarytest
