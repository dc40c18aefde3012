// The mixer memory's collections: packed blocks of element tables for setup, key banks, layers,
// program and control change tables.
#include <memory/collection.h>
#include <memory/collections.h>
#include <memory/mixer_memory.h>

namespace mem {

const uint16_t CollectionTable[13] = {12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

namespace {

CCollectionBase* NewCollection(uint16_t type, CMixerMemory& mixer) {
  switch (type) {
    case kCollectionProgramChange:
      return new CPragramCollection(mixer);
    case kCollectionControlChange:
      return new CControlCollection(mixer);
    case kCollectionUserLayer:
      return new CUdefLayerCollection(mixer);
    case kCollectionUserKeys:
      return new CUdefKeyCollection(mixer);
    case kCollectionSetup:
      return new CSetupCollection(mixer);
    case kCollectionAssignableLayer:
      return new CAsgnLayerCollection(mixer);
    default:
      return new CCollectionBase(mixer);  // no banks, no tables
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
    CCollectionBase* collection = NewCollection(type, *this);
    collections_[type] = collection;
    collection->Initialize();
  }
}

void CMixerMemory::DeleteCollections() {
  for (CCollectionBase*& collection : collections_) {
    delete collection;
    collection = nullptr;
  }
  collectionCount_ = 0;
}

}  // namespace mem
