// The library data operations by library number: a slot read, written (forced into a protected
// slot, refused for a preset), cleared through its protection, asked for its data, the automix
// store's slots as well; an unknown library answers "not available" and changes nothing.
#include "hub_fixture.h"

#include <memapi/sysex.h>

#include <memory/library.h>
#include <memory/mixer_memory.h>
#include <memory/result_codes.h>

#include <QMutexLocker>

#include <gtest/gtest.h>

#include <vector>

namespace {

using LibraryDataTest = hubtest::HubFixture;

constexpr unsigned long kFlags = 0x1FDF;

TEST_F(LibraryDataTest, ASlotIsWrittenReadAndClearedThroughItsProtection) {
  hubtest::TestMemAPI api;
  mem::CLibraryBase* eq;
  {
    QMutexLocker guard(&api.modelLock());
    eq = api.mixerMemory()->GetLibrary(memapi::kLibEQ);
    ASSERT_EQ(eq->Store(0, 2, 41, kFlags), mem::kOk);
    ASSERT_EQ(eq->SetProtect(41, true, kFlags), mem::kOk);
  }
  std::vector<uint8_t> entry(eq->GetDataSize());
  ASSERT_EQ(api.getData(memapi::kLibEQ, 41, entry.data(), entry.size()), mem::kOk);
  EXPECT_TRUE(api.hasValidData(memapi::kLibEQ, 41));
  EXPECT_FALSE(api.hasValidData(memapi::kLibEQ, 42));
  // The protected slot refuses a write unless it is forced.
  EXPECT_EQ(api.setData(memapi::kLibEQ, 41, entry.data(), entry.size(), kFlags, 0, 1),
            mem::kProtected);
  EXPECT_EQ(api.setData(memapi::kLibEQ, 41, entry.data(), entry.size(), kFlags, 1, 1), mem::kOk)
      << "forced";

  api.setDocumentDirty(false);
  EXPECT_EQ(api.setData(memapi::kLibEQ, 42, entry.data(), entry.size(), kFlags, 0, 1), mem::kOk);
  EXPECT_TRUE(api.documentDirty());
  std::vector<uint8_t> copy(entry.size());
  ASSERT_EQ(api.getData(memapi::kLibEQ, 42, copy.data(), copy.size()), mem::kOk);
  EXPECT_EQ(copy, entry);
  // A preset stays as it is.
  EXPECT_EQ(api.setData(memapi::kLibEQ, 1, entry.data(), entry.size(), kFlags, 1, 1),
            mem::kReadOnly);

  EXPECT_EQ(api.clear(memapi::kLibEQ, 41, kFlags), mem::kOk) << "unprotected, then cleared";
  EXPECT_FALSE(api.hasValidData(memapi::kLibEQ, 41));
  EXPECT_EQ(api.clear(memapi::kLibEQ, 1, kFlags), mem::kReadOnly);
  EXPECT_EQ(api.clear(memapi::kLibEQ, 43, kFlags), mem::kNotAvailable) << "nothing to unprotect";
  EXPECT_TRUE(api.hasValidData(memapi::kLibEQ, 1));
}

// Library 11 is the automix store: its slots are written, read and cleared there, a protected
// one through its protection as well.
TEST_F(LibraryDataTest, AnAutomixSlotIsWrittenReadAndClearedThroughItsProtection) {
  hubtest::TestMemAPI api;
  const std::vector<uint8_t> form = hubtest::automixForm(64);
  ASSERT_EQ(api.setData(memapi::kLibAutomix, 3, form.data(), form.size(), kFlags, 0, 1), mem::kOk);
  EXPECT_TRUE(api.hasValidData(memapi::kLibAutomix, 3));
  std::vector<uint8_t> copy(form.size());
  ASSERT_EQ(api.getData(memapi::kLibAutomix, 3, copy.data(), copy.size()), mem::kOk);
  EXPECT_EQ(copy, form);
  {
    QMutexLocker guard(&api.modelLock());
    ASSERT_EQ(api.autoMixLibrary()->SetProtect(3, true), mem::kOk);
  }
  EXPECT_EQ(api.setData(memapi::kLibAutomix, 3, form.data(), form.size(), kFlags, 0, 1),
            mem::kProtected);
  EXPECT_EQ(api.clear(memapi::kLibAutomix, 3, kFlags), mem::kOk) << "unprotected, then cleared";
  EXPECT_FALSE(api.hasValidData(memapi::kLibAutomix, 3));
  EXPECT_EQ(api.clear(memapi::kLibAutomix, 3, kFlags), mem::kNoData);
}

TEST_F(LibraryDataTest, AnUnknownLibraryAnswersNotAvailable) {
  hubtest::TestMemAPI api;
  std::vector<uint8_t> buffer(64, 0xAA);
  for (int library : {-1, 12, 99}) {
    EXPECT_EQ(api.getData(library, 1, buffer.data(), buffer.size()), mem::kNotAvailable);
    EXPECT_EQ(api.setData(library, 1, buffer.data(), buffer.size(), kFlags, 1, 1),
              mem::kNotAvailable);
    EXPECT_EQ(api.clear(library, 1, kFlags), mem::kNotAvailable);
    EXPECT_FALSE(api.hasValidData(library, 1));
  }
  EXPECT_EQ(buffer, std::vector<uint8_t>(64, 0xAA));
  // The automix store has no data in a fresh memory.
  EXPECT_FALSE(api.hasValidData(memapi::kLibAutomix, 1));
  EXPECT_NE(api.getData(memapi::kLibAutomix, 1, buffer.data(), buffer.size()), mem::kOk);
}

}  // namespace
