// The reverb graph on its own: geometry, presets, zoom, the layers a change marks, painting.
#include "reverb_fixture.h"

#include <algorithm>

#include "rev_shape.h"

#include <QDir>
#include <QPolygon>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace reverbtest {
namespace {

using ReverbGraph = BareGraph;

using L = CReverbGraph::Layer;

TEST_F(ReverbGraph, BandsLieOnTheirBaselines) {
  EXPECT_EQ(graph->baseline(0), QLine(59, 273, 339, 273));
  EXPECT_EQ(graph->baseline(1), QLine(89, 243, 369, 243));
  EXPECT_EQ(graph->baseline(2), QLine(119, 213, 399, 213));
  graph->updateData();
  for (int band = 0; band < 3; ++band) {
    const auto& polygon = graph->bandPolygon(band);
    const QLine base = graph->baseline(band);
    EXPECT_EQ(polygon.front(), base.p1());
    EXPECT_EQ(polygon.back(), base.p2());
    for (int i = 0; i < CReverbGraph::kEnvelopePoints; ++i) {
      const QPoint p = polygon[std::size_t(1 + i)];
      ASSERT_EQ(p.x(), base.x1() + i);
      // Never below the baseline, never above 0 dB.
      ASSERT_LE(p.y(), base.y1()) << "band " << band << " point " << i;
      ASSERT_GE(p.y(), base.y1() - 84) << "band " << band << " point " << i;
    }
  }
  // The frequency curves: reverb time on the floor, the filters on the left face.
  for (int i = 0; i < CReverbGraph::kCurvePoints; ++i) {
    const QPoint rt = graph->reverbTimePoints()[std::size_t(i)];
    ASSERT_EQ(rt.y(), 293 - i);
    ASSERT_GE(rt.x(), 39 + i);
    ASSERT_LE(rt.x(), 319 + i);
    const QPoint f = graph->filterPoints()[std::size_t(i)];
    ASSERT_EQ(f.x(), 39 + i);
    ASSERT_LE(f.y(), 293 - i);
    ASSERT_GE(f.y(), 209 - i);
  }
  // The Large_Hall reverb time, 2.92 s on the 4 s axis (flat shelves would put it at 243).
  EXPECT_NEAR(graph->reverbTimePoints()[45].x() - 45, 39 + 2920 * 280 / 4000, 40);
}

TEST_F(ReverbGraph, StartsWithLargeHallAtTheRangeThatHoldsIt) {
  EXPECT_EQ(graph->reverbType(), CReverbGraph::Large_Hall);
  const float expected[13] = {0, 26, 10, 200, 0, 43, 30, 8, 12, 51, 127, 0, 32};
  for (long id = 1; id <= 12; ++id) EXPECT_EQ(graph->GetParameter(id), expected[id]) << id;
  EXPECT_EQ(graph->GetParameter(0), 0.0f);
  EXPECT_EQ(graph->GetParameter(13), 0.0f);
  // The type's preset picks the 4 s range: 3000 * 0.95 is not above 2920 ms, 4000 * 0.95 is.
  EXPECT_EQ(graph->zoom(), 4);
  EXPECT_FLOAT_EQ(graph->shape().zoomRangeMs(), 4000.0f);
  EXPECT_EQ(graph->shape().points(), 280);
  EXPECT_EQ(graph->knobs().size(), 10);
  for (ReverbKnob* k : graph->knobs())
    EXPECT_EQ(k->currentValue(), int(graph->GetParameter(k->id()))) << k->objectName().toStdString();
  EXPECT_FALSE(graph->isUndoEnable());
  EXPECT_EQ(graph->numDefaultKind(), 0);
}

TEST_F(ReverbGraph, PresetsLoadTheirRows) {
  QSignalSpy zoomed(graph, &CReverbGraph::zoomUpdated);
  graph->setReverbType(CReverbGraph::Warm_Room);
  EXPECT_EQ(graph->reverbType(), CReverbGraph::Warm_Room);
  EXPECT_EQ(graph->GetParameter(1), 2.0f);
  EXPECT_EQ(graph->GetParameter(3), 0.0f);
  EXPECT_EQ(graph->GetParameter(11), 1.0f);
  EXPECT_EQ(graph->shape().type(), 1);
  EXPECT_FLOAT_EQ(graph->currentLine()->reverbTimeMs(), 500.0f);
  EXPECT_EQ(graph->knob(4)->currentValue(), 8);
  EXPECT_EQ(graph->zoom(), 1) << "0.5 s fits the 1 s range";
  EXPECT_EQ(zoomed.count(), 1);
  // Refused: a value that names no preset; nothing: the preset it has.
  graph->setReverbType(static_cast<CReverbGraph::revType>(6));
  graph->setReverbType(static_cast<CReverbGraph::revType>(-1));
  graph->SetParameter(1, 40);
  graph->setReverbType(CReverbGraph::Warm_Room);
  EXPECT_EQ(graph->reverbType(), CReverbGraph::Warm_Room);
  EXPECT_EQ(graph->GetParameter(1), 40.0f);
  graph->setReverbType(CReverbGraph::Plate_2);
  EXPECT_EQ(graph->shape().type(), 2);
  EXPECT_EQ(graph->GetParameter(4), 15.0f);
  // A row alone brings its own type; a row past the table changes nothing.
  graph->setDefaults(CReverbGraph::Plate_1);
  EXPECT_EQ(graph->GetParameter(11), 2.0f);
  graph->SetParameter(1, 40);
  graph->setDefaults(6);
  EXPECT_EQ(graph->GetParameter(1), 40.0f);
}

// Each parameter reaches only its own part of the shape, truncated to a whole value.
TEST_F(ReverbGraph, EachParameterSetsItsOwn) {
  const float values[13] = {0, 30, 5, 300, 10, 50, 20, 3, 6, 40, 100, 0, 20};
  for (long id = 1; id <= 12; ++id) {
    if (id == 11) continue;  // the type re-applies everything
    float before[13];
    for (long k = 1; k <= 12; ++k) before[k] = graph->GetParameter(k);
    graph->SetParameter(id, values[id] + 0.7f);
    for (long k = 1; k <= 12; ++k)
      EXPECT_EQ(graph->GetParameter(k), k == id ? values[id] : before[k])
          << "set " << id << ", read " << k;
  }
}

TEST_F(ReverbGraph, ZoomComparesBeforeItClamps) {
  QSignalSpy zoomed(graph, &CReverbGraph::zoomUpdated);
  graph->setZoom(8);
  ASSERT_EQ(zoomed.count(), 1);
  graph->updateData();
  graph->setZoom(8);
  EXPECT_EQ(zoomed.count(), 1) << "the zoom it has: nothing";
  EXPECT_FALSE(graph->layerDirty(L::kBand0));
  graph->setZoom(9);
  ASSERT_EQ(zoomed.count(), 2);
  EXPECT_EQ(zoomed.last().at(0).toInt(), 8);
  EXPECT_EQ(graph->zoom(), 8);
  for (int layer = 0; layer < L::kLayerCount; ++layer)
    EXPECT_TRUE(graph->layerDirty(L(layer))) << layer;
  graph->setZoom(-3);
  EXPECT_EQ(graph->zoom(), 0);
  EXPECT_FLOAT_EQ(graph->shape().zoomRangeMs(), 500.0f);
}

TEST_F(ReverbGraph, AutoZoomPicksTheSmallestRangeThatHoldsTheReverb) {
  struct Case {
    float reverbTime, initialDelay;
    int zoom;
  };
  const Case cases[] = {
      {26, 200, 4},  // 2920 ms
      {25, 500, 4},  // 2850 ms: 3000 * 0.95 is not above it
      {25, 499, 3},  // 2849.9 ms
      {0, 0, 0},     // 300 ms
      {67, 200, 7},  // 20.02 s
      {69, 200, 8},  // 30.02 s: the 50 s range
  };
  graph->setAutoZoom(true);
  for (const Case& c : cases) {
    graph->SetParameter(3, c.initialDelay);  // the initial delay never picks by itself
    graph->SetParameter(1, c.reverbTime);
    EXPECT_EQ(graph->zoom(), c.zoom) << c.reverbTime << " / " << c.initialDelay;
  }
  // No range holds 47.5 s or more in its 95 % (the parameters reach 31.2 s at most): the largest.
  EXPECT_EQ(CReverbGraph::zoomFor(47499.0f), 8);
  EXPECT_EQ(CReverbGraph::zoomFor(47500.0f), 8);
  EXPECT_EQ(CReverbGraph::zoomFor(90000.0f), 8);
  EXPECT_EQ(CReverbGraph::zoomFor(23749.0f), 7);
  // Off: the reverb time does not pick, the room size neither; a change of type does.
  // A room size change picks too.
  graph->SetParameter(1, 26);
  graph->SetParameter(6, 0);
  EXPECT_EQ(graph->zoom(), 2) << "the hall's 2.9 s in the smallest room";
  graph->SetParameter(6, 30);
  graph->setZoom(8);
  graph->setAutoZoom(false);
  graph->SetParameter(1, 26);
  graph->SetParameter(6, 31);
  EXPECT_EQ(graph->zoom(), 8);
  graph->SetParameter(11, 0);
  EXPECT_EQ(graph->zoom(), 4);
  graph->setZoom(6);
  graph->SetParameter(3, 1250);
  EXPECT_EQ(graph->zoom(), 6);
}

TEST_F(ReverbGraph, NothingIsPickedWhileAKnobIsDragged) {
  const QPoint onDecay = graph->knob(9)->knobRect().center();
  controltest::press(graph, onDecay);
  EXPECT_FALSE(graph->idle());
  graph->SetParameter(11, 0);  // a type change would pick the zoom
  graph->setZoom(7);
  graph->SetParameter(11, 0);
  EXPECT_EQ(graph->zoom(), 7);
  controltest::release(graph, onDecay);
  EXPECT_TRUE(graph->idle());
  graph->SetParameter(11, 0);
  EXPECT_EQ(graph->zoom(), 4);
  // A press beside every knob leaves the graph busy until a knob's drag ends.
  controltest::press(graph, QPoint(250, 30));
  EXPECT_FALSE(graph->idle());
  controltest::release(graph, QPoint(250, 30));
  EXPECT_FALSE(graph->idle());
}

TEST_F(ReverbGraph, ChangesMarkTheLayersTheyTouch) {
  struct Case {
    long id;
    bool band2, band1, band0, reverbTime, filter;
  };
  const Case cases[] = {
      {1, true, true, true, true, false},   {3, true, true, true, true, false},
      {6, true, true, true, true, false},   {12, true, true, true, true, false},
      {2, true, true, true, false, false},  {9, true, true, true, false, false},
      {11, true, true, true, false, false}, {4, true, true, true, false, true},
      {5, true, true, true, false, true},   {7, true, false, false, true, false},
      {8, false, true, true, true, false},  {10, false, false, false, false, false},
      {0, false, false, false, false, false}, {13, false, false, false, false, false},
      {40, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    graph->updateData();
    graph->SetParameter(c.id, graph->GetParameter(c.id));
    EXPECT_EQ(graph->layerDirty(L::kBand2), c.band2) << "id " << c.id;
    EXPECT_EQ(graph->layerDirty(L::kBand1), c.band1) << "id " << c.id;
    EXPECT_EQ(graph->layerDirty(L::kBand0), c.band0) << "id " << c.id;
    EXPECT_EQ(graph->layerDirty(L::kReverbTimeLayer), c.reverbTime) << "id " << c.id;
    EXPECT_EQ(graph->layerDirty(L::kFilterLayer), c.filter) << "id " << c.id;
  }
}

// A pixel of a band's fill that no other band, outline or hatch line covers.
QPoint fillPixel(const CReverbGraph& graph, int band) {
  const QLine base = graph.baseline(band);
  const auto& points = graph.bandPolygon(band);
  for (int i = 2; i < CReverbGraph::kEnvelopePoints - 2; ++i) {
    const int x = base.x1() + i, y = base.y1() - 2;
    if (x % 3 == band) continue;
    bool tall = true;
    for (int j = i - 1; j <= i + 1; ++j) tall = tall && points[std::size_t(1 + j)].y() < y - 3;
    if (!tall) continue;
    // The bands in front are filled later: none may hold the pixel or its neighbours.
    bool covered = false;
    for (int front = 0; front < band; ++front) {
      const auto& other = graph.bandPolygon(front);
      const QPolygon outline(QList<QPoint>(other.begin(), other.end()));
      for (int ny = y - 1; ny <= y + 1; ++ny)
        for (int nx = x - 1; nx <= x + 1; ++nx)
          covered = covered || outline.containsPoint(QPoint(nx, ny), Qt::OddEvenFill);
    }
    if (!covered) return {x, y};
  }
  return {-1, -1};
}

TEST_F(ReverbGraph, DiffusionColoursTheBands) {
  const QRgb fills[3][2] = {{qRgb(7, 29, 43), qRgb(6, 10, 176)},
                            {qRgb(7, 29, 43), qRgb(6, 99, 176)},
                            {qRgb(7, 29, 43), qRgb(6, 141, 176)}};
  const QRgb outlines[3] = {qRgb(0, 0, 255), qRgb(0, 139, 255), qRgb(0, 204, 255)};
  graph->setZoom(1);  // every band tall near its start
  for (int diffusion : {0, 10}) {
    graph->SetParameter(2, float(diffusion));
    const QImage picture = view.grab();
    for (int band = 0; band < 3; ++band) {
      EXPECT_EQ(graph->bandLineColor(band).rgb(), outlines[band]) << band;
      const QPoint at = fillPixel(*graph, band);
      ASSERT_GE(at.x(), 0) << "band " << band;
      EXPECT_EQ(picture.pixel(at), fills[band][diffusion / 10])
          << "band " << band << " diffusion " << diffusion << " at " << at.x() << "," << at.y();
    }
  }
  graph->SetParameter(2, 25);  // held to the last entry
  EXPECT_EQ(graph->bandFillColor(2).rgb(), fills[2][1]);
}

TEST_F(ReverbGraph, WithoutABackgroundOnlyTheClearedAreaShows) {
  QWidget plain;
  plain.resize(CReverbGraph::kWidth, CReverbGraph::kHeight);
  auto* bare = new CReverbGraph(&plain);
  bare->resize(plain.size());
  const QImage picture = bare->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb cleared = bare->palette().color(bare->backgroundRole()).rgb();
  int other = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) other += picture.pixel(x, y) != cleared;
  EXPECT_EQ(other, 0);
  EXPECT_TRUE(bare->layerDirty(L::kBand0)) << "nothing recomputed either";
}

// Each band is hatched down to its baseline in every third column, its own: the middle band in
// the columns of remainder 1, where no band in front of it lies.
TEST_F(ReverbGraph, EachBandHatchesItsOwnColumns) {
  graph->setZoom(0);  // the bands stand high to the range's end
  graph->SetParameter(2, 0);  // fills darker than the hatching
  const QImage picture = view.grab();
  const auto& points = graph->bandPolygon(1);
  const QLine base = graph->baseline(1);
  int checked = 0;
  for (int i = 0; i < CReverbGraph::kEnvelopePoints; ++i) {
    const int x = base.x1() + i, y = base.y1() - 2;
    if (x <= graph->baseline(0).x2() + 1 || x >= base.x2() - 1) continue;
    if (points[std::size_t(i)].y() >= y - 3 || points[std::size_t(2 + i)].y() >= y - 3) continue;
    EXPECT_EQ(picture.pixel(x, y), x % 3 == 1 ? qRgb(6, 99, 176) : qRgb(7, 29, 43)) << x;
    ++checked;
  }
  EXPECT_GT(checked, 10);
  // The back band's last column (398, of remainder 2) is one of its own.
  const QLine back = graph->baseline(2);
  ASSERT_EQ(back.x1() + CReverbGraph::kEnvelopePoints - 1, 398);
  ASSERT_LT(graph->bandPolygon(2)[CReverbGraph::kEnvelopePoints].y(), back.y1() - 10);
  EXPECT_EQ(picture.pixel(398, back.y1() - 5), qRgb(6, 141, 176));
}

// The ratio knobs' markers: the high ratio's square on the back floor, the low ratio's line
// from there along the depth to its square on the front floor.
TEST_F(ReverbGraph, RatioMarkers) {
  const QRgb edit = qRgb(204, 255, 0);
  graph->setEditId(7);
  QImage picture = view.grab();
  int l = graph->knob(7)->knobRect().left() + 3;
  EXPECT_EQ(picture.pixel(l - 2, 203 - 2), edit) << "the square's corner on the back floor";
  graph->setEditId(8);
  picture = view.grab();
  l = graph->knob(8)->knobRect().left() + 3;
  EXPECT_EQ(picture.pixel(l - 45, 248), edit) << "halfway along the depth";
  EXPECT_EQ(picture.pixel(l - 90 - 2, 293 - 2), edit) << "the square's corner on the front floor";
}

// The squares of the time and frequency markers sit on the points their knobs point at: a
// time knob's on each band's point at its time, the high-pass knob's on the filter curve, the
// low frequency knob's on the reverb time curve at its depth.
TEST_F(ReverbGraph, MarkersSitOnThePointsTheirKnobsPointAt) {
  const QRgb edit = qRgb(204, 255, 0);
  const auto square = [&](const QImage& picture, QPoint centre) {
    return picture.pixel(centre + QPoint(-2, -2)) == edit &&
           picture.pixel(centre + QPoint(-2, 2)) == edit;
  };
  graph->setZoom(0);  // the reverb time knob at its track's end, on each band's last point
  graph->setEditId(1);
  QImage picture = view.grab();
  const int dx = graph->knob(1)->knobRect().left() + 3 - 39;
  for (int band = 0; band < 3; ++band) {
    const QPoint at(graph->baseline(band).x1() + dx, graph->bandPolygon(band)[std::size_t(dx)].y());
    EXPECT_TRUE(square(picture, at)) << "band " << band;
  }
  graph->setZoom(4);
  graph->SetParameter(4, 52);  // 8 kHz: the knob on the filter curve's slope
  graph->knob(4)->initValue(52);
  graph->setEditId(4);
  picture = view.grab();
  const int x = graph->knob(4)->knobRect().left() + 3;
  EXPECT_TRUE(square(picture, {x, graph->filterPoints()[std::size_t(x - 39)].y()}));
  graph->setEditId(12);
  picture = view.grab();
  const int l = graph->knob(12)->knobRect().left();
  const int depth = l - (39 + CReverbGraph::kEnvelopePoints);
  ASSERT_GT(depth, 0);
  const int rt = graph->reverbTimePoints()[std::size_t(depth - 1)].x();
  EXPECT_EQ(picture.pixel(rt - 1, 292 - depth), edit) << "the square's corner";
  EXPECT_EQ(picture.pixel(rt - 1, 295 - depth), edit) << "the square's corner";
}

// Far past the range the reverb time curve ends on the box's right edge, never beyond it.
TEST_F(ReverbGraph, TheReverbTimeCurveStaysInTheBox) {
  graph->setZoom(0);
  graph->SetParameter(1, 69);
  graph->updateData();
  int right = 0;
  for (const QPoint& p : graph->reverbTimePoints()) right = std::max(right, p.x());
  EXPECT_LE(right, 409);
  EXPECT_GE(right, 400);
}

TEST_F(ReverbGraph, EditMarkersStayOnTheirCurves) {
  // The low-pass knob at 20 kHz reaches one past the filter curve's last point: its marker uses
  // the last point.
  graph->SetParameter(5, 60);
  graph->knob(5)->initValue(60);
  graph->setEditId(5);
  QImage picture = view.grab();
  const QRect lpf = graph->knob(5)->knobRect();
  const QPoint last = graph->filterPoints().back();
  const int x = lpf.right() - 5;
  const QRgb edit = qRgb(204, 255, 0);
  EXPECT_EQ(picture.pixel(x - 2, last.y()), edit) << "the square's left side";
  EXPECT_EQ(picture.pixel(x, last.y() - 3), edit) << "the line down to it";
  // Every knob at both ends of its range draws its marker where its arrays are.
  for (ReverbKnob* k : graph->knobs()) {
    for (float v : {k->minimum(), k->maximum()}) {
      graph->SetParameter(k->id(), v);
      k->initValue(int(v));
      graph->setEditId(int(k->id()));
      picture = view.grab();
      EXPECT_FALSE(picture.isNull());
    }
  }
  // The reverb-time knob's marker: its line from the knob up to the floor and a square on each
  // band.
  graph->setReverbType(CReverbGraph::Medium_Hall);
  graph->setReverbType(CReverbGraph::Large_Hall);
  graph->setEditId(1);
  picture = view.grab();
  const QRect rt = graph->knob(1)->knobRect();
  EXPECT_EQ(picture.pixel(rt.left() + 3, 300), edit);
  const int dx = rt.left() + 3 - 39;
  for (int band = 0; band < 3; ++band) {
    const int y = graph->bandPolygon(band)[std::size_t(dx)].y();
    EXPECT_EQ(picture.pixel(graph->baseline(band).x1() + dx - 2, y), edit) << band;
  }
}

TEST_F(ReverbGraph, PictureOfTheBareGraph) {
  ASSERT_EQ(graph->zoom(), 4);
  const QImage picture = view.grab();
  const QString path = QStringLiteral(REVERB_PICTURES_DIR "/reverb_graph_bare.png");
  ASSERT_TRUE(picture.save(path)) << path.toStdString();
  // The knobs are there, each over its track.
  for (ReverbKnob* k : graph->knobs()) {
    const QRect r = k->knobRect();
    EXPECT_TRUE(QRect(0, 0, CReverbGraph::kWidth, CReverbGraph::kHeight).contains(r))
        << k->objectName().toStdString();
    EXPECT_EQ(r.size(), QSize(k->image().width(), k->image().height() / k->frameCount()));
    EXPECT_NE(picture.pixel(r.left() + r.width() / 2, r.top() + 4),
              view.frame->palette().brush(QPalette::Window).texture().toImage().pixel(
                  r.left() + r.width() / 2, r.top() + 4))
        << k->objectName().toStdString();
  }
}

}  // namespace
}  // namespace reverbtest
