// The text slider: its texts, the drag zones of wide ranges, keys, and a console refresh that
// is shown without being written.
#include <testsupport/control_fixture.h>

#include <widgets/text_slider.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QKeyEvent>
#include <QSignalSpy>

#include <functional>

namespace {

using namespace controltest;

constexpr const char* kDelayAddress = "FEkInputDelay/kInDelayTime";

// A step is two pixels of upward travel, and the zone under the press sets what each step adds.
// The result is therefore steps times zone amount, such as 10 * 100 = 1000 for a press in the left
// third of the 0 to 2000 range.
TEST(TextSlider, ADragUpStepsByTheZoneWhereItStarted) {
  struct Case {
    int maximum;
    int x;  // of 33 pixels
    int added;  // by a drag of 20 pixels up: 10 steps
  };
  const Case cases[] = {
      {99, 2, 10},      {99, 30, 10},                          // narrow: 1 a step
      {500, 5, 100},    {500, 25, 10},                         // left half 10 a step
      {2000, 3, 1000},  {2000, 16, 100},  {2000, 28, 10},      // thirds: 100, 10, 1
  };
  for (const Case& c : cases) {
    // A new slider for each case keeps value and range from carrying over.
    CTextSlider slider;
    // The zones are shares of the width, so the x values in the table hold only at this size.
    slider.resize(CTextSlider::kWidth, CTextSlider::kHeight);
    slider.setRange(0, c.maximum);
    slider.setValue(0);
    QSignalSpy moved(&slider, &CTextSlider::dialMoved);
    press(&slider, QPoint(c.x, 12));
    move(&slider, QPoint(c.x, 2));
    // Ends above the widget's top edge and one pixel to the side: the drag goes on outside the
    // widget, and the sideways drift adds nothing.
    move(&slider, QPoint(c.x + 1, -8));
    EXPECT_EQ(slider.value(), c.added) << c.maximum << " at " << c.x;
    release(&slider, QPoint(c.x, -8));
    EXPECT_EQ(slider.value(), c.added);
    // One signal for each of the two moves, none for the press or the release.
    EXPECT_EQ(moved.count(), 2);
  }
}

TEST(TextSlider, TheTextIsTheFormattedValueWithItsUnit) {
  CTextSlider slider;
  slider.setRange(0, 1000);
  slider.setValue(123);
  // The value counts tenths, so 123 reads as 12.3. One decimal and "ms" are the defaults, as the
  // test has set neither yet.
  EXPECT_EQ(slider.valueText(), QStringLiteral("12.3ms"));
  slider.setFormatLabel(QStringLiteral("%.2f"));
  slider.setValueLabel(QStringLiteral("%"));
  slider.setValue(125);
  // The unit is appended after formatting, so its percent sign needs no doubling.
  EXPECT_EQ(slider.valueText(), QStringLiteral("12.50%")) << "the unit is text, not format";
  // Only a format of one number is used; any other reads as the default.
  for (const char* format : {"%s", "%d", "%f %f", "%n", "abc", "%Lf", "%*f"})
    EXPECT_EQ(CTextSlider::formatValue(QString::fromLatin1(format), QString(), 1.25),
              QStringLiteral("1.2"))
        << format;
  // A doubled percent sign takes no argument, so this is still a format of one number. "+1.50" has
  // five characters and the width of 6 puts a space before it.
  EXPECT_EQ(CTextSlider::formatValue(QStringLiteral("%+6.2f%%"), QStringLiteral("dB"), 1.5),
            QStringLiteral(" +1.50%dB"));
}

TEST(TextSlider, LeftAndRightBelongToTheWindow) {
  CTextSlider slider;
  slider.setValue(50);
  struct Case {
    int key;
    int want;
    bool accepted;
  };
  // The cases share one slider and build on each other: 50, 51, 50, 60, 50, 99, 0. Reordering them
  // changes the wanted values.
  const Case cases[] = {{Qt::Key_Left, 50, false}, {Qt::Key_Right, 50, false},
                        {Qt::Key_Up, 51, true},    {Qt::Key_Down, 50, true},
                        {Qt::Key_PageUp, 60, true}, {Qt::Key_PageDown, 50, true},
                        {Qt::Key_End, 99, true},   {Qt::Key_Home, 0, true}};
  for (const Case& c : cases) {
    // A new QKeyEvent starts out accepted, so the slider has to ignore Left and Right explicitly.
    // Qt then offers an ignored key to the parent widget.
    QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
    QApplication::sendEvent(&slider, &key);
    EXPECT_EQ(slider.value(), c.want) << c.key;
    EXPECT_EQ(key.isAccepted(), c.accepted) << c.key;
  }
}

class TextSliderTest : public ControlFixture {};

TEST_F(TextSliderTest, ADelayInSamplesReadsInMillisecondsAtTheConsolesRate) {
  CTextSlider slider;
  slider.setRangeDiv(0);
  slider.setNamedAddress(QString::fromLatin1(kDelayAddress));
  // 4800 samples at 48 kHz are 100 ms. They are stored before binding, so the slider starts from
  // them.
  editorStores(mem::kInputDelay, mem::kInDelayTime, 1, 4800);
  bindControls(*api, &slider, 1);
  // The test sets no maximum; this one, in samples, comes with the binding.
  EXPECT_EQ(slider.maxValue(), 43400);
  EXPECT_EQ(slider.valueText(), QStringLiteral("100.0ms"));
  // A tenth of a millisecond is 4.8 samples, so the step is worked out in time: 100.1 * 48 =
  // 4804.8, cut to 4804. That is 100.08 ms, which still reads as 100.1.
  slider.addLine();
  EXPECT_EQ(slider.value(), 4804) << "100.1 ms";
  EXPECT_EQ(slider.valueText(), QStringLiteral("100.1ms"));
  settle();
  EXPECT_EQ(stored(mem::kInputDelay, mem::kInDelayTime, 1), 4804);
}

TEST_F(TextSliderTest, EveryWayOfSteppingADelayInSamplesStepsInTenthsOfAMillisecond) {
  CTextSlider slider;
  slider.setRangeDiv(0);
  slider.setNamedAddress(QString::fromLatin1(kDelayAddress));
  bindControls(*api, &slider, 1);
  TRangeControl& range = slider;  // the base's steps take the slider's rule as well
  const auto press = [&](int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&slider, &event);
  };
  struct Case {
    const char* way;
    std::function<void()> step;
    int want;  // from 4800 samples (100.0 ms at 48 kHz)
  };
  // A line is 0.1 ms and a page 1 ms, or 48 samples. Cutting the fraction makes the line steps
  // uneven: up gives 4804, while down gives 99.9 * 48 = 4795.2, so 4795.
  const Case cases[] = {
      {"the Up key", [&] { press(Qt::Key_Up); }, 4804},
      {"the Page Down key", [&] { press(Qt::Key_PageDown); }, 4752},
      {"the slot", [&] { slider.addLine(); }, 4804},
      {"the base's line", [&] { range.addLine(); }, 4804},
      {"the base's line down", [&] { range.subtractLine(); }, 4795},
      {"the base's page", [&] { range.addPage(); }, 4848},
      {"the base's step", [&] { range.takeStep(RangeStep::kPageDown); }, 4752},
  };
  for (const Case& c : cases) {
    // Each way starts again from 100.0 ms, so the order of the cases does not matter.
    slider.setValue(4800);
    c.step();
    EXPECT_EQ(slider.value(), c.want) << c.way;
  }
}

TEST_F(TextSliderTest, AConsoleRefreshRenewsTheTextWithoutWriting) {
  CTextSlider slider;
  slider.setRangeDiv(0);
  slider.setNamedAddress(QString::fromLatin1(kDelayAddress));
  bindControls(*api, &slider, 2);
  // Lets anything the binding sends go out before the transport is cleared; otherwise it could be
  // counted as an answer to the refresh.
  settle();
  transport->clear();
  QSignalSpy values(&slider, &CTextSlider::valueChanged);
  // 960 samples / 48 = 20.0 ms.
  consoleStores(mem::kInputDelay, mem::kInDelayTime, 2, 960);
  settle();
  EXPECT_EQ(slider.valueText(), QStringLiteral("20.0ms"));
  // An ASSERT because last() below needs a signal in the list.
  ASSERT_FALSE(values.isEmpty());
  EXPECT_EQ(values.last().at(0).toInt(), 960);
  EXPECT_EQ(transport->count(), 0u);

  slider.setUseTableId(true);
  slider.setTableId(6);
  // Renews the text from the table for the value already held, 960.
  slider.reloadMemoryAPIValues();
  // The wanted text is asked of the model for the same table and value, so the test does not
  // depend on its wording.
  QString want;
  QPixmap image;
  (void)api->getDisplayStringForValue(2, 6, want, image, 960, 0);
  EXPECT_EQ(slider.valueText(), want);
  // Gives a write caused by the reload time to reach the transport before the count.
  settle();
  EXPECT_EQ(transport->count(), 0u);
}

}  // namespace
