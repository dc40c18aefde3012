// The phaser editors over a live memory API in a workspace, online with the simulated console at
// the other end of the cable: the editors are opened as the module opens them, through the memory
// API's window commands (made, bound to the unit, initialised, shown, told the unit's state).
#pragma once

#include <testsupport/control_fixture.h>
#include <testsupport/link_transport.h>
#include <testsupport/live_console.h>
#include <testsupport/workspace_windows.h>

#include <effectcontrols/editor_form.h>
#include <effectcontrols/indicator.h>
#include <modulation/modulation_windows.h>

#include <console/console_link.h>
#include <console/console_sim.h>

#include <memory/element.h>
#include <memory/result_codes.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <QDir>
#include <QMdiArea>
#include <QPointer>

#include <initializer_list>
#include <memory>

namespace phasertest {

// The effect types of the three editors and one type none of them edits, and the effect
// library's factory program of each (slot 1 onwards, one per type in type order).
inline constexpr int kPelmarType = 0x41;
inline constexpr int kVintageType = 0x42;
inline constexpr int kDualType = 0x43;
inline constexpr int kReverbHallType = 0;
inline int factoryProgram(int type) {
  switch (type) {
    case kPelmarType:
      return 54;
    case kVintageType:
      return 55;
    case kDualType:
      return 56;
    default:
      return 1;
  }
}

// An effect unit's parameter N (kEffectParamN) by its index.
constexpr int effectParam(int n) {
  return mem::kEffectParam1 + n - 1;
}

// Where a test writes a picture to be looked at.
inline QString picturePath(const char* name) {
  QDir().mkpath(QStringLiteral(MODULATION_PICTURES_DIR));
  return QStringLiteral(MODULATION_PICTURES_DIR "/%1").arg(QLatin1String(name));
}

class PhaserFixture : public controltest::ControlFixture {
 protected:
  static void SetUpTestSuite() {
    controltest::ControlFixture::SetUpTestSuite();
    modulation::registerWindows();
  }
  void SetUp() override {
    controltest::ControlFixture::SetUp();
    page = std::make_unique<WorkspacePage>();
    area = page->area;
    api->assignContext(area);
    console::CConsoleSim::Timing timing;
    timing.pingInterval = console::SimDuration::zero();
    link = std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(),
                                                   timing);
    api->assignTransport(new testsupport::LinkTransport(*link));
    link->setReceiver([this](const uint8_t* b, size_t n) { api->read(int(n), b); });
  }
  void TearDown() override {
    page.reset();
    controltest::runPosted();
    link->settle();
    link->setReceiver({});
    link->settle();
    api->assignContext(nullptr);
    api.reset();
    link.reset();
    controltest::ControlFixture::TearDown();
  }

  // The console recalls the factory program of an effect type into a unit, and the editor
  // recalls it too.
  void consoleLoads(int unit, int type) {
    link->withConsole([&](console::CConsoleSim& c) {
      EXPECT_EQ(c.recall(mem::kLibraryEffect, uint16_t(factoryProgram(type)), 0, uint16_t(unit)), 0)
          << "type " << type;
    });
    delivered();
    EXPECT_EQ(stored(mem::kEffect, mem::kEffectType, unit), type);
  }
  // A parameter set on the console's surface, and the editor told (a value the console holds
  // already changes nothing and sends nothing).
  void consoleSets(int global, int param, int channel, int value) {
    testsupport::consoleSets(*link, global, param, channel, value);
    delivered();
  }
  struct IndicatorText {
    const char* indicator;
    int param;         // effect parameter n
    const char* text;  // shown for value 1
  };
  // Each indicator shows value 1 of its own knob, set on the console, as its own table says.
  void expectIndicatorTexts(const effectcontrols::TEffectEditorForm& form,
                            std::initializer_list<IndicatorText> cases, int unit) {
    for (const IndicatorText& c : cases) {
      consoleSets(mem::kEffect, mem::kEffectParam1 + c.param - 1, unit, 1);
      auto* indicator = form.widgetAs<CIndicator>(c.indicator);
      ASSERT_NE(indicator, nullptr) << c.indicator;
      EXPECT_EQ(indicator->valueText(), QLatin1String(c.text)) << c.indicator;
    }
  }
  // What the console sent has arrived and the change dispatch told the windows.
  void delivered() {
    link->settle();
    settle();
    pump();
  }
  int32_t consoleValue(int global, int param, int channel) {
    return testsupport::consoleValue(*link, global, param, channel);
  }

  // (Public: the case tables of the tests open editors through it.)
 public:
  // The editor of the unit, opened by the window command of the type's editor; null when the
  // command made none or the window closed once it was shown.
  template <typename Editor>
  Editor* open(int unit) {
    QWidget* w = nullptr;
    switch (Editor::kOwnEffectType) {
      case kPelmarType:
        w = api->editor_pelmar_helper(-1, unit);
        break;
      case kVintageType:
        w = api->editor_vintage_phaser_helper(-1, unit);
        break;
      case kDualType:
        w = api->editor_dual_phaser_helper(-1, unit);
        break;
    }
    QPointer<QWidget> alive = w;
    pump();
    return qobject_cast<Editor*>(alive.data());
  }

  // Each control of the form is bound to its parameter of kEffect on the unit's channel.
  struct Binding {
    const char* widget;
    int param;
  };
  static void expectBound(const effectcontrols::TEffectEditorForm& form,
                          std::initializer_list<Binding> bindings, int unit) {
    for (const Binding& b : bindings) {
      auto* proxy = dynamic_cast<TMemProxy*>(form.widget(QLatin1String(b.widget)));
      ASSERT_NE(proxy, nullptr) << b.widget;
      EXPECT_TRUE(proxy->memAPIReady()) << b.widget;
      EXPECT_EQ(proxy->globalIndex(), mem::kEffect) << b.widget;
      EXPECT_EQ(proxy->param(), b.param) << b.widget;
      EXPECT_EQ(proxy->channel(), unit) << b.widget;
    }
  }

  // Delivers what was posted to the GUI thread, the deferred deletions too (as the GUI server's
  // pump does).
  static void pump() {
    controltest::runPosted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 protected:
  std::unique_ptr<WorkspacePage> page;
  QMdiArea* area = nullptr;
  std::unique_ptr<console::CConsoleLink> link;
};

}  // namespace phasertest
