// The binding of controls to parameters: resolution for a window's channel, showing and hiding,
// the meters' own ranges, the parameter records of copy, paste and undo, and the name observers.
#include "road_fixture.h"

#include <memapi/name_observer.h>
#include <memapi/notifiers.h>
#include <memapi/param_info.h>

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

// Controls as the widget library will make them: a widget with the binding mix-in that registers
// its key when ready. The meter classes are known to the binding by their class names.
class BoundControl : public QWidget, public TMemProxy {
  Q_OBJECT
 public:
  // Counts each call, including those that register nothing. The key is built from the resolved
  // parameter and channel, so it may be asked for only once the binding is ready.
  void connectMemAPI() override {
    ++connects;
    if (m_memAPI && memAPIReady()) m_memAPI->registerObserver(this, observerKey(m_param, m_channel));
  }
 public Q_SLOTS:
  void process(const UINT8*, int, UInt32) override {}

 public:
  int connects = 0;
};

// Q_OBJECT is needed here: without it the meta-object would still carry the name BoundControl, and
// the control would not be known as a meter.
class CMeter : public BoundControl {
  Q_OBJECT
};

// This is a CMeter as well, but its strips end at channel 39 and not at 57, so the more derived
// class has to be told apart from its base.
class CThresholdMeter : public CMeter {
  Q_OBJECT
};

namespace {

using roadtest::key;

class BindingTest : public roadtest::RoadFixture {};

TEST_F(BindingTest, AFixedChannelBindsTheSameParameterOnEveryChannel) {
  BoundControl control;
  // The two hex digits in front of a name give its channel: 00 binds channel 0 whatever the
  // window's channel is, as 03 and 0A give 3 and 10 in the tests below. FE takes the window's
  // channel instead.
  control.setNamedAddress(
      QStringLiteral("00kBackupKeySelect/kKeySelectSelCh;0800kBackupKeySelect/kKeySelectSelCh"));
  for (int w : {0, 5, 45, 70}) {
    control.assignServer(api.get(), w);
    EXPECT_TRUE(control.isBound()) << w;
    EXPECT_EQ(control.globalIndex(), mem::kBackupKeySelect) << w;
    EXPECT_EQ(control.channel(), 0) << w;
    EXPECT_EQ(control.param(), mem::kKeySelectSelCh) << w;
  }
  // Four bindings to the same key leave one registration. Without the disconnect the control would
  // be registered again in each round.
  EXPECT_EQ(api->findObserver(key(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0))->observerCount(),
            1)
      << "each new binding disconnects the old one first";
}

TEST_F(BindingTest, AnAddressThatDoesNotResolveHidesItsControlWritesNothingAndNoAddressKeepsIt) {
  const int channels = api->getNumChannels(mem::kInputFader);
  BoundControl control;
  control.setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
  // A widget without a parent starts out hidden, so it has to be shown before isHidden can tell
  // anything about the binding.
  control.show();
  control.assignServer(api.get(), channels - 1);
  EXPECT_TRUE(control.isBound());
  EXPECT_FALSE(control.isHidden());
  // Channels count from 0, so this is the first one past the end, and the address no longer
  // resolves.
  control.assignServer(api.get(), channels);
  EXPECT_FALSE(control.isBound());
  EXPECT_TRUE(control.isHidden());
  // The proxy stays in place after its last observer has gone, so it can still be asked for its
  // count.
  EXPECT_EQ(api->findObserver(key(mem::kInputFader, mem::kFader, channels - 1))->observerCount(), 0)
      << "unbound: its key let go";
  // Nothing of the earlier binding is left to read or write through.
  EXPECT_FALSE(control.memAPIReady());
  const long before = api->getIndParam(mem::kInputFader, mem::kFader, channels - 1, 0);
  double value = -1, minimum = -1, maximum = -1;
  bool valid = false;
  EXPECT_FALSE(control.getInformation(value, minimum, maximum, valid));
  // Writes a value that differs from the present one, 700 over a 0 and otherwise 0, so a write
  // that got through would show in the comparison below.
  EXPECT_FALSE(control.setInformation(static_cast<double>(before == 0 ? 700 : 0)));
  EXPECT_EQ(api->getIndParam(mem::kInputFader, mem::kFader, channels - 1, 0), before);

  // Having no address is not the same as having one that fails: the control stays unbound but
  // visible, and connectMemAPI is not called.
  BoundControl plain;
  plain.show();
  plain.assignServer(api.get(), 3);
  EXPECT_FALSE(plain.isBound());
  EXPECT_FALSE(plain.isHidden());
  EXPECT_EQ(plain.connects, 0);
}

// A notifier bound to its channel reads the model's value at once.
TEST_F(BindingTest, ABoundNotifierReadsItsValueAtOnce) {
  // The value is set before the notifier exists, so the single signal can only come from the read
  // made while binding.
  ASSERT_EQ(api->setIndParam(mem::kInputFader, mem::kFader, 3, 700, api->dirtyAllFlags(), kPostNone),
            0);
  CSimpleNotifier n(nullptr, nullptr);
  n.setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
  QSignalSpy told(&n, &CSimpleNotifier::valueChanged);
  api->assignServerChannel(&n, 3);
  ASSERT_EQ(told.count(), 1);
  EXPECT_EQ(told.at(0).at(0).toInt(), 700);
}

TEST_F(BindingTest, MetersAreBoundUpToTheirLastStripWithoutAnAddressRecord) {
  struct Case {
    bool threshold;
    int channel;
    bool shown;
  };
  // Each pair stands on either side of a limit: channel 57 is the last for a plain meter and 39
  // the last for a threshold meter.
  const Case cases[] = {{false, 57, true}, {false, 58, false}, {true, 39, true}, {true, 40, false}};
  for (const Case& c : cases) {
    std::unique_ptr<CMeter> meter(c.threshold ? new CThresholdMeter : new CMeter);
    meter->setNamedAddress(QStringLiteral("FEkMeterInputRaw/kMeterChannel"));
    meter->show();
    meter->assignServer(api.get(), c.channel);
    EXPECT_EQ(meter->isBound(), c.shown) << c.channel;
    EXPECT_EQ(!meter->isHidden(), c.shown) << c.channel;
    // A meter past its limit is turned away before connectMemAPI is reached, so not even an
    // attempt is counted.
    EXPECT_EQ(meter->connects, c.shown ? 1 : 0) << c.channel;
  }
  // Without an address at all the meters follow the same last strips.
  for (const Case& c : cases) {
    // With the same outcome here, the limit must come from the meter's class and not from its
    // address.
    std::unique_ptr<CMeter> meter(c.threshold ? new CThresholdMeter : new CMeter);
    meter->assignServer(api.get(), c.channel);
    EXPECT_EQ(meter->isBound(), c.shown) << "no address, " << c.channel;
  }
}

TEST_F(BindingTest, ARelativeAddressWithoutAChannelBindsButNeverRegisters) {
  BoundControl control;
  control.setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
  // Element and parameter resolve without a channel, which is enough to count as bound. The
  // channel stays at the relative code, so there is no single value to observe, read or write, and
  // memAPIReady says no.
  control.assignServer(api.get(), -1);
  EXPECT_TRUE(control.isBound());
  EXPECT_FALSE(control.isHidden());
  EXPECT_EQ(control.channel(), memapi::kRelativeCode);
  EXPECT_FALSE(control.memAPIReady());
  for (int c = 0; c < api->getNumChannels(mem::kInputFader); ++c)
    EXPECT_EQ(api->findObserver(key(mem::kInputFader, mem::kFader, c)), nullptr) << c;
  // The numbers are filled in beforehand, but only the results and the valid flag tell whether
  // they may be used.
  double value = -1, minimum = -1, maximum = -1;
  bool valid = false;
  EXPECT_FALSE(control.getInformation(value, minimum, maximum, valid));
  EXPECT_FALSE(valid);
  EXPECT_FALSE(control.setInformation(100.0));
}

TEST_F(BindingTest, InformationReadsAndWritesTheBoundParameter) {
  CSimpleNotifier n;
  n.setNamedAddress(QStringLiteral("03kInputFader/kFader"));
  n.assignServer(api.get(), 0);
  // The fraction is dropped, not rounded: 512.9 is stored as 512. The channel is 3, from the
  // address, although the window's channel is 0.
  ASSERT_TRUE(n.setInformation(512.9));
  EXPECT_EQ(api->getIndParam(mem::kInputFader, mem::kFader, 3, 0), 512) << "truncated";
  double value = 0, minimum = -1, maximum = -1;
  bool valid = false;
  ASSERT_TRUE(n.getInformation(value, minimum, maximum, valid));
  EXPECT_TRUE(valid);
  EXPECT_EQ(value, 512);
  EXPECT_EQ(minimum, 0);
  EXPECT_EQ(maximum, 1023);
  // Waits up to two seconds for a message at the transport, which shows that the write was also
  // sent out and not just stored.
  EXPECT_TRUE(transport->waitForCount(1, 2000)) << "the write took the parameter road";
}

TEST_F(BindingTest, ANewAddressDisconnectsTheOldBinding) {
  CSimpleNotifier n;
  n.setNamedAddress(QStringLiteral("03kInputFader/kFader"));
  n.assignServer(api.get(), 0);
  TObserverProxy* proxy = api->findObserver(key(mem::kInputFader, mem::kFader, 3));
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->observerCount(), 1);
  // Setting the address lets go of the old key at once, but binds nothing new: that takes another
  // assignServer. The channel can already be read, since the text is parsed here.
  n.setNamedAddress(QStringLiteral("04kInputFader/kFader"));
  EXPECT_FALSE(n.isBound());
  EXPECT_EQ(proxy->observerCount(), 0);
  EXPECT_EQ(n.channel(), 4) << "parsed at once";
}

// ---- Parameter records ----------------------------------------------------------------------

TEST(ParamInfo, TwelveBytesBigEndianAndBack) {
  TParamInfo info;
  // No two neighbouring bytes are alike, so the hex text shows the order of fields and bytes: four
  // bytes of channel, one of type, two of element, one of parameter and four of value, where -2 is
  // fffffffe.
  info.channel = 0x01020304;
  info.type = 1;
  info.element = 0x0506;
  info.param = 7;
  info.value = -2;
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  QDataStream out(&buffer);
  (void)TParamInfoWriter(info, &out);
  EXPECT_EQ(buffer.data().toHex(), QByteArray("0102030401050607fffffffe"));

  buffer.seek(0);
  QDataStream in(&buffer);
  // The reader takes its record from the stream while being constructed, so the buffer has to be
  // rewound first.
  const TParamInfoReader back(&in);
  ASSERT_TRUE(back.valid());
  EXPECT_EQ(back.channel, info.channel);
  EXPECT_EQ(back.type, info.type);
  EXPECT_EQ(back.element, info.element);
  EXPECT_EQ(back.param, info.param);
  EXPECT_EQ(back.value, info.value);

  // Only the last byte of the value is missing, yet the element also stays 0: a partial record
  // leaves no half-filled fields to be used by mistake.
  QByteArray shortRecord = buffer.data().left(11);
  QDataStream cut(&shortRecord, QIODevice::ReadOnly);
  const TParamInfoReader partial(&cut);
  EXPECT_FALSE(partial.valid()) << "a record the stream cannot supply whole is not one";
  EXPECT_EQ(partial.element, 0);
}

TEST_F(BindingTest, AParameterRecordTakesTheProxysBindingAndItsOwnParameterUnlessGivenOne) {
  CSimpleNotifier n;
  n.setNamedAddress(QStringLiteral("0AkInputAUX/kAUX3Level"));
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  QDataStream out(&buffer);
  (void)TParamInfoWriter(n, 700, &out, -1);
  (void)TParamInfoWriter(n, 701, &out, 0x105);
  buffer.seek(0);
  QDataStream in(&buffer);
  // The two are constructed from left to right, so own reads the first record and given the
  // second.
  const TParamInfoReader own(&in), given(&in);
  EXPECT_EQ(own.element, mem::kInputAUX);
  EXPECT_EQ(own.channel, 10);
  EXPECT_EQ(own.param, mem::kAUX3Level);
  EXPECT_EQ(own.value, 700);
  // A parameter of -1 means the proxy's own; other values are cut to the record's single byte, so
  // 0x105 becomes 5.
  EXPECT_EQ(given.param, 5) << "the low 8 bits";
}

TEST(ParamInfo, PastedRecordsApplyToTheirParameterOrItsGroup) {
  struct Case {
    int recordElement, recordParam, element, param;
    bool applies;
  };
  // A record inside a group applies to the whole group, not just to its own parameter. In element
  // 34 the group reaches 35 but not 36. In element 86 it runs from 4 to 34, so a record for 10
  // applies to 4 but not to 3, and 35 answers only to itself. Element 27 needs the exact
  // parameter, and a record does not apply to another element.
  const Case cases[] = {
      {34, 0, 34, 10, true},  {34, 2, 34, 35, true}, {34, 0, 34, 36, false},
      {86, 4, 86, 34, true},  {86, 4, 86, 35, false}, {86, 35, 86, 35, true},
      {86, 10, 86, 4, true},  {86, 10, 86, 3, false},  // the first band, and the parameter before it
      {27, 0, 27, 0, true},   {27, 0, 27, 1, false}, {27, 0, 28, 0, false},
  };
  for (const Case& c : cases) {
    TParamInfo record;
    record.element = static_cast<int16_t>(c.recordElement);
    record.param = static_cast<uint8_t>(c.recordParam);
    EXPECT_EQ(record.identicalElements(c.element, c.param), c.applies)
        << c.recordElement << "/" << c.recordParam << " for " << c.element << "/" << c.param;
  }
}

// ---- Name observers -----------------------------------------------------------------------

class NameObserverTest : public roadtest::RoadFixture {
 protected:
  // Reads the characters from the model, one parameter each, so the checks do not depend on what
  // the observer itself remembers.
  std::string stored(int element, int first, int count, int channel) {
    std::string text;
    for (int p = first; p < first + count; ++p)
      text += static_cast<char>(api->getIndParam(static_cast<unsigned long>(element),
                                                 static_cast<unsigned long>(p), channel, 0));
    return text;
  }
  static constexpr const char* kChannelName = "FEkInputChannelName/kChannelNameShort1";
};

TEST_F(NameObserverTest, ALongNameIsWrittenCharacterByCharacterWithBlanksBehind) {
  // The range 0 to 19 holds both names: four characters of short name at 0 to 3, then sixteen of
  // long name from 4 on.
  TNameObserver names(nullptr, QString::fromLatin1(kChannelName), 0, 19);
  names.assignServer(api.get(), 5);
  QSignalSpy changes(&names, &TNameObserver::nameChange);
  names.setLongName(QStringLiteral("ABC"));
  // Three letters and thirteen blanks fill all sixteen places, so nothing of a longer earlier name
  // can remain. The signal and getName give the text without the blanks.
  EXPECT_EQ(stored(mem::kInputChannelName, 4, 16, 5), "ABC             ");
  ASSERT_EQ(changes.count(), 1);
  EXPECT_FALSE(changes.at(0).at(0).toBool());
  EXPECT_EQ(changes.at(0).at(1).toString(), "ABC");
  EXPECT_EQ(names.getName(), "ABC");

  names.setShortName(QStringLiteral("K") + QChar(0x263A) + QStringLiteral("Z"));
  // A character beyond 8 bits is written as 0, which the element takes as its lowest character.
  const char lowest = static_cast<char>(
      std::max(0L, api->getIndParamMin(mem::kInputChannelName, 1, 5)));
  const std::string expected{'K', lowest, 'Z', ' '};
  EXPECT_EQ(stored(mem::kInputChannelName, 0, 4, 5), expected);
  names.setLongName(QStringLiteral("ABC"));
  // One signal for the first long name and one for the short name; the repeated long name adds
  // none.
  EXPECT_EQ(changes.count(), 2) << "the same name again changes nothing";
  // Written with the observers quiet, the characters go out once the GUI thread has run.
  EXPECT_TRUE(hubtest::runUntil([&] { return transport->count() >= 3; }));
}

TEST_F(NameObserverTest, AnEffectTitleHasNoShortName) {
  // All sixteen characters from 0 to 15 belong to the long name, so a short name has no place to
  // go and is ignored without a signal.
  TNameObserver title(nullptr, QStringLiteral("FEkEffect/kEffectTitle1"), 0, 15);
  title.assignServer(api.get(), 2);
  const std::string before = stored(mem::kEffect, 0, 16, 2);
  QSignalSpy changes(&title, &TNameObserver::nameChange);
  title.setShortName(QStringLiteral("XY"));
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(stored(mem::kEffect, 0, 16, 2), before);
  title.setLongName(QStringLiteral("Hall"));
  EXPECT_EQ(stored(mem::kEffect, 0, 16, 2), "Hall            ");
  EXPECT_EQ(title.getName(true), "Hall") << "asked for the short name: the long one";
}

TEST_F(NameObserverTest, ChangesBeforeTheGuiThreadRunsMakeOneReload) {
  TNameObserver names(nullptr, QString::fromLatin1(kChannelName), 0, 19);
  names.assignServer(api.get(), 6);
  // Runs what the binding may have posted, so that the spy sees only the reload caused below.
  hubtest::runPosted();
  QSignalSpy changes(&names, &TNameObserver::nameChange);
  // The changes come from a second thread, where the observer may only note that a reload is due.
  // The signals have to wait for the GUI thread, which does not run its events before settle.
  std::thread link([&] {
    for (int p : {0, 1, 4})
      (void)api->setIndParamAndDirty(mem::kInputChannelName, static_cast<unsigned long>(p), ~6,
                                     'Q', api->dirtyAllWOmdFlags());
    names.process(nullptr, 0, 0);
  });
  link.join();
  EXPECT_TRUE(names.reloadPending());
  EXPECT_EQ(changes.count(), 0);
  settle();
  ASSERT_EQ(changes.count(), 2) << "one reload: the short name, then the long one";
  EXPECT_TRUE(changes.at(0).at(0).toBool());
  // Parameters 0 and 1 are the first two short characters and 4 is the first long one, so the
  // short name begins with QQ and the long one with a single changed Q.
  EXPECT_EQ(changes.at(0).at(1).toString().left(2), "QQ");
  EXPECT_FALSE(changes.at(1).at(0).toBool());
  EXPECT_TRUE(changes.at(1).at(1).toString().startsWith('Q'));
  EXPECT_FALSE(names.reloadPending());
  EXPECT_EQ(names.getName(true).left(2), "QQ");
}

}  // namespace

#include "proxy_binding_test.moc"
