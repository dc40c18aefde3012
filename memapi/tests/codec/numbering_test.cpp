/*
 * Checks the pure number conversions behind elements and channels: type and local number to global
 * index and back, and channel serials to console numbers, kinds, library channels and surface
 * positions. Tables pin the edges of each block, and loops confirm that the two directions agree
 * wherever a way back exists. Element conversions report a bad number with an empty optional. The
 * channel conversions clamp or return 0 instead, so there a caller may need the kind to tell a
 * refusal from channel 0.
 */
#include <memapi/numbering.h>

#include <gtest/gtest.h>

namespace memapi {
namespace {

TEST(ElementNumbering, LocalNumbersWithinTheirType) {
  struct Case {
    int type, local;
    std::optional<int> global;
  };
  // Types 1 to 5 start at 0, 105, 128, 258 and 415, each where the one before ends. Type 3 local
  // 130 would be 258, the first element of type 4, and is therefore refused.
  const Case cases[] = {
      {1, 0, 0},
      {1, 104, 104},
      {1, 105, std::nullopt},
      {2, 0, 105},
      {2, 22, 127},
      {2, 23, std::nullopt},
      {3, 129, 257},
      {3, 130, std::nullopt},
      {4, 0, 258},
      {4, 156, 414},
      {4, 157, std::nullopt},
      {5, 0, 415},
      {5, 1, std::nullopt},
      {0, 0, std::nullopt},
      {6, 0, std::nullopt},
      {1, -1, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(translateElementIndex(c.type, c.local), c.global) << c.type << "/" << c.local;
}

TEST(ElementNumbering, WireElementRoundTripsEveryGlobalIndex) {
  for (int global = 0; global < kWindowCommandElement; ++global) {
    auto wire = wireElementOf(global);
    ASSERT_TRUE(wire) << global;
    EXPECT_EQ(translateElementIndex(wire->type, wire->local), global);
  }
  // Type 5 local 0 gives 415, but 415 has no wire form, so the round trip holds only below it.
  EXPECT_FALSE(wireElementOf(415));
  EXPECT_FALSE(wireElementOf(-1));
  struct Case {
    int global, local, type;
  };
  for (auto c : {Case{0, 0, 1}, Case{105, 0, 2}, Case{257, 129, 3}, Case{414, 156, 4}}) {
    auto wire = wireElementOf(c.global);
    EXPECT_EQ(wire->local, c.local);
    EXPECT_EQ(wire->type, c.type);
  }
}

TEST(ChannelNumbering, ConsoleAndNormalisedNumbers) {
  struct Case {
    int serial, console, normalized;
  };
  // The normalised number counts from the start of the serial's block: 47 is 7 in the block from
  // 40, and 82 starts a new block at 0. Serials from 74 on also gain 48 as console numbers, and
  // 200 is treated as 85.
  const Case cases[] = {{-5, 0, 0},   {0, 0, 0},    {39, 39, 39}, {40, 40, 0},  {47, 47, 7},
                        {48, 48, 0},  {55, 55, 7},  {56, 56, 0},  {57, 57, 1},  {58, 58, 0},
                        {73, 73, 15}, {74, 122, 0}, {80, 128, 6}, {81, 129, 7}, {82, 130, 0},
                        {85, 133, 3}, {200, 133, 3}};
  for (auto c : cases) {
    EXPECT_EQ(translateChannel(c.serial), c.console) << c.serial;
    EXPECT_EQ(normalizeCh(c.serial), c.normalized) << c.serial;
  }
}

TEST(ChannelNumbering, AuxAndBusBlocksExchanged) {
  struct Case {
    int serial, exchanged;
  };
  // The blocks 40 to 47 and 48 to 55 trade places, so applying the exchange twice restores a
  // serial. Anything outside 0 to 57 gives 0.
  for (auto c : {Case{0, 0}, Case{39, 39}, Case{40, 48}, Case{47, 55}, Case{48, 40}, Case{55, 47},
                 Case{56, 56}, Case{57, 57}, Case{58, 0}, Case{-1, 0}})
    EXPECT_EQ(new_translateChannel(c.serial), c.exchanged) << c.serial;
}

TEST(ChannelNumbering, SurfacePositions) {
  struct Case {
    int layer, position, serial, kind, number;
  };
  // Layers 0 and 1 give 16 * layer + position, layer 2 starts at 40 and layer 3 at 58. Positions
  // 16 to 19 give the left side of a stereo pair on any layer, so 17 is 32 + 2 * 1 = 34. A refused
  // position returns serial 0, which is also a real channel; only kind 0 sets it apart.
  const Case cases[] = {
      {0, 0, 0, 1, 0},  {1, 15, 31, 1, 31}, {2, 0, 40, 4, 0},  {2, 7, 47, 4, 7},  {2, 8, 48, 3, 0},
      {2, 9, 49, 3, 1}, {3, 15, 73, 7, 15}, {0, 16, 32, 2, 0}, {3, 17, 34, 2, 1}, {0, 19, 38, 2, 3},
      {0, 20, 0, 0, 0}, {2, 23, 0, 0, 0},   {1, -1, 0, 0, 0},  {4, 0, 0, 0, 0},   {-1, 3, 0, 0, 0}};
  for (auto c : cases) {
    // No case expects -9, so the call has to write both outputs even when it refuses the position.
    int kind = -9, number = -9;
    EXPECT_EQ(new_layerPos2Channel(c.layer, c.position, &kind, &number), c.serial)
        << c.layer << "/" << c.position;
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(number, c.number);
  }
  EXPECT_EQ(new_layerPos2Channel(2, 9, nullptr, nullptr), 49);
}

TEST(ChannelNumbering, EveryFaderPositionOfTheFourLayersRoundTrips) {
  for (int layer = 0; layer <= 3; ++layer) {
    // Runs past 19, the last fader, to cover the positions that have none.
    for (int position = 0; position <= 23; ++position) {
      int kind = 0;
      const int serial = new_layerPos2Channel(layer, position, &kind, nullptr);
      if (position > 19) {
        EXPECT_EQ(kind, kChKindNone) << "no fader at " << position;
        continue;
      }
      int backLayer = 0;
      const int backPosition = new_channel2LayerPos2(serial, &kind, &backLayer);
      if (serial >= 58) {
        // The remote layer has no surface position of its own: it shows on layer 3 only.
        new_channel2LayerPos2(serial, &kind, nullptr);
        EXPECT_EQ(kind, kChKindNone) << serial;
        continue;
      }
      EXPECT_EQ(backPosition, position) << layer << "/" << position;
      // The stereo faders repeat on every layer, so the way back cannot name one and gives -1.
      EXPECT_EQ(backLayer, position > 15 ? -1 : layer) << layer << "/" << position;
    }
  }
}

TEST(ChannelNumbering, KindsAndLibraryChannels) {
  struct Case {
    int serial, kind, number, module, channel;
  };
  // The module does not follow the serial order: 40 to 47 belong to module 2 and 48 to 55 to
  // module 1. From 58 on, module and channel are both 0, the same answer as for serial 0.
  const Case cases[] = {
      {0, 1, 0, 0, 0},  {31, 1, 31, 0, 31}, {32, 2, 32, 0, 32}, {39, 2, 39, 0, 39},
      {40, 4, 0, 2, 0}, {47, 4, 7, 2, 7},   {48, 3, 0, 1, 0},   {55, 3, 7, 1, 7},
      {56, 6, 0, 4, 0}, {57, 6, 1, 4, 1},   {58, 7, 0, 0, 0},   {73, 7, 15, 0, 0},
      {74, 8, 0, 0, 0}, {85, 8, 11, 0, 0},  {86, 0, 0, 0, 0},   {-1, 0, 0, 0, 0}};
  for (auto c : cases) {
    int number = -9;
    EXPECT_EQ(new_getChType(c.serial, &number), c.kind) << c.serial;
    EXPECT_EQ(number, c.number) << c.serial;
    unsigned short module = 99, channel = 99;
    resolveSerialChannelNumber(c.serial, module, channel);
    EXPECT_EQ(module, c.module) << c.serial;
    EXPECT_EQ(channel, c.channel) << c.serial;
  }
}

}  // namespace
}  // namespace memapi
