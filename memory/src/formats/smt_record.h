// The record container's field layouts (the format is described in <memory/smt_encoder.h>), the
// two field readers and the mapping between a caller's index and the record number stored for
// it, which depends on the data type.
#pragma once

#include <cstdint>

#include <memory/smt_encoder.h>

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
