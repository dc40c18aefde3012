// The library window online, the simulated console at the other end of the cable: entries go
// from the console into a file and back, a clear of several entries reaches the console as one
// bulk job, and a picture of the window with a loaded file is written to be looked at.
#include "window_fixture.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace librarytest;

using LibraryWindowLive = WindowFixture;

constexpr unsigned long kScene = 0;

// The console's scene 5 (row 5 of the console list) goes into the file by a drag, is cleared on
// the console, and comes back from the file by a drag: the console holds it byte for byte.
TEST_F(LibraryWindowLive, ASceneGoesIntoAFileAndBackToTheConsole) {
  const Bytes scene5 = records().record(0, "Scene five");
  preset(kScene, 6, scene5);
  presetConsole(kScene, 6, scene5);
  consoleIdle();
  Library& w = open(kSceneTab);
  ASSERT_EQ(trimmed(consoleList().lib_GetTitle(5)), "Scene five");

  select(consoleList(), {5});
  dragTo(consoleList(), 5, fileList(), rowCentre(fileList(), 9));
  EXPECT_EQ(fileHeld(9), scene5) << "file row 10 holds the console's scene 5";

  select(consoleList(), {5});
  w.btnClearClick();
  ASSERT_TRUE(runUntil([&] { return consoleSlot(kScene, 6).empty(); })) << "cleared on the console";
  EXPECT_TRUE(held(6).empty());

  select(fileList(), {9});
  dragTo(fileList(), 9, consoleList(), rowCentre(consoleList(), 5));
  ASSERT_TRUE(runUntil([&] { return !consoleSlot(kScene, 6).empty(); })) << "back on the console";
  EXPECT_EQ(consoleSlot(kScene, 6), scene5);
  EXPECT_EQ(held(6), scene5);
}

// Clearing three entries while online: one bulk job takes them to the console, and nothing
// waits for the model lock meanwhile.
TEST_F(LibraryWindowLive, ClearingSeveralEntriesOnlineReachesTheConsole) {
  for (unsigned short n : {11, 12, 13}) {
    const Bytes block = records().record(0, label("Scene ", n));
    preset(kScene, n, block);
    presetConsole(kScene, n, block);
  }
  consoleIdle();
  Library& w = open(kSceneTab);
  select(consoleList(), {10, 11, 12});
  w.btnClearClick();
  for (unsigned short n : {11, 12, 13}) {
    EXPECT_TRUE(held(n).empty()) << n;
    EXPECT_TRUE(runUntil([&] { return consoleSlot(kScene, n).empty(); })) << n;
  }
}

// The window on the scene tab with a file of a few scenes loaded, some protected, and patch
// links on the console's side.
TEST_F(LibraryWindowLive, PictureOnTheSceneTabWithALoadedFile) {
  for (unsigned short n = 2; n <= 12; ++n) preset(kScene, n, records().record(0, label("Console ", n - 1)));
  Library& w = open(kSceneTab);
  (void)consoleList().libOperator()->setProtect(3, true);
  (void)consoleList().libOperator()->setPatchLinkIn(4, 3);
  (void)consoleList().libOperator()->setPatchLinkOut(4, 12);
  std::vector<std::pair<int, Bytes>> entries;
  for (int e : {0, 1, 2, 4, 7, 8}) entries.emplace_back(e, records().record(0, label("Show ", e + 1)));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("SHOW.WQM"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(fileOf(0, entries));
  file.close();
  prompter->answerFile(path);
  fileList().openBtnClick();
  ASSERT_TRUE(fileHeld(7).size() > 0);
  (void)fileList().libOperator()->setProtect(2, true);
  fileList().setDocumentDirty(false);
  select(consoleList(), {4, 5});
  w.parentWidget()->show();
  runPosted();
  const QImage image = w.grab().toImage();
  EXPECT_EQ(image.size(), QSize(874, 627));
  EXPECT_TRUE(image.save(QStringLiteral(LIBRARY_WINDOW_SHOT_PATH)));
}

}  // namespace
