// The library base on a small EQ-like library: slots, titles, store / recall / clear / protect
// codes, the undo slot, numbers, bulk data, callbacks and the error texts.
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include "formats/mem_util.h"

namespace mem {
namespace {

// The EQ library's layout: 42 bytes per entry.
constexpr ElementTableRow kEqRows[] = {
    {1, kBackupEQLibraryTitle, 15, 0, 0xC000, 0}, {1, kSceneVersion, 0, 0, 0x8000, 0},
    {1, kSceneAttribute, 0, 0, 0x9000, 0},        {1, kInputEQ, 14, 0, 0xE000, 0},
    {1, kSceneCheckSum, 0, 0, 0x1000, 0},
};
// The row count comes from the array itself, so adding a row to kEqRows cannot leave the table's
// count behind.
constexpr ElementTable kEqTable{std::size(kEqRows), kEqRows};
// A version number is the index into this array. With one entry, version 0 is the only one this
// table knows, so a block carrying version 1 in its head is refused as kWrongVersion in
// SetDataRefusalsLeaveTheSlot.
constexpr VersionEntry kEqVersions[] = {{&kEqTable, nullptr}};
constexpr VersionTable kEqVerTable{1, kEqVersions};
// Module 3 has no table, as the matrix of the channel-section libraries.
constexpr VersionEntry kNoVersions[] = {{nullptr, nullptr}};
constexpr VersionTable kNoVerTable{1, kNoVersions};

// Buffers, preset offsets and sizes passed in the tests are built on this constant. SetUp asserts
// it against GetDataSize, so a change to kEqRows that alters the layout stops each fixture test at
// once instead of shifting its offsets.
constexpr uint32_t kEntry = 42;

// The smallest concrete library: the constructor only sets the geometry, and Initialize has to be
// called separately before slots can be used. SwitchElementTable answers kOk even for module 3, so
// the refusal comes later, from the collect that finds no table. That is how the tests provoke a
// store or recall that fails with kOutOfRange.
class TestLibrary : public CLibraryBase {
 public:
  TestLibrary(CMixerMemory& m, const Geometry& g) : CLibraryBase(m) { SetGeometry(g); }
  int Initialize() override { return InitializeCollection(kEqVerTable, 0, 0, 0); }
  int SwitchElementTable(uint16_t module) override {
    SetVersionTable(module == 3 ? &kNoVerTable : &kEqVerTable);
    return kOk;
  }
};

// Ten slots in three ranges: slot 0 is the undo slot, slots 1 and 2 are the presets, slots 3 to 9
// belong to the user. The read-only range 0..2 covers the first two kinds. The preset bytes stay
// with the caller and must outlive the library, since only their address is put here.
CLibraryBase::Geometry SmallGeometry(const uint8_t* presets) {
  CLibraryBase::Geometry g;
  g.slots = 10;
  g.presets = 2;
  g.presetTable = presets;
  g.keyElement = kInputEQ;
  g.readOnlyFirst = 0;
  g.readOnlyLast = 2;
  // The number shown for slot 1. Later slots count on from it, so with 1 the number equals the
  // slot; NumberStrings uses 0 as well, where slot 3 shows as 2.
  g.numberOfSlot1 = 1;
  g.memoryElement = kBackupMemoryEQLibrary;
  g.titleElement = kBackupEQLibraryTitle;
  return g;
}

// One recorded dispatch. The defaulted comparison goes member by member, which lets a test compare
// a whole sequence of calls, order included, with one EXPECT_EQ. For protect calls the module
// field carries the new state, 1 or 0.
struct Call {
  uint32_t registered;
  uint32_t kind;
  uint16_t number;
  uint16_t module;
  uint32_t flags;
  bool operator==(const Call&) const = default;
};
// Shared by every Record instance, because the callbacks are plain functions without a pointer to
// the test. SetUp and TearDown empty it, so calls from one test cannot be counted in the next.
std::vector<Call> gCalls;
// The callback is not told under which flag it was registered, so that flag is a template
// argument: each instantiation is a distinct function that writes its own registration into the
// record.
template <uint32_t Registered>
void Record(uint32_t kind, CallbackParams p) {
  gCalls.push_back({Registered, kind, p.number, p.module, p.flags});
}

// The flags every value of a delivery is written with.
std::vector<uint32_t> gDeliveredFlags;
// A deliver filter that only looks on: it notes the flags and returns 1, and the value still
// reaches its element, as RecallKeepsTheStateBeforeAsUndo checks by reading the gain after a
// recall with this filter installed.
int RecordFlags(CElement** /*elements*/, uint32_t /*element*/, uint32_t /*param*/,
                uint32_t /*channel*/, int32_t /*value*/, uint32_t flags) {
  gDeliveredFlags.push_back(flags);
  return 1;
}

// Each test gets a new mixer memory, preset buffer and library. SetUp brings the memory up first,
// because the presets are made by collecting the live EQ of input 0 through the library.
class Library : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(m.Initialize(), kOk);
    m.PowerOnReset();
    ASSERT_EQ(lib.Initialize(), kOk);
    ASSERT_EQ(lib.GetDataSize(), kEntry);
    // Two presets from known settings of input 0.
    for (int i = 0; i < 2; ++i) {
      // Seeds 10 and 11 give the presets low gains of -90 and -89, so a recall of one can be told
      // from a recall of the other.
      SetEq(0, 10 + i);
      ASSERT_EQ(lib.GetCurrentData(0, 0, &presets[i * kEntry], kEntry), kOk);
      // Writing the title changes bytes the checksum covers, so the checksum has to be set after
      // it. In the other order the preset would not count as valid data.
      lib.SetTitleToBuffer(&presets[i * kEntry], i == 0 ? "Bass Drum 1" : "Bass Drum 2");
      lib.SetCheckSumToBuffer(&presets[i * kEntry], kEntry);
    }
    // Input 0 still holds the settings of the second preset here. Seed 0 moves it away from both
    // presets, so that a test cannot pass on values left over from building them.
    SetEq(0, 0);
    gCalls.clear();
  }
  void TearDown() override { gCalls.clear(); }

  // EQ settings of an input channel that tell one state from another.
  void SetEq(uint32_t channel, int32_t seed) {
    // The seed is spread over four parameters and reduced where a range is short. Seed 50 gives
    // mode 0, low Q 6, low gain -50 and high-mid Q 50. The low Q repeats after 44 seeds, but the
    // gain differs for each seed, which is why the tests identify a state by it.
    CElement* eq = m.GetElement(kInputEQ);
    eq->SetIndParam(channel, kEQMode, seed % 2, 0);
    eq->SetIndParam(channel, kEQLowQ, seed % 44, 0);
    eq->SetIndParam(channel, kEQLowG, seed - 100, 0);
    eq->SetIndParam(channel, kEQHiMidQ, seed, 0);
  }
  // Index 3 is the low gain that SetEq writes as kEQLowG, so the result is the seed minus 100.
  int32_t Gain(uint32_t channel) { return m.GetElement(kInputEQ)->GetIndParam(channel, 3); }
  int32_t Memory(uint32_t param) {
    return m.GetElement(kBackupMemoryEQLibrary)->GetIndParam(0, param);
  }
  std::vector<uint8_t> Slot(uint16_t slot) {
    std::vector<uint8_t> b(kEntry);
    // The helpers that return a value use EXPECT, not ASSERT: a fatal assertion expands to a plain
    // return and does not compile in a function that is not void. After a failed read the zeroed
    // buffer is returned and the test goes on.
    EXPECT_EQ(lib.GetData(slot, b.data(), kEntry), kOk);
    return b;
  }
  std::string Title(uint16_t slot) {
    char t[kTitleBufferSize];
    EXPECT_EQ(lib.GetTitle(slot, t), kOk);
    return t;
  }
  // Registers a recorder on each flag the library has a callback slot for. Flag 256 is left out
  // because the library refuses it, which CallbacksRunInTheirFixedOrder checks.
  void RegisterAll() {
    lib.SetLibraryCallbackProc(1, Record<1>);
    lib.SetLibraryCallbackProc(2, Record<2>);
    lib.SetLibraryCallbackProc(4, Record<4>);
    lib.SetLibraryCallbackProc(8, Record<8>);
    lib.SetLibraryCallbackProc(16, Record<16>);
    lib.SetLibraryCallbackProc(32, Record<32>);
    lib.SetLibraryCallbackProc(64, Record<64>);
    lib.SetLibraryCallbackProc(128, Record<128>);
    lib.SetLibraryCallbackProc(512, Record<512>);
    lib.SetLibraryCallbackProc(1024, Record<1024>);
    lib.SetLibraryCallbackProc(0x2000000, Record<0x2000000>);
  }

  // The order of these members matters. They are constructed from top to bottom, and lib takes a
  // reference to m and the address of the preset bytes, so both must exist before it and are
  // destroyed after it.
  CMixerMemory m;
  // Parentheses give 84 zero bytes; braces would make a vector with a single element. The buffer
  // must not be resized, because the library keeps using its address: tests change its content
  // after the library was built and expect to see the change.
  std::vector<uint8_t> presets = std::vector<uint8_t>(2 * kEntry);
  TestLibrary lib{m, SmallGeometry(presets.data())};
};

// Two different limits are checked. Slot 9 is the last one, so its address is given out even
// though it is empty, while slot 10 gives kOutOfRange and also resets the caller's pointer to
// null.
TEST_F(Library, FreshSlotsHaveNoData) {
  for (uint16_t slot = 3; slot < 10; ++slot) {
    EXPECT_FALSE(lib.HasValidData(slot)) << slot;
    EXPECT_EQ(Title(slot), "[   No Data!   ]") << slot;
  }
  EXPECT_FALSE(lib.HasValidData(0));
  EXPECT_EQ(Title(0), "[   No Data!   ]");
  EXPECT_TRUE(lib.HasValidData(1));
  EXPECT_EQ(Title(1), "Bass Drum 1     ");
  EXPECT_EQ(Title(2), "Bass Drum 2     ");
  EXPECT_FALSE(lib.HasValidData(10));
  char t[kTitleBufferSize];
  EXPECT_EQ(lib.GetTitle(10, t), kOutOfRange);
  const uint8_t* address = nullptr;
  EXPECT_EQ(lib.GetIndLibAddress(9, address), kOk);
  EXPECT_NE(address, nullptr);
  EXPECT_EQ(lib.GetIndLibAddress(10, address), kOutOfRange);
  EXPECT_EQ(address, nullptr);
  ASSERT_EQ(lib.InitUndo(), kOk);
  EXPECT_FALSE(lib.HasValidData(0));
  // InitUndo writes the placeholder title into the bytes of the slot itself, yet the slot still
  // does not count as valid data. Validity hangs on the checksum, not on whether a title can be
  // read.
  EXPECT_EQ(std::memcmp(Slot(0).data(), "[   No Data!   ]", 16), 0);
}

// Runs one table of operations against a single library, so the cases depend on their order. The
// undo slot must still be empty for its recall to give kNotAvailable, which holds only before the
// first successful recall. The clear of slot 5 comes after the last other case that fills the undo
// slot, so the checks at the end can find the old entry there.
TEST_F(Library, StoreRecallClearProtectCodes) {
  SetEq(0, 5);
  ASSERT_EQ(lib.Store(0, 0, 5, kDirtyAll), kOk);
  SetEq(0, 6);
  ASSERT_EQ(lib.Store(0, 0, 6, kDirtyAll), kOk);
  ASSERT_EQ(lib.SetProtect(6, true, kDirtyAll), kOk);
  // Taken after slot 6 was protected, so its copy carries the protect bit. Writing that copy back
  // by force later in the table therefore leaves the slot protected and unchanged.
  const std::vector<uint8_t> slot5 = Slot(5), slot6 = Slot(6);
  // A bare base object without geometry or Initialize. Its operations answer kNotAvailable rather
  // than a range error, even for slot 0.
  CLibraryBase plain(m);
  struct Case {
    const char* name;
    std::function<int()> op;
    int code;
  };
  const Case cases[] = {
      {"store into the undo slot", [&] { return lib.Store(0, 0, 0, kDirtyAll); }, kReadOnly},
      {"store into a preset", [&] { return lib.Store(0, 0, 1, kDirtyAll); }, kReadOnly},
      {"copy onto a preset", [&] { return lib.CopyLibrary(5, 1); }, kOutOfRange},
      {"store beyond the last slot", [&] { return lib.Store(0, 0, 10, kDirtyAll); }, kOutOfRange},
      {"store into a protected slot", [&] { return lib.Store(0, 0, 6, kDirtyAll); }, kProtected},
      {"recall an empty slot", [&] { return lib.Recall(0, 0, 7, kDirtyAll); }, kInvalidCheckSum},
      {"recall an empty undo slot", [&] { return lib.Recall(0, 0, 0, kDirtyAll); }, kNotAvailable},
      {"recall beyond the last slot", [&] { return lib.Recall(0, 0, 10, kDirtyAll); },
       kInvalidCheckSum},
      {"recall a protected slot", [&] { return lib.Recall(0, 1, 6, kDirtyAll); }, kOk},
      {"recall a preset", [&] { return lib.Recall(0, 1, 2, kDirtyAll); }, kOk},
      {"clear a preset", [&] { return lib.Clear(1, kDirtyAll); }, kReadOnly},
      {"clear an empty slot", [&] { return lib.Clear(7, kDirtyAll); }, kInvalidCheckSum},
      {"clear a protected slot", [&] { return lib.Clear(6, kDirtyAll); }, kProtected},
      {"clear beyond the last slot", [&] { return lib.Clear(10, kDirtyAll); }, kOutOfRange},
      {"protect an empty slot", [&] { return lib.SetProtect(7, true, kDirtyAll); }, kNotAvailable},
      {"protect a preset", [&] { return lib.SetProtect(1, true, kDirtyAll); }, kReadOnly},
      {"title a preset", [&] { return lib.SetTitle(2, "x", kDirtyAll); }, kReadOnly},
      {"title a protected slot", [&] { return lib.SetTitle(6, "x", kDirtyAll); }, kProtected},
      {"title an empty slot", [&] { return lib.SetTitle(7, "x", kDirtyAll); }, kNotAvailable},
      {"set data into a preset", [&] { return lib.SetData(1, presets.data(), kEntry, 0, true); },
       kReadOnly},
      {"set data into a protected slot",
       [&] { return lib.SetData(6, presets.data(), kEntry, 0, false); }, kProtected},
      {"set data into a protected slot by force",
       [&] { return lib.SetData(6, slot6.data(), kEntry, 0, true); }, kOk},
      {"plain library store", [&] { return plain.Store(0, 0, 0, kDirtyAll); }, kNotAvailable},
      {"plain library recall", [&] { return plain.Recall(0, 0, 0, kDirtyAll); }, kNotAvailable},
      {"plain library clear", [&] { return plain.Clear(0, kDirtyAll); }, kNotAvailable},
      {"plain library title", [&] { return plain.SetTitle(0, "x", kDirtyAll); }, kNotAvailable},
      {"clear a user slot", [&] { return lib.Clear(5, kDirtyAll); }, kOk},
      // A module without table: the collect of the state before refuses, nothing is delivered.
      {"current data into a module without table",
       [&] { return lib.SetCurrentData(3, 0, kDirtyAll, slot6.data(), kEntry, true); },
       kOutOfRange},
      {"recall into a module without table", [&] { return lib.Recall(3, 0, 6, kDirtyAll); },
       kOutOfRange},
      {"get data into a buffer one byte short",
       [&] {
         // The buffer has the full size and only the size passed is one byte short, so even a copy
         // that ignored the limit would stay inside the vector.
         std::vector<uint8_t> b(kEntry);
         return lib.GetData(5, b.data(), kEntry - 1);
       },
       kOutOfRange},
  };
  for (const Case& c : cases) EXPECT_EQ(c.op(), c.code) << c.name;
  EXPECT_EQ(lib.GetProtect(6), 1);
  EXPECT_EQ(lib.GetProtect(5), 0);   // cleared
  // A slot that does not exist reports as protected, so a caller that asks before writing is
  // turned away.
  EXPECT_EQ(lib.GetProtect(10), 1);  // out of range
  EXPECT_FALSE(lib.HasValidData(5));
  EXPECT_EQ(Slot(5), std::vector<uint8_t>(kEntry, 0));
  // The failing cases after the clear must not touch the undo slot either, otherwise this
  // comparison would find something else than the cleared entry.
  EXPECT_EQ(Slot(0), slot5);  // the cleared entry can be taken back from the undo slot
  EXPECT_EQ(Slot(6), slot6);
  EXPECT_EQ(Memory(kMemEQLibUndoKind), kUndoClear);
  EXPECT_EQ(Memory(kMemEQLibUndoNum), 5);
}

// Protecting sets and clears bit 0 of the attribute and nothing else of it.
TEST_F(Library, ProtectKeepsTheOtherAttributeBit) {
  ASSERT_EQ(lib.Store(0, 0, 5, kDirtyAll), kOk);
  const struct {
    uint8_t before;
    bool protect;
    uint8_t after;
  } cases[] = {{2, true, 3}, {3, false, 2}, {0, true, 1}, {1, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "attribute " << int{c.before} << " protect " << c.protect);
    // The attribute can be set on a protected slot too: the second round starts with the slot
    // still protected by the first.
    ASSERT_EQ(lib.SetLibAttribute(5, c.before), kOk);
    ASSERT_EQ(lib.SetProtect(5, c.protect, kDirtyAll), kOk);
    // Starts at a value none of the cases expects, so a getter that returns kOk without writing
    // cannot pass.
    uint8_t attribute = 0xFF;
    ASSERT_EQ(lib.GetLibAttribute(5, attribute), kOk);
    EXPECT_EQ(attribute, c.after);
    EXPECT_EQ(lib.GetProtect(5), c.protect ? 1 : 0);
    EXPECT_TRUE(lib.HasValidData(5));
  }
  // Bits of the attribute byte beyond the attribute (an entry from outside) stay as they are.
  std::vector<uint8_t> entry = Slot(5);
  entry[kBlockAttributeOffset] = 0x84;
  // The changed attribute byte makes the old checksum wrong, and SetData refuses such a block even
  // by force, so the checksum is renewed first.
  lib.SetCheckSumToBuffer(entry.data(), kEntry);
  ASSERT_EQ(lib.SetData(5, entry.data(), kEntry, kDirtyAll, true), kOk);
  ASSERT_EQ(lib.SetProtect(5, true, kDirtyAll), kOk);
  // Only bit 0 is added: 0x84 becomes 0x85, and clearing the protection below gives 0x84 again. A
  // library that rewrote the byte from a decoded attribute would lose the other bits.
  EXPECT_EQ(Slot(5)[kBlockAttributeOffset], 0x85);
  ASSERT_EQ(lib.SetProtect(5, false, kDirtyAll), kOk);
  EXPECT_EQ(Slot(5)[kBlockAttributeOffset], 0x84);
  // The same on a block outside the library.
  for (bool on : {true, false}) {
    lib.SetProtectToBuffer(entry.data(), kEntry, on);
    EXPECT_EQ(entry[kBlockAttributeOffset], on ? 0x85 : 0x84);
    EXPECT_EQ(lib.GetProtectFromBuffer(entry.data()), on ? 1 : 0);
    // SetProtectToBuffer has to renew the checksum itself, since the block was valid before the
    // call and the byte it changes is covered.
    EXPECT_TRUE(mem_BlockCheckSumValid(entry.data(), kEntry));
  }
}

// Follows one entry through the undo slot. A store keeps the entry it overwrites, and a recall
// keeps the live state it replaces. Recalling slot 0 therefore exchanges the two: with A in the
// undo slot and B live, the first recall brings A and leaves B, the second brings B and leaves A.
// Slot 5 itself is not rewritten by either.
TEST_F(Library, StoreOverDataThenRecallTheUndoSlotTwice) {
  SetEq(0, 20);  // state A
  ASSERT_EQ(lib.Store(0, 0, 5, kDirtyAll), kOk);
  const std::vector<uint8_t> a = Slot(5);
  EXPECT_FALSE(lib.HasValidData(0));  // the slot was empty: nothing to undo
  EXPECT_EQ(Memory(kMemEQLibNow), 5);
  EXPECT_EQ(Memory(kMemEQLibLast), 5);

  SetEq(0, 30);  // state B over the stored A
  ASSERT_EQ(lib.Store(0, 0, 5, kDirtyAll), kOk);
  const std::vector<uint8_t> b = Slot(5);
  EXPECT_EQ(Slot(0), a);
  EXPECT_EQ(Memory(kMemEQLibUndoKind), kUndoStore);
  EXPECT_EQ(Memory(kMemEQLibUndoNum), 5);

  ASSERT_EQ(lib.Recall(0, 0, 0, kDirtyAll), kOk);  // back to A
  EXPECT_EQ(Gain(0), 20 - 100);
  EXPECT_EQ(Slot(0), b);  // the state before, B, is the undo now
  EXPECT_EQ(Memory(kMemEQLibUndoKind), kUndoRecallUndo);
  EXPECT_EQ(Memory(kMemEQLibUndoNum), 0);
  EXPECT_EQ(Memory(kMemEQLibLast), 0);

  ASSERT_EQ(lib.Recall(0, 0, 0, kDirtyAll), kOk);  // and B again
  EXPECT_EQ(Gain(0), 30 - 100);
  EXPECT_EQ(Slot(0), a);
  EXPECT_EQ(Slot(5), b);
}

TEST_F(Library, RecallKeepsTheStateBeforeAsUndo) {
  SetEq(3, 40);
  ASSERT_EQ(lib.Store(0, 3, 4, kDirtyAll), kOk);
  SetEq(2, 50);
  CElement& eq = *m.GetElement(kInputEQ);
  // Clears the dirty bits left by SetEq and the store, so the bits read after the recall were set
  // by the recall alone.
  eq.ResetAllParamDirty(kDirtyAll);
  gDeliveredFlags.clear();
  lib.SetDeliverFilter(RecordFlags);
  ASSERT_EQ(lib.Recall(0, 2, 4, kDirtyAll), kOk);
  lib.SetDeliverFilter(nullptr);
  EXPECT_EQ(Gain(2), 40 - 100);
  // Every value is written with the same flags, whichever bits its element keeps.
  ASSERT_FALSE(gDeliveredFlags.empty());
  // The mask takes out bits 1, 2, 5, 6, 7 and 9, together 0x2E6. The filter checks this on the
  // flags handed over with each value, and the loops below check it again on the bits the element
  // has kept.
  const uint32_t delivered = kDirtyAll & ~((1u << 1) | (1u << 2) | (1u << 5) | (1u << 6) |
                                           (1u << 7) | (1u << 9));
  for (uint32_t flags : gDeliveredFlags) EXPECT_EQ(flags, delivered);
  // A recall delivers without the send bit (nor bits 1, 2, 6, 7 and 9): for the display only.
  EXPECT_EQ(eq.GetIndParamDirty(2, kEQLowG, kDirtyDisplayBit, false), 1);
  EXPECT_EQ(eq.GetIndParamDirty(2, kEQLowG, kDirtySendBit, false), 0);
  EXPECT_EQ(eq.GetIndParamDirty(2, kEQLowG, 1u << 2, false), 0);
  for (uint32_t bit : {1u, 2u, 5u, 6u, 7u, 9u}) {
    EXPECT_EQ(eq.GetIndParamDirty(2, kEQLowG, 1u << bit, false), 0) << "bit " << bit;
  }
  for (uint32_t bit : {0u, 3u, 4u}) {
    EXPECT_EQ(eq.GetIndParamDirty(2, kEQLowG, 1u << bit, false), 1) << "bit " << bit;
  }
  EXPECT_EQ(Memory(kMemEQLibUndoKind), kUndoRecall);
  EXPECT_EQ(Memory(kMemEQLibUndoNum), 4);  // the last number before
  EXPECT_EQ(Memory(kMemEQLibLast), 4);
  // The undo entry is recalled into the same channel it was taken from, which brings back the gain
  // of seed 50. The filter was removed before, so this recall is not recorded.
  ASSERT_EQ(lib.Recall(0, 2, 0, kDirtyAll), kOk);
  EXPECT_EQ(Gain(2), 50 - 100);
}

// A store whose collect fails (a module without table) leaves the slot, the undo slot and the
// listeners as they were; it neither makes an empty slot valid nor dispatches anything.
TEST_F(Library, FailedStoreChangesNothing) {
  SetEq(0, 20);
  ASSERT_EQ(lib.Store(0, 0, 5, kDirtyAll), kOk);
  SetEq(0, 21);
  // The second store over the same slot fills the undo slot with the entry of seed 20. Without it
  // the undo slot would be empty and could not show that a failed store leaves it alone.
  ASSERT_EQ(lib.Store(0, 0, 5, kDirtyAll), kOk);
  const std::vector<uint8_t> slot5 = Slot(5), undo = Slot(0), slot6 = Slot(6);
  RegisterAll();
  gCalls.clear();
  EXPECT_EQ(lib.Store(3, 0, 5, kDirtyAll), kOutOfRange);
  EXPECT_EQ(lib.Store(3, 0, 6, kDirtyAll), kOutOfRange);
  EXPECT_EQ(lib.StoreWithTitle(3, 0, 5, "Refused", kDirtyAll), kOutOfRange);
  EXPECT_EQ(Slot(5), slot5);
  EXPECT_EQ(Slot(6), slot6);
  EXPECT_EQ(Slot(0), undo);
  EXPECT_TRUE(lib.HasValidData(5));
  EXPECT_FALSE(lib.HasValidData(6));
  EXPECT_TRUE(gCalls.empty());
  EXPECT_EQ(Memory(kMemEQLibLast), 5);
}

// The number shown is the slot minus 1 plus numberOfSlot1, right-aligned to three digits with a
// point, and slot 0 shows as U. With numberOfSlot1 at 0, slot 129 gives 128. StoreWithNum goes the
// other way, so number 2 there means slot 3.
TEST_F(Library, NumberStrings) {
  // No preset bytes are given although 40 presets are declared below, so this test keeps to number
  // strings and to stores that do not read a preset.
  CLibraryBase::Geometry eq = SmallGeometry(nullptr);
  eq.slots = 201;
  eq.presets = 40;
  eq.readOnlyLast = 40;
  TestLibrary eqLib(m, eq);
  ASSERT_EQ(eqLib.Initialize(), kOk);
  CLibraryBase::Geometry ch = eq;
  ch.slots = 130;
  ch.presets = 2;
  ch.readOnlyLast = 2;
  ch.numberOfSlot1 = 0;
  TestLibrary chLib(m, ch);
  ASSERT_EQ(chLib.Initialize(), kOk);
  struct Case {
    CLibraryBase* lib;
    uint16_t slot;
    const char* text;
  };
  const Case cases[] = {
      {&eqLib, 0, "  U."},   {&eqLib, 1, "  1."},   {&eqLib, 9, "  9."},   {&eqLib, 40, " 40."},
      {&eqLib, 100, "100."}, {&eqLib, 105, "105."}, {&eqLib, 200, "200."}, {&chLib, 0, "  U."},
      {&chLib, 1, "  0."},   {&chLib, 3, "  2."},   {&chLib, 129, "128."},
  };
  for (const Case& c : cases) {
    // Filled beforehand so that a digit or leading space the library fails to write shows up as an
    // x.
    char text[kNumberStringSize] = "xxxx";
    EXPECT_EQ(c.lib->GetNumberString(c.slot, text), kOk);
    EXPECT_STREQ(text, c.text) << c.slot;
  }
  char text[kNumberStringSize];
  EXPECT_EQ(eqLib.GetNumberString(201, text), kOutOfRange);
  CLibraryBase plain(m);
  EXPECT_EQ(plain.GetNumberString(0, text), kNotAvailable);
  // Shown numbers address slots: EQ number 41 is slot 41, channel number 2 is slot 3.
  SetEq(0, 60);
  ASSERT_EQ(chLib.StoreWithNum(0, 0, 2), kOk);
  EXPECT_TRUE(chLib.HasValidData(3));
  ASSERT_EQ(eqLib.StoreWithNum(0, 0, 41), kOk);
  EXPECT_TRUE(eqLib.HasValidData(41));
  EXPECT_EQ(eqLib.StoreWithNum(0, 0, 40), kReadOnly);
}

// The order belongs to the library and follows neither the bit values nor the registration. Flags
// 1 and 4 together run 4 first, then 1. The callbacks on 0x2000000 and 2 run whatever the flags
// are, so even flags 0 gives two calls, and bits without a callback slot, such as 256 and 2048,
// add none.
TEST_F(Library, CallbacksRunInTheirFixedOrder) {
  RegisterAll();
  EXPECT_EQ(lib.SetLibraryCallbackProc(256, Record<256>), 0);
  EXPECT_EQ(lib.SetLibraryCallbackProc(0, Record<0>), 0);
  struct Case {
    uint32_t flags;
    std::vector<uint32_t> order;
  };
  const Case cases[] = {
      {0, {0x2000000, 2}},
      {8, {0x2000000, 8, 2}},
      {1 | 4, {4, 1, 0x2000000, 2}},
      {16 | 32 | 1024, {32, 1024, 0x2000000, 16, 2}},
      {256 | 2048, {0x2000000, 2}},
      {kDirtyAll, {4, 32, 64, 128, 512, 1024, 1, 0x2000000, 16, 8, 2}},
  };
  for (const Case& c : cases) {
    gCalls.clear();
    lib.ExecLibraryCallbackProc(7, CallbackParams{nullptr, 0, 3, 0, 0, 0}, c.flags);
    std::vector<uint32_t> order;
    for (const Call& call : gCalls) {
      order.push_back(call.registered);
      EXPECT_EQ(call.kind, 7u);
      EXPECT_EQ(call.flags, c.flags);
      EXPECT_EQ(call.number, 3);
    }
    EXPECT_EQ(order, c.order) << "flags " << c.flags;
  }
  gCalls.clear();
  // The switch also covers CallEffectRecallCallback, so both ways of dispatching must stay silent
  // while it is off.
  lib.SetCallbackEnable(false);
  lib.ExecLibraryCallbackProc(7, CallbackParams{}, kDirtyAll);
  lib.CallEffectRecallCallback(0, 1, 0, kDirtyAll);
  EXPECT_TRUE(gCalls.empty());
  lib.SetCallbackEnable(true);
}

// What the operations dispatch: (registered slot, kind, slot number) in order, with flag 8 only.
TEST_F(Library, OperationsDispatchTheirKinds) {
  // This one callback runs for any flags, so registering it alone gives exactly one record for
  // each dispatch.
  lib.SetLibraryCallbackProc(0x2000000, Record<0x2000000>);
  // Hands over the calls recorded since the last check and empties the list, so each operation is
  // judged on its own.
  auto calls = [&] {
    std::vector<Call> c = gCalls;
    gCalls.clear();
    return c;
  };
  ASSERT_EQ(lib.Store(0, 0, 5, 8), kOk);
  EXPECT_EQ(calls(), (std::vector<Call>{{0x2000000, kLibCallbackStore, 5, 0, 8}}));
  ASSERT_EQ(lib.Store(0, 0, 5, 8), kOk);  // over data: the undo slot first
  EXPECT_EQ(calls(), (std::vector<Call>{{0x2000000, kLibCallbackChanged, 0, 0, 8},
                                        {0x2000000, kLibCallbackStore, 5, 0, 8}}));
  // A recall reports itself first and the changed undo slot second, the reverse of a store over
  // data. Listeners that depend on the sequence see a difference here.
  ASSERT_EQ(lib.Recall(0, 0, 5, 8), kOk);
  EXPECT_EQ(calls(), (std::vector<Call>{{0x2000000, kLibCallbackRecall, 5, 0, 8},
                                        {0x2000000, kLibCallbackChanged, 0, 0, 8}}));
  ASSERT_EQ(lib.SetTitle(5, "Kick", 8), kOk);
  EXPECT_EQ(calls(), (std::vector<Call>{{0x2000000, kLibCallbackChanged, 5, 0, 8}}));
  ASSERT_EQ(lib.SetProtect(5, true, 8), kOk);
  EXPECT_EQ(calls(), (std::vector<Call>{{0x2000000, kLibCallbackProtect, 5, 1, 8}}));
  ASSERT_EQ(lib.SetProtect(5, false, 8), kOk);
  EXPECT_EQ(calls(), (std::vector<Call>{{0x2000000, kLibCallbackProtect, 5, 0, 8}}));
  const std::vector<uint8_t> entry = Slot(5);
  ASSERT_EQ(lib.SetData(7, entry.data(), kEntry, 8, false), kOk);
  EXPECT_EQ(calls(), (std::vector<Call>{{0x2000000, kLibCallbackSetData, 7, 0, 8}}));
  ASSERT_EQ(lib.Clear(7, 8), kOk);
  EXPECT_EQ(calls(), (std::vector<Call>{{0x2000000, kLibCallbackClear, 7, 0, 8}}));
  // Data from outside is reported as a recall with number 0, as it has no slot. The last argument
  // is false, so no undo entry is made and no change of slot 0 follows.
  ASSERT_EQ(lib.SetCurrentData(0, 1, 8, entry.data(), kEntry, false), kOk);
  EXPECT_EQ(calls(), (std::vector<Call>{{0x2000000, kLibCallbackRecall, 0, 0, 8}}));
}

TEST_F(Library, TitlesAndTheCurrentTitle) {
  ASSERT_EQ(lib.Store(0, 0, 5, kDirtyAll), kOk);
  ASSERT_EQ(lib.SetTitle(5, "Kick", kDirtyAll), kOk);
  EXPECT_EQ(Title(5), "Kick            ");
  EXPECT_TRUE(lib.HasValidData(5));
  char current[kTitleBufferSize];
  ASSERT_EQ(lib.GetCurrentTitle(current), kOk);
  EXPECT_STREQ(current, "Kick            ");  // a library without banks shows the last title
  // Exactly 16 characters, the full width of a title: nothing is padded or cut, and the buffer
  // still needs room for the terminating zero.
  ASSERT_EQ(lib.SetTitleWithNum(5, "Snare 16 chars!!"), kOk);
  EXPECT_EQ(Title(5), "Snare 16 chars!!");
  ASSERT_EQ(lib.Recall(0, 0, 1, kDirtyAll), kOk);
  ASSERT_EQ(lib.GetCurrentTitle(current), kOk);
  EXPECT_STREQ(current, "Bass Drum 1     ");
  ASSERT_EQ(lib.Recall(0, 0, 5, kDirtyAll), kOk);
  EXPECT_EQ(Title(0), "   Undo Data    ");
  // Without banks, a title given to any slot shows, not only to the last one stored.
  ASSERT_EQ(lib.Store(0, 0, 6, kDirtyAll), kOk);
  ASSERT_EQ(lib.SetTitle(5, "Tom", kDirtyAll), kOk);
  ASSERT_EQ(lib.GetCurrentTitle(current), kOk);
  EXPECT_STREQ(current, "Tom             ");

  // A title padded with zero bytes (an entry from outside) shows padded with spaces, after a
  // recall and after current data alike.
  std::vector<uint8_t> padded = Slot(5);
  // Blanks the 16 title bytes before the three letters are copied in, so the rest of the title is
  // zero bytes instead of spaces.
  std::memset(padded.data(), 0, 16);
  std::memcpy(padded.data(), "Hat", 3);
  lib.SetCheckSumToBuffer(padded.data(), kEntry);
  ASSERT_EQ(lib.SetData(7, padded.data(), kEntry, kDirtyAll, false), kOk);
  ASSERT_EQ(lib.Recall(0, 0, 7, kDirtyAll), kOk);
  ASSERT_EQ(lib.GetCurrentTitle(current), kOk);
  EXPECT_STREQ(current, "Hat             ");
  ASSERT_EQ(lib.SetCurrentData(0, 1, kDirtyAll, padded.data(), kEntry, true), kOk);
  ASSERT_EQ(lib.GetCurrentTitle(current), kOk);
  EXPECT_STREQ(current, "Hat             ");
}

TEST_F(Library, SetDataRefusalsLeaveTheSlot) {
  SetEq(0, 33);
  ASSERT_EQ(lib.Store(0, 0, 5, kDirtyAll), kOk);
  const std::vector<uint8_t> stored = Slot(5);
  std::vector<uint8_t> newer = stored;
  // Only the version field is changed and the checksum is then made to match, so the version is
  // the one thing wrong with this block. The corrupt block below is the opposite case: one bit
  // flipped and the checksum left as it was.
  mem_PutBE16(&newer[16], 1);
  mem_SetBlockCheckSum(newer.data(), kEntry);
  std::vector<uint8_t> corrupt = stored;
  corrupt[25] ^= 0x40;
  struct Case {
    const char* name;
    std::vector<uint8_t> data;
    uint32_t size;
    int code;
  };
  const Case cases[] = {
      {"newer version", newer, kEntry, kWrongVersion},
      {"corrupt checksum", corrupt, kEntry, kInvalidCheckSum},
      {"truncated", stored, kEntry - 2, kWrongDataSize},
      {"head only", stored, 20, kWrongDataSize},
      {"shorter than the head", stored, 10, kWrongDataSize},
  };
  for (const Case& c : cases) {
    // A slot with data, an empty slot and the undo slot. The writes are forced, which overrides
    // protection but not the checks on the block itself. The sizes passed may be shorter than the
    // vectors, so the size argument alone decides what counts as truncated.
    for (uint16_t slot : {uint16_t{5}, uint16_t{6}, uint16_t{0}}) {
      const std::vector<uint8_t> before = Slot(slot);
      EXPECT_EQ(lib.SetData(slot, c.data.data(), c.size, kDirtyAll, true), c.code) << c.name;
      EXPECT_EQ(Slot(slot), before) << c.name << " slot " << slot;
    }
    EXPECT_EQ(lib.SetCurrentData(0, 1, kDirtyAll, c.data.data(), c.size, true), c.code) << c.name;
  }
  // SetData accepts slot 0 although it lies in the read-only range, where Store refuses it with
  // kReadOnly.
  ASSERT_EQ(lib.SetData(0, stored.data(), kEntry, kDirtyAll, false), kOk);  // undo slot too
  EXPECT_EQ(Slot(0), stored);
  EXPECT_EQ(lib.SetData(10, stored.data(), kEntry, kDirtyAll, false), kOutOfRange);
}

TEST_F(Library, CurrentDataRoundTripWithUndo) {
  SetEq(4, 70);
  // Six bytes longer than an entry and filled with 0xEE, so bytes behind the entry show whether
  // they were written. One byte too few is refused, but a larger buffer is accepted.
  std::vector<uint8_t> entry(kEntry + 6, 0xEE);
  EXPECT_EQ(lib.GetCurrentData(0, 4, entry.data(), kEntry - 1), kDestinationTooSmall);
  ASSERT_EQ(lib.GetCurrentData(0, 4, entry.data(), kEntry + 6), kOk);
  EXPECT_EQ(entry[kEntry], 0);  // the whole buffer is cleared first
  EXPECT_TRUE(mem_BlockCheckSumValid(entry.data(), kEntry));
  SetEq(6, 80);
  ASSERT_EQ(lib.SetCurrentData(0, 6, kDirtyAll, entry.data(), kEntry, true), kOk);
  EXPECT_EQ(Gain(6), 70 - 100);
  EXPECT_EQ(Memory(kMemEQLibUndoKind), kUndoRecall);
  ASSERT_EQ(lib.Recall(0, 6, 0, kDirtyAll), kOk);
  EXPECT_EQ(Gain(6), 80 - 100);
}

TEST_F(Library, RecallIntoAParameterImage) {
  SetEq(1, 90);
  ASSERT_EQ(lib.Store(0, 1, 5, kDirtyAll), kOk);
  SetEq(1, 91);
  const uint32_t size = m.GetMemorySize(kMemoryKindSceneEdit);
  std::vector<uint8_t> image(m.GetEditBufferBase(), m.GetEditBufferBase() + size);
  const std::vector<uint8_t> live = image;
  EXPECT_EQ(lib.RecallToBuffer(0, 1, 5, nullptr), kNotAvailable);
  EXPECT_EQ(lib.RecallToBuffer(0, 1, 7, image.data()), kInvalidCheckSum);
  ASSERT_EQ(lib.SetTitle(5, "Image", kDirtyAll), kOk);
  // Has to come after SetTitle, which in a library without banks also changes the current title.
  // Now the slot says Image and the current title says Live, so a recall that touched the current
  // title would be seen.
  ASSERT_EQ(lib.SetCurrentTitle(0, 0, "Live", kDirtyAll), kOk);
  ASSERT_EQ(lib.RecallToBuffer(0, 1, 5, image.data()), kOk);
  EXPECT_EQ(Gain(1), 91 - 100);  // the live channel is untouched
  char title[kTitleBufferSize];
  ASSERT_EQ(lib.GetCurrentTitle(title), kOk);
  EXPECT_STREQ(title, "Live            ");  // and so is the title, which is not in the image
  EXPECT_EQ(std::memcmp(m.GetEditBufferBase(), live.data(), size), 0);
  uint32_t offset, width, bit;
  ASSERT_EQ(m.GetElement(kInputEQ)->GetIndSceneParamAddressOffset(1, 3, offset, width, bit), kOk);
  // The value is stored as a big-endian word, so -10 is 0xFFF6. Without the cast to a signed
  // 16-bit type it would read as 65526.
  EXPECT_EQ(static_cast<int16_t>(mem_GetBE16(&image[offset])), 90 - 100);
  EXPECT_EQ(m.GetCurrentSceneBase(), m.GetEditBufferBase());
  EXPECT_FALSE(lib.HasValidData(0));  // no undo
}

TEST_F(Library, DefaultsAndInitialData) {
  ASSERT_EQ(lib.SetDefault(7), kOk);
  int32_t value = -1;
  EXPECT_FALSE(lib.HasValidData(7));  // no checksum
  // A default can be written only to a user slot; a preset refuses it.
  EXPECT_EQ(lib.SetDefault(1), kNotAvailable);
  std::vector<uint8_t> initial(kEntry);
  EXPECT_EQ(lib.GetInitialData(initial.data(), kEntry + 2, 0), kWrongDataSize);
  ASSERT_EQ(lib.GetInitialData(initial.data(), kEntry, 0), kOk);
  ASSERT_EQ(lib.ExtractIndParamCore(kInputEQ, 2, 0, value, initial.data()), kOk);
  EXPECT_EQ(value, m.GetElement(kInputEQ)->GetIndParamDefault(2));
  // With two presets neither is the initial entry: the defaults are.
  ASSERT_EQ(lib.ExtractIndParamCore(kInputEQ, kEQLowG, 0, value, initial.data()), kOk);
  EXPECT_EQ(value, m.GetElement(kInputEQ)->GetIndParamDefault(kEQLowG));
  // Extracting out of a stored slot.
  SetEq(0, 12);
  ASSERT_EQ(lib.Store(0, 0, 5, kDirtyAll), kOk);
  ASSERT_EQ(lib.ExtractIndParam(5, kInputEQ, 3, value), kOk);
  EXPECT_EQ(value, 12 - 100);
  EXPECT_EQ(lib.ExtractIndParam(6, kInputEQ, 3, value), kInvalidCheckSum);
  EXPECT_EQ(lib.ExtractIndParam(5, kInputEQ, 15, value), kOutOfRange);  // not stored
  // A value outside its limits in the memory is stored as the parameter's default.
  CElement& eq = *m.GetElement(kInputEQ);
  // Puts 100 into the memory without the limits being applied, which SetEq avoids by keeping this
  // parameter below 44. The store has to catch the value, because a slot should hold only values a
  // recall can deliver.
  ASSERT_EQ(eq.SetIndParamCoreComp(2, kEQLowQ, 100, false), kOk);
  ASSERT_EQ(lib.Store(0, 2, 6, kDirtyAll), kOk);
  ASSERT_EQ(lib.ExtractIndParam(6, kInputEQ, kEQLowQ, value), kOk);
  EXPECT_EQ(value, eq.GetIndParamDefault(kEQLowQ));
}

TEST(LibraryTexts, ErrorStringsExactly) {
  struct Case {
    int code;
    const char* text;
  };
  const Case cases[] = {
      {-1, "MEM:Out Of Range"},
      {-2, "MEM:Invalid Check Sum"},
      {-3, "MEM:Not Available"},
      {-4, "MEM:Same Param"},
      {-5, "MEM:Read Only"},
      {-6, "MEM:Wrong Data Size"},
      {-7, "MEM:Different Kind"},
      {-8, "MEM:Canceled"},
      {-9, "MEM:Wrong Version"},
      {-10, "MEM:Edit Flag Is Set"},
      {-11, "MEM:Protected"},
      {-12, "EFF:Not Available"},
      {-1001, "FILE:Already Opened"},
      {-1002, "FILE:Closed"},
      {-1003, "FILE:Wrong Permission"},
      {-1004, "FILE:Wrong FAT"},
      {-1005, "FILE:No Room"},
      {-1006, "FILE:Out Of Range"},
      {-1007, "FILE:Initialized Twice"},
      {-1008, "FILE:No Data"},
      {-1009, "FILE:Not Initialized"},
      {-1010, "FILE:Read Only"},
      {0, ""},
      {-13, ""},
      {-14, ""},
      {-15, ""},
      {-16, ""},
      {-1011, ""},
      {1, ""},
  };
  for (const Case& c : cases) {
    char text[kErrorStringSize];
    // No terminator is left in the buffer, so for a code without a text the function has to write
    // an empty string itself; leaving the buffer alone would fail the comparison.
    std::memset(text, 'x', sizeof text);
    CLibraryBase::GetErrorString(c.code, text);
    EXPECT_STREQ(text, c.text) << c.code;
  }
}

TEST_F(Library, LiveObjectCounts) {
  // The fixture's own library is already counted, so the test compares with the counts at its
  // start instead of with fixed numbers. A library raises both counters, since it is also a
  // collection.
  const int libraries = CLibraryBase::sNumAllocatedForClass;
  const int collections = CCollectionBase::sNumAllocatedForClass;
  {
    CLibraryBase a(m);
    EXPECT_EQ(CLibraryBase::sNumAllocatedForClass, libraries + 1);
    EXPECT_EQ(CCollectionBase::sNumAllocatedForClass, collections + 1);
  }
  EXPECT_EQ(CLibraryBase::sNumAllocatedForClass, libraries);
}

// An older layout of the EQ library (the first twelve EQ parameters) beside the current one.
constexpr ElementTableRow kEqOldRows[] = {
    {1, kBackupEQLibraryTitle, 15, 0, 0xC000, 0}, {1, kSceneVersion, 0, 0, 0x8000, 0},
    {1, kSceneAttribute, 0, 0, 0x9000, 0},        {1, kInputEQ, 11, 0, 0xE000, 0},
    {1, kSceneCheckSum, 0, 0, 0x1000, 0},
};
constexpr ElementTable kEqOldTable{std::size(kEqOldRows), kEqOldRows};
// The position is the version number, so the older layout is version 0 and the current one version
// 1. Blocks of version 0 must be converted before they fit a slot.
constexpr VersionEntry kEqTwoVersions[] = {{&kEqOldTable, nullptr}, {&kEqTable, nullptr}};
constexpr VersionTable kEqTwoVerTable{2, kEqTwoVersions};

// A library whose conversions can be made to fail after they have begun writing: the start of
// a conversion (the initial data) is filled and then refused.
class ConvertingLibrary : public CLibraryBase {
 public:
  ConvertingLibrary(CMixerMemory& m, const Geometry& g) : CLibraryBase(m) { SetGeometry(g); }
  int Initialize() override { return InitializeCollection(kEqTwoVerTable, 1, 1, 0); }
  // A conversion begins by filling its target with the initial data, and the library reaches that
  // step through this virtual method. Filling the buffer with 0x5A before refusing means that a
  // conversion working directly in the slot would leave visible damage.
  int GetInitialData(uint8_t* buffer, uint32_t size, uint16_t bank) override {
    if (!failStart) return CLibraryBase::GetInitialData(buffer, size, bank);
    std::memset(buffer, 0x5A, size);
    return kNotAvailable;
  }
  bool failStart = false;
};

TEST_F(Library, AConversionThatFailsPartWayLeavesTheSlot) {
  CLibraryBase::Geometry g = SmallGeometry(presets.data());
  g.memoryElement = g.titleElement = 0;
  ConvertingLibrary conv(m, g);
  ASSERT_EQ(conv.Initialize(), kOk);
  ASSERT_EQ(conv.GetDataSize(), kEntry);
  conv.SetLibraryCallbackProc(0x2000000, Record<0x2000000>);
  SetEq(0, 33);
  ASSERT_EQ(conv.Store(0, 0, 5, kDirtyAll), kOk);

  // A block of the older layout: its EQ values differ from what slot 5 holds.
  std::vector<uint8_t> old(conv.CalcDataSize(kEqTwoVersions[0]));
  std::memcpy(old.data(), "Older EQ        ", 16);
  mem_PutBE16(&old[16], 0);
  // Seed 33 gave slot 5 a low gain of -67, so -60 proves that a value came from this block and not
  // from the earlier store.
  ASSERT_EQ(conv.InsertIndParamToBuf(kInputEQ, kEQLowG, 0, -60, old.data()), kOk);
  // The checksum is taken over the older layout's own length, not over kEntry, because the block
  // is checked in the form in which it arrives.
  mem_SetBlockCheckSum(old.data(), static_cast<uint32_t>(old.size()));
  ASSERT_NE(old.size(), kEntry);

  auto slot = [&](uint16_t s) {
    std::vector<uint8_t> b(kEntry);
    EXPECT_EQ(conv.GetData(s, b.data(), kEntry), kOk);
    return b;
  };
  // Slot 5 holds data and slot 6 is empty; a failed conversion must neither damage the one nor
  // make the other look filled.
  for (uint16_t s : {uint16_t{5}, uint16_t{6}}) {
    SCOPED_TRACE(testing::Message() << "slot " << s);
    const std::vector<uint8_t> before = slot(s);
    conv.failStart = true;
    gCalls.clear();
    EXPECT_EQ(conv.SetData(s, old.data(), static_cast<uint32_t>(old.size()), 8, true),
              kNotAvailable);
    EXPECT_EQ(slot(s), before);
    EXPECT_TRUE(gCalls.empty());
    // The same block converts once its start can be filled.
    conv.failStart = false;
    ASSERT_EQ(conv.SetData(s, old.data(), static_cast<uint32_t>(old.size()), 8, true), kOk);
    EXPECT_EQ(gCalls, (std::vector<Call>{{0x2000000, kLibCallbackSetData, s, 0, 8}}));
    // The entry now carries version 1: a converted block is stored in the library's current
    // layout, not in the one it came in.
    EXPECT_EQ(mem_GetBE16(&slot(s)[16]), 1);
    int32_t gain = 0;
    EXPECT_EQ(conv.ExtractIndParam(s, kInputEQ, kEQLowG, gain), kOk);
    EXPECT_EQ(gain, -60);
  }
  // Into the live memory neither: the channel keeps its EQ.
  conv.failStart = true;
  const int32_t gain = Gain(1);
  EXPECT_EQ(
      conv.SetCurrentData(0, 1, kDirtyAll, old.data(), static_cast<uint32_t>(old.size()), true),
      kNotAvailable);
  EXPECT_EQ(Gain(1), gain);
  conv.SetLibraryCallbackProc(0x2000000, nullptr);
}


// A library whose collect can be made to fail after it has begun writing into the entry.
class PartialCollectLibrary : public TestLibrary {
 public:
  using TestLibrary::TestLibrary;
  // Overwrites the entire target and then fails, the worst case for a store. The library therefore
  // has to collect somewhere other than the slot, or put the old bytes back, for the slot to
  // survive.
  int CollectParamsToBuffer(uint16_t module, uint16_t unit, uint8_t* block,
                            bool withCheckSum) override {
    if (!failPartWay) return TestLibrary::CollectParamsToBuffer(module, unit, block, withCheckSum);
    std::memset(block, 0x5A, EntrySize());
    return kNotAvailable;
  }
  bool failPartWay = false;
};

TEST_F(Library, AStoreThatFailsPartWayLeavesTheSlot) {
  PartialCollectLibrary partial(m, SmallGeometry(presets.data()));
  ASSERT_EQ(partial.Initialize(), kOk);
  SetEq(0, 44);
  ASSERT_EQ(partial.Store(0, 0, 5, kDirtyAll), kOk);
  auto slot = [&](uint16_t s) {
    std::vector<uint8_t> b(kEntry);
    EXPECT_EQ(partial.GetData(s, b.data(), kEntry), kOk);
    return b;
  };
  const std::vector<uint8_t> stored = slot(5);
  partial.failPartWay = true;
  EXPECT_EQ(partial.Store(0, 0, 5, kDirtyAll), kNotAvailable);  // over data: the data stay
  EXPECT_EQ(slot(5), stored);
  EXPECT_EQ(partial.Store(0, 0, 6, kDirtyAll), kNotAvailable);  // an empty slot stays empty
  EXPECT_EQ(slot(6), std::vector<uint8_t>(kEntry, 0));
  EXPECT_FALSE(partial.HasValidData(6));
  // The first store went into an empty slot and made no undo entry. The failed store over data
  // must not have copied the old entry there either.
  EXPECT_FALSE(partial.HasValidData(0));
}

// Version 1 of the EQ layout: version 0 with two reserved bytes more, longer than the slot.
constexpr ElementTableRow kEqLongerRows[] = {
    {1, kBackupEQLibraryTitle, 15, 0, 0xC000, 0}, {1, kSceneVersion, 0, 0, 0x8000, 0},
    {1, kSceneAttribute, 0, 0, 0x9000, 0},        {1, kInputEQ, 14, 0, 0xE000, 0},
    {2, kSceneReserved, 0, 0, 0x0000, 0},         {1, kSceneCheckSum, 0, 0, 0x1000, 0},
};
constexpr ElementTable kEqLongerTable{std::size(kEqLongerRows), kEqLongerRows};
// Here the current layout is version 0 and the longer one version 1, the other way round from
// kEqTwoVersions, where the version 0 layout is the shorter one.
constexpr VersionEntry kEqLongerVersions[] = {{&kEqTable, nullptr}, {&kEqLongerTable, nullptr}};
constexpr VersionTable kEqLongerVerTable{2, kEqLongerVersions};

// Slots are kept in version 0, while newest sets the highest version taken from outside. With
// newest 1 a 44-byte block is accepted and converted; with 0 the same block is refused although
// the table lists its layout. The value is stored because Initialize takes no arguments.
class TwoVersionLibrary : public CLibraryBase {
 public:
  TwoVersionLibrary(CMixerMemory& m, const Geometry& g, uint16_t newest = 1)
      : CLibraryBase(m), newest_(newest) {
    SetGeometry(g);
  }
  int Initialize() override { return InitializeCollection(kEqLongerVerTable, 0, newest_, 0); }

 private:
  uint16_t newest_;
};

// Presets whose version the slot cannot hold (a layout two bytes longer than the entry) or that
// the library does not know are refused by a recall, which then changes nothing.
TEST_F(Library, APresetOfAnotherLayoutIsNotRecalled) {
  TwoVersionLibrary two(m, SmallGeometry(presets.data()));
  ASSERT_EQ(two.Initialize(), kOk);
  ASSERT_EQ(two.GetDataSize(), kEntry);
  ASSERT_EQ(two.CalcDataSize(kEqLongerVersions[1]), kEntry + 2);
  for (int i = 0; i < 2; ++i) {
    SetEq(0, 60 + i);
    ASSERT_EQ(two.GetCurrentData(0, 0, &presets[i * kEntry], kEntry), kOk);
    // Preset 1 claims the longer layout, which needs 44 bytes where a preset has 42, and preset 2
    // claims a version the table does not have. The checksum is renewed afterwards, so both still
    // count as valid data and only the version can stop the recall.
    mem_PutBE16(&presets[i * kEntry + kBlockVersionOffset], i == 0 ? 1 : 2);
    two.SetCheckSumToBuffer(&presets[i * kEntry], kEntry);
  }
  SetEq(3, 7);
  ASSERT_EQ(two.Store(0, 3, 5, kDirtyAll), kOk);
  ASSERT_EQ(two.Store(0, 3, 5, kDirtyAll), kOk);  // an undo slot to keep
  two.SetLibraryCallbackProc(0x2000000, Record<0x2000000>);
  std::vector<uint8_t> undo(kEntry);
  ASSERT_EQ(two.GetData(0, undo.data(), kEntry), kOk);
  char before[kTitleBufferSize], after[kTitleBufferSize];
  ASSERT_EQ(two.GetCurrentTitle(before), kOk);
  for (uint16_t preset : {uint16_t{1}, uint16_t{2}}) {
    SCOPED_TRACE(testing::Message() << "preset " << preset);
    ASSERT_TRUE(two.HasValidData(preset));
    gCalls.clear();
    EXPECT_EQ(two.Recall(0, 3, preset, kDirtyAll), kWrongVersion);
    EXPECT_EQ(Gain(3), 7 - 100);
    std::vector<uint8_t> now(kEntry);
    ASSERT_EQ(two.GetData(0, now.data(), kEntry), kOk);
    EXPECT_EQ(now, undo);
    ASSERT_EQ(two.GetCurrentTitle(after), kOk);
    EXPECT_STREQ(after, before);
    EXPECT_TRUE(gCalls.empty());
  }
  two.SetLibraryCallbackProc(0x2000000, nullptr);

  // A version the table lists but the library does not take yet is refused from outside too.
  TwoVersionLibrary older(m, SmallGeometry(presets.data()), 0);
  ASSERT_EQ(older.Initialize(), kOk);
  std::vector<uint8_t> newer(kEntry + 2, 0);
  std::memcpy(newer.data(), "Newer           ", 16);
  mem_PutBE16(&newer[kBlockVersionOffset], 1);
  older.SetCheckSumToBuffer(newer.data(), kEntry + 2);
  EXPECT_EQ(older.SetData(5, newer.data(), kEntry + 2, 0, true), kWrongVersion);
  EXPECT_FALSE(older.HasValidData(5));
  EXPECT_EQ(two.SetData(5, newer.data(), kEntry + 2, 0, true), kOk);  // where it is taken
}

// A converter receives the old value, writes the new one to out and returns 0. The two converters
// differ on purpose: if one were applied to the other's parameter, the results would not match.
int Doubled(int32_t value, int32_t& out) {
  out = value * 2;
  return 0;
}
int PlusOne(int32_t value, int32_t& out) {
  out = value + 1;
  return 0;
}

// An older layout that stored the EQ low gain as a byte: each of its converted parameters
// takes its own old kind and its own converter, the others are taken over as they are.
TEST_F(Library, EachConvertedParameterTakesItsOwnConversion) {
  // Each entry names the parameter, the kind it was stored as in the old layout, and its
  // converter. The low gain was a signed byte, so its place and width in an old block differ from
  // those in the current layout.
  const ConvSuiteEntry entries[] = {
      {kInputEQ, kEQLowG, kParamKindS8, Doubled},
      {kInputEQ, kEQHiMidQ, kParamKindU8, PlusOne},
  };
  const ConvSuite suite{std::size(entries), entries};
  // The suite hangs on the version it converts from, here version 0. The current version needs
  // none.
  const VersionEntry versions[] = {{&kEqOldTable, &suite}, {&kEqTable, nullptr}};
  const VersionTable table{2, versions};
  class SuiteLibrary : public CLibraryBase {
   public:
    SuiteLibrary(CMixerMemory& m, const Geometry& g, const VersionTable& t)
        : CLibraryBase(m), table_(t) {
      SetGeometry(g);
    }
    int Initialize() override { return InitializeCollection(table_, 1, 1, 0); }

   private:
    // Held by reference, so the table and the arrays it points to must live longer than the
    // library. In this test they are declared before it and are destroyed after it.
    const VersionTable& table_;
  };
  CLibraryBase::Geometry g = SmallGeometry(presets.data());
  g.memoryElement = g.titleElement = 0;
  SuiteLibrary conv(m, g, table);
  ASSERT_EQ(conv.Initialize(), kOk);
  // The old layout is shorter: the low gain alone was a byte (a word, aligned, takes two more).
  ASSERT_EQ(conv.CalcDataSize(kEqTwoVersions[0]), 38u);
  ASSERT_EQ(conv.CalcDataSize(versions[0]), 36u);

  std::vector<uint8_t> old(conv.CalcDataSize(versions[0]));
  std::memcpy(old.data(), "Older EQ        ", 16);
  mem_PutBE16(&old[16], 0);
  // The first two values have converters: -30 doubled gives -60, and 20 plus one gives 21. The
  // other two have none and must arrive unchanged, even though the narrower low gain shifts the
  // layout.
  const struct {
    uint32_t param;
    int32_t stored, converted;
  } values[] = {{kEQLowG, -30, -60}, {kEQHiMidQ, 20, 21}, {kEQLowMidQ, 9, 9}, {kEQMode, 1, 1}};
  for (const auto& v : values) {
    ASSERT_EQ(conv.InsertIndParamToBuf(kInputEQ, v.param, 0, v.stored, old.data()), kOk);
  }
  // Comes after the last insert, since each inserted value changes bytes the checksum covers, and
  // it runs over the 36 bytes of the old layout.
  mem_SetBlockCheckSum(old.data(), static_cast<uint32_t>(old.size()));
  ASSERT_EQ(conv.SetData(5, old.data(), static_cast<uint32_t>(old.size()), 0, true), kOk);
  for (const auto& v : values) {
    int32_t value = 0;
    ASSERT_EQ(conv.ExtractIndParam(5, kInputEQ, v.param, value), kOk);
    EXPECT_EQ(value, v.converted) << "parameter " << v.param;
  }
}
}  // namespace
}  // namespace mem
