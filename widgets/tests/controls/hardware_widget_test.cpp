// The channel-follow widget: the channels it refuses, stepping in pair order, the console's
// selection followed and written back, slave views, the presence watchdog and the names.
#include <testsupport/control_fixture.h>

#include <widgets/hardware_widget.h>

#include <memapi/editor_windows.h>
#include <memapi/name_observer.h>

#include <memory/element.h>
#include <memory/mixer_memory.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QMdiArea>
#include <QSignalSpy>

#include <thread>

namespace {

using namespace controltest;

// A test builds the widget under a bare parent window and then, as a rule, calls bindControls
// itself, so that pair mode, selection or slave state can be set before the binding pass reads
// them. After a console change the tests run runPosted before they look at the widget.
class HardwareWidgetTest : public ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    window = std::make_unique<QWidget>();
    hardware = new CHardwareWidget(window.get(), "HARDWARE");
  }
  // The window goes first and takes the widget, its child, with it, while what the base fixture
  // set up is still there.
  void TearDown() override {
    window.reset();
    ControlFixture::TearDown();
  }
  // The pair mode as a scene brings it (the model's own write takes only 0).
  void setPairMode(int mode) {
    // The lock is held through the write, to the end of the helper. A failed ASSERT here returns
    // from the helper alone; the calling test goes on.
    QMutexLocker guard(&api->modelLock());
    ASSERT_EQ(api->mixerMemory()
                  ->GetElement(mem::kScenePairMode)
                  ->SetIndParamCoreComp(0, mem::kPairMode, mode, false),
              0);
  }
  // Reads the selection from the model, not from the widget, which lets a test tell a channel that
  // was merely taken from one that was also written back.
  long selected() const { return stored(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0); }
  // Steps with step until the widget stops moving; answers the channels visited.
  std::vector<int> walk(void (CHardwareWidget::*step)()) {
    // The starting channel is the first entry, so a full walk lists both of its ends.
    std::vector<int> visited{hardware->ownChannel()};
    // The longest walk expected has 58 channels: 57 moves and one step that stays put. The bound
    // of 80 leaves room for that and still ends the loop if stepping ran in a circle.
    for (int i = 0; i < 80; ++i) {
      (hardware->*step)();
      // What the step posted is delivered before the channel is compared, so a late change is not
      // mistaken for the end of the walk.
      runPosted();
      if (hardware->ownChannel() == visited.back()) break;
      visited.push_back(hardware->ownChannel());
    }
    return visited;
  }

  std::unique_ptr<QWidget> window;
  CHardwareWidget* hardware = nullptr;  // a child of window
};

TEST_F(HardwareWidgetTest, RefusesChannelsPastItsRangeAndTheOneItStandsOn) {
  bindControls(*api, window.get(), 0);
  hardware->changeChannel(5);
  QSignalSpy changes(hardware, &CHardwareWidget::channelChanged);
  struct Case {
    bool onlyInputs;
    int channel;
    bool taken;
  };
  // The order counts, because a case starts on the channel the one before left. The first three
  // are refused, so the widget still stands on 5 when 5 is asked for again. After 57 and 40 it
  // stands on 40, and with inputs only the refusal of 57 from there rests on the range alone; 39
  // is then taken.
  const Case cases[] = {{false, -1, false}, {false, 58, false}, {false, 73, false},
                        {false, 5, false},  {false, 57, true},  {false, 40, true},
                        {true, 40, false},  {true, 57, false},  {true, 39, true},
                        {true, 0, true}};
  for (const Case& c : cases) {
    hardware->setOnlyInputs(c.onlyInputs);
    // Read after setOnlyInputs, and the spy is cleared at the same point, so the checks below
    // cover changeChannel alone.
    const int before = hardware->ownChannel();
    changes.clear();
    hardware->changeChannel(c.channel);
    EXPECT_EQ(hardware->ownChannel(), c.taken ? c.channel : before) << c.channel;
    EXPECT_EQ(changes.count(), c.taken ? 1 : 0) << c.channel;
  }
}

TEST_F(HardwareWidgetTest, FollowsTheConsoleAndWritesTheUsersStepsBack) {
  // Selected before the binding, which is itself given channel 0: the 4 found afterwards can come
  // only from the selection.
  api->setCurrentChannel(4);
  bindControls(*api, window.get(), 0);
  EXPECT_TRUE(hardware->hasFlag(CHardwareWidget::kConnected));
  EXPECT_EQ(hardware->ownChannel(), 4) << "the binding pass reads the selection";
  // Created after the binding pass, so the single report expected below is the one for channel 12.
  QSignalSpy names(hardware, &CHardwareWidget::channelRomName);
  api->setCurrentChannel(12);
  runPosted();
  EXPECT_EQ(hardware->ownChannel(), 12);
  ASSERT_EQ(names.count(), 1);
  // The expected name is looked up in the same table for channel 12 instead of being spelled out.
  // The check that it is not empty keeps two empty strings from passing as a match.
  QString want;
  QPixmap image;
  (void)api->getDisplayStringForValue(0, CHardwareWidget::kRomNameTable, want, image, 12, 0);
  EXPECT_EQ(names[0][0].toString(), want);
  EXPECT_FALSE(want.isEmpty());

  hardware->changeChannel(20);
  EXPECT_EQ(selected(), 20);
  // While the window is rebound the channel is taken but not written.
  {
    // The block ends with this scope. It has to be gone before the thread's change below, whose
    // write of 30 to the selection is expected to go through.
    TMemProxy::TUpdateBlock block(*hardware);
    hardware->changeChannel(21);
  }
  EXPECT_EQ(hardware->ownChannel(), 21);
  EXPECT_EQ(selected(), 20);
  // From another thread the change is carried to the GUI thread.
  std::thread other([&] { hardware->changeChannel(30); });
  // After the join the call has returned, so finding 21 still in place shows that the change is
  // waiting for the GUI thread and not that the other thread was slow.
  other.join();
  EXPECT_EQ(hardware->ownChannel(), 21);
  runPosted();
  EXPECT_EQ(hardware->ownChannel(), 30);
  EXPECT_EQ(selected(), 30);
}

TEST_F(HardwareWidgetTest, StepsInPairOrderAndStopsAtBothEnds) {
  setPairMode(1);
  api->setCurrentChannel(0);
  bindControls(*api, window.get(), 0);
  // Even inputs 0 to 30 come first, then odd ones 1 to 31, then 32 to 57 one by one: 16 + 16 + 26
  // = 58 channels. Next on 30 therefore goes to 1, and next on 31 goes to 32.
  std::vector<int> order;
  for (int c = 0; c <= 30; c += 2) order.push_back(c);
  for (int c = 1; c <= 31; c += 2) order.push_back(c);
  for (int c = 32; c <= 57; ++c) order.push_back(c);
  EXPECT_EQ(walk(&CHardwareWidget::nextChannel), order);
  EXPECT_EQ(selected(), 57) << "next at 57 changes nothing";
  std::vector<int> back(order.rbegin(), order.rend());
  // Starts where the forward walk stopped, on 57, and so must give the same list reversed.
  EXPECT_EQ(walk(&CHardwareWidget::prevChannel), back);
  EXPECT_EQ(selected(), 0) << "previous at 0 changes nothing";

  setPairMode(0);
  // 29 tells the two orders apart: with pair mode the next channel would be 31, without it 30.
  api->setCurrentChannel(29);
  runPosted();
  hardware->nextChannel();
  EXPECT_EQ(hardware->ownChannel(), 30) << "one by one without pair mode";
}

TEST_F(HardwareWidgetTest, WithOnlyInputsItStepsFromItsOwnChannelWhileTheConsoleIsOnABus) {
  hardware->setOnlyInputs(true);
  api->setCurrentChannel(7);
  bindControls(*api, window.get(), 0);
  // The console stays on 50 while the widget stands on 7. The step below must start from the
  // widget's 7 and give 8, which is then written over the 50.
  api->setCurrentChannel(50);
  runPosted();
  EXPECT_EQ(hardware->ownChannel(), 7) << "a bus is not followed";
  hardware->nextChannel();
  EXPECT_EQ(hardware->ownChannel(), 8);
  EXPECT_EQ(selected(), 8);
  hardware->prevChannel();
  hardware->prevChannel();
  EXPECT_EQ(hardware->ownChannel(), 6);
}

TEST_F(HardwareWidgetTest, ASlaveKeepsItsChannelAndIgnoresTheConsole) {
  // Set before the binding, so that the widget takes the 12 handed to bindControls and not the
  // selected 3.
  hardware->setSlave(true);
  api->setCurrentChannel(3);
  bindControls(*api, window.get(), 12);
  EXPECT_EQ(hardware->ownChannel(), 12);
  EXPECT_EQ(hardware->currentChannel(), 12);
  api->setCurrentChannel(5);
  runPosted();
  // Sends a refresh straight to the widget, as a second way by which the console's 5 might reach
  // it.
  hardware->process(nullptr, TMemProxyBasic::kRefresh, 0);
  EXPECT_EQ(hardware->ownChannel(), 12);
  hardware->nextChannel();
  EXPECT_EQ(hardware->ownChannel(), 13);
  EXPECT_EQ(selected(), 5) << "a slave never writes the selection";
  // Later bindings change nothing.
  hardware->assignServer(api.get(), 40);
  EXPECT_EQ(hardware->ownChannel(), 13);
}

// The memory API's window commands make a selected-channel view's widget a slave on the channel
// the view was opened on, while the main window's follows the console.
TEST_F(HardwareWidgetTest, AnAdditionalViewKeepsTheChannelItWasOpenedOn) {
  QMdiArea area;
  area.show();
  api->assignContext(&area);
  // Both window commands build their widget through this one factory, so the slave flag seen on
  // just one of them comes from the command and not from how the widget was made.
  memapi::registerEditorWindow("SelectedChannel", [](QWidget* parent, Qt::WindowFlags flags) {
    auto* w = new QWidget(parent, flags);
    new CHardwareWidget(w, "HARDWARE");
    return w;
  });
  api->setCurrentChannel(3);
  runPosted();
  int channel = 12;
  QWidget* view = api->editor_selectedChannel_additionalView_helper(-1, &channel);
  QWidget* main = api->editor_selectedChannel_helper(-1);
  // An empty factory takes the place of the test's own before the first ASSERT, since an ASSERT
  // that fails leaves the test at once.
  memapi::registerEditorWindow("SelectedChannel", {});
  ASSERT_TRUE(view && main);
  auto* bound = view->findChild<CHardwareWidget*>();
  auto* following = main->findChild<CHardwareWidget*>();
  ASSERT_TRUE(bound && following);
  EXPECT_TRUE(bound->hasFlag(CHardwareWidget::kSlave));
  EXPECT_FALSE(following->hasFlag(CHardwareWidget::kSlave));
  api->setCurrentChannel(5);
  runPosted();
  EXPECT_EQ(bound->currentChannel(), 12);
  EXPECT_EQ(following->currentChannel(), 5);
  api->closeAllEditors();
  runPosted();
  // The context was given the address of a local, so it is taken back while area still exists.
  api->assignContext(nullptr);
}

TEST_F(HardwareWidgetTest, TheWatchdogReportsTheLossAgainAndAgainUntilAPing) {
  // The interval is static and shared by all such widgets, so it is saved here and put back at the
  // end.
  const int saved = CHardwareWidget::presenceWatchdog();
  CHardwareWidget::setPresenceWatchdog(25);
  bindControls(*api, window.get(), 0);
  QSignalSpy online(hardware, &CHardwareWidget::connectionChanged);
  Q_EMIT api->mixerOnline();
  ASSERT_EQ(online.count(), 1);
  EXPECT_EQ(online[0][0].toInt(), 1);
  EXPECT_TRUE(hardware->hasFlag(CHardwareWidget::kOnline));
  // Three reports are the online one and two losses; a watchdog that fired once would stop at two.
  ASSERT_TRUE(runUntil([&] { return online.count() >= 3; }));
  EXPECT_EQ(online[1][0].toInt(), 0);
  EXPECT_EQ(online[2][0].toInt(), 0) << "repeated while no ping comes";
  EXPECT_FALSE(hardware->hasFlag(CHardwareWidget::kOnline));
  // A ping from another thread restarts the watchdog on the GUI thread.
  std::thread link([&] { hardware->setMixerOnline(); });
  link.join();
  // Looks at the last report and not at the count, because further losses may be reported before
  // the ping is handled.
  ASSERT_TRUE(runUntil([&] { return online.last()[0].toInt() == 1; }));
  EXPECT_TRUE(hardware->hasFlag(CHardwareWidget::kOnline));
  CHardwareWidget::setPresenceWatchdog(saved);
}

TEST_F(HardwareWidgetTest, TheChannelsNamesAreReportedTrimmed) {
  QSignalSpy longNames(hardware, &CHardwareWidget::channelCustomName);
  QSignalSpy shortNames(hardware, &CHardwareWidget::channelCustomNameShort);
  bindControls(*api, window.get(), 3);
  // The long name goes in through the observer and has to travel to the signal. The short one
  // below is handed straight to the slot, whose first argument, true, picks the short name.
  hardware->nameObserver()->setName(false, QStringLiteral("  Kick In"));
  settle();
  ASSERT_FALSE(longNames.isEmpty());
  EXPECT_EQ(longNames.last()[0].toString(), QStringLiteral("Kick In"))
      << "the name of the window's channel, blanks around it gone";
  hardware->handle_nameChange(true, QStringLiteral(" K  "));
  ASSERT_FALSE(shortNames.isEmpty());
  EXPECT_EQ(shortNames.last()[0].toString(), QStringLiteral("K"));
}

}  // namespace
