// The radio button, the animated toggle control and the image switcher.
#include <testsupport/image_folder.h>

#include <testsupport/control_fixture.h>

#include <widgets/pixmap_switcher.h>
#include <widgets/radio_button.h>
#include <widgets/toggle_control.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QSignalSpy>

#include <array>

namespace {

using namespace controltest;

// Names by text the parameter that channelOn() reads back through the mem:: ids, so the two must
// stay in step. The same holds for the delay address and delay().
constexpr const char* kChannelOnAddress = "FEkInputChannelOn/kChannelOn";
constexpr const char* kDelayAddress = "FEkInputDelay/kInDelayTime";

class SwitchesTest : public ControlFixture {
 protected:
  // Settles after the release so that a write the click caused has reached the store before a test
  // reads it. The default point lies inside the 10 and 12 pixel widgets; tests of switches with
  // two ends pass their own point.
  void click(QWidget* w, QPoint at = QPoint(2, 2)) {
    press(w, at);
    release(w, at);
    settle();
  }
  // Reads the stored value rather than the widget's, so a check shows that the control wrote.
  long delay(int channel) const { return stored(mem::kInputDelay, mem::kInDelayTime, channel); }
  long channelOn(int channel) const {
    return stored(mem::kInputChannelOn, mem::kChannelOn, channel);
  }
};

TEST_F(SwitchesTest, ARadioButtonIsOnForItsValueAndWritesItOnlyWhenChosen) {
  QWidget window;
  std::array<CRadioButton*, 3> buttons{};
  for (int i = 0; i < 3; ++i) {
    // The window owns the buttons as their Qt parent and deletes them when it leaves scope.
    buttons[size_t(i)] = new CRadioButton(&window);
    // The on values are 0, 10 and 20 for one shared parameter, so the stored number alone decides
    // which button is on.
    buttons[size_t(i)]->setOnValue(10 * i);
    buttons[size_t(i)]->setClickDelay(1);
    buttons[size_t(i)]->setNamedAddress(QString::fromLatin1(kDelayAddress));
    buttons[size_t(i)]->resize(12, 12);
  }
  // Stored before binding, so the first check shows that binding itself brings in the value 10 and
  // turns on the middle button.
  editorStores(mem::kInputDelay, mem::kInDelayTime, 3, 10);
  bindControls(*api, &window, 3);
  const auto states = [&] {
    return std::array<bool, 3>{buttons[0]->isChecked(), buttons[1]->isChecked(),
                               buttons[2]->isChecked()};
  };
  EXPECT_EQ(states(), (std::array<bool, 3>{false, true, false}));
  click(buttons[2]);
  // 20 is the on value of button 2, 10 * 2.
  EXPECT_EQ(delay(3), 20);
  EXPECT_EQ(states(), (std::array<bool, 3>{false, false, true}));
  // Clicking the chosen button keeps the choice and writes nothing.
  transport->clear();
  click(buttons[2]);
  EXPECT_TRUE(buttons[2]->isChecked());
  EXPECT_EQ(transport->count(), 0u);
  // 0 is the first button's on value, so it has to count as a choice like the others and not as
  // "none".
  consoleStores(mem::kInputDelay, mem::kInDelayTime, 3, 0);
  settle();
  EXPECT_EQ(states(), (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(transport->count(), 0u) << "a refresh is not sent back";
}

TEST_F(SwitchesTest, APushToggleInOutStateModeCyclesItsOutputStates) {
  CToggleControl toggle;
  toggle.setOperation(CToggleControl::Push);
  // In this mode the stored number is the output state itself, here 0, 1 or 2, and not just on or
  // off.
  toggle.setMemLinkMode(CToggleControl::OutState);
  toggle.setOutStateNum(3);
  toggle.resize(10, 10);
  toggle.setNamedAddress(QString::fromLatin1(kDelayAddress));
  bindControls(*api, &toggle, 6);
  QSignalSpy pushed(&toggle, &CToggleControl::pushed);
  std::vector<long> written;
  // Four clicks are one more than there are states: from 0 they give 1 and 2, wrap to 0, and reach
  // 1 again.
  for (int i = 0; i < 4; ++i) {
    click(&toggle);
    written.push_back(delay(6));
  }
  EXPECT_EQ(written, (std::vector<long>{1, 2, 0, 1}));
  EXPECT_EQ(pushed.count(), 4);
  // Out of range: clamped into 0 .. outStateNum - 1.
  toggle.setOutStateNum(2);
  // With two states the range is 0 to 1, so 7 becomes 1, the value the fourth click had already
  // stored. The -3 below then becomes 0 and does change the store.
  toggle.setCurrentOutState(7);
  settle();
  EXPECT_EQ(delay(6), 1);
  toggle.setCurrentOutState(-3);
  settle();
  EXPECT_EQ(delay(6), 0);
}

TEST_F(SwitchesTest, ASwitchAnimatesToItsOtherEndAndADragSwitchesAtOnce) {
  ImageFolder images;
  const QString frames = images.addSeries(QStringLiteral("sw"), 4, QSize(16, 8));
  CToggleControl toggle;
  toggle.setFrameDelay(1);
  // Set ahead of the list because the frames are loaded by the time setImageList returns, as the
  // size check after it shows.
  toggle.setPathPrefix(images.prefix());
  toggle.setImageList(frames);
  EXPECT_EQ(toggle.size(), QSize(16, 8));
  toggle.setNamedAddress(QString::fromLatin1(kChannelOnAddress));
  bindControls(*api, &toggle, 2);
  // Created after binding, so that only changes made by the mouse steps are counted.
  QSignalSpy changes(&toggle, &CToggleControl::stateChanged);

  // A click on the off end of an off switch does nothing; on the on end it runs to on.
  click(&toggle, QPoint(1, 4));
  EXPECT_FALSE(toggle.animating());
  click(&toggle, QPoint(15, 4));
  // The run needs the event loop to advance its frames. The checks below hold only at its end,
  // hence an ASSERT, and settle() then lets the write through.
  ASSERT_TRUE(runUntil([&] { return !toggle.animating(); }));
  settle();
  EXPECT_TRUE(toggle.getState());
  // The last of the four frames, 0 to 3, is the on picture.
  EXPECT_EQ(toggle.currentFrame(), 3);
  EXPECT_EQ(channelOn(2), 1);
  // The whole run counts as one change, not one for each frame passed.
  ASSERT_EQ(changes.count(), 1);

  // Dragged to the off end: off at once, before the release.
  press(&toggle, QPoint(15, 4));
  move(&toggle, QPoint(0, 4));
  // Read between the move and the release; after the release it could not tell which of them had
  // switched.
  EXPECT_FALSE(toggle.getState());
  release(&toggle, QPoint(0, 4));
  settle();
  EXPECT_FALSE(toggle.animating());
  EXPECT_EQ(channelOn(2), 0);

  // A vertical switch has its on end at the top.
  toggle.setOperation(CToggleControl::VerticalSwitch);
  // The drag left the switch off, so this click has something to do. x = 4 is in the left half,
  // where a horizontal switch has its off end, so turning on depends on y = 0.
  click(&toggle, QPoint(4, 0));
  ASSERT_TRUE(runUntil([&] { return !toggle.animating(); }));
  settle();
  EXPECT_EQ(channelOn(2), 1);
}

TEST_F(SwitchesTest, ATogglesCategoriesSplitItsFramesAndNoCategoriesCountAsOne) {
  ImageFolder images;
  const QString frames = images.addSeries(QStringLiteral("cat"), 6);
  CToggleControl toggle;
  toggle.setPathPrefix(images.prefix());
  toggle.setImageList(frames);
  toggle.setnImageCategories(2);
  // Six frames in two categories give 6 / 2 = 3 each: entries 0 to 2 and 3 to 5.
  EXPECT_EQ(toggle.framesPerCategory(), 3);
  toggle.setCurrentImage(1);
  // The grab follows without running the event loop, so setState must show the end picture at
  // once: 1 * 3 + 2 = entry 5.
  toggle.setState(true);
  EXPECT_EQ(QColor(toggle.grab().toImage().pixel(3, 3)), ImageFolder::colourOf(5))
      << "category 1's on picture is entry 5";
  // Zero must not reach the division. Counted as one category, it leaves all six frames together,
  // with off at entry 0 and on at entry 5.
  toggle.setnImageCategories(0);
  EXPECT_EQ(toggle.framesPerCategory(), 6);
  toggle.setCurrentImage(0);
  EXPECT_EQ(QColor(toggle.grab().toImage().pixel(3, 3)), ImageFolder::colourOf(5));
  toggle.setState(false);
  EXPECT_EQ(QColor(toggle.grab().toImage().pixel(3, 3)), ImageFolder::colourOf(0));
}

TEST(PixmapSwitcher, ShowsOneRowOfTheEntryOfItsGroupAndTabsChooseBySlice) {
  ImageFolder images;
  const QString list = images.addSeries(QStringLiteral("px"), 4, QSize(20, 30));
  CPixmapSwitcher switcher;
  switcher.setPathPrefix(images.prefix());
  // The pictures are 30 pixels high, so three rows leave 10 for the widget.
  switcher.setnSubImages(3);
  switcher.setImageList(list);
  EXPECT_EQ(switcher.height(), 10) << "one of three rows";
  switcher.setnSubImages(0);
  EXPECT_EQ(switcher.height(), 30) << "no rows count as one";
  EXPECT_FALSE(switcher.grab().isNull());

  QSignalSpy changes(&switcher, &CPixmapSwitcher::indexChanged);
  switcher.setCurrentImage(4);
  switcher.setCurrentImage(-1);
  switcher.setCurrentImage(0);
  EXPECT_EQ(changes.count(), 0) << "out of range, or already shown";
  switcher.setCurrentImage(1);
  ASSERT_EQ(changes.count(), 1);
  // The index stays 1 across the change of group. Group 1 starts at 4 / 2 = 2, so entry 2 + 1 = 3
  // is drawn.
  switcher.setImageGroup(true);
  EXPECT_EQ(QColor(switcher.grab().toImage().pixel(2, 2)), ImageFolder::colourOf(3))
      << "group 1 starts at the list's second half";
  // Back to group 0, because group 1 has just two entries and the tabs below need indexes up to 3.
  switcher.setImageGroup(false);

  switcher.setTabbed(true);
  // Four entries share 20 pixels, 5 each, so x / 5 gives the index: 6 chooses 1 and 18 chooses 3.
  switcher.setTabArea(QRect(0, 0, 20, 10));
  for (const auto& [x, index] : {std::pair{1, 0}, {6, 1}, {11, 2}, {18, 3}}) {
    press(&switcher, QPoint(x, 5));
    EXPECT_EQ(switcher.getCurrentImageID(), index) << x;
  }
  // Taken as a tab, x = 0 would choose index 0; the index staying at 3 shows that the press was
  // ignored.
  press(&switcher, QPoint(0, 0));
  EXPECT_EQ(switcher.getCurrentImageID(), 3) << "the area's edge is not inside";
}

TEST(PixmapSwitcher, AnIndexIsTakenOnlyWhereItsGroupHasAnEntry) {
  // Two groups of four (a picture per model, playing and recording), and a list of one group of
  // five used whole.
  ImageFolder images;
  const QString pairs = images.addSeries(QStringLiteral("deck"), 8, QSize(12, 6));
  CPixmapSwitcher switcher;
  switcher.setPathPrefix(images.prefix());
  switcher.setImageList(pairs);
  switcher.setImageGroup(true);
  QSignalSpy changes(&switcher, &CPixmapSwitcher::indexChanged);
  struct Step {
    int index;
    int current;  // the index shown afterwards
    int colour;   // the entry drawn
  };
  // Group 1 is entries 4 to 7, so index 3 draws 7 and index 1 draws 5. Indexes 4 and 7 would need
  // entries 8 and 11, past the list, and leave 3 shown. The steps run in order on one switcher.
  for (const Step s : {Step{3, 3, 7}, Step{4, 3, 7}, Step{7, 3, 7}, Step{1, 1, 5}}) {
    switcher.setCurrentImage(s.index);
    EXPECT_EQ(switcher.getCurrentImageID(), s.current) << s.index;
    EXPECT_EQ(QColor(switcher.grab().toImage().pixel(2, 2)), ImageFolder::colourOf(s.colour)) << s.index;
  }
  EXPECT_EQ(changes.count(), 2) << "the indexes past group 1 change nothing";
  switcher.setCurrentImage(3);
  // Index 3 is the group's last, so the next one is 0 and not 4.
  switcher.toggleImage();
  EXPECT_EQ(switcher.getCurrentImageID(), 0) << "toggling wraps inside the group";

  // Half of five entries would end group 0 at index 1 or 2, yet index 4 is accepted: the limit for
  // group 0 is the list's end, not its half.
  const QString single = images.addSeries(QStringLiteral("tab"), 5, QSize(12, 6));
  CPixmapSwitcher tabs;
  tabs.setPathPrefix(images.prefix());
  tabs.setImageList(single);
  tabs.setCurrentImage(4);
  EXPECT_EQ(tabs.getCurrentImageID(), 4) << "group 0 shows the whole list";
  EXPECT_EQ(QColor(tabs.grab().toImage().pixel(2, 2)), ImageFolder::colourOf(4));
}

}  // namespace
