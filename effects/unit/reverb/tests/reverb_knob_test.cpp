// The reverb graph's knobs: where they sit, which one a press takes, their drags through the
// shape model's inverses, their binding to the effect unit and the two scales.
#include "reverb_fixture.h"

#include "rev_shape.h"
#include "reverb_utils.h"

#include <memapi/param_info.h>

#include <QBuffer>
#include <QDataStream>
#include <QPainter>

#include <gtest/gtest.h>

#include <thread>

namespace reverbtest {
namespace {

using ReverbKnobs = BareGraph;

TEST_F(ReverbKnobs, TenKnobsWithTheirImagesRangesAndTexts) {
  struct Case {
    long id;
    const char* name;
    float minimum, maximum;
    ReverbKnob::TextFormatter formatter;
    int frames;
  };
  const Case cases[] = {
      {1, "ReverbTineKnob", 0, 69, ReverbUtils::Float2RevTimeStr, 2},
      {3, "ReverbInitialDelayKnob", 0, 1250, ReverbUtils::Float2InitDlyStr, 2},
      {7, "ReverbHiRatioKnob", 1, 10, ReverbUtils::Float2RatioStr, 3},
      {8, "ReverbLowRatioKnob", 1, 14, ReverbUtils::Float2RatioStr, 3},
      {2, "ReverbDiffusionKnob", 0, 10, ReverbUtils::Float2StrShort, 2},
      {6, "ReverbRoomSizeKnob", 0, 31, ReverbUtils::Float2StrShort, 3},
      {9, "ReverbDelayKnob", 0, 63, ReverbUtils::Float2StrShort, 2},
      {12, "ReverbLowFreqKnob", 1, 59, ReverbUtils::Float2LowFreqStr, 2},
      {4, "ReverbHPFKnob", 0, 52, ReverbUtils::Float2HPFStr, 2},
      {5, "ReverbLPFKnob", 34, 60, ReverbUtils::Float2LPFStr, 2},
  };
  const QList<ReverbKnob*> knobs = graph->knobs();
  ASSERT_EQ(knobs.size(), 10);
  for (int n = 0; n < 10; ++n) {
    const Case& c = cases[n];
    const ReverbKnob* k = knobs[n];
    EXPECT_EQ(k->id(), c.id) << n;
    EXPECT_EQ(k->objectName(), QLatin1String(c.name));
    EXPECT_EQ(k->minimum(), c.minimum) << c.name;
    EXPECT_EQ(k->maximum(), c.maximum) << c.name;
    EXPECT_EQ(k->formatter(), c.formatter) << c.name;
    EXPECT_EQ(k->frameCount(), c.frames) << c.name;
    ASSERT_FALSE(k->image().isNull()) << c.name;
    EXPECT_TRUE(k->image().hasAlphaChannel()) << c.name;
    EXPECT_EQ(k->image().height() % c.frames, 0) << c.name;
    EXPECT_EQ(k->valueText(), QStringLiteral("None")) << "no memory API";
  }
}

TEST_F(ReverbKnobs, RectanglesFollowTheModel) {
  // Large_Hall at the 4 s range: 2920 ms of reverb time and initial delay, 20 ms of delay.
  struct Case {
    long id;
    QRect rect;
  };
  const Case cases[] = {
      {1, {240, 317, 87, 10}},  // 2920 ms of 4000 along 36..316
      {3, {47, 331, 81, 10}},   // 20 ms of the 500 ms range
      {7, {290, 94, 59, 10}},   // 0.8 * 2900 + 20 ms
      {8, {371, 108, 71, 10}},  // 1.2 * 2900 + 20 ms
      {2, {406, 122, 69, 10}},  // diffusion 10 of 10
      {6, {240, 359, 73, 10}},  // the base time at room size 30
      {9, {50, 345, 52, 10}},   // the knee on the envelope's 14th point
      {12, {368, 246, 28, 10}}, // 800 Hz along the diagonal
      {4, {36, 125, 46, 10}},   // 20 Hz
      {5, {64, 26, 46, 10}},    // 2.8 kHz
  };
  for (const Case& c : cases) EXPECT_EQ(graph->knob(c.id)->knobRect(), c.rect) << "id " << c.id;
  // At the range's end a time knob stops at its track's end, a frequency knob at its table's.
  graph->setZoom(0);
  EXPECT_EQ(graph->knob(1)->knobRect().topLeft(), QPoint(316, 317));
  EXPECT_EQ(graph->knob(3)->knobRect().topLeft(), QPoint(47, 331)) << "always the 500 ms range";
  graph->SetParameter(5, 60);
  graph->knob(5)->initValue(60);
  EXPECT_EQ(graph->knob(5)->knobRect().topLeft(), QPoint(90, 0));
  // A frequency knob below its range stands at its range's start.
  const QRect lowest = [&] {
    graph->knob(5)->initValue(34);
    return graph->knob(5)->knobRect();
  }();
  graph->knob(5)->initValue(0);
  EXPECT_EQ(graph->knob(5)->knobRect(), lowest);
  // The room size knob stands at the base reverb time's scaling, whatever the reverb time.
  graph->setZoom(4);
  const QRect room = graph->knob(6)->knobRect();
  graph->SetParameter(1, 40);
  EXPECT_EQ(graph->knob(6)->knobRect(), room);
  EXPECT_NE(graph->knob(1)->knobRect().left(), room.left());
}

TEST_F(ReverbKnobs, TheLastKnobUnderThePointerTakesThePress) {
  QWidget parent;
  auto* first = new ReverbKnob(1, {10, 10}, {100, 10}, {0, 0}, 20,
                               QStringLiteral("ReverbTimeKnobWithAlpha.png"), false, &parent, "a");
  auto* second = new ReverbKnob(1, {10, 14}, {100, 14}, {0, 0}, 20,
                                QStringLiteral("ReverbDelayWithAlpha.png"), false, &parent, "b");
  ASSERT_EQ(first->knobRect(), QRect(10, 10, 87, 10)) << "without a graph: the track's start";
  EXPECT_EQ(ReverbKnob::findChild(parent.children(), QPoint(20, 15)), second);
  EXPECT_EQ(ReverbKnob::findChild(parent.children(), QPoint(20, 11)), first);
  EXPECT_EQ(ReverbKnob::findChild(parent.children(), QPoint(80, 22)), nullptr);
  EXPECT_EQ(ReverbKnob::findChild(QObjectList(), QPoint(20, 15)), nullptr);
  EXPECT_EQ(first->getZoom(), -1);
  EXPECT_EQ(first->Pos2Sec(QPoint(200, 0)), 0.0f);
  EXPECT_TRUE(first->IsEnabled());
}

TEST_F(ReverbKnobs, InitialDelayKnobShowsTheShortRangeWhileDragged) {
  graph->setZoom(6);
  const QPoint on = graph->knob(3)->knobRect().center();
  controltest::press(graph, on);
  EXPECT_EQ(graph->zoom(), 0);
  EXPECT_EQ(ReverbKnob::savedZoom(), 6);
  EXPECT_EQ(graph->editId(), 3);
  controltest::move(graph, on + QPoint(30, 0));
  EXPECT_EQ(graph->zoom(), 0) << "no re-pick during the drag";
  controltest::release(graph, on + QPoint(30, 0));
  EXPECT_EQ(graph->zoom(), 6);
  EXPECT_EQ(ReverbKnob::savedZoom(), -1);
  EXPECT_EQ(graph->editId(), -1);
  // A drag begun at the first range keeps none: nothing is put back afterwards.
  graph->setZoom(0);
  controltest::press(graph, on);
  controltest::release(graph, on);
  EXPECT_EQ(ReverbKnob::savedZoom(), -1);
  graph->setZoom(6);
  // With auto zoom on, the rule applies once the saved range is back.
  graph->setAutoZoom(true);
  controltest::press(graph, on);
  controltest::release(graph, on);
  EXPECT_EQ(graph->zoom(), 4);
}

TEST_F(ReverbKnobs, ASecondButtonDuringADragLeavesItWhole) {
  graph->setZoom(6);
  const QPoint on = graph->knob(3)->knobRect().center();
  // The right button alone drags nothing.
  controltest::sendMouse(graph, QEvent::MouseButtonPress, on, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(graph->activeKnob(), nullptr);
  EXPECT_FALSE(graph->knob(3)->dragging());
  EXPECT_EQ(graph->zoom(), 6);
  controltest::sendMouse(graph, QEvent::MouseButtonRelease, on, Qt::RightButton, Qt::NoButton);
  controltest::press(graph, on);
  controltest::sendMouse(graph, QEvent::MouseButtonPress, on, Qt::RightButton,
                         Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(graph->activeKnob(), graph->knob(3));
  // Nor does another press on another knob take the drag over.
  controltest::press(graph, graph->knob(1)->knobRect().center());
  EXPECT_EQ(graph->activeKnob(), graph->knob(3));
  controltest::release(graph, on);
  EXPECT_EQ(graph->zoom(), 6) << "the range before the drag is back";
  EXPECT_FALSE(graph->knob(3)->dragging());
  EXPECT_TRUE(graph->idle());
  EXPECT_EQ(graph->activeKnob(), nullptr);
}

TEST_F(ReverbKnobs, HighRatioIsDisabledWhenNoRatioFitsTheRange) {
  ReverbKnob* hi = graph->knob(7);
  graph->setZoom(0);  // 500 ms
  struct Case {
    float reverbTime;  // index
    bool enabled;
  };
  // (500 - 20) / rt * 10 must exceed 1: rt below 4.8 s.
  const Case cases[] = {{44, true}, {45, false}, {47, false}, {0, true}};
  for (const Case& c : cases) {
    graph->SetParameter(1, c.reverbTime);
    EXPECT_EQ(hi->IsEnabled(), c.enabled) << c.reverbTime;
  }
  graph->SetParameter(1, 47);
  // Third frame, grey text.
  QImage drawn(hi->knobRect().size() + QSize(0, 0), QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  {
    QPainter p(&drawn);
    hi->DrawPrimitive(&p);
  }
  const QImage third =
      hi->image().toImage().copy(0, 2 * drawn.height(), drawn.width(), drawn.height() - 1);
  EXPECT_EQ(drawn.copy(0, 0, drawn.width(), drawn.height() - 1).convertToFormat(third.format()),
            third);
  QImage text(60, 12, QImage::Format_RGB32);
  text.fill(Qt::black);
  {
    QPainter p(&text);
    p.translate(-61, 0);
    hi->DrawPrimitive(&p);
  }
  bool grey = false;
  for (int y = 0; y < text.height(); ++y)
    for (int x = 0; x < text.width(); ++x) grey = grey || text.pixel(x, y) == qRgb(106, 116, 121);
  EXPECT_TRUE(grey);
  // Pressed, it marks nothing.
  graph->setEditId(7);
  const QImage without = view.grab();
  graph->setEditId(-1);
  EXPECT_EQ(view.grab(), without);
  // The low ratio and the room size by the same rule; all three at the longest range.
  EXPECT_FALSE(graph->knob(8)->IsEnabled());
  EXPECT_FALSE(graph->knob(6)->IsEnabled());
  graph->setZoom(8);
  for (long id : {7, 8, 6}) EXPECT_TRUE(graph->knob(id)->IsEnabled()) << id;
}

// ---- Bound to the effect unit ------------------------------------------------------------------

using BoundReverbKnobs = BoundGraph;

TEST_F(BoundReverbKnobs, KnobsAreNamedAndFollowTheirParameters) {
  const QList<ReverbKnob*> knobs = graph->knobs();
  for (int n = 0; n < knobs.size(); ++n) {
    EXPECT_EQ(knobs[n]->namedAddress(), QStringLiteral("FEkEffect/kEffectParam%1").arg(n + 1));
    EXPECT_TRUE(knobs[n]->memAPIReady()) << n;
    EXPECT_EQ(knobs[n]->channel(), kUnit) << n;
    EXPECT_EQ(knobs[n]->param(), paramOf(knobs[n]->id())) << n;
  }
  // Graph scale from the console's: ratios and low frequency plus 1, LPF plus 34.
  const float expected[13] = {0, 26, 10, 200, 0, 43, 30, 8, 12, 51, 127, 0, 32};
  for (ReverbKnob* k : knobs) EXPECT_EQ(graph->GetParameter(k->id()), expected[k->id()]) << k->id();
  EXPECT_EQ(graph->knob(3)->consoleMaximum(), 1250);
  EXPECT_EQ(graph->knob(3)->consoleMinimum(), 0);
  // A change from the console reaches the graph through its knob.
  consoleStores(mem::kEffect, 16, kUnit, 40);
  settle();
  EXPECT_EQ(graph->GetParameter(1), 40.0f);
  EXPECT_EQ(graph->knob(1)->currentValue(), 40);
  consoleStores(mem::kEffect, 25, kUnit, 0);
  settle();
  EXPECT_EQ(graph->GetParameter(5), 34.0f);
  EXPECT_EQ(graph->knob(5)->knobRect().topLeft(), QPoint(50, 40)) << "1 kHz";
  EXPECT_FALSE(graph->knob(1)->valueText().isEmpty());
  EXPECT_NE(graph->knob(1)->valueText(), QStringLiteral("None"));
}

TEST_F(BoundReverbKnobs, ARefreshOfTheSameValueLeavesTheGraphAlone) {
  ReverbKnob* rt = graph->knob(1);
  graph->updateData();
  rt->process(nullptr, TMemProxyBasic::kRefresh, 0);
  EXPECT_FALSE(graph->layerDirty(CReverbGraph::kBand0));
  sceneEffect(16, 30);
  rt->process(nullptr, TMemProxyBasic::kRefresh, 0);
  EXPECT_TRUE(graph->layerDirty(CReverbGraph::kBand0));
  EXPECT_EQ(graph->GetParameter(1), 30.0f);
}

TEST_F(BoundReverbKnobs, ARefreshOffTheGuiThreadIsPostedToIt) {
  sceneEffect(22, 40);
  std::thread other([&] { graph->knob(9)->process(nullptr, TMemProxyBasic::kRefresh, 0); });
  other.join();
  EXPECT_EQ(graph->GetParameter(9), 51.0f) << "nothing changed on the other thread";
  runPosted();
  EXPECT_EQ(graph->GetParameter(9), 40.0f);
}

TEST_F(BoundReverbKnobs, DraggingTheReverbTimeWritesTheLargestEntryNotAbove) {
  sceneEffect(17, 0);  // no initial delay
  graph->knob(3)->process(nullptr, TMemProxyBasic::kRefresh, 0);
  ASSERT_EQ(graph->GetParameter(6), 30.0f);
  ASSERT_EQ(graph->GetParameter(3), 0.0f);
  graph->setZoom(7);  // 25 s over 280 px: 89.3 ms a pixel
  ReverbKnob* rt = graph->knob(1);
  const QRect at = rt->knobRect();
  const float msPerPixel = 25000.0f / 280;
  // The knob's left counts from its track's start: 2900 ms lies at 32.48 px, rounded to 32.
  ASSERT_EQ(at.left(), 36 + 32);
  struct Case {
    float ms;
    long written;
  };
  const Case cases[] = {{2950, 26}, {3000, 27}};
  for (const Case& c : cases) {
    const int dx = int(std::lround(c.ms / msPerPixel)) - 32;
    // A position whose time the drag turns to c.ms exactly is not on the pixel grid: check the
    // drag's own time, then the inverse it uses.
    const float dragMs = rt->Pos2Sec(at.topLeft() + QPoint(dx, 0) + QPoint(13, 30));
    EXPECT_NEAR(dragMs, c.ms, msPerPixel / 2);
    EXPECT_EQ(rt->getCurrentShape()->GetReverbTimeParam(c.ms), c.written);
  }
  // A drag two pixels right (3036 ms): 3.0 s; one pixel (2946 ms) is still 2.9 s.
  const QPoint from = at.center();
  dragFrom(graph, from, {from + QPoint(1, 0), from + QPoint(2, 0)});
  EXPECT_EQ(effectValue(16), 27);
  controltest::release(graph, from + QPoint(2, 0));
  settle();
  EXPECT_EQ(graph->GetParameter(1), 27.0f) << "the graph follows the console";
}

TEST_F(BoundReverbKnobs, DragsWriteTheConsoleScale) {
  // The low-pass knob: index - 34; one step along its diagonal is 7.7 % of frequency.
  ReverbKnob* lpf = graph->knob(5);
  QPoint from = lpf->knobRect().center();
  dragFrom(graph, from, {from + QPoint(-20, 20)});  // 20 px down the diagonal: 2.8 kHz / 4.6
  controltest::release(graph, from + QPoint(-20, 20));
  settle();
  EXPECT_EQ(effectValue(25), 0) << "held to 1 kHz, index 34";
  EXPECT_EQ(lpf->currentValue(), 34);
  // The high ratio: the ratio's tenths less one.
  ReverbKnob* hi = graph->knob(7);
  from = hi->knobRect().center();
  const int step = 21;  // a little more than 0.1 of 2.9 s on the 4 s range
  dragFrom(graph, from, {from + QPoint(step, 0)});
  controltest::release(graph, from + QPoint(step, 0));
  settle();
  EXPECT_EQ(effectValue(18), 8) << "ratio 0.9";
  // The diffusion knob stays under the pointer: a press and a pixel's move change nothing.
  editEffect(20, 5);
  settle();
  ReverbKnob* diffusion = graph->knob(2);
  ASSERT_EQ(diffusion->knobRect().left(), 126 + 140);
  from = diffusion->knobRect().topLeft() + QPoint(1, 4);
  transport->clear();
  dragFrom(graph, from, {from + QPoint(1, 0)});
  EXPECT_EQ(effectValue(20), 5);
  settle();
  EXPECT_TRUE(transport->messages().empty()) << "the same value is not written again";
  // The pointer's place counts from three pixels into the knob: at 25 pixels it reads 6.
  controltest::move(graph, from + QPoint(25, 0));
  EXPECT_EQ(effectValue(20), 6);
  controltest::move(graph, from + QPoint(29, 0));
  EXPECT_EQ(effectValue(20), 6);
  // Far past the track's end: the top of the range.
  controltest::move(graph, from + QPoint(400, 0));
  EXPECT_EQ(effectValue(20), 10);
  controltest::release(graph, from + QPoint(400, 0));
}

// Drags of the knobs that write through the shape model's inverses, each on its own scale.
TEST_F(BoundReverbKnobs, DragsOfTheTimeAndFrequencyKnobs) {
  const auto drag = [&](long id, QPoint by) {
    const QPoint from = graph->knob(id)->knobRect().center();
    dragFrom(graph, from, {from + by});
    controltest::release(graph, from + by);
    settle();
  };
  // The initial delay on its 500 ms axis: 28 pixels right of the knob at 20 ms is 39 pixels
  // along the track, 69.6 ms: whole milliseconds, written in tenths, and sent to the console.
  transport->clear();
  drag(3, QPoint(28, 0));
  EXPECT_EQ(effectValue(17), 690);
  EXPECT_FALSE(transport->messages().empty());
  // The low-pass knob up its diagonal to its top, 20 kHz.
  drag(5, QPoint(60, -60));
  EXPECT_EQ(effectValue(25), 26) << "index 60 less 34";
  // The low ratio one tenth up (a little more than 290 ms on the 4 s range): 1.3.
  graph->setZoom(4);
  drag(8, QPoint(21, 0));
  EXPECT_EQ(effectValue(19), 12) << "ratio 1.3";
  // The room size: 20 pixels left (286 ms) is 2.7 % of the base time less, three sizes down.
  drag(6, QPoint(-20, 0));
  EXPECT_EQ(effectValue(21), 27);
}

TEST_F(BoundReverbKnobs, ScalesBetweenGraphAndConsole) {
  struct Case {
    long id;
    float graphValue;
    double console;
  };
  const Case cases[] = {{5, 43, 9}, {5, 34, 0},  {7, 8, 7},   {8, 12, 11}, {12, 32, 31},
                        {1, 26, 26}, {6, 30, 30}, {3, 200, 200}, {3, 1250, 1250}};
  for (const Case& c : cases) {
    const ReverbKnob* k = graph->knob(c.id);
    EXPECT_DOUBLE_EQ(k->consoleValue(c.graphValue), c.console) << "id " << c.id;
    EXPECT_FLOAT_EQ(k->graphValue(long(c.console)), c.graphValue) << "id " << c.id;
  }
  // The initial delay's scales are equal: every value maps onto itself, both ways.
  const ReverbKnob* delay = graph->knob(3);
  for (int v = 0; v <= 1250; ++v) {
    ASSERT_EQ(ReverbUtils::truncate(delay->consoleValue(float(v))), v);
    ASSERT_EQ(ReverbUtils::truncate(delay->graphValue(v)), v);
  }
  // Before its range is known the initial-delay knob writes the graph value unchanged.
  QWidget parent;
  ReverbKnob unbound(3, {36, 331}, {316, 331}, {83, 0}, 42, QString(), false, &parent, "delay");
  unbound.setRange(0, 1250);
  EXPECT_DOUBLE_EQ(unbound.consoleValue(200), 200);
  EXPECT_FLOAT_EQ(unbound.graphValue(200), 200);
}

TEST_F(BoundReverbKnobs, DefaultCopyAndPaste) {
  ReverbKnob* decay = graph->knob(9);
  decay->process(nullptr, TMemProxyBasic::kDefault, 0);
  settle();
  const long byDefault = api->getIndParamDefault(mem::kEffect, 22, kUnit);
  EXPECT_EQ(effectValue(22), byDefault);
  // The other default key (the alternative one) does the same.
  editEffect(22, byDefault == 40 ? 41 : 40);
  settle();
  decay->process(nullptr, TMemProxyBasic::kAltDefault, 0);
  settle();
  EXPECT_EQ(effectValue(22), byDefault);
  editEffect(22, 40);
  settle();
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    decay->process(reinterpret_cast<const UINT8*>(&out), TMemProxyBasic::kCopy, 0);
  }
  EXPECT_EQ(bytes.size(), 12) << "one record";
  editEffect(22, 10);
  settle();
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    graph->knob(1)->process(reinterpret_cast<const UINT8*>(&in), TMemProxyBasic::kPaste, 0);
  }
  EXPECT_EQ(effectValue(16), 26) << "a record of another parameter changes nothing";
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    decay->process(reinterpret_cast<const UINT8*>(&in), TMemProxyBasic::kPaste, 0);
  }
  EXPECT_EQ(effectValue(22), 40);
}

TEST_F(BoundReverbKnobs, ThePointerFindsTheKnobsBinding) {
  const QPoint on = graph->knob(6)->knobRect().center();
  QMouseEvent event(QEvent::MouseButtonPress, QPointF(on), QPointF(on), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ(graph->realMemoryProxy(&event), graph->knob(6));
  QMouseEvent beside(QEvent::MouseButtonPress, QPointF(250, 30), QPointF(250, 30), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ(graph->realMemoryProxy(&beside), nullptr);
}

TEST_F(BoundReverbKnobs, OpeningAutoZoomReadsTheUnit) {
  graph->setZoom(0);
  sceneEffect(16, 67);  // 20 s
  sceneEffect(17, 300);
  sceneEffect(21, 12);
  graph->OpeningAutoZoom(kUnit);
  EXPECT_EQ(graph->zoom(), 7);
  EXPECT_EQ(graph->shape().reverbTime(), 67);
  EXPECT_EQ(graph->shape().initialDelay(), 300);
  EXPECT_EQ(graph->shape().roomSize(), 12);
}

// A knob the range disables writes nothing when dragged; nor does a knob while it takes a value
// from the model.
TEST_F(BoundReverbKnobs, KnobsWriteOnlyWhenTheyMay) {
  ReverbKnob* decay = graph->knob(9);
  {
    const TMemProxy::TUpdateBlock updating(*decay);
    decay->setValue(40);
  }
  settle();
  EXPECT_EQ(effectValue(22), 51);
  decay->setValue(40);
  settle();
  EXPECT_EQ(effectValue(22), 40);

  graph->setZoom(0);
  editEffect(16, 47);  // 5 s: no high ratio fits the 500 ms range
  settle();
  ReverbKnob* hi = graph->knob(7);
  ASSERT_FALSE(hi->IsEnabled());
  const long before = effectValue(18);
  const QPoint from = hi->knobRect().center();
  dragFrom(graph, from, {from + QPoint(-60, 0), from + QPoint(60, 0)});
  controltest::release(graph, from + QPoint(60, 0));
  settle();
  EXPECT_EQ(effectValue(18), before);
}

TEST_F(BoundReverbKnobs, PictureWhileDragging) {
  graph->setZoom(4);
  const QPoint from = graph->knob(1)->knobRect().center();
  dragFrom(graph, from, {from + QPoint(10, 0)});
  settle();
  // The dragged knob writes its text in the edit colour.
  QImage text(36, 10, QImage::Format_RGB32);
  text.fill(Qt::black);
  {
    QPainter p(&text);
    p.translate(-89, 0);
    graph->knob(1)->DrawPrimitive(&p);
  }
  bool edit = false;
  for (int y = 0; y < text.height(); ++y)
    for (int x = 0; x < text.width(); ++x) edit = edit || text.pixel(x, y) == qRgb(204, 255, 0);
  EXPECT_TRUE(edit);
  const QImage picture = view->grab();
  controltest::release(graph, from + QPoint(10, 0));
  const QString path = QStringLiteral(REVERB_PICTURES_DIR "/reverb_graph_dragging.png");
  ASSERT_TRUE(picture.save(path)) << path.toStdString();
  EXPECT_EQ(picture.pixel(graph->knob(1)->knobRect().left() + 3, 300), qRgb(204, 255, 0));
}

}  // namespace
}  // namespace reverbtest
