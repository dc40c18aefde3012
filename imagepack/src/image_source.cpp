/*
 * Answers a name from a source's own store first and then from the added sources in order, so a
 * stored image hides later ones of the same name.
 */
#include <imagepack/image_source.h>

#include "embed_image.h"

TImageSourceFactory::~TImageSourceFactory() = default;

QImage TImageSourceFactory::data(const QString& abs_name) const {
  QImage own = m_store.value(abs_name);
  if (!own.isNull()) return own;
  for (const TImageSourceFactory* f : m_factories) {
    QImage r = f->data(abs_name);
    if (!r.isNull()) return r;
  }
  return {};
}

void TImageSourceFactory::setImage(const QString& abs_name, const QImage& image) {
  store(abs_name, image);
}

// Const, with m_store mutable, so that a source can keep an image it makes while answering data().
void TImageSourceFactory::store(const QString& abs_name, const QImage& image) const {
  if (image.isNull()) {
    m_store.remove(abs_name);
  } else {
    m_store.insert(abs_name, image);
  }
}

TImageSourceFactory* TImageSourceFactory::defaultFactory() {
  static TImageSourceFactory instance;
  return &instance;
}

void TImageSourceFactory::addFactory(TImageSourceFactory* f) {
  if (f != nullptr && f != this && !m_factories.contains(f)) m_factories.append(f);
}

// The list only borrows its sources: take one out before deleting it, or data() would call through
// a dangling pointer.
void TImageSourceFactory::removeFactory(TImageSourceFactory* f) {
  m_factories.removeAll(f);
}

namespace imagepack {

QImage imageFromSource(const QString& name) {
  return TImageSourceFactory::defaultFactory()->data(name);
}

QStringList embeddedImageNames() {
  QStringList names;
  for (const EmbedImage* e = embed_image_vec; e->data != nullptr; ++e) {
    names.append(QString::fromUtf8(e->name));
  }
  return names;
}

}  // namespace imagepack
