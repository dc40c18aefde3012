// The two constant tables that describe every element of the console memory: the element
// descriptor table (one descriptor per element, in global-index order) and the parameter
// descriptor records that the descriptors point into; and the order in which the mixer memory
// builds the elements, which fixes the byte layout of every memory kind.
#pragma once

#include <cstdint>

namespace mem {

inline constexpr uint32_t kNumElementDesc = 416;
// Count word + 416 × 3 header words + one word per parameter.
inline constexpr uint32_t kNumElementParams = 3290;
inline constexpr uint32_t kElementDescWords = 1 + 3 * kNumElementDesc + kNumElementParams;
inline constexpr uint32_t kNumParamDesc = 699;

// Storage kind of a parameter: the low bits are the width of one value in bytes (0 for a bit),
// the top bit marks a signed value.
enum ParamKind : uint32_t {
  kParamKindBit = 0,
  kParamKindU8 = 1,
  kParamKindU16 = 2,
  kParamKindU32 = 4,
  kParamKindS8 = 0x80000001,
  kParamKindS16 = 0x80000002,
  kParamKindS32 = 0x80000004,
};
inline constexpr uint32_t kParamKindSigned = 0x80000000;

// One parameter record. The limits and the default are signed; an unsigned 32-bit parameter
// has the maximum 0xFFFFFFFF (-1) and is never range-checked.
struct ParamDesc {
  uint32_t kind;
  int32_t min;
  int32_t max;
  int32_t def;  // the power-on value, and what a read yields for a stored value out of limits
  uint16_t nameId;
  uint16_t reserved;
};
static_assert(sizeof(ParamDesc) == 20);

// Flag word of an element descriptor.
inline constexpr uint32_t kElemFlagGroupDirty = 1u << 0;      // group dirty bitmap (dirty bit 0)
inline constexpr uint32_t kElemFlagDirtyMask = 0xFFFu;        // bits 0-11: the dirty bitmaps kept
inline constexpr uint32_t kElemFlagEditFlags = 1u << 26;      // edit-flag (automix lock) bitmap
inline constexpr uint32_t kElemFlagPlayBuffer = 1u << 27;     // automix play buffer
inline constexpr uint32_t kElemFlagRequireMask = 0x3FFFFFFu;  // bits 0-25
inline constexpr uint32_t kElemFlagKindShift = 28;            // bits 28-31: memory kind

extern const uint32_t gElementDescData[kElementDescWords];
extern const ParamDesc gParamDesc[kNumParamDesc];
// Global element indices in construction order.
extern const uint32_t ElemSeqTable[kNumElementDesc];

// The pair of tables the mixer memory works from.
struct MixerTables {
  const uint32_t* elementDesc;
  const ParamDesc* paramDesc;
};
extern const MixerTables MixerTableGlobal;

}  // namespace mem
