/*
 * Checks a file system held in memory, where numbered files keep their bytes in chains of 512-byte
 * sectors drawn from one pool. Most tests start from the freshly formatted instance of the
 * fixture, whose helpers rewrite a file, read it back, and compare chains, lengths and free room.
 * A file has to be opened for reading or for writing before its data is touched, and a
 * CMemFileOpen guard closes it at the end of its scope. The last test runs random operations
 * against a plain map that holds the expected contents.
 */
#include <memory/mem_file.h>
#include <memory/result_codes.h>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace mem;

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t kSectorSize = 512;
// 1026 sectors of 512 bytes give 525312 bytes, the total that the tests below spell out.
constexpr uint16_t kSectors = 1026;
constexpr uint16_t kFiles = 201;

// The term i * 7 repeats every 256 bytes, so alone it would make all sectors alike. Adding i >> 9
// shifts each sector by one: with seed 1, byte 0 is 1 and byte 512 is 2, so swapped sectors show
// up in a comparison.
Bytes pattern(size_t n, uint8_t seed) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 9));
  return b;
}

class MemFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(fs.Initialize(kSectorSize, kSectors, kFiles, true), kOk); }
  void TearDown() override { fs.Terminate(); }

  // Opens for writing, truncates, writes, closes: how a stored scene is rewritten.
  int rewrite(uint16_t file, const Bytes& data) {
    CMemFileOpen open(fs, file, CMemFile::kWrite);
    if (open.result() != kOk) return open.result();
    uint32_t eof = 0;
    (void)fs.GetEOF(file, eof, false);
    // SetEOF on an empty file returns kFileNoData, even for length 0, so truncation is skipped
    // there.
    if (eof != 0) {
      EXPECT_EQ(fs.SetEOF(file, 0), kOk);
    }
    uint32_t n = static_cast<uint32_t>(data.size());
    return fs.Write(file, n, data.data());
  }

  // Takes the length while the file is still closed, then reads that many bytes from the start. It
  // uses EXPECT because ASSERT cannot be used in a function that returns a value. An empty file
  // gives a read of 0 bytes, which has to succeed.
  Bytes readAll(uint16_t file) {
    uint32_t eof = 0;
    EXPECT_EQ(fs.GetEOF(file, eof, false), kOk);
    Bytes out(eof);
    CMemFileOpen open(fs, file, CMemFile::kRead);
    EXPECT_EQ(open.result(), kOk);
    uint32_t n = eof;
    EXPECT_EQ(fs.Read(file, n, out.data()), kOk);
    EXPECT_EQ(n, eof);
    return out;
  }

  // Follows the links from the first sector to the end mark. The size limit stops a looping chain
  // at 1027 entries, one more than there are sectors, which expectConsistent then reports as a
  // cycle. An empty file yields an empty list only if kNoSector equals kLastSector.
  std::vector<uint16_t> chain(uint16_t file) const {
    std::vector<uint16_t> sectors;
    for (uint16_t s = fs.firstSector(file);
         s != CMemFile::kLastSector && sectors.size() <= kSectors; s = fs.chainEntry(s))
      sectors.push_back(s);
    return sectors;
  }

  // Every sector is free or in exactly one chain; chains end, and hold what their length needs.
  void expectConsistent() {
    std::set<uint16_t> used;
    for (uint16_t f = 0; f < kFiles; ++f) {
      const auto sectors = chain(f);
      ASSERT_LE(sectors.size(), kSectors) << "cycle in the chain of file " << f;
      uint32_t eof = 0;
      (void)fs.GetEOF(f, eof, false);
      // The division rounds up: 600 bytes need (600 + 511) / 512 = 2 sectors, and 0 bytes need
      // none.
      ASSERT_EQ(sectors.size(), (eof + kSectorSize - 1) / kSectorSize) << "file " << f;
      for (uint16_t s : sectors) {
        ASSERT_LT(s, kSectors);
        ASSERT_NE(fs.chainEntry(s), CMemFile::kFreeSector);
        ASSERT_TRUE(used.insert(s).second) << "sector " << s << " in two chains";
      }
    }
    // With no sector in two chains, free and used sectors must add up to the total; a smaller sum
    // means a sector was lost.
    ASSERT_EQ(fs.FreeMem() / kSectorSize + used.size(), kSectors);
  }

  CMemHeapAllocator allocator;
  // Must stay declared after allocator, since members are built in order of declaration and this
  // one is constructed from it.
  CMemFile fs{allocator};
};

}  // namespace

TEST(MemFile, EveryOperationWaitsForInitialize) {
  CMemHeapAllocator allocator;
  CMemFile fs(allocator);
  uint32_t n = 1;
  uint8_t byte = 0;
  EXPECT_EQ(fs.FreeMem(), 0u);
  EXPECT_EQ(fs.Open(0, 1), kFileNotInitialized);
  EXPECT_EQ(fs.Close(0), kFileNotInitialized);
  EXPECT_EQ(fs.GetEOF(0, n, false), kFileNotInitialized);
  EXPECT_EQ(fs.SetEOF(0, 0), kFileNotInitialized);
  EXPECT_EQ(fs.Read(0, n, &byte), kFileNotInitialized);
  EXPECT_EQ(fs.Write(0, n, &byte), kFileNotInitialized);

  EXPECT_EQ(fs.Initialize(512, 0xFFFF, 201, true), kFileOutOfRange);
  EXPECT_EQ(fs.Initialize(500, 16, 4, true), kFileOutOfRange);  // not a power of two
  // A refused Initialize holds no memory and leaves the object ready for a later valid call.
  EXPECT_FALSE(fs.initialized());
  EXPECT_EQ(allocator.blocksHeld(), 0u);

  // The first call formats even without clear: fresh memory holds no file system to keep.
  ASSERT_EQ(fs.Initialize(512, kSectors, kFiles, false), kOk);
  EXPECT_EQ(fs.FreeMem(), 525312u);  // more than 16 bits can hold
  EXPECT_EQ(fs.firstSector(200), CMemFile::kNoSector);
  // The count is 1 + 201 + 1026 = 1228 blocks, and Terminate must give back all of them.
  EXPECT_EQ(allocator.blocksHeld(), 1u + kFiles + kSectors);
  fs.Terminate();
  EXPECT_EQ(allocator.blocksHeld(), 0u);
  EXPECT_EQ(fs.Open(0, 1), kFileNotInitialized);
}

TEST_F(MemFileTest, SecondInitializeKeepsGeometryAndFormatsOnlyWhenAsked) {
  ASSERT_EQ(rewrite(3, pattern(1500, 1)), kOk);
  // The differing geometry is ignored and, without clear, the stored file survives.
  EXPECT_EQ(fs.Initialize(256, 10, 2, false), kFileInitializedTwice);
  EXPECT_EQ(fs.sectorSize(), kSectorSize);
  EXPECT_EQ(readAll(3), pattern(1500, 1));
  // The same error code comes back, yet with clear set the files are erased all the same.
  EXPECT_EQ(fs.Initialize(512, kSectors, kFiles, true), kFileInitializedTwice);
  // Starts at 1 so that the 0 expected below must have been written by GetEOF.
  uint32_t eof = 1;
  EXPECT_EQ(fs.GetEOF(3, eof, false), kOk);
  EXPECT_EQ(eof, 0u);
  EXPECT_EQ(fs.FreeMem(), 525312u);
}

TEST_F(MemFileTest, ErrorCodesInCheckOrder) {
  uint8_t buf[600] = {};
  uint32_t n = 10;
  // File index.
  EXPECT_EQ(fs.Open(kFiles, 1), kFileOutOfRange);
  EXPECT_EQ(fs.Close(kFiles), kFileOutOfRange);
  EXPECT_EQ(fs.GetEOF(kFiles, n, true), kFileOutOfRange);
  EXPECT_EQ(fs.SetEOF(kFiles, 0), kFileOutOfRange);
  EXPECT_EQ(fs.Read(kFiles, n, buf), kFileOutOfRange);
  EXPECT_EQ(fs.Write(kFiles, n, buf), kFileOutOfRange);
  // Open modes, and a file already open.
  for (uint8_t mode : {0, 3, 4, 255}) EXPECT_EQ(fs.Open(1, mode), kFileOutOfRange) << int(mode);
  ASSERT_EQ(fs.Open(1, CMemFile::kRead), kOk);
  EXPECT_EQ(fs.Open(1, CMemFile::kRead), kFileAlreadyOpened);
  EXPECT_EQ(fs.Open(1, CMemFile::kWrite), kFileAlreadyOpened);
  // Wrong direction.
  EXPECT_EQ(fs.Write(1, n, buf), kFileWrongPermission);
  // File 1 is empty, so this also shows that the mode is checked before the missing data.
  EXPECT_EQ(fs.SetEOF(1, 0), kFileWrongPermission);
  EXPECT_EQ(fs.Close(1), kOk);
  EXPECT_EQ(fs.Close(1), kOk);  // closing a closed file
  // Closed.
  EXPECT_EQ(fs.Read(1, n, buf), kFileClosed);
  EXPECT_EQ(fs.Write(1, n, buf), kFileClosed);
  EXPECT_EQ(fs.SetEOF(1, 0), kFileClosed);
  // Room is checked before the mode: a write too large is refused even on a closed file.
  n = 525312;
  EXPECT_EQ(fs.Write(1, n, buf), kFileNoRoom);
  EXPECT_EQ(n, 525312u);
  // Shortening.
  ASSERT_EQ(fs.Open(2, CMemFile::kWrite), kOk);
  EXPECT_EQ(fs.SetEOF(2, 0), kFileNoData);
  n = 600;
  ASSERT_EQ(fs.Write(2, n, buf), kOk);
  // SetEOF cannot lengthen a file, even though 601 bytes would fit in the two sectors already
  // held.
  EXPECT_EQ(fs.SetEOF(2, 601), kFileOutOfRange);
  EXPECT_EQ(fs.SetEOF(2, 600), kOk);
  ASSERT_EQ(fs.Open(3, CMemFile::kWrite), kOk);
  EXPECT_EQ(fs.Read(3, n, buf), kFileWrongPermission);
  expectConsistent();
}

TEST_F(MemFileTest, WritesTakeWholeSectorsLowestFirst) {
  ASSERT_EQ(rewrite(0, pattern(3 * 512, 1)), kOk);
  EXPECT_EQ(chain(0), (std::vector<uint16_t>{0, 1, 2}));  // no extra sector behind the last byte
  ASSERT_EQ(rewrite(1, pattern(10, 2)), kOk);
  ASSERT_EQ(rewrite(2, pattern(513, 3)), kOk);
  EXPECT_EQ(chain(1), (std::vector<uint16_t>{3}));
  EXPECT_EQ(chain(2), (std::vector<uint16_t>{4, 5}));
  // Freeing file 0 leaves a hole that the next file fills from its lowest sector on.
  ASSERT_EQ(rewrite(0, {}), kOk);
  ASSERT_EQ(rewrite(7, pattern(2000, 4)), kOk);
  // 2000 bytes need four sectors: the hole gives 0 to 2, and 6 is the lowest free one after files
  // 1 and 2.
  EXPECT_EQ(chain(7), (std::vector<uint16_t>{0, 1, 2, 6}));
  EXPECT_EQ(readAll(7), pattern(2000, 4));
  EXPECT_EQ(readAll(2), pattern(513, 3));
  uint32_t rounded = 0;
  (void)fs.GetEOF(2, rounded, true);
  EXPECT_EQ(rounded, 1024u);
  expectConsistent();
}

// After 512 bytes the position stands just past the only sector, so the second write has to link a
// new one before it can store anything.
TEST_F(MemFileTest, WriteAtTheEndOfAFullSectorAppendsFirst) {
  CMemFileOpen open(fs, 5, CMemFile::kWrite);
  const Bytes a = pattern(512, 1), b = pattern(10, 2);
  uint32_t n = 512;
  ASSERT_EQ(fs.Write(5, n, a.data()), kOk);
  EXPECT_EQ(chain(5).size(), 1u);
  n = 10;
  ASSERT_EQ(fs.Write(5, n, b.data()), kOk);
  EXPECT_EQ(chain(5), (std::vector<uint16_t>{0, 1}));
  uint32_t eof = 0;
  (void)fs.GetEOF(5, eof, false);
  EXPECT_EQ(eof, 522u);
}

TEST_F(MemFileTest, ZeroLengthWriteAppendsNothing) {
  CMemFileOpen open(fs, 4, CMemFile::kWrite);
  uint32_t n = 0;
  EXPECT_EQ(fs.Write(4, n, nullptr), kOk);
  EXPECT_EQ(fs.firstSector(4), CMemFile::kNoSector);
  EXPECT_EQ(fs.FreeMem(), 525312u);
}

TEST_F(MemFileTest, RoomMustExceedTheWriteRoundedTo512) {
  const Bytes all(525312, 0x5A);
  CMemFileOpen open(fs, 9, CMemFile::kWrite);
  // Even 524801 bytes round up to 1026 sectors, or 525312 bytes. That equals the free room, and
  // the room must be larger than the rounded size.
  for (uint32_t length : {525312u, 525311u, 524801u}) {
    uint32_t n = length;
    EXPECT_EQ(fs.Write(9, n, all.data()), kFileNoRoom) << length;
    EXPECT_EQ(fs.FreeMem(), 525312u);
  }
  uint32_t n = 524800;  // every sector but one
  EXPECT_EQ(fs.Write(9, n, all.data()), kOk);
  EXPECT_EQ(fs.FreeMem(), 512u);
  // One byte rounds up to 512, which is not less than the 512 bytes left, so the last sector stays
  // free.
  n = 1;
  EXPECT_EQ(fs.Write(9, n, all.data()), kFileNoRoom);
}

TEST_F(MemFileTest, ShorteningFreesTheSectorsBehindTheLastByte) {
  ASSERT_EQ(rewrite(1, pattern(1025, 9)), kOk);
  ASSERT_EQ(chain(1).size(), 3u);
  {
    // The inner scope closes the file before readAll opens it; otherwise that Open would return
    // kFileAlreadyOpened.
    CMemFileOpen open(fs, 1, CMemFile::kWrite);
    ASSERT_EQ(fs.SetEOF(1, 600), kOk);
  }
  EXPECT_EQ(chain(1), (std::vector<uint16_t>{0, 1}));
  EXPECT_EQ(fs.chainEntry(2), CMemFile::kFreeSector);
  EXPECT_EQ(readAll(1), pattern(600, 9));
  {
    CMemFileOpen open(fs, 1, CMemFile::kWrite);
    ASSERT_EQ(fs.SetEOF(1, 0), kOk);
  }
  EXPECT_EQ(fs.firstSector(1), CMemFile::kNoSector);
  EXPECT_EQ(fs.FreeMem(), 525312u);
}

TEST_F(MemFileTest, ReadsAndWritesPastTheChainAreRefused) {
  ASSERT_EQ(rewrite(2, pattern(700, 5)), kOk);
  Bytes out(2048, 0xEE);
  {
    CMemFileOpen open(fs, 2, CMemFile::kRead);
    uint32_t n = 1025;  // the chain holds 1,024 bytes
    EXPECT_EQ(fs.Read(2, n, out.data()), kFileOutOfRange);
    EXPECT_EQ(n, 1025u);
    // A refused read leaves the buffer, the length and the position alone, so the next read still
    // starts at byte 0.
    EXPECT_EQ(out, Bytes(2048, 0xEE));
    n = 300;
    ASSERT_EQ(fs.Read(2, n, out.data()), kOk);
    n = 400;
    ASSERT_EQ(fs.Read(2, n, out.data() + 300), kOk);  // from the position on
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 700), pattern(700, 5));
  }
  {
    CMemFileOpen open(fs, 3, CMemFile::kRead);
    uint32_t n = 1;
    EXPECT_EQ(fs.Read(3, n, out.data()), kFileOutOfRange);  // no sectors at all
  }
  // Shortening leaves the position behind the new chain: a write there is refused.
  {
    CMemFileOpen open(fs, 4, CMemFile::kWrite);
    const Bytes data = pattern(1500, 6);
    uint32_t n = 1500;
    ASSERT_EQ(fs.Write(4, n, data.data()), kOk);
    // 100 bytes keep one sector, while the position stays at 1500, in what was the third.
    ASSERT_EQ(fs.SetEOF(4, 100), kOk);
    n = 10;
    EXPECT_EQ(fs.Write(4, n, data.data()), kFileOutOfRange);
  }
  expectConsistent();
}

TEST_F(MemFileTest, OpenGuardClosesOnEveryWayOut) {
  auto refusedRewrite = [&](uint16_t file) {
    CMemFileOpen open(fs, file, CMemFile::kWrite);
    if (open.result() != kOk) return open.result();
    // Larger than the whole file system, so Write refuses before it reads from the one-byte
    // buffer.
    uint32_t n = 600000;
    const uint8_t byte = 0;
    return fs.Write(file, n, &byte);  // refused for room; the file must not stay open
  };
  EXPECT_EQ(refusedRewrite(8), kFileNoRoom);
  EXPECT_EQ(fs.Open(8, CMemFile::kWrite), kOk);
  EXPECT_EQ(fs.Close(8), kOk);
  {
    // Opened without a guard, so only the failing second guard could close it at the end of this
    // block.
    ASSERT_EQ(fs.Open(8, CMemFile::kRead), kOk);
    CMemFileOpen second(fs, 8, CMemFile::kRead);
    EXPECT_EQ(second.result(), kFileAlreadyOpened);
  }
  // A guard whose Open failed does not close the file that someone else holds open.
  EXPECT_EQ(fs.Open(8, CMemFile::kRead), kFileAlreadyOpened);
}

TEST_F(MemFileTest, RandomOperationsKeepTheFileSystemConsistent) {
  // The fixed seed makes each run repeat the same operations, so a reported op number can be
  // reproduced.
  std::mt19937 rng(4242);
  std::map<uint16_t, Bytes> model;
  int refused = 0;
  auto modelFreeSectors = [&] {
    size_t used = 0;
    for (const auto& [file, bytes] : model) used += (bytes.size() + kSectorSize - 1) / kSectorSize;
    return kSectors - used;
  };
  for (int op = 0; op < 10000; ++op) {
    const auto file = static_cast<uint16_t>(rng() % 24);
    switch (rng() % 4) {
      case 0:
      case 1: {  // rewrite in one to three pieces
        // About one rewrite in three may reach 99999 bytes, so that 24 files can outgrow the
        // 525312 bytes available.
        const size_t length = rng() % 3 == 0 ? rng() % 100000 : rng() % 3000;
        const Bytes data = pattern(length, static_cast<uint8_t>(rng()));
        CMemFileOpen open(fs, file, CMemFile::kWrite);
        ASSERT_EQ(open.result(), kOk);
        if (!model[file].empty()) {
          ASSERT_EQ(fs.SetEOF(file, 0), kOk);
        }
        model[file].clear();
        size_t done = 0;
        for (int piece = 0; piece < 3 && done < length; ++piece) {
          // The first two pieces may be empty or take everything; the third takes whatever is
          // left.
          const size_t part = piece == 2 ? length - done : rng() % (length - done + 1);
          uint32_t n = static_cast<uint32_t>(part);
          const size_t rounded = (part + 511) / 512 * 512;
          // Each piece is rounded up by itself, ignoring space left in the file's last sector.
          // With 3 sectors free, 1024 bytes fit, but 1025 round to 1536 and are refused.
          const bool fits = rounded < modelFreeSectors() * kSectorSize;
          ASSERT_EQ(fs.Write(file, n, data.data() + done), fits ? int{kOk} : int{kFileNoRoom});
          if (!fits) {
            ++refused;
            // Leaves the piece loop only. Pieces written earlier stay in both the file and the
            // model.
            break;
          }
          model[file].insert(model[file].end(), data.begin() + long(done),
                             data.begin() + long(done + part));
          done += part;
        }
        break;
      }
      case 2: {  // shorten
        if (model[file].empty()) break;
        // The range includes 0 and the current size, so emptying a file and keeping its length are
        // both covered.
        const auto length = static_cast<uint32_t>(rng() % (model[file].size() + 1));
        CMemFileOpen open(fs, file, CMemFile::kWrite);
        ASSERT_EQ(fs.SetEOF(file, length), kOk);
        model[file].resize(length);
        break;
      }
      case 3:  // read back
        ASSERT_EQ(readAll(file), model[file]) << "op " << op;
        break;
    }
    // A failed ASSERT only returns from expectConsistent, so this wrapper is what ends the test at
    // the first bad operation.
    ASSERT_NO_FATAL_FAILURE(expectConsistent()) << "op " << op;
  }
  ASSERT_NO_FATAL_FAILURE(expectConsistent());
  for (const auto& [file, bytes] : model) EXPECT_EQ(readAll(file), bytes) << "file " << file;
  // Guards the test itself: without a refusal, the full-storage path would not have been
  // exercised.
  EXPECT_GT(refused, 0);  // the file system filled up along the way
}
