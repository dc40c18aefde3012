// deskhost as a user meets it, driven through its menus with the questions and file choosers
// answered: unsaved changes asked about before anything replaces or closes the session, saving
// while online against the simulated console and the refusals during its automix playback,
// Recall and what it says, the manual behind F1, the title's marks, windows that open inside the
// workspace and Cascade, the command line and the status bar.
#include "command_line.h"
#include "deskhost_fixture.h"
#include "result_texts.h"

#include <testsupport/workspace_windows.h>

#include <imagepack/image_source.h>
#include <memapi/editor_windows.h>
#include <memapi/prompter.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <widgets/dial.h>

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <cstring>
#include <set>

using namespace std::chrono_literals;
using deskhost::CHostWindow;

// Takes the files the desktop is asked to open, in place of the desktop's viewer.
class DesktopViewer : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public Q_SLOTS:
  void open(const QUrl& url) { opened.append(url); }
};

namespace {

constexpr const char* kAutomixMark = " - [Automix Is Running]";

// One notch of the mouse wheel over a control, as a user turns it.
void turn(QWidget* control, int notches) {
  const QPoint at(control->width() / 2, control->height() / 2);
  QWheelEvent wheel(QPointF(at), QPointF(control->mapToGlobal(at)), QPoint(),
                    QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(control, &wheel);
}

class UserFlows : public DeskHost {
 protected:
  void SetUp() override {
    DeskHost::SetUp();
    CHostWindow::setDirtyPollInterval(10ms);
  }
  void TearDown() override {
    DeskHost::TearDown();
    CHostWindow::setDirtyPollInterval(CHostWindow::kDirtyPoll);
  }
  // The module's own questions and file choosers, answered by the test.
  TScriptedPrompter& modulePrompter() {
    if (!m_modulePrompter) {
      auto scripted = std::make_unique<TScriptedPrompter>();
      m_modulePrompter = scripted.get();
      api()->setPrompter(std::move(scripted));
    }
    return *m_modulePrompter;
  }
  // The pan dial of the selected-channel window, opened from the Windows menu on channel 3.
  CDial* openPanDial() {
    api()->setCurrentChannel(3);
    QAction* open = menuItem("Selected Channel", "Main View");
    if (!open) return nullptr;
    open->trigger();
    QMdiSubWindow* sub = workspace()->activeSubWindow();
    if (!sub) return nullptr;
    for (CDial* dial : sub->widget()->findChildren<CDial*>())
      if (dial->namedAddress().startsWith(QLatin1String("FEkInputChannelPan"))) return dial;
    return nullptr;
  }
  long pan(int channel) { return api()->getIndParam(mem::kInputChannelPan, 0, channel, 0); }
  bool titleShowsUnsaved() { return window->isWindowModified(); }
  void saveHostDocument(const QString& path) {
    chosenFile = path;
    menuItem("Host", "Save Host Document As...")->trigger();
  }

  QTemporaryDir dir;

 private:
  TScriptedPrompter* m_modulePrompter = nullptr;
};

// The repro: offline, a dial turned in the selected-channel window, Host > Open Host Document...
// The question comes before the file chooser; Cancel keeps the change, Discard with the chooser
// cancelled changes nothing either, Save keeps it in the file that then opens.
TEST_F(UserFlows, TheUnsavedDialChangeSurvivesACancelledOpenHostDocument) {
  start(true);
  CDial* dial = openPanDial();
  ASSERT_NE(dial, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return dial->channel() == 3; }));
  const long before = pan(3);
  turn(dial, 3);
  const long turned = pan(3);
  ASSERT_NE(turned, before) << "the dial changed the channel's pan";
  ASSERT_TRUE(pumpUntil([&] { return titleShowsUnsaved(); }));

  QAction* open = menuItem("Host", "Open Host Document...");
  ASSERT_NE(open, nullptr);
  answer = CHostWindow::UnsavedAnswer::kCancel;
  open->trigger();
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(openChoosers, 0) << "cancelled before any file is chosen";
  EXPECT_EQ(pan(3), turned);

  answer = CHostWindow::UnsavedAnswer::kDiscard;
  chosenFile.clear();  // the chooser cancelled
  open->trigger();
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(openChoosers, 1);
  EXPECT_EQ(pan(3), turned) << "nothing was opened in its place";

  answer = CHostWindow::UnsavedAnswer::kSave;
  chosenFile = dir.filePath("kept.deskhost");
  open->trigger();
  EXPECT_EQ(saveChoosers, 1) << "saved under a name first";
  EXPECT_TRUE(QFile::exists(chosenFile));
  EXPECT_EQ(window->documentPath(), chosenFile) << "then that file opened";
  EXPECT_EQ(pan(3), turned);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// Every command that replaces or closes the session asks first; cancelled, the session stays,
// changed and open. A session without changes is replaced or closed without a question.
TEST_F(UserFlows, EveryCommandThatReplacesOrClosesTheSessionAsksFirst) {
  start();
  const QString other = dir.filePath("other.deskhost");
  ASSERT_TRUE(window->saveDocumentAs(other));
  const struct {
    const char* what;
    std::function<void()> command;
  } entries[] = {
      {"Host > Open Host Document...",
       [&] {
         chosenFile = other;
         menuItem("Host", "Open Host Document...")->trigger();
       }},
      {"a document from the command line", [&] { (void)window->openDocument(other); }},
      {"Host > Quit", [&] { menuItem("Host", "Quit")->trigger(); }},
      {"closing the window", [&] { window->close(); }},
  };
  answer = CHostWindow::UnsavedAnswer::kCancel;
  int value = 10;
  for (const auto& e : entries) {
    ASSERT_EQ(
        api()->setIndParam(mem::kInputChannelPan, 0, 5, ++value, api()->dirtyAllFlags(), kPostNone),
        0);
    const int asked = questions;
    e.command();
    EXPECT_EQ(questions, asked + 1) << e.what;
    EXPECT_TRUE(window->isVisible()) << e.what;
    EXPECT_EQ(pan(5), value) << e.what;
  }
  // Saved, nothing is asked.
  ASSERT_TRUE(window->saveDocument());
  const int asked = questions;
  EXPECT_TRUE(window->openDocument(other));
  EXPECT_TRUE(window->quit());
  EXPECT_EQ(questions, asked);
}

// Online against the simulated console, which starts idle: sessions and host documents are
// saved. While the console plays its automix back, the title carries the mark and File > Save
// Session is refused; the mark survives Save Host Document; once playback stops, saving works.
TEST_F(UserFlows, ASessionIsSavedWhileOnlineAndRefusedOnlyDuringAutomixPlayback) {
  start();
  ASSERT_TRUE(pumpUntil([&] { return api()->hardOnline(); }, 10s));
  ASSERT_TRUE(pumpUntil([&] { return api()->automixSeqStatus() >= 0; }, 5s))
      << "the console reported its automix";
  EXPECT_FALSE(api()->automixRunning());
  TScriptedPrompter& module = modulePrompter();
  const QString session = dir.filePath("online.JXE");
  module.answerFile(session);
  menuItem("File", "Save Session")->trigger();
  EXPECT_TRUE(QFile::exists(session)) << "saved while online";
  EXPECT_TRUE(module.questions().empty());
  EXPECT_FALSE(window->windowTitle().contains(kAutomixMark));

  ASSERT_EQ(link().withConsole([](console::CConsoleSim& c) { return c.setAutomixPlayback(true); }),
            0);
  ASSERT_TRUE(pumpUntil([&] { return window->windowTitle().contains(kAutomixMark); }, 5s));
  const QString refused = dir.filePath("refused.JXE");
  module.answerFile(refused);
  menuItem("File", "Save Session As...")->trigger();
  ASSERT_EQ(module.questions().size(), 1u);
  EXPECT_TRUE(module.questions()[0].text.startsWith(
      "This operation is not allowed during Automix Playback."));
  EXPECT_FALSE(QFile::exists(refused));

  saveHostDocument(dir.filePath("playing.deskhost"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("deskhost - playing.deskhost[*]") + kAutomixMark)
      << "the mark survives the save";

  ASSERT_EQ(link().withConsole([](console::CConsoleSim& c) { return c.setAutomixPlayback(false); }),
            0);
  ASSERT_TRUE(pumpUntil([&] { return !window->windowTitle().contains(kAutomixMark); }, 5s));
  menuItem("File", "Save Session As...")->trigger();
  EXPECT_TRUE(QFile::exists(refused)) << "saved again once playback stopped";
  EXPECT_EQ(module.questions().size(), 1u);
}

// Recall needs ports: greyed out with --offline and refused there; offered with the simulated
// console. A cancelled recall says so in words.
TEST_F(UserFlows, RecallIsOfferedOnlyWithPortsAndACancelSaysItWasCancelled) {
  start(true);
  QAction* recall = menuItem("Host", "Recall");
  ASSERT_NE(recall, nullptr);
  EXPECT_FALSE(recall->isEnabled()) << "no port is open";
  EXPECT_FALSE(window->startRecall(false, false));
  window.reset();

  start();
  recall = menuItem("Host", "Recall");
  EXPECT_TRUE(recall->isEnabled());
  TMemAPIBasic* editor = api();
  editor->setOnline(true);
  ASSERT_TRUE(pumpUntil([&] { return editor->hardOnline(); }, 10s));
  link().setWireRate(console::CConsoleLink::kMidiBytesPerSecond);  // minutes for all of it
  bool finished = false;
  QObject::connect(window.get(), &CHostWindow::recallFinished, [&](HRESULT) { finished = true; });
  QAction* fetch = nullptr;
  for (QAction* a : window->recallMenu()->actions())
    if (a->text() == "All Data from Console") fetch = a;
  ASSERT_NE(fetch, nullptr);
  fetch->trigger();
  ASSERT_NE(window->recallDialog(), nullptr);
  window->recallDialog()->findChild<QPushButton*>()->click();
  ASSERT_TRUE(pumpUntil([&] { return finished; }, 10s));
  EXPECT_EQ(window->recallText(), "The recall was cancelled.");
  EXPECT_EQ(window->statusBar()->currentMessage(), window->recallText());

  // A recall needs both directions: with the output given back, it is greyed out again.
  for (const deskhost::HostPort& p : window->hostObject()->ports()) {
    if (!p.output) continue;
    CFUUIDBytes id{};
    std::memcpy(id.bytes, p.id.toRfc4122().constData(), 16);
    ASSERT_EQ(window->hostObject()->MPConnectPort(kMPPortRelease, &id, 0, nullptr, nullptr, 0),
              S_OK);
  }
  EXPECT_FALSE(menuItem("Host", "Recall")->isEnabled()) << "the input alone is open";
  EXPECT_FALSE(window->startRecall(false, false));
}

// Save asks for a file only while the session has none and goes to the name it was saved under
// last; a save that failed leaves the changes mark until a document is opened in its place.
TEST_F(UserFlows, SaveKeepsItsDocumentAndAnOpenedDocumentClearsAFailedSave) {
  start(true);
  const QString path = dir.filePath("show.deskhost");
  chosenFile = path;
  ASSERT_TRUE(window->saveDocument());
  ASSERT_TRUE(window->saveDocument());
  EXPECT_EQ(saveChoosers, 1) << "the second save goes to the document";
  const QString other = dir.filePath("other.deskhost");
  ASSERT_TRUE(window->saveDocumentAs(other));
  ASSERT_TRUE(QFile::remove(other));
  ASSERT_TRUE(window->saveDocument());
  EXPECT_TRUE(QFile::exists(other)) << "saved under its new name";
  EXPECT_FALSE(window->saveDocumentAs(dir.filePath("none/show.deskhost")));
  EXPECT_TRUE(window->isWindowModified());
  answer = CHostWindow::UnsavedAnswer::kDiscard;
  ASSERT_TRUE(window->openDocument(path));
  EXPECT_FALSE(window->isWindowModified());
  EXPECT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
}

// Closing the window just as a recall starts ends the recall at once, though it has not begun
// its synchronisation when it is asked to end.
TEST_F(UserFlows, ClosingJustAsARecallStartsEndsIt) {
  start();
  TMemAPIBasic* editor = api();
  editor->setOnline(true);
  ASSERT_TRUE(pumpUntil([&] { return editor->hardOnline(); }, 10s));
  link().setWireRate(console::CConsoleLink::kMidiBytesPerSecond);  // minutes for all of it
  ASSERT_TRUE(window->startRecall(false, false));
  ASSERT_TRUE(window->recallRunning());
  const auto closing = std::chrono::steady_clock::now();
  window.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - closing, 5s);
}

// The module's factory, but for the property page, which it does not give.
void* factoryWithoutPage(CFAllocatorRef allocator, CFUUIDRef type) {
  if (type && IsEqualIID(type->bytes, IID_IPropertyPage)) return nullptr;
  return MyFactoryFunction(allocator, type);
}

// A plug-in that does not give its page is not started, and the window says why.
TEST_F(UserFlows, APlugInWithoutItsPageIsNotStartedAndSaysWhy) {
  CHostWindow::Options o = options();
  o.factory = &factoryWithoutPage;
  window = std::make_unique<CHostWindow>(std::move(o));
  EXPECT_FALSE(window->started());
  EXPECT_EQ(window->statusText(), QStringLiteral("The deskedit plug-in did not give its components."));
  EXPECT_FALSE(window->startRecall(false, false));
}


// No bare code reaches a user: every result has its sentence, a failure its reason with the code
// behind it; the codes the recall answers with each have a reason of their own.
// A file chooser cancelled (no path) saves and opens nothing, and says nothing.
TEST_F(UserFlows, ACancelledFileChooserDoesNothing) {
  start(true);
  chosenFile.clear();
  menuItem("Host", "Save Host Document As...")->trigger();
  menuItem("Host", "Save Host Document")->trigger();
  answer = CHostWindow::UnsavedAnswer::kDiscard;
  menuItem("Host", "Open Host Document...")->trigger();
  EXPECT_EQ(saveChoosers, 2);
  EXPECT_EQ(openChoosers, 1);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("deskhost[*]"));
}

// An opened document names the window; an editor's own file or a file that is no document
// opens nothing, and says so.
TEST_F(UserFlows, OpeningSaysWhatItDidAndTheTitleNamesTheDocument) {
  start(true);
  const QString path = dir.filePath("show.deskhost");
  saveHostDocument(path);
  ASSERT_TRUE(warnings.isEmpty());
  window.reset();
  start(true);
  EXPECT_TRUE(window->openDocument(path));
  EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("deskhost - show.deskhost")))
      << window->windowTitle().toStdString();
  const QString editorFile = dir.filePath("show.jxe");
  QFile f(editorFile);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("session bytes");
  f.close();
  EXPECT_FALSE(window->openDocument(editorFile));
  EXPECT_FALSE(window->openDocument(dir.filePath("missing.deskhost")));
  EXPECT_EQ(warnings.size(), 2);
  EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("deskhost - show.deskhost")));
}

// A failed save marks the session unsaved at once; a good one after it clears the mark.
TEST_F(UserFlows, AFailedSaveMarksTheTitleAtOnceAndAGoodOneClearsIt) {
  start(true);
  ASSERT_FALSE(titleShowsUnsaved());
  EXPECT_FALSE(window->saveDocumentAs(dir.filePath("none/show.deskhost")));
  EXPECT_TRUE(titleShowsUnsaved()) << "without waiting for the poll";
  EXPECT_EQ(warnings.size(), 1);
  EXPECT_TRUE(window->saveDocumentAs(dir.filePath("show.deskhost")));
  EXPECT_FALSE(titleShowsUnsaved());
  pumpUntil([] { return false; }, 50ms);
  EXPECT_FALSE(titleShowsUnsaved());
}

TEST(DeskHostTexts, EveryRecallResultHasASentence) {
  const struct {
    HRESULT result;
    const char* text;
  } cases[] = {
      {S_OK, "The recall is done."},
      {deskhost::kRecallCancelled, "The recall was cancelled."},
      {E_ABORT, "The recall was cancelled."},
  };
  for (const auto& c : cases) EXPECT_EQ(deskhost::recallResultText(c.result), c.text);
  const HRESULT failures[] = {E_FAIL,       E_UNEXPECTED,  E_OUTOFMEMORY,
                              E_INVALIDARG, E_NOTIMPL,     deskhost::kRecallNoReply,
                              HRESULT(-15), HRESULT(4711), HRESULT(-2)};
  std::set<QString> reasons;
  for (const HRESULT f : failures) {
    const QString text = deskhost::recallResultText(f);
    EXPECT_TRUE(text.startsWith("The recall failed: ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" (code %1).").arg(f))) << text.toStdString();
    reasons.insert(deskhost::failureReason(f));
  }
  EXPECT_EQ(reasons.size(), std::size(failures) - 1)
      << "the two unknown codes share the general one";
}

// F1 opens the manual with the desktop's viewer: a real PDF beside the module (and so beside the
// plug-in); its first page as a picture in the build folder.
TEST_F(UserFlows, F1OpensTheManual) {
  start();
  DesktopViewer viewer;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                  Qt::Key_F1);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(viewer.opened.size(), 1);
  const QString manual = viewer.opened[0].toLocalFile();
  EXPECT_EQ(QFileInfo(manual).fileName(), "MD_Sorvik.pdf");
  QFile pdf(manual);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << manual.toStdString();
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  EXPECT_TRUE(QFile::exists(QStringLiteral(DESKEDIT_MANUAL_PDF))) << "installed beside the plug-in";

  const QString page = QStringLiteral(DESKHOST_MANUAL_PAGE);
  QFile::remove(page + ".png");
  const int rc = QProcess::execute(QStringLiteral(PDFTOPPM), {"-f", "1", "-l", "1", "-r", "80",
                                                              "-png", "-singlefile", manual, page});
  ASSERT_EQ(rc, 0);
  const QImage picture(page + ".png");
  ASSERT_FALSE(picture.isNull());
  EXPECT_LT(picture.width(), picture.height()) << "a portrait page";
  int dark = 0;
  for (int y = 0; y < picture.height(); y += 3)
    for (int x = 0; x < picture.width(); x += 3) dark += qGray(picture.pixel(x, y)) < 100;
  EXPECT_GT(dark, 500) << "text on the page";
}

// The title names the host document and marks unsaved changes; after a host document opened,
// File > New Session asks about its session, not about a file opened before.
TEST_F(UserFlows, TheTitleMarksUnsavedChangesAndNewSessionAsksAboutTheOpenedDocument) {
  start(true);
  EXPECT_EQ(window->windowTitle(), "deskhost[*]");
  EXPECT_FALSE(titleShowsUnsaved());
  CDial* dial = openPanDial();
  ASSERT_NE(dial, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return dial->channel() == 3; }));
  turn(dial, -2);
  ASSERT_TRUE(pumpUntil([&] { return titleShowsUnsaved(); }));
  const QString show = dir.filePath("show.deskhost");
  saveHostDocument(show);
  EXPECT_EQ(window->windowTitle(), "deskhost - show.deskhost[*]");
  EXPECT_FALSE(titleShowsUnsaved());

  // A session of the editor's own opened first, then the host document in its place.
  TScriptedPrompter& module = modulePrompter();
  const QString earlier = dir.filePath("earlier.JXE");
  module.answerFile(earlier);
  menuItem("File", "Save Session As...")->trigger();
  ASSERT_TRUE(QFile::exists(earlier));
  ASSERT_TRUE(window->openDocument(show));
  turn(dial, 1);
  ASSERT_TRUE(pumpUntil([&] { return titleShowsUnsaved(); }));
  module.answer(2);  // Cancel
  menuItem("File", "New Session")->trigger();
  ASSERT_FALSE(module.questions().empty());
  EXPECT_EQ(module.questions().back().text, "Save changes?") << "no file of its own";
}

// A window whose recorded place lies off the view (saved in a larger window) opens inside it,
// and the workspace needs no scroll bars.
TEST_F(UserFlows, AWindowOpenedAtASavedPlaceOffTheViewLandsInsideIt) {
  start();
  window->resize(1700, 1050);
  pumpOnce();
  QWidget* patch = api()->editor_patch_helper(-1);
  ASSERT_NE(patch, nullptr);
  patch->parentWidget()->move(1100, 650);
  const QString big = dir.filePath("big.deskhost");
  ASSERT_TRUE(window->saveDocumentAs(big));
  window.reset();

  start();
  ASSERT_TRUE(window->openDocument(big));
  ASSERT_TRUE(pumpUntil([&] { return openWindows(workspace()).size() >= 2; }));
  pumpOnce();
  const QRect view(QPoint(0, 0), workspace()->viewport()->size());
  for (const OpenWindow& w : openWindows(workspace()))
    EXPECT_TRUE(view.contains(w.frame)) << ::testing::PrintToString(w);
  EXPECT_FALSE(workspace()->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(workspace()->verticalScrollBar()->isVisible());
}

// Windows > Cascade with the fixed-size channel windows: each keeps its size, one title bar
// below the one before, all inside the view.
TEST_F(UserFlows, CascadeKeepsTheSizesOfFixedWindows) {
  start();
  ASSERT_TRUE(pumpUntil([&] { return !openWindows(workspace()).empty(); }));
  menuItem("Selected Channel", "Main View")->trigger();
  menuItem("Windows", "Surround Editor")->trigger();
  pumpOnce();
  std::vector<QSize> fixedBefore;
  for (const OpenWindow& w : openWindows(workspace()))
    if (w.windowClass != "MainMixerLayerWindow") fixedBefore.push_back(w.frame.size());
  ASSERT_EQ(fixedBefore.size(), 2u);
  menuItem("Windows", "Cascade")->trigger();
  pumpOnce();
  const std::vector<OpenWindow> after = openWindows(workspace());
  ASSERT_EQ(after.size(), 3u);
  std::vector<QSize> fixedAfter;
  const QRect view(QPoint(0, 0), workspace()->viewport()->size());
  for (const OpenWindow& w : after) {
    if (w.windowClass != "MainMixerLayerWindow") fixedAfter.push_back(w.frame.size());
    EXPECT_TRUE(view.contains(w.frame)) << ::testing::PrintToString(w);
    EXPECT_GT(w.frame.height(), 200) << "not shrunk to a title bar";
  }
  EXPECT_EQ(fixedAfter, fixedBefore);
  for (size_t i = 1; i < after.size(); ++i)
    EXPECT_GT(after[i].frame.top(), after[i - 1].frame.top()) << ::testing::PrintToString(after[i]);
}

// The command line: --help names the program, a document alone is opened as --document is, and
// anything else is refused with a reason and the usage.
TEST(DeskHostCommandLine, OptionsAndADocumentAlone) {
  const struct {
    QStringList arguments;
    bool help, offline;
    const char* document;
    bool error;
  } cases[] = {
      {{"/opt/bin/deskhost", "--help"}, true, false, "", false},
      {{"deskhost", "show.deskhost"}, false, false, "show.deskhost", false},
      {{"deskhost", "--document", "a.deskhost", "--offline"}, false, true, "a.deskhost", false},
      {{"deskhost", "--document", "a.deskhost", "b.deskhost"}, false, false, "", true},
      {{"deskhost", "a.deskhost", "b.deskhost"}, false, false, "", true},
      {{"deskhost", "--bogus"}, false, false, "", true},
  };
  for (const auto& c : cases) {
    const deskhost::CommandLine line = deskhost::parseCommandLine(c.arguments);
    const std::string what = c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.consoleBytesPerSecond, console::CConsoleLink::kMidiBytesPerSecond) << what;
    EXPECT_EQ(line.help, c.help) << what;
    EXPECT_EQ(line.offline, c.offline) << what;
    EXPECT_EQ(line.error.isEmpty(), !c.error) << what;
    EXPECT_EQ(line.document, c.error ? "" : c.document) << what;
    EXPECT_TRUE(line.usage.startsWith("Usage: deskhost [options] [file]"))
        << line.usage.toStdString();
  }
}

// The simulated console's cable runs at the MIDI wire rate unless --console-speed asks for a
// multiple of it; a factor that is no number, not above 0 or beyond the fastest is refused.
TEST(DeskHostCommandLine, ConsoleSpeedIsAMultipleOfTheMidiWireRate) {
  const struct {
    const char* factor;
    unsigned bytesPerSecond;  // 0: refused
  } cases[] = {
      {"1", 3125}, {"2.5", 7813}, {"100", 312500}, {"10000", 31250000}, {"0.001", 3},
      {"0", 0},    {"-1", 0},     {"fast", 0},     {"10001", 0},        {"nan", 0},
  };
  for (const auto& c : cases) {
    const deskhost::CommandLine line =
        deskhost::parseCommandLine({"deskhost", "--console-speed", c.factor});
    EXPECT_EQ(line.error.isEmpty(), c.bytesPerSecond != 0) << c.factor;
    if (c.bytesPerSecond != 0) {
      EXPECT_EQ(line.consoleBytesPerSecond, c.bytesPerSecond) << c.factor;
    }
  }
}

// The editor's own files given as a document are named for what they are, with where to open
// them, over the window once it shows; nothing is opened.
TEST_F(UserFlows, AnEditorFileGivenAsADocumentIsNamedAndNotOpened) {
  const struct {
    const char* name;
    const char* kind;
  } cases[] = {{"show.JXE", "an editor session"},
               {"show.jxe", "an editor session"},
               {"desk.VZX", "a console file"}};
  for (const auto& c : cases) {
    const QString path = dir.filePath(c.name);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("session bytes");
    f.close();
    warnings.clear();
    auto o = options();
    o.document = path;
    start(std::move(o));
    ASSERT_TRUE(pumpUntil([&] { return !warnings.isEmpty(); })) << c.name;
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("is %1, not a host document").arg(c.kind)))
        << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains("File > Open Session...")) << warnings[0].toStdString();
    EXPECT_TRUE(window->documentPath().isEmpty());
    window.reset();
  }
}

// The port message is the status bar's permanent part: a status tip (the pointer over a menu)
// shows beside it and leaves it. The window carries the editor's icon.
TEST_F(UserFlows, ThePortMessageStaysAndTheWindowHasTheEditorsIcon) {
  start();
  const QString ports = window->statusText();
  ASSERT_FALSE(ports.isEmpty());
  QStatusTipEvent tip(QStringLiteral("Opens a host document"));
  QApplication::sendEvent(window.get(), &tip);
  EXPECT_EQ(window->statusBar()->currentMessage(), "Opens a host document");
  EXPECT_EQ(window->statusText(), ports);
  auto* label = window->statusBar()->findChild<QLabel*>("PortStatus");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isVisible());

  const QImage icon = imagepack::imageFromSource(QStringLiteral("sorvik_32_256.png"));
  EXPECT_EQ(
      window->windowIcon().pixmap(icon.size()).toImage().convertToFormat(QImage::Format_ARGB32),
      icon.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace

#include "user_flows_test.moc"
