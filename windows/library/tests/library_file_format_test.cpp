// The library file of the document's current category, byte for byte, and what a file brings
// into the document when it is read: every category round trips, numbers outside a category and
// records that are not whole records of it are skipped, a later record of the same number wins,
// and a file that is not a library file of the category, or brings nothing usable, is refused
// and changes nothing.
#include "disk/library_categories.h"
#include "disk/library_disk_data.h"
#include "disk/record_rules.h"

#include "library_records.h"

#include <memory/automix_library.h>
#include <memory/smt_encoder.h>

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using librarytest::Bytes;
using librarytest::records;
using librarytest::titleOf;
using Refusal = LibraryDiskReadResult::Refusal;

// Uses EXPECT rather than ASSERT because a gtest ASSERT can only return from a void function.
// After a failed write the helper still returns whatever bytes reached the buffer.
Bytes written(const LibraryDiskData& document) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream stream(&buffer);
  EXPECT_TRUE(document.WriteCurrentDisk(stream));
  return Bytes(bytes.begin(), bytes.end());
}

// The file is copied into a QByteArray that outlives the buffer and the stream, so the caller's
// bytes stay as they were and can be read again or compared afterwards.
LibraryDiskReadResult readInto(LibraryDiskData& document, const Bytes& file) {
  QByteArray bytes(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QDataStream stream(&buffer);
  return document.ReadCurrentDisk(stream);
}

// What the document says of the file without taking it.
LibraryDiskReadResult checkOf(const LibraryDiskData& document, const Bytes& file) {
  QByteArray bytes(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QDataStream stream(&buffer);
  return document.CheckCurrentDisk(stream);
}

// A container of one data type with records of the given numbers and bytes, in that order.
struct Record {
  // The number as it stands in the file, not an entry index: with gates, number 5 is entry 0.
  uint16_t number;
  Bytes bytes;
};
// Numbers go in as given, so a test can build files with repeated numbers or numbers outside the
// category. Each SetData must report the full size of its record, or the file would not hold what
// the test thinks it does.
Bytes container(uint8_t type, const std::vector<Record>& list) {
  mem::CSmtDataEncoder encoder;
  EXPECT_TRUE(encoder.Start(librarywindow::kLibraryFileId, type));
  for (const Record& r : list)
    EXPECT_EQ(encoder.SetData(type, r.number, r.bytes.data(), uint32_t(r.bytes.size())),
              r.bytes.size());
  uint32_t size = 0;
  // End sets size and hands back a pointer; the bytes are copied out while the encoder still
  // exists.
  const uint8_t* out = encoder.End(size);
  return Bytes(out, out + size);
}

// Every entry of the current category as bytes (empty for an empty entry).
std::vector<Bytes> entriesOf(const LibraryDiskData& document) {
  std::vector<Bytes> out;
  for (int i = 0; i < document.getItemCount(); ++i) {
    const LibItemData* item = document.getItem(i);
    // An empty entry keeps its place as an empty Bytes, so position i in the result is entry i and
    // two documents can be compared entry by entry.
    out.push_back(item->isValid() ? Bytes(item->data(), item->data() + item->size()) : Bytes{});
  }
  return out;
}

// Reads high byte first: 00 00 00 28 gives 40. Each shifted byte is widened to uint32_t
// beforehand, since a byte of 0x80 or more shifted by 24 as a plain int would run into the sign
// bit. The caller must make sure that four bytes exist at this offset.
uint32_t be32(const Bytes& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
// The shift runs in int and the result is cut back to 16 bits: 00 C8 gives 200. Two bytes must
// exist at this offset.
uint16_t be16(const Bytes& b, size_t at) {
  return uint16_t(b[at] << 8 | b[at + 1]);
}

TEST(LibraryFile, ACategoryWithoutEntriesWritesTheEmptyContainerOfItsType) {
  LibraryDiskData document;
  document.setCurrentDisk(4);                                               // EQ
  // The file is 24 bytes in three groups of eight. Byte 10 holds the data type, bytes 12 and 13
  // the record count, and bytes 20 to 23 the length of the table, here zero.
  const Bytes expected = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08,   // file record
                          0x01, 0x00, 0x31, 0x00, 0x00, 0x00, 0x03, 0x00,   // body: 0 records
                          0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};  // empty table
  EXPECT_EQ(written(document), expected);
  // Each category's files carry its own data type in the body's head.
  const std::pair<int, uint8_t> types[] = {{0, 0x10}, {1, 0x35}, {2, 0x32}, {3, 0x33},
                                           {4, 0x31}, {6, 0x34}, {7, 0x37}, {8, 0x38}};
  for (const auto& [kind, type] : types) {
    LibraryDiskData empty;
    empty.setCurrentDisk(kind);
    const Bytes file = written(empty);
    // Stops the test before file[10] would read past the end of a file that is too short.
    ASSERT_GT(file.size(), 10u) << kind;
    EXPECT_EQ(file[10], type) << "kind " << kind;
  }
}

TEST(LibraryFile, OneRecordIsTheEntryVerbatimUnderItsNumber) {
  LibraryDiskData document;
  document.setCurrentDisk(1);  // channel: entry 3 is record 5
  // Three arbitrary bytes are enough here, because setItemData takes them and the writer stores
  // them without judging their content. The odd length also brings out the padding.
  ASSERT_TRUE(document.setItemData(3, "abc", 3));
  // The table length at byte 20 is 8, for one table entry. That entry names record 5 and offset
  // 0x20, which is 32 = 24 + 8. The record's own head starts there and gives the length 4: the
  // three bytes of "abc" and one zero that makes the length even.
  const Bytes expected = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x01, 0x00, 0x35,
                          0x00, 0x00, 0x01, 0x03, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                          0x00, 0x08, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x03,
                          0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x61, 0x62, 0x63, 0x00};
  EXPECT_EQ(written(document), expected);
}

TEST(LibraryFile, RecordsAreNumberedFromTheReadOnlyCountInEntryOrder) {
  LibraryDiskData document;
  document.setCurrentDisk(4);
  const Bytes first = records().record(4, "First"), last = records().record(4, "Last");
  // The last entry is set before the first, so the file can only come out in the expected order if
  // the writer goes by entry and not by the order of the calls.
  ASSERT_TRUE(document.setItemData(159, last.data(), uint32_t(last.size())));
  ASSERT_TRUE(document.setItemData(0, first.data(), uint32_t(first.size())));
  const Bytes file = written(document);
  // Record data is padded to an even length, so 3 bytes take 4 and 4 bytes stay 4.
  const size_t padded = first.size() + first.size() % 2;
  // 24 bytes of heads, 8 table bytes for each record, then both records with an 8-byte head each.
  // One padded size serves for both, which relies on the two EQ records being equally long.
  ASSERT_EQ(file.size(), 24 + 2 * 8 + 2 * (8 + padded));
  EXPECT_EQ(be16(file, 12), 2) << "record count";
  EXPECT_EQ(be32(file, 20), 16u) << "table length";
  // 0x29 is 41, the number of entry 0.
  EXPECT_EQ(be16(file, 24), 0x0029);
  // Offsets count from the start of the file: 24 bytes of heads and 16 of table make 40.
  EXPECT_EQ(be32(file, 28), 40u) << "the first record follows the table";
  // 0xC8 is 200, which is entry 159 plus 41.
  EXPECT_EQ(be16(file, 32), 0x00C8);
  EXPECT_EQ(be32(file, 36), 40u + 8 + padded);
  EXPECT_EQ(file[40], 3) << "a data record";
  // The stored length includes the padding byte, so a reader cannot tell from it that an entry had
  // an odd length.
  EXPECT_EQ(be32(file, 44), padded);
  // The data begins at 48, after the record's 8-byte head at 40. Only the unpadded length is
  // compared.
  EXPECT_EQ(Bytes(file.begin() + 48, file.begin() + 48 + long(first.size())), first);
}

TEST(LibraryFile, EveryCategoryRoundTrips) {
  for (const librarywindow::TLibraryCategory& c : librarywindow::kLibraryCategories) {
    if (c.entries == 0) continue;
    LibraryDiskData document;
    document.setCurrentDisk(c.id);
    // The first, a middle and the last entry, so an error at either end of the numbering shows up.
    // For 160 entries these are 0, 80 and 159. The count of 3 expected below needs the three to be
    // different.
    for (int i : {0, c.entries / 2, c.entries - 1}) {
      const Bytes r = records().record(c.id, "Entry " + std::to_string(i));
      ASSERT_TRUE(document.setItemData(i, r.data(), uint32_t(r.size()))) << c.id;
    }
    const Bytes file = written(document);

    LibraryDiskData loaded;
    loaded.setCurrentDisk(c.id);
    // The check runs before the read on the same empty document, so an entry it had filled would
    // show in the isValidItem test below.
    const LibraryDiskReadResult check = checkOf(loaded, file);
    EXPECT_TRUE(check.accepted()) << c.id;
    EXPECT_EQ(check.loaded, 3) << c.id;
    EXPECT_FALSE(loaded.isValidItem(0)) << c.id << ": a check changes nothing";
    const LibraryDiskReadResult result = readInto(loaded, file);
    EXPECT_TRUE(result.accepted()) << c.id;
    EXPECT_EQ(result.loaded, 3) << c.id;
    EXPECT_EQ(result.skipped, 0) << c.id;
    EXPECT_EQ(entriesOf(loaded), entriesOf(document)) << c.id;
    // Writing the loaded document again must give the same bytes, which also covers the numbers,
    // offsets and padding that comparing entries does not see.
    EXPECT_EQ(written(loaded), file) << c.id;
  }
}

// One rule of reading: a file made of records, and what each entry holds afterwards.
TEST(LibraryFile, ReadingTakesTheRecordsOfTheCategoryAndSkipsTheRest) {
  const Bytes a = records().record(2, "A"), b = records().record(2, "B"),
              c = records().record(2, "C");
  Bytes shortRecord = a;
  shortRecord.resize(a.size() - 2);
  Bytes badChecksum = a;
  // One flipped bit leaves the length as it was, so the size cannot be the reason for skipping
  // this record.
  badChecksum.back() ^= 1;
  const Bytes sceneRecord = records().record(0, "Scene");
  struct Case {
    const char* what;
    std::vector<Record> file;
    // Counts the records taken, not the entries filled: when number 6 comes twice, loaded is 2
    // although one entry holds the result.
    int loaded;
    int skipped;
    std::vector<std::pair<int, std::string>> titles;  // entry → title; others stay empty
  };
  // The entry is the number minus 5. Number 128 therefore lands in entry 123, the last gate, while
  // 129 is one past the end and 4 is one before the start. Most cases pair a bad record with a
  // good one, to show that skipping does not stop the reading.
  const Case cases[] = {
      {"numbers below the read-only count", {{1, a}, {4, b}, {5, c}}, 1, 2, {{0, "C"}}},
      {"numbers beyond the category", {{128, a}, {129, b}}, 1, 1, {{123, "A"}}},
      {"a later record of the same number wins", {{6, a}, {6, b}}, 2, 0, {{1, "B"}}},
      {"a record cut short", {{5, shortRecord}, {6, b}}, 1, 1, {{1, "B"}}},
      {"a record with a bad checksum", {{5, badChecksum}, {7, c}}, 1, 1, {{2, "C"}}},
      {"a record of another library", {{5, sceneRecord}, {8, a}}, 1, 1, {{3, "A"}}},
  };
  for (const Case& k : cases) {
    LibraryDiskData document;
    document.setCurrentDisk(2);  // gate: entry 0 is record 5
    const LibraryDiskReadResult result = readInto(document, container(0x32, k.file));
    EXPECT_TRUE(result.accepted()) << k.what;
    EXPECT_EQ(result.loaded, k.loaded) << k.what;
    EXPECT_EQ(result.skipped, k.skipped) << k.what;
    // One string for each entry of the category, so a record that lands in an entry not listed in
    // the case also fails the comparison.
    std::vector<std::string> expected(size_t(document.getItemCount())), got;
    for (const auto& [entry, title] : k.titles) expected[size_t(entry)] = title;
    for (const Bytes& e : entriesOf(document)) {
      std::string t = e.empty() ? "" : titleOf(e);
      // Cuts the trailing blanks. For an empty or all-blank title find_last_not_of gives npos, and
      // npos + 1 wraps to 0, so the whole string is erased.
      t.erase(t.find_last_not_of(' ') + 1);
      got.push_back(t);
    }
    EXPECT_EQ(got, expected) << k.what;
  }
}

TEST(LibraryFile, AFileThatBringsNothingUsableIsRefusedAndChangesNothing) {
  const Bytes gate = records().record(2, "Gate");
  const Bytes good = container(0x32, {{5, gate}, {6, gate}});
  Bytes truncated = good;
  // With two records the heads and the table take 40 bytes and the first record's head 8 more, so
  // 10 bytes of its data remain and no record is whole.
  truncated.resize(48 + 10);  // into the first record
  Bytes newer = good;
  newer[9] = 0x01;  // version 0x0101
  const char text[] = "not a library file at all";
  struct Case {
    const char* what;
    Bytes file;
    Refusal refusal;
  };
  const Case cases[] = {
      {"no bytes", {}, Refusal::kUnreadable},
      {"foreign bytes", Bytes(text, text + sizeof text), Refusal::kNotALibraryFile},
      {"a newer container version", newer, Refusal::kNotALibraryFile},
      {"a console file (a container of sub-files)",
       [] {
         // The record inside is a good gate under a good number. Only the type 0 given to Start
         // differs from a gate library file, so the refusal must come from the container's head.
         mem::CSmtDataEncoder e;
         e.Start(librarywindow::kLibraryFileId, 0);
         const Bytes g = records().record(2, "Gate");
         e.SetData(0x32, 5, g.data(), uint32_t(g.size()));
         uint32_t n = 0;
         const uint8_t* out = e.End(n);
         return Bytes(out, out + n);
       }(),
       Refusal::kNotALibraryFile},
      {"a file of another category", container(0x35, {{5, records().record(1, "Ch")}}),
       Refusal::kOtherCategory},
      {"an empty file of another category", container(0x10, {}), Refusal::kOtherCategory},
      {"only records outside the category", container(0x32, {{1, gate}, {200, gate}}),
       Refusal::kNothingUsable},
      {"only damaged records", container(0x32, {{5, Bytes(30, 7)}}), Refusal::kNothingUsable},
      {"cut short before its first record ends", truncated, Refusal::kNothingUsable},
  };
  const Bytes kept = records().record(2, "Kept");
  for (const Case& c : cases) {
    LibraryDiskData document;
    document.setCurrentDisk(2);
    // Entry 10 is filled beforehand, so a refused read that cleared the category would be noticed
    // as well as one that added something.
    ASSERT_TRUE(document.setItemData(10, kept.data(), uint32_t(kept.size())));
    const std::vector<Bytes> before = entriesOf(document);
    // The check must give the same reason as the read. The snapshot was taken before both, so the
    // comparison at the end covers changes made by either.
    EXPECT_EQ(checkOf(document, c.file).refusal, c.refusal) << c.what;
    const LibraryDiskReadResult result = readInto(document, c.file);
    EXPECT_FALSE(result.accepted()) << c.what;
    EXPECT_EQ(result.refusal, c.refusal) << c.what;
    EXPECT_EQ(result.loaded, 0) << c.what;
    EXPECT_EQ(entriesOf(document), before) << c.what;
  }
}

TEST(LibraryFile, AFileCutShortKeepsTheRecordsBeforeTheCutAndSaysSo) {
  const Bytes a = records().record(2, "A"), b = records().record(2, "B");
  Bytes file = container(0x32, {{5, a}, {6, b}});
  // Four bytes off the end reach only the second record, so number 5 is still whole and lands in
  // entry 0, while number 6 is lost. One whole record is enough for the file to be accepted, with
  // damaged set.
  file.resize(file.size() - 4);
  LibraryDiskData document;
  document.setCurrentDisk(2);
  const LibraryDiskReadResult result = readInto(document, file);
  EXPECT_TRUE(result.accepted());
  EXPECT_TRUE(result.damaged);
  EXPECT_EQ(result.loaded, 1);
  EXPECT_TRUE(document.isValidItem(0));
  EXPECT_FALSE(document.isValidItem(1));
}

TEST(LibraryFile, AnEmptyLibraryFileOfTheCategoryIsTakenAndEntriesKeepTheirContent) {
  const Bytes kept = records().record(4, "Kept");
  LibraryDiskData document;
  document.setCurrentDisk(4);
  ASSERT_TRUE(document.setItemData(7, kept.data(), uint32_t(kept.size())));
  // A container with no records is accepted with loaded at 0, unlike one that has records of which
  // none can be used, which is refused as kNothingUsable.
  const LibraryDiskReadResult result = readInto(document, container(0x31, {}));
  EXPECT_TRUE(result.accepted());
  EXPECT_EQ(result.loaded, 0);
  EXPECT_FALSE(result.damaged);
  EXPECT_TRUE(document.isValidItem(7));
}

// A pipe-like device that hands out its bytes a few at a time, and a file of any size.
class PipeDevice : public QIODevice {
 public:
  explicit PipeDevice(Bytes bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }
  // For a sequential device QIODevice's size() does not give the total length, so the document has
  // to read until the data ends instead of asking for the size first.
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* out, qint64 max) override {
    // At most 100 bytes a call: 250 bytes come out as 100, 100 and 50, and after that 0. Since n
    // is capped by what is left, m_at cannot pass the end and the unsigned subtraction cannot
    // wrap.
    const qint64 n = std::min<qint64>({max, 100, qint64(m_bytes.size() - m_at)});
    std::copy_n(m_bytes.begin() + long(m_at), n, out);
    m_at += size_t(n);
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  Bytes m_bytes;
  size_t m_at = 0;
};
class HugeFile : public QIODevice {
 public:
  // By default one byte more than the largest file allowed. The size is only claimed; no such
  // amount of data exists.
  explicit HugeFile(qint64 size = LibraryDiskData::kMaxFileSize + 1) : m_size(size) {
    open(QIODevice::ReadOnly);
  }
  qint64 size() const override { return m_size; }

 protected:
  // Reading fails at once, so a refusal as kTooLarge can only come from the size the device
  // reports.
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  qint64 m_size;
};

// A pipe that never ends, handing out zeros.
class EndlessPipe : public QIODevice {
 public:
  EndlessPipe() { open(QIODevice::ReadOnly); }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* out, qint64 max) override {
    // Fills the whole request each time and so does not signal an end; the reader has to stop at
    // its own limit.
    std::fill_n(out, max, '\0');
    return max;
  }
  qint64 writeData(const char*, qint64) override { return -1; }
};

TEST(LibraryFile, APipeBeyondTheLargestFileIsRefusedAndSoIsAHugeFilesCheck) {
  LibraryDiskData document;
  document.setCurrentDisk(4);
  EndlessPipe pipe;
  QDataStream piped(&pipe);
  // This call returns only because the document limits how much it takes from a device whose
  // length it cannot know.
  EXPECT_EQ(document.ReadCurrentDisk(piped).refusal, Refusal::kTooLarge);
  HugeFile huge;
  QDataStream large(&huge);
  EXPECT_EQ(document.CheckCurrentDisk(large).refusal, Refusal::kTooLarge);
}

TEST(LibraryFile, AFileIsReadWholeFromAnyDeviceUpToTheLargestLibraryFile) {
  const Bytes r = records().record(4, "Piped");
  // Numbers 41 to 43 are EQ entries 0 to 2. The container is longer than one 100-byte portion or
  // not depending on the record size, but reading must go on until the device has no more.
  PipeDevice pipe(container(0x31, {{41, r}, {42, r}, {43, r}}));
  QDataStream piped(&pipe);
  LibraryDiskData document;
  document.setCurrentDisk(4);
  EXPECT_EQ(document.ReadCurrentDisk(piped).loaded, 3);

  HugeFile huge;
  QDataStream large(&huge);
  const LibraryDiskReadResult result = document.ReadCurrentDisk(large);
  EXPECT_EQ(result.refusal, Refusal::kTooLarge);

  // A file of exactly the largest size is read and judged by what it holds.
  HugeFile largest(LibraryDiskData::kMaxFileSize);
  QDataStream atLimit(&largest);
  // The device still fails to deliver any bytes, so the file is refused for some other reason;
  // what matters is that the limit itself is allowed.
  EXPECT_NE(document.ReadCurrentDisk(atLimit).refusal, Refusal::kTooLarge);
  // Here the bytes really exist, so the read gets past the size limit and the refusal is about the
  // content.
  QByteArray zeros(qsizetype(LibraryDiskData::kMaxFileSize), '\0');
  QBuffer buffer(&zeros);
  buffer.open(QIODevice::ReadOnly);
  QDataStream whole(&buffer);
  EXPECT_EQ(document.ReadCurrentDisk(whole).refusal, Refusal::kNotALibraryFile);
}

TEST(LibraryFile, ADocumentWithoutACategoryWritesNoFile) {
  // Built with no categories at all, so there is no current one to write. The helper written() is
  // of no use here because it expects the write to succeed.
  LibraryDiskData document(0, nullptr, nullptr);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream stream(&buffer);
  EXPECT_FALSE(document.WriteCurrentDisk(stream));
}

// An entry whose number a library file cannot carry (past 256) fails the whole file: it is not
// written with that entry silently left out.
TEST(LibraryFile, AnEntryTheFileCannotNumberWritesNoFile) {
  // Parallel arrays: the category with the id at a position has the entry count at the same
  // position. 217 entries make 216 the last valid index, and 216 + 41 = 257.
  const int entries[] = {217}, ids[] = {4};  // EQ: entry 216 is number 257
  LibraryDiskData document(1, entries, ids);
  document.setCurrentDisk(4);
  const Bytes first = records().record(4, "First"), last = records().record(4, "Last");
  // Entry 0 could be written without trouble, so a writer that merely dropped the other entry
  // would produce a file and fail the test.
  ASSERT_TRUE(document.setItemData(0, first.data(), uint32_t(first.size())));
  ASSERT_TRUE(document.setItemData(216, last.data(), uint32_t(last.size())));
  EXPECT_TRUE(document.encodeData().empty());
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream stream(&buffer);
  EXPECT_FALSE(document.WriteCurrentDisk(stream));
  // The failure must come before the first byte goes out, so that no partial file is left in the
  // device.
  EXPECT_TRUE(bytes.isEmpty());
  // Without that entry the same document writes its file.
  ASSERT_TRUE(document.setItemData(216, nullptr, 0));
  EXPECT_FALSE(written(document).empty());
}

// Whole records of a category, and bytes that are not.
TEST(LibraryFile, ARecordIsWholeOnlyWithItsSizeVersionAndChecksum) {
  const Bytes scene = records().record(0, "Scene");
  Bytes badScene = scene;
  badScene.back() ^= 1;
  // The largest scene block the scene memory takes, and one even step beyond it.
  const uint32_t largest = 2 * records().memory().GetLibrary(0)->GetDataSize();
  // Growing the vector adds zeros, and the checksum is then set for the new length, so that only
  // the size decides whether the block is whole.
  Bytes bigScene = scene;
  bigScene.resize(largest);
  mem::mem_SetBlockCheckSum(bigScene.data(), largest);
  Bytes tooBig = scene;
  tooBig.resize(largest + 2);
  mem::mem_SetBlockCheckSum(tooBig.data(), largest + 2);
  Bytes gate = records().record(2, "Gate");
  Bytes longGate = gate;
  longGate.resize(gate.size() + 2);
  Bytes shortGate = gate;
  shortGate.resize(gate.size() - 2);
  // The checksum is made to match the shortened bytes, which leaves the length as the reason for
  // refusal.
  mem::mem_SetBlockCheckSum(shortGate.data(), uint32_t(shortGate.size()));
  Bytes oddScene = scene;
  // One byte more makes the length odd; the checksum is set again so that it is not what gives the
  // block away.
  oddScene.push_back(0);
  mem::mem_SetBlockCheckSum(oddScene.data(), uint32_t(oddScene.size()));
  // A scene of a version the scene memory has no layout for (there may be none).
  Bytes unknownVersion;
  {
    mem::CLibraryBase* scenes = records().memory().GetLibrary(0);
    // Looks for the first version number without a layout and stops there. If every version up to
    // the newest has one, unknownVersion stays empty and the check at the end is left out. The
    // counter is wider than the 16-bit version, so it does not wrap at 65535.
    for (uint32_t v = 0; v <= scenes->GetNewestVersion() && unknownVersion.empty(); ++v)
      if (!scenes->GetVersionLayout(uint16_t(v))) {
        unknownVersion = scene;
        // The version is stored high byte first, so 0x0102 would be 01 and then 02. The checksum
        // has to be set after both bytes, as it covers the changed block.
        unknownVersion[mem::kBlockVersionOffset] = uint8_t(v >> 8);
        unknownVersion[mem::kBlockVersionOffset + 1] = uint8_t(v);
        mem::mem_SetBlockCheckSum(unknownVersion.data(), uint32_t(unknownVersion.size()));
      }
  }
  // One byte beyond the header, the smallest block that has anything after it.
  Bytes automix(mem::CAutomixLibrary::kHeaderSize + 1, 0);
  // Nine bytes: the eight characters of the signature and the terminating zero.
  std::memcpy(automix.data() + mem::CAutomixLibrary::kSignatureOffset, "AmxFile ", 9);
  Bytes otherSignature = automix;
  otherSignature[mem::CAutomixLibrary::kSignatureOffset] = 'X';
  struct Case {
    const char* what;
    int id;
    Bytes bytes;
    // Kept apart from bytes so that a case can pass less than the buffer holds: the header-alone
    // case uses the same automix block, one byte shorter.
    size_t size;
    bool whole;
  };
  const Case cases[] = {
      {"a stored scene", 0, scene, scene.size(), true},
      {"a scene with a wrong checksum", 0, badScene, badScene.size(), false},
      {"a scene of the largest size", 0, bigScene, bigScene.size(), true},
      {"a scene beyond the largest size", 0, tooBig, tooBig.size(), false},
      {"a gate record", 2, gate, gate.size(), true},
      {"a gate record with two bytes more", 2, longGate, longGate.size(), false},
      {"a gate record two bytes short", 2, shortGate, shortGate.size(), false},
      {"a scene of odd length", 0, oddScene, oddScene.size(), false},
      {"an automix block", 11, automix, automix.size(), true},
      {"an automix header alone", 11, automix, mem::CAutomixLibrary::kHeaderSize, false},
      {"an automix block of another signature", 11, otherSignature, otherSignature.size(), false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(librarywindow::isLibraryRecord(k.id, k.bytes.data(), uint32_t(k.size)), k.whole)
        << k.what;
  if (!unknownVersion.empty()) {
    EXPECT_FALSE(librarywindow::isLibraryRecord(0, unknownVersion.data(),
                                                uint32_t(unknownVersion.size())));
  }
}

// A device that takes a number of bytes and refuses the rest, as a full disk does.
class FullDevice : public QIODevice {
 public:
  explicit FullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 length) override {
    // Takes what still fits. With room for 30 bytes a write of 50 takes 30, and the next one gets
    // -1.
    const qint64 n = std::min(length, m_room);
    m_room -= n;
    return n == 0 ? -1 : n;
  }

 private:
  qint64 m_room;
};

TEST(LibraryFile, WritingReportsAStreamThatCouldNotTakeTheFile) {
  const Bytes r = records().record(0, "Scene");
  LibraryDiskData document;
  ASSERT_TRUE(document.setItemData(0, r.data(), uint32_t(r.size())));
  // No room at all, room that ends within the table (24 bytes of heads and 8 of table make 32),
  // and room for the record's bytes but not for the heads around them. Each must be reported as a
  // failure.
  for (qint64 room : {qint64(0), qint64(30), qint64(r.size())}) {
    FullDevice device(room);
    QDataStream stream(&device);
    EXPECT_FALSE(document.WriteCurrentDisk(stream)) << room << " bytes of room";
  }
  // The same document then writes to a device with room enough, which shows that the failures
  // above came from the device.
  FullDevice roomy(1 << 20);
  QDataStream stream(&roomy);
  EXPECT_TRUE(document.WriteCurrentDisk(stream));
}

}  // namespace
