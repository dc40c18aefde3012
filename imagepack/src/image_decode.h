#pragma once

#include <QImage>

#include "embed_image.h"

namespace imagepack {

// The image a record holds, owning its pixels; a null image when the record's data do not
// uncompress to exactly its scan lines.
QImage decodeEmbedImage(const EmbedImage& record);

}  // namespace imagepack
