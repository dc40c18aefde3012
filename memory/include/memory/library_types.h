// The library and collection types of the mixer memory: which object sits at which index of its
// library and collection arrays, and the two tables it builds them by.
#pragma once

#include <cstdint>

namespace mem {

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

}  // namespace mem
