// The surround pad bound to a live model: its texts, a drag from the puck that clamps at the
// edges and stores the input channel's pair with the front-rear sign turned, presses beside the
// puck, refreshes that write nothing back, the effect kind's offsets, and the surround-mode
// picture.
#include <testsupport/control_fixture.h>

#include <widgets/surround.h>
#include <widgets/surround_panel.h>

#include <memapi/notifiers.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>

namespace {

using namespace controltest;

// A pad of 131 and a puck of 11 leave 120 pixels of travel for the positions -63 to 63. The
// expected screen positions and the pointer offsets depend on these sizes.
constexpr int kChannel = 3;
constexpr int kPad = 131;
constexpr int kPuck = 11;

QPixmap solid(int size, QColor colour) {
  QPixmap p(size, size);
  p.fill(colour);
  return p;
}

class SurroundTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    // The background picture gives the pad its size and the main picture is the puck. The address
    // names the element alone; the pad finds its two parameters itself.
    pad.setPixmapBgnd(solid(kPad, QColor(20, 30, 40)));
    pad.setPixmapMain(solid(kPuck, QColor(200, 100, 0)));
    pad.setNamedAddress(QStringLiteral("FEkInputSurround"));
  }
  // Binding may cause traffic of its own, so the transport is emptied once things have settled;
  // what a test counts afterwards comes from its own steps.
  void bind() {
    bindControls(*api, &pad, kChannel);
    settle();
    transport->clear();
  }
  // This name hides the base's version with three arguments, hence the qualified call. It reads
  // the model, not the pad.
  long stored(int param) const { return ControlFixture::stored(mem::kInputSurround, param, kChannel); }
  // A pointer position on the puck's centre (the pad reads pointers 1 left and 3 up).
  QPoint onPuck() const {
    // screenOf() gives the puck's top left corner, so half a puck, 5, leads to its centre. At rest
    // this is (60 + 6, 60 + 8) = (66, 68), which the pad reads as (65, 65), the middle of 131
    // pixels.
    return pad.screenOf(pad.position()) + QPoint(kPuck / 2 + 1, kPuck / 2 + 3);
  }
  CSurround pad;
};

// The first part is left or right from x, the second front or rear from y, so R means right in one
// and rear in the other. Negative y is the front, as the widget's y grows downwards, and zero on
// either axis is C.
TEST(SurroundText, PositionTexts) {
  struct Case {
    QPoint position;
    const char* text;
  };
  const Case cases[] = {{{0, 0}, "C C"},       {{-63, -63}, "L63 F63"}, {{63, 63}, "R63 R63"},
                        {{5, 0}, "R5 C"},      {{0, -1}, "C F1"},       {{-12, 40}, "L12 R40"}};
  for (const Case& c : cases) EXPECT_EQ(CSurround::positionText(c.position), QString::fromLatin1(c.text));
}

TEST_F(SurroundTest, GeometryFromTheImages) {
  EXPECT_EQ(pad.size(), QSize(kPad, kPad));
  // (131 - 11) / 2 = 60. The outermost positions land on 1 and 119, one pixel inside the travel of
  // 0 to 120.
  EXPECT_EQ(pad.screenOf(QPoint(0, 0)), QPoint(60, 60)) << "the puck's centre on the pad's";
  EXPECT_EQ(pad.screenOf(QPoint(-63, 63)), QPoint(1, 119));
  // Without images the pad takes a default size, and any pointer tried, inside or outside, means
  // the centre.
  CSurround bare;
  EXPECT_EQ(bare.size(), QSize(16, 16));
  for (QPoint p : {QPoint(0, 0), QPoint(15, 15), QPoint(-40, 90)})
    EXPECT_EQ(bare.positionOfPointer(p), QPoint(0, 0));
  // A puck as large as the pad has no travel: it stays in the middle.
  CSurround full;
  // Pad and puck are both 40, so the travel is 0; the conversion from pointer to position must
  // cope with that and not divide by it.
  full.setPixmapBgnd(solid(40, Qt::black));
  full.setPixmapMain(solid(40, Qt::white));
  EXPECT_EQ(full.screenOf(QPoint(63, -63)), QPoint(0, 0));
  EXPECT_EQ(full.positionOfPointer(QPoint(39, 0)), QPoint(0, 0));
}

// The pointer goes far outside the pad, and both axes stop at -63 and then at 63. The pad keeps
// the front as negative y while the model stores it as positive, so position (-63, -63) is stored
// as -63 and 63.
TEST_F(SurroundTest, ADragFromThePuckClampsAtTheEdgesAndStoresThePair) {
  bind();
  pad.show();
  QSignalSpy texts(&pad, &CSurround::textualPositionChange);
  QSignalSpy positions(&pad, &CSurround::positionChange);
  press(&pad, onPuck());
  ASSERT_TRUE(pad.dragging());
  move(&pad, QPoint(-200, -200));
  EXPECT_EQ(pad.position(), QPoint(-63, -63));
  EXPECT_EQ(stored(mem::kSurroundX), -63);
  EXPECT_EQ(stored(mem::kSurroundY), 63) << "the console's front is positive";
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_EQ(texts.last().at(0).toString(), QStringLiteral("L63 F63"));
  move(&pad, QPoint(500, 500));
  EXPECT_EQ(stored(mem::kSurroundX), 63);
  EXPECT_EQ(stored(mem::kSurroundY), -63);
  EXPECT_EQ(texts.last().at(0).toString(), QStringLiteral("R63 R63"));
  release(&pad, QPoint(500, 500));
  EXPECT_FALSE(pad.dragging());
  // The release at the same point leaves the last position reported at the corner.
  EXPECT_EQ(positions.last().at(0).toPoint(), QPoint(63, 63));
  // Both parameters reach the console (a mark not yet sent goes out once, with the last value).
  settle();
  EXPECT_TRUE(transport->waitForCount(2, 3000));
}

// The observer listens to the left-right value alone and reads the front-rear one at the moment it
// is told. If the pad stored x and notified before storing y, the first pair seen would be (-63,
// 0) and not (-63, 63).
TEST_F(SurroundTest, BothValuesAreInTheModelBeforeAnObserverHearsOfEither) {
  bind();
  CSimpleNotifier left(nullptr, nullptr);
  left.setNamedAddress(QStringLiteral("FEkInputSurround/kSurroundX"));
  bindControls(*api, &left, kChannel);
  std::vector<QPoint> seen;
  QObject::connect(&left, &CSimpleNotifier::valueChanged, [&](int x) {
    seen.emplace_back(x, static_cast<int>(stored(mem::kSurroundY)));
  });
  press(&pad, onPuck());
  move(&pad, QPoint(-200, -200));
  release(&pad, QPoint(-200, -200));
  settle();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), QPoint(-63, 63));
}

TEST_F(SurroundTest, APressBesideThePuckStartsNoDrag) {
  bind();
  // Eleven pixels to the right of the centre, while the puck reaches 5 to each side. With no drag
  // started, the move and the release after it must leave position and model alone.
  press(&pad, onPuck() + QPoint(kPuck, 0));
  EXPECT_FALSE(pad.dragging());
  move(&pad, QPoint(5, 5));
  release(&pad, QPoint(5, 5));
  EXPECT_EQ(pad.position(), QPoint(0, 0));
  EXPECT_EQ(stored(mem::kSurroundX), 0);
  press(&pad, onPuck(), Qt::RightButton);
  EXPECT_FALSE(pad.dragging()) << "the left button only";
}

TEST_F(SurroundTest, AModelChangeShowsWithoutWritingBack) {
  bind();
  pad.show();
  QSignalSpy texts(&pad, &CSurround::textualPositionChange);
  QSignalSpy positions(&pad, &CSurround::positionChange);
  consoleStores(mem::kInputSurround, mem::kSurroundX, kChannel, 0);
  settle();
  // A refresh with an unchanged value gives no signal.
  EXPECT_EQ(positions.count(), 0) << "the same position";
  consoleStores(mem::kInputSurround, mem::kSurroundX, kChannel, -20);
  consoleStores(mem::kInputSurround, mem::kSurroundY, kChannel, 30);
  settle();
  // Stored 30 is the front, so it shows as y = -30, and the text reads F30.
  EXPECT_EQ(pad.position(), QPoint(-20, -30));
  // At least one, since the two stored values may arrive as one refresh or as two.
  ASSERT_GE(positions.count(), 1);
  EXPECT_EQ(texts.last().at(0).toString(), QStringLiteral("L20 F30"));
  // Showing a change that came from the console must send nothing, or the pad would echo it back.
  EXPECT_EQ(transport->count(), 0u);
  EXPECT_EQ(stored(mem::kSurroundX), -20);
}

TEST_F(SurroundTest, DefaultsCopyAndPasteActOnThePair) {
  bind();
  editorStores(mem::kInputSurround, mem::kSurroundX, kChannel, 40);
  editorStores(mem::kInputSurround, mem::kSurroundY, kChannel, -10);
  settle();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QDataStream out(&buffer);
  pad.copyParameters(out, 0);
  // Two parameters of 12 bytes each in the stream.
  EXPECT_EQ(buffer.size(), 2 * 12);
  pad.reset2defaults(0);
  settle();
  EXPECT_EQ(stored(mem::kSurroundX), 0);
  EXPECT_EQ(stored(mem::kSurroundY), 0);
  // Closing and opening again for reading puts the position back to the start, where the copied
  // pair begins.
  buffer.close();
  buffer.open(QIODevice::ReadOnly);
  QDataStream in(&buffer);
  pad.pasteParameters(in, 0);
  settle();
  EXPECT_EQ(stored(mem::kSurroundX), 40);
  EXPECT_EQ(stored(mem::kSurroundY), -10);
  // The stored -10 is towards the rear, so it shows as y = 10.
  EXPECT_EQ(pad.position(), QPoint(40, 10));
}

// This kind stores each axis as position + 63 and without turning the sign: -63 becomes 0, 10
// becomes 73, and 126 and 63 read back as 63 and 0.
TEST_F(SurroundTest, TheEffectKindStoresOffsetValues) {
  pad.setSurroundKind(CSurround::FxSurr);
  // Here the address names a parameter, the left-right one; the front-rear parameter is the one
  // numbered next after it.
  pad.setNamedAddress(QStringLiteral("FEkInputSurround/kSurroundWidth"));
  EXPECT_EQ(pad.storedValues(QPoint(-63, 10)), QPoint(0, 73));
  EXPECT_EQ(pad.positionOfStored(126, 63), QPoint(63, 0));
  bind();
  EXPECT_EQ(pad.leftRightParam(), mem::kSurroundWidth);
  EXPECT_EQ(pad.frontRearParam(), mem::kSurroundWidth + 1);
}

// Counts from 1 to 31 are taken; 0, 32 and -1 leave the count as it was, 0 at this point. Setting
// the same count again keeps it.
TEST_F(SurroundTest, GhostCountsOutsideOneTo31ChangeNothing) {
  for (int n : {0, 32, -1}) {
    pad.setGhosts(n);
    EXPECT_EQ(pad.ghosts(), 0) << n;
  }
  pad.setGhosts(3);
  EXPECT_EQ(pad.ghosts(), 3);
  pad.setGhosts(3);
  EXPECT_EQ(pad.ghosts(), 3);
}

TEST(SurroundPanel, ShowsTheImageOfTheCurrentMode) {
  CSurroundPanel panel;
  EXPECT_EQ(panel.size(), QSize(430, 482));
  const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
  panel.setImageSt(solid(430, colours[0]));
  panel.setImage31(solid(430, colours[1]));
  panel.setImage51(solid(430, colours[2]));
  panel.setImage61(solid(430, colours[3]));
  // The mode number picks the image: 0 to 3 in the order in which the four were set above. Pixel
  // (10, 10) lies inside the 430 x 430 pictures.
  for (int m = 0; m < 4; ++m) {
    panel.changeSurroundMode(m);
    EXPECT_EQ(panel.sorroundMode(), m);
    EXPECT_EQ(QColor(panel.grab().toImage().pixel(10, 10)), colours[m]) << m;
  }
  // The loop ended at mode 3, so that mode remains when 4 is refused.
  panel.changeSurroundMode(4);
  EXPECT_EQ(panel.sorroundMode(), CSurroundPanel::T6_1Channel) << "ignored";
  // The setter, unlike changeSurroundMode(), takes a number outside the range, and the panel then
  // has a null image rather than the last one shown.
  panel.setSorroundMode(static_cast<CSurroundPanel::TSorroundMode>(5));
  EXPECT_TRUE(panel.currentImage().isNull()) << "a mode outside 0..3 shows nothing";
}

}  // namespace
