// The pitch graph over its editor's background, bound to a live model with the trajectory field
// of the same unit computed first: the transit marker and its tag, the curve above the middle
// while the source approaches, and the flat line where there is no pitch to show.
#include "doppler_fixture.h"

#include <effectcontrols/pitch_graph.h>

#include <QPainter>
#include <QPalette>

namespace dopplertest {
namespace {

const QColor kBehindGraph(60, 64, 70);

class PitchGraphTest : public FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    // A source passing 20 m east of the listener, southwards.
    store({{5, 3400}, {6, 3200}, {7, 270}});
    storeTransitPoint(200, 0);
    field->calcFieldArea();
    editor = std::make_unique<QWidget>();
    editor->resize(828, 334);
    QPixmap artwork(828, 334);
    artwork.fill(QColor(20, 24, 30));
    QPainter(&artwork).fillRect(QRect(CPitchGraph::BackgroundPos, QSize(103, 78)), kBehindGraph);
    QPalette palette = editor->palette();
    palette.setBrush(QPalette::Window, QBrush(artwork));
    editor->setPalette(palette);
    graph = new CPitchGraph(editor.get(), "cPitchGraph1");
    graph->setGeometry(QRect(CPitchGraph::BackgroundPos, QSize(103, 78)));
    (void)api->assignServerChannel(graph, kUnit);
  }
  void TearDown() override {
    editor.reset();
    FieldFixture::TearDown();
  }
  QImage graphPicture() const { return graph->grab().toImage(); }
  bool isFlat() const {
    for (int v : graph->curve())
      if (v != 32) return false;
    return true;
  }

  std::unique_ptr<QWidget> editor;
  CPitchGraph* graph = nullptr;
};

TEST_F(PitchGraphTest, TheMarkerAndItsTagStandAtTheTransit) {
  graph->calculatePitch();
  EXPECT_EQ(graph->markerColumn(), 51) << "the transit half way from start to end";
  const QImage image = graphPicture();
  EXPECT_EQ(image.pixelColor(51, 10), CPitchGraph::MarkerColor);
  EXPECT_EQ(image.pixelColor(51, 67), CPitchGraph::MarkerColor) << "the tag's tip";
  EXPECT_EQ(image.pixelColor(48, 68), kBehindGraph) << "the tag's key colour is transparent";
  EXPECT_EQ(image.pixelColor(5, 75), kBehindGraph) << "the editor's picture behind the graph";
}

// Approaching, the pitch is raised (above the middle line); receding, lowered.
TEST_F(PitchGraphTest, TheCurveLiesAboveTheMiddleWhileTheSourceApproaches) {
  graph->calculatePitch();
  const std::vector<int>& curve = graph->curve();
  ASSERT_EQ(curve.size(), 103u);
  EXPECT_LT(curve[10], 32);
  EXPECT_GT(curve[95], 32);
  const QImage image = graphPicture();
  EXPECT_EQ(image.pixelColor(10, curve[10]), CPitchGraph::CurveColor);
  EXPECT_EQ(image.pixelColor(95, curve[95]), CPitchGraph::CurveColor);
}

// At another frame rate the graph counts the same frames the field computed.
TEST_F(PitchGraphTest, TheGraphCountsTheReferencesFrames) {
  storeFrames(5);
  field->calcFieldArea();
  graph->calculatePitch();
  EXPECT_FALSE(isFlat()) << "24 frames a second, as the field computed";
}

TEST_F(PitchGraphTest, FlatWhereThereIsNoPitchToShow) {
  store({{2, 0}});
  graph->calculatePitch();
  EXPECT_TRUE(isFlat()) << "doppler off";
  EXPECT_EQ(graph->markerColumn(), 51) << "the marker stays";
  EXPECT_EQ(graphPicture().pixelColor(20, 32), CPitchGraph::CurveColor);

  store({{2, 1}});
  storeTimes(10 * kSecond, 20 * kSecond, 30 * kSecond);
  graph->calculatePitch();
  EXPECT_TRUE(isFlat()) << "a longer movement than the field computed";
  EXPECT_EQ(graph->markerColumn(), 51);

  storeTimes(10 * kSecond, 10 * kSecond, 10 * kSecond);
  field->calcFieldArea();
  graph->calculatePitch();
  EXPECT_TRUE(isFlat()) << "start at the end";
  EXPECT_EQ(graph->markerColumn(), -1);

  storeTimes(10 * kSecond, 5 * kSecond, 20 * kSecond);
  field->calcFieldArea();
  graph->calculatePitch();
  EXPECT_EQ(graph->markerColumn(), -1) << "the transit before the start";
  EXPECT_FALSE(isFlat());
}

// The marker and its tag at the first column: the marker line and the part of the tag inside the
// graph, as the tag shows at column 51.
TEST_F(PitchGraphTest, AMarkerAtTheFirstColumnIsDrawn) {
  graph->calculatePitch();
  const QImage middle = graphPicture();
  storeTimes(10 * kSecond, 10 * kSecond, 20 * kSecond);
  field->calcFieldArea();
  graph->calculatePitch();
  ASSERT_EQ(graph->markerColumn(), 0);
  const QImage image = graphPicture();
  int marker = 0;
  for (int y = 0; y <= 64; ++y) marker += image.pixelColor(0, y) == CPitchGraph::MarkerColor;
  EXPECT_GT(marker, 50);
  for (int x = 0; x <= 3; ++x)
    for (int y = 67; y < 76; ++y)
      ASSERT_EQ(image.pixelColor(x, y), middle.pixelColor(51 + x, y)) << x << ", " << y;
}

// Columns of a source receding near the speed of sound lie below the graph, those of one
// approaching inside it. A piece between the two is drawn to the bottom row, from either side;
// pieces wholly below, and anything below the bottom row, are not drawn.
TEST_F(PitchGraphTest, TheCurveIsKeptInsideTheGraph) {
  store({{1, 127}});  // 1,000 km/h
  storeTimes(10000, 11000, 12060);  // 103 frames: a queue entry a column
  auto& queue = AutoDopplerHelpers::getSoundSourcePosBuffer(kUnit);
  // The path runs south, 20 m east of the listener: far north the source approaches, far south
  // it recedes.
  queue.assign(103, {200, 100000});
  for (int x = 40; x < 60; ++x) queue[static_cast<size_t>(x)] = {200, -100000};
  graph->calculatePitch();
  const std::vector<int>& curve = graph->curve();
  ASSERT_EQ(curve[39], 4);
  ASSERT_GT(curve[40], 65);
  ASSERT_GT(curve[59], 65);
  ASSERT_EQ(curve[60], 4);
  const QImage image = graphPicture();
  EXPECT_EQ(image.pixelColor(40, 64), CPitchGraph::CurveColor) << "down to the bottom row";
  EXPECT_EQ(image.pixelColor(59, 64), CPitchGraph::CurveColor) << "up from the bottom row";
  for (int x = 42; x < 58; ++x)
    EXPECT_NE(image.pixelColor(x, 64), CPitchGraph::CurveColor) << x << ": wholly below";
  for (int x = 0; x < 103; ++x)
    for (int y = 65; y < 78; ++y)
      ASSERT_NE(image.pixelColor(x, y), CPitchGraph::CurveColor) << x << ", " << y;
}

// A graph too low for its middle line (under 13 pixels) has the line above itself: nothing of it
// is drawn on its top row.
TEST_F(PitchGraphTest, ACurveWhollyAboveTheGraphIsNotDrawn) {
  store({{2, 0}});
  graph->setGeometry(QRect(CPitchGraph::BackgroundPos, QSize(103, 10)));
  graph->calculatePitch();
  ASSERT_EQ(graph->curve()[20], -1);
  const QImage image = graphPicture();
  for (int x = 0; x < 103; ++x)
    ASSERT_NE(image.pixelColor(x, 0), CPitchGraph::CurveColor) << x;
}

}  // namespace
}  // namespace dopplertest
