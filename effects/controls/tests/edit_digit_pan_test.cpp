// The digit editor (its digit pictures, the calculator-style entry, its drag by places) and the
// pan editor (its texts around the centre, its centre picture, the parse of typed positions).
#include "effect_fixture.h"

#include <effectcontrols/edit_digit.h>
#include <effectcontrols/edit_pan.h>

#include <QTest>

namespace {

using namespace controltest;
using namespace effecttest;

constexpr int kUnit = 2;
const QString kDepthAddress = QStringLiteral("FEkEffect/kEffectParam6");  // 0..100
constexpr int kDepth = effectParam(6);

QImage rgb(const QPixmap& p) {
  return p.toImage().convertToFormat(QImage::Format_RGB32);
}

QPixmap digitGlyphs() {
  return widgets::loadControlPixmap(QStringLiteral("atdp_txt_tcd.png"));
}

// The glyph row of each place of a 2-digit field of 17 x 13, left to right, read from its face.
std::vector<int> shownDigits(CEditDigit& field) {
  const QImage face = rgb(field.grab());
  const QImage glyphs = rgb(digitGlyphs());
  std::vector<int> out;
  for (int x : {2, 10}) {
    const QImage place = face.copy(x, 2, 7, 9);
    int found = -1;
    for (int d = 0; d < 10; ++d)
      if (place == glyphs.copy(0, 9 * d, 7, 9)) found = d;
    out.push_back(found);
  }
  return out;
}

struct DigitCase {
  int value;
  const char* text;
  std::vector<int> pictures;
};

TEST(EditDigitFace, TheNumberInPlacesAndTheTextInFull) {
  const DigitCase cases[] = {
      {7, "07", {0, 7}}, {42, "42", {4, 2}}, {123, "123", {9, 9}}, {-5, "-5", {0, 0}}};
  for (const DigitCase& c : cases) {
    CEditDigit field;
    field.setGeometry(0, 0, 17, 13);
    field.setDigitImage(digitGlyphs());
    field.setValue(c.value);
    field.show();
    EXPECT_EQ(field.valueText(), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(shownDigits(field), c.pictures) << c.value;
  }
  // The number shown is the value with the range's offset, in the text and the pictures.
  CEditDigit shifted;
  shifted.setGeometry(0, 0, 17, 13);
  shifted.setDigitImage(digitGlyphs());
  shifted.setRangeOffset(10);
  shifted.setValue(7);
  shifted.show();
  EXPECT_EQ(shifted.valueText(), QStringLiteral("17"));
  EXPECT_EQ(shownDigits(shifted), (std::vector<int>{1, 7}));
  CEditDigit fresh;
  EXPECT_EQ(fresh.minValue(), CEditDigit::kMinimum);
  EXPECT_EQ(fresh.maxValue(), CEditDigit::kMaximum);
  EXPECT_EQ(fresh.valueText(), QStringLiteral("00"));
}

// The pictures show value + rangeOffset within the places; past nine places what an int holds.
TEST(EditDigitFace, TheShownNumberStaysWithinItsPlaces) {
  const struct {
    int digits;
    int offset;
    int value;
    int shown;
  } cases[] = {{2, 0, 123, 99},
               {2, 0, -5, 0},
               {3, 10, 985, 995},
               {9, 1234567890, 0, 999999999},
               {10, 1234567890, 0, 1234567890},
               {12, 2147483000, 600, 2147483600}};
  for (const auto& c : cases) {
    CEditDigit field;
    field.setDigits(c.digits);
    field.setRangeOffset(c.offset);
    field.setValue(c.value);
    EXPECT_EQ(field.shownNumber(), c.shown) << c.digits << " places, " << c.offset << " + " << c.value;
  }
}

// The digit editor takes its entry itself: it has no text editor, shown or not.
TEST(EditDigitFace, ADigitFieldMakesNoTextEditor) {
  CEditDigit field;
  field.resize(30, 13);
  field.show();
  EXPECT_EQ(field.editor(), nullptr);
}

// Two places: no faster steps; three: ten times in the left half; four: 100 and 10 times.
TEST(EditDigitFace, MorePlacesStepFasterFromTheLeft) {
  const struct {
    int digits;
    int pressX;
    int value;
  } cases[] = {{2, 1, 1}, {3, 10, 10}, {3, 40, 1}, {4, 5, 100}, {4, 25, 10}, {4, 50, 1}};
  for (const auto& c : cases) {
    CEditDigit field;
    field.resize(60, 13);
    field.setDigits(c.digits);
    field.setHighPrecision(false);
    field.setValueBase(0, c.pressX, 6);
    EXPECT_EQ(field.valueFromPoint({c.pressX, 4}, -1), c.value) << c.digits << " at " << c.pressX;
  }
}

class EditDigitEntryTest : public EffectFixture {
 protected:
  void SetUp() override {
    EffectFixture::SetUp();
    window = std::make_unique<QWidget>();
    window->resize(80, 40);
    field = new CEditDigit(window.get());
    field->setGeometry(4, 4, 30, 13);
    field->setDigitImage(digitGlyphs());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  void startEntry() {
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(20, 6));
    ASSERT_TRUE(field->hasFocus());
    QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(20, 6));
    ASSERT_TRUE(field->isEditing());
    ASSERT_TRUE(field->entryStarted());
  }
  std::vector<QString> typeDigits(const QString& digits) {
    std::vector<QString> shown;
    for (QChar d : digits) {
      QTest::keyClick(field, d.toLatin1());
      shown.push_back(field->editText());
    }
    return shown;
  }

  std::unique_ptr<QWidget> window;
  CEditDigit* field = nullptr;
};

TEST_F(EditDigitEntryTest, DigitsEnterFromTheRightAndReturnCommits) {
  field->setDigits(3);
  field->setValue(123);
  startEntry();
  EXPECT_EQ(field->editText(), QStringLiteral("123"));
  const std::vector<QString> expected = {"004", "042", "427", "271"};
  EXPECT_EQ(typeDigits(QStringLiteral("4271")), expected);
  EXPECT_EQ(field->value(), 123) << "nothing is set while typing";
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(field->value(), 271);
  // The next entry starts afresh: its first digit stands alone.
  startEntry();
  EXPECT_EQ(typeDigits(QStringLiteral("5")), std::vector<QString>{QStringLiteral("005")});
  QTest::keyClick(field, Qt::Key_Escape);
}

TEST_F(EditDigitEntryTest, BackspaceDropsTheLastDigitAndEscapeKeepsTheValue) {
  field->setValue(42);
  startEntry();
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(field->editText(), QStringLiteral("04"));
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(field->value(), 42);
  EXPECT_EQ(field->valueText(), QStringLiteral("42"));
  EXPECT_EQ(field->editText(), QStringLiteral("42")) << "the typed digits are dropped";
  // Other keys than digits are passed on.
  startEntry();
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(field, &letter);
  EXPECT_FALSE(letter.isAccepted());
  EXPECT_EQ(field->editText(), QStringLiteral("42"));
}

TEST_F(EditDigitEntryTest, LosingTheFocusCommitsTheNumberTyped) {
  field->setValue(3);
  startEntry();
  typeDigits(QStringLiteral("5"));
  window->setFocus();
  field->clearFocus();
  EXPECT_FALSE(field->isEditing());
  EXPECT_EQ(field->value(), 5);
}

// The field shows value + rangeOffset: a committed number is the value plus that offset.
TEST_F(EditDigitEntryTest, ACommitTakesTheOffsetBackOut) {
  field->setRangeOffset(10);
  field->setValue(5);
  EXPECT_EQ(field->valueText(), QStringLiteral("15"));
  startEntry();
  typeDigits(QStringLiteral("20"));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(field->value(), 10);
  EXPECT_EQ(field->valueText(), QStringLiteral("20"));
}

// A bound field whose value the console changes during the entry files an undo step first.
TEST_F(EditDigitEntryTest, AModelChangeDuringTheEntryIsUndoneToTheNumberTyped) {
  field->setNamedAddress(kDepthAddress);
  effectStores(kUnit, kDepth, 10);
  api->assignServerChannel(field, kUnit);
  settle();
  ASSERT_EQ(field->value(), 10);
  startEntry();
  consoleStores(mem::kEffect, kDepth, kUnit, 20);
  settle();
  ASSERT_EQ(field->value(), 20);
  const size_t before = api->undoData()->size();
  const std::vector<QString> typed = typeDigits(QStringLiteral("33"));
  const std::vector<QString> expected = {"03", "33"};
  EXPECT_EQ(typed, expected);
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(api->undoData()->size(), before + 1);
  EXPECT_EQ(effectValue(kUnit, kDepth), 33);
}

// Without a model change the entry files no undo step of its own (a field without undo steps
// for its keys shows it: nothing else files one).
TEST_F(EditDigitEntryTest, AnEntryTheModelLeftAloneFilesNoUndoStepOfItsOwn) {
  field->setUndoEnable(false);
  field->setNamedAddress(kDepthAddress);
  effectStores(kUnit, kDepth, 10);
  api->assignServerChannel(field, kUnit);
  settle();
  startEntry();
  const size_t before = api->undoData()->size();
  typeDigits(QStringLiteral("33"));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(effectValue(kUnit, kDepth), 33);
  EXPECT_EQ(api->undoData()->size(), before);
}

// ---- The pan editor --------------------------------------------------------------------------

TEST(EditPanTexts, PositionsAroundTheCentre) {
  const struct {
    int value;
    const char* text;
  } cases[] = {{63, "CENTER"}, {50, "L13"}, {126, "R63"}, {0, "L63"}, {64, "R1"}};
  for (const auto& c : cases) {
    CEditPan field;
    field.setValue(c.value == 63 ? 62 : 63);
    field.setValue(c.value);
    EXPECT_EQ(field.valueText(), QString::fromLatin1(c.text)) << c.value;
  }
  CEditPan unlabelled;
  unlabelled.setNegativeLabel(QString());
  unlabelled.setPositiveLabel(QStringLiteral("F"));
  unlabelled.setValue(50);
  EXPECT_EQ(unlabelled.valueText(), QStringLiteral("-13"));
  unlabelled.setValue(70);
  EXPECT_EQ(unlabelled.valueText(), QStringLiteral("F7"));
  EXPECT_EQ(unlabelled.maxValue(), CEditPan::kMaximum);
  EXPECT_EQ(unlabelled.maxLength(), CEditPan::kMaxLength);
}

TEST(EditPanTexts, TheCentrePictureReplacesTheTextCentredInTheField) {
  const QPixmap centre = widgets::loadControlPixmap(QStringLiteral("rmer_txt_cen.png"));
  ASSERT_EQ(centre.size(), QSize(26, 9));
  CEditPan field;
  field.setGeometry(0, 0, 32, 12);
  field.setDisplay(QRect(10, 0, 22, 12));
  field.setCenterImage(centre);
  field.setValue(63);
  field.show();
  const QImage face = rgb(field.grab());
  EXPECT_EQ(face.copy(3, 1, 26, 9), rgb(centre)) << "centred whatever the display says";
  // Off the centre the text shows.
  field.setValue(70);
  EXPECT_NE(rgb(field.grab()).copy(3, 1, 26, 9), rgb(centre));
}

struct PanParseCase {
  const char* text;
  int value;
};

TEST(EditPanParse, LabelsAndSignedNumbersNameAPosition) {
  const PanParseCase cases[] = {
      {"c", 63},   {"Center", 63}, {"l20", 43},          {"R5", 68}, {"-12", 51},
      {"+7", 70},  {"L", 80},      {"R12.5", 80},        {"", 80},   {"x", 80},
      {"L-5", 68}, {"r 3", 66},    {"R99999999999", 80},
  };
  for (const PanParseCase& c : cases) {
    CEditPan field;
    field.setValue(80);
    QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(field.valueParse(text), c.value) << '"' << c.text << '"';
  }
  // Other labels: a front-rear field.
  CEditPan frontRear;
  frontRear.setNegativeLabel(QStringLiteral("R"));
  frontRear.setPositiveLabel(QStringLiteral("F"));
  QString text = QStringLiteral("f10");
  EXPECT_EQ(frontRear.valueParse(text), 73);
  text = QStringLiteral("r10");
  EXPECT_EQ(frontRear.valueParse(text), 53);
}

}  // namespace
