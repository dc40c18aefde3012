// The library file of the document's current category: writing it, and reading one whole before
// any entry takes a record from it.
#include "disk/library_categories.h"
#include "disk/library_disk_data.h"
#include "disk/record_rules.h"

#include <memory/smt_decoder.h>
#include <memory/smt_encoder.h>

#include <QDataStream>
#include <QIODevice>

#include <limits>

namespace {

using Refusal = LibraryDiskReadResult::Refusal;

// One record of the file that an entry will take.
struct TAccepted {
  // Index into the category's entries, already reduced by the read-only count and checked against
  // the number of entries.
  size_t entry;
  // Points at the record instead of holding a copy. readCurrentDisk uses it after examine has
  // returned, so the file's buffer must live until the last setData.
  const uint8_t* bytes;
  uint32_t size;
};

// The number of entries the file's record table announces (its header lies at offset 16, its
// length at 20, big-endian).
uint32_t tableEntries(const uint8_t* bytes) {
  // Reads bytes 20 to 23 without a bounds check, so examine calls it only after the decoder has
  // taken the file. Bytes 00 00 01 20, for example, give a length of 288.
  constexpr size_t kTableLength = 2 * mem::smt::kHeaderSize + 4;
  const uint32_t length = uint32_t(bytes[kTableLength]) << 24 |
                          uint32_t(bytes[kTableLength + 1]) << 16 |
                          uint32_t(bytes[kTableLength + 2]) << 8 | bytes[kTableLength + 3];
  return length / mem::smt::kEntrySize;
}

// The rest of the stream, at most one byte beyond the largest library file.
QByteArray readRest(QDataStream& stream, LibraryDiskReadResult& result) {
  QIODevice* device = stream.device();
  if (!device || !device->isReadable()) return {};
  if (!device->isSequential()) {
    const qint64 left = device->size() - device->pos();
    // The size of a random-access device is known beforehand, so a file over the limit is refused
    // before any of it is loaded.
    if (left > LibraryDiskData::kMaxFileSize) {
      result.refusal = Refusal::kTooLarge;
      return {};
    }
    return device->read(left);
  }
  // A pipe is read in pieces.
  constexpr qint64 kPiece = 64 * 1024;
  QByteArray bytes;
  // At exactly the limit the loop goes round once more: an empty piece then means the file just
  // fits, any further byte means it is too large. The excess held in memory is at most one piece.
  while (bytes.size() <= LibraryDiskData::kMaxFileSize) {
    const QByteArray piece = device->read(kPiece);
    // QIODevice::read gives the same empty array for the end of the data and for an error, so both
    // end the loop here.
    if (piece.isEmpty()) break;
    bytes += piece;
  }
  if (bytes.size() > LibraryDiskData::kMaxFileSize) result.refusal = Refusal::kTooLarge;
  return bytes;
}

// What a file would bring into a category: the result, and the records its entries would take.
LibraryDiskReadResult examine(const LibraryDisk& disk, const uint8_t* bytes, size_t size,
                              std::vector<TAccepted>& accepted) {
  LibraryDiskReadResult result;
  // The result starts as kUnreadable, which is therefore the answer for empty input.
  if (!bytes || size == 0) return result;
  if (size > size_t(LibraryDiskData::kMaxFileSize)) {
    result.refusal = Refusal::kTooLarge;
    return result;
  }
  mem::CSmtDataDecoder decoder;
  // The cast to 32 bits loses nothing, because the size was limited just above.
  if (!decoder.Start(librarywindow::kLibraryFileId, bytes, static_cast<uint32_t>(size), 0) ||
      decoder.dataType() == mem::smt::kContainerType) {
    result.refusal = Refusal::kNotALibraryFile;
    return result;
  }
  if (decoder.dataType() != disk.libCatId()) {
    result.refusal = Refusal::kOtherCategory;
    return result;
  }
  const int first = librarywindow::readOnlyCountOf(disk.id());
  const size_t count = disk.entries().size();
  uint32_t read = 0;
  uint16_t type = 0, number = 0;
  uint32_t length = 0;
  while (const uint8_t* record = decoder.GetData(type, number, length)) {
    ++read;
    // With a read-only count of 2 and 100 entries, number 5 is index 3, while number 1 (index -1)
    // and number 102 (index 100) are skipped.
    const int index = int(number) - first;
    if (index < 0 || size_t(index) >= count ||
        !librarywindow::isLibraryRecord(disk.id(), record, length)) {
      ++result.skipped;
      continue;
    }
    accepted.push_back({size_t(index), record, length});
  }
  // Skipped records count as read, so only a table that yields fewer records than it announces
  // marks the file as damaged.
  result.damaged = read < tableEntries(bytes);
  // A file whose table is complete but holds no records passes: it is an empty library and is
  // taken with nothing loaded.
  if (accepted.empty() && (read > 0 || result.damaged)) {
    result.refusal = Refusal::kNothingUsable;
    accepted.clear();
    return result;
  }
  // Counts records, not entries: two records of the same number count twice although they end up
  // in one entry.
  result.loaded = static_cast<int>(accepted.size());
  result.refusal = Refusal::kNone;
  return result;
}

}  // namespace

// An empty vector stands for every failure, which WriteCurrentDisk turns into false. The bytes are
// copied out before the local encoder goes away.
std::vector<uint8_t> LibraryDiskData::encodeData() const {
  const LibraryDisk* disk = current();
  if (!disk) return {};
  mem::CSmtDataEncoder encoder;
  const auto type = static_cast<uint8_t>(disk->libCatId());
  if (!encoder.Start(librarywindow::kLibraryFileId, type)) return {};
  const int first = librarywindow::readOnlyCountOf(disk->id());
  const std::vector<LibItemData>& entries = disk->entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].isValid()) continue;
    const auto number = static_cast<uint16_t>(int(i) + first);
    // One record the encoder does not take gives up the whole file, so no file silently lacks an
    // entry.
    if (encoder.SetData(type, number, entries[i].data(), entries[i].size()) == 0) return {};
  }
  uint32_t size = 0;
  const uint8_t* buffer = encoder.End(size);
  return buffer ? std::vector<uint8_t>(buffer, buffer + size) : std::vector<uint8_t>{};
}

bool LibraryDiskData::WriteCurrentDisk(QDataStream& stream) const {
  const std::vector<uint8_t> bytes = encodeData();
  // writeRawData takes its length as an int, hence the upper bound.
  if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max())) return false;
  const int written = stream.writeRawData(reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<int>(bytes.size()));
  return written == static_cast<int>(bytes.size()) && stream.status() == QDataStream::Ok;
}

LibraryDiskReadResult LibraryDiskData::ReadCurrentDisk(QDataStream& stream) {
  LibraryDiskReadResult result;
  const QByteArray bytes = readRest(stream, result);
  // Only kTooLarge needs an early return. With any other read failure the bytes are empty, and
  // examine answers kUnreadable for them.
  if (result.refusal == Refusal::kTooLarge) return result;
  return readCurrentDisk(reinterpret_cast<const uint8_t*>(bytes.constData()),
                         static_cast<size_t>(bytes.size()));
}

// Leaves the document alone but consumes the stream, so a caller that goes on to load must first
// return to the start of the file data.
LibraryDiskReadResult LibraryDiskData::CheckCurrentDisk(QDataStream& stream) const {
  LibraryDiskReadResult result;
  const LibraryDisk* disk = current();
  const QByteArray bytes = readRest(stream, result);
  if (!disk || result.refusal == Refusal::kTooLarge) return result;
  std::vector<TAccepted> accepted;
  return examine(*disk, reinterpret_cast<const uint8_t*>(bytes.constData()),
                 static_cast<size_t>(bytes.size()), accepted);
}

LibraryDiskReadResult LibraryDiskData::readCurrentDisk(const uint8_t* bytes, size_t size) {
  LibraryDisk* disk = current();
  if (!disk) return {};
  std::vector<TAccepted> accepted;
  // The whole file is judged before the first entry changes. On a refusal the accepted list is
  // empty, so the loop below does nothing.
  const LibraryDiskReadResult result = examine(*disk, bytes, size, accepted);
  // A later record of the same number replaces an earlier one.
  for (const TAccepted& a : accepted) disk->entries()[a.entry].setData(a.bytes, a.size);
  return result;
}
