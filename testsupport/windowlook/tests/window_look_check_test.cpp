// The window-look check against small windows with one fault each: it reports the fault, names
// the widget, and reports nothing for the same window without it.
#include <windowlook/window_look.h>

#include <widgets/anim_menu.h>
#include <widgets/dial.h>
#include <widgets/meter.h>
#include <widgets/pixmap_meter.h>
#include <widgets/pull_down_menu.h>
#include <widgets/surround.h>
#include <widgets/text_slider.h>
#include <widgets/toggle_control.h>

#include <guiserver/app_server.h>
#include <imagepack/image_server.h>

#include <QFrame>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs the window-look check over small windows built in code and compares its findings with what
// each window should give. A table pairs a builder function with a piece of the expected fault
// text, and a loop builds, shows, checks and destroys one window per entry. A second test installs
// a strip rule for a class name, checks a window under it, then removes it. Strip rules live
// outside the windows they apply to, so a test that sets one has to clear it again.
class WindowLookCheck : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so both Instance calls are made before any case
  // constructs a widget.
  static void SetUpTestSuite() {
    (void)CAppServer::Instance();
    (void)CImageServer::Instance();
  }
};

// The size is in points, so its pixel size follows the screen's resolution, and Qt substitutes
// another family when this one is not installed. Either changes the text widths that the tight
// displays below, such as 32x9, depend on.
QFont dotFont() {
  QFont f(QStringLiteral("Meridane Dot Font 1"));
  f.setPointSize(10);
  return f;
}

// A new QPixmap has undefined contents until filled. The expected texts name only sizes, so the
// colour is arbitrary.
QPixmap filled(int w, int h) {
  QPixmap p(w, h);
  p.fill(Qt::darkGray);
  return p;
}

// A label whose text begins with a letter that reaches left of its start in this font.
void overhangingLabel(QWidget& win, int margin) {
  auto* l = new QLabel(QStringLiteral("Torvane"), &win);
  l->setGeometry(10, 10, 120, 20);
  QFont plain(QStringLiteral("DejaVu Sans"));
  plain.setPixelSize(12);
  l->setFont(plain);
  // The margin moves the text start inward. With 1 the overhang still falls inside the 120x20
  // label; with 0 it falls left of the label's first column and is cut off.
  l->setMargin(margin);
}

struct Case {
  const char* what;
  std::function<void(QWidget& window)> build;
  const char* fault;  // a part of the one finding expected; null for none
};

TEST_F(WindowLookCheck, FindsEachFaultAndNothingElse) {
  const Case cases[] = {
      {"a text that fits its display",
       [](QWidget& win) {
         auto* l = new QLabel(QStringLiteral("-26.0dB"), &win);
         l->setGeometry(10, 10, 32, 9);
         l->setFont(dotFont());
         l->setAlignment(Qt::AlignCenter);
       },
       nullptr},
      {"a text taller than its display",
       [](QWidget& win) {
         auto* l = new QLabel(QStringLiteral("-26.0dB"), &win);
         l->setObjectName(QStringLiteral("tall"));
         // Wide enough for the text, but 9 pixels high for a 14-pixel font, so the height is what
         // fails.
         l->setGeometry(10, 10, 60, 9);
         QFont big(QStringLiteral("DejaVu Sans"));
         big.setPixelSize(14);
         l->setFont(big);
       },
       "text \"-26.0dB\""},
      {"a text wider than its display",
       [](QWidget& win) {
         auto* l = new QLabel(QStringLiteral("Ls (BUS 3) and more"), &win);
         l->setGeometry(10, 10, 55, 16);
         l->setFont(dotFont());
         l->setAlignment(Qt::AlignCenter);
       },
       "outside its place"},
      {"a first letter that overhangs into its label's margin",
       [](QWidget& win) { overhangingLabel(win, 1); }, nullptr},
      {"the same letter cut off by a label without margin",
       [](QWidget& win) { overhangingLabel(win, 0); }, "outside its place 120x20"},
      {"a picture of another size than its label",
       [](QWidget& win) {
         auto* l = new QLabel(&win);
         l->setGeometry(0, 0, 20, 13);
         l->setPixmap(filled(26, 24));
       },
       "picture pixmap: frame 26x24, the widget gives 20x13"},
      {"a section background of another size",
       [](QWidget& win) {
         auto* f = new QFrame(&win);
         f->setGeometry(0, 0, 100, 50);
         QPalette p = f->palette();
         p.setBrush(QPalette::Window, QBrush(filled(120, 50)));
         f->setPalette(p);
         // Qt paints a child's Window brush only with this set. The 120x50 picture differs from
         // the 100x50 frame in width alone.
         f->setAutoFillBackground(true);
       },
       "picture background: frame 120x50"},
      {"a strip of three frames that says so",
       [](QWidget& win) {
         auto* l = new QLabel(&win);
         l->setGeometry(0, 0, 20, 10);
         l->setPixmap(filled(20, 30));
         // Read as three frames, the 20x30 picture gives 30 / 3 = 10 pixels each, the label's
         // height. Without the property the whole picture would be measured.
         l->setProperty(windowlook::kFramesProperty, QStringLiteral("v3"));
       },
       nullptr},
      {"a child outside its parent",
       [](QWidget& win) {
         auto* l = new QLabel(QStringLiteral("x"), &win);
         l->setObjectName(QStringLiteral("over"));
         // The right edge lies at 190 + 20 = 210, past the window's width of 200.
         l->setGeometry(190, 10, 20, 10);
       },
       "reaches outside"},
      {"a child its parent cuts off by design",
       [](QWidget& win) {
         auto* l = new QLabel(QStringLiteral("x"), &win);
         l->setGeometry(190, 10, 20, 10);
         l->setProperty(windowlook::kCutProperty, true);
       },
       nullptr},
      {"a plain container that overhangs, its children inside the window",
       [](QWidget& win) {
         auto* group = new QFrame(&win);
         // The group covers x 150 to 280 and y -3 to 57, past the window's right and top edges.
         // Its label starts at (156, 21) in the window and ends at (169, 33), so nothing visible
         // is lost.
         group->setGeometry(150, -3, 130, 60);
         auto* l = new QLabel(QStringLiteral("1"), group);
         l->setGeometry(6, 24, 13, 12);
         l->setFont(dotFont());
       },
       nullptr},
      {"a dial whose strip cell is not its form's size",
       [](QWidget& win) {
         auto* d = new CDial(&win, "dial");
         // No geometry is set here; the expected 27x27 is the size held in this property.
         d->setProperty("formGeometry", QRect(0, 0, 27, 27));
         d->setImageLookup(true);
         d->setnSubImages(31);
         d->setImageList(QStringLiteral("CH_19_strip.png"));
       },
       "CH_19_strip.png (strip): frame 37x37, the widget gives 27x27"},
      {"a dial drawing a strip without the strip form",
       [](QWidget& win) {
         auto* d = new CDial(&win, "dial");
         d->setGeometry(0, 0, 37, 37);
         // Without setImageLookup the strip counts as one picture: 31 frames of 37 pixels make the
         // 1147 in the expected text.
         d->setnSubImages(31);
         d->setImageList(QStringLiteral("CH_19_strip.png"));
       },
       "frame 37x1147"},
      {"a level meter with a reduction image it never draws",
       [](QWidget& win) {
         auto* m = new CMeter(&win, "meter");
         m->setGeometry(0, 0, 8, 84);
         m->setMeterImage(filled(8, 84));
         m->setReductionImage(filled(7, 72));
       },
       nullptr},
      {"a reduction meter whose reduction image is of another size",
       [](QWidget& win) {
         auto* m = new CMeter(&win, "meter");
         m->setGeometry(0, 0, 8, 84);
         m->setMeterImage(filled(8, 84));
         m->setReductionImage(filled(7, 72));
         // The only difference from the case before; it makes the 7x72 image count.
         m->setReductionMode(true);
       },
       "picture reductionImage: frame 7x72, the widget gives 8x84"},
      {"a puck as large as its pad",
       [](QWidget& win) {
         auto* pad = new CSurround(&win, "pad");
         pad->setPixmapBgnd(filled(60, 60));
         pad->setPixmapMain(filled(60, 60));
       },
       "leaves it no travel"},
      {"a toggle control sized by its picture, not by its form",
       [](QWidget& win) {
         auto* t = new CToggleControl(&win, "key");
         t->setProperty("formGeometry", QRect(0, 0, 16, 15));
         t->setImageList(QStringLiteral("ReverbHallZoomPlusOn.png"));
       },
       "ReverbHallZoomPlusOn.png: frame 17x15, the widget gives 16x15"},
      {"a pull-down menu with one row of its strip per entry",
       [](QWidget& win) {
         auto* m = new CPullDownMenu(&win, "menu");
         m->setProperty("formGeometry", QRect(0, 0, 50, 15));
         m->setnSubImages(9);
         m->setImageList(QStringLiteral("ReverbHallZoomText.png"));
       },
       nullptr},
      {"a pull-down menu whose rows are not its form's size",
       [](QWidget& win) {
         auto* m = new CPullDownMenu(&win, "menu");
         m->setProperty("formGeometry", QRect(0, 0, 50, 15));
         // One row fewer over the same picture: 9 rows of 15 make 135 pixels, and 135 / 8 is 16 in
         // whole numbers, hence the expected 50x16.
         m->setnSubImages(8);
         m->setImageList(QStringLiteral("ReverbHallZoomText.png"));
       },
       "(strip): frame 50x16, the widget gives 50x15"},
      {"a picture meter whose readings are not its form's size",
       [](QWidget& win) {
         auto* m = new CPixmapMeter(&win, "meter");
         m->setProperty("formGeometry", QRect(0, 0, 156, 6));
         m->setnSubImages(51);
         m->setImageList(QStringLiteral("ZenthraMeter.png"));
       },
       "ZenthraMeter.png (strip): frame 156x5, the widget gives 156x6"},
      {"a sliding panel whose closed picture is not its form's size",
       [](QWidget& win) {
         auto* a = new CAnimMenu(&win, "panel");
         a->setProperty("formGeometry", QRect(0, 0, 98, 40));
         a->setMoveImage(filled(98, 40));
         // Only this image departs from the form's 98x40. The open image stays unset and must
         // bring no finding of its own.
         a->setCloseImage(filled(98, 30));
       },
       "picture closeImage: frame 98x30, the widget gives 98x40"},
      {"a text slider's value wider than its field",
       [](QWidget& win) {
         auto* t = new CTextSlider(&win, "readout");
         t->setGeometry(0, 0, 24, 9);
         t->setFont(dotFont());
         t->setValueText(QStringLiteral("2.80kHz"));
       },
       "outside its place"},
  };
  for (const Case& c : cases) {
    // A fresh window per case keeps findings apart. It owns the widgets built into it, so each
    // builder must pass it, or a child of it, as parent.
    auto window = std::make_unique<QWidget>();
    window->resize(200, 100);
    c.build(*window);
    // Shown after building, because showing a parent shows its children, while a child added to a
    // visible parent stays hidden until shown itself.
    window->show();
    const QList<windowlook::Finding> found = windowlook::checkWindow(*window, QString());
    if (!c.fault) {
      EXPECT_TRUE(found.isEmpty()) << c.what << ":\n" << windowlook::report(found).toStdString();
      continue;
    }
    // ASSERT rather than EXPECT, since found[0] is read next and needs an element. A wrong count
    // therefore ends the whole test, and later cases do not run.
    ASSERT_EQ(found.size(), 1) << c.what << ":\n" << windowlook::report(found).toStdString();
    EXPECT_NE(found[0].fault.indexOf(QLatin1String(c.fault)), -1)
        << c.what << ": " << found[0].toString().toStdString();
  }
}

// A class's own rule replaces the default for it and the classes derived from it.
class CStrip : public QLabel {
 public:
  using QLabel::QLabel;
};

TEST_F(WindowLookCheck, AClassRuleDecidesForItsWidgets) {
  QWidget window;
  window.resize(100, 100);
  auto* strip = new CStrip(&window);
  strip->setGeometry(0, 0, 10, 10);
  strip->setPixmap(filled(10, 40));  // four frames stacked
  windowlook::setStripRule("QLabel", [](const QWidget& w, windowlook::Looks& looks) {
    const auto& l = static_cast<const QLabel&>(w);
    // One column and four rows turn the 10x40 picture into a 10x10 cell, equal to the widget's
    // size, so no finding results.
    looks.frame(QStringLiteral("strip"), windowlook::stripCell(l.pixmap(), 1, 4), w.size());
  });
  // EXPECT lets the test go on after a failure, so the rule is still removed below.
  EXPECT_TRUE(windowlook::checkWindow(window, QString()).isEmpty());
  // An empty function removes the rule. The 10x40 picture is then measured whole against 10x10,
  // which gives the one finding.
  windowlook::setStripRule("QLabel", {});
  EXPECT_EQ(windowlook::checkWindow(window, QString()).size(), 1) << "the default rule again";
}

}  // namespace
