// deskhost end to end: its main window with the module linked in (the plug-in's factory) and
// the simulated console behind the host's ports; the host object's ports and records; host
// documents; a machine without a MIDI system.
#include "deskhost_fixture.h"
#include "host_document.h"
#include "host_object.h"
#include "host_window.h"
#include "marshall/simple_marshaller.h"

#include <testsupport/gui_pump.h>
#include <testsupport/workspace_windows.h>

#include <console/console_sim.h>
#include <memapi/channel_group.h>
#include <memapi/editor_windows.h>
#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>
#include <memapi/prompter.h>
#include <widgets/dial.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QDockWidget>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fulldisk/file_size_limit.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <set>
#include <thread>

using namespace std::chrono_literals;
using deskhost::CDeskHost;
using deskhost::CHostWindow;

namespace {

// start() builds the window from the fixture's options, whose MIDI system reports itself as
// missing, so what is listed and shown here comes from the simulated console alone and does not
// depend on the machine.
TEST_F(DeskHost, StartUpShowsThePageInTheWindowConnectedToTheSimulatedConsole) {
  start();
  auto* workspace = qobject_cast<QMdiArea*>(window->centralWidget());
  ASSERT_NE(workspace, nullptr);
  EXPECT_EQ(workspace->objectName(), "Sorvik");
  EXPECT_EQ(api()->workspace(), workspace);
  ASSERT_FALSE(window->menuBar()->actions().isEmpty());
  EXPECT_EQ(window->menuBar()->actions().first(), window->hostMenu()->menuAction())
      << "the host's menu comes first";
  EXPECT_EQ(window->statusText(), CHostWindow::kNoMidiSystemText);

  // The list holds the input at index 0 and the output at index 1; later tests take the ids by
  // these positions.
  const std::vector<deskhost::HostPort> ports = window->hostObject()->ports();
  ASSERT_EQ(ports.size(), 2u) << "only the simulated console without a MIDI system";
  for (const deskhost::HostPort& p : ports) {
    EXPECT_EQ(p.name, "Simulated console (built-in)");
    EXPECT_TRUE(p.open) << "the module took the first listed port of each direction";
  }
}

// The simulated console's cable runs at the rate the window is given (--console-speed).
TEST_F(DeskHost, TheSimulatedConsolesCableRunsAtTheGivenRate) {
  CHostWindow::Options o = options();
  // MIDI carries 31250 bits a second at ten bits a byte, that is 3125 bytes, so twice that is
  // 6250. The expectation is a literal, so a changed constant shows up here instead of changing
  // both sides alike.
  o.consoleBytesPerSecond = 2 * console::CConsoleLink::kMidiBytesPerSecond;
  start(std::move(o));
  EXPECT_EQ(link().wireRate(), 6250u);
}

// The host's menu, then the module's six; no shortcut twice over the whole bar, the menus the
// module fills as they show (the effect editors, View) included.
TEST_F(DeskHost, TheMenuBarHoldsTheHostsMenuAndTheModulesSixWithNoShortcutTwice) {
  start();
  // The '&' marks a menu's mnemonic and is no part of the title compared. QStringList equality
  // also checks the order, so a module menu placed before the host's would fail.
  QStringList titles;
  for (QAction* a : window->menuBar()->actions())
    if (a->menu()) titles << a->text().remove(QLatin1Char('&'));
  EXPECT_EQ(titles, (QStringList{"Host", "File", "Edit", "Windows", "Synchronization", "View",
                                 "Help"}));

  std::set<QString> seen;
  // A std::function, since the lambda calls itself for submenus and an auto variable cannot be
  // named in its own initialiser.
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    // Menus that are filled as they show would be read empty or stale without this signal, and
    // their shortcuts would escape the check.
    Q_EMIT menu->aboutToShow();
    for (QAction* a : menu->actions()) {
      if (a->menu()) walk(a->menu());
      // Without this, two items that have no shortcut would both insert the empty string and count
      // as a duplicate.
      if (a->shortcut().isEmpty()) continue;
      EXPECT_TRUE(seen.insert(a->shortcut().toString()).second)
          << a->shortcut().toString().toStdString() << " twice (" << a->text().toStdString() << ")";
    }
  };
  for (QAction* a : window->menuBar()->actions())
    if (a->menu()) walk(a->menu());
}

// The menus' keys reach their commands while windows are open in the workspace: Ctrl+5 opens
// the patch editor, Ctrl+W (Windows > Close) closes the active window.
TEST_F(DeskHost, TheMenusKeysReachTheirCommandsWithWindowsOpen) {
  start();
  auto* workspace = qobject_cast<QMdiArea*>(window->centralWidget());
  // The mixer window has to be there before the first key: the counts of two and one below take it
  // as the window already open.
  ASSERT_TRUE(pumpUntil([&] { return openWindows(workspace).size() == 1; }));
  // Qt matches a menu's shortcut only for the active window, so the main window is made active
  // before keys are sent to it.
  QApplication::setActiveWindow(window.get());
  const auto press = [&](Qt::Key key) {
    // The target is looked up at each press because opening a window can move the focus; with no
    // focus widget the key goes to the main window itself.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    QTest::keyClick(target, key, Qt::ControlModifier);
    pumpOnce();
  };
  press(Qt::Key_5);
  std::vector<OpenWindow> open = openWindows(workspace);
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[1].windowClass, "PatchMatrixHelper");
  // The patch editor has just been opened and is the active window, so Ctrl+W must take that one;
  // the mixer window being the one left shows that the key did not close the wrong window.
  press(Qt::Key_W);
  open = openWindows(workspace);
  ASSERT_EQ(open.size(), 1u) << "the active window closed";
  EXPECT_EQ(open[0].windowClass, "MainMixerLayerWindow");
}

TEST_F(DeskHost, TheMixerWindowOpensAfterStartUp) {
  start();
  auto* workspace = qobject_cast<QMdiArea*>(window->centralWidget());
  // The wait ends at the first window that appears. The extra pump after it gives a second one the
  // chance to show up, so the size of one below means a single window and not just the first of
  // several.
  ASSERT_TRUE(pumpUntil([&] { return !openWindows(workspace).empty(); }));
  pumpOnce();
  const std::vector<OpenWindow> open = openWindows(workspace);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].windowClass, "MainMixerLayerWindow");
  // The mixer window itself, with its strips on the console's layer.
  QWidget* mixer = workspace->subWindowList()[0]->widget();
  // findChild searches the whole widget tree by type and object name and answers null when there
  // is no such child, so the class name checked above is not the only evidence that the real
  // window opened.
  auto* strips = mixer->findChild<ChannelGroup*>(QString::fromLatin1(ChannelGroup::kObjectName));
  ASSERT_NE(strips, nullptr) << "a stand-in";
  ASSERT_EQ(strips->strips().size(), 20);
  EXPECT_EQ(strips->strips()[0]->channel(), 0);
  // The last of the 20 strips shows channel 38, not 19: a strip's index in this layer cannot be
  // used as its channel number.
  EXPECT_EQ(strips->strips()[19]->channel(), 38);
}

TEST_F(DeskHost, OnlineTheEditorAndTheSimulatedConsoleMeetBothWays) {
  start();
  TMemAPIBasic* editor = api();
  ASSERT_NE(editor, nullptr);
  // The counter runs from the start of the link, so the messages of going online are measured as a
  // difference from this reading, taken before setOnline().
  const auto before = link().counts(console::CConsoleLink::Direction::kToConsole).delivered;
  editor->setOnline(true);
  ASSERT_TRUE(editor->online());
  EXPECT_TRUE(pumpUntil([&] {
    return link().counts(console::CConsoleLink::Direction::kToConsole).delivered >= before + 2;
  })) << "the requests of going online reach the console";
  // online() holds as soon as the editor is switched on, while hardOnline() needs the console to
  // be noticed over the cable; hence the wait here and the plain assertion above.
  EXPECT_TRUE(pumpUntil([&] { return editor->hardOnline(); }, 10s)) << "the console's presence";

  // A parameter written through the module reaches the console's model.
  ASSERT_EQ(editor->setIndParam(mem::kInputChannelPan, 0, 5, -20, editor->dirtyAllFlags(),
                                kPostToConsole),
            0);
  // The value crosses the cable with a delay, so the console is polled. Channel 5 serves this
  // direction and channel 6 the other, so neither check can be met by the value of the other one.
  EXPECT_TRUE(pumpUntil([&] { return consoleParam(mem::kInputChannelPan, 0, 5) == -20; }, 5s));

  // A change on the console's surface reaches the module's model.
  EXPECT_EQ(link().withConsole([](console::CConsoleSim& c) {
    return c.setParam(mem::kInputChannelPan, 0, 6, 31);
  }),
            0);
  EXPECT_TRUE(pumpUntil(
      [&] { return editor->getIndParam(mem::kInputChannelPan, 0, 6, 0) == 31; }, 5s));
}

// The first dial of a window bound to an input channel's pan.
CDial* panDialOf(const QWidget* window) {
  // findChildren goes through nested widgets too, so the dial is found however deep in the window
  // it sits.
  for (CDial* dial : window->findChildren<CDial*>())
    if (dial->namedAddress().startsWith(QLatin1String("FEkInputChannelPan"))) return dial;
  // Null tells the caller that the window has no such dial; it must check before using the result.
  return nullptr;
}

// A change on the console's surface reaches a control of an open window bound to that
// parameter: the selected-channel window on the channel, whose controls the memory API binds as
// it opens the window.
TEST_F(DeskHost, AChangeOnTheConsoleReachesTheControlOfAnOpenWindow) {
  start();
  ASSERT_TRUE(memapi::hasRegisteredEditorWindow("SelectedChannel")) << "the window itself";
  TMemAPIBasic* editor = api();
  editor->setOnline(true);
  ASSERT_TRUE(pumpUntil([&] { return editor->hardOnline(); }, 10s));

  QWidget* selected = editor->editor_selectedChannel_helper2(6);
  ASSERT_NE(selected, nullptr);
  CDial* pan = panDialOf(selected);
  ASSERT_NE(pan, nullptr);
  // The dial gets its channel some time after the window is made. The console's change must wait
  // for that, or a failure below could not tell a late binding from a lost update.
  ASSERT_TRUE(pumpUntil([&] { return pan->channel() == 6; }, 5s)) << "bound to the channel";
  ASSERT_EQ(link().withConsole([](console::CConsoleSim& c) {
    return c.setParam(mem::kInputChannelPan, 0, 6, 31);
  }),
            0);
  // The whole way is covered by this one value: console model, cable, the editor's memory and the
  // notification of the dial.
  EXPECT_TRUE(pumpUntil([&] { return pan->value() == 31; }, 5s)) << "shown " << pan->value();
}

TEST_F(DeskHost, ARecallFromTheConsoleRunsBehindItsProgressDialog) {
  start();
  TMemAPIBasic* editor = api();
  editor->setSysexInterval(0);
  editor->setOnline(true);
  ASSERT_TRUE(pumpUntil([&] { return editor->hardOnline(); }, 10s));
  // The pans run in steps of four from -15 for channel 0 to 7 * 4 - 15 = 13 for channel 7. The
  // eight values differ from one another and none is 0, so setting the editor to 0 afterwards
  // makes a real difference on each channel.
  for (int ch = 0; ch < 8; ++ch)
    ASSERT_EQ(link().withConsole([&](console::CConsoleSim& c) {
      return c.setParam(mem::kInputChannelPan, 0, ch, ch * 4 - 15);
    }),
              0);
  // Channel 7 is written last, so its 13 is waited for before the editor's copies are overwritten;
  // a change still on its way would otherwise undo a 0 and the recall would have less to prove.
  ASSERT_TRUE(pumpUntil([&] { return editor->getIndParam(mem::kInputChannelPan, 0, 7, 0) == 13; }));
  // The editor's own values differ from the console's until the recall.
  for (int ch = 0; ch < 8; ++ch)
    ASSERT_EQ(editor->setIndParam(mem::kInputChannelPan, 0, ch, 0, editor->dirtyAllFlags(), kPostNone),
              0);

  // Starting from a failure code means that S_OK further down can only have come from the signal.
  HRESULT result = E_FAIL;
  bool finished = false;
  QObject::connect(window.get(), &CHostWindow::recallFinished, [&](HRESULT rc) {
    result = rc;
    finished = true;
  });
  // startRecall() returns while the recall is still running; its end is told by recallFinished,
  // delivered as the event loop is pumped. A second call during that time answers false and leaves
  // the first to go on.
  ASSERT_TRUE(window->startRecall(false, false));
  EXPECT_FALSE(window->startRecall(false, false)) << "one recall at a time";
  EXPECT_NE(window->recallDialog(), nullptr);
  ASSERT_TRUE(pumpUntil([&] { return finished; }, 120s));
  EXPECT_EQ(result, S_OK);
  // The editor is compared with the console's own model, not with the formula above, so the check
  // is that the two sides agree after the recall.
  for (int ch = 0; ch < 8; ++ch)
    EXPECT_EQ(editor->getIndParam(mem::kInputChannelPan, 0, ch, 0),
              consoleParam(mem::kInputChannelPan, 0, ch))
        << "channel " << ch;
  // The dialog may outlive the finished signal by some turns of the event loop, so its going is
  // waited for and not asserted at once.
  EXPECT_TRUE(pumpUntil([&] { return window->recallDialog() == nullptr; }));
}

// The Recall menu's four items: a fetch of the current data alone is less to bring than all of
// it, and either way to the console takes the editor's own values there.
TEST_F(DeskHost, TheRecallMenuMovesTheCurrentDataOrAllOfItEitherWay) {
  start();
  TMemAPIBasic* editor = api();
  editor->setSysexInterval(0);
  editor->setOnline(true);
  ASSERT_TRUE(pumpUntil([&] { return editor->hardOnline(); }, 10s));
  bool finished = false;
  HRESULT result = E_FAIL;
  QObject::connect(window.get(), &CHostWindow::recallFinished, [&](HRESULT rc) {
    result = rc;
    finished = true;
  });
  using Direction = console::CConsoleLink::Direction;
  // Runs the item to its end and answers how many messages the console sent meanwhile.
  const auto run = [&](const char* item) -> std::uint64_t {
    // The text is compared as it stands, any '&' included, so a renamed item is not found. That is
    // recorded as a failure and answered with 0 messages, and the test goes on without a null
    // action.
    QAction* action = nullptr;
    for (QAction* a : window->recallMenu()->actions())
      if (a->text() == QLatin1String(item)) action = a;
    EXPECT_NE(action, nullptr) << item;
    if (!action) return 0;
    // The link's counters are cumulative; the count of this run alone is the difference between
    // the reading here and the one after the dialog is gone.
    const auto before = link().counts(Direction::kToEditor).sent;
    // The flag is shared by the four runs and must be cleared before the trigger, or the wait
    // would end at once on the previous run's result.
    finished = false;
    action->trigger();
    EXPECT_TRUE(pumpUntil([&] { return finished; }, 120s)) << item;
    EXPECT_EQ(result, S_OK) << item;
    // The next run starts a recall of its own, so this one's dialog has to be gone before the item
    // is left.
    EXPECT_TRUE(pumpUntil([&] { return window->recallDialog() == nullptr; }));
    return link().counts(Direction::kToEditor).sent - before;
  };
  const std::uint64_t current = run("Current Data from Console");
  const std::uint64_t all = run("All Data from Console");
  EXPECT_GT(current, 0u);
  // The number of messages is compared, not their content: a fetch of the current data that
  // quietly brought everything would give equal counts and fail.
  EXPECT_LT(current, all);

  // Two different pans, 11 and then -7, so the second item cannot pass on the value that the first
  // one left in the console.
  for (const auto& [item, pan] : {std::pair{"All Data to Console", 11L},
                                  std::pair{"Current Data to Console", -7L}}) {
    ASSERT_EQ(editor->setIndParam(mem::kInputChannelPan, 0, 2, pan, editor->dirtyAllFlags(),
                                  kPostNone),
              0);
    // Writing with kPostNone must leave the console at its old value; if it did not, the check
    // after the run would hold even when the menu item moved nothing.
    ASSERT_NE(consoleParam(mem::kInputChannelPan, 0, 2), pan) << "not sent by itself";
    (void)run(item);
    // The recall's end is seen from the editor's side. The link is settled so that messages still
    // on the cable are in the console's model before it is read.
    link().settle();
    EXPECT_EQ(consoleParam(mem::kInputChannelPan, 0, 2), pan) << item;
    // The editor must still have its own value, which a recall in the wrong direction would have
    // replaced by the console's.
    EXPECT_EQ(editor->getIndParam(mem::kInputChannelPan, 0, 2, 0), pan) << item;
  }
}

TEST_F(DeskHost, CancelInTheProgressDialogEndsARecallAtOnce) {
  start();
  TMemAPIBasic* editor = api();
  editor->setOnline(true);
  ASSERT_TRUE(pumpUntil([&] { return editor->hardOnline(); }, 10s));
  // At the wire's own rate a whole memory takes minutes.
  link().setWireRate(console::CConsoleLink::kMidiBytesPerSecond);
  // Here the start value is success, the opposite of the other recall tests, because a code other
  // than S_OK is expected and must come from the signal.
  HRESULT result = S_OK;
  bool finished = false;
  QObject::connect(window.get(), &CHostWindow::recallFinished, [&](HRESULT rc) {
    result = rc;
    finished = true;
  });
  // The cancel itself ends the recall, not only its first repeat.
  CHostWindow::setCancelRepeat(1h);
  // The cancel repeat is set for the class and not for one window, so it would carry over into
  // later tests. A destructor puts it back even when an ASSERT leaves the test early.
  struct Restore {
    ~Restore() { CHostWindow::setCancelRepeat(CHostWindow::kCancelRepeat); }
  } restore;
  using Direction = console::CConsoleLink::Direction;
  // Going online has already sent messages, so the start of the recall is recognised by the count
  // passing this reading, which must be taken before startRecall().
  const auto before = link().counts(Direction::kToConsole).delivered;
  ASSERT_TRUE(window->startRecall(false, false));
  ASSERT_NE(window->recallDialog(), nullptr);
  EXPECT_TRUE(window->recallRunning());
  ASSERT_TRUE(pumpUntil([&] { return link().counts(Direction::kToConsole).delivered > before; },
                        10s))
      << "the recall has begun its synchronisation";
  const auto cancelled = std::chrono::steady_clock::now();
  // The progress dialog's push button is its cancel button; clicking it takes the same way as a
  // user would.
  auto* cancel = window->recallDialog()->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  // Two limits work together: the wait gives up after 10 s, and the time measured must stay under
  // 5 s. An end after 7 s, say, still lets the test finish in order but fails the next line.
  ASSERT_TRUE(pumpUntil([&] { return finished; }, 10s)) << "the recall ended promptly";
  EXPECT_LT(std::chrono::steady_clock::now() - cancelled, 5s);
  EXPECT_NE(result, S_OK);
  EXPECT_FALSE(window->recallRunning());
}

TEST_F(DeskHost, TheHostsPortChoiceMovesTheEditorToThatPort) {
  // The outer optional is the chooser's own outcome, empty when the user cancelled; the inner one
  // is the choice made, a pair of input and output ids. Both levels are needed, since cancelling
  // is not the same as choosing no particular pair.
  std::optional<std::optional<std::pair<QUuid, QUuid>>> nextChoice;
  auto o = options();
  // The chooser captures nextChoice by reference, so each trigger of the menu item below gets the
  // value assigned just before it.
  o.prompter.choosePorts = [&](const std::vector<deskhost::HostPort>& offered,
                               const std::optional<std::pair<QUuid, QUuid>>&) {
    EXPECT_EQ(offered.size(), 2u);
    return nextChoice;
  };
  window = std::make_unique<CHostWindow>(std::move(o));
  ASSERT_TRUE(window->started());
  // The ids are noted while both ports are known to be there; the pair chosen later is built from
  // them, input first.
  const auto ports = window->hostObject()->ports();
  QAction* portsAction = nullptr;
  for (QAction* a : window->hostMenu()->actions())
    if (a->text() == "MIDI Ports...") portsAction = a;
  ASSERT_NE(portsAction, nullptr);

  // Freshly made ids match no listed port, so both directions must end up closed instead of
  // staying with the ports used before.
  nextChoice = std::optional<std::pair<QUuid, QUuid>>{{QUuid::createUuid(), QUuid::createUuid()}};
  portsAction->trigger();
  ASSERT_TRUE(pumpUntil([&] {
    const auto now = window->hostObject()->ports();
    return !now[0].open && !now[1].open;
  })) << "a pair that is not there leaves the editor without ports";

  nextChoice = std::optional<std::pair<QUuid, QUuid>>{{ports[0].id, ports[1].id}};
  portsAction->trigger();
  ASSERT_TRUE(pumpUntil([&] {
    const auto now = window->hostObject()->ports();
    return now[0].open && now[1].open;
  })) << "the chosen pair is the editor's";

  // The outer optional is now empty. The pair chosen before must remain in force, which is why
  // portChoice() still has a value.
  nextChoice.reset();  // cancelled: nothing changes
  portsAction->trigger();
  EXPECT_TRUE(window->hostObject()->portChoice().has_value());
}

// The module's own windows open from its Windows menu, not their stand-ins: the
// selected-channel window and the surround editor, each initialised (with the notifiers it makes
// then) on the console's channel.
TEST_F(DeskHost, TheWindowsMenuOpensTheChannelWindows) {
  start();
  auto* workspace = qobject_cast<QMdiArea*>(window->centralWidget());
  ASSERT_NE(workspace, nullptr);
  // The channel is set before a window opens, as the windows are to take it over when they are
  // initialised. A value other than 0 matters: an absent property would read as 0 in the check at
  // the end.
  api()->setCurrentChannel(4);
  // The item of that text in the menu of that title, wherever the menu sits in the menu bar.
  auto item = [&](const char* menu, const char* text) -> QAction* {
    // findChildren is needed because one of the menus is not directly in the bar. Titles are
    // compared with their '&', so the table has to spell "&Windows" as the menu does.
    for (QMenu* m : window->menuBar()->findChildren<QMenu*>())
      if (m->title() == QLatin1String(menu))
        for (QAction* a : m->actions())
          if (a->text() == QLatin1String(text)) return a;
    return nullptr;
  };
  // The last number is the least count of notifiers expected directly under the window; more are
  // accepted.
  const struct {
    const char* menu;
    const char* item;
    const char* windowClass;
    qsizetype notifiers;
  } cases[] = {{"Selected Channel", "Main View", "SelectedChannel", 12},
               {"&Windows", "Surround Editor", "SurroundEditor", 27}};
  for (const auto& c : cases) {
    QAction* a = item(c.menu, c.item);
    ASSERT_NE(a, nullptr) << c.windowClass;
    a->trigger();
    // No pumping comes between the trigger and this line: the command must open the window and
    // make it active before it returns.
    QMdiSubWindow* sub = workspace->activeSubWindow();
    ASSERT_NE(sub, nullptr) << c.windowClass;
    QWidget* opened = sub->widget();
    EXPECT_TRUE(opened->inherits(c.windowClass))
        << c.windowClass << ": " << opened->metaObject()->className();
    EXPECT_TRUE(opened->isVisible()) << c.windowClass;
    // Notifiers that belong to nested widgets are left out, so the count is of those made for the
    // window itself.
    EXPECT_GE(opened->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly).size(),
              c.notifiers)
        << c.windowClass;
    auto* follower = TMemAPIBasic::Server(opened);
    ASSERT_NE(follower, nullptr) << c.windowClass;
    EXPECT_EQ(follower->property("currentChannel").toInt(), 4) << c.windowClass;
  }
}

TEST_F(DeskHost, TheWindowClosesWhileTheConsoleSendsAndTheEditorWrites) {
  start();
  TMemAPIBasic* editor = api();
  editor->setOnline(true);
  std::atomic<bool> stop{false};
  // The console stays on after the window went (a reference of the test's own on the host).
  CDeskHost* host = window->hostObject();
  // The surface thread uses the cable, which belongs to the host, after the window has closed.
  // This reference keeps both alive until the Release() at the end.
  host->AddRef();
  console::CConsoleLink* cable = host->consoleLink();
  std::thread surface([&] {
    // The console moves channels 0 to 31 and the editor channels 40 to 47, so neither side
    // overwrites the other. A channel comes round again after 32 steps, when its value is 32
    // higher or 28 lower, so each of these writes is a real change and gives the console something
    // to send.
    for (int i = 0; !stop; ++i)
      (void)cable->withConsole([&](console::CConsoleSim& c) {
        return c.setParam(mem::kInputChannelPan, 0, i % 32, (i % 60) - 30);
      });
  });
  for (int i = 0; i < 200; ++i) {
    (void)editor->setIndParam(mem::kInputChannelPan, 0, 40 + i % 8, (i % 50) - 25,
                              editor->dirtyAllFlags(), kPostToConsole);
    QCoreApplication::processEvents();
  }
  // The writes above have changed the session, so quit() asks about it; the answer lets the window
  // close without a file being chosen.
  answer = CHostWindow::UnsavedAnswer::kDiscard;
  EXPECT_TRUE(window->quit());
  // The flag is set only after quit() has returned, so the closing happens while the console still
  // sends. The thread is joined before the window and the host are released, because it calls into
  // the cable.
  stop = true;
  surface.join();
  window.reset();
  // A count of 0 shows that the window gave back its references and that the test's own was the
  // last one.
  EXPECT_EQ(host->Release(), 0u);
}

// Whether the master panel shows, docked beside the workspace.
bool masterPanelShown(const QMainWindow& window) {
  for (const QDockWidget* dock : window.findChildren<QDockWidget*>())
    if (dock->isVisible() && dock->widget() && memapi::isEditorOfClass(dock->widget(), "StereoTool"))
      return true;
  return false;
}

// A host document saved, then deskhost started again with it (--document): the same model and
// the same open windows where they were (the mixer window, an additional view of a layer, the
// patch editor, the master panel).
TEST_F(DeskHost, AHostDocumentBringsTheSessionAndItsWindowsBackAfterARestart) {
  QTemporaryDir dir;
  const QString path = dir.filePath("show.deskhost");
  start();
  // A function and not a pointer, because the window is destroyed and made anew twice in this test
  // and its workspace with it.
  const auto workspace = [this] { return qobject_cast<QMdiArea*>(window->centralWidget()); };
  ASSERT_TRUE(pumpUntil([&] { return !openWindows(workspace()).empty(); })) << "the mixer window";
  int layer = 2;
  QWidget* view = api()->editor_mixer_additionalView_helper(-1, &layer);
  ASSERT_NE(view, nullptr);
  // An editor's parent is its sub-window in the workspace, and that is what has a place to
  // restore. The unusual rectangles here and below tell a restored place from a default one.
  view->parentWidget()->setGeometry(10, 20, 600, 400);
  QWidget* patch = api()->editor_patch_helper(-1);
  ASSERT_NE(patch, nullptr);
  patch->parentWidget()->setGeometry(60, 50, 520, 410);
  ASSERT_NE(api()->editor_stereo_helper(-1), nullptr);
  ASSERT_TRUE(masterPanelShown(*window));
  const std::vector<OpenWindow> before = openWindows(workspace());
  // The mixer window, the additional view and the patch editor make three. The master panel is a
  // dock outside the workspace, so it is checked separately.
  ASSERT_EQ(before.size(), 3u);
  ASSERT_EQ(api()->setIndParam(mem::kInputChannelPan, 0, 3, 17, api()->dirtyAllFlags(), kPostNone), 0);
  ASSERT_TRUE(window->saveDocumentAs(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_GE(bytes.size(), 4);
  // The length is big-endian: bytes 00 00 10 00 would be 4096. The casts to quint8 matter because
  // a plain char may be signed, and a byte of 0x80 or more would then spread ones over the upper
  // bits.
  const quint32 length = (quint8(bytes[0]) << 24) | (quint8(bytes[1]) << 16) |
                         (quint8(bytes[2]) << 8) | quint8(bytes[3]);
  // The length does not count its own four bytes, hence the 4 added before comparing with the size
  // of the file.
  EXPECT_EQ(length + 4, quint32(bytes.size())) << "a 4-byte length, then the session";
  EXPECT_EQ(questions, 0);
  EXPECT_TRUE(window->quit()) << "nothing unsaved: no question";
  EXPECT_EQ(questions, 0);
  window.reset();

  start();
  // The window in between is started without the document and has pan 0, so the 17 found later
  // must come from the file and not from anything kept in the process.
  EXPECT_EQ(api()->getIndParam(mem::kInputChannelPan, 0, 3, 0), 0) << "a fresh session";
  window.reset();

  auto o = options();
  o.document = path;
  window = std::make_unique<CHostWindow>(std::move(o));
  ASSERT_TRUE(window->started());
  window->show();
  // The document is not open yet when show() returns; its path appearing is the sign that loading
  // is done, and the model is read only after that.
  ASSERT_TRUE(pumpUntil([&] { return window->documentPath() == path; })) << "opened once shown";
  EXPECT_EQ(api()->getIndParam(mem::kInputChannelPan, 0, 3, 0), 17);
  // At least as many windows as before are waited for, and the full comparison follows one more
  // pump, so a surplus window that comes late fails the test too.
  ASSERT_TRUE(pumpUntil([&] { return openWindows(workspace()).size() >= before.size(); }));
  pumpOnce();
  EXPECT_EQ(openWindows(workspace()), before);
  EXPECT_TRUE(masterPanelShown(*window));
  EXPECT_TRUE(window->quit());
  // Opening the document and restoring its windows must not mark the session as changed, or quit()
  // would have asked.
  EXPECT_EQ(questions, 0) << "the session is as it was saved";
}

TEST_F(DeskHost, ABadHostDocumentIsRefusedWithTheSessionAsItWas) {
  QTemporaryDir dir;
  start();
  ASSERT_EQ(api()->setIndParam(mem::kInputChannelPan, 0, 3, 9, api()->dirtyAllFlags(), kPostNone), 0);
  answer = CHostWindow::UnsavedAnswer::kDiscard;  // the change may go, the file is refused anyway
  // Three stages of reading are covered: no length at all; a length of 0x1000 = 4096 with 3 bytes
  // behind it; and a length of 4 that fits its 4 bytes, whose content is then no session. The
  // sizes 7 and 8 are given because the data contains zero bytes, and "abc" is a literal of its
  // own since its letters would otherwise be read as part of the hex escape.
  const struct {
    const char* what;
    QByteArray content;
  } cases[] = {{"empty", QByteArray()},
               {"a length beyond the file", QByteArray("\x00\x00\x10\x00" "abc", 7)},
               {"not a session", QByteArray("\x00\x00\x00\x04" "junk", 8)}};
  for (const auto& c : cases) {
    const QString path = dir.filePath(c.what);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.content);
    f.close();
    EXPECT_FALSE(window->openDocument(path)) << c.what;
    // The pan of 9 is the mark of the session before the attempts; a loader that cleared the model
    // before it had checked the file would lose it.
    EXPECT_EQ(api()->getIndParam(mem::kInputChannelPan, 0, 3, 0), 9) << c.what;
  }
  EXPECT_FALSE(window->openDocument(dir.filePath("missing"))) << "no such file";
  // The three files above and the missing one give four warnings, one for each refusal.
  EXPECT_EQ(warnings.size(), 4);
  // A refused file must not become the current document, or a later save would go to its path.
  EXPECT_TRUE(window->documentPath().isEmpty());
}

// The bytes of the module's session as a host document holds them (with its length).
qsizetype sessionBytes(TMemAPIBasic& api) {
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
  // The stream version decides how Qt types are encoded and therefore the size. It has to be the
  // one the host document uses, because the caller works with limits that are exact to the byte.
  s.setVersion(QDataStream::Qt_3_3);
  EXPECT_EQ(api.saveViaStream(s, -1), 0);
  // The 4 added bytes are the length that stands before the session in the file.
  return bytes.size() + 4;
}

// A host document that does not fit on the disk is not saved, the old file stays, and the
// warning gives the system's reason.
TEST_F(DeskHost, AHostDocumentThatDoesNotFitSaysWhyAndKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("show.deskhost");
  {
    // The block closes the file at its end, so the old content is on disk before the window tries
    // to replace it.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  start();
  const rlim_t size = rlim_t(sessionBytes(*api()));
  // The limits run from no byte at all, through partial writes, to one byte short of the whole
  // document, where the failure comes with the very last byte.
  for (rlim_t room : {rlim_t{0}, rlim_t{100}, size / 2, size - 1}) {
    warnings.clear();
    {
      // The limit holds for this scope alone and is lifted before the results are checked. A write
      // beyond it fails with EFBIG, whose text the warning must end with.
      testsupport::FileSizeLimit full{room};
      EXPECT_FALSE(window->saveDocumentAs(path)) << room;
    }
    ASSERT_EQ(warnings.size(), 1) << room;
    EXPECT_TRUE(warnings[0].endsWith(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << warnings[0].toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old bytes must be whole after a failure at any of the four points, so a save may not
    // truncate or overwrite the target before the new content is complete.
    EXPECT_EQ(file.readAll(), QByteArray("old")) << room;
  }
  // The same path and session succeed without the limit, which shows that the limit caused the
  // failures and that they left the window able to save.
  EXPECT_TRUE(window->saveDocumentAs(path)) << "with room it is saved";
}

TEST_F(DeskHost, QuitAsksAboutUnsavedChanges) {
  QTemporaryDir dir;
  start();
  // A change made in the editor alone, without sending it to the console, is enough to make the
  // session unsaved.
  ASSERT_EQ(api()->setIndParam(mem::kInputChannelPan, 0, 3, 5, api()->dirtyAllFlags(), kPostNone), 0);
  answer = CHostWindow::UnsavedAnswer::kCancel;
  EXPECT_FALSE(window->quit());
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(window->isVisible());

  answer = CHostWindow::UnsavedAnswer::kSave;
  // The session has no path yet, so saving asks the file chooser, which answers with this one. The
  // folder does not exist, and the failed save must give a warning and keep the window, since
  // closing would lose the change.
  chosenFile = "/no/such/folder/x.deskhost";
  EXPECT_FALSE(window->quit()) << "the save failed: the window stays";
  EXPECT_EQ(warnings.size(), 1);
  chosenFile = dir.filePath("quit.deskhost");
  // The session is still unsaved after the failure, so quit() goes through question and chooser
  // again, this time with a path that can be written.
  EXPECT_TRUE(window->quit());
  EXPECT_TRUE(QFile::exists(chosenFile));
}

// A MIDI system of one input and one output port, which accepts everything.
class CDeskMidiSystem final : public deskhost::IMidiSystem {
 public:
  // Both names are without the sequencer's trailing numbers, so shortening them changes nothing
  // and the tests can look them up in the dialog as they are written here.
  static constexpr const char* kInput = "Desk:MIDI In";
  static constexpr const char* kOutput = "Desk:MIDI Out";
  bool available() const override { return true; }
  std::string reason() const override { return {}; }
  std::vector<std::string> ports(bool output) override { return {output ? kOutput : kInput}; }
  // The receiver is dropped, so no input ever arrives from this system; the tests that use it look
  // only at which ports are open.
  bool openInput(const std::string&, Receiver) override { return true; }
  bool openOutput(const std::string&) override { return true; }
  void close(const std::string&, bool) override {}
  bool send(const std::string&, const std::uint8_t*, std::size_t) override { return true; }
};

// The System Setup command run in the module with the user's part played by user; OK at the end.
struct SetupRun {
  QStringList inputs, outputs;
  QString currentInput, currentOutput;
};
// Puts a scripted prompter into the module for one dialog: its callback notes what the dialog
// shows, lets user act and is followed by the prepared answer. The usual prompter is set again
// before returning. An empty user means OK without a change.
SetupRun runSystemSetup(TMemAPIBasic& api, const std::function<void(QComboBox&, QComboBox&)>& user) {
  auto owned = std::make_unique<TScriptedPrompter>();
  // The module owns the prompter after the move, so this reference is good only until the next
  // setPrompter().
  TScriptedPrompter& prompter = *owned;
  api.setPrompter(std::move(owned));
  SetupRun run;
  // The callback writes into the local run by reference. That holds because the scripted prompter
  // is replaced before this function returns.
  prompter.onDialog([&](QDialog& d) {
    auto* in = d.findChild<QComboBox*>("combobox_inp_item");
    auto* out = d.findChild<QComboBox*>("combobox_iout_tem");
    // With a box missing, run stays empty and the checks in the callers fail, instead of a null
    // pointer being used here.
    if (!in || !out) return;
    for (int i = 0; i < in->count(); ++i) run.inputs << in->itemText(i);
    for (int i = 0; i < out->count(); ++i) run.outputs << out->itemText(i);
    // The current entries are read before user gets the boxes, so they tell what the dialog opened
    // with and not what was picked in it.
    run.currentInput = in->currentText();
    run.currentOutput = out->currentText();
    if (user) user(*in, *out);
  });
  // The answer has to be prepared before the command is run, as askUser2systemSetup() shows the
  // dialog and needs it during the call.
  prompter.answerDialog(QDialog::Accepted);
  api.askUser2systemSetup();
  api.setPrompter(std::make_unique<TMessageBoxPrompter>());
  return run;
}

// The names of the host's ports of one direction, in the order given.
QStringList portNames(const std::vector<deskhost::HostPort>& ports, bool output) {
  // Input and output ports can have the same name, as the simulated console's do, so the direction
  // is what separates them here.
  QStringList names;
  for (const deskhost::HostPort& p : ports)
    if (p.output == output) names << p.name;
  return names;
}

// The System Setup dialog lists every port the host has: the simulated console and, on a
// machine with the ALSA sequencer, its ports; the port in use is current.
TEST_F(DeskHost, TheSystemSetupListsEveryPortOfTheHost) {
  auto o = options();
  // This replaces the fixture's missing system by the machine's own. The expected names are taken
  // from the host at run time, so the test holds with and without a sequencer.
  o.midiSystem = [] { return deskhost::makeAlsaMidiSystem(); };
  window = std::make_unique<CHostWindow>(std::move(o));
  ASSERT_TRUE(window->started());
  window->show();
  ASSERT_TRUE(memapi::hasRegisteredEditorWindow("SystemSetup")) << "the dialog itself";
  const SetupRun run = runSystemSetup(*api(), {});
  const auto ports = window->hostObject()->ports();
  for (bool output : {false, true}) {
    QStringList listed = output ? run.outputs : run.inputs;
    ASSERT_FALSE(listed.isEmpty());
    // The entry for no port stands first in both boxes and is no port of the host, so it is taken
    // off before the comparison.
    EXPECT_EQ(listed.takeFirst(), "Not Assigned");
    QStringList expected = portNames(ports, output);
    // Both lists are sorted because the order of the dialog's entries is not under test, only
    // which ones are there.
    listed.sort();
    expected.sort();
    EXPECT_EQ(listed, expected) << (output ? "outputs" : "inputs");
  }
  EXPECT_EQ(run.currentInput, CDeskHost::kSimulatedConsoleName);
  EXPECT_EQ(run.currentOutput, CDeskHost::kSimulatedConsoleName);
}

// Ports chosen in System Setup are the editor's at once, go with the host document and are the
// editor's again after a restart with it.
TEST_F(DeskHost, TheSystemSetupsPortChoiceSurvivesARestart) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ports.deskhost");
  // Makes new options for each start, since a window takes them over by move and gets a MIDI
  // system of its own.
  const auto deskPorts = [this] {
    auto o = options();
    o.midiSystem = [] { return std::make_unique<CDeskMidiSystem>(); };
    return o;
  };
  const auto openPorts = [this] {
    QStringList open;
    for (const deskhost::HostPort& p : window->hostObject()->ports())
      if (p.open) open << p.name;
    return open;
  };
  window = std::make_unique<CHostWindow>(deskPorts());
  ASSERT_TRUE(window->started());
  window->show();
  // The same name twice is the console's input and output. Being open before the choice, they show
  // that the ports found open later were really switched.
  ASSERT_EQ(openPorts(), (QStringList{CDeskHost::kSimulatedConsoleName,
                                      CDeskHost::kSimulatedConsoleName}));
  // findText() answers -1 for an unknown name, and setting that index clears the box, so a port
  // missing from the dialog shows up in the check of the open ports.
  const auto pick = [](QComboBox& box, const char* name) {
    box.setCurrentIndex(box.findText(QLatin1String(name)));
  };
  runSystemSetup(*api(), [&](QComboBox& in, QComboBox& out) {
    pick(in, CDeskMidiSystem::kInput);
    pick(out, CDeskMidiSystem::kOutput);
  });
  EXPECT_TRUE(pumpUntil([&] {
    return openPorts() == QStringList{CDeskMidiSystem::kInput, CDeskMidiSystem::kOutput};
  })) << openPorts().join(", ").toStdString();
  // The ports are waited for before saving, so that the document is written with the new choice
  // already in force.
  ASSERT_TRUE(window->saveDocumentAs(path));
  EXPECT_TRUE(window->quit());
  window.reset();

  auto o = deskPorts();
  o.document = path;
  window = std::make_unique<CHostWindow>(std::move(o));
  ASSERT_TRUE(window->started());
  window->show();
  EXPECT_TRUE(pumpUntil([&] {
    return openPorts() == QStringList{CDeskMidiSystem::kInput, CDeskMidiSystem::kOutput};
  })) << openPorts().join(", ").toStdString();
  // The dialog is run once more in the restarted window and confirmed as it is: it must show the
  // restored ports, and its OK must not mark the session as changed.
  const SetupRun again = runSystemSetup(*api(), {});
  EXPECT_EQ(again.currentInput, CDeskMidiSystem::kInput);
  EXPECT_EQ(again.currentOutput, CDeskMidiSystem::kOutput);
  EXPECT_TRUE(window->quit());
  EXPECT_EQ(questions, 0) << "OK without a change left the session as it was";
}

TEST_F(DeskHost, OfflineNoPortIsListed) {
  start(true);
  EXPECT_TRUE(window->hostObject()->ports().empty());
  // There is no link at all when offline, so the fixture's link() and consoleParam(), which
  // dereference it, cannot be used in such a test.
  EXPECT_EQ(window->hostObject()->consoleLink(), nullptr);
  EXPECT_EQ(window->statusText(), "Offline: no MIDI port is open.");
}

// ---- The host object on its own -----------------------------------------------------------------

TEST(DeskHostPorts, IdsAreTheSameAtEveryStartAndDifferByDirectionAndName) {
  // The id is computed from the three arguments, so one saved with a document still finds its port
  // after a restart. The lines below vary one argument at a time; "USB" against "USC" shows that
  // the first one counts as well.
  EXPECT_EQ(CDeskHost::portId("USB", "Port 1", false), CDeskHost::portId("USB", "Port 1", false));
  EXPECT_NE(CDeskHost::portId("USB", "Port 1", false), CDeskHost::portId("USB", "Port 1", true));
  EXPECT_NE(CDeskHost::portId("USB", "Port 1", false), CDeskHost::portId("USB", "Port 2", false));
  EXPECT_NE(CDeskHost::portId("USB", "Port 1", false), CDeskHost::portId("USC", "Port 1", false));
  // Sha1 is Qt's name for the version of UUID made by hashing a name, as opposed to a random one
  // that would differ at each start.
  EXPECT_EQ(CDeskHost::portId("USB", "Port 1", false).version(), QUuid::Sha1);
}

TEST(DeskHostPorts, TheSequencersNumbersAreLeftOutOfAPortName) {
  // A name loses its tail only when that is blank space followed by number, colon, number, with
  // something in front. "Ends in 3:4 128:0" loses " 128:0" and the cut is not repeated on the
  // "3:4" left. "Client:Port20:0" has no blank before the digits, and "20:0" has nothing in front
  // and would become an empty name, so both stay whole.
  const struct {
    const char* system;
    const char* stable;
  } cases[] = {{"Sorvik USB:Sorvik USB MIDI 1 20:0", "Sorvik USB:Sorvik USB MIDI 1"},
               {"Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-0"},
               {"No numbers", "No numbers"},
               {"Ends in 3:4 128:0", "Ends in 3:4"},
               {"Client:Port 20", "Client:Port 20"},
               {"Client:Port20:0", "Client:Port20:0"},
               {"Client:Port  20:0", "Client:Port"},
               {"Client:Port\t20:0", "Client:Port"},
               {"Client:Port \t 20:0", "Client:Port"},
               {"20:0", "20:0"},
               {"Client:Port :0", "Client:Port :0"}};  // no client number before the colon
  for (const auto& c : cases) EXPECT_EQ(deskhost::stablePortName(c.system), c.stable) << c.system;
}

// The ports offered are the others' ports by their stable names, in the sequencer's order:
// deskhost's own ports and unnamed ones are left out.
TEST(DeskHostPorts, OnlyOtherClientsPortsAreOffered) {
  // The host's own ports are known by the client name before the colon. "Desk Host:Port 1" is a
  // similar name of another client and has to stay.
  const std::vector<std::string> system = {"Midi Through:Midi Through Port-0 14:0",
                                           "deskhost:console in 129:0",
                                           "Sorvik USB:Sorvik USB MIDI 1 20:0",
                                           "deskhost:deskhost 130:0",
                                           "",
                                           "Desk Host:Port 1 24:0"};
  EXPECT_EQ(deskhost::offeredPortNames(system),
            (std::vector<std::string>{"Midi Through:Midi Through Port-0",
                                      "Sorvik USB:Sorvik USB MIDI 1", "Desk Host:Port 1"}));
  EXPECT_TRUE(deskhost::offeredPortNames({}).empty());
}

TEST(DeskHostPorts, WithoutASequencerTheMidiSystemAnswersAndThrowsNothing) {
  std::unique_ptr<deskhost::IMidiSystem> midi;
  ASSERT_NO_THROW(midi = deskhost::makeAlsaMidiSystem());
  // The rest describes a machine without a sequencer. With one the answers would be different and
  // right, so the test is skipped and not failed.
  if (midi->available()) GTEST_SKIP() << "this machine has a MIDI system";
  EXPECT_FALSE(midi->reason().empty());
  EXPECT_TRUE(midi->ports(false).empty());
  EXPECT_FALSE(midi->openOutput("anything"));
  const std::uint8_t m[] = {0xF0, 0x43, 0xF7};
  EXPECT_FALSE(midi->send("anything", m, sizeof m));
}

TEST(DeskHostPorts, RecordsGoOnlyToOpenPortsAndBadOnesAreRefused) {
  CDeskHost::Options o;
  CDeskHost* host = CDeskHost::create(std::move(o));
  std::uint8_t data[] = {0x43, 0x10, 0x3E, 0x7F, 0x01, 0xF7};
  tagMPQEVENT e{};
  e.type = kMPQEventSysEx;
  e.cookie = CDeskHost::kSimulatedOutputCookie;
  e.length = sizeof data;
  e.data = data;
  // The record itself is well formed and only its port is closed, which gives E_FAIL; malformed
  // records further down give E_INVALIDARG. The two codes must stay apart.
  EXPECT_EQ(host->MPSendEvents(&e, 1), E_FAIL) << "the port is not open";

  const CFUUIDBytes clientClass = CLSID_CompIMPInitialise;
  CFUUIDBytes out{};
  // toRfc4122() gives the 16 bytes of the id in network order, the form in which the port
  // functions take it. Index 1 is the output.
  const QByteArray raw = host->ports()[1].id.toRfc4122();
  std::memcpy(out.bytes, raw.constData(), 16);
  EXPECT_EQ(host->MPConnectPort(kMPPortOpen, &out, 0, &clientClass, nullptr, 0), S_OK);
  const auto before = host->consoleLink()->counts(console::CConsoleLink::Direction::kToConsole);
  EXPECT_EQ(host->MPSendEvents(&e, 1), S_OK);
  // The record goes over the cable asynchronously, so the link is settled before its counter is
  // compared with the reading taken before the send.
  host->consoleLink()->settle();
  EXPECT_EQ(host->consoleLink()->counts(console::CConsoleLink::Direction::kToConsole).sent,
            before.sent + 1);

  // Three copies of the good record, each spoiled in one field: no data, no length, a type that is
  // not system exclusive. The port is still open, so the refusal can only be due to the record.
  tagMPQEVENT bad[3] = {e, e, e};
  bad[0].data = nullptr;
  bad[1].length = 0;
  bad[2].type = 0x90;
  for (const tagMPQEVENT& b : bad) EXPECT_EQ(host->MPSendEvents(&b, 1), E_INVALIDARG);
  EXPECT_EQ(host->MPConnectPort(kMPPortRelease, &out, 0, &clientClass, nullptr, 0), S_OK);
  // The same good record that was accepted above is refused again, so releasing really closes the
  // port for sending.
  EXPECT_EQ(host->MPSendEvents(&e, 1), E_FAIL) << "released";
  // create() hands over the one reference, and the 0 shows that opening and releasing the port
  // left none behind.
  EXPECT_EQ(host->Release(), 0u);
}

TEST(DeskHostPorts, TheHostsPortChoiceListsOnlyThatPair) {
  CDeskHost* host = CDeskHost::create(CDeskHost::Options{});
  const auto ports = host->ports();
  // Asks for the listed ports of one direction and answers their number. The host allocates the
  // list for the caller, who frees each name first and the array of entries after them.
  const auto listed = [&](ULONG direction) {
    tagMPPORTDATA list{};
    EXPECT_EQ(host->MPGetPorts(direction, &list), S_OK);
    const std::uint32_t n = list.count;
    for (std::uint32_t i = 0; i < n; ++i) std::free(list.entries[i].name);
    std::free(list.entries);
    return n;
  };
  EXPECT_EQ(listed(kMPPortsInput), 1u);
  host->setPortChoice(std::pair{QUuid::createUuid(), QUuid::createUuid()});
  EXPECT_EQ(listed(kMPPortsInput), 0u) << "a choice of ports that are not there lists none";
  host->setPortChoice(std::pair{ports[0].id, ports[1].id});
  // Choosing the real pair brings the ports back, so a choice filters the listing and does not
  // remove ports from the host.
  EXPECT_EQ(listed(kMPPortsInput), 1u);
  EXPECT_EQ(listed(kMPPortsOutput), 1u);
  host->setPortChoice(std::nullopt);
  EXPECT_EQ(host->Release(), 0u);
}

// A receiver for which the console answers every record with another: its delivery never runs
// out of input by itself.
class CEndlessFilter final : public IMPEventFilter {
 public:
  explicit CEndlessFilter(CDeskHost& host) : m_host(host) {}
  HRESULT QueryInterface(REFIID, LPVOID* out) override {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  // The object lives on the test's stack: the count starts at 1 for the test, and Release() does
  // not delete when it reaches 0.
  ULONG AddRef() override { return ++m_refs; }
  ULONG Release() override { return --m_refs; }
  HRESULT MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS&) override {
    std::uint32_t got = 0, more = 0;
    tagMPQEVENT event{};
    // Takes one record at a time and makes the console send another before asking again, so the
    // queue has input at each turn. The values alternate between 0 and 1 because a new value is
    // what makes the console send. The loop ends when the queue gives no more or m_stop is set.
    for (int i = 0; !m_stop; ++i) {
      got = more = 0;
      if (queue->MPNextEvent(&got, &event, &more, ~0u) != S_OK || !got) break;
      // The data of a record taken from the queue belongs to the receiver, who has to free it.
      std::free(event.data);
      ++taken;
      // The console's answer is queued before the next request.
      const std::size_t before = m_host.waiting();
      (void)m_host.consoleLink()->withConsole(
          [&](console::CConsoleSim& c) { return c.setParam(mem::kInputChannelPan, 0, 1, i % 2); });
      // Waits until the answer is in the queue, for about a second at most, so that the next
      // request does not find it empty by chance and end the delivery too early.
      for (int wait = 0; m_host.waiting() <= before && wait < 1000 && !m_stop; ++wait)
        std::this_thread::sleep_for(1ms);
    }
    return S_OK;
  }
  HRESULT MPGetSupportedTimeFormats(_MPTIME_FORMAT*, _MPTIME_FORMAT*, ULONG*) override {
    return S_OK;
  }
  HRESULT MPSetTimeFormat(_MPTIME_FORMAT) override { return S_OK; }

  // Both are atomic because the delivery and the test use them from different threads: the test
  // sets m_stop and reads taken.
  std::atomic<bool> m_stop{false};
  std::atomic<int> taken{0};

 private:
  CDeskHost& m_host;
  std::atomic<ULONG> m_refs{1};
};

TEST(DeskHostPorts, StoppingTheDeliveryEndsItWhileInputKeepsArriving) {
  CDeskHost* host = CDeskHost::create(CDeskHost::Options{});
  const CFUUIDBytes clientClass = CLSID_CompIMPInitialise;
  CFUUIDBytes in{};
  const QByteArray raw = host->ports()[0].id.toRfc4122();
  ASSERT_FALSE(host->ports()[0].output);
  std::memcpy(in.bytes, raw.constData(), 16);
  ASSERT_EQ(host->MPConnectPort(kMPPortOpen, &in, 0, &clientClass, nullptr, 0), S_OK);
  CEndlessFilter filter(*host);
  (void)host->consoleLink()->withConsole(
      [](console::CConsoleSim& c) { return c.setParam(mem::kInputChannelPan, 0, 1, 5); });
  // The change just made gives the delivery its first record; from then on the filter keeps itself
  // supplied.
  host->deliverTo(&filter);
  // One record could be the one made above. Three show that the loop is feeding itself and would
  // not end on its own.
  ASSERT_TRUE(pumpUntil([&] { return filter.taken >= 3; })) << "the delivery runs";

  std::atomic<bool> stopped{false};
  // Taking the receiver away may have to wait for the delivery in progress. It is done on a thread
  // of its own, so a call that hangs is noticed after 5 s and does not block the test.
  std::thread stopper([&] {
    host->deliverTo(nullptr);
    stopped = true;
  });
  // The outcome is kept before m_stop is set, because that flag would end the delivery in any case
  // and hide a deliverTo() that could not.
  const bool inTime = pumpUntil([&] { return stopped.load(); }, 5s);
  filter.m_stop = true;  // lets a delivery that did not end go, so the test itself ends
  stopper.join();
  EXPECT_TRUE(inTime) << "the delivery in progress ended when the receiver went";
  // The stopper has been joined by now, so the host no longer delivers to the filter when the port
  // is released and the filter goes out of scope.
  EXPECT_EQ(host->MPConnectPort(kMPPortRelease, &in, 0, &clientClass, nullptr, 0), S_OK);
  EXPECT_EQ(host->Release(), 0u);
}

}  // namespace
