// Channel copy and paste, and the global copy of whole scenes.
//
// CChCopy copies the settings of one channel into a copy buffer and pastes the buffer into a
// channel of the same kind. The buffer is one entry of the library the copy works with (the
// channel library), so copying collects and pasting delivers exactly what that library stores
// and recalls; a paste filter chooses which values are pasted. The source of a copy and the
// target of a paste are the current settings, or the stored scene the scene memory's now
// number names while it differs from its last number (the user is browsing the scene list):
// that scene is expanded into a temporary image, the model's current scene base is pointed at
// the image for the operation, and a paste compresses the image back into the scene.
//
// Channels are the module's server channels: 0-39 inputs, 40-47 AUX, 48-55 buses, 56-57 stereo
// out; anything above 57 is refused with kOutOfRange. The selected channel is kBackupKeySelect
// parameter kKeySelectSelCh.
//
// CGlobalCopy works on whole scenes of the scene memory: it holds a copy of the current scene
// and an undo store of scenes that the scene memory empties whenever scene data change.
//
// Results: kOk; kOutOfRange channel out of range; kNotAvailable no copy buffer, nothing copied, a
// scene without data, the global copy's Paste; kReadOnly a read-only target scene; kDifferentKind a
// buffer copied from another kind of channel; kProtected a protected target scene;
// kDestinationTooSmall no temporary buffer for the scene image; otherwise the code of the library
// or scene memory operation that failed. A failure leaves the current settings and the stored
// scenes unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <memory/collection.h>

namespace mem {

class CElement;
class CLibraryBase;
class CMixerMemory;

// Called after a paste into the current settings: the module and channel pasted into, and 0.
using PasteCallbackProc = void (*)(uint16_t module, uint16_t channel, uint8_t flag);

// Setup preferences (kSetupPreference channels, parameter kPreference) that choose what a
// channel paste writes: everything the channel library recalls, or the groups set below.
enum CopyPreference : uint32_t {
  kCopyPrefPasteAll = 23,
  kCopyPrefFader = 24,
  kCopyPrefChannelOn = 25,
  kCopyPrefPan = 26,
  kCopyPrefSurround = 27,
  kCopyPrefSendLevel = 28,
  kCopyPrefSendOn = 29,
  kCopyPrefEQ = 30,
};

// The paste filter of the channel copy: with kCopyPrefPasteAll set, what a channel-library
// recall writes (mem_ChLibFilter); otherwise only the groups whose preference is set.
[[nodiscard]] int mem_CopyFilter(CElement** elements, uint32_t element, uint32_t param,
                                 uint32_t channel, int32_t value, uint32_t flags);

class CChCopy {
 public:
  static constexpr uint32_t kLastChannel = 57;

  // Works with library `library` of the mixer memory and pastes through `pasteFilter`.
  CChCopy(CMixerMemory& mixer, uint16_t library, DeliverFilterProc pasteFilter);
  virtual ~CChCopy();
  CChCopy(const CChCopy&) = delete;
  CChCopy& operator=(const CChCopy&) = delete;

  // Takes the copy buffer (one entry of the library) from the mixer memory's work pool; the
  // buffer starts empty. kNotAvailable when the library is missing or holds no entries,
  // kNotEnoughMemory without room.
  virtual int Initialize();
  // The selected channel, from the stored scene while the scene memory browses one.
  [[nodiscard]] virtual int Copy();
  // Empties the buffer, then copies the channel. A failure leaves the buffer empty.
  [[nodiscard]] virtual int ChannelCopy(uint32_t channel, bool fromScene);
  // Into the selected channel (of the browsed scene while one is browsed), all dirty flags.
  [[nodiscard]] virtual int Paste();
  [[nodiscard]] virtual int ChannelPaste(uint32_t channel, bool toScene, uint32_t flags);
  // Whether the buffer holds nothing to paste; module := the module the buffer was copied from.
  virtual bool IsEmpty(uint16_t& module);
  virtual bool HasValidData() const { return hasData_; }
  // Kinds 1 and 2 store the procedure and answer 1; any other kind answers 0.
  virtual int SetPasteCallbackProc(uint32_t kind, PasteCallbackProc proc);
  // The library module (0 input, 1 bus, 2 AUX, 4 stereo) and its channel of a server channel.
  [[nodiscard]] virtual int GetModuleCh(uint32_t channel, uint16_t& module,
                                        uint16_t& moduleChannel) const;
  // The scene memory's now number differs from its last number.
  virtual bool SourceIsScene() const;
  virtual bool DstIsScene() const;
  virtual uint32_t GetSelKeyChannel() const;
  [[nodiscard]] virtual int CopyFromEditBuffer(uint16_t module, uint16_t moduleChannel);
  [[nodiscard]] virtual int CopyFromScene(uint16_t scene, uint16_t module, uint16_t moduleChannel);
  // Zeroes the buffer and collects the channel into it with its checksum; the buffer holds data
  // exactly when that succeeded.
  [[nodiscard]] virtual int CopyCore(uint16_t module, uint16_t moduleChannel);
  // PasteCore, then the paste callbacks 1 and 2.
  [[nodiscard]] virtual int PasteToEditBuffer(uint16_t module, uint16_t moduleChannel,
                                              uint32_t flags);
  [[nodiscard]] virtual int PasteToScene(uint16_t scene, uint16_t module, uint16_t moduleChannel);
  // Delivers the buffer through the paste filter: a value is written only where it differs and
  // the filter lets it through.
  [[nodiscard]] virtual int PasteCore(uint16_t module, uint16_t moduleChannel, uint32_t flags);

  // The copy buffer (null before Initialize) and its size in bytes.
  const uint8_t* GetCopyBuffer() const { return buffer_; }
  uint32_t GetCopyBufferSize() const { return bufferSize_; }
  uint16_t GetLibraryIndex() const { return libraryIndex_; }
  DeliverFilterProc GetPasteFilter() const { return filter_; }

  static inline int sNumAllocatedForClass = 0;

 protected:
  CMixerMemory& GetMixerMemory() const { return *mixer_; }
  CLibraryBase* Library() const;
  // The module the buffer records (0 for a library that records none).
  uint16_t BufferModule() const;
  // The scene memory's now number differs from its last number; the scene it names.
  bool SceneBrowsed() const;
  uint16_t NowScene() const;
  uint8_t* Buffer() const { return buffer_; }
  void SetHasData(bool on) { hasData_ = on; }

 private:
  CMixerMemory* mixer_;
  CElement** elements_ = nullptr;
  CLibraryBase** libraries_ = nullptr;
  uint16_t libraryIndex_;
  uint8_t* buffer_ = nullptr;
  uint32_t bufferSize_ = 0;
  bool hasData_ = false;
  DeliverFilterProc filter_;
  PasteCallbackProc pasteCallback1_ = nullptr;
  PasteCallbackProc pasteCallback2_ = nullptr;
};

class CGlobalCopy : public CChCopy {
 public:
  static constexpr uint32_t kNumUndo = 20;

  CGlobalCopy(CMixerMemory& mixer, uint16_t library, DeliverFilterProc pasteFilter);
  ~CGlobalCopy() override;

  // The current scene into the buffer; kNotAvailable without a buffer.
  [[nodiscard]] int Copy() override;
  // Answers kNotAvailable: scenes are pasted by the global paste of a scene range.
  [[nodiscard]] int Paste() override;
  // Module 0; whether the buffer holds no scene.
  bool IsEmpty(uint16_t& module) override;
  bool SourceIsScene() const override { return false; }
  bool DstIsScene() const override { return true; }
  // Frees the data of every undo entry in use and empties it.
  virtual void ClearUndo();

  // Keeps a copy of a scene's data in the first free undo entry: kOutOfRange for no data,
  // kNotEnoughMemory when all 20 entries are in use (nothing is overwritten).
  [[nodiscard]] int PushUndo(uint16_t scene, const uint8_t* data, uint32_t size);
  uint32_t GetNumUndoInUse() const;

  static inline int sNumAllocatedForClass = 0;

 private:
  struct UndoEntry {
    uint16_t scene = 0;
    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;  // 0: free
  };
  std::array<UndoEntry, kNumUndo> undo_{};
};

}  // namespace mem
