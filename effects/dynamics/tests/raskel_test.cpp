// The tape deck editor opened through the window commands: its bindings, the deck looks of each
// side, the record switch (pictures, meter sources, meter skins, the VU adjust text's colour),
// the VU adjust mode, the tape animation's choice and speed, and its look.
#include "raskel.h"

#include "editor_fixture.h"

#include <widgets/dial.h>
#include <widgets/label_display.h>
#include <widgets/movie_widget.h>
#include <widgets/pixmap_meter.h>
#include <widgets/pixmap_switcher.h>
#include <widgets/pull_down_menu.h>
#include <widgets/toggle_control.h>

#include <QMovie>
#include <QSignalSpy>
#include <QTest>

namespace {

using dynamicstest::effectParam;

constexpr int kUnit = 2;

class RaskelTest : public dynamicstest::EditorFixture {
 protected:
  Raskel* open(int unit = kUnit) {
    load(unit, Raskel::kOwnEffectType);
    return opened<Raskel>(api->editor_raskel_helper(-1, unit));
  }
  static QRgb colourOf(const Raskel& form, const char* label) {
    return form.widgetAs<CLabelDisplay>(label)->palette().color(QPalette::WindowText).rgb();
  }
  static int meterSkin(const Raskel& form, const char* meter) {
    return form.widgetAs<CPixmapMeter>(meter)->currentImage();
  }
  static std::string address(const Raskel& form, const char* meter) {
    return form.widgetAs<CPixmapMeter>(meter)->namedAddress().toStdString();
  }
  void clickToggle(Raskel& form, const char* name) {
    QWidget* w = form.widget(QLatin1String(name));
    controltest::press(w, w->rect().center());
    controltest::release(w, w->rect().center());
    settle();
    pump();
  }
};

TEST_F(RaskelTest, OpensBoundToItsUnit) {
  Raskel* form = open();
  ASSERT_NE(form, nullptr);
  expectBuilt(*form);
  EXPECT_EQ(form->size(), QSize(533, 270));
  EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Raskel [Unit 3]"))) << form->windowTitle().toStdString();
  expectBound(*form,
              {{"leftPullDownMenu", mem::kEffect, effectParam(1)}, {"farLeftDial", mem::kEffect, effectParam(2)},
               {"leftTopDial", mem::kEffect, effectParam(3)}, {"bottomLeftDial", mem::kEffect, effectParam(4)},
               {"rightPullDownMenu", mem::kEffect, effectParam(5)}, {"farRightDial", mem::kEffect, effectParam(6)},
               {"rightTopDial", mem::kEffect, effectParam(7)}, {"lowDial", mem::kEffect, effectParam(8)},
               {"speedToggleControl", mem::kEffect, effectParam(9)}, {"oldNewToggleControl", mem::kEffect, effectParam(10)},
               {"MakeUpToggle", mem::kEffect, effectParam(11)},
               {"recordToggleControl", mem::kBackupEffect, mem::kEffectVUType},
               {"vuAdjustDial", mem::kBackupEffect, mem::kEffectVUAdjust}},
              kUnit);
  EXPECT_EQ(address(*form, "VuMeter1"), "FEkMeterEffectRaw/kMeterVU1");
  EXPECT_EQ(address(*form, "VuMeter2"), "FEkMeterEffectRaw/kMeterVU2");
  EXPECT_EQ(address(*form, "LevelMeter1"), "FEkMeterEffectRaw/kMeterVU3");
  EXPECT_EQ(address(*form, "LevelMeter2"), "FEkMeterEffectRaw/kMeterVU4");
  EXPECT_EQ(form->widgetAs<CPullDownMenu>("leftPullDownMenu")->menuItemList(),
            QStringLiteral("Swiss 70;Swiss 78;Swiss 85;America 70"));
  // Each side opens in the look of its deck type as the unit holds it.
  EXPECT_EQ(form->widgetAs<CPixmapSwitcher>("leftPixmapSwitcher")->getCurrentImageID(),
            stored(mem::kEffect, effectParam(1), kUnit));
  EXPECT_EQ(form->widgetAs<CPixmapSwitcher>("rightPixmapSwitcher")->getCurrentImageID(),
            stored(mem::kEffect, effectParam(5), kUnit));
  const int fx = mem::kEffect;
  expectTexts(*form,
              {{"farLeftDial", "lHighDisplay_2_2", fx, effectParam(2), true},
               {"leftTopDial", "lHighDisplay", fx, effectParam(3), true},
               {"bottomLeftDial", "lHighDisplay_2", fx, effectParam(4), false},
               {"farRightDial", "lHighDisplay_2_2_2_2_2_2", fx, effectParam(6), true},
               {"rightTopDial", "lHighDisplay_2_2_2_2_2", fx, effectParam(7), true},
               {"lowDial", "lHighDisplay_2_2_2_2", fx, effectParam(8), true},
               {"vuAdjustDial", "lHighDisplay_2_2_2", mem::kBackupEffect, mem::kEffectVUAdjust, false}},
              kUnit);
}

// A side's deck type sets its picture, its knobs' and switches' skins, its menu's face and the
// colour of its texts (red for the first two types, white for the others); the other side keeps
// its look.
TEST_F(RaskelTest, EachSideTakesTheLookOfItsDeck) {
  Raskel* form = open();
  ASSERT_NE(form, nullptr);
  struct Case {
    int deck;
    QRgb colour;
  };
  const Case cases[] = {{2, Raskel::kWhiteText}, {0, Raskel::kRedText}, {3, Raskel::kWhiteText}, {1, Raskel::kRedText}};
  change(mem::kEffect, effectParam(5), kUnit, 3);  // the reproduce side in the fourth look
  for (const Case& c : cases) {
    change(mem::kEffect, effectParam(1), kUnit, c.deck);
    EXPECT_EQ(form->leftDeckType(), c.deck);
    EXPECT_EQ(form->widgetAs<CPixmapSwitcher>("leftPixmapSwitcher")->getCurrentImageID(), c.deck);
    EXPECT_EQ(form->widgetAs<CPullDownMenu>("leftPullDownMenu")->currentImage(), c.deck);
    for (const char* dial : {"farLeftDial", "leftTopDial", "bottomLeftDial", "vuAdjustDial"})
      EXPECT_EQ(form->widgetAs<CDial>(dial)->currentImage(), c.deck) << dial << " deck " << c.deck;
    EXPECT_EQ(form->widgetAs<CToggleControl>("MakeUpToggle")->currentCategory(), c.deck);
    for (const char* label : {"lHighDisplay", "lHighDisplay_2", "lHighDisplay_2_2", "lHighDisplay_2_2_2"})
      EXPECT_EQ(colourOf(*form, label), c.colour) << label << " deck " << c.deck;
    // Not recording, the meters wear the record side's look.
    for (const char* meter : {"LevelMeter1", "LevelMeter2", "VuMeter1", "VuMeter2"})
      EXPECT_EQ(meterSkin(*form, meter), c.deck) << meter;
    // The reproduce side is untouched.
    EXPECT_EQ(form->widgetAs<CPixmapSwitcher>("rightPixmapSwitcher")->getCurrentImageID(), 3);
    for (const char* dial : {"farRightDial", "rightTopDial", "lowDial"})
      EXPECT_EQ(form->widgetAs<CDial>(dial)->currentImage(), 3) << dial;
    EXPECT_EQ(colourOf(*form, "lHighDisplay_2_2_2_2"), Raskel::kWhiteText);
  }
  // The colour's test is unsigned: a type below 0 is not one of the first two.
  form->setLeftImage(-1);
  EXPECT_EQ(colourOf(*form, "lHighDisplay"), Raskel::kWhiteText);
}

// A deck type from the console travels menu -> form -> the same menu once: the menu ignores the
// index it shows already.
TEST_F(RaskelTest, ADeckTypeTravelsOnce) {
  Raskel* form = open();
  ASSERT_NE(form, nullptr);
  QSignalSpy menu(form->widgetAs<CPullDownMenu>("leftPullDownMenu"), &CPullDownMenu::valueChanged);
  QSignalSpy view(form, &Raskel::updateLeftView);
  change(mem::kEffect, effectParam(1), kUnit, 2);
  EXPECT_EQ(menu.count(), 1);
  EXPECT_EQ(view.count(), 1);
  EXPECT_EQ(stored(mem::kEffect, effectParam(1), kUnit), 2);
}

// Recording: both pictures of the record group, the right one flush against the left, the level
// meters on VU5/VU6, the meters in the reproduce side's look and the VU adjust text in its
// colour; back off, all returns.
TEST_F(RaskelTest, TheRecordSwitchChangesPicturesMetersAndColours) {
  Raskel* form = open();
  ASSERT_NE(form, nullptr);
  change(mem::kEffect, effectParam(1), kUnit, 0);  // record side red
  change(mem::kEffect, effectParam(5), kUnit, 2);  // reproduce side white
  auto* left = form->widgetAs<CPixmapSwitcher>("leftPixmapSwitcher");
  auto* right = form->widgetAs<CPixmapSwitcher>("rightPixmapSwitcher");
  struct Case {
    int record;
    int group;
    const char* level1;
    const char* level2;
    int skin;
    QRgb vuText;
  };
  const Case cases[] = {
      {1, 1, "FEkMeterEffectRaw/kMeterVU5", "FEkMeterEffectRaw/kMeterVU6", 2, Raskel::kWhiteText},
      {0, 0, "FEkMeterEffectRaw/kMeterVU3", "FEkMeterEffectRaw/kMeterVU4", 0, Raskel::kRedText},
  };
  for (const Case& c : cases) {
    change(mem::kBackupEffect, mem::kEffectVUType, kUnit, c.record);
    EXPECT_EQ(form->recordMode(), c.record != 0);
    EXPECT_EQ(left->imageGroup(), c.group);
    EXPECT_EQ(right->imageGroup(), c.group);
    EXPECT_EQ(left->shownImage().toImage(), left->shownImage().toImage());
    EXPECT_FALSE(right->shownImage().isNull()) << "the record pictures are in the list";
    EXPECT_EQ(right->getCurrentImageID(), 2);
    EXPECT_EQ(right->x(), left->geometry().right() + 1);
    EXPECT_EQ(right->y(), left->y());
    EXPECT_EQ(address(*form, "LevelMeter1"), c.level1);
    EXPECT_EQ(address(*form, "LevelMeter2"), c.level2);
    for (const char* meter : {"LevelMeter1", "LevelMeter2"}) {
      auto* m = form->widgetAs<CPixmapMeter>(meter);
      EXPECT_TRUE(m->memAPIReady()) << meter;
      EXPECT_EQ(m->channel(), kUnit) << meter;
    }
    for (const char* meter : {"LevelMeter1", "LevelMeter2", "VuMeter1", "VuMeter2"})
      EXPECT_EQ(meterSkin(*form, meter), c.skin) << meter << " record " << c.record;
    EXPECT_EQ(form->widgetAs<CDial>("vuAdjustDial")->currentImage(), c.skin);
    EXPECT_EQ(colourOf(*form, "lHighDisplay_2_2_2"), c.vuText) << "record " << c.record;
  }
  // Any mode but recording reads the playing sources.
  form->meterModeChange(1);
  form->meterModeChange(2);
  EXPECT_EQ(address(*form, "LevelMeter1"), "FEkMeterEffectRaw/kMeterVU3");
  EXPECT_EQ(address(*form, "LevelMeter2"), "FEkMeterEffectRaw/kMeterVU4");
  EXPECT_TRUE(form->widgetAs<CPixmapMeter>("LevelMeter2")->memAPIReady());
}

// Opened on a unit that records already, the editor starts in the record view.
TEST_F(RaskelTest, OpensInTheUnitsRecordState) {
  load(1, Raskel::kOwnEffectType);
  sceneStores(mem::kBackupEffect, mem::kEffectVUType, 1, 1);
  Raskel* form = opened<Raskel>(api->editor_raskel_helper(-1, 1));
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->recordMode());
  EXPECT_EQ(form->widgetAs<CPixmapSwitcher>("leftPixmapSwitcher")->imageGroup(), 1);
  EXPECT_EQ(address(*form, "LevelMeter1"), "FEkMeterEffectRaw/kMeterVU5");
}

// Each push of the VU adjust key swaps the lower meters for the VU adjust knob; the knob is
// disabled whenever it is hidden.
TEST_F(RaskelTest, VuAdjustSwapsTheLowerMetersForTheKnob) {
  Raskel* form = open();
  ASSERT_NE(form, nullptr);
  QWidget* dial = form->widget(QStringLiteral("vuAdjustDial"));
  for (const bool adjusting : {false, true, false}) {
    if (adjusting != form->vuAdjustMode()) clickToggle(*form, "vuAdjustToggle");
    EXPECT_EQ(form->vuAdjustMode(), adjusting);
    EXPECT_EQ(dial->isVisibleTo(form), adjusting);
    EXPECT_EQ(dial->isEnabled(), adjusting);
    EXPECT_EQ(form->widget(QStringLiteral("LevelMeter2"))->isVisibleTo(form), !adjusting);
    EXPECT_EQ(form->widget(QStringLiteral("VuMeter2"))->isVisibleTo(form), !adjusting);
  }
  // Shown again after greying, the knob and the meters keep the mode's choice.
  clickToggle(*form, "vuAdjustToggle");
  change(mem::kEffect, mem::kEffectUtility, kUnit, 0);
  EXPECT_FALSE(dial->isVisibleTo(form)) << "the greyed view shows neither";
  EXPECT_FALSE(form->widget(QStringLiteral("VuMeter2"))->isVisibleTo(form));
  change(mem::kEffect, mem::kEffectUtility, kUnit, 1);
  EXPECT_TRUE(dial->isVisibleTo(form));
  EXPECT_FALSE(form->widget(QStringLiteral("VuMeter2"))->isVisibleTo(form));
}

// The tape kind picks the animation; slow tape plays it at half speed.
TEST_F(RaskelTest, TheTapeAnimationFollowsKindAndSpeed) {
  Raskel* form = open();
  ASSERT_NE(form, nullptr);
  auto* tape = form->widgetAs<CMovieWidget>("tapeMovie");
  ASSERT_EQ(tape->movieCount(), 2);
  struct Case {
    int speed, kind;
    int percent, movie;
  };
  for (const Case& c : {Case{0, 0, 50, 0}, Case{1, 0, 100, 0}, Case{1, 1, 100, 1}, Case{0, 1, 50, 1}}) {
    change(mem::kEffect, effectParam(9), kUnit, c.speed);
    change(mem::kEffect, effectParam(10), kUnit, c.kind);
    EXPECT_EQ(form->playbackSpeed(), c.speed != 0);
    EXPECT_EQ(tape->speed(), c.percent);
    EXPECT_EQ(tape->currentMovie(), c.movie);
    EXPECT_EQ(tape->movieAt(c.movie)->speed(), c.percent);
    EXPECT_EQ(tape->movie(), tape->movieAt(c.movie));
  }
}

// The module's tape animations, as the window command has the strip read them from the module's
// folder: both run, on frames of the strip's size.
TEST_F(RaskelTest, TheTapeAnimationsPlayFromTheModulesFolder) {
  api->setModulePath(QStringLiteral(DYNAMICS_ANIMATIONS_DIR "/"));
  Raskel* form = open();
  ASSERT_NE(form, nullptr);
  auto* tape = form->widgetAs<CMovieWidget>("tapeMovie");
  for (int kind : {0, 1}) {
    change(mem::kEffect, effectParam(10), kUnit, kind);
    QMovie* movie = tape->movieAt(kind);
    ASSERT_TRUE(movie->isValid()) << movie->fileName().toStdString();
    EXPECT_GT(movie->frameCount(), 1);
    EXPECT_EQ(movie->currentImage().size(), QSize(530, 37));
    EXPECT_EQ(movie->state(), QMovie::Running);
    const int before = movie->currentFrameNumber();
    QTest::qWait(250);
    EXPECT_NE(movie->currentFrameNumber(), before) << "the tape runs";
  }
  api->setModulePath(QString());
}

TEST_F(RaskelTest, ItsLook) {
  api->setModulePath(QStringLiteral(DYNAMICS_ANIMATIONS_DIR "/"));
  Raskel* form = open();
  ASSERT_NE(form, nullptr);
  change(mem::kEffect, effectParam(1), kUnit, 2);
  // A deck's new colours keep the knobs' value texts under them.
  EXPECT_EQ(form->widgetAs<CLabelDisplay>("lHighDisplay_2_2")->text(), QStringLiteral("0.0"));
  for (CLabelDisplay* label : form->findChildren<CLabelDisplay*>())
    EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
  expectLooksRight(*form, "raskel_playing");
  change(mem::kBackupEffect, mem::kEffectVUType, kUnit, 1);
  clickToggle(*form, "vuAdjustToggle");
  expectLooksRight(*form, "raskel_recording");
  api->setModulePath(QString());
}

}  // namespace
