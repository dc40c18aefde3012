// The reverb editors and the simulated console moving each other: a knob dragged on the graph
// reaches the console's unit, and the console's change moves the knob and its readout.
#include "reverb_editor_fixture.h"

#include <widgets/text_slider.h>

namespace unittest {
namespace {

class ReverbOnline : public LiveReverbFixture {
 protected:
  static constexpr int kUnit = 2;
  // The console holds what the editor holds: the hall reverb with its preset's values.
  void SetUp() override {
    LiveReverbFixture::SetUp();
    link->withConsole([](console::CConsoleSim& c) {
      EXPECT_EQ(c.setParam(mem::kEffect, mem::kEffectType, kUnit, kZenthraHall), 0);
      // A value the console holds already answers "unchanged".
      for (auto [param, value] : kHallPreset) (void)c.setParam(mem::kEffect, param, kUnit, value);
    });
    for (auto [param, value] : kHallPreset) ASSERT_EQ(consoleValue(mem::kEffect, param, kUnit), value);
    window = open(ReverbKind::kHall, kUnit);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
  }
  ReverbEditorWindow* window = nullptr;
};

TEST_F(ReverbOnline, AKnobDraggedOnTheGraphReachesTheConsole) {
  CReverbGraph* graph = window->graph();
  ReverbKnob* time = graph->knob(1);
  ASSERT_TRUE(time->isBound());
  const int32_t neighbour = consoleValue(mem::kEffect, mem::kEffectParam1, kUnit - 1);
  ASSERT_EQ(consoleValue(mem::kEffect, mem::kEffectParam1, kUnit), 26);
  const QPoint from = time->knobRect().center();
  controltest::press(graph, from);
  controltest::move(graph, from + QPoint(10, 0));
  controltest::move(graph, from + QPoint(20, 0));
  controltest::release(graph, from + QPoint(20, 0));
  const long edited = stored(mem::kEffect, mem::kEffectParam1, kUnit);
  ASSERT_GT(edited, 26) << "a longer reverb time";
  ASSERT_TRUE(controltest::runUntil(
      [&] { return consoleValue(mem::kEffect, mem::kEffectParam1, kUnit) == edited; }))
      << consoleValue(mem::kEffect, mem::kEffectParam1, kUnit) << " on the console, " << edited
      << " in the editor";
  EXPECT_EQ(consoleValue(mem::kEffect, mem::kEffectParam1, kUnit - 1), neighbour)
      << "only the unit in view";
}

TEST_F(ReverbOnline, TheConsolesChangeMovesTheKnob) {
  ReverbKnob* delay = window->graph()->knob(3);  // the initial delay, always on the 500 ms range
  const QRect before = delay->knobRect();
  auto* readout = window->findChild<CTextSlider*>(QStringLiteral("largeHallParamInitialDelay"));
  ASSERT_NE(readout, nullptr);
  ASSERT_EQ(readout->valueText(), QStringLiteral("20.0ms"));
  link->withConsole([](console::CConsoleSim& c) {
    EXPECT_EQ(c.setParam(mem::kEffect, mem::kEffectParam2, kUnit, 1000), 0);  // 100 ms
  });
  link->settle();
  ASSERT_TRUE(controltest::runUntil([&] { return delay->knobRect() != before; }));
  EXPECT_GT(delay->knobRect().left(), before.left()) << "later on the time axis";
  EXPECT_TRUE(controltest::runUntil(
      [&] { return readout->valueText() == QLatin1String("100.0ms"); }))
      << readout->valueText();
}

}  // namespace
}  // namespace unittest
