// The module's menus in the host's menu bar: the tree with its texts, order and shortcuts, the
// window-command notifiers made once, the menus rebuilt before they show, the sections of the
// active mixer window, the online switch and the About box.
#include "window_fixture.h"

#include <imagepack/image_server.h>

#include <memapi/editor_windows.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using windowtest::TestMixer;

class MenusTest : public windowtest::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    api->insertMenuBarElements(page->menuBar());
  }
  QMenu* topMenu(const QString& title) const {
    for (QAction* a : page->menuBar()->actions())
      if (a->text() == title) return a->menu();
    return nullptr;
  }
  // The items of a menu, a level of submenu indented by two blanks, each with its shortcut.
  static void dump(const QMenu* menu, const QString& indent, QStringList& out) {
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) {
        out << indent + "-";
        continue;
      }
      QString line = indent + a->text();
      if (!a->shortcut().isEmpty()) line += " [" + a->shortcut().toString() + "]";
      out << line;
      if (a->menu()) dump(a->menu(), indent + "  ", out);
    }
  }
  QStringList tree() const {
    QStringList out;
    for (QAction* a : page->menuBar()->actions()) {
      out << a->text();
      dump(a->menu(), "  ", out);
    }
    return out;
  }
};

TEST_F(MenusTest, TheMenuTree) {
  const QStringList expected = {
      "&File",
      "  &New Session [Ctrl+N]",
      "  &Open Session... [Ctrl+O]",
      "  &Save Session [Ctrl+S]",
      "  Save Session As...",
      "  -",
      "  System Setup...",
      "  Console Setup...",
      "&Edit",
      "  Undo [Ctrl+Z]",
      "  Redo [Ctrl+Y]",
      "&Windows",
      "  Close [Ctrl+W]",
      "  Close All [Ctrl+Alt+W]",
      "  -",
      "  Tile [Ctrl+T]",
      "  Cascade [Ctrl+Alt+T]",
      "  -",
      "  Master [Ctrl+1]",
      "  Layer",
      "    Main View [Ctrl+2]",
      "    -",
      "    Additional View",
      "  Selected Channel",
      "    Main View [Ctrl+3]",
      "    -",
      "    Additional View",
      "  Library",
      "    Scene [Ctrl+4]",
      "    Channel",
      "    Gate",
      "    Compressor",
      "    Equalizer",
      "    Input Patch",
      "    Output Patch",
      "    Effect",
      "  Patch Editor [Ctrl+5]",
      "  Surround Editor [Ctrl+6]",
      "  Effect Editor",
      "  Meter [Ctrl+9]",
      "&Synchronization",
      "  Re-Synchronize...",
      "  Offline Edit",
      "&View",
      "Help",
      "  Manual [F1]",
      "  -",
      "  Info for Sorvik Editor",
  };
  EXPECT_EQ(tree(), expected);
}

TEST_F(MenusTest, TheWindowCommandNotifiersAreMadeOnce) {
  const QString addresses[] = {"Layer",   "MasterSection", "SelCh",  "Library",
                               "Patch",   "Surround",      "Time",   "Effect",
                               "Meter",   "Close",         "CloseAll"};
  const auto all = [&] {
    return api->findChildren<CWexlnNotifier*>(Qt::FindDirectChildrenOnly).size();
  };
  EXPECT_EQ(all(), 11);
  api->insertMenuBarElements(page.get());  // the page activated again
  EXPECT_EQ(page->menuBar()->actions().size(), 6) << "its menus once";
  QMenuBar second;
  api->insertMenuBarElements(&second);
  ASSERT_NE(api->editor_mixer_helper(-1, nullptr), nullptr);
  ASSERT_NE(api->editor_SceneLibrary_helper(-1), nullptr);
  EXPECT_EQ(all(), 11) << "a second menu bar and the openings add none";
  for (const QString& a : addresses)
    EXPECT_EQ(windowtest::wexlNotifiers(*api, "00kWexlWindow/kWexlWin" + a), 1) << a.toStdString();
  EXPECT_EQ(windowtest::wexlNotifiers(*api, "00kWexlWindow/kWexlWinGEQ"), 0);
  EXPECT_FALSE(api->wexlnCommandsBlocked());
  EXPECT_TRUE(api->m_editorList.size() == 2) << "binding the notifiers opened nothing";
}

// The menu's items choose their windows.
TEST_F(MenusTest, TheWindowItemsOpenTheirWindows) {
  QMenu* windows = topMenu("&Windows");
  ASSERT_NE(windows, nullptr);
  for (QAction* a : windows->actions())
    if (a->text() == "Patch Editor") a->trigger();
  EXPECT_NE(TMemAPIBasic::findEditor(api->m_editorList, "PatchMatrixHelper"), nullptr);
}

// Every key of the page's window is given once, the frames of open windows included (their own
// menus give none): Ctrl+W is Windows > Close's, which closes the active window.
TEST_F(MenusTest, NoKeyIsGivenTwiceInThePageWithWindowsOpen) {
  QWidget* patch = api->editor_patch_helper(-1);
  QWidget* surround = api->editor_surround_helper(-1);
  ASSERT_TRUE(patch && surround);
  for (QMenu* menu : page->findChildren<QMenu*>()) Q_EMIT menu->aboutToShow();
  std::map<QString, QString> given;
  for (QAction* a : page->findChildren<QAction*>())
    for (const QKeySequence& key : a->shortcuts())
      EXPECT_TRUE(given.emplace(key.toString(), a->text()).second)
          << key.toString().toStdString() << " by " << a->text().toStdString() << " and "
          << given[key.toString()].toStdString();
  EXPECT_EQ(given["Ctrl+W"], "Close");

  QAction* close = nullptr;
  for (QAction* a : topMenu("&Windows")->actions())
    if (a->text() == "Close") close = a;
  ASSERT_NE(close, nullptr);
  close->trigger();
  EXPECT_FALSE(windowtest::shown(surround)) << "the active window closed";
  EXPECT_TRUE(windowtest::shown(patch));
}

TEST_F(MenusTest, TheEffectEditorMenuNamesTheUnitsEffects) {
  QMenu* windows = topMenu("&Windows");
  QMenu* effects = nullptr;
  for (QAction* a : windows->actions())
    if (a->text() == "Effect Editor") effects = a->menu();
  ASSERT_NE(effects, nullptr);
  EXPECT_TRUE(effects->actions().isEmpty());
  for (int shows = 0; shows < 2; ++shows) {
    Q_EMIT effects->aboutToShow();
    QStringList items;
    dump(effects, "", items);
    ASSERT_EQ(items.size(), 6) << "rebuilt, not added to";
    EXPECT_EQ(items[0], "Generic Editor [Ctrl+8]");
    EXPECT_EQ(items[1], "-");
    for (int unit = 0; unit < 4; ++unit) {
      const QString name = api->effectTypeName(unit);
      EXPECT_FALSE(name.isEmpty());
      EXPECT_EQ(items[unit + 2], QStringLiteral("%1 - %2").arg(unit + 1).arg(name.simplified()));
      EXPECT_FALSE(items[unit + 2].endsWith(' '));
    }
    for (const int none : {-1, 4}) EXPECT_TRUE(api->effectTypeName(none).isEmpty()) << none;
  }
  effects->actions().last()->trigger();
  EXPECT_FALSE(api->m_lockedList.isEmpty()) << "the fourth unit's editor opened";
}

// "Re-Synchronize..." only online, with the console present and no synchronisation dialog;
// "Offline Edit" checked while offline.
TEST_F(MenusTest, TheSynchronizationMenu) {
  QMenu* sync = topMenu("&Synchronization");
  ASSERT_NE(sync, nullptr);
  QAction* resync = sync->actions().at(0);
  QAction* offline = sync->actions().at(1);
  struct Case {
    bool online, present;
    int dialogs;
    bool enabled;
  };
  const Case cases[] = {{true, true, 0, true},
                        {false, true, 0, false},
                        {true, false, 0, false},
                        {true, true, 1, false}};
  for (const Case& c : cases) {
    api->m_online = c.online;
    api->m_hardOnline = c.present;
    for (int i = 0; i < c.dialogs; ++i) api->raiseSyncDialogCount();
    Q_EMIT sync->aboutToShow();
    EXPECT_EQ(resync->isEnabled(), c.enabled)
        << c.online << " " << c.present << " " << c.dialogs;
    EXPECT_EQ(offline->isChecked(), !c.online);
    for (int i = 0; i < c.dialogs; ++i) api->lowerSyncDialogCount();
  }
  api->m_online = true;
  api->m_hardOnline = false;
  api->toggleOnlineState();
  EXPECT_FALSE(api->online());
  api->toggleOnlineState();
  EXPECT_TRUE(api->online());
}

// Undo and Redo are enabled only while there is an edit to undo or to redo, the keys with them.
TEST_F(MenusTest, UndoAndRedoAreEnabledOnlyWithSomethingToUndoOrRedo) {
  QMenu* edit = topMenu("&Edit");
  ASSERT_NE(edit, nullptr);
  QAction* undo = edit->actions().at(0);
  QAction* redo = edit->actions().at(1);
  const auto state = [&] { return std::pair{undo->isEnabled(), redo->isEnabled()}; };
  EXPECT_EQ(state(), std::pair(false, false)) << "nothing done yet";

  CSimpleNotifier fader;
  fader.setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
  fader.assignServer(api.get(), 4);
  const long before = api->getIndParam(mem::kInputFader, mem::kFader, 4, 0);
  ASSERT_EQ(api->pushUndoObject(api->save4undo(&fader, 0), true, true, false), 1);
  ASSERT_EQ(api->setIndParam(mem::kInputFader, mem::kFader, 4, before + 10, api->dirtyAllFlags(),
                             kPostNone),
            0);
  EXPECT_EQ(state(), std::pair(true, false)) << "an edit";
  undo->trigger();
  EXPECT_EQ(api->getIndParam(mem::kInputFader, mem::kFader, 4, 0), before);
  EXPECT_EQ(state(), std::pair(false, true)) << "undone";
  redo->trigger();
  EXPECT_EQ(api->getIndParam(mem::kInputFader, mem::kFader, 4, 0), before + 10);
  EXPECT_EQ(state(), std::pair(true, false)) << "redone";
  api->killUndo();
  EXPECT_EQ(state(), std::pair(false, false)) << "the history emptied";
}

// The caption of the module's boxes is the host window's title as it shows, without the host's
// mark of unsaved changes.
TEST_F(MenusTest, TheCaptionOfTheModulesBoxesLeavesOutTheUnsavedMark) {
  page->setWindowTitle(QStringLiteral("Host Page - show[*]"));
  EXPECT_EQ(api->componentName(), "Host Page - show");
  page->setWindowModified(true);
  EXPECT_EQ(api->componentName(), "Host Page - show");
}

// Without a mixer window the View menu lists the nine sections disabled; with the mixer window
// active it lists the sections of its first strip, underscores as hyphens, checked while shown;
// an item hides its section in every strip and shows it again.
TEST_F(MenusTest, TheViewMenu) {
  QMenu* view = topMenu("&View");
  ASSERT_NE(view, nullptr);
  const QStringList disabled = {
      "Show Source in Layer (off)", "Show Phase in Layer (off)", "Show Insert in Layer (off)",
      "Show Gate in Layer (off)",   "Show Comp in Layer (off)",  "Show Eq in Layer (off)",
      "Show Delay in Layer (off)",  "Show AUX1-4 in Layer (off)", "Show AUX5-8 in Layer (off)"};
  Q_EMIT view->aboutToShow();
  EXPECT_EQ(TScriptedPrompter::menuItems(*view), disabled) << "no window";
  ASSERT_NE(api->editor_meterWindow_helper(-1), nullptr);
  Q_EMIT view->aboutToShow();
  EXPECT_EQ(TScriptedPrompter::menuItems(*view), disabled) << "the meter window active";

  windowtest::ScopedTestMixer registered;
  auto* mixer = dynamic_cast<TestMixer*>(api->editor_mixer_helper(-1, nullptr));
  ASSERT_NE(mixer, nullptr);
  Q_EMIT view->aboutToShow();
  EXPECT_EQ(TScriptedPrompter::menuItems(*view),
            (QStringList{"Show Source in Layer (on)", "Show Phase in Layer (on)",
                         "Show AUX-1-4 in Layer (on)"}));
  view->actions().at(1)->trigger();
  for (auto* strip : mixer->strips) EXPECT_TRUE(strip->isLayerHidden(1));
  Q_EMIT view->aboutToShow();
  EXPECT_EQ(TScriptedPrompter::menuItems(*view).at(1), "Show Phase in Layer");
  view->actions().at(1)->trigger();
  for (auto* strip : mixer->strips) EXPECT_FALSE(strip->isLayerHidden(1));
  api->changeLayer(-1);
  for (auto* strip : mixer->strips)
    EXPECT_EQ(strip->asked, (std::vector<int>{1, 1})) << "no strip is asked for a section below 0";
  api->changeLayer(7);  // beyond the sections: nothing to hide
}

// The About box: the registered form gets the editor icon and the model and version, is run
// modally and goes; a stand-in is run as it is.
TEST_F(MenusTest, TheAboutBoxNamesModelAndVersion) {
  // The editor icon is the image library's: held here as the module's framework holds it.
  const std::unique_ptr<CImageServer, void (*)(CImageServer*)> images(
      CImageServer::Instance(), [](CImageServer* server) { server->release(); });
  struct Box : QDialog, IAboutBox {
    using QDialog::QDialog;
    void setEditorIcon(const QPixmap& icon) override { *iconSize = icon.size(); }
    void setVersion(const QString& model, const QString& version) override {
      *text = model + " " + version;
    }
    QSize* iconSize = nullptr;
    QString* text = nullptr;
  };
  QSize iconSize;
  QString text;
  bool modal = false;
  memapi::registerEditorWindow("About", [&](QWidget* parent, Qt::WindowFlags flags) {
    auto* box = new Box(parent, flags);
    box->setObjectName("About");
    box->iconSize = &iconSize;
    box->text = &text;
    return box;
  });
  prompter->onDialog([&](QDialog& d) { modal = d.isModal() && api->modalDialogCount() > 0; });
  api->doAbout();
  memapi::registerEditorWindow("About", {});
  ASSERT_EQ(prompter->dialogs(), (std::vector<QString>{"About"}));
  EXPECT_EQ(text, "Sorvik V2.2.2");
  EXPECT_EQ(iconSize, QSize(32, 32)) << "the editor icon";
  EXPECT_TRUE(modal);
  EXPECT_EQ(api->modalDialogCount(), 0);

  api->doAbout();
  EXPECT_EQ(prompter->dialogs().size(), 2u) << "the stand-in is run too";
}

}  // namespace
