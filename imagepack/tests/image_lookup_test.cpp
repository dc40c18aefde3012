/*
 * Checks the image library from outside: what the embedded images look like, how names are
 * matched, how long decoded images live and which faces the form fonts get. The fixture holds a
 * use of the server around a test, so names can be looked up in its body. The use-count test takes
 * its own uses instead, because it has to see the last release and a fresh start after it.
 * Expected image properties come from the declared table, while the totals are fixed numbers that
 * must change along with the image set.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSet>

#include <imagepack/console_fonts.h>
#include <imagepack/image_server.h>
#include <imagepack/image_source.h>

#include "manifest_table.h"

namespace {

// Holds one use of the image server for a test.
class ImageServerUse : public ::testing::Test {
 protected:
  void SetUp() override { server_ = CImageServer::Instance(); }
  // With no other use held, this is the last release, so no decoded image carries over into the
  // next test.
  void TearDown() override { server_->release(); }
  CImageServer* server_ = nullptr;
};

using EmbeddedImages = ImageServerUse;
using NameLookup = ImageServerUse;

TEST_F(EmbeddedImages, EveryDeclaredImageDecodesToItsSizeDepthAndAlpha) {
  const QList<DeclaredImage> declared = declaredImages();
  // Stops a short or empty declared list from passing the loop below with little or nothing
  // checked.
  ASSERT_EQ(declared.size(), 1358);
  for (const DeclaredImage& d : declared) {
    const QImage image = imagepack::imageFromSource(d.name);
    ASSERT_FALSE(image.isNull()) << qPrintable(d.name);
    EXPECT_EQ(image.width(), d.width) << qPrintable(d.name);
    EXPECT_EQ(image.height(), d.height) << qPrintable(d.name);
    EXPECT_EQ(image.depth(), d.depth) << qPrintable(d.name);
    if (d.depth == 8) {
      EXPECT_EQ(image.format(), QImage::Format_Indexed8) << qPrintable(d.name);
      EXPECT_EQ(image.colorCount(), d.colors) << qPrintable(d.name);
    } else {
      EXPECT_EQ(image.colorCount(), 0) << qPrintable(d.name);
    }
    EXPECT_EQ(image.hasAlphaChannel(), d.alpha) << qPrintable(d.name);
  }
}

TEST_F(EmbeddedImages, TableHoldsEveryNameOnceWithTheConsoleDepthRules) {
  const QStringList names = imagepack::embeddedImageNames();
  EXPECT_EQ(names.size(), 1358);
  QSet<QString> unique(names.begin(), names.end());
  // The set drops duplicates, so equal sizes mean that no name occurs twice.
  EXPECT_EQ(unique.size(), names.size());
  QSet<QString> declared;
  for (const DeclaredImage& d : declaredImages()) declared.insert(d.name);
  EXPECT_EQ(unique, declared);

  int indexed = 0, alpha = 0;
  for (const QString& n : names) {
    const QImage image = imagepack::imageFromSource(n);
    // Each comparison adds 0 or 1, so the two sums count the indexed images and those with alpha.
    indexed += image.depth() == 8;
    alpha += image.hasAlphaChannel();
    // Holds both ways: an alpha channel without this name ending fails just as the ending without
    // alpha does.
    EXPECT_EQ(image.hasAlphaChannel(), n.endsWith(QLatin1String("WithAlpha.png"))) << qPrintable(n);
  }
  EXPECT_EQ(indexed, 81);
  EXPECT_EQ(alpha, 10);

  struct Colours {
    const char* name;
    int count;
  };
  // Tables of 253 and 255 entries show that a colour table keeps its own length and is not filled
  // up to 256.
  const Colours cases[] = {{"sorvik_32_256.png", 253},
                           {"corrand_32_256.png", 255},
                           {"brevic_32_256.png", 256},
                           {"halvern_32_256.png", 256}};
  for (const Colours& c : cases) {
    const QImage image = imagepack::imageFromSource(QString::fromLatin1(c.name));
    EXPECT_EQ(image.depth(), 8) << c.name;
    EXPECT_EQ(image.colorCount(), c.count) << c.name;
  }
}

TEST_F(NameLookup, NamesCompareExactly) {
  // A hit comes first, since the misses below would also pass with no source registered.
  ASSERT_FALSE(imagepack::imageFromSource(QStringLiteral("CS_Source.png")).isNull());
  const char* misses[] = {"cs_source.png",
                          "CS_SOURCE.PNG",
                          "images/CS_Source.png",
                          "./CS_Source.png",
                          "CS_Source.png ",
                          "CS_Source",
                          "",
                          "no_such_image.png"};
  for (const char* n : misses) {
    EXPECT_TRUE(imagepack::imageFromSource(QString::fromLatin1(n)).isNull()) << n;
    // A miss is not stored, so the second request searches again and must give the same answer.
    EXPECT_TRUE(imagepack::imageFromSource(QString::fromLatin1(n)).isNull()) << n << " (again)";
  }
  // A null name returns before the table is searched, unlike the names above.
  EXPECT_TRUE(imagepack::imageFromSource(QString()).isNull());
}

TEST_F(NameLookup, RepeatedRequestsShareOneDecodedImage) {
  const QImage a = imagepack::imageFromSource(QStringLiteral("CH_19_strip.png"));
  const QImage b = imagepack::imageFromSource(QStringLiteral("CH_19_strip.png"));
  ASSERT_FALSE(a.isNull());
  EXPECT_EQ(a.constBits(), b.constBits());  // the stored image, not a second decode
}

// Needs a start with no use held elsewhere. The count runs 1, 2, then 1 after a release, 2 after
// use() and 1 again, which leaves a single use for the last release further down.
TEST(ImageServer, CountsUsesAndServesOnlyWhileUsed) {
  CImageServer* first = CImageServer::Instance();
  CImageServer* second = CImageServer::Instance();
  EXPECT_EQ(first, second);
  EXPECT_EQ(CImageServer::CurrentInstance(), first);
  EXPECT_NE(CImageServer::CurrentLock(), nullptr);
  EXPECT_EQ(first->usageCount(), 2);
  second->release();
  EXPECT_EQ(first->usageCount(), 1);
  first->use();
  EXPECT_EQ(first->usageCount(), 2);
  first->release();

  // This copy shares the decoded pixels and keeps them alive after the source is deleted, so the
  // later decode cannot land at the same address and the pointer comparison below means something.
  const QImage before = imagepack::imageFromSource(QStringLiteral("Sorvik-master.png"));
  ASSERT_FALSE(before.isNull());
  first->release();  // the last use
  // The server is deleted by now, so only the static members may be asked, not first or second.
  EXPECT_EQ(CImageServer::CurrentInstance(), nullptr);
  EXPECT_EQ(CImageServer::CurrentLock(), nullptr);
  EXPECT_TRUE(imagepack::imageFromSource(QStringLiteral("Sorvik-master.png")).isNull());

  CImageServer* again = CImageServer::Instance();  // registers a new source
  EXPECT_EQ(again->usageCount(), 1);
  const QImage after = imagepack::imageFromSource(QStringLiteral("Sorvik-master.png"));
  ASSERT_FALSE(after.isNull());
  EXPECT_NE(after.constBits(), before.constBits());  // decoded anew
  // Compares the image contents, where the line above compares addresses.
  EXPECT_EQ(after, before);
  again->release();
}

TEST_F(ImageServerUse, ConsoleFontFamiliesResolveToInstalledFaces) {
  // The forms name these families; each must show the face the console's look asks for.
  struct Face {
    const char* family;
    const char* face;
  };
  const Face cases[] = {{"Meridane Dot Font 1", "Meridane Dot Font 1"},
                        {"Meridane Dot Font 3", "Meridane Dot Font 3"},
                        {"Meridane Big Font", "DSEG7 Classic"}};
  // Two embedded dot fonts and the seven-segment face make 3; the answer is lower on a machine
  // without the seven-segment font.
  EXPECT_EQ(imagepack::registerConsoleFonts(), 3);  // repeatable
  EXPECT_EQ(imagepack::consoleFontFamilies().size(), 3);
  for (const Face& c : cases) {
    const QString family = QString::fromLatin1(c.family);
    EXPECT_EQ(imagepack::consoleFontFace(family), QString::fromLatin1(c.face)) << c.family;
    QFont font(family, 10);
    // consoleFontFace() reports what the library recorded; QFontInfo reports the face Qt really
    // picks, substitutions included.
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.face)) << c.family;
  }
}

}  // namespace

namespace {

// The dot fonts draw every character the value displays show (printable ASCII, and U+20AC, the
// sign a display shows for "INF") inside one 9-pixel line at any point size the forms ask for,
// so the 9-pixel displays show their texts whole.
TEST_F(ImageServerUse, DotFontsFitTheNinePixelDisplays) {
  // Two are enough here, as only the embedded dot fonts are measured and the big font depends on
  // the machine.
  ASSERT_GE(imagepack::registerConsoleFonts(), 2);
  QString shown;
  // 0x20 up to 0x7E gives 95 characters, and the sign added below makes 96.
  for (char16_t c = 0x20; c < 0x7F; ++c) shown += QChar(c);
  shown += QChar(u'\u20AC');
  for (const char* family : {"Meridane Dot Font 1", "Meridane Dot Font 3"}) {
    for (int points : {8, 10}) {
      QFont font(QString::fromLatin1(family), points);
      const QFontMetrics fm(font);
      EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(family));
      EXPECT_EQ(fm.height(), 9) << family << " " << points;
      EXPECT_EQ(fm.ascent(), 7) << family;
      for (QChar c : shown) {
        EXPECT_TRUE(fm.inFont(c)) << family << " lacks U+" << std::hex << int(c.unicode());
        const QRect ink = fm.tightBoundingRect(QString(c));
        // Ink is measured from the baseline at 0 with y growing downwards. An ascent of 7 and a
        // height of 9 leave a descent of 2, so ink may fill rows -7 to 1, which are nine rows;
        // bottom() is the last row inside the rectangle, hence the - 1.
        EXPECT_GE(ink.top(), -fm.ascent()) << family << " '" << QString(c).toStdString() << "'";
        EXPECT_LE(ink.bottom(), fm.descent() - 1) << family << " '" << QString(c).toStdString() << "'";
      }
      // The widest texts of the 32-pixel displays.
      for (const char* text : {"-26.0dB", "L.SHELF", "20.0kHz", "0.02ms", "-\u20AC"})
        EXPECT_LE(fm.horizontalAdvance(QString::fromUtf8(text)), 32) << text;
    }
  }
}

}  // namespace
