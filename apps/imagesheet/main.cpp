// imagesheet: writes a contact sheet of the image library's images.
//
//   imagesheet OUT.png [--columns N] [--filter TEXT] [--manifest IMAGES.tsv]
//
// Every image the library embeds, in table order (or those whose name contains TEXT), scaled
// into a grid with its name and size; strips show some of their frames side by side.
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

#include <imagepack/image_server.h>
#include <imagepack/image_source.h>

#include "contact_sheet.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments();
  auto take = [&args](const QString& flag, const QString& fallback) {
    const qsizetype i = args.indexOf(flag);
    if (i < 0 || i + 1 >= args.size()) return fallback;
    const QString value = args[i + 1];
    args.remove(i, 2);
    return value;
  };
  const int columns = take(QStringLiteral("--columns"), QStringLiteral("24")).toInt();
  const QString filter = take(QStringLiteral("--filter"), QString());
  const QString manifest = take(QStringLiteral("--manifest"), QStringLiteral(IMAGEPACK_IMAGES_TSV));
  if (args.size() != 2) {
    std::fprintf(
        stderr,
        "usage: imagesheet OUT.png [--columns N] [--filter TEXT] [--manifest IMAGES.tsv]\n");
    return 2;
  }
  CImageServer* server = CImageServer::Instance();
  QStringList names = imagepack::embeddedImageNames();
  if (!filter.isEmpty()) names = names.filter(filter);
  const QImage sheet = makeContactSheet(names, readFrameLayouts(manifest), columns);
  const bool saved = sheet.save(args[1]);
  server->release();
  if (!saved) {
    std::fprintf(stderr, "imagesheet: cannot write %s\n", qPrintable(args[1]));
    return 1;
  }
  std::printf("imagesheet: %lld images on %s (%dx%d)\n", static_cast<long long>(names.size()),
              qPrintable(args[1]), sheet.width(), sheet.height());
  return 0;
}
