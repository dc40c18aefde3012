// The selected-channel window following the channel: coalesced changes, the sections and sizes
// for each kind of channel, views of their own channel, and its initialisation.
#include "window_fixture.h"

#include <widgets/hardware_widget.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>
#include <widgets/state_display.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QElapsedTimer>
#include <cstdlib>
#include <QThread>

#include <thread>

namespace channeltest {
namespace {

using Names = QSet<QString>;

class ChannelFollowing : public WindowFixture {};

TEST_F(ChannelFollowing, TheFirstChannelIsAppliedAtOnce) {
  SelectedChannel& w = open(4);
  EXPECT_EQ(w.channel(), 4);
  EXPECT_EQ(w.assignmentCount(), 1);
  EXPECT_EQ(w.reconfigurationCount(), 1);
  // The matrix panel goes and the other sections move 300 to the left.
  EXPECT_EQ(w.widget(QStringLiteral("channelMatrix")), nullptr);
  EXPECT_EQ(w.widget(QStringLiteral("frame21"))->x(), 0);
  EXPECT_EQ(w.widget(QStringLiteral("faderPanel"))->x(), 543);
  EXPECT_EQ(w.widget(QStringLiteral("remoteChannel"))->x(), 3);
  EXPECT_EQ(w.widgetAs<CPopup>("cPopup7")->columnsCount(), 8) << "the channel list";
}

TEST_F(ChannelFollowing, ABurstOfChangesIsAppliedOnceWithTheLastChannel) {
  // A settle delay far longer than the burst, so a slow machine cannot end the burst early.
  constexpr int kDelay = 250;
  SelectedChannel::setChannelSettleDelay(kDelay);
  struct Restore {
    ~Restore() { SelectedChannel::setChannelSettleDelay(SelectedChannel::kChannelSettleDelay); }
  } restore;
  SelectedChannel& w = open(4);
  // An open grid closes at the first change of the burst.
  auto* patch = w.widgetAs<CPopup>("popupMenu_2_3");
  patch->setLabels(QStringLiteral("A;B;C"));
  patch->click();
  controltest::runPosted();
  QPointer<CPopupItem> grid = patch->popupItem();
  ASSERT_FALSE(grid.isNull());
  QElapsedTimer clock;
  for (int channel : {5, 6, 7}) {
    w.handleChannelChange(channel);
    clock.start();
    QThread::msleep(3);
  }
  controltest::runPosted();
  EXPECT_TRUE(grid.isNull() || grid->isHidden());
  EXPECT_EQ(w.assignmentCount(), 1) << "nothing applied while the burst lasts";
  ASSERT_TRUE(controltest::runUntil([&] { return w.assignmentCount() == 2; }));
  EXPECT_GE(clock.elapsed(), kDelay * 95 / 100) << "a coarse timer may fire up to 5 % early";
  EXPECT_EQ(w.channel(), 7);
  controltest::runUntil([] { return false; }, 50);
  EXPECT_EQ(w.assignmentCount(), 2) << "one assignment for the burst";
}

TEST_F(ChannelFollowing, TheSameKindOnlyRebinds) {
  SelectedChannel& w = open(3);
  const Names before = covered();
  QList<QWidget*> overlays;
  for (const QString& p : before) overlays << w.coverOf(p);
  const int blanks = int(w.findChildren<QWidget*>(QStringLiteral("blankWidget")).size());
  w.handleChannelChange(12);
  ASSERT_TRUE(controltest::runUntil([&] { return w.assignmentCount() == 2; }));
  EXPECT_EQ(w.reconfigurationCount(), 1);
  EXPECT_EQ(covered(), before);
  for (QWidget* o : overlays) EXPECT_TRUE(w.findChildren<QWidget*>().contains(o));
  EXPECT_EQ(w.findChildren<QWidget*>(QStringLiteral("blankWidget")).size(), blanks);
  // The channel shown again is ignored.
  w.handleChannelChange(12);
  controltest::runUntil([] { return false; }, 30);
  EXPECT_EQ(w.assignmentCount(), 2);
}

struct KindCase {
  int channel;
  Names covered;
  QSize size;
  bool bussToStereo, balance, direct, outputGroups, remote;
};

TEST_F(ChannelFollowing, SectionsAndSizeForEachKind) {
  const Names always = {QStringLiteral("auxBlankGroup"), QStringLiteral("autoBlankGroup")};
  auto with = [&](std::initializer_list<const char*> more) {
    Names n = always;
    for (const char* m : more) n.insert(QLatin1String(m));
    return n;
  };
  const KindCase cases[] = {
      {3, with({}), QSize(721, 580), false, false, true, false, false},
      {33,
       with({"gateBlankGroup", "compBlankGroup", "insBlankGroup", "delayBlankGroup",
             "delayTimeGroup", "gainMixGroup", "pairBlank01", "pairBlank", "directBlankGroup"}),
       QSize(721, 580), false, false, false, false, false},
      {41, with({"gateBlankGroup", "gainMixGroup", "phaseBlankGroup", "inputPatchBlank",
                 "faderPanelSmall"}),
       QSize(615, 580), false, false, false, true, false},
      {49, with({"gateBlankGroup", "gainMixGroup", "phaseBlankGroup", "inputPatchBlank"}),
       QSize(615, 580), true, false, false, true, false},
      {56, with({"gateBlankGroup", "gainMixGroup", "phaseBlankGroup", "inputPatchBlank",
                 "blankSoloGroup", "pairBlank", "linkGroup"}),
       QSize(615, 580), false, true, false, true, false},
      {60, with({"gateBlankGroup", "gainMixGroup", "phaseBlankGroup", "inputPatchBlank"}),
       QSize(193, 561), false, false, false, true, true},
  };
  SelectedChannel& w = open(0);
  // Every kind reached from a mono input, a stereo input, an AUX, a bus and the stereo out.
  for (const int from : {0, 33, 41, 49, 56})
  for (const KindCase& c : cases) {
    if (c.channel == from) continue;
    SCOPED_TRACE(from);
    for (int channel : {from, c.channel}) {
      if (channel == w.channel()) continue;
      const int before = w.assignmentCount();
      w.handleChannelChange(channel);
      ASSERT_TRUE(controltest::runUntil([&] { return w.assignmentCount() == before + 1; }));
    }
    // The remote layer's window shows its remote panel alone: the fader panel beside it keeps
    // what the kind before left it.
    Names now = covered();
    if (c.remote) now.remove(QStringLiteral("faderPanelSmall"));
    EXPECT_EQ(now, c.covered) << c.channel;
    // An input's fader scale; the AUX column cut off the narrow windows of the outputs.
    EXPECT_EQ(w.widgetAs<StateDisplayWidget>("faderScaleState")->value(), c.channel < 40 ? 1 : 0)
        << c.channel;
    if (!c.remote) {
      EXPECT_EQ(w.widget(QStringLiteral("faderPanel"))->property("lookCut").toBool(),
                c.channel >= 40)
          << c.channel;
    }
    EXPECT_EQ(w.minimumSize(), c.size) << c.channel;
    EXPECT_EQ(w.maximumSize(), c.size) << c.channel;
    // The window's frame in the workspace follows.
    auto* frame = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->size(), c.size.grownBy(frame->contentsMargins())) << c.channel;
    if (!c.remote) {
      EXPECT_EQ(!w.widget(QStringLiteral("faderPanelSmall"))->isHidden() ||
                    w.coverOf(QStringLiteral("faderPanelSmall")),
                c.bussToStereo || c.channel == 41)
          << c.channel;
      EXPECT_EQ(!w.widget(QStringLiteral("faderPanelSmallMatrix"))->isHidden(), c.balance)
          << c.channel;
    }
    EXPECT_EQ(!w.widget(QStringLiteral("directBlankGroup"))->isHidden(), c.direct) << c.channel;
    EXPECT_EQ(!w.widget(QStringLiteral("faderMuteGroupQX"))->isHidden(), c.outputGroups)
        << c.channel;
    EXPECT_EQ(!w.widget(QStringLiteral("inputGroupA_P"))->isHidden(), !c.outputGroups)
        << c.channel;
    EXPECT_EQ(!w.widget(QStringLiteral("remoteChannel"))->isHidden(), c.remote) << c.channel;
  }
  // Back on a mono input every cover of the other kinds is gone.
  EXPECT_EQ(w.channel(), 60);
  w.handleChannelChange(3);
  ASSERT_TRUE(controltest::runUntil([&] { return w.channel() == 3 && w.minimumWidth() == 721; }));
  EXPECT_EQ(covered(), always);
}

TEST_F(ChannelFollowing, AStereoInputCoversDirectOutWithAGreyBlock) {
  SelectedChannel& w = open(3);
  w.handleChannelChange(33);
  ASSERT_TRUE(controltest::runUntil([&] { return w.assignmentCount() == 2; }));
  QWidget* cover = w.coverOf(QStringLiteral("directBlankGroup"));
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->palette().color(QPalette::Window), QColor(100, 100, 100));
  QWidget* gate = w.coverOf(QStringLiteral("gateBlankGroup"));
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->palette().color(QPalette::Window), QColor(83, 94, 116));
  EXPECT_EQ(gate->geometry(), QRect(5, 5, 278, 207));
  QWidget* insert = w.coverOf(QStringLiteral("insBlankGroup"));
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(insert->geometry(),
            w.widget(QStringLiteral("insBlankGroup"))->geometry().adjusted(5, 5, -5, -5));
}

TEST_F(ChannelFollowing, AViewOfItsOwnChannel) {
  SelectedChannel& view = open(9, true);
  EXPECT_EQ(view.property("channelId"), QVariant(9));
  // The console's selection does not move it.
  api->setCurrentChannel(20);
  controltest::runUntil([] { return false; }, 30);
  EXPECT_EQ(view.channel(), 9);
  close();
  SelectedChannel& main = open(9);
  EXPECT_FALSE(main.property("channelId").isValid());
}

TEST_F(ChannelFollowing, ChangesFromAnotherThreadArePosted) {
  SelectedChannel& w = open(4);
  std::thread other([&] { w.handleChannelChange(40); });
  other.join();
  EXPECT_EQ(w.channel(), 4) << "nothing changes off the GUI thread";
  ASSERT_TRUE(controltest::runUntil([&] { return w.channel() == 40 && w.assignmentCount() == 2; }));
  handleChannelChange_bridge(nullptr, 5);
  QObject stranger;
  handleChannelChange_bridge(&stranger, 5);
}

TEST_F(ChannelFollowing, ASecondInitialisationConnectsTheTimerOnce) {
  SelectedChannel& w = open(4);
  const auto notifiers = w.findChildren<QObject*>().size();
  w.postInitialize(*api);
  w.postInitialize(*api);
  EXPECT_EQ(w.findChildren<QObject*>().size(), notifiers) << "nothing made again";
  // Reset to no channel: the next one is applied at once; the one after waits for the timer.
  w.handleChannelChange(5);
  const int before = w.assignmentCount();
  w.handleChannelChange(6);
  ASSERT_TRUE(controltest::runUntil([&] { return w.assignmentCount() > before; }));
  controltest::runUntil([] { return false; }, 50);
  EXPECT_EQ(w.assignmentCount(), before + 1);
}

// The order of insert and compressor is covered while they sit at different positions.
TEST_F(ChannelFollowing, TheOrderPopupIsCoveredWhileThePositionsDiffer) {
  const struct {
    long comp, insert;
    bool covered;
  } cases[] = {{1, 1, false}, {0, 2, true}, {2, 2, false}};
  SelectedChannel& w = open(6);
  for (auto c : cases) {
    sceneStores(mem::kInputComp, mem::kCompLocComp, 6, c.comp);
    sceneStores(mem::kInputInsert, mem::kInsertLocInsert, 6, c.insert);
    w.updateOrderPopup();
    EXPECT_EQ(w.widget(QStringLiteral("order_disable"))->isHidden(), !c.covered)
        << c.comp << "/" << c.insert;
  }
}

// The channel list's table follows the two pair modes: 50, plus 1 for mode 0, plus 2 for mode 1.
TEST_F(ChannelFollowing, TheChannelListOfThePairModes) {
  sceneStores(mem::kScenePairMode, mem::kPairMode, 0, 1);
  SelectedChannel& w = open(4);
  EXPECT_EQ(std::abs(w.widgetAs<CPopup>("cPopup7")->tableId()), 51);
}

TEST_F(ChannelFollowing, TheConsoleSelectionMovesTheWindow) {
  SelectedChannel& w = open(4);
  api->setCurrentChannel(44);
  ASSERT_TRUE(controltest::runUntil([&] { return w.channel() == 44; }));
  ASSERT_TRUE(controltest::runUntil([&] { return w.assignmentCount() == 2; }));
}

}  // namespace
}  // namespace channeltest

namespace channeltest {
namespace {

// Records what the channel-follow widget holds when the window hears of a channel.
class RecordingWindow : public SelectedChannel {
 public:
  void handleChannelChange(int channel) override {
    if (auto* hw = widgetAs<CHardwareWidget>("HARDWARE")) ownChannels.push_back(hw->ownChannel());
    SelectedChannel::handleChannelChange(channel);
  }
  std::vector<int> ownChannels;
};

using ChannelList = WindowFixture;

// A channel chosen in the list reaches the window before the channel-follow widget acts on it.
// (A window of a test's own class: bound and initialised as the window path does it.)
TEST_F(ChannelList, TheWindowHearsOfAChosenChannelFirst) {
  api->setCurrentChannel(2);
  RecordingWindow w;
  (void)api->assignServerChannel(&w, 2);
  w.postInitialize(*api);
  auto* hw = w.widgetAs<CHardwareWidget>("HARDWARE");
  const int before = hw->ownChannel();
  w.ownChannels.clear();
  Q_EMIT w.widgetAs<CPopup>("cPopup7")->selectionChanged(8);
  ASSERT_FALSE(w.ownChannels.empty());
  EXPECT_EQ(w.ownChannels.front(), before);
  EXPECT_EQ(hw->ownChannel(), 8);
}

}  // namespace
}  // namespace channeltest
