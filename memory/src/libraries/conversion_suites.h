// Conversion suites: how values stored by an older console generation are read and turned into
// the current layout. Each entry names a parameter whose old layout stored it with another kind
// (all of them as an unsigned byte) and the function that converts its value.
#pragma once

#include <memory/collection.h>

namespace mem {

// The two recall-safe mode parameters (scene and global), stored as a byte before.
extern const ConvSuite ConvSuitTovimV1ToTovimV2;
// The plug-in target of the previous generation's second release (2 became 0).
extern const ConvSuite ConvSuitQuessaV2ToTovimV2;
// The previous generation's first release: 256-step fader levels become positions of the fader
// laws, with the recall-safe mode and the plug-in target (51 entries).
extern const ConvSuite ConvSuitQuessaV1ToTovimV2;

}  // namespace mem
