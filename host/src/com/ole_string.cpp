/*
 * Copies a string's UTF-16 units by count, not by terminator.
 */
#include "com/ole_string.h"

#include <platform/wide_string.h>

#include <QString>

unsigned short* CreateOLEString(const QString& text) {
  return platform::newWideString(QStringView(text).utf16(), static_cast<std::size_t>(text.size()));
}
