// The field rotation's editor over a live memory API in a workspace, online with the simulated
// console (the phaser editors' fixture). The unit's effect type and parameters are put in place
// on both sides as a scene brings them, so that editor and console start from the same values;
// the editor is then opened by its window command.
#pragma once

#include "phaser_fixture.h"

#include "field_rotation.h"

#include <utility>

namespace phasertest {

inline constexpr int kFieldRotationType = 0x40;

class FrotFixture : public PhaserFixture {
 protected:
  // Standing still: radius 30 (stored 29), ratio 1.00, the centre, degree 0 by steps of 1, both
  // keys apart from the current values, 5.1 surround.
  void loadFieldRotation(int unit) {
    static const std::pair<int, int> kValues[] = {
        {1, 0},   {2, 0},   {3, 0},  {5, 29},  {6, 9},  {7, 63},  {8, 63},  {9, 0},   {10, 64},
        {11, 2},  {12, 19}, {13, 49}, {14, 64}, {15, 2}, {16, 4},  {17, 14}, {18, 64}, {19, 2},
        {20, 30}, {21, 90}, {22, 64}, {23, 2}, {24, 100}, {25, 40}, {26, 0}, {27, 50}, {28, 50},
        {29, 0},  {30, 0}};
    bothStore(mem::kEffect, mem::kEffectType, unit, kFieldRotationType);
    bothStore(mem::kEffect, mem::kEffectUtility, unit, 1);
    for (auto [n, value] : kValues) bothStore(mem::kEffect, effectParam(n), unit, value);
    setSurroundMode(2);
  }
  // The scene's surround mode on both sides, as a scene recall brings it.
  void setSurroundMode(int mode) {
    bothStore(mem::kSceneSurroundMode, mem::kSurroundMode, 0, mode);
  }
  void bothStore(int global, int param, int channel, int value) {
    sceneStores(global, param, channel, value);
    link->withConsole([&](console::CConsoleSim& c) {
      ASSERT_EQ(c.memory().GetElement(uint32_t(global))->SetIndParamCoreComp(
                    uint32_t(channel), uint32_t(param), value, false),
                0);
    });
  }
  FieldRotation* openFieldRotation(int unit) {
    QPointer<QWidget> w = api->editor_field_rotation_helper(-1, unit);
    pump();
    return qobject_cast<FieldRotation*>(w.data());
  }
  FieldRotation* openOnUnit(int unit) {
    loadFieldRotation(unit);
    return openFieldRotation(unit);
  }
  long param(int n, int unit) const { return stored(mem::kEffect, effectParam(n), unit); }
};

}  // namespace phasertest
