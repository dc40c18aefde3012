#include "formats/mem_util.h"
#include "formats/smt_record.h"

namespace mem {

namespace {

// How a data type maps indexes to record numbers.
enum class IndexCoding {
  kRefused,     // not a data type for records
  kLibrary,     // 0-255 unchanged, 256 (the current data) as 0xFFFE
  kSlots,       // 0-255 unchanged
  kPlusOne,     // index + 1
  kUnchanged,   // any index unchanged
  kSingleBlob,  // always 0, read back as 256
};

IndexCoding codingOf(uint8_t type) {
  switch (type) {
    case 16:  // scene library
    case 32:  // automix library
    case 55:  // input patch library
    case 56:  // output patch library
    case 57:
    case 58:
      return IndexCoding::kLibrary;
    case 49:  // EQ
    case 50:  // gate
    case 51:  // compressor
    case 52:  // effect
    case 53:  // channel
    case 54:  // GEQ
      return IndexCoding::kSlots;
    case 65:  // user-defined layers
    case 66:
    case 68:  // user-assignable layers
      return IndexCoding::kPlusOne;
    case 67:   // user-defined keys
    case 240:  // plug-in effect card data
      return IndexCoding::kUnchanged;
    case 80:   // setup memory
    case 96:   // program change
    case 112:  // control
      return IndexCoding::kSingleBlob;
    default:
      return IndexCoding::kRefused;
  }
}

}  // namespace

uint32_t smtGetRecHdr(_rec_hdr& header, const uint8_t* buffer, uint32_t size, uint32_t offset) {
  if (buffer == nullptr || offset > size || size - offset < smt::kHeaderSize) return 0;
  const uint8_t* p = buffer + offset;
  header.type = p[0];
  header.flags = p[1];
  header.reserved = mem_GetBE16(p + 2);
  header.length = mem_GetBE32(p + 4);
  return offset + smt::kHeaderSize;
}

uint32_t smtGetSubTbl(_sub_rec_tbl& entry, const uint8_t* buffer, uint32_t size, uint32_t offset) {
  if (buffer == nullptr || offset > size || size - offset < smt::kEntrySize) return 0;
  const uint8_t* p = buffer + offset;
  entry.number = mem_GetBE16(p);
  entry.reserved = mem_GetBE16(p + 2);
  entry.offset = mem_GetBE32(p + 4);
  return offset + smt::kEntrySize;
}

bool smtIsDataType(uint8_t type) {
  return type == smt::kContainerType || codingOf(type) != IndexCoding::kRefused;
}

bool smtEncodeIndex(uint8_t type, uint16_t index, uint16_t& number) {
  switch (codingOf(type)) {
    case IndexCoding::kLibrary:
      if (index < smt::kCurrentIndex) {
        number = index;
      } else if (index == smt::kCurrentIndex) {
        number = smt::kCurrentNumber;
      } else {
        return false;
      }
      return true;
    case IndexCoding::kSlots:
      if (index >= smt::kCurrentIndex) return false;
      number = index;
      return true;
    case IndexCoding::kPlusOne:
      number = static_cast<uint16_t>(index + 1);
      return true;
    case IndexCoding::kUnchanged:
      number = index;
      return true;
    case IndexCoding::kSingleBlob:
      number = 0;
      return true;
    case IndexCoding::kRefused:
      break;
  }
  return false;
}

uint16_t smtDecodeIndex(uint8_t type, uint16_t number) {
  switch (codingOf(type)) {
    case IndexCoding::kLibrary:
      return number == smt::kCurrentNumber ? smt::kCurrentIndex : number;
    case IndexCoding::kPlusOne:
      return static_cast<uint16_t>(number - 1);
    case IndexCoding::kSingleBlob:
      return smt::kCurrentIndex;
    default:
      return number;
  }
}

}  // namespace mem
