// One font embedded in the library: drawn by imagegen from the dot font table at build time
// (generated/dot_fonts.cpp), registered under its family by registerConsoleFonts().
#pragma once

#include <cstddef>

struct EmbedFont {
  const char* family;
  const unsigned char* data;
  std::size_t size;
};

// Every embedded font, ended by a record whose family is null.
extern const EmbedFont embed_font_vec[];
