// The selected-channel window's gate key-in selector, the gate and compressor type displays, the
// insert and compressor order selector and the time displays that follow the sample rate.
#include "window_fixture.h"

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/dial.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>

#include <QBuffer>
#include <QLabel>
#include <QSignalSpy>

namespace channeltest {
namespace {

// Checks how the selected-channel window turns stored parameters into what its dynamics controls
// show, and how a choice made there is written back. The usual path is to store values, open the
// window on a channel, act through a widget, a slot or a console store, and let settle run before
// reading the result. Values stored before open are the ones that opening alone has to show. The
// window takes global channel numbers while the stores take the number within the channel's kind,
// so bus channel 49 is stored as 1. KeyIn treats the three key parameters as one value.
class KeyIn : public WindowFixture {
 protected:
  CPopup& keyIn() { return *window->widgetAs<CPopup>("popupMenu_2"); }
  // The source picks the kind: 0 is Self, 1 a key channel, 2 an AUX; channel and aux count from 0.
  // Both numbers stay stored while the source points elsewhere, so comparing all three also
  // catches a write to the one that had to be left alone.
  struct Key {
    long source, channel, aux;
    bool operator==(const Key&) const = default;
  };
  Key key(int c) {
    return {stored(mem::kInputGate, mem::kGateKeyIn, c),
            stored(mem::kInputGate, mem::kGateKeyCh, c),
            stored(mem::kInputGate, mem::kGateKeyAUX, c)};
  }
  void storeKey(int c, Key k) {
    sceneStores(mem::kInputGate, mem::kGateKeyIn, c, k.source);
    sceneStores(mem::kInputGate, mem::kGateKeyCh, c, k.channel);
    sceneStores(mem::kInputGate, mem::kGateKeyAUX, c, k.aux);
  }
  size_t undoSteps() { return api->undoData()->size(); }
};

TEST_F(KeyIn, TheMenuOfTheChannelsGroupShowsTheSourceOfTheThreeParameters) {
  // Position 0 is Self, then come the group's key channels, then the AUXes. On channel 30, with 8
  // key channels, {2, 0, 3} gives 8 + 3 + 1 = 12, AUX4; on channel 5, with 12, {2, 0, 7} gives 20,
  // AUX8. With source 0 the other two numbers do not count, as {0, 9, 5} shows.
  const struct {
    int channel;
    bool paired;
    Key key;
    int table;
    int position;
    const char* text;
  } cases[] = {
      {30, false, {2, 0, 3}, 1002, 8 + 3 + 1, "AUX4"}, {5, false, {1, 4, 0}, 1000, 5, "CH5"},
      {5, false, {2, 0, 7}, 1000, 12 + 7 + 1, "AUX8"}, {13, false, {0, 9, 5}, 1001, 0, "Self"},
      {5, true, {1, 1, 0}, 1010, 2, "CH17"},  // paired inputs are listed in pair order
      {31, true, {0, 0, 0}, 1012, 0, "Self"},   // the last mono input: pair mode 0
      {24, false, {2, 0, 3}, 1002, 8 + 3 + 1, "AUX4"},  // the first of the short groups
  };
  for (const auto& c : cases) {
    sceneStores(mem::kScenePairMode, mem::kPairMode, 0, c.paired ? 1 : 0);
    storeKey(c.channel, c.key);
    open(c.channel);
    // The popup reports the loaded table under its negated id, hence the minus sign.
    EXPECT_EQ(keyIn().tableId(), -c.table) << "channel " << c.channel << " loaded its table";
    EXPECT_EQ(keyIn().currentPosition(), c.position) << "channel " << c.channel;
    EXPECT_EQ(keyIn().text(), QLatin1String(c.text)) << "channel " << c.channel;
    close();
  }
}

TEST_F(KeyIn, AChoiceWritesTheSourceAndItsChannelOrAuxInOneUndoStep) {
  storeKey(30, {0, 0, 0});
  open(30);
  const size_t before = undoSteps();
  keyIn().setSelection(12);
  settle();
  EXPECT_EQ(key(30), (Key{2, 0, 3}));
  // The choice sets both source and aux, but a single undo has to take them back together.
  EXPECT_EQ(undoSteps(), before + 1);
  EXPECT_EQ(keyIn().currentPosition(), 12);
  // A console change of the key channel moves the selector.
  consoleStores(mem::kInputGate, mem::kGateKeyIn, 30, 1);
  consoleStores(mem::kInputGate, mem::kGateKeyCh, 30, 6);
  settle();
  EXPECT_EQ(keyIn().currentPosition(), 7);
  // Self leaves channel and aux as they are. The aux of 3 expected after the undo still dates from
  // the choice of position 12.
  keyIn().setSelection(0);
  settle();
  EXPECT_EQ(key(30).source, 0);
  api->performUndoRedo(true);
  settle();
  EXPECT_EQ(key(30), (Key{1, 6, 3})) << "undo brings back all three";
  EXPECT_EQ(keyIn().currentPosition(), 7);
  // Another key channel, undone: the channel comes back too.
  keyIn().setSelection(3);
  settle();
  EXPECT_EQ(key(30), (Key{1, 2, 3}));
  api->performUndoRedo(true);
  settle();
  EXPECT_EQ(key(30), (Key{1, 6, 3}));
}

TEST_F(KeyIn, ChoicesByPositionOnAChannelWithTwelveKeyChannels) {
  // Each case starts from {1, 2, 2}, so a remaining 2 shows which number was not written. Position
  // -1 counts as Self, and position 13 gives aux 13 - 12 - 1 = 0.
  const struct {
    int position;
    Key key;
  } cases[] = {{-1, {0, 2, 2}},  {0, {0, 2, 2}},  {1, {1, 0, 2}},
               {12, {1, 11, 2}}, {13, {2, 2, 0}}, {20, {2, 2, 7}}};
  for (const auto& c : cases) {
    storeKey(5, {1, 2, 2});
    SelectedChannel& w = open(5);
    // Calling the slot directly lets the test pass -1, without depending on what the popup does
    // with such a position.
    w.handle_gateKeyInSelect(c.position, &keyIn());
    settle();
    EXPECT_EQ(key(5), c.key) << "position " << c.position;
    close();
  }
}

// From channel 24 on a group offers 8 key channels: position 9 is AUX 1.
TEST_F(KeyIn, ChoicesByPositionOnTheFirstChannelWithEightKeyChannels) {
  storeKey(24, {0, 0, 0});
  SelectedChannel& w = open(24);
  // Here aux is 9 - 8 - 1 = 0, the value it already has, so the source is the only number that
  // changes.
  w.handle_gateKeyInSelect(9, &keyIn());
  settle();
  EXPECT_EQ(key(24), (Key{2, 0, 0}));
}

TEST_F(KeyIn, APositionPastTheMenuWritesNothingButLeavesAnUndoStep) {
  storeKey(30, {1, 2, 3});
  SelectedChannel& w = open(30);
  const size_t before = undoSteps();
  // The last entry is position 16, the eighth AUX after eight key channels; 17 is the first one
  // past it.
  w.handle_gateKeyInSelect(8 + 8 + 1, &keyIn());
  settle();
  EXPECT_EQ(key(30), (Key{1, 2, 3}));
  EXPECT_EQ(undoSteps(), before + 1);
}

class DynamicsDisplays : public WindowFixture {};

TEST_F(DynamicsDisplays, TheGateAndCompressorTypesShowTheirTextsAndOutGainScale) {
  SelectedChannel& w = open(3);
  const struct {
    int type;
    const char* gate;
    const char* comp;
    int gainTable;
  } cases[] = {
      {0, "GATE", "COMP", 90},          {1, "DUCKING", "EXPANDER", 90},
      {2, "WRONG", "COMPANDER(H)", 91}, {3, "WRONG", "COMPANDER(S)", 91},
      {7, "WRONG", "WRONG", 90},        {-1, "WRONG", "WRONG", 90},
  };
  auto* gain = w.widgetAs<CDial>("comp_outgain");
  for (const auto& c : cases) {
    // A new spy for each case starts its count at 0. The expected single signal covers both type
    // changes below, and it has to come even when the table stays the same, as from type 0 to type
    // 1.
    QSignalSpy texts(gain, &CDial::textualValueChange);
    w.handle_gateTypeChange(c.type);
    w.handle_compTypeChange(c.type);
    EXPECT_EQ(w.widgetAs<QLabel>("sc_gate_type")->text(), QLatin1String(c.gate)) << c.type;
    EXPECT_EQ(w.widgetAs<QLabel>("sc_comp_type")->text(), QLatin1String(c.comp)) << c.type;
    EXPECT_EQ(gain->tableId(), c.gainTable) << c.type;
    EXPECT_EQ(texts.count(), 1) << "the out-gain text is given again in its scale";
  }
}

TEST_F(DynamicsDisplays, TheTypesFollowTheConsoleOnTheWindowsChannel) {
  sceneStores(mem::kInputGate, mem::kGateType, 3, 1);
  sceneStores(mem::kBusComp, mem::kCompType, 1, 2);
  SelectedChannel& w = open(3);
  EXPECT_EQ(w.widgetAs<QLabel>("sc_gate_type")->text(), QStringLiteral("DUCKING"));
  consoleStores(mem::kInputComp, mem::kCompType, 3, 1);
  // Had the window followed input 4 as well, the label would read COMPANDER(S).
  consoleStores(mem::kInputComp, mem::kCompType, 4, 3);  // another channel
  settle();
  EXPECT_EQ(w.widgetAs<QLabel>("sc_comp_type")->text(), QStringLiteral("EXPANDER"));
  w.handleChannelChange(49);
  // The window takes up a new channel with a delay, so the labels can be read only once the second
  // assignment has been counted.
  ASSERT_TRUE(controltest::runUntil([&] { return w.assignmentCount() == 2; }));
  EXPECT_EQ(w.widgetAs<QLabel>("sc_comp_type")->text(), QStringLiteral("COMPANDER(H)"));
  EXPECT_EQ(w.widgetAs<CDial>("comp_outgain")->tableId(), 91);
  // On to an AUX: its own compressor type.
  sceneStores(mem::kAUXComp, mem::kCompType, 1, 1);
  w.handleChannelChange(41);
  ASSERT_TRUE(controltest::runUntil([&] { return w.assignmentCount() == 3; }));
  EXPECT_EQ(w.widgetAs<QLabel>("sc_comp_type")->text(), QStringLiteral("EXPANDER"));
}

TEST_F(DynamicsDisplays, TheOrderCanBeChosenOnlyWhileInsertAndCompressorSitTogether) {
  const struct {
    int channel;
    int insert;
    int comp;
    int local;
  } kinds[] = {{3, mem::kInputInsert, mem::kInputComp, 3},
               {42, mem::kAUXInsert, mem::kAUXComp, 2},
               {49, mem::kBusInsert, mem::kBusComp, 1},
               {57, mem::kStereoInsert, mem::kStereoComp, 1}};
  // The cover over the order selector is hidden while both locations are equal: 1 and 1 hide it, 1
  // and 2 show it, 2 and 2 hide it again. The walk is repeated for an input, an AUX, a bus and a
  // stereo channel, because each kind keeps its locations in elements of its own.
  for (const auto& k : kinds) {
    sceneStores(k.insert, mem::kInsertLocInsert, k.local, 1);
    sceneStores(k.comp, mem::kCompLocComp, k.local, 1);
    SelectedChannel& w = open(k.channel);
    QWidget* disable = w.widget(QStringLiteral("order_disable"));
    EXPECT_TRUE(disable->isHidden()) << "channel " << k.channel;
    sceneStores(k.comp, mem::kCompLocComp, k.local, 2);
    w.updateOrderPopup();
    EXPECT_FALSE(disable->isHidden()) << "channel " << k.channel;
    sceneStores(k.insert, mem::kInsertLocInsert, k.local, 2);
    w.updateOrderPopup();
    EXPECT_TRUE(disable->isHidden()) << "channel " << k.channel;
    close();
  }
}

// Inside the channel change delay the window already shows its new channel, but the order is
// the one of the channel the console stands on.
TEST_F(DynamicsDisplays, TheOrderIsTheOneOfTheChannelTheConsoleStandsOn) {
  // The delay is static and so shared with the other tests, which is why the old value is kept and
  // put back. The huge one holds the change to channel 6 pending while the order is read.
  const int delay = SelectedChannel::channelSettleDelay();
  SelectedChannel::setChannelSettleDelay(60000);
  sceneStores(mem::kInputInsert, mem::kInsertLocInsert, 5, 1);
  sceneStores(mem::kInputComp, mem::kCompLocComp, 5, 1);
  sceneStores(mem::kInputInsert, mem::kInsertLocInsert, 6, 1);
  // Input 6 has its locations apart, so reading the order from the window's new channel would show
  // the cover and fail the last check.
  sceneStores(mem::kInputComp, mem::kCompLocComp, 6, 2);
  SelectedChannel& w = open(5);
  w.handleChannelChange(6);  // the channel-follow widget still stands on 5
  ASSERT_EQ(w.channel(), 6);
  w.updateOrderPopup();
  SelectedChannel::setChannelSettleDelay(delay);
  EXPECT_TRUE(w.widget(QStringLiteral("order_disable"))->isHidden()) << "input 5's order";
}

TEST_F(DynamicsDisplays, ASampleRateChangeGivesTheTimeTextsAgainAndWritesNothing) {
  SelectedChannel& w = open(3);
  const char* const timed[] = {"inut_delay_time", "gate_attack", "gate_decay",
                               "gate_hold",       "comp_attack", "comp_release"};
  // QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers.
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (const char* name : timed)
    spies.push_back(
        std::make_unique<QSignalSpy>(w.widgetAs<CDial>(name), &CDial::textualValueChange));
  // A ratio does not depend on the sample rate, so this dial must stay silent.
  QSignalSpy other(w.widgetAs<CDial>("comp_ratio"), &CDial::textualValueChange);
  const long fs = stored(mem::kBackupCurrentFs, mem::kCurrentFs, 0);
  // The new value has to differ from the stored one to be a change: 0 becomes 1, anything else
  // becomes 0.
  consoleStores(mem::kBackupCurrentFs, mem::kCurrentFs, 0, fs == 0 ? 1 : 0);
  settle();
  for (size_t i = 0; i < spies.size(); ++i) EXPECT_GE(spies[i]->count(), 1) << timed[i];
  EXPECT_EQ(other.count(), 0);
}

}  // namespace
}  // namespace channeltest
