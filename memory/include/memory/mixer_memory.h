// The console memory as one object: the storage pools every object of the model takes its memory
// from, the 416 elements, the 11 libraries, the 12 collections, the channel and global copy, and
// the switches that elements, procs, libraries and collections share. It owns all of them; the
// arrays and getters hand out views that stay valid until the next Initialize or the memory's
// end. The model has no threads of its own: callers serialise every call (the memory API holds
// its model lock). Results are the codes of <memory/result_codes.h>.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <memory/element_table.h>
#include <memory/result_codes.h>

namespace mem {

class CElement;
class CLibraryBase;
class CCollectionBase;
class CChCopy;
class CGlobalCopy;
class CSceneMemory;

// Memory kinds: the top four bits choose one of the 16 pools.
enum MemoryKind : uint32_t {
  kMemoryKindSceneEdit = 0x00000000,      // values of the scene elements: the scene edit buffer
  kMemoryKindInPatch = 0x10000000,        // values of the input patch elements
  kMemoryKindOutPatch = 0x20000000,       // values of the output patch elements
  kMemoryKindSetup = 0x30000000,          // values of the setup elements
  kMemoryKindBackup = 0x40000000,         // values of the backup elements
  kMemoryKindSceneIndex = 0x50000000,     // the scene memory's index table
  kMemoryKindSceneFiles = 0x60000000,     // the scene file system
  kMemoryKindLibrary = 0x70000000,        // library slot storage
  kMemoryKindElementTables = 0x80000000,  // elements' storage and play-buffer tables
  kMemoryKindPlayBuffer = 0x90000000,     // automix play buffers
  kMemoryKindNonBackup = 0xA0000000,      // values of the non-backup elements
  kMemoryKindElementArray = 0xB0000000,
  kMemoryKindLibraryArray = 0xC0000000,
  kMemoryKindCollectionArray = 0xD0000000,
  kMemoryKindWork = 0xE0000000,     // work and copy buffers
  kMemoryKindBitmaps = 0xF0000000,  // elements' dirty and edit-flag bitmaps
};
inline constexpr uint32_t kNumPools = 16;

// Allocation widths: bytes, 16-bit words, 32-bit words (the fill is raised to the word size).
enum AllocWidth : uint32_t { kAllocBytes = 0, kAllocWords16 = 1, kAllocWords32 = 2 };

// The library and collection types: which object sits at which index of the mixer memory's
// library and collection arrays (GetLibrary, GetCollection).
enum LibraryType : uint16_t {
  kLibraryScene = 0,
  kLibraryChannel = 1,
  kLibraryGate = 2,
  kLibraryComp = 3,
  kLibraryEQ = 4,
  kLibraryEffect = 6,
  kLibraryInPatch = 7,
  kLibraryOutPatch = 8,
};
enum CollectionType : uint16_t {
  kCollectionProgramChange = 4,
  kCollectionControlChange = 5,
  kCollectionUserLayer = 6,
  kCollectionUserKeys = 8,
  kCollectionSetup = 9,
  kCollectionAssignableLayer = 11,
};
// A count, then the types in the order they are built: libraries 0-10, collections 0-11.
extern const uint16_t LibraryTable[12];
extern const uint16_t CollectionTable[13];

// The console's operation lock code: four characters, each a decimal digit as its ASCII code.
// The code a factory reset gives the console is a setting of the mixer memory
// (SetOperationLockCode); it starts as kFactoryOperationLockCode.
inline constexpr size_t kOperationLockCodeLength = 4;
using OperationLockCode = std::array<char, kOperationLockCodeLength>;

inline constexpr OperationLockCode kFactoryOperationLockCode = {'1', '2', '3', '4'};

constexpr bool IsValidOperationLockCode(std::string_view code) {
  if (code.size() != kOperationLockCodeLength) return false;
  for (char c : code) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// What the element procs need of the scene memory: how much of it is still free, and the shadow
// copies that scene auto mode keeps of every stored scene. The mixer memory hands the procs the
// services that the scene memory registered with it; while none is registered, an empty scene
// memory answers.
class CSceneMemoryServices {
 public:
  virtual ~CSceneMemoryServices() = default;
  // Free scene memory in percent of what scenes may take (integer division).
  [[nodiscard]] virtual int FreeMemRatio() = 0;
  // back 0: every stored scene copied to its shadow; otherwise every shadow copied back. 0 when
  // all copies succeed, else the first error.
  virtual int CopySceneShadow(int back) = 0;
  // Empties the shadow of every stored scene. Answers 0.
  virtual int FreeShadow() = 0;
};

// An empty scene memory: all of it free, no scene to copy, no shadow to free.
class CEmptySceneMemoryServices final : public CSceneMemoryServices {
 public:
  [[nodiscard]] int FreeMemRatio() override { return 100; }
  int CopySceneShadow(int /*back*/) override { return 0; }
  int FreeShadow() override { return 0; }
};

// The one empty scene memory that answers for every mixer memory without a registered one.
CSceneMemoryServices& EmptySceneMemoryServices();

using PairCallbackProc = void (*)(uint16_t channel);
// Takes over the automix playback of a channel-on switch (element, channel, value, flags);
// returns the result of the write.
using AmxChannelOnProc = int (*)(CElement** elements, uint32_t element, uint32_t channel,
                                 int32_t value, uint32_t flags);

// Holds a value for a scope: `on` from construction, and when the scope ends, whichever way it
// ends, the value it had before (or the given `after`). The mixer memory hands these out for its
// shared switches (CMixerMemory::TakeSwitch and its relatives). A guard is never copied; each
// guard restores only its own switch, so guards nest.
template <class T>
class ScopedSwitch {
 public:
  ScopedSwitch(T& value, T on) : ScopedSwitch(value, on, value) {}
  ScopedSwitch(T& value, T on, T after) : value_(value), after_(after) { value_ = on; }
  ~ScopedSwitch() { value_ = after_; }
  ScopedSwitch(const ScopedSwitch&) = delete;
  ScopedSwitch& operator=(const ScopedSwitch&) = delete;

 private:
  T& value_;
  T after_;
};

class CMixerMemory {
 public:
  // Capacity of each pool's data area in bytes. Pools 0-7 and 8-15 lie back to back in two
  // blocks.
  static constexpr std::array<uint32_t, kNumPools> kPoolCapacity = {
      6976,  1536, 768,  18560, 2896, 512, 534784, 175104,
      14752, 3840, 2976, 1696,  64,   64,  77312,  11264};
  static constexpr uint32_t kNumLibraries = 11;
  static constexpr uint32_t kNumCollections = 12;

  CMixerMemory();
  ~CMixerMemory();
  CMixerMemory(const CMixerMemory&) = delete;
  CMixerMemory& operator=(const CMixerMemory&) = delete;

  // Builds the model: every pool emptied, the 416 elements created in construction order with
  // the libraries, copies and collections, the power-on hook run with the procs off, the shared
  // switches set for use. Answers the power-on hook's result. Calling it again rebuilds the
  // model from scratch.
  int Initialize();
  // Returns the whole memory to the console's factory state: the value pools cleared, every
  // parameter at its default, libraries cleared and the factory presets, scene and patches in
  // place, then the factory values (mem_SetDefault). Refused writes are ignored.
  void PowerOnReset();

  // The operation lock code that a power-on reset gives the console (kFactoryOperationLockCode
  // until set). Four decimal digits; anything else answers kOutOfRange and keeps the code.
  [[nodiscard]] int SetOperationLockCode(std::string_view code) {
    if (!IsValidOperationLockCode(code)) return kOutOfRange;
    for (size_t i = 0; i < kOperationLockCodeLength; ++i) operationLockCode_[i] = code[i];
    return kOk;
  }
  const OperationLockCode& GetOperationLockCode() const { return operationLockCode_; }

  // Storage from the pool of `kind` (exactly one of the 16 pool kinds): `count` bytes, 16-bit
  // words or 32-bit words by `width`. A count of 0 answers the pool's current position. A full
  // pool falls back to the heap and counts the bytes; those blocks live until the memory is
  // destroyed. Null for an unknown kind or width.
  void* AllocateMemory(uint32_t count, uint32_t width, uint32_t kind);
  // The same on pool number `pool` (0-15).
  void* AllocateMemoryCommon(uint32_t count, uint32_t width, uint32_t pool);
  // Pool storage is sequential and goes with the memory: nothing is released. Answers 0.
  int DeallocateMemory(void* block);
  // Bytes handed out by the pool of `kind` (heap blocks not counted); 0 for an unknown kind.
  uint32_t GetMemorySize(uint32_t kind) const;
  // Bytes the pool of `kind` had to take from the heap; all pools together.
  uint32_t GetHeapMemorySize(uint32_t kind) const;
  uint32_t GetHeapMemoryTotal() const { return heapTotal_; }
  // Start of a pool's data area; null for an unknown kind.
  uint8_t* GetPoolBase(uint32_t kind) const;

  bool GetLibCallbackEnable() const { return switches_[kSwitchLibCallback]; }
  void SetLibCallbackEnable(bool on) { switches_[kSwitchLibCallback] = on; }
  bool GetColFlipBalanceCh() const { return switches_[kSwitchFlipBalance]; }
  void SetColFlipBalanceCh(bool on) { switches_[kSwitchFlipBalance] = on; }
  bool GetElmCallbackEnable() const { return switches_[kSwitchElmCallback]; }
  void SetElmCallbackEnable(bool on) { switches_[kSwitchElmCallback] = on; }
  PairCallbackProc GetChPairCallbackProc() const { return chPairCallback_; }
  int SetChPairCallbackProc(PairCallbackProc proc) {
    chPairCallback_ = proc;
    return 1;
  }
  PairCallbackProc GetBusPairCallbackProc() const { return busPairCallback_; }
  int SetBusPairCallbackProc(PairCallbackProc proc) {
    busPairCallback_ = proc;
    return 1;
  }
  PairCallbackProc GetAUXPairCallbackProc() const { return auxPairCallback_; }
  int SetAUXPairCallbackProc(PairCallbackProc proc) {
    auxPairCallback_ = proc;
    return 1;
  }

  // The element array, indexed by global element number.
  CElement** GetElementArray() { return elements_.data(); }
  // The element with that global number; null beyond the table or before Initialize.
  CElement* GetElement(uint32_t global) const {
    return global < kNumElementDesc ? elements_[global] : nullptr;
  }
  uint32_t GetNumElements() const { return elementCount_; }
  CLibraryBase** GetLibraryArray() { return libraries_.data(); }
  uint32_t GetNumLibraries() const { return libraryCount_; }
  CCollectionBase** GetCollectionArray() { return collections_.data(); }
  // The library or collection of a type (LibraryType, CollectionType); null beyond the table or
  // before Initialize.
  CLibraryBase* GetLibrary(uint32_t type) const {
    return type < kNumLibraries ? libraries_[type] : nullptr;
  }
  CCollectionBase* GetCollection(uint32_t type) const {
    return type < kNumCollections ? collections_[type] : nullptr;
  }
  // Library 0 as the scene memory; null before Initialize.
  CSceneMemory* GetSceneMemory() const;
  // Drops the global paste's undo store; the scene memory calls it whenever scene data change.
  void ClearGlobalPasteUndo();
  uint32_t GetNumCollections() const { return collectionCount_; }
  // The channel copy (over the channel library) and the global copy (over the scene memory);
  // null before Initialize.
  CChCopy* GetChCopy() const { return chCopy_.get(); }
  CGlobalCopy* GetGlobalCopy() const { return globalCopy_.get(); }
  const uint32_t* GetElementTable() const { return elementTable_; }
  const ParamDesc* GetParamTable() const { return paramTable_; }

  // --- Switches shared by every element (the elements forward to these)
  //
  // An operation that needs a switch for its own duration takes it with TakeSwitch, which puts
  // the switch back as it was on every way out; the setters are for state that outlasts the
  // call (set-up, tests). Initialize and PowerOnReset leave every switch in its working state.
  enum Switch : uint8_t {
    kSwitchGroupPair,       // element procs run only while on
    kSwitchFaderGroup,      // read by the procs: fader groups follow
    kSwitchFaderPair,       // read by the procs: paired faders follow
    kSwitchSoloPair,        // read by the procs: paired solos follow
    kSwitchEditFlagMask,    // writes do not mark the current scene as edited
    kSwitchDirtyMarking,    // checked writes set their dirty bits (CElement::SetIndParamAndDirty)
    kSwitchPairCopying,     // a pair copy is running (CElement::PairCopy)
    kSwitchRawRead,         // reads give stored values without the default substitution
    kSwitchRecalling,       // a library or scene recall is delivering
    kSwitchSceneRecalling,  // a scene recall is delivering
    kSwitchLibCallback,     // library callbacks run only while on
    kSwitchElmCallback,     // pair callbacks run only while on
    kSwitchFlipBalance,     // collections deliver a stereo balance mirrored
    kNumSwitches
  };
  [[nodiscard]] ScopedSwitch<bool> TakeSwitch(Switch which, bool on) {
    return {switches_[which], on};
  }
  // The same, leaving `after` when the scope ends (PowerOnReset leaves the working state).
  [[nodiscard]] ScopedSwitch<bool> TakeSwitch(Switch which, bool on, bool after) {
    return {switches_[which], on, after};
  }
  // The scene elements address `base` (an image of at least GetMemorySize(0) bytes) for the
  // scope; see GetCurrentSceneBase.
  [[nodiscard]] ScopedSwitch<uint8_t*> TakeCurrentSceneBase(uint8_t* base) {
    return {currentSceneBase_, base};
  }
  // The flags of the checked write in progress, for the scope of that write: `flags` while it
  // runs, kDirtyAll (8191) once it ends, whichever way it ends. A nested write ends with
  // kDirtyAll as well, so a proc that wrote through another element reads kDirtyAll afterwards.
  [[nodiscard]] ScopedSwitch<uint32_t> TakeCurrentFlags(uint32_t flags) {
    return {currentFlags_, flags, kDirtyAll};
  }

  bool GetGroupPairEnable() const { return switches_[kSwitchGroupPair]; }
  void SetGroupPairEnable(bool on) { switches_[kSwitchGroupPair] = on; }
  bool GetFaderGroupEnable() const { return switches_[kSwitchFaderGroup]; }
  void SetFaderGroupEnable(bool on) { switches_[kSwitchFaderGroup] = on; }
  bool GetFaderPairEnable() const { return switches_[kSwitchFaderPair]; }
  void SetFaderPairEnable(bool on) { switches_[kSwitchFaderPair] = on; }
  bool GetSoloPairEnable() const { return switches_[kSwitchSoloPair]; }
  void SetSoloPairEnable(bool on) { switches_[kSwitchSoloPair] = on; }
  bool GetEditFlagMask() const { return switches_[kSwitchEditFlagMask]; }
  void SetEditFlagMask(bool on) { switches_[kSwitchEditFlagMask] = on; }
  bool GetDirtyMarking() const { return switches_[kSwitchDirtyMarking]; }
  void SetDirtyMarking(bool on) { switches_[kSwitchDirtyMarking] = on; }
  bool GetPairCopying() const { return switches_[kSwitchPairCopying]; }
  void SetPairCopying(bool on) { switches_[kSwitchPairCopying] = on; }
  bool GetRawRead() const { return switches_[kSwitchRawRead]; }
  void SetRawRead(bool on) { switches_[kSwitchRawRead] = on; }
  bool GetRecalling() const { return switches_[kSwitchRecalling]; }
  void SetRecalling(bool on) { switches_[kSwitchRecalling] = on; }
  bool GetSceneRecalling() const { return switches_[kSwitchSceneRecalling]; }
  void SetSceneRecalling(bool on) { switches_[kSwitchSceneRecalling] = on; }

  // --- What the writes report through the mixer memory
  // The dirty flags of the checked write in progress (CElement::GetRelatedDirtyFlag); kDirtyAll
  // between writes and right after a nested write.
  uint32_t GetCurrentFlags() const { return currentFlags_; }
  void SetCurrentFlags(uint32_t flags) { currentFlags_ = flags; }
  // Set at the end of every checked write: whether its proc refused after storing a new value
  // at the written place itself (CElement::WasStoredByProc). Such a write answers kUnchanged
  // although the value changed: whoever passes changes on to the console reads this after a
  // kUnchanged.
  bool GetStoredByProc() const { return storedByProc_; }
  void SetStoredByProc(bool stored) { storedByProc_ = stored; }

  // The scene edit buffer (pool 0's data) and the buffer scene elements address now. A recall
  // into another image points the current base at that image (at least GetMemorySize(0) bytes)
  // for its duration; meanwhile every element of another kind is read-only.
  uint8_t* GetEditBufferBase() const { return editBufferBase_; }
  uint8_t* GetCurrentSceneBase() const { return currentSceneBase_; }
  void SetCurrentSceneBase(uint8_t* base) { currentSceneBase_ = base; }
  void ResetCurrentSceneBase() { currentSceneBase_ = editBufferBase_; }
  uint8_t* GetPlayBufferBase() const { return playBufferBase_; }

  // --- Elements that took a dirty mark, for the change dispatch
  // Every element that sets a dirty bit is noted until the next TakeMarkedElements: the noted
  // elements hold every element with marks (and may hold one whose marks went since).
  void NoteMarkedElement(uint32_t global) {
    if (global < kNumElementDesc) markedElements_[global / 64] |= uint64_t{1} << (global % 64);
  }
  // Appends the noted elements in ascending order and forgets them.
  void TakeMarkedElements(std::vector<uint32_t>& elements);

  AmxChannelOnProc GetAmxChannelOnProc() const { return amxChannelOn_; }
  void SetAmxChannelOnProc(AmxChannelOnProc proc) { amxChannelOn_ = proc; }

  // The scene memory's free-space and shadow services that procs call. The scene memory
  // registers them when it is created and withdraws them (null) before it goes; meanwhile an
  // empty scene memory answers. The mixer memory does not own them.
  void SetSceneMemoryServices(CSceneMemoryServices* services) { sceneServices_ = services; }
  CSceneMemoryServices& GetSceneMemoryServices() const {
    return sceneServices_ ? *sceneServices_ : EmptySceneMemoryServices();
  }

 private:
  struct Pool {
    uint8_t* data = nullptr;
    uint32_t capacity = 0;
    uint32_t fill = 0;
  };

  // The switches before Initialize: fader-group, fader-pair and solo-pair on, the others off.
  static constexpr std::array<bool, kNumSwitches> SwitchesAtRest() {
    std::array<bool, kNumSwitches> s{};
    s[kSwitchFaderGroup] = s[kSwitchFaderPair] = s[kSwitchSoloPair] = true;
    return s;
  }

  void ReleaseModel();
  void ResetPools();
  void ResetSwitches();
  void ClearValuePools();
  void SetAllParamsToDefaults();
  void PairStereoInputs();

  // Steps of Initialize, PowerOnReset and the teardown that the libraries, collections, copies,
  // scene memory and element procs carry out.
  void CreateLibraries();  // the 11 libraries, scene memory first, each initialised
  void DeleteLibraries();
  void CreateCopies();  // channel copy and global copy
  void DeleteCopies();
  void CreateCollections();  // the 12 collections, each initialised
  void DeleteCollections();
  void MarkSceneLibraryParam();  // the scene memory's library parameter of slot 0
  int BindProcsAndRunPowerOnHook();
  void InitializeSceneFiles();  // scene file system and index table
  void ClearLibrarySlots();     // every slot of every library, then its undo
  void RecallFactoryEffects();  // effect presets 1-4 into units 0-3
  void StoreFactoryScene();     // the edit buffer into scene 1
  void RecallFactoryPatches();  // input and output patch 1
  void MarkFactoryLibrariesDirty();
  void SelectFactoryPatches();  // the scene memory's current patches

  std::array<CElement*, kNumElementDesc> elements_{};
  std::array<std::unique_ptr<CElement>, kNumElementDesc> ownedElements_;
  // The arrays hand out views; the objects are owned beside them.
  std::array<CLibraryBase*, kNumLibraries> libraries_{};
  std::array<std::unique_ptr<CLibraryBase>, kNumLibraries> ownedLibraries_;
  std::array<CCollectionBase*, kNumCollections> collections_{};
  std::array<std::unique_ptr<CCollectionBase>, kNumCollections> ownedCollections_;
  std::unique_ptr<CChCopy> chCopy_;
  std::unique_ptr<CGlobalCopy> globalCopy_;
  uint32_t elementCount_ = 0;
  uint32_t currentFlags_ = kDirtyAll;
  uint8_t* editBufferBase_ = nullptr;
  uint8_t* currentSceneBase_ = nullptr;
  uint8_t* playBufferBase_ = nullptr;
  bool storedByProc_ = false;
  std::array<bool, kNumSwitches> switches_ = SwitchesAtRest();
  PairCallbackProc chPairCallback_ = nullptr;
  PairCallbackProc busPairCallback_ = nullptr;
  PairCallbackProc auxPairCallback_ = nullptr;
  uint32_t libraryCount_ = 0;
  uint32_t collectionCount_ = 0;
  const uint32_t* elementTable_ = nullptr;
  const ParamDesc* paramTable_ = nullptr;
  AmxChannelOnProc amxChannelOn_ = nullptr;
  std::array<uint64_t, (kNumElementDesc + 63) / 64> markedElements_{};
  CSceneMemoryServices* sceneServices_ = nullptr;
  OperationLockCode operationLockCode_ = kFactoryOperationLockCode;

  std::unique_ptr<uint8_t[]> blockA_;  // pools 0-7
  std::unique_ptr<uint8_t[]> blockB_;  // pools 8-15
  std::array<Pool, kNumPools> pools_{};
  std::array<uint32_t, kNumPools> heapBytes_{};
  uint32_t heapTotal_ = 0;
  std::vector<std::unique_ptr<uint8_t[]>> heapBlocks_;
};

}  // namespace mem
