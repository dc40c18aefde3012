// The automix store: the current automix, held uncompressed, and 17 slots, each one automix in
// the compressed form exchanged with the console and kept in files. Slot 0 is the undo slot,
// which nothing fills; slots 1-16 are the user's automix memories, reached through an index
// table of stored entries.
//
// Automix header (1,024 bytes, at the start of both forms; multi-byte values big-endian):
//   0   u32  compressed form: the number of blocks that follow the header
//   4   9    "AmxFile " and a zero byte (the signature)
//   36  u32  size of the automix data behind the header, uncompressed
//   40  16   title; 56: 0; 57: protect (1 protected)
// Other bytes are carried along unchanged. The uncompressed form is the header and the data; the
// compressed form is the header and blocks {u32 length L, then L bytes of LH5 stream of at most
// 2,048 data bytes, its own 4-byte length prefix included}, the data cut into 2,048-byte pieces.
//
// Results: kOk; kOutOfRange bad argument or out of range; kInvalidCheckSum wrong signature;
// kNotAvailable slot 0 given to a slot data operation; kReadOnly a read-only slot; kWrongDataSize
// wrong size (a block list that does not add up); kProtected; kNotEnoughMemory not enough automix
// memory; kDestinationTooSmall; kNoData.
//
// Every check on bytes from outside (compressed and uncompressed forms, index tables) happens
// before anything is allocated or copied, and a refusal leaves the slots and the current
// automix as they were. None of this locks; the memory API calls it under its model lock.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace mem {

class CElement;

// One stored automix: its bytes, replaced as a whole on every write.
class CAmxMemFile {
 public:
  static constexpr uint32_t kRoundingUnit = 1024;

  CAmxMemFile() = default;
  CAmxMemFile(const CAmxMemFile&) = delete;
  CAmxMemFile& operator=(const CAmxMemFile&) = delete;
  CAmxMemFile(CAmxMemFile&&) = default;
  CAmxMemFile& operator=(CAmxMemFile&&) = default;

  uint32_t GetSize() const { return size_; }
  const uint8_t* GetData() const { return data_.get(); }
  uint8_t* GetData() { return data_.get(); }
  bool HasData() const { return size_ != 0 && data_ != nullptr; }
  // The size rounded up to whole units: what the file counts against the automix memory.
  uint64_t GetBlockSize() const;
  uint32_t GetRoundingUnit() const { return kRoundingUnit; }

  // A copy of size bytes replaces the data; false (and the old data kept) when no memory is
  // left for the copy.
  bool Write(const void* data, uint32_t size);
  // Takes a block of size bytes over as the data.
  void Adopt(std::unique_ptr<uint8_t[]> data, uint32_t size);
  void Free();

 private:
  std::unique_ptr<uint8_t[]> data_;
  uint32_t size_ = 0;
};

class CAutomixLibrary {
 public:
  static constexpr uint16_t kNumSlots = 17;
  static constexpr uint32_t kHeaderSize = 1024;
  static constexpr uint32_t kBlockDataSize = 2048;
  static constexpr uint32_t kLocalCapacity = 7251968;
  static constexpr uint32_t kIndexTableSize = kNumSlots * 2;
  // Header fields.
  static constexpr uint32_t kBlockCountOffset = 0;
  static constexpr uint32_t kSignatureOffset = 4;
  static constexpr uint32_t kSignatureSize = 9;
  static constexpr uint32_t kDataSizeOffset = 36;
  static constexpr uint32_t kTitleOffset = 40;
  static constexpr uint32_t kTitleSize = 16;
  static constexpr uint32_t kTitleEndOffset = 56;
  static constexpr uint32_t kProtectOffset = 57;

  CAutomixLibrary();
  virtual ~CAutomixLibrary();
  CAutomixLibrary(const CAutomixLibrary&) = delete;
  CAutomixLibrary& operator=(const CAutomixLibrary&) = delete;

  // Empty slots, identity index table, the element array for the console's reports.
  void Initialize(CElement** elements);
  // Every slot and the current automix emptied, the index table identity again.
  void SetToDefault();

  // --- Slots (numbers as the user sees them; the index table finds the stored entry)
  // Stores a compressed automix into a slot and makes it the current one as well; kOutOfRange,
  // kReadOnly, kProtected, and every refusal of the slot or of the expansion, each leaving both as
  // they were.
  [[nodiscard]] virtual int Store(uint16_t slot, const void* data, uint32_t size);
  // Makes a slot's automix the current one: kOutOfRange, kNoData, kNotEnoughMemory when it does not
  // fit, the expansion's codes.
  [[nodiscard]] virtual int Recall(uint16_t slot);
  [[nodiscard]] virtual int Clear(uint16_t slot);
  // The stored compressed form: kNotAvailable slot 0, kOutOfRange, kNoData, kDestinationTooSmall.
  [[nodiscard]] virtual int GetData(uint16_t slot, void* destination, uint32_t capacity);
  // A copy of a compressed form as given: kNotAvailable slot 0, kOutOfRange, kInvalidCheckSum,
  // kNotEnoughMemory, kProtected unless forced.
  [[nodiscard]] virtual int SetData(uint16_t slot, const void* data, uint32_t size, bool remote,
                                    bool force);

  // --- The current automix (uncompressed form)
  [[nodiscard]] virtual int ClearCurrent();
  [[nodiscard]] virtual int GetCurrentData(void* destination, uint32_t capacity);
  // kOutOfRange, kInvalidCheckSum, kWrongDataSize for a size not above the header or a header whose
  // data size disagrees, kNotEnoughMemory.
  [[nodiscard]] virtual int SetCurrentData(const void* data, uint32_t size, bool remote);
  // The current automix compressed into destination (capacity bytes, at least
  // GetMaxCompressedSize(GetCurrentDataSize())); its length in size. kNoData, kDestinationTooSmall.
  [[nodiscard]] virtual int GetCurrentDataWithCompress(void* destination, uint32_t capacity,
                                                       uint32_t& size);
  // Expands a compressed form and makes it the current automix.
  [[nodiscard]] virtual int SetCurrentDataWithExpand(const void* data, uint32_t size, bool remote);

  // --- The two forms
  // Uncompressed (size bytes, header first) to compressed: kOutOfRange, kDestinationTooSmall when
  // it does not fit.
  [[nodiscard]] virtual int CompressData(const void* source, uint32_t size, void* destination,
                                         uint32_t capacity, uint32_t& outSize);
  // Compressed to uncompressed: kOutOfRange, kInvalidCheckSum, kDestinationTooSmall when the
  // header's size exceeds capacity, kWrongDataSize for a block list that does not add up to it.
  // Nothing is written beyond capacity.
  [[nodiscard]] virtual int ExpandData(const void* source, uint32_t size, void* destination,
                                       uint32_t capacity);

  // --- Protect and titles
  // 1 for a slot from 17 up, 0 without data, else the header's protect byte.
  [[nodiscard]] virtual int GetProtect(uint16_t slot);
  [[nodiscard]] virtual int GetProtectFromBuffer(const uint8_t* header);
  [[nodiscard]] virtual int SetProtect(uint16_t slot, bool on);
  [[nodiscard]] virtual int SetProtectToBuffer(uint8_t* header, bool on);
  // 17 bytes: "[   No Data!   ]" for a slot without data (kNoData) or out of range (kOutOfRange).
  [[nodiscard]] virtual int GetTitle(uint16_t slot, char* title);
  [[nodiscard]] virtual int GetTitleFromBuffer(const uint8_t* header, char* title);
  // 16 characters; a shorter title ends at its zero and is filled with spaces.
  [[nodiscard]] virtual int SetTitle(uint16_t slot, const char* title);
  [[nodiscard]] virtual int SetTitleToBuffer(uint8_t* header, const char* title);

  // --- Index table
  virtual void LibIndexTableInitialize();
  virtual uint32_t GetLibIndexTableSize() const { return kIndexTableSize; }
  // The table as stored (big-endian); kDestinationTooSmall for a smaller buffer.
  [[nodiscard]] virtual int GetLibIndexTable(void* table, uint32_t capacity);
  // Installs a table from outside: only a permutation of the stored entries that keeps slot 0
  // in place, of exactly kIndexTableSize bytes; else kOutOfRange and the old table stays.
  [[nodiscard]] virtual int SetLibIndexTable(const void* table, uint32_t size);
  [[nodiscard]] virtual int InsertLibrary(uint16_t a, uint16_t b, uint16_t count);
  [[nodiscard]] virtual int SwapLibrary(uint16_t a, uint16_t b, uint16_t count);

  // --- Memory
  virtual void SetOnLine(bool on) { onLine_ = on; }
  bool IsOnLine() const { return onLine_; }
  // kNotEnoughMemory when the stored automix data exceeds the capacity (the console's total while
  // on line).
  [[nodiscard]] virtual int CheckRemoteMemCapacity();
  // Free memory for a block that replaces slot's.
  virtual uint64_t GetFreeMemSizeOverwriteLibrary(uint16_t slot, bool remote);
  // Free memory for an automix that replaces the current one.
  uint64_t GetFreeMemSizeOverwriteCurrent(bool remote);
  uint64_t GetUsedMemSize() const;
  uint64_t GetLocalFreeMemSize() const;

  // --- Sizes
  virtual bool HasValidData(uint16_t slot);
  virtual uint32_t GetDataSize(uint16_t slot);
  // Header and data, 0 without a current automix.
  virtual uint32_t GetCurrentDataSize();
  // Uncompressed size from a slot's header (0 without one); saturates at 2^32 - 1.
  virtual uint32_t GetOrgDataSize(uint16_t slot);
  virtual uint32_t GetOrgDataSizeFromBuffer(const uint8_t* header);
  virtual uint32_t GetAutomixHeaderSize() const { return kHeaderSize; }
  uint16_t GetNumLibrary() const { return kNumSlots; }
  // The longest compressed form of an uncompressed form of size bytes.
  static uint32_t GetMaxCompressedSize(uint32_t size);
  const uint8_t* GetCurrentHeader() const { return header_.data(); }

  static inline int sNumAllocatedForClass = 0;

 protected:
  // The sizes the console reports (kAutomixInfo): false while it reports none.
  virtual bool ReadConsoleSizes(uint64_t& current, uint64_t& free, uint64_t& total);

 private:
  const CAmxMemFile* File(uint16_t slot) const;
  CAmxMemFile* File(uint16_t slot);
  // SetData's checks, the slot as it is.
  int CheckSetData(uint16_t slot, const uint8_t* form, uint32_t size, bool remote, bool force);
  bool IsReadOnly(uint16_t slot) const { return slot >= readOnlyFirst_ && slot <= readOnlyLast_; }
  bool ConsoleSizes(bool remote, uint64_t& current, uint64_t& free, uint64_t& total);

  std::array<CAmxMemFile, kNumSlots> files_;
  CAmxMemFile current_;
  std::array<uint8_t, kHeaderSize> header_{};
  std::array<uint8_t, kIndexTableSize> indexTable_{};
  CElement** elements_ = nullptr;
  bool onLine_ = false;
  uint16_t readOnlyFirst_ = 0;
  uint16_t readOnlyLast_ = 0;
  uint32_t capacity_ = kLocalCapacity;
};

}  // namespace mem
