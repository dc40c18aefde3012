// The scene memory's file system: a fixed number of equal sectors, one 16-bit chain entry per
// sector, and a fixed number of numbered files, each a chain of sectors with a length and a
// read/write position, in the manner of a FAT. Every stored scene is one file.
//
// Chain entries: 0xFFFF free, 0xFFFE the last sector of a file, otherwise the file's next
// sector. A file's chain holds exactly the sectors its length needs; free sectors are taken
// lowest index first. Every failure is one of the kFileAlreadyOpened ... kFileReadOnly codes of
// result_codes.h, and a refused operation changes nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace mem {

// Where the memory model's storage comes from. The mixer memory hands out storage by memory kind
// from its 16 pools; objects that take their storage through this interface can be given the
// mixer memory, or the plain heap allocator below when they stand alone (tests, tools).
class CMemAllocator {
 public:
  // Widths of an allocation: count bytes, 16-bit words or 32-bit words.
  static constexpr uint32_t kBytes = 0;
  static constexpr uint32_t kWords16 = 1;
  static constexpr uint32_t kWords32 = 2;

  virtual ~CMemAllocator() = default;

  // Storage for count items of the width, for the pool that kind names (its top four bits);
  // null for an unknown kind or width.
  virtual void* AllocateMemory(uint32_t count, uint32_t width, uint32_t kind) = 0;
  // Gives a block back; answers 0.
  virtual int DeallocateMemory(void* block) = 0;
};

// Zero-filled blocks from the heap, whatever the kind; frees what is still held when destroyed.
class CMemHeapAllocator final : public CMemAllocator {
 public:
  CMemHeapAllocator() = default;
  ~CMemHeapAllocator() override;
  CMemHeapAllocator(const CMemHeapAllocator&) = delete;
  CMemHeapAllocator& operator=(const CMemHeapAllocator&) = delete;

  void* AllocateMemory(uint32_t count, uint32_t width, uint32_t kind) override;
  int DeallocateMemory(void* block) override;

  // Blocks handed out and not given back.
  size_t blocksHeld() const { return held_.size(); }

 private:
  std::unordered_set<void*> held_;
};

class CMemFile {
 public:
  static constexpr uint32_t kMemoryKind = 0x60000000;  // the scene file system's pool
  static constexpr uint16_t kFreeSector = 0xFFFF;
  static constexpr uint16_t kLastSector = 0xFFFE;
  static constexpr uint16_t kNoSector = 0xFFFE;  // first sector of a file without sectors

  enum Mode : uint8_t { kClosed = 0, kRead = 1, kWrite = 2, kReadWrite = 3 };
  static constexpr uint8_t kReadOnlyAttribute = 1;

  explicit CMemFile(CMemAllocator& allocator);
  // Does nothing more: the owner calls Terminate first.
  ~CMemFile();
  CMemFile(const CMemFile&) = delete;
  CMemFile& operator=(const CMemFile&) = delete;

  // First call: records the geometry, takes every table and buffer from the allocator and
  // formats the file system (all files empty, all sectors free); a sector size that is not a
  // power of two or a sector count of 65535 gives kFileOutOfRange. Later calls keep the geometry,
  // format when clear is set, and answer kFileInitializedTwice either way.
  int Initialize(uint16_t sectorSize, uint16_t sectorCount, uint16_t fileCount, bool clear);
  // Gives every table and buffer back to the allocator; afterwards the file system is not
  // initialised.
  int Terminate();

  // Bytes in free sectors; 0 when not initialised.
  uint32_t FreeMem() const;

  // Mode 1 (read), or 2 (write) unless the file is read-only (kFileReadOnly); other modes
  // kFileOutOfRange; a file already open kFileAlreadyOpened. The position starts at 0.
  [[nodiscard]] int Open(uint16_t file, uint8_t mode);
  // Closes the file (also one that was not open); position and mode become 0.
  int Close(uint16_t file);
  // The file's length, rounded up to whole sectors when roundUp is set.
  [[nodiscard]] int GetEOF(uint16_t file, uint32_t& length, bool roundUp) const;
  // Shortens a file open for writing to length, freeing the sectors behind it; the position is
  // not touched. A file of length 0 gives kFileNoData, a longer length kFileOutOfRange.
  [[nodiscard]] int SetEOF(uint16_t file, uint32_t length);
  // Copies length bytes from the position on and advances it; length answers the count read. A
  // read reaching past the file's chain is refused with kFileOutOfRange.
  [[nodiscard]] int Read(uint16_t file, uint32_t& length, void* destination);
  // Copies length bytes to the position on, appending sectors as the position crosses into
  // them, and advances it; length answers the count written. The length rounded up to 512 must
  // be less than the free bytes (kFileNoRoom); a write of 0 bytes appends nothing; a position
  // beyond the end of the chain is refused with kFileOutOfRange.
  [[nodiscard]] int Write(uint16_t file, uint32_t& length, const void* source);

  uint16_t sectorSize() const { return sector_size_; }
  uint16_t sectorCount() const { return sector_count_; }
  uint16_t fileCount() const { return file_count_; }
  bool initialized() const { return initialized_; }
  // The chain entry of a sector (kFreeSector for a sector outside the table), and a file's
  // first sector (kNoSector outside the range): for checks of the file system's consistency.
  uint16_t chainEntry(uint16_t sector) const;
  uint16_t firstSector(uint16_t file) const;

 private:
  struct FileRecord {
    uint32_t eof;
    uint32_t position;
    uint16_t first;
    uint8_t mode;
    uint8_t attribute;
  };
  static_assert(sizeof(FileRecord) == 12, "a file record is three 32-bit words");

  int CheckFile(uint16_t file) const;
  void Format();
  void FreeChain(uint16_t from);
  bool AppendSector(FileRecord& f);
  uint32_t ChainSectors(const FileRecord& f) const;
  // The sector that holds a position (kLastSector when the position lies behind the chain) and
  // the offset in it.
  uint16_t Locate(const FileRecord& f, uint32_t position, uint32_t& offset) const;

  CMemAllocator& allocator_;
  uint16_t sector_size_ = 0;
  uint16_t sector_count_ = 0;
  uint16_t file_count_ = 0;
  bool initialized_ = false;
  uint16_t* chain_ = nullptr;
  std::vector<uint8_t*> sectors_;
  std::vector<FileRecord*> files_;
};

// Keeps a file open for one read or rewrite and closes it on every way out of the scope, so that
// a refused step cannot leave the file open (an open file cannot be opened again).
class CMemFileOpen {
 public:
  CMemFileOpen(CMemFile& fs, uint16_t file, uint8_t mode)
      : fs_(fs), file_(file), result_(fs.Open(file, mode)) {}
  ~CMemFileOpen() {
    if (result_ == 0) fs_.Close(file_);
  }
  CMemFileOpen(const CMemFileOpen&) = delete;
  CMemFileOpen& operator=(const CMemFileOpen&) = delete;

  // The result of the Open: 0 when the file is open.
  [[nodiscard]] int result() const { return result_; }

 private:
  CMemFile& fs_;
  uint16_t file_;
  int result_;
};

}  // namespace mem
