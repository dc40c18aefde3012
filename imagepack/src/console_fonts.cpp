#include <imagepack/console_fonts.h>

#include "embed_font.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace imagepack {

namespace {

// A form family served by a font installed on the machine: the font file and the family it
// provides. The seven-segment face comes with the Debian package fonts-dseg (scripts/deps.sh
// installs it). The dot fonts are the library's own (embedded, see embed_font.h).
struct InstalledFont {
  const char* formFamily;
  const char* file;
  const char* face;
};

constexpr InstalledFont kInstalledFonts[] = {
    {"Meridane Big Font", "/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf", "DSEG7 Classic"},
};

constexpr const char* kFallbackFace = "DejaVu Sans";

QHash<QString, QString>& resolvedFaces() {
  static QHash<QString, QString> faces;
  return faces;
}

// The embedded dot fonts, registered once per application under their own family names.
int registerEmbeddedFonts() {
  int registered = 0;
  for (const EmbedFont* f = embed_font_vec; f->family; ++f) {
    const QString family = QString::fromLatin1(f->family);
    bool ok = QFontDatabase::families().contains(family);
    if (!ok) {
      const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(f->data),
                                                      qsizetype(f->size));
      const int id = QFontDatabase::addApplicationFontFromData(data);
      ok = id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family);
    }
    QFont::removeSubstitutions(family);
    resolvedFaces().insert(family, ok ? family : QString::fromLatin1(kFallbackFace));
    if (!ok) QFont::insertSubstitution(family, QString::fromLatin1(kFallbackFace));
    registered += ok ? 1 : 0;
  }
  return registered;
}

}  // namespace

int registerConsoleFonts() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return 0;
  int resolved = registerEmbeddedFonts();
  for (const InstalledFont& f : kInstalledFonts) {
    QString face = QString::fromLatin1(f.face);
    bool ok = QFontDatabase::hasFamily(face);
    if (!ok && QFile::exists(QString::fromLatin1(f.file))) {
      const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(f.file));
      ok = id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(face);
    }
    if (!ok) face = QString::fromLatin1(kFallbackFace);
    const QString form = QString::fromLatin1(f.formFamily);
    QFont::removeSubstitutions(form);
    QFont::insertSubstitution(form, face);
    resolvedFaces().insert(form, face);
    if (ok) ++resolved;
  }
  return resolved;
}

QStringList consoleFontFamilies() {
  QStringList families;
  for (const EmbedFont* f = embed_font_vec; f->family; ++f)
    families.append(QString::fromLatin1(f->family));
  for (const InstalledFont& f : kInstalledFonts) families.append(QString::fromLatin1(f.formFamily));
  return families;
}

QString consoleFontFace(const QString& form_family) {
  return resolvedFaces().value(form_family);
}

}  // namespace imagepack
