/*
 * Keeps a small file system in blocks taken from an allocator: equal-sized sectors, one record per
 * file, and a table whose entry for a sector names the next sector of its file or marks it as last
 * or free. Initialize must succeed before files can be used. Read and Write follow a file's chain
 * from its current position and advance it, while SetEOF cuts the chain and frees the tail.
 * Terminate hands the blocks back.
 */
#include <memory/mem_file.h>

#include <cstdlib>
#include <new>

#include <memory/result_codes.h>

#include "formats/mem_util.h"

namespace mem {
namespace {

// The capacity check of a write counts whole 512-byte units, whatever the sector size.
constexpr uint32_t kWriteUnit = 512;

}  // namespace

CMemFile::CMemFile(CMemAllocator& allocator) : allocator_(allocator) {}

CMemFile::~CMemFile() = default;

int CMemFile::Initialize(uint16_t sectorSize, uint16_t sectorCount, uint16_t fileCount,
                         bool clear) {
  if (initialized_) {
    if (clear) Format();
    return kFileInitializedTwice;
  }
  if (sectorCount == 0xFFFF) return kFileOutOfRange;
  // Locate finds the offset in a sector with a mask of size - 1, which equals the remainder only
  // for a power of two.
  if (sectorSize == 0 || (sectorSize & (sectorSize - 1)) != 0) return kFileOutOfRange;

  sector_size_ = sectorSize;
  sector_count_ = sectorCount;
  file_count_ = fileCount;
  initialized_ = true;  // Terminate gives back whatever was taken should a step fail below
  chain_ = static_cast<uint16_t*>(
      allocator_.AllocateMemory(sectorCount, CMemAllocator::kWords16, kMemoryKind));
  // With no sectors the table is empty, so a null block for it is no failure.
  bool complete = chain_ != nullptr || sectorCount == 0;
  // Null entries mark what has not been taken yet, so Terminate can skip them after a failure part
  // way.
  files_.assign(fileCount, nullptr);
  for (auto& f : files_) {
    // The size is given in 32-bit words, so sizeof(FileRecord) must stay a multiple of 4 or the
    // block would come out too short.
    void* block =
        allocator_.AllocateMemory(sizeof(FileRecord) / 4, CMemAllocator::kWords32, kMemoryKind);
    if (block == nullptr) {
      complete = false;
      break;
    }
    f = new (block) FileRecord{};
  }
  sectors_.assign(sectorCount, nullptr);
  for (auto& s : sectors_) {
    if (!complete) break;
    s = static_cast<uint8_t*>(
        allocator_.AllocateMemory(sectorSize, CMemAllocator::kBytes, kMemoryKind));
    complete = s != nullptr;
  }
  if (!complete) {
    Terminate();
    return kFileNoRoom;
  }
  // Memory just taken holds no file system to keep: it is formatted whether or not clear is set.
  Format();
  return kOk;
}

int CMemFile::Terminate() {
  for (uint8_t* s : sectors_) {
    if (s != nullptr) allocator_.DeallocateMemory(s);
  }
  for (FileRecord* f : files_) {
    if (f != nullptr) allocator_.DeallocateMemory(f);
  }
  if (chain_ != nullptr) allocator_.DeallocateMemory(chain_);
  sectors_.clear();
  files_.clear();
  chain_ = nullptr;
  sector_size_ = sector_count_ = file_count_ = 0;
  initialized_ = false;
  return kOk;
}

void CMemFile::Format() {
  for (FileRecord* f : files_) *f = FileRecord{0, 0, kNoSector, kClosed, 0};
  for (uint16_t i = 0; i < sector_count_; ++i) chain_[i] = kFreeSector;
}

uint32_t CMemFile::FreeMem() const {
  if (!initialized_) return 0;
  uint32_t free = 0;
  for (uint16_t i = 0; i < sector_count_; ++i) free += chain_[i] == kFreeSector ? 1u : 0u;
  return free * sector_size_;
}

int CMemFile::CheckFile(uint16_t file) const {
  if (!initialized_) return kFileNotInitialized;
  if (file >= file_count_) return kFileOutOfRange;
  return kOk;
}

int CMemFile::Open(uint16_t file, uint8_t mode) {
  if (const int r = CheckFile(file)) return r;
  FileRecord& f = *files_[file];
  if (mode == kWrite) {
    if (f.attribute == kReadOnlyAttribute) return kFileReadOnly;
  } else if (mode != kRead) {
    return kFileOutOfRange;
  }
  if (f.mode != kClosed) return kFileAlreadyOpened;
  f.position = 0;
  f.mode = mode;
  return kOk;
}

int CMemFile::Close(uint16_t file) {
  if (const int r = CheckFile(file)) return r;
  FileRecord& f = *files_[file];
  f.position = 0;
  f.mode = kClosed;
  return kOk;
}

int CMemFile::GetEOF(uint16_t file, uint32_t& length, bool roundUp) const {
  if (const int r = CheckFile(file)) return r;
  const FileRecord& f = *files_[file];
  length = f.eof;
  if (roundUp) {
    // The sum is taken in 64 bits so that a length near 2^32 does not wrap. With 512-byte sectors,
    // 513 gives 2 sectors, or 1,024 bytes.
    const uint64_t sectors = (uint64_t{f.eof} + sector_size_ - 1) / sector_size_;
    length = static_cast<uint32_t>(sectors * sector_size_);
  }
  return kOk;
}

uint32_t CMemFile::ChainSectors(const FileRecord& f) const {
  uint32_t n = 0;
  // The count stops at sector_count_ + 1, so a chain that loops cannot hang the walk.
  for (uint16_t s = f.first; s != kLastSector && n <= sector_count_; s = chain_[s]) ++n;
  return n;
}

void CMemFile::FreeChain(uint16_t from) {
  for (uint16_t s = from; s != kLastSector && s < sector_count_;) {
    const uint16_t next = chain_[s];
    chain_[s] = kFreeSector;
    s = next;
  }
}

int CMemFile::SetEOF(uint16_t file, uint32_t length) {
  if (const int r = CheckFile(file)) return r;
  FileRecord& f = *files_[file];
  if (f.mode == kClosed) return kFileClosed;
  if (f.mode != kWrite && f.mode != kReadWrite) return kFileWrongPermission;
  if (f.attribute == kReadOnlyAttribute) return kFileReadOnly;
  if (f.eof == 0) return kFileNoData;
  if (length > f.eof) return kFileOutOfRange;
  if (length == f.eof) return kOk;
  if (length == 0) {
    if (f.first != kNoSector) FreeChain(f.first);
    f.first = kNoSector;
  } else {
    // Keep the sectors up to the one that holds the last byte.
    uint16_t last = f.first;
    // The byte at length - 1 decides: with 512-byte sectors, 1,024 gives 1,023 / 512 = 1 link, so
    // two sectors stay. Dividing length itself would keep a third.
    for (uint32_t i = (length - 1) / sector_size_; i > 0 && last != kLastSector; --i)
      last = chain_[last];
    if (last != kLastSector && chain_[last] != kLastSector) {
      FreeChain(chain_[last]);
      chain_[last] = kLastSector;
    }
  }
  // The position stays where it was; should it now lie beyond the kept sectors, Read and Write
  // refuse a nonzero length.
  f.eof = length;
  return kOk;
}

// Position 1,300 with 512-byte sectors follows 2 links and gives offset 276. At the very end of
// the chain the result is kLastSector, which is no sector, so Read checks its range and Write
// appends before calling.
uint16_t CMemFile::Locate(const FileRecord& f, uint32_t position, uint32_t& offset) const {
  offset = position & (sector_size_ - 1u);
  if (f.first == kNoSector) {
    offset = 0;
    return 0;
  }
  uint16_t s = f.first;
  for (uint32_t links = position / sector_size_; links > 0; --links) {
    s = chain_[s];
    if (s == kLastSector) break;  // never more links than the chain holds
  }
  return s;
}

int CMemFile::Read(uint16_t file, uint32_t& length, void* destination) {
  if (const int r = CheckFile(file)) return r;
  FileRecord& f = *files_[file];
  if (f.mode == kClosed) return kFileClosed;
  if (f.mode != kRead && f.mode != kReadWrite) return kFileWrongPermission;
  if (length == 0) return kOk;
  // The limit is the end of the last sector, not eof: a 100-byte file in one 512-byte sector can
  // be read for 512 bytes. A request that goes past it copies nothing.
  const uint64_t chainBytes = uint64_t{ChainSectors(f)} * sector_size_;
  if (destination == nullptr || uint64_t{f.position} + length > chainBytes) return kFileOutOfRange;

  auto* out = static_cast<uint8_t*>(destination);
  uint32_t offset = 0;
  uint16_t s = Locate(f, f.position, offset);
  uint32_t done = 0;
  while (done < length) {
    // A piece ends at the sector boundary or at the end of the request: with 512-byte sectors, 600
    // bytes from position 500 go as 12, 512 and 76.
    const uint32_t piece =
        sector_size_ - offset < length - done ? sector_size_ - offset : length - done;
    mem_Copy(sectors_[s] + offset, out + done, piece);
    done += piece;
    offset = 0;
    if (done < length) s = chain_[s];
  }
  f.position += length;
  return kOk;
}

// Links the lowest-numbered free sector to the end of the file's chain; with none free it returns
// false and changes nothing. The sector's old bytes are not cleared.
bool CMemFile::AppendSector(FileRecord& f) {
  uint16_t fresh = 0;
  while (fresh < sector_count_ && chain_[fresh] != kFreeSector) ++fresh;
  if (fresh == sector_count_) return false;
  chain_[fresh] = kLastSector;
  if (f.first == kNoSector) {
    f.first = fresh;
  } else {
    uint16_t last = f.first;
    while (chain_[last] != kLastSector) last = chain_[last];
    chain_[last] = fresh;
  }
  return true;
}

int CMemFile::Write(uint16_t file, uint32_t& length, const void* source) {
  if (const int r = CheckFile(file)) return r;
  FileRecord& f = *files_[file];
  const uint64_t units = (uint64_t{length} + kWriteUnit - 1) / kWriteUnit;
  // Free space must exceed the rounded length: 513 bytes count as 1,024, so exactly 1,024 free
  // bytes are refused. This comes before the mode checks, so it decides which error a closed file
  // gets.
  if (units * kWriteUnit >= FreeMem()) return kFileNoRoom;
  if (f.mode == kClosed) return kFileClosed;
  if (f.mode != kWrite && f.mode != kReadWrite) return kFileWrongPermission;
  if (f.attribute == kReadOnlyAttribute) return kFileReadOnly;
  if (length == 0) return kOk;
  const uint32_t sectors = ChainSectors(f);
  if (source == nullptr || uint64_t{f.position} > uint64_t{sectors} * sector_size_)
    return kFileOutOfRange;

  // A position at the end of the chain has no sector yet, so one is added before Locate runs: with
  // two 512-byte sectors, position 1,024 takes a third and 1,023 does not.
  if (f.first == kNoSector || f.position == sectors * uint32_t{sector_size_}) {
    if (!AppendSector(f)) return kFileNoRoom;
  }
  const auto* in = static_cast<const uint8_t*>(source);
  uint32_t offset = 0;
  uint16_t s = Locate(f, f.position, offset);
  uint32_t done = 0;
  for (;;) {
    const uint32_t piece =
        sector_size_ - offset < length - done ? sector_size_ - offset : length - done;
    mem_Copy(in + done, sectors_[s] + offset, piece);
    done += piece;
    f.position += piece;
    if (done == length) break;
    // The position now lies on a sector boundary: continue in the next sector, appending it
    // when the chain ends here.
    if (chain_[s] == kLastSector && !AppendSector(f)) break;
    s = chain_[s];
    offset = 0;
  }
  if (f.position > f.eof) f.eof = f.position;
  const bool complete = done == length;  // the capacity check makes a short write impossible
  length = done;
  return complete ? int{kOk} : int{kFileNoRoom};
}

uint16_t CMemFile::chainEntry(uint16_t sector) const {
  return initialized_ && sector < sector_count_ ? chain_[sector] : kFreeSector;
}

uint16_t CMemFile::firstSector(uint16_t file) const {
  return initialized_ && file < file_count_ ? files_[file]->first : kNoSector;
}

// --- The heap allocator

CMemHeapAllocator::~CMemHeapAllocator() {
  for (void* block : held_) std::free(block);
}

void* CMemHeapAllocator::AllocateMemory(uint32_t count, uint32_t width, uint32_t kind) {
  if ((kind & 0x0FFFFFFFu) != 0 || width > kWords32) return nullptr;
  const size_t bytes = size_t{count} << width;
  // A request for 0 bytes still takes 1, so that null means failure.
  void* block = std::calloc(bytes != 0 ? bytes : 1, 1);
  if (block != nullptr) held_.insert(block);
  return block;
}

int CMemHeapAllocator::DeallocateMemory(void* block) {
  // Only blocks in held_ are freed, so a null, foreign or already returned pointer is ignored.
  if (held_.erase(block) != 0) std::free(block);
  return 0;
}

}  // namespace mem
