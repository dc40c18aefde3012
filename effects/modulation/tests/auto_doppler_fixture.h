// The auto doppler editor over a live memory API in a workspace, online with the simulated
// console: the editor is opened by the memory API's window command, on a unit the console has
// switched to the auto doppler.
#pragma once

#include "phaser_fixture.h"

#include "auto_doppler.h"

#include <effectcontrols/edit_digit.h>
#include <effectcontrols/on_off_button_images.h>

#include <array>

namespace dopplereditortest {

inline constexpr int kAutoDopplerType = 0x3F;
inline constexpr long kSecond = 600;  // ticks
using phasertest::effectParam;

class AutoDopplerFixture : public phasertest::PhaserFixture {
 protected:
  // The unit holds the auto doppler on both sides, as a scene brings it; the editor opens on it.
  AutoDoppler* openOn(int unit) {
    link->withConsole([&](console::CConsoleSim& c) {
      EXPECT_EQ(c.memory().GetElement(mem::kEffect)->SetIndParamCoreComp(
                    uint32_t(unit), mem::kEffectType, kAutoDopplerType, false),
                0);
    });
    sceneStores(mem::kEffect, mem::kEffectType, unit, kAutoDopplerType);
    EXPECT_EQ(stored(mem::kEffect, mem::kEffectType, unit), kAutoDopplerType);
    QPointer<QWidget> w = api->editor_auto_doppler_helper(-1, unit);
    EXPECT_NE(w.data(), nullptr) << "no window made";
    pump();
    return qobject_cast<AutoDoppler*>(w.data());
  }
  // The console's own times (start with its flag), each half as the console sends it.
  void consoleTimes(int unit, long start, long transit, long end) {
    const long values[] = {start, transit, end};
    for (int i = 0; i < 3; ++i) {
      consoleSets(mem::kEffect, effectParam(17 + 2 * i), unit, (values[i] >> 14) & 0x3FFF);
      consoleSets(mem::kEffect, effectParam(18 + 2 * i), unit, values[i] & 0x3FFF);
    }
  }
  long storedTime(int unit, int highParam) const {
    return (stored(mem::kEffect, effectParam(highParam), unit) << 14) |
           stored(mem::kEffect, effectParam(highParam + 1), unit);
  }
  long consoleTime(int unit, int highParam) {
    return (long(consoleValue(mem::kEffect, effectParam(highParam), unit)) << 14) |
           consoleValue(mem::kEffect, effectParam(highParam + 1), unit);
  }
  // The four fields of a row ("Start", "Transit", "End"), hours first.
  static std::array<int, 4> row(const AutoDoppler& w, const char* name) {
    std::array<int, 4> v{};
    const char* parts[] = {"H", "M", "S", "F"};
    for (int i = 0; i < 4; ++i) {
      auto* d = qobject_cast<CEditDigit*>(w.widget(QLatin1String(name) + QLatin1String(parts[i])));
      v[size_t(i)] = d ? d->value() : -1;
    }
    return v;
  }
  // The user types value into one field of a row (what the field's editor sets when committed).
  void type(AutoDoppler& w, const char* field, int value) {
    auto* d = qobject_cast<CEditDigit*>(w.widget(QLatin1String(field)));
    ASSERT_NE(d, nullptr) << field;
    d->setValue(value);
    delivered();
  }
  // The memory API online with the console present.
  void consolePresent() {
    api->setOnline(true);
    api->setHardOnline();
    pump();
  }
};

}  // namespace dopplereditortest
