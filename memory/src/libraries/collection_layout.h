// Walking the layout of a packed block: where each parameter of each row starts, with which
// kind, and where each channel's value lies; reading and writing packed values.
#pragma once

#include <cstdint>

#include <memory/collection.h>
#include <memory/element.h>
#include <memory/element_table.h>
#include <memory/mixer_memory.h>

#include "formats/mem_util.h"

namespace mem::layout {

inline uint32_t Width(uint32_t kind) {
  const uint32_t w = kind & ~kParamKindSigned;
  return (w == 2 || w == 4) ? w : (w == 0 ? 0 : 1);
}

// The kind a layout stores a parameter with: the old kind its suite names, else the element's
// own. A row may reach past the element's parameters (a wider element of a newer console): those
// take the kind of the element's last parameter.
inline uint32_t KindOf(const CElement* element, uint32_t param, const ConvSuite* suite) {
  if (suite) {
    for (uint32_t i = 0; i < suite->numEntries; ++i) {
      const ConvSuiteEntry& e = suite->entries[i];
      if (element && e.element == element->GetElementNumber() && e.param == param) {
        return e.oldKind;
      }
    }
  }
  if (!element || element->GetNumParams() == 0) return kParamKindU8;
  const uint32_t p = param < element->GetNumParams() ? param : element->GetNumParams() - 1;
  return element->GetIndParamKind(p);
}

// The channel of channel index i of a row for a unit (bank, channel or effect unit).
inline uint32_t RowChannel(const ElementTableRow& row, uint32_t unit, uint32_t i) {
  switch (row.flags & kRowChannelModeMask) {
    case kRowChannelsFromUnit:
      return unit + i;
    case kRowChannelsUnitTimes:
      return unit * row.channels + i;
    default:
      return i;
  }
}

// One parameter of one row: where its values start and how they are stored.
struct Param {
  const ElementTableRow* row;
  CElement* element;  // null for an element number beyond the table
  uint32_t param;
  uint32_t kind;
  uint32_t start;
};

// Offset and bit of channel index i of a parameter.
inline uint32_t ValueOffset(const Param& p, uint32_t i, uint32_t& bit) {
  const uint32_t w = Width(p.kind);
  if (w == 0) {
    bit = i & 7;
    return p.start + (i >> 3);
  }
  bit = 0;
  return p.start + i * w;
}

// Calls fn(const Param&) for every parameter of every row in block order; fn answers false to
// stop. Answers the block size (rounded up to even), or 0 when stopped.
template <class Fn>
uint32_t ForEachParam(const CMixerMemory& mixer, const VersionEntry& layout, Fn&& fn) {
  uint32_t offset = 0;
  const ElementTable& table = *layout.table;
  for (uint32_t r = 0; r < table.numRows; ++r) {
    const ElementTableRow& row = table.rows[r];
    CElement* element = mixer.GetElement(row.element);
    for (uint32_t p = row.firstParam; p <= row.lastParam; ++p) {
      const uint32_t kind = KindOf(element, p, layout.suite);
      const uint32_t w = Width(kind);
      // Words are aligned where there are values to hold (as the element store allocates).
      if (w > 1 && row.channels > 0) offset = (offset + w - 1) & ~(w - 1);
      const Param param{&row, element, p, kind, offset};
      if (!fn(param)) return 0;
      offset += w == 0 ? (row.channels + 7u) / 8u : row.channels * w;
    }
  }
  return (offset + 1) & ~1u;
}

// A packed value, sign-extended for the signed kinds.
inline int32_t Load(const uint8_t* block, uint32_t offset, uint32_t bit, uint32_t kind) {
  const uint8_t* p = block + offset;
  switch (kind) {
    case kParamKindBit:
      return (p[0] >> bit) & 1;
    case kParamKindS8:
      return static_cast<int8_t>(p[0]);
    case kParamKindU16:
      return mem_GetBE16(p);
    case kParamKindS16:
      return static_cast<int16_t>(mem_GetBE16(p));
    case kParamKindU32:
    case kParamKindS32:
      return static_cast<int32_t>(mem_GetBE32(p));
    default:
      return p[0];
  }
}

// Stores a value as the kind keeps it: a bit for any nonzero value, else its low bytes.
inline void Store(uint8_t* block, uint32_t offset, uint32_t bit, uint32_t kind, int32_t value) {
  uint8_t* p = block + offset;
  const uint32_t v = static_cast<uint32_t>(value);
  switch (Width(kind)) {
    case 0:
      if (value != 0)
        p[0] = static_cast<uint8_t>(p[0] | (1u << bit));
      else
        p[0] = static_cast<uint8_t>(p[0] & ~(1u << bit));
      break;
    case 2:
      mem_PutBE16(p, static_cast<uint16_t>(v));
      break;
    case 4:
      mem_PutBE32(p, v);
      break;
    default:
      p[0] = static_cast<uint8_t>(v);
      break;
  }
}

// A value's place within its parameter's block in element memory.
inline uint32_t ElementValueOffset(uint32_t kind, uint32_t channel, uint32_t& bit) {
  const uint32_t w = Width(kind);
  if (w == 0) {
    bit = channel & 7;
    return channel >> 3;
  }
  bit = 0;
  return channel * w;
}

// The stored value where the element addresses it now (a scene element follows the current
// scene base); the caller keeps channel and parameter in range.
inline int32_t LoadStored(const CElement& element, uint32_t channel, uint32_t param) {
  const uint32_t kind = element.GetIndParamKind(param);
  uint32_t bit = 0;
  const uint32_t offset = ElementValueOffset(kind, channel, bit);
  return Load(element.GetIndParamAddress(param), offset, bit, kind);
}

}  // namespace mem::layout
