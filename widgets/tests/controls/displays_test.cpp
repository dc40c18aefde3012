// The name editor's character set, trimming and keys; the value label's alternative display;
// the state display's images, repaints, clicks and writes.
#include <testsupport/image_folder.h>

#include <testsupport/control_fixture.h>
#include <testsupport/paint_counter.h>

#include <widgets/label_display.h>
#include <widgets/name_editor.h>
#include <widgets/state_display.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QValidator>

namespace {

using namespace controltest;

using testsupport::PaintCounter;

TEST(NameEditor, AdmitsOnlyTheConsolesCharacters) {
  CNameEditor editor;
  struct Case {
    const char16_t* text;
    bool admitted;
  };
  // The refused ASCII characters here are the braces, the bar and the tilde, while the backtick
  // just before them passes. A tab and an empty name are accepted too.
  const Case cases[] = {
      {u"Vocal 1", true},    {u"KICK-IN/out", true},
      {u"a+b,c-d.e", true},  {u"!$%&*:;<=>?@^_'`", true},
      {u"([x])", true},      {u"\"#\\", true},
      {u"\t", true},         {u"", true},
      {u"{", false},         {u"}", false},
      {u"|", false},         {u"~", false},
      {u"caf\u00e9", false}, {u"\u20ac", false},
      {u"\u00a0", false},  // a blank of another character set
      {u"\u4e2d", false},
  };
  for (const Case& c : cases) {
    // validate() takes its text and cursor position by reference and may change them, so each case
    // gets its own copies.
    QString text = QString::fromUtf16(c.text);
    int pos = 0;
    const QValidator::State state = editor.validator()->validate(text, pos);
    // Refused text must be Invalid and not Intermediate, since a line edit lets Intermediate text
    // be typed.
    EXPECT_EQ(state, c.admitted ? QValidator::Acceptable : QValidator::Invalid) << text;
  }
  editor.setText(QStringLiteral("AB"));
  editor.setCursorPosition(2);
  // Of the three keys only C gets through. The refused ones before and after it must neither stop
  // the typing nor disturb the text already there.
  QTest::keyClicks(&editor, QStringLiteral("{C~"));
  EXPECT_EQ(editor.text(), QStringLiteral("ABC")) << "refused as typed";
}

TEST(NameEditor, TrimsBlanksAsItsModeSays) {
  using M = CNameEditor::TrancateMode;
  struct Case {
    M mode;
    const char* in;
    const char* out;
  };
  // A text of blanks alone becomes empty in each trimming mode, and a tab counts as a blank, as
  // the third row shows.
  const Case cases[] = {
      {M::TrancateRightSpaces, "  Bass  ", "  Bass"}, {M::TrancateRightSpaces, "   ", ""},
      {M::TrancateLeftSpaces, "  Bass  ", "Bass  "},  {M::TrancateLeftSpaces, "   ", ""},
      {M::TrancateBothSpaces, " \tBass  ", "Bass"},   {M::TrancateBothSpaces, "   ", ""},
      {M::TrancateNone, "  Bass  ", "  Bass  "},
  };
  CNameEditor editor;
  EXPECT_EQ(editor.trancateMode(), M::TrancateRightSpaces);
  for (const Case& c : cases) {
    // The mode is set before the text it is to apply to, as the trimming is checked on text given
    // afterwards.
    editor.setTrancateMode(c.mode);
    editor.setText(QString::fromLatin1(c.in));
    EXPECT_EQ(editor.text(), QString::fromLatin1(c.out)) << c.mode << " '" << c.in << "'";
  }
}

TEST(NameEditor, EscapeAbortsAndReturnEnterAndLosingTheFocusAccept) {
  CNameEditor editor;
  QSignalSpy aborts(&editor, &CNameEditor::abortEdit);
  QSignalSpy accepts(&editor, &CNameEditor::acceptEdit);
  QTest::keyClick(&editor, Qt::Key_Escape);
  EXPECT_EQ(aborts.count(), 1);
  QTest::keyClick(&editor, Qt::Key_Return);
  // Return and the keypad's Enter are separate key codes, and each has to accept.
  QTest::keyClick(&editor, Qt::Key_Enter);
  EXPECT_EQ(accepts.count(), 2);
  // The editor is never shown and so has no real focus to lose; the event is sent to it directly.
  // It brings a further accept even after those from the keys, so a receiver has to cope with more
  // than one.
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&editor, &out);
  EXPECT_EQ(accepts.count(), 3);
  editor.forceAbort();
  EXPECT_EQ(aborts.count(), 2);
}

TEST(LabelDisplay, ShowsTheAlternativeTextWhileHeldAndTheNormalTextAfterTheDelay) {
  // The delay is static and shared by all labels, so the old value is kept and put back at the end
  // for the tests that follow.
  const int saved = CLabelDisplay::altDisplayReturn();
  CLabelDisplay::setAltDisplayReturn(30);
  CLabelDisplay label;
  label.setText(QStringLiteral("CH 1"));
  // From here until the end of the hold, new texts go to slot 1 and are shown from there, while
  // "CH 1" waits in slot 0.
  label.altDisplayBegin();
  label.setText(QStringLiteral("-INF dB"));
  // The label exchanges the letters INF for the single character U+20AC, so text() does not return
  // quite what was set.
  EXPECT_EQ(label.text(), QStringLiteral("-\u20AC dB")) << "shown at once";
  EXPECT_EQ(label.activeSlot(), 1);
  label.setText(QStringLiteral("-2.0 dB"));
  EXPECT_EQ(label.text(), QStringLiteral("-2.0 dB"));
  label.altDisplayEnd();
  // 10 ms lies well inside the 30 ms delay, so the held text must still be there.
  QTest::qWait(10);
  EXPECT_EQ(label.text(), QStringLiteral("-2.0 dB")) << "still held back";
  ASSERT_TRUE(runUntil([&] { return label.text() == QStringLiteral("CH 1"); }));
  EXPECT_EQ(label.activeSlot(), 0);
  // Returning to the normal text does not erase the alternative one: slot 1 keeps its last text.
  EXPECT_EQ(label.slotText(1), QStringLiteral("-2.0 dB"));
  // A second end without a begin leaves the normal text active.
  label.altDisplayEnd();
  // 50 ms is longer than the delay, so a return started by the extra end would have run by now.
  QTest::qWait(50);
  EXPECT_EQ(label.activeSlot(), 0);
  label.setText(QStringLiteral("CH 2"));
  EXPECT_EQ(label.text(), QStringLiteral("CH 2"));
  CLabelDisplay::setAltDisplayReturn(saved);
}

TEST(LabelDisplay, AnEqualTextRenewsNothingAndTheUnitIsCut) {
  CLabelDisplay label;
  label.setText(QStringLiteral("10.0ms"));
  // The count is taken after the first text, so the comparisons below depend on the difference and
  // not on how many renewals a new label starts with.
  const int renewals = label.faceRenewals();
  label.setText(QStringLiteral("10.0ms"));
  EXPECT_EQ(label.faceRenewals(), renewals);
  label.setTextNoUnit(QStringLiteral("12.5ms"));
  EXPECT_EQ(label.text(), QStringLiteral("12.5"));
  // A text without a unit passes through unchanged.
  label.setTextNoUnit(QStringLiteral("7"));
  EXPECT_EQ(label.text(), QStringLiteral("7"));
  QPixmap picture(4, 4);
  picture.fill(Qt::red);
  label.setPixmap(picture);
  const int afterImage = label.faceRenewals();
  label.setPixmap(picture);
  EXPECT_EQ(label.faceRenewals(), afterImage);
  label.setText(QStringLiteral("7"));
  // "7" is also the last text the label was given, but the image is what it shows now. Comparing
  // with the old text alone would leave the image standing.
  EXPECT_EQ(label.faceRenewals(), afterImage + 1) << "the text returns after an image";
  // Cleared and given its text again (as a form renews a label's colour), it shows it again.
  label.clear();
  label.setText(QStringLiteral("7"));
  EXPECT_EQ(label.text(), QStringLiteral("7"));
  // Clearing and setting the text together add one renewal, not two.
  EXPECT_EQ(label.faceRenewals(), afterImage + 2);
}

class StateDisplayTest : public ControlFixture {};

TEST_F(StateDisplayTest, ThreeNamesLeaveTheFallbackForEveryOtherValue) {
  ImageFolder images;
  const QString list = images.addSeries(QStringLiteral("st"), 3, QSize(10, 6));
  StateDisplayWidget display;
  display.setPathPrefix(images.prefix());
  display.setImageList(list);
  EXPECT_EQ(display.sizeHint(), QSize(10, 6));
  const QPixmap fallback =
      widgets::loadControlPixmap(QString::fromLatin1(StateDisplayWidget::kFallbackImage));
  // Without this check a missing fallback image could go unnoticed, because two null images
  // compare equal.
  ASSERT_FALSE(fallback.isNull());
  struct Case {
    int value;
    int slot;
  };
  // There are nine slots, 0 to 8. Values below the range go to the first and values above it to
  // the last, so 1000 shows slot 8. The three names fill slots 0 to 2.
  for (const Case c : {Case{-4, 0}, {0, 0}, {2, 2}, {3, 3}, {8, 8}, {9, 8}, {1000, 8}}) {
    EXPECT_EQ(display.imageIndex(c.value), c.slot) << c.value;
    display.setValue(c.value);
    const QPixmap want = c.slot < 3 ? display.image(c.slot) : fallback;
    // Pixmaps have no comparison of their own, so both are turned into images first.
    EXPECT_EQ(display.face().toImage(), want.toImage()) << c.value;
  }
  display.setBooleanLogic(true);
  // In this mode anything but zero is slot 1, even -1, which the limits above would have sent to
  // slot 0.
  for (const Case c : {Case{0, 0}, {1, 1}, {-1, 1}, {7, 1}})
    EXPECT_EQ(display.imageIndex(c.value), c.slot) << c.value;
}

TEST_F(StateDisplayTest, TheSameValueTwiceRepaintsOnceAndAClickReportsTheChannel) {
  StateDisplayWidget display;
  display.setNamedAddress(QStringLiteral("FEkInputChannelOn/kChannelOn"));
  display.resize(15, 15);
  display.show();
  // Paint events reach a widget only once its window is exposed, so counting has to wait for that.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
  bindControls(*api, &display, 9);
  // Paints still pending from showing and binding are run off before the counter is attached;
  // otherwise they would be added to the one expected.
  runPosted();
  PaintCounter counter(&display);
  consoleStores(mem::kInputChannelOn, mem::kChannelOn, 9, 1);
  settle();
  EXPECT_EQ(display.value(), 1);
  EXPECT_EQ(counter.paints, 1);
  display.setValue(1);
  display.reloadMemoryAPIValues();
  runPosted();
  EXPECT_EQ(counter.paints, 1) << "the same value again";

  QSignalSpy clicks(&display, &StateDisplayWidget::clicked);
  release(&display, QPoint(3, 3));
  EXPECT_EQ(clicks.count(), 0) << "a release without a press";
  press(&display, QPoint(3, 3));
  // The release lies outside the 15 x 15 widget and still counts as a click, because the press was
  // inside. The signal carries the bound channel, 9.
  release(&display, QPoint(40, 40));
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks[0][0].toInt(), 9);

  // Written whatever the update counter; the refresh then shows it.
  {
    // The inner braces end the block before settling, so the refresh that shows the new value can
    // follow.
    TMemProxy::TUpdateBlock block(display);
    display.setValueFromData(0);
  }
  settle();
  EXPECT_EQ(stored(mem::kInputChannelOn, mem::kChannelOn, 9), 0);
  EXPECT_EQ(display.value(), 0);
}

}  // namespace
