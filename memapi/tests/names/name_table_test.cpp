// The expanded name table: its shape, and its agreement with the element descriptor table of the
// memory model (every name is also checked against the model's own element and parameter
// numbering at compile time, in the generated name_ids_check.cpp).
#include <memapi/numbering.h>

#include <cstring>
#include <map>
#include <memory/element_table.h>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "names/name_table.h"

namespace memapi {
namespace {

int globalOf(const ElementMapEntry& e) {
  return translateElementIndex(e.entries[0].type, e.entries[0].element).value_or(-1);
}

int countOf(const valentry* entries) {
  int n = 0;
  while (entries[n].name) ++n;
  return n;
}

TEST(NameTable, ElementsInGlobalOrderWithoutGlobal346) {
  std::set<std::string> names;
  int previous = -1, total = 0, longest = 0;
  for (const auto& e : elementMapEntries) {
    const int global = globalOf(e);
    EXPECT_GT(global, previous) << e.name;
    EXPECT_NE(global, 346) << e.name;
    EXPECT_TRUE(names.insert(e.name).second) << e.name << " twice";
    previous = global;
    total += countOf(e.entries);
    longest = std::max(longest, countOf(e.entries));
  }
  EXPECT_EQ(globalOf(elementMapEntries[0]), 0);
  EXPECT_EQ(previous, 415);
  EXPECT_EQ(total, 3308);
  EXPECT_EQ(longest, 140);  // a parameter number fits the lookup's 8-bit field
}

TEST(NameTable, EveryEntryCarriesItsElementAndItsPosition) {
  for (const auto& e : elementMapEntries) {
    std::set<std::string> params;
    const int n = countOf(e.entries);
    ASSERT_GT(n, 0) << e.name;
    for (int p = 0; p < n; ++p) {
      const valentry& v = e.entries[p];
      EXPECT_EQ(v.param, p) << e.name << " " << v.name;
      EXPECT_EQ(v.element, e.entries[0].element) << e.name << " " << v.name;
      EXPECT_EQ(v.type, e.entries[0].type) << e.name << " " << v.name;
      EXPECT_TRUE(params.insert(v.name).second) << e.name << " lists " << v.name << " twice";
    }
    const valentry& end = e.entries[n];
    EXPECT_EQ(end.element, 0xFFFF);
    EXPECT_EQ(end.param, 0xFFFF);
    EXPECT_EQ(end.type, 0xFF);
  }
}

TEST(NameTable, SharedParameterNames) {
  std::map<std::string, int> elementsWith;
  for (const auto& e : elementMapEntries)
    for (const valentry* v = e.entries; v->name; ++v) ++elementsWith[v->name];
  EXPECT_EQ(elementsWith["kTitle1"], 11);
  EXPECT_EQ(elementsWith["kRecallSafeIndex"], 28);
}

TEST(NameTable, NameCountsAreTheDescriptorsParameterCounts) {
  // The names the console knows beyond the model's parameters, and the one it lacks.
  const std::map<std::string, int> exceptions = {
      {"kSetupOstral", 1},  {"kSetupTalkback", 1},  {"kUserAssignableLayer", 8},
      {"kHuiChannel", 5},   {"kOperationLock", 5},  {"kMeterEffect12H", -1},
  };
  const mem::CElementDescParser descriptors(mem::gElementDescData);
  std::map<std::string, int> differences;
  for (const auto& e : elementMapEntries) {
    const auto desc = descriptors.GetIndElementDesc(static_cast<uint32_t>(globalOf(e)));
    const int extra = countOf(e.entries) - static_cast<int>(desc.numParams());
    if (extra != 0) differences[e.name] = extra;
  }
  EXPECT_EQ(differences, exceptions);
}

}  // namespace
}  // namespace memapi
