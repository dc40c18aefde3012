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
// This header holds the field layouts, the two field readers and the mapping between a caller's
// index and the record number stored for it, which depends on the data type.
#pragma once

#include <cstdint>

namespace mem {

struct _rec_hdr {
  uint8_t type = 0;
  uint8_t flags = 0;
  uint16_t reserved = 0;
  uint32_t length = 0;
};

struct _sub_rec_tbl {
  uint16_t number = 0;
  uint16_t reserved = 0;
  uint32_t offset = 0;
};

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

// Reads the 8-byte record header at offset of a buffer of size bytes, length in host order.
// Answers offset + 8, or 0 (header untouched) when the header does not lie inside the buffer.
uint32_t smtGetRecHdr(_rec_hdr& header, const uint8_t* buffer, uint32_t size, uint32_t offset);
// Reads the 8-byte table entry at offset, number and offset in host order. Answers offset + 8,
// or 0 (entry untouched) when the entry does not lie inside the buffer.
uint32_t smtGetSubTbl(_sub_rec_tbl& entry, const uint8_t* buffer, uint32_t size, uint32_t offset);

// Whether the writer accepts the data type for a file (the container type 0 included).
bool smtIsDataType(uint8_t type);
// The record number stored for a caller's index under a data type; false when the type or the
// index is refused (type 0 included). Index arithmetic is 16-bit.
bool smtEncodeIndex(uint8_t type, uint16_t index, uint16_t& number);
// The caller's index for a stored record number; unknown types keep the number.
uint16_t smtDecodeIndex(uint8_t type, uint16_t number);

}  // namespace mem
