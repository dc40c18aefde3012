// The channel strip as its constructor leaves it, without a memory API: the widget tree, its
// connections, the run-time adjustments of init, and pictures the size of the widgets that show
// them.
#include "strip_form.h"
#include "channel_strip.h"

#include <widgets/aux_bar.h>
#include <widgets/composite_aux.h>
#include <widgets/composite_router.h>
#include <widgets/label_display.h>
#include <widgets/meter.h>
#include <widgets/on_off_button.h>
#include <widgets/param_control.h>
#include <widgets/state_display.h>
#include <widgets/threshold_meter.h>

#include <imagepack/image_server.h>

#include <QMetaObject>
#include <QSet>

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds channel strips that are bound to no console and compares them with the form's rows and
// with fixed expectations. Widgets are looked up by name, then checked for parent, geometry,
// section order, signal connections, parameter addresses and picture sizes. Each test makes its
// own strip on the stack, so a strip type or display text set in one test never reaches another;
// only the image server is shared. Texts pass through str because the failure messages are
// streamed as standard strings.
std::string str(const QString& s) {
  return s.toStdString();
}

class StripForm : public ::testing::Test {
 protected:
  // Runs once, before the first test constructs a strip, so the image server already exists when
  // the widgets are made.
  static void SetUpTestSuite() {
    static CImageServer* images = CImageServer::Instance();
    (void)images;
  }
};

TEST_F(StripForm, EverySettingUnderstoodAndEveryConnectionMade) {
  ChannelStrip s;
  EXPECT_TRUE(s.buildProblems().isEmpty()) << str(s.buildProblems().join(QStringLiteral("\n")));
}

TEST_F(StripForm, TreeOfUniqueNamesWithTheirParents) {
  ChannelStrip s;
  EXPECT_EQ(s.objectName(), QStringLiteral("ChannelStrip"));
  // The second constructor argument names the strip; without it the object name is ChannelStrip.
  EXPECT_EQ(ChannelStrip(nullptr, "ChannelStrip7").objectName(), QStringLiteral("ChannelStrip7"));
  QSet<QString> names;
  for (const widgets::FormRow& row : mixer::stripFormRows()) {
    const QString name = QLatin1String(row.name);
    EXPECT_FALSE(names.contains(name)) << row.name;
    names.insert(name);
    QWidget* made = s.widget(name);
    ASSERT_NE(made, nullptr) << row.name;
    // An empty parent name in a row means the strip itself.
    QWidget* parent = *row.parent ? s.widget(QLatin1String(row.parent)) : &s;
    EXPECT_EQ(made->parentWidget(), parent) << row.name;
    // Nothing reaches past the widget that shows it (the sections' frame takes its height from
    // the row of strips).
    if (*row.parent) {
      // QRect's right edge is inclusive: for a parent 37 wide it is 36, so a child at 0 that is 37
      // wide just fits. Children of wholeStrip are tested only left and right.
      const QRect inside(QPoint(0, 0), parent->size());
      const QRect g = made->geometry();
      const bool fits = QLatin1String(row.parent) == QLatin1String("wholeStrip")
                            ? g.left() >= 0 && g.right() <= inside.right()
                            : inside.contains(g);
      EXPECT_TRUE(fits) << row.name << " in " << row.parent;
    }
  }
  // Repeated names are reported in the loop, so this is the number of rows in the form. Adding or
  // removing a row means changing it.
  EXPECT_EQ(names.size(), 50);
  EXPECT_EQ(s.font().family(), QStringLiteral("Meridane Dot Font 1"));
  EXPECT_EQ(s.font().pointSize(), 8);
  EXPECT_EQ(s.windowTitle(), QStringLiteral("Mixer"));
}

TEST_F(StripForm, InitLeavesOutTheAutomationRow) {
  ChannelStrip s;
  // Widget names are case-sensitive: Fader is one of the strip's sections, while fader in the
  // table below is the widget whose value text goes to fader_display.
  QWidget* fader = s.widget(QStringLiteral("Fader"));
  EXPECT_EQ(fader->height(), 291);
  const struct {
    const char* name;
    int y;
  } moved[] = {{"select", 55}, {"solo", 65},           {"on", 75},     {"onGray", 75},
               {"fader", 96},  {"chName_display", 85}, {"meter", 106}, {"fader_display", 281}};
  for (const auto& m : moved) EXPECT_EQ(s.widget(QLatin1String(m.name))->y(), m.y) << m.name;
  EXPECT_TRUE(s.widget(QStringLiteral("w_auto"))->isHidden());
  // The rectangle has to follow the meter's moved position: its top is the 106 of the table above,
  // and its 168 rows end at 273.
  EXPECT_EQ(s.meterRect(), QRect(32, 106, 3, 168));
  // An unbound strip reports channel -1 and layer -2. The layer change below must leave that -2 as
  // it is and queue no rebinding.
  EXPECT_EQ(s.channel(), -1);
  EXPECT_EQ(s.layer(), -2);
  EXPECT_EQ(s.memAPI(), nullptr);
  EXPECT_FALSE(s.surroundModeActive());
  // Without a memory API a layer change is dropped.
  s.layerChanged(1);
  EXPECT_EQ(s.layer(), -2);
  EXPECT_FALSE(s.rebindingPending());
}

TEST_F(StripForm, SectionsOfAMixerStripAddUpTo610) {
  ChannelStrip s;
  // The strip type decides which sections uiLayers lists, so it is set before they are counted.
  s.setStripType(ChannelStrip::kMixerStripType);
  int sum = 0;
  QStringList order;
  for (QWidget* section : s.uiLayers()) {
    sum += section->height();
    order << section->objectName();
  }
  // Fourteen heights for the fourteen sections named below: the Fader section takes 291 and the
  // other thirteen share 319, which makes 610.
  EXPECT_EQ(sum, 1 + 21 + 67 + 10 + 10 + 30 + 38 + 36 + 21 + 11 + 10 + 32 + 32 + 291);
  EXPECT_EQ(order.join(QLatin1Char(' ')),
            QStringLiteral("HiLight Source Routing Phase Insert Gate Comp EQ Delay Ch_ID AuxTxt "
                           "AUX1_4 AUX5_8 Fader"));
  EXPECT_TRUE(s.widget(QStringLiteral("AUX9_12"))->isHidden());
  ChannelStrip wide;
  wide.setStripType(0);
  // Layer indexes start at zero, so index 10 is the last of the eleven. Type 0 ends with AUX9_12,
  // the section that the mixer strip type hides.
  EXPECT_EQ(wide.getNumLayers(), 11);
  EXPECT_EQ(wide.GetLayerName(10), QStringLiteral("AUX9_12"));
}

// The constructor's connections: every value text reaches its display.
TEST_F(StripForm, ValueTextsReachTheirDisplays) {
  ChannelStrip s;
  auto* common = s.widgetAs<CLabelDisplay>("display_common");
  auto* faderText = s.widgetAs<CLabelDisplay>("fader_display");
  // Emits a widget's signal by name through the meta-object system. invokeMethod returns false if
  // the widget has no such signal taking one QString, and in the same thread the connected slots
  // have run when it returns, so the display can be read at once.
  const auto send = [&](const char* sender, const char* signal, const QString& text) {
    ASSERT_TRUE(
        QMetaObject::invokeMethod(s.widget(QLatin1String(sender)), signal, Q_ARG(QString, text)))
        << sender;
  };
  send("fader", "textualValueChange", QStringLiteral("-10.0"));
  EXPECT_EQ(faderText->text(), QStringLiteral("-10.0"));
  // The pan, send and surround controls all write to the one common display, where the latest text
  // wins. Each step sends a different text so that a leftover cannot pass for a new one.
  send("pan", "textualValueChange", QStringLiteral("L12"));
  EXPECT_EQ(common->text(), QStringLiteral("L12"));
  send("CompositeAux2", "textualValueChange", QStringLiteral("-3.0"));
  EXPECT_EQ(common->text(), QStringLiteral("-3.0"));
  send("surroundControl", "textualPositionChange", QStringLiteral("L63 F63"));
  EXPECT_EQ(common->text(), QStringLiteral("L63 F63"));
  // In stereo the LFE level's text is not shown.
  send("layer_surroundLFE", "textualValueChange", QStringLiteral("LFE"));
  // The text from the surround control is still there, which shows that the LFE text was dropped
  // and did not just clear the display.
  EXPECT_EQ(common->text(), QStringLiteral("L63 F63"));
}

TEST_F(StripForm, LanguageChangeGivesImagesAndAddresses) {
  ChannelStrip s;
  // Casts across from the QWidget to the TMemProxy side of the same object. The result is used at
  // once, so a name passed here has to belong to a widget that is both.
  const auto address = [&](const char* name) {
    return dynamic_cast<TMemProxy*>(s.widget(QLatin1String(name)))->namedAddress();
  };
  EXPECT_EQ(address("sourcePopup"), QStringLiteral("FEkChannelInput/kChannelIn"));
  EXPECT_EQ(address("sourcePopup_2"), QStringLiteral("FEkDirectOut/kDirectOutIndex"));
  EXPECT_EQ(address("gateButton"), QStringLiteral("FEkInputGate/kGateOn"));
  EXPECT_EQ(s.widgetAs<CThresholdMeter>("cThresholdMeter2")->stateNamedAddress(),
            QStringLiteral("FEkInputGate/kGateOn"));
  auto* router = s.widgetAs<CCompositeRouter>("CompositeRouter");
  ASSERT_NE(router, nullptr);
  // Children count from zero while buses count from one: child 0 addresses bus 1 and child 7 bus
  // 8.
  EXPECT_EQ(router->child(0)->namedAddress(), QStringLiteral("FEkInputRouting/kRoutingBus1"));
  EXPECT_EQ(router->child(7)->namedAddress(), QStringLiteral("FEkInputRouting/kRoutingBus8"));
  // The position in the semicolon-separated list selects the picture, so the repeated
  // RemoteSource.png has to stay: without it StInSource.png would move from index 5 to 4.
  EXPECT_EQ(s.widgetAs<StateDisplayWidget>("Source")->imageList(),
            QStringLiteral("InputSource.png;BusSource.png;AUXSource.png;RemoteSource.png;"
                           "RemoteSource.png;StInSource.png"));
  EXPECT_EQ(s.widgetAs<StateDisplayWidget>("AUX1_4")->imageList(),
            QStringLiteral("InputAUX01.png;BusAUX01.png;AUXAUX01.png;RemoteAUX01.png;"
                           "RemoteAUX01.png;StInAUX01.png"));
  EXPECT_EQ(s.widgetAs<StateDisplayWidget>("Fader")->imageList(),
            QStringLiteral("FaderInput_sorvik_2.png;FaderBus_sorvik_2.png;FaderAUX_sorvik_2.png;"
                           "FaderMasterGroup_sorvik.png;FaderRemote_sorvik.png;"
                           "FaderStIn_sorvik_2.png"));
  EXPECT_EQ(s.widgetAs<CLabelDisplay>("display_common")->text(), QStringLiteral("label"));
  // The send bars: levels, and each send's on switch.
  for (const char* sends : {"CompositeAux1", "CompositeAux2", "CompositeAux3"}) {
    auto* bar = s.widgetAs<CCompositeAux>(sends);
    // The address is a pattern with %1 still unfilled, identical for the three bars, so it does
    // not tell which sends a bar carries.
    EXPECT_EQ(bar->namedAddress(), QStringLiteral("FEkInputAUX/kAUX%1Level")) << sends;
    EXPECT_EQ(bar->altNamedAddress(), QStringLiteral("FEkInputAUX/kAUX%1On")) << sends;
  }
  for (COnOffButton* key : s.findChildren<COnOffButton*>())
    EXPECT_TRUE(key->text().isEmpty()) << str(key->objectName());
}

// Every picture the strip shows has the size of the widget that shows it.
TEST_F(StripForm, PicturesAreTheSizeOfTheirWidgets) {
  ChannelStrip s;
  for (auto* section : s.findChildren<StateDisplayWidget*>()) {
    // Splitting the list gives names at the same indexes that image(i) uses, so a failure can name
    // the picture concerned.
    const QStringList names = widgets::splitImageList(section->imageList());
    for (int i = 0; i < names.size(); ++i) {
      ASSERT_FALSE(section->image(i).isNull()) << str(names[i]);
      EXPECT_EQ(section->image(i).size(), section->size())
          << str(section->objectName()) << " " << str(names[i]);
    }
    const QPixmap background = section->palette().brush(QPalette::Window).texture();
    // Qt paints the palette's window brush only when autoFillBackground is set, so the
    // background's size matters only then.
    if (section->autoFillBackground()) {
      EXPECT_EQ(background.size(), section->size()) << str(section->objectName());
    }
  }
  for (COnOffButton* key : s.findChildren<COnOffButton*>()) {
    // Each key has three faces, off, tracking and on. All must load and measure the same 27 by 9
    // as the key, so that a state change never shifts the picture.
    for (const QPixmap& face : {key->offState(), key->trackingState(), key->onState()}) {
      ASSERT_FALSE(face.isNull()) << str(key->objectName());
      EXPECT_EQ(face.size(), QSize(27, 9)) << str(key->objectName());
    }
    EXPECT_EQ(key->size(), QSize(27, 9)) << str(key->objectName());
  }
  auto* router = s.widgetAs<CCompositeRouter>("CompositeRouter");
  EXPECT_EQ(router->childSize(), QSize(9, 8));
  EXPECT_EQ(router->size(), QSize(37, 36));
  // Covers the off and on pictures of the eight children, sixteen in all, with the second argument
  // left false.
  for (bool on : {false, true})
    for (int i = 0; i < 8; ++i) EXPECT_EQ(router->getImage(on, false, i).size(), QSize(9, 8)) << i;
  auto* meter = s.widgetAs<CMeter>("meter");
  EXPECT_EQ(meter->meterImage().size(), meter->size());
  // These widgets carry their picture as the texture of the palette's window brush. A texture
  // smaller than the widget would repeat and a larger one would be cut off.
  for (const char* curve : {"cCompCurve1", "eq_curve", "surroundControl", "layer_surroundLFE"}) {
    QWidget* w = s.widget(QLatin1String(curve));
    EXPECT_EQ(w->palette().brush(QPalette::Window).texture().size(), w->size()) << curve;
  }
  // The send bars: each one's pictures the width right of its switch zone.
  auto* sends = s.widgetAs<CCompositeAux>("CompositeAux1");
  for (int image = 0; image < 4; ++image)
    EXPECT_EQ(sends->image(image).size(), QSize(27, 6)) << image;
  EXPECT_EQ(s.widgetAs<CAux>("layer_surroundLFE")->thumbImage().size(), QSize(32, 4));
  // The panner's puck travels over its field.
  const QPixmap puck =
      s.widget(QStringLiteral("surroundControl"))->property("m_imageMain").value<QPixmap>();
  // A null pixmap has width 0 and would pass the width check below, so a picture that failed to
  // load has to be caught here.
  ASSERT_FALSE(puck.isNull());
  EXPECT_LT(puck.width(), 27);
}

}  // namespace
