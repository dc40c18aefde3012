// The trajectory field bound to a live model: its pictures, readouts and pattern, what it shows
// online and offline, the parabola's colours, and what a copy carries. Pixel checks use plain
// pictures (a dark key border around one colour) so that every colour found names its picture.
#include "doppler_fixture.h"

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>
#include <memapi/param_info.h>

#include <QBuffer>
#include <QDataStream>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dopplertest {
namespace {

using Field = CAutoDopplerField;

class FieldWidgetTest : public FieldFixture {};

TEST_F(FieldWidgetTest, TheRealPicturesAreSlicedIntoTheirPatternsLabelsAndFrames) {
  EXPECT_EQ(field->patternCount(), 11);
  EXPECT_EQ(field->unitLabelCount(), 7);
  for (double grid : {25.0, 50.0, 100.0, 200.0, 400.0, 800.0, 1600.0})
    EXPECT_EQ(field->getUnitPixmap(grid).size(), Field::UnitPixmapPatternSize) << grid;
  for (auto t : {Field::HandleCurve0, Field::HandleCurve1, Field::HandleOffset, Field::HandleRotation})
    for (bool pressed : {false, true})
      EXPECT_EQ(field->getHandlePixmap(t, pressed).size(), Field::HandlePixmapPatternSize);
  EXPECT_EQ(field->getPointsPixmap(Field::PointListener, true).size(), Field::PointsPixmapPatternSize);
  EXPECT_EQ(field->getBGPixmap(10).size(), QSize(247, 239));
  // Each label, pattern and look is its own slice of the strip.
  EXPECT_NE(field->getUnitPixmap(25.0).toImage(), field->getUnitPixmap(1600.0).toImage());
  EXPECT_NE(field->getBGPixmap(0).toImage(), field->getBGPixmap(10).toImage());
  EXPECT_NE(field->getHandlePixmap(Field::HandleOffset, true).toImage(),
            field->getHandlePixmap(Field::HandleOffset, false).toImage());
  EXPECT_NE(field->getPointsPixmap(Field::PointListener, true).toImage(),
            field->getPointsPixmap(Field::PointListener, false).toImage());
}

// Before the editor sets a zoom the field maps at the smallest area, not through a factor of 0.
// The movement counts the frames of the time reference; a field bound to no unit computes for
// itself and touches no unit's queue.
TEST_F(FieldWidgetTest, TheMovementCountsTheReferencesFramesAndAnUnboundFieldKeepsToItself) {
  storeTimes(8 * kSecond, 10 * kSecond, 12 * kSecond);
  storeFrames(4);
  field->calcFieldArea();
  EXPECT_EQ(AutoDopplerHelpers::getSoundSourcePosBuffer(kUnit).size(), 101u) << "25 a second";
  const auto bound = AutoDopplerHelpers::soundSourcePosRevision(kUnit);
  field->calcPoints();
  EXPECT_NE(AutoDopplerHelpers::soundSourcePosRevision(kUnit), bound) << "the unit's readers told";
  const auto firstUnit = AutoDopplerHelpers::getSoundSourcePosBuffer(0);
  const auto revision = AutoDopplerHelpers::soundSourcePosRevision(0);
  CAutoDopplerField unbound(nullptr, "unbound");
  unbound.calcFieldArea();
  EXPECT_EQ(AutoDopplerHelpers::getSoundSourcePosBuffer(0), firstUnit);
  EXPECT_EQ(AutoDopplerHelpers::soundSourcePosRevision(0), revision);
}

// The fit takes the largest coordinate of start, transit and end, east-west or north-south, and
// tells the zoom slider.
TEST_F(FieldWidgetTest, ZoomFitTakesInEveryPoint) {
  const struct {
    const char* what;
    long transitY;
    long start, end;  // seconds; the transit at 10
    int slider;
  } cases[] = {{"the end 139 m east", 0, 9, 15, 34},
               {"the start 139 m west", 0, 5, 11, 34},
               {"the transit 250 m north", 2500, 9, 11, 17},
               {"all within 28 m", 0, 9, 11, 67}};
  QSignalSpy told(field.get(), SIGNAL(setZoomSlider(int)));
  for (const auto& c : cases) {
    storeTransitPoint(0, c.transitY);
    storeTimes(c.start * kSecond, 10 * kSecond, c.end * kSecond);
    field->calcFieldArea();
    told.clear();
    field->zoomFitAct();
    ASSERT_EQ(told.size(), 1) << c.what;
    EXPECT_EQ(told[0][0].toInt(), c.slider) << c.what;
    EXPECT_EQ(field->zoomSliderValue(), c.slider) << c.what;
  }
}

TEST_F(FieldWidgetTest, AFreshFieldMapsAtTheSmallestArea) {
  const Field fresh;
  EXPECT_EQ(fresh.zoomFactor(), 64);
  EXPECT_EQ(fresh.zoomIndex(), 0);
  EXPECT_EQ(fresh.visibleWidth(), 200);
  EXPECT_EQ(fresh.logicalToDevice({0, 0}), QPoint(144, 142));
  EXPECT_EQ(fresh.logicalToDevice({-100, 100}), QPoint(21, 23));
  EXPECT_EQ(fresh.deviceToLogical(QPoint(21, 23)), (Field::Vector2d{-100, 100}));
}

// Keys outside the pictures held are refused by the lookups; the paint itself skips what is
// missing and never throws, and a null painter or event is refused.
TEST_F(FieldWidgetTest, MissingPicturesAreLeftOutOfThePicture) {
  Field bare(nullptr, "bare", [](const QString&) { return QPixmap(); });
  bare.resize(Field::kWidth, Field::kHeight);
  (void)api->assignServerChannel(&bare, kUnit);
  bare.calcFieldArea();
  EXPECT_NO_THROW((void)bare.grab());
  const auto message = [](auto&& lookup) {
    try {
      lookup();
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string("nothing thrown");
  };
  EXPECT_EQ(message([&] { (void)bare.getHandlePixmap(Field::HandleOffset, false); }),
            "Invalid HandleType.");
  EXPECT_EQ(message([&] { (void)bare.getPointsPixmap(Field::PointListener, true); }),
            "Invalid PointType.");
  EXPECT_EQ(message([&] { (void)bare.getUnitPixmap(25); }), "Invalid unit.");
  EXPECT_EQ(message([&] { (void)bare.getBGPixmap(0); }), "Invalid pattern no.");
  EXPECT_EQ(message([&] { (void)field->getBGPixmap(11); }), "Invalid pattern no.");
  EXPECT_EQ(message([&] { (void)field->getUnitPixmap(30); }), "Invalid unit.");
  EXPECT_EQ(message([&] { (void)field->getHandleDeviceRect(Field::HandleNone); }),
            "Invalid Handle Type.");
  EXPECT_THROW(field->drawGrid(nullptr), AutoDopplerHelpers::NullPointerException);
  EXPECT_THROW(field->mousePressEvent(nullptr), AutoDopplerHelpers::NullPointerException);
  EXPECT_EQ(bare.getHandleTypeFromPos(pointerOn(device({0, 0}))), Field::HandleNone)
      << "without handle pictures no handle has an area";
}

// The pattern: a tenth of the air absorption plus six steps over the zoom slider, at most 10.
TEST_F(FieldWidgetTest, TheBackgroundPatternFollowsAirAbsorptionAndZoom) {
  usePlainPictures();
  const struct {
    int air, slider, pattern;
  } cases[] = {{0, 0, 0}, {0, 100, 6}, {35, 50, 6}, {20, 34, 4}, {90, 17, 10}, {100, 100, 10}};
  for (auto c : cases) {
    ASSERT_TRUE(field->setAirAbsorption(c.air));
    field->setZoom(c.slider);
    EXPECT_EQ(field->patternNo(), c.pattern) << c.air << " " << c.slider;
    QImage image(Field::kWidth, Field::kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    field->drawBackground(&p);
    p.end();
    EXPECT_EQ(image.pixelColor(30, 30), patternColour(c.pattern)) << c.air << " " << c.slider;
  }
  EXPECT_FALSE(field->setAirAbsorption(101));
  EXPECT_FALSE(field->setAirAbsorption(-1));
  EXPECT_EQ(field->airAbsorption(), 100) << "a refused value changes nothing";
}

TEST_F(FieldWidgetTest, TheReadoutsShowTheTransitsBearingAndDistance) {
  const struct {
    long x, y;
    const char* angle;
    const char* distance;
  } cases[] = {{0, 0, "---", "0.0"},  {0, -100, "180", "10.0"}, {123, 0, "90", "12.3"},
               {-100, 0, "-90", "10.0"}, {-30, -40, "-143", "5.0"}, {0, 2000, "0", "200.0"}};
  for (auto c : cases) {
    storeTransitPoint(c.x, c.y);
    field->calcFieldArea();
    EXPECT_EQ(field->angleText(), QString::fromLatin1(c.angle)) << c.x << ", " << c.y;
    EXPECT_EQ(field->distanceText(), QString::fromLatin1(c.distance)) << c.x << ", " << c.y;
  }
}

// The moving source shows only online with the console present and a running time reference.
TEST_F(FieldWidgetTest, TheSourceShowsOnlyWhileTheConsoleRunsTheMovement) {
  usePlainPictures();
  store({{31, 120}});  // 30 frames before the transit, about 28 m west
  const QPoint source = device(field->getSoundSourcePoint());
  ASSERT_TRUE(field->rect().contains(source));
  EXPECT_NE(pixel(source), kSourceColour) << "offline";
  consolePresent();
  EXPECT_EQ(pixel(source), kSourceColour) << "online, the console present";
  sceneStores(mem::kSetupTimeReference, mem::kTimeReference, 0, 2);
  EXPECT_NE(pixel(source), kSourceColour) << "no time reference";
}

// Offline a start or end point beyond the logical area (east, west or north of it) is hidden and
// one inside it drawn; online both are drawn. Each hidden point's picture would reach into the
// drawing area at its edge.
TEST_F(FieldWidgetTest, OfflinePointsOutsideTheAreaAreHidden) {
  const struct {
    const char* what;
    long angle;  // as stored: 180 runs east, 90 north
    long transitX, transitY;
    long start, end;  // seconds; the transit at 10
    bool endOutside;  // else the start
    QPoint probe;     // inside the outer point's picture and the drawing area
  } cases[] = {
      {"the end 642 m east, at the transit", 180, 6420, 0, 5, 10, true, {265, 142}},
      {"the start 642 m west", 180, -5587, 0, 7, 15, false, {22, 142}},
      {"the end 642 m north, at the transit", 90, 0, 6420, 5, 10, true, {144, 24}},
  };
  for (const auto& c : cases) {
    api->setOnline(false);
    runPosted();
    store({{7, c.angle}, {31, 75}});
    storeTransitPoint(c.transitX, c.transitY);
    storeTimes(c.start * kSecond, 10 * kSecond, c.end * kSecond);
    usePlainPictures();
    field->setZoom(0);
    field->calcFieldArea();
    ASSERT_TRUE(field->startValid() && field->endValid()) << c.what;
    const Field::Vector2d outer = c.endOutside ? field->getEndPoint() : field->getStartPoint();
    const Field::Vector2d inner = c.endOutside ? field->getStartPoint() : field->getEndPoint();
    ASSERT_GT(std::max(std::fabs(outer.x), std::fabs(outer.y)), 6400) << c.what;
    ASSERT_LE(std::max(std::fabs(inner.x), std::fabs(inner.y)), 6400) << c.what;
    ASSERT_LE((device(outer) - c.probe).manhattanLength(), 4) << c.what;
    const QColor outerColour = c.endOutside ? kEndColour : kStartColour;
    const QColor innerColour = c.endOutside ? kStartColour : kEndColour;
    EXPECT_NE(pixel(c.probe), outerColour) << c.what << ", offline";
    EXPECT_EQ(pixel(device(inner)), innerColour) << c.what << ", offline";
    if (c.endOutside) {
      EXPECT_EQ(pixel(c.probe), kTransitColour) << c.what << ": the transit is not hidden";
    }
    consolePresent();
    EXPECT_EQ(pixel(c.probe), outerColour) << c.what << ", online";
    EXPECT_EQ(pixel(device(inner)), innerColour) << c.what << ", online";
  }
}

// The parabola is yellow while the offset handle is hovered (no other), cyan while it is dragged,
// and otherwise lighter along the stretch the source travels.
TEST_F(FieldWidgetTest, TheParabolaShowsTheOffsetHandlesHoverAndDrag) {
  usePlainPictures();
  // 60 m west of the vertex on the straight east-west path: inside the travelled stretch.
  const QPoint onLine = device({-600, 0}) - Field::MacPixOffset;
  EXPECT_EQ(pixel(onLine), Field::ParabolaColor);
  const QPoint vertex = pointerOn(device({0, 0}));
  mouse(QEvent::MouseMove, vertex);
  ASSERT_EQ(field->hoveredHandle(), Field::HandleOffset);
  EXPECT_EQ(pixel(onLine), Field::SelectedColor);
  mouse(QEvent::MouseButtonPress, vertex);
  ASSERT_EQ(field->pressedHandle(), Field::HandleOffset);
  EXPECT_EQ(pixel(onLine), Field::DraggingParabolaColor);
  mouse(QEvent::MouseButtonRelease, vertex);
  mouse(QEvent::MouseMove, pointerOn(handleAt(Field::HandleCurve1)));
  ASSERT_EQ(field->hoveredHandle(), Field::HandleCurve1);
  EXPECT_EQ(pixel(onLine), Field::ParabolaColor) << "another handle hovered";
  mouse(QEvent::MouseButtonPress, pointerOn(handleAt(Field::HandleCurve1)));
  ASSERT_EQ(field->pressedHandle(), Field::HandleCurve1);
  EXPECT_EQ(pixel(onLine), Field::ParabolaColor) << "another handle's drag";
}

// Binding makes the field's notifiers; a copy carries offset, angle and curve.
TEST_F(FieldWidgetTest, ACopyCarriesOffsetAngleAndCurve) {
  store({{5, 3300}, {6, 3100}, {7, 200}, {8, 70}});
  field->connectMemAPI();
  ASSERT_EQ(field->retainedNotifiers().size(), 4);
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  QDataStream out(&buffer);
  field->process(reinterpret_cast<const UINT8*>(&out), TMemProxyBasic::kCopy, 0);
  buffer.seek(0);
  QDataStream in(&buffer);
  const struct {
    int param;
    int value;
  } expected[] = {{5, 3300}, {6, 3100}, {7, 200}, {8, 70}};
  for (auto e : expected) {
    TParamInfoReader record(&in);
    ASSERT_TRUE(record.valid());
    EXPECT_EQ(record.param, effectParam(e.param));
    EXPECT_EQ(record.channel, kUnit);
    EXPECT_EQ(record.value, e.value) << "kEffectParam" << e.param;
  }
  EXPECT_FALSE(TParamInfoReader(&in).valid()) << "four records, no more";
  // A second binding replaces the notifiers instead of adding to them.
  field->connectMemAPI();
  EXPECT_EQ(field->findChildren<CSimpleNotifier*>().size(), 14);
}

// Bound to the effect address without a unit, the field watches nothing and copies nothing.
TEST_F(FieldWidgetTest, AFieldWithoutAUnitMakesNoNotifiers) {
  Field noUnit(nullptr, "noUnit");
  static_cast<TMemProxy&>(noUnit).assignServer(api.get(), -1);
  ASSERT_TRUE(noUnit.isBound());
  ASSERT_FALSE(noUnit.memAPIReady());
  noUnit.connectMemAPI();
  EXPECT_TRUE(noUnit.findChildren<CSimpleNotifier*>().isEmpty());
  EXPECT_TRUE(noUnit.retainedNotifiers().isEmpty());
}

}  // namespace
}  // namespace dopplertest
