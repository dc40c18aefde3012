/*
 * Checks the lookup from an element name and a parameter name to their numbers, and the reverse
 * lookup back to names. Single cases go through find(), which adds the global element index, while
 * the table-wide tests walk elementMapEntries, whose lists end at a null name. Names resolve only
 * while the process-wide reference count is above zero, so the fixture takes one reference for
 * each test and drops it afterwards. The last test does without the fixture because it checks
 * exact counts, starting from zero.
 */
#include <memapi/name_lookup.h>
#include <memapi/numbering.h>

#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "names/name_table.h"

namespace memapi {
namespace {

using NS_LookupUtility::element_s;

class NameLookup : public ::testing::Test {
 protected:
  void SetUp() override { NS_LookupUtility::AddRef(); }
  void TearDown() override { NS_LookupUtility::Release(); }
};

struct Found {
  int type, element, param, global;
};

// An empty result means that the names did not resolve. A global of -1 means that they did, but
// that the type and element have no global index.
std::optional<Found> find(const char* element, const char* param) {
  element_s out;
  if (!NS_LookupUtility::lookup(out, element, param)) return std::nullopt;
  return Found{out.type, out.element, out.param,
               translateElementIndex(out.type, out.element).value_or(-1)};
}

TEST_F(NameLookup, NamesResolveToTypeElementParamAndGlobal) {
  struct Case {
    const char* element;
    const char* param;
    std::optional<Found> want;
  };
  // The global index is the element number plus a start for its type: 0, 105, 128, 258 and 415 for
  // types 1 to 5 in these cases. Type 2 element 3 gives 108.
  const Case cases[] = {
      {"kInputFader", "kFadeTime", Found{1, 27, 1, 27}},
      {"kInputChannelName", "kChannelNameLong1", Found{2, 3, 4, 108}},
      {"kSetupSurrBusAssign", "kSurr51BusAssign", Found{3, 91, 1, 219}},
      {"kMeterInputRaw", "kMeterCompGR", Found{4, 112, 3, 370}},
      {"kWexlWindow", "kWexlWinMeter", Found{5, 0, 7, 415}},
      {"kRemote", "kRemoteFader1", Found{1, 90, 24, 90}},
      {"kHuiPanel", "kTrivoraTransRehearsal", Found{4, 42, 139, 300}},
      {"kHuiPanel", "kHuiNumerics4", Found{4, 42, 58, 300}},  // the order as the console has it
      {"kInputFader", nullptr, Found{1, 27, 0, 27}},         // no parameter name: parameter 0
      {"kinputfader", "kFader", std::nullopt},               // names are case-sensitive
      {"kInputFader", "kfader", std::nullopt},
      {"kInputFader", "kTitle1", std::nullopt},  // a name of another element's list
      {"kInputFader", "", std::nullopt},
      {"", nullptr, std::nullopt},
      {"kInputFade", nullptr, std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = find(c.element, c.param);
    const std::string what = std::string(c.element ? c.element : "(null)") + "/" +
                             (c.param ? c.param : "(null)");
    // Must stop the test on a mismatch, because c.want is dereferenced below whenever got holds a
    // value.
    ASSERT_EQ(got.has_value(), c.want.has_value()) << what;
    if (!got) continue;
    EXPECT_EQ(got->type, c.want->type) << what;
    EXPECT_EQ(got->element, c.want->element) << what;
    EXPECT_EQ(got->param, c.want->param) << what;
    EXPECT_EQ(got->global, c.want->global) << what;
  }
}

TEST_F(NameLookup, AFailedLookupLeavesTheResultAlone) {
  // The fields are initialised in the order element, param, type, unlike Found, which starts with
  // the type. The reverse lookup cases below use this order too.
  element_s out{7, 8, 9};
  EXPECT_FALSE(NS_LookupUtility::lookup(out, "kInputFader", "kNoSuchParam"));
  EXPECT_FALSE(NS_LookupUtility::lookup(out, "kNoSuchElement", nullptr));
  EXPECT_EQ(out.element, 7);
  EXPECT_EQ(out.param, 8);
  EXPECT_EQ(out.type, 9);
}

TEST_F(NameLookup, SharedParameterNamesResolveUnderEachElement) {
  std::set<int> globals;
  for (const auto& e : elementMapEntries) {
    if (std::string(e.entries[0].name) != "kTitle1") continue;
    const auto got = find(e.name, "kTitle1");
    ASSERT_TRUE(got) << e.name;
    EXPECT_EQ(got->param, 0);
    globals.insert(got->global);
  }
  // A lookup that settled on one element for the shared name would leave fewer than eleven
  // distinct globals in the set.
  EXPECT_EQ(globals.size(), 11u);
}

TEST_F(NameLookup, EveryEntryRoundTripsThroughBothLookups) {
  for (const auto& e : elementMapEntries) {
    for (const valentry* v = e.entries; v->name; ++v) {
      element_s found;
      ASSERT_TRUE(NS_LookupUtility::lookup(found, e.name, v->name)) << e.name << "/" << v->name;
      std::string element, param;
      ASSERT_TRUE(NS_LookupUtility::reverselookup(found, element, param)) << e.name;
      EXPECT_EQ(element, e.name);
      EXPECT_EQ(param, v->name);
    }
  }
}

TEST_F(NameLookup, ReverseLookupOutsideTheTable) {
  std::string element = "unchanged", param = "unchanged";
  // Most cases lie just past an edge. Parameters of kWexlWindow run from 0 to 11, so 12 fails here
  // and 11 resolves below. Element 105 of type 1 must not spill into global 105, where type 2
  // starts.
  const element_s misses[] = {
      {0, 12, 5},    // kWexlWindow has 12 parameters
      {42, 140, 4},  // kHuiPanel has 140
      {88, 0, 4},    // global 346 has no element
      {0, 0, 0},     // no type
      {105, 0, 1},   // beyond type 1
  };
  for (const auto& in : misses)
    EXPECT_FALSE(NS_LookupUtility::reverselookup(in, element, param))
        << in.element << "/" << int(in.param) << "/" << int(in.type);
  EXPECT_EQ(element, "unchanged");
  EXPECT_EQ(param, "unchanged");
  ASSERT_TRUE(NS_LookupUtility::reverselookup({0, 11, 5}, element, param));
  EXPECT_EQ(element, "kWexlWindow");
  EXPECT_EQ(param, "kWexlWinCloseAll");
}

// Without a reference nothing resolves; the last Release keeps the table, so a component made
// again in the same process finds every name.
TEST(NameLookupReferences, ReleaseToZeroThenAddRefStillResolves) {
  element_s out;
  // Expects a count of zero beforehand, so a reference left behind by an earlier test would shift
  // the numbers below.
  ASSERT_EQ(NS_LookupUtility::AddRef(), 1);
  EXPECT_EQ(NS_LookupUtility::AddRef(), 2);
  EXPECT_EQ(NS_LookupUtility::Release(), 1);
  EXPECT_TRUE(NS_LookupUtility::lookup(out, "kInputFader", "kFader"));
  EXPECT_EQ(NS_LookupUtility::Release(), 0);
  EXPECT_FALSE(NS_LookupUtility::lookup(out, "kInputFader", "kFader"));
  std::string element, param;
  EXPECT_FALSE(NS_LookupUtility::reverselookup({27, 0, 1}, element, param));
  // The count stays at zero instead of going negative; otherwise the next AddRef would not return
  // 1.
  EXPECT_EQ(NS_LookupUtility::Release(), 0);  // no reference to drop

  EXPECT_EQ(NS_LookupUtility::AddRef(), 1);
  ASSERT_TRUE(NS_LookupUtility::lookup(out, "kWexlWindow", "kWexlWinMeter"));
  EXPECT_EQ(out.param, 7);
  EXPECT_TRUE(NS_LookupUtility::reverselookup({27, 0, 1}, element, param));
  EXPECT_EQ(param, "kFader");
  // Ends the lookup although one reference is still held. The Release after it returns 0, and a
  // new AddRef makes the names resolve again.
  NS_LookupUtility::terminateLookup();
  EXPECT_FALSE(NS_LookupUtility::lookup(out, "kInputFader", "kFader"));
  EXPECT_EQ(NS_LookupUtility::Release(), 0);
  EXPECT_EQ(NS_LookupUtility::AddRef(), 1);
  EXPECT_TRUE(NS_LookupUtility::lookup(out, "kInputFader", "kFader"));
  EXPECT_EQ(NS_LookupUtility::Release(), 0);
}

}  // namespace
}  // namespace memapi
