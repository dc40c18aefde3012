// Which bytes are one whole console library record of a category, as a library file may bring
// them: for the fixed-size kinds a block of a data version the library knows, exactly that
// version's size, with a matching checksum; for scenes a stored scene block (at least its header
// and checksum, even, at most what the scene memory takes, a known version, a matching block
// checksum); for automix blocks at least the automix header. Code that reads a title, an
// attribute, a patch link or a parameter at a fixed offset of an entry relies on this.
//
// The sizes and versions come from the console memory model's own libraries, read once.
#pragma once

#include <cstdint>

namespace librarywindow {

// Whether size bytes are one whole record of category id (false for an id without records).
bool isLibraryRecord(int id, const uint8_t* bytes, uint32_t size);

}  // namespace librarywindow
