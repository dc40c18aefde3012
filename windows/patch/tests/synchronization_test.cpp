// The synchronisation dialog: the choice read from the form as the user leaves it, and the
// memory API's "Re-Synchronize..." command running the chosen synchronisation with the simulated
// console, once at a time and on the GUI thread.
#include "dialog_fixture.h"
#include "live_fixture.h"
#include "synchronization.h"

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>

#include <thread>

namespace dialogtest {
namespace {

using Choice = TPrompter::SyncChoice;

class SynchronizationTest : public DialogFixture {};

TEST_F(SynchronizationTest, TheChoiceIsReadFromTheFormAsTheUserLeavesIt) {
  const struct {
    const char* what;
    std::function<void(QDialog&)> user;
    bool accepted;
    int direction;
    bool allLibraries;
  } cases[] = {
      {"OK with the defaults", [](QDialog& d) { d.findChild<QPushButton*>("ok_item")->click(); },
       true, 0, true},
      {"PC -> Console without All Libs",
       [](QDialog& d) {
         d.findChild<QRadioButton*>("pc2console_item")->click();
         d.findChild<QCheckBox*>("allLibs_item")->click();
         d.findChild<QPushButton*>("ok_item")->click();
       },
       true, 1, false},
      {"Cancel", [](QDialog& d) { d.findChild<QPushButton*>("cancel_item")->click(); }, false, -1,
       false},
      {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false, -1, false},
      {"closed", [](QDialog& d) { d.close(); }, false, -1, false},
  };
  for (const auto& c : cases) {
    QString caption;
    bool modal = false, fixed = false;
    prompter->onDialog([&](QDialog& d) {
      caption = d.windowTitle();
      modal = d.isModal();
      fixed = d.minimumSize() == d.maximumSize();
      c.user(d);
    });
    const Choice choice = api->prompter().askSynchronization(page.get(), "Desk - Synchronization");
    EXPECT_EQ(choice.accepted, c.accepted) << c.what;
    if (c.accepted) {
      EXPECT_EQ(choice.direction, c.direction) << c.what;
      EXPECT_EQ(choice.allLibraries, c.allLibraries) << c.what;
    }
    EXPECT_EQ(caption, "Desk - Synchronization") << c.what;
    EXPECT_TRUE(modal) << c.what;
    EXPECT_TRUE(fixed) << c.what;
  }
  EXPECT_EQ(prompter->dialogs(), std::vector<QString>(std::size(cases), "synchronization"));
}

// A second request while the dialog is open opens nothing; a request from another thread opens
// the dialog on the GUI thread.
TEST_F(SynchronizationTest, OneDialogAtATimeOnTheGuiThread) {
  bool onGuiThread = false;
  prompter->onDialog([&](QDialog&) {
    onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    api->askUser2sync();
  });
  std::thread([&] { api->askUser2sync(); }).join();
  EXPECT_EQ(prompter->runs, 0) << "not on the worker";
  ASSERT_TRUE(controltest::runUntil([&] { return prompter->runs > 0; }));
  controltest::runPosted();
  EXPECT_EQ(prompter->runs, 1) << "the request while it was open did nothing";
  EXPECT_TRUE(onGuiThread);
  EXPECT_TRUE(prompter->questions().empty()) << "cancelled: no warning";
}

// The command with the simulated console: OK with the defaults brings the console's settings to
// the editor, "PC -> Console" without "All Libs" the editor's current settings to the console.
class LiveSynchronization : public patchtest::LivePatch {
 protected:
  void SetUp() override {
    LivePatch::SetUp();
    auto owned = std::make_unique<FormPrompter>();
    prompter = owned.get();
    api->setPrompter(std::move(owned));
    api->setSysexInterval(0);
  }
  long pan(int channel) const { return stored(mem::kInputChannelPan, 0, channel); }
  FormPrompter* prompter = nullptr;
};

TEST_F(LiveSynchronization, TheChosenSynchronisationRuns) {
  ASSERT_EQ(link->withConsole([](console::CConsoleSim& c) {
    return c.setParam(mem::kInputChannelPan, 0, 5, 20);
  }),
            0);
  ASSERT_EQ(pan(5), 0);
  prompter->onDialog([](QDialog& d) { d.findChild<QPushButton*>("ok_item")->click(); });
  api->askUser2sync();
  EXPECT_EQ(pan(5), 20) << "console to editor";

  ASSERT_EQ(api->setIndParam(mem::kInputChannelPan, 0, 6, -9, api->dirtyAllWOmdFlags(), kPostNone),
            0);
  prompter->onDialog([](QDialog& d) {
    d.findChild<QRadioButton*>("pc2console_item")->click();
    d.findChild<QCheckBox*>("allLibs_item")->click();
    d.findChild<QPushButton*>("ok_item")->click();
  });
  api->askUser2sync();
  EXPECT_EQ(console(mem::kInputChannelPan, 0, 6), -9) << "editor to console";
  EXPECT_EQ(prompter->runs, 2);
  EXPECT_TRUE(prompter->questions().empty()) << "no warning";
}

}  // namespace
}  // namespace dialogtest
