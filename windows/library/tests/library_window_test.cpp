// The library window through its window commands: the form, the category tabs and their
// question about a changed file, the five command keys with their checks and confirmations,
// the session's tab, closing and maximising.
#include "window_fixture.h"

#include "window/library_helper.h"
#include "window/library_tabs.h"

#include <memapi/notifiers.h>
#include <memapi/persist_private_data.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <widgets/on_off_button.h>
#include <widgets/tab_widget.h>

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace librarytest;

using LibraryWindow = WindowFixture;

constexpr unsigned long kScene = 0, kEQ = 4;

TEST_F(LibraryWindow, TheWindowCommandBuildsTheWholeForm) {
  Library& w = open(kSceneTab);
  EXPECT_TRUE(w.buildProblems().isEmpty()) << w.buildProblems().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(dynamic_cast<IPersistPrivateData*>(&w)) << "the window keeps its tab in the session";
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Library"));
  EXPECT_EQ(w.size(), QSize(874, 627));
  EXPECT_EQ(w.minimumSize(), QSize(874, 310));
  EXPECT_EQ(w.maximumSize(), QSize(874, 5000));
  auto* tabs = w.widgetAs<CMDTabWidget>("cMDTabWidget2");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabBar()->titles(),
            QStringList({"Scene", "Channel", "Gate", "Compressor", "Equalizer", "Input Patch",
                         "Output Patch", "Effect"}));
  EXPECT_EQ(w.consolePanel()->libTitleString(), QStringLiteral("INTERNAL DATA"));
  EXPECT_EQ(w.filePanel()->libTitleString(), QStringLiteral("FILE"));
  EXPECT_FALSE(fileList().internalMode());
  EXPECT_TRUE(consoleList().internalMode());
  EXPECT_EQ(fileList().partner(), &consoleList());
  EXPECT_EQ(consoleList().partner(), &fileList());
  EXPECT_EQ(w.widgetAs<QLabel>("textLabel1_7")->text(), QStringLiteral(" No File"));
  // Both panels follow the window's height; the lists fill them between header and title.
  w.parentWidget()->resize(w.parentWidget()->width(), 400);
  runPosted();
  ASSERT_LT(w.height(), 400);
  for (CLibraryPanel* panel : {w.filePanel(), w.consolePanel()}) {
    EXPECT_EQ(panel->width(), 380);
    EXPECT_EQ(panel->list()->geometry(), QRect(3, 80, 374, panel->height() - 80 - 24));
    EXPECT_EQ(panel->mapTo(&w, QPoint(0, panel->height())).y(), w.height() - 32);
  }
}

// Each tab sets both sides: the first number, the rows, the PROTECT and patch link columns and
// the library kind; the effect unit shows on the Effect tab only, PROTECT on the Scene tab only.
TEST_F(LibraryWindow, EveryTabSetsBothSidesFromTheTabTable) {
  Library& w = open(kSceneTab);
  auto* unit = w.widgetAs<QLabel>("textLabel_ch");
  QWidget* protect = w.widget(QStringLiteral("protect_button"));
  for (int tab : {1, 2, 3, 4, 5, 6, 7, 0}) {
    w.changeTab(tab);
    const librarywindow::TLibraryTab& t = librarywindow::kLibraryTabs[size_t(tab)];
    SCOPED_TRACE(t.title);
    EXPECT_EQ(w.currentTab(), tab);
    EXPECT_EQ(w.widgetAs<CMDTabWidget>("cMDTabWidget2")->currentIndex(), tab);
    EXPECT_EQ(fileList().indexOrigin(), t.fileFirst);
    EXPECT_EQ(fileList().rowNumber(), t.fileRows);
    EXPECT_EQ(consoleList().indexOrigin(), t.consoleFirst);
    EXPECT_EQ(consoleList().rowNumber(), t.consoleRows);
    for (CLibraryPanel* panel : {w.filePanel(), w.consolePanel()}) {
      EXPECT_EQ(panel->protectShow(), t.protectAndLinks);
      EXPECT_EQ(panel->patchLinkShow(), t.protectAndLinks);
      EXPECT_EQ(panel->list()->libraryKind(), t.kind);
      ASSERT_NE(panel->list()->libOperator(), nullptr);
    }
    EXPECT_EQ(doc().getCurrentId(), t.kind) << "the file side shows the category of the tab";
    EXPECT_EQ(unit->isVisibleTo(&w), tab == kEffectTab);
    EXPECT_EQ(protect->isVisibleTo(&w), tab == kSceneTab);
  }
  // A tab number past the last changes no side.
  const int rows = fileList().rowNumber(), kind = fileList().libraryKind();
  w.changeTab(Library::kTabCount);
  EXPECT_EQ(fileList().rowNumber(), rows);
  EXPECT_EQ(fileList().libraryKind(), kind);
  w.changeTab(kSceneTab);
  // The effect unit the console selects, counted from 1.
  w.changeTab(kEffectTab);
  EXPECT_EQ(consoleList().indexOrigin(), 1) << "the console's effects are numbered from 1";
  consoleStores(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0, 2);
  ASSERT_TRUE(runUntil([&] { return unit->text() == QStringLiteral("3"); })) << unit->text();
}

// A changed file: the tab switch asks first; Cancel keeps the Scene tab in the tab bar too, No
// lets the file go and switches.
TEST_F(LibraryWindow, ACancelledFileQuestionKeepsTheTab) {
  Library& w = open(kSceneTab);
  presetFileEntry(w, 3, records().record(0, "Changed"));
  ASSERT_TRUE(fileList().documentDirty());
  auto* tabs = w.widgetAs<CMDTabWidget>("cMDTabWidget2");
  w.changeTab(kSceneTab);
  EXPECT_TRUE(asked().empty()) << "the tab shown is not built again";
  prompter->answer(2);  // Cancel
  tabs->changeTab(kGateTab);
  ASSERT_FALSE(asked().empty());
  EXPECT_EQ(w.currentTab(), kSceneTab);
  EXPECT_EQ(tabs->currentIndex(), kSceneTab);
  EXPECT_EQ(fileList().libraryKind(), 0);

  prompter->answer(1);  // No
  tabs->changeTab(kGateTab);
  EXPECT_EQ(w.currentTab(), kGateTab);
  EXPECT_EQ(tabs->currentIndex(), kGateTab);
  EXPECT_FALSE(fileList().documentDirty());
}

TEST_F(LibraryWindow, StoreAsksWithTheStorePreferenceAndNeedsASelection) {
  Library& w = open(kEqTab);
  consoleList().clearSelection();
  fileList().clearSelection();
  consoleList().setFocus();
  w.btnStoreClick();
  EXPECT_EQ(asked(), std::vector<std::string>{"Library is not Selected."});
  EXPECT_EQ(prompter->questions().back().kind, TPrompter::Kind::Warning);

  select(consoleList(), {50});  // number 51
  w.btnStoreClick();
  EXPECT_TRUE(asked().empty()) << "preference 7 off: no question";
  EXPECT_FALSE(held(51).empty());

  setPreference(TSystemPreferences::kStoreConfirmation, true);
  select(consoleList(), {51});
  prompter->answer(1);  // No
  w.btnStoreClick();
  EXPECT_EQ(asked(), std::vector<std::string>{"Storing. - Are you sure ?"});
  EXPECT_TRUE(held(52).empty()) << "declined: nothing stored";
  prompter->answer(0);
  w.btnStoreClick();
  EXPECT_EQ(asked().size(), 1u);
  EXPECT_FALSE(held(52).empty());
}

// A protected row among the selection: store and clear say so and change nothing.
TEST_F(LibraryWindow, StoreAndClearRefuseAProtectedSelection) {
  Library& w = open(kEqTab);
  const Bytes kept = records().record(int(kEQ), "Kept");
  preset(kEQ, 60, kept);
  preset(kEQ, 61, kept);
  ASSERT_EQ(consoleList().libOperator()->setProtect(61, true), 0);
  for (const auto command : {&Library::btnStoreClick, &Library::btnClearClick}) {
    select(consoleList(), {59, 60});
    (w.*command)();
    EXPECT_EQ(asked(), std::vector<std::string>{"Protected."});
    EXPECT_EQ(held(60), kept);
    EXPECT_EQ(held(61).size(), kept.size());
  }
  // Clearing empty rows says so.
  select(consoleList(), {70, 71});
  w.btnClearClick();
  EXPECT_EQ(asked(), std::vector<std::string>{"Selected Library is empty."});
  // A read-only preset among the selection: the same, with its own message.
  for (const auto command : {&Library::btnStoreClick, &Library::btnClearClick}) {
    select(consoleList(), {39, 59});
    (w.*command)();
    EXPECT_EQ(asked(), std::vector<std::string>{"Read only."});
    EXPECT_EQ(held(60), kept);
  }
  // The list clears a protected row only when told to force it.
  consoleList().lib_Clear(60);
  EXPECT_EQ(held(61).size(), kept.size());
  // The list's own store of rows whose first is protected fails whole: the rows after it are
  // not filled with the protected entry.
  select(consoleList(), {60, 61, 62});
  consoleList().lib_Store(api->dirtyAllFlags());
  EXPECT_EQ(asked(), std::vector<std::string>{"Protected."});
  EXPECT_EQ(held(61).size(), kept.size());
  EXPECT_TRUE(held(62).empty());
  EXPECT_TRUE(held(63).empty());
  // Unprotected, both are cleared, and one undo brings both back.
  ASSERT_EQ(consoleList().libOperator()->setProtect(61, false), 0);
  select(consoleList(), {59, 60});
  w.btnClearClick();
  EXPECT_TRUE(held(60).empty());
  EXPECT_TRUE(held(61).empty());
  w.btnUndoClick();
  EXPECT_EQ(held(60), kept);
  EXPECT_FALSE(held(61).empty());
}

// Storing rows 3, 4 and 7 writes the console's current data into all three; one undo restores
// all three.
TEST_F(LibraryWindow, OneStoreOfThreeRowsIsOneUndoStep) {
  Library& w = open(kSceneTab);
  const Bytes before = records().record(int(kScene), "Before");
  for (unsigned short n : {4, 5, 8}) preset(kScene, n, before);
  select(consoleList(), {3, 4, 7});
  w.btnStoreClick();
  for (unsigned short n : {4, 5, 8}) {
    EXPECT_NE(held(n), before) << n;
    EXPECT_EQ(trimmed(consoleList().lib_GetTitle(n - 1)), trimmed(consoleList().lib_GetTitle(3)));
  }
  EXPECT_EQ(held(6), Bytes()) << "row 5 was not selected";
  w.btnUndoClick();
  for (unsigned short n : {4, 5, 8}) EXPECT_EQ(held(n), before) << n;

  // Two rows: both filled.
  select(consoleList(), {10, 11});
  w.btnStoreClick();
  EXPECT_FALSE(held(11).empty());
  EXPECT_EQ(held(12), held(11));
}

TEST_F(LibraryWindow, RecallNeedsOneReadableRowAndAsksWithTheRecallPreference) {
  Library& w = open(kEqTab);
  preset(kEQ, 60, records().record(int(kEQ), "Sixty"));
  preset(kEQ, 61, records().record(int(kEQ), "Sixty-one"));
  select(consoleList(), {59, 60});
  w.btnRecallClick();
  EXPECT_EQ(asked(), std::vector<std::string>{"This operation requires single selection."});
  EXPECT_EQ(prompter->questions().back().kind, TPrompter::Kind::Critical);

  select(consoleList(), {70});
  w.btnRecallClick();
  EXPECT_EQ(asked(), std::vector<std::string>{"Selected Library is empty."});

  setPreference(TSystemPreferences::kRecallConfirmation, true);
  select(consoleList(), {59});
  prompter->answer(1);
  w.btnRecallClick();
  EXPECT_EQ(asked(), std::vector<std::string>{"Recalling No. 60 - Are you sure ?"});
  EXPECT_EQ(prompter->questions().back().buttons, QStringList({"Yes", "No"}));
  // The question's default is No: dismissed with its default, nothing is recalled.
  api->setDocumentDirty(false);
  w.btnRecallClick();
  EXPECT_EQ(asked().size(), 1u);
  EXPECT_FALSE(api->documentDirty()) << "nothing recalled";
  prompter->answer(0);
  w.btnRecallClick();
  EXPECT_EQ(asked().size(), 1u);
  EXPECT_TRUE(api->documentDirty()) << "recalled";
}

// Closing a changed file asks under the kind's caption; then its entries and name go.
TEST_F(LibraryWindow, ClosingTheFileEmptiesItAndForgetsItsName) {
  Library& w = open(kSceneTab);
  presetFileEntry(w, 0, records().record(0, "In the file"));
  doc().setCurrentFilename(QStringLiteral("/tmp/show.WQM"));
  prompter->answer(1);  // No: the changes go
  QSignalSpy protectKey(&fileList(), &CLibraryList::protectChanged);
  fileList().closeBtnClick();
  EXPECT_EQ(protectKey.count(), 1) << "the protect key follows the emptied list";
  EXPECT_EQ(asked(), std::vector<std::string>{"Save changes?"});
  EXPECT_TRUE(prompter->questions().back().caption.endsWith(QStringLiteral(" - Scene")))
      << prompter->questions().back().caption.toStdString();
  EXPECT_TRUE(fileHeld(0).empty());
  EXPECT_TRUE(doc().getCurrentFilename().isEmpty());
  EXPECT_FALSE(fileList().documentDirty()) << "the closed file has nothing to save";
  EXPECT_FALSE(fileList().documentSaved()) << "a list without a file is no saved file";
}

// A gate is recalled onto an input with a gate only.
TEST_F(LibraryWindow, AGateIsRecalledOnlyOntoAnInputWithAGate) {
  Library& w = open(kGateTab);
  preset(2, 10, records().record(2, "Gate"));
  const int gates = api->getNumChannels(mem::kInputGate);
  ASSERT_GT(gates, 0);
  ASSERT_LT(gates, 40) << "inputs without gate";
  const auto selectChannel = [&](long channel) {
    (void)api->setIndParam(mem::kBackupKeySelect, int(mem::kKeySelectSelCh), 0, channel,
                           api->dirtyAllWOmdFlags(), kPostNone);
  };
  selectChannel(gates);
  select(consoleList(), {9});  // number 10
  w.btnRecallClick();
  EXPECT_EQ(asked(), std::vector<std::string>{"This channel has no Gate data."});
  selectChannel(gates - 1);
  w.btnRecallClick();
  EXPECT_TRUE(asked().empty()) << "the last input with a gate";
}

// PROTECT with an unprotected and a protected row protects both (the first row with data
// decides); without a focused selection the key springs back and says so.
TEST_F(LibraryWindow, ProtectFollowsTheFirstSelectedRowWithData) {
  Library& w = open(kSceneTab);
  for (unsigned short n : {3, 6}) preset(kScene, n, records().record(0, label("Scene ", n)));
  {
    QMutexLocker guard(&api->modelLock());
    ASSERT_EQ(scene().SetProtect(6, true, 8191), 0);
  }
  auto* protect = w.widgetAs<COnOffButton>("protect_button");
  select(consoleList(), {2, 5});
  w.btnProtectClick();
  EXPECT_TRUE(consoleList().lib_GetProtect(2));
  EXPECT_TRUE(consoleList().lib_GetProtect(5));
  runPosted();
  EXPECT_TRUE(protect->isOn()) << "the key shows the focused row's state";
  // Both rows' protect is one undo step: each gets its state back.
  w.btnUndoClick();
  EXPECT_FALSE(consoleList().lib_GetProtect(2));
  EXPECT_TRUE(consoleList().lib_GetProtect(5));
  w.btnUndoClick();
  EXPECT_TRUE(consoleList().lib_GetProtect(2));
  EXPECT_TRUE(consoleList().lib_GetProtect(5));
  w.btnProtectClick();
  EXPECT_FALSE(consoleList().lib_GetProtect(2));
  EXPECT_FALSE(consoleList().lib_GetProtect(5));

  consoleList().clearSelection();
  protect->setOn(true);
  w.btnProtectClick();
  EXPECT_FALSE(protect->isOn());
  EXPECT_EQ(asked().back(), "Library is not Selected.");

  // A selection with the read-only row 0 is not protected.
  select(consoleList(), {0, 2});
  w.btnProtectClick();
  EXPECT_FALSE(consoleList().lib_GetProtect(2));
}

// The session keeps the tab; a window command of the GEQ or automix library raises the window
// on its tab.
TEST_F(LibraryWindow, TheSessionKeepsTheTab) {
  Library& w = open(kCompTab);
  auto& keeper = dynamic_cast<IPersistPrivateData&>(w);
  QVariant saved;
  EXPECT_EQ(keeper.ppd_save(saved), 0);
  EXPECT_EQ(saved.toInt(), kCompTab);
  EXPECT_EQ(keeper.ppd_load(QVariant(kInPatchTab)), 0);
  EXPECT_EQ(w.currentTab(), kInPatchTab);
  EXPECT_EQ(api->editor_GEQLibrary_helper(-1), &w);
  EXPECT_EQ(w.currentTab(), kInPatchTab);
  EXPECT_EQ(api->editor_GateLibrary_helper(-1), &w);
  EXPECT_EQ(w.currentTab(), kGateTab);
}

TEST_F(LibraryWindow, ClosingWithAChangedFileAsksAndCancelKeepsTheWindow) {
  Library& w = open(kSceneTab);
  presetFileEntry(w, 0, records().record(0, "Kept"));
  prompter->answer(2);
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  prompter->answer(1);
  EXPECT_TRUE(w.close());
}

// The store and recall keys show; a second initialisation binds nothing more.
TEST_F(LibraryWindow, TheKeysShowAndTheWindowIsBoundOnce) {
  Library& w = open(kSceneTab);
  for (const char* key : {"store_button", "recall_button"})
    EXPECT_TRUE(w.widget(QLatin1String(key))->isVisibleTo(&w)) << key;
  const auto bound = w.findChildren<CSimpleNotifier*>().size();
  w.postInitialize(*api);
  EXPECT_EQ(w.findChildren<CSimpleNotifier*>().size(), bound);
}

// Inside the workspace the frame decides the stacking; a window of its own stays above the
// others.
TEST_F(LibraryWindow, OnlyAWindowOfItsOwnStaysOnTop) {
  Library& w = open(kSceneTab);
  EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  Library alone;
  EXPECT_TRUE(alone.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// The unit label shows the console's effect unit, counted from 1; the protect key shows for the
// scene and automix libraries while a list has the focus, and hides for the others.
TEST_F(LibraryWindow, TheUnitLabelAndTheProtectKeyFollowTheirLibrary) {
  (void)api->setIndParam(mem::kBackupKeySelect, int(mem::kKeySelectGEQUnit), 0, 0,
                         api->dirtyAllWOmdFlags(), kPostNone);
  (void)api->setIndParam(mem::kBackupKeySelect, int(mem::kKeySelectEffUnit), 0, 2,
                         api->dirtyAllWOmdFlags(), kPostNone);
  ASSERT_NE(api->getIndParam(mem::kBackupKeySelect, mem::kKeySelectGEQUnit, 0, 0),
            api->getIndParam(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0, 0));
  Library& w = open(kEffectTab);
  EXPECT_EQ(w.widgetAs<QLabel>("textLabel_ch")->text(), QStringLiteral("3"));

  QWidget* protect = w.widget(QStringLiteral("protect_button"));
  struct Case {
    bool focus;
    int kind;
    bool before, shown;
  };
  const Case cases[] = {
      {true, 0, false, true},   {true, 11, false, true}, {true, 3, true, false},
      {false, 11, true, true},  {false, 0, false, false}, {false, 6, true, false},
  };
  for (const Case& c : cases) {
    protect->setVisible(c.before);
    w.dispProtectButton(c.focus, c.kind);
    EXPECT_EQ(protect->isVisibleTo(&w), c.shown) << c.kind << (c.focus ? " focused" : "");
  }
}

// A saved file is no longer changed.
TEST_F(LibraryWindow, ASavedFileIsUnchanged) {
  Library& w = open(kSceneTab);
  presetFileEntry(w, 1, records().record(0, "To keep"));
  ASSERT_TRUE(fileList().documentDirty());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("KEPT.WQM"));
  prompter->answerFile(path);
  fileList().saveasBtnClick();
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_FALSE(fileList().documentDirty());
  EXPECT_TRUE(fileList().documentSaved());
  EXPECT_EQ(doc().getCurrentFilename(), path);
  w.changeTab(kCompTab);
  EXPECT_FALSE(fileList().documentSaved()) << "the compressor category has no file";
  w.changeTab(kSceneTab);
  // Only the library is written, and only as the document's first stream.
  QByteArray other;
  QBuffer second(&other);
  second.open(QIODevice::WriteOnly);
  QDataStream stream(&second);
  EXPECT_EQ(fileList().saveViaStream(stream, 1), 0);
  EXPECT_TRUE(other.isEmpty());
}

// Undo is refused during the automix playback, and the protect key follows what it undid.
TEST_F(LibraryWindow, UndoWaitsForThePlaybackAndTheKeyFollowsIt) {
  Library& w = open(kSceneTab);
  presetFileEntry(w, 1, records().record(0, "Old"));
  fileList().lib_SetTitle(1, QStringLiteral("New"));
  consolePresent();
  api->setAutomixRunning(true);
  asked();
  w.btnUndoClick();
  EXPECT_EQ(asked().size(), 1u) << "the playback says so";
  EXPECT_EQ(trimmed(fileList().lib_GetTitle(1)), "New");
  select(fileList(), {4});
  w.btnStoreClick();
  EXPECT_EQ(asked().size(), 1u) << "a command waits for the playback too";
  EXPECT_TRUE(fileHeld(4).empty());
  api->setAutomixRunning(false);
  w.btnUndoClick();
  EXPECT_EQ(trimmed(fileList().lib_GetTitle(1)), "Old");

  preset(kScene, 3, records().record(0, "Scene 3"));
  auto* key = w.widgetAs<COnOffButton>("protect_button");
  select(consoleList(), {2});
  w.btnProtectClick();
  runPosted();
  ASSERT_TRUE(key->isOn());
  consoleList().setCurrentRow(7, QItemSelectionModel::NoUpdate);
  w.btnUndoClick();
  runPosted();
  EXPECT_FALSE(consoleList().lib_GetProtect(2));
  EXPECT_FALSE(key->isOn()) << "the key shows the undone protect";
}

// A recalled effect opens the special editor of its type on the unit it was recalled into; a
// recall of another kind opens no effect editor.
TEST_F(LibraryWindow, ARecalledEffectOpensItsEditorOnItsUnit) {
  const auto unitEditors = [&] {
    std::vector<int> units;
    for (const QWidgetList* list : {&api->editorList(), &api->lockedEditorList()})
      for (QWidget* editor : *list)
        if (editor->property("effectUnitId").isValid())
          units.push_back(editor->property("effectUnitId").toInt());
    return units;
  };
  constexpr int kHall = 58;  // a type with an editor of its own
  const auto load = [&](int unit) {
    QMutexLocker guard(&api->modelLock());
    mem::CElement* effect = api->mixerMemory()->GetElement(mem::kEffect);
    ASSERT_EQ(effect->SetIndParamCoreComp(uint32_t(unit), mem::kEffectType, kHall, false), 0);
  };
  ASSERT_NE(TMemAPIBasic::effectEditorForType(kHall, true), TMemAPIBasic::kEditorSetupDialogs);
  (void)api->setIndParam(mem::kBackupKeySelect, int(mem::kKeySelectEffUnit), 0, 2,
                         api->dirtyAllWOmdFlags(), kPostNone);
  preset(kEQ, 60, records().record(int(kEQ), "EQ"));
  Library& w = open(kEqTab);
  // The channel the EQ goes to, taken as an effect unit, holds that type too.
  const int channel = CLibOperatorBasic::indexOf(consoleList().libOperator()->targetModule());
  load(channel);
  ASSERT_EQ(consoleList().libOperator()->recallLibrary(60, api->dirtyAllFlags()), 0);
  runPosted();
  EXPECT_TRUE(unitEditors().empty()) << "an EQ recall opens no effect editor";

  w.changeTab(kEffectTab);
  load(2);
  ASSERT_EQ(consoleList().libOperator()->storeLibrary(70), 0);
  ASSERT_EQ(consoleList().libOperator()->recallLibrary(70, api->dirtyAllFlags()), 0);
  runPosted();
  EXPECT_EQ(unitEditors(), std::vector<int>{2});
}

// An undo that puts the scenes back in their order redraws the lists, so that the protect key
// follows the scene back on the selected row.
TEST_F(LibraryWindow, AnUndoneMoveRedrawsTheListsAndTheKeyFollows) {
  Library& w = open(kSceneTab);
  preset(kScene, 3, records().record(0, "Scene 3"));
  preset(kScene, 7, records().record(0, "Scene 7"));
  ASSERT_EQ(consoleList().libOperator()->setProtect(3, true), 0);
  consoleIdle();
  auto* key = w.widgetAs<COnOffButton>("protect_button");
  select(consoleList(), {2});
  runPosted();
  ASSERT_TRUE(key->isOn());
  doc().flushUndos();
  CLibOperatorBasic* op = consoleList().libOperator();
  ASSERT_EQ(op->swapLibrary(op, 3, 7), 0);
  select(consoleList(), {2});
  runPosted();
  ASSERT_FALSE(key->isOn()) << "row 2 shows the unprotected scene";
  w.btnUndoClick();
  runPosted();
  EXPECT_EQ(trimmed(consoleList().lib_GetTitle(2)), "Scene 3");
  EXPECT_TRUE(key->isOn());
}

// Only the console list's painting sets the protect key, from its first selected row; the file
// list's key follows its first selected row with data. In each case the key ends up on.
TEST_F(LibraryWindow, OnlyTheConsoleListsPaintingSetsTheProtectKey) {
  Library& w = open(kSceneTab);
  preset(kScene, 3, records().record(0, "Protected"));
  preset(kScene, 4, records().record(0, "Open"));
  ASSERT_EQ(consoleList().libOperator()->setProtect(3, true), 0);
  presetFileEntry(w, 2, records().record(0, "Protected"));
  ASSERT_EQ(fileList().libOperator()->setProtect(2, true), 0);
  auto* key = w.widgetAs<COnOffButton>("protect_button");
  struct Case {
    CLibraryList* list;
    std::initializer_list<int> rows;  // a protected row first, or an empty one before it
  };
  for (const Case& c : {Case{&consoleList(), {2, 3}}, Case{&fileList(), {1, 2}}}) {
    select(*c.list, c.rows);
    (void)c.list->viewport()->grab();
    runPosted();
    EXPECT_TRUE(key->isOn()) << c.list->parentWidget()->objectName().toStdString();
  }
}

// A list that outlives its window lets go of the window's document.
TEST_F(LibraryWindow, AListOutlivingItsWindowLetsGoOfTheDocument) {
  std::unique_ptr<CLibraryList> kept;
  {
    Library alone;
    kept.reset(alone.fileList());
    kept->setParent(nullptr);
    ASSERT_EQ(kept->fileData(), alone.document());
  }
  EXPECT_EQ(kept->fileData(), nullptr);
}

TEST_F(LibraryWindow, AMaximisedWindowKeepsItsWidthAndTakesTheWorkspacesHeight) {
  Library& w = open(kSceneTab);
  auto* frame = qobject_cast<QMdiSubWindow*>(w.parentWidget());
  ASSERT_NE(frame, nullptr);
  frame->move(40, 30);
  const QRect before = frame->geometry();
  frame->showMaximized();
  ASSERT_TRUE(runUntil([&] { return !frame->isMaximized(); }));
  EXPECT_EQ(frame->geometry(), QRect(before.x(), 0, before.width(), area->viewport()->height()));
}

}  // namespace
