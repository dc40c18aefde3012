#include "mime_source_factory.h"

#include "embed_image.h"
#include "image_decode.h"
#include "lookup_counters.h"

MimeSourceFactory_imagepack* factory = nullptr;

namespace imagepack {

LookupCounters& lookupCounters() {
  static LookupCounters counters;
  return counters;
}

}  // namespace imagepack

MimeSourceFactory_imagepack::~MimeSourceFactory_imagepack() = default;

QImage MimeSourceFactory_imagepack::data(const QString& abs_name) const {
  QImage result = TImageSourceFactory::data(abs_name);
  if (!result.isNull() || abs_name.isNull()) return result;

  imagepack::lookupCounters().searches++;
  QImage image;
  for (const EmbedImage* e = embed_image_vec; e->data != nullptr; ++e) {
    if (QString::fromUtf8(e->name) == abs_name) {  // exact: case and folder count
      imagepack::lookupCounters().decodes++;
      image = imagepack::decodeEmbedImage(*e);
      break;
    }
  }
  if (image.isNull()) return image;
  store(abs_name, image);
  return TImageSourceFactory::data(abs_name);
}

void qInitImages_imagepack() {
  if (factory != nullptr) return;
  factory = new MimeSourceFactory_imagepack;
  TImageSourceFactory::defaultFactory()->addFactory(factory);
}

void qCleanupImages_imagepack() {
  if (factory == nullptr) return;
  TImageSourceFactory::defaultFactory()->removeFactory(factory);
  delete factory;
  factory = nullptr;
}

namespace {

// Registers the library's source when the library is loaded and removes it, if still there,
// when the library is unloaded, so that images can be looked up from load until the server's
// last release.
struct StaticImages {
  StaticImages() { qInitImages_imagepack(); }
  ~StaticImages() { qCleanupImages_imagepack(); }
};

StaticImages staticImages;

}  // namespace
