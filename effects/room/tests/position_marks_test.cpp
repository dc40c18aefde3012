// The module's mark store, the view's mark operations and the mark buttons.
#include "room_fixture.h"

#include "mark_button.h"
#include "position_mark.h"
#include "position_view.h"

#include <memapi/module_utilities.h>

#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace roomtest {
namespace {

class PositionMarks : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    for (int m = 0; m < roomgeo::kMarkCount; ++m) m_positionMark.clearMark(m);
  }
};

TEST_F(PositionMarks, TheStoreHoldsFivePointsPerMark) {
  QSignalSpy changed(&m_positionMark, &CRoomERPositionMark::markChanged);
  for (int k = 0; k < 6; ++k) m_positionMark.setMark(3, 10 * k, 100 - k);
  EXPECT_EQ(changed.count(), 6) << "every call emits";
  EXPECT_EQ(m_positionMark.getMarkCount(3), 5) << "a sixth point is ignored";
  EXPECT_EQ(m_positionMark.getMarkLR(3, 4), 40);
  EXPECT_EQ(m_positionMark.getMarkFR(3, 4), 96);
  // Only the points the mark holds are answered.
  EXPECT_EQ(m_positionMark.getMarkLR(3, 5), -1);
  EXPECT_EQ(m_positionMark.getMarkFR(3, -1), -1);
  m_positionMark.clearMark(3);
  EXPECT_EQ(m_positionMark.getMarkCount(3), 0);
  EXPECT_EQ(m_positionMark.getMarkLR(3, 0), -1) << "a point of the emptied mark";
}

// Mark numbers outside 0 .. 9 change nothing, but the signal still carries them.
TEST_F(PositionMarks, BadMarkNumbersAreIgnoredButStillSignalled) {
  QSignalSpy changed(&m_positionMark, &CRoomERPositionMark::markChanged);
  for (int m : {-1, 10}) {
    m_positionMark.setMark(m, 1, 2);
    m_positionMark.clearMark(m);
    EXPECT_EQ(m_positionMark.getMarkCount(m), 0);
    EXPECT_EQ(m_positionMark.getMarkLR(m, 0), -1);
    EXPECT_EQ(m_positionMark.getMarkFR(m, 0), -1);
  }
  ASSERT_EQ(changed.count(), 4);
  EXPECT_EQ(changed[0][0].toInt(), -1);
  EXPECT_EQ(changed[3][0].toInt(), 10);
  for (int m = 0; m < roomgeo::kMarkCount; ++m) EXPECT_EQ(m_positionMark.getMarkCount(m), 0);
}

// Storing takes the selected points in point order, the heads by their stored positions; every
// open view hears of it. An empty selection empties the mark.
TEST_F(PositionMarks, AViewStoresItsSelection) {
  sceneEffect(25, 40);
  sceneEffect(20, 126);
  CRoomERPositionView view, other;
  bind(&view);
  QSignalSpy heard(&other, &CRoomERPositionView::markChanged);
  view.model().setSelected(CRoomERPositionView::ViewKey2, true);
  view.model().setSelected(CRoomERPositionView::ViewListener, true);
  view.setMark(2);
  ASSERT_EQ(view.getMarkCount(2), 2);
  EXPECT_EQ(view.getMarkLR(2, 0), 126) << "the listener first, as stored";
  EXPECT_EQ(view.getMarkFR(2, 0), 63);
  EXPECT_EQ(view.getMarkLR(2, 1), 92);
  EXPECT_EQ(view.getMarkFR(2, 1), 46);
  ASSERT_EQ(heard.count(), 3) << "emptied, then one point at a time";
  EXPECT_EQ(heard[2][0].toInt(), 2);

  view.model().setSelected(CRoomERPositionView::ViewKey2, false);
  view.model().setSelected(CRoomERPositionView::ViewListener, false);
  view.setMark(2);
  EXPECT_EQ(view.getMarkCount(2), 0);
}

// Off, lit, or lit and highlighted.
TEST_F(PositionMarks, TheViewsMarkStates) {
  CRoomERPositionView view;
  const auto state = [&](int m) {
    return std::pair{view.isMarkLit(m), view.isMarkHighlighted(m)};
  };
  view.lightsOnMark(4);
  EXPECT_EQ(state(4), std::pair(true, false));
  view.highlightMark(4);
  EXPECT_EQ(state(4), std::pair(true, true));
  view.lightsOnMark(4);
  EXPECT_EQ(state(4), std::pair(true, false)) << "a highlighted mark back to lit";
  view.highlightMark(4);
  view.lightsOffMark(4);
  EXPECT_EQ(state(4), std::pair(false, false));
  for (int m : {-1, 10}) {
    view.highlightMark(m);
    EXPECT_EQ(state(m), std::pair(false, false));
  }
  for (int m = 0; m < roomgeo::kMarkCount; ++m) EXPECT_EQ(state(m), std::pair(false, false));
}

QPixmap markImage(int n) {
  const QString prefix = QStringLiteral("images/");
  const QString name =
      n == 10 ? QStringLiteral("rmer_psw_mkx.png") : QStringLiteral("rmer_psw_mk%1.png").arg(n);
  return NS_Utilities::loadPixmap(name, &prefix);
}

struct FrameCase {
  bool blink, light, on, pressed;
  int frame;
};

// The frame: lit when blinking with the light on, or not blinking and on; pressed while held.
TEST_F(PositionMarks, TheButtonsFrame) {
  const FrameCase cases[] = {
      {false, false, false, false, 0}, {false, false, true, false, 2},
      {false, false, true, true, 1},   {false, false, false, true, 3},
      {true, true, false, false, 2},   {true, false, true, false, 0},
      {true, true, false, true, 1},    {false, true, false, false, 0},
  };
  for (const FrameCase& c : cases) {
    CPositionMarkButton button;
    button.resize(25, 25);
    button.setOn(c.on);
    button.setBlink(c.blink);
    button.setLight(c.light);
    if (c.pressed) QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(button.subImageIndex(), c.frame)
        << c.blink << c.light << c.on << c.pressed;
    if (c.pressed) QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(12, 12));
  }
}

QImage faceOf(CPositionMarkButton& button) {
  QImage face(25, 25, QImage::Format_ARGB32);
  face.fill(Qt::black);
  QPainter p(&face);
  button.drawButton(&p);
  return face;
}

// Left front at (4, 4), right rear at (18, 18), the centre at (11, 11), one pixel lower while
// pressed; a sixth point is not shown, an empty button shows none.
TEST_F(PositionMarks, TheButtonShowsItsPointsAsDots) {
  CPositionMarkButton button;
  button.resize(25, 25);
  button.setImage(markImage(1));
  ASSERT_EQ(button.image().height(), 100) << "four frames of 25 x 25";
  const QImage blank = faceOf(button);
  for (auto [lr, fr] : {std::pair{0, 126}, {126, 0}, {63, 63}, {0, 0}, {126, 126}})
    button.setMark(lr, fr);
  button.setMark(100, 100);
  EXPECT_EQ(button.pointCount(), 5);
  const QRgb white = qRgb(255, 255, 255);
  QImage face = faceOf(button);
  for (QPoint dot : {QPoint(4, 4), QPoint(18, 18), QPoint(11, 11), QPoint(4, 18), QPoint(18, 4)})
    EXPECT_EQ(face.pixel(dot), white) << dot.x() << ", " << dot.y();
  int changed = 0;
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 25; ++x) changed += face.pixel(x, y) != blank.pixel(x, y);
  EXPECT_EQ(changed, 5) << "one pixel per point, the sixth not shown";

  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(12, 12));
  face = faceOf(button);
  EXPECT_EQ(face.pixel(4, 5), white);
  EXPECT_EQ(face.pixel(18, 19), white);
  EXPECT_EQ(face.pixel(11, 12), white);
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(12, 12));
  ASSERT_TRUE(button.isOn()) << "the click switched it on";
  // The press shows until the click delay after the release has passed.
  EXPECT_TRUE(button.pressed());
  QTRY_VERIFY(!button.pressed());
  button.setOn(false);

  button.clearMark();
  EXPECT_EQ(faceOf(button), blank);
  // On, the third frame of the strip.
  button.setOn(true);
  const QImage lit = button.image().toImage().convertToFormat(QImage::Format_ARGB32).copy(0, 50, 25, 25);
  EXPECT_EQ(faceOf(button).convertToFormat(QImage::Format_ARGB32), lit);
}

TEST_F(PositionMarks, TheButtonReportsThePointersEntryAndExitOnce) {
  CPositionMarkButton button;
  QSignalSpy entered(&button, &CPositionMarkButton::mouseEntered);
  QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&button, &enter);
  QCoreApplication::sendEvent(&button, &enter);
  EXPECT_TRUE(button.isMouseOver());
  QCoreApplication::sendEvent(&button, &leave);
  QCoreApplication::sendEvent(&button, &leave);
  ASSERT_EQ(entered.count(), 2);
  EXPECT_TRUE(entered[0][0].toBool());
  EXPECT_FALSE(entered[1][0].toBool());
}

// A picture of the ten buttons in their four frames, with a few marks, to be looked at.
TEST_F(PositionMarks, PictureOfTheButtons) {
  QImage sheet(10 * 27 + 2, 4 * 27 + 2, QImage::Format_ARGB32);
  sheet.fill(QColor(58, 66, 84));
  QPainter p(&sheet);
  for (int n = 1; n <= 10; ++n) {
    for (int frame = 0; frame < 4; ++frame) {
      CPositionMarkButton button;
      button.resize(25, 25);
      button.setImage(markImage(n));
      ASSERT_FALSE(button.image().isNull()) << "mark key " << n;
      for (int k = 0; k < n % 6; ++k) button.setMark(20 * k + 10, 120 - 25 * k);
      button.setOn(frame == 1 || frame == 2);
      if (frame == 1 || frame == 3) QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(9, 9));
      ASSERT_EQ(button.subImageIndex(), frame);
      p.save();
      p.translate(2 + 27 * (n - 1), 2 + 27 * frame);
      button.drawButton(&p);
      p.restore();
      if (frame == 1 || frame == 3) QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(9, 9));
    }
  }
  p.end();
  QDir().mkpath(QStringLiteral(ROOM_PICTURES_DIR));
  const QString path = QStringLiteral(ROOM_PICTURES_DIR "/mark_buttons.png");
  ASSERT_TRUE(sheet.scaled(sheet.size() * 3).save(path));
}

}  // namespace
}  // namespace roomtest

namespace roomtest {
namespace {

// A picture with less than a row per frame draws nothing, dots included.
TEST_F(PositionMarks, AButtonWithoutFramesDrawsNothing) {
  CPositionMarkButton button;
  button.resize(25, 25);
  QPixmap thin(25, 3);
  thin.fill(Qt::red);
  button.setImage(thin);
  button.setMark(63, 63);
  QImage face(25, 25, QImage::Format_ARGB32);
  face.fill(Qt::black);
  QPainter p(&face);
  button.drawButton(&p);
  p.end();
  QImage black(25, 25, QImage::Format_ARGB32);
  black.fill(Qt::black);
  EXPECT_EQ(face, black);
}

// Mark 10 does not exist: storing into it leaves mark 0 and its count alone.
TEST_F(PositionMarks, MarkTenTouchesNoOtherMark) {
  m_positionMark.setMark(0, 5, 6);
  m_positionMark.setMark(10, 1, 2);
  EXPECT_EQ(m_positionMark.getMarkCount(10), 0);
  EXPECT_EQ(m_positionMark.getMarkCount(0), 1);
  EXPECT_EQ(m_positionMark.getMarkLR(0, 0), 5);
  EXPECT_EQ(m_positionMark.getMarkFR(0, 0), 6);
}

}  // namespace
}  // namespace roomtest
