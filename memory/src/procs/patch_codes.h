// Patch codes: which source codes each patch destination refuses, how a physical input's code in
// the input patch relates to its code in the cascade patch, and how output ports are numbered
// for the direct outs. The patch procs keep the patching consistent with these rules; the patch
// editor can ask the same questions.
#pragma once

#include <cstdint>

namespace mem {

struct PatchCodeRange {
  uint16_t first;
  uint16_t last;
};

// The source codes one patch element refuses on its parameters 0..lastParam.
struct PatchLimit {
  uint32_t element;
  uint32_t lastParam;
  uint32_t numRanges;
  PatchCodeRange refused[5];
};

inline constexpr uint32_t kNumPatchLimits = 14;
extern const PatchLimit kPatchLimitTable[kNumPatchLimits];

// Cascade codes first..last stand for the input-patch codes first + offset .. last + offset.
struct CascadePatchRange {
  uint16_t first;
  uint16_t last;
  uint16_t offset;
};

inline constexpr uint32_t kNumCascadePatchRanges = 3;
extern const CascadePatchRange kCascadeToInputPatch[kNumCascadePatchRanges];

// Whether `code` may be patched to parameter `param` of patch element `element`. Elements and
// parameters without a rule take every code.
bool PatchCodeAllowed(uint32_t element, uint32_t param, int32_t code);

// The input-patch code of a cascade code, and the reverse; 0 when the source has no code on the
// other side.
int32_t CascadeToInputPatchCode(int32_t cascadeCode);
int32_t InputPatchToCascadeCode(int32_t inputCode);

// Output patch codes 167-186 (159-178 on the digital 2-track outputs) feed an output port from a
// direct out; such a port cannot also be a direct-out destination.
inline constexpr int32_t kDirectOutSourceFirst = 167;
inline constexpr int32_t kDirectOutSourceLast = 186;
inline constexpr int32_t kD2TrDirectOutSourceFirst = 159;
inline constexpr int32_t kD2TrDirectOutSourceLast = 178;

// The direct-out number of an output port: slot output (slot s, output o) → s × 16 + o + 1,
// omni output n → n + 97 (n + 103 from 8 on), digital 2-track output n → n + 105. 0 for another
// element.
int32_t DirectOutPortOf(uint32_t element, uint32_t channel, uint32_t param);

// The output port that a direct-out number names, when that port may be fed from a direct out
// through its own output patch (slot outputs 1-24, omni outputs 97-100, digital 2-track outputs
// 105-106), with the source codes that do so. False for other numbers.
struct DirectOutPort {
  uint32_t element;
  uint32_t channel;
  uint32_t param;
  int32_t sourceFirst;
  int32_t sourceLast;
};
bool OutputPatchOfDirectOut(int32_t port, DirectOutPort* out);

}  // namespace mem
