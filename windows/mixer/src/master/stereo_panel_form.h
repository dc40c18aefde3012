// The stereo master panel's form as data: its widget tree (one row per widget, in creation
// order, read by the widget library's form builder), the connections its constructor makes,
// what languageChange gives its widgets, and its surround meters: which meter of which set shows
// which surround channel.
#pragma once

#include "form_tables.h"

#include <widgets/form_builder.h>

#include <span>

namespace mixer {

std::span<const widgets::FormRow> stereoPanelRows();
std::span<const FormLink> stereoPanelLinks();
std::span<const FormBinding> stereoPanelBindings();

// The four meter sets, one per console surround mode (0 stereo, 1 3-1, 2 5.1, 3 6.1).
inline constexpr int kSurroundModes = 4;
inline constexpr const char* kMeterSets[kSurroundModes] = {"StSurrMeter1", "StSurrMeter2",
                                                           "StSurrMeter3", "StSurrMeter4"};

// One surround meter: its mode, its meter and the surround channel number it shows (the value a
// bus assignment names it by).
struct SurroundMeter {
  int mode;
  const char* meter;
  int surroundChannel;
};
std::span<const SurroundMeter> surroundMeters();

// The buses, and the named address of each one's level meter (Meter_address_s).
inline constexpr int kBuses = 8;
const char* meterAddressOfBus(int bus);

}  // namespace mixer
