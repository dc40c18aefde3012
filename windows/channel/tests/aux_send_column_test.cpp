// The selected-channel window's AUX send column: the run-time widgets of each send, the four
// states of an even send (paired or not, fixed or variable), the odd sends' fixed state, and the
// console's AUX type and pairing reaching the column through the window's notifiers.
#include "window_fixture.h"

#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/dial.h>
#include <widgets/label_display.h>
#include <widgets/on_off_button.h>
#include <widgets/pixmap_switcher.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>

namespace channeltest {
namespace {

QString nth(const char* stem, int aux) {
  return QLatin1String(stem) + QString::number(aux + 1);
}

TEST(AuxSendColumnForm, EverySendGetsItsRunTimeWidgets) {
  SelectedChannel w;
  for (int i = 0; i < SelectedChannel::kAuxSends; ++i) {
    const bool even = (i & 1) != 0;  // AUX 2, 4, 6, 8
    const SELCH_AUX_SEND_OBJ* r = w.auxSendObj(i);
    ASSERT_NE(r, nullptr);
    QWidget* dial = w.widget(nth("auxDial", i));
    QWidget* display = w.widget(nth("auxDisplay", i));
    QWidget* pre = w.widget(nth("postButton", i));
    EXPECT_EQ(r->levelDial, dial);
    EXPECT_EQ(r->levelDisplay, display);
    EXPECT_EQ(r->preButton, pre);

    auto* on = w.findChild<COnOffButton*>(nth("auxOn", i));
    ASSERT_NE(on, nullptr) << i;
    EXPECT_EQ(r->sendOnButton, on);
    EXPECT_EQ(on->parentWidget(), w.widget(QStringLiteral("faderPanel")));
    EXPECT_EQ(on->geometry(), pre->geometry());
    EXPECT_EQ(on->namedAddress(), QStringLiteral("FEkInputAUX/kAUX%1On").arg(i + 1));
    EXPECT_FALSE(on->onState().isNull());
    EXPECT_TRUE(on->text().isEmpty());
    EXPECT_TRUE(on->isHidden());

    auto* str = w.findChild<CLabelDisplay*>(nth("auxStr", i));
    ASSERT_NE(str, nullptr);
    EXPECT_EQ(r->panDisplay, str);
    EXPECT_EQ(str->geometry(), display->geometry());
    EXPECT_EQ(str->palette().color(QPalette::WindowText), QColor(165, 207, 211));
    EXPECT_EQ(str->palette().color(QPalette::Window), QColor(49, 50, 119));
    EXPECT_EQ(str->font().family(), QStringLiteral("Meridane Dot Font 1"));
    EXPECT_TRUE(str->isHidden());

    auto* fixed = w.findChild<CPixmapSwitcher*>(nth("auxFixDial", i));
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(r->fixedDial, fixed);
    EXPECT_EQ(fixed->geometry(), dial->geometry());
    EXPECT_EQ(fixed->imageCount(), 3);

    auto* label = w.findChild<QLabel*>(nth("auxPanLabel", i));
    ASSERT_NE(label, nullptr) << "made for every send";
    EXPECT_EQ(label->text(), QStringLiteral("PAN"));
    EXPECT_EQ(label->indent(), 10);
    EXPECT_EQ(label->geometry(), pre->geometry());
    EXPECT_TRUE(label->isHidden());

    auto* pan = w.findChild<CDial*>(nth("auxPan", i));
    auto* back = w.findChild<CPixmapSwitcher*>(nth("auxBack", i));
    EXPECT_EQ(pan != nullptr, even) << i;
    EXPECT_EQ(back != nullptr, even) << i;
    EXPECT_EQ(r->panDial, pan);
    EXPECT_EQ(r->pairBack, back);
    EXPECT_EQ(r->panLabel, even ? label : nullptr) << "the odd sends' labels belong to no record";
    if (!even) continue;
    EXPECT_EQ(pan->geometry(), dial->geometry());
    EXPECT_EQ(pan->tableId(), 4);
    EXPECT_TRUE(pan->imageLookup());
    EXPECT_EQ(pan->nSubImages(), 31);
    EXPECT_EQ(pan->imageList(), QStringLiteral("SC_matrixPanDial.png"));
    EXPECT_EQ(pan->pathPrefix(), QStringLiteral("images/"));
    EXPECT_EQ(pan->namedAddress(),
              QStringLiteral("FEkInputAUXPan/kAUX%1%2Pan")
                  .arg(i, 2, 10, QLatin1Char('0'))
                  .arg(i + 1, 2, 10, QLatin1Char('0')));
    EXPECT_TRUE(pan->isHidden());
    // The pan dial's text goes to the send's pan display.
    Q_EMIT pan->textualValueChange(QStringLiteral("L12"));
    EXPECT_EQ(str->text(), QStringLiteral("L12"));
    EXPECT_EQ(back->geometry(), QRect(dial->x() - 8, dial->y() + 28, 43, 5));
    EXPECT_EQ(back->getCurrentImageID(), 0);
    EXPECT_EQ(back->imageCount(), 3);
    EXPECT_TRUE(back->isHidden());
  }
}

TEST(AuxSendColumnForm, TheOnKeysStateChoosesTheFixedLevelPicture) {
  SelectedChannel w;
  const SELCH_AUX_SEND_OBJ* r = w.auxSendObj(2);
  for (int state : {COnOffButton::kOn, COnOffButton::kNoChange, COnOffButton::kOff}) {
    Q_EMIT r->sendOnButton->stateChanged(state);
    EXPECT_EQ(r->fixedDial->getCurrentImageID(), state);
  }
}

class AuxSendColumn : public WindowFixture {
 public:
  // The model as the console reports it; the window's notifiers pass it on.
  void setType(int aux, int type) { consoleStores(mem::kAUXType, mem::kAUXTypeIndex, aux, type); }
  void setPaired(int aux, int paired) { consoleStores(mem::kAUXPair, mem::kPair, aux, paired); }

  // What a send shows: which of its widgets are visible, and the pair bar's picture.
  struct Shown {
    bool levelDial, fixedDial, panDial, levelDisplay, panDisplay, preButton, onButton, panLabel;
    int pairPicture;  // -1: an odd send, no bar
  };

 protected:
  static Shown shown(const SELCH_AUX_SEND_OBJ& r) {
    auto visible = [](QWidget* w) { return w && !w->isHidden(); };
    Shown s{visible(r.levelDial),  visible(r.fixedDial),    visible(r.panDial),
            visible(r.levelDisplay), visible(r.panDisplay), visible(r.preButton),
            visible(r.sendOnButton), visible(r.panLabel),   -1};
    if (r.pairBack) s.pairPicture = r.pairBack->isHidden() ? -2 : r.pairBack->getCurrentImageID();
    return s;
  }
  static std::string str(const Shown& s) {
    return std::string("level dial ") + (s.levelDial ? "1" : "0") + ", fixed dial " +
           (s.fixedDial ? "1" : "0") + ", pan dial " + (s.panDial ? "1" : "0") +
           ", level display " + (s.levelDisplay ? "1" : "0") + ", pan display " +
           (s.panDisplay ? "1" : "0") + ", pre " + (s.preButton ? "1" : "0") + ", on " +
           (s.onButton ? "1" : "0") + ", PAN " + (s.panLabel ? "1" : "0") + ", bar " +
           std::to_string(s.pairPicture);
  }
  static bool same(const Shown& a, const Shown& b) { return str(a) == str(b); }

  void savePicture(SelectedChannel& w, const QString& name) {
    const QString dir = QFileInfo(QStringLiteral(CHANNEL_WINDOW_SHOT_PATH)).absolutePath() +
                        QStringLiteral("/pictures");
    ASSERT_TRUE(QDir().mkpath(dir));
    QWidget* panel = w.widget(QStringLiteral("faderPanel"));
    // The send column: AUX 1 to 8 at the top of the fader panel.
    const QImage image = panel->grab(QRect(72, 0, 106, 420)).toImage();
    EXPECT_TRUE(image.save(dir + QStringLiteral("/aux_column_") + name + QStringLiteral(".png")))
        << name;
  }
};

struct EvenCase {
  const char* name;
  int paired, fixed;
  // The level display under the pan display is left as it was while the send is paired.
  bool checkLevelDisplay;
  AuxSendColumn::Shown expected;
};

TEST_F(AuxSendColumn, TheFourStatesOfAnEvenSend) {
  // Order: level dial, fixed dial, pan dial, level display, pan display, pre, on, PAN, bar.
  const EvenCase cases[] = {
      {"paired_fixed", 1, 1, false, {false, false, true, false, true, false, true, false, 2}},
      {"paired_variable", 1, 0, false, {false, false, true, false, true, false, false, true, 2}},
      {"variable", 0, 0, true, {true, false, false, true, false, true, false, false, 0}},
      {"fixed", 0, 1, true, {false, true, false, false, true, false, true, false, 0}},
  };
  SelectedChannel& w = open(3);
  w.show();
  SELCH_AUX_SEND_OBJ r = *w.auxSendObj(3);  // AUX 4
  for (const EvenCase& c : cases) {
    // From each state to the case, so that no state depends on the one before.
    for (int from = 0; from < 4; ++from) {
      w.changeAUXeven(&r, 3, cases[from].paired, cases[from].fixed);
      w.changeAUXeven(&r, 3, c.paired, c.fixed);
      Shown s = shown(r);
      if (!c.checkLevelDisplay) s.levelDisplay = c.expected.levelDisplay;
      EXPECT_TRUE(same(s, c.expected))
          << c.name << " from " << cases[from].name << ": " << str(s) << "\n  expected "
          << str(c.expected);
    }
    if (c.fixed && !c.paired) {
      EXPECT_EQ(r.panDisplay->text(), QStringLiteral("FIXED"));
    }
    controltest::runPosted();
    savePicture(w, QLatin1String(c.name));
  }
  // A record short of any of its widgets changes nothing.
  SELCH_AUX_SEND_OBJ odd = *w.auxSendObj(2);
  const Shown before = shown(odd);
  w.changeAUXeven(&odd, 2, 1, 1);
  EXPECT_TRUE(same(shown(odd), before));
}

TEST_F(AuxSendColumn, AFixedOddSendBesideAVariableEvenOne) {
  setType(2, 1);  // AUX 3 fixed
  setType(3, 0);  // AUX 4 variable, not paired
  setPaired(3, 0);
  SelectedChannel& w = open(3);
  const SELCH_AUX_SEND_OBJ& aux3 = *w.auxSendObj(2);
  const SELCH_AUX_SEND_OBJ& aux4 = *w.auxSendObj(3);
  EXPECT_TRUE(same(shown(aux3), {false, true, false, false, true, false, true, false, -1}))
      << str(shown(aux3));
  EXPECT_EQ(aux3.panDisplay->text(), QStringLiteral("FIXED"));
  EXPECT_TRUE(same(shown(aux4), {true, false, false, true, false, true, false, false, 0}))
      << str(shown(aux4));

  // The console makes AUX 3 variable: its notifier brings the level back.
  setType(2, 0);
  settle();
  EXPECT_TRUE(same(shown(aux3), {true, false, false, true, false, true, false, false, -1}))
      << str(shown(aux3));
}

// Paired, a fixed even send shows its on key in the pan's place: the type is the even send's own.
TEST_F(AuxSendColumn, APairedFixedEvenSendBesideAVariableOddOne) {
  setType(4, 0);
  setType(5, 1);
  SelectedChannel& w = open(3);
  const SELCH_AUX_SEND_OBJ& aux6 = *w.auxSendObj(5);
  setPaired(5, 1);
  settle();
  EXPECT_FALSE(aux6.sendOnButton->isHidden());
  EXPECT_TRUE(aux6.panLabel->isHidden());
  EXPECT_FALSE(aux6.panDial->isHidden());
  // Made variable while paired: the pan label takes the on key's place; the pair is AUX 6's own.
  setType(5, 0);
  settle();
  EXPECT_TRUE(aux6.sendOnButton->isHidden());
  EXPECT_FALSE(aux6.panLabel->isHidden());
  EXPECT_FALSE(aux6.panDial->isHidden());
}

TEST_F(AuxSendColumn, PairingAndUnpairingFiveAndSix) {
  SelectedChannel& w = open(3);
  const SELCH_AUX_SEND_OBJ& aux6 = *w.auxSendObj(5);
  QSignalSpy panText(aux6.panDial, &CDial::textualValueChange);
  QSignalSpy levelText(aux6.levelDial, &CDial::textualValueChange);
  ASSERT_TRUE(same(shown(aux6), {true, false, false, true, false, true, false, false, 0}))
      << str(shown(aux6));

  setPaired(5, 1);
  settle();
  EXPECT_TRUE(same(shown(aux6), {false, false, true, true, true, false, false, true, 2}))
      << str(shown(aux6));
  ASSERT_FALSE(panText.isEmpty()) << "the pan is shown at once";
  EXPECT_FALSE(aux6.panDisplay->text().isEmpty());
  EXPECT_EQ(aux6.panDisplay->text(), panText.last().at(0).toString());
  // The pan dial edits the pair's pan on the window's channel.
  EXPECT_EQ(aux6.panDial->globalIndex(), int(mem::kInputAUXPan));
  EXPECT_EQ(aux6.panDial->param(), int(mem::kAUX0506Pan));
  EXPECT_EQ(aux6.panDial->channel(), 3);

  auto* levelDisplay = qobject_cast<CLabelDisplay*>(aux6.levelDisplay);
  ASSERT_NE(levelDisplay, nullptr);
  consoleStores(mem::kInputAUX, mem::kAUX6Level, 3, 100);  // a level away from -INF
  settle();
  levelDisplay->setText(QString());
  levelText.clear();
  setPaired(5, 0);
  settle();
  EXPECT_TRUE(same(shown(aux6), {true, false, false, true, false, true, false, false, 0}))
      << str(shown(aux6));
  ASSERT_FALSE(levelText.isEmpty()) << "the level text is emitted again";
  EXPECT_EQ(levelDisplay->text(), levelText.last().at(0).toString());
  EXPECT_FALSE(levelDisplay->text().isEmpty());
}

TEST_F(AuxSendColumn, NotifiersOnFixedChannelsAndTheColumnBoundToTheWindowsChannel) {
  setType(0, 1);
  SelectedChannel& w = open(3);
  for (int i = 0; i < SelectedChannel::kAuxSends; ++i) {
    CProxyNotifier* n = w.auxTypeNotifier(i);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->namedAddress(), QStringLiteral("0%1kAUXType").arg(i));
    EXPECT_EQ(n->channel(), i);
    EXPECT_EQ(n->channelCount(), 1);
  }
  for (int k = 0; k < SelectedChannel::kAuxPairs; ++k) {
    CProxyNotifier* n = w.auxPairNotifier(k);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->namedAddress(), QStringLiteral("0%1kAUXPair").arg(2 * k + 1));
    EXPECT_EQ(n->channel(), 2 * k + 1);
  }
  w.handleChannelChange(12);
  ASSERT_TRUE(controltest::runUntil([&] { return w.assignmentCount() == 2; }));
  for (int i = 0; i < SelectedChannel::kAuxSends; ++i) {
    const SELCH_AUX_SEND_OBJ& r = *w.auxSendObj(i);
    EXPECT_EQ(r.sendOnButton->channel(), 12) << i;
    EXPECT_EQ(r.sendOnButton->param(), int(mem::kAUX1On) + 3 * i) << i;
    if (r.panDial) {
      EXPECT_EQ(r.panDial->channel(), 12) << i;
    }
    EXPECT_EQ(w.auxTypeNotifier(i)->channel(), i) << "a fixed channel whatever the window's";
  }
  for (int i = 0; i < SelectedChannel::kAuxSends; ++i)
    EXPECT_EQ(w.auxSendObj(i)->preButton->param(), int(mem::kAUX1Pre) + 3 * i) << i;
  EXPECT_EQ(w.auxSendObj(SelectedChannel::kAuxSends), nullptr);
  EXPECT_EQ(w.auxTypeNotifier(SelectedChannel::kAuxSends), nullptr);
  EXPECT_EQ(w.auxPairNotifier(SelectedChannel::kAuxPairs), nullptr);
  EXPECT_FALSE(w.auxSendObj(0)->sendOnButton->isHidden()) << "AUX 1 is fixed";
  EXPECT_TRUE(w.auxSendObj(1)->sendOnButton->isHidden());
  // The on key edits the send of the window's channel.
  w.auxSendObj(0)->sendOnButton->setChecked(true);
  EXPECT_EQ(stored(mem::kInputAUX, mem::kAUX1On, 12), 1);
  EXPECT_EQ(stored(mem::kInputAUX, mem::kAUX1On, 3), 0);
}

}  // namespace
}  // namespace channeltest
