// The meter window: its form, its rows of meters cloned from the templates and bound to their
// channels, the meter modes, the pair order and the tabs, opened by the memory API's window
// command over a live model.
#include "mixer_fixture.h"

#include "meter_common.h"
#include "meter_form.h"
#include "sorvik_meter_window.h"

#include <widgets/meter.h>
#include <widgets/param_control.h>
#include <widgets/pixmap_switcher.h>

#include <memapi/editor_windows.h>
#include <memapi/notifiers.h>

#include <QMap>
#include <QSignalSpy>
#include <QStackedWidget>

#include <algorithm>
#include <functional>
#include <numeric>

namespace mixertest {
namespace {

using NS_MeterCommon::meterChannel;

// Finds meters by where they stand rather than by name, because the clones carry no object name. A
// frame is looked up by its identifier, and the meters below it are then keyed by position.
class MeterWindow : public MixerFixture {
 protected:
  MeterWindowHelper& openMeters() {
    auto* w = qobject_cast<MeterWindowHelper*>(api->editor_meterWindow_helper(-1));
    // A googletest ASSERT returns without a value, so it cannot stand in a helper that returns a
    // reference. The exception ends the test instead.
    if (!w) throw std::runtime_error("the window command made no meter window");
    settle();
    runPosted();
    return *w;
  }
  static QWidget& frame(SorvikMeterWindow& w, const char* name) {
    QWidget* f = w.widget(QLatin1String(name));
    if (!f) throw std::runtime_error("no such frame");
    return *f;
  }
  // The meters of a frame by their place.
  static QMap<std::pair<int, int>, CMeter*> byPlace(SorvikMeterWindow& w, const char* name) {
    // Positions are relative to the meter's parent widget. Two meters at the same place would
    // collapse into one entry, the later one winning, so the number of meters in a frame has to be
    // checked apart from this map.
    QMap<std::pair<int, int>, CMeter*> out;
    for (CMeter* m : NS_MeterCommon::metersBelow(frame(w, name))) out[{m->x(), m->y()}] = m;
    return out;
  }
};

// The element and its own channel of a server channel's level meter.
struct Bound {
  int global;
  int channel;
};
// The limits must be tested in ascending order, since each branch subtracts the start of its own
// block: 43 gives AUX channel 3, 50 gives bus channel 2 and 57 gives stereo channel 1. Nothing
// here rejects a number below 0 or above 57.
Bound levelMeterOf(int server) {
  if (server < 40) return {mem::kMeterInputRaw, server};
  if (server < 48) return {mem::kMeterAUXRaw, server - 40};
  if (server < 56) return {mem::kMeterBusRaw, server - 48};
  return {mem::kMeterStereoRaw, server - 56};
}

TEST_F(MeterWindow, TheFormIsUnderstoodAndFixedAtItsSize) {
  // Built directly and not through the window command, so postInitialize has not run: the values
  // below are those of the bare form, before a meter is cloned or bound.
  MeterWindowHelper w;
  EXPECT_TRUE(w.buildProblems().isEmpty()) << w.buildProblems().join(QLatin1Char('\n'));
  EXPECT_EQ(w.objectName(), QStringLiteral("SorvikMeterWindow"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Meter"));
  EXPECT_EQ(w.font().family(), QStringLiteral("Meridane Dot Font 1"));
  EXPECT_EQ(w.size(), QSize(423, 607));
  EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "it cannot be resized";
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(w.currentTab(), -1);
  // Indexed by tab, holding page identifiers: tab 1 shows page 4 (ST IN), tab 2 page 1 (Master)
  // and tab 4 page 3 (Stereo). Tab and page numbers agree only for tab 0, so the two must not be
  // mixed up.
  EXPECT_EQ(w.tabPages(), (QList<int>{0, 4, 1, 2, 3}));
  // The stack's pages by their identifiers; the input page until a tab is chosen.
  QStackedWidget* stack = w.pageStack();
  ASSERT_NE(stack, nullptr);
  const char* const pages[] = {"WPageInputCH", "WPageMaster", "WPageEffect1_2", "WPageStereo",
                               "WPageStIn"};
  // Must stop the test on a mismatch: QStackedWidget::widget answers null past the last page, and
  // the loop dereferences it.
  ASSERT_EQ(stack->count(), 5);
  for (int id = 0; id < 5; ++id)
    EXPECT_EQ(stack->widget(id)->objectName(), QLatin1String(pages[id])) << id;
  EXPECT_EQ(w.shownPage(), 0);
  // One template meter per block before the window is initialised.
  EXPECT_EQ(w.findChildren<CMeter*>().size(), 13);
  // The three metering-point pop-ups: input, master (the output point), ST IN.
  const struct {
    const char* name;
    const char* address;
  } points[] = {{"cPopup1", "00kSetupMeterSetup/kMeterSetupInpPoint"},
                {"cPopup1_2", "00kSetupMeterSetup/kMeterSetupOutPoint"},
                {"cPopup1_3", "00kSetupMeterSetup/kMeterSetupInpPoint"}};
  // The first and third pop-ups carry the same address, so the input and ST IN pages share one
  // metering point, while the master page has its own.
  for (const auto& p : points) {
    EXPECT_EQ(w.widgetAs<QWidget>(p.name)->property("labels").toString(),
              QStringLiteral("Pre EQ;Pre Fader;Post Fader"))
        << p.name;
    EXPECT_EQ(w.widgetAs<QWidget>(p.name)->property("namedAddress").toString(),
              QLatin1String(p.address))
        << p.name;
  }
}

TEST_F(MeterWindow, TheRowsStandWhereTheHelpersPutThem) {
  // One shape serves the three tables. The last field is the expected position; a field that a
  // helper does not take stays 0.
  struct Case {
    int x0, w, i, group, span, grouping, count, x;
  };
  // input: groups of eight; master: groups of g; effect: pairs of columns.
  const Case inputs[] = {{62, 7, 0, 0, 0, 0, 0, 62},
                         {62, 7, 7, 0, 0, 0, 0, 153},
                         {62, 7, 8, 0, 0, 0, 0, 172},
                         {62, 7, 15, 0, 0, 0, 0, 263}};
  // At width 7 a meter takes 13 pixels, and each full group of eight adds 6: index 7 gives 62 + 91
  // = 153, index 8 gives 62 + 104 + 6 = 172.
  for (const Case& c : inputs)
    EXPECT_EQ(NS_MeterCommon::inputMeterX(c.x0, c.w, c.i), c.x) << "input " << c.i;
  const Case masters[] = {{62, 7, 3, 4, 0, 0, 0, 110},
                          {62, 7, 4, 4, 0, 0, 0, 132},
                          {62, 7, 7, 4, 0, 0, 0, 180},
                          {10, 8, 3, 2, 0, 0, 0, 10 + 3 * 12 + 3},
                          {10, 8, 3, 1, 0, 0, 0, 10 + 3 * 2 + 9}};
  // In groups of four at width 7 the step is 16 with 6 more per full group: index 4 gives 62 + 64
  // + 6 = 132. The step and the gap differ for groups of two and of one, as the sums in the table
  // show.
  for (const Case& c : masters)
    EXPECT_EQ(NS_MeterCommon::masterMeterX(c.x0, c.w, c.i, c.group), c.x)
        << "master " << c.i << " in groups of " << c.group;
  const Case effects[] = {{62, 7, 3, 0, 2, 0, 4, 146},
                          {76, 7, 1, 0, 2, 0, 4, 104},
                          {0, 7, 2, 0, 1, 1, 4, 2 * 14 + 4},
                          {0, 7, 2, 0, 1, 9, 4, 2 * 14 + 8}};
  // A column is 14 pixels wide here and the span counts columns, so with a span of 2 index 3 gives
  // 62 + 3 * 28 = 146. A grouping other than 0 adds a gap on top.
  for (const Case& c : effects)
    EXPECT_EQ(NS_MeterCommon::effectMeterX(c.x0, c.w, c.i, c.span, c.grouping, c.count), c.x)
        << "effect " << c.i << " grouping " << c.grouping;
}

TEST_F(MeterWindow, EveryMeterIsClonedAndBoundToItsChannel) {
  MeterWindowHelper& w = openMeters();
  EXPECT_TRUE(memapi::isEditorOfClass(&w, "MeterWindowHelper"));
  EXPECT_TRUE(w.buildProblems().isEmpty()) << w.buildProblems().join(QLatin1Char('\n'));
  EXPECT_EQ(w.size(), QSize(423, 607)) << "the window path keeps the size";
  struct Row {
    const char* frame;
    int y, first, count;
    std::function<int(int)> x;
  };
  // The places are spelled out as formulas instead of being asked of the position helpers, so an
  // error in a helper shows up as a missing meter. Channels 56 and 57 appear twice, on the master
  // page and again in frame4. The nine rows make 60 meters.
  const Row rows[] = {
      {"input_meter_frame", 57, 0, 16, [](int i) { return 62 + 13 * i + 6 * (i / 8); }},
      {"input_meter_frame", 181, 16, 16, [](int i) { return 62 + 13 * i + 6 * (i / 8); }},
      {"stIn_meter_frame", 57, 32, 8, [](int i) { return 62 + 13 * i; }},
      {"master_meter_frame", 181, 40, 8, [](int i) { return 62 + 16 * i + 6 * (i / 4); }},
      {"master_meter_frame", 58, 48, 8, [](int i) { return 62 + 16 * i + 6 * (i / 4); }},
      {"master_meter_frame", 181, 56, 1, [](int) { return 364; }},
      {"master_meter_frame", 181, 57, 1, [](int) { return 374; }},
      {"frame4", 101, 56, 1, [](int) { return 41; }},
      {"frame4", 114, 57, 1, [](int) { return 41; }},
  };
  // Adds up the rows that share a frame: 32 for the inputs, 8 for ST IN, 18 for the master and 2
  // for frame4.
  QMap<QString, int> perFrame;
  for (const Row& r : rows) {
    const auto placed = byPlace(w, r.frame);
    perFrame[QLatin1String(r.frame)] += r.count;
    for (int i = 0; i < r.count; ++i) {
      // QMap::value answers null for a place without a meter, so the ASSERT below must come before
      // the first use of m.
      CMeter* m = placed.value({r.x(i), r.y});
      ASSERT_NE(m, nullptr) << r.frame << " meter " << i << " of channel " << r.first + i;
      const Bound b = levelMeterOf(r.first + i);
      // Two different numbers: the free function meterChannel gives the server channel, counted
      // across the elements, while the member of the same name gives the channel within the bound
      // element. Server channel 50 is channel 2 of the buses.
      EXPECT_EQ(meterChannel(*m), r.first + i);
      EXPECT_EQ(m->globalIndex(), b.global) << r.first + i;
      EXPECT_EQ(m->param(), int(mem::kMeterChannel));
      EXPECT_EQ(m->meterChannel(), b.channel) << "subscribed, channel " << r.first + i;
      EXPECT_FALSE(m->reductionMode());
      // isHidden tells only whether the widget itself was hidden, so this also holds for meters on
      // pages the stack is not showing; isVisible would fail there.
      EXPECT_FALSE(m->isHidden());
      // The stereo page shows levels only; the others show reductions too.
      if (QLatin1String(r.frame) != QLatin1String("frame4")) {
        EXPECT_FALSE(m->reductionImage().isNull()) << "the reduction picture, " << r.first + i;
      }
    }
  }
  // The effect page: unit k's two inputs and two outputs in the column pair at 62 + 28k.
  const auto effects = byPlace(w, "effectInOut1_4_frame");
  // Unit 3 has its columns at x 146 and 160, the inputs at y 58 and the outputs below them at y
  // 182.
  for (int k = 0; k < 4; ++k) {
    const struct {
      int x, y, param;
    } points[] = {{62 + 28 * k, 58, mem::kMeterIn1},
                  {76 + 28 * k, 58, mem::kMeterIn2},
                  {62 + 28 * k, 182, mem::kMeterOut1},
                  {76 + 28 * k, 182, mem::kMeterOut2}};
    for (const auto& p : points) {
      CMeter* m = effects.value({p.x, p.y});
      ASSERT_NE(m, nullptr) << "unit " << k << " at " << p.x << "," << p.y;
      EXPECT_EQ(m->globalIndex(), int(mem::kMeterEffectRaw));
      EXPECT_EQ(m->param(), p.param);
      EXPECT_EQ(m->meterChannel(), k);
    }
  }
  // Four units with four points each, entered by hand because the effect page has no row in the
  // table. The count per frame also catches a surplus meter at an unexpected place, which the
  // lookups by position would miss.
  perFrame[QStringLiteral("effectInOut1_4_frame")] = 16;
  for (auto it = perFrame.cbegin(); it != perFrame.cend(); ++it)
    EXPECT_EQ(NS_MeterCommon::metersBelow(frame(w, it.key().toLatin1().constData())).size(),
              it.value())
        << it.key();
  // Clones carry no object name; the templates keep theirs. A second set-up clones nothing.
  w.postInitialize(*api);
  // Inputs, ST IN, master, stereo and effects, 76 in all. The window command has already
  // initialised this window, so a set-up that cloned again would raise the number.
  EXPECT_EQ(w.findChildren<CMeter*>().size(), 32 + 8 + 18 + 2 + 16);
  // Searches by name through all descendants, so a clone that had kept its template's name would
  // be counted here too.
  EXPECT_EQ(w.findChildren<CMeter*>(QStringLiteral("meter_01")).size(), 1);
}

// Row 0's meters at positions c = 0 … 15, row 1's at 16 … 31.
std::vector<int> inputChannels(MeterWindowHelper& w) {
  // A slot with no meter at its place keeps -1, so comparing with an expected order also fails
  // when a meter is missing.
  std::vector<int> out(32, -1);
  for (CMeter* m : NS_MeterCommon::metersBelow(*w.widget(QStringLiteral("input_meter_frame")))) {
    // Inverts inputMeterX by trying the sixteen positions: x 172 is found at position 8. A meter
    // that fits none ends at 16 and is skipped.
    int position = 0;
    while (position < 16 && NS_MeterCommon::inputMeterX(62, 7, position) != m->x()) ++position;
    if (position == 16) continue;
    // The row at y 181 fills the upper half of the vector, so a meter at x 172, y 181 goes to slot
    // 24.
    out[size_t(position + (m->y() == 181 ? 16 : 0))] = meterChannel(*m);
  }
  return out;
}

std::vector<int> linearOrder() {
  std::vector<int> v(32);
  for (int c = 0; c < 32; ++c) v[size_t(c)] = c;
  return v;
}

// Slots c and c + 16 share a column and hold channels 2c and 2c + 1. Column 3 has 2 * 3 = 6 above
// and 2 * 19 - 31 = 7 below.
std::vector<int> pairOrder() {
  std::vector<int> v(32);
  for (int c = 0; c < 32; ++c) v[size_t(c)] = c < 16 ? 2 * c : 2 * c - 31;
  return v;
}

TEST_F(MeterWindow, ThePairModeStacksEachPairInOneColumn) {
  // Stored before the window is opened, so the window has to pick up a pair mode that is already
  // on, not only a later change.
  sceneStores(mem::kScenePairMode, mem::kPairMode, 0, 1);
  MeterWindowHelper& w = openMeters();
  EXPECT_EQ(w.pairMode(), 1) << "applied at once";
  EXPECT_EQ(inputChannels(w), pairOrder());
  // Counted from 1: the upper row shows 1, 3, … 31, the lower row 2, 4, … 32.
  auto* first = w.widgetAs<CMeter>("meter_01");
  // The first meter of the lower row, slot 16: paired it shows channel 2 * 16 - 31 = 1, unpaired
  // channel 16.
  auto* second = w.widgetAs<CMeter>("meter_25");
  EXPECT_EQ(first->meterChannel(), 0);
  EXPECT_EQ(second->meterChannel(), 1);

  // A meter mode keeps each meter on its paired channel.
  consoleStores(mem::kSetupMeterSetup, mem::kMeterSetupModeInput, 0, 1);
  settle();
  EXPECT_EQ(inputChannels(w), pairOrder());
  // Shows that the mode change really arrived; without this the unchanged order above would prove
  // nothing.
  EXPECT_EQ(second->param(), int(mem::kMeterCompGR));

  // The pair mode off returns every meter to its own channel.
  auto* pair = w.findChild<CSimpleNotifier*>();
  ASSERT_NE(pair, nullptr);
  sceneStores(mem::kScenePairMode, mem::kPairMode, 0, 0);
  // There is no settle here: the notifiers are told to read the memory again directly, and the
  // checks follow at once.
  for (CSimpleNotifier* n : w.findChildren<CSimpleNotifier*>()) n->reloadMemoryAPIValues();
  EXPECT_EQ(w.pairMode(), 0);
  EXPECT_EQ(inputChannels(w), linearOrder());
  EXPECT_EQ(second->meterChannel(), 16) << "the lower row shows 17-32 again";
  // The same value again, or a notifier bound elsewhere, changes nothing.
  w.handle_pairModeChange(0, pair);
  CSimpleNotifier loose;
  // The value 1 would bring back the pair order if the handler accepted it from a notifier that is
  // not bound to the pair mode.
  w.handle_pairModeChange(1, &loose);
  EXPECT_EQ(inputChannels(w), linearOrder());
}

// The page's background picture.
QImage backgroundOf(QWidget& frame) {
  // The picture is the texture of the palette's Window brush. It is turned into a QImage because
  // QPixmap has no comparison by content.
  return frame.palette().brush(QPalette::Window).texture().toImage();
}
QImage picture(const char* name) {
  return widgets::loadControlPixmap(QLatin1String(name)).toImage();
}

TEST_F(MeterWindow, TheInputMeterModeRebindsEveryInputMeter) {
  MeterWindowHelper& w = openMeters();
  QWidget& input = frame(w, "input_meter_frame");
  EXPECT_EQ(backgroundOf(input), picture("MeterSorvikInputCH.png"));
  const struct {
    int mode;
    int param;
    bool reduction;
    const char* background;
  } modes[] = {{2, mem::kMeterGateGR, true, "MeterSorvikInputCHGR.png"},
               {1, mem::kMeterCompGR, true, "MeterSorvikInputCHGR.png"},
               {0, mem::kMeterChannel, false, "MeterSorvikInputCH.png"}};
  // The window starts in mode 0, so the table leaves that mode for last: each store then is a real
  // change, and the return to levels is tested as well.
  for (const auto& m : modes) {
    consoleStores(mem::kSetupMeterSetup, mem::kMeterSetupModeInput, 0, m.mode);
    settle();
    const QList<CMeter*> meters = NS_MeterCommon::metersBelow(input);
    // Without the size check an empty list would pass the loop below unnoticed.
    ASSERT_EQ(meters.size(), 32);
    for (CMeter* meter : meters) {
      EXPECT_EQ(meter->globalIndex(), int(mem::kMeterInputRaw)) << "mode " << m.mode;
      EXPECT_EQ(meter->param(), m.param) << "mode " << m.mode;
      EXPECT_EQ(meter->reductionMode(), m.reduction);
      // Server channel and element channel may be compared directly only because the input element
      // starts at server channel 0.
      EXPECT_EQ(meter->meterChannel(), meterChannel(*meter));
      EXPECT_FALSE(meter->isHidden());
    }
    EXPECT_EQ(backgroundOf(input), picture(m.background)) << "mode " << m.mode;
    // The ST IN page always shows levels.
    for (CMeter* meter : NS_MeterCommon::metersBelow(frame(w, "stIn_meter_frame")))
      EXPECT_EQ(meter->param(), int(mem::kMeterChannel));
  }
  EXPECT_EQ(inputChannels(w), linearOrder());
}

TEST_F(MeterWindow, TheMasterMeterModeRebindsTheEighteenMasterMeters) {
  MeterWindowHelper& w = openMeters();
  QWidget& master = frame(w, "master_meter_frame");
  consoleStores(mem::kSetupMeterSetup, mem::kMeterSetupModeMaster, 0, 1);
  settle();
  QList<CMeter*> meters = NS_MeterCommon::metersBelow(master);
  ASSERT_EQ(meters.size(), 18);
  for (CMeter* m : meters) {
    // The mode changes the parameter, not the element: channel 57 stays on the stereo element
    // while it shows compressor reduction.
    EXPECT_EQ(m->globalIndex(), levelMeterOf(meterChannel(*m)).global);
    EXPECT_EQ(m->param(), int(mem::kMeterCompGR)) << meterChannel(*m);
    EXPECT_TRUE(m->reductionMode());
  }
  EXPECT_EQ(backgroundOf(master), picture("MeterHalvernMasterGR_2.png"));
  // The gate has no master meters: the meters bind nothing meanwhile, and the level mode
  // brings each back on its own channel.
  consoleStores(mem::kSetupMeterSetup, mem::kMeterSetupModeMaster, 0, 2);
  // Lets the window act on mode 2 before the next store replaces it.
  settle();
  consoleStores(mem::kSetupMeterSetup, mem::kMeterSetupModeMaster, 0, 0);
  settle();
  EXPECT_EQ(backgroundOf(master), picture("MeterHalvernMaster_2.png"));
  std::vector<int> channels;
  for (CMeter* m : NS_MeterCommon::metersBelow(master)) {
    channels.push_back(meterChannel(*m));
    const Bound b = levelMeterOf(meterChannel(*m));
    EXPECT_EQ(m->globalIndex(), b.global);
    EXPECT_EQ(m->meterChannel(), b.channel);
    EXPECT_EQ(m->param(), int(mem::kMeterChannel));
  }
  // Sorted because the order in which the meters are found does not matter. Comparing with 40 to
  // 57 then fails on a lost channel as well as on one shown twice.
  std::sort(channels.begin(), channels.end());
  std::vector<int> expected(18);
  std::iota(expected.begin(), expected.end(), 40);
  EXPECT_EQ(channels, expected);
  // The stereo page keeps its levels whatever the master mode.
  for (CMeter* m : NS_MeterCommon::metersBelow(frame(w, "frame4")))
    EXPECT_EQ(m->param(), int(mem::kMeterChannel));
}

TEST_F(MeterWindow, TheTabsAndThePagesFollowEachOther) {
  MeterWindowHelper& w = openMeters();
  auto* tabs = w.widgetAs<CPixmapSwitcher>("tabSwitcher");
  ASSERT_NE(tabs, nullptr);
  QSignalSpy changes(&w, &SorvikMeterWindow::changeTab);
  w.tabChanged(2);
  EXPECT_EQ(w.currentTab(), 2);
  EXPECT_EQ(w.shownPage(), 1) << "the Master page";
  EXPECT_EQ(changes.count(), 1);
  // The switcher must follow a tab chosen in code, not only one that was clicked.
  EXPECT_EQ(tabs->getCurrentImageID(), 2);
  w.tabChanged(2);
  EXPECT_EQ(changes.count(), 1) << "the tab shown already";
  // Valid tabs are 0 to 4: -1 is the value for no tab chosen and 5 the first past the end. They
  // are ignored without a signal.
  for (int bad : {-1, 5, 99}) w.tabChanged(bad);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(w.currentTab(), 2);
  // A click in the tab area: the fifth of 384 pixels from x 18 that holds x 18 + 77 is ST IN.
  controltest::press(tabs, QPoint(18 + 77, 30));
  // A tab is 384 / 5 = 76.8 pixels wide, so an offset of 77 is the first whole pixel of tab 1; 76
  // would still hit tab 0.
  EXPECT_EQ(w.currentTab(), 1);
  EXPECT_EQ(w.shownPage(), 4);
  EXPECT_EQ(changes.count(), 2);
  controltest::press(tabs, QPoint(5, 30));  // left of the tab area
  EXPECT_EQ(w.currentTab(), 1);

  // The tab is the window's private data in the session.
  QVariant saved;
  ASSERT_EQ(w.ppd_save(saved), 0);
  // What is saved is the tab's index and not its page, which is 4 at this point.
  EXPECT_EQ(saved.toInt(), 1);
  MeterWindowHelper other;
  ASSERT_EQ(other.ppd_load(QVariant(4)), 0);
  EXPECT_EQ(other.shownPage(), 3) << "the Stereo page";
  ASSERT_EQ(other.ppd_load(QVariant(-1)), 0);
  // An invalid QVariant converts to 0, which is a valid tab. The check below therefore also shows
  // that nothing saved is told apart from a saved 0.
  ASSERT_EQ(other.ppd_load(QVariant()), 0);
  EXPECT_EQ(other.currentTab(), 4) << "a saved -1, or nothing, restores nothing";
}

TEST_F(MeterWindow, TheUnboundModePicturesChangeNothing) {
  MeterWindowHelper& w = openMeters();
  w.tabChanged(2);
  for (const char* key : {"gateGRButton2", "peakHoldButton2"}) {
    QWidget* picture = w.widget(QLatin1String(key));
    ASSERT_NE(picture, nullptr);
    controltest::press(picture, QPoint(3, 3));
    controltest::release(picture, QPoint(3, 3));
  }
  // Gives a write set off by the clicks time to arrive before the parameters are read.
  settle();
  EXPECT_EQ(stored(mem::kSetupMeterSetup, mem::kMeterSetupModeMaster, 0), 0);
  EXPECT_EQ(stored(mem::kSetupMeterSetup, mem::kMeterSetupPeakHold, 0), 0);
  // The bound keys write their parameters, each its own mode.
  const struct {
    const char* key;
    int tab;
    unsigned long param;
    int mode;
  } keys[] = {{"compGRButton1_2", 2, mem::kMeterSetupModeMaster, 1},
              {"levelButton1_2", 2, mem::kMeterSetupModeMaster, 0},
              {"gateGRButton1", 0, mem::kMeterSetupModeInput, 2},
              {"compGRButton1", 0, mem::kMeterSetupModeInput, 1},
              {"levelButton1", 0, mem::kMeterSetupModeInput, 0}};
  // The order makes each key change the stored value: the master mode goes 0, 1, 0 and the input
  // mode 0, 2, 1, 0. A key that wrote nothing would therefore fail its check.
  for (const auto& k : keys) {
    // Brings the key's page to the front before it is pressed: tab 2 for the master keys, tab 0
    // for the input keys.
    w.tabChanged(k.tab);
    controltest::press(w.widget(QLatin1String(k.key)), QPoint(3, 3));
    controltest::release(w.widget(QLatin1String(k.key)), QPoint(3, 3));
    settle();
    EXPECT_EQ(stored(mem::kSetupMeterSetup, k.param, 0), k.mode) << k.key;
  }
}

}  // namespace
}  // namespace mixertest
