// The automix store: the compressed exchange form, slots, the current automix, titles and
// protect, the index table and the capacity rules, and forms from outside that do not add up.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include <memory/automix_library.h>
#include <memory/lh5.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>

#include "formats/mem_util.h"

namespace mem {
namespace {

using Bytes = std::vector<uint8_t>;
constexpr uint32_t kHeader = CAutomixLibrary::kHeaderSize;

// An uncompressed automix of dataSize bytes: signed header with title, then data.
Bytes Automix(uint32_t dataSize, const std::string& title = "Mix", uint32_t seed = 1) {
  Bytes form(size_t{kHeader} + dataSize, 0);
  std::memcpy(form.data() + 4, "AmxFile ", 8);
  mem_PutBE32(&form[36], dataSize);
  std::memcpy(form.data() + 40, title.data(), title.size());
  for (size_t i = 40 + title.size(); i < 56; ++i) form[i] = ' ';
  form[200] = 0x5A;  // a byte the store carries along
  std::mt19937 random(seed);
  for (uint32_t i = 0; i < dataSize; ++i) {
    form[kHeader + i] = static_cast<uint8_t>(i % 7 == 0 ? random() : i / 64);
  }
  return form;
}

Bytes Compress(CAutomixLibrary& lib, const Bytes& form) {
  Bytes out(CAutomixLibrary::GetMaxCompressedSize(static_cast<uint32_t>(form.size())));
  uint32_t size = 0;
  EXPECT_EQ(lib.CompressData(form.data(), static_cast<uint32_t>(form.size()), out.data(),
                             static_cast<uint32_t>(out.size()), size),
            kOk);
  out.resize(size);
  return out;
}

// The block lengths of a compressed form.
std::vector<uint32_t> PieceSizes(const Bytes& compressed) {
  std::vector<uint32_t> sizes;
  size_t at = kHeader;
  for (uint32_t n = mem_GetBE32(&compressed[0]); n > 0; --n) {
    const uint32_t length = mem_GetBE32(&compressed[at]);
    sizes.push_back(mem_GetBE32(&compressed[at + 4]));  // the stream's own prefix
    at += 4 + length;
  }
  EXPECT_EQ(at, compressed.size());
  return sizes;
}

Bytes Current(CAutomixLibrary& lib) {
  Bytes out(lib.GetCurrentDataSize());
  if (!out.empty()) {
    EXPECT_EQ(lib.GetCurrentData(out.data(), static_cast<uint32_t>(out.size())), kOk);
  }
  return out;
}

uint32_t Size(const Bytes& b) {
  return static_cast<uint32_t>(b.size());
}

TEST(AutomixForm, CompressesIntoPiecesOf2048Bytes) {
  CAutomixLibrary lib;
  Bytes out(8192);
  uint32_t size = 0;
  const Bytes headerOnly = Automix(0);
  EXPECT_EQ(lib.CompressData(headerOnly.data(), kHeader, out.data(), Size(out), size), kOutOfRange);
  struct Case {
    uint32_t dataSize;
    std::vector<uint32_t> pieces;
  };
  const Case cases[] = {
      {1, {1}}, {2048, {2048}}, {4097, {2048, 2048, 1}}, {5000, {2048, 2048, 904}}};
  for (const Case& c : cases) {
    const Bytes form = Automix(c.dataSize);
    const Bytes compressed = Compress(lib, form);
    EXPECT_EQ(mem_GetBE32(&compressed[0]), c.pieces.size()) << c.dataSize;
    EXPECT_EQ(PieceSizes(compressed), c.pieces) << c.dataSize;
    EXPECT_EQ(std::memcmp(&compressed[4], &form[4], kHeader - 4), 0);  // the header carried
    Bytes expanded(form.size());
    ASSERT_EQ(lib.ExpandData(compressed.data(), Size(compressed), expanded.data(), Size(expanded)),
              kOk);
    EXPECT_EQ(std::memcmp(&expanded[4], &form[4], form.size() - 4), 0) << c.dataSize;
  }
  // A destination too small for the blocks.
  const Bytes form = Automix(4097);
  EXPECT_EQ(lib.CompressData(form.data(), Size(form), out.data(), kHeader + 100, size),
            kDestinationTooSmall);
}

TEST(AutomixForm, IncompressibleDataStaysWithinTheBound) {
  CAutomixLibrary lib;
  Bytes form = Automix(20000);
  std::mt19937 random(7);
  for (uint32_t i = kHeader; i < form.size(); ++i) form[i] = static_cast<uint8_t>(random());
  const Bytes compressed = Compress(lib, form);
  EXPECT_LE(compressed.size(), CAutomixLibrary::GetMaxCompressedSize(Size(form)));
  Bytes expanded(form.size());
  ASSERT_EQ(lib.ExpandData(compressed.data(), Size(compressed), expanded.data(), Size(expanded)),
            kOk);
  EXPECT_EQ(std::memcmp(&expanded[kHeader], &form[kHeader], 20000), 0);
}

// Forms from outside that do not add up: each is refused with its code and leaves the current
// automix as it was; nothing is written beyond the destination.
TEST(AutomixForm, HostileFormsAreRefused) {
  CAutomixLibrary probe;
  const Bytes good = Compress(probe, Automix(4097));
  const uint32_t first = mem_GetBE32(&good[kHeader]);  // length of block 1
  struct Case {
    const char* what;
    std::function<void(Bytes&)> spoil;
    int expand;   // ExpandData into a buffer of the header's size
    int current;  // SetCurrentDataWithExpand
  };
  const Case cases[] = {
      {"signature", [](Bytes& b) { b[8] = 'X'; }, kInvalidCheckSum, kInvalidCheckSum},
      {"signature's zero", [](Bytes& b) { b[12] = 1; }, kInvalidCheckSum, kInvalidCheckSum},
      {"header only", [](Bytes& b) { b.resize(kHeader); }, kOutOfRange, kOutOfRange},
      {"too few bytes to read the signature", [](Bytes& b) { b.resize(6); }, kOutOfRange,
       kOutOfRange},
      {"total above the blocks", [](Bytes& b) { mem_PutBE32(&b[36], 5000); }, kWrongDataSize,
       kWrongDataSize},
      {"total below the blocks", [](Bytes& b) { mem_PutBE32(&b[36], 4000); }, kWrongDataSize,
       kWrongDataSize},
      {"one block too few", [](Bytes& b) { mem_PutBE32(&b[0], 2); }, kWrongDataSize,
       kWrongDataSize},
      {"more blocks than bytes", [](Bytes& b) { mem_PutBE32(&b[0], 0xFFFFFFFF); }, kWrongDataSize,
       kWrongDataSize},
      {"block length below its prefix", [](Bytes& b) { mem_PutBE32(&b[kHeader], 3); },
       kWrongDataSize, kWrongDataSize},
      {"block length past the end", [](Bytes& b) { mem_PutBE32(&b[kHeader], 0x7FFFFFF0); },
       kWrongDataSize, kWrongDataSize},
      {"piece longer than 2048", [](Bytes& b) { mem_PutBE32(&b[kHeader + 4], 2049); },
       kWrongDataSize, kWrongDataSize},
      {"piece past the room left",
       [first](Bytes& b) {
         // The last block claims 2 bytes where 1 is left.
         const size_t third = kHeader + 4 + first + 4 + mem_GetBE32(&b[kHeader + 4 + first]);
         mem_PutBE32(&b[third + 4], 2);
       },
       kWrongDataSize, kWrongDataSize},
      {"stream cut inside its block", [](Bytes& b) { mem_PutBE32(&b[kHeader], 8); }, kWrongDataSize,
       kWrongDataSize},
      {"cut short", [](Bytes& b) { b.erase(b.end() - 3, b.end()); }, kWrongDataSize,
       kWrongDataSize},
      {"a size beyond the automix memory", [](Bytes& b) { mem_PutBE32(&b[36], 7251969); },
       kDestinationTooSmall, kNotEnoughMemory},
      {"a size that wraps with the header", [](Bytes& b) { mem_PutBE32(&b[36], 0xFFFFFFFF); },
       kDestinationTooSmall, kNotEnoughMemory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CAutomixLibrary lib;
    const Bytes before = Automix(300, "Before");
    ASSERT_EQ(lib.SetCurrentData(before.data(), Size(before), false), kOk);
    Bytes form = good;
    c.spoil(form);
    const uint32_t claimed = form.size() >= 40 ? mem_GetBE32(&form[36]) : 0;
    const uint32_t room = std::min<uint32_t>(claimed, 1 << 16) + kHeader;
    Bytes out(room + 64, 0xEE);
    EXPECT_EQ(lib.ExpandData(form.data(), Size(form), out.data(), room), c.expand);
    for (size_t i = room; i < out.size(); ++i) ASSERT_EQ(out[i], 0xEE) << "written past at " << i;
    EXPECT_EQ(lib.SetCurrentDataWithExpand(form.data(), Size(form), false), c.current);
    EXPECT_EQ(Current(lib), before);
    // Stored as a slot it is refused as well, and the slot stays empty.
    EXPECT_NE(lib.Store(3, form.data(), Size(form)), kOk);
    EXPECT_FALSE(lib.HasValidData(3));
    EXPECT_EQ(Current(lib), before);
  }
}

// Forms for a slot are checked as forms from outside: the signature, a stated size of nothing, a
// last block too short to hold its piece's size.
TEST(AutomixForm, SlotFormsWithoutSignatureOrSizeAreRefused) {
  CAutomixLibrary lib;
  Bytes unsigned_ = Compress(lib, Automix(100));
  unsigned_[8] = 'X';
  EXPECT_EQ(lib.SetData(2, unsigned_.data(), Size(unsigned_), false, false), kInvalidCheckSum);
  EXPECT_FALSE(lib.HasValidData(2));

  Bytes empty = Compress(lib, Automix(100));
  mem_PutBE32(&empty[36], 0);  // no data
  mem_PutBE32(&empty[0], 0);   // and no blocks
  EXPECT_EQ(lib.Store(2, empty.data(), Size(empty)), kWrongDataSize);
  EXPECT_FALSE(lib.HasValidData(2));

  // One block of two bytes at the very end of the form, zeros beyond it.
  Bytes tiny(kHeader + 6 + 8, 0);
  std::memcpy(tiny.data(), empty.data(), kHeader);
  mem_PutBE32(&tiny[0], 1);
  mem_PutBE32(&tiny[kHeader], 2);
  Bytes out(kHeader + 16, 0);
  EXPECT_EQ(lib.ExpandData(tiny.data(), kHeader + 6, out.data(), Size(out)), kWrongDataSize);

  // A current automix of a header alone holds nothing.
  const Bytes header = Automix(0);
  EXPECT_EQ(lib.SetCurrentData(header.data(), Size(header), false), kWrongDataSize);

  // A destination one byte shorter than the header takes nothing.
  const Bytes form = Automix(100);
  Bytes small(kHeader - 1 + 64, 0xEE);
  uint32_t size = 7;
  EXPECT_EQ(lib.CompressData(form.data(), Size(form), small.data(), kHeader - 1, size),
            kDestinationTooSmall);
  EXPECT_EQ(size, 0u);
  for (size_t i = kHeader - 1; i < small.size(); ++i) ASSERT_EQ(small[i], 0xEE) << i;
}

TEST(AutomixStore, StoreMakesTheSlotAndTheCurrentAutomix) {
  CAutomixLibrary lib;
  const Bytes form = Automix(6000, "Verse");
  const Bytes compressed = Compress(lib, form);
  ASSERT_EQ(lib.Store(5, compressed.data(), Size(compressed)), kOk);
  EXPECT_TRUE(lib.HasValidData(5));
  EXPECT_EQ(lib.GetDataSize(5), compressed.size());
  EXPECT_EQ(lib.GetOrgDataSize(5), form.size());
  Bytes stored(compressed.size());
  ASSERT_EQ(lib.GetData(5, stored.data(), Size(stored)), kOk);
  EXPECT_EQ(stored, compressed);
  Bytes current = Current(lib);
  ASSERT_EQ(current.size(), form.size());
  EXPECT_EQ(std::memcmp(&current[4], &form[4], form.size() - 4), 0);
  char title[17];
  ASSERT_EQ(lib.GetTitle(5, title), kOk);
  EXPECT_STREQ(title, "Verse           ");

  // Slot 0, the undo slot, takes nothing.
  EXPECT_EQ(lib.Store(0, compressed.data(), Size(compressed)), kReadOnly);
  EXPECT_EQ(lib.GetData(0, stored.data(), Size(stored)), kNotAvailable);
  EXPECT_EQ(lib.SetData(0, compressed.data(), Size(compressed), false, false), kNotAvailable);
  EXPECT_EQ(lib.Recall(0), kNoData);
  EXPECT_EQ(lib.Store(17, compressed.data(), Size(compressed)), kOutOfRange);
  EXPECT_EQ(lib.GetData(5, stored.data(), Size(stored) - 1), kDestinationTooSmall);
  EXPECT_EQ(lib.GetData(6, stored.data(), Size(stored)), kNoData);

  // Another automix becomes current; recalling slot 5 brings the stored one back.
  const Bytes other = Automix(100, "Chorus", 3);
  ASSERT_EQ(lib.SetCurrentData(other.data(), Size(other), false), kOk);
  EXPECT_EQ(Current(lib), other);
  ASSERT_EQ(lib.Recall(5), kOk);
  EXPECT_EQ(Current(lib).size(), form.size());
  Bytes again(CAutomixLibrary::GetMaxCompressedSize(lib.GetCurrentDataSize()));
  uint32_t size = 0;
  ASSERT_EQ(lib.GetCurrentDataWithCompress(again.data(), Size(again), size), kOk);
  again.resize(size);
  EXPECT_EQ(again, compressed);
  ASSERT_EQ(lib.ClearCurrent(), kOk);
  EXPECT_EQ(lib.GetCurrentDataSize(), 0u);
  EXPECT_EQ(lib.ClearCurrent(), kNoData);
  EXPECT_EQ(lib.GetCurrentDataWithCompress(again.data(), Size(again), size), kNoData);
}

TEST(AutomixStore, CurrentDataIsChecked) {
  CAutomixLibrary lib;
  Bytes form = Automix(500);
  EXPECT_EQ(lib.SetCurrentData(nullptr, 10, false), kOutOfRange);
  EXPECT_EQ(lib.SetCurrentData(form.data(), 0, false), kOutOfRange);
  EXPECT_EQ(lib.SetCurrentData(form.data(), kHeader, false), kWrongDataSize);
  EXPECT_EQ(lib.SetCurrentData(form.data(), Size(form) - 1, false), kWrongDataSize);
  form[4] = 'a';
  EXPECT_EQ(lib.SetCurrentData(form.data(), Size(form), false), kInvalidCheckSum);
  EXPECT_EQ(lib.GetCurrentDataSize(), 0u);
  Bytes out(10);
  EXPECT_EQ(lib.GetCurrentData(out.data(), Size(out)), kNoData);
}

// A store whose console reports less free memory than the editor counts.
class ReportingStore : public CAutomixLibrary {
 public:
  uint64_t current = 0, free = 0, total = 0;

 protected:
  bool ReadConsoleSizes(uint64_t& c, uint64_t& f, uint64_t& t) override {
    c = current;
    f = free;
    t = total;
    return true;
  }
};

// The lengths of the exchange form, one byte either side of where they end: the destination of
// a compression, a stream against the end of the form, a piece against its block, and the room
// of an expansion, header included.
TEST(AutomixForm, LengthsAtTheirLimits) {
  CAutomixLibrary lib;
  const Bytes form = Automix(3000);
  const Bytes good = Compress(lib, form);
  // Room for the header and three bytes: not even a block's length field fits (one block).
  const Bytes small = Automix(1000);
  Bytes big(8192, 0xEE);
  uint32_t size = 0;
  EXPECT_EQ(lib.CompressData(small.data(), Size(small), big.data(), kHeader + 3, size),
            kDestinationTooSmall);
  EXPECT_EQ(size, 0u);

  Bytes out(form.size() + 64, 0xEE);
  // A form one byte shorter than its last stream.
  EXPECT_EQ(lib.ExpandData(good.data(), Size(good) - 1, out.data(), Size(form)), kWrongDataSize);
  // Room for the data but not for the header with it.
  EXPECT_EQ(lib.ExpandData(good.data(), Size(good), out.data(), Size(form) - 1),
            kDestinationTooSmall);
  ASSERT_EQ(lib.ExpandData(good.data(), Size(good), out.data(), Size(form)), kOk);
  EXPECT_TRUE(std::equal(form.begin() + kHeader, form.end(), out.begin() + kHeader));

  // One well-formed stream of 3000 bytes: a piece larger than a block of 2048.
  Bytes one(kHeader, 0);
  std::memcpy(one.data(), form.data(), kHeader);
  mem_PutBE32(&one[0], 1);
  Bytes stream(8192);
  const uint32_t length = mem_Lh5Comp(form.data() + kHeader, 3000, stream.data(), Size(stream));
  ASSERT_NE(length, kLh5NoRoom);
  Bytes field(4);
  mem_PutBE32(field.data(), length);
  one.insert(one.end(), field.begin(), field.end());
  one.insert(one.end(), stream.begin(), stream.begin() + length);
  EXPECT_EQ(lib.ExpandData(one.data(), Size(one), out.data(), Size(form)), kWrongDataSize);

  // A stream cut inside, in a block whose length says so: fewer bytes come out than it claims.
  Bytes cut = good;
  const uint32_t first = mem_GetBE32(&cut[kHeader]);
  mem_PutBE32(&cut[kHeader], first - 16);
  cut.erase(cut.begin() + kHeader + 4 + first - 16, cut.begin() + kHeader + 4 + first);
  EXPECT_EQ(lib.ExpandData(cut.data(), Size(cut), out.data(), Size(form)), kWrongDataSize);
}

// The capacity at its limits: a store exactly as large as the console's free memory fits, one
// byte more does not; an automix exactly filling the console's total is not too much.
TEST(AutomixStore, CapacityAtItsLimits) {
  ReportingStore lib;
  const Bytes compressed = Compress(lib, Automix(20000));
  const uint64_t used = (compressed.size() + 1023) / 1024 * 1024;
  lib.total = lib.free = CAutomixLibrary::kLocalCapacity;
  lib.SetOnLine(true);
  ASSERT_EQ(lib.SetData(1, compressed.data(), Size(compressed), true, false), kOk);
  lib.total = used;
  EXPECT_EQ(lib.CheckRemoteMemCapacity(), kOk);
  lib.total = used - 1;
  EXPECT_EQ(lib.CheckRemoteMemCapacity(), kNotEnoughMemory);
  lib.free = compressed.size() - 1;
  EXPECT_EQ(lib.SetData(2, compressed.data(), Size(compressed), true, false), kNotEnoughMemory);
  EXPECT_FALSE(lib.HasValidData(2));
  lib.free = compressed.size();
  EXPECT_EQ(lib.SetData(2, compressed.data(), Size(compressed), true, false), kOk);
}

// The console of this memory reports no sizes (its automix information has no channels): on
// line, the local capacity counts.
TEST(AutomixStore, AConsoleWithoutSizesLeavesTheLocalCapacity) {
  CMixerMemory m;
  ASSERT_EQ(m.Initialize(), kOk);
  CAutomixLibrary lib;
  lib.Initialize(m.GetElementArray());
  const Bytes compressed = Compress(lib, Automix(20000));
  ASSERT_EQ(lib.SetData(1, compressed.data(), Size(compressed), false, false), kOk);
  lib.SetOnLine(true);
  EXPECT_EQ(lib.CheckRemoteMemCapacity(), kOk);
  EXPECT_EQ(lib.GetFreeMemSizeOverwriteLibrary(2, true), lib.GetLocalFreeMemSize());
}

// The current automix: the room it frees when replaced, a form of a header alone, a buffer one
// byte short, and clearing it, header included.
TEST(AutomixStore, CurrentAutomixAtItsLimits) {
  CAutomixLibrary lib;
  const Bytes form = Automix(5000, "Current");
  ASSERT_EQ(lib.SetCurrentData(form.data(), Size(form), false), kOk);
  EXPECT_EQ(lib.GetFreeMemSizeOverwriteCurrent(false), lib.GetLocalFreeMemSize() + 5120);
  Bytes out(form.size());
  EXPECT_EQ(lib.GetCurrentData(out.data(), Size(form) - 1), kDestinationTooSmall);
  ASSERT_EQ(lib.GetCurrentData(out.data(), Size(form)), kOk);
  EXPECT_EQ(out, form);
  // Larger than the whole automix memory.
  const Bytes huge = Automix(CAutomixLibrary::kLocalCapacity + 1, "Huge");
  EXPECT_EQ(lib.SetCurrentData(huge.data(), Size(huge), false), kNotEnoughMemory);
  EXPECT_EQ(Current(lib), form);
  // A slot form of exactly a header.
  const Bytes compressed = Compress(lib, form);
  EXPECT_EQ(lib.SetData(3, compressed.data(), kHeader, false, false), kOutOfRange);
  EXPECT_FALSE(lib.HasValidData(3));
  ASSERT_EQ(lib.ClearCurrent(), kOk);
  EXPECT_EQ(lib.GetCurrentDataSize(), 0u);
  const uint8_t* header = lib.GetCurrentHeader();
  EXPECT_TRUE(std::all_of(header, header + kHeader, [](uint8_t b) { return b == 0; }));
}

TEST(AutomixStore, TitlesProtectAndClear) {
  CAutomixLibrary lib;
  Bytes intro = Automix(700, "Intro");
  intro[56] = '!';  // a title of 17 characters, from outside
  const Bytes compressed = Compress(lib, intro);
  char title[17];
  EXPECT_EQ(lib.GetTitle(2, title), kNoData);
  EXPECT_STREQ(title, "[   No Data!   ]");
  EXPECT_EQ(lib.GetTitle(17, title), kOutOfRange);
  EXPECT_EQ(lib.SetTitle(2, "x"), kNoData);
  EXPECT_EQ(lib.GetProtect(17), 1);
  EXPECT_EQ(lib.GetProtect(2), 0);
  ASSERT_EQ(lib.SetData(2, compressed.data(), Size(compressed), false, false), kOk);
  ASSERT_EQ(lib.SetTitle(2, "Outro"), kOk);
  ASSERT_EQ(lib.GetTitle(2, title), kOk);
  EXPECT_STREQ(title, "Outro           ");
  // The title's terminator after its 16 characters is put back; the header's next byte stays.
  Bytes stored(compressed.size());
  ASSERT_EQ(lib.GetData(2, stored.data(), Size(stored)), kOk);
  EXPECT_EQ(stored[56], 0);
  EXPECT_EQ(stored[57], compressed[57]);
  EXPECT_EQ(std::memcmp(&stored[40], "Outro           ", 16), 0);
  ASSERT_EQ(lib.SetProtect(2, false), kOk);
  EXPECT_EQ(lib.GetProtect(2), 0);
  ASSERT_EQ(lib.SetProtect(2, true), kOk);
  EXPECT_EQ(lib.GetProtect(2), 1);
  EXPECT_EQ(lib.SetTitle(2, "Other"), kProtected);
  EXPECT_EQ(lib.Store(2, compressed.data(), Size(compressed)), kProtected);
  const Bytes spoilt(kHeader + 1, 0);  // a protected slot refuses before the form is read
  EXPECT_EQ(lib.Store(2, spoilt.data(), Size(spoilt)), kProtected);
  EXPECT_EQ(lib.SetData(2, compressed.data(), Size(compressed), false, false), kProtected);
  EXPECT_EQ(lib.Clear(2), kProtected);
  EXPECT_EQ(lib.SetData(2, compressed.data(), Size(compressed), false, true), kOk);  // forced
  EXPECT_EQ(lib.GetProtect(2), 0);
  EXPECT_EQ(lib.Clear(2), kOk);
  EXPECT_FALSE(lib.HasValidData(2));
  EXPECT_EQ(lib.Clear(2), kNoData);
  EXPECT_EQ(lib.SetProtectToBuffer(nullptr, true), kNotAvailable);
}

// The index table maps the slots the user sees onto the stored entries; tables from outside are
// installed only when they are a permutation keeping slot 0.
TEST(AutomixStore, IndexTable) {
  CAutomixLibrary lib;
  const Bytes a = Compress(lib, Automix(300, "A"));
  const Bytes b = Compress(lib, Automix(300, "B", 2));
  ASSERT_EQ(lib.SetData(3, a.data(), Size(a), false, false), kOk);
  ASSERT_EQ(lib.SetData(4, b.data(), Size(b), false, false), kOk);
  ASSERT_EQ(lib.InsertLibrary(3, 7, 1), kOk);  // slot 3 moves behind 6
  char title[17];
  ASSERT_EQ(lib.GetTitle(6, title), kOk);
  EXPECT_STREQ(title, "A               ");
  ASSERT_EQ(lib.GetTitle(3, title), kOk);
  EXPECT_STREQ(title, "B               ");
  ASSERT_EQ(lib.SwapLibrary(3, 6, 1), kOk);
  ASSERT_EQ(lib.GetTitle(3, title), kOk);
  EXPECT_STREQ(title, "A               ");
  EXPECT_EQ(lib.InsertLibrary(0, 3, 1), kReadOnly);
  EXPECT_EQ(lib.SwapLibrary(15, 1, 3), kOutOfRange);

  Bytes table(lib.GetLibIndexTableSize());
  ASSERT_EQ(table.size(), 34u);
  ASSERT_EQ(lib.GetLibIndexTable(table.data(), Size(table)), kOk);
  EXPECT_EQ(lib.GetLibIndexTable(table.data(), 33), kDestinationTooSmall);
  const Bytes installed = table;
  struct Case {
    const char* what;
    std::function<void(Bytes&)> spoil;
    uint32_t size;
  };
  const Case bad[] = {
      {"entry past the slots", [](Bytes& t) { mem_PutBE16(&t[2 * 5], 17); }, 34},
      {"entry far past the slots", [](Bytes& t) { mem_PutBE16(&t[2 * 5], 0xFFFF); }, 34},
      {"two slots on one entry", [](Bytes& t) { mem_PutBE16(&t[2 * 5], mem_GetBE16(&t[2 * 6])); },
       34},
      {"slot 0 moved",
       [](Bytes& t) {
         mem_PutBE16(&t[0], 1);
         mem_PutBE16(&t[2], 0);
       },
       34},
      {"short table", [](Bytes&) {}, 32},
  };
  for (const Case& c : bad) {
    Bytes t = installed;
    c.spoil(t);
    EXPECT_EQ(lib.SetLibIndexTable(t.data(), c.size), kOutOfRange) << c.what;
    Bytes now(34);
    ASSERT_EQ(lib.GetLibIndexTable(now.data(), 34), kOk);
    EXPECT_EQ(now, installed) << c.what;
  }
  // A permutation is taken: slots 1 and 3 exchanged.
  Bytes t = installed;
  const uint16_t one = mem_GetBE16(&t[2]), three = mem_GetBE16(&t[6]);
  mem_PutBE16(&t[2], three);
  mem_PutBE16(&t[6], one);
  ASSERT_EQ(lib.SetLibIndexTable(t.data(), 34), kOk);
  ASSERT_EQ(lib.GetTitle(1, title), kOk);
  EXPECT_STREQ(title, "A               ");
  lib.SetToDefault();
  EXPECT_FALSE(lib.HasValidData(1));
  ASSERT_EQ(lib.GetLibIndexTable(t.data(), 34), kOk);
  for (uint16_t i = 0; i < 17; ++i) EXPECT_EQ(mem_GetBE16(&t[2 * i]), i);
}

// A store whose automix cannot become the current one as well answers the failure and leaves the
// slot as it was.
TEST(AutomixStore, StoreReportsWhenTheCurrentAutomixCannotTakeIt) {
  CAutomixLibrary lib;
  // Nearly all of the automix memory, compressing to a few blocks' worth.
  const uint32_t dataSize = 7230000;
  Bytes form(size_t{kHeader} + dataSize, 0);
  std::memcpy(form.data() + 4, "AmxFile ", 8);
  mem_PutBE32(form.data() + 36, dataSize);
  const Bytes compressed = Compress(lib, form);
  ASSERT_GT(compressed.size(), 8192u);
  // Slot and current automix together exceed the memory.
  EXPECT_EQ(lib.Store(1, compressed.data(), Size(compressed)), kNotEnoughMemory);
  EXPECT_FALSE(lib.HasValidData(1));
  EXPECT_EQ(lib.GetCurrentDataSize(), 0u);
  // The current automix alone fits.
  ASSERT_EQ(lib.SetCurrentDataWithExpand(compressed.data(), Size(compressed), false), kOk);
  EXPECT_EQ(lib.GetCurrentDataSize(), form.size());
  // A header claiming more than the automix memory is refused before anything is taken.
  Bytes claim(compressed);
  mem_PutBE32(claim.data() + 36, CAutomixLibrary::kLocalCapacity + 1);
  EXPECT_EQ(lib.SetCurrentDataWithExpand(claim.data(), Size(claim), false), kNotEnoughMemory);
  EXPECT_EQ(lib.Store(2, claim.data(), Size(claim)), kNotEnoughMemory);
  EXPECT_EQ(lib.GetCurrentDataSize(), size_t{kHeader} + dataSize);
}


TEST(AutomixStore, CapacityFollowsTheConsoleWhileOnLine) {
  ReportingStore lib;
  const Bytes compressed = Compress(lib, Automix(20000));
  const uint64_t used = (compressed.size() + 1023) / 1024 * 1024;
  ASSERT_EQ(lib.SetData(1, compressed.data(), Size(compressed), true, false), kOk);
  EXPECT_EQ(lib.GetUsedMemSize(), used);
  EXPECT_EQ(lib.GetLocalFreeMemSize(), CAutomixLibrary::kLocalCapacity - used);
  EXPECT_EQ(lib.CheckRemoteMemCapacity(), kOk);

  lib.free = 1000;  // less than the store itself and less than the local count
  lib.total = 2000;
  // Off line, the console's figures do not count.
  EXPECT_EQ(lib.SetData(2, compressed.data(), Size(compressed), true, false), kOk);
  lib.SetOnLine(true);
  EXPECT_EQ(lib.GetFreeMemSizeOverwriteLibrary(3, true), 1000u);
  EXPECT_EQ(lib.GetFreeMemSizeOverwriteLibrary(3, false), lib.GetLocalFreeMemSize());
  EXPECT_EQ(lib.SetData(3, compressed.data(), Size(compressed), true, false), kNotEnoughMemory);
  EXPECT_EQ(lib.SetData(3, compressed.data(), Size(compressed), false, false), kOk);
  // Replacing a slot frees its block first.
  EXPECT_EQ(lib.GetFreeMemSizeOverwriteLibrary(3, true), 1000u + used);
  EXPECT_EQ(lib.CheckRemoteMemCapacity(), kNotEnoughMemory);
  // A recall must fit what the console has free for the current automix.
  EXPECT_EQ(lib.Recall(1), kNotEnoughMemory);
  lib.SetOnLine(false);
  EXPECT_EQ(lib.CheckRemoteMemCapacity(), kOk);
  EXPECT_EQ(lib.Recall(1), kOk);

  // Without the console the store holds its local capacity at most.
  CAutomixLibrary local;
  EXPECT_EQ(local.CheckRemoteMemCapacity(), kOk);
  local.SetOnLine(true);  // no element reports sizes: the local figures count
  EXPECT_EQ(local.SetData(1, compressed.data(), Size(compressed), true, false), kOk);
}

}  // namespace
}  // namespace mem
