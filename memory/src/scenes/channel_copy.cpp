#include <memory/channel_copy.h>

#include <cstring>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/section_library.h>

#include "libraries/library_tables.h"

namespace mem {
namespace {

// Server channels of each kind: first channel, count, library module.
struct ChannelRange {
  uint32_t first;
  uint32_t count;
  uint16_t module;
};
constexpr ChannelRange kChannelRanges[] = {
    {0, 40, kModuleInput},
    {40, 8, kModuleAUX},
    {48, 8, kModuleBus},
    {56, 2, kModuleStereo},
};

}  // namespace

CChCopy::CChCopy(CMixerMemory& mixer, uint16_t library, DeliverFilterProc pasteFilter)
    : mixer_(&mixer), libraryIndex_(library), filter_(pasteFilter) {
  ++sNumAllocatedForClass;
}

// The copy buffer is pool storage and goes back to the mixer memory.
CChCopy::~CChCopy() {
  if (buffer_) mixer_->DeallocateMemory(buffer_);
  --sNumAllocatedForClass;
}

int CChCopy::Initialize() {
  elements_ = mixer_->GetElementArray();
  libraries_ = mixer_->GetLibraryArray();
  hasData_ = false;
  if (buffer_) return kOk;
  CLibraryBase* library = Library();
  if (!library || !library->IsInitialized() || library->GetDataSize() == 0) return kNotAvailable;
  const uint32_t size = library->GetDataSize();
  buffer_ =
      static_cast<uint8_t*>(mixer_->AllocateMemory((size + 3) / 4, kAllocWords32, kMemoryKindWork));
  if (!buffer_) return kNotEnoughMemory;
  bufferSize_ = size;
  return kOk;
}

CLibraryBase* CChCopy::Library() const {
  return libraries_ && libraryIndex_ < mixer_->GetNumLibraries() ? libraries_[libraryIndex_]
                                                                 : nullptr;
}

uint16_t CChCopy::BufferModule() const {
  auto* channelLibrary = dynamic_cast<CChLibrary*>(Library());
  return buffer_ && channelLibrary ? channelLibrary->GetModule(buffer_) : 0;
}

// ---------------------------------------------------------------------------------------------
// Channels and sources

int CChCopy::GetModuleCh(uint32_t channel, uint16_t& module, uint16_t& moduleChannel) const {
  for (const ChannelRange& range : kChannelRanges) {
    if (channel >= range.first && channel - range.first < range.count) {
      module = range.module;
      moduleChannel = static_cast<uint16_t>(channel - range.first);
      return kOk;
    }
  }
  return kOutOfRange;
}

uint32_t CChCopy::GetSelKeyChannel() const {
  const CElement* select = mixer_->GetElement(kBackupKeySelect);
  return select ? static_cast<uint32_t>(select->GetIndParam(0, kKeySelectSelCh)) : 0;
}

// While the user browses the scene list the now number runs ahead of the last recalled or
// stored scene; copy and paste then work on the browsed scene.
bool CChCopy::SceneBrowsed() const {
  const CElement* memory = mixer_->GetElement(kBackupMemoryScene);
  return memory && memory->GetIndParam(0, kMemSceneNow) != memory->GetIndParam(0, kMemSceneLast);
}

bool CChCopy::SourceIsScene() const {
  return SceneBrowsed();
}

bool CChCopy::DstIsScene() const {
  return SceneBrowsed();
}

uint16_t CChCopy::NowScene() const {
  const CElement* memory = mixer_->GetElement(kBackupMemoryScene);
  return memory ? static_cast<uint16_t>(memory->GetIndParam(0, kMemSceneNow)) : 0;
}

int CChCopy::SetPasteCallbackProc(uint32_t kind, PasteCallbackProc proc) {
  switch (kind) {
    case 1:
      pasteCallback1_ = proc;
      return 1;
    case 2:
      pasteCallback2_ = proc;
      return 1;
    default:
      return 0;
  }
}

bool CChCopy::IsEmpty(uint16_t& module) {
  module = BufferModule();
  return !hasData_;
}

// ---------------------------------------------------------------------------------------------
// Copy

int CChCopy::Copy() {
  return ChannelCopy(GetSelKeyChannel(), SourceIsScene());
}

int CChCopy::ChannelCopy(uint32_t channel, bool fromScene) {
  if (!buffer_) return kNotAvailable;
  // Whatever the buffer held goes with the attempt: after a failed copy nothing is pasted.
  hasData_ = false;
  uint16_t module = 0, moduleChannel = 0;
  if (GetModuleCh(channel, module, moduleChannel) != kOk) return kOutOfRange;
  if (fromScene) return CopyFromScene(NowScene(), module, moduleChannel);
  return CopyFromEditBuffer(module, moduleChannel);
}

int CChCopy::CopyFromEditBuffer(uint16_t module, uint16_t moduleChannel) {
  return CopyCore(module, moduleChannel);
}

int CChCopy::CopyCore(uint16_t module, uint16_t moduleChannel) {
  CLibraryBase* library = Library();
  if (!buffer_ || !library) return kNotAvailable;
  std::memset(buffer_, 0, bufferSize_);
  const int result = library->CollectParamsToBuffer(module, moduleChannel, buffer_, true);
  hasData_ = result == kOk;
  return result;
}

// ---------------------------------------------------------------------------------------------
// Paste

int CChCopy::Paste() {
  return ChannelPaste(GetSelKeyChannel(), DstIsScene(), kDirtyAll);
}

int CChCopy::ChannelPaste(uint32_t channel, bool toScene, uint32_t flags) {
  if (!buffer_ || !hasData_) return kNotAvailable;
  uint16_t module = 0, moduleChannel = 0;
  if (GetModuleCh(channel, module, moduleChannel) != kOk) return kOutOfRange;
  if (BufferModule() != module) return kDifferentKind;
  if (!toScene) return PasteToEditBuffer(module, moduleChannel, flags);
  const int result = PasteToScene(NowScene(), module, moduleChannel);
  if (result == kOk) mixer_->ClearGlobalPasteUndo();
  return result;
}

int CChCopy::PasteToEditBuffer(uint16_t module, uint16_t moduleChannel, uint32_t flags) {
  const int result = PasteCore(module, moduleChannel, flags);
  if (result != kOk) return result;
  if (pasteCallback1_) pasteCallback1_(module, moduleChannel, 0);
  if (pasteCallback2_) pasteCallback2_(module, moduleChannel, 0);
  return kOk;
}

int CChCopy::PasteCore(uint16_t module, uint16_t moduleChannel, uint32_t flags) {
  CLibraryBase* library = Library();
  if (!buffer_ || !library) return kNotAvailable;
  // A paste is delivered as a channel-library recall is, with the recalling mark: the procs take
  // each value as it comes, without the follow-ups of a move on the surface (a pasted fader
  // does not drag the rest of its fader group along).
  const DeliverFilterProc previous = library->GetDeliverFilter();
  library->SetDeliverFilter(filter_);
  library->SetRecalling(true);
  const int result = library->DeliverParamsFromBuffer(module, moduleChannel, flags, buffer_);
  library->SetRecalling(false);
  library->SetDeliverFilter(previous);
  return result;
}

}  // namespace mem
