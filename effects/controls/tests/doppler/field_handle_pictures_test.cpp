// What the trajectory field draws around its handles, driven by real pointer events over the
// plain pictures: which handles show and in which look, the guide circles, the curve's axis and
// the guide lines, the listener and the grid, the parabola up to the area's edge, and where a
// picture is centred on its point.
#include "doppler_fixture.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace dopplertest {
namespace {

using Field = CAutoDopplerField;

constexpr Field::HandleType kAllHandles[] = {Field::HandleCurve0, Field::HandleCurve1,
                                             Field::HandleOffset, Field::HandleRotation};

class FieldHandlePicturesTest : public FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    usePlainPictures();
  }
  // The pointer in the field, away from every handle, with the entry's animation over.
  void pointerInside() {
    enter();
    move(pointerOn(kAway));
    finishAnimations();
  }
  // Whether a pixel of the square of radius 1 around p has colour c.
  static bool near(const QImage& image, QPoint p, const QColor& c) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (image.pixelColor(p + QPoint(dx, dy)) == c) return true;
    return false;
  }
  static constexpr QPoint kAway{60, 60};
};

// At zoom factor 8 the vertex sits at the listener (144, 142), the curve handles 46 pixels west
// and east, the rotation handle 23 pixels north. A held curve handle shows both curve handles,
// another held handle itself alone, all in the pressed look; a press beside the handles or none
// shows all four as they are; a held handle stays when the pointer leaves.
TEST_F(FieldHandlePicturesTest, TheHandlesShownAndTheirLook) {
  enum Press { kNoPress, kBeside, kOnHandle };
  const struct {
    const char* what;
    Press press;
    Field::HandleType handle;
    bool leaveAfter;
    std::set<Field::HandleType> shown;
    QColor look;
  } cases[] = {
      {"nothing held", kNoPress, Field::HandleNone, false,
       {Field::HandleCurve0, Field::HandleCurve1, Field::HandleOffset, Field::HandleRotation},
       kHandleColour},
      {"a press beside the handles", kBeside, Field::HandleNone, false,
       {Field::HandleCurve0, Field::HandleCurve1, Field::HandleOffset, Field::HandleRotation},
       kHandleColour},
      {"the first curve handle held", kOnHandle, Field::HandleCurve0, false,
       {Field::HandleCurve0, Field::HandleCurve1}, kPressedHandleColour},
      {"the second curve handle held", kOnHandle, Field::HandleCurve1, false,
       {Field::HandleCurve0, Field::HandleCurve1}, kPressedHandleColour},
      {"the offset handle held", kOnHandle, Field::HandleOffset, false, {Field::HandleOffset},
       kPressedHandleColour},
      {"the rotation handle held", kOnHandle, Field::HandleRotation, false,
       {Field::HandleRotation}, kPressedHandleColour},
      {"a curve handle held, the pointer gone", kOnHandle, Field::HandleCurve1, true,
       {Field::HandleCurve0, Field::HandleCurve1}, kPressedHandleColour},
      {"the pointer gone", kNoPress, Field::HandleNone, true, {}, kHandleColour},
  };
  for (const auto& c : cases) {
    usePlainPictures();
    pointerInside();
    if (c.press == kBeside) press(pointerOn(kAway));
    if (c.press == kOnHandle) press(on(c.handle));
    ASSERT_EQ(field->pressedHandle(), c.press == kOnHandle ? c.handle : Field::HandleNone) << c.what;
    if (c.leaveAfter) leave();
    finishAnimations();
    const QImage image = picture();
    for (Field::HandleType t : kAllHandles) {
      const QColor seen = image.pixelColor(handleAt(t));
      if (c.shown.count(t)) {
        EXPECT_EQ(seen, c.look) << c.what << ": handle " << t;
      } else {
        EXPECT_NE(seen, kHandleColour) << c.what << ": handle " << t;
        EXPECT_NE(seen, kPressedHandleColour) << c.what << ": handle " << t;
      }
    }
  }
}

// The curve guide circle (radius 46 around the vertex) shows while the pointer is inside, except
// while the offset handle is held; its axis points to the side the parabola opens to: north for
// a straight or upward curve, south for a downward one.
TEST_F(FieldHandlePicturesTest, TheCurveGuideCircleAndItsAxis) {
  const QColor green = Field::CurveHandleGuideColor;
  const struct {
    const char* what;
    long step;
    Field::HandleType held;
    bool circle;
    bool axisNorth;
  } cases[] = {{"straight", 64, Field::HandleNone, true, true},
               {"downward", 63, Field::HandleNone, true, false},
               {"upward", 65, Field::HandleNone, true, true},
               {"the offset held", 64, Field::HandleOffset, false, true},
               {"the rotation held", 64, Field::HandleRotation, true, true},
               {"downward, the rotation held", 63, Field::HandleRotation, true, false}};
  for (const auto& c : cases) {
    store({{8, c.step}});
    usePlainPictures();
    pointerInside();
    if (c.held != Field::HandleNone) press(on(c.held));
    ASSERT_EQ(field->pressedHandle(), c.held) << c.what;
    finishAnimations();
    const QImage image = picture();
    const QPoint v = device(field->getOffsetPoint());
    ASSERT_EQ(v, QPoint(144, 142));
    const int side = c.axisNorth ? -1 : 1;
    // The circle where the axis is not.
    EXPECT_EQ(image.pixelColor(v + QPoint(0, -side * 46)) == green, c.circle) << c.what;
    EXPECT_EQ(image.pixelColor(v + QPoint(0, side * 35)) == green, c.circle) << c.what << ": axis";
    EXPECT_NE(image.pixelColor(v + QPoint(0, -side * 35)), green) << c.what << ": no axis";
  }
}

// Over a curve handle (either one) the guide lines join the vertex to both curve handles in
// yellow; over the rotation handle its circle of radius 23 shows; over the offset handle the
// parabola is yellow; elsewhere none of them.
TEST_F(FieldHandlePicturesTest, TheHighlightsOfTheHoveredHandle) {
  const struct {
    Field::HandleType hovered;
    bool yellowTowardsCurveHandles;  // the guide lines (or the parabola under them)
    bool angleCircle;
  } cases[] = {{Field::HandleNone, false, false},
               {Field::HandleCurve0, true, false},
               {Field::HandleCurve1, true, false},
               {Field::HandleOffset, true, false},
               {Field::HandleRotation, false, true}};
  for (const auto& c : cases) {
    usePlainPictures();
    pointerInside();
    if (c.hovered != Field::HandleNone) move(on(c.hovered));
    ASSERT_EQ(field->hoveredHandle(), c.hovered);
    finishAnimations();
    const QImage image = picture();
    for (QPoint p : {QPoint(110, 142), QPoint(178, 142)})
      EXPECT_EQ(image.pixelColor(p) == Field::SelectedColor, c.yellowTowardsCurveHandles)
          << "hovered " << c.hovered << " at " << p.x();
    bool circle = false;
    for (int y = 142 + 20; y <= 142 + 26; ++y) circle |= image.pixelColor(144, y) == Field::SelectedColor;
    EXPECT_EQ(circle, c.angleCircle) << "hovered " << c.hovered;
  }
}

// The listener stands at the logical origin, wherever the vertex is; grid lines run every grid
// interval from the area's west and south edges, none through the listener, none on the east and
// north edges.
TEST_F(FieldHandlePicturesTest, TheListenerAndTheGrid) {
  store({{6, 3300}});  // the vertex 10 m north
  storeTransitPoint(-300, -300);
  field->calcFieldArea();
  QImage image = picture();
  const QPoint listener = device({0, 0});
  ASSERT_EQ(listener, QPoint(144, 142));
  ASSERT_NE(device(field->getOffsetPoint()), listener);
  EXPECT_EQ(image.pixelColor(listener + QPoint(2, 2)), QColor(Qt::gray)) << "pointer outside";
  EXPECT_NE(image.pixelColor(device(field->getOffsetPoint()) + QPoint(2, 2)), QColor(Qt::gray));

  const double g = field->gridInterval();
  ASSERT_EQ(g, 200);
  const int oneEast = field->logicalXToDeviceX(g), oneSouth = field->logicalYToDeviceY(-g);
  EXPECT_EQ(image.pixelColor(oneEast, 60), Field::GridColor);
  EXPECT_EQ(image.pixelColor(60, oneSouth), Field::GridColor);
  EXPECT_NE(image.pixelColor(listener.x(), 60), Field::GridColor) << "no line through the listener";
  EXPECT_NE(image.pixelColor(60, listener.y()), Field::GridColor);

  // At the largest area the area's edges are the drawing area's.
  field->setZoom(0);
  image = picture();
  // (The lines of the east and south edges would lie just outside it.)
  const int west = field->logicalXToDeviceX(-6400), north = field->logicalYToDeviceY(6400);
  ASSERT_EQ(west, Field::DAreaRect.left());
  ASSERT_EQ(north, Field::DAreaRect.top());
  EXPECT_EQ(image.pixelColor(west, 60), Field::GridColor) << "the west edge's line";
  EXPECT_NE(image.pixelColor(60, north), Field::GridColor) << "none on the north edge";
}

// A picture of a handle's size is centred on (4, 4), of a point's on (5, 5), any other on its
// middle.
TEST_F(FieldHandlePicturesTest, PicturesAreCentredOnTheirMarkedCentre) {
  const struct {
    QSize size;
    QPoint topLeft;  // drawn at (40, 40)
  } cases[] = {{{10, 10}, {36, 36}}, {{11, 11}, {35, 35}}, {{51, 9}, {15, 36}}, {{8, 8}, {36, 36}}};
  for (auto c : cases) {
    QPixmap pm(c.size);
    pm.fill(Qt::red);
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    field->drawPixmap(&p, QPoint(40, 40), pm);
    p.end();
    const QPoint last = c.topLeft + QPoint(c.size.width() - 1, c.size.height() - 1);
    EXPECT_EQ(image.pixelColor(c.topLeft), QColor(Qt::red)) << c.size.width();
    EXPECT_EQ(image.pixelColor(last), QColor(Qt::red)) << c.size.width();
    EXPECT_EQ(qAlpha(image.pixel(c.topLeft - QPoint(1, 1))), 0) << c.size.width();
    EXPECT_EQ(qAlpha(image.pixel(last + QPoint(1, 1))), 0) << c.size.width();
  }
}

// At the smallest area a steep stretch of a strongly curved parabola crosses the field's west
// side in pieces longer than the margin around the drawing area: a piece that starts outside the
// field and ends inside is drawn up to the area's edge.
TEST_F(FieldHandlePicturesTest, APieceOfTheParabolaLeavingTheFieldIsDrawn) {
  // Turned 54 degrees, its stretch near t = 300 runs due east: 31 pixels a sampled piece.
  store({{5, 2747}, {6, 3321}, {7, 234}, {8, 127}});
  field->setZoom(100);
  field->calcFieldArea();
  const std::vector<QPoint>& line = field->parabolaPolyline();
  const auto crossing = std::adjacent_find(line.begin(), line.end(), [](QPoint a, QPoint b) {
    return a.x() - Field::MacPixOffset.x() < 0 && b.x() - Field::MacPixOffset.x() > 25 &&
           std::abs(a.y() - b.y()) < 3;
  });
  ASSERT_NE(crossing, line.end());
  const int y = crossing->y() - Field::MacPixOffset.y();
  ASSERT_TRUE(Field::DAreaRect.contains(QPoint(22, y)));
  const QImage image = picture();
  EXPECT_TRUE(near(image, QPoint(22, y), Field::ParabolaColorOutside) ||
              near(image, QPoint(22, y), Field::ParabolaColor));
}

}  // namespace
}  // namespace dopplertest
