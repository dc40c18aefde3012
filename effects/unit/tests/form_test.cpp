// The generic effect editor as its constructor leaves it, without a memory API: the widget
// tree with its classes, places, pictures and named addresses, the slot table, the initial
// state, and the small rules of the window.
#include "editor_fixture.h"

#include "generic_form.h"
#include "unit_rules.h"

#include <widgets/dial.h>
#include <widgets/label_display.h>
#include <widgets/meter.h>
#include <widgets/on_off_button.h>
#include <widgets/param_control.h>
#include <widgets/radio_button.h>
#include <widgets/surround.h>
#include <widgets/toggle_control.h>

#include <QButtonGroup>
#include <QLabel>
#include <QProgressBar>
#include <QSet>

namespace unittest {
namespace {

// Compares a newly built genericEditor with tables of literal expectations, one table row per
// widget, slot or rule. Each EditorForm test constructs its own window, so state changed by one
// test, such as the selected unit, doesn't carry over to the next. Widgets are fetched by object
// name through widget() and widgetAs(), and pictures are compared pixel by pixel after passing
// through picture(). The EditorRules tests at the end call free functions of the generic namespace
// and need no window. A change to the form's names, geometry or pictures has to be made in these
// tables too.
class EditorForm : public FormFixture {};

// Returns a QImage because QPixmap has no equality operator, while QImage compares size and
// pixels. Going through loadControlPixmap with the "images/" prefix lets the tables hold bare file
// names.
QImage picture(const char* name) {
  return widgets::loadControlPixmap(QLatin1String(name), QStringLiteral("images/")).toImage();
}

// A panel's picture is the texture of its palette's Window brush, which Qt paints when
// autoFillBackground is on. A brush without a texture gives a null image here.
QImage backgroundOf(const QWidget& w) {
  return w.palette().brush(QPalette::Window).texture().toImage();
}

TEST_F(EditorForm, EverySettingUnderstoodAndEveryConnectionMade) {
  genericEditor w;
  // buildProblems() collects what went wrong during construction as a list of texts, and joining
  // them puts all the problems into a single failure message.
  EXPECT_TRUE(w.buildProblems().isEmpty())
      << w.buildProblems().join(QLatin1Char('\n')).toStdString();
  QSet<QString> names;
  // Widgets are looked up by name, so a name used twice would make a lookup ambiguous. Collecting
  // the names in a set also gives the total below: 19 + 67 + 128 = 214.
  for (const widgets::FormRow& row : generic::formRows()) {
    EXPECT_FALSE(names.contains(QLatin1String(row.name))) << row.name;
    names.insert(QLatin1String(row.name));
  }
  // 19 panels, 67 of their children, 32 dial groups of 4.
  EXPECT_EQ(names.size(), 19 + 67 + 32 * 4);
}

// The window's own settings and its nineteen panels: their places and backgrounds.
TEST_F(EditorForm, WindowAndPanels) {
  genericEditor w;
  EXPECT_EQ(w.objectName(), QStringLiteral("genericEditor"));
  // The second constructor argument becomes the object name. Without it the window is called
  // genericEditor, as the line above expects.
  EXPECT_EQ(genericEditor(nullptr, "named").objectName(), QStringLiteral("named"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Effect Editor"));
  // Equal minimum and maximum sizes fix the window at 802 by 452, which lets the panels below use
  // absolute positions.
  EXPECT_EQ(w.minimumSize(), QSize(802, 452));
  EXPECT_EQ(w.maximumSize(), QSize(802, 452));
  // QFont::family() returns the family that was requested, not the one the system matched, so this
  // holds on a machine without the font installed.
  EXPECT_EQ(w.font().family(), QStringLiteral("Meridane Dot Font 1"));
  EXPECT_EQ(w.font().pointSize(), 8);
  EXPECT_EQ(backgroundOf(w), picture("15000_EE_0.png"));

  // Geometry is relative to the window. Several panels share one place, for example tempoGroup,
  // PellixGroup and FRotGroup at 644, 343, so an equal rectangle in two rows is intended.
  const struct {
    const char* name;
    QRect geometry;
    const char* background;  // null: none of its own
  } panels[] = {
      {"soloGroup", {556, 286, 118, 52}, "15058_EE_108.png"},
      {"rightDialBank", {290, 110, 224, 340}, nullptr},
      {"leftDialBank", {20, 110, 224, 340}, nullptr},
      {"radioButtonGroup", {96, 24, 130, 60}, nullptr},
      {"mix_bypass", {556, 343, 81, 105}, "EE_mixBalance.png"},
      {"libraryGroup", {240, 22, 277, 61}, "15000_EE_title.png"},
      {"validMessageBox", {280, 36, 220, 30}, nullptr},
      {"tempoGroup", {644, 343, 139, 105}, "15050_EE_100.png"},
      {"radioButtonGroupHalvern", {92, 23, 138, 58}, "GE_HalvernEffectNo.png"},
      {"triggerGroup", {556, 263, 152, 75}, "15070.png"},
      {"smallMeter", {556, 27, 229, 127}, "15005_EE_02.png"},
      {"GR", {556, 154, 149, 127}, "15054_EE_104.png"},
      {"GR_51", {556, 154, 229, 127}, "15061_EE_110.png"},
      {"rev51Group", {556, 164, 229, 111}, "15056_EE_106.png"},
      {"largeMeter", {556, 27, 229, 127}, "15005_EE_08.png"},
      {"radioInOutMeterGroup", {556, 12, 92, 14}, "EE_InOutMeter.png"},
      {"PellixGroup", {644, 343, 139, 105}, "EE_Pellix.png"},
      {"FRotGroup", {644, 343, 139, 105}, "EE_FieldRotation.png"},
      {"plyRecGroup", {556, 263, 152, 75}, "15052_EE_102.png"},
  };
  for (const auto& p : panels) {
    QWidget* panel = w.widget(QLatin1String(p.name));
    // ASSERT rather than EXPECT, because the next lines dereference the pointer; a missing panel
    // ends the test with its name.
    ASSERT_NE(panel, nullptr) << p.name;
    EXPECT_EQ(panel->parentWidget(), &w) << p.name;
    EXPECT_EQ(panel->geometry(), p.geometry) << p.name;
    // Auto-fill must be on exactly when the panel has a picture of its own. With it off, the
    // window's background shows through, as behind the two dial banks.
    EXPECT_EQ(panel->autoFillBackground(), p.background != nullptr) << p.name;
    if (p.background) {
      EXPECT_EQ(backgroundOf(*panel), picture(p.background)) << p.name;
    }
  }
  // The creation order puts the panels that share a place in the form's stacking.
  const QObjectList& children = w.children();
  // Qt paints siblings in the order of the children list, the later one on top. FRotGroup
  // therefore covers tempoGroup when both are shown in their common rectangle.
  EXPECT_LT(children.indexOf(w.widget(QStringLiteral("tempoGroup"))),
            children.indexOf(w.widget(QStringLiteral("FRotGroup"))));
}

// Dial group n sits at 11 + 52 (k mod 4), 11 + 81 (k div 4) of its bank, k = (n - 1) mod 16,
// and holds its name label, its value label and its dial.
TEST_F(EditorForm, DialGroups) {
  genericEditor w;
  for (int n = 1; n <= 32; ++n) {
    // Worked example: n = 22 gives k = 5, column 1 and row 1, so the group sits at 63, 92 of
    // rightDialBank. The last one, k = 15, sits at 167, 254 and ends at 213, 329, still inside the
    // 224 by 340 bank.
    const int k = (n - 1) % 16;
    QWidget* group = w.widget(QStringLiteral("dialGroup_%1").arg(n));
    ASSERT_NE(group, nullptr) << n;
    EXPECT_EQ(group->parentWidget()->objectName(),
              QLatin1String(n <= 16 ? "leftDialBank" : "rightDialBank"));
    EXPECT_EQ(group->geometry(), QRect(11 + 52 * (k % 4), 11 + 81 * (k / 4), 46, 75)) << n;
    EXPECT_EQ(group->minimumSize(), QSize(46, 75));
    EXPECT_EQ(backgroundOf(*group), picture("15042_EE_31-2.png"));
    auto* text = w.widgetAs<QLabel>(QStringLiteral("textLabel_%1").arg(n));
    auto* value = w.widgetAs<CLabelDisplay>(QStringLiteral("valueLabel_%1").arg(n));
    // The dial is found by its type within the group, which relies on each group holding a single
    // CDial.
    auto* dial = group->findChild<CDial*>();
    ASSERT_TRUE(text && value && dial) << n;
    EXPECT_EQ(text->parentWidget(), group);
    EXPECT_EQ(text->geometry(), QRect(1, 1, 44, 13));
    EXPECT_EQ(text->text(), QStringLiteral("PARAMETER"));
    EXPECT_EQ(text->alignment(), Qt::AlignCenter);
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(text->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(value->geometry(), QRect(1, 15, 44, 13));
    EXPECT_EQ(value->palette().color(QPalette::WindowText), QColor(165, 207, 211));
    EXPECT_EQ(value->palette().color(QPalette::Window), QColor(49, 50, 119));
    EXPECT_EQ(dial->geometry(), QRect(4, 32, 37, 37));
    EXPECT_TRUE(dial->imageLookup());
    EXPECT_EQ(dial->nSubImages(), 31);
    EXPECT_EQ(dial->imageList(), QStringLiteral("CH_19_strip.png"));
    EXPECT_EQ(dial->pathPrefix(), QStringLiteral("images/"));
    // The form gives these dials no fixed address, unlike mixBalanceDial, whose address is part of
    // the form.
    EXPECT_TRUE(dial->namedAddress().isEmpty());
    // The dial's value reaches its label.
    Q_EMIT dial->textualValueChange(QStringLiteral("mark %1").arg(n));
    // The text carries n, so a dial wired to another group's label fails here. The check follows
    // the signal directly, with no event loop in between, so the connection must deliver
    // synchronously.
    EXPECT_EQ(value->text(), QStringLiteral("mark %1").arg(n));
  }
}

// Every child of the special panels: class, parent, place and named address.
TEST_F(EditorForm, SpecialPanelChildren) {
  genericEditor w;
  // Geometry is relative to the named parent, not to the window. Meters stand 16 apart: number 1
  // at x 54, number 2 at 70 and number 8 at 54 + 7 * 16 = 166. In the address column an empty
  // string differs from null: the widget is a memory proxy but has no address yet.
  const struct {
    const char* name;
    const char* cls;
    const char* parent;
    QRect geometry;
    const char* address;  // null: a widget that binds nothing
  } rows[] = {
      {"lowToggle", "CToggleControl", "soloGroup", {11, 27, 25, 14}, "FEkEffect/kEffectParam30"},
      {"midToggle", "CToggleControl", "soloGroup", {46, 27, 25, 14}, "FEkEffect/kEffectParam31"},
      {"highToggle", "CToggleControl", "soloGroup", {81, 27, 25, 14}, "FEkEffect/kEffectParam32"},
      {"mixBalanceGroup", "QFrame", "mix_bypass", {9, 38, 60, 70}, nullptr},
      {"mixBalanceLabel", "CLabelDisplay", "mixBalanceGroup", {9, 1, 44, 13}, nullptr},
      {"mixBalanceDial", "CDial", "mixBalanceGroup", {11, 17, 37, 37}, "00kEffect/kEffectMix"},
      {"bypassButton", "COnOffButton", "mix_bypass", {21, 20, 36, 14}, "FEkEffect/kEffectBypass"},
      {"ge_libraryButton", "COnOffButton", "libraryGroup", {219, 11, 38, 14}, ""},
      {"ge_libraryButtonDisable", "QLabel", "libraryGroup", {219, 11, 38, 14}, nullptr},
      {"effectNameEdit", "CNameEditor", "libraryGroup", {91, 11, 118, 14}, nullptr},
      {"effectLabel2", "QLabel", "libraryGroup", {205, 36, 54, 13}, nullptr},
      {"effectLabel1", "QLabel", "libraryGroup", {89, 36, 110, 13}, nullptr},
      {"tempoBPMLabel", "CLabelDisplay", "tempoGroup", {14, 40, 44, 13}, nullptr},
      {"tempoBPMDial", "CDial", "tempoGroup", {17, 57, 37, 37}, ""},
      {"tempoTapTempoButton", "CToggleControl", "tempoGroup", {71, 70, 49, 14}, ""},
      {"tempoMIDIClockButton", "CToggleControl", "tempoGroup", {71, 40, 49, 14},
       "FEkBackupEffect/kEffectMidiClkFlag"},
      {"resetButton", "CToggleControl", "triggerGroup", {88, 35, 49, 14}, ""},
      {"triggerButton", "CToggleControl", "triggerGroup", {15, 35, 49, 14}, ""},
      {"effect_small_meter_1", "CMeter", "smallMeter", {54, 19, 8, 84}, "FEkMeterEffectRaw/kMeterOut1"},
      {"effect_small_meter_2", "CMeter", "smallMeter", {70, 19, 8, 84}, "FEkMeterEffectRaw/kMeterOut2"},
      {"FxChInfoLabel_s", "QLabel", "smallMeter", {56, 109, 40, 10}, nullptr},
      {"effect_GR_meter_1", "CMeter", "GR", {54, 20, 8, 85}, "FEkMeterEffectRaw/kMeterGR1"},
      {"effect_GR_meter_3", "CMeter", "GR", {86, 20, 8, 85}, "FEkMeterEffectRaw/kMeterGR3"},
      {"lrRadio", "CRadioButton", "GR_51", {157, 26, 30, 15}, "FEkBackupEffect/kEffectGRSelect"},
      {"lsrsRadio", "CRadioButton", "GR_51", {157, 50, 30, 15}, "FEkBackupEffect/kEffectGRSelect"},
      {"cRadio", "CRadioButton", "GR_51", {157, 74, 30, 15}, "FEkBackupEffect/kEffectGRSelect"},
      {"lfeRadio", "CRadioButton", "GR_51", {157, 98, 30, 15}, "FEkBackupEffect/kEffectGRSelect"},
      {"effect_GR51_meter_2", "CMeter", "GR_51", {70, 20, 8, 85}, "FEkMeterEffectRaw/kMeterGR2"},
      {"posSurround", "CSurround", "rev51Group", {10, 31, 65, 65}, "FEkEffect/kEffectParam10"},
      {"erSurround", "CSurround", "rev51Group", {82, 31, 65, 65}, "FEkEffect/kEffectParam13"},
      {"revSurround", "CSurround", "rev51Group", {154, 31, 65, 65}, "FEkEffect/kEffectParam17"},
      {"effect_large_meter_1", "CMeter", "largeMeter", {54, 19, 8, 84}, "FEkMeterEffectRaw/kMeterOut1"},
      {"effect_large_meter_8", "CMeter", "largeMeter", {166, 19, 8, 84}, "FEkMeterEffectRaw/kMeterOut8"},
      {"FxChInfoLabel_l", "QLabel", "largeMeter", {56, 109, 140, 10}, nullptr},
      {"FxInMeter", "CRadioButton", "radioInOutMeterGroup", {4, 0, 38, 14},
       "FEkBackupEffect/kEffectMeterPos"},
      {"FxOutMeter", "CRadioButton", "radioInOutMeterGroup", {50, 0, 38, 14},
       "FEkBackupEffect/kEffectMeterPos"},
      {"PellixTypeGroup", "QFrame", "PellixGroup", {16, 56, 101, 41}, nullptr},
      {"DriveButton", "CRadioButton", "PellixTypeGroup", {29, 3, 49, 14}, "FEkEffect/kEffectParam27"},
      {"CleanButton", "CRadioButton", "PellixTypeGroup", {29, 24, 49, 14}, "FEkEffect/kEffectParam27"},
      {"FlatButton", "CToggleControl", "PellixGroup", {45, 10, 49, 14}, ""},
      {"FRotButtonGroup", "QFrame", "FRotGroup", {16, 56, 101, 41}, nullptr},
      {"CAVButton", "CRadioButton", "FRotButtonGroup", {29, 3, 49, 14}, "FEkEffect/kEffectParam30"},
      {"CleanButton_2", "CRadioButton", "FRotButtonGroup", {29, 24, 49, 14},
       "FEkEffect/kEffectParam30"},
      {"recordButton", "CToggleControl", "plyRecGroup", {88, 26, 36, 18},
       "FEkBackupEffect/kEffectRecFlag"},
      {"playButton", "CToggleControl", "plyRecGroup", {28, 26, 36, 18},
       "FEkBackupEffect/kEffectPlayFlag"},
      {"FrzprogressBar", "QProgressBar", "plyRecGroup", {15, 55, 122, 10}, nullptr},
  };
  for (const auto& r : rows) {
    QWidget* c = w.widget(QLatin1String(r.name));
    ASSERT_NE(c, nullptr) << r.name;
    // inherits() compares class names from Qt's meta-object and accepts subclasses, so the table
    // can name classes as plain text.
    EXPECT_TRUE(c->inherits(r.cls)) << r.name;
    EXPECT_EQ(c->parentWidget()->objectName(), QLatin1String(r.parent)) << r.name;
    EXPECT_EQ(c->geometry(), r.geometry) << r.name;
    // A cross-cast from the QWidget side of the object to its TMemProxy side, null when the class
    // has no such base. Rows with a null address are not checked any further.
    auto* proxy = dynamic_cast<TMemProxy*>(c);
    if (r.address) {
      ASSERT_NE(proxy, nullptr) << r.name;
      EXPECT_EQ(proxy->namedAddress(), QLatin1String(r.address)) << r.name;
    }
  }
  // Pictures, operations and values of a few.
  auto* toggle = w.widgetAs<CToggleControl>("lowToggle");
  EXPECT_EQ(toggle->operation(), CToggleControl::Simple);
  // The list holds two pictures separated by a semicolon; the tracking picture, 7411, is a
  // separate setting and is checked on the next line.
  EXPECT_EQ(toggle->imageList(), QStringLiteral("7410_EE_28-1.png;7412_EE_28-3.png"));
  EXPECT_EQ(toggle->trackingState().toImage(), picture("7411_EE_28-2.png"));
  EXPECT_EQ(w.widgetAs<CToggleControl>("tempoTapTempoButton")->operation(), CToggleControl::Push);
  auto* record = w.widgetAs<CToggleControl>("recordButton");
  EXPECT_EQ(record->operation(), CToggleControl::Push);
  EXPECT_FALSE(record->isUndoEnable());
  EXPECT_FALSE(w.widgetAs<CToggleControl>("playButton")->isUndoEnable());
  auto* library = w.widgetAs<COnOffButton>("ge_libraryButton");
  // Not checkable, so a click leaves no lasting on state in the button.
  EXPECT_FALSE(library->isCheckable());
  EXPECT_EQ(library->offState().toImage(), picture("4350_CHgt_4-1.png"));
  // This label has the same rectangle as ge_libraryButton, 219, 11, 38, 14, so showing one in
  // place of the other causes no shift.
  EXPECT_EQ(w.widgetAs<QLabel>("ge_libraryButtonDisable")->pixmap().toImage(),
            picture("4354_CHgt_4-5.png"));
  auto* edit = w.widget(QStringLiteral("effectNameEdit"));
  // Read through the meta-object, so no CNameEditor type is needed here. If the property did not
  // exist, toInt() would give 0 and the check would fail.
  EXPECT_EQ(edit->property("maxLength").toInt(), 16);
  EXPECT_EQ(edit->font().family(), QStringLiteral("Meridane Dot Font 3"));
  EXPECT_EQ(edit->focusPolicy(), Qt::ClickFocus);
  // Radio buttons of one choice share an address and differ by onValue: DriveButton writes 1 and
  // CleanButton 0 to the same parameter. CleanButton_2 belongs to another pair and stands for 1,
  // so the similar names must not be taken for the same value.
  EXPECT_EQ(w.widgetAs<CRadioButton>("DriveButton")->onValue(), 1);
  EXPECT_EQ(w.widgetAs<CRadioButton>("CleanButton")->onValue(), 0);
  EXPECT_EQ(w.widgetAs<CRadioButton>("CleanButton_2")->onValue(), 1);
  EXPECT_EQ(w.widgetAs<CRadioButton>("lfeRadio")->onValue(), 3);
  EXPECT_EQ(w.widgetAs<CRadioButton>("FxOutMeter")->onValue(), 1);
  EXPECT_EQ(w.widgetAs<CRadioButton>("lsrsRadio")->onState().toImage(), picture("7362_EE_25-3.png"));
  auto* gr = w.widgetAs<CMeter>("effect_GR51_meter_1");
  EXPECT_TRUE(gr->reductionMode());
  EXPECT_EQ(gr->meterImage().toImage(), picture("Meter_GR_effect.png"));
  auto* level = w.widgetAs<CMeter>("effect_small_meter_1");
  EXPECT_FALSE(level->reductionMode());
  EXPECT_EQ(level->meterImage().toImage(), picture("Meter_effect.png"));
  EXPECT_EQ(level->reductionImage().toImage(), picture("Meter_SampleGreen.png"));
  auto* pad = w.widgetAs<CSurround>("revSurround");
  EXPECT_EQ(pad->surroundKind(), CSurround::FxSurr);
  EXPECT_EQ(pad->pixmapBgnd().toImage(), picture("15060_EE_17-1.png"));
  auto* bar = w.widgetAs<QProgressBar>("FrzprogressBar");
  // The bar starts with 2^18 - 1, the larger of the two values generic::freezeMaximum() gives,
  // although the editor's own freezeMaximum() is still 0 after construction.
  EXPECT_EQ(bar->maximum(), 262143);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_FALSE(bar->isTextVisible());
  EXPECT_EQ(bar->palette().color(QPalette::Highlight), QColor(85, 255, 0));
  EXPECT_EQ(bar->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(128, 128, 128));
  EXPECT_EQ(w.widgetAs<QLabel>("FxChInfoLabel_l")->text(), QStringLiteral("PARAMETER"));
  EXPECT_EQ(w.widgetAs<QLabel>("FxChInfoLabel_s")->palette().color(QPalette::WindowText),
            QColor(143, 161, 203));
}

// The unit buttons: n - 1 as their value, the console's selected unit as their parameter and
// the pictures named after their number; the four-unit selector's take those of buttons 1-4.
TEST_F(EditorForm, UnitSelectors) {
  genericEditor w;
  // Two rows of four, 28 apart across and 22 down, in button order. The four-unit selector below
  // has a single row with the same horizontal step.
  const QPoint eight[] = {{12, 11}, {40, 11}, {68, 11}, {96, 11},
                          {12, 33}, {40, 33}, {68, 33}, {96, 33}};
  const QPoint four[] = {{16, 22}, {44, 22}, {72, 22}, {100, 22}};
  for (int n = 1; n <= 8; ++n) {
    // Each arg() call fills the lowest marker left, so the order is unit, state from 0, unit
    // again, state from 1. Unit 8 in state 2 gives 7082_EE_1-8-3.png.
    const QString off = QStringLiteral("70%1%2_EE_1-%3-%4.png");
    for (const QString& name : {QStringLiteral("effect_%1").arg(n),
                                QStringLiteral("hlvn_effect_%1").arg(n)}) {
      auto* b = w.widgetAs<CRadioButton>(name);
      // The four-unit selector has no buttons 5 to 8, and widgetAs() must answer null for those
      // names rather than some other widget.
      if (n > 4 && name.startsWith(QLatin1String("hlvn"))) {
        EXPECT_EQ(b, nullptr);
        continue;
      }
      ASSERT_NE(b, nullptr) << name.toStdString();
      EXPECT_EQ(b->pos(), name.startsWith(QLatin1String("hlvn")) ? four[n - 1] : eight[n - 1]);
      EXPECT_EQ(b->size(), QSize(18, 14));
      EXPECT_EQ(b->minimumSize(), QSize(18, 14));
      EXPECT_EQ(b->maximumSize(), QSize(18, 14));
      EXPECT_EQ(b->onValue(), n - 1);
      EXPECT_EQ(b->namedAddress(), QStringLiteral("00kBackupKeySelect/kKeySelectEffUnit"));
      EXPECT_TRUE(b->text().isEmpty());
      const auto image = [&](int state) {
        return widgets::loadControlPixmap(off.arg(n).arg(state).arg(n).arg(state + 1),
                                          QStringLiteral("images/"))
            .toImage();
      };
      EXPECT_EQ(b->offState().toImage(), image(0)) << name.toStdString();
      EXPECT_EQ(b->trackingState().toImage(), image(1));
      EXPECT_EQ(b->onState().toImage(), image(2));
    }
  }
  // Two names written out in full check the result independently of the pattern used in the loop.
  EXPECT_EQ(w.widgetAs<CRadioButton>("effect_3")->offState().toImage(), picture("7030_EE_1-3-1.png"));
  EXPECT_EQ(w.widgetAs<CRadioButton>("effect_8")->onState().toImage(), picture("7082_EE_1-8-3.png"));
}

// Construction leaves every special panel hidden and no memory API; the four-unit selector is
// the one in use, the eight-unit one comes with setBrevic.
TEST_F(EditorForm, InitialStateAndSelectors) {
  genericEditor w;
  // isHidden() is used because the window is never shown: isVisible() would be false for all its
  // children, whereas isHidden() is true only for a child that was hidden explicitly.
  for (const char* panel : {"plyRecGroup", "triggerGroup", "soloGroup", "GR", "tempoGroup",
                            "GR_51", "rev51Group", "PellixGroup", "FRotGroup"})
    EXPECT_TRUE(w.widget(QLatin1String(panel))->isHidden()) << panel;
  EXPECT_EQ(w.memAPI(), nullptr);
  EXPECT_EQ(w.currentUnit(), 0);
  EXPECT_TRUE(w.unitUsable());
  EXPECT_EQ(w.freezeMaximum(), 0);
  // The property is absent until the window becomes a slave window; it then holds the unit number,
  // 0 here. An invalid QVariant and a valid 0 are thus different answers.
  EXPECT_FALSE(w.property("effectUnitId").isValid()) << "a main window is never reused for a unit";
  w.setSlaveWindow(true);
  EXPECT_EQ(w.property("effectUnitId"), QVariant(0));
  w.setSlaveWindow(false);

  w.setHalvern();
  EXPECT_FALSE(w.widget(QStringLiteral("radioButtonGroupHalvern"))->isHidden());
  EXPECT_TRUE(w.widget(QStringLiteral("radioButtonGroup"))->isHidden());
  // unitGroup() returns the group of the selector in use, so it has to be fetched again after
  // setHalvern() or setBrevic() and not kept across them.
  EXPECT_EQ(w.unitGroup()->objectName(), QStringLiteral("radioButtonGroupHalvern"));
  EXPECT_EQ(w.unitGroup()->buttons().size(), 4);
  w.setBrevic();
  EXPECT_TRUE(w.widget(QStringLiteral("radioButtonGroupHalvern"))->isHidden());
  EXPECT_FALSE(w.widget(QStringLiteral("radioButtonGroup"))->isHidden());
  ASSERT_EQ(w.unitGroup()->buttons().size(), 8);
  // Group ids count from 0 and object names from 1, so id 5 is effect_6.
  EXPECT_EQ(w.unitGroup()->button(5)->objectName(), QStringLiteral("effect_6"));
  // The selector follows a unit change without a memory API too; nothing rebuilds.
  w.unitGroup()->button(0)->setChecked(true);
  // Button 0 was checked first so that there is something to clear: moving to unit 6 must check
  // its button and leave the old one unchecked.
  w.handle_unitChange(6);
  EXPECT_EQ(w.currentUnit(), 6);
  EXPECT_TRUE(w.unitGroup()->button(6)->isChecked());
  EXPECT_FALSE(w.unitGroup()->button(0)->isChecked());
  w.handle_radioButtonGroup(99);  // no such button: nothing
  EXPECT_EQ(w.currentUnit(), 6);
  w.handle_radioButtonGroup(2);
  EXPECT_EQ(w.currentUnit(), 2);
  // Neither the selector switches nor the unit changes above count as a build while there is no
  // memory API.
  EXPECT_EQ(w.buildCount(), 0);
}

// Slots 0 to 63 map to dial group slot + 1, and the same rule returns for 89 to 106 and 109 to
// 131, so slot 89 gives dialGroup_90. The slots between belong to special panels or to nothing,
// and 132 lies past the end. The rows sit mostly at the edges of these ranges. The result is only
// a name: the form itself has dial groups 1 to 32.
TEST_F(EditorForm, SlotTable) {
  genericEditor w;
  const struct {
    int slot;
    const char* group;
    const char* label;
    const char* value;
  } cases[] = {
      {0, "dialGroup_1", "textLabel_1", "valueLabel_1"},
      {31, "dialGroup_32", "textLabel_32", "valueLabel_32"},
      {63, "dialGroup_64", "textLabel_64", "valueLabel_64"},
      {64, "mixBalanceGroup", "None", "mixBalanceLabel"},
      {65, "bypassButton", "None", "None"},
      {66, "tempoGroup", "None", "tempoBPMLabel"},
      {67, "None", "None", "None"},
      {68, "None", "None", "None"},
      {69, "plyRecGroup", "None", "None"},
      {71, "plyRecGroup", "None", "None"},
      {72, "None", "None", "None"},
      {73, "rev51Group", "None", "None"},
      {78, "rev51Group", "None", "None"},
      {79, "triggerGroup", "None", "None"},
      {80, "triggerGroup", "None", "None"},
      {81, "soloGroup", "None", "None"},
      {83, "soloGroup", "None", "None"},
      {84, "GR", "None", "None"},
      {85, "GR_51", "None", "None"},
      {86, "PellixGroup", "None", "None"},
      {88, "PellixGroup", "None", "None"},
      {89, "dialGroup_90", "textLabel_90", "valueLabel_90"},
      {106, "dialGroup_107", "textLabel_107", "valueLabel_107"},
      {107, "FRotGroup", "None", "None"},
      {108, "FRotGroup", "None", "None"},
      {109, "dialGroup_110", "textLabel_110", "valueLabel_110"},
      {131, "dialGroup_132", "textLabel_132", "valueLabel_132"},
      {132, "None", "None", "None"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop so that a string left unset by the call cannot pass with the
    // previous slot's text.
    QString group, label, value;
    w.getEffectParamString(c.slot, group, label, value);
    EXPECT_EQ(group, QLatin1String(c.group)) << c.slot;
    EXPECT_EQ(label, QLatin1String(c.label)) << c.slot;
    EXPECT_EQ(value, QLatin1String(c.value)) << c.slot;
  }
}

// A name is padded to two characters before the two blanks, so each takes four: "1" becomes "1
// ". 255 in the first place empties the whole text, even with a valid second channel, while in the
// second place it drops just that name. 27 adds no name either. The order is that of the array,
// not of the numbers: 25, 3 gives Bs before 4.
TEST(EditorRules, ChannelNames) {
  const struct {
    uint8_t channels[2];
    const char* text;
  } cases[] = {
      // Each two-character name and two blanks.
      {{8, 9}, "L   R   "},   {{0, 255}, "1   "},   {{0, 1}, "1   2   "}, {{255, 255}, ""},
      {{255, 1}, ""},         {{16, 17}, "Ls  Rs  "}, {{26, 27}, "E   "},  {{25, 3}, "Bs  4   "},
  };
  // The casts to int make a failure print channel numbers; a uint8_t would be streamed as a
  // character.
  for (const auto& c : cases)
    EXPECT_EQ(generic::channelNames(c.channels), QLatin1String(c.text))
        << int(c.channels[0]) << "," << int(c.channels[1]);
}

// The tempo is 60000 / ms with the fraction dropped: 700 ms gives 85.7 and so 85. The limit passed
// as second argument is inclusive, so 3000 ms gives 20 and 3001 nothing. Zero and negative
// intervals give nothing too, which also keeps zero out of the division. There is no upper bound
// on the tempo: 1 ms gives 60000.
TEST(EditorRules, TapTempo) {
  const struct {
    qint64 ms;
    std::optional<int> bpm;
  } cases[] = {{500, 120}, {700, 85}, {3000, 20}, {1, 60000}, {600, 100},
               {3001, std::nullopt}, {0, std::nullopt}, {-5, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(generic::tapTempoBPM(c.ms, 3000), c.bpm) << c.ms;
}

// Codes 2 and 3 give 2^18 - 1, twice the count of the 2^17 - 1 that 0 and 1 give. Values outside
// that range, such as 4 and -1, fall back to the smaller maximum.
TEST(EditorRules, FreezeMaximumByRate) {
  const int cases[][2] = {{0, 131071}, {1, 131071}, {2, 262143}, {3, 262143}, {4, 131071}, {-1, 131071}};
  for (const auto& c : cases) EXPECT_EQ(generic::freezeMaximum(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace unittest
