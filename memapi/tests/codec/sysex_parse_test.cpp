/*
 * Feeds the parser with messages from the builders and with hand-written bytes, and checks which
 * kind it recognises, which fields it extracts and what it refuses. A successful parse yields a
 * variant whose index identifies the kind, and parsedAs unwraps it for the tests. Some of the
 * parsed structures point into the message they came from, so the tests that read such data keep
 * the message in a variable. Refusals are checked with messages that differ from an accepted one
 * in a small detail, and the last accepted value of several ranges has its own test. At the end,
 * the value range of a parameter change is worked out and its values are visited in order.
 */
#include <memapi/sysex_parse.h>

#include <gtest/gtest.h>

#include <memory/element_ids.h>

namespace memapi {
namespace {

using Bytes = std::vector<uint8_t>;

// The parsed message keeps views into m: m must outlive it.
template <class T>
T parsedAs(const Bytes& m, uint8_t device = 0) {
  const auto parsed = parseSysex(m, device);
  // EXPECT is used because the fatal ASSERT macros need a function that returns void. A failure is
  // recorded and a default T returned, so the calling test goes on and may report further
  // mismatches that follow from this one.
  EXPECT_TRUE(parsed) << "refused";
  if (!parsed) return T{};
  const T* t = std::get_if<T>(&*parsed);
  EXPECT_TRUE(t) << "parsed as kind " << parsed->index();
  return t ? *t : T{};
}

TEST(ParseSysex, ParameterChangesAsBuilt) {
  const Bytes m = *buildParamChangeMsg(3, 87, 16, 2, -1);
  const auto p = parsedAs<ParamChangeMsg>(m, 3);  // views into m
  EXPECT_EQ(p.global, 87);
  // The address fields are the group byte, type, local element, parameter and channel, with the
  // local number already reduced from the 0x58 on the wire to 87.
  EXPECT_EQ(p.address, (ParamAddress{0x7F, 1, 87, 16, 2}));
  ASSERT_EQ(p.valueCount(), 1u);
  EXPECT_EQ(p.value(0), -1);

  // Element byte 0x01 is local 0. The first value byte 0x40 sets only bit 27, the sign, so the
  // value is the lowest one, -2^27.
  const Bytes negative = {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0x01,
                          0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0xF7};
  EXPECT_EQ(parsedAs<ParamChangeMsg>(negative).value(0), -134217728);

  // Local 300 of type 4 does not exist; local 127 of type 3 does, in the three-byte form.
  const auto far = parsedAs<ParamChangeMsg>(*buildParamChangeMsg(0, 255, 1, 2, 7));
  EXPECT_EQ(far.global, 255);
  EXPECT_EQ(far.address.local, 127);

  // A window command from the console (type 5).
  const Bytes window = {0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x05, 0x01,
                        0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0xF7};
  // The builders refuse to send this element, but the parser has to accept it, since the console
  // sends it.
  EXPECT_EQ(parsedAs<ParamChangeMsg>(window).global, mem::kWexlWindow);
}

TEST(ParseSysex, EveryBuiltMessageParsesAsItsKind) {
  const uint8_t table[] = {0, 1, 0, 2, 0, 3};
  const uint8_t readings[] = {0x10, 0x00, 0x20, 0x01};
  const int32_t values[] = {4, 5};
  struct Case {
    const char* what;
    SysexMessage m;
    size_t kind;
  };
  // The last column is the position of the type in the parser's variant, so reordering its
  // alternatives breaks these numbers. A change to one value and an element-wide change share kind
  // 1 and differ only in how many values follow.
  const Case cases[] = {
      {"ping", buildConsolePing(0), 0},
      {"change", *buildParamChangeMsg(0, 300, 1, 0, 9), 1},
      {"element-wide", *buildElementWideParamChange(0, 302, 0x7F, 0, values), 1},
      {"request", *buildParamRequestMsg(0, 300, 1, 0x7F), 2},
      {"recall", *buildFunctionRequest(0, 4, 0, 3, 50, kFuncRecall), 3},
      {"index table", *buildSetLibIndexTable(0, 0, table), 4},
      {"index table request", *buildIndexTableRequest(0, 11), 5},
      {"meter data", buildMeterData(0, 0, 0, 0, readings), 6},
      {"meter request", buildMeterRequest(0, 0x01030008), 7},
      {"meter stop", buildMeterStopRequest(0), 8},
      {"time code", buildTimeCodeData(0, {0, 1, 2, 3, 4}), 9},
      {"time code request", buildTimeCodeRequest(0, false), 10},
      {"bulk request", buildBulkRequestMsg(0, 'Q', 39), 11},
      {"bulk dump", buildBulkDump(0, 'Q', 39, 0, 0, table), 12},
      {"pairing", *buildPairMessage(0, mem::kBusPair, 2, 3, 1), 13},
      {"effect key", buildEffectKeyMessage(0, kEffectKeyFreezeRecord, true, 1), 14},
  };
  for (const auto& c : cases) {
    const auto parsed = parseSysex(c.m, 0);
    ASSERT_TRUE(parsed) << c.what;
    EXPECT_EQ(parsed->index(), c.kind) << c.what;
    // Another device number refuses it.
    EXPECT_FALSE(parseSysex(c.m, 1)) << c.what;
  }
}

TEST(ParseSysex, LibraryFunctionsAsBuilt) {
  // Slot 50 of library 4 is sent unshifted, and the channel bytes 0x02 0x03 are taken apart again
  // into kind 2 and number 3.
  const auto recall =
      parsedAs<LibraryFunctionMsg>(*buildFunctionRequest(0, 4, 2, 3, 50, kFuncRecall));
  EXPECT_EQ(recall.code, kFuncRecall);
  EXPECT_EQ(recall.lib, 4);
  EXPECT_EQ(recall.index, 50);
  EXPECT_EQ(recall.moduleKind, 2);
  EXPECT_EQ(recall.number, 3);

  const auto scene = parsedAs<LibraryFunctionMsg>(*buildFunctionRequest(0, 0, 0, 0, 5, kFuncStore));
  EXPECT_EQ(scene.lib, 0);
  // The parser keeps both numbers: 4 as it stood on the wire and slot 5 after the scene library's
  // shift by one.
  EXPECT_EQ(scene.rawIndex, 4);
  EXPECT_EQ(scene.index, 5);
  // 256 is the fixed channel value sent for the scene library, not a real channel number.
  EXPECT_EQ(scene.number, 256);
  EXPECT_FALSE(scene.groupStore);

  // Channel bytes 0x7F 0x7F turn a store into a group store. The raw builder is needed because the
  // normal one works out the channel bytes itself.
  const uint8_t group[] = {0x7F, 0x7F};
  const auto groupStore =
      parsedAs<LibraryFunctionMsg>(*buildLibraryFunctionRaw(0, kFuncStore, 0, 4, group));
  EXPECT_TRUE(groupStore.groupStore);
  EXPECT_EQ(groupStore.index, 5);
  // A recall to the same channel is a recall.
  EXPECT_FALSE(
      parsedAs<LibraryFunctionMsg>(*buildLibraryFunctionRaw(0, kFuncRecall, 0, 4, group)).groupStore);

  FunctionExtra extra;
  // A letter in the last position shows that all sixteen characters arrive, trailing ones
  // included.
  extra.title = {'A', 'B', 'C', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 'Z'};
  extra.protect = true;
  extra.inPatch = 0x85;
  extra.outPatch = 0x7E;
  // The message is kept in a variable because its title is read after the parsing statement has
  // ended.
  const Bytes titleMsg = *buildFunctionRequest(0, 1, 0, 0, 9, kFuncTitle, extra);
  const auto title = parsedAs<LibraryFunctionMsg>(titleMsg);
  ASSERT_EQ(title.title.size(), 16u);
  EXPECT_TRUE(std::equal(title.title.begin(), title.title.end(), extra.title.begin()));
  EXPECT_TRUE(
      parsedAs<LibraryFunctionMsg>(*buildFunctionRequest(0, 11, 0, 0, 2, kFuncProtect, extra))
          .protect);
  const auto links =
      parsedAs<LibraryFunctionMsg>(*buildFunctionRequest(0, 0, 0, 0, 2, kFuncPatchLinks, extra));
  // Both patch numbers come back with eight bits: 0x01 0x05 is joined to 1 * 128 + 5 = 0x85.
  EXPECT_EQ(links.inPatch, 0x85);
  EXPECT_EQ(links.outPatch, 0x7E);

  // The target is optional: a reorder that ends after its index is valid and has none.
  EXPECT_FALSE(parsedAs<LibraryFunctionMsg>(*buildFunctionRequest(0, 0, 0, 0, 9, kFuncReorder))
                   .reorderTarget);
  // The target is returned as the wire number 12, without the shift by one that scene slots get.
  const uint8_t target[] = {0x00, 0x0C};
  EXPECT_EQ(parsedAs<LibraryFunctionMsg>(*buildLibraryFunctionRaw(0, kFuncReorder, 0, 9, target))
                .reorderTarget,
            12);
}

TEST(ParseSysex, BulkMessagesAsBuilt) {
  const Bytes requestMsg = buildBulkRequestMsg(0, 'Q', 39);
  const auto request = parsedAs<BulkRequestMsg>(requestMsg);
  EXPECT_EQ(request.category, 'Q');
  EXPECT_EQ(request.wireIndex, 39);
  // Wire index 39 of category 'Q' is slot 40; both numbers are available to the receiver.
  EXPECT_EQ(request.index, 40);
  EXPECT_EQ(request.model, kBulkModelName);

  // Nine bytes make one full group and a short one, and the first byte of each has its high bit
  // set, so both group headers matter for decoding.
  const Bytes data = {0x80, 1, 2, 3, 4, 5, 6, 0xFF, 9};
  // One category for each of the three header layouts, which place the block fields and the start
  // of the data differently.
  for (char c : {'Q', 'a', 'N'}) {
    const Bytes m = buildBulkDump(0, c, 300, 1, 2, data);
    const auto dump = parsedAs<BulkDumpMsg>(m);
    EXPECT_EQ(dump.category, c);
    EXPECT_EQ(dump.wireIndex, 300);
    // 300 is not shifted, unlike the 39 of the request above.
    EXPECT_EQ(dump.index, 300);
    EXPECT_EQ(dump.block, 1) << c;
    EXPECT_EQ(dump.lastBlock, 2) << c;
    Bytes decoded;
    appendUnpacked(decoded, dump.packed);
    EXPECT_EQ(decoded, data) << c;
  }
}

// An index table names its library by code L (0-31): the scene memory and the automix store
// have tables, the other codes none. Those still parse, so that the receiver can refuse them and
// tell a request waiting for them.
TEST(ParseSysex, IndexTablesOfEveryLibraryCodeParse) {
  const Bytes packed = {0x00, 0x01, 0x02};
  for (uint8_t code = 0; code <= 31; ++code) {
    // Put together by hand because the builder returns nothing for codes without a table.
    Bytes m = {0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x13, code};
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    const auto table = parsedAs<IndexTableMsg>(m);
    EXPECT_EQ(table.wireLibrary, code);
    // The wire code is kept as received, while lib is set only for the two codes that have a
    // table.
    EXPECT_EQ(table.lib, code == 0    ? kLibScene
                         : code == 11 ? kLibAutomix
                                      : int(kNoLibrary))
        << int(code);
  }
}

TEST(ParseSysex, MeterAndTimeCode) {
  const uint8_t readings[] = {1, 2, 3, 4, 5, 6, 7, 8};
  const auto effect = parsedAs<MeterDataMsg>(buildMeterData(0, 6, 2, 0, readings));
  // Slots number the readings of all meter types in one sequence. The effect meters begin at 312
  // with four per group, so group 2, channel 0 is 312 + 2 * 4 = 320.
  EXPECT_EQ(effect.firstSlot, 320);
  // A reading takes two bytes, so eight bytes are four readings.
  EXPECT_EQ(effect.readingCount(), 4u);
  EXPECT_EQ(meterSlot(0, 0, 0), 0);
  // An input group has 40 channels: 5 * 40 + 39 = 239. The next type starts at 240, so type 1,
  // group 3, channel 7 is 240 + 3 * 8 + 7 = 271.
  EXPECT_EQ(meterSlot(0, 5, 39), 239);
  EXPECT_EQ(meterSlot(1, 3, 7), 271);
  EXPECT_EQ(meterSlot(4, 3, 1), 311);
  EXPECT_EQ(meterSlot(6, 27, 3), 423);
  EXPECT_EQ(meterSlot(0, 127, 127), 5207);  // far beyond the slots: the caller checks

  const auto request = parsedAs<MeterRequestMsg>(buildMeterRequest(0, 0x00051010));
  // The key rebuilt from the request equals the one it was built from, although the wire form has
  // an extra zero before the count.
  EXPECT_EQ(request.key(), 0x00051010u);
  EXPECT_EQ(request.first, 16);
  EXPECT_EQ(request.count, 16);

  // An odd byte before F7 is no reading; the whole readings before it are used.
  struct Odd {
    Bytes m;
    size_t readings;
  };
  // Five bytes hold two readings, three hold one, and a single byte holds none but is still an
  // accepted message.
  const Odd odds[] = {
      {{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x21, 0x00, 0, 0, 1, 2, 3, 4, 5, 0xF7}, 2},
      {{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x21, 0x06, 2, 0, 1, 2, 3, 0xF7}, 1},
      {{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x21, 0x00, 0, 0, 1, 0xF7}, 0},
  };
  for (const Odd& o : odds) {
    const auto meter = parsedAs<MeterDataMsg>(o.m);
    EXPECT_EQ(meter.readingCount(), o.readings) << o.m.size() << " bytes";
    EXPECT_EQ(meter.readings.size(), 2 * o.readings);
    // The readings are a view that starts at byte 9 of the message, right after type, group and
    // first channel, and this holds even when it is empty.
    EXPECT_EQ(meter.readings.data(), o.m.data() + 9);
  }

  const Bytes tcMsg = buildTimeCodeData(0, {0, 1, 2, 3, 4});
  const auto tc = parsedAs<TimeCodeMsg>(tcMsg);
  // whole covers the entire message from 0xF0 to 0xF7, not just the five time code bytes.
  EXPECT_EQ(tc.whole.size(), 12u);
  EXPECT_EQ(tc.timeCode[4], 4);
  EXPECT_TRUE(parsedAs<TimeCodeRequestMsg>(buildTimeCodeRequest(0, true)).on);
}

// Refused: everything that is not exactly one message of its kind.
TEST(ParseSysex, RefusesMalformedMessages) {
  // The helpers take the message by value, so the accepted originals below stay intact and can be
  // changed again for the next case.
  auto with = [](Bytes m, size_t at, uint8_t b) {
    m[at] = b;
    return m;
  };
  auto without = [](Bytes m, size_t at) {
    m.erase(m.begin() + long(at));
    return m;
  };
  // The extra byte goes in before the final 0xF7, which keeps the framing right and leaves the
  // length as the only fault.
  auto plus = [](Bytes m, uint8_t b) {
    m.insert(m.end() - 1, b);
    return m;
  };
  const Bytes change = *buildParamChangeMsg(0, 87, 16, 2, 5);
  const Bytes dump = buildBulkDump(0, 'Q', 39, 0, 0, Bytes{1, 2, 3, 4});
  const Bytes recall = *buildFunctionRequest(0, 0, 0, 0, 5, kFuncRecall);
  Bytes bigTable = {0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x13, 0x00};
  // Packed data for one decoded byte more than the limit; the limit itself is accepted in a later
  // test.
  bigTable.resize(bigTable.size() + packedSize(kMaxIndexTableBytes + 1), 0);
  bigTable.push_back(0xF7);
  // Count 12: the block fields would lie on the checksum.
  Bytes countBelowHeader = {0xF0, 0x43, 0x00, 0x7E, 0x00, 0x0C, 'L',  'M',  ' ',
                            ' ',  '5',  'B',  '2',  '7',  'Q',  0x00, 0x27, 0x00};
  // The checksum matches the short count, so only the header length can be the reason for the
  // refusal. Category 'Q' needs a count of at least 19 - 6 = 13.
  countBelowHeader.push_back(calcChecksum(countBelowHeader.data() + 6, 12));
  countBelowHeader.push_back(0xF7);

  // One byte below the longer headers of the automix store (21) and the plug-in card data (25).
  const auto oneBelowHeader = [](char category, uint8_t count) {
    Bytes m = {0xF0, 0x43, 0x00, 0x7E, 0x00, count, 'L', 'M', ' ', ' ', '5', 'B', '2', '7',
               uint8_t(category), 0x00, 0x27};
    // The count starts at byte 6, so the message is filled with zeros up to 6 + count. Header 21
    // needs a count of 15 and header 25 a count of 19, hence the 14 and 18 passed below.
    m.resize(6 + count, 0x00);
    m.push_back(calcChecksum(m.data() + 6, count));
    m.push_back(0xF7);
    return m;
  };

  // Byte 17 is the last block, 0 here, and byte 18 the block number, now 1. The checksum has to be
  // recomputed, or it would cause the refusal instead of the block order.
  Bytes blockAfterLast = with(dump, 18, 1);
  blockAfterLast[blockAfterLast.size() - 2] =
      calcChecksum(blockAfterLast.data() + 6, dump.size() - 8);

  struct Case {
    const char* what;
    Bytes m;
  };
  // Positions refer to the base messages: in the parameter change, byte 4 is the group, 5 the
  // type, 6 the element and 9 to 12 the value; in the recall, bytes 9 and 10 are the channel. The
  // wrong checksum is masked with 0x7F so that it stays a valid data byte. When a message format
  // changes, these positions have to move with it.
  const Case cases[] = {
      {"empty", {}},
      {"no F7", Bytes(change.begin(), change.end() - 1)},
      {"status byte inside", with(change, 9, 0x90)},
      {"high bit in the last data byte", with(change, change.size() - 2, 0x81)},
      {"F7 inside", with(change, 9, 0xF7)},
      {"other manufacturer", with(change, 1, 0x41)},
      {"other model", with(change, 3, 0x3F)},
      {"other class", with(change, 2, 0x50)},
      {"value cut short", without(change, 10)},
      {"a value byte too many", plus(change, 1)},
      {"no value", Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0x58, 0x10, 0x02, 0xF7}},
      {"no channel byte", Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0x58, 0x10, 0xF7}},
      {"three-byte element cut", Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0x00, 0x01, 0xF7}},
      {"local beyond type 1",
       Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0x6A, 0, 0, 0, 0, 0, 1, 0xF7}},
      {"type 0", with(change, 5, 0x00)},
      {"type 6", with(change, 5, 0x06)},
      {"other group byte", with(change, 4, 0x0E)},
      {"ping of 8 bytes", Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x7F, 0x00, 0xF7}},
      {"recall without channel", without(without(recall, 9), 9)},
      {"clear with channel", with(recall, 6, 0x60)},
      {"function 0x1460", with(with(recall, 5, 0x14), 6, 0x60)},
      {"type 0x1E", with(recall, 5, 0x1E)},
      {"protect of the channel library",
       Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x14, 0x06, 0, 1, 0, 1, 0xF7}},
      {"title cut short", Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x10, 0x40, 0, 1, 'a', 'b', 0xF7}},
      {"title with a byte too many", plus(*buildFunctionRequest(0, 1, 0, 0, 9, kFuncTitle), 0x20)},
      {"index table of library code 32",
       Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x13, 0x20, 0x00, 0xF7}},
      {"index table too large", bigTable},
      {"index table request with a byte too many", plus(*buildIndexTableRequest(0, 11), 0)},
      {"meter type 7", Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x21, 0x07, 0, 0, 1, 2, 0xF7}},
      {"meter data without its first channel",
       Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x21, 0x00, 0, 0xF7}},
      {"time code cut", Bytes{0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x22, 0, 1, 2, 3, 0xF7}},
      {"time code with a byte too many", plus(buildTimeCodeData(0, {0, 1, 2, 3, 4}), 0)},
      {"dump count too large", with(dump, 5, dump[5] + 1)},
      {"dump checksum off by one", with(dump, dump.size() - 2, (dump[dump.size() - 2] + 1) & 0x7F)},
      {"dump cut", without(dump, 20)},
      {"dump with a byte after its checksum", plus(dump, 0)},
      {"dump block after last", blockAfterLast},
      {"dump count below its header", countBelowHeader},
      {"automix dump count one below its header", oneBelowHeader('a', 14)},
      {"card dump count one below its header", oneBelowHeader('N', 18)},
      {"bulk request cut", without(buildBulkRequestMsg(0, 'Q', 39), 14)},
      {"bulk request with a byte too many", plus(buildBulkRequestMsg(0, 'Q', 39), 0)},
      {"meter request of 11 bytes", without(buildMeterRequest(0, 16), 9)},
      {"meter request with a stray byte", with(buildMeterRequest(0, 16), 9, 0x01)},
      {"time code request 01", with(buildTimeCodeRequest(0, true), 6, 0x01)},
      {"pair across kinds",
       Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x11, 0x00, 0x00, 0x04, 0x01, 0x05, 0xF7}},
      {"pair beyond stereo",
       Bytes{0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x11, 0x00, 0x05, 0x00, 0x05, 0x01, 0xF7}},
      {"effect key 4", with(buildEffectKeyMessage(0, 0, true, 0), 6, 4)},
      {"effect key state 2", with(buildEffectKeyMessage(0, 0, true, 0), 8, 2)},
      {"request with a value", plus(*buildParamRequestMsg(0, 87, 1, 1), 0)},
  };
  // A refusal carries no reason, so a case broken in a second way would still pass. New cases are
  // best kept one change away from an accepted message.
  for (const auto& c : cases) EXPECT_FALSE(parseSysex(c.m, 0)) << c.what;
}

// The largest or last of each kind is still taken: the refusals above stop one step beyond it.
TEST(ParseSysex, TheLastValueOfEachRangeIsTaken) {
  // Zeros are valid packed data, both as group headers and as content, so only the length matters
  // here.
  Bytes largest = {0xF0, 0x43, 0x10, 0x3E, 0x0D, 0x13, 0x00};
  largest.resize(largest.size() + packedSize(kMaxIndexTableBytes), 0);
  largest.push_back(0xF7);
  EXPECT_EQ(parsedAs<IndexTableMsg>(largest).decodedSize(), kMaxIndexTableBytes);

  // Key 3 with the last argument 3; key 4 is among the refused cases above.
  const auto key =
      parsedAs<EffectKeyMsg>(buildEffectKeyMessage(0, kEffectKeyAutoPanReset, true, 3));
  EXPECT_EQ(key.key, kEffectKeyAutoPanReset);
  EXPECT_TRUE(key.pressed);

  // Pairs of every channel kind come back as the kind they were built for.
  for (int element :
       {mem::kInputPair, mem::kBusPair, mem::kAUXPair, mem::kMatrixPair, mem::kStereoPair}) {
    const auto built = buildPairMessage(0, element, 2, 3, 1);
    ASSERT_TRUE(built) << element;
    const auto pair = parsedAs<PairMsg>(*built);
    EXPECT_EQ(pair.element, element);
    EXPECT_EQ(pair.a, 2) << element;
    EXPECT_EQ(pair.b, 3) << element;
    EXPECT_EQ(pair.flag, 1) << element;
  }
}

TEST(ParseSysex, NoPrefixOfAMessageIsTakenForIt) {
  // Chosen for their variable parts: an element number in three bytes, the longest bulk header and
  // a title of fixed length.
  const Bytes messages[] = {*buildParamChangeMsg(0, 255, 16, 2, -1),
                            buildBulkDump(0, 'N', 0, 0, 0, Bytes(40, 0x99)),
                            *buildFunctionRequest(0, 1, 0, 0, 9, kFuncTitle)};
  for (const auto& m : messages) {
    // Starts at 1 because back() needs a byte to overwrite, and stops before the full length,
    // which is a valid message.
    for (size_t n = 1; n < m.size(); ++n) {
      Bytes cut(m.begin(), m.begin() + long(n));
      // Without the 0xF7 each prefix would be refused for its missing end, and the length checks
      // behind that would never be reached.
      cut.back() = 0xF7;  // an early end
      EXPECT_FALSE(parseSysex(cut, 0)) << n << " of " << m.size();
    }
  }
}

TEST(ValueRanges, AllParametersOrChannelsUpTo127) {
  struct Case {
    uint8_t p, c;
    int nP, nC;
    ValueRange want;
  };
  // 0x7F can mean all parameters or parameter 127, and the element's size decides. With up to 127
  // parameters the highest number is 126, so 0x7F is free to mean all; with 128 or more, parameter
  // 127 exists and the byte names just that one. For 140 parameters this gives first 127, count 1.
  // Channels follow the same rule.
  const Case cases[] = {
      {0x7F, 0x7F, 3, 2, {0, 3, 0, 2, true, true}},
      {0x7F, 4, 3, 8, {0, 3, 4, 1, true, false}},
      {2, 0x7F, 3, 8, {2, 1, 0, 8, false, true}},
      {5, 6, 3, 8, {5, 1, 6, 1, false, false}},
      {0x7F, 0, 140, 1, {127, 1, 0, 1, false, false}},  // too many parameters: parameter 127
      {0, 0x7F, 1, 512, {0, 1, 127, 1, false, false}},  // too many channels: channel 127
      {0x7F, 0, 127, 1, {0, 127, 0, 1, true, false}},   // 127 parameters are still all
      {0x7F, 0, 128, 1, {127, 1, 0, 1, false, false}},
      {0, 0x7F, 1, 127, {0, 1, 0, 127, false, true}},  // and 127 channels
      {0, 0x7F, 1, 128, {0, 1, 127, 1, false, false}},
  };
  for (const auto& c : cases) {
    const ValueRange r = valueRangeOf(c.p, c.c, c.nP, c.nC);
    EXPECT_EQ(r.firstParam, c.want.firstParam);
    EXPECT_EQ(r.params, c.want.params);
    EXPECT_EQ(r.firstChannel, c.want.firstChannel);
    EXPECT_EQ(r.channels, c.want.channels);
    EXPECT_EQ(r.allParams, c.want.allParams);
    EXPECT_EQ(r.allChannels, c.want.allChannels);
  }
}

TEST(ValueRanges, ParameterMajorAndEndingWithTheMessage) {
  // The tens digit is the parameter plus one and the units digit the channel, so a swapped loop
  // order shows in the values.
  const int32_t values[] = {10, 11, 20, 21, 30};  // one short of three parameters × two channels
  const Bytes m = *buildElementWideParamChange(0, 302, 0x7F, 0x7F, values);
  const auto msg = parsedAs<ParamChangeMsg>(m);
  std::vector<std::array<int, 3>> seen;
  // Channels run fastest within a parameter. The sixth position, parameter 2 with channel 1, has
  // no value, so the callback is not called for it.
  forEachValue(msg, valueRangeOf(0x7F, 0x7F, 3, 2), [&](int p, int c, int32_t v) {
    seen.push_back({p, c, v});
  });
  const std::vector<std::array<int, 3>> want = {
      {0, 0, 10}, {0, 1, 11}, {1, 0, 20}, {1, 1, 21}, {2, 0, 30}};
  EXPECT_EQ(seen, want);

  seen.clear();  // more values than the range names: the rest are left alone
  // The range holds one position, parameter 1 with channel 0, and it receives the first value of
  // the message, 10, not the value at that position in the full grid.
  forEachValue(msg, valueRangeOf(1, 0, 3, 2), [&](int p, int c, int32_t v) {
    seen.push_back({p, c, v});
  });
  EXPECT_EQ(seen, (std::vector<std::array<int, 3>>{{1, 0, 10}}));
}

}  // namespace
}  // namespace memapi
