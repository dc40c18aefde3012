#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <imagepack/imagepack_export.h>

// A source of images by file-style name ("CS_Source.png"). The process has one default source;
// further sources are added to it and are asked, in the order they were added, for every name
// the default source does not hold itself. The image library adds its own source while it is
// registered; the module's pixmap loader asks the default source first and falls back to the
// image folder on disk.
//
// Lookups run on the GUI thread and take no lock.
class IMAGEPACK_EXPORT TImageSourceFactory {
 public:
  TImageSourceFactory() = default;
  virtual ~TImageSourceFactory();
  TImageSourceFactory(const TImageSourceFactory&) = delete;
  TImageSourceFactory& operator=(const TImageSourceFactory&) = delete;

  // The image stored under abs_name; for the default source, when it stores none, the first
  // non-null answer of the added sources. A null image when nobody has one.
  virtual QImage data(const QString& abs_name) const;

  // Stores image under abs_name for the lifetime of this source (a null image removes it).
  void setImage(const QString& abs_name, const QImage& image);

  // The process-wide default source.
  static TImageSourceFactory* defaultFactory();

  // Sources asked by the default source; adding one twice adds it once.
  void addFactory(TImageSourceFactory* f);
  void removeFactory(TImageSourceFactory* f);

 protected:
  // What this source itself stores under abs_name.
  QImage stored(const QString& abs_name) const { return m_store.value(abs_name); }
  void store(const QString& abs_name, const QImage& image) const;

 private:
  mutable QHash<QString, QImage> m_store;
  QList<TImageSourceFactory*> m_factories;
};

namespace imagepack {

// The default source's answer for name, as the windows ask for it.
IMAGEPACK_EXPORT QImage imageFromSource(const QString& name);

// Every name in the library's table, in table order.
IMAGEPACK_EXPORT QStringList embeddedImageNames();

}  // namespace imagepack
