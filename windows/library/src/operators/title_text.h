// Entry titles between the library lists' texts and the libraries' 16 bytes: a title goes into
// a library as its 8-bit text, at most 16 characters and a terminating zero (the library fills a
// shorter one with spaces); a title read back is its 16 bytes.
#pragma once

#include <memory/library.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>

namespace librarywindow {

using TTitleText = std::array<char, mem::kTitleBufferSize>;

inline TTitleText titleText(const QString& title) {
  TTitleText text{};
  const QByteArray bytes = title.toLatin1();
  std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), mem::kBlockTitleSize),
              text.data());
  return text;
}

inline QString titleFromBytes(const char* bytes) {
  return QString::fromLatin1(bytes, qsizetype(strnlen(bytes, mem::kBlockTitleSize)));
}

inline QString noDataTitle() {
  return QString::fromLatin1(mem::kNoDataTitle);
}

}  // namespace librarywindow
