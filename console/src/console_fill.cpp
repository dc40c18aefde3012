/*
 * Fills a console memory with repeatable pseudo-random content for tests of its stored data. For
 * each slot it handles, a few input parameters get new values in the live memory, and the library
 * then stores that live state into the slot, so the writes must come before the store that
 * captures them. A scene recall at the end settles the live state. One generator supplies the
 * draws in a fixed order, so a seed gives the same content again on a memory in the same starting
 * state.
 */
#include <console/console_fill.h>

#include <memapi/bulk_categories.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include <cstdio>
#include <random>

#include "console_model.h"

namespace console {

namespace {

void set(mem::CMixerMemory& memory, int global, int param, int channel, int32_t value) {
  mem::CElement* e = memory.GetElement(static_cast<uint32_t>(global));
  if (e)
    (void)e->SetIndParamAndDirty(static_cast<uint32_t>(channel), static_cast<uint32_t>(param),
                                 value, kConsoleApplyFlags);
}

}  // namespace

int fillMemory(mem::CMixerMemory& memory, unsigned seed) {
  std::mt19937 rng(seed);
  int stored = 0;
  for (const memapi::BulkCategory& category : memapi::bulkCategories()) {
    mem::CLibraryBase* lib = nullptr;
    if (category.accessor == memapi::BulkAccessorKind::kSceneMemory)
      lib = memory.GetSceneMemory();
    else if (category.accessor == memapi::BulkAccessorKind::kLibrary)
      lib = memory.GetLibrary(static_cast<uint32_t>(category.libraryNumber));
    if (!lib) continue;
    for (const memapi::TIndexRange& range : category.ranges) {
      if (range.last < 0) break;  // the slot-0 row: stored slots come before it
      if (range.offset != 0) continue;
      for (int slot = range.first; slot <= range.last; ++slot) {
        // Slot 33 varies channel 1. Values written for earlier slots stay in the live memory, so
        // stored slots differ by accumulated changes.
        const int channel = slot % 32;
        set(memory, mem::kInputFader, mem::kFader, channel, int32_t(rng() % 1024));
        set(memory, mem::kInputEQ, mem::kEQHiG, channel, int32_t(rng() % 361) - 180);
        set(memory, mem::kInputGate, mem::kGateThreshold, channel, -int32_t(rng() % 720));
        set(memory, mem::kInputComp, mem::kCompRatio, channel, int32_t(rng() % 16));
        // Library 6 cycles through numbers 0 to 3; the others take the channel number.
        const uint16_t number = category.libraryNumber == 6 ? uint16_t(slot % 4) : uint16_t(channel);
        const auto s = static_cast<uint16_t>(slot);
        // A refused slot gets no title or protection and is not counted.
        if (lib->Store(0, number, s, kConsoleApplyFlags) != mem::kOk) continue;
        char title[17];
        std::snprintf(title, sizeof title, "%c slot %d", category.letter, slot);
        (void)lib->SetTitle(s, title, kConsoleApplyFlags);
        // Protection comes last, once the slot has its content and title; about one slot in eight
        // gets it.
        if (rng() % 8 == 0) (void)lib->SetProtect(s, true, kConsoleApplyFlags);
        ++stored;
      }
    }
  }
  // The live settings as a scene recall leaves them: what the console derives from the recalled
  // values (group levels, say) derived too.
  mem::CSceneMemory* scenes = memory.GetSceneMemory();
  (void)scenes->Recall(0, 0, scenes->GetNumLibrary() > 200 ? 200 : 100, kConsoleApplyFlags);
  return stored;
}

std::vector<uint8_t> filledCardData(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> data(size);
  for (auto& b : data) b = static_cast<uint8_t>(rng());
  return data;
}

}  // namespace console
