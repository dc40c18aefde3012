#include <imagepack/console_fonts.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace imagepack {

namespace {

// Form family, installed font file, family that file provides. The files come with the Debian
// packages fonts-dotgothic16 and fonts-dseg (scripts/deps.sh installs them).
struct ConsoleFont {
  const char* formFamily;
  const char* file;
  const char* face;
};

constexpr ConsoleFont kConsoleFonts[] = {
    {"Meridane Dot Font 1", "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf",
     "DotGothic16"},
    {"Meridane Dot Font 3", "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf",
     "DotGothic16"},
    {"Meridane Big Font", "/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf", "DSEG7 Classic"},
};

constexpr const char* kFallbackFace = "DejaVu Sans";

QHash<QString, QString>& resolvedFaces() {
  static QHash<QString, QString> faces;
  return faces;
}

}  // namespace

int registerConsoleFonts() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return 0;
  int resolved = 0;
  for (const ConsoleFont& f : kConsoleFonts) {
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
  for (const ConsoleFont& f : kConsoleFonts) families.append(QString::fromLatin1(f.formFamily));
  return families;
}

QString consoleFontFace(const QString& form_family) {
  return resolvedFaces().value(form_family);
}

}  // namespace imagepack
