// The picture of the field rotation controls, written under the build folder to be looked at:
// the scope with a 5.1 layout (the pointer on a ratio handle, the angle guides shown) beside the
// preview and the four circle keys, on the editor's background, bound to a live model.
#include "rotation_fixture.h"

#include <effectcontrols/circle_button.h>
#include <effectcontrols/frot_field_scope.h>
#include <effectcontrols/frot_preview.h>

#include <QImage>

#include <cmath>

namespace {

using namespace rotationtest;

TEST_F(RotationFixture, PictureOfTheControls) {
  auto window = panel();
  auto* scope = new CFrotFieldScope(window.get(), "fieldScope");
  scope->setGeometry(8, 8, 317, 318);
  auto* preview = new CFrotPreview(window.get(), "prevScope");
  preview->setGeometry(340, 20, 113, 111);
  const struct {
    const char* image;
    int frames, style;
    QPoint at;
  } keys[] = {{"frot_psw_rds.png", 3, 2, {350, 150}},
              {"frot_psw_rto.png", 3, 2, {384, 150}},
              {"frot_psw_deg.png", 3, 2, {418, 150}},
              {"frot_psw_ofs.png", 5, 4, {452, 150}}};
  const QString prefix = QStringLiteral("images/");
  for (const auto& k : keys) {
    auto* b = new CCircleButton(window.get(), "circleKey");
    b->setnSubImages(k.frames);
    b->setImage(NS_Utilities::loadPixmap(QLatin1String(k.image), &prefix));
    b->setBtnStyle(k.style);
    b->move(k.at);
  }
  edit(1, 40);   // degree
  edit(5, 44);   // radius 45
  edit(6, 12);   // a flatter ellipse
  edit(7, 80);   // centre right and up
  edit(8, 75);
  bind(window.get());
  scope->setSurrMode(0);  // 5.1
  scope->setDegreeStep(1);
  window->show();
  runPosted();
  scope->repaint();
  // The pointer in the field, resting on the right ratio handle.
  const QPoint handle = scope->handlePosition(5) + CFrotFieldScope::HandleCenter;
  controltest::move(scope, handle + QPoint(1, 3), Qt::NoButton);
  scope->mOverDegBtnSlot(true);
  // Let the guide animations end.
  ASSERT_TRUE(runUntil([&] {
    scope->repaint();
    return !scope->guideAnimationPlaying();
  }, 2000));
  QMetaObject::invokeMethod(preview, "rateTimerSlot");

  const QImage picture = window->grab().toImage();
  ASSERT_TRUE(picture.save(QStringLiteral(ROTATION_PICTURES_DIR "/rotation_controls.png")));
  // The scope shows the handles of a pointer in the field and the active speakers.
  EXPECT_TRUE(scope->inField());
  EXPECT_TRUE(scope->hovered(5));
}

}  // namespace
