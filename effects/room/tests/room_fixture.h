// The room editor's widgets over a live memory API (the controls' fixture: its change dispatch
// runs, the image library serves the pictures), with effect unit kUnit holding the room effect.
// Widgets are bound as the window command binds them (the memory API's channel assignment).
#pragma once

#include <testsupport/control_fixture.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <utility>

namespace roomtest {

using controltest::runPosted;
using controltest::runUntil;

inline constexpr int kRoomEffectType = 0x3E;
inline constexpr int kUnit = 2;

class RoomFixture : public controltest::ControlFixture {
 protected:
  void SetUp() override {
    controltest::ControlFixture::SetUp();
    loadRoomEffect(kUnit);
  }

  // The room effect loaded into a unit, as a scene brings it (nothing sent): source and
  // listener at the centre facing the front in manual mode, a square room, the trajectory
  // moving the source through start (63, 96), key 1 (34, 46) and key 2 (92, 46).
  void loadRoomEffect(int unit) {
    sceneEffect(mem::kEffectType, kRoomEffectType, unit);
    const std::pair<int, int> values[] = {
        {16, 63}, {17, 63}, {18, 180}, {19, 0},  {20, 63},   {21, 63},   {22, 180},
        {24, 0},  {25, 30}, {28, 0},   {29, 0},  {33, 180},  {34, 0},    {35, 0},
        {37, 10}, {38, 20}, {39, 0},   {45, 8097}, {46, 4364}, {47, 11730}};
    for (auto [param, value] : values) sceneEffect(param, value, unit);
  }
  // One parameter of the unit's kEffect element: as stored, stored from another window (sent
  // to the console), stored as a scene brings it (nothing sent, nothing reported).
  long effectValue(int param, int unit = kUnit) const { return stored(mem::kEffect, param, unit); }
  void editEffect(int param, long value, int unit = kUnit) {
    editorStores(mem::kEffect, param, unit, value);
  }
  void sceneEffect(int param, int value, int unit = kUnit) {
    sceneStores(mem::kEffect, param, unit, value);
  }
  void bind(QObject* root, int unit = kUnit) { (void)api->assignServerChannel(root, unit); }
};

}  // namespace roomtest
