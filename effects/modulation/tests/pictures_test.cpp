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

TEST_F(PhaserPictures, AGreyedEditor) {
  consoleLoads(3, kVintageType);
  VintagePhaser* w = open<VintagePhaser>(3);
  ASSERT_NE(w, nullptr);
  const QImage normal = w->grab().toImage();
  consoleStores(mem::kEffect, mem::kEffectUtility, 3, 0);
  settle();
  ASSERT_TRUE(w->greyed());
  shoot(w, "vintage_phaser_greyed.png");
  // Paler all over: no pixel of the cover is more saturated or darker than the form's own.
  const QImage greyed = w->grab().toImage();
  ASSERT_EQ(greyed.size(), normal.size());
  int paler = 0, darkerOrMoreColourful = 0, samples = 0;
  for (int y = 0; y < greyed.height(); y += 3) {
    for (int x = 0; x < greyed.width(); x += 3) {
      const QColor before = normal.pixelColor(x, y).toHsv();
      const QColor after = greyed.pixelColor(x, y).toHsv();
      ++samples;
      if (after.hsvSaturation() > before.hsvSaturation() || after.value() < before.value())
        ++darkerOrMoreColourful;
      paler += after.value() > before.value() ? 1 : 0;
    }
  }
  EXPECT_EQ(darkerOrMoreColourful, 0);
  EXPECT_GT(paler, samples / 2) << "most of the form is paler";
}

}  // namespace
}  // namespace phasertest
