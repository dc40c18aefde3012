// The channel copy and the global copy: copy and paste of one channel through the copy buffer,
// from and into the live memory or a stored scene, and the filter of what a paste writes.
#include <memory/channel_copy.h>

#include <cstring>
#include <initializer_list>
#include <new>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>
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
  const auto filter = library->TakeDeliverFilter(filter_);
  const CCollectionBase::RecallingScope recalling(*library);
  return library->DeliverParamsFromBuffer(module, moduleChannel, flags, buffer_);
}

// ---------------------------------------------------------------------------------------------
// Copy from and paste into a stored scene: the scene is expanded into a temporary image, the
// model's current scene base is pointed at the image while the channel is collected or
// delivered, and a paste compresses the image back into the scene.

namespace {

// A scene-sized heap block for the time of one copy or paste. It holds the scene memory's work
// size, not its data size: a scene stored in an older layout expands to that layout's image,
// which may be larger than the current one, before it is converted.
class TempSceneImage {
 public:
  explicit TempSceneImage(const CSceneMemory& scenes)
      : image_(static_cast<uint8_t*>(mem_MallocTemp(scenes.GetWorkSize()))) {}
  ~TempSceneImage() { mem_FreeTemp(image_); }
  TempSceneImage(const TempSceneImage&) = delete;
  TempSceneImage& operator=(const TempSceneImage&) = delete;
  uint8_t* get() const { return image_; }

 private:
  uint8_t* image_;
};

}  // namespace

int CChCopy::CopyFromScene(uint16_t scene, uint16_t module, uint16_t moduleChannel) {
  CSceneMemory* scenes = GetMixerMemory().GetSceneMemory();
  if (!scenes || !scenes->HasValidData(scene)) return kNotAvailable;
  TempSceneImage image(*scenes);
  if (!image.get()) return kDestinationTooSmall;
  bool converted = false;
  const int expanded = scenes->GetDataWithExpand(scene, image.get(), converted);
  if (expanded != kOk) return expanded;
  const auto redirect = GetMixerMemory().TakeCurrentSceneBase(image.get());
  return CopyCore(module, moduleChannel);
}

int CChCopy::PasteToScene(uint16_t scene, uint16_t module, uint16_t moduleChannel) {
  CSceneMemory* scenes = GetMixerMemory().GetSceneMemory();
  if (!scenes || !scenes->HasValidData(scene)) return kNotAvailable;
  if (scenes->IsReadOnly(scene)) return kReadOnly;
  if (scenes->GetProtect(scene)) return kProtected;
  TempSceneImage image(*scenes);
  if (!image.get()) return kDestinationTooSmall;
  bool converted = false;
  const int expanded = scenes->GetDataWithExpand(scene, image.get(), converted);
  if (expanded != kOk) return expanded;
  int result = kOk;
  {
    const auto redirect = GetMixerMemory().TakeCurrentSceneBase(image.get());
    result = PasteCore(module, moduleChannel, 0);
  }
  if (result != kOk) return result;
  return scenes->SetDataWithCompress(scene, image.get());
}

// ---------------------------------------------------------------------------------------------
// The global copy

CGlobalCopy::CGlobalCopy(CMixerMemory& mixer, uint16_t library, DeliverFilterProc pasteFilter)
    : CChCopy(mixer, library, pasteFilter) {
  ++sNumAllocatedForClass;
}

CGlobalCopy::~CGlobalCopy() {
  ClearUndo();
  --sNumAllocatedForClass;
}

int CGlobalCopy::Copy() {
  if (!Buffer()) return kNotAvailable;
  SetHasData(false);
  return CopyFromEditBuffer(0, 0);
}

int CGlobalCopy::Paste() {
  return kNotAvailable;
}

bool CGlobalCopy::IsEmpty(uint16_t& module) {
  module = 0;
  return !HasValidData();
}

void CGlobalCopy::ClearUndo() {
  for (UndoEntry& entry : undo_) {
    if (entry.size == 0) continue;
    entry.data.reset();
    entry.size = 0;
    entry.scene = 0;
  }
}

int CGlobalCopy::PushUndo(uint16_t scene, const uint8_t* data, uint32_t size) {
  if (!data || size == 0) return kOutOfRange;
  for (UndoEntry& entry : undo_) {
    if (entry.size != 0) continue;
    entry.data.reset(new (std::nothrow) uint8_t[size]);
    if (!entry.data) return kNotEnoughMemory;
    std::memcpy(entry.data.get(), data, size);
    entry.scene = scene;
    entry.size = size;
    return kOk;
  }
  return kNotEnoughMemory;
}

uint32_t CGlobalCopy::GetNumUndoInUse() const {
  uint32_t count = 0;
  for (const UndoEntry& entry : undo_) count += entry.size != 0 ? 1 : 0;
  return count;
}

// ---------------------------------------------------------------------------------------------
// What a channel paste writes. With "paste everything" on, a paste writes what a channel-library
// recall writes; otherwise it writes only the groups of settings the user selected: fader, channel
// on, pan, surround, send levels, send on switches and EQ.

namespace {

constexpr uint32_t kNumAUXPans = 6;
// kInputAUX holds on, pre and level for each of the 12 sends.
constexpr uint32_t kAUXParamsPerSend = 3;
// The matrix sends hold on and level for each of the 8 matrix outputs.
constexpr uint32_t kLastMatrixSendOn = 14;

bool Preference(CElement** elements, uint32_t preference) {
  const CElement* e = elements[kSetupPreference];
  return e && e->GetIndParam(preference, kPreference) != 0;
}

bool AnyOf(uint32_t element, std::initializer_list<uint32_t> set) {
  for (uint32_t e : set) {
    if (e == element) return true;
  }
  return false;
}

bool IsMatrixSend(uint32_t element) {
  return AnyOf(element, {kBusToMatrix, kAUXToMatrix, kStereoToMatrix});
}

// With the pan group pasted too, the AUX pans of a send pair whose pans are linked to the
// channel pan are left to follow the pasted channel pan.
bool AUXPanPasted(CElement** elements, uint32_t param) {
  if (param >= kNumAUXPans) return false;
  if (!Preference(elements, kCopyPrefPan)) return true;
  const CElement* link = elements[kScenePanLink];
  return !link || link->GetIndParam(0, param) == 0;
}

bool SelectedGroupLetsThrough(CElement** elements, uint32_t element, uint32_t param) {
  if (Preference(elements, kCopyPrefFader) && param == kFader &&
      AnyOf(element, {kInputFader, kBusFader, kAUXFader, kMatrixFader, kStereoFader})) {
    return true;
  }
  if (Preference(elements, kCopyPrefChannelOn) && param == kChannelOn &&
      AnyOf(element,
            {kInputChannelOn, kBusChannelOn, kAUXChannelOn, kMatrixChannelOn, kStereoChannelOn})) {
    return true;
  }
  if (Preference(elements, kCopyPrefPan) && param == 0 &&
      AnyOf(element,
            {kInputChannelPan, kBusBalance, kAUXBalance, kMatrixBalance, kStereoBalance})) {
    return true;
  }
  if (Preference(elements, kCopyPrefSurround) && element == kInputSurround) return true;
  if (Preference(elements, kCopyPrefSendLevel)) {
    if (element == kInputAUX && param % kAUXParamsPerSend != 0) return true;
    if (IsMatrixSend(element) && param % 2 == 1) return true;
    if (AnyOf(element, {kBusToMatrixPan, kAUXToMatrixPan, kStereoToMatrixPan})) return true;
  }
  if (Preference(elements, kCopyPrefSendOn)) {
    if (element == kInputAUX && param % kAUXParamsPerSend == 0) return true;
    if (IsMatrixSend(element) && param % 2 == 0 && param <= kLastMatrixSendOn) return true;
  }
  if (Preference(elements, kCopyPrefEQ) &&
      AnyOf(element, {kInputEQ, kBusEQ, kAUXEQ, kMatrixEQ, kStereoEQ})) {
    return true;
  }
  return false;
}

}  // namespace

int mem_CopyFilter(CElement** elements, uint32_t element, uint32_t param, uint32_t channel,
                   int32_t value, uint32_t flags) {
  if (!elements) return 0;
  if (Preference(elements, kCopyPrefPasteAll)) {
    return mem_ChLibFilter(elements, element, param, channel, value, flags);
  }
  // The AUX pans go with the send levels alone.
  if (element == kInputAUXPan) {
    return Preference(elements, kCopyPrefSendLevel) && AUXPanPasted(elements, param) ? 1 : 0;
  }
  return SelectedGroupLetsThrough(elements, element, param) ? 1 : 0;
}

}  // namespace mem
