#include "value_format.h"

#include <cstdio>
#include <cstring>

namespace effectcontrols {

namespace {

constexpr std::size_t kMaxDigits = 2;  // of a width or a precision

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The length of the conversion that starts at the '%' at format[at] (flags, width, precision,
// conversion character), or 0 when none starts there.
std::size_t conversionLength(std::string_view format, std::size_t at) {
  std::size_t i = at + 1;
  while (i < format.size() && std::strchr("-+ #0", format[i]) && format[i] != '\0') ++i;
  const std::size_t width = i;
  while (i < format.size() && isDigit(format[i])) ++i;
  if (i - width > kMaxDigits) return 0;
  if (i < format.size() && format[i] == '.') {
    const std::size_t precision = ++i;
    while (i < format.size() && isDigit(format[i])) ++i;
    if (i - precision > kMaxDigits) return 0;
  }
  if (i >= format.size() || format[i] == '\0' || !std::strchr("fFeEgG", format[i])) return 0;
  return i + 1 - at;
}

}  // namespace

std::string formatNumber(std::string_view format, double value) {
  std::string out;
  bool converted = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    const std::size_t length = converted ? 0 : conversionLength(format, i);
    if (length == 0) {
      out += c;
      continue;
    }
    const std::string conversion(format.substr(i, length));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // One floating-point conversion, checked above, given its one double.
    const int size = std::snprintf(nullptr, 0, conversion.c_str(), value);
    if (size > 0) {
      std::string number(static_cast<std::size_t>(size) + 1, '\0');
      std::snprintf(number.data(), number.size(), conversion.c_str(), value);
      number.resize(static_cast<std::size_t>(size));
      out += number;
    }
#pragma GCC diagnostic pop
    converted = true;
    i += length - 1;
  }
  return out;
}

}  // namespace effectcontrols
