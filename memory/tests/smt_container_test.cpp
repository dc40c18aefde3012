#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <memory/smt_decoder.h>
#include <memory/smt_encoder.h>

#include "formats/smt_record.h"

using namespace mem;

namespace {

using Bytes = std::vector<uint8_t>;

struct Record {
  uint16_t type;
  uint16_t index;
  Bytes payload;
  bool operator==(const Record&) const = default;
};

Bytes finish(CSmtDataEncoder& enc) {
  uint32_t size = 0;
  const uint8_t* p = enc.End(size);
  return p ? Bytes(p, p + size) : Bytes{};
}

// Reads every record. A payload that does not lie inside the buffer fails the test and ends the
// reading before anything is read from it. damaged: whether the reading ended at damage.
std::vector<Record> readAll(const Bytes& file, bool* started = nullptr, bool* damaged = nullptr) {
  CSmtDataDecoder dec;
  std::vector<Record> out;
  const bool ok = dec.Start(smt::kModuleFileId, file.data(), static_cast<uint32_t>(file.size()), 0);
  if (started) *started = ok;
  if (!ok) return out;
  uint16_t type = 0, index = 0;
  uint32_t length = 0;
  const auto begin = reinterpret_cast<uintptr_t>(file.data());
  while (const uint8_t* p = dec.GetData(type, index, length)) {
    const auto at = reinterpret_cast<uintptr_t>(p);
    if (at < begin || at - begin > file.size() || length > file.size() - (at - begin)) {
      ADD_FAILURE() << "record " << out.size() << " of " << length << " bytes at offset "
                    << static_cast<intptr_t>(at - begin) << " outside a buffer of " << file.size();
      break;
    }
    out.push_back({type, index, Bytes(p, p + length)});
    if (out.size() > 100000) break;
  }
  if (damaged) *damaged = dec.Damaged();
  return out;
}

// Where each record's stored payload (padded to even) ends in the file.
std::vector<size_t> recordEnds(const Bytes& file) {
  CSmtDataDecoder dec;
  std::vector<size_t> ends;
  if (!dec.Start(smt::kModuleFileId, file.data(), static_cast<uint32_t>(file.size()), 0)) {
    return ends;
  }
  uint16_t type = 0, index = 0;
  uint32_t length = 0;
  while (const uint8_t* p = dec.GetData(type, index, length))
    ends.push_back(static_cast<size_t>(p - file.data()) + length + (length & 1));
  return ends;
}

// A container of three sub-files: two scene records, a channel record and the setup memory.
Bytes sessionFile() {
  CSmtDataEncoder enc;
  enc.Start(768, 0);
  enc.SetData(16, 3, "scene", 5);
  enc.SetData(16, 256, "current", 7);
  enc.SetData(53, 9, "ch", 2);
  enc.SetData(80, 0, "setup!", 6);
  return finish(enc);
}

Bytes hex(const std::string& text) {
  Bytes out;
  for (size_t i = 0; i + 1 < text.size();) {
    if (text[i] == ' ' || text[i] == '/') {
      ++i;
      continue;
    }
    out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return out;
}

}  // namespace

TEST(SmtContainer, ChannelLibraryFileMatchesTheFormatByteForByte) {
  const Bytes expected =
      hex("01 00 00 00 00 00 00 08 / 01 00 35 00 00 01 03 00 / 02 00 00 00 00 00 00 08 / "
          "00 05 00 00 00 00 00 20 / 03 01 00 00 00 00 00 04 / 61 62 63 00");
  CSmtDataEncoder enc;
  ASSERT_TRUE(enc.Start(768, 53));
  EXPECT_EQ(enc.SetData(53, 5, "abc", 3), 3u);
  const Bytes file = finish(enc);
  EXPECT_EQ(file, expected);

  EXPECT_EQ(readAll(expected), (std::vector<Record>{{53, 5, {'a', 'b', 'c'}}}));
}

TEST(SmtContainer, EmptyFileIs24BytesAndReadsNothing) {
  CSmtDataEncoder enc;
  ASSERT_TRUE(enc.Start(768, 49));
  const Bytes file = finish(enc);
  EXPECT_EQ(file, hex("01 00 00 00 00 00 00 08 01 00 31 00 00 00 03 00 02 00 00 00 00 00 00 00"));
  bool started = false;
  EXPECT_TRUE(readAll(file, &started).empty());
  EXPECT_TRUE(started);

  // A container without sub-files is read as a file without data.
  ASSERT_TRUE(enc.Start(768, 0));
  const Bytes container = finish(enc);
  EXPECT_EQ(container.size(), 24u);
  EXPECT_TRUE(readAll(container, &started).empty());
  EXPECT_TRUE(started);
}

TEST(SmtContainer, EvenPayloadHasNoPadByte) {
  CSmtDataEncoder enc;
  ASSERT_TRUE(enc.Start(768, 50));
  ASSERT_EQ(enc.SetData(50, 1, "abcd", 4), 4u);
  const Bytes file = finish(enc);
  ASSERT_EQ(file.size(), 24u + 8u + 8u + 4u);
  EXPECT_EQ(file[32], 3);
  EXPECT_EQ(file[33], 0);  // flags
  EXPECT_EQ(file[39], 4);  // length
}

TEST(SmtContainer, IndexCodingPerDataType) {
  struct Case {
    uint8_t type;
    uint16_t index;
    bool accepted;
    uint16_t stored;
    uint16_t readBack;
  };
  const Case cases[] = {
      {16, 0, true, 0, 0},    {16, 255, true, 255, 255},    {16, 256, true, 0xFFFE, 256},
      {16, 257, false, 0, 0}, {32, 256, true, 0xFFFE, 256}, {55, 256, true, 0xFFFE, 256},
      {58, 12, true, 12, 12}, {49, 255, true, 255, 255},    {49, 256, false, 0, 0},
      {54, 3, true, 3, 3},    {65, 0, true, 1, 0},          {66, 9, true, 10, 9},
      {68, 0, true, 1, 0},    {67, 300, true, 300, 300},    {240, 7, true, 7, 7},
      {80, 5, true, 0, 256},  {96, 0, true, 0, 256},        {112, 256, true, 0, 256},
      {1, 0, false, 0, 0},    {0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " index " + std::to_string(c.index));
    CSmtDataEncoder enc;
    const bool opened = enc.Start(768, c.type == 0 || c.type == 1 ? 16 : c.type);
    ASSERT_TRUE(opened);
    EXPECT_EQ(enc.SetData(c.type, c.index, "xy", 2), c.accepted ? 2u : 0u);
    const Bytes file = finish(enc);
    if (!c.accepted) {
      EXPECT_EQ(file.size(), 24u);
      continue;
    }
    ASSERT_EQ(file.size(), 24u + 8u + 10u);
    EXPECT_EQ(file[24] << 8 | file[25], c.stored);
    const auto records = readAll(file);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].index, c.readBack);
  }
}

TEST(SmtContainer, StartRefusesUnknownTypesAndSetDataOtherTypes) {
  CSmtDataEncoder enc;
  EXPECT_FALSE(enc.Start(768, 17));
  EXPECT_EQ(enc.SetData(16, 0, "a", 1), 0u);
  uint32_t size = 99;
  EXPECT_EQ(enc.End(size), nullptr);
  EXPECT_EQ(size, 0u);

  ASSERT_TRUE(enc.Start(768, 53));
  EXPECT_EQ(enc.SetData(49, 0, "a", 1), 0u);  // another type's record
  EXPECT_EQ(enc.SetData(0, 0, "a", 1), 0u);
  EXPECT_EQ(enc.SetData(53, 0, nullptr, 4), 0u);
  EXPECT_EQ(finish(enc).size(), 24u);
}

TEST(SmtContainer, ContainerOpensASubFilePerRunOfOneType) {
  CSmtDataEncoder enc;
  ASSERT_TRUE(enc.Start(768, 0));
  ASSERT_EQ(enc.SetData(16, 1, "s1", 2), 2u);
  ASSERT_EQ(enc.SetData(16, 256, "cur", 3), 3u);
  ASSERT_EQ(enc.SetData(49, 7, "eq", 2), 2u);
  ASSERT_EQ(enc.SetData(16, 2, "s2", 2), 2u);
  const Bytes file = finish(enc);

  // 24 + 3 entries, then sub-files of 24 + 8n + records.
  const size_t sub1 = 24 + 16 + 10 + 12, sub2 = 24 + 8 + 10, sub3 = 24 + 8 + 10;
  ASSERT_EQ(file.size(), 24 + 24 + sub1 + sub2 + sub3);
  EXPECT_EQ(file[10], 0);     // container data type
  EXPECT_EQ(file[11], 0x80);  // container flag
  EXPECT_EQ(file[13], 3);     // three sub-files
  const uint16_t numbers[] = {16, 49, 16};
  const uint32_t offsets[] = {48, static_cast<uint32_t>(48 + sub1),
                              static_cast<uint32_t>(48 + sub1 + sub2)};
  for (int i = 0; i < 3; ++i) {
    const uint8_t* e = file.data() + 24 + 8 * i;
    EXPECT_EQ(e[0] << 8 | e[1], numbers[i]);
    EXPECT_EQ(uint32_t(e[4] << 24 | e[5] << 16 | e[6] << 8 | e[7]), offsets[i]);
    EXPECT_EQ(file[offsets[i] + 14] << 8 | file[offsets[i] + 15], 768);  // the container's id
  }
  // Entry offsets are absolute, also inside the nested files.
  const uint8_t* inner = file.data() + 48 + 24 + 8;
  EXPECT_EQ(uint32_t(inner[4] << 24 | inner[5] << 16 | inner[6] << 8 | inner[7]),
            48u + 24 + 16 + 10);

  EXPECT_EQ(readAll(file), (std::vector<Record>{{16, 1, {'s', '1'}},
                                                {16, 256, {'c', 'u', 'r'}},
                                                {49, 7, {'e', 'q'}},
                                                {16, 2, {'s', '2'}}}));
}

// Each header and body field that the reader checks, changed alone in a plain file and in a
// container: refused by Start, or read without the record it spoils.
TEST(SmtContainer, ReaderChecksHeadersVersionAndContainerFlag) {
  CSmtDataEncoder enc;
  ASSERT_TRUE(enc.Start(768, 53));
  enc.SetData(53, 5, "abc", 3);
  const Bytes plain = finish(enc);
  ASSERT_TRUE(enc.Start(768, 0));
  enc.SetData(53, 5, "abc", 3);
  const Bytes container = finish(enc);
  struct Case {
    const char* what;
    const Bytes& file;
    size_t at;
    uint8_t high, low;
    bool accepted;
    size_t records;
  };
  const Case cases[] = {
      {"version 0x0101", plain, 8, 0x01, 0x01, false, 0},
      {"version 0x0000", plain, 8, 0x00, 0x00, true, 1},
      {"version 0x0100", plain, 8, 0x01, 0x00, true, 1},
      {"a plain file with the container flag", plain, 10, 0x35, 0x80, false, 0},
      {"not a file record", plain, 0, 0x02, 0x00, false, 0},
      {"a file record of 9 bytes", plain, 6, 0x00, 0x09, false, 0},
      {"a data record where the table belongs", plain, 16, 0x03, 0x00, false, 0},
      {"a file record where the data record belongs", plain, 32, 0x01, 0x01, true, 0},
      {"a container without the container flag", container, 10, 0x00, 0x00, false, 0},
      {"a container whose sub-file has the flag", container, 32 + 10, 0x35, 0x80, false, 0},
  };
  for (const Case& c : cases) {
    Bytes file = c.file;
    file[c.at] = c.high;
    file[c.at + 1] = c.low;
    bool started = false;
    EXPECT_EQ(readAll(file, &started).size(), c.records) << c.what;
    EXPECT_EQ(started, c.accepted) << c.what;
  }
  CSmtDataDecoder dec;
  EXPECT_FALSE(dec.Start(768, plain.data(), static_cast<uint32_t>(plain.size()), 8));
}

TEST(SmtContainer, ContainerThatNamesItselfIsRefused) {
  // A container whose only entry points back at offset 0, and one whose entry names a nested
  // container: both would nest without end if followed.
  Bytes file = {0x01, 0, 0, 0, 0, 0, 0, 8, 0x01, 0x00, 0x00, 0x80, 0x00, 0x01, 0x03, 0x00,
                0x02, 0, 0, 0, 0, 0, 0, 8, 0x00, 0x10, 0,    0,    0,    0,    0,    0};
  bool started = true;
  EXPECT_TRUE(readAll(file, &started).empty());
  EXPECT_FALSE(started);

  CSmtDataEncoder enc;
  ASSERT_TRUE(enc.Start(768, 0));
  enc.SetData(16, 1, "s1", 2);
  enc.SetData(49, 2, "e", 1);
  Bytes two = finish(enc);
  // Let the second entry point back at the container itself: the first sub-file still reads,
  // and the walk ends as damaged.
  two[24 + 8 + 4] = two[24 + 8 + 5] = two[24 + 8 + 6] = two[24 + 8 + 7] = 0;
  bool damaged = false;
  EXPECT_EQ(readAll(two, nullptr, &damaged), (std::vector<Record>{{16, 1, {'s', '1'}}}));
  EXPECT_TRUE(damaged);
}

TEST(SmtContainer, RandomTreesRoundTrip) {
  const uint8_t types[] = {16, 32, 49, 50, 51, 52, 53, 54, 55,  56,
                           57, 58, 65, 66, 67, 68, 80, 96, 112, 240};
  std::mt19937 rng(20240611);
  for (int tree = 0; tree < 1000; ++tree) {
    const bool container = rng() % 2 == 0;
    const uint8_t fileType = container ? 0 : types[rng() % std::size(types)];
    CSmtDataEncoder enc;
    ASSERT_TRUE(enc.Start(768, fileType));
    std::vector<Record> expected;
    const int records = static_cast<int>(rng() % 24);
    uint8_t runType = types[rng() % std::size(types)];
    for (int r = 0; r < records; ++r) {
      if (container && rng() % 3 == 0) runType = types[rng() % std::size(types)];
      const uint8_t type = container ? runType : fileType;
      uint16_t index = static_cast<uint16_t>(rng() % 257);
      if (type >= 49 && type <= 54) index %= 256;
      if (type == 67 || type == 240 || (type >= 65 && type <= 68))
        index = static_cast<uint16_t>(rng());
      Bytes payload(rng() % 41);
      for (auto& b : payload) b = static_cast<uint8_t>(rng());
      ASSERT_EQ(enc.SetData(type, index, payload.data(), static_cast<uint32_t>(payload.size())),
                payload.size());
      const bool single = type == 80 || type == 96 || type == 112;
      expected.push_back({type, single ? uint16_t{256} : index, payload});
    }
    const Bytes file = finish(enc);
    ASSERT_EQ(readAll(file), expected) << "tree " << tree;
  }
}

// A cut file starts only when it holds its file records and sub-record tables up to the first
// record's (a container's and its first sub-file's), and then reads exactly the records it holds
// whole. The copies are of the exact size, so that the sanitizer sees any read past the end.
TEST(SmtContainer, TruncatedFilesReadTheRecordsTheyHoldWhole) {
  const Bytes container = sessionFile();
  CSmtDataEncoder enc;
  ASSERT_TRUE(enc.Start(768, 53));
  enc.SetData(53, 1, "eq", 2);
  enc.SetData(53, 2, "dyn", 3);
  enc.SetData(53, 7, "route", 5);
  const Bytes library = finish(enc);

  struct File {
    const char* what;
    const Bytes& bytes;
    size_t tablesEnd;
  };
  // The container's table of three sub-files ends at 48, its first sub-file's table of two
  // records at 48 + 24 + 16; the library file's table of three records at 24 + 24.
  const File files[] = {{"container", container, 88}, {"library file", library, 48}};
  for (const File& f : files) {
    const auto all = readAll(f.bytes);
    const auto ends = recordEnds(f.bytes);
    ASSERT_EQ(ends.size(), all.size()) << f.what;
    ASSERT_EQ(ends.size(), 3u + (&f.bytes == &container)) << f.what;
    for (size_t n = 0; n < f.bytes.size(); ++n) {
      SCOPED_TRACE(testing::Message() << f.what << " cut to " << n);
      const Bytes cut(f.bytes.begin(), f.bytes.begin() + static_cast<long>(n));
      bool started = false, damaged = false;
      const auto records = readAll(cut, &started, &damaged);
      EXPECT_EQ(started, n >= f.tablesEnd);
      const auto whole = static_cast<size_t>(
          std::count_if(ends.begin(), ends.end(), [&](size_t end) { return end <= n; }));
      ASSERT_EQ(records.size(), n >= f.tablesEnd ? whole : 0u);
      for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i], all[i]);
      // What a cut took away is reported: the walk ends at damage, never as if at the end.
      EXPECT_EQ(damaged, started);
    }
    bool damaged = true;
    readAll(f.bytes, nullptr, &damaged);
    EXPECT_FALSE(damaged) << f.what << " whole";
  }
}

// Every single-byte corruption (each byte set to each other value) is refused by Start or reads
// records that lie inside the buffer.
TEST(SmtContainer, CorruptedFilesStayInsideTheBuffer) {
  const Bytes good = sessionFile();
  ASSERT_EQ(readAll(good).size(), 4u);
  for (size_t at = 0; at < good.size(); ++at) {
    for (int value = 0; value < 256; ++value) {
      if (value == good[at]) continue;
      Bytes bad = good;
      bad[at] = static_cast<uint8_t>(value);
      SCOPED_TRACE(testing::Message() << "byte " << at << " set to " << value);
      readAll(bad);
    }
  }
}

// A container entry numbered 0 names no data type: as the first entry it refuses the file, later
// it ends the data.
TEST(SmtContainer, ContainerEntryNumberedZeroEndsTheData) {
  CSmtDataEncoder enc;
  ASSERT_TRUE(enc.Start(768, 0));
  enc.SetData(16, 1, "s1", 2);
  enc.SetData(49, 2, "e", 1);
  const Bytes good = finish(enc);
  ASSERT_EQ(readAll(good).size(), 2u);
  for (size_t entry : {0u, 1u}) {
    Bytes file = good;
    file[24 + 8 * entry] = file[24 + 8 * entry + 1] = 0;
    bool started = false, damaged = false;
    const auto records = readAll(file, &started, &damaged);
    EXPECT_EQ(started, entry == 1) << entry;
    const std::vector<Record> firstOnly = {{16, 1, {'s', '1'}}};
    EXPECT_EQ(records, entry == 1 ? firstOnly : std::vector<Record>{}) << entry;
    EXPECT_EQ(damaged, entry == 1) << entry << ": the walk says it ended at damage";
  }
}

TEST(SmtContainer, NewStartDiscardsThePreviousTree) {
  CSmtDataEncoder enc;
  ASSERT_TRUE(enc.Start(768, 53));
  enc.SetData(53, 1, "abc", 3);
  uint32_t size = 0;
  const uint8_t* first = enc.End(size);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(size, 44u);
  EXPECT_EQ(enc.End(size), first);            // asked again: the same buffer
  EXPECT_EQ(enc.SetData(53, 2, "x", 1), 0u);  // the file was closed by End
  ASSERT_TRUE(enc.Start(768, 49));
  EXPECT_EQ(finish(enc).size(), 24u);
}
