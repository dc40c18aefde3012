// A console memory as a season of shows leaves it: every user slot of the scene memory and of
// the channel-section libraries stored with settings of its own and a title, a few of them
// protected, and the plug-in effect card data filled. The peer of tests and benchmarks that move
// whole memories between the editor and the console.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mem {
class CMixerMemory;
}

namespace console {

// Fills memory's slots (values drawn from seed) and answers the number of slots stored. The
// memory's live settings are then those of the last scene, recalled.
int fillMemory(mem::CMixerMemory& memory, unsigned seed);
// The plug-in effect card data of a filled console: size bytes drawn from seed.
std::vector<uint8_t> filledCardData(size_t size, unsigned seed);

}  // namespace console
