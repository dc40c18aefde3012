// The preview over a live model: what it follows, its frame chain, and the picture of a frame.
#include "preview_motion.h"
#include "rotation_tables.h"
#include "rotation_fixture.h"

#include <effectcontrols/frot_preview.h>

#include <QImage>
#include <QTimer>

namespace {

using namespace rotationtest;

class PreviewTest : public RotationFixture {
 protected:
  void SetUp() override {
    RotationFixture::SetUp();
    window = panel(QSize(200, 200));
    preview = new CFrotPreview(window.get(), "prevScope");
    preview->setGeometry(10, 10, 113, 111);
  }
  void TearDown() override {
    window.reset();
    RotationFixture::TearDown();
  }

  std::unique_ptr<QWidget> window;
  CFrotPreview* preview = nullptr;
};

// Before any notification the degree plays once at speed 20 with an empty cycle: every tick is
// the pause, and the picture stays on the start frame.
TEST_F(PreviewTest, StartsOnAnEmptyOnceCycle) {
  EXPECT_TRUE(preview->rateTimer().isActive());
  EXPECT_EQ(preview->rateTimer().interval(), CFrotPreview::kPauseMs);
  EXPECT_TRUE(preview->motion().onceMode());
  EXPECT_EQ(preview->motion().cycleLength(), 0);
  preview->setIntervals(1, 1);
  const int before = preview->motion().phase(frot::kDegreeQ);
  ASSERT_TRUE(runUntil([&] { return preview->rateTimer().interval() == 1; }, 2000));
  for (int n = 0; n < 5; ++n) QMetaObject::invokeMethod(preview, "rateTimerSlot");
  EXPECT_EQ(preview->motion().phase(frot::kDegreeQ), before);
  EXPECT_EQ(preview->currentFrame().degree, 0);
}

TEST_F(PreviewTest, FollowsTheUnitsParameters) {
  bind(window.get());
  const frot::TFrotPreviewMotion& m = preview->motion();
  EXPECT_EQ(m.radius, 30);
  EXPECT_EQ(m.ratioRow, 9);
  EXPECT_EQ(m.key1.radius, 20);
  EXPECT_EQ(m.key2.radius, 50);
  EXPECT_EQ(m.key1.ratioRow, 4);
  EXPECT_EQ(m.key2.ratioRow, 14);
  EXPECT_EQ(m.key1.offsetX, -33);
  EXPECT_EQ(m.key1.offsetY, 27);
  EXPECT_EQ(m.key2.offsetX, 37);
  EXPECT_EQ(m.key2.offsetY, -23);
  for (int q = 0; q < frot::kQuantities; ++q) {
    EXPECT_EQ(m.speed[q], 0) << q;  // every speed at 64: standing still
    EXPECT_EQ(m.playMode[q], 2) << q;
  }
  EXPECT_FALSE(m.onceMode());

  // Each key's values follow their own parameters, each as it changes.
  edit(20, 10);
  EXPECT_EQ(m.key1.offsetX, -53);
  edit(25, 60);
  EXPECT_EQ(m.key2.offsetY, -3);
  edit(24, 70);
  EXPECT_EQ(m.key2.offsetX, 7);
  // Standing still, the frame shows the current values as they change.
  edit(5, 62);
  edit(1, 90);
  QMetaObject::invokeMethod(preview, "rateTimerSlot");
  EXPECT_EQ(preview->currentFrame().radius, 41);
  EXPECT_EQ(preview->currentFrame().degree, 90);
  EXPECT_EQ(preview->rateTimer().interval(), CFrotPreview::kFrameMs);

  // The degree turning in a loop at 3 x 70 - 192 = 18 tenths a frame.
  edit(10, 70);
  edit(11, 2);
  EXPECT_EQ(m.speed[frot::kDegreeQ], 18);
  const int before = m.phase(frot::kDegreeQ);
  QMetaObject::invokeMethod(preview, "rateTimerSlot");
  EXPECT_EQ(m.phase(frot::kDegreeQ), (before + 18) % 3600);

  // Played once: a cycle starts with its pause.
  edit(11, 0);
  EXPECT_TRUE(m.onceMode());
  EXPECT_EQ(m.cycleLength(), 3600 / 18 + 10 / 18 + 1);
  EXPECT_EQ(preview->rateTimer().interval(), CFrotPreview::kPauseMs);

  // A degree step of 0 is 1.
  preview->setDegreeStep(0);
  EXPECT_EQ(m.degreeStep(), 1);
}

// A frame as it is drawn: the ellipse, the degree line and the key points in cyan, the path in
// dark blue, over the parent's picture.
TEST_F(PreviewTest, PaintsTheFrame) {
  bind(window.get());
  edit(5, 62);  // radius 41 pixels, a circle at the centre
  edit(1, 90);  // the line to the right
  QMetaObject::invokeMethod(preview, "rateTimerSlot");
  window->show();
  const QImage image = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb cyan = qRgb(0, 255, 255);
  const QPoint c = CFrotPreview::GraphCenter;
  EXPECT_EQ(image.pixel(c.x() + 20, c.y()), cyan);  // on the degree line
  EXPECT_EQ(image.pixel(c.x(), c.y() - 41), cyan);  // the top of the circle
  EXPECT_NE(image.pixel(c.x(), c.y() - 20), cyan);  // inside, off the line
  // Key 1 at (-33, 27) units: a square around (56 - 21, 55 - 17), under the path's end.
  EXPECT_EQ(image.pixel(c.x() - 21 - 3, c.y() - 17 - 3), cyan);
  EXPECT_EQ(image.pixel(c.x() - 21 + 3, c.y() - 17 - 3), cyan);
  // The straight path between the keys, through their middle.
  const QPoint k1(c.x() - 21, c.y() - 17), k2(c.x() + 24, c.y() + 14);
  const QPoint mid = (k1 + k2) / 2;
  bool pathFound = false;
  for (int dy = -1; dy <= 1; ++dy)
    pathFound |= image.pixel(mid.x(), mid.y() + dy) == qRgb(29, 57, 121);
  EXPECT_TRUE(pathFound);
  // Outside the drawing, the parent's picture.
  const QImage under = backgroundPicture().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(image.pixel(2, 108), under.pixel(12, 118));
}

// Each speed, the ratio and the rotation mode follow their own parameters; a changed key or mode
// rebuilds the travel; a speed that leaves the motion looping keeps the frame chain running.
TEST_F(PreviewTest, EachValueFollowsItsOwnParameter) {
  bind(window.get());
  const frot::TFrotPreviewMotion& m = preview->motion();
  QMetaObject::invokeMethod(preview, "rateTimerSlot");
  ASSERT_EQ(preview->rateTimer().interval(), CFrotPreview::kFrameMs);
  const struct {
    int param;
    frot::Quantity q;
  } speeds[] = {{14, frot::kRadiusQ}, {18, frot::kRatioQ}, {22, frot::kOffsetQ},
                {10, frot::kDegreeQ}};
  for (auto sp : speeds) {
    edit(sp.param, 70);
    for (int q = 0; q < frot::kQuantities; ++q)
      EXPECT_EQ(m.speed[q], q == sp.q ? 18 : 0) << "parameter " << sp.param << ", quantity " << q;
    EXPECT_EQ(preview->rateTimer().interval(), CFrotPreview::kFrameMs) << sp.param;
    edit(sp.param, 64);
  }
  edit(6, 3);
  EXPECT_EQ(m.ratioRow, 3);
  edit(12, 9);
  EXPECT_EQ(m.radiusAt(0), 10);
  edit(30, 1);
  EXPECT_EQ(m.degreeAt(450), DegreeConvert(3, 45, aTblCLV));
  EXPECT_NE(m.degreeAt(450), 45);
}

// The chain waits the pause after a cycle and a frame otherwise; a negative time is no wait.
TEST_F(PreviewTest, IntervalsOfFramesAndPauses) {
  preview->setIntervals(3, 500);
  QMetaObject::invokeMethod(preview, "rateTimerSlot");  // the empty once cycle: its pause
  EXPECT_EQ(preview->rateTimer().interval(), 500);
  bind(window.get());  // looping: frames
  QMetaObject::invokeMethod(preview, "rateTimerSlot");
  EXPECT_EQ(preview->rateTimer().interval(), 3);
  preview->setIntervals(-5, -5);
  QMetaObject::invokeMethod(preview, "rateTimerSlot");
  EXPECT_EQ(preview->rateTimer().interval(), 0);
}

// An ellipse moved down by its offset, its degree line pointing up from its centre.
TEST_F(PreviewTest, PaintsAnOffsetEllipseAndItsDegreeLine) {
  bind(window.get());
  edit(5, 30);  // radius 31: 20 pixels
  edit(8, 43);  // 20 units down: 13 pixels
  edit(1, 0);
  QMetaObject::invokeMethod(preview, "rateTimerSlot");
  window->show();
  const QImage image = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb cyan = qRgb(0, 255, 255);
  const QPoint c = CFrotPreview::GraphCenter + QPoint(0, 13);
  bool left = false;
  for (int dx = -1; dx <= 1; ++dx) left |= image.pixel(c.x() - 20 + dx, c.y()) == cyan;
  EXPECT_TRUE(left) << "the ellipse's left end at the centre's height";
  EXPECT_EQ(image.pixel(c.x(), c.y() - 12), cyan) << "the degree line above the centre";
  EXPECT_NE(image.pixel(c.x(), c.y() + 12), cyan) << "nothing below it";
}

// A preview whose address found no unit (bound to a channel without an effect unit) keeps its
// memory API but no channel: its setters read nothing, not the unit its channel code would name.
TEST_F(PreviewTest, UnboundReadsNoUnit) {
  for (int unit = 0; unit < 4; ++unit) {
    sceneStores(mem::kEffect, fx(5), unit, 40);
    sceneStores(mem::kEffect, fx(12), unit, 40);
  }
  (void)api->assignServerChannel(window.get(), 99);
  settle();
  ASSERT_NE(preview->memAPI(), nullptr);
  ASSERT_LT(preview->channel(), 0);
  preview->setRadius(0);
  preview->setRadiusKey1(0);
  EXPECT_EQ(preview->motion().radius, frot::previewRadiusFromValue(0));
  EXPECT_EQ(preview->motion().key1.radius, frot::previewRadiusFromValue(0));
}

}  // namespace
