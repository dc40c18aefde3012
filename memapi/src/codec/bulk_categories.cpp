// The bulk categories and their entry ranges, in synchronisation order.
#include <memapi/bulk_categories.h>

#include <array>

namespace memapi {

namespace {

using K = BulkAccessorKind;
// With last at -1 a plain first-to-last test would match nothing, so rangeOf compares this row by
// equality. Its place in a list matters as well: TLibraryInfo stops collecting document ranges at
// the first row with a negative last.
constexpr TIndexRange kSlotZero = {kSlotZeroEntry, -1, -1, 0};

// Puts the rows of a before those of b at compile time. The order counts, because rangeOf returns
// the first row that matches.
template <size_t A, size_t B>
constexpr std::array<TIndexRange, A + B> join(const std::array<TIndexRange, A>& a,
                                              const std::array<TIndexRange, B>& b) {
  std::array<TIndexRange, A + B> out{};
  for (size_t i = 0; i < A; ++i) out[i] = a[i];
  for (size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

// The current data of the five modules (input, bus, AUX, matrix, stereo) in the second form;
// the matrix range is empty.
constexpr std::array<TIndexRange, 5> kModulesCurrent = {{{8448, 8487, 8448, 8},
                                                         {8576, 8583, 8576, 8},
                                                         {8704, 8711, 8704, 8},
                                                         {8832, 8831, 8832, 8},
                                                         {8960, 8961, 8960, 8}}};

//                                 first  last offset flags
constexpr TIndexRange kSetup[] = {{256, 256, 256, 6}};
// Slots 0, 1 and 101 lie in no stored row; slot 0 is reached through kSlotZeroEntry. 256 and 8448
// both resolve to item 0, sub-index 0, but 256 stands before the slot-0 row and so can go into
// documents, while 8448 stands behind it and cannot.
constexpr TIndexRange kScene[] = {
    {2, 100, 0, 2}, {102, 200, 0, 2}, {256, 256, 256, 7}, kSlotZero, {8448, 8448, 8448, 8}};
constexpr auto kEQ = join<2, 5>({{{41, 200, 0, 2}, kSlotZero}}, kModulesCurrent);
constexpr TIndexRange kGate[] = {{5, 128, 0, 2}, kSlotZero, {8448, 8487, 8448, 8}};
constexpr auto kComp = join<2, 5>({{{37, 128, 0, 2}, kSlotZero}}, kModulesCurrent);
// Current data appears here in two forms, from 256 and from 8448, each module 128 apart. Both
// resolve alike: 385 and 8577 are each module 1, channel 1. The empty rows 640 to 639 and 8832 to
// 8831 match no index.
constexpr auto kChannel = join<7, 5>({{{3, 129, 0, 2},
                                       kSlotZero,
                                       {256, 295, 256, 8},
                                       {384, 391, 384, 8},
                                       {512, 519, 512, 8},
                                       {640, 639, 640, 8},
                                       {768, 769, 768, 8}}},
                                     kModulesCurrent);
constexpr TIndexRange kEffect[] = {{57, 128, 0, 2}, kSlotZero, {8448, 8451, 8448, 8}};
constexpr TIndexRange kPatch[] = {
    {2, 33, 0, 2}, {256, 256, 256, 7}, kSlotZero, {8448, 8448, 8448, 8}};
constexpr TIndexRange kUserLayer[] = {{0, 3, 0, 6}};
constexpr TIndexRange kUserKeys[] = {{0, 7, 0, 6}};
constexpr TIndexRange kAssignableLayer[] = {{0, 3, 0, 6}};
constexpr TIndexRange kCurrentOnly[] = {{256, 256, 256, 6}};
constexpr TIndexRange kPluginCard[] = {{0, 0, 0, 6}};

// The facts of the dumps: an index table (the scene memory), and blocks numbered in one byte
// pair (128) or two (16384: the plug-in card data).
constexpr BulkDumpFacts kDumps = {false, 128};
constexpr BulkDumpFacts kDumpsWithIndexTable = {true, 128};
constexpr BulkDumpFacts kWideDumps = {false, 16384};

// letter, name, library number, wire library, document offset, order, record type, accessor,
// ranges, dumps
constexpr std::array<BulkCategory, 15> kCategories = {{
    {'S', "Setup Memory", 9, -1, 0, 0, 0x50, K::kCollection, kSetup, kDumps},
    {'m', "Scene Memory Library", 0, 0, 1, 1, 0x10, K::kSceneMemory, kScene, kDumpsWithIndexTable},
    {'Q', "EQ Library", 4, 1, 0, 2, 0x31, K::kLibrary, kEQ, kDumps},
    {'G', "Gate Library", 2, 2, 0, 3, 0x32, K::kLibrary, kGate, kDumps},
    {'Y', "Comp Library", 3, 3, 0, 4, 0x33, K::kLibrary, kComp, kDumps},
    {'H', "Channel Library", 1, 6, 1, 5, 0x35, K::kLibrary, kChannel, kDumps},
    {'E', "Effect Library", 6, 4, 0, 6, 0x34, K::kLibrary, kEffect, kDumps},
    {'R', "Input Patch Library", 7, 7, 1, 9, 0x37, K::kLibrary, kPatch, kDumps},
    {'O', "Output Patch Library", 8, 8, 1, 10, 0x38, K::kLibrary, kPatch, kDumps},
    {'L', "User Define Layer", 6, -1, 0, 12, 0x41, K::kCollection, kUserLayer, kDumps},
    {'V', "User Define Keys", 8, -1, 0, 14, 0x43, K::kCollection, kUserKeys, kDumps},
    {'U', "User Assignable Layer", 11, -1, 0, 15, 0x44, K::kCollection, kAssignableLayer, kDumps},
    {'P', "Program Collection", 4, -1, 0, 16, 0x60, K::kCollection, kCurrentOnly, kDumps},
    {'C', "Control Collection", 5, -1, 0, 17, 0x70, K::kCollection, kCurrentOnly, kDumps},
    {'N', "Plug-in effect card data", 12, -1, 0, 18, 0xF0, K::kPluginCard, kPluginCard, kWideDumps},
}};

// The automix store's dumps: its index table travels with them, and their blocks are numbered
// in two byte pairs.
constexpr BulkDumpFacts kAutomixDumps = {true, 16384};

}  // namespace

std::span<const BulkCategory> bulkCategories() {
  return kCategories;
}

// The letter is case-sensitive. The result points into the static table, so it stays valid and is
// not to be freed; an unknown letter gives null.
const BulkCategory* findBulkCategory(char letter) {
  for (const auto& c : kCategories)
    if (c.letter == letter) return &c;
  return nullptr;
}

// The automix letter is answered before the category table is searched, from facts kept outside
// it.
const BulkDumpFacts* findBulkDumpFacts(char letter) {
  if (letter == kAutomixLetter) return &kAutomixDumps;
  const BulkCategory* category = findBulkCategory(letter);
  return category ? &category->dumps : nullptr;
}

const TIndexRange* rangeOf(const BulkCategory& category, int i) {
  for (const auto& r : category.ranges) {
    // The conditional covers the whole test: the slot-0 row asks for equality, any other row for
    // first <= i <= last. An empty row such as 8832 to 8831 therefore fails for every i.
    if (r.first == kSlotZeroEntry ? i == kSlotZeroEntry : r.first <= i && i <= r.last) return &r;
  }
  return nullptr;
}

// Gives the module for current data and the index itself for a stored slot. The module is computed
// from the first index of the row, not from i: 519 lies in the row from 512, so (512 - 256) / 128
// = 2, and 8961 lies in the row from 8960, so 512 / 128 = 4. An index in no row comes back
// unchanged.
int normalizeEntry(const BulkCategory& category, int i) {
  if (i == kSlotZeroEntry) return 0;
  const TIndexRange* r = rangeOf(category, i);
  if (!r) return i;
  if (r->first >= 256 && r->first <= 768) return (r->first - 256) / 128;
  if (r->first >= 8448) return (r->first - 8448) / 128;
  return i;
}

// Current data counts from the row's offset, so 391 in the row at 384 gives channel 7. Stored
// slots have offset 0 and keep their index, as does an index in no row.
int subIndexOf(const BulkCategory& category, int i) {
  const TIndexRange* r = rangeOf(category, i);
  return r ? i - r->offset : i;
}

// The offset decides, not the size of i: kSlotZeroEntry is a large index but its row has offset
// -1, so it counts as stored. An index in no row gives false here and in setDataCase alike, so
// neither is the plain negation of the other.
bool isCurrentData(const BulkCategory& category, int i) {
  const TIndexRange* r = rangeOf(category, i);
  return r && r->offset > 255;
}

}  // namespace memapi
