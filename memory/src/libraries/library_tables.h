// The constant tables of the seven channel-section libraries: per library and module the version
// table (element table and conversion suite of each data version) and the factory presets, each
// an entry of the library's entry size with a valid checksum, slot 1 first.
#pragma once

#include <array>
#include <cstdint>

#include <memory/collection.h>

namespace mem {

// Entry sizes and preset counts.
inline constexpr uint32_t kChLibEntrySize = 200;
inline constexpr uint32_t kEQLibEntrySize = 42;
inline constexpr uint32_t kCompLibEntrySize = 30;
inline constexpr uint32_t kGateLibEntrySize = 28;
inline constexpr uint32_t kEffectLibEntrySize = 88;
inline constexpr uint32_t kInPatchLibEntrySize = 990;
inline constexpr uint32_t kOutPatchLibEntrySize = 542;

inline constexpr uint32_t kChLibPresets = 2;
inline constexpr uint32_t kEQLibPresets = 40;
inline constexpr uint32_t kCompLibPresets = 36;
inline constexpr uint32_t kGateLibPresets = 4;
inline constexpr uint32_t kEffectLibPresets = 56;
inline constexpr uint32_t kPatchLibPresets = 1;

// Module kinds of the library operations.
enum LibraryModule : uint16_t {
  kModuleInput = 0,
  kModuleBus = 1,
  kModuleAUX = 2,
  kModuleMatrix = 3,
  kModuleStereo = 4,
};
inline constexpr uint16_t kNumLibraryModules = 5;

// Channel library: versions 0-2 per module. Version 0 of every module is the previous
// generation's layout (256-step fader levels); the matrix has no table in any version.
extern const VersionTable ChLibChVerTable;
extern const VersionTable ChLibBusVerTable;
extern const VersionTable ChLibAUXVerTable;
extern const VersionTable ChLibMatrixVerTable;
extern const VersionTable ChLibStVerTable;

// EQ and compressor libraries: version 0 per module (the matrix has none); gate, effect and the
// patch libraries: one table each.
extern const VersionTable EQChVerTable;
extern const VersionTable EQBusVerTable;
extern const VersionTable EQAUXVerTable;
extern const VersionTable EQMatrixVerTable;
extern const VersionTable EQStVerTable;
extern const VersionTable CompChVerTable;
extern const VersionTable CompBusVerTable;
extern const VersionTable CompAUXVerTable;
extern const VersionTable CompMatrixVerTable;
extern const VersionTable CompStVerTable;
extern const VersionTable GateVerTable;
extern const VersionTable EffectVerTable;
extern const VersionTable InputPatchVerTable;  // version 3
extern const VersionTable OutPatchVerTable;    // version 3

// Factory presets. The channel library has "Reset(-oodB)" and "Reset (0dB)" per module: every
// parameter at its default, the fader closed or at 0 dB; each carries its module and channel 0.
extern const std::array<uint8_t, kChLibPresets * kChLibEntrySize> ChDefault;
extern const std::array<uint8_t, kChLibPresets * kChLibEntrySize> BusDefault;
extern const std::array<uint8_t, kChLibPresets * kChLibEntrySize> AUXDefault;
extern const std::array<uint8_t, kChLibPresets * kChLibEntrySize> MatrixDefault;
extern const std::array<uint8_t, kChLibPresets * kChLibEntrySize> StereoDefault;
extern const std::array<uint8_t, kEQLibPresets * kEQLibEntrySize> EQDefault;
extern const std::array<uint8_t, kCompLibPresets * kCompLibEntrySize> CompDefault;
extern const std::array<uint8_t, kGateLibPresets * kGateLibEntrySize> GateDefault;
// The effect library's factory programs are the effect model's EffDefault
// (effects/effect_presets.h).
// "Initial Data": the patching and names of the power-on state.
extern const std::array<uint8_t, kPatchLibPresets * kInPatchLibEntrySize> InPatchDefault;
extern const std::array<uint8_t, kPatchLibPresets * kOutPatchLibEntrySize> OutPatchDefault;

}  // namespace mem
