// The library's image source from the inside: decode counts, registration and bad records.
#include <gtest/gtest.h>

#include <QByteArray>

#include <imagepack/image_server.h>
#include <imagepack/image_source.h>

#include "embed_image.h"
#include "image_decode.h"
#include "lookup_counters.h"
#include "mime_source_factory.h"

namespace {

// The counters only ever grow and are shared by the whole process, so tests take a reading first
// and compare differences, not absolute values.
int searches() {
  return imagepack::lookupCounters().searches.load();
}
int decodes() {
  return imagepack::lookupCounters().decodes.load();
}

// Needs the registration made at load to be still in place, so it must run before a test that
// takes and releases a server in the same process. The closing release leaves nothing registered.
TEST(ImageSourceLifecycle, RegisteredFromLoadUntilTheLastRelease) {
  // Loading the library registered its source; the first server keeps that one.
  ASSERT_NE(factory, nullptr);
  // Kept so the check after Instance() can tell the same source from a newly made one.
  MimeSourceFactory_imagepack* atLoad = factory;
  EXPECT_FALSE(imagepack::imageFromSource(QStringLiteral("About.png")).isNull());
  CImageServer* server = CImageServer::Instance();
  EXPECT_EQ(factory, atLoad);
  server->release();
  EXPECT_EQ(factory, nullptr);
  EXPECT_TRUE(imagepack::imageFromSource(QStringLiteral("About.png")).isNull());

  // A full release is not final: the next Instance() registers a source again and lookups work as
  // before.
  server = CImageServer::Instance();
  EXPECT_NE(factory, nullptr);
  EXPECT_FALSE(imagepack::imageFromSource(QStringLiteral("About.png")).isNull());
  server->release();
}

// Holds one server for the length of a test, so factory is registered in the body. As the release
// in TearDown is the last one, it also unregisters the source, and the next test starts from a new
// registration. The two aliases below only give the tests separate suite names.
class WithServer : public ::testing::Test {
 protected:
  void SetUp() override { server_ = CImageServer::Instance(); }
  void TearDown() override { server_->release(); }
  CImageServer* server_ = nullptr;
};

using ImageSourceLookup = WithServer;
using ImageSourceRegistration = WithServer;

// The name goes twice through imageFromSource and once straight to the factory, and costs one
// search and one decode in total.
TEST_F(ImageSourceLookup, DecodesAKnownNameOnce) {
  const int s0 = searches(), d0 = decodes();
  const QImage a = imagepack::imageFromSource(QStringLiteral("VEQGraphbackground.png"));
  const QImage b = imagepack::imageFromSource(QStringLiteral("VEQGraphbackground.png"));
  const QImage c = factory->data(QStringLiteral("VEQGraphbackground.png"));
  ASSERT_FALSE(a.isNull());
  EXPECT_EQ(decodes() - d0, 1);
  EXPECT_EQ(searches() - s0, 1);
  // Equal addresses show that the images share one pixel buffer; comparing the images themselves
  // would also pass for two separate decodes.
  EXPECT_EQ(a.constBits(), b.constBits());
  EXPECT_EQ(a.constBits(), c.constBits());
}

// A miss is not remembered: three requests make three searches, and none gets as far as decoding.
TEST_F(ImageSourceLookup, SearchesAnUnknownNameAtEveryRequest) {
  const int s0 = searches(), d0 = decodes();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(factory->data(QStringLiteral("Missing.png")).isNull());
  EXPECT_EQ(searches() - s0, 3);
  EXPECT_EQ(decodes() - d0, 0);
}

TEST_F(ImageSourceLookup, NullNameGetsTheBaseAnswerWithoutASearch) {
  // QString() is null, while QStringLiteral("") below is empty but not null, so the two take
  // different paths although both return a null image.
  const int s0 = searches();
  EXPECT_TRUE(factory->data(QString()).isNull());
  EXPECT_EQ(searches() - s0, 0);
  // An empty name is a name: searched, not found.
  EXPECT_TRUE(factory->data(QStringLiteral("")).isNull());
  EXPECT_EQ(searches() - s0, 1);
}

// An image added with setImage is returned without the search counter moving.
TEST_F(ImageSourceLookup, StoredImagesAnswerBeforeTheTable) {
  QImage own(3, 3, QImage::Format_RGB32);
  own.fill(Qt::red);
  factory->setImage(QStringLiteral("Own.png"), own);
  const int s0 = searches();
  EXPECT_EQ(factory->data(QStringLiteral("Own.png")), own);
  EXPECT_EQ(searches() - s0, 0);
}

TEST_F(ImageSourceRegistration, InitTwiceRegistersOneSourceAndCleanupWithNoneDoesNothing) {
  // The server from SetUp stays held throughout; only the registration beneath it is removed and
  // put back.
  MimeSourceFactory_imagepack* registered = factory;
  qInitImages_imagepack();
  qInitImages_imagepack();
  EXPECT_EQ(factory, registered);
  qCleanupImages_imagepack();  // had two been added, the default source would still answer
  EXPECT_EQ(factory, nullptr);
  EXPECT_TRUE(imagepack::imageFromSource(QStringLiteral("About.png")).isNull());
  qCleanupImages_imagepack();
  EXPECT_EQ(factory, nullptr);
  qInitImages_imagepack();  // back to the state the server's release expects
  EXPECT_FALSE(imagepack::imageFromSource(QStringLiteral("About.png")).isNull());
}

// A record whose bytes do not hold exactly its scan lines decodes to nothing.
TEST(EmbedImageDecode, RefusesRecordsThatDoNotHoldTheirScanLines) {
  // 4 pixels of 4 bytes in 2 lines make 32 bytes, the exact size a good record must unpack to.
  const QByteArray pixels(4 * 4 * 2, '\x7f');  // 4 x 2 at depth 32
  const QByteArray good = qCompress(pixels);
  // A sound stream whose length field agrees with its content, 28 bytes, yet 4 bytes short of the
  // two scan lines.
  const QByteArray shortLength = qCompress(QByteArray(4 * 4 * 2 - 4, '\x7f'));
  QByteArray wrongField = good;
  // qCompress puts the unpacked length in front as four big-endian bytes, so index 3 is the lowest
  // one: 32 becomes 33 while the stream stays intact.
  wrongField[3] = char(wrongField[3] + 1);
  // The length field still says 32, but the end of the zlib stream is missing.
  const QByteArray truncated = good.left(good.size() - 3);
  const QRgb table[2] = {0xff000000u, 0xffffffffu};
  struct Case {
    const char* what;
    EmbedImage record;
    bool decodes;
  };
  // The record keeps a bare pointer into bytes, so each array passed in must be a named local that
  // outlives the cases.
  auto rec = [](const QByteArray& bytes, int depth, int colors, const QRgb* t) {
    return EmbedImage{4,
                      2,
                      depth,
                      reinterpret_cast<const unsigned char*>(bytes.constData()),
                      std::uint32_t(bytes.size()),
                      colors,
                      t,
                      false,
                      "t.png"};
  };
  // At depth 8 a pixel is one byte, so 4 x 2 takes 8 bytes; each holds index 1, inside the
  // two-entry table.
  const QByteArray indexedGood = qCompress(QByteArray(4 * 2, '\x01'));
  const Case cases[] = {
      {"good depth 32", rec(good, 32, 0, nullptr), true},
      {"good depth 8", rec(indexedGood, 8, 2, table), true},
      {"fewer pixels than lines", rec(shortLength, 32, 0, nullptr), false},
      {"length field off by one", rec(wrongField, 32, 0, nullptr), false},
      {"truncated stream", rec(truncated, 32, 0, nullptr), false},
      {"depth 8 without colour table", rec(indexedGood, 8, 0, nullptr), false},
      {"depth 16", rec(good, 16, 0, nullptr), false},
      {"no length field",
       EmbedImage{4, 2, 32, reinterpret_cast<const unsigned char*>(good.constData()), 3u, 0,
                  nullptr, false, "t.png"},
       false},
  };
  // Failures do not stop the loop, so the case's text is added to tell which record went wrong.
  for (const Case& c : cases) {
    const QImage image = imagepack::decodeEmbedImage(c.record);
    EXPECT_EQ(!image.isNull(), c.decodes) << c.what;
    if (c.decodes) {
      EXPECT_EQ(image.size(), QSize(4, 2)) << c.what;
    }
  }
}

TEST(EmbedImageDecode, KeepsPixelsAndAlphaAsStored) {
  // Bytes blue, green, red, alpha per pixel.
  const unsigned char raw[] = {0x10, 0x20, 0x30, 0x80, 0x01, 0x02, 0x03, 0xFF};
  // r points into z, which must stay alive and unchanged for both decodes.
  const QByteArray z = qCompress(QByteArray(reinterpret_cast<const char*>(raw), sizeof raw));
  EmbedImage r{2,
               1,
               32,
               reinterpret_cast<const unsigned char*>(z.constData()),
               std::uint32_t(z.size()),
               0,
               nullptr,
               true,
               "a.png"};
  QImage withAlpha = imagepack::decodeEmbedImage(r);
  ASSERT_FALSE(withAlpha.isNull());
  EXPECT_TRUE(withAlpha.hasAlphaChannel());
  // Stored as 10 20 30 80, the pixel reads back as alpha 80, red 30, green 20, blue 10.
  EXPECT_EQ(withAlpha.pixel(0, 0), 0x80302010u);
  EXPECT_EQ(withAlpha.pixel(1, 0), 0xFF030201u);
  // The same bytes decoded without alpha: the stored 0x80 is ignored and the pixel reads as fully
  // opaque, its colours unchanged.
  r.alpha = false;
  const QImage opaque = imagepack::decodeEmbedImage(r);
  EXPECT_FALSE(opaque.hasAlphaChannel());
  EXPECT_EQ(opaque.pixel(0, 0), 0xFF302010u);
}

}  // namespace
