// What a user sees of the generic effect editor: pictures of it on a unit with a twelve-parameter
// type and on the special types, and the window-look check over them.
#include "editor_fixture.h"

#include <windowlook/window_look.h>

#include <QDir>
#include <QImage>

namespace unittest {
namespace {

class EditorLook : public EditorFixture {};

TEST_F(EditorLook, PicturesAndTheLookCheck) {
  QDir().mkpath(QStringLiteral(EFFECT_UNIT_PICTURES_DIR));
  sceneLoads(0, kPhaser);
  genericEditor& w = openMain(0);
  w.show();
  controltest::runPosted();
  const struct {
    int type;
    const char* file;
  } shots[] = {{kPhaser, "unit1_phaser.png"}, {kFreeze, "unit1_freeze.png"},
               {kReverb51, "unit1_reverb51.png"},  {kComp51, "unit1_comp51.png"},
               {kPellix, "unit1_pellix.png"},      {kFieldRotation, "unit1_field_rotation.png"},
               {kMultiBandDynamics, "unit1_mband.png"}, {kAutoPan51, "unit1_autopan51.png"}};
  for (const auto& s : shots) {
    sceneLoads(0, s.type, &w);
    controltest::runPosted();
    const QImage image = w.grab().toImage();
    EXPECT_EQ(image.size(), QSize(802, 452));
    EXPECT_TRUE(image.save(QStringLiteral(EFFECT_UNIT_PICTURES_DIR "/") + QLatin1String(s.file)));
    const QList<windowlook::Finding> findings =
        windowlook::checkWindow(w, QStringLiteral("type %1").arg(s.type));
    EXPECT_TRUE(findings.isEmpty()) << windowlook::report(findings).toStdString();
  }
}

}  // namespace
}  // namespace unittest
