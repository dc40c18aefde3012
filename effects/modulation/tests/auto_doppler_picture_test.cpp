// A picture of the auto doppler editor online, as a user sees it, walked by the window-look
// check.
#include "auto_doppler_fixture.h"

#include <windowlook/window_look.h>

#include <QImage>

namespace dopplereditortest {
namespace {

class AutoDopplerPicture : public AutoDopplerFixture {};

TEST_F(AutoDopplerPicture, OnlineWithATrajectory) {
  consolePresent();
  AutoDoppler* w = openOn(1);
  ASSERT_NE(w, nullptr);
  consoleSets(mem::kEffect, effectParam(1), 1, 61);
  consoleSets(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 3);
  consoleTimes(1, 5 * kSecond, 10 * kSecond, 15 * kSecond);
  w->currentTimeChanged(0x01020304);
  EXPECT_TRUE(w->buildProblems().isEmpty()) << w->buildProblems().join(QLatin1Char('\n')).toStdString();
  const QImage picture = w->grab().toImage();
  EXPECT_TRUE(picture.save(phasertest::picturePath("auto_doppler.png")));
  const auto findings = windowlook::checkWindow(*w, QStringLiteral("auto_doppler.png"));
  EXPECT_TRUE(findings.isEmpty()) << windowlook::report(findings).toStdString();
}

}  // namespace
}  // namespace dopplereditortest
