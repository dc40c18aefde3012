// The position view bound to a live memory API: what it mirrors, how its moves write, its copy,
// and the automatic direction while no console turns the heads.
#include "room_fixture.h"

#include "position_view.h"

#include <memapi/module_utilities.h>
#include <memapi/param_info.h>

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QPixmap>

namespace roomtest {
namespace {

using View = CRoomERPositionView;

class PositionView : public RoomFixture {
 protected:
  // A view bound to the unit, as the window command binds the editor's form.
  View& boundView() {
    view = std::make_unique<View>(nullptr, "RoomERPositionView");
    bind(view.get());
    return *view;
  }
  // Presses the given points as a drag of point `active` (its displayed position) would.
  void press(View& v, roomgeo::ViewObject active, std::initializer_list<int> points) {
    for (int p : points) v.model().setSelected(p, true);
    v.model().activeObject = active;
    v.setGuidePoint(View::ViewNone);
    v.setStartPoint(View::ViewNone);
  }

  std::unique_ptr<View> view;
};

TEST_F(PositionView, BindsToTheUnitAndMirrorsItsParameters) {
  View& v = boundView();
  EXPECT_TRUE(v.memAPIReady());
  EXPECT_EQ(v.channel(), kUnit);
  EXPECT_EQ(v.keptNotifiers().size(), View::kKeptNotifiers);
  const roomgeo::RoomPositionModel& m = v.model();
  ASSERT_TRUE(m.valuesValid);
  EXPECT_EQ(m.posY[View::ViewStart], 96);
  EXPECT_EQ(m.key1Time, 10);

  // A change from another window or the console reaches the view through its notifiers.
  editEffect(25, 40);
  EXPECT_EQ(m.roomRect, (roomgeo::GeoRect{91, 21, 140, 281}));
  editEffect(20, 126);
  EXPECT_EQ(m.posX[View::ViewListener], 91);
  editorStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 3);
  EXPECT_EQ(m.surroundMode, 3);
  editEffect(38, 10);
  EXPECT_FALSE(m.visible[View::ViewKey2]) << "key 2 at key 1's time";

  // A selected point moved from outside gets its drag start anew.
  v.model().setSelected(View::ViewKey1, true);
  v.setStartPoint(View::ViewNone);
  editEffect(46, 50 * 127 + 50);
  EXPECT_EQ(m.startX[View::ViewKey1], 50);
}

TEST_F(PositionView, WithoutAMemoryAPINothingMoves) {
  View v;
  v.model().setSelected(View::ViewSource, true);
  EXPECT_FALSE(v.moveObjectSimple(5, 5));
  EXPECT_FALSE(v.moveObjectGuideCircle(10));
  EXPECT_FALSE(v.moveObjectGuideLine(0.5f));
  EXPECT_FALSE(v.dragArrow());
  v.valueChange(true);
  EXPECT_FALSE(v.model().valuesValid);
}

// A listener stored at X 126 in a deep room is drawn at 91; dragged from there one unit to the
// right it is written at 92 (only its X changes) and still drawn at 91; from then on the drag
// goes by its stored position.
TEST_F(PositionView, ASimpleMoveWritesTheChangedCoordinatesOnly) {
  sceneEffect(25, 40);
  sceneEffect(20, 126);
  View& v = boundView();
  press(v, View::ViewListener, {View::ViewListener});
  ASSERT_EQ(v.model().startX[View::ViewListener], 91);
  EXPECT_TRUE(v.moveObjectSimple(1, 0));
  EXPECT_EQ(effectValue(20), 92);
  EXPECT_EQ(effectValue(21), 63);
  EXPECT_EQ(v.model().posX[View::ViewListener], 91);
  EXPECT_EQ(v.model().rawX[View::ViewListener], 92);
  EXPECT_EQ(v.model().activeObject, View::ViewListenerRaw);
  EXPECT_TRUE(v.updatesEnabled());
  EXPECT_FALSE(v.moveObjectSimple(1, 0)) << "stored already: nothing to write";
}

// The trajectory points are written packed; a circle move writes every moving point.
TEST_F(PositionView, MovesWriteTrajectoryPointsPacked) {
  View& v = boundView();
  press(v, View::ViewKey1, {View::ViewStart, View::ViewKey1});
  ASSERT_EQ(v.model().guideCentre.X, 63) << "the listener at the centre";
  EXPECT_TRUE(v.moveObjectSimple(2, -1));
  EXPECT_EQ(effectValue(45), 65 * 127 + 95);
  EXPECT_EQ(effectValue(46), 36 * 127 + 45);
  EXPECT_EQ(v.model().posX[View::ViewKey1], 36);

  // Start, now at (65, 95), turned 90 degrees about the listener at (63, 63) goes to (95, 61).
  press(v, View::ViewStart, {});
  v.model().setSelected(View::ViewKey1, false);
  v.setGuidePoint(View::ViewNone);
  v.setStartPoint(View::ViewNone);
  EXPECT_TRUE(v.moveObjectGuideCircle(90));
  EXPECT_EQ(effectValue(45), 95 * 127 + 61);
  EXPECT_EQ(v.model().angleNow - v.model().angleStart, 90);
  // Two points and a negative ratio: both at the centre.
  press(v, View::ViewStart, {View::ViewKey2});
  EXPECT_TRUE(v.moveObjectGuideLine(-1.0f));
  EXPECT_EQ(effectValue(45), 63 * 127 + 63);
  EXPECT_EQ(effectValue(47), 63 * 127 + 63);
}

// A copy request writes eleven records: positions and directions of source, listener and start,
// the aspect and the three trajectory positions. A paste request changes nothing.
TEST_F(PositionView, CopyWritesElevenRecordsAndPasteChangesNothing) {
  View& v = boundView();
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  QDataStream out(&buffer);
  v.copyParameters(out, 0);
  buffer.seek(0);
  QDataStream in(&buffer);
  const int params[] = {16, 17, 18, 20, 21, 22, 25, 33, 45, 46, 47};
  for (int param : params) {
    TParamInfoReader record(&in);
    ASSERT_TRUE(record.valid()) << "record of parameter " << param;
    EXPECT_EQ(record.param, param);
    EXPECT_EQ(record.channel, kUnit);
    EXPECT_EQ(record.value, effectValue(param)) << "parameter " << param;
  }
  EXPECT_TRUE(in.atEnd());

  editEffect(16, 10);
  buffer.seek(0);
  const qint64 size = buffer.size();
  v.pasteParameters(in, 0);
  EXPECT_EQ(effectValue(16), 10);
  EXPECT_EQ(buffer.pos(), 0) << "nothing written into the stream";
  EXPECT_EQ(buffer.size(), size);
}

// The arrow looks at the pointer; just right of straight below it is direction 0, not 360.
TEST_F(PositionView, DraggingAnArrowWritesTheDirection) {
  sceneEffect(19, 1);  // a directional source shows its arrow
  View& v = boundView();
  v.model().activeObject = View::ViewSourceArrow;
  v.model().pointerPos = {161, 60};
  EXPECT_FALSE(v.dragArrow()) << "straight above: already facing the front";
  v.model().pointerPos = {60, 161};
  EXPECT_TRUE(v.dragArrow());
  EXPECT_EQ(effectValue(18), 90);
  v.model().pointerPos = {162, 300};
  EXPECT_TRUE(v.dragArrow());
  EXPECT_EQ(effectValue(18), 0);
  EXPECT_EQ(v.model().sourceDeg, 0);
  v.model().activeObject = View::ViewStartArrow;
  v.model().pointerPos = {v.model().pixX[View::ViewStart] - 50, v.model().pixY[View::ViewStart]};
  EXPECT_TRUE(v.dragArrow());
  EXPECT_EQ(effectValue(33), 90);
  EXPECT_FALSE(v.dragArrow()) << "the start faces the pointer already";
}

// Offline a source in forward mode facing the front, moved from (63, 63) to (73, 63), turns
// towards its travel: the view writes 202 to its direction.
TEST_F(PositionView, OfflineTheViewTurnsAHeadInForwardMode) {
  sceneEffect(28, 1);
  api->setOnline(false);
  View& v = boundView();
  editEffect(16, 73);
  EXPECT_EQ(effectValue(18), 202);
  EXPECT_EQ(v.model().sourceDeg, 202);
  // The listener in manual mode is not turned.
  editEffect(20, 80);
  EXPECT_EQ(effectValue(22), 180);
  // A move of the view's own turns it too, from the positions it remembers.
  press(v, View::ViewSource, {View::ViewSource});
  EXPECT_TRUE(v.moveObjectSimple(0, 10));
  EXPECT_EQ(effectValue(18), 207) << "from (63, 63) to (73, 73): 5 degrees towards the travel";
  // The listener in forward mode, moved on from (80, 63) to (90, 63): from its oldest position
  // (63, 63) it travelled right, facing the front: a quarter of the right angle, to 202.
  editEffect(29, 1);
  editEffect(20, 90);
  EXPECT_EQ(effectValue(22), 202);
  EXPECT_EQ(effectValue(18), 207) << "the source's direction untouched";
}

// While an arrow is dragged, its object moved from outside turns it to look at the pointer
// from the new place.
TEST_F(PositionView, ADraggedArrowFollowsItsMovedObject) {
  sceneEffect(19, 1);
  View& v = boundView();
  v.model().activeObject = View::ViewSourceArrow;
  v.model().pointerPos = {161, 60};
  ASSERT_FALSE(v.dragArrow()) << "straight above: facing the front already";
  editEffect(16, 20);
  const roomgeo::GeoPoint moved{roomgeo::unitToPixelX(20), 161};
  ASSERT_EQ((roomgeo::GeoPoint{v.model().pixX[0], v.model().pixY[0]}), moved);
  const int direction = roomgeo::arrowDirection(moved, {161, 60});
  ASSERT_NE(direction, 180);
  EXPECT_EQ(effectValue(18), direction);
}

// The mask hides every pixel of the key colour, read at (x, y), or black when (x, y) lies
// outside the picture.
TEST(CreateMask, HidesTheKeyColour) {
  QImage image(4, 2, QImage::Format_ARGB32);
  image.fill(qRgb(200, 10, 10));
  image.setPixel(0, 0, qRgb(255, 0, 255));
  image.setPixel(3, 1, qRgb(255, 0, 255));
  image.setPixel(1, 1, qRgb(0, 0, 0));
  const auto shown = [&](int x, int y) {
    QPixmap masked = QPixmap::fromImage(image);
    masked.setMask(View::createMask(masked, x, y));
    const QImage out = masked.toImage();
    QString bits;
    for (int row = 0; row < out.height(); ++row)
      for (int col = 0; col < out.width(); ++col) bits += qAlpha(out.pixel(col, row)) ? '1' : '0';
    return bits;
  };
  EXPECT_EQ(shown(0, 0), QStringLiteral("01111110"));
  EXPECT_EQ(shown(9, 9), QStringLiteral("11111011")) << "outside: black is the key";
  EXPECT_TRUE(View::createMask(QPixmap(), 0, 0).isNull());
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// The view's pictures: the band's stipple a checkerboard, the handles' key colour read from
// their second row, each trajectory point's picture its own.
TEST(PositionViewPixmaps, StippleHandlesAndKeys) {
  CRoomERPositionView v;
  const PositionViewPixmaps& px = v.pixmaps();
  const QImage stipple = px.stipple.toImage();
  ASSERT_EQ(stipple.size(), QSize(281, 281));
  EXPECT_NE(qAlpha(stipple.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(stipple.pixel(1, 0)), 0);
  EXPECT_EQ(qAlpha(stipple.pixel(0, 1)), 0);
  EXPECT_NE(qAlpha(stipple.pixel(1, 1)), 0);
  for (const QPixmap* handle : {&px.roomHandle, &px.trajectoryHandle}) {
    ASSERT_FALSE(handle->isNull());
    EXPECT_EQ(qAlpha(handle->toImage().pixel(0, PositionViewPixmaps::kHandleSize)), 0);
  }
  const QString prefix = QStringLiteral("images/");
  const char* modes[] = {"rmer_idc_sft.png", "rmer_idc_cmd.png", "rmer_idc_opt.png"};
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(px.modes[i].toImage(),
              NS_Utilities::loadPixmap(QLatin1String(modes[i]), &prefix).toImage())
        << modes[i];
  EXPECT_EQ(px.addCursor.hotSpot(), QPoint(0, 0));
  // The add pointer shows the arrow of its picture at 32 x 32, the top left 17 x 17 pixels and
  // nothing else: every pixel of the arrow not in the key colour of (16, 0), up to its last row.
  const QImage arrow = NS_Utilities::loadPixmap(QStringLiteral("rmer_cur_arw_sft.png"), &prefix)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32)
                           .scaled(32, 32);
  const QImage pointer = px.addCursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(pointer.size(), QSize(32, 32));
  const QRgb key = arrow.pixel(16, 0);
  int lastRow = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool shown = x <= 16 && y <= 16 && arrow.pixel(x, y) != key;
      EXPECT_EQ(qAlpha(pointer.pixel(x, y)) != 0, shown) << x << "," << y;
      if (shown && y == 16) ++lastRow;
    }
  EXPECT_GT(lastRow, 0) << "the arrow reaches its last row";
  for (size_t k = 0; k < 3; ++k) {
    ASSERT_FALSE(px.sourceKeys[k].isNull());
    ASSERT_FALSE(px.listenerKeys[k].isNull());
    EXPECT_NE(px.sourceKeys[k].toImage(), px.listenerKeys[k].toImage()) << k;
  }
}

}  // namespace
}  // namespace roomtest
