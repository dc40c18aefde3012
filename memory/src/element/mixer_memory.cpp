// The mixer memory: its pools and allocator, how it builds its model, returns it to the factory
// state and tears it down, and its steps on the libraries, the scene memory, the collections, the
// copies and the element procs.
#include <memory/mixer_memory.h>

#include <bit>
#include <cstring>
#include <utility>

#include <memory/channel_copy.h>
#include <memory/collection.h>
#include <memory/collections.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/element_table.h>
#include <memory/library.h>
#include <memory/param_ids.h>
#include <memory/scene_memory.h>
#include <memory/section_library.h>

#include "element/factory_defaults.h"
#include "procs/element_procs.h"
#include "procs/group_masters.h"
#include "scenes/recall_safe.h"

namespace mem {

// --- Pools

namespace {

constexpr uint32_t kPoolShift = 28;

constexpr uint32_t BlockBytes(uint32_t firstPool) {
  uint32_t total = 0;
  for (uint32_t p = firstPool; p < firstPool + 8; ++p) total += CMixerMemory::kPoolCapacity[p];
  return total;
}

}  // namespace

CMixerMemory::CMixerMemory()
    : blockA_(new uint8_t[BlockBytes(0)]()), blockB_(new uint8_t[BlockBytes(8)]()) {
  uint8_t* next = blockA_.get();
  for (uint32_t p = 0; p < kNumPools; ++p) {
    if (p == 8) next = blockB_.get();
    pools_[p].data = next;
    pools_[p].capacity = kPoolCapacity[p];
    next += kPoolCapacity[p];
  }
}

void CMixerMemory::ResetPools() {
  // Elements start with every value zero, so a rebuilt model starts from clean pools.
  std::memset(blockA_.get(), 0, BlockBytes(0));
  std::memset(blockB_.get(), 0, BlockBytes(8));
  for (Pool& pool : pools_) pool.fill = 0;
  heapBytes_.fill(0);
  heapTotal_ = 0;
  heapBlocks_.clear();
}

void CMixerMemory::TakeMarkedElements(std::vector<uint32_t>& elements) {
  for (size_t w = 0; w < markedElements_.size(); ++w) {
    for (uint64_t rest = std::exchange(markedElements_[w], 0); rest; rest &= rest - 1) {
      elements.push_back(static_cast<uint32_t>(w * 64 + std::countr_zero(rest)));
    }
  }
}

void* CMixerMemory::AllocateMemory(uint32_t count, uint32_t width, uint32_t kind) {
  if ((kind & ((1u << kPoolShift) - 1)) != 0) return nullptr;
  return AllocateMemoryCommon(count, width, kind >> kPoolShift);
}

void* CMixerMemory::AllocateMemoryCommon(uint32_t count, uint32_t width, uint32_t pool) {
  if (pool >= kNumPools) return nullptr;
  Pool& p = pools_[pool];
  if (count == 0) return p.data + p.fill;

  uint64_t size = count;
  switch (width) {
    case kAllocBytes:
      break;
    case kAllocWords16:
      p.fill = (p.fill + 1) & ~1u;
      size *= 2;
      break;
    case kAllocWords32:
      p.fill = (p.fill + 3) & ~3u;
      size *= 4;
      break;
    default:
      return nullptr;
  }
  // A pool is never filled beyond its capacity minus one byte.
  if (p.fill + size < p.capacity) {
    uint8_t* block = p.data + p.fill;
    p.fill += static_cast<uint32_t>(size);
    return block;
  }
  if (size > UINT32_MAX) return nullptr;
  heapBlocks_.push_back(std::unique_ptr<uint8_t[]>(new uint8_t[size]()));
  heapBytes_[pool] += static_cast<uint32_t>(size);
  heapTotal_ += static_cast<uint32_t>(size);
  return heapBlocks_.back().get();
}

int CMixerMemory::DeallocateMemory(void* /*block*/) {
  return kOk;
}

uint32_t CMixerMemory::GetMemorySize(uint32_t kind) const {
  if ((kind & ((1u << kPoolShift) - 1)) != 0) return 0;
  return pools_[kind >> kPoolShift].fill;
}

uint32_t CMixerMemory::GetHeapMemorySize(uint32_t kind) const {
  if ((kind & ((1u << kPoolShift) - 1)) != 0) return 0;
  return heapBytes_[kind >> kPoolShift];
}

uint8_t* CMixerMemory::GetPoolBase(uint32_t kind) const {
  if ((kind & ((1u << kPoolShift) - 1)) != 0) return nullptr;
  return pools_[kind >> kPoolShift].data;
}

// --- Build, factory reset and teardown

CMixerMemory::~CMixerMemory() {
  switches_[kSwitchLibCallback] = false;
  switches_[kSwitchElmCallback] = false;
  ReleaseModel();
}

// Copies, collections, libraries, then elements: each may still reach the ones after it.
void CMixerMemory::ReleaseModel() {
  DeleteCopies();
  DeleteCollections();
  DeleteLibraries();
  for (uint32_t i = 0; i < kNumElementDesc; ++i) {
    ownedElements_[i].reset();
    elements_[i] = nullptr;
  }
  elementCount_ = 0;
}

void CMixerMemory::ResetSwitches() {
  switches_ = SwitchesAtRest();
  currentFlags_ = kDirtyAll;
  chPairCallback_ = nullptr;
  busPairCallback_ = nullptr;
  auxPairCallback_ = nullptr;
  libraryCount_ = 0;
  collectionCount_ = 0;
}

int CMixerMemory::Initialize() {
  ReleaseModel();
  elementTable_ = MixerTableGlobal.elementDesc;
  paramTable_ = MixerTableGlobal.paramDesc;
  ResetSwitches();
  ResetPools();

  // The element, library and collection arrays take 32-bit entries in their pools on the
  // console; the space is taken the same way so that every later allocation lands where the
  // console's does. The host pointers themselves live in the arrays of this object.
  CElementDescParser parser(elementTable_);
  AllocateMemory(kNumElementDesc, kAllocWords32, kMemoryKindElementArray);
  AllocateMemory(kNumLibraries, kAllocWords32, kMemoryKindLibraryArray);

  const uint32_t count = parser.GetNumElementDesc();
  for (uint32_t i = 0; i < count && i < kNumElementDesc; ++i) {
    const uint32_t global = ElemSeqTable[i];
    ownedElements_[global] =
        std::make_unique<CElement>(parser.GetIndElementDesc(global), *this, global);
    elements_[global] = ownedElements_[global].get();
    ++elementCount_;
  }

  editBufferBase_ = pools_[0].data;
  currentSceneBase_ = editBufferBase_;
  playBufferBase_ = pools_[9].data;

  CreateLibraries();
  CreateCopies();
  AllocateMemory(kNumCollections, kAllocWords32, kMemoryKindCollectionArray);
  CreateCollections();
  MarkSceneLibraryParam();

  switches_[kSwitchLibCallback] = true;
  switches_[kSwitchElmCallback] = true;
  switches_[kSwitchEditFlagMask] = false;
  switches_[kSwitchRecalling] = false;
  switches_[kSwitchSceneRecalling] = false;
  switches_[kSwitchRawRead] = false;
  // The procs are bound and the power-on hook runs while the group-pair switch is still off, so
  // that no proc runs before the model is complete.
  const int result = BindProcsAndRunPowerOnHook();
  switches_[kSwitchGroupPair] = true;
  return result;
}

// The data areas of the scene edit buffer, the patch, setup and backup values, the scene index
// and the library slots. The scene file system, the element tables, play buffers, non-backup
// values, arrays, work buffers and bitmaps keep their contents.
void CMixerMemory::ClearValuePools() {
  constexpr uint32_t kClearedPools[] = {0, 1, 2, 3, 4, 5, 7};
  for (uint32_t p : kClearedPools) std::memset(pools_[p].data, 0, pools_[p].capacity);
}

// Raw reads see the stored values, so every value that differs from its default is written;
// the procs are off and nothing is marked.
void CMixerMemory::SetAllParamsToDefaults() {
  for (CElement* e : elements_) {
    if (!e) continue;
    for (uint32_t p = 0; p < e->GetNumParams(); ++p) {
      const int32_t value = e->GetIndParamDefault(p);
      for (uint32_t c = 0; c < e->GetNumChannels(); ++c) e->SetIndParam(c, p, value, kDirtyAll);
    }
  }
}

// Input channels 32-39 are the stereo inputs: paired, panned hard left (even) and right (odd).
void CMixerMemory::PairStereoInputs() {
  CElement* pair = elements_[kInputPair];
  CElement* pan = elements_[kInputChannelPan];
  for (uint32_t c = 32; c < 40; ++c) {
    pair->SetIndParam(c, kPair, 1, kDirtyAll);
    const int32_t side =
        c % 2 == 0 ? pan->GetIndParamMin(kChannelPan) : pan->GetIndParamMax(kChannelPan);
    pan->SetIndParam(c, kChannelPan, side, kDirtyAll);
  }
}

void CMixerMemory::PowerOnReset() {
  if (elementCount_ == 0) return;
  CElement** elements = elements_.data();

  // The reset runs with the library callbacks and the procs off and reads raw values; on every
  // way out it leaves the working state: raw reads off, then procs and library callbacks on.
  const auto callbacks = TakeSwitch(kSwitchLibCallback, false, true);
  ClearValuePools();
  InitializeSceneFiles();
  const auto procs = TakeSwitch(kSwitchGroupPair, false, true);
  const auto rawRead = TakeSwitch(kSwitchRawRead, true, false);

  SetAllParamsToDefaults();
  PairStereoInputs();
  setDefault_StereoToMatrixPan(elements);
  setDefault_RemoteTarget(elements);

  ClearLibrarySlots();
  // The current and last library numbers of every library.
  for (uint32_t element = kBackupMemoryScene; element <= kBackupMemoryMonLibrary; ++element) {
    CElement* e = elements_[element];
    for (uint32_t c = 0; c < e->GetNumChannels(); ++c) {
      e->SetIndParam(c, kMemSceneNow, e->GetIndParamDefault(kMemSceneNow), kDirtyAll);
      e->SetIndParam(c, kMemSceneLast, e->GetIndParamDefault(kMemSceneLast), kDirtyAll);
    }
  }
  RecallFactoryEffects();
  StoreFactoryScene();
  RecallFactoryPatches();
  MarkFactoryLibrariesDirty();

  mem_SetDefault(elements);
  SelectFactoryPatches();
}

// --- Libraries

const uint16_t LibraryTable[12] = {11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

namespace {

// The library marks of the factory state: bits 0, 3 and 4.
constexpr uint32_t kFactoryMarks = kDirtyLibraryMarks;

// The scene memory (told where the live scene lies before it is initialised) and the
// channel-section libraries by their types; the others are plain libraries without slots.
std::unique_ptr<CLibraryBase> NewLibrary(uint16_t type, CMixerMemory& mixer) {
  switch (type) {
    case kLibraryScene: {
      auto scene = std::make_unique<CSceneMemory>(mixer);
      scene->SetMemoryBaseAddr(mixer.GetEditBufferBase());
      return scene;
    }
    case kLibraryChannel:
      return std::make_unique<CChLibrary>(mixer);
    case kLibraryGate:
      return std::make_unique<CGateLibrary>(mixer);
    case kLibraryComp:
      return std::make_unique<CCompLibrary>(mixer);
    case kLibraryEQ:
      return std::make_unique<CEQLibrary>(mixer);
    case kLibraryEffect:
      return std::make_unique<CEffectLibrary>(mixer);
    case kLibraryInPatch:
      return std::make_unique<CInPatchLibrary>(mixer);
    case kLibraryOutPatch:
      return std::make_unique<COutPatchLibrary>(mixer);
    default:
      return std::make_unique<CLibraryBase>(mixer);
  }
}

}  // namespace

// Creates the 11 libraries in type order, each initialised right after it is created; then the
// library count is 11.
void CMixerMemory::CreateLibraries() {
  for (uint32_t i = 1; i <= LibraryTable[0] && i <= kNumLibraries; ++i) {
    const uint16_t type = LibraryTable[i];
    ownedLibraries_[type] = NewLibrary(type, *this);
    libraries_[type] = ownedLibraries_[type].get();
    libraries_[type]->Initialize();
  }
  libraryCount_ = kNumLibraries;
}

// The libraries own nothing outside the pools; each object is deleted in type order, and its
// entry of the array is cleared after it went.
void CMixerMemory::DeleteLibraries() {
  for (uint32_t type = 0; type < kNumLibraries; ++type) {
    ownedLibraries_[type].reset();
    libraries_[type] = nullptr;
  }
  libraryCount_ = 0;
}

// The scene memory's library parameter of slot 0, marked with the library marks (25).
void CMixerMemory::MarkSceneLibraryParam() {
  if (CLibraryBase* scene = libraries_[kLibraryScene]) scene->SetLibParamDirty(0, kFactoryMarks);
}

// Every slot of every library cleared (all dirty flags), then its undo initialised.
void CMixerMemory::ClearLibrarySlots() {
  for (CLibraryBase* library : libraries_) {
    if (!library) continue;
    for (uint32_t slot = 0; slot < library->GetNumLibrary(); ++slot) {
      (void)library->Clear(static_cast<uint16_t>(slot), kDirtyAll);  // presets refuse, and stay
    }
    library->InitUndo();
  }
}

// The library parameter of slot 0 of the scene memory and the two patch libraries, marked
// with the library marks (25).
void CMixerMemory::MarkFactoryLibrariesDirty() {
  for (uint16_t type : {kLibraryScene, kLibraryInPatch, kLibraryOutPatch}) {
    if (CLibraryBase* library = libraries_[type]) library->SetLibParamDirty(0, kFactoryMarks);
  }
}

// --- Factory recalls from the channel-section libraries

// Effect presets 1, 2, 3 and 4 recalled into effect units 0, 1, 2 and 3 (module 0, flags 0),
// then the effect library's undo initialised.
void CMixerMemory::RecallFactoryEffects() {
  CLibraryBase* effects = libraries_[kLibraryEffect];
  if (!effects) return;
  for (uint16_t unit = 0; unit < 4; ++unit) {
    (void)effects->Recall(0, unit, static_cast<uint16_t>(unit + 1), 0);
  }
  effects->InitUndo();
}

// Slot 1 of the input patch library, then of the output patch library, recalled (module 0,
// channel 0, library marks 25), each followed by its undo initialised.
void CMixerMemory::RecallFactoryPatches() {
  for (uint16_t type : {kLibraryInPatch, kLibraryOutPatch}) {
    CLibraryBase* patches = libraries_[type];
    if (!patches) continue;
    (void)patches->Recall(0, 0, 1, kDirtyLibraryMarks);
    patches->InitUndo();
  }
}

// --- The scene memory

CSceneMemory* CMixerMemory::GetSceneMemory() const {
  return dynamic_cast<CSceneMemory*>(libraries_[kLibraryScene]);
}

// The scene file system formatted and the scene index table set to identity.
void CMixerMemory::InitializeSceneFiles() {
  CSceneMemory* scene = GetSceneMemory();
  if (!scene) return;
  scene->FileInitialize();
  scene->LibIndexTableInitialize();
}

// The edit buffer stored into scene 1 with write protection lifted for the store (module 0,
// channel 0, all dirty flags).
void CMixerMemory::StoreFactoryScene() {
  CLibraryBase* scene = libraries_[kLibraryScene];
  if (!scene) return;
  const auto writable = scene->TakeForceWrite(true);
  (void)scene->Store(0, 0, 1, kDirtyAll);
}

// The live scene links no input and no output patch.
void CMixerMemory::SelectFactoryPatches() {
  CSceneMemory* scene = GetSceneMemory();
  if (!scene) return;
  scene->SetCurrentInPatch(0);
  scene->SetCurrentOutPatch(0);
}

// --- Collections

const uint16_t CollectionTable[13] = {12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

namespace {

std::unique_ptr<CCollectionBase> NewCollection(uint16_t type, CMixerMemory& mixer) {
  switch (type) {
    case kCollectionProgramChange:
      return std::make_unique<CProgramCollection>(mixer);
    case kCollectionControlChange:
      return std::make_unique<CControlCollection>(mixer);
    case kCollectionUserLayer:
      return std::make_unique<CUdefLayerCollection>(mixer);
    case kCollectionUserKeys:
      return std::make_unique<CUdefKeyCollection>(mixer);
    case kCollectionSetup:
      return std::make_unique<CSetupCollection>(mixer);
    case kCollectionAssignableLayer:
      return std::make_unique<CAsgnLayerCollection>(mixer);
    default:
      return std::make_unique<CCollectionBase>(mixer);  // no banks, no tables
  }
}

}  // namespace

// Creates the 12 collections in type order (program change 4, control change 5, user layer 6,
// user keys 8, setup 9, assignable layer 11, plain collections otherwise), each initialised
// after it is created; the collection count is 12.
void CMixerMemory::CreateCollections() {
  collectionCount_ = kNumCollections;
  for (uint32_t i = 1; i <= CollectionTable[0] && i <= kNumCollections; ++i) {
    const uint16_t type = CollectionTable[i];
    ownedCollections_[type] = NewCollection(type, *this);
    collections_[type] = ownedCollections_[type].get();
    collections_[type]->Initialize();
  }
}

void CMixerMemory::DeleteCollections() {
  for (uint32_t type = 0; type < kNumCollections; ++type) {
    ownedCollections_[type].reset();
    collections_[type] = nullptr;
  }
  collectionCount_ = 0;
}

// --- The channel copy and the global copy

// Creates the channel copy (over the channel library, with its paste filter) and the global copy
// (over the scene memory, with the global paste filter), each initialised right after it is
// created. A copy whose library holds no entries keeps no buffer and answers -3.
void CMixerMemory::CreateCopies() {
  chCopy_ = std::make_unique<CChCopy>(*this, kLibraryChannel, mem_CopyFilter);
  chCopy_->Initialize();
  globalCopy_ = std::make_unique<CGlobalCopy>(*this, kLibraryScene, mem_GlobalPasteFilter);
  globalCopy_->Initialize();
}

// The channel copy goes first, then the global copy; neither reaches the other.
void CMixerMemory::DeleteCopies() {
  chCopy_.reset();
  globalCopy_.reset();
}

void CMixerMemory::ClearGlobalPasteUndo() {
  if (globalCopy_) globalCopy_->ClearUndo();
}

// --- Element procs and the power-on hook

// Binds every element's proc and the automix playback of the channel-on switches, then runs the
// power-on hook; the group-pair switch is still off, so no proc runs. Answers the hook's result.
int CMixerMemory::BindProcsAndRunPowerOnHook() {
  CElement** elements = GetElementArray();
  mem_SetGroupProc(elements);
  SetAmxChannelOnProc(SetChannelOnFromAutomix);
  return mem_ProcessInitially(elements);
}

// --- The empty scene memory

CSceneMemoryServices& EmptySceneMemoryServices() {
  static CEmptySceneMemoryServices empty;
  return empty;
}

}  // namespace mem
