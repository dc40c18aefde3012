// The window commands of every window kind, effect type to editor, opening by identifier with
// a recorded geometry, closing and arranging, and the channel assignment of a window's controls.
#include <memapi/editor_windows.h>
#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_basic_state.h>
#include <memapi/mem_proxy.h>
#include <memapi/module_utilities.h>

#include "core/gui_thread.h"
#include "windows/window_template.h"
#include "windows/workspace_layout.h"

#include <guiserver/app_server.h>
#include <guiserver/marshall_event.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QSignalBlocker>

#include <algorithm>

namespace {

using Id = TMemAPIBasic::EEditorIdentifier;

// Addresses of the parameters whose changes arrive as window commands. bindWexlNotifier compares
// them as text and keeps one notifier for each, so an address shared by two windows would stay
// connected to the first slot only.
const QString kWexlLayer = QStringLiteral("00kWexlWindow/kWexlWinLayer");
const QString kWexlSelCh = QStringLiteral("00kWexlWindow/kWexlWinSelCh");
const QString kWexlMaster = QStringLiteral("00kWexlWindow/kWexlWinMasterSection");
const QString kWexlSurround = QStringLiteral("00kWexlWindow/kWexlWinSurround");
const QString kWexlPatch = QStringLiteral("00kWexlWindow/kWexlWinPatch");
const QString kWexlMeter = QStringLiteral("00kWexlWindow/kWexlWinMeter");
const QString kWexlLibrary = QStringLiteral("00kWexlWindow/kWexlWinLibrary");
const QString kWexlEffect = QStringLiteral("00kWexlWindow/kWexlWinEffect");

// The effect editors: identifier, window class and the effect type that opens each.
struct EffectEditor {
  Id id;
  const char* windowClass;
  // Compared with the low byte of the unit's type parameter, so a usable value lies within 0 to
  // 255.
  int effectType;  // 0: opened only through its own command
};
// The table is searched by identifier and by effect type, and the first match wins, so an
// identifier or a type belongs in one row only. Type 61 has no row and therefore leads to the
// generic editor.
constexpr EffectEditor kEffectEditors[] = {
    {Id::kEditorRaskel, "Raskel", 57},
    {Id::kEditorVeq, "VeqHelper", 56},
    {Id::kEditorGrenl160, "GRENL160", 54},
    {Id::kEditorGrenl160s, "GRENL160s", 55},
    {Id::kEditorSSComp, "SSComp", 52},
    {Id::kEditorSSCompSingle, "SSCompSingle", 53},
    {Id::kEditorReverbHall, "ReverbHallHelper", 58},
    {Id::kEditorReverbRoom, "ReverbRoomHelper", 59},
    {Id::kEditorReverbPlate, "ReverbPlateHelper", 60},
    {Id::kEditorRoomER, "RoomER", 62},
    {Id::kEditorAutoDoppler, "AutoDoppler", 63},
    {Id::kEditorFieldRotation, "FieldRotation", 64},
    {Id::kEditorPelmar, "Pelmar", 65},
    {Id::kEditorVintagePhaser, "VintagePhaser", 66},
    {Id::kEditorDualPhaser, "DualPhaser", 67},
};

// The result points into the static table and must not be deleted. Null means that the identifier
// is no effect editor, which open_any_editor uses as a test.
const EffectEditor* effectEditorOf(Id id) {
  for (const EffectEditor& e : kEffectEditors)
    if (e.id == id) return &e;
  return nullptr;
}

// What an effect editor is told once it is open: the reverb editors zoom to their parameters.
struct ZoomRow {
  // Has to match the class text in kEffectEditors exactly, since openEffectEditor pairs the two
  // tables by string comparison.
  const char* windowClass;
  // The bare method name; call() adds the parentheses.
  const char* zoom;
};
constexpr ZoomRow kReverbZooms[] = {
    {"ReverbHallHelper", "HallOpeningAutoZoom"},
    {"ReverbRoomHelper", "RoomOpeningAutoZoom"},
    {"ReverbPlateHelper", "PlateOpeningAutoZoom"},
};

// Builds the signature from the bare name, effectChanged becoming effectChanged(), so it suits
// only methods without arguments.
void call(QObject* o, const char* method) {
  memapi::invokeIfPresent(o, method, (QByteArray(method) + "()").constData());
}

// Receives the posted request in the GUI thread, with the bool carried as an int. Termination is
// checked again because it can begin between posting and delivery.
void activateEffectUnitEditor_bridge(QObject* target, int onlySpecial, int unit, int) {
  auto* api = qobject_cast<TMemAPIBasic*>(target);
  if (api && !api->terminating()) api->activateEffectUnitEditor(onlySpecial != 0, unit);
}

// Effect units are counted from 0 to 3 here: -1 becomes 0 and 7 becomes 3. A caller for whom a
// negative unit means the selected one must resolve that first.
int clampUnit(int unit) {
  return std::clamp(unit, 0, 3);
}

}  // namespace

// ---- The window kinds ---------------------------------------------------------------------

QWidget* TMemAPIBasic::editor_mixer_helper(int command, int* value) {
  // The value is handed on as the tag, whose sign decides the window: null or a non-negative
  // number means the main mixer, a negative one a locked view.
  return handleGenericWexlActions("MainMixerLayerWindow", value, kEditorMixer, command, nullptr,
                                  &kWexlLayer, SLOT(editor_mixer(int)));
}

QWidget* TMemAPIBasic::editor_mixer_additionalView_helper(int command, int* layer) {
  int bound = 0;
  if (layer) {
    bound = *layer;
  } else {
    // Without a layer from the caller, the view is bound to the layer the key-select parameter
    // holds at this moment.
    bound = static_cast<int>(getIndParam(mem::kBackupKeySelect, mem::kKeySelectLayer, 0, 0));
  }
  if (bound < 0 || bound > 3) return nullptr;
  // The complement marks a locked view and still carries the layer. Layer 0 becomes -1, which
  // plain negation could not tell from the main window; layer 2 becomes -3, and the template turns
  // it back with ~ before calling setLayer(2).
  int tag = ~bound;
  // No address or slot is given, so parameter commands stay tied to the main mixer window.
  return handleGenericWexlActions("MainMixerLayerWindow", &tag, kEditorMixer, command, nullptr,
                                  nullptr, nullptr);
}

QWidget* TMemAPIBasic::editor_selectedChannel_helper(int command) {
  return handleGenericWexlActions("SelectedChannel", nullptr, kEditorSelectedChannel, command,
                                  nullptr, &kWexlSelCh, SLOT(editor_selectedChannel(int)));
}

QWidget* TMemAPIBasic::editor_selectedChannel_helper2(int channel) {
  // A negative channel must not reach the template as a tag, where it would ask for a locked view.
  if (channel < 0) return editor_selectedChannel_helper(-1);
  int tag = channel;
  // With a non-negative tag the template also makes this the current channel, even when the window
  // is already open. Command -1 opens or raises the window and does not close it.
  return handleGenericWexlActions("SelectedChannel", &tag, kEditorSelectedChannel, -1, nullptr,
                                  &kWexlSelCh, SLOT(editor_selectedChannel(int)));
}

QWidget* TMemAPIBasic::editor_selectedChannel_additionalView_helper(int command, int* channel) {
  const int bound = channel ? *channel : currentChannel();
  // Valid channels are 0 to 57. Anything else, including an unusable current channel, opens
  // nothing.
  if (bound < 0 || bound > 57) return nullptr;
  // Same encoding as for the mixer views: channel 57 becomes -58.
  int tag = ~bound;
  return handleGenericWexlActions("SelectedChannel", &tag, kEditorSelectedChannel, command,
                                  nullptr, nullptr, nullptr);
}

// For a command other than -1 the template closes the master panel whenever it is open, active or
// not; the other main windows close only when active and are raised otherwise.
QWidget* TMemAPIBasic::editor_stereo_helper(int command) {
  return handleGenericWexlActions("StereoTool", nullptr, kEditorStereoTool, command, nullptr,
                                  &kWexlMaster, SLOT(editor_stereo(int)));
}

QWidget* TMemAPIBasic::editor_surround_helper(int command) {
  return handleGenericWexlActions("SurroundEditor", nullptr, kEditorSurround, command, nullptr,
                                  &kWexlSurround, SLOT(editor_surround(int)));
}

QWidget* TMemAPIBasic::editor_patch_helper(int command) {
  QWidget* window = handleGenericWexlActions("PatchMatrixHelper", nullptr, kEditorPatch, command,
                                             nullptr, &kWexlPatch, SLOT(editor_patch(int)));
  // Stored even when null, so a command that closes the window also clears the pointer that
  // updatePatchEditor works from.
  m_d->m_patchEditor = window;
  // Runs each time the window is opened or raised, so an existing patch editor goes back to its
  // first tab as well.
  if (window)
    memapi::invokeIfPresent(window, "initTabs", "initTabs(int)", Q_ARG(int, 0));
  return window;
}

QWidget* TMemAPIBasic::editor_meterWindow_helper(int command) {
  return handleGenericWexlActions("MeterWindowHelper", nullptr, kEditorMeterWindow, command,
                                  nullptr, &kWexlMeter, SLOT(editor_meterWindow(int)));
}

// The time code, graphic EQ and history windows do not exist.
QWidget* TMemAPIBasic::editor_timecode_helper(int) {
  return nullptr;
}
QWidget* TMemAPIBasic::editor_geq_helper(int) {
  return nullptr;
}
QWidget* TMemAPIBasic::editor_history_helper(int) {
  return nullptr;
}

// ---- The library window ---------------------------------------------------------------------

namespace {

// The library window's category tab of identifiers 1 to 8; -1 for 9 and 10 (tab unchanged).
int libraryTab(Id id) {
  // Identifiers 1 to 8 become tabs 0 to 7; the cast and subtraction rely on the enumerators
  // between the two bounds being consecutive.
  return (id >= Id::kEditorSceneLibrary && id <= Id::kEditorEffectLibrary) ? int(id) - 1 : -1;
}

}  // namespace

// All ten library identifiers share one LibraryHelper window, so opening a second category raises
// the same window and switches its tab. Only the scene library binds a notifier; the others pass a
// null address.
QWidget* TMemAPIBasic::openLibraryWindow(EEditorIdentifier id, int command) {
  const bool scene = id == kEditorSceneLibrary;
  QWidget* window =
      handleGenericWexlActions("LibraryHelper", nullptr, id, command, nullptr,
                               scene ? &kWexlLibrary : nullptr,
                               scene ? SLOT(editor_SceneLibrary(int)) : nullptr);
  const int tab = libraryTab(id);
  // The window is null after a close command, and then no tab is changed.
  if (window && tab >= 0)
    memapi::invokeIfPresent(window, "changeTab", "changeTab(int)", Q_ARG(int, tab));
  return window;
}

QWidget* TMemAPIBasic::editor_SceneLibrary_helper(int command) {
  return openLibraryWindow(kEditorSceneLibrary, command);
}
QWidget* TMemAPIBasic::editor_ChannelLibrary_helper(int command) {
  return openLibraryWindow(kEditorChannelLibrary, command);
}
QWidget* TMemAPIBasic::editor_GateLibrary_helper(int command) {
  return openLibraryWindow(kEditorGateLibrary, command);
}
QWidget* TMemAPIBasic::editor_CompLibrary_helper(int command) {
  return openLibraryWindow(kEditorCompLibrary, command);
}
QWidget* TMemAPIBasic::editor_EqLibrary_helper(int command) {
  return openLibraryWindow(kEditorEqLibrary, command);
}
QWidget* TMemAPIBasic::editor_InPatchLibrary_helper(int command) {
  return openLibraryWindow(kEditorInPatchLibrary, command);
}
QWidget* TMemAPIBasic::editor_OutPatchLibrary_helper(int command) {
  return openLibraryWindow(kEditorOutPatchLibrary, command);
}
QWidget* TMemAPIBasic::editor_EffectLibrary_helper(int command) {
  return openLibraryWindow(kEditorEffectLibrary, command);
}
QWidget* TMemAPIBasic::editor_GEQLibrary_helper(int command) {
  return openLibraryWindow(kEditorGEQLibrary, command);
}
QWidget* TMemAPIBasic::editor_AutomixLibrary_helper(int command) {
  return openLibraryWindow(kEditorAutomixLibrary, command);
}

// ---- Effect editors ---------------------------------------------------------------------------

QWidget* TMemAPIBasic::editor_generic_helper(int command, int unit) {
  int tag;
  int* bound = nullptr;
  // Only an explicit open looks at the unit. Any other command leaves the tag null and so opens,
  // raises or closes the main editor.
  if (command == -1) {
    // A unit asked for opens a view bound to it; otherwise the main editor on the selected unit.
    tag = unit >= 0 ? ~std::min(unit, 3) : selectedEffectUnit();
    bound = &tag;
  }
  return handleGenericWexlActions("genericEditor", bound, kEditorGeneric, command, nullptr,
                                  &kWexlEffect, SLOT(editor_generic(int)));
}

// The tag is always negative, so each effect editor is a locked view. The template reuses an open
// one of the same class whose effectUnitId matches and otherwise creates it; since locked views
// are not looked up as existing main windows, no command closes one here.
QWidget* TMemAPIBasic::openEffectEditor(EEditorIdentifier id, int command, int unit) {
  const EffectEditor* editor = effectEditorOf(id);
  if (!editor) return nullptr;
  // A negative unit is replaced by the selected one before clamping; the other order would turn it
  // into unit 0.
  int tag = ~clampUnit(unit < 0 ? selectedEffectUnit() : unit);
  QWidget* window = handleGenericWexlActions(editor->windowClass, &tag, id, command, nullptr,
                                             nullptr, nullptr);
  if (!window) return nullptr;
  // With an empty module path the movies keep the prefix they have.
  if (id == kEditorRaskel && !m_d->m_modulePath.isEmpty()) {
    // The tape-deck's reels play from the module's folder.
    for (QObject* movie : window->findChildren<QObject*>())
      if (movie->inherits("CMovieWidget"))
        memapi::invokeIfPresent(movie, "setPathPrefix", "setPathPrefix(QString)",
                                Q_ARG(QString, m_d->m_modulePath));
    window->show();
  }
  // Sent for a reused window too, so an editor that was already open refreshes when it is asked
  // for again.
  call(window, "effectChanged");
  for (const ZoomRow& row : kReverbZooms)
    if (qstrcmp(row.windowClass, editor->windowClass) == 0) call(window, row.zoom);
  return window;
}

// Generates the openers, which differ only in name and identifier. The macro is undefined again
// right after its last use.
#define EFFECT_OPENER(name, id)                                   \
  QWidget* TMemAPIBasic::name(int command, int unit) {            \
    return openEffectEditor(id, command, unit);                   \
  }
EFFECT_OPENER(editor_raskel_helper, kEditorRaskel)
EFFECT_OPENER(editor_veq_helper, kEditorVeq)
EFFECT_OPENER(editor_grenl160_helper, kEditorGrenl160)
EFFECT_OPENER(editor_grenl160s_helper, kEditorGrenl160s)
EFFECT_OPENER(editor_sscomp_helper, kEditorSSComp)
EFFECT_OPENER(editor_sscomps_helper, kEditorSSCompSingle)
EFFECT_OPENER(editor_reverb_hall_helper, kEditorReverbHall)
EFFECT_OPENER(editor_reverb_room_helper, kEditorReverbRoom)
EFFECT_OPENER(editor_reverb_plate_helper, kEditorReverbPlate)
EFFECT_OPENER(editor_roomer_helper, kEditorRoomER)
EFFECT_OPENER(editor_auto_doppler_helper, kEditorAutoDoppler)
EFFECT_OPENER(editor_field_rotation_helper, kEditorFieldRotation)
EFFECT_OPENER(editor_pelmar_helper, kEditorPelmar)
EFFECT_OPENER(editor_vintage_phaser_helper, kEditorVintagePhaser)
EFFECT_OPENER(editor_dual_phaser_helper, kEditorDualPhaser)
#undef EFFECT_OPENER

TMemAPIBasic::EEditorIdentifier TMemAPIBasic::effectEditorForType(int effectType,
                                                                   bool onlySpecial) {
  // The kEditorSetupDialogs result serves as a marker for no special editor, not as a window to
  // open. For type 61, onlySpecial decides between that marker and the generic editor.
  for (const EffectEditor& e : kEffectEditors)
    if (e.effectType == effectType) return e.id;
  return onlySpecial ? kEditorSetupDialogs : kEditorGeneric;
}

void TMemAPIBasic::activateEffectUnitEditor(bool onlySpecial, int unit) {
  if (terminating()) return;
  // Widgets may be touched only in the GUI thread, so a call from another thread is posted and
  // returns before any window opens. A negative unit is posted as it is and resolved to the
  // selected unit on delivery.
  if (!mainThreadRunning()) {
    memapi::postToGuiThread(
        new TMarshallEvent(this, activateEffectUnitEditor_bridge, onlySpecial ? 1 : 0, unit, 0));
    return;
  }
  // Held while the editor opens, and handleGenericWexlActions takes the same lock again, so it has
  // to be a recursive one.
  QMutexLocker guard(&m_d->m_modelLock);
  if (unit < 0) unit = selectedEffectUnit();
  unit = clampUnit(unit);
  // Only the low byte holds the type used for the lookup; a stored 0x139 counts as 57 and opens
  // Raskel.
  const int type = static_cast<int>(getIndParam(mem::kEffect, mem::kEffectType, unit, 0) & 0xFF);
  const EEditorIdentifier id = effectEditorForType(type, onlySpecial);
  if (id == kEditorGeneric)
    editor_generic_helper(-1, unit);
  else if (id != kEditorSetupDialogs)
    openEffectEditor(id, -1, unit);
}

void TMemAPIBasic::editor_open_unit1() {
  activateEffectUnitEditor(false, 0);
}
void TMemAPIBasic::editor_open_unit2() {
  activateEffectUnitEditor(false, 1);
}
void TMemAPIBasic::editor_open_unit3() {
  activateEffectUnitEditor(false, 2);
}
void TMemAPIBasic::editor_open_unit4() {
  activateEffectUnitEditor(false, 3);
}
// Unit indices end at 3, so the commands for units 5 to 8 open the same unit as unit 4.
void TMemAPIBasic::editor_open_unit5() {
  activateEffectUnitEditor(false, 3);
}
void TMemAPIBasic::editor_open_unit6() {
  activateEffectUnitEditor(false, 3);
}
void TMemAPIBasic::editor_open_unit7() {
  activateEffectUnitEditor(false, 3);
}
void TMemAPIBasic::editor_open_unit8() {
  activateEffectUnitEditor(false, 3);
}

// ---- Any window by identifier -----------------------------------------------------------------

QWidget* TMemAPIBasic::open_any_editor(EEditorIdentifier id, const QRect* geometry, int value) {
  // What value means depends on the window: a unit for effect editors, a layer for the mixer, a
  // channel for the selected channel. Negative asks for the main window or, for an effect editor,
  // the selected unit; the remaining windows ignore it.
  const bool effect = id == kEditorGeneric || effectEditorOf(id) != nullptr;
  // Only units are limited. A mixer layer of 4 or a channel of 58 is refused by its helper, and
  // the result is null.
  if (value >= 0 && effect) value = std::min(value, 3);
  // A guarded pointer, because the event processing below can run code that deletes the window; it
  // then reads as null and the geometry is skipped.
  QPointer<QWidget> window;
  switch (id) {
    case kEditorSceneLibrary:
    case kEditorChannelLibrary:
    case kEditorGateLibrary:
    case kEditorCompLibrary:
    case kEditorEqLibrary:
    case kEditorInPatchLibrary:
    case kEditorOutPatchLibrary:
    case kEditorEffectLibrary:
    case kEditorGEQLibrary:
    case kEditorAutomixLibrary:
      window = openLibraryWindow(id, -1);
      break;
    case kEditorGeneric:
      window = editor_generic_helper(-1, value);
      break;
    case kEditorStereoTool:
      window = editor_stereo_helper(-1);
      break;
    case kEditorMixer:
      // The helper receives the address of the local copy, which it only reads during the call.
      window = value < 0 ? editor_mixer_helper(-1, nullptr)
                         : editor_mixer_additionalView_helper(-1, &value);
      break;
    case kEditorSelectedChannel:
      window = value < 0 ? editor_selectedChannel_helper(-1)
                         : editor_selectedChannel_additionalView_helper(-1, &value);
      break;
    case kEditorPatch:
      window = editor_patch_helper(-1);
      break;
    case kEditorSurround:
      window = editor_surround_helper(-1);
      break;
    case kEditorMeterWindow:
      window = editor_meterWindow_helper(-1);
      break;
    default:
      // An identifier found in no case and not in the effect table leaves the window null.
      if (effectEditorOf(id)) window = openEffectEditor(id, -1, value);
      break;
  }
  // Lets pending events run before the recorded geometry is applied, while user input waits so
  // that it cannot interfere halfway.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (window && geometry) {
    window->updateGeometry();
    QWidget* frame = window->parentWidget();
    // The geometry belongs to the surrounding frame, not to the editor inside it. A window without
    // a QMdiSubWindow, such as a docked panel, keeps its place.
    if (id != kEditorStereoTool && qobject_cast<QMdiSubWindow*>(frame)) {
      // These windows keep their own size.
      if (id != kEditorVeq && id != kEditorSelectedChannel && int(id) != 27)
        frame->resize(geometry->size());
      frame->move(geometry->topLeft());
      // A place recorded in a larger workspace (or on a larger screen) is moved into view.
      memapi::keepInside(*static_cast<QMdiSubWindow*>(frame));
    }
  }
  return window.data();
}

// ---- Closing and arranging ----------------------------------------------------------------------

bool TMemAPIBasic::checkForPageDeactivate() {
  if (QWidget* library = findEditor(m_d->m_editorList, "LibraryHelper")) {
    bool keep = false;
    memapi::invokeIfPresent(library, "checkForFileAbort", "checkForFileAbort(bool)",
                            Q_RETURN_ARG(bool, keep), Q_ARG(bool, true));
  }
  return true;
}

// Does nothing without a workspace, outside the GUI thread or when an open popup cannot be
// cancelled. The master panel is handled first and is deleted whatever alsoDelete says;
// keepLibrary spares only the library window.
void TMemAPIBasic::window_closeAllAlsoDelete(bool keepLibrary, bool alsoDelete) {
  if (!m_d->m_workspace || !mainThreadRunning() || !NS_Utilities::cancelPopupWidgets()) return;
  CAppServer::PrepareForBusyAction(nullptr);
  if (QWidget* master = findEditor(m_d->m_editorList, "StereoTool")) {
    // The master panel goes with its dock window.
    if (!memapi::invokeIfPresent(master, "kill", "kill()"))
      memapi::closeEditorWindow(master, true);
    // Taken off the list at once, so the loop over the main windows below does not close the panel
    // a second time.
    removeEditor(master);
  }
  const auto closeAll = [&](const QWidgetList& windows) {
    for (QWidget* w : windows) {
      if (!w || (keepLibrary && memapi::isEditorOfClass(w, "LibraryHelper"))) continue;
      // Deletion is deferred with deleteLater, so the pointers in the list being walked stay valid
      // during the loop.
      memapi::closeEditorWindow(w, alsoDelete);
      // A window going later is no longer listed: nothing finds it meanwhile.
      if (alsoDelete) removeEditor(w);
    }
  };
  // Both calls walk a copy, because removeEditor changes the member lists while the loop is
  // running.
  closeAll(QWidgetList(m_d->m_lockedList));
  closeAll(QWidgetList(m_d->m_editorList));
}

void TMemAPIBasic::closeAllEditors() {
  window_closeAllAlsoDelete(false, true);
}

void TMemAPIBasic::window_closeAll(int) {
  window_closeAllAlsoDelete(false, true);
}

void TMemAPIBasic::window_closeWithoutLib() {
  window_closeAllAlsoDelete(true, true);
}

// Closes the active workspace window through its frame. A locked view is deleted by its
// WA_DeleteOnClose attribute, while a main window hides and stays listed for the next open. A
// docked master panel is no workspace window and is not reached.
void TMemAPIBasic::window_close(int) {
  QMdiArea* area = m_d->m_workspace.data();
  if (!area || !mainThreadRunning() || !NS_Utilities::cancelPopupWidgets()) return;
  CAppServer::PrepareForBusyAction(nullptr);
  area->closeActiveSubWindow();
  area->setFocus();
}

void TMemAPIBasic::doTile() {
  QMdiArea* area = m_d->m_workspace.data();
  // The popup check stands last, so popups are left alone when there is no workspace or the call
  // comes from another thread.
  if (!area || !mainThreadRunning() || !NS_Utilities::cancelPopupWidgets()) return;
  CAppServer::PrepareForBusyAction(nullptr);
  memapi::tileWindows(*area);
}

void TMemAPIBasic::doCascade() {
  QMdiArea* area = m_d->m_workspace.data();
  if (!area || !mainThreadRunning() || !NS_Utilities::cancelPopupWidgets()) return;
  CAppServer::PrepareForBusyAction(nullptr);
  memapi::cascadeWindows(*area);
}

// Command -1 creates or raises the mixer, so calling this repeatedly does not toggle it.
QWidget* TMemAPIBasic::editor_defaultWindow() {
  return editor_mixer_helper(-1, nullptr);
}

// Runs the patch window's initialisation again on the existing window. Nothing happens when there
// is none or when it does not implement IEditorWindow.
void TMemAPIBasic::updatePatchEditor() {
  if (QWidget* patch = m_d->m_patchEditor.data())
    if (auto* init = dynamic_cast<IEditorWindow*>(patch)) init->postInitialize(*this);
}

// ---- Channel assignment -------------------------------------------------------------------------

int TMemAPIBasic::assignServerChannel(EActionMode mode, QObject* root, int channel) const {
  if (!root || terminating()) return 0;
  // Children come before their parent, and the walk also passes through objects that are not
  // proxies, so a proxy nested below plain containers is still reached.
  for (QObject* child : root->children()) assignServerChannel(mode, child, channel);
  // A QObject need not be a proxy, hence the cast across the class hierarchy; for the others only
  // their children are handled.
  auto* proxy = dynamic_cast<TMemProxy*>(root);
  if (!proxy) return 0;
  TMemProxy::TUpdateBlock counting(*proxy);
  auto* self = const_cast<TMemAPIBasic*>(this);
  switch (mode) {
    case kActionAssignChannel:
      proxy->assignServer(self, channel);
      // The flag keeps a later channel change from installing the filter again. Proxies that are
      // not widgets get no filter.
      if (root->isWidgetType() && !proxy->filterInstalled()) {
        proxy->setProxyFlag(TMemProxyBasic::kFilterInstalled, true);
        root->installEventFilter(self);
      }
      break;
    case kActionBlockSignals:
      root->blockSignals(true);
      break;
    case kActionUnblockSignals:
      root->blockSignals(false);
      break;
    case kActionProcess:
      proxy->process(nullptr, TMemProxyBasic::kRefresh, 0);
      break;
  }
  return 0;
}

// Binds a whole object tree to a channel in four passes. Each pass covers the full tree before the
// next starts, so no proxy can signal while another is still unassigned.
int TMemAPIBasic::assignServerChannel(QObject* root, int channel) const {
  if (!root || terminating()) return 0;
  {
    QMutexLocker guard(&m_d->m_modelLock);
    // Silences the API object itself during the assignment; its earlier state returns at the end
    // of the block.
    const QSignalBlocker quiet(const_cast<TMemAPIBasic*>(this));
    assignServerChannel(kActionBlockSignals, root, channel);
    assignServerChannel(kActionAssignChannel, root, channel);
    assignServerChannel(kActionUnblockSignals, root, channel);
  }
  // The refresh comes after unblocking, because the signals it causes have to reach their
  // receivers. This function's own lock is released by then, though a caller may still hold it.
  assignServerChannel(kActionProcess, root, channel);
  return 0;
}
