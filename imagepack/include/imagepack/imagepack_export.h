#pragma once

// Symbols the module imports from the image library by name.
#if defined(IMAGEPACK_BUILDING)
#define IMAGEPACK_EXPORT __attribute__((visibility("default")))
#else
#define IMAGEPACK_EXPORT
#endif
