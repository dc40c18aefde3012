// Operations of the windows, menus, event filter and dialog flows that are not built yet. They
// answer their neutral result: no window opens (null), nothing closes or arranges, no menu is
// built, every event passes on, no dialog is shown.
#include <memapi/mem_api_basic.h>

// Answers 0 and binds nothing. CSimpleNotifier::Create ignores the answer, so a notifier it makes
// with a channel of 0 or more gets no server from that call; makeOwnNotifier passes -1 and calls
// assignServer itself.
int TMemAPIBasic::assignServerChannel(QObject*, int) const {
  return 0;
}

int TMemAPIBasic::assignServerChannel(EActionMode, QObject*, int) const {
  return 0;
}

void TMemAPIBasic::justBornHelper(QWidget*, bool) {}

void TMemAPIBasic::baptise(QWidget*, QWidget*, bool) {}

bool TMemAPIBasic::checkForPageDeactivate() {
  return true;
}

void TMemAPIBasic::closeAllEditors() {}

void TMemAPIBasic::window_closeAllAlsoDelete(bool, bool) {}

// Null for each identifier: the rectangle is not read and none of the openers below is called. A
// caller has to test the result before using it as a window.
QWidget* TMemAPIBasic::open_any_editor(EEditorIdentifier, const QRect*, int) {
  return nullptr;
}

void TMemAPIBasic::activateEffectUnitEditor(bool, int) {}

// Takes its answer from editor_mixer_helper, so it is null only as long as that one is; a body
// given to the helper changes this function too.
QWidget* TMemAPIBasic::editor_defaultWindow() {
  return editor_mixer_helper(-1, nullptr);
}

// Defines one whole member function that ignores its int and returns null. The name must be
// declared in TMemAPIBasic with exactly this signature, or the expansion does not compile.
#define NEUTRAL_OPENER(name)         \
  QWidget* TMemAPIBasic::name(int) { \
    return nullptr;                  \
  }
// The same for the openers declared with two ints.
#define NEUTRAL_UNIT_OPENER(name)         \
  QWidget* TMemAPIBasic::name(int, int) { \
    return nullptr;                       \
  }

// These three are written out because their second parameter is an int pointer, which neither
// macro covers. Nothing is stored through the pointer: the caller's int keeps its value.
QWidget* TMemAPIBasic::editor_mixer_helper(int, int*) {
  return nullptr;
}
QWidget* TMemAPIBasic::editor_mixer_additionalView_helper(int, int*) {
  return nullptr;
}
QWidget* TMemAPIBasic::editor_selectedChannel_additionalView_helper(int, int*) {
  return nullptr;
}
// Each line expands to a complete definition and therefore takes no semicolon. An opener that gets
// a real body elsewhere must lose its line here, or it is defined twice.
NEUTRAL_OPENER(editor_selectedChannel_helper)
NEUTRAL_OPENER(editor_selectedChannel_helper2)
NEUTRAL_OPENER(editor_stereo_helper)
NEUTRAL_OPENER(editor_surround_helper)
NEUTRAL_OPENER(editor_patch_helper)
NEUTRAL_OPENER(editor_meterWindow_helper)
NEUTRAL_OPENER(editor_timecode_helper)
NEUTRAL_OPENER(editor_geq_helper)
NEUTRAL_OPENER(editor_history_helper)
NEUTRAL_OPENER(editor_SceneLibrary_helper)
NEUTRAL_OPENER(editor_ChannelLibrary_helper)
NEUTRAL_OPENER(editor_GateLibrary_helper)
NEUTRAL_OPENER(editor_CompLibrary_helper)
NEUTRAL_OPENER(editor_EqLibrary_helper)
NEUTRAL_OPENER(editor_InPatchLibrary_helper)
NEUTRAL_OPENER(editor_OutPatchLibrary_helper)
NEUTRAL_OPENER(editor_EffectLibrary_helper)
NEUTRAL_OPENER(editor_GEQLibrary_helper)
NEUTRAL_OPENER(editor_AutomixLibrary_helper)
NEUTRAL_UNIT_OPENER(editor_generic_helper)
NEUTRAL_UNIT_OPENER(editor_raskel_helper)
NEUTRAL_UNIT_OPENER(editor_veq_helper)
NEUTRAL_UNIT_OPENER(editor_grenl160_helper)
NEUTRAL_UNIT_OPENER(editor_grenl160s_helper)
NEUTRAL_UNIT_OPENER(editor_sscomp_helper)
NEUTRAL_UNIT_OPENER(editor_sscomps_helper)
NEUTRAL_UNIT_OPENER(editor_reverb_hall_helper)
NEUTRAL_UNIT_OPENER(editor_reverb_room_helper)
NEUTRAL_UNIT_OPENER(editor_reverb_plate_helper)
NEUTRAL_UNIT_OPENER(editor_roomer_helper)
NEUTRAL_UNIT_OPENER(editor_auto_doppler_helper)
NEUTRAL_UNIT_OPENER(editor_field_rotation_helper)
NEUTRAL_UNIT_OPENER(editor_pelmar_helper)
NEUTRAL_UNIT_OPENER(editor_vintage_phaser_helper)
NEUTRAL_UNIT_OPENER(editor_dual_phaser_helper)

#undef NEUTRAL_OPENER
#undef NEUTRAL_UNIT_OPENER

void TMemAPIBasic::updatePatchEditor() {}

void TMemAPIBasic::insertMenuBarElements(QWidget*) {}

bool TMemAPIBasic::doEventFilter(QObject*, QEvent*, unsigned long) {
  return false;
}

// The QObject base answers false, which lets the event go on to the watched object; true would
// stop it there. doEventFilter is not consulted on this path.
bool TMemAPIBasic::eventFilter(QObject* watched, QEvent* event) {
  return QObject::eventFilter(watched, event);
}

void TMemAPIBasic::toggleAutomixOnOffState() {}

void TMemAPIBasic::editor_open_unit1() {}
void TMemAPIBasic::editor_open_unit2() {}
void TMemAPIBasic::editor_open_unit3() {}
void TMemAPIBasic::editor_open_unit4() {}
void TMemAPIBasic::editor_open_unit5() {}
void TMemAPIBasic::editor_open_unit6() {}
void TMemAPIBasic::editor_open_unit7() {}
void TMemAPIBasic::editor_open_unit8() {}

void TMemAPIBasic::doAbout() {}

void TMemAPIBasic::doHelp() {}

void TMemAPIBasic::doTile() {}

void TMemAPIBasic::doCascade() {}

void TMemAPIBasic::window_close(int) {}

void TMemAPIBasic::window_closeAll(int) {}

void TMemAPIBasic::window_closeWithoutLib() {}

void TMemAPIBasic::doPairingDialog(int, QWidget*) {}

void TMemAPIBasic::syncMenuActivated() {}

void TMemAPIBasic::effectMenuActivated() {}

void TMemAPIBasic::askUser2systemSetup() {}

void TMemAPIBasic::askUser2consoleSetup() {}

// The menu comes by reference and stays as the caller filled it.
void TMemAPIBasic::populateViewMenu(ChannelGroup*, QMenu&) {}

void TMemAPIBasic::viewMenuActivated() {}

void TMemAPIBasic::changeLayer(int) {}

// No signal is emitted, so calling this tells no listener.
void TMemAPIBasic::emitChannelChanged() {}
