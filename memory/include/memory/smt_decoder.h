// Reader of the record container (its format and constants: <memory/smt_encoder.h>). It walks a
// caller's buffer in place and hands out pointers into it; it never reads outside the size it is
// given. Files come from disk, the host's session and library files, so every header, body, table
// entry and payload is checked to lie inside the buffer before it is read.
#pragma once

#include <cstdint>
#include <memory>

#include <memory/smt_encoder.h>

namespace mem {

class CSmtDataDecoder {
 public:
  CSmtDataDecoder();
  ~CSmtDataDecoder();
  CSmtDataDecoder(const CSmtDataDecoder&) = delete;
  CSmtDataDecoder& operator=(const CSmtDataDecoder&) = delete;

  // True when a valid file record begins at offset of the buffer: a file of a data type, or a
  // container whose sub-files are plain files (a container inside a container is refused). The
  // buffer is not copied and must outlive the reading. fileId is kept, not compared.
  bool Start(uint16_t fileId, const uint8_t* buffer, uint32_t size, uint32_t offset = 0);

  // The next payload with its data type, decoded index and unpadded length, or null when no
  // record is left or the next one is damaged (callers take null as the end of the data).
  const uint8_t* GetData(uint16_t& type, uint16_t& index, uint32_t& length);
  // Whether the last null from GetData met a damaged record (an entry or record outside the
  // buffer, a record of the wrong kind, a table that ends inside an entry, a sub-file that does
  // not start) rather than the end of the data. A reader that must take a file whole checks it
  // once GetData answers null. False after Start.
  bool Damaged() const { return damaged_; }

  // The body of the file read by the last successful Start.
  uint16_t version() const { return version_; }
  uint8_t dataType() const { return data_type_; }
  uint16_t fileId() const { return body_file_id_; }

 private:
  bool StartFile(uint32_t offset, bool allowContainer);
  const uint8_t* NextRecord(uint16_t& type, uint16_t& index, uint32_t& length);
  // The end of the table: true when no entry is left; a table that ends inside an entry is
  // damaged.
  bool TableUsedUp();
  const uint8_t* Fail() {
    damaged_ = true;
    return nullptr;
  }

  const uint8_t* buffer_ = nullptr;
  uint32_t size_ = 0;
  uint32_t next_entry_ = 0;
  uint32_t table_end_ = 0;
  uint16_t file_id_ = 0;
  uint16_t version_ = 0;
  uint8_t data_type_ = 0;
  uint8_t container_flag_ = 0;
  uint16_t count_ = 0;
  uint16_t body_file_id_ = 0;
  bool started_ = false;
  bool sub_open_ = false;
  bool damaged_ = false;
  std::unique_ptr<CSmtDataDecoder> sub_;  // in a container: reads the current sub-file
};

}  // namespace mem
