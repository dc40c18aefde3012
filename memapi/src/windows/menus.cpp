// The module's menus in the host's menu bar, the menus rebuilt before they show (effect
// editors, Synchronization, View), the sections of the active mixer window, About and Help.
#include <memapi/channel_group.h>
#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_basic_state.h>
#include <memapi/module_utilities.h>
#include <memapi/prompter.h>

#include "core/gui_thread.h"
#include <memapi/editor_windows.h>

#include "windows/editor_registry.h"
#include "windows/window_template.h"

#include <QAction>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMutexLocker>
#include <QPixmapCache>
#include <QPointer>

#include <memory>

namespace {

// The window-command notifiers of the menu bar: one per address of the window-command element
// (the graphic EQ's has none).
struct WexlRow {
  const char* address;
  // Holds the text SLOT() makes, so the name is looked up at run time; a misspelt signature would
  // still compile.
  const char* slot;
};
const WexlRow kWexlNotifiers[] = {
    {"00kWexlWindow/kWexlWinLayer", SLOT(editor_mixer(int))},
    {"00kWexlWindow/kWexlWinMasterSection", SLOT(editor_stereo(int))},
    {"00kWexlWindow/kWexlWinSelCh", SLOT(editor_selectedChannel(int))},
    {"00kWexlWindow/kWexlWinLibrary", SLOT(editor_SceneLibrary(int))},
    {"00kWexlWindow/kWexlWinPatch", SLOT(editor_patch(int))},
    {"00kWexlWindow/kWexlWinSurround", SLOT(editor_surround(int))},
    {"00kWexlWindow/kWexlWinTime", SLOT(editor_timecode(int))},
    {"00kWexlWindow/kWexlWinEffect", SLOT(editor_generic(int))},
    {"00kWexlWindow/kWexlWinMeter", SLOT(editor_meterWindow(int))},
    {"00kWexlWindow/kWexlWinClose", SLOT(window_close(int))},
    {"00kWexlWindow/kWexlWinCloseAll", SLOT(window_closeAll(int))},
};

// The View menu's items without a mixer window.
const char* const kDisabledSections[] = {
    "Show Source in Layer", "Show Phase in Layer", "Show Insert in Layer",
    "Show Gate in Layer",   "Show Comp in Layer",  "Show Eq in Layer",
    "Show Delay in Layer",  "Show AUX1-4 in Layer", "Show AUX5-8 in Layer",
};

// Marks the menus the module put into a menu bar.
constexpr char kModuleMenuProperty[] = "moduleMenu";

constexpr char kManual[] = "MD_Sorvik.pdf";
constexpr char kModelName[] = "Sorvik";
constexpr char kVersion[] = "V2.2.2";

// Adds one item that calls a member function without arguments. The menu owns the action; the
// returned pointer is for callers that keep or change it.
template <class Slot>
QAction* item(QMenu* menu, const QString& text, TMemAPIBasic* api, Slot slot,
              const QKeySequence& shortcut = {}) {
  QAction* action = menu->addAction(text);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  // With the API as context the connection ends when the API is destroyed. The lambda drops the
  // checked flag of triggered(), which the slots do not take.
  QObject::connect(action, &QAction::triggered, api, [api, slot] { (api->*slot)(); });
  return action;
}

const QKeySequence kCtrl(int key) {
  return QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(key)));
}
const QKeySequence kCtrlAlt(int key) {
  return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key(key)));
}

// The channel group of the workspace's active window when it is a mixer window.
ChannelGroup* activeMixerGroup(QMdiArea* area) {
  // Without a workspace, an active window or a mixer window in it the result is null, which
  // callers take as no mixer.
  if (!area) return nullptr;
  QMdiSubWindow* active = area->activeSubWindow();
  QWidget* window = active ? active->widget() : nullptr;
  if (!window || !memapi::isEditorOfClass(window, "MainMixerLayerWindow")) return nullptr;
  return window->findChild<ChannelGroup*>(QString::fromLatin1(ChannelGroup::kObjectName));
}

}  // namespace

QString TMemAPIBasic::effectTypeName(int) const {
  // With this empty result the items of the effect menu show just their number and a dash.
  return QString();
}

void TMemAPIBasic::insertMenuBarElements(QWidget* menuBarWidget) {
  auto* bar = qobject_cast<QMenuBar*>(menuBarWidget);
  // Either a menu bar or a main window may be passed; menuBar() creates a bar when the main window
  // has none yet.
  if (auto* main = qobject_cast<QMainWindow*>(menuBarWidget)) bar = main->menuBar();
  if (!bar || terminating() || !mainThreadRunning()) return;
  // A page activated again gets its menus once: those of the last activation go.
  for (QAction* a : bar->actions()) {
    QMenu* menu = a->menu();
    // The mark tells the module's menus from the host's, which stay. actions() returns a copy of
    // the list, so removing entries during the loop does not disturb it.
    if (menu && menu->property(kModuleMenuProperty).toBool()) {
      bar->removeAction(a);
      // Deletion waits for the event loop, since the menu may still be in use by the event being
      // handled.
      menu->deleteLater();
    }
  }
  // The notifiers do not belong to the menus and survive their replacement. Without the flag each
  // activation would bind another set.
  if (!m_d->m_menuNotifiersCreated) {
    for (const WexlRow& row : kWexlNotifiers)
      bindWexlNotifier(QString::fromLatin1(row.address), row.slot);
    m_d->m_menuNotifiersCreated = true;
  }
  using B = TMemAPIBasic;

  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  item(file, QStringLiteral("&New Session"), this, &B::doNewSession, kCtrl(Qt::Key_N));
  item(file, QStringLiteral("&Open Session..."), this, &B::openSession, kCtrl(Qt::Key_O));
  item(file, QStringLiteral("&Save Session"), this, &B::saveSession, kCtrl(Qt::Key_S));
  item(file, QStringLiteral("Save Session As..."), this, &B::saveSessionAs);
  file->addSeparator();
  item(file, QStringLiteral("System Setup..."), this, &B::askUser2systemSetup);
  item(file, QStringLiteral("Console Setup..."), this, &B::askUser2consoleSetup);

  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  // Kept for updateUndoItems. Each insertion points these to the new items, as the old ones went
  // with the removed Edit menu.
  m_d->m_undoAction = item(edit, QStringLiteral("Undo"), this, &B::doUndo, kCtrl(Qt::Key_Z));
  m_d->m_redoAction = item(edit, QStringLiteral("Redo"), this, &B::doRedo, kCtrl(Qt::Key_Y));
  // Called at once and not only when the menu opens, because the shortcuts work without opening it
  // and a disabled item blocks its shortcut.
  updateUndoItems();

  QMenu* windows = bar->addMenu(QStringLiteral("&Windows"));
  item(windows, QStringLiteral("Close"), this, &B::doCloseWindow, kCtrl(Qt::Key_W));
  item(windows, QStringLiteral("Close All"), this, &B::doCloseAllWindows, kCtrlAlt(Qt::Key_W));
  windows->addSeparator();
  item(windows, QStringLiteral("Tile"), this, &B::doTile, kCtrl(Qt::Key_T));
  item(windows, QStringLiteral("Cascade"), this, &B::doCascade, kCtrlAlt(Qt::Key_T));
  windows->addSeparator();
  // The overload must be named: the form without arguments serves the menu, the one taking an int
  // serves the window-command notifiers.
  item(windows, tr("Master"), this, qOverload<>(&B::editor_stereo), kCtrl(Qt::Key_1));
  QMenu* layer = windows->addMenu(tr("Layer"));
  item(layer, tr("Main View"), this, qOverload<>(&B::editor_mixer), kCtrl(Qt::Key_2));
  layer->addSeparator();
  item(layer, tr("Additional View"), this, &B::editor_mixer_additionalView);
  QMenu* selected = windows->addMenu(tr("Selected Channel"));
  item(selected, tr("Main View"), this, qOverload<>(&B::editor_selectedChannel), kCtrl(Qt::Key_3));
  selected->addSeparator();
  item(selected, tr("Additional View"), this, &B::editor_selectedChannel_additionalView);
  QMenu* library = windows->addMenu(tr("Library"));
  item(library, QStringLiteral("Scene"), this, qOverload<>(&B::editor_SceneLibrary),
       kCtrl(Qt::Key_4));
  item(library, QStringLiteral("Channel"), this, &B::editor_ChannelLibrary);
  item(library, QStringLiteral("Gate"), this, &B::editor_GateLibrary);
  item(library, QStringLiteral("Compressor"), this, &B::editor_CompLibrary);
  item(library, QStringLiteral("Equalizer"), this, &B::editor_EqLibrary);
  item(library, QStringLiteral("Input Patch"), this, &B::editor_InPatchLibrary);
  item(library, QStringLiteral("Output Patch"), this, &B::editor_OutPatchLibrary);
  item(library, QStringLiteral("Effect"), this, &B::editor_EffectLibrary);
  item(windows, tr("Patch Editor"), this, qOverload<>(&B::editor_patch), kCtrl(Qt::Key_5));
  item(windows, tr("Surround Editor"), this, qOverload<>(&B::editor_surround), kCtrl(Qt::Key_6));
  // Left empty here; effectMenuActivated fills it before it shows.
  QMenu* effects = windows->addMenu(tr("Effect Editor"));
  item(windows, tr("Meter"), this, qOverload<>(&B::editor_meterWindow), kCtrl(Qt::Key_9));

  QMenu* sync = bar->addMenu(QStringLiteral("&Synchronization"));
  QAction* resync = item(sync, QStringLiteral("Re-Synchronize..."), this, &B::askUser2sync);
  QAction* offline = item(sync, QStringLiteral("Offline Edit"), this, &B::toggleOnlineState);
  offline->setCheckable(true);

  // Also empty until viewMenuActivated fills it for the mixer window active at that moment.
  QMenu* view = bar->addMenu(QStringLiteral("&View"));

  QMenu* help = bar->addMenu(QStringLiteral("Help"));
  item(help, QStringLiteral("Manual"), this, &B::doHelp, QKeySequence(Qt::Key_F1));
  help->addSeparator();
  item(help, QStringLiteral("Info for Sorvik Editor"), this, &B::doAbout);

  // Marking the top-level menus is enough, since the submenus are their children and are deleted
  // with them.
  for (QMenu* menu : {file, edit, windows, sync, view, help})
    menu->setProperty(kModuleMenuProperty, true);
  m_d->m_viewMenu = view;
  m_d->m_syncMenu = sync;
  m_d->m_effectMenu = effects;
  m_d->m_resyncAction = resync;
  m_d->m_offlineAction = offline;
  // These connections disappear with their menus, so a later insertion does not make the handlers
  // run twice.
  connect(effects, &QMenu::aboutToShow, this, &B::effectMenuActivated);
  connect(sync, &QMenu::aboutToShow, this, &B::syncMenuActivated);
  connect(view, &QMenu::aboutToShow, this, &B::viewMenuActivated);
  connect(edit, &QMenu::aboutToShow, this, &B::updateUndoItems);
}

void TMemAPIBasic::updateUndoItems() {
  // Before the first insertion there are no items, hence the tests for null.
  if (m_d->m_undoAction) m_d->m_undoAction->setEnabled(!m_d->m_undoStack.empty());
  if (m_d->m_redoAction) m_d->m_redoAction->setEnabled(!m_d->m_redoStack.empty());
}

void TMemAPIBasic::effectMenuActivated() {
  QMenu* menu = m_d->m_effectMenu.data();
  if (!menu) return;
  // Built anew each time, so the names follow the current effect types. clear() also deletes the
  // old actions, as they belong to this menu.
  menu->clear();
  item(menu, QStringLiteral("Generic Editor"), this, qOverload<>(&TMemAPIBasic::editor_generic),
       kCtrl(Qt::Key_8));
  menu->addSeparator();
  // The order ties each item to its editor: index 0 is shown as 1 and opens unit 1.
  void (TMemAPIBasic::*const units[])() = {
      &TMemAPIBasic::editor_open_unit1, &TMemAPIBasic::editor_open_unit2,
      &TMemAPIBasic::editor_open_unit3, &TMemAPIBasic::editor_open_unit4};
  for (int unit = 0; unit < 4; ++unit) {
    // Trims the name and reduces runs of white space to one blank.
    const QString name = effectTypeName(unit).simplified();
    // The name goes in last, so a percent sign within it is not taken for a placeholder.
    item(menu, QStringLiteral("%1 - %2").arg(unit + 1).arg(name), this, units[unit]);
  }
}

void TMemAPIBasic::syncMenuActivated() {
  // Resynchronizing needs both online states and no synchronization dialog already open.
  if (m_d->m_resyncAction)
    m_d->m_resyncAction->setEnabled(online() && hardOnline() && syncDialogCount() < 1);
  // Taken from the actual state at each opening, so the mark is right even when something other
  // than this item changed it.
  if (m_d->m_offlineAction) m_d->m_offlineAction->setChecked(!online());
}

void TMemAPIBasic::viewMenuActivated() {
  // The group may be null, which populateViewMenu answers with the disabled items.
  if (QMenu* menu = m_d->m_viewMenu.data()) populateViewMenu(activeMixerGroup(workspace()), *menu);
}

// Serves the View menu of the menu bar and the View submenu of the channel context menu; whatever
// the given menu held is replaced.
void TMemAPIBasic::populateViewMenu(ChannelGroup* group, QMenu& menu) {
  // Held until the method returns, including the calls to the group below.
  QMutexLocker guard(&m_d->m_modelLock);
  menu.clear();
  if (!group) {
    for (const char* text : kDisabledSections)
      menu.addAction(QString::fromLatin1(text))->setEnabled(false);
    return;
  }
  // The count comes from the first strip; a group without strips gives 0 and leaves the menu
  // empty.
  const int sections = group->getNumLayers();
  for (int i = 0; i < sections; ++i) {
    QString name = group->GetLayerName(i);
    // A name such as AUX1_4 is shown as AUX1-4, the spelling the disabled items use.
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    QAction* action = menu.addAction(QStringLiteral("Show %1 in Layer").arg(name));
    action->setCheckable(true);
    // A check mark means visible, the opposite of what isLayerHidden() reports.
    action->setChecked(!group->isLayerHidden(i));
    // The action carries the section's index, not its changed name.
    connect(action, &QAction::triggered, this, [this, i] { changeLayer(i); });
  }
}

void TMemAPIBasic::changeLayer(int section) {
  if (section < 0) return;
  // Looked up at the click instead of being captured by the action, so a mixer closed since the
  // menu was built is not touched.
  ChannelGroup* group = activeMixerGroup(workspace());
  if (!group) return;
  IChannelStrip* first = group->firstStrip();
  // The first strip decides for all: if it shows the section, every strip collapses it, otherwise
  // every strip opens it. Strips that had got out of step agree afterwards.
  const bool shown = first && !first->isLayerHidden(section);
  for (IChannelStrip* strip : group->strips()) strip->collapseLayer(section, shown);
}

void TMemAPIBasic::doAbout() {
  if (!mainThreadRunning()) return;
  // Empties the pixmap cache of the whole application, not just the entry for the icon.
  QPixmapCache::clear();
  QMdiArea* area = workspace();
  QWidget* parent = area ? area->parentWidget() : nullptr;
  const memapi::EditorClass* c = memapi::editorClass("About");
  std::unique_ptr<QWidget> made(c ? memapi::constructEditor(*c, parent, memapi::kDialogFlags)
                                  : nullptr);
  // A registered constructor may have made something other than a dialog; the return below then
  // releases it through its owner.
  auto* about = qobject_cast<QDialog*>(made.get());
  if (!about) return;
  about->setModal(true);
  // A dialog without this interface is still shown, only without icon and version being set.
  if (auto* box = dynamic_cast<IAboutBox*>(about)) {
    box->setEditorIcon(NS_Utilities::loadPixmap(QString::fromLatin1(memapi::kEditorIconImage)));
    box->setVersion(QString::fromLatin1(kModelName), QString::fromLatin1(kVersion));
  }
  // Declared after the owner of the dialog, so the modal state ends before the dialog is deleted.
  TModalDialog modal(*this);
  prompter().runDialog(*about);
}

void TMemAPIBasic::doHelp() {
  QMdiArea* area = workspace();
  QWidget* parent = nullptr;
  // The parent is the widget inside the active subwindow, not its frame; without one it stays
  // null.
  if (area && area->activeSubWindow()) parent = area->activeSubWindow()->widget();
  // Only supplies the place for a value the call may hand back; it is not read afterwards.
  QString bundle;
  NS_Utilities::ShowHelpDocumentation(parent, QString::fromLatin1(kManual), &bundle, &prompter());
}
