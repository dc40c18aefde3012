// The categories of the library file document, one per console library kind: how many entries
// the document keeps, the number its first entry bears (in files and beside the entry in the
// window: the library's read-only count), the record container's data type of its files and
// their extension. The library window creates its document with the default entry counts and
// ids below, in this order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace librarywindow {

struct TLibraryCategory {
  int id;                      // the console library index: 0 scene ... 8 output patch, 11 automix
  int entries;                 // entries the document keeps
  int readOnlyCount;           // the number of entry 0; entry i is record number i + readOnlyCount
  uint8_t dataType;            // the record container's data type of the category's files
  std::string_view extension;  // the file extension, without its dot; empty for none
};

//                                                 id  entries  first  type  extension
inline constexpr std::array<TLibraryCategory, 10> kLibraryCategories = {{
    {0, 99, 1, 0x10, "WQM"},    // scene
    {1, 127, 2, 0x35, "WQH"},   // channel
    {2, 124, 5, 0x32, "WQG"},   // gate
    {3, 92, 37, 0x33, "WQY"},   // compressor
    {4, 160, 41, 0x31, "WQQ"},  // EQ
    {7, 32, 1, 0x37, "VZR"},    // input patch
    {8, 32, 1, 0x38, "VZO"},    // output patch
    {6, 72, 45, 0x34, "WQE"},   // effect
    {5, 0, 1, 0x36, ""},        // GEQ
    {11, 0, 1, 0x20, ""},       // automix
}};

// The arguments of the document's constructor that give it the categories above.
inline constexpr int kNumLibraryCategories = static_cast<int>(kLibraryCategories.size());
inline constexpr std::array<int, 10> kDefaultCategoryEntries = {99, 127, 124, 92, 160,
                                                                32, 32,  72,  0,  0};
inline constexpr std::array<int, 10> kDefaultCategoryIds = {0, 1, 2, 3, 4, 7, 8, 6, 5, 11};

// The library kind of the automix store, whose entries are automix blocks.
inline constexpr int kAutomixCategory = 11;
// The file id of every library file.
inline constexpr uint16_t kLibraryFileId = 768;

// The category of an id; null for an id no category has.
constexpr const TLibraryCategory* findLibraryCategory(int id) {
  for (const TLibraryCategory& c : kLibraryCategories)
    if (c.id == id) return &c;
  return nullptr;
}
// The read-only count of an id (0 for an id no category has).
constexpr int readOnlyCountOf(int id) {
  const TLibraryCategory* c = findLibraryCategory(id);
  return c ? c->readOnlyCount : 0;
}

}  // namespace librarywindow
