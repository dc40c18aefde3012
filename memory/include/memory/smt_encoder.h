// Writer of the record container (see smt_record.h for the byte format). The caller opens a file
// of one data type (or a container, type 0), adds numbered blobs, and takes the assembled buffer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace mem {

class CSmtFile;

class CSmtDataEncoder {
 public:
  CSmtDataEncoder();
  ~CSmtDataEncoder();
  CSmtDataEncoder(const CSmtDataEncoder&) = delete;
  CSmtDataEncoder& operator=(const CSmtDataEncoder&) = delete;

  // Discards what a previous use built, then opens the outermost file (version 0x0100) of that
  // data type and file id. An unknown data type answers false and leaves no file open.
  bool Start(uint16_t fileId, uint8_t dataType);

  // Adds one blob: answers length when it was added, 0 when no file is open, the type or index is
  // refused, the type does not belong to the open file, or the file would outgrow its fields
  // (65,535 entries per table, 4 GiB in all). The bytes are copied.
  uint32_t SetData(uint8_t type, uint16_t index, const void* data, uint32_t length);

  // Assembles the open file and answers the buffer with its size; it stays valid until the next
  // Start or the encoder's destruction. Asked again, answers the same buffer; with nothing
  // started, null and size 0.
  const uint8_t* End(uint32_t& size);

 private:
  std::unique_ptr<CSmtFile> file_;
  std::vector<uint8_t> output_;
  uint64_t assembled_size_ = 0;
  bool finished_ = false;
};

}  // namespace mem
