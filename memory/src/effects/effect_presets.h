// The factory programs of the effect library: one per effect type that can be loaded into a
// unit, titled with the effect's name. Each entry is a complete effect-library entry (88 bytes,
// big-endian, valid checksum), as a recall delivers it into kEffect of a unit; the effect
// parameter engine takes its factory defaults from the same entries.
#pragma once

#include <cstdint>

namespace mem {

inline constexpr int kEffDefaultCount = 56;
inline constexpr int kEffEntryBytes = 88;

// Fields of an effect-library entry.
inline constexpr int kEffEntryTitle = 0;       // 16 characters, no terminator
inline constexpr int kEffEntryVersion = 16;    // u16, data version 0
inline constexpr int kEffEntryAttribute = 18;  // bit 0 protect
inline constexpr int kEffEntryParams = 20;     // 32 u16 words: kEffect parameters 16-47
inline constexpr int kEffEntryMix = 84;        // kEffectMix
inline constexpr int kEffEntryType = 85;       // kEffectType
inline constexpr int kEffEntryChecksum = 86;   // u16, mem_CalcCheckSum of the entry

extern const uint8_t EffDefault[kEffDefaultCount][kEffEntryBytes];

}  // namespace mem
