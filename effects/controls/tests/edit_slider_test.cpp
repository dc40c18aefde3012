// The edit field's texts, its fold around the range, its binding to a live model (refresh,
// default, copy and paste, what it writes) and its refer list, and when it draws.
#include "effect_fixture.h"

#include <effectcontrols/edit_slider.h>

#include <memapi/notifiers.h>
#include <memapi/param_info.h>

#include <QBuffer>
#include <QDataStream>

namespace {

using namespace controltest;
using namespace effecttest;

constexpr int kUnit = 1;
// An effect parameter of 0..100 (the unit's default type), and one of 0..10.
const QString kDepthAddress = QStringLiteral("FEkEffect/kEffectParam6");
// Must name the same parameter as kDepthAddress: boundField() stores through this number while the
// field reads through the address.
constexpr int kDepth = effectParam(6);
// A second parameter of the same element, for the tests where a record or a refer list has to tell
// two parameters apart.
constexpr int kRate = effectParam(5);
// An input's delay in samples, 0..43400.
const QString kDelayAddress = QStringLiteral("FEkInputDelay/kInDelayTime");

// One row of the text table. The shown number is (value + offset) / divisor, put through the
// format: 63 with offset -63 gives "0", and 125 with divisor 10 gives "12.5". valueText() then
// appends the unit, and editText() leaves it off.
struct TextCase {
  const char* format;
  const char* unit;
  int divisor;
  int offset;
  int value;
  const char* text;
  const char* editText;
};

// The number is formatted, the unit appended as text.
TEST(EditSliderTexts, TheNumberInItsFormatThenTheUnit) {
  // In the "%.2f dB" row the dB belongs to the format and not to the unit, so the edit text keeps
  // it as well. A divisor of 0 with no memory API leaves the number undivided, so 30 stays 30.0.
  const TextCase cases[] = {
      {"%0.1f", "ms", 10, 0, 125, "12.5ms", "12.5"},  // the defaults
      {"%0.0f", "", 1, -63, 63, "0", "0"},            // a position around its centre
      {"%0.0f", "", 1, -63, 0, "-63", "-63"},
      {"%0.1f", "%", 10, 0, 500, "50.0%", "50.0"},  // a "%" unit is text, not a conversion
      {"%0.1f", "%d %s", 10, 0, 7, "0.7%d %s", "0.7"},
      {"%0.1f", "%%", 10, 0, 5, "0.5%%", "0.5"},  // the unit as it stands
      {"%.2f dB", "", 100, 0, -150, "-1.50 dB", "-1.50 dB"},
      {"%0.1f", "ms", 0, 0, 30, "30.0ms", "30.0"},  // no memory API: no rate to divide by
  };
  for (const TextCase& c : cases) {
    CEditSlider field;
    // Wide enough for every row's value, from -150 to 500, so that no value is limited before it
    // is formatted.
    field.setRange(-1000, 1000);
    field.setFormatLabel(QString::fromLatin1(c.format));
    field.setValueLabel(QString::fromLatin1(c.unit));
    field.setRangeDiv(c.divisor);
    field.setRangeOffset(c.offset);
    // Steps to the neighbouring value first, so that the next call is a real change whatever value
    // the field held before. A row such as value 0 could otherwise match the starting value and
    // leave the text as it was.
    field.setValue(c.value + 1);
    field.setValue(c.value);
    EXPECT_EQ(field.valueText(), QString::fromLatin1(c.text)) << c.format << " " << c.unit;
    EXPECT_EQ(field.editText(), QString::fromLatin1(c.editText)) << c.format << " " << c.unit;
  }
}

TEST(EditSliderTexts, ATableTextWaitsForTheModel) {
  CEditSlider field;
  field.setValue(12);
  const QString before = field.valueText();
  // From here the text has to come from a table in the model. With no model there is none, so the
  // text made for 12 has to survive the change to 13.
  field.setUseTableId(true);
  field.setValue(13);
  EXPECT_EQ(field.valueText(), before) << "no model, no table text";
}

TEST(EditSliderTexts, TheSameFormatAgainChangesNothing) {
  CEditSlider field;
  field.setFormatLabel(QStringLiteral("%0.2f"));
  // The spy is attached after the first format is set, so it counts what the later calls do. A new
  // format emits valueChanged although the value stays the same, because the shown text differs.
  QSignalSpy changed(&field, &CEditSlider::valueChanged);
  field.setFormatLabel(QStringLiteral("%0.2f"));
  EXPECT_EQ(changed.count(), 0);
  field.setFormatLabel(QStringLiteral("%0.1f"));
  EXPECT_EQ(changed.count(), 1);
}

// Fills in the whole text, unit included, and returns false for a negative value without touching
// the text. The caller has already added the offset: 45 with offset -20 arrives as 25 and becomes
// "2.5 Hz".
bool tenthsOfHertz(QString& text, int value) {
  if (value < 0) return false;
  text = QStringLiteral("%1 Hz").arg(value / 10.0, 0, 'f', 1);
  return true;
}

TEST(EditSliderTexts, ALookupFunctionTakesTheValueWithItsOffsetAndAFailureKeepsTheText) {
  CEditSlider field;
  field.setRange(-100, 100);
  field.setRangeOffset(-20);
  field.setLookupFunc(tenthsOfHertz);
  field.setValue(45);
  EXPECT_EQ(field.valueText(), QStringLiteral("2.5 Hz"));
  // A looked-up text is taken whole for editing too, whereas the format path drops the unit there.
  EXPECT_EQ(field.editText(), QStringLiteral("2.5 Hz"));
  field.setValue(10);  // 10 - 20 < 0: no text
  EXPECT_EQ(field.valueText(), QStringLiteral("2.5 Hz"));

  // With no functions installed both calls fail, but they treat their argument differently: the
  // lookup replaces the text with a single space, and the setup leaves the value as it was.
  CEditSlider plain;
  QString text = QStringLiteral("kept");
  EXPECT_FALSE(plain.valueLookup(text, 3));
  EXPECT_EQ(text, QStringLiteral(" "));
  int value = 7;
  EXPECT_FALSE(plain.valueSetup(text, value));
  EXPECT_EQ(value, 7);
}

// A range, the value passed to setValue() and the value the field should then hold.
struct FoldCase {
  int minimum;
  int maximum;
  int set;
  int value;
};

// The fold works on span = maximum - minimum + 1 and takes a non-negative remainder from the
// minimum. In 10..19, 35 lies 25 above the minimum, and 25 mod 10 = 5 gives 15. In -5..5 the span
// is 11; -17 lies 12 below the minimum, which folds to 10 above it, so 5. INT_MIN must fold too:
// 2147483648 mod 360 = 128, and 360 - 128 = 232.
TEST(EditSliderFold, ARepeatingRangeFoldsValuesAroundIt) {
  const FoldCase cases[] = {
      {0, 359, 360, 0},   {0, 359, -1, 359}, {0, 359, 720, 0},       {0, 359, -361, 359},
      {0, 359, 123, 123}, {10, 19, 20, 10},  {10, 19, 9, 19},        {10, 19, 35, 15},
      {-5, 5, 6, -5},     {-5, 5, -17, 5},   {0, 359, INT_MIN, 232},
  };
  for (const FoldCase& c : cases) {
    CEditSlider field;
    field.setRange(c.minimum, c.maximum);
    field.setRangeRepeat(true);
    // Starts one above the minimum, a value no row expects as its result, so a setValue() that did
    // nothing would fail the row.
    field.setValue(c.minimum == 0 ? 1 : c.minimum + 1);
    field.setValue(c.set);
    EXPECT_EQ(field.value(), c.value) << c.minimum << ".." << c.maximum << " set " << c.set;
  }
  // Without repeating, a value beyond the range stops at its end.
  CEditSlider field;
  field.setRange(0, 359);
  // Folding would have turned 400 into 40, so 359 shows that the value was limited instead.
  field.setValue(400);
  EXPECT_EQ(field.value(), 359);
}

class EditSliderTest : public EffectFixture {
 protected:
  // Makes a field without a parent, owned by the caller, and binds it to the unit. The value is
  // stored before the binding so that the first refresh finds it, and it is used for kDepthAddress
  // only. The writes are cleared last, so that a test sees just those its own steps cause.
  std::unique_ptr<CEditSlider> boundField(const QString& address, long value, int unit = kUnit) {
    auto field = std::make_unique<CEditSlider>(nullptr, "field");
    field->setNamedAddress(address);
    if (address == kDepthAddress) effectStores(unit, kDepth, value);
    api->assignServerChannel(field.get(), unit);
    settle();
    clearWrites();
    return field;
  }

  // A clipboard record of another parameter of the field's element and channel.
  static QByteArray recordOf(const TMemProxy& field, int param, long value) {
    // Element, type and channel are copied from the field, so the parameter number alone decides
    // whether the record matches it.
    TParamInfo info;
    info.element = field.element();
    info.param = static_cast<uint8_t>(param);
    info.type = field.elementType();
    info.channel = field.channel();
    info.value = static_cast<int32_t>(value);
    QByteArray bytes;
    // Building the writer on this stream is what fills the bytes; the temporary is not used again.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (void)TParamInfoWriter(info, &out);
    return bytes;
  }
  // Hands the record over the way the memory API does: the byte pointer is really the address of a
  // QDataStream, and kPaste tells process() to read it as one. The stream has to live until the
  // call returns.
  static void paste(CEditSlider& field, const QByteArray& record) {
    QDataStream in(record);
    field.process(reinterpret_cast<const UINT8*>(&in), TMemProxyBasic::kPaste, 0);
  }
};

TEST_F(EditSliderTest, ARefreshTakesRangeAndValueAndNeverWrites) {
  const auto field = boundField(kDepthAddress, 42);
  EXPECT_EQ(field->minValue(), 0);
  EXPECT_EQ(field->maxValue(), 100);
  EXPECT_EQ(field->value(), 42);
  // The stored 42 goes through the default divisor of 10, hence 4.2.
  EXPECT_EQ(field->valueText(), QStringLiteral("4.2ms"));
  QSignalSpy changed(field.get(), &CEditSlider::valueChanged);
  // The change comes from outside the field, and it reaches the field once settle() has run.
  consoleStores(mem::kEffect, kDepth, kUnit, 77);
  settle();
  EXPECT_EQ(field->value(), 77);
  EXPECT_EQ(field->valueText(), QStringLiteral("7.7ms"));
  // An assertion, because last() on an empty list would be invalid.
  ASSERT_FALSE(changed.isEmpty());
  EXPECT_EQ(changed.last().at(0).toInt(), 77);
  field->reloadMemoryAPIValues();
  // The streamed message is evaluated only if the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(writes().empty()) << writes().front();
}

TEST_F(EditSliderTest, AUserChangeWritesTheValueAndShowsWhatTheModelKept) {
  const auto field = boundField(kDepthAddress, 10);
  field->setValue(64);
  EXPECT_EQ(effectValue(kUnit, kDepth), 64);
  // Exactly one write is expected, in the order element, parameter, channel, value.
  const std::vector<TRecordingMemAPI::TWrite> expected = {{mem::kEffect, kDepth, kUnit, 64}};
  EXPECT_EQ(writes(), expected);
  // The same value again writes nothing.
  clearWrites();
  field->setValue(64);
  EXPECT_TRUE(writes().empty());

  // A range wider than the parameter's (a form's, until the next refresh): the text and the
  // signal tell what the model kept.
  QSignalSpy changed(field.get(), &CEditSlider::valueChanged);
  // The wider range lets 500 past the field's own limit, so what limits it now is the model. The
  // expected text is worked out from the value read back, which keeps the test independent of
  // where in 0..100 the model stops it.
  field->setRange(0, 1000);
  field->setValue(500);
  const long kept = effectValue(kUnit, kDepth);
  ASSERT_LE(kept, 100);
  EXPECT_EQ(field->valueText(), QString::number(kept / 10.0, 'f', 1) + QStringLiteral("ms"));
  ASSERT_FALSE(changed.isEmpty());
  EXPECT_EQ(changed.last().at(0).toInt(), kept);
}

// A value the model holds beyond the parameter's range shows as the field holds it, at the end.
TEST_F(EditSliderTest, AStoredValueBeyondTheRangeShowsAsTheFieldHoldsIt) {
  const auto field = boundField(kDepthAddress, 10);
  // This store lets 150 through unlimited, as the assertion after it confirms. The field then has
  // to limit it to 100 for itself, showing 10.0ms, without writing the limited value back to the
  // model.
  sceneStores(mem::kEffect, kDepth, kUnit, 150);
  ASSERT_EQ(effectValue(kUnit, kDepth), 150);
  field->reloadMemoryAPIValues();
  EXPECT_EQ(field->value(), 100);
  EXPECT_EQ(field->valueText(), QStringLiteral("10.0ms"));
  EXPECT_TRUE(writes().empty()) << writes().front();
}

// The model changes the value during a drag: the drag goes on from the new value.
TEST_F(EditSliderTest, AModelChangeDuringADragMovesTheDragAlong) {
  const auto field = boundField(kDepthAddress, 10);
  field->resize(60, 20);
  // The pixel counts below hold with high precision off: two pixels upwards make one step.
  field->setHighPrecision(false);
  sendMouse(field.get(), QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton, Qt::LeftButton);
  // Four pixels up from the press are two steps, so 10 becomes 12.
  sendMouse(field.get(), QEvent::MouseMove, {50, 6}, Qt::NoButton, Qt::LeftButton);
  ASSERT_EQ(field->value(), 12);
  consoleStores(mem::kEffect, kDepth, kUnit, 30);
  settle();
  ASSERT_EQ(field->value(), 30);
  // Two more pixels up add one step to the model's 30, giving 31. A drag still reckoned from the
  // press would give 10 + 3 = 13.
  sendMouse(field.get(), QEvent::MouseMove, {50, 4}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(field->value(), 31);
  sendMouse(field.get(), QEvent::MouseButtonRelease, {50, 4}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(effectValue(kUnit, kDepth), 31);
}

TEST_F(EditSliderTest, PasteOfTheSameParameterWritesItAndOfAnotherKeepsTheValue) {
  const auto field = boundField(kDepthAddress, 10);
  // The record differs from the field in its parameter number alone, and that is enough for it to
  // be ignored.
  paste(*field, recordOf(*field, kRate, 3));
  EXPECT_EQ(field->value(), 10);
  EXPECT_TRUE(writes().empty()) << writes().front();
  paste(*field, recordOf(*field, kDepth, 55));
  EXPECT_EQ(field->value(), 55);
  EXPECT_EQ(effectValue(kUnit, kDepth), 55);
}

TEST_F(EditSliderTest, DefaultWritesTheParametersDefaultAndCopyOnlyRecords) {
  const auto field = boundField(kDepthAddress, 10);
  const long fallback = api->getIndParamDefault(mem::kEffect, kDepth, kUnit);
  // The starting value must differ from the default, or the reset below would prove nothing.
  ASSERT_NE(fallback, 10);
  field->reset2defaults(0);
  EXPECT_EQ(field->value(), fallback);
  EXPECT_EQ(effectValue(kUnit, kDepth), fallback);

  clearWrites();
  QByteArray bytes;
  {
    // The inner scope ends the writing stream before the bytes are read back.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    field->copyParameters(out, 0);
  }
  EXPECT_TRUE(writes().empty());
  QDataStream in(bytes);
  const TParamInfoReader record(&in);
  ASSERT_TRUE(record.valid());
  EXPECT_TRUE(record.identicalElements(field->element(), field->param()));
  EXPECT_EQ(record.value, fallback);
}

TEST_F(EditSliderTest, ADelayInSamplesReadsInMillisecondsAtTheConsolesRate) {
  auto field = std::make_unique<CEditSlider>();
  // A divisor of 0 makes a bound field divide by the samples per millisecond: 480 / 48 = 10.0 at
  // 48 kHz.
  field->setRangeDiv(0);
  field->setNamedAddress(kDelayAddress);
  editorStores(mem::kInputDelay, mem::kInDelayTime, 3, 480);
  bindControls(*api, field.get(), 3);
  EXPECT_EQ(field->valueText(), QStringLiteral("10.0ms")) << "480 samples at 48 kHz";
  editorStores(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 0);  // 44.1 kHz
  // Setting a value makes the text anew with the rate now stored: 441 / 44.1 = 10.0, the same text
  // from another sample count.
  field->setValue(441);
  EXPECT_EQ(field->valueText(), QStringLiteral("10.0ms"));
}

// With a refer list the editor computes the value: the field writes nothing of its own.
TEST_F(EditSliderTest, AReferListLeavesTheParametersToTheEditor) {
  auto field = std::make_unique<CEditSlider>();
  // Two semicolons separate the addresses. The field itself is then named by the element alone,
  // with no parameter after the slash, so it has no single parameter to write to.
  field->setReferNamedAddressList(
      QStringLiteral("FEkEffect/kEffectParam5;;FEkEffect/kEffectParam6"));
  EXPECT_EQ(field->namedAddress(), QStringLiteral("FEkEffect/"));
  effectStores(kUnit, kRate, 4);
  effectStores(kUnit, kDepth, 60);
  api->assignServerChannel(field.get(), kUnit);
  settle();
  // One notifier for each listed address once the field is bound.
  ASSERT_EQ(field->referNotifiers().size(), 2u);
  clearWrites();

  QSignalSpy changed(field.get(), &CEditSlider::valueChanged);
  QSignalSpy defaults(field.get(), &CEditSlider::reset2Defaults);
  field->setValue(33);
  EXPECT_EQ(changed.count(), 1);
  // With a refer list a reset is only announced by a signal, and the value stays at 33.
  field->reset2defaults(0);
  EXPECT_EQ(defaults.count(), 1);
  EXPECT_EQ(field->value(), 33);
  consoleStores(mem::kEffect, kDepth, kUnit, 61);
  settle();
  field->reloadMemoryAPIValues();
  EXPECT_EQ(field->value(), 33) << "a refresh leaves the value to the editor";

  // Copying writes one record for each listed address, in the order of the list. The values are
  // the model's current ones, so the second record holds 61 and not the field's own 33.
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    field->copyParameters(out, 0);
  }
  QDataStream in(bytes);
  const TParamInfoReader first(&in);
  const TParamInfoReader second(&in);
  ASSERT_TRUE(first.valid() && second.valid());
  EXPECT_EQ(first.param, kRate);
  EXPECT_EQ(first.value, 4);
  EXPECT_EQ(second.param, kDepth);
  EXPECT_EQ(second.value, 61);
  EXPECT_TRUE(writes().empty()) << writes().front();
  // The memory API's copy action carries the same records.
  QByteArray acted;
  {
    // As with paste, the action's data pointer is the address of a stream, this time one open for
    // writing.
    QDataStream out(&acted, QIODevice::WriteOnly);
    field->process(reinterpret_cast<const UINT8*>(&out), TMemProxyBasic::kCopy, 0);
  }
  QDataStream actedIn(acted);
  const TParamInfoReader firstActed(&actedIn);
  const TParamInfoReader secondActed(&actedIn);
  ASSERT_TRUE(firstActed.valid() && secondActed.valid());
  EXPECT_EQ(firstActed.param, kRate);
  EXPECT_EQ(secondActed.value, 61);

  // A pasted record of a referred parameter is the editor's to take, not the field's.
  paste(*field, recordOf(*field, kRate, 7));
  EXPECT_EQ(field->value(), 33);
  // A new list replaces the notifiers of the old one.
  QPointer<CSimpleNotifier> old = field->referNotifiers().front();
  field->setReferNamedAddressList(QStringLiteral("FEkEffect/kEffectParam8"));
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(field->referNotifiers().size(), 1u);
}

TEST_F(EditSliderTest, NothingIsDrawnBeforeTheFirstShow) {
  auto field = std::make_unique<CEditSlider>();
  // Size, value, display area and label are all changed while the field is hidden. None of them
  // may render the face or create the editor; the first show does both, with the editor still
  // hidden.
  field->resize(40, 14);
  field->setValue(12);
  field->setDisplay(QRect(2, 1, 30, 12));
  field->setValueLabel(QStringLiteral("Hz"));
  EXPECT_EQ(field->faceRenderings(), 0);
  EXPECT_EQ(field->editor(), nullptr);
  field->show();
  EXPECT_GT(field->faceRenderings(), 0);
  ASSERT_NE(field->editor(), nullptr);
  EXPECT_TRUE(field->editor()->isHidden());
  EXPECT_EQ(field->valueText(), QStringLiteral("1.2Hz"));
}

}  // namespace
