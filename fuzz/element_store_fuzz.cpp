// Element, channel and parameter numbers reach the element store from console messages and named
// addresses. This target drives every store operation with arbitrary numbers and values: each
// must answer its code and stay inside the storage, whatever it is given. Every input starts
// from the same freshly initialised memory, brought back rather than built again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <memory/element.h>
#include <memory/mixer_memory.h>

#include "element_ops.h"
#include "prepared_memory.h"

using namespace mem;
using namespace element_ops;

// Runs the input as a stream of operations against one memory. Results are discarded and no
// condition is checked here, so only a crash or a sanitizer report makes an input fail. Modes and
// the scene base set by one operation stay in force for those after it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* prepared = new fuzz_memory::PreparedMemory();
  CMixerMemory& m = prepared->Restore();
  std::vector<uint8_t> image(m.GetMemorySize(kMemoryKindSceneEdit));
  // Case 11 passes at most 255 * 4 = 1020 as its length argument, so 1024 bytes hold that many.
  std::vector<uint8_t> buffer(256 * 4);
  int32_t values[200];

  // A tail shorter than one operation is ignored: 30 bytes give two operations and leave 6 unread.
  for (size_t at = 0; at + kOpSize <= size; at += kOpSize) {
    const Op op = Decode(data + at);
    // Channel and parameter may lie past the element's own range on purpose. The extra byte
    // becomes the mask: 1 gives 0x21, 0xFF gives all 13 bits, 0x1FFF.
    const auto [e, ch, p, mask] = Aim(m, op.element % 420, op);
    switch (op.code % 20) {
      case 0:
        e->SetIndParam(ch, p, op.value, mask);
        break;
      case 1:
        e->SetIndParamAndDirty(ch, p, op.value, mask);
        break;
      case 2:
        e->GetIndParam(ch, p);
        break;
      case 3:
        e->SetIndParamAmx(ch, p, op.value);
        break;
      case 4:
        e->SetIndParamCoreComp(ch, p, op.value, op.extra & 1);
        break;
      case 5:
        // The first argument is the raw element number, not reduced modulo 420: 421 aims at
        // element 1 but still passes 421.
        e->SetRelatedParam(op.element, ch, p, op.value, mask);
        break;
      case 6:
        e->SetIndParamDirty(ch, p, mask);
        break;
      case 7:
        e->GetIndParamDirty(ch, p, mask, op.extra & 1);
        break;
      case 8:
        e->ResetIndParamDirty(ch, p, mask);
        break;
      case 9:
        e->SetAllParamDirty(mask);
        e->GetElementDirty(mask);
        break;
      case 10:
        e->ResetAllParamDirty(mask);
        break;
      case 11:
        (void)e->GetIndParamBlock(p, op.extra * 4u, buffer.data());
        break;
      case 12:
        (void)e->CopyIndParamBlock(op.element, p, static_cast<uint32_t>(op.value) & 0x1FF,
                                   op.extra);
        break;
      case 13:
        e->SetIndPlayBuffer(ch, p, op.value);
        e->GetIndPlayBuffer(ch, p);
        break;
      case 14:
        e->SyncPlayBufferWithScene();
        e->SyncPlayBufferWithScene(ch);
        break;
      case 15:
        e->SetIndEditFlag(ch, p, op.extra & 1);
        break;
      case 16: {
        uint32_t first = 0;
        // The call gets no size for the array, so elements with groups of 199 or more are skipped
        // to stay within its 200 entries.
        if (e->GetMaxParamsInGroup() < 199) (void)e->GetParamsInGroup(p, ch, first, values);
        break;
      }
      case 17: {
        uint8_t* address = nullptr;
        uint32_t offset = 0, width = 0, bit = 0;
        (void)e->GetIndParamAddress(ch, p, address, width, bit);
        (void)e->GetIndSceneParamAddressOffset(ch, p, offset, width, bit);
        (void)e->GetIndPlayBufferAddressOffset(ch, p, offset, width, bit);
        e->GetIndParamAddress(p);
        e->GetIndParamDescIndex(p);
        e->GetIndParamMin(p, ch);
        e->GetIndParamMax(p, ch);
        break;
      }
      case 18:
        // Works as a toggle: one such operation makes the image the current scene, the next
        // returns to the edit buffer.
        if (m.GetCurrentSceneBase() == m.GetEditBufferBase()) {
          m.SetCurrentSceneBase(image.data());
        } else {
          m.ResetCurrentSceneBase();
        }
        break;
      default:
        // All three modes are set each time, one per bit: 5 turns the first and third on and the
        // second off.
        m.SetRecalling(op.extra & 1);
        m.SetRawRead(op.extra & 2);
        m.SetEditFlagMask(op.extra & 4);
        break;
    }
  }
  return 0;
}
