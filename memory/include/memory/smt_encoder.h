// The record container: the tagged, big-endian format of session documents, console files and
// library files. A buffer holds one outermost file record; a file record carries a table of
// (record number, absolute offset) entries and, behind it, its children: data records, or in a
// container (data type 0) one nested file per run of records of one data type.
//
//   record header  u8 type (1 file, 2 table, 3 data) | u8 flags (bit 0: payload padded) |
//                  u16 reserved | u32 body length
//   file body      u16 version 0x0100 | u8 data type | u8 0x80 for a container else 0 |
//                  u16 entry count | u16 file id
//   table entry    u16 record number | u16 reserved | u32 offset from the start of the buffer
//
// This header holds the format's constants and the writer: the caller opens a file of one data
// type (or a container, type 0), adds numbered blobs, and takes the assembled buffer. The reader
// is CSmtDataDecoder (<memory/smt_decoder.h>).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace mem {

namespace smt {
constexpr uint8_t kFileRecord = 1;
constexpr uint8_t kSubRecordTable = 2;
constexpr uint8_t kDataRecord = 3;
constexpr uint8_t kPaddedFlag = 0x01;
constexpr uint16_t kVersion = 0x0100;
constexpr uint8_t kContainerType = 0;
constexpr uint8_t kContainerFlag = 0x80;
constexpr uint16_t kModuleFileId = 768;  // every file the module writes
constexpr uint32_t kHeaderSize = 8;
constexpr uint32_t kEntrySize = 8;
constexpr uint32_t kFileOverhead = 24;   // header, body, table header
constexpr uint16_t kCurrentIndex = 256;  // the edit buffer of a library or collection
constexpr uint16_t kCurrentNumber = 0xFFFE;
}  // namespace smt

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
