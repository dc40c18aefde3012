#include "com/ole_string.h"

#include <QString>

#include <cstdlib>
#include <cstring>

unsigned short* CreateOLEString(const QString& text) {
  const auto length = static_cast<std::size_t>(text.size());
  auto* s = static_cast<unsigned short*>(std::malloc((length + 1) * sizeof(unsigned short)));
  if (!s) return nullptr;
  static_assert(sizeof(QChar) == sizeof(unsigned short));
  if (length) std::memcpy(s, text.constData(), length * sizeof(unsigned short));
  s[length] = 0;
  return s;
}
