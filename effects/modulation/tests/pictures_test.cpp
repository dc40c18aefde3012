// Pictures of the three phaser editors online, as a user sees them, and of one greyed; each is
// also walked by the window-look check.
#include "phaser_fixture.h"

#include "dual_phaser.h"
#include "pelmar.h"
#include "vintage_phaser.h"

#include <windowlook/window_look.h>

#include <QImage>
#include <QPainter>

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

// Every pixel of a caption's text, written alone in the form's font into its place, is in the
// caption colour on the backdrop's picture: each control is named by its own caption.
void expectCaptions(const effectcontrols::TEffectEditorForm& w, const char* backdrop,
                    std::initializer_list<std::pair<const char*, QRect>> captions) {
  const QWidget* back = w.widget(QLatin1String(backdrop));
  ASSERT_NE(back, nullptr);
  const QImage picture = back->palette().brush(QPalette::Window).texture().toImage();
  ASSERT_FALSE(picture.isNull());
  const QRgb colour = effectcontrols::TEffectEditorForm::kCaptionColour;
  for (const auto& [text, place] : captions) {
    QImage alone(picture.size(), QImage::Format_ARGB32);
    alone.fill(Qt::black);
    {
      QPainter p(&alone);
      p.setFont(w.font());
      p.setPen(QColor::fromRgba(colour));
      p.drawText(place, Qt::AlignCenter, QString::fromLatin1(text));
    }
    int inked = 0, missing = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
      for (int x = place.left(); x <= place.right(); ++x) {
        if (alone.pixel(x, y) != colour) continue;
        ++inked;
        missing += picture.pixel(x, y) != colour;
      }
    EXPECT_GT(inked, 0) << text;
    EXPECT_EQ(missing, 0) << text;
  }
}

TEST_F(PhaserPictures, CaptionsNameTheirControls) {
  consoleLoads(0, kDualType);
  consoleLoads(2, kPelmarType);
  Pelmar* pelmar = open<Pelmar>(2);
  ASSERT_NE(pelmar, nullptr);
  expectCaptions(*pelmar, "textLabel4",
                 {{"MODE", {20, 104, 72, 9}}, {"SPEED", {119, 104, 62, 9}},
                  {"BYPASS", {84, 216, 46, 9}}});
  DualPhaser* dual = open<DualPhaser>(0);
  ASSERT_NE(dual, nullptr);
  expectCaptions(*dual, "textLabel1",
                 {{"A ON", {373, 40, 44, 9}}, {"B ON", {373, 127, 44, 9}},
                  {"SWEEP", {297, 112, 60, 9}}, {"LFO", {297, 124, 28, 9}},
                  {"REV", {329, 124, 28, 9}}, {"MODE", {439, 124, 52, 9}}});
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
