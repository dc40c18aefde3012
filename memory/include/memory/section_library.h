// What the seven channel-section libraries (channel, EQ, compressor, gate, effect, input and
// output patch) share on top of the library base: the module and channel of every store and
// recall are checked before anything is read or written, and a recall can be reported to the
// automix elements that record the last library number.
//
// The module argument selects the kind of channel (<memory/library_tables.h>: 0 input, 1 bus,
// 2 AUX, 3 matrix, 4 stereo); the channel argument is the channel within that module, the
// effect unit 0-3 for the effect library, or 0 for the patch libraries.
#pragma once

#include <cstdint>

#include <memory/library.h>

namespace mem {

class CSectionLibrary : public CLibraryBase {
 public:
  explicit CSectionLibrary(CMixerMemory& mixer);
  ~CSectionLibrary() override;

  // 0 when the library holds entries of that module's channel, else -1.
  virtual int CheckTarget(uint16_t module, uint16_t channel) = 0;

  // The base operations, refused with -3 before initialisation and -1 for a module or channel
  // the library does not serve, before anything changes.
  int Store(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) override;
  int Recall(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) override;
  int RecallToBuffer(uint16_t module, uint16_t channel, uint16_t slot, uint8_t* image) override;
  int GetCurrentData(uint16_t module, uint16_t channel, void* buffer, uint32_t size) override;
  int SetCurrentData(uint16_t module, uint16_t channel, uint32_t flags, const void* data,
                     uint32_t size, bool withUndo) override;

  static inline int sNumAllocatedForClass = 0;

 protected:
  // Tells the automix which entry a channel recalled last: the slot into parameter `param` of
  // `element` on `channel` (a checked write with all flags, then marked dirty with bit 1).
  void NotifyAutomix(uint32_t element, uint16_t channel, uint32_t param, uint16_t slot);
  // The channel count of an element (0 for an element beyond the table).
  uint32_t ChannelsOf(uint32_t element) const;
};

}  // namespace mem
