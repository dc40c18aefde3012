// The meter window and the master panel online: every meter moves with the simulated console's
// meter data at the meter refresh. Pictures of the meter window on two of its pages and of the
// master panel are written to the build folder, to be looked at.
#include "live_fixture.h"

#include "meter_common.h"
#include "sorvik_meter_window.h"
#include "stereo_panel_form.h"
#include "stereo_tool.h"

#include <widgets/meter.h>

#include <set>

namespace mixertest {
namespace {

using LiveMeters = LiveMixer;

// Watches the meters for a while; answers, per meter, how many segment indexes it showed.
std::vector<size_t> readingsSeen(const QList<CMeter*>& meters, int ms) {
  std::vector<std::set<int>> seen(size_t(meters.size()));
  runUntil(
      [&] {
        for (qsizetype i = 0; i < meters.size(); ++i) seen[size_t(i)].insert(meters[i]->value());
        return false;
      },
      ms);
  std::vector<size_t> counts;
  for (const auto& s : seen) counts.push_back(s.size());
  return counts;
}

TEST_F(LiveMeters, EveryMeterOfTheMeterWindowMoves) {
  auto* w = qobject_cast<MeterWindowHelper*>(api->editor_meterWindow_helper(-1));
  ASSERT_NE(w, nullptr);
  w->parentWidget()->show();
  const QList<CMeter*> meters = w->findChildren<CMeter*>();
  ASSERT_EQ(meters.size(), 76);
  const std::vector<size_t> seen = readingsSeen(meters, 2500);
  for (qsizetype i = 0; i < meters.size(); ++i) {
    const CMeter& m = *meters[i];
    EXPECT_GE(seen[size_t(i)], 3u) << "meter on channel " << NS_MeterCommon::meterChannel(m)
                                   << " of element " << m.globalIndex() << "/" << m.param();
  }
  // The console sends what the window asked for: the inputs in three blocks of 16, the buses,
  // the AUX sends, the stereo pair and four points of the effect units.
  std::vector<uint32_t> groups;
  link->withConsole([&](console::CConsoleSim& c) { groups = c.meterGroups(); });
  EXPECT_EQ(groups.size(), 3u + 1 + 1 + 1 + 4) << "level groups";

  // In gate reduction the input meters move as well.
  consoleStores(mem::kSetupMeterSetup, mem::kMeterSetupModeInput, 0, 2);
  settle();
  const QList<CMeter*> inputs =
      NS_MeterCommon::metersBelow(*w->widget(QStringLiteral("input_meter_frame")));
  // (The deepest reduction of each refresh is shown: fewer segments than the levels light.)
  const std::vector<size_t> reductions = readingsSeen(inputs, 2500);
  for (qsizetype i = 0; i < inputs.size(); ++i)
    EXPECT_GE(reductions[size_t(i)], 2u)
        << "gate reduction of channel " << NS_MeterCommon::meterChannel(*inputs[i]);
}

TEST_F(LiveMeters, EveryMeterOfTheMasterPanelMoves) {
  auto* tool = qobject_cast<StereoTool*>(api->editor_stereo_helper(-1));
  ASSERT_NE(tool, nullptr);
  for (int mode : {0, 3}) {
    link->withConsole([mode](console::CConsoleSim& c) {
      const int result = c.setParam(mem::kSceneSurroundMode, mem::kSurroundMode, 0, mode);
      EXPECT_TRUE(result == 0 || result == mem::kUnchanged) << result;
    });
    ASSERT_TRUE(runUntil([&] { return tool->shownMeterSet() == mode; }));
    const int set = tool->shownMeterSet();
    const QList<CMeter*> meters =
        tool->widget(QLatin1String(mixer::kMeterSets[set]))->findChildren<CMeter*>();
    const std::vector<size_t> seen = readingsSeen(meters, 1500);
    for (qsizetype i = 0; i < meters.size(); ++i)
      EXPECT_GE(seen[size_t(i)], 3u) << meters[i]->objectName();
  }
}

TEST_F(LiveMeters, PicturesOfTheMeterWindowAndTheMasterPanel) {
  auto* w = qobject_cast<MeterWindowHelper*>(api->editor_meterWindow_helper(-1));
  ASSERT_NE(w, nullptr);
  runUntil([] { return false; }, 400);  // the meters show a level
  const QImage input = savePicture(*w, "meter_window_input.png");
  EXPECT_EQ(input.size(), w->parentWidget()->size());
  w->tabChanged(2);
  runUntil([] { return false; }, 300);
  savePicture(*w, "meter_window_master.png");
  w->tabChanged(3);
  runUntil([] { return false; }, 300);
  savePicture(*w, "meter_window_effect.png");

  auto* tool = qobject_cast<StereoTool*>(api->editor_stereo_helper(-1));
  ASSERT_NE(tool, nullptr);
  ASSERT_NE(tool->dockWindow(), nullptr);
  runUntil([] { return false; }, 300);
  const QImage panel = tool->dockWindow()->grab().toImage();
  EXPECT_GE(panel.width(), 77);
  EXPECT_GE(panel.height(), 650);
  EXPECT_TRUE(panel.save(QStringLiteral(MIXER_WINDOW_PICTURES_DIR "/master_panel.png")));
}

}  // namespace
}  // namespace mixertest
