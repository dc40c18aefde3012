// The dial bound to a live model: the EQ tables, the companion toggled by a click, the drag that
// stops at its ends, the alternative parameter, the delay steps, wheel and keys, and its images.
#include <testsupport/control_fixture.h>

#include <widgets/dial.h>

#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

namespace {

using namespace controltest;

constexpr const char* kStrip = "CH_19_strip.png";  // 37 x 37, 31 positions

// Expected console texts are asked of the memory API instead of being written out, so these tests
// check which channel, table and value the dial's text belongs to, not how the console words it.
class DialTest : public ControlFixture {
 protected:
  // The display text of the console for value in table on server channel w.
  QString consoleText(int w, int table, int value) const {
    QString text;
    // The call needs somewhere to put an image as well, and it is dropped here together with the
    // result.
    QPixmap image;
    (void)api->getDisplayStringForValue(w, table, text, image, value, 0);
    return text;
  }
  // An empty spy gives a null string, because last() must not be called on an empty list. A dial
  // that sent no text then fails the comparison instead of ending the run.
  static QString lastText(const QSignalSpy& spy) {
    return spy.isEmpty() ? QString() : spy.last().at(0).toString();
  }
};

TEST_F(DialTest, TheLowBandTablePutsTheLastQAtTheLeftEnd) {
  CDial dial;
  dial.setTblLookup(CDial::kLowEq);
  dial.setTableId(11);
  dial.setNamedAddress(QStringLiteral("FEkInputEQ/kEQLowQ"));
  // The spy is connected before the binding, so it also catches the text sent while the dial takes
  // over its first value.
  QSignalSpy texts(&dial, &CDial::textualValueChange);
  consoleStores(mem::kInputEQ, mem::kEQLowQ, 2, 44);
  bindControls(*api, &dial, 2);
  EXPECT_EQ(dial.maximum(), CDial::kEqPositions);
  EXPECT_EQ(dial.value(), 0);
  EXPECT_EQ(lastText(texts), consoleText(2, 11, 44));
  settle();
  // Binding and showing a value must not send anything back to the console.
  EXPECT_EQ(transport->count(), 0u);
  dial.addLine();
  EXPECT_EQ(dial.value(), 1);
  ASSERT_TRUE(transport->waitForCount(1, 3000));
  // The step up moves the position from 0 to 1, and the back half of the table turns position 1
  // into stored value 0. The stored value therefore goes from 44 to 0, not to 45.
  EXPECT_EQ(stored(mem::kInputEQ, mem::kEQLowQ, 2), 0);
}

TEST_F(DialTest, TheHighBandTableShowsItsTwoWidestQsAtOnePosition) {
  CDial dial;
  dial.setTblLookup(CDial::kHighEq);
  dial.setNamedAddress(QStringLiteral("FEkInputEQ/kEQHiQ"));
  bindControls(*api, &dial, 2);
  // Stored values 41 and 42 share position 42, so the position alone cannot tell which of them the
  // console holds.
  for (long v : {41L, 42L}) {
    consoleStores(mem::kInputEQ, mem::kEQHiQ, 2, v);
    settle();
    EXPECT_EQ(dial.value(), 42) << v;
  }
  consoleStores(mem::kInputEQ, mem::kEQHiQ, 2, 40);
  settle();
  EXPECT_EQ(dial.value(), 41);
  dial.addLine();
  ASSERT_TRUE(transport->waitForCount(1, 3000));
  // Stored 40 stands at position 41. One step up reaches position 42, which translates back to 42,
  // so an edit at the dial skips 41.
  EXPECT_EQ(stored(mem::kInputEQ, mem::kEQHiQ, 2), 42);
}

// Two channels are in play: the dial edits the level on channel 3, while its companion follows the
// selected channel. Each stored value has to be looked up on its own channel.
TEST_F(DialTest, AClickWithoutMovementTogglesOnlyTheCompanion) {
  CDial dial;
  dial.resize(37, 37);
  dial.setTableId(5);
  dial.setNamedAddress(QStringLiteral("FEkInputAUX/kAUX1Level"));
  dial.setAltNamedAddress(QStringLiteral("FEkInputAUX/kAUX1On"));
  editorStores(mem::kInputAUX, mem::kAUX1Level, 3, 600);
  bindControls(*api, &dial, 3);
  CSimpleNotifier* companion = dial.companion();
  ASSERT_NE(companion, nullptr);
  ASSERT_EQ(companion->parent(), &dial);
  // The memory API binds the companion to the console's selected channel.
  const int selected = api->currentChannel();
  bindControls(*api, companion, selected);
  // The companion has to start at 1, as the first click is expected to turn it off and the second
  // to turn it on again.
  ASSERT_EQ(companion->getValue(), 1);
  settle();
  QSignalSpy texts(&dial, &CDial::textualValueChange);
  QSignalSpy released(&dial, &CDial::dialReleased);

  // Press and release share one point with no move between them, which makes this a click and not
  // a drag.
  press(&dial, QPoint(18, 5));
  release(&dial, QPoint(18, 5));
  settle();
  EXPECT_EQ(stored(mem::kInputAUX, mem::kAUX1On, selected), 0);
  EXPECT_EQ(stored(mem::kInputAUX, mem::kAUX1Level, 3), 600) << "the dial's own value stays";
  EXPECT_EQ(dial.value(), 600);
  EXPECT_EQ(released.count(), 1);
  // The companion's state reads "Off" in mixed case, unlike the "OFF" and "ON" of the alternative
  // mode.
  EXPECT_EQ(lastText(texts), QStringLiteral("Off"));

  press(&dial, QPoint(18, 5));
  release(&dial, QPoint(18, 5));
  settle();
  EXPECT_EQ(stored(mem::kInputAUX, mem::kAUX1On, selected), 1);
  // Once the companion is on again, the text returns to the dial's own level, 600 on channel 3.
  EXPECT_EQ(lastText(texts), consoleText(3, dial.tableId(), 600));

  // Without a companion a click changes nothing at all.
  CDial plain;
  plain.resize(37, 37);
  plain.setNamedAddress(QStringLiteral("FEkInputAUX/kAUX1Level"));
  bindControls(*api, &plain, 3);
  settle();
  // Traffic left from the binding is cleared after settling, so the count below belongs to the
  // click alone.
  transport->clear();
  press(&plain, QPoint(18, 5));
  release(&plain, QPoint(18, 5));
  settle();
  EXPECT_EQ(transport->count(), 0u);
  EXPECT_EQ(plain.value(), 600);
}

// A point at clock angle degrees (0 up, clockwise) and radius r around the dial's centre.
QPoint around(const CDial& dial, double degrees, double r = 30) {
  // Screen y grows downward, so the cosine is subtracted. On a 37 x 37 dial the centre is (18,
  // 18), and 90 degrees at radius 30 gives (48, 18), outside the widget. Rounding to whole pixels
  // shifts the angle slightly.
  const double a = degrees * std::numbers::pi / 180.0;
  return QPoint(dial.width() / 2 + int(std::lround(r * std::sin(a))),
                dial.height() / 2 - int(std::lround(r * std::cos(a))));
}

// The pointer goes clockwise from the right, through the bottom at 180 degrees and up the left
// side to 330. A dial that took the pointer's angle as its value would leap from the upper end to
// the lower one on the way.
TEST_F(DialTest, ADragRoundTheBottomStopsAtTheEndInsteadOfJumping) {
  CDial dial;
  dial.resize(37, 37);
  dial.setNamedAddress(QStringLiteral("FEkInputChannelPan/kChannelPan"));
  editorStores(mem::kInputChannelPan, mem::kChannelPan, 1, 30);
  bindControls(*api, &dial, 1);
  ASSERT_EQ(dial.minimum(), -63);
  ASSERT_EQ(dial.maximum(), 63);
  QSignalSpy moved(&dial, &CDial::dialMoved);

  press(&dial, around(dial, 90));
  int highest = dial.value();
  for (int a = 100; a <= 330; a += 10) {
    move(&dial, around(dial, a));
    EXPECT_GE(dial.value(), highest) << "no jump toward the other end at " << a;
    // Keeping the highest value so far makes the check above catch a fall at any step, not just a
    // wrong final value.
    highest = std::max(highest, dial.value());
  }
  release(&dial, around(dial, 330));
  EXPECT_EQ(dial.value(), 63);
  EXPECT_FALSE(moved.isEmpty());
  // The drag has to send at least two messages. Settling afterwards lets the last one land, so the
  // stored value compared is the final one and not one from the middle of the drag.
  ASSERT_TRUE(transport->waitForCount(2, 3000));
  settle();
  EXPECT_EQ(stored(mem::kInputChannelPan, mem::kChannelPan, 1), 63);
}

TEST_F(DialTest, InTheAlternativeModeTheDialEditsTheOtherParameterAndReadsOnOrOff) {
  CDial dial;
  dial.setTableId(5);
  dial.setNamedAddress(QStringLiteral("FEkInputAUX/kAUX1Level"));
  // Unlike the companion's address, this is a parameter id alone: the dial keeps its element and
  // channel, and both parameters are looked up under kInputAUX on channel 4.
  dial.setAltAddress(mem::kAUX1Pre);
  editorStores(mem::kInputAUX, mem::kAUX1Level, 4, 500);
  editorStores(mem::kInputAUX, mem::kAUX1Pre, 4, 0);
  bindControls(*api, &dial, 4);
  QSignalSpy texts(&dial, &CDial::textualValueChange);
  QSignalSpy modes(&dial, &CDial::altAddressMode);

  // Changing the mode is not enough by itself: range and value belong to the bound parameter, so a
  // new binding has to follow each change, here and on the way back.
  dial.changeAltAddressMode(true);
  // The rebinding the dial asks the memory API's channel assignment for.
  bindControls(*api, &dial, 4);
  EXPECT_EQ(dial.maximum(), 1);
  EXPECT_EQ(dial.value(), 0);
  EXPECT_EQ(lastText(texts), QStringLiteral("OFF"));
  ASSERT_FALSE(modes.isEmpty());
  // The signal's argument tells whether the value stands at its minimum: true at 0, and false once
  // the step has made it 1.
  EXPECT_TRUE(modes.last().at(0).toBool()) << "at its minimum";
  dial.addLine();
  EXPECT_EQ(lastText(texts), QStringLiteral("ON"));
  EXPECT_FALSE(modes.last().at(0).toBool());
  settle();
  EXPECT_EQ(stored(mem::kInputAUX, mem::kAUX1Pre, 4), 1);
  // The edit went to the other parameter, and the level has to survive it, since the return to the
  // normal mode below shows 500 again.
  EXPECT_EQ(stored(mem::kInputAUX, mem::kAUX1Level, 4), 500);

  dial.changeAltAddressMode(false);
  bindControls(*api, &dial, 4);
  EXPECT_EQ(dial.value(), 500);
  EXPECT_EQ(lastText(texts), consoleText(4, dial.tableId(), 500));
}

// At 48 kHz a tenth of a millisecond is 4.8 samples. 100 samples round to 21 tenths, one more
// makes 22, and 22 * 4.8 = 105.6 is cut to 105. Back down, 105 samples round to 22 tenths, and 21
// * 4.8 = 100.8 is cut to 100.
TEST_F(DialTest, ADelayDialStepsInTenthsOfAMillisecond) {
  CDial dial;
  dial.setTableId(CDial::kDelaySamplesTable);
  dial.setNamedAddress(QStringLiteral("FEkInputDelay/kInDelayTime"));
  editorStores(mem::kInputDelay, mem::kInDelayTime, 0, 100);
  bindControls(*api, &dial, 0);
  ASSERT_EQ(api->frequency(), 48.0);
  dial.addLine();
  EXPECT_EQ(dial.value(), 105);
  dial.subtractLine();
  EXPECT_EQ(dial.value(), 100);
  dial.addPage();
  // 21 + 10 = 31 tenths, and 31 * 4.8 = 148.8 is cut to 148.
  EXPECT_EQ(dial.value(), 148) << "ten tenths: 3.1 ms";
  settle();
  EXPECT_EQ(stored(mem::kInputDelay, mem::kInDelayTime, 0), 148);

  CDial unbound;
  unbound.setTableId(CDial::kDelaySamplesTable);
  // The range leaves room above 100, so an unchanged value cannot come from the upper limit.
  unbound.setRange(0, 1000);
  unbound.setValue(100);
  unbound.addLine();
  EXPECT_EQ(unbound.value(), 100) << "no rate without a memory API";
}

TEST_F(DialTest, WheelAndKeys) {
  CDial dial;
  dial.setRange(-63, 63);
  dial.setValue(0);
  // One wheel notch is 120 units, so -240 is two steps down.
  wheel(&dial, -240);
  EXPECT_EQ(dial.value(), -2);
  wheel(&dial, 120);
  EXPECT_EQ(dial.value(), -1);
  struct Case {
    int key;
    int want;
  };
  // The cases form a chain, each starting from the value the one before it left, with -1 from the
  // wheel at the start. Reordering or removing a row changes the expected values after it. A page
  // is ten steps: -1 to 9 and back.
  const Case cases[] = {{Qt::Key_Right, 0}, {Qt::Key_Up, 1},        {Qt::Key_Left, 0},
                        {Qt::Key_Down, -1}, {Qt::Key_PageUp, 9},    {Qt::Key_PageDown, -1},
                        {Qt::Key_End, 63},  {Qt::Key_Home, -63}};
  for (const Case& c : cases) {
    QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
    QApplication::sendEvent(&dial, &key);
    EXPECT_EQ(dial.value(), c.want) << c.key;
  }
}

TEST_F(DialTest, TheStripCellFollowsTheValueAndTheAttenuatorScale) {
  CDial dial;
  dial.setImageList(QString::fromLatin1(kStrip));
  dial.setnSubImages(31);
  dial.setImageLookup(true);
  EXPECT_EQ(dial.size(), QSize(37, 37)) << "one cell of the strip";
  EXPECT_EQ(dial.currentImage(), 0) << "a single column";
  dial.setnImageCategories(9);
  // Three bits hold 0 to 7, so 9 wraps to 1 instead of being limited to 7.
  EXPECT_EQ(dial.nImageCategories(), 1) << "kept in three bits";

  dial.setRange(0, 124);
  dial.setValue(63);
  // 31 images over a span of 124 give four values to an image, so 60 to 63 show image 15.
  EXPECT_EQ(dial.shownImageIndex(), 15);
  const QImage strip = widgets::loadControlPixmap(QString::fromLatin1(kStrip)).toImage();
  // Both sides are brought to one format first, because images of different formats do not compare
  // equal. Cell 15 starts 37 * 15 = 555 pixels down the strip.
  EXPECT_EQ(dial.grab().toImage().convertToFormat(QImage::Format_ARGB32),
            strip.copy(0, 37 * 15, 37, 37).convertToFormat(QImage::Format_ARGB32))
      << "the cell of image 15";

  dial.setTblLookup(CDial::kAttenuator);
  dial.setRange(-960, 120);
  struct Case {
    int value;
    int image;
  };
  // These images tell the attenuator scale from an even spread: evenly, value 0 would fall at 960
  // * 31 / 1080, which is image 27, not 24.
  for (const Case c : {Case{-960, 0}, Case{-300, 15}, Case{0, 24}, Case{60, 27}, Case{120, 30}}) {
    dial.setValue(c.value);
    EXPECT_EQ(dial.shownImageIndex(), c.image) << c.value;
  }

  // A range of one value shows the first image, without dividing by zero.
  dial.setTblLookup(CDial::kNoLookup);
  dial.setRange(5, 5);
  EXPECT_EQ(dial.shownImageIndex(), 0);
  EXPECT_FALSE(dial.grab().isNull());
}

TEST_F(DialTest, WithoutStripFormEachNameOfTheListIsOneFaceFromTheImageLibraryOrTheFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Each face is one plain colour, so a single pixel of the painted dial tells which face is
  // shown.
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
  const char* names[] = {"a.png", "b.png", "c.png"};
  for (int i = 0; i < 3; ++i) {
    QImage face(12, 12, QImage::Format_RGB32);
    face.fill(colours[i]);
    ASSERT_TRUE(face.save(folder.filePath(QString::fromLatin1(names[i]))));
  }
  CDial dial;
  dial.setPathPrefix(folder.path() + QLatin1Char('/'));
  // The empty names between the double semicolons and after the last one must not count as faces,
  // or the spread over the range below would shift.
  dial.setImageList(QStringLiteral("a.png;b.png;;c.png;"));
  dial.resize(12, 12);
  EXPECT_EQ(dial.sizeHint(), QSize(12, 12));
  dial.setRange(0, 30);
  struct Case {
    int value;
    int face;
  };
  // Three faces over 0 to 30 take ten values each. The maximum would come out as 30 / 10 = 3 and
  // is held at the last face, 2.
  for (const Case c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{25, 2}, Case{30, 2}}) {
    dial.setValue(c.value);
    EXPECT_EQ(dial.shownImageIndex(), c.face) << c.value;
    EXPECT_EQ(QColor(dial.grab().toImage().pixel(5, 5)), colours[c.face]) << c.value;
  }
  // A name the image library holds comes from there, whatever the folder.
  dial.setImageList(QString::fromLatin1(kStrip));
  // Without the strip form the whole picture counts as one face, so the hint is the full height of
  // all 31 cells.
  EXPECT_EQ(dial.sizeHint(), QSize(37, 37 * 31));
}

}  // namespace
