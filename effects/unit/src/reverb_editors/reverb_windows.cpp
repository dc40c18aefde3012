/*
 * Ties each reverb window class to its ReverbKind and registers, under a string name, a factory
 * for the helper derived from it.
 */
#include "reverb_windows.h"

#include <memapi/editor_windows.h>

using reverbeditor::ReverbKind;

// ReverbHallHelper inherits this constructor, so a window made by the registered factory also gets
// its kind here.
reverbEffect::reverbEffect(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : ReverbEditorWindow(ReverbKind::kHall, parent, name, flags) {}

reverbRoomEffect::reverbRoomEffect(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : ReverbEditorWindow(ReverbKind::kRoom, parent, name, flags) {}

reverbPlateEffect::reverbPlateEffect(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : ReverbEditorWindow(ReverbKind::kPlate, parent, name, flags) {}

namespace reverbeditor {

void registerReverbEditors() {
  // Makes the helper rather than plain reverbEffect, which lacks ppd_save and ppd_load; the cast
  // fixes the lambda's return type as QWidget*.
  memapi::registerEditorWindow("ReverbHallHelper", [](QWidget* parent, Qt::WindowFlags flags) {
    return static_cast<QWidget*>(new ReverbHallHelper(parent, nullptr, flags));
  });
  memapi::registerEditorWindow("ReverbRoomHelper", [](QWidget* parent, Qt::WindowFlags flags) {
    return static_cast<QWidget*>(new ReverbRoomHelper(parent, nullptr, flags));
  });
  // The nullptr fills the name parameter so that flags lands in the third.
  memapi::registerEditorWindow("ReverbPlateHelper", [](QWidget* parent, Qt::WindowFlags flags) {
    return static_cast<QWidget*>(new ReverbPlateHelper(parent, nullptr, flags));
  });
}

}  // namespace reverbeditor
