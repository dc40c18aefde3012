// The scene memory: library 0 of the mixer memory. The current scene is the live block of scene
// elements (the scene edit buffer); stored scenes are kept LH5-compressed, one file each, in a
// sector file system of 1,026 sectors of 512 bytes, reached through an index table that maps the
// slot the user sees to its stored entry ("raw" number). Sorting and moving scenes change only
// the index table; stored data never moves.
//
// Slots: 0 undo, 1 scene 00 (the read-only initial data), 2-100 scenes 01-99. In the bulk data
// operations slots 101-200 name the shadow copies of slots 1-100, which scene auto mode keeps.
// Files: 0 holds the undo image uncompressed; raw entry r lives in file r, its shadow in file
// r + 100.
//
// Scene image (data size bytes, the layout of the current version): a 20-byte header
//   0  title, 16 characters          16  version, u16 big-endian (7)
//   18 bits 7-2: input patch link bits 6-1; bits 1-0: attribute (bit 0 protect)
//   19 bit 7: input patch link bit 0; bits 6-0: output patch link
// then the scene elements, the checksum word last. Stored block (every file but file 0):
//   0  the image's header            20  LH5 stream of image bytes 20 .. size - 3 (its u32
//   big-endian prefix is that length) and a zero byte when the stream's length is odd
//   end - 2  checksum of the whole block
// The block's length is the stream's length + 22 rounded up to even.
//
// Every operation returns its code and leaves stored data unchanged when it fails. Results:
// kOk, a library code (kOutOfRange, kInvalidCheckSum also for no data, kNotAvailable, kReadOnly,
// kWrongDataSize, kWrongVersion, kProtected), a file-system code (kFileAlreadyOpened ...) or
// kNotEnoughMemory for too little scene memory. Callback kinds: those of the library base (0 store,
// 1 recall and undo, 2 clear, 3 slot content changed, 5 protect, 8 data replaced) and two of its
// own, 4 after a sort (number: the slot moved, module: the slot it was moved behind) and 7 after a
// patch link changed (number: the slot, module: the link).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <memory/collection.h>
#include <memory/library.h>
#include <memory/mem_file.h>
#include <memory/mixer_memory.h>

namespace mem {

struct LibIndexTable;

using FadeTimeCallbackProc = void (*)(uint32_t flags);

// One fader of the front layer as the touch sensors see it.
struct TouchFader {
  uint32_t element = 0;
  uint32_t param = 0;
  uint32_t channel = 0;
  bool valid = false;
  bool operator==(const TouchFader&) const = default;
};

class CSceneMemory : public CLibraryBase, public CSceneMemoryServices {
 public:
  static constexpr uint16_t kNumScene = 101;
  static constexpr uint16_t kInitialDataSlot = 1;
  static constexpr uint16_t kLastSceneSlot = 100;
  static constexpr uint16_t kShadowOffset = 100;  // slot and file of a shadow copy
  static constexpr uint16_t kLastShadowSlot = 200;
  static constexpr uint16_t kNumFiles = 201;
  static constexpr uint16_t kUndoFile = 0;
  static constexpr uint16_t kSectorSize = 512;
  static constexpr uint16_t kSectorCount = 1026;
  static constexpr uint32_t kFileSystemBytes = uint32_t{kSectorSize} * kSectorCount;
  static constexpr uint16_t kCurrentVersion = 7;
  // The work buffers hold the largest image of any version, and never less than this.
  static constexpr uint32_t kMinWorkSize = 12032;
  // Header and checksum around the LH5 stream of a stored block.
  static constexpr uint32_t kBlockOverhead = 22;
  static constexpr uint8_t kMaxPatchLink = 33;
  static constexpr uint32_t kLibIndexTableSize = kNumScene * kLibIndexEntrySize;
  static constexpr uint32_t kNumFadeCallbacks = 4;
  static constexpr uint32_t kNumTouchSensors = 17;
  static constexpr uint32_t kCallbackSorted = 4;
  static constexpr uint32_t kCallbackPatchLink = 7;
  // The recall flag that asks for scene auto mode's shadow processing.
  static constexpr uint32_t kRecallAutoMode = 2;
  // Nominal fader position: what the initial data's input faders read while setup preference 15
  // (initial data nominal) is on.
  static constexpr int32_t kNominalFader = 823;

  explicit CSceneMemory(CMixerMemory& mixer);
  ~CSceneMemory() override;

  // --- Set-up
  // Index table, the four work buffers, the sizes, the file system; marks the library
  // initialised.
  int Initialize() override;
  [[nodiscard]] int AllocateMemory() override;
  // Every file empty, every sector free.
  virtual int FileInitialize();
  // Slot n shows raw entry n.
  virtual void LibIndexTableInitialize();
  // Where the live scene image is (the scene edit buffer).
  virtual void SetMemoryBaseAddr(uint8_t* address) { liveImage_ = address; }
  virtual uint16_t GetNumScene() const { return kNumScene; }

  // --- Queries (slots of 101 and above answer kOutOfRange unless stated)
  // Slots 0-200: whether the slot's file (101-200: the shadow of slot - 100) holds data.
  bool HasValidData(uint16_t slot) override;
  // 16 characters and a terminator; an empty slot reads "[   No Data!   ]" with result 0.
  [[nodiscard]] int GetTitle(uint16_t slot, char* title) override;
  // The read-only slot answers 0 and kReadOnly, an empty slot kNotAvailable.
  [[nodiscard]] int GetVersion(uint16_t slot, uint16_t& version) override;
  [[nodiscard]] int GetLibAttribute(uint16_t slot, uint8_t& attribute) override;
  // 1 for numbers above 200, 0 for 101-200 and for an empty slot, else attribute bit 0.
  [[nodiscard]] int GetProtect(uint16_t slot) override;
  // Links 0-33 of the input and output patch libraries (0: none); a stored value above 33 reads
  // as 0. An empty slot answers kNotAvailable.
  [[nodiscard]] virtual int GetInPatch(uint16_t slot, uint8_t& link);
  [[nodiscard]] virtual int GetOutPatch(uint16_t slot, uint8_t& link);
  // The link fields of a header in memory; the setters leave the other bits.
  virtual uint8_t GetInPatchFromBuffer(const uint8_t* header) const;
  virtual uint8_t GetOutPatchFromBuffer(const uint8_t* header) const;
  virtual void SetInPatchToBuffer(uint8_t* header, uint8_t link) const;
  virtual void SetOutPatchToBuffer(uint8_t* header, uint8_t link) const;
  // The same on the live image.
  virtual void SetCurrentInPatch(uint8_t link);
  virtual uint8_t GetCurrentInPatch() const;
  virtual void SetCurrentOutPatch(uint8_t link);
  virtual uint8_t GetCurrentOutPatch() const;
  // One value of a stored scene (the slot expanded into the current-data buffer; an empty slot
  // kInvalidCheckSum). Slot 1's input faders read 823 while setup preference 15 is on.
  [[nodiscard]] int ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param,
                                    int32_t& value) override;
  [[nodiscard]] int ExtractIndParam(uint16_t slot, uint32_t element, uint32_t param,
                                    uint32_t chIndex, int32_t& value) override;
  // A further value of the scene last expanded by ExtractIndParam; a value the layout does not
  // hold reads as the element's default.
  [[nodiscard]] virtual int ExtractIndParamCont(uint16_t slot, uint32_t element, uint32_t param,
                                                uint32_t chIndex, int32_t& value);
  // The stored checksum word of the slot's block, and whether it holds (the block is read into
  // the file buffer).
  uint16_t GetCheckSum(uint16_t slot, uint32_t size) override;
  bool CheckCheckSum(uint16_t slot, uint32_t size) override;
  virtual uint16_t GetCheckSumBuf(const uint8_t* buffer, uint32_t size) const;
  virtual bool CheckCheckSumBuf(const uint8_t* buffer, uint32_t size) const;
  // Setup preference 17 (scene auto mode) is 1.
  virtual bool IsSceneAutoMode() const;
  // The live scene differs from the last recalled or stored one (kMemSceneEditFlag).
  virtual bool IsSceneDirty() const;
  // Whether the automix records: never in the editor.
  virtual bool IsAutomixRec() const;

  // --- Changes to stored scenes
  // The title into the stored header (and the shadow's in scene auto mode); the live title
  // follows when the slot is the last recalled scene.
  [[nodiscard]] int SetTitle(uint16_t slot, const char* title, uint32_t flags) override;
  // Header byte 18 bits 1-0 := attribute modulo 4.
  [[nodiscard]] int SetLibAttribute(uint16_t slot, uint8_t attribute) override;
  [[nodiscard]] int SetProtect(uint16_t slot, bool on, uint32_t flags) override;
  // Slot above 100 or link above 33 kOutOfRange; read-only kReadOnly; empty kNotAvailable;
  // protected kProtected. The shadow of a slot of 2 and above follows in scene auto mode.
  [[nodiscard]] virtual int SetInPatch(uint16_t slot, uint8_t link, uint32_t flags);
  [[nodiscard]] virtual int SetOutPatch(uint16_t slot, uint8_t link, uint32_t flags);
  // Truncates the file of a raw number.
  int FillZero(uint16_t raw) override;
  // Empties the undo file.
  int InitUndo() override;
  // The element defaults, title "Initial Data    ", attribute 0, stored compressed.
  [[nodiscard]] int SetDefault(uint16_t slot) override;
  // Size must equal the data size (kWrongDataSize): scene 00 expanded into the buffer (the element
  // defaults when scene 00 holds no image of the current version).
  [[nodiscard]] int GetInitialData(uint8_t* buffer, uint32_t size, uint16_t bank) override;
  // Does nothing: scenes are copied with CopyScene.
  int CopyLibrary(uint16_t source, uint16_t destination) override;
  // Files below 201: compressed to compressed as the block is (an empty source copies nothing);
  // to or from file 0 the source is expanded and the target written in its own form.
  [[nodiscard]] virtual int CopyScene(uint16_t sourceFile, uint16_t targetFile);

  // --- Bulk data: the stored block as exchanged with the console and with files
  // Slots 0-200 (else kOutOfRange); empty kNotAvailable. Slot 0 gives the undo image compressed on
  // the fly. The address stays valid until the next operation of the scene memory.
  [[nodiscard]] int GetDataInfo(uint16_t slot, const uint8_t*& address, uint32_t& size) override;
  // kOutOfRange when the block exceeds the capacity.
  [[nodiscard]] int GetData(uint16_t slot, void* buffer, uint32_t size) override;
  // SetSceneDataCore, then the global paste's undo is dropped.
  [[nodiscard]] int SetData(uint16_t slot, const void* data, uint32_t size, uint32_t flags,
                            bool force) override;
  // Size below 22 or above twice the data size kWrongDataSize; unknown version kWrongVersion; slot
  // above 200 kOutOfRange; too little memory kNotEnoughMemory; protected kProtected unless forced;
  // bad block checksum kInvalidCheckSum; a stream that does not expand to its version's image
  // kWrongDataSize. A block for the last recalled scene that differs from the stored one marks the
  // live scene edited.
  [[nodiscard]] virtual int SetSceneDataCore(uint16_t slot, const uint8_t* block, uint32_t size,
                                             uint32_t flags, bool force);
  // The slot expanded (and converted) into buffer, which holds GetWorkSize() bytes; empty
  // kNotAvailable.
  [[nodiscard]] virtual int GetDataWithExpand(uint16_t slot, uint8_t* buffer, bool& converted);
  // An image of the current version compressed and stored (flags 8191, not forced).
  [[nodiscard]] virtual int SetDataWithCompress(uint16_t slot, const uint8_t* image);
  // The live image compressed into block (work size): its length, 0 when it does not fit.
  virtual uint32_t CollectParamsCompressToBuffer(uint8_t* block);

  // --- Ordering
  [[nodiscard]] virtual int CheckInsSwapCondition(uint16_t a, uint16_t b, uint16_t count,
                                                  bool swap);
  [[nodiscard]] virtual int InsertLibrary(uint16_t a, uint16_t b, uint16_t count);
  [[nodiscard]] virtual int SwapLibrary(uint16_t a, uint16_t b, uint16_t count);
  // Moves scene a to slot b (the scenes between move by one).
  [[nodiscard]] virtual int SortScene(uint16_t a, uint16_t b, uint32_t flags);
  virtual uint32_t GetLibIndexTableSize() const { return kLibIndexTableSize; }
  virtual void GetLibIndexTable(uint8_t* table) const;
  // A table from outside must map the 101 slots one to one onto the raw entries, slot 0 onto 0
  // (else kOutOfRange, nothing changes).
  [[nodiscard]] virtual int SetLibIndexTable(const uint8_t* table);
  // The raw entry a slot of 0-100 shows.
  uint16_t GetRawLib(uint16_t slot) const;

  // --- Memory accounting (bytes; file sizes rounded up to whole sectors)
  virtual uint32_t FreeMem() const;
  // Free bytes less what the undo file may still grow by (to the work size).
  virtual uint32_t FreeMemExceptUndo() const;
  // FreeMemExceptUndo in percent of what scenes other than scene 00 may take.
  [[nodiscard]] int FreeMemRatio() override;
  [[nodiscard]] virtual int CheckMemoryAvailable(uint16_t slot, uint32_t size) const;

  // --- Files
  virtual uint16_t GetFileIDFromRawLib(uint16_t raw) const;
  // Reads size bytes (at most the file's length) from the start of the file.
  [[nodiscard]] virtual int ReadFile(uint16_t file, uint32_t size, uint8_t* buffer);
  // Rewrites the file with size bytes when they fit (kFileNoRoom otherwise, the file untouched).
  [[nodiscard]] virtual int WriteIfSpaceAvailable(uint16_t file, uint32_t size,
                                                  const uint8_t* data);
  // File 0 is copied as it is; other files are expanded and converted. An empty file leaves the
  // buffer and answers 0. The buffer holds GetWorkSize() bytes.
  [[nodiscard]] virtual int ReadFileWithExpand(uint16_t file, uint8_t* buffer, bool& converted);
  [[nodiscard]] virtual int ReadFileWithExpand(uint16_t file, uint8_t* buffer);
  // File 0 gets the image with a fresh checksum, other files its compressed block.
  [[nodiscard]] virtual int WriteFileWithCompress(uint16_t file, const uint8_t* image);
  // The stored block of an image of the current version: its length, 0 when it does not fit.
  virtual uint32_t CompressToBuffer(const uint8_t* image, uint8_t* block);
  // Size below 22 kWrongDataSize; the stream's stated length beyond the work size kOutOfRange; bad
  // checksum kInvalidCheckSum; unknown version kWrongVersion; a stream that does not expand to
  // exactly its version's image kWrongDataSize; then an older version converted (converted :=
  // true). The image holds GetWorkSize() bytes; it may change even when the call fails, the file
  // buffer may be reused.
  [[nodiscard]] virtual int ExpandConvertSceneToBuffer(const uint8_t* block, uint32_t size,
                                                       uint8_t* image, bool& converted);
  [[nodiscard]] int ConvertData(const uint8_t* data, uint32_t size, uint8_t* dest,
                                uint32_t destSize, uint16_t bank) override;
  // The title field of a stored block, and the block checksum after it changed.
  virtual void SetTitleToCompressedBuffer(uint8_t* block, uint32_t size, const char* title);
  virtual void GetTitleFromCompressedBuffer(const uint8_t* block, char* title);

  // --- Shadow copies (scene auto mode)
  // back 0: files 1-100 to their shadows; otherwise back again. Stops at the first error.
  int CopySceneShadow(int back) override;
  // Truncates the shadow of every scene that holds data.
  int FreeShadow() override;
  // The edited live scene (the snapshot) kept as the last recalled scene's shadow.
  [[nodiscard]] virtual int BackupToShadow();
  // Whether a recall of the slot in scene auto mode takes its shadow.
  virtual bool RecallFromShadow(uint16_t slot);

  // --- Store, recall, undo, clear
  [[nodiscard]] int Store(uint16_t module, uint16_t channel, uint16_t slot,
                          uint32_t flags) override;
  // Slot 0 is Undo. Flag value 2 asks for scene auto mode's shadow processing.
  [[nodiscard]] int Recall(uint16_t module, uint16_t channel, uint16_t slot,
                           uint32_t flags) override;
  // Exchanges the live scene and the undo data; slot names the scene whose patch links go with
  // it.
  [[nodiscard]] virtual int Undo(uint16_t module, uint16_t channel, uint16_t slot, uint32_t flags);
  // Empties a slot; its old content becomes the undo data.
  [[nodiscard]] int Clear(uint16_t slot, uint32_t flags) override;
  // Delivers slot 1-100 into a buffer laid out like the scene edit buffer (at least its size)
  // instead of the live memory: no undo, no callback, no post-delivery steps.
  [[nodiscard]] int RecallToBuffer(uint16_t module, uint16_t channel, uint16_t slot,
                                   uint8_t* image) override;
  // Raw numbers above 100 kOutOfRange. With readFile the raw entry's file is expanded into the
  // current-data buffer (an empty file kInvalidCheckSum) and delivered; without, that buffer as it
  // is.
  [[nodiscard]] int DeliverParams(uint16_t module, uint16_t channel, uint16_t raw,
                                  uint32_t flags) override;
  [[nodiscard]] int DeliverParamsWithEnable(uint16_t channel, uint16_t raw, uint32_t flags,
                                            bool readFile) override;
  // A stored block held by the caller (a library file) recalled into the live memory; with
  // prePost the live scene becomes the undo data and the linked patches follow. Size below 22
  // or above the work size kWrongDataSize.
  [[nodiscard]] virtual int DeliverParamsExpandFromBuffer(uint16_t module, uint16_t channel,
                                                          uint32_t flags, const uint8_t* block,
                                                          uint32_t size, bool prePost);
  [[nodiscard]] int RecallFromBufferPreProc(uint16_t module, uint16_t channel,
                                            const uint8_t* buffer, uint32_t flags) override;
  [[nodiscard]] int RecallFromBufferPostProc(int result, uint16_t module, uint16_t channel,
                                             const uint8_t* buffer, uint32_t flags) override;
  // An image of the current layout delivered into the live memory (with undo: the live scene
  // becomes the undo data).
  [[nodiscard]] int SetCurrentData(uint16_t module, uint16_t channel, uint32_t flags,
                                   const void* data, uint32_t size, bool withUndo) override;
  // The live image (data size), version 7, with its checksum when asked.
  [[nodiscard]] int CollectParamsToBuffer(uint16_t module, uint16_t unit, uint8_t* block,
                                          bool withCheckSum) override;
  [[nodiscard]] int CollectParamsCore(uint16_t unit, uint8_t* block) override;
  // Delivers an image; into the live memory it is followed by the patch links, pan links, group
  // resets, surround mode, pan mode and solo release.
  [[nodiscard]] int DeliverParamsWithEnableCore(uint16_t unit, uint32_t flags, bool enable,
                                                const uint8_t* block) override;
  // An image into the undo file.
  int CopyToUndoMemory(const uint8_t* image) override;
  int StoreToUndoAsRecall(uint16_t channel, uint32_t flags, bool recalledUndo) override;
  // Both recall marks of the mixer memory.
  void SetRecalling(bool on) override;
  // kAutomixScene parameter 0 := scene.
  void AutomixRecallNotify(uint16_t module, uint16_t channel, uint16_t scene) override;
  virtual int SetSceneParamDirty(uint32_t flags) { return SetLibParamDirty(0, flags); }
  // The global paste's undo store is dropped whenever scene data change.
  virtual void ClearGlobalPasteUndo();
  // The patch libraries linked in the slot's stored header (or in a header in memory): a link
  // is recalled, no link sets the live link to 0.
  virtual void RecallLinkedPatchLibrary(uint16_t slot, uint32_t flags);
  virtual void RecallLinkedPatchLibrary(const uint8_t* header, uint32_t flags);
  // The edit flag after a recall: set when the recall came from a shadow that differs from the
  // slot's primary block, else cleared.
  virtual void ResetEditMark(uint16_t slot, uint32_t flags, bool fromShadow);
  virtual void StartSceneFade(uint32_t flags);
  // Index 0-3 (else kOutOfRange).
  [[nodiscard]] virtual int SetFadeTimeCallbackProc(uint32_t index, FadeTimeCallbackProc proc);
  // Keeps touched faders around a recall (the editor has no touch sensors: nothing is kept).
  virtual void PrepareTouchSafe();
  virtual void GetFrontLayerFaders(std::array<TouchFader, kNumTouchSensors>& faders);
  virtual void WrapupTouchSafe();

  // --- For inspection and tests
  CMemFile& GetFileSystem() { return *files_; }
  bool GetUseShadow() const { return useShadow_; }
  uint8_t* GetLiveImage() const { return liveImage_; }

  static inline int sNumAllocatedForClass = 0;

 private:
  // The mixer memory's pools as the file system's allocator.
  class PoolAllocator final : public CMemAllocator {
   public:
    explicit PoolAllocator(CMixerMemory& mixer) : mixer_(mixer) {}
    void* AllocateMemory(uint32_t count, uint32_t width, uint32_t kind) override;
    [[nodiscard]] int DeallocateMemory(void* block) override;

   private:
    CMixerMemory& mixer_;
  };

  LibIndexTable IndexTable() const;
  uint16_t PrimaryFile(uint16_t slot) const;
  uint16_t ShadowFile(uint16_t slot) const { return PrimaryFile(slot) + kShadowOffset; }
  // The file a bulk slot of 0-200 names.
  uint16_t BulkFile(uint16_t slot) const;
  uint32_t FileLength(uint16_t file, bool roundUp) const;
  bool FileHasData(uint16_t file) const { return FileLength(file, false) != 0; }
  // The whole file into buffer (at most capacity bytes, else kFileOutOfRange).
  int ReadWholeFile(uint16_t file, uint8_t* buffer, uint32_t capacity, uint32_t& length);
  // Header and LH5 stream of a block expanded into image, without conversion.
  int ExpandBlock(const uint8_t* block, uint32_t size, uint8_t* image, uint16_t& version);
  // Header fields of a slot's stored data (the first 20 bytes of its file).
  int ReadHeader(uint16_t slot, uint8_t* header);
  // The same for a query: kNotAvailable not initialised or empty, kOutOfRange, kReadOnly when
  // asked.
  int StoredHeader(uint16_t slot, bool readOnlyRefused, uint8_t* header);
  // The image in the current-data buffer delivered into the live memory, with the live scene kept
  // as the undo data when asked; the effect model's recall procedure follows.
  int RecallImage(uint16_t module, uint16_t channel, uint32_t flags, bool converted, bool withUndo);
  // Rewrites the header of a stored block (title, attribute or links) and its checksum.
  template <class Change>
  int RewriteHeader(uint16_t file, Change&& change);
  void SetEditFlag(int32_t value);
  int32_t Preference(uint32_t channel) const;
  bool IsOwnBuffer(const uint8_t* buffer) const;
  void ApplyInitialFaders(uint8_t* image, bool live, uint32_t flags);
  void DeliverLiveFollowUps(const uint8_t* image, int32_t surroundBefore, uint32_t flags);
  int DeliverImage(uint16_t unit, uint32_t flags, const uint8_t* image, bool converted);
  // The first word outside the group-master ranges in which the slot differs from the live
  // image decides whether the live scene is edited.
  bool DiffersOutsideGroupLevels(uint16_t slot);
  int SetLink(uint16_t slot, uint8_t link, uint32_t flags, bool input);

  PoolAllocator allocator_;
  std::unique_ptr<CMemFile> files_;
  uint8_t* liveImage_ = nullptr;
  uint8_t* indexTable_ = nullptr;
  uint8_t* current_ = nullptr;   // the image delivered
  uint8_t* file_ = nullptr;      // blocks read from or written to a file
  uint8_t* scratch_ = nullptr;   // conversions and scratch
  uint8_t* snapshot_ = nullptr;  // the live image before a change: the next undo data
  bool useShadow_ = false;
  std::array<FadeTimeCallbackProc, kNumFadeCallbacks> fadeCallbacks_{};
  struct TouchSafe {
    uint32_t touched = 0;
    std::array<TouchFader, kNumTouchSensors> faders{};
    std::array<int32_t, kNumTouchSensors> values{};
    std::array<bool, kNumTouchSensors> marks{};
  } touchSafe_;
};

// Heap blocks for scene-sized work buffers of the channel and global copy: take them with the
// scene memory's work size, since an expanded scene of an older version needs all of it.
void* mem_MallocTemp(uint32_t size);
// Frees a block of mem_MallocTemp (null is ignored); answers 0.
int mem_FreeTemp(void* block);

}  // namespace mem
