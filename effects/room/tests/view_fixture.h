// The position view as the room editor shows it: a child of a form of the view's size over the
// editor's background picture, bound to the unit with the real memory API (whose event filter it
// carries), shown offscreen. Pointer positions in the tests are the view's own (the event
// position - (1, 3)); the drivers send real events to the view.
#pragma once

#include "room_fixture.h"

#include "position_view.h"

#include <memapi/module_utilities.h>

#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <vector>

namespace roomtest {

using View = CRoomERPositionView;
using roomgeo::GeoPoint;

// A trajectory position as its parameter holds it.
constexpr int pack(int x, int y) { return x * 127 + y; }

class ViewFixture : public RoomFixture {
 protected:
  void TearDown() override {
    form.reset();
    RoomFixture::TearDown();
  }

  // The form with its background frame and the view, bound to the unit and shown.
  View& showView() {
    form = std::make_unique<QWidget>();
    form->resize(View::kWidth, View::kHeight);
    // The editor's font: the dot font, which the window command shows at 10 points.
    form->setFont(QFont(QStringLiteral("Meridane Dot Font 1"), 10));
    auto* background = new QFrame(form.get());
    background->setGeometry(0, 0, View::kWidth, View::kHeight);
    const QString prefix = QStringLiteral("images/");
    QPalette palette = background->palette();
    palette.setBrush(QPalette::Window,
                     QBrush(NS_Utilities::loadPixmap(QStringLiteral("rmer_bak_all.png"), &prefix)));
    background->setPalette(palette);
    background->setAutoFillBackground(true);
    view = new View(form.get(), "RoomERPositionView");
    view->setGeometry(0, 0, View::kWidth, View::kHeight);
    bind(form.get());
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return *view;
  }

  static QPoint eventPos(GeoPoint pointer) { return {pointer.x + 1, pointer.y + 3}; }
  void mouse(QEvent::Type type, GeoPoint pointer, Qt::MouseButton button, Qt::MouseButtons held,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPoint pos = eventPos(pointer);
    QMouseEvent e(type, QPointF(pos), QPointF(view->mapToGlobal(pos)), button, held, mods);
    QApplication::sendEvent(view, &e);
  }
  // The pointer over the view without a button.
  void hover(GeoPoint pointer, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    mouse(QEvent::MouseMove, pointer, Qt::NoButton, Qt::NoButton, mods);
  }
  void press(GeoPoint pointer, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mousePress(view, Qt::LeftButton, mods, eventPos(pointer));
  }
  void dragTo(GeoPoint pointer, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseEvent(QTest::MouseMove, view, Qt::NoButton, mods, eventPos(pointer));
  }
  void release(GeoPoint pointer, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseRelease(view, Qt::LeftButton, mods, eventPos(pointer));
  }
  // A press at from, moves in steps of at most 4 pixels to to, and the release there.
  void drag(GeoPoint from, GeoPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    press(from, mods);
    GeoPoint at = from;
    while (at != to) {
      const auto step = [](int a, int b) { return a + std::clamp(b - a, -4, 4); };
      at = {step(at.x, to.x), step(at.y, to.y)};
      dragTo(at, mods);
    }
    release(to, mods);
  }
  void click(GeoPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    press(at, mods);
    release(at, mods);
  }
  // The selected points, in point order.
  std::vector<int> selection() const {
    std::vector<int> out;
    for (int p = 0; p < roomgeo::kPointCount; ++p)
      if (model().selected[static_cast<size_t>(p)]) out.push_back(p);
    return out;
  }
  void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyPress(view, static_cast<Qt::Key>(k), mods);
    QTest::keyRelease(view, static_cast<Qt::Key>(k), mods);
  }

  // The view's picture, drawn over the form's window colour.
  QImage shot() const { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Every fade run to its end.
  void settleFades() {
    ASSERT_TRUE(runUntil([&] { return !view->interaction().drawTimerRunning; }));
  }

  const roomgeo::RoomPositionModel& model() const { return view->model(); }
  GeoPoint pixel(int point) const {
    return {model().pixX[static_cast<size_t>(point)], model().pixY[static_cast<size_t>(point)]};
  }

  std::unique_ptr<QWidget> form;
  View* view = nullptr;  // owned by the form
};

}  // namespace roomtest
