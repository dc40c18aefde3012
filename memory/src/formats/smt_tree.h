// The writer's in-memory tree: a file record owns its children through the first child and the
// sibling chain; every record owns the siblings that follow it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "formats/smt_record.h"

namespace mem {

class CSmtRecHdr {
 public:
  CSmtRecHdr() = default;
  virtual ~CSmtRecHdr();
  CSmtRecHdr(const CSmtRecHdr&) = delete;
  CSmtRecHdr& operator=(const CSmtRecHdr&) = delete;

  // Bytes that this record and all its following siblings take.
  uint64_t GetSize() const;
  // Writes this record at offset and its table entry at entryOffset, then its following siblings
  // behind it with their entries behind its entry; answers the offset behind everything written.
  uint32_t Assemble(uint8_t* buffer, uint32_t offset, uint32_t entryOffset) const;

  CSmtRecHdr* next() const { return next_.get(); }
  void setNext(std::unique_ptr<CSmtRecHdr> next) { next_ = std::move(next); }

 protected:
  virtual uint64_t OwnSize() const = 0;
  // Writes this record alone (entry included); answers the offset behind it.
  virtual uint32_t AssembleOwn(uint8_t* buffer, uint32_t offset, uint32_t entryOffset) const = 0;
  void WriteEntry(uint8_t* buffer, uint32_t entryOffset, uint32_t offset) const;
  void WriteHeader(uint8_t* buffer, uint32_t offset) const;

  _sub_rec_tbl entry_;
  _rec_hdr header_;

 private:
  std::unique_ptr<CSmtRecHdr> next_;
};

// A data record: a copy of the payload, padded to even length with a zero byte.
class CSmtMemRec final : public CSmtRecHdr {
 public:
  CSmtMemRec(uint16_t number, const void* data, uint32_t length);
  static uint64_t SizeFor(uint32_t length) { return smt::kHeaderSize + length + (length & 1u); }

 protected:
  uint64_t OwnSize() const override;
  uint32_t AssembleOwn(uint8_t* buffer, uint32_t offset, uint32_t entryOffset) const override;

 private:
  std::vector<uint8_t> payload_;
};

// A file record with its body and its children.
class CSmtFile final : public CSmtRecHdr {
 public:
  CSmtFile(uint16_t fileId, uint8_t dataType);
  ~CSmtFile() override;

  uint8_t dataType() const { return data_type_; }
  uint16_t count() const { return count_; }
  // The file that AddRecord would put a record of type into (null when it would open a new
  // sub-file in a container, or when the type does not belong to this file).
  CSmtFile* targetFor(uint8_t type);

  // Appends a data record as last child.
  void AddData(uint16_t number, const void* data, uint32_t length);
  // Routes a record: into this file when the type is its own; in a container into the current
  // sub-file of that type, opening a new sub-file when the type changes. False when the type
  // does not belong here.
  bool AddRecord(uint8_t type, uint16_t number, const void* data, uint32_t length);
  // Writes the whole file at offset 0 with no entry of its own.
  uint32_t AssembleRoot(uint8_t* buffer) const;

 protected:
  uint64_t OwnSize() const override;
  uint32_t AssembleOwn(uint8_t* buffer, uint32_t offset, uint32_t entryOffset) const override;

 private:
  void AppendChild(std::unique_ptr<CSmtRecHdr> child);
  uint32_t AssembleBody(uint8_t* buffer, uint32_t offset) const;

  uint16_t version_ = smt::kVersion;
  uint8_t data_type_;
  uint8_t container_flag_;
  uint16_t count_ = 0;
  uint16_t file_id_;
  std::unique_ptr<CSmtRecHdr> first_;
  CSmtRecHdr* last_ = nullptr;
  CSmtFile* current_ = nullptr;  // in a container: the sub-file records go to
};

}  // namespace mem
