// Shared pieces of the memory API's tests: the GUI server the hub posts through, a way to run
// what was posted, and a memory API whose inner state a test may reach.
#pragma once

#include <memapi/mem_api.h>
#include <memapi/mem_api_basic_state.h>

#include <guiserver/app_server.h>

#include <memory/automix_library.h>

#include <testsupport/gui_pump.h>
#include <testsupport/printers.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace hubtest {

// One GUI server reference for the whole run, as the host's framework start takes it.
inline void ensureGuiServer() {
  static CAppServer* server = CAppServer::Instance();
  (void)server;
}

// Delivers everything posted to the GUI thread so far (marshalled calls, observer events,
// deferred deletions).
using testsupport::runPosted;

// Runs posted work until the condition holds or the time is up; answers the condition.
inline bool runUntil(const std::function<bool()>& done, int ms = 2000) {
  return testsupport::pumpUntil(done, std::chrono::milliseconds(ms));
}

// A test that needs the GUI server; what the memory API posted runs before the next test.
class HubFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGuiServer(); }
  void TearDown() override { runPosted(); }
};

// The memory API with its protected state open to the tests.
class TestMemAPI : public TMemAPI {
 public:
  TestMemAPI() : TMemAPI(nullptr) {}

  using TMemAPI::effectPosition;
  using TMemAPI::m_bulkThread;
  using TMemAPI::m_externStack;
  using TMemAPI::m_externTimer;
  using TMemAPI::m_meterProxy;
  using TMemAPI::otherEffectWord;
  // The hub's state by its members' names.
  decltype(State::m_editorList)& m_editorList = m_d->m_editorList;
  decltype(State::m_hardOnline)& m_hardOnline = m_d->m_hardOnline;
  decltype(State::m_observers)& m_observers = m_d->m_observers;
  decltype(State::m_online)& m_online = m_d->m_online;
  decltype(State::m_patchEditor)& m_patchEditor = m_d->m_patchEditor;
  decltype(State::m_spare1)& m_spare1 = m_d->m_spare1;
  decltype(State::m_spare2)& m_spare2 = m_d->m_spare2;
  decltype(State::m_spareArray1)& m_spareArray1 = m_d->m_spareArray1;
  decltype(State::m_spareArray2)& m_spareArray2 = m_d->m_spareArray2;
};

// A stored automix of n bytes of mix data, as an automix slot keeps it: the signed header (its
// data size big-endian, title "Mix", not protected), then the data.
inline std::vector<uint8_t> automixForm(uint32_t n) {
  std::vector<uint8_t> form(mem::CAutomixLibrary::kHeaderSize + n, 0);
  std::memcpy(form.data() + 4, "AmxFile ", 8);
  for (int i = 0; i < 4; ++i) form[size_t(36 + i)] = uint8_t(n >> (24 - 8 * i));
  std::memcpy(form.data() + 40, "Mix             ", 16);
  for (uint32_t i = 0; i < n; ++i) form[mem::CAutomixLibrary::kHeaderSize + i] = uint8_t(i * 7);
  return form;
}

}  // namespace hubtest
