// The wide strings of the plug-in boundary: zero-ended UTF-16, allocated with malloc, freed by
// whoever receives them with free (port names, page titles, feature and error texts).
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// A new zero-ended copy of the length UTF-16 units at units; null when the allocation fails.
[[nodiscard]] unsigned short* newWideString(const char16_t* units, std::size_t length);
[[nodiscard]] inline unsigned short* newWideString(std::u16string_view text) {
  return newWideString(text.data(), text.size());
}

}  // namespace platform
