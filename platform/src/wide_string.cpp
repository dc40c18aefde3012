/*
 * Makes malloc'd, zero-terminated copies of UTF-16 text, to be released with std::free.
 */
#include <platform/wide_string.h>

#include <cstdlib>
#include <cstring>

namespace platform {

static_assert(sizeof(char16_t) == sizeof(unsigned short));

unsigned short* newWideString(const char16_t* units, std::size_t length) {
  auto* copy = static_cast<unsigned short*>(std::malloc((length + 1) * sizeof(unsigned short)));
  if (!copy) return nullptr;
  // With length 0, units may be null, which memcpy must not get.
  if (length) std::memcpy(copy, units, length * sizeof(unsigned short));
  copy[length] = 0;
  return copy;
}

}  // namespace platform
