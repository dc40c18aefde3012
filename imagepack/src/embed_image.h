#pragma once

#include <QtGui/qrgb.h>

#include <cstdint>

// One embedded image. The table embed_image_vec (written by the build from the manifest) holds
// one record per image in no particular order, then a record whose data pointer is null.
//
// data is the pixel data compressed as qCompress writes it: the length of the uncompressed data
// as 4 bytes, most significant first, then a zlib stream. The uncompressed data are height scan
// lines, top first, each ((width * depth + 31) / 32) * 4 bytes: at depth 32 one 0xAARRGGBB value
// per pixel, least significant byte first (alpha 0xFF unless the alpha flag is set); at depth 8
// one index into colorTable per pixel.
struct EmbedImage {
  int width;
  int height;
  int depth;                  // 32 or 8
  const unsigned char* data;  // compressed pixels; null in the terminator
  std::uint32_t compressed;   // bytes at data, the length field included
  int numColors;              // colour-table entries; 0 at depth 32
  const QRgb* colorTable;     // null at depth 32
  bool alpha;                 // the alpha bytes carry the opacity
  const char* name;           // UTF-8, unique, ends ".png"
};

extern const EmbedImage embed_image_vec[];
