#pragma once

#include <imagepack/image_source.h>

// The image library's source: answers every name of embed_image_vec, decoding each record at its
// first request and keeping the image until the source is deleted. A name not in the table is
// looked up in the table's index again at every request.
class MimeSourceFactory_imagepack : public TImageSourceFactory {
 public:
  MimeSourceFactory_imagepack() = default;
  ~MimeSourceFactory_imagepack() override;

  QImage data(const QString& abs_name) const override;
};

// The library's one source, or null while none is registered.
extern MimeSourceFactory_imagepack* factory;

// Creates the source and adds it to the default source, unless one is registered.
void qInitImages_imagepack();
// Removes the registered source from the default source and deletes it with its images.
void qCleanupImages_imagepack();
