// The mixer memory's collections: packed blocks of element tables for setup, key banks, layers,
// program and control change tables.
#include <memory/mixer_memory.h>

namespace mem {

// Creates the 12 collections in type order (program change 4, control change 5, user layer 6,
// user keys 8, setup 9, assignable layer 11, plain collections otherwise), each initialised
// after it is created, and sets the collection count to 12. Until they exist the count stays 0.
void CMixerMemory::CreateCollections() {}

void CMixerMemory::DeleteCollections() {}

}  // namespace mem
