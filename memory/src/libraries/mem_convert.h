// Value converters of the stored-data conversion suites, which bring scenes, libraries and
// collections written by older console generations up to this one, and the name stub of the
// element store.
#pragma once

#include <cstdint>

#include <memory/collection.h>

namespace mem {

// The converters have the shape of ConvertProc (<memory/collection.h>).

// The value as it is.
int noNeedToConvert(int32_t value, int32_t& out);
// The plug-in target: the older value 2 is 0 now; every other value stays.
int convertPlugInTarget(int32_t value, int32_t& out);

// Names are not kept in the memory model: writes eight blanks and a terminating zero (nine
// bytes) whatever the index. Answers 0.
int GetIndString(uint32_t index, char* buffer);

}  // namespace mem
