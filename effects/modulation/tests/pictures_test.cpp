// Pictures of the three phaser editors online, as a user sees them, and of one greyed; each is
// also walked by the window-look check.
#include "phaser_fixture.h"

#include "dual_phaser.h"
#include "pelmar.h"
#include "vintage_phaser.h"

#include <windowlook/window_look.h>

#include <QImage>

namespace phasertest {
namespace {

class PhaserPictures : public PhaserFixture {};

template <typename Editor>
void shoot(Editor* w, const char* file) {
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->buildProblems().isEmpty()) << w->buildProblems().join(QLatin1Char('\n')).toStdString();
  const QImage picture = w->grab().toImage();
  EXPECT_TRUE(picture.save(picturePath(file)));
  const auto findings = windowlook::checkWindow(*w, QLatin1String(file));
  EXPECT_TRUE(findings.isEmpty()) << windowlook::report(findings).toStdString();
}

TEST_F(PhaserPictures, EachEditorOnline) {
  consoleLoads(0, kDualType);
  consoleLoads(1, kVintageType);
  consoleLoads(2, kPelmarType);
  shoot(open<DualPhaser>(0), "dual_phaser.png");
  shoot(open<VintagePhaser>(1), "vintage_phaser.png");
  shoot(open<Pelmar>(2), "pelmar.png");
}

}  // namespace
}  // namespace phasertest
