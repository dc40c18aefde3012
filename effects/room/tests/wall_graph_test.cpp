// The wall character graph bound to a live memory API: its drag, its copy and its picture.
#include "room_fixture.h"

#include "wall_graph.h"

#include <memapi/param_info.h>

#include <testsupport/paint_counter.h>

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QTest>

namespace roomtest {
namespace {

constexpr int kReflection = CWallCharacterGraph::kReflectionParam;
constexpr int kLowPass = CWallCharacterGraph::kLowPassParam;

class WallGraph : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    sceneEffect(kReflection, 30);
    sceneEffect(kLowPass, 40);
    graph = std::make_unique<CWallCharacterGraph>(nullptr, "WallCharacterGraph");
    graph->resize(CWallCharacterGraph::kWidth, CWallCharacterGraph::kHeight);
    bind(graph.get());
  }
  void TearDown() override {
    graph.reset();
    RoomFixture::TearDown();
  }
  // The handle of h = 30, w = 40 is taken at (w + 8, 110 - h).
  static QPoint onHandle() { return {48, 80}; }
  void drag(QPoint from, std::initializer_list<QPoint> through) {
    QTest::mousePress(graph.get(), Qt::LeftButton, {}, from);
    for (QPoint p : through) {
      QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(graph->mapToGlobal(p)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(graph.get(), &move);
    }
  }

  std::unique_ptr<CWallCharacterGraph> graph;
};

// Ten pixels up and five right raise the reflection by 10 and the low-pass by 5.
TEST_F(WallGraph, DraggingTheHandleWritesBothParameters) {
  const QPoint from = onHandle();
  drag(from, {from + QPoint(2, -4), from + QPoint(5, -10)});
  EXPECT_TRUE(graph->isDragging());
  EXPECT_EQ(effectValue(kReflection), 40);
  EXPECT_EQ(effectValue(kLowPass), 45);
  QTest::mouseRelease(graph.get(), Qt::LeftButton, {}, from + QPoint(6, -10));
  EXPECT_FALSE(graph->isDragging());
  EXPECT_EQ(effectValue(kLowPass), 46) << "the release applies its own movement";
}

// Dragged past a bound the parameter stays there; it moves again only when the running value
// has come back into the range.
TEST_F(WallGraph, RunningValuesGoBeyondTheRange) {
  const QPoint from = onHandle();
  drag(from, {from + QPoint(0, -75)});
  EXPECT_EQ(graph->runningHeight(), 105);
  EXPECT_EQ(effectValue(kReflection), 100);
  drag(from, {});
  QMouseEvent back(QEvent::MouseMove, QPointF(from + QPoint(0, -72)), QPointF(), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(graph.get(), &back);
  EXPECT_EQ(graph->runningHeight(), 102);
  EXPECT_EQ(effectValue(kReflection), 100);
  QMouseEvent inside(QEvent::MouseMove, QPointF(from + QPoint(0, -68)), QPointF(), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(graph.get(), &inside);
  EXPECT_EQ(effectValue(kReflection), 98);
}

TEST_F(WallGraph, OnlyAPressOnTheHandleDrags) {
  QTest::mousePress(graph.get(), Qt::LeftButton, {}, QPoint(43, 73));
  EXPECT_FALSE(graph->isDragging()) << "the drawn top-left pixel is outside the hit box";
  QTest::mousePress(graph.get(), Qt::RightButton, {}, onHandle());
  EXPECT_FALSE(graph->isDragging());
  QTest::mousePress(graph.get(), Qt::LeftButton, {}, QPoint(44, 76));
  EXPECT_TRUE(graph->isDragging());

  CWallCharacterGraph unbound;
  QTest::mousePress(&unbound, Qt::LeftButton, {}, onHandle());
  EXPECT_FALSE(unbound.isDragging()) << "without a memory API";
}

TEST_F(WallGraph, CopyWritesTheTwoRecordsAndPasteChangesNothing) {
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  QDataStream out(&buffer);
  graph->copyParameters(out, 0);
  buffer.seek(0);
  QDataStream in(&buffer);
  for (int param : {kReflection, kLowPass}) {
    TParamInfoReader record(&in);
    ASSERT_TRUE(record.valid());
    EXPECT_EQ(record.param, param);
    EXPECT_EQ(record.channel, kUnit);
    EXPECT_EQ(record.value, effectValue(param));
  }
  EXPECT_TRUE(in.atEnd());
  editEffect(kReflection, 5);
  buffer.seek(0);
  const qint64 size = buffer.size();
  graph->pasteParameters(in, 0);
  EXPECT_EQ(effectValue(kReflection), 5);
  EXPECT_EQ(buffer.pos(), 0) << "nothing written into the stream";
  EXPECT_EQ(buffer.size(), size);
}

// The plateau at y 77 from x 7 to 47, the slope to (67, 107); the handle only while the pointer
// is over the graph.
TEST_F(WallGraph, ThePicture) {
  const QRgb line = qRgb(108, 13, 107);
  QImage shot = graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (QPoint p : {QPoint(7, 77), QPoint(27, 77), QPoint(47, 77), QPoint(57, 92), QPoint(67, 107)})
    EXPECT_EQ(shot.pixel(p), line) << p.x() << ", " << p.y();
  EXPECT_NE(shot.pixel(7, 78), line);
  EXPECT_NE(shot.pixel(68, 107), line);
  ASSERT_FALSE(graph->hoverHandle().isNull()) << "the handle picture";
  ASSERT_EQ(graph->hoverHandle().size(), QSize(9, 9));
  const QImage before = shot;
  QEnterEvent enter(QPointF(50, 50), QPointF(50, 50), QPointF(50, 50));
  QCoreApplication::sendEvent(graph.get(), &enter);
  ASSERT_TRUE(graph->isMouseInside());
  shot = graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int handlePixels = 0;
  for (int y = 73; y < 82; ++y)
    for (int x = 43; x < 52; ++x) handlePixels += shot.pixel(x, y) != before.pixel(x, y);
  EXPECT_GT(handlePixels, 20) << "the handle at (43, 73)";
  // While dragged the handle is drawn whole, without a mask: no pixel of the key colour.
  QTest::mousePress(graph.get(), Qt::LeftButton, {}, onHandle());
  ASSERT_TRUE(graph->isDragging());
  const QImage dragged = graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 73; y < 82; ++y)
    for (int x = 43; x < 52; ++x) ASSERT_NE(dragged.pixel(x, y), qRgb(255, 0, 255)) << x << "," << y;
  EXPECT_NE(dragged.pixel(47, 77), shot.pixel(47, 77)) << "another picture than the hover one";
  QTest::mouseRelease(graph.get(), Qt::LeftButton, {}, onHandle());

  // Over a plain panel (the graph has no background of its own), at three times its size.
  QImage placed(graph->size(), QImage::Format_RGB32);
  placed.fill(QColor(66, 74, 92));
  graph->render(&placed, QPoint(), QRegion(), QWidget::DrawChildren);
  QDir().mkpath(QStringLiteral(ROOM_PICTURES_DIR));
  ASSERT_TRUE(placed.scaled(placed.size() * 3)
                  .save(QStringLiteral(ROOM_PICTURES_DIR "/wall_graph.png")));
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

using testsupport::PaintCounter;

// Each move of the drag repaints the graph once, at once; its own writes add no paint.
TEST_F(WallGraph, EachMoveRepaintsOnce) {
  graph->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
  settle();
  PaintCounter counter;
  graph->installEventFilter(&counter);
  const QPoint from = onHandle();
  QTest::mousePress(graph.get(), Qt::LeftButton, {}, from);
  settle();
  counter.paints = 0;
  QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(0, -5)), QPointF(), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(graph.get(), &move);
  EXPECT_EQ(counter.paints, 1) << "at once";
  settle();
  EXPECT_EQ(counter.paints, 1) << "and no more";
  graph->removeEventFilter(&counter);
}

}  // namespace
}  // namespace roomtest
