/*
 * Keeps a set of compressed automixes in slots and one expanded current automix, with its header
 * held apart in header_. A slot number is not a position in files_: File looks it up in the index
 * table, so reordering slots changes the table and not the stored data. Store and Recall tie both
 * sides together, since each expands a slot's form into the current automix. Both sides share one
 * memory budget, counted in rounded blocks and, when the console is consulted, also limited by the
 * sizes it reports. New data is checked and prepared before old data is replaced, so a refused
 * operation leaves the previous contents in place.
 */
#include <memory/automix_library.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include "formats/mem_util.h"
#include "libraries/automix_form.h"
#include "libraries/library_index.h"

namespace mem {
namespace {

constexpr uint32_t kHeader = CAutomixLibrary::kHeaderSize;

// Rounds up to whole units, and 0 stays 0: with a unit of 100, 1 becomes 100, 100 stays 100 and
// 101 becomes 200.
uint64_t RoundUp(uint64_t size) {
  const uint64_t unit = CAmxMemFile::kRoundingUnit;
  return (size + unit - 1) / unit * unit;
}

// Answers null instead of throwing when memory runs out, which callers turn into an error code. A
// size of 0 still takes one byte, so null means failure alone. The bytes are not initialized.
std::unique_ptr<uint8_t[]> Allocate(uint64_t size) {
  return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[size == 0 ? 1 : size]);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// One stored automix

uint64_t CAmxMemFile::GetBlockSize() const {
  return RoundUp(size_);
}

// Empty input frees the file and counts as success. Otherwise the copy is complete before data_ is
// replaced, so a failed allocation keeps the old contents.
bool CAmxMemFile::Write(const void* data, uint32_t size) {
  if (size == 0 || !data) {
    Free();
    return true;
  }
  std::unique_ptr<uint8_t[]> copy = Allocate(size);
  if (!copy) return false;
  std::memcpy(copy.get(), data, size);
  data_ = std::move(copy);
  size_ = size;
  return true;
}

// Takes over a finished buffer without copying. A null buffer forces the size to 0, so the two
// fields cannot disagree.
void CAmxMemFile::Adopt(std::unique_ptr<uint8_t[]> data, uint32_t size) {
  data_ = std::move(data);
  size_ = data_ ? size : 0;
}

void CAmxMemFile::Free() {
  data_.reset();
  size_ = 0;
}

// ---------------------------------------------------------------------------------------------
// Set-up

CAutomixLibrary::CAutomixLibrary() {
  LibIndexTableInitialize();
  ++sNumAllocatedForClass;
}

CAutomixLibrary::~CAutomixLibrary() {
  --sNumAllocatedForClass;
}

void CAutomixLibrary::Initialize(CElement** elements) {
  for (CAmxMemFile& f : files_) f.Free();
  LibIndexTableInitialize();
  // The pointer is kept and read again whenever console sizes are needed, so the element array
  // must outlive its use here.
  elements_ = elements;
}

void CAutomixLibrary::SetToDefault() {
  for (CAmxMemFile& f : files_) f.Free();
  (void)ClearCurrent();
  LibIndexTableInitialize();
}

// Translates a slot into its file through the index table. It answers null just for a slot out of
// range; an empty slot still has a file, so callers that have checked the range go on to ask
// HasData.
const CAmxMemFile* CAutomixLibrary::File(uint16_t slot) const {
  if (slot >= kNumSlots) return nullptr;
  // The table holds a permutation of the files (it is checked when it comes from outside).
  const LibIndexTable table{const_cast<uint8_t*>(indexTable_.data()), kNumSlots, readOnlyFirst_,
                            readOnlyLast_};
  return &files_[GetLibIndexEntry(table, slot)];
}

CAmxMemFile* CAutomixLibrary::File(uint16_t slot) {
  return const_cast<CAmxMemFile*>(std::as_const(*this).File(slot));
}

// ---------------------------------------------------------------------------------------------
// Sizes and memory

bool CAutomixLibrary::HasValidData(uint16_t slot) {
  const CAmxMemFile* f = File(slot);
  return f && f->HasData();
}

// This is the size of the compressed form as stored, header included; GetOrgDataSize gives the
// expanded one.
uint32_t CAutomixLibrary::GetDataSize(uint16_t slot) {
  const CAmxMemFile* f = File(slot);
  return f ? f->GetSize() : 0;
}

uint32_t CAutomixLibrary::GetCurrentDataSize() {
  return current_.HasData() ? kHeader + current_.GetSize() : 0;
}

uint32_t CAutomixLibrary::GetOrgDataSizeFromBuffer(const uint8_t* header) {
  if (!header) return 0;
  // The sum is made in 64 bits and capped, because a header claiming a size near the 32-bit limit
  // would otherwise wrap to a small number.
  return static_cast<uint32_t>(
      std::min<uint64_t>(uint64_t{amx_HeaderDataSize(header)} + kHeader, UINT32_MAX));
}

uint32_t CAutomixLibrary::GetOrgDataSize(uint16_t slot) {
  const CAmxMemFile* f = File(slot);
  // The header field may be read only if the stored bytes reach that far.
  if (!f || !f->HasData() || f->GetSize() < kHeader) return 0;
  return GetOrgDataSizeFromBuffer(f->GetData());
}

bool CAutomixLibrary::ReadConsoleSizes(uint64_t& current, uint64_t& free, uint64_t& total) {
  const CElement* info = elements_ ? elements_[kAutomixInfo] : nullptr;
  // An element without channels holds nothing the console could have reported.
  if (!info || info->GetNumChannels() == 0) return false;
  // Parameters are signed. A negative value becomes 0 here, as a direct cast to 64 bits would turn
  // it into an enormous size.
  auto read = [info](uint32_t param) {
    return static_cast<uint64_t>(std::max<int32_t>(info->GetIndParam(0, param), 0));
  };
  current = read(kAutomixCurrentSize);
  free = read(kAutomixFreeSize);
  total = read(kAutomixTotalSize);
  return true;
}

// Console figures count only when the caller asks for them and the console is on line. On false
// the three outputs stay untouched, and callers fall back to local figures.
bool CAutomixLibrary::ConsoleSizes(bool remote, uint64_t& current, uint64_t& free,
                                   uint64_t& total) {
  return remote && onLine_ && ReadConsoleSizes(current, free, total);
}

// The current automix counts at its expanded size without the header, and slots count at their
// compressed size. Each is rounded up separately, so many small automixes use more than the sum of
// their bytes. Read-only slots are left out.
uint64_t CAutomixLibrary::GetUsedMemSize() const {
  uint64_t used = RoundUp(current_.GetSize());
  for (uint16_t slot = 0; slot < kNumSlots; ++slot) {
    if (IsReadOnly(slot)) continue;
    used += File(slot)->GetBlockSize();
  }
  return used;
}

uint64_t CAutomixLibrary::GetLocalFreeMemSize() const {
  const uint64_t used = GetUsedMemSize();
  // Use may exceed the capacity, so the difference is cut off at 0 rather than wrapping around.
  return used < capacity_ ? capacity_ - used : 0;
}

int CAutomixLibrary::CheckRemoteMemCapacity() {
  uint64_t current = 0, free = 0, total = 0;
  // The console's total takes the place of the local capacity when it can be read; the use
  // compared with it is still the local count.
  const uint64_t capacity = ConsoleSizes(true, current, free, total) ? total : capacity_;
  return GetUsedMemSize() > capacity ? kNotEnoughMemory : kOk;
}

// Overwriting a slot releases its old block, so that block is added to the free space. With 100
// free locally, 60 free on the console and a block of 20, the answer is 60 + 20 = 80.
uint64_t CAutomixLibrary::GetFreeMemSizeOverwriteLibrary(uint16_t slot, bool remote) {
  const CAmxMemFile* f = File(slot);
  const uint64_t block = f ? f->GetBlockSize() : 0;
  const uint64_t local = GetLocalFreeMemSize();
  uint64_t current = 0, free = 0, total = 0;
  if (ConsoleSizes(remote, current, free, total) && free < local) return free + block;
  return local + block;
}

uint64_t CAutomixLibrary::GetFreeMemSizeOverwriteCurrent(bool remote) {
  const uint64_t local = GetLocalFreeMemSize() + RoundUp(current_.GetSize());
  uint64_t current = 0, free = 0, total = 0;
  // Replacing the current automix releases it on both sides, so whole sums are compared and the
  // smaller wins: 300 locally against 100 free plus 150 current on the console gives 250.
  if (ConsoleSizes(remote, current, free, total) && local > free + current) return free + current;
  return local;
}

// ---------------------------------------------------------------------------------------------
// Slots

int CAutomixLibrary::GetData(uint16_t slot, void* destination, uint32_t capacity) {
  if (slot == 0) return kNotAvailable;
  if (slot >= kNumSlots || !destination || capacity == 0) return kOutOfRange;
  const CAmxMemFile* f = File(slot);
  // The range check above ensures that File answers a file here, so no null test is needed.
  if (!f->HasData()) return kNoData;
  if (capacity < f->GetSize()) return kDestinationTooSmall;
  std::memcpy(destination, f->GetData(), f->GetSize());
  return kOk;
}

// Shared by SetData and Store, and changes nothing. The size test comes before the signature test
// because that one reads the header. force lifts the protection test alone; the form and memory
// must still pass.
int CAutomixLibrary::CheckSetData(uint16_t slot, const uint8_t* form, uint32_t size, bool remote,
                                  bool force) {
  if (slot == 0) return kNotAvailable;
  if (!form || slot >= kNumSlots || size == 0 || size <= kHeader) return kOutOfRange;
  if (!amx_SignatureValid(form)) return kInvalidCheckSum;
  if (size > GetFreeMemSizeOverwriteLibrary(slot, remote)) return kNotEnoughMemory;
  const CAmxMemFile* f = File(slot);
  if (!force && f->HasData() && GetProtectFromBuffer(f->GetData()) == 1) return kProtected;
  return kOk;
}

int CAutomixLibrary::SetData(uint16_t slot, const void* data, uint32_t size, bool remote,
                             bool force) {
  const auto* form = static_cast<const uint8_t*>(data);
  const int result = CheckSetData(slot, form, size, remote, force);
  if (result != kOk) return result;
  return File(slot)->Write(form, size) ? kOk : kNotEnoughMemory;
}

int CAutomixLibrary::Store(uint16_t slot, const void* data, uint32_t size) {
  if (slot >= kNumSlots || !data || size == 0) return kOutOfRange;
  if (IsReadOnly(slot)) return kReadOnly;
  CAmxMemFile* f = File(slot);
  if (f->HasData() && GetProtectFromBuffer(f->GetData()) == 1) return kProtected;

  // The automix must become the current one as well: it is expanded first, and the slot goes
  // back to what it held when the current automix cannot take it.
  const auto* form = static_cast<const uint8_t*>(data);
  uint32_t dataSize = 0;
  int result = amx_CheckCompressedHeader(form, size, dataSize);
  if (result != kOk) return result;
  if (dataSize == 0) return kWrongDataSize;
  // The header's claim is limited before memory is taken for it.
  if (dataSize > capacity_) return kNotEnoughMemory;
  std::unique_ptr<uint8_t[]> expanded = Allocate(dataSize);
  if (!expanded) return kNotEnoughMemory;
  result = amx_ExpandBlocks(form, size, expanded.get(), dataSize);
  if (result != kOk) return result;

  // Repeats the form checks, refuses slot 0 and tests the compressed size against local free
  // memory with the slot's old block counted as free.
  result = CheckSetData(slot, form, size, false, false);
  if (result != kOk) return result;
  CAmxMemFile stored;
  if (!stored.Write(form, size)) return kNotEnoughMemory;
  // After the swap the slot holds the new form and stored holds the old one. The next test
  // therefore counts the new block as used, and a second swap restores the slot exactly. On
  // success the old form is released when stored goes out of scope.
  std::swap(stored, *f);
  if (dataSize > GetFreeMemSizeOverwriteCurrent(false)) {
    std::swap(stored, *f);
    return kNotEnoughMemory;
  }
  // Nothing from here on can fail, so header_ and current_ change together.
  std::memcpy(header_.data(), form, kHeader);
  current_.Adopt(std::move(expanded), dataSize);
  return kOk;
}

int CAutomixLibrary::Recall(uint16_t slot) {
  if (slot >= kNumSlots) return kOutOfRange;
  const CAmxMemFile* f = File(slot);
  if (!f->HasData()) return kNoData;
  // The console's limits are applied here, which is why the call below passes false for remote and
  // repeats just the local test.
  if (GetFreeMemSizeOverwriteCurrent(true) < GetOrgDataSize(slot)) return kNotEnoughMemory;
  // Slot 0 goes through the checks, but the current automix is left as it is.
  if (slot == 0) return kOk;
  return SetCurrentDataWithExpand(f->GetData(), f->GetSize(), false);
}

int CAutomixLibrary::Clear(uint16_t slot) {
  if (slot >= kNumSlots) return kOutOfRange;
  CAmxMemFile* f = File(slot);
  // Emptiness is tested first, so an empty read-only slot answers kNoData and not kReadOnly.
  if (!f->HasData()) return kNoData;
  if (IsReadOnly(slot)) return kReadOnly;
  if (GetProtectFromBuffer(f->GetData()) == 1) return kProtected;
  f->Free();
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// The current automix

int CAutomixLibrary::ClearCurrent() {
  if (!current_.HasData()) return kNoData;
  current_.Free();
  // The header belongs to the data just freed, so its title and sizes must not outlive it.
  header_.fill(0);
  return kOk;
}

int CAutomixLibrary::GetCurrentData(void* destination, uint32_t capacity) {
  if (!current_.HasData()) return kNoData;
  if (!destination || capacity == 0) return kOutOfRange;
  // Header and data are stored apart but handed out as one form, so the capacity must cover both.
  if (capacity < GetCurrentDataSize()) return kDestinationTooSmall;
  auto* out = static_cast<uint8_t*>(destination);
  std::memcpy(out, header_.data(), kHeader);
  std::memcpy(out + kHeader, current_.GetData(), current_.GetSize());
  return kOk;
}

int CAutomixLibrary::SetCurrentData(const void* data, uint32_t size, bool remote) {
  if (!data || size == 0) return kOutOfRange;
  if (size <= kHeader) return kWrongDataSize;
  const auto* form = static_cast<const uint8_t*>(data);
  if (!amx_SignatureValid(form)) return kInvalidCheckSum;
  const uint32_t dataSize = size - kHeader;
  // The header must state exactly the number of bytes behind it. GetCurrentData later returns this
  // header with data of current_'s size, and the two have to agree.
  if (amx_HeaderDataSize(form) != dataSize) return kWrongDataSize;
  if (dataSize > GetFreeMemSizeOverwriteCurrent(remote)) return kNotEnoughMemory;
  if (!current_.Write(form + kHeader, dataSize)) return kNotEnoughMemory;
  // The header is copied only after Write has succeeded; the other order would pair a new header
  // with old data on failure.
  std::memcpy(header_.data(), form, kHeader);
  return kOk;
}

int CAutomixLibrary::GetCurrentDataWithCompress(void* destination, uint32_t capacity,
                                                uint32_t& size) {
  size = 0;
  if (!current_.HasData()) return kNoData;
  if (!destination) return kOutOfRange;
  // The capacity is checked during compression, so kDestinationTooSmall can come back with part of
  // the destination already written; size is then 0.
  return amx_CompressForm(header_.data(), current_.GetData(), current_.GetSize(),
                          static_cast<uint8_t*>(destination), capacity, size);
}

// Expands into a separate buffer and replaces the current automix only when the blocks fill
// exactly the size that the header states. Until then an error leaves the old header and data in
// use.
int CAutomixLibrary::SetCurrentDataWithExpand(const void* data, uint32_t size, bool remote) {
  const auto* form = static_cast<const uint8_t*>(data);
  uint32_t dataSize = 0;
  int result = amx_CheckCompressedHeader(form, size, dataSize);
  if (result != kOk) return result;
  if (dataSize == 0) return kWrongDataSize;
  // The size the header claims is checked before a buffer of that size is taken.
  if (dataSize > capacity_ || dataSize > GetFreeMemSizeOverwriteCurrent(remote)) {
    return kNotEnoughMemory;
  }
  std::unique_ptr<uint8_t[]> expanded = Allocate(dataSize);
  if (!expanded) return kNotEnoughMemory;
  result = amx_ExpandBlocks(form, size, expanded.get(), dataSize);
  if (result != kOk) return result;
  std::memcpy(header_.data(), form, kHeader);
  current_.Adopt(std::move(expanded), dataSize);
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Protect and titles

int CAutomixLibrary::GetProtect(uint16_t slot) {
  // A slot out of range reads as protected, while an empty slot reads as unprotected.
  if (slot >= kNumSlots) return 1;
  const CAmxMemFile* f = File(slot);
  if (!f->HasData()) return 0;
  return GetProtectFromBuffer(f->GetData());
}

int CAutomixLibrary::GetProtectFromBuffer(const uint8_t* header) {
  if (!header) return kNotAvailable;
  // The byte is returned as stored. The checks in Store, Clear, SetTitle and CheckSetData treat
  // exactly 1 as protected, not just a nonzero value.
  return header[kProtectOffset];
}

int CAutomixLibrary::SetProtect(uint16_t slot, bool on) {
  if (slot >= kNumSlots) return kOutOfRange;
  CAmxMemFile* f = File(slot);
  if (!f->HasData()) return kNoData;
  // The header of a compressed form is itself uncompressed, so the flag is changed in place
  // without expanding the blocks.
  return SetProtectToBuffer(f->GetData(), on);
}

int CAutomixLibrary::SetProtectToBuffer(uint8_t* header, bool on) {
  if (!header) return kNotAvailable;
  header[kProtectOffset] = on ? 1 : 0;
  return kOk;
}

int CAutomixLibrary::GetTitle(uint16_t slot, char* title) {
  // The placeholder goes in first, so title is filled on the error paths too. The caller must
  // provide kTitleBufferSize bytes.
  std::memcpy(title, kNoDataTitle, kTitleBufferSize);
  if (slot >= kNumSlots) return kOutOfRange;
  const CAmxMemFile* f = File(slot);
  if (!f->HasData()) return kNoData;
  if (f->GetSize() >= kHeader) (void)GetTitleFromBuffer(f->GetData(), title);
  return kOk;
}

int CAutomixLibrary::GetTitleFromBuffer(const uint8_t* header, char* title) {
  if (!header) return kNotAvailable;
  std::memcpy(title, header + kTitleOffset, kTitleSize);
  // The stored field is copied at full width with its padding spaces, so the terminator goes
  // behind it and title needs kTitleSize + 1 bytes.
  title[kTitleSize] = '\0';
  return kOk;
}

int CAutomixLibrary::SetTitle(uint16_t slot, const char* title) {
  if (slot >= kNumSlots) return kOutOfRange;
  CAmxMemFile* f = File(slot);
  if (!f->HasData()) return kNoData;
  if (IsReadOnly(slot)) return kReadOnly;
  if (GetProtectFromBuffer(f->GetData()) == 1) return kProtected;
  return SetTitleToBuffer(f->GetData(), title);
}

int CAutomixLibrary::SetTitleToBuffer(uint8_t* header, const char* title) {
  if (!header) return kNotAvailable;
  // Once set, ended stays set, so nothing behind the terminator is read. "Mix" is stored as three
  // letters followed by spaces up to kTitleSize; a longer title is cut there, and a null title
  // gives spaces throughout.
  bool ended = title == nullptr;
  for (uint32_t i = 0; i < kTitleSize; ++i) {
    if (!ended && title[i] == '\0') ended = true;
    header[kTitleOffset + i] = ended ? ' ' : static_cast<uint8_t>(title[i]);
  }
  header[kTitleEndOffset] = 0;
  return kOk;
}

// ---------------------------------------------------------------------------------------------
// Index table

void CAutomixLibrary::LibIndexTableInitialize() {
  // The mem:: prefix is needed because the member of the same name hides the namespace function.
  mem::LibIndexTableInitialize(LibIndexTable{indexTable_.data(), kNumSlots, 0, 0});
}

int CAutomixLibrary::GetLibIndexTable(void* table, uint32_t capacity) {
  if (!table) return kOutOfRange;
  if (capacity < kIndexTableSize) return kDestinationTooSmall;
  std::memcpy(table, indexTable_.data(), kIndexTableSize);
  return kOk;
}

int CAutomixLibrary::SetLibIndexTable(const void* table, uint32_t size) {
  if (!table || size != kIndexTableSize) return kOutOfRange;
  const auto* entries = static_cast<const uint8_t*>(table);
  // The table is checked before the copy because File uses its entries directly as positions in
  // files_; a bad one would reach outside the array, and a refused table leaves the present order
  // intact.
  if (CheckLibIndexTable(entries, kNumSlots) != kOk) return kOutOfRange;
  std::memcpy(indexTable_.data(), entries, kIndexTableSize);
  return kOk;
}

// Only the index table and the read-only range are passed on, so automixes stay where they are in
// files_. A file pointer obtained earlier may belong to a different slot afterwards. SwapLibrary
// works the same way.
int CAutomixLibrary::InsertLibrary(uint16_t a, uint16_t b, uint16_t count) {
  return mem::InsertLibrary(
      LibIndexTable{indexTable_.data(), kNumSlots, readOnlyFirst_, readOnlyLast_}, a, b, count);
}

int CAutomixLibrary::SwapLibrary(uint16_t a, uint16_t b, uint16_t count) {
  return mem::SwapLibrary(
      LibIndexTable{indexTable_.data(), kNumSlots, readOnlyFirst_, readOnlyLast_}, a, b, count);
}

}  // namespace mem
