// The File menu's session commands on the memory API: new sessions and their names, the save
// offer, opening session and console files, saving, and erasing the document; the console's
// window commands wait while a command shows its questions.
#include "session_fixture.h"

#include <memapi/prompter.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QBuffer>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fulldisk/file_size_limit.h>

namespace {

using hubtest::TestMemAPI;

// Answers like the scripted prompter and notes, at each question, whether the console's window
// commands were held back.
class WatchingPrompter : public TScriptedPrompter {
 public:
  explicit WatchingPrompter(const TMemAPIBasic& api) : m_api(api) {}
  int message(QWidget* parent, Kind kind, const QString& caption, const QString& text,
              const QStringList& buttons, int defaultButton, int escapeButton) override {
    // Taken before the scripted answer is given, so it shows the state at the moment the question
    // is put. Both counts must be above zero for the console's window commands to count as held
    // back.
    held.push_back(m_api.modalDialogCount() > 0 && m_api.sessionCommandCount() > 0);
    parents.push_back(parent);
    return TScriptedPrompter::message(parent, kind, caption, text, buttons, defaultButton,
                                      escapeButton);
  }
  QString chooseFile(FileDialog dialog, const QString& caption, const QString& start,
                     const QString& filter, QString* selectedFilter) override {
    held.push_back(m_api.modalDialogCount() > 0 && m_api.sessionCommandCount() > 0);
    return TScriptedPrompter::chooseFile(dialog, caption, start, filter, selectedFilter);
  }
  // One entry for each message and each file choice, in the order asked, so it can be longer than
  // parents, which grows with messages alone.
  std::vector<bool> held;
  std::vector<QWidget*> parents;  // of each message

 private:
  const TMemAPIBasic& m_api;
};

class SessionCommandsTest : public hubtest::HubFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The memory API takes ownership of the prompter. The raw pointer kept here is only for
    // scripting answers and reading back what was asked, and it must not be deleted.
    auto owned = std::make_unique<WatchingPrompter>(api);
    prompter = owned.get();
    api.setPrompter(std::move(owned));
  }
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  long fader(int channel) { return api.getIndParam(mem::kInputFader, mem::kFader, channel, 0); }
  void setFader(int channel, long value) {
    // Storing with dirtyAllFlags leaves the document dirty, so the next command that would replace
    // it offers to save first. A test that calls this must script an answer to that offer.
    ASSERT_EQ(api.setIndParam(mem::kInputFader, mem::kFader, channel, value, api.dirtyAllFlags(),
                              kPostNone),
              0);
  }
  static int untitledNumber(const QString& name) {
    EXPECT_TRUE(name.startsWith("Untitled ")) << name.toStdString();
    // "Untitled " is nine characters long, so "Untitled 12" gives 12. A name with no number behind
    // the prefix gives 0, which the check for at least 1 catches.
    return name.mid(9).toInt();
  }

  sessiontest::TQuickFollowUps quick;
  QTemporaryDir dir;
  TestMemAPI api;
  WatchingPrompter* prompter = nullptr;
};

TEST_F(SessionCommandsTest, NewSessionsAreNumberedAndStartClean) {
  setFader(3, 512);
  prompter->answer(1);  // No: the changes go
  api.newSession();
  // The first number is not assumed, only that it is 1 or more; the next session must then be
  // exactly one higher.
  const int first = untitledNumber(api.fileName());
  EXPECT_GE(first, 1);
  EXPECT_FALSE(api.documentDirty());
  EXPECT_FALSE(api.documentSaved());
  EXPECT_EQ(fader(3), 0) << "the model is back at its defaults";
  api.doNewSession();  // clean: no question
  hubtest::runPosted();
  EXPECT_EQ(untitledNumber(api.fileName()), first + 1);
  EXPECT_FALSE(api.documentDirty()) << "the derived sample rate is no change of the document";
  EXPECT_EQ(prompter->questions().size(), 1u);
  // One entry for two new sessions: the dirty document was asked about, the clean one was not.
  // Both counts must be back at zero afterwards, or the window commands would stay held back.
  EXPECT_EQ(prompter->held, std::vector<bool>{true});
  EXPECT_EQ(api.sessionCommandCount(), 0);
  EXPECT_EQ(api.modalDialogCount(), 0);
}

TEST_F(SessionCommandsTest, CancellingTheSaveOfferKeepsTheDocument) {
  api.newSession();
  const QString name = api.fileName();
  setFader(3, 512);
  prompter->answer(2);  // Cancel
  api.doNewSession();
  hubtest::runPosted();
  EXPECT_EQ(api.fileName(), name);
  EXPECT_TRUE(api.documentDirty());
  EXPECT_EQ(fader(3), 512);
}

TEST_F(SessionCommandsTest, NothingDuringAutomixPlayback) {
  api.setAutomixRunning(true);
  setFader(3, 512);
  api.doNewSession();
  api.openSession();
  api.saveSession();
  EXPECT_EQ(fader(3), 512);
  // One warning for each of the three commands. No file question may follow, which shows that
  // opening and saving stop before they ask for a name.
  ASSERT_EQ(prompter->questions().size(), 3u);
  for (const auto& q : prompter->questions()) EXPECT_EQ(q.kind, TPrompter::Kind::Warning);
  EXPECT_TRUE(prompter->fileQuestions().empty());
}

TEST_F(SessionCommandsTest, SaveAndOpenASessionFile) {
  setFader(3, 512);
  api.setCurrentChannel(12);
  // The name is given without an extension; saving adds it, so "show" becomes "show.JXE".
  prompter->answerFile(path("show"));
  api.saveSession();
  EXPECT_EQ(api.fileName(), path("show.JXE"));
  EXPECT_TRUE(api.documentSaved());
  EXPECT_FALSE(api.documentDirty());
  const QByteArray written = [&] {
    QFile f(path("show.JXE"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  // The file must match, byte for byte, what mode 0 writes to a stream. The comparison comes
  // before the next edits, while the model still holds the saved state.
  EXPECT_EQ(written, sessiontest::save(api, 0));

  setFader(3, 100);
  // Channel 5 was at its default when the file was saved. If 300 were still there after opening,
  // values of the old document would have leaked into the new one.
  setFader(5, 300);
  prompter->answer(1);  // No to "Save changes"
  prompter->answerFile(path("show.JXE"), QStringLiteral("Editor File( *.JXE)"));
  api.openSession();
  hubtest::runPosted();
  EXPECT_EQ(fader(3), 512);
  EXPECT_EQ(fader(5), 0) << "erased before the file was read";
  EXPECT_EQ(api.currentChannel(), 12);
  EXPECT_TRUE(api.documentSaved());
  EXPECT_FALSE(api.documentDirty());
  for (bool held : prompter->held) EXPECT_TRUE(held);
}

TEST_F(SessionCommandsTest, OpenAConsoleFile) {
  setFader(3, 512);
  QVariant v = 4;
  (void)api.preferences().setProperty(1, v);
  {
    QFile f(path("desk.VZX"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Mode 1 writes the console data alone. Preference 1 is 4 at this point and becomes 6 before
    // the file is opened, so a 6 afterwards shows that opening left it untouched.
    f.write(sessiontest::save(api, 1));
  }
  setFader(3, 0);
  setFader(5, 300);
  v = 6;
  (void)api.preferences().setProperty(1, v);
  prompter->answer(1);
  prompter->answerFile(path("desk.VZX"), QStringLiteral("Console File( *.VZX)"));
  api.openSession();
  hubtest::runPosted();
  EXPECT_EQ(fader(3), 512);
  EXPECT_EQ(fader(5), 0);
  EXPECT_EQ(api.preferences().getProperty(1).toInt(), 6) << "a console file has no preferences";
  EXPECT_EQ(api.fileName(), path("desk.VZX"));
}

TEST_F(SessionCommandsTest, ADamagedFileLeavesTheOpenDocument) {
  {
    QFile f(path("broken.JXE"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only the first 300 bytes are kept, so the document breaks off before its end.
    f.write(sessiontest::save(api, 0).left(300));
  }
  setFader(3, 512);
  prompter->answer(1);
  prompter->answerFile(path("broken.JXE"));
  api.openSession();
  // The answer No had already given up the changes, yet the value and the dirty mark stand: the
  // damage has to be found before anything is erased.
  EXPECT_EQ(fader(3), 512);
  EXPECT_TRUE(api.documentDirty());
  EXPECT_EQ(prompter->questions().back().kind, TPrompter::Kind::Critical);
}

TEST_F(SessionCommandsTest, AFailedSaveOfTheSessionKeepsThePreviousFile) {
  prompter->answerFile(path("show"));
  api.saveSession();
  ASSERT_TRUE(api.documentSaved());
  const QByteArray previous = [&] {
    QFile f(path("show.JXE"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  setFader(3, 512);
  // The size a complete save needs now. Every limit in the loop, from 0 up to one byte less than
  // this, is too small, so each save has to fail at a different point.
  const qsizetype size = sessiontest::save(api, 0).size();
  for (qsizetype n : {qsizetype(0), qsizetype(1), qsizetype(150), size / 2, size - 1}) {
    {
      // The limit object lives in this block alone, so it covers the save and is gone before the
      // checks.
      testsupport::FileSizeLimit full{static_cast<rlim_t>(n)};
      api.saveSession();
    }
    QFile f(path("show.JXE"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), previous) << n;
    EXPECT_TRUE(api.documentDirty()) << n;
    // These answers are for the next round, where saving asks for a name again and for leave to
    // overwrite. The first round needs none, because the document already has its file.
    prompter->answerFile(path("show.JXE"));
    prompter->answer(0);  // overwrite
  }
}

TEST_F(SessionCommandsTest, SaveAsCancelledKeepsTheSavedFile) {
  prompter->answerFile(path("show"));
  api.saveSession();
  // No file name is scripted for this call, so the file question counts as cancelled.
  api.saveSessionAs();
  EXPECT_TRUE(api.documentSaved());
  EXPECT_EQ(api.fileName(), path("show.JXE"));
}

TEST_F(SessionCommandsTest, ErasingTheDocument) {
  setFader(3, 512);
  api.m_spare1 = 1;
  api.m_spare2 = 2;
  api.pushClipboard(std::make_unique<QBuffer>());
  prompter->answerFile(path("show"));
  api.saveSession();
  // The document is now both saved and dirty, so the two checks after the erase each see a flag
  // that had to change.
  setFader(3, 400);
  api.eraseCurrentDocument();
  EXPECT_EQ(fader(3), 0);
  EXPECT_FALSE(api.documentDirty());
  EXPECT_FALSE(api.documentSaved());
  EXPECT_FALSE(api.m_spare1.isValid());
  EXPECT_FALSE(api.m_spare2.isValid());
  EXPECT_EQ(api.clipboard(), nullptr);
  // The undo history goes with the document, the one erased as it was or the default one.
  (void)api.pushUndoObject(std::make_unique<QBuffer>(), true, true, false);
  (void)api.pushUndoObject(std::make_unique<QBuffer>(), false, false, false);
  // Both histories must hold something first, or finding them empty after the erase would prove
  // nothing.
  ASSERT_FALSE(api.undoData()->empty());
  ASSERT_FALSE(api.redoData()->empty());
  api.eraseCurrentDocument();  // on the GUI thread: at once
  EXPECT_TRUE(api.undoData()->empty());
  EXPECT_TRUE(api.redoData()->empty());
  // The user's online switch is as it was, on or off.
  for (bool on : {true, false}) {
    api.setOnline(on);
    api.eraseCurrentDocument();
    EXPECT_EQ(api.online(), on);
  }
}

}  // namespace

// A library window that says whether its own file keeps it open through a new session.
class Library : public QWidget {
  Q_OBJECT
 public:
  // Q_INVOKABLE lets a caller reach this by name through Qt's meta-object system, without knowing
  // the class. True asks for the window to be kept.
  Q_INVOKABLE bool checkForFileAbort(bool) { return keep; }
  bool keep = false;
};

namespace {

// The commands on a host page: a main window holding the memory API's workspace.
class SessionCommandsPageTest : public SessionCommandsTest {
 protected:
  void SetUp() override {
    SessionCommandsTest::SetUp();
    area = new QMdiArea;
    page.setCentralWidget(area);
    page.resize(800, 600);
    api.assignContext(area);
    page.show();
  }
  void TearDown() override {
    // The page and its workspace are members of this derived fixture, so they are destroyed before
    // the memory API in the base. The API's pointers to them have to be dropped here.
    api.m_editorList.clear();
    api.assignContext(nullptr);
    SessionCommandsTest::TearDown();
  }
  QMainWindow page;
  QMdiArea* area = nullptr;
};

TEST_F(SessionCommandsPageTest, ANewSessionKeepsTheLibraryWindowOnlyWhenItsFileAsksSo) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "nothing to keep");
    // Another window listed first: the library window is found by its class.
    auto* other = new QWidget;
    area->addSubWindow(other);
    api.m_editorList.append(other);
    auto* library = new Library;
    library->keep = keep;
    library->setProperty("editorClass", QByteArray("LibraryHelper"));
    area->addSubWindow(library);
    api.m_editorList.append(library);
    api.newSession();
    // This compares pointers only, so it holds even if the window itself has been deleted.
    EXPECT_EQ(api.m_editorList.contains(library), keep);
    api.m_editorList.removeAll(library);
  }
}

// The session commands' questions belong to the workspace's active window, or to the
// workspace when none is active.
TEST_F(SessionCommandsPageTest, QuestionsComeFromTheActiveWindow) {
  setFader(3, 512);
  prompter->answer(2);  // Cancel the save offer
  // The dirty document brings up the save offer first, and Cancel ends the command before a file
  // is chosen. The document stays dirty, so the second call below asks again.
  api.openSession();
  ASSERT_FALSE(prompter->parents.empty());
  EXPECT_EQ(prompter->parents.back(), area);

  QMdiSubWindow* frame = area->addSubWindow(new QWidget);
  frame->show();
  area->setActiveSubWindow(frame);
  ASSERT_EQ(area->activeSubWindow(), frame);
  prompter->answer(2);
  api.openSession();
  EXPECT_EQ(prompter->parents.back(), frame);
}

TEST_F(SessionCommandsPageTest, AnOpenedSessionShowsTheWorkspaceFromItsOrigin) {
  prompter->answerFile(path("show"));
  api.saveSession();
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QMdiSubWindow* far = area->addSubWindow(new QWidget);
  // At x 2000 the window lies far outside the 800 pixel wide page, which gives the workspace a
  // horizontal range to scroll.
  far->setGeometry(2000, 10, 300, 200);
  far->show();
  // The scroll bar's range follows from the layout, so pending events must run before it is read.
  QCoreApplication::processEvents();
  QScrollBar* bar = area->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), bar->minimum());
  // Scrolled to the far end, so that a return to the origin can be seen.
  bar->setValue(bar->maximum());
  prompter->answerFile(path("show.JXE"), QStringLiteral("Editor File( *.JXE)"));
  api.openSession();
  EXPECT_EQ(bar->value(), bar->minimum());
  EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  hubtest::runPosted();
}

}  // namespace

#include "session_commands_test.moc"
