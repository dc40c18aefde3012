// The image-strip meter: the bounds of its bound list or of the memory API's meter table, the
// sub-image a reading shows and the size of one sub-image, the image list, and its subscription.
#include "meter_fixture.h"

#include <widgets/pixmap_meter.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using metertest::record;
using metertest::runPosted;

// A strip of four 10 x 10 sub-images, each in its own colour, stacked or side by side.
const QColor kBands[4] = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {200, 200, 0}};

// With rows true the strip is 40 x 10 and the bands lie side by side; otherwise it is 10 x 40 and
// they are stacked. Band i covers pixels i * 10 to i * 10 + 9. The tests save it as PNG, which is
// lossless, so colours can be compared exactly.
QString writeStrip(const QTemporaryDir& dir, const QString& name, bool rows) {
  QImage strip(rows ? 40 : 10, rows ? 10 : 40, QImage::Format_RGB32);
  for (int i = 0; i < 4; ++i) {
    for (int a = 0; a < 10; ++a)
      for (int b = 0; b < 10; ++b)
        rows ? strip.setPixelColor(i * 10 + a, b, kBands[i])
             : strip.setPixelColor(b, i * 10 + a, kBands[i]);
  }
  const QString path = dir.filePath(name);
  // EXPECT and not ASSERT, because a gtest ASSERT can't be used in a function that returns a
  // value.
  EXPECT_TRUE(strip.save(path));
  return path;
}

class PixmapMeterTest : public metertest::MeterFixture {
 protected:
  // A new temporary directory with both strips is made for each test and removed with the fixture.
  // The base set-up has to run as well, as it makes the memory API that the binding tests use.
  void SetUp() override {
    MeterFixture::SetUp();
    ASSERT_TRUE(dir.isValid());
    writeStrip(dir, QStringLiteral("cols.png"), false);
    writeStrip(dir, QStringLiteral("rows.png"), true);
  }
  // Bounds are hexadecimal, and four sub-images need three of them: 800, C00 and FFF. The image
  // names are relative to the prefix, which therefore ends in a slash. Image 0 is the stacked
  // strip, image 1 the one side by side.
  std::unique_ptr<CPixmapMeter> meter(const QString& bounds = QStringLiteral("800;C00;FFF")) {
    auto m = std::make_unique<CPixmapMeter>();
    m->setPathPrefix(dir.path() + QLatin1Char('/'));
    m->setnSubImages(4);
    m->setBoundList(bounds);
    m->setImageList(QStringLiteral("cols.png;rows.png"));
    return m;
  }
  static void show(CPixmapMeter& m, int level) {
    const auto r = record(level);
    m.process(r.data(), 0, 0);
  }
  // Pixel (5, 5) is well inside a 10 x 10 sub-image, away from the neighbouring bands.
  static QColor shownColour(CPixmapMeter& m) { return m.grab().toImage().pixelColor(5, 5); }

  QTemporaryDir dir;
};

// The sub-image is the number of bounds at or below the level, so each bound belongs to the upper
// side: 0xBFF shows 1 and 0xC00 shows 2. 0x3FFF is the highest value two 7-bit bytes can carry.
TEST_F(PixmapMeterTest, TheBoundListPicksTheSubImage) {
  struct Case {
    int level, subImage;
  };
  const Case cases[] = {{0, 0},     {0x7FF, 0}, {0x800, 1}, {0xBFF, 1},
                        {0xC00, 2}, {0xFFE, 2}, {0xFFF, 3}, {0x3FFF, 3}};
  auto m = meter();
  EXPECT_EQ(m->size(), QSize(10, 10)) << "one sub-image of the stacked strip";
  for (const Case& c : cases) {
    show(*m, c.level);
    EXPECT_EQ(m->shownSubImage(), c.subImage) << std::hex << c.level;
    // Checks the pixels as well as the index, since a right index with a wrong source rectangle
    // would show another band.
    EXPECT_EQ(shownColour(*m), kBands[c.subImage]) << std::hex << c.level;
  }
}

TEST_F(PixmapMeterTest, SideBySideSubImagesAndTheCurrentImage) {
  auto m = meter();
  m->setSubDirection(CPixmapMeter::RowImages);
  // The current image is still the 10 x 40 strip, now cut across its width: 10 / 4 is 2 in whole
  // numbers, and the full height of 40 remains.
  EXPECT_EQ(m->size(), QSize(2, 40)) << "a quarter of the stacked strip's width";
  m->setCurrentImage(1);
  EXPECT_EQ(m->currentImage(), 1);
  EXPECT_EQ(m->size(), QSize(10, 10));
  show(*m, 0xC00);
  EXPECT_EQ(shownColour(*m), kBands[2]);
  // The list has two images, so -1, 2 and 7 name none of them, and the one chosen before stays.
  for (int outside : {-1, 2, 7}) {
    m->setCurrentImage(outside);
    EXPECT_EQ(m->currentImage(), 1) << outside;
  }
}

TEST_F(PixmapMeterTest, TheSubImageCountRebuildsTheBoundsAndIsAtLeastOne) {
  auto m = meter(QStringLiteral("100;200;300;400;500"));
  // The table holds one entry per sub-image, so 500 is cut off here, and the search covers one
  // entry less, 3. The highest reading therefore ends at sub-image 3, the last one there is.
  EXPECT_EQ(m->boundTable(), (std::vector<quint16>{0x100, 0x200, 0x300, 0x400}));
  EXPECT_EQ(m->searchCount(), 3);
  show(*m, 0x3FFF);
  EXPECT_EQ(m->shownSubImage(), 3) << "the last bound is never reached";
  m->setnSubImages(0);
  EXPECT_EQ(m->nSubImages(), 1);
  EXPECT_EQ(m->boundTable(), std::vector<quint16>{0x100});
  EXPECT_EQ(m->searchCount(), 0);
  // The full bound list was kept through the smaller counts: 500 is back. The sixth entry, which
  // the list lacks, is filled with 0xFFFF, above any 14-bit reading.
  m->setnSubImages(6);
  EXPECT_EQ(m->boundTable(), (std::vector<quint16>{0x100, 0x200, 0x300, 0x400, 0x500, 0xFFFF}))
      << "bounds beyond the list stay out of reach";
  m->setBoundList(QStringLiteral("7FF"));
  EXPECT_EQ(m->boundTable()[0], 0x7FF);
}

TEST_F(PixmapMeterTest, TheMeterTableIsTakenAtConnectionOrTheBoundListServes) {
  struct Case {
    int tableId;
    bool usesTable;
    int searched;
  };
  int count = 0;
  // Also fetches the table's length into count, which the wide meter below is measured against.
  ASSERT_NE(api->meterTable(1110, count), nullptr);
  const Case cases[] = {
      {0, false, 3},
      {9999, false, 3},  // the memory API has no such table
      {1110, true, 3},   // min(4 - 1, its count)
  };
  for (const Case& c : cases) {
    auto m = meter();
    m->setMeterTableId(c.tableId);
    // The table belongs to the memory API, so setting its id has no effect until a connection can
    // look it up.
    EXPECT_FALSE(m->usesMeterTable()) << "not before the connection";
    m->setNamedAddress(QStringLiteral("FEkMeterInputRaw/kMeterChannel"));
    controltest::bindControls(*api, m.get(), 2);
    EXPECT_EQ(m->usesMeterTable(), c.usesTable) << c.tableId;
    EXPECT_EQ(m->searchCount(), c.searched) << c.tableId;
  }
  auto wide = meter();
  // Thirty sub-images would allow 29 bounds to be searched; the table is shorter, and the search
  // must stop at its end and not read past it.
  wide->setnSubImages(30);
  wide->setMeterTableId(1110);
  wide->setNamedAddress(QStringLiteral("FEkMeterInputRaw/kMeterChannel"));
  controltest::bindControls(*api, wide.get(), 2);
  EXPECT_EQ(wide->searchCount(), count) << "no further than the table";
  show(*wide, 8191);
  EXPECT_EQ(wide->shownSubImage(), count) << "8191 reaches every bound before the table's end";
}

TEST_F(PixmapMeterTest, ReadingsOfItsSubscriptionAndItsRest) {
  auto m = meter();
  m->setNamedAddress(QStringLiteral("FEkMeterInputRaw/kMeterChannel"));
  controltest::bindControls(*api, m.get(), 2);
  EXPECT_EQ(meterUsers(), 1);
  // Two bytes a channel from channel 0 on, so the third pair, 0x18 * 128 + 0 = 3072, is channel 2
  // and meets the bound C00.
  feed(0, 0, 0, {0, 0, 0, 0, 0x18, 0x00});  // channel 2 reads 0xC00
  refresh();
  EXPECT_EQ(m->shownSubImage(), 2);
  // Toggled, not set, so that the state changes whichever one the memory API starts in.
  api->setOnline(!api->online());
  runPosted();
  EXPECT_EQ(m->shownSubImage(), 0) << "at rest after an online change";
  m->disconnectMemAPI();
  EXPECT_EQ(meterUsers(), 0);
  auto other = meter();
  other->setNamedAddress(QStringLiteral("FEkMeterInputRaw/kMeterChannel"));
  controltest::bindControls(*api, other.get(), 2);
  EXPECT_EQ(meterUsers(), 1);
  other.reset();
  EXPECT_EQ(meterUsers(), 0) << "released when it goes";
}

}  // namespace
