// The selected-channel window's named addresses: what binds on each kind of channel, and that
// every address of the form names parameters the console has.
#include "window_fixture.h"

#include <widgets/dial.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>

#include <QAbstractButton>
#include <QLabel>

#include <map>
#include <vector>

namespace channeltest {
namespace {

// Gathers the controls that take part in binding below root. EveryAddressResolves calls it again
// after each channel, so controls that appear while the window follows a channel are found too.
std::vector<TMemProxy*> proxiesOf(QObject* root) {
  std::vector<TMemProxy*> all;
  controltest::collectProxies(root, all);
  return all;
}

// The cast goes from the widget to its proxy side. It gives null when the name finds no widget or
// when the widget is not a proxy, which is why the channel tests assert on the result before they
// use it.
TMemProxy* proxy(SelectedChannel& w, const char* name) {
  return dynamic_cast<TMemProxy*>(w.widget(QLatin1String(name)));
}

class Bindings : public WindowFixture {};

TEST_F(Bindings, AddressesAsTheFormGivesThem) {
  SelectedChannel w;
  // One address string holds a segment for each kind of channel, separated by semicolons. The
  // first has no leading digits. 08 stands before both the bus and the matrix segment, so those
  // digits alone do not tell two segments apart.
  EXPECT_EQ(proxy(w, "comp_threshhold")->namedAddress(),
            QStringLiteral("FEkInputComp/kCompThreshold;08FEkBusComp/kCompThreshold;"
                           "0CFEkAUXComp/kCompThreshold;08FEkMatrixComp/kCompThreshold;"
                           "02FEkStereoComp/kCompThreshold"));
  EXPECT_EQ(proxy(w, "cMeter1_2")->namedAddress(),
            QStringLiteral("FEkMeterInputRaw/kMeterCompGR;08FEkMeterBusRaw/kMeterCompGR;"
                           "0CFEkMeterAUXRaw/kMeterCompGR;08FEkMeterMatrixRaw/kMeterCompGR;"
                           "02FEkMeterStereoRaw/kMeterCompGR"));
  EXPECT_EQ(proxy(w, "radioS")->namedAddress(),
            QStringLiteral("FEkInputGroup/kInGroupFader3;08FEkBusOutGroup/kBusGroupFader3;"
                           "0CFEkAUXOutGroup/kBusGroupFader3;08FEkMatrixOutGroup/kBusGroupFader3;"
                           "02FEkStereoOutGroup/kBusGroupFader3"));
  // A single segment means the control has nothing to bind to on outputs, unlike radioS above with
  // its five.
  EXPECT_EQ(proxy(w, "radioP")->namedAddress(), QStringLiteral("FEkInputGroup/kInGroupMute8"));
  EXPECT_EQ(proxy(w, "sc_auxPair11")->namedAddress(), QStringLiteral("0BkAUXPair"));
  // An AUX dial carries two addresses at once, the level as its main one and the on switch as its
  // alternate.
  auto* aux = w.widgetAs<CDial>("auxDial12");
  EXPECT_EQ(aux->namedAddress(), QStringLiteral("FEkInputAUX/kAUX12Level"));
  EXPECT_EQ(aux->altNamedAddress(), QStringLiteral("FEkInputAUX/kAUX12On"));
  EXPECT_EQ(aux->imageList(), QStringLiteral("CHgt_8_strip.png"));
  EXPECT_EQ(aux->pathPrefix(), QStringLiteral("images/"));
  auto* att = w.widgetAs<CDial>("att");
  const QStringList images = att->imageList().split(QLatin1Char(';'));
  // The file numbers run from 4720 to 4750, both included, which makes 31 pictures. The assertion
  // stops the test before first() and last() could be called on an empty list.
  ASSERT_EQ(images.size(), 31);
  EXPECT_EQ(images.first(), QStringLiteral("4720_CHeq_31-1ATT.png"));
  EXPECT_EQ(images.last(), QStringLiteral("4750_CHeq_31-31ATT.png"));
  auto* position = w.widgetAs<CPopup>("popupMenu_2_5");
  EXPECT_EQ(position->labels(), QStringLiteral("Pre EQ;PreFad;PostFad"));
  EXPECT_EQ(position->text(), QStringLiteral("Pre EQ"));
  // QString() compares equal to any empty string, so this checks that no address is set. The same
  // popup is listed in emptyOnPurpose below.
  EXPECT_EQ(w.widgetAs<CPopup>("popupMenu_2_3")->namedAddress(), QString());
  EXPECT_EQ(w.widgetAs<QLabel>("matrixBalanceText")->text(), QStringLiteral("BAL"));
  EXPECT_EQ(w.widgetAs<QLabel>("sc_comp_type")->text(), QStringLiteral("COMPANDER(S)"));
  // The placeholder %1 is still unfilled here: the property holds the pattern, not the address of
  // one bus.
  EXPECT_EQ(w.widget(QStringLiteral("CompositeRouter"))->property("childNamedAddressPrefix"),
            QVariant(QStringLiteral("kRoutingBus%1")));
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
    if (b->inherits("COnOffButton")) {
      EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    }
  }
}

// One channel with a sample of the controls that must bind on it and of those that must not. The
// lists are not complete, so a control missing from both is simply not checked.
struct KindBinding {
  int channel;
  std::vector<const char*> bound;
  std::vector<const char*> unbound;
};

TEST_F(Bindings, WhatFollowsEachKindOfChannel) {
  // The bus-to-stereo dials bind on 49 alone and the matrix balance dial on 56 alone; on 41 and 3
  // neither does. A control added to the form can be placed in these lists by the same pattern.
  const KindBinding cases[] = {
      {49,
       {"g_low", "f_high", "comp_ratio", "Fader", "onButton", "inut_delay_time", "cOnOffButton7",
        "busToStereoLevDial", "busToStereoPanDial", "onButton_2", "cOnOffButton4_2_2", "channel_meter",
        "cMeter1_2"},
       {"gate_range", "gate_threshold", "cOnOffButton4_2", "input_delay_mix", "input_delay_gain",
        "phaseOnOffButton", "cDial1_11", "stereoButton_sc", "fPanButton", "auxDial1",
        "postButton1", "matrixBalanceDial", "radioA", "radioI"}},
      {56,
       {"matrixBalanceDial", "Fader", "g_high", "comp_knee", "radioQ", "radioX"},
       {"busToStereoLevDial", "busToStereoPanDial", "onButton_2", "gate_hold", "auxDial8",
        "directButton"}},
      {41,
       {"g_low_mid", "comp_knee", "Fader", "onButton", "cOnOffButton7", "inut_delay_time",
        "radioU"},
       {"busToStereoLevDial", "matrixBalanceDial", "gate_decay", "cDial1_11", "radioH"}},
      {3,
       {"gate_range", "cDial1_11", "auxDial1", "postButton8", "radioA", "radioP", "directButton",
        "input_delay_mix", "phaseOnOffButton", "Fader", "cMeter1", "cMeter_gateout"},
       {"busToStereoLevDial", "matrixBalanceDial", "onButton_2"}},
  };
  for (const KindBinding& c : cases) {
    // Opened by the window command, which binds the window to channel 0 first: what channel 0
    // bound and this channel does not is let go again.
    close();
    SelectedChannel& w = open(c.channel);
    // Stops the test if the window is on another channel, since each check below would then report
    // on the wrong kind.
    ASSERT_EQ(w.channel(), c.channel);
    for (const char* name : c.bound) {
      TMemProxy* p = proxy(w, name);
      ASSERT_NE(p, nullptr) << name;
      EXPECT_TRUE(p->isBound() && p->memAPIReady()) << name << " on " << c.channel;
    }
    for (const char* name : c.unbound) {
      TMemProxy* p = proxy(w, name);
      ASSERT_NE(p, nullptr) << name;
      EXPECT_FALSE(p->isBound()) << name << " on " << c.channel;
      // isHidden() is about the control's own state, so a control that is out of sight only
      // because its panel is hidden would not pass.
      EXPECT_TRUE(w.widget(QLatin1String(name))->isHidden()) << name << " on " << c.channel;
    }
  }
}

// Every address of the form names a parameter of some kind of channel; the controls without one
// are those the window fills itself.
TEST_F(Bindings, EveryAddressResolves) {
  SelectedChannel& w = open(0);
  std::map<TMemProxy*, bool> resolved;
  // Each proxy starts as unresolved, so one that never becomes ready stays in the map and is
  // reported at the end.
  for (TMemProxy* p : proxiesOf(&w)) resolved[p] = false;
  // One channel for each of the kinds 0, 6, 2, 1 and 4 of channelType().
  for (int channel : {0, 32, 41, 49, 56}) {
    bind(channel);
    // Flags are only ever raised. An address that resolves on one kind is enough, so radioP passes
    // through channel 0 although it has no output segment.
    for (TMemProxy* p : proxiesOf(&w))
      if (p->memAPIReady()) resolved[p] = true;
  }
  const QSet<QString> emptyOnPurpose = {
      QStringLiteral("popupMenu_2"),   QStringLiteral("popupMenu_2_3"),
      QStringLiteral("cPopup7"),       QStringLiteral("ChannelNext"),
      QStringLiteral("ChannelPrev"),   QStringLiteral("cs_libraryButton"),
      QStringLiteral("gate_libraryButton"), QStringLiteral("comp_libraryButton"),
      QStringLiteral("eq_libraryButton"), QStringLiteral("faderScaleState"),
      QStringLiteral("HARDWARE")};
  // Without a lower bound the loop below would pass on an empty or nearly empty map.
  ASSERT_GT(resolved.size(), 150u) << "the controls of the form";
  for (const auto& [p, ok] : resolved) {
    auto* o = dynamic_cast<QObject*>(p);
    const QString name = o->objectName();
    if (p->namedAddress().isEmpty()) {
      // An empty address is accepted for a listed name, for a proxy that is not a widget, and for
      // a direct child of the routing control. Any other control without an address fails, so a
      // new one must get an address or join the list.
      EXPECT_TRUE(emptyOnPurpose.contains(name) || !o->isWidgetType() ||
                  o->parent() == w.widget(QStringLiteral("CompositeRouter")))
          << name.toStdString() << " has no address";
      continue;
    }
    if (name == QLatin1String("CompositeRouter")) {
      // The routing control names the element; its children, checked here too, the buses.
      EXPECT_EQ(o->findChildren<QObject*>().size() > 0, true);
      continue;
    }
    EXPECT_TRUE(ok) << name.toStdString() << ": " << p->namedAddress().toStdString();
  }
}

}  // namespace
}  // namespace channeltest
