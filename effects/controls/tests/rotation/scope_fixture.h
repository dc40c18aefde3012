// The field scope on a panel of the editor's background over a live model, driven by real pointer
// and key events, its guide animations on a manual clock.
#pragma once

#include "rotation_fixture.h"

#include <effectcontrols/control_clock.h>
#include <effectcontrols/frot_field_scope.h>

#include <QImage>
#include <QKeyEvent>

#include <memory>

namespace rotationtest {

class ScopeFixture : public RotationFixture {
 protected:
  void SetUp() override {
    RotationFixture::SetUp();
    window = panel(QSize(400, 400));
    scope = new CFrotFieldScope(window.get(), "fieldScope");
    scope->setGeometry(0, 0, 317, 318);
    scope->setAnimationClock(&clock);
    bind(window.get());
    window->show();
    runPosted();
    scope->repaint();  // the handles' places
  }
  void TearDown() override {
    window.reset();
    RotationFixture::TearDown();
  }

  // The event position whose pointer point is p.
  static QPoint at(QPoint p) { return p + QPoint(1, 3); }
  QPoint handleCentre(int h) const {
    return scope->handlePosition(h) + CFrotFieldScope::HandleCenter;
  }
  void moveTo(QPoint p, Qt::MouseButtons buttons = Qt::NoButton) {
    controltest::move(scope, at(p), buttons);
    scope->repaint();
  }
  void pressAt(QPoint p) { controltest::press(scope, at(p)); }
  void releaseAt(QPoint p) { controltest::release(scope, at(p)); }
  // Hover handle h, press it, move the pointer by delta, release; the writes settle.
  void dragHandle(int h, QPoint delta) {
    const QPoint from = handleCentre(h);
    moveTo(from);
    ASSERT_TRUE(scope->hovered(h)) << h;
    pressAt(from);
    moveTo(from + delta, Qt::LeftButton);
    releaseAt(from + delta);
    settle();
  }
  void key(int k) {
    QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(scope, &event);
  }
  // Lets every guide animation run out and paints the still picture.
  void endAnimations() {
    clock.advance(CFrotFieldScope::kGuideAnimationMs + 1);
    scope->repaint();
    scope->repaint();
  }
  QImage picture() const { return scope->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  effectcontrols::CManualControlClock clock;
  std::unique_ptr<QWidget> window;
  CFrotFieldScope* scope = nullptr;
};

}  // namespace rotationtest
