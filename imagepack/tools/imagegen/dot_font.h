// The module's dot font: its glyph table (data/dot_font.txt) read, and written as a bitmap-only
// OpenType font of one size (EBLC/EBDT strike, no outlines) under a family name.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct DotGlyph {
  char32_t code = 0;  // 0 for the .notdef glyph
  int width = 0;
  QStringList rows;  // kDotAscent rows down to the baseline, then up to kDotDescent below it
};

inline constexpr int kDotAscent = 7;
inline constexpr int kDotDescent = 2;

struct DotFont {
  QStringList families;
  QList<DotGlyph> glyphs;  // the .notdef glyph first
};

// Reads the table; false with a message naming the line on any malformed line.
bool readDotFont(const QString& path, DotFont* font, QString* error);

// The font file of the glyphs under one family name.
QByteArray dotFontFile(const DotFont& font, const QString& family);
