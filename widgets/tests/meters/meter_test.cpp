// The segment meter: its scales, the segments and the peak a reading lights in level and in
// reduction mode, vertical and horizontal, the exchange of its two pictures, redrawing only when
// a segment index changes, and its subscription: the channel modes, the release on
// disconnection and destruction, the rest after connection and online changes, and readings
// delivered off the GUI thread.
#include "meter_fixture.h"

#include <widgets/meter.h>

#include <QPalette>

#include <thread>

namespace {

// These seven empty fixtures give each group of tests its own name in the results, while all
// inherit the suite set-up that makes the GUI server and the images ready before a meter is built.
class MeterScales : public metertest::GuiFixture {};
class MeterLevel : public metertest::GuiFixture {};
class MeterReduction : public metertest::GuiFixture {};
class MeterHorizontal : public metertest::GuiFixture {};
class MeterPictures : public metertest::GuiFixture {};
class MeterRedraw : public metertest::GuiFixture {};
class MeterRest : public metertest::GuiFixture {};

using metertest::kDark;
using metertest::kLit;
using metertest::litRuns;
using metertest::record;
using metertest::runPosted;
using metertest::solid;

// A vertical 120-pixel meter over a dark background.
std::unique_ptr<CMeter> verticalMeter(bool reduction = false) {
  // The picture is 120 pixels high and the 48 dB scales have 12 thresholds, so one segment is 10
  // rows; the run limits expected further down rest on that. The window colour is set to kDark so
  // that an unlit pixel can't equal kLit and be counted in a run.
  auto meter = std::make_unique<CMeter>();
  QPalette palette = meter->palette();
  palette.setColor(QPalette::Window, kDark);
  meter->setPalette(palette);
  meter->setReductionMode(reduction);
  meter->setMeterImage(solid(10, 120));
  return meter;
}

// Goes straight into process(), so no memory API or subscription is needed. record() splits each
// value into two 7-bit bytes, as 3074 = 24 * 128 + 2 becomes 0x18, 0x02; values above 16383 would
// lose their upper bits. The first 0 is the action, and other actions are not taken as readings.
void show(CMeter& meter, int level, int peak = 0) {
  const auto r = record(level, peak);
  meter.process(r.data(), 0, 0);
}

TEST_F(MeterScales, AreTheMemoryAPIsTablesOfTheirLength) {
  const std::vector<quint16> db48 = {2052, 2563, 2819, 3074, 3329, 3436,
                                     3585, 3691, 3840, 3946, 4095, 8191};
  // The last entry, 65535, is beyond the 16383 that two 7-bit bytes can carry, so a reading
  // reaches index 11 at most on this scale. Index 12 is left to the meter at rest.
  const std::vector<quint16> db48gr = {3331, 3586, 3756, 3799, 3842, 3883,
                                       3926, 3969, 4012, 4055, 4095, 65535};
  EXPECT_EQ(std::vector<quint16>(CMeter::s_db48.values, CMeter::s_db48.values + 12), db48);
  EXPECT_EQ(std::vector<quint16>(CMeter::s_db48gr.values, CMeter::s_db48gr.values + 12), db48gr);
  EXPECT_EQ(CMeter::s_db48.count, 12);
  EXPECT_EQ(CMeter::s_db48gr.count, 12);
  // Asserted, not just expected, because the lines below read entries up to 31 and sort-check all
  // 32.
  ASSERT_EQ(CMeter::s_db72.count, 32);
  EXPECT_EQ(CMeter::s_db72.values[0], 1031);
  // Entry 12 being 3074 means that 13 thresholds are at or below that reading, which gives the
  // index 13 used by the horizontal cases.
  EXPECT_EQ(CMeter::s_db72.values[12], 3074);
  EXPECT_EQ(CMeter::s_db72.values[31], 8191);
  EXPECT_TRUE(std::is_sorted(CMeter::s_db72.values, CMeter::s_db72.values + 32));
}

// Reduction mode outweighs the 32-point mode, and a picture wider than high takes the 32-segment
// scale by itself unless reduction mode is on.
TEST_F(MeterScales, FollowTheModesAndTheOrientation) {
  struct Case {
    QSize image;
    bool reduction, points32;
    const CMeter::TScale* scale;
    int maximum;
  };
  const Case cases[] = {
      {{10, 120}, false, false, &CMeter::s_db48, 12},
      {{10, 120}, false, true, &CMeter::s_db72, 32},
      {{10, 120}, true, true, &CMeter::s_db48gr, 12},
      {{160, 8}, false, false, &CMeter::s_db72, 32},  // horizontal: 32 segments regardless
      {{160, 8}, true, false, &CMeter::s_db48gr, 12},
  };
  for (const Case& c : cases) {
    CMeter meter;
    meter.setReductionMode(c.reduction);
    meter.setPoints32Mode(c.points32);
    meter.setMeterImage(solid(c.image.width(), c.image.height()));
    // Compares addresses, so the meter must use the shared table itself; a copy with equal values
    // would fail.
    EXPECT_EQ(&meter.scale(), c.scale) << c.image.width() << c.reduction << c.points32;
    EXPECT_EQ(meter.maxValue(), c.maximum);
    EXPECT_EQ(meter.size(), c.image) << "fixed to its picture";
  }
}

// The index of a reading is the number of thresholds at or below it. 3074 reaches 2052, 2563, 2819
// and 3074, so the index is 4 and the lowest 4 * 10 rows light, 80 to 119. A peak lights a single
// segment: 4095 has index 11, whose top row is 120 - 110 = 10, hence 10-19. A peak inside the lit
// part merges with it into one run.
TEST_F(MeterLevel, AVerticalMeterLightsFromTheBottomWithThePeakAbove) {
  struct Case {
    int level, peak;
    const char* lit;
  };
  const Case cases[] = {
      {3074, 0, "80-119"},           // index 4
      {3074, 4095, "10-19,80-119"},  // peak index 11
      {2051, 0, ""},                 // below the first threshold
      {2052, 0, "110-119"},
      {8191, 0, "0-119"},
      {12000, 8191, "0-119"},  // the peak within the lit segments adds nothing
      {3840, 3074, "30-119"},  // a peak below the level shows as a lit segment
  };
  for (const Case& c : cases) {
    // A new meter for each case, so that no level or peak of the case before can carry over.
    auto meter = verticalMeter();
    show(*meter, c.level, c.peak);
    EXPECT_EQ(litRuns(meter->face(), true, 5), QString::fromLatin1(c.lit))
        << c.level << " peak " << c.peak;
  }
}

TEST_F(MeterLevel, TheBackgroundIsThePalettesWhereNothingIsLit) {
  auto meter = verticalMeter();
  show(*meter, 3074);
  // Row 40 lies above the run 80-119 that a reading of 3074 lights, so it has to show the window
  // colour.
  EXPECT_EQ(meter->face().toImage().pixelColor(5, 40), kDark);
}

// The lit part runs from row 11 down to row 120 - index * 10. Reading 4054 reaches nine
// thresholds, the next being 4055, so it ends at row 30; reading 0 reaches none and lights down to
// 119. At index 11 the end, row 10, comes before the start, so nothing lights.
TEST_F(MeterReduction, LightsFromTheTopTheLowerTheReadingAndIgnoresThePeak) {
  struct Case {
    int level, peak;
    const char* lit;
  };
  const Case cases[] = {
      {0x1F * 128 + 0x7F, 0, ""},          // 4095, index 11: y 11 to 10
      {0x1F * 128 + 0x56, 0, "11-30"},     // 4054, index 9
      {0x1F * 128 + 0x56, 4095, "11-30"},  // the peak bytes are not read
      {0, 0, "11-119"},                    // deepest reduction
      {8191, 0, ""},                       // the console's rest
  };
  for (const Case& c : cases) {
    auto meter = verticalMeter(true);
    show(*meter, c.level, c.peak);
    EXPECT_EQ(litRuns(meter->face(), true, 5), QString::fromLatin1(c.lit)) << c.level;
  }
  // This meter has had no reading. Its value is the scale's maximum and not 0, because 0 would be
  // the deepest reduction and light the whole column.
  auto meter = verticalMeter(true);
  EXPECT_EQ(meter->value(), 12) << "at rest";
  EXPECT_EQ(litRuns(meter->face(), true, 5), QString());
}

// In level mode 160 pixels over 32 segments give 5 each, so index 13 lights 0 to 64, and the peak
// 4095, at index 31, lights 150 to 154. In reduction mode the lit part is (12 - index) * 160 / 12
// pixels wide at the right end, in whole numbers: index 11 gives 13 pixels, 147 to 159. Unlike the
// vertical meter, this one still shows a segment at index 11.
TEST_F(MeterHorizontal, LevelFromTheLeftReductionFromTheRight) {
  struct Case {
    bool reduction;
    int level, peak;
    const char* lit;
  };
  const Case cases[] = {
      {false, 3074, 0, "0-64"},  // s_db72 index 13 of 32, 5 pixels a segment
      {false, 3074, 4095, "0-64,150-154"},
      {false, 1030, 0, ""},
      {false, 8191, 0, "0-159"},
      {true, 4054, 0, "120-159"},  // index 9 of 12: position 3 x 160 / 12 = 40
      {true, 4095, 0, "147-159"},  // index 11: the segment at the right end
  };
  for (const Case& c : cases) {
    CMeter meter;
    meter.setReductionMode(c.reduction);
    meter.setMeterImage(solid(160, 8));
    show(meter, c.level, c.peak);
    // Reads along row 3, which lies within the 8-pixel height.
    EXPECT_EQ(litRuns(meter.face(), false, 3), QString::fromLatin1(c.lit))
        << c.reduction << " " << c.level;
  }
}

// Switching modes exchanges which picture is drawn, so the result must not depend on whether the
// mode or the pictures came first. Both orders run the same steps, and the two colours tell which
// picture the lit run was taken from.
TEST_F(MeterPictures, TheReductionPictureIsInFrontInReductionModeWhateverTheOrder) {
  const QColor levelColour(0, 200, 0), reductionColour(200, 200, 0);
  struct Case {
    bool modeFirst;  // the mode set before the pictures
  };
  for (const Case c : {Case{true}, Case{false}}) {
    CMeter meter;
    if (c.modeFirst) meter.setReductionMode(true);
    meter.setMeterImage(solid(10, 120, levelColour));
    meter.setReductionImage(solid(10, 120, reductionColour));
    if (!c.modeFirst) meter.setReductionMode(true);
    show(meter, 0);
    EXPECT_EQ(litRuns(meter.face(), true, 5, reductionColour), QStringLiteral("11-119"))
        << c.modeFirst;
    // Leaving reduction mode must bring the level picture back to the front; 8191 reaches all 12
    // thresholds and lights the full height with it.
    meter.setReductionMode(false);
    show(meter, 8191);
    EXPECT_EQ(litRuns(meter.face(), true, 5, levelColour), QStringLiteral("0-119")) << c.modeFirst;
    // The getter is asked after the pictures have changed places, and must still return the one
    // given as the meter picture, whichever is in front.
    EXPECT_EQ(meter.meterImage().toImage().pixelColor(0, 0), levelColour) << "kept by role";
  }
  CMeter alone;
  alone.setReductionMode(true);
  alone.setMeterImage(solid(10, 120));
  show(alone, 0);
  EXPECT_EQ(litRuns(alone.face(), true, 5), QStringLiteral("11-119"))
      << "without a reduction picture the meter picture serves";
}

TEST_F(MeterRedraw, OnlyWhenTheLevelOrThePeakChangesItsSegment) {
  auto meter = verticalMeter();
  show(*meter, 3074);
  // Counts are compared with this one, as building the meter and setting its picture may have
  // drawn already.
  const int once = meter->renderCount();
  // 3074 up to 3328 all have index 4, since the next threshold is 3329, so neither reading may
  // cost a redraw.
  show(*meter, 3100);  // the same segment
  show(*meter, 3328);
  EXPECT_EQ(meter->renderCount(), once);
  // Peak 3500 lies between 3436 and 3585 and so has index 6, while 3328 keeps the level at 4. The
  // change of the peak alone must cause exactly one redraw.
  show(*meter, 3328, 3500);  // the peak enters a new segment, the level stays
  EXPECT_EQ(meter->renderCount(), once + 1);
  EXPECT_EQ(meter->peakIndex(), 6);
  // One step higher, 3329 meets its threshold and the level index becomes 5; the peak stays at 6.
  show(*meter, 3329, 3500);
  EXPECT_EQ(meter->renderCount(), once + 2);
  // Only action 0 is a reading.
  const auto r = record(8191, 8191);
  // The record holds 8191 for level and peak, which would move the value to 12 if one of these
  // actions were taken as a reading.
  for (int action : {1, 2, 3, 4}) meter->process(r.data(), action, 0);
  EXPECT_EQ(meter->renderCount(), once + 2);
  EXPECT_EQ(meter->value(), 5);
}

// Since a meter redraws only on a changed index, a reset has to clear the remembered level and
// peak along with the picture. If the old peak index were kept, the same reading would look
// unchanged after the reset and its peak segment would stay dark.
TEST_F(MeterRest, ResetClearsLevelAndPeakSoThatTheSamePeakShowsAgain) {
  auto meter = verticalMeter();
  show(*meter, 3074, 4095);
  meter->resetMeter();
  EXPECT_EQ(litRuns(meter->face(), true, 5), QString());
  show(*meter, 3074, 4095);
  EXPECT_EQ(litRuns(meter->face(), true, 5), QStringLiteral("10-19,80-119"));
  // Going offline has the same effect as a reset, with the last reading still 3074 and 4095 before
  // it.
  meter->onlineChange(false);
  EXPECT_EQ(litRuns(meter->face(), true, 5), QString());
  auto reduction = verticalMeter(true);
  show(*reduction, 0);
  reduction->resetMeter();
  // In reduction mode rest is the scale's maximum, 12, not 0.
  EXPECT_EQ(reduction->value(), 12);
  EXPECT_EQ(litRuns(reduction->face(), true, 5), QString());
}

// ---- Bound to the memory API ------------------------------------------------------------------

class MeterBindingTest : public metertest::MeterFixture {
 protected:
  // Channels of the same block of 16 give the same key, so a count under this key covers the whole
  // block and not the one channel.
  static unsigned long inputKey(int channel) {
    return memapi::meterGroupKey(mem::kMeterInputRaw, mem::kMeterChannel, channel);
  }
  // Mode and address are set before the binding: a bound meter keeps its channel mode, and the
  // address is what the binding resolves. The meters are locals of the tests, so they release
  // their slots before TearDown destroys the memory API.
  std::unique_ptr<CMeter> boundMeter(int channel, CMeter::meterChMode mode = CMeter::anyCh) {
    auto meter = verticalMeter();
    meter->setChMode(mode);
    meter->setNamedAddress(QStringLiteral("FEkMeterInputRaw/kMeterChannel"));
    controltest::bindControls(*api, meter.get(), channel);
    return meter;
  }
};

// The even mode takes the even channel of a pair and the odd mode the odd one: 7 becomes 6, 6
// becomes 7, and a channel that already fits stays.
TEST_F(MeterBindingTest, TheChannelModesChooseTheChannelSubscribed) {
  struct Case {
    CMeter::meterChMode mode;
    int bound, subscribed;
  };
  const Case cases[] = {{CMeter::anyCh, 7, 7},
                        {CMeter::evenCh, 7, 6},
                        {CMeter::evenCh, 6, 6},
                        {CMeter::oddCh, 6, 7},
                        {CMeter::oddCh, 7, 7}};
  for (const Case& c : cases) {
    auto meter = boundMeter(c.bound, c.mode);
    EXPECT_TRUE(meter->isBound());
    EXPECT_EQ(meter->meterChannel(), c.subscribed) << c.mode << " on " << c.bound;
    // Channels 6 and 7 lie in the same block, so a count of 1 also shows that the meter of the
    // previous case has let go of its slot.
    EXPECT_EQ(groupUsers(inputKey(c.subscribed)), 1);
  }
  EXPECT_EQ(meterUsers(), 0) << "every meter released its slot when it went";
}

// Set while bound, the mode is ignored without an error; after disconnectMemAPI() the same call
// takes effect. On channel 7 the even mode would mean channel 6, while the subscription is on 7.
TEST_F(MeterBindingTest, TheChannelModeOfABoundMeterStays) {
  auto meter = boundMeter(7);
  meter->setChMode(CMeter::evenCh);
  EXPECT_EQ(meter->chMode(), CMeter::anyCh);
  meter->disconnectMemAPI();
  meter->setChMode(CMeter::evenCh);
  EXPECT_EQ(meter->chMode(), CMeter::evenCh);
}

TEST_F(MeterBindingTest, ReadingsReachTheMeterAndDisconnectionReleasesTheSlot) {
  auto meter = boundMeter(17);
  // Channels 16 to 19 of point 0: channel 17 reads 3074.
  feed(0, 0, 16, {0, 0, 0x18, 0x02, 0, 0, 0, 0});
  // Called directly, so the test need not wait for the 10 ms refresh timer.
  refresh();
  EXPECT_EQ(meter->value(), 4);
  EXPECT_EQ(litRuns(meter->face(), true, 5), QStringLiteral("80-119"));
  // Binding again (a new channel) ends the earlier subscription first.
  controltest::bindControls(*api, meter.get(), 18);
  EXPECT_EQ(groupUsers(inputKey(17)), 1) << "channels 16-31 share one group";
  // The group count can't tell channel 17 from 18, but the total can: 2 here would mean that the
  // first subscription was still alive.
  EXPECT_EQ(meterUsers(), 1);
  EXPECT_EQ(meter->value(), 0) << "at rest after the connection";
  meter->disconnectMemAPI();
  EXPECT_FALSE(meter->isBound());
  EXPECT_EQ(meterUsers(), 0);
  // The third byte pair is channel 18, the one last subscribed, and reads 3074. A subscription
  // still in place would raise the value to 4.
  feed(0, 0, 16, {0, 0, 0, 0, 0x18, 0x02, 0, 0});
  refresh();
  EXPECT_EQ(meter->value(), 0) << "no readings after the release";
  meter->disconnectMemAPI();
  EXPECT_EQ(meterUsers(), 0) << "a second release changes no count";
}

TEST_F(MeterBindingTest, AnOnlineChangePutsTheMeterAtRest) {
  auto meter = boundMeter(3);
  show(*meter, 8191, 8191);
  EXPECT_EQ(meter->value(), 12);
  // Toggles whatever the current state is, so that there is a change to report in either case.
  api->setOnline(!api->online());
  runPosted();
  EXPECT_EQ(meter->value(), 0);
  EXPECT_EQ(litRuns(meter->face(), true, 5), QString());
}

TEST_F(MeterBindingTest, AReadingOffTheGUIThreadIsDrawnOnItOnce) {
  auto meter = boundMeter(3);
  const int before = meter->renderCount();
  // The three readings have the indexes 1, 2 and 4, so each changes the segment and would cost a
  // redraw of its own if drawn directly.
  std::thread link([&] {
    for (int level : {2052, 2563, 3074}) show(*meter, level);
  });
  // Joining first means that the checks below can't run while the other thread is still delivering
  // readings.
  link.join();
  EXPECT_EQ(meter->renderCount(), before) << "nothing drawn off the GUI thread";
  EXPECT_EQ(meter->eventPending(), 1) << "one event for the three readings";
  // Only the posted reload: the meter proxy's refresh timer, due every few milliseconds here,
  // would show the proxy's own (empty) readings if it came first on a slow machine.
  QCoreApplication::sendPostedEvents(api.get());
  EXPECT_EQ(meter->value(), 4) << "the last reading";
  EXPECT_EQ(meter->renderCount(), before + 1);
}

TEST_F(MeterBindingTest, AMeterWhoseAddressDoesNotResolveSubscribesNothing) {
  auto meter = verticalMeter();
  meter->setNamedAddress(QStringLiteral("FEkMeterInputRaw/kMeterChannel"));
  controltest::bindControls(*api, meter.get(), 50);  // a strip without input meters
  // -1 stands for no subscribed channel.
  EXPECT_EQ(meter->meterChannel(), -1);
  EXPECT_EQ(meterUsers(), 0);
}

}  // namespace
