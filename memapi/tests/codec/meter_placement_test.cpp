// The placement of meter data readings into the meter slots.
#include <memapi/meter_placement.h>
#include <memapi/sysex_messages.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace memapi {
namespace {

using Bytes = std::vector<uint8_t>;

// Meter data of device 0 with `pairs` readings 00 01, 00 02 …
Bytes meterData(uint8_t type, uint8_t group, uint8_t first, int pairs) {
  Bytes readings;
  for (int i = 0; i < pairs; ++i) {
    readings.push_back(0x00);
    readings.push_back(static_cast<uint8_t>((i + 1) & 0x7F));
  }
  return buildMeterData(0, type, group, first, readings);
}

// The slots the readings went to, in order, each checked to point into the message at its pair.
std::vector<int> placed(const Bytes& m, size_t length) {
  std::vector<int> slots;
  const size_t count = forEachMeterReading(m.data(), length, [&](int slot, const uint8_t* r) {
    EXPECT_EQ(r, m.data() + kMeterDataHeader + 2 * slots.size());
    slots.push_back(slot);
  });
  EXPECT_EQ(count, slots.size());
  return slots;
}
std::vector<int> placed(const Bytes& m) {
  return placed(m, m.size());
}

std::vector<int> run(int first, int count) {
  std::vector<int> slots;
  for (int i = 0; i < count; ++i) slots.push_back(first + i);
  return slots;
}

TEST(MeterPlacement, ReadingsGoToConsecutiveSlotsOfTheirMeterType) {
  struct Case {
    uint8_t type, group, first;
    int pairs;
    std::vector<int> slots;
  };
  const Case cases[] = {
      {0, 0, 0, 40, run(0, 40)},    // one input meter point, every channel
      {0, 0, 16, 16, run(16, 16)},  // the second block of 16 channels
      {6, 2, 0, 4, run(320, 4)},    // effect meter point 2 of the four units
      {6, 16, 0, 4, run(376, 4)},   // the four units' first gain reduction
      {1, 3, 0, 8, run(264, 8)},    // bus gain reduction
      {4, 3, 0, 2, run(310, 2)},    // stereo gain reduction
      {3, 2, 0, 8, run(304, 8)},    // the matrix: one slot per channel, whatever the point
      {5, 0, 0, 8, run(312, 8)},    // the monitor
      // Past a block's channels the readings go on into the next meter point of the type:
      {0, 0, 32, 9, run(32, 9)},  // the ninth is slot 40, input channel 1 of point 1
      // … but not into another meter type's slots, and never past the last slot.
      {0, 5, 32, 9, run(232, 8)},  // slot 240 is the first bus slot
      {1, 3, 0, 9, run(264, 8)},   // slot 272 is the first AUX slot
      {4, 3, 0, 3, run(310, 2)},   // slot 312 belongs to the effects
      {5, 0, 0, 9, run(312, 8)},   // the monitor has eight channels
      {6, 31, 0, 5, run(436, 4)},  // slot 439 is the last
      // A first slot already past the type's slots places nothing.
      {6, 40, 0, 4, {}},
      {0, 127, 127, 4, {}},
      {3, 0, 8, 2, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placed(meterData(c.type, c.group, c.first, c.pairs)), c.slots)
        << "t " << int(c.type) << " g " << int(c.group) << " s " << int(c.first) << " pairs "
        << c.pairs;
  }
}

TEST(MeterPlacement, TheReadingsEndAtAStatusByteOrTheMessagesEnd) {
  // A pair that holds F7 ends the message unused: an odd byte before F7 is not a reading.
  Bytes odd = meterData(0, 0, 0, 2);
  odd.insert(odd.end() - 1, 0x11);
  EXPECT_EQ(placed(odd), run(0, 2));
  const Bytes early = {0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x21, 0x00, 0x00,
                       0x00, 0x01, 0x02, 0xF7, 0x03, 0x04, 0xF7};
  EXPECT_EQ(placed(early), run(0, 1));
  // Any other byte with bit 7 set ends the readings too: it is no 7-bit reading.
  Bytes status = meterData(0, 0, 0, 4);
  status[kMeterDataHeader + 4] = 0x90;
  EXPECT_EQ(placed(status), run(0, 2));
  // The length bounds the readings, whether or not the bytes end with F7.
  const Bytes full = meterData(0, 0, 0, 10);
  EXPECT_EQ(placed(full, kMeterDataHeader + 7), run(0, 3));
  EXPECT_EQ(placed(full, kMeterDataHeader + 1), std::vector<int>{});
}

TEST(MeterPlacement, ShortMessagesAndUnknownTypesPlaceNothing) {
  const Bytes m = meterData(0, 0, 0, 4);
  for (size_t length = 0; length <= kMeterDataHeader; ++length)
    EXPECT_EQ(placed(m, length), std::vector<int>{}) << "length " << length;
  EXPECT_EQ(forEachMeterReading(nullptr, 20, [](int, const uint8_t*) { FAIL(); }), 0u);
  for (uint8_t type : {uint8_t(7), uint8_t(0x10), uint8_t(0x7F)})
    EXPECT_EQ(placed(meterData(type, 0, 0, 4)), std::vector<int>{}) << "type " << int(type);
}

}  // namespace
}  // namespace memapi
