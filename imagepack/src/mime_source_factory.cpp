#include "mime_source_factory.h"

#include "embed_image.h"
#include "image_decode.h"
#include "lookup_counters.h"

#include <QHash>

MimeSourceFactory_imagepack* factory = nullptr;

namespace imagepack {

LookupCounters& lookupCounters() {
  static LookupCounters counters;
  return counters;
}

}  // namespace imagepack

namespace {

// The table's records by name, made at the first request.
const QHash<QString, const EmbedImage*>& tableIndex() {
  static const QHash<QString, const EmbedImage*> index = [] {
    QHash<QString, const EmbedImage*> byName;
    // The first record of a name answers it, as a walk through the table would.
    for (const EmbedImage* e = embed_image_vec; e->data != nullptr; ++e)
      if (const QString name = QString::fromUtf8(e->name); !byName.contains(name))
        byName.insert(name, e);
    return byName;
  }();
  return index;
}

}  // namespace

MimeSourceFactory_imagepack::~MimeSourceFactory_imagepack() = default;

QImage MimeSourceFactory_imagepack::data(const QString& abs_name) const {
  QImage result = TImageSourceFactory::data(abs_name);
  if (!result.isNull() || abs_name.isNull()) return result;

  imagepack::lookupCounters().searches++;
  const auto found = tableIndex().constFind(abs_name);  // exact: case and folder count
  if (found == tableIndex().cend()) return {};
  imagepack::lookupCounters().decodes++;
  const QImage image = imagepack::decodeEmbedImage(**found);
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
