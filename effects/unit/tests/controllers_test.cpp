// The generic effect editor bound to a unit over a live memory API: which dial groups and
// special panels show for a unit's type, what they read and edit, and what rebuilds the window.
#include "editor_fixture.h"

#include "generic_form.h"

#include <memapi/mem_api.h>
#include <memapi/notifiers.h>

#include <memory/element.h>
#include <memory/mixer_memory.h>

#include <memory/effect_disp.h>

#include <widgets/dial.h>
#include <widgets/label_display.h>
#include <widgets/radio_button.h>

#include <QButtonGroup>
#include <QLabel>
#include <QProgressBar>
#include <QSet>

#include <thread>
#include <utility>

namespace unittest {
namespace {

class EditorControllers : public EditorFixture {
 protected:
  CDial* dialOf(genericEditor& w, int n) {
    return w.widget(QStringLiteral("dialGroup_%1").arg(n))->findChild<CDial*>();
  }
  bool groupShown(genericEditor& w, int n) {
    return w.widget(QStringLiteral("dialGroup_%1").arg(n))->isVisibleTo(&w);
  }
  // The dial groups shown now.
  QSet<int> shownGroups(genericEditor& w) {
    QSet<int> shown;
    for (int n = 1; n <= generic::kDialGroups; ++n)
      if (groupShown(w, n)) shown.insert(n);
    return shown;
  }
  // The special panels shown now.
  QSet<QString> shownPanels(genericEditor& w) {
    QSet<QString> shown;
    for (const char* p : {"mix_bypass", "tempoGroup", "plyRecGroup", "rev51Group", "triggerGroup",
                          "soloGroup", "GR", "GR_51", "PellixGroup", "FRotGroup"})
      if (w.widget(QLatin1String(p))->isVisibleTo(&w)) shown.insert(QLatin1String(p));
    return shown;
  }
  // The parameter of a slot of a type, as the effect model converts it.
  static int paramOfSlot(int type, int slot) {
    mem::FX_MEMAPI_ADR address{};
    return mem::cnvFxDispToAdrOfs(type, slot, &address, nullptr) == mem::kFxPosBound
               ? int(address.param)
               : -1;
  }
  QString displayName(int unit, int type, int slot) {
    mem::FX_MEMAPI_ADR address{};
    (void)mem::cnvFxDispToAdrOfs(type, slot, &address, nullptr);
    mem::FX_PRMINFO info;
    EXPECT_TRUE(api->getFxParam(info, address.element, address.param, unit, mem::kFxInfoName));
    return QString::fromLatin1(info.name).simplified();
  }
};

// The main window on the console's selected unit: the four-unit selector showing that unit, a
// twelve-parameter type's groups 1 to 12 labelled and bound to the unit's parameters, the mix
// and tempo dials on the unit's own.
TEST_F(EditorControllers, OpeningBindsTheSelectedUnit) {
  sceneLoads(1, kPhaser);
  genericEditor& w = openMain(1);
  ASSERT_EQ(w.memAPI(), api.get());
  EXPECT_EQ(w.currentUnit(), 1);
  EXPECT_EQ(w.buildCount(), 1);
  EXPECT_FALSE(w.isSlaveWindow());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Effect Editor"));
  EXPECT_TRUE(w.widget(QStringLiteral("radioButtonGroupHalvern"))->isVisibleTo(&w));
  EXPECT_FALSE(w.widget(QStringLiteral("radioButtonGroup"))->isVisibleTo(&w));
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(w.widgetAs<CRadioButton>(QStringLiteral("hlvn_effect_%1").arg(n))->isChecked(), n == 2);

  QSet<int> twelve;
  for (int n = 1; n <= 12; ++n) twelve.insert(n);
  EXPECT_EQ(shownGroups(w), twelve);
  for (int n = 1; n <= 12; ++n) {
    CDial* dial = dialOf(w, n);
    EXPECT_EQ(dial->tableId(), 0x1000 + 256 + n - 1) << n;
    EXPECT_EQ(dial->namedAddress(),
              QStringLiteral("01kEffect/kEffectParam%1").arg(paramOfSlot(kPhaser, n - 1) - 15))
        << n;
    EXPECT_TRUE(dial->isBound()) << n;
    EXPECT_EQ(dial->channel(), 1);
    EXPECT_EQ(w.widgetAs<QLabel>(QStringLiteral("textLabel_%1").arg(n))->text(),
              displayName(1, kPhaser, n - 1));
    // The value label shows the dial's value text, or its picture, at once.
    auto* value = w.widgetAs<CLabelDisplay>(QStringLiteral("valueLabel_%1").arg(n));
    EXPECT_TRUE(!value->text().isEmpty() || !value->pixmap().isNull()) << n;
  }
  EXPECT_EQ(w.widgetAs<CDial>("mixBalanceDial")->namedAddress(), QStringLiteral("01kEffect/kEffectMix"));
  EXPECT_EQ(w.widgetAs<CDial>("tempoBPMDial")->namedAddress(), QStringLiteral("01kEffect/kEffectBPM"));
  EXPECT_EQ(w.widgetAs<CDial>("tempoBPMDial")->tableId(), 0x1000 + 256 + 66);
  EXPECT_TRUE(w.widgetAs<CLabelDisplay>("tempoBPMLabel")->text().endsWith(QLatin1String(" BPM")));
  EXPECT_EQ(shownPanels(w), (QSet<QString>{QStringLiteral("mix_bypass"), QStringLiteral("tempoGroup")}));
  EXPECT_FALSE(w.property("effectUnitId").isValid());
}

TEST_F(EditorControllers, TableIdsAndNamedAddresses) {
  sceneLoads(3, kPhaser);
  sceneLoads(2, kReverbHall);
  genericEditor& w = openMain(3);
  EXPECT_EQ(dialOf(w, 11)->tableId(), 0x130A);
  editorStores(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0, 0);
  settle();
  ASSERT_EQ(w.currentUnit(), 0);
  EXPECT_EQ(dialOf(w, 1)->tableId(), 0x1000);
  editorStores(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0, 2);
  settle();
  ASSERT_EQ(w.currentUnit(), 2);
  int slot = -1;
  for (int s = 0; s < 32 && slot < 0; ++s)
    if (paramOfSlot(kReverbHall, s) == int(mem::kEffectParam5)) slot = s;
  ASSERT_GE(slot, 0);
  EXPECT_EQ(dialOf(w, slot + 1)->namedAddress(), QStringLiteral("02kEffect/kEffectParam5"));
}

// For every effect type, dial group n shows exactly while the effect display model shows slot
// n - 1; the special panels follow the fixed-function slots (and the meters' own test).
TEST_F(EditorControllers, GroupsAndPanelsFollowTheDisplayModel) {
  genericEditor& w = openMain(1);
  for (int type = 0; type < 68; ++type) {
    sceneLoads(1, type, &w);
    for (int n = 1; n <= generic::kDialGroups; ++n)
      ASSERT_EQ(groupShown(w, n), !api->isHiddenFxParam(1, n - 1)) << "type " << type << " group " << n;
  }
  const auto panels = [](std::initializer_list<const char*> names) {
    QSet<QString> s{QStringLiteral("mix_bypass")};
    for (const char* n : names) s.insert(QLatin1String(n));
    return s;
  };
  const struct {
    int type;
    QSet<QString> shown;
  } cases[] = {
      {kAmpSimulate, panels({})},
      {kPhaser, panels({"tempoGroup"})},
      {kFreeze, panels({"plyRecGroup"})},
      {kReverb51, panels({"rev51Group"})},
      {kAutoPan51, panels({"triggerGroup"})},
      {kMultiBandDynamics, panels({"soloGroup", "GR"})},
      {kComp51, panels({"soloGroup", "GR_51"})},
      {kCompand51, panels({"soloGroup", "GR_51"})},
      {kPellix, panels({"PellixGroup"})},
      {kFieldRotation, panels({"FRotGroup"})},
      {70, {}},  // no such type: nothing to show, mix and bypass but for the unit
  };
  for (const auto& c : cases) {
    sceneLoads(1, c.type, &w);
    QSet<QString> expected = c.shown;
    if (c.type == 70) expected = {QStringLiteral("mix_bypass")};
    EXPECT_EQ(shownPanels(w), expected) << "type " << c.type;
  }
}

// A group whose slot another type lacks hides and keeps what it had; a type that has the slot
// shows it with the new type's name and parameter.
TEST_F(EditorControllers, ATypeChangeRelabelsAndRebinds) {
  sceneLoads(1, kReverbHall);
  genericEditor& w = openMain(1);
  ASSERT_TRUE(groupShown(w, 13));
  auto* label = w.widgetAs<QLabel>("textLabel_13");
  const QString hall = label->text();
  const QString hallAddress = dialOf(w, 13)->namedAddress();
  sceneLoads(1, kAmpSimulate, &w);
  EXPECT_FALSE(groupShown(w, 13));
  EXPECT_EQ(label->text(), hall);
  EXPECT_EQ(dialOf(w, 13)->namedAddress(), hallAddress);
  // The new parameter holds a value of its own: the rebound dial reads it and its range at once.
  sceneLoads(1, kFreeze);
  const int freeze13 = paramOfSlot(kFreeze, 12);
  const long top = api->getIndParamMax(mem::kEffect, unsigned(freeze13), 1);
  const long low = api->getIndParamMin(mem::kEffect, unsigned(freeze13), 1);
  sceneStores(mem::kEffect, freeze13, 1, top - 1 > low ? top - 1 : top);
  w.effectLoaded(1);
  ASSERT_TRUE(groupShown(w, 13));
  EXPECT_EQ(dialOf(w, 13)->maximum(), top);
  EXPECT_EQ(dialOf(w, 13)->value(), stored(mem::kEffect, freeze13, 1));
  EXPECT_EQ(label->text(), displayName(1, kFreeze, 12));
  EXPECT_EQ(dialOf(w, 13)->namedAddress(),
            QStringLiteral("01kEffect/kEffectParam%1").arg(paramOfSlot(kFreeze, 12) - 15));
  // A value held in two parameters is read with its companion.
  EXPECT_EQ(dialOf(w, 10)->subAddressOffset(), -1);
  EXPECT_EQ(dialOf(w, 6)->subAddressOffset(), 1);
  EXPECT_EQ(dialOf(w, 1)->subAddressOffset(), 0);
}

// A unit whose utility flag is not 1 shows the message in place of its title and nothing else;
// the flag coming back brings everything back.
TEST_F(EditorControllers, AUnitThatDoesNotWork) {
  sceneLoads(1, kMultiBandDynamics);
  genericEditor& w = openMain(1);
  const QSet<int> groups = shownGroups(w);
  ASSERT_FALSE(groups.isEmpty());
  consoleStores(mem::kEffect, mem::kEffectUtility, 1, 0);
  settle();
  EXPECT_FALSE(w.unitUsable());
  auto* message = w.widgetAs<QLabel>("validMessageBox");
  EXPECT_TRUE(message->isVisibleTo(&w));
  EXPECT_EQ(message->text(), QStringLiteral("This Effect Disappeared!"));
  EXPECT_FALSE(w.widget(QStringLiteral("libraryGroup"))->isVisibleTo(&w));
  EXPECT_TRUE(shownGroups(w).isEmpty());
  EXPECT_TRUE(shownPanels(w).isEmpty());
  for (const char* meters : {"smallMeter", "largeMeter", "GR", "GR_51", "radioInOutMeterGroup"})
    EXPECT_FALSE(w.widget(QLatin1String(meters))->isVisibleTo(&w)) << meters;
  consoleStores(mem::kEffect, mem::kEffectUtility, 1, 1);
  settle();
  EXPECT_TRUE(w.unitUsable());
  EXPECT_FALSE(message->isVisibleTo(&w));
  EXPECT_EQ(shownGroups(w), groups);
  EXPECT_TRUE(w.widget(QStringLiteral("smallMeter"))->isVisibleTo(&w));
}

// The type, utility and room-size notifiers follow the unit in view: another unit's change
// rebuilds nothing; the unit's own rebuilds once, whatever value the handler is given.
TEST_F(EditorControllers, OnlyTheUnitInViewRebuilds) {
  sceneLoads(1, kReverbHall);
  sceneLoads(2, kReverbHall);
  genericEditor& w = openMain(1);
  const int builds = w.buildCount();
  consoleLoads(2, kPhaser);
  consoleStores(mem::kEffect, mem::kEffectUtility, 2, 0);
  settle();
  EXPECT_EQ(w.buildCount(), builds);
  consoleLoads(1, kPhaser);
  EXPECT_EQ(w.buildCount(), builds + 1);
  EXPECT_EQ(w.widgetAs<QLabel>("effectLabel1")->text(), QStringLiteral("PHASER"));
  w.handle_effectTypeChanged(99);
  w.handle_utilityChanged(-5);
  EXPECT_EQ(w.buildCount(), builds + 3);
  EXPECT_EQ(w.currentUnit(), 1);
}

// The main window follows the console's selected effect unit; a change to the unit in view
// rebuilds nothing.
TEST_F(EditorControllers, TheMainWindowFollowsTheConsolesUnit) {
  sceneLoads(3, kPellix);
  genericEditor& w = openMain(1);
  const int builds = w.buildCount();
  w.handle_unitChange(1);
  EXPECT_EQ(w.buildCount(), builds);
  consoleStores(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0, 3);
  settle();
  EXPECT_EQ(w.currentUnit(), 3);
  EXPECT_GT(w.buildCount(), builds);
  EXPECT_TRUE(w.widgetAs<CRadioButton>("hlvn_effect_4")->isChecked());
  EXPECT_FALSE(w.widgetAs<CRadioButton>("hlvn_effect_2")->isChecked());
  EXPECT_TRUE(dialOf(w, 1)->namedAddress().startsWith(QLatin1String("03kEffect/")));
  EXPECT_TRUE(w.widget(QStringLiteral("PellixGroup"))->isVisibleTo(&w));
  // The panels bound after the notifiers follow the unit too.
  for (const char* name : {"DriveButton", "CleanButton", "CAVButton", "posSurround"})
    EXPECT_EQ(dynamic_cast<TMemProxy*>(w.widget(QLatin1String(name)))->channel(), 3) << name;
  // A unit button pressed in the main window selects the unit on the console.
  controltest::press(w.widget(QStringLiteral("hlvn_effect_1")), QPoint(5, 5));
  controltest::release(w.widget(QStringLiteral("hlvn_effect_1")), QPoint(5, 5));
  settle();
  EXPECT_EQ(stored(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0), 0);
  EXPECT_EQ(w.currentUnit(), 0);
}

// A library recall reaches the main window as effectLoaded; from another thread it is posted
// and rebuilds once, on the GUI thread, whether it comes as the memory API's signal or as a
// call; a window gone before the delivery is not reached.
TEST_F(EditorControllers, EffectLoadedOffTheGuiThreadRebuildsOnce) {
  genericEditor& w = openMain(1);
  const int builds = w.buildCount();
  std::thread recall([&] { Q_EMIT api->effectLoaded(1); });
  recall.join();
  EXPECT_EQ(w.buildCount(), builds) << "nothing is built off the GUI thread";
  controltest::runPosted();
  EXPECT_EQ(w.buildCount(), builds + 1);
  controltest::runPosted();
  EXPECT_EQ(w.buildCount(), builds + 1);
  std::thread call([&] { w.effectLoaded(1); });
  call.join();
  EXPECT_EQ(w.buildCount(), builds + 1);
  controltest::runPosted();
  EXPECT_EQ(w.buildCount(), builds + 2);
  Q_EMIT api->effectLoaded(3);  // on the GUI thread: at once, for the unit in view
  EXPECT_EQ(w.buildCount(), builds + 3);
  EXPECT_EQ(w.currentUnit(), 1);

  // The event's own number, unless another part of the program took it first.
  EXPECT_EQ(int(genericEditor::effectLoadedEventType()), genericEditor::kEffectLoadedEvent);

  auto* other = new genericEditor;
  std::thread late([&] { other->effectLoaded(0); });
  late.join();
  delete other;
  controltest::runPosted();  // the event went with the window
}

// Extra views: one per unit, found again by their unit; never the main window, whose unit
// property is invalid. A view keeps its unit: its buttons switch only the view.
TEST_F(EditorControllers, ExtraViews) {
  genericEditor& main = openMain(1);
  genericEditor& view1 = openView(1);
  EXPECT_NE(&view1, &main);
  genericEditor& view2 = openView(2);
  EXPECT_EQ(&openView(2), &view2);
  EXPECT_NE(&view2, &view1);
  EXPECT_TRUE(view2.isSlaveWindow());
  EXPECT_EQ(view2.currentUnit(), 2);
  EXPECT_EQ(view2.property("effectUnitId"), QVariant(2));
  EXPECT_EQ(view2.windowTitle(), QStringLiteral("Effect Editor [Locked]"));
  EXPECT_TRUE(dialOf(view2, 1)->namedAddress().startsWith(QLatin1String("02kEffect/")));
  EXPECT_TRUE(api->lockedEditorList().contains(&view2));
  EXPECT_FALSE(api->editorList().contains(&view2));

  for (int n = 1; n <= 4; ++n) {
    auto* b = view2.widgetAs<CRadioButton>(QStringLiteral("hlvn_effect_%1").arg(n));
    EXPECT_TRUE(b->namedAddress().isEmpty());
    EXPECT_FALSE(b->isBound());
    EXPECT_EQ(b->isChecked(), n == 3) << n;
  }
  auto* fourth = view2.widget(QStringLiteral("hlvn_effect_4"));
  controltest::press(fourth, QPoint(5, 5));
  controltest::release(fourth, QPoint(5, 5));
  controltest::runPosted();
  EXPECT_EQ(view2.currentUnit(), 3);
  EXPECT_EQ(view2.property("effectUnitId"), QVariant(3));
  EXPECT_FALSE(view2.widgetAs<CRadioButton>("hlvn_effect_3")->isChecked());
  EXPECT_EQ(stored(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0), 1) << "the console's unit stays";
  EXPECT_EQ(main.currentUnit(), 1);
  EXPECT_EQ(&openView(3), &view2);

  // The view of unit 0 shows the first key on, as every view shows its unit's.
  genericEditor& view0 = openView(0);
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(view0.widgetAs<CRadioButton>(QStringLiteral("hlvn_effect_%1").arg(n))->isChecked(),
              n == 1)
        << n;
}

// A request for another unit that arrives while the window is being built is carried out once
// the build is done, unit 0 as well as any other.
TEST_F(EditorControllers, AnotherUnitAskedForDuringABuild) {
  genericEditor& view = openView(2);
  bool asked = false;
  QObject::connect(view.widgetAs<CDial>("dial_1"), &CDial::textualValueChange, &view, [&] {
    if (std::exchange(asked, true)) return;
    view.buildUI(0);
  });
  const int builds = view.buildCount();
  view.handle_effectTypeChanged(0);
  ASSERT_TRUE(asked);
  EXPECT_EQ(view.currentUnit(), 0);
  EXPECT_EQ(view.buildCount(), builds + 2);
  EXPECT_TRUE(dialOf(view, 1)->namedAddress().startsWith(QLatin1String("00kEffect/")));
}

// postInitialize of a window nobody bound leaves it without a memory API and unbuilt.
TEST_F(EditorControllers, PostInitializeWithoutBinding) {
  genericEditor w;
  w.postInitialize(*api);
  EXPECT_EQ(w.memAPI(), nullptr);
  EXPECT_EQ(w.buildCount(), 0);
  EXPECT_TRUE(w.widget(QStringLiteral("radioButtonGroupHalvern"))->isVisibleTo(&w));
  EXPECT_FALSE(w.widget(QStringLiteral("radioButtonGroup"))->isVisibleTo(&w));
  EXPECT_TRUE(shownPanels(w).contains(QStringLiteral("mix_bypass")));
  EXPECT_EQ(shownPanels(w).size(), 1);
}

// A new sampling rate: the freeze bar's length, the freeze samples clipped to the rate, the
// dials' ranges and values read again.
TEST_F(EditorControllers, ASamplingRateChange) {
  sceneLoads(0, kFreeze);
  consoleStores(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 3);
  genericEditor& w = openMain(0);
  ASSERT_EQ(w.freezeMaximum(), 262143);
  // START at 200,000 samples: its two words, high and low 14 bits.
  const int start = paramOfSlot(kFreeze, 5);
  ASSERT_GT(start, 0);
  sceneStores(mem::kEffect, start, 0, 200000 >> 14);
  sceneStores(mem::kEffect, start + 1, 0, 200000 & 0x3FFF);
  const auto word = [&](int param) {
    QMutexLocker guard(&api->modelLock());
    return long(api->mixerMemory()->GetElement(mem::kEffect)->GetIndParam(0, uint32_t(param)));
  };
  consoleStores(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 1);
  settle();
  EXPECT_EQ(w.freezeMaximum(), 131071);
  EXPECT_EQ(w.widgetAs<QProgressBar>("FrzprogressBar")->maximum(), 131071);
  EXPECT_EQ(word(start) * 16384 + word(start + 1), 131000);
  CDial* dial = dialOf(w, 6);
  EXPECT_EQ(dial->maximum(), api->getIndParamMax(mem::kEffect, unsigned(start), 0));
  // Back to the high rate: nothing is clipped, yet the dials' ranges grow with it.
  const long low = dial->maximum();
  consoleStores(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 3);
  settle();
  ASSERT_NE(api->getIndParamMax(mem::kEffect, unsigned(start), 0), low);
  EXPECT_EQ(dial->maximum(), api->getIndParamMax(mem::kEffect, unsigned(start), 0));
}

// A memory API whose effect display model cannot name one parameter.
class NamelessParamAPI : public TMemAPI {
 public:
  NamelessParamAPI() : TMemAPI(nullptr) {}
  bool getFxParam(mem::FX_PRMINFO& info, unsigned long global, unsigned long param, int unit,
                  int mask) const override {
    if (param == mem::kEffectParam1) return false;
    return TMemAPI::getFxParam(info, global, param, unit, mask);
  }
};

class EditorWithoutNames : public EditorControllers {
 protected:
  void SetUp() override {
    EditorControllers::SetUp();
    api.reset(new NamelessParamAPI);
    (void)api->setIndParam(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 1, api->dirtyAllWOmdFlags(),
                           kPostNone);
    ASSERT_TRUE(controltest::runUntil([&] { return api->memApiTask() != nullptr; }));
    api->assignContext(area);
  }
};

// A slot the effect display model cannot name reads "DOH" and still shows and binds.
TEST_F(EditorWithoutNames, AParameterWithoutANameReadsDoh) {
  sceneLoads(1, kPhaser);
  genericEditor& w = openMain(1);
  const int slot = [&] {
    for (int s = 0; s < 12; ++s)
      if (paramOfSlot(kPhaser, s) == int(mem::kEffectParam1)) return s;
    return -1;
  }();
  ASSERT_GE(slot, 0);
  EXPECT_EQ(w.widgetAs<QLabel>(QStringLiteral("textLabel_%1").arg(slot + 1))->text(),
            QStringLiteral("DOH"));
  EXPECT_TRUE(groupShown(w, slot + 1));
  EXPECT_TRUE(dialOf(w, slot + 1)->isBound());
  EXPECT_NE(w.widgetAs<QLabel>(QStringLiteral("textLabel_%1").arg(slot + 2))->text(),
            QStringLiteral("DOH"));
}

}  // namespace
}  // namespace unittest
