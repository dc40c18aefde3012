// A filled console memory: every user slot of each category stored with a title, the last slot
// of each range included, the effect library by its four units.
#include <console/console_fill.h>

#include "console_fixture.h"

#include <memapi/bulk_categories.h>
#include <memory/library.h>
#include <memory/scene_memory.h>

#include <algorithm>

namespace console::testing {
namespace {

TEST(ConsoleFill, EveryUserSlotIsStoredAndTitled) {
  mem::CMixerMemory memory;
  resetEditorModel(memory);
  const int stored = fillMemory(memory, 7);
  int slots = 0;
  for (const memapi::BulkCategory& category : memapi::bulkCategories()) {
    mem::CLibraryBase* lib = nullptr;
    if (category.accessor == memapi::BulkAccessorKind::kSceneMemory)
      lib = memory.GetSceneMemory();
    else if (category.accessor == memapi::BulkAccessorKind::kLibrary)
      lib = memory.GetLibrary(uint32_t(category.libraryNumber));
    if (!lib) continue;
    for (const memapi::TIndexRange& range : category.ranges) {
      if (range.last < 0) break;
      if (range.offset != 0) continue;
      // A range may name more slots than this console's library holds.
      const int last = std::min(range.last, int(lib->GetNumLibrary()) - 1);
      for (int slot = range.first; slot <= last; ++slot) {
        SCOPED_TRACE(std::string(1, category.letter) + " " + std::to_string(slot));
        ++slots;
        ASSERT_TRUE(lib->HasValidData(uint16_t(slot)));
        char title[mem::kTitleBufferSize] = {};
        ASSERT_EQ(lib->GetTitle(uint16_t(slot), title), mem::kOk);
        const std::string want = std::string(1, category.letter) + " slot " + std::to_string(slot);
        EXPECT_EQ(std::string(title).substr(0, want.size()), want);
      }
    }
  }
  EXPECT_EQ(stored, slots);
}

}  // namespace
}  // namespace console::testing
