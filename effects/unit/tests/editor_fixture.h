// The generic effect editor in a workspace over a live memory API, opened as the module opens it:
// through the memory API's window commands, which make the window, bind it and initialise it.
#pragma once

#include "generic_editor.h"

#include <testsupport/control_fixture.h>

#include <effectunit/unit_windows.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <memory>
#include <stdexcept>

namespace unittest {

// The effect types the tests load.
inline constexpr int kReverbHall = 0;    // 14 parameters, no tempo
inline constexpr int kStereoDelay = 8;   // stereo in and out, a tempo
inline constexpr int kPhaser = 15;       // slots 0-11 and a tempo
inline constexpr int kAmpSimulate = 24;  // slots 0-11, no tempo
inline constexpr int kFreeze = 41;
inline constexpr int kReverb51 = 43;
inline constexpr int kAutoPan51 = 45;
inline constexpr int kMultiBandDynamics = 49;
inline constexpr int kComp51 = 50;
inline constexpr int kCompand51 = 51;
inline constexpr int kPellix = 56;
inline constexpr int kZenthraHall = 58;
inline constexpr int kFieldRotation = 64;

// The form alone, with the image library and the application's servers: no memory API.
class FormFixture : public controltest::ControlFixture {
 protected:
  void SetUp() override {}
  void TearDown() override {}
};

class EditorFixture : public controltest::ControlFixture {
 protected:
  static void SetUpTestSuite() {
    controltest::ControlFixture::SetUpTestSuite();
    effectunit::registerWindows();
  }
  void SetUp() override {
    controltest::ControlFixture::SetUp();
    page = std::make_unique<QMainWindow>();
    area = new QMdiArea(page.get());
    page->setCentralWidget(area);
    page->resize(1600, 1000);
    page->show();
    api->assignContext(area);
  }
  void TearDown() override {
    page.reset();
    controltest::runPosted();
    controltest::ControlFixture::TearDown();
  }

  // The window a window command answered, as the editor; a test ends when it is not one.
  static genericEditor& made(QWidget* window) {
    auto* w = qobject_cast<genericEditor*>(window);
    if (!w) throw std::runtime_error("the window command made no generic effect editor");
    return *w;
  }
  // The main window, with the console's selected effect unit set to unit first.
  genericEditor& openMain(int unit) {
    editorStores(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0, unit);
    settle();
    genericEditor& w = made(api->editor_generic_helper(-1, -1));
    controltest::runPosted();  // the title observer's first reading
    return w;
  }
  // An extra view of unit.
  genericEditor& openView(int unit) {
    genericEditor& w = made(api->editor_generic_helper(-1, unit));
    controltest::runPosted();
    return w;
  }

  // A unit's effect type changed as the console changes it, and the change delivered.
  void consoleLoads(int unit, int type) {
    consoleStores(mem::kEffect, mem::kEffectType, unit, type);
    settle();
  }
  // A unit's effect type stored past the model's rules (the surround types never load into a
  // unit of this console) with its parameters at their defaults, as a recall brings it, and the
  // window told as a library recall tells it.
  void sceneLoads(int unit, int type, genericEditor* w = nullptr) {
    sceneStores(mem::kEffect, mem::kEffectType, unit, type);
    for (unsigned p = mem::kEffectParam1; p <= mem::kEffectParam32; ++p)
      sceneStores(mem::kEffect, int(p), unit, api->getIndParamDefault(mem::kEffect, p, unit));
    if (w) w->effectLoaded(unit);
  }

  std::unique_ptr<QMainWindow> page;
  QMdiArea* area = nullptr;
};

}  // namespace unittest
