// The picture of the field rotation's editor online with a 5.1 layout, as a user sees it, walked
// by the window-look check; and one in 6.1 with the rear divergence and the link shown.
#include "frot_fixture.h"

#include <effectcontrols/frot_field_scope.h>
#include <effectcontrols/frot_preview.h>

#include <windowlook/window_look.h>

#include <QImage>

namespace phasertest {
namespace {

class FrotPictures : public FrotFixture {
 protected:
  void shoot(FieldRotation* w, const char* file) {
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->buildProblems().isEmpty())
        << w->buildProblems().join(QLatin1Char('\n')).toStdString();
    w->fieldScope()->repaint();
    // The preview's next frame, at once.
    QMetaObject::invokeMethod(w->preview(), "rateTimerSlot");
    const QImage picture = w->grab().toImage();
    EXPECT_TRUE(picture.save(picturePath(file)));
    const auto findings = windowlook::checkWindow(*w, QLatin1String(file));
    EXPECT_TRUE(findings.isEmpty()) << windowlook::report(findings).toStdString();
  }
};

TEST_F(FrotPictures, FiveOneLayout) {
  loadFieldRotation(0);
  // A turned, flattened field off the centre.
  bothStore(mem::kEffect, effectParam(1), 0, 40);
  bothStore(mem::kEffect, effectParam(5), 0, 44);
  bothStore(mem::kEffect, effectParam(6), 0, 12);
  bothStore(mem::kEffect, effectParam(7), 0, 80);
  bothStore(mem::kEffect, effectParam(8), 0, 75);
  FieldRotation* w = openFieldRotation(0);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->fieldScope()->surrMode(), 2);
  shoot(w, "field_rotation_51.png");
}

TEST_F(FrotPictures, SixOneLayout) {
  loadFieldRotation(1);
  setSurroundMode(3);
  FieldRotation* w = openFieldRotation(1);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->widget(QStringLiteral("surrLinkButton"))->isVisible());
  shoot(w, "field_rotation_61.png");
}

}  // namespace
}  // namespace phasertest
