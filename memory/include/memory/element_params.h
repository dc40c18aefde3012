// What an element hands to its proc, and the dirty masks the model passes around.
#pragma once

#include <cstdint>

namespace mem {

class CElement;

// The write in progress, as an element proc sees it. Each field points at the writer's copy;
// a proc may store through any of them to redirect the write (another value, parameter,
// channel or element), which the write then stores.
struct ElementParams {
  uint32_t* element;  // global element number
  uint32_t* channel;
  uint32_t* param;
  int32_t* value;  // already clamped to the parameter's limits
};

// An element proc: element array, the write, its dirty flags; true accepts, false refuses.
using GroupProc = bool (*)(CElement** elements, ElementParams* params, uint32_t flags);

// Dirty masks are 13 bits wide. Bit 3 marks what the windows must show, bit 5 what must still be
// sent to the console.
inline constexpr uint32_t kDirtyAll = 8191;
inline constexpr uint32_t kDirtyDisplayBit = 1u << 3;
inline constexpr uint32_t kDirtySendBit = 1u << 5;
inline constexpr uint32_t kDirtyAllButSend = 8159;
inline constexpr uint32_t kDirtyAmxChannelOn = 8189;   // automix playback of channel-on switches
inline constexpr uint32_t kDirtySceneEditMark = 8091;  // all but bits 2, 5 and 6
inline constexpr uint32_t kDirtyLibraryMarks = 25;     // bits 0, 3 and 4

}  // namespace mem
