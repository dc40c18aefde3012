// Meters: the groups widgets subscribe to and their requests, the merge of readings in a meter
// element, the placement of meter data, the switches (halt and resume, the meter switch, the
// online state), the settings the elements follow, and the meter tables.
#include "meter_fixture.h"

#include <memapi/document_stream.h>
#include <memapi/meter_placement.h>

#include <QBuffer>
#include <QDataStream>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace {

using metertest::bytes;
using metertest::meterData;
using metertest::TMeterWidget;
using metertest::TRecord;

// Drives the meter path from both ends. A subscribing widget enters a group in the proxy, whose
// request reaches the transport once posted events run, and sent() shows it; meter data goes in
// through feed(), is merged in the element of its slot, and lands in the widget's records at
// refresh(). A new element delivers its rest value at the first refresh, so tests that compare
// whole record lists refresh once and clear them before feeding. Likewise transport->clear()
// separates the messages of one step from those of the steps before it.
class MetersTest : public metertest::MeterFixture {};

// Builds the exact bytes expected for a request. The device number goes into the low half of the
// third byte, so device 5 gives 0x35; a number above 15 would spill into the high half. The body
// is type, meter point, first channel, 0 and channel count.
QByteArray request(std::vector<uint8_t> body, uint8_t device = 0) {
  memapi::SysexMessage m = {0xF0, 0x43, uint8_t(0x30 | device), 0x3E, 0x0D, 0x21};
  m.insert(m.end(), body.begin(), body.end());
  m.push_back(0xF7);
  return bytes(m);
}
// The stop has the frame of a group request, with type 0x7F and zeros for the rest of the body.
const QByteArray kStop = request({0x7F, 0x00, 0x00, 0x00, 0x00});

TEST_F(MetersTest, WidgetsOfOneBlockShareAGroupAndEachGroupIsRequestedOnce) {
  TMeterWidget ch3(*api, mem::kMeterInputRaw, mem::kMeterChannel, 3);
  TMeterWidget ch20(*api, mem::kMeterInputRaw, mem::kMeterChannel, 20);
  TMeterWidget ch5(*api, mem::kMeterInputRaw, mem::kMeterChannel, 5);
  ch3.subscribe();
  ch20.subscribe();
  ch5.subscribe();
  // The subscriptions write nothing themselves: the requests go out from the event loop.
  EXPECT_TRUE(sent().empty());
  // Channels 3 and 5 lie in the block starting at 0, channel 20 in the one starting at 16. The key
  // carries the block's start in its second lowest byte and the channel count in its lowest, so
  // channel 20 gives 0x1010; the value counts the widgets of the group.
  EXPECT_EQ(proxy->groups(), (TMeterObserverProxy::TGroupMap{{0x00000010, 2}, {0x00001010, 1}}));
  EXPECT_EQ(proxy->users(), 3);
  EXPECT_EQ(api->findObserver(memapi::kMeterObserverKey), proxy);
  hubtest::runPosted();
  EXPECT_EQ(sent(), (std::vector<QByteArray>{request({0x00, 0x00, 0x00, 0x00, 0x10}),
                                             request({0x00, 0x00, 0x10, 0x00, 0x10})}));

  // A widget of a new group that leaves before its request goes out: nothing is asked for.
  transport->clear();
  // The three input widgets are still subscribed here, so the empty result below also shows that
  // running the posted request does not ask again for groups already requested.
  TMeterWidget bus(*api, mem::kMeterBusRaw, 0, 2);
  bus.subscribe();
  bus.unsubscribe();
  hubtest::runPosted();
  EXPECT_TRUE(sent().empty());
}

TEST_F(MetersTest, EachMeterElementRequestsItsGroup) {
  struct Case {
    unsigned long global, param;
    int channel;
    std::vector<uint8_t> body;  // t g s 00 c
  };
  // The third byte is the channel rounded down to its block: input channel 35 gives 32, which is
  // 0x20. The widgets stay subscribed through the loop, so each case needs a group that no earlier
  // case has opened; otherwise its single expected request would not appear.
  const Case cases[] = {
      {mem::kMeterInputRaw, 0, 35, {0x00, 0x00, 0x20, 0x00, 0x10}},
      {mem::kMeterInputRaw, mem::kMeterGateGR, 0, {0x00, 0x05, 0x00, 0x00, 0x10}},
      {mem::kMeterBusRaw, 2, 7, {0x01, 0x02, 0x00, 0x00, 0x08}},
      {mem::kMeterAUXRaw, 0, 4, {0x02, 0x00, 0x00, 0x00, 0x08}},
      {mem::kMeterMatrixRaw, 1, 3, {0x03, 0x01, 0x00, 0x00, 0x00}},
      {mem::kMeterStereoRaw, 3, 1, {0x04, 0x03, 0x00, 0x00, 0x02}},
      {mem::kMeterEffectRaw, 16, 2, {0x06, 0x10, 0x00, 0x00, 0x04}},
      // Elements without meter groups ask for the key 16.
      {mem::kMeterMonitorRaw, 0, 3, {0x00, 0x00, 0x00, 0x00, 0x10}},
  };
  QVariant device(5);
  // A device number other than 0 shows that requests take it from the preferences: with 5, the
  // third byte of each message is 0x35.
  ASSERT_EQ(api->preferences().setProperty(TSystemPreferences::kDeviceNumber, device), 0);
  std::vector<std::unique_ptr<TMeterWidget>> widgets;
  for (const Case& c : cases) {
    // Drops the request of the case before, so that sent() holds what this one subscription
    // caused.
    transport->clear();
    widgets.push_back(std::make_unique<TMeterWidget>(*api, c.global, c.param, c.channel));
    widgets.back()->subscribe();
    hubtest::runPosted();
    EXPECT_EQ(sent(), std::vector<QByteArray>{request(c.body, 5)})
        << "element " << c.global << " param " << c.param << " channel " << c.channel;
  }
}

// Slots number the meters of all elements in one row, by meter point first and channel second.
// Input takes 40 slots a point, so point 3 channel 2 is 3 * 40 + 2 = 122. Bus starts at 240 with 8
// a point, so point 3 channel 7 is 240 + 24 + 7 = 271. Effect starts at 312 with 4 a point, so
// point 23 channel 3 is 312 + 92 + 3 = 407.
TEST_F(MetersTest, SlotsAndKindsOfTheMeterElements) {
  struct Case {
    unsigned long global, param;
    int channel;
    int slot;
    bool reduction;
    int follows;
  };
  // The cases sit on the edges. Input channel 40 must give -1, because 0 * 40 + 40 would be the
  // first slot of point 1. Effect points 16 and 23 are reductions while 24 is a level again, and
  // effect point 32 is past the last slot, 439.
  const Case cases[] = {
      {mem::kMeterInputRaw, 0, 0, 0, false, 1},     {mem::kMeterInputRaw, 3, 2, 122, true, 0},
      {mem::kMeterInputRaw, 5, 39, 239, true, 0},   {mem::kMeterInputRaw, 4, 0, 160, false, 0},
      {mem::kMeterInputRaw, 0, 40, -1, false, 1},   {mem::kMeterBusRaw, 0, 0, 240, false, 2},
      {mem::kMeterBusRaw, 3, 7, 271, true, 0},      {mem::kMeterBusRaw, 0, 8, -1, false, 2},
      {mem::kMeterAUXRaw, 1, 0, 280, false, 0},     {mem::kMeterMatrixRaw, 2, 5, 309, false, 0},
      {mem::kMeterMatrixRaw, 3, 5, 309, true, 0},   {mem::kMeterStereoRaw, 0, 1, 305, false, 2},
      {mem::kMeterStereoRaw, 3, 1, 311, true, 0},   {mem::kMeterMonitorRaw, 0, 7, 319, false, 0},
      {mem::kMeterEffectRaw, 0, 0, 312, false, 0},  {mem::kMeterEffectRaw, 16, 0, 376, true, 0},
      {mem::kMeterEffectRaw, 23, 3, 407, true, 0},  {mem::kMeterEffectRaw, 24, 0, 408, false, 0},
      {mem::kMeterEffectRaw, 31, 3, 439, false, 0}, {mem::kMeterEffectRaw, 32, 0, -1, false, 0},
      {mem::kMeterCRRaw, 0, 1, 0, false, 0},
      // A meter point past what the message's byte carries (256 would be read as point 0).
      {mem::kMeterInputRaw, 256, 0, -1, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TMeterObserverProxy::slotOf(c.global, c.param, c.channel), c.slot)
        << c.global << "/" << c.param << "/" << c.channel;
    // Whether a meter is a reduction depends on element and point, without the channel, so it is
    // answered even for a meter whose slot is -1.
    EXPECT_EQ(TMeterObserverProxy::isReduction(c.global, c.param), c.reduction)
        << c.global << "/" << c.param;
    // 1 stands for the input metering point, 2 for the output metering point and 0 for a meter
    // that follows neither. Input channel 40 still answers 1, although it has no slot.
    EXPECT_EQ(TMeterObserverProxy::followedPoint(c.global, c.param), c.follows)
        << c.global << "/" << c.param;
  }
  // A meter outside the slots is not subscribed at all.
  TMeterWidget beyond(*api, mem::kMeterEffectRaw, 32, 0);
  // With slot -1 there is no element to connect, so the subscription must leave both the user
  // count and the groups untouched; a group without an element would be requested for nobody.
  beyond.subscribe();
  EXPECT_EQ(proxy->users(), 0);
  EXPECT_TRUE(proxy->groups().isEmpty());
}

// Delivers what one element collected, as the refresh does, and answers what the widget got.
std::vector<TRecord> delivered(CMeterObserverElement& e, TMeterWidget& w) {
  // Clearing first makes the result the records of this one call. An empty result therefore means
  // that the element had nothing new to deliver.
  w.records.clear();
  e.updateMeter();
  return w.records;
}

// A reading is two bytes compared as one value, the first byte weighing more; {0x00, 0x05} against
// {0x00, 0x03} shows that the second byte decides when the first is equal. A round runs from one
// delivery to the next, and its first reading replaces the old value instead of being merged with
// it.
TEST_F(MetersTest, ALevelKeepsTheHighestAndAReductionTheLowestReadingBetweenRefreshes) {
  struct Case {
    bool reduction;
    std::vector<std::array<UINT8, 2>> readings;
    std::vector<TRecord> result;  // what the refresh delivers
  };
  const Case cases[] = {
      {false, {{0x10, 0x00}, {0x20, 0x00}}, {{0x20, 0x00, 0x00, 0x00}}},
      {true, {{0x10, 0x00}, {0x20, 0x00}}, {{0x10, 0x00, 0x00, 0x00}}},
      {false, {{0x00, 0x05}, {0x00, 0x03}}, {{0x00, 0x05, 0x00, 0x00}}},
      {true, {{0x00, 0x05}, {0x00, 0x03}}, {{0x00, 0x03, 0x00, 0x00}}},
      // A reduction reading above the rest value is still the first of its round.
      {true, {{0x7F, 0x7F}}, {{0x7F, 0x7F, 0x00, 0x00}}},
      {false, {}, {}},
      {true, {}, {}},
  };
  for (const Case& c : cases) {
    // The element is used directly, without the proxy or its slots, so the merge is seen apart
    // from subscriptions and placement.
    CMeterObserverElement e(c.reduction, false);
    TMeterWidget w(*api, 0, 0, 0);
    e.connectObserver(&w);
    // A new element is dirty at rest.
    const TRecord rest = c.reduction ? TRecord{0x3F, 0x7F, 0, 0} : TRecord{0, 0, 0, 0};
    // This delivery also uses up the new element's dirty state. Without it the cases with no
    // readings would deliver the rest value instead of nothing.
    EXPECT_EQ(delivered(e, w), std::vector<TRecord>{rest});
    for (const auto& r : c.readings) e.updateParam(r.data());
    EXPECT_EQ(delivered(e, w), c.result) << "reduction " << c.reduction;
    // Nothing new, nothing delivered; then the next reading counts whatever its value, a level
    // fallen to rest too.
    EXPECT_TRUE(delivered(e, w).empty());
    // For a level, {0x00, 0x00} is both the rest value and lower than the readings before, so it
    // arrives only if the new round starts afresh. For a reduction, {0x3F, 0x70} lies just below
    // rest and above its earlier readings, which tests the same in the other direction.
    const std::array<UINT8, 2> next =
        c.reduction ? std::array<UINT8, 2>{0x3F, 0x70} : std::array<UINT8, 2>{0x00, 0x00};
    e.updateParam(next.data());
    EXPECT_EQ(delivered(e, w), (std::vector<TRecord>{{next[0], next[1], 0, 0}}));
  }
}

TEST_F(MetersTest, PeakHoldKeepsTheHighestReadingAcrossRefreshesUntilItIsTurnedOff) {
  CMeterObserverElement e(false, false);
  TMeterWidget w(*api, 0, 0, 0);
  e.connectObserver(&w);
  // Peak hold is set before the first delivery, which is thrown away so that the rest record of
  // the new element does not mix with the readings below.
  e.peakHoldChange(1);
  (void)delivered(e, w);
  const UINT8 r0A[] = {0x0A, 0x00}, r02[] = {0x02, 0x00}, r03[] = {0x03, 0x00};
  e.updateParam(r0A);
  e.updateParam(r02);
  // The first two bytes of a record are the level of the round, the last two the held peak. Here
  // both come from 0x0A, since 0x02 is lower.
  EXPECT_EQ(delivered(e, w), (std::vector<TRecord>{{0x0A, 0x00, 0x0A, 0x00}}));
  EXPECT_TRUE(delivered(e, w).empty());  // the widget keeps its picture
  e.updateParam(r03);
  // The two halves part: the level starts over with the new round and shows 0x03, while the peak
  // keeps 0x0A from the round before.
  EXPECT_EQ(delivered(e, w), (std::vector<TRecord>{{0x03, 0x00, 0x0A, 0x00}}));
  // Turning peak hold off puts level and peak at rest and makes the element dirty, so a record is
  // delivered without any new reading.
  e.peakHoldChange(0);
  EXPECT_EQ(delivered(e, w), (std::vector<TRecord>{{0x00, 0x00, 0x00, 0x00}}));
  // Without peak hold the peak stays at rest; a reduction never holds one.
  e.updateParam(r0A);
  EXPECT_EQ(delivered(e, w), (std::vector<TRecord>{{0x0A, 0x00, 0x00, 0x00}}));
  CMeterObserverElement gr(true, false);
  gr.peakHoldChange(1);
  gr.updateParam(r02);
  // record() looks at the element's value without a refresh. The peak bytes stay 0 although peak
  // hold was turned on for this reduction.
  EXPECT_EQ(gr.record(), (TRecord{0x02, 0x00, 0x00, 0x00}));
}

TEST_F(MetersTest, MeterDataReachTheWidgetsOfTheirSlotsAtTheRefresh) {
  TMeterWidget ch16(*api, mem::kMeterInputRaw, 0, 16);
  TMeterWidget ch31(*api, mem::kMeterInputRaw, 0, 31);
  TMeterWidget ch0(*api, mem::kMeterInputRaw, 0, 0);
  TMeterWidget unit3gr(*api, mem::kMeterEffectRaw, mem::kMeterGR1, 2);
  for (TMeterWidget* w : {&ch16, &ch31, &ch0, &unit3gr}) w->subscribe();
  // New elements deliver their rest value at the first refresh. It is taken and cleared here, so
  // the exact lists below hold only what was fed.
  refresh();
  for (TMeterWidget* w : {&ch16, &ch31, &ch0, &unit3gr}) w->records.clear();

  std::vector<uint8_t> readings;
  // Each reading carries its channel number as its value, so a reading placed in the wrong slot
  // shows up as the wrong number.
  for (int c = 16; c < 32; ++c) readings.insert(readings.end(), {uint8_t(c), 0x00});
  feed(meterData(0, 0, 16, readings));
  // Four readings of effect point 16, one for each unit. The widget on channel 2 must get the
  // third pair, {0x30, 0x03}.
  feed(meterData(6, 16, 0, {0x30, 0x01, 0x30, 0x02, 0x30, 0x03, 0x30, 0x04}));
  refresh();
  EXPECT_EQ(ch16.records, (std::vector<TRecord>{{16, 0, 0, 0}}));
  EXPECT_EQ(ch31.records, (std::vector<TRecord>{{31, 0, 0, 0}}));
  EXPECT_TRUE(ch0.records.empty());
  EXPECT_EQ(unit3gr.records, (std::vector<TRecord>{{0x30, 0x03, 0, 0}}));

  // Outside bytes are bounded by their length: a cut message places what it holds.
  const memapi::SysexMessage whole = meterData(0, 0, 16, readings);
  // Header plus two bytes is exactly one reading. Channel 16 gets a second record from it, while
  // channel 31, whose reading was cut off, keeps its single one.
  api->meterData(whole.data(), memapi::kMeterDataHeader + 2);
  // Five bytes are shorter than the header, so no reading may be placed, although the buffer
  // itself goes on.
  api->meterData(whole.data(), 5);
  const std::vector<uint8_t> five(whole.begin(), whole.begin() + 5);  // nothing after it
  api->meterData(five.data(), five.size());
  api->meterData(nullptr, 40);
  refresh();
  EXPECT_EQ(ch16.records.size(), 2u);
  EXPECT_EQ(ch16.records.back(), (TRecord{16, 0, 0, 0}));
  EXPECT_EQ(ch31.records.size(), 1u);

  // A data message of another kind (a time code's type byte) places nothing.
  memapi::SysexMessage other = whole;
  // The length and readings are still those of a valid message, so only the type byte can be the
  // reason that nothing is placed.
  other[5] = memapi::kTypeTimeCode;
  api->meterData(other.data(), other.size());
  refresh();
  EXPECT_EQ(ch31.records.size(), 1u);
}

TEST_F(MetersTest, HaltedTwiceAndResumedOnceTheMetersStaySilent) {
  TMeterWidget a(*api, mem::kMeterInputRaw, 0, 3), b(*api, mem::kMeterStereoRaw, 0, 0);
  a.subscribe();
  b.subscribe();
  hubtest::runPosted();
  refresh();
  transport->clear();
  a.records.clear();

  // Halts are counted. After two halts and one resume the count is still 1, so the meters stay
  // silent until the second resume below.
  proxy->halt();
  proxy->halt();
  EXPECT_EQ(sent(), std::vector<QByteArray>{kStop});  // only the first halt stops the console
  proxy->resume();
  EXPECT_FALSE(proxy->active());
  proxy->postMeterRequest();  // the renewal while halted
  // The fourth pair is channel 3, the one widget a shows, so its reading is dropped because of the
  // halt and not because it is for another channel.
  feed(meterData(0, 0, 0, {0, 0, 0, 0, 0, 0, 0x20, 0x00}));
  refresh();
  EXPECT_EQ(sent(), std::vector<QByteArray>{kStop});
  EXPECT_TRUE(a.records.empty());

  // The count reaches 0, and each group in use is requested again at once, without running posted
  // events first.
  proxy->resume();
  EXPECT_TRUE(proxy->active());
  EXPECT_EQ(sent(), (std::vector<QByteArray>{kStop, request({0x00, 0x00, 0x00, 0x00, 0x10}),
                                             request({0x04, 0x00, 0x00, 0x00, 0x02})}));
  // A resume without its halt changes nothing.
  proxy->resume();
  // The count stops at 0. If it went to -1, the next halt would bring it only to 0 and the meters
  // would go on running.
  EXPECT_EQ(proxy->haltCount(), 0);
  EXPECT_TRUE(proxy->active());
  {
    // THalt halts when it is created and resumes at the end of its scope, so the pair cannot be
    // left unbalanced by an early return.
    TMeterObserverProxy::THalt saving(proxy);
    EXPECT_FALSE(proxy->active());
  }
  EXPECT_TRUE(proxy->active());
}

TEST_F(MetersTest, TheMeterSwitchStopsAndRestsTheMetersAndRequestsThemAgain) {
  TMeterWidget level(*api, mem::kMeterInputRaw, 0, 1);
  TMeterWidget gr(*api, mem::kMeterInputRaw, mem::kMeterCompGR, 1);
  level.subscribe();
  gr.subscribe();
  hubtest::runPosted();
  // Channel 1 is the second pair in both messages. The level and the compressor reduction differ
  // in their meter point, 0 and 3, and so have separate groups and separate requests.
  feed(meterData(0, 0, 0, {0x00, 0x00, 0x25, 0x00}));
  feed(meterData(0, 3, 0, {0x00, 0x00, 0x11, 0x00}));
  refresh();
  EXPECT_EQ(level.records.back(), (TRecord{0x25, 0x00, 0, 0}));
  EXPECT_EQ(gr.records.back(), (TRecord{0x11, 0x00, 0, 0}));
  transport->clear();

  EXPECT_TRUE(api->isMeterOn());
  api->setMeterOn(false);
  EXPECT_FALSE(api->isMeterOn());
  EXPECT_EQ(sent(), std::vector<QByteArray>{kStop});
  // Switching off has put the elements at rest, but the widgets learn of it at the next refresh.
  // Rest is 0 for a level and 0x3F 0x7F for a reduction.
  refresh();
  EXPECT_EQ(level.records.back(), (TRecord{0x00, 0x00, 0, 0}));
  EXPECT_EQ(gr.records.back(), (TRecord{0x3F, 0x7F, 0, 0}));
  // Switching off what is already off sends no second stop.
  api->setMeterOn(false);
  EXPECT_EQ(sent().size(), 1u);

  api->setMeterOn(true);
  EXPECT_EQ(sent(), (std::vector<QByteArray>{kStop, request({0x00, 0x00, 0x00, 0x00, 0x10}),
                                             request({0x00, 0x03, 0x00, 0x00, 0x10})}));
  // Switched off while halted: already silent, nothing more is sent; on again, still halted.
  transport->clear();
  proxy->halt();
  api->setMeterOn(false);
  api->setMeterOn(true);
  EXPECT_EQ(sent(), std::vector<QByteArray>{kStop});
  // Three messages in all: the stop of the halt, then one request for each of the two groups. The
  // halt and the switch each hold the meters back, and requests go out once neither does.
  proxy->resume();
  EXPECT_EQ(sent().size(), 3u);
}

TEST_F(MetersTest, SavingAndOpeningADocumentHaltTheMetersAndANewDocumentRestsThem) {
  TMeterWidget w(*api, mem::kMeterInputRaw, 0, 2);
  w.subscribe();
  hubtest::runPosted();
  const QByteArray group = request({0x00, 0x00, 0x00, 0x00, 0x10});
  QByteArray document;
  // Both modes must halt and resume exactly once. The save with mode -1 comes last, so its bytes
  // are what the load below reads with -1.
  for (int mode : {0, -1}) {
    transport->clear();
    {
      QBuffer buffer(&document);
      buffer.open(QIODevice::WriteOnly);
      QDataStream s(&buffer);
      memapi::pinDocumentStream(s);
      ASSERT_EQ(api->saveViaStream(s, mode), memapi::kResultOk);
    }
    EXPECT_EQ(sent(), (std::vector<QByteArray>{kStop, group})) << "mode " << mode;
    EXPECT_TRUE(proxy->active());
  }
  transport->clear();
  {
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    QDataStream s(&buffer);
    // The stream is set up by the same call as for writing, before anything is read, because a
    // QDataStream has to be read with the settings it was written with.
    memapi::pinDocumentStream(s);
    ASSERT_EQ(api->loadViaStream(s, -1), memapi::kResultOk);
  }
  EXPECT_EQ(sent(), (std::vector<QByteArray>{kStop, group}));

  feed(meterData(0, 0, 0, {0, 0, 0, 0, 0x40, 0x00}));
  refresh();
  EXPECT_EQ(w.records.back(), (TRecord{0x40, 0x00, 0, 0}));
  // No reading is fed between here and the refresh, so the zero record comes from the erase alone.
  api->eraseCurrentDocument();
  refresh();
  EXPECT_EQ(w.records.back(), (TRecord{0, 0, 0, 0}));
}

TEST_F(MetersTest, AMemoryAPIWithoutAMeterProxyHasItsMetersOff) {
  // From here the test goes through api alone, since the fixture's proxy cannot be relied on after
  // the reset. Subscribing, feeding and switching must each cope with the missing proxy.
  api->m_meterProxy.reset();
  EXPECT_FALSE(api->isMeterOn());
  api->setMeterOn(true);
  EXPECT_FALSE(api->isMeterOn());
  TMeterWidget w(*api, mem::kMeterInputRaw, 0, 1);
  w.subscribe();
  feed(meterData(0, 0, 0, {0x00, 0x00}));
  hubtest::runPosted();
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(api->findObserver(memapi::kMeterObserverKey), nullptr);
}

TEST_F(MetersTest, GoingOfflinePutsEveryMeterAtRest) {
  TMeterWidget level(*api, mem::kMeterBusRaw, 0, 2);
  TMeterWidget gr(*api, mem::kMeterBusRaw, mem::kMeterCompGR, 2);
  level.subscribe();
  gr.subscribe();
  // With peak hold on, the level has a held peak as well, so the test can show that going offline
  // clears it too. The reduction's peak bytes stay 0.
  Q_EMIT proxy->peakHoldChanged(1);
  feed(meterData(1, 0, 0, {0, 0, 0, 0, 0x31, 0x00}));
  feed(meterData(1, 3, 0, {0, 0, 0, 0, 0x12, 0x00}));
  refresh();
  EXPECT_EQ(level.records.back(), (TRecord{0x31, 0x00, 0x31, 0x00}));
  EXPECT_EQ(gr.records.back(), (TRecord{0x12, 0x00, 0, 0}));
  level.records.clear();
  gr.records.clear();
  Q_EMIT api->onlineStateChanged(false);
  refresh();
  EXPECT_EQ(level.records, (std::vector<TRecord>{{0, 0, 0, 0}}));
  EXPECT_EQ(gr.records, (std::vector<TRecord>{{0x3F, 0x7F, 0, 0}}));
}

TEST_F(MetersTest, TheLastWidgetLeavingEndsTheMetersWithoutAStop) {
  TMeterWidget a(*api, mem::kMeterAUXRaw, 0, 0), b(*api, mem::kMeterAUXRaw, 0, 1);
  a.subscribe();
  b.subscribe();
  hubtest::runPosted();
  transport->clear();
  // An end without a subscription changes no count.
  TMeterWidget stranger(*api, mem::kMeterBusRaw, 0, 0);
  // This widget has not subscribed, so counting its end would take the users from 2 to 1 and end
  // the meters while b still needs them.
  api->reqMeterData(false, &stranger, mem::kMeterBusRaw, 0, 0);
  EXPECT_EQ(proxy->users(), 2);

  a.unsubscribe();
  EXPECT_EQ(api->findObserver(memapi::kMeterObserverKey), proxy);
  b.unsubscribe();
  EXPECT_EQ(api->findObserver(memapi::kMeterObserverKey), nullptr);
  EXPECT_EQ(proxy->users(), 0);
  EXPECT_TRUE(proxy->groups().isEmpty());
  // The spy counts the refresh signal itself: with the proxy no longer registered, neither a
  // refresh nor a posted renewal may do anything.
  QSignalSpy refreshes(proxy, &TMeterObserverProxy::meterUpdate);
  refresh();
  proxy->postMeterRequest();
  hubtest::runPosted();
  EXPECT_EQ(refreshes.count(), 0);
  // The transport was cleared before the widgets left, so this also shows that leaving sent no
  // stop.
  EXPECT_TRUE(sent().empty());

  // The first widget again: registered and requested anew.
  a.subscribe();
  hubtest::runPosted();
  EXPECT_EQ(api->findObserver(memapi::kMeterObserverKey), proxy);
  EXPECT_EQ(sent(), std::vector<QByteArray>{request({0x02, 0x00, 0x00, 0x00, 0x08})});
}

// Here the event loop and the timers do the work, with no direct refresh() or runPosted(). Waits
// are by condition where something must happen and by fixed time where nothing may.
TEST_F(MetersTest, TheRefreshAndTheRenewalRunOnTheirTimersWhileMetersAreInUse) {
  TMemAPIBasic::TDurations quick = saved;
  quick.meterRefresh = 5;
  quick.meterRenewal = 30;
  TMemAPIBasic::setDurations(quick);
  TMeterWidget w(*api, mem::kMeterStereoRaw, 0, 0);
  w.subscribe();
  const auto readingsArrive = [&] {
    // Each poll feeds a new reading, because an element without one delivers nothing and the
    // record count would not reach 5.
    feed(meterData(4, 0, 0, {0x10, uint8_t(w.records.size() & 0x7F)}));
    return w.records.size() >= 5;
  };
  EXPECT_TRUE(hubtest::runUntil(readingsArrive));
  // One request comes from the subscription, so a count of 3 needs at least two renewals.
  EXPECT_TRUE(hubtest::runUntil([&] { return transport->count() >= 3; }));
  for (const QByteArray& m : sent()) EXPECT_EQ(m, request({0x04, 0x00, 0x00, 0x00, 0x02}));
  // Once nobody uses meters, both timers end.
  w.unsubscribe();
  QSignalSpy refreshes(proxy, &TMeterObserverProxy::meterUpdate);
  hubtest::runUntil([] { return false; }, 100);
  // One refresh already under way is allowed. A timer still running every 5 ms would give far more
  // than one in 100 ms.
  EXPECT_LE(refreshes.count(), 1);
  // Counted after the first wait, so a late request does no harm. The second wait is longer than
  // three renewal periods of 30 ms, so a renewal timer still running would show.
  const size_t requests = transport->count();
  hubtest::runUntil([] { return false; }, 100);
  EXPECT_EQ(transport->count(), requests);
}

TEST_F(MetersTest, ElementsFollowThePeakHoldAndMeteringPointSettings) {
  TMemAPIBasic::TDurations quick = saved;
  quick.meterPointDelay = 5;
  TMemAPIBasic::setDurations(quick);
  TMeterWidget input(*api, mem::kMeterInputRaw, 0, 0);
  TMeterWidget bus(*api, mem::kMeterBusRaw, 0, 0);
  TMeterWidget gate(*api, mem::kMeterInputRaw, mem::kMeterGateGR, 0);
  for (TMeterWidget* w : {&input, &bus, &gate}) w->subscribe();
  // The slots follow the row tested above: input point 0 channel 0 is 0, bus point 0 channel 0 is
  // 240, and the gate reduction is 5 * 40 + 0 = 200.
  CMeterObserverElement* inputElement = proxy->element(0);
  CMeterObserverElement* busElement = proxy->element(240);
  CMeterObserverElement* gateElement = proxy->element(200);
  ASSERT_TRUE(inputElement && busElement && gateElement);
  refresh();

  // Peak hold from the setup parameter, through its notifier, to every element.
  ASSERT_EQ(api->setIndParam(mem::kSetupMeterSetup, mem::kMeterSetupPeakHold, 0, 1,
                             api->dirtyAllFlags(), kPostNone),
            0);
  EXPECT_TRUE(hubtest::runUntil([&] {
    return inputElement->peakHold() == 1 && busElement->peakHold() == 1 &&
           gateElement->peakHold() == 1;
  }));

  // A new input metering point rests the input level meters only, after the delay.
  feed(meterData(0, 0, 0, {0x20, 0x00}));
  feed(meterData(1, 0, 0, {0x21, 0x00}));
  feed(meterData(0, 5, 0, {0x22, 0x00}));
  refresh();
  for (TMeterWidget* w : {&input, &bus, &gate}) w->records.clear();
  const long point = api->getIndParam(mem::kSetupMeterSetup, mem::kMeterSetupInpPoint, 0, 0);
  // point == 0 turns 0 into 1 and anything else into 0, so the setting really changes whatever its
  // starting value.
  ASSERT_EQ(api->setIndParam(mem::kSetupMeterSetup, mem::kMeterSetupInpPoint, 0, point == 0,
                             api->dirtyAllFlags(), kPostNone),
            0);
  EXPECT_TRUE(hubtest::runUntil([&] { return inputElement->meterPoint() != int(point); }));
  refresh();
  EXPECT_EQ(input.records, (std::vector<TRecord>{{0, 0, 0, 0}}));
  EXPECT_TRUE(bus.records.empty());
  EXPECT_TRUE(gate.records.empty());
  // A widget that starts using an element gets it with the current peak hold.
  TMeterWidget late(*api, mem::kMeterAUXRaw, 1, 5);
  late.subscribe();
  EXPECT_EQ(proxy->element(TMeterObserverProxy::slotOf(mem::kMeterAUXRaw, 1, 5))->peakHold(), 1);
  // So does a widget joining an element that was told otherwise: the setup's value counts.
  Q_EMIT proxy->peakHoldChanged(0);
  // The signal was emitted without touching the setup parameter, so the elements now hold 0 while
  // the setup still says 1. The next subscription can then show which of the two counts.
  ASSERT_EQ(inputElement->peakHold(), 0);
  TMeterWidget second(*api, mem::kMeterInputRaw, 0, 0);
  second.subscribe();
  EXPECT_EQ(inputElement->peakHold(), 1);
  EXPECT_EQ(busElement->peakHold(), 0) << "only the joined element";
  // A new input meter starts at the input metering point, not the output's.
  const long inPoint = api->getIndParam(mem::kSetupMeterSetup, mem::kMeterSetupInpPoint, 0, 0);
  // If both metering points were equal, the check below could not tell which of them the new
  // element took.
  ASSERT_NE(inPoint, api->getIndParam(mem::kSetupMeterSetup, mem::kMeterSetupOutPoint, 0, 0));
  TMeterWidget newInput(*api, mem::kMeterInputRaw, 0, 7);
  newInput.subscribe();
  EXPECT_EQ(proxy->element(TMeterObserverProxy::slotOf(mem::kMeterInputRaw, 0, 7))->meterPoint(),
            int(inPoint));

  // A new output metering point moves the output level meters, not the input's.
  const long outPoint = api->getIndParam(mem::kSetupMeterSetup, mem::kMeterSetupOutPoint, 0, 0);
  const int inputPointNow = inputElement->meterPoint();
  ASSERT_EQ(api->setIndParam(mem::kSetupMeterSetup, mem::kMeterSetupOutPoint, 0, outPoint == 0,
                             api->dirtyAllFlags(), kPostNone),
            0);
  EXPECT_TRUE(hubtest::runUntil([&] { return busElement->meterPoint() == int(outPoint == 0); }));
  EXPECT_EQ(inputElement->meterPoint(), inputPointNow);

  // Within the delay after a step of the setting the meters stay at their point.
  quick.meterPointDelay = 60000;
  // One minute is far longer than the test waits, so a change of the metering point cannot take
  // effect before the check.
  TMemAPIBasic::setDurations(quick);
  const int now = inputElement->meterPoint();
  ASSERT_EQ(api->setIndParam(mem::kSetupMeterSetup, mem::kMeterSetupInpPoint, 0, point,
                             api->dirtyAllFlags(), kPostNone),
            0);
  // Runs the event loop for 50 ms, so that the notification of the new setting gets through and
  // only the delay holds the element back.
  hubtest::runUntil([] { return false; }, 50);
  EXPECT_EQ(inputElement->meterPoint(), now);
}

TEST_F(MetersTest, MeterTablesHoldTheConsolesThresholds) {
  struct Case {
    int kind, count;
    std::vector<quint16> first, last;  // the given entries at each end, the ending -1 included
  };
  const Case cases[] = {
      {1, 99, {132, 149, 167, 187, 210}, {3946, 3990, 4040, 4095, 8191, 0xFFFF}},
      {2, 99, {132, 149, 167, 187, 210}, {3275, 3331, 3371, 3414, 3457, 3500,  3543, 3586,
                                          3627, 3670, 3713, 3756, 3799, 3842,  3883, 3926,
                                          3969, 4012, 4055, 4095, 8191, 0xFFFF}},
      {11,
       13,
       {3331, 3586, 3756, 3799, 3842, 3883, 3926, 3969, 4012, 4055, 4095},
       {0xFFFF, 0xFFFF}},
      {12, 13, {2052, 2563, 2819, 3074, 3329, 3436, 3585, 3691, 3840, 3946, 4095, 8191}, {0xFFFF}},
      {32, 33, {1031, 1542, 1695, 1865, 2052}, {3946, 3990, 4040, 4095, 8191, 0xFFFF}},
      {1100, 41, {2595, 2765, 2893}, {4050, 4072, 4095, 0xFFFF}},
      {1101, 52, {2339, 2510, 2638}, {4083, 4095, 8191, 0xFFFF}},
      {1110,
       20,
       {1797, 1905, 2052, 2160, 2308, 2415, 2563, 2670, 2818, 2925, 3074, 3180, 3329, 3435, 3585,
        3690, 3840, 3946, 4095},
       {0xFFFF}},
      {1120,
       18,
       {2715, 2818, 2885, 2970, 3074, 3141, 3225, 3329, 3396, 3480, 3585, 3651, 3735, 3840, 3906,
        3990, 4095},
       {0xFFFF}},
      {1121, 60, {959, 1026, 1070, 1548}, {4061, 4077, 4095, 8191, 0xFFFF}},
      {1130, 12, {2818, 2925, 3074, 3180, 3329, 3435, 3585, 3690, 3840, 3946, 4095}, {0xFFFF}},
      {1140, 51, {2001, 2052, 2084}, {3946, 3990, 4040, 4095, 0xFFFF}},
  };
  for (const Case& c : cases) {
    int last = -1;
    // The table comes back as a pointer, and last receives the index of its final entry, not the
    // count; 99 entries give 98.
    const quint16* t = api->meterTable(c.kind, last);
    ASSERT_NE(t, nullptr) << "kind " << c.kind;
    ASSERT_EQ(last, c.count - 1) << "kind " << c.kind;
    const std::vector<quint16> values(t, t + c.count);
    EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), values.begin())) << "kind " << c.kind;
    // Both ranges are walked from the back, so the listed values line up with the end of the table
    // whatever its length.
    EXPECT_TRUE(std::equal(c.last.rbegin(), c.last.rend(), values.rbegin())) << "kind " << c.kind;
    // Rising thresholds, one -1 at the end (two for kind 11: its last segment never lights).
    const int ends = c.kind == 11 ? 2 : 1;
    // The loop stops before the ending entries. For kind 11 with 13 entries, it compares up to
    // entry 10, the 4095, and leaves entries 11 and 12, both 0xFFFF, out.
    for (int i = 1; i < c.count - ends; ++i)
      EXPECT_LT(values[size_t(i - 1)], values[size_t(i)]) << "kind " << c.kind << " entry " << i;
    // The entry before the endings must be a real threshold, which fixes how many endings there
    // are.
    EXPECT_NE(values[size_t(c.count - ends - 1)], 0xFFFF) << "kind " << c.kind;
  }
  // The two level tables are the same up to 3275, the 78th entry.
  int last1 = 0, last2 = 0;
  const quint16* k1 = api->meterTable(1, last1);
  const quint16* k2 = api->meterTable(2, last2);
  EXPECT_TRUE(std::equal(k1, k1 + 78, k2));
  EXPECT_EQ(k1[77], 3275);
  // Between the given thresholds the steps are even, each threshold the whole step nearest the
  // straight line (entries 4 to 77 and 77 to 93 of kind 1).
  for (const auto& [from, to] : {std::pair{4, 77}, std::pair{77, 93}}) {
    for (int i = from; i <= to; ++i) {
      // Entries 4 and 77 of kind 1 are 210 and 3275, so a step is 3065 / 73, about 41.99, and
      // entry 5 must be 252. From 77 to 93 it is 671 / 16, about 41.94.
      const double line =
          k1[from] + double(k1[to] - k1[from]) * double(i - from) / double(to - from);
      EXPECT_LE(std::abs(double(k1[i]) - line), 0.5) << "entry " << i;
    }
  }
  // The starting 7 shows that an unknown kind sets last to 0 and does not leave the caller's value
  // standing.
  int last = 7;
  EXPECT_EQ(api->meterTable(3, last), nullptr);
  EXPECT_EQ(last, 0);
}

}  // namespace
