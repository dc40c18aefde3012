// The two constant tables that describe every element of the console memory: the element
// descriptor table (one descriptor per element, in global-index order) and the parameter
// descriptor records that the descriptors point into; the order in which the mixer memory
// builds the elements, which fixes the byte layout of every memory kind; the reader of the
// descriptors; and the dirty masks that writes carry and that the dirty bitmaps keep.
#pragma once

#include <cstdint>
#include <memory>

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

// Dirty masks are 13 bits wide. Bit 3 marks what the windows must show, bit 5 what must still be
// sent to the console.
inline constexpr uint32_t kDirtyAll = 8191;
inline constexpr uint32_t kDirtyDisplayBit = 1u << 3;
inline constexpr uint32_t kDirtySendBit = 1u << 5;
inline constexpr uint32_t kDirtyAllButSend = 8159;
inline constexpr uint32_t kDirtyAmxChannelOn = 8189;   // automix playback of channel-on switches
inline constexpr uint32_t kDirtySceneEditMark = 8091;  // all but bits 2, 5 and 6
inline constexpr uint32_t kDirtyLibraryMarks = 25;     // bits 0, 3 and 4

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

// A view of one element descriptor in the element descriptor table: flags, channel count and
// name id, parameter and group counts, then per parameter its record index and group.
class ElementDesc {
 public:
  ElementDesc() = default;
  explicit ElementDesc(const uint32_t* words) : words_(words) {}

  const uint32_t* words() const { return words_; }
  uint32_t flags() const { return words_[0]; }
  uint32_t numChannels() const { return words_[1] & 0xFFFF; }
  uint32_t nameId() const { return words_[1] >> 16; }
  uint32_t numParams() const { return words_[2] & 0xFFFF; }
  uint32_t numGroups() const { return words_[2] >> 16; }
  uint32_t memoryKind() const { return words_[0] >> kElemFlagKindShift; }
  // The caller keeps p below numParams().
  uint32_t paramDescIndex(uint32_t p) const { return words_[3 + p] & 0xFFFF; }
  uint32_t paramGroup(uint32_t p) const { return words_[3 + p] >> 16; }
  // Words the descriptor takes in the table.
  uint32_t sizeInWords() const { return 3 + numParams(); }

 private:
  const uint32_t* words_ = nullptr;
};

class CElementDescParser {
 public:
  // Indexes the descriptors of a table whose word 0 holds their count.
  explicit CElementDescParser(const uint32_t* table);

  uint32_t GetNumElementDesc() const { return count_; }
  // The words of descriptor i; an index at or beyond the count yields descriptor 0.
  const uint32_t* GetIndElementDescPtr(uint32_t i) const;
  ElementDesc GetIndElementDesc(uint32_t i) const { return ElementDesc(GetIndElementDescPtr(i)); }

 private:
  const uint32_t* table_;
  uint32_t count_;
  std::unique_ptr<uint32_t[]> position_;  // word position of every descriptor
};

}  // namespace mem
