// The constant tables that describe a packed block of parameters: element tables (which ranges
// of which elements a block holds, in which order), conversion suites (how values of an older
// layout turn into the current one) and version tables (one element table and suite per data
// version).
//
// Block layout: the rows in order; within a row its parameters first to last; within a parameter
// the row's channels in order. A value takes the size of its parameter kind: bits are packed
// eight to a byte, least significant bit first, and every bit parameter starts on a new byte;
// bytes take one byte; 16-bit values start on an even offset and 32-bit values on a multiple of
// four, both big-endian (a row without channels holds no values and aligns nothing); alignment
// bytes are zero; the total is rounded up to even. A table of the scene elements in the order
// the mixer memory builds them is therefore laid out exactly like the scene edit buffer. Every table
// starts with the 16-character title row, the version row and the attribute row, so the version
// lies at offset 16 and the attribute at offset 18, and ends with the checksum row, whose word is
// the block's last.
#pragma once

#include <cstdint>

#include <memory/mem_convert.h>

namespace mem {

// Row flags.
inline constexpr uint16_t kRowCollect = 0x8000;  // values are collected (with kRowDeliver too)
inline constexpr uint16_t kRowDeliver = 0x4000;  // collected, delivered back and marked dirty
inline constexpr uint16_t kRowCollected = kRowCollect | kRowDeliver;
inline constexpr uint16_t kRowChannelModeMask = 0x3000;
inline constexpr uint16_t kRowChannelsFromUnit = 0x2000;   // mode 2: unit .. unit + count - 1
inline constexpr uint16_t kRowChannelsUnitTimes = 0x3000;  // mode 3: unit × count + 0 .. count - 1
inline constexpr uint16_t kRowAlwaysChecked = 0x0800;  // written with the element's checked write

// One row: `channels` channels of the parameters first..last of one element.
struct ElementTableRow {
  uint16_t channels;
  uint16_t element;
  uint16_t lastParam;
  uint16_t firstParam;
  uint16_t flags;
  uint16_t reserved;  // zero
};

struct ElementTable {
  uint32_t numRows;
  const ElementTableRow* rows;
};

// One parameter whose old layout differs: the kind it was stored with and its converter
// (ConvertProc: the old value in, the current one out; -1 for a value it refuses).
struct ConvSuiteEntry {
  uint16_t element;
  uint16_t param;
  uint32_t oldKind;
  ConvertProc convert;
};

struct ConvSuite {
  uint32_t numEntries;
  const ConvSuiteEntry* entries;
};

// One data version: its element table (null: the version is refused) and the suite that maps it
// to the current layout (null: values are taken over as they are).
struct VersionEntry {
  const ElementTable* table;
  const ConvSuite* suite;
};

// Versions 0 to numVersions - 1.
struct VersionTable {
  uint32_t numVersions;
  const VersionEntry* versions;
};

}  // namespace mem
