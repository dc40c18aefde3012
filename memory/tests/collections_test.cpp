// The six global-settings collections: their tables, bulk round trips, delivery only where
// values differ, the setup filter, import checks and the conversion of older versions.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include <memory/collection.h>
#include <memory/collections.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include "formats/mem_util.h"

namespace mem {
namespace {

// These tests drive six collections and their common base over a `CMixerMemory` brought to its
// power-on state. Most follow one path: values are written into elements, collected into a block
// with `GetData`, sometimes edited in the buffer, then handed to `SetData` or `ImportData`, after
// which element values, dirty marks and result codes are compared. The blocks edited here carry a
// big-endian version word at byte 16 and a checksum in the last two bytes, so a block edited by
// hand needs its checksum renewed before it is delivered. Banked collections map the bank number
// to a channel, or a group of channels, of the element.
uint32_t Size(const std::vector<uint8_t>& b) { return static_cast<uint32_t>(b.size()); }

// gtest builds a new fixture object for every test, so `m` with its values and dirty marks does
// not carry over from one test to the next.
class Collections : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here ends `SetUp` and makes gtest skip the test body, so no test runs on
    // memory that failed to initialize.
    ASSERT_EQ(m.Initialize(), kOk);
    m.PowerOnReset();
  }

  template <class C>
  std::unique_ptr<C> Make() {
    auto c = std::make_unique<C>(m);
    // EXPECT is needed here because the ASSERT macros only compile in functions returning void. A
    // failed `Initialize` is therefore reported while the test carries on with the object.
    EXPECT_EQ(c->Initialize(), kOk);
    return c;
  }
  // Sized by `GetDataSize`, the length of a block in the current version, which can be shorter
  // than `GetWorkSize`: 54 against 70 for the assignable layers.
  std::vector<uint8_t> Block(CCollectionBase& c, uint16_t bank = 0) {
    std::vector<uint8_t> b(c.GetDataSize());
    EXPECT_EQ(c.GetData(bank, b.data(), static_cast<uint32_t>(b.size())), kOk);
    return b;
  }
  // Called after a test has prepared its values, so that marks found later come from the operation
  // under test.
  void ResetAllDirty() {
    for (uint32_t e = 0; e < kNumElementDesc; ++e) m.GetElement(e)->ResetAllParamDirty(kDirtyAll);
  }
  // Asks for bits 0 to 11 one at a time on each element; a mark above bit 11 would go unnoticed.
  bool AnyDirty() {
    for (uint32_t e = 0; e < kNumElementDesc; ++e) {
      for (uint32_t bit = 0; bit < 12; ++bit) {
        if (m.GetElement(e)->GetElementDirty(1u << bit)) return true;
      }
    }
    return false;
  }
  CElement* E(uint32_t element) { return m.GetElement(element); }

  CMixerMemory m;
};

TEST_F(Collections, SizesBanksAndVersions) {
  struct Case {
    // A factory rather than an object: it lets collections of different classes share one table
    // through the base pointer, and each is built only when its case runs.
    std::function<std::unique_ptr<CCollectionBase>()> make;
    uint32_t size, work;
    uint16_t banks, current, newest;
  };
  // The work size can exceed the data size because a newer layout may be longer. For the
  // assignable layer, version 0 takes 20 bytes of head, 16 words and a 2-byte checksum, 54 in all;
  // version 1 has 24 words and takes 70.
  const Case cases[] = {
      {[&] { return Make<CProgramCollection>(); }, 150, 150, 1, 0, 0},
      {[&] { return Make<CControlCollection>(); }, 5494, 5494, 1, 2, 4},
      {[&] { return Make<CUdefKeyCollection>(); }, 54, 54, 8, 2, 3},
      {[&] { return Make<CAsgnLayerCollection>(); }, 54, 70, 4, 0, 1},
      {[&] { return Make<CUdefLayerCollection>(); }, 1894, 1894, 4, 1, 1},
      {[&] { return Make<CSetupCollection>(); }, 2074, 2074, 1, 7, 7},
  };
  for (const Case& c : cases) {
    auto col = c.make();
    EXPECT_EQ(col->GetDataSize(), c.size);
    EXPECT_EQ(col->GetWorkSize(), c.work);
    EXPECT_EQ(col->GetNumBanks(), c.banks);
    EXPECT_EQ(col->GetCurrentVersion(), c.current);
    EXPECT_EQ(col->GetNewestVersion(), c.newest);
    // The last bank answers, the one past it does not.
    const uint8_t* address = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(col->GetDataInfo(c.banks - 1, address, size), kOk);
    EXPECT_EQ(size, c.size);
    EXPECT_EQ(col->GetDataInfo(c.banks, address, size), kOutOfRange);
    // `address` was also passed to the successful call just before, so null here means the refused
    // call cleared it.
    EXPECT_EQ(address, nullptr);
  }
  // The versions array is indexed by version number. These two are the layouts between which the
  // older setup block is converted further down.
  EXPECT_EQ(SetUpVerTable.versions[7].table->numRows, 80u);
  EXPECT_EQ(SetUpVerTable.versions[3].table->numRows, 73u);
}

// Every row names an existing element and, except where a newer console's wider element is
// described, parameters and channels it has.
TEST_F(Collections, TablesNameWhatTheElementsHold) {
  const VersionTable* tables[] = {&ProgramVerTable,   &ControlVerTable, &UdefKeyVerTable,
                                  &AsgnLayerVerTable, &UdefRmtVerTable, &SetUpVerTable};
  for (const VersionTable* t : tables) {
    for (uint32_t v = 0; v < t->numVersions; ++v) {
      const ElementTable* table = t->versions[v].table;
      // A version number can be known and yet have no table; blocks of such a version are refused
      // with `kWrongVersion`, as version 3 of the control collection shows.
      if (!table) continue;
      // Three head rows and the closing checksum row make four the least a table can have; the
      // check also guards the fixed indices below.
      ASSERT_GE(table->numRows, 4u);
      EXPECT_EQ(table->rows[0].element, kSceneTitle);
      EXPECT_EQ(table->rows[1].element, kSceneVersion);
      EXPECT_EQ(table->rows[2].element, kSceneAttribute);
      EXPECT_EQ(table->rows[table->numRows - 1].element, kSetupCheckSum);
      for (uint32_t r = 0; r < table->numRows; ++r) {
        const ElementTableRow& row = table->rows[r];
        const CElement* e = E(row.element);
        ASSERT_NE(e, nullptr) << "row " << r;
        EXPECT_LE(row.firstParam, row.lastParam) << "row " << r;
        // Version 1 of the assignable layer lists 24 keys, beyond what the element is checked for.
        // Skipping only from here on still holds its rows to an existing element and an ordered
        // parameter range.
        if (t == &AsgnLayerVerTable && v == 1) continue;
        EXPECT_LT(row.lastParam, e->GetNumParams()) << "element " << row.element;
        const uint32_t mode = row.flags & kRowChannelModeMask;
        // In other channel modes the row's channel count is not compared with the element's.
        if (mode == 0 || mode == 0x1000) {
          EXPECT_LE(row.channels, e->GetNumChannels()) << "element " << row.element;
        }
      }
    }
  }
}

TEST_F(Collections, BankRoundTripRestoresTheBank) {
  auto keys = Make<CUdefKeyCollection>();
  CElement* define = E(kSetupUserDefine);
  // Bank 3 is channel 3 of the element. The values 1 to 48 are all different, so a parameter
  // restored to the wrong place would show.
  for (uint32_t p = 0; p < 48; ++p) define->SetIndParam(3, p, static_cast<int32_t>(p + 1), 0);
  const std::vector<uint8_t> saved = Block(*keys, 3);
  // Overwriting all 48 separates the restored parameters, which return to p + 1, from those the
  // block does not hold, which stay at 200.
  for (uint32_t p = 0; p < 48; ++p) define->SetIndParam(3, p, 200, 0);
  define->SetIndParam(2, 0, 77, 0);

  ResetAllDirty();
  ASSERT_EQ(keys->SetData(3, saved.data(), static_cast<uint32_t>(saved.size()), kDirtyAll, true),
            kOk);
  for (uint32_t p = 0; p < 48; ++p) {
    // The block holds parameters 0-7, 16-23 and 32-47. That is 8 + 8 + 16 = 32 values of one byte,
    // which with the 20-byte head and the checksum gives the 54 bytes of this collection.
    const bool stored = p < 8 || (p >= 16 && p < 24) || p >= 32;
    EXPECT_EQ(define->GetIndParam(3, p), stored ? static_cast<int32_t>(p + 1) : 200) << p;
  }
  EXPECT_EQ(define->GetIndParam(2, 0), 77);  // another bank
  EXPECT_EQ(define->GetIndParamDirty(3, 0, 1u << 3, false), 1);
  EXPECT_FALSE(m.GetRecalling());
  // Eight banks are numbered 0 to 7, so 8 is the first one refused.
  EXPECT_EQ(keys->SetData(8, saved.data(), static_cast<uint32_t>(saved.size()), 0, true),
            kOutOfRange);
}

// The filter is a free function without a context argument, so its count lives in a global, which
// a test must zero before use.
int gFilterCalls = 0;
int CountingFilter(CElement**, uint32_t, uint32_t, uint32_t, int32_t, uint32_t) {
  ++gFilterCalls;
  return 1;
}

TEST_F(Collections, UnchangedBlockWritesAndDirtiesNothing) {
  auto setup = Make<CSetupCollection>();
  E(kSetupPreference)->SetIndParam(5, 0, 1, 0);
  E(kGlobalInputFadeTime)->SetIndParam(7, 0, 100, 0);
  const std::vector<uint8_t> block = Block(*setup);
  ResetAllDirty();
  gFilterCalls = 0;
  setup->SetDeliverFilter(CountingFilter);  // asked only about values that differ
  ASSERT_EQ(setup->SetData(0, block.data(), static_cast<uint32_t>(block.size()), kDirtyAll, true),
            kOk);
  EXPECT_EQ(gFilterCalls, 0);
  // `kDirtyAll` was passed, yet nothing is marked: a mark needs a value that actually changes.
  EXPECT_FALSE(AnyDirty());
  EXPECT_EQ(Block(*setup), block);
}

TEST_F(Collections, SetupDeliveryLeavesTheConsolesOwnValuesAlone) {
  auto setup = Make<CSetupCollection>();
  std::vector<uint8_t> block = Block(*setup);
  struct Value {
    uint32_t element, param, chIndex;
    int32_t value;
    bool delivered;
  };
  // Each value has to differ from what the element holds, or a blocked delivery could not be told
  // from one with nothing to do. That is why the first backup monitor entry writes 0 while the
  // others write 1.
  const Value values[] = {
      {kSetupMeterSetup, kMeterSetupLayerSwMB, 0, 1, false},
      {kSetupMeterSetup, kMeterSetupInpPoint, 0, 1, true},
      {kSetupRemote, kSetupRemoteSwLatch, 0, 1, false},
      {kSetupDIOParam, kDIOSL1SRC12Fs, 0, 1, false},
      {kSetupDIOParam, kDIOSL6SRC78Fs, 0, 1, false},
      {kSetupDIOParam, kDIOSL1SRC12Fs - 1, 0, 1, true},
      {kSetupSoloChOn, kSoloChOn, 5, 1, false},
      {kSetupSoloChOn, kSoloChSafe, 5, 1, true},
      {kBackupMonitor, 0, 0, 0, false},  // defaults to 1
      {kBackupMonitor, 13, 0, 1, false},
      {kBackupMonitor, 14, 0, 1, true},
      {kBackupMonitor, 19, 0, 1, false},
      {kSetupPreference, 0, 9, 1, true},
  };
  std::vector<int32_t> before;
  for (const Value& v : values) {
    // Read before `SetData`, since this is the value a filtered parameter must still have
    // afterwards.
    before.push_back(E(v.element)->GetIndParam(v.chIndex, v.param));
    ASSERT_EQ(setup->InsertIndParamToBuf(v.element, v.param, v.chIndex, v.value, block.data()), kOk)
        << v.element << "." << v.param;
  }
  // The inserts changed the data under the old checksum; without a new one `SetData` would answer
  // `kInvalidCheckSum` and deliver nothing.
  mem_SetBlockCheckSum(block.data(), static_cast<uint32_t>(block.size()));
  ASSERT_EQ(setup->SetData(0, block.data(), static_cast<uint32_t>(block.size()), kDirtyAll, true),
            kOk);
  for (size_t i = 0; i < std::size(values); ++i) {
    const Value& v = values[i];
    EXPECT_EQ(E(v.element)->GetIndParam(v.chIndex, v.param), v.delivered ? v.value : before[i])
        << v.element << "." << v.param;
  }
}

TEST(SetupDeliverFilter, KeepsTheListedValuesOut) {
  struct Case {
    uint32_t element, param;
    int pass;
  };
  // Many entries sit on both sides of an edge: digital I/O parameter 45 passes while 46 and 69 do
  // not, and backup monitor 14 passes, 15 does not, 20 passes again and 21 does not.
  const Case cases[] = {
      {kSetupMeterSetup, 2, 0}, {kSetupMeterSetup, 1, 1},   {kSetupRemote, 2, 0},
      {kSetupRemote, 3, 1},     {kSetupDIOParam, 45, 1},    {kSetupDIOParam, 46, 0},
      {kSetupDIOParam, 69, 0},  {kSetupSoloChOn, 0, 0},     {kSetupSoloChOn, 1, 1},
      {kSetupSoloChOn, 2, 0},   {kSetupAutomixSetup, 5, 0}, {kSetupAutomixSetup, 4, 1},
      {kBackupMonitor, 3, 0},   {kBackupMonitor, 4, 1},     {kBackupMonitor, 7, 1},
      {kBackupMonitor, 8, 0},   {kBackupMonitor, 14, 1},    {kBackupMonitor, 15, 0},
      {kBackupMonitor, 20, 1},  {kBackupMonitor, 21, 0},    {kBackupMonitor, 22, 1},
      {kSetupPreference, 2, 1},
  };
  for (const Case& c : cases) {
    // The element array is null, so for these cases the answer has to come from the element and
    // parameter numbers alone.
    EXPECT_EQ(setup_DeliverFilter(nullptr, c.element, c.param, 0, 1, kDirtyAll), c.pass)
        << c.element << "." << c.param;
  }
}

// An assignable layer of a newer console (version 1): 24 keys numbered 1 to 24.
std::vector<uint8_t> LayerOfVersion1() {
  std::vector<uint8_t> v1(70, 0);
  std::memset(v1.data(), ' ', 16);
  mem_PutBE16(&v1[16], 1);
  // Key p lies at byte 20 + 2p. The last, p = 23, fills bytes 66 and 67, leaving 68 and 69 for the
  // checksum, which is set last because it covers everything before it.
  for (uint32_t p = 0; p < 24; ++p) mem_PutBE16(&v1[20 + 2 * p], static_cast<uint16_t>(p + 1));
  mem_SetBlockCheckSum(v1.data(), 70);
  return v1;
}

TEST_F(Collections, AssignableLayerOfANewerConsoleKeepsSixteen) {
  auto layer = Make<CAsgnLayerCollection>();
  const std::vector<uint8_t> v1 = LayerOfVersion1();

  ASSERT_EQ(layer->SetData(2, v1.data(), 70, kDirtyAll, true), kOk);
  CElement* e = E(kUserAssignableLayer);
  for (uint32_t p = 0; p < 16; ++p) EXPECT_EQ(e->GetIndParam(2, p), static_cast<int32_t>(p + 1));
  EXPECT_EQ(e->GetIndParam(1, 0), 0);
  EXPECT_FALSE(layer->IsGroupProcForced());

  // Collecting the bank again writes the current layout, so the version word is 0 and only 16 keys
  // follow the head.
  const std::vector<uint8_t> v0 = Block(*layer, 2);
  EXPECT_EQ(mem_GetBE16(&v0[16]), 0);
  for (uint32_t p = 0; p < 16; ++p) EXPECT_EQ(mem_GetBE16(&v0[20 + 2 * p]), p + 1);
}

// A block of a newer layout is converted into the current one on import, and says so.
TEST_F(Collections, ANewerBlockIsConvertedOnImport) {
  auto layer = Make<CAsgnLayerCollection>();
  const std::vector<uint8_t> v1 = LayerOfVersion1();
  std::vector<uint8_t> dest(layer->GetWorkSize(), 0xEE);
  bool converted = false;
  ASSERT_EQ(layer->ImportData(v1.data(), 70, dest.data(), Size(dest), 0, converted), kOk);
  EXPECT_TRUE(converted);
  EXPECT_EQ(mem_GetBE16(&dest[16]), 0);
  // The checksum is tested over the 54 bytes of the converted block, not over the 70 bytes of the
  // destination.
  EXPECT_TRUE(mem_BlockCheckSumValid(dest.data(), layer->GetDataSize()));
}

// The sizes a collection's blocks are asked for, one byte either side: a bank read into a
// buffer one byte short, initial data of another size; a collect without checksum leaves the
// checksum word clear.
TEST_F(Collections, BlockSizesAtTheirLimits) {
  auto control = Make<CControlCollection>();
  const uint32_t size = control->GetDataSize();
  // One byte more than a block, so that the call with `size + 1` still names memory that exists.
  std::vector<uint8_t> b(size + 1, 0xEE);
  EXPECT_EQ(control->GetData(0, b.data(), size - 1), kOutOfRange);
  EXPECT_EQ(control->GetInitialData(b.data(), size + 1, 0), kWrongDataSize);
  EXPECT_EQ(control->GetInitialData(b.data(), size - 1, 0), kWrongDataSize);
  ASSERT_EQ(control->GetInitialData(b.data(), size, 0), kOk);
  // With 0xEE everywhere first, zeros in the checksum word prove that the collect wrote them.
  std::fill(b.begin(), b.end(), 0xEE);
  ASSERT_EQ(control->CollectParamsToBuffer(0, 0, b.data(), false), kOk);
  EXPECT_EQ(b[size - 2], 0);
  EXPECT_EQ(b[size - 1], 0);
  ASSERT_EQ(control->CollectParamsToBuffer(0, 0, b.data(), true), kOk);
  EXPECT_TRUE(mem_BlockCheckSumValid(b.data(), size));
}

TEST_F(Collections, ImportRefusalsLeaveTheDestinationUnchanged) {
  auto control = Make<CControlCollection>();
  E(kSetupCntrlChangeTable)->SetIndParam(0, 0, 12, 0);
  const std::vector<uint8_t> good = Block(*control);
  const uint32_t size = static_cast<uint32_t>(good.size());

  // The checksum is renewed after the version is changed, which leaves the version as the only
  // reason for refusal.
  auto withVersion = [&](uint16_t version) {
    std::vector<uint8_t> b = good;
    mem_PutBE16(&b[16], version);
    mem_SetBlockCheckSum(b.data(), size);
    return b;
  };
  std::vector<uint8_t> badSum = good;
  badSum[100] ^= 1;
  std::vector<uint8_t> longer = good;
  longer.resize(size + 2);
  // The longer block gets a valid checksum at its new end, so its length alone is wrong.
  mem_SetBlockCheckSum(longer.data(), size + 2);
  struct Case {
    const char* name;
    std::vector<uint8_t> data;
    uint32_t size;
    int code;
  };
  // The head is 20 bytes, so 19 falls inside it and 20 leaves no data. For this collection the
  // current version is 2 and the newest 4: 5 lies beyond it, while 3 and 0 are in range but have
  // no table.
  const Case cases[] = {
      {"empty", {}, 0, kWrongDataSize},
      {"shorter than the head", good, 19, kWrongDataSize},
      {"head only", good, 20, kWrongDataSize},
      {"truncated", good, size - 2, kWrongDataSize},
      {"longer", longer, size + 2, kWrongDataSize},
      {"newer than the newest", withVersion(5), size, kWrongVersion},
      {"known but without table", withVersion(3), size, kWrongVersion},
      {"older without table", withVersion(0), size, kWrongVersion},
      {"bad checksum", badSum, size, kInvalidCheckSum},
  };
  std::vector<uint8_t> dest(control->GetWorkSize(), 0xA5);
  for (const Case& c : cases) {
    // Starts as true so that the check below shows a refused import setting it to false.
    bool converted = true;
    // The empty case passes a valid pointer with size 0, so the size is what gets refused and not
    // a null pointer.
    const uint8_t* data = c.data.empty() ? good.data() : c.data.data();
    EXPECT_EQ(control->ImportData(data, c.size, dest.data(), static_cast<uint32_t>(dest.size()), 0,
                                  converted),
              c.code)
        << c.name;
    EXPECT_FALSE(converted) << c.name;
    EXPECT_EQ(std::count(dest.begin(), dest.end(), 0xA5), static_cast<long>(dest.size())) << c.name;
    // The good block holds 12 here, so 99 surviving `SetData` shows that a refused block wrote
    // nothing to this element.
    E(kSetupCntrlChangeTable)->SetIndParam(0, 0, 99, 0);
    EXPECT_EQ(control->SetData(0, data, c.size, kDirtyAll, true), c.code) << c.name;
    EXPECT_EQ(E(kSetupCntrlChangeTable)->GetIndParam(0, 0), 99) << c.name;
  }
  bool converted = false;
  EXPECT_EQ(control->ImportData(good.data(), size, dest.data(), size - 2, 0, converted),
            kOutOfRange);  // destination too small
  // A block already in the current version needs a destination of just its own size and arrives
  // byte for byte the same.
  EXPECT_EQ(control->ImportData(good.data(), size, dest.data(), size, 0, converted), kOk);
  EXPECT_EQ(std::memcmp(dest.data(), good.data(), size), 0);
}

// A setup block of the previous console generation: fewer rows and the recall-safe mode as a
// byte. What it holds moves to its new place; what it lacks keeps the current value.
TEST_F(Collections, OlderSetupIsConvertedIntoTheCurrentLayout) {
  auto setup = Make<CSetupCollection>();
  const VersionEntry& v3 = *setup->GetVersionLayout(3);
  const uint32_t size = setup->CalcDataSize(v3);
  ASSERT_LT(size, setup->GetDataSize());
  std::vector<uint8_t> old(size, 0);
  // The version word goes in before the inserts: `InsertIndParamToBuf` is given no layout, so the
  // block itself has to say which one applies.
  mem_PutBE16(&old[16], 3);
  struct Value {
    uint32_t element, param, chIndex;
    int32_t value;
  };
  // 200 does not fit a signed byte, where it would read as -56, so it also checks that the
  // one-byte mode is widened without a sign.
  const Value values[] = {
      {kSetupPreference, 0, 3, 1},
      {kGlobalRecallSafeEnable, kRecallSafeIndMode, 0, 200},
      {kGlobalOutGroupFadeTime, 0, 3, 55},
  };
  for (const Value& v : values) {
    ASSERT_EQ(setup->InsertIndParamToBuf(v.element, v.param, v.chIndex, v.value, old.data()), kOk);
  }
  uint32_t offset, bit, width;
  ASSERT_EQ(setup->GetIndParamOffset(v3, kGlobalRecallSafeEnable, 2, 0, offset, bit, width), kOk);
  EXPECT_EQ(width, 1u);  // a byte in that layout
  mem_SetBlockCheckSum(old.data(), size);

  // Set before the import, because the conversion fills rows the old block lacks from the current
  // element values.
  E(kSetupMachineDaw)->SetIndParam(0, 0, 1, 0);  // not in the old layout
  std::vector<uint8_t> dest(setup->GetWorkSize(), 0);
  bool converted = false;
  ASSERT_EQ(setup->ImportData(old.data(), size, dest.data(), static_cast<uint32_t>(dest.size()), 5,
                              converted),
            kOk);
  EXPECT_TRUE(converted);
  EXPECT_EQ(mem_GetBE16(&dest[16]), 7);
  EXPECT_TRUE(mem_BlockCheckSumValid(dest.data(), setup->GetDataSize()));
  for (const Value& v : values) {
    int32_t value = -1;
    ASSERT_EQ(setup->ExtractIndParamCore(v.element, v.param, v.chIndex, value, dest.data()), kOk);
    EXPECT_EQ(value, v.value) << v.element;
  }
  int32_t daw = 0;
  ASSERT_EQ(setup->ExtractIndParamCore(kSetupMachineDaw, 0, 0, daw, dest.data()), kOk);
  EXPECT_EQ(daw, E(kSetupMachineDaw)->GetIndParam(0, 0));

  // The old block goes in unconverted this time: `SetData` has to do the conversion itself before
  // it delivers.
  ASSERT_EQ(setup->SetData(0, old.data(), size, kDirtyAll, true), kOk);
  EXPECT_EQ(E(kGlobalRecallSafeEnable)->GetIndParam(0, kRecallSafeIndMode), 200);
  EXPECT_EQ(E(kGlobalOutGroupFadeTime)->GetIndParam(3, 0), 55);
}

TEST_F(Collections, RemoteLayerOfVersionZeroKeepsTheBankSwitch) {
  auto remote = Make<CUdefLayerCollection>();
  CElement* bank = E(kSetupRemoteUDFBank);
  // Parameter 16 is the bank switch, which version 0 does not hold; it is set to 1 so that a reset
  // to 0 would be noticed.
  bank->SetIndParam(1, 16, 1, 0);
  const VersionEntry& v0 = *remote->GetVersionLayout(0);
  std::vector<uint8_t> old(remote->CalcDataSize(v0), 0);
  mem_PutBE16(&old[16], 0);
  ASSERT_EQ(remote->InsertIndParamToBuf(kSetupRemoteUDFBank, 0, 0, 'A', old.data()), kOk);
  // Channel numbers in the buffer count within one bank. With 16 channels to a bank, channel 15
  // delivered to bank 1 lands on element channel 16 + 15 = 31.
  ASSERT_EQ(remote->InsertIndParamToBuf(kSetupRemoteUDFBDForm, 47, 15, 0x1234, old.data()), kOk);
  mem_SetBlockCheckSum(old.data(), static_cast<uint32_t>(old.size()));
  ASSERT_EQ(remote->SetData(1, old.data(), static_cast<uint32_t>(old.size()), kDirtyAll, true),
            kOk);
  EXPECT_EQ(bank->GetIndParam(1, 0), 'A');
  EXPECT_EQ(bank->GetIndParam(1, 16), 1);
  EXPECT_EQ(E(kSetupRemoteUDFBDForm)->GetIndParam(31, 47), 0x1234);  // bank 1, channel 15
}

TEST_F(Collections, DirtyMarksCoverTheDeliveredRowsOfTheUnit) {
  auto keys = Make<CUdefKeyCollection>();
  ResetAllDirty();
  // An empty mask is accepted and marks nothing.
  EXPECT_EQ(keys->SetDirtyForElementTable(4, 0), kOk);
  EXPECT_FALSE(AnyDirty());
  EXPECT_EQ(keys->SetDirtyForElementTable(4, kDirtyAll), kOk);
  CElement* define = E(kSetupUserDefine);
  // Parameters 7 and 8 straddle the end of the first stored range, and channel 3 checks that the
  // neighbouring bank stays unmarked.
  EXPECT_EQ(define->GetIndParamDirty(4, 7, 1u << 3, false), 1);
  EXPECT_EQ(define->GetIndParamDirty(4, 8, 1u << 3, false), 0);
  EXPECT_EQ(define->GetIndParamDirty(3, 7, 1u << 3, false), 0);
  EXPECT_EQ(E(kSceneTitle)->GetElementDirty(1u << 3), 0);  // collected but not delivered
}

TEST_F(Collections, PlainCollectionAnswersNotAvailable) {
  CCollectionBase plain(m);
  EXPECT_EQ(plain.Initialize(), kOk);
  // The base class has no tables of its own: `Initialize` succeeds but leaves it uninitialized,
  // and the data calls below answer `kNotAvailable`.
  EXPECT_FALSE(plain.IsInitialized());
  uint8_t buffer[64] = {};
  const uint8_t* address = nullptr;
  // A nonzero start value makes the later check for 0 show that the refused call cleared it.
  uint32_t size = 7;
  EXPECT_EQ(plain.GetNumBanks(), 0);
  EXPECT_EQ(plain.GetDataSize(), 0u);
  EXPECT_EQ(plain.GetDataInfo(0, address, size), kNotAvailable);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(plain.GetData(0, buffer, sizeof buffer), kNotAvailable);
  EXPECT_EQ(plain.SetData(0, buffer, sizeof buffer, kDirtyAll, true), kNotAvailable);
  bool converted = false;
  EXPECT_EQ(plain.ImportData(buffer, sizeof buffer, buffer, sizeof buffer, 0, converted),
            kNotAvailable);
}

TEST_F(Collections, LiveObjectCounts) {
  // The counters are static and shared by the whole test program, so the test compares differences
  // and not absolute numbers.
  const int base = CCollectionBase::sNumAllocatedForClass;
  const int setups = CSetupCollection::sNumAllocatedForClass;
  {
    CSetupCollection a(m);
    CProgramCollection b(m);
    // The base counter includes objects of every derived class, so both locals count; the setup
    // counter rises only for `a`. Leaving the block destroys both and must bring the counters
    // back.
    EXPECT_EQ(CCollectionBase::sNumAllocatedForClass, base + 2);
    EXPECT_EQ(CSetupCollection::sNumAllocatedForClass, setups + 1);
  }
  EXPECT_EQ(CCollectionBase::sNumAllocatedForClass, base);
  EXPECT_EQ(CSetupCollection::sNumAllocatedForClass, setups);
}

}  // namespace
}  // namespace mem
