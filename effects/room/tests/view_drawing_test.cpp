// The position view's picture, probed on grabs of a bound view: the room, its grid and its
// bevel, the loudspeakers of each surround mode, the information bar's figures, the stored
// position's ghost, the marks, the mode indicators and the guides' fades; and the picture of the
// whole view written under the build folder.
#include "view_fixture.h"

#include "position_mark.h"
#include "view_hits.h"
#include "view_picture.h"

#include <QDir>
#include <QPainter>

namespace roomtest {
namespace {

const QRgb kRoomFill = qRgb(124, 127, 179);
const QRgb kGridLight = qRgb(99, 105, 168);
const QRgb kGridDark = qRgb(36, 52, 97);
const QRgb kSpeaker = qRgb(64, 19, 84);
const QRgb kYellow = qRgb(255, 255, 0);

class ViewDrawing : public ViewFixture {
 protected:
  // The pixels of an image's rectangle that differ from another's.
  static int differing(const QImage& a, const QImage& b, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
  }
  // The image with the rectangle filled with the colour just above it.
  static QImage blankOf(const QImage& image, QRect r) {
    QImage blank = image.copy();
    QPainter(&blank).fillRect(r, QColor(image.pixel(r.topLeft() + QPoint(0, -5))));
    return blank;
  }
  // Whether a pixel of the colour lies within two pixels of p.
  static bool near(const QImage& image, QPoint p, QRgb colour) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (image.pixel(p + QPoint(dx, dy)) == colour) return true;
    return false;
  }
};

// A wide room (aspect 0) at scale 0: the room's fill; grid lines at x 91 and 231, light inside
// the room and dark above and below it; at y 91 and 231, outside the room, dark across the
// field; the centre cross; no bevel until the pointer comes in.
TEST_F(ViewDrawing, TheRoomAndItsGrid) {
  sceneEffect(25, 0);
  sceneEffect(34, 1);  // no trajectory
  showView();
  const QImage out = shot();
  struct Probe {
    QPoint at;
    QRgb colour;
  };
  const Probe probes[] = {
      {{120, 150}, kRoomFill},  {{91, 150}, kGridLight}, {{91, 60}, kGridDark},
      {{91, 250}, kGridDark},   {{231, 180}, kGridLight}, {{231, 300}, kGridDark},
      {{50, 91}, kGridDark},    {{200, 231}, kGridDark}, {{120, 161}, qRgb(41, 48, 118)},
      {{120, 127}, kRoomFill},  {{120, 126}, qRgb(255, 255, 255)},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(out.pixel(p.at), p.colour) << p.at.x() << "," << p.at.y();
  EXPECT_NE(out.pixel(120, 100), kRoomFill) << "above the room: the background";

  hover({250, 250});
  const QImage inside = shot();
  EXPECT_EQ(inside.pixel(120, 127), qRgb(51, 56, 85)) << "the bevel's outer line";
  EXPECT_EQ(inside.pixel(120, 150), kRoomFill);
}

// The loudspeakers about the listener at (161, 161), facing down, at 0, 30, 120, 180, 240 and
// 330 degrees as the surround mode has them: each one's box 55 pixels out at scale 100.
TEST_F(ViewDrawing, LoudspeakersBySurroundMode) {
  sceneEffect(22, 0);
  sceneEffect(34, 1);
  sceneEffect(24, 100);
  showView();
  const int directions[] = {0, 30, 120, 180, 240, 330};
  const std::pair<int, std::vector<int>> modes[] = {
      {3, {0, 30, 120, 180, 240, 330}}, {1, {0, 30, 180, 330}}, {5, {0, 30, 330}}};
  for (const auto& [mode, shown] : modes) {
    if (mode <= 3) {
      editorStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, mode);
      ASSERT_EQ(model().surroundMode, mode);
    } else {
      // The model keeps the mode within 0 .. 3: a value beyond reaches only the mirror.
      view->model().surroundMode = mode;
    }
    const QImage out = shot();
    for (int d : directions) {
      const QPoint box = QPoint(161, 161) + View::getRotatePoint(0, -55, d);
      const bool expected = std::find(shown.begin(), shown.end(), d) != shown.end();
      EXPECT_EQ(near(out, box, kSpeaker), expected) << "mode " << mode << ", " << d << " degrees";
    }
  }
}

// Source (0, 63), listener (126, 63) facing left, scale 0: the bar reads the listener's angle 0,
// the distance 3.58 and the source's angle 90, as the view's font writes them.
TEST_F(ViewDrawing, TheInformationBar) {
  sceneEffect(16, 0);
  sceneEffect(20, 126);
  sceneEffect(22, 90);
  showView();
  const QImage out = shot();
  QFont font = view->font();
  font.setPointSize(12);
  const std::pair<QRect, QString> texts[] = {{QRect(64, 5, 36, 11), QStringLiteral("0")},
                                             {QRect(129, 5, 36, 11), QStringLiteral("3.58")},
                                             {QRect(173, 5, 36, 11), QStringLiteral("90")}};
  for (const auto& [rect, text] : texts) {
    // The text drawn the same way over the bar's background, on a pixmap as the view's grab.
    QPixmap written(rect.size());
    written.fill(QColor(out.pixel(rect.topLeft() + QPoint(0, -5))));
    QPainter p(&written);
    p.setFont(font);
    p.setPen(QColor(174, 207, 255));
    p.drawText(QRect(QPoint(0, 0), rect.size()), Qt::AlignRight | Qt::AlignBottom, text);
    p.end();
    const QImage expected = written.toImage().convertToFormat(QImage::Format_RGB32);
    // (The left tag reaches into the first rectangle's three leftmost columns.)
    const QRect compared(3, 0, rect.width() - 3, rect.height());
    EXPECT_EQ(out.copy(compared.translated(rect.topLeft())), expected.copy(compared)) << text;
    EXPECT_GT(differing(out, blankOf(out, rect), rect), 0) << text << " is written";
  }
  // The tags name the listener (left, row 1) and the source (right, row 0).
  const QImage tagLeft = view->pixmaps().tagLeft.toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(out.copy(21, 3, 46, 18), tagLeft.copy(0, 18, 46, 18));
}

// A source stored beyond the wall of a wide room: its ghost at the stored position, the source
// at the wall; lit marks as black crosses, a highlighted one yellow.
TEST_F(ViewDrawing, GhostAndMarks) {
  sceneEffect(25, 0);
  sceneEffect(34, 1);
  sceneEffect(17, 126);
  showView();
  const QImage plain = shot();
  const GeoPoint stored = model().storedPixel(View::ViewSource);
  ASSERT_EQ(stored.y, 35);
  ASSERT_EQ(pixel(View::ViewSource).y, 141) << "held at Y 73";
  // The same view with the source stored at the wall: no ghost.
  editEffect(17, 73);
  const QImage background = shot();
  EXPECT_GT(differing(plain, background, QRect(152, 26, 19, 19)), 40) << "the ghost";
  {
    QImage ghost = background.copy();
    QPainter p(&ghost);
    p.drawPixmap(stored.x - 9, stored.y - 9, view->pixmaps().sourceGhost, 0, 19, 19, 19);
    p.end();
    EXPECT_EQ(plain.copy(152, 26, 19, 19), ghost.copy(152, 26, 19, 19))
        << "the ghost's second row with the pointer elsewhere";
  }
  EXPECT_EQ(differing(plain, background, QRect(152, 132, 19, 19)), 0) << "the source at the wall";

  for (int m = 0; m < roomgeo::kMarkCount; ++m) m_positionMark.clearMark(m);
  m_positionMark.setMark(2, 20, 20);
  m_positionMark.setMark(4, 100, 20);
  view->lightsOnMark(2);
  view->highlightMark(4);
  const QImage marks = shot();
  const QPoint lit(roomgeo::unitToPixelX(20), roomgeo::unitToPixelY(20));
  const QPoint high(roomgeo::unitToPixelX(100), roomgeo::unitToPixelY(20));
  for (QPoint arm : {QPoint(-5, 0), QPoint(5, 0), QPoint(0, -5), QPoint(0, 5)}) {
    EXPECT_EQ(marks.pixel(lit + arm), qRgb(0, 0, 0));
    EXPECT_EQ(marks.pixel(high + arm), kYellow);
  }
  view->lightsOffMark(2);
  EXPECT_NE(shot().pixel(lit + QPoint(5, 0)), qRgb(0, 0, 0));
}

// The indicators: row 2 while the pointer is elsewhere, row 1 over the view, row 0 while the
// mode is on (Ctrl held: the line mode).
TEST_F(ViewDrawing, ModeIndicators) {
  showView();
  const QImage strip =
      view->pixmaps().modes[1].toImage().convertToFormat(QImage::Format_RGB32);
  const auto shown = [&] { return shot().copy(77, 306, 48, 13); };
  EXPECT_EQ(shown(), strip.copy(0, 26, 48, 13));
  hover({250, 250});
  EXPECT_EQ(shown(), strip.copy(0, 13, 48, 13));
  hover({250, 250}, Qt::ControlModifier);
  ASSERT_TRUE(view->interaction().lineMode);
  EXPECT_EQ(shown(), strip.copy(0, 0, 48, 13));
}

// Hovering a room corner grows its diagonals from the room's centre over 16 paints on a timer
// that stops once they are shown; leaving fades them out, also while the view is hidden.
TEST_F(ViewDrawing, TheCornerGuideFades) {
  sceneEffect(34, 1);
  showView();
  hover({250, 250});
  settleFades();
  EXPECT_NE(shot().pixel(60, 60), kYellow);
  hover({301, 301});
  EXPECT_EQ(model().cornerGuideState, roomgeo::FadeIn);
  EXPECT_TRUE(view->interaction().drawTimerRunning);
  settleFades();
  EXPECT_EQ(model().cornerGuideState, roomgeo::Shown);
  EXPECT_EQ(model().cornerGuideLevel, 16);
  const QImage shown = shot();
  EXPECT_EQ(shown.pixel(60, 60), kYellow);
  EXPECT_EQ(shown.pixel(260, 62), kYellow);

  hover({250, 250});
  ASSERT_EQ(model().cornerGuideState, roomgeo::FadeOut);
  form->hide();
  settleFades();
  EXPECT_EQ(model().cornerGuideState, roomgeo::Hidden);
  EXPECT_EQ(model().cornerGuideLevel, 0);
}

// A fade turned back while it runs keeps the one timer: once the guide is hidden no timer of
// the view fires any more.
TEST_F(ViewDrawing, TheDrawTimerEndsWithTheFades) {
  sceneEffect(34, 1);
  showView();
  hover({250, 250});
  settleFades();
  hover({301, 301});
  ASSERT_TRUE(view->interaction().drawTimerRunning);
  hover({250, 250});
  ASSERT_EQ(model().cornerGuideState, roomgeo::FadeOut);
  settleFades();
  struct TimerCount : QObject {
    int timers = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      timers += e->type() == QEvent::Timer;
      return false;
    }
  } count;
  view->installEventFilter(&count);
  QTest::qWait(20);
  view->removeEventFilter(&count);
  EXPECT_EQ(count.timers, 0);
}

// The view as the editor shows it: a deeper than wide room at scale 100 with its grid, the
// directional source and the listener with their arrows, the six loudspeakers of 6-1, a looping
// spline through start, key 1 and key 2 with its handles and the distance labels of the selected
// start point, the information bar, and the pointer over the view in line mode.
TEST_F(ViewDrawing, ThePictureOfTheView) {
  const std::pair<int, int> values[] = {
      {16, 40}, {17, 96}, {18, 135}, {19, 1},  {20, 72},  {21, 48}, {22, 200},
      {24, 100}, {25, 36}, {28, 1},  {34, 0},  {35, 2},   {39, 1},  {33, 160},
      {45, pack(30, 104)}, {46, pack(36, 28)}, {47, pack(104, 70)}};
  for (auto [param, value] : values) sceneEffect(param, value);
  sceneStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 3);
  showView();
  hover({250, 250});
  press(pixel(View::ViewStart));
  release(pixel(View::ViewStart));
  hover({250, 250}, Qt::ControlModifier);
  settleFades();
  const QImage picture = form->grab().toImage();
  const QImage alone = shot();
  EXPECT_EQ(model().handleCount, 3);
  for (int i = 0; i < model().handleCount; ++i) {
    const GeoPoint h = model().trajectoryHandle[static_cast<size_t>(i)];
    EXPECT_NE(alone.pixel(h.x, h.y), kRoomFill) << "handle " << i;
  }
  QDir().mkpath(QStringLiteral(ROOM_PICTURES_DIR));
  ASSERT_TRUE(picture.save(QStringLiteral(ROOM_PICTURES_DIR "/position_view.png")));
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

const QRgb kGuideYellow = qRgb(255, 255, 0);
const QRgb kActiveCyan = qRgb(0, 255, 255);

class ViewPictureParts : public ViewFixture {
 protected:
  // Whether a pixel of the colour lies within two pixels of p.
  static bool near(const QImage& image, QPoint p, QRgb colour) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (image.pixel(p + QPoint(dx, dy)) == colour) return true;
    return false;
  }
  // A cell of a strip drawn over the background as the view draws it, centred on at.
  static QImage composed(const QImage& background, const QPixmap& strip, int cell, int row,
                         GeoPoint at) {
    QImage out = background.copy();
    QPainter p(&out);
    p.drawPixmap(at.x - cell / 2, at.y - cell / 2, strip, 0, row * cell, cell, cell);
    return out;
  }
  static QRect cellAt(GeoPoint at, int cell) {
    return {at.x - cell / 2, at.y - cell / 2, cell, cell};
  }
};

// A guide grows over several paints: one paint after the start it is still fading in.
TEST_F(ViewPictureParts, GuidesGrowOverSeveralPaints) {
  sceneEffect(19, 1);
  sceneEffect(18, 0);
  sceneEffect(17, 100);
  showView();
  hover({161, 102});  // on the source's arrow
  ASSERT_EQ(model().arrowGuideState[0], roomgeo::FadeIn);
  view->repaint();
  EXPECT_EQ(model().arrowGuideState[0], roomgeo::FadeIn);
  hover({250, 250});
  click({161, 87});
  hover({250, 250}, Qt::ControlModifier);
  ASSERT_EQ(model().lineGuideState, roomgeo::FadeIn);
  view->repaint();
  EXPECT_EQ(model().lineGuideState, roomgeo::FadeIn);
}

// A single point's guide line runs through the centre to both edges; the circle's radius is
// the point's distance from the centre (37 units above the listener: 74 pixels).
TEST_F(ViewPictureParts, GuideLineAndCircleOfOnePoint) {
  sceneEffect(17, 100);
  sceneEffect(34, 1);
  showView();
  click({161, 87});
  hover({250, 250}, Qt::ControlModifier);
  settleFades();
  QImage out = shot();
  EXPECT_TRUE(near(out, {161, 40}, kGuideYellow)) << "beyond the point";
  EXPECT_TRUE(near(out, {161, 280}, kGuideYellow)) << "beyond the centre";
  EXPECT_EQ(out.pixel(161, 166), kGuideYellow) << "over the unselected listener behind it";
  hover({250, 250});
  hover({250, 250}, Qt::AltModifier);
  settleFades();
  out = shot();
  EXPECT_EQ(out.pixel(235, 161), kGuideYellow);
  EXPECT_EQ(out.pixel(87, 161), kGuideYellow);
  EXPECT_NE(out.pixel(236, 161), kGuideYellow);
  form.reset();

  // (68, 66) lies 11.7 units of pixels out: a radius of 12; while fading in, a sixteenth of it.
  sceneEffect(16, 68);
  sceneEffect(17, 66);
  showView();
  click(pixel(View::ViewSource));
  hover({250, 250}, Qt::AltModifier);
  ASSERT_EQ(model().circleGuideState, roomgeo::FadeIn);
  view->repaint();
  EXPECT_NE(view->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(149, 161),
            kGuideYellow)
      << "not whole while fading in";
  settleFades();
  out = shot();
  EXPECT_EQ(out.pixel(149, 161), kGuideYellow);
  EXPECT_NE(out.pixel(150, 161), kGuideYellow);
}

// The line guide shown follows its point when another window moves it; fading out after a
// deselection it is drawn where it was last shown.
TEST_F(ViewPictureParts, TheLineGuideShownAndFadingOut) {
  sceneEffect(17, 100);
  showView();
  click({161, 87});
  hover({250, 250}, Qt::ControlModifier);
  settleFades();
  ASSERT_TRUE(near(shot(), {161, 40}, kGuideYellow));
  editEffect(16, 100);  // the source at (100, 100): 45 degrees up and right of the listener
  QImage out = shot();
  EXPECT_FALSE(near(out, {161, 40}, kGuideYellow)) << "not where the point was";
  EXPECT_TRUE(near(out, {211, 111}, kGuideYellow)) << "through the point's new place";
  click({250, 250}, Qt::ControlModifier);
  ASSERT_TRUE(selection().empty());
  ASSERT_EQ(model().lineGuideState, roomgeo::FadeOut);
  out = shot();
  EXPECT_TRUE(near(out, {181, 141}, kGuideYellow)) << "the last guide, fading";
}

// The line guide grows from the centre 350 / 16 pixels a paint, its ends rounded: 21.875
// pixels from the listener at (161, 161) at the first paint reach row or column 183. A single
// point's line grows both ways and is shown whole only once both of its ends have left the field.
TEST_F(ViewPictureParts, TheLineGuideGrows) {
  struct Case {
    int x, y;          // the source, in units
    QPoint end, past;  // the line's last pixel at the first paint, and the next one
  };
  const Case cases[] = {
      {63, 40, {161, 183}, {161, 184}},  // below the listener
      {90, 63, {183, 161}, {184, 161}},  // right of it
  };
  for (const Case& c : cases) {
    sceneEffect(16, c.x);
    sceneEffect(17, c.y);
    showView();
    click(pixel(View::ViewSource));
    hover({250, 250}, Qt::ControlModifier);
    ASSERT_EQ(model().lineGuideState, roomgeo::FadeIn);
    const QImage out = shot();
    ASSERT_EQ(model().lineGuideLevel, 1);
    EXPECT_EQ(out.pixel(c.end), kGuideYellow) << c.x << "," << c.y;
    EXPECT_NE(out.pixel(c.past), kGuideYellow) << c.x << "," << c.y;
    form.reset();
  }
  sceneEffect(16, 63);

  // The listener near the front wall, the source beyond it: the line leaves the field at the
  // front after three paints, at the back after eleven.
  sceneEffect(21, 110);
  sceneEffect(17, 126);
  showView();
  click(pixel(View::ViewSource));
  hover({250, 250}, Qt::ControlModifier);
  for (int paint = 1; paint <= 10; ++paint) {
    view->repaint();
    ASSERT_EQ(model().lineGuideState, roomgeo::FadeIn) << paint;
  }
  view->repaint();
  EXPECT_EQ(model().lineGuideState, roomgeo::Shown);
}

// The arrow guide grows 40 pixels a paint: from the centre down it leaves the field at the
// fourth; the corner guide grows from the room's centre, half of it shown at level 8.
TEST_F(ViewPictureParts, HowFastTheGuidesGrow) {
  sceneEffect(19, 1);
  sceneEffect(18, 0);
  sceneEffect(34, 1);
  showView();
  hover({161, 176});
  ASSERT_EQ(model().arrowGuideState[0], roomgeo::FadeIn);
  for (int n = 0; n < 4 && model().arrowGuideState[0] != roomgeo::Shown; ++n) view->repaint();
  EXPECT_EQ(model().arrowGuideState[0], roomgeo::Shown);
  hover({250, 250});
  settleFades();

  hover({301, 301});
  ASSERT_EQ(model().cornerGuideState, roomgeo::FadeIn);
  while (model().cornerGuideLevel < 7) view->repaint();
  const QImage half = shot();  // its paint takes the level to 8
  ASSERT_EQ(model().cornerGuideLevel, 8);
  EXPECT_EQ(half.pixel(120, 120), kGuideYellow);
  EXPECT_NE(half.pixel(60, 60), kGuideYellow);
}

// A trajectory handle's hover highlights the trajectory only while the pointer is over the view;
// an arrow no longer shown has no guide.
TEST_F(ViewPictureParts, HighlightsEndWithTheirCause) {
  sceneEffect(19, 1);
  sceneEffect(18, 0);
  sceneEffect(20, 100);
  showView();
  hover({161, 176});
  settleFades();
  ASSERT_TRUE(near(shot(), {161, 250}, qRgb(72, 255, 109)));
  editEffect(19, 0);
  EXPECT_FALSE(near(shot(), {161, 250}, qRgb(72, 255, 109))) << "the source is no longer directional";

  hover({250, 250});
  view->repaint();
  const GeoPoint handle = model().trajectoryHandle[0];
  const GeoPoint start = pixel(View::ViewStart);
  const QPoint between((handle.x + start.x) / 2, (handle.y + start.y) / 2);
  hover(handle);
  ASSERT_TRUE(view->interaction().handleHover);
  EXPECT_TRUE(near(shot(), between, kGuideYellow));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(view, &leave);
  EXPECT_FALSE(near(shot(), between, kGuideYellow));
}

// The dragged listener's arrow is drawn in the active colour.
TEST_F(ViewPictureParts, ADraggedArrowIsHighlighted) {
  sceneEffect(20, 100);
  sceneEffect(22, 0);
  showView();
  const GeoPoint listener = pixel(View::ViewListener);
  press({listener.x, listener.y + 15});
  ASSERT_EQ(model().activeObject, View::ViewListenerArrow);
  EXPECT_TRUE(near(shot(), {listener.x, listener.y + 15}, kActiveCyan));
  release({listener.x, listener.y + 15});
}

// The heads' and the trajectory's pictures by state: an unselected head with the pointer over
// the view shows row 2, the start of a listener's trajectory the listener's picture.
TEST_F(ViewPictureParts, PicturesByState) {
  sceneEffect(20, 100);
  sceneEffect(16, 30);
  showView();
  hover({250, 250});
  editEffect(16, 100);
  editEffect(17, 20);
  const QImage without = shot();
  editEffect(16, 30);
  editEffect(17, 63);
  const GeoPoint source = pixel(View::ViewSource);
  const QImage with = shot();
  constexpr int kCell = PositionViewPixmaps::kPointSize;
  EXPECT_EQ(with.copy(cellAt(source, kCell)),
            composed(without, view->pixmaps().source, kCell, 2, source).copy(cellAt(source, kCell)));
  form.reset();

  sceneEffect(34, 2);  // the listener's trajectory, its start alone
  sceneEffect(37, 0);
  sceneEffect(38, 0);
  showView();
  const GeoPoint start = pixel(View::ViewStart);
  const QImage startShown = shot();
  editEffect(45, pack(120, 10));
  const QImage startAway = shot();
  EXPECT_EQ(startShown.copy(cellAt(start, kCell)),
            composed(startAway, view->pixmaps().listenerKeys[0], kCell, 3, start)
                .copy(cellAt(start, kCell)));
}

// A pressed room corner shows the handles' first row and the room's outline in the active
// colour; hovered, the second row.
TEST_F(ViewPictureParts, ThePressedCorner) {
  sceneEffect(25, 40);
  sceneEffect(34, 1);
  showView();
  hover({250, 250});
  const roomgeo::GeoRect room = model().roomRect;
  const GeoPoint corner{room.right(), room.bottom()};
  const QImage hovered = shot();
  press(corner);
  const QImage pressed = shot();
  EXPECT_EQ(pressed.pixel(room.left(), 161), kActiveCyan) << "the outline";
  const QRect cell(corner.x - 4, corner.y - 4, 9, 9);
  EXPECT_NE(pressed.copy(cell), hovered.copy(cell)) << "another row of the handle";
  release(corner);
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// Before the parameters are read the view draws nothing of its own.
TEST(ViewPictureUnbound, DrawsNothingBeforeItsParameters) {
  CRoomERPositionView v;
  v.resize(CRoomERPositionView::kWidth, CRoomERPositionView::kHeight);
  const QImage out = v.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int other = 0;
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) other += out.pixel(x, y) != out.pixel(0, 0);
  EXPECT_EQ(other, 0);
}

// The room's outline on its last column and the bevel's fourth line just inside it; the
// trajectory in the active colour while every shown point is selected; a point under the band
// drawn marked.
TEST_F(ViewPictureParts, OutlineBevelTrajectoryAndBand) {
  sceneEffect(37, 0);  // key 1 hidden: start and key 2 only
  showView();
  hover({250, 250});
  QImage out = shot();
  EXPECT_EQ(out.pixel(301, 100), qRgb(255, 255, 255)) << "the outline's last column";
  EXPECT_NE(out.pixel(302, 100), qRgb(255, 255, 255));
  EXPECT_EQ(out.pixel(300, 100), qRgb(86, 91, 139)) << "the bevel's fourth line";

  const GeoPoint key2 = pixel(View::ViewKey2);
  const QRect cell(key2.x - 9, key2.y - 9, 19, 19);
  const QImage unmarked = shot().copy(cell);
  press({key2.x + 15, key2.y + 15});
  dragTo({key2.x + 11, key2.y + 11});
  dragTo({key2.x, key2.y});
  EXPECT_TRUE(model().candidate[View::ViewKey2]);
  EXPECT_NE(shot().copy(cell), unmarked) << "marked while under the band";
  release({key2.x, key2.y});
  form.reset();

  showView();
  view->model().setSelected(View::ViewStart, true);
  view->model().setSelected(View::ViewKey2, true);
  const GeoPoint start = pixel(View::ViewStart), end = pixel(View::ViewKey2);
  const QPoint quarter((3 * start.x + end.x) / 4, (3 * start.y + end.y) / 4);
  EXPECT_TRUE(near(shot(), quarter, kActiveCyan)) << "the hidden key 1 needs no selection";
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// The colours of the listener's arrow and of the source's guide; the loudspeakers turn with the
// listener; a hidden point is not drawn; the trajectory is not highlighted without its start; a
// smooth segment's handle is the spline's.
TEST_F(ViewPictureParts, ColoursSpeakersAndHiddenPoints) {
  sceneEffect(20, 100);
  sceneEffect(22, 0);
  sceneEffect(19, 1);
  sceneEffect(18, 0);
  sceneEffect(39, 1);
  showView();
  const GeoPoint listener = pixel(View::ViewListener);
  EXPECT_TRUE(near(shot(), {listener.x, listener.y + 15}, qRgb(248, 139, 225)));
  hover({161, 176});  // the source's arrow
  settleFades();
  const QImage guided = shot();
  EXPECT_TRUE(near(guided, {161, 250}, qRgb(72, 255, 109))) << "the source's guide";
  EXPECT_EQ(guided.pixel(161, 161 + 21), qRgb(2, 255, 0)) << "the guide starts past the tip";
  hover({250, 250});
  view->repaint();
  const roomgeo::SplineSegment first = roomgeo::splineSegment(
      pixel(View::ViewStart), pixel(View::ViewKey1), pixel(View::ViewKey1), pixel(View::ViewKey2));
  EXPECT_EQ(model().trajectoryHandle[0], first.handle);
  view->model().setSelected(View::ViewKey1, true);
  view->model().setSelected(View::ViewKey2, true);
  QEvent out(QEvent::Leave);
  QApplication::sendEvent(view, &out);
  const GeoPoint onCurve = model().trajectoryHandle[1];
  EXPECT_FALSE(near(shot(), {onCurve.x, onCurve.y}, kActiveCyan)) << "the start is not selected";
  view->model().setSelected(View::ViewStart, true);
  EXPECT_TRUE(near(shot(), {onCurve.x, onCurve.y}, kActiveCyan)) << "every point selected";
  form.reset();

  sceneEffect(34, 1);  // the trajectory off
  sceneEffect(24, 100);
  showView();
  const GeoPoint start{roomgeo::unitToPixelX(63), roomgeo::unitToPixelY(96)};
  const QRect cell(start.x - 9, start.y - 9, 19, 19);
  const QImage here = shot().copy(cell);
  editEffect(45, pack(120, 10));
  EXPECT_EQ(shot().copy(cell), here) << "the hidden start is not drawn";
  const QPoint facingDown = QPoint(listener.x, listener.y) + View::getRotatePoint(0, -55, 0);
  const QPoint facingLeft = QPoint(listener.x, listener.y) + View::getRotatePoint(0, -55, 90);
  ASSERT_TRUE(near(shot(), facingDown, qRgb(64, 19, 84)));
  editEffect(22, 90);
  const QImage turned = shot();
  EXPECT_TRUE(near(turned, facingLeft, qRgb(64, 19, 84)));
  EXPECT_FALSE(near(turned, facingDown, qRgb(64, 19, 84)));
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// A segment's distance label shows only while one of its ends is selected.
TEST_F(ViewPictureParts, LabelsOnlyForSelectedEnds) {
  showView();
  view->repaint();
  const GeoPoint handle = model().trajectoryHandle[0];
  const GeoPoint c = roomgeo::lengthLabelCentre(model(), View::ViewStart, View::ViewKey1, handle,
                                                View::ViewKey2);
  const QRect box(c.x - 12, c.y - 5, 25, 11);
  const auto yellow = [&](const QImage& image) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) n += image.pixel(x, y) == kGuideYellow;
    return n;
  };
  EXPECT_EQ(yellow(shot()), 0) << "nothing selected";
  view->model().setSelected(View::ViewStart, true);
  const QImage labelled = shot();
  EXPECT_GT(yellow(labelled), 0) << "its start selected";

  // The label reads the distance of start (63, 96) from key 1 (34, 46) in the room's units, in
  // the view's font: its yellow pixels are the ones of that text written into the same box.
  const int len = roomgeo::roomDistance(model().scale, {63, 96}, {34, 46});
  QImage written(labelled.size(), QImage::Format_RGB32);
  written.fill(Qt::black);
  {
    QPainter p(&written);
    p.setFont(view->font());
    p.setPen(kGuideYellow);
    p.drawText(box, Qt::AlignCenter, QString::asprintf("%d.%02d", len / 100, len % 100));
  }
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      ASSERT_EQ(labelled.pixel(x, y) == kGuideYellow, written.pixel(x, y) == kGuideYellow)
          << x << "," << y;
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// Whether a cell of a strip is what the picture shows at topLeft: drawing it there again
// changes nothing.
bool shows(const QImage& picture, const QPixmap& strip, int cell, int row, QPoint topLeft) {
  QImage again = picture.copy();
  QPainter p(&again);
  p.drawPixmap(topLeft.x(), topLeft.y(), strip, 0, row * cell, cell, cell);
  p.end();
  const QRect r(topLeft, QSize(cell, cell));
  return again.copy(r) == picture.copy(r);
}

// The pictures' rows: a hovered room corner's second row on the corner, a pressed one's first;
// a point under the band its marked row.
TEST_F(ViewPictureParts, WhichRowOfEachPicture) {
  sceneEffect(34, 1);
  showView();
  hover({250, 250});
  const PositionViewPixmaps& px = view->pixmaps();
  const QPoint corner(301 - 4, 301 - 4);
  EXPECT_TRUE(shows(shot(), px.roomHandle, 9, 1, corner)) << "hovered";
  press({301, 301});
  EXPECT_TRUE(shows(shot(), px.roomHandle, 9, 0, corner)) << "pressed";
  EXPECT_FALSE(shows(shot(), px.roomHandle, 9, 1, corner));
  release({301, 301});
  form.reset();

  sceneEffect(34, 0);
  showView();
  hover({250, 250});
  view->repaint();

  const GeoPoint key2 = pixel(View::ViewKey2);
  press({key2.x + 15, key2.y + 15});
  dragTo({key2.x + 11, key2.y + 11});
  dragTo({key2.x, key2.y});
  ASSERT_TRUE(model().candidate[View::ViewKey2]);
  EXPECT_TRUE(shows(shot(), view->pixmaps().sourceKeys[2], 19, 0, {key2.x - 9, key2.y - 9})) << "marked";
  release({key2.x, key2.y});
}

// A head held at the wall, its ghost hovered: the head in its fifth row while the pointer stays
// over the view, in its fourth once the pointer has left it.
TEST_F(ViewPictureParts, TheGhostsHoverEndsWithTheExit) {
  sceneEffect(25, 0);
  sceneEffect(17, 126);
  showView();
  const GeoPoint stored = model().storedPixel(View::ViewSource);
  const GeoPoint drawn = pixel(View::ViewSource);
  ASSERT_NE(stored, drawn);
  hover(stored);
  ASSERT_TRUE(model().ghostHover[View::ViewSource]);
  const QPixmap& source = view->pixmaps().source;
  const QPoint cell(drawn.x - 9, drawn.y - 9);
  EXPECT_TRUE(shows(shot(), source, 19, 4, cell)) << "over the ghost";
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(view, &leave);
  const QImage out = shot();
  EXPECT_TRUE(shows(out, source, 19, 3, cell)) << "the pointer elsewhere";
  EXPECT_FALSE(shows(out, source, 19, 4, cell));
}

// A smooth segment between two close points bulges away from the far third point: its curve
// runs on to the end point, beyond the end point's picture.
TEST_F(ViewPictureParts, ASplineReachesItsEnd) {
  sceneEffect(39, 1);
  sceneEffect(35, 2);
  sceneEffect(45, pack(40, 60));
  sceneEffect(46, pack(40, 68));
  sceneEffect(47, pack(126, 63));
  showView();
  const QImage out = shot();
  const std::vector<roomgeo::TrajectorySegment> segments = roomgeo::trajectorySegments(model());
  ASSERT_FALSE(segments.empty());
  const roomgeo::TrajectorySegment& s = segments.front();
  ASSERT_TRUE(s.curved);
  ASSERT_EQ(s.from, View::ViewStart);
  const GeoPoint end = pixel(s.to);
  const roomgeo::SplineSegment spline =
      roomgeo::splineSegment(pixel(s.from), end, pixel(s.prev), pixel(s.next));
  const GeoPoint last = spline.points.back();
  ASSERT_GT(roomgeo::pixelDistance(last, end), 20) << "the last piece leaves the end's picture";
  const QPoint between((last.x + end.x) / 2, (last.y + end.y) / 2);
  EXPECT_TRUE(near(out, between, qRgb(150, 176, 253)));
}

// The trajectory's handles with the pointer over the view: each one's second row; while one is
// dragged, that one alone in its first row; a handle outside the field not at all (start and
// key 1 along the front wall, key 2 at the back: the front segment's handle above the field).
TEST_F(ViewPictureParts, TheTrajectoryHandles) {
  showView();
  hover({250, 250});
  view->repaint();
  // A copy: the view goes with the first form, and the strip is read again for the second.
  const QPixmap strip = view->pixmaps().trajectoryHandle;
  ASSERT_EQ(model().handleCount, 2);
  const GeoPoint first = model().trajectoryHandle[0], second = model().trajectoryHandle[1];
  const auto shownAt = [&](const QImage& picture, GeoPoint h, int row) {
    return shows(picture, strip, 9, row, {h.x - 4, h.y - 4});
  };
  QImage out = shot();
  EXPECT_TRUE(shownAt(out, first, 1));
  EXPECT_TRUE(shownAt(out, second, 1));
  press(first);
  ASSERT_EQ(model().activeObject, View::ViewTrajectoryHandle);
  out = shot();
  EXPECT_TRUE(shownAt(out, first, 0)) << "the dragged handle";
  EXPECT_FALSE(shownAt(out, first, 1));
  EXPECT_FALSE(shownAt(out, second, 1)) << "the other handle is not drawn during the drag";
  EXPECT_FALSE(shownAt(out, second, 0));
  release(first);
  form.reset();

  sceneEffect(39, 1);
  sceneEffect(35, 2);
  sceneEffect(45, pack(0, 126));
  sceneEffect(46, pack(126, 126));
  sceneEffect(47, pack(63, 0));
  showView();
  hover({250, 250});
  view->repaint();
  const GeoPoint outside = model().trajectoryHandle[0];
  ASSERT_FALSE(model().fieldRect.contains(outside)) << outside.x << "," << outside.y;
  EXPECT_FALSE(shownAt(shot(), outside, 1));
  EXPECT_TRUE(shownAt(shot(), model().trajectoryHandle[1], 1));
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// In the largest room the loudspeakers are dots of three pixels across.
TEST_F(ViewPictureParts, SpeakerDotsInTheLargestRoom) {
  sceneEffect(22, 0);
  sceneEffect(34, 1);
  sceneEffect(24, 260);
  showView();
  const QImage out = shot();
  int dot = 0;
  for (int y = 180; y <= 192; ++y)
    for (int x = 155; x <= 167; ++x) dot += out.pixel(x, y) == qRgb(64, 19, 84);
  EXPECT_EQ(dot, 5) << "the front loudspeaker's round dot, three pixels across";
}

}  // namespace
}  // namespace roomtest
