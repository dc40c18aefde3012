/*
 * Guards the library operations with two checks before handing them to the base library: the
 * collection must be initialised, and the target must pass CheckTarget, which a derived library
 * can define for its own modules and channels. A refused call returns before the base operation
 * starts, so no data is touched. It also offers derived classes a way to report a recall to an
 * automix element and to ask an element's channel count.
 */
#include <memory/section_library.h>

#include <memory/element.h>
#include <memory/element_table.h>
#include <memory/result_codes.h>

namespace mem {
namespace {

// The automix element's parameter is marked with this flag after the write.
constexpr uint32_t kAutomixNotifyMark = 2;

}  // namespace

CSectionLibrary::CSectionLibrary(CMixerMemory& mixer) : CLibraryBase(mixer) {
  ++sNumAllocatedForClass;
}

CSectionLibrary::~CSectionLibrary() {
  --sNumAllocatedForClass;
}

int CSectionLibrary::Store(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  // Whatever code CheckTarget fails with, the caller sees kOutOfRange.
  if (CheckTarget(module, channel) != kOk) return kOutOfRange;
  return CLibraryBase::Store(module, channel, slot, flags);
}

int CSectionLibrary::Recall(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags) {
  if (!IsInitialized()) return kNotAvailable;
  if (CheckTarget(module, channel) != kOk) return kOutOfRange;
  return CLibraryBase::Recall(module, channel, slot, flags);
}

int CSectionLibrary::RecallToBuffer(uint16_t module, uint16_t channel, uint16_t slot,
                                    uint8_t* image) {
  // A null image is answered like an uninitialised library, before the target is looked at.
  if (!image || !IsInitialized()) return kNotAvailable;
  if (CheckTarget(module, channel) != kOk) return kOutOfRange;
  return CLibraryBase::RecallToBuffer(module, channel, slot, image);
}

int CSectionLibrary::GetCurrentData(uint16_t module, uint16_t channel, void* buffer,
                                    uint32_t size) {
  if (!IsInitialized()) return kNotAvailable;
  if (CheckTarget(module, channel) != kOk) return kOutOfRange;
  return CLibraryBase::GetCurrentData(module, channel, buffer, size);
}

int CSectionLibrary::SetCurrentData(uint16_t module, uint16_t channel, uint32_t flags,
                                    const void* data, uint32_t size, bool withUndo) {
  if (!IsInitialized()) return kNotAvailable;
  if (CheckTarget(module, channel) != kOk) return kOutOfRange;
  return CLibraryBase::SetCurrentData(module, channel, flags, data, size, withUndo);
}

void CSectionLibrary::NotifyAutomix(uint32_t element, uint16_t channel, uint32_t param,
                                    uint16_t slot) {
  CElement* e = Element(element);
  if (!e) return;
  // The mark follows only a write answered with kOk; after another answer the parameter gets no
  // notify mark.
  if (e->SetIndParam(channel, param, slot, kDirtyAll) == kOk) {
    e->SetIndParamDirty(channel, param, kAutomixNotifyMark);
  }
}

// A missing element counts as having 0 channels, so a test of the form channel < count refuses
// each channel.
uint32_t CSectionLibrary::ChannelsOf(uint32_t element) const {
  const CElement* e = Element(element);
  return e ? e->GetNumChannels() : 0;
}

}  // namespace mem
