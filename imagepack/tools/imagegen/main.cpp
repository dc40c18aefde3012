// Draws every image of the manifest and writes the image library's table of records:
//
//   imagegen IMAGES.tsv OUT_DIR [--png DIR]
//   imagegen --fonts DOT_FONT.txt OUT.cpp [--otf DIR]
//   imagegen --animations DIR
//
// OUT_DIR/images.bin holds the compressed pixel data of all images, back to back;
// OUT_DIR/image_table.cpp embeds it and lists one record per image. With --png every image is
// also written as a PNG file, to look at. With --fonts the dot font's table is drawn into one font
// file per family it names, embedded in OUT.cpp as the table of fonts the library registers;
// --otf writes the font files too. With --animations the module's animations are written into
// DIR as animated GIF files (animation.h).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "animation.h"
#include "dot_font.h"
#include "manifest_entry.h"
#include "render.h"

namespace {

struct Encoded {
  QByteArray compressed;   // qCompress form: 4-byte big-endian length, then zlib
  QList<QRgb> colorTable;  // depth 8 only
  QImage picture;          // for --png
  QString error;
};

// A fixed console palette for images whose own colours do not fit: a 6x6x6 cube and a
// blue-grey ramp, cut to n entries.
QList<QRgb> consolePalette(int n) {
  QList<QRgb> table;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) table.append(qRgb(r * 51, g * 51, b * 51));
  for (int i = 0; table.size() < 256; ++i) table.append(qRgb(8 + i * 3, 10 + i * 3, 14 + i * 4));
  return table.mid(0, n);
}

QByteArray scanLines(const QImage& image, int depth) {
  const int line = ((image.width() * depth + 31) / 32) * 4;
  QByteArray bytes(qsizetype(line) * image.height(), '\0');
  for (int y = 0; y < image.height(); ++y) {
    auto* out = reinterpret_cast<unsigned char*>(bytes.data()) + qsizetype(line) * y;
    if (depth == 8) {
      memcpy(out, image.constScanLine(y), size_t(image.width()));
    } else {
      const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {  // 0xAARRGGBB, least significant byte first
        out[4 * x + 0] = uchar(qBlue(in[x]));
        out[4 * x + 1] = uchar(qGreen(in[x]));
        out[4 * x + 2] = uchar(qRed(in[x]));
        out[4 * x + 3] = uchar(qAlpha(in[x]));
      }
    }
  }
  return bytes;
}

Encoded encode(const ImageSpec& s, bool keepPicture) {
  Encoded e;
  QImage image = renderImage(s);
  if (image.isNull()) {
    e.error = QStringLiteral("%1: no drawing for kind \"%2\"").arg(s.name, s.kind);
    return e;
  }
  if (s.depth == 8) {
    QImage indexed =
        image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (indexed.colorCount() > s.colors) {
      indexed = image.convertToFormat(QImage::Format_Indexed8, consolePalette(s.colors),
                                      Qt::ThresholdDither);
    }
    QList<QRgb> table = indexed.colorTable();
    while (table.size() < s.colors) table.append(qRgb(0, 0, 0));  // unused entries
    for (QRgb& c : table) c |= 0xFF000000u;                       // indexed images are opaque
    indexed.setColorTable(table);
    e.colorTable = table;
    image = indexed;
  } else if (!s.alpha) {
    image = image.convertToFormat(QImage::Format_RGB32);
    // RGB32 keeps 0xFF in every alpha byte, as the record promises.
  }
  e.compressed = qCompress(scanLines(image, s.depth), 9);
  if (keepPicture) e.picture = image;
  return e;
}

QString cString(const QString& text) {
  QString out;
  for (QChar c : text) {
    if (c == QLatin1Char('"') || c == QLatin1Char('\\')) out += QLatin1Char('\\');
    out += c;
  }
  return out;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(bytes);
  return f.commit();
}

// The fonts of the dot font table as the library's table of embedded fonts.
int writeFonts(const QString& table, const QString& out, const QString& otfDir) {
  DotFont font;
  QString error;
  if (!readDotFont(table, &font, &error)) {
    std::fprintf(stderr, "imagegen: %s\n", qPrintable(error));
    return 1;
  }
  QByteArray code = "// Written by imagegen from the dot font table; do not edit.\n";
  code += "#include \"embed_font.h\"\n\n";
  QByteArray rows = "const EmbedFont embed_font_vec[] = {\n";
  for (qsizetype i = 0; i < font.families.size(); ++i) {
    const QByteArray file = dotFontFile(font, font.families[i]);
    if (!otfDir.isEmpty()) {
      QDir().mkpath(otfDir);
      QString fileName = font.families[i];
      writeFile(QDir(otfDir).absoluteFilePath(fileName.remove(QLatin1Char(' ')) + ".otb"), file);
    }
    const QByteArray id = "font_" + QByteArray::number(i);
    code += "static const unsigned char " + id + "[] = {";
    for (qsizetype k = 0; k < file.size(); ++k) {
      if (k % 16 == 0) code += "\n   ";
      code += " " + QByteArray::number(quint8(file[k])) + ",";
    }
    code += "\n};\n";
    rows += "    {\"" + cString(font.families[i]).toUtf8() + "\", " + id + ", sizeof " + id + "},\n";
  }
  rows += "    {nullptr, nullptr, 0},\n};\n";
  if (!writeFile(out, code + "\n" + rows)) {
    std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(out));
    return 1;
  }
  std::printf("imagegen: %lld fonts of %lld glyphs\n", static_cast<long long>(font.families.size()),
              static_cast<long long>(font.glyphs.size()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments();
  if (args.size() >= 4 && args[1] == QLatin1String("--fonts")) {
    const int otf = int(args.indexOf(QStringLiteral("--otf")));
    return writeFonts(args[2], args[3], otf > 0 && otf + 1 < args.size() ? args[otf + 1] : QString());
  }
  if (args.size() == 3 && args[1] == QLatin1String("--animations")) {
    QString error;
    if (writeAnimations(args[2], &error)) return 0;
    std::fprintf(stderr, "imagegen: %s\n", qPrintable(error));
    return 1;
  }
  QString pngDir;
  const int png = int(args.indexOf(QStringLiteral("--png")));
  if (png > 0 && png + 1 < args.size()) {
    pngDir = args[png + 1];
    args.remove(png, 2);
  }
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: imagegen IMAGES.tsv OUT_DIR [--png DIR]\n");
    return 2;
  }
  QList<ImageSpec> specs;
  QString error;
  if (!readImageSpecs(args[1], &specs, &error)) {
    std::fprintf(stderr, "imagegen: %s\n", qPrintable(error));
    return 1;
  }

  std::vector<Encoded> encoded(size_t(specs.size()));
  std::atomic<qsizetype> next{0};
  auto worker = [&]() {
    for (qsizetype i = next++; i < specs.size(); i = next++)
      encoded[size_t(i)] = encode(specs[i], !pngDir.isEmpty());
  };
  const unsigned threads = qMax(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();

  QByteArray blob;
  QByteArray table;
  QByteArray palettes;
  table += "// Written by imagegen from the image manifest; do not edit.\n";
  table += "#include \"embed_image.h\"\n\n";
  const QString binPath = QDir(args[2]).absoluteFilePath(QStringLiteral("images.bin"));
  table +=
      "__asm__(\".section .rodata.imagepack,\\\"a\\\"\\n\"\n"
      "        \".balign 16\\n\"\n"
      "        \".global imagepack_pixels\\n\"\n"
      "        \".hidden imagepack_pixels\\n\"\n"
      "        \"imagepack_pixels:\\n\"\n"
      "        \".incbin \\\"" +
      cString(binPath).toUtf8() +
      "\\\"\\n\"\n"
      "        \".previous\\n\");\n\n";
  table +=
      "extern \"C\" const unsigned char imagepack_pixels[] "
      "__attribute__((visibility(\"hidden\")));\n\n";
  QByteArray records = "const EmbedImage embed_image_vec[] = {\n";
  for (qsizetype i = 0; i < specs.size(); ++i) {
    const ImageSpec& s = specs[i];
    const Encoded& e = encoded[size_t(i)];
    if (!e.error.isEmpty()) {
      std::fprintf(stderr, "imagegen: %s\n", qPrintable(e.error));
      return 1;
    }
    if (!pngDir.isEmpty()) {
      QDir().mkpath(pngDir);
      e.picture.save(QDir(pngDir).absoluteFilePath(s.name));
    }
    QByteArray colours = "nullptr";
    if (s.depth == 8) {
      const QByteArray id = "palette_" + QByteArray::number(i);
      palettes += "static const QRgb " + id + "[] = {";
      for (int k = 0; k < e.colorTable.size(); ++k) {
        if (k % 8 == 0) palettes += "\n    ";
        palettes += "0x" + QByteArray::number(e.colorTable[k], 16).rightJustified(8, '0') + "u, ";
      }
      palettes += "\n};\n";
      colours = id;
    }
    records += "    {" + QByteArray::number(s.width) + ", " + QByteArray::number(s.height) + ", " +
               QByteArray::number(s.depth) + ", imagepack_pixels + " +
               QByteArray::number(blob.size()) + ", " + QByteArray::number(e.compressed.size()) +
               "u, " + QByteArray::number(s.depth == 8 ? s.colors : 0) + ", " + colours + ", " +
               (s.alpha ? "true" : "false") + ", \"" + cString(s.name).toUtf8() + "\"},\n";
    blob += e.compressed;
    while (blob.size() % 4) blob += '\0';
  }
  records += "    {0, 0, 0, nullptr, 0u, 0, nullptr, false, nullptr},\n};\n";
  table += palettes + "\n" + records;

  QDir().mkpath(args[2]);
  if (!writeFile(binPath, blob) ||
      !writeFile(QDir(args[2]).absoluteFilePath(QStringLiteral("image_table.cpp")), table)) {
    std::fprintf(stderr, "imagegen: cannot write into %s\n", qPrintable(args[2]));
    return 1;
  }
  std::printf("imagegen: %lld images, %lld bytes compressed\n",
              static_cast<long long>(specs.size()), static_cast<long long>(blob.size()));
  return 0;
}
