// The window commands against stand-in windows in an offscreen host page: the toggle rule, the
// effect editor of an effect type, bound views and their captions, refusals, opening by
// identifier with a recorded geometry and reopening the recorded windows, the one notifier per
// window-command address, closing and the channel assignment.
#include "window_fixture.h"

#include "windows/stand_in_windows.h"
#include "windows/workspace_layout.h"

#include "core/ui_state.h"

#include <memapi/document_stream.h>
#include <memapi/mem_proxy.h>
#include <memapi/persist_private_data.h>
#include <memapi/sysex_messages.h>
#include <memapi/system_preferences.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <testsupport/paint_counter.h>

#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QDockWidget>
#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QMdiSubWindow>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace {

using windowtest::shown;
using windowtest::WindowAPI;
using Api = TMemAPIBasic;

class WindowCommandsTest : public windowtest::WindowFixture {};

// An opened session reopens the windows it recorded.
TEST_F(WindowCommandsTest, AnOpenedSessionReopensItsWindows) {
  ASSERT_NE(api->editor_patch_helper(-1), nullptr);
  hubtest::runPosted();
  QByteArray document;
  {
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    memapi::pinDocumentStream(s);
    ASSERT_EQ(api->saveViaStream(s, 0), memapi::kResultOk);
  }
  api->closeAllEditors();
  hubtest::runPosted();
  ASSERT_EQ(Api::findEditor(api->editorList(), "PatchMatrixHelper"), nullptr);
  {
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    QDataStream s(&buffer);
    memapi::pinDocumentStream(s);
    ASSERT_EQ(api->loadViaStream(s, 0), memapi::kResultOk);
  }
  hubtest::runPosted();
  EXPECT_NE(Api::findEditor(api->editorList(), "PatchMatrixHelper"), nullptr);
}

// A new session's follow-up opens the mixer window; once the module's termination has begun,
// none runs.
TEST_F(WindowCommandsTest, NoFollowUpRunsOnceTerminationHasBegun) {
  const TMemAPIBasic::TDurations saved = TMemAPIBasic::durations();
  TMemAPIBasic::TDurations quick = saved;
  quick.documentFollowUp = 0;
  TMemAPIBasic::setDurations(quick);
  for (bool terminate : {false, true}) {
    SCOPED_TRACE(terminate ? "terminating" : "running");
    api->doNewSession();
    if (terminate) api->requestTermination();
    hubtest::runPosted();
    EXPECT_EQ(Api::findEditor(api->editorList(), "MainMixerLayerWindow") != nullptr, !terminate);
    api->closeAllEditors();
    hubtest::runPosted();
  }
  TMemAPIBasic::setDurations(saved);
}

// A console file opens the mixer window once it is loaded; the console data section alone, or a
// session, does not.
TEST_F(WindowCommandsTest, AConsoleFileOpensTheMixerWindowAndTheConsoleDataAloneDoNot) {
  const TMemAPIBasic::TDurations saved = TMemAPIBasic::durations();
  TMemAPIBasic::TDurations quick = saved;
  quick.documentFollowUp = 0;
  TMemAPIBasic::setDurations(quick);
  for (int mode : {2, 0, 1}) {
    SCOPED_TRACE(mode);
    QByteArray document;
    {
      QBuffer buffer(&document);
      buffer.open(QIODevice::WriteOnly);
      QDataStream s(&buffer);
      memapi::pinDocumentStream(s);
      ASSERT_EQ(api->saveViaStream(s, mode), memapi::kResultOk);
    }
    api->closeAllEditors();
    hubtest::runPosted();
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    QDataStream s(&buffer);
    memapi::pinDocumentStream(s);
    ASSERT_EQ(api->loadViaStream(s, mode), memapi::kResultOk);
    hubtest::runPosted();
    EXPECT_EQ(Api::findEditor(api->editorList(), "MainMixerLayerWindow") != nullptr, mode == 1);
  }
  TMemAPIBasic::setDurations(saved);
}

// A recorded mixer window without a layer reopens as the main window, one with layer 0 as a
// view of that layer.
TEST_F(WindowCommandsTest, ARecordedMixerWithoutALayerReopensAsTheMainWindow) {
  QByteArray records;
  {
    QDataStream s(&records, QIODevice::WriteOnly);
    memapi::pinDocumentStream(s);
    s << QVariant(QStringLiteral("23")) << QVariant(QRect(10, 10, 400, 300)) << QVariant()
      << QVariant();
    s << QVariant(QStringLiteral("23")) << QVariant(QRect(20, 20, 400, 300)) << QVariant()
      << QVariant(0);
    s << QVariant() << QVariant() << QVariant() << QVariant();
  }
  QDataStream in(records);
  memapi::pinDocumentStream(in);
  ASSERT_EQ(api->uiState().loadViaStream(in), 0);
  ASSERT_TRUE(api->reopenSavedEditorWindows());
  hubtest::runPosted();
  EXPECT_NE(Api::findEditor(api->m_editorList, "MainMixerLayerWindow"), nullptr);
  ASSERT_EQ(api->m_lockedList.size(), 1);
  EXPECT_EQ(api->m_lockedList.first()->property("layerId").toInt(), 0);
}

// A window's frame holds the window at its own size; an effect editor without a unit opens on
// the selected one.
TEST_F(WindowCommandsTest, AFrameHoldsItsWindowAtItsOwnSizeAndAnEditorTakesTheSelectedUnit) {
  QWidget* meter = api->editor_meterWindow_helper(-1);
  ASSERT_NE(meter, nullptr);
  hubtest::runPosted();
  EXPECT_EQ(meter->size(), QSize(900, 420));

  (void)api->setIndParam(mem::kBackupKeySelect, mem::kKeySelectEffUnit, 0, 2,
                         api->dirtyAllFlags(), kPostNone);
  QWidget* tape = api->editor_raskel_helper(-1, -1);
  ASSERT_NE(tape, nullptr);
  EXPECT_EQ(tape->property("effectUnitId").toInt(), 2);
}

// A mixer window by identifier: without a layer the main window, with layer 0 a view of it.
TEST_F(WindowCommandsTest, AMixerByIdentifierIsTheMainWindowOrAViewOfItsLayer) {
  QWidget* main = api->open_any_editor(Api::kEditorMixer, nullptr, -1);
  QWidget* view = api->open_any_editor(Api::kEditorMixer, nullptr, 0);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(view, nullptr);
  EXPECT_NE(main, view);
  EXPECT_TRUE(api->m_editorList.contains(main));
  EXPECT_TRUE(api->m_lockedList.contains(view));

  QWidget* channel = api->open_any_editor(Api::kEditorSelectedChannel, nullptr, -1);
  QWidget* first = api->open_any_editor(Api::kEditorSelectedChannel, nullptr, 0);
  ASSERT_NE(channel, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(channel, first) << "channel 0 by identifier is a view of it";
  EXPECT_TRUE(api->m_editorList.contains(channel));
  EXPECT_TRUE(api->m_lockedList.contains(first));
}

// The window command: not open → created; open, not active → raised; active → closed (the
// same object hidden and still listed); -1 opens or raises and never closes.
TEST_F(WindowCommandsTest, TheToggleRule) {
  QWidget* mixer = api->editor_mixer_helper(1, nullptr);
  ASSERT_NE(mixer, nullptr) << "not open: created";
  EXPECT_TRUE(shown(mixer));
  EXPECT_EQ(activeWindow(), mixer);
  EXPECT_EQ(mixer->objectName(), QStringLiteral("Sorvik;23"));

  EXPECT_EQ(api->editor_mixer_helper(1, nullptr), nullptr) << "active: closed";
  EXPECT_FALSE(shown(mixer));
  EXPECT_TRUE(api->m_editorList.contains(mixer)) << "a main window hides, it is not deleted";

  EXPECT_EQ(api->editor_mixer_helper(2, nullptr), mixer) << "hidden: shown again, same object";
  EXPECT_TRUE(shown(mixer));

  QWidget* meter = api->editor_meterWindow_helper(-1);
  ASSERT_NE(meter, nullptr);
  EXPECT_EQ(activeWindow(), meter);
  EXPECT_EQ(api->editor_mixer_helper(1, nullptr), mixer) << "open, not active: raised";
  EXPECT_EQ(activeWindow(), mixer);

  for (int i = 0; i < 3; ++i) EXPECT_EQ(api->editor_mixer_helper(-1, nullptr), mixer);
  EXPECT_TRUE(shown(mixer)) << "-1 never closes";
  EXPECT_EQ(api->m_editorList.count(mixer), 1);

  // A menu open over the window goes before the window closes.
  QMenu menu;
  menu.addAction(QStringLiteral("item"));
  menu.popup(QPoint(10, 10));
  hubtest::runPosted();
  ASSERT_EQ(QApplication::activePopupWidget(), &menu);
  EXPECT_EQ(api->editor_mixer_helper(1, nullptr), nullptr);
  EXPECT_FALSE(shown(mixer));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The master panel docks beside the workspace and closes whenever it is open.
TEST_F(WindowCommandsTest, TheMasterPanelClosesWheneverOpen) {
  QWidget* master = api->editor_stereo_helper(1);
  ASSERT_NE(master, nullptr);
  auto* dock = qobject_cast<QDockWidget*>(master->parentWidget());
  ASSERT_NE(dock, nullptr) << "the master panel is a dock window of the host page";
  EXPECT_TRUE(dock->isVisible());

  ASSERT_NE(api->editor_meterWindow_helper(-1), nullptr);  // something else is active
  EXPECT_EQ(api->editor_stereo_helper(1), nullptr);
  EXPECT_FALSE(dock->isVisible()) << "closed though not active";
  EXPECT_EQ(api->editor_stereo_helper(1), master) << "a hidden panel is shown again";
  EXPECT_TRUE(dock->isVisible());
  EXPECT_EQ(api->editor_stereo_helper(-1), master) << "-1 never closes";
  EXPECT_TRUE(dock->isVisible());
}

TEST_F(WindowCommandsTest, TheEditorOfAnEffectType) {
  struct Case {
    int type;
    Api::EEditorIdentifier editor, onlySpecial;
  };
  const Case cases[] = {
      {52, Api::kEditorSSComp, Api::kEditorSSComp},
      {53, Api::kEditorSSCompSingle, Api::kEditorSSCompSingle},
      {54, Api::kEditorGrenl160, Api::kEditorGrenl160},
      {55, Api::kEditorGrenl160s, Api::kEditorGrenl160s},
      {56, Api::kEditorVeq, Api::kEditorVeq},
      {57, Api::kEditorRaskel, Api::kEditorRaskel},
      {58, Api::kEditorReverbHall, Api::kEditorReverbHall},
      {59, Api::kEditorReverbRoom, Api::kEditorReverbRoom},
      {60, Api::kEditorReverbPlate, Api::kEditorReverbPlate},
      {61, Api::kEditorGeneric, Api::kEditorSetupDialogs},
      {62, Api::kEditorRoomER, Api::kEditorRoomER},
      {63, Api::kEditorAutoDoppler, Api::kEditorAutoDoppler},
      {64, Api::kEditorFieldRotation, Api::kEditorFieldRotation},
      {65, Api::kEditorPelmar, Api::kEditorPelmar},
      {66, Api::kEditorVintagePhaser, Api::kEditorVintagePhaser},
      {67, Api::kEditorDualPhaser, Api::kEditorDualPhaser},
      {0, Api::kEditorGeneric, Api::kEditorSetupDialogs},
      {51, Api::kEditorGeneric, Api::kEditorSetupDialogs},
      {68, Api::kEditorGeneric, Api::kEditorSetupDialogs},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Api::effectEditorForType(c.type, false), c.editor) << "type " << c.type;
    EXPECT_EQ(Api::effectEditorForType(c.type, true), c.onlySpecial) << "type " << c.type;
  }
}

// The effect type loaded in a unit picks the editor, bound to the unit.
TEST_F(WindowCommandsTest, AUnitOpensTheEditorOfItsEffect) {
  mem::CElement* effect = api->mixerMemory()->GetElement(mem::kEffect);
  const auto load = [&](int unit, int type) {
    ASSERT_EQ(effect->SetIndParamCoreComp(uint32_t(unit), mem::kEffectType, type, false), 0);
    ASSERT_EQ(api->getIndParam(mem::kEffect, mem::kEffectType, unit, 0) & 0xFF, type);
  };
  load(1, 61);
  api->activateEffectUnitEditor(true, 1);
  EXPECT_TRUE(api->m_lockedList.isEmpty()) << "only special editors: a generic effect opens none";
  api->activateEffectUnitEditor(false, 1);
  ASSERT_EQ(api->m_lockedList.size(), 1);
  QWidget* generic = api->m_lockedList.first();
  EXPECT_TRUE(memapi::isEditorOfClass(generic, "genericEditor"));
  EXPECT_EQ(generic->property("effectUnitId").toInt(), 1);
  EXPECT_TRUE(generic->windowTitle().endsWith(QStringLiteral(" [Locked]")));
  EXPECT_FALSE(generic->windowTitle().contains(QStringLiteral("[Unit")));

  load(3, 58);
  api->editor_open_unit6();  // units 5 to 8 are the fourth unit
  ASSERT_EQ(api->m_lockedList.size(), 2);
  QWidget* hall = api->m_lockedList.last();
  EXPECT_TRUE(memapi::isEditorOfClass(hall, "ReverbHallHelper"));
  EXPECT_EQ(hall->property("effectUnitId").toInt(), 3);
  EXPECT_EQ(hall->property("effectChanges").toInt(), 1) << "told to read its effect";

  // From a worker thread the request is carried to the GUI thread.
  std::thread([&] { api->activateEffectUnitEditor(false, 3); }).join();
  hubtest::runPosted();
  EXPECT_EQ(api->m_lockedList.size(), 2) << "the open editor of unit 4 is raised";
  EXPECT_EQ(hall->property("effectChanges").toInt(), 2);

  // The menu's commands of the first three units open the editor of their own unit.
  api->closeAllEditors();
  hubtest::runPosted();
  ASSERT_TRUE(api->m_lockedList.isEmpty());
  load(0, 58);
  load(2, 58);
  api->editor_open_unit1();
  api->editor_open_unit2();
  api->editor_open_unit3();
  std::vector<int> units;
  for (QWidget* w : api->m_lockedList) units.push_back(w->property("effectUnitId").toInt());
  std::sort(units.begin(), units.end());
  EXPECT_EQ(units, (std::vector<int>{0, 1, 2}));

  // The commands of units 4 to 8 all open the fourth unit's editor.
  for (void (Api::*command)() : {&Api::editor_open_unit4, &Api::editor_open_unit5,
                                 &Api::editor_open_unit7, &Api::editor_open_unit8}) {
    api->closeAllEditors();
    hubtest::runPosted();
    (api.get()->*command)();
    ASSERT_EQ(api->m_lockedList.size(), 1);
    EXPECT_EQ(api->m_lockedList.first()->property("effectUnitId").toInt(), 3);
  }
}

// An effect editor is bound to its unit: the same unit raises it, another opens a second one,
// captioned for its unit; a command never closes an effect editor.
TEST_F(WindowCommandsTest, EffectEditorsPerUnit) {
  QWidget* unit3 = api->editor_raskel_helper(-1, 2);
  ASSERT_NE(unit3, nullptr);
  EXPECT_EQ(unit3->windowTitle(), QStringLiteral("Tape Deck [Unit 3] [Locked]"));
  EXPECT_EQ(api->editor_raskel_helper(-1, 2), unit3);
  EXPECT_EQ(api->editor_raskel_helper(1, 2), unit3) << "a toggle raises it, never closes it";
  EXPECT_TRUE(shown(unit3));
  QWidget* unit4 = api->editor_raskel_helper(-1, 3);
  ASSERT_NE(unit4, nullptr);
  EXPECT_NE(unit4, unit3);
  EXPECT_EQ(unit4->windowTitle(), QStringLiteral("Tape Deck [Unit 4] [Locked]"));
  EXPECT_EQ(api->m_lockedList, (QWidgetList{unit3, unit4}));
  EXPECT_TRUE(api->m_editorList.isEmpty());
  EXPECT_EQ(api->editor_raskel_helper(-1, 9), unit4) << "units clamp to the fourth";
}

TEST_F(WindowCommandsTest, AdditionalViewsAreNewWindowsEachTime) {
  int layer = 1;
  QWidget* a = api->editor_mixer_additionalView_helper(-1, &layer);
  QWidget* b = api->editor_mixer_additionalView_helper(-1, &layer);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->property("layerId").toInt(), 1);
  EXPECT_TRUE(a->windowTitle().endsWith(QStringLiteral(" [Locked]")));
  int beyond = 4;
  EXPECT_EQ(api->editor_mixer_additionalView_helper(-1, &beyond), nullptr);
  api->setCurrentChannel(12);
  int channel = 57;
  EXPECT_NE(api->editor_selectedChannel_additionalView_helper(-1, &channel), nullptr);
  EXPECT_EQ(api->currentChannel(), 12) << "a view of a channel leaves the selection";
  for (int outside : {58, -1}) {
    channel = outside;
    EXPECT_EQ(api->editor_selectedChannel_additionalView_helper(-1, &channel), nullptr) << outside;
  }
  EXPECT_EQ(api->m_lockedList.size(), 3);
  EXPECT_TRUE(api->m_editorList.isEmpty()) << "no channel window opened instead";

  // A view is deleted with its frame when it is closed, and leaves its list.
  QPointer<QWidget> gone = a;
  QPointer<QWidget> frame = a->parentWidget();
  frame->close();
  hubtest::runPosted();
  EXPECT_TRUE(gone.isNull());
  EXPECT_TRUE(frame.isNull());
  EXPECT_EQ(api->m_lockedList.size(), 2);
  EXPECT_EQ(area->subWindowList().size(), 2);
}

// The effect editor asked for a unit is a view bound to it (the first unit too, the fourth past
// it); without a unit the main editor on the selected one.
TEST_F(WindowCommandsTest, TheGenericEditorOfAUnit) {
  struct Case {
    int unit;
    int bound;
  };
  for (const Case c : {Case{0, 0}, Case{2, 2}, Case{9, 3}}) {
    QWidget* view = api->editor_generic_helper(-1, c.unit);
    ASSERT_NE(view, nullptr) << c.unit;
    EXPECT_TRUE(api->m_lockedList.contains(view)) << c.unit;
    EXPECT_EQ(view->property("effectUnitId").toInt(), c.bound) << c.unit;
  }
  EXPECT_TRUE(api->m_editorList.isEmpty());
  QWidget* main = api->editor_generic_helper(-1, -1);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(api->m_editorList.contains(main));
  EXPECT_EQ(api->m_lockedList.size(), 3);
}

TEST_F(WindowCommandsTest, TheSelectedChannelWindowSelectsItsChannel) {
  QWidget* window = api->editor_selectedChannel_helper2(12);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->objectName(), QStringLiteral("Sorvik;24"));
  EXPECT_EQ(api->currentChannel(), 12);
  EXPECT_EQ(api->editor_selectedChannel_helper2(3), window);
  EXPECT_EQ(api->currentChannel(), 3);
}

// Refusals: blocked commands, a worker thread, no workspace: null, and nothing changes.
TEST_F(WindowCommandsTest, RefusedCommandsChangeNothing) {
  {
    TMemAPIBasic::TModalDialog blocked(*api);
    EXPECT_EQ(api->editor_mixer_helper(-1, nullptr), nullptr);
    EXPECT_EQ(api->editor_raskel_helper(-1, 0), nullptr);
  }
  QWidget* fromWorker = reinterpret_cast<QWidget*>(1);
  std::thread([&] { fromWorker = api->editor_patch_helper(-1); }).join();
  EXPECT_EQ(fromWorker, nullptr);
  EXPECT_TRUE(api->m_editorList.isEmpty());
  EXPECT_TRUE(api->m_lockedList.isEmpty());
  EXPECT_TRUE(area->subWindowList().isEmpty());

  api->assignContext(nullptr);
  EXPECT_EQ(api->editor_mixer_helper(-1, nullptr), nullptr);
  for (Api::EEditorIdentifier none : {Api::EEditorIdentifier(21), Api::EEditorIdentifier(27),
                                      Api::EEditorIdentifier(28), Api::EEditorIdentifier(36)}) {
    api->assignContext(area);
    EXPECT_EQ(api->open_any_editor(none, nullptr, -1), nullptr) << int(none);
  }
  EXPECT_EQ(api->editor_timecode_helper(-1), nullptr);
  EXPECT_EQ(api->editor_geq_helper(-1), nullptr);
  EXPECT_TRUE(api->m_editorList.isEmpty());
}

// The libraries share one window; each opener switches it to its category's tab.
TEST_F(WindowCommandsTest, TheLibraryTabs) {
  QWidget* library = api->editor_EqLibrary_helper(-1);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->property("currentTab").toInt(), 4);
  EXPECT_EQ(api->editor_SceneLibrary_helper(-1), library);
  EXPECT_EQ(library->property("currentTab").toInt(), 0);
  EXPECT_EQ(api->editor_AutomixLibrary_helper(-1), library);
  EXPECT_EQ(library->property("currentTab").toInt(), 0) << "the automix library keeps the tab";
  EXPECT_EQ(api->editor_EffectLibrary_helper(-1), library);
  EXPECT_EQ(library->property("currentTab").toInt(), 7);
  EXPECT_EQ(api->m_editorList.size(), 1);
  EXPECT_TRUE(api->checkForPageDeactivate());
}

// A recorded geometry places the window's frame; some windows keep their size, the master panel
// stays where the dock puts it.
TEST_F(WindowCommandsTest, OpeningByIdentifierWithAGeometry) {
  const QRect geometry(40, 30, 500, 350);
  QWidget* mixer = api->open_any_editor(Api::kEditorMixer, &geometry, -1);
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(mixer->parentWidget()->geometry(), geometry);

  QWidget* veq = api->open_any_editor(Api::kEditorVeq, &geometry, 7);
  ASSERT_NE(veq, nullptr);
  EXPECT_EQ(veq->property("effectUnitId").toInt(), 3) << "an effect unit is at most 3";
  const QSize own = veq->parentWidget()->size();
  EXPECT_EQ(veq->parentWidget()->pos(), geometry.topLeft());
  EXPECT_NE(own, geometry.size()) << "the vintage EQ keeps its size";

  QWidget* channel = api->open_any_editor(Api::kEditorSelectedChannel, &geometry, -1);
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->parentWidget()->pos(), geometry.topLeft());
  EXPECT_NE(channel->parentWidget()->size(), geometry.size())
      << "the selected channel window keeps its size";

  QWidget* master = api->open_any_editor(Api::kEditorStereoTool, &geometry, -1);
  ASSERT_NE(master, nullptr);
  EXPECT_NE(master->parentWidget()->geometry(), geometry);

  QWidget* view = api->open_any_editor(Api::kEditorMixer, &geometry, 2);
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view, mixer) << "a value opens an additional view";
  EXPECT_EQ(view->property("layerId").toInt(), 2);
}

// Every class's identifier opens a window of that class; a dialog class, which no command
// opens, is made alone, marked with its class and not listed.
TEST_F(WindowCommandsTest, EachClassOpensByItsIdentifier) {
  for (const memapi::EditorClass& c : memapi::editorClasses()) {
    if (c.kind == memapi::EditorKind::kDialog) {
      std::unique_ptr<QWidget> dialog(memapi::makeEditorWindow(c.name));
      ASSERT_NE(dialog, nullptr) << c.name;
      EXPECT_TRUE(memapi::isEditorOfClass(dialog.get(), c.name)) << c.name;
      EXPECT_FALSE(api->m_editorList.contains(dialog.get())) << c.name;
      continue;
    }
    QWidget* w = api->open_any_editor(Api::EEditorIdentifier(c.identifier), nullptr, -1);
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_TRUE(memapi::isEditorOfClass(w, c.name)) << c.name << " opened by " << c.identifier;
  }
  EXPECT_EQ(memapi::makeEditorWindow("NoSuchWindow"), nullptr);
  EXPECT_FALSE(memapi::registerEditorWindow(
      "NoSuchWindow", [](QWidget* parent, Qt::WindowFlags f) { return new QWidget(parent, f); }));
  EXPECT_FALSE(memapi::hasRegisteredEditorWindow("NoSuchWindow")) << "a class the table lacks";
}

// A window with private data, standing in for the meter window: its page.
int meterPage(const QWidget& w) {
  return w.property("page").toInt();
}
void setMeterPage(QWidget& w, int page) {
  w.setProperty("page", page);
}
using MeterWithPage = TPrivateIntHelper<QWidget, meterPage, setMeterPage>;

TEST_F(WindowCommandsTest, TheRecordedWindowsReopenInTheirOrder) {
  memapi::registerEditorWindow("MeterWindowHelper", [](QWidget* parent, Qt::WindowFlags flags) {
    auto* w = new MeterWithPage(parent, flags);
    w->resize(300, 200);
    return w;
  });
  QWidget* meter = api->editor_meterWindow_helper(-1);
  ASSERT_NE(meter, nullptr);
  meter->setProperty("page", 2);
  ASSERT_NE(api->editor_reverb_room_helper(-1, 1), nullptr);
  ASSERT_NE(api->editor_patch_helper(-1), nullptr);
  api->updateUIState();
  api->closeAllEditors();
  hubtest::runPosted();
  ASSERT_TRUE(api->m_editorList.isEmpty());
  ASSERT_TRUE(api->m_lockedList.isEmpty());

  ASSERT_TRUE(api->reopenSavedEditorWindows());
  hubtest::runPosted();
  memapi::registerEditorWindow("MeterWindowHelper", {});
  QStringList names;
  for (QMdiSubWindow* frame : area->subWindowList(QMdiArea::StackingOrder))
    names << frame->widget()->objectName();
  EXPECT_EQ(names, (QStringList{"Sorvik;29", "Sorvik;19", "Sorvik;25"}));
  QWidget* reopened = TMemAPIBasic::findEditor(api->m_editorList, "MeterWindowHelper");
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->property("page").toInt(), 2) << "its private data came back";
  ASSERT_EQ(api->m_lockedList.size(), 1);
  EXPECT_EQ(api->m_lockedList.first()->property("effectUnitId").toInt(), 1);
}

// Every opening with an address uses the one notifier of that address: a console command after
// many openings toggles the window once.
TEST_F(WindowCommandsTest, OneConsoleCommandTogglesOnce) {
  const QString address = QStringLiteral("00kWexlWindow/kWexlWinLayer");
  QWidget* mixer = nullptr;
  for (int i = 0; i < 5; ++i) mixer = api->editor_mixer_helper(-1, nullptr);
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(windowtest::wexlNotifiers(*api, address), 1);
  ASSERT_EQ(activeWindow(), mixer);

  api->notifyTaskObject(-1, true);  // the change dispatch that tells the notifiers
  QVariant on(true);
  (void)api->preferences().setProperty(TSystemPreferences::kWindowControlFromConsole, on);
  const int32_t values[] = {1};
  const auto message = memapi::buildParamChange(
      0, {memapi::kGroupData, 5, 0, uint8_t(mem::kWexlWinLayer), 0}, values);
  ASSERT_TRUE(TMemAPIBasic::findEditor(api->m_editorList, "MainMixerLayerWindow"));
  api->read(int(message.size()), message.data());
  EXPECT_EQ(api->getIndParam(mem::kWexlWindow, mem::kWexlWinLayer, 0, 0), 1);
  ASSERT_TRUE(hubtest::runUntil([&] { return !shown(mixer); }));
  hubtest::runPosted();
  EXPECT_FALSE(shown(mixer)) << "closed once, not closed and opened again";
}

TEST_F(WindowCommandsTest, ClosingWithoutTheLibrary) {
  QPointer<QWidget> library = api->editor_SceneLibrary_helper(-1);
  QPointer<QWidget> mixer = api->editor_mixer_helper(-1, nullptr);
  QPointer<QWidget> view = api->editor_selectedChannel_additionalView_helper(-1, nullptr);
  QPointer<QWidget> master = api->editor_stereo_helper(-1);
  ASSERT_TRUE(library && mixer && view && master);
  api->window_closeWithoutLib();
  EXPECT_EQ(api->m_editorList, (QWidgetList{library.data()}));
  EXPECT_TRUE(api->m_lockedList.isEmpty());
  hubtest::runPosted();
  EXPECT_TRUE(library);
  EXPECT_TRUE(shown(library));
  EXPECT_FALSE(mixer);
  EXPECT_FALSE(view);
  EXPECT_FALSE(master);
  EXPECT_TRUE(page->findChildren<QDockWidget*>().isEmpty()) << "the master panel's dock went";

  api->window_closeAll(0);
  hubtest::runPosted();
  EXPECT_FALSE(library);
  EXPECT_TRUE(api->m_editorList.isEmpty());
}

TEST_F(WindowCommandsTest, CloseTileAndCascade) {
  QWidget* a = api->editor_patch_helper(-1);
  QWidget* b = api->editor_surround_helper(-1);
  ASSERT_TRUE(a && b);
  api->doTile();
  EXPECT_FALSE(a->parentWidget()->geometry().intersects(b->parentWidget()->geometry()));
  api->doCascade();
  EXPECT_NE(a->parentWidget()->pos(), b->parentWidget()->pos());
  EXPECT_EQ(activeWindow(), b);
  api->doCloseWindow();
  EXPECT_FALSE(shown(b));
  EXPECT_TRUE(shown(a));
  EXPECT_EQ(api->patchEditor(), a);
}

// The channel assignment binds every control of a window to the channel and shows its value;
// the update counters come back to what they were.
TEST_F(WindowCommandsTest, AssignServerChannelBindsEveryControl) {
  for (int ch : {3, 5}) {
    ASSERT_EQ(api->setIndParam(mem::kInputFader, mem::kFader, ch, 100 + ch,
                               api->dirtyAllWOmdFlags(), kPostNone),
              0);
  }
  QWidget root;
  auto* top = new CSimpleNotifier(&root, "top");
  top->setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
  auto* panel = new QWidget(&root);
  auto* deep = new CSimpleNotifier(panel, "deep");
  deep->setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
  for (int ch : {3, 5}) {
    api->assignServerChannel(&root, ch);
    for (CSimpleNotifier* n : {top, deep}) {
      EXPECT_EQ(n->channel(), ch);
      EXPECT_EQ(n->getValue(), 100 + ch) << n->objectName().toStdString();
      EXPECT_EQ(n->updateCounter(), 0);
      EXPECT_FALSE(n->signalsBlocked());
    }
  }
}

// A dialog is made unshown, named with identifier 0, for its caller to run.
TEST_F(WindowCommandsTest, ADialogIsReturnedUnshown) {
  QWidget* dialog = api->handleGenericWexlActions("consoleSetup", nullptr,
                                                  Api::kEditorSetupDialogs, -1, page.get(),
                                                  nullptr, nullptr);
  ASSERT_NE(qobject_cast<QDialog*>(dialog), nullptr);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(qobject_cast<QDialog*>(dialog)->isModal());
  EXPECT_EQ(dialog->objectName(), QStringLiteral("Sorvik;0"));
  delete dialog;
  EXPECT_TRUE(api->m_editorList.isEmpty()) << "deleted by its caller, it leaves the list";
}

}  // namespace

namespace {

// A new window's own fonts of 8 and 14 points become 10 and 20; others stay.
TEST_F(WindowCommandsTest, ANewWindowsFontsAreEnlarged) {
  QLabel* small = nullptr;
  QLabel* large = nullptr;
  QLabel* plain = nullptr;
  memapi::registerEditorWindow("SurroundEditor", [&](QWidget* parent, Qt::WindowFlags flags) {
    auto* w = new QWidget(parent, flags);
    const auto label = [w](int points) {
      auto* l = new QLabel(QStringLiteral("x"), w);
      QFont f = l->font();
      f.setPointSize(points);
      l->setFont(f);
      return l;
    };
    small = label(8);
    large = label(14);
    plain = label(10);
    return w;
  });
  QWidget* window = api->editor_surround_helper(-1);
  memapi::registerEditorWindow("SurroundEditor", {});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(small->font().pointSize(), 10);
  EXPECT_EQ(large->font().pointSize(), 20);
  EXPECT_EQ(plain->font().pointSize(), 10);
  EXPECT_EQ(window->objectName(), QStringLiteral("Sorvik;26"));
}

// Refreshing every window reaches the master panel in its dock window too.
TEST_F(WindowCommandsTest, TheRefreshOfEveryWindowReachesTheMasterPanel) {
  QWidget* master = api->editor_stereo_helper(-1);
  QWidget* meter = api->editor_meterWindow_helper(-1);
  ASSERT_TRUE(master && meter);
  std::vector<QSignalSpy*> spies;
  std::vector<std::unique_ptr<QSignalSpy>> owned;
  for (QWidget* w : {master, meter}) {
    auto* n = CSimpleNotifier::Create(*api, w, QStringLiteral("FEkInputFader/kFader"), 2, nullptr);
    owned.push_back(std::make_unique<QSignalSpy>(n, &CSimpleNotifier::valueChanged));
  }
  mem::CElement* fader = api->mixerMemory()->GetElement(mem::kInputFader);
  const long now = api->getIndParam(mem::kInputFader, mem::kFader, 2, 0);
  ASSERT_EQ(fader->SetIndParamCoreComp(2, mem::kFader, int32_t(now + 7), false), 0);
  TMemAPI::ForceRecursiveUpdate(*api, nullptr);
  hubtest::runPosted();
  EXPECT_EQ(owned[0]->count(), 1) << "the master panel";
  EXPECT_EQ(owned[1]->count(), 1) << "a window of the workspace";
}

using testsupport::PaintCounter;

// A forced refresh of a window repaints it with its widgets, after they took their values.
TEST_F(WindowCommandsTest, AForcedRefreshRepaintsTheWindowsWidgets) {
  auto* window = new QWidget;
  auto* inner = new QWidget(window);
  inner->setGeometry(0, 0, 40, 40);
  QMdiSubWindow* frame = api->workspace()->addSubWindow(window);
  frame->resize(200, 200);
  frame->show();
  hubtest::runUntil([] { return false; }, 200);  // the first paints are done
  PaintCounter counter;
  inner->installEventFilter(&counter);
  TMemAPI::ForceRecursiveUpdate(*api, window);
  EXPECT_TRUE(hubtest::runUntil([&] { return counter.paints > 0; }, 2000));
}

}  // namespace

namespace {

// A library window that is asked whether its own file may be abandoned.
class TestLibrary : public memapi::TStandInWindow {
  Q_OBJECT
 public:
  TestLibrary(QWidget* parent, Qt::WindowFlags flags)
      : TStandInWindow(*memapi::editorClass("LibraryHelper"), parent, flags) {}
  Q_INVOKABLE bool checkForFileAbort(bool noCancel) {
    asked.push_back(noCancel);
    return true;
  }
  std::vector<bool> asked;
};

// The page going away offers the library window's unsaved file, without Cancel; the page goes
// whatever the answer, and without a library window too.
TEST_F(WindowCommandsTest, APageDeactivatedAsksTheLibraryWindow) {
  EXPECT_TRUE(api->checkForPageDeactivate()) << "no library window";
  memapi::registerEditorWindow("LibraryHelper", [](QWidget* parent, Qt::WindowFlags flags) {
    return new TestLibrary(parent, flags);
  });
  auto* library = dynamic_cast<TestLibrary*>(api->editor_GateLibrary_helper(-1));
  memapi::registerEditorWindow("LibraryHelper", {});
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->property("currentTab").toInt(), 2);
  EXPECT_TRUE(api->checkForPageDeactivate());
  EXPECT_EQ(library->asked, (std::vector<bool>{true}));
}

}  // namespace


namespace {

// The tape reels of an effect editor: where they read their pictures from.
class CMovieWidget : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  Q_INVOKABLE void setPathPrefix(const QString& path) { prefix = path; }
  QString prefix;
};

// An effect editor with reels that records what it is told once open.
class TestEffectEditor : public memapi::TStandInWindow {
  Q_OBJECT
 public:
  TestEffectEditor(const char* windowClass, QWidget* parent, Qt::WindowFlags flags)
      : TStandInWindow(*memapi::editorClass(windowClass), parent, flags),
        reels(new CMovieWidget(this)) {}
  Q_INVOKABLE void HallOpeningAutoZoom() { zooms << QStringLiteral("Hall"); }
  Q_INVOKABLE void RoomOpeningAutoZoom() { zooms << QStringLiteral("Room"); }
  Q_INVOKABLE void PlateOpeningAutoZoom() { zooms << QStringLiteral("Plate"); }
  CMovieWidget* reels;
  QStringList zooms;
};

// The tape editor's reels play from the module's folder; the reverb editors zoom to their own
// parameters once open; the other editors are told neither.
TEST_F(WindowCommandsTest, WhatAnEffectEditorIsToldOnceOpen) {
  const struct {
    const char* windowClass;
    Api::EEditorIdentifier id;
    const char* zooms;
    bool reels;
  } cases[] = {
      {"Raskel", Api::kEditorRaskel, "", true},
      {"VeqHelper", Api::kEditorVeq, "", false},
      {"ReverbHallHelper", Api::kEditorReverbHall, "Hall", false},
      {"ReverbRoomHelper", Api::kEditorReverbRoom, "Room", false},
      {"ReverbPlateHelper", Api::kEditorReverbPlate, "Plate", false},
      {"RoomER", Api::kEditorRoomER, "", false},
  };
  api->setModulePath(QStringLiteral("/modules/console/"));
  for (const auto& c : cases) {
    const char* windowClass = c.windowClass;
    memapi::registerEditorWindow(windowClass, [windowClass](QWidget* parent, Qt::WindowFlags f) {
      return new TestEffectEditor(windowClass, parent, f);
    });
    auto* editor = dynamic_cast<TestEffectEditor*>(api->openEffectEditor(c.id, -1, 1));
    memapi::registerEditorWindow(windowClass, {});
    ASSERT_NE(editor, nullptr) << windowClass;
    EXPECT_EQ(editor->zooms.join(','), QString::fromLatin1(c.zooms)) << windowClass;
    EXPECT_EQ(editor->reels->prefix,
              c.reels ? QStringLiteral("/modules/console/") : QString())
        << windowClass;
    EXPECT_EQ(editor->property("effectChanges").toInt(), 1) << windowClass;
  }
}

// A master panel of its own goes by its own kill when every window closes.
class TestMasterPanel : public memapi::TStandInWindow {
  Q_OBJECT
 public:
  TestMasterPanel(QWidget* parent, Qt::WindowFlags flags, int* kills)
      : TStandInWindow(*memapi::editorClass("StereoTool"), parent, flags), m_kills(kills) {}
  Q_INVOKABLE void kill() {
    ++*m_kills;
    hide();
    deleteLater();
  }

 private:
  int* m_kills;
};

TEST_F(WindowCommandsTest, ClosingAllWindowsKillsTheMasterPanel) {
  int kills = 0;
  memapi::registerEditorWindow("StereoTool", [&kills](QWidget* parent, Qt::WindowFlags f) {
    return new TestMasterPanel(parent, f, &kills);
  });
  QPointer<QWidget> master = api->editor_stereo_helper(-1);
  memapi::registerEditorWindow("StereoTool", {});
  ASSERT_NE(master, nullptr);
  ASSERT_NE(api->editor_patch_helper(-1), nullptr);
  api->window_closeAll(0);
  EXPECT_EQ(kills, 1);
  EXPECT_TRUE(api->m_editorList.isEmpty());
  hubtest::runPosted();
  EXPECT_TRUE(master.isNull());
}

// A new window's controls are bound to the window's channel: a view's to its own, a main
// window's to the first.
TEST_F(WindowCommandsTest, ANewWindowsControlsAreBoundToItsChannel) {
  CSimpleNotifier* control = nullptr;
  memapi::registerEditorWindow("SelectedChannel", [&control](QWidget* parent, Qt::WindowFlags f) {
    auto* w = new memapi::TStandInWindow(*memapi::editorClass("SelectedChannel"), parent, f);
    control = new CSimpleNotifier(w, "fader");
    control->setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
    return w;
  });
  for (int channel : {-1, 5, 31}) {
    control = nullptr;
    QWidget* window = api->open_any_editor(Api::kEditorSelectedChannel, nullptr, channel);
    ASSERT_NE(window, nullptr) << channel;
    ASSERT_NE(control, nullptr) << channel;
    EXPECT_TRUE(control->isBound()) << channel;
    EXPECT_EQ(control->channel(), std::max(channel, 0)) << channel;
  }
  memapi::registerEditorWindow("SelectedChannel", {});
}

// A view of the effect editor that answers its unit from the start is still captioned without
// one: only the editors of one effect name their unit.
TEST_F(WindowCommandsTest, AGenericEditorViewIsCaptionedWithoutItsUnit) {
  memapi::registerEditorWindow("genericEditor", [](QWidget* parent, Qt::WindowFlags f) {
    auto* w = new memapi::TStandInWindow(*memapi::editorClass("genericEditor"), parent, f);
    w->setProperty("effectUnitId", 0);
    return w;
  });
  QWidget* view = api->editor_generic_helper(-1, 2);
  QWidget* main = api->editor_generic_helper(-1, -1);
  memapi::registerEditorWindow("genericEditor", {});
  ASSERT_TRUE(view && main);
  EXPECT_EQ(view->windowTitle(), QStringLiteral("Effect Editor [Locked]"));
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Effect Editor"));
}

// A window made to be kept hidden is listed and bound but not shown.
TEST_F(WindowCommandsTest, AWindowKeptHiddenIsNotShown) {
  QWidget* patch = api->handleGenericWexlActions("PatchMatrixHelper", nullptr, Api::kEditorPatch,
                                                 -1, nullptr, nullptr, nullptr, true);
  ASSERT_NE(patch, nullptr);
  EXPECT_FALSE(shown(patch));
  EXPECT_TRUE(api->m_editorList.contains(patch));
  EXPECT_EQ(api->handleGenericWexlActions("PatchMatrixHelper", nullptr, Api::kEditorPatch, -1,
                                          nullptr, nullptr, nullptr),
            patch);
  EXPECT_TRUE(shown(patch)) << "the same window shown by a later command";
}

// A new window larger than a small workspace opens inside its view.
TEST_F(WindowCommandsTest, ANewWindowOpensInsideASmallWorkspace) {
  page->resize(700, 500);
  hubtest::runPosted();
  const QRect view = memapi::visibleWorkspace(*area);
  ASSERT_LT(view.width(), 996);
  QWidget* mixer = api->editor_mixer_helper(-1, nullptr);
  ASSERT_NE(mixer, nullptr);
  const QRect frame = mixer->parentWidget()->geometry();
  EXPECT_TRUE(view.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width()
                                    << "x" << frame.height();
}

// A window made known twice is listed once.
TEST_F(WindowCommandsTest, AWindowIsListedOnce) {
  auto window = std::make_unique<QWidget>();
  api->baptise(window.get(), area, false);
  api->baptise(window.get(), area, false);
  EXPECT_EQ(api->m_editorList.count(window.get()), 1);
  window.reset();
  EXPECT_TRUE(api->m_editorList.isEmpty()) << "it leaves the list when it goes";
}

// In a host page that is no main window the master panel is a window of the workspace; a
// recorded geometry does not move it there either.
TEST_F(WindowCommandsTest, AMasterPanelInTheWorkspaceKeepsItsPlace) {
  QWidget host;
  auto* workspace = new QMdiArea(&host);
  host.resize(1200, 900);
  workspace->resize(1200, 900);
  host.show();
  api->assignContext(workspace);
  const QRect geometry(240, 130, 300, 300);
  QWidget* master = api->open_any_editor(Api::kEditorStereoTool, &geometry, -1);
  ASSERT_NE(master, nullptr);
  auto* frame = qobject_cast<QMdiSubWindow*>(master->parentWidget());
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(frame->pos(), geometry.topLeft());
  EXPECT_NE(frame->size(), geometry.size());
  api->closeAllEditors();
  hubtest::runPosted();
  api->assignContext(area);
}

// A control that signals as it takes its channel (as a slider signals its new range).
class SignallingControl : public QObject, public TMemProxy {
  Q_OBJECT
 public:
  explicit SignallingControl(QObject* parent) : QObject(parent) {
    setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
  }
  void connectMemAPI() override { Q_EMIT changed(); }
  void process(const UINT8*, int, UInt32) override {}
 Q_SIGNALS:
  void changed();
};

// Binding a window's controls is silent: what a control signals while it takes its channel
// reaches nobody; its signals work again afterwards.
TEST_F(WindowCommandsTest, BindingIsSilent) {
  QWidget root;
  auto* control = new SignallingControl(&root);
  QSignalSpy told(control, &SignallingControl::changed);
  api->assignServerChannel(&root, 4);
  EXPECT_TRUE(control->isBound());
  EXPECT_EQ(told.count(), 0);
  Q_EMIT control->changed();
  EXPECT_EQ(told.count(), 1);
}

}  // namespace

#include "window_commands_test.moc"
