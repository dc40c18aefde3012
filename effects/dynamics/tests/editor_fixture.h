// The dynamics and tape editors over a live memory API in a workspace, online with the simulated
// console at the other end of the cable: opened as the module opens them (the memory API's window
// commands), on a unit that holds the editor's effect type.
#pragma once

#include <dynamics/dynamics_windows.h>
#include <effectcontrols/editor_form.h>

#include <testsupport/control_fixture.h>
#include <testsupport/link_transport.h>
#include <testsupport/workspace_windows.h>
#include <windowlook/window_look.h>

#include <console/console_link.h>
#include <console/console_sim.h>

#include <memapi/mem_proxy.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/label_display.h>

#include <QDir>
#include <QMdiArea>
#include <QPointer>
#include <QSignalSpy>

#include <array>
#include <chrono>
#include <initializer_list>
#include <memory>

namespace dynamicstest {

// An effect unit's parameter N (kEffectParamN) by its index.
constexpr int effectParam(int n) { return mem::kEffectParam1 + n - 1; }

// A meter record as the console sends it: the level and the peak as 7-bit byte pairs.
inline std::array<UINT8, 4> meterRecord(int level) {
  return {UINT8(level >> 7 & 0x7F), UINT8(level & 0x7F), 0, 0};
}

class EditorFixture : public controltest::ControlFixture {
 protected:
  static void SetUpTestSuite() {
    controltest::ControlFixture::SetUpTestSuite();
    dynamics::registerWindows();
  }
  void SetUp() override {
    controltest::ControlFixture::SetUp();
    page = std::make_unique<WorkspacePage>();
    area = page->area;
    api->assignContext(area);
    console::CConsoleSim::Timing timing;
    timing.pingInterval = console::SimDuration::zero();
    timing.meterInterval = std::chrono::milliseconds(20);
    link = std::make_unique<console::CConsoleLink>(std::make_shared<console::CSteadyClock>(), timing);
    api->assignTransport(new testsupport::LinkTransport(*link));
    link->setReceiver([this](const uint8_t* b, size_t n) { api->read(int(n), b); });
  }
  void TearDown() override {
    page.reset();
    pump();
    link->settle();
    link->setReceiver({});
    link->settle();
    api->assignContext(nullptr);
    api.reset();
    link.reset();
    controltest::ControlFixture::TearDown();
  }

  // The unit holds an effect type, usable, every parameter at its default.
  void load(int unit, int type) {
    sceneStores(mem::kEffect, mem::kEffectType, unit, type);
    sceneStores(mem::kEffect, mem::kEffectUtility, unit, 1);
    for (int p = int(mem::kEffectParam1); p <= int(mem::kEffectParam1) + 31; ++p)
      sceneStores(mem::kEffect, p, unit,
                  api->getIndParamDefault(mem::kEffect, static_cast<unsigned long>(p), unit));
  }
  // A value of the unit changed (as on the console), and the windows told.
  void change(int global, int param, int unit, long value) {
    consoleStores(global, param, unit, value);
    settle();
    pump();
  }
  // Delivers what was posted to the GUI thread, the deferred deletions too.
  static void pump() {
    controltest::runPosted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The window a command opened, once shown and told the unit's state; null when it closed.
  template <typename Editor>
  Editor* opened(QWidget* w) {
    QPointer<QWidget> alive = w;
    pump();
    return qobject_cast<Editor*>(alive.data());
  }

  struct Binding {
    const char* widget;
    int global;
    int param;
  };
  static void expectBound(const effectcontrols::TEffectEditorForm& form,
                          std::initializer_list<Binding> bindings, int unit) {
    for (const Binding& b : bindings) {
      auto* proxy = dynamic_cast<TMemProxy*>(form.widget(QLatin1String(b.widget)));
      ASSERT_NE(proxy, nullptr) << b.widget;
      EXPECT_TRUE(proxy->memAPIReady()) << b.widget;
      EXPECT_EQ(proxy->globalIndex(), b.global) << b.widget;
      EXPECT_EQ(proxy->param(), b.param) << b.widget;
      EXPECT_EQ(proxy->channel(), unit) << b.widget;
    }
  }
  static void expectBuilt(const effectcontrols::TEffectEditorForm& form) {
    EXPECT_TRUE(form.buildProblems().isEmpty())
        << form.buildProblems().join(QLatin1Char('\n')).toStdString();
  }
  struct TextLink {
    const char* dial;
    const char* label;
    int global;
    int param;
    bool noUnit;  // the label drops the text's unit (its last two characters, from two on)
  };
  // Each knob's text, as the knob sends it when its value changes on the console, is shown by
  // its own label.
  void expectTexts(const effectcontrols::TEffectEditorForm& form, std::initializer_list<TextLink> links,
                   int unit) {
    for (const TextLink& t : links) {
      QWidget* dial = form.widget(QLatin1String(t.dial));
      auto* label = form.widgetAs<CLabelDisplay>(t.label);
      ASSERT_TRUE(dial && label) << t.dial;
      QSignalSpy spy(dial, SIGNAL(textualValueChange(QString)));
      const auto p = static_cast<unsigned long>(t.param);
      const long lo = api->getIndParamMin(static_cast<unsigned long>(t.global), p, unit);
      const long hi = api->getIndParamMax(static_cast<unsigned long>(t.global), p, unit);
      const long now = stored(t.global, t.param, unit);
      const long twoThirds = lo + 2 * (hi - lo) / 3;
      change(t.global, t.param, unit, now == twoThirds ? lo + (hi - lo) / 3 : twoThirds);
      ASSERT_FALSE(spy.isEmpty()) << t.dial << ": no text";
      const QString text = spy.last().at(0).toString();
      EXPECT_EQ(label->text().toStdString(), (t.noUnit && text.size() >= 2 ? text.chopped(2) : text).toStdString())
          << t.dial << " in " << t.label;
    }
  }

  // The picture of the form under the build folder, and the window-look check's findings.
  static void expectLooksRight(QWidget& form, const char* picture) {
    QDir().mkpath(QStringLiteral(DYNAMICS_PICTURES_DIR));
    EXPECT_TRUE(form.grab().save(QStringLiteral(DYNAMICS_PICTURES_DIR "/%1.png").arg(QLatin1String(picture))));
    const auto findings = windowlook::checkWindow(form, QLatin1String(picture));
    EXPECT_TRUE(findings.empty()) << picture << ": " << windowlook::report(findings).toStdString();
  }

  std::unique_ptr<WorkspacePage> page;
  QMdiArea* area = nullptr;
  std::unique_ptr<console::CConsoleLink> link;
};

}  // namespace dynamicstest
