// The bulk categories of the console memory: which letter carries which library or collection,
// its entries as index ranges, what its dumps need (an index table, the blocks an entry may
// have), and the index arithmetic of an entry (wire index, accessor index, sub-index, stored slot
// or current data). The data of the synchronisation category table; the memory API builds its
// table from them, and the simulated console answers bulk requests by them. The automix store
// has no category here: its dumps ('a') travel apart, with dump facts of their own.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace memapi {

// One range of entries: first ≤ i ≤ last (the row whose first is kSlotZeroEntry matches that
// entry alone). An offset above 255 marks current data (the settings now in the model) rather
// than stored slots.
struct TIndexRange {
  int first;
  int last;
  int offset;
  int flags;
};
enum IndexRangeFlag : int {
  kRangeInDocuments = 2,    // written to documents
  kRangePartialSync = 4,    // with kRangeInDocuments: part of a partial synchronisation
  kRangeSelectiveOnly = 8,  // skipped by a full synchronisation
};
// The entry that stands for slot 0 (the undo slot) of a library.
inline constexpr int kSlotZeroEntry = 8192;

// What reads and writes a category's entries.
enum class BulkAccessorKind { kCollection, kSceneMemory, kLibrary, kPluginCard };

// What the dumps of a letter need besides their entries.
struct BulkDumpFacts {
  bool hasIndexTable;  // the library's index table travels with a synchronisation
  uint16_t maxBlocks;  // the blocks an entry's dump may have: what its header can number
};

struct BulkCategory {
  char letter;
  std::string_view name;   // the progress text
  int libraryNumber;       // library number, collection index, or 12 for the plug-in card data
  int8_t wireLibrary;      // the library's number in library functions; -1 for none
  uint8_t documentOffset;  // subtracted from indexes below 256 in documents
  uint8_t order;           // document and synchronisation order
  int recordType;          // the record type in documents
  BulkAccessorKind accessor;
  std::span<const TIndexRange> ranges;
  BulkDumpFacts dumps;
};

// The automix store's letter.
inline constexpr char kAutomixLetter = 'a';

// The categories in synchronisation order.
std::span<const BulkCategory> bulkCategories();
// The category of a letter; null for an unknown letter (the automix store's included).
const BulkCategory* findBulkCategory(char letter);
// The dump facts of a letter: a category's or the automix store's; null for an unknown letter.
const BulkDumpFacts* findBulkDumpFacts(char letter);
// The first range that holds entry i; null when none does.
const TIndexRange* rangeOf(const BulkCategory& category, int i);
// The accessor index (TLibraryInfo::normalize): 0 for the slot-0 entry, the module of current
// data, otherwise i.
int normalizeEntry(const BulkCategory& category, int i);
// i minus the offset of the range that holds it (i when none does): the channel of current data.
int subIndexOf(const BulkCategory& category, int i);
// Whether entry i is current data (the range holding it has an offset above 255).
bool isCurrentData(const BulkCategory& category, int i);

}  // namespace memapi
