// A collection turns a list of parameter ranges into one packed, versioned block and back.
// Collecting reads the current values of the listed elements, parameters and channels into a
// block that starts with a title, a data version and an attribute byte and ends with a
// checksum; delivering writes a block back into the elements, only where values differ;
// importing checks a block's size, version and checksum and converts a block of another version
// to the current layout. Every library entry and every scene image is such a block, and six
// collections hold the console's global settings as one block per bank (<memory/collections.h>).
//
// A plain CCollectionBase has no tables and no banks and is never initialised: it answers
// kNotAvailable or -1 to every request. Results are the codes of <memory/result_codes.h>.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <memory/mixer_memory.h>

namespace mem {

// --- The constant tables that describe a packed block of parameters: element tables (which
// ranges of which elements a block holds, in which order), conversion suites (how values of an
// older layout turn into the current one) and version tables (one element table and suite per
// data version).
//
// Block layout: the rows in order; within a row its parameters first to last; within a parameter
// the row's channels in order. A value takes the size of its parameter kind: bits are packed
// eight to a byte, least significant bit first, and every bit parameter starts on a new byte;
// bytes take one byte; 16-bit values start on an even offset and 32-bit values on a multiple of
// four, both big-endian (a row without channels holds no values and aligns nothing); alignment
// bytes are zero; the total is rounded up to even. A table of the scene elements in the order
// the mixer memory builds them is therefore laid out exactly like the scene edit buffer. Every
// table starts with the 16-character title row, the version row and the attribute row, so the
// version lies at offset 16 and the attribute at offset 18, and ends with the checksum row, whose
// word is the block's last.

// A converter of the stored-data conversion suites, which bring blocks written by older console
// generations up to this one: it takes an old value and gives the new one: 0, or kOutOfRange when
// the old value cannot be converted (the new value is then untouched). The fader converters of
// <memory/fader_law.h> have this shape too.
using ConvertProc = int (*)(int32_t value, int32_t& out);

// Row flags.
inline constexpr uint16_t kRowCollect = 0x8000;  // values are collected (with kRowDeliver too)
inline constexpr uint16_t kRowDeliver = 0x4000;  // collected, delivered back and marked dirty
inline constexpr uint16_t kRowCollected = kRowCollect | kRowDeliver;
inline constexpr uint16_t kRowChannelModeMask = 0x3000;
inline constexpr uint16_t kRowChannelsFromUnit = 0x2000;   // mode 2: unit .. unit + count - 1
inline constexpr uint16_t kRowChannelsUnitTimes = 0x3000;  // mode 3: unit × count + 0 .. count - 1
inline constexpr uint16_t kRowAlwaysChecked = 0x0800;  // written with the element's checked write

// One row: `channels` channels of the parameters first..last of one element.
struct ElementTableRow {
  uint16_t channels;
  uint16_t element;
  uint16_t lastParam;
  uint16_t firstParam;
  uint16_t flags;
  uint16_t reserved;  // zero
};

struct ElementTable {
  uint32_t numRows;
  const ElementTableRow* rows;
};

// One parameter whose old layout differs: the kind it was stored with and its converter
// (ConvertProc: the old value in, the current one out; kOutOfRange for a value it refuses).
struct ConvSuiteEntry {
  uint16_t element;
  uint16_t param;
  uint32_t oldKind;
  ConvertProc convert;
};

struct ConvSuite {
  uint32_t numEntries;
  const ConvSuiteEntry* entries;
};

// One data version: its element table (null: the version is refused) and the suite that maps it
// to the current layout (null: values are taken over as they are).
struct VersionEntry {
  const ElementTable* table;
  const ConvSuite* suite;
};

// Versions 0 to numVersions - 1.
struct VersionTable {
  uint32_t numVersions;
  const VersionEntry* versions;
};

class CElement;
class CMixerMemory;

// Lets a value through a delivery (nonzero) or keeps it out (0).
using DeliverFilterProc = int (*)(CElement** elements, uint32_t element, uint32_t param,
                                  uint32_t channel, int32_t value, uint32_t flags);

// The fixed head of every block.
inline constexpr uint32_t kBlockTitleSize = 16;
inline constexpr uint32_t kBlockVersionOffset = 16;
inline constexpr uint32_t kBlockAttributeOffset = 18;
inline constexpr uint32_t kBlockHeaderSize = 20;

// The checksum word of a block of `size` bytes (its last two bytes) matches its contents.
bool mem_BlockCheckSumValid(const uint8_t* block, uint32_t size);
// Computes and stores the checksum word of a block of `size` bytes.
void mem_SetBlockCheckSum(uint8_t* block, uint32_t size);

class CCollectionBase {
 public:
  // Module kinds counted by kNumModules: input, bus, AUX, matrix, stereo, GEQ, effect, plug-in,
  // remote, AD card.
  static constexpr uint32_t kNumModuleKinds = 10;
  static constexpr std::array<uint16_t, kNumModuleKinds> kModuleNumDefault = {40, 8, 8, 0, 2,
                                                                              0,  4, 1, 1, 0};

  explicit CCollectionBase(CMixerMemory& mixer);
  virtual ~CCollectionBase();
  CCollectionBase(const CCollectionBase&) = delete;
  CCollectionBase& operator=(const CCollectionBase&) = delete;

  // Each class sets its tables and sizes, allocates its buffer and marks itself initialised;
  // the plain base does nothing.
  virtual int Initialize();

  // --- Sizes and memory
  // Block size of one version's layout.
  virtual uint32_t CalcDataSize(const VersionEntry& layout) const;
  // The largest of the data size and the block sizes of every other version.
  virtual uint32_t CalcWorkSize() const;
  // The collection buffer (work size) from the mixer memory's work pool.
  [[nodiscard]] virtual int AllocateMemory();
  virtual uint16_t GetNumBanks() const { return banks_; }
  virtual uint32_t GetDataSize() const { return dataSize_; }

  // --- Bulk data
  // Collects the bank into the collection buffer with its checksum: its address and size.
  [[nodiscard]] virtual int GetDataInfo(uint16_t bank, const uint8_t*& address, uint32_t& size);
  // Collects the bank with its checksum into buffer: kOutOfRange when the bank is out of range or
  // the buffer smaller than the data size.
  [[nodiscard]] virtual int GetData(uint16_t bank, void* buffer, uint32_t size);
  // Imports the block and delivers it to the bank, with group procs forced when it had to be
  // converted. A refused block changes nothing.
  [[nodiscard]] virtual int SetData(uint16_t bank, const void* data, uint32_t size, uint32_t flags,
                                    bool force);

  // --- One value in a block, located in the layout of the block's own version
  // kWrongVersion for a version without table, kOutOfRange for a value the layout does not hold,
  // kUnchanged when the value is already there.
  virtual int InsertIndParamToBuf(uint32_t element, uint32_t param, uint32_t chIndex, int32_t value,
                                  uint8_t* block);
  [[nodiscard]] virtual int ExtractIndParamCore(uint32_t element, uint32_t param, uint32_t chIndex,
                                                int32_t& value, const uint8_t* block);

  virtual void SetDeliverFilter(DeliverFilterProc filter) { filter_ = filter; }
  // The mixer memory's balance-flip switch.
  virtual void SetFlipBalanceCh(bool on);

  // Scene mode: delivers one parameter of every channel of a scene element from a parameter
  // image, where it differs from the values at the current scene base.
  virtual int DeliverIndParam(uint32_t element, uint32_t param, uint32_t flags,
                              const uint8_t* image);

  // --- Collecting and delivering
  [[nodiscard]] virtual int CollectParamsToBuffer(uint16_t module, uint16_t unit, uint8_t* block,
                                                  bool withCheckSum);
  // Zeroes the block (data size) and packs the current values of the unit into it.
  [[nodiscard]] virtual int CollectParamsCore(uint16_t unit, uint8_t* block);
  // Delivers with the recalling mark set.
  [[nodiscard]] virtual int DeliverParamsFromBuffer(uint16_t module, uint16_t unit, uint32_t flags,
                                                    const uint8_t* block);
  // Writes the block's values into the unit's elements where they differ (enable), or only
  // marks the delivered rows dirty (enable false). The block is laid out in its own version; in
  // scene mode it is the scene memory's own image, which the pre-process may amend.
  [[nodiscard]] virtual int DeliverParamsWithEnableCore(uint16_t unit, uint32_t flags, bool enable,
                                                        const uint8_t* block);
  // Scene mode: the pairing and link settings first, then the effect units' types checked.
  virtual int DeliverPreProcess(uint32_t flags, bool enable, uint8_t* image);
  // Marks every delivered row's values of the unit dirty (nothing when flags is 0).
  virtual int SetDirtyForElementTable(uint16_t unit, uint32_t flags);
  virtual void RestoreModuleNum();

  // --- Versions and import
  virtual int GetVersionCore(const uint8_t* block, uint16_t& version) const;
  // Checks the block (size at least the head, a known version, exactly that version's block
  // size, a matching checksum) before anything is copied; a current-version block is copied, an
  // older one converted (converted := true). Refused blocks leave the destination unchanged.
  [[nodiscard]] virtual int ImportData(const void* data, uint32_t size, uint8_t* dest,
                                       uint32_t destSize, uint16_t bank, bool& converted);
  // Fills the destination with the bank's initial data, then moves every value of the old block
  // that the current layout holds into it, through the suite's converter where there is one.
  [[nodiscard]] virtual int ConvertData(const uint8_t* data, uint32_t size, uint8_t* dest,
                                        uint32_t destSize, uint16_t bank);
  // The old kind and converter of a parameter in a version's suite; kOutOfRange when it has none.
  [[nodiscard]] virtual int GetConvertInfo(uint32_t element, uint32_t param, uint16_t version,
                                           uint32_t& oldKind, ConvertProc& convert) const;
  // The bank's current values (size must equal the data size, else kWrongDataSize).
  [[nodiscard]] virtual int GetInitialData(uint8_t* buffer, uint32_t size, uint16_t bank);
  // Where the value of channel index chIndex of a parameter lies in a layout: byte offset, bit
  // (bit values) and width in bytes (0 for a bit); kOutOfRange when the layout does not hold it.
  [[nodiscard]] virtual int GetIndParamOffset(const VersionEntry& layout, uint32_t element,
                                              uint32_t param, uint32_t chIndex, uint32_t& offset,
                                              uint32_t& bit, uint32_t& count) const;

  // --- Switches
  // The mixer memory's recalling mark.
  virtual void SetRecalling(bool on);
  virtual void ForceGroupProcAsDeliver(bool on) { forceGroupProc_ = on; }

  // --- Switches for the scope of one operation: each comes back as it was on every way out.
  // Recalling: SetRecalling(true) (the scene memory sets the scene-recalling mark too), and both
  // marks of the mixer memory as they were when the scope ends.
  class RecallingScope {
   public:
    explicit RecallingScope(CCollectionBase& owner);
    RecallingScope(const RecallingScope&) = delete;
    RecallingScope& operator=(const RecallingScope&) = delete;

   private:
    ScopedSwitch<bool> recalling_;
    ScopedSwitch<bool> sceneRecalling_;
  };
  [[nodiscard]] ScopedSwitch<DeliverFilterProc> TakeDeliverFilter(DeliverFilterProc filter) {
    return {filter_, filter};
  }
  // Group procs forced as if the values were delivered from the surface (IsGroupProcForced).
  [[nodiscard]] ScopedSwitch<bool> TakeGroupProcForced(bool on) { return {forceGroupProc_, on}; }

  // --- State
  bool IsInitialized() const { return initialized_; }
  uint16_t GetCurrentVersion() const { return currentVersion_; }
  uint16_t GetNewestVersion() const { return newestVersion_; }
  uint32_t GetWorkSize() const { return workSize_; }
  uint16_t GetModuleNum(uint32_t kind) const {
    return kind < kNumModuleKinds ? moduleNum_[kind] : 0;
  }
  bool IsSceneMode() const { return sceneMode_; }
  bool IsDirectWrite() const { return directWrite_; }
  bool IsGroupProcForced() const { return forceGroupProc_; }
  DeliverFilterProc GetDeliverFilter() const { return filter_; }
  // The layout of a version, or null when the version is refused (above the newest, or
  // without a table).
  const VersionEntry* GetVersionLayout(uint16_t version) const;
  CMixerMemory& GetMixerMemory() const { return *mixer_; }

  static inline int sNumAllocatedForClass = 0;

 protected:
  // What the collect walk writes for a collected value.
  enum class ValueSource { kCurrent, kDefault };

  // Sets the tables and sizes, allocates and marks the object initialised.
  int InitializeCollection(const VersionTable& table, uint16_t current, uint16_t newest,
                           uint16_t banks);
  // Switches the tables without touching sizes or memory (libraries per module).
  void SetVersionTable(const VersionTable* table) { versionTable_ = table; }
  const VersionTable* GetVersionTable() const { return versionTable_; }
  void SetVersions(uint16_t current, uint16_t newest) {
    currentVersion_ = current;
    newestVersion_ = newest;
  }
  void SetDataSize(uint32_t size) { dataSize_ = size; }
  void SetWorkSize(uint32_t size) { workSize_ = size; }
  void SetNumBanks(uint16_t banks) { banks_ = banks; }
  void SetSceneMode(bool on) { sceneMode_ = on; }
  void SetDirectWrite(bool on) { directWrite_ = on; }
  void SetInitialized(bool on) { initialized_ = on; }
  uint8_t* GetCollectionBuffer() const { return buffer_; }

  // The collect walk over the current layout: zero the block, then per value the current
  // value (raw in scene mode) or the element's default for collected rows, the current version
  // in the version row, spaces in a signed-byte title row that is not collected, zero
  // elsewhere. kOutOfRange when the current version has no table.
  int FillBlock(uint16_t unit, uint8_t* block, ValueSource source);
  // The current layout, or null.
  const VersionEntry* CurrentLayout() const { return GetVersionLayout(currentVersion_); }
  CElement* Element(uint32_t global) const;
  CElement** Elements() const;

 private:
  CMixerMemory* mixer_;
  const VersionTable* versionTable_ = nullptr;
  uint8_t* buffer_ = nullptr;
  uint32_t dataSize_ = 0;
  uint32_t workSize_ = 0;
  uint16_t currentVersion_ = 0;
  uint16_t newestVersion_ = 0;
  uint16_t banks_ = 0;
  std::array<uint16_t, kNumModuleKinds> moduleNum_ = kModuleNumDefault;
  bool sceneMode_ = false;
  bool forceGroupProc_ = false;
  bool directWrite_ = false;
  bool initialized_ = false;
  DeliverFilterProc filter_ = nullptr;

  // Where each parameter of a layout starts, sorted by element and parameter, so that a value
  // is found without walking the table (conversions look up every value of a block).
  struct IndexedParam {
    uint32_t key;    // element << 16 | parameter
    uint32_t order;  // row order among equal keys
    uint32_t start;
    uint32_t kind;
    uint32_t channels;
  };
  struct LayoutIndex {
    const ElementTable* table = nullptr;
    const ConvSuite* suite = nullptr;
    std::vector<IndexedParam> params;
  };
  const LayoutIndex& IndexOf(const VersionEntry& layout) const;
  // A value's place and kind in a block, in the layout of the block's own version.
  int LocateInBlock(uint32_t element, uint32_t param, uint32_t chIndex, const uint8_t* block,
                    uint32_t& offset, uint32_t& bit, uint32_t& kind) const;
  mutable std::array<LayoutIndex, 2> indexes_;
  mutable uint32_t nextIndex_ = 0;
};

}  // namespace mem
