// What every bound control does the same way: one refresh on the GUI thread for a burst of
// console changes, refreshes and copies that never write, write-back of the user's changes, the
// default clicks, paste and copy records, hiding of unbound controls, and the keys let go.
#include <testsupport/control_fixture.h>

#include <widgets/aux_bar.h>
#include <widgets/dial.h>
#include <widgets/fader.h>
#include <widgets/text_slider.h>

#include <memapi/param_info.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QBuffer>
#include <QDataStream>

#include <atomic>

namespace {

using namespace controltest;

// A control that counts its process calls, on the GUI thread and elsewhere.
template <class Control>
class Counting : public Control {
 public:
  using Control::Control;
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    (mainThreadRunning() ? onGui : offGui)++;
    Control::process(bytes, action, flags);
  }
  std::atomic<int> onGui{0};
  std::atomic<int> offGui{0};
};

constexpr const char* kFaderAddress = "FEkInputFader/kFader";
constexpr const char* kAuxAddress = "FEkInputAUX/kAUX1Level";
constexpr const char* kEqGainAddress = "FEkInputEQ/kEQLowG";
constexpr const char* kHighQAddress = "FEkInputEQ/kEQHiQ";
constexpr const char* kDelayAddress = "FEkInputDelay/kInDelayTime";

class ParamControlTest : public ControlFixture {};

// Forms set the binding by name, through the meta-object system.
TEST(ParamControlProperties, TheDesignerPropertiesAndSlotsReachTheBinding) {
  CFader fader;
  CDial dial;
  CAux bar;
  CTextSlider text;
  const std::pair<QObject*, TMemProxy*> controls[] = {
      {&fader, &fader}, {&dial, &dial}, {&bar, &bar}, {&text, &text}};
  for (const auto& [object, proxy] : controls) {
    const char* name = object->metaObject()->className();
    ASSERT_TRUE(object->setProperty("namedAddress", QString::fromLatin1(kFaderAddress))) << name;
    ASSERT_TRUE(object->setProperty("undoEnable", false)) << name;
    ASSERT_TRUE(object->setProperty("numDefaultKind", 2)) << name;
    EXPECT_EQ(proxy->namedAddress(), QString::fromLatin1(kFaderAddress)) << name;
    EXPECT_FALSE(proxy->isUndoEnable()) << name;
    EXPECT_EQ(proxy->numDefaultKind(), 2) << name;
    EXPECT_EQ(object->property("namedAddress").toString(), QString::fromLatin1(kFaderAddress));
    for (const char* slot :
         {"process(const UINT8*,int,UInt32)", "setNamedAddress(QString)",
          "reloadMemoryAPIValues()", "setUndoEnable(bool)", "setNumDefaultKind(int)"})
      EXPECT_GE(object->metaObject()->indexOfSlot(slot), 0) << name << " " << slot;
    EXPECT_TRUE(QMetaObject::invokeMethod(object, "setNumDefaultKind", Q_ARG(int, 0))) << name;
    EXPECT_EQ(proxy->numDefaultKind(), 0) << name;
  }
}

TEST_F(ParamControlTest, FiftyConsoleChangesFromAnotherThreadReachTheControlAsOneRefresh) {
  Counting<CDial> dial;
  Counting<CFader> fader;
  dial.setNamedAddress(QString::fromLatin1(kEqGainAddress));
  fader.setNamedAddress(QString::fromLatin1(kFaderAddress));
  bindControls(*api, &dial, 2);
  bindControls(*api, &fader, 2);
  settle();
  dial.onGui = 0;
  fader.onGui = 0;
  fader.offGui = 0;

  std::thread link([&] {
    for (int i = 1; i <= 50; ++i) {
      QMutexLocker guard(&api->modelLock());
      (void)api->setIndParamAndDirty(mem::kInputEQ, mem::kEQLowG, ~2, i, api->dirtyAllWOmdFlags());
      (void)api->setIndParamAndDirty(mem::kInputFader, mem::kFader, ~2, 10 * i,
                                     api->dirtyAllWOmdFlags());
    }
  });
  link.join();
  settle();
  EXPECT_EQ(dial.onGui, 1);
  EXPECT_EQ(dial.value(), 50);
  EXPECT_GE(fader.offGui, 1) << "a fader is told on the changing thread";
  EXPECT_EQ(fader.onGui, 1) << "and reloads once on the GUI thread";
  EXPECT_EQ(fader.value(), 500);
  EXPECT_EQ(transport->count(), 0u) << "what the console reported is not sent back";
}

TEST_F(ParamControlTest, ARefreshShowsTheModelWithoutWritingEvenWhereTheDialMapsTheValue) {
  // The high band's Q 41 shows at the knob position that stores 42: shown, not written.
  CDial dial;
  dial.setTblLookup(CDial::kHighEq);
  dial.setNamedAddress(QString::fromLatin1(kHighQAddress));
  bindControls(*api, &dial, 1);
  consoleStores(mem::kInputEQ, mem::kEQHiQ, 1, 41);
  settle();
  EXPECT_EQ(dial.value(), 42);
  EXPECT_EQ(stored(mem::kInputEQ, mem::kEQHiQ, 1), 41);
  dial.reloadMemoryAPIValues();
  settle();
  EXPECT_EQ(stored(mem::kInputEQ, mem::kEQHiQ, 1), 41);
  EXPECT_EQ(transport->count(), 0u);
}

TEST_F(ParamControlTest, AUserChangeIsWrittenOnceAndItsEchoIsNotWrittenAgain) {
  CTextSlider slider;
  slider.setNamedAddress(QString::fromLatin1(kDelayAddress));
  bindControls(*api, &slider, 3);
  slider.setValue(480);
  ASSERT_TRUE(transport->waitForCount(1, 3000));
  settle();
  EXPECT_EQ(stored(mem::kInputDelay, mem::kInDelayTime, 3), 480);
  EXPECT_EQ(transport->count(), 1u) << "the model's echo is shown, not sent";
  slider.setValue(480);
  settle();
  EXPECT_EQ(transport->count(), 1u) << "an unchanged value writes nothing";
}

// The default clicks of every kind of control: numDefaultKind 0 leaves the click to the
// control, 1 always sets the default, 2 with Shift the alternative default, or the default where
// the parameter has none, or nothing where the control ignores the alternative default.
TEST_F(ParamControlTest, ControlClickSetsTheDefaultOrTheAlternativeDefault) {
  enum Want { kKept, kDefault, kAlt };
  struct Case {
    int kind;
    bool shift;
    Want fader, dial, bar, text;  // the fader and the bar have an alternative default of 823
  };
  const Case cases[] = {
      {0, false, kKept, kKept, kKept, kKept},       {0, true, kKept, kKept, kKept, kKept},
      {1, false, kDefault, kDefault, kDefault, kDefault},
      {1, true, kDefault, kDefault, kDefault, kDefault},
      {2, false, kDefault, kDefault, kDefault, kDefault},
      {2, true, kAlt, kDefault, kAlt, kKept},
  };
  struct Target {
    QWidget* widget;
    TMemProxy* proxy;
    int global;
    int param;
    long start;
  };
  for (const Case& c : cases) {
    CFader fader;
    fader.setThumbImage(widgets::loadControlPixmap(QStringLiteral("4320_CH_23-2.png")));
    fader.resize(22, 152);
    fader.setNamedAddress(QString::fromLatin1(kFaderAddress));
    CDial dial;
    dial.setNamedAddress(QString::fromLatin1(kEqGainAddress));
    CAux bar;
    bar.setThumbImage(widgets::loadControlPixmap(QStringLiteral("CHax_3-2.png")));
    bar.setNamedAddress(QString::fromLatin1(kAuxAddress));
    CTextSlider text;
    text.setNamedAddress(QString::fromLatin1(kDelayAddress));
    // The bar starts at the value of the point it is clicked at, so that a click it handles
    // itself keeps the value too.
    TRangeControl barRange(0, 1023, 1, 10, 0);
    const QPoint barPoint(20, 2);
    const Target targets[] = {
        {&fader, &fader, mem::kInputFader, mem::kFader, 500},
        {&dial, &dial, mem::kInputEQ, mem::kEQLowG, 30},
        {&bar, &bar, mem::kInputAUX, mem::kAUX1Level,
         barRange.valueFromPosition(barPoint.x(), bar.width())},
        {&text, &text, mem::kInputDelay, mem::kInDelayTime, 480},
    };
    const Want wants[] = {c.fader, c.dial, c.bar, c.text};
    DefaultClickFilter filter;
    for (size_t i = 0; i < std::size(targets); ++i) {
      const Target& t = targets[i];
      editorStores(t.global, t.param, 0, t.start);
      bindControls(*api, t.widget, 0);
      t.proxy->setNumDefaultKind(c.kind);
      t.widget->installEventFilter(&filter);
      const QPoint at = t.widget == &bar ? barPoint : t.widget->rect().center();
      const Qt::KeyboardModifiers mods =
          Qt::ControlModifier | (c.shift ? Qt::ShiftModifier : Qt::NoModifier);
      press(t.widget, at, Qt::LeftButton, mods);
      release(t.widget, at);
      long want = t.start;
      long alt = 0;
      if (wants[i] == kDefault) want = api->getIndParamDefault(t.global, t.param, 0);
      if (wants[i] == kAlt && api->getIndParamAltDefault(t.global, t.param, 0, &alt)) want = alt;
      EXPECT_EQ(stored(t.global, t.param, 0), want)
          << "kind " << c.kind << (c.shift ? " with Shift" : "") << ", control " << i;
    }
    settle();
  }
}

// A record of the clipboard for (element, param) with value.
QByteArray record(int type, int element, int param, int channel, long value) {
  TParamInfo info;
  info.type = static_cast<uint8_t>(type);
  info.element = static_cast<int16_t>(element);
  info.param = static_cast<uint8_t>(param);
  info.channel = channel;
  info.value = static_cast<int32_t>(value);
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  TParamInfoWriter writer(info, &out);
  (void)writer;
  return bytes;
}

TEST_F(ParamControlTest, APasteTakesOnlyARecordOfItsOwnParameter) {
  CDial dial;
  dial.setNamedAddress(QString::fromLatin1(kEqGainAddress));
  bindControls(*api, &dial, 4);
  editorStores(mem::kInputEQ, mem::kEQLowG, 4, -20);
  settle();
  const TMemProxy& proxy = dial;
  struct Case {
    int element;
    int param;
    long value;
    long want;
  };
  const Case cases[] = {
      {proxy.element(), mem::kEQHiG, 99, -20},         // another parameter of the element
      {proxy.element() + 1, mem::kEQLowG, 99, -20},    // another element
      {proxy.element(), mem::kEQLowG, 45, 45},         // its own
  };
  for (const Case& c : cases) {
    QByteArray bytes = record(proxy.elementType(), c.element, c.param, 4, c.value);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    dial.pasteParameters(in, 0);
    settle();
    EXPECT_EQ(stored(mem::kInputEQ, mem::kEQLowG, 4), c.want) << c.element << "/" << c.param;
  }
  // A stream that holds no whole record changes nothing.
  QByteArray cut = record(proxy.elementType(), proxy.element(), mem::kEQLowG, 4, 7).left(5);
  QDataStream in(&cut, QIODevice::ReadOnly);
  dial.pasteParameters(in, 0);
  EXPECT_EQ(stored(mem::kInputEQ, mem::kEQLowG, 4), 45);
}

TEST_F(ParamControlTest, ACopyWritesTheRecordAndNeverChangesTheModel) {
  // The dial's high-band table shows 41 where 42 is stored: a copy must not store it.
  CDial dial;
  dial.setTblLookup(CDial::kHighEq);
  dial.setNamedAddress(QString::fromLatin1(kHighQAddress));
  CFader fader;
  fader.setNamedAddress(QString::fromLatin1(kFaderAddress));
  bindControls(*api, &dial, 6);
  bindControls(*api, &fader, 6);
  consoleStores(mem::kInputEQ, mem::kEQHiQ, 6, 41);
  consoleStores(mem::kInputFader, mem::kFader, 6, 613);
  settle();
  // The knob was turned without the model hearing of it.
  {
    TMemProxy::TUpdateBlock quiet(dial);
    dial.setValue(10);
  }
  transport->clear();
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    dial.copyParameters(out, 0);
    fader.copyParameters(out, 0);
  }
  settle();
  EXPECT_EQ(stored(mem::kInputEQ, mem::kEQHiQ, 6), 41);
  EXPECT_EQ(dial.value(), 42) << "the copied value is shown again";
  EXPECT_EQ(transport->count(), 0u);
  QDataStream in(&bytes, QIODevice::ReadOnly);
  const TParamInfoReader first(&in);
  const TParamInfoReader second(&in);
  ASSERT_TRUE(first.valid());
  ASSERT_TRUE(second.valid());
  EXPECT_EQ(first.param, mem::kEQHiQ);
  EXPECT_EQ(first.value, 41);
  EXPECT_EQ(first.channel, 6);
  EXPECT_EQ(second.param, mem::kFader);
  EXPECT_EQ(second.value, 613);
}

TEST_F(ParamControlTest, AnUnboundControlWithAnAddressIsHiddenUnlessItKeepsItsVisibility) {
  QWidget window;
  auto* bound = new CDial(&window);
  bound->setNamedAddress(QString::fromLatin1(kDelayAddress));  // the delay: inputs 0-31
  auto* kept = new CDial(&window);
  kept->setNamedAddress(QString::fromLatin1(kDelayAddress));
  kept->setDisableAutoHide(true);
  auto* plain = new CFader(&window);
  window.show();
  kept->hide();
  ASSERT_TRUE(bound->isVisible());
  ASSERT_TRUE(plain->isVisible());

  bindControls(*api, &window, 35);  // no delay on this channel
  EXPECT_FALSE(bound->isVisible());
  EXPECT_FALSE(kept->isVisible()) << "left as it was";
  EXPECT_TRUE(plain->isVisible()) << "no address: never hidden";
  EXPECT_TRUE(bound->observerKeys().empty());

  kept->show();
  bindControls(*api, &window, 4);
  EXPECT_TRUE(bound->isVisible());
  EXPECT_TRUE(kept->isVisible()) << "bound, and still as it was";
  EXPECT_TRUE(plain->isVisible());
  EXPECT_EQ(kept->observerKeys().size(), 1u) << "a control that keeps its visibility connects";
}

TEST_F(ParamControlTest, DisconnectLetsGoOfEveryKeyAndANewBindingRegistersOnce) {
  Counting<CDial> dial;
  dial.setSubAddressOffset(1);  // also observes the low band's frequency
  dial.setNamedAddress(QStringLiteral("FEkInputEQ/kEQLowQ"));
  bindControls(*api, &dial, 7);
  bindControls(*api, &dial, 7);
  ASSERT_EQ(dial.observerKeys().size(), 2u);
  settle();
  const auto deliveries = [&](int param, long value) {
    dial.onGui = 0;
    consoleStores(mem::kInputEQ, param, 7, value);
    settle();
    return dial.onGui.load();
  };
  EXPECT_EQ(deliveries(mem::kEQLowQ, 12), 1) << "bound twice, told once";
  EXPECT_EQ(deliveries(mem::kEQLowF, 40), 1) << "the second parameter refreshes the dial too";
  dial.disconnectMemAPI();
  EXPECT_FALSE(dial.isBound());
  EXPECT_TRUE(dial.observerKeys().empty());
  EXPECT_EQ(deliveries(mem::kEQLowQ, 13), 0);
  EXPECT_EQ(deliveries(mem::kEQLowF, 41), 0);

  // A fader destroyed while bound is told nothing more, on any thread.
  {
    CFader fader;
    fader.setNamedAddress(QString::fromLatin1(kFaderAddress));
    bindControls(*api, &fader, 7);
    ASSERT_EQ(fader.observerKeys().size(), 1u);
  }
  consoleStores(mem::kInputFader, mem::kFader, 7, 321);
  settle();
}

}  // namespace
