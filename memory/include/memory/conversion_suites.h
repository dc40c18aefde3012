// Conversion suites: how values stored by an older console generation are read and turned into
// the current layout. Each entry names a parameter whose old layout stored it with another kind
// (all of them as an unsigned byte) and the function that converts its value.
#pragma once

#include <memory/collection_table.h>

namespace mem {

// The two recall-safe mode parameters (scene and global), stored as a byte before.
extern const ConvSuite ConvSuitTovimV1ToTovimV2;

}  // namespace mem
