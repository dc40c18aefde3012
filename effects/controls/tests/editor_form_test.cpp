// The effect editor form as built from its spec, before any window command binds it: the object
// name, the fixed size, the knob and indicator pairs, the lookup functions, the named addresses,
// and every row the spec asks for that the form cannot make reported.
#include "effect_fixture.h"

#include <effectcontrols/dial_high_precision.h>
#include <effectcontrols/edit_slider.h>
#include <effectcontrols/editor_form.h>
#include <effectcontrols/indicator.h>

#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>

#include <atomic>
#include <thread>

#include <iterator>
#include <string>
#include <vector>

namespace effecttest {
namespace {

using effectcontrols::TDialPair;
using effectcontrols::TEditorFormSpec;
using effectcontrols::TEffectEditorForm;
using effectcontrols::TFormAddress;
using effectcontrols::TIndicatorLookup;
using widgets::FormRow;

// Covers 0..9 only. Outside that it returns false and leaves the text alone, and the indicator
// falls back on its own format.
bool halfLookup(QString& text, int value) {
  if (value < 0 || value > 9) return false;
  text = QStringLiteral("h%1").arg(value);
  return true;
}

// The knob's range runs to 20, past the lookup's last value of 9, so that both ways of making the
// indicator's text can be reached. With valueDiv=2 a knob value of 15 reads 7.5.
const FormRow kRows[] = {
    {"back", "QLabel", "", {0, 0, 120, 80}, ""},
    {"knob", "CDialHighPrecision", "", {10, 10, 40, 40}, "minValue=0 maxValue=20"},
    {"knobText", "CIndicator", "", {10, 55, 40, 14}, "valueFormat=%0.1f valueDiv=2"},
};
const TFormAddress kAddresses[] = {{"knob", "FEkEffect/kEffectParam4"}};
// The dial comes first, the indicator second; the form connects them by these object names.
const TDialPair kPairs[] = {{"knob", "knobText"}};
const TIndicatorLookup kLookups[] = {{"knobText", halfLookup}};
// 0x41 is the effect this form belongs to. It is compared with the low 8 bits of the type stored
// for the unit.
const TEditorFormSpec kSpec{"TestEditor", "Test Editor", 0x41, QSize(120, 80), kRows,
                            kAddresses, kPairs, kLookups};

// A spec whose pairs, addresses and lookups name what the form has not, or the wrong classes.
const TFormAddress kBadAddresses[] = {{"knobText", "FEkEffect/kEffectParam1"},
                                      {"none", "FEkEffect/kEffectParam2"}};
// Each pair fails differently: "back" is a label and so no indicator, then no dial, and "none" is
// not in the form at all.
const TDialPair kBadPairs[] = {{"knob", "back"}, {"back", "knobText"}, {"none", "knobText"}};
// The named control exists but is a dial, and a lookup needs an indicator.
const TIndicatorLookup kBadLookups[] = {{"knob", halfLookup}};
const TEditorFormSpec kBadSpec{"BadEditor", "Bad", 0x41, QSize(120, 80), kRows,
                               kBadAddresses, kBadPairs, kBadLookups};

class EditorFormTest : public EffectFixture {};

TEST_F(EditorFormTest, TheFormIsBuiltFromItsSpec) {
  QWidget page;
  TEffectEditorForm form(kSpec, &page, nullptr, {});
  EXPECT_TRUE(form.buildProblems().isEmpty()) << form.buildProblems().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(form.objectName(), QStringLiteral("TestEditor")) << "named after its class";
  // With a name given, that name wins over the one from the spec. The temporary form is destroyed
  // at the end of this statement.
  EXPECT_EQ(TEffectEditorForm(kSpec, &page, "given", {}).objectName(), QStringLiteral("given"));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Test Editor"));
  // Equal minimum and maximum sizes are what fix the form's size.
  EXPECT_EQ(form.minimumSize(), QSize(120, 80));
  EXPECT_EQ(form.maximumSize(), QSize(120, 80));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  // Until postInitialize() runs the form has no memory API, and -1 stands for no unit.
  EXPECT_EQ(form.memAPI(), nullptr);
  EXPECT_EQ(form.effectUnitId(), -1);
  EXPECT_EQ(form.font().family(), QLatin1String(TEffectEditorForm::kFormFont));
  EXPECT_EQ(form.font().pointSize(), TEffectEditorForm::kFormFontSize);
  EXPECT_EQ(form.widgetAs<CDialHighPrecision>("knob")->namedAddress(),
            QStringLiteral("FEkEffect/kEffectParam4"));
  EXPECT_EQ(form.widget(QStringLiteral("none")), nullptr);

  // The pair: the knob's value reaches the indicator, which shows the lookup's text, or its own
  // format where the lookup has none.
  auto* knob = form.widgetAs<CDialHighPrecision>("knob");
  auto* text = form.widgetAs<CIndicator>("knobText");
  knob->setValue(7);
  EXPECT_EQ(text->value(), 7);
  EXPECT_EQ(text->valueText(), QStringLiteral("h7"));
  // 15 lies outside the lookup's 0..9, so the indicator's own format applies: 15 / 2 = 7.5.
  knob->setValue(15);
  EXPECT_EQ(text->valueText(), QStringLiteral("7.5"));
  // Held, the knob shows its indicator.
  page.show();
  // Hidden explicitly, so that nothing but the press can be what shows it.
  text->hide();
  controltest::press(knob, QPoint(20, 20));
  EXPECT_TRUE(text->isVisible());
  controltest::release(knob, QPoint(20, 20));
}

// Hovered, the knob shows its indicator until the pointer leaves it.
TEST_F(EditorFormTest, AHoveredKnobShowsItsIndicatorWhileThePointerIsOnIt) {
  QWidget page;
  TEffectEditorForm form(kSpec, &page, nullptr, {});
  page.show();
  auto* knob = form.widgetAs<CDialHighPrecision>("knob");
  auto* text = form.widgetAs<CIndicator>("knobText");
  // The page is shown but the paired indicator is not: the form keeps it hidden until the knob
  // calls for it.
  ASSERT_FALSE(text->isVisible());
  // The signals are emitted directly, so the test depends on the form's connections and not on a
  // real pointer position.
  Q_EMIT knob->mouseEnter();
  EXPECT_TRUE(text->isVisible());
  Q_EMIT knob->mouseLeave();
  EXPECT_FALSE(text->isVisible()) << "hidden as the pointer leaves";
}

// Every control class a row names is made as that class.
TEST_F(EditorFormTest, EachControlClassOfARowIsMadeAsItself) {
  static const char* const kClasses[] = {
      "CDialHighPrecision", "CDialSwitch",    "CIndicator",         "CShowDigit",
      "CEditSlider",        "CEditDigit",     "CEditPan",           "CFaderImages",
      "CFaderTune",         "COnOffButtonImages", "CRadioButtonImages", "CButtonGroup",
      "CToggleControlImages", "CComboBoxImages", "CSurroundPanel2"};
  // Keeps the name strings alive for the rows, which hold bare pointers into them.
  std::vector<std::string> names;
  std::vector<FormRow> rows;
  // All names are added before the first row takes a c_str(). A later push_back could move the
  // strings and leave earlier rows pointing at freed memory.
  for (const char* c : kClasses) names.push_back(std::string("w") + c);
  for (size_t i = 0; i < std::size(kClasses); ++i)
    rows.push_back({names[i].c_str(), kClasses[i], "", {0, 0, 20, 20}, ""});
  const TEditorFormSpec spec{"AllEditor", "All", 0x41, QSize(120, 80), rows, {}, {}, {}};
  QWidget page;
  TEffectEditorForm form(spec, &page, nullptr, {});
  for (size_t i = 0; i < std::size(kClasses); ++i) {
    QWidget* w = form.widget(QString::fromStdString(names[i]));
    ASSERT_NE(w, nullptr) << kClasses[i];
    // The meta object gives the class actually made, so a base class put in its place would be
    // noticed.
    EXPECT_STREQ(w->metaObject()->className(), kClasses[i]);
  }
}

// A backdrop with a picture of its own, made by the form's own class list.
QWidget* makePicturedBackdrop(QWidget* parent, const char* name) {
  // The parent owns the label. The object name set next is what the form later finds it by.
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  QPixmap picture(120, 80);
  // A uniformly black picture, so that a pixel of another colour can come only from a caption.
  picture.fill(Qt::black);
  QPalette palette = label->palette();
  // The picture sits in the palette's Window brush, which is where the test reads it back after
  // the form has drawn on it.
  palette.setBrush(QPalette::Window, QBrush(picture));
  label->setPalette(palette);
  return label;
}
// Teaches the form's builder the class name used in kCaptionRows. The spec carries this function
// so that the class is known when the rows are made.
void addBackdropClass(widgets::FormBuilder& builder) {
  builder.addClass(QStringLiteral("TestBackdrop"), makePicturedBackdrop);
}

// "plain" is a label without a picture and "odd" names an unknown class; both are there for the
// failures checked below.
const FormRow kCaptionRows[] = {
    {"back", "TestBackdrop", "", {0, 0, 120, 80}, ""},
    {"plain", "QLabel", "", {0, 0, 10, 10}, ""},
    {"odd", "NoSuchClass", "", {0, 0, 10, 10}, ""},
};
const effectcontrols::TFormCaption kCaptions[] = {{"MIX", QRect(0, 0, 120, 80)}};

TEST_F(EditorFormTest, CaptionsAreDrawnOnTheBackdropsPicture) {
  TEditorFormSpec spec{"CapEditor", "Cap", 0x41, QSize(120, 80), kCaptionRows, {}};
  spec.backdrop = "back";
  spec.captions = kCaptions;
  spec.addClasses = addBackdropClass;
  QWidget page;
  TEffectEditorForm form(spec, &page, nullptr, {});
  // Compares the whole list, so the unknown class has to be the one problem reported.
  EXPECT_EQ(form.buildProblems(), QStringList{QStringLiteral("odd: no class NoSuchClass")})
      << "a class the form does not know is reported";
  QWidget* back = form.widget(QStringLiteral("back"));
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(back->metaObject()->className(), "QLabel") << "made by the form's own class";
  // Reads the picture from the palette instead of rendering the widget, so the captions must have
  // been painted into the picture itself.
  const QImage drawn = back->palette().brush(QPalette::Window).texture().toImage();
  ASSERT_FALSE(drawn.isNull());
  bool captionSeen = false;
  for (int y = 0; y < drawn.height() && !captionSeen; ++y)
    for (int x = 0; x < drawn.width() && !captionSeen; ++x)
      captionSeen = drawn.pixel(x, y) != qRgb(0, 0, 0);
  EXPECT_TRUE(captionSeen) << "the caption is on the backdrop's picture";

  // A backdrop without a picture cannot carry them.
  spec.backdrop = "plain";
  TEffectEditorForm bare(spec, &page, nullptr, {});
  EXPECT_TRUE(bare.buildProblems().contains(
      QStringLiteral("captions: no backdrop picture to draw them on")));
}

// Counts the form's reactions to a change of the effect, on whichever thread they run.
class CountingForm : public TEffectEditorForm {
 public:
  using TEffectEditorForm::TEffectEditorForm;
  void effectChanged() override {
    // Counted before the base class decides what to do, so a call that merely passes the change on
    // to the GUI thread counts as well.
    ++calls;
    TEffectEditorForm::effectChanged();
  }
  // Atomic because the reader thread below increments it while the object belongs to the GUI
  // thread.
  std::atomic<int> calls{0};
};

TEST_F(EditorFormTest, AChangeLearntOffTheGuiThreadIsHandledOnIt) {
  api->setEffectUnitOverride(1);
  // The unit must hold the form's own effect before the form is bound, since a form closes when
  // its unit holds another one.
  sceneStores(mem::kEffect, mem::kEffectType, 1, 0x41);
  settle();
  QWidget page;
  CountingForm form(kSpec, &page, nullptr, {});
  form.postInitialize(*api);
  settle();
  // Binding may itself cause calls, so the test counts from here.
  const int before = form.calls;
  std::thread reader([&form] { form.effectChanged(); });
  // join() waits for the worker but runs no events here, so just the worker's own call has been
  // counted at this point.
  reader.join();
  EXPECT_EQ(form.calls, before + 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.calls, before + 2) << "the posted event runs the change again on the GUI thread";

  QEvent event(TEffectEditorForm::effectChangedEventType());
  // sendEvent() delivers at once, without the queue, and returns true if the receiver recognised
  // the event.
  EXPECT_TRUE(QCoreApplication::sendEvent(&form, &event)) << "the form takes its own event";
  EXPECT_EQ(form.calls, before + 3);
}

TEST_F(EditorFormTest, BindingTwiceToTheSameMemoryNotifiesOnce) {
  constexpr int kUnit = 1;
  api->setEffectUnitOverride(kUnit);
  sceneStores(mem::kEffect, mem::kEffectType, kUnit, 0x41);
  settle();
  QWidget page;
  CountingForm form(kSpec, &page, nullptr, {});
  form.postInitialize(*api);
  // If this second call registered the form again, the two changes below would give four calls
  // instead of two.
  form.postInitialize(*api);
  settle();
  const int before = form.calls;
  editorStores(mem::kEffect, mem::kEffectUtility, kUnit, 0);
  // Settling between the stores keeps the two changes apart, so that each is notified by itself.
  settle();
  editorStores(mem::kEffect, mem::kEffectUtility, kUnit, 1);
  settle();
  EXPECT_EQ(form.calls, before + 2) << "one call for each change";
}

// A form closes (is deleted), frame and all, when its unit is given another effect: the type's
// 8 bits name the effect. A hidden form is left as it is, and a frame holding another widget
// stays.
TEST_F(EditorFormTest, AFormClosesWithItsFrameWhenTheUnitHoldsAnotherEffect) {
  constexpr int kUnit = 1;
  // What the unit is given, how the form stands in its frame, and which of the two should be gone
  // afterwards.
  struct Case {
    long type;
    bool hidden;
    bool formIsTheFramesWidget;
    bool formCloses;
    bool frameCloses;
  };
  const Case kCases[] = {
      {0x41, false, true, false, false},  // own type
      {0x42, false, true, true, true},
      {0x42, true, true, false, false},    // hidden: left alone
      {0x42, false, false, true, false},   // only a child of the frame, not its widget
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.type << " hidden " << c.hidden
                                    << " widget " << c.formIsTheFramesWidget);
    api->setEffectUnitOverride(kUnit);
    // Puts the unit back to the form's own effect on each pass, because the previous pass may have
    // left 0x42 there.
    sceneStores(mem::kEffect, mem::kEffectType, kUnit, 0x41);
    editorStores(mem::kEffect, mem::kEffectUtility, kUnit, 1);
    settle();
    // Frame and form are on the heap because the form may delete them both. The QPointers tell
    // afterwards which of them still exist.
    auto* frame = new QMdiSubWindow;
    QPointer<QMdiSubWindow> frameAlive(frame);
    auto* form = new TEffectEditorForm(kSpec, frame, nullptr, {});
    QPointer<TEffectEditorForm> formAlive(form);
    // In the last case the form is a mere child of the frame, which then has to outlive it.
    if (c.formIsTheFramesWidget) frame->setWidget(form);
    frame->show();
    form->show();
    form->postInitialize(*api);
    settle();
    ASSERT_TRUE(form->isVisible());
    if (c.hidden) form->hide();
    editorStores(mem::kEffect, mem::kEffectType, kUnit, c.type);
    settle();
    ASSERT_EQ(stored(mem::kEffect, mem::kEffectType, kUnit), c.type);
    // The form may already be gone here. If it is still there, a change of type must not have
    // greyed it.
    if (formAlive) {
      EXPECT_FALSE(form->greyed());
    }
    // Deferred deletions wait for an event loop. Sending them here carries them out before the
    // pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(formAlive.isNull(), c.formCloses);
    EXPECT_EQ(frameAlive.isNull(), c.frameCloses) << "the frame goes with the form";
    if (frameAlive) {
      EXPECT_FALSE(frameAlive->isHidden());
    }
    // data() is null if the frame has gone, and deleting null does nothing. A surviving frame
    // takes a surviving form with it, as its child.
    delete frameAlive.data();
  }
}

// The text functions a form names reach the edit field they name.
bool editLookup(QString& text, int value) {
  text = QStringLiteral("v%1").arg(value);
  return true;
}
// The way back from text to value: accepts the one word "top" as 90, and otherwise returns false
// with the value untouched.
bool editSetup(QString& text, int& value) {
  if (text != QStringLiteral("top")) return false;
  value = 90;
  return true;
}
const FormRow kEditRows[] = {{"field", "CEditSlider", "", {0, 0, 60, 16}, ""}};
// The lookup makes text from a value, the setup makes a value from text; both go to the field of
// that name.
const effectcontrols::TEditFunctions kEditFunctions[] = {{"field", editLookup, editSetup}};

TEST_F(EditorFormTest, AnEditFieldGetsItsTextFunctions) {
  TEditorFormSpec spec{"EditEditor", "Edit", 0x41, QSize(120, 80), kEditRows, {}};
  spec.edits = kEditFunctions;
  QWidget page;
  TEffectEditorForm form(spec, &page, nullptr, {});
  EXPECT_TRUE(form.buildProblems().isEmpty()) << form.buildProblems().join(QLatin1Char('\n')).toStdString();
  auto* field = form.widgetAs<CEditSlider>("field");
  ASSERT_NE(field, nullptr);
  // There is no model to supply a range, so one is set that holds both 12 and the 90 that "top"
  // stands for.
  field->setRange(0, 100);
  field->setValue(12);
  EXPECT_EQ(field->valueText(), QStringLiteral("v12"));
  QString text = QStringLiteral("top");
  EXPECT_EQ(field->valueParse(text), 90);
}

TEST(EditorFormTexts, TableTextsOfFourArePaddedToFive) {
  static const char* const kTable[] = {"Off", "Slow", "Medium"};
  QString text = QStringLiteral("kept");
  // "Slow" has four characters and gets a leading space to make five. "Off" with three and
  // "Medium" with six come back as they are.
  EXPECT_TRUE(effectcontrols::paddedTableText(text, 1, kTable, 3));
  EXPECT_EQ(text, QStringLiteral(" Slow"));
  EXPECT_TRUE(effectcontrols::paddedTableText(text, 0, kTable, 3));
  EXPECT_EQ(text, QStringLiteral("Off"));
  EXPECT_TRUE(effectcontrols::paddedTableText(text, 2, kTable, 3));
  EXPECT_EQ(text, QStringLiteral("Medium"));
  // The valid values run from 0 to count - 1, so 3 is the first one too many. A failed call does
  // not write to the text.
  EXPECT_FALSE(effectcontrols::paddedTableText(text, 3, kTable, 3));
  EXPECT_FALSE(effectcontrols::paddedTableText(text, -1, kTable, 3));
  EXPECT_EQ(text, QStringLiteral("Medium")) << "a value outside the table changes nothing";
}

// Bound to the selected unit, the form greys while the unit's utility is off.
TEST_F(EditorFormTest, TheUnitsUtilityGreysTheForm) {
  constexpr int kUnit = 1;
  api->setEffectUnitOverride(kUnit);
  // The type has bits above the effect's number: the low 8 bits of 0x141 are 0x41, so this is
  // still the form's own effect and the form stays open.
  sceneStores(mem::kEffect, mem::kEffectType, kUnit, 0x141);
  editorStores(mem::kEffect, mem::kEffectUtility, kUnit, 1);
  settle();
  QWidget page;
  // Owned by the page, which deletes it at the end of the test.
  auto* form = new TEffectEditorForm(kSpec, &page, nullptr, {});
  page.show();
  form->postInitialize(*api);
  // The unit is known as soon as postInitialize() returns, before the notifications have settled.
  EXPECT_EQ(form->effectUnitId(), kUnit);
  settle();
  EXPECT_FALSE(form->greyed());
  editorStores(mem::kEffect, mem::kEffectUtility, kUnit, 0);
  settle();
  EXPECT_TRUE(form->greyed());
  editorStores(mem::kEffect, mem::kEffectUtility, kUnit, 1);
  settle();
  EXPECT_FALSE(form->greyed());
}

TEST_F(EditorFormTest, EveryRowTheFormCannotMakeIsReported) {
  QWidget page;
  TEffectEditorForm form(kBadSpec, &page, nullptr, {});
  // Two addresses, three pairs and one lookup fail. "knobText" exists, but an indicator cannot be
  // bound to an address, so it gets the same report as the missing "none".
  const QStringList expected = {
      QStringLiteral("knobText: no control to bind"),
      QStringLiteral("none: no control to bind"),
      QStringLiteral("knob -> back: no dial and indicator pair"),
      QStringLiteral("back -> knobText: no dial and indicator pair"),
      QStringLiteral("none -> knobText: no dial and indicator pair"),
      QStringLiteral("knob: no indicator for a lookup"),
  };
  for (const QString& problem : expected)
    EXPECT_TRUE(form.buildProblems().contains(problem)) << problem.toStdString();
  // Together with the loop above, the equal size shows that nothing beyond the expected problems
  // was reported.
  EXPECT_EQ(form.buildProblems().size(), expected.size())
      << form.buildProblems().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace effecttest
