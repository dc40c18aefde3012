// The reverb graph's tests: the graph in a frame that gives it its grid image as the palette
// background (as the editors' graph frame does), alone or bound to effect unit kUnit of a live
// memory API holding the hall reverb.
#pragma once

#include <testsupport/control_fixture.h>

#include <reverbgraph/reverb_graph.h>
#include <reverbgraph/reverb_knob.h>

#include <memapi/module_utilities.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QImage>
#include <QPalette>
#include <QWidget>

#include <memory>
#include <utility>

namespace reverbtest {

using controltest::runPosted;
using controltest::runUntil;

inline constexpr int kUnit = 2;
inline constexpr int kZenthraHall = 58;
// The knobs' parameters, by knob id: kEffectParam1 .. 10 in the knobs' creation order.
inline int paramOf(long id) {
  constexpr int kParams[13] = {-1, 16, 20, 17, 24, 25, 21, 18, 19, 22, -1, -1, 23};
  return kParams[id];
}

// A frame of the graph's size whose palette background is a grid image; the graph inside it
// inherits it.
struct GraphFrame {
  explicit GraphFrame(const QString& grid = QStringLiteral("ReverbGrid5.png")) {
    frame = std::make_unique<QWidget>();
    frame->resize(CReverbGraph::kWidth, CReverbGraph::kHeight);
    setGrid(grid);
    frame->setFont(QFont(QStringLiteral("Meridane Dot Font 1"), 8));
    graph = new CReverbGraph(frame.get(), "largeHallReverbGraph");
    graph->resize(CReverbGraph::kWidth, CReverbGraph::kHeight);
  }
  void setGrid(const QString& name) {
    const QString prefix = QStringLiteral("images/");
    const QPixmap image = NS_Utilities::loadPixmap(name, &prefix);
    QPalette shades = frame->palette();
    shades.setBrush(QPalette::Window, QBrush(image));
    frame->setPalette(shades);
  }
  QImage grab() const { return graph->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  std::unique_ptr<QWidget> frame;
  CReverbGraph* graph = nullptr;  // owned by the frame
};

// The graph alone, without a memory API: the image library serves its pictures.
class BareGraph : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    (void)CAppServer::Instance();
    (void)CImageServer::Instance();
  }
  GraphFrame view;
  CReverbGraph* graph = view.graph;
};

// The graph bound to unit kUnit, which holds the hall reverb with the console values of the
// Large_Hall preset (the room size at the graph's 30, as a scene may bring it).
class BoundGraph : public controltest::ControlFixture {
 protected:
  void SetUp() override {
    controltest::ControlFixture::SetUp();
    sceneEffect(mem::kEffectType, kZenthraHall);
    sceneEffect(mem::kEffectUtility, 1);
    const std::pair<int, int> values[] = {{16, 26}, {17, 200}, {18, 7},  {19, 11}, {20, 10},
                                          {21, 30}, {22, 51},  {23, 31}, {24, 0},  {25, 9}};
    for (auto [param, value] : values) sceneEffect(param, value);
    view = std::make_unique<GraphFrame>();
    graph = view->graph;
    graph->setNamedAddress(QStringLiteral("FEkEffect/"));
    (void)api->assignServerChannel(view->frame.get(), kUnit);
    runPosted();
  }
  void TearDown() override {
    view.reset();
    controltest::ControlFixture::TearDown();
  }

  long effectValue(int param) const { return stored(mem::kEffect, param, kUnit); }
  void sceneEffect(int param, int value) { sceneStores(mem::kEffect, param, kUnit, value); }
  void editEffect(int param, long value) { editorStores(mem::kEffect, param, kUnit, value); }

  std::unique_ptr<GraphFrame> view;
  CReverbGraph* graph = nullptr;
};

// A drag of the knob under from, through the points, without its release.
inline void dragFrom(CReverbGraph* graph, QPoint from, std::initializer_list<QPoint> through) {
  controltest::press(graph, from);
  for (QPoint p : through) controltest::move(graph, p);
}

}  // namespace reverbtest
