// How the user changes an edit field: the drag (fine with Shift, faster from the left of a wide
// field, bounded by the user sub-range or folded), the wheel, the steps in samples, the number
// test and the parse of entered texts, and the in-place editor through real focus changes.
#include "effect_fixture.h"

#include <effectcontrols/edit_slider.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <string>

namespace {

using namespace controltest;
using namespace effecttest;

const QString kDelayAddress = QStringLiteral("FEkInputDelay/kInDelayTime");  // 0..43400

// A field of 60 x 20 over 0..1000 at value, its drag steps not bounded by a model.
std::unique_ptr<CEditSlider> fieldAt(int value, int minimum = 0, int maximum = 1000) {
  auto field = std::make_unique<CEditSlider>();
  field->resize(60, 20);
  field->setRange(minimum, maximum);
  field->setValue(value);
  return field;
}

// A drag from (x, middle) straight up by pixels, Shift held from the start when fine.
int dragUp(CEditSlider& field, int x, int pixels, bool fine = false) {
  const int middle = field.height() / 2;
  const Qt::KeyboardModifiers mods = fine ? Qt::ShiftModifier : Qt::NoModifier;
  sendMouse(&field, QEvent::MouseButtonPress, {x, middle}, Qt::LeftButton, Qt::LeftButton, mods);
  sendMouse(&field, QEvent::MouseMove, {x, middle - pixels}, Qt::NoButton, Qt::LeftButton, mods);
  sendMouse(&field, QEvent::MouseButtonRelease, {x, middle - pixels}, Qt::LeftButton, Qt::NoButton,
            mods);
  return field.value();
}

TEST(EditSliderDrag, TwoPixelsALineStepAndShiftAQuarterAsFast) {
  EXPECT_EQ(dragUp(*fieldAt(50), 50, 10), 55);
  EXPECT_EQ(dragUp(*fieldAt(50), 50, 10, true), 51) << "trunc(10 x 0.25) = 2 pixels, 1 step";
  EXPECT_EQ(dragUp(*fieldAt(50), 50, -7), 47);
  auto stepped = fieldAt(50);
  stepped->setLineStep(5);
  EXPECT_EQ(dragUp(*stepped, 50, 10), 75);
  auto plain = fieldAt(50);
  plain->setHighPrecision(false);
  EXPECT_EQ(dragUp(*plain, 50, 10, true), 55) << "Shift is no fine drag without highPrecision";
  // Measured from the press, wherever in the field it was.
  auto high = fieldAt(50);
  sendMouse(high.get(), QEvent::MouseButtonPress, {50, 4}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(high->value(), 50);
  sendMouse(high.get(), QEvent::MouseMove, {50, 0}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(high->value(), 52);
  sendMouse(high.get(), QEvent::MouseButtonRelease, {50, 0}, Qt::LeftButton, Qt::NoButton);
  auto low = fieldAt(50);
  low->setHighPrecision(false);
  sendMouse(low.get(), QEvent::MouseButtonPress, {50, 4}, Qt::LeftButton, Qt::LeftButton);
  sendMouse(low.get(), QEvent::MouseMove, {50, 0}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(low->value(), 52) << "without highPrecision too";
  sendMouse(low.get(), QEvent::MouseButtonRelease, {50, 0}, Qt::LeftButton, Qt::NoButton);
}

// A second press while the first is held neither restarts the drag nor tells a press again.
TEST(EditSliderDrag, ASecondPressDuringADragChangesNothing) {
  auto field = fieldAt(998);
  field->setHighPrecision(false);
  QSignalSpy pressed(field.get(), &CEditSlider::dialPressed);
  sendMouse(field.get(), QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton, Qt::LeftButton);
  sendMouse(field.get(), QEvent::MouseMove, {50, -10}, Qt::NoButton, Qt::LeftButton);
  ASSERT_EQ(field->value(), 1000) << "held at the maximum";
  sendMouse(field.get(), QEvent::MouseButtonPress, {50, -10}, Qt::RightButton,
            Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(pressed.count(), 1);
  sendMouse(field.get(), QEvent::MouseMove, {50, 0}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(field->value(), 1000) << "still 5 steps above the press at 998";
  sendMouse(field.get(), QEvent::MouseButtonRelease, {50, 0}, Qt::LeftButton, Qt::NoButton);
}

struct ModeCase {
  int mode;
  int pressX;
  int value;  // after 2 pixels up from 500
};

// The mode of valueFromPoint by the press's place in a 60-pixel field.
TEST(EditSliderDrag, WideModesStepFasterFromTheLeftOfTheField) {
  const ModeCase cases[] = {
      {-1, 5, 501},    {99, 5, 501},    {100, 29, 510},  {100, 30, 501},  {999, 5, 510},
      {1000, 19, 600}, {1000, 20, 510}, {1000, 39, 510}, {1000, 40, 501}, {50000, 0, 600},
  };
  for (const ModeCase& c : cases) {
    auto field = fieldAt(500);
    field->setHighPrecision(false);
    field->setValueBase(500, c.pressX, 10);
    EXPECT_EQ(field->valueFromPoint({c.pressX, 8}, c.mode), c.value)
        << "mode " << c.mode << " at x " << c.pressX;
  }
}

TEST(EditSliderDrag, ReleasingShiftPutsTheValueWhereAnUnscaledDragWould) {
  auto field = fieldAt(50);
  sendMouse(field.get(), QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton, Qt::LeftButton,
            Qt::ShiftModifier);
  sendMouse(field.get(), QEvent::MouseMove, {30, -10}, Qt::NoButton, Qt::LeftButton,
            Qt::ShiftModifier);
  EXPECT_EQ(field->value(), 52) << "20 pixels fine: 5 pixels, 2 steps";
  QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  QApplication::sendEvent(field.get(), &shiftUp);
  EXPECT_EQ(field->value(), 60);
}

TEST(EditSliderDrag, TheUserSubRangeBoundsADragAndARepeatingRangeWraps) {
  auto field = fieldAt(50);
  field->setMinSliderValue(40);
  field->setMaxSliderValue(60);
  EXPECT_EQ(dragUp(*field, 50, 60), 60);
  EXPECT_EQ(dragUp(*field, 50, -100), 40);
  // A press brings a value outside the sub-range into it.
  field->setValue(90);
  sendMouse(field.get(), QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(field->value(), 60);
  sendMouse(field.get(), QEvent::MouseButtonRelease, {50, 10}, Qt::LeftButton, Qt::NoButton);

  // A sub-range reaching past the range leaves that end to the range.
  auto wide = fieldAt(10);
  wide->setHighPrecision(false);
  wide->setMinSliderValue(-50);
  wide->setMaxSliderValue(60);
  wide->setValueBase(10, 50, 10);
  EXPECT_EQ(wide->valueFromPoint({50, 110}, -1), 0);
  wide->setMinSliderValue(20);
  wide->setMaxSliderValue(2000);
  wide->setValueBase(990, 50, 10);
  EXPECT_EQ(wide->valueFromPoint({50, -90}, -1), 1000);

  auto circle = fieldAt(355, 0, 359);
  circle->setRangeRepeat(true);
  EXPECT_EQ(dragUp(*circle, 50, 20), 5);
}

TEST(EditSliderDrag, WithoutTrackingOnlyTheReleaseSetsTheValue) {
  auto field = fieldAt(50);
  field->setTracking(false);
  QSignalSpy changed(field.get(), &CEditSlider::valueChanged);
  QSignalSpy moved(field.get(), &CEditSlider::dialMoved);
  sendMouse(field.get(), QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton, Qt::LeftButton);
  sendMouse(field.get(), QEvent::MouseMove, {50, 0}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(field->value(), 50);
  EXPECT_EQ(moved.count(), 0);
  sendMouse(field.get(), QEvent::MouseButtonRelease, {50, 4}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(field->value(), 53);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.last().at(0).toInt(), 53);
}

// Releasing Shift during a drag without tracking moves the value but tells no change yet.
TEST(EditSliderDrag, WithoutTrackingAShiftReleaseTellsNoChange) {
  auto field = fieldAt(50);
  field->setTracking(false);
  QSignalSpy changed(field.get(), &CEditSlider::valueChanged);
  QSignalSpy moved(field.get(), &CEditSlider::dialMoved);
  sendMouse(field.get(), QEvent::MouseButtonPress, {30, 10}, Qt::LeftButton, Qt::LeftButton,
            Qt::ShiftModifier);
  sendMouse(field.get(), QEvent::MouseMove, {30, -10}, Qt::NoButton, Qt::LeftButton,
            Qt::ShiftModifier);
  EXPECT_EQ(field->value(), 50);
  QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  QApplication::sendEvent(field.get(), &shiftUp);
  EXPECT_EQ(field->value(), 60);
  EXPECT_EQ(moved.count(), 1);
  EXPECT_TRUE(changed.isEmpty());
  sendMouse(field.get(), QEvent::MouseButtonRelease, {30, -10}, Qt::LeftButton, Qt::NoButton);
}

// A drag step ends its move: a field whose tracking goes off afterwards tells its changes.
TEST(EditSliderDrag, AfterADragStepTheFieldTellsChangesAgain) {
  auto field = fieldAt(50);
  sendMouse(field.get(), QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton, Qt::LeftButton);
  sendMouse(field.get(), QEvent::MouseMove, {50, 6}, Qt::NoButton, Qt::LeftButton);
  sendMouse(field.get(), QEvent::MouseButtonRelease, {50, 6}, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(field->value(), 52);
  field->setTracking(false);
  QSignalSpy changed(field.get(), &CEditSlider::valueChanged);
  field->addLine();
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.last().at(0).toInt(), 53);
}

TEST(EditSliderDrag, AKeyDuringADragMovesTheDragAlong) {
  auto field = fieldAt(50);
  sendMouse(field.get(), QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton, Qt::LeftButton);
  sendMouse(field.get(), QEvent::MouseMove, {50, 6}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(field->value(), 52);
  field->addPage();
  EXPECT_EQ(field->value(), 62);
  sendMouse(field.get(), QEvent::MouseMove, {50, 4}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(field->value(), 63);
  sendMouse(field.get(), QEvent::MouseButtonRelease, {50, 4}, Qt::LeftButton, Qt::NoButton);
}

TEST(EditSliderWheel, ANotchIsALineStepAndLessIsNothing) {
  auto field = fieldAt(50);
  wheel(field.get(), 60);
  EXPECT_EQ(field->value(), 50);
  wheel(field.get(), -240);
  EXPECT_EQ(field->value(), 48);
  field->setLineStep(5);
  wheel(field.get(), 120);
  EXPECT_EQ(field->value(), 53);
  field->setMinSliderValue(0);
  field->setMaxSliderValue(55);
  wheel(field.get(), 360);
  EXPECT_EQ(field->value(), 55);
}

TEST(EditSliderKeys, HomeEndArrowsAndPagesStepAndLeftAndRightPassOn) {
  auto field = fieldAt(50);
  field->setPageStep(25);
  const struct {
    Qt::Key key;
    int value;
  } steps[] = {{Qt::Key_Up, 51},       {Qt::Key_Down, 50},  {Qt::Key_PageUp, 75},
               {Qt::Key_PageDown, 50}, {Qt::Key_End, 1000}, {Qt::Key_Home, 0},
               {Qt::Key_Left, 0},      {Qt::Key_Right, 0}};
  for (const auto& s : steps) {
    QKeyEvent key(QEvent::KeyPress, s.key, Qt::NoModifier);
    QApplication::sendEvent(field.get(), &key);
    EXPECT_EQ(field->value(), s.value) << s.key;
    EXPECT_EQ(key.isAccepted(), s.key != Qt::Key_Left && s.key != Qt::Key_Right) << s.key;
  }
  // A divisor of one steps by the steps, not by time.
  auto units = fieldAt(50);
  units->setRangeDiv(1);
  units->addLine();
  EXPECT_EQ(units->value(), 51);
  // Steps stop at the user sub-range.
  field->setValue(58);
  field->setMinSliderValue(40);
  field->setMaxSliderValue(60);
  field->addPage();
  EXPECT_EQ(field->value(), 60);
  field->setValue(42);
  field->subtractPage();
  EXPECT_EQ(field->value(), 40);
}

// ---- Parsing ---------------------------------------------------------------------------------

struct NumberCase {
  const char* text;
  bool numeric;
  const char* trimmed;
};

TEST(EditSliderParse, TheNumberTest) {
  const NumberCase cases[] = {
      {"12.34", true, "12.34"}, {"5.", false, "5."},       {"1e3", false, "1e3"},
      {" 12 ", true, "12"},     {"-", true, "-"},          {"+", true, "+"},
      {"", false, ""},          {"   ", false, ""},        {".5", true, ".5"},
      {"-0.25", true, "-0.25"}, {"1.2.3", false, "1.2.3"}, {"1,000", false, "1,000"},
      {"--1", false, "--1"},    {"+-1", false, "+-1"},     {"\t7\n", true, "7"},
  };
  for (const NumberCase& c : cases) {
    QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(CEditSlider::isNumeric(text), c.numeric) << '"' << c.text << '"';
    EXPECT_EQ(text, QString::fromLatin1(c.trimmed));
  }
}

struct ParseCase {
  int divisor;
  int offset;
  const char* text;
  int value;
};

TEST(EditSliderParse, ANumberTimesTheDivisorLessTheOffsetAndOtherTextsKeepTheValue) {
  const std::string kTooLarge = "1" + std::string(400, '0');
  const ParseCase cases[] = {
      {10, 0, "12.34", 123},
      {10, 0, " 12 ", 120},
      {10, 0, "5.", 77},
      {10, 0, "1e3", 77},
      {10, 5, "-", -5},
      {10, 0, "+", 0},
      {1, -63, "0", 63},
      {1, -63, "-12.9", 50},
      {10, 0, "-1.25", -12},
      {10, 0, "abc", 77},
      {0, 0, "2.5", 2},  // no rate: divisor 1
      {10, 0, "99999999999999999999", INT_MAX},
      {10, 0, "-99999999999", INT_MIN},
      // A number too large for a double names no value.
      {10, 0, kTooLarge.c_str(), 77},
  };
  for (const ParseCase& c : cases) {
    CEditSlider field;
    field.setRange(-1000, 1000);
    field.setValue(77);
    field.setRangeDiv(c.divisor);
    field.setRangeOffset(c.offset);
    QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(field.valueParse(text), c.value) << '"' << c.text << '"';
  }
}

// Kilometres an hour entered, tenths of a metre a second stored.
bool fromKilometresAnHour(QString& text, int& value) {
  bool ok = false;
  const int kmh = text.toInt(&ok);
  if (!ok) return false;
  value = kmh * 100 / 36;
  return true;
}

TEST(EditSliderParse, ASetupFunctionTakesTheTextWhenItGivesAValue) {
  CEditSlider field;
  field.setRange(0, 1000);
  field.setValue(5);
  field.setSetupFunc(fromKilometresAnHour);
  QString text = QStringLiteral("36");
  EXPECT_EQ(field.valueParse(text), 100);
  text = QStringLiteral("fast");
  EXPECT_EQ(field.valueParse(text), 5);
}

// ---- Steps in samples ------------------------------------------------------------------------

class EditSliderSamplesTest : public EffectFixture {};

TEST_F(EditSliderSamplesTest, AStepIsATenthOfAMillisecondAtTheConsolesRate) {
  auto field = std::make_unique<CEditSlider>();
  field->setRangeDiv(0);
  field->setNamedAddress(kDelayAddress);
  editorStores(mem::kInputDelay, mem::kInDelayTime, 2, 4800);
  bindControls(*api, field.get(), 2);
  ASSERT_EQ(field->value(), 4800);
  field->addLine();
  EXPECT_EQ(field->value(), 4804) << "48 kHz";
  EXPECT_EQ(stored(mem::kInputDelay, mem::kInDelayTime, 2), 4804);
  field->setValue(4800);
  editorStores(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 0);
  field->addLine();
  EXPECT_EQ(field->value(), 4802) << "44.1 kHz";
  field->subtractPage();
  EXPECT_LT(field->value(), 4802);
  // Without a memory API a field in samples does not step.
  CEditSlider loose;
  loose.setRangeDiv(0);
  loose.setValue(10);
  loose.addLine();
  EXPECT_EQ(loose.value(), 10);
}

// ---- The in-place editor ---------------------------------------------------------------------

class EditSliderEditorTest : public EffectFixture {
 protected:
  void SetUp() override {
    EffectFixture::SetUp();
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    field = new CEditSlider(window.get());
    field->setFixedSize(60, 16);
    field->setRange(0, 1000);
    field->setValue(125);
    elsewhere = new QLineEdit(window.get());
    layout->addWidget(field);
    layout->addWidget(elsewhere);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // A click for the focus, then a double click: the editor opens.
  void openEditor() {
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 8));
    ASSERT_TRUE(field->hasFocus());
    QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(5, 8));
    ASSERT_TRUE(field->isEditing());
    ASSERT_TRUE(field->editor()->isVisible());
    ASSERT_TRUE(field->editor()->hasFocus());
  }

  std::unique_ptr<QWidget> window;
  CEditSlider* field = nullptr;
  QLineEdit* elsewhere = nullptr;
};

TEST_F(EditSliderEditorTest, ReturnCommitsTheTypedNumberAndTheUnitStaysVisible) {
  openEditor();
  CEditSliderEdit* editor = field->editor();
  EXPECT_EQ(editor->text(), QStringLiteral("12.5"));
  EXPECT_EQ(editor->selectedText(), QStringLiteral("12.5")) << "typing replaces the number";
  EXPECT_LT(editor->width(), field->width()) << "the unit keeps its room";
  EXPECT_EQ(editor->maxLength(), CEditSlider::kDefaultMaxLength);
  // Its selection in the field's colours turned round.
  const QPalette& colours = editor->palette();
  EXPECT_EQ(colours.color(QPalette::Active, QPalette::Highlight),
            field->palette().color(field->foregroundRole()));
  EXPECT_EQ(colours.color(QPalette::Active, QPalette::HighlightedText),
            field->palette().color(field->backgroundRole()));
  QTest::keyClicks(editor, QStringLiteral("12.34"));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_FALSE(field->isEditing());
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(field->value(), 123);
  EXPECT_TRUE(field->hasFocus());
  // The double click left no drag behind: a click elsewhere on the field changes nothing.
  QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 1));
  EXPECT_EQ(field->value(), 123);
  // While editing the wheel and the keys change nothing.
  openEditor();
  wheel(field, 240);
  EXPECT_EQ(field->value(), 123);
}

TEST_F(EditSliderEditorTest, EscapeDropsTheTextAndAClickElsewhereCommitsIt) {
  openEditor();
  QTest::keyClicks(field->editor(), QStringLiteral("90"));
  QTest::keyClick(field->editor(), Qt::Key_Escape);
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(field->value(), 125);
  EXPECT_TRUE(field->hasFocus());

  openEditor();
  QTest::keyClicks(field->editor(), QStringLiteral("7"));
  // Focus to the field itself keeps the editor open.
  field->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(field->isEditing());
  EXPECT_TRUE(field->editor()->hasFocus());
  QTest::mouseClick(elsewhere, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(elsewhere->hasFocus());
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(field->value(), 70);
}

// The editor loses the focus while the field is taken down: nothing reaches the field then.
TEST_F(EditSliderEditorTest, AFieldDeletedWhileEditingCommitsNothing) {
  openEditor();
  QTest::keyClicks(field->editor(), QStringLiteral("4"));
  QSignalSpy changed(field, &CEditSlider::valueChanged);
  delete field;
  field = nullptr;
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(elsewhere->isVisible());
}

// A double click reaching a field without the focus opens nothing.
TEST_F(EditSliderEditorTest, ADoubleClickWithoutTheFocusOpensNoEditor) {
  elsewhere->setFocus();
  ASSERT_FALSE(field->hasFocus());
  doubleClick(field, QPoint(5, 8));
  EXPECT_FALSE(field->isEditing());
}

// A Return the editor reports after the entry ended takes nothing.
TEST_F(EditSliderEditorTest, AReturnAfterTheEntryEndedTakesNothing) {
  openEditor();
  QTest::keyClicks(field->editor(), QStringLiteral("40"));
  QTest::keyClick(field->editor(), Qt::Key_Return);
  ASSERT_EQ(field->value(), 400);
  field->setValue(125);
  field->editReturnPressed();
  EXPECT_EQ(field->value(), 125);
}

// While editing the face shows the unit alone: the number is the editor's.
TEST_F(EditSliderEditorTest, WhileEditingTheFaceShowsTheUnitAlone) {
  field->setValueLabel(QStringLiteral("Hz"));
  const QImage shown = field->lookupPixmapInCache().toImage();
  openEditor();
  const QImage withUnit = field->lookupPixmapInCache().toImage();
  EXPECT_NE(withUnit, shown) << "the number is not drawn";
  field->setValueLabel(QString());
  const QImage withoutUnit = field->lookupPixmapInCache().toImage();
  EXPECT_NE(withUnit, withoutUnit) << "the unit is drawn";
}

TEST_F(EditSliderEditorTest, TheEditorTakesTheFieldsLengthAndItsDisplayRectangle) {
  field->setMaxLength(5);
  field->setDisplay(QRect(10, 2, 44, 12));
  openEditor();
  EXPECT_EQ(field->editor()->maxLength(), 5);
  EXPECT_EQ(field->editor()->geometry().topLeft(), QPoint(10, 2));
  EXPECT_EQ(field->editor()->height(), 12);
}

TEST_F(EditSliderEditorTest, ReturnOnTheUnchangedTextKeepsTheValue) {
  openEditor();
  QTest::keyClick(field->editor(), Qt::Key_Return);
  EXPECT_EQ(field->value(), 125);
  // A text that is no number keeps the value too.
  openEditor();
  QTest::keyClicks(field->editor(), QStringLiteral("1e3"));
  QTest::keyClick(field->editor(), Qt::Key_Return);
  EXPECT_EQ(field->value(), 125);
}

}  // namespace
