// The operation stream of the element fuzz targets: 12 bytes an operation, numbers little-endian,
// and the element, channel, parameter and flags each operation is aimed at.
#pragma once

#include <cstddef>
#include <cstdint>

#include <memory/element.h>
#include <memory/mixer_memory.h>

namespace element_ops {

inline constexpr size_t kOpSize = 12;

struct Op {
  uint8_t code;
  uint16_t element;
  uint16_t channel;
  uint16_t param;
  int32_t value;
  uint8_t extra;
};

inline Op Decode(const uint8_t* p) {
  Op op;
  op.code = p[0];
  op.element = static_cast<uint16_t>(p[1] | p[2] << 8);
  op.channel = static_cast<uint16_t>(p[3] | p[4] << 8);
  op.param = static_cast<uint16_t>(p[5] | p[6] << 8);
  op.value =
      static_cast<int32_t>(static_cast<uint32_t>(p[7]) | static_cast<uint32_t>(p[8]) << 8 |
                           static_cast<uint32_t>(p[9]) << 16 | static_cast<uint32_t>(p[10]) << 24);
  op.extra = p[11];
  return op;
}

// Mostly numbers near the element's own range, sometimes anything.
inline uint32_t Near(uint16_t raw, uint32_t count) {
  return (raw & 0x8000) ? raw : raw % (count + 2);
}

// Where an operation writes: the element (element 0 for a number without one), a channel and a
// parameter near its own, and dirty flags from the extra byte.
struct Target {
  mem::CElement* e;
  uint32_t ch;
  uint32_t p;
  uint32_t mask;
};

inline Target Aim(mem::CMixerMemory& m, uint32_t element, const Op& op) {
  mem::CElement* e = m.GetElement(element);
  if (!e) e = m.GetElement(0);
  return {e, Near(op.channel, e->GetNumChannels()), Near(op.param, e->GetNumParams()),
          (static_cast<uint32_t>(op.extra) << 5 | op.extra) & 0x1FFF};
}

}  // namespace element_ops
