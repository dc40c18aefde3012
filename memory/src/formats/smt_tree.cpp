/*
 * Builds the record tree in memory and writes it into a buffer that the caller has sized with
 * GetSize. Each file is laid out as header, body, table header, entry table and then its children,
 * so the children's start depends on the final count. Assemble walks a sibling chain and passes on
 * two positions, one for the next record and one for its entry. Sub-files go through the same
 * steps one level deeper, with offsets still counted from the start of the buffer.
 */
#include "formats/smt_tree.h"

#include <cstring>

#include "formats/mem_util.h"

namespace mem {

// The move empties a record's next_ before that record is deleted, so its own destructor finds no
// chain to follow.
CSmtRecHdr::~CSmtRecHdr() {
  // Release the sibling chain one record at a time: a library file may hold thousands of
  // records, and a recursive release would take one stack frame per record.
  std::unique_ptr<CSmtRecHdr> rest = std::move(next_);
  while (rest) rest = std::move(rest->next_);
}

uint64_t CSmtRecHdr::GetSize() const {
  uint64_t size = 0;
  for (const CSmtRecHdr* r = this; r != nullptr; r = r->next()) size += r->OwnSize();
  return size;
}

// Entries advance by a fixed step, while the record offset advances by whatever the record just
// written has taken.
uint32_t CSmtRecHdr::Assemble(uint8_t* buffer, uint32_t offset, uint32_t entryOffset) const {
  for (const CSmtRecHdr* r = this; r != nullptr; r = r->next()) {
    offset = r->AssembleOwn(buffer, offset, entryOffset);
    entryOffset += smt::kEntrySize;
  }
  return offset;
}

void CSmtRecHdr::WriteEntry(uint8_t* buffer, uint32_t entryOffset, uint32_t offset) const {
  mem_PutBE16(buffer + entryOffset, entry_.number);
  mem_PutBE16(buffer + entryOffset + 2, entry_.reserved);
  mem_PutBE32(buffer + entryOffset + 4, offset);
}

void CSmtRecHdr::WriteHeader(uint8_t* buffer, uint32_t offset) const {
  buffer[offset] = header_.type;
  buffer[offset + 1] = header_.flags;
  mem_PutBE16(buffer + offset + 2, header_.reserved);
  mem_PutBE32(buffer + offset + 4, header_.length);
}

// An odd length gains one zero byte and the flag that lets the decoder remove it: 5 bytes are
// stored as 6 with the flag, 4 bytes as 4 without it. The header length includes the padding.
CSmtMemRec::CSmtMemRec(uint16_t number, const void* data, uint32_t length)
    : payload_(length + (length & 1u), 0) {
  if (length != 0) std::memcpy(payload_.data(), data, length);
  entry_.number = number;
  header_.type = smt::kDataRecord;
  header_.flags = (length & 1u) ? smt::kPaddedFlag : 0;
  header_.length = static_cast<uint32_t>(payload_.size());
}

uint64_t CSmtMemRec::OwnSize() const {
  return smt::kHeaderSize + payload_.size();
}

uint32_t CSmtMemRec::AssembleOwn(uint8_t* buffer, uint32_t offset, uint32_t entryOffset) const {
  WriteEntry(buffer, entryOffset, offset);
  WriteHeader(buffer, offset);
  if (!payload_.empty())
    std::memcpy(buffer + offset + smt::kHeaderSize, payload_.data(), payload_.size());
  return offset + smt::kHeaderSize + static_cast<uint32_t>(payload_.size());
}

CSmtFile::CSmtFile(uint16_t fileId, uint8_t dataType)
    : data_type_(dataType),
      container_flag_(dataType == smt::kContainerType ? smt::kContainerFlag : 0),
      file_id_(fileId) {
  // In a container, a sub-file's entry carries its data type as number. The container type is
  // refused for sub-files, so this is never the 0 that the decoder rejects.
  entry_.number = dataType;
  header_.type = smt::kFileRecord;
  header_.length = 8;
}

CSmtFile::~CSmtFile() = default;

CSmtFile* CSmtFile::targetFor(uint8_t type) {
  if (data_type_ != smt::kContainerType) return type == data_type_ ? this : nullptr;
  return current_ != nullptr && current_->data_type_ == type ? current_ : nullptr;
}

void CSmtFile::AppendChild(std::unique_ptr<CSmtRecHdr> child) {
  // The raw pointer is taken before ownership moves into the chain; last_ does not own, it only
  // makes appending independent of the chain's length.
  CSmtRecHdr* raw = child.get();
  if (last_ == nullptr) {
    first_ = std::move(child);
  } else {
    last_->setNext(std::move(child));
  }
  last_ = raw;
  ++count_;
}

void CSmtFile::AddData(uint16_t number, const void* data, uint32_t length) {
  AppendChild(std::make_unique<CSmtMemRec>(number, data, length));
}

bool CSmtFile::AddRecord(uint8_t type, uint16_t number, const void* data, uint32_t length) {
  if (data_type_ != smt::kContainerType) {
    if (type != data_type_) return false;
    AddData(number, data, length);
    return true;
  }
  if (type == smt::kContainerType) return false;
  // Only the latest sub-file is reused. Records of types 49, 49, 50, 49 give three sub-files
  // holding 2, 1 and 1 records, which keeps the order of the calls.
  if (current_ == nullptr || current_->data_type_ != type) {
    auto sub = std::make_unique<CSmtFile>(file_id_, type);
    current_ = sub.get();
    AppendChild(std::move(sub));
  }
  current_->AddData(number, data, length);
  return true;
}

uint64_t CSmtFile::OwnSize() const {
  const uint64_t children = first_ ? first_->GetSize() : 0;
  return smt::kFileOverhead + uint64_t{smt::kEntrySize} * count_ + children;
}

uint32_t CSmtFile::AssembleBody(uint8_t* buffer, uint32_t offset) const {
  WriteHeader(buffer, offset);
  uint8_t* body = buffer + offset + smt::kHeaderSize;
  mem_PutBE16(body, version_);
  body[2] = data_type_;
  body[3] = container_flag_;
  mem_PutBE16(body + 4, count_);
  mem_PutBE16(body + 6, file_id_);
  uint8_t* table = body + 8;
  table[0] = smt::kSubRecordTable;
  table[1] = 0;
  mem_PutBE16(table + 2, 0);
  mem_PutBE32(table + 4, smt::kEntrySize * count_);
  // For two records of 5 and 4 bytes at offset 0, the entries start at 24 and the children at 40;
  // the records take 14 and 12 bytes, so the file ends at 66, as OwnSize computes.
  const uint32_t entries = offset + smt::kFileOverhead;
  const uint32_t children = entries + smt::kEntrySize * count_;
  return first_ ? first_->Assemble(buffer, children, entries) : children;
}

uint32_t CSmtFile::AssembleOwn(uint8_t* buffer, uint32_t offset, uint32_t entryOffset) const {
  WriteEntry(buffer, entryOffset, offset);
  return AssembleBody(buffer, offset);
}

uint32_t CSmtFile::AssembleRoot(uint8_t* buffer) const {
  return AssembleBody(buffer, 0);
}

}  // namespace mem
