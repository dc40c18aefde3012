// deskhost's main window for the tests, as a user meets it: the module linked in (the plug-in's
// factory), the simulated console behind the host's ports, no MIDI system, and the host's
// questions and file choosers answered by the test.
#pragma once

#include "com/plugin_factory.h"
#include "components/comp_initialise.h"
#include "host_window.h"
#include "marshall/simple_marshaller.h"

#include <testsupport/gui_pump.h>

#include <console/console_sim.h>
#include <memapi/mem_api_basic.h>
#include <memory/element.h>
#include <memory/mixer_memory.h>

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using testsupport::pumpOnce;
using testsupport::pumpUntil;

// The memory API behind the module's main component.
inline TMemAPIBasic* memAPIOf(IUnknown* main) {
  LPVOID found = nullptr;
  if (!main || main->QueryInterface(IID_IMPInitialise, &found) != S_OK) return nullptr;
  auto* init = static_cast<IMPInitialise*>(found);
  auto* ours = dynamic_cast<CompIMPInitialise*>(init);
  TMemAPIBasic* api = ours ? ours->memAPI() : nullptr;
  init->Release();
  return api;
}

class DeskHost : public ::testing::Test {
 protected:
  using CHostWindow = deskhost::CHostWindow;

  void SetUp() override {
    TSimpleMarshaller::setDeleteDelay(std::chrono::milliseconds(10));
    TSimpleMarshaller::setWaitPoll(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    window.reset();
    EXPECT_TRUE(pumpUntil([] { return TSimpleMarshaller::liveRecords() == 0; }));
    TSimpleMarshaller::setDeleteDelay(TSimpleMarshaller::kDeleteDelay);
    TSimpleMarshaller::setWaitPoll(TSimpleMarshaller::kWaitPoll);
  }

  CHostWindow::Options options(bool offline = false) {
    CHostWindow::Options o;
    o.factory = &MyFactoryFunction;
    o.offline = offline;
    o.midiSystem = [] { return deskhost::makeMissingMidiSystem("none in the test"); };
    o.prompter.askUnsaved = [this] {
      ++questions;
      return answer;
    };
    o.prompter.chooseFile = [this](bool save) {
      ++(save ? saveChoosers : openChoosers);
      return chosenFile;
    };
    o.prompter.warn = [this](const QString& t) { warnings.append(t); };
    return o;
  }
  void start(bool offline = false) { start(options(offline)); }
  void start(CHostWindow::Options o) {
    window = std::make_unique<CHostWindow>(std::move(o));
    ASSERT_TRUE(window->started()) << window->statusText().toStdString();
    window->show();
  }
  TMemAPIBasic* api() const { return memAPIOf(window->mainComponent()); }
  QMdiArea* workspace() const { return qobject_cast<QMdiArea*>(window->centralWidget()); }
  console::CConsoleLink& link() const { return *window->hostObject()->consoleLink(); }
  long consoleParam(int global, int param, int channel) {
    return link().withConsole([&](console::CConsoleSim& c) {
      return c.memory().GetElement(global)->GetIndParam(channel, param);
    });
  }
  // The item of that text (without its '&') in the menu of that title (without its '&'), at any
  // depth of the menu bar; null when there is none. The menu is told it is about to show, as it
  // is when the user opens it.
  QAction* menuItem(const QString& menuTitle, const QString& text) const {
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
      if (menu->title().remove(QLatin1Char('&')) != menuTitle) continue;
      Q_EMIT menu->aboutToShow();
      for (QAction* a : menu->actions())
        if (a->text().remove(QLatin1Char('&')) == text) return a;
    }
    return nullptr;
  }

  std::unique_ptr<CHostWindow> window;
  CHostWindow::UnsavedAnswer answer = CHostWindow::UnsavedAnswer::kCancel;
  int questions = 0;
  int openChoosers = 0;
  int saveChoosers = 0;
  QString chosenFile;
  QStringList warnings;
};
