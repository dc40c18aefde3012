// Where the readings of one meter data message go among the 440 meter slots. The console sends
// F0 43 1n 3E 0D 21 t g s, then one two-byte reading per channel from channel s on, then F7; the
// readings land in consecutive slots from meterSlot(t, g, s). Plain C++, for the memory API's
// meter proxy and for anything else that reads meter data.
//
// A caller may rely on: nothing is read outside the given bytes; every slot handed on lies in
// the slots of the message's own meter type (so below kNumMeterSlots), and both bytes of every
// reading handed on are 7-bit data bytes.
#pragma once

#include <memapi/sysex.h>
#include <memapi/sysex_parse.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace memapi {

// The bytes before the first reading: the frame, the group and type bytes, then t, g and s.
inline constexpr size_t kMeterDataHeader = 9;
inline constexpr uint8_t kMaxMeterType = 6;

// The slots of one meter type: [first, end). Matrix and stereo share 304-311, the monitor's eight
// channels are 312-319 and the effect units' 32 meter points 312-439.
struct MeterSlotRange {
  int first = 0;
  int end = 0;
};
inline constexpr std::array<MeterSlotRange, kMaxMeterType + 1> kMeterSlotRanges = {{
    {0, 240},    // 0 input: 6 meter points x 40 channels
    {240, 272},  // 1 bus: 4 x 8
    {272, 304},  // 2 AUX: 4 x 8
    {304, 312},  // 3 matrix: one slot per channel whatever the point
    {304, 312},  // 4 stereo: 4 x 2
    {312, 320},  // 5 monitor: one slot per channel
    {312, 440},  // 6 effect: 32 x 4
}};

// Calls place(slot, reading) for each reading of the meter data message (pointer and length,
// F0 first) in order, reading pointing at its two bytes; answers how many were placed. Nothing
// for a message shorter than kMeterDataHeader or of a meter type above 6. The readings end at
// the message's end, at a pair that holds F7 or any other byte with bit 7 set (so an odd byte
// before F7 is not used), and where the next slot would leave the message's meter type: readings
// beyond a block's channels go on into the next meter point of the same type, never into another
// type's slots.
template <class Place>
size_t forEachMeterReading(const uint8_t* message, size_t length, Place&& place) {
  if (!message || length < kMeterDataHeader) return 0;
  const uint8_t type = message[6];
  if (type > kMaxMeterType) return 0;
  const MeterSlotRange range = kMeterSlotRanges[type];
  int slot = meterSlot(type, message[7], message[8]);
  size_t placed = 0;
  for (size_t i = kMeterDataHeader; i + 1 < length; i += 2, ++slot) {
    const uint8_t r0 = message[i], r1 = message[i + 1];
    if ((r0 | r1) & 0x80) break;
    if (slot < range.first || slot >= range.end) break;
    place(slot, message + i);
    ++placed;
  }
  return placed;
}

}  // namespace memapi
