// What a user sees of the reverb editors: each kind on unit 1 with its parameter panel open, in
// its workspace frame with the caption the window commands give it, and the room editor under
// the disabled cover; the window-look check over each.
#include "reverb_editor_fixture.h"

#include <windowlook/window_look.h>

#include <QDir>
#include <QImage>

namespace unittest {
namespace {

// Both tests open an editor through the fixture, wait for its panel to settle, save a picture of
// the frame around it and then run the look check on the editor itself. The pictures are not
// compared with a reference: a picture fails a test only when it cannot be saved.
class ReverbLook : public ReverbFixture {
 protected:
  // The result of mkpath is dropped, so a folder that cannot be made shows up as a failed save in
  // the caller.
  static QString picturePath(const char* file) {
    QDir().mkpath(QStringLiteral(EFFECT_UNIT_PICTURES_DIR));
    return QStringLiteral(EFFECT_UNIT_PICTURES_DIR "/") + QLatin1String(file);
  }
  static void expectLooksRight(const QWidget& w, const QString& seenAs) {
    const QList<windowlook::Finding> findings = windowlook::checkWindow(w, seenAs);
    EXPECT_TRUE(findings.isEmpty()) << windowlook::report(findings).toStdString();
  }
};

TEST_F(ReverbLook, EachKindOnUnit1WithItsPanelOpen) {
  const struct {
    ReverbKind kind;
    const char* caption;
    const char* file;
  } shots[] = {{ReverbKind::kHall, "Zenthra Hall [Unit 1]", "reverb_hall_unit1.png"},
               {ReverbKind::kRoom, "Zenthra Room [Unit 1]", "reverb_room_unit1.png"},
               {ReverbKind::kPlate, "Zenthra Plate [Unit 1]", "reverb_plate_unit1.png"}};
  for (const auto& s : shots) {
    // Units count from 0 here and from 1 in the caption, so 0 gives "[Unit 1]".
    ReverbEditorWindow* w = open(s.kind, 0);
    ASSERT_NE(w, nullptr) << s.file;
    ASSERT_TRUE(panelSettles(*w));
    controltest::runPosted();
    EXPECT_TRUE(w->windowTitle().startsWith(QLatin1String(s.caption))) << w->windowTitle();
    EXPECT_EQ(w->menuStatus(), 1);
    EXPECT_TRUE(w->widget(Role::kParamFrame)->isVisible());
    // The caption is drawn by the subwindow, so the saved picture is grabbed from the parent,
    // while the 530 by 450 size is the editor's alone.
    QWidget* frame = w->parentWidget();
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(frame));
    EXPECT_EQ(w->grab().size(), QSize(530, 450));
    EXPECT_TRUE(frame->grab().toImage().save(picturePath(s.file)));
    expectLooksRight(*w, QLatin1String(s.file));
    // w must not be used past this point; the next kind opens its own window.
    api->closeAllEditors();
    controltest::runPosted();
  }
}

TEST_F(ReverbLook, TheRoomEditorUnderItsCover) {
  ReverbEditorWindow* w = open(ReverbKind::kRoom, 0);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(panelSettles(*w));
  consoleStores(mem::kEffect, mem::kEffectUtility, 0, 0);
  settle();
  QWidget* cover = w->findChild<QWidget*>(QLatin1String(NS_Utilities::kDisabledCoverName));
  ASSERT_NE(cover, nullptr);
  ASSERT_TRUE(cover->isVisible());
  EXPECT_TRUE(w->parentWidget()->grab().toImage().save(picturePath("reverb_room_unit1_covered.png")));
  expectLooksRight(*w, QStringLiteral("room under its cover"));
}

}  // namespace
}  // namespace unittest
