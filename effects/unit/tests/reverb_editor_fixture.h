// The reverb editors in a workspace over a live memory API, opened as the module opens them:
// through the memory API's window commands (the reverb editor commands), which make the window,
// bind it to its unit and initialise it. The unit holds the window's own reverb type with the
// console values of the hall's preset, its utility on. Offline over the capturing transport
// (ReverbFixture) or online with the simulated console (LiveReverbFixture).
#pragma once

#include "editor_fixture.h"
#include "live_fixture.h"
#include "reverb_windows.h"

#include <memapi/module_utilities.h>
#include <reverbgraph/reverb_graph.h>
#include <reverbgraph/reverb_knob.h>
#include <widgets/anim_menu.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include <utility>

namespace unittest {

using reverbeditor::ReverbKind;
using reverbeditor::Role;

inline constexpr int kZenthraRoom = 59;
inline constexpr int kZenthraPlate = 60;
// The console values of the hall's preset (Large_Hall): kEffectParam1 .. 10 by parameter index.
inline constexpr std::pair<int, int> kHallPreset[] = {{16, 26}, {17, 200}, {18, 7},  {19, 11},
                                                      {20, 10}, {21, 30},  {22, 51}, {23, 31},
                                                      {24, 0},  {25, 9}};

inline int effectTypeOf(ReverbKind kind) {
  return reverbeditor::formInfo(kind).effectType;
}
inline const char* nameOf(ReverbKind kind) {
  return reverbeditor::formInfo(kind).helperClass;
}

template <class Base>
class ReverbFixtureOn : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    // The panel rolls in a few milliseconds.
    CAnimMenu::setAnimationTick(1);
  }
  void TearDown() override {
    CAnimMenu::setAnimationTick(CAnimMenu::kAnimationTick);
    Base::TearDown();
  }

  // The unit loaded with a reverb type and the hall preset's console values, as a recall brings
  // them, and the change delivered.
  void loadReverb(int unit, int type) {
    this->sceneStores(mem::kEffect, mem::kEffectType, unit, type);
    this->sceneStores(mem::kEffect, mem::kEffectUtility, unit, 1);
    for (auto [param, value] : kHallPreset) this->sceneStores(mem::kEffect, param, unit, value);
    this->settle();
  }

  // The window of a kind on a unit that holds the kind's type, opened by its window command.
  ReverbEditorWindow* open(ReverbKind kind, int unit) {
    loadReverb(unit, effectTypeOf(kind));
    return openAsIs(kind, unit);
  }
  // The window command of a kind on a unit as it stands.
  ReverbEditorWindow* openAsIs(ReverbKind kind, int unit) {
    QWidget* w = nullptr;
    switch (kind) {
      case ReverbKind::kHall: w = this->api->editor_reverb_hall_helper(-1, unit); break;
      case ReverbKind::kRoom: w = this->api->editor_reverb_room_helper(-1, unit); break;
      case ReverbKind::kPlate: w = this->api->editor_reverb_plate_helper(-1, unit); break;
    }
    controltest::runPosted();
    return qobject_cast<ReverbEditorWindow*>(w);
  }
  // Runs until the panel stands still.
  static bool panelSettles(const ReverbEditorWindow& w) {
    const auto* menu = w.widgetAs<CAnimMenu>(Role::kMenuAnimation);
    return menu && controltest::runUntil([menu] { return !menu->animating(); });
  }
  int shownFrames() const {
    int n = 0;
    for (QMdiSubWindow* frame : this->area->subWindowList())
      if (frame->widget()) ++n;
    return n;
  }
};

using ReverbFixture = ReverbFixtureOn<EditorFixture>;
using LiveReverbFixture = ReverbFixtureOn<LiveFixture>;

}  // namespace unittest
