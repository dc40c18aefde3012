// The generic effect editor and the simulated console moving each other: an effect type loaded
// on the console rebuilds the open editor; a dial turned on screen reaches the console.
#include "live_fixture.h"

#include <widgets/dial.h>

#include <QLabel>

namespace unittest {
namespace {

class EditorOnline : public LiveFixture {};

TEST_F(EditorOnline, ATypeLoadedOnTheConsoleRebuildsTheEditor) {
  genericEditor& w = openMain(1);
  const int builds = w.buildCount();
  link->withConsole([](console::CConsoleSim& c) {
    EXPECT_EQ(c.setParam(mem::kEffect, mem::kEffectType, 1, kPhaser), 0);
  });
  link->settle();
  ASSERT_TRUE(controltest::runUntil([&] {
    return w.widgetAs<QLabel>("effectLabel1")->text() == QLatin1String("PHASER");
  }));
  EXPECT_GT(w.buildCount(), builds);
  EXPECT_TRUE(w.widget(QStringLiteral("tempoGroup"))->isVisibleTo(&w));
  EXPECT_FALSE(w.widget(QStringLiteral("dialGroup_13"))->isVisibleTo(&w));
}

TEST_F(EditorOnline, ADialTurnedOnScreenReachesTheConsole) {
  genericEditor& w = openMain(2);
  w.show();
  auto* dial = w.widget(QStringLiteral("dialGroup_1"))->findChild<CDial*>();
  ASSERT_TRUE(dial && dial->isBound());
  const int param = dial->param();
  const int32_t before = consoleValue(mem::kEffect, param, 2);
  const int32_t neighbour = consoleValue(mem::kEffect, param, 3);
  controltest::wheel(dial, 120);
  controltest::wheel(dial, 120);
  const long edited = stored(mem::kEffect, param, 2);
  ASSERT_NE(edited, before);
  ASSERT_TRUE(controltest::runUntil([&] { return consoleValue(mem::kEffect, param, 2) == edited; }))
      << consoleValue(mem::kEffect, param, 2) << " on the console, " << edited << " in the editor";
  EXPECT_EQ(consoleValue(mem::kEffect, param, 3), neighbour) << "only the unit in view";
}

}  // namespace
}  // namespace unittest
