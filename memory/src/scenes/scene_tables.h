// The layouts of a scene image in each data version the console has written, and the version
// table of the scene memory.
//
// Version 7 is this console's own: every scene element that has channels, in the order the
// mixer memory builds them, so that the image is laid out exactly like the scene edit buffer.
// Its attribute row has two channels: header byte 18 (attribute and input patch link) and the
// byte behind it (output patch link), which the edit buffer keeps as alignment space. The older
// versions are read only to be converted:
//   0 previous generation, first release, large frame (matrix sends and outputs): 93 rows
//   1 previous generation, first release: 79 rows (no group master elements)
//   2, 3 first release of this console: 73 rows (no group masters, and no recall-safe switches of
//     the remote, plug-in and master sections)
//   4 previous generation, second release, large frame (matrix, GEQ, external converter): 105
//   5 previous generation, second release: 84 rows (with the external converter)
//   6 second release of this console: 85 rows (with the external converter and its recall-safe
//     switch)
// Channel counts of the sections this console does not have: 8 matrix outputs, 12 GEQ units, one
// external converter.
#pragma once

#include <cstdint>

#include <memory/collection.h>

namespace mem {

extern const ElementTable SceneElements_000;
extern const ElementTable SceneElements_001;
extern const ElementTable SceneElements_002;
extern const ElementTable SceneElements_003;
extern const ElementTable SceneElements_004;
extern const ElementTable SceneElements_005;
extern const ElementTable SceneElements_006;
extern const ElementTable SceneElements_007;

// Versions 0 to 7 with their conversion suites (none for 6 and 7).
extern const VersionTable SceneVerTable;

}  // namespace mem
