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

}  // namespace
}  // namespace dopplertest
