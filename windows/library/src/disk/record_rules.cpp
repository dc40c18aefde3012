/*
 * Judges whether a run of bytes is one whole record of a category. The first question about a kind
 * other than automix builds a table of versions and sizes from a temporary mixer memory, and later
 * questions only look things up in it. Size and version are tested before the checksum, so a block
 * of the wrong shape is refused before its contents are summed. Automix blocks are judged by
 * length and signature alone and never need the table.
 */
#include "disk/record_rules.h"

#include "disk/library_categories.h"

#include <memory/automix_library.h>
#include <memory/collection.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace librarywindow {

namespace {

// In both vectors the index is the data version.
struct TRules {
  // Fixed kinds: the block size of every data version (0 for a version without layout).
  std::map<int, std::vector<uint32_t>> versionSizes;
  // Scenes: the versions with a layout, and the largest block the scene memory takes.
  std::vector<bool> sceneVersions;
  // Stays 0, with sceneVersions empty, when the scene library is not available; every scene is
  // then refused.
  uint32_t sceneMaxSize = 0;
};

TRules build() {
  TRules rules;
  // Needed only while the table is built: the rules keep plain numbers and no pointers into this
  // memory.
  auto mixer = std::make_unique<mem::CMixerMemory>();
  (void)mixer->Initialize();
  for (const TLibraryCategory& c : kLibraryCategories) {
    if (c.id == kAutomixCategory || c.entries == 0) continue;
    const mem::CLibraryBase* library = mixer->GetLibrary(static_cast<uint32_t>(c.id));
    // A library left out here has no entry in versionSizes, so isLibraryRecord refuses every
    // record of that id.
    if (!library || !library->IsInitialized()) continue;
    std::vector<uint32_t> sizes;
    std::vector<bool> known;
    for (uint32_t v = 0; v <= library->GetNewestVersion(); ++v) {
      const mem::VersionEntry* layout = library->GetVersionLayout(static_cast<uint16_t>(v));
      // The 0 keeps index and version in step. It matches no record, since blocks shorter than the
      // header are refused first.
      sizes.push_back(layout ? library->CalcDataSize(*layout) : 0);
      known.push_back(layout != nullptr);
    }
    if (c.id == mem::kLibraryScene) {
      rules.sceneVersions = known;
      // The scene memory refuses a block above twice its image.
      rules.sceneMaxSize = 2 * library->GetDataSize();
    } else {
      rules.versionSizes[c.id] = sizes;
    }
  }
  return rules;
}

// The table is built on the first call and kept until the program ends.
const TRules& rules() {
  static const TRules table = build();
  return table;
}

// Big-endian: bytes 01 02 give version 258. The caller must have checked that the block reaches
// this far.
uint16_t versionOf(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[mem::kBlockVersionOffset] << 8 |
                               bytes[mem::kBlockVersionOffset + 1]);
}

}  // namespace

bool isLibraryRecord(int id, const uint8_t* bytes, uint32_t size) {
  if (!bytes) return false;
  if (id == kAutomixCategory) {
    using Amx = mem::CAutomixLibrary;
    // The literal's terminating zero belongs to the array, so it is compared as well.
    static constexpr char kSignature[Amx::kSignatureSize] = "AmxFile ";
    // The length is tested before the signature is read, and a bare header with nothing behind it
    // is refused.
    return size > Amx::kHeaderSize &&
           std::equal(kSignature, kSignature + Amx::kSignatureSize,
                      reinterpret_cast<const char*>(bytes) + Amx::kSignatureOffset);
  }
  const TRules& r = rules();
  if (id == mem::kLibraryScene) {
    // Must come before versionOf, which reads inside the block without checking its length.
    if (size < mem::CSceneMemory::kBlockOverhead || size % 2 != 0 || size > r.sceneMaxSize)
      return false;
    const uint16_t version = versionOf(bytes);
    if (version >= r.sceneVersions.size() || !r.sceneVersions[version]) return false;
    return mem::mem_BlockCheckSumValid(bytes, size);
  }
  const auto sizes = r.versionSizes.find(id);
  if (sizes == r.versionSizes.end() || size < mem::kBlockHeaderSize) return false;
  const uint16_t version = versionOf(bytes);
  if (version >= sizes->second.size() || sizes->second[version] != size) return false;
  return mem::mem_BlockCheckSumValid(bytes, size);
}

}  // namespace librarywindow
