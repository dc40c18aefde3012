// How the mixer memory builds its model, returns it to the factory state and tears it down. The
// steps that belong to the libraries, the scene memory, the collections, the copies and the
// element procs are members of their own (mixer_memory_<owner>.cpp); this file keeps the order.
#include <cstring>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/element_table.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include "element/factory_defaults.h"

namespace mem {

CMixerMemory::~CMixerMemory() {
  libCallbackEnable_ = false;
  elmCallbackEnable_ = false;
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
  rawRead_ = false;
  recalling_ = false;
  sceneRecalling_ = false;
  currentFlags_ = kDirtyAll;
  groupPairEnable_ = false;
  faderGroupEnable_ = true;
  faderPairEnable_ = true;
  soloPairEnable_ = true;
  editFlagMask_ = false;
  elmCallbackEnable_ = false;
  dirtyMarking_ = false;
  pairCopying_ = false;
  chPairCallback_ = nullptr;
  busPairCallback_ = nullptr;
  auxPairCallback_ = nullptr;
  libraryCount_ = 0;
  libCallbackEnable_ = false;
  collectionCount_ = 0;
  flipBalance_ = false;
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

  libCallbackEnable_ = true;
  elmCallbackEnable_ = true;
  editFlagMask_ = false;
  recalling_ = false;
  sceneRecalling_ = false;
  rawRead_ = false;
  // The procs are bound and the power-on hook runs while the group-pair switch is still off, so
  // that no proc runs before the model is complete.
  const int result = BindProcsAndRunPowerOnHook();
  groupPairEnable_ = true;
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

  libCallbackEnable_ = false;
  ClearValuePools();
  InitializeSceneFiles();
  groupPairEnable_ = false;
  rawRead_ = true;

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

  rawRead_ = false;
  groupPairEnable_ = true;
  libCallbackEnable_ = true;
}

}  // namespace mem
