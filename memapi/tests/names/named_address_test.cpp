#include <memapi/name_lookup.h>
#include <memapi/named_address.h>

#include <memory/element_table.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace memapi {
namespace {

TEST(ReadHexSignedByte, TwoCharactersAsASignedByte) {
  struct Case {
    const char* text;
    std::optional<int> value;
    int consumed;
  };
  const Case cases[] = {
      {"FE", -2, 2},  {"FD", -3, 2},  {"38", 56, 2},   {"7F", 127, 2},
      {"80", -128, 2}, {"00", 0, 2},  {"0C", 12, 2},   {"FFx", -1, 2},
      {" 8", 8, 2},   // a blank in the first place counts as 0 ("%2X" of a small channel)
      {"F", std::nullopt, 1},  // the text ends within the code: the cursor stays on the NUL
      {"", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    const char* cursor = c.text;
    EXPECT_EQ(readHexSignedByte(cursor), c.value) << '"' << c.text << '"';
    EXPECT_EQ(cursor - c.text, c.consumed) << '"' << c.text << '"';
  }
}

TEST(ReadString, NameParamAndWhereTheCursorEnds) {
  struct Case {
    const char* text;
    const char* name;
    const char* param;
    int consumed;
  };
  const Case cases[] = {
      {"kWexlWindow/kWexlWinSelCh", "kWexlWindow", "kWexlWinSelCh", 25},
      {"kInputFader;08FEkBusFader", "kInputFader", "", 12},
      {"kA/kB/kC;rest", "kA", "kB", 9},  // a third piece is read and dropped
      {"kA/kB/kC/kD", "kA", "kB", 11},
      {"kA/;x", "kA", "", 4},
      {";x", "", "", 1},
      {"", "", "", 0},
      {"k A=@#", "k A=@#", "", 6},  // no other character is special
  };
  for (const auto& c : cases) {
    const char* cursor = c.text;
    std::string name = "old", param = "old";
    readString(name, cursor, param);
    EXPECT_EQ(name, c.name) << c.text;
    EXPECT_EQ(param, c.param) << c.text;
    EXPECT_EQ(cursor - c.text, c.consumed) << c.text;
  }
}

// The fader address of a channel strip, one text for every kind of strip.
constexpr const char* kFaderAddress =
    "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;"
    "60FE#kRemote/kRemoteFader1;08FEkInFaderGrpMaster/kFader;04FEkOutFaderGrpMaster/kFader";
constexpr const char* kSoloAddress = "FEkSetupSoloChOn/kSoloChOn;1CFEkSetupSoloMasterOn;";
constexpr const char* kChannelNameAddress =
    "FEkInputChannelName/kChannelNameShort1;08FEkBusModuleName/kBusModuleNameShort1;"
    "0CFEkAUXModuleName/kAUXModuleNameShort1;08FEkMatrixModuleName/kMatrixModuleNameShort1;"
    "02FEkStereoOutModuleName/kStOutModuleNameShort1";

class NamedAddress : public ::testing::Test {
 protected:
  void SetUp() override { NS_LookupUtility::AddRef(); }
  void TearDown() override { NS_LookupUtility::Release(); }

  static ProxyAddress parse(const std::string& text) {
    ProxyAddress a;
    parseSymbolicAddress(a, text.c_str());
    return a;
  }
};

// What one server channel binds: none when unbound.
struct Bound {
  int type, element, channel, param, serverChannel;
  bool operator==(const Bound&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Bound& b) {
  return os << "type " << b.type << " element " << b.element << " channel " << b.channel
            << " param " << b.param << " w " << b.serverChannel;
}

std::optional<Bound> bind(ProxyAddress& a, int w) {
  const Resolution r = resolveServerChannel(a, w, elementChannelCount);
  if (!r.bound) return std::nullopt;
  return Bound{a.current.type, a.current.element, a.current.channel, a.current.param,
               r.serverChannel};
}

struct BindCase {
  int w;
  std::optional<Bound> want;
};

void expectBindings(const char* text, const std::vector<BindCase>& cases) {
  ProxyAddress a;
  parseSymbolicAddress(a, text);
  for (const auto& c : cases) EXPECT_EQ(bind(a, c.w), c.want) << text << " for w " << c.w;
}

TEST_F(NamedAddress, FaderAddressRecords) {
  const ProxyAddress a = parse(kFaderAddress);
  const std::vector<AddressRecord> want = {
      {0, 40, 27, -2, 0, 1},       // kInputFader
      {40, 8, 56, -2, 0, 1},       // kAUXFader: count 12 forced to 8, moved before the buses
      {48, 8, 42, -2, 0, 1},       // kBusFader
      {56, 2, 78, -2, 0, 1},       // kStereoFader (the matrix segment dropped)
      {58, 16, 90, -2, -1024, 1},  // kRemote from kRemoteFader1 (param 24); count 96 forced to 16
      {74, 8, 91, -2, 0, 1},       // kInFaderGrpMaster
      {82, 4, 93, -2, 0, 1},       // kOutFaderGrpMaster
  };
  EXPECT_EQ(a.records, want);
  EXPECT_EQ(a.first, (AddressFields{0, 27, -2, 0, 1}));
}

TEST_F(NamedAddress, FaderAddressForEveryKindOfStrip) {
  expectBindings(kFaderAddress, {
                                    {0, Bound{1, 27, 0, 0, 0}},
                                    {5, Bound{1, 27, 5, 0, 5}},
                                    {39, Bound{1, 27, 39, 0, 39}},
                                    {44, Bound{1, 56, 4, 0, 44}},
                                    {50, Bound{1, 42, 2, 0, 50}},
                                    {57, Bound{1, 78, 1, 0, 57}},
                                    {58, Bound{1, 90, 0, 24, 58}},
                                    {60, Bound{1, 90, 0, 26, 60}},  // kRemoteFader3
                                    {73, Bound{1, 90, 0, 39, 73}},
                                    {74, Bound{1, 91, 0, 0, 74}},
                                    {83, Bound{1, 93, 1, 0, 83}},
                                    {86, std::nullopt},  // no record covers it
                                    {-1, Bound{1, 27, -2, 0, -1}},  // no channel: as parsed
                                });
}

TEST_F(NamedAddress, SoloMastersOfAuxAndBuses) {
  expectBindings(kSoloAddress, {
                                   {0, Bound{3, 45, 0, 0, 0}},
                                   {39, Bound{3, 45, 39, 0, 39}},
                                   {40, Bound{3, 46, 8, 0, 40}},
                                   {47, Bound{3, 46, 15, 0, 47}},
                                   {48, Bound{3, 46, 0, 0, 48}},
                                   {55, Bound{3, 46, 7, 0, 55}},
                                   {56, std::nullopt},
                                   {67, std::nullopt},
                                   {68, std::nullopt},
                               });
  // A fixed channel the solo masters do not have binds nothing either.
  expectBindings("FEkInputFader;08FFkSetupSoloMasterOn", {{40, std::nullopt}});
}

TEST_F(NamedAddress, ChannelNamesShareOnePerPair) {
  EXPECT_EQ(parse(kChannelNameAddress).records.front().count, 32);
  // Element 3 of the scene is no channel name: it covers every input.
  const ProxyAddress modules = parse("FEkNumModules");
  ASSERT_FALSE(modules.records.empty());
  EXPECT_EQ(modules.records.front().element, 3);
  EXPECT_EQ(modules.records.front().type, 1);
  EXPECT_EQ(modules.records.front().count, 40);
  EXPECT_EQ(parse(kChannelNameAddress).records.back(), (AddressRecord{32, 8, 22, -2, 0, 2}));
  expectBindings(kChannelNameAddress, {
                                          {0, Bound{2, 3, 0, 0, 0}},
                                          {31, Bound{2, 3, 31, 0, 31}},
                                          {32, Bound{2, 22, 0, 0, 16}},  // kStereoInChannelName
                                          {33, Bound{2, 22, 0, 0, 16}},
                                          {38, Bound{2, 22, 3, 0, 19}},
                                          {39, Bound{2, 22, 3, 0, 19}},
                                          {40, Bound{2, 15, 0, 0, 40}},  // kAUXModuleName
                                          {48, Bound{2, 14, 0, 0, 48}},  // kBusModuleName
                                          {56, Bound{2, 17, 0, 0, 28}},  // kStereoOutModuleName
                                          {57, Bound{2, 17, 0, 0, 28}},
                                          {58, std::nullopt},
                                      });
}

TEST_F(NamedAddress, FixedFirstChannelCodes) {
  // A fixed first channel binds the first segment for every channel; the further records exist
  // but are not consulted.
  const char* fixed = "00kBackupKeySelect/kKeySelectSelCh;0800kBackupKeySelect/kKeySelectSelCh";
  EXPECT_EQ(parse(fixed).records.size(), 2u);
  expectBindings(fixed, {{0, Bound{4, 8, 0, 24, 0}},
                         {45, Bound{4, 8, 0, 24, 45}},
                         {-1, Bound{4, 8, 0, 24, -1}}});
  // 0x38: the stereo outputs, start 56 and channel 0.
  ProxyAddress stereo = parse("38kBackupKeySelect/kKeySelectSelCh");
  EXPECT_EQ(bind(stereo, 3), (Bound{4, 8, 0, 24, 3}));
  EXPECT_EQ(stereo.current.start, 56);
}

TEST_F(NamedAddress, UnknownNamesBindNothing) {
  // An empty first name: nothing for the inputs, and the segments behind name nothing either.
  const char* empty = "FE;08FE;0CFE;0800=kAUXToMatrixPan";
  EXPECT_EQ(parse(empty).records.size(), 3u);
  ProxyAddress a = parse(empty);
  for (int w = -1; w < 90; ++w) EXPECT_EQ(bind(a, w), std::nullopt) << w;
  expectBindings("FEkInputFader/kNoSuchParam", {{0, std::nullopt}, {-1, std::nullopt}});
  expectBindings("00kNoSuchElement", {{0, std::nullopt}});
  expectBindings("FEkInputFader;08FEkNoSuchElement;0CFEkAUXFader",
                 {{40, Bound{1, 56, 0, 0, 40}}, {48, std::nullopt}, {5, Bound{1, 27, 5, 0, 5}}});
  // The prefix of a name not found has no effect: no doubled count, no parameter code.
  EXPECT_EQ(parse("FEkInputFader;04FE=kNoSuch").records.back(),
            (AddressRecord{40, 4, 0, -2, 0, 0}));
}

// A remote segment wider than one layer of 16 strips: each further 16 are the next layer's
// channel, from the segment's first parameter again.
TEST_F(NamedAddress, RemoteStripsPastOneLayerStartItsParametersAgain) {
  expectBindings("FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;"
                 "20FE#kRemote/kRemoteFader1",
                 {{58, Bound{1, 90, 0, 24, 58}},
                  {73, Bound{1, 90, 0, 39, 73}},
                  {74, Bound{1, 90, 1, 24, 74}},
                  {89, Bound{1, 90, 1, 39, 89}},
                  {90, std::nullopt}});
}

TEST_F(NamedAddress, ChannelCountsOfTheElementTableOnly) {
  const int elements =
      static_cast<int>(mem::CElementDescParser(mem::gElementDescData).GetNumElementDesc());
  ASSERT_GT(elementChannelCount(0), 0) << "the first element has channels";
  const std::pair<int, int> cases[] = {
      {27, 40}, {42, 8}, {-1, 0}, {elements, 0}, {elements + 1, 0}, {1 << 20, 0},
  };
  for (const auto& [global, channels] : cases)
    EXPECT_EQ(elementChannelCount(global), channels) << "element " << global;
}

TEST_F(NamedAddress, SingleSegmentCoversTheElementsChannels) {
  expectBindings("FEkBusFader/kFadeTime", {{0, Bound{1, 42, 0, 1, 0}},
                                           {7, Bound{1, 42, 7, 1, 7}},
                                           {8, std::nullopt}});
  expectBindings("FEkInputFader", {{39, Bound{1, 27, 39, 0, 39}}, {40, std::nullopt}});
}

TEST_F(NamedAddress, ParamPrefixes) {
  // "=" doubles the count and counts the param by pairs; "@" odd params, "^" even params.
  expectBindings("FEkInputFader;04FE=kInputAUXPan", {{40, Bound{1, 35, 0, 0, 40}},
                                                     {43, Bound{1, 35, 3, 1, 43}},
                                                     {47, Bound{1, 35, 7, 3, 47}},
                                                     {48, std::nullopt}});
  expectBindings("FEkInputFader;08FE@kInputAUX", {{41, Bound{1, 34, 1, 3, 41}}});
  expectBindings("FEkInputFader;08FE^kInputAUX", {{41, Bound{1, 34, 1, 2, 41}}});
  // A fixed channel in a further segment.
  expectBindings("FEkInputFader;0805kBusFader", {{42, Bound{1, 42, 5, 0, 42}}});
  // "#" steps the param through 16 from its base; only from server channel 58 on does the
  // channel become the remote layer's (a count code "FD" is 16).
  expectBindings("FEkInputFader;FDFE#kRemote/kRemoteEncoder1",
                 {{40, Bound{1, 90, 0, 48, 40}}, {55, Bound{1, 90, 15, 63, 55}},
                  {56, std::nullopt}});
  // A remote segment of another count than the console's 96 keeps it; its strips past the
  // sixteenth start the parameters again.
  expectBindings("FEkInputFader;20FE#kRemote/kRemoteEncoder1",
                 {{55, Bound{1, 90, 15, 63, 55}}, {56, Bound{1, 90, 16, 48, 56}}});
}

TEST_F(NamedAddress, BalanceOfAPairOnItsOddChannel) {
  const char* balance =
      "FEkInputChannelPan;08FEkBusBalance;0CFEkAUXBalance;08FEkMatrixBalance;02FEkStereoBalance";
  expectBindings(balance, {{56, Bound{1, 77, 1, 0, 56}},
                           {57, Bound{1, 77, 1, 0, 57}},
                           {48, Bound{1, 41, 0, 0, 48}}});  // kBusBalance keeps its channel
  // Only the balance itself (parameter 0) moves; the element's other parameters stay.
  expectBindings("FEkInputChannelPan;08FE^kMatrixBalance",
                 {{40, Bound{1, 67, 1, 0, 40}}, {42, Bound{1, 67, 2, 4, 42}}});
  // The rule goes by element number alone: type 3 element 67 is kAutomixSafeInput.
  expectBindings("FEkInputFader;08FEkAutomixSafeInput", {{40, Bound{3, 67, 1, 0, 40}}});
  // Only parameter 0, the balance itself, moves; the element's other parameters keep the channel.
  expectBindings("FEkInputFader;08FE@kAutomixSafeInput", {{40, Bound{3, 67, 0, 1, 40}}});
  expectBindings("FEkInputFader;08FE^kAutomixSafeInput", {{40, Bound{3, 67, 1, 0, 40}},
                                                          {42, Bound{3, 67, 2, 4, 42}}});
}

TEST_F(NamedAddress, TextEndingInsideACodeNamesNothing) {
  for (const char* text : {"FEkInputFader;0", "FEkInputFader;08", "FEkInputFader;08F", "F", ""}) {
    ProxyAddress a = parse(text);
    EXPECT_TRUE(a.records.empty()) << text;
    EXPECT_EQ(a.current.channel, -3) << text;
    EXPECT_EQ(a.current.param, -1) << text;
    for (int w : {-1, 0, 45}) EXPECT_EQ(bind(a, w), std::nullopt) << text << " " << w;
  }
  EXPECT_EQ(parse("FEkInputFader;").records.size(), 1u);
  EXPECT_TRUE(parse(std::string()).records.empty());
}

TEST_F(NamedAddress, AtMostEightFurtherRecords) {
  std::string text = "FEkInputFader";
  for (int i = 0; i < 12; ++i) text += ";01FEkBusFader";
  EXPECT_EQ(parse(text).records.size(), 9u);
}

TEST_F(NamedAddress, AnAddressIsParsedOnce) {
  ProxyAddress a = parse(kFaderAddress);
  const auto records = a.records;
  ASSERT_TRUE(bind(a, 44));
  EXPECT_EQ(a.current.channel, 4);
  parseSymbolicAddress(a, "00kBackupKeySelect");  // the records stay; the channel code returns
  EXPECT_EQ(a.records, records);
  EXPECT_EQ(a.current.channel, -2);
  a.records.clear();
  parseSymbolicAddress(a, "00kBackupKeySelect");
  EXPECT_EQ(a.records.size(), 1u);
  EXPECT_EQ(bind(a, 3), (Bound{4, 8, 0, 0, 3}));
}

// The channels of an element by its global index: none outside the table.
TEST(ElementChannels, EveryElementOfTheTableAndNoneBeyond) {
  const mem::CElementDescParser table(mem::gElementDescData);
  const int count = static_cast<int>(table.GetNumElementDesc());
  EXPECT_EQ(elementChannelCount(27), 40) << "the input faders";
  EXPECT_EQ(elementChannelCount(count - 1),
            static_cast<int>(table.GetIndElementDesc(uint32_t(count - 1)).numChannels()));
  for (const int beyond : {-1, count, count + 1})
    EXPECT_EQ(elementChannelCount(beyond), 0) << beyond;
}

TEST(UniqueKey, ElementChannelAndParamFields) {
  EXPECT_EQ(buildUniqueKey(27, 0, 5), 27u << 20 | 5u << 12);
  EXPECT_EQ(buildUniqueKey(415, 11, 0), 0x19F0000Bu);
  EXPECT_EQ(buildUniqueKey(414, 4095, 255), 0x19EFFFFFu);
  EXPECT_EQ(buildUniqueKey(1, 4096, 0), buildUniqueKey(1, 0, 1));  // fields are not masked
}

}  // namespace
}  // namespace memapi
