/*
 * Compares whole built messages, byte for byte, with sequences written out by hand, for parameter
 * changes, library functions, index tables, pairs, effect keys, time code, meters and bulk dumps.
 * The builders take library slots and channel numbers, convert them to wire numbers and frame the
 * result between 0xF0 and 0xF7. Those that can meet an address or function with no wire form
 * return an optional, and the tests check that it stays empty; the bulk builders return an empty
 * container instead. The same builders supply the input of the parser tests, so the literal bytes
 * here are what ties both sides to the wire format.
 */
#include <memapi/sysex_messages.h>

#include <gtest/gtest.h>

#include <memory/element_ids.h>
#include <memory/element_table.h>

#include <vector>

namespace memapi {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(ParamMessages, GoldenBytes) {
  // Element 87 is sent as 87 + 1 = 0x58, then parameter 16, channel 2 and the value -1 as four
  // bytes of 0x7F. The third byte is 0x10 plus the device number, which is why device 5 gives 0x15
  // further down.
  EXPECT_EQ(
      buildParamChangeMsg(0, 87, 16, 2, -1),
      (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0x58, 0x10, 0x02, 0x7F, 0x7F, 0x7F, 0x7F, 0xF7}));
  // Device number 5; a type-3 element (global 128) with the group byte 0x0D.
  EXPECT_EQ(
      buildParamChangeMsg(5, 128, 0, 17, 1),
      (Bytes{0xF0, 0x43, 0x15, 0x3E, 0x0D, 0x03, 0x01, 0x00, 0x11, 0x00, 0x00, 0x00, 0x01, 0xF7}));
  // Type-3 local 127 takes the three-byte element number.
  EXPECT_EQ(buildParamChangeMsg(0, 128 + 127, 3, 0, 300),
            (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x03, 0x00, 0x00, 0x01, 0x03, 0x00, 0x00, 0x00,
                   0x02, 0x2C, 0xF7}));
  // A request has the same address bytes as the change but 0x30 in the third byte and no value.
  EXPECT_EQ(buildParamRequestMsg(0, 87, 16, 2),
            (Bytes{0xF0, 0x43, 0x30, 0x3E, 0x7F, 0x01, 0x58, 0x10, 0x02, 0xF7}));
  // Global 266 goes out as type 4 with element byte 0x09, local 8, so the type-4 elements start at
  // global 258.
  EXPECT_EQ(buildParamRequestMsg(0, 266, 0x7F, 0),
            (Bytes{0xF0, 0x43, 0x30, 0x3E, 0x0D, 0x04, 0x09, 0x7F, 0x00, 0xF7}));
}

TEST(ParamMessages, TheWindowCommandElementIsNeverSent) {
  EXPECT_FALSE(buildParamChangeMsg(0, mem::kWexlWindow, 0, 0, 1));
  EXPECT_FALSE(buildParamRequestMsg(0, mem::kWexlWindow, 0, 0));
  EXPECT_FALSE(buildElementWideParamChange(0, mem::kWexlWindow, 0x7F, 0, {}));
  // A negative global number belongs to no element type and is refused in the same way.
  EXPECT_FALSE(buildParamChangeMsg(0, -1, 0, 0, 1));
}

// The parameter and channel bytes carry 7 bits. The elements with more than 128 parameters or
// channels have numbers no message can carry: building one is refused rather than cutting the
// number to another parameter's or channel's.
TEST(ParamMessages, NumbersAboveSevenBitsAreRefusedNotCut) {
  const mem::CElementDescParser table(mem::gElementDescData);
  std::vector<int> wide;
  // The walk stops before the window command element, which is refused whatever its size and so
  // says nothing about wide numbers.
  for (uint32_t global = 0; global < mem::kWexlWindow; ++global) {
    const mem::ElementDesc desc = table.GetIndElementDesc(global);
    // Exactly 128 is still fine, because the numbers then run from 0 to 127.
    if (desc.numParams() <= 128 && desc.numChannels() <= 128) continue;
    wide.push_back(static_cast<int>(global));
    const auto g = static_cast<int>(global);
    const unsigned lastParam = desc.numParams() - 1;
    const int lastChannel = static_cast<int>(desc.numChannels()) - 1;
    if (desc.numParams() > 128) {
      EXPECT_TRUE(buildParamChangeMsg(0, g, 127, 0, 1)) << g;
      // 128 is the first number that no longer fits and lastParam the highest in use. Cut to 7
      // bits, 128 would address parameter 0.
      for (unsigned p : {128u, lastParam}) {
        EXPECT_FALSE(buildParamChangeMsg(0, g, p, 0, 1)) << g << " param " << p;
        EXPECT_FALSE(buildParamRequestMsg(0, g, p, 0)) << g << " param " << p;
        EXPECT_FALSE(paramAddressOf(g, p, 0)) << g << " param " << p;
      }
    }
    if (desc.numChannels() > 128) {
      EXPECT_TRUE(buildParamChangeMsg(0, g, 0, 127, 1)) << g;
      for (int c : {128, lastChannel}) {
        EXPECT_FALSE(buildParamChangeMsg(0, g, 0, c, 1)) << g << " channel " << c;
        EXPECT_FALSE(buildParamRequestMsg(0, g, 0, c)) << g << " channel " << c;
        const int32_t values[] = {1};
        // A channel above 127 is refused here too, even though 0x7F already names all parameters
        // rather than one.
        EXPECT_FALSE(buildElementWideParamChange(0, g, 0x7F, unsigned(c), values)) << g;
      }
    }
  }
  // The explicit list keeps the loop honest: were no wide element found, the checks inside it
  // would never run. An element that grows past 128 parameters or channels has to be added here.
  EXPECT_EQ(wide, (std::vector<int>{mem::kSceneReserved, mem::kBackupLCDCursorPos, mem::kHuiPanel}))
      << "the elements with numbers a message cannot carry";
  EXPECT_FALSE(buildParamChangeMsg(0, mem::kInputFader, 0, -1, 1)) << "a negative channel";
}

TEST(ParamMessages, ElementWideValuesInOrder) {
  // The values follow one shared address, four bytes each and without separators: -2 becomes 0x7F
  // 0x7F 0x7F 0x7E. The channel byte 0x7F stands for all channels.
  const int32_t values[] = {1, -2, 3};
  EXPECT_EQ(buildElementWideParamChange(0, mem::kBackupEffect, 2, 0x7F, values),
            (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x04, 0x2D, 0x02, 0x7F, 0x00, 0x00,
                   0x00, 0x01, 0x7F, 0x7F, 0x7F, 0x7E, 0x00, 0x00, 0x00, 0x03, 0xF7}));
}

TEST(LibraryFunctions, GoldenBytes) {
  struct Case {
    const char* what;
    int lib;
    uint16_t kind, number, index, code;
    Bytes tail;  // after F0 43 10 3E 7F
  };
  // A tail is the two function bytes, the index in two 7-bit bytes and, for recall and store, the
  // channel in two more. Storing to bus 3 in library 1 gives 0x20 + kind 6 = 0x26, slot 10 as 9,
  // and channel 1 * 128 + 3 as 0x01 0x03. Scene slot 0 travels as 8192, which is 0x40 0x00. Clear
  // and reorder end after the index.
  const Case cases[] = {
      {"scene recall 5", 0, 0, 0, 5, kFuncRecall, {0x10, 0x00, 0x00, 0x04, 0x02, 0x00}},
      {"scene store 0 (undo slot)", 0, 0, 0, 0, kFuncStore, {0x10, 0x20, 0x40, 0x00, 0x02, 0x00}},
      {"channel store, bus 3", 1, 1, 3, 10, kFuncStore, {0x10, 0x26, 0x00, 0x09, 0x01, 0x03}},
      {"EQ recall, AUX 3", 4, 2, 3, 41, kFuncRecall, {0x10, 0x01, 0x00, 0x29, 0x02, 0x03}},
      {"effect recall, unit 2", 6, 0, 2, 57, kFuncRecall, {0x10, 0x04, 0x00, 0x39, 0x00, 0x02}},
      {"EQ clear 41", 4, 0, 0, 41, kFuncClear, {0x10, 0x61, 0x00, 0x29}},
      {"automix recall 3", 11, 0, 0, 3, kFuncRecall, {0x10, 0x0B, 0x00, 0x03, 0x02, 0x00}},
      {"scene reorder 9", 0, 0, 0, 9, kFuncReorder, {0x14, 0x40, 0x00, 0x08}},
      {"automix clear 16", 11, 0, 0, 16, kFuncClear, {0x10, 0x6B, 0x00, 0x10}},
  };
  for (const auto& c : cases) {
    Bytes want = {0xF0, 0x43, 0x10, 0x3E, 0x7F};
    want.insert(want.end(), c.tail.begin(), c.tail.end());
    want.push_back(0xF7);
    EXPECT_EQ(buildFunctionRequest(0, c.lib, c.kind, c.number, c.index, c.code), want) << c.what;
  }
}

TEST(LibraryFunctions, ExtrasTakenFromTheSlot) {
  FunctionExtra extra;
  const char title[] = "Verse 1 \xC4      ";  // a byte with bit 7 goes out as 7 bits
  std::copy(title, title + 16, extra.title.begin());
  extra.protect = true;
  // Patch numbers use eight bits and are split in two on the wire: 0x85 = 133 = 1 * 128 + 5 goes
  // out as 0x01 0x05.
  extra.inPatch = 0x85;
  extra.outPatch = 0x03;

  Bytes titled = {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x10, 0x40, 0x00, 0x02};
  // 0xC4 loses bit 7 and becomes 0x44; left as it was, it would be a status byte in the middle of
  // the message.
  for (int i = 0; i < 16; ++i) titled.push_back(static_cast<uint8_t>(title[i]) & 0x7F);
  titled.push_back(0xF7);
  EXPECT_EQ(buildFunctionRequest(0, 0, 0, 0, 3, kFuncTitle, extra), titled);
  // The same extra is passed for each function, and only the fields that belong to the function
  // are sent: here the protect flag, as 0x00 0x01.
  EXPECT_EQ(buildFunctionRequest(0, 0, 0, 0, 3, kFuncProtect, extra),
            (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x14, 0x00, 0x00, 0x02, 0x00, 0x01, 0xF7}));
  EXPECT_EQ(
      buildFunctionRequest(0, 0, 0, 0, 7, kFuncPatchLinks, extra),
      (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x14, 0x20, 0x00, 0x06, 0x01, 0x05, 0x00, 0x03, 0xF7}));
}

TEST(LibraryFunctions, NothingForALibraryWithoutTheFunction) {
  EXPECT_FALSE(buildFunctionRequest(0, 1, 0, 0, 3, kFuncProtect));
  EXPECT_FALSE(buildFunctionRequest(0, 11, 0, 0, 3, kFuncPatchLinks));
  EXPECT_FALSE(buildFunctionRequest(0, 12, 0, 0, 3, kFuncRecall));
  EXPECT_FALSE(buildFunctionRequest(0, 0, 0, 0, 3, 0x1460));
  const uint8_t group[] = {0x7F, 0x7F};
  // The raw builder takes wire numbers, so index 4 stays 4 where buildFunctionRequest would turn
  // scene slot 4 into 3. The tail bytes are appended as given.
  EXPECT_EQ(buildLibraryFunctionRaw(0, kFuncStore, 0, 4, group),
            (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x10, 0x20, 0x00, 0x04, 0x7F, 0x7F, 0xF7}));
  // Kinds have five bits. Adding 32 to the store byte 0x20 would give 0x40, which is the title
  // function.
  EXPECT_FALSE(buildLibraryFunctionRaw(0, kFuncStore, 32, 4, group));
}

TEST(IndexTables, GoldenBytes) {
  const uint8_t table[] = {0x00, 0x81, 0x00, 0x02};
  // The table is packed 8-to-7: the high bit of its second byte 0x81 moves to bit 5 of the group
  // header, giving 0x20, and 0x01 remains as data.
  EXPECT_EQ(buildSetLibIndexTable(0, 0, table),
            (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x13, 0x00, 0x20, 0x00, 0x01, 0x00, 0x02, 0xF7}));
  // Byte 6 names the library. Of the libraries tried here, 0 and 11 have an index table, while 4
  // and 1 are refused.
  EXPECT_EQ((*buildSetLibIndexTable(0, 11, table))[6], 0x0B);
  EXPECT_FALSE(buildSetLibIndexTable(0, 4, table));
  EXPECT_EQ(buildIndexTableRequest(0, 0), (Bytes{0xF0, 0x43, 0x30, 0x3E, 0x0D, 0x13, 0x00, 0xF7}));
  EXPECT_EQ(buildIndexTableRequest(2, 11), (Bytes{0xF0, 0x43, 0x32, 0x3E, 0x0D, 0x13, 0x0B, 0xF7}));
  EXPECT_FALSE(buildIndexTableRequest(0, 1));
}

TEST(PairAndEffectKeys, GoldenBytes) {
  // After the flag, both channels are sent as a kind byte and a number byte. The kind follows from
  // the pair element: 0 for inputs, 2 for AUX and 4 for stereo.
  EXPECT_EQ(buildPairMessage(0, mem::kInputPair, 4, 5, 1),
            (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x11, 0x01, 0x00, 0x04, 0x00, 0x05, 0xF7}));
  EXPECT_EQ(buildPairMessage(0, mem::kStereoPair, 0, 1, 0),
            (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x11, 0x00, 0x04, 0x00, 0x04, 0x01, 0xF7}));
  EXPECT_EQ(buildPairMessage(0, mem::kAUXPair, 2, 3, 0)->at(7), 0x02);
  EXPECT_FALSE(buildPairMessage(0, mem::kInputChannelPan, 0, 1, 0));
  // The bytes after 0x12 are the key, the pressed state and the last argument, with a zero before
  // each of the latter two.
  EXPECT_EQ(buildEffectKeyMessage(0, kEffectKeyFreezePlay, true, 2),
            (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x12, 0x00, 0x00, 0x01, 0x00, 0x02, 0xF7}));
  EXPECT_EQ(buildEffectKeyMessage(1, kEffectKeyAutoPanReset, false, 3),
            (Bytes{0xF0, 0x43, 0x11, 0x3E, 0x7F, 0x12, 0x03, 0x00, 0x00, 0x00, 0x03, 0xF7}));
}

TEST(TimeCodeAndPing, GoldenBytes) {
  // On is sent as 0x00 and off as 0x7F, so the byte must not be read as an ordinary flag.
  EXPECT_EQ(buildTimeCodeRequest(0, true), (Bytes{0xF0, 0x43, 0x30, 0x3E, 0x0D, 0x22, 0x00, 0xF7}));
  EXPECT_EQ(buildTimeCodeRequest(0, false),
            (Bytes{0xF0, 0x43, 0x30, 0x3E, 0x0D, 0x22, 0x7F, 0xF7}));
  EXPECT_EQ(buildTimeCodeData(0, {0, 1, 2, 3, 4}),
            (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x22, 0, 1, 2, 3, 4, 0xF7}));
  EXPECT_EQ(buildConsolePing(0), (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x7F, 0xF7}));
  EXPECT_EQ(buildConsolePing(15), (Bytes{0xF0, 0x43, 0x1F, 0x3E, 0x0D, 0x7F, 0xF7}));
  // Only the low four bits of a device number go into the class byte, as the parser compares.
  EXPECT_EQ(buildConsolePing(0x6F), buildConsolePing(15));
}

TEST(Meters, GroupKeysAndRequests) {
  struct Case {
    int element, group, channel;
    uint32_t key;
  };
  // A key holds, from the top byte down, the meter type, the group, the first channel of a block
  // and the number of channels. Input channel 20 lies in the second block of sixteen, so the key
  // is first 0x10 and count 0x10. The monitor meter and an element that is no meter both yield 16,
  // the same key as the first input block.
  const Case cases[] = {
      {mem::kMeterInputRaw, 0, 3, 0x00000010},  {mem::kMeterInputRaw, 0, 20, 0x00001010},
      {mem::kMeterInputRaw, 5, 39, 0x00052010}, {mem::kMeterBusRaw, 3, 2, 0x01030008},
      {mem::kMeterAUXRaw, 1, 0, 0x02010008},    {mem::kMeterMatrixRaw, 0, 0, 0x03000000},
      {mem::kMeterStereoRaw, 3, 1, 0x04030002}, {mem::kMeterEffectRaw, 2, 3, 0x06020004},
      {mem::kMeterMonitorRaw, 0, 0, 16},        {mem::kInputChannelPan, 4, 4, 16},
  };
  for (const auto& c : cases)
    EXPECT_EQ(meterGroupKey(c.element, c.group, c.channel), c.key) << c.element << "/" << c.group;

  // The four key bytes are sent in order with a zero between the first channel and the count.
  EXPECT_EQ(buildMeterRequest(0, 0x00001010),
            (Bytes{0xF0, 0x43, 0x30, 0x3E, 0x0D, 0x21, 0x00, 0x00, 0x10, 0x00, 0x10, 0xF7}));
  EXPECT_EQ(buildMeterRequest(0, 0x06020004),
            (Bytes{0xF0, 0x43, 0x30, 0x3E, 0x0D, 0x21, 0x06, 0x02, 0x00, 0x00, 0x04, 0xF7}));
  // Stop is a request with 0x7F in place of the meter type and zeros in the rest.
  EXPECT_EQ(buildMeterStopRequest(0),
            (Bytes{0xF0, 0x43, 0x30, 0x3E, 0x0D, 0x21, 0x7F, 0x00, 0x00, 0x00, 0x00, 0xF7}));
  const uint8_t readings[] = {0x10, 0x00, 0x1F, 0x7F};
  EXPECT_EQ(
      buildMeterData(0, 1, 2, 3, readings),
      (Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x21, 0x01, 0x02, 0x03, 0x10, 0x00, 0x1F, 0x7F, 0xF7}));
}

TEST(Bulk, RequestGoldenBytes) {
  EXPECT_EQ(buildBulkRequestMsg(0, 'Q', 39), (Bytes{0xF0, 0x43, 0x20, 0x7E, 'L', 'M', ' ', ' ', '5',
                                                    'B', '2', '7', 'Q', 0x00, 0x27, 0xF7}));
  EXPECT_EQ(buildBulkRequestMsg(3, 'H', 8448).size(), 16u);
  // Byte 13 is the high half of the index: 8448 / 128 = 66 = 0x42.
  EXPECT_EQ(buildBulkRequestMsg(3, 'H', 8448)[13], 0x42);
  // A model name that is too short is padded with spaces, which keeps the category and index at
  // fixed positions.
  EXPECT_EQ(buildBulkRequestMsg(0, 'S', 256, "XY")[6], ' ');
}

TEST(Bulk, HeaderLengthsWithCountAndChecksum) {
  struct Case {
    char category;
    size_t header;
    Bytes fields;  // after the wire index
  };
  // The order of the fields differs: 'Q' has the last block first and one byte each, while 'a' and
  // 'N' have the block first and two bytes each.
  const Case cases[] = {
      {'Q', 19, {0x02, 0x01}},                                      // last 2, block 1
      {'a', 21, {0x00, 0x01, 0x00, 0x02}},                          // block 1, last 2
      {'N', 25, {0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00}},  // and four zeros
  };
  const Bytes data = {0x81, 0x02, 0x03, 0xFF, 0x05, 0x06, 0x07, 0x08};
  for (const auto& c : cases) {
    EXPECT_EQ(buildBulkSendMsg(0, c.category, 300, 1, 2, 0).size(), c.header) << c.category;
    const SysexMessage m = buildBulkDump(0, c.category, 300, 1, 2, data);
    ASSERT_EQ(m.size(), c.header + packedSize(data.size()) + 2) << c.category;
    const unsigned count = read14(m.data() + 4);
    // The count leaves out the six bytes up to its own end, the checksum and the 0xF7. For 'Q', 8
    // data bytes pack to 10, so the message has 19 + 10 + 2 = 31 bytes and a count of 23.
    EXPECT_EQ(count, m.size() - 8) << c.category;
    EXPECT_EQ(m[6 + count], calcChecksum(m.data() + 6, count)) << c.category;
    EXPECT_EQ(m.back(), 0xF7);
    EXPECT_EQ(Bytes(m.begin() + 6, m.begin() + 14),
              (Bytes{'L', 'M', ' ', ' ', '5', 'B', '2', '7'}));
    EXPECT_EQ(m[14], c.category);
    EXPECT_EQ(Bytes(m.begin() + 15, m.begin() + 17), (Bytes{0x02, 0x2C}));
    EXPECT_EQ(Bytes(m.begin() + 17, m.begin() + long(c.header)), c.fields) << c.category;
  }
}

TEST(Bulk, EntriesCutIntoBlocks) {
  Bytes entry(7000);
  for (size_t i = 0; i < entry.size(); ++i) entry[i] = static_cast<uint8_t>(i * 7);
  const auto blocks = buildBulkDumps(0, 'm', 4, entry);
  ASSERT_EQ(blocks.size(), 3u);
  // 7000 - 2 * 3072 = 856 bytes remain for the third block.
  const size_t sizes[] = {3072, 3072, 856};
  for (size_t b = 0; b < 3; ++b) {
    EXPECT_EQ(blocks[b].size(), 19 + packedSize(sizes[b]) + 2) << b;
    EXPECT_EQ(blocks[b][17], 2) << b;  // last block
    EXPECT_EQ(blocks[b][18], b) << b;
  }

  // An empty entry is one block without data.
  const auto empty = buildBulkDumps(0, 'Q', 39, {});
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].size(), 21u);
  EXPECT_EQ(read14(empty[0].data() + 4), 13u);
  EXPECT_EQ(empty[0][17], 0);
  EXPECT_EQ(empty[0][18], 0);

  // An entry of whole blocks ends with its last full block, and the largest entry takes every
  // block number the header has.
  const auto whole = buildBulkDumps(0, 'Q', 39, Bytes(2 * kBulkBlockBytes, 5));
  ASSERT_EQ(whole.size(), 2u);
  EXPECT_EQ(whole[1][17], 1);
  EXPECT_EQ(whole[1].size(), 19 + packedSize(kBulkBlockBytes) + 2);
  // The block number has 7 bits, 0 to 127, so 128 blocks is the limit. One block more yields no
  // messages at all rather than a truncated entry.
  EXPECT_EQ(buildBulkDumps(0, 'Q', 39, Bytes(128 * kBulkBlockBytes)).size(), 128u);

  // More data than a block holds is not built.
  EXPECT_TRUE(buildBulkDump(0, 'Q', 39, 0, 0, Bytes(kBulkBlockBytes + 1)).empty());
  EXPECT_TRUE(buildBulkDumps(0, 'Q', 39, Bytes(129 * kBulkBlockBytes)).empty());
}

}  // namespace
}  // namespace memapi
